#!/usr/bin/env bash
# Builds Pailwick and starts it under Wine with a prefix of its own, then saves a screenshot.
# On $DISPLAY when there is one, where the can keeps running. Without one, in a headless X
# server for a short show: the can as it starts, with a file put into its trash, with the
# pointer resting on it and its label, and with the file taken out again, side by side in one
# screenshot.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
export BUILD_DIR=${BUILD_DIR:-$root/build}
"$root/scripts/build.sh" --target Pailwick >/dev/null

run=$BUILD_DIR/run
shot=$run/screenshot.png
source "$root/scripts/wine-env.sh"
mode=display
[ -n "${DISPLAY:-}" ] || mode=headless
[ "$mode" = headless ] && trap wine_env_stop EXIT
# The prefix, the home folder and the trash under build/run persist between runs.
WINEPREFIX_DIR=$run/prefix wine_env_start "$run/env" "$mode"
# Wine's processes outlive this script on a display, so they keep their output to a log.
log=$run/wine.log
# A copy left running by an earlier run would hold the single-instance lock: restart the server.
wineserver -k || true
wineserver -w || true
wineserver -p >"$log" 2>&1 || true
cd "$BUILD_DIR"
if [ "$mode" = headless ]; then
    # The label of the show: Trash information on, and the can on top of everything.
    for setting in ToolTip:1 WindowLevel:2; do
        "$WINE64" reg add "$PAILWICK_SETTINGS_KEY\\Status" /v "${setting%%:*}" \
            /t REG_DWORD /d "${setting#*:}" /f >>"$log" 2>&1
    done
fi
"$WINE64" Pailwick.exe >>"$log" 2>&1 </dev/null &

if [ "$mode" = display ]; then
    sleep 3
    import -window root "$shot"
    echo "Pailwick is running on $DISPLAY (Wine prefix $WINEPREFIX); screenshot saved to $shot"
    exit 0
fi

# Wine keeps the recycle bin as a freedesktop trash; the show adds and removes one file of its own.
trash=$XDG_DATA_HOME/Trash
mkdir -p "$trash/files" "$trash/info"
# The crop holds the can at its default corner on the 1024 x 768 screen.
can() { sleep 3; convert "xwd:$PAILWICK_FRAMEBUFFER" -crop 200x200+540+410 +repage "$run/$1.png"; }
can start
echo "thrown away by scripts/run.sh" >"$trash/files/pailwick-run.txt"
printf '[Trash Info]\nPath=/tmp/pailwick-run.txt\nDeletionDate=%s\n' "$(date +%FT%T)" >"$trash/info/pailwick-run.txt.trashinfo"
can filled
# The pointer rests on the can's body; the label comes next to it. This frame is wider, for the label.
xdotool mousemove 640 520
sleep 3
convert "xwd:$PAILWICK_FRAMEBUFFER" -crop 340x200+540+410 +repage "$run/label.png"
xdotool mousemove 5 5
rm -f "$trash/files/pailwick-run.txt" "$trash/info/pailwick-run.txt.trashinfo"
can emptied
convert "$run/start.png" "$run/filled.png" "$run/label.png" "$run/emptied.png" +append "$shot"
echo "Pailwick ran headless (Wine prefix $WINEPREFIX); screenshot saved to $shot"
