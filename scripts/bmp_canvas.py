"""Drawing the program's pictures by hand: 24-bit BMP files and a canvas of
pixels addressed (x, y) from the top left."""
import math
import struct


def write_bmp(path, width, height, pixel):
    row = (width * 3 + 3) & ~3
    data = bytearray()
    for y in range(height - 1, -1, -1):  # bottom-up
        line = bytearray()
        for x in range(width):
            r, g, b = pixel(x, y)
            line += bytes((b, g, r))
        line += b"\0" * (row - width * 3)
        data += line
    header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + data)


class Canvas:
    """A picture being drawn: pixels by (x, y) from the top left. The
    background is a colour or a function of (x, y) giving one."""

    def __init__(self, width, height, background):
        self.width, self.height = width, height
        if callable(background):
            self.px = [[background(x, y) for x in range(width)] for y in range(height)]
        else:
            self.px = [[background] * width for _ in range(height)]

    def dot(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.px[y][x] = colour

    def box(self, x0, y0, x1, y1, colour):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.dot(x, y, colour)

    def outline(self, x0, y0, x1, y1, colour):
        for x in range(x0, x1 + 1):
            self.dot(x, y0, colour)
            self.dot(x, y1, colour)
        for y in range(y0, y1 + 1):
            self.dot(x0, y, colour)
            self.dot(x1, y, colour)

    def line(self, x0, y0, x1, y1, colour, width=1, from_corner=False):
        """A line drawn with a square pen of the width: centred on it (an even
        width reaches one pixel further right and down), or from_corner with
        the pen's top left corner on it."""
        lead = 0 if from_corner else (width - 1) // 2
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for k in range(steps + 1):
            x = round(x0 + (x1 - x0) * k / steps) - lead
            y = round(y0 + (y1 - y0) * k / steps) - lead
            self.box(x, y, x + width - 1, y + width - 1, colour)

    def disc(self, cx, cy, radius, colour, inner=-1.0):
        """The pixels farther than inner and at most radius from the centre."""
        for y in range(int(cy - radius) - 1, int(cy + radius) + 2):
            for x in range(int(cx - radius) - 1, int(cx + radius) + 2):
                if inner < math.hypot(x - cx, y - cy) <= radius:
                    self.dot(x, y, colour)

    def polygon(self, points, colour):
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]
        for y in range(min(ys), max(ys) + 1):
            for x in range(min(xs), max(xs) + 1):
                if self.inside(points, x + 0.5, y + 0.5):
                    self.dot(x, y, colour)

    @staticmethod
    def inside(points, x, y):
        hit = False
        for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                hit = not hit
        return hit

    def glyph(self, x, y, rows, colour, scale=1):
        """Small hand-drawn shapes: '#' paints a scale x scale square,
        anything else is left."""
        for dy, row in enumerate(rows):
            for dx, ch in enumerate(row):
                if ch == '#':
                    self.box(x + dx * scale, y + dy * scale, x + dx * scale + scale - 1, y + dy * scale + scale - 1,
                             colour)

    def pixel(self, x, y):
        return self.px[y][x]

    def save(self, path):
        write_bmp(path, self.width, self.height, self.pixel)
