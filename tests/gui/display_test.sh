#!/bin/bash
# What the window shows of a designation and of the piece library: the grey of
# a designated figure goes when the designation does, and the library pane
# numbers the piece it shows.
#
# Usage: display_test.sh VZKIT_BINARY OUTPUT_DIR [TEST_FUNCTION...]
source "$(dirname "$0")/window_lib.sh"

# A click on the canvas at a point in pixels of the canvas.
click_canvas() {  # X Y
  local left top
  read -r left top _ <<<"$(value_of 'place Picture1')"
  xdotool mousemove $((left + $1)) $((top + $2)) sleep 0.1 click 1
  sleep 0.3
}

# Two rectangles in the current colour: (100, 100)-(220, 200) and
# (400, 300)-(500, 380) in canvas pixels.
draw_two_rectangles() {
  click 'Command10(15)'
  drag_on_canvas 100 100 220 200
  click 'Command10(15)'
  drag_on_canvas 400 300 500 380
  wait_for '^shapes=2$' || fail "two rectangles: $(value_of shapes)"
}

canvas_pixel() {  # PNG X Y (canvas pixels)
  local left top
  read -r left top _ <<<"$(value_of 'place Picture1')"
  pixel_at "$1" $((left + $2)) $((top + $3))
}

# --- The grey highlight lasts as long as the designation -----------------
test_designation_highlight() {
  start_program || { fail "the window did not come up"; return; }
  draw_two_rectangles
  click 'Command10(6)'
  click_canvas 160 150
  wait_for '^designated=shape 1 group 0 label 0 shown 1$' ||
    fail "designating: $(value_of designated)"
  xdotool mousemove 640 1000
  sleep 0.3
  screenshot designated-first
  [ "$(canvas_pixel "$OUT/designated-first.png" 160 150)" = "#A0A0A0" ] &&
    pass "the designated figure is grey" ||
    fail "designated figure: $(canvas_pixel "$OUT/designated-first.png" 160 150)"

  # Designating the other figure takes the grey off the first.
  click 'Command10(6)'
  click_canvas 450 340
  wait_for '^designated=shape 2 group 0 label 0 shown 1$' ||
    fail "designating again: $(value_of designated)"
  xdotool mousemove 640 1000
  sleep 0.3
  screenshot designated-second
  local first second
  first=$(canvas_pixel "$OUT/designated-second.png" 160 150)
  second=$(canvas_pixel "$OUT/designated-second.png" 450 340)
  [ "$first" = "#00AAFF" ] && [ "$second" = "#A0A0A0" ] &&
    pass "only the figure designated now is grey" || fail "first $first, second $second"

  # A measurement ends the designation, and its grey goes with it.
  click Measure && click C_Angle
  click_canvas 400 300
  wait_for '^designated=shape 0 group 0 label 0 shown 0$' ||
    fail "after measuring: $(value_of designated)"
  xdotool mousemove 640 1000
  sleep 0.3
  screenshot designation-ended
  second=$(canvas_pixel "$OUT/designation-ended.png" 450 340)
  [ "$second" = "#00AAFF" ] && pass "an ended designation is no longer grey" ||
    fail "after the designation ended: $second"
  stop_program
}

# --- The library pane says which piece it shows of how many -------------
test_library_piece_number() {
  start_program || { fail "the window did not come up"; return; }
  click Edit_Menu && click Open_Plg
  answer_file_dialog "$WORK/numbered.vzp"
  wait_for '^question=' && xdotool key Return
  wait_for '^library number=0 / 0$' && pass "a new library shows 0 / 0" ||
    fail "new library: $(value_of 'library number')"

  draw_two_rectangles
  for at in "160 150" "450 340"; do
    click 'Command10(6)'
    # shellcheck disable=SC2086
    click_canvas $at
    click 'Command3(1)'
  done
  wait_for '^library number=2 / 2$' && pass "the stored piece is shown as 2 / 2" ||
    fail "after storing: $(value_of 'library number')"

  local bx by bw bh
  read -r bx by bw bh <<<"$(value_of 'place HScroll1')"
  xdotool mousemove $((bx + 5)) $((by + bh / 2)) sleep 0.1 click 1
  sleep 0.3
  wait_for '^library number=1 / 2$' && pass "paging back shows 1 / 2" ||
    fail "after paging: $(value_of 'library number')"
  screenshot library-number

  click Edit_Menu && click ClosePlg
  wait_for '^library number=$' && pass "a closed library shows no number" ||
    fail "closed: $(value_of 'library number')"
  stop_program
}

run_window_tests test_designation_highlight test_library_piece_number
