#!/usr/bin/env bash
# Installs what is missing, builds and starts the program on its configuration
# (the embedded databases unless it names a server).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh qvs
exec ./build/qvs "$@"
