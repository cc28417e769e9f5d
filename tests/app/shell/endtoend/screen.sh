# What the end-to-end runs that drag need besides session.sh, sourced after it: screenshots of the
# whole X screen read as pixels (ImageMagick), the pointer driven in small steps with the button held
# (xdotool, through XTest as a hand would), the program's windows found, placed and clicked, and a
# small window manager for the runs that want one.

for tool in import convert compare xwininfo; do
  command -v "$tool" >/dev/null || { echo "FAILED: $tool is not installed (scripts/install-deps)"; exit 1; }
done

# A failure keeps the screen as it was in $ORIBAST_E2E_KEEP/failed.png, where that names a folder,
# with the run's screenshots and the program's output beside it.
eval "session_$(declare -f fail)"
fail() {
  if [ -n "${ORIBAST_E2E_KEEP:-}" ]; then
    import -window root "$ORIBAST_E2E_KEEP/failed.png" 2>/dev/null
    cp "$folder"/*.png "$folder/output" "$ORIBAST_E2E_KEEP/" 2>/dev/null
  fi
  session_fail "$@"
}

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

# Every wait below gives up after $bound seconds (ORIBAST_E2E_WAIT, a minute unless told), or at the
# run's deadline, whichever comes first.
bound=${ORIBAST_E2E_WAIT:-60}

# waiting SINCE WHAT: called in a wait that began at SINCE (in $SECONDS); fails with WHAT once the
# wait is over its bound or the program ended, and else pauses a moment before the next look.
waiting() {
  local since=$1
  shift
  kill -0 "$pid" 2>/dev/null || fail "the program ended early, while waiting: $*"
  { [ $SECONDS -lt $((since + bound)) ] && [ $SECONDS -lt $deadline ]; } || fail "$*"
  xdotool sleep 0.05
}

# differing FILE FILE [WxH+X+Y]: the number of pixels in which two screenshots differ, in the whole
# screen or in the given region of it.
differing() {
  compare -metric AE ${3:+-extract "$3"} "$1" "$2" null: 2>&1 | sed 's/ .*//'
}

# region X Y [X Y]...: the rectangle (as WxH+X+Y) around the points with a margin of 120 pixels,
# within the screen, and around the main window; what a drag over those points may draw and what it
# must leave as it was.
region() {
  local left top right bottom width height X Y WIDTH HEIGHT
  geometry "$main"
  left=$X top=$Y right=$((X + WIDTH)) bottom=$((Y + HEIGHT))
  while [ $# -ge 2 ]; do
    [ $(($1 - 120)) -lt "$left" ] && left=$(($1 - 120))
    [ $(($2 - 120)) -lt "$top" ] && top=$(($2 - 120))
    [ $(($1 + 120)) -gt "$right" ] && right=$(($1 + 120))
    [ $(($2 + 120)) -gt "$bottom" ] && bottom=$(($2 + 120))
    shift 2
  done
  read -r width height < <(xdotool getdisplaygeometry)
  [ "$left" -lt 0 ] && left=0
  [ "$top" -lt 0 ] && top=0
  [ "$right" -gt "$width" ] && right=$width
  [ "$bottom" -gt "$height" ] && bottom=$height
  echo "$((right - left))x$((bottom - top))+$left+$top"
}

# await_same BEFORE NAME REGION WHAT: waits until a screenshot (kept as NAME) is equal to the one
# before in the region, to the pixel (a tooltip or a repaint still under way may take a moment to
# go); fails with WHAT and keeps the difference where it does not become equal.
await_same() {
  local since=$SECONDS n
  while :; do
    shot "$2" >/dev/null
    n=$(differing "$1" "$folder/$2.png" "$3")
    [ "$n" = "0" ] && return 0
    kill -0 "$pid" 2>/dev/null || fail "the program ended early"
    [ $SECONDS -lt $((since + 10)) ] || break
    xdotool sleep 0.2
  done
  # Kept where ORIBAST_E2E_KEEP names a folder, as the run's own folder goes with it.
  local keep=${ORIBAST_E2E_KEEP:-$folder}
  compare -extract "$3" "$1" "$folder/$2.png" "$keep/difference.png" 2>/dev/null
  fail "$folder/$2.png: $n pixels in $3 differ from the screen before: $4 (see $keep/difference.png)"
}

# await_change BEFORE NAME REGION WHAT: waits until a screenshot (kept as NAME) differs from the one
# before in the region and then stays as it is for a moment (what a drop changed is drawn); fails
# with WHAT where nothing changes there.
await_change() {
  local since=$SECONDS last=""
  while :; do
    shot "$2" >/dev/null
    if [ "$(differing "$1" "$folder/$2.png" "$3")" != "0" ]; then
      [ -n "$last" ] && [ "$(differing "$last" "$folder/$2.png" "$3")" = "0" ] && return 0
      cp "$folder/$2.png" "$folder/$2-last.png"
      last=$folder/$2-last.png
    fi
    waiting "$since" "$4: nothing changed on the screen in $3"
  done
}

# settle: waits until the program has drawn what it was asked to: two screenshots a moment apart
# are equal.
settle() {
  local since=$SECONDS a b
  a=$(shot settle-a)
  while :; do
    xdotool sleep 0.1
    b=$(shot settle-b)
    [ "$(differing "$a" "$b")" = "0" ] && return 0
    cp "$b" "$a"
    waiting "$since" "the screen did not settle"
  done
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
  # A hand that stops still moves a pixel or so: where the program took the moves in as one (it
  # was busy), the window it came to hears one more than the move that brought it there.
  xdotool sleep 0.2
  xdotool mousemove $((tx + 1)) "$ty"
  xdotool sleep 0.1
  xdotool mousemove "$tx" "$ty"
  xdotool sleep 0.3
}

# release: the left button up where the pointer is.
release() {
  xdotool mouseup 1
  xdotool sleep 0.3
}

# await_window NAME: waits for a visible window whose title matches the pattern;
# prints its id.
await_window() {
  local id="" since=$SECONDS
  while :; do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)
    [ -n "$id" ] && break
    waiting "$since" "no window \"$1\" opened"
  done
  echo "$id"
}

