#!/usr/bin/env bash
# The game's windows under a compositor that draws no frames (weston,
# headless): each gets the game's own title bar, and nothing the player or
# the compositor does with it ends the game or blanks its picture. Along
# the whole bar, clicks and double clicks; a drag moves the window; the
# minimize box hides it (and the clock's timer sleeps) until weston's
# switcher brings it back; weston's maximize and fullscreen keys on the
# frame give it the screen's size with the picture whole in the middle, and
# its own size back after; on the congratulations dialog the same keys
# keep the best time being entered, which Return then saves. The close box
# ends the game cleanly. Under a compositor that says it draws frames, the
# game draws none.
# Usage: e2e_wayland_frames.sh orbwire seat-driver.so fixed_rand.so
# Exits 77 (skipped) when weston is missing or cannot start.
set -euo pipefail

usage="usage: e2e_wayland_frames.sh path/to/orbwire path/to/seat-driver.so path/to/fixed_rand.so"
game=${1:?$usage}
driver=$(readlink -f "${2:?$usage}")
fixed_rand=$(readlink -f "${3:?$usage}")
app_id=com.tamberly.Orbwire
. "$(dirname "$0")/wayland_session.sh"
settings="$XDG_CONFIG_HOME/Tamberly/Orbwire.conf"
start_weston 1

BTN_LEFT=272 KEY_ESC=1 KEY_BACKSPACE=14 KEY_TAB=15 KEY_A=30 KEY_B=48 KEY_ENTER=28 KEY_SPACE=57
KEY_DOWN=108 KEY_LEFTSHIFT=42 KEY_LEFTMETA=125 KEY_M=50 KEY_F=33
key() { send "key $1 1"; send "key $1 0"; }
# weston's own keys: Super+Shift+M maximizes, Super+Shift+F fullscreens.
super_shift() {
  send "key $KEY_LEFTMETA 1"; send "key $KEY_LEFTSHIFT 1"; key "$1"
  send "key $KEY_LEFTSHIFT 0"; send "key $KEY_LEFTMETA 0"
}
click_at() { send "move $1 $2"; send "button $BTN_LEFT 1"; send "button $BTN_LEFT 0"; }

# Every random draw 0: the first puzzle starts solved, and a turn there and
# back wins it.
start_game() {
  # (A sanitizer build's runtime need not come first for so small a module.)
  ASAN_OPTIONS="${ASAN_OPTIONS:-}:verify_asan_link_order=0" LD_PRELOAD="$fixed_rand${LD_PRELOAD:+:$LD_PRELOAD}" WAYLAND_DEBUG=1 \
    "$game" 2>"$work/game.err" &
  game_pid=$!
  eventually has_window Orbwire || fail "no window ' Orbwire'"
  window_geometry Orbwire
  home_x=$x home_y=$y own_w=$w own_h=$h
}
alive() { kill -0 "$game_pid" 2>/dev/null; }
no_protocol_error() {
  ! grep -m1 -E "Protocol error|does not match the configured|fatal error" "$work/game.err"
}
# The game ends by the close box with status 0 and no protocol error.
ended_cleanly() {
  eventually gone || fail "the game did not end"
  local status=0
  wait "$game_pid" || status=$?
  game_pid=""
  [ "$status" -eq 0 ] || fail "the game ended with status $status: $(no_protocol_error)"
}
gone() { ! alive; }

start_game
# Nothing around the picture's border but the game's own bar above: no
# frame of Qt's.
[ "$own_w" -eq 402 ] || fail "the window is $own_w wide, not the picture and its border (402)"
own_bars=$((own_h - 402))  # the title bar and the menu bar
# Window lists and task switchers still read the caption (libwayland 1.21
# logs objects as name@id, 1.23 as name#id).
grep -q 'xdg_toplevel[@#][0-9]*\.set_title(" Orbwire")' "$work/game.err" ||
  fail "the window's title is not ' Orbwire': $(grep -m1 -o 'set_title([^)]*)' "$work/game.err")"
bar_y=$((home_y + 8))

