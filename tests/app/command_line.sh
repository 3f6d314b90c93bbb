#!/usr/bin/env bash
# orbwire's answers from its command line, where no window system exists
# (no DISPLAY, no WAYLAND_DISPLAY, no XDG_RUNTIME_DIR): the exact standard
# output, standard error and exit status, under every locale of
# locale_cases.sh. Qt's own options pass on to Qt: they reach the display
# check, which then names what it tried.
set -u
orbwire=$1 version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$(readlink -f "$0")")/../support/locale_cases.sh"
locpath=$(make_locales "$work/locales") || exit 1
mkdir -m 700 "$work/home" "$work/runtime"
# The environment every case starts from: no display, no runtime folder.
bare=(PATH="$PATH" HOME="$work/home" XDG_CONFIG_HOME="$work/config" "$locpath")
for name in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
  [ -n "${!name+set}" ] && bare+=("$name=${!name}")
done
fail=0
locale=""

help="Usage: orbwire [Qt options]
       orbwire --help | --version
Turn the nodes on a globe until the whole network lights up.

Mouse:
  Left click              turn a node's connections clockwise
  Right click             turn them counterclockwise
  Double click            turn twice
  Middle click            lock a node, or unlock it; a locked node does not turn
  Left drag               turn the globe

Keys:
  Arrows                  show the cursor, then move it to the next node that way
  Ctrl+arrows             turn the globe
  Space, Return, Enter    turn the cursor's node clockwise
  Shift+Space, Backspace  turn it counterclockwise
  L                       lock the cursor's node, or unlock it
  Alt+G, Alt+H            open the Game or Help menu
  Alt+T                   open the maker's web site

Options:
  -h, --help              show this help and exit
  -v, --version           show the version and exit

Qt's own options are accepted too, such as -platform wayland or
-platform xcb, -display, -style, -qwindowgeometry and -reverse."
try="try 'orbwire --help'"

# text FILE: FILE holds text as the program would print it, a line each
# (nothing at all when text is empty).
expect() {
  if [ -n "$1" ]; then printf '%s\n' "$1" >"$2"; else : >"$2"; fi
}

# name, status, standard output, standard error, then -- and the arguments;
# VAR=value words before the -- are added to the environment.
check() {
  local name=$1 status=$2 out=$3 err=$4 env=()
  shift 4
  while [ "$1" != "--" ]; do env+=("$1"); shift; done
  shift
  expect "$out" "$work/out.expected"
  expect "$err" "$work/err.expected"
  env -i "${bare[@]}" $locale "${env[@]}" timeout 60 "$orbwire" "$@" >"$work/out" 2>"$work/err"
  local got=$? said
  said="$name ($(locale_name "$locale")): orbwire $*"
  if [ "$got" -eq "$status" ] && cmp -s "$work/out" "$work/out.expected" &&
     cmp -s "$work/err" "$work/err.expected"; then
    echo "ok   $said"
    return
  fi
  echo "FAIL $said: exit status $got, expected $status"
  diff -u --label expected --label 'standard output' "$work/out.expected" "$work/out"
  diff -u --label expected --label 'standard error' "$work/err.expected" "$work/err"
  fail=1
}

n=87
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done

for locale in "${locale_cases[@]}"; do
  check "help" 0 "$help" "" -- --help
  check "help, short" 0 "$help" "" -- -h
  check "version" 0 "orbwire $version" "" -- --version
  check "version, short" 0 "orbwire $version" "" -- -v
  check "the first of the two answers" 0 "orbwire $version" "" -- -v --help
  check "Qt's options beside an answer" 0 "orbwire $version" "" -- \
    -platform xcb --display :1 -style Fusion -style=Fusion -qwindowgeometry 640x480 -reverse --version
  check "an unknown option" 2 "" "orbwire: unknown option '-x'; $try" -- -x
  check "an unknown long option with a value" 2 "" "orbwire: unknown option '--level'; $try" -- --level=2
  check "an unknown option beside help" 2 "" "orbwire: unknown option '-x'; $try" -- --help -x
  check "a positional argument" 2 "" "orbwire: unexpected argument 'puzzle.txt'; $try" -- puzzle.txt
  check "an option after --" 2 "" "orbwire: unexpected argument '-v'; $try" -- -- -v
  check "a Qt option without its value" 2 "" "orbwire: option '-platform' needs a value; $try" -- -platform
  check "a value for an option that takes none" 2 "" "orbwire: option '--version' takes no value; $try" -- \
    --version=2
  check "a value after =, which Qt would not read" 2 "" \
    "orbwire: option '-platform' takes its value as the next argument; $try" -- -platform=xcb
  # Passed on: the display check reads them as Qt will.
  check "Qt's options passed on" 1 "" "orbwire: cannot open a display: DISPLAY is not set" \
    XDG_RUNTIME_DIR="$work/runtime" -- -reverse -style Fusion -qwindowgeometry 640x480 -platform xcb
  check "Qt's -display passed on" 1 "" \
    "orbwire: cannot open a display: no X server answered at DISPLAY=:$n and no Wayland compositor answered" \
    XDG_RUNTIME_DIR="$work/runtime" -- -display ":$n"
done
exit $fail
