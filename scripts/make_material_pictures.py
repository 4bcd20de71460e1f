#!/usr/bin/env python3
"""Draws data/program/Beton.bmp and Stahl.bmp, the 17 x 17 pictures beside
the concrete and steel choices of the design options that open the sheets of
a user-defined material: the stress-strain curve of each (concrete: a
parabola rising to a plateau; steel: a line rising to a slightly climbing
yield branch) on white, which is transparent."""
import os
import sys

from bmp_canvas import Canvas, write_bmp

WHITE, BLACK, BLUE = (255, 255, 255), (0, 0, 0), (0, 0, 200)


def axes(c):
    c.line(2, 1, 2, 15, BLACK)
    c.line(2, 15, 16, 15, BLACK)


def concrete():
    c = Canvas(17, 17, WHITE)
    axes(c)
    prev = None
    for x in range(3, 16):
        t = min((x - 3) / 7.0, 1.0)
        y = round(14 - 11 * (1 - (1 - t) ** 2))
        if prev:
            c.line(prev[0], prev[1], x, y, BLUE)
        prev = (x, y)
    return c


def steel():
    c = Canvas(17, 17, WHITE)
    axes(c)
    c.line(3, 14, 6, 4, BLUE)
    c.line(6, 4, 15, 2, BLUE)
    return c


if __name__ == "__main__":
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "data", "program")
    for name, pic in (("Beton.bmp", concrete()), ("Stahl.bmp", steel())):
        write_bmp(os.path.join(out, name), 17, 17, lambda x, y, p=pic: p.px[y][x])
