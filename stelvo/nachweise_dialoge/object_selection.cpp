// The selection dialog of a check's objects (see object_selection.h).
#include "stelvo/nachweise_dialoge/object_selection.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/fonts/font.h"
#include "platform/palette/colour.h"
#include "platform/window/draw.h"
#include "platform/window/events.h"
#include "platform/window/message.h"
#include "platform/window/screen.h"
#include "platform/window/sheet.h"
#include "stelvo/nachweise/check_objects.h"
#include "stelvo/screens/screen_helpers.h"

namespace {

constexpr int kRows = 20;        // entries per column
constexpr int kRowStep = 16;     // pixels between entries
constexpr int kColumnGap = 30;   // added to the label width
constexpr int kSheetW = 607, kSheetH = 430;
// The content: text of the first entry of a column 25 pixels in, base line
// of the first row 20 pixels down.
constexpr int kTextX = 25, kBaseY = 20;

// The kind shown and the sheet's centre.
struct Auswahl {
  int current_kind = -1;
  int centre_x = -1, centre_y = -1;
};
Auswahl S;

int Column_Width(const Object_Table& t) { return t.label_width + kColumnGap; }

// Text origin of entry i in content coordinates.
void Entry_Place(const Object_Table& t, int i, int* x, int* y) {
  *x = kTextX + (i / kRows) * Column_Width(t);
  *y = kBaseY + (i % kRows) * kRowStep;
}

int Label_Width(const char* label) { return Text_Width_In_RFont(label, OBJECT_LIST_FONT); }

// Hit box of entry i in content coordinates: from 18 left of the text to its
// end, from 10 above the base line to the base line.
bool Hits(const Object_Table& t, int i, int x0, int y0, int x1, int y1) {
  int tx, ty;
  Entry_Place(t, i, &tx, &ty);
  const int bx0 = tx - 18, bx1 = tx + Label_Width(t.entries[i].label), by0 = ty - 10, by1 = ty;
  return std::min(x0, x1) <= bx1 && std::max(x0, x1) >= bx0 && std::min(y0, y1) <= by1 && std::max(y0, y1) >= by0;
}

// The places of entry i's parts in content coordinates: its row stripe, its
// mark (a box right of the stripe's left end) and its text's base line.
struct Entry_Parts {
  int stripe_x0, stripe_y0, stripe_x1, stripe_y1;
  int mark_x, mark_y;
  int text_x, text_y;
};
Entry_Parts Parts_Of(const Object_Table& t, int i) {
  int tx, ty;
  Entry_Place(t, i, &tx, &ty);
  return {tx - 19, ty - 11, tx + Label_Width(t.entries[i].label) + 7, ty + 3, tx - 12, ty, tx, ty};
}

// The picture of a selected or unselected entry: a box, ticked when selected.
void Draw_Mark(int x, int y, bool selected) {
  pxFgc(Nearest_RGB_Color(255, 255, 255));
  pxRect(x - 4, y - 8, x + 4, y);
  pxFgc(Nearest_RGB_Color(96, 96, 96));
  pxFrame(x - 4, y - 8, x + 4, y);
  if (!selected) return;
  pxFgc(Nearest_RGB_Color(0, 128, 0));
  pxLine(x - 2, y - 4, x - 1, y - 2);
  pxLine(x - 1, y - 2, x + 2, y - 7);
}

void Draw_Object_Table(const Object_Table& t, int ox, int oy) {
  const int paper = Nearest_RGB_Color(255, 251, 240), marked = Nearest_RGB_Color(160, 224, 128);
  const int black = Nearest_RGB_Color(0, 0, 0), grey = Nearest_RGB_Color(144, 144, 144);
  Pop_RFont(OBJECT_LIST_FONT);
  for (int i = 0; i < t.count; ++i) {
    const Object_Table_Entry& e = t.entries[i];
    const Entry_Parts p = Parts_Of(t, i);
    pxFgc(e.selected ? marked : paper);
    pxRect(ox + p.stripe_x0, oy + p.stripe_y0, ox + p.stripe_x1, oy + p.stripe_y1);
    Draw_Mark(ox + p.mark_x, oy + p.mark_y, e.selected);
    pxFgc(e.selected ? black : grey);
    pxText(ox + p.text_x, oy + p.text_y, e.label, -1);
  }
  Push_RFont();
}

// The area's draw callback: the background, then the entries shifted by the
// scroll position.
void Draw_Object_Area(int, int sx, int sy, int x0, int y0, int x1, int y1, void*) {
  pxFgc(Nearest_RGB_Color(255, 251, 240));
  pxRect(x0, y0, x1, y1);
  if (const Object_Table* t = Get_Object_Table(S.current_kind)) Draw_Object_Table(*t, x0 - sx, y0 - sy);
}

// What the area shows, for the sheets' layout check: per entry its stripe,
// its mark and its text.
void Describe_Object_Area(void*, std::vector<PS_AREA_PIECE>& pieces) {
  const Object_Table* t = Get_Object_Table(S.current_kind);
  for (int i = 0; t && i < t->count; ++i) {
    const Entry_Parts p = Parts_Of(*t, i);
    PS_AREA_PIECE stripe, mark, text;
    stripe.kind = PS_PIECE_PANEL, stripe.text = "entry";
    stripe.x0 = p.stripe_x0, stripe.y0 = p.stripe_y0, stripe.x1 = p.stripe_x1, stripe.y1 = p.stripe_y1;
    mark.kind = PS_PIECE_CONTROL, mark.text = "mark";
    mark.x0 = p.mark_x - 4, mark.y0 = p.mark_y - 8, mark.x1 = p.mark_x + 4, mark.y1 = p.mark_y;
    text.kind = PS_PIECE_TEXT, text.x0 = p.text_x, text.y0 = p.text_y, text.text = t->entries[i].label;
    text.font = OBJECT_LIST_FONT;
    stripe.group = mark.group = text.group = i + 1;
    pieces.push_back(stripe);
    pieces.push_back(mark);
    pieces.push_back(text);
  }
}

// Follows a press in the area: a move of more than 8 pixels across or 8
// down starts a rubber band kept inside the area; on release the entries met
// by the band, or else the one under the press, toggle.
void Track_Press(Object_Table& t, int area, int ax0, int ay0, int ax1, int ay1) {
  const int px = M_XPOS, py = M_YPOS;
  int ex = px, ey = py;
  bool band = false;
  while (M_LEFT && !band) {
    Get_Mouse_Event();
    if (std::abs(M_XPOS - px) > 8 || std::abs(M_YPOS - py) >= 9) band = true;
    if (Mouse_Input_Exhausted()) break;
  }
  if (band) {
    Drag_Rectangle(px, py, &ex, &ey);
    ex = std::clamp(ex, ax0, ax1);
    ey = std::clamp(ey, ay0, ay1);
  }
  int sx, sy;
  Inquire_Scrollable_Area_PS(area, &sx, &sy);
  const int cx0 = px - ax0 + sx, cy0 = py - ay0 + sy, cx1 = ex - ax0 + sx, cy1 = ey - ay0 + sy;
  for (int i = 0; i < t.count; ++i)
    if (Hits(t, i, cx0, cy0, cx1, cy1)) {
      t.entries[i].selected = !t.entries[i].selected;
      if (!band) break;
    }
}

void No_Objects_Message(const char* kind_name) {
  Init_Message();
  Fill_Message("Es existieren aktuell keine");
  Fill_Message("Nachweisobjekte vom Typ");
  Fill_Message(kind_name ? kind_name : "");
  Draw_Message();
}

}  // namespace

