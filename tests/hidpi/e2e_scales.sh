#!/usr/bin/env bash
# The real program at every QT_SCALE_FACTOR a player may set: the window is
# the game's size at that scale and shows the whole picture with its clock.
# Below 1, which Qt cannot draw at, the game says so in one line and is
# shown at 1; so is it where a screen's own factor is below 1. Needs Xvfb, xdotool and ImageMagick; no window manager.
set -uo pipefail
game=$(readlink -f "${1:?usage: e2e_scales.sh path/to/orbwire}")
. "$(dirname "$0")/../support/e2e_pictures.sh"
. "$(dirname "$0")/../support/e2e_xserver.sh"
. "$(dirname "$0")/../support/e2e_scratch.sh"
start_private_x 1600x1400x24
private_home

window() { xdotool search --name '^ Orbwire$' 2>/dev/null | head -n1; }
# The view's 400 x 400 picture at scale $1, brought back to 400 x 400.
picture() {
  local win X Y WIDTH HEIGHT s=$1
  win=$(window)
  [ -n "$win" ] || return 1
  eval "$(xdotool getwindowgeometry --shell "$win")"
  import -window root "$work/screen.png" || return 1
  local side inset
  side=$(awk -v s="$s" 'BEGIN { printf "%d", 400 * s + 0.5 }')
  inset=$(awk -v s="$s" 'BEGIN { printf "%d", s + 0.5 }')
  convert "$work/screen.png" -crop "${side}x${side}+$((X + inset))+$((Y + HEIGHT - side - inset))" +repage \
    -resize 400x400! "$work/picture.png"
}
drawn() { picture "$1" && globe_drawn "$work/picture.png"; }
# Digits in the clock's corner: its brightest pixel is lit.
clock_shown() {
  local peak
  peak=$(convert "$work/picture.png" -crop 68x24+332+376 +repage -colorspace gray -format '%[fx:maxima.r]' info:)
  awk -v p="$peak" 'BEGIN { exit !(p >= 0.5) }'
}

fail_count=0
# QT_SCALE_FACTOR's values, then a screen's own factor below 1: as
# QT_SCREEN_SCALE_FACTORS gives one, and as a logical 48 dots per inch (half
# of 96) from QT_FONT_DPI or the X resources' Xft.dpi does; xprop sets the
# resources where xrdb -merge would.
for scale in 0.5 0.75 1.25 1.5 2 3 screen=0.5 fontdpi=0.5 xft=0.5; do
  variable=QT_SCALE_FACTOR
  if [ "${scale#screen=}" != "$scale" ]; then variable=QT_SCREEN_SCALE_FACTORS scale=${scale#screen=}; fi
  setting=("$variable=$scale")
  if [ "${scale#xft=}" != "$scale" ]; then
    variable=Xft.dpi scale=${scale#xft=} setting=()
    xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER \
      "Xft.dpi:	$(awk -v s="$scale" 'BEGIN { print 96 * s }')" || fail "cannot set the X resources"
  fi
  if [ "${scale#fontdpi=}" != "$scale" ]; then
    variable=QT_FONT_DPI scale=${scale#fontdpi=}
    setting=("QT_FONT_DPI=$(awk -v s="$scale" 'BEGIN { print 96 * s }')")
  fi
  shown=$(awk -v s="$scale" 'BEGIN { print (s < 1 ? 1 : s) }')
  env -i PATH="$PATH" DISPLAY="$DISPLAY" HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb \
    "${setting[@]}" "$game" 2>"$work/game.err" &
  game_pid=$!
  why=""
  if ! eventually drawn "$shown"; then
    why="the whole globe is not shown: $(describe_picture "$work/picture.png" 2>/dev/null)"
  elif ! eventually clock_shown; then
    why="no clock in the picture's corner"
  fi
  eval "$(xdotool getwindowgeometry --shell "$(window)")"
  want=$(awk -v s="$shown" 'BEGIN { printf "%d", 402 * s + 0.5 }')
  [ $((WIDTH - want)) -ge -1 ] && [ $((WIDTH - want)) -le 1 ] ||
    why+="${why:+; }the window is $WIDTH wide, not $want"
  # A ratio from the screen's dots per inch Qt itself keeps at 1 at least:
  # nothing to say.
  expected_err=""
  if [ "$shown" != "$scale" ] && [ "$variable" = QT_SCALE_FACTOR ]; then
    expected_err="orbwire: QT_SCALE_FACTOR=$scale is below 1, which Qt cannot draw at: the game is shown at 1"
  elif [ "$shown" != "$scale" ] && [ "$variable" = QT_SCREEN_SCALE_FACTORS ]; then
    expected_err="orbwire: QT_SCREEN_SCALE_FACTORS=$scale has a factor below 1, which Qt cannot draw at: the game is shown at 1"
  fi
  [ "$(cat "$work/game.err")" = "$expected_err" ] || why+="${why:+; }said: $(head -n 3 "$work/game.err")"
  cp "$work/screen.png" "$work/$variable-$scale.png" 2>/dev/null
  kill "$game_pid" 2>/dev/null
  wait "$game_pid" 2>/dev/null
  game_pid=""
  [ "$variable" = Xft.dpi ] && xprop -root -remove RESOURCE_MANAGER
  if [ -n "$why" ]; then
    echo "FAIL $variable=$scale: $why"
    fail_count=$((fail_count + 1))
  else
    echo "ok   $variable=$scale: a $WIDTH x $HEIGHT window, the whole globe and the clock"
  fi
done
[ "$fail_count" -eq 0 ]
