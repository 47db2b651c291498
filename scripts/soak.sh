#!/usr/bin/env bash
# Runs the real can under steady use for some minutes (60 unless told) in a throwaway Wine
# environment and prints its resident memory each minute, with the slope after the warm-up.
# scripts/soak.sh [minutes] [trash,hover,menu,drop,putback]
# Each minute also says how often the can has asked the shell what the bin holds so far.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
export BUILD_DIR=${BUILD_DIR:-$root/build}
"$root/scripts/build.sh" --target pailwick_soak keepalive >/dev/null

run=$(mktemp -d "${TMPDIR:-/tmp}/pailwick-soak.XXXXXX")
source "$root/scripts/wine-env.sh"
cleanup() { wine_env_stop; rm -rf "$run"; }
trap cleanup EXIT
export LANG=C.UTF-8 LC_ALL=C.UTF-8
WINE_ENV_KEEPALIVE=$BUILD_DIR/tests/keepalive.exe wine_env_start "$run/env" headless
# Wine traces each of the can's recycle-bin questions on the output for errors it inherits; the
# filter keeps the running count in a file the soak reads each minute, and passes the rest on.
asked=$run/asked
echo 0 >"$asked"
export PAILWICK_SOAK_ASKED
PAILWICK_SOAK_ASKED=$(winepath_of "$asked")
count_asked() {
    local n=0 line
    while IFS= read -r line; do
        case $line in
        *:trace:recyclebin:SHQueryRecycleBinW*) echo $((++n)) >"$asked" ;;
        # The drop's listing of the bin is traced on the same channel.
        *:trace:recyclebin:*) ;;
        *) printf '%s\n' "$line" >&2 ;;
        esac
    done
}
# The drag source says what each drop did; the table is what matters here.
"$WINE64" "$BUILD_DIR/bench/pailwick_soak.exe" "$@" \
    > >(grep --line-buffered -v -e '^Xdnd' -e '^SelectionRequest') 2> >(count_asked)
