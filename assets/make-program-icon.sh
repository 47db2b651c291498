#!/usr/bin/env bash
# Makes the program icon, res/Pailwick.ico, from the shipped empty picture, icon/empty.png: the can
# cut to its own bounds, centred on a square, at every size Windows asks a program's icon for
# (16, 20, 24, 32, 40, 48, 64 and 256 pixels). Needs imagemagick and python3.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
command -v convert >/dev/null 2>&1 || { echo "make-program-icon.sh: convert is missing; install the Debian package imagemagick" >&2; exit 1; }
command -v python3 >/dev/null 2>&1 || { echo "make-program-icon.sh: python3 is missing; install the Debian package python3" >&2; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# The picture leaves a margin around the can for the label's room; an icon fills its square.
convert "$here/icon/empty.png" -trim +repage "$tmp/can.png"
side=$(convert "$tmp/can.png" -format '%[fx:max(w,h)]' info:)
convert "$tmp/can.png" -background none -gravity center -extent "${side}x${side}" "$tmp/square.png"

renders=()
for size in 16 20 24 32 40 48 64 256; do
    # -strip drops timestamps, so an unchanged picture gives a byte-identical icon.
    convert "$tmp/square.png" -filter Lanczos -resize "${size}x${size}" -strip "PNG32:$tmp/icon$size.png"
    renders+=("$tmp/icon$size.png")
done
python3 "$here/make-ico.py" "$here/res/Pailwick.ico" "${renders[@]}"
echo "program icon made in $here/res/Pailwick.ico"
