#!/usr/bin/env bash
# Runs the file matrix for one file (the argument): each way of breaking it at once, each under its
# own Xvfb server. The game mostly waits on its timers, so five at a time cost little more than one.
# Display searches start at numbers of this process's own, so runs started together do not race.
file=$1
dir=$(dirname "$0")
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
pids=()
modes=(missing empty directory unreadable random)
for i in "${!modes[@]}"; do
  xvfb-run -a -n $((100 + ($$ % 600) * 6 + i)) -s "-screen 0 1024x768x24 -noreset" \
    bash "$dir/file_matrix_e2e.sh" "$file" "${modes[$i]}" > "$logs/$i" 2>&1 &
  pids+=($!)
done
status=0
for i in "${!modes[@]}"; do
  wait "${pids[$i]}" || status=1
  cat "$logs/$i"
done
exit $status
