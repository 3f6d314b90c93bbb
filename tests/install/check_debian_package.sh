#!/usr/bin/env bash
# The Debian package unpacks into the places a Debian user expects and
# depends on the libraries the game really links.
# Usage: check_debian_package.sh BUILD_DIR VERSION
set -euo pipefail
build=$1 version=$2
. "$(dirname "$0")/installed_tree.sh"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/out" >"$scratch/cpack.log" ||
  { cat "$scratch/cpack.log" >&2; fail "cpack failed"; }
debs=("$scratch"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one .deb, got: ${debs[*]}"
deb=${debs[0]}

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = orbwire ] || fail "package name $(field Package)"
[ "$(field Version)" = "$version" ] || fail "version $(field Version), not $version"
[ "$(field Section)" = games ] || fail "section $(field Section)"
[ -n "$(field Maintainer)" ] || fail "no maintainer"
[ -n "$(field Description)" ] || fail "no description"
# Package names of Depends, alternatives included, versions dropped: the
# linked libraries and what the game loads at run time.
depends=$(field Depends | tr ',|' '\n\n' | sed 's/(.*//; s/ //g')
for lib in libqt6widgets6 libegl1 libglu1-mesa qt6-qpa-plugins libgl1-mesa-dri; do
  grep -qx "$lib" <<<"$depends" || fail "Depends lacks $lib: $(field Depends)"
done

dpkg-deb -x "$deb" "$scratch/root"
check_installed_tree "$scratch/root/usr" games "$version"
[ ! -e "$scratch/root/usr/bin" ] || fail "the package puts files in /usr/bin"
echo "package $(basename "$deb") OK"
