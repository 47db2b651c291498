#!/usr/bin/env bash
# Builds and runs the benchmark in a throwaway Wine environment; it prints its figures.
# `scripts/bench.sh menu` runs the menu's table alone, `scripts/bench.sh idle` the idle CPU's,
# `scripts/bench.sh fade` the fade frame's, `scripts/bench.sh poll` the empty-bin poll's with the
# monitor check beside it, `scripts/bench.sh startup` the start-up table, `scripts/bench.sh putback`
# the drop's and the put-back's.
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
"$WINE64" "$BUILD_DIR/bench/pailwick_bench.exe" "$@"
[ $# -eq 0 ] || exit 0

# 100,000 directories, ten to a level five levels deep, made on the Linux side in seconds.
tree=$WINEPREFIX/drive_c/searchtree
mkdir -p "$tree"
(cd "$tree" && for a in 0 1 2 3 4 5 6 7 8 9; do mkdir -p "$a"/{0..9}/{0..9}/{0..9}/{0..9}; done)
echo
"$WINE64" "$BUILD_DIR/bench/pailwick_folder_bench.exe" poll
echo
printf '%-28s %8s %12s %14s\n' "100,000-directory tree (median of 3)" "" "ms" "peak MiB"
for mode in walk search; do "$WINE64" "$BUILD_DIR/bench/pailwick_folder_bench.exe" "$mode" 'C:\searchtree'; done
