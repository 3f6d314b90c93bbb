#!/usr/bin/env bash
# The game's first start ever (an empty shader cache folder, fresh for each
# repetition) beside a warm start (the cache a first start left), on Hard,
# interleaved round by round on two and on four cores. The first picture
# is the first rendered frame read back, seen by a probe preloaded into the
# game; its time counts from just before the game is started. The floor,
# measured in the same rounds, is `orbwire --version`: loading the program
# and its libraries and exiting. Also the anonymous memory (RssAnon) at the
# first picture and one second after it.
# Settings: ROUNDS (default 5), GAMES (orbwire programs to interleave,
# default this build's), CORES (taskset lists, default "0,1 0-3").
# Prints figures; judges nothing.
set -u
rounds=${ROUNDS:-5}
games=${GAMES:-@CMAKE_BINARY_DIR@/app/orbwire}
cores=${CORES:-0,1 0-3}
probe=@CMAKE_BINARY_DIR@/bench/probe/first_picture_probe.so
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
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

median() { sort -g | awk '{a[NR] = $1} END {print NR ? a[int((NR + 1) / 2)] : "nan"}'; }

g=0
for game in $games; do
  mkdir -p "$work/warm$g"
  start "$game" 0-3 "$work/warm$g" >/dev/null  # fills the warm cache
  g=$((g + 1))
done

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
echo "medians of $rounds rounds; games: $games"
