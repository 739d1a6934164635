#!/bin/bash
# gallery.sh [OUT]: every screen and the popups its buttons open, reached by taps, in the ten languages at 9:16, 1:2
# and 9:20, from a first opening and from the late game; one contact sheet per screen and save in OUT/sheets (by
# default /tmp/brassmoor-gallery), to be looked at. The runs' complaints (overflow, missing text, glyph or picture,
# a label left in English) are in OUT/logs. Needs ImageMagick. BUILD names the build folder; JOBS, how many runs
# at once (3); SHEETS_ONLY=1 builds the sheets again from the pictures there. The lessons are off, so that the walk
# meets each screen as a player who has been taught it does.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=${BUILD:-$here/../../build}
out=${1:-/tmp/brassmoor-gallery}
jobs=${JOBS:-3}
languages="en ko jp cn tw de fr pt es ru"
sizes="720x1280 720x1440 720x1600"
saves="first late"
# A fixed clock, so that the timers read the same in every picture of a sheet.
start=1800000000

mkdir -p "$out/shots" "$out/logs" "$out/sheets"

# play SAVE LANGUAGE SIZE: one walk through every screen.
play() {
    local folder="$out/shots/$1/$2_$3"
    mkdir -p "$folder"
    sed "s|OUT/|$folder/|" "$here/$1.play" "$here/walk.play" |
        "$build/playtest" --flag IsShowTutorial=false --start $start --language "$2" --size "$3" - >"$out/logs/$1_$2_$3.txt" 2>&1 ||
        echo "$1 $2 $3: $(tail -1 "$out/logs/$1_$2_$3.txt")"
}
export -f play
export here build out start

for save in $saves; do
    for language in $languages; do
        for size in $sizes; do echo "$save $language $size"; done
    done
done | { [ -n "${SHEETS_ONLY:-}" ] && cat >/dev/null || xargs -P "$jobs" -L 1 bash -c 'play "$@"' _; }

# A sheet per screen: a column per language, a row per shape.
for save in $saves; do
    for screen in $(ls "$out/shots/$save/en_720x1440"); do
        tiles=()
        for size in $sizes; do
            for language in $languages; do
                shot="$out/shots/$save/${language}_$size/$screen"
                if [ -f "$shot" ]; then tiles+=(-label "$language $size" "$shot"); else tiles+=(-label "$language $size: none" null:); fi
            done
        done
        montage "${tiles[@]}" -tile 10x -geometry 216x+4+4 -font DejaVu-Sans -pointsize 14 -background '#2b2438' -fill '#f4ead5' -depth 8 \
            "$out/sheets/${save}_$screen"
    done
done
echo "sheets in $out/sheets"
