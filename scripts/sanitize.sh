#!/usr/bin/env bash
# Builds the program and the tests with AddressSanitizer and UndefinedBehaviorSanitizer
# (gcc) into build-sanitize/, starts the PostgreSQL test server and runs the whole suite
# on both engines, as scripts/test.sh does. Any sanitizer report fails the run, also one
# from a test that passed when run again.
#   QVS_SANITIZE_JOBS  parallel compile and test jobs (default: half the processors)
#   extra arguments go to ctest (for example -R RowMark)
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
jobs="${QVS_SANITIZE_JOBS:-$(( ($(nproc) + 1) / 2 ))}"
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
san="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
# Instrumented code runs several times slower: each test gets more time here only.
# The Debian package is the normal build's (scripts/test.sh checks it).
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS="$san" -DCMAKE_EXE_LINKER_FLAGS="$san" -DQVS_TEST_TIMEOUT=600 -DQVS_PACKAGE_TESTS=OFF >/dev/null
# The test programs only: instrumented benchmarks would take many gigabytes and run in no test.
mapfile -t programs < <(ninja -C build-sanitize -t targets | sed -n 's/^\(tests_[A-Za-z0-9_]*[a-z]\): phony$/\1/p' | grep -v '_autogen')
ninja -C build-sanitize -j "$jobs" "${programs[@]}"

QVS_TEST_PG="$(./scripts/pg-test-server.sh start)"
export QVS_TEST_PG
export QT_QPA_PLATFORM=offscreen
logs="$PWD/build-sanitize/sanitizer-logs"
rm -rf "$logs" && mkdir -p "$logs"
# Reports go to files, so that none is lost to a re-run (the run prints them at the end).
# Qt and the system libraries keep some allocations until exit: leaks are not checked.
# ctest preloads the full-disk shim ahead of the sanitizer's runtime.
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:check_initialization_order=1:verify_asan_link_order=0:log_path=$logs/asan"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:log_path=$logs/ubsan"
cd build-sanitize
status=0
ctest --output-on-failure -j "$jobs" --repeat until-pass:2 "$@" || status=$?
if compgen -G "$logs/*" >/dev/null; then
  echo "sanitizer reports (in $logs):" >&2
  for f in "$logs"/*; do
    echo "== $f" >&2
    head -n 40 "$f" >&2
  done
  exit 1
fi
exit "$status"
