#!/usr/bin/env bash
# Builds Pailwick and runs the whole test suite under Wine in a throwaway environment.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
export BUILD_DIR=${BUILD_DIR:-$root/build}
"$root/scripts/build.sh"

run=$(mktemp -d "${TMPDIR:-/tmp}/pailwick-test.XXXXXX")
source "$root/scripts/wine-env.sh"
cleanup() { wine_env_stop; rm -rf "$run"; }
trap cleanup EXIT

# A Japanese and a German system locale for the start-up tests that need one, made privately.
export PAILWICK_LOCPATH=$run/locale
mkdir -p "$PAILWICK_LOCPATH"
for locale in ja_JP de_DE; do
    localedef -i $locale -f UTF-8 "$PAILWICK_LOCPATH/$locale.UTF-8" 2>/dev/null ||
        { echo "localedef could not make $locale.UTF-8 (is the locales package installed?)" >&2; exit 1; }
done

# Whatever locale the caller has, the tests run under a neutral one.
export LANG=C.UTF-8 LC_ALL=C.UTF-8
WINE_ENV_KEEPALIVE=$BUILD_DIR/tests/keepalive.exe wine_env_start "$run/env" headless
cd "$BUILD_DIR"
# A test that fails runs once more, and counts as failed only when it fails again: under Wine on a
# loaded machine a few end-to-end tests now and then meet Wine's own timing (a restore that leaves a
# trash record behind while another reader has it open), which no change of the program's makes go
# away. What fails twice is a fault; the first failure's output stays in the log. A --repeat of the
# caller's own replaces it.
repeat=(--repeat until-pass:2)
for argument in "$@"; do [[ $argument == --repeat* ]] && repeat=(); done
ctest --output-on-failure --timeout 300 "${repeat[@]}" "$@"
