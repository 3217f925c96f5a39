#!/usr/bin/env bash
# Configures and builds into build/ (ccache keeps rebuilds short).
set -euo pipefail
cd "$(dirname "$0")/.."
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
# Paths relative to the checkout, so a clone in another folder hits the same cache.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
# QVS_WERROR=ON (the test command) fails the build on any warning; the program's
# own build (run.sh, package.sh) only shows them, so a newer compiler's new
# warning never keeps a workstation from building.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQVS_WERROR="${QVS_WERROR:-OFF}" >/dev/null
ninja -C build "$@"
