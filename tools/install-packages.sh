#!/bin/sh
# install-packages.sh [JOB]: installs those of packages.txt that are missing, with the extras of JOB (test or lint).
set -eu
list=$(dirname "$0")/packages.txt

if ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian system: install the counterparts of $list yourself." >&2
    exit 0
fi

missing=
for package in $(awk -v job="${1:-}" '!/^#/ && (NF == 1 || (NF == 2 && $2 == job)) { print $1 }' "$list"); do
    dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing="$missing $package"
done
[ -n "$missing" ] || exit 0

sudo=
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
        echo "Missing:$missing" >&2
        echo "Installing them needs root. As root, run: apt-get update && apt-get install$missing" >&2
        exit 1
    fi
    sudo=sudo
fi
echo "Installing:$missing"
$sudo apt-get update -qq
# shellcheck disable=SC2086 # one word a package
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -qq --no-install-recommends $missing
