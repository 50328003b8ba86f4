#!/usr/bin/env bash
# One file of shipped_files.txt made missing, empty, a directory, unreadable and random bytes in
# turn (or only the ways the second argument names); each time the real game starts from a copy of
# the distribution directory, plays the break (a miss), answers the message boxes the rules show and ends through ｹﾞｰﾑ -> 終了. It must end
# normally, show no box about the file beyond those its line allows, and leave every file as it
# was. Runs inside xvfb-run; $DRAVONEL is the built game, $E2E_SHOT_DIR (optional) keeps screenshots.
. "$(dirname "$0")/../e2e/lib.sh"
file=$1
modes=${2:-missing empty directory unreadable random}
here=$(cd "$(dirname "$0")" && pwd)
read -r _ where allowed < <(awk -v f="$file" '$1 == f' "$here/shipped_files.txt")
[ -n "$where" ] || fail "$file is not in shipped_files.txt"
dist=$(dirname "$DRAVONEL")

# The rule messages a miss and the computer's turn may show (their first lines).
rule_boxes='^(どの的球にも当たらなかったので、|反則です[！!]|ラッキー! |カードの山にカードが残っていないので、|持ちカードが３９枚に達しているので、)'

# A fresh installation: the distribution directory as the build stages it (the shipped cloth
# colour, results and hint files among it) and a settings file for two players at the fastest pace
# with sound and music.
install_game() {
  rm -rf "$tmp/game" "$tmp/cfg"
  cp -r "$dist" "$tmp/game"
  mkdir -p "$tmp/cfg"
  printf '[Option]\r\nComputer=0\r\nSound=1\r\nMusic=1\r\nGameSpeed=9\r\n' > "$tmp/cfg/dravonel.ini"
}

path_of() { if [ "$where" = settings ]; then echo "$tmp/cfg/$file"; else echo "$tmp/game/$file"; fi; }

break_file() { # MODE
  local p; p=$(path_of)
  case $1 in
    missing) rm -f "$p" ;;
    empty) : > "$p" ;;
    directory) rm -f "$p"; mkdir "$p"; touch "$p/inside" ;;
    unreadable)
      if [ "$(id -u)" != 0 ]; then chmod 000 "$p"
      # Permissions do not stop root: a file that opens but fails every read stands in.
      else rm -f "$p"; ln -s /proc/self/mem "$p"; fi ;;
    random) LC_ALL=C awk -v seed="$(printf '%s' "$file" | cksum | cut -d' ' -f1)" \
              'BEGIN { srand(seed); for (i = 0; i < 3000; i++) printf "%c", 1 + int(rand() * 255) }' > "$p" ;;
  esac
}

# Every name under the two directories with its kind, mode and (for readable files) checksum.
snapshot() {
  (cd "$tmp" && find game cfg -printf '%p %y %m %l\n' | sort) > "$tmp/$1.list"
  (cd "$tmp" && find game cfg -type f -perm -u+r -exec md5sum {} + | sort -k2) >> "$tmp/$1.list"
}

