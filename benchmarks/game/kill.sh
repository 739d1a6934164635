#!/usr/bin/env bash
# kill.sh [TIMES]: kills the real program at a random moment, over and over on one data folder. Each time the save must
# load, be the same game, and be no older than the last.
source "$(dirname "$0")/common.sh"
export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null
# The game saves as it loads, as the world opens, a second later, and then every five seconds.
longest_ms=6000
now=$(date +%s)

# Reads a copy, so that whatever the kill has left lying is still there for the next launch.
read_save() {
    now=$(date +%s)
    printf 'wait 0.5\nprint /startTime\nprint /offlineTime\nprint /factoryLineDataList/7/level\n' | play_late_game |
        tr -dc '0-9\n' | xargs
}

make_late_game "$scratch/late"
read -r born played level <<<"$(read_save)"
advances=0 midwrite=0
for kill in $(seq "${1:-100}"); do
    "$build/brassmoor" --data-dir "$scratch/late" &
    ms=$((RANDOM % longest_ms))
    sleep "$((ms / 1000)).$(printf %03d $((ms % 1000)))"
    kill -KILL $!
    wait $! 2>/dev/null || [ $? = 137 ]

    read -r born_now played_now level_now <<<"$(read_save)"
    if [ "$born_now $level_now" != "$born $level" ] || ((played_now < played)) ||
        compgen -G "$scratch/late/*unreadable*"; then
        echo "kill $kill, after $ms ms, lost progress" >&2
        exit 1
    fi
    ((played_now == played)) || advances=$((advances + 1))
    ! compgen -G "$scratch/late/*.tmp" >/dev/null || midwrite=$((midwrite + 1))
    played=$played_now
done
echo "$kill kills, no loss; $advances came after new progress was saved, $midwrite left a half-written file"
