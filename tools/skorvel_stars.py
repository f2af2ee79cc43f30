#!/usr/bin/env python3
"""Writes the rate prompt's two star pictures into assets/Skorvel/: a filled gold star and an empty
one (a light outline over a faint fill), 256x256 RGBA PNGs, anti-aliased by supersampling. Standard
library only. Run it from the repository root:  python3 tools/skorvel_stars.py
"""
import math
import os
import struct
import zlib

SIZE = 256
SAMPLES = 4  # per pixel side
OUTER, INNER = 118.0, 47.0
OUTLINE = 9.0

STAR = [(SIZE / 2 + (OUTER if i % 2 == 0 else INNER) * math.sin(math.pi * i / 5),
         SIZE / 2 - (OUTER if i % 2 == 0 else INNER) * math.cos(math.pi * i / 5)) for i in range(10)]
EDGES = list(zip(STAR, STAR[1:] + STAR[:1]))


def inside(x, y):
    crossings = 0
    for (x1, y1), (x2, y2) in EDGES:
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            crossings += 1
    return crossings % 2 == 1


def edge_distance(x, y):
    best = 1e9
    for (x1, y1), (x2, y2) in EDGES:
        dx, dy = x2 - x1, y2 - y1
        t = max(0.0, min(1.0, ((x - x1) * dx + (y - y1) * dy) / (dx * dx + dy * dy)))
        best = min(best, math.hypot(x - x1 - t * dx, y - y1 - t * dy))
    return best


def picture(colour_of):
    rows = []
    for py in range(SIZE):
        row = bytearray([0])  # no filter
        for px in range(SIZE):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    r, g, b, a = colour_of(px + (sx + 0.5) / SAMPLES, py + (sy + 0.5) / SAMPLES)
                    acc[0] += r * a
                    acc[1] += g * a
                    acc[2] += b * a
                    acc[3] += a
            n = SAMPLES * SAMPLES
            alpha = acc[3] / n
            rgb = [c / acc[3] if acc[3] > 0 else 0.0 for c in acc[:3]]
            row += bytes(round(255 * v) for v in (*rgb, alpha))
        rows.append(bytes(row))
    return b"".join(rows)


def filled(x, y):
    if not inside(x, y):
        return (0, 0, 0, 0)
    # A slightly darker rim gives the star its shape on a yellow button as well.
    return (0.80, 0.55, 0.05, 1.0) if edge_distance(x, y) < OUTLINE * 0.6 else (1.0, 0.78, 0.10, 1.0)


def empty(x, y):
    if not inside(x, y):
        return (0, 0, 0, 0)
    return (0.85, 0.87, 0.92, 1.0) if edge_distance(x, y) < OUTLINE else (1.0, 1.0, 1.0, 0.12)


def write_png(path, rgba):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rgba, 9)) +
                chunk(b"IEND", b""))


def main():
    out = os.path.join("assets", "Skorvel")
    os.makedirs(out, exist_ok=True)
    write_png(os.path.join(out, "star_full.png"), picture(filled))
    write_png(os.path.join(out, "star_empty.png"), picture(empty))


if __name__ == "__main__":
    main()
