#!/usr/bin/env bash
# The help in the real game under a bare X server: F1 opens it beside the table at the contents
# and the game goes on; a second F1 keeps one window; the help alone with --help-viewer; and a
# game without its help files says so in one message and goes on.
# Runs inside xvfb-run; $DRAVONEL is the program, $E2E_SHOT_DIR (optional) keeps the screenshots.
. "$(dirname "$0")/../e2e/lib.sh"

help_windows() { xdotool search --onlyvisible --name '^Velkaro ヘルプ' 2>/dev/null; }

wait_help() { # TITLE-PATTERN: waits for a visible help window whose title matches
  for _ in $(seq 100); do
    for w in $(help_windows); do
      xdotool getwindowname "$w" | grep -q "$1" && { hw=$w; return 0; }
    done
    sleep 0.1
  done
  return 1
}

mkdir -p "$tmp/cfg"
printf '[Option]\r\nComputer=0\r\nSound=0\r\nMusic=0\r\n' > "$tmp/cfg/dravonel.ini"
start_dravonel
wait_for '^pane 5 .*"現在のプレーヤーは Player1 です"$' || fail "Player1 never had the turn"
sleep 1
xdotool windowfocus --sync "$wid" key F1
wait_help 'Velkaro ヘルプ - 目次$' || fail "F1 opened no help at the contents"
sleep 1
shot f1-help
xdotool search --onlyvisible --name '^Velkaro Ver1\.20$' | grep -qx "$wid" || fail "the game window went away"
xdotool windowfocus --sync "$wid" key F1
sleep 1
[ "$(help_windows | wc -l)" = 1 ] || fail "a second F1 made a second help window"
# The Help menu's pro tricks item brings the same window to its page.
xdotool windowfocus --sync "$wid" key alt+h
sleep 0.5
xdotool key t
wait_help 'Velkaro ヘルプ - ビリヤードプロの必殺技$' || fail "the pro tricks item did not show its page"
[ "$(help_windows | wc -l)" = 1 ] || fail "the menu made a second help window"
end_dravonel

# The help alone, at the pro tricks.
"$DRAVONEL" --help-viewer 6 > "$tmp/viewer.log" 2>&1 &
pid=$!
wait_help 'ビリヤードプロの必殺技$' || fail "--help-viewer 6 showed no help"
xdotool search --onlyvisible --name '^Velkaro Ver1\.20$' >/dev/null 2>&1 && fail "--help-viewer started a game"
shot viewer
end_dravonel

# No help files beside the program: one message naming the file, then the game goes on.
mkdir -p "$tmp/bare"
cp "$DRAVONEL" "$tmp/bare/dravonel"
DRAVONEL="$tmp/bare/dravonel" start_dravonel
wait_for '^pane 5 .*"現在のプレーヤーは Player1 です"$' || fail "the bare game never started"
xdotool windowfocus --sync "$wid" key F1
box=$(find_window '^Velkaro Ver1\.20$')
[ -n "$box" ] || fail "no message for the missing help file"
shot missing
help_windows >/dev/null && fail "a help window opened without help files"
xdotool windowfocus --sync "$box" key Return
sleep 0.5
xdotool search --onlyvisible --name '^Velkaro Ver1\.20$' | grep -qx "$wid" || fail "the game ended after the message"
kill -0 "$pid" || fail "the game ended after the message"
end_dravonel
echo PASS
