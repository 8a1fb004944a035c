#!/usr/bin/env bash
# Opens the include/exclude editor on a folder of 100,000 files and times,
# as ratios to "ls" listing that folder: how long until the first rows show,
# how long until the whole listing is in the views, and how long checking
# the whole folder keeps the main thread (it loads no folder beyond the ones
# shown, so it stays short whatever the tree holds).
# Usage: bench/include_exclude_vs_ls.sh [build-dir] [runs]
set -euo pipefail

build_dir="${1:-build}"
runs="${2:-5}"
program="$build_dir/bench/kv_include_exclude_open"
if [ ! -x "$program" ]; then
  echo "missing $program: build the target kv_include_exclude_open (bench/ needs Google Benchmark)" >&2
  exit 1
fi

work="$(mktemp -d "${TMPDIR:-/tmp}/kovra-include-exclude-XXXXXX")"
trap 'rm -rf -- "$work"' EXIT
tree="$work/tree"
/usr/bin/python3 - "$tree" <<'PY'
import os, sys
root = sys.argv[1]
os.makedirs(root)
for f in range(100000):
    open(os.path.join(root, "file%06d.dat" % f), "wb").close()
PY

ls_ns=0
open_ms=0
complete_ms=0
check_ms=0
ls "$tree" >/dev/null
"$program" "$tree" >/dev/null
for _ in $(seq "$runs"); do
  start=$(date +%s%N)
  ls "$tree" >/dev/null
  end=$(date +%s%N)
  ls_ns=$((ls_ns + end - start))
  { read -r first; read -r complete; read -r check; } < <("$program" "$tree")
  open_ms=$((open_ms + first))
  complete_ms=$((complete_ms + complete))
  check_ms=$((check_ms + check))
done

ls_ms=$(awk -v ns="$ls_ns" -v n="$runs" 'BEGIN { printf "%.1f", ns / n / 1e6 }')
open_avg=$(awk -v t="$open_ms" -v n="$runs" 'BEGIN { printf "%.1f", t / n }')
complete_avg=$(awk -v t="$complete_ms" -v n="$runs" 'BEGIN { printf "%.1f", t / n }')
check_avg=$(awk -v t="$check_ms" -v n="$runs" 'BEGIN { printf "%.1f", t / n }')
echo "ls of 100,000 entries:        ${ls_ms} ms"
echo "editor first rows:            ${open_avg} ms"
echo "editor listing complete:      ${complete_avg} ms"
echo "checking the root (main):     ${check_avg} ms"
awk -v a="$open_avg" -v b="$ls_ms" 'BEGIN { printf "ratio first rows / ls:        %.2f\n", a / b }'
awk -v a="$complete_avg" -v b="$ls_ms" 'BEGIN { printf "ratio listing complete / ls:  %.2f\n", a / b }'
awk -v a="$check_avg" -v b="$ls_ms" 'BEGIN { printf "ratio check root / ls:        %.2f\n", a / b }'
