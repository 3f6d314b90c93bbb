#!/usr/bin/env python3
"""Draws the Orbwire icon at any size in the 16-colour palette.

The picture is laid out on a 32-unit grid and drawn directly at the wanted
size (no scaling of a bitmap), so every rendering is crisp and uses only the
sixteen palette colours. Output is an indexed PNG with no transparency and
no time stamp: the same size always gives the same bytes.

    make-icon.py SIZE OUT.png      one rendering
    make-icon.py --all REPO_ROOT   every rendering the project ships
"""

import math
import struct
import sys
import zlib
from pathlib import Path

# The standard 16-colour palette, in its usual order.
PALETTE = [
    (0x00, 0x00, 0x00),  # 0 black
    (0x80, 0x00, 0x00),  # 1 dark red
    (0x00, 0x80, 0x00),  # 2 dark green
    (0x80, 0x80, 0x00),  # 3 olive
    (0x00, 0x00, 0x80),  # 4 dark blue
    (0x80, 0x00, 0x80),  # 5 purple
    (0x00, 0x80, 0x80),  # 6 dark cyan
    (0xC0, 0xC0, 0xC0),  # 7 light grey
    (0x80, 0x80, 0x80),  # 8 dark grey
    (0xFF, 0x00, 0x00),  # 9 red
    (0x00, 0xFF, 0x00),  # 10 green
    (0xFF, 0xFF, 0x00),  # 11 yellow
    (0x00, 0x00, 0xFF),  # 12 blue
    (0xFF, 0x00, 0xFF),  # 13 magenta
    (0x00, 0xFF, 0xFF),  # 14 cyan
    (0xFF, 0xFF, 0xFF),  # 15 white
]
BLACK, DARK_RED, DARK_GREEN, OLIVE, DARK_BLUE = 0, 1, 2, 3, 4
DARK_CYAN, LIGHT_GREY, DARK_GREY, WHITE = 6, 7, 8, 15

THEME_SIZES = (32, 48, 64, 128, 256)
WINDOW_ICON = "app/resources/orbwire-icon.png"

# Layout on the 32-unit grid: the globe sits low and right and runs off the
# right and bottom edges, leaving a black band on top for the far markers.
GLOBE_CENTRE = (21.0, 22.0)
GLOBE_RADIUS = 16.5
MERIDIAN_STEP = math.radians(45.0)
PARALLEL_STEP = math.radians(30.0)
TILT = math.radians(28.0)   # north pole leans toward the viewer
SPIN = math.radians(-22.0)  # and to the upper left
RIM_NODE_RADIUS = 0.97      # rim nodes, as a share of the globe radius

# Far markers near the top, on black: (x, y, colour) in grid units.
TOP_MARKERS = [
    (3.5, 3.5, DARK_RED),
    (8.5, 1.5, OLIVE),
    (13.5, 3.5, DARK_GREEN),
    (19.5, 1.5, DARK_RED),
    (26.5, 2.5, OLIVE),
    (4.5, 9.5, DARK_GREEN),
]


def turn(v, angle, axis):
    """v turned by angle about the z axis ("z") or the x axis ("x")."""
    x, y, z = v
    c, s = math.cos(angle), math.sin(angle)
    if axis == "z":
        return c * x + s * y, -s * x + c * y, z
    return x, c * y - s * z, s * y + c * z


def rotate_to_globe(v):
    """View space (x right, y down, z toward the viewer) to globe space."""
    return turn(turn(v, SPIN, "z"), TILT, "x")


def rotate_to_view(v):
    """Globe space back to view space; the inverse of rotate_to_globe."""
    return turn(turn(v, -TILT, "x"), -SPIN, "z")


def latitude_longitude(px, py, size):
    """Globe coordinates under pixel position (px, py), or None off the globe."""
    unit = size / 32.0
    dx = (px / unit - GLOBE_CENTRE[0]) / GLOBE_RADIUS
    dy = (py / unit - GLOBE_CENTRE[1]) / GLOBE_RADIUS
    rr = dx * dx + dy * dy
    if rr >= 1.0:
        return None
    gx, gy, gz = rotate_to_globe((dx, dy, math.sqrt(1.0 - rr)))
    # Globe "up" is -y, so the north pole is at gy = -1.
    return math.asin(max(-1.0, min(1.0, -gy))), math.atan2(gx, gz)


