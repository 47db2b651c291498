#!/usr/bin/env bash
# Photographs the can's context menu, with its program and language submenus open, in English, in
# German and on a Japanese system in Japanese, from a headless X server's framebuffer:
# docs/menu-english.png, docs/menu-german.png and docs/menu-japanese.png.
set -euo pipefail
source "$(dirname "$0")/shots-env.sh"
shots_setup

# One photograph: the program submenu and then the language submenu opened by their mnemonics.
shoot() {
    local language=$1 out=$2 program=$3 languages=$4
    shift 4
    shots_open_program_menu "$language" "$program" "$@"
    xdotool key "$languages"
    sleep 1
    convert "xwd:$PAILWICK_FRAMEBUFFER" -crop 640x420+0+0 +repage "$out"
    xdotool key Escape Escape Escape
    shots_end_can
}

shoot english "$root/docs/menu-english.png" p g LANG=C.UTF-8
shoot german "$root/docs/menu-german.png" p p LANG=C.UTF-8
shoot japanese "$root/docs/menu-japanese.png" t j LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8 LOCPATH="$locales"
echo "menu screenshots saved to docs/menu-english.png, docs/menu-german.png and docs/menu-japanese.png"
