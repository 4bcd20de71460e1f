/*
 * Turns a view's picture and print settings into a fixed block of bytes and back, and picks which
 * of the given or derived settings apply. Saving and loading walk the variable area with a pointer
 * and a remaining space that move together: the scale, the two sizes, the heading lines, the
 * footer lines. Both must keep this order and the same flag tests, or the texts are read from the
 * wrong place. Loading keeps the object's number where a stored one lies outside its range, and
 * ends with a new change number.
 */
#include "kestravo/view/printer_props.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "kestravo/state/viewer_state.h"

namespace view {

namespace {

// The change numbers drawn in a run count up from 1.
struct ChangeCounterPart : kestravo::RunPart {
  int32_t last = 0;
};

// Shifts instead of a memory copy fix the order of the bytes on every machine: 0x00018002 is
// written as 02 80 01 00.
void putWord(uint8_t* at, uint32_t v) {
  for (int k = 0; k < 4; ++k) at[k] = uint8_t(v >> (8 * k));
}

uint32_t getWord(const uint8_t* at) {
  uint32_t v = 0;
  for (int k = 0; k < 4; ++k) v |= uint32_t(at[k]) << (8 * k);
  return v;
}

// The bits of the float pass through an integer, so putWord settles their byte order too.
void putFloat(uint8_t* at, float f) {
  uint32_t v;
  std::memcpy(&v, &f, 4);
  putWord(at, v);
}

float getFloat(const uint8_t* at) {
  const uint32_t v = getWord(at);
  float f;
  std::memcpy(&f, &v, 4);
  return f;
}

// A stored value outside its range is refused: the value the object had
// stays.
float inRangeOr(const PrinterRange& range, float stored, float current) {
  return range.holds(stored) ? stored : current;
}

// These two bits belong to the object and not to its stored settings: save clears them, and load
// keeps those the object already has.
constexpr uint32_t unstoredFlags = printerConstructed | printerExtendedRecords;

// The active heading cells of a section: the lines that can be stored.
int32_t activeCells(const ui::TableFormat& text, uint32_t section) {
  int32_t n = 0;
  for (const ui::TableFormatCell& cell : text.headCells[section]) n += cell.active();
  return n;
}

}  // namespace

PrinterProps::PrinterProps(uint32_t creatorFlags) : flags(creatorFlags | printerConstructed) { renewChangeNumber(); }

// The increment comes before the use, so the first number drawn is 1 and differs from the field's
// initial 0.
void PrinterProps::renewChangeNumber() { changeNumber = ++kestravo::runPart<ChangeCounterPart>().last; }

// Bytes that are not written, 49 to 51 and the rest of the text area behind the last line, keep
// what the caller's buffer held; clear it first if blocks are to be compared.
bool PrinterProps::save(uint8_t* block) const {
  if (!block) return false;
  putWord(block + 0, flags & ~unstoredFlags);
  putWord(block + 4, layout);
  putFloat(block + 8, paperSize[0]);
  putFloat(block + 12, paperSize[1]);
  for (int k = 0; k < 4; ++k) putFloat(block + 16 + 4 * k, margins[k]);
  putFloat(block + 32, enteredWindow.x0);
  putFloat(block + 36, enteredWindow.y0);
  putFloat(block + 40, enteredWindow.x1);
  putFloat(block + 44, enteredWindow.y1);
  block[48] = enteredWindow.empty;
  uint8_t* pointer = block + textAreaOffset;
  int32_t space = variableAreaSize;
  // The stored flags tell load whether these fields exist. With both groups present the texts
  // start at 76 + 12 = 88 and 488 bytes remain.
  if (flags & printerFixedScale) {
    putFloat(pointer, scale);
    pointer += 4;
    space -= 4;
  }
  if (flags & printerSizesGiven) {
    putFloat(pointer, textSize);
    putFloat(pointer + 4, symbolSize);
    pointer += 8;
    space -= 8;
  }
  // Pointer and space are passed by reference, so the footer starts where the heading ended; a
  // heading that fills the space leaves the footer three counts of 0.
  saveCaptionText(ownHeading.get(), block + 52, pointer, space);
  saveCaptionText(ownFooter.get(), block + 64, pointer, space);
  return true;
}

bool PrinterProps::load(const uint8_t* block) {
  if (!block) return false;
  const uint32_t stored = getWord(block + 0);
  flags = (stored & ~unstoredFlags) | (flags & unstoredFlags);
  layout = getWord(block + 4);
  paperSize[0] = inRangeOr(printerPaperRange, getFloat(block + 8), paperSize[0]);
  paperSize[1] = inRangeOr(printerPaperRange, getFloat(block + 12), paperSize[1]);
  for (int k = 0; k < 4; ++k) margins[k] = inRangeOr(printerMarginRange, getFloat(block + 16 + 4 * k), margins[k]);
  // The window is taken whole or not at all, so that old and new corners are not mixed.
  const float window[4] = {getFloat(block + 32), getFloat(block + 36), getFloat(block + 40), getFloat(block + 44)};
  if (std::isfinite(window[0]) && std::isfinite(window[1]) && std::isfinite(window[2]) && std::isfinite(window[3])) {
    enteredWindow = {window[0], window[1], window[2], window[3], block[48] != 0};
  }
  const uint8_t* pointer = block + textAreaOffset;
  int32_t space = variableAreaSize;
  if (stored & printerFixedScale) {
    // The pointer moves on even when the value is refused, because its bytes are in the block
    // either way.
    scale = inRangeOr(printerScaleRange, getFloat(pointer), scale);
    pointer += 4;
    space -= 4;
  }
  if (stored & printerSizesGiven) {
    textSize = inRangeOr(printerSizeRange, getFloat(pointer), textSize);
    symbolSize = inRangeOr(printerSizeRange, getFloat(pointer + 4), symbolSize);
    pointer += 8;
    space -= 8;
  }
  loadCaptionText(block + 52, pointer, space, ownHeading);
  loadCaptionText(block + 64, pointer, space, ownFooter);
  renewChangeNumber();
  return true;
}

// The difference to each bound is rounded in hundredths: for a lower bound of 5, 4.996 gives -0.4,
// rounds to 0 and is held, while 4.99 gives -1 and is not.
bool PrinterRange::holds(double value) const {
  return std::isfinite(value) && std::round((value - lower) * 100) >= 0 && std::round((value - upper) * 100) <= 0;
}

bool PrinterProps::storedValuesInRange(const uint8_t* block) {
  if (!block) return false;
  bool ok = printerPaperRange.holds(getFloat(block + 8)) && printerPaperRange.holds(getFloat(block + 12));
  for (int k = 0; k < 4; ++k) ok = ok && printerMarginRange.holds(getFloat(block + 16 + 4 * k));
  const uint32_t stored = getWord(block + 0);
  // The flags move the pointer exactly as in save. The entered window and the caption texts are
  // not examined here.
  const uint8_t* pointer = block + textAreaOffset;
  if (stored & printerFixedScale) {
    ok = ok && printerScaleRange.holds(getFloat(pointer));
    pointer += 4;
  }
  if (stored & printerSizesGiven)
    ok = ok && printerSizeRange.holds(getFloat(pointer)) && printerSizeRange.holds(getFloat(pointer + 4));
  return ok;
}

void PrinterProps::saveCaptionText(const ui::TableFormat* text, uint8_t* counts, uint8_t*& pointer,
                                   int32_t& space) {
  uint32_t stored[3] = {0, 0, 0};
  for (uint32_t section = 0; text && section < 3 && space > 0; ++section) {
    const int32_t lines = text->lineCount(section);
    const int32_t present = activeCells(*text, section);
    for (int32_t n = 0; n < lines && space > 0; ++n) {
      if (n >= present) continue;  // a missing line is skipped
      const char* line = text->sectionLine(section, n);
      // The length includes the closing NUL. With 3 bytes left, "abcdef" is stored as "ab" and its
      // NUL, and still counts as a line.
      const int32_t length = std::min<int32_t>(int32_t(std::strlen(line)) + 1, space);
      std::memcpy(pointer, line, size_t(length));
      pointer[length - 1] = '\0';  // a line cut by the end of the space ends here
      ++stored[section];
      pointer += length;
      space -= length;
    }
  }
  // Written last, so the counts name the lines really stored; without a text they are three zeros.
  for (int k = 0; k < 3; ++k) putWord(counts + 4 * k, stored[k]);
}

void PrinterProps::loadCaptionText(const uint8_t* counts, const uint8_t*& pointer, int32_t& space,
                                   std::unique_ptr<ui::TableFormat>& target) {
  if (!target) {
    target.reset(new (std::nothrow) ui::TableFormat);
    if (!target) return;
  }
  for (uint32_t section = 0; section < 3; ++section) {
    // The stored count only limits what is taken: the section holds the
    // strings actually found inside the block.
    const int32_t storedCount = int32_t(getWord(counts + 4 * section));
    target->resizeSection(section, 0);
    // A negative count takes nothing, and one that is too large ends with the space, since each
    // string uses at least its NUL.
    for (int32_t taken = 0; taken < storedCount && space > 0; ++taken) {
      const void* end = std::memchr(pointer, '\0', size_t(space));
      // Space is shared with the caller, so setting it to 0 also ends the later sections and a
      // caption loaded after this one.
      if (!end) {
        space = 0;  // a string running past the block is not taken
        break;
      }
      const int32_t length = int32_t(static_cast<const uint8_t*>(end) - pointer) + 1;
      target->resizeSection(section, taken + 1);
      target->setCell(section, taken, reinterpret_cast<const char*>(pointer));
      pointer += length;
      space -= length;
    }
  }
}

ClipChoice PrinterProps::clipChoice() const {
  // The mask spans bits 8 to 19, so the compared values include the base bit 0x100. A layout of
  // 0x102101 gives 0x2100, the entered window, whatever the rotation and the frozen bit say.
  switch (layout & printerClipMask) {
    case printerClipSystem: return ClipChoice::system;
    case printerClipEntered: return ClipChoice::entered;
    default: return ClipChoice::screen;
  }
}

const geometry::Box2D& PrinterProps::effectiveWindow() const {
  return clipChoice() == ClipChoice::entered ? enteredWindow : pictureWindow;
}

const float* PrinterProps::effectivePictureSize() const { return (flags & printerSizeGiven) ? paperSize : pictureSize; }

// Null when the flag is set but no own heading was created, so callers must be ready for that; the
// footer below behaves alike.
const ui::TableFormat* PrinterProps::effectiveHeading() const {
  return (flags & printerOwnHeading) ? ownHeading.get() : &heading;
}

const ui::TableFormat* PrinterProps::effectiveFooter() const {
  return (flags & printerOwnFooter) ? ownFooter.get() : &footer;
}

}  // namespace view
