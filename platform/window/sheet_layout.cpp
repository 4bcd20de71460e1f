// Property sheets: the layout check. Every visible control and every text on
// a sheet (sheet texts and the captions connected to controls) has a
// rectangle; a layout fault is a control that covers or touches another
// control or a text, a text or control reaching outside the sheet, two texts
// on one line running into each other, and a text wider than the control that
// shows it (a button's face, a list's entry, a tab's caption). Inside a
// scrollable area the pieces its owner describes are checked alike, and
// against the area's edges where no slider reaches. Each fault is written to
// the trace once and kept for the tests. The check runs whenever a sheet
// waits for the user, so it sees what the user sees.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "platform/fonts/font.h"
#include "platform/window/headless.h"
#include "platform/window/sheet.h"
#include "platform/window/sheet_parts.h"
#include "platform/window/text_place.h"

namespace zw {
namespace {

std::vector<std::string> g_overlaps;
constexpr int kWordGap = 3;  // pixels between two texts on one line, at the least

struct Box {
  int x0, y0, x1, y1;
  std::string what;
  const Control* owner;  // the control itself, or the control a caption belongs to
  bool text;
  int base = 0;        // a text's base line
  int group = 0;       // pieces of one element of a scrollable area
  bool panel = false;  // a surface that holds what lies wholly on it
  bool stop = false;   // a text starting with a punctuation mark
};

// A punctuation mark follows the word before it without a blank: a
// sentence put together from texts in two fonts (a stressed word) reads well.
bool starts_with_stop(const std::string& t) { return !t.empty() && std::strchr(".,;:!?)", t[0]) != nullptr; }

bool meets(const Box& a, const Box& b) { return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1; }
// Inside a scrollable area frames may share their edge (the cells of a grid).
bool crosses(const Box& a, const Box& b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; }
// A piece lies on the panels when every point of it (of a text: of its
// middle row) is on one of them: a field across two row stripes lies on
// their surface, a box half on a heading bar does not.
bool on_panels(const Box& b, const std::vector<const Box*>& panels) {
  const int mid = (b.y0 + b.y1) / 2;
  const int top = b.text ? mid : b.y0, bottom = b.text ? mid : b.y1;
  for (int y = top; y <= bottom; ++y)
    for (int x = b.x0; x <= b.x1; ++x) {
      bool on = false;
      for (const Box* p : panels) on = on || (x >= p->x0 && x <= p->x1 && y >= p->y0 && y <= p->y1);
      if (!on) return false;
    }
  return true;
}

int text_width(const std::string& t, int font) {
  FontScope f(font);
  return pxTextWidth(t.c_str(), static_cast<int>(t.size()));
}

// A text must keep one free pixel to a control: a label whose ink touches a
// field's frame reads as part of the field.
bool too_close(const Box& text, const Box& control, bool above_below = true) {
  Box wide = control;
  wide.x0 -= 1, wide.x1 += 1;
  if (above_below) wide.y0 -= 1, wide.y1 += 1;
  return above_below ? meets(text, wide) : crosses(text, wide);
}

// A text across a register tab and with its middle on it is that tab's caption.
bool inside_of(const Box& text, const Box& tab) {
  int mid = (text.y0 + text.y1) / 2;
  return text.text && tab.owner && tab.owner->kind == CtlKind::Register && text.x0 >= tab.x0 && text.x1 <= tab.x1 &&
         mid >= tab.y0 && mid <= tab.y1;
}

const char* kind_name(CtlKind k) {
  switch (k) {
    case CtlKind::Button: return "button";
    case CtlKind::Help: return "help button";
    case CtlKind::Logical: return "toggle";
    case CtlKind::Radio: return "radio button";
    case CtlKind::Float: return "number field";
    case CtlKind::Text: return "text field";
    case CtlKind::StringList: return "list";
    case CtlKind::SymbolList: return "symbol list";
    case CtlKind::Tabel: return "table";
    case CtlKind::Register: return "register tab";
    case CtlKind::Escape: return "area";
    case CtlKind::Scroll: return "scrollable area";
    case CtlKind::Slider: return "slider";
    case CtlKind::Slide: return "slide control";
  }
  return "control";
}

std::string where(int x0, int y0, int x1, int y1) {
  return " (" + std::to_string(x0) + "," + std::to_string(y0) + ")-(" + std::to_string(x1) + "," +
         std::to_string(y1) + ")";
}

std::string control_name(const Control& c) {
  std::string n = kind_name(c.kind);
  n += " " + std::to_string(c.id ? c.id : c.handle);
  if (!c.label.empty()) n += " \"" + c.label + "\"";
  else if (c.kind == CtlKind::Button && !trimmed(c.text).empty()) n += " \"" + trimmed(c.text) + "\"";
  return n;
}

// The rectangle a text covers when drawn with its base line at (x, y); align
// < 0: the left end at x, else an alignment code as Draw_Aligned_Text takes it.
Box text_box(int x, int y, const std::string& text, int font, int align) {
  FontScope f(font);
  // Trailing blanks pad a text to a width but draw nothing.
  const size_t inked = text.find_last_not_of(' ') + 1;
  int e[4] = {0, 0, 0, 0};
  pxQTxX(text.c_str(), static_cast<int>(inked), e);
  double ax = 0, ay = 0;
  if (align >= 0) text_anchor(align, e[1] - e[0], -e[2], e[3], ax, ay);
  int left = x - static_cast<int>(std::lround(ax)), base = y - static_cast<int>(std::lround(ay));
  Box b{left + e[0], base + e[2], left + e[1] - 1, base + e[3] - 1, "text \"" + text + "\"", nullptr, true, base};
  b.stop = starts_with_stop(text);
  return b;
}

// Where draw_control puts a control's connected caption.
Box caption_box(const Control& c) {
  Box b = text_box(0, 0, c.label, c.label_font ? c.label_font : 0x1000, -1);
  int w = b.x1 - b.x0 + 1, by = base_line(c.y0, c.y1 - c.y0 + 1);
  int lx = c.label_align == 1 ? c.x0 - 6 - w : c.x1 + 6;
  if (c.label_align == 4) {
    lx = c.x0;
    by = c.y0 - 4;
  }
  b.x0 += lx;
  b.x1 += lx;
  b.y0 += by;
  b.y1 += by;
  b.base += by;
  b.what = "caption \"" + c.label + "\" of " + control_name(c);
  b.owner = &c;
  return b;
}

std::vector<Box> boxes_of(const Sheet& s) {
  std::vector<Box> out;
  for (const auto& t : s.texts)
    if (!trimmed(t.text).empty()) out.push_back(text_box(t.x, t.y, t.text, t.font, t.align));
  for (const auto& p : s.controls) {
    const Control& c = *p;
    // Escape areas are invisible; a register's page holds the other controls,
    // so only its tabs count.
    if (c.activity == 0 || c.kind == CtlKind::Escape) continue;
    if (c.kind == CtlKind::Register) {
      for (const auto& m : c.members)
        if (m.flag != 0 && m.x1 > m.x0)
          out.push_back({m.x0, c.base_y - tab_row(c), m.x1, c.base_y, control_name(c), &c, false});
      continue;
    }
    if (c.x1 < c.x0 || c.y1 < c.y0) continue;
    out.push_back({c.x0, c.y0, c.x1, c.y1, control_name(c), &c, false});
    if (!c.label.empty()) out.push_back(caption_box(c));
  }
  return out;
}

}  // namespace

void caption_rect(const Control& c, int r[4]) {
  const Box b = caption_box(c);
  r[0] = b.x0, r[1] = b.y0, r[2] = b.x1, r[3] = b.y1;
}

void fit_fields(Sheet& s) {
  std::vector<Box> boxes = boxes_of(s);
  for (auto& p : s.controls) {
    Control& c = *p;
    if (c.kind != CtlKind::Float) continue;
    int least = c.x0 + format_width(c.format.c_str()) * char_width() + 10 + (c.has_step ? kArrowW : 0) - 1;
    int end = c.x1;
    for (const Box& b : boxes)
      if (b.owner != &c && b.x0 > c.x0 && b.y0 <= c.y1 && b.y1 >= c.y0) end = std::min(end, b.x0 - 4);
    c.x1 = std::max(end, std::min(least, c.x1));
  }
}

// Texts a control draws inside itself that need more room than it has.
void cut_texts(const Control& c, std::vector<std::string>& out) {
  if (c.activity == 0) return;
  const auto width = text_width;
  if (c.kind == CtlKind::Button && c.snap.empty() && !c.pic) {
    std::string t = trimmed(c.text);
    int room = c.x1 - c.x0 - 2;  // inside the bevel
    if (!t.empty() && width(t, c.text_font) > room)
      out.push_back(control_name(c) + where(c.x0, c.y0, c.x1, c.y1) + " is narrower than its text");
  }
  if (c.kind == CtlKind::StringList) {
    const int room = list_entry_room(c);
    for (const auto& it : c.items)
      if (!it.separator && list_entry_width(trimmed(it.text), c.font ? c.font : 0x1000) > room)
        out.push_back(control_name(c) + where(c.x0, c.y0, c.x1, c.y1) + " cuts its entry \"" + it.text + "\"");
  }
}

void report(Sheet& s, const std::string& name, const std::string& fault) {
  std::string line = name + ": " + fault;
  if (!s.overlaps_seen.insert(line).second) return;
  g_overlaps.push_back(line);
  trace("overlap", line);
}

// Every two boxes: texts running together on one line, a control covering
// a text or another control, a panel's edge crossing what does not lie on it.
void check_pairs(Sheet& s, const std::string& name, const std::vector<Box>& boxes) {
  std::vector<const Box*> panels;
  for (const Box& b : boxes)
    if (b.panel) panels.push_back(&b);
  for (size_t i = 0; i < boxes.size(); ++i)
    for (size_t j = i + 1; j < boxes.size(); ++j) {
      const Box& a = boxes[i];
      const Box& b = boxes[j];
      if (a.owner && a.owner == b.owner) continue;  // a control and its own caption
      if (a.group && a.group == b.group) continue;  // one element of an area
      if (a.text && b.text) {
        // Texts on one base line that run into each other read as one word;
        // texts on other lines (indices, marks) are the program's own drawing.
        const Box& l = a.x0 <= b.x0 ? a : b;
        const Box& r = a.x0 <= b.x0 ? b : a;
        // A text drawn again a pixel aside (engraved look) or over part of
        // itself (a highlighted word) is one text, not two; two texts closer
        // than a blank's width read as one word.
        // A text drawn again over itself a little aside is one drawing (a
        // dash of minus signs).
        const bool again = a.group && a.what == b.what && r.x0 <= l.x1;
        if (a.base == b.base && r.x0 > l.x0 + 1 && r.x0 <= l.x1 + kWordGap && r.x1 > l.x1 && !again &&
            !(r.stop && r.x0 > l.x1))
          report(s, name, a.what + where(a.x0, a.y0, a.x1, a.y1) + " runs into " + b.what + where(b.x0, b.y0, b.x1, b.y1));
        continue;
      }
      if (inside_of(a, b) || inside_of(b, a)) continue;  // a tab's own caption
      if (a.group || b.group) {  // pieces of an area
        // Panels are one surface however they are stacked.
        if (a.panel && b.panel) continue;
        const bool label = (a.text && !b.panel) || (b.text && !a.panel);
        // A label keeps a free pixel beside a control; rows above and below
        // may meet its line's ascent, which holds no ink there.
        const bool met = label ? too_close(a.text ? a : b, a.text ? b : a, false) : crosses(a, b);
        if (!met || ((a.panel || b.panel) && on_panels(a.panel ? b : a, panels))) continue;
        const Box& cover = a.panel || b.text ? a : b;
        const Box& under = a.panel || b.text ? b : a;
        report(s, name, cover.what + where(cover.x0, cover.y0, cover.x1, cover.y1) + " covers " + under.what +
                            where(under.x0, under.y0, under.x1, under.y1));
        continue;
      }
      const Box& cover = a.text ? b : a;
      const Box& under = a.text ? a : b;
      if (!(under.text ? too_close(under, cover) : meets(a, b))) continue;
      report(s, name, cover.what + where(cover.x0, cover.y0, cover.x1, cover.y1) + " covers " + under.what +
                          where(under.x0, under.y0, under.x1, under.y1));
    }
}

// The pieces a scrollable area's owner describes, placed as the area shows
// them unscrolled: texts cut by their control, pieces reaching past an edge
// no slider scrolls to, and the pairs as on the sheet.
void check_area(Sheet& s, const std::string& name, const Control& area) {
  std::vector<PS_AREA_PIECE> pieces;
  area.describe(area.user, pieces);
  const std::string in = " in " + control_name(area);
  std::vector<Box> boxes;
  for (const PS_AREA_PIECE& p : pieces) {
    Box b{area.x0 + p.x0, area.y0 + p.y0, area.x0 + p.x1, area.y0 + p.y1, p.text + in, nullptr, false};
    if (p.kind == PS_PIECE_TEXT) {
      b = text_box(area.x0 + p.x0, area.y0 + p.y0, p.text, p.font, -1);
      b.x1 += std::max(0, p.x1);
      b.what += in;
      if (p.room >= 0) {
        // Shown inside its control: only its room counts.
        if (text_width(trimmed(p.text), p.font) > p.room)
          report(s, name, b.what + where(b.x0, b.y0, b.x1, b.y1) + " is cut by its control (" +
                              std::to_string(p.room) + " pixels)");
        continue;
      }
    }
    b.group = p.group;
    b.panel = p.kind == PS_PIECE_PANEL;
    const bool cut = b.x0 < area.x0 || b.y0 < area.y0 || (!area.hslider && b.x1 > area.x1) ||
                     (!area.vslider && b.y1 > area.y1);
    if (cut)
      report(s, name, b.what + where(b.x0, b.y0, b.x1, b.y1) + " is cut by the edge of the area" +
                          where(area.x0, area.y0, area.x1, area.y1));
    if (p.kind != PS_PIECE_PICTURE) boxes.push_back(std::move(b));
  }
  check_pairs(s, name, boxes);
}

void check_layout(Sheet& s) {
  std::vector<Box> boxes = boxes_of(s);
  std::string name = s.title.empty() ? "#" + std::to_string(s.number) : s.title;
  for (const Box& b : boxes)
    if (b.x0 < s.x0 || b.y0 < s.y0 || b.x1 > s.x1 || b.y1 > s.y1)
      report(s, name, b.what + where(b.x0, b.y0, b.x1, b.y1) + " reaches outside the sheet" +
                          where(s.x0, s.y0, s.x1, s.y1));
  for (const auto& p : s.controls) {
    std::vector<std::string> cut;
    cut_texts(*p, cut);
    for (const auto& f : cut) report(s, name, f);
  }
  check_pairs(s, name, boxes);
  for (const auto& p : s.controls)
    if (p->kind == CtlKind::Scroll && p->describe && p->activity != 0) check_area(s, name, *p);
}

std::vector<std::string> layout_overlaps() { return g_overlaps; }
void clear_layout_overlaps() { g_overlaps.clear(); }

}  // namespace zw
