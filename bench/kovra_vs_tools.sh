#!/usr/bin/env bash
# The program users run, timed as a whole process: `kovra -runprofile NAME
# -nopreview -exit` beside `cp -a`, `rsync -a` and `7z a`, every copy into a
# fresh destination on the same file system as its source (an ext4 without
# discard; see timing.sh) and flushed to disk before the clock stops. Before
# every timed run the tree the run before made is removed, the program's
# settings folder given back as it was before the first run, the file system
# flushed and the page cache dropped (as root). The tools take turns in an
# order that shifts every round, so a slow phase of the machine hits all of
# them alike; the figures are medians, each ratio also the median of the
# rounds' ratios, and the load is recorded with every measurement.
#
# The trees: small files (100 files of 1..4 KiB per folder), one large file,
# a copy of a real tree of system folders made on the same file system, and
# a million small files (for the memory a run needs per entry; one round).
# A copy that reports success must hold every file of its source, and an
# archive must exist, or the script ends.
#
# The program starts its command-line run about 4 s after its own start, as
# its rules say; that delay is measured each round with a profile that has
# nothing to do and taken off the program's times of that round, so the
# figures show the work (its processor time is taken off the program's
# processor time as well). Every figure gives the processor time (user and
# system of the process and what it waited for, as the kernel counts them)
# beside the wall time, and each ratio both, with the rounds' spread. Peak
# memory is the largest resident set of each process.
#
# Targets (the work, without the start delay), all printed as ratios at the end:
#   first copy, one worker, verification off      <= 1.1 x cp -a
#   first copy, verification on                   <= 1.1 x (cp -a + a digest
#                                                   comparison of both trees)
#   first copy with the defaults of a new profile <= 1.2 x cp -a
#   first copy, N workers                         <= 0.5 x rsync -a
#   no-change exact copy                          <= 0.7 x rsync -a -n --delete
#   one large file (2 GiB)                        <= 1.05 x cp -a
#   real tree, first copy with the defaults       <= 1.0 x rsync -a
#   memory per entry (small files, a million)     <= 1 KiB
#   7z archive, LZMA level 5, one thread          <= 1.05 x 7z a (the same
#                                                   method, level and threads)
#
# Usage: bench/kovra_vs_tools.sh [build-dir] [small-files] [rounds] [workers]
#                                [large-MiB] [million-files] [real-tree]
# A count of 0 (or the real tree "-") leaves that part out.
set -euo pipefail

build_dir="${1:-build}"
files="${2:-100000}"
rounds="${3:-5}"
workers="${4:-8}"
large_mib="${5:-2048}"
million="${6:-1000000}"
real_tree="${7:-/usr/share}"
. "$(dirname "$0")/timing.sh"
kovra="$(kovra_program "$build_dir")"
for tool in rsync 7z; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; exit 1; }
done

# Room for every tree held at once: the small files, the large file and the
# real tree with a copy of each; then the million with its copy.
real_mib=0 real_entries=0
if [ "$real_tree" != "-" ]; then
  [ -d "$real_tree" ] || { echo "no folder $real_tree" >&2; exit 1; }
  real_mib=$(du -sm "$real_tree" 2>/dev/null | cut -f1)
  real_entries=$(find "$real_tree" 2>/dev/null | wc -l)
fi
first_mib=$((2 * $(small_tree_mib "$files") + 2 * large_mib + 2 * real_mib + real_mib / 2))
million_mib=$((2 * $(small_tree_mib "$million")))
program_work kovra-vs-tools $(((first_mib > million_mib ? first_mib : million_mib) + 512)) \
  $((2 * $(small_tree_inodes "$files") + 2 * $(small_tree_inodes "$million") + 2 * real_entries + 50000))

make_small_tree() { /usr/bin/python3 "$(dirname "$0")/make_small_tree.py" "$1" "$2"; }
entries_of() { find "$1" -mindepth 1 | wc -l; }

# The digests of every file of a tree, by relative name.
digests() { (cd "$1" && find . -type f -print0 | sort -z | xargs -0 md5sum); }
compare_digests() { cmp -s <(digests "$1") <(digests "$2"); }
export -f digests compare_digests

