#!/usr/bin/env bash
# Runs the real program on the X server of DISPLAY on a fresh database: waits for its main window,
# toggles the status bar through the Window menu and ends it through Plan > Exit, all with key presses.
# Passes when the program ends with status 0 and its database passes SQLite's integrity check.
set -uo pipefail
source "$(dirname "$0")/session.sh"
# A user who has turned the welcome dialog off: the run drives the main window alone.
start_program "$1" '[Options]\nShowWelcomeDialog=0\n' 60
timeout 60 xdotool search --sync --onlyvisible --class '^oribast$' >/dev/null || fail "no window appeared"
find_main_window

xdotool key alt+w
await_windows 2
xdotool key s
await_windows 1
xdotool key alt+p
await_windows 2
xdotool key e
await_end "Plan > Exit"

database="$folder/data/oribast/Oribast.db"
[ -f "$database" ] || fail "no database at $database"
check=$(sqlite3 "$database" "PRAGMA integrity_check")
[ "$check" = "ok" ] || fail "integrity check: $check"
echo "passed: exit status 0, integrity check ok"
