#!/usr/bin/env bash
# Kept versions, by the program users run: `kovra -runprofile NAME -nopreview
# -exit` with a new profile's defaults and two versions kept, beside the same
# run without versions and beside `rsync -a --delete --backup --backup-dir`,
# every tree on one file system (an ext4 without discard; see timing.sh).
# Series over one tree of small files (the source), each with a destination
# that held it before some of its files changed:
#   a mirror where nothing changed (without versions it rewrites every file
#     with its own bytes; with them it compares each pair and keeps the file
#     in place), with versions beside the same mirror without them; rsync
#     (which skips every file) beside it;
#   a mirror where 1, 10 and 50 % of the files changed, once with changed
#     files of the same size (other bytes, an older time in the destination)
#     and once with changed files of other sizes: with versions beside the
#     same mirror without them (each changed file gets its version, every
#     other file is kept in place or rewritten);
#   an exact copy with 10 % of the files changed, of the same size and of
#     other sizes: with versions beside rsync --backup, which renames each
#     file it replaces into its backup folder; the exact copy without
#     versions beside it.
# Before every timed run the destination is made anew from the tree it held
# (cp -a, untimed), the version folders are given back as they were (a full
# set of two small ones, so every run of the program rotates the set and
# settles it), the other sides' trees removed, the program's folders given
# back, the file system flushed and the page cache dropped (as root). The
# sides take turns in an order that shifts every round; the program's start
# delay is measured each round with a profile that has nothing to do and
# taken off its wall and processor times. A run must leave as many files as
# its source holds, and a run with versions where files changed must have
# kept the old bytes of every changed file (the program in its newest
# version folder, rsync in its backup folder), or the script ends.
# Goals: a mirror with versions <= 1.05x the same mirror without (wall and
# processor time, nothing, 1, 10 and 50 % changed); the exact copy with
# versions <= 0.8x rsync --backup at 10 %.
# Usage: bench/versions_vs_rsync.sh [build-dir] [files] [rounds]
#          [percentages changed ("1 10 50")] [kinds of change ("same other")]
set -euo pipefail

build_dir="${1:-build}"
files="${2:-100000}"
rounds="${3:-5}"
percents="${4:-1 10 50}"
kinds="${5:-same other}"
. "$(dirname "$0")/timing.sh"
kovra="$(kovra_program "$build_dir")"
command -v rsync >/dev/null || { echo "rsync is not installed" >&2; exit 1; }
for kind in $kinds; do
  case "$kind" in same | other) ;; *) echo "unknown kind of change: $kind" >&2; exit 1 ;; esac
done
for percent in $percents; do
  case "$percent" in 1 | 2 | 4 | 5 | 10 | 20 | 25 | 50 | 100) ;;
  *) echo "a percentage must divide 100: $percent" >&2; exit 1 ;; esac
done

# The destinations of the mirrors and of the exact copy at 10 %.
variants=""
for percent in $percents 10; do
  for kind in $kinds; do
    case " $variants " in *" $percent-$kind "*) ;; *) variants+="$percent-$kind " ;; esac
  done
done
trees=$((3 + $(wc -w <<<"$variants")))
tree_mib=$(small_tree_mib "$files")
program_work versions-vs-rsync $((trees * tree_mib + 256)) \
  $((trees * $(small_tree_inodes "$files") + 20000))

src="$work/src"       # the tree now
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
# What the destination held before: the source with every (100 / PERCENT)th
# file other (other bytes of the same size, or of another size) and an hour
# older, so a comparison by time takes exactly those.
declare -A changed
for variant in $variants; do
  echo "making the destination with $variant changed ..." >&2
  cp -a "$src" "$work/old-$variant"
  changed[$variant]=$(/usr/bin/python3 - "$work/old-$variant" "$files" "${variant%-*}" \
    "${variant#*-}" <<'PY'
import os, random, sys
root, n, percent, kind = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
rng = random.Random(percent * 7 + len(kind))
count = 0
for i in range(0, n, 100 // percent):
    path = os.path.join(root, "d%d" % (i // 3000), "e%d" % (i // 100), "f%d.dat" % (i % 100))
    st = os.stat(path)
    size = st.st_size if kind == "same" else 1024 + (st.st_size + 512 + (i * 53) % 2000) % 3072
    if kind != "same" and size == st.st_size:
        size += 1
    with open(path, "wb") as f:
        f.write(rng.randbytes(size))
    os.utime(path, ns=(st.st_atime_ns, st.st_mtime_ns - 3600 * 10**9))
    count += 1
print(count)
PY
  )
done
first_changed="d0/e0/f0.dat"
program_keep

# The destination a side starts from: "old-<percent>-<kind>", or the source
# itself for the quiet mirror.
old_of() {
  case "$1" in
  mirror-0-*) echo "$src" ;;
  mirror-* | exact-*)
    local rest="${1#*-}"
    echo "$work/old-${rest%-*}"
    ;;
  esac
}

# prepare SIDE: the destination and the version folders as every timed run
# of SIDE finds them (untimed), then the common fresh start.
prepare() {
  rm -rf -- "$dst" "$vers" "$rbak"
  [ "$1" = idle ] || cp -a "$(old_of "$1")" "$dst"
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
  local old kept variant
  old="$(old_of "$1")"
  variant="${1#*-}"
  variant="${variant%-*}"
  case "$1" in
  mirror-0-versions)
    [ ! -e "$vers/1. Rizero$dst/kept.txt" ] || [ "$(cat "$vers/1. Rizero$dst/kept.txt")" = "version 1" ] ||
      { echo "the quiet mirror gave up a version" >&2; exit 1; }
    ;;
  *-versions)
    cmp -s "$vers/2. Rizero$dst/$first_changed" "$old/$first_changed" ||
      { echo "$1 kept no old bytes of $first_changed" >&2; exit 1; }
    kept=$(find "$vers/2. Rizero" -type f | wc -l)
    [ "$kept" -eq "${changed[$variant]}" ] ||
      { echo "$1 kept $kept versions, not ${changed[$variant]}" >&2; exit 1; }
    ;;
  exact-*-rsync)
    cmp -s "$rbak/$first_changed" "$old/$first_changed" ||
      { echo "rsync kept no old bytes of $first_changed" >&2; exit 1; }
    ;;
  esac
  return 0
}

