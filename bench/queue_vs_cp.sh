#!/usr/bin/env bash
# The run queue's cost per profile, timed on the program users run: a queue
# of many small profiles, `kovra -runprofile P1 P2 ... PN -nopreview -exit`,
# beside the same copying done by `cp -a` and by one profile that copies all
# the trees in one run. Every copy goes into a fresh destination on the same
# file system as the source (an ext4 without discard; see timing.sh) and is
# flushed to disk before the clock stops; before every timed run the tree
# the run before made is removed, the file system flushed and the page
# cache dropped (as root). The tools take turns in an order that shifts
# every round, so a slow phase of the machine hits all of them alike, and
# the machine's load is printed with every round.
#
# A queue named on the command line is not worked off at once: the command
# line makes its i-th profile due 4 s + i s after the request, so that the
# profiles run in the order they were named. A queue of N names therefore
# takes at least N - 1 seconds beyond the start delay, whatever each run
# costs. The same N profiles started as one group (`-rungroup`) are all due
# 4 s after the request and run back to back: that run shows what the queue
# itself costs per profile (the checks, the listing and planning, the copy
# thread's start and end, the run log, the statistics and the state shown).
#
# Printed per profile, beyond one profile doing all the copying:
#   the named queue, and how much of it the command line's due times make;
#   the group, which is the queue's own cost.
#
# Every figure gives the processor time (user and system of the process and
# what it waited for, as the kernel counts them) beside the wall time, and
# each per-profile cost both, with the rounds' spread: the command line's due
# times wait, they do not work, so the processor time shows what the queue
# costs whatever the machine's load.
#
# With a second program (an older build) both are timed in every round, one
# after the other, and the table shows them side by side.
#
# Usage: bench/queue_vs_cp.sh [build-dir] [profiles] [files-per-profile] [rounds] [other-kovra]
set -euo pipefail

build_dir="${1:-build}"
profiles="${2:-200}"
files="${3:-10}"
rounds="${4:-5}"
. "$(dirname "$0")/timing.sh"
kovra="$(kovra_program "$build_dir")"
other=""
if [ -n "${5:-}" ]; then
  other="$(realpath "$5")"
  [ -x "$other" ] || { echo "missing $other" >&2; exit 1; }
fi

program_work kovra-queue $((2 * $(small_tree_mib $((profiles * files))) + profiles * 8 + 256)) \
  $((2 * profiles * files + 4 * profiles + 20000))
# "ms cpu-ms" of one run; what the programs print goes to one file.
wall() {
  local result
  result=$(measure sh -c 'exec "$@" 2>>"$0"' "$work/stderr.log" "$@") || return 1
  echo "${result%% *} ${result##* }"
}

src="$work/src"
dst="$work/dst"
echo "making $profiles trees of $files small files ..." >&2
for i in $(seq "$profiles"); do
  /usr/bin/python3 "$(dirname "$0")/make_small_tree.py" "$src/p$i" "$files"
done
source_files=$(find "$src" -type f | wc -l)

{
  idle_profile
  profile All "$src" "$dst" _SimpleCopy
  for i in $(seq "$profiles"); do profile "P$i" "$src/p$i" "$dst/p$i" _SimpleCopy group=Queue; done
} >"$settings/profiles.dat"
names=()
for i in $(seq "$profiles"); do names+=("P$i"); done

declare -A times cpus
record() { # LABEL "MS CPU-MS"
  local ms cpu
  read -r ms cpu <<<"$2"
  if [ -z "$ms" ] || [ -z "$cpu" ]; then
    echo "$1: no time; the programs printed:" >&2
    tail -20 "$work/stderr.log" >&2
    exit 1
  fi
  times[$1]+="$ms " cpus[$1]+="$cpu "
  echo "  $1: $ms ms (CPU $cpu ms)" >&2
}
fresh() { fresh_start "$dst"; }
copied() { # every source file arrived
  local n
  n=$(find "$dst" -type f 2>/dev/null | wc -l)
  [ "$n" -eq "$source_files" ] || { echo "$1 copied $n of $source_files files" >&2; exit 1; }
}

programs=("$kovra")
[ -n "$other" ] && programs+=("$other")
label() { [ "$1" = "$kovra" ] && echo "this build" || echo "other build"; }

