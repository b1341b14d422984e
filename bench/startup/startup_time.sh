#!/bin/bash
# Start-up of the program against an empty Qt main window, measured side by
# side on one virtual X server: time from launch to the first paint of the
# main window, peak resident memory and CPU time. The programs take turns in
# every round, so a busy machine slows them alike; medians are shown, and the
# ratio of each program to the empty window.
#
# Usage: startup_time.sh [-n RUNS] [-s WIDTHxHEIGHT] EMPTY_WINDOW PROGRAM...
#   e.g. startup_time.sh build/bench/empty_window build/src/app/vzkit
set -eu

RUNS=15
SCREEN=1280x1024
while getopts n:s: option; do
  case $option in
    n) RUNS=$OPTARG ;;
    s) SCREEN=$OPTARG ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
[ $# -ge 2 ] || { echo "usage: $0 [-n RUNS] [-s WxH] EMPTY_WINDOW PROGRAM..." >&2; exit 2; }

WORK=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 "${SCREEN}x24" -nolisten tcp 3>"$WORK/display" >/dev/null 2>&1 &
XVFB_PID=$!
trap 'kill $XVFB_PID 2>/dev/null; rm -rf "$WORK"' EXIT
for _ in $(seq 100); do [ -s "$WORK/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$WORK/display")"

mkdir -p "$WORK/config/VZ_Kit"
printf '\x00\x00\xa0\x3f' >"$WORK/config/VZ_Kit/RofScr.vzd"  # 5:4, simplified
export XDG_CONFIG_HOME="$WORK/config" XDG_RUNTIME_DIR="$WORK" VZKIT_STARTUP_PROBE=1

# Appends "milliseconds kibibytes cpu-milliseconds" of one run to a file.
measure() {  # PROGRAM FILE
  local launched shown
  launched=$(date +%s%3N)
  shown=$(/usr/bin/time -f 'peak-kib %M %U %S' -o "$WORK/usage" "$1" 2>/dev/null |
    awk '/^first-shown/ { print $2 }')
  echo "$((shown - launched)) $(awk '/^peak-kib/ { printf "%d %d", $2, ($3 + $4) * 1000 }' \
    "$WORK/usage")" >>"$2"
}

median() { sort -n | sed -n "$(((RUNS + 1) / 2))p"; }

programs=("$@")
for _ in $(seq "$RUNS"); do
  for i in "${!programs[@]}"; do measure "${programs[$i]}" "$WORK/program$i"; done
done

echo "$(uptime | sed 's/.*load/load/'), $RUNS runs each on ${SCREEN}:"
empty=$(cut -d' ' -f1 "$WORK/program0" | median)
for i in "${!programs[@]}"; do
  file="$WORK/program$i"
  ms=$(cut -d' ' -f1 "$file" | median)
  kib=$(cut -d' ' -f2 "$file" | median)
  cpu=$(cut -d' ' -f3 "$file" | median)
  printf '%-32s %5d ms to the first paint (%4.2fx)  %6.1f MiB peak resident  %4d ms CPU\n' \
    "${programs[$i]}" "$ms" "$(echo "$ms / $empty" | bc -l)" "$(echo "$kib / 1024" | bc -l)" "$cpu"
done
