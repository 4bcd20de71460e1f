// The window lists of the generation (see gen_windows.h).
#include "stelvo/nachweise/gen_windows.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/palette/colour.h"
#include "platform/widgets/treeview.h"
#include "platform/widgets/views.h"
#include "platform/window/bitmap.h"
#include "platform/window/draw.h"
#include "platform/window/events.h"
#include "platform/window/font.h"
#include "platform/window/headless.h"
#include "platform/window/screen.h"
#include "stelvo/nachweise/flat_tables.h"
#include "stelvo/nachweise/lkom_params.h"
#include "stelvo/screens/screen_helpers.h"

namespace {

constexpr int LIST_FONT = 4096;
constexpr int ROW = 16;
constexpr int DIGIT_CELL = 48;
constexpr int WINDOW_CODES[6] = {LKOM_WINDOW_POOL, LKOM_WINDOW_GROUP_LEFT, LKOM_WINDOW_GROUP_RIGHT,
                                 LKOM_WINDOW_BOTH, LKOM_WINDOW_UNFAVOURABLE, LKOM_WINDOW_FAVOURABLE};

using List = std::vector<Lkom_Window_Entry>;

struct Place {
  int left = 0, top = 0, scroll = 0;
};
// The windows of the generation: the lists' length, the flat tables the
// lists point into (a new flattening leaves the lists pointing at freed
// entries, so they count as empty until they are built again), the lists,
// the group records, the pair of groups shown, the windows' places and size.
struct Fenster {
  int capacity = 0;
  const FlatLastfall* built_cases = nullptr;
  const FlatImperfektion* built_imperfections = nullptr;
  int built_n_cases = 0, built_n_imperfections = 0;
  List pool, both, unfavourable, favourable;
  List groups[LKOM_GROUPS];
  Lkom_Group group_records[LKOM_GROUPS];
  int pair = 0;
  Place places[6];
  int window_width = 0, window_height = 0;
};
Fenster W;

Place* Place_Of(int code) {
  for (int i = 0; i < 6; ++i)
    if (WINDOW_CODES[i] == code) return &W.places[i];
  return nullptr;
}

bool Lists_Current() {
  const Flat_Load_Tables* t = Get_Flat_Load_Tables();
  return t->cases == W.built_cases && t->imperfections == W.built_imperfections && t->n_cases == W.built_n_cases &&
         t->n_imperfections == W.built_n_imperfections;
}

List* List_Of(int code) {
  if (!Lists_Current()) Free_Lkom_Window_Lists();
  switch (code) {
    case LKOM_WINDOW_POOL: return &W.pool;
    case LKOM_WINDOW_BOTH: return &W.both;
    case LKOM_WINDOW_UNFAVOURABLE: return &W.unfavourable;
    case LKOM_WINDOW_FAVOURABLE: return &W.favourable;
    case LKOM_WINDOW_GROUP_LEFT: return &W.groups[W.pair];
    case LKOM_WINDOW_GROUP_RIGHT: return &W.groups[W.pair + 1];
  }
  return nullptr;
}

int Mode_Window(int mode) {
  if (mode == 2) return LKOM_WINDOW_UNFAVOURABLE;
  if (mode == 1) return LKOM_WINDOW_FAVOURABLE;
  return LKOM_WINDOW_BOTH;
}

int Filled(const List& list) {
  int n = 0;
  while (n < static_cast<int>(list.size()) && list[n].kind != LKOM_ENTRY_EMPTY) ++n;
  return n;
}

// Order within a list: groups, load cases, imperfections; each by its place
// in its table.
int Table_Position(const Lkom_Window_Entry& e) {
  const Flat_Load_Tables* t = Get_Flat_Load_Tables();
  switch (e.kind) {
    case LKOM_ENTRY_GROUP: return static_cast<Lkom_Group*>(e.object)->index;
    case LKOM_ENTRY_CASE: return static_cast<int>(static_cast<FlatLastfall*>(e.object) - t->cases);
    case LKOM_ENTRY_IMPERFECTION:
      return static_cast<int>(static_cast<FlatImperfektion*>(e.object) - t->imperfections);
  }
  return 0;
}

bool Before(const Lkom_Window_Entry& a, const Lkom_Window_Entry& b) {
  if (a.kind != b.kind) return a.kind < b.kind;
  return Table_Position(a) < Table_Position(b);
}

void Sort_List(List& list) {
  const int n = Filled(list);
  for (bool swapped = true; swapped;) {
    swapped = false;
    for (int i = 0; i + 1 < n; ++i)
      if (Before(list[i + 1], list[i])) {
        std::swap(list[i], list[i + 1]);
        swapped = true;
      }
  }
}

const char* Entry_Label(const Lkom_Window_Entry& e) {
  switch (e.kind) {
    case LKOM_ENTRY_GROUP: return static_cast<Lkom_Group*>(e.object)->name;
    case LKOM_ENTRY_CASE: return static_cast<FlatLastfall*>(e.object)->label;
    case LKOM_ENTRY_IMPERFECTION: return static_cast<FlatImperfektion*>(e.object)->label;
  }
  return "";
}

// ---- the pictures of the entries: a frame and a filled body each -------------

// clang-format off
const unsigned char FRAME_BITS[3][12 * 2] = {
  // group: two stacked sheets
  {0xFF,0x00, 0x80,0x80, 0xBF,0xE0, 0xA0,0x20, 0xA0,0x20, 0xA0,0x20,
   0xA0,0x20, 0xA0,0x20, 0xE0,0x20, 0x20,0x20, 0x3F,0xE0, 0x00,0x00},
  // load case: a sheet with a folded corner
  {0x7F,0x00, 0x41,0x80, 0x41,0x40, 0x41,0xE0, 0x40,0x20, 0x40,0x20,
   0x40,0x20, 0x40,0x20, 0x40,0x20, 0x40,0x20, 0x7F,0xE0, 0x00,0x00},
  // imperfection: a leaning bar
  {0x00,0xC0, 0x01,0x20, 0x02,0x40, 0x04,0x80, 0x09,0x00, 0x12,0x00,
   0x24,0x00, 0x48,0x00, 0x90,0x00, 0xA0,0x00, 0xC0,0x00, 0x00,0x00},
};
const unsigned char BODY_BITS[3][12 * 2] = {
  {0x00,0x00, 0x7F,0x00, 0x40,0x00, 0x5F,0xC0, 0x5F,0xC0, 0x5F,0xC0,
   0x5F,0xC0, 0x5F,0xC0, 0x1F,0xC0, 0x1F,0xC0, 0x00,0x00, 0x00,0x00},
  {0x00,0x00, 0x3E,0x00, 0x3E,0x80, 0x3E,0x00, 0x3F,0xC0, 0x3F,0xC0,
   0x3F,0xC0, 0x3F,0xC0, 0x3F,0xC0, 0x3F,0xC0, 0x00,0x00, 0x00,0x00},
  {0x00,0x00, 0x00,0xC0, 0x01,0x80, 0x03,0x00, 0x06,0x00, 0x0C,0x00,
   0x18,0x00, 0x30,0x00, 0x60,0x00, 0x40,0x00, 0x00,0x00, 0x00,0x00},
};
const int BODY_RGB[3][3] = {{240, 200, 80}, {255, 255, 255}, {80, 160, 240}};
// clang-format on

struct Entry_Picture {
  TreeViewBitmap planes[2];
  const TreeViewBitmap* list[2];
  int32_t colours[2];
  TreeViewPicture picture;
};

const TreeViewPicture* Picture_Of(int kind) {
  static Entry_Picture pictures[3];
  if (kind < LKOM_ENTRY_GROUP || kind > LKOM_ENTRY_IMPERFECTION) return nullptr;
  Entry_Picture& p = pictures[kind - 1];
  const int k = kind - 1;
  p.planes[0] = {11, 12, 2, BODY_BITS[k]};
  p.planes[1] = {11, 12, 2, FRAME_BITS[k]};
  p.list[0] = &p.planes[0];
  p.list[1] = &p.planes[1];
  p.colours[0] = Nearest_RGB_Color(BODY_RGB[k][0], BODY_RGB[k][1], BODY_RGB[k][2]);
  p.colours[1] = BLACK_CI;
  p.picture.layer_count = 2;
  p.picture.layer_colours = p.colours;
  p.picture.layers = p.list;
  return &p.picture;
}

int Label_Width(const char* label) { return Text_Pixel_Width_Font(label, LIST_FONT); }

void Draw_Entry(const Lkom_Window_Entry& e, int x, int line) {
  Draw_TreeViewImage(Picture_Of(e.kind), x + 12, line - 4, BLACK_CI);
  pxFgc(BLACK_CI);
  pxText(x + 24, line, Entry_Label(e), -1);
}

int Group_Index_Of_Window(int code) {
  if (code == LKOM_WINDOW_GROUP_LEFT) return W.pair;
  if (code == LKOM_WINDOW_GROUP_RIGHT) return W.pair + 1;
  return -1;
}

void Redraw(int code) {
  const Place* p = Place_Of(code);
  if (!p) return;
  Draw_Lkom_Window(code, p->left, p->top - p->scroll, p->left, p->top, p->left + W.window_width - 1,
                   p->top + W.window_height - 1);
}

// A headless run whose script and events have run dry cannot release the
// button any more: the drag ends where it is.
bool Input_Exhausted() { return zw::headless() && zw::pending_events() == 0 && zw::peek_step() == nullptr; }

int Target_Window(int source, int mx, int my) {
  const int first = source >= LKOM_WINDOW_POOL ? 0 : 3;
  for (int i = first; i < first + 3; ++i) {
    const Place& p = W.places[i];
    if (mx > p.left && mx < p.left + W.window_width - 1 && my > p.top && my < p.top + W.window_height - 1)
      return WINDOW_CODES[i];
  }
  return 0;
}

}  // namespace

