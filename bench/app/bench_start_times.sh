#!/usr/bin/env bash
# The game's first start ever (an empty shader cache folder, fresh for each
# repetition) beside a warm start (the cache a first start left), on Hard,
# interleaved round by round on two and on four cores. The first picture
# is the first rendered frame read back, seen by a probe preloaded into the
# game; its time counts from just before the game is started. The floor,
# measured in the same rounds, is `orbwire --version`: loading the program
# and its libraries and exiting. Also the anonymous memory (RssAnon) at the
# first picture and one second after it.
# In the same rounds, the floors under the first picture (bare_floor.cpp):
# a bare Qt window's first paint, a bare llvmpipe context's first frame of
# the game's states read back, cold and warm, with its eglInitialize,
# context and first draw apart, and both in one process as the game starts.
# Settings: ROUNDS (default 5), GAMES (orbwire programs to interleave,
# default this build's), CORES (taskset lists, default "0,1 0-3"),
# PLATFORM ("xvfb": a private Xvfb and a session bus of the run's own, and
# Qt's xcb platform, for all the starts; else QT_QPA_PLATFORM's, offscreen
# unless set).
# Prints figures; judges nothing.
set -u
rounds=${ROUNDS:-5}
games=${GAMES:-@CMAKE_BINARY_DIR@/app/orbwire}
cores=${CORES:-0,1 0-3}
probe=@CMAKE_BINARY_DIR@/bench/probe/first_picture_probe.so
floor=@CMAKE_BINARY_DIR@/bench/probe/bare_floor
platform=${PLATFORM:-offscreen}
if [ "$platform" = xvfb ] && [ -z "${ORBWIRE_BENCH_OWN_BUS:-}" ]; then
  ORBWIRE_BENCH_OWN_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi

work=$(mktemp -d)
xvfb_pid=""
trap '[ -z "$xvfb_pid" ] || kill "$xvfb_pid"; rm -rf "$work"' EXIT
if [ "$platform" = xvfb ]; then
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.err" &
  xvfb_pid=$!
  n=0
  while [ ! -s "$work/display" ] && [ $n -lt 500 ]; do  # polls for Xvfb's display number, 5 s at most
    sleep 0.01
    n=$((n + 1))
  done
  [ -s "$work/display" ] || { echo "Xvfb did not start: $(cat "$work/xvfb.err")" >&2; exit 1; }
  export DISPLAY=":$(head -n1 "$work/display")" QT_QPA_PLATFORM=xcb
fi
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
# A private settings home on Hard: the player's own files stay untouched.
export XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache XDG_DATA_HOME=$work/data
mkdir -p "$XDG_CONFIG_HOME/Tamberly" "$XDG_CACHE_HOME"
printf '[settings]\nmode=2\n' >"$XDG_CONFIG_HOME/Tamberly/Orbwire.conf"

now_us() { echo "${EPOCHREALTIME/./}"; }

# start GAME CORES CACHE: one start; prints "ms anon_kib anon_kib_1s"
start() {
  local out=$work/probe.out pid n
  rm -f "$out"
  ORBWIRE_PROBE_OUT=$out ORBWIRE_PROBE_T0_US=$(now_us) MESA_SHADER_CACHE_DIR=$3 LD_PRELOAD=$probe \
    taskset -c "$2" "$1" >/dev/null 2>&1 &
  pid=$!
  n=0
  while [ ! -s "$out" ] && [ $n -lt 2000 ]; do  # polls for the probe's line, 10 s at most
    sleep 0.005
    n=$((n + 1))
  done
  sleep 1  # the memory "after start": a second after the first picture
  local anon
  anon=$(awk '/^RssAnon:/ {print $2}' "/proc/$pid/status" 2>/dev/null)
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  if [ -s "$out" ]; then echo "$(cat "$out") ${anon:-0}"; else echo "nan 0 0"; fi
}

floor_ms() {
  local t0
  t0=$(now_us)
  taskset -c "$2" "$1" --version >/dev/null 2>&1
  echo "$((($(now_us) - t0) / 10))e-2"
}

