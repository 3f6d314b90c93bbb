#!/usr/bin/env bash
# The translations in the source tree are whole: lupdate over the sources
# finds no text they lack and none they hold in vain, and lrelease finds
# every text of every language finished.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
lrelease=/usr/lib/qt6/bin/lrelease   # as update-translations.sh finds lupdate
[ -x "$lrelease" ] || lrelease=$(command -v lrelease)

cp "$root"/translations/orbwire_*.ts "$work"/
ORBWIRE_TS_DIR=$work "$root/tools/update-translations.sh" >"$work/lupdate.txt" 2>&1 ||
  fail "lupdate: $(cat "$work/lupdate.txt")"
# A line a file: "Found N source text(s) (0 new and N already existing)",
# and "Removed N obsolete entries" where the file held texts gone by.
found=$(grep -c ' source text(s) (0 new and ' "$work/lupdate.txt" || true)
ls "$root"/translations/orbwire_*.ts | wc -l | grep -qx "$found" ||
  fail "lupdate finds texts the translations lack (run tools/update-translations.sh): $(cat "$work/lupdate.txt")"
! grep -qi 'obsolete' "$work/lupdate.txt" ||
  fail "the translations hold texts the source has no more (run tools/update-translations.sh): $(cat "$work/lupdate.txt")"
for ts in "$root"/translations/orbwire_*.ts; do
  name=$(basename "$ts")
  report=$("$lrelease" "$ts" -qm "$work/${name%.ts}.qm" 2>&1)
  grep -q ' 0 unfinished)' <<<"$report" || fail "$name has unfinished texts: $report"
  ! grep -qi 'ignored\|untranslated\|error\|warning' <<<"$report" || fail "$name: $report"
done
echo "every translation complete"
