#!/usr/bin/env bash
# The keyboard cursor in a real X server, picture by picture: after each
# arrow the magenta ring's first move goes the arrow's way while the globe
# holds still, and the globe's turn that follows (every move on Easy needs
# one) is spread over several pictures.
# Needs Xvfb, xdotool and ImageMagick; no window manager.
set -euo pipefail

game=${1:?usage: e2e_glide_x11.sh path/to/orbwire path/to/x_frames}
frames=${2:?usage: e2e_glide_x11.sh path/to/orbwire path/to/x_frames}
. "$(dirname "$0")/../support/e2e_pictures.sh"
. "$(dirname "$0")/../support/e2e_xserver.sh"
. "$(dirname "$0")/../support/e2e_scratch.sh"

start_private_x
private_home
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
export QT_QPA_PLATFORM=xcb

"$game" 2>"$work/game.err" &
pids+=($!)
find_window() { xdotool search --name "^ Orbwire\$" 2>/dev/null | head -n1; }
has_window() { [ -n "$(find_window)" ]; }
eventually has_window || fail "no window named ' Orbwire'"
win=$(find_window)
shot() {
  eval "$(xdotool getwindowgeometry --shell "$win")"
  px=$((X + 1))
  py=$((Y + HEIGHT - 401))
  import -window root "$work/screen.png"
  convert "$work/screen.png" -crop "400x400+$px+$py" +repage "$work/$1.png"
}
drawn() { shot start && globe_drawn "$work/start.png"; }
eventually drawn || fail "the globe was not drawn: $(describe_picture "$work/start.png")"
xdotool windowfocus --sync "$win"
xdotool mousemove --sync $((px + 4)) $((py + 4))
xdotool key Down  # the cursor appears
# The globe at rest with the ring in sight: two pictures in a row alike.
at_rest() {
  shot rest_a && shot rest_b || return 1
  local diff
  diff=$(differing "$work/rest_a.png" "$work/rest_b.png")
  [ "${diff%%.*}" -eq 0 ]
}
ring_at_rest() { at_rest && [ -n "$(ring_centre "$work/rest_b.png")" ]; }
eventually ring_at_rest || fail "the first arrow showed no cursor ring on a globe at rest"

# Arrows with their directions on the screen, y downward.
passed=0
for arrow in "Right 1 0" "Up 0 -1" "Left -1 0" "Down 0 1" "Right 1 0" "Up 0 -1" "Up 0 -1" "Left -1 0"; do
  read -r key dx dy <<<"$arrow"
  if ! found=$("$frames" "$px" "$py" "$key" "$dx" "$dy"); then
    fail "after $key: $found"
  fi
  echo "ok: $key: $found"
  turned=$(sed -n 's/.*turned over \([0-9]*\) more pictures.*/\1/p' <<<"$found")
  # A jump shows in one picture; a slow build under load may draw only a
  # few pictures in the glide's fifth of a second, so two are enough.
  [ "${turned:-0}" -ge 2 ] || fail "after $key the globe turned in $turned pictures, not spread over several: $found"
  passed=$((passed + 1))
  eventually at_rest || fail "after $key the globe did not come to rest"
done
echo "ok: $passed arrows"
