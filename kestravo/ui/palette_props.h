// A colour table for banded drawing: the colours in the order the window
// library's contour slots take them and the number of sub-steps between two
// neighbouring colours. The screen set-up makes the palettes once (the
// contour palette, its reversed twin, the grey palettes of the system
// display); nothing changes them afterwards.
#pragma once

#include <cstdint>

namespace ui {

struct PaletteProps {
  const int16_t* colours = nullptr;  // not owned
  int32_t colourCount = 0;
  int32_t shading = 0;  // sub-steps between two colours, handed on to pxSCnt

  // A null table is reported as a null pointer ("PaletteProps::PaletteProps(...)");
  // the palette keeps it.
  PaletteProps(int32_t colourCount, const int16_t* colours, int32_t shading);

  // (shading + 1) x (colourCount - 1) + 1: the shades or band limits the
  // palette spans; 0 for a palette without colours.
  int32_t spannedSteps() const;
};

}  // namespace ui
