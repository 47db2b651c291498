#!/usr/bin/env bash
# Builds Pailwick and starts it under Wine with a prefix of its own, then saves a screenshot.
# On $DISPLAY when there is one (the program keeps running); otherwise in a headless X server
# for a few seconds.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
export BUILD_DIR=${BUILD_DIR:-$root/build}
"$root/scripts/build.sh" --target Pailwick

run=$BUILD_DIR/run
shot=$run/screenshot.png
source "$root/scripts/wine-env.sh"
mode=display
[ -n "${DISPLAY:-}" ] || mode=headless
# The prefix, the home folder and the trash under build/run persist between runs.
WINEPREFIX_DIR=$run/prefix wine_env_start "$run/env" "$mode"
[ "$mode" = headless ] && trap wine_env_stop EXIT

cd "$BUILD_DIR"
/usr/lib/wine/wine64 Pailwick.exe &
sleep "${PAILWICK_SHOT_DELAY:-4}"
if [ "$mode" = headless ]; then
    convert "xwd:$PAILWICK_FRAMEBUFFER" "$shot"
else
    import -window root "$shot"
fi
if [ "$mode" = headless ]; then
    echo "Pailwick ran headless (Wine prefix $WINEPREFIX); screenshot saved to $shot"
else
    echo "Pailwick is running on $DISPLAY (Wine prefix $WINEPREFIX); screenshot saved to $shot"
fi
