#!/usr/bin/env python3
"""Writes WaterBall's level maps, hint lines and level table from the designs below.

    assets/Maps/map<N>.json                 the map of level N (its emitters and pieces)
    assets/Json/LinePrompt/Line<N>.json     its hint lines, in the play field's frame
    games/waterball/tables/sources/Level_Item.tsv   one row per level, crowns from the hint's ink

Run it from the repository root, then the table writer:
    python3 tools/waterball_levels.py
    build/tools/waterball_tables games/waterball/tables/sources assets/Pack/ExcelData

A map's frame has its origin at the play field's centre: x from -2.7 to 2.7 inside the side
walls, the floor's top at y = -3.0 and the ceiling's underside at 3.2. Hint points are written in
the field's world frame (x - 49), as the game draws them. Ink is 10 x a line's length; a level's
crowns ask for less than 1.25 (three) and 1.75 (two) times its hint's ink, and its bar holds 2.5.
"""
import json
import math
import os

FIELD_X = -49.0
FLOOR = {"type": "wall", "x": 0, "y": -3.2, "w": 6.4, "h": 0.4}
SIDES = [{"type": "wall", "x": -3.0, "y": 0, "w": 0.6, "h": 10}, {"type": "wall", "x": 3.0, "y": 0, "w": 0.6, "h": 10}]
CEILING = {"type": "wall", "x": 0, "y": 3.4, "w": 6.4, "h": 0.4}


def wall(x, y, w, h, angle=0, name=None):
    piece = {"type": "wall", "x": x, "y": y, "w": w, "h": h, "angle": angle}
    if name:
        piece["name"] = name
    return piece


def cup(x, y, succeed=20, angle=0):
    return {"type": "cup", "x": x, "y": y, "succeedNum": succeed, "angle": angle}


def emitter(x, y, angle=0, spawn=60, state="WATER", wait=10, per=(1, 1), interval=0.015):
    return {"x": x, "y": y, "angle": angle, "spawnNum": spawn, "state": state, "waitTime": wait,
            "minNumPer": per[0], "maxNumPer": per[1], "interval": interval}


def frame(*pieces, ceiling=False):
    return [FLOOR, *SIDES, *([CEILING] if ceiling else []), *pieces]


def ramp(upper, lower, flat_upper=0.8, flat_lower=0.4, support=0.3):
    """A line that lies flat on a ledge, slopes down and lies flat again on a block: resting on two
    level contacts, it stays where it falls whatever the slope. Returns the hint points and the
    two supports under them."""
    (xa, ya), (xb, yb) = upper, lower
    step = 1 if xb > xa else -1
    a_end = xa + step * flat_upper
    b_start = xb - step * flat_lower
    points = [(xa, ya), (a_end, ya), (b_start, yb), (xb, yb)]
    gap = 0.03
    ledge = wall((xa + a_end) / 2, ya - gap - support / 2, flat_upper + 0.1, support)
    block = wall((b_start + xb) / 2, yb - gap - support / 2, flat_lower + 0.1, support)
    return points, [ledge, block]


def clamp(low, high, length=0.7, gap=0.05):
    """A line held at its low end in a slot of two blocks, free at its high end: it stays put while
    gas presses it from below and while nothing does. Returns the hint points and the slot."""
    (xa, ya), (xb, yb) = low, high
    step = 1 if xb > xa else -1
    a_end = xa + step * length
    points = [(xa, ya), (a_end, ya), (xb, yb)]
    middle = (xa + a_end) / 2
    below = wall(middle, ya - gap - 0.12, length + 0.1, 0.24)
    above = wall(middle, ya + gap + 0.12, length + 0.1, 0.24)
    return points, [below, above]


def level(emitters, pieces, lines, guide=0, ceiling=False):
    """A level from its emitters, its own pieces and its hint lines, each a ramp or plain points."""
    hint, supports = [], []
    for line in lines:
        if isinstance(line, tuple):
            points, under = line
            hint.append(points)
            supports.extend(under)
        else:
            hint.append(line)
    return dict(guide=guide, emitters=emitters, pieces=frame(*supports, *pieces, ceiling=ceiling), hint=hint)


