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

# Polls a command for up to 30 seconds (or the seconds given to
# eventually_within) of wall time: on a loaded machine
# every screenshot and conversion takes long, so a count of tries is no
# measure of how long the game was given.
eventually() { eventually_within 30 "$@"; }
eventually_within() {
  local deadline=$((SECONDS + $1))
  shift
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

# What tells a drawn globe at any yaw, as "lit dark texture": the share of
# lit pixels on the disc (the globe's radius is 169 pixels, at the middle),
# the share of dark pixels beyond its round outline (the clock's corner left
# out), and the mean jump in brightness from pixel to pixel on the disc
# beyond a steady slope: land, coasts, markers and tubes make it jump, while
# shading alone changes it smoothly and a flat colour not at all.
globe_measures() {
  convert "$1" -alpha off -background black -extent 400x400 -depth 8 rgb:- |
    od -An -v -tu1 -w3 | awk '
    {
      x = (NR - 1) % 400; y = int((NR - 1) / 400); v = $1 + $2 + $3
      if (x == 0) { left = -1; before = -1 }
      d = (x - 200) ^ 2 + (y - 200) ^ 2
      if (d <= 160 ^ 2) {
        disc++
        if (v >= 60) lit++
        if (before >= 0) { bend = before + v - 2 * left; jumps += bend < 0 ? -bend : bend; steps++ }
      } else if (d >= 200 ^ 2 && !(x >= 320 && y >= 360)) {
        beyond++
        if (v < 40) dark++
      }
      before = left; left = v
    }
    END {
      printf "%.4f %.4f %.2f\n", disc ? lit / disc : 0, beyond ? dark / beyond : 0, steps ? jumps / steps : 0
    }'
}

# A lit, textured disc on black: black, flat or blank pictures are not.
globe_drawn() {
  local lit dark texture
  read -r lit dark texture <<<"$(globe_measures "$1")"
  awk -v lit="$lit" -v dark="$dark" -v texture="$texture" \
    'BEGIN { exit !(lit >= 0.98 && dark >= 0.98 && texture >= 4) }'
}

# What globe_drawn looked at, for a failure's message.
describe_picture() {
  local lit dark texture
  read -r lit dark texture <<<"$(globe_measures "$1")"
  echo "disc lit $lit, dark beyond it $dark, texture $texture (a drawn globe: 0.98, 0.98, 4 or more)"
}

# x y of the middle of the keyboard cursor ring's magenta pixels in a
# picture, the clock's rows left out, or nothing.
ring_centre() {
  convert "$1" -crop 400x370+0+0 +repage txt:- | awk -F'[(), :]+' '
    NR > 1 && $3 >= 200 && $4 <= 80 && $5 >= 170 { sx += $1; sy += $2; n++ }
    END { if (n >= 50) printf "%d %d\n", sx / n, sy / n }'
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
