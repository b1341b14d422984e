#!/bin/bash
# `cmake --install` into a scratch prefix: the program, the menu entry that
# passes a file, the three file types and the thumbnailer, which must turn a
# pattern into a picture of at most the asked size.
#
# Usage: install_test.sh BUILD_DIR PATTERN.vzl
# Exit 77 (skipped) when update-mime-database or ImageMagick is missing.
set -u
BUILD=$1
PATTERN=$2
for tool in update-mime-database identify; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
PREFIX=$(mktemp -d)
trap 'rm -rf "$PREFIX"' EXIT
FAILURES=0
fail() { echo "FAIL: $*"; FAILURES=$((FAILURES + 1)); }

cmake --install "$BUILD" --prefix "$PREFIX" >"$PREFIX/install.log" 2>&1 ||
  { cat "$PREFIX/install.log"; exit 1; }
SHARE="$PREFIX/share"
for file in bin/vzkit share/applications/vzkit.desktop share/mime/packages/vzkit.xml \
  share/thumbnailers/vzkit.thumbnailer share/icons/hicolor/scalable/apps/vzkit.svg \
  share/icons/hicolor/scalable/mimetypes/application-x-vzkit-pattern.svg \
  share/icons/hicolor/scalable/mimetypes/application-x-vzkit-library.svg \
  share/icons/hicolor/scalable/mimetypes/application-x-vzkit-courseware.svg; do
  [ -s "$PREFIX/$file" ] || fail "$file is not installed"
done

grep -qx 'Exec=vzkit %f' "$SHARE/applications/vzkit.desktop" || fail "the menu entry passes no file"
# The desktop's own check: registered categories only, well-formed keys.
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$SHARE/applications/vzkit.desktop" ||
    fail "desktop-file-validate refused the menu entry"
else
  fail "desktop-file-validate is not installed (desktop-file-utils)"
fi
# The file types speak of the program's own things: a piece library is a 图件库.
grep -q '<comment xml:lang="zh_CN">VZ_Kit 图件库</comment>' "$SHARE/mime/packages/vzkit.xml" ||
  fail "the piece library's type is not named 图件库"

# The database the desktop builds from the package knows the three globs.
update-mime-database "$SHARE/mime" >/dev/null 2>&1 || fail "update-mime-database refused the package"
for pair in pattern:vzl library:vzp courseware:vzc; do
  grep -q "application/x-vzkit-${pair%%:*}:\*\.${pair##*:}$" "$SHARE/mime/globs2" ||
    fail "*.${pair##*:} is not application/x-vzkit-${pair%%:*}"
done
grep -q '^MimeType=application/x-vzkit-pattern;$' "$SHARE/thumbnailers/vzkit.thumbnailer" ||
  fail "the thumbnailer does not name the pattern type"

# The thumbnailer's command as a file manager runs it: %i in, %o out, %s size.
exec_line=$(grep '^Exec=' "$SHARE/thumbnailers/vzkit.thumbnailer" | cut -d= -f2-)
exec_line=${exec_line/#vzkit/$PREFIX/bin/vzkit}
exec_line=${exec_line//%i/$PATTERN}
exec_line=${exec_line//%o/$PREFIX/thumb.png}
exec_line=${exec_line//%s/128}
# No settings: the canvas at start-up of 5:4.
env -u DISPLAY -u WAYLAND_DISPLAY XDG_CONFIG_HOME="$PREFIX/config" $exec_line ||
  fail "the thumbnailer failed: $exec_line"
size=$(identify -format '%wx%h' "$PREFIX/thumb.png" 2>/dev/null)
[ "$size" = "128x102" ] || fail "thumbnail is '$size', not 128 pixels wide in the canvas's proportions"

[ "$FAILURES" -eq 0 ] && echo "install: all good"
[ "$FAILURES" -eq 0 ]
