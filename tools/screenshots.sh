#!/bin/sh
# screenshots.sh [PLAYTEST]: takes the README's pictures again. Needs ImageMagick.
set -eu
cd "$(dirname "$0")/.."
shots=$(mktemp -d)
trap 'rm -r "$shots"' EXIT

"${1:-build/playtest}" --size 540x1080 - <<SCRIPT
start
console UnlockFactoryLineAll 60
console UnlockItemAll 3
console ItemLevelAll 11
console ItemCoin 40
console Gold 48200
console UserLevel 12
console Stage 180
console Stage 1
until UIUserLevelUpPopup
console UserLevel 60
console GetAllSkill
wait 6
relaunch
wait 0.04
shot $shots/1.png
start
tap TabSkill
wait 1
tap UISkillCard
wait 0.4
tap BtnEquip
tap ButtonBack
wait 32
console Stage 214
wait 3.3
shot $shots/2.png
tap ButtonManagement
wait 0.5
tap TabWeapons
wait 0.5
shot $shots/4.png
key escape
$(for step in 3 5 7 7 9 12 13 16 17 20; do echo "console CreateMergeItem $step"; done)
tap TabMerge
wait 2
shot $shots/3.png
SCRIPT
montage "$shots"/?.png -tile x1 -geometry +6+0 -background none -strip docs/screenshots.png