# await_gone NAME: waits until no visible window's title matches the pattern.
await_gone() {
  local since=$SECONDS
  while [ -n "$(xdotool search --onlyvisible --name "$1" 2>/dev/null)" ]; do
    waiting "$since" "the window \"$1\" did not close"
  done
}

# client ID: the X window of the window's client area. Where no window manager runs, the program
# draws a window's caption and borders itself, in the window that xdotool finds by its title; its
# client area is then the largest window inside it, as the X server tells. Under a window manager
# (whose frame lies outside the window) and for a window without a caption it is the window itself.
client() {
  local inner
  inner=$(xwininfo -children -id "$1" 2>/dev/null |
    sed -n 's/^ *\(0x[0-9a-f]*\) .* \([0-9]*\)x\([0-9]*\)+-*[0-9]*+-*[0-9]* .*$/\2 \3 \1/p' |
    awk '{ print $1 * $2, $3 }' | sort -n | tail -1 | cut -d' ' -f2)
  echo "${inner:-$1}"
}

# geometry ID: sets X, Y, WIDTH and HEIGHT to the window's client area on the screen. The corner is
# where the pointer lands when put at the client window's own 0,0: what xdotool tells of a window in a
# window manager's frame adds the window's place in the frame once more.
geometry() {
  local inner
  inner=$(client "$1")
  eval "$(xdotool getwindowgeometry --shell "$inner" | grep -E '^(WIDTH|HEIGHT)=')"
  xdotool mousemove --window "$inner" 0 0
  eval "$(xdotool getmouselocation --shell | grep -E '^(X|Y)=')"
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
  local since=$SECONDS
  while [ "$(windows | wc -l)" -eq "$1" ]; do
    waiting "$since" "no menu or popup opened or closed"
  done
}

# await_focus ID: waits until the window has the keyboard focus of the X server (a window that closed
# hands it on a moment later); keys typed before would go where the focus was.
await_focus() {
  local since=$SECONDS
  while [ "$(xdotool getwindowfocus 2>/dev/null)" != "$1" ]; do
    waiting "$since" "the window $1 ($(xdotool getwindowname "$1" 2>/dev/null)) did not get the keys"
  done
}

# await_popup_keys BEFORE: after a window of the program opened that takes the keys, such as a date
# field's calendar, waits until it has the keyboard focus of the X server, which follows its showing
# a moment later: keys typed before would go to the window under it. BEFORE lists the windows that
# were there already.
await_popup_keys() {
  local since=$SECONDS focus
  while :; do
    focus=$(xdotool getwindowfocus 2>/dev/null)
    if [ -n "$focus" ] && ! grep -qx "$focus" <<<"$1" && windows | grep -qx "$focus"; then return 0; fi
    waiting "$since" "the window that opened did not get the keys"
  done
}

# menu KEY ITEM: opens a menu of the main window's menu bar with ALT and its key, once the main window
# has the keys, and chooses the item by its key once the menu shows.
menu() {
  local shown
  await_focus "$main"
  shown=$(windows | wc -l)
  xdotool key "alt+$1"
  await_popup_change "$shown"
  xdotool key "$2"
}

# with_window_manager: starts openbox on the display, for the rest of the run, and waits until it runs.
with_window_manager() {
  command -v openbox >/dev/null || fail "openbox is not installed (scripts/install-deps)"
  # Its own configuration and theme lie where the system keeps them, not in the run's folders.
  XDG_CONFIG_DIRS=/etc/xdg XDG_DATA_DIRS=/usr/local/share:/usr/share \
    openbox --sm-disable --startup "touch $folder/wm-started" >"$folder/wm-output" 2>&1 &
  wm=$!
  trap 'kill "$pid" "$wm" 2>/dev/null; rm -rf "$folder"' EXIT
  local since=$SECONDS
  while [ ! -e "$folder/wm-started" ]; do
    kill -0 "$wm" 2>/dev/null || fail "openbox ended: $(cat "$folder/wm-output")"
    waiting "$since" "openbox did not start"
  done
}

# sql QUERY: a query on the example database.
sql() {
  sqlite3 "$folder/data/oribast/OribastDemo.db" "$1"
}

# await_sql QUERY EXPECTED WHAT: waits until the query answers the expected value (a save has
# written it).
await_sql() {
  local got since=$SECONDS
  while :; do
    got=$(sql "$1" 2>/dev/null)
    [ "$got" = "$2" ] && return 0
    waiting "$since" "$3: the database answers \"$got\", not \"$2\" ($1)"
  done
}

# await_sql_above QUERY COUNT WHAT: waits until the query answers a number above the count; prints
# the number.
await_sql_above() {
  local got since=$SECONDS
  while :; do
    got=$(sql "$1" 2>/dev/null)
    [ "${got:-0}" -gt "$2" ] && { echo "$got"; return 0; }
    waiting "$since" "$3: the database answers \"$got\", not more than $2 ($1)"
  done
}
