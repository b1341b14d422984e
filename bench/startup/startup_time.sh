#!/bin/bash
# Start-up of the program against an empty Qt main window, measured side by
# side on one virtual X server. Three measures, the programs taking turns in
# every round so that a busy machine slows them alike:
#   first paint   launch to the first paint of the main window, with the
#                 peak resident memory and CPU time of that run;
#   settled       resident memory once the window has had nothing to paint
#                 for a second;
#   500 triangles launch to the end of the last large canvas paint with a
#                 pattern of 500 triangles named on the command line, against
#                 the empty window painting the same triangles with QPainter.
# Medians are shown, and the ratios to the empty window last.
#
# Usage: startup_time.sh [-n RUNS] [-s WIDTHxHEIGHT] EMPTY_WINDOW PROGRAM...
#   e.g. startup_time.sh build/bench/empty_window build/src/app/vzkit
set -eu

RUNS=15
SCREEN=1280x1024
TRIANGLES=500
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
export XDG_CONFIG_HOME="$WORK/config" XDG_RUNTIME_DIR="$WORK" XDG_DATA_HOME="$WORK/data"

# The triangles of empty_window --triangles, as a pattern (written by the
# first program's `pack`): same rule, fill 0x80C0FF, outline 0x202020.
awk -v n="$TRIANGLES" 'BEGIN {
  printf "{\"FormatVersion\":50,\"Drawing\":{\"PieceMark\":0,\"ShapeCount\":%d,\"Shapes\":[", n
  printf "{\"Id\":0,\"VertexCount\":0,\"Kind\":0,\"Vertices\":null,\"FillColor\":0,"
  printf "\"FillStyle\":0,\"LineStyle\":0,\"LineColor\":0,\"LineWidth\":0}"
  for (k = 0; k < n; ++k) {
    x = -30 + (k * 37 % 560) / 10; y = -16 + (k * 53 % 300) / 10; s = 1 + (k % 7) * 0.5
    printf ",{\"Id\":%d,\"VertexCount\":3,\"Kind\":0,\"Vertices\":[", k + 1
    printf "{\"Name\":\"\",\"X\":0.0,\"Y\":0.0,\"Mark\":0,\"Aux\":0}"
    printf ",{\"Name\":\"\",\"X\":%.6g,\"Y\":%.6g,\"Mark\":0,\"Aux\":0}", x, y
    printf ",{\"Name\":\"\",\"X\":%.6g,\"Y\":%.6g,\"Mark\":0,\"Aux\":0}", x + s, y
    printf ",{\"Name\":\"\",\"X\":%.6g,\"Y\":%.6g,\"Mark\":0,\"Aux\":0}", x + s / 2, y + s
    printf "],\"FillColor\":8438015,\"FillStyle\":0,\"LineStyle\":0,\"LineColor\":2105376,"
    printf "\"LineWidth\":1}"
  }
  printf "],\"GroupCount\":0,\"Groups\":[{\"MemberCount\":0,\"Reserved\":0,\"Members\":null}],"
  printf "\"LabelCount\":0,\"Labels\":[{\"FontSize\":0,\"Width\":0.0,\"Color\":0,\"Top\":0.0,"
  printf "\"Left\":0.0,\"Text\":\"\",\"Id\":0}],\"BackColor\":16777215,\"ActionLog\":\"\","
  printf "\"NoteText\":\"\",\"MusicName\":\"None\"}}\n"
}' >"$WORK/triangles.json"
"$2" pack "$WORK/triangles.json" "$WORK/triangles.vzl"

# One run of a program: appends "milliseconds kibibytes cpu-milliseconds" to
# a file, the milliseconds from launch to the line the probe prints
# (first-shown or drawn), the kibibytes its peak or, when settled, its
# resident memory then.
measure() {  # PROBE LINE FILE PROGRAM [ARGS...]
  local probe=$1 line=$2 file=$3 launched output
  shift 3
  launched=$(date +%s%3N)
  output=$(VZKIT_STARTUP_PROBE=$probe /usr/bin/time -f 'peak-kib %M %U %S' \
    -o "$WORK/usage" "$@" 2>/dev/null)
  local at kib
  at=$(echo "$output" | awk -v l="$line" '$1 == l { print $2 }')
  kib=$(echo "$output" | awk '$1 == "rss-kib" { print $2 }')
  [ -n "$kib" ] || kib=$(awk '/^peak-kib/ { print $2 }' "$WORK/usage")
  echo "$((at - launched)) $kib $(awk '/^peak-kib/ { printf "%d", ($3 + $4) * 1000 }' \
    "$WORK/usage")" >>"$file"
}

median() { sort -n | sed -n "$(((RUNS + 1) / 2))p"; }
column() { cut -d' ' -f"$2" "$1" | median; }  # FILE FIELD

programs=("$@")
for _ in $(seq "$RUNS"); do
  for i in "${!programs[@]}"; do
    measure 1 first-shown "$WORK/shown$i" "${programs[$i]}"
    measure settle drawn "$WORK/settled$i" "${programs[$i]}"
    if [ "$i" = 0 ]; then
      measure settle drawn "$WORK/drawn$i" "${programs[$i]}" --triangles "$TRIANGLES"
    else
      measure settle drawn "$WORK/drawn$i" "${programs[$i]}" "$WORK/triangles.vzl"
    fi
  done
done

echo "$(uptime | sed 's/.*load/load/'), $RUNS runs each on ${SCREEN}:"
for i in "${!programs[@]}"; do
  printf '%-32s first paint %5d ms, %6.1f MiB peak, %4d ms CPU; settled %6.1f MiB; %d triangles drawn %5d ms, %4d ms CPU\n' \
    "${programs[$i]}" "$(column "$WORK/shown$i" 1)" "$(echo "$(column "$WORK/shown$i" 2) / 1024" | bc -l)" \
    "$(column "$WORK/shown$i" 3)" "$(echo "$(column "$WORK/settled$i" 2) / 1024" | bc -l)" \
    "$TRIANGLES" "$(column "$WORK/drawn$i" 1)" "$(column "$WORK/drawn$i" 3)"
done
echo "ratios to the empty window (first paint, settled memory, triangles drawn):"
for i in "${!programs[@]}"; do
  [ "$i" = 0 ] && continue
  printf '%-32s %4.2fx  %4.2fx  %4.2fx\n' "${programs[$i]}" \
    "$(echo "$(column "$WORK/shown$i" 1) / $(column "$WORK/shown0" 1)" | bc -l)" \
    "$(echo "$(column "$WORK/settled$i" 2) / $(column "$WORK/settled0" 2)" | bc -l)" \
    "$(echo "$(column "$WORK/drawn$i" 1) / $(column "$WORK/drawn0" 1)" | bc -l)"
done