int* Edit_Object_Selection(int kind, const char* kind_name, int* list) {
  if (kind > 9) return nullptr;
  Object_Table* t = Object_Table_For_Update(kind);
  if (!t || t->count == 0) {
    No_Objects_Message(kind_name);
    std::free(list);
    return nullptr;
  }
  S.current_kind = kind;
  Mark_Object_Selection(kind, list);
  if (S.centre_x < 0) {
    S.centre_x = NPIXEL_X / 2;
    S.centre_y = NPIXEL_Y / 2;
  }
  int x0 = S.centre_x - kSheetW / 2, y0 = S.centre_y - kSheetH / 2, x1 = x0 + kSheetW - 1, y1 = y0 + kSheetH - 1;
  Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
  char title[200];
  std::snprintf(title, sizeof title, "Auswahl der %s", kind_name ? kind_name : "");
  Define_Prop_Sheet(x0, y0, x1, y1, 1, 0, title, 12, 0);
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);
  const int by = y0 + 32;
  Add_Single_Button_to_PS(x0 + 12, by, 1, 3, "alle auswählen", nullptr, 0);
  Add_Single_Button_to_PS(x0 + 142, by, 1, 4, "alle abwählen", nullptr, 0);
  Add_Single_Button_to_PS(x0 + 272, by, 1, 5, "invertieren", nullptr, 0);
  Add_Help_to_PS(x1 - 150, by, 1, 0, 0, "XNCHW_OBJSELECT");
  Add_Single_Button_to_PS(x1 - 100, by, 1, 2, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Add_Single_Button_to_PS(x1 - 50, by, 1, 1, nullptr, SYMBOLIC_OK_RASTER, 0);
  // The area holds the stripe of a column's last row (its slider below it
  // keeps 10 pixels to the sheet's edge).
  const int ax0 = x0 + 12, ay0 = y0 + 72, ax1 = x1 - 12, ay1 = y1 - 29;
  const int area = Add_Scrollable_Area_to_PS(ax0, ay0, ax1, ay1, 1, 6, 10, 10, Draw_Object_Area, nullptr, 1);
  const int columns = t->count / kRows + (t->count % kRows ? 1 : 0);
  Resize_Origin_of_Scrollable_Area_PS(area, columns * Column_Width(*t) + 15, ay1 - ay0 + 1);
  Add_HSlider_to_Scrollable_Area(area, 20, 10, 17, 2);
  Set_Scrollable_Area_Layout(area, Describe_Object_Area);
  Set_Windows_Break_Button(2);
  Activate_Prop_Sheet();
  int code;
  while ((code = Edit_Prop_Sheet()) != 1 && code != 2) {
    if (code >= 3 && code <= 5)
      for (int i = 0; i < t->count; ++i)
        t->entries[i].selected = code == 3 ? 1 : code == 4 ? 0 : !t->entries[i].selected;
    else if (code == 6)
      Track_Press(*t, area, ax0 + dx, ay0 + dy, ax1 + dx, ay1 + dy);
    Refresh_Scrollable_Area_PS(area);
  }
  Undefine_Prop_Sheet();
  S.centre_x += dx;
  S.centre_y += dy;
  if (code == 2) return list;
  std::free(list);
  return Selected_Objects(kind);
}
