// The pictures of the tool bar's mode selector: one-bit masks of 48 x 32
// pixels, 6 bytes a row, the most significant bit leftmost. Each symbol is a
// black base mask with coloured masks laid over it, in order.
#pragma once

#include <array>
#include <vector>

namespace kestravo {

constexpr int modeSymbolWidth = 48, modeSymbolHeight = 32, modeSymbolRowBytes = 6;
using ModeMask = std::array<unsigned char, modeSymbolHeight * modeSymbolRowBytes>;

struct ColouredMask {
  int colour;  // palette index
  ModeMask bits;
};

struct ModeSymbol {
  ModeMask base;
  std::vector<ColouredMask> layers;
};

// The symbols of the three screen modes: 0 graphic view (coloured when the
// desktop's application number is 20 or more, else black alone), 1 line
// graphics, 2 tables. Colours are the palette indices of the set-up.
std::array<ModeSymbol, 3> modeSymbols(bool colouredGraphicView);

}  // namespace kestravo
