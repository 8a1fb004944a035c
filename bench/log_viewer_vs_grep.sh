#!/usr/bin/env bash
# A 50 MB day log of 2,000 runs (20 profiles, a run every few minutes),
# filtered to one profile in the log viewer against grep finding that
# profile's runs in the same file (the lines of its run markers, written to
# a file: with its output on /dev/null grep stops at the first match). The
# viewer is timed from the moment the user chooses the day on the calendar,
# with the profile already chosen (kv_log_viewer_open), to the first filtered
# screen painted and to the whole filtered page in place and painted; then
# the whole day, for comparison; each with the processor time the viewer's
# process spent beside it. grep's time, wall and processor, is its work on
# the file without its start: one grep over the file given five times less one grep over it
# once, divided by four (the median of three such pairs in the round). Taking an
# empty grep's time off a single run does not do on a busy machine: a start
# there varies by more than grep's whole work, and the difference goes
# negative. The day is written on an ext4 without discard (see timing.sh)
# and flushed before the rounds. The two run in turn, round by round, the
# first of them changing every round, with a warm cache (one untimed run of
# each first: what is compared is the work on the day, not the disk's read
# of it); the figures are medians (each ratio the median of the rounds'
# ratios), and the load is printed with every round.
# Goals: first filtered screen <= 2x grep, whole filtered page <= 5x grep.
# Usage: bench/log_viewer_vs_grep.sh [build-dir] [rounds]
set -euo pipefail

build_dir="${1:-build}"
runs="${2:-9}"
viewer="$build_dir/bench/kv_log_viewer_open"
if [ ! -x "$viewer" ]; then
  echo "missing $viewer: build the target kv_log_viewer_open (needs Google Benchmark for bench/)" >&2
  exit 1
fi

. "$(dirname "$0")/timing.sh"
bench_place log-viewer 512 20000
program_home "$work/home"
mkdir -p "$work/settings/logs"
log="$work/settings/logs/log-20250102.log"

