#!/usr/bin/env bash
# orbwire on a display without an OpenGL driver, under every locale of
# locale_cases.sh: its message box, and one line on standard error saying
# that the globe cannot be shown (nothing from Qt before it); Return on the
# box ends the game with status 1. Needs Xvfb and xdotool.
set -u
orbwire=$1
here=$(dirname "$(readlink -f "$0")")
. "$here/../support/locale_cases.sh"
. "$here/../support/e2e_pictures.sh"
. "$here/../support/e2e_xserver.sh"
. "$here/../support/e2e_scratch.sh"
private_home
locpath=$(make_locales "$work/locales") || exit 1

start_private_x
display=$DISPLAY

box() { DISPLAY=$display xdotool search --name '^ Orbwire$' 2>/dev/null | head -n1; }
box_shown() { [ -n "$(box)" ]; }
gone() { ! kill -0 "$game_pid" 2>/dev/null; }

expected="orbwire: Orbwire cannot show its globe: cannot open the default EGL display*"
status=0
for locale in "${locale_cases[@]}"; do
  name=$(locale_name "$locale")
  # shellcheck disable=SC2086 # a case is a list of assignments
  env -i PATH="$PATH" HOME="$work/home" XDG_CONFIG_HOME="$work/config" \
      XDG_RUNTIME_DIR="$work/runtime" DISPLAY="$display" QT_QPA_PLATFORM=xcb \
      __EGL_VENDOR_LIBRARY_FILENAMES=/nonexistent/egl-vendor.json \
      ${ASAN_OPTIONS+ASAN_OPTIONS="$ASAN_OPTIONS"} \
      ${LSAN_OPTIONS+LSAN_OPTIONS="$LSAN_OPTIONS"} \
      ${UBSAN_OPTIONS+UBSAN_OPTIONS="$UBSAN_OPTIONS"} \
      ${QT_NO_XDG_DESKTOP_PORTAL+QT_NO_XDG_DESKTOP_PORTAL="$QT_NO_XDG_DESKTOP_PORTAL"} \
      "$locpath" $locale "$orbwire" >"$work/out" 2>"$work/err" &
  game_pid=$!
  if ! eventually box_shown; then
    echo "FAIL $name: no message box; standard error:"; cat "$work/err"
    status=1; kill "$game_pid"; wait "$game_pid"; game_pid=""; continue
  fi
  DISPLAY=$display xdotool windowfocus --sync "$(box)" key Return
  eventually gone || { echo "FAIL $name: Return did not close the box"; status=1; }
  exit_status=0
  wait "$game_pid" || exit_status=$?
  game_pid=""
  err=$(cat "$work/err")
  # shellcheck disable=SC2053 # the expected line ends in a pattern
  if [ "$exit_status" -ne 1 ] || [ "$(wc -l <"$work/err")" -ne 1 ] || [[ $err != $expected ]] ||
     [ -s "$work/out" ]; then
    echo "FAIL $name: exit status $exit_status, standard error:"; cat "$work/err"
    status=1
  else
    echo "ok   $name: $err"
  fi
done
exit $status
