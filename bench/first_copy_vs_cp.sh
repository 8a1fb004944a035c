#!/usr/bin/env bash
# The first copy of many small files by the program users run, with one
# worker, beside `cp -a`: `kovra -runprofile NAME -nopreview -exit` with
# verification off and with a new profile's defaults (verification on),
# each into a fresh destination on the same filesystem, flushed to disk
# before the clock stops. The three alternate round by round, so a slow
# phase of the machine hits all of them alike; the program's start delay
# (about 4 s by its rules) is measured each round with a profile that has
# nothing to do and taken off. Before each timed copy every other tool's
# tree is removed and the removal flushed, so no copy pays for another's
# deletions. Printed: each round's times, CPU times and load, the medians,
# and two ratios each: of the median times, and the median of the rounds'
# ratios (copies of many small files on a shared machine vary by a fifth
# between rounds, more than the difference between the tools).
# Goals: one worker <= 1.1x cp -a, the defaults <= 1.2x.
#
# Source and destination lie in $TMPDIR (default /tmp): put it on one ext4
# filesystem mounted without "discard" (across two filesystems cp loses
# copy_file_range, and with discard each removal of 100,000 files takes
# minutes and slows whatever runs next); the script warns otherwise.
# Usage: bench/first_copy_vs_cp.sh [build-dir] [files] [rounds]
set -euo pipefail

build_dir="${1:-build}"
files="${2:-100000}"
rounds="${3:-5}"
kovra="$(realpath "$build_dir/bin/kovra")"
[ -x "$kovra" ] || { echo "missing $kovra: build the target kovra" >&2; exit 1; }

. "$(dirname "$0")/timing.sh"
program_work first-copy-vs-cp

src="$work/src"
dst="$work/dst"
mkdir -p "$src"
fs_type=$(findmnt -no FSTYPE --target "$work" || true)
fs_options=$(findmnt -no OPTIONS --target "$work" || true)
echo "filesystem of $work: $fs_type ($fs_options)" >&2
if [ "$fs_type" != ext4 ] || [[ ",$fs_options," == *,discard,* ]]; then
  echo "warning: not an ext4 filesystem without discard; the figures are not comparable" >&2
fi
{
  idle_profile
  profile Copy "$src" "$dst" _SimpleCopy verifyfilehashaftercopying=0
  profile Defaults "$src" "$dst" _SimpleCopy
} >"$settings/profiles.dat"

echo "making $files small files ..." >&2
/usr/bin/python3 "$(dirname "$0")/make_small_tree.py" "$src" "$files"
find "$src" -type f -exec cat {} + >/dev/null
sync -f "$work"

field() { cut -d' ' -f"$1" <<<"$2"; }
delays="" cps="" ones="" defaults="" one_ratios="" default_ratios=""
cp_cpus="" one_cpus="" default_cpus="" loads=""
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b <= 0) b = 1; printf "%.2f", a / b }'; }
for round in $(seq "$rounds"); do
  load=$(cut -d' ' -f1 /proc/loadavg)
  idle=$(measure_cpu "$kovra" -runprofile Idle -nopreview -exit)
  delay=$(field 1 "$idle")
  remove_synced "$dst"
  result=$(measure_cpu cp -a "$src" "$dst")
  cp_ms=$(field 1 "$result") cp_cpu=$(field 2 "$result")
  remove_synced "$dst"
  result=$(measure_cpu "$kovra" -runprofile Copy -nopreview -exit)
  one=$(($(field 1 "$result") - delay)) one_cpu=$(($(field 2 "$result") - $(field 2 "$idle")))
  remove_synced "$dst"
  result=$(measure_cpu "$kovra" -runprofile Defaults -nopreview -exit)
  def=$(($(field 1 "$result") - delay)) def_cpu=$(($(field 2 "$result") - $(field 2 "$idle")))
  remove_synced "$dst"
  echo "round $round (load $load): start delay $delay ms, cp -a $cp_ms ms (CPU $cp_cpu ms)," \
    "one worker $one ms ($(ratio "$one" "$cp_ms")x, CPU $one_cpu ms)," \
    "defaults $def ms ($(ratio "$def" "$cp_ms")x, CPU $def_cpu ms)" >&2
  delays+="$delay " cps+="$cp_ms " ones+="$one " defaults+="$def " loads+="$load "
  cp_cpus+="$cp_cpu " one_cpus+="$one_cpu " default_cpus+="$def_cpu "
  one_ratios+="$(ratio "$one" "$cp_ms") " default_ratios+="$(ratio "$def" "$cp_ms") "
done

median() { tr ' ' '\n' | grep -v '^$' | sort -g | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
cp_median=$(median <<<"$cps")
one_median=$(median <<<"$ones")
default_median=$(median <<<"$defaults")
echo
echo "== $files files, medians of $rounds rounds; load per round: $loads; at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "start delay (taken off)  $(median <<<"$delays") ms"
echo "cp -a                    $cp_median ms (CPU $(median <<<"$cp_cpus") ms)"
echo "kovra, one worker        $one_median ms (CPU $(median <<<"$one_cpus") ms)"
echo "kovra, defaults          $default_median ms (CPU $(median <<<"$default_cpus") ms)"
echo "one worker / cp -a = $(ratio "$one_median" "$cp_median") (median of the rounds' ratios $(median <<<"$one_ratios"); goal <= 1.10)"
echo "defaults / cp -a   = $(ratio "$default_median" "$cp_median") (median of the rounds' ratios $(median <<<"$default_ratios"); goal <= 1.20)"
