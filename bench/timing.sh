# Shared by the bench scripts (sourced, not run): wall-clock timing and the
# private folders and profiles of the scripts that time the whole program.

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
# filesystem flushed before the clock stops, so a copy's write-back is part
# of its time.
# measure COMMAND...: runs it (output discarded), flushes the filesystem that
# holds $work, prints "ms peak-KiB"; a command that fails ends the script.
measure() {
  measure_as rss "$@"
}

# measure_cpu COMMAND...: the same, printing "ms cpu-ms" (the command's user
# and system time, its threads and children included).
measure_cpu() {
  measure_as cpu "$@"
}

measure_as() {
  /usr/bin/python3 - "$work" "$@" <<'PY'
import os, resource, subprocess, sys, time
work, what, command = sys.argv[1], sys.argv[2], sys.argv[3:]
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
if what == "cpu":
    print("%d %d" % (ms, (usage.ru_utime + usage.ru_stime) * 1000))
else:
    print("%d %d" % (ms, usage.ru_maxrss))
PY
}

# remove_synced PATH...: removes the trees and flushes their removal to disk, so no
# tool pays for another's deletions.
remove_synced() {
  rm -rf -- "$@"
  sync -f "$work"
}

# profile NAME SOURCE DESTINATION MODE [key=value...]: one section of a
# benchmark's profiles.dat.
profile() {
  local name="$1" source="$2" destination="$3" mode="$4"
  shift 4
  printf '[%s]\r\nguid={%s}\r\nsourcedir=%s\r\ndestinationdir=%s\r\ncopymode=%s\r\n' \
    "$name" "$(tr a-z A-Z </proc/sys/kernel/random/uuid)" "$source" "$destination" "$mode"
  for line in "$@"; do printf '%s\r\n' "$line"; done
}

# idle_profile: the section "Idle" of a profile with nothing to do (its one
# file is already copied), whose run times the program's start delay; makes
# its folders in $work.
idle_profile() {
  mkdir -p "$work/idle-src" "$work/idle-dst"
  echo idle >"$work/idle-src/idle.txt"
  cp -a "$work/idle-src/idle.txt" "$work/idle-dst/"
  profile Idle "$work/idle-src" "$work/idle-dst" _SimpleCopy
}

# program_work NAME: a fresh folder $work (removed when the script ends)
# holding a private home for the program, its settings folder $settings
# included, exported so every program the script starts uses it.
program_work() {
  work="$(mktemp -d "${TMPDIR:-/tmp}/$1-XXXXXX")"
  trap 'rm -rf -- "$work"' EXIT
  settings="$work/config/Kovra"
  mkdir -p "$work/home" "$work/config" "$work/data" "$work/run" "$settings"
  chmod 700 "$work/run"
  export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
  export XDG_RUNTIME_DIR="$work/run" QT_QPA_PLATFORM=offscreen
}
