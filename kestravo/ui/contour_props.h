// The filled contour bands of a scalar result component: which component
// (the current row of its selection list), over which group, and where the
// band limits lie. The limits are computed from the component's value range
// (automatic, optionally without the peaks and rounded), laid around a
// reference value with a given step, or entered one by one. The colours
// come from a palette. The view draws with it, the contour legend shows its
// limits, and the sheet "Konturflächen" edits it.
//
// Saved record (96 bytes, little-endian; also the named sets of key type
// 1001): 0 referenceValue, 4 step, 8 all 20 limits, 88 flags & 0x56,
// 92 referenceAlign.
#pragma once

#include <cstdint>

namespace geometry {
class GeoGroup;
}

namespace ui {

struct PaletteProps;
struct ViewSelectionList;

enum : int32_t {
  CONTOUR_COUNT_PLUS_ONE = 0x01,  // one limit more than the palette's bands
  CONTOUR_BY_REFERENCE = 0x02,    // limits from reference value and step
  CONTOUR_CUT_PEAKS = 0x04,       // automatic limits span the range without the peaks
  CONTOUR_RANGE_STALE = 0x08,     // the range must be recomputed
  CONTOUR_EXPLICIT = 0x10,        // limits as entered
  CONTOUR_FILL_LEVELS = 0x20,     // limits filled from firstLimit and step
  CONTOUR_ROUND = 0x40,           // automatic step rounded
  CONTOUR_SAVED_FLAGS = 0x56,
};

// Where the reference value stands among the limits.
enum : int32_t { CONTOUR_ALIGN_LOW = 0, CONTOUR_ALIGN_MIDDLE = 1, CONTOUR_ALIGN_HIGH = 2 };

class ContourProps {
 public:
  static constexpr int32_t maxLimits = 20;
  static constexpr int32_t recordSize = 96;
  static constexpr int32_t distributionBins = 50;

  char* name = nullptr;               // owned
  const char* unitText = nullptr;     // the component row's unit; null without component
  const PaletteProps* palette = nullptr;  // not owned
  float minValue = 0, maxValue = 0;   // value range over the group
  float trimLow = 0, trimHigh = 0;    // the range without the peaks
  float measure = 0;                  // total measure of the value distribution
  float mean = 0;                     // integral / measure
  float referenceValue = 0;
  float firstLimit = 0;
  float step = 1.0f;
  float limits[maxLimits] = {};
  uint32_t limitCount = 0;
  int32_t contourMode = 0;  // first argument of pxSCnt
  int32_t flags = 0;
  int32_t referenceAlign = CONTOUR_ALIGN_LOW;
  int32_t changeCount = 0;
  int32_t formatWidth = 0;
  int32_t formatDigits = 3;
  char format[30] = "% .3G";  // number format of the legend texts
  geometry::GeoGroup* group = nullptr;  // not owned
  ViewSelectionList* list = nullptr;    // not owned

  // A null palette is reported as a null pointer
  // ("ContourProps::ContourProps(...)"). flags gets CONTOUR_FILL_LEVELS.
  // Stamps.
  ContourProps(const char* name, const PaletteProps* palette, int32_t contourMode, int32_t flags,
               int32_t formatWidth);
  // The print-list generator's form: name "", contour mode 0, flags 0x0C
  // (range stale, peaks cut) and format width 7, as the result-set switch
  // passes them.
  explicit ContourProps(const PaletteProps* palette);
  // Deep copies: the copy gets a new stamp.
  ContourProps(const ContourProps& other);
  ContourProps& operator=(const ContourProps& other);
  ~ContourProps();

  // Bind and recompute (range, then limits) and stamp. A null argument is
  // reported as a null pointer ("ContourProps::update(...)", once for the
  // pair) and stored.
  void update(ViewSelectionList* list);
  void update(geometry::GeoGroup* group);
  void update(geometry::GeoGroup* group, ViewSelectionList* list);
  // Bound to both group and list: recomputes the range when force or flags
  // hold CONTOUR_RANGE_STALE, then the limits; stamps. Unbound: nothing.
  void refresh(uint32_t force);

  static constexpr int32_t settingsSize() { return recordSize; }
  // False for a null record.
  bool storeSettings(uint8_t* record) const;
  // Takes the record's fields (flags outside 0x56 stay, CONTOUR_FILL_LEVELS
  // is set), recounts the limits; when bound recomputes (the range only when
  // stale) and stamps. A record with a value that is not a finite number, a
  // step not above 0, a flag outside 0x56 or an alignment outside 0..2 is
  // refused whole (false, nothing changed); so is a null record.
  [[nodiscard]] bool loadSettings(const uint8_t* record);
  void setName(const char* text);

  // The range step: the component's range over the group, the range without
  // the peaks, measure and mean; clears CONTOUR_RANGE_STALE.
  void computeRange();
  // The limits from the range, the reference value or the entered limits,
  // then the legend's number format.
  void computeLevels();
  // (shading + 1) x (colours - 1) of the palette, plus 1 with
  // CONTOUR_COUNT_PLUS_ONE, at most maxLimits.
  uint32_t countLimits() const;

  // Hands the bands to the window library: pxSCnt(contourMode, limitCount,
  // limits or (firstLimit, step), colours, shading or shading | 0x100).
  void applyPalette() const;

  // The sheet "Konturflächen"; true after OK.
  bool editSheet();

  void stamp();
  static int32_t changeSerial;

 private:
  void recompute(bool rangeToo);
  void copyFields(const ContourProps& other);
};

}  // namespace ui
