#!/usr/bin/env bash
# The Debian package, as dpkg-buildpackage builds it from debian/, unpacks
# into the places a Debian user expects, depends on what the game links and
# loads, leaves lintian (pedantic, informational tags shown) nothing to say
# on the source or the binary, starts from its desktop entry whatever the
# PATH, and is reproducible: a second build from another checkout of the
# same sources, under a umask that lets the group write, gives the same
# bytes.
# Usage: check_debian_package.sh BUILD_DIR VERSION [SEAT_DRIVER_MODULE]
set -euo pipefail
build=$1 version=$2 driver=${3:-}
here=$(dirname "$(readlink -f "$0")")
. "$here/installed_tree.sh"
source_dir=$(sed -n 's/^CMAKE_HOME_DIRECTORY:[A-Z]*=//p' "$build/CMakeCache.txt")

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# lintian and the build leave their files in the temporary folder: here too.
export TMPDIR="$scratch/tmp"
mkdir "$TMPDIR"

# pack OUT_DIR [dpkg-buildpackage options]: builds there from a fresh copy
# of the sources; prints the game's .deb.
pack() {
  local out=$1
  shift
  DEB_BUILD_OPTIONS="parallel=${ORBWIRE_PACKAGE_JOBS:-4} ${DEB_BUILD_OPTIONS:-}" \
    bash "$source_dir/tools/build-package.sh" "$out" "$@" >"$out.log" 2>&1 ||
    { tail -n 60 "$out.log" >&2; fail "dpkg-buildpackage $* failed"; }
  local debs=("$out"/orbwire_*.deb)
  [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one orbwire .deb, got: ${debs[*]}"
  echo "${debs[0]}"
}
# Source and binary, with the tests the build runs.
deb=$(umask 0022 && pack "$scratch/out")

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
cmp -s "$scratch/root/usr/share/doc/orbwire/copyright" "$source_dir/debian/copyright" ||
  fail "the copyright file is not debian/copyright"
[ -f "$scratch/root/usr/share/doc/orbwire/changelog.gz" ] || fail "no changelog.gz"

# --- lintian as Debian's archive runs it, on the source and the binary
# packages of the upload: it must have nothing to say.
changes=("$scratch"/out/orbwire_*.changes)
grep -q '^Architecture: source ' "${changes[0]}" || fail "the .changes holds no source package"
lint=$(bash "$source_dir/tools/lint-package.sh" "${changes[0]}")
[ -z "$lint" ] || fail "lintian: $lint"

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

# --- another checkout of the same sources (the build copies them afresh,
# with new file times, to another folder), built under umask 0002 and
# without the tests, gives the same bytes.
again=$(umask 0002 && DEB_BUILD_OPTIONS=nocheck pack "$scratch/out2" -b)
cmp "$deb" "$again" || {
  (cd "$scratch" && mkdir a b && dpkg-deb -R "$deb" a && dpkg-deb -R "$again" b &&
   diff -r a b | head -n 20) >&2 || true
  fail "two builds of the same sources gave different packages"
}
echo "package $(basename "$deb") OK, lintian silent on source and binary, reproducible under any umask"
