#!/usr/bin/env bash
# Plays the real program in a private X server, like a player would: the
# window appears with a drawn globe in a thin border, a click on a node
# changes the picture, an arrow shows the keyboard cursor and Space turns its
# node, a middle click locks a node against a left click, Alt+G H picks Hard
# and stores it, Alt+G X quits. Then a start without a GL driver must say so
# and exit with status 1.
# Needs Xvfb, xdotool and ImageMagick; no window manager.
set -euo pipefail

game=${1:?usage: e2e_x11.sh path/to/orbwire}
. "$(dirname "$0")/../support/e2e_pictures.sh"
. "$(dirname "$0")/../support/e2e_xserver.sh"
. "$(dirname "$0")/../support/e2e_scratch.sh"

# --- a private X server on a display number it picks itself. No reset when
# the last client leaves: the server would refuse the next game while it
# starts over, and the test starts several games one after another. Clients
# reach it by its abstract socket only: a socket file would need
# /tmp/.X11-unix, which the server makes where it is missing and leaves.
start_private_x 1024x768x24 -nolisten unix
private_home
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
export QT_QPA_PLATFORM=xcb

find_window() { xdotool search --name "^$1\$" 2>/dev/null | head -n1; }
has_window() { [ -n "$(find_window "$1")" ]; }
no_window() { ! has_window "$1"; }
# An open menu is a shown window of the game's named "Orbwire", beside the
# main window's " Orbwire" (its window type is not set the same each time).
menu_open() {
  local w
  for w in $(xdotool search --onlyvisible --class '^orbwire$' 2>/dev/null); do
    [ "$(xdotool getwindowname "$w" 2>/dev/null)" = Orbwire ] && return 0
  done
  return 1
}
# A click or key that reached nothing changes nothing: the waits for a
# change give up after a few seconds, and the caller tries the next spot.
soon() { eventually_within 3 "$@"; }

# --- start the game and find its window
"$game" 2>"$work/game.err" &
game_pid=$!
eventually has_window " Orbwire" || fail "no window named ' Orbwire'"
win=$(find_window " Orbwire")
# The picture is the bottom 400 x 400 of the window, under the menu bar,
# inside a one-pixel border. Read again before every screenshot: a window
# just mapped may still be taking its final size.
locate() {
  eval "$(xdotool getwindowgeometry --shell "$win")"
  px=$((X + 1))
  py=$((Y + HEIGHT - 401))
}
locate
[ "$WIDTH" -eq 402 ] || fail "window is $WIDTH wide, not 402"
# The desktop matches the window to its entry through the entry's
# StartupWMClass, which must be the class the window carries.
entry_class=$(sed -n 's/^StartupWMClass=//p' "$(dirname "$0")/../../data/com.tamberly.Orbwire.desktop.in")
wm_class=$(xprop -id "$win" WM_CLASS)
[[ -n $entry_class && $wm_class == *", \"$entry_class\"" ]] ||
  fail "the window's $wm_class does not carry the desktop entry's class '$entry_class'"

shot() {  # the 400 x 400 picture, as $work/$1.png
  locate
  import -window root "$work/screen.png"
  convert "$work/screen.png" -crop "400x400+$px+$py" +repage "$work/$1.png"
}

drawn() { shot start && globe_drawn "$work/start.png"; }
eventually drawn ||
  fail "the globe was not drawn: window $(xdotool getwindowgeometry "$win" 2>&1 | tr '\n' ' '); picture $(describe_picture "$work/start.png")"

# --- the thin border: a dark line on all four sides of the picture, with
# the light menu bar above it
bordered() {
  locate
  import -window root "$work/screen.png"
  convert "$work/screen.png" -crop "402x403+$((px - 1))+$((py - 2))" +repage "$work/border.png"
  local spot r g b
  for spot in "0 2" "0 201" "0 402" "401 2" "401 201" "401 402" "1 1" "200 1" "400 1" "1 402" "200 402"; do
    read -r r g b <<<"$(pixel "$work/border.png" $spot)"
    [ $((r + g + b)) -lt 40 ] || return 1
  done
  read -r r g b <<<"$(pixel "$work/border.png" 200 0)"
  [ $((r + g + b)) -gt 300 ]
}
eventually bordered || fail "no thin dark border round the picture"

# --- click a node: try spots of marker colour near the middle until the
# picture changes (a turned node moves its tubes)
dismiss_congratulations() {
  has_window "Congratulations!" || return 0
  xdotool key --window "$(find_window "Congratulations!")" Escape
  eventually no_window "Congratulations!" || fail "Escape did not close the congratulations"
}
# The picture $2, shot now, differs from $1 by more than 20 pixels.
differs_from() {
  shot "$2"
  diff=$(differing "$work/$1.png" "$work/$2.png")
  [ "${diff%%.*}" -gt 20 ]
}
changed=no
while read -r cx cy; do
  shot before
  xdotool mousemove --sync $((px + cx)) $((py + cy)) click 1
  soon differs_from before after && changed=yes
  dismiss_congratulations
  [ "$changed" = no ] || break
