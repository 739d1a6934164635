#!/usr/bin/env bash
# growth.sh [WxH]: how the main thread's frame and the speed without drawing grow with the stage, the number of lines,
# relics, skins and summoned allies. Each row plays a copy of a save set up by console lines, lets the field fill for
# 25 seconds with every skill cast, then times ten seconds with drawing and two game minutes without.
source "$(dirname "$0")/common.sh"
size=${1:-1080x2160}
cast='wait 25\ntap Slot1\ntap Slot2\ntap Slot3\n'
timed_seconds=120

# processor_seconds SAVE SCRIPT: the processor time of a run, in seconds.
processor_seconds() {
    local TIMEFORMAT='%3U + %3S'
    { time play_save "$@" >/dev/null 2>&1; } 2>&1 | bc
}

# play_save SAVE SCRIPT [OPTIONS]: plays a copy of the save in $scratch/SAVE.
play_save() {
    local data
    data=$(mktemp -d -p "$scratch")
    cp -r "$scratch/$1/." "$data"
    printf "$2" | "$build/playtest" --data-dir "$data" --start $now --flag IsShowTutorial=false "${@:3}" -
    rm -rf "$data"
}

# row LABEL SAVE SETUP [WARM]: one line of the table.
row() {
    local label=$1 save=$2 setup=$3 warm=${4:-$cast} frame before after
    frame=$(play_save "$save" "start\n$setup$warm"'profile 10\n' --size "$size" |
        sed -n 's/.*"frame_ms_mean":\([0-9.]*\),"frame_ms_p99":\([0-9.]*\).*"heroes":\([0-9]*\),"nodes":\([0-9]*\).*/\1 ms | \2 ms | \3 | \4/p')
    before=$(processor_seconds "$save" "start\n$setup$warm")
    after=$(processor_seconds "$save" "start\n$setup$warm"'wait '$timed_seconds'\n')
    printf '| %s | %s | %s |\n' "$label" "$frame" \
        "$(echo "scale=0; $timed_seconds / ($after - $before)" | bc) times"
}

make_late_game "$scratch/late"

# The late save with only N lines: a new game buys them by taps, as a player does, and levels them as the late game.
# Like the late save, it is made and played without the lessons, which would stand in the taps' way.
make_lines() {
    local lines=$1 script='start\nconsole UserLevel 250\nconsole Gold 1'$(printf '0%.0s' {1..35})'\n' i
    for ((i = 0; i < lines; i++)); do
        script+='until ButtonBuy 20\ntap ButtonBuy\nwait 4\nhome\nwait 1\n'
        ((i + 1 < lines)) && script+="drag Room[$((i > 0 ? 2 : 1))] 540 100\nwait 1\n"
    done
    for ((i = 0; i < lines; i++)); do script+="console FactoryLineUpgrade $i 200\n"; done
    script+='console Stage 240\nwait 5\n'
    mkdir -p "$scratch/lines$lines"
    printf "$script" | "$build/playtest" --data-dir "$scratch/lines$lines" --seed 7 --start $((now - 60)) \
        --flag IsShowTutorial=false - >/dev/null
}

relics=''
for key in 10001 10002 10003 10004 10005 10006 10007 20001; do relics+="console AddRelic Relic_$key 200\n"; done
skins=''
for class in 0 1 2 3 4 5 6 7 8 9; do skins+="console UnlockSkinCharacter $class\n"; done
# Slot one and two summon the robot and the zombies; an hour away fills the mana for all three.
allies='tap TabSkill\nwait 1\n'
for card in 4:1 5:2; do
    allies+="tap UISkillCard[${card%:*}]\nwait 0.4\ntap BtnEquip\nwait 0.4\ntap Slot${card#*:}\nwait 0.4\n"
done
allies+='home\nwait 1\naway 3600\nuntil GoButtonOk\nwait 0.4\ntap GoButtonOk\nwait 0.4\n'

echo "Load: $(load); BusyFrame $(busy_frame)"
echo "| At $size | Mean frame | 99th percentile | Heroes | Nodes | Without drawing |"
echo "|---|---|---|---|---|---|"
for stage in 1 10 100 240 1000 5000; do row "Stage $stage" late "console Stage $stage\n"; done
for lines in 1 2 4 8; do
    make_lines "$lines"
    row "$lines line$( ((lines == 1)) || echo s), no skills" "lines$lines" '' 'wait 25\n'
done
row "Every relic at 200" late "$relics"
row "Every skin owned" late "$skins"
row "Robot and zombies summoned" late "$allies"
echo "Load: $(load); BusyFrame $(busy_frame)"
