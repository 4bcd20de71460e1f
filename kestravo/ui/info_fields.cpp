/*
 * Keeps info fields as normalised rectangles with their drawing attributes, and a list of pointers
 * to them. The list stores only addresses, so each record must outlive its entry, and later
 * changes to a record show through the list.
 */
#include "kestravo/ui/info_fields.h"

namespace ui {

namespace {
constexpr int infoTextMode = 209;  // the text mode of every info field
constexpr int32_t listStep = 10;
}  // namespace

ViewInfoRow::ViewInfoRow(int x0, int y0, int x1, int y1, int font_, int frameStyle_, int foreground_,
                         int background_)
    : frameStyle(frameStyle_), background(background_), foreground(foreground_), font(font_) {
  move(x0, y0, x1, y1);
}

void ViewInfoRow::move(int x0, int y0, int x1, int y1) {
  rect = geometry::PixelRect(int16_t(x0), int16_t(y0), int16_t(x1), int16_t(y1));
  rect.normalize();
}

void ViewInfoRow::drawText(const char* text) const {
  kestravo::drawStatusText(rect.x0, rect.y0, rect.x1, rect.y1, text, infoTextMode, frameStyle, font, foreground,
                           background);
}

int32_t ViewInfoRowList::addNew(ViewInfoRow& field, int x0, int y0, int x1, int y1, int font, int frameStyle,
                                int foreground, int background) {
  field = ViewInfoRow(x0, y0, x1, y1, font, frameStyle, foreground, background);
  return add(&field);
}

// The index returned is the count before the append: with 10 fields in 10 slots, the array grows
// to 20, the field goes to index 10 and count becomes 11.
int32_t ViewInfoRowList::add(ViewInfoRow* field) {
  if (count >= rows.count()) rows.resize(count + listStep);
  *rows.at(count) = field;
  return count++;
}

void ViewInfoRowList::addAll(ViewInfoRow* const* fields, int32_t n) {
  if (n <= 0) return;
  // Unlike add, this leaves no spare slots: 3 fields plus 4 make 7 slots, so the next add grows
  // the array to 17.
  rows.resize(count + n);
  for (int32_t k = 0; k < n; ++k) *rows.at(count++) = fields[k];
}

}  // namespace ui
