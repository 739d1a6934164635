#!/bin/sh
# screenshots.sh [PLAYTEST]: takes the README's pictures again: the title, the battle over the factory, the merge
# board, the world map, a raid, a colosseum match, a boss challenge and the adventure map. Needs ImageMagick.
set -eu
cd "$(dirname "$0")/.."
shots=$(mktemp -d)
trap 'rm -r "$shots"' EXIT

"${1:-build/playtest}" --flag IsShowTutorial=false --size 540x1080 - <<SCRIPT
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
home
wait 32
console Stage 214
wait 3.3
shot $shots/2.png
$(for step in 3 5 7 7 9 12 13 16 17 20 4 6 8 10 11 14; do echo "console CreateMergeItem $step"; done)
tap TabMerge
wait 2
shot $shots/3.png
home
tap TabWorldMap
wait 1.5
shot $shots/4.png
tap ButtonRaid
until UIRaidPopup 3
wait 1
tap ButtonChallenge
until UIBoosterSuccess 10
wait 1
tap ButtonClose
wait 5
shot $shots/5.png
tap GoStop
tap ButtonYes
until SceneObjectButtonFrame 5
tap ButtonExit
wait 3
home
tap TabWorldMap
wait 1
tap ButtonBattle
until UIColosseumPopup 3
wait 1
tap NickNameTxt
until UINicknamePopup 3
wait 0.6
tap NicknameField
type Bramble
tap GoSetBtn
wait 0.6
tap MatchingBtn
until UIColosseumReadyPopup 10
console PvPRound 1
until UIStageStateColosseum/GoGameFrame 20
wait 7
shot $shots/6.png
wait 1
console PvPRound 1
wait 8
console PvPRound 1
until UIColosseumResultPopup 20
wait 3.5
tap UIColosseumResultPopup/Button
until UIColosseumPopup 10
wait 4
home
tap TabWorldMap
wait 1
tap ButtonBossChallenge
until UIBossChallengePopup 3
wait 1
tap GoFreeButton
until UIBoosterSuccess 10
wait 1
tap ButtonClose
wait 12
shot $shots/7.png
until UIBossChallengeResultPopup 70
wait 6
tap ButtonFrame/Button
wait 2
home
tap TabWorldMap
wait 1
tap ButtonAdventureMap
until UIAdventurePopup 3
wait 2.5
shot $shots/8.png
SCRIPT
montage "$shots"/?.png -tile 4x2 -geometry 432x864+6+6 -background none -depth 8 -strip docs/screenshots.png
