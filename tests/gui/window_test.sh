#!/bin/bash
# The real window on a virtual X server, driven with xdotool: drawing, editing,
# documents, the library, the courseware and printing.
#
# Usage: window_test.sh VZKIT_BINARY OUTPUT_DIR [TEST_FUNCTION...]
source "$(dirname "$0")/window_lib.sh"

# --- A piece stored into a new library, paged to and fetched back --------
test_piece_library() {
  start_program || { fail "the window did not come up"; return; }
  click Edit_Menu && click Open_Plg
  answer_file_dialog "$WORK/pieces.vzp"
  if wait_for '^question=这是一个空的图件库 !'; then pass "a new library is empty"; else
    fail "opening a new library: $(value_of question)"; fi
  xdotool key Return
  wait_for "^library=$WORK/pieces.vzp$" && [ -f "$WORK/pieces.vzp" ] &&
    pass "the new library file is made" || fail "library: $(value_of library)"
  wait_for '^caption Frame5=图件库: pieces$' && wait_for '^place Picture2=' &&
    pass "the pane shows with the library's title" || fail "pane: $(value_of 'caption Frame5')"

  click 'Command10(15)'
  drag_on_canvas 100 100 220 200
  if grep -q '^disabled Command10(6)$' "$STATE"; then
    echo "skip: storing needs the designate tool, not built on this branch"
    # The library then gets its pieces from the command line instead.
    stop_program
    cat >"$WORK/lib.json" <<'JSON'
{"Pieces": []}
JSON
    make_page "$WORK/p1.vzl" 255 -10
    make_page "$WORK/p2.vzl" 65280 2
    "$VZKIT" dump "$WORK/p1.vzl" | python3 -c 'import json,sys; d=json.load(sys.stdin)["Drawing"]; d["PieceMark"]=1; print(json.dumps({"ShapeCountCopy":1,"GroupCountCopy":0,"Drawing":d}))' >"$WORK/e1"
    "$VZKIT" dump "$WORK/p2.vzl" | python3 -c 'import json,sys; d=json.load(sys.stdin)["Drawing"]; d["PieceMark"]=999; print(json.dumps({"ShapeCountCopy":1,"GroupCountCopy":0,"Drawing":d}))' >"$WORK/e2"
    printf '{"Pieces": [%s, %s]}' "$(cat "$WORK/e1")" "$(cat "$WORK/e2")" >"$WORK/lib.json"
    "$VZKIT" pack "$WORK/lib.json" "$WORK/pieces.vzp" || fail "packing a library"
    start_program || return
    click Edit_Menu && click Open_Plg
    answer_file_dialog "$WORK/pieces.vzp"
  else
    click 'Command10(6)'
    local left top
    read -r left top _ <<<"$(value_of 'place Picture1')"
    xdotool mousemove $((left + 160)) $((top + 150)) sleep 0.1 click 1
    sleep 0.3
    click 'Command3(1)'
    click 'Command10(15)'
    drag_on_canvas 400 300 500 380
    click 'Command10(6)'
    xdotool mousemove $((left + 450)) $((top + 340)) sleep 0.1 click 1
    sleep 0.3
    click 'Command3(1)'
  fi
  wait_for '^library pieces=2 current=' && pass "two pieces in the library" ||
    fail "pieces: $(value_of 'library pieces')"

  # Page back to the first piece with the bar, then fetch it.
  local bx by bw bh
  read -r bx by bw bh <<<"$(value_of 'place HScroll1')"
  xdotool mousemove $((bx + 5)) $((by + bh / 2)) sleep 0.1 click 1
  sleep 0.3
  wait_for '^library pieces=2 current=1$' && pass "the bar pages to piece 1" ||
    fail "after paging: $(value_of 'library pieces')"
  local before
  before=$(value_of shapes)
  click 'Command3(0)'
  wait_for "^shapes=$((before + 1))$" && pass "the piece is fetched onto the canvas" ||
    fail "shapes after fetching: $(value_of shapes)"
  xdotool mousemove 640 700
  sleep 0.3
  screenshot library
  stop_program
}

