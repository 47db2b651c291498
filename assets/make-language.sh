#!/usr/bin/env bash
# Regenerates the shipped language files from assets/src: Windows line ends; English in plain
# ASCII, the Japanese file in code page 932, which it names in its [Language] section
# (CodePage=932), and every other language in UTF-8 with a byte-order mark, so that a system of any
# code page reads each of them as its language.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
command -v iconv >/dev/null 2>&1 || { echo "make-language.sh: iconv is missing; install the Debian package libc-bin" >&2; exit 1; }
mkdir -p "$here/language"

sed 's/$/\r/' "$here/src/english.lng" >"$here/language/english.lng"
sed 's/$/\r/' "$here/src/japanese.lng" | iconv -f UTF-8 -t CP932 >"$here/language/japanese.lng"
for language in german french spanish brazilian russian chinese korean; do
    { printf '\357\273\277'; sed 's/$/\r/' "$here/src/$language.lng"; } >"$here/language/$language.lng"
done

echo "language files regenerated in $here/language"
