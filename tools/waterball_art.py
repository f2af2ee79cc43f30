#!/usr/bin/env python3
"""Draws WaterBall's few pictures into assets/Texture/: white shapes the game tints.

    white.png            a plain square, stretched into walls, bars and panels
    ball.png             a soft-edged disc: crowns, icons, the pen tip
    drop.png             a wider disc, a drop's picture (at its 0.3 scale it spreads past its body)
    UI_expression_1..3   a cup's face: one drop in (surprised), empty (sad), full (happy)
    flower_1..4          the shop's flowers: petals round a centre, each its own colours
    pen_1..4             the shop's pens: a body with a tip, pointing down
    UI_Icon_SY_01, _02   the sound switch: a speaker with waves, and crossed out
    gold.png, spin.png   the wheel's prizes: a coin, and a wheel for one more spin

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


def flower(size, petals, petal_rgb, centre_rgb):
    c = size / 2
    def pixel(x, y):
        dx, dy = x - c, y - c
        r = math.hypot(dx, dy)
        if r < size * 0.16:
            return (*centre_rgb, 255)
        angle = math.atan2(dy, dx)
        # A petal's edge: the radius swells petals times round the circle.
        edge = size * (0.30 + 0.16 * abs(math.cos(petals * angle / 2)))
        a = coverage(r - edge)
        return (*petal_rgb, int(255 * a)) if a > 0 else (0, 0, 0, 0)
    return pixel


def pen(size, body_rgb, tip_rgb):
    def pixel(x, y):
        u, v = x / size, y / size
        half = 0.16
        if v < 0.72:
            inside = abs(u - 0.5) < half and v > 0.04
            return (*body_rgb, 255) if inside else (0, 0, 0, 0)
        # The tip narrows to a point at the bottom.
        width = half * (1.0 - (v - 0.72) / 0.26)
        return (*tip_rgb, 255) if abs(u - 0.5) < width else (0, 0, 0, 0)
    return pixel


def speaker(size, on):
    c = size / 2
    def pixel(x, y):
        u, v = x / size, y / size
        body = 0.22 < u < 0.42 and 0.38 < v < 0.62
        cone = 0.42 <= u < 0.6 and abs(v - 0.5) < 0.12 + (u - 0.42) * 1.1
        wave = on and u > 0.62 and any(abs(math.hypot(x - c * 0.9, y - c) - size * r) < size * 0.03
                                        for r in (0.2, 0.3)) and abs(v - 0.5) < 0.3
        cross = not on and u > 0.62 and (abs((u - 0.62) - abs(v - 0.5)) < 0.03) and abs(v - 0.5) < 0.16
        return (40, 50, 70, 255) if body or cone or wave or cross else (0, 0, 0, 0)
    return pixel


def coin(size):
    c = size / 2
    def pixel(x, y):
        r = math.hypot(x - c, y - c)
        a = coverage(r - size * 0.46)
        if a <= 0:
            return (0, 0, 0, 0)
        rim = abs(r - size * 0.34) < size * 0.04
        return (200, 140, 20, 255) if rim else (250, 200, 40, int(255 * a))
    return pixel


def wheel(size):
    c = size / 2
    def pixel(x, y):
        r = math.hypot(x - c, y - c)
        a = coverage(r - size * 0.46)
        if a <= 0:
            return (0, 0, 0, 0)
        slice_ = int((math.atan2(y - c, x - c) + math.pi) / (math.pi / 3)) % 2
        return ((240, 120, 40) if slice_ else (255, 220, 120)) + (int(255 * a),)
    return pixel


def main():
    os.makedirs(OUT, exist_ok=True)
    write_png("white", 100, lambda x, y: (255, 255, 255, 255))
    write_png("ball", 64, disc(64))
    write_png("drop", 90, disc(90))
    write_png("UI_expression_1", 64, face(64, "surprised"))
    write_png("UI_expression_2", 64, face(64, "sad"))
    write_png("UI_expression_3", 64, face(64, "happy"))
    write_png("flower_1", 64, flower(64, 8, (255, 255, 255), (250, 200, 40)))
    write_png("flower_2", 64, flower(64, 5, (235, 60, 80), (255, 220, 90)))
    write_png("flower_3", 64, flower(64, 6, (150, 100, 230), (250, 240, 200)))
    write_png("flower_4", 64, flower(64, 12, (255, 200, 30), (120, 70, 30)))
    write_png("pen_1", 64, pen(64, (90, 95, 110), (40, 40, 45)))
    write_png("pen_2", 64, pen(64, (40, 110, 230), (20, 60, 160)))
    write_png("pen_3", 64, pen(64, (245, 245, 235), (120, 90, 60)))
    write_png("pen_4", 64, pen(64, (230, 180, 40), (60, 50, 40)))
    write_png("UI_Icon_SY_01", 64, speaker(64, True))
    write_png("UI_Icon_SY_02", 64, speaker(64, False))
    write_png("gold", 64, coin(64))
    write_png("spin", 64, wheel(64))


if __name__ == "__main__":
    main()
