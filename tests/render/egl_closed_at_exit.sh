#!/usr/bin/env bash
# Every EGL display a program opened is terminated before its libraries are
# unloaded at exit. Usage: egl_closed_at_exit.sh PRELOAD PROGRAM [ARGS...]
set -euo pipefail
preload=$1; shift
# The preloaded counter comes before a sanitizer's runtime in the load order.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
err=$(mktemp)
trap 'rm -f "$err"' EXIT
status=0
LD_PRELOAD="$preload${LD_PRELOAD:+:$LD_PRELOAD}" "$@" >/dev/null 2>"$err" || status=$?
report=$(grep '^EGL displays opened: ' "$err" || true)
if [ "$status" -ne 0 ] || [ "$report" != "EGL displays opened: yes; left open at unload: 0" ]; then
  echo "FAIL: $* (status $status): ${report:-no report from the counter}" >&2
  cat "$err" >&2
  exit 1
fi
echo "ok: $report"
