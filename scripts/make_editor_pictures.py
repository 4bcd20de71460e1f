#!/usr/bin/env python3
"""Draws the pictures of the load-structure editor's main sheet as 24-bit BMP
files under data/program:

Einwbuts.bmp, 616 x 80: the button bar. The top 40 rows are the bar behind the
buttons, a soft vertical gradient with one 32 x 32 symbol per button at
x = 5 + 37 k, y = 4 (k the button's place, left to right: schemes, new action,
new folder, new load case, new imperfection, remarks, delete, display
standard, overview, renumbering, group names, check, cancel, help, end). The
bottom 40 rows hold the symbol of the optional import button in its cell
(k = 15), drawn onto the bar only when the host offers importing.
del_lpic.bmp, 64 x 64: a load picture (a beam under load arrows) struck
through in red, on magenta (255, 0, 255), which the sheet draws transparent.
The information mark beside the editor's note is the check editor's
infospot.bmp (scripts/make_check_editor_pictures.py)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bmp_canvas import Canvas  # noqa: E402

BLACK, WHITE = (0, 0, 0), (255, 255, 255)
GREEN, RED, BLUE = (0, 150, 0), (200, 0, 0), (0, 0, 200)
MAGENTA = (255, 0, 255)

# 5 x 7 glyphs of the few characters the symbols use.
GLYPHS = {
    "1": ["..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "2": [".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"],
    "3": [".###.", "#...#", "....#", "..##.", "....#", "#...#", ".###."],
    "A": [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "B": ["####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."],
    "D": ["####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."],
    "I": [".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "N": ["#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"],
    "?": [".###.", "#...#", "....#", "...#.", "..#..", ".....", "..#.."],
}


def text(c, x, y, string, colour, scale=1):
    """The string in the glyphs above, 6 pixels (times scale) a character."""
    for ch in string:
        c.glyph(x, y, GLYPHS[ch], colour, scale)
        x += 6 * scale


def plus(c, x, y):
    c.box(x + 22, y + 2, x + 24, y + 12, GREEN)
    c.box(x + 18, y + 6, x + 28, y + 8, GREEN)


def sheet(c, x, y, colour):
    c.box(x + 6, y + 8, x + 22, y + 29, WHITE)
    c.outline(x + 6, y + 8, x + 22, y + 29, BLACK)
    for ly in range(13, 28, 3):
        c.line(x + 9, y + ly, x + 19, y + ly, colour)


def symbol(c, k, x, y):
    """The symbol of button place k with its cell's top left corner at (x, y)."""
    if k == 0:  # schemes: a drawer of the desk with arrows in and out
        c.box(x + 4, y + 12, x + 27, y + 28, (192, 160, 64))
        c.outline(x + 4, y + 12, x + 27, y + 28, BLACK)
        c.box(x + 12, y + 19, x + 19, y + 21, (80, 80, 80))
        c.line(x + 9, y + 2, x + 9, y + 9, GREEN, 2), c.line(x + 6, y + 6, x + 9, y + 9, GREEN, 2)
        c.line(x + 22, y + 2, x + 22, y + 9, BLUE, 2), c.line(x + 22, y + 2, x + 25, y + 5, BLUE, 2)
    elif k == 1:  # new action: a load arrow onto a beam
        c.box(x + 8, y + 4, x + 11, y + 14, BLUE)
        for i in range(6):
            c.line(x + 4 + i, y + 14 + i, x + 15 - i, y + 14 + i, BLUE)
        c.box(x + 2, y + 22, x + 22, y + 27, (224, 192, 64))
        c.outline(x + 2, y + 22, x + 22, y + 27, BLACK)
        plus(c, x, y)
    elif k == 2:  # new folder
        c.box(x + 3, y + 12, x + 11, y + 14, (192, 160, 64))
        c.box(x + 3, y + 14, x + 24, y + 28, (224, 192, 64))
        c.outline(x + 3, y + 14, x + 24, y + 28, BLACK)
        plus(c, x, y)
    elif k == 3:  # new load case
        sheet(c, x - 3, y, BLUE)
        plus(c, x + 2, y)
    elif k == 4:  # new imperfection: an inclined column on its base
        c.line(x + 8, y + 26, x + 16, y + 6, BLACK, width=3, from_corner=True)
        c.box(x + 3, y + 27, x + 20, y + 29, (120, 120, 120))
        plus(c, x, y)
    elif k == 5:  # remarks: a yellow note with writing
        c.box(x + 5, y + 5, x + 26, y + 27, (255, 240, 140))
        c.outline(x + 5, y + 5, x + 26, y + 27, (120, 100, 0))
        for ly in (10, 15, 20):
            c.line(x + 8, y + ly, x + 23, y + ly, (60, 60, 60))
    elif k == 6:  # delete: a bin
        c.box(x + 7, y + 9, x + 24, y + 28, (150, 150, 150))
        c.outline(x + 7, y + 9, x + 24, y + 28, BLACK)
        c.box(x + 5, y + 6, x + 26, y + 8, (90, 90, 90))
        c.box(x + 13, y + 3, x + 18, y + 5, (90, 90, 90))
        for lx in (12, 16, 20):
            c.line(x + lx, y + 12, x + lx, y + 25, (60, 60, 60))
    elif k == 7:  # display standard
        text(c, x + 7, y + 5, "DI", BLUE)
        text(c, x + 10, y + 17, "N", BLUE)
        c.outline(x + 3, y + 2, x + 28, y + 28, BLUE)
    elif k == 8:  # overview: a table
        c.box(x + 3, y + 5, x + 28, y + 27, WHITE)
        for ly in (5, 11, 16, 21, 27):
            c.line(x + 3, y + ly, x + 28, y + ly, BLACK)
        for lx in (3, 11, 28):
            c.line(x + lx, y + 5, x + lx, y + 27, BLACK)
        c.box(x + 4, y + 6, x + 27, y + 10, (176, 176, 176))
    elif k == 9:  # renumbering
        text(c, x + 2, y + 12, "123", BLACK)
    elif k == 10:  # group names
        text(c, x + 4, y + 7, "A", RED)
        text(c, x + 17, y + 17, "B", BLUE)
    elif k == 11:  # check: a magnifier
        c.disc(x + 13, y + 12, 9, BLACK)
        c.disc(x + 13, y + 12, 7, (200, 230, 255))
        c.line(x + 19, y + 19, x + 27, y + 27, BLACK, width=3, from_corner=True)
    elif k == 12:  # cancel: a red cross
        c.line(x + 6, y + 6, x + 24, y + 24, RED, width=3, from_corner=True)
        c.line(x + 24, y + 6, x + 6, y + 24, RED, width=3, from_corner=True)
    elif k == 13:  # help
        text(c, x + 6, y + 2, "?", BLUE, 3)
    elif k == 14:  # end: a green tick
        c.line(x + 5, y + 16, x + 12, y + 24, GREEN, width=3, from_corner=True)
        c.line(x + 12, y + 24, x + 26, y + 6, GREEN, width=3, from_corner=True)
    elif k == 15:  # import: an arrow into a tray
        c.box(x + 13, y + 3, x + 18, y + 15, GREEN)
        for i in range(7):
            c.line(x + 9 + i, y + 15 + i, x + 22 - i, y + 15 + i, GREEN)
        c.box(x + 3, y + 24, x + 28, y + 28, (120, 120, 120))
        c.line(x + 3, y + 20, x + 3, y + 28, (120, 120, 120), 2)
        c.line(x + 27, y + 20, x + 27, y + 28, (120, 120, 120), 2)


