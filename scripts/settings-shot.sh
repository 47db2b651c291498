#!/usr/bin/env bash
# Photographs the settings dialog as the can's menu opens it (the program submenu, then its
# settings item), in English, in German and on a Japanese system in Japanese, from a headless X
# server's framebuffer: docs/settings-english.png, docs/settings-german.png and docs/settings-japanese.png.
set -euo pipefail
source "$(dirname "$0")/shots-env.sh"
shots_setup

# One photograph: the settings item chosen by the mnemonics of the language; the dialog is cut out
# of the screen by its X window.
shoot() {
    local language=$1 out=$2 title=$3 program=$4 settings=$5
    shift 5
    shots_open_program_menu "$language" "$program" "$@"
    xdotool key "$settings"
    sleep 2
    local window
    window=$(xdotool search --onlyvisible --name "$title" | head -n 1)
    [ -n "$window" ] || { echo "settings-shot: no settings dialog titled '$title' appeared" >&2; exit 1; }
    eval "$(xdotool getwindowgeometry --shell "$window")"
    convert "xwd:$PAILWICK_FRAMEBUFFER" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out"
    xdotool key Escape
    shots_end_can
}

shoot english "$root/docs/settings-english.png" "^Configure Pailwick$" p s LANG=C.UTF-8
shoot german "$root/docs/settings-german.png" "^Pailwick-Einstellungen$" p s LANG=C.UTF-8
shoot japanese "$root/docs/settings-japanese.png" "^Pailwick " t e LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8 LOCPATH="$locales"
echo "settings screenshots saved to docs/settings-english.png, docs/settings-german.png and docs/settings-japanese.png"
