#!/usr/bin/env bash
# The first copy of many small files by the program users run, with one
# worker, beside `cp -a`: `kovra -runprofile NAME -nopreview -exit` with
# verification off and with a new profile's defaults (verification on),
# each into a fresh destination on the same file system as the source (an
# ext4 without discard; see timing.sh), flushed to disk before the clock
# stops. Every timed run starts from the same state: the tree the run before
# made removed, the program's settings folder given back as it was before
# the first run (a run adds its log and statistics there), the file system
# flushed and the page cache dropped (as root), so each side reads the
# source, and the program its own files, from the disk. The three
# take turns in an order that shifts every round; the program's start delay
# (about 4 s by its rules) is measured each round with a profile that has
# nothing to do and taken off that round's wall and processor times.
# Printed: each round's wall and processor times and load, then for both the
# medians, the ratio of the medians, the median of the rounds' ratios and
# their spread. At 1,000,000 files (the second argument) the tree takes
# about 9 GiB in the image.
# Goals: one worker <= 1.1x cp -a, the defaults <= 1.2x.
# Usage: bench/first_copy_vs_cp.sh [build-dir] [files] [rounds]
set -euo pipefail

build_dir="${1:-build}"
files="${2:-100000}"
rounds="${3:-5}"
. "$(dirname "$0")/timing.sh"
kovra="$(kovra_program "$build_dir")"

tree_mib=$(small_tree_mib "$files")
program_work first-copy-vs-cp $((2 * tree_mib + 256)) $((2 * $(small_tree_inodes "$files") + 20000))

src="$work/src"
dst="$work/dst"
mkdir -p "$src"
{
  idle_profile
  profile Copy "$src" "$dst" _SimpleCopy verifyfilehashaftercopying=0
  profile Defaults "$src" "$dst" _SimpleCopy
} >"$settings/profiles.dat"

echo "making $files small files ..." >&2
/usr/bin/python3 "$(dirname "$0")/make_small_tree.py" "$src" "$files"
program_keep

declare -A times cpus
loads="" delays="" delay_cpus=""
label() {
  case "$1" in
  cp) echo "cp -a" ;;
  one) echo "one worker" ;;
  defaults) echo "defaults" ;;
  esac
}
# run_side SIDE: "ms cpu-ms" of one timed run of SIDE.
run_side() {
  local ms cpu figures
  fresh_start "$dst"
  case "$1" in
  cp) figures=$(timed cp -a "$src" "$dst") ;;
  one) figures=$(timed "$kovra" -runprofile Copy -nopreview -exit) ;;
  defaults) figures=$(timed "$kovra" -runprofile Defaults -nopreview -exit) ;;
  esac
  read -r ms cpu <<<"$figures"
  [ "$1" = cp ] || ms=$((ms - delay)) cpu=$((cpu - delay_cpu))
  expect_files "$dst" "$files" "$(label "$1")"
  echo "$ms $cpu"
}
for round in $(seq "$rounds"); do
  load=$(load_now)
  fresh_start "$dst"
  figures=$(timed "$kovra" -runprofile Idle -nopreview -exit)
  read -r delay delay_cpu <<<"$figures"
  declare -A got=()
  order=$(rotated "$round" cp one defaults | tr '\n' ' ')
  for side in $order; do got[$side]=$(run_side "$side"); done
  line="round $round (load $load, order $order): start delay $delay ms (CPU $delay_cpu ms)"
  for side in cp one defaults; do
    read -r ms cpu <<<"${got[$side]}"
    times[$side]+="$ms " cpus[$side]+="$cpu "
    line+=", $(label "$side") $ms ms (CPU $cpu ms)"
  done
  echo "$line" >&2
  loads+="$load " delays+="$delay " delay_cpus+="$delay_cpu "
done
fresh_start "$dst"

echo
echo "== $files files, medians of $rounds rounds; load $(range <<<"$loads") (one minute, at each" \
  "round's start), at the end $(cut -d' ' -f1-3 /proc/loadavg)"
echo "== measured in $where; $(cache_note)"
echo "start delay (taken off)  $(median <<<"$delays") ms (CPU $(median <<<"$delay_cpus") ms)"
for side in cp one defaults; do
  printf '%-24s %s ms (CPU %s ms)\n' "$(label "$side")" "$(median <<<"${times[$side]}")" \
    "$(median <<<"${cpus[$side]}")"
done
echo "one worker / cp -a: $(compared wall "${times[one]}" "${times[cp]}");" \
  "$(compared CPU "${cpus[one]}" "${cpus[cp]}"); goal <= 1.10"
echo "defaults / cp -a:   $(compared wall "${times[defaults]}" "${times[cp]}");" \
  "$(compared CPU "${cpus[defaults]}" "${cpus[cp]}"); goal <= 1.20"
