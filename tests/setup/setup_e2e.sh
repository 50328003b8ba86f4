#!/usr/bin/env bash
# The real installer under a bare X server, driven with xdotool into temporary home directories:
# the directory dialog and its default, creation of a missing directory, the copied files, the
# settings file, the menu group, the overwrite dialog, cancelling, and the installed game started
# through its menu entry. $SETUP and $DRAVONEL are the programs, $VELKARO_DIST_DIR the staged
# distribution; $E2E_SHOT_DIR (optional) keeps the screenshots.
. "$(dirname "$0")/../e2e/lib.sh"
unset XDG_CONFIG_HOME XDG_DATA_HOME VELKARO_CONFIG_DIR
dist=$VELKARO_DIST_DIR
files=(dravonel.ini dravonel readme.txt high.scr color.def dravnel.hlp start.mid start1.mid start2.mid
       move.wav shoot.wav shoot2.wav clapping.wav goal.wav point.wav point2.wav bell1.wav plus1.wav
       touch.wav fineplay.mid dravnel.cnt tips.txt)
# The help files come from their own build step; every other file must be staged.
optional=" dravnel.hlp dravnel.cnt "
for f in "${files[@]}"; do
  if [ ! -f "$dist/$f" ]; then
    case "$optional" in *" $f "*) echo "note: $f is not in build/dist, so its copy is not checked" ;;
                        *) fail "$f is not staged in build/dist" ;; esac
  fi
done

trace=$tmp/trace.txt
seen=0  # trace lines already matched

# Starts the installer with HOME=$1 (extra VAR=value arguments go into its environment).
start_setup() {
  local home=$1; shift
  : > "$trace"; seen=0
  env HOME="$home" VELKARO_SETUP_TRACE="$trace" "$@" "$SETUP" > "$tmp/program.log" 2>&1 &
  pid=$!
}

# Waits up to 10 s for a trace line after the last one matched that equals TEXT exactly.
expect_trace() {
  local n
  for _ in $(seq 100); do
    n=$(tail -n +$((seen + 1)) "$trace" | grep -nxF -- "$1" | head -1 | cut -d: -f1)
    if [ -n "$n" ]; then seen=$((seen + n)); return 0; fi
    sleep 0.1
  done
  echo "trace so far:"; cat "$trace"
  fail "never saw: $1"
}

# Waits for the visible window titled exactly TITLE, focuses it and sets win.
window() {
  win=""
  for _ in $(seq 100); do
    win=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | tail -1)
    [ -n "$win" ] && break
    sleep 0.1
  done
  [ -n "$win" ] || fail "no window $1"
  xdotool windowfocus "$win" 2>/dev/null
  sleep 0.3
}

press() { xdotool key --clearmodifiers "$@"; }

# Types TEXT over the directory text (it is selected when the dialog opens).
type_directory() {
  press ctrl+a
  xdotool type --delay 5 "$1"
}

# Waits for the installer to end and checks it ended with 0.
expect_end() {
  expect_trace "end"
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && fail "setup did not end"
  wait "$pid"; local status=$?
  pid=""
  [ "$status" = 0 ] || fail "setup ended with $status"
}

# The desktop entries, the directory entry and the menu file under HOME=$1, for target $2.
check_group() {
  local apps=$1/.local/share/applications d=$2/
  [ "$(ls "$apps" | wc -l)" = 3 ] || fail "desktop entries: $(ls "$apps")"
  for e in velkaro-readme velkaro-help velkaro; do
    desktop-file-validate "$apps/$e.desktop" || fail "$e.desktop does not validate"
    grep -qxF "Path=$d" "$apps/$e.desktop" || fail "$e.desktop working directory"
  done
  grep -qxF "Name=Velkaroの説明" "$apps/velkaro-readme.desktop" || fail "notes title"
  grep -qxF "Exec=xdg-open ${d}readme.txt" "$apps/velkaro-readme.desktop" || fail "notes command"
  grep -qxF "Name=VelkaroのHELP" "$apps/velkaro-help.desktop" || fail "help title"
  grep -qxF "Name=Velkaro" "$apps/velkaro.desktop" || fail "game title"
  grep -qxF "Exec=${d}dravonel" "$apps/velkaro.desktop" || fail "game command"
  desktop-file-validate "$1/.local/share/desktop-directories/velkaro.directory" || fail "velkaro.directory"
  grep -q "<Name>Velkaro</Name>" "$1/.config/menus/applications-merged/velkaro.menu" || fail "menu file"
  icon=$(sed -n 's/^Icon=//p' "$apps/velkaro.desktop")
  [ "$(identify -format %wx%h "$icon")" = 48x48 ] || fail "icon $icon"
}

