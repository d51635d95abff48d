#!/usr/bin/env python3
"""Draws the Bandrix program icon and writes it in every form the program needs.

The icon is a resistor drawn diagonally with brown, black and red bands (1 kΩ)
and the text "1kΩ". Written to resources/icons/:

    bandrix-16-cyan.png, bandrix-32-cyan.png
        256 colours on a cyan (0, 255, 255) background, which the About box
        treats as transparent; hard outer edges so no cyan fringe is left.
    bandrix-16.png, bandrix-32.png
        the same pixels with the cyan made transparent (window icon).
    bandrix-48.png ... bandrix-256.png
        smooth drawings on a transparent background for the Linux desktop.
    bandrix.ico
        16 and 32 in 256 colours and 48 in true colour, for the Windows build.

    tools/make_icons.py [--check] [output-directory]

With --check nothing is written: the exit status is 1 when a file there is
missing or shows other pixels than would be written.
"""

import math
import os
import struct
import sys
import zlib

CYAN = (0, 255, 255)
BODY = (87, 177, 175)  # the body colour of the program's resistor pictures
SHINE = (150, 214, 212)
BODY_EDGE = (31, 99, 97)  # darker than black bands would be lost against a dark outline
OUTLINE = (48, 48, 48)
LEAD = (150, 150, 150)
BANDS = ((128, 0, 0), (0, 0, 0), (255, 0, 0))  # brown, black, red: 1, 0, x100
TEXT = (0, 0, 0)
PLATE = (255, 255, 255)

SMALL_SIZES = (16, 32)
LARGE_SIZES = (48, 64, 128, 256)
SUBSAMPLES = 4

# The resistor lies on the diagonal from the bottom-left to the top-right,
# centred at CENTRE; positions along it are s (towards the top-right), across
# it t (towards the bottom-right), all in units of the icon's width.
CENTRE = (0.40, 0.40)
AXIS = (math.sqrt(0.5), -math.sqrt(0.5))
ACROSS = (math.sqrt(0.5), math.sqrt(0.5))
LEAD_HALF_LENGTH = 0.57
BODY_HALF_LENGTH = 0.20
BODY_RADIUS = 0.105
CAP_RADIUS = 0.135
BAND_CENTRES = (-0.175, -0.075, 0.025)
BAND_HALF_WIDTH = 0.037

# Pixel glyphs for the small sizes: 3 x 5 for 16 pixels, up to 7 x 7 for 32.
GLYPHS_5 = (
    (".#", "##", ".#", ".#", ".#"),
    ("#..", "#.#", "##.", "#.#", "#.#"),
    (".###.", "#...#", "#...#", ".#.#.", "##.##"),
)
GLYPHS_7 = (
    (".#.", "##.", ".#.", ".#.", ".#.", ".#.", "###"),
    ("#...", "#...", "#..#", "#.#.", "##..", "#.#.", "#..#"),
    ("..###..", ".#...#.", "#.....#", "#.....#", ".#...#.", "..#.#..", "###.###"),
)
# Where the text's top-left pixel goes, and the white plate (left, top, right, bottom) behind it, if any.
SMALL_TEXT = {16: ((4, 11), None), 32: ((15, 23), (13, 21, 31, 31))}


def axis_point(s, t=0.0):
    return (CENTRE[0] + s * AXIS[0] + t * ACROSS[0], CENTRE[1] + s * AXIS[1] + t * ACROSS[1])


def to_axis(x, y):
    dx, dy = x - CENTRE[0], y - CENTRE[1]
    return dx * AXIS[0] + dy * AXIS[1], dx * ACROSS[0] + dy * ACROSS[1]


# Shapes are (bounding box, test(x, y) -> bool) in icon units.
def capsule(a, b, radius):
    ax, ay = a
    bx, by = b
    vx, vy = bx - ax, by - ay
    length2 = vx * vx + vy * vy
    r2 = radius * radius

    def inside(x, y):
        k = 0.0 if length2 == 0 else max(0.0, min(1.0, ((x - ax) * vx + (y - ay) * vy) / length2))
        ex, ey = x - ax - k * vx, y - ay - k * vy
        return ex * ex + ey * ey <= r2

    box = (min(ax, bx) - radius, min(ay, by) - radius, max(ax, bx) + radius, max(ay, by) + radius)
    return box, inside


