#!/usr/bin/env bash
# Started by the package check in private mount and process namespaces
# (unshare): the unpacked package's games folder is mounted over /usr/games,
# as if the package were installed, and gtk-launch must find the desktop
# entry and start the game with the given PATH. Every process started here
# ends with this script.
# Usage: launch_entry.sh UNPACKED_ROOT PATH_VALUE
set -euo pipefail
root=$1 path=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

mount --bind "$root/usr/games" /usr/games
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_DATA_DIRS=$root/usr/share XDG_DATA_HOME=$scratch/data
export XDG_CONFIG_HOME=$scratch/config XDG_RUNTIME_DIR=$scratch/runtime
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
# gtk-launch needs a display of its own; the game draws off screen.
export QT_QPA_PLATFORM=offscreen
PATH=$path xvfb-run -a gtk-launch com.tamberly.Orbwire >"$scratch/launch.log" 2>&1 ||
  fail "gtk-launch with PATH=$path: $(cat "$scratch/launch.log")"

started() {
  local exe
  for exe in /proc/[0-9]*/exe; do
    [ "$(readlink "$exe" 2>/dev/null)" = /usr/games/orbwire ] && return 0
  done
  return 1
}
for _ in $(seq 100); do
  started && exit 0
  sleep 0.1
done
fail "gtk-launch with PATH=$path did not start /usr/games/orbwire: $(cat "$scratch/launch.log")"
