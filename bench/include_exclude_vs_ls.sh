#!/usr/bin/env bash
# Opens the include/exclude editor on a folder of 100,000 files and times,
# as ratios to "ls" listing that folder: how long until the first rows show,
# how long until the whole listing is in the views, and how long checking
# the whole folder keeps the main thread (it loads no folder beyond the ones
# shown, so it stays short whatever the tree holds). The folder lies on an
# ext4 without discard (see timing.sh), flushed before the rounds; both only
# read it, with a warm cache (one untimed run of each first). The two take
# turns, the first changing every round; each round is printed with the
# load, then the medians.
# Usage: bench/include_exclude_vs_ls.sh [build-dir] [runs]
set -euo pipefail

build_dir="${1:-build}"
runs="${2:-5}"
program="$build_dir/bench/kv_include_exclude_open"
if [ ! -x "$program" ]; then
  echo "missing $program: build the target kv_include_exclude_open (bench/ needs Google Benchmark)" >&2
  exit 1
fi

. "$(dirname "$0")/timing.sh"
bench_place include-exclude 1024 120000
program_home "$work/home"
tree="$work/tree"
/usr/bin/python3 - "$tree" <<'PY'
import os, sys
root = sys.argv[1]
os.makedirs(root)
for f in range(100000):
    open(os.path.join(root, "file%06d.dat" % f), "wb").close()
PY

sync -f "$work"

ls "$tree" >/dev/null
"$program" "$tree" >/dev/null
side_ls() {
  local start end
  start=$(date +%s%N)
  ls "$tree" >/dev/null
  end=$(date +%s%N)
  ls_all+="$(awk -v ns="$((end - start))" 'BEGIN { printf "%.1f", ns / 1e6 }') "
}
side_editor() {
  local first complete check
  { read -r first; read -r complete; read -r check; } < <("$program" "$tree")
  open_all+="$first " complete_all+="$complete " check_all+="$check "
}
ls_all="" open_all="" complete_all="" check_all="" loads=""
for round in $(seq "$runs"); do
  load=$(load_now)
  for side in $(rotated "$round" ls editor); do "side_$side"; done
  echo "round $round (load $load): ls $(awk '{ print $NF }' <<<"$ls_all") ms; editor: first rows, listing complete," \
    "check root: $(awk '{ print $NF }' <<<"$open_all") $(awk '{ print $NF }' <<<"$complete_all")" \
    "$(awk '{ print $NF }' <<<"$check_all") ms" >&2
  loads+="$load "
done

ls_ms=$(median <<<"$ls_all")
open_avg=$(median <<<"$open_all")
complete_avg=$(median <<<"$complete_all")
check_avg=$(median <<<"$check_all")
echo "(medians of $runs rounds; load $(range <<<"$loads"); measured in $where; page cache warm)"
echo "ls of 100,000 entries:        ${ls_ms} ms"
echo "editor first rows:            ${open_avg} ms"
echo "editor listing complete:      ${complete_avg} ms"
echo "checking the root (main):     ${check_avg} ms"
awk -v a="$open_avg" -v b="$ls_ms" 'BEGIN { printf "ratio first rows / ls:        %.2f\n", a / b }'
awk -v a="$complete_avg" -v b="$ls_ms" 'BEGIN { printf "ratio listing complete / ls:  %.2f\n", a / b }'
awk -v a="$check_avg" -v b="$ls_ms" 'BEGIN { printf "ratio check root / ls:        %.2f\n", a / b }'
