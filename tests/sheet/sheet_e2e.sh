#!/usr/bin/env bash
# The settings sheet in the running game: menu command ｵﾌﾟｼｮﾝ opens it over the table, each tab
# shows, and Escape closes it without writing a setting; once with no settings file, once with a
# two-player, silenced one. Runs inside xvfb-run; $DRAVONEL is the program, $E2E_SHOT_DIR
# (optional) keeps the screenshots of the pages.
. "$(dirname "$0")/../e2e/lib.sh"

# Opens the sheet from the menu and photographs its three tabs as NAME_game, NAME_option and
# NAME_sound; then closes it with Escape.
look_at_sheet() {
  xdotool windowfocus --sync "$wid" || fail "focus"
  xdotool key --window "$wid" alt+o
  # The game asks first whether the game in play may end: OK.
  box=""
  for _ in $(seq 100); do
    box=$(xdotool search --onlyvisible --name '^Velkaro Ver1\.20$' 2>/dev/null | grep -v "^$wid$" | head -1)
    [ -n "$box" ] && break
    sleep 0.1
  done
  [ -n "$box" ] || fail "ｵﾌﾟｼｮﾝ did not ask first"
  xdotool windowfocus --sync "$box" && xdotool key Return
  sheet=""
  for _ in $(seq 100); do
    sheet=$(xdotool search --onlyvisible --name '^MorvaneWin95版$' 2>/dev/null | head -1)
    [ -n "$sheet" ] && break
    sleep 0.1
  done
  [ -n "$sheet" ] || fail "ｵﾌﾟｼｮﾝ did not open the settings sheet"
  xdotool windowfocus --sync "$sheet" 2>/dev/null
  sleep 0.5
  shot "$1_game"
  xdotool key ctrl+Tab
  sleep 0.4
  shot "$1_option"
  xdotool key ctrl+Tab
  sleep 0.4
  shot "$1_sound"
  # The three pages look different: the tabs really changed.
  [ "$(md5sum < "$tmp/$1_game.png")" != "$(md5sum < "$tmp/$1_option.png")" ] || fail "$1: option tab did not show"
  [ "$(md5sum < "$tmp/$1_option.png")" != "$(md5sum < "$tmp/$1_sound.png")" ] || fail "$1: sound tab did not show"

  xdotool key Escape
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name '^MorvaneWin95版$' > /dev/null 2>&1 || break
    sleep 0.1
  done
  xdotool search --onlyvisible --name '^MorvaneWin95版$' > /dev/null 2>&1 && fail "$1: Escape did not close the sheet"
  kill -0 "$pid" 2>/dev/null || fail "$1: the game ended with the sheet"
}

start_dravonel
# The greeting's hint has written its place in section Tip; the pages must add nothing.
cp "$tmp/cfg/dravonel.ini" "$tmp/greeted.ini"
look_at_sheet sheet
cmp -s "$tmp/cfg/dravonel.ini" "$tmp/greeted.ini" || fail "looking at the pages wrote the settings file"
end_dravonel

mkdir -p "$tmp/cfg"
printf '[Option]\r\nComputer=0\r\nKillSound=1\r\nMusic=0\r\nKyuSound=0\r\nSound=0\r\nShotMode=2\r\nGameSpeed=9\r\n[User]\r\nUserLevel=3\r\n' > "$tmp/cfg/dravonel.ini"
start_dravonel
cp "$tmp/cfg/dravonel.ini" "$tmp/before.ini"
look_at_sheet silenced
cmp -s "$tmp/cfg/dravonel.ini" "$tmp/before.ini" || fail "looking at the pages changed the settings file"
end_dravonel
echo "PASS"
