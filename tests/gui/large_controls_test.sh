#!/usr/bin/env bash
# Controls a child can hit on a whiteboard, and a canvas whose zoom and view
# stay when the side panel comes or goes.
# shellcheck source=window_lib.sh
source "$(dirname "$0")/window_lib.sh"

# The controls a finger aims at, each on its own: buttons, pictures, lists,
# bars and boxes (not the frames that hold them, nor the canvas under its
# bars and corner buttons).
LEAVES='Command10|Command2|Command6|Command7|Command9|Picture3|Picture4|Picture5|Combo1|HScroll2|HScroll3|HScroll4|VScroll4|Label1|Text1|Text2|List[1-4]'

# Prints each pair of overlapping leaves and each leaf beyond W x H.
overlaps_in_state() {  # W H
  grep -E "^place ($LEAVES)(\([0-9]+\))?=" "$STATE" | sed 's/^place //; s/=/ /' |
    awk -v W="$1" -v H="$2" '
      { n[NR] = $1; x[NR] = $2; y[NR] = $3; w[NR] = $4; h[NR] = $5
        if ($1 == "Text1") w[NR] -= 3  # under the margin of the note box, by design
        if ($2 < 0 || $3 < 0 || $2 + $4 > W || $3 + $5 > H) print $1 " leaves the screen" }
      END { for (i = 1; i <= NR; i++) for (j = i + 1; j <= NR; j++)
              if (x[i] < x[j] + w[j] && x[j] < x[i] + w[i] && y[i] < y[j] + h[j] && y[j] < y[i] + h[i])
                print n[i] " and " n[j] " overlap" }'
}

test_large_controls_on_a_whiteboard() {
  stop_display
  start_display 1920x1080
  CONTROL_SIZE='' start_program || { fail "the window did not come up"; return; }
  wait_for '^large controls=1 scale=1\.5$' && pass "a 1080-pixel screen starts with large controls" ||
    fail "controls: $(value_of 'large controls')"
  wait_for '^menu LargeControls=大按钮和大字 \[checked\]$' || fail "no menu item: $(value_of 'menu LargeControls')"
  local small
  small=$(grep -E '^place Command10\([0-9]+\)=' "$STATE" | awk '$4 < 27 || $5 < 27' | head -3)
  [ -z "$small" ] && pass "every tool button is at least 27 pixels" || fail "small buttons: $small"
  click 'Command10(9)'  # the scissors open their list of part counts
  wait_for '^place List4=' || fail "the scissors' list did not show"
  local found
  found=$(overlaps_in_state 1920 1080)
  [ -z "$found" ] && pass "no control overlaps another or leaves the screen, list shown" ||
    fail "$found"
  screenshot large-controls

  # Off through the menu: the design size, remembered for the next start.
  click ViewMenu && click LargeControls
  wait_for '^large controls=0 scale=1\.0$' && pass "the menu item turns them off" ||
    fail "after the menu: $(value_of 'large controls')"
  grep -qx 'large-controls=0' "$WORK/config/VZ_Kit/options.txt" && pass "and the choice is stored" ||
    fail "options.txt: $(cat "$WORK/config/VZ_Kit/options.txt" 2>&1)"
  [ "$(od -An -tx1 "$WORK/config/VZ_Kit/RofScr.vzd" | tr -d ' ')" = 0000a03f ] ||
    fail "the screen settings file changed"
  stop_program
  CONTROL_SIZE=large-controls=0 start_program || { fail "the window did not come back"; return; }
  wait_for '^large controls=0 ' && pass "a stored choice wins over the screen's default" ||
    fail "stored off: $(value_of 'large controls')"
  wait_for '^place Command10\(0\)=[0-9]+ [0-9]+ 18 18$' || fail "design-size buttons are not 18 pixels"
  found=$(overlaps_in_state 1920 1080)
  [ -z "$found" ] || fail "at the design size: $found"
  stop_program
  stop_display
  start_display 1280x1024
}

test_side_panel_keeps_zoom_and_view() {
  start_program || { fail "the window did not come up"; return; }
  local left top
  read -r left top _ <<<"$(value_of 'place Picture1')"
  # Ctrl+wheel twice about a point off the centre: 150 % there.
  xdotool mousemove $((left + 200)) $((top + 150)) keydown ctrl click 4 sleep 0.2 click 4 keyup ctrl
  wait_for '^view=.* zoom=1\.5000$' || fail "Ctrl+wheel: $(value_of view)"
  local before l t r b
  read -r l t r b _ <<<"$(value_of view)"
  before=$(awk -v l="$l" -v t="$t" -v r="$r" -v b="$b" 'BEGIN { printf "%.2f %.2f", (l + r) / 2, (t + b) / 2 }')
  local width
  read -r _ _ width _ <<<"$(value_of 'place Picture1')"
  click 'Command2(0)'  # the note box goes; the canvas widens
  wait_for "^place Picture1=[0-9]+ [0-9]+ [0-9]+ " && sleep 0.5
  local wider
  read -r _ _ wider _ <<<"$(value_of 'place Picture1')"
  [ "$wider" -gt "$width" ] || fail "the canvas did not widen: $wider"
  read -r l t r b _ <<<"$(value_of view)"
  local after
  after=$(awk -v l="$l" -v t="$t" -v r="$r" -v b="$b" 'BEGIN { printf "%.2f %.2f", (l + r) / 2, (t + b) / 2 }')
  [ "$(value_of view | sed 's/.*zoom=//')" = 1.5000 ] && [ "$after" = "$before" ] &&
    pass "hiding the note box keeps the zoom and the centre" ||
    fail "after the toggle: $(value_of view), centre $after, was $before"
  click 'Command2(0)'
  wait_for "^place Picture1=[0-9]+ [0-9]+ $width " || fail "the canvas did not narrow again"
  read -r l t r b _ <<<"$(value_of view)"
  after=$(awk -v l="$l" -v t="$t" -v r="$r" -v b="$b" 'BEGIN { printf "%.2f %.2f", (l + r) / 2, (t + b) / 2 }')
  [ "$after" = "$before" ] && wait_for '^view=.* zoom=1\.5000$' &&
    pass "and showing it again too" || fail "after the second toggle: $(value_of view)"
  stop_program
}

run_window_tests test_side_panel_keeps_zoom_and_view test_large_controls_on_a_whiteboard
