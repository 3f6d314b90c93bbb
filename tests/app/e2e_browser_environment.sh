#!/usr/bin/env bash
# The browser the game starts (the menu bar's maker item, Alt+T) gets the
# player's environment as the player started the game, not the game's own
# adjustments: the character type, the forced accessibility, Mesa's cache
# folder, the session bus. A stand-in xdg-open records what it was given.
# Needs Xvfb and xdotool; no window manager.
set -uo pipefail
game=$(readlink -f "${1:?usage: e2e_browser_environment.sh path/to/orbwire}")
. "$(dirname "$0")/../support/e2e_pictures.sh"
. "$(dirname "$0")/../support/e2e_xserver.sh"
. "$(dirname "$0")/../support/e2e_scratch.sh"
start_private_x
private_home
mkdir "$work/bin"
# The shell's own variables left out: they are the stand-in's, not given.
cat >"$work/bin/xdg-open" <<'SCRIPT'
#!/bin/sh
env | grep -Ev '^(PWD|SHLVL|_|OLDPWD)=' | sort >"$RECORDED.tmp" && mv "$RECORDED.tmp" "$RECORDED"
SCRIPT
chmod +x "$work/bin/xdg-open"

window() { xdotool search --name '^ Orbwire$' 2>/dev/null | head -n1; }
shown() { test -n "$(window)"; }
fail_count=0
# name, then VAR=value ... the player starts the game with
check() {
  local name=$1 win
  shift
  local given=(PATH="$work/bin:$PATH" DISPLAY="$DISPLAY" HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
               QT_QPA_PLATFORM=xcb RECORDED="$work/recorded" "$@")
  rm -f "$work/recorded"
  env -i "${given[@]}" sh -c 'env | grep -Ev "^(PWD|SHLVL|_|OLDPWD)=" | sort' >"$work/expected"
  env -i "${given[@]}" "$game" 2>"$work/game.err" &
  game_pid=$!
  local why=""
  if ! eventually shown; then
    why="no window: $(tail -n 3 "$work/game.err")"
  else
    win=$(window)
    # The first key may come before the menu bar takes keys: pressed again
    # until the browser is started.
    eventually_within 20 sh -c "xdotool windowfocus --sync $win key alt+t; sleep 0.5; test -s '$work/recorded'" ||
      why="no browser was started"
  fi
  kill "$game_pid" 2>/dev/null
  wait "$game_pid" 2>/dev/null
  game_pid=""
  if [ -z "$why" ] && ! diff -u "$work/expected" "$work/recorded" >"$work/diff"; then
    why="the browser's environment differs from the player's: $(grep '^[-+][A-Z]' "$work/diff" | tr '\n' ' ')"
  fi
  if [ -n "$why" ]; then
    echo "FAIL $name: $why"
    fail_count=$((fail_count + 1))
  else
    echo "ok   $name"
  fi
}

# The game changes LC_CTYPE (a character set that is not UTF-8), spreads
# LC_ALL over the categories, forces accessibility on, points Mesa's cache
# into the home and says there is no session bus.
check "LANG=C, no session bus" LANG=C
check "LC_ALL=POSIX, LANG=de_DE" LC_ALL=POSIX LANG=de_DE
check "the player's own accessibility setting" LANG=C.UTF-8 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=
check "a cache home of the player's" XDG_CACHE_HOME="$work/cache" LANG=C
[ "$fail_count" -eq 0 ]
