#!/usr/bin/env bash
# ordeal.sh [FIRST_SEED LAST_SEED [JOBS]]: ten game minutes of monkey, mixed with absences, relaunches, cloud loads and
# visits to the shop and every mode, on each seed from a new game, from a late game, and from inside one of the places
# in places/ (a mode entered from the late game, or a tutorial begun in a new one), each seed taking the next place.
# New games have tutorials on, as a new player has them. Meant for BUILD=build-sanitize.
source "$(dirname "$0")/common.sh"
languages=(en ko jp cn tw de fr pt es ru)
places=("$here"/places/*.play)

play_new_game() {
    "$build/playtest" "$@" -
}

# run SEED new|late [PLACE]
run() {
    local said start=$2 name=$2
    if [ -n "${3:-}" ]; then
        name=$(basename "$3" .play)
        [[ $name == mode_* ]] && start=late || start=new
    fi
    # The late game was made without tutorials, which would otherwise begin all at once, from the first, on the way in.
    local tutorials=true
    [ $start = new ] || tutorials=false
    if said=$({
        if [ -n "${3:-}" ]; then cat "$3"; else echo start; fi
        echo 'ordeal 600'
    } | "play_${start}_game" --seed "$1" --language "${languages[$1 % 10]}" --flag IsShowTutorial=$tutorials 2>&1); then
        echo "seed $1 $name: $said"
    else
        echo "seed $1 $name FAILED: $said"
        touch "$scratch/failed"
    fi
}

make_late_game "$scratch/late"
for seed in $(seq "${1:-1}" "${2:-20}"); do
    for game in new late place; do
        [ "$(jobs -rp | wc -l)" -lt "${3:-$(nproc)}" ] || wait -n
        if [ $game = place ]; then
            run "$seed" new "${places[(seed - 1) % ${#places[@]}]}" &
        else
            run "$seed" $game &
        fi
    done
done
wait
[ ! -e "$scratch/failed" ]
