#!/usr/bin/env bash
# Times the directory walk a run's listing uses (sibling folders read on a
# few threads) against find as whole processes on the same tree: by default
# 100,000 files in 100 folders, or the folder given (for example /usr/share).
# kv_walk_print prints the same lines as find -printf '%s %T@\n' (size and
# modification time of every entry), both with a warm cache and output to
# /dev/null. Checks that both print the same lines, then runs them in turn,
# round by round (a slow phase of the shared machine hits both alike), and
# prints the medians, the median of the rounds' ratios walker/find, the
# one-thread walk's median beside them, and the machine's load before and
# after.
# Usage: bench/walk_vs_find.sh [build-dir] [rounds] [tree]
set -euo pipefail

build_dir="${1:-build}"
runs="${2:-11}"
walker="$build_dir/bench/kv_walk_print"
if [ ! -x "$walker" ]; then
  echo "missing $walker: build the target kv_walk_print (needs Google Benchmark for bench/)" >&2
  exit 1
fi

work="$(mktemp -d "${TMPDIR:-/tmp}/kovra-walk-vs-find-XXXXXX")"
trap 'rm -rf -- "$work"' EXIT
tree="${3:-}"
if [ -z "$tree" ]; then
  tree="$work/tree"
  /usr/bin/python3 - "$tree" <<'PY'
import os, sys
root = sys.argv[1]
for d in range(100):
    folder = os.path.join(root, "folder%d" % d)
    os.makedirs(folder)
    for f in range(1000):
        with open(os.path.join(folder, "file%d.dat" % f), "wb") as out:
            out.write(bytes([97 + f % 26]))
PY
fi

# Same lines, order aside.
if ! cmp -s <("$walker" "$tree" | sort) <(find "$tree" -printf '%s %T@\n' | sort); then
  echo "kv_walk_print and find print different lines" >&2
  exit 1
fi

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
/usr/bin/python3 - "$runs" "$walker" "$tree" <<'PY'
import statistics, subprocess, sys, time
runs, walker, tree = int(sys.argv[1]), sys.argv[2], sys.argv[3]
commands = {
    "walker": [walker, tree],
    "walker, one thread": [walker, tree, "1"],
    "find": ["find", tree, "-printf", "%s %T@\n"],
}
def once(command):
    start = time.monotonic()
    subprocess.run(command, stdout=subprocess.DEVNULL, check=True)
    return (time.monotonic() - start) * 1000
for command in commands.values():
    once(command)
times = {name: [] for name in commands}
for _ in range(runs):
    for name, command in commands.items():
        times[name].append(once(command))
for name, values in times.items():
    print("%-19s %7.1f ms median of %d (%.1f to %.1f)" %
          (name + ":", statistics.median(values), runs, min(values), max(values)))
ratio = statistics.median(w / f for w, f in zip(times["walker"], times["find"]))
serial = statistics.median(w / f for w, f in zip(times["walker, one thread"], times["find"]))
print("ratio walker/find: %.2f (one thread: %.2f), median of the rounds' ratios" % (ratio, serial))
PY
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
if [ -x /usr/bin/time ]; then
  walker_kb=$(/usr/bin/time -f %M "$walker" "$tree" 2>&1 >/dev/null | tail -n 1)
  find_kb=$(/usr/bin/time -f %M find "$tree" -printf '%s %T@\n' 2>&1 >/dev/null | tail -n 1)
  echo "peak memory: walker ${walker_kb} KiB, find ${find_kb} KiB"
fi
