#!/usr/bin/env bash
# The end-to-end tests' globe check, held against the renderer's own frames:
# a globe drawn at any yaw is called drawn (every level, Easy, with the
# fewest markers, in the finest steps), and black, flat or blank pictures
# are not.
# Usage: globe_pictures.sh path/to/render-frame
set -u
render=${1:?usage: globe_pictures.sh path/to/render-frame}
. "$(dirname "$0")/../support/e2e_pictures.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
drawn_count=0

# expect drawn|blank NAME PICTURE
expect() {
  local verdict=blank
  globe_drawn "$3" && verdict=drawn
  if [ "$verdict" != "$1" ]; then
    echo "FAIL $2: called $verdict, $(describe_picture "$3")"
    fail=1
  fi
}

# frame NAME ARGS...: the renderer's frame of a fresh puzzle, called drawn
frame() {
  local name=$1
  shift
  if ! "$render" "$@" --out "$work/frame.png" 2>"$work/render.err"; then
    echo "FAIL $name: render-frame failed: $(cat "$work/render.err")"
    fail=1
    return
  fi
  expect drawn "$name" "$work/frame.png"
  drawn_count=$((drawn_count + 1))
}

for yaw in $(seq 0 3 359); do frame "Easy at yaw $yaw" --level 0 --yaw "$yaw"; done
for yaw in $(seq 0 15 359); do
  frame "Normal at yaw $yaw" --level 1 --yaw "$yaw"
  frame "Hard at yaw $yaw" --level 2 --yaw "$yaw"
done
# The start whose Pacific view was once called not drawn: its random
# yaw comes from this seed.
frame "Easy from seed 1797017128" --level 0 --seed 1797017128
# The start with the least texture on its disc of 3000 seconds in a row
# (its Pacific view carries few tubes): the nearest a real start comes to
# the line.
frame "Easy from seed 1797017140" --level 0 --seed 1797017140

# What a window shows before or without the globe.
disc="circle 200,200 200,369"
blank() {  # NAME, then ImageMagick arguments that make the picture
  local name=$1
  shift
  convert -size 400x400 "$@" "$work/blank.png"
  expect blank "$name" "$work/blank.png"
}
blank "black" xc:black
blank "white" xc:white
blank "flat grey" xc:'#efefef'
blank "transparent" xc:none
blank "transparent white" xc:'rgba(255,255,255,0)'
blank "a flat disc on black" xc:black -fill '#3a5a8c' -draw "$disc"
blank "a shaded disc without texture" xc:black \
  -fx 'q = hypot(i - 200, j - 200) / 169; q < 1 ? 0.2 + 0.7 * sqrt(1 - q * q) : 0'

[ "$fail" -eq 0 ] && echo "ok: $drawn_count frames called drawn, 7 blank pictures not"
exit $fail
