#!/usr/bin/env bash
# The dialogs in the real game under a bare X server: About from the Help menu with this machine's
# figures; against the computer its portrait flashes at its turn; a game played to its end shows
# the winner dialog with its result line, remark and portrait while the fanfare is heard (recorded
# through SDL's disk driver), and after OK a new game starts.
# Runs inside xvfb-run; $DRAVONEL is the game, $E2E_SHOT_DIR (optional) keeps the screenshots.
# $DIALOGS_DEAL is the test deal (player 1's five places, then the computer's; 0 an empty place).
. "$(dirname "$0")/../e2e/lib.sh"

# No shot bar, no effects, the fastest pace, the first opponent; music on, but the play tune
# names a file that is not there, so the only music is the fanfare.
mkdir -p "$tmp/cfg"
printf '[Option]\r\nProMode=0\r\nSound=0\r\nMusic=1\r\nGameSpeed=9\r\nComputerName=1\r\n[MIDI]\r\nIDMIDI_PLAY1=none.mid\r\nIDMIDI_PLAY2=none.mid\r\n' \
  > "$tmp/cfg/dravonel.ini"
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$tmp/out.raw"
export VELKARO_TEST_DEAL="${DIALOGS_DEAL:-}"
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

# --- The game: the test deal gives each player a single card, so the first legal pot of it wins.
# Player 1 breaks into the rack; then on every turn of player 1 the pointer presses and releases
# on the placement spot (placing the cue ball when it is in hand, else striking the cue ball away
# from the spot), then once more below it. The computer plays its own turns.
x=$((ox + 257)); y=$((oy + 345))
press() { # X Y DX DY: press at X,Y and release DX,DY further
  xdotool mousemove "$1" "$2" mousedown 1
  sleep 0.2
  xdotool mousemove $(($1 + $3)) $(($2 + $4))
  sleep 0.1
  xdotool mouseup 1
}
# A foul of player 1's: the card-draw dialog wants its deck clicked, then OK.
take_card() {
  local w
  w=$(xdotool search --onlyvisible --name '^持ちのカード追加$' 2>/dev/null | head -1)
  [ -z "$w" ] && return 1
  eval "$(xdotool getwindowgeometry --shell "$w")"
  xdotool mousemove $((X + 60)) $((Y + 60)) click 1
  sleep 1.5
  xdotool windowfocus --sync "$w" 2>/dev/null && xdotool key Return
  echo "took a foul card" >> "$tmp/log"
  return 0
}
xdotool windowfocus --sync "$wid" || fail "focus"
press "$x" "$y" 0 0      # the cue ball on the placement line
sleep 0.5
press $((x - 60)) "$y" 0 0  # the break, straight into the rack

portrait=""; winner=""; turns=0; idle=0
for _ in $(seq 4800); do
  answer_boxes
  take_card && idle=0
  [ -z "$portrait" ] && portrait=$(grep '^dialog 162 ' "$tmp/layout.txt" 2>/dev/null) && { shot portrait; echo "portrait: $portrait"; }
  winner=$(grep '^dialog 168 ' "$tmp/layout.txt" 2>/dev/null) && break
  if player_is 1 && [ -z "$(grep '^dialog ' "$tmp/layout.txt" 2>/dev/null)" ]; then
    idle=$((idle + 1))
    if [ "$idle" -ge 15 ]; then
      xdotool windowfocus --sync "$wid" 2>/dev/null
      if [ $((turns % 2)) = 0 ]; then press "$x" "$y" 0 0; else press "$x" $((y + 60)) 0 0; fi
      turns=$((turns + 1)); idle=0
    fi
  else
    idle=0
  fi
  sleep 0.1
done
[ -n "$portrait" ] || fail "no turn portrait at the computer's turn"
read -r _ _ px py pw ph <<< "$portrait"
[ "$((px + pw / 2)),$((py + ph / 2))" = "$(( (mx + mw / 2) )),$(( (my + mh / 2) ))" ] ||
  echo "note: portrait centre $((px + pw / 2)),$((py + ph / 2)) over a window centred at $((mx + mw / 2)),$((my + mh / 2))"
[ -n "$winner" ] || fail "the game never ended with the winner dialog ($turns presses of player 1)"
echo "player 1 pressed $turns times"
cat "$tmp/log" 2>/dev/null
# The shooter who emptied the hand is the winner; the status bar still names that player.
if player_is 2; then want="私の勝ちです"; else want="あなたの勝ちです"; fi
raw_at=$(stat -c %s "$tmp/out.raw" 2>/dev/null || echo 0)
sleep 3
shot winner
result=$(control 143); remark=$(control 173); face=$(control 171)
echo "winner: $winner / result '$result' / remark '$remark' / portrait '$face'"
[ "$result" = "$want" ] || fail "result line '$result', not '$want'"
[ -z "$face" ] && echo "note: no portrait picture (the pictures are not in this build)"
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
echo PASS
