#!/bin/bash
# The lesson measurements in the real window: their Measure menu items and the
# fraction labels' check item in both scripts, and a row that follows a drag.
#
# Usage: measure_test.sh VZKIT_BINARY OUTPUT_DIR [TEST_FUNCTION...]
source "$(dirname "$0")/window_lib.sh"

# Every item named in the menu lines, in one script.
menus_read() {  # AREA_SUM ANGLE_SUM SHARE FRACTION_LABELS
  local item caption missing=
  for pair in "C_AreaSum=$1" "C_AngleSum=$2" "C_PartOfWhole=$3" "FracLabel=$4"; do
    item=${pair%%=*} caption=${pair#*=}
    wait_for "^menu $item=$caption( \[checked\])?$" || missing+=" $item=$(value_of "menu $item")"
  done
  [ -z "$missing" ] && return 0
  echo "$missing"
  return 1
}

# --- The items in both scripts; the check item is kept, not in RofScr.vzd --
test_measure_menu() {
  start_program || { fail "the window did not come up"; return; }
  local wrong
  wrong=$(menus_read 面积之和 内角和 几分之几 分数标签) && pass "simplified menu items" ||
    fail "simplified items:$wrong"
  grep -q '^menu FracLabel=.*\[checked\]' "$STATE" && fail "fraction labels start ticked" ||
    pass "fraction labels start unticked"

  click Measure && click FracLabel
  wait_for '^menu FracLabel=分数标签 \[checked\]$' && pass "fraction labels ticked" ||
    fail "after the click: $(value_of 'menu FracLabel')"
  grep -qx 'fraction-labels=1' "$WORK/config/VZ_Kit/options.txt" 2>/dev/null &&
    pass "the tick is kept in the options file" ||
    fail "options file: $(cat "$WORK/config/VZ_Kit/options.txt" 2>&1)"
  [ "$(od -An -tx1 "$WORK/config/VZ_Kit/RofScr.vzd" | tr -d ' \n')" = 0000a03f ] &&
    pass "RofScr.vzd keeps its four bytes" || fail "RofScr.vzd changed"

  click Help && click TF && click Tti
  wrong=$(menus_read 面積之和 內角和 幾分之幾 分數標籤) && pass "traditional menu items" ||
    fail "traditional items:$wrong"
  grep -q '^menu FracLabel=分數標籤 \[checked\]$' "$STATE" &&
    pass "the tick stays through the switch" || fail "$(value_of 'menu FracLabel')"
  stop_program
}

# --- An angle sum and an area sum; the area follows a scaling drag --------
test_live_row() {
  start_program || { fail "the window did not come up"; return; }
  click 'Command10(15)'
  drag_on_canvas 200 200 360 330
  wait_for '^shapes=1$' || { fail "no rectangle"; stop_program; return; }
  local left top
  read -r left top _ <<<"$(value_of 'place Picture1')"

  click Measure && click C_AngleSum
  xdotool mousemove $((left + 280)) $((top + 260)) sleep 0.2 click 1 sleep 0.3
  wait_for '^caption Label4\(1\)=4边形 ∠和=360\.0°$' && pass "the rectangle's angle sum" ||
    fail "angle sum row: $(value_of 'caption Label4\(1\)')"

  click Measure && click C_AreaSum
  xdotool mousemove $((left + 280)) $((top + 260)) sleep 0.2 click 1 sleep 0.3
  wait_for '^caption Label4\(2\)=1块 S=[0-9]+\.[0-9]$' ||
    { fail "area sum row: $(value_of 'caption Label4\(2\)')"; stop_program; return; }
  local before
  before=$(value_of 'caption Label4\(2\)')
  pass "the rectangle's area alone: $before"

  # Scaled up by a drag: the row is measured again as the figure grows.
  click 'Command10(1)'
  drag_on_canvas 340 310 420 380
  local after
  for _ in $(seq 20); do
    after=$(value_of 'caption Label4\(2\)')
    [ -n "$after" ] && [ "$after" != "$before" ] && break
    sleep 0.1
  done
  [[ "$after" =~ ^1块\ S=[0-9]+\.[0-9]$ ]] && [ "$after" != "$before" ] &&
    pass "the area row follows the drag: $after" || fail "after the drag: $after (was $before)"
  grep -q '^caption Label4(1)=4边形 ∠和=360\.0°$' "$STATE" &&
    pass "the angle sum stays 360" || fail "angle sum after: $(value_of 'caption Label4\(1\)')"
  screenshot live-row
  stop_program
}

run_window_tests test_measure_menu test_live_row