int Lkom_Window_Capacity() {
  if (!Lists_Current()) Free_Lkom_Window_Lists();
  return W.capacity;
}

Lkom_Window_Entry* Lkom_Window_List(int code) {
  List* l = List_Of(code);
  return l && !l->empty() ? l->data() : nullptr;
}

Lkom_Window_Entry* Lkom_Group_List(int g) {
  if (!Lists_Current()) Free_Lkom_Window_Lists();
  if (g < 1 || g > LKOM_GROUPS || W.groups[g - 1].empty()) return nullptr;
  return W.groups[g - 1].data();
}

Lkom_Group* Lkom_Group_Record(int g) { return g >= 1 && g <= LKOM_GROUPS ? &W.group_records[g - 1] : nullptr; }

void Free_Lkom_Window_Lists() {
  for (List* l : {&W.pool, &W.both, &W.unfavourable, &W.favourable}) List().swap(*l);
  for (List& l : W.groups) List().swap(l);
  W.capacity = 0;
  const Flat_Load_Tables* t = Get_Flat_Load_Tables();
  W.built_cases = t->cases;
  W.built_imperfections = t->imperfections;
  W.built_n_cases = t->n_cases;
  W.built_n_imperfections = t->n_imperfections;
}

void Init_Lkom_Window_Lists() {
  Free_Lkom_Window_Lists();
  Flat_Load_Tables* t = Flat_Load_Tables_For_Update();
  W.capacity = t->n_cases + t->n_imperfections;
  for (List* l : {&W.pool, &W.both, &W.unfavourable, &W.favourable}) l->assign(W.capacity, {LKOM_ENTRY_EMPTY, nullptr});
  for (List& l : W.groups) l.assign(W.capacity, {LKOM_ENTRY_EMPTY, nullptr});
  for (int i = 0; i < t->n_cases; ++i) {
    t->cases[i].generator[LKOM_MODE] = 3;
    for (List* l : {&W.both, &W.pool}) Append_Lkom_Window_Entry(l->data(), LKOM_ENTRY_CASE, &t->cases[i]);
  }
  for (int i = 0; i < t->n_imperfections; ++i) {
    t->imperfections[i].generator[LKOM_MODE] = 3;
    for (List* l : {&W.both, &W.pool}) Append_Lkom_Window_Entry(l->data(), LKOM_ENTRY_IMPERFECTION, &t->imperfections[i]);
  }
  for (int g = 0; g < LKOM_GROUPS; ++g) {
    W.group_records[g].index = g;
    W.group_records[g].mode = 3;
    std::snprintf(W.group_records[g].name, sizeof W.group_records[g].name, "Gruppierung %d", g + 1);
  }
}

