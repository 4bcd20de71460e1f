// The selection list of actions and load cases (see selection_list.h).
#include "stelvo/nachweise_dialoge/selection_list.h"

#include <algorithm>
#include <cstdlib>

#include "platform/window/zelkwin.h"
#include "stelvo/core/texttool.h"
#include "stelvo/nachweise/flat_tables.h"
#include "stelvo/screens/screen_helpers.h"

namespace {

// Walks over the flat tables in one pass that serves three purposes: it paints the entries, flips
// the flags of those a region touches, or records where the parts would go. A press is followed by
// the mouse loop and ends in a redraw with a region, while the menu functions change the flags
// first and redraw without one. All of it shares `state` and `pass`, so the column width has to be
// set before a drawing. The area's callback stores the scroll offsets that later direct redraws
// rely on.
constexpr int LIST_FONT = 4096;
constexpr int ROW_STEP = 16;
constexpr int DRAG_DISTANCE = 8;
constexpr int FREE_ROWS_FOR_MORE = 10;  // fewer free rows in a column: a block starts the next column

Selection_List_State state;

// While `pieces` is set, a pass over the list tells where its parts go
// instead of drawing them (content coordinates), numbering the groups.
struct Layout_Pass {
  std::vector<PS_AREA_PIECE>* pieces = nullptr;
  int group = 0;
};
Layout_Pass pass;

// Needs pass.pieces to be set; the callers test that first.
void Piece(int kind, int x0, int y0, int x1, int y1, const char* what) {
  PS_AREA_PIECE p;
  p.kind = kind, p.x0 = x0, p.y0 = y0, p.x1 = x1, p.y1 = y1, p.text = what, p.group = pass.group;
  pass.pieces->push_back(std::move(p));
}

void Stripe(int x0, int y0, int x1, int y1, int colour) {
  if (pass.pieces) return Piece(PS_PIECE_PANEL, x0, y0, x1, y1, "entry");
  pxFgc(colour);
  pxRect(x0, y0, x1, y1);
}

void Put_Text(int x, int y, const char* text, int colour) {
  if (pass.pieces) {
    PS_AREA_PIECE p;
    // No end corner is recorded for a text; the font goes along with it instead. A null label
    // becomes an empty text here.
    p.kind = PS_PIECE_TEXT, p.x0 = x, p.y0 = y, p.text = text ? text : "", p.font = LIST_FONT, p.group = pass.group;
    pass.pieces->push_back(std::move(p));
    return;
  }
  pxFgc(colour);
  pxText(x, y, text, -1);
}

struct Colours {
  int background, selected, unselected_text, legend, black, tick, unfavourable, favourable;
};

// Looked up at each drawing: the palette belongs to the screen, which a
// program may open again.
Colours Look_Up() {
  // The values fill Colours by position, so a changed order of its fields must be followed here,
  // or the colours swap silently.
  return {Nearest_Color_Index(255, 251, 240), Nearest_Color_Index(160, 224, 128), Nearest_Color_Index(144, 144, 144),
          Nearest_Color_Index(90, 130, 170),  Nearest_Color_Index(0, 0, 0),       Nearest_Color_Index(0, 110, 0),
          Nearest_Color_Index(190, 30, 30),   Nearest_Color_Index(30, 140, 60)};
}

// The region of a drawing pass that toggles entries.
struct Region {
  bool on;
  int x1, y1, x2, y2;
  // Tests height and left edge only; the right edge depends on the label's width and is left to
  // the callers. A base line of 21 is hit from 11 to 21 and the next row, at 37, from 27 to 37, so
  // a click at 24 hits neither.
  bool Row(int t, int h) const { return on && y2 >= h - 10 && h >= y1 && x2 >= t - 18; }
};

// Where the next entry goes: text start t and base line h; a column holds
// rows_per_column entries.
struct Cursor {
  int t, h, first_h, in_column = 0;
  // To be called once after each row used. When the last row of a column is taken the cursor moves
  // on at once, so in_column stays below rows_per_column and 0 means an untouched column.
  void Advance() {
    if (++in_column >= state.rows_per_column) Next_Column();
    else h += ROW_STEP;
  }
  void Next_Column() {
    t += state.column_width;
    h = first_h;
    in_column = 0;
  }
  int Free_Rows() const { return state.rows_per_column - in_column; }
};

void Draw_Mark(int x, int y, bool selected, const Colours& c) {
  if (pass.pieces) return Piece(PS_PIECE_CONTROL, x - 4, y - 4, x + 4, y + 4, "mark");
  pxFgc(c.black);
  pxFrame(x - 4, y - 4, x + 4, y + 4);
  if (!selected) return;
  pxFgc(c.tick);
  pxLine(x - 2, y, x, y + 2);
  pxLine(x, y + 2, x + 3, y - 3);
}

// The symbol behind a permanent load case: a triangle pointing down when it
// acts unfavourably, up when favourably.
void Draw_Symbol(int x, int y, bool unfavourable, const Colours& c) {
  if (pass.pieces) return Piece(PS_PIECE_CONTROL, x - 4, y - 3, x + 4, y + 3, "symbol");
  pxFgc(unfavourable ? c.unfavourable : c.favourable);
  // The rows shrink from 9 pixels at r = 0 to a single one at r = 4, running down from y - 3 or up
  // from y + 3.
  for (int r = 0; r <= 4; ++r) {
    const int row = unfavourable ? y - 3 + r : y + 3 - r;
    pxLine(x - 4 + r, row, x + 4 - r, row);
  }
}

// An entry without symbol (actions, imperfections): toggles its flag when
// the region meets its row and label.
void Draw_Plain_Entry(const Cursor& at, const char* label, int* selected, const Region& region, const Colours& c) {
  const int w = Text_Pixel_Width(label);
  // The flag flips before anything is painted, so the same pass already shows the new state.
  if (region.Row(at.t, at.h) && at.t + w >= region.x1) *selected = !*selected;
  ++pass.group;
  Stripe(at.t - 19, at.h - 11, at.t + w + 7, at.h + 3, *selected ? c.selected : c.background);
  Draw_Mark(at.t - 12, at.h - 4, *selected, c);
  Put_Text(at.t, at.h, label, *selected ? c.black : c.unselected_text);
}

// A load case; answers whether its symbol was drawn.
bool Draw_Case_Entry(const Cursor& at, FlatLastfall& l, const Region& region, const Colours& c) {
  // A load case without an action gets no symbol.
  const bool symbol = state.symbol_mode > 0 && state.combination_type != 3 && state.combination_type != 4 &&
                      l.action && l.action->kind == 1;
  const int w = Text_Pixel_Width(l.label), end = at.t + w;
  if (region.Row(at.t, at.h)) {
    // The left edge of the region decides between the two flags. With the label ending at 150, a
    // region starting at 151 or less flips the selection, one starting from 155 to 166 flips the
    // symbol, and 152 to 154 does nothing. A rectangle drawn from the left across both therefore
    // changes the selection only.
    if (end + 1 >= region.x1) l.selected = !l.selected;
    else if (symbol && end + 4 < region.x1 && region.x1 <= end + 16) l.unfavourable = !l.unfavourable;
  }
  ++pass.group;
  if (l.selected) {
    Stripe(at.t - 19, at.h - 11, symbol ? end + 20 : end + 7, at.h + 3, c.selected);
    if (symbol) Draw_Symbol(end + 11, at.h - 4, l.unfavourable != 0, c);
  } else {
    // Reaches as far as the stripe of a selected entry with symbol, so the symbol's place is
    // covered too.
    Stripe(at.t - 19, at.h - 11, end + 20, at.h + 3, c.background);
  }
  Draw_Mark(at.t - 12, at.h - 4, l.selected != 0, c);
  Put_Text(at.t, at.h, l.label, l.selected ? c.black : c.unselected_text);
  // Only a symbol really painted counts, because the answer decides whether the legend appears.
  return symbol && l.selected;
}

// The heading of the imperfections after the load cases: one empty row
// below the last load case when the column has room, else the top of the
// next column; both rows count as entries.
void Place_Imperfection_Heading(Cursor& at) {
  if (at.in_column == 0 || state.rows_per_column - at.Free_Rows() >= FREE_ROWS_FOR_MORE) {
    // At the top of an untouched column the heading stays where it is, with no empty row above it.
    if (at.in_column != 0) at.Next_Column();
  } else {
    at.Advance();  // the empty row
  }
}

void Draw_Legend(Cursor at, const Colours& c) {
  // The cursor is a copy, so moving it here leaves the caller's alone. With 14 rows, 4 used ones
  // leave 10 and the legend stays in the column; 5 leave 9 and it moves on.
  if (at.in_column != 0 && at.Free_Rows() < FREE_ROWS_FOR_MORE) at.Next_Column();
  const int t = at.t, y0 = at.h;
  ++pass.group;
  Draw_Symbol(t + 6, y0 + 44, true, c);
  ++pass.group;
  Draw_Symbol(t + 6, y0 + 58, false, c);
  // Direct px calls have to be kept out of a describing pass, which must not paint.
  if (!pass.pieces) {
    pxFgc(c.legend);
    pxLine(t - 10, y0 - 8, t - 10, y0 + 110);
    pxLine(t - 11, y0 - 8, t - 11, y0 + 110);
  }
  const struct {
    int dx, dy;
    const char* text;
  } lines[] = {{0, 0, "Das Symbol hinter den"},    {0, 14, "Eigengewichtslastfällen"},
               {0, 28, "bedeutet:"},              {18, 48, "ungünstig wirkend"},
               {18, 62, "günstig wirkend"},       {0, 82, "Sie können den aktuellen"},
               {0, 96, "Zustand des Symbols durch"}, {0, 110, "Anklicken verändern."}};
  for (const auto& line : lines) {
    ++pass.group;
    Put_Text(t + line.dx, y0 + line.dy, line.text, c.black);
  }
}

void Draw_Cases(Cursor& at, const Region& region, const Colours& c) {
  // Asks for the tables for update because the pass itself may flip flags.
  Flat_Load_Tables* t = Flat_Load_Tables_For_Update();
  bool any_symbol = false;
  for (int i = 0; t->cases && i < t->n_cases; ++i) {
    // The call stands before the ||: the other way round, the first symbol found would stop all
    // later load cases from being drawn and toggled.
    any_symbol = Draw_Case_Entry(at, t->cases[i], region, c) || any_symbol;
    at.Advance();
  }
  if (state.symbol_mode == 2 && t->n_imperfections > 0) {
    Place_Imperfection_Heading(at);
    // One group for both texts, since they overlap on purpose.
    ++pass.group;  // drawn twice, a pixel aside: bold
    Put_Text(at.t - 20, at.h, "Imperfektionen:", c.black);
    Put_Text(at.t - 19, at.h, "Imperfektionen:", c.black);
    at.Advance();
    for (int i = 0; t->imperfections && i < t->n_imperfections; ++i) {
      Draw_Plain_Entry(at, t->imperfections[i].label, &t->imperfections[i].selected, region, c);
      at.Advance();
    }
  }
  if (any_symbol) Draw_Legend(at, c);
}

void Draw_Actions(Cursor& at, const Region& region, const Colours& c) {
  Flat_Load_Tables* t = Flat_Load_Tables_For_Update();
  for (int i = 0; t->actions && i < t->n_actions; ++i) {
    FlatEinwirkung& a = t->actions[i];
    // A skipped action does not advance the cursor, so the list shows no gap.
    if (state.variable_only && (a.kind < 2 || a.kind > 4)) continue;
    Draw_Plain_Entry(at, a.label, &a.selected, region, c);
    at.Advance();
  }
}

void Set_All(int how) {  // 1 set, 0 clear, -1 invert
  Flat_Load_Tables* t = Flat_Load_Tables_For_Update();
  // Setting and clearing store `how` itself; inverting turns any nonzero flag into 0. The
  // unfavourable flags of the load cases are not touched.
  auto apply = [how](int& flag) { flag = how < 0 ? !flag : how; };
  if (state.shows_cases) {
    for (int i = 0; t->cases && i < t->n_cases; ++i) apply(t->cases[i].selected);
    for (int i = 0; t->imperfections && i < t->n_imperfections; ++i) apply(t->imperfections[i].selected);
  } else {
    for (int i = 0; t->actions && i < t->n_actions; ++i) apply(t->actions[i].selected);
  }
  Set_Selection_Column_Width();
  // The menu functions get no arguments, so the sheet's place on the screen comes from sheet_x and
  // sheet_y, which must be current.
  Redraw_Selection_List(state.sheet_x + SELECTION_AREA_X0, state.sheet_y + SELECTION_AREA_Y0,
                        state.sheet_x + SELECTION_AREA_X1, state.sheet_y + SELECTION_AREA_Y1);
}

// Draws into the rectangle with the given viewport, background first.
void Draw_In(int x1, int y1, int x2, int y2, const Region& region) {
  int v0, v1, v2, v3;
  pxQVwp(&v0, &v1, &v2, &v3);
  pxView(x1, y1, x2, y2);
  pxFgc(Look_Up().background);
  pxRect(x1, y1, x2, y2);
  // The content starts left of and above the rectangle by the scroll offsets: x1 = 293 and an
  // offset of 100 put it at 193. The region stays in screen coordinates, as the entries are drawn
  // there.
  Draw_Selection_List(x1 - state.scroll_offset, y1 - state.scroll_y, region.on ? region.x1 : -1, region.on ? region.y1 : -1,
                      region.on ? region.x2 : -1, region.on ? region.y2 : -1);
  pxView(v0, v1, v2, v3);
  pxFlsh();
}

MEN_TEXT_t menu_items[] = {{"alle auswählen", 1, nullptr, nullptr, nullptr, Select_All_Entries},
                           {"alle abwählen", 1, nullptr, nullptr, nullptr, Deselect_All_Entries},
                           {"invertieren", 1, nullptr, nullptr, nullptr, Invert_Entries}};
MENUE_t menu = {3, 14, 0, 0, 0, menu_items};

}  // namespace

