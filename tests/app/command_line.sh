#!/usr/bin/env bash
# orbwire's answers from its command line, where no window system exists
# (no DISPLAY, no WAYLAND_DISPLAY, no XDG_RUNTIME_DIR): the exact standard
# output, standard error and exit status, under every locale of
# locale_cases.sh. Qt's own options, as Qt itself reads them, pass on to
# Qt: they reach the display check, which then names what it tried. Then the same in the player's
# language, where the game has it, and every language's help laid out.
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
  # Qt itself says which are its own, some no list of them named: an
  # option it no longer uses but still takes, the QML debugger's, the X11
  # platform's with two dashes; a value that looks like the game's option.
  check "options only Qt knows passed on" 1 "" "orbwire: cannot open a display: DISPLAY is not set" \
    XDG_RUNTIME_DIR="$work/runtime" -- -qdevel -qmljsdebugger=port:1234 --name x -visual 33 -stylesheet=a.qss -platform xcb
  check "a Qt option's value like the game's option" 1 "" "orbwire: cannot open a display: DISPLAY is not set" \
    XDG_RUNTIME_DIR="$work/runtime" -- -platform xcb -style -v
  check "X11's options in a Wayland session" 1 "" "orbwire: cannot open a display: DISPLAY is not set" \
    XDG_RUNTIME_DIR="$work/runtime" XDG_SESSION_TYPE=wayland -- -geometry 640x480 -title t -icon i -platform xcb
  check "a value after = for Qt's option that takes none" 2 "" "orbwire: option '-qdevel' takes no value; $try" -- \
    -qdevel=1
  check "an option of Qt's of old that Qt no longer reads" 2 "" "orbwire: unknown option '-fn'; $try" -- -fn x
  check "the X11 platform's option without its value" 2 "" "orbwire: option '--display' needs a value; $try" -- \
    -reverse --display
  check "a value after = that Qt would not read, of the X11 platform" 2 "" \
    "orbwire: option '-name' takes its value as the next argument; $try" -- -name=x
  # A scale Qt would take and show nothing at (or a giant window): one line
  # before any display is asked.
  for scale in 0 -1 nan inf 1e9 0.05 17 abc 1,5; do
    check "an unusable QT_SCALE_FACTOR" 1 "" \
      "orbwire: QT_SCALE_FACTOR=$scale is not a scale the game can be shown at (0.1 to 16)" \
      QT_SCALE_FACTOR="$scale" DISPLAY=":$n" --
  done
  check "Qt's -display passed on" 1 "" \
    "orbwire: cannot open a display: no X server answered at DISPLAY=:$n and no Wayland compositor answered" \
    XDG_RUNTIME_DIR="$work/runtime" -- -display ":$n"
done

# says NAME LINES -- ARGUMENTS: exit status 0, nothing on standard error,
# and each of LINES a whole line of standard output.
says() {
  local name=$1 lines=$2 line missing=""
  shift 3
  env -i "${bare[@]}" $locale timeout 60 "$orbwire" "$@" >"$work/out" 2>"$work/err"
  local got=$? said="$name ($(locale_name "$locale")): orbwire $*"
  while IFS= read -r line; do
    grep -qxF -- "$line" "$work/out" || missing+="$line"$'\n'
  done <<<"$lines"
  if [ "$got" -eq 0 ] && [ ! -s "$work/err" ] && [ -z "$missing" ]; then
    echo "ok   $said"
    return
  fi
  echo "FAIL $said: exit status $got; lines missing:"
  printf '%s' "$missing"
  echo "standard output:"; cat "$work/out"
  echo "standard error:"; cat "$work/err"
  fail=1
}