LEVELS = [
    # 1: the guide. Water from the left slides down a line resting on a ledge and a block.
    level([emitter(-1.6, 2.6)], [cup(2.0, -2.45)], [ramp((-2.7, 0.8), (1.1, -0.8))], guide=1),
    # 2: the same the other way round.
    level([emitter(1.6, 2.6)], [cup(-2.0, -2.45)], [ramp((2.7, 0.8), (-1.1, -0.8))]),
    # 3: the water falls beside the cup; a line carries it across to fall in.
    level([emitter(-1.5, 2.6)], [{"type": "yellow", "x": 1.6, "y": 0.6, "w": 0.6, "h": 0.6}, cup(0.0, -2.45)],
          [ramp((-2.7, 0.5), (-0.6, -1.5))]),
    # 4: two cups. A tent on a post splits the water between them.
    level([emitter(0.0, 2.6, spawn=70)],
          [wall(0.0, -1.0, 0.3, 2.0), wall(-1.5, -0.85, 0.3, 0.3), wall(1.5, -0.85, 0.3, 0.3),
           cup(-2.0, -2.45, 15), cup(2.0, -2.45, 15)],
          [[(-1.6, -0.67), (-0.8, -0.3), (0.0, 0.05), (0.8, -0.3), (1.6, -0.67)]]),
    # 5: two emitters and one cup in the middle; two lines meet over it.
    level([emitter(-1.8, 2.6, spawn=35), emitter(1.8, 2.6, spawn=35)], [cup(0.0, -2.45, 30)],
          [ramp((-2.7, 0.6), (-0.35, -0.6)), ramp((2.7, 0.6), (0.35, -0.6))]),
    # 6: a sideways emitter throws the water to the right.
    level([emitter(-2.3, 1.9, angle=90)], [cup(2.0, -2.45)], [ramp((-2.7, 0.8), (1.1, -0.8), flat_upper=0.5)]),
    # 7: gas rises from below into a cup hanging upside down; a line held in a slot leads it over.
    # The cup rests upside down on two pegs under its rim.
    level([emitter(-1.5, -2.6, angle=180, state="GAS", spawn=50, wait=12)],
          [cup(1.9, 2.6, 15, angle=180), wall(1.3, 1.95, 0.2, 0.2), wall(2.5, 1.95, 0.2, 0.2)],
          [clamp((-2.7, 0.6), (1.6, 1.6))], ceiling=True),
    # 8: lava falls slowly and runs slowly.
    level([emitter(-1.6, 2.6, state="LAVA", spawn=45, wait=15, interval=0.05)], [cup(2.0, -2.45, 15)],
          [ramp((-2.7, 0.8), (1.1, -0.8))]),
    # 9: a sponge under the tap swallows whatever the line does not catch.
    level([emitter(-0.5, 2.6)], [{"type": "sponge", "x": -0.5, "y": -1.0, "w": 1.6, "h": 0.4}, cup(2.0, -2.45)],
          [ramp((-1.9, 1.4), (1.2, 0.2))]),
    # 10: once the water runs, a block drops onto the line's top end.
    level([emitter(-1.6, 2.6)], [{"type": "drop", "x": -2.3, "y": 1.9, "w": 0.5, "h": 0.3}, cup(2.0, -2.45)],
          [ramp((-2.7, 0.8), (1.1, -0.8))]),
    # 11: the cup stands on a shelf; knocked off it, it falls on the red floor and the level starts over.
    level([emitter(-1.6, 2.6)],
          [wall(2.05, -0.75, 1.3, 0.3), cup(2.05, -0.05, 15),
           {"type": "bound", "x": 0.0, "y": -2.85, "w": 5.4, "h": 0.3}],
          [ramp((-2.7, 1.4), (1.0, 0.6))]),
    # 12: a zigzag of two lines around a blue and a yellow block.
    level([emitter(1.5, 2.6)],
          [{"type": "bule", "x": 1.7, "y": 0.0, "w": 1.3, "h": 0.3}, {"type": "yellow", "x": 0.35, "y": -0.15, "w": 0.5, "h": 0.5},
           cup(2.0, -2.45)],
          [ramp((2.7, 1.5), (-0.4, 0.7), flat_upper=0.6), ramp((-2.7, -0.2), (0.9, -1.4), flat_upper=0.5)]),
]


def length(points):
    return sum(math.dist(a, b) for a, b in zip(points, points[1:]))


def point_text(x, y):
    return json.dumps({"x": round(x + FIELD_X, 2), "y": round(y, 2)}, separators=(",", ":"))


def main():
    os.makedirs("assets/Maps", exist_ok=True)
    os.makedirs("assets/Json/LinePrompt", exist_ok=True)
    rows = ["ID\tLevel\tMap\tUnlockPreposition\tRewardGold\tCrown\tguide"]
    for n, level in enumerate(LEVELS, start=1):
        with open(f"assets/Maps/map{n}.json", "w") as f:
            json.dump({"emitters": level["emitters"], "pieces": level["pieces"]}, f, indent=1)
            f.write("\n")
        hint = {"name": str(n), "lines": [{"points": [point_text(x, y) for x, y in line]} for line in level["hint"]]}
        with open(f"assets/Json/LinePrompt/Line{n}.json", "w") as f:
            json.dump(hint, f, separators=(",", ":"))
            f.write("\n")
        ink = 10 * sum(length(line) for line in level["hint"])
        crown = f"1,{round(ink * 2.5)};2,{round(ink * 1.75)};3,{round(ink * 1.25)}"
        rows.append(f"{n}\t{n}\t{n}\t{n - 1}\t{10 + 5 * n}\t{crown}\t{level.get('guide', 0)}")
    with open("games/waterball/tables/sources/Level_Item.tsv", "w") as f:
        f.write("\n".join(rows) + "\n")


if __name__ == "__main__":
    main()
