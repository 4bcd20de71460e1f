// The sheet "Systemdarstellung": how the 2D frame system is drawn (beams as
// bands of their height or as lines; the labels and marks of beams, support
// nodes and nodes). It edits the two option words of the system display
// properties; the drawing adapters and hit tests read them.
#pragma once

#include <cstdint>

namespace ui {
class SystemProps;
}

namespace kestravo {

// Bits of the display flags word (SystemProps::options) the sheet edits.
enum : uint32_t {
  SYSTEM_BEAM_NUMBERS = 0x8000,
  SYSTEM_BEAM_NAMES = 0x10000,
  SYSTEM_BEAM_GROUP_NUMBERS = 0x20000,
  SYSTEM_BEDDING = 0x200000,
  SYSTEM_SUPPORT_NUMBERS = 0x1000000,
  SYSTEM_SUPPORT_SYMBOLS = 0x4000000,
  SYSTEM_NODE_NUMBERS = 0x8000000,
  SYSTEM_NODE_SYMBOLS = 0x10000000,
};
// Bits of the display options word (SystemProps::options2) the sheet edits.
enum : uint32_t {
  SYSTEM_BEAM_STYLE = 0xF,  // 0 bands of the section height ("Höhe"), 1 lines ("Linie")
  SYSTEM_MATERIAL_TYPE = 0x10000,
  SYSTEM_HINGES = 0x20000,
  SYSTEM_DASHED_ZONE = 0x40000,
  SYSTEM_FAILED_STRUTS = 0x80000,
  SYSTEM_PLASTIC_HINGES = 0x100000,
};

// The named setting of the sheet (key type 1701 of the desktop archive):
// 8 bytes, the display flags and the display options, each masked with the
// bits the sheet shows.
struct SystemDisplaySet {
  static constexpr int32_t size = 8;
  static constexpr uint32_t flagsMask = 0x1D238000;
  static constexpr uint32_t optionsMask = 0x1F000F;

  static void store(uint32_t flags, uint32_t options, uint8_t* record);
  // The stored bits replace those bits of the two words; the others stay.
  static void load(const uint8_t* record, uint32_t& flags, uint32_t& options);
};

// Edits the system display properties the view draws with; true after OK
// (whether or not anything changed; a change stamps the object), false after
// cancel.
bool showSystemPropsSheet(ui::SystemProps* system);

}  // namespace kestravo
