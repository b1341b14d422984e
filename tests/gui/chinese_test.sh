#!/bin/bash
# The window speaks the chosen script everywhere: the first start's dialog,
# Qt's own dialogs, the title, the calculator's and the handbook's messages;
# and the dialogs that find files reach any folder from a path field or a
# place.
#
# Usage: chinese_test.sh VZKIT_BINARY OUTPUT_DIR [TEST_FUNCTION...]
source "$(dirname "$0")/window_lib.sh"

# The program without settings, so the first-start dialog asks; the locale
# comes from the given LANG.
start_first_time() {  # LANG
  rm -rf "$WORK/config" "$STATE"
  mkdir -p "$WORK/config"
  LANG=$1 LC_ALL= LC_MESSAGES= HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/config" \
    XDG_DATA_HOME="$WORK/home/data" XDG_RUNTIME_DIR="$WORK" VZKIT_TEST_STATE_FILE="$STATE" \
    "$VZKIT" >"$WORK/program.log" 2>&1 &
  APP_PID=$!
  wait_for '^window Form2=' || { cat "$WORK/program.log"; return 1; }
}

# Types into a line edit of the state file's window and presses Enter.
type_into() {  # NAME TEXT
  click "$1" || return 1
  xdotool key ctrl+a
  xdotool type --delay 10 "$2"
  xdotool key Return
  sleep 0.5
}

# --- The first start asks in the script of the system's locale -------------
test_first_start_follows_the_locale() {
  local case lang script checked caption
  for case in "zh_TW.UTF-8 traditional 0 繁簡體選擇" "zh_HK.UTF-8 traditional 0 繁簡體選擇" \
    "zh_CN.UTF-8 simplified 1 繁简体选择" "en_US.UTF-8 simplified 1 繁简体选择"; do
    read -r lang script checked caption <<<"$case"
    start_first_time "$lang" || { fail "no settings dialog for $lang"; continue; }
    wait_for "^checked Form2.Option2\\($checked\\)$" && pass "$lang preselects $script" ||
      fail "$lang: $(grep '^checked Form2' "$STATE" | tr '\n' ' ')"
    wait_for "^caption Form2.Frame2=$caption  T/S Chinese characters selected$" &&
      pass "$lang: a Chinese caption before the English one" ||
      fail "$lang: $(value_of 'caption Form2.Frame2')"
    stop_program
  done

  # Choosing the other script turns the Chinese captions with it; OK keeps it.
  start_first_time zh_TW.UTF-8 || { fail "no settings dialog"; return; }
  wait_for '^caption Form2.Command1=確定  OK$' || fail "OK reads $(value_of 'caption Form2.Command1')"
  screenshot first-start-traditional
  click 'Form2.Option2(1)'
  wait_for '^caption Form2.Command1=确定  OK$' &&
    wait_for '^caption Form2.Option2\(0\)=繁体  Traditional$' &&
    pass "the captions follow the script chosen" ||
    fail "after choosing simplified: $(value_of 'caption Form2.Option2\(0\)')"
  click Form2.Command1
  wait_for '^menu File_Menu=图案$' && pass "the window comes up in the chosen script" ||
    fail "File menu: $(value_of 'menu File_Menu')"
  stop_program
}

# --- Qt's own dialogs, the title and the messages follow the script --------
test_qt_dialogs_and_title_follow_the_script() {
  make_page "$DOCS/lesson.vzl" 255 -2
  start_program "$DOCS/lesson.vzl" || { fail "the window did not come up"; return; }
  wait_for '^title=VZ_Kit50     打开图案  \[lesson\]$' &&
    pass "a named pattern's title is spaced as the blank one's" || fail "title: $(value_of title)"

  click File_Menu && click SaveNew
  if wait_for '^modal captions=.*取消'; then pass "the save dialog speaks simplified"; else
    fail "save dialog: $(value_of 'modal captions')"; fi
  grep -qE '^modal captions=.*(Cancel|Save|Look in)' "$STATE" &&
    fail "English in the save dialog: $(value_of 'modal captions')"
  screenshot save-dialog-simplified
  xdotool key Escape
  sleep 0.5

  click Help && click TF && click Tti
  wait_for '^title=VZ_Kit50     打開圖案  \[lesson\]$' && pass "the title follows the switch" ||
    fail "title after the switch: $(value_of title)"
  click File_Menu && click SaveNew
  wait_for '^modal captions=' || fail "no save dialog after the switch"
  local simplified traditional
  traditional=$(value_of 'modal captions')
  xdotool key Escape
  sleep 0.5
  click Help && click TF && click Jti
  wait_for '^title=VZ_Kit50     打开图案' || fail "title back: $(value_of title)"
  click File_Menu && click SaveNew
  wait_for '^modal captions=' || fail "no save dialog after switching back"
  simplified=$(value_of 'modal captions')
  xdotool key Escape
  sleep 0.5
  [ -n "$traditional" ] && [ "$traditional" != "$simplified" ] &&
    pass "Qt's texts change with the script" ||
    fail "the save dialog reads the same in both scripts: $traditional"

  # The calculator's message, when none is installed.
  local calculator
  for calculator in gnome-calculator kcalc galculator mate-calc qalculate-gtk xcalc; do
    command -v "$calculator" >/dev/null && break
    calculator=
  done
  if [ -z "$calculator" ]; then
    click Help && click calculator
    wait_for '^question=没有可以启动的计算器, 请安装以下其中一个: gnome-calculator' &&
      pass "no calculator: a message in the script" || fail "calculator: $(value_of question)"
    answer 确定
  else
    echo "skip: $calculator is installed"
  fi
  stop_program
}

