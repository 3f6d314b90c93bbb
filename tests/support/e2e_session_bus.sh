# Sourced by the end-to-end tests that need a session bus of their own, where
# the accessibility bus starts on demand: in_own_session_bus "$0" "$@" runs
# the test again inside one, and returns once it is there.
in_own_session_bus() {
  [ -n "${ORBWIRE_E2E_OWN_BUS:-}" ] && return 0
  ORBWIRE_E2E_OWN_BUS=1 exec dbus-run-session -- bash "$@"
}

# bus_takes VAR...: the services the session bus starts from now on (the
# accessibility bus, dconf) get these variables as the test has them. The
# bus itself keeps the environment it started in, from before the test
# chose its folders; so would they.
bus_takes() {
  local pairs="" name
  for name in "$@"; do pairs+="${pairs:+, }'$name': '${!name}'"; done
  gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
    --method org.freedesktop.DBus.UpdateActivationEnvironment "{$pairs}" >/dev/null
}
