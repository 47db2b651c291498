#!/usr/bin/env bash
# Regenerates Pailwick's pictures, program icon and sound from assets/src.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
need() {
    command -v "$1" >/dev/null 2>&1 || { echo "make-assets.sh: $1 is missing; install the Debian package $2" >&2; exit 1; }
}
need rsvg-convert librsvg2-bin
need convert imagemagick
need sox sox
need python3 python3

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$here/icon" "$here/res" "$here/sound"

# PNG32 keeps the alpha channel and stops ImageMagick picking a palette; -strip drops
# timestamps so an unchanged source gives a byte-identical file
svg_png() { rsvg-convert -w "$2" -h "$2" "$1" -o "$tmp/r.png" && convert "$tmp/r.png" -strip "PNG32:$3"; }

for state in empty full; do
    svg_png "$here/src/$state.svg" 256 "$here/icon/$state.png"
done

# The program icon is the can itself, made from the empty picture just drawn.
bash "$here/make-program-icon.sh"

python3 "$here/make-search-frames.py" "$here/res"

bash "$here/src/recycle-sound.sh" "$here/sound/Recycle.wav"

echo "assets regenerated in $here"