int Append_Lkom_Window_Entry(Lkom_Window_Entry* list, int kind, void* object) {
  if (!list) return 0;
  for (int i = 0; i < W.capacity; ++i)
    if (list[i].kind == LKOM_ENTRY_EMPTY) {
      list[i] = {kind, object};
      return 1;
    }
  return 0;
}

void Clear_Lkom_Window_List(Lkom_Window_Entry* list) {
  if (list) std::fill(list, list + W.capacity, Lkom_Window_Entry{LKOM_ENTRY_EMPTY, nullptr});
}

int Lkom_Group_Of(const void* object) {
  if (!Lists_Current()) Free_Lkom_Window_Lists();
  for (int g = 0; g < LKOM_GROUPS; ++g)
    for (int i = 0; i < Filled(W.groups[g]); ++i)
      if (W.groups[g][i].object == object) return g + 1;
  return 0;
}

int Lkom_Entry_Mode(const Lkom_Window_Entry& e) {
  switch (e.kind) {
    case LKOM_ENTRY_GROUP: return static_cast<Lkom_Group*>(e.object)->mode;
    case LKOM_ENTRY_CASE: return static_cast<FlatLastfall*>(e.object)->generator[LKOM_MODE];
    case LKOM_ENTRY_IMPERFECTION: return static_cast<FlatImperfektion*>(e.object)->generator[LKOM_MODE];
  }
  return 3;
}

