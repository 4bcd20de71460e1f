#!/usr/bin/env python3
"""Draws the pictures of the visualiser's graphic-view tool bar as 24-bit BMP
files under data/program. Light grey (192, 192, 192) is the background the
tool bar draws transparent, so the symbols sit on the desktop colour.

qtvbuts2.bmp, 221 x 36: the six command buttons, one 35 x 35 cell every 37
pixels from the left, top row 0: properties (a sheet with slide controls),
print (a printer), load print view (a picture coming out of a folder),
print-list manager (a list with marks), help (a question mark), end (an
open door with an arrow leaving).
qtvrot3d.bmp, 40 x 40: the rotation control: a cube seen from above at the
side, with a curved arrow round it; the four small arrow buttons lie over
its edges (up at 12, -2; right at 28, 13; down at 12, 28; left at -3, 13).
qtvzoom.bmp, 147 x 36: the four view buttons, one 35 x 35 cell every 37
pixels from the left: object selection (a pointer over a tree), zoom
rectangle (a dashed frame with a magnifier), zoom back (a magnifier with a
back arrow), zoom automatic (a magnifier inside four corner marks)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bmp_canvas import Canvas  # noqa: E402

GREY = (192, 192, 192)  # drawn transparent
BLACK, WHITE = (0, 0, 0), (255, 255, 255)
DARK = (96, 96, 96)
BLUE, RED, GREEN = (0, 64, 192), (192, 0, 0), (0, 140, 0)
YELLOW = (240, 200, 40)
GLASS = (200, 230, 255)

CELL = 35
STEP = 37

QUESTION = ["..####..", ".##..##.", ".....##.", "....##..", "...##...", "...##...", "........", "...##..."]


def properties(c, x, y):
    c.box(x + 6, y + 4, x + 28, y + 30, WHITE)
    c.outline(x + 6, y + 4, x + 28, y + 30, BLACK)
    for k, knob in enumerate((12, 22, 16)):
        ly = y + 10 + 8 * k
        c.line(x + 10, ly, x + 24, ly, DARK)
        c.box(x + knob - 1, ly - 3, x + knob + 1, ly + 3, BLUE)


def printer(c, x, y):
    c.box(x + 10, y + 4, x + 24, y + 14, WHITE)  # paper
    c.outline(x + 10, y + 4, x + 24, y + 14, BLACK)
    c.box(x + 4, y + 14, x + 30, y + 26, DARK)  # body
    c.outline(x + 4, y + 14, x + 30, y + 26, BLACK)
    c.box(x + 10, y + 22, x + 24, y + 31, WHITE)  # sheet coming out
    c.outline(x + 10, y + 22, x + 24, y + 31, BLACK)
    for ly in (25, 28):
        c.line(x + 12, y + ly, x + 22, y + ly, DARK)
    c.box(x + 26, y + 17, x + 27, y + 18, GREEN)


def load_view(c, x, y):
    c.polygon([(x + 3, y + 14), (x + 12, y + 14), (x + 14, y + 17), (x + 31, y + 17), (x + 31, y + 31),
               (x + 3, y + 31)], YELLOW)
    c.outline(x + 3, y + 17, x + 31, y + 31, BLACK)
    c.box(x + 9, y + 3, x + 25, y + 21, WHITE)  # the picture rising out
    c.outline(x + 9, y + 3, x + 25, y + 21, BLACK)
    c.line(x + 11, y + 18, x + 17, y + 9, BLUE)
    c.line(x + 17, y + 9, x + 23, y + 15, BLUE)
    c.line(x + 17, y + 26, x + 17, y + 21, RED, 2)


def list_manager(c, x, y):
    c.box(x + 5, y + 3, x + 29, y + 31, WHITE)
    c.outline(x + 5, y + 3, x + 29, y + 31, BLACK)
    for k in range(4):
        ly = y + 8 + 6 * k
        c.box(x + 8, ly - 1, x + 10, ly + 1, GREEN if k != 2 else RED)
        c.line(x + 13, ly, x + 26, ly, BLACK)


def help_mark(c, x, y):
    c.disc(x + 17, y + 17, 14, BLUE)
    c.glyph(x + 9, y + 8, QUESTION, WHITE, 2)


def end_door(c, x, y):
    c.box(x + 4, y + 3, x + 18, y + 31, DARK)  # frame
    c.polygon([(x + 5, y + 4), (x + 14, y + 7), (x + 14, y + 33), (x + 5, y + 30)], (150, 90, 40))  # door open
    c.line(x + 18, y + 17, x + 31, y + 17, RED, 3)
    c.polygon([(x + 25, y + 10), (x + 33, y + 17), (x + 25, y + 24)], RED)


def magnifier(c, x, y):
    c.disc(x + 14, y + 14, 9, BLACK)
    c.disc(x + 14, y + 14, 7, GLASS)
    c.line(x + 21, y + 21, x + 30, y + 30, BLACK, 3)


def object_selection(c, x, y):
    for k, ly in enumerate((6, 14, 22, 30)):  # a small tree
        lx = x + 8 + (0 if k == 0 else 6)
        c.box(lx, y + ly - 2, lx + 4, y + ly + 2, BLUE)
        if k:
            c.line(x + 10, y + ly, lx, y + ly, DARK)
    c.line(x + 10, y + 8, x + 10, y + 30, DARK)
    c.polygon([(x + 20, y + 8), (x + 20, y + 26), (x + 24, y + 22), (x + 27, y + 29), (x + 29, y + 28),
               (x + 26, y + 21), (x + 31, y + 21)], BLACK)


def zoom_rectangle(c, x, y):
    for k in range(3, 32, 4):  # dashed frame
        c.line(x + k, y + 3, x + k + 1, y + 3, BLACK)
        c.line(x + k, y + 31, x + k + 1, y + 31, BLACK)
        c.line(x + 3, y + k, x + 3, y + k + 1, BLACK)
        c.line(x + 31, y + k, x + 31, y + k + 1, BLACK)
    magnifier(c, x + 2, y + 2)


def zoom_back(c, x, y):
    magnifier(c, x + 3, y + 3)
    c.line(x + 12, y + 17, x + 20, y + 17, RED, 2)
    c.polygon([(x + 8, y + 17), (x + 13, y + 12), (x + 13, y + 22)], RED)


def zoom_automatic(c, x, y):
    for cx, cy, dx, dy in ((2, 2, 1, 1), (32, 2, -1, 1), (2, 32, 1, -1), (32, 32, -1, -1)):
        c.line(x + cx, y + cy, x + cx + 6 * dx, y + cy, GREEN, 2)
        c.line(x + cx, y + cy, x + cx, y + cy + 6 * dy, GREEN, 2)
    magnifier(c, x + 3, y + 3)


def strip(path, symbols):
    c = Canvas(STEP * (len(symbols) - 1) + CELL + 1, CELL + 1, GREY)
    for k, draw in enumerate(symbols):
        draw(c, STEP * k, 0)
    c.save(path)


def rotation(path):
    c = Canvas(40, 40, GREY)
    front = [(10, 16), (24, 16), (24, 30), (10, 30)]
    top = [(10, 16), (16, 10), (30, 10), (24, 16)]
    side = [(24, 16), (30, 10), (30, 24), (24, 30)]
    c.polygon(top, (230, 230, 230))
    c.polygon(side, (140, 140, 140))
    c.polygon(front, (200, 200, 200))
    for poly in (front, top, side):
        for a, b in zip(poly, poly[1:] + poly[:1]):
            c.line(a[0], a[1], b[0], b[1], BLACK)
    c.disc(20, 20, 18, BLUE, 16.5)  # the turning ring
    c.polygon([(33, 4), (38, 10), (31, 11)], BLUE)
    c.save(path)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..",
                                                            "data", "program")
    strip(os.path.join(out, "qtvbuts2.bmp"), [properties, printer, load_view, list_manager, help_mark, end_door])
    rotation(os.path.join(out, "qtvrot3d.bmp"))
    strip(os.path.join(out, "qtvzoom.bmp"), [object_selection, zoom_rectangle, zoom_back, zoom_automatic])


if __name__ == "__main__":
    main()