done < <(marker_spots "$work/start.png")
[ "$changed" = yes ] || fail "no click on a marker changed the picture"

# --- keys: an arrow shows the cursor ring, Space turns the node inside it
# (the picture changes around the ring)
# Pixels that differ in the 60 x 60 square around x y of two pictures.
differing_near() {
  local x0=$(($3 - 30)) y0=$(($4 - 30))
  [ $x0 -ge 0 ] || x0=0; [ $y0 -ge 0 ] || y0=0
  convert "$work/$1.png" -crop "60x60+$x0+$y0" +repage "$work/a.png"
  convert "$work/$2.png" -crop "60x60+$x0+$y0" +repage "$work/b.png"
  compare -metric AE -fuzz 2% "$work/a.png" "$work/b.png" null: 2>&1 || true
}
xdotool windowfocus --sync "$win"
xdotool mousemove --sync $((px + 4)) $((py + 4))
xdotool key Right
ring_shown() { shot cursor; [ -n "$(ring_centre "$work/cursor.png")" ]; }
eventually ring_shown || fail "an arrow key showed no cursor ring"
# The picture around the ring of before_key changed, in after_key shot now.
turned_near() {
  shot after_key
  diff=$(differing_near before_key after_key $(ring_centre "$work/before_key.png"))
  [ "${diff%%.*}" -gt 20 ]
}
ring_moved() { shot moved; [ "$(ring_centre "$work/moved.png")" != "$(ring_centre "$work/before_key.png")" ]; }
turned=no
for try in 1 2 3 4 5; do
  shot before_key
  xdotool key space
  soon turned_near && turned=yes
  dismiss_congratulations
  [ "$turned" = no ] || break
  xdotool key Right   # a node no turn changes: the next one
  # With no node further that way the ring stays, and Space tries it again.
  soon ring_moved || true
done
[ "$turned" = yes ] || fail "Space changed nothing around the cursor"

# --- a middle click locks a node: its mark shows, and a left click on it
# then leaves the picture as it is
shot start
locked=no
while read -r cx cy; do
  shot before_lock
  xdotool mousemove --sync $((px + cx)) $((py + cy)) click 2
  soon differs_from before_lock after_lock || continue
  # The left click, then a middle click that unlocks: events are handled in
  # order, so once the unlock shows the left click has been handled, and the
  # picture is the one before the lock unless the left click turned the node.
  xdotool click 1 click 2
  eventually differs_from after_lock after_locked_click ||
    fail "a middle click on a locked node did not unlock it$(has_window "Congratulations!" && echo ': the puzzle was solved')"
  has_window "Congratulations!" && fail "a left click on a locked node solved the puzzle"
  diff=$(differing "$work/before_lock.png" "$work/after_locked_click.png")
  [ "${diff%%.*}" -le 2 ] || fail "a left click on a locked node changed $diff pixels"
  locked=yes
  break
done < <(marker_spots "$work/start.png")
[ "$locked" = yes ] || fail "no middle click on a marker showed a lock"

# --- Alt+G, H chooses Hard, which is stored
settings="$XDG_CONFIG_HOME/Tamberly/Orbwire.conf"
xdotool windowfocus --sync "$win"
xdotool key alt+g
eventually menu_open || fail "Alt+G opened no menu"
xdotool key h
stored_hard() { grep -qx 'mode=2' "$settings" 2>/dev/null; }
eventually stored_hard || fail "choosing Hard did not store mode=2"

# --- Alt+G, X quits with status 0
xdotool windowfocus --sync "$win"
xdotool key alt+g
eventually menu_open || fail "Alt+G opened no menu"
xdotool key x
gone() { ! kill -0 "$game_pid" 2>/dev/null; }
eventually gone || fail "Exit did not end the game"
status=0
wait "$game_pid" || status=$?
game_pid=""
[ "$status" -eq 0 ] || fail "the game ended with status $status"

# --- without a GL driver: a message box, the same line on stderr, status 1
__EGL_VENDOR_LIBRARY_FILENAMES=/nonexistent/egl-vendor.json "$game" 2>"$work/broken.err" &
game_pid=$!
eventually has_window " Orbwire" || fail "no message box when GL is missing: $(cat "$work/broken.err")"
box=$(find_window " Orbwire")
xdotool windowfocus --sync "$box"
xdotool key Return
eventually gone || fail "the message box did not end the game"
status=0
wait "$game_pid" || status=$?
game_pid=""
[ "$status" -eq 1 ] || fail "a start without GL ended with status $status, not 1"
grep -q "orbwire: .*EGL" "$work/broken.err" || fail "nothing on stderr: $(cat "$work/broken.err")"

echo "e2e: window, globe, border, click, key turn, lock, Hard stored, Exit, missing GL reported"
