#!/usr/bin/env bash
# The desktop entry, the AppStream file and the man page pass the tools
# that desktops, software centres and man use, without a warning.
# Usage: check_data_files.sh SOURCE_DATA_DIR BUILD_DATA_DIR
set -euo pipefail
src=$1 built=$2
status=0

complain() {
  echo "FAIL: $1" >&2
  [ -z "${2:-}" ] || echo "$2" >&2
  status=1
}

out=$(desktop-file-validate "$src/com.tamberly.Orbwire.desktop" 2>&1) &&
  [ -z "$out" ] || complain "desktop-file-validate" "$out"

out=$(appstreamcli validate --no-net "$built/com.tamberly.Orbwire.metainfo.xml" 2>&1) ||
  complain "appstreamcli validate" "$out"

# -ww turns on every groff warning; any output on stderr is a fault.
out=$(LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z "$built/orbwire.6" 2>&1) &&
  [ -z "$out" ] || complain "groff on the man page" "$out"
page=$(MANWIDTH=80 LC_ALL=C.UTF-8 man -l "$built/orbwire.6" 2>&1)
[[ $page == *"orbwire - "* && $page == *"--version"* ]] ||
  complain "man -l does not show the page's name line and options" "$page"
# Nothing may be left unconfigured.
if grep -n '@[A-Z_]*@' "$built/com.tamberly.Orbwire.metainfo.xml" "$built/orbwire.6"; then
  complain "placeholders left in the configured files"
fi
exit $status
