#!/usr/bin/env bash
# ordeal.sh [FIRST_SEED LAST_SEED [JOBS]]: ten game minutes of monkey, mixed with absences, relaunches and cloud loads,
# from a new and from a late game on each seed. Meant for BUILD=build-sanitize.
source "$(dirname "$0")/common.sh"
languages=(en ko jp cn tw de fr pt es ru)

play_new_game() {
    "$build/playtest" "$@" -
}

# run SEED new|late
run() {
    local said
    if said=$(printf 'start\nordeal 600\n' | "play_$2_game" --seed "$1" --language "${languages[$1 % 10]}" 2>&1); then
        echo "seed $1 $2: $said"
    else
        echo "seed $1 $2 FAILED: $said"
        touch "$scratch/failed"
    fi
}

make_late_game "$scratch/late"
for seed in $(seq "${1:-1}" "${2:-20}"); do
    for game in new late; do
        [ "$(jobs -rp | wc -l)" -lt "${3:-$(nproc)}" ] || wait -n
        run "$seed" $game &
    done
done
wait
[ ! -e "$scratch/failed" ]
