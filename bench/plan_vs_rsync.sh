#!/usr/bin/env bash
# Plans a no-change exact copy beside "rsync -a --dry-run --delete" on the
# same pair of trees: the listing and planning step alone, timed inside
# bench_plan (the whole program beside rsync is kovra_vs_tools.sh), against
# rsync as a process. By default 100,000 files in 100 folders, then
# 1,000,000 files in 1,000 folders (the third argument names the sizes).
# Both trees lie on an ext4 without discard (see timing.sh), flushed before
# the rounds; both only read, with a warm cache (one untimed run of each
# first). The two take turns, the first changing every round; each round's
# wall and processor times are printed with the load (bench_plan's
# processor time is its whole process's during the plan, the listing's
# threads included; rsync's that of its processes), then for both the
# medians, the ratio of the medians, the median of the rounds' ratios and
# their spread, and the plan's peak memory per listed entry.
# Goals at 1,000,000 files: at most 0.5x rsync, under 300 bytes per entry.
# Usage: bench/plan_vs_rsync.sh [build-dir] [rounds] [sizes]
set -euo pipefail

build_dir="${1:-build}"
rounds="${2:-5}"
sizes="${3:-100000 1000000}"
bench="$build_dir/bench/bench_plan"
if [ ! -x "$bench" ]; then
  echo "missing $bench: build with Google Benchmark installed (libbenchmark-dev)" >&2
  exit 1
fi
command -v rsync >/dev/null || { echo "rsync is not installed" >&2; exit 1; }

. "$(dirname "$0")/timing.sh"
largest=$(tr ' ' '\n' <<<"$sizes" | sort -n | tail -n 1)
# Two trees of the largest size: about 4 KiB and an inode a file.
bench_place plan-vs-rsync $((largest * 2 * 5 / 1024 + 1024)) $((largest * 23 / 10 + 20000))
export TMPDIR="$work"

# side_ours|side_rsync FILES SOURCE DESTINATION: one round, "ms cpu-ms".
side_ours() {
  local out
  out=$("$bench" "$2" "$3" 1)
  echo "$(sed -n 's/^best_ms=//p' <<<"$out") $(sed -n 's/^cpu_ms=//p' <<<"$out")"
}
side_rsync() { timed rsync -a --dry-run --delete "$2/" "$3/"; }

for files in $sizes; do
  folders=$((files / 1000))
  [ "$folders" -ge 1 ] || folders=1
  src="$work/src-$files" dst="$work/dst-$files"
  "$bench" --make "$src" "$files" "$folders"
  "$bench" --make "$dst" "$files" "$folders"
  sync -f "$work"
  # Warm both trees once.
  "$bench" "$src" "$dst" 1 >/dev/null
  rsync -a --dry-run --delete "$src/" "$dst/" >/dev/null

  echo "== planning a no-change exact copy of $files files in $folders folders ($rounds rounds)"
  ours_ms="" ours_cpu="" rsync_ms="" rsync_cpu="" loads=""
  for round in $(seq "$rounds"); do
    load=$(load_now)
    declare -A ms=() cpu=()
    for side in $(rotated "$round" ours rsync); do
      figures=$("side_$side" "$files" "$src" "$dst")
      read -r "ms[$side]" "cpu[$side]" <<<"$figures"
    done
    echo "round $round (load $load): planning ${ms[ours]} ms (CPU ${cpu[ours]} ms)," \
      "rsync ${ms[rsync]} ms (CPU ${cpu[rsync]} ms)" >&2
    ours_ms+="${ms[ours]} " ours_cpu+="${cpu[ours]} " rsync_ms+="${ms[rsync]} "
    rsync_cpu+="${cpu[rsync]} " loads+="$load "
  done
  "$bench" "$src" "$dst" 1 | grep -v '^best_ms=\|^cpu_ms=\|^bytes_per_entry=\|^plan:'
  echo "planning: median $(median <<<"$ours_ms") ms (CPU $(median <<<"$ours_cpu") ms);" \
    "rsync: median $(median <<<"$rsync_ms") ms (CPU $(median <<<"$rsync_cpu") ms);" \
    "load $(range <<<"$loads") (one minute, at each round's start)"
  echo "planning / rsync, $files files: $(compared wall "$ours_ms" "$rsync_ms");" \
    "$(compared CPU "$ours_cpu" "$rsync_cpu")"
  rm -rf -- "$src" "$dst"
done
echo "(measured in $where; page cache warm; load at the end $(cut -d' ' -f1-3 /proc/loadavg))"
