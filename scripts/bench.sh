#!/usr/bin/env bash
# Builds and runs the benchmarks in a throwaway Wine environment; they print their figures.
# `scripts/bench.sh <name>` runs one table: inuse, idle, poll, fade, questions, menu, putback,
# startup, or folder (the folder way's poll and search); without a name, all of them.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
export BUILD_DIR=${BUILD_DIR:-$root/build}
"$root/scripts/build.sh" --target pailwick_bench pailwick_folder_bench pailwick_bare_bin Pailwick menu_reader_hook >/dev/null

run=$(mktemp -d "${TMPDIR:-/tmp}/pailwick-bench.XXXXXX")
source "$root/scripts/wine-env.sh"
cleanup() { wine_env_stop; rm -rf "$run"; }
trap cleanup EXIT
wine_env_start "$run/env" headless
table=${1:-}
[ "$table" = folder ] || "$WINE64" "$BUILD_DIR/bench/pailwick_bench.exe" "$@"
[ -z "$table" ] || [ "$table" = folder ] || exit 0

# 100,000 directories, ten to a level five levels deep, made on the Linux side in seconds.
tree=$WINEPREFIX/drive_c/searchtree
mkdir -p "$tree"
(cd "$tree" && for a in 0 1 2 3 4 5 6 7 8 9; do mkdir -p "$a"/{0..9}/{0..9}/{0..9}/{0..9}; done)
echo
"$WINE64" "$BUILD_DIR/bench/pailwick_folder_bench.exe" poll
echo
printf '%-28s %8s %12s %14s\n' "100,000-directory tree (median of 3)" "" "ms" "peak MiB"
for mode in walk search; do "$WINE64" "$BUILD_DIR/bench/pailwick_folder_bench.exe" "$mode" 'C:\searchtree'; done
