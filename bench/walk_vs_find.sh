#!/usr/bin/env bash
# Times the raw directory walker against find on the same tree of 100,000
# files in 100 folders (both with a warm cache, both reading size and
# modification time of every entry). Usage: bench/walk_vs_find.sh [build-dir]
set -euo pipefail

build_dir="${1:-build}"
bench="$build_dir/bench/bench_dir_walker"
if [ ! -x "$bench" ]; then
  echo "missing $bench: build with Google Benchmark installed (libbenchmark-dev)" >&2
  exit 1
fi

work="$(mktemp -d "${TMPDIR:-/tmp}/kovra-walk-vs-find-XXXXXX")"
trap 'rm -rf -- "$work"' EXIT
export KOVRA_BENCH_TREE="$work/tree"

# The first run creates the tree and warms the cache; the reported numbers are
# the benchmark's own repetitions.
"$bench" --benchmark_filter='^BM_WalkTree/' --benchmark_min_time=0.01 >/dev/null
echo "== walker (Google Benchmark, real time per full walk)"
"$bench" --benchmark_filter='^BM_WalkTree/' --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true

runs=5
find "$KOVRA_BENCH_TREE" -printf '%s %T@\n' >/dev/null
start=$(date +%s%N)
for _ in $(seq "$runs"); do
  find "$KOVRA_BENCH_TREE" -printf '%s %T@\n' >/dev/null
done
end=$(date +%s%N)
echo "== find -printf '%s %T@\\n' (mean of $runs runs)"
awk -v ns="$((end - start))" -v n="$runs" 'BEGIN { printf "find: %.1f ms per walk\n", ns / n / 1e6 }'
