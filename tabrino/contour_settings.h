// The display settings of contour outputs: the 96-byte saved record of the
// contour properties.
//
// The default record is the saved record of contour properties built as the
// print-list generator builds them (empty name, the program's palette,
// contour mode 0, flags 0x0C, format width 7): value0 0, value1 1, no
// limits, flags 0x4, word 0. It is built on its first create, read, assign,
// reset or make.
//
// Text form: "0" for the defaults, else "1 0x<flags> 0x<word>", the twenty
// band limits one per line when flags hold 0x10, then value0 and value1.
// Read without band limits, the flags gain 0x20.
#pragma once

#include <cstdint>

#include "tabrino/settings_kinds.h"

namespace ui {
struct PaletteProps;
}

namespace tabrino {

// Byte offsets of the fields of the contour record.
enum : int32_t {
  CONTOUR_RECORD_VALUE0 = 0,
  CONTOUR_RECORD_VALUE1 = 4,
  CONTOUR_RECORD_LIMITS = 8,  // twenty limits
  CONTOUR_RECORD_FLAGS = 88,
  CONTOUR_RECORD_WORD = 92,
};

const RecordSettingsKind& contourSettingsKind();

// The palette the contour properties of the kind are built with in this
// session: the program's (not owned). Without one the properties report the
// missing palette when they are built.
void setContourSettingsPalette(const ui::PaletteProps* palette);

}  // namespace tabrino
