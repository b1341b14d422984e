#!/usr/bin/env bash
# The classroom's view of the window: a pattern made on a larger screen opens
# whole, and the zoom keys fit the figures and come back to 100 %.
# shellcheck source=window_lib.sh
source "$(dirname "$0")/window_lib.sh"

# The canvas pixel of a canvas point, through the window the state file gives.
canvas_pixel_of() {  # X Y -> screen X Y
  local left top width height l t r b
  read -r left top width height <<<"$(value_of 'place Picture1')"
  read -r l t r b _ <<<"$(value_of view | tr -d 'zom=')"
  awk -v x="$1" -v y="$2" -v L="$l" -v T="$t" -v R="$r" -v B="$b" -v cl="$left" -v ct="$top" \
    -v w="$width" -v h="$height" \
    'BEGIN { printf "%d %d", cl + (x - L) / (R - L) * w, ct + (T - y) / (T - B) * h }'
}

test_far_figure_opens_fitted() {
  # A red square from x = 25 to 29: beyond the right edge (x = 19.14) of the
  # 1280x1024 canvas at 100 %.
  make_page "$DOCS/wide.vzl" 255 25 >/dev/null
  start_program "$DOCS/wide.vzl" || { fail "the window did not come up with a file"; return; }
  wait_for '^shapes=1$' || fail "the pattern did not open"
  # The square fits the canvas at 100 %: the window moves to it, no zoom.
  local l r
  read -r l _ r _ <<<"$(value_of view)"
  awk -v l="$l" -v r="$r" 'BEGIN { exit !(l <= 25 && r >= 29) }' &&
    pass "a figure outside the start view opens in the window" || fail "opened at $(value_of view)"
  sleep 0.5
  screenshot far-figure-fitted
  local at
  at=$(canvas_pixel_of 27 2)
  # shellcheck disable=SC2086
  [ "$(pixel_at "$OUT/far-figure-fitted.png" $at)" = "#FF0000" ] &&
    pass "the far figure shows on the canvas" || fail "no red at $at: $(value_of view)"
  local left width
  read -r left _ width _ <<<"$(value_of 'place Picture1')"
  [ "${at%% *}" -lt $((left + width)) ] || fail "the figure lies beyond the canvas's right edge"

  click Text1  # the keys go to the canvas
  xdotool key ctrl+1
  wait_for '^view=-19\.140 .* 19\.140 .* zoom=1\.0000$' && pass "Ctrl+1 is 100 % and the start view" ||
    fail "after Ctrl+1: $(value_of view)"
  xdotool key ctrl+0
  wait_for '^view=.* zoom=4\.0000$' && pass "Ctrl+0 fits the square, at most 400 %" ||
    fail "after Ctrl+0: $(value_of view)"
  sleep 0.5
  screenshot fitted-400
  at=$(canvas_pixel_of 27 2)
  # shellcheck disable=SC2086
  [ "$(pixel_at "$OUT/fitted-400.png" $at)" = "#FF0000" ] && pass "the fitted square is in view" ||
    fail "no red at $at after Ctrl+0"
  xdotool key ctrl+minus
  wait_for '^view=.* zoom=3\.0000$' && pass "Ctrl+- steps out" || fail "after Ctrl+-: $(value_of view)"
  xdotool key ctrl+equal
  wait_for '^view=.* zoom=4\.0000$' && pass "Ctrl+= steps in" || fail "after Ctrl+=: $(value_of view)"
  [ "$(value_of shapes)" = 1 ] && [ "$(value_of modified)" = 0 ] &&
    pass "zooming changes nothing of the pattern" || fail "zoom marked the pattern changed"
  stop_program
}

test_view_menu_in_both_scripts() {
  start_program || { fail "the window did not come up"; return; }
  wait_for '^menu ViewMenu=显示$' && wait_for '^menu ZoomFit=显示全部图形$' &&
    pass "the view menu speaks simplified" || fail "view menu: $(value_of 'menu ViewMenu')"
  click Help && click TF && click Tti
  wait_for '^menu ZoomStart=原來大小 \(100%\)$' && pass "and traditional after the switch" ||
    fail "after the switch: $(value_of 'menu ZoomStart')"
  stop_program
}

test_presentation_mode() {
  start_program || { fail "the window did not come up"; return; }
  local before
  before=$(value_of 'place Picture1')
  click 'Command10(15)'
  xdotool key F11
  wait_for '^presenting=1$' && wait_for '^place Picture1=0 0 1280 1024$' &&
    pass "F11 shows the canvas alone on the whole screen" ||
    fail "after F11: $(value_of presenting), canvas $(value_of 'place Picture1')"
  sleep 0.5
  grep -qE '^place (Frame3|Text1|HScroll4)=' "$STATE" && fail "controls show beside the canvas"
  # The tools work with their keys: a rectangle drawn, Ctrl+Z takes it back.
  drag_on_canvas 300 300 500 420
  wait_for '^shapes=1$' && pass "the rectangle tool draws while presenting" ||
    fail "no rectangle while presenting"
  xdotool key ctrl+z
  wait_for '^shapes=0$' && pass "Ctrl+Z works while presenting" || fail "Ctrl+Z did nothing"
  xdotool key Escape
  wait_for '^presenting=0$' && wait_for '^place Frame3=' &&
    pass "Esc gives the window back" || fail "after Esc: $(value_of presenting)"
  wait_for "^place Picture1=$before\$" && pass "with the canvas where it was" ||
    fail "canvas at $(value_of 'place Picture1'), was $before"
  xdotool key F11
  wait_for '^presenting=1$' || fail "F11 again"
  xdotool key F11
  wait_for '^presenting=0$' && pass "F11 also leaves" || fail "F11 did not leave"
  stop_program
}

run_window_tests test_far_figure_opens_fitted test_view_menu_in_both_scripts test_presentation_mode
