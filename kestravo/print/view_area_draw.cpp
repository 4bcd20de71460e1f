// Drawing of the view areas: the library's paint callback and the look of
// each element kind.
#include <algorithm>
#include <cstdio>
#include <string>

#include "kestravo/print/view_area_internal.h"
#include "platform/fonts/font.h"
#include "platform/palette/colour.h"
#include "platform/widgets/views.h"
#include "platform/window/draw.h"
#include "platform/window/screen.h"
#include "platform/window/sheet.h"

namespace kestravo {

namespace view_area {

std::string floatText(const View_Area_Element* e) {
  char printed[128] = {};
  // A field without a variable shows 0.0. The print is limited to the local buffer, so a long
  // format cannot overrun it.
  std::snprintf(printed, sizeof printed, e->text ? e->text : "%g", e->number ? *e->number : 0.0);
  std::string s(printed);
  // The text is cut at the right to the width measured for 0.0, so it cannot run out of its frame
  // by count of characters.
  if (static_cast<int>(s.size()) > e->capacity) s.resize(e->capacity);
  return s;
}

std::string textFieldText(const View_Area_Element* e) {
  std::string s(e->buffer ? e->buffer : "");
  // Only the display is shortened; the caller's buffer keeps its full text.
  if (static_cast<int>(s.size()) > e->visible) s.resize(e->visible);
  return s;
}

// The box holds the shown number of characters, measured as that many
// digits.
int fieldWidth(const View_Area_Element* e) {
  const int n = e->kind == VIEW_ELEMENT_FLOAT ? e->capacity : e->visible;
  // The hit test and the scrolling into view use this same width, so a change here moves the
  // clickable part along with the drawn frame.
  return View_Text_Width(std::string(std::max(n, 0), '0').c_str(), e->font) + 2;
}

}  // namespace view_area

namespace {

using view_area::enabled;

int grey190() { return Nearest_RGB_Color(190, 190, 190); }

void frame(int x0, int y0, int x1, int y1) {
  // Draws in the current foreground colour, which the caller must set first.
  pxLine(x0, y0, x1, y0), pxLine(x1, y0, x1, y1), pxLine(x1, y1, x0, y1), pxLine(x0, y1, x0, y0);
}

void text(const View_Area_Element* e, int sx, int sy, const char* t) {
  pxText(sx, sy, t, -1);
  // Bold is made by printing the text a second time, one pixel to the right.
  if (e->style == 1) pxText(sx + 1, sy, t, -1);
}

void drawText(const View_Area_Element* e, int sx, int sy, int background) {
  Draw_View_Text(sx, sy, e->text, e->font, e->style, e->colour, background, {0.65, 0.35}, {0.9, 0.10});
}

void drawCheckbox(const View_Area_Element* e, int sx, int sy) {
  const int colour = enabled(e) ? e->colour : grey190();
  if (e->text && *e->text) {
    Pop_RFont(e->font);
    pxFgc(colour);
    text(e, sx, sy, e->text);
    Push_RFont();
  }
  const bool on = e->value && *e->value != 0;
  // The picture is chosen by the state, so one state may have a picture while the other falls
  // through to the drawn box.
  if (const TreeViewPicture* image = on ? e->imageOn : e->imageOff) {
    Draw_TreeViewImage(image, sx - 13, sy - 3, e->colour);
    return;
  }
  pxFgc(colour);
  // Two nested frames give a border two pixels thick. The outer one spans sx - 20 to sx - 8, left
  // of the label; the hit test starts at the same edge.
  frame(sx - 20, sy - 10, sx - 8, sy + 2);
  frame(sx - 19, sy - 9, sx - 9, sy + 1);
  if (!on) return;
  // The tick is two strokes, drawn again one pixel lower to make it thicker.
  pxLine(sx - 17, sy - 4, sx - 15, sy - 1), pxLine(sx - 15, sy - 1, sx - 11, sy - 8);
  pxLine(sx - 17, sy - 3, sx - 15, sy), pxLine(sx - 15, sy, sx - 11, sy - 7);
}

// Number and text fields: a white box while enabled, the value, a frame.
void drawField(const View_Area_Element* e, int sx, int sy) {
  const bool on = enabled(e);
  const int w = view_area::fieldWidth(e);
  if (on) {
    pxFgc(Nearest_RGB_Color(255, 255, 255));
    // The white fill ends one pixel inside the frame drawn below. A disabled field gets no fill
    // and shows the area's background.
    pxRect(sx - 3, sy - 12, sx + w + 3, sy + 4);
  }
  const std::string shown = e->kind == VIEW_ELEMENT_FLOAT ? view_area::floatText(e) : view_area::textFieldText(e);
  Pop_RFont(e->font);
  pxFgc(on ? e->colour : grey190());
  text(e, sx, sy, shown.c_str());
  Push_RFont();
  pxFgc(on ? Nearest_RGB_Color(0, 0, 0) : grey190());
  frame(sx - 4, sy - 13, sx + w + 4, sy + 5);
}

}  // namespace

void Draw_View_Area_Elements(int, int scrollX, int scrollY, int x0, int y0, int x1, int y1, void* record) {
  auto* a = static_cast<Scrollable_View_Area*>(record);
  if (!a || !a->active) return;
  int colour = 0, vx0 = 0, vy0 = 0, vx1 = 0, vy1 = 0;
  // Colour and viewport are saved before anything is drawn and restored at the end, since the
  // callback runs in the middle of other drawing.
  pxQFgc(&colour);
  pxQVwp(&vx0, &vy0, &vx1, &vy1);
  // The frame lies two pixels outside the visible part, so it has to be drawn before the viewport
  // is narrowed to that part.
  if (a->frame) Draw_Funny_Area_to_PS(4, x0 - 2, y0 - 2, x1 + 2, y1 + 2, 0);
  pxView(x0, y0, x1, y1);
  const int buffering = pxBuff(-1);
  pxFgc(a->background);
  pxRect(x0, y0, x1, y1);
  // Later elements cover earlier ones, so a box meant as a backdrop must be added before its text.
  for (const View_Area_Element* e = a->first; e; e = e->next) {
    // Content coordinates become screen coordinates: with the area at 100, an element at 30 and a
    // scroll of 50, sx is 80, left of the area. Such elements are not skipped here.
    const int sx = x0 + e->x0 - scrollX, sy = y0 + e->y0 - scrollY;
    const int sx1 = x0 + e->x1 - scrollX, sy1 = y0 + e->y1 - scrollY;
    switch (e->kind) {
      case VIEW_ELEMENT_TEXT:
        drawText(e, sx, sy, a->background);
        break;
      case VIEW_ELEMENT_LINE:
        // Each kind sets its own colour, so none depends on what the element before it left
        // behind.
        pxFgc(e->colour);
        pxLine(sx, sy, sx1, sy1);
        break;
      case VIEW_ELEMENT_BOX:
        pxFgc(e->colour);
        pxRect(sx, sy, sx1, sy1);
        break;
      case VIEW_ELEMENT_PIXMAP: {
        const auto* image = static_cast<const ViewPixmap*>(e->data);
        if (image->rows) pxMask(sx, sy, sx1, sy1, image->rows, image->bytesPerRow, e->colour);
        break;
      }
      case VIEW_ELEMENT_CUSTOM:
        if (e->draw) e->draw(sx, sy, sx1, sy1, e->data);
        break;
      case VIEW_ELEMENT_CHECKBOX:
        drawCheckbox(e, sx, sy);
        break;
      case VIEW_ELEMENT_FLOAT:
      case VIEW_ELEMENT_TEXT_FIELD:
        drawField(e, sx, sy);
        break;
      default:  // hot areas are never drawn
        break;
    }
  }
  pxBuff(buffering);
  pxFgc(colour);
  pxView(vx0, vy0, vx1, vy1);
}

void Redraw_View_Area(int area) {
  Scrollable_View_Area* a = view_area::used(area);
  if (!a || !a->active) return;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  // The user may have scrolled since the last call, so the position is fetched before drawing. The
  // library's callback is called directly, with the area itself as its record.
  view_area::readScroll(a);
  view_area::screenRect(a, &x0, &y0, &x1, &y1);
  Draw_View_Area_Elements(0, a->scrollX, a->scrollY, x0, y0, x1, y1, a);
}

}  // namespace kestravo
