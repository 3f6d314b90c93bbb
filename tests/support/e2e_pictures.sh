# Sourced by the end-to-end tests: failing with what the game said, waiting
# in wall time and reading the game's 400 x 400 picture from screenshots.
# Needs ImageMagick.

# What the game said goes with a failure: a message box or a sanitizer
# report explains more than a picture that did not come.
# $work is the sourcing test's scratch folder.
fail() {
  echo "FAIL: $*" >&2
  if [ -n "${work:-}" ] && [ -s "$work/game.err" ]; then
    echo "--- the game's stderr (last lines):" >&2
    tail -n 30 "$work/game.err" >&2
  fi
  exit 1
}

# Polls a command for up to 30 seconds of wall time: on a loaded machine
# every screenshot and conversion takes long, so a count of tries is no
# measure of how long the game was given.
eventually() {
  local deadline=$((SECONDS + 30))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

# r g b of one pixel of a picture
pixel() {
  convert "$1" -format "%[fx:round(255*p{$2,$3}.r)] %[fx:round(255*p{$2,$3}.g)] %[fx:round(255*p{$2,$3}.b)]" info:
}

# Pixels that differ between two pictures above the clock's rows.
differing() {
  local dir
  dir=$(dirname "$1")
  convert "$1" -crop 400x370+0+0 +repage "$dir/a.png"
  convert "$2" -crop 400x370+0+0 +repage "$dir/b.png"
  compare -metric AE -fuzz 2% "$dir/a.png" "$dir/b.png" null: 2>&1 || true
}

# Dark corners and a textured disc: a drawn globe has many colours in its
# middle; black or flat has few.
globe_drawn() {
  local corner r g b colours
  for corner in "3 3" "396 3" "3 396"; do
    read -r r g b <<<"$(pixel "$1" $corner)"
    [ $((r + g + b)) -lt 40 ] || return 1
  done
  colours=$(convert "$1" -crop 160x160+120+120 -format %k info:)
  [ "$colours" -gt 300 ]
}

# What globe_drawn looked at, for a failure's message: the corners' colours
# and the number of colours in the middle.
describe_picture() {
  local corner out=""
  for corner in "3 3" "396 3" "3 396"; do out+="($corner: $(pixel "$1" $corner)) "; done
  echo "${out}middle colours: $(convert "$1" -crop 160x160+120+120 -format %k info:)"
}

# Up to 12 spots of marker colour in a picture, nearest the middle first,
# as "x y" lines: a marker is a disc some 18 pixels wide, lit or grey.
marker_spots() {
  convert "$1" txt:- | awk -F'[(), :]+' '
    NR > 1 {
      r = $3; g = $4; b = $5
      lit = (r >= 235 && g >= 235 && b >= 150 && b <= 215)
      grey = (r >= 110 && r <= 200 && (r - g) ^ 2 <= 9 && (g - b) ^ 2 <= 9)
      if (lit || grey) marker[$1, $2] = 1
    }
    END {
      for (key in marker) {
        split(key, p, SUBSEP); x = p[1]; y = p[2]
        if (((x - 5, y) in marker) && ((x + 5, y) in marker) &&
            ((x, y - 5) in marker) && ((x, y + 5) in marker))
          print (x - 200) ^ 2 + (y - 200) ^ 2, x, y
      }
    }' | sort -n | awk 'BEGIN { n = 0 } {
      for (i = 0; i < n; i++) if ((px[i] - $2) ^ 2 + (py[i] - $3) ^ 2 < 400) next
      px[n] = $2; py[n] = $3; n++; print $2, $3; if (n == 12) exit
    }'
}
