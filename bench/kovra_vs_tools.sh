#!/usr/bin/env bash
# The program users run, timed as a whole process: `kovra -runprofile NAME
# -nopreview -exit` beside `cp -a`, `rsync -a` and `7z a`, page cache warm,
# every copy into a fresh destination on the same filesystem and flushed to
# disk before the clock stops. The tools alternate round by round, so a slow
# phase of the machine hits all of them alike; the figures are medians, and
# the machine's load (`uptime`) is recorded with every measurement.
#
# The trees: small files (100 files of 1..4 KiB per folder), one large file,
# a real tree of system folders, and a million small files (for the memory
# a run needs per entry; one round).
#
# The program starts its command-line run about 4 s after its own start, as
# its rules say; that delay is measured each round with a profile that has
# nothing to do, and its median is taken off the program's times, so the
# figures show the work. Peak memory is the largest resident set of each
# process.
#
# Targets (the work, without the start delay), all printed as ratios at the end:
#   first copy, one worker, verification off      <= 1.1 x cp -a
#   first copy, verification on                   <= 1.1 x (cp -a + a digest
#                                                   comparison of both trees)
#   first copy with the defaults of a new profile <= 1.3 x cp -a
#   first copy, N workers                         <= 0.5 x rsync -a
#   no-change exact copy                          <= 0.7 x rsync -a -n --delete
#   one large file (2 GiB)                        <= 1.05 x cp -a
#   real tree, first copy with the defaults       <= 1.0 x rsync -a
#   memory per entry (small files, a million)     <= 1 KiB
# The archive figure (7z, level 5, one thread, beside `7z a -mx=5 -mmt=1`)
# has no target.
#
# Usage: bench/kovra_vs_tools.sh [build-dir] [small-files] [rounds] [workers]
#                                [large-MiB] [million-files] [real-tree]
# A count of 0 (or the real tree "-") leaves that part out.
set -euo pipefail

build_dir="${1:-build}"
files="${2:-100000}"
rounds="${3:-3}"
workers="${4:-8}"
large_mib="${5:-2048}"
million="${6:-1000000}"
real_tree="${7:-/usr/share}"
kovra="$(realpath "$build_dir/bin/kovra")"
[ -x "$kovra" ] || { echo "missing $kovra: build the target kovra" >&2; exit 1; }
for tool in rsync 7z; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; exit 1; }
done

. "$(dirname "$0")/timing.sh"
program_work kovra-vs-tools

load() { cut -d' ' -f1 /proc/loadavg; }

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
  profile Archive "$src" "$dst" _Compress archivetype=7z archivecompresslevel=5 \
    archivecompressthreads=1 archivefilenametype=2 archivefilenamemask=tree
  profile Large "$work/large" "$dst" _SimpleCopy verifyfilehashaftercopying=0
  profile RealDefaults "$real_tree" "$dst" _SimpleCopy
  profile Million "$work/million" "$dst" _SimpleCopy verifyfilehashaftercopying=0
} >"$settings/profiles.dat"
# The pool works only for runs of at least "mtmincopyvolume" MiB; the
# program reads 0 as its default of 250 MiB, more than the small files hold.
printf '[settings]\r\nmtmincopyvolume=1\r\n' >"$settings/settings.dat"

declare -A times rss loads
record() { # LABEL "ms rss"
  local label="$1" ms kib now
  read -r ms kib <<<"$2"
  now=$(load)
  times[$label]+="$ms "
  loads[$label]+="$now "
  if [ -z "${rss[$label]:-}" ] || [ "$kib" -gt "${rss[$label]}" ]; then rss[$label]=$kib; fi
  echo "  $label: $ms ms, peak $kib KiB (load $now)" >&2
}
fresh() { rm -rf -- "$dst"; }
run_kovra() { # LABEL PROFILE [options...]
  local label="$1" name="$2"
  shift 2
  fresh
  record "$label" "$(measure "$kovra" -runprofile "$name" "$@" -nopreview -exit)"
}

echo "== $(uptime)" >&2
if [ "$files" -gt 0 ]; then
  echo "making $files small files ..." >&2
  make_small_tree "$src" "$files"
  find "$src" -type f -exec cat {} + >/dev/null
fi
small_entries=$([ "$files" -gt 0 ] && entries_of "$src" || echo 0)
if [ "$large_mib" -gt 0 ]; then
  echo "making one file of $large_mib MiB ..." >&2
  mkdir -p "$work/large"
  head -c $((large_mib * 1024 * 1024)) /dev/urandom >"$work/large/big.bin"
  cat "$work/large/big.bin" >/dev/null
fi
if [ "$real_tree" != "-" ]; then
  [ -d "$real_tree" ] || { echo "no folder $real_tree" >&2; exit 1; }
  tar -cf - "$real_tree" 2>/dev/null | cat >/dev/null
fi

