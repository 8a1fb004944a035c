#!/usr/bin/env bash
# The archive step against 7-Zip's own program on a generated 200 MB mixed
# tree (text, already-compressed data, many small files): 7z with LZMA at
# levels 1 and 5, with one thread and with every logical processor, the same
# switches for both. Ours is the archive step alone, timed inside
# bench_compress (the whole program beside `7z a` is archive_vs_7z.sh);
# 7-Zip's program is timed as a process with the file system flushed
# before the clock stops, as ours syncs its archive before the rename (a
# crash never leaves a half archive under the final name). The tree lies on
# an ext4 without discard (see timing.sh); before every timed run the
# archive the run before made is removed, the file system flushed and the
# page cache dropped (as root); the two take turns, the first changing every
# round. Prints each round's wall and processor times (ours: every thread of
# the process over the step; 7z: its process, as the kernel counts it) with
# the load, then the ratios (ours / 7z) last, wall and processor time alike:
# of the medians, the median of the rounds' ratios and their spread, and the
# sizes; the goal is at most 1.05 for time and within 1 % for size.
# Usage: bench/compress_vs_7z.sh [build-dir] [rounds]; KOVRA_BENCH_LEVELS="1"
# limits the levels.
set -euo pipefail

build_dir="${1:-build}"
runs="${2:-5}"
bench="$build_dir/bench/bench_compress"
if [ ! -x "$bench" ]; then
  echo "missing $bench: build with Google Benchmark installed (libbenchmark-dev)" >&2
  exit 1
fi
command -v 7z >/dev/null || { echo "missing 7z (p7zip-full)" >&2; exit 1; }

. "$(dirname "$0")/timing.sh"
bench_place compress-vs-7z 1024 40000
export TMPDIR="$work"
export KOVRA_BENCH_TREE="$work/tree"
export KOVRA_BENCH_OUT="$work/out"
mkdir -p "$KOVRA_BENCH_OUT"

# 90 MB of text, 80 MB of random (already compressed) data, 30 MB in 7,500
# small files of both kinds; a fixed seed so every run sees the same tree.
/usr/bin/python3 - "$KOVRA_BENCH_TREE" <<'PY'
import os, random, sys
root = sys.argv[1]
rng = random.Random(1234)
words = [''.join(rng.choice('abcdefghijklmnopqrstuvwxyz') for _ in range(rng.randint(2, 10)))
         for _ in range(5000)]
def text(size):
    out, n = [], 0
    while n < size:
        line = ' '.join(rng.choice(words) for _ in range(12)) + '\n'
        out.append(line); n += len(line)
    return ''.join(out)[:size].encode()
def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'wb') as f:
        f.write(data)
for i in range(9):
    write(f'{root}/docs/text{i}.txt', text(10 << 20))
for i in range(8):
    write(f'{root}/media/blob{i}.jpg', rng.randbytes(10 << 20))
for d in range(75):
    for i in range(100):
        data = text(4096) if i % 2 else rng.randbytes(4096)
        write(f'{root}/small/d{d:02}/f{i:03}.{"txt" if i % 2 else "bin"}', data)
os.makedirs(f'{root}/small/empty', exist_ok=True)
PY
du -sh "$KOVRA_BENCH_TREE"
sync -f "$work"
threads_all="$(nproc)"
levels="${KOVRA_BENCH_LEVELS:-1 5}"

# ours LEVEL THREADS: "ms cpu-ms size" of one archive by the archive step.
ours() {
  local csv
  csv=$("$bench" --benchmark_filter="BM_Compress7z/level:$1/threads:$2/" \
    --benchmark_repetitions=1 --benchmark_format=csv 2>/dev/null)
  grep '^"BM_Compress7z' <<<"$csv" | head -1 |
    awk -F, '{ s = $8; gsub(/"/, "", s); printf "%.1f %.1f %d\n", $3 + 0, $4 + 0, s }'
}
# theirs LEVEL THREADS: "ms cpu-ms size" of one archive by `7z a`.
theirs() {
  local figures
  figures=$(cd "$KOVRA_BENCH_TREE" && timed 7z a -bd -t7z -m0=LZMA -mx="$1" -mmt="$2" \
    "$KOVRA_BENCH_OUT/theirs.7z" .)
  echo "$figures $(stat -c %s "$KOVRA_BENCH_OUT/theirs.7z")"
}

echo "== $runs rounds, each level and thread count (ms, bytes)"
: >"$work/figures.txt"
for level in $levels; do
  for threads in 1 "$threads_all"; do
    for round in $(seq "$runs"); do
      load=$(load_now)
      for side in $(rotated "$round" ours theirs); do
        fresh_start "$KOVRA_BENCH_OUT/ours.7z" "$KOVRA_BENCH_OUT/theirs.7z"
        read -r ms cpu size < <("$side" "$level" "$threads")
        declare "${side}_ms=$ms" "${side}_cpu=$cpu" "${side}_size=$size"
      done
      echo "level $level threads $threads round $round (load $load): ours $ours_ms ms (CPU $ours_cpu ms)" \
        "$ours_size bytes, 7z a $theirs_ms ms (CPU $theirs_cpu ms) $theirs_size bytes" >&2
      echo "$level $threads $ours_ms $ours_size $theirs_ms $theirs_size $load $ours_cpu $theirs_cpu" \
        >>"$work/figures.txt"
    done
  done
done
fresh_start "$KOVRA_BENCH_OUT/ours.7z" "$KOVRA_BENCH_OUT/theirs.7z"

echo "== ratios ours / 7z, medians of $runs rounds (wall and CPU: of the medians, the median of the" \
  "rounds' ratios and their spread; size)"
for level in $levels; do
  for threads in 1 "$threads_all"; do
    rows=$(awk -v l="$level" -v t="$threads" '$1 == l && $2 == t' "$work/figures.txt")
    column() { awk -v c="$1" '{ printf "%s ", $c }' <<<"$rows"; }
    size=$(awk '{ print $4 / $6 }' <<<"$rows" | median)
    echo "level $level threads $threads: $(compared wall "$(column 3)" "$(column 5)" 3);" \
      "$(compared CPU "$(column 8)" "$(column 9)" 3); size $(ratio "$size" 1 4)" \
      "(load $(column 7 | range))"
  done
done
echo "== measured in $where; $(cache_note); load at the end $(cut -d' ' -f1-3 /proc/loadavg)"
