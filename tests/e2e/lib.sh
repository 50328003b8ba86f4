# Shared pieces of the end-to-end scripts: the real game program under a bare X server (the
# scripts run inside xvfb-run). $DRAVONEL is the program; $E2E_SHOT_DIR, when set, keeps the
# screenshots. Source it, then call the functions; $tmp is the script's scratch directory.
set -u
export QT_QPA_PLATFORM=xcb
tmp=$(mktemp -d)
pid=""
cleanup() { [ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$tmp"; }
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  [ -f "$tmp/program.log" ] && grep -v QStandardPaths "$tmp/program.log" | tail -20
  exit 1
}

# The greeting's dialogs: the hint of the day, then the settings sheet at start-up.
hint_title='今日のヒント'
sheet_title='Velkaroのﾌﾟﾛﾊﾞﾃｨ'

# Starts the game with the settings directory $tmp/cfg and the layout dump $tmp/layout.txt, passes
# through its greeting (pass_greeting) and waits until the main window has been dumped; sets pid,
# wid and greeting. Arguments go to the program. This is the one way the end-to-end scripts start
# the game.
start_dravonel() {
  mkdir -p "$tmp/cfg"
  rm -f "$tmp/layout.txt"
  VELKARO_CONFIG_DIR="$tmp/cfg" VELKARO_DUMP_LAYOUT="$tmp/layout.txt" "$DRAVONEL" "$@" > "$tmp/program.log" 2>&1 &
  pid=$!
  pass_greeting
  for _ in $(seq 100); do
    [ -s "$tmp/layout.txt" ] && return 0
    sleep 0.1
  done
  fail "the main window was never dumped"
}

# Passes through the greeting of the game running as $pid as a player does: Enter on the hint of
# the day (its close button, the "show at the next start" box left as it is), then Enter on the
# settings sheet (OK). A settings file with StartUp=1 in section Tip has no hint; the sheet always
# comes. Returns when the main window shows; sets wid and greeting (the titles of the greeting's
# dialogs in order, each followed by "|").
pass_greeting() {
  wid=""
  greeting=""
  local w name i
  local -A pressed=()
  for i in $(seq 300); do
    kill -0 "$pid" 2>/dev/null || fail "the program ended before its main window showed (greeting: $greeting)"
    for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
      name=$(xdotool getwindowname "$w" 2>/dev/null) || continue
      case "$name" in
        "Velkaro Ver1.20") wid=$w ;;
        "$hint_title"|"$sheet_title")
          # A dialog still there a second after its Enter did not have the key yet: again.
          [ -n "${pressed[$w]:-}" ] && [ $((i - pressed[$w])) -lt 10 ] && continue
          [ -z "${pressed[$w]:-}" ] && greeting="$greeting$name|"
          pressed[$w]=$i
          xdotool windowfocus --sync "$w" 2>/dev/null && xdotool key --clearmodifiers Return 2>/dev/null
          ;;
      esac
    done
    [ -n "$wid" ] && return 0
    sleep 0.1
  done
  fail "the main window never showed (greeting: $greeting)"
}

# Ends the running game program.
end_dravonel() {
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  pid=""
}

# Waits up to 10 s for a line of the layout dump to match PATTERN.
wait_for() {
  for _ in $(seq 100); do grep -q "$1" "$tmp/layout.txt" 2>/dev/null && return 0; sleep 0.1; done
  return 1
}

# Prints the first visible window whose title matches PATTERN, other than the main window $wid,
# waiting up to 10 s for it; prints nothing when none comes.
find_window() {
  local w=""
  for _ in $(seq 100); do
    w=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | grep -v "^${wid:-none}$" | head -1)
    [ -n "$w" ] && break
    sleep 0.1
  done
  echo "$w"
}

# Shot mode 1's aim: press 100 pixels straight below the screen point X Y, nudge, release (the
# shot bar opens on the release).
aim_from_below() { # X Y
  xdotool mousemove "$1" $(($2 + 100)) mousedown 1
  sleep 0.2
  xdotool mousemove "$1" $(($2 + 101))
  sleep 0.2
  xdotool mouseup 1
  sleep 1
}

# Sets ox, oy (the view's top-left on the screen), vw, vh from the layout dump.
read_view() {
  local cx cy vx vy
  read -r _ cx cy _ _ < <(grep '^client ' "$tmp/layout.txt")
  read -r _ vx vy vw vh < <(grep '^view ' "$tmp/layout.txt")
  ox=$((cx + vx)); oy=$((cy + vy))
}

shot() { # NAME: the whole screen into $tmp/NAME.png
  import -window root "$tmp/$1.png" || fail "screenshot $1"
  [ -n "${E2E_SHOT_DIR:-}" ] && cp "$tmp/$1.png" "$E2E_SHOT_DIR/"
  return 0
}

pixel() { # NAME X Y -> "r,g,b"
  convert "$tmp/$1.png" -format "%[fx:round(255*p{$2,$3}.r)],%[fx:round(255*p{$2,$3}.g)],%[fx:round(255*p{$2,$3}.b)]" info:
}

expect_pixel() { # NAME X Y WANT WHAT
  local got
  got=$(pixel "$1" "$2" "$3")
  [ "$got" = "$4" ] || fail "$5 at $2,$3 is $got, not $4"
}

region() { # NAME X Y: a checksum of the 40 x 40 pixels around a point
  convert "$tmp/$1.png" -crop "40x40+$(($2 - 20))+$(($3 - 20))" +repage rgb:- | md5sum | cut -d' ' -f1
}
