#!/bin/sh
# Runs a Windows program under 64-bit Wine without Debian's wine32 wrapper hint.
#
# A run that fails before the program has printed a single byte never reached the program's own
# code (every test program prints a line as soon as it starts). Under Wine a test program now and
# then ends so, a hundredth of a second after it was started; such a run is made once more, and
# says so.
out=$(mktemp "${TMPDIR:-/tmp}/wine-run.XXXXXX") || exit 1
trap 'rm -f "$out"' EXIT
/usr/lib/wine/wine64 "$@" >"$out" 2>&1
status=$?
if [ "$status" -ne 0 ] && [ ! -s "$out" ]; then
    echo "wine-run: $1 ended with status $status before printing anything; running it again" >&2
    /usr/lib/wine/wine64 "$@" >"$out" 2>&1
    status=$?
fi
cat "$out"
exit "$status"