# run_floor WHAT CORES CACHE: one floor's start; prints bare_floor's line
run_floor() {
  ORBWIRE_PROBE_T0_US=$(now_us) MESA_SHADER_CACHE_DIR=$3 taskset -c "$2" "$floor" "$1" 2>/dev/null ||
    echo "nan nan nan nan nan nan"
}

median() { sort -g | awk '{a[NR] = $1} END {print NR ? a[int((NR + 1) / 2)] : "nan"}'; }

g=0
for game in $games; do
  mkdir -p "$work/warm$g"
  start "$game" 0-3 "$work/warm$g" >/dev/null  # fills the warm cache
  g=$((g + 1))
done
mkdir -p "$work/floorwarm"
run_floor both 0-3 "$work/floorwarm" >/dev/null  # fills the floors' warm cache

for ((r = 0; r < rounds; r++)); do
  for c in $cores; do
    g=0
    for game in $games; do
      key="$g.${c//[,-]/_}"
      floor_ms "$game" "$c" >>"$work/floor.$key"
      cold=$work/cold.$r.$key
      mkdir -p "$cold"
      start "$game" "$c" "$cold" >>"$work/cold.$key"
      rm -rf "$cold"
      start "$game" "$c" "$work/warm$g" >>"$work/warm.$key"
      g=$((g + 1))
    done
    key=${c//[,-]/_}
    run_floor qt "$c" "$work/floorwarm" >>"$work/qt.$key"
    for what in gl both; do
      cold=$work/floorcold.$r.$key
      mkdir -p "$cold"
      run_floor "$what" "$c" "$cold" >>"$work/$what.cold.$key"
      rm -rf "$cold"
      run_floor "$what" "$c" "$work/floorwarm" >>"$work/$what.warm.$key"
    done
  done
done

printf '%-4s %-6s %8s %9s %9s %8s %8s %10s %10s\n' game cores floor_ms cold_ms warm_ms cold/fl warm/fl anon_MiB anon_1s_MiB
for c in $cores; do
  g=0
  for game in $games; do
    key="$g.${c//[,-]/_}"
    fl=$(median <"$work/floor.$key")
    cold=$(cut -d' ' -f1 "$work/cold.$key" | median)
    warm=$(cut -d' ' -f1 "$work/warm.$key" | median)
    anon=$(cut -d' ' -f2 "$work/warm.$key" | median)
    anon1=$(cut -d' ' -f3 "$work/warm.$key" | median)
    awk -v g="$g" -v c="$c" -v f="$fl" -v k="$cold" -v w="$warm" -v a="$anon" -v b="$anon1" \
      'BEGIN {printf "%-4s %-6s %8.1f %9.1f %9.1f %8.2f %8.2f %10.1f %10.1f\n", g, c, f, k, w, k / f, w / f, a / 1024, b / 1024}'
    g=$((g + 1))
  done
done

# col FILE N: the median of field N of FILE's lines
col() { cut -d' ' -f"$2" "$1" | median; }
echo
printf '%-6s %7s %11s %11s %13s %13s %8s %11s %11s %11s\n' cores qt_ms gl_cold_ms gl_warm_ms both_cold_ms both_warm_ms main_ms init_ms context_ms draw_c/w_ms
for c in $cores; do
  key=${c//[,-]/_}
  printf '%-6s %7.1f %11.1f %11.1f %13.1f %13.1f %8.1f %11.1f %11.1f %5.1f/%-5.1f\n' "$c" \
    "$(col "$work/qt.$key" 2)" "$(col "$work/gl.cold.$key" 2)" "$(col "$work/gl.warm.$key" 2)" \
    "$(col "$work/both.cold.$key" 2)" "$(col "$work/both.warm.$key" 2)" "$(col "$work/gl.cold.$key" 3)" \
    "$(col "$work/gl.cold.$key" 4)" "$(col "$work/gl.cold.$key" 5)" "$(col "$work/gl.cold.$key" 6)" \
    "$(col "$work/gl.warm.$key" 6)"
done
echo "floors: main, init (eglInitialize), context and draw (the first, cold/warm) are the gl floor's"
echo "medians of $rounds rounds on $QT_QPA_PLATFORM${xvfb_pid:+ (private Xvfb and session bus)}; games: $games"