guid=$(/usr/bin/python3 - "$log" <<'PY'
import random, sys
random.seed(7)
guids = ["{%08X-4B1D-4C2A-9E3F-%012X}" % (0x5EED0000 + i, 0xC0FFEE000 + i) for i in range(20)]
blocks, target = 2000, 50 * 1024 * 1024
per_block = target // blocks
sep = "&nbsp;&nbsp;&nbsp;|&nbsp;&nbsp;&nbsp;"
out = []
for n in range(blocks):
    guid, number = guids[n % len(guids)], random.randrange(126)
    minute = n * 720 // blocks
    dt = "02/01/2025 %02d:%02d:00" % (minute // 60, minute % 60)
    name = "Profile %d" % (n % len(guids))
    lines = ['<!-- START LOG 20250102 "%s" #%d -->' % (guid, number),
             '<div style="white-space:nowrap;">',
             '<span class="summary">%s%s<span class="logstart"><span style="background-color:#FFDD81;"><b>Start</b></span>: %s</span></span><br />' % (dt, sep, name)]
    size, i = 0, 0
    while size < per_block - 900:
        kind = ("action", "action", "action", "action", "information", "error", "advice")[i % 7]
        if kind == "action":
            line = '<span class="action">%s%sFile copied: /home/user/documents/project-%d/file%05d.txt  =>  /backup/documents/project-%d/file%05d.txt <i><small><span style="color:#FF0000;"><b>[Source file newer than destination file]</b></span></small></i></span><br />' % (dt, sep, n, i, n, i)
        elif kind == "information":
            line = '<span class="information">%s%s<span style="color:#008000;"><b>[Information]</b></span> Single thread started, processing %d file(s) and directory(ies)</span><br />' % (dt, sep, i)
        elif kind == "error":
            line = '<span class="error">%s%s<span style="color:#FF0000;"><b>[Error]</b></span> Could not create directory: /backup/x%d (<b>Error code #13: Permission denied.</b>)</span><br />' % (dt, sep, i)
        else:
            line = '<span class="advice">%s%s<span style="color:#FF8000;"><b>[Note]</b></span> File is in use: /home/user/locked%d.db</span><br />' % (dt, sep, i)
        lines.append(line)
        size += len(line) + 2
        i += 1
    lines += ['<span class="summary">%s%s<span style="background-color:#FAEFA1;"><b>&raquo; Summary</b></span>: Processed data: <b>%d</b>, Errors: <b>%d</b>, Notes: <b>%d</b></span><br />' % (dt, sep, i, i // 7, i // 7),
              '<span class="summary">%s%s<span class="logend"><span style="background-color:#FFDD81;"><b>End</b></span>: %s</span><br /></span><br />' % (dt, sep, name),
              '</div>',
              '<!-- END LOG 20250102 "%s" #%d -->' % (guid, number)]
    out.append("\r\n".join(lines))
with open(sys.argv[1], "w", newline="") as f:
    f.write("\r\n".join(out) + "\r\n")
print(guids[3])
PY
)
sync -f "$work"
bytes=$(stat -c %s "$log")
echo "day log: $bytes bytes, 2000 runs of 20 profiles; filtering to $guid"

# grep's work on the day and its start, in milliseconds, wall and
# processor time: a grep over the file once and one over it five times,
# their difference over four being the work of one pass; three such pairs,
# the median of each figure. The clock runs around the process alone.
grep_figures() {
  /usr/bin/python3 - "$work" "$guid" "$log" <<'PY'
import os, resource, statistics, subprocess, sys
from time import monotonic_ns as time_ns
work, guid, log = sys.argv[1:]
def run(out, files):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    with open(os.path.join(work, out), "wb") as f:
        start = time_ns()
        subprocess.call(["grep", "-F", "-h", "-e", '"%s"' % guid] + files, stdout=f)
        wall = (time_ns() - start) / 1e6
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    cpu = (after.ru_utime + after.ru_stime - before.ru_utime - before.ru_stime) * 1000
    return wall, cpu
works, starts, cpus = [], [], []
for _ in range(3):
    once, once_cpu = run("grep.out", [log])
    five, five_cpu = run("grep5.out", [log] * 5)
    works.append((five - once) / 4)
    starts.append(once - (five - once) / 4)
    cpus.append((five_cpu - once_cpu) / 4)
print("grep_ms=%.3f" % statistics.median(works))
print("grep_start_ms=%.3f" % statistics.median(starts))
print("grep_cpu_ms=%.3f" % statistics.median(cpus))
PY
}

results="$work/results"
: >"$results"
# One warm-up of each, then the rounds.
grep -F -e "\"$guid\"" "$log" >"$work/grep.out"
"$viewer" "$work/settings" 20250102 "$guid" >/dev/null 2>&1
# run_grep / run_viewer: one side of a round, its figures into $results.
run_grep() {
  local grep_round
  grep_round=$(grep_figures)
  echo "$grep_round" >>"$results"
  grep_ms=$(echo "$grep_round" | grep '^grep_ms=' | cut -d= -f2)
  grep_cpu_ms=$(echo "$grep_round" | grep '^grep_cpu_ms=' | cut -d= -f2)
}
run_viewer() {
  "$viewer" "$work/settings" 20250102 "$guid" >"$work/round" 2>/dev/null
  cat "$work/round" >>"$results"
}
for round in $(seq "$runs"); do
  load=$(load_now)
  echo "round_load=$load" >>"$results"
  for side in $(rotated "$round" grep viewer); do "run_$side"; done
  awk -F= -v g="$grep_ms" -v c="$grep_cpu_ms" '
    $1 == "filtered_first_painted_ms" { printf "first_ratio=%.4f\n", $2 / g }
    $1 == "filtered_loaded_painted_ms" { printf "whole_ratio=%.4f\n", $2 / g }
    $1 == "filtered_first_painted_cpu_ms" { printf "first_cpu_ratio=%.4f\n", $2 / (c > 0 ? c : 1) }
    $1 == "filtered_loaded_painted_cpu_ms" { printf "whole_cpu_ratio=%.4f\n", $2 / (c > 0 ? c : 1) }' \
    "$work/round" >>"$results"
  echo "round $round (load $load): grep $grep_ms ms (CPU $grep_cpu_ms ms); viewer: first filtered" \
    "screen painted $(sed -n 's/^filtered_first_painted_ms=//p' "$work/round") ms (CPU" \
    "$(sed -n 's/^filtered_first_painted_cpu_ms=//p' "$work/round") ms), whole filtered page" \
    "painted $(sed -n 's/^filtered_loaded_painted_ms=//p' "$work/round") ms (CPU" \
    "$(sed -n 's/^filtered_loaded_painted_cpu_ms=//p' "$work/round") ms)" >&2
done
value() { grep "^$1=" "$results" | cut -d= -f2 | median; }
spread() { grep "^$1=" "$results" | cut -d= -f2 | range; }

grep_lines=$(wc -l <"$work/grep.out")
echo "grep: $(value grep_ms) ms (CPU $(value grep_cpu_ms) ms) to find the profile's" \
     "$((grep_lines / 2)) runs ($grep_lines marker lines; its start, $(value grep_start_ms) ms, taken off)"
echo "viewer, the profile chosen, from choosing the day: first filtered screen shown after" \
     "$(value filtered_first_ms) ms, painted after $(value filtered_first_painted_ms) ms;" \
     "lines known after $(value filtered_shown_ms) ms; whole filtered page in place after" \
     "$(value filtered_loaded_ms) ms, painted after $(value filtered_loaded_painted_ms) ms," \
     "$(value filtered_lines) lines (longest stall $(value filtered_longest_stall_ms) ms)"
echo "viewer, then all profiles: first screen painted after $(value day_first_painted_ms) ms;" \
     "whole day in place after $(value day_loaded_ms) ms, painted after" \
     "$(value day_loaded_painted_ms) ms, $(value day_lines) lines" \
     "(longest stall $(value day_longest_stall_ms) ms)"
echo "viewer: peak memory $(value peak_kib) KiB"
echo "viewer, processor time: first filtered screen painted after" \
     "$(value filtered_first_painted_cpu_ms) ms, whole filtered page after $(value filtered_loaded_painted_cpu_ms) ms"
echo "ratio first filtered screen painted / grep: wall $(value first_ratio)x (rounds $(spread first_ratio)x);" \
     "CPU $(value first_cpu_ratio)x (rounds $(spread first_cpu_ratio)x) (goal <= 2)"
echo "ratio whole filtered page painted / grep: wall $(value whole_ratio)x (rounds $(spread whole_ratio)x);" \
     "CPU $(value whole_cpu_ratio)x (rounds $(spread whole_cpu_ratio)x) (goal <= 5)"
loads=$(grep '^round_load=' "$results" | cut -d= -f2 | sort -n)
echo "(medians of $runs rounds; one-minute load at the rounds' starts $(echo "$loads" | head -1) to $(echo "$loads" | tail -1);" \
  "at the end $(cut -d' ' -f1-3 /proc/loadavg); measured in $where)"
