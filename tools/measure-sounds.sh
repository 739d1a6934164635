#!/usr/bin/env bash
# Prints the length, the peak and the loudest 50 ms (both in dB) of every rendered sound, loudest first. Needs sox.
set -euo pipefail
for clip in "${1:-build/sounds}"/*.wav; do
    sox "$clip" -n pad 0.2 0.2 stats 2>&1 | awk -v name="$(basename "$clip" .wav)" -v seconds="$(soxi -D "$clip")" '
        /^Pk lev dB/ { peak = $4 }
        /^RMS Pk dB/ { loudness = $4 }
        END { printf "%-38s %6.2f s  peak %6.1f  loudness %6.1f\n", name, seconds, peak, loudness }'
done | sort -k7,7nr
