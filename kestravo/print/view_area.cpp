// Scrollable view areas: the table of 20 areas, their elements and content
// size, and the scrolling kept over a clear.
#include "kestravo/print/view_area.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "kestravo/core/strings.h"
#include "kestravo/print/view_area_internal.h"
#include "platform/fonts/font.h"
#include "platform/palette/colour.h"
#include "platform/window/sheet.h"
#include "platform/window/view_parts.h"

namespace kestravo {

namespace {

// An area's index is its place in this table, and a negative handle marks a free slot. The
// addresses of these entries go to the window library as the record of the drawing callback, so
// the table must keep its place in memory while sheets are open.
Scrollable_View_Area areas[viewAreaCount];

// A new element at the end of the list; null when the area is bad.
View_Area_Element* append(int area, int kind) {
  // The slot is checked before the element is allocated, so a bad index leaves nothing to free.
  // The element belongs to the list from here on and goes in freeElements.
  Scrollable_View_Area* a = view_area::used(area);
  if (!a) return nullptr;
  auto* e = new View_Area_Element;
  e->kind = kind;
  // An empty list has both ends null; the first element therefore sets both, later ones only move
  // the end. List order is drawing order and the order in which clicks are tried.
  if (a->last) a->last->next = e;
  else a->first = e;
  a->last = e;
  return e;
}

// The content grows to the coordinate + margin where that exceeds it.
void grow(Scrollable_View_Area* a, int x, int y, int margin) {
  // The size never shrinks here; only freeElements sets it back to 0. With x 120 and margin 10, a
  // width of 100 becomes 130 and a width of 200 stays.
  a->contentWidth = std::max(a->contentWidth, x + margin);
  a->contentHeight = std::max(a->contentHeight, y + margin);
}

// The modifiers reach their element through this check, so each must directly follow the add call
// it refines; after another kind has been added, it finds null and changes nothing.
View_Area_Element* lastOf(int area, int kind) {
  Scrollable_View_Area* a = view_area::used(area);
  return a && a->last && a->last->kind == kind ? a->last : nullptr;
}

void freeElements(Scrollable_View_Area* a) {
  for (View_Area_Element* e = a->first; e;) {
    // The successor is read before the element is deleted.
    View_Area_Element* next = e->next;
    freeString(e->text);  // text-field buffers stay the caller's
    freeString(e->rangeName);
    delete e;
    e = next;
  }
  // Both ends must go back to null together, or the next append would write into a deleted
  // element. The scroll position is left alone, so that it outlives a clear.
  a->first = a->last = nullptr;
  a->contentWidth = a->contentHeight = 0;
}

}  // namespace

namespace view_area {

Scrollable_View_Area* used(int area) {
  // The range is tested before the table is read. Handle 0 counts as taken, only negative ones as
  // free.
  if (area < 0 || area >= viewAreaCount) return nullptr;
  return areas[area].handle < 0 ? nullptr : &areas[area];
}

void screenRect(const Scrollable_View_Area* a, int* x0, int* y0, int* x1, int* y1) {
  View_Screen_Rect(a->x0, a->y0, a->x1, a->y1, x0, y0, x1, y1);
}

// The user can move the sliders without the area's record changing, so code that needs the current
// position calls this first. It overwrites a kept position that has not been applied yet.
void readScroll(Scrollable_View_Area* a) { Inquire_Scrollable_Area_PS(a->handle, &a->scrollX, &a->scrollY); }

void applyScroll(Scrollable_View_Area* a) {
  // The scroll position goes in as the wish and comes back as what the library accepted, hence the
  // pointers. The visible extent is passed along to be compared with the content size.
  Apply_View_Scroll({a->x1, a->y1, a->handle, a->vslider, a->hslider}, a->contentWidth, a->contentHeight,
                    a->x1 - a->x0, a->y1 - a->y0, &a->scrollX, &a->scrollY);
}

}  // namespace view_area

using view_area::used;

const Scrollable_View_Area* Get_View_Area(int area) { return used(area); }

// ---- definition and lifecycle ------------------------------------------------------

int Define_Scrollable_View_Area(int x0, int y0, int x1, int y1, int hslider, int vslider) {
  // The lowest free slot is taken, so the index of a released area can soon stand for another one.
  int i = 0;
  while (i < viewAreaCount && areas[i].handle >= 0) ++i;
  if (i == viewAreaCount) {
    std::puts("maximale Anzahl Scrollable_View_Areas erreicht");
    return -1;
  }
  Scrollable_View_Area& a = areas[i];
  // A reused slot still holds the settings of its former area, such as key return and hover
  // rectangle. No element is lost by this, since a release empties the list before it frees the
  // slot.
  a = Scrollable_View_Area{};
  a.background = View_Default_Background();
  a.frame = 1;
  a.active = 1;
  const View_Scroll_Frame f = Add_View_Scroll_Frame(x0, y0, x1, y1, hslider, vslider, Draw_View_Area_Elements, &a);
  // The right and bottom edges come from the frame, not from the arguments, because sliders reduce
  // the visible part. All later extents are computed from these edges.
  a.x0 = x0, a.y0 = y0, a.x1 = f.x1, a.y1 = f.y1;
  a.handle = std::max(f.handle, 0);  // the slot stays taken by this area
  a.vslider = f.vslider, a.hslider = f.hslider;
  return i;
}

void Update_Scrollable_View_Area(int area) {
  Scrollable_View_Area* a = used(area);
  if (!a) return;
  // The new content size must reach the library before the scroll position is applied, since the
  // position is limited by that size.
  Resize_Origin_of_Scrollable_Area_PS(a->handle, a->contentWidth, a->contentHeight);
  view_area::applyScroll(a);
  a->active = 1;
  Change_Activity_PS(a->handle, 1);
}

void Clear_Scrollable_View_Area(int area) {
  Scrollable_View_Area* a = used(area);
  if (!a) return;
  // The position must be read before the content size falls to 0. Clearing, adding the elements
  // anew and updating thus leaves the user at the same place, as far as the new content allows.
  if (a->active) view_area::readScroll(a);
  freeElements(a);
}

void Release_Scrollable_View_Area(int area) {
  Scrollable_View_Area* a = used(area);
  if (!a) return;
  // The clear has to come first: once the handle is negative, used() returns null and the elements
  // could no longer be reached.
  Clear_Scrollable_View_Area(area);
  a->handle = -1;
}

// ---- elements ----------------------------------------------------------------------

void Add_Box_to_View_Area(int area, int x0, int y0, int x1, int y1, int colour) {
  View_Area_Element* e = append(area, VIEW_ELEMENT_BOX);
  if (!e) return;
  e->x0 = x0, e->y0 = y0, e->x1 = x1, e->y1 = y1, e->colour = colour;
  // The corners may come in either order, so the larger coordinate counts. A box from (200, 5) to
  // (20, 40) needs 200 by 40; unlike the other kinds it adds no margin.
  grow(used(area), std::max(x0, x1), std::max(y0, y1), 0);
}

void Add_Checkbox_to_View_Area(int area, int x, int y, const char* text, int font, int colour, int* value,
                               int* enable) {
  View_Area_Element* e = append(area, VIEW_ELEMENT_CHECKBOX);
  if (!e) return;
  e->x0 = x, e->y0 = y;
  e->font = font & ~VIEW_FONT_STYLE_BITS;
  // Of the style bits only bold is kept for a check box.
  e->style = (font & VIEW_FONT_BOLD) ? 1 : 0;
  e->colour = colour;
  e->value = value, e->enable = enable;
  e->text = dupString(text);
  // x is where the label begins; the box itself is drawn to the left of it and needs no extra
  // width.
  grow(used(area), x + View_Text_Width(e->text, e->font), y, 10);
}

void Add_Custom_to_View_Area(int area, int x0, int y0, int x1, int y1, void* data, ViewDrawFunction draw) {
  View_Area_Element* e = append(area, VIEW_ELEMENT_CUSTOM);
  if (!e) return;
  e->x0 = x0, e->y0 = y0, e->x1 = x1, e->y1 = y1;
  e->data = data, e->draw = draw;
  grow(used(area), std::max(x0, x1), std::max(y0, y1), 10);
}

void Add_Float_to_View_Area(int area, int x, int y, double* value, const char* format, int font, int colour,
                            int* enable) {
  View_Area_Element* e = append(area, VIEW_ELEMENT_FLOAT);
  if (!e) return;
  e->x0 = x, e->y0 = y;
  e->font = font & ~VIEW_FONT_STYLE_BITS & ~0x1000;
  e->style = (font & VIEW_FONT_BOLD) ? 1 : 0;
  e->colour = colour;
  e->number = value, e->enable = enable;
  e->text = dupString(format ? format : "%g");
  char printed[128];
  // The format's printed length for 0.0 fixes the field's width: "%6.2f" gives 6. A failed print
  // returns a negative number, which becomes 0.
  e->capacity = std::max(0, std::snprintf(printed, sizeof printed, e->text, 0.0));
  grow(used(area), x + View_Text_Width(std::string(e->capacity, '0').c_str(), e->font), y, 10);
}

// A hot area is invisible and does not enlarge the content, so it should lie over elements that
// do. A click stores data in *target.
void Add_Hot_Area_to_View_Area(int area, int x0, int y0, int x1, int y1, void* data, void** target) {
  View_Area_Element* e = append(area, VIEW_ELEMENT_HOT_AREA);
  if (!e) return;
  e->x0 = x0, e->y0 = y0, e->x1 = x1, e->y1 = y1;
  e->data = data, e->target = target;
}

void Add_Line_to_View_Area(int area, int x0, int y0, int x1, int y1, int colour) {
  View_Area_Element* e = append(area, VIEW_ELEMENT_LINE);
  if (!e) return;
  e->x0 = x0, e->y0 = y0, e->x1 = x1, e->y1 = y1, e->colour = colour;
  grow(used(area), std::max(x0, x1), std::max(y0, y1), 10);
}

void Add_Pixmap_to_View_Area(int area, int x, int y, const ViewPixmap* image, int colour) {
  // Tested before the append, because the drawing reads the image without a null check.
  if (!image) return;
  View_Area_Element* e = append(area, VIEW_ELEMENT_PIXMAP);
  if (!e) return;
  // The far corner is inclusive: an image 16 wide at x 10 covers 10 to 25, and the content then
  // reaches at least 35.
  e->x0 = x, e->y0 = y, e->x1 = x + image->width - 1, e->y1 = y + image->height - 1;
  e->colour = colour;
  e->data = const_cast<ViewPixmap*>(image);
  grow(used(area), e->x1, e->y1, 10);
}

void Add_Text_Field_to_View_Area(int area, int x, int y, char* buffer, int font, int colour, int* enable) {
  if (!buffer) return;
  View_Area_Element* e = append(area, VIEW_ELEMENT_TEXT_FIELD);
  if (!e) return;
  e->x0 = x, e->y0 = y;
  e->font = font & ~VIEW_FONT_STYLE_BITS & ~0x1000;
  e->style = (font & VIEW_FONT_BOLD) ? 1 : 0;
  e->colour = colour;
  e->buffer = buffer, e->enable = enable;
  // The length is fixed at this moment. An edit later writes that many characters and the
  // terminating zero back, so the buffer must not become smaller while the element exists.
  e->capacity = e->visible = static_cast<int>(std::strlen(buffer));
  grow(used(area), x + View_Text_Width(buffer, e->font), y, 10);
}

void Add_Text_to_View_Area(int area, int x, int y, const char* text, int font, int colour, int align) {
  View_Area_Element* e = append(area, VIEW_ELEMENT_TEXT);
  if (!e) return;
  Scrollable_View_Area* a = used(area);
  e->font = font & ~VIEW_FONT_STYLE_BITS;
  e->style = View_Text_Style(font);
  e->colour = colour;
  e->align = align;
  e->text = dupString(text ? text : "");
  const int width = View_Text_Width(e->text, e->font);
  // With align 1, x is the right end: a text 40 wide at x 100 starts at 60.
  e->x0 = align == 1 ? x - width : x;
  e->y0 = y;
  a->contentWidth = std::max(a->contentWidth, x + width + 10);
  if (y + 9 >= a->contentHeight) a->contentHeight = y + 10;
}

void Set_Last_Hot_Area_Tooltip(int area, const char* text, int font, int colour, int placement) {
  View_Area_Element* e = lastOf(area, VIEW_ELEMENT_HOT_AREA);
  if (!e) return;
  // An earlier tooltip is freed first, so the call may be repeated.
  freeString(e->text);
  e->text = dupString(text);
  e->tipFont = font, e->tipColour = colour, e->tipPlacement = placement;
}

void Set_Last_Text_Field_Length(int area, int n) {
  // Only the shown part narrows, held to 0 up to the length: 50 on a field of 20 gives 20. The
  // edit still covers the whole length.
  if (View_Area_Element* e = lastOf(area, VIEW_ELEMENT_TEXT_FIELD)) e->visible = std::max(0, std::min(n, e->capacity));
}

void Set_Last_Float_Range(int area, double lower, double upper, const char* name) {
  View_Area_Element* e = lastOf(area, VIEW_ELEMENT_FLOAT);
  // Written as a negation so that a NaN limit is refused too; the earlier range then stays.
  if (!e || !(lower <= upper)) return;
  e->lower = lower, e->upper = upper;
  freeString(e->rangeName);
  e->rangeName = dupString(name ? name : "");
}

void Set_Last_Toggle_Images(int area, const TreeViewPicture* on, const TreeViewPicture* off) {
  // The pictures are not copied and must outlive the element. A state whose picture is null gets
  // the drawn box.
  if (View_Area_Element* e = lastOf(area, VIEW_ELEMENT_CHECKBOX)) e->imageOn = on, e->imageOff = off;
}

// ---- settings and queries ------------------------------------------------------------

void Set_View_Area_Background(int area, int colour) {
  if (Scrollable_View_Area* a = used(area)) a->background = colour;
}

void Set_View_Area_Key_Return(int area, int flag) {
  if (Scrollable_View_Area* a = used(area)) a->keyReturn = flag;
}

void Set_View_Area_Hover_Rect(int area, int x0, int y0, int x1, int y1) {
  Scrollable_View_Area* a = used(area);
  if (!a) return;
  a->hoverRect = 1;
  a->hoverX0 = x0, a->hoverY0 = y0, a->hoverX1 = x1, a->hoverY1 = y1;
}

void Set_View_Area_Scroll_Ratio(int area, double rx, double ry) {
  Scrollable_View_Area* a = used(area);
  if (!a) return;
  // Call this after the elements are added, as the range depends on the content size: content 500,
  // visible 200 and ratio 0.5 give 150. Reading the scroll position back before the next update
  // discards the value.
  if (rx >= 0 && a->hslider)
    a->scrollX = static_cast<int>(std::max(0, a->contentWidth - (a->x1 - a->x0)) * std::min(rx, 1.0));
  if (ry >= 0 && a->vslider)
    a->scrollY = static_cast<int>(std::max(0, a->contentHeight - (a->y1 - a->y0)) * std::min(ry, 1.0));
}

void Inquire_View_Area_Scroll(int area, int* x, int* y) {
  Scrollable_View_Area* a = used(area);
  if (!a) return;
  // This also refreshes the kept position. For a bad index the caller's variables stay untouched.
  view_area::readScroll(a);
  if (x) *x = a->scrollX;
  if (y) *y = a->scrollY;
}

void View_Area_Size(int area, int* width, int* height) {
  const Scrollable_View_Area* a = used(area);
  if (!a) return;
  if (width) *width = a->x1 - a->x0;
  if (height) *height = a->y1 - a->y0;
}

}  // namespace kestravo