# The sides of a round: cp -a, and for each program its one profile, its
# group and its named queue; the program's start delay first.
side_cp() { fresh; record "cp -a" "$(wall cp -a "$src" "$dst")"; }
side_one() { fresh; record "$tag: one profile" "$(wall "$program" -runprofile All -nopreview -exit)"; copied "$tag: one profile"; }
side_group() { fresh; record "$tag: group" "$(wall "$program" -rungroup Queue -nopreview -exit)"; copied "$tag: group"; }
side_names() { fresh; record "$tag: names" "$(wall "$program" -runprofile "${names[@]}" -nopreview -exit)"; copied "$tag: names"; }
loads=()
for round in $(seq "$rounds"); do
  load="$(uptime | sed 's/.*load average: //')"
  loads+=("$load")
  echo "== round $round of $rounds (load $load)" >&2
  units=(cp)
  for i in "${!programs[@]}"; do units+=("program$i"); done
  for unit in $(rotated "$round" "${units[@]}"); do
    if [ "$unit" = cp ]; then side_cp; continue; fi
    program="${programs[${unit#program}]}"
    tag="$(label "$program")"
    fresh; record "$tag: start delay" "$(wall "$program" -runprofile Idle -nopreview -exit)"
    for side in $(rotated "$round" one group names); do "side_$side"; done
  done
done
fresh
loads+=("$(uptime | sed 's/.*load average: //')")

ms() { echo "${times[$1]}" | median; }
cpu_ms() { echo "${cpus[$1]}" | median; }
per() { awk -v a="$1" -v b="$2" -v n="$profiles" 'BEGIN { printf "%.1f", (a - b) / n }'; }
# per_rounds "A1 A2 .." "B1 B2 ..": each round's (A - B) per profile, and
# their spread: "median (rounds lo-hi)".
per_rounds() {
  local each
  each=$(awk -v a="$1" -v b="$2" -v n="$profiles" 'BEGIN {
    k = split(a, x, " "); split(b, y, " ")
    for (i = 1; i <= k; i++) printf "%.1f ", (x[i] - y[i]) / n }')
  echo "$(median <<<"$each") (rounds $(range <<<"$each"))"
}
# per_profile WHAT LABEL: LABEL's cost per profile beyond one profile
# copying all trees, wall and processor time, of the medians and of the
# rounds.
per_profile() {
  local tag="$2"
  echo "wall $(per "$(ms "$tag: $1")" "$(ms "$tag: one profile")") ms, by rounds" \
    "$(per_rounds "${times[$tag: $1]}" "${times[$tag: one profile]}") ms;" \
    "CPU $(per "$(cpu_ms "$tag: $1")" "$(cpu_ms "$tag: one profile")") ms, by rounds" \
    "$(per_rounds "${cpus[$tag: $1]}" "${cpus[$tag: one profile]}") ms"
}

due=$(awk -v n="$profiles" 'BEGIN { printf "%.1f", (n - 1) * 1000 / n }')
echo
echo "== $profiles profiles of $files files ($source_files files), medians of $rounds rounds"
load_list="$(printf ' | %s' "${loads[@]}")"
echo "load averages (1, 5, 15 min) at each round and at the end:${load_list:2}"
echo "measured in $where; $(cache_note)"
printf '%-34s %10s (CPU %s ms)\n' "cp -a, all trees" "$(ms "cp -a") ms" "$(cpu_ms "cp -a")"
for program in "${programs[@]}"; do
  tag="$(label "$program")"
  delay=$(ms "$tag: start delay")
  all=$(ms "$tag: one profile")
  group=$(ms "$tag: group")
  named=$(ms "$tag: names")
  echo
  echo "-- $tag ($program)"
  printf '%-34s %10s (CPU %s ms)\n' "start delay (nothing to copy)" "$delay ms" \
    "$(cpu_ms "$tag: start delay")"
  printf '%-34s %10s (CPU %s ms)  (copying: %s ms)\n' "one profile copying all trees" "$all ms" \
    "$(cpu_ms "$tag: one profile")" "$(awk -v a="$all" -v d="$delay" 'BEGIN { print a - d }')"
  printf '%-34s %10s (CPU %s ms)\n' "-rungroup of $profiles profiles" "$group ms" \
    "$(cpu_ms "$tag: group")"
  printf '%-34s %10s (CPU %s ms)\n' "-runprofile P1 .. P$profiles" "$named ms" "$(cpu_ms "$tag: names")"
  echo "per profile beyond the copying:"
  echo "  -runprofile P1 .. P$profiles   $(per_profile names "$tag"); of the wall, the command line's" \
    "due times $due ms"
  echo "  -rungroup (the queue's own)  $(per_profile group "$tag")"
done
