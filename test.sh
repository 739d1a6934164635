#!/bin/sh
# Installs what is missing, builds everything and runs the tests and play scripts. Arguments go to ctest.
# PRESET=sanitize does the same under the address and undefined-behaviour sanitizers.
set -eu
cd "$(dirname "$0")"
preset=${PRESET:-release}

tools/install-packages.sh test
cmake --preset "$preset" --log-level=WARNING
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)" --no-tests=error "$@"
