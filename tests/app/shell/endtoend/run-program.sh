#!/usr/bin/env bash
# Runs the real program on the X server of DISPLAY on a fresh database: waits for its main window,
# checks that it opens maximised, opens and closes the plans with Ctrl+O and
# Escape, opens the help with F1, toggles the status bar through the Window menu and ends it, all
# with key presses: through Plan > Exit, or with "updates" as the second argument through Help >
# Check for updates > Update, which must open the update page in the browser. Passes when the
# help's contents beside the program (and the update page) reached the browser, the program ends
# with status 0 and its database passes SQLite's integrity check.
set -uo pipefail
program=$1
way_out=${2:-exit}
source "$(dirname "$0")/session.sh"
# A user who has turned the welcome dialog off: the run drives the main window alone.
start_program "$program" '[Options]\nShowWelcomeDialog=0\n' 60
timeout 60 xdotool search --sync --onlyvisible --class '^oribast$' >/dev/null || fail "no window appeared"
find_main_window

# No placement is stored yet: maximised, the whole screen where no window manager keeps a part.
read -r SCREENWIDTH SCREENHEIGHT < <(xdotool getdisplaygeometry)
eval "$(xdotool getwindowgeometry --shell "$main")"
[ "$X" -eq 0 ] && [ "$Y" -eq 0 ] && [ "$WIDTH" -eq "$SCREENWIDTH" ] && [ "$HEIGHT" -eq "$SCREENHEIGHT" ] ||
  fail "first window ${WIDTH}x$HEIGHT at $X,$Y on a screen ${SCREENWIDTH}x$SCREENHEIGHT"

# The frame's shortcuts work from the start: Ctrl+O opens the plans, Escape closes them again.
xdotool key ctrl+o
plans=$(timeout 30 xdotool search --sync --onlyvisible --name '^Plans$' | head -1)
[ -n "$plans" ] || fail "Ctrl+O did not open the dialog \"Plans\""
xdotool windowfocus --sync "$plans"
xdotool key Escape
await_windows 1
xdotool windowfocus --sync "$main"

# F1 opens the contents of the help installed beside the program, from the local file.
xdotool key F1
contents="$(cd "$(dirname "$program")/.." && pwd)/share/doc/oribast/help/index.html"
until [ -s "$folder/browsed" ]; do
  [ $SECONDS -lt $deadline ] || fail "F1 opened nothing"
  xdotool sleep 0.05
done
browsed=$(head -n 1 "$folder/browsed")
[ "${browsed#file://}" = "$contents" ] || fail "F1 opened $browsed, not $contents"
[ ! -e "$folder/other-browsed" ] || fail "F1 started the other browser: $(cat "$folder/other-browsed")"

xdotool key alt+w
await_windows 2
xdotool key s
await_windows 1
if [ "$way_out" = updates ]; then
  # Help's first item is active when it opens; the fifth entry is "Check for updates".
  xdotool key alt+h
  await_windows 2
  xdotool key Down Down Down Down Return
  dialog=$(timeout 30 xdotool search --sync --onlyvisible --name '^Check for updates$' | head -1)
  [ -n "$dialog" ] || fail "the dialog \"Check for updates\" did not appear"
  # Its default button is "Update".
  xdotool windowfocus --sync "$dialog"
  xdotool key Return
  await_end "Help > Check for updates > Update"
else
  xdotool key alt+p
  await_windows 2
  xdotool key e
  await_end "Plan > Exit"
fi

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
