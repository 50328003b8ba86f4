#!/usr/bin/env bash
# The dialogs in the real game under a bare X server: About from the Help menu with this machine's
# figures; a game won on its break shows the winner dialog with its result line, remark and
# portrait while the fanfare is heard (recorded through SDL's disk driver); after OK a new game
# starts, and at the computer's first turn in it the computer's portrait flashes.
# Every shot is fixed: the test seed and deal below, the press points found with the lab.
# Runs inside xvfb-run; $DRAVONEL is the game, $E2E_SHOT_DIR (optional) keeps the screenshots.
. "$(dirname "$0")/../e2e/lib.sh"

# No shot bar, no effects, the fastest pace, the first opponent; music on, but the play tune
# names a file that is not there, so the only music is the fanfare.
mkdir -p "$tmp/cfg"
printf '[Option]\r\nProMode=0\r\nSound=0\r\nMusic=1\r\nGameSpeed=9\r\nComputerName=1\r\n[MIDI]\r\nIDMIDI_PLAY1=none.mid\r\nIDMIDI_PLAY2=none.mid\r\n' \
  > "$tmp/cfg/dravonel.ini"
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$tmp/out.raw"
# Player 1's five places, then the computer's (0 an empty place); the break scatter's seed.
export VELKARO_TEST_DEAL=0,0,0,0,2,0,0,0,0,13 VELKARO_TEST_SEED=1
start_dravonel

player_is() { grep -q "^pane 5 .*\"現在のプレーヤーは Player$1 です\"$" "$tmp/layout.txt" 2>/dev/null; }
control() { sed -n "s/^control $1 \"\(.*\)\"$/\1/p" "$tmp/layout.txt" | head -1; }
answer_boxes() {
  local w
  for w in $(xdotool search --onlyvisible --name '^Velkaro Ver1\.20$' 2>/dev/null); do
    [ "$w" = "$wid" ] && continue
    xdotool windowfocus --sync "$w" 2>/dev/null && xdotool key Return
  done
}
for _ in $(seq 100); do player_is 1 && break; sleep 0.1; done
player_is 1 || fail "player 1 never had the turn"
read_view
read -r _ mx my mw mh < <(grep '^window ' "$tmp/layout.txt" || echo "window $((ox - 5)) $((oy - 75)) 1024 768")

# --- About from the Help menu: the version, this machine's memory, the free disk space.
xdotool windowfocus --sync "$wid" || fail "focus"
xdotool key --window "$wid" alt+h
sleep 0.3
xdotool key a
wait_for '^dialog 100 ' || fail "About did not open"
sleep 0.3
shot about
memory_kb=$(( $(getconf _PHYS_PAGES) * $(getconf PAGESIZE) / 1024 ))
[ "$(control 101)" = "$memory_kb KB " ] || fail "About's memory field is '$(control 101)', not '$memory_kb KB '"
control 107 | grep -q '^[0-9][0-9]* KB $' || fail "About's disk field is '$(control 107)'"
echo "About: memory '$(control 101)', disk '$(control 107)'"
xdotool key Return
for _ in $(seq 50); do grep -q '^dialog 100 ' "$tmp/layout.txt" || break; sleep 0.1; done
grep -q '^dialog 100 ' "$tmp/layout.txt" && fail "About did not close"

# --- The game, the same on every run: the test seed fixes the break scatter's draws and the test
# deal gives each player a single card, player 1 the two (ball 2), the computer the king. For this
# seed and this view (1014x613 pixels, frame 10140x6560 LU, balls of 250 LU) the lab found
# (find_breaks.py) a break that pockets ball 2 alone: the cue ball placed at pixel (257,308) of
# the view, struck from (197,300) at the stroke's 80. That legal pot empties player 1's hand.
[ "$vw $vh" = "1014 613" ] || fail "the view is ${vw}x$vh, not the 1014x613 the break was found for"
grep -q '^metrics 10140 6560 ' "$tmp/layout.txt" || fail "the frame is not the 10140x6560 LU the break was found for"
press() { # X Y: press and release at pixel X,Y of the view (10 LU a pixel)
  xdotool mousemove $((ox + $1)) $((oy + $2)) mousedown 1
  sleep 0.2
  xdotool mouseup 1
}
break_shot() { # PX PY AX AY: the cue ball on the placement line at PX,PY, then the stroke from AX,AY
  xdotool windowfocus --sync "$wid" || fail "focus"
  press "$1" "$2"
  sleep 0.5
  press "$3" "$4"
}
break_shot 257 308 197 300
winner=""
for _ in $(seq 300); do
  winner=$(grep '^dialog 168 ' "$tmp/layout.txt" 2>/dev/null) && break
  sleep 0.1
