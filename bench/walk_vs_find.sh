#!/usr/bin/env bash
# Times the raw directory walker against find as whole processes on the same
# tree of 100,000 files in 100 folders: kv_walk_print prints the same lines
# as find -printf '%s %T@\n' (size and modification time of every entry),
# both with a warm cache and output to /dev/null. Checks that both print the
# same lines, reports their peak memory where GNU time is installed, and
# prints the ratio walker/find last.
# Usage: bench/walk_vs_find.sh [build-dir] [runs]
set -euo pipefail

build_dir="${1:-build}"
runs="${2:-5}"
walker="$build_dir/bench/kv_walk_print"
if [ ! -x "$walker" ]; then
  echo "missing $walker: build the target kv_walk_print (needs Google Benchmark for bench/)" >&2
  exit 1
fi

work="$(mktemp -d "${TMPDIR:-/tmp}/kovra-walk-vs-find-XXXXXX")"
trap 'rm -rf -- "$work"' EXIT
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

# Same lines, order aside.
if ! cmp -s <("$walker" "$tree" | sort) <(find "$tree" -printf '%s %T@\n' | sort); then
  echo "kv_walk_print and find print different lines" >&2
  exit 1
fi

. "$(dirname "$0")/timing.sh"

walker_ns=$(time_runs "$walker" "$tree")
find_ns=$(time_runs find "$tree" -printf '%s %T@\n')

if [ -x /usr/bin/time ]; then
  walker_kb=$(/usr/bin/time -f %M "$walker" "$tree" 2>&1 >/dev/null | tail -n 1)
  find_kb=$(/usr/bin/time -f %M find "$tree" -printf '%s %T@\n' 2>&1 >/dev/null | tail -n 1)
  echo "peak memory: walker ${walker_kb} KiB, find ${find_kb} KiB"
fi
awk -v w="$walker_ns" -v f="$find_ns" -v n="$runs" 'BEGIN {
  printf "walker: %.1f ms per walk (mean of %d runs)\n", w / n / 1e6, n
  printf "find:   %.1f ms per walk (mean of %d runs)\n", f / n / 1e6, n
  printf "ratio walker/find: %.2f\n", w / f
}'
