#!/usr/bin/env bash
# The program users run, timed as a whole process: `kovra -runprofile NAME
# -nopreview -exit` beside `cp -a`, `rsync -a` and `7z a` on the same tree of
# small files (100 files of 1..4 KiB per folder), page cache warm, every
# copy into a fresh destination on the same filesystem and flushed to disk
# before the clock stops. The tools alternate round by round, so a slow
# phase of the machine hits all of them alike.
#
# The program starts its command-line run about 4 s after its own start, as
# its rules say; that delay is measured once, with a profile that has
# nothing to do, and taken off the program's times, so the figures show the
# work. Peak memory is the largest resident set of each process.
#
# Targets (the work, without the start delay):
#   first full copy, one worker, verification off   <= 1.1 x cp -a
#   first full copy, one worker, verification on    <= 1.1 x (cp -a + a digest
#                                                     comparison of both trees)
#   first full copy, N workers                      <= 0.5 x rsync -a
#   no-change exact copy                            <= 0.7 x rsync -a -n --delete
# The archive figure (7z, level 5, one thread, beside `7z a -mx=5 -mmt=1`)
# has no target.
#
# Usage: bench/kovra_vs_tools.sh [build-dir] [small-files] [rounds] [workers]
set -euo pipefail

build_dir="${1:-build}"
files="${2:-100000}"
rounds="${3:-3}"
workers="${4:-8}"
kovra="$(realpath "$build_dir/bin/kovra")"
[ -x "$kovra" ] || { echo "missing $kovra: build the target kovra" >&2; exit 1; }
for tool in rsync 7z; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; exit 1; }
done

. "$(dirname "$0")/timing.sh"
program_work kovra-vs-tools

make_small_tree() { /usr/bin/python3 "$(dirname "$0")/make_small_tree.py" "$1" "$2"; }

# The digests of every file of a tree, by relative name.
digests() { (cd "$1" && find . -type f -print0 | sort -z | xargs -0 md5sum); }
compare_digests() { cmp -s <(digests "$1") <(digests "$2"); }
export -f digests compare_digests

src="$work/src"
echo "making $files small files ..." >&2
make_small_tree "$src" "$files"
mkdir -p "$work/idle-src" "$work/idle-dst"
echo idle >"$work/idle-src/idle.txt"
cp -a "$work/idle-src/idle.txt" "$work/idle-dst/"
{
  profile Idle "$work/idle-src" "$work/idle-dst" _SimpleCopy
  profile Copy "$src" "$work/dst" _SimpleCopy verifyfilehashaftercopying=0
  profile CopyVerified "$src" "$work/dst" _SimpleCopy
  profile Exact "$src" "$work/dst" _ExactCopy verifyfilehashaftercopying=0
  profile Archive "$src" "$work/dst" _Compress archivetype=7z archivecompresslevel=5 \
    archivecompressthreads=1 archivefilenametype=2 archivefilenamemask=tree
} >"$settings/profiles.dat"
printf '[settings]\r\nmtmincopyvolume=0\r\n' >"$settings/settings.dat"

kovra_run() { "$kovra" -runprofile "$@" -nopreview -exit; }

declare -A times rss
record() { # LABEL "ms rss"
  local label="$1" ms kib
  read -r ms kib <<<"$2"
  times[$label]+="$ms "
  if [ -z "${rss[$label]:-}" ] || [ "$kib" -gt "${rss[$label]}" ]; then rss[$label]=$kib; fi
  echo "  $label: $ms ms, peak $kib KiB" >&2
}
fresh() { rm -rf -- "$work/dst"; }

echo "== start delay (a profile with nothing to do)" >&2
record "start delay" "$(measure "$kovra" -runprofile Idle -nopreview -exit)"

find "$src" -type f -exec cat {} + >/dev/null
for round in $(seq "$rounds"); do
  echo "== round $round of $rounds" >&2
  fresh; record "cp -a" "$(measure cp -a "$src" "$work/dst")"
  record "digest comparison" "$(measure bash -c 'compare_digests "$0" "$1"' "$src" "$work/dst")"
  fresh; record "kovra, 1 worker" "$(measure "$kovra" -runprofile Copy -nopreview -exit)"
  fresh; record "rsync -a" "$(measure rsync -a "$src/" "$work/dst/")"
  record "rsync -a -n --delete" "$(measure rsync -a -n --delete "$src/" "$work/dst/")"
  record "kovra, no-change exact copy" "$(measure "$kovra" -runprofile Exact -nopreview -exit)"
  fresh; record "kovra, 1 worker, verified" \
    "$(measure "$kovra" -runprofile CopyVerified -nopreview -exit)"
  fresh; record "kovra, $workers workers" \
    "$(measure "$kovra" -runprofile Copy -multithreading enabled "$workers" -nopreview -exit)"
  fresh; mkdir -p "$work/dst"
  record "7z a" "$(measure 7z a -t7z -mx=5 -mmt=1 "$work/dst/tree.7z" "$src/")"
  fresh; record "kovra, archive" "$(measure "$kovra" -runprofile Archive -nopreview -exit)"
done

median() { tr ' ' '\n' | grep -v '^$' | sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
delay=$(echo "${times[start delay]}" | median)
ms() { echo "${times[$1]}" | median; }
work_ms() { local t; t=$(ms "$1"); echo $(( t > delay ? t - delay : 0 )); }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b <= 0) b = 1; printf "%.2f", a / b }'; }

echo
echo "== medians of $rounds rounds ($files files); the program's work is its time minus the start delay"
printf '%-34s %8s %10s %12s\n' tool "ms" "work ms" "peak KiB"
for label in "start delay" "cp -a" "digest comparison" "rsync -a" "rsync -a -n --delete" "7z a" \
  "kovra, 1 worker" "kovra, 1 worker, verified" "kovra, $workers workers" \
  "kovra, no-change exact copy" "kovra, archive"; do
  case "$label" in
  kovra*) printf '%-34s %8s %10s %12s\n' "$label" "$(ms "$label")" "$(work_ms "$label")" "${rss[$label]}" ;;
  *) printf '%-34s %8s %10s %12s\n' "$label" "$(ms "$label")" "" "${rss[$label]}" ;;
  esac
done
cp_ms=$(ms "cp -a")
echo
echo "== ratios of the work (target in brackets)"
echo "first copy, 1 worker / cp -a                        = $(ratio "$(work_ms "kovra, 1 worker")" "$cp_ms")  (<= 1.10)"
echo "first copy, verified / (cp -a + digest comparison)  = $(ratio "$(work_ms "kovra, 1 worker, verified")" $((cp_ms + $(ms "digest comparison"))))  (<= 1.10)"
echo "first copy, $workers workers / rsync -a                   = $(ratio "$(work_ms "kovra, $workers workers")" "$(ms "rsync -a")")  (<= 0.50)"
echo "no-change exact copy / rsync -a -n --delete         = $(ratio "$(work_ms "kovra, no-change exact copy")" "$(ms "rsync -a -n --delete")")  (<= 0.70)"
echo "archive / 7z a                                      = $(ratio "$(work_ms "kovra, archive")" "$(ms "7z a")")"
