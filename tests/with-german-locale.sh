#!/bin/sh
# Runs a test program under Wine with German as the user's interface language.
[ -n "$PAILWICK_LOCPATH" ] || { echo "PAILWICK_LOCPATH is not set: run the tests with scripts/test.sh" >&2; exit 1; }
LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 LOCPATH=$PAILWICK_LOCPATH exec "$(dirname "$0")/../cmake/wine-run.sh" "$@"
