#!/usr/bin/env bash
# Lets the bot play new games, prints how each pacing goal fares, and plots stage against time. Fails when one is missed.
#   measure.sh [--hours N] [--videos] [FOLDER]
# Each seed plays N game hours from a new game (eight by default); with --videos the bot watches every video offered.
# The diaries and pacing.svg go to FOLDER, or build/pacing. SEEDS, JOBS, PLAYTEST and FLAGS (playtest's options, the
# tutorials on by default, as a new player has them) may be set. The runs are nice'd: the machine may be shared.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$here/../..
hours=8
profile=
while [[ $# -gt 0 && $1 == --* ]]; do
    case $1 in
    --hours) hours=$2 && shift 2 ;;
    --videos) profile=videos && shift ;;
    *) echo "measure.sh: no option $1" >&2 && exit 2 ;;
    esac
done
seeds=${SEEDS:-1 2 3 4 5}
playtest=$(realpath "${PLAYTEST:-$root/build/playtest}")
flags=${FLAGS:---flag IsShowTutorial=true}
start=1767258000
opening=8400
away=28800
# The night is left from the wall of the second run, this long before its vacation, where a player at the wall leaves
# the game; it is worth the time that the played game, going on from there, takes to spend as much gold.
wall=600
played=$((hours * 3600 - opening - 10))

# One opening, and two futures from its save: one played on to the end, and one left for the night at the second
# run's wall. The bot replays a game as it played it, so the night's save is the played game's own at that moment:
# replayed from the opening's save, or from a new game where the second vacation comes within the opening.
play() {
    local seed=$1 later=$((start + opening + 10)) night
    local run=(nice -n 10 "$playtest" $flags --seed "$seed")
    rm -rf "$seed.save" "$seed.left"
    printf 'start\nbot %s %s %s.opening.tsv\n' "$opening" "$profile" "$seed" |
        "${run[@]}" --data-dir "$seed.save" --start "$start" -
    cp -r "$seed.save" "$seed.left"
    echo "bot $played $profile $seed.played.tsv" | "${run[@]}" --data-dir "$seed.save" --start "$later" -
    # Seconds from the new game; the opening's end when there is no second vacation.
    night=$(awk -v offset=$((opening + 10)) -v before="$wall" '
        FNR == 1 { shift = FILENAME ~ /played/ ? offset : 0 }
        $2 == "vacation" && ++vacations == 2 { at = $1 + shift - before; exit }
        END { print (at > 0 ? int(at) : offset) }' "$seed.opening.tsv" "$seed.played.tsv")
    echo "$night" >"$seed.night"
    if ((night < opening)); then
        rm -rf "$seed.left"
        printf 'start\nbot %s %s %s.replay.tsv\n' "$night" "$profile" "$seed" |
            "${run[@]}" --data-dir "$seed.left" --start "$start" -
    elif ((night > opening + 10)); then
        echo "bot $((night - opening - 10)) $profile $seed.replay.tsv" |
            "${run[@]}" --data-dir "$seed.left" --start "$later" -
    fi
    # A few seconds past the night, which the away pay stops counting at eight hours.
    echo "bot 60 $profile $seed.away.tsv" | "${run[@]}" --data-dir "$seed.left" --start $((start + night + 10 + away)) -
}

out=${1:-$root/build/pacing}
mkdir -p "$out"
cd "$out"
export -f play
export playtest flags start opening away wall played profile
xargs -n 1 -P "${JOBS:-3}" bash -ec 'play "$0"' <<<"$seeds"

vacation=$(awk '$1 == "TRAINING_VACATION_STAGE" { print $2 }' "$root/assets/table_data/Define.tsv")
facts=(-v seeds="$seeds" -v vacation="$vacation" -v opening="$opening" -v seconds=$((opening + 10 + played)))
awk "${facts[@]}" -f "$here/plot.awk" >pacing.svg
awk "${facts[@]}" -f "$here/goals.awk"
