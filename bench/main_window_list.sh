#!/usr/bin/env bash
# The main window with 2,000 profiles against one profile: start-up to the
# first paint and a full refresh of the list, each the median of the rounds,
# in the program's own composition (kv_main_window_bench); then the real
# program "kovra -exit" timed from start to end with the same two files.
# The list holds at most 250 profiles: the rest of "profiles.dat" is read
# and carried unread. A state change of one profile must repaint one row
# (its cells), not the list. Targets: first paint at most 1.5x one profile.
# Usage: bench/main_window_list.sh [build-dir] [profiles] [rounds]
set -euo pipefail

build_dir="${1:-build}"
many="${2:-2000}"
rounds="${3:-5}"
bench="$build_dir/bench/kv_main_window_bench"
kovra="$build_dir/bin/kovra"
[ -x "$bench" ] || { echo "missing $bench: build the target kv_main_window_bench" >&2; exit 1; }

work="$(mktemp -d "${TMPDIR:-/tmp}/kovra-main-window-XXXXXX")"
trap 'rm -rf -- "$work"' EXIT

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
field() { sed -n "s/.*\b$1=\([0-9.]*\).*/\1/p"; }

# run_bench N: prints the median first paint, refresh, and the last line.
run_bench() {
  local n="$1" out paints="" refreshes="" line=""
  for _ in $(seq "$rounds"); do
    line="$("$bench" "$n")"
    paints+="$(echo "$line" | field first_paint_ms)"$'\n'
    refreshes+="$(echo "$line" | field refresh_ms)"$'\n'
  done
  echo "$(printf '%s' "$paints" | median) $(printf '%s' "$refreshes" | median) $line"
}

read -r one_paint one_refresh one_line < <(run_bench 1)
read -r many_paint many_refresh many_line < <(run_bench "$many")
echo "1 profile:        $one_line"
echo "$many profiles: $many_line"
echo "first paint (median ms):  1 -> $one_paint   $many -> $many_paint"
echo "list refresh (median ms): 1 -> $one_refresh   $many -> $many_refresh"
awk -v a="$one_paint" -v b="$many_paint" 'BEGIN {printf "first-paint ratio %.2f (target <= 1.5)\n", b / a}'
cells="$(echo "$many_line" | field state_change_cells)"
columns="$(echo "$many_line" | field columns)"
refresh_cells="$(echo "$many_line" | field refresh_cells)"
echo "state change of one profile repainted $cells cells (one row has $columns); a full refresh $refresh_cells"
loaded="$(echo "$many_line" | field loaded)"
awk -v a="$(echo "$one_line" | field rss_kb)" -v b="$(echo "$many_line" | field rss_kb)" -v n="$loaded" \
  'BEGIN {printf "memory per listed profile: %.1f KiB (%d profiles listed)\n", (b - a) / (n - 1), n}'

# The real program: start, load, show offscreen, save and end.
if [ -x "$kovra" ]; then
  time_program() {
    local n="$1" times=""
    for r in $(seq "$rounds"); do
      local home="$work/home-$n-$r"
      mkdir -p "$home/config/Kovra" "$home/data" "$home/run"
      chmod 700 "$home/run"
      printf '[settings]\r\nlanguage=1\r\n' >"$home/config/Kovra/settings.dat"
      /usr/bin/python3 - "$home/config/Kovra/profiles.dat" "$n" <<'PY'
import sys
path, n = sys.argv[1], int(sys.argv[2])
with open(path, "w", newline="") as f:
    for i in range(n):
        f.write("[Profile %d]\r\nguid={0A1B2C3D-4E5F-6071-8293-%012d}\r\nsourcedirectory=/tmp\r\n"
                "destinationdirectory=/tmp/kovra-bench-%d\r\n" % (i, i, i))
PY
      local start end
      start="$(date +%s%N)"
      HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
        XDG_RUNTIME_DIR="$home/run" QT_QPA_PLATFORM=offscreen timeout 120 "$kovra" -exit >/dev/null 2>&1 || true
      end="$(date +%s%N)"
      times+="$(( (end - start) / 1000000 ))"$'\n'
    done
    printf '%s' "$times" | median
  }
  p1="$(time_program 1)"
  pn="$(time_program "$many")"
  echo "kovra -exit (median ms): 1 -> $p1   $many -> $pn"
  awk -v a="$p1" -v b="$pn" 'BEGIN {printf "whole-program ratio %.2f\n", b / a}'
fi
