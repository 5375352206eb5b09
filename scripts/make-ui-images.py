#!/usr/bin/env python3
"""Draws the screens' round images (the loading icon's ring and its badge) into assets/ui/ as PNG files."""
import math
import struct
import zlib
from pathlib import Path

OUT = Path(__file__).resolve().parent.parent / "assets" / "ui"
SIZE = 128
# Samples per pixel along each axis, for smooth edges.
SUPER = 4


def coverage(x, y, inside):
    """The share of a pixel's samples for which inside(dx, dy) holds, dx and dy from the centre in [-1, 1]."""
    hits = 0
    for sy in range(SUPER):
        for sx in range(SUPER):
            dx = ((x + (sx + 0.5) / SUPER) / SIZE) * 2.0 - 1.0
            dy = ((y + (sy + 0.5) / SUPER) / SIZE) * 2.0 - 1.0
            hits += 1 if inside(dx, dy) else 0
    return hits / (SUPER * SUPER)


def write_png(path, inside):
    """White pixels whose alpha is the shape's coverage."""
    rows = bytearray()
    for y in range(SIZE):
        rows.append(0)
        for x in range(SIZE):
            alpha = round(255 * coverage(x, y, inside))
            rows.extend((255, 255, 255, alpha))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9))
    path.write_bytes(png + chunk(b"IEND", b""))


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    # A ring a fifth of the image's width thick.
    write_png(OUT / "LoadingRing.png", lambda dx, dy: 0.6 <= math.hypot(dx, dy) <= 0.98)
    write_png(OUT / "Disc.png", lambda dx, dy: math.hypot(dx, dy) <= 0.98)


if __name__ == "__main__":
    main()
