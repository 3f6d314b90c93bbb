# Sourced by the end-to-end tests before they start anything: a scratch
# folder $work that goes at exit, and with it every process the test left
# running: those in the array pids (start_private_x puts Xvfb there) and the
# game in game_pid, which the test sets while a game runs. A test that
# starts programs it keeps elsewhere (daemons that fork away, a compositor
# it restarts) defines end_others, which is called first. With
# E2E_SHOTS_DIR set, the scratch
# folder's pictures, logs and error output are copied there first, for a
# look at a failure.
work=$(mktemp -d)
pids=()
game_pid=""

end_scratch() {
  local pid
  if declare -F end_others >/dev/null; then end_others || true; fi
  for pid in $game_pid "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  if [ -n "${E2E_SHOTS_DIR:-}" ]; then
    cp "$work"/*.png "$work"/*.err "$work"/*.log "$E2E_SHOTS_DIR"/ 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap end_scratch EXIT
# Stopped from outside (ctest's timeout, Ctrl+C), the test still cleans up.
trap 'exit 130' INT TERM HUP

# A home and a runtime folder of the test's own, $work/home and
# $work/runtime (the runtime folder its owner's alone, as programs demand);
# the test says which programs are given them.
private_home() {
  mkdir -p "$work/home" "$work/runtime" && chmod 700 "$work/runtime"
}
