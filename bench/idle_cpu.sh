#!/usr/bin/env bash
# What the idle program costs: the main program users run (`kovra`, the
# splash off, settings in a private home and XDG folders) with many
# profiles, some of them scheduled but none due, left alone for a fixed
# span; the time its threads ran over that span (as the scheduler counts
# it), as a share of one processor. Nothing
# changes meanwhile, so whatever it spends is the price of its timers: the
# watches' steps, the labels and lists they update, the mount table.
# The window is shown on a display of its own (Xvfb, with openbox as its
# window manager where installed), or on the offscreen platform where Xvfb
# is missing. Several programs (a build before a change beside the one
# after) are measured in alternated rounds, the first program changing each
# round; each prints its rounds with the load, then its median.
# Usage: bench/idle_cpu.sh [-s seconds] [-r rounds] [-p profiles]
#                          [-a scheduled] [-w settle-seconds] KOVRA...
set -euo pipefail

seconds=180
rounds=5
profiles=500
scheduled=50
settle=20
while getopts "s:r:p:a:w:" opt; do
  case "$opt" in
  s) seconds="$OPTARG" ;;
  r) rounds="$OPTARG" ;;
  p) profiles="$OPTARG" ;;
  a) scheduled="$OPTARG" ;;
  w) settle="$OPTARG" ;;
  *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
[ "$#" -ge 1 ] || set -- build/bin/kovra
for program in "$@"; do
  [ -x "$program" ] || { echo "missing $program" >&2; exit 1; }
done
# Where the system lets it, the program runs in a mount namespace of its
# own: mounts that other programs on the machine make and remove (a shared
# build machine's tests) then change nothing it sees, as on a quiet desktop.
isolate=()
if unshare --mount --propagation private true 2>/dev/null; then
  isolate=(unshare --mount --propagation private)
fi
display_kind=offscreen
if command -v Xvfb >/dev/null; then
  display_kind=Xvfb
  command -v openbox >/dev/null && display_kind="Xvfb and openbox"
else
  echo "Xvfb is missing (apt-get install xvfb openbox): the offscreen platform is used" >&2
fi

. "$(dirname "$0")/timing.sh"
root="$(mktemp -d "${TMPDIR:-/tmp}/kovra-idle-XXXXXX")"
xvfb_pid=""
wm_pid=""
program_pid=""
runtime=""
stop_all() {
  for pid in $program_pid $wm_pid $xvfb_pid; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  program_pid=""; wm_pid=""; xvfb_pid=""
}
trap 'stop_all; rm -rf -- "$root" ${runtime:+"$runtime"}' EXIT

# cpu_ns PID: the time the process's threads ran, in nanoseconds, as the
# scheduler counts it (/proc/<pid>/task/*/schedstat). The tick-sampled
# user and system times of /proc/<pid>/stat are too coarse for a program
# that wakes a few times a second for a moment.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ t += $1 } END { printf "%d\n", t }'; }
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

# The profiles: every one a copy of one small folder; the first $scheduled
# run every 24 hours from a time far ahead, the rest are manual.
mkdir -p "$root/source" "$root/destination"
echo idle >"$root/source/idle.txt"
write_profiles() {
  local i
  for i in $(seq "$profiles"); do
    if [ "$i" -le "$scheduled" ]; then
      profile "Profile $i" "$root/source" "$root/destination/$i" _SimpleCopy \
        intervalmode=imEveryHours interval=24 nextrun=2099-01-01T00:00:00.000Z
    else
      profile "Profile $i" "$root/source" "$root/destination/$i" _SimpleCopy
    fi
  done
}

# measure_once PROGRAM: one round; sets share to the CPU share in percent.
# It runs in the script's own shell, so the trap ends what it started.
measure_once() {
  local program="$1" home
  home="$(mktemp -d "$root/home-XXXXXX")"
  mkdir -p "$home/home" "$home/config/Kovra" "$home/data"
  # The runtime folder short, in /tmp: the program refuses one where its
  # socket's path would pass 107 bytes, and $TMPDIR may lie deep.
  runtime="$(mktemp -d /tmp/kvrun-XXXXXX)"
  chmod 700 "$runtime"
  printf '[settings]\r\nlanguage=1\r\nshowsplashscreen=0\r\nautoupdaterenabled=0\r\nmsgboxcountdown=1\r\ncorrectshutdown=1\r\n' \
    >"$home/config/Kovra/settings.dat"
  write_profiles >"$home/config/Kovra/profiles.dat"
  local platform=offscreen
  if [ "$display_kind" != offscreen ]; then
    # A display of its own each round, and a window manager on it.
    platform=xcb
    Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$home/display" >/dev/null 2>&1 &
    xvfb_pid=$!
    local display="" tries=0
    while [ -z "$display" ]; do
      display="$(head -n 1 "$home/display")"
      tries=$((tries + 1))
      [ "$tries" -lt 300 ] || { echo "Xvfb did not start" >&2; exit 1; }
      [ -n "$display" ] || sleep 0.1
    done
    export DISPLAY=":$display"
    if command -v openbox >/dev/null; then
      HOME="$home/home" openbox --sm-disable >/dev/null 2>&1 &
      wm_pid=$!
    fi
  fi
  QT_QPA_PLATFORM="$platform" HOME="$home/home" XDG_CONFIG_HOME="$home/config" \
    XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$runtime" "${isolate[@]}" "$program" >/dev/null 2>&1 &
  program_pid=$!
  # The start and its first steps (the list, the labels, the watches'
  # start-up phase) are over well before this.
  sleep "$settle"
  kill -0 "$program_pid" 2>/dev/null || { echo "$program ended early" >&2; exit 1; }
  local before after
  before="$(cpu_ns "$program_pid")"
  sleep "$seconds"
  after="$(cpu_ns "$program_pid")"
  stop_all
  rm -rf -- "$home" "$runtime"
  runtime=""
  share="$(awk -v t=$((after - before)) -v s="$seconds" 'BEGIN { printf "%.3f\n", t / s / 1e7 }')"
}

declare -A results
loads=""
for round in $(seq "$rounds"); do
  # The first program changes each round, so neither always runs on a
  # machine the other just warmed or loaded.
  order=("$@")
  shift_by=$(((round - 1) % $#))
  order=("${order[@]:shift_by}" "${order[@]:0:shift_by}")
  for program in "${order[@]}"; do
    measure_once "$program"
    load="$(cut -d' ' -f1 /proc/loadavg)"
    loads+="$load "
    results[$program]+="$share "
    echo "round $round: $program ${share} % of one processor (load $load)"
  done
done
load_range="$(printf '%s\n' $loads | sort -n | sed -n '1p;$p' | paste -sd- -)"
echo "$profiles profiles ($scheduled scheduled, none due), ${seconds} s a round after ${settle} s," \
  "$display_kind, ${isolate:+mounts of its own, }load $load_range on $(nproc) processors"
for program in "$@"; do
  m="$(printf '%s\n' ${results[$program]} | median)"
  echo "$program: median ${m} % of one processor (rounds $(range <<<"${results[$program]}"));" \
    "rounds: ${results[$program]}"
done