def distance_to_grid(angle, step):
    """Angular distance from angle to the nearest multiple of step."""
    r = math.fmod(angle, step)
    if r < 0:
        r += step
    return min(r, step - r)


def wrapped(d):
    """Difference of two longitudes folded into (-pi, pi]."""
    while d > math.pi:
        d -= 2 * math.pi
    while d <= -math.pi:
        d += 2 * math.pi
    return d


def on_grid_line(px, py, size, half_width):
    """True when the pixel centre lies within half_width pixels of a
    meridian or parallel, measured on screen through the local gradient."""
    here = latitude_longitude(px, py, size)
    if here is None:
        return False
    lat, lon = here
    h = 0.5
    around = [latitude_longitude(px + dx, py + dy, size)
              for dx, dy in ((h, 0), (-h, 0), (0, h), (0, -h))]
    if any(a is None for a in around):
        return False
    glat = math.hypot(around[0][0] - around[1][0],
                      around[2][0] - around[3][0]) / (2 * h)
    glon = math.hypot(wrapped(around[0][1] - around[1][1]),
                      wrapped(around[2][1] - around[3][1])) / (2 * h)
    # Parallels stop short of the poles, where they would shrink to a blot.
    if abs(lat) < math.radians(75) and glat > 0:
        if distance_to_grid(lat, PARALLEL_STEP) / glat < half_width:
            return True
    if abs(lat) < math.radians(80) and glon > 0:
        if distance_to_grid(lon, MERIDIAN_STEP) / glon < half_width:
            return True
    return False


def icosahedron():
    """The twelve vertices of a unit icosahedron."""
    t = (1.0 + math.sqrt(5.0)) / 2.0
    n = math.sqrt(1.0 + t * t)
    pts = []
    for a in (-1.0, 1.0):
        for b in (-t, t):
            pts += [(0.0, a / n, b / n), (a / n, b / n, 0.0), (b / n, 0.0, a / n)]
    return pts


def geodesic_nodes():
    """The 42 nodes of a once-split icosahedron: its vertices and the
    midpoints of its edges pushed out onto the unit sphere."""
    base = icosahedron()
    edge = min(math.dist(p, q) for p in base for q in base if p != q)
    pts = list(base)
    for i, p in enumerate(base):
        for q in base[i + 1:]:
            if math.dist(p, q) < edge * 1.01:
                m = [(a + b) / 2 for a, b in zip(p, q)]
                k = 1.0 / math.hypot(*m)
                pts.append(tuple(c * k for c in m))
    return pts


def globe_nodes():
    """Node dots as (x, y, colour, depth) in grid units, back to front.

    Nodes facing the viewer are lit (white) or not (light grey); nodes seen
    edge-on sit on the rim in dark grey."""
    # A fixed turn of the node net against the grid, so nodes do not all
    # fall on grid crossings.
    a, b = math.radians(17.0), math.radians(11.0)
    nodes = []
    for i, (x, y, z) in enumerate(geodesic_nodes()):
        x, z = math.cos(a) * x + math.sin(a) * z, -math.sin(a) * x + math.cos(a) * z
        y, z = math.cos(b) * y - math.sin(b) * z, math.sin(b) * y + math.cos(b) * z
        vx, vy, vz = rotate_to_view((x, y, z))
        if vz < -0.15:
            continue
        if vz < 0.2:
            k = RIM_NODE_RADIUS / math.hypot(vx, vy)
            vx, vy, colour = vx * k, vy * k, DARK_GREY
        else:
            colour = LIGHT_GREY if i % 3 == 1 else WHITE
        nodes.append((GLOBE_CENTRE[0] + vx * GLOBE_RADIUS,
                      GLOBE_CENTRE[1] + vy * GLOBE_RADIUS, colour, vz))
    nodes.sort(key=lambda n: n[3])
    return nodes


