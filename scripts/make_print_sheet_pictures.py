#!/usr/bin/env python3
"""Draws two pictures under data/program:

qtvprnpr.bmp: the faces of the seven side buttons of the printer sheet
"Druckausgabe", top to bottom: to the printer, into the viewer, into the
print file, defaults, help, apply the settings, cancel. 30 x 200 pixels, one
30 x 26 face every 29 pixels; light grey (192, 192, 192) is drawn
transparent. The first three and the last reuse the faces of the "Drucken"
dialog (make_print_dialog_picture.py).

druliman.bmp: the pictures of the print-list manager, 330 x 280 pixels on
the sheet's face (212, 208, 200), which the manager draws transparent:
- the nine button faces along the top, 30 x 30 from x 29 every 33 pixels at
  y 2 (add a heading, delete, show the element, show the list, print the
  element, print the list, cancel, help, end with taking over);
- the move bar's pictures: item k (0 top, 1 a jump up, 2 one up, 3 one
  down, 4 a jump down, 5 bottom) in its four states normal, highlighted,
  disabled, chosen at x 48, 66, 84, 102 and y 42 + 18 k, 17 x 17 each on
  light grey (192, 192, 192), which the bar draws transparent;
- the list icons at x 131 and y 60, 78, 96, 42, 114, 132 for the codes 1 to
  6 (picture, line graphic, table, heading, printed, not printed), 16 x 16
  each on white, which the list draws transparent."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bmp_canvas import Canvas  # noqa: E402
import make_print_dialog_picture as dialog  # noqa: E402

GREY = (192, 192, 192)
FACE = (212, 208, 200)
BLACK, WHITE = (0, 0, 0), (255, 255, 255)
DARK, MID = (96, 96, 96), (150, 150, 150)
GREEN, RED, BLUE = (0, 140, 0), (200, 0, 0), (20, 60, 200)
YELLOW = (240, 200, 40)
LIGHT = (235, 235, 245)


def paste(target, source, x0, y0, sx0=0, sy0=0, width=None, height=None):
    width = source.width if width is None else width
    height = source.height if height is None else height
    for y in range(height):
        for x in range(width):
            target.dot(x0 + x, y0 + y, source.pixel(sx0 + x, sy0 + y))


def question(c, x, y, colour):
    c.glyph(x, y, [".###.", "#...#", "....#", "...#.", "..#..", "..#..", ".....", "..#.."], colour, 2)


def check(c, x, y, colour):
    c.line(x, y + 8, x + 5, y + 13, colour, 3)
    c.line(x + 5, y + 13, x + 15, y + 1, colour, 3)


def defaults(c, x):
    # a page whose lines turn back to their start
    dialog.page(c, x + 6, 2, x + 20, 21)
    c.disc(x + 21, 16, 6, BLUE, 4)
    c.polygon([(x + 13, 14), (x + 18, 14), (x + 15, 19)], BLUE)


def help_face(c, x):
    question(c, x + 11, 4, BLUE)


def apply_face(c, x):
    check(c, x + 7, 5, GREEN)


def side_faces(out):
    c = Canvas(30, 200, GREY)
    faces = (dialog.printer, dialog.viewer, dialog.insert, defaults, help_face, apply_face, dialog.cancel)
    for k, draw in enumerate(faces):
        face = Canvas(34, 25, GREY)
        draw(face, 0)
        paste(c, face, 0, 29 * k + 1, 2, 0, 30, 25)
    c.save(os.path.join(out, "qtvprnpr.bmp"))


# ---- the print-list manager ----

def arrow(c, x, y, up, colour, bars=0, heads=1):
    """An arrow in a 17 x 17 cell: heads triangles pointing up or down, with
    a bar at the tip when bars is set."""
    for h in range(heads):
        if up:
            top = 3 + 5 * h + (2 if bars else 0)
            c.polygon([(x + 8, y + top), (x + 14, y + top + 6), (x + 2, y + top + 6)], colour)
        else:
            bottom = 13 - 5 * h - (2 if bars else 0)
            c.polygon([(x + 2, y + bottom - 6), (x + 14, y + bottom - 6), (x + 8, y + bottom)], colour)
    if heads == 1:
        stem = (y + 9, y + 14) if up else (y + 2, y + 7)
        if bars:
            stem = (y + 11, y + 14) if up else (y + 2, y + 5)
        c.box(x + 7, stem[0], x + 9, stem[1], colour)
    if bars:
        bar_y = y + 2 if up else y + 14
        c.box(x + 2, bar_y, x + 14, bar_y + 1, colour)


MOVES = [(True, 1, 1), (True, 0, 2), (True, 0, 1), (False, 0, 1), (False, 0, 2), (False, 1, 1)]


def move_bar(c):
    for k, (up, bars, heads) in enumerate(MOVES):
        y = 42 + 18 * k
        for state, x in enumerate((48, 66, 84, 102)):
            c.box(x, y, x + 16, y + 16, GREY)
            if state == 1:  # highlighted: a light raised face
                c.box(x + 1, y + 1, x + 15, y + 15, LIGHT)
                c.outline(x, y, x + 16, y + 16, DARK)
                arrow(c, x, y, up, BLUE, bars, heads)
            elif state == 2:  # disabled
                arrow(c, x, y, up, MID, bars, heads)
            elif state == 3:  # chosen: sunken
                c.box(x + 1, y + 1, x + 15, y + 15, MID)
                c.outline(x, y, x + 16, y + 16, BLACK)
                arrow(c, x + 1, y + 1, up, BLACK, bars, heads)
            else:
                arrow(c, x, y, up, BLACK, bars, heads)


def icon_picture(c, x, y):
    c.outline(x + 1, y + 2, x + 14, y + 13, BLACK)
    c.polygon([(x + 2, y + 12), (x + 6, y + 6), (x + 9, y + 10), (x + 11, y + 8), (x + 14, y + 12)], GREEN)
    c.disc(x + 11, y + 5, 1.5, YELLOW)


def icon_graph(c, x, y):
    c.line(x + 1, y + 14, x + 14, y + 14, BLACK)
    c.line(x + 1, y + 1, x + 1, y + 14, BLACK)
    c.line(x + 2, y + 11, x + 6, y + 5, BLUE)
    c.line(x + 6, y + 5, x + 9, y + 9, BLUE)
    c.line(x + 9, y + 9, x + 14, y + 3, BLUE)


def icon_table(c, x, y):
    c.outline(x + 1, y + 2, x + 14, y + 13, BLACK)
    for ly in (y + 5, y + 8, y + 11):
        c.line(x + 1, ly, x + 14, ly, BLACK)
    c.line(x + 6, y + 2, x + 6, y + 13, BLACK)


def icon_heading(c, x, y):
    c.box(x + 1, y + 2, x + 14, y + 4, BLACK)
    for ly in (y + 8, y + 11, y + 14):
        c.line(x + 1, ly, x + 12, ly, DARK)


def icon_printed(c, x, y):
    check(c, x + 1, y + 1, GREEN)


def icon_not_printed(c, x, y):
    c.line(x + 3, y + 3, x + 12, y + 12, RED, 2)
    c.line(x + 12, y + 3, x + 3, y + 12, RED, 2)


ICONS = [(60, icon_picture), (78, icon_graph), (96, icon_table), (42, icon_heading), (114, icon_printed),
         (132, icon_not_printed)]


def manager_buttons(c):
    def heading(f, x):
        icon_heading(f, x + 7, 5)
        f.box(x + 22, 14, x + 28, 15, GREEN)
        f.box(x + 24, 12, x + 26, 17, GREEN)

    def delete(f, x):
        dialog.page(f, x + 6, 2, x + 20, 21)
        icon_not_printed(f, x + 13, 9)

    def show_one(f, x):
        dialog.viewer(f, x)

    def show_all(f, x):
        dialog.page(f, x + 3, 0, x + 15, 16)
        dialog.viewer(f, x)

    def print_one(f, x):
        dialog.printer(f, x)

    def print_all(f, x):
        dialog.page(f, x + 1, 0, x + 9, 10)
        dialog.printer(f, x)

    def help_button(f, x):
        help_face(f, x)

    def end(f, x):
        apply_face(f, x)

    faces = (heading, delete, show_one, show_all, print_one, print_all, dialog.cancel, help_button, end)
    for i, draw in enumerate(faces):
        face = Canvas(34, 30, FACE)
        draw(face, 0)
        paste(c, face, 29 + 33 * i, 2, 2, 0, 30, 30)


def manager(out):
    c = Canvas(330, 280, FACE)
    manager_buttons(c)
    move_bar(c)
    for y, draw in ICONS:
        c.box(131, y, 146, y + 15, WHITE)
        draw(c, 131, y)
    c.save(os.path.join(out, "druliman.bmp"))


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..",
                                                            "data", "program")
    side_faces(out)
    manager(out)


if __name__ == "__main__":
    main()
