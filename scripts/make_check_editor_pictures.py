#!/usr/bin/env python3
"""Draws the pictures of the check editor into data/program:

nchwbuts.bmp, 402 x 30, 24 bits: the strip under the editor's button bar,
  eleven faces of 32 x 30 pixels, 37 pixels apart, in the bar's order (new
  check, new envelope rule, new combination, generate, comments, delete,
  settings, check state, cancel, help, end).
nchwlkom.bmp, 44 x 249, 24 bits: the faces of the combination page's
  buttons (next, previous, duplicate, overview, fill the table, and the
  four table modes), each where its button stands.
nchwrule.bmp, 240 x 80, 24 bits: the panel of the generation-rule page
  with the faces of its two buttons (list the combinations, edit the rule)
  at (20, 16) and (172, 16), 48 x 48 each.
  In these three pictures silver (192, 192, 192) is transparent.
infospot.bmp, 32 x 32, 24 bits: the information mark beside the editors'
  notes; cyan (0, 255, 255) is transparent.
nchwbaum0.bmp ... nchwbaum3.bmp, 20 x 14, 8 bits: the tree items of a
  check, an envelope rule, a combination and a generation rule; a pixel's
  value is an entry of the picture's colour table, the editor's colour sets
  1 to 4 (the last entry named below is the transparent one)."""
import math
import os
import sys

from bmp_canvas import Canvas
from make_tree_pictures import bmp as indexed_bmp

SILVER = (192, 192, 192)
CYAN = (0, 255, 255)
BLACK, WHITE = (0, 0, 0), (255, 255, 255)
PAPER, SHADOW = (252, 252, 244), (128, 128, 128)
LIGHT_GREY, MID_GREY = (210, 210, 210), (150, 150, 150)
BLUE, DARK_BLUE = (0, 0, 192), (0, 40, 120)
RED, DARK_RED = (220, 0, 0), (140, 0, 0)
GREEN, DARK_GREEN = (0, 160, 0), (0, 100, 0)
YELLOW, OLIVE = (255, 220, 40), (128, 128, 0)
BROWN, WOOD = (120, 80, 30), (176, 128, 64)


# ---- shared motifs -------------------------------------------------------------

def sheet(cv, x0, y0, x1, y1):
    """A sheet of paper with a shadow to its lower right."""
    cv.box(x0 + 2, y1 + 1, x1 + 1, y1 + 1, SHADOW)
    cv.box(x1 + 1, y0 + 2, x1 + 1, y1 + 1, SHADOW)
    cv.box(x0, y0, x1, y1, PAPER)
    cv.outline(x0, y0, x1, y1, BLACK)


def new_mark(cv, cx, cy):
    """A green disc with a white plus: something is added."""
    cv.disc(cx, cy, 5.2, DARK_GREEN)
    cv.disc(cx, cy, 4.3, GREEN)
    cv.line(cx - 2, cy, cx + 2, cy, WHITE)
    cv.line(cx, cy - 2, cx, cy + 2, WHITE)