void Set_Lkom_Entry_Mode(const Lkom_Window_Entry& e, int mode) {
  switch (e.kind) {
    case LKOM_ENTRY_GROUP: static_cast<Lkom_Group*>(e.object)->mode = mode; break;
    case LKOM_ENTRY_CASE: static_cast<FlatLastfall*>(e.object)->generator[LKOM_MODE] = mode; break;
    case LKOM_ENTRY_IMPERFECTION: static_cast<FlatImperfektion*>(e.object)->generator[LKOM_MODE] = mode; break;
  }
}

void Place_Lkom_Mode_Windows() {
  if (Lkom_Window_Capacity() <= 0) return;
  for (int g = 0; g < LKOM_GROUPS; ++g)
    if (Filled(W.groups[g]) > 0)
      Append_Lkom_Window_Entry(Lkom_Window_List(Mode_Window(W.group_records[g].mode)), LKOM_ENTRY_GROUP,
                               &W.group_records[g]);
  for (int i = 0; i < Filled(W.pool); ++i)
    Append_Lkom_Window_Entry(Lkom_Window_List(Mode_Window(Lkom_Entry_Mode(W.pool[i]))), W.pool[i].kind, W.pool[i].object);
}

void Sync_Lkom_Window_Lists() {
  if (Lkom_Window_Capacity() <= 0) return;
  const struct {
    List* list;
    int mode;
  } windows[3] = {{&W.both, 3}, {&W.unfavourable, 2}, {&W.favourable, 1}};
  for (const auto& w : windows) {
    for (int i = 0; i < Filled(*w.list); ++i) Set_Lkom_Entry_Mode((*w.list)[i], w.mode);
    Clear_Lkom_Window_List(w.list->data());
  }
  Place_Lkom_Mode_Windows();
  for (int g = 0; g < LKOM_GROUPS; ++g)
    for (int i = 0; i < Filled(W.groups[g]); ++i) Set_Lkom_Entry_Mode(W.groups[g][i], W.group_records[g].mode);
}

// ---- the windows on the screen ---------------------------------------------------

void Set_Lkom_Window_Place(int code, int left, int top) {
  if (Place* p = Place_Of(code)) *p = {left, top, 0};
}

void Set_Lkom_Window_Size(int width, int height) {
  W.window_width = width;
  W.window_height = height;
}

int Lkom_Group_Pair() { return W.pair; }