# True when AFTER is BEFORE with only section Tip's TimeStamp, FilePos and StartUp added or changed
# (a settings file that was no file reads as empty). Both files with section Tip's lines taken out
# must be the same bytes, but for the line end the writer puts after a last line that had none.
only_tip_written() { # BEFORE AFTER
  LC_ALL=C awk '
    /^\[/ { tip = ($0 ~ /^\[Tip\]\r?$/) }
    tip { if ($0 !~ /^(\[Tip\]|TimeStamp=[^\r]*|FilePos=[0-9]+|StartUp=[01])\r?$/) bad = 1; next }
    { print }
    END { exit bad }' "$2" > "$tmp/settings.rest" || return 1
  LC_ALL=C awk '{ print }' "$1" | cmp -s - "$tmp/settings.rest" && return 0
  # The writer ends a last line that had no line end before it adds the section.
  { cat "$1"; printf '\r\n'; } | LC_ALL=C awk '{ print }' | cmp -s - "$tmp/settings.rest"
}

# Answers a visible message box with Enter, writing its text to $tmp/boxes; true when there was one.
# A box is what the layout dump lists as one: a window is not taken for a box by its title alone,
# since the main window's own title is the boxes' caption too and a window id read while the
# greeting closed may no longer be the main window's.
box_text() { sed -n 's/^messagebox //p' "$tmp/layout.txt" 2>/dev/null | head -1; }
answer_box() {
  grep -q '^messagebox' "$tmp/layout.txt" 2>/dev/null || return 1
  local text box
  text=$(box_text)
  echo "$text" >> "$tmp/boxes"
  box=$(xdotool search --onlyvisible --name '^Velkaro Ver1\.20$' 2>/dev/null | grep -v "^$wid$" | tail -1)
  if [ -n "$box" ]; then xdotool windowfocus --sync "$box" key Return 2>/dev/null
  else xdotool key Return 2>/dev/null; fi
  # Gone from the dump (rewritten every 200 ms) before the next box is looked for.
  for _ in $(seq 30); do
    # (The dump is replaced by a rename; between the two it is not there.)
    [ -s "$tmp/layout.txt" ] && ! grep -q '^messagebox' "$tmp/layout.txt" 2>/dev/null && return 0
    sleep 0.1
  done
  # Still there: the key went astray; the next call answers the same box again.
  sed -i '$d' "$tmp/boxes"
  return 0
}

player_is() { grep -q "^pane 5 .*\"現在のプレーヤーは Player$1 です\"$" "$tmp/layout.txt" 2>/dev/null; }

# Player1's break in shot mode 1: the cue ball on the line, aimed from below (straight up the
# line, where no ball lies), fired from the shot bar; the miss's box answered; then the turn
# runs on until it is a person's again (Player2, or Player1 after the computer's turn).
play_break() { # WHAT
  for _ in $(seq 100); do player_is 1 && break; sleep 0.1; done
  player_is 1 || fail "$1: Player1 never had the turn"
  read_view
  sleep 1.5  # the deal's card show
  shot "$1-table"
  # The placement line runs 20 LU right of the left spot's square, in the table the lab lays out
  # for this view (the cloth may be any colour here, so the line is not looked for on the screen).
  local fw fh sl st d bx by
  read -r _ fw fh _ < <(grep '^metrics ' "$tmp/layout.txt")
  echo "{\"client\": [$vw, $vh], \"frame\": [$fw, $fh]}" | "$dist/dravonel-lab" > "$tmp/table.json" || fail "lab layout"
  read -r sl st < <(sed -n 's/^ *"leftSpot": \[\([-0-9]*\), *\([-0-9]*\),.*/\1 \2/p' "$tmp/table.json")
  read -r d < <(sed -n 's/^ *"ballDiameter": \([0-9]*\).*/\1/p' "$tmp/table.json")
  [ -n "$sl" ] && [ -n "$d" ] || fail "no left spot in the lab's layout"
  bx=$((ox + (sl + 20) / 10)); by=$((oy + vh * 62 / 100))
  xdotool windowfocus --sync "$wid" || fail "$1: focus"
  xdotool mousemove "$bx" "$by" click 1
  sleep 0.5
  aim_from_below "$bx" "$by"
  xdotool mousemove $((ox + 8 + 600)) $((oy + 8 + 75)) click 3
  local first=0 left=0
  for _ in $(seq 1200); do
    if answer_box; then first=1; continue; fi
    if [ $first = 1 ]; then
      player_is 2 && left=1
      if [ "$vs_computer" = 0 ] && player_is 2; then break; fi
      if [ "$vs_computer" = 1 ] && [ $left = 1 ] && player_is 1; then break; fi
    fi
    sleep 0.1
  done
  [ $first = 1 ] || fail "$1: no message after the miss"
  if [ "$vs_computer" = 0 ]; then player_is 2 || fail "$1: the turn did not pass to Player2"
  else player_is 1 || fail "$1: the computer's turn never returned"; fi
  shot "$1-after"
}

# ｹﾞｰﾑ -> 終了; the program must end with status 0.
end_through_menu() { # WHAT
  xdotool windowfocus --sync "$wid" || fail "$1: focus before exit"
  xdotool key --window "$wid" alt+f
  wait_for '^  ｹﾞｰﾑ(&F) (open)$' || fail "$1: Alt+F did not open the Game menu"
  xdotool key x
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && fail "$1: the program did not end"
  wait "$pid"; local status=$?
  pid=""
  [ "$status" = 0 ] || fail "$1: exit status $status"
}

for mode in $modes; do
  what="$file $mode"
  install_game
  break_file "$mode"
  snapshot before
  cp "$tmp/cfg/dravonel.ini" "$tmp/settings.before" 2>/dev/null || : > "$tmp/settings.before"
  # Broken settings read as the defaults: a game against the computer.
  vs_computer=0; [ "$file" = dravonel.ini ] && vs_computer=1
  rm -f "$tmp/boxes"
  # The game reads "color.def" from its working directory.
  cd "$tmp/game"
  DRAVONEL="$tmp/game/dravonel" start_dravonel
  cd "$here"
  play_break "$what"
  end_through_menu "$what"
  if [ "$vs_computer" = 0 ] && [ "$(wc -l < "$tmp/boxes")" != 1 ]; then
    fail "$what: more boxes than the miss's: $(cat "$tmp/boxes")"
  fi
  while IFS= read -r text; do
    echo "$text" | grep -Eq "$rule_boxes" && continue
    [ "$allowed" != - ] && echo "$text" | grep -Eq "$allowed" && continue
    fail "$what: a message box the file does not call for: $text"
  done < "$tmp/boxes"
  snapshot after
  # The game writes the user level to its companion file at every start, and the hint dialog its
  # place in the hints to section Tip of the settings file; nothing else changes.
  # A settings file that was missing may be made, holding section Tip alone.
  made='^> cfg/dravonel.ini f '; grep -q '^cfg/dravonel.ini ' "$tmp/before.list" && made='^$'
  changes=$(diff "$tmp/before.list" "$tmp/after.list" | grep '^[<>]' | grep -v ' cfg/dravonel.ini.INI' |
            grep -v ' cfg/dravonel.ini$' | grep -v "$made" || true)
  [ -z "$changes" ] || fail "$what: files changed: $changes"
  if [ -f "$tmp/cfg/dravonel.ini" ] && [ ! -L "$tmp/cfg/dravonel.ini" ] && [ -r "$tmp/cfg/dravonel.ini" ]; then
    only_tip_written "$tmp/settings.before" "$tmp/cfg/dravonel.ini" ||
      fail "$what: the settings file changed outside section Tip: $(diff -a "$tmp/settings.before" "$tmp/cfg/dravonel.ini" | head -5)"
  fi
  echo "ok: $what ($(wc -l < "$tmp/boxes") box(es))"
done
echo PASS
