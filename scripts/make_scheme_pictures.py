#!/usr/bin/env python3
"""Draws the pictures of the load-structure checks and load schemes
(data/program/checkpic.bmp, data/program/copysave.bmp) as 24-bit BMP files.

checkpic.bmp, 73 x 56: the legend's symbol of the status sheet, a clipboard
with four ruled lines in the colours of the four line classes; the rest is
pure yellow (255, 255, 0), which the sheet draws transparent so that the
legend's texts beside it stay readable.
copysave.bmp, 360 x 50: the band across the top of "Import / Export", a
sheet of the structure and the desk's drawer with arrows both ways."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bmp_canvas import write_bmp  # noqa: E402

YELLOW = (255, 255, 0)
BLACK = (0, 0, 0)
WHITE = (255, 255, 255)


def inside(x, y, x0, y0, x1, y1):
    return x0 <= x <= x1 and y0 <= y <= y1


def checkpic(x, y):
    # clipboard: board, clip, paper with four lines of the classes
    if inside(x, y, 14, 0, 26, 5):
        return (90, 90, 90) if not inside(x, y, 17, 2, 23, 3) else (200, 200, 200)
    if not inside(x, y, 2, 3, 38, 55):
        return YELLOW
    if x in (2, 38) or y in (3, 55):
        return BLACK
    if not inside(x, y, 6, 8, 34, 51):
        return (176, 128, 64)  # the board
    lines = [(14, BLACK, 2), (24, BLACK, 1), (34, (0, 120, 0), 1), (44, (30, 160, 180), 1)]
    for top, colour, thickness in lines:
        if top <= y < top + thickness and 10 <= x <= 30:
            return colour
    return WHITE


def copysave(x, y):
    # background: a soft vertical gradient
    t = y / 49.0
    bg = (int(232 - 40 * t), int(240 - 30 * t), 255)
    # the sheet of the structure (left)
    if inside(x, y, 40, 6, 72, 44):
        if x in (40, 72) or y in (6, 44):
            return BLACK
        for top in (14, 20, 26, 32, 38):
            if y == top and 46 <= x <= 66:
                return (0, 0, 160)
        return WHITE
    # the desk's drawer (right)
    if inside(x, y, 280, 8, 324, 44):
        if x in (280, 324) or y in (8, 26, 44):
            return BLACK
        if inside(x, y, 296, 15, 308, 18) or inside(x, y, 296, 33, 308, 36):
            return (80, 80, 80)
        return (192, 160, 64)
    # arrows: to the desk above, back below
    for yy, to_right in ((18, True), (32, False)):
        if y == yy and 90 <= x <= 262:
            return (0, 110, 0)
        head = 262 if to_right else 90
        d = (head - x) if to_right else (x - head)
        if 0 <= d <= 8 and abs(y - yy) <= 8 - d and abs(y - yy) <= 5:
            return (0, 110, 0)
    return bg


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "data", "program")
    write_bmp(os.path.join(out, "checkpic.bmp"), 73, 56, checkpic)
    write_bmp(os.path.join(out, "copysave.bmp"), 360, 50, copysave)


if __name__ == "__main__":
    main()
