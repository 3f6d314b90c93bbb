# Sourced by the Wayland tests: a headless weston of the test's own (pixman
# renderer, no display needed) with the seat-driver module as its seat.
# The caller sets work (a scratch folder), driver (the module's path) and
# app_id, and has eventually() from e2e_pictures.sh.

export XDG_RUNTIME_DIR="$work/runtime" WAYLAND_DISPLAY=orbwire-test
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
fifo="$work/input"
[ -p "$fifo" ] || mkfifo "$fifo"
weston_pid=""

# weston_up SCALE: a 1024 x 768 desktop at that scale, logging to
# $weston_log. Status 2 when weston ends at once (it cannot start here),
# 1 when it runs but does not listen with its seat.
weston_up() {
  weston_log="$work/weston-$1.log"
  rm -f "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY"
  SEAT_DRIVER_FIFO="$fifo" weston --backend=headless-backend.so --use-pixman \
    --width=1024 --height=768 --scale="$1" --socket="$WAYLAND_DISPLAY" \
    --idle-time=0 --debug --modules="$driver" --log="$weston_log" \
    >/dev/null 2>&1 &
  weston_pid=$!
  eventually listening && return 0
  kill -0 "$weston_pid" 2>/dev/null || return 2
  return 1
}

listening() {
  [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && grep -q "seat-driver: reading" "$weston_log"
}

send() { echo "$*" >"$fifo"; }

# window_geometry TITLE: sets x y w h (logical) of the window with app id
# $app_id and that title (leading blanks aside), as the compositor maps it.
window_geometry() {
  rm -f "$work/windows"
  send "windows $app_id $work/windows"
  eventually test -e "$work/windows" || return 1
  local line
  line=$(awk -v want="$1" '{ t = $5; for (i = 6; i <= NF; i++) t = t " " $i }
                          t == want { print; exit }' "$work/windows")
  [ -n "$line" ] || return 1
  read -r x y w h _ <<<"$line"
}
has_window() { window_geometry "$1" 2>/dev/null; }

# press_menu_title LOG X Y: a left press and release at X Y that opens a
# menu, as the game's protocol log LOG (WAYLAND_DEBUG) shows by a new popup.
# It presses once the game's earlier popups are gone: while weston still
# holds a closing popup's grab, a press only dismisses that popup. A press
# that opened nothing within 5 s is made once more. Status 1: no menu.
press_menu_title() {
  local log=$1 before
  popups_made() { grep -c 'get_popup(' "$log" || true; }
  popups_open() { echo $(($(popups_made) - $(grep -c 'xdg_popup[@#][0-9]*\.destroy(' "$log" || true))); }
  eventually test "$(popups_open)" -eq 0 || return 1
  before=$(popups_made)
  send "move $2 $3"; send "button 272 1"; send "button 272 0"
  eventually_within 5 test "$(popups_made)" -gt "$before" && return 0
  send "button 272 1"; send "button 272 0"
  eventually test "$(popups_made)" -gt "$before"
}
