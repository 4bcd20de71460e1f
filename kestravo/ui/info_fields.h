// Info fields: framed text rectangles of the status panel and the tool bars
// that show the selected object and the current result set. The fields are
// static records of the shell; the info-field list holds pointers to them.
#pragma once

#include <cstdint>

#include "kestravo/geometry/pixel_rect.h"
#include "kestravo/core/screen_text.h"
#include "kestravo/geometry/garray.h"

namespace ui {

struct ViewInfoRow {
  geometry::PixelRect rect;  // normalised: x0 <= x1, y0 <= y1
  int32_t frameStyle = 0;    // 0 no frame, else the style of Draw_Funny_Area_to_PS
  int32_t background = kestravo::noColour;  // colour index; noColour: left as it is
  int32_t foreground = kestravo::noColour;  // text colour; noColour: no text
  int32_t font = -1;                        // font number; negative: the current one

  ViewInfoRow() = default;
  ViewInfoRow(int x0, int y0, int x1, int y1, int font, int frameStyle, int foreground, int background);

  // A new rectangle, normalised.
  void move(int x0, int y0, int x1, int y1);
  // Frame, background and the text (null: frame and background only).
  void drawText(const char* text) const;
};

struct ViewInfoRowList {
  geometry::GArray<ViewInfoRow*> rows{"GArray(ViewInfoRowPtr)"};
  int32_t count = 0;

  // Fills the field as its constructor does and appends it; its index.
  int32_t addNew(ViewInfoRow& field, int x0, int y0, int x1, int y1, int font, int frameStyle, int foreground,
                 int background);
  // Appends the field, growing the list by 10 slots when it is full.
  int32_t add(ViewInfoRow* field);
  // Appends n fields after making room for exactly count + n.
  void addAll(ViewInfoRow* const* fields, int32_t n);
  // Field i (from 0), null beyond the count.
  ViewInfoRow* field(int32_t i) const { return i >= 0 && i < count ? rows.items()[i] : nullptr; }
};

// The status text drawing under the name the property sheets use.
inline void drawStatusTextAt(int x0, int y0, int x1, int y1, const char* text, int textMode, int frameStyle,
                             int font, int foreground, int background) {
  kestravo::drawStatusText(x0, y0, x1, y1, text, textMode, frameStyle, font, foreground, background);
}

}  // namespace ui