# In the player's language, chosen as the game chooses it, though no
# locale of that language is installed.
# Codes the game has no texts for (xx, yy, zh-TW) are passed over.
for locale in "LANGUAGE=de" "LANG=en_US.UTF-8 LANGUAGE=de" "LANGUAGE=xx:de" "LANG=C.UTF-8 LANGUAGE=xx:yy:zh_TW:de"; do
  says "help in German" "Aufruf: orbwire [Qt-Optionen]
        orbwire --help | --version
  Umschalt+Leertaste, Rücktaste  ihn gegen den Uhrzeigersinn drehen
  Alt+S, Alt+H                   das Menü Spiel oder Hilfe öffnen
  -h, --help                     diese Hilfe anzeigen und beenden" -- --help
  try_de="„orbwire --help“ liefert weitere Informationen"
  check "an unknown option in German" 2 "" "orbwire: unbekannte Option „-x“; $try_de" -- -x
  check "a Qt option without its value in German" 2 "" \
    "orbwire: Option „-platform“ erfordert einen Wert; $try_de" -- -platform
done
for locale in "LANGUAGE=ja" "LANG=C.UTF-8 LANGUAGE=ja"; do
  says "help in Japanese" "使用法: orbwire [Qt のオプション]
        orbwire --help | --version
  Shift+スペース、Backspace  反時計回りに回す
  Alt+G、Alt+H               「ゲーム」または「ヘルプ」メニューを開く
  -h, --help                 このヘルプを表示して終了する" -- --help
  check "an unknown option in Japanese" 2 "" \
    "orbwire: オプション '-x' を認識できません。詳しくは 'orbwire --help' を実行してください" -- -x
done

# Display columns, a CJK character taking two.
width() { LC_ALL=C.UTF-8 wc -L; }
# Each row of the help ("  KEY  DESCRIPTION"), up to its description.
row_heads() { grep '^  [^ ]' | sed -E 's/^(  [^ ]+( [^ ]+)*  +).*/\1/'; }
english_width=$(printf '%s\n' "$help" | width)
english_rows=$(printf '%s\n' "$help" | row_heads | wc -l)
english_mistake="orbwire: unknown option '-x'; $try"
# Every language: the help translated, no wider than the English, its
# descriptions in one column, the second usage line under the first's
# "orbwire"; a mistake one line on standard error.
for ts in "$(dirname "$(readlink -f "$0")")"/../../translations/orbwire_*.ts; do
  language=${ts##*/orbwire_}
  locale="LANGUAGE=${language%.ts}"
  said="help laid out ($(locale_name "$locale")): orbwire --help"
  env -i "${bare[@]}" $locale timeout 60 "$orbwire" --help >"$work/out" 2>"$work/err"
  got=$?
  columns=$(row_heads <"$work/out" | while IFS= read -r head; do printf '%s\n' "$head" | width; done | sort -u)
  usage=$(sed -n 1p "$work/out") usage2=$(sed -n 2p "$work/out")
  problem=""
  [ "$got" -eq 0 ] && [ ! -s "$work/err" ] || problem="exit status $got, standard error: $(cat "$work/err")"
  [ "$(cat "$work/out")" != "$help" ] || problem="not translated"
  [ "$(row_heads <"$work/out" | wc -l)" -eq "$english_rows" ] || problem="rows are not the English's $english_rows"
  [ "$(wc -l <<<"$columns")" -eq 1 ] || problem="descriptions start at columns $(echo $columns)"
  [ "$(printf '%s\n' "${usage%%orbwire *}" | width)" -eq "$(printf '%s\n' "${usage2%%orbwire *}" | width)" ] ||
    problem="the second usage line is not under the first's orbwire"
  [ "$(width <"$work/out")" -le "$english_width" ] || problem="wider than the English's $english_width columns"
  if [ -z "$problem" ]; then echo "ok   $said"; else echo "FAIL $said: $problem"; cat "$work/out"; fail=1; fi

  said="a mistake ($(locale_name "$locale")): orbwire -x"
  env -i "${bare[@]}" $locale timeout 60 "$orbwire" -x >"$work/out" 2>"$work/err"
  got=$? line=$(cat "$work/err")
  if [ "$got" -eq 2 ] && [ ! -s "$work/out" ] && [ "$(wc -l <"$work/err")" -eq 1 ] && [ "$line" != "$english_mistake" ] &&
     [[ $line == "orbwire: "*-x*"orbwire --help"* ]]; then
    echo "ok   $said"
  else
    echo "FAIL $said: exit status $got, standard error: $line"
    fail=1
  fi
done
exit $fail
