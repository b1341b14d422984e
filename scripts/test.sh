#!/usr/bin/env bash
# Sets up, builds and runs every test (the desktop's and the browser
# edition's); then builds the tests again with
# AddressSanitizer and UndefinedBehaviorSanitizer in ./build-asan (no
# benchmarks) and runs them there too, so a memory fault or undefined
# behaviour fails the run. Both runs replay the fuzz inputs in fuzz/. Tests of
# the real window start their own virtual X server, so no display is needed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
# The browser edition (into build-web/site, its engine tests under node)
# before the desktop's tests: the browser tests among them drive that site in
# headless Chromium and compare it with the desktop's command line.
bash scripts/build-web.sh
(cd build && ctest --output-on-failure --timeout 600 -j"$(nproc)")

# -O1 with line tables only: about a third less compile time than the
# default -O2 -g, and the sanitizers' reports still name file and line.
cmake -S . -B build-asan -G Ninja -DVZKIT_SANITIZE=ON -DVZKIT_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1"
cmake --build build-asan
cd build-asan
ctest --output-on-failure --timeout 600 -j"$(nproc)"
