#!/bin/bash
# Runs a test program on a virtual X server, either with a private
# PulseAudio server whose only sink is a null sink ("sound": a machine with a
# sound card, whose monitor also serves as a microphone) or with no sound
# server at all ("silent": a school PC with the sound off).
#
# Usage: with_sound_server.sh sound|silent PROGRAM [ARGS...]
# Exit 77 (skipped) when Xvfb, PulseAudio or gst-launch-1.0 is missing.
set -u
MODE=$1
shift
for tool in Xvfb gst-launch-1.0; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
if [ "$MODE" = sound ] && ! command -v pulseaudio >/dev/null; then
  echo "SKIP: pulseaudio is not installed"; exit 77
fi

WORK=$(mktemp -d)
PIDS=()
cleanup() {
  for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$WORK"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
PIDS+=($!)
for _ in $(seq 100); do [ -s "$WORK/display" ] && break; sleep 0.1; done
[ -s "$WORK/display" ] || { echo "FAIL: Xvfb did not start"; cat "$WORK/xvfb.log"; exit 1; }
export DISPLAY=":$(head -n1 "$WORK/display")"
export QT_QPA_PLATFORM=xcb
export HOME="$WORK/home" XDG_RUNTIME_DIR="$WORK/run" XDG_DATA_HOME="$WORK/data"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$XDG_DATA_HOME"
chmod 700 "$XDG_RUNTIME_DIR"
# Never reach a sound server or sound card of the machine running the tests.
export PULSE_SERVER="unix:$WORK/run/pulse-native"
export ALSA_CONFIG_PATH="$WORK/no-alsa.conf"
: >"$ALSA_CONFIG_PATH"
export PULSE_CLIENTCONFIG="$WORK/client.conf"
echo "autospawn = no" >"$PULSE_CLIENTCONFIG"

if [ "$MODE" = sound ]; then
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --system=no \
    --log-target=file:"$WORK/pulse.log" \
    --load="module-null-sink sink_name=vzkit_null" \
    --load="module-null-source source_name=vzkit_microphone" \
    --load="module-native-protocol-unix socket=$WORK/run/pulse-native auth-anonymous=1" &
  PIDS+=($!)
  for _ in $(seq 100); do [ -S "$WORK/run/pulse-native" ] && break; sleep 0.1; done
  [ -S "$WORK/run/pulse-native" ] || { echo "FAIL: PulseAudio did not start"; cat "$WORK/pulse.log"; exit 1; }
fi

# LeakSanitizer's own thread tracer now and then crashes while the media
# libraries' threads wind down at exit ("Tracer caught signal 11"). That is
# the checker failing, not a leak found, so such a run is made once more; a
# leak it reports, or any other failure, stands. The second run starts from
# empty home and data folders, as the first did (a recording the first run
# saved would otherwise sit in the music folder it checks).
"$@" 2>&1 | tee "$WORK/run.log"
status=${PIPESTATUS[0]}
if [ "$status" -ne 0 ] && grep -q "LeakSanitizer has encountered a fatal error" "$WORK/run.log"; then
  echo "LeakSanitizer's tracer failed; running once more"
  rm -rf "$HOME" "$XDG_DATA_HOME"
  mkdir -p "$HOME" "$XDG_DATA_HOME"
  "$@"
  status=$?
fi
exit "$status"
