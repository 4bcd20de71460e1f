// The limit lines: value diagrams drawn along the members for a component
// with one or two parts (the upper and lower line of an envelope, say). The
// object keeps the parts with their value ranges, the diagrams' scale, the
// spacing of their cross lines, and which values get a number at the line:
// those at least as large as a threshold, written with a given count of
// digits. The diagram drawing reads it, the legend "GRENZLINIEN" shows its
// ranges and factor, and the sheet "Grenzlinien" edits it.
//
// Saved record (24 bytes, little-endian; settings block kind 0x40):
// 0 percentLimit, 4 absoluteLimit, 8 flags & 0x1CD, 12 digits,
// 16 numericFactor, 20 sliderFactor.
#pragma once

#include <cstdint>

#include "kestravo/ui/props_base.h"

namespace geometry {
class GeoGroup;
}

namespace ui {

struct ViewSelectionList;

enum : int32_t {
  FRAME_NO_NUMBERS = 0x01,      // no numbers at the lines ("Zahlenwerte" off)
  FRAME_NUMERIC = 0x04,         // scale = numericFactor ("automatisch" off)
  FRAME_FIXED_SPACING = 0x08,   // crossLineSpacing is not recomputed
  FRAME_RANGE_STALE = 0x10,     // the range must be recomputed
  FRAME_EXACT_SCALE = 0x80,     // the automatic scale is not rounded
  FRAME_ABSOLUTE_SIZE = 0x100,  // the automatic scale aims at targetSize (when > 0)
  FRAME_MARKED = 0x200,         // the curve is marked: the diagrams work in max mode
  FRAME_SEVERAL_PARTS = 0x400,  // more than one part (unmarked curves)
  FRAME_SAVED_FLAGS = 0x1CD,    // with 0x40, kept and saved for the drawing
};

// Curve flags the limit lines read.
enum : uint32_t {
  LIMIT_WIDENS_RANGE = 0x400000,  // the curve's bounds widen the overall range
  LIMIT_MARKS = 0x21800,          // any of these marks the curve
};

// The fields, copied as they are by the object's copy operations.
struct FrameFields {
  static constexpr int32_t maxParts = 2;

  char* name = nullptr;  // owned
  const char* partNames[maxParts] = {nullptr, nullptr};  // the row's strings after the unit
  const char* unitText = nullptr;                        // the string after the row's short name
  struct Range {
    float min = 0, max = 0;
  } partRanges[maxParts];
  float overallMin = 0, overallMax = 0;  // over all parts; with parts it holds 0
  float numericFactor = 1.0f;            // the user's scale
  int32_t partCodes[maxParts] = {-1, -1};
  // A single curve of both faces' steel: the upper and the lower face's
  // components (the curve record's), -1 for none.
  int32_t faceCodes[2] = {-1, -1};
  geometry::GeoGroup* group = nullptr;  // not owned
  ViewSelectionList* list = nullptr;    // not owned
  float percentLimit = 90;              // "Grenze prozentual"
  float absoluteLimit = 0;              // "Grenze absolut"
  float numberThreshold = 0;            // values of at least this magnitude get numbers
  int32_t changeCount = 0;
  int32_t flags = 0;
  // The link record's direction: low 16 bits the diagram's direction mode,
  // bit 16 the other side.
  int32_t directionWord = 0;
  uint32_t partCount = 0;       // 0..2
  uint32_t componentLines = 1;  // 1..2
  float targetSize = 0;
  float scale = 1.0f;  // the diagrams' scale
  float sizeFactor = 1.0f;
  float sliderFactor = 1.0f;
  float crossLineOrigin = 0;     // parameter origin of the cross lines
  float crossLineSpacing = 0.2f;  // spacing of the cross lines along a member
  uint32_t digits = 3;           // "Anzahl Stellen"
};

// Binding, stamps, names and copies as BoundProps says; the stale bit is
// FRAME_RANGE_STALE.
class FrameProps : public BoundProps<FrameProps, FrameFields> {
 public:
  static constexpr int32_t recordSize = 24;
  static constexpr uint32_t maxComponentLines = 2;
  static constexpr uint32_t maxDigits = 5;
  static constexpr const char* updateText = "FrameProps::update(...)";
  static constexpr int32_t staleBit = FRAME_RANGE_STALE;

  // Stamps.
  FrameProps(const char* name, int32_t flags, uint32_t componentLines);

  static constexpr int32_t settingsSize() { return recordSize; }
  // False for a null record.
  bool storeSettings(uint8_t* record) const;
  // Takes the saved bits (the others stay), the limits, digits and factors
  // and marks the range stale. When bound: range, scale, stamp. A record
  // with a limit that is not a finite number from 0, a factor not one above
  // 0, digits above maxDigits or a bit outside the saved ones is refused
  // whole (false, nothing changed); so is a null record.
  [[nodiscard]] bool loadSettings(const uint8_t* record);

  // Numbers on or off; the limits when not negative, the digits when not 0;
  // stamps. Nothing is recomputed.
  void setScaling(bool numbers, float percent, float absolute, uint32_t digits);

  // Parts, ranges, texts, the number threshold and the direction of the
  // current component; clears FRAME_RANGE_STALE.
  void computeRange();
  // The numeric or automatic scale and the cross-line spacing; stamps when
  // either changed. The scale is never 0.
  void computeScale();

  // The sheet "Grenzlinien"; true after OK.
  bool editSheet();

  static int32_t changeSerial;
};

}  // namespace ui
