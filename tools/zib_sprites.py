#!/usr/bin/env python3
"""Writes Zib's pictures (white shapes on transparent ground, tinted in the game) to assets/Zib/.

Each picture is drawn from circles and polygons at four samples a pixel, so edges are smooth.
Run from the repository root: python3 tools/zib_sprites.py
"""
import math
import os
import struct
import zlib

SIZE = 128
SAMPLES = 4
OUT = os.path.join(os.path.dirname(__file__), "..", "assets", "Zib")


def png(path, width, height, rgba):
    raw = b"".join(b"\x00" + bytes(rgba[y * width * 4:(y + 1) * width * 4]) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def inside_polygon(x, y, points):
    hit = False
    j = len(points) - 1
    for i in range(len(points)):
        xi, yi = points[i]
        xj, yj = points[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            hit = not hit
        j = i
    return hit


def draw(shape, alpha=None):
    """shape(x, y) in unit coordinates (0..1, y up) -> covered?; alpha(x, y) -> 0..1 for soft pictures."""
    rgba = bytearray(SIZE * SIZE * 4)
    for py in range(SIZE):
        for px in range(SIZE):
            if alpha:
                a = alpha((px + 0.5) / SIZE, 1.0 - (py + 0.5) / SIZE)
            else:
                n = 0
                for sy in range(SAMPLES):
                    for sx in range(SAMPLES):
                        x = (px + (sx + 0.5) / SAMPLES) / SIZE
                        y = 1.0 - (py + (sy + 0.5) / SAMPLES) / SIZE
                        n += 1 if shape(x, y) else 0
                a = n / (SAMPLES * SAMPLES)
            i = (py * SIZE + px) * 4
            rgba[i:i + 4] = bytes((255, 255, 255, int(round(max(0.0, min(1.0, a)) * 255))))
    return rgba


def draw_colored(layers):
    """Shapes painted in order, each in its own colour: for icons shown untinted."""
    rgba = bytearray(SIZE * SIZE * 4)
    for py in range(SIZE):
        for px in range(SIZE):
            r = g = b = a = 0.0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = (px + (sx + 0.5) / SAMPLES) / SIZE
                    y = 1.0 - (py + (sy + 0.5) / SAMPLES) / SIZE
                    for shape, colour in reversed(layers):
                        if shape(x, y):
                            r, g, b, a = r + colour[0], g + colour[1], b + colour[2], a + 1
                            break
            n = SAMPLES * SAMPLES
            i = (py * SIZE + px) * 4
            if a:
                rgba[i:i + 4] = bytes((int(r / a), int(g / a), int(b / a), int(round(a / n * 255))))
    return rgba


def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, r0, r1):
    return lambda x, y: r0 * r0 <= (x - cx) ** 2 + (y - cy) ** 2 <= r1 * r1


def poly(points):
    return lambda x, y: inside_polygon(x, y, points)


def union(*shapes):
    return lambda x, y: any(s(x, y) for s in shapes)


def minus(a, b):
    return lambda x, y: a(x, y) and not b(x, y)


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def star(cx, cy, r0, r1, points=5, turn=90):
    pts = []
    for k in range(points * 2):
        r = r1 if k % 2 == 0 else r0
        a = math.radians(turn + k * 180 / points)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly(pts)


def gear():
    teeth = []
    for k in range(8):
        a = math.radians(k * 45)
        c, s = math.cos(a), math.sin(a)
        w, r0, r1 = 0.07, 0.3, 0.46
        corners = [(-w, r0), (w, r0), (w, r1), (-w, r1)]
        teeth.append(poly([(0.5 + px * c - py * s, 0.5 + px * s + py * c) for px, py in corners]))
    return minus(union(circle(0.5, 0.5, 0.34), *teeth), circle(0.5, 0.5, 0.14))


PICTURES = {
    "disc": (circle(0.5, 0.5, 0.48), None),
    "ring": (ring(0.5, 0.5, 0.42, 0.49), None),
    "shadow": (None, lambda x, y: 0.55 * max(0.0, 1.0 - (math.hypot(x - 0.5, y - 0.5) / 0.5) ** 2)),
    "gem": (poly([(0.5, 0.06), (0.92, 0.58), (0.72, 0.86), (0.28, 0.86), (0.08, 0.58)]), None),
    "crown": (poly([(0.1, 0.2), (0.9, 0.2), (0.95, 0.75), (0.72, 0.5), (0.5, 0.85), (0.28, 0.5), (0.05, 0.75)]), None),
    "gift": (minus(union(rect(0.12, 0.1, 0.88, 0.62), rect(0.06, 0.62, 0.94, 0.78),
                         circle(0.38, 0.86, 0.1), circle(0.62, 0.86, 0.1)),
                   union(rect(0.46, 0.1, 0.54, 0.78), rect(0.12, 0.6, 0.88, 0.64))), None),
    "play": (poly([(0.3, 0.18), (0.3, 0.82), (0.84, 0.5)]), None),
    "sun": (union(circle(0.5, 0.5, 0.22), *[poly([(0.5 + 0.3 * math.cos(math.radians(a - 8)), 0.5 + 0.3 * math.sin(math.radians(a - 8))),
                                                 (0.5 + 0.46 * math.cos(math.radians(a)), 0.5 + 0.46 * math.sin(math.radians(a))),
                                                 (0.5 + 0.3 * math.cos(math.radians(a + 8)), 0.5 + 0.3 * math.sin(math.radians(a + 8)))])
                                           for a in range(0, 360, 45)]), None),
    "moon": (minus(circle(0.5, 0.5, 0.38), circle(0.68, 0.62, 0.3)), None),
    "gear": (gear(), None),
    "home": (union(poly([(0.5, 0.9), (0.92, 0.52), (0.08, 0.52)]), minus(rect(0.2, 0.1, 0.8, 0.54), rect(0.42, 0.1, 0.58, 0.34))), None),
    "lock": (union(minus(rect(0.2, 0.1, 0.8, 0.56), circle(0.5, 0.33, 0.07)), minus(ring(0.5, 0.6, 0.16, 0.26), rect(0.0, 0.0, 1.0, 0.6))), None),
    "star": (star(0.5, 0.48, 0.2, 0.46), None),
    "speaker": (union(rect(0.14, 0.36, 0.34, 0.64), poly([(0.34, 0.36), (0.6, 0.14), (0.6, 0.86), (0.34, 0.64)]),
                      minus(ring(0.6, 0.5, 0.18, 0.26), rect(0.0, 0.0, 0.62, 1.0))), None),
    "retry": (union(minus(ring(0.5, 0.5, 0.26, 0.38), poly([(0.5, 0.5), (1.0, 0.75), (1.0, 1.0), (0.5, 1.0)])),
                    poly([(0.62, 0.98), (0.62, 0.66), (0.9, 0.82)])), None),
    "share": (union(circle(0.26, 0.5, 0.12), circle(0.74, 0.78, 0.12), circle(0.74, 0.22, 0.12),
                    poly([(0.24, 0.54), (0.72, 0.83), (0.76, 0.74), (0.28, 0.45)]),
                    poly([(0.28, 0.55), (0.76, 0.26), (0.72, 0.17), (0.24, 0.46)])), None),
    "hand": (union(circle(0.5, 0.5, 0.2), ring(0.5, 0.5, 0.3, 0.36)), None),
}


def ball_icon():
    ball = circle(0.5, 0.5, 0.44)
    return [(ball, (255, 92, 120)),
            (lambda x, y: ball(x, y) and y > 0.5 + 0.6 * (x - 0.5), (250, 204, 21)),
            (lambda x, y: ball(x, y) and y < 0.5 - 0.6 * (x - 0.5) - 0.1, (59, 130, 246)),
            (circle(0.36, 0.66, 0.08), (255, 255, 255))]


def word_icon():
    bubble = union(circle(0.5, 0.56, 0.38), poly([(0.22, 0.3), (0.2, 0.06), (0.45, 0.22)]))
    letter = minus(poly([(0.32, 0.34), (0.46, 0.8), (0.54, 0.8), (0.68, 0.34), (0.59, 0.34), (0.5, 0.66), (0.41, 0.34)]),
                   rect(0.0, 0.0, 0.0, 0.0))
    bar = rect(0.4, 0.46, 0.6, 0.52)
    return [(bubble, (174, 61, 119)), (union(letter, bar), (255, 255, 255))]


COLORED = {"ballicon": ball_icon(), "wordicon": word_icon()}


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, (shape, alpha) in PICTURES.items():
        png(os.path.join(OUT, name + ".png"), SIZE, SIZE, draw(shape, alpha))
    for name, layers in COLORED.items():
        png(os.path.join(OUT, name + ".png"), SIZE, SIZE, draw_colored(layers))


if __name__ == "__main__":
    main()