Selection_List_State* Selection_List() { return &state; }
MENUE_t* Selection_List_Menu() { return &menu; }

void Draw_Selection_List(int x, int y, int region_x1, int region_y1, int region_x2, int region_y2) {
  // Only four times -1 means no region; a single -1 is an ordinary coordinate.
  const bool none = region_x1 == -1 && region_y1 == -1 && region_x2 == -1 && region_y2 == -1;
  const Region region{!none, region_x1, region_y1, region_x2, region_y2};
  const Colours c = Look_Up();
  Pop_RFont(LIST_FONT);
  // The 30 pixels left of the text hold the check mark and the start of the stripe.
  Cursor at{x + 30, y + 21, y + 21};
  if (state.shows_cases) Draw_Cases(at, region, c);
  else Draw_Actions(at, region, c);
  Push_RFont();
}

void Selection_List_Area_Callback(int, int sx, int sy, int x0, int y0, int x1, int y1, void*) {
  int v0, v1, v2, v3;
  pxQVwp(&v0, &v1, &v2, &v3);
  pxView(x0, y0, x1, y1);
  pxFgc(Look_Up().background);
  pxRect(x0, y0, x1, y1);
  Draw_Selection_List(x0 - sx, y0 - sy, -1, -1, -1, -1);
  pxView(v0, v1, v2, v3);
  // Draw_In runs outside the callback and learns the scroll position only from here.
  state.scroll_offset = sx;
  state.scroll_y = sy;
}

