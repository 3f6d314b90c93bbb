#!/usr/bin/env bash
# A won time that ranks is in the settings file however the game ends while
# the congratulations dialog asks its name: SIGTERM, SIGHUP and SIGINT end
# the game with 128 + the signal after saving it, a dead X server or Wayland
# compositor, or a window manager killing the client, with status 1 after
# saving it; with the name typed so far, "..." where none was typed. A
# close request to the game's window leaves the dialog asking, and its
# answer saves the one row. Two signals at once end the game at once. And a
# wall clock set back or forward during play changes no stored time.
# The real program, its first puzzle laid solved (two turns by key win it).
# Usage: kept_win.sh x11 orbwire fixed_rand.so wall_clock_shift.so x_request
#        kept_win.sh wayland orbwire fixed_rand.so seat-driver.so
set -euo pipefail

usage="usage: kept_win.sh x11 orbwire fixed_rand.so wall_clock_shift.so x_request | wayland orbwire fixed_rand.so seat-driver.so"
mode=${1:?$usage}
game=${2:?$usage}
fixed_rand=$(readlink -f "${3:?$usage}")
if [ "$mode" = wayland ]; then
  driver=$(readlink -f "${4:?$usage}")
  app_id=com.tamberly.Orbwire
  . "$(dirname "$0")/../wayland/wayland_session.sh"
  KEY_A=30 KEY_B=48 KEY_SPACE=57 KEY_BACKSPACE=14 KEY_DOWN=108
  key() { send "key $1 1"; send "key $1 0"; }
else
  wall_clock_shift=$(readlink -f "${4:?$usage}")
  x_request=$(readlink -f "${5:?$usage}")
  . "$(dirname "$0")/../support/e2e_pictures.sh"
  . "$(dirname "$0")/../support/e2e_xserver.sh"
  . "$(dirname "$0")/../support/e2e_scratch.sh"
  private_home
  export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime"
  find_window() { xdotool search --name "^$1\$" 2>/dev/null | head -n1; }
  has_window() { [ -n "$(find_window "$1")" ]; }
fi

# The wall clock's shift in seconds, read by the shim at every call.
echo 0 >"$work/shift"
store() { cat "$XDG_CONFIG_HOME/Tamberly/Orbwire.conf" 2>/dev/null || true; }
entry() { store | sed -n "s/^$1=//p"; }
gone() { ! kill -0 "$game_pid" 2>/dev/null; }

# start_game CASE: a new game with a settings folder of its own. SIGINT
# reaches it as from a terminal: a background job of a script would
# otherwise start with it ignored.
start_game() {
  export XDG_CONFIG_HOME="$work/config-$1"
  local preload=$fixed_rand
  [ "$mode" = wayland ] || preload="$preload:$wall_clock_shift"
  ASAN_OPTIONS="${ASAN_OPTIONS:-}:verify_asan_link_order=0" LD_PRELOAD="$preload${LD_PRELOAD:+:$LD_PRELOAD}" \
    ORBWIRE_WALL_CLOCK_SHIFT="$work/shift" env --default-signal=INT "$game" 2>"$work/game.err" &
  game_pid=$!
  if [ "$mode" = wayland ]; then
    eventually has_window Orbwire || fail "$1: no game window"
  else
    eventually has_window " Orbwire" || fail "$1: no game window"
    xdotool windowfocus --sync "$(find_window " Orbwire")"
  fi
}

# The cursor to a node, a turn there and back: the puzzle is solved.
win() {
  if [ "$mode" = wayland ]; then
    key $KEY_DOWN; sleep 0.2; key $KEY_SPACE; sleep 0.2; key $KEY_BACKSPACE
    eventually has_window Congratulations! || fail "$1: winning opened no congratulations dialog"
  else
    xdotool key --delay 150 Down space BackSpace
    eventually has_window Congratulations! || fail "$1: winning opened no congratulations dialog"
    xdotool windowfocus --sync "$(find_window Congratulations!)"
  fi
}

# Types the name into the new row's edit and waits until the game holds it:
# the name selected becomes the primary selection, which only the game can
# answer, after every key before.
type_name() {
  xdotool type --delay 50 "$1"
  xdotool key shift+Home
  holds() { [ "$(timeout 5 "$x_request" primary 2>/dev/null)" = "$1" ]; }
  eventually holds "$1" || fail "the name edit never held '$1'"
}

# ends CASE STATUS[|STATUS...]: waits for the game to end with one of them.
ends() {
  eventually gone || fail "$1: the game is still running"
  local status=0
  wait "$game_pid" || status=$?
  game_pid=""
  [[ "|$2|" == *"|$status|"* ]] || fail "$1: the game ended with status $status, not $2"
}

# kept CASE NAME [TIME]: the one row of Easy holds that name (and time).
kept() {
  local rows
  rows=$(store | grep -c '^[tn][0-9]-[0-9]=' || true)
  [ "$rows" -eq 2 ] && [ "$(entry n0-0)" = "$2" ] && [ "$(entry t0-0)" -ge 1 ] ||
    fail "$1: the settings hold, not one row named '$2': $(store | tr '\n' ' ')"
  [ -z "${3:-}" ] || [ "$(entry t0-0)" = "$3" ] || fail "$1: the time stored is $(entry t0-0), not $3"
  echo "ok: $1: $(store | grep '^[tn]0-0=' | tr '\n' ' ')"
}

