#!/bin/sh
# Installs what is missing, builds the game and starts it. Arguments go to the game: see --help.
set -eu
root=$(cd "$(dirname "$0")" && pwd)

"$root/tools/install-packages.sh"
(cd "$root" && cmake --preset release --log-level=WARNING >/dev/null && cmake --build --preset release --target brassmoor)
exec "$root/build/brassmoor" "$@"