void Draw_Lkom_Window(int code, int x, int y, int left, int top, int right, int bottom) {
  const List* list = List_Of(code);
  int vx0, vy0, vx1, vy1;
  pxQVwp(&vx0, &vy0, &vx1, &vy1);
  pxView(std::max(left, vx0), std::max(top, vy0), std::min(right, vx1), std::min(bottom, vy1));
  pxFgc(GetQMUColor(-1));
  pxRect(left, top, right, bottom);
  const int g = Group_Index_Of_Window(code);
  if (g >= 0)
    pxDrawPartialTransparentDIB("bigdigit.bmp", DIGIT_CELL * g, 0, DIGIT_CELL * g + DIGIT_CELL - 1, 72, left + 40,
                                top + 55, left + 88, top + 128, 201, -1, 255, 255, 255);
  Pop_RFont(LIST_FONT);
  if (list)
    for (int i = 0; i < Filled(*list); ++i) Draw_Entry((*list)[i], x, y + ROW * i + 17);
  Push_RFont();
  pxView(vx0, vy0, vx1, vy1);
}

void Draw_Lkom_Window_Area(int x0, int y0, int, int, void* data) {
  const int code = static_cast<int>(reinterpret_cast<intptr_t>(data));
  Place* p = Place_Of(code);
  if (!p) return;
  p->scroll = p->top - y0;
  Draw_Lkom_Window(code, x0, y0, p->left, p->top, p->left + W.window_width - 1, p->top + W.window_height - 1);
}

void Scroll_Lkom_Groups(int quiet, int position) {
  W.pair = std::clamp((position + 150) / 500, 0, LKOM_GROUPS - 2);
  if (quiet) return;
  Redraw(LKOM_WINDOW_GROUP_LEFT);
  Redraw(LKOM_WINDOW_GROUP_RIGHT);
  pxFlsh();
}

void Drag_Lkom_Window_Entry(int code) {
  List* source = List_Of(code);
  const Place* p = Place_Of(code);
  if (!source || !p || W.capacity <= 0) return;
  const int mx = M_XPOS, my = M_YPOS;
  int hit = -1, width = 0;
  for (int i = 0; i < Filled(*source) && hit < 0; ++i) {
    const int line = p->top - p->scroll + ROW * i + 17;
    width = Label_Width(Entry_Label((*source)[i]));
    if (mx >= p->left + 6 && mx <= p->left + 24 + width + 19 && my >= line - 10 && my <= line + 2) hit = i;
  }
  if (hit < 0) return;
  const Lkom_Window_Entry entry = (*source)[hit];
  const int line = p->top - p->scroll + ROW * hit + 17;
  const int w = 24 + width + 19, h = 14;
  const int dx = mx - p->left, dy = my - (line - 10);

  // The entry's place is covered while it travels with the mouse.
  pxFgc(GetQMUColor(-1));
  pxRect(p->left + 6, line - 10, p->left + w, line + 3);
  int cx = mx, cy = my;
  auto image_at = [&](int x, int y, bool draw) {
    const int x0 = x - dx, y0 = y - dy;
    if (draw) {
      Save_Screen_Rectangle(x0, y0, x0 + w, y0 + h);
      Pop_RFont(LIST_FONT);
      Draw_Entry(entry, x0 - 6, y0 + 10);
      Push_RFont();
    } else {
      Restore_Screen_Rectangle(x0, y0, x0 + w, y0 + h);
    }
  };
  image_at(cx, cy, true);
  pxFlsh();
  while (M_LEFT && !Input_Exhausted()) {
    Get_Mouse_Event();
    if (M_XPOS == cx && M_YPOS == cy) continue;
    image_at(cx, cy, false);
    cx = M_XPOS;
    cy = M_YPOS;
    image_at(cx, cy, true);
    pxFlsh();
  }
  image_at(cx, cy, false);

  const int target_code = Target_Window(code, cx, cy);
  List* target = List_Of(target_code);
  if (target && target != source && Append_Lkom_Window_Entry(target->data(), entry.kind, entry.object)) {
    source->erase(source->begin() + hit);
    source->push_back({LKOM_ENTRY_EMPTY, nullptr});
    Sort_List(*target);
  }
  Redraw(code);
  if (target_code) Redraw(target_code);
  pxFlsh();
}