# label SIDE: its name in the lines.
label() {
  local what="${1%%-*}" variant="${1#*-}" side="${1##*-}" change=""
  variant="${variant%-*}"
  case "$variant" in
  0) change="nothing changed" ;;
  *) change="${variant%-*} % changed ($([ "${variant#*-}" = same ] && echo "same size" || echo "other sizes"))" ;;
  esac
  case "$what-$side" in
  mirror-rsync) echo "rsync --backup, mirror, $change" ;;
  exact-rsync) echo "rsync --backup, $change" ;;
  *) echo "$([ "$what" = mirror ] && echo mirror || echo "exact copy"), $change, $([ "$side" = plain ] && echo "no versions" || echo versions)" ;;
  esac
}

# run_side SIDE: "ms cpu-ms" of one timed run of SIDE.
run_side() {
  local ms cpu figures
  prepare "$1"
  case "$1" in
  mirror-*-plain) figures=$(timed "$kovra" -runprofile MirrorPlain -nopreview -exit) ;;
  mirror-*-versions) figures=$(timed "$kovra" -runprofile MirrorVersions -nopreview -exit) ;;
  exact-*-plain) figures=$(timed "$kovra" -runprofile ExactPlain -nopreview -exit) ;;
  exact-*-versions) figures=$(timed "$kovra" -runprofile ExactVersions -nopreview -exit) ;;
  *-rsync) figures=$(timed rsync -a --delete --backup "--backup-dir=$rbak" "$src/" "$dst/") ;;
  esac
  read -r ms cpu <<<"$figures"
  case "$1" in *-rsync) ;; *) ms=$((ms - delay)) cpu=$((cpu - delay_cpu)) ;; esac
  check "$1"
  echo "$ms $cpu"
}

sides=(mirror-0-plain mirror-0-versions mirror-0-rsync)
for percent in $percents; do
  for kind in $kinds; do sides+=("mirror-$percent-$kind-plain" "mirror-$percent-$kind-versions"); done
done
for kind in $kinds; do sides+=("exact-10-$kind-versions" "exact-10-$kind-rsync" "exact-10-$kind-plain"); done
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
  line="round $round (load $load, at its end $(load_now)): start delay $delay ms (CPU $delay_cpu ms)"
  for side in "${sides[@]}"; do
    read -r ms cpu <<<"${got[$side]}"
    times[$side]+="$ms " cpus[$side]+="$cpu "
    line+=", $(label "$side") $ms ms (CPU $cpu ms)"
  done
  echo "$line" >&2
  loads+="$load " delays+="$delay " delay_cpus+="$delay_cpu "
done
rm -rf -- "$dst" "$vers" "$rbak"

# versus OURS PEER TEXT GOAL: one line of the ratios of two sides.
versus() {
  echo "$3: $(compared wall "${times[$1]}" "${times[$2]}");" \
    "$(compared CPU "${cpus[$1]}" "${cpus[$2]}")${4:+; goal <= $4}"
}

echo
echo "== $files files, medians of $rounds rounds; load $(range <<<"$loads") (one minute, at each" \
  "round's start), at the end $(cut -d' ' -f1-3 /proc/loadavg)"
echo "== measured in $where; $(cache_note)"
echo "start delay (taken off)  $(median <<<"$delays") ms (CPU $(median <<<"$delay_cpus") ms)"
for side in "${sides[@]}"; do
  printf '%-52s %s ms (CPU %s ms)\n' "$(label "$side")" "$(median <<<"${times[$side]}")" \
    "$(median <<<"${cpus[$side]}")"
done
versus mirror-0-versions mirror-0-plain "mirror, nothing changed, versions / none" 1.05
versus mirror-0-versions mirror-0-rsync "mirror, nothing changed, versions / rsync"
for percent in $percents; do
  for kind in $kinds; do
    versus "mirror-$percent-$kind-versions" "mirror-$percent-$kind-plain" \
      "mirror, $(label "mirror-$percent-$kind-plain" | cut -d, -f2 | sed 's/^ //'), versions / none" 1.05
  done
done
for kind in $kinds; do
  versus "exact-10-$kind-versions" "exact-10-$kind-rsync" \
    "exact copy, $(label "exact-10-$kind-plain" | cut -d, -f2 | sed 's/^ //'), versions / rsync --backup" 0.80
  versus "exact-10-$kind-versions" "exact-10-$kind-plain" \
    "exact copy, $(label "exact-10-$kind-plain" | cut -d, -f2 | sed 's/^ //'), versions / none"
done