if [ "$mode" = wayland ]; then
  for case in compositor-killed:none compositor-killed:typed sigterm:typed; do
    name=${case#*:} ending=${case%:*}
    start_weston 1
    start_game "$case"
    win "$case"
    want="..."
    if [ "$name" = typed ]; then
      key $KEY_A; key $KEY_B
      # The keys go through the compositor's socket as the kill does not:
      # a second's margin for the game to read them.
      sleep 1
      want=ab
    fi
    if [ "$ending" = sigterm ]; then
      kill -TERM "$game_pid"
      ends "$case" 143
    else
      kill -KILL "$weston_pid"
      # Qt's own exit for a lost Wayland connection: exit(1) up to Qt 6.4,
      # _exit(-1) in later releases.
      ends "$case" "1|255"
    fi
    grep -q "The Wayland connection" "$work/game.err" || [ "$ending" = sigterm ] ||
      fail "$case: Qt did not say the connection broke: $(tail -n3 "$work/game.err")"
    kept "$case" "$want"
    stop_weston
  done
  exit 0
fi

# --- each way the game can end with the dialog open, in a server of its own
for case in SIGTERM:143:Ada SIGHUP:129:Ada SIGINT:130:Ada SIGTERM:143:... \
            xvfb-killed:1:Ada client-killed:1:Ada client-killed:1:...; do
  IFS=: read -r ending status name <<<"$case"
  start_private_x
  start_game "$case"
  win "$case"
  [ "$name" = ... ] || type_name "$name"
  case $ending in
    SIG*) kill -"${ending#SIG}" "$game_pid" ;;
    xvfb-killed) kill -KILL "${pids[-1]}" ;;
    # What a window manager does to a client that does not answer.
    client-killed) xkill -id "$(find_window Congratulations!)" >/dev/null ;;
  esac
  ends "$case" "$status"
  case $ending in
    SIG*) ;;
    *) grep -q "The X11 connection broke" "$work/game.err" || fail "$case: Qt did not say the connection broke" ;;
  esac
  kept "$case" "$name"
  kill "${pids[-1]}" 2>/dev/null || true
done

start_private_x

# --- a close request to the game's window while the dialog asks: the game
# goes on asking, and Enter saves the one row with the name.
start_game close-request
win close-request
type_name Ada
"$x_request" close "$(find_window " Orbwire")"
# The request is refused while the dialog asks: nothing to wait for.
xdotool key Return
eventually test -s "$XDG_CONFIG_HOME/Tamberly/Orbwire.conf" || fail "close-request: Enter saved nothing"
has_window " Orbwire" || fail "close-request: the game window is gone"
kept close-request Ada
# The time saved, a signal ends the game as always, and adds no row.
kill -TERM "$game_pid"
ends close-request-then-sigterm 143
kept close-request-then-sigterm Ada

# --- two signals at once (the game stopped while they are sent): the
# second ends the game at once, as either would without the dialog: no
# time saved.
start_game two-signals
win two-signals
kill -STOP "$game_pid"
kill -INT "$game_pid"
kill -TERM "$game_pid"
kill -CONT "$game_pid"
# Their handlers may run on two threads at once: either is the second.
eventually gone || fail "two-signals: the game is still running"
status=0
wait "$game_pid" || status=$?
game_pid=""
[ "$status" -eq 130 ] || [ "$status" -eq 143 ] || fail "two-signals: the game ended with status $status"
[ -z "$(store)" ] || fail "two-signals: the game ended at once yet saved: $(store | tr '\n' ' ')"
echo "ok: two-signals: ended by the second at once"

# --- the wall clock moved during play: the time stored is the time played.
for shift in -3600 -600 -120 +172800; do
  echo 0 >"$work/shift"
  start_game "wall$shift"
  # Played long enough that an honest time (5 s or more) cannot be taken
  # for the 1 s a clock set back used to give.
  started=$SECONDS
  sleep 5
  echo "$shift" >"$work/shift"
  [ "$(date +%s)" -ne "$(LD_PRELOAD=$wall_clock_shift ORBWIRE_WALL_CLOCK_SHIFT=$work/shift date +%s)" ] ||
    fail "the shim does not move the wall clock"
  win "wall$shift"
  # Both counts are whole seconds, each cut short by up to one.
  played=$((SECONDS - started + 2))
  xdotool key Return
  ends_saved() { [ -n "$(entry t0-0)" ]; }
  eventually ends_saved || fail "wall$shift: Enter saved nothing"
  t=$(entry t0-0)
  [ "$t" -ge 5 ] && [ "$t" -le "$played" ] ||
    fail "wall$shift: the time stored is $t s, after $played s of play at most"
  echo "ok: wall clock $shift s during play: $t s stored of at most $played played"
  kill -TERM "$game_pid"
  ends "wall$shift" 143
done
echo "kept-win: every ending keeps the time; a moved wall clock changes none"
