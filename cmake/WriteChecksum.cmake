# Writes FILE's SHA-256 beside it as FILE.sha256, one line in sha256sum's format, so that
# `sha256sum -c` (or a look at Get-FileHash on Windows) verifies the download.
file(SHA256 ${FILE} hash)
get_filename_component(name ${FILE} NAME)
file(WRITE ${FILE}.sha256 "${hash}  ${name}\n")