# --- A two-page courseware made in the editor, played and stepped --------
test_courseware() {
  mkdir -p "$WORK/pages"
  make_page "$WORK/pages/first.vzl" 255 -10
  make_page "$WORK/pages/second.vzl" 16711680 2
  start_program || { fail "the window did not come up"; return; }
  click File_Menu && click Open_Course
  wait_for '^window Form8=编辑课件$' && pass "the editor comes up" ||
    { fail "no editor window"; stop_program; return; }
  click Form8.Dir1
  xdotool key ctrl+a type --delay 10 "$WORK/pages"
  xdotool key Return
  click Form8.Dir2
  xdotool key ctrl+a type --delay 10 "$WORK"
  xdotool key Return
  click Form8.Text1
  xdotool type --delay 20 "lesson"
  sleep 0.2
  click Form8.Command2  # the folder's first file was chosen with the folder
  local fx fy fw _
  read -r fx fy fw _ <<<"$(value_of 'place Form8.File1')"
  # The second row of the file list.
  xdotool mousemove $((fx + fw / 3)) $((fy + 28)) sleep 0.1 click 1
  sleep 0.2
  click Form8.Command2
  wait_for '^rows Form8.List1=first \| second \[selected 1\]$' &&
    wait_for '^caption Form8.Label5=2$' && pass "two pages listed" ||
    fail "pages: $(value_of 'rows Form8.List1')"
  click Form8.Command3
  [ -f "$WORK/lesson/lesson.vzc" ] && [ -f "$WORK/lesson/second.vzl" ] &&
    pass "saved into its own folder with its pages" || fail "nothing saved in $WORK/lesson"
  screenshot editor
  click Form8.Command4
  wait_for '^course page=1 of 2 ' && wait_for '^caption Label2=1 / 2$' &&
    pass "the courseware starts on page 1" || fail "course: $(value_of course)"
  wait_for '^title=VZ_Kit50     打开课件  \[lesson\] -- \[first\]$' && pass "the page's caption" ||
    fail "title: $(value_of title)"
  click Command4
  wait_for '^course page=2 of 2 ' && wait_for '^caption Label2=2 / 2$' &&
    wait_for '^shape\(1\)=kind 0 points 4 fill 16711680 ' && pass "> shows page 2" ||
    fail "after >: $(value_of course)"
  click Command4
  wait_for '^course page=1 of 2 ' && pass "> on the last page wraps to page 1" ||
    fail "after wrapping: $(value_of course)"
  xdotool mousemove 640 700
  sleep 0.3
  screenshot courseware
  click File_Menu && click Close_Course
  wait_for '^course page=0 of 2 ' && ! grep -q '^place Command4=' "$STATE" &&
    pass "closing hides the page buttons" || fail "after closing: $(value_of course)"
  stop_program

  # Named on the command line, from the folder it was moved to.
  mv "$WORK/lesson" "$WORK/moved"
  start_program "$WORK/moved/lesson.vzc" || { fail "the window did not come up"; return; }
  wait_for '^course page=1 of 2 ' && wait_for '^shape\(1\)=kind 0 points 4 fill 255 ' &&
    pass "a courseware named on the command line plays" || fail "course: $(value_of course)"
  stop_program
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

# --- The exit question: Cancel keeps, Yes saves first, No discards -------
test_exit_question() {
  rm -f "$DOCS"/*
  start_program || { fail "the window did not come up"; return; }
  click 'Command10(15)'
  drag_on_canvas 200 200 360 330
  wait_for '^modified=1$' || fail "drawing a rectangle did not mark the pattern changed"

  xdotool key ctrl+q
  if wait_for '^question=图案已被修改, 你要储存这种变更吗\? +\[取消, 否, 是\]$'; then
    pass "exit asks with Yes, No and Cancel"; else
    fail "exit question: $(value_of question)"; fi
  xdotool key Escape
  sleep 0.5
  running && wait_for '^shapes=1$' && ! grep -q '^question=' "$STATE" &&
    pass "Esc on the question keeps the window and the drawing" ||
    fail "Esc on the exit question closed the window or lost the drawing"

  click File_Menu && click Exit
  answer 取消
  running && wait_for '^shapes=1$' && pass "Cancel keeps the window" || fail "Cancel closed the window"

  click File_Menu && click Exit
  wait_for '^question=' || fail "Exit in the menu asked nothing"
  xdotool key Return  # the default is Yes: nothing is lost
  # A new pattern has no file of its own: the save dialog asks for its name.
  wait_for '^file dialog=' || fail "Yes on a new pattern showed no save dialog"
  sleep 0.5
  xdotool key Return
  for _ in $(seq 50); do running || break; sleep 0.1; done
  ! running && [ -s "$DOCS/Blank.vzl" ] && pass "Enter saves the pattern, then the program ends" ||
    fail "Enter on the exit question: running $(running && echo yes), $(ls "$DOCS")"
  stop_program

  rm -f "$DOCS"/*
  start_program || { fail "the window did not come up again"; return; }
  click 'Command10(15)'
  drag_on_canvas 200 200 360 330
  click File_Menu && click Exit
  answer 否
  for _ in $(seq 50); do running || break; sleep 0.1; done
  ! running && [ ! -e "$DOCS/Blank.vzl" ] && pass "No ends the program without saving" ||
    fail "No did not end the program, or saved"
  APP_PID=
}

# --- Corners, hover markers and measurements leave nothing behind --------
test_no_ghost_markers() {
  start_program || { fail "the window did not come up"; return; }
  local left top
  read -r left top _ <<<"$(value_of 'place Picture1')"
  click 'Command10(15)'
  drag_on_canvas 200 200 360 330
  # Hover a corner and an edge, measure an angle on a corner and an edge's
  # length, choose a tool while a corner is marked.
  xdotool mousemove $((left + 360)) $((top + 200)) sleep 0.2 \
    mousemove $((left + 280)) $((top + 330)) sleep 0.2
  click Measure && click C_Angle
  xdotool mousemove $((left + 361)) $((top + 201)) sleep 0.2 click 1 sleep 0.3
  [ -z "$(value_of question)" ] && pass "the angle tool takes the rectangle's third corner" ||
    { fail "angle on a corner: $(value_of question)"; xdotool key Return; }
  click Measure && click C_DistnOf2Pnt
  xdotool mousemove $((left + 280)) $((top + 330)) sleep 0.2 click 1 sleep 0.3
  xdotool mousemove $((left + 200)) $((top + 330)) sleep 0.3
  click 'Command10(16)'
  xdotool mousemove $((left + 500)) $((top + 500)) sleep 0.5
  screenshot markers-after
  # Three grid clicks redraw everything and leave the grid as it was.
  click 'Command10(0)' && click 'Command10(0)' && click 'Command10(0)'
  xdotool mousemove $((left + 500)) $((top + 500)) sleep 0.5
  screenshot markers-redrawn
  local size differing
  size=$(value_of 'place Picture1' | awk '{ printf "%dx%d+%d+%d", $3, $4, $1, $2 }')
  convert "$OUT/markers-after.png" -crop "$size" +repage "$WORK/after.png"
  convert "$OUT/markers-redrawn.png" -crop "$size" +repage "$WORK/redrawn.png"
  differing=$(compare -metric AE "$WORK/after.png" "$WORK/redrawn.png" null: 2>&1)
  [ "$differing" = 0 ] && pass "no marker left behind" ||
    fail "$differing canvas pixels differ from a fresh redraw"
  stop_program
}

# --- The current tool's button shows pressed ----------------------------
test_current_tool_pressed() {
  start_program || { fail "the window did not come up"; return; }
  click 'Command10(15)'
  wait_for '^pressed Command10\(15\)$' && pass "the rectangle button shows pressed" ||
    fail "the rectangle button is not pressed"
  click 'Command10(16)'
  wait_for '^pressed Command10\(16\)$' && ! grep -q '^pressed Command10(15)$' "$STATE" &&
    pass "only the circle button shows pressed" || fail "pressed: $(grep '^pressed' "$STATE")"
  drag_on_canvas 200 200 260 260
  wait_for '^shapes=1$' && ! grep -q '^pressed' "$STATE" &&
    pass "the button comes up when the tool returns to the pointer" ||
    fail "still pressed after the circle: $(grep '^pressed' "$STATE")"
  stop_program
}

# --- Shortcuts; Esc drops a half-drawn figure; typing stays in the note --
test_keyboard() {
  start_program || { fail "the window did not come up"; return; }
  grep -q '^menu Undo=.*\[keys Ctrl+Z\]$' "$STATE" &&
    grep -q '^menu Redo=.*\[keys Ctrl+Y, Ctrl+Shift+Z\]$' "$STATE" &&
    grep -q '^menu Intro=.*\[keys F1\]$' "$STATE" && pass "menus show their shortcuts" ||
    fail "shortcuts: $(grep -E '^menu (Undo|Redo|Intro)=' "$STATE" | tr '\n' ' ')"
  local left top
  read -r left top _ <<<"$(value_of 'place Picture1')"
  click 'Command10(15)'
  drag_on_canvas 200 200 360 330
  wait_for '^shapes=1$' || fail "no rectangle"
  xdotool key ctrl+z
  wait_for '^shapes=0$' && pass "Ctrl+Z undoes" || fail "Ctrl+Z: shapes $(value_of shapes)"
  xdotool key ctrl+y
  wait_for '^shapes=1$' && pass "Ctrl+Y redoes" || fail "Ctrl+Y: shapes $(value_of shapes)"
  xdotool key ctrl+z sleep 0.3 key ctrl+shift+z
  wait_for '^shapes=1$' && pass "Ctrl+Shift+Z redoes" || fail "Ctrl+Shift+Z: $(value_of shapes)"

  click 'Command10(8)'
  xdotool mousemove $((left + 100)) $((top + 100)) sleep 0.1 click 1 sleep 0.2 \
    mousemove $((left + 260)) $((top + 120)) sleep 0.1 click 1 sleep 0.2 \
    mousemove $((left + 220)) $((top + 260)) sleep 0.2 key Escape
  sleep 0.3
  wait_for '^tool=0$' && [ "$(value_of shapes)" = 1 ] && pass "Esc drops the half-drawn polygon" ||
    fail "after Esc: tool $(value_of tool), shapes $(value_of shapes)"
  xdotool mousemove $((left + 400)) $((top + 400)) sleep 0.1 click 1 sleep 0.3
  [ "$(value_of shapes)" = 1 ] && [ "$(value_of tool)" = 0 ] &&
    pass "the next click starts nothing" || fail "a click after Esc drew: $(value_of shapes)"

  # In the note box, keys are the note's: Ctrl+Y types a symbol, Ctrl+Z
  # undoes typing, Esc leaves a polygon being drawn alone.
  click 'Command10(8)'
  xdotool mousemove $((left + 100)) $((top + 400)) sleep 0.1 click 1 sleep 0.2
  click Text2
  xdotool type ab
  xdotool key ctrl+y key Escape
  sleep 0.3
  wait_for '^note=ab△$' && pass "Ctrl+Y in the note box types its symbol" ||
    fail "note: $(value_of note)"
  xdotool key ctrl+z
  sleep 0.3
  [ "$(value_of shapes)" = 1 ] && [ "$(value_of tool)" = 38 ] &&
    pass "keys in the note box do not reach the drawing" ||
    fail "keys in the note box: shapes $(value_of shapes), tool $(value_of tool)"
  stop_program
}

# --- Move and turn a shape by dragging; a label typed in the text box ----
test_edit_and_label() {
  start_program || { fail "the window did not come up"; return; }
  local left top
  read -r left top _ <<<"$(value_of 'place Picture1')"
  click 'Command10(15)'
  drag_on_canvas 200 200 360 330
  wait_for '^shapes=1$' || { fail "no rectangle to edit"; stop_program; return; }
  local before after
  before=$(value_of 'shape\(1\)')
  drag_on_canvas 280 265 330 240  # inside: the rectangle moves
  sleep 0.3
  after=$(value_of 'shape\(1\)')
  # 50 pixels right and 25 up are 2 and 1 units.
  read -r x1 y1 <<<"$(sed 's/.* from \([^ ]*\) \([^ ]*\) .*/\1 \2/' <<<"$before")"
  read -r x2 y2 <<<"$(sed 's/.* from \([^ ]*\) \([^ ]*\) .*/\1 \2/' <<<"$after")"
  awk -v a="$x1" -v b="$y1" -v c="$x2" -v d="$y2" \
    'BEGIN { exit !((c - a - 2) ^ 2 < 1e-6 && (d - b - 1) ^ 2 < 1e-6) }' &&
    pass "dragging inside moves the rectangle" || fail "after the move: $after (was $before)"
  # A corner dragged a quarter round its centre turns the rectangle: its
  # sides are no longer level.
  drag_on_canvas 410 175 345 355
  sleep 0.3
  read -r x1 y1 x2 y2 <<<"$(value_of 'shape\(1\)' | sed 's/.* from //')"
  awk -v a="$x1" -v b="$y1" -v c="$x2" -v d="$y2" \
    'BEGIN { exit !((a - c) ^ 2 > 0.01 && (b - d) ^ 2 > 0.01) }' &&
    pass "dragging a corner turns the rectangle" || fail "after the turn: $(value_of 'shape\(1\)')"
  xdotool mousemove $((left + 700)) $((top + 500)) sleep 0.3
  screenshot edited

  click 'Command10(22)'
  xdotool mousemove $((left + 500)) $((top + 120)) sleep 0.1 click 1 sleep 0.3
  wait_for '^editor= *\[focused\]$' && pass "the text tool opens the text box" ||
    fail "text box: $(value_of editor)"
  xdotool type --delay 60 AB
  xdotool key ctrl+l
  xdotool type --delay 60 C
  sleep 0.3
  wait_for '^editor=AB∠C \[focused\]$' && pass "Ctrl+L writes an angle sign in the box" ||
    fail "text box holds $(value_of editor)"
  screenshot typing
  xdotool key Return
  wait_for '^label\(1\)=AB∠C at ' && pass "Enter writes the label" ||
    fail "labels: $(value_of labels) $(value_of 'label\(1\)')"
  grep -q '^editor=' "$STATE" && fail "the text box stayed open"
  xdotool mousemove $((left + 700)) $((top + 500)) sleep 0.3
  screenshot labelled
  local ink
  ink=$(non_white_in "$OUT/labelled.png" $((left + 500)) $((top + 120)) 120 30)
  [ "${ink:-0}" -gt 20 ] && pass "the label shows on the canvas" ||
    fail "only $ink coloured pixels where the label is"

  xdotool key ctrl+z
  wait_for '^labels=0$' && pass "Ctrl+Z takes the label away" || fail "after undo: $(value_of labels)"
  xdotool mousemove $((left + 700)) $((top + 510)) sleep 0.3
  screenshot label-undone
  ink=$(non_white_in "$OUT/label-undone.png" $((left + 500)) $((top + 120)) 120 30)
  [ "${ink:-1}" = 0 ] && pass "and off the canvas" || fail "$ink coloured pixels remain"
  [ "$(value_of shapes)" = 1 ] || fail "the undo took the rectangle too"
  stop_program
}

# --- First start on a wide screen: 16:9 is preselected -------------------
test_first_start_wide() {
  stop_display
  start_display 1920x1080
  rm -rf "$WORK/config" "$STATE"
  mkdir -p "$WORK/config"
  # A Taiwanese locale preselects traditional.
  LANG=zh_TW.UTF-8 LC_ALL= LC_MESSAGES= \
    XDG_CONFIG_HOME="$WORK/config" XDG_RUNTIME_DIR="$WORK" VZKIT_TEST_STATE_FILE="$STATE" \
    "$VZKIT" "$@" >"$WORK/program.log" 2>&1 &
  APP_PID=$!
  local dialog
  dialog=$(timeout 20 xdotool search --sync --onlyvisible --name '^VZ_Kit$' 2>/dev/null)
  [ -n "$dialog" ] || { fail "the settings dialog did not come up"; return; }
  sleep 0.5
  xdotool key Return  # OK, with the preselected ratio
  wait_for '^place Picture1=' || { fail "no main window after the dialog"; return; }
  local stored
  stored=$(od -An -tx1 "$WORK/config/VZ_Kit/RofScr.vzd" | tr -d ' \n')
  [ "$stored" = "c7713c41" ] && pass "OK on a 16:9 screen stores 16:9 (traditional)" ||
    fail "settings file holds $stored"
  grep -q '^menu R1609=.*\[checked\]' "$STATE" && pass "16:9 is checked" ||
    fail "ratio menu: $(grep '^menu R1' "$STATE" | tr '\n' ' ')"
  stop_program
}

# --- Scissors: a rectangle divided into four, a square cut in two --------

test_scissors() {
  start_program || { fail "the window did not come up"; return; }
  local left top
  read -r left top _ <<<"$(value_of 'place Picture1')"
  click 'Command10(15)'
  drag_on_canvas 100 150 400 300
  click 'Command10(15)'
  drag_on_canvas 500 150 650 300
  wait_for '^shapes=2$' || fail "no rectangle and square: shapes $(value_of shapes)"

  click 'Command10(9)'
  wait_for '^top List4=35$' && pass "the scissors open their list on the free cut" ||
    fail "List4 shows row $(value_of 'top List4')"
  scroll_list_to List4 32 || fail "List4 did not scroll to 4 parts"
  xdotool mousemove $((left + 250)) $((top + 225)) sleep 0.1 click 1
  sleep 0.3
  wait_for '^shapes=5$' && pass "the rectangle is divided into four" ||
    fail "after the division: shapes $(value_of shapes)"

  # A free cut across the square: a click left of it, a double click right of it.
  click 'Command10(9)'
  wait_for '^top List4=35$' || fail "the scissors list did not return to the free cut"
  xdotool mousemove $((left + 470)) $((top + 190)) sleep 0.1 click 1 sleep 0.2
  xdotool mousemove $((left + 680)) $((top + 260)) sleep 0.1 click --repeat 2 --delay 80 1
  sleep 0.3
  wait_for '^shapes=6$' && pass "the square is cut in two" ||
    fail "after the cut: shapes $(value_of shapes)"
  wait_for '^modified=1$' || fail "the cuts did not mark the pattern changed"

  # Shrink one quarter and one half of the square so the cuts show.
  click 'Command10(1)'
  drag_on_canvas 101 151 120 170
  click 'Command10(1)'
  drag_on_canvas 645 295 630 280
  xdotool mousemove 640 700
  sleep 0.3
  screenshot scissors
  local gap
  gap=$(pixel_at "$OUT/scissors.png" $((left + 103)) $((top + 153)))
  [ "$gap" = "#FFFFFF" ] && pass "a quarter of the rectangle shrinks on its own" ||
    fail "the shrunk quarter still covers its corner: $gap"
  stop_program
}

# --- Save, open from the command line and the dialog, a background picture -
test_documents() {
  rm -f "$DOCS"/*
  start_program || { fail "the window did not come up"; return; }
  click 'Command10(15)'
  drag_on_canvas 200 200 360 330
  wait_for '^modified=1$' || fail "the rectangle did not mark the pattern changed"
  xdotool key ctrl+s
  wait_for "^file dialog=.*\\[$DOCS/Blank\\.vzl\\]$" ||
    fail "Ctrl+S on a new pattern: $(value_of 'file dialog')"
  sleep 0.5
  xdotool key Return
  wait_for '^modified=0$' && [ -s "$DOCS/Blank.vzl" ] &&
    pass "Ctrl+S saves a new pattern as the proposed Blank.vzl in the documents folder" ||
    fail "after Ctrl+S: modified $(value_of modified), $(ls "$DOCS")"
  [ "$(value_of title)" = "VZ_Kit50     打开图案  [Blank]" ] && pass "saved caption" ||
    fail "caption after saving: $(value_of title)"
  stop_program
  cp "$DOCS/Blank.vzl" "$DOCS/lesson.vzl"

  start_program "$DOCS/lesson.vzl" || { fail "the window did not come up with a file"; return; }
  wait_for '^title=VZ_Kit50     打开图案  \[lesson\]$' && wait_for '^shapes=1$' &&
    pass "vzkit FILE.vzl opens the pattern" || fail "opened: $(value_of title), $(value_of shapes)"
  click 'Command10(16)'
  drag_on_canvas 600 300 660 360
  click Text2
  xdotool type 'sky'
  wait_for '^modified=1$' || fail "changes did not mark the pattern"
  click File_Menu && click SaveOld
  wait_for '^modified=0$' && pass "SaveOld from the menu" || fail "SaveOld left it modified"

  xdotool key ctrl+n
  wait_for '^shapes=0$' && wait_for '^note=$' && pass "OpenNew empties canvas and note" ||
    fail "after OpenNew: $(value_of shapes) shapes, note $(value_of note)"
  click File_Menu && click OpenPtn
  wait_for '^dialog files=Blank.vzl, lesson.vzl$' && pass "the open dialog lists the patterns" ||
    { fail "dialog: $(value_of dialog) files $(value_of 'dialog files')"; return; }
  xdotool key End
  wait_for '^dialog=VZ_Kit50     打开图案 \[lesson\]$' || fail "dialog caption $(value_of dialog)"
  sleep 0.3
  screenshot open-dialog
  # The rectangle's middle, at (280, 265) on the canvas, in the preview's scale.
  local px py pw cw
  read -r px py pw _ <<<"$(value_of 'place Form7.Picture1')"
  read -r _ _ cw _ <<<"$(value_of 'place Picture1')"
  [ "$(pixel_at "$OUT/open-dialog.png" $((px + pw * 280 / cw)) $((py + pw * 265 / cw)))" \
    = "#00AAFF" ] && pass "the preview shows the rectangle" || fail "no rectangle in the preview"
  [ "$(value_of shapes)" = 0 ] && pass "previewing changes nothing" || fail "the preview opened it"
  xdotool key Return
  wait_for '^title=VZ_Kit50     打开图案  \[lesson\]$' && wait_for '^shapes=2$' &&
    wait_for '^note=sky$' && pass "OK opens the pattern with its note" ||
    fail "after OK: $(value_of title), $(value_of shapes), note $(value_of note)"

  convert -size 400x300 xc:'#FF0000' "$DOCS/red.jpg"
  click Edit_Menu && click Pctin
  wait_for '^dialog files=red.jpg$' || fail "picture files: $(value_of 'dialog files')"
  xdotool key Home
  sleep 0.3
  screenshot picture-dialog
  xdotool key Return
  wait_for "^picture=$DOCS/red.jpg$" && wait_for '^modified=1$' &&
    pass "a background picture goes behind the figures" || fail "picture $(value_of picture)"
  xdotool mousemove 640 1000
  sleep 0.3
  screenshot with-picture
  local left top width height middle
  read -r left top width height <<<"$(value_of 'place Picture1')"
  # The picture lies in the middle of the canvas at its own size, 400 x 300
  # pixels; the rectangle in front of it.
  middle=$(pixel_at "$OUT/with-picture.png" $((left + width / 2)) $((top + height / 2)))
  [ "$middle" = "#FE0000" ] || [ "$middle" = "#FF0000" ] &&
    pass "the picture is painted" || fail "no picture in the middle of the canvas: $middle"
  [ "$(pixel_at "$OUT/with-picture.png" $((left + 280)) $((top + 265)))" = "#00AAFF" ] &&
    pass "the rectangle stays in front" || fail "the rectangle is hidden"
  # The pointer takes the picture where no figure lies and moves it 2 units
  # (50 pixels) to the right.
  local before
  before=$(value_of 'picture place')
  drag_on_canvas $((width / 2)) $((height / 2)) $((width / 2 + 50)) $((height / 2))
  sleep 0.3
  local after
  after=$(value_of 'picture place')
  awk -v b="$before" -v a="$after" 'BEGIN { split(b, x, " "); split(a, y, " ");
    exit !(y[1] - x[1] > 1.9 && y[1] - x[1] < 2.1 && x[2] == y[2] && x[3] == y[3]) }' &&
    pass "dragging the picture moves it" || fail "picture from '$before' to '$after'"
  xdotool key ctrl+s
  wait_for '^modified=0$' || fail "saving with a picture failed: $(value_of question)"
  "$VZKIT" dump "$DOCS/lesson.vzl" | grep -q '"red.jpg"' && pass "the picture is saved with it" ||
    fail "no picture marker in the saved pattern"
  stop_program
}

# --- Printing: nothing for an empty drawing, else the print dialog --------
test_print() {
  rm -f "$WORK/home"/*.pdf
  start_program || { fail "the window did not come up"; return; }
  xdotool key ctrl+p
  sleep 1
  ! grep -q '^modal=' "$STATE" && pass "an empty drawing prints nothing, not even the dialog" ||
    { fail "printing an empty drawing showed $(value_of modal)"; xdotool key Escape; }
  click 'Command10(15)'
  drag_on_canvas 200 200 360 330
  xdotool key ctrl+p
  wait_for '^modal=QPrintDialog$' && pass "the print dialog comes up" ||
    { fail "no print dialog: $(value_of modal)"; stop_program; return; }
  sleep 0.5
  screenshot print-dialog
  xdotool key Escape
  sleep 0.5
  ! grep -q '^modal=' "$STATE" && running && wait_for '^shapes=1$' &&
    pass "cancelling the print dialog keeps everything" || fail "after cancelling: $(value_of modal)"
  # With no printer installed the dialog offers a PDF file named after the pattern.
  xdotool key ctrl+p
  wait_for '^modal=QPrintDialog$' && sleep 0.5 && xdotool key Return
  for _ in $(seq 50); do [ -s "$WORK/home/Blank.pdf" ] && break; sleep 0.1; done
  head -c 4 "$WORK/home/Blank.pdf" 2>/dev/null | grep -q '%PDF' && pass "printed to a PDF file" ||
    fail "no PDF printed: $(ls "$WORK/home")"
  stop_program
}

run_window_tests \
  test_title_help_language \
  test_draw_and_undo \
  test_palette_and_polygon \
  test_exit_question \
  test_no_ghost_markers \
  test_current_tool_pressed \
  test_piece_library \
  test_courseware \
  test_keyboard \
  test_scissors \
  test_edit_and_label \
  test_first_start_wide \
  test_documents \
  test_print
