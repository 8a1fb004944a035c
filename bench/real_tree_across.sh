#!/usr/bin/env bash
# A real tree copied across file systems with a new profile's defaults: the
# tree is read where it lies (by default /usr/share, on the root file
# system) and copied onto the file system measured (an ext4 image of the
# script's own where the folder named is no ext4 without discard; see
# timing.sh), beside `rsync -a` of the same tree. With no in-kernel copy
# between two file systems every read waits for the disk, which is what the
# one worker's read-ahead of the next files is for. Before every timed run
# the copy before is removed, the program's folders given back, the file
# system flushed and the page cache dropped (as root); each copy is timed up
# to its data on disk. The sides take turns in an order that shifts every
# round. Printed: each run's wall and CPU time (user + system of the process
# and its children) with the one-minute load, the medians, and the ratios of
# the wall and of the CPU time with the rounds' spread. The program's start
# delay (about 4 s by its rules) is measured each round with a profile that
# has nothing to do and taken off that round's wall and CPU time. A second
# build folder adds its program as a third side (an earlier build, say).
#
# Target: wall <= 1.0 x rsync -a.
#
# Usage: bench/real_tree_across.sh [build-dir] [rounds] [tree] [other-build-dir]
set -euo pipefail

build_dir="${1:-build}"
rounds="${2:-5}"
tree="${3:-/usr/share}"
other_dir="${4:-}"
. "$(dirname "$0")/timing.sh"
kovra="$(kovra_program "$build_dir")"
other=""
[ -z "$other_dir" ] || other="$(kovra_program "$other_dir")"
command -v rsync >/dev/null || { echo "rsync is not installed" >&2; exit 1; }
[ -d "$tree" ] || { echo "no folder $tree" >&2; exit 1; }
tree_mib=$(du -sm "$tree" 2>/dev/null | cut -f1)
tree_entries=$(find "$tree" 2>/dev/null | wc -l)
tree_files=$(find "$tree" -type f 2>/dev/null | wc -l)
program_work real-across $((tree_mib + tree_mib / 2 + 512)) $((tree_entries + 50000))
[ "$(findmnt -no TARGET -T "$tree")" != "$(findmnt -no TARGET -T "$work")" ] ||
  echo "warning: $tree lies on the file system measured; the copy is not across two" >&2

dst="$work/dst"
{
  idle_profile
  profile Defaults "$tree" "$dst" _SimpleCopy
} >"$settings/profiles.dat"
program_keep

declare -A wall cpu loads round_wall round_cpu round_ratios
delay=0 delay_cpu=0 delays="" delay_cpus=""
record() { # LABEL "wall cpu"
  local label="$1" w c now
  read -r w c <<<"$2"
  [[ "$w" =~ ^[0-9]+$ && "$c" =~ ^[0-9]+$ ]] || { echo "no figures for $label" >&2; exit 1; }
  now=$(load_now)
  case "$label" in kovra*) w=$((w - delay)) c=$((c - delay_cpu)) ;; esac
  wall[$label]+="$w " cpu[$label]+="$c " loads[$label]+="$now "
  round_wall[$label]=$w round_cpu[$label]=$c
  echo "  $label: wall $w ms, cpu $c ms (load $now)" >&2
}
copied() { expect_files "$dst" "$tree_files" "$1"; }
# The program's start delay, timed with the idle profile.
start_delay() {
  fresh_start
  local w c figures
  figures=$(timed "$kovra" -runprofile Idle -nopreview -exit)
  read -r w c <<<"$figures"
  delay=$w delay_cpu=$c
  delays+="$w " delay_cpus+="$c "
  echo "  start delay: $w ms (CPU $c ms)" >&2
}
side_rsync() {
  fresh_start "$dst"; record "rsync -a" "$(timed rsync -a "$tree/" "$dst/")"; copied "rsync -a"
}
side_kovra() {
  fresh_start "$dst"
  record "kovra, defaults" "$(timed "$kovra" -runprofile Defaults -nopreview -exit)"
  copied "kovra, defaults"
}
side_other() {
  fresh_start "$dst"
  record "kovra (other build), defaults" \
    "$(timed "$other" -runprofile Defaults -nopreview -exit)"
  copied "kovra (other build), defaults"
}
round_ratio() { # NAME A B
  local a="${round_wall[$2]:-}" b="${round_wall[$3]:-}"
  [ -n "$a" ] && [ -n "$b" ] || return 0
  round_ratios[$1]+="$(ratio "$a" "$b") "
  round_ratios[$1-cpu]+="$(ratio "${round_cpu[$2]}" "${round_cpu[$3]}") "
}

sides=(rsync kovra)
[ -z "$other" ] || sides+=(other)
echo "== $tree: $tree_mib MiB, $tree_entries entries, $tree_files files; $(uptime)" >&2
for round in $(seq "$rounds"); do
  echo "== round $round of $rounds: $(uptime)" >&2
  start_delay
  round_wall=() round_cpu=()
  for side in $(rotated "$round" "${sides[@]}"); do "side_$side"; done
  round_ratio kovra "kovra, defaults" "rsync -a"
  round_ratio other "kovra (other build), defaults" "rsync -a"
done
fresh_start "$dst"

med() { echo "$1" | median; }
echo
echo "== $tree copied across file systems, medians of $rounds rounds (the program's wall and CPU without its start delay)"
echo "== machine: $(nproc) processors; load at the end: $(uptime)"
echo "== measured in $where; $(cache_note)"
printf '%-32s %9s %9s %12s\n' side "wall ms" "cpu ms" "load"
printf '%-32s %9s %9s\n' "start delay (taken off)" "$(med "$delays")" "$(med "$delay_cpus")"
for label in "rsync -a" "kovra, defaults" "kovra (other build), defaults"; do
  [ -n "${wall[$label]:-}" ] || continue
  printf '%-32s %9s %9s %12s\n' "$label" "$(med "${wall[$label]}")" "$(med "${cpu[$label]}")" \
    "$(echo "${loads[$label]}" | range)"
done
echo
show() { # TEXT NAME LABEL
  printf '%-40s wall %s (median of the rounds %s, rounds %s)  cpu %s (median of the rounds %s, rounds %s)\n' \
    "$1" "$(ratio "$(med "${wall[$3]}")" "$(med "${wall[rsync -a]}")")" \
    "$(median <<<"${round_ratios[$2]}")" "$(range <<<"${round_ratios[$2]}")" \
    "$(ratio "$(med "${cpu[$3]}")" "$(med "${cpu[rsync -a]}")")" \
    "$(median <<<"${round_ratios[$2-cpu]}")" "$(range <<<"${round_ratios[$2-cpu]}")"
}
show "defaults / rsync -a (goal wall <= 1.00)" kovra "kovra, defaults"
[ -z "$other" ] || show "other build / rsync -a" other "kovra (other build), defaults"