# The picture: in the middle of the room below the title and menu bars.
locate() {
  window_geometry "${1:-Orbwire}" || fail "the game's window is gone"
  local bars=$((own_h - 402))
  px=$((x + (w - 402) / 2 + 1))
  py=$((y + bars + (h - bars - 402) / 2 + 1))
}
shot() {  # shot NAME: the picture as $work/NAME.png
  local dir="$work/shooter"
  locate
  rm -rf "$dir" && mkdir "$dir"
  (cd "$dir" && weston-screenshooter >/dev/null 2>&1) || return 1
  cp "$dir"/*.png "$work/$1-screen.png"
  convert "$dir"/*.png -crop "400x400+$px+$py" +repage "$work/$1.png"
}
drawn() { shot "$1" && globe_drawn "$work/$1.png"; }
at_own_size() { window_geometry Orbwire && [ "$w" -eq "$own_w" ] && [ "$h" -eq "$own_h" ]; }
is_size() { window_geometry "$1" && [ "$x $y $w $h" = "$2" ]; }

eventually drawn start || fail "the globe was not drawn: $(describe_picture "$work/start.png")"

# --- weston's switcher brings back a hidden window.
restore() {
  # The switcher shows nothing a test can see before Super's release.
  send "key $KEY_LEFTMETA 1"; key $KEY_TAB; sleep 0.3; send "key $KEY_LEFTMETA 0"
  eventually has_window Orbwire
}
toplevel_destroyed() { grep -Eq 'xdg_toplevel[@#][0-9]+\.destroy\(\)' "$work/game.err"; }
main_thread_wakes() {  # voluntary switches of the game's main thread
  awk '/^voluntary_ctxt_switches/ { print $2 }' "/proc/$game_pid/task/$game_pid/status"
}

# --- single clicks along the whole bar, a few pixels apart: each leaves the
# game running at its size, hides it (the minimize box) or ends it cleanly
# (the close box, which must be last).
minimized_at="" closed_at=""
for ((cx = home_x + 2; cx < home_x + own_w; cx += 6)); do
  window_geometry Orbwire || fail "the game's window is gone before the click at $cx"
  click_at "$((x + cx - home_x))" "$((y + 8))"
  # Most clicks rightly do nothing, which leaves no sign: the game is given
  # this long to act on each.
  sleep 0.3
  # Closed, the game takes its window down at once, though its process may
  # take a while to end (a sanitizer build checks for leaks on its way out).
  if gone || toplevel_destroyed; then
    closed_at=$((cx - home_x))
    ended_cleanly
    break
  fi
  if ! has_window Orbwire; then
    minimized_at=${minimized_at:-$((cx - home_x))}
    restore || fail "weston's switcher did not bring back the window hidden by a click at $cx"
  fi
  at_own_size || fail "a click at $cx on the title bar made the window $w x $h"
  no_protocol_error >/dev/null || fail "a click at $cx: $(no_protocol_error)"
done
[ -n "$minimized_at" ] || fail "no click along the title bar minimized the window"
[ -n "$closed_at" ] || fail "no click along the title bar closed the window"
[ "$closed_at" -gt "$minimized_at" ] || fail "the close box at $closed_at is left of the minimize box at $minimized_at"
echo "ok: clicks along the bar: minimize box from x+$minimized_at, close box at x+$closed_at"

start_game
# --- double clicks along the bar, left of the boxes: nothing changes.
for ((cx = home_x + 2; cx < home_x + minimized_at - 4; cx += 20)); do
  click_at "$cx" "$bar_y"; click_at "$cx" "$bar_y"
  sleep 0.2  # a double click that rightly does nothing leaves no sign
  alive || fail "a double click at $cx on the title bar ended the game: $(no_protocol_error)"
  is_size Orbwire "$home_x $home_y $own_w $own_h" ||
    fail "a double click at $cx on the title bar made the window $x $y $w $h"
done
echo "ok: double clicks along the bar change nothing"

# --- a drag on the bar moves the window.
send "move $((home_x + 40)) $bar_y"
send "button $BTN_LEFT 1"
# The moves spread in time as a hand's would.
for step in 1 2 3 4 5; do send "move $((home_x + 40 - 20 * step)) $((bar_y + 20 * step))"; sleep 0.05; done
send "button $BTN_LEFT 0"
moved() { window_geometry Orbwire && [ "$x" -eq $((home_x - 100)) ] && [ "$y" -eq $((home_y + 100)) ]; }
eventually moved || fail "a drag by (-100, 100) on the title bar moved the window from $home_x,$home_y to $x,$y"
at_own_size || fail "the drag made the window $w x $h"
home_x=$x home_y=$y bar_y=$((y + 8))
echo "ok: a drag moves the window"

# --- weston's keys on the frame: the compositor's size, the picture whole
# in the middle, and back.
for state in maximized:$KEY_M:"0 32 1024 736" fullscreen:$KEY_F:"0 0 1024 768"; do
  IFS=: read -r name code size <<<"$state"
  super_shift "$code"
  eventually is_size Orbwire "$size" || fail "$name: the window is $x $y $w $h, not $size"
  eventually drawn "$name" || fail "$name: the picture is not drawn: $(describe_picture "$work/$name.png")"
  super_shift "$code"
  eventually at_own_size || fail "back from $name: the window is $w x $h, not $own_w x $own_h"
  eventually drawn "after-$name" ||
    fail "back from $name: the picture is not drawn: $(describe_picture "$work/after-$name.png")"
  alive || fail "$name ended the game: $(no_protocol_error)"
  echo "ok: $name and back"
done

# --- the minimize box: hidden, the clock's timer asleep, back by the switcher.
# A turn by key starts the clock; the turn back, later, wins.
# The globe at rest: two pictures in a row alike (the clock's rows aside).
at_rest() {
  shot rest_a && shot "$1" || return 1
  local diff
  diff=$(differing "$work/rest_a.png" "$work/$1.png")
  [ "${diff%%.*}" -eq 0 ]
}
key $KEY_DOWN
ring_at_rest() { at_rest cursor && [ -n "$(ring_centre "$work/cursor.png")" ]; }
eventually ring_at_rest || fail "Down showed no cursor ring"
key $KEY_SPACE
turned_at_rest() {
  at_rest minimizing || return 1
  local diff
  diff=$(differing "$work/cursor.png" "$work/minimizing.png")
  [ "${diff%%.*}" -gt 20 ]
}
eventually turned_at_rest || fail "Space did not turn the cursor's node"
click_at "$((home_x + minimized_at + 4))" "$bar_y"
gone_from_screen() { ! has_window Orbwire; }
eventually gone_from_screen || fail "the minimize box did not hide the window"
sleep 1  # the hide's own events settle first: only the clock's ticks are counted
before=$(main_thread_wakes)
sleep 3  # the span the wakes are counted over
after=$(main_thread_wakes)
# A ticking clock wakes the game ten times a second.
[ $((after - before)) -lt 10 ] ||
  fail "minimized, the game's main thread woke $((after - before)) times in 3 seconds: the clock ticks on"
restore || fail "weston's switcher did not bring back the minimized window"
at_own_size || fail "restored, the window is $w x $h"
# The same picture as before (the clock's rows aside).
same_picture() { shot restored && [ "$(differing "$work/minimizing.png" "$work/restored.png")" -le 20 ]; }
eventually same_picture || fail "restored, the picture is not the one shown before: $(describe_picture "$work/restored.png")"
echo "ok: minimized (main thread woke $((after - before)) times in 3 s) and restored"

# --- the congratulations dialog under weston's keys, a best time being
# entered.
key $KEY_BACKSPACE
eventually has_window Congratulations! || fail "winning the puzzle opened no congratulations dialog"
window_geometry Congratulations!
dialog_size="$w $h"
dialog_sized() { window_geometry Congratulations! && [ "$w $h" = "$dialog_size" ]; }
super_shift $KEY_M
eventually is_size Congratulations! "0 32 1024 736" || fail "the maximized dialog is $x $y $w $h"
key $KEY_A
super_shift $KEY_F
eventually is_size Congratulations! "0 0 1024 768" || fail "the fullscreen dialog is $x $y $w $h"
key $KEY_B
super_shift $KEY_F
# Each key once the last one's change is shown, as a player presses them:
# weston 14 may not take a maximize key while the window leaves fullscreen.
eventually is_size Congratulations! "0 32 1024 736" || fail "out of fullscreen, the dialog is $x $y $w $h"
super_shift $KEY_M
# (Where weston puts it again is weston's choice.)
eventually dialog_sized || fail "the dialog came back as $w x $h, not $dialog_size"
alive || fail "weston's keys on the dialog ended the game: $(no_protocol_error)"
key $KEY_ENTER
saved() { grep -qx 'n0-0=ab' "$settings" 2>/dev/null; }
eventually saved || fail "the best time's name was not saved: $(cat "$settings" 2>/dev/null)"
echo "ok: the congratulations dialog maximized and fullscreen, the name saved"

# --- the close box ends the game.
click_at "$((home_x + closed_at))" "$bar_y"
ended_cleanly
no_protocol_error >/dev/null || fail "$(no_protocol_error)"
# --- a notice the game goes on under (its settings cannot be saved: their
# folder's place is a file) takes weston's maximize key and comes back.
touch "$work/not-a-folder"
XDG_CONFIG_HOME="$work/not-a-folder" start_game
open_game_menu_and() {  # the Game menu's title is just above the view's border
  # Where this game's window is now: weston places each new window anew.
  window_geometry Orbwire || fail "the game's window is gone"
  press_menu_title "$work/game.err" "$((x + 15))" "$((y + h - 402 - 9))" || fail "a press on Game opened no menu"
  key "$1"
}
KEY_H=35
eventually drawn notice_start || fail "the globe was not drawn: $(describe_picture "$work/notice_start.png")"
open_game_menu_and $KEY_H
notice_shown() { [ "$(grep -c ' Orbwire$' "$work/windows" 2>/dev/null)" -ge 2 ]; }
listed() { rm -f "$work/windows"; send "windows $app_id $work/windows"; eventually test -e "$work/windows"; }
notice_up() { listed && notice_shown; }
eventually notice_up || fail "no notice that the settings cannot be saved: $(cat "$work/windows")"
notice_size=$(awk 'NR == 1 { print $3, $4 }' "$work/windows")
super_shift $KEY_M
notice_maximized() { listed && awk 'NR == 1 { exit !($3 == 1024 && $4 == 736) }' "$work/windows"; }
eventually notice_maximized || fail "the maximized notice: $(head -n1 "$work/windows")"
super_shift $KEY_M
notice_back() { listed && [ "$(awk 'NR == 1 { print $3, $4 }' "$work/windows")" = "$notice_size" ]; }
eventually notice_back || fail "the notice came back as $(head -n1 "$work/windows"), not $notice_size"
alive || fail "weston's maximize key on the notice ended the game: $(no_protocol_error)"
echo "ok: the notice maximized and back"
stop_weston

# --- a compositor that draws frames (the module announces xdg-decoration
# and answers server side): Qt draws none, nor does the game, and the
# window keeps a fixed size, as under X11.
SEAT_DRIVER_DECORATIONS=server start_weston 1
start_game
grep -q "get_toplevel_decoration" "$work/game.err" || fail "the game did not ask for the compositor's frames"
last_size() { grep -o "$1([0-9, ]*)" "$work/game.err" | tail -n1 | tr -dc '0-9,'; }
[ "$(last_size set_min_size)" = "$own_w,$own_h" ] && [ "$(last_size set_max_size)" = "$own_w,$own_h" ] ||
  fail "with the compositor's frames the window of $own_w x $own_h has minimum $(last_size set_min_size), maximum $(last_size set_max_size)"
[ "$own_w" -eq 402 ] || fail "with the compositor's frames the window is $own_w wide: a frame of Qt's around it"
bars=$((own_h - 402))
menu_only() { [ "$bars" -lt "$own_bars" ]; }
menu_only || fail "with the compositor's frames $bars pixels above the picture, as many as with the game's own bar ($own_bars)"
echo "ok: with the compositor's frames none of the game's or Qt's"
echo "e2e wayland frames: own title bar, clicks, double clicks, drag, minimize, maximize, fullscreen, dialog, close, server-side frames"
