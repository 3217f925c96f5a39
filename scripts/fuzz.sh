#!/usr/bin/env bash
# Builds the fuzz targets of the readers of outside files (clang, libFuzzer,
# AddressSanitizer) into build-fuzz/ and runs each for the given seconds
# (default 20) from its seed corpus in tests/fuzz/corpus/<target>/.
# New inputs found go to build-fuzz/corpus/<target>/, a failing one to
# build-fuzz/crash/<target>/ (keep it as a seed and as a regular test).
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_EACH="${1:-20}"
ROOT="$PWD"
cmake -S . -B build-fuzz -G Ninja -DQVS_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build-fuzz -j "$(nproc)"
failed=()
for bin in build-fuzz/tests/fuzz/fuzz_*; do
  name="${bin##*/fuzz_}"
  seeds="$ROOT/tests/fuzz/corpus/$name"
  work="build-fuzz/corpus/$name"
  crash="build-fuzz/crash/$name"
  mkdir -p "$work" "$crash"
  echo "fuzz $name: ${SECONDS_EACH}s"
  # Inputs up to 64 KiB; an input may take 5 s and 512 MiB at most (a hang or a
  # runaway allocation is a failure like a crash).
  if ! ASAN_OPTIONS=detect_leaks=0 "$bin" -max_total_time="$SECONDS_EACH" -max_len=65536 -timeout=5 \
      -rss_limit_mb=2048 -malloc_limit_mb=512 -print_final_stats=0 \
      -artifact_prefix="$crash/" "$work" "$seeds" >"build-fuzz/$name.log" 2>&1; then
    failed+=("$name")
    tail -n 40 "build-fuzz/$name.log"
  fi
done
if ((${#failed[@]})); then
  echo "fuzz targets that failed: ${failed[*]} (inputs in build-fuzz/crash/)" >&2
  exit 1
fi
echo "fuzz: every target ran clean"
