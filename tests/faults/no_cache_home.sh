#!/usr/bin/env bash
# Where the player has no cache home, the game draws its globe and writes
# nothing at the root: Mesa's shader cache stays off. Where there is one,
# Mesa's cache goes there, and a cache folder the player chose is kept.
# The user database's home for this user is "/" (as root's can be), in a
# private mount namespace over a copy of /etc/passwd, so the machine's own
# file is never touched. The game runs in a private X server, so a drawn
# globe shows that Mesa was at work. Nothing is said on standard error and
# nothing outlives the game (no session bus autolaunched where there is none).
# Usage: no_cache_home.sh path/to/orbwire
# Exits 77 (skipped) when no private mount namespace can be made.
set -u
game=$(readlink -f "${1:?usage: no_cache_home.sh path/to/orbwire}")
. "$(dirname "$0")/../support/e2e_pictures.sh"
. "$(dirname "$0")/../support/e2e_xserver.sh"

if [ -z "${ORBWIRE_ROOT_HOME_WORK:-}" ]; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  awk -F: -v OFS=: -v uid="$(id -u)" '$3 == uid { $6 = "/" } 1' /etc/passwd >"$work/passwd"
  unshare --mount true 2>/dev/null || { echo "SKIP: no private mount namespace here"; exit 77; }
  unshare --mount bash -c 'mount --bind "$1/passwd" /etc/passwd && shift && exec "$@"' _ "$work" \
    env ORBWIRE_ROOT_HOME_WORK="$work" bash "$0" "$game"
  exit $?
fi

# --- inside the namespace
work=$ORBWIRE_ROOT_HOME_WORK
[ "$(getent passwd "$(id -u)" | cut -d: -f6)" = / ] || fail "the private user database does not give / for home"
xvfb_pid="" game_pid=""

# What there is at the root, and in its cache folder with modification
# times: a cache folder there before the test may gain entries or change
# them.
root_listing() {
  find / -mindepth 1 -maxdepth 1 -printf '%p\n'
  [ -d /.cache ] && find /.cache -mindepth 1 -printf '%p %T@\n'
}
before=""  # the listing before the running case
# What the running case made or changed at the root, as paths.
made_at_root() { comm -13 <(sort <<<"$before") <(root_listing | sort) | sed 's/ [0-9.]*$//'; }
# Only what the case made, removed deepest first; changed entries of what
# was there before are left as they are.
remove_made() {
  local path
  comm -13 <(sed 's/ [0-9.]*$//' <<<"$before" | sort) <(sort <<<"$1") | sort -r |
    while read -r path; do rm -rf "$path"; done
}
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  [ -n "$before" ] && remove_made "$(made_at_root)"
}
trap cleanup EXIT

HOME="$work/xvfb" XDG_CACHE_HOME="$work/xvfb" start_private_x 640x480x24
display=$DISPLAY
mkdir -m 700 "$work/runtime"
mkdir "$work/cwd" "$work/home"

window() { DISPLAY=$display xdotool search --name '^ Orbwire$' 2>/dev/null | head -n1; }
# The game's picture: the bottom 400 x 400 inside the one-pixel border.
shot() {
  local win X Y WIDTH HEIGHT
  win=$(window)
  [ -n "$win" ] || return 1
  eval "$(DISPLAY=$display xdotool getwindowgeometry --shell "$win")"
  DISPLAY=$display import -window root "$work/screen.png" &&
    convert "$work/screen.png" -crop "400x400+$((X + 1))+$((Y + HEIGHT - 401))" +repage "$work/start.png"
}
drawn() { shot && globe_drawn "$work/start.png"; }
has_mesa_cache() { compgen -G "$1/mesa_shader_cache*" >/dev/null; }

