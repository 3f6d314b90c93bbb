#!/usr/bin/env bash
# Installs the Debian packages Orbwire needs to build (and, with "test",
# to run its whole test suite headless). Idempotent: only what is missing
# is installed.
set -euo pipefail

run_pkgs=(cmake make g++ pkg-config qt6-base-dev libgl-dev libegl-dev
          libglu1-mesa-dev libgl1-mesa-dri libegl-mesa0 libgtest-dev
          libbenchmark-dev fonts-dejavu-core qt6-wayland)
test_pkgs=(xvfb xauth xdotool x11-utils imagemagick desktop-file-utils
           appstream dpkg-dev file python3 man-db weston libweston-10-dev
           lintian libgtk-3-bin
           openbox orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
           python3-pyatspi libglib2.0-bin dbus-daemon)

want=("${run_pkgs[@]}")
[ "${1:-run}" = test ] && want+=("${test_pkgs[@]}")

missing=()
for p in "${want[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

cmd=(apt-get install -y --no-install-recommends "${missing[@]}")
echo "Installing missing packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${cmd[@]}"
elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
  sudo apt-get update -qq
  sudo DEBIAN_FRONTEND=noninteractive "${cmd[@]}"
else
  echo "Cannot install packages without root. Run this, then try again:" >&2
  echo "  sudo apt-get update && sudo ${cmd[*]}" >&2
  exit 1
fi
