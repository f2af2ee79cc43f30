#!/usr/bin/env python3
"""Draws WaterBall's few pictures into assets/Texture/: white shapes the game tints.

    white.png            a plain square, stretched into walls, bars and panels
    ball.png             a soft-edged disc: water, gas and lava drops, crowns and icons
    UI_expression_1..3   a cup's face: one drop in (surprised), empty (sad), full (happy)

Run it from the repository root:  python3 tools/waterball_art.py
"""
import math
import os
import struct
import zlib

OUT = os.path.join("assets", "Texture")


def write_png(name, size, pixel):
    rows = bytearray()
    for y in range(size):
        rows.append(0)
        for x in range(size):
            rows.extend(pixel(x + 0.5, y + 0.5))
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b"")
    with open(os.path.join(OUT, name + ".png"), "wb") as f:
        f.write(png)


def coverage(distance_outside):
    """Anti-aliased alpha for a point this far outside an edge (negative inside)."""
    return max(0.0, min(1.0, 0.5 - distance_outside))


def disc(size, radius_frac=0.47):
    c, r = size / 2, size * radius_frac
    def pixel(x, y):
        a = coverage(math.hypot(x - c, y - c) - r)
        return (255, 255, 255, int(255 * a))
    return pixel


def face(size, mood):
    c, r = size / 2, size * 0.46
    ink = (40, 50, 70)
    def pixel(x, y):
        inside = coverage(math.hypot(x - c, y - c) - r)
        if inside <= 0:
            return (0, 0, 0, 0)
        # eyes
        for ex in (c - size * 0.16, c + size * 0.16):
            if math.hypot(x - ex, y - (c - size * 0.1)) < size * 0.06:
                return (*ink, 255)
        # mouth: an arc, up for happy, down for sad, a round "o" when surprised
        dy = y - (c + size * 0.14)
        if mood == "surprised":
            if abs(math.hypot(x - c, dy) - size * 0.08) < size * 0.03:
                return (*ink, 255)
        else:
            bend = 1 if mood == "happy" else -1
            if abs(x - c) < size * 0.2:
                curve = bend * (1 - ((x - c) / (size * 0.2)) ** 2) * size * 0.09
                if abs(dy - curve) < size * 0.035:
                    return (*ink, 255)
        return (255, 255, 255, int(255 * inside))
    return pixel


def main():
    os.makedirs(OUT, exist_ok=True)
    write_png("white", 100, lambda x, y: (255, 255, 255, 255))
    write_png("ball", 64, disc(64))
    write_png("UI_expression_1", 64, face(64, "surprised"))
    write_png("UI_expression_2", 64, face(64, "sad"))
    write_png("UI_expression_3", 64, face(64, "happy"))


if __name__ == "__main__":
    main()