src="$work/src"
dst="$work/dst"
mkdir -p "$src"
# "Defaults" names nothing but its folders and mode: what a new profile gets
# (verification after copying, the log, the statistics, one worker).
{
  idle_profile
  profile Copy "$src" "$dst" _SimpleCopy verifyfilehashaftercopying=0
  profile Defaults "$src" "$dst" _SimpleCopy
  profile Exact "$src" "$dst" _ExactCopy verifyfilehashaftercopying=0
  profile Archive "$src" "$dst" _Compress archivetype=7z archivecompressmethod7z=m7Lzma \
    archivecompresslevel=5 archivecompressthreads=1 archivefilenametype=2 archivefilenamemask=tree
  profile Large "$work/large" "$dst" _SimpleCopy verifyfilehashaftercopying=0
  profile RealDefaults "$work/real" "$dst" _SimpleCopy
  profile Million "$work/million" "$dst" _SimpleCopy verifyfilehashaftercopying=0
} >"$settings/profiles.dat"
# The pool works only for runs of at least "mtmincopyvolume" MiB; the
# program reads 0 as its default of 250 MiB, more than the small files hold.
program_settings mtmincopyvolume=1

declare -A times cpus rss loads round_ms round_cpu
record() { # LABEL "ms rss cpu": one figure; a label of the program has the round's start delay taken off
  local label="$1" ms kib cpu now
  read -r ms kib cpu <<<"$2"
  # measure failed (its command did): its message is above.
  [[ "$ms" =~ ^[0-9]+$ && "$kib" =~ ^[0-9]+$ && "$cpu" =~ ^[0-9]+$ ]] ||
    { echo "no figures for $label" >&2; exit 1; }
  now=$(load_now)
  # Below zero where the work is smaller than the start delay's spread.
  case "$label" in kovra*) ms=$((ms - delay)) cpu=$((cpu - delay_cpu)) ;; esac
  times[$label]+="$ms "
  cpus[$label]+="$cpu "
  loads[$label]+="$now "
  round_ms[$label]=$ms
  round_cpu[$label]=$cpu
  if [ -z "${rss[$label]:-}" ] || [ "$kib" -gt "${rss[$label]}" ]; then rss[$label]=$kib; fi
  echo "  $label: $ms ms (CPU $cpu ms), peak $kib KiB (load $now)" >&2
}
run_kovra() { # LABEL PROFILE [options...]: into a fresh destination
  local label="$1" name="$2"
  shift 2
  fresh_start "$dst"
  record "$label" "$(measure "$kovra" -runprofile "$name" "$@" -nopreview -exit)"
}
# copied LABEL SOURCE: the destination holds every file of SOURCE.
copied() { expect_files "$dst" "$(find "$2" -type f | wc -l)" "$1"; }
# The ratios of each round, by name: NAME A B [B2] (A / (B + B2)), of the
# wall time and (NAME-cpu) of the processor time.
declare -A round_ratios
round_ratio() {
  local name="$1" a="${round_ms[$2]:-}" b="${round_ms[$3]:-}" b2=0
  local ca="${round_cpu[$2]:-}" cb="${round_cpu[$3]:-}" cb2=0
  [ -z "${4:-}" ] || b2="${round_ms[$4]:-0}" cb2="${round_cpu[$4]:-0}"
  [ -n "$a" ] && [ -n "$b" ] || return 0
  round_ratios[$name]+="$(ratio "$a" $((b + b2))) "
  round_ratios[$name-cpu]+="$(ratio "$ca" $((cb + cb2))) "
}

