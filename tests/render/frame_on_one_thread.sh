#!/usr/bin/env bash
# The frame drawn on the drawing thread alone (the renderer's own choice at
# one device pixel per view pixel) is the frame llvmpipe's threads draw,
# byte for byte, on every level, at turned and tilted yaws.
# Usage: frame_on_one_thread.sh path/to/render-frame
set -u
render=${1:?usage: frame_on_one_thread.sh path/to/render-frame}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
for level in 0 1 2; do
  for yaw in 0 77 211; do
    args=(--level "$level" --seed 7 --yaw "$yaw")
    if ! env -u LP_NUM_THREADS "$render" "${args[@]}" --out "$work/one.png" \
      || ! LP_NUM_THREADS=4 "$render" "${args[@]}" --out "$work/four.png"; then
      echo "FAIL level $level yaw $yaw: render-frame failed"
      fail=1
    elif ! cmp -s "$work/one.png" "$work/four.png"; then
      echo "FAIL level $level yaw $yaw: the frames differ"
      fail=1
    fi
  done
done
exit $fail
