#!/usr/bin/env bash
# Builds the browser edition and serves it at http://127.0.0.1:8080/ until
# interrupted. Arguments go to build-web.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build-web.sh "$@"
echo "VZ_Kit in the browser: http://127.0.0.1:8080/"
exec python3 -m http.server 8080 --bind 127.0.0.1 --directory build-web/site
