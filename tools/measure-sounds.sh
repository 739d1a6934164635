#!/usr/bin/env bash
# Prints the length, the peak and the loudest 50 ms (both in dB) of every rendered sound, loudest first. For music it
# adds the seam: how far the last sample is from the first, beside the mean step between neighbouring samples, so that
# a loop that clicks shows a seam far larger than its steps. Needs sox.
set -euo pipefail
for clip in "${1:-build/sounds}"/*.wav; do
    name=$(basename "$clip" .wav)
    seam=
    if [[ $name == BGM* ]]; then
        last=$(sox "$clip" -t dat - trim -1s | awk '!/^;/ { print $2 }')
        first=$(sox "$clip" -t dat - trim 0 1s | awk '!/^;/ { print $2 }')
        step=$(sox "$clip" -n stat 2>&1 | awk '/^Mean +delta/ { print $3 }')
        seam=$(awk -v a="$last" -v b="$first" -v step="$step" \
            'BEGIN { d = a - b; printf "  seam %.5f  step %.5f", d < 0 ? -d : d, step }')
    fi
    sox "$clip" -n pad 0.2 0.2 stats 2>&1 | awk -v name="$name" -v seconds="$(soxi -D "$clip")" -v seam="$seam" '
        /^Pk lev dB/ { peak = $4 }
        /^RMS Pk dB/ { loudness = $4 }
        END { printf "%-38s %6.2f s  peak %6.1f  loudness %6.1f%s\n", name, seconds, peak, loudness, seam }'
done | sort -k7,7nr