def bar_background(x, y):
    t = (y % 40) / 39.0
    return (int(236 - 36 * t), int(232 - 32 * t), int(214 - 30 * t))


def einwbuts():
    c = Canvas(616, 80, bar_background)
    for k in range(15):
        symbol(c, k, 5 + 37 * k, 4)
    symbol(c, 15, 5 + 37 * 15, 44)
    return c


def del_lpic():
    c = Canvas(64, 64, lambda x, y: MAGENTA)
    c.box(4, 40, 59, 47, (224, 192, 64))
    c.outline(4, 40, 59, 47, BLACK)
    for ax in (12, 28, 44):
        c.box(ax, 10, ax + 3, 28, BLUE)
        for i in range(6):
            c.line(ax - 4 + i, 28 + i, ax + 7 - i, 28 + i, BLUE)
    c.line(6, 6, 57, 57, RED, width=4, from_corner=True)
    c.line(57, 6, 6, 57, RED, width=4, from_corner=True)
    return c


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    out = args[0] if args else os.path.join(os.path.dirname(__file__), "..", "data", "program")
    pictures = {"Einwbuts.bmp": einwbuts(), "del_lpic.bmp": del_lpic()}
    for name, c in pictures.items():
        c.save(os.path.join(out, name))


if __name__ == "__main__":
    main()
