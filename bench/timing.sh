# shellcheck shell=bash
# Shared by the bench scripts (sourced, not run): where a script measures,
# the steps before every timed run, the clock, the figures, and the private
# folders and profiles of the scripts that time the whole program. The
# method is described in bench/README.md.
#
# Settings from the environment (each script's arguments stay as they were):
#   KOVRA_BENCH_DIR          the folder to measure in, or to put the image in
#                            (default: $TMPDIR, else /tmp)
#   KOVRA_BENCH_IMAGE=0      never make an image: measure where told, warned
#   KOVRA_BENCH_DROP_CACHES=0  keep the page cache between timed runs

# A command that fails inside $(...) fails the substitution as well.
shopt -s inherit_errexit

# The program users run, from the build folder $1; the script ends when it
# is missing.
kovra_program() {
  local program
  program="$(realpath -m "$1/bin/kovra")"
  [ -x "$program" ] || { echo "missing $program: build the target kovra" >&2; return 1; }
  echo "$program"
}

# ---------------------------------------------------------------------------
# Figures.

# The one-minute load.
load_now() { cut -d' ' -f1 /proc/loadavg; }

# median: of the numbers on stdin (spaces or lines); the mean of the middle
# two when their count is even.
median() {
  tr -s ' \t' '\n\n' | grep -v '^$' | sort -g |
    awk '{ a[NR] = $1 } END { if (NR % 2) print a[(NR + 1) / 2];
                              else if (NR) print (a[NR / 2] + a[NR / 2 + 1]) / 2 }'
}

# range: "lowest-highest" of the numbers on stdin.
range() {
  tr -s ' \t' '\n\n' | grep -v '^$' | sort -g |
    awk 'NR == 1 { lo = $1 } { hi = $1 } END { if (NR) print lo "-" hi }'
}

# ratio A B [DIGITS]: A / B.
ratio() { awk -v a="$1" -v b="$2" -v d="${3:-2}" 'BEGIN { if (b <= 0) b = 1; printf "%.*f", d, a / b }'; }

# round_ratios "A1 A2 ..." "B1 B2 ..." [DIGITS]: each round's A / B.
round_ratios() {
  awk -v a="$1" -v b="$2" -v d="${3:-2}" 'BEGIN {
    n = split(a, x, " "); split(b, y, " ")
    for (i = 1; i <= n; i++) printf "%.*f ", d, x[i] / (y[i] > 0 ? y[i] : 1) }'
}

# compared WHAT "OURS" "PEER" [DIGITS]: one figure of a side beside its
# peer's over the rounds (both lists in round order): the ratio of the
# medians, the median of the rounds' ratios and their spread. WHAT names
# the figure ("wall", "CPU").
compared() {
  local what="$1" ours="$2" peer="$3" digits="${4:-2}" ratios ours_median peer_median
  ratios=$(round_ratios "$ours" "$peer" "$digits")
  ours_median=$(median <<<"$ours")
  peer_median=$(median <<<"$peer")
  echo "$what $(ratio "$ours_median" "$peer_median" "$digits")x ($ours_median ms against" \
    "$peer_median ms; median of the rounds' ratios $(median <<<"$ratios")x, rounds" \
    "$(range <<<"$ratios")x)"
}

# rotated ROUND SIDE...: the sides in the order of this round, shifted by one
# each round, so no side always runs first or right after the same other.
rotated() {
  local round="$1"
  shift
  local n=$# i
  local sides=("$@")
  for ((i = 0; i < n; i++)); do echo "${sides[$(((i + round - 1) % n))]}"; done
}

# ---------------------------------------------------------------------------
# Where a script measures: one ext4 file system mounted without discard.
# On a file system that discards on removal, removing 100,000 files takes
# minutes in the background and slows whatever runs next; across two file
# systems `cp -a` loses copy_file_range. As root, where the named folder is
# not such a file system, the script makes an ext4 image of its own there,
# mounts it through a loop device with direct I/O (so its pages are cached
# once, as a disk's are) and measures in it; without root it measures where
# it is told and warns.

bench_root="" bench_mount="" bench_loop="" bench_runtime=""

# has_discard OPTIONS: the mount options name discard (not nodiscard).
has_discard() { tr ',' '\n' <<<"$1" | grep -qx discard; }

# bench_cleanup: the script's trees removed, its image unmounted and
# removed. Runs when the script ends, however it ends.
bench_cleanup() {
  local status=$?
  trap - EXIT INT TERM HUP
  cd /
  if [ -n "$bench_mount" ]; then
    local tries=0
    until umount "$bench_mount" 2>/dev/null; do
      tries=$((tries + 1))
      if [ "$tries" -ge 10 ]; then
        echo "warning: $bench_mount is busy; detached lazily" >&2
        umount -l "$bench_mount" || true
        break
      fi
      sleep 1
    done
    [ -z "$bench_loop" ] || losetup -d "$bench_loop" 2>/dev/null || true
  fi
  [ -z "$bench_root" ] || rm -rf -- "$bench_root"
  [ -z "$bench_runtime" ] || rm -rf -- "$bench_runtime"
  exit "$status"
}