# The sides of a round; each starts from a fresh destination. A side that
# needs the tree of the one before it (the digest comparison after cp -a,
# the no-change runs on rsync's copy) runs inside that side, flushed and
# with the page cache dropped first, as every timed run.
# start_delay: the program's start delay of this round, into $delay.
idle_kib=0
start_delay() {
  local figures kib
  fresh_start "$dst"
  figures=$(measure "$kovra" -runprofile Idle -nopreview -exit)
  read -r delay kib delay_cpu <<<"$figures"
  [ "$kib" -le "$idle_kib" ] || idle_kib=$kib
  echo "  start delay: $delay ms (CPU $delay_cpu ms) (load $(load_now))" >&2
  delays+="$delay " delay_cpus+="$delay_cpu "
}
side_cp() {
  fresh_start "$dst"; record "cp -a" "$(measure cp -a "$src" "$dst")"; copied "cp -a" "$src"
  fresh_start; record "digest comparison" "$(measure bash -c 'compare_digests "$0" "$1"' "$src" "$dst")"
}
side_one() { run_kovra "kovra, 1 worker" Copy; copied "kovra, 1 worker" "$src"; }
side_rsync() {
  fresh_start "$dst"; record "rsync -a" "$(measure rsync -a "$src/" "$dst/")"
  local pair=(rsync-n exact)
  [ $((round % 2)) -eq 1 ] || pair=(exact rsync-n)
  for one in "${pair[@]}"; do
    fresh_start
    case "$one" in
    rsync-n) record "rsync -a -n --delete" "$(measure rsync -a -n --delete "$src/" "$dst/")" ;;
    exact) record "kovra, no-change exact copy" "$(measure "$kovra" -runprofile Exact -nopreview -exit)" ;;
    esac
  done
}
side_defaults() { run_kovra "kovra, defaults" Defaults; copied "kovra, defaults" "$src"; }
side_workers() {
  run_kovra "kovra, $workers workers" Copy -multithreading enabled "$workers"
  copied "kovra, $workers workers" "$src"
}
archived() { [ -s "$dst/tree.7z" ] || { echo "$1 made no archive $dst/tree.7z" >&2; exit 1; }; }
side_7z() {
  fresh_start "$dst"; mkdir -p "$dst"
  record "7z a" "$(cd "$src" && measure 7z a -bd -t7z -m0=LZMA -mx=5 -mmt=1 "$dst/tree.7z" .)"
  archived "7z a"
}
side_archive() { run_kovra "kovra, archive" Archive; archived "kovra, archive"; }
side_cp_large() {
  fresh_start "$dst"; record "cp -a, large file" "$(measure cp -a "$work/large" "$dst")"
  copied "cp -a, large file" "$work/large"
}
side_kovra_large() { run_kovra "kovra, large file" Large; copied "kovra, large file" "$work/large"; }
side_rsync_real() {
  fresh_start "$dst"; record "rsync -a, real tree" "$(measure rsync -a "$work/real/" "$dst/")"
}
side_kovra_real() { run_kovra "kovra, real tree, defaults" RealDefaults; }

echo "== $(uptime)" >&2
if [ "$files" -gt 0 ]; then
  echo "making $files small files ..." >&2
  make_small_tree "$src" "$files"
fi
small_entries=$([ "$files" -gt 0 ] && entries_of "$src" || echo 0)
if [ "$large_mib" -gt 0 ]; then
  echo "making one file of $large_mib MiB ..." >&2
  mkdir -p "$work/large"
  head -c $((large_mib * 1024 * 1024)) /dev/urandom >"$work/large/big.bin"
fi
if [ "$real_tree" != "-" ]; then
  echo "copying $real_tree onto the file system measured ..." >&2
  cp -a "$real_tree" "$work/real"
fi
program_keep

sides=()
[ "$files" -gt 0 ] && sides+=(cp one rsync defaults workers 7z archive)
[ "$large_mib" -gt 0 ] && sides+=(cp_large kovra_large)
[ "$real_tree" != "-" ] && sides+=(rsync_real kovra_real)
delays="" delay_cpus=""
for round in $(seq "$rounds"); do
  echo "== round $round of $rounds: $(uptime)" >&2
  start_delay
  round_ms=()
  for side in $(rotated "$round" "${sides[@]}"); do "side_$side"; done
  round_ratio one "kovra, 1 worker" "cp -a"
  round_ratio verified "kovra, defaults" "cp -a" "digest comparison"
  round_ratio defaults "kovra, defaults" "cp -a"
  round_ratio workers "kovra, $workers workers" "rsync -a"
  round_ratio exact "kovra, no-change exact copy" "rsync -a -n --delete"
  round_ratio archive "kovra, archive" "7z a"
  round_ratio large "kovra, large file" "cp -a, large file"
  round_ratio real "kovra, real tree, defaults" "rsync -a, real tree"
done
fresh_start "$dst"

if [ "$million" -gt 0 ]; then
  rm -rf -- "$src" "$work/large" "$work/real"
  echo "making $million small files ..." >&2
  make_small_tree "$work/million" "$million"
  echo "== a million: $(uptime)" >&2
  start_delay
  round_ms=()
  fresh_start "$dst"; record "cp -a, million" "$(measure cp -a "$work/million" "$dst")"
  fresh_start "$dst"; record "rsync -a, million" "$(measure rsync -a "$work/million/" "$dst/")"
  run_kovra "kovra, million" Million
  copied "kovra, million" "$work/million"
  round_ratio million "kovra, million" "cp -a, million"
  million_entries=$(entries_of "$work/million")
  fresh_start "$dst"