def union(*shapes):
    box = (
        min(s[0][0] for s in shapes),
        min(s[0][1] for s in shapes),
        max(s[0][2] for s in shapes),
        max(s[0][3] for s in shapes),
    )
    tests = [s[1] for s in shapes]

    def inside(x, y):
        for test in tests:
            if test(x, y):
                return True
        return False

    return box, inside


def intersection(cheap, costly):
    """Inside both; the cheaper test is asked first."""
    (l1, t1, r1, b1), first = cheap
    (l2, t2, r2, b2), second = costly
    return (max(l1, l2), max(t1, t2), min(r1, r2), min(b1, b2)), lambda x, y: first(x, y) and second(x, y)


def rounded_box(left, top, right, bottom, radius):
    def inside(x, y):
        dx = max(left + radius - x, 0.0, x - (right - radius))
        dy = max(top + radius - y, 0.0, y - (bottom - radius))
        return dx * dx + dy * dy <= radius * radius

    return (left, top, right, bottom), inside


def ring_arc(centre, radius, half_width, gap_from, gap_to):
    """A ring open between the angles gap_from and gap_to (degrees, counter-clockwise from +x, y up)."""
    cx, cy = centre

    def inside(x, y):
        d = math.hypot(x - cx, y - cy)
        if abs(d - radius) > half_width:
            return False
        angle = math.degrees(math.atan2(cy - y, x - cx))
        return not gap_from < angle < gap_to

    outer = radius + half_width
    return (cx - outer, cy - outer, cx + outer, cy + outer), inside


def resistor_body(grow):
    return union(
        capsule(axis_point(-BODY_HALF_LENGTH), axis_point(BODY_HALF_LENGTH), BODY_RADIUS + grow),
        capsule(axis_point(-BODY_HALF_LENGTH), axis_point(-BODY_HALF_LENGTH), CAP_RADIUS + grow),
        capsule(axis_point(BODY_HALF_LENGTH), axis_point(BODY_HALF_LENGTH), CAP_RADIUS + grow),
    )


def resistor_layers(size):
    """The resistor as (shape, colour), bottom layer first; line widths never thinner than a pixel."""
    pixel = 1.0 / size
    outline = max(pixel, 0.018)
    lead_radius = max(0.55 * pixel, 0.022)
    lead_ends = (axis_point(-LEAD_HALF_LENGTH), axis_point(LEAD_HALF_LENGTH))
    body = resistor_body(0.0)
    layers = [
        (capsule(*lead_ends, lead_radius + outline), OUTLINE),
        (capsule(*lead_ends, lead_radius), LEAD),
        (resistor_body(outline), BODY_EDGE),
        (body, BODY),
        (intersection(capsule(axis_point(-0.16, -0.055), axis_point(0.16, -0.055), max(0.6 * pixel, 0.014)), body), SHINE),
    ]
    for centre, colour in zip(BAND_CENTRES, BANDS):
        band = ((0.0, 0.0, 1.0, 1.0), lambda x, y, c=centre: abs(to_axis(x, y)[0] - c) <= BAND_HALF_WIDTH)
        layers.append((intersection(band, body), colour))
    return layers


def text_layers():
    """The text "1kΩ" on a white plate in the bottom-right corner, as strokes for the large sizes."""
    height = 0.17
    stroke = 0.15 * height
    left, top = 0.565, 0.775
    spacing = 0.2 * height

    def at(gx, gy):
        return (left + gx * height, top + gy * height)

    one = (((0.3, 0.0), (0.3, 1.0)), ((0.3, 0.0), (0.0, 0.25)), ((0.0, 1.0), (0.6, 1.0)))
    k_left = 0.6 + spacing / height
    k = (((0.0, 0.0), (0.0, 1.0)), ((0.5, 0.38), (0.02, 0.74)), ((0.2, 0.6), (0.55, 1.0)))
    o_left = k_left + 0.55 + spacing / height
    omega = (((0.22, 0.74), (0.25, 1.0)), ((0.64, 0.74), (0.61, 1.0)), ((0.0, 1.0), (0.25, 1.0)), ((0.61, 1.0), (0.86, 1.0)))
    strokes = []
    for offset, glyph in ((0.0, one), (k_left, k), (o_left, omega)):
        for (ax, ay), (bx, by) in glyph:
            strokes.append(capsule(at(offset + ax, ay), at(offset + bx, by), stroke / 2))
    strokes.append(ring_arc(at(o_left + 0.43, 0.45), 0.36 * height, stroke / 2, -125.0, -55.0))

    right = at(o_left + 0.86, 1.0)[0]
    pad = 0.045
    plate = rounded_box(left - pad, top - pad, right + pad, top + height + pad, 0.04)
    plate_edge = rounded_box(left - pad - 0.012, top - pad - 0.012, right + pad + 0.012, top + height + pad + 0.012, 0.05)
    return [(plate_edge, OUTLINE), (plate, PLATE)] + [(s, TEXT) for s in strokes]


