#!/bin/sh
# Runs a Windows program under 64-bit Wine without Debian's wine32 wrapper hint.
exec /usr/lib/wine/wine64 "$@"
