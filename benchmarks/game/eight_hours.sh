#!/usr/bin/env bash
# eight_hours.sh [SEED [bot|modes [OPTION...]]]: eight game hours, and after each what is alive and how large the save
# is. The bot plays a new game; with `modes`, the ordeal plays the late save, going into the shop and every mode every
# other turn, with absences, relaunches and cloud loads between. Further options go to playtest (`--language fr`).
source "$(dirname "$0")/common.sh"
# The file holds the document's JSON between a header and an end of 28 bytes together.
container_bytes=28

hour=0
if [ "${2:-bot}" = modes ]; then
    make_late_game "$scratch/late"
    data=$scratch/late
    play=(--start $now --flag IsShowTutorial=false)
    each='ordeal 3600'
else
    data=$scratch
    play=()
    each='bot 3600'
fi
{
    echo start
    for _ in $(seq 8); do printf '%s\nprint /stageData/bestStage\nprint\ncensus\n' "$each"; done
} | "$build/playtest" --seed "${1:-1}" --data-dir "$data" "${play[@]}" "${@:3}" - | while IFS= read -r line; do
    case $line in
        [0-9]*) stage=$line ;;
        *rss_mb*) echo "hour $((hour += 1))  stage $stage  save $save bytes  $line" ;;
        '{"aways"'*) ;;
        # The whole document at the hour's end, measured as the file that a save then writes. The file itself is no
        # measure: playtest plays on into the next hour while this loop reads, and saves every few game seconds.
        '{'*) save=$(($(printf '%s' "$line" | wc -c) + container_bytes)) ;;
        # Whatever else playtest says is why it stopped, or what it found wrong.
        *) echo "$line" ;;
    esac
done
