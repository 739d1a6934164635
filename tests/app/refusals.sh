#!/bin/sh
# refusals.sh PROGRAM: where the game cannot run, it must say why and leave with an error.
set -eu
game=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
unset DISPLAY WAYLAND_DISPLAY XDG_RUNTIME_DIR SDL_VIDEODRIVER

refuses() {
    words=$1
    shift
    status=0
    said=$(timeout 60 "$@" --data-dir "$data" 2>&1) || status=$?
    if [ $status -ne 1 ] || ! echo "$said" | grep -q "$words"; then
        echo "wanted '$words' and status 1, but got status $status: $said" >&2
        exit 1
    fi
}

refuses 'no display' env SDL_VIDEODRIVER=x11 "$game"
refuses 'OpenGL ES 3' env SDL_VIDEODRIVER=dummy "$game"
refuses 'already running' flock "$data" "$game"
