# Sourced by the install and package checks: what a desktop user relies on
# in an installed tree.

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# check_installed_tree PREFIX BINDIR VERSION [ROOT]: the game under
# PREFIX/BINDIR, running from there, and the desktop entry, icons, AppStream
# file and man page where the desktop, the software centre and man look for
# them, all naming one another correctly. ROOT is where an unpacked tree
# stands for / (the full path in a package's Exec is read under it).
check_installed_tree() {
  local prefix=$1 bindir=$2 version=$3 root=${4:-}
  local desktop=$prefix/share/applications/com.tamberly.Orbwire.desktop
  local game=$prefix/$bindir/orbwire

  [ -x "$game" ] || fail "no executable at $bindir/orbwire"
  file -b "$game" | grep -q '^ELF .*executable' || fail "$game is not an ELF program"
  local answer
  answer=$(QT_QPA_PLATFORM=offscreen timeout 60 "$game" --version) ||
    fail "$game --version failed"
  [[ $answer == *"$version"* ]] || fail "--version said '$answer', not $version"
  [ -f "$desktop" ] || fail "no desktop entry $desktop"

  local exec icon size png
  exec=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
  if [[ $exec == /* ]]; then
    [ "$root$exec" -ef "$game" ] || fail "Exec=$exec is not the installed game"
  else
    # A plain name is looked up on PATH: the game must be in a bin folder.
    [ "$bindir" = bin ] && [ "$exec" = orbwire ] || fail "Exec=$exec is not found on PATH"
  fi
  icon=$(sed -n 's/^Icon=//p' "$desktop")
  for size in 16 22 24 32 48 64 128 256; do
    png=$prefix/share/icons/hicolor/${size}x$size/apps/$icon.png
    file -b "$png" | grep -q "^PNG image data, $size x $size," ||
      fail "no $size x $size icon named $icon in the hicolor theme"
  done
  file -b "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" | grep -q "^SVG Scalable Vector" ||
    fail "no scalable icon named $icon in the hicolor theme"

  # Plain as the build installs it, compressed as debhelper packs it.
  local page man6=$prefix/share/man/man6/orbwire.6
  [ -f "$man6" ] || man6=$man6.gz
  page=$(MANWIDTH=80 LC_ALL=C.UTF-8 man -l "$man6" 2>&1) &&
    [[ $page == *"orbwire - "* ]] || fail "no readable man page in section 6: $page"
  # The AppStream file must be in place and find its desktop entry.
  [ -f "$prefix/share/metainfo/com.tamberly.orbwire.metainfo.xml" ] ||
    fail "no AppStream metainfo"
  appstreamcli validate-tree --no-net "$prefix" >&2 ||
    fail "appstreamcli validate-tree found problems"
}
