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
2 glass, 4 wall, 5 colour-swap gate, 6 hole. Every obstacle row leaves a free lane and rows have
empty lines between them, so each level can be finished by steering; the first level keeps its
middle column clear all the way.
"""
import os
import random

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
        """Columns (0-based) left free in a row: two side by side."""
        if self.rank == 0:
            return {2, 3, 4}
        step = self.rng.choice([-2, -1, -1, 0, 1, 1, 2])
        self.lane_start = max(0, min(COLUMNS - 2, self.lane_start + step))
        return {self.lane_start, self.lane_start + 1}

    def blocks_row(self):
        free = self.lane()
        cells = [""] * COLUMNS
        density = 0.35 + 0.4 * self.hardness() - (0.2 if self.low_end else 0.0)
        for c in range(COLUMNS):
            if c in free or self.rng.random() > density:
                continue
            shape = self.pick_shape()
            colour = self.colour()
            size = 1
            if self.rank > 8 and self.rng.random() < 0.15:
                shape, size = "K", 2  # a wide block: template 13
                cells[c] = cell(shape, colour, (2, 1, 1), 0, (0, 0, 0))
                continue
            rotation = self.rng.choice([0, 0, 15, 30, 45]) if self.rank > 4 else 0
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
        cells = [""] * COLUMNS
        tall = self.rng.choice([16, 24, 32])
        cells[0] = cell("K", 0, (8, tall, 8), kind=4)
        cells[COLUMNS - 1] = cell("K", 0, (8, tall, 8), kind=4)
        self.row(cells)

    def hole_row(self):
        cells = [""] * COLUMNS
        column = self.rng.choice([0, 1, 5, 6]) if self.rank > 0 else 0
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
        choices = [c for c in range(COLUMNS) if c not in free]
        c = self.rng.choice(choices)
        colour = self.colour()
        style = self.rng.random()
        if style < 0.4:
            # A swing across a column and back, spinning.
            motion = (self.rng.choice([0, 5, 10]), 0, 0, self.rng.choice([12, 18]), self.rng.choice([0, 1, 2]),
                      self.rng.choice([20, 30]), 0, 0, self.rng.choice([0, 6, 12]))
        elif style < 0.7:
            # A slow slide sideways that friction stops.
            motion = (self.rng.choice([0, 10]), self.rng.choice([0, 180]), 0, 12, 5, 0, 0, 0, 0)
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


def main():
    out = os.path.join("assets", "Levels")
    os.makedirs(out, exist_ok=True)
    for level_id in ORDER:
        with open(os.path.join(out, "_" + level_id + ".txt"), "w", newline="\n") as f:
            f.write(Level(level_id, False).text())
    for level_id in LOW_END:
        with open(os.path.join(out, "l" + level_id + ".txt"), "w", newline="\n") as f:
            f.write(Level(level_id, True).text())


if __name__ == "__main__":
    main()
