#!/usr/bin/env python3
"""Writes Skorvel's level texts into assets/Levels/.

Every level of the default order gets a high-end file "_<id>.txt"; a few get a lighter low-end
file "l<id>.txt". Run it from the repository root:  python3 tools/skorvel_levels.py

A level is one header line and obstacle lines; line 1 is the top (reached last) and the last line
the bottom, where the ball starts. Cells are split by ";", an object's fields by "|", and an
optional motion part follows "@":

    shape|colour|scale.x|scale.y|scale.z|rotation|disp.x|disp.y|disp.z|type|pattern[@motion]
    motion: entryTime|directionXY|directionZ|speed|friction|boomerang|spin.x|spin.y|spin.z

Colour 0 is the ball's own colour (pushable), 1 the other one (fatal). Types: 0 block, 1 fixed,
2 glass, 4 wall, 5 colour-swap gate, 6 hole. Every obstacle row leaves a free lane two columns wide,
and nothing reaches into it: not a wide or a turned block from the next column, not a moving block's
swing or slide, not a hole or a wall. From one row to the next the lane moves by one column at
most, so the two lanes share a column and the ball can always climb straight on; the first level
keeps its middle column clear all the way.

  python3 tools/skorvel_levels.py            writes assets/Levels/
  python3 tools/skorvel_levels.py --check    exits 1 if a shipped level differs from what it writes
"""
import os
import random
import sys

ORDER = ("200,201,202,203,204,205,700,701,702,705,703,704,706,708,707,709,712,710,715,716,717,711,718,719,"
         "720,713,721,722,723,714,726,727,729,724,725,728,730,731,732,733,734,735,737,736,738,739,740").split(",")
LOW_END = ["200", "201", "700", "703"]
COLUMNS = 7
SHAPES = "KCDUSHXAWZQLRE"


def cell(shape, colour, scale=(1, 1, 1), rotation=0, disp=(0, 0, 0), kind=0, pattern="", motion=None):
    fields = [shape, str(colour), *map(str, scale), str(rotation), *map(str, disp), str(kind), pattern]
    text = "|".join(fields)
    if motion:
        text += "@" + "|".join(map(str, motion))
    return text


