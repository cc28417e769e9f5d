#!/usr/bin/env bash
# Runs the real program on the X server of DISPLAY on a fresh database: waits for its main window,
# checks that it takes three quarters of the screen, opens the help with F1, toggles the status bar
# through the Window menu and ends it, all with key presses: through Plan > Exit, or with "updates" as
# the second argument through Help > Check for updates > Update, which must open the update page in
# the browser. Passes when the help's contents beside the program (and the update page) reached the
# browser, the program ends with status 0 and its database passes SQLite's integrity check.
set -uo pipefail
program=$1
way_out=${2:-exit}
for tool in xdotool sqlite3; do
  command -v "$tool" >/dev/null || { echo "FAILED: $tool is not installed (scripts/install-deps)"; exit 1; }
done

folder=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null; rm -rf "$folder"' EXIT
mkdir -p "$folder"/{home,data,config,runtime}
chmod 700 "$folder/runtime"
export HOME="$folder/home" XDG_DATA_HOME="$folder/data" XDG_CONFIG_HOME="$folder/config"
export XDG_RUNTIME_DIR="$folder/runtime"
# A user who has turned the welcome dialog off: the run drives the main window alone.
mkdir -p "$folder/config/oribast"
printf '[Options]\nShowWelcomeDialog=0\n' >"$folder/config/oribast/oribast.ini"
# The desktop's browser only notes the address it was given.
printf '#!/bin/sh\necho "$1" >>"%s/browsed"\n' "$folder" >"$folder/browser"
chmod +x "$folder/browser"
export BROWSER="$folder/browser" DEFAULT_BROWSER="$folder/browser"
"$program" >"$folder/output" 2>&1 &
pid=$!

deadline=$((SECONDS + 60))
fail() {
  echo "FAILED: $*"
  cat "$folder/output"
  exit 1
}
# The program's visible windows: the main window, and an open popup menu or splash over it.
windows() { xdotool search --onlyvisible --class '^oribast$' 2>/dev/null; }
# Waits, until the deadline, for the given number of visible windows.
await_windows() {
  while [ "$(windows | wc -l)" -ne "$1" ]; do
    kill -0 "$pid" 2>/dev/null || fail "the program ended early"
    [ $SECONDS -lt $deadline ] || fail "expected $1 visible windows, found $(windows | wc -l)"
    xdotool sleep 0.05
  done
}

timeout 60 xdotool search --sync --onlyvisible --class '^oribast$' >/dev/null || fail "no window appeared"
# A harmless key first: it closes a splash screen, if one is shown, and leaves the main window alone.
# The main window is the one wide window left, seen twice in a row with a key press between.
main=""
last=""
while [ -z "$main" ]; do
  xdotool key shift
  candidate=""
  if [ "$(windows | wc -l)" -eq 1 ]; then
    candidate=$(windows)
    width=$(xdotool getwindowgeometry --shell "$candidate" 2>/dev/null | sed -n 's/^WIDTH=//p')
    [ "${width:-0}" -ge 650 ] || candidate=""
  fi
  [ -n "$candidate" ] && [ "$candidate" = "$last" ] && main=$candidate
  last=$candidate
  kill -0 "$pid" 2>/dev/null || fail "the program ended early"
  [ -n "$main" ] || [ $SECONDS -lt $deadline ] || fail "the main window did not appear"
  [ -n "$main" ] || xdotool sleep 0.05
done
xdotool windowfocus --sync "$main"

# No placement is stored yet: three quarters of the screen, centred.
read -r SCREENWIDTH SCREENHEIGHT < <(xdotool getdisplaygeometry)
eval "$(xdotool getwindowgeometry --shell "$main")"
[ $((WIDTH - SCREENWIDTH * 3 / 4)) -le 2 ] && [ $((SCREENWIDTH * 3 / 4 - WIDTH)) -le 2 ] ||
  fail "first window $WIDTH wide on a screen $SCREENWIDTH wide"
[ $((HEIGHT - SCREENHEIGHT * 3 / 4)) -le 30 ] && [ $((SCREENHEIGHT * 3 / 4 - HEIGHT)) -le 30 ] ||
  fail "first window $HEIGHT high on a screen $SCREENHEIGHT high"

# F1 opens the contents of the help installed beside the program, from the local file.
xdotool key F1
contents="$(cd "$(dirname "$program")/.." && pwd)/share/doc/oribast/help/index.html"
until [ -s "$folder/browsed" ]; do
  [ $SECONDS -lt $deadline ] || fail "F1 opened nothing"
  xdotool sleep 0.05
done
browsed=$(head -n 1 "$folder/browsed")
[ "${browsed#file://}" = "$contents" ] || fail "F1 opened $browsed, not $contents"

xdotool key alt+w
await_windows 2
xdotool key s
await_windows 1
if [ "$way_out" = updates ]; then
  # Help's first item is active when it opens; the fourth entry is "Check for updates".
  xdotool key alt+h
  await_windows 2
  xdotool key Down Down Down Return
  dialog=$(timeout 30 xdotool search --sync --onlyvisible --name '^Check for updates$' | head -1)
  [ -n "$dialog" ] || fail "the dialog \"Check for updates\" did not appear"
  # Its default button is "Update".
  xdotool windowfocus --sync "$dialog"
  xdotool key Return
else
  xdotool key alt+p
  await_windows 2
  xdotool key e
fi

status=""
while kill -0 "$pid" 2>/dev/null; do
  [ $SECONDS -lt $deadline ] || fail "the program did not end ($way_out)"
  xdotool sleep 0.05
done
wait "$pid"
status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"
database="$folder/data/oribast/Oribast.db"
[ -f "$database" ] || fail "no database at $database"
check=$(sqlite3 "$database" "PRAGMA integrity_check")
[ "$check" = "ok" ] || fail "integrity check: $check"
if [ "$way_out" = updates ]; then
  # The browser is started apart from the program and may note the address after it has ended.
  while ! grep -q 'checkupdates.php?pid0=wex&v0=2.1&' "$folder/browsed" 2>/dev/null; do
    [ $SECONDS -lt $deadline ] || fail "the update page was not opened: $(cat "$folder/browsed")"
    sleep 0.05
  done
fi
echo "passed ($way_out): exit status 0, integrity check ok"
