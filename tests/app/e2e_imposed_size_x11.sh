#!/usr/bin/env bash
# X11 with no window manager (or a tiling one that ignores size hints): a
# size imposed on the game's window leaves the picture at its own size in
# the middle of it, under the menu, the rest the frame's background; a
# size too small for it shows its middle, as on Wayland; once a window
# manager starts, the window is back at its own size.
# Needs Xvfb, xdotool, xwininfo, openbox and ImageMagick.
set -uo pipefail
game=$(readlink -f "${1:?usage: e2e_imposed_size_x11.sh path/to/orbwire}")
. "$(dirname "$0")/../support/e2e_pictures.sh"
. "$(dirname "$0")/../support/e2e_xserver.sh"
. "$(dirname "$0")/../support/e2e_scratch.sh"
start_private_x
private_home
env -i PATH="$PATH" DISPLAY="$DISPLAY" HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb \
  "$game" 2>"$work/game.err" &
pids+=($!)

window() { xdotool search --name '^ Orbwire$' 2>/dev/null | head -n1; }
shown() { test -n "$(window)"; }
eventually shown || fail "no window"
win=$(window)
shot() { import -window root "$work/$1.png"; }
# The 402 x 402 bordered picture at x y of the screen, as name.png
border_at() { convert "$work/$1.png" -crop "402x402+$2+$3" +repage "$work/$4.png"; }
own_drawn() {
  eval "$(xdotool getwindowgeometry --shell "$win")"
  shot own && border_at own "$X" $((Y + HEIGHT - 402)) own-border &&
    convert "$work/own-border.png" -crop 400x400+1+1 +repage "$work/own-picture.png" &&
    globe_drawn "$work/own-picture.png"
}
eventually own_drawn || fail "no globe drawn at the window's own size"
menu=$((HEIGHT - 402)) own_width=$WIDTH own_height=$HEIGHT

# 900 x 700: the bordered picture in the middle of the room under the menu,
# the same picture as at the window's own size.
xdotool windowsize --sync "$win" 900 700
centred() {
  eval "$(xdotool getwindowgeometry --shell "$win")"
  [ "$WIDTH" -eq 900 ] && [ "$HEIGHT" -eq 700 ] || return 1
  shot large && border_at large $((X + (900 - 402) / 2)) $((Y + menu + (700 - menu - 402) / 2)) large-border &&
    [ "$(compare -metric AE -fuzz 3% "$work/own-border.png" "$work/large-border.png" null: 2>&1)" -lt 400 ]
}
eventually centred || fail "at 900 x 700 the picture is not in the middle: $(compare -metric AE -fuzz 3% \
  "$work/own-border.png" "$work/large-border.png" null: 2>&1) pixels differ from the picture at its own size"
# ... and the rest is the frame's background: its corners are one colour.
[ "$(pixel "$work/large.png" $((X + 5)) $((Y + 690)))" = "$(pixel "$work/large.png" $((X + 890)) $((Y + menu + 5)))" ] ||
  fail "the room round the picture is not one background"
echo "ok   900 x 700: the picture in the middle"

# 200 x 150: the middle of the picture, cut evenly on every side.
xdotool windowsize --sync "$win" 200 150
room=$((150 - menu))
middle() {
  eval "$(xdotool getwindowgeometry --shell "$win")"
  [ "$WIDTH" -eq 200 ] && [ "$HEIGHT" -eq 150 ] || return 1
  shot small && convert "$work/small.png" -crop "200x${room}+$X+$((Y + menu))" +repage "$work/small-room.png" &&
    convert "$work/own-border.png" -crop "200x${room}+101+$(((402 - room) / 2))" +repage "$work/own-middle.png" &&
    [ "$(compare -metric AE -fuzz 3% "$work/own-middle.png" "$work/small-room.png" null: 2>&1)" -lt 200 ]
}
eventually middle || fail "at 200 x 150 the window does not show the picture's middle"
echo "ok   200 x 150: the picture's middle"

xdotool windowsize --sync "$win" "$own_width" "$own_height"
eventually own_drawn || fail "the picture is not back at the window's own size"
echo "ok   $own_width x $own_height again: the picture as at the start"

# Imposed again, until a window manager starts: it honours the window's
# fixed size, and the window is back at its own size with its picture.
# Where the manager puts it is its own affair: the window's place on the
# screen from xwininfo (xdotool adds the frame's extents to it).
xdotool windowsize --sync "$win" 900 700
eventually centred || fail "at 900 x 700 again the picture is not in the middle"
HOME="$work/home" openbox >"$work/openbox.err" 2>&1 &
pids+=($!)
own_again() {
  eval "$(xdotool getwindowgeometry --shell "$win")"
  [ "$WIDTH" -eq "$own_width" ] && [ "$HEIGHT" -eq "$own_height" ] || return 1
  local left top
  left=$(xwininfo -id "$win" | awk '/Absolute upper-left X/ { print $NF }')
  top=$(xwininfo -id "$win" | awk '/Absolute upper-left Y/ { print $NF }')
  shot managed && border_at managed "$left" $((top + HEIGHT - 402)) managed-border &&
    convert "$work/managed-border.png" -crop 400x400+1+1 +repage "$work/managed-picture.png" &&
    globe_drawn "$work/managed-picture.png"
}
eventually own_again || fail "under a window manager the window is $WIDTH x $HEIGHT, not its own $own_width x $own_height with its picture"
echo "ok   a window manager started: $WIDTH x $HEIGHT, the window's own size and picture"
