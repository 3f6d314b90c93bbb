# Sourced by the end-to-end tests that need a session bus of their own, where
# the accessibility bus starts on demand: in_own_session_bus "$0" "$@" runs
# the test again inside one, and returns once it is there.
in_own_session_bus() {
  [ -n "${ORBWIRE_E2E_OWN_BUS:-}" ] && return 0
  ORBWIRE_E2E_OWN_BUS=1 exec dbus-run-session -- bash "$@"
}
