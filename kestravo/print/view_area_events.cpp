// Events of the view areas: the hover wait with the hot areas' tooltips, and
// one click on the first element under the mouse.
#include <algorithm>
#include <cstring>
#include <string>

#include "kestravo/print/view_area_internal.h"
#include "platform/fonts/font.h"
#include "platform/palette/colour.h"
#include "platform/window/draw.h"
#include "platform/window/events.h"
#include "platform/window/screen.h"
#include "platform/window/sheet.h"
#include "platform/window/sheet_bounds.h"
#include "platform/window/short_edit.h"
#include "platform/window/view_parts.h"

namespace kestravo {

namespace {

using view_area::enabled;

bool inside(int x, int y, int x0, int y0, int x1, int y1) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }

// The hover wait: ends when the mouse leaves the area (or its hover
// rectangle), a button goes down or, with key return, a key is pending.
void hoverWait(Scrollable_View_Area* a) {
  QMU_MESSAGE message;
  InitQMUMessage(&message);
  const int mask = QMU_EV_LEFT_DOWN | QMU_EV_MOVE | QMU_EV_LEAVE | (a->keyReturn ? QMU_EV_KEY : 0);
  int ax0 = 0, ay0 = 0, ax1 = 0, ay1 = 0;
  view_area::screenRect(a, &ax0, &ay0, &ax1, &ay1);
  auto ends = [&] { return M_LEFT || getkeymask() == 1 || (a->keyReturn && hitkey() >= 0); };
  // The event that brought the caller here is taken: look at the mouse as it
  // stands first, then wait.
  for (bool wait = false;;) {
    if (wait) GetQMUMessage(mask, &message);
    wait = true;
    view_area::readScroll(a);
    int r[4] = {ax0, ay0, ax1, ay1};
    if (a->hoverRect)
      r[0] = ax0 + a->hoverX0 - a->scrollX, r[1] = ay0 + a->hoverY0 - a->scrollY,
      r[2] = ax0 + a->hoverX1 - a->scrollX, r[3] = ay0 + a->hoverY1 - a->scrollY;
    if (ends() || !inside(M_XPOS, M_YPOS, r[0], r[1], r[2], r[3])) return;
    const View_Area_Element* hot = nullptr;
    int er[4] = {};
    for (const View_Area_Element* e = a->first; e && !hot; e = e->next) {
      if (e->kind != VIEW_ELEMENT_HOT_AREA || !e->text) continue;
      er[0] = ax0 + e->x0 - a->scrollX, er[1] = ay0 + e->y0 - a->scrollY;
      er[2] = ax0 + e->x1 - a->scrollX, er[3] = ay0 + e->y1 - a->scrollY;
      if (inside(M_XPOS, M_YPOS, er[0], er[1], er[2], er[3])) hot = e;
    }
    if (!hot) continue;
    Show_Tooltip(hot->text);
    while (!ends()) {
      GetQMUMessage(mask, &message);
      if (!inside(M_XPOS, M_YPOS, er[0], er[1], er[2], er[3]) || !inside(M_XPOS, M_YPOS, ax0, ay0, ax1, ay1)) break;
    }
    Hide_Tooltip();
    if (ends()) return;
    wait = false;  // the mouse stands somewhere new: look there before waiting
  }
}

bool isField(const View_Area_Element* e) {
  return e->kind == VIEW_ELEMENT_FLOAT || e->kind == VIEW_ELEMENT_TEXT_FIELD;
}

// Whether the element takes a click at (mx, my); (sx, sy) its screen place.
bool takes(const View_Area_Element* e, int mx, int my, int sx, int sy, int sx1, int sy1) {
  switch (e->kind) {
    case VIEW_ELEMENT_CHECKBOX:
      return enabled(e) && inside(mx, my, sx - 20, sy - 10, sx + std::max(0, View_Text_Width(e->text, e->font)), sy + 2);
    case VIEW_ELEMENT_HOT_AREA:
      return inside(mx, my, sx, sy, sx1, sy1);
    case VIEW_ELEMENT_FLOAT:
    case VIEW_ELEMENT_TEXT_FIELD:
      return enabled(e) && inside(mx, my, sx - 4, sy - 13, sx + view_area::fieldWidth(e) + 4, sy + 5);
    default:
      return false;
  }
}

// The enabled field after the element, or before it; null at the end.
View_Area_Element* neighbourField(Scrollable_View_Area* a, View_Area_Element* e, bool forward) {
  if (forward) {
    for (View_Area_Element* f = e->next; f; f = f->next)
      if (isField(f) && enabled(f)) return f;
    return nullptr;
  }
  View_Area_Element* before = nullptr;
  for (View_Area_Element* f = a->first; f && f != e; f = f->next)
    if (isField(f) && enabled(f)) before = f;
  return before;
}

// A number field's edit: a text that is no number, and a value beyond the
// field's range, leave the value it had before; each says why in the status
// line.
int editNumber(View_Area_Element* e, int sx, int sy) {
  if (!e->number) return 0;
  const double before = *e->number;
  const int result = Short_Edit_Float(sx - 4, sy - 13, e->text, e->number);
  if (const char* refused = Short_Edit_Refused_Text()) {
    Refuse_Typed_Text(refused, e->text, before);
  } else if (e->lower <= e->upper) {
    if (!Take_Value_In_Bounds(e->rangeName, *e->number, e->lower, e->upper, e->text, before))
      *e->number = before;
    else
      *e->number = std::clamp(*e->number, e->lower, e->upper);  // within as shown, within as stored
  }
  return result;
}

// Edits a field in place; as the short editor answers: 1 when the user moved
// on to the next field (Tab), 2 to the previous one (Shift+Tab), else 0.
// A text field edits a copy of its length and never writes beyond its
// buffer; a shorter result is filled with blanks, so the field keeps its
// length.
int editField(View_Area_Element* e, int sx, int sy) {
  if (e->kind == VIEW_ELEMENT_FLOAT) return editNumber(e, sx, sy);
  const int length = e->capacity;
  std::string copy(e->buffer, strnlen(e->buffer, length));
  copy.resize(length + 1, '\0');
  if (e->visible < length) Set_Short_Edit_Text_Scrollmode(length + 1);
  const int result = Short_Edit_Text(sx - 4, sy - 13, copy.data(), e->visible, 0);
  copy[length] = '\0';
  std::string edited(copy.c_str());
  edited.resize(length, ' ');
  std::memcpy(e->buffer, edited.data(), length);
  e->buffer[length] = '\0';
  return result;
}

// Scrolls the area so that the field is wholly visible.
void scrollIntoView(Scrollable_View_Area* a, const View_Area_Element* e) {
  const int w = a->x1 - a->x0, h = a->y1 - a->y0;
  int nx = a->scrollX, ny = a->scrollY;
  if (e->y0 - 13 < ny) ny = e->y0 - 13;
  if (e->y0 + 5 > ny + h) ny = e->y0 + 5 - h;
  const int right = e->x0 + view_area::fieldWidth(e) + 4;
  if (e->x0 - 4 < nx) nx = e->x0 - 4;
  if (right > nx + w) nx = right - w;
  a->scrollX = std::max(nx, 0), a->scrollY = std::max(ny, 0);
  view_area::applyScroll(a);
}

}  // namespace

