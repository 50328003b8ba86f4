#!/usr/bin/env bash
# A first start from a fresh settings directory, as a player sees and hears it: the hint of the day
# (how long it takes to show), then the settings sheet with the selection tune, then the table with
# the play tune. The sound goes through SDL's disk driver, in real time, into $tmp/out.raw; each
# stage's share of the recording is measured. A second start whose sheet is cancelled ends with
# exit status 0 and never shows the main window.
# Runs inside xvfb-run; $DRAVONEL is the program, $E2E_SHOT_DIR (optional) keeps the screenshots.
. "$(dirname "$0")/../e2e/lib.sh"

export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$tmp/out.raw"
rate=44100

now_ms() { echo $(($(date +%s%N) / 1000000)); }
raw_frames() { echo $(($(stat -c %s "$tmp/out.raw" 2>/dev/null || echo 0) / 4)); }
# RMS of the recording between two frame counts.
rms() {
  sox -t raw -r $rate -e signed -b 16 -c 2 "$tmp/out.raw" -n trim "$1s" "$(($2 - $1))s" stat 2>&1 |
    awk '/RMS +amplitude/{print $3}'
}
louder() { awk -v a="$1" -v b="$2" 'BEGIN{exit !(a > b)}'; }
# Waits for a window of this program with this title; sets found.
wait_window() {
  found=""
  for _ in $(seq 1000); do
    for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
      [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "$1" ] && { found=$w; return 0; }
    done
    sleep 0.01
  done
  fail "no window '$1'"
}
press_enter() { xdotool windowfocus --sync "$1" && xdotool key --clearmodifiers Return; }

mkdir -p "$tmp/cfg"
t0=$(now_ms)
VELKARO_CONFIG_DIR="$tmp/cfg" VELKARO_DUMP_LAYOUT="$tmp/layout.txt" "$DRAVONEL" > "$tmp/program.log" 2>&1 &
pid=$!

# --- The hint of the day comes first.
wait_window "$hint_title"
hint=$found
t1=$(now_ms)
echo "start to the hint of the day on screen: $((t1 - t0)) ms"
# About a fifth of a second here; only a start that waits for something it need not (the sound
# output, say) comes near this bound, which leaves room for a busy machine.
[ $((t1 - t0)) -lt 2000 ] || fail "the hint of the day took $((t1 - t0)) ms to show"
sleep 0.5
shot hint
read -r hx hy < <(xwininfo -id "$hint" | awk '/Absolute upper-left X:/{x=$4} /Absolute upper-left Y:/{y=$4} END{print x, y}')
expect_pixel hint $((hx + 3)) $((hy + 3)) "192,192,192" "the hint dialog's background"
expect_pixel hint $((hx + 150)) $((hy + 200)) "255,255,255" "the hint's white"
[ "$(raw_frames)" -lt $((rate / 10)) ] || fail "sound before the sheet"
press_enter "$hint"

# --- The sheet, with the selection tune from the moment it opens.
wait_window "$sheet_title"
sheet=$found
f1=$(raw_frames)
sleep 2.5
shot sheet
f2=$(raw_frames)
read -r sx sy < <(xwininfo -id "$sheet" | awk '/Absolute upper-left X:/{x=$4} /Absolute upper-left Y:/{y=$4} END{print x, y}')
expect_pixel sheet $((sx + 3)) $((sy + 3)) "192,192,192" "the sheet's background"
press_enter "$sheet"

# --- The table; its start sounds, then the play tune from its first paint.
wait_window "Velkaro Ver1.20"
wid=$found
f3=$(raw_frames)
sleep 4
f4=$(raw_frames)
sleep 2
f5=$(raw_frames)
shot table
selection=$(rms "$f1" "$f2")
play=$(rms "$f4" "$f5")
echo "sheet: $(((f2 - f1) * 1000 / rate)) ms recorded, RMS $selection; table after its start sounds: $(((f5 - f4) * 1000 / rate)) ms, RMS $play"
louder "$selection" 0.005 || fail "no selection tune while the sheet was open (RMS $selection)"
louder "$play" 0.005 || fail "no play tune at the table (RMS $play)"
grep -a -q '^\[Tip\]' "$tmp/cfg/dravonel.ini" || fail "the hint did not keep its place"
end_dravonel

# --- A second start: Escape on the hint writes nothing, Cancel on the sheet ends the program.
VELKARO_CONFIG_DIR="$tmp/cfg" "$DRAVONEL" > "$tmp/program.log" 2>&1 &
pid=$!
wait_window "$hint_title"
xdotool windowfocus --sync "$found" && xdotool key Escape
wait_window "$sheet_title"
xdotool windowfocus --sync "$found" && xdotool key Escape
for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  [ -n "$(xdotool search --onlyvisible --pid "$pid" --name '^Velkaro Ver1\.20$' 2>/dev/null)" ] &&
    fail "the main window showed after the sheet was cancelled"
  sleep 0.05
done
kill -0 "$pid" 2>/dev/null && fail "the program went on after the sheet was cancelled"
wait "$pid"; status=$?
pid=""
[ "$status" = 0 ] || fail "exit status $status after the sheet was cancelled"
echo "PASS"
