#!/usr/bin/env bash
# Builds the Debian package with dpkg-buildpackage, unsigned, from a copy of
# the sources (what git tracks and the new files it does not ignore; the
# whole tree, build folders aside, where it is no git checkout), so that the
# tree itself gets none of the build's files. The .deb, .changes and
# .buildinfo (and with -F or no option the source package) land in OUT.
# Usage: build-package.sh OUT [dpkg-buildpackage options, e.g. -b]
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
out=$1
shift
mkdir -p "$out"
out=$(cd "$out" && pwd)
stage=$(mktemp -d "$out/package.XXXXXX")
trap 'rm -rf "$stage"' EXIT
mkdir "$stage/orbwire"

if git -C "$src" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  (cd "$src" && git ls-files -co --exclude-standard -z |
     while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
     tar -c --null -T -) | tar -x -C "$stage/orbwire"
else
  tar -c -C "$src" --exclude='./build*' --exclude='./obj-*' . | tar -x -C "$stage/orbwire"
fi

(cd "$stage/orbwire" && dpkg-buildpackage --no-sign "$@")
find "$stage" -maxdepth 1 -type f -exec mv -f -t "$out" {} +
