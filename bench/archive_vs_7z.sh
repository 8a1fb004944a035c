#!/usr/bin/env bash
# A 7z archive of many small files made by the program users run beside
# 7-Zip's own program with the same method, level and threads:
# `kovra -runprofile NAME -nopreview -exit` (compress mode, one archive)
# against `7z a -t7z -m0=LZMA -mx=LEVEL -mmt=THREADS` (at level 0 the method
# is Copy, as the program's is), both reading the same tree and writing into
# a fresh folder on the same file system (an ext4 without discard; see
# timing.sh), flushed to disk before the clock stops. Before every timed run
# the archive the run before made is removed, the program's settings folder
# given back as it was before the first run, the file system flushed and
# the page cache dropped (as root). Which of the two goes first changes
# every round; the program's start delay (about 4 s by its rules) is
# measured each round with a profile that has nothing to do and taken off
# that round's wall and processor time. Printed: each round's wall and
# processor times and load, then for both the medians, the ratio of the
# medians, the median of the rounds' ratios and their spread, and both
# archives' sizes (the same work gives sizes within a few bytes). Goal: at
# most 1.05x `7z a`. Level 0 shows what the program adds for each file; at
# the higher levels the compressor, the same library for both, takes most of
# the time. The default of 50,000 files gives each side 7 to 25 s of work: at
# 5,001 files the work (0.5 to 2.5 s) is smaller than the spread of the
# start delay taken off it (4.2 to 5.1 s from round to round), and a round's
# ratio says little.
# Usage: bench/archive_vs_7z.sh [build-dir] [files] [rounds] [level] [threads]
set -euo pipefail

build_dir="${1:-build}"
files="${2:-50000}"
rounds="${3:-7}"
level="${4:-5}"
threads="${5:-1}"
. "$(dirname "$0")/timing.sh"
kovra="$(kovra_program "$build_dir")"
command -v 7z >/dev/null || { echo "missing 7z (p7zip-full)" >&2; exit 1; }
method=LZMA
[ "$level" != 0 ] || method=Copy

tree_mib=$(small_tree_mib "$files")
program_work archive-vs-7z $((2 * tree_mib + 256)) $(($(small_tree_inodes "$files") + 20000))

src="$work/src"
dst="$work/dst"
mkdir -p "$src"
{
  idle_profile
  profile Archive "$src" "$dst" _Compress archivetype=7z archivecompressmethod7z=m7Lzma \
    "archivecompresslevel=$level" "archivecompressthreads=$threads" archivefilenametype=2 \
    archivefilenamemask=tree
} >"$settings/profiles.dat"

echo "making $files small files ..." >&2
/usr/bin/python3 "$(dirname "$0")/make_small_tree.py" "$src" "$files"
program_keep

# run_side SIDE: "ms cpu-ms bytes" of one timed run of SIDE.
run_side() {
  local ms cpu figures
  fresh_start "$dst"
  case "$1" in
  7z)
    mkdir -p "$dst"
    figures=$(cd "$src" && timed 7z a -bd -t7z "-m0=$method" "-mx=$level" "-mmt=$threads" "$dst/tree.7z" .)
    read -r ms cpu <<<"$figures"
    ;;
  kovra)
    figures=$(timed "$kovra" -runprofile Archive -nopreview -exit)
    read -r ms cpu <<<"$figures"
    ms=$((ms - delay)) cpu=$((cpu - delay_cpu))
    ;;
  esac
  [ -s "$dst/tree.7z" ] || { echo "$1 made no archive $dst/tree.7z" >&2; exit 1; }
  echo "$ms $cpu $(stat -c %s "$dst/tree.7z")"
}
delays="" delay_cpus="" sevens="" ours="" seven_cpus="" our_cpus="" loads="" seven_bytes="" our_bytes=""
for round in $(seq "$rounds"); do
  load=$(load_now)
  fresh_start "$dst"
  figures=$(timed "$kovra" -runprofile Idle -nopreview -exit)
  read -r delay delay_cpu <<<"$figures"
  declare -A got=()
  order=$(rotated "$round" 7z kovra | tr '\n' ' ')
  for side in $order; do got[$side]=$(run_side "$side"); done
  read -r seven seven_cpu seven_size <<<"${got[7z]}"
  read -r our our_cpu our_size <<<"${got[kovra]}"
  seven_bytes+="$seven_size " our_bytes+="$our_size "
  echo "round $round (load $load, order $order): start delay $delay ms (CPU $delay_cpu ms)," \
    "7z a $seven ms (CPU $seven_cpu ms), kovra $our ms (CPU $our_cpu ms):" \
    "$(ratio "$our" "$seven" 3)x wall, $(ratio "$our_cpu" "$seven_cpu" 3)x CPU" >&2
  delays+="$delay " delay_cpus+="$delay_cpu " sevens+="$seven " ours+="$our "
  seven_cpus+="$seven_cpu " our_cpus+="$our_cpu " loads+="$load "
done
fresh_start "$dst"

echo
echo "== $files files, $method level $level, $threads thread(s), medians of $rounds rounds;" \
  "load $(range <<<"$loads") (one minute, at each round's start), at the end $(cut -d' ' -f1-3 /proc/loadavg)"
echo "== measured in $where; $(cache_note)"
echo "start delay (taken off)  $(median <<<"$delays") ms (CPU $(median <<<"$delay_cpus") ms)"
echo "7z a                     $(median <<<"$sevens") ms (CPU $(median <<<"$seven_cpus") ms)"
echo "kovra                    $(median <<<"$ours") ms (CPU $(median <<<"$our_cpus") ms)"
echo "archive bytes (median)   7z a $(median <<<"$seven_bytes"), kovra $(median <<<"$our_bytes")"
echo "kovra / 7z a: $(compared wall "$ours" "$sevens" 3); $(compared CPU "$our_cpus" "$seven_cpus" 3);" \
  "goal <= 1.05"