def tick(cv, x, y, size, colour, width=2):
    cv.line(x, y, x + size // 3, y + size // 3, colour, width)
    cv.line(x + size // 3, y + size // 3, x + size, y - size // 2, colour, width)


def envelope_curves(cv, x0, y0, x1, y1):
    """The upper and lower bound of an envelope over a grey axis."""
    mid = (y0 + y1) // 2
    cv.line(x0, mid, x1, mid, MID_GREY)
    half = (y1 - y0) / 2 - 1
    for x in range(x0, x1 + 1):
        t = (x - x0) / max(1, x1 - x0)
        lift = round(half * (0.35 + 0.65 * abs(math.sin(math.pi * 1.5 * t))))
        cv.box(x, mid - lift - 1, x, mid - lift, BLUE)
        cv.box(x, mid + lift, x, mid + lift + 1, BLUE)


def factor_rows(cv, x0, y0, x1, rows, pitch=4):
    """Rows of a combination: a load case in black, its factor in red."""
    split = x0 + (x1 - x0) // 3
    for k in range(rows):
        y = y0 + pitch * k
        cv.line(x0, y, split - 2, y, BLACK)
        cv.line(split + 1, y, x1, y, RED)


def table(cv, x0, y0, columns, rows, fills, cell_w=6, cell_h=4):
    """A grid of cells; fills names each column's colour."""
    x1, y1 = x0 + columns * cell_w, y0 + rows * cell_h
    for c in range(columns):
        cv.box(x0 + c * cell_w, y0, x0 + (c + 1) * cell_w, y1, fills[c])
    for c in range(columns + 1):
        cv.line(x0 + c * cell_w, y0, x0 + c * cell_w, y1, BLACK)
    for r in range(rows + 1):
        cv.line(x0, y0 + r * cell_h, x1, y0 + r * cell_h, BLACK)
    return x1, y1


def gear(cv, cx, cy, radius, face, edge):
    """A cogwheel of eight teeth with a hole, outlined in the edge colour."""
    def solid(x, y):
        r = math.hypot(x - cx, y - cy)
        tooth = math.cos(8 * math.atan2(y - cy, x - cx)) > -0.1
        return radius * 0.3 < r <= radius * 0.72 or (r <= radius and tooth and r > radius * 0.3)

    for y in range(int(cy - radius) - 1, int(cy + radius) + 2):
        for x in range(int(cx - radius) - 1, int(cx + radius) + 2):
            if solid(x, y):
                inner = all(solid(x + dx, y + dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
                cv.dot(x, y, face if inner else edge)


def magnifier(cv, cx, cy, radius):
    cv.disc(cx, cy, radius, BLACK, radius - 1.6)
    cv.disc(cx, cy, radius - 1.6, (220, 235, 255))
    k = radius * 0.7
    cv.line(round(cx + k), round(cy + k), round(cx + k + 5), round(cy + k + 5), BROWN, 3)


def arrow(cv, x0, y, x1, colour, head=4):
    """A horizontal arrow from x0 to x1 (either way)."""
    cv.line(x0, y, x1, y, colour, 2)
    d = 1 if x1 > x0 else -1
    cv.polygon([(x1 + d, y), (x1 - d * head, y - head), (x1 - d * head, y + head)], colour)


QUESTION = ["..####..", ".##..##.", ".....##.", "....##..", "...##...", "...##...", "........", "...##..."]
LETTER_I = ["..##..", "..##..", "......", "......", "####..", "..##..", "..##..", "..##..", "..##..", "..##..",
            "..##..", "..##..", "######", "######"]


# ---- the button bar ----------------------------------------------------------------

def bar_new_check(cv, x):
    sheet(cv, x + 5, 3, x + 21, 26)
    tick(cv, x + 8, 17, 10, GREEN, 3)
    new_mark(cv, x + 24, 8)


def bar_new_envelope(cv, x):
    sheet(cv, x + 5, 3, x + 21, 26)
    envelope_curves(cv, x + 7, 9, x + 19, 23)
    new_mark(cv, x + 24, 8)


def bar_new_combination(cv, x):
    sheet(cv, x + 5, 3, x + 21, 26)
    factor_rows(cv, x + 8, 8, x + 18, 5)
    new_mark(cv, x + 24, 8)


def bar_generate(cv, x):
    gear(cv, x + 10, 14, 8, YELLOW, OLIVE)
    for k in range(3):
        sheet(cv, x + 18 + 2 * k, 8 + 3 * k, x + 25 + 2 * k, 19 + 3 * k)
    arrow(cv, x + 4, 25, x + 16, RED, 3)


def bar_comment(cv, x):
    cv.polygon([(x + 8, 18), (x + 14, 18), (x + 7, 26)], BLACK)
    cv.polygon([(x + 9, 17), (x + 13, 17), (x + 9, 23)], WHITE)
    cv.box(x + 4, 4, x + 27, 19, WHITE)
    cv.outline(x + 4, 4, x + 27, 19, BLACK)
    cv.box(x + 9, 18, x + 12, 19, WHITE)
    for k in range(3):
        cv.line(x + 8, 8 + 4 * k, x + 23 - 4 * (k == 2), 8 + 4 * k, MID_GREY)


def bar_delete(cv, x):
    cv.line(x + 8, 6, x + 23, 23, DARK_RED, 4)
    cv.line(x + 23, 6, x + 8, 23, DARK_RED, 4)
    cv.line(x + 8, 6, x + 23, 23, RED, 2)
    cv.line(x + 23, 6, x + 8, 23, RED, 2)


def bar_settings(cv, x):
    for k, knob in enumerate((10, 20, 14)):
        y = 8 + 7 * k
        cv.line(x + 5, y, x + 26, y, MID_GREY, 2)
        cv.box(x + knob - 2, y - 3, x + knob + 2, y + 3, BLUE)
        cv.outline(x + knob - 2, y - 3, x + knob + 2, y + 3, DARK_BLUE)


def bar_check_state(cv, x):
    cv.box(x + 7, 4, x + 24, 27, WOOD)
    cv.outline(x + 7, 4, x + 24, 27, BLACK)
    cv.box(x + 10, 7, x + 21, 25, WHITE)
    cv.box(x + 12, 2, x + 19, 5, MID_GREY)
    for k, colour in enumerate((BLACK, BLACK, DARK_GREEN, (30, 160, 180))):
        cv.line(x + 12, 11 + 4 * k, x + 19, 11 + 4 * k, colour)


def bar_cancel(cv, x):
    cv.disc(x + 15.5, 14.5, 10, RED, 7.2)
    cv.line(x + 9, 21, x + 22, 8, RED, 3)


def bar_help(cv, x):
    cv.disc(x + 15.5, 14.5, 11, DARK_BLUE)
    cv.disc(x + 15.5, 14.5, 10, BLUE)
    cv.glyph(x + 12, 10, QUESTION, WHITE)


def bar_end(cv, x):
    cv.box(x + 5, 3, x + 18, 27, BROWN)
    cv.polygon([(x + 7, 5), (x + 15, 8), (x + 15, 28), (x + 7, 25)], WOOD)
    cv.dot(x + 13, 16, BLACK)
    arrow(cv, x + 17, 15, x + 27, GREEN, 4)


BAR = [bar_new_check, bar_new_envelope, bar_new_combination, bar_generate, bar_comment, bar_delete, bar_settings,
       bar_check_state, bar_cancel, bar_help, bar_end]
BAR_PITCH, BAR_FACE_W, BAR_FACE_H = 37, 32, 30


def button_bar():
    cv = Canvas(BAR_PITCH * (len(BAR) - 1) + BAR_FACE_W, BAR_FACE_H, SILVER)
    for k, draw in enumerate(BAR):
        draw(cv, BAR_PITCH * k)
    return cv


# ---- the combination page -------------------------------------------------------------

def vertical_arrow(cv, cx, y0, y1, colour):
    cv.line(cx, y0, cx, y1, colour, 3)
    d = 1 if y1 > y0 else -1
    cv.polygon([(cx - 5, y1), (cx + 6, y1), (cx, y1 + d * 6)], colour)


def mode_face(cv, top, fills, lock=False, follows=None):
    x1, y1 = table(cv, 4, top + 7, 4, 3, fills, cell_w=5, cell_h=4)
    if lock:
        cv.disc(x1 + 5.5, top + 10, 2.6, BLACK, 1.4)
        cv.box(x1 + 3, top + 11, x1 + 8, top + 17, DARK_RED)
    if follows is not None:
        # the factor column (the fourth) drives the column it follows
        x_from, x_to = 4 + 5 * 3 + 2, 4 + 5 * follows + 2
        cv.line(x_from, top + 4, x_from, top + 6, RED)
        cv.line(x_to, top + 4, x_from, top + 4, RED)
        cv.polygon([(x_to - 2, top + 4), (x_to + 1, top + 1), (x_to + 1, top + 7)], RED)


def combination_page():
    """Faces in the picture's pixels: a button at (x, y) of the page covers
    (x - 557, y - 182) on; the bevel takes its outer two pixels."""
    cv = Canvas(44, 249, SILVER)
    # next (down) and previous (up)
    vertical_arrow(cv, 7, 3, 10, BLUE)
    vertical_arrow(cv, 25, 15, 7, BLUE)
    # duplicate: a sheet and its copy
    sheet(cv, 6, 25, 17, 40)
    sheet(cv, 13, 28, 24, 43)
    factor_rows(cv, 15, 32, 22, 3)
    # overview: a table under a magnifier
    table(cv, 3, 56, 4, 5, [WHITE] * 4, cell_w=5, cell_h=5)
    magnifier(cv, 19, 70, 5)
    # fill the table anew: an empty table with a red spark
    table(cv, 3, 99, 4, 3, [WHITE] * 4, cell_w=5, cell_h=5)
    cv.line(28, 100, 28, 108, RED)
    cv.line(24, 104, 32, 104, RED)
    cv.line(25, 101, 31, 107, RED)
    cv.line(31, 101, 25, 107, RED)
    # the table modes: not editable, psi and gamma, factor to psi, factor to gamma
    mode_face(cv, 136, [LIGHT_GREY] * 4, lock=True)
    mode_face(cv, 161, [LIGHT_GREY, YELLOW, YELLOW, LIGHT_GREY])
    mode_face(cv, 186, [LIGHT_GREY, WHITE, LIGHT_GREY, YELLOW], follows=1)
    mode_face(cv, 211, [LIGHT_GREY, LIGHT_GREY, WHITE, YELLOW], follows=2)
    return cv


# ---- the generation-rule page --------------------------------------------------------------

def generation_page():
    cv = Canvas(240, 80, SILVER)
    cv.box(2, 4, 237, 75, (255, 251, 240))
    cv.outline(2, 4, 237, 75, MID_GREY)
    # the rule in the middle, arrows out to the two buttons
    sheet(cv, 104, 18, 134, 58)
    gear(cv, 119, 38, 11, YELLOW, OLIVE)
    arrow(cv, 100, 40, 76, GREEN)
    arrow(cv, 139, 40, 163, RED)
    # list the combinations: a sheet of rows
    sheet(cv, 30, 22, 56, 58)
    factor_rows(cv, 34, 28, 52, 7)
    # edit the rule: a sheet with a pencil
    sheet(cv, 180, 22, 206, 58)
    gear(cv, 193, 36, 7, YELLOW, OLIVE)
    cv.line(188, 57, 210, 33, DARK_BLUE, 4)
    cv.line(189, 56, 209, 34, YELLOW, 2)
    cv.polygon([(184, 61), (186, 54), (191, 59)], BLACK)
    return cv


# ---- the information mark ----------------------------------------------------------------------

def info_spot():
    cv = Canvas(32, 32, CYAN)
    cv.disc(15.5, 15.5, 15, (200, 120, 0))
    cv.disc(15.5, 15.5, 13.6, (255, 200, 40))
    cv.disc(10, 9, 3.5, (255, 235, 150))
    cv.glyph(13, 8, LETTER_I, DARK_BLUE)
    return cv


# ---- the tree items ----------------------------------------------------------------------------

# Colour sets 1 to 4 of the editor (the entries' order), and the letters of
# each picture: k black, g grey, s silver, l light green, b blue, r red,
# o olive, Y yellow, w white, '.' the transparent entry.
TREE_TABLES = [
    [BLACK, (128, 128, 128), (128, 224, 128), None, WHITE],
    [BLACK, SILVER, (128, 128, 128), (0, 0, 192), None, WHITE],
    [BLACK, SILVER, (128, 128, 128), (255, 0, 0), None, WHITE],
    [BLACK, (128, 128, 0), (128, 128, 128), (255, 0, 0), None, (255, 255, 0), WHITE],
]
TREE_LETTERS = [
    dict(k=0, g=1, l=2, w=4),
    dict(k=0, s=1, g=2, b=3, w=5),
    dict(k=0, s=1, g=2, r=3, w=5),
    dict(k=0, o=1, g=2, r=3, Y=5, w=6),
]
TREE_ART = [
    # check: a sheet with a green tick
    [".kkkkkkkkkkkk.......", ".kwwwwwwwwwwkk......", ".kwggggggwwwkwk.....", ".kwwwwwwwwwwkkkk....",
     ".kwgggggggwwwwwk....", ".kwwwwwwwwwwwwlk....", ".kwgggggwwwwwllk....", ".kwwwwwwwwwwllwk....",
     ".kwwwlwwwwwllwwk....", ".kwwwllwwwllwwwk....", ".kwwwwllwllwwwwk....", ".kwwwwwllllwwwwk....",
     ".kwwwwwwllwwwwwk....", ".kkkkkkkkkkkkkkk...."],
    # envelope rule: a sheet with the bounds of an envelope
    [".kkkkkkkkkkkk.......", ".kwwwwwwwwwwkk......", ".kwwwwwwwwwwkwk.....", ".kwbbwwwwwbbkkkk....",
     ".kbwwbwwwbwwbwwks...", ".kwwwwbwbwwwwbwks...", ".kwwwwwbwwwwwwbks...", ".kgggggggggggggks...",
     ".kwwwwwbwwwwwwbks...", ".kwwwwbwbwwwwbwks...", ".kbwwbwwwbwwbwwks...", ".kwbbwwwwwbbwwwks...",
     ".kkkkkkkkkkkkkkks...", "..ssssssssssssss...."],
    # combination: a sheet of load cases with their red factors
    [".kkkkkkkkkkkk.......", ".kwwwwwwwwwwkk......", ".kwwwwwwwwwwkwk.....", ".kwkkwrrrrrwkkkk....",
     ".kwwwwwwwwwwwwwks...", ".kwkkwrrrrrrrwwks...", ".kwwwwwwwwwwwwwks...", ".kwkkwrrrrwwwwwks...",
     ".kwwwwwwwwwwwwwks...", ".kwkkwrrrrrrwwwks...", ".kwwwwwwwwwwwwwks...", ".kwgggggggggggwks...",
     ".kkkkkkkkkkkkkkks...", "..ssssssssssssss...."],
    # generation rule: a yellow cogwheel with a red arrow out of it
    [".....o..o...........", "...o.oYoYo.o........", "..oYoYYYYYoYo.......", "...oYYoooYYo........",
     ".ooYYowwwoYYoo......", ".oYYowwwwwoYYo......", "..oYowwwwwoYo...r...", ".oYYowwwwwoYYo..rr..",
     ".ooYYowwwoYYoorrrrr.", "...oYYoooYYo....rr..", "..oYoYYYYYoYo...r...", "...o.oYoYo.o........",
     ".....o..o...........", "...................."],
]
TREE_NAMES = ["nchwbaum0.bmp", "nchwbaum1.bmp", "nchwbaum2.bmp", "nchwbaum3.bmp"]


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "data", "program")
    button_bar().save(os.path.join(out, "nchwbuts.bmp"))
    combination_page().save(os.path.join(out, "nchwlkom.bmp"))
    generation_page().save(os.path.join(out, "nchwrule.bmp"))
    info_spot().save(os.path.join(out, "infospot.bmp"))
    for name, table_, letters, art in zip(TREE_NAMES, TREE_TABLES, TREE_LETTERS, TREE_ART):
        with open(os.path.join(out, name), "wb") as f:
            f.write(indexed_bmp(table_, letters, art))


if __name__ == "__main__":
    main()
