#!/usr/bin/env bash
# Times the directory walk a run's listing uses (sibling folders read on a
# few threads) against find as whole processes on the same tree: by default
# 100,000 files in 100 folders, made on an ext4 without discard (see
# timing.sh) and flushed before the rounds, or the folder given (for example
# /usr/share). kv_walk_print prints the same lines as find -printf
# '%s %T@\n' (size and modification time of every entry), output to
# /dev/null. Checks that both print the same lines, then runs them in turn,
# round by round, the first of them changing every round: first with a
# warm cache (one untimed run of each before), then, where the script can
# drop the page cache (as root), with the cache dropped before every run.
# Prints each round's wall and processor times with the load, the medians,
# the median of the rounds' ratios walker/find with their spread, wall and
# processor time, and the one-thread walk's beside them.
# Usage: bench/walk_vs_find.sh [build-dir] [rounds] [tree]
set -euo pipefail

build_dir="${1:-build}"
runs="${2:-11}"
walker="$build_dir/bench/kv_walk_print"
if [ ! -x "$walker" ]; then
  echo "missing $walker: build the target kv_walk_print (needs Google Benchmark for bench/)" >&2
  exit 1
fi

. "$(dirname "$0")/timing.sh"
tree="${3:-}"
if [ -z "$tree" ]; then
  bench_place walk-vs-find 1024 200000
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
  sync -f "$work"
else
  where="$tree, where it is"
fi

# Same lines, order aside.
if ! cmp -s <("$walker" "$tree" | sort) <(find "$tree" -printf '%s %T@\n' | sort); then
  echo "kv_walk_print and find print different lines" >&2
  exit 1
fi

drop=0
! can_drop_caches || drop=1
/usr/bin/python3 - "$runs" "$walker" "$tree" "$drop" <<'PY'
import resource, statistics, subprocess, sys, time
runs, walker, tree, drop = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4] == "1"
commands = {
    "walker": [walker, tree],
    "walker, one thread": [walker, tree, "1"],
    "find": ["find", tree, "-printf", "%s %T@\n"],
}
names = list(commands)
def load():
    with open("/proc/loadavg") as f:
        return float(f.read().split()[0])
def once(command, cold):
    if cold:
        subprocess.run(["sync", "-f", tree], check=True)
        with open("/proc/sys/vm/drop_caches", "w") as f:
            f.write("3\n")
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.monotonic()
    subprocess.run(command, stdout=subprocess.DEVNULL, check=True)
    wall = (time.monotonic() - start) * 1000
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    return wall, (after.ru_utime + after.ru_stime - before.ru_utime - before.ru_stime) * 1000
def series(cold):
    label = "cache dropped before every run" if cold else "cache warm"
    if not cold:
        for command in commands.values():
            once(command, False)
    times = {name: [] for name in commands}
    cpus = {name: [] for name in commands}
    loads = []
    for r in range(runs):
        loads.append(load())
        order = names[r % len(names):] + names[:r % len(names)]
        for name in order:
            wall, cpu = once(commands[name], cold)
            times[name].append(wall)
            cpus[name].append(cpu)
        print("  %s, round %d (load %.2f): %s" % (label, r + 1, loads[-1], ", ".join(
            "%s %.1f ms (CPU %.1f ms)" % (name, times[name][-1], cpus[name][-1]) for name in names)),
            file=sys.stderr)
    print("== %s, medians of %d rounds; load %.2f-%.2f (one minute, at each round's start)" %
          (label, runs, min(loads), max(loads)))
    for name, values in times.items():
        print("%-19s %7.1f ms median of %d (%.1f to %.1f); CPU %.1f ms (%.1f to %.1f)" %
              (name + ":", statistics.median(values), runs, min(values), max(values),
               statistics.median(cpus[name]), min(cpus[name]), max(cpus[name])))
    for what, figures in (("wall", times), ("CPU", cpus)):
        ratios = [w / max(f, 0.001) for w, f in zip(figures["walker"], figures["find"])]
        serial = [w / max(f, 0.001) for w, f in zip(figures["walker, one thread"], figures["find"])]
        print("ratio walker/find, %s: %.2f (rounds %.2f-%.2f; one thread: %.2f), median of the rounds' ratios" %
              (what, statistics.median(ratios), min(ratios), max(ratios), statistics.median(serial)))
series(False)
if drop:
    series(True)
PY
echo "== measured in $where; load at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
if [ -x /usr/bin/time ]; then
  walker_kb=$(/usr/bin/time -f %M "$walker" "$tree" 2>&1 >/dev/null | tail -n 1)
  find_kb=$(/usr/bin/time -f %M find "$tree" -printf '%s %T@\n' 2>&1 >/dev/null | tail -n 1)
  echo "peak memory: walker ${walker_kb} KiB, find ${find_kb} KiB"
fi
