# Shared by the bench scripts (sourced, not run): wall-clock timing.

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
