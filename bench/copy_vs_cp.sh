#!/usr/bin/env bash
# A first full copy into an empty destination: a tree of small files (100
# files of 1..4 KiB per folder) and, separately, one large file, each copied
# by "cp -a", "rsync -a" and the engine (single loop and a pool of workers,
# kv_copy_run: the engine's run without the program around it), every tool
# into a fresh destination on the same file system as the source (an ext4
# without discard; see timing.sh), flushed to disk before the clock stops.
# Before every timed run the tree the run before made is removed, the file
# system flushed and the page cache dropped (as root). The tools take turns
# in an order that shifts every round. Printed: each round's wall and
# processor times (user and system, as the kernel counts them for the
# process) with the load, the medians, and each ratio for the wall and the
# processor time: of the medians, the median of the rounds' ratios and
# their spread.
# Usage: bench/copy_vs_cp.sh [build-dir] [small-files] [large-file-MiB] [rounds] [threads]
set -euo pipefail

build_dir="${1:-build}"
files="${2:-100000}"
large_mib="${3:-2048}"
rounds="${4:-5}"
threads="${5:-8}"
engine="$build_dir/bench/kv_copy_run"
[ -x "$engine" ] || { echo "missing $engine: build the target kv_copy_run" >&2; exit 1; }
command -v rsync >/dev/null || { echo "rsync is not installed" >&2; exit 1; }

. "$(dirname "$0")/timing.sh"
bench_place copy-vs-cp $((2 * $(small_tree_mib "$files") + 2 * large_mib + 256)) \
  $((2 * $(small_tree_inodes "$files") + 20000))
# The engine keeps its settings folder in a temporary folder.
export TMPDIR="$work"

make_small_tree() { /usr/bin/python3 "$(dirname "$0")/make_small_tree.py" "$1" "$2"; }

# run_tool TOOL SOURCE: one timed run into an empty "$work/dst", "ms cpu-ms".
run_tool() {
  fresh_start "$work/dst"
  case "$1" in
  cp) timed cp -a "$2" "$work/dst" ;;
  rsync) timed rsync -a "$2/" "$work/dst/" ;;
  single) timed "$engine" "$2" "$work/dst" 1 ;;
  pool) timed "$engine" "$2" "$work/dst" "$threads" ;;
  esac
}

# run_set LABEL SOURCE: the rounds over one tree; each tool's wall and
# processor times in round order into walls[TOOL] and cpus[TOOL].
declare -A walls cpus
run_set() {
  local label="$1" src="$2" loads="" tool load ms cpu line figures
  walls=() cpus=()
  echo "== $label ($rounds rounds, flushed before the clock stops)" >&2
  for round in $(seq "$rounds"); do
    load=$(load_now)
    line="  round $round (load $load):"
    for tool in $(rotated "$round" cp rsync single pool); do
      figures=$(run_tool "$tool" "$src")
      read -r ms cpu <<<"$figures"
      walls[$tool]+="$ms " cpus[$tool]+="$cpu "
      line+=" $(tool_name "$tool") $ms ms (CPU $cpu ms),"
    done
    echo "${line%,}" >&2
    loads+="$load "
  done
  fresh_start "$work/dst"
  echo "$label, medians of $rounds rounds; load $(range <<<"$loads") (one minute, at each round's start):"
  for tool in cp rsync single pool; do
    printf '  %-24s %s ms (CPU %s ms)\n' "$(tool_name "$tool")" "$(median <<<"${walls[$tool]}")" \
      "$(median <<<"${cpus[$tool]}")"
  done
}
tool_name() {
  case "$1" in
  cp) echo "cp -a" ;;
  rsync) echo "rsync -a" ;;
  single) echo "engine single loop" ;;
  pool) echo "engine $threads workers" ;;
  esac
}
# against TEXT A B [GOAL]: tool A beside tool B over the last set's rounds,
# wall and processor time.
against() {
  echo "$1: $(compared wall "${walls[$2]}" "${walls[$3]}"); $(compared CPU "${cpus[$2]}" "${cpus[$3]}")${4:+; goal $4}"
}

echo "making $files small files ..." >&2
make_small_tree "$work/small" "$files"
run_set "$files small files" "$work/small"
small_figures=$(
  against "small files: engine single / cp -a" single cp "<= 1.10"
  against "small files: engine $threads workers / rsync -a" pool rsync "<= 0.67"
  against "small files: engine single / rsync -a" single rsync
)
rm -rf -- "$work/small"

echo "making one file of $large_mib MiB ..." >&2
mkdir -p "$work/large"
head -c $((large_mib * 1024 * 1024)) /dev/urandom >"$work/large/big.bin"
run_set "one file of $large_mib MiB" "$work/large"

echo "== ratios (lower is faster for the engine); measured in $where; $(cache_note)"
echo "$small_figures"
against "large file: engine single / cp -a" single cp "<= 1.05"
against "large file: engine $threads workers / cp -a" pool cp
against "large file: engine single / rsync -a" single rsync