void Describe_Selection_List_Area(void*, std::vector<PS_AREA_PIECE>& pieces) {
  pass.pieces = &pieces;
  pass.group = 0;
  // Runs the real drawing code from the origin, so the description cannot drift from the picture.
  // The region is off, which leaves the flags unchanged.
  Draw_Selection_List(0, 0, -1, -1, -1, -1);
  // Must be reset, or the next drawing would append to the caller's vector instead of painting.
  pass.pieces = nullptr;
}

void Set_Selection_Column_Width() {
  const Flat_Load_Tables* t = Get_Flat_Load_Tables();
  // The extra 40 pixels make room for the symbol: a stripe runs from 19 before the label to 20
  // behind it, which leaves the next column's stripe just clear of a label of case_width pixels.
  if (state.symbol_mode > 0) state.column_width = t->case_width + 40;
  else state.column_width = (state.shows_cases ? t->case_width : t->action_width) + 30;
}

void Select_All_Entries() { Set_All(1); }
void Deselect_All_Entries() { Set_All(0); }
void Invert_Entries() { Set_All(-1); }

void Redraw_Selection_List(int x1, int y1, int x2, int y2) {
  Set_Selection_Column_Width();
  Draw_In(x1, y1, x2, y2, Region{false, 0, 0, 0, 0});
}

