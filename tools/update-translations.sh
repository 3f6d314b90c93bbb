#!/usr/bin/env bash
# Brings translations/orbwire_*.ts up to date with the texts in the source
# (Qt's lupdate over the folders the player's texts live in): new texts are
# added unfinished, texts gone from the source are dropped. A new language:
#   tools/update-translations.sh xx
# Then fill in the new texts (Qt Linguist, or any editor) and build.
# ORBWIRE_TS_DIR=DIR updates the files in DIR instead (the tests' copy).
set -euo pipefail
cd "$(dirname "$0")/.."
ts_dir=${ORBWIRE_TS_DIR:-translations}
# Debian keeps Qt 6's own in its folder of tools; one on the PATH may be
# another Qt's.
lupdate=/usr/lib/qt6/bin/lupdate
[ -x "$lupdate" ] || lupdate=$(command -v lupdate || true)
[ -n "$lupdate" ] || { echo "lupdate not found: install qt6-l10n-tools" >&2; exit 1; }
for language in "$@"; do
  [ -e "$ts_dir/orbwire_$language.ts" ] ||
    printf '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="%s" sourcelanguage="en"/>\n' \
      "$language" >"$ts_dir/orbwire_$language.ts"
done
shopt -s nullglob
files=("$ts_dir"/orbwire_*.ts)
[ ${#files[@]} -gt 0 ] || { echo "no $ts_dir/orbwire_*.ts: name a language" >&2; exit 1; }
"$lupdate" -locations none -no-obsolete app accessibility game store -ts "${files[@]}"
