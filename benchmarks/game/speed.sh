#!/usr/bin/env bash
# speed.sh [WxH]: frame times, speed and memory of the late game, the first opening of popups, and the launch.
source "$(dirname "$0")/common.sh"
size=${1:-540x1080}
TIMEFORMAT='%R s, of which %U + %S s on the processor'
# The field fills with heroes, and all three skills are cast.
battle='start\nwait 25\ntap Slot1\ntap Slot2\ntap Slot3\n'

make_late_game "$scratch/late"
echo "Frames at $size:"
printf "$battle"'profile 10\n' | play_late_game --size "$size"
echo "Ten minutes without drawing:"
time printf "$battle"'wait 572\ncensus\n' | play_late_game
echo "From the launch to the world, without drawing:"
time echo start | play_late_game
echo "First openings:"
play_late_game --size "$size" <"$here/popups.play"
