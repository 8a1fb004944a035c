#!/usr/bin/env bash
# The peak memory of a run's listing per entry listed, with the sibling
# folders read on a few threads and on one thread: by default over
# 1,000,000 files (1,000 folders of 1,000 empty files, made once), or the
# folder given. The peak of listing an empty folder (the program itself)
# is taken off before dividing. A figure, not a goal: what is read ahead
# is bounded, and what is delivered is let go, so the parallel listing
# should hold about what the serial one holds. The tree is made on an ext4
# without discard (see timing.sh; removing a million files from a file
# system that discards keeps the disk busy for many minutes after) and
# flushed before the listing; each figure is the median of five runs, with
# the load of each run, and their spread. A figure of memory, not of time:
# no processor time is compared.
# Usage: bench/listing_memory.sh [build-dir] [tree]
set -euo pipefail

build_dir="${1:-build}"
lister="$build_dir/bench/kv_listing_memory"
if [ ! -x "$lister" ]; then
  echo "missing $lister: build the target kv_listing_memory (needs Google Benchmark for bench/)" >&2
  exit 1
fi
if [ ! -x /usr/bin/time ]; then
  echo "missing /usr/bin/time (Debian package time)" >&2
  exit 1
fi

. "$(dirname "$0")/timing.sh"
tree="${2:-}"
if [ -z "$tree" ]; then
  bench_place listing-memory 2048 1100000
else
  bench_place listing-memory 64 1000
  where="$tree, where it is"
fi
mkdir "$work/empty"
if [ -z "$tree" ]; then
  tree="$work/tree"
  /usr/bin/python3 - "$tree" <<'PY'
import os, sys
root = sys.argv[1]
for d in range(1000):
    folder = os.path.join(root, "folder%d" % d)
    os.makedirs(folder)
    for f in range(1000):
        os.close(os.open(os.path.join(folder, "file%d" % f), os.O_CREAT | os.O_WRONLY, 0o644))
PY
  sync -f "$work"
fi

loads=""
peak() { # KiB of the lister over $1 with $2 threads; the entries it listed go to $work/count
  local out
  out="$(/usr/bin/time -f '%M' "$lister" "$1" "$2" 2>&1 >"$work/count")"
  echo "${out##*$'\n'}"
}
for threads in 4 1; do
  bases="" kibs=""
  for run in $(seq 5); do
    load=$(load_now)
    base="$(peak "$work/empty" "$threads")"
    kib="$(peak "$tree" "$threads")"
    echo "  $threads thread(s), run $run (load $load): peak $kib KiB, $base KiB listing nothing" >&2
    bases+="$base " kibs+="$kib " loads+="$load "
  done
  /usr/bin/python3 -c "import sys; t,k,b,n,r=sys.argv[1:]; print('%s thread(s): %s entries, peak %s KiB (runs %s KiB; %s KiB listing nothing), %.0f bytes per entry' % (t, n, k, r, b, (float(k)-float(b))*1024/int(n)))" \
    "$threads" "$(median <<<"$kibs")" "$(median <<<"$bases")" "$(cat "$work/count")" "$(range <<<"$kibs")"
done
echo "(medians of 5 runs; load $(range <<<"$loads") (one minute, at each run's start), at the end" \
  "$(cut -d' ' -f1-3 /proc/loadavg); measured in $where)"
