#!/usr/bin/env bash
# Installs the Debian packages Orbwire needs, on Debian 12 or 13:
#   run      what the game needs to build and run (the default)
#   package  that, and Debian's tools that make the .deb
#   bench    that, and Google Benchmark for the programs in bench/
#   test     all of these, and everything the whole test suite needs headless
# Idempotent: only what is missing is installed.
# Usage: install-deps.sh [run|package|bench|test]
set -euo pipefail
mode=${1:-run}

run_pkgs=(cmake make g++ pkg-config qt6-base-dev libgl-dev libegl-dev
          libglu1-mesa-dev libgl1-mesa-dri libegl-mesa0 fonts-dejavu-core
          qt6-wayland libwayland-dev librsvg2-bin qt6-tools-dev qt6-l10n-tools qt6-translations-l10n)
package_pkgs=(dpkg-dev file)
bench_pkgs=(libbenchmark-dev)
test_pkgs=(libgtest-dev xvfb xauth xdotool x11-utils imagemagick
           desktop-file-utils appstream python3 man-db weston lintian
           libgtk-3-bin bubblewrap locales
           openbox orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
           python3-pyatspi libglib2.0-bin dbus-daemon dbus-x11 fonts-noto-cjk procps)

case $mode in
  run) want=("${run_pkgs[@]}") ;;
  package) want=("${run_pkgs[@]}" "${package_pkgs[@]}") ;;
  bench) want=("${run_pkgs[@]}" "${bench_pkgs[@]}") ;;
  test) want=("${run_pkgs[@]}" "${package_pkgs[@]}" "${bench_pkgs[@]}" "${test_pkgs[@]}") ;;
  *) echo "usage: $0 [run|package|bench|test]" >&2; exit 2 ;;
esac

# Root runs apt itself; a user with sudo through sudo; anyone else is told.
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
    as_root=(sudo)
  else
    as_root=(none)
  fi
fi

# Another apt (an upgrade in the background, a second build) holds the
# package lock for a while: wait for it rather than fail.
apt_wait=(-o DPkg::Lock::Timeout=600)

updated=no
refresh_lists() {
  [ $updated = no ] && [ "${as_root[*]}" != none ] || return 0
  "${as_root[@]}" apt-get "${apt_wait[@]}" update -qq
  updated=yes
}

installed() {
  [ "$(dpkg-query -W -f='${Status}' "$1" 2>/dev/null || true)" = "install ok installed" ]
}

# weston's development package is named for its major version (10 on
# Debian 12, 14 on 13): the highest one apt offers.
weston_dev() {
  { apt-cache pkgnames libweston- 2>/dev/null || true; } |
    { grep -E '^libweston-[0-9]+-dev$' || true; } | sort -t- -k2,2n | tail -n1
}
if [ "$mode" = test ]; then
  dev=$(weston_dev)
  [ -n "$dev" ] || { refresh_lists; dev=$(weston_dev); }
  if [ -z "$dev" ]; then
    echo "apt offers no libweston-N-dev; run 'sudo apt-get update' and try again." >&2
    exit 1
  fi
  want+=("$dev")
fi

missing=()
for p in "${want[@]}"; do
  installed "$p" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

cmd=(apt-get install -y --no-install-recommends "${missing[@]}")
echo "Installing missing packages: ${missing[*]}"
if [ "${as_root[*]}" = none ]; then
  echo "Cannot install packages without root. Run this, then try again:" >&2
  echo "  sudo apt-get update && sudo ${cmd[*]}" >&2
  exit 1
fi
refresh_lists
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive "${cmd[0]}" "${apt_wait[@]}" "${cmd[@]:1}"
