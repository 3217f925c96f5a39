#!/usr/bin/env bash
# Installs what is missing, builds, starts the PostgreSQL test server and runs
# the whole test suite (every record test on SQLite and on PostgreSQL, and the
# Debian package made of the build and checked: ctest's Package.*), then
# every fuzz target for 20 s (scripts/fuzz.sh; left out when arguments choose tests).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
tmp="" fuzz_build="" bench_build=""
finish() {
  for build in $fuzz_build $bench_build; do kill -- "-$build" 2>/dev/null || true; done
  if [ -n "$tmp" ]; then rm -rf "$tmp"; fi
}
trap finish EXIT
# The run's temporary files (the compilers', the tests' homes and SQLite
# databases) go to memory where the system offers it: on a disk every commit of a
# test's database waits for the disk, and the tests take twice as long.
if [ -d /dev/shm ] && [ -w /dev/shm ] && ! findmnt -no OPTIONS /dev/shm 2>/dev/null | grep -qw noexec; then
  tmp="$(mktemp -d /dev/shm/qvs-test.XXXXXX)"
  # Open to every user as /tmp is: a test that drops its rights keeps its files here.
  chmod 1777 "$tmp"
  export TMPDIR="$tmp"
fi
# Any warning of the compiler fails the run, in the product, the tests and the
# fuzz targets alike.
export QVS_WERROR=ON
if (($# == 0)); then
  # The fuzz targets build at the lowest priority beside the build and the tests,
  # on the processor time these leave free; the fuzzing itself waits for the tests.
  mkdir -p build-fuzz
  setsid -w nice -n 19 ./scripts/fuzz.sh --build-only >build-fuzz/build.log 2>&1 &
  fuzz_build=$!
fi
# The program and the test programs first; the benchmark programs, which no test
# runs, then build at the lowest priority beside the tests.
./scripts/build.sh qvs tests/all
(
  export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}" CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
  exec setsid -w nice -n 19 ninja -C build
) >build/benchmarks.log 2>&1 &
bench_build=$!
# A failure here stops the run: without the server every PostgreSQL test would fail.
QVS_TEST_PG="$(./scripts/pg-test-server.sh start)"
export QVS_TEST_PG
export QT_QPA_PLATFORM=offscreen
cd build
# The whole run takes each test program's tests in batches, one process a batch
# (tests/TestBatches.cmake, scripts/test-batch.py); tests chosen by arguments run
# one process a test.
state="$PWD/Testing/batches"
rm -rf "$state"
mkdir -p "$state"
if (($# == 0)); then
  export QVS_TEST_BATCHES="$state"
fi
# A test that fails runs once more (of a batch, only its failed tests); one that
# fails twice fails the run. One that passed only on its second try is named at
# the end of the run.
# Two jobs more than processors, as ninja runs: a test waiting for the server or a
# timer leaves its processor to another.
status=0
ctest --output-on-failure -j "$(($(nproc) + 2))" --repeat until-pass:2 "$@" | tee "$state/ctest.log" || status=$?
cd ..
if ((status == 0)) && ! wait "$bench_build"; then
  status=1
  tail -n 40 build/benchmarks.log
  echo "the benchmark programs did not build (build/benchmarks.log)" >&2
fi
if ((status == 0 && $# == 0)); then
  if wait "$fuzz_build"; then
    ./scripts/fuzz.sh 20 || status=$?
  else
    status=$?
    tail -n 40 build-fuzz/build.log
    echo "the fuzz targets did not build (build-fuzz/build.log)" >&2
  fi
fi
python3 scripts/test-batch.py --report "$state" "$state/ctest.log"
exit "$status"
