#!/usr/bin/env bash
# Plans a no-change exact copy of 100,000 files in 100 folders beside
# "rsync -a --dry-run --delete" on the same pair of trees: the listing and
# planning step alone, timed inside bench_plan (the whole program beside
# rsync is kovra_vs_tools.sh), against rsync as a process. Both trees lie on
# an ext4 without discard (see timing.sh), flushed before the rounds; both
# only read, with a warm cache (one untimed run of each first). The two take
# turns, the first changing every round; each round's times are printed
# with the load, then the medians and the median of the rounds' ratios.
# Then plans 1,000,000 files and reports time and memory per entry.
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

. "$(dirname "$0")/timing.sh"
bench_place plan-vs-rsync 10240 2300000
export TMPDIR="$work"

"$bench" --make "$work/src" 100000 100
"$bench" --make "$work/dst" 100000 100

# Warm both trees once.
"$bench" "$work/src" "$work/dst" 1 >/dev/null
rsync -a --dry-run --delete "$work/src/" "$work/dst/" >/dev/null

sync -f "$work"
echo "== planning a no-change exact copy of 100,000 files ($rounds rounds)"
side_ours() { "$bench" "$work/src" "$work/dst" 1 | sed -n 's/^best_ms=//p'; }
side_rsync() {
  local start end
  start=$(date +%s%N)
  rsync -a --dry-run --delete "$work/src/" "$work/dst/" >/dev/null
  end=$(date +%s%N)
  awk -v ns="$((end - start))" 'BEGIN { printf "%.3f", ns / 1e6 }'
}
ours_all="" rsync_all="" ratios="" loads=""
for round in $(seq "$rounds"); do
  load=$(load_now)
  for side in $(rotated "$round" ours rsync); do declare "got_$side=$(side_$side)"; done
  echo "round $round (load $load): planning $got_ours ms, rsync $got_rsync ms" >&2
  ours_all+="$got_ours " rsync_all+="$got_rsync " ratios+="$(ratio "$got_ours" "$got_rsync") "
  loads+="$load "
done
ours_ms=$(median <<<"$ours_all")
rsync_ms=$(median <<<"$rsync_all")
"$bench" "$work/src" "$work/dst" 1 | grep -v '^best_ms=\|^plan:'
echo "planning: median $ours_ms ms; rsync: median $rsync_ms ms (load $(range <<<"$loads"))"

rm -rf -- "$work/src" "$work/dst"
echo "== planning a no-change exact copy of 1,000,000 files (1,000 folders)"
"$bench" --make "$work/big-src" 1000000 1000
"$bench" --make "$work/big-dst" 1000000 1000
sync -f "$work"
"$bench" "$work/big-src" "$work/big-dst" 2 | grep -v '^best_ms='

echo "ratio (planning / rsync, 100,000 files): $(ratio "$ours_ms" "$rsync_ms") (median of the rounds'" \
  "ratios $(median <<<"$ratios"), rounds $(range <<<"$ratios"))"
echo "(measured in $where; page cache warm; load at the end $(cut -d' ' -f1-3 /proc/loadavg))"
