#!/usr/bin/env bash
# Kept versions, by the program users run: `kovra -runprofile NAME -nopreview
# -exit` with a new profile's defaults and two versions kept, beside the same
# run without versions and beside `rsync -a --delete --backup --backup-dir`,
# every tree on one file system (an ext4 without discard; see timing.sh).
# Two series over a tree of small files:
#   a mirror where nothing changed (without versions it rewrites every file
#     with its own bytes; with them it compares each pair and keeps the file
#     in place): with versions at most 1.1x the same mirror without them;
#     rsync (which skips every file) beside it;
#   an exact copy with every tenth file changed (new bytes, another size, a
#     new time): with versions at most 1.0x rsync --backup, which renames
#     each file it replaces into its backup folder; the exact copy without
#     versions beside it.
# Before every timed run the destination is made anew from the tree it held
# (cp -a, untimed), the version folders are given back as they were (a full
# set of two small ones, so every run of the program rotates the set and
# settles it), the other sides' trees removed, the program's folders given
# back, the file system flushed and the page cache dropped (as root). The
# sides take turns in an order that shifts every round; the program's start
# delay is measured each round with a profile that has nothing to do and
# taken off its wall and processor times. A run must leave as many files as
# its source holds, and a run with versions of the exact copy must have
# kept the old bytes of every changed file (the program in its newest
# version folder, rsync in its backup folder), or the script ends.
# Goals: the quiet mirror with versions <= 1.1x without; the exact copy with
# versions <= 1.0x rsync --backup.
# Usage: bench/versions_vs_rsync.sh [build-dir] [files] [rounds]
set -euo pipefail

build_dir="${1:-build}"
files="${2:-100000}"
rounds="${3:-5}"
. "$(dirname "$0")/timing.sh"
kovra="$(kovra_program "$build_dir")"
command -v rsync >/dev/null || { echo "rsync is not installed" >&2; exit 1; }

tree_mib=$(small_tree_mib "$files")
program_work versions-vs-rsync $((4 * tree_mib + 256)) $((4 * $(small_tree_inodes "$files") + 20000))

src="$work/src"       # the tree now
old="$work/old"       # the tree before every tenth file changed
dst="$work/dst"       # the destination of every side
vers="$work/versions" # the program's version folders
rbak="$work/rsync-backup"
mkdir -p "$src"
{
  idle_profile
  profile MirrorPlain "$src" "$dst" _Mirroring
  profile MirrorVersions "$src" "$dst" _Mirroring "backupdir=$vers" backups=2
  profile ExactPlain "$src" "$dst" _ExactCopy
  profile ExactVersions "$src" "$dst" _ExactCopy "backupdir=$vers" backups=2
} >"$settings/profiles.dat"

echo "making $files small files ..." >&2
/usr/bin/python3 "$(dirname "$0")/make_small_tree.py" "$src" "$files"
cp -a "$src" "$old"
# Every tenth file anew: other bytes, another size, a later time.
changed=$(/usr/bin/python3 - "$src" "$files" <<'PY'
import os, sys
root, n = sys.argv[1], int(sys.argv[2])
data = os.urandom(8192)
count = 0
for i in range(0, n, 10):
    path = os.path.join(root, "d%d" % (i // 3000), "e%d" % (i // 100), "f%d.dat" % (i % 100))
    with open(path, "wb") as f:
        f.write(data[i % 1024 : i % 1024 + 1100 + (i * 53) % 3000])
    count += 1
print(count)
PY
)
first_changed="d0/e0/f0.dat"
program_keep

# prepare SIDE: the destination and the version folders as every timed run
# of SIDE finds them (untimed), then the common fresh start.
prepare() {
  rm -rf -- "$dst" "$vers" "$rbak"
  case "$1" in
  mirror-*) cp -a "$src" "$dst" ;;
  *) cp -a "$old" "$dst" ;;
  esac
  local n
  for n in 1 2; do
    mkdir -p "$vers/$n. Rizero$dst"
    echo "version $n" >"$vers/$n. Rizero$dst/kept.txt"
  done
  fresh_start
}

# check SIDE: what the run must have left.
check() {
  expect_files "$dst" "$files" "$1"
  case "$1" in
  exact-versions)
    cmp -s "$vers/2. Rizero$dst/$first_changed" "$old/$first_changed" ||
      { echo "exact-versions kept no old bytes of $first_changed" >&2; exit 1; }
    local kept
    kept=$(find "$vers/2. Rizero" -type f | wc -l)
    [ "$kept" -eq "$changed" ] || { echo "exact-versions kept $kept versions, not $changed" >&2; exit 1; }
    ;;
  exact-rsync)
    cmp -s "$rbak/$first_changed" "$old/$first_changed" ||
      { echo "rsync kept no old bytes of $first_changed" >&2; exit 1; }
    ;;
  mirror-versions)
    [ ! -e "$vers/1. Rizero$dst/kept.txt" ] || [ "$(cat "$vers/1. Rizero$dst/kept.txt")" = "version 1" ] ||
      { echo "the quiet mirror gave up a version" >&2; exit 1; }
    ;;
  esac
  return 0
}

