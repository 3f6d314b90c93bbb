# Sourced by the end-to-end tests that need a private X server: starts Xvfb
# on a display number it picks itself, with no reset when the last client
# leaves, and exports DISPLAY. Appends the server's pid to the array pids
# and sets xvfb_pid; $work is the test's scratch folder, fail and eventually
# come from e2e_pictures.sh.
# start_private_x [SCREEN [XVFB OPTIONS...]]: SCREEN as Xvfb's -screen
# takes it, 1024x768x24 unless given.
start_private_x() {
  local screen=${1:-1024x768x24}
  [ $# -eq 0 ] || shift
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset "$@" >"$work/xvfb.err" 2>&1 &
  xvfb_pid=$!
  pids+=("$xvfb_pid")
  exec 3>&-
  eventually test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.err")"
  export DISPLAY=":$(head -n1 "$work/display")"
}