# bench_place NAME MIB [INODES]: $work, a fresh folder where the script
# measures, removed when the script ends. MIB and INODES size the image
# where one is made (room for every tree the script holds at once); the
# image gets room beyond MIB for what the file system keeps of its own (the
# inode tables, 256 bytes an inode, the journal, the folders' blocks) and
# keeps no blocks back for root, so MIB of files fit. Says where it measures
# on stderr, and sets $where to one line for the results.
bench_place() {
  local name="$1" mib="$2" inodes="${3:-}"
  local base="${KOVRA_BENCH_DIR:-${TMPDIR:-/tmp}}"
  mkdir -p "$base"
  bench_root="$(mktemp -d "$(realpath "$base")/kovra-$name-XXXXXX")"
  trap bench_cleanup EXIT
  trap 'exit 130' INT TERM HUP
  local fstype options
  fstype="$(findmnt -no FSTYPE -T "$bench_root")"
  options="$(findmnt -no OPTIONS -T "$bench_root")"
  if [ "$fstype" = ext4 ] && ! has_discard "$options"; then
    work="$bench_root"
    where="$work (ext4 mounted $options)"
  elif [ "$(id -u)" -eq 0 ] && [ "${KOVRA_BENCH_IMAGE:-1}" != 0 ]; then
    local image="$bench_root/ext4.img"
    local size=$((mib + ${inodes:-0} * 256 / 1048576 + mib / 16 + 160))
    fallocate -l "${size}M" "$image" 2>/dev/null || truncate -s "${size}M" "$image"
    # The inode tables and the journal written now, not by a kernel thread
    # while the rounds run.
    mkfs.ext4 -q -F -m 0 -E lazy_itable_init=0,lazy_journal_init=0,nodiscard \
      ${inodes:+-N "$inodes"} "$image"
    bench_loop="$(losetup --find --show --direct-io=on "$image" 2>/dev/null ||
      losetup --find --show "$image")"
    mkdir "$bench_root/mnt"
    mount -t ext4 -o nodiscard "$bench_loop" "$bench_root/mnt"
    bench_mount="$bench_root/mnt"
    work="$bench_mount"
    where="$work (an ext4 image of $size MiB on $bench_loop, mounted $(findmnt -no OPTIONS "$work"); $(findmnt -no TARGET -T "$base") is $fstype with ${options})"
  else
    work="$bench_root"
    where="$work ($fstype mounted $options)"
    echo "warning: $work is not an ext4 file system mounted without discard, and no image" \
      "can be made here (needs root); the figures may not be fair" >&2
  fi
  echo "measuring in $where" >&2
}

# ---------------------------------------------------------------------------
# Before every timed run.

# can_drop_caches: true where the script may drop the page cache.
can_drop_caches() { [ "${KOVRA_BENCH_DROP_CACHES:-1}" != 0 ] && [ "$(id -u)" -eq 0 ]; }

# cache_note: one line saying what fresh_start does with the page cache.
cache_note() {
  if can_drop_caches; then
    echo "page cache dropped before every timed run"
  else
    echo "page cache kept between timed runs"
  fi
}

