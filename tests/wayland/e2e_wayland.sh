#!/usr/bin/env bash
# Plays the real program under a real Wayland compositor, headless: Debian's
# weston with its headless backend and pixman renderer, input through a
# seat the seat-driver module adds to it, pictures from weston-screenshooter.
# The window appears under the desktop entry's app id with a drawn globe, a
# click on a node changes the picture, Hard picked from the Game menu is
# stored, Exit from it quits. Then, on an output at scale 2, the picture is
# drawn at twice the pixels rather than blown up.
# Usage: e2e_wayland.sh path/to/orbwire path/to/seat-driver.so
# Exits 77 (skipped) when weston is missing or cannot start.
set -euo pipefail

game=${1:?usage: e2e_wayland.sh path/to/orbwire path/to/seat-driver.so}
driver=$(readlink -f "${2:?usage: e2e_wayland.sh path/to/orbwire path/to/seat-driver.so}")
app_id=com.tamberly.Orbwire
. "$(dirname "$0")/wayland_session.sh"

# The picture: the 400 x 400 at the bottom middle of the window, inside
# any border of the view (the game's own title bar and the menu bar above).
locate() {
  window_geometry Orbwire || fail "the game's window is gone"
  local border=$(((w - 400) / 2))
  px=$((x + border))
  py=$((y + h - border - 400))
}

# shot NAME [SCALE]: the picture as $work/NAME.png, at the output's pixels.
shot() {
  local scale=${2:-1} dir="$work/shooter"
  locate
  rm -rf "$dir" && mkdir "$dir"
  (cd "$dir" && weston-screenshooter >/dev/null 2>&1) || return 1
  local size=$((400 * scale))
  convert "$dir"/*.png -crop "${size}x$size+$((px * scale))+$((py * scale))" +repage "$work/$1.png"
}

click() {  # click X Y BUTTON in the picture's coordinates
  send "move $((px + $1)) $((py + $2))"
  send "button $3 1"
  send "button $3 0"
}
key() {  # key CODE: pressed and released
  send "key $1 1"
  send "key $1 0"
}
KEY_ESC=1 KEY_H=35 KEY_X=45 BTN_LEFT=272

# The Game menu opens on a press on its title, the first on the menu bar
# at the top left, just above the view's border. (Alt+G is no use here:
# when the game reads Alt's release together with G, Qt closes the menu
# again.)
open_game_menu() {
  window_geometry Orbwire || fail "the game's window is gone"
  press_menu_title "$work/game.err" "$((x + 15))" "$((y + h - 402 - 9))" || fail "a press on Game opened no menu"
}
no_window() { ! has_window "$1"; }
# The picture $2, shot now, differs from $1 by more than 20 pixels. A click
# that reached nothing changes nothing: the wait gives up after a few
# seconds and the next spot is tried.
differs_from() {
  shot "$2" || return 1
  diff=$(differing "$work/$1.png" "$work/$2.png")
  [ "${diff%%.*}" -gt 20 ]
}

start_game() {
  WAYLAND_DEBUG=1 "$game" 2>"$work/$1.err" &
  game_pid=$!
  eventually has_window Orbwire ||
    fail "no window ' Orbwire' with app id $app_id: $(grep -m1 set_app_id "$work/$1.err")"
}

# --- scale 1: window, app id, globe, click, Hard stored, Exit
start_weston 1
start_game game
grep -q "set_app_id(\"$app_id\")" "$work/game.err" ||
  fail "the game did not send set_app_id(\"$app_id\")"
# A window that keeps its own size tells the compositor its least size is
# that; a size the compositor insists on (maximized, fullscreen) it takes,
# its content in the middle.
last_size() { grep -o "$1([0-9, ]*)" "$work/game.err" | tail -n1 | tr -dc '0-9,'; }
min=$(last_size set_min_size)
window_geometry Orbwire || fail "the game's window is gone"
[ "$min" = "$w,$h" ] ||
  fail "minimum size '$min' for a window of $w x $h: the window could be made smaller"

drawn() { shot start && globe_drawn "$work/start.png"; }
eventually drawn || fail "the globe was not drawn: $(describe_picture "$work/start.png")"

changed=no
while read -r cx cy; do
  shot before
  click "$cx" "$cy" $BTN_LEFT
  eventually_within 3 differs_from before after && changed=yes
  if has_window Congratulations!; then
    key $KEY_ESC
    eventually no_window Congratulations! || fail "Escape did not close the congratulations"
  fi
  [ "$changed" = no ] || break
done < <(marker_spots "$work/start.png")
[ "$changed" = yes ] || fail "no click on a marker changed the picture"

settings="$XDG_CONFIG_HOME/Tamberly/Orbwire.conf"
open_game_menu
key $KEY_H
stored_hard() { grep -qx 'mode=2' "$settings" 2>/dev/null; }
eventually stored_hard || fail "choosing Hard did not store mode=2"

open_game_menu
key $KEY_X
gone() { ! kill -0 "$game_pid" 2>/dev/null; }
eventually gone || fail "Exit did not end the game"
status=0
wait "$game_pid" || status=$?
game_pid=""
[ "$status" -eq 0 ] || fail "the game ended with status $status"
stop_weston

# --- scale 2: the picture is 800 x 800 output pixels of real detail
start_weston 2
start_game scaled
grep -q "set_buffer_scale(2)" "$work/scaled.err" || fail "the window's buffers are not at scale 2"
# Detail finer than 2 x 2 pixels: sampled down and up again it changes.
sharp() {
  shot scaled 2 || return 1
  convert "$work/scaled.png" -sample 50% "$work/scaled-half.png"
  globe_drawn "$work/scaled-half.png" || return 1
  convert "$work/scaled-half.png" -sample 200% "$work/scaled-blocky.png"
  local blocky
  blocky=$(compare -metric AE -fuzz 2% "$work/scaled.png" "$work/scaled-blocky.png" null: 2>&1 || true)
  [ "${blocky%%.*}" -gt 20000 ]
}
eventually sharp || fail "at scale 2 the picture is not drawn at the output's pixels"

echo "e2e wayland: app id, globe, click, Hard stored, Exit, sharp at scale 2"
