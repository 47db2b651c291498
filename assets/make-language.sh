#!/usr/bin/env bash
# Regenerates the shipped language files from assets/src: Windows line ends, and the Japanese
# file in code page 932, which it names in its [Language] section (CodePage=932) so that a system
# of any code page reads it as Japanese.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
command -v iconv >/dev/null 2>&1 || { echo "make-language.sh: iconv is missing; install the Debian package libc-bin" >&2; exit 1; }
mkdir -p "$here/language"

sed 's/$/\r/' "$here/src/english.lng" >"$here/language/english.lng"
sed 's/$/\r/' "$here/src/japanese.lng" | iconv -f UTF-8 -t CP932 >"$here/language/japanese.lng"

echo "language files regenerated in $here/language"
