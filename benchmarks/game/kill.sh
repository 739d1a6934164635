#!/usr/bin/env bash
# kill.sh [TIMES [SEED]]: kills the game over and over, aimed at the moments when something is paid for or given: a
# daily deal, a box drawn and revealed, a vacation, a raid, a colosseum match and a tutorial's gift. Each kill falls
# after a random one of the moment's taps, a random time later; the game is then launched again. What the save holds
# must be all of the purchase or none of it, and once more after the game has gone on for a while: nothing paid
# without its goods, nothing given twice. Every tenth kill instead ends the real program at a random moment of its
# first seconds on the late save, which must load, be the same game, and be no older than the last. VERBOSE=1 prints
# the values read at each aimed kill; BLIND_EVERY=N makes every Nth kill a blind one.
source "$(dirname "$0")/common.sh"
export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null
RANDOM=${2:-1}
moments=(deal draw vacation raid match lesson)
# The game saves as it loads, as the world opens, a second later, and then every five seconds.
longest_launch_ms=6000
longest_wait_ms=4000
seconds_on=12

# Each moment: the lines that lead to it (setup_), the taps that pay and give (act_, one a line), what the save must
# keep together (probe_, pointers) and the verdict on the values before and after (judge_, from the arrays b and a).
setup_deal() { printf 'tap TabShop\nwait 1\ndrag 540 1600 540 1000\nwait 1\n'; }
act_deal() { printf 'tap 233 1710\nwait 0.5\ntap UIAlertRewardPopup/ButtonYes\nwait 1\nkey escape\n'; }
probe_deal=(/jewel /equipBoxNormal /shopDailyList/3/isPurchase)
judge_deal() { same 0 1 2 || { paid 0 150 && ((a[1] == b[1] + 3)) && [ "${a[2]}" = true ]; }; }

setup_draw() { printf 'tap TabShop\nwait 1\ndrag 540 1800 540 600\nwait 1\n'; }
act_draw() { printf 'tap High/GoButtonPrice\nwait 1\nkey escape\nuntil UIItemDrawPopup/ButtonOk 8\nwait 1\ntap UIItemDrawPopup/ButtonOk\n'; }
probe_draw=(/jewel /highItemDrawCount /weaponCoin /helmetCoin)
judge_draw() { same 0 1 2 3 || { paid 0 300 && ((a[1] == b[1] + 1 && a[2] + a[3] > b[2] + b[3])); }; }

setup_vacation() { printf 'tap TabTraining\nwait 1\nhome\ntap TabTraining\nwait 1\ntap ButtonVacation\nuntil UIVacationPopup/ButtonOk\n'; }
act_vacation() { printf 'tap UIVacationPopup/ButtonOk\nwait 4\nkey escape\nuntil UIVacationRewardPopup/ButtonOk 12\nwait 0.5\ntap UIVacationRewardPopup/ButtonOk\n'; }
probe_vacation=(/vacationCount /medal /stageData/currentStage)
judge_vacation() { same 0 1 || ((a[0] == b[0] + 1 && a[1] > b[1] && a[2] < b[2])); }

setup_raid() { printf 'tap TabWorldMap\nwait 1\nhome\ntap TabWorldMap\nwait 1\ntap ButtonRaid\nuntil UIRaidPopup 3\nwait 1\n'; }
act_raid() { printf 'tap ButtonChallenge\nuntil UIBoosterSuccess 10\nwait 1\ntap ButtonClose\nwait 20\n'; }
probe_raid=(/raidTicket /raidJewel /raidColdJewel /raidPoisionJewel /raidFireJewel)
# The ticket goes as the raid begins; its jewels come at the end, and only with a ticket spent.
judge_raid() { same 0 1 2 3 4 || { paid 0 1 && ((a[1] + a[2] + a[3] + a[4] >= b[1] + b[2] + b[3] + b[4])); }; }

setup_match() {
    printf 'tap TabWorldMap\nwait 1\nhome\ntap TabWorldMap\nwait 1\ntap ButtonBattle\nuntil UIColosseumPopup 3\nwait 1\n'
    printf 'tap NickNameTxt\nuntil UINicknamePopup 3\nwait 0.6\ntap NicknameField\ntype Bramble\ntap GoSetBtn\nwait 1\n'
}
act_match() { printf 'tap MatchingBtn\nuntil UIColosseumReadyPopup 10\nwait 3\nwait 10\nwait 10\n'; }
probe_match=(/pvpTicket /pvpWins /pvpLoses /pvpScore)
# A match cut short loses its ticket and nothing else; a result is counted once, and only for a ticket.
judge_match() {
    same 0 1 2 3 || { paid 0 1 && ((a[1] + a[2] <= b[1] + b[2] + 1)) && { ((a[1] + a[2] > b[1] + b[2])) || same 3; }; }
}

# The training tutorial's medal is a gift to be spent at once: kept with the training learnt, or not at all.
setup_lesson() {
    printf 'console TutorialComplete\nwait 4\nconsole UserLevel 26\nwait 5.5\nrelaunch\nstart\nwait 2\nhome\n'
    printf 'wait 1\ntap TabTraining\nwait 1\n'
}
act_lesson() {
    printf 'tap Talk\nwait 1.2\ntap Talk\nuntil UIContentUnlockEffectPopup 5\nwait 1\ntap UIContentUnlockEffectPopup\n'
    printf 'until Talk 6\nwait 0.5\ntap Talk\nwait 1.2\ntap Focus/ImageFocus\nwait 1.2\ntap Focus/ImageFocus\n'
    printf 'until UITrainingGainPopup/ButtonOk 8\ntap UITrainingGainPopup/ButtonOk\nwait 1.2\ntap Talk\n'
}
probe_lesson=(/medal /trainingDataAtk/level)
judge_lesson() { ((a[0] == 0 && a[1] <= 1)); }

