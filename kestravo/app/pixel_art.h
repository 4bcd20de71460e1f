// One-bit pictures written as text in the source: each row a string of '#'
// (a set pixel) and any other character (a clear one), turned at compile
// time into the rows the window library draws (the leftmost pixel in the
// highest bit, whole bytes a row).
#pragma once

namespace kestravo {

template <int W, int H>
struct PixelArt {
  static constexpr int width = W, height = H, rowBytes = (W + 7) / 8;
  unsigned char bits[H * rowBytes] = {};
};

// The rows must hold at least W characters each; a shorter row is a compile
// error where the result is constexpr.
template <int W, int H>
constexpr PixelArt<W, H> pixelArt(const char* const (&rows)[H]) {
  PixelArt<W, H> art;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      if (rows[y][x] == '\0') throw "pixel art row too short";
      if (rows[y][x] == '#')
        art.bits[y * PixelArt<W, H>::rowBytes + x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
    }
  return art;
}

// The same picture with every pixel of its W columns inverted.
template <int W, int H>
constexpr PixelArt<W, H> invertedArt(const PixelArt<W, H>& art) {
  PixelArt<W, H> out;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const int byte = y * PixelArt<W, H>::rowBytes + x / 8;
      const unsigned char bit = static_cast<unsigned char>(0x80 >> (x % 8));
      if (!(art.bits[byte] & bit)) out.bits[byte] |= bit;
    }
  return out;
}

}  // namespace kestravo
