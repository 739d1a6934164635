#!/usr/bin/env bash
# mix.sh [FILE.wav]: records what the real program plays in a late battle, with taps and skills, and measures it.
# Then runs it with no audio device at all. Needs sox, xvfb and xdotool.
if [ -z "${INSIDE_XVFB:-}" ]; then INSIDE_XVFB=1 exec xvfb-run -a -s '-screen 0 600x1174x24' "$0" "$@"; fi
source "$(dirname "$0")/common.sh"
recording=${1:-$scratch/mix.wav}
now=$(date +%s)

# The middle of a node on the screen, at the size that the window has here.
place_of() {
    printf 'start\ntree %s\n' "$1" | play_late_game --size 540x1080 | head -1 | tr -c '0-9\n' ' ' |
        awk '{ print int($(NF-3) + $(NF-1) / 2 + 30), int($(NF-2) + $NF / 2 + 47) }'
}

make_late_game "$scratch/late"
places=("$(place_of Slot1)" "$(place_of Slot2)" "$(place_of Slot3)" "$(place_of Battlefield)")

# Floating-point samples, so that a peak beyond full scale would be kept and seen.
printf '[general]\ndrivers=wave\nsample-type=float32\nchannels=stereo\n[wave]\nfile=%s\n' "$recording" >"$scratch/alsoft.conf"
ALSOFT_CONF=$scratch/alsoft.conf timeout --preserve-status 45 "$build/brassmoor" --data-dir "$scratch/late" &
sleep 15
for place in "${places[@]}"; do xdotool mousemove $place mousedown 1 sleep 0.1 mouseup 1 sleep 0.1; done
xdotool click --repeat 200 --delay 120 1
wait $!
sox "$recording" -n trim 15 25 stats 2>&1 | grep -E 'clip|Overall|Pk lev|RMS (lev|Pk|Tr)|Flat|Pk count'

before=$(cksum <"$scratch/late/key_user.bin")
ALSOFT_DRIVERS=none timeout --preserve-status 8 "$build/brassmoor" --data-dir "$scratch/late"
[ "$before" != "$(cksum <"$scratch/late/key_user.bin")" ]
echo "with no audio device the game ran, saved and left without an error"
