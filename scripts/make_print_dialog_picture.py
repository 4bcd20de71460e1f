#!/usr/bin/env python3
"""Draws qtvprnp2.bmp under data/program: the faces of the four buttons of the
"Drucken" dialog of the visualiser's table and line-graphics screens, 138 x 25
pixels, drawn from the buttons' fifth pixel on; button k covers the columns
36 k - 1 to 36 k + 32. Light grey (192, 192, 192) is drawn transparent.

The faces: send to the printer (a printer with a sheet), look at it in the
viewer (a page under a magnifier), insert into the print file (a page going
into a folder), cancel (a red cross)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bmp_canvas import Canvas  # noqa: E402

GREY = (192, 192, 192)  # drawn transparent
BLACK, WHITE = (0, 0, 0), (255, 255, 255)
DARK = (96, 96, 96)
GREEN, RED = (0, 140, 0), (200, 0, 0)
YELLOW = (240, 200, 40)
GLASS = (200, 230, 255)
STEP = 36


def page(c, x0, y0, x1, y1):
    c.box(x0, y0, x1, y1, WHITE)
    c.outline(x0, y0, x1, y1, BLACK)
    for ly in range(y0 + 3, y1 - 1, 3):
        c.line(x0 + 2, ly, x1 - 2, ly, DARK)


def printer(c, x):
    c.box(x + 10, 2, x + 22, 9, WHITE)
    c.outline(x + 10, 2, x + 22, 9, BLACK)
    c.box(x + 5, 9, x + 27, 18, DARK)
    c.outline(x + 5, 9, x + 27, 18, BLACK)
    page(c, x + 10, 15, x + 22, 23)
    c.box(x + 24, 11, x + 25, 12, GREEN)


def viewer(c, x):
    page(c, x + 6, 2, x + 20, 21)
    c.disc(x + 20, 12, 6, GLASS)
    c.disc(x + 20, 12, 7, BLACK, 5.5)
    c.line(x + 25, 17, x + 29, 22, BLACK, 2)


def insert(c, x):
    c.polygon([(x + 4, 10), (x + 11, 10), (x + 13, 12), (x + 28, 12), (x + 28, 23), (x + 4, 23)], YELLOW)
    c.outline(x + 4, 12, x + 28, 23, BLACK)
    page(c, x + 11, 1, x + 21, 15)
    c.polygon([(x + 16, 20), (x + 11, 15), (x + 21, 15)], GREEN)


def cancel(c, x):
    c.line(x + 8, 4, x + 24, 20, RED, 3)
    c.line(x + 24, 4, x + 8, 20, RED, 3)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..",
                                                            "data", "program")
    c = Canvas(138, 25, GREY)
    for k, draw in enumerate((printer, viewer, insert, cancel)):
        draw(c, STEP * k)
    c.save(os.path.join(out, "qtvprnp2.bmp"))


if __name__ == "__main__":
    main()
