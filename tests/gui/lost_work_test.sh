#!/bin/bash
# Nothing a teacher does loses work: a new pattern never lands on an older
# file, undo and a fetched piece are changes to save, the File menu's keys
# work with the caret in a text box, and a wrong path is said to be one.
#
# Usage: lost_work_test.sh VZKIT_BINARY OUTPUT_DIR [TEST_FUNCTION...]
source "$(dirname "$0")/window_lib.sh"

sum_of() { md5sum "$1" | cut -d' ' -f1; }

# No on the exit question on the screen: the program ends without saving.
exit_without_saving() {
  answer 否
  for _ in $(seq 50); do running || break; sleep 0.1; done
  running && fail "No did not end the program"
  APP_PID=
}

# Ctrl+Q with unsaved work must ask first.
quit_asks() {  # WHAT
  xdotool key ctrl+q
  wait_for '^question=图案已被修改' && pass "$1" || fail "$1: Ctrl+Q asked nothing"
  exit_without_saving
}

# --- A new pattern is saved only under a name the teacher chose ----------
test_untitled_save() {
  rm -rf "${DOCS:?}"/*
  make_page "$DOCS/lesson.vzl" 255 -10
  make_page "$DOCS/Blank.vzl" 65280 2  # an earlier drawing saved as Blank
  local lesson blank
  lesson=$(sum_of "$DOCS/lesson.vzl")
  blank=$(sum_of "$DOCS/Blank.vzl")
  start_program "$DOCS/lesson.vzl" || { fail "the window did not come up"; return; }
  wait_for '^title=VZ_Kit50     打开图案  \[lesson\]$' || fail "lesson did not open"

  click 'Command10(16)'  # the window takes the keys
  xdotool key ctrl+n
  wait_for '^shapes=0$' || fail "Ctrl+N left $(value_of shapes) shapes"
  click 'Command10(16)'
  drag_on_canvas 300 300 360 360
  wait_for '^modified=1$' || fail "the circle did not mark the pattern changed"
  xdotool key ctrl+s
  if wait_for "^file dialog=VZ_Kit50     储存文件 \\[$DOCS/Blank \\(2\\)\\.vzl\\]$"; then
    pass "Ctrl+S on a new pattern asks for a name, proposing a free one"; else
    fail "after Ctrl+S: $(value_of modal) $(value_of 'file dialog')"; fi
  screenshot save-dialog
  xdotool key Escape
  sleep 0.5
  [ "$(value_of modified)" = 1 ] && [ "$(sum_of "$DOCS/Blank.vzl")" = "$blank" ] &&
    [ "$(sum_of "$DOCS/lesson.vzl")" = "$lesson" ] && [ ! -e "$DOCS/Blank (2).vzl" ] &&
    pass "Cancel writes nothing and keeps the pattern changed" ||
    fail "after Cancel: modified $(value_of modified), $(ls "$DOCS" | tr '\n' ' ')"

  xdotool key ctrl+s
  wait_for '^file dialog=' || fail "the second Ctrl+S showed no dialog"
  sleep 0.5
  xdotool key Return
  wait_for '^modified=0$' && [ -s "$DOCS/Blank (2).vzl" ] &&
    wait_for '^title=VZ_Kit50     打开图案  \[Blank \(2\)\]$' &&
    pass "Enter saves under the proposed name" ||
    fail "after Enter: $(value_of title), $(ls "$DOCS" | tr '\n' ' ')"

  # A name typed without its extension that is taken: the desktop asks, and
  # No then Cancel keep both files.
  xdotool key ctrl+n
  click 'Command10(16)'
  drag_on_canvas 500 300 560 360
  click File_Menu && click DelPatn  # cleared, and still no file of its own
  click 'Command10(16)'
  drag_on_canvas 500 300 560 360
  xdotool key ctrl+s
  wait_for "^file dialog=.*\\[$DOCS/Blank \\(3\\)\\.vzl\\]$" ||
    fail "after DelPatn Ctrl+S: $(value_of 'file dialog')"
  answer_file_dialog "$DOCS/lesson"
  wait_for '^question=.*lesson\.vzl' && pass "a taken name is asked about before it is replaced" ||
    fail "no overwrite question: $(value_of question)"
  xdotool key Escape  # No
  sleep 0.5
  xdotool key Escape  # Cancel
  sleep 0.5
  [ "$(sum_of "$DOCS/lesson.vzl")" = "$lesson" ] && [ "$(sum_of "$DOCS/Blank.vzl")" = "$blank" ] &&
    pass "the older files stay byte for byte" || fail "an older file changed"
  [ "$(value_of modified)" = 1 ] && running || fail "the drawing was lost: $(value_of modified)"
  stop_program
}

# --- After a save, undo is a change the exit asks about -------------------
test_undo_after_save() {
  rm -rf "${DOCS:?}"/*
  make_page "$DOCS/lesson.vzl" 255 -10
  start_program "$DOCS/lesson.vzl" || { fail "the window did not come up"; return; }
  click 'Command10(15)'
  drag_on_canvas 500 300 600 380
  wait_for '^shapes=2$' || fail "no rectangle"
  xdotool key ctrl+s
  wait_for '^modified=0$' || fail "Ctrl+S left the pattern changed"
  xdotool key ctrl+z
  wait_for '^shapes=1$' && wait_for '^modified=1$' && pass "an undo after saving is a change" ||
    fail "after Ctrl+Z: shapes $(value_of shapes), modified $(value_of modified)"
  quit_asks "Ctrl+Q asks before the undone drawing is lost"
}

# --- A piece fetched from the library is work to keep -------------------
test_fetched_piece() {
  rm -rf "${DOCS:?}"/*
  start_program || { fail "the window did not come up"; return; }
  local left top
  read -r left top _ <<<"$(value_of 'place Picture1')"
  click 'Command10(15)'
  drag_on_canvas 100 100 220 200
  click 'Command10(6)'
  xdotool mousemove $((left + 160)) $((top + 150)) sleep 0.1 click 1
  sleep 0.3
  click Edit_Menu && click Open_Plg
  answer_file_dialog "$WORK/fetch.vzp"
  wait_for '^question=这是一个空的图件库' && xdotool key Return
  click 'Command3(1)'
  wait_for '^library pieces=1 ' || fail "the piece was not stored: $(value_of 'library pieces')"
  xdotool key ctrl+n
  answer 否
  wait_for '^shapes=0$' && wait_for '^modified=0$' || fail "Ctrl+N kept $(value_of shapes) shapes"

  click 'Command3(0)'
  wait_for '^shapes=1$' && wait_for '^modified=1$' && pass "fetching marks the pattern changed" ||
    fail "after fetching: shapes $(value_of shapes), modified $(value_of modified)"
  xdotool key ctrl+n
  wait_for '^question=图案已被修改' && pass "Ctrl+N asks before the fetched piece is lost" ||
    fail "Ctrl+N asked nothing: shapes $(value_of shapes)"
  answer 取消
  wait_for '^shapes=1$' || fail "Cancel lost the piece"
  stop_program
}

# --- The File menu's keys with the caret in the note box ----------------
test_keys_in_note_box() {
  rm -rf "${DOCS:?}"/*
  make_page "$DOCS/lesson.vzl" 255 -10
  start_program "$DOCS/lesson.vzl" || { fail "the window did not come up"; return; }
  click Text2
  xdotool type --delay 40 'abc'
  wait_for '^modified=1$' || fail "typing a note did not mark the pattern"
  xdotool key ctrl+s
  wait_for '^modified=0$' && wait_for '^note=abc$' &&
    "$VZKIT" dump "$DOCS/lesson.vzl" | grep -q '"NoteText": "abc"' &&
    pass "Ctrl+S in the note box saves the note" ||
    fail "after Ctrl+S: note $(value_of note), modified $(value_of modified)"

  xdotool key ctrl+shift+s
  wait_for '^file dialog=' && pass "Ctrl+Shift+S in the note box opens the save dialog" ||
    fail "Ctrl+Shift+S: $(value_of note)"
  xdotool key Escape
  sleep 0.5
  click Text2
  xdotool key ctrl+o
  wait_for '^dialog=VZ_Kit50     打开图案' && pass "Ctrl+O in the note box opens the open dialog" ||
    fail "Ctrl+O: $(value_of dialog)"
  xdotool key Escape
  sleep 0.5
  click Text2
  xdotool key ctrl+p
  wait_for '^modal=QPrintDialog$' && pass "Ctrl+P in the note box prints" ||
    fail "Ctrl+P: $(value_of modal)"
  xdotool key Escape
  sleep 0.5
  [ "$(value_of note)" = abc ] || fail "the keys typed into the note: $(value_of note)"

  click Text2
  xdotool key End ctrl+alt+s ctrl+alt+o ctrl+y
  wait_for '^note=abcθ○△$' && pass "Ctrl+Alt types the command letters' symbols, Ctrl+Y its own" ||
    fail "note: $(value_of note)"
  click Text2 3
  wait_for '^popup=.*特殊符号' && pass "the note box's menu offers the symbols" ||
    fail "menu: $(value_of popup)"
  xdotool key Up Right
  wait_for '^popup=α \| β \| ° \| □ ' && pass "all of them" || fail "submenu: $(value_of popup)"
  xdotool key Return
  wait_for '^note=.*α' && pass "a symbol from the menu goes into the note" ||
    fail "note: $(value_of note)"

  click Text2
  quit_asks "Ctrl+Q in the note box exits after the question"
}

# --- The File menu's keys with the caret in the canvas text box ---------
test_keys_in_text_box() {
  rm -rf "${DOCS:?}"/*
  make_page "$DOCS/lesson.vzl" 255 -10
  start_program "$DOCS/lesson.vzl" || { fail "the window did not come up"; return; }
  local left top
  read -r left top _ <<<"$(value_of 'place Picture1')"
  click 'Command10(22)'
  xdotool mousemove $((left + 500)) $((top + 120)) sleep 0.1 click 1 sleep 0.3
  wait_for '^editor= *\[focused\]$' || fail "no text box"
  xdotool type --delay 60 'AB'
  xdotool key ctrl+s
  wait_for '^label\(1\)=AB at ' && wait_for '^modified=0$' &&
    "$VZKIT" dump "$DOCS/lesson.vzl" | grep -q '"Text": "AB"' &&
    pass "Ctrl+S in the text box commits the label and saves it" ||
    fail "after Ctrl+S: labels $(value_of labels), modified $(value_of modified)"

  click 'Command10(22)'
  xdotool mousemove $((left + 500)) $((top + 220)) sleep 0.1 click 1 sleep 0.3
  xdotool type --delay 60 'C*'
  xdotool key ctrl+alt+p ctrl+l
  wait_for '^editor=C＊π∠ \[focused\]$' &&
    pass "Ctrl+Alt and Ctrl type symbols; * is written full width" ||
    fail "text box: $(value_of editor)"
  xdotool mousemove $((left + 505)) $((top + 225)) sleep 0.1 click 3
  wait_for '^popup=.*特殊符号' && pass "the text box's menu offers the symbols" ||
    fail "menu: $(value_of popup)"
  xdotool key Escape
  sleep 0.3
  xdotool key ctrl+q
  wait_for '^question=图案已被修改' && wait_for '^label\(2\)=C＊π∠ at ' &&
    pass "Ctrl+Q in the text box commits the text, then asks" ||
    fail "Ctrl+Q: labels $(value_of labels), $(value_of question)"
  exit_without_saving
}

# --- A wrong path is said to be one, by its name ------------------------
test_missing_files() {
  mkdir -p "$WORK/folder.vzl"
  local named
  for named in "$WORK/no/such/面积课.vzl" "$WORK/no/such/图形.vzp" "$WORK/no/such/课.vzc"; do
    start_program "$named" || { fail "the window did not come up"; return; }
    if wait_for "^question=找不到这个文件, 请检查文件的位置和名字:\\\\n$named \\[[^]]*\\]$"; then
      pass "$(basename "$named") on the command line: not found, by its path"; else
      fail "$(basename "$named"): $(value_of question)"; fi
    grep -q '^question=.*版本' "$STATE" && fail "a wrong path was called an old version"
    xdotool key Return
    sleep 0.3
    [ "$(value_of shapes)" = 0 ] && [ ! -e "$WORK/no" ] || fail "something was made for $named"
    stop_program
  done
  start_program "$WORK/folder.vzl" || { fail "the window did not come up"; return; }
  wait_for "^question=这个文件不能读出" && pass "a folder named as a pattern cannot be read" ||
    fail "folder.vzl: $(value_of question)"
  stop_program
}

run_window_tests \
  test_untitled_save \
  test_undo_after_save \
  test_fetched_piece \
  test_keys_in_note_box \
  test_keys_in_text_box \
  test_missing_files
