#!/bin/sh
# Runs a test program under Wine with Japanese as the system's default language.
[ -n "$PAILWICK_LOCPATH" ] || { echo "PAILWICK_LOCPATH is not set: run the tests with scripts/test.sh" >&2; exit 1; }
LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8 LOCPATH=$PAILWICK_LOCPATH exec "$(dirname "$0")/../cmake/wine-run.sh" "$@"
