// Property sheets: registers (tab strips) and their members.
#include "platform/window/sheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/fonts/font.h"
#include "platform/palette/colour.h"
#include "platform/window/draw.h"
#include "platform/window/events.h"
#include "platform/window/help.h"
#include "platform/window/internal.h"
#include "platform/window/screen.h"
#include "platform/window/sheet_parts.h"

namespace zw {

int tab_row(const Control& c) { return std::max(12, c.base_y - c.y0); }

namespace {
// The face of the tabs not chosen: the button colour 12 % darker.
int behind_colour() {
  const unsigned rgb = colour_rgb(pal().button);
  auto dim = [rgb](int shift) { return static_cast<int>(((rgb >> shift) & 0xFFu) * 88 / 100); };
  return Nearest_RGB_Color(dim(16), dim(8), dim(0));
}
}  // namespace

void draw_register(Sheet& s, Control& c, bool grey) {
  // page frame
  pxFgc(pal().face);
  pxRect(c.x0, c.base_y - tab_row(c), c.x1, c.base_y);
  bevel(c.x0, c.base_y, c.x1, c.y1, true);
  const Member* sel = nullptr;
  auto shown = [](const Member& m) { return m.flag != 0 && m.x1 > m.x0; };
  auto top_of = [&](size_t k) { return c.base_y - tab_row(c) + (static_cast<int>(k) + 1 == c.selected ? 0 : 3); };
  for (size_t k = 0; k < c.members.size(); ++k) {
    const Member& m = c.members[k];
    if (!shown(m)) continue;
    bool is_sel = static_cast<int>(k) + 1 == c.selected;
    // a disabled tab is flat: sheet face, edges in the disabled colour
    bool off = m.flag < 0 || grey;
    if (is_sel) sel = &m;
    int ty0 = top_of(k);
    // The tabs behind the chosen one are a shade darker than the page, so
    // that the chosen tab reads as part of it.
    pxFgc(is_sel || off ? pal().face : behind_colour());
    pxRect(m.x0, ty0, m.x1, c.base_y);
    pxFgc(off ? pal().disabled : pal().light);
    pxLine(m.x0, ty0 + 2, m.x0, c.base_y);
    pxLine(m.x0 + 2, ty0, m.x1 - 2, ty0);
    pxLine(m.x0, ty0 + 2, m.x0 + 2, ty0);
    pxFgc(off ? pal().disabled : pal().dark);
    pxLine(m.x1, ty0 + 2, m.x1, c.base_y);
    pxLine(m.x1 - 2, ty0, m.x1, ty0 + 2);
    // the member's caption is the connected text of the member (kept in
    // the label list), else its number
    std::string t = k < static_cast<size_t>(c.members.size()) && k < c.items.size() ? c.items[k].text : "";
    if (!t.empty()) {
      FontScope f(0x1000);
      int tw = pxTextWidth(t.c_str(), static_cast<int>(t.size()));
      clip_view(m.x0 + 1, ty0, m.x1 - 1, c.base_y);
      text_at((m.x0 + m.x1 - tw) / 2, base_line(ty0, c.base_y - ty0), t, off ? pal().disabled : pal().text);
      sheet_view();
    }
  }
  if (sel) {
    pxFgc(pal().face);
    pxLine(sel->x0 + 1, c.base_y, sel->x1 - 1, c.base_y);
  }
  // Captions the program wrote on the tab row come back over the tabs, in
  // the disabled colour on a disabled tab.
  for (const SheetText& t : s.texts) {
    if (t.y <= c.base_y - tab_row(c) || t.y > c.base_y) continue;
    for (size_t k = 0; k < c.members.size(); ++k) {
      const Member& m = c.members[k];
      if (!shown(m) || t.x < m.x0 || t.x > m.x1) continue;
      clip_view(m.x0 + 1, top_of(k) + 1, m.x1 - 1, c.base_y - 1);
      draw_sheet_text(t, m.flag < 0 || grey);
      if (static_cast<int>(k) + 1 == c.selected) {  // the chosen tab's caption in bold
        SheetText bold = t;
        ++bold.x;
        draw_sheet_text(bold, m.flag < 0 || grey);
      }
      sheet_view();
      break;
    }
  }
}

namespace {
bool selectable(const Member& m) { return m.flag == 1 && m.x1 > m.x0; }

void choose_member(Sheet& s, Control& c, size_t k) {
  c.selected = static_cast<int>(k) + 1;
  draw_control(s, c);
  pxFlsh();
  s.pending.push_back(c.members[k].id ? c.members[k].id : c.handle);
}
}  // namespace

void press_register(Sheet& s, Control& c, int x, int y) {
  for (size_t k = 0; k < c.members.size(); ++k) {
    const Member& m = c.members[k];
    if (m.flag == 1 && inside(x, y, m.x0, c.base_y - tab_row(c), m.x1, c.base_y)) choose_member(s, c, k);
  }
}

bool step_register(Sheet& s, Control& c, int step) {
  const int n = static_cast<int>(c.members.size());
  for (int tried = 1, k = c.selected - 1; tried < n + 1; ++tried) {
    k = ((k + step) % n + n) % n;
    if (k == c.selected - 1) break;
    if (selectable(c.members[static_cast<size_t>(k)])) {
      choose_member(s, c, static_cast<size_t>(k));
      return true;
    }
  }
  return false;
}
}  // namespace zw

using namespace zw;

int Add_Register_to_PS(int x0, int y0, int x1, int y1, int base_y) {
  Control* c = add_control(CtlKind::Register, x0, y0, x1, y1, 1, 0);
  if (!c) return 0;
  c->base_y = base_y;
  return c->handle;
}

int Add_Member_to_Register(int reg, int x0, int x1, int flag, int id) {
  Control* c = find_control(reg);
  if (!c || c->kind != CtlKind::Register) return 0;
  Member m;
  m.x0 = x0;
  m.x1 = x1;
  m.flag = flag;
  m.id = id;
  c->members.push_back(m);
  c->items.emplace_back();  // caption slot
  if (c->selected == 0 && flag == 1) c->selected = static_cast<int>(c->members.size());
  redraw(c);
  return static_cast<int>(c->members.size());
}

void Set_Selected_Register_Member(int reg, int member) {
  Control* c = find_control(reg);
  if (!c || c->kind != CtlKind::Register) return;
  if (member >= 1 && member <= static_cast<int>(c->members.size())) c->selected = member;
  redraw(c);
}

void Set_Selected_Register_Member(int member) {
  Sheet* s = current_sheet();
  if (!s) return;
  for (auto it = s->controls.rbegin(); it != s->controls.rend(); ++it)
    if ((*it)->kind == CtlKind::Register) {
      Set_Selected_Register_Member((*it)->handle, member);
      return;
    }
}

int Inquire_Selected_Register_Member(int reg) {
  Control* c = find_control(reg);
  return c && c->kind == CtlKind::Register ? c->selected : 0;
}
