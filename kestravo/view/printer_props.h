// The picture and print settings of a view: everything that decides how the
// current result picture is put on paper (size, margins, clip window, scale,
// text and symbol sizes, heading and footer captions) and the numbers the
// print run derives from them. One object per view; stored copies live in
// the display-settings file and in the print selection as a block of 576
// bytes.
//
// The stored block, little-endian int32 and float32 whatever the layout in
// memory:
//   0 flags (bits 0 and 17 cleared), 4 layout, 8 and 12 paper width and
//   height, 16..28 margins left, right, top, bottom, 32 entered window x0,
//   y0, x1, y1 and at 48 its empty byte, 49..51 padding (not written),
//   52 the three line counts of the own heading, 64 those of the own footer,
//   76 the variable area: the scale (only with flag bit 15), text and symbol
//   size (only with bit 16), then the text area: the own heading's lines of
//   sections 0, 1, 2, then the own footer's, each NUL-terminated.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>

#include "kestravo/geometry/extent.h"
#include "kestravo/ui/table_format.h"

namespace ui {
struct PaletteProps;
}

namespace view {

class ViewProps;

enum PrinterFlag : uint32_t {
  printerConstructed = 0x1,      // never stored, kept on load
  printerSizeGiven = 0x2,        // paperSize, else autoSize
  printerMarginsGiven = 0x4,     // margins, else automatic margins
  printerNoCrop = 0x8,           // the clip window is not cropped to the picture
  printerHeadingEmpty = 0x80,
  printerFooterEmpty = 0x100,
  printerOwnHeading = 0x400,
  printerOwnFooter = 0x800,
  printerRulerOff = 0x4000,
  printerFixedScale = 0x8000,
  printerSizesGiven = 0x10000,   // textSize and symbolSize
  printerExtendedRecords = 0x20000,  // set by the creator, kept on load
};

// Layout word: low byte the rotation choice (1 = 90 degrees), bit 8 always
// set, bits 12-19 the clip choice, bit 20 the clip window frozen from the
// screen.
enum PrinterLayout : uint32_t {
  printerLayoutBase = 0x100,
  printerClipMask = 0xFFF00,
  printerClipSystem = 0x1100,
  printerClipEntered = 0x2100,
  printerClipFrozen = 0x100000,
};

enum class ClipChoice { screen, system, entered };

// The range a setting of a printed picture may have: the paper size and the
// margins in cm, the scale's number (1:50 to 1:1000), the text and symbol
// sizes in mm. A value lies within it as the printer sheet shows it, at two
// decimals (100.004 cm is 100.00 cm); a value that is not finite never.
struct PrinterRange {
  float lower, upper;
  bool holds(double value) const;
};
constexpr PrinterRange printerPaperRange{5, 100};
constexpr PrinterRange printerMarginRange{0, 100};
constexpr PrinterRange printerScaleRange{50, 1000};
constexpr PrinterRange printerSizeRange{1, 1000};

class PrinterProps {
 public:
  static constexpr int32_t blockSize = 576;
  static constexpr int32_t textAreaOffset = 76;
  static constexpr int32_t variableAreaSize = 500;

  int32_t changeNumber = 0;
  ui::TableFormat heading;  // section 0 what is shown, section 2 the result-set title
  ui::TableFormat footer;   // section 2 the legend lines
  float pictureSize[2] = {0, 0};
  geometry::Box2D pictureWindow;
  geometry::Box2D clipWindow;
  int32_t clipCutsPicture = 0;
  int32_t headFlags = 0;
  int32_t endFlags = 0;
  int32_t resolution = 0;
  float plotUnit = 0;
  float cmUnit = 0;
  std::unique_ptr<ui::TableFormat> ownHeading;
  std::unique_ptr<ui::TableFormat> ownFooter;
  float paperSize[2] = {18.0f, 25.0f};
  float margins[4] = {0.8f, 0.8f, 0.8f, 0.8f};
  float autoSize[2] = {18.0f, 25.0f};
  geometry::Box2D enteredWindow;
  float scale = 50.0f;
  float textSize = 2.0f;
  float symbolSize = 4.0f;
  uint32_t flags = printerConstructed;
  uint32_t layout = printerLayoutBase;
  // The value-range caption of the picture: when set, the graphic section's
  // heading is this block's three sections, whatever the heading flags say.
  // None by default; not owned, not stored.
  const ui::TableFormat* captionFormat = nullptr;