done
[ -n "$winner" ] || fail "the break did not end the game with the winner dialog"
player_is 1 || fail "the winner dialog opened with player 2 to shoot"
want="あなたの勝ちです"
raw_at=$(stat -c %s "$tmp/out.raw" 2>/dev/null || echo 0)
sleep 3
shot winner
result=$(control 143); remark=$(control 173); face=$(control 171)
echo "winner: $winner / result '$result' / remark '$remark' / portrait '$face'"
[ "$result" = "$want" ] || fail "result line '$result', not '$want'"
[ "$face" = "96x144" ] || fail "the winner's portrait is '$face', not 96x144"
[ -n "$remark" ] && [ "$remark" != "A" ] || fail "no remark"
# The fanfare: three seconds of the recording after the dialog opened are not silent.
bytes=$(( $(stat -c %s "$tmp/out.raw") - raw_at ))
[ "$bytes" -gt 100000 ] || fail "the sound output recorded only $bytes bytes"
tail -c "$bytes" "$tmp/out.raw" > "$tmp/fanfare.raw"
rms=$(sox -t raw -r 44100 -e signed -b 16 -c 2 "$tmp/fanfare.raw" -n stat 2>&1 | sed -n 's/^RMS     amplitude: *//p')
echo "fanfare RMS $rms over $bytes bytes"
awk -v r="$rms" 'BEGIN { exit !(r > 0.005) }' || fail "the fanfare is silent (RMS $rms)"

# --- OK: a new game, player 1 to break with a full hand.
w=$(xdotool search --onlyvisible --name '^勝利者$' | head -1)
[ -n "$w" ] || fail "no window for the winner dialog"
xdotool windowfocus --sync "$w" && xdotool key Return
for _ in $(seq 100); do grep -q '^dialog 168 ' "$tmp/layout.txt" || break; sleep 0.1; done
grep -q '^dialog 168 ' "$tmp/layout.txt" && fail "the winner dialog did not close"
for _ in $(seq 100); do player_is 1 && break; sleep 0.1; done
player_is 1 || fail "no new game after OK"
# The new game's first paint racks the balls again: ball 1 stands at the rack's apex.
racked=""
for _ in $(seq 15); do
  sleep 1
  shot newgame
  [ "$(pixel newgame $((ox + 748)) $((oy + 345)))" != "$(pixel newgame $((ox + 600)) $((oy + 345)))" ] && racked=1 && break
done
[ -n "$racked" ] || fail "no rack on the table after OK"

# --- The computer's turn in the new game: the scatter's next draws (16 to 30 of the seed) make
# a break from (257,345), struck from (197,341), leave the table to the computer with no foul and
# no winner (the lab, with either spin the game may carry over); the computer's portrait flashes.
break_shot 257 345 197 341
portrait=""
for _ in $(seq 300); do
  answer_boxes
  portrait=$(grep '^dialog 162 ' "$tmp/layout.txt" 2>/dev/null) && break
  grep -q '^dialog 168 ' "$tmp/layout.txt" 2>/dev/null && fail "the second break ended the game"
  sleep 0.1
done
[ -n "$portrait" ] || fail "no turn portrait at the computer's turn"
shot portrait
echo "portrait: $portrait"
read -r _ _ px py pw ph <<< "$portrait"
[ "$((px + pw / 2)),$((py + ph / 2))" = "$(( (mx + mw / 2) )),$(( (my + mh / 2) ))" ] ||
  echo "note: portrait centre $((px + pw / 2)),$((py + ph / 2)) over a window centred at $((mx + mw / 2)),$((my + mh / 2))"
echo PASS
