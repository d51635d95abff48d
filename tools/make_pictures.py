#!/usr/bin/env python3
"""Draws the two resistor pictures of Bandrix and writes them as BMP files.

ippan.bmp is the general resistor (four band slots), seimitu.bmp the precision
resistor (five band slots). Both are 192 x 44 pixels in four colours; the
program embeds them as resources and flood-fills their band slots.

    tools/make_pictures.py [--check] [output-directory]

The output directory defaults to resources/ beside this script's folder.
With --check nothing is written: the exit status is 1 when a file there
differs from what would be written.
"""

import os
import struct
import sys

WIDTH = 192
HEIGHT = 44

# (R, G, B)
BACKGROUND = (0, 255, 255)
OUTLINE = (48, 48, 48)
BODY = (87, 177, 175)
LEADS = (140, 140, 140)

# Vertical band lines: those over the whole left cap (rows 1-42), then those over the middle (rows 5-38).
BAND_LINES = {
    "ippan": ((49, 57), (71, 79, 91, 100, 110, 118)),
    "seimitu": ((52, 58), (68, 74, 83, 89, 97, 103, 111, 120)),
}


def draw(name):
    """Returns the picture as rows (top first) of (R, G, B) tuples."""
    rows = [[BACKGROUND] * WIDTH for _ in range(HEIGHT)]

    def paint(y, first, last, colour):
        for x in range(first, last + 1):
            rows[y][x] = colour

    # The top half; the bottom half is its mirror image.
    paint(0, 38, 60, OUTLINE)
    paint(0, 133, 153, OUTLINE)
    for y, left, right in ((1, 37, 60), (2, 36, 61), (3, 36, 62)):
        paint(y, left, right, OUTLINE)
        paint(y, left + 1, right - 1, BODY)
    for y, left, right in ((1, 132, 154), (2, 131, 155), (3, 130, 155)):
        paint(y, left, right, OUTLINE)
        paint(y, left + 1, right - 1, BODY)
    paint(4, 35, 156, OUTLINE)
    paint(4, 36, 62, BODY)
    paint(4, 130, 155, BODY)
    for y in range(5, 18):
        paint(y, 35, 156, OUTLINE)
        paint(y, 36, 155, BODY)
    paint(18, 0, 191, OUTLINE)
    paint(18, 36, 155, BODY)
    for y in range(19, 22):
        paint(y, 0, 191, OUTLINE)
        paint(y, 1, 34, LEADS)
        paint(y, 36, 155, BODY)
        paint(y, 157, 190, LEADS)
    for y in range(22, HEIGHT):
        rows[y] = list(rows[HEIGHT - 1 - y])

    cap_lines, middle_lines = BAND_LINES[name]
    for x in cap_lines:
        for y in range(1, 43):
            rows[y][x] = OUTLINE
    for x in middle_lines:
        for y in range(5, 39):
            rows[y][x] = OUTLINE
    return rows


def bmp_bytes(rows):
    """Uncompressed 24-bit BMP: rows bottom-up, blue-green-red, 3780 pixels per metre."""
    row_size = (WIDTH * 3 + 3) // 4 * 4
    image_size = row_size * HEIGHT
    offset = 14 + 40
    file_header = struct.pack("<2sIHHI", b"BM", offset + image_size, 0, 0, offset)
    info_header = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 24, 0, image_size, 3780, 3780, 0, 0)
    pixels = bytearray()
    for row in reversed(rows):
        for r, g, b in row:
            pixels += bytes((b, g, r))
        pixels += bytes(row_size - WIDTH * 3)
    return file_header + info_header + bytes(pixels)


def main(argv):
    check = "--check" in argv
    args = [a for a in argv if a != "--check"]
    if len(args) > 1:
        sys.stderr.write(__doc__)
        return 2
    out_dir = args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")
    stale = False
    for name in BAND_LINES:
        path = os.path.join(out_dir, name + ".bmp")
        data = bmp_bytes(draw(name))
        if check:
            try:
                with open(path, "rb") as f:
                    current = f.read()
            except OSError:
                current = None
            if current != data:
                print(path + " is not up to date")
                stale = True
        else:
            with open(path, "wb") as f:
                f.write(data)
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