label() {
  case "$1" in
  mirror-plain) echo "mirror, no versions" ;;
  mirror-versions) echo "mirror, versions" ;;
  mirror-rsync) echo "rsync --backup (mirror)" ;;
  exact-plain) echo "exact copy, no versions" ;;
  exact-versions) echo "exact copy, versions" ;;
  exact-rsync) echo "rsync --backup (10 %)" ;;
  esac
}

# run_side SIDE: "ms cpu-ms" of one timed run of SIDE.
run_side() {
  local ms cpu figures
  prepare "$1"
  case "$1" in
  mirror-plain) figures=$(timed "$kovra" -runprofile MirrorPlain -nopreview -exit) ;;
  mirror-versions) figures=$(timed "$kovra" -runprofile MirrorVersions -nopreview -exit) ;;
  exact-plain) figures=$(timed "$kovra" -runprofile ExactPlain -nopreview -exit) ;;
  exact-versions) figures=$(timed "$kovra" -runprofile ExactVersions -nopreview -exit) ;;
  *-rsync) figures=$(timed rsync -a --delete --backup "--backup-dir=$rbak" "$src/" "$dst/") ;;
  esac
  read -r ms cpu <<<"$figures"
  case "$1" in *-rsync) ;; *) ms=$((ms - delay)) cpu=$((cpu - delay_cpu)) ;; esac
  check "$1"
  echo "$ms $cpu"
}

sides=(mirror-plain mirror-versions mirror-rsync exact-plain exact-versions exact-rsync)
declare -A times cpus
loads="" delays="" delay_cpus=""
for round in $(seq "$rounds"); do
  load=$(load_now)
  prepare idle
  figures=$(timed "$kovra" -runprofile Idle -nopreview -exit)
  read -r delay delay_cpu <<<"$figures"
  declare -A got=()
  order=$(rotated "$round" "${sides[@]}" | tr '\n' ' ')
  for side in $order; do got[$side]=$(run_side "$side"); done
  line="round $round (load $load, order $order): start delay $delay ms (CPU $delay_cpu ms)"
  for side in "${sides[@]}"; do
    read -r ms cpu <<<"${got[$side]}"
    times[$side]+="$ms " cpus[$side]+="$cpu "
    line+=", $(label "$side") $ms ms (CPU $cpu ms)"
  done
  echo "$line" >&2
  loads+="$load " delays+="$delay " delay_cpus+="$delay_cpu "
done
rm -rf -- "$dst" "$vers" "$rbak"

echo
echo "== $files files ($changed changed for the exact copy), medians of $rounds rounds; load" \
  "$(range <<<"$loads") (one minute, at each round's start), at the end $(cut -d' ' -f1-3 /proc/loadavg)"
echo "== measured in $where; $(cache_note)"
echo "start delay (taken off)  $(median <<<"$delays") ms (CPU $(median <<<"$delay_cpus") ms)"
for side in "${sides[@]}"; do
  printf '%-28s %s ms (CPU %s ms)\n' "$(label "$side")" "$(median <<<"${times[$side]}")" \
    "$(median <<<"${cpus[$side]}")"
done
echo "quiet mirror, versions / none:  $(compared wall "${times[mirror-versions]}" "${times[mirror-plain]}");" \
  "$(compared CPU "${cpus[mirror-versions]}" "${cpus[mirror-plain]}"); goal <= 1.10"
echo "quiet mirror, versions / rsync: $(compared wall "${times[mirror-versions]}" "${times[mirror-rsync]}");" \
  "$(compared CPU "${cpus[mirror-versions]}" "${cpus[mirror-rsync]}")"
echo "exact copy 10 %, versions / rsync --backup: $(compared wall "${times[exact-versions]}" "${times[exact-rsync]}");" \
  "$(compared CPU "${cpus[exact-versions]}" "${cpus[exact-rsync]}"); goal <= 1.00"
echo "exact copy 10 %, versions / none: $(compared wall "${times[exact-versions]}" "${times[exact-plain]}");" \
  "$(compared CPU "${cpus[exact-versions]}" "${cpus[exact-plain]}")"
