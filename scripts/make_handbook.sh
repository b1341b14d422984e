#!/usr/bin/env bash
# Draws the handbook's pictures again and writes its traditional-script pages
# from the simplified ones.
#   scripts/make_handbook.sh [BUILD_FOLDER]
# The canvas pictures come from the patterns in data/handbook/patterns, packed
# and drawn by the program itself; the icons are the window's own.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build}
HANDBOOK=data/handbook
cmake --build "$BUILD" --target vzkit handbook_icons

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$WORK"

"$BUILD/data/handbook_icons" "$HANDBOOK/icons"
mkdir -p "$HANDBOOK/pictures"
for json in "$HANDBOOK"/patterns/*.json; do
  name=$(basename "$json" .json)
  "$BUILD/src/app/vzkit" pack "$json" "$WORK/$name.vzl"
  "$BUILD/src/app/vzkit" render "$WORK/$name.vzl" -o "$HANDBOOK/pictures/$name.png" --size 560x400
done

# Traditional characters as used in Taiwan and Hong Kong school books (s2tw:
# characters only, no change of wording).
for page in "$HANDBOOK"/zh_CN/*.html; do
  opencc -c s2tw -i "$page" -o "$HANDBOOK/zh_TW/$(basename "$page")"
done
sed -i -e 's/lang="zh-CN"/lang="zh-TW"/' \
  -e 's|<a class="script" href="../zh_TW/index.html">繁體中文</a>|<a class="script" href="../zh_CN/index.html">简体中文</a>|' \
  "$HANDBOOK"/zh_TW/*.html
