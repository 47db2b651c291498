#!/usr/bin/env python3
"""Draws the eight 16 x 16, 16-colour frames of the busy icon: a bar that fills from the left.

Each frame is transparent but for rows 6 to 9: a one-pixel black outline around an inner area
14 pixels wide and 2 high, filled from the left with pure blue to 2 pixels per frame number.
"""
import struct, sys

SIZE = 16
BAR_TOP, BAR_BOTTOM = 6, 9
# The standard Windows 16-colour palette: 0 is black (also under every transparent pixel), 12 pure blue.
VGA = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
       (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255),
       (255, 0, 255), (0, 255, 255), (255, 255, 255)]
BLACK, BLUE, CLEAR = 0, 12, None


def pixel(frame, x, y):
    if y < BAR_TOP or y > BAR_BOTTOM:
        return CLEAR
    if y in (BAR_TOP, BAR_BOTTOM) or x in (0, SIZE - 1):
        return BLACK
    return BLUE if x <= 2 * frame else CLEAR


def ico(frame):
    rows = range(SIZE - 1, -1, -1)  # DIB rows run bottom-up
    xor = b"".join(bytes((pixel(frame, x, y) or 0) << 4 | (pixel(frame, x + 1, y) or 0) for x in range(0, SIZE, 2))
                   for y in rows)
    # One mask bit per pixel, set where the pixel is transparent; each row padded to 4 bytes.
    mask = b"".join(struct.pack(">H", sum(0x8000 >> x for x in range(SIZE) if pixel(frame, x, y) is CLEAR)) + b"\0\0"
                    for y in rows)
    palette = b"".join(bytes((b, g, r, 0)) for r, g, b in VGA)
    image = struct.pack("<IiiHHIIiiII", 40, SIZE, 2 * SIZE, 1, 4, 0, len(xor) + len(mask), 0, 0, 16, 0) + palette + xor + mask
    return struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", SIZE, SIZE, 16, 0, 1, 4, len(image), 22) + image


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make-search-frames.py OUTDIR")
    for frame in range(8):
        with open(f"{sys.argv[1]}/search{frame}.ico", "wb") as f:
            f.write(ico(frame))


main()
