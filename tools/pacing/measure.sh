#!/usr/bin/env bash
# Lets the bot play new games, prints how each pacing goal fares, and plots stage against time. Fails when one is missed.
# The diaries and pacing.svg go to the folder named, or build/pacing. SEEDS, JOBS and PLAYTEST may be set.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$here/../..
seeds=${SEEDS:-1 2 3 4 5}
playtest=$(realpath "${PLAYTEST:-$root/build/playtest}")
start=1767258000
opening=8400
away=28800
# The night's other future plays on to eight hours from the new game; its gold is compared over the first three.
played=$((28800 - opening - 10))

# One opening, and two futures from its save: the game is left for the night, or played on.
play() {
    local seed=$1 later=$((start + opening + 10))
    rm -rf "$seed.save" "$seed.left"
    printf 'start\nbot %s %s.opening.tsv\n' "$opening" "$seed" |
        "$playtest" --seed "$seed" --data-dir "$seed.save" --start "$start" -
    cp -r "$seed.save" "$seed.left"
    echo "bot 60 $seed.away.tsv" | "$playtest" --seed "$seed" --data-dir "$seed.left" --start $((later + away)) -
    echo "bot $played $seed.played.tsv" | "$playtest" --seed "$seed" --data-dir "$seed.save" --start "$later" -
}

out=${1:-$root/build/pacing}
mkdir -p "$out"
cd "$out"
export -f play
export playtest start opening away played
xargs -n 1 -P "${JOBS:-3}" bash -ec 'play "$0"' <<<"$seeds"

vacation=$(awk '$1 == "TRAINING_VACATION_STAGE" { print $2 }' "$root/assets/table_data/Define.tsv")
facts=(-v seeds="$seeds" -v vacation="$vacation" -v opening="$opening" -v seconds=$((opening + 10 + played)))
awk "${facts[@]}" -f "$here/plot.awk" >pacing.svg
awk "${facts[@]}" -f "$here/goals.awk"
