#!/usr/bin/env bash
# Photographs the settings dialog as the can's menu opens it (Pailwick, then Edit), in English and
# on a Japanese system in Japanese, from a headless X server's framebuffer:
# docs/settings-english.png and docs/settings-japanese.png.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# xdotool gives the real right-click and keys; the IPA font has the Japanese glyphs Wine lacks.
"$root/scripts/deps.sh" xdotool fonts-ipafont-gothic
export BUILD_DIR=${BUILD_DIR:-$root/build}
"$root/scripts/build.sh" --target Pailwick >/dev/null

run=$(mktemp -d "${TMPDIR:-/tmp}/pailwick-shots.XXXXXX")
source "$root/scripts/wine-env.sh"
cleanup() { wine_env_stop; rm -rf "$run"; }
trap cleanup EXIT
locales=$run/locale
mkdir -p "$locales"
localedef -i ja_JP -f UTF-8 "$locales/ja_JP.UTF-8" 2>/dev/null ||
    { echo "localedef could not make ja_JP.UTF-8 (is the locales package installed?)" >&2; exit 1; }
export LANG=C.UTF-8 LC_ALL=C.UTF-8
wine_env_start "$run/env" headless

# One photograph: the can near the top-left corner, right-clicked, the program submenu opened
# with its mnemonic T and Edit chosen with E; the dialog is cut out of the screen by its X window.
shoot() {
    local language=$1 out=$2 title=$3
    shift 3
    local key="HKCU\\Software\\orvo's tool\\Pailwick"
    "$WINE64" reg add "$key\\Status" /v Language /t REG_SZ /d "$language" /f >/dev/null 2>&1
    "$WINE64" reg add "$key\\Status" /v Effect /t REG_DWORD /d 0 /f >/dev/null 2>&1
    "$WINE64" reg add "$key\\Status" /v Startup /t REG_DWORD /d 0 /f >/dev/null 2>&1
    "$WINE64" reg add "$key\\Position" /v left /t REG_DWORD /d 24 /f >/dev/null 2>&1
    "$WINE64" reg add "$key\\Position" /v top /t REG_DWORD /d 24 /f >/dev/null 2>&1
    (cd "$BUILD_DIR" && env "$@" "$WINE64" Pailwick.exe </dev/null >/dev/null 2>&1) &
    local can=$!
    sleep 3
    xdotool mousemove 90 90 click 3
    sleep 1
    xdotool key t
    sleep 1
    xdotool key e
    sleep 2
    local window
    window=$(xdotool search --onlyvisible --name "$title" | head -n 1)
    [ -n "$window" ] || { echo "settings-shot: no settings dialog titled '$title' appeared" >&2; exit 1; }
    eval "$(xdotool getwindowgeometry --shell "$window")"
    convert "xwd:$PAILWICK_FRAMEBUFFER" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out"
    xdotool key Escape
    "$WINE64" taskkill /f /im Pailwick.exe >/dev/null 2>&1 || true
    wait "$can" || true
    # A fresh server for the next locale: Wine fixes the system language per server start.
    wineserver -k || true
    wineserver -w || true
}

shoot english "$root/docs/settings-english.png" "^Configure Pailwick$" LANG=C.UTF-8
shoot japanese "$root/docs/settings-japanese.png" "^Pailwick " LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8 LOCPATH="$locales"
echo "settings screenshots saved to docs/settings-english.png and docs/settings-japanese.png"
