// The list viewer's fill patterns: hatchings at several angles and spacings,
// cross-hatchings, dots, bricks, dashes, marks, rings, zigzags and their
// combinations, each a function of the pixel that has period 16 (every step
// divides the tile, so the tiles meet without a seam).
#include "platform/widgets/fill_patterns.h"

#include <cstdlib>

namespace oliview {
namespace {

int md(int a, int m) { return ((a % m) + m) % m; }

// Lines of direction d (0 horizontal, 1 vertical, 2 and 3 the diagonals,
// 4 ... 7 the flat and steep diagonals) every s pixels.
bool line(int d, int s, int x, int y) {
  switch (d) {
    case 0: return md(y, s) == 0;
    case 1: return md(x, s) == 0;
    case 2: return md(x + y, s) == 0;
    case 3: return md(x - y, s) == 0;
    case 4: return md(x + 2 * y, s) == 0;
    case 5: return md(x - 2 * y, s) == 0;
    case 6: return md(2 * x + y, s) == 0;
    default: return md(2 * x - y, s) == 0;
  }
}

bool dots(int s, int x, int y) { return md(x, s) == 0 && md(y, s) == 0; }
bool staggered_dots(int s, int x, int y) { return dots(s, x, y) || dots(s, x + s / 2, y + s / 2); }
// Bricks of w x h pixels, each row shifted by half a brick.
bool bricks(int w, int h, int x, int y) {
  if (md(y, h) == 0) return true;
  int shift = md(y / h + (y < 0 && md(y, h) ? -1 : 0), 2) * (w / 2);
  return md(x + shift, w) == 0;
}
bool plus(int s, int arm, int x, int y) {
  int a = md(x + s / 2, s) - s / 2, b = md(y + s / 2, s) - s / 2;
  return (a == 0 && std::abs(b) <= arm) || (b == 0 && std::abs(a) <= arm);
}
bool cross(int s, int arm, int x, int y) {
  int a = md(x + s / 2, s) - s / 2, b = md(y + s / 2, s) - s / 2;
  return std::abs(a) == std::abs(b) && std::abs(a) <= arm;
}
bool ring(int s, int r, int x, int y) {
  int a = md(x + s / 2, s) - s / 2, b = md(y + s / 2, s) - s / 2;
  int d2 = a * a + b * b;
  return d2 >= r * r - r && d2 <= r * r + r;
}
// A zigzag line every s pixels across (vertical: along y).
bool zigzag(int s, bool vertical, int x, int y) {
  int u = vertical ? y : x, v = vertical ? x : y;
  int t = md(u, 8);
  return md(v - (t < 4 ? t : 8 - t), s) == 0;
}
bool dashes(int d, int x, int y) {
  switch (d) {
    case 0: return md(y, 8) == 0 && md(x, 8) < 4;
    case 1: return md(y, 8) == 0 && md(x + (md(y, 16) == 8 ? 4 : 0), 8) < 4;
    case 2: return md(x, 8) == 0 && md(y, 8) < 4;
    default: return md(x + y, 8) == 0 && md(x, 8) < 4;
  }
}

bool bit(int n, int x, int y) {
  int k = n - 1;
  if (k < 16) return line(k % 8, k < 8 ? 8 : 16, x, y);  // 1 ... 16 hatchings
  if (k < 24) {                                            // 17 ... 24 cross-hatchings
    int pair = (k - 16) % 4, s = k < 20 ? 8 : 16;
    return line(2 * pair, s, x, y) || line(2 * pair + 1, s, x, y);
  }
  switch (k) {
    case 24: return dots(4, x, y);
    case 25: return dots(8, x, y);
    case 26: return staggered_dots(8, x, y);
    case 27: return md(x, 8) < 2 && md(y, 8) < 2;
    case 28: return (md(x, 8) < 2 && md(y, 8) < 2) || (md(x + 4, 8) < 2 && md(y + 4, 8) < 2 && md(y, 16) < 8);
    case 29: return staggered_dots(16, x, y) || dots(8, x + 4, y);
    case 30: return bricks(16, 8, x, y);
    case 31: return bricks(8, 8, x, y);
    case 32: return bricks(16, 8, y, x);
    case 33: case 34: case 35: case 36: return dashes(k - 33, x, y);
    case 37: return plus(8, 1, x, y);
    case 38: return plus(16, 2, x, y);
    case 39: return cross(8, 1, x, y);
    case 40: return cross(16, 2, x, y);
    case 41: return ring(8, 2, x, y);
    case 42: return ring(16, 4, x, y);
    case 43: return zigzag(8, false, x, y);
    case 44: return zigzag(8, true, x, y);
    case 45: return zigzag(16, false, x, y);
    case 46: return zigzag(16, true, x, y);
    case 47: case 48: case 49: case 50: case 51: case 52: case 53: case 54:
      return line(k - 47, 16, x, y) || dots(8, x + 4, y + 4);  // hatching with dots between
    case 55: return md(y, 16) == 0 || md(y, 16) == 2;           // double lines
    case 56: return md(x, 16) == 0 || md(x, 16) == 2;
    case 57: return md(x + y, 16) == 0 || md(x + y, 16) == 2;
    case 58: return md(x - y, 16) == 0 || md(x - y, 16) == 2;
    case 59: return line(0, 8, x, y) || line(1, 16, x, y);
    case 60: return line(2, 8, x, y) || line(0, 16, x, y);
    case 61: return line(3, 8, x, y) || line(1, 16, x, y);
    case 62: return (md(x, 4) == 0 && md(y, 8) == 0) || (md(x, 4) == 2 && md(y, 8) == 4);
    default: return md(y - std::abs(md(x, 16) - 8), 8) == 0;  // chevrons
  }
}

}  // namespace

bool fill_pattern_bit(int n, int x, int y) { return bit(md(n - 1, kFillPatterns) + 1, x, y); }

void fill_pattern_tile(int n, unsigned short rows[16]) {
  for (int r = 0; r < 16; ++r) {
    unsigned short bits = 0;
    for (int c = 0; c < 16; ++c)
      if (fill_pattern_bit(n, c, r)) bits = static_cast<unsigned short>(bits | (0x8000 >> c));
    rows[r] = bits;
  }
}

}  // namespace oliview