for round in $(seq "$rounds"); do
  echo "== round $round of $rounds: $(uptime)" >&2
  record "start delay" "$(measure "$kovra" -runprofile Idle -nopreview -exit)"
  if [ "$files" -gt 0 ]; then
    fresh; record "cp -a" "$(measure cp -a "$src" "$dst")"
    record "digest comparison" "$(measure bash -c 'compare_digests "$0" "$1"' "$src" "$dst")"
    run_kovra "kovra, 1 worker" Copy
    fresh; record "rsync -a" "$(measure rsync -a "$src/" "$dst/")"
    record "rsync -a -n --delete" "$(measure rsync -a -n --delete "$src/" "$dst/")"
    record "kovra, no-change exact copy" "$(measure "$kovra" -runprofile Exact -nopreview -exit)"
    run_kovra "kovra, defaults" Defaults
    run_kovra "kovra, $workers workers" Copy -multithreading enabled "$workers"
    fresh; mkdir -p "$dst"
    record "7z a" "$(measure 7z a -t7z -mx=5 -mmt=1 "$dst/tree.7z" "$src/")"
    run_kovra "kovra, archive" Archive
  fi
  if [ "$large_mib" -gt 0 ]; then
    fresh; record "cp -a, large file" "$(measure cp -a "$work/large" "$dst")"
    run_kovra "kovra, large file" Large
  fi
  if [ "$real_tree" != "-" ]; then
    fresh; record "rsync -a, real tree" "$(measure rsync -a "$real_tree/" "$dst/")"
    run_kovra "kovra, real tree, defaults" RealDefaults
  fi
done
fresh

if [ "$million" -gt 0 ]; then
  rm -rf -- "$src" "$work/large"
  echo "making $million small files ..." >&2
  make_small_tree "$work/million" "$million"
  find "$work/million" -type f -exec cat {} + >/dev/null
  echo "== a million: $(uptime)" >&2
  fresh; record "cp -a, million" "$(measure cp -a "$work/million" "$dst")"
  fresh; record "rsync -a, million" "$(measure rsync -a "$work/million/" "$dst/")"
  run_kovra "kovra, million" Million
  million_entries=$(entries_of "$work/million")
  fresh
fi
median() { tr ' ' '\n' | grep -v '^$' | sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
delay=$(echo "${times[start delay]}" | median)
ms() { echo "${times[$1]}" | median; }
work_ms() { local t; t=$(ms "$1"); echo $(( t > delay ? t - delay : 0 )); }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b <= 0) b = 1; printf "%.2f", a / b }'; }
load_range() { tr ' ' '\n' | grep -v '^$' | sort -n | awk 'NR == 1 { lo = $1 } { hi = $1 } END { print lo "-" hi }'; }
per_entry() { awk -v k="$1" -v n="$2" 'BEGIN { if (n <= 0) n = 1; printf "%.2f", k / n }'; }

echo
echo "== medians of $rounds rounds; the program's work is its time minus the start delay"
echo "== machine: $(nproc) processors; load at the end: $(uptime)"
printf '%-32s %8s %10s %12s %12s\n' tool "ms" "work ms" "peak KiB" "load"
for label in "start delay" "cp -a" "digest comparison" "rsync -a" "rsync -a -n --delete" "7z a" \
  "kovra, 1 worker" "kovra, defaults" "kovra, $workers workers" \
  "kovra, no-change exact copy" "kovra, archive" "cp -a, large file" "kovra, large file" \
  "rsync -a, real tree" "kovra, real tree, defaults" "cp -a, million" "rsync -a, million" \
  "kovra, million"; do
  [ -n "${times[$label]:-}" ] || continue
  net=""
  case "$label" in kovra*) net=$(work_ms "$label") ;; esac
  printf '%-32s %8s %10s %12s %12s\n' "$label" "$(ms "$label")" "$net" "${rss[$label]}" \
    "$(echo "${loads[$label]}" | load_range)"
done

echo
echo "== ratios of the work (goal in brackets)"
if [ "$files" -gt 0 ]; then
  cp_ms=$(ms "cp -a")
  echo "first copy, 1 worker / cp -a                        = $(ratio "$(work_ms "kovra, 1 worker")" "$cp_ms")  (<= 1.10)"
  echo "first copy, defaults / (cp -a + digest comparison)  = $(ratio "$(work_ms "kovra, defaults")" $((cp_ms + $(ms "digest comparison"))))  (<= 1.10)"
  echo "first copy, defaults / cp -a                        = $(ratio "$(work_ms "kovra, defaults")" "$cp_ms")  (<= 1.30)"
  echo "first copy, $workers workers / rsync -a                   = $(ratio "$(work_ms "kovra, $workers workers")" "$(ms "rsync -a")")  (<= 0.50)"
  echo "no-change exact copy / rsync -a -n --delete         = $(ratio "$(work_ms "kovra, no-change exact copy")" "$(ms "rsync -a -n --delete")")  (<= 0.70)"
  echo "archive / 7z a                                      = $(ratio "$(work_ms "kovra, archive")" "$(ms "7z a")")"
fi
if [ "$large_mib" -gt 0 ]; then
  echo "one file of $large_mib MiB / cp -a                     = $(ratio "$(work_ms "kovra, large file")" "$(ms "cp -a, large file")")  (<= 1.05)"
fi
if [ "$real_tree" != "-" ]; then
  echo "real tree $real_tree, defaults / rsync -a     = $(ratio "$(work_ms "kovra, real tree, defaults")" "$(ms "rsync -a, real tree")")  (<= 1.00)"
fi
if [ "$million" -gt 0 ]; then
  echo "first copy of $million files, 1 worker / cp -a      = $(ratio "$(work_ms "kovra, million")" "$(ms "cp -a, million")")"
fi
echo
echo "== memory (peak resident set; per entry of the tree, goal <= 1 KiB per entry)"
idle_kib=${rss[start delay]}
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
