#!/usr/bin/env bash
# The floors under the game's anonymous memory, on the same platform and
# read the same way (RssAnon one second after the first picture): a bare
# Qt Widgets program showing a 400 x 400 window, a bare EGL context on
# llvmpipe drawing the states of the game's first frame and reading it
# back, and both in one process (see bare_floor.cpp). Set beside
# bench_start_times' anon_1s_MiB, they show what a memory budget leaves
# for the game itself.
# Settings: ROUNDS (default 5), CORES (taskset lists, default "0,1 0-3").
# Prints figures; judges nothing.
set -u
rounds=${ROUNDS:-5}
cores=${CORES:-0,1 0-3}
floor=@CMAKE_BINARY_DIR@/bench/probe/bare_floor
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 -p "$XDG_RUNTIME_DIR"
taskset -c 0-3 "$floor" gl >/dev/null  # fills the shader cache, as a warm start finds it

median() { sort -g | awk '{a[NR] = $1} END {print NR ? a[int((NR + 1) / 2)] : "nan"}'; }

for ((r = 0; r < rounds; r++)); do
  for c in $cores; do
    for what in qt gl both; do
      taskset -c "$c" "$floor" "$what" 2>/dev/null >>"$work/$what.${c//[,-]/_}" || echo nan >>"$work/$what.${c//[,-]/_}"
    done
  done
done

printf '%-6s %8s %8s %8s\n' cores qt_MiB gl_MiB both_MiB
for c in $cores; do
  printf '%-6s' "$c"
  for what in qt gl both; do
    awk -v k="$(median <"$work/$what.${c//[,-]/_}")" 'BEGIN {printf " %8.1f", k / 1024}'
  done
  echo
done
echo "medians of $rounds rounds"
