# What the end-to-end runs that drag need besides session.sh, sourced after it: screenshots of the
# whole X screen read as pixels (ImageMagick), the pointer driven in small steps with the button held
# (xdotool, through XTest as a hand would), the program's windows found, placed and clicked, and a
# small window manager for the runs that want one.

for tool in import convert compare; do
  command -v "$tool" >/dev/null || { echo "FAILED: $tool is not installed (scripts/install-deps)"; exit 1; }
done

# shot NAME: a screenshot of the whole screen into $folder/NAME.png; prints the file.
shot() {
  import -window root "$folder/$1.png" 2>/dev/null || fail "no screenshot $1"
  echo "$folder/$1.png"
}

# black_share FILE: the share of exactly black pixels, in percent.
black_share() {
  convert "$1" -fill white +opaque black -colorspace gray -format '%[fx:round(100*(1-mean))]' info:
}

# no_black_layer BEFORE DURING WHAT: fails when the screen during a drag is blacker than before it (a
# window laid over the screen shows black where no compositing manager runs).
no_black_layer() {
  local was now
  was=$(black_share "$1")
  now=$(black_share "$2")
  [ "$now" -le $((was + 2)) ] || fail "$3: $now% of the screen is black, $was% before ($2)"
}

# differing FILE FILE: the number of pixels in which two screenshots differ.
differing() {
  compare -metric AE "$1" "$2" null: 2>&1 | sed 's/ .*//'
}

# same_screen BEFORE AFTER WHAT: fails unless the two screenshots are equal to the pixel.
same_screen() {
  local n
  n=$(differing "$1" "$2")
  if [ "$n" != "0" ]; then
    # Kept where ORIBAST_E2E_KEEP names a folder, as the run's own folder goes with it.
    local keep=${ORIBAST_E2E_KEEP:-$folder}
    compare "$1" "$2" "$keep/difference.png" 2>/dev/null
    cp "$1" "$keep/before.png"
    cp "$2" "$keep/after.png"
    fail "$2: $n pixels differ from the screen before: $3 (see $keep/difference.png)"
  fi
}

# settle: waits until the program has drawn what it was asked to: two screenshots a moment apart
# are equal (or the deadline passes).
settle() {
  local a b
  a=$(shot settle-a)
  for _ in $(seq 50); do
    xdotool sleep 0.1
    b=$(shot settle-b)
    [ "$(differing "$a" "$b")" = "0" ] && return 0
    cp "$b" "$a"
    [ $SECONDS -lt $deadline ] || fail "the screen did not settle"
  done
  fail "the screen did not settle within 50 looks"
}

# click X Y: the pointer to a point and a click of the left button there.
click() {
  xdotool mousemove --sync "$1" "$2" click 1
}

# press X Y: the pointer to a point and the left button down there.
press() {
  xdotool mousemove --sync "$1" "$2" mousedown 1
  xdotool sleep 0.1
}

# carry X Y: with the button held, the pointer in steps of at most 20 pixels to a point.
carry() {
  local from x y tx=$1 ty=$2 steps i
  from=$(xdotool getmouselocation --shell)
  x=$(sed -n 's/^X=//p' <<<"$from")
  y=$(sed -n 's/^Y=//p' <<<"$from")
  steps=$(( ( (tx > x ? tx - x : x - tx) + (ty > y ? ty - y : y - ty) ) / 20 + 1 ))
  for i in $(seq "$steps"); do
    xdotool mousemove $((x + (tx - x) * i / steps)) $((y + (ty - y) * i / steps))
    xdotool sleep 0.03
  done
  xdotool sleep 0.3
}

# release: the left button up where the pointer is.
release() {
  xdotool mouseup 1
  xdotool sleep 0.3
}

# await_window NAME: waits, until the deadline, for a visible window whose title matches the pattern;
# prints its id.
await_window() {
  local id=""
  while [ -z "$id" ]; do
    kill -0 "$pid" 2>/dev/null || fail "the program ended early"
    [ $SECONDS -lt $deadline ] || fail "no window \"$1\" opened"
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)
    [ -n "$id" ] || xdotool sleep 0.05
  done
  echo "$id"
}

# await_gone NAME: waits, until the deadline, until no visible window's title matches the pattern.
await_gone() {
  while [ -n "$(xdotool search --onlyvisible --name "$1" 2>/dev/null)" ]; do
    kill -0 "$pid" 2>/dev/null || fail "the program ended early"
    [ $SECONDS -lt $deadline ] || fail "the window \"$1\" did not close"
    xdotool sleep 0.05
  done
}

# geometry ID: sets X, Y, WIDTH and HEIGHT to the window's client area on the screen.
geometry() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
}

# place ID X Y: moves the window to a point and sets X, Y, WIDTH and HEIGHT to where it is then (a
# window manager puts its frame there).
place() {
  xdotool windowmove --sync "$1" "$2" "$3"
  xdotool sleep 0.2
  geometry "$1"
}

# await_popup_change COUNT: waits until the number of the program's visible windows (menus and
# month calendars among them) differs from the count.
await_popup_change() {
  while [ "$(windows | wc -l)" -eq "$1" ]; do
    kill -0 "$pid" 2>/dev/null || fail "the program ended early"
    [ $SECONDS -lt $deadline ] || fail "no menu or popup opened or closed"
    xdotool sleep 0.05
  done
}

# menu KEY ITEM: opens a menu of the focused window's menu bar with ALT and its key and, once it shows,
# chooses the item by its key.
menu() {
  local shown
  shown=$(windows | wc -l)
  xdotool key "alt+$1"
  await_popup_change "$shown"
  xdotool key "$2"
}

# with_window_manager: starts openbox on the display, for the rest of the run, and waits until it runs.
with_window_manager() {
  command -v openbox >/dev/null || fail "openbox is not installed (scripts/install-deps)"
  openbox --sm-disable --startup "touch $folder/wm-started" >"$folder/wm-output" 2>&1 &
  wm=$!
  trap 'kill "$pid" "$wm" 2>/dev/null; rm -rf "$folder"' EXIT
  while [ ! -e "$folder/wm-started" ]; do
    kill -0 "$wm" 2>/dev/null || fail "openbox ended: $(cat "$folder/wm-output")"
    [ $SECONDS -lt $deadline ] || fail "openbox did not start"
    xdotool sleep 0.05
  done
}

# sql QUERY: a query on the example database.
sql() {
  sqlite3 "$folder/data/oribast/OribastDemo.db" "$1"
}

# await_sql QUERY EXPECTED WHAT: waits, until the deadline, until the query answers the expected
# value (a save has written it).
await_sql() {
  local got
  for _ in $(seq 200); do
    got=$(sql "$1" 2>/dev/null)
    [ "$got" = "$2" ] && return 0
    kill -0 "$pid" 2>/dev/null || fail "the program ended early"
    xdotool sleep 0.1
  done
  fail "$3: the database answers \"$got\", not \"$2\" ($1)"
}
