#!/bin/bash
# The real window on a virtual X server, driven with xdotool. The program
# describes itself in a state file (VZKIT_TEST_STATE_FILE), which gives the
# screen places of the controls to click and the texts to check; the canvas is
# checked in screenshots.
#
# Usage: window_test.sh VZKIT_BINARY OUTPUT_DIR
# Exit 77 (skipped) when Xvfb, xdotool or ImageMagick is missing.
set -u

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
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$WORK/display" \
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

FAILURES=0
fail() { echo "FAIL: $*"; FAILURES=$((FAILURES + 1)); }
pass() { echo "ok: $*"; }

STATE="$WORK/state.txt"

# Starts the program with a stored 5:4 simplified setting, so no dialog asks.
start_program() {
  rm -rf "$WORK/config" "$STATE"
  mkdir -p "$WORK/config/VZ_Kit"
  printf '\x00\x00\xa0\x3f' >"$WORK/config/VZ_Kit/RofScr.vzd"  # 1.25
  XDG_CONFIG_HOME="$WORK/config" XDG_RUNTIME_DIR="$WORK" VZKIT_TEST_STATE_FILE="$STATE" \
    "$VZKIT" >"$WORK/program.log" 2>&1 &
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

# --- Title, help on a right click, and the language switch ---------------
test_title_help_language() {
  start_program || { fail "the window did not come up"; return; }
  local title
  title=$(value_of title)
  [ "$title" = "VZ_Kit50     打开图案  [Blank]" ] && pass "window title" ||
    fail "window title is '$title'"

  click 'Command10(15)' 3
  if wait_for '^help=作矩形:'; then pass "right click shows the rectangle's help"; else
    fail "help after a right click: $(value_of help)"; fi
  [ "$(value_of tool)" = 0 ] && pass "a right click selects no tool" ||
    fail "tool after a right click is $(value_of tool)"
  screenshot window-simplified

  click Help && click TF && click Tti
  if wait_for '^menu File_Menu=圖案$'; then pass "traditional captions"; else
    fail "File menu after switching: $(value_of 'menu File_Menu')"; fi
  wait_for '^tooltip Command10\(15\)=作矩形$' && wait_for '^tooltip Command10\(8\)=作多邊形$' &&
    pass "traditional tooltips" || fail "tooltip: $(value_of 'tooltip Command10\(8\)')"
  # The choice is kept for the next start: 1.25 + 10 for traditional.
  local stored
  stored=$(od -An -tx1 "$WORK/config/VZ_Kit/RofScr.vzd" | tr -d ' \n')
  [ "$stored" = "00003441" ] && pass "traditional stored as 11.25" ||
    fail "settings file holds $stored"
  xdotool mousemove 640 400
  sleep 0.3
  screenshot window-traditional

  click Help && click TF && click Jti
  wait_for '^menu File_Menu=图案$' && pass "simplified captions again" ||
    fail "File menu after switching back: $(value_of 'menu File_Menu')"
  stop_program
}

# --- Rectangle and circle drawn with their buttons, one undo ------------
test_draw_and_undo() {
  start_program || { fail "the window did not come up"; return; }
  click 'Command10(15)'
  [ "$(value_of tool)" = 43 ] || fail "the rectangle button chose tool $(value_of tool)"
  drag_on_canvas 200 200 360 330
  click 'Command10(16)'
  [ "$(value_of tool)" = 44 ] || fail "the circle button chose tool $(value_of tool)"
  drag_on_canvas 600 300 660 360
  wait_for '^shapes=2$' && pass "two figures drawn" || fail "shapes: $(value_of shapes)"
  xdotool mousemove 640 700
  sleep 0.3
  screenshot drawn
  local left top
  read -r left top _ <<<"$(value_of 'place Picture1')"
  # Both in the palette's start colour 0xFFAA00, #00AAFF on the screen.
  [ "$(pixel_at "$OUT/drawn.png" $((left + 600)) $((top + 300)))" = "#00AAFF" ] ||
    fail "no circle at its centre before the undo"

  click Edit_Menu && click Undo
  wait_for '^shapes=1$' && pass "undo from the Edit menu" || fail "after undo: $(value_of shapes)"
  wait_for '^menu Redo=[^[]*(\[keys [^]]*\])?$' || fail "Redo stays disabled after an undo"
  xdotool mousemove 640 700
  sleep 0.3
  screenshot after-undo

  local rect circle
  rect=$(pixel_at "$OUT/after-undo.png" $((left + 280)) $((top + 265)))
  circle=$(pixel_at "$OUT/after-undo.png" $((left + 600)) $((top + 300)))
  [ "$rect" = "#00AAFF" ] && pass "rectangle in the palette colour" ||
    fail "rectangle centre is $rect"
  [ "$circle" = "#FFFFFF" ] && pass "no circle after the undo" || fail "circle centre is $circle"
  stop_program
}

# --- A colour from the palette, a polygon closed by a double click -------
test_palette_and_polygon() {
  start_program || { fail "the window did not come up"; return; }
  local px py
  read -r px py _ <<<"$(value_of 'place Picture5\(0\)')"
  # The first cell of the colour image's second row is pure red.
  xdotool mousemove $((px + 4)) $((py + 14)) sleep 0.1 click 1
  sleep 0.2
  click 'Command10(8)'
  local left top
  read -r left top _ <<<"$(value_of 'place Picture1')"
  for corner in "100 100" "260 120" "220 260"; do
    read -r x y <<<"$corner"
    xdotool mousemove $((left + x)) $((top + y)) sleep 0.1 click 1 sleep 0.2
  done
  xdotool mousemove $((left + 90)) $((top + 240)) sleep 0.1 click --repeat 2 --delay 80 1
  sleep 0.3
  wait_for '^shape\(1\)=kind 0 points 4 fill 255 ' && pass "red polygon of four corners" ||
    fail "polygon: $(value_of 'shape\(1\)')"
  xdotool mousemove 640 700
  sleep 0.3
  screenshot polygon
  local inside
  inside=$(pixel_at "$OUT/polygon.png" $((left + 170)) $((top + 170)))
  [ "$inside" = "#FF0000" ] && pass "polygon filled red" || fail "polygon inside is $inside"
  stop_program
}

test_title_help_language
test_draw_and_undo
test_palette_and_polygon

echo "screenshots in $OUT"
[ "$FAILURES" -eq 0 ]
