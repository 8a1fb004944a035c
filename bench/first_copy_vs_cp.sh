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
# nothing to do and taken off that round's times. Printed: each round's
# times and load, the medians, and two ratios each: of the median times, and
# the median of the rounds' ratios.
# Goals: one worker <= 1.1x cp -a, the defaults <= 1.2x.
# Usage: bench/first_copy_vs_cp.sh [build-dir] [files] [rounds]
set -euo pipefail

build_dir="${1:-build}"
files="${2:-100000}"
rounds="${3:-5}"
. "$(dirname "$0")/timing.sh"
kovra="$(kovra_program "$build_dir")"

tree_mib=$(small_tree_mib "$files")
program_work first-copy-vs-cp $((2 * tree_mib + 256)) $((2 * files + 20000))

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

declare -A times ratios
loads="" delays=""
label() {
  case "$1" in
  cp) echo "cp -a" ;;
  one) echo "one worker" ;;
  defaults) echo "defaults" ;;
  esac
}
run_side() {
  local ms
  fresh_start "$dst"
  case "$1" in
  cp) ms=$(timed_ms cp -a "$src" "$dst") ;;
  one) ms=$(timed_ms "$kovra" -runprofile Copy -nopreview -exit) && ms=$((ms - delay)) ;;
  defaults) ms=$(timed_ms "$kovra" -runprofile Defaults -nopreview -exit) && ms=$((ms - delay)) ;;
  esac
  expect_files "$dst" "$files" "$(label "$1")"
  echo "$ms"
}
for round in $(seq "$rounds"); do
  load=$(load_now)
  fresh_start "$dst"
  delay=$(timed_ms "$kovra" -runprofile Idle -nopreview -exit)
  declare -A got=()
  order=$(rotated "$round" cp one defaults | tr '\n' ' ')
  for side in $order; do got[$side]=$(run_side "$side"); done
  line="round $round (load $load, order $order): start delay $delay ms, cp -a ${got[cp]} ms"
  for side in one defaults; do
    r=$(ratio "${got[$side]}" "${got[cp]}")
    ratios[$side]+="$r "
    line+=", $(label "$side") ${got[$side]} ms (${r}x)"
  done
  for side in cp one defaults; do times[$side]+="${got[$side]} "; done
  echo "$line" >&2
  loads+="$load " delays+="$delay "
done
fresh_start "$dst"

cp_median=$(median <<<"${times[cp]}")
echo
echo "== $files files, medians of $rounds rounds; load $(range <<<"$loads") (one minute, at each" \
  "round's start), at the end $(cut -d' ' -f1-3 /proc/loadavg)"
echo "== measured in $where; $(cache_note)"
echo "start delay (taken off)  $(median <<<"$delays") ms"
echo "cp -a                    $cp_median ms"
echo "kovra, one worker        $(median <<<"${times[one]}") ms"
echo "kovra, defaults          $(median <<<"${times[defaults]}") ms"
echo "one worker / cp -a = $(ratio "$(median <<<"${times[one]}")" "$cp_median")" \
  "(median of the rounds' ratios $(median <<<"${ratios[one]}"), rounds $(range <<<"${ratios[one]}"); goal <= 1.10)"
echo "defaults / cp -a   = $(ratio "$(median <<<"${times[defaults]}")" "$cp_median")" \
  "(median of the rounds' ratios $(median <<<"${ratios[defaults]}"), rounds $(range <<<"${ratios[defaults]}"); goal <= 1.20)"
