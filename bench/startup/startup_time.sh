#!/bin/bash
# Start-up of the program against an empty Qt main window, measured side by
# side on one virtual X server: time from launch to the first exposure of the
# main window and the peak resident memory, runs interleaved, medians shown.
#
# Usage: startup_time.sh VZKIT_BINARY EMPTY_WINDOW_BINARY [RUNS] [SCREEN]
set -eu

VZKIT=$1
EMPTY=$2
RUNS=${3:-9}
SCREEN=${4:-1280x1024}
WORK=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 "${SCREEN}x24" -nolisten tcp 3>"$WORK/display" >/dev/null 2>&1 &
XVFB_PID=$!
trap 'kill $XVFB_PID 2>/dev/null; rm -rf "$WORK"' EXIT
for _ in $(seq 100); do [ -s "$WORK/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$WORK/display")"

mkdir -p "$WORK/config/VZ_Kit"
printf '\x00\x00\xa0\x3f' >"$WORK/config/VZ_Kit/RofScr.vzd"  # 5:4, simplified
export XDG_CONFIG_HOME="$WORK/config" XDG_RUNTIME_DIR="$WORK" VZKIT_STARTUP_PROBE=1

# Prints "milliseconds kibibytes cpu-milliseconds" for one run of a program.
measure() {
  local launched shown
  launched=$(date +%s%3N)
  shown=$(/usr/bin/time -f 'peak-kib %M %U %S' -o "$WORK/rss" "$1" 2>/dev/null |
    awk '/^first-shown/ { print $2 }')
  echo "$((shown - launched)) $(awk '/^peak-kib/ { printf "%d %d", $2, ($3 + $4) * 1000 }' \
    "$WORK/rss")"
}

median() { sort -n | sed -n "$(((RUNS + 1) / 2))p"; }

: >"$WORK/empty"
: >"$WORK/vzkit"
for _ in $(seq "$RUNS"); do
  measure "$EMPTY" >>"$WORK/empty"
  measure "$VZKIT" >>"$WORK/vzkit"
done

report() {  # NAME FILE
  local ms kib cpu
  ms=$(cut -d' ' -f1 "$2" | median)
  kib=$(cut -d' ' -f2 "$2" | median)
  cpu=$(cut -d' ' -f3 "$2" | median)
  printf '%-14s %5d ms to the first paint  %6.1f MiB peak resident  %5d ms CPU   (runs: %s)\n' \
    "$1" "$ms" "$(echo "$kib / 1024" | bc -l)" "$cpu" "$(cut -d' ' -f1 "$2" | tr '\n' ' ')"
  echo "$ms" >"$2.median"
}
report "empty window" "$WORK/empty"
report "vzkit" "$WORK/vzkit"
echo "ratio: $(echo "scale=2; $(cat "$WORK/vzkit.median") / $(cat "$WORK/empty.median")" | bc -l)x"
