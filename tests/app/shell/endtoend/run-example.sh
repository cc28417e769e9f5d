#!/usr/bin/env bash
# Runs the real program on the X server of DISPLAY as a new user who asked for the example
# database: on an empty data folder it writes the example, opens it, and Plan > Open shows the
# example's plan in the main window; all driven with key presses, then ended through Plan > Exit.
# Passes when the main window's title names the plan, the program ends with status 0, the example
# database passes SQLite's integrity check and neither database keeps a lock row.
set -uo pipefail
source "$(dirname "$0")/session.sh"
source "$(dirname "$0")/screen.sh"
# The welcome dialog is off, the example on, as the options' check box leaves it. Writing the
# example under the sanitizers takes a while.
start_program "$1" '[Options]\nShowWelcomeDialog=0\nRunningDemo=1\n' "${ORIBAST_E2E_SECONDS:-180}"
find_main_window

# Plan > Open: the plans dialog, its first plan chosen, Open.
xdotool key alt+p
await_windows 2
xdotool key o
plans=""
while [ -z "$plans" ]; do
  kill -0 "$pid" 2>/dev/null || fail "the program ended early"
  [ $SECONDS -lt $deadline ] || fail "no plans dialog"
  xdotool sleep 0.05
  plans=$(xdotool search --onlyvisible --name '^Plans$' 2>/dev/null | head -1)
done
xdotool windowfocus --sync "$plans"
# A click on the first plan of the list (in dialog units 7, 17 and 192 wide of 262 by 152), then Open.
geometry "$plans"
xdotool mousemove $((X + WIDTH * 47 / 262)) $((Y + HEIGHT * 21 / 152)) click 1
xdotool key alt+o
# The plan opens with its project list beside the main window.
title=""
while [[ "$title" != *"Work plan"* ]]; do
  kill -0 "$pid" 2>/dev/null || fail "the program ended early"
  [ $SECONDS -lt $deadline ] || fail "the main window's title does not name the plan: $title"
  xdotool sleep 0.05
  title=$(xdotool getwindowname "$main" 2>/dev/null)
done
echo "shown: $title"

# The project list opened with the plan; Escape closes it. A floating window still open at exit is
# not destroyed, and its object would count as a leak. Then Plan > Exit.
projects=$(xdotool search --onlyvisible --name '^Projects' 2>/dev/null | head -1)
[ -n "$projects" ] || fail "the project list did not open with the plan"
xdotool windowfocus --sync "$projects"
xdotool key Escape
await_windows 1
xdotool windowfocus --sync "$main"
xdotool key alt+p
await_windows 2
xdotool key e
await_end "Plan > Exit"
example="$folder/data/oribast/OribastDemo.db"
working="$folder/data/oribast/Oribast.db"
[ -f "$example" ] || fail "no example database at $example"
check=$(sqlite3 "$example" "PRAGMA integrity_check")
[ "$check" = "ok" ] || fail "integrity check: $check"
plans=$(sqlite3 "$example" "SELECT COUNT(*) FROM Plan")
[ "$plans" = "1" ] || fail "the example holds $plans plans"
for database in "$working" "$example"; do
  locks=$(sqlite3 "$database" "SELECT COUNT(*) FROM User" 2>/dev/null || echo 0)
  [ "$locks" = "0" ] || fail "a lock row stayed in $database"
done
echo "passed: the example plan was shown, exit status 0, integrity check ok, no lock row left"
