#!/usr/bin/env bash
# Runs the file matrix for one file (the argument) under its own Xvfb server; the display search
# starts at a number of this process's own, so matrix tests started together do not race for one.
exec xvfb-run -a -n $((100 + $$ % 800)) -s "-screen 0 1024x768x24 -noreset" \
  bash "$(dirname "$0")/file_matrix_e2e.sh" "$@"
