# What every window test script shares, sourced as its first step. The program
# describes itself in a state file (VZKIT_TEST_STATE_FILE), which gives the
# screen places of the controls to click and the texts to check; the canvas is
# checked in screenshots.
#
# A script's usage: SCRIPT VZKIT_BINARY OUTPUT_DIR [TEST_FUNCTION...]
# It exits 77 (skipped) when Xvfb, xdotool or ImageMagick is missing; it ends
# with run_window_tests, which runs the named functions or its default list.
set -u

SCRIPT_ARGS=("$@")
VZKIT=$1
OUT=$2
for tool in Xvfb xdotool import convert; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed"
    exit 77
  fi
done

WORK=$(mktemp -d)
mkdir -p "$OUT"
XVFB_PID=
APP_PID=
cleanup() {
  [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$WORK"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number to the descriptor.
start_display() {  # WIDTHxHEIGHT
  rm -f "$WORK/display"
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$WORK/display" \
    >"$WORK/xvfb.log" 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 100); do
    [ -s "$WORK/display" ] && break
    sleep 0.1
  done
  if [ ! -s "$WORK/display" ]; then
    echo "FAIL: Xvfb did not start"; cat "$WORK/xvfb.log"; exit 1
  fi
  export DISPLAY=":$(head -n1 "$WORK/display")"
}

stop_display() {
  kill "$XVFB_PID" 2>/dev/null
  wait "$XVFB_PID" 2>/dev/null
  XVFB_PID=
}

FAILURES=0
fail() { echo "FAIL: $*"; FAILURES=$((FAILURES + 1)); }
pass() { echo "ok: $*"; }

STATE="$WORK/state.txt"

# Starts the program with a stored 5:4 simplified setting, so no dialog asks,
# and with the controls at their design size unless CONTROL_SIZE says what
# the options file holds (empty: no file, the screen's default); the
# arguments go to the program. Patterns are saved in $DOCS.
DOCS="$WORK/home/Documents"
mkdir -p "$DOCS"
start_program() {
  rm -rf "$WORK/config" "$STATE"
  mkdir -p "$WORK/config/VZ_Kit"
  printf '\x00\x00\xa0\x3f' >"$WORK/config/VZ_Kit/RofScr.vzd"  # 1.25
  local controls=${CONTROL_SIZE-large-controls=0}
  [ -n "$controls" ] && printf '%s\n' "$controls" >"$WORK/config/VZ_Kit/options.txt"
  printf 'XDG_DOCUMENTS_DIR="%s"\n' "$DOCS" >"$WORK/config/user-dirs.dirs"
  HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/config" XDG_DATA_HOME="$WORK/home/data" \
    XDG_RUNTIME_DIR="$WORK" VZKIT_TEST_STATE_FILE="$STATE" \
    "$VZKIT" "$@" >"$WORK/program.log" 2>&1 &
  APP_PID=$!
  wait_for '^place Picture1=' || { cat "$WORK/program.log"; return 1; }
}

stop_program() {
  kill "$APP_PID" 2>/dev/null
  wait "$APP_PID" 2>/dev/null
  APP_PID=
}

# Waits until a line of the state file matches the extended pattern.
wait_for() {
  for _ in $(seq 100); do
    grep -qE -- "$1" "$STATE" 2>/dev/null && return 0
    sleep 0.1
  done
  return 1
}

value_of() { grep -m1 -E -- "^$1=" "$STATE" | cut -d= -f2-; }

# Centre of a control or menu item on the screen.
centre_of() {
  wait_for "^place $(printf '%s' "$1" | sed 's/[()]/\\&/g')=" || return 1
  value_of "place $(printf '%s' "$1" | sed 's/[()]/\\&/g')" |
    awk '{ printf "%d %d", $1 + $3 / 2, $2 + $4 / 2 }'
}

click() {  # NAME [BUTTON]
  local at
  at=$(centre_of "$1") || { fail "no place for $1"; return 1; }
  # shellcheck disable=SC2086
  xdotool mousemove $at sleep 0.1 click "${2:-1}"
  sleep 0.2
}

# A drag on the canvas between two points in pixels of the canvas.
drag_on_canvas() {  # X1 Y1 X2 Y2
  local left top
  read -r left top _ <<<"$(value_of 'place Picture1')"
  local x1=$((left + $1)) y1=$((top + $2)) x2=$((left + $3)) y2=$((top + $4))
  xdotool mousemove $x1 $y1 sleep 0.1 mousedown 1 \
    mousemove $(((x1 + x2) / 2)) $(((y1 + y2) / 2)) sleep 0.05 \
    mousemove $x2 $y2 sleep 0.05 mouseup 1
  sleep 0.2
}

screenshot() { import -window root "$OUT/$1.png"; }

# Colour of a screen pixel as #RRGGBB.
pixel_at() {  # PNG X Y
  convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- | grep -oE '#[0-9A-F]{6}' | head -n1
}

# A pattern file from a square's JSON, through the program's own packer.
make_page() {  # PATH FILL LEFT
  cat >"$WORK/page.json" <<JSON
{"FormatVersion": 50, "Drawing": {"PieceMark": 50, "ShapeCount": 1,
 "Shapes": [{"Id": 0, "VertexCount": 0, "Kind": 0, "Vertices": null, "FillColor": 0,
   "FillStyle": 0, "LineStyle": 0, "LineColor": 0, "LineWidth": 1},
  {"Id": 1, "VertexCount": 4, "Kind": 0, "Vertices": [
    {"Name": "", "X": 0, "Y": 0, "Mark": 0, "Aux": 0},
    {"Name": "", "X": $3, "Y": 4, "Mark": 0, "Aux": 0},
    {"Name": "", "X": $(($3 + 4)), "Y": 4, "Mark": 0, "Aux": 0},
    {"Name": "", "X": $(($3 + 4)), "Y": 0, "Mark": 0, "Aux": 0},
    {"Name": "", "X": $3, "Y": 0, "Mark": 0, "Aux": 0}],
   "FillColor": $2, "FillStyle": 0, "LineStyle": 0, "LineColor": 0, "LineWidth": 1}],
 "GroupCount": 0, "Groups": null, "LabelCount": 0, "Labels": null,
 "BackColor": 16777215, "ActionLog": "", "NoteText": "", "MusicName": ""}}
JSON
  "$VZKIT" pack "$WORK/page.json" "$1"
}

# Types a path into the file dialog on the screen and confirms it.
answer_file_dialog() {  # PATH
  sleep 1
  xdotool key ctrl+a
  xdotool type --delay 20 "$1"
  xdotool key Return
  sleep 0.5
}


# True while the program runs.
running() { kill -0 "$APP_PID" 2>/dev/null; }

# Presses a button of the question on the screen by its caption.
answer() {  # CAPTION
  local at
  wait_for "^place question $1=" || { fail "no button $1 on the question"; return 1; }
  at=$(value_of "place question $1" | awk '{ printf "%d %d", $1 + $3 / 2, $2 + $4 / 2 }')
  # shellcheck disable=SC2086
  xdotool mousemove $at sleep 0.1 click 1
  sleep 0.3
}

# Pixels of a region of a screenshot that are not white.
non_white_in() {  # PNG X Y W H
  convert "$1" -crop "$4x$5+$2+$3" +repage -fill black +opaque white -fill white -opaque white \
    -format '%[fx:round((1 - mean) * w * h)]' info:
}

# Scrolls a list with the wheel until the row it shows at its top is ROW.
scroll_list_to() {  # NAME ROW
  local at top
  at=$(centre_of "$1") || return 1
  for _ in $(seq 40); do
    top=$(value_of "top $1")
    [ "$top" = "$2" ] && return 0
    # shellcheck disable=SC2086
    if [ "${top:-0}" -gt "$2" ]; then xdotool mousemove $at click 4; else
      xdotool mousemove $at click 5; fi
    sleep 0.2
  done
  return 1
}

# Runs the test functions named on the command line, else the given ones, and
# answers the script's exit status.
run_window_tests() {  # DEFAULT_TEST...
  start_display 1280x1024
  local t
  if [ ${#SCRIPT_ARGS[@]} -gt 2 ]; then
    for t in "${SCRIPT_ARGS[@]:2}"; do "$t"; done
  else
    for t in "$@"; do "$t"; done
  fi
  echo "screenshots in $OUT"
  [ "$FAILURES" -eq 0 ]
}
