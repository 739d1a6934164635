#!/bin/sh
# same-in-window.sh BUILD_FOLDER: plays the gallery in playtest and, with the same mouse and keys, in a real window.
# After each step the window must come to show the same picture. Run it on an X screen 1174 high, with no window manager.
set -eu
build=$1
assets=$(dirname "$0")/assets
work=$(mktemp -d)
trap 'kill $gallery 2>/dev/null || true; rm -rf "$work"' EXIT

"$build/gallery" "$assets" "$work/data" &
gallery=$!

"$build/playtest" --assets "$assets" --size 540x1080 - <<END
scene Gallery
wait 3
shot $work/settled.png
drag 135 780 135 580
wait 3
shot $work/dragged.png
wheel 135 690 10
wait 3
shot $work/wheeled.png
tap 400 750
type Brass 12
shot $work/typed.png
tap 400 810
shot $work/toggled.png
END

window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Gallery$')
xdotool windowfocus "$window"
left=0

expect() {
    for _ in $(seq 100); do
        import -silent -window "$window" -crop "540x1080+$left+0" +repage "$work/window.png"
        # A shade or two may differ with where a sprite lies in the atlas.
        if compare -metric AE -fuzz 4% "$work/window.png" "$work/$1.png" null: 2>"$work/count"; then return; fi
        sleep 0.2
    done
    cp "$work/window.png" "$build/gallery-window.png"
    cp "$work/$1.png" "$build/gallery-playtest.png"
    echo "$1: $(cat "$work/count") pixels differ; see $build/gallery-*.png" >&2
    exit 1
}

move() {
    xdotool mousemove --window "$window" $((left + $1)) "$2"
}

expect settled
move 135 780
xdotool mousedown 1 sleep 0.1
move 135 580
xdotool sleep 0.1 mouseup 1
expect dragged
move 135 690
xdotool click --repeat 10 --delay 20 4
expect wheeled
move 400 750
xdotool click 1 sleep 0.1 type 'Brass 12'
expect typed

# A wider window puts bars beside the picture, and the mouse must allow for them.
xdotool windowmove "$window" 0 0 windowsize --sync "$window" 1000 1080
left=230
expect typed
move 400 810
xdotool click 1
expect toggled

kill $gallery
wait $gallery
