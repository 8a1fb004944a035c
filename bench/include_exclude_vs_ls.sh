#!/usr/bin/env bash
# Opens the include/exclude editor on a folder of 100,000 files and times,
# as ratios to "ls" listing that folder: how long until the first rows show,
# how long until the whole listing is in the views, and how long checking
# the whole folder keeps the main thread (it loads no folder beyond the ones
# shown, so it stays short whatever the tree holds). The folder lies on an
# ext4 without discard (see timing.sh), flushed before the rounds; both only
# read it, with a warm cache (one untimed run of each first). The two take
# turns, the first changing every round; each round is printed with the
# load, wall and processor time (the editor's: its whole process over each
# span; ls's: its process), then the medians and each ratio to ls, wall and
# processor time alike: of the medians, the median of the rounds' ratios
# and their spread.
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
declare -A walls cpus
# side_ls: one "ls" of the folder, wall and processor time.
side_ls() {
  local ms cpu figures
  figures=$(timed ls "$tree")
  read -r ms cpu <<<"$figures"
  walls[ls]+="$ms " cpus[ls]+="$cpu "
}
# side_editor: the editor's three spans, wall and processor time.
side_editor() {
  local first complete check first_cpu complete_cpu check_cpu
  { read -r first; read -r complete; read -r check; read -r first_cpu; read -r complete_cpu
    read -r check_cpu; } < <("$program" "$tree")
  walls[first]+="$first " walls[complete]+="$complete " walls[check]+="$check "
  cpus[first]+="$first_cpu " cpus[complete]+="$complete_cpu " cpus[check]+="$check_cpu "
}
last() { awk '{ print $NF }' <<<"$1"; }
loads=""
for round in $(seq "$runs"); do
  load=$(load_now)
  for side in $(rotated "$round" ls editor); do "side_$side"; done
  echo "round $round (load $load): ls $(last "${walls[ls]}") ms (CPU $(last "${cpus[ls]}") ms);" \
    "editor: first rows $(last "${walls[first]}") ms (CPU $(last "${cpus[first]}") ms), listing" \
    "complete $(last "${walls[complete]}") ms (CPU $(last "${cpus[complete]}") ms), check root" \
    "$(last "${walls[check]}") ms (CPU $(last "${cpus[check]}") ms)" >&2
  loads+="$load "
done

echo "(medians of $runs rounds; load $(range <<<"$loads") (one minute, at each round's start);" \
  "measured in $where; page cache warm)"
for what in "ls ls of 100,000 entries" "first editor first rows" "complete editor listing complete" \
  "check checking the root (main)"; do
  printf '%-30s %s ms (CPU %s ms)\n' "${what#* }:" "$(median <<<"${walls[${what%% *}]}")" \
    "$(median <<<"${cpus[${what%% *}]}")"
done
for what in "first first rows" "complete listing complete" "check check root"; do
  echo "${what#* } / ls: $(compared wall "${walls[${what%% *}]}" "${walls[ls]}");" \
    "$(compared CPU "${cpus[${what%% *}]}" "${cpus[ls]}")"
done
