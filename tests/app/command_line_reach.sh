#!/usr/bin/env bash
# Asking Qt which options are its own reaches no display: the answers to a
# command line come with no client of the X server that DISPLAY and
# -display name, and they leave no file behind (Qt makes a runtime folder
# in the temporary folder where none is set). The server's audit log names
# every client that connects. Needs Xvfb and xdotool.
set -uo pipefail
game=$(readlink -f "${1:?usage: command_line_reach.sh path/to/orbwire}")
. "$(dirname "$0")/../support/e2e_pictures.sh"
. "$(dirname "$0")/../support/e2e_xserver.sh"
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
# Audit level 2 and above logs each connection.
start_private_x 640x480x24 -audit 4
mkdir -p "$work/home" "$work/tmp"
try="try 'orbwire --help'"

# status, standard error, then the arguments.
answers() {
  local status=$1 err=$2
  shift 2
  env -i PATH="$PATH" HOME="$work/home" TMPDIR="$work/tmp" DISPLAY="$DISPLAY" timeout 60 "$game" "$@" \
    >"$work/out" 2>"$work/err"
  local got=$?
  [ "$got" -eq "$status" ] && [ "$(cat "$work/err")" = "$err" ] ||
    fail "orbwire $*: exit status $got, expected $status; standard error: $(cat "$work/err")"
}
answers 2 "orbwire: unknown option '-x'; $try" -display "$DISPLAY" -x
answers 2 "orbwire: option '-name' takes its value as the next argument; $try" -display "$DISPLAY" -name=x
answers 2 "orbwire: option '-visual' needs a value; $try" -platform xcb -visual
answers 0 "" -platform xcb --display "$DISPLAY" -name x --version
connected() { grep -q 'connected' "$work/xvfb.err"; }
if connected; then fail "a command line answered reached the X server: $(cat "$work/xvfb.err")"; fi
leftover=$(find "$work/tmp" -mindepth 1)
[ -z "$leftover" ] || fail "files left behind: $leftover"

# The log does name a client that connects.
xdotool getdisplaygeometry >/dev/null || fail "xdotool could not reach the server"
eventually connected || fail "the server's audit log names no client: $(cat "$work/xvfb.err")"
echo "ok   no display reached, no file left by the answers to a command line"