# --- F1 without a browser names the handbook's file -------------------------
# The program runs with a search path and data folders that hold no browser,
# whatever this machine has installed.
test_handbook_without_browser() {
  rm -rf "$WORK/config" "$STATE"
  mkdir -p "$WORK/config/VZ_Kit" "$WORK/nobrowser/bin" "$WORK/nobrowser/share"
  printf '\x00\x00\x34\x41' >"$WORK/config/VZ_Kit/RofScr.vzd"  # 11.25: traditional
  ln -sf "$(command -v xdg-open)" "$WORK/nobrowser/bin/xdg-open"
  env -u BROWSER PATH="$WORK/nobrowser/bin" XDG_DATA_DIRS="$WORK/nobrowser/share" \
    HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/config" XDG_DATA_HOME="$WORK/home/data" \
    XDG_RUNTIME_DIR="$WORK" VZKIT_TEST_STATE_FILE="$STATE" "$VZKIT" >"$WORK/program.log" 2>&1 &
  APP_PID=$!
  wait_for '^place Picture1=' || { fail "the window did not come up"; return; }
  wait_for '^menu File_Menu=圖案$' || fail "no traditional captions"
  click 'Command10(15)'  # the keys go to the window
  xdotool key F1
  if wait_for '^question=沒有可以打開使用手冊的瀏覽器, 請用瀏覽器打開這個文件:\\n/.*/HandBook/zh_TW/index.html \['; then
    pass "F1 without a browser names the handbook's file"
  else
    fail "after F1: $(value_of question)"
  fi
  answer 確定
  stop_program
}

# --- The open dialog: a path field, the usual places, the last folder -------
test_open_dialog_reaches_any_folder() {
  mkdir -p "$DOCS/lessons" "$WORK/elsewhere" "$WORK/home/Pictures" "$WORK/home/Desktop"
  make_page "$DOCS/lessons/one.vzl" 255 -2
  make_page "$WORK/elsewhere/two.vzl" 65280 2
  convert -size 40x30 xc:orange "$WORK/home/Pictures/sky.png"
  start_with_folders || { fail "the window did not come up"; return; }

  click File_Menu && click OpenPtn
  wait_for "^text Form7.Path1=$DOCS\$" && pass "a pattern is looked for in the documents folder" ||
    fail "the dialog starts in $(value_of 'text Form7.Path1')"
  wait_for '^rows Form7.Places1=个人文件夹 \| 文档 \| 图片 \| 桌面 ' &&
    pass "the usual places are offered" || fail "places: $(value_of 'rows Form7.Places1')"
  screenshot open-dialog

  type_into Form7.Path1 "$WORK/elsewhere"
  wait_for '^dialog files=two.vzl$' && pass "a typed folder is listed" ||
    fail "after typing a folder: $(value_of 'dialog files')"
  wait_for '^dialog=' && [ -z "$(value_of pattern)" ] &&
    pass "Enter in the path field does not press OK" || fail "the dialog closed on Enter"
  type_into Form7.Path1 "$DOCS/lessons/one.vzl"
  wait_for '^dialog files=one.vzl$' && wait_for '^dialog selected=0$' &&
    wait_for '^dialog=VZ_Kit50     打开图案 \[one\]$' && pass "a typed file is shown and previewed" ||
    fail "after typing a file: $(value_of dialog) $(value_of 'dialog files')"
  type_into Form7.Path1 "$WORK/gone"
  wait_for "^question=找不到这个文件夹或文件: $WORK/gone " && pass "a path to nothing is named" ||
    fail "missing path: $(value_of question)"
  answer 确定

  # One click on a place shows it.
  local left top
  read -r left top _ <<<"$(value_of 'place Form7.Places1')"
  xdotool mousemove $((left + 20)) $((top + 10)) sleep 0.1 click 1
  sleep 0.5
  wait_for "^text Form7.Path1=$WORK/home\$" && pass "a place is one click away" ||
    fail "after the home place: $(value_of 'text Form7.Path1')"

  type_into Form7.Path1 "$DOCS/lessons/one.vzl"
  click Form7.Command1
  wait_for "^pattern=$DOCS/lessons/one.vzl\$" || fail "OK opened $(value_of pattern)"
  click File_Menu && click OpenPtn
  wait_for "^text Form7.Path1=$DOCS/lessons\$" && pass "the next pattern is looked for beside the last" ||
    fail "second opening starts in $(value_of 'text Form7.Path1')"
  click Form7.Command2

  click Edit_Menu && click Pctin
  wait_for "^text Form7.Path1=$WORK/home/Pictures\$" && wait_for '^dialog files=sky.png$' &&
    pass "a picture is looked for in the pictures folder" ||
    fail "the picture dialog starts in $(value_of 'text Form7.Path1')"
  click Form7.Command2
  stop_program
}

