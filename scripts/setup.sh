#!/usr/bin/env bash
# Installs every Debian 12 package VZ_Kit needs to build, run and test.
# Safe to run again: packages already present are left alone.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-multimedia-dev libqt6svg6
  libqt6opengl6-dev libgl-dev
  qt6-qpa-plugins qt6-image-formats-plugins
  libgtest-dev libgmock-dev libbenchmark-dev
  libfluidsynth-dev fluidsynth fluid-soundfont-gm
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-bad
  gstreamer1.0-plugins-ugly gstreamer1.0-libav gstreamer1.0-pulseaudio gstreamer1.0-tools
  pulseaudio python3 opencc
  fonts-noto-cjk
  xvfb xauth xdotool x11-utils imagemagick
  xdg-utils nlohmann-json3-dev desktop-file-utils qt6-translations-l10n
  # The web lesson's test opens it in a headless browser.
  chromium
  # libwmf links expat and libjpeg but its -dev package does not pull their
  # headers and link files in; it reads its fonts from the URW font map, which
  # it only recommends.
  libwmf-dev libexpat1-dev libjpeg-dev fonts-urw-base35 shared-mime-info
  # The browser build (scripts/build-web.sh) and node to run its tests.
  emscripten binaryen nodejs
  # libc's internal functions get their names only from its detached debug
  # symbols; without them a leak suppression by function name cannot match.
  libc6-dbg
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if ((${#missing[@]})); then
  if [ "$(id -u)" -ne 0 ]; then
    echo "setup: these packages are missing and installing them needs root: ${missing[*]}" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y --no-install-recommends "${missing[@]}"
fi
