#!/bin/sh
# minimised.sh [BUILD]: the game's processor time in a real window, playing, minimised and restored, ten seconds each.
# Run it under an X server with no window manager (xvfb-run): unmapping the window is how such a screen minimises.
set -eu
build=${1:-$(dirname "$0")/../../build}
data=$(mktemp -d)
trap 'kill "$game" 2>/dev/null && wait "$game" 2>/dev/null; rm -rf "$data"' EXIT
seconds=10
ticks=$(getconf CLK_TCK)

"$build/brassmoor" --data-dir "$data" &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Brassmoor$')
# The title, its loading and the terms take a few seconds; the world is then running.
sleep 8

cpu() { awk '{ print $14 + $15 }' "/proc/$game/stat"; }
measure() {
    before=$(cpu)
    sleep "$seconds"
    after=$(cpu)
    awk -v ticks="$((after - before))" -v hz="$ticks" -v s="$seconds" -v what="$1" \
        'BEGIN { printf "%s: %.1f%% of one core (%.2f s of processor in %d s)\n", what, 100 * ticks / hz / s, ticks / hz, s }'
}

measure "Playing"
xdotool windowunmap --sync "$window"
sleep 1
measure "Minimised"
xdotool windowmap --sync "$window"
sleep 2
measure "Restored"
