#!/usr/bin/env bash
# Builds and runs the benchmark in a throwaway Wine environment; it prints its figures.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
export BUILD_DIR=${BUILD_DIR:-$root/build}
"$root/scripts/build.sh" --target pailwick_bench Pailwick >/dev/null

run=$(mktemp -d "${TMPDIR:-/tmp}/pailwick-bench.XXXXXX")
source "$root/scripts/wine-env.sh"
cleanup() { wine_env_stop; rm -rf "$run"; }
trap cleanup EXIT
wine_env_start "$run/env" headless
/usr/lib/wine/wine64 "$BUILD_DIR/bench/pailwick_bench.exe"