int Handle_View_Area_Event(int area) {
  Scrollable_View_Area* a = view_area::used(area);
  if (!a) return 0;
  if (!M_LEFT) hoverWait(a);
  if (!M_LEFT) return 0;
  int ox = 0, oy = 0, ax1 = 0, ay1 = 0;
  view_area::screenRect(a, &ox, &oy, &ax1, &ay1);
  view_area::readScroll(a);
  const int mx = M_XPOS, my = M_YPOS;
  int result = 0;
  for (View_Area_Element* e = a->first; e; e = e->next) {
    const int sx = ox + e->x0 - a->scrollX, sy = oy + e->y0 - a->scrollY;
    const int sx1 = ox + e->x1 - a->scrollX, sy1 = oy + e->y1 - a->scrollY;
    if (!inside(mx, my, ox, oy, ax1, ay1) || !takes(e, mx, my, sx, sy, sx1, sy1)) continue;
    result = 1;
    if (e->kind == VIEW_ELEMENT_CHECKBOX) {
      if (e->value) *e->value = *e->value == 0 ? 1 : 0;
    } else if (e->kind == VIEW_ELEMENT_HOT_AREA) {
      if (e->target) *e->target = e->data;
    } else {
      Wait_Mouse_Release();
      int move = editField(e, sx, sy);
      // The chain: the next or previous enabled field in turn, as Tab or
      // Shift+Tab ended the edit, scrolled into view.
      for (View_Area_Element* f = e; move == 1 || move == 2;) {
        f = neighbourField(a, f, move == 1);
        if (!f) break;
        scrollIntoView(a, f);
        Redraw_View_Area(area);
        move = editField(f, ox + f->x0 - a->scrollX, oy + f->y0 - a->scrollY);
      }
    }
    break;
  }
  if (result) Redraw_View_Area(area);
  Wait_Mouse_Release();
  return result;
}

}  // namespace kestravo
