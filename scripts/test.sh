#!/usr/bin/env bash
# Sets up, builds and runs every test. Tests of the real window start their
# own virtual X server, so no display is needed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
cd build
ctest --output-on-failure --timeout 600 -j"$(nproc)"
