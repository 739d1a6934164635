# Shared by the scripts here. They run from anywhere; BUILD names the build folder.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=${BUILD:-$here/../../build}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The clock at which playtest carries on from a late save; a fixed one, so that a seed can be played again.
now=1800000000

# make_late_game FOLDER: leaves a late save there, last played a moment before `now`.
make_late_game() {
    local script_seconds=30
    "$build/playtest" --data-dir "$1" --start $((now - script_seconds)) "$here/late_game.play"
}

# play_late_game [OPTIONS] <SCRIPT: plays a copy of the save in $scratch/late.
play_late_game() {
    local data
    data=$(mktemp -d -p "$scratch")
    cp -r "$scratch/late/." "$data"
    "$build/playtest" --data-dir "$data" --start $now "$@" -
}

# busy_frame: the engine's own busy frame, as "0.48 ms". Timed in the same run as a scene, it lets the scene's figures
# compare across a loaded machine.
busy_frame() {
    "$build/engine_benchmarks" --benchmark_filter=BusyFrame --benchmark_format=json 2>/dev/null |
        awk -F'[:,]' '/"real_time"/ { printf "%.2f ms", $2 }'
}

# load: the machine's load averages over one, five and fifteen minutes.
load() {
    uptime | sed 's/.*load average: //'
}
