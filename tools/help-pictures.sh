#!/usr/bin/env bash
# Makes the help's pictures from the real game under a bare X server: the table with the cue and
# the guide while aiming (help/pages/table.png) and the shot bar (help/pages/shotbar.png).
# Usage: tools/help-pictures.sh [path/to/dravonel]   (default build/dist/dravonel). Needs xvfb-run.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
export DRAVONEL=${1:-$here/build/dist/dravonel}
[ -n "${HELP_PICTURES_INNER:-}" ] || exec env HELP_PICTURES_INNER=1 xvfb-run -a -s '-screen 0 1024x768x24' "$0" "$@"

. "$here/tests/e2e/lib.sh"
out=$here/help/pages

mkdir -p "$tmp/cfg"
printf '[Option]\r\nComputer=0\r\nProMode=1\r\nShotMode=1\r\nSound=0\r\nMusic=0\r\n' > "$tmp/cfg/dravonel.ini"
start_dravonel
wait_for '^pane 5 .*"現在のプレーヤーは Player1 です"$' || fail "Player1 never had the turn"
read_view
sleep 1.5

# Place the break ball on the placement line, a little below the middle.
by=$((oy + vh * 58 / 100))
shot placing
left=$((ox + 5)) width=$((vw / 2 - 45))
bx=$(convert "$tmp/placing.png" -crop "${width}x1+${left}+${by}" +repage txt:- |
  awk -F'[,:]' -v left="$left" '/\(0,0,0\)/ {x = $1 + left} END {if (x) print x; else exit 1}') || fail "no line"
xdotool mousemove "$bx" "$by" click 1
sleep 0.5

# Aim from behind the ball, towards the rack on the right, and hold the button: cue and guide.
xdotool mousemove $((bx - 140)) $((by + 4)) mousedown 1
sleep 0.2
xdotool mousemove $((bx - 150)) $((by + 4))
sleep 0.5
shot aiming
convert "$tmp/aiming.png" -crop "${vw}x${vh}+${ox}+${oy}" +repage -resize 48% "$out/table.png"

# Release: the shot bar opens over the card strip.
xdotool mouseup 1
sleep 1
shot bar
convert "$tmp/bar.png" -crop "800x98+${ox}+${oy}" +repage -resize 60% "$out/shotbar.png"
end_dravonel || true
echo "wrote $out/table.png and $out/shotbar.png"