# The program with documents, pictures and desktop folders of its own.
start_with_folders() {
  rm -rf "$WORK/config" "$STATE"
  mkdir -p "$WORK/config/VZ_Kit"
  printf '\x00\x00\xa0\x3f' >"$WORK/config/VZ_Kit/RofScr.vzd"
  printf 'XDG_DOCUMENTS_DIR="%s"\nXDG_PICTURES_DIR="%s"\nXDG_DESKTOP_DIR="%s"\n' "$DOCS" \
    "$WORK/home/Pictures" "$WORK/home/Desktop" >"$WORK/config/user-dirs.dirs"
  HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/config" XDG_DATA_HOME="$WORK/home/data" \
    XDG_RUNTIME_DIR="$WORK" VZKIT_TEST_STATE_FILE="$STATE" \
    "$VZKIT" "$@" >"$WORK/program.log" 2>&1 &
  APP_PID=$!
  wait_for '^place Picture1=' || { cat "$WORK/program.log"; return 1; }
}

# --- The courseware editor starts among the documents, with a path field ----
test_course_editor_reaches_any_folder() {
  mkdir -p "$WORK/home/Pictures" "$WORK/home/Desktop" "$WORK/pages"
  make_page "$WORK/pages/first.vzl" 255 -2
  make_page "$WORK/pages/second.vzl" 65280 2
  start_with_folders || { fail "the window did not come up"; return; }
  click File_Menu && click Open_Course
  wait_for "^text Form8.Dir1=$DOCS\$" && wait_for "^text Form8.Dir2=$DOCS\$" &&
    pass "the editor starts in the documents folder" ||
    fail "the editor starts in $(value_of 'text Form8.Dir1')"
  wait_for '^rows Form8.Places1=个人文件夹 \| 文档 \| 图片 \| 桌面 ' &&
    pass "the editor offers the usual places" || fail "places: $(value_of 'rows Form8.Places1')"
  type_into Form8.Dir1 "$WORK/pages/second.vzl"
  wait_for "^text Form8.Dir1=$WORK/pages\$" &&
    wait_for '^rows Form8.File1=first.vzl \| second.vzl \[selected 1\]$' &&
    pass "a typed page file is listed and chosen" || fail "pages: $(value_of 'rows Form8.File1')"
  echo notes >"$WORK/pages/notes.txt"
  type_into Form8.Dir1 "$WORK/pages/notes.txt"
  wait_for '^question=这不是VZ_Kit文件' && pass "another kind of file is not taken as a page" ||
    fail "a text file typed: $(value_of question)"
  answer 确定
  type_into Form8.Dir1 "$WORK/pages/second.vzl"
  type_into Form8.Text1 "lesson"
  click Form8.Command2
  wait_for '^rows Form8.List1=second \[selected 0\]$' && pass "the typed file is the page added" ||
    fail "page list: $(value_of 'rows Form8.List1')"
  wait_for "^rows Form8.Places1=.*上次用的文件夹 \[" && pass "the page's folder becomes the last one" ||
    fail "places after adding: $(value_of 'rows Form8.Places1')"
  screenshot course-editor
  stop_program
}

run_window_tests test_first_start_follows_the_locale test_qt_dialogs_and_title_follow_the_script \
  test_handbook_without_browser test_open_dialog_reaches_any_folder \
  test_course_editor_reaches_any_folder
