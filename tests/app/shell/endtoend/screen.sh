# What the end-to-end runs that drag need besides session.sh, sourced after it: screenshots of the
# whole X screen read as pixels (ImageMagick), the pointer driven in small steps with the button held
# (xdotool, through XTest as a hand would), and a small window manager for the runs that want one.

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

# not_mostly_black FILE WHAT: fails when at least half of the screen is black.
not_mostly_black() {
  local share
  share=$(black_share "$1")
  [ "$share" -lt 50 ] || fail "$2: $share% of the screen is black ($1)"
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
  for _ in $(seq 40); do
    xdotool sleep 0.1
    b=$(shot settle-b)
    [ "$(differing "$a" "$b")" = "0" ] && return 0
    cp "$b" "$a"
    [ $SECONDS -lt $deadline ] || fail "the screen did not settle"
  done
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