fail_count=0
# name, the folder where Mesa's cache must appear ("-": nowhere), then
# VAR=value ... for the game's environment, -u VAR for one it lacks
check() {
  local name=$1 cache=$2 made assign=() unset=()
  shift 2
  while [ $# -gt 0 ]; do
    if [ "$1" = -u ]; then unset+=(-u "$2"); shift 2; else assign+=("$1"); shift; fi
  done
  before=$(root_listing)
  local buses_before
  buses_before=$(pgrep -x 'dbus-launch|dbus-daemon')
  (cd "$work/cwd" && exec env -i PATH="$PATH" DISPLAY="$display" XDG_RUNTIME_DIR="$work/runtime" \
    QT_QPA_PLATFORM=xcb \
    ${ASAN_OPTIONS+ASAN_OPTIONS="$ASAN_OPTIONS"} \
    ${LSAN_OPTIONS+LSAN_OPTIONS="$LSAN_OPTIONS"} \
    ${UBSAN_OPTIONS+UBSAN_OPTIONS="$UBSAN_OPTIONS"} \
    "${assign[@]}" env "${unset[@]}" "$game") 2>"$work/game.err" &
  game_pid=$!
  local why=""
  if ! eventually drawn; then
    why="no globe was drawn: $(describe_picture "$work/start.png" 2>/dev/null)"
  elif [ "$cache" != - ] && ! eventually has_mesa_cache "$cache"; then
    why="Mesa's cache did not appear in $cache"
  fi
  kill "$game_pid" 2>/dev/null
  wait "$game_pid" 2>/dev/null
  game_pid=""
  # Nothing of the game's outlives it: no session bus started for it
  # (dbus-x11's autolaunch), found among those started during the case by
  # the game's display in its environment (one left by an earlier server of
  # that number is not the game's).
  local left
  left=$(for pid in $(pgrep -x 'dbus-launch|dbus-daemon'); do
           grep -qx "$pid" <<<"$buses_before" && continue
           tr '\0' '\n' 2>/dev/null <"/proc/$pid/environ" | grep -qx "DISPLAY=$display" && echo "$pid"
         done)
  if [ -n "$left" ]; then
    why+="${why:+; }left running: $(ps -o args= -p "$(tr '\n' ',' <<<"$left" | sed 's/,$//')" | tr '\n' ' ')"
    kill $left 2>/dev/null
  fi
  # Neither Qt nor Mesa has a word to say about any of these.
  if [ -s "$work/game.err" ]; then
    why+="${why:+; }said on standard error: $(head -n 3 "$work/game.err" | tr '\n' ' ')"
  fi
  made=$(made_at_root)
  if [ -n "$made" ]; then
    why+="${why:+; }written at the root: $(tr '\n' ' ' <<<"$made")"
    remove_made "$made"
  fi
  before=""
  if [ -n "$(ls -A "$work/cwd")" ]; then
    why+="${why:+; }written in the working folder: $(ls -A "$work/cwd" | tr '\n' ' ')"
    rm -rf "${work:?}/cwd/"* "$work/cwd/".[!.]*
  fi
  if [ -n "$why" ]; then
    echo "FAIL $name: $why"
    [ -s "$work/game.err" ] && tail -n 5 "$work/game.err"
    fail_count=$((fail_count + 1))
  else
    echo "ok   $name"
  fi
}

check "HOME=/" - HOME=/
check "HOME unset" -
check "a relative XDG_CACHE_HOME" - XDG_CACHE_HOME=cache
check "an absolute XDG_CACHE_HOME" "$work/xdg-cache" XDG_CACHE_HOME="$work/xdg-cache"
check "a usable HOME" "$work/home/.cache" HOME="$work/home"
check "the player's own cache folder" "$work/own-cache" MESA_SHADER_CACHE_DIR="$work/own-cache"
# A home or cache home where no folder can be made: the cache stays off
# rather than Mesa saying it cannot make one.
check "HOME a file" - HOME=/etc/passwd
check "XDG_CACHE_HOME under a file" - XDG_CACHE_HOME=/etc/passwd/cache
# No runtime folder (su, ssh): the game runs on without a word of Qt's.
check "XDG_RUNTIME_DIR unset" "$work/home/.cache" -u XDG_RUNTIME_DIR HOME="$work/home"
[ "$fail_count" -eq 0 ]
