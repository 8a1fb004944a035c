#!/usr/bin/env bash
# A 7z archive of many small files made by the program users run beside
# 7-Zip's own program with the same method, level and threads:
# `kovra -runprofile NAME -nopreview -exit` (compress mode, one archive)
# against `7z a -t7z -m0=LZMA -mx=LEVEL -mmt=THREADS` (at level 0 the method
# is Copy, as the program's is), both reading the same
# tree and writing into a fresh folder on the same filesystem, flushed to
# disk before the clock stops. The two alternate round by round, and which
# goes first changes every round, so a slow phase of the machine hits both
# alike; the program's start delay (about 4 s by its rules) is measured each
# round with a profile that has nothing to do and taken off. Printed: each
# round's times and load, the medians, the ratio of the median times and the
# median of the rounds' ratios. Goal: at most 1.05x `7z a`. Level 0 shows
# what the program adds for each file; at the higher levels the compressor,
# the same library for both, takes most of the time.
# Usage: bench/archive_vs_7z.sh [build-dir] [files] [rounds] [level] [threads]
set -euo pipefail

build_dir="${1:-build}"
files="${2:-5001}"
rounds="${3:-7}"
level="${4:-5}"
threads="${5:-1}"
kovra="$(realpath "$build_dir/bin/kovra")"
[ -x "$kovra" ] || { echo "missing $kovra: build the target kovra" >&2; exit 1; }
command -v 7z >/dev/null || { echo "missing 7z (p7zip-full)" >&2; exit 1; }
method=LZMA
[ "$level" != 0 ] || method=Copy

. "$(dirname "$0")/timing.sh"
program_work archive-vs-7z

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
find "$src" -type f -exec cat {} + >/dev/null

ms_of() { cut -d' ' -f1 <<<"$1"; }
fresh() { rm -rf -- "$dst"; sync; }
run_7z() {
  fresh
  mkdir -p "$dst"
  ms_of "$(cd "$src" && measure 7z a -bd -t7z "-m0=$method" "-mx=$level" "-mmt=$threads" \
    "$dst/tree.7z" .)"
}
run_kovra() {
  fresh
  echo $(($(ms_of "$(measure "$kovra" -runprofile Archive -nopreview -exit)") - delay))
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b <= 0) b = 1; printf "%.3f", a / b }'; }
delays="" sevens="" ours="" ratios="" loads=""
for round in $(seq "$rounds"); do
  load=$(cut -d' ' -f1 /proc/loadavg)
  delay=$(ms_of "$(measure "$kovra" -runprofile Idle -nopreview -exit)")
  if [ $((round % 2)) -eq 1 ]; then
    seven=$(run_7z)
    our=$(run_kovra)
  else
    our=$(run_kovra)
    seven=$(run_7z)
  fi
  fresh
  echo "round $round (load $load): start delay $delay ms, 7z a $seven ms," \
    "kovra $our ms ($(ratio "$our" "$seven")x)" >&2
  delays+="$delay " sevens+="$seven " ours+="$our " ratios+="$(ratio "$our" "$seven") "
  loads+="$load "
done

median() { tr ' ' '\n' | grep -v '^$' | sort -g | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
range() { tr ' ' '\n' | grep -v '^$' | sort -g | awk 'NR == 1 { lo = $1 } { hi = $1 } END { print lo "-" hi }'; }
seven_median=$(median <<<"$sevens")
our_median=$(median <<<"$ours")
echo
echo "== $files files, $method level $level, $threads thread(s), medians of $rounds rounds;" \
  "load $(range <<<"$loads"), at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "start delay (taken off)  $(median <<<"$delays") ms"
echo "7z a                     $seven_median ms"
echo "kovra                    $our_median ms"
echo "kovra / 7z a = $(ratio "$our_median" "$seven_median") (median of the rounds' ratios $(median <<<"$ratios"); goal <= 1.05)"
