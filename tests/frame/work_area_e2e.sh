#!/usr/bin/env bash
# A desktop whose panel takes the bottom 68 pixels of a 1024 x 768 screen: the window is sized
# from the area left to windows and lies inside it, status bar and all.
# Runs inside xvfb-run; $DRAVONEL is the program, $E2E_SHOT_DIR (optional) keeps the screenshots.
. "$(dirname "$0")/../e2e/lib.sh"

xprop -root -f _NET_WORKAREA 32cccc -set _NET_WORKAREA "0, 0, 1024, 700" || fail "cannot set the work area"
start_dravonel

# 700 high: 2 x 700 - 362 = 1038 across, narrowed twice to fit 1014.
size=$(xwininfo -id "$wid" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w "x" h}')
[ "$size" = "998x648" ] || fail "window is $size"
grep -q "^table 998 552$" "$tmp/layout.txt" || fail "table area"
# The outer frame (whatever border and title bar the window manager adds) inside the work area.
read -r ax ay < <(xwininfo -id "$wid" | awk '/Absolute upper-left X:/{x=$4} /Absolute upper-left Y:/{y=$4} END{print x, y}')
read -r ow oh < <(xwininfo -id "$wid" -frame | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w, h}')
[ "$ay" -ge 0 ] && [ $((ay + 648)) -le 700 ] || fail "the window runs from $ay to $((ay + 648)), past the panel at 700"
[ "$ax" -ge 0 ] && [ $((ax + 998)) -le 1024 ] || fail "the window runs across from $ax"
[ "$oh" -le 700 ] || fail "the outer frame is $oh high"
read -r _ cx cy _ _ < <(grep '^client ' "$tmp/layout.txt")
read -r _ sy sh _ < <(grep '^statusbar ' "$tmp/layout.txt")
[ $((cy + sy + sh)) -le 700 ] || fail "the status bar ends at $((cy + sy + sh)), under the panel"

end_dravonel
echo PASS
