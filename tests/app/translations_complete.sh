#!/usr/bin/env bash
# The translations in the source tree are whole: lupdate over the sources
# changes none of them (no text missing, none left over), and lrelease
# finds every text of every language finished.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
lrelease=$(command -v lrelease || echo /usr/lib/qt6/bin/lrelease)

cp "$root"/translations/orbwire_*.ts "$work"/
ORBWIRE_TS_DIR=$work "$root/tools/update-translations.sh"
for ts in "$root"/translations/orbwire_*.ts; do
  name=$(basename "$ts")
  cmp -s "$ts" "$work/$name" ||
    fail "$name is not what lupdate makes of the sources (run tools/update-translations.sh): $(diff "$ts" "$work/$name" | head -n 20)"
  report=$("$lrelease" "$ts" -qm "$work/${name%.ts}.qm" 2>&1)
  grep -q ' 0 unfinished)' <<<"$report" || fail "$name has unfinished texts: $report"
  ! grep -qi 'ignored\|untranslated\|error\|warning' <<<"$report" || fail "$name: $report"
done
echo "every translation complete"
