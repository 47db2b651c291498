#!/usr/bin/env bash
# Synthesises Recycle.wav, the "drop and crumple" sound, with sox.
set -euo pipefail

out=${1:?usage: recycle-sound.sh OUT.wav}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
rate=22050
# -R keeps sox's noise generator repeatable, so regenerating gives the same file
synth() { sox -R -n -r "$rate" -c 1 -b 16 "$@"; }

# the soft thud: a falling low sine with a little filtered rumble, so it lands rather than beeps
synth "$tmp/tone.wav" synth 0.15 sine 130/50 fade q 0.003 0.15 0.13 vol 0.5
synth "$tmp/rumble.wav" synth 0.10 brownnoise lowpass 350 fade q 0.002 0.10 0.09 vol 0.5
files=("$tmp/tone.wav" "$tmp/rumble.wav")

# the crumple: short, bright noise crackles of random length and spacing, fading as the paper settles;
# RANDOM is only read in this shell because bash reseeds it inside $(...)
RANDOM=1931
t=70
for i in $(seq 1 26); do
    len=$((3 + RANDOM % 13))
    r=$((RANDOM % 70))
    lo=$((700 + RANDOM % 2500))
    hi=$((lo * 3 + RANDOM % 3000))
    dur=$(printf '0.%03d' "$len")
    level=$(awk -v i="$i" -v r="$r" 'BEGIN { printf "%.3f", (1 - i / 32) * (0.3 + r / 100) }')
    synth "$tmp/c$i.wav" synth "$dur" whitenoise sinc "$lo-$hi" fade q 0.001 "$dur" 0.002 \
        vol "$level" pad "$(printf '0.%03d' "$t")"
    files+=("$tmp/c$i.wav")
    t=$((t + 6 + RANDOM % 18))
done
# a quiet continuous rustle glues the crackles into one gesture
synth "$tmp/rustle.wav" synth 0.42 pinknoise highpass 1200 fade q 0.06 0.42 0.25 vol 0.15 pad 0.07
files+=("$tmp/rustle.wav")

# highpass removes any DC the mix could carry; gain -n leaves 3 dB headroom below clipping
sox -R -m "${files[@]}" -b 16 "$out" highpass 25 gain -n -3
