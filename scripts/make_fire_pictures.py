#!/usr/bin/env python3
"""Draws the pictures of the fire design on the member option pages
(data/program/edt_brand.bmp, edt_brand_1.bmp, edt_flamme.bmp,
edt_flammo.bmp) as 24-bit BMP files. White is drawn transparent.

edt_brand.bmp, 150 x 140: a piece of a column in an oblique view, its cut
face in front with the bars all round and the stirrup. edt_brand_1.bmp,
150 x 140: the same for a beam or slab strip, with its bottom and top
bars. The page lays the flames of the exposed sides over them at fixed
places (left at 10, 35; right at 120, 75; bottom at 20, 110; top at
115, 5), each beside its face. The top 28 rows stay white, since the
picture reaches up beside the row above the sides.
edt_flamme.bmp, 35 x 25: three tongues of flame rising (left, right and
bottom side). edt_flammo.bmp, 35 x 25: the same hanging down onto the top
face, a little shorter and clear of the top four rows."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bmp_canvas import write_bmp  # noqa: E402
from make_scheme_pictures import BLACK, WHITE, inside  # noqa: E402

CONCRETE = (205, 205, 200)
HATCH = (170, 170, 165)
TOP_FACE = (228, 228, 222)
SIDE_FACE = (160, 160, 155)
STEEL = (60, 60, 60)
STIRRUP = (110, 110, 110)

# A piece of the member in an oblique view: the cut face in front, the top
# and the right side going back to the upper right. The same in both
# section pictures, since the page lays the flames over it at fixed places.
LEFT, TOP, RIGHT, BOTTOM = 40, 40, 110, 108
DX, DY = 22, -12
COVER = 8  # from the face to the stirrup
TOP_POLY = ((LEFT, TOP), (LEFT + DX, TOP + DY), (RIGHT + DX, TOP + DY), (RIGHT, TOP))
SIDE_POLY = ((RIGHT, TOP), (RIGHT + DX, TOP + DY), (RIGHT + DX, BOTTOM + DY), (RIGHT, BOTTOM))


def in_convex(x, y, poly):
    """Inside or on a convex polygon given clockwise on the screen."""
    for (x0, y0), (x1, y1) in zip(poly, poly[1:] + poly[:1]):
        if (x1 - x0) * (y - y0) - (y1 - y0) * (x - x0) < 0:
            return False
    return True


def on_edge(x, y, poly):
    for (x0, y0), (x1, y1) in zip(poly, poly[1:] + poly[:1]):
        n = max(abs(x1 - x0), abs(y1 - y0))
        for i in range(n + 1):
            if (round(x0 + (x1 - x0) * i / n), round(y0 + (y1 - y0) * i / n)) == (x, y):
                return True
    return False


def bar(x, y, cx, cy, r=3.2):
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def section(bars):
    def pixel(x, y):
        faces = ((TOP_POLY, TOP_FACE), (SIDE_POLY, SIDE_FACE))
        if any(on_edge(x, y, poly) for poly, _ in faces):
            return BLACK
        for poly, colour in faces:
            if in_convex(x, y, poly):
                return colour
        if not inside(x, y, LEFT, TOP, RIGHT, BOTTOM):
            return WHITE
        if x in (LEFT, RIGHT) or y in (TOP, BOTTOM):
            return BLACK
        for cx, cy in bars:
            if bar(x, y, cx, cy):
                return STEEL
        s0, s1 = LEFT + COVER, RIGHT - COVER
        t0, t1 = TOP + COVER, BOTTOM - COVER
        if inside(x, y, s0, t0, s1, t1) and (x in (s0, s1) or y in (t0, t1)):
            return STIRRUP
        # a light diagonal hatch marks the cut concrete
        return HATCH if (x + y) % 9 == 0 else CONCRETE

    return pixel


def column_bars():
    xs = (LEFT + 13, (LEFT + RIGHT) // 2, RIGHT - 13)
    ys = (TOP + 13, (TOP + BOTTOM) // 2, BOTTOM - 13)
    return [(x, y) for x in xs for y in ys if x != xs[1] or y != ys[1]]


def beam_bars():
    bottom = [(LEFT + 13 + i * (RIGHT - LEFT - 26) // 3, BOTTOM - 13) for i in range(4)]
    top = [(LEFT + 13, TOP + 13), (RIGHT - 13, TOP + 13)]
    return bottom + top


# Tongues of a rising flame: centre, height, half width at the foot.
TONGUES = ((8, 17, 6.0), (18, 24, 8.0), (28, 15, 6.0))
LAYERS = ((1.0, (215, 40, 10)), (0.62, (250, 140, 0)), (0.32, (255, 225, 40)))


def in_tongue(x, v, cx, height, width):
    if v < 0 or v > height:
        return False
    # a tongue narrows to a point at its top
    return abs(x - cx) <= width * math.sqrt(1.0 - v / height)


def flame_at(x, v, stretch):
    """The colour at height v above the foot of tongues `stretch` times as tall."""
    for scale, colour in reversed(LAYERS):  # the hottest core first
        if any(in_tongue(x, v, cx, h * scale * stretch, w * scale) for cx, h, w in TONGUES):
            return colour
    return WHITE


def flame(x, y):
    return flame_at(x, 24 - y, 1.0)


def flame_down(x, y):
    # Hangs from row 4, so that the text of the row above the sides, which
    # the top flame reaches up to, keeps its last rows.
    return flame_at(x, y - 4, 0.85)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "data", "program")
    write_bmp(os.path.join(out, "edt_brand.bmp"), 150, 140, section(column_bars()))
    write_bmp(os.path.join(out, "edt_brand_1.bmp"), 150, 140, section(beam_bars()))
    write_bmp(os.path.join(out, "edt_flamme.bmp"), 35, 25, flame)
    write_bmp(os.path.join(out, "edt_flammo.bmp"), 35, 25, flame_down)


if __name__ == "__main__":
    main()
