#!/usr/bin/env bash
# The Debian package unpacks into the places a Debian user expects, depends
# on what the game links and loads, passes lintian without an error or a
# warning, starts from its desktop entry whatever the PATH, and is
# reproducible: a second checkout of the same commit packs to the same
# bytes, and so does a builder whose umask lets the group write.
# Usage: check_debian_package.sh BUILD_DIR VERSION [SEAT_DRIVER_MODULE]
set -euo pipefail
build=$1 version=$2 driver=${3:-}
here=$(dirname "$(readlink -f "$0")")
. "$here/installed_tree.sh"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# lintian leaves its cache files in the temporary folder: here they go too.
export TMPDIR="$scratch/tmp"
mkdir "$TMPDIR"

# pack BUILD_TREE OUT_DIR: the one .deb that cpack makes there.
pack() {
  cpack --config "$1/CPackConfig.cmake" -G DEB -B "$2" >"$2.log" 2>&1 ||
    { cat "$2.log" >&2; fail "cpack in $1 failed"; }
  local debs=("$2"/*.deb)
  [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one .deb, got: ${debs[*]}"
  echo "${debs[0]}"
}
deb=$(umask 0022 && pack "$build" "$scratch/out")

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = orbwire ] || fail "package name $(field Package)"
[ "$(field Version)" = "$version" ] || fail "version $(field Version), not $version"
[ "$(field Section)" = games ] || fail "section $(field Section)"
[ -n "$(field Maintainer)" ] || fail "no maintainer"
[ -n "$(field Description)" ] || fail "no description"
# Package names of Depends, alternatives included, versions dropped: the
# linked libraries and what the game loads at run time.
depends=$(field Depends | tr ',|' '\n\n' | sed 's/(.*//; s/ //g')
for lib in libqt6widgets6 libegl1 libglu1-mesa libwayland-client0 qt6-wayland libgl1-mesa-dri; do
  grep -qx "$lib" <<<"$depends" || fail "Depends lacks $lib: $(field Depends)"
done
[ "$(field Recommends)" = qt6-translations-l10n ] || fail "Recommends is '$(field Recommends)', not qt6-translations-l10n"

dpkg-deb -x "$deb" "$scratch/root"
check_installed_tree "$scratch/root/usr" games "$version" "$scratch/root"
[ ! -e "$scratch/root/usr/bin" ] || fail "the package puts files in /usr/bin"
[ -f "$scratch/root/usr/share/doc/orbwire/copyright" ] || fail "no copyright file"

# --- lintian as Debian's archive runs it, pedantic and informational tags
# shown: errors and warnings fail, the rest is printed for the record.
lint=$(lintian -E --pedantic -I --tag-display-limit 0 "$deb" 2>&1 |
       grep -v '^running with root privileges' || true)
[ -z "$lint" ] || echo "lintian: $lint"
if grep -E '^[EW]: ' <<<"$lint"; then fail "lintian found errors or warnings"; fi

# --- the desktop entry starts the game, for a user and with root's PATH
# (on Wayland under the entry's id, when the seat module is there)
# Each launch runs in private mount and process namespaces, with the
# package's games folder over /usr/games: nothing outside sees it, and every
# process it starts ends with it. unshare makes them on a plain machine;
# inside a container or sandbox, which refuses a fresh /proc in a new user
# namespace, bwrap makes them and keeps the /proc it has.
in_namespaces() {
  if unshare --map-root-user --mount --pid --fork --mount-proc true 2>/dev/null; then
    unshare --map-root-user --mount --pid --fork --mount-proc \
      bash -c 'mount --bind "$1/usr/games" /usr/games && shift && exec "$@"' - "$@"
  else
    bwrap --dev-bind / / --bind "$1/usr/games" /usr/games --unshare-pid --die-with-parent \
      "${@:2}"
  fi
}
for path in /usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games \
            /usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin; do
  in_namespaces "$scratch/root" bash "$here/launch_entry.sh" "$scratch/root" "$path" "$driver" ||
    fail "the desktop entry did not start the game with PATH=$path"
done

# --- the builder's umask does not reach the package: the same tree packed
# under umask 0002 gives the same bytes.
again=$(umask 0002 && pack "$build" "$scratch/out-umask")
cmp "$deb" "$again" || {
  ar tv "$deb" "$again" >&2 || true
  fail "packing under umask 0002 gave another package than under 0022"
}

# --- a second checkout of the same sources, at another path and with new
# file times, packs to the same bytes from its own build tree; the first
# package took SOURCE_DATE_EPOCH from the last commit by itself, the second
# is given that time; all of it under umask 0002. (Not for the sanitizer build: its instrumentation
# names the generated sources of the build tree by their full paths, and it
# is never shipped. Sources that are no git checkout take the release day
# both times.)
cache() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
if [ "$(cache ORBWIRE_SANITIZE)" = ON ]; then
  echo "package $(basename "$deb") OK, lintian clean at E and W, the same under any umask (sanitizer build: checkouts not compared)"
  exit 0
fi
source_dir=$(cache CMAKE_HOME_DIRECTORY)
epoch=$(git -C "$source_dir" log -1 --format=%ct 2>/dev/null) || epoch=""
umask 0002
mkdir "$scratch/src"
# Tracked and new files as they are now, written afresh (tar -m: new times).
(cd "$source_dir" && git ls-files -co --exclude-standard -z | xargs -0 tar -c) |
  tar -x -m -C "$scratch/src"
cmake -S "$scratch/src" -B "$scratch/tree" -DCMAKE_BUILD_TYPE="$(cache CMAKE_BUILD_TYPE)" \
  -DORBWIRE_MAKER_HOST="$(cache ORBWIRE_MAKER_HOST)" \
  -DORBWIRE_DEBIAN_BUILD_FLAGS="$(cache ORBWIRE_DEBIAN_BUILD_FLAGS)" \
  >"$scratch/tree.log" 2>&1 || { cat "$scratch/tree.log" >&2; fail "configuring a second tree"; }
cmake --build "$scratch/tree" --target orbwire -j "${ORBWIRE_PACKAGE_JOBS:-4}" >>"$scratch/tree.log" 2>&1 ||
  { tail -n 30 "$scratch/tree.log" >&2; fail "building the second tree"; }
[ -z "$epoch" ] || export SOURCE_DATE_EPOCH=$epoch
again=$(pack "$scratch/tree" "$scratch/out2")
cmp "$deb" "$again" || {
  (cd "$scratch" && mkdir a b && dpkg-deb -R "$deb" a && dpkg-deb -R "$again" b &&
   diff -r a b | head -n 20) >&2 || true
  fail "two checkouts of one commit gave different packages"
}
echo "package $(basename "$deb") OK, lintian clean at E and W, reproducible under any umask"
