#!/usr/bin/env bash
# Runs the real program on the X server of DISPLAY as a new user who asked for the example
# database: on an empty data folder it writes the example, opens it, and Plan > Open shows the
# example's plan in the main window; all driven with key presses, then ended through Plan > Exit.
# Passes when the main window's title names the plan, the program ends with status 0, the example
# database passes SQLite's integrity check and neither database keeps a lock row.
set -uo pipefail
program=$1
for tool in xdotool sqlite3; do
  command -v "$tool" >/dev/null || { echo "FAILED: $tool is not installed (scripts/install-deps)"; exit 1; }
done

folder=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null; rm -rf "$folder"' EXIT
mkdir -p "$folder"/{home,data,config,runtime}
chmod 700 "$folder/runtime"
export HOME="$folder/home" XDG_DATA_HOME="$folder/data" XDG_CONFIG_HOME="$folder/config"
export XDG_RUNTIME_DIR="$folder/runtime"
# The welcome dialog is off, the example on, as the options' check box leaves it.
mkdir -p "$folder/config/oribast"
printf '[Options]\nShowWelcomeDialog=0\nRunningDemo=1\n' >"$folder/config/oribast/oribast.ini"
"$program" >"$folder/output" 2>&1 &
pid=$!

# Writing the example under the sanitizers takes a while.
deadline=$((SECONDS + ${ORIBAST_E2E_SECONDS:-180}))
fail() {
  echo "FAILED: $*"
  cat "$folder/output"
  exit 1
}
windows() { xdotool search --onlyvisible --class '^oribast$' 2>/dev/null; }
await_windows() {
  while [ "$(windows | wc -l)" -ne "$1" ]; do
    kill -0 "$pid" 2>/dev/null || fail "the program ended early"
    [ $SECONDS -lt $deadline ] || fail "expected $1 visible windows, found $(windows | wc -l)"
    xdotool sleep 0.05
  done
}
# The main window: the one wide window left, seen twice in a row with a key press between; the
# key also closes the splash.
main=""
last=""
while [ -z "$main" ]; do
  xdotool key shift 2>/dev/null
  candidate=""
  if [ "$(windows | wc -l)" -eq 1 ]; then
    candidate=$(windows)
    width=$(xdotool getwindowgeometry --shell "$candidate" 2>/dev/null | sed -n 's/^WIDTH=//p')
    name=$(xdotool getwindowname "$candidate" 2>/dev/null)
    [ "${width:-0}" -ge 650 ] && [ "$name" != "Oribast" ] || candidate=""
  fi
  [ -n "$candidate" ] && [ "$candidate" = "$last" ] && main=$candidate
  last=$candidate
  kill -0 "$pid" 2>/dev/null || fail "the program ended early"
  [ -n "$main" ] || [ $SECONDS -lt $deadline ] || fail "the main window did not appear"
  [ -n "$main" ] || xdotool sleep 0.1
done
xdotool windowfocus --sync "$main"

# Plan > Open: the plans dialog, its first plan chosen, Open.
xdotool key alt+p
await_windows 2
xdotool key o
await_windows 2
plans=$(xdotool search --onlyvisible --name '^Plans$' 2>/dev/null | head -1)
[ -n "$plans" ] || fail "no plans dialog"
xdotool windowfocus --sync "$plans"
# A click on the first plan of the list (in dialog units 7, 17 and 192 wide of 262 by 152), then Open.
eval "$(xdotool getwindowgeometry --shell "$plans")"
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
while kill -0 "$pid" 2>/dev/null; do
  [ $SECONDS -lt $deadline ] || fail "the program did not end after Plan > Exit"
  xdotool sleep 0.05
done
wait "$pid"
status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"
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
