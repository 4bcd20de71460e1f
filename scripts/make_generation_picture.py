#!/usr/bin/env python3
"""Draws data/program/nchwgene.bmp, the picture of the adoption sheet after a
combination generation: 80 x 144 pixels, 24 bits a pixel, white is
transparent. The upper part (rows 0-71) stands for creating the combinations
at once (a stack of combination sheets), the lower part (rows 72-143) for
storing a generation rule (a sheet with a cogwheel)."""
import math, os, sys

from bmp_canvas import write_bmp

W, H = 80, 144
WHITE, BLACK = (255, 255, 255), (0, 0, 0)
BLUE, PAPER, GREY = (40, 80, 170), (250, 250, 235), (150, 150, 150)
OLIVE, OLIVE_DARK = (190, 160, 60), (110, 90, 30)
px = [[WHITE] * W for _ in range(H)]


def rect(x0, y0, x1, y1, colour):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            px[y][x] = colour


def frame(x0, y0, x1, y1, colour):
    for x in range(x0, x1 + 1):
        px[y0][x] = px[y1][x] = colour
    for y in range(y0, y1 + 1):
        px[y][x0] = px[y][x1] = colour


def sheet(x0, y0, x1, y1):
    rect(x0, y0, x1, y1, PAPER)
    frame(x0, y0, x1, y1, BLACK)
    rect(x0 + 2, y1 + 1, x1 + 2, y1 + 2, GREY)  # shadow
    rect(x1 + 1, y0 + 2, x1 + 2, y1 + 2, GREY)


# Generate now: three sheets, the front one a table of factors.
for k in range(3):
    sheet(8 + 8 * k, 6 + 6 * k, 52 + 8 * k, 52 + 6 * k)
x0, y0 = 24, 18
for row in range(6):
    y = y0 + 8 + 5 * row
    for col in range(4):
        rect(x0 + 5 + 10 * col, y, x0 + 11 + 10 * col, y + 1, BLUE if col else BLACK)
rect(x0 + 2, y0 + 4, x0 + 42, y0 + 5, BLACK)

# Store a rule: a sheet with text lines and a cogwheel.
sheet(10, 80, 58, 136)
for row in range(5):
    rect(16, 88 + 6 * row, 46, 89 + 6 * row, BLUE)
cx, cy = 48, 122
for y in range(cy - 16, cy + 17):
    for x in range(cx - 16, cx + 17):
        if not (0 <= x < W and 0 <= y < H):
            continue
        r = math.hypot(x - cx, y - cy)
        a = math.atan2(y - cy, x - cx)
        tooth = math.cos(8 * a) > 0.3
        if r <= 4:
            px[y][x] = PAPER
        elif r <= 10 or (r <= 15 and tooth):
            px[y][x] = OLIVE_DARK if r > 8.5 and not tooth or r > 13.5 else OLIVE


out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "data", "program",
                                                          "nchwgene.bmp")
write_bmp(out, W, H, lambda x, y: px[y][x])
