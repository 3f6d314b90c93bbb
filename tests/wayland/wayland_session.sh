# Sourced by the Wayland end-to-end tests after they set driver (the
# seat-driver module's path) and app_id: a scratch folder, a headless
# weston of the test's own, the game's settings in the scratch folder and
# a desktop session's environment. The game must find the compositor by
# itself, as from a desktop session. Screenshots and logs go to
# $E2E_SHOTS_DIR when it is set.
. "$(dirname "$0")/../support/e2e_pictures.sh"
. "$(dirname "$0")/../support/e2e_scratch.sh"
weston_pid=""

stop_weston() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  game_pid="" weston_pid=""
}
end_others() { stop_weston; }

skip() { echo "SKIP: $*"; exit 77; }

command -v weston >/dev/null || skip "weston is not installed (tools/install-deps.sh test installs it)"
[ -f "$driver" ] || fail "no seat-driver module at $driver"
. "$(dirname "$0")/../support/headless_weston.sh"

export XDG_CONFIG_HOME="$work/config"
unset DISPLAY QT_QPA_PLATFORM WAYLAND_SOCKET
export XDG_SESSION_TYPE=wayland

# start_weston SCALE: a 1024 x 768 desktop at that scale, this test's seat.
start_weston() {
  weston_up "$1" && return 0
  # Only weston itself failing is a reason to skip, not this test's module.
  [ $? -eq 2 ] && ! grep -qE "seat-driver|Failed to load module" "$weston_log" &&
    skip "weston cannot start here: $(tail -n5 "$weston_log" 2>/dev/null)"
  fail "weston runs but does not listen with its seat: $(tail -n5 "$weston_log")"
}
