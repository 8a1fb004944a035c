#!/usr/bin/env bash
# A first full copy into an empty destination: a tree of small files (100
# files of 1..4 KiB per folder) and, separately, one large file, each copied
# by "cp -a", "rsync -a" and the engine (single loop and a pool of workers,
# kv_copy_run: the engine's run without the program around it), every tool
# into a fresh destination on the same file system as the source (an ext4
# without discard; see timing.sh), flushed to disk before the clock stops.
# Before every timed run the tree the run before made is removed, the file
# system flushed and the page cache dropped (as root). The tools take turns
# in an order that shifts every round; the figures are medians, each ratio
# also the median of the rounds' ratios, with the load of every round.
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
bench_place copy-vs-cp $((2 * $(small_tree_mib "$files") + 2 * large_mib + 256)) $((2 * files + 20000))
# The engine keeps its settings folder in a temporary folder.
export TMPDIR="$work"

make_small_tree() { /usr/bin/python3 "$(dirname "$0")/make_small_tree.py" "$1" "$2"; }

# run_tool TOOL SOURCE: one timed run into an empty "$work/dst", in ms.
run_tool() {
  fresh_start "$work/dst"
  case "$1" in
  cp) timed_ms cp -a "$2" "$work/dst" ;;
  rsync) timed_ms rsync -a "$2/" "$work/dst/" ;;
  single) timed_ms "$engine" "$2" "$work/dst" 1 ;;
  pool) timed_ms "$engine" "$2" "$work/dst" "$threads" ;;
  esac
}

# run_set LABEL SOURCE: the rounds over one tree; the medians into
# cp_ms, rsync_ms, single_ms and pool_ms, the rounds' ratios into
# ratios_single_cp, ratios_pool_rsync and ratios_single_rsync.
run_set() {
  local label="$1" src="$2" loads="" tool
  declare -A all=()
  ratios_single_cp="" ratios_pool_rsync="" ratios_single_rsync=""
  echo "== $label ($rounds rounds, medians, flushed before the clock stops)" >&2
  for round in $(seq "$rounds"); do
    local load got_cp got_rsync got_single got_pool
    load=$(load_now)
    for tool in $(rotated "$round" cp rsync single pool); do
      declare "got_$tool=$(run_tool "$tool" "$src")"
    done
    echo "  round $round (load $load): cp -a $got_cp ms, rsync -a $got_rsync ms," \
      "engine single loop $got_single ms, engine $threads workers $got_pool ms" >&2
    all[cp]+="$got_cp " all[rsync]+="$got_rsync " all[single]+="$got_single " all[pool]+="$got_pool "
    ratios_single_cp+="$(ratio "$got_single" "$got_cp") "
    ratios_pool_rsync+="$(ratio "$got_pool" "$got_rsync") "
    ratios_single_rsync+="$(ratio "$got_single" "$got_rsync") "
    loads+="$load "
  done
  fresh_start "$work/dst"
  cp_ms=$(median <<<"${all[cp]}") rsync_ms=$(median <<<"${all[rsync]}")
  single_ms=$(median <<<"${all[single]}") pool_ms=$(median <<<"${all[pool]}")
  echo "$label: cp -a $cp_ms ms, rsync -a $rsync_ms ms, engine single loop $single_ms ms," \
    "engine $threads workers $pool_ms ms (medians; load $(range <<<"$loads"))"
}

echo "making $files small files ..." >&2
make_small_tree "$work/small" "$files"
run_set "$files small files" "$work/small"
s_cp=$cp_ms s_rsync=$rsync_ms s_single=$single_ms s_pool=$pool_ms
s_r1=$ratios_single_cp s_r2=$ratios_pool_rsync s_r3=$ratios_single_rsync
rm -rf -- "$work/small"

echo "making one file of $large_mib MiB ..." >&2
mkdir -p "$work/large"
head -c $((large_mib * 1024 * 1024)) /dev/urandom >"$work/large/big.bin"
run_set "one file of $large_mib MiB" "$work/large"
l_cp=$cp_ms l_rsync=$rsync_ms l_single=$single_ms l_pool=$pool_ms
l_r1=$ratios_single_cp l_r3=$ratios_single_rsync

rr() { echo "rounds' median $(median <<<"$1"), rounds $(range <<<"$1")"; }
echo "== ratios of the medians (lower is faster for the engine); measured in $where; $(cache_note)"
echo "small files: engine single / cp -a          = $(ratio "$s_single" "$s_cp")  ($(rr "$s_r1"); goal <= 1.10)"
echo "small files: engine $threads workers / rsync -a   = $(ratio "$s_pool" "$s_rsync")  ($(rr "$s_r2"); goal <= 0.67)"
echo "small files: engine single / rsync -a       = $(ratio "$s_single" "$s_rsync")  ($(rr "$s_r3"))"
echo "large file:  engine single / cp -a          = $(ratio "$l_single" "$l_cp")  ($(rr "$l_r1"); goal <= 1.05)"
echo "large file:  engine $threads workers / cp -a      = $(ratio "$l_pool" "$l_cp")"
echo "large file:  engine single / rsync -a       = $(ratio "$l_single" "$l_rsync")  ($(rr "$l_r3"))"
