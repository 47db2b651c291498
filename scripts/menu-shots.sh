#!/usr/bin/env bash
# Photographs the can's context menu, with its program and language submenus open, in English
# and on a Japanese system in Japanese, from a headless X server's framebuffer: docs/menu-english.png
# and docs/menu-japanese.png.
set -euo pipefail
source "$(dirname "$0")/shots-env.sh"
shots_setup

# One photograph: the language submenu opened with its mnemonic J.
shoot() {
    local language=$1 out=$2
    shift 2
    shots_open_program_menu "$language" "$@"
    xdotool key j
    sleep 1
    convert "xwd:$PAILWICK_FRAMEBUFFER" -crop 500x350+0+0 +repage "$out"
    xdotool key Escape Escape Escape
    shots_end_can
}

shoot english "$root/docs/menu-english.png" LANG=C.UTF-8
shoot japanese "$root/docs/menu-japanese.png" LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8 LOCPATH="$locales"
echo "menu screenshots saved to docs/menu-english.png and docs/menu-japanese.png"
