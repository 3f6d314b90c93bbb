#!/usr/bin/env bash
# The real game in a private X server under a German and a Japanese locale:
# its menus, read through the accessibility bus as a screen reader reads
# them, are the translated ones, and their translated mnemonics work (a
# level is chosen and stored, About opens under its own title, Exit ends
# the game), and the line said without a display is German too. The
# locales are compiled into a private folder (LOCPATH).
# Needs Xvfb, xdotool, dbus-run-session, gdbus, localedef and python3's
# pyatspi; exits 77 (skipped) when one is missing.
set -euo pipefail

game=${1:?usage: e2e_language_x11.sh path/to/orbwire}
for tool in Xvfb xdotool dbus-run-session gdbus localedef; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed" >&2; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "SKIP: python3-pyatspi is not installed" >&2; exit 77; }

support=$(dirname "$0")/../support
. "$support/e2e_session_bus.sh"
in_own_session_bus "$0" "$@"
. "$support/e2e_pictures.sh"
. "$support/e2e_xserver.sh"
. "$support/e2e_scratch.sh"

private_home
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" GSETTINGS_BACKEND=memory
mkdir "$work/locales"
for locale in de_DE ja_JP; do
  localedef -i "$locale" -f UTF-8 "$work/locales/$locale.UTF-8" 2>"$work/localedef.err" ||
    fail "localedef $locale.UTF-8 (package locales): $(cat "$work/localedef.err")"
done
export LOCPATH="$work/locales"
start_private_x
# The accessibility bus, started on demand, keeps its socket in these
# folders too, away from any other session's.
bus_takes HOME XDG_RUNTIME_DIR || fail "the session bus did not take the test's folders"
gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
  --method org.freedesktop.DBus.Properties.Set org.a11y.Status IsEnabled "<true>" >/dev/null ||
  fail "the accessibility bus did not answer"

find_window() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1; }
has_window() { [ -n "$(find_window "$1")" ]; }
gone() { ! kill -0 "$game_pid" 2>/dev/null; }

# The names of the menu bar's items and of each pop-up's items, a line a
# menu: "bar: ...", then "menu NAME: ..." for the pop-up of the bar item
# NAME, separators left out.
read_menus() {
  PYTHONPATH=$support /usr/bin/python3 - <<'PY'
from atspi_tree import game, walk

for obj in walk(game()):
    role = obj.getRoleName()
    if role in ("menu bar", "popup menu"):
        names = [c.name for c in obj if c is not None and c.getRoleName() != "separator"]
        print(("bar" if role == "menu bar" else "menu " + obj.parent.name) + ": " + "|".join(names))
PY
}

# play NAME LANG BAR GAME HELP HARD ABOUT TITLE EXIT: under LANG (and its
# language in LANGUAGE) the menus read BAR, GAME and HELP (items split by
# '|'); then the keys HARD choose Hard, ABOUT open the window TITLE and EXIT
# end the game.
play() {
  local name=$1 lang=$2 bar=$3 game_menu=$4 help_menu=$5 hard=$6 about_keys=$7 about_title=$8 exit_keys=$9
  export XDG_CONFIG_HOME="$work/config-$name"
  env LANG="$lang" LANGUAGE="${lang%%_*}" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    "$game" 2>"$work/$name.err" &
  game_pid=$!
  eventually has_window " Orbwire" || fail "$name: no window named ' Orbwire': $(cat "$work/$name.err")"
  local menus=""
  menus_read() { menus=$(read_menus 2>&1) && grep -q "^bar: " <<<"$menus"; }
  eventually menus_read || fail "$name: the accessibility tree has no menu bar: $menus"
  local expected
  expected=$(printf 'bar: %s\nmenu %s: %s\nmenu %s: %s' "$bar" "${bar%%|*}" "$game_menu" \
    "$(cut -d'|' -f2 <<<"$bar")" "$help_menu")
  [ "$menus" = "$expected" ] || fail "$name: the menus read
$menus
not
$expected"
  echo "ok: $name menus: $(tr '\n' ' ' <<<"$menus")"

  local win settings="$XDG_CONFIG_HOME/Tamberly/Orbwire.conf"
  win=$(find_window " Orbwire")
  xdotool windowfocus --sync "$win"
  xdotool key --delay 300 $hard
  stored_hard() { grep -qx 'mode=2' "$settings" 2>/dev/null; }
  eventually stored_hard || fail "$name: $hard did not choose Hard"
  xdotool windowfocus --sync "$win"
  xdotool key --delay 300 $about_keys
  eventually has_window "$about_title" || fail "$name: $about_keys opened no window '$about_title'"
  xdotool windowfocus --sync "$(find_window "$about_title")"
  xdotool key Escape
  about_closed() { ! has_window "$about_title"; }
  eventually about_closed || fail "$name: Escape did not close '$about_title'"
  xdotool windowfocus --sync "$win"
  xdotool key --delay 300 $exit_keys
  eventually gone || fail "$name: $exit_keys did not end the game"
  local status=0
  wait "$game_pid" || status=$?
  game_pid=""
  [ "$status" -eq 0 ] || fail "$name: the game ended with status $status: $(cat "$work/$name.err")"
  echo "ok: $name keys: Hard stored, '$about_title' opened, the game ended"
}

play de de_DE.UTF-8 "Spiel|Hilfe|Tamberly" "Neu|Leicht|Normal|Schwer|Beenden" "Über|Webseite" \
  "alt+s s" "alt+h b" "Über" "alt+s b"
play ja ja_JP.UTF-8 "ゲーム(G)|ヘルプ(H)|Tamberly" "新しいゲーム(N)|初級(E)|中級(M)|上級(H)|終了(X)" \
  "このゲームについて(A)|ホームページ(P)" "alt+g h" "alt+h a" "このゲームについて" "alt+g x"

# The line said before any window exists, in the player's language too.
status=0
line=$(env -u DISPLAY LANG=de_DE.UTF-8 LANGUAGE=de QT_QPA_PLATFORM=xcb "$game" 2>&1) || status=$?
[ "$status" -eq 1 ] && [ "$line" = "orbwire: kann keine Anzeige öffnen: DISPLAY ist nicht gesetzt" ] ||
  fail "without a display, in German: status $status, '$line'"
echo "ok: de without a display: $line"
