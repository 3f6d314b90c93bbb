# Sourced by the tests of the game's one-line messages, which must read the
# same whatever locale the player's environment names. A UTF-8 and a
# Latin-1 locale are compiled into a private folder (LOCPATH), so that no
# locale needs to be installed on the machine.
#
# locale_cases: a case a line, the environment assignments it adds.
locale_cases=(
  ""
  "LANG=C"
  "LANG=C.UTF-8"
  "LANG=en_US.UTF-8"
  "LANG=en_US.ISO-8859-1"
  "LANG=en_US.UTF-8 LC_ALL=C"
  "LANG=xx_XX.UTF-8"
)

# make_locales DIR: compiles the cases' locales into DIR and prints the
# LOCPATH assignment that every case is run with (C.UTF-8 is linked in,
# since LOCPATH replaces the system's folder).
make_locales() {
  local dir=$1 charmap
  mkdir -p "$dir"
  for charmap in UTF-8 ISO-8859-1; do
    localedef -i en_US -f "$charmap" "$dir/en_US.$charmap" 2>"$dir/localedef.log" || {
      echo "FAIL: localedef en_US.$charmap (package locales): $(cat "$dir/localedef.log")" >&2
      return 1
    }
  done
  ln -s /usr/lib/locale/C.utf8 "$dir/C.utf8"
  echo "LOCPATH=$dir"
}

# locale_name CASE: the case as a test report names it.
locale_name() { echo "${1:-LANG unset}"; }
