#!/usr/bin/env bash
# Plans a no-change exact copy of 100,000 files in 100 folders beside
# "rsync -a --dry-run --delete" on the same pair of trees (warm cache,
# several rounds, best round of each), then plans 1,000,000 files and
# reports time and memory per entry. The ratio is printed last.
# Usage: bench/plan_vs_rsync.sh [build-dir] [rounds]
set -euo pipefail

build_dir="${1:-build}"
rounds="${2:-5}"
bench="$build_dir/bench/bench_plan"
if [ ! -x "$bench" ]; then
  echo "missing $bench: build with Google Benchmark installed (libbenchmark-dev)" >&2
  exit 1
fi
command -v rsync >/dev/null || { echo "rsync is not installed" >&2; exit 1; }

work="$(mktemp -d "${TMPDIR:-/tmp}/kovra-plan-vs-rsync-XXXXXX")"
trap 'rm -rf -- "$work"' EXIT

"$bench" --make "$work/src" 100000 100
"$bench" --make "$work/dst" 100000 100

# Warm both trees once.
"$bench" "$work/src" "$work/dst" 1 >/dev/null
rsync -a --dry-run --delete "$work/src/" "$work/dst/" >/dev/null

echo "== planning a no-change exact copy of 100,000 files ($rounds rounds)"
ours="$("$bench" "$work/src" "$work/dst" "$rounds")"
echo "$ours" | grep -v '^best_ms='
ours_ms="$(echo "$ours" | sed -n 's/^best_ms=//p')"

echo "== rsync -a --dry-run --delete ($rounds rounds)"
best_rsync=""
for _ in $(seq "$rounds"); do
  start=$(date +%s%N)
  rsync -a --dry-run --delete "$work/src/" "$work/dst/" >/dev/null
  end=$(date +%s%N)
  ms=$(awk -v ns="$((end - start))" 'BEGIN { printf "%.3f", ns / 1e6 }')
  if [ -z "$best_rsync" ] || awk -v a="$ms" -v b="$best_rsync" 'BEGIN { exit !(a < b) }'; then
    best_rsync="$ms"
  fi
done
echo "rsync: best $best_rsync ms"

rm -rf -- "$work/src" "$work/dst"
echo "== planning a no-change exact copy of 1,000,000 files (1,000 folders)"
"$bench" --make "$work/big-src" 1000000 1000
"$bench" --make "$work/big-dst" 1000000 1000
"$bench" "$work/big-src" "$work/big-dst" 2 | grep -v '^best_ms='

awk -v a="$ours_ms" -v b="$best_rsync" \
  'BEGIN { printf "ratio (planning / rsync, 100,000 files): %.2f\n", a / b }'
