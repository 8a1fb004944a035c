#!/usr/bin/env bash
# A first full copy into an empty destination: a tree of small files (100
# files of 1..4 KiB per folder) and, separately, one large file, each copied
# by "cp -a", "rsync -a" and the engine (single loop and a pool of workers),
# every tool into a fresh destination on the same filesystem, with the page
# cache warm for the source. Times are the best of the rounds; the ratios
# are printed last.
# Usage: bench/copy_vs_cp.sh [build-dir] [small-files] [large-file-MiB] [rounds] [threads]
set -euo pipefail

build_dir="${1:-build}"
files="${2:-100000}"
large_mib="${3:-2048}"
rounds="${4:-3}"
threads="${5:-8}"
engine="$build_dir/bench/kv_copy_run"
[ -x "$engine" ] || { echo "missing $engine: build the target kv_copy_run" >&2; exit 1; }
command -v rsync >/dev/null || { echo "rsync is not installed" >&2; exit 1; }

work="$(mktemp -d "${TMPDIR:-/tmp}/kovra-copy-vs-cp-XXXXXX")"
trap 'rm -rf -- "$work"' EXIT

make_small_tree() { /usr/bin/python3 "$(dirname "$0")/make_small_tree.py" "$1" "$2"; }

best_of() { sort -n | head -1; }

now_ns() { date +%s%N; }

# time_tool NAME COMMAND...: the best wall time in ms over the rounds, each
# into an empty "$work/dst".
time_tool() {
  local name="$1" ms best=""
  shift
  for _ in $(seq "$rounds"); do
    rm -rf -- "$work/dst"
    sync
    local start end
    start=$(now_ns)
    "$@" >/dev/null
    sync -f "$work"
    end=$(now_ns)
    ms=$(( (end - start) / 1000000 ))
    if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best="$ms"; fi
  done
  rm -rf -- "$work/dst"
  echo "$name: best $best ms" >&2
  echo "$best"
}

run_set() {
  local label="$1" src="$2"
  echo "== $label ($rounds rounds, best of each, sync included)" >&2
  find "$src" -type f -exec cat {} + >/dev/null
  cp_ms=$(time_tool "cp -a" cp -a "$src" "$work/dst")
  rsync_ms=$(time_tool "rsync -a" rsync -a "$src/" "$work/dst/")
  single_ms=$(time_tool "engine, single loop" "$engine" "$src" "$work/dst" 1)
  pool_ms=$(time_tool "engine, $threads workers" "$engine" "$src" "$work/dst" "$threads")
}

echo "making $files small files ..." >&2
make_small_tree "$work/small" "$files"
run_set "$files small files" "$work/small"
s_cp=$cp_ms s_rsync=$rsync_ms s_single=$single_ms s_pool=$pool_ms
rm -rf -- "$work/small"

echo "making one file of $large_mib MiB ..." >&2
mkdir -p "$work/large"
head -c $((large_mib * 1024 * 1024)) /dev/urandom >"$work/large/big.bin"
sync
run_set "one file of $large_mib MiB" "$work/large"
l_cp=$cp_ms l_rsync=$rsync_ms l_single=$single_ms l_pool=$pool_ms

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b <= 0) b = 1; printf "%.2f", a / b }'; }
echo "== ratios (lower is faster for the engine)"
echo "small files: engine single / cp -a          = $(ratio "$s_single" "$s_cp")  (goal <= 1.10)"
echo "small files: engine $threads workers / rsync -a   = $(ratio "$s_pool" "$s_rsync")  (goal <= 0.67)"
echo "small files: engine single / rsync -a       = $(ratio "$s_single" "$s_rsync")"
echo "large file:  engine single / cp -a          = $(ratio "$l_single" "$l_cp")  (goal <= 1.05)"
echo "large file:  engine $threads workers / cp -a      = $(ratio "$l_pool" "$l_cp")"
echo "large file:  engine single / rsync -a       = $(ratio "$l_single" "$l_rsync")"
