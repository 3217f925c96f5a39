#!/usr/bin/env bash
# Builds the fuzz targets of the readers of outside files (clang, libFuzzer,
# AddressSanitizer) into build-fuzz/ and runs each for the given seconds
# (default 20) from its seed corpus in tests/fuzz/corpus/<target>/, as many at
# once as there are cores. New inputs found go to build-fuzz/corpus/<target>/,
# a failing one to build-fuzz/crash/<target>/: keep it as a seed and as a
# regular test. `fuzz.sh --build-only` builds them and runs none.
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_EACH="${1:-20}"
JOBS="${FUZZ_JOBS:-$(nproc)}"
ROOT="$PWD"
cmake -S . -B build-fuzz -G Ninja -DQVS_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DQVS_WERROR="${QVS_WERROR:-OFF}" >/dev/null
cmake --build build-fuzz -j "$(nproc)"
if [ "$SECONDS_EACH" = --build-only ]; then
  exit 0
fi

run_one() {
  local name="$1" bin="build-fuzz/tests/fuzz/fuzz_$1"
  mkdir -p "build-fuzz/corpus/$name" "build-fuzz/crash/$name"
  # Inputs up to 64 KiB; one input may take 5 s and allocate 512 MiB at most (a
  # hang or a runaway allocation fails like a crash).
  ASAN_OPTIONS=detect_leaks=0 "$bin" -max_total_time="$SECONDS_EACH" -max_len=65536 -timeout=5 \
    -rss_limit_mb=2048 -malloc_limit_mb=512 -print_final_stats=0 \
    -artifact_prefix="build-fuzz/crash/$name/" "build-fuzz/corpus/$name" "$ROOT/tests/fuzz/corpus/$name" \
    >"build-fuzz/$name.log" 2>&1
}

names=()
for bin in build-fuzz/tests/fuzz/fuzz_*; do names+=("${bin##*/fuzz_}"); done
declare -A pids
failed=()
for name in "${names[@]}"; do
  while (($(jobs -rp | wc -l) >= JOBS)); do wait -n || true; done
  echo "fuzz $name: ${SECONDS_EACH}s"
  run_one "$name" &
  pids[$name]=$!
done
for name in "${names[@]}"; do
  if ! wait "${pids[$name]}"; then
    failed+=("$name")
    echo "---- fuzz $name failed:"
    grep -E -A12 "ERROR:|promise broken|Test unit written" "build-fuzz/$name.log" | head -40
  fi
done
if ((${#failed[@]})); then
  echo "fuzz targets that failed: ${failed[*]} (inputs in build-fuzz/crash/, logs in build-fuzz/)" >&2
  exit 1
fi
echo "fuzz: every target ran clean"
