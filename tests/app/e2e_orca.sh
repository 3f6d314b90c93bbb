#!/usr/bin/env bash
# The real screen reader against the real game: Orca, speaking through
# speech-dispatcher and espeak-ng into a null sound device, in a session bus
# of the test's own and a private X server with a window manager. Orca's
# debug log holds every line it speaks; the test checks those that follow
# an arrow, a turn, a lock, a turn refused by the lock (twice), the level items of
# the Game menu and the winning turn; and what it reads them from.
# Needs Xvfb, openbox, xdotool, dbus-run-session, gdbus, orca,
# speech-dispatcher and espeak-ng; exits 77 (skipped) when one is missing.
set -euo pipefail

usage="usage: e2e_orca.sh path/to/orbwire path/to/fixed_rand.so [game-first]"
game=${1:?$usage}
fixed_rand=${2:?$usage}
# game-first: the game runs before accessibility is turned on and the
# screen reader started, as when a player turns the reader on mid-game.
order=${3:-reader-first}

for tool in Xvfb openbox xdotool dbus-run-session gdbus orca speech-dispatcher espeak-ng; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed" >&2; exit 77; }
done

# The rest runs in a session bus of its own.
. "$(dirname "$0")/../support/e2e_session_bus.sh"
in_own_session_bus "$0" "$@"
. "$(dirname "$0")/../support/e2e_pictures.sh"
. "$(dirname "$0")/../support/e2e_xserver.sh"
. "$(dirname "$0")/../support/e2e_scratch.sh"
# speech-dispatcher forks away from the pid it was started with.
end_others() {
  local pid_file
  for pid_file in "$work"/runtime/speech-dispatcher/pid/*.pid; do
    [ -s "$pid_file" ] && kill "$(cat "$pid_file")" 2>/dev/null || true
  done
}

# Everything the programs write goes to the scratch folder, never home.
private_home
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
export XDG_RUNTIME_DIR="$work/runtime" XDG_CACHE_HOME="$work/cache"
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$work/orca"
export GSETTINGS_BACKEND=memory
# The accessibility bus and its settings, started on demand, too.
bus_takes HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_RUNTIME_DIR XDG_CACHE_HOME GSETTINGS_BACKEND ||
  fail "the session bus did not take the test's folders"
# Speech into a null device: espeak-ng renders it, nothing plays it.
printf 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n' >"$HOME/.asoundrc"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'CONF'
AudioOutputMethod "alsa"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
CONF
# Orca's debug log, written line by line so that the test can read it live.
cat >"$work/orca/orca-customizations.py" <<'PY'
import orca.debug
if orca.debug.debugFile:
    orca.debug.debugFile.reconfigure(line_buffering=True)
PY

start_private_x
openbox >"$work/openbox.err" 2>&1 &
pids+=($!)

log="$work/orca.log"
spoken() { grep -a "SPEECH OUTPUT: '" "$log" 2>/dev/null | sed "s/^.*SPEECH OUTPUT: '//; s/' *{'established.*\$//"; }
said() { spoken | grep -Eq -- "$1"; }

a11y_status() {  # Get IsEnabled, or Set it to $1
  if [ $# -eq 0 ]; then
    gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
      --method org.freedesktop.DBus.Properties.Get org.a11y.Status IsEnabled
  else
    gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
      --method org.freedesktop.DBus.Properties.Set org.a11y.Status IsEnabled "<$1>"
  fi >/dev/null || fail "the accessibility bus did not answer"
}
# Accessibility on, as a desktop with a screen reader has it, and Orca.
# Orca will not start while another reader of the same user runs, even in
# another session, as when a second suite tests at the same time: that one
# is let finish first.
no_other_reader() { ! pgrep -u "$(id -u)" -x orca >/dev/null; }
start_reader() {
  a11y_status true
  eventually_within 120 no_other_reader || fail "another Orca of this user is still running"
  orca -u "$work/orca" -d braille -d main-window --debug-file="$log" >"$work/orca.err" 2>&1 &
  pids+=($!)
  # Orca's first start on a busy machine (Python, speech-dispatcher,
  # espeak) can take longer than the half minute a window is given.
  eventually_within 90 said "Screen reader on" || fail "Orca did not start: $(tail -n 20 "$work/orca.err")"
  # Orca 48 says so before it listens to applications; what they tell it
  # until its event loop runs is lost. Orca 43 names that loop differently.
  eventually_within 90 grep -Eq "ORCA: Starting (Atspi main event loop|ATSPI registry)" "$log" ||
    fail "Orca did not start listening: $(tail -n 20 "$work/orca.err")"
}
find_window() { xdotool search --name "^ Orbwire\$" 2>/dev/null | head -n1; }
has_window() { [ -n "$(find_window)" ]; }
start_game() {
  QT_QPA_PLATFORM=xcb ASAN_OPTIONS="${ASAN_OPTIONS:-}:verify_asan_link_order=0" \
    LD_PRELOAD="$fixed_rand${LD_PRELOAD:+:$LD_PRELOAD}" "$game" 2>"$work/game.err" &
  pids+=($!)
  eventually has_window || fail "no window named ' Orbwire'"
  xdotool windowactivate "$(find_window)" 2>/dev/null || true
}

# Each step: the keys, then a line Orca speaks after them that matches.
heard_from=0
expect() {  # keys... -- pattern what
  local keys=()
  while [ "$1" != -- ]; do keys+=("$1"); shift; done
  local pattern=$2 what=$3
  heard_from=$(spoken | wc -l)
  [ ${#keys[@]} -eq 0 ] || xdotool key --delay 150 "${keys[@]}"
  since() { spoken | tail -n +$((heard_from + 1)) | grep -Eq -- "$pattern"; }
  eventually since || fail "after ${keys[*]:-start} Orca did not say $what /$pattern/; it said: $(spoken | tail -n +$((heard_from + 1)) | tr '\n' '|')"
  echo "ok: $what: $(spoken | tail -n +$((heard_from + 1)) | grep -E -- "$pattern" | head -n1)"
}

node='(lit|not lit), (locked|not locked), [0-9]+ connections?, [0-9]+ joined, (middle|top|bottom|left|right|top left|top right|bottom left|bottom right)'
if [ "$order" = game-first ]; then
  a11y_status false  # the desktop's accessibility bus runs, turned off
  start_game
  # The game asks the bus whether accessibility is on from its event loop,
  # a moment after its window shows, and leaves no sign: given a second.
  sleep 1
  start_reader
  expect Down -- "^lit, not locked, [0-9]+ connections?, [0-9]+ joined" "the node the first arrow shows"
  expect space -- "^Turned: $node\\. [0-9]+ of 12 lit" "the turned node and the lights"
  exit 0
fi
start_reader
start_game
expect -- '^Globe canvas' "the globe when the game starts"
expect Down -- "^lit, not locked, [0-9]+ connections?, [0-9]+ joined, (middle|top|bottom|left|right)" "the node the first arrow shows"
expect Right -- "^$node" "the node an arrow moves to"
expect space -- "^Turned: $node\\. [0-9]+ of 12 lit" "the turned node and the lights"
expect l -- "^Locked: (lit|not lit), locked, .*\\. [0-9]+ of 12 lit" "the lock"
expect BackSpace -- "^Locked, not turned" "a turn the lock refuses"
# The same words about the same node once more: still spoken.
expect space -- "^Locked, not turned" "a second turn the lock refuses"
expect l -- "^Unlocked: $node\\. [0-9]+ of 12 lit" "the unlock"
expect alt+g Down -- "^Easy.* checked" "the level in force, checked"
expect Down -- "^Normal.* not checked" "another level, not checked"
# What Orca reads those from, as the accessibility bus hands it over: every
# level item a check box, the level in force checked; the clock a label.
cat >"$work/tree.py" <<'PY'
import re
import pyatspi
from atspi_tree import game, walk

levels, clocks = {}, []
for obj in walk(game()):
    if obj.name in ("Easy", "Normal", "Hard") and "menu" in obj.parent.getRoleName():
        levels[obj.name] = (obj.getRoleName(), obj.getState().contains(pyatspi.STATE_CHECKED))
    if re.fullmatch(r"\d\d:\d\d", obj.name or ""):
        clocks.append(obj.getRoleName())
print(levels, clocks)
assert levels == {"Easy": ("check box", True), "Normal": ("check box", False), "Hard": ("check box", False)}, levels
assert clocks == ["label"], clocks
PY
PYTHONPATH="$(dirname "$0")/../support" /usr/bin/python3 "$work/tree.py" >"$work/tree.txt" 2>&1 || fail "the accessibility tree: $(cat "$work/tree.txt")"
echo "ok: the tree: $(cat "$work/tree.txt")"
expect Escape Escape -- "Globe" "the game again"
# The winning turn opens the congratulations at once: Orca speaks the
# dialog, which takes the focus, over the node's own line.
expect BackSpace -- "^Congratulations! dialog Your time: [0-9]{2}:[0-9]{2}" "the win"
expect Escape -- "Globe canvas" "the game after the congratulations"
