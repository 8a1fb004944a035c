#!/usr/bin/env bash
# The main window with 2,000 profiles against one profile: start-up to the
# first paint and a full refresh of the list, each the median of the rounds,
# in the program's own composition (kv_main_window_bench); then the real
# program "kovra -exit" timed from start to end with the same two files.
# The list holds at most 250 profiles: the rest of "profiles.dat" is read
# and carried unread. A state change of one profile must repaint one row
# (its cells), not the list. The sections are written as the program writes
# them (every key, 102 a section). Targets: first paint at most 1.3x one
# profile, the whole program's "-exit" at most 2x. The whole-program rounds
# alternate one profile and many, each round's pair run back to back.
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

# The in-process rounds alternate one profile and many; prints, for each
# count, the median first paint, refresh and close, and the last line.
one_lines=""; many_lines=""
for _ in $(seq "$rounds"); do
  one_lines+="$("$bench" 1)"$'\n'
  many_lines+="$("$bench" "$many")"$'\n'
done
medians() { local lines="$1"; for key in first_paint_ms refresh_ms save_ms; do
  printf '%s' "$lines" | field "$key" | median; done | tr '\n' ' '; echo; }
read -r one_paint one_refresh one_save < <(medians "$one_lines")
read -r many_paint many_refresh many_save < <(medians "$many_lines")
one_line="$(printf '%s' "$one_lines" | tail -n 1)"
many_line="$(printf '%s' "$many_lines" | tail -n 1)"
echo "1 profile:        $one_line"
echo "$many profiles: $many_line"
echo "first paint (median ms):  1 -> $one_paint   $many -> $many_paint"
echo "list refresh (median ms): 1 -> $one_refresh   $many -> $many_refresh"
echo "profile file at close (median ms): 1 -> $one_save   $many -> $many_save"
awk -v a="$one_paint" -v b="$many_paint" 'BEGIN {printf "first-paint ratio %.2f (target <= 1.3)\n", b / a}'
cells="$(echo "$many_line" | field state_change_cells)"
columns="$(echo "$many_line" | field columns)"
refresh_cells="$(echo "$many_line" | field refresh_cells)"
echo "state change of one profile repainted $cells cells (one row has $columns); a full refresh $refresh_cells"
loaded="$(echo "$many_line" | field loaded)"
awk -v a="$(echo "$one_line" | field rss_kb)" -v b="$(echo "$many_line" | field rss_kb)" -v n="$loaded" \
  'BEGIN {printf "memory per listed profile: %.1f KiB (%d profiles listed)\n", (b - a) / (n - 1), n}'

# The real program: start, load, show offscreen, save and end.
if [ -x "$kovra" ]; then
  # time_program N ROUND: one start of the program with N profiles, in ms.
  time_program() {
    local n="$1" home="$work/home-$1-$2"
    mkdir -p "$home/config/Kovra" "$home/data" "$home/run"
    chmod 700 "$home/run"
    printf '[settings]\r\nlanguage=1\r\n' >"$home/config/Kovra/settings.dat"
    "$bench" --write "$n" "$home/config/Kovra/profiles.dat"
    local start end
    start="$(date +%s%N)"
    HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
      XDG_RUNTIME_DIR="$home/run" QT_QPA_PLATFORM=offscreen timeout 120 "$kovra" -exit >/dev/null 2>&1 || true
    end="$(date +%s%N)"
    rm -rf -- "$home"
    echo "$(( (end - start) / 1000000 ))"
  }
  t1=""; tn=""
  for r in $(seq "$rounds"); do
    t1+="$(time_program 1 "$r")"$'\n'
    tn+="$(time_program "$many" "$r")"$'\n'
  done
  p1="$(printf '%s' "$t1" | median)"
  pn="$(printf '%s' "$tn" | median)"
  echo "kovra -exit (median ms): 1 -> $p1   $many -> $pn"
  awk -v a="$p1" -v b="$pn" 'BEGIN {printf "whole-program ratio %.2f (target <= 2)\n", b / a}'
fi