void Track_Selection_Click(int x1, int y1, int x2, int y2) {
  const int px = M_XPOS, py = M_YPOS;
  int ex = px, ey = py;
  bool band = false;
  // The wait ends with the release, with a move beyond the drag distance, or when no more mouse
  // input comes. A press at 100 is still a click at 108 and becomes a drag at 109.
  while (M_LEFT && !band && !Mouse_Input_Exhausted()) {
    Get_Mouse_Event();
    band = std::abs(M_XPOS - px) > DRAG_DISTANCE || std::abs(M_YPOS - py) > DRAG_DISTANCE;
  }
  if (band) {
    // Keeps the rubber band inside the list area until the rectangle is finished.
    Pop_Mouse_Move_Restriction(x1, y1, x2, y2);
    Drag_Rectangle(px, py, &ex, &ey);
    Push_Mouse_Move_Restriction();
  }
  // A drag may run left or up, so the corners are sorted first. A plain click leaves ex, ey at the
  // press and gives a region of a single point.
  Draw_In(x1, y1, x2, y2, Region{true, std::min(px, ex), std::min(py, ey), std::max(px, ex), std::max(py, ey)});
}

void Show_Not_Allowed(const char* name) {
  Init_Message();
  Fill_Message("Rot dargestellte Listenelemente");
  Fill_Message("sind im aktuellen Nachweis");
  Fill_Message(Trim_Copy(name ? name : ""));
  Fill_Message("nicht erlaubt!");
  Draw_Message();
}
