#!/usr/bin/env bash
# Builds the browser edition with Emscripten into ./build-web: the Qt-free
# libraries, the browser binding, the page in build-web/site (index.html, its
# script and style, the engine module and the button pictures) and the
# engine's smoke program, which the tests then run under node. Arguments go
# to cmake's configure step.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# Debian's Emscripten finds its JavaScript helpers (acorn) through NODE_PATH.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" "$@"
cmake --build build-web
(cd build-web && ctest --output-on-failure --timeout 600)
