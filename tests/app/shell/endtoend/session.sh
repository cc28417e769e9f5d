# What the end-to-end runs share, sourced by them: the program started for a new user of its own
# (home, data, config and runtime folders in a temporary folder, with the settings given), and the
# means to watch and drive its windows with xdotool. Sets folder, pid, deadline and main; the
# addresses the program gives the desktop's browser are noted in $folder/browsed.

for tool in xdotool sqlite3; do
  command -v "$tool" >/dev/null || { echo "FAILED: $tool is not installed (scripts/install-deps)"; exit 1; }
done

# start_program PROGRAM SETTINGS SECONDS: the settings are the text of the profile file, the
# seconds how long the whole run may take.
start_program() {
  folder=$(mktemp -d)
  trap 'kill "$pid" 2>/dev/null; rm -rf "$folder"' EXIT
  mkdir -p "$folder"/{home,data,config,runtime}
  chmod 700 "$folder/runtime"
  export HOME="$folder/home" XDG_DATA_HOME="$folder/data" XDG_CONFIG_HOME="$folder/config"
  export XDG_RUNTIME_DIR="$folder/runtime"
  mkdir -p "$folder/config/oribast"
  printf "$2" >"$folder/config/oribast/oribast.ini"
  # The desktop's browser only notes the address it was given, in $folder/browsed. It is the
  # desktop's default for web pages in the run's own folders (a desktop entry and mimeapps.list),
  # beside another browser registered as the system's, as an installed one would be, which notes
  # what it gets in $folder/other-browsed: what is installed on the machine changes nothing.
  printf '#!/bin/sh\necho "$1" >>"%s/browsed"\n' "$folder" >"$folder/browser"
  printf '#!/bin/sh\necho "$1" >>"%s/other-browsed"\n' "$folder" >"$folder/other-browser"
  chmod +x "$folder/browser" "$folder/other-browser"
  mkdir -p "$folder/data/applications" "$folder/system/applications"
  local types="text/html;x-scheme-handler/http;x-scheme-handler/https;"
  printf '[Desktop Entry]\nType=Application\nName=Test browser\nExec=%s %%u\nMimeType=%s\n' \
    "$folder/browser" "$types" >"$folder/data/applications/test-browser.desktop"
  printf '[Desktop Entry]\nType=Application\nName=Other browser\nExec=%s %%u\nMimeType=%s\n' \
    "$folder/other-browser" "$types" >"$folder/system/applications/other-browser.desktop"
  for kind in text/html x-scheme-handler/http x-scheme-handler/https; do
    echo "$kind=test-browser.desktop" >>"$folder/defaults"
    echo "$kind=other-browser.desktop" >>"$folder/other-defaults"
  done
  { echo "[Default Applications]"; cat "$folder/defaults"; } >"$folder/config/mimeapps.list"
  { echo "[Default Applications]"; cat "$folder/other-defaults"; } >"$folder/system/applications/mimeapps.list"
  cp "$folder/system/applications/mimeapps.list" "$folder/system/applications/defaults.list"
  export XDG_DATA_DIRS="$folder/system" XDG_CONFIG_DIRS="$folder/system"
  unset XDG_CURRENT_DESKTOP DESKTOP_SESSION
  export BROWSER="$folder/browser" DEFAULT_BROWSER="$folder/browser"
  "$1" >"$folder/output" 2>&1 &
  pid=$!
  deadline=$((SECONDS + $3))
}

# fail WHAT: ends the run as failed with the program's output. Called in a command substitution, it
# says so on the error output and ends the run through a signal to it.
fail() {
  if [ "$BASHPID" != "$$" ]; then
    echo "FAILED: $*" >&2
    kill -USR1 $$
    exit 1
  fi
  echo "FAILED: $*"
  cat "$folder/output"
  exit 1
}
trap 'cat "$folder/output"; exit 1' USR1

# The program's visible windows: the main window, and an open popup menu, dialog or splash over it.
windows() { xdotool search --onlyvisible --class '^oribast$' 2>/dev/null; }

# Waits, until the deadline, for the given number of visible windows.
await_windows() {
  while [ "$(windows | wc -l)" -ne "$1" ]; do
    kill -0 "$pid" 2>/dev/null || fail "the program ended early"
    [ $SECONDS -lt $deadline ] || fail "expected $1 visible windows, found $(windows | wc -l)"
    xdotool sleep 0.05
  done
}

# Finds the main window and gives it the focus. A harmless key first: it closes a splash screen,
# if one is shown, and leaves the main window alone. The main window is the one wide window left,
# seen twice in a row with a key press between; the small window of start-up's own progress, named
# after the program alone, is not it.
find_main_window() {
  main=""
  local last="" candidate width name
  while [ -z "$main" ]; do
    xdotool key shift 2>/dev/null
    candidate=""
    if [ "$(windows | wc -l)" -eq 1 ]; then
      candidate=$(windows)
      width=$(xdotool getwindowgeometry --shell "$candidate" 2>/dev/null | sed -n 's/^WIDTH=//p')
      name=$(xdotool getwindowname "$candidate" 2>/dev/null)
      { [ "${width:-0}" -ge 650 ] && [ "$name" != "Oribast" ]; } || candidate=""
    fi
    [ -n "$candidate" ] && [ "$candidate" = "$last" ] && main=$candidate
    last=$candidate
    kill -0 "$pid" 2>/dev/null || fail "the program ended early"
    [ -n "$main" ] || [ $SECONDS -lt $deadline ] || fail "the main window did not appear"
    [ -n "$main" ] || xdotool sleep 0.05
  done
  xdotool windowfocus --sync "$main"
}

# Waits, until the deadline, for the program to end, and fails unless it ended with status 0.
await_end() {
  while kill -0 "$pid" 2>/dev/null; do
    [ $SECONDS -lt $deadline ] || fail "the program did not end after $1"
    xdotool sleep 0.05
  done
  wait "$pid"
  local status=$?
  [ "$status" -eq 0 ] || fail "the program ended with status $status"
}
