#!/usr/bin/env bash
# Runs a benchmark of two builds in pairs (new, old, new, old, ...) on the same cores
# and prints, for each list, its time new/old and its own share new/old (its time
# over its floor of the same run), medians over the pairs, marking the lists whose
# share is past the limit in every pair (then the exit status is 1).
set -euo pipefail

usage() {
  cat <<'EOF'
usage: scripts/bench-compare.sh [options] NEW OLD BENCHMARK [ARGUMENTS...]

  NEW, OLD    a build folder holding the benchmark (or a checkout with it in build/),
              or a commit of this repository, built in a worktree of its own under
              a temporary folder (with ccache), removed at the end
  BENCHMARK   qvs_bench_NAME or NAME (e.g. status_lists), run with ARGUMENTS

  --pairs N     pairs of runs (default 3)
  --cores LIST  every run on these cores (taskset -c LIST)
  --jobs N      build jobs of a commit (default 5)
  --limit X     the share new/old marked when past in every pair (default 1.2)
  --keep DIR    keep each run's output (new-1.out, old-1.out, ... and .tsv) in DIR

The benchmark runs on PostgreSQL too when QVS_TEST_PG names a server, as it takes it.
Each run works in a temporary folder of its own (its HOME and TMPDIR), its files and
server schema named apart by QVS_BENCH_TAG; what it leaves is removed after it.
EOF
}

pairs=3 cores="" jobs=5 limit=1.2 keep=""
while [[ $# -gt 0 ]]; do
  case "$1" in
    --pairs) pairs="$2"; shift 2 ;;
    --cores) cores="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    --limit) limit="$2"; shift 2 ;;
    --keep) keep="$2"; shift 2 ;;
    -h | --help) usage; exit 0 ;;
    --) shift; break ;;
    -*) echo "bench-compare: unknown option $1" >&2; usage >&2; exit 2 ;;
    *) break ;;
  esac
done
[[ $# -ge 3 ]] || { usage >&2; exit 2; }
[[ "$pairs" =~ ^[1-9][0-9]*$ ]] || { echo "bench-compare: --pairs takes a number of 1 or more" >&2; exit 2; }
new_arg="$1" old_arg="$2" bench="$3"
shift 3
bench_args=("$@")
[[ "$bench" == qvs_bench* ]] || bench="qvs_bench_$bench"

here="$(cd "$(dirname "$0")" && pwd)"
repo="$(git -C "$here/.." rev-parse --show-toplevel)"
work="$(mktemp -d "${TMPDIR:-/tmp}/qvs-bench-compare.XXXXXX")"
worktrees=() current_tag=""
cleanup() {
  [[ -z "$current_tag" ]] || remove_left "$current_tag"
  for w in "${worktrees[@]}"; do
    git -C "$repo" worktree remove --force "$w" >/dev/null 2>&1 || true
  done
  [[ ${#worktrees[@]} -eq 0 ]] || git -C "$repo" worktree prune >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# The benchmark's program of NEW or OLD, built first when it names a commit.
program() {
  local side="$1" arg="$2"
  if [[ -d "$arg" ]]; then
    for p in "$arg/$bench" "$arg/build/$bench"; do
      [[ -x "$p" ]] && { (cd "$(dirname "$p")" && echo "$PWD/$bench"); return; }
    done
    echo "bench-compare: no $bench in $arg (nor in $arg/build)" >&2
    return 1
  fi
  local commit
  commit="$(git -C "$repo" rev-parse --verify --quiet "$arg^{commit}")" ||
    { echo "bench-compare: $arg is neither a build folder nor a commit" >&2; return 1; }
  local tree="$work/src-$side"
  git -C "$repo" worktree add --detach "$tree" "$commit" >/dev/null 2>&1 ||
    { echo "bench-compare: could not check out $arg" >&2; return 1; }
  worktrees+=("$tree")
  echo "building $bench of $side ($arg, ${commit:0:8})" >&2
  if ! "$tree/scripts/build.sh" "-j$jobs" "$bench" >"$work/build-$side.log" 2>&1; then
    echo "bench-compare: the build of $arg failed; its end:" >&2
    tail -n 30 "$work/build-$side.log" >&2
    return 1
  fi
  echo "$tree/build/$bench"
}

# Not in $(...): a commit's worktree must stay on the list the cleanup removes.
program new "$new_arg" >"$work/new-program"
program old "$old_arg" >"$work/old-program"
new_program="$(cat "$work/new-program")" old_program="$(cat "$work/old-program")"

results="$work/results"
if [[ -n "$keep" ]]; then
  mkdir -p "$keep"
  results="$(cd "$keep" && pwd)"
  rm -f "$results"/new-*.out "$results"/old-*.out "$results"/new-*.tsv "$results"/old-*.tsv
fi
mkdir -p "$results"

# What a run's tag named and it left: its SQLite files, a schema on the server.
remove_left() {
  local tag="$1"
  rm -f /tmp/qvs-bench-*_"$tag".sqlite /tmp/qvs-bench-*_"$tag".sqlite-wal /tmp/qvs-bench-*_"$tag".sqlite-shm
  if [[ -n "${QVS_TEST_PG:-}" ]] && command -v psql >/dev/null; then
    local schemas
    schemas="$(psql "$QVS_TEST_PG" -Atc "SELECT nspname FROM pg_namespace WHERE nspname LIKE 'qvs\_bench\_%\_$tag'" 2>/dev/null)" || return 0
    for s in $schemas; do
      psql "$QVS_TEST_PG" -qc "DROP SCHEMA IF EXISTS \"$s\" CASCADE" >/dev/null 2>&1 || true
    done
  fi
}

engines="SQLite"
[[ -n "${QVS_TEST_PG:-}" ]] && engines="SQLite and PostgreSQL"
echo "$bench${bench_args[*]:+ ${bench_args[*]}}: new $new_arg, old $old_arg, pairs: $pairs, on $engines${cores:+, cores $cores}" >&2
for ((n = 1; n <= pairs; ++n)); do
  for side in new old; do
    if [[ $side == new ]]; then bin="$new_program"; else bin="$old_program"; fi
    run="$side-$n" tag="cmp$$_${side}$n"
    current_tag="$tag"
    dir="$(mktemp -d "$work/run-$run.XXXXXX")"
    mkdir -p "$dir/home"
    launch=()
    [[ -n "$cores" ]] && launch=(taskset -c "$cores")
    echo "run $run" >&2
    start=$SECONDS
    status=0
    (cd "$dir" && HOME="$dir/home" TMPDIR="$dir" XDG_RUNTIME_DIR="$dir" QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" \
      QVS_BENCH_TAG="$tag" QVS_BENCH_TSV="$results/$run.tsv" \
      "${launch[@]}" "$bin" "${bench_args[@]}") >"$results/$run.out" 2>"$dir/stderr" || status=$?
    remove_left "$tag"
    current_tag=""
    # Status 1 is a benchmark's "a target NOT met": its figures stand and are compared.
    if [[ $status -eq 1 ]]; then
      echo "  (ended with status 1: a target not met)" >&2
    elif [[ $status -ne 0 ]]; then
      echo "bench-compare: run $run ($bin) ended with status $status; its end:" >&2
      tail -n 20 "$results/$run.out" "$dir/stderr" >&2
      exit 2
    fi
    echo "  $((SECONDS - start)) s" >&2
    rm -rf "$dir"
  done
done

python3 "$here/bench-compare.py" "$results" --limit "$limit"
