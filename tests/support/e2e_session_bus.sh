# Sourced by the end-to-end tests that need a session bus of their own, where
# the accessibility bus starts on demand: in_own_session_bus "$0" "$@" runs
# the test again inside one, and returns once it is there. The services the
# bus starts get a runtime folder of their own, where the accessibility bus
# keeps its socket: a test running at the same time elsewhere cannot take it
# away.
in_own_session_bus() {
  [ -n "${ORBWIRE_E2E_OWN_BUS:-}" ] && return 0
  local bus_runtime rc=0
  bus_runtime=$(mktemp -d)
  ORBWIRE_E2E_OWN_BUS=1 XDG_RUNTIME_DIR="$bus_runtime" dbus-run-session -- bash "$@" || rc=$?
  rm -rf "$bus_runtime"
  exit "$rc"
}