# same INDEX...: those values are as they were.
same() {
    local i
    for i in "$@"; do [ "${a[i]}" = "${b[i]}" ] || return 1; done
}
# paid INDEX AMOUNT: that value has fallen by exactly the price.
paid() { ((a[$1] == b[$1] - $2)); }

# One line of the values of the pointers, from the script's last prints.
probe_lines() {
    local pointer
    for pointer in "$@"; do printf 'print %s\n' "$pointer"; done
}

# aimed MOMENT: plays to the moment, kills the game after a random tap, and judges the save as found at the next
# launch and after the game has gone on from there.
aimed() {
    local name=$1 data said taps cut ms line=0
    local -n probe=probe_$name
    mapfile -t taps < <("act_$name")
    cut=$((RANDOM % ${#taps[@]}))
    ms=$((RANDOM % longest_wait_ms))
    data=$(mktemp -d -p "$scratch")
    local start=late tutorials=false
    [ "$name" != lesson ] || start=new tutorials=true
    if [ $start = late ]; then cp -r "$scratch/late/." "$data"; fi
    said=$({
        echo start
        "setup_$name"
        probe_lines "${probe[@]}"
        for tap in "${taps[@]:0:cut+1}"; do echo "$tap"; done
        echo "wait $((ms / 1000)).$(printf %03d $((ms % 1000)))"
        echo kill
        echo start
        probe_lines "${probe[@]}"
        echo "wait $seconds_on"
        echo home
        probe_lines "${probe[@]}"
    } | "$build/playtest" --data-dir "$data" --start $now --flag IsShowTutorial=$tutorials - 2>&1) || {
        echo "$name, killed after tap $((cut + 1)) and $ms ms, did not play on: $said" >&2
        return 1
    }
    local values=() count=${#probe[@]}
    mapfile -t values < <(grep -E '^(-?[0-9]+|true|false)$' <<<"$said")
    if ((${#values[@]} != 3 * count)); then
        echo "$name: expected $((3 * count)) values, read: $said" >&2
        return 1
    fi
    b=("${values[@]:0:count}")
    for when in 1 2; do
        a=("${values[@]:when*count:count}")
        if ! "judge_$name"; then
            echo "$name, killed after tap $((cut + 1)) and $ms ms: ${probe[*]} were ${b[*]}, then ${a[*]}" >&2
            return 1
        fi
    done
    [ -z "${VERBOSE:-}" ] || echo "$name after tap $((cut + 1)) and $ms ms: ${values[*]}"
    # Whether the kill came before anything was paid, or after.
    a=("${values[@]:count:count}")
    ! same "${!b[@]}" || untouched=$((untouched + 1))
}

# The real program keeps the real clock: its late game is made at the real time, apart from the aimed kills' one.
make_blind_game() {
    local now
    now=$(date +%s)
    make_late_game "$scratch/blind"
}

# Reads a copy, so that whatever the kill has left lying is still there for the next launch.
read_save() {
    local data
    data=$(mktemp -d -p "$scratch")
    cp -r "$scratch/blind/." "$data"
    printf 'wait 0.5\nprint /startTime\nprint /offlineTime\nprint /factoryLineDataList/7/level\n' |
        "$build/playtest" --data-dir "$data" --start "$(date +%s)" - | tr -dc '0-9\n' | xargs
}

# blind: the real program, ended at a random moment of its first seconds.
blind() {
    local ms born_now played_now level_now
    "$build/brassmoor" --data-dir "$scratch/blind" &
    ms=$((RANDOM % longest_launch_ms))
    sleep "$((ms / 1000)).$(printf %03d $((ms % 1000)))"
    kill -KILL $! 2>/dev/null
    # Only the kill may end it: a program that is missing, or that stops by itself, is no launch killed.
    local status=0
    wait $! 2>/dev/null || status=$?
    if ((status != 137)); then
        echo "the real program ended with status $status before its kill after $ms ms" >&2
        return 1
    fi
    read -r born_now played_now level_now <<<"$(read_save)"
    if [ "$born_now $level_now" != "$born $level" ] || ((played_now < played)) ||
        compgen -G "$scratch/blind/*unreadable*"; then
        echo "the real program, killed after $ms ms, lost progress" >&2
        return 1
    fi
    ! compgen -G "$scratch/blind/*.tmp" >/dev/null || midwrite=$((midwrite + 1))
    played=$played_now
}

make_late_game "$scratch/late"
make_blind_game
read -r born played level <<<"$(read_save)"
midwrite=0 untouched=0
declare -A tally
for kill in $(seq "${1:-100}"); do
    if ((kill % ${BLIND_EVERY:-10} == 0)); then
        blind || exit 1
        tally[launch]=$((${tally[launch]:-0} + 1))
    else
        name=${moments[kill % ${#moments[@]}]}
        aimed "$name" || exit 1
        tally[$name]=$((${tally[$name]:-0} + 1))
    fi
done
echo "$kill kills, nothing paid without its goods and nothing given twice:" \
    "$(for name in "${!tally[@]}"; do printf '%s %s, ' "$name" "${tally[$name]}"; done)"
echo "$untouched came before anything was paid; $midwrite real kills left a half-written file"
