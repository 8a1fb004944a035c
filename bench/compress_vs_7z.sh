#!/usr/bin/env bash
# The archive step against 7-Zip's own program on a generated 200 MB mixed
# tree (text, already-compressed data, many small files): 7z with LZMA at
# levels 1 and 5, with one thread and with every logical processor, the same
# switches for both. Prints the times and sizes, then the ratios (ours / 7z)
# last; the goal is at most 1.05 for time and within 1 % for size.
# The archive is synced to disk before its rename (a crash never leaves a
# half archive under the final name); 7-Zip's program does not sync.
# Usage: bench/compress_vs_7z.sh [build-dir]; KOVRA_BENCH_LEVELS="1" limits
# the levels.
set -euo pipefail

build_dir="${1:-build}"
bench="$build_dir/bench/bench_compress"
if [ ! -x "$bench" ]; then
  echo "missing $bench: build with Google Benchmark installed (libbenchmark-dev)" >&2
  exit 1
fi
command -v 7z >/dev/null || { echo "missing 7z (p7zip-full)" >&2; exit 1; }

work="$(mktemp -d "${TMPDIR:-/tmp}/kovra-compress-vs-7z-XXXXXX")"
trap 'rm -rf -- "$work"' EXIT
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
threads_all="$(nproc)"
levels="${KOVRA_BENCH_LEVELS:-1 5}"
filter="BM_Compress7z/level:($(echo "$levels" | tr ' ' '|'))/"
runs=3

# Warm the cache once for both sides.
cat $(find "$KOVRA_BENCH_TREE" -type f) >/dev/null

echo "== ours (Google Benchmark, best of $runs)"
"$bench" --benchmark_filter="$filter" --benchmark_repetitions="$runs" --benchmark_format=csv 2>/dev/null >"$work/ours.csv"
grep '^"BM_Compress7z' "$work/ours.csv" | grep -v '_mean\|_median\|_stddev\|_cv' |
  awk -F, '{ gsub(/"/, "", $1); split($1, a, "/"); sub("level:", "", a[2]); sub("threads:", "", a[3]);
             key = a[2] " " a[3]; t = $3 + 0; s = $8; gsub(/"/, "", s);
             if (!(key in best) || t < best[key]) { best[key] = t; size[key] = s } }
       END { for (k in best) printf "%s %.1f %d\n", k, best[k], size[k] }' | sort -n >"$work/ours.txt"
cat "$work/ours.txt"

echo "== 7z a (best of $runs)"
: >"$work/theirs.txt"
for level in $levels; do
  for threads in 1 "$threads_all"; do
    best=""
    for _ in $(seq "$runs"); do
      rm -f "$KOVRA_BENCH_OUT/theirs.7z"
      start=$(date +%s%N)
      (cd "$KOVRA_BENCH_TREE" && 7z a -bd -t7z -m0=LZMA -mx="$level" -mmt="$threads" \
        "$KOVRA_BENCH_OUT/theirs.7z" . >/dev/null)
      end=$(date +%s%N)
      ms=$(( (end - start) / 1000000 ))
      if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
    done
    echo "$level $threads $best $(stat -c %s "$KOVRA_BENCH_OUT/theirs.7z")" | tee -a "$work/theirs.txt"
  done
done

echo "== ratios ours / 7z (level threads time size)"
join <(awk '{ print $1 "-" $2, $3, $4 }' "$work/ours.txt" | sort) \
     <(awk '{ print $1 "-" $2, $3, $4 }' "$work/theirs.txt" | sort) |
  awk '{ split($1, k, "-"); printf "level %s threads %s: time %.3f size %.4f\n", k[1], k[2], $2 / $4, $3 / $5 }' |
  sort -n -k2
