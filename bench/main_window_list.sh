#!/usr/bin/env bash
# The main window with 2,000 profiles against one profile: start-up to the
# first paint and a full refresh of the list, in the program's own
# composition (kv_main_window_bench: the window with the program's services,
# tray and shell windows, made in the program's order; the tray's profile
# menus, built after the first paint, are timed apart); then the real
# program "kovra -exit" timed from its start to its end, the file system
# flushed before the clock stops, with the same two profile files. Both
# give the processor time beside the wall time (the process's, every thread). The list holds at most 250
# profiles: the rest of "profiles.dat" is read and carried unread. A state
# change of one profile must repaint one row (its cells), not the list. The
# sections are written as the program writes them (every key, 102 a
# section). Targets: first paint at most 1.3x one profile, the whole
# program's "-exit" at most 2x.
#
# Every start has the splash off (shown, it stays at least a second, the
# same for both, which hides what the profiles cost) and its own fresh
# settings folder on an ext4 without discard (see timing.sh), written and
# flushed before the clock starts. The page cache stays warm (one untimed
# start of each first): what is compared is what the profiles cost, and a
# cold start adds the disk's read of the program's libraries to both, a
# fixed time that hides it as the splash did. In every round both counts
# run, one after the other, the first of them changing every round; printed
# are each round's figures with the load, the medians, the ratio of the
# medians and the median of the rounds' ratios.
# Usage: bench/main_window_list.sh [build-dir] [profiles] [rounds]
set -euo pipefail

build_dir="${1:-build}"
many="${2:-2000}"
rounds="${3:-5}"
bench="$(realpath "$build_dir/bench/kv_main_window_bench")"
kovra="$(realpath "$build_dir/bin/kovra")"
[ -x "$bench" ] || { echo "missing $bench: build the target kv_main_window_bench" >&2; exit 1; }

. "$(dirname "$0")/timing.sh"
bench_place main-window 512 100000
# The in-process bench keeps its settings folder in a temporary folder.
program_home "$work/bench-home"
export TMPDIR="$work"

field() { sed -n "s/.*\b$1=\([0-9.]*\).*/\1/p"; }

# The in-process rounds: one line of figures per start.
declare -A lines paints paint_cpus
loads=""
"$bench" 1 >/dev/null
"$bench" "$many" >/dev/null
for round in $(seq "$rounds"); do
  load=$(load_now)
  declare -A paint=() paint_cpu=()
  for n in $(rotated "$round" 1 "$many"); do
    sync -f "$work"
    line="$("$bench" "$n")"
    lines[$n]+="$line"$'\n'
    paint[$n]=$(field first_paint_ms <<<"$line")
    paint_cpu[$n]=$(field first_paint_cpu_ms <<<"$line")
    paints[$n]+="${paint[$n]} " paint_cpus[$n]+="${paint_cpu[$n]} "
  done
  echo "round $round (load $load): first paint 1 -> ${paint[1]} ms (CPU ${paint_cpu[1]} ms)," \
    "$many -> ${paint[$many]} ms (CPU ${paint_cpu[$many]} ms):" \
    "$(ratio "${paint[$many]}" "${paint[1]}")x wall, $(ratio "${paint_cpu[$many]}" "${paint_cpu[1]}")x CPU" >&2
  loads+="$load "
done
medians() { for key in first_paint_ms refresh_ms save_ms tray_menus_ms; do
  printf '%s' "$1" | field "$key" | median; done | tr '\n' ' '; echo; }
read -r one_paint one_refresh one_save one_tray < <(medians "${lines[1]}")
read -r many_paint many_refresh many_save many_tray < <(medians "${lines[$many]}")
one_line="$(printf '%s' "${lines[1]}" | tail -n 1)"
many_line="$(printf '%s' "${lines[$many]}" | tail -n 1)"
echo "== measured in $where; page cache warm"
echo "== in the program's composition, medians of $rounds rounds; load $(range <<<"$loads") (one minute, at each round's start)"
echo "1 profile:        $one_line"
echo "$many profiles: $many_line"
echo "first paint (median ms):  1 -> $one_paint   $many -> $many_paint"
echo "tray menus built after the start (median ms): 1 -> $one_tray   $many -> $many_tray"
echo "list refresh (median ms): 1 -> $one_refresh   $many -> $many_refresh"
echo "profile file at close (median ms): 1 -> $one_save   $many -> $many_save"
echo "first paint, $many profiles / 1: $(compared wall "${paints[$many]}" "${paints[1]}");" \
  "$(compared CPU "${paint_cpus[$many]}" "${paint_cpus[1]}"); target <= 1.3"
cells="$(echo "$many_line" | field state_change_cells)"
columns="$(echo "$many_line" | field columns)"
refresh_cells="$(echo "$many_line" | field refresh_cells)"
echo "state change of one profile repainted $cells cells (one row has $columns); a full refresh $refresh_cells"
loaded="$(echo "$many_line" | field loaded)"
awk -v a="$(echo "$one_line" | field rss_kb)" -v b="$(echo "$many_line" | field rss_kb)" -v n="$loaded" \
  'BEGIN {printf "memory per listed profile: %.1f KiB (%d profiles listed)\n", (b - a) / (n - 1), n}'

# The real program: start, load, show offscreen, save and end.
if [ -x "$kovra" ]; then
  # time_program N: one start of the program with N profiles in a fresh
  # home, in ms.
  time_program() {
    fresh_home "$1"
    timed timeout 120 "$kovra" -exit
  }
  # fresh_home N: the last start's home removed, a new one written and
  # flushed (the page cache kept).
  fresh_home() {
    local home="$work/home-$1"
    rm -rf -- "$work"/home-*
    program_home "$home"
    program_settings language=1
    "$bench" --write "$1" "$settings/profiles.dat"
    sync -f "$work"
  }
  declare -A starts start_cpus
  exit_loads=""
  time_program 1 >/dev/null
  time_program "$many" >/dev/null
  for round in $(seq "$rounds"); do
    load=$(load_now)
    declare -A got=() got_cpu=()
    for n in $(rotated "$round" 1 "$many"); do
      figures=$(time_program "$n")
      read -r "got[$n]" "got_cpu[$n]" <<<"$figures"
    done
    echo "round $round (load $load): kovra -exit 1 -> ${got[1]} ms (CPU ${got_cpu[1]} ms)," \
      "$many -> ${got[$many]} ms (CPU ${got_cpu[$many]} ms):" \
      "$(ratio "${got[$many]}" "${got[1]}")x wall, $(ratio "${got_cpu[$many]}" "${got_cpu[1]}")x CPU" >&2
    starts[1]+="${got[1]} " starts[$many]+="${got[$many]} "
    start_cpus[1]+="${got_cpu[1]} " start_cpus[$many]+="${got_cpu[$many]} "
    exit_loads+="$load "
  done
  rm -rf -- "$work"/home-*
  echo "== the whole program, splash off, medians of $rounds rounds; load $(range <<<"$exit_loads")" \
    "(one minute, at each round's start), at the end $(cut -d' ' -f1-3 /proc/loadavg)"
  echo "kovra -exit (median ms): 1 -> $(median <<<"${starts[1]}") (CPU $(median <<<"${start_cpus[1]}"))" \
    "  $many -> $(median <<<"${starts[$many]}") (CPU $(median <<<"${start_cpus[$many]}"))"
  echo "kovra -exit, $many profiles / 1: $(compared wall "${starts[$many]}" "${starts[1]}");" \
    "$(compared CPU "${start_cpus[$many]}" "${start_cpus[1]}"); target <= 2"
fi