  // The creator's flags (the view passes printerExtendedRecords, temporary
  // copies 0) with bit 0 added; draws a change number.
  explicit PrinterProps(uint32_t creatorFlags);
  PrinterProps(const PrinterProps&) = delete;
  PrinterProps& operator=(const PrinterProps&) = delete;

  static constexpr int32_t settingsSize() { return blockSize; }
  // Writes the stored block into the caller's 576 bytes; false for null.
  bool save(uint8_t* block) const;
  // Restores from a stored block and draws a new change number; false for
  // null. Nothing is read beyond the block. A size, margin or scale outside
  // its range (PrinterRange) and an entered window with a coordinate that
  // is not finite keep the values the object had.
  [[nodiscard]] bool load(const uint8_t* block);
  // Whether every paper size and margin of a stored block, and the scale
  // and the text and symbol sizes it holds (by its flags), lie in their
  // ranges: a block that holds another was damaged, as no sheet stores one.
  static bool storedValuesInRange(const uint8_t* block);
  // Draws the next number of the program-wide counter.
  void renewChangeNumber();

  // The lines of a caption text into the text area at pointer, cut to the
  // space; counts receives the lines stored per section.
  static void saveCaptionText(const ui::TableFormat* text, uint8_t* counts, uint8_t*& pointer, int32_t& space);
  // The lines of one caption text from the text area: the target is created
  // when missing; each section gets the strings found for it, at most its
  // stored count, never beyond the space.
  static void loadCaptionText(const uint8_t* counts, const uint8_t*& pointer, int32_t& space,
                              std::unique_ptr<ui::TableFormat>& target);

  // ---- graphic sections (graphic_section.cpp) ----
  // The heading and footer captions of what the view shows and the paper
  // geometry of its picture (clip window, picture window and size, units
  // per dot and per centimetre, resolution, the section's flag values).
  void composeCaption(ViewProps* view);
  // Composes, then writes the head of a graphic section (flags, captions
  // (the caption format, when set, as the heading),
  // rotation, resolution or fixed scale, window, grey or contour levels
  // with their colour table) and sets the plot section the record writers
  // use. False without writing for a null file or view, else false when
  // the stream reports an error (which the file's writer tests at its end).
  bool writeGraphicHead(FILE* file, ViewProps* view);
  // The end of the section; results as above.
  bool writeGraphicEnd(FILE* file, ViewProps* view);

  ClipChoice clipChoice() const;
  const geometry::Box2D& effectiveWindow() const;
  const float* effectivePictureSize() const;
  const ui::TableFormat* effectiveHeading() const;
  const ui::TableFormat* effectiveFooter() const;
};

// The colour-table record of a palette: "57 <mode>" without one, else
// "57 3 <n>" and a line "r g b" per colour (last to first when reversed),
// in mode 2 as one grey value (r + g + b) x 0.334 three times.
void writeColourTable(FILE* file, const ui::PaletteProps* palette, bool reversed, int32_t mode);

// The box of the view in the numbers the rulers show, on the screen and on
// the printed picture, whose heights count upwards: y negated (its ends
// swapped) where the view's y runs down the picture, as in a scene that is
// not turned. The change is its own inverse, so it also takes numbers given
// as the rulers show them back to the view's coordinates.
geometry::Box2D inRulerNumbers(const ViewProps* view, const geometry::Box2D& box);

}  // namespace view
