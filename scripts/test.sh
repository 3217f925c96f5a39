#!/usr/bin/env bash
# Installs what is missing, builds, starts the PostgreSQL test server and runs
# the whole test suite (every record test on SQLite and on PostgreSQL, and the
# Debian package made of the build and checked: ctest's Package.*), then
# every fuzz target for 20 s (scripts/fuzz.sh; left out when arguments choose tests).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
# Any warning of the compiler fails the run, in the product, the tests and the
# fuzz targets alike.
export QVS_WERROR=ON
./scripts/build.sh
# A failure here stops the run: without the server every PostgreSQL test would fail.
QVS_TEST_PG="$(./scripts/pg-test-server.sh start)"
export QVS_TEST_PG
export QT_QPA_PLATFORM=offscreen
cd build
# A test that fails runs once more; one that fails twice fails the run.
ctest --output-on-failure -j "$(nproc)" --repeat until-pass:2 "$@"
cd ..
if (($# == 0)); then
  ./scripts/fuzz.sh 20
fi