# --- First run into a fresh home: default, No to the creation question, then Yes; files copied.
h1=$tmp/home1; mkdir -p "$h1"
target=$h1/Games/Play/dravonel
start_setup "$h1" VELKARO_SETUP_PAUSE_MS=60
expect_trace "backdrop"
expect_trace "dialog 2006 $h1/dravonel"
window "Velkaroのディレクトリを指定"
shot directory
expect_pixel directory 5 5 "0,0,128" "backdrop"
expect_pixel directory 1000 740 "0,0,128" "backdrop"
# The title: white over its dark grey shadow, nothing else but the navy.
colours=$(convert "$tmp/directory.png" -crop 250x40+0+0 +repage -unique-colors txt:- | grep -o '#[0-9A-F]\{6\}' | sort | tr '\n' ' ')
[ "$colours" = "#000080 #404040 #FFFFFF " ] || fail "title colours: $colours"
# A text longer than 150 characters is cut to 150 as it is typed; No brings it back.
long=/$(printf 'x%.0s' $(seq 159))
type_directory "$long"
press Return
expect_trace "message Velkaroのセットアップ | ディレクトリ ${long:0:150} は存在していません\\n作成してもいいですか"
window "Velkaroのセットアップ"
press Escape
expect_trace "dialog 2006 ${long:0:150}"
window "Velkaroのディレクトリを指定"
type_directory "$target"
press Return
question="message Velkaroのセットアップ | ディレクトリ $target は存在していません\\n作成してもいいですか"
expect_trace "$question"
window "Velkaroのセットアップ"
shot create_question
press Escape
expect_trace "answer 7"
expect_trace "dialog 2006 $target"
[ -e "$h1/Games" ] && fail "No created the directory"
window "Velkaroのディレクトリを指定"
press Return
expect_trace "$question"
window "Velkaroのセットアップ"
press Return
expect_trace "answer 6"
expect_trace "dialog 105"
expect_trace "copy ファイルhigh.scrをコピーしています"
window "ファイルのコピー"
shot copying
expect_end
[ "$(grep '^copy ' "$trace" | cut -d' ' -f2- | tr '\n' ' ')" = "$(printf 'ファイル%sをコピーしています ' "${files[@]}")" ] \
  || fail "announcements: $(grep '^copy ' "$trace")"
grep '^message' "$trace" | grep -v 'は存在していません' | grep -q . && fail "a message besides the creation question"
for f in "${files[@]}"; do
  [ -f "$dist/$f" ] || continue
  cmp -s "$dist/$f" "$target/$f" || fail "$f differs from build/dist"
done
[ -x "$target/dravonel" ] || fail "the game program is not executable"
extra=$(cd "$target" && ls -A | grep -vxF -f <(printf '%s\n' "${files[@]}"))
[ -z "$extra" ] || fail "stray files in the target: $extra"
cmp -s "$dist/dravonel.ini" "$h1/.config/dravonel.ini" || fail "settings file not installed from the distribution"
grep -qx "settings installed" "$trace" || fail "settings step"
check_group "$h1" "$target"

# --- Second run into the same directory: the overwrite dialog, back, then OK; GameSpeed reset.
ini=$h1/.config/dravonel.ini
sed -i 's/^GameSpeed=5\r$/GameSpeed=2\r/; s/^Sound=1\r$/Sound=0\r/' "$ini"
printf '[Extra]\r\nKeep=me\r\n' >> "$ini"
sed 's/^GameSpeed=2\r$/GameSpeed=5\r/' "$ini" > "$tmp/expected.ini"
cmp -s "$ini" "$tmp/expected.ini" && fail "the fixture did not change GameSpeed"
start_setup "$h1"
expect_trace "dialog 2006 $h1/dravonel"
window "Velkaroのディレクトリを指定"
type_directory "$target"
press Return
expect_trace "dialog 2010 $target"
window "上書き選択"
shot overwrite
press alt+m
expect_trace "dialog 2006 $target"
window "Velkaroのディレクトリを指定"
press Return
expect_trace "dialog 2010 $target"
window "上書き選択"
press Return
expect_end
cmp -s "$ini" "$tmp/expected.ini" || fail "more than GameSpeed changed: $(diff <(tr -d '\r' < "$ini") <(tr -d '\r' < "$tmp/expected.ini"))"
grep -qx "settings speed" "$trace" || fail "settings step on the second run"
check_group "$h1" "$target"

