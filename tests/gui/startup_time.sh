#!/bin/bash
# Time from launching the program to its main window's first exposure on a
# virtual X server, five runs, median in milliseconds.
#
# Usage: startup_time.sh VZKIT_BINARY [RUNS]
set -eu

VZKIT=$1
RUNS=${2:-5}
WORK=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$WORK/display" >/dev/null 2>&1 &
XVFB_PID=$!
trap 'kill $XVFB_PID 2>/dev/null; rm -rf "$WORK"' EXIT
for _ in $(seq 100); do [ -s "$WORK/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$WORK/display")"

mkdir -p "$WORK/config/VZ_Kit"
printf '\x00\x00\xa0\x3f' >"$WORK/config/VZ_Kit/RofScr.vzd"
export XDG_CONFIG_HOME="$WORK/config" XDG_RUNTIME_DIR="$WORK" VZKIT_STARTUP_PROBE=1

times=()
for _ in $(seq "$RUNS"); do
  launched=$(date +%s%3N)
  shown=$("$VZKIT" 2>/dev/null | awk '/^first-shown/ { print $2 }')
  times+=($((shown - launched)))
done
sorted=$(printf '%s\n' "${times[@]}" | sort -n)
echo "runs (ms): $(echo $sorted)"
echo "median (ms): $(echo "$sorted" | sed -n "$(((RUNS + 1) / 2))p")"