def shade_of(colour):
    """Edge colour of a dot at large sizes: one palette step darker."""
    return {WHITE: LIGHT_GREY, LIGHT_GREY: DARK_GREY, DARK_GREY: DARK_GREY,
            OLIVE: OLIVE, DARK_GREEN: DARK_GREEN, DARK_RED: DARK_RED}[colour]


def draw_dot(pixels, size, gx, gy, colour, radius_units):
    """A round dot centred on grid point (gx, gy). Small dots are snapped to
    the pixel grid so they keep their shape; bigger ones get a darker rim
    and a white glint so they read as beads."""
    unit = size / 32.0
    r = radius_units * unit
    cx, cy = gx * unit, gy * unit
    if r < 1.0:
        # A tiny dot is one pixel.
        cx, cy, r = math.floor(cx) + 0.5, math.floor(cy) + 0.5, 0.5
    elif r < 1.5:
        # Centred on a pixel corner, a small dot becomes a 2 x 2 block.
        cx, cy, r = round(cx), round(cy), 1.0
    elif r < 2.0:
        cx, cy, r = math.floor(cx) + 0.5, math.floor(cy) + 0.5, 1.5
    rim = shade_of(colour) if r >= 3.0 else colour
    glint = r >= 6.0 and colour != WHITE
    for py in range(max(0, int(cy - r) - 1), min(size, int(cy + r) + 2)):
        for px in range(max(0, int(cx - r) - 1), min(size, int(cx + r) + 2)):
            dx, dy = px + 0.5 - cx, py + 0.5 - cy
            d = math.hypot(dx, dy)
            if d >= r:
                continue
            c = rim if d > r * 0.72 else colour
            if glint and math.hypot(dx + r * 0.3, dy + r * 0.3) < r * 0.22:
                c = WHITE
            pixels[py][px] = c


def render(size):
    """The icon at size x size pixels as rows of palette indices."""
    if size < 16:
        raise ValueError("the icon needs at least 16 x 16 pixels")
    unit = size / 32.0
    half_width = max(0.5, unit * 0.3)
    pixels = [[BLACK] * size for _ in range(size)]
    for py in range(size):
        for px in range(size):
            if latitude_longitude(px + 0.5, py + 0.5, size) is None:
                continue
            line = on_grid_line(px + 0.5, py + 0.5, size, half_width)
            pixels[py][px] = DARK_CYAN if line else DARK_BLUE
    for gx, gy, colour in TOP_MARKERS:
        draw_dot(pixels, size, gx, gy, colour, 0.7)
    for gx, gy, colour, _ in globe_nodes():
        draw_dot(pixels, size, gx, gy, colour, 1.15)
    return pixels


def png_chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))


def encode_png(pixels):
    """Indexed 4-bit PNG of the rows, with the palette and nothing else."""
    height, width = len(pixels), len(pixels[0])
    raw = bytearray()
    for row in pixels:
        raw.append(0)  # no filter
        padded = row + [0] * (len(row) % 2)
        raw += bytes((padded[i] << 4) | padded[i + 1] for i in range(0, len(padded), 2))
    header = struct.pack(">IIBBBBB", width, height, 4, 3, 0, 0, 0)
    palette = b"".join(bytes(c) for c in PALETTE)
    return (b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header)
            + png_chunk(b"PLTE", palette)
            + png_chunk(b"IDAT", zlib.compress(bytes(raw), 9))
            + png_chunk(b"IEND", b""))


def write_icon(size, path):
    path = Path(path)
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(encode_png(render(size)))


def shipped_renderings(root):
    """(size, path) of every rendering kept in the repository."""
    root = Path(root)
    out = [(32, root / WINDOW_ICON)]
    for n in THEME_SIZES:
        out.append((n, root / f"data/icons/hicolor/{n}x{n}/apps/orbwire.png"))
    return out


def main(argv):
    if len(argv) == 3 and argv[1] == "--all":
        for size, path in shipped_renderings(argv[2]):
            write_icon(size, path)
        return 0
    if len(argv) == 3 and argv[1].isdigit():
        write_icon(int(argv[1]), argv[2])
        return 0
    sys.stderr.write(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
