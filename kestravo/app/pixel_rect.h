// Pixel points and rectangles of the screen, in 16-bit coordinates. A
// rectangle that is not empty holds the pixels x0 <= x <= x1, y0 <= y <= y1.
#pragma once

#include <cstdint>
#include <utility>

namespace kestravo {

struct PixelPoint {
  int16_t x = 0, y = 0;
  friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

struct PixelRect {
  int16_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  uint8_t empty = 0;  // 1 = the empty rectangle

  // Swaps x0/x1 and y0/y1 where reversed.
  void normalize() {
    if (x1 < x0) std::swap(x0, x1);
    if (y1 < y0) std::swap(y0, y1);
  }
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

}  // namespace kestravo
