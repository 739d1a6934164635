#!/usr/bin/env bash
# eight_hours.sh [SEED]: the bot plays a new game for eight hours; after each, what is alive and how large the save is.
source "$(dirname "$0")/common.sh"

hour=0
{
    echo start
    for _ in $(seq 8); do printf 'bot 3600\nprint /stageData/bestStage\ncensus\n'; done
} | "$build/playtest" --seed "${1:-1}" --data-dir "$scratch" - | while read -r line; do
    case $line in
        [0-9]*) stage=$line ;;
        *rss_mb*) echo "hour $((hour += 1))  stage $stage  save $(stat -c %s "$scratch/key_user.bin") bytes  $line" ;;
    esac
done
