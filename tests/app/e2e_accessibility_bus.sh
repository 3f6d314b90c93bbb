#!/usr/bin/env bash
# Without a session bus (su, ssh -X, a bare startx) the game starts none, yet
# a screen reader still reaches it: the game joins the accessibility bus
# whose address the desktop publishes on the X server's root window
# (AT_SPI_BUS, as at-spi-bus-launcher does). A bus of the test's own stands
# in for the accessibility bus.
# Needs Xvfb, xprop (x11-utils), dbus-daemon and gdbus.
set -uo pipefail
game=$(readlink -f "${1:?usage: e2e_accessibility_bus.sh path/to/orbwire}")
. "$(dirname "$0")/../support/e2e_pictures.sh"
. "$(dirname "$0")/../support/e2e_xserver.sh"
. "$(dirname "$0")/../support/e2e_scratch.sh"
start_private_x
private_home

# The accessibility bus as at-spi-bus-launcher starts it, its registry
# started on demand: Qt asks that registry as it joins. There is no session
# bus here, and the registry must not autolaunch one.
DBUS_SESSION_BUS_ADDRESS=disabled: dbus-daemon --config-file=/usr/share/defaults/at-spi2/accessibility.conf --nofork --print-address=3 \
  3>"$work/address" >/dev/null 2>&1 &
pids+=($!)
eventually test -s "$work/address" || fail "the stand-in accessibility bus did not start"
address=$(head -n1 "$work/address")
xprop -root -f AT_SPI_BUS 8s -set AT_SPI_BUS "$address" || fail "cannot publish the bus on the root window"

bus() { gdbus call --address "$address" --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
          --method "org.freedesktop.DBus.$1" "${@:2}"; }
# Whether a connection of the game's process is on the bus.
game_on_bus() {
  local name
  for name in $(bus ListNames | grep -o "':[0-9.]*'" | tr -d "'"); do
    [ "$(bus GetConnectionUnixProcessID "$name" 2>/dev/null | grep -o '[0-9]\+' | tail -n1)" = "$game_pid" ] &&
      return 0
  done
  return 1
}

env -i PATH="$PATH" DISPLAY="$DISPLAY" HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb \
  "$game" 2>"$work/game.err" &
game_pid=$!
pids+=("$game_pid")
eventually game_on_bus || fail "the game never joined the accessibility bus published on the root window"
[ -s "$work/game.err" ] && fail "the game said: $(head -n 3 "$work/game.err")"
echo "ok   the game is on the accessibility bus of the root window, with no session bus"
