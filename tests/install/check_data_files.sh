#!/usr/bin/env bash
# The desktop entry, the AppStream file and the man page pass the tools
# that desktops, software centres and man use, without a warning. AppStream
# is checked with its pedantic hints and the network: the only findings let
# through are addresses on the maker's host, which a build machine cannot
# vouch for (the default host is a placeholder that never answers).
# Usage: check_data_files.sh BUILD_DATA_DIR MAKER_HOST
set -euo pipefail
built=$1 host=$2
status=0

complain() {
  echo "FAIL: $1" >&2
  [ -z "${2:-}" ] || echo "$2" >&2
  status=1
}

out=$(desktop-file-validate "$built/com.tamberly.Orbwire.desktop" 2>&1) &&
  [ -z "$out" ] || complain "desktop-file-validate" "$out"

metainfo=$built/com.tamberly.orbwire.metainfo.xml
report=$(appstreamcli validate --pedantic --format=yaml "$metainfo" 2>&1 || true)
# One "tag hint" line per finding; a hint may run over several lines.
findings=$(awk '
  /^- tag: / { if (tag != "") print tag, hint; tag = $3; hint = ""; inhint = 0; next }
  /^  hint: / { sub(/^  hint: /, ""); hint = $0; inhint = 1; next }
  /^  [a-z]+: / { inhint = 0; next }
  inhint && /^    / { sub(/^ +/, " "); hint = hint $0; next }
  END { if (tag != "") print tag, hint }' <<<"$report")
unexpected=$(grep -vE "^(url-not-reachable|screenshot-image-not-found|url-not-found) '?https://$host/" <<<"$findings" || true)
# The developer is named in AppStream 1.0's form, which 1.0 (Debian 13)
# asks for; 0.16 (Debian 12) predates the tag and says it does not know it.
as_version=$(appstreamcli --version | sed -n 's/^AppStream version: //p')
if [ "$(printf '%s\n' "$as_version" 1.0 | sort -V | head -n1)" != 1.0 ]; then
  unexpected=$(grep -vx "unknown-tag developer" <<<"$unexpected" || true)
fi
[ -z "$unexpected" ] || complain "appstreamcli validate --pedantic" "$unexpected"
grep -q "^Passed: yes" <<<"$report" || [ -n "$findings" ] ||
  complain "appstreamcli validate gave no verdict" "$report"

# -ww turns on every groff warning; any output on stderr is a fault.
out=$(LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z "$built/orbwire.6" 2>&1) &&
  [ -z "$out" ] || complain "groff on the man page" "$out"
page=$(MANWIDTH=80 LC_ALL=C.UTF-8 man -l "$built/orbwire.6" 2>&1)
[[ $page == *"orbwire - "* && $page == *"--version"* ]] ||
  complain "man -l does not show the page's name line and options" "$page"
# Nothing may be left unconfigured.
if grep -n '@[A-Z_0-9]*@' "$metainfo" "$built/orbwire.6" "$built/copyright" "$built/changelog" \
     "$built/com.tamberly.Orbwire.desktop"; then
  complain "placeholders left in the configured files"
fi
exit $status
