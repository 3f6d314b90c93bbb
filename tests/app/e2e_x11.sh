#!/usr/bin/env bash
# Plays the real program in a private X server, like a player would: the
# window appears with a drawn globe, a click on a node changes the picture,
# Alt+G H picks Hard and stores it, Alt+G X quits. Then a start without a GL
# driver must say so and exit with status 1.
# Needs Xvfb, xdotool and ImageMagick; no window manager.
set -euo pipefail

game=${1:?usage: e2e_x11.sh path/to/orbwire}
. "$(dirname "$0")/../support/e2e_pictures.sh"
work=$(mktemp -d)
xvfb_pid=""
game_pid=""

cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  if [ -n "${E2E_SHOTS_DIR:-}" ]; then cp "$work"/*.png "$work"/*.err "$E2E_SHOTS_DIR"/ 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

fail() { echo "FAIL: $*" >&2; exit 1; }

# --- a private X server on a display number it picks itself
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
eventually test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n1 "$work/display")"
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb

find_window() { xdotool search --name "^$1\$" 2>/dev/null | head -n1; }
has_window() { [ -n "$(find_window "$1")" ]; }

# --- start the game and find its window
"$game" 2>"$work/game.err" &
game_pid=$!
eventually has_window " Orbwire" || fail "no window named ' Orbwire'"
win=$(find_window " Orbwire")
# The picture is the bottom 400 x 400 of the window, under the menu bar.
# Read again before every screenshot: a window just mapped may still be
# taking its final size.
locate() {
  eval "$(xdotool getwindowgeometry --shell "$win")"
  px=$X
  py=$((Y + HEIGHT - 400))
}
locate
[ "$WIDTH" -eq 400 ] || fail "window is $WIDTH wide, not 400"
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
eventually drawn || fail "the globe was not drawn (corners dark, textured disc)"

# --- click a node: try spots of marker colour near the middle until the
# picture changes (a turned node moves its tubes)
changed=no
while read -r cx cy; do
  shot before
  xdotool mousemove --sync $((px + cx)) $((py + cy)) click 1
  sleep 0.5
  if has_window "Congratulations!"; then xdotool key --window "$(find_window "Congratulations!")" Escape; sleep 0.3; fi
  shot after
  diff=$(differing "$work/before.png" "$work/after.png")
  if [ "${diff%%.*}" -gt 20 ]; then changed=yes; break; fi
done < <(marker_spots "$work/start.png")
[ "$changed" = yes ] || fail "no click on a marker changed the picture"

# --- Alt+G, H chooses Hard, which is stored
settings="$XDG_CONFIG_HOME/Tamberly/Orbwire.conf"
xdotool windowfocus --sync "$win"
xdotool key alt+g
sleep 0.5
xdotool key h
stored_hard() { grep -qx 'mode=2' "$settings" 2>/dev/null; }
eventually stored_hard || fail "choosing Hard did not store mode=2"

# --- Alt+G, X quits with status 0
xdotool windowfocus --sync "$win"
xdotool key alt+g
sleep 0.5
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
eventually has_window " Orbwire" || fail "no message box when GL is missing"
box=$(find_window " Orbwire")
xdotool windowfocus --sync "$box"
xdotool key Return
eventually gone || fail "the message box did not end the game"
status=0
wait "$game_pid" || status=$?
game_pid=""
[ "$status" -eq 1 ] || fail "a start without GL ended with status $status, not 1"
grep -q "orbwire: .*EGL" "$work/broken.err" || fail "nothing on stderr: $(cat "$work/broken.err")"

echo "e2e: window, globe, click, Hard stored, Exit, missing GL reported"
