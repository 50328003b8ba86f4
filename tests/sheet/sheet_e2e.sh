#!/usr/bin/env bash
# The settings sheet in the running game: menu command ｵﾌﾟｼｮﾝ opens it over the table, each tab
# shows, and Escape closes it without writing a setting; once with no settings file, once with a
# two-player, silenced one. Runs inside xvfb-run; $DRAVONEL is the program, $E2E_SHOT_DIR
# (optional) keeps the screenshots of the pages.
. "$(dirname "$0")/../e2e/lib.sh"

help_windows() { xdotool search --onlyvisible --name '^Velkaro ヘルプ' 2>/dev/null; }

wait_help() { # TITLE-PATTERN: waits for a visible help window whose title matches
  for _ in $(seq 100); do
    for w in $(help_windows); do
      xdotool getwindowname "$w" | grep -q "$1" && return 0
    done
    sleep 0.1
  done
  return 1
}

# Takes the screen as NAME once it has changed from the picture BEFORE and then stood still.
shot_changed() { # NAME BEFORE
  local last="" now
  for _ in $(seq 60); do
    import -window root "$tmp/$1.png" || fail "screenshot $1"
    now=$(md5sum < "$tmp/$1.png")
    if [ "$now" != "$(md5sum < "$tmp/$2.png")" ] && [ "$now" = "$last" ]; then
      [ -n "${E2E_SHOT_DIR:-}" ] && cp "$tmp/$1.png" "$E2E_SHOT_DIR/"
      return 0
    fi
    last=$now
    sleep 0.2
  done
  return 1
}

# Opens the sheet from the menu and photographs its three tabs as NAME_game, NAME_option and
# NAME_sound (with HELP=1, F1 over the sheet then opens the help at its contents); then closes
# it with Escape.
look_at_sheet() {
  sleep 0.5
  shot "$1_table"
  xdotool windowfocus --sync "$wid" || fail "focus"
  xdotool key --window "$wid" alt+o
  # The game asks first whether the game in play may end: OK.
  box=$(find_window '^Velkaro Ver1\.20$')
  [ -n "$box" ] || fail "ｵﾌﾟｼｮﾝ did not ask first"
  xdotool windowfocus --sync "$box" && xdotool key Return
  sheet=$(find_window '^MorvaneWin95版$')
  [ -n "$sheet" ] || fail "ｵﾌﾟｼｮﾝ did not open the settings sheet"
  xdotool windowfocus --sync "$sheet" 2>/dev/null
  shot_changed "$1_game" "$1_table" || fail "$1: the sheet was never drawn"
  xdotool key ctrl+Tab
  shot_changed "$1_option" "$1_game" || fail "$1: option tab did not show"
  xdotool key ctrl+Tab
  shot_changed "$1_sound" "$1_option" || fail "$1: sound tab did not show"
  if [ "${HELP:-0}" = 1 ]; then
    xdotool key F1
    wait_help 'Velkaro ヘルプ - 目次$' || fail "F1 over the sheet opened no help at the contents"
    sleep 0.5
    shot "$1_help"
    xdotool windowraise "$sheet" windowfocus --sync "$sheet" 2>/dev/null
    sleep 0.3
  fi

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
HELP=1 look_at_sheet sheet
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
