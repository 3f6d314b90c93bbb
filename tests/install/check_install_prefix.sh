#!/usr/bin/env bash
# cmake --install into a scratch prefix gives a complete, working tree.
# Usage: check_install_prefix.sh BUILD_DIR VERSION
set -euo pipefail
build=$1 version=$2
. "$(dirname "$0")/installed_tree.sh"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
check_installed_tree "$scratch/prefix" bin "$version"
echo "install tree OK"