# fresh_start [TREE...]: what the other tools made removed, the program's
# folders given back as program_keep found them, the file system flushed,
# and the page cache dropped where the script can; the same before every
# timed run of every side.
fresh_start() {
  [ $# -eq 0 ] || rm -rf -- "$@"
  program_reset
  sync -f "$work"
  if can_drop_caches; then
    echo 3 >/proc/sys/vm/drop_caches
  fi
}

# Wall time in nanoseconds of $runs runs of a command (after one warm-up run).
time_runs() {
  "$@" >/dev/null
  local start end
  start=$(date +%s%N)
  for _ in $(seq "$runs"); do
    "$@" >/dev/null
  done
  end=$(date +%s%N)
  echo $((end - start))
}

# The whole program's scripts time one process at a time, each with the
# file system flushed before the clock stops, so a copy's write-back is part
# of its time.
# measure COMMAND...: runs it (output discarded), flushes the file system
# that holds $work, prints "ms peak-KiB cpu-ms": the wall time, the peak
# memory and the processor time (user and system, the command and what it
# waited for) as the kernel counts them for the command; a command that
# fails ends the script. The processor time is what a loaded machine
# disturbs least: a side that waits for another's processes loses wall time,
# not processor time.
measure() {
  /usr/bin/python3 - "$work" "$@" <<'PY'
import os, resource, subprocess, sys, time
work, command = sys.argv[1], sys.argv[2:]
start = time.monotonic()
code = subprocess.call(command, stdout=subprocess.DEVNULL)
fd = os.open(work, os.O_RDONLY)
os.syncfs(fd) if hasattr(os, "syncfs") else os.sync()
os.close(fd)
ms = (time.monotonic() - start) * 1000
usage = resource.getrusage(resource.RUSAGE_CHILDREN)
if code != 0:
    print("command failed (%d): %s" % (code, " ".join(command[:4])), file=sys.stderr)
    sys.exit(1)
print("%d %d %d" % (ms, usage.ru_maxrss, (usage.ru_utime + usage.ru_stime) * 1000))
PY
}

# timed_ms COMMAND...: the milliseconds of measure alone; a command that
# fails ends the script.
timed_ms() {
  local figures
  figures=$(measure "$@")
  echo "${figures%% *}"
}

# timed COMMAND...: "ms cpu-ms" of measure; a command that fails ends the
# script.
timed() {
  local figures
  figures=$(measure "$@")
  echo "${figures%% *} ${figures##* }"
}

# expect_files DIR COUNT WHAT: ends the script unless DIR holds COUNT files
# (a run that reports success must have done the work it was timed for).
expect_files() {
  local got
  got=$(find "$1" -type f 2>/dev/null | wc -l)
  [ "$got" -eq "$2" ] || { echo "$3 left $got files in $1, not $2" >&2; exit 1; }
}

# ---------------------------------------------------------------------------
# The program users run, in a private home.

# profile NAME SOURCE DESTINATION MODE [key=value...]: one section of a
# benchmark's profiles.dat.
profile() {
  local name="$1" source="$2" destination="$3" mode="$4"
  shift 4
  printf '[%s]\r\nguid={%s}\r\nsourcedir=%s\r\ndestinationdir=%s\r\ncopymode=%s\r\n' \
    "$name" "$(tr a-z A-Z </proc/sys/kernel/random/uuid)" "$source" "$destination" "$mode"
  for line in "$@"; do printf '%s\r\n' "$line"; done
}

# idle_profile: the section "Idle" of a profile with nothing to do, whose
# run times the program's start delay; makes its folders in $work. Its one
# file is already copied: a run refuses an empty source folder as an error
# before it lists anything, so an empty one would not take a run's steps.
idle_profile() {
  mkdir -p "$work/idle-src" "$work/idle-dst"
  echo idle >"$work/idle-src/idle.txt"
  cp -a "$work/idle-src/idle.txt" "$work/idle-dst/"
  profile Idle "$work/idle-src" "$work/idle-dst" _SimpleCopy
}

# program_settings [key=value...]: the program's settings.dat in $settings:
# the splash off (shown, it stays at least a second on every start), and the
# keys given.
program_settings() {
  {
    printf '[settings]\r\nshowsplashscreen=0\r\n'
    for line in "$@"; do printf '%s\r\n' "$line"; done
  } >"$settings/settings.dat"
}

# program_home FOLDER: a private home for the program in FOLDER, its
# settings folder $settings included (the splash off), exported so every
# program the script starts uses it. The runtime folder is one short folder
# in /tmp for the whole script, removed at its end: the program refuses a
# runtime folder where its socket's path would not fit (107 bytes), and
# FOLDER may lie deep.
program_home() {
  settings="$1/config/Kovra"
  mkdir -p "$1/home" "$1/config" "$1/data" "$settings"
  [ -n "$bench_runtime" ] || bench_runtime="$(mktemp -d /tmp/kvrun-XXXXXX)"
  chmod 700 "$bench_runtime"
  export HOME="$1/home" XDG_CONFIG_HOME="$1/config" XDG_DATA_HOME="$1/data"
  export XDG_RUNTIME_DIR="$bench_runtime" QT_QPA_PLATFORM=offscreen
  program_settings
}

# program_keep: the program's folders (settings, data, home) as they are now,
# kept aside once its profiles and settings are written; program_reset gives
# them back before every timed run. A run adds to them (the day's run log,
# the statistics, the profile's last run), so without it each run of the
# program would start from what the runs before it left, the first round
# from nothing and the last from the most, while a peer starts the same way
# every time.
program_kept=""
program_keep() {
  program_kept="$work/program-start"
  rm -rf -- "$program_kept"
  mkdir -p "$program_kept"
  cp -a "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$HOME" "$program_kept/"
}
program_reset() {
  [ -n "$program_kept" ] || return 0
  rm -rf -- "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$HOME"
  cp -a "$program_kept/$(basename "$XDG_CONFIG_HOME")" "$XDG_CONFIG_HOME"
  cp -a "$program_kept/$(basename "$XDG_DATA_HOME")" "$XDG_DATA_HOME"
  cp -a "$program_kept/$(basename "$HOME")" "$HOME"
}

# program_work NAME MIB [INODES]: bench_place, and a private home for the
# program in $work.
program_work() {
  bench_place "$@"
  program_home "$work"
}

# ---------------------------------------------------------------------------
# Trees.

# small_tree_mib FILES: MiB a tree of make_small_tree.py takes (a block of
# 4 KiB a file, and its folders).
small_tree_mib() { echo $(($1 * 4 / 1024 + $1 / 100 * 4 / 1024 + 16)); }

# small_tree_inodes FILES: inodes a tree of make_small_tree.py takes (its
# files, a folder for every 100 files and a parent for every 3,000).
small_tree_inodes() { echo $(($1 + $1 / 100 + $1 / 3000 + 2)); }