# --- A third run that stops in the overwrite dialog copies nothing.
echo "changed by the player" > "$target/tips.txt"
start_setup "$h1"
expect_trace "dialog 2006 $h1/dravonel"
window "Velkaroのディレクトリを指定"
type_directory "$target"
press Return
expect_trace "dialog 2010 $target"
window "上書き選択"
press alt+x
expect_trace "message Velkaro | Velkaroのセットアップを中止しました"
window "Velkaro"
shot stopped
press Return
expect_end
grep -q '^copy ' "$trace" && fail "stopping copied files"
[ "$(cat "$target/tips.txt")" = "changed by the player" ] || fail "stopping replaced tips.txt"

# --- Cancelling the directory dialog in a fresh home: the message, nothing copied or written.
h2=$tmp/home2; mkdir -p "$h2"
start_setup "$h2"
expect_trace "dialog 2006 $h2/dravonel"
window "Velkaroのディレクトリを指定"
press alt+x
expect_trace "message Velkaro | Velkaroのセットアップは中止されました"
window "Velkaro"
shot cancelled
press Return
expect_end
[ -z "$(ls -A "$h2")" ] || fail "cancelling left files: $(find "$h2")"

# --- A menu group that cannot be written: the message, and the files stay installed.
h3=$tmp/home3; mkdir -p "$h3"
echo "not a directory" > "$h3/blocked"
start_setup "$h3" XDG_DATA_HOME="$h3/blocked"
expect_trace "dialog 2006 $h3/dravonel"
window "Velkaroのディレクトリを指定"
press Return
expect_trace "message Velkaroのセットアップ | ディレクトリ $h3/dravonel は存在していません\\n作成してもいいですか"
window "Velkaroのセットアップ"
press Return
expect_trace "message Velkaroのセットアップ | アイコン登録の時、エラーが発生しました\\n直接アイコンをダブルクリックして実行してください"
window "Velkaroのセットアップ"
shot group_failed
press Return
expect_end
cmp -s "$dist/dravonel" "$h3/dravonel/dravonel" || fail "files not kept after the group failed"

# --- The installed game, started as the desktop starts a menu entry: its command in its working
# directory. Sets game to the first window the program shows.
start_entry() {
  local entry=$h1/.local/share/applications/$1.desktop exec_line
  exec_line=$(sed -n 's/^Exec=//p' "$entry")
  workdir=$(sed -n 's/^Path=//p' "$entry")
  (cd "$workdir" && HOME="$h1" exec $exec_line) > "$tmp/program.log" 2>&1 &
  pid=$!
  game=""
  for _ in $(seq 300); do
    game=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -1)
    [ -n "$game" ] && break
    kill -0 "$pid" 2>/dev/null || fail "$1 ended without a window"
    sleep 0.1
  done
  [ -n "$game" ] || fail "$1 showed no window"
  sleep 0.5
  [ "$(readlink "/proc/$pid/cwd")/" = "$workdir" ] || fail "$1 runs in $(readlink "/proc/$pid/cwd")"
  [ "$(readlink "/proc/$pid/exe")" = "$target/dravonel" ] || fail "$1 started $(readlink "/proc/$pid/exe")"
}
start_entry velkaro
# The installed game greets the player first: the hint of the day, then the settings sheet.
pass_greeting
[ "$greeting" = "$hint_title|$sheet_title|" ] || fail "the installed game's greeting was '$greeting'"
game=$wid
shot installed_game
echo "the installed game shows: $greeting$(xdotool getwindowname "$game")"
kill "$pid"; wait "$pid" 2>/dev/null; pid=""
# The help entry shows the help alone, once the help files are part of the distribution.
if [ -f "$target/dravnel.hlp" ]; then
  start_entry velkaro-help
  shot installed_help
  name=$(xdotool getwindowname "$game")
  [ "$name" = "Velkaro Ver1.20" ] && fail "the help entry started the game"
  echo "the help entry shows: $name"
  kill "$pid"; wait "$pid" 2>/dev/null; pid=""
fi
echo "PASS"
