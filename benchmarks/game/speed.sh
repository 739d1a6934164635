#!/usr/bin/env bash
# speed.sh [WxH]: frame times of the late game in five scenes beside the engine's busy frame, speed and memory without
# drawing, the first opening of popups, and the launch.
source "$(dirname "$0")/common.sh"
size=${1:-540x1080}
TIMEFORMAT='%R s, of which %U + %S s on the processor'

# The engine's own busy frame, timed in the same run, so that the scenes' figures compare across a loaded machine.
busy_line() {
    printf '%-16s %s\n' BusyFrame "$(busy_frame)"
}

make_late_game "$scratch/late"
# The late game as it was measured before the lessons were on by default; lessons.play plays a new game with them.
lessons=(--flag IsShowTutorial=false)
echo "Load: $(load)"
echo "Frames at $size:"
busy_line
for scene in world raid boss_challenge colosseum shop; do
    printf '%-16s ' "$scene"
    play_late_game --size "$size" "${lessons[@]}" <"$here/scenes/$scene.play"
done
busy_line
echo "Load: $(load)"
echo "Ten minutes without drawing:"
time printf 'start\nwait 25\ntap Slot1\ntap Slot2\ntap Slot3\nwait 572\ncensus\n' | play_late_game "${lessons[@]}"
echo "From the launch to the world, without drawing:"
time echo start | play_late_game "${lessons[@]}"
echo "First openings:"
play_late_game --size "$size" "${lessons[@]}" <"$here/popups.play"
"$build/playtest" --size "$size" "$here/lessons.play"
