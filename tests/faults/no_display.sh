#!/usr/bin/env bash
# orbwire where no window system answers: one line on standard error naming
# what was tried, exit status 1, no signal and nothing on standard output,
# under every locale of locale_cases.sh.
# QT_QPA_PLATFORM is left unset unless a case asks for a platform.
set -u
orbwire=$1
here=$(dirname "$(readlink -f "$0")")
. "$here/../support/locale_cases.sh"
. "$here/../support/e2e_scratch.sh"
private_home
locpath=$(make_locales "$work/locales") || exit 1
fail=0
locale=""

# name, expected line (a trailing * matches any rest), then VAR=value ...,
# then perhaps -- and the game's arguments
check() {
  local name=$1 expected=$2 assign=() args=()
  shift 2
  while [ $# -gt 0 ] && [ "$1" != -- ]; do assign+=("$1"); shift; done
  [ $# -gt 0 ] && shift && args=("$@")
  set -- "${assign[@]}"
  env -i PATH="$PATH" HOME="$work/home" XDG_CONFIG_HOME="$work/config" \
      XDG_RUNTIME_DIR="$work/runtime" \
      ${ASAN_OPTIONS+ASAN_OPTIONS="$ASAN_OPTIONS"} \
      ${LSAN_OPTIONS+LSAN_OPTIONS="$LSAN_OPTIONS"} \
      ${UBSAN_OPTIONS+UBSAN_OPTIONS="$UBSAN_OPTIONS"} \
      ${QT_NO_XDG_DESKTOP_PORTAL+QT_NO_XDG_DESKTOP_PORTAL="$QT_NO_XDG_DESKTOP_PORTAL"} \
      "$locpath" $locale "$@" timeout 60 "$orbwire" "${args[@]}" >"$work/out" 2>"$work/err"
  local status=$? err
  err=$(cat "$work/err")
  # shellcheck disable=SC2053 # the expected line may end in a pattern
  if [ "$status" -ne 1 ] || [ "$(wc -l <"$work/err")" -ne 1 ] || [[ $err != $expected ]] || [ -s "$work/out" ]; then
    echo "FAIL $name ($(locale_name "$locale")): exit status $status, standard error:"
    cat "$work/err"
    fail=1
  else
    echo "ok   $name ($(locale_name "$locale")): $err"
  fi
}

n=87
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done

for locale in "${locale_cases[@]}"; do
  check "no DISPLAY" \
    "orbwire: cannot open a display: DISPLAY is not set and no Wayland compositor answered"
  check "a DISPLAY nobody serves" \
    "orbwire: cannot open a display: no X server answered at DISPLAY=:$n and no Wayland compositor answered" \
    DISPLAY=":$n"
  check "X11 asked for without a DISPLAY" \
    "orbwire: cannot open a display: DISPLAY is not set" QT_QPA_PLATFORM=xcb
  check "Wayland asked for without a compositor" \
    "orbwire: cannot open a display: no Wayland compositor answered" QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-9
  # A platform Qt cannot start at all: its own reason, in the same one line.
  check "a platform Qt does not have" \
    "orbwire: cannot open a display: *nowhere*" QT_QPA_PLATFORM=nowhere
  # No runtime folder, as under su or in a bare container: libwayland has
  # no socket to try, and says so on a line of its own if asked to.
  check "no runtime folder" \
    "orbwire: cannot open a display: DISPLAY is not set and no Wayland compositor answered" XDG_RUNTIME_DIR=
  check "Wayland asked for without a runtime folder" \
    "orbwire: cannot open a display: no Wayland compositor answered" QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR=relative
done

# A live X server: a screen it does not have, and an empty -display though
# DISPLAY is set, each named for what it is.
exec {x_fd}>"$work/live"
Xvfb -displayfd "$x_fd" -screen 0 640x480x24 -nolisten tcp -noreset >/dev/null 2>&1 &
live_pid=$!
exec {x_fd}>&-
for _ in $(seq 100); do [ -s "$work/live" ] && break; sleep 0.1; done
live=":$(head -n1 "$work/live")"
for locale in "${locale_cases[@]}"; do
  check "a screen the server does not have" \
    "orbwire: cannot open a display: the X server at DISPLAY=$live.5 has no screen 5" QT_QPA_PLATFORM=xcb DISPLAY="$live.5"
  check "an empty -display" \
    "orbwire: cannot open a display: the display given with -display is empty" QT_QPA_PLATFORM=xcb DISPLAY="$live" -- -display ""
done
kill "$live_pid"

# The mute displays once, with LANG unset: each takes its five seconds.
locale=""
# A display that takes the connection and never answers: the game gives up
# after 5 seconds with the same one line. The servers are this test's own
# and end with it (their standard input closes).
exec {mute_input}> >(python3 "$(dirname "$0")/mute_server.py" $((n + 1)) "$work/wayland-mute" >"$work/mute")
for _ in $(seq 100); do [ -s "$work/mute" ] && break; sleep 0.1; done
m=$(cat "$work/mute")
silent="did not answer within 5 seconds"
# bound name ...: the check of name ended within bound seconds
within() {
  local bound=$1 start=$SECONDS
  shift
  "$@"
  if [ $((SECONDS - start)) -gt "$bound" ]; then
    echo "FAIL $2: took $((SECONDS - start)) seconds"
    fail=1
  fi
}
if [ -z "$m" ]; then
  echo "FAIL: the mute servers did not start"
  fail=1
else
  x_mute="the X server at DISPLAY=:$m $silent"
  wayland_mute="the Wayland compositor at WAYLAND_DISPLAY=$work/wayland-mute $silent"
  within 20 check "a mute X server" "orbwire: cannot open a display: $x_mute" \
    QT_QPA_PLATFORM=xcb DISPLAY=":$m"
  within 20 check "a mute X server and no Wayland" \
    "orbwire: cannot open a display: $x_mute and no Wayland compositor answered" DISPLAY=":$m"
  within 20 check "a mute Wayland compositor" "orbwire: cannot open a display: $wayland_mute" \
    QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$work/wayland-mute"
  # Qt is told to skip the mute one: it would wait on it just the same.
  within 20 check "a mute X server, then a platform Qt does not have" \
    "orbwire: cannot open a display: *nowhere*" QT_QPA_PLATFORM="xcb;nowhere" DISPLAY=":$m"
  within 30 check "both mute" "orbwire: cannot open a display: $x_mute and $wayland_mute" \
    DISPLAY=":$m" WAYLAND_DISPLAY="$work/wayland-mute"
fi
exec {mute_input}>&-
exit $fail