def render(size, layers, n=SUBSAMPLES):
    """Rendering with n x n samples a pixel: rows of (r, g, b, coverage 0..1) per pixel."""
    offsets = [(i + 0.5) / n for i in range(n)]
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            candidates = [
                (test, colour)
                for (box, test), colour in layers
                if box[0] * size <= px + 1 and box[2] * size >= px and box[1] * size <= py + 1 and box[3] * size >= py
            ]
            r = g = b = hits = 0
            for oy in offsets:
                y = (py + oy) / size
                for ox in offsets:
                    x = (px + ox) / size
                    for test, colour in reversed(candidates):
                        if test(x, y):
                            r += colour[0]
                            g += colour[1]
                            b += colour[2]
                            hits += 1
                            break
            if hits:
                row.append((round(r / hits), round(g / hits), round(b / hits), hits / (n * n)))
            else:
                row.append((0, 0, 0, 0.0))
        rows.append(row)
    return rows


def tiny_resistor():
    """The resistor at 16 pixels, set pixel by pixel on the diagonal grid.

    Across the resistor a pixel lies a = x + y - 12 half-diagonals from the
    axis, along it d = x - y. A band needs two neighbouring values of d to be
    solid, since a single one only holds every other pixel.
    """
    bands = {-4: BANDS[0], -3: BANDS[0], -1: BANDS[1], 0: BANDS[1], 2: BANDS[2], 3: BANDS[2]}
    rows = [[CYAN] * 16 for _ in range(16)]
    for y in range(16):
        for x in range(16):
            a, d = x + y - 12, x - y
            half_width = 3 if abs(d) >= 3 else 2  # the caps are wider than the middle
            if abs(d) <= 6 and abs(a) <= half_width:
                if d in bands:
                    rows[y][x] = bands[d]
                elif d >= 4 and a == 1 - half_width:
                    rows[y][x] = SHINE
                else:
                    rows[y][x] = BODY
            elif abs(d) <= 7 and abs(a) <= half_width + 1:
                rows[y][x] = BODY_EDGE
            elif a == 0:
                rows[y][x] = LEAD
    return rows


def small_icon(size):
    """Hard-edged pixels on cyan for the 256-colour sizes, with the text in pixel glyphs."""
    if size == 16:
        rows = tiny_resistor()
    else:
        rows = [[(r, g, b) if a >= 0.5 else CYAN for r, g, b, a in row] for row in render(size, resistor_layers(size))]
    (x0, y0), plate = SMALL_TEXT[size]
    if plate:
        left, top, right, bottom = plate
        for y in range(top, bottom + 1):
            for x in range(left, right + 1):
                corner = (x in (left, right)) and (y in (top, bottom))
                edge = x in (left, right) or y in (top, bottom)
                if not corner:
                    rows[y][x] = OUTLINE if edge else PLATE
    glyphs = GLYPHS_5 if size == 16 else GLYPHS_7
    x = x0
    for glyph in glyphs:
        for dy, line in enumerate(glyph):
            for dx, mark in enumerate(line):
                if mark == "#":
                    rows[y0 + dy][x + dx] = TEXT
        x += len(glyph[0]) + 1
    return rows


def large_icon(size):
    rows = render(size, resistor_layers(size) + text_layers())
    return [[(r, g, b, round(a * 255)) for r, g, b, a in row] for row in rows]


def palette_of(rows):
    colours = sorted({c for row in rows for c in row})
    if len(colours) > 256:
        raise ValueError("more than 256 colours")
    return colours


def png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def png_bytes(size, colour_type, raw_rows, extra_chunks=()):
    header = struct.pack(">IIBBBBB", size, size, 8, colour_type, 0, 0, 0)
    data = b"".join(b"\x00" + row for row in raw_rows)
    chunks = [png_chunk(b"IHDR", header), *extra_chunks, png_chunk(b"IDAT", zlib.compress(data, 9))]
    return b"\x89PNG\r\n\x1a\n" + b"".join(chunks) + png_chunk(b"IEND", b"")


