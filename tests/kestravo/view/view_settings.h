// The display settings a test view is built on: a two-colour palette, a
// light, the system display properties (five offered modes, the given
// projection mode) and the printer settings.
#pragma once

#include <cstdint>

#include "kestravo/ui/display_props.h"
#include "kestravo/ui/palette_props.h"
#include "kestravo/ui/system_props.h"
#include "kestravo/view/printer_props.h"

namespace zktest {

struct ViewSettings {
  explicit ViewSettings(int32_t projectionMode)
      : system{"System", "Systembeschreibung", colours, &light, &palette, 1, 0x04A40403, projectionMode, 0,
               0x1E0000, 0, nullptr} {}

  const int16_t colours[2] = {1, 2};
  ui::PaletteProps palette{2, colours, 0};
  ui::LightSource light;
  ui::SystemProps system;
  view::PrinterProps printer{view::printerExtendedRecords};
};

}  // namespace zktest
