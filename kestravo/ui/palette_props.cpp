/*
 * Checks the table of a palette when it is made and computes how many shades it spans; 4 colours
 * with 2 sub-steps give 10.
 */
#include "kestravo/ui/palette_props.h"

#include "kestravo/toolkit/error.h"

namespace ui {

PaletteProps::PaletteProps(int32_t count, const int16_t* table, int32_t subSteps)
    : colours(table), colourCount(count), shading(subSteps) {
  if (!table) toolkit::raiseNullPointer("PaletteProps::PaletteProps(...)");
}

int32_t PaletteProps::spannedSteps() const {
  if (colourCount < 1) return 0;
  return (shading + 1) * (colourCount - 1) + 1;
}

}  // namespace ui
