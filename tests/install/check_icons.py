#!/usr/bin/env python3
"""The icon: its drawing (data/icons/orbwire.svg) a square in the 16
standard colours only, and every rendering the build made of it opaque, in
those colours only, at its size and laid out as designed (black sky, globe
low and right, far markers on top).

Usage: check_icons.py SVG RENDERINGS_DIR   (RENDERINGS_DIR/<n>x<n>/apps/orbwire.png)
"""

import re
import struct
import sys
import xml.etree.ElementTree as ET
import zlib
from pathlib import Path

BLACK, DARK_RED, DARK_GREEN, OLIVE = (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0)
DARK_BLUE, DARK_CYAN = (0, 0, 128), (0, 128, 128)
LIGHT_GREY, DARK_GREY, WHITE = (192, 192, 192), (128, 128, 128), (255, 255, 255)
STANDARD_16 = {
    BLACK, DARK_RED, DARK_GREEN, OLIVE, DARK_BLUE, (128, 0, 128), DARK_CYAN,
    LIGHT_GREY, DARK_GREY, (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), WHITE,
}
GLOBE = {DARK_BLUE, DARK_CYAN}


class Image:
    def __init__(self, width, height, rows, transparent):
        self.width, self.height = width, height
        self.rows = rows  # rows of (r, g, b)
        self.transparent = transparent  # True if any pixel is not opaque

    def colours_in(self, x0, y0, x1, y1):
        """Colours in the box given as fractions of the size."""
        xs = range(int(x0 * self.width), int(x1 * self.width))
        return {self.rows[y][x] for y in range(int(y0 * self.height),
                                                int(y1 * self.height)) for x in xs}


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    return a if pa <= pb and pa <= pc else (b if pb <= pc else c)


def unfilter(data, width_bytes, height, bpp):
    rows, prev, pos = [], bytearray(width_bytes), 0
    for _ in range(height):
        kind, line = data[pos], bytearray(data[pos + 1:pos + 1 + width_bytes])
        pos += 1 + width_bytes
        for i in range(width_bytes):
            a = line[i - bpp] if i >= bpp else 0
            b, c = prev[i], prev[i - bpp] if i >= bpp else 0
            line[i] = (line[i] + (0, a, b, (a + b) // 2, paeth(a, b, c))[kind]) & 0xFF
        rows.append(line)
        prev = line
    return rows


def read_png(data):
    """Decodes the PNG kinds an icon may come in: indexed (1 to 8 bits),
    RGB and RGBA at 8 bits, not interlaced."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    pos, chunks = 8, {}
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        crc, = struct.unpack(">I", data[pos + 8 + length:pos + 12 + length])
        assert zlib.crc32(kind + body) == crc, f"bad CRC in {kind}"
        chunks.setdefault(kind, []).append(body)
        pos += 12 + length
    width, height, depth, ctype, _, _, interlace = struct.unpack(">IIBBBBB", chunks[b"IHDR"][0])
    assert interlace == 0, "interlaced"
    channels = {3: 1, 2: 3, 6: 4}[ctype]
    assert ctype == 3 or depth == 8, "unexpected bit depth"
    raw = zlib.decompress(b"".join(chunks[b"IDAT"]))
    width_bytes = (width * channels * depth + 7) // 8
    lines = unfilter(raw, width_bytes, height, max(1, channels * depth // 8))
    transparent = False
    rows = []
    for line in lines:
        if ctype == 3:
            palette = chunks[b"PLTE"][0]
            alpha = chunks.get(b"tRNS", [b""])[0]
            per_byte = 8 // depth
            idx = [(line[x // per_byte] >> (8 - depth * (x % per_byte + 1))) & ((1 << depth) - 1)
                   for x in range(width)]
            transparent |= any(i < len(alpha) and alpha[i] != 255 for i in idx)
            rows.append([tuple(palette[3 * i:3 * i + 3]) for i in idx])
        else:
            px = [tuple(line[x * channels:x * channels + channels]) for x in range(width)]
            transparent |= ctype == 6 and any(p[3] != 255 for p in px)
            transparent |= ctype == 2 and b"tRNS" in chunks
            rows.append([p[:3] for p in px])
    return Image(width, height, rows, transparent)


def design_faults(img):
    """How the picture departs from the icon's description."""
    faults = []
    w, h = img.width, img.height
    for name, (x, y) in {"top left": (0, 0), "top right": (w - 1, 0),
                         "bottom left": (0, h - 1)}.items():
        if img.rows[y][x] != BLACK:
            faults.append(f"{name} corner is {img.rows[y][x]}, not black")
    if img.rows[h - 1][w - 1] not in GLOBE:
        faults.append("the bottom right corner is not on the globe")
    # (colour wanted, where, as fractions of the size)
    expected = [
        (DARK_BLUE, "the lower right quarter", (0.5, 0.5, 1, 1)),
        (DARK_CYAN, "the lower right quarter", (0.5, 0.5, 1, 1)),
        (WHITE, "the globe", (0, 0.2, 1, 1)),
        (LIGHT_GREY, "the globe", (0, 0.2, 1, 1)),
        (DARK_GREY, "the globe's rim", (0, 0.2, 1, 1)),
        (OLIVE, "the top", (0, 0, 1, 0.2)),
        (DARK_GREEN, "the top", (0, 0, 1, 0.2)),
        (DARK_RED, "the top", (0, 0, 1, 0.2)),
    ]
    for colour, where, box in expected:
        if colour not in img.colours_in(*box):
            faults.append(f"no {colour} in {where}")
    if img.colours_in(0, 0, 1, 0.12) & GLOBE:
        faults.append("the globe reaches the black band on top")
    return faults


def image_faults(img, size):
    faults = []
    if (img.width, img.height) != (size, size):
        return [f"{img.width} x {img.height}, not {size} x {size}"]
    if img.transparent:
        faults.append("has transparent pixels")
    stray = {c for row in img.rows for c in row} - STANDARD_16
    if stray:
        faults.append(f"colours outside the 16-colour palette: {sorted(stray)[:4]}")
    return faults + design_faults(img)


SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
PAINT = ("fill", "stroke", "color")


def drawing_faults(svg):
    """How the drawing departs from a square in the palette's colours."""
    root = ET.parse(svg).getroot()
    faults = []
    if root.tag != "{http://www.w3.org/2000/svg}svg":
        return [f"the root element is {root.tag}, not an SVG"]
    box = root.get("viewBox", "").split()
    if len(box) != 4 or box[2] != box[3] or root.get("width") != root.get("height"):
        faults.append(f"not square: viewBox {box}, {root.get('width')} x {root.get('height')}")
    for element in root.iter():
        for name in PAINT:
            value = element.get(name)
            if value is None or value in ("none", "currentColor"):
                continue
            if not re.fullmatch(r"#[0-9a-fA-F]{6}", value):
                faults.append(f"{name}={value!r} is no plain colour")
            elif tuple(int(value[i:i + 2], 16) for i in (1, 3, 5)) not in STANDARD_16:
                faults.append(f"{name}={value} is outside the 16-colour palette")
    return faults


def main(svg, renderings):
    faults = [f"{svg}: {f}" for f in drawing_faults(svg)]
    for size in SIZES:
        path = Path(renderings) / f"{size}x{size}/apps/orbwire.png"
        if not path.is_file():
            faults.append(f"no rendering at {size} x {size}: {path}")
            continue
        faults += [f"{path}: {f}" for f in image_faults(read_png(path.read_bytes()), size)]
    for f in faults:
        print("FAIL:", f, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
