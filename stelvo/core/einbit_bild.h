// A one-bit picture drawn from a few strokes: rows of W pixels packed eight
// to a byte, the leftmost pixel in the high bit, as the button and tree-view
// pictures of the window library take them.
#pragma once

#include <algorithm>
#include <array>
#include <cstdlib>

template <int W, int H>
struct Einbit_Bild {
  static constexpr int ROW = (W + 7) / 8;  // bytes per row
  std::array<unsigned char, ROW * H> bits{};

  void dot(int x, int y) {
    if (x >= 0 && x < W && y >= 0 && y < H) bits[y * ROW + x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
  }
  void line(int x0, int y0, int x1, int y1) {
    const int n = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    for (int i = 0; i <= n; ++i) dot(x0 + (x1 - x0) * i / (n ? n : 1), y0 + (y1 - y0) * i / (n ? n : 1));
  }
  void frame(int x0, int y0, int x1, int y1) {
    line(x0, y0, x1, y0), line(x1, y0, x1, y1), line(x1, y1, x0, y1), line(x0, y1, x0, y0);
  }
  void fill(int x0, int y0, int x1, int y1) {
    for (int y = y0; y <= y1; ++y) line(x0, y, x1, y);
  }
};