fi
ms() { echo "${times[$1]}" | median; }
cpu_ms() { echo "${cpus[$1]}" | median; }
per_entry() { awk -v k="$1" -v n="$2" 'BEGIN { if (n <= 0) n = 1; printf "%.2f", k / n }'; }
# show_ratio TEXT NAME A B [B2] GOAL: the ratio of the medians, the median
# of the rounds' ratios and their spread, of the wall and the processor time.
show_ratio() {
  local text="$1" name="$2" a b ca cb goal="${*: -1}"
  a=$(ms "$3") ca=$(cpu_ms "$3")
  b=$(ms "$4") cb=$(cpu_ms "$4")
  if [ $# -eq 6 ]; then
    b=$(awk -v x="$b" -v y="$(ms "$5")" 'BEGIN { print x + y }')
    cb=$(awk -v x="$cb" -v y="$(cpu_ms "$5")" 'BEGIN { print x + y }')
  fi
  printf '%-52s = wall %s (rounds %s, median %s), CPU %s (rounds %s, median %s)  (%s)\n' "$text" \
    "$(ratio "$a" "$b")" "$(range <<<"${round_ratios[$name]:-}")" \
    "$(median <<<"${round_ratios[$name]:-}")" "$(ratio "$ca" "$cb")" \
    "$(range <<<"${round_ratios[$name-cpu]:-}")" "$(median <<<"${round_ratios[$name-cpu]:-}")" "$goal"
}
echo
echo "== medians of $rounds rounds; the program's times have each round's start delay taken off"
echo "== machine: $(nproc) processors; load at the end: $(uptime)"
echo "== measured in $where; $(cache_note)"
printf '%-32s %8s %8s %12s %12s\n' tool "ms" "CPU ms" "peak KiB" "load"
echo "start delay (taken off)          $(median <<<"$delays") (CPU $(median <<<"$delay_cpus"))"
for label in "cp -a" "digest comparison" "rsync -a" "rsync -a -n --delete" "7z a" \
  "kovra, 1 worker" "kovra, defaults" "kovra, $workers workers" \
  "kovra, no-change exact copy" "kovra, archive" "cp -a, large file" "kovra, large file" \
  "rsync -a, real tree" "kovra, real tree, defaults" "cp -a, million" "rsync -a, million" \
  "kovra, million"; do
  [ -n "${times[$label]:-}" ] || continue
  printf '%-32s %8s %8s %12s %12s\n' "$label" "$(ms "$label")" "$(cpu_ms "$label")" "${rss[$label]}" \
    "$(echo "${loads[$label]}" | range)"
done

echo
echo "== ratios of the work: of the medians, and the median of the rounds' ratios (goal in brackets)"
if [ "$files" -gt 0 ]; then
  show_ratio "first copy, 1 worker / cp -a" one "kovra, 1 worker" "cp -a" "<= 1.10"
  show_ratio "first copy, defaults / (cp -a + digest comparison)" verified "kovra, defaults" "cp -a" \
    "digest comparison" "<= 1.10"
  show_ratio "first copy, defaults / cp -a" defaults "kovra, defaults" "cp -a" "<= 1.20"
  show_ratio "first copy, $workers workers / rsync -a" workers "kovra, $workers workers" "rsync -a" "<= 0.50"
  show_ratio "no-change exact copy / rsync -a -n --delete" exact "kovra, no-change exact copy" \
    "rsync -a -n --delete" "<= 0.70"
  show_ratio "archive / 7z a" archive "kovra, archive" "7z a" "<= 1.05"
fi
if [ "$large_mib" -gt 0 ]; then
  show_ratio "one file of $large_mib MiB / cp -a" large "kovra, large file" "cp -a, large file" "<= 1.05"
fi
if [ "$real_tree" != "-" ]; then
  show_ratio "real tree $real_tree, defaults / rsync -a" real "kovra, real tree, defaults" \
    "rsync -a, real tree" "<= 1.00"
fi
if [ "$million" -gt 0 ]; then
  show_ratio "first copy of $million files, 1 worker / cp -a" million "kovra, million" "cp -a, million" \
    "one round"
fi
echo
echo "== memory (peak resident set; per entry of the tree, goal <= 1 KiB per entry)"
show_memory() { # LABEL ENTRIES
  local kib=${rss[$1]}
  printf '%-32s %8s entries  peak %7s KiB  = %s KiB per entry (%s KiB beyond the idle program)\n' \
    "$1" "$2" "$kib" "$(per_entry "$kib" "$2")" "$(per_entry $((kib - idle_kib)) "$2")"
}
echo "idle program: $idle_kib KiB"
if [ "$files" -gt 0 ]; then
  show_memory "kovra, 1 worker" "$small_entries"
  show_memory "kovra, defaults" "$small_entries"
  show_memory "rsync -a" "$small_entries"
fi
if [ "$million" -gt 0 ]; then
  show_memory "kovra, million" "$million_entries"
  show_memory "rsync -a, million" "$million_entries"
fi
