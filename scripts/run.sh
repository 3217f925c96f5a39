#!/usr/bin/env bash
# Installs what is missing, builds and starts the program on the embedded databases.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh qvs
exec ./build/qvs "$@"