def indexed_png(rows, transparent=None):
    """A palette PNG; the colour `transparent`, if given, gets alpha 0."""
    palette = palette_of(rows)
    index = {c: i for i, c in enumerate(palette)}
    extra = [png_chunk(b"PLTE", b"".join(bytes(c) for c in palette))]
    if transparent in index:
        alphas = bytes(0 if c == transparent else 255 for c in palette)
        extra.append(png_chunk(b"tRNS", alphas.rstrip(b"\xff")))
    raw = [bytes(index[c] for c in row) for row in rows]
    return png_bytes(len(rows), 3, raw, extra)


def rgba_png(rows):
    raw = [b"".join(bytes(c) for c in row) for row in rows]
    return png_bytes(len(rows), 6, raw)


def ico_bytes(images):
    """An .ico of bottom-up BMP images: (rows, is 256-colour) with cyan, or alpha 0, masked out."""
    entries = []
    for rows, indexed in images:
        size = len(rows)
        mask_stride = (size + 31) // 32 * 4
        mask = bytearray()
        for row in reversed(rows):
            bits = bytearray(mask_stride)
            for x, c in enumerate(row):
                if (c == CYAN) if indexed else (c[3] == 0):
                    bits[x // 8] |= 0x80 >> (x % 8)
            mask += bits
        if indexed:
            palette = palette_of([[(0, 0, 0) if c == CYAN else c for c in row] for row in rows] + [[(0, 0, 0)]])
            index = {c: i for i, c in enumerate(palette)}
            table = b"".join(bytes((b, g, r, 0)) for r, g, b in palette) + bytes(4 * (256 - len(palette)))
            stride = (size + 3) // 4 * 4
            pixels = b"".join(
                bytes(index[(0, 0, 0) if c == CYAN else c] for c in row) + bytes(stride - size) for row in reversed(rows)
            )
            bits_per_pixel = 8
        else:
            table = b""
            pixels = b"".join(bytes((b, g, r, a)) for row in reversed(rows) for r, g, b, a in row)
            bits_per_pixel = 32
        header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, bits_per_pixel, 0, len(pixels) + len(mask), 0, 0, 0, 0)
        entries.append((size, bits_per_pixel, header + table + pixels + bytes(mask)))
    out = struct.pack("<HHH", 0, 1, len(entries))
    offset = 6 + 16 * len(entries)
    for size, bits_per_pixel, data in entries:
        # A colour count of 0 stands for 256 colours or more.
        out += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, bits_per_pixel, len(data), offset)
        offset += len(data)
    return out + b"".join(data for _, _, data in entries)


def icon_files():
    files = {}
    small = {size: small_icon(size) for size in SMALL_SIZES}
    for size, rows in small.items():
        files["bandrix-%d-cyan.png" % size] = indexed_png(rows)
        files["bandrix-%d.png" % size] = indexed_png(rows, transparent=CYAN)
    large = {size: large_icon(size) for size in LARGE_SIZES}
    for size, rows in large.items():
        files["bandrix-%d.png" % size] = rgba_png(rows)
    files["bandrix.ico"] = ico_bytes([(small[16], True), (small[32], True), (large[48], False)])
    return files


def png_content(data):
    """What a PNG shows, independent of how zlib packed it: its chunks with the pixel data unpacked."""
    if not data.startswith(b"\x89PNG\r\n\x1a\n"):
        return data
    chunks, idat, at = [], b"", 8
    while at + 8 <= len(data):
        length, kind = struct.unpack(">I4s", data[at : at + 8])
        body = data[at + 8 : at + 8 + length]
        if kind == b"IDAT":
            idat += body
        else:
            chunks.append((kind, body))
        at += 12 + length
    return chunks, zlib.decompress(idat)


def main(argv):
    check = "--check" in argv
    args = [a for a in argv if a != "--check"]
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = args[0] if args else os.path.join(here, os.pardir, "resources", "icons")
    stale = []
    for name, data in sorted(icon_files().items()):
        path = os.path.join(out_dir, name)
        if check:
            try:
                with open(path, "rb") as f:
                    current = f.read()
            except OSError:
                current = None
            if current is None or png_content(current) != png_content(data):
                stale.append(path)
        else:
            os.makedirs(out_dir, exist_ok=True)
            with open(path, "wb") as f:
                f.write(data)
    for path in stale:
        print("differs from the drawing: " + path, file=sys.stderr)
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
