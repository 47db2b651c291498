#!/usr/bin/env python3
"""Packs RGBA PNG renders into a Windows .ico: 4-bit, 8-bit and 32-bit entries at 16, 32 and 48 pixels,
the sizes older shells ask for in every depth; 32-bit ones at the other sizes; the 256-pixel one kept as
PNG, as Windows Vista and later read it."""
import struct, subprocess, sys

# The standard Windows 16-colour palette, so 4-bit entries look like what old shells expect.
VGA = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
       (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255),
       (255, 0, 255), (0, 255, 255), (255, 255, 255)]
OPAQUE = 128  # palette entries only have on/off transparency; half-covered pixels count as drawn


def load_rgba(png):
    raw = subprocess.run(["convert", png, "-depth", "8", "RGBA:-"], check=True, stdout=subprocess.PIPE).stdout
    size = int(round((len(raw) // 4) ** 0.5))
    if size * size * 4 != len(raw):
        sys.exit(f"{png}: not a square image")
    return size, [tuple(raw[i:i + 4]) for i in range(0, len(raw), 4)]


def lab(c):
    def lin(v):
        v /= 255
        return v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4
    r, g, b = map(lin, c)
    xyz = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.9505, 0.2126 * r + 0.7152 * g + 0.0722 * b, \
          (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.089
    f = [t ** (1 / 3) if t > 0.008856 else 7.787 * t + 16 / 116 for t in xyz]
    return 116 * f[1] - 16, 500 * (f[0] - f[1]), 200 * (f[1] - f[2])


def nearest(pal, c):
    # matching in Lab keeps the green arrows green instead of letting them fall onto grey
    target = lab(c)
    return min(range(len(pal)), key=lambda i: sum((p - t) ** 2 for p, t in zip(lab(pal[i]), target)))


def median_cut(colours, n):
    boxes = [sorted(set(colours))]
    while len(boxes) < n:
        boxes.sort(key=lambda b: max(max(c[k] for c in b) - min(c[k] for c in b) for k in range(3)))
        box = boxes.pop()
        if len(box) < 2:
            boxes.append(box)
            break
        k = max(range(3), key=lambda k: max(c[k] for c in box) - min(c[k] for c in box))
        box.sort(key=lambda c: c[k])
        boxes += [box[:len(box) // 2], box[len(box) // 2:]]
    return [tuple(sum(c[k] for c in b) // len(b) for k in range(3)) for b in boxes if b]


def rows_bottom_up(size, row_bytes):
    return b"".join(row_bytes(y) + b"\0" * (-len(row_bytes(y)) % 4) for y in reversed(range(size)))


def dib(size, px, bits):
    mask = rows_bottom_up(size, lambda y: bytes(
        sum(0x80 >> b for b in range(8) if x + b < size and px[y * size + x + b][3] < OPAQUE)
        for x in range(0, size, 8)))
    if bits == 32:
        pal = []
        xor = rows_bottom_up(size, lambda y: b"".join(
            bytes((b, g, r, a)) for r, g, b, a in px[y * size:(y + 1) * size]))
    else:
        drawn = [p[:3] for p in px if p[3] >= OPAQUE]
        # index 0 stays black: transparent pixels need black under their mask bit
        pal = VGA if bits == 4 else [(0, 0, 0)] + median_cut(drawn, 255)
        cache = {}
        idx = [0 if p[3] < OPAQUE else cache.setdefault(p[:3], nearest(pal, p[:3])) for p in px]
        pal = pal + [(0, 0, 0)] * ((1 << bits) - len(pal))
        if bits == 8:
            xor = rows_bottom_up(size, lambda y: bytes(idx[y * size:(y + 1) * size]))
        else:
            xor = rows_bottom_up(size, lambda y: bytes(
                idx[y * size + x] << 4 | (idx[y * size + x + 1] if x + 1 < size else 0) for x in range(0, size, 2)))
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, bits, 0, len(xor) + len(mask), 0, 0,
                         len(pal), 0)
    return header + b"".join(bytes((b, g, r, 0)) for r, g, b in pal) + xor + mask


def main():
    if len(sys.argv) < 3:
        sys.exit("usage: make-ico.py OUT.ico PNG...")
    entries = []
    for png in sys.argv[2:]:
        size, px = load_rgba(png)
        if size == 256:
            with open(png, "rb") as f:
                entries.append((size, 32, f.read()))
            continue
        for bits in (4, 8, 32) if size in (16, 32, 48) else (32,):
            entries.append((size, bits, dib(size, px, bits)))
    offset = 6 + 16 * len(entries)
    out = struct.pack("<HHH", 0, 1, len(entries))
    for size, bits, data in entries:
        out += struct.pack("<BBBBHHII", size % 256, size % 256, 16 if bits == 4 else 0, 0, 1, bits, len(data), offset)
        offset += len(data)
    with open(sys.argv[1], "wb") as f:
        f.write(out + b"".join(data for _, _, data in entries))


main()
