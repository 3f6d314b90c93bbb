#!/usr/bin/env bash
# Started by the package check in private mount and process namespaces
# with the unpacked package's games folder mounted over /usr/games, as if
# the package were installed; gtk-launch must find the desktop
# entry and start the game with the given PATH. With the seat-driver module
# this happens in a headless weston session, where the game's window must
# come up under the entry's id; without it in Xvfb, the game off screen.
# Every process started here ends with this script.
# Usage: launch_entry.sh UNPACKED_ROOT PATH_VALUE [SEAT_DRIVER_MODULE]
set -euo pipefail
root=$1 path=$2 driver=${3:-}
here=$(dirname "$(readlink -f "$0")")
app_id=com.tamberly.Orbwire
. "$here/../support/e2e_pictures.sh"

[ /usr/games/orbwire -ef "$root/usr/games/orbwire" ] ||
  fail "the package's games folder is not mounted over /usr/games"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_DIRS=$root/usr/share XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

if [ -n "$driver" ]; then
  . "$here/../support/headless_weston.sh"
  weston_up 1 || fail "weston did not start: $(tail -n5 "$weston_log")"
  export XDG_SESSION_TYPE=wayland
  launch=(gtk-launch "$app_id")
else
  export XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=offscreen
  mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
  launch=(xvfb-run -a gtk-launch "$app_id")
fi
PATH=$path "${launch[@]}" >"$work/launch.log" 2>&1 ||
  fail "gtk-launch with PATH=$path: $(cat "$work/launch.log")"

started() {
  local exe
  for exe in /proc/[0-9]*/exe; do
    [ "$(readlink "$exe" 2>/dev/null)" = /usr/games/orbwire ] && return 0
  done
  return 1
}
eventually started ||
  fail "gtk-launch with PATH=$path did not start /usr/games/orbwire: $(cat "$work/launch.log")"
if [ -n "$driver" ]; then
  eventually has_window Orbwire || fail "no window ' Orbwire' with app id $app_id on Wayland"
fi