class Level:
    def __init__(self, level_id, low_end):
        self.id = level_id
        self.rank = ORDER.index(level_id)
        self.rng = random.Random(int(level_id) * 7919 + (1 if low_end else 0))
        self.low_end = low_end
        self.rows = []  # top to bottom, each a list of COLUMNS cells
        # The free lane wanders from row to row by at most two columns, starting near the middle,
        # so the ball can always reach the next one in time.
        self.lane_start = 2

    def empty(self, count=1):
        for _ in range(count):
            self.rows.append([""] * COLUMNS)

    def row(self, cells):
        self.rows.append(cells)

    # Difficulty grows along the order; the low-end set is a sparser version.
    def hardness(self):
        return min(1.0, self.rank / 40.0)

    def enemy_share(self):
        return 0.0 if self.rank == 0 else 0.25 + 0.45 * self.hardness()

    def pick_shape(self):
        if self.rank < 2:
            return "K"
        return self.rng.choice(SHAPES[: 4 + int(10 * self.hardness())])

    def colour(self):
        return 1 if self.rng.random() < self.enemy_share() else 0

    def lane(self):
        """Columns (0-based) left free in a row: two side by side, sharing one with the last row's."""
        if self.rank == 0:
            return {2, 3, 4}
        step = self.rng.choice([-1, -1, 0, 1, 1])
        self.lane_start = max(0, min(COLUMNS - 2, self.lane_start + step))
        return self.current_lane()

    def current_lane(self):
        return {self.lane_start, self.lane_start + 1}

    @staticmethod
    def distance(column, free):
        """Columns between a column and the nearest free one."""
        return min(abs(column - f) for f in free)

    def blocks_row(self):
        free = self.lane()
        cells = [""] * COLUMNS
        density = 0.35 + 0.4 * self.hardness() - (0.2 if self.low_end else 0.0)
        taken = [c for c in range(COLUMNS) if c not in free and self.rng.random() <= density]
        for c in taken:
            shape = self.pick_shape()
            colour = self.colour()
            size = 1
            # A wide block (template 13) and one turned past 15 degrees reach into the next
            # columns: only with both of them empty, neither of them free, and inside the track.
            roomy = (c - 1 not in taken and c + 1 not in taken and self.distance(c, free) >= 2
                     and 0 < c < COLUMNS - 1)
            if self.rank > 8 and roomy and self.rng.random() < 0.15:
                shape, size = "K", 2
                cells[c] = cell(shape, colour, (2, 1, 1), 0, (0, 0, 0))
                continue
            turns = [0, 0, 15, 30, 45] if roomy else [0, 0, 15]
            rotation = self.rng.choice(turns) if self.rank > 4 and self.distance(c, free) >= 2 else 0
            kind = 1 if colour == 1 and self.rank > 10 and self.rng.random() < 0.2 else 0
            cells[c] = cell(shape, colour, (size, size, size), rotation, kind=kind)
        self.row(cells)

    def pattern_row(self):
        free = self.lane()
        cells = [""] * COLUMNS
        for c in self.rng.sample([c for c in range(COLUMNS) if c not in free], 2):
            if self.rng.random() < 0.5:
                pattern = "".join(self.rng.choice("0014") for _ in range(4))
                cells[c] = cell("K", 0, (1, 1, 1), 0, kind=0, pattern=pattern)
            else:
                pattern = "".join(self.rng.choice("00144") for _ in range(9))
                cells[c] = cell("S" if self.rng.random() < 0.5 else "K", 0, (1, 1, 1), kind=0, pattern=pattern)
        self.row(cells)

    def glass_row(self):
        free = self.lane()
        cells = [""] * COLUMNS
        for c in range(COLUMNS):
            if c not in free and self.rng.random() < 0.6:
                if self.rng.random() < 0.25:
                    cells[c] = cell("K", 0, kind=2, pattern="0404")  # glass pieces in a pattern
                else:
                    cells[c] = cell(self.pick_shape(), self.rng.choice([0, 1]), kind=2)
        self.row(cells)

    def walls_row(self):
        free = self.current_lane()
        cells = [""] * COLUMNS
        tall = self.rng.choice([16, 24, 32])
        for c in (0, COLUMNS - 1):
            if c not in free:
                cells[c] = cell("K", 0, (8, tall, 8), kind=4)
        self.row(cells)

    def hole_row(self):
        # On the far side from the lane: a hole reaches two columns in from its edge, and its
        # rim pulls the ball in from further still.
        free = self.current_lane()
        cells = [""] * COLUMNS
        column = COLUMNS - 1 if self.distance(COLUMNS - 1, free) >= 3 else 0
        length = self.rng.choice([20, 30])
        cells[column] = cell("P", 0, (length, 10, 10), 0, kind=6)
        self.row(cells)

    def gate_row(self):
        cells = [""] * COLUMNS
        cells[3] = cell("G", 0, kind=5)
        self.row(cells)

    def mover_row(self):
        free = self.lane()
        cells = [""] * COLUMNS
        # A swing or a slide covers up to two columns beside its own: only where that misses the lane.
        choices = [c for c in range(COLUMNS) if self.distance(c, free) >= 3]
        c = self.rng.choice(choices)
        colour = self.colour()
        style = self.rng.random()
        if style < 0.4:
            # A swing across a column and back, spinning.
            motion = (self.rng.choice([0, 5, 10]), 0, 0, self.rng.choice([12, 18]), self.rng.choice([0, 1, 2]),
                      self.rng.choice([20, 30]), 0, 0, self.rng.choice([0, 6, 12]))
        elif style < 0.7:
            # A slow slide sideways, away from the lane, that friction stops.
            away = 0 if c > max(free) else 180
            motion = (self.rng.choice([0, 10]), away, 0, 12, 5, 0, 0, 0, 0)
        else:
            # A block drifting down towards the ball.
            motion = (0, 270, 0, 8, 3, 0, 0, 0, 0)
        cells[c] = cell(self.pick_shape(), colour, motion=motion)
        self.row(cells)

    def build(self):
        if self.rank == 0:
            return self.build_first()
        total = 30 + int(56 * self.hardness()) + self.rng.randrange(6)
        if self.rank < 6:
            total = 24 + 2 * self.rank
        if self.low_end:
            total = max(20, total * 3 // 4)
        self.empty(2)
        features = ["blocks"] * 5
        if self.rank >= 1:
            features += ["pattern"]
        if self.rank >= 2:
            features += ["glass", "walls"]
        if self.rank >= 3:
            features += ["mover"]
        if self.rank >= 4:
            features += ["hole"]
        gates = 0
        while len(self.rows) < total - 3:
            feature = self.rng.choice(features)
            if self.rank >= 5 and gates < 2 and self.rng.random() < 0.08:
                feature = "gate"
                gates += 1
            getattr(self, feature + "_row")()
            gap = 2 if self.hardness() > 0.5 else 3
            self.empty(self.rng.choice([gap, gap, gap + 1]))
        self.empty(3)
        return self.rows

    def build_first(self):
        # The first level: friendly blocks to push, nothing fatal, the middle left clear.
        self.empty(2)
        total = 22 if self.low_end else 28
        while len(self.rows) < total - 3:
            cells = [""] * COLUMNS
            for c in (0, 1, 5, 6):
                if self.rng.random() < (0.35 if self.low_end else 0.55):
                    cells[c] = cell("K", 0)
            self.row(cells)
            self.empty(2)
        self.empty(3)
        return self.rows

    def text(self):
        rows = self.build()
        parity = "P0" if self.rng.random() < 0.5 or self.rank < 5 else "P2"
        header = ";".join(["L" + self.id, "A", "B", "C", parity, "E", "F", "G"])
        lines = [header]
        for number, cells in enumerate(rows, start=1):
            lines.append(";".join([str(number)] + cells))
        return "\n".join(lines) + "\n"


def levels():
    """File name and text of every level, high-end set first."""
    for level_id in ORDER:
        yield "_" + level_id + ".txt", Level(level_id, False).text()
    for level_id in LOW_END:
        yield "l" + level_id + ".txt", Level(level_id, True).text()


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    out = os.path.join(root, "assets", "Levels")
    if "--check" in sys.argv[1:]:
        stale = []
        for name, text in levels():
            try:
                with open(os.path.join(out, name), newline="") as f:
                    if f.read() == text:
                        continue
            except OSError:
                pass
            stale.append(name)
        if stale:
            print("assets/Levels differs from tools/skorvel_levels.py in: " + ", ".join(stale) +
                  " (run python3 tools/skorvel_levels.py)", file=sys.stderr)
            return 1
        return 0
    os.makedirs(out, exist_ok=True)
    for name, text in levels():
        with open(os.path.join(out, name), "w", newline="\n") as f:
            f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
