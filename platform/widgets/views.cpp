// Drawing the widgets on the window library's screen, their clicks, and the
// sheets of their own that run on the event queue.
#include "platform/widgets/views.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/listfile/oli_layout.h"
#include "platform/window/help.h"
#include "platform/window/sheet.h"
#include "platform/window/zelkwin.h"

// Draws tables, XY plots, trees, search bars and information texts, and turns clicks and keys into
// changes of scroll position, mark or selection. Layouts are worked out anew from the view for
// drawing and for hit tests, so both agree on where things lie. In a caller's sheet a table, plot
// or tree first gets its place and ids, is then activated (click areas, first drawing), updated
// with reported ids, and deactivated. The sheet functions instead move the view into an OwnSheet,
// run its event loop with callbacks onto the same draw, click and key functions, and then put the
// caller's place back.
const int TREEVIEW_CLEAR_RGB[3] = {-1, -1, -1};

namespace {

constexpr int kBar = 14;         // scroll bar width
constexpr int kTitle = 20;       // title bar height of own sheets
constexpr int kButtonRow = 32;   // button row height of own sheets

// ---- Drawing helpers ----------------------------------------------------------------

struct Rect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool contains(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
  int width() const { return x1 - x0 + 1; }
  int height() const { return y1 - y0 + 1; }
};

// Keeps the viewport, the colour and the font of the caller around drawing.
struct DrawScope {
  int vx0, vy0, vx1, vy1, fg;
  // The destructor undoes these steps in reverse order, so scopes can be nested: an inner scope
  // gives the outer one its viewport back. Line style and fill pattern are not kept here; code
  // that changes them has to reset them itself.
  DrawScope() {
    pxQVwp(&vx0, &vy0, &vx1, &vy1);
    pxQFgc(&fg);
    Pop_RFont(0x1000);
  }
  ~DrawScope() {
    Push_RFont();
    pxFgc(fg);
    pxView(vx0, vy0, vx1, vy1);
  }
  // Sets the viewport to r cut to the screen, without regard to the viewport before it. On a
  // screen 1024 wide, 900..1100 becomes 900..1023. The final max keeps the corners in order: a
  // rectangle ending at x = -5 gives 0..0, not 0..-5.
  void clip(const Rect& r) {
    int x0 = std::max(r.x0, 0), y0 = std::max(r.y0, 0);
    int x1 = std::min(r.x1, NPIXEL_X - 1), y1 = std::min(r.y1, NPIXEL_Y - 1);
    pxView(x0, y0, std::max(x0, x1), std::max(y0, y1));
  }
  void unclip() { pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1); }
};

void fill(int colour, const Rect& r) {
  pxFgc(colour);
  pxRect(r.x0, r.y0, r.x1, r.y1);
}

void frame(int colour, const Rect& r) {
  pxFgc(colour);
  pxFrame(r.x0, r.y0, r.x1, r.y1);
}

// Raised (up) or sunken box edges.
void bevel(const Rect& r, bool up) {
  // Top and left edges take one colour, bottom and right the other; swapping the two turns a
  // raised box into a sunken one.
  pxFgc(up ? -2 : -3);
  pxLine(r.x0, r.y0, r.x1, r.y0);
  pxLine(r.x0, r.y0, r.x0, r.y1);
  pxFgc(up ? -3 : -2);
  pxLine(r.x0, r.y1, r.x1, r.y1);
  pxLine(r.x1, r.y0, r.x1, r.y1);
}

// The y value is the baseline of the text, not its top. The colour stays set after the call, so a
// caller that goes on drawing lines has to choose its own colour again.
void text(int x, int baseline, const std::string& s, int font, int colour) {
  if (s.empty()) return;
  Pop_RFont(font);
  pxFgc(colour);
  pxText(x, baseline, s.c_str(), static_cast<int>(s.size()));
  Push_RFont();
}

void text_in(const Rect& r, const std::string& s, int font, int colour, int align = 210) {
  Pop_RFont(font);
  pxFgc(colour);
  pxBTxt(r.x0, r.y0, r.x1, r.y1, s.c_str(), static_cast<int>(s.size()), align);
  Push_RFont();
}

// Gives the bare text of a list line: one leading blank and trailing carriage returns go first,
// then the style escapes. The escapes are removed in place, which is why the text is copied into a
// writable buffer ended by a zero.
std::string plain(const std::string& line) {
  std::string s = line;
  if (!s.empty() && s[0] == ' ') s.erase(0, 1);
  while (!s.empty() && s.back() == '\r') s.pop_back();
  std::vector<char> buf(s.begin(), s.end());
  buf.push_back(0);
  Remove_OLI_Escapes(buf.data());
  return buf.data();
}

// A list text with its style escapes: bold spans (b, H, u, s), raised (/) and
// lowered (\\, T) spans, all ended by r; inline objects are left out. With
// cell > 0 every character advances by cell pixels (fixed pitch), else by its
// width. The leading blank of a list line is not drawn.
void styled_text(int x, int baseline, const std::string& raw, int font, int colour, int cell) {
  std::string s = raw;
  if (!s.empty() && s[0] == ' ') s.erase(0, 1);
  while (!s.empty() && s.back() == '\r') s.pop_back();
  bool bold = false;
  int shift = 0;
  std::string run;
  // Draws the characters collected so far in the current style and moves x behind them. It has to
  // run before bold or shift changes, otherwise text already collected would take on the new
  // style.
  auto flush = [&]() {
    if (run.empty()) return;
    Pop_RFont(font | (bold ? 0x10000 : 0));
    pxFgc(colour);
    pxText(x, baseline + shift, run.c_str(), static_cast<int>(run.size()));
    // In fixed pitch five characters at cell 8 advance x by 40, bold or not, so table columns stay
    // in line. Otherwise the run is measured while its own font is still set, hence before
    // Push_RFont.
    x += cell > 0 ? cell * static_cast<int>(run.size()) : pxTextWidth(run.c_str(), static_cast<int>(run.size()));
    Push_RFont();
    run.clear();
  };
  for (size_t i = 0; i < s.size(); ++i) {
    // The cast is needed because char may be signed; 0xCE would then compare as -50 and no escape
    // would be found.
    if (static_cast<unsigned char>(s[i]) != 0xCE) {
      run += s[i];
      continue;
    }
    flush();
    // An escape byte at the very end of the text has no style letter after it and is dropped.
    if (i + 1 >= s.size()) break;
    char e = s[++i];
    if (e == '{') {  // inline object: up to its brace
      while (i + 1 < s.size() && s[i + 1] != '}') ++i;
      // The loop above stops in front of the closing brace; this step lands on it and the for loop
      // then passes it. Without a closing brace the rest of the text is skipped.
      ++i;
      continue;
    }
    switch (e) {
      case 'r': bold = false; shift = 0; break;
      case 'b': case 'H': case 'u': case 's': bold = true; break;
      // Screen y grows downwards, so the negative shift raises the text. A later shift replaces
      // this one, while bold stays on until r.
      case '/': shift = -4; break;
      case '\\': case 'T': shift = 3; break;
      default: break;
    }
  }
  flush();
}

// Unlike the drawing helpers, which drop one leading blank, this skips all leading blanks before
// looking for the escape b or H. Text that turns bold further on does not count.
bool starts_bold(const std::string& s) {
  size_t i = s.find_first_not_of(' ');
  return i != std::string::npos && i + 1 < s.size() && static_cast<unsigned char>(s[i]) == 0xCE &&
         (s[i + 1] == 'b' || s[i + 1] == 'H');
}

void button(const Rect& r, const std::string& label) {
  fill(-4, r);
  bevel(r, true);
  // The frame lies one pixel outside r, so buttons side by side need a gap between their
  // rectangles.
  frame(-15, Rect{r.x0 - 1, r.y0 - 1, r.x1 + 1, r.y1 + 1});
  text_in(r, label, 0x1000, -9);
}

void arrow(const Rect& r, int dir) {  // 0 up, 1 down, 2 left, 3 right
  fill(-4, r);
  bevel(r, true);
  // s is half the base of the triangle: a quarter of the shorter side, but at least 2 so that it
  // stays visible in a tiny box. A box of 14 by 14 gives 3.
  int cx = (r.x0 + r.x1) / 2, cy = (r.y0 + r.y1) / 2, s = std::max(2, std::min(r.width(), r.height()) / 4);
  pxFgc(-9);
  if (dir == 0) pxTri(cx - s, cy + s / 2, cx + s, cy + s / 2, cx, cy - s / 2 - 1);
  if (dir == 1) pxTri(cx - s, cy - s / 2, cx + s, cy - s / 2, cx, cy + s / 2 + 1);
  if (dir == 2) pxTri(cx + s / 2, cy - s, cx + s / 2, cy + s, cx - s / 2 - 1, cy);
  if (dir == 3) pxTri(cx - s / 2, cy - s, cx - s / 2, cy + s, cx + s / 2 + 1, cy);
}

// A scroll bar over `r` for `first` of `total` items with `shown` visible.
struct ScrollBar {
  Rect r;
  bool vertical = true;
  Rect less() const {
    return vertical ? Rect{r.x0, r.y0, r.x1, r.y0 + kBar - 1} : Rect{r.x0, r.y0, r.x0 + kBar - 1, r.y1};
  }
  Rect more() const {
    return vertical ? Rect{r.x0, r.y1 - kBar + 1, r.x1, r.y1} : Rect{r.x1 - kBar + 1, r.y0, r.x1, r.y1};
  }
  // The track is what remains between the two arrow boxes. It has no pixels left when the bar is
  // not longer than both boxes together, and thumb() allows for that.
  Rect track() const {
    return vertical ? Rect{r.x0, r.y0 + kBar, r.x1, r.y1 - kBar} : Rect{r.x0 + kBar, r.y0, r.x1 - kBar, r.y1};
  }
  Rect thumb(int first, int total, int shown) const {
    Rect t = track();
    int len = vertical ? t.height() : t.width();
    // With nothing to scroll, or a track too short for a thumb, the whole track counts as the
    // thumb, so a click on it does not page.
    if (total <= shown || len <= 4) return t;
    // The thumb takes the visible share of the track, but at least 8 pixels. For a track of 100
    // with 10 of 50 items shown it is 20 long; first = 40, the last possible value, puts it at
    // offset 80, flush with the end.
    int size = std::max(8, len * shown / total);
    int pos = (len - size) * first / std::max(1, total - shown);
    return vertical ? Rect{t.x0, t.y0 + pos, t.x1, t.y0 + pos + size - 1}
                    : Rect{t.x0 + pos, t.y0, t.x0 + pos + size - 1, t.y1};
  }
  void draw(int first, int total, int shown) const {
    fill(-8, r);
    frame(-3, r);
    arrow(less(), vertical ? 0 : 2);
    arrow(more(), vertical ? 1 : 3);
    if (total > shown) {
      Rect th = thumb(first, total, shown);
      fill(-4, th);
      bevel(th, true);
    }
  }
  // New first item after a click at (x, y); page = shown.
  int click(int x, int y, int first, int total, int shown, int step = 1) const {
    // The largest first item still fills the view: 50 items with 10 shown give 40. If everything
    // fits it is 0, and the clamp at the end then returns 0 for any click.
    int last = std::max(0, total - shown);
    if (less().contains(x, y)) first -= step;
    else if (more().contains(x, y)) first += step;
    else if (track().contains(x, y)) {
      // A click beside the thumb moves one page towards the click. A click on the thumb itself
      // changes nothing, as dragging is not handled here.
      Rect th = thumb(first, total, shown);
      bool before = vertical ? y < th.y0 : x < th.x0;
      bool after = vertical ? y > th.y1 : x > th.x1;
      if (before) first -= std::max(1, shown);
      if (after) first += std::max(1, shown);
    }
    return std::clamp(first, 0, last);
  }
};

// ---- Table views ----------------------------------------------------------------------

struct TableLayout {
  Rect r, rows;            // whole view; the text area
  int font = 0, cell = 8;
  int fixed = 0;           // fixed rows (titles, gap, headers, units)
  int body_top = 0;        // y of the first body row
  int shown = 1;           // body rows shown
  int cols = 1;            // characters shown
  int max_len = 0;         // longest shown line
  ScrollBar vbar, hbar;
};

// Rectangles come out in screen coordinates, the stored place plus dx and dy. The result is valid
// only for the view as it is now; a changed offset, font option or line list needs a new layout.
TableLayout table_layout(const OLITable* v) {
  TableLayout L;
  L.r = Rect{v->x0 + v->dx, v->y0 + v->dy, v->x1 + v->dx, v->y1 + v->dy};
  bool large = v->options & OLI_TABLE_LARGE_FONT;
  L.font = large ? 1 : 0;
  L.cell = large ? 10 : 8;
  // Titles bring one extra blank row that separates them from the headers. Two titles, one header
  // and one unit row make 5 fixed rows; without the titles it would be 2.
  L.fixed = static_cast<int>(v->titles.size() + v->headers.size() + v->units.size()) + (v->titles.empty() ? 0 : 1);
  L.body_top = L.r.y0 + 2 + L.fixed * OLI_TABLE_ROW_HEIGHT;
  L.shown = OLITableBodyRowsShown(v);
  L.rows = Rect{L.r.x0 + 2, L.r.y0 + 2, L.r.x1 - 2 - kBar, L.r.y1 - 2 - kBar};
  L.cols = std::max(1, (L.rows.width() - 4) / L.cell);
  for (auto& s : OLITableShownLines(v)) L.max_len = std::max(L.max_len, static_cast<int>(s.size()));
  // The bar starts beside the first body row, but no lower than the point that leaves it 29
  // pixels: two arrow boxes of 14 and one pixel of track. Many fixed rows in a low view would
  // otherwise squeeze it to nothing.
  L.vbar.r = Rect{L.r.x1 - 1 - kBar, std::min(L.body_top, L.r.y1 - 2 - 3 * kBar), L.r.x1 - 1, L.r.y1 - 2 - kBar};
  L.vbar.vertical = true;
  L.hbar.r = Rect{L.r.x0 + 1, L.r.y1 - 1 - kBar, L.r.x1 - 2 - kBar, L.r.y1 - 1};
  L.hbar.vertical = false;
  return L;
}

// scroll[0] is the first body row shown and scroll[1] the first character column. The inner max
// keeps the upper limit at 0 when the table is smaller than the view, since std::clamp needs its
// limits in order.
void clamp_table_scroll(OLITable* v, const TableLayout& L) {
  v->scroll[0] = std::clamp(v->scroll[0], 0, std::max(0, static_cast<int>(v->body.size()) - L.shown));
  v->scroll[1] = std::clamp(v->scroll[1], 0, std::max(0, L.max_len - L.cols));
}

void draw_table(OLITable* v) {
  if (v->x1 <= v->x0 || v->y1 <= v->y0) return;
  TableLayout L = table_layout(v);
  // Scrolling is corrected before drawing because the lines or the size of the view may have
  // changed since the last time. This writes to the view, so drawing needs a table that may be
  // modified.
  clamp_table_scroll(v, L);
  DrawScope scope;
  scope.unclip();
  fill(v->colours[OLI_TABLE_BODY_BG], L.r);
  frame(v->colours[OLI_TABLE_LINE], L.r);
  scope.clip(L.rows);
  // Scrolling sideways moves the start of the text left by whole characters: 5 columns at cell 8
  // shift it by 40 pixels. The part that sticks out is cut off by the clip set just before.
  int x = L.rows.x0 + 2 - v->scroll[1] * L.cell;
  int y = L.rows.y0;
  const int base = 12;
  // Each call paints one full row background, draws the line and moves y down, so the order of the
  // calls below is the order of rows on the screen. It has to match the count in
  // TableLayout::fixed.
  auto row = [&](const std::string& raw, int bg, int fg) {
    fill(bg, Rect{L.rows.x0, y, L.rows.x1, y + OLI_TABLE_ROW_HEIGHT - 1});
    styled_text(x, y + base, raw, L.font, fg, L.cell);
    y += OLI_TABLE_ROW_HEIGHT;
  };
  for (auto& s : v->titles) row(s, v->colours[OLI_TABLE_HEAD_BG], v->colours[OLI_TABLE_TITLE_TEXT]);
  if (!v->titles.empty()) {
    fill(v->colours[OLI_TABLE_BODY_BG], Rect{L.rows.x0, y, L.rows.x1, y + OLI_TABLE_ROW_HEIGHT - 1});
    y += OLI_TABLE_ROW_HEIGHT;
  }
  for (auto& s : v->headers) row(s, v->colours[OLI_TABLE_HEAD_BG], v->colours[OLI_TABLE_TEXT]);
  for (auto& s : v->units) row(s, v->colours[OLI_TABLE_HEAD_BG], v->colours[OLI_TABLE_TEXT]);
  if (L.fixed > 0) {
    pxFgc(v->colours[OLI_TABLE_LINE]);
    pxLine(L.rows.x0, y - 1, L.rows.x1, y - 1);
  }
  int n = static_cast<int>(v->body.size());
  // Only body rows scroll; the fixed rows above were drawn without regard to scroll[0]. The index
  // i is one of the whole body, so the mark stays on its row while scrolling.
  for (int i = v->scroll[0]; i < n && i < v->scroll[0] + L.shown; ++i) {
    bool mark = i == v->mark_row;
    row(v->body[i], mark ? v->colours[OLI_TABLE_MARK_BG] : v->colours[OLI_TABLE_BODY_BG],
        mark ? v->colours[OLI_TABLE_MARK_TEXT] : v->colours[OLI_TABLE_TEXT]);
  }
  // Both bars lie outside the text area and would be cut away under its clip.
  scope.unclip();
  L.vbar.draw(v->scroll[0], n, L.shown);
  L.hbar.draw(v->scroll[1], L.max_len, L.cols);
  fill(-4, Rect{L.vbar.r.x0, L.hbar.r.y0, L.vbar.r.x1, L.hbar.r.y1});
}

// A click on the view at (x, y); true when something changed.
bool table_click(OLITable* v, int x, int y) {
  // Only the state of the view changes here; the drawing is left to the caller, who uses the
  // return value for that. A click on the row already marked reports no change.
  TableLayout L = table_layout(v);
  int s0 = v->scroll[0], s1 = v->scroll[1], mark = v->mark_row;
  int n = static_cast<int>(v->body.size());
  if (L.vbar.r.contains(x, y)) {
    v->scroll[0] = L.vbar.click(x, y, v->scroll[0], n, L.shown);
  } else if (L.hbar.r.contains(x, y)) {
    // One arrow click moves four columns, the same step as the keys 331 and 333.
    v->scroll[1] = L.hbar.click(x, y, v->scroll[1], L.max_len, L.cols, 4);
  } else if (L.rows.contains(x, y) && y >= L.body_top) {
    // The row under the mouse is counted from the first body row and then shifted by the
    // scrolling: the third visible row with scroll[0] = 10 is index 12. A click below the last
    // line leaves the mark alone.
    int i = v->scroll[0] + (y - L.body_top) / OLI_TABLE_ROW_HEIGHT;
    if (i < n) v->mark_row = i;
  }
  return s0 != v->scroll[0] || s1 != v->scroll[1] || mark != v->mark_row;
}

bool table_key(OLITable* v, int key) {
  TableLayout L = table_layout(v);
  int s0 = v->scroll[0], s1 = v->scroll[1];
  // 328 and 336 move one row, 329 and 337 one page, 327 and 335 go to the start and end, 331 and
  // 333 move four columns. The cases may leave the range, as the clamp below brings the values
  // back.
  switch (key) {
    case 328: --v->scroll[0]; break;
    case 336: ++v->scroll[0]; break;
    case 329: v->scroll[0] -= L.shown; break;
    case 337: v->scroll[0] += L.shown; break;
    case 327: v->scroll[0] = 0; break;
    case 335: v->scroll[0] = static_cast<int>(v->body.size()); break;
    case 331: v->scroll[1] -= 4; break;
    case 333: v->scroll[1] += 4; break;
    default: return false;
  }
  // 335 sets the row to the body size; for 50 rows with 10 shown the clamp turns 50 into 40. The
  // comparison comes after it, so a key pressed at the edge reports no change.
  clamp_table_scroll(v, L);
  return s0 != v->scroll[0] || s1 != v->scroll[1];
}

// ---- XY plot views -------------------------------------------------------------------

int curve_colour(int i) {
  static const int rgb[][3] = {{0, 0, 200}, {200, 0, 0}, {0, 140, 0}, {160, 0, 160}, {0, 140, 160}, {200, 120, 0}};
  // The colours repeat after six curves, so the seventh looks like the first. The index must not
  // be negative.
  const int* c = rgb[i % 6];
  return Nearest_RGB_Color(c[0], c[1], c[2]);
}

std::string num(double v) {
  char buf[32];
  // Values that differ from zero only by rounding are printed as 0 and not as something like
  // 1e-17. Four digits are kept: 1234.56 becomes 1235 and 12345.6 becomes 1.235e+04.
  std::snprintf(buf, sizeof buf, "%.4g", std::fabs(v) < 1e-12 ? 0.0 : v);
  return buf;
}

struct PlotLayout {
  Rect r, area;
  int heading = 0;  // heading lines shown
  int pictures = 1;
  bool bar = false;
  ScrollBar vbar;
};

PlotLayout plot_layout(const XYPlot* p) {
  PlotLayout L;
  L.r = Rect{p->x0 + p->dx, p->y0 + p->dy, p->x1 + p->dx, p->y1 + p->dy};
  L.heading = static_cast<int>(p->heading.lines.size());
  L.pictures = std::max(1, p->pictures);
  L.bar = static_cast<int>(p->diagrams.size()) > L.pictures;
  // Each heading line takes 14 pixels from the top of the diagram area, and the scroll bar takes
  // its width only when there are more diagrams than fit at once.
  L.area = Rect{L.r.x0 + 2, L.r.y0 + 4 + L.heading * 14, L.r.x1 - 2 - (L.bar ? kBar : 0), L.r.y1 - 2};
  L.vbar.r = Rect{L.r.x1 - 1 - kBar, L.r.y0 + 1, L.r.x1 - 1, L.r.y1 - 1};
  return L;
}

void draw_diagram(const XYPlot* p, const XYPlotDiagram& d, const Rect& box) {
  // The margins hold the value labels on the left, the headings above and the position labels
  // below. If fewer than 10 pixels remain in either direction, nothing is drawn.
  Rect plot{box.x0 + 64, box.y0 + 18, box.x1 - 12, box.y1 - 18};
  if (plot.width() < 10 || plot.height() < 10) return;
  fill(WHITE_CI, plot);
  frame(-15, plot);
  // The limits may come in either order. A flat range is widened by 1 on both sides, so 5..5
  // becomes 4..6; the scale in Y would otherwise divide by zero.
  double lo = std::min(d.min, d.max), hi = std::max(d.min, d.max);
  if (hi - lo < 1e-12) {
    lo -= 1;
    hi += 1;
  }
  double xa = p->xmin, xb = p->xmax;
  if (xb - xa < 1e-12) xb = xa + 1;
  // X and Y turn plot values into pixels. For positions 0..10, a plot 101 wide and plot.x0 = 64,
  // position 5 lands on 114. Y counts up from the lower edge because screen y grows downwards.
  auto X = [&](double x) { return plot.x0 + static_cast<int>(std::lround((x - xa) / (xb - xa) * (plot.width() - 1))); };
  auto Y = [&](double v) { return plot.y1 - static_cast<int>(std::lround((v - lo) / (hi - lo) * (plot.height() - 1))); };
  // Value and position labels with their ticks at the round steps of each
  // axis; then the zero line.
  pxFgc(-15);
  for (double v : grft::axis_steps(lo, hi, plot.height(), 16)) {
    pxLine(plot.x0 - 3, Y(v), plot.x0, Y(v));
    text_in(Rect{box.x0, Y(v) - 6, plot.x0 - 5, Y(v) + 6}, num(v), 0x1002, -9, 196 + 16);
    // The label drawn just before has changed the colour, so the tick colour is set again for the
    // next step.
    pxFgc(-15);
  }
  for (double v : grft::axis_steps(xa, xb, plot.width(), 56)) {
    pxLine(X(v), plot.y1, X(v), plot.y1 + 3);
    text_in(Rect{X(v) - 28, plot.y1 + 3, X(v) + 28, plot.y1 + 17}, num(v), 0x1002, -9, 194 + 32);
    pxFgc(-15);
  }
  if (lo < 0 && hi > 0) {
    pxFgc(MGREY_CI);
    pxSLn(2);
    pxLine(plot.x0, Y(0), plot.x1, Y(0));
    // Back to line style 0, as DrawScope does not restore the style and the lines that follow
    // would be drawn in style 2.
    pxSLn(0);
  }
  // Segment borders.
  pxFgc(LGREY_CI);
  for (auto& s : p->segments)
    if (X(s.start) > plot.x0 && X(s.start) < plot.x1) pxLine(X(s.start), plot.y0 + 1, X(s.start), plot.y1 - 1);
  // Headings: the diagram's first line, then each curve's in its colour.
  int lx = box.x0 + 4;
  if (!d.heading.lines.empty()) {
    std::string h = plain(d.heading.lines[0]);
    text(lx, box.y0 + 13, h, 0x1000 | 0x10000, -9);
    lx += pxTextWidth(h.c_str(), -1) + 12;
  }
  // The level from which curves are filled and closed off. A range of -3..5 uses the zero line,
  // 2..8 the lower edge and -8..-2 the upper edge, the edge nearest to zero in each case.
  int zero = (lo < 0 && hi > 0) ? Y(0) : (hi <= 0 ? plot.y0 : plot.y1);
  for (size_t c = 0; c < d.curves.size(); ++c) {
    const XYPlotCurve& cv = d.curves[c];
    int colour = curve_colour(static_cast<int>(c));
    if (!cv.heading.lines.empty()) {
      std::string h = plain(cv.heading.lines[0]);
      text(lx, box.y0 + 13, h, 0x1000, colour);
      lx += pxTextWidth(h.c_str(), -1) + 12;
    }
    // The scope lasts for one curve. Its end removes the clip to the inside of the plot, so the
    // heading of the next curve, which lies above the plot, can be drawn.
    DrawScope scope;
    scope.clip(Rect{plot.x0 + 1, plot.y0 + 1, plot.x1 - 1, plot.y1 - 1});
    // A curve with fewer values than there are segments simply ends early. v1 is read with the
    // same index as v0, so it must hold at least as many values.
    for (size_t i = 0; i < p->segments.size() && i < cv.v0.size(); ++i) {
      const XYPlotSegment& s = p->segments[i];
      int xs = X(s.start), xe = X(s.end), ys = Y(cv.v0[i]), ye = Y(cv.v1[i]);
      // The hatched shape between curve and zero level is drawn first, so that the thick curve
      // line lies on top of it. The fill pattern is set back right after, as later fills would use
      // it too.
      if (d.style & 0x1) {  // filled to the zero line
        pxFgc(colour);
        int fx[4] = {xs, xe, xe, xs}, fy[4] = {zero, zero, ye, ys};
        static const unsigned short hatch[16] = {0x8888, 0x4444, 0x2222, 0x1111, 0x8888, 0x4444, 0x2222, 0x1111,
                                                 0x8888, 0x4444, 0x2222, 0x1111, 0x8888, 0x4444, 0x2222, 0x1111};
        pxSUFA(hatch);
        pxFill(4, fx, fy);
        pxSFA(0);
      }
      pxFgc(colour);
      pxTkLn(xs, ys, xe, ye, 2);
      // Segment ends come from computed positions, hence the tolerance instead of an exact
      // comparison. If the segments do not touch, no joining line is drawn and the gap stays open.
      if (i > 0 && std::fabs(p->segments[i - 1].end - s.start) < 1e-9)
        pxLine(xs, Y(cv.v1[i - 1]), xs, ys);  // a jump between two segments
      if (i == 0 || i + 1 == p->segments.size()) {
        pxLine(xs, zero, xs, ys);
        pxLine(xe, zero, xe, ye);
      }
    }
  }
}

void draw_plot(XYPlot* p) {
  if (p->x1 <= p->x0 || p->y1 <= p->y0) return;
  PlotLayout L = plot_layout(p);
  int n = static_cast<int>(p->diagrams.size());
  // The number of diagrams may have shrunk since the last drawing, so the first one shown is
  // pulled back into range before it is used as an index.
  p->scroll[0] = std::clamp(p->scroll[0], 0, std::max(0, n - L.pictures));
  DrawScope scope;
  scope.unclip();
  fill(-1, L.r);
  frame(-3, L.r);
  scope.clip(Rect{L.r.x0 + 1, L.r.y0 + 1, L.r.x1 - 1, L.r.y1 - 1});
  for (int i = 0; i < L.heading; ++i) {
    const std::string& h = p->heading.lines[i];
    // The first heading line is bold in any case, later ones only if their raw text starts with a
    // bold escape. That test needs the raw line, since plain() removes the escapes.
    text(L.r.x0 + 6, L.r.y0 + 14 + i * 14, plain(h), 0x1000 | (i == 0 || starts_bold(h) ? 0x10000 : 0), -9);
  }
  if (n == 0) {
    text_in(L.area, p->real ? "keine Kurven" : "", 0x1000, -6);
  } else {
    // The area is divided evenly and rounded down: a height of 305 for 3 diagrams gives 101 each
    // and leaves 2 pixels empty at the bottom.
    int h = L.area.height() / L.pictures;
    for (int k = 0; k < L.pictures && p->scroll[0] + k < n; ++k) {
      Rect box{L.area.x0, L.area.y0 + k * h, L.area.x1, L.area.y0 + (k + 1) * h - 1};
      draw_diagram(p, p->diagrams[p->scroll[0] + k], box);
    }
  }
  scope.unclip();
  if (L.bar) L.vbar.draw(p->scroll[0], n, L.pictures);
}

// Only the scroll bar reacts to clicks, and only while it is shown; the diagrams themselves have
// no click action.
bool plot_click(XYPlot* p, int x, int y) {
  PlotLayout L = plot_layout(p);
  int before = p->scroll[0];
  if (L.bar && L.vbar.r.contains(x, y))
    p->scroll[0] = L.vbar.click(x, y, p->scroll[0], static_cast<int>(p->diagrams.size()), L.pictures);
  return before != p->scroll[0];
}

bool plot_key(XYPlot* p, int key) {
  PlotLayout L = plot_layout(p);
  int n = static_cast<int>(p->diagrams.size()), before = p->scroll[0];
  // 328 and 336 move by one diagram, 329 and 337 by as many as are shown together. Other keys
  // leave the position as it is and give false.
  if (key == 328 || key == 329) p->scroll[0] -= key == 329 ? L.pictures : 1;
  if (key == 336 || key == 337) p->scroll[0] += key == 337 ? L.pictures : 1;
  if (key == 327) p->scroll[0] = 0;
  if (key == 335) p->scroll[0] = n;
  p->scroll[0] = std::clamp(p->scroll[0], 0, std::max(0, n - L.pictures));
  return before != p->scroll[0];
}

// ---- Tree views ------------------------------------------------------------------------

int tree_visible_rows(const TreeView* v) {
  // Four pixels are taken off for the margins above and below the rows. The result is at least 1,
  // which keeps page steps and scroll limits meaningful in a very low view.
  return std::max(1, (v->info.y1 - v->info.y0 - 4) / TREEVIEW_ROW_HEIGHT);
}

ScrollBar tree_bar(const TreeView* v) {
  ScrollBar b;
  // The bar lies just inside the right frame line. draw_tree leaves exactly this strip out of its
  // row area, so a change of width has to be made in both places.
  b.r = Rect{v->info.x1 + v->dx - kBar, v->info.y0 + v->dy + 1, v->info.x1 + v->dx - 1, v->info.y1 + v->dy - 1};
  return b;
}

void draw_image_icon(const TreeView* v, int image, int cx, int cy) {
  if (!v->images || image < 0 || image >= v->image_count || v->image_words < 1) return;
  const int32_t* w = v->images + static_cast<size_t>(image) * v->image_words;
  // The image's colours: the clear value fills the icon, the used palette
  // colours draw a frame, a face and a core.
  std::vector<int> colours;
  // Word 0 is the clear value and word k stands for palette colour k - 1, so at most 16 colours
  // are looked at. The words 1, 0, 5, 3 give the colours 1 and 2: colour 1 fills the icon and
  // colour 2 its inner part.
  for (int k = 1; k < v->image_words && k <= 16; ++k)
    if (w[k] != 0) colours.push_back(k - 1);
  Rect icon{cx - 8, cy - 6, cx + 7, cy + 6};
  if (w[0] > 0) fill(-1, icon);
  if (!colours.empty()) fill(colours[0], icon);
  if (colours.size() > 1) fill(colours[1], Rect{icon.x0 + 2, icon.y0 + 2, icon.x1 - 2, icon.y1 - 2});
  if (colours.size() > 2) fill(colours[2], Rect{cx - 2, cy - 2, cx + 2, cy + 2});
  frame(BLACK_CI, icon);
}

void draw_item_picture(const TreeView* v, const TreeViewItem* item, bool selected, int cx, int cy) {
  if (v->groups && item->value1 >= 0 && item->value1 < v->group_count) {
    // Each group holds four images: plain, selected, open, and open with selected. For value1 = 2
    // an open and selected element uses entry 2 * 4 + 3 = 11; if that is negative, the plain image
    // in entry 8 takes its place.
    int state = (selected ? 1 : 0) + ((item->flags & TREEVIEW_OPEN) ? 2 : 0);
    int image = v->groups[item->value1 * 4 + state];
    if (image < 0) image = v->groups[item->value1 * 4];
    draw_image_icon(v, image, cx, cy);
  } else if (item->value1 >= 0 && item->value1 < static_cast<int>(v->pictures.size())) {
    Draw_TreeViewImage(v->pictures[item->value1], cx, cy, BLACK_CI);
  }
}

void draw_tree(TreeView* v) {
  if (v->info.x1 <= v->info.x0 || v->info.y1 <= v->info.y0) return;
  Rect r{v->info.x0 + v->dx, v->info.y0 + v->dy, v->info.x1 + v->dx, v->info.y1 + v->dy};
  auto rows = TreeViewRows(v);
  int visible = tree_visible_rows(v);
  // Closing a branch shortens the row list, so the old position can lie past its end. Clamping
  // here also lets callers such as the wheel handler set a position without knowing the upper
  // limit.
  v->scroll = std::clamp(v->scroll, 0, std::max(0, static_cast<int>(rows.size()) - visible));
  bool bar = static_cast<int>(rows.size()) > visible;
  DrawScope scope;
  scope.unclip();
  fill(v->colours[0], r);
  frame(v->colours[4], r);
  Rect inner{r.x0 + 1, r.y0 + 1, r.x1 - 1 - (bar ? kBar : 0), r.y1 - 1};
  scope.clip(inner);
  bool greyed_view = !v->activity;
  for (int i = v->scroll; i < static_cast<int>(rows.size()) && i < v->scroll + visible; ++i) {
    // Row entries hold element handles that start at 1, while the node list starts at 0.
    const TreeViewItem* item = v->nodes[rows[i].item - 1].item;
    int y = r.y0 + 2 + (i - v->scroll) * TREEVIEW_ROW_HEIGHT;
    int bx = r.x0 + 4 + rows[i].depth * TREEVIEW_INDENT;
    int cy = y + TREEVIEW_ROW_HEIGHT / 2;
    pxFgc(v->colours[4]);
    pxSLn(1);
    if (rows[i].depth > 0) pxLine(bx - TREEVIEW_INDENT + 5, cy, bx, cy);
    pxSLn(0);
    if (noOfTreeViewElementChildren(v, rows[i].item) > 0) {
      Rect box{bx + 1, cy - 4, bx + 9, cy + 4};
      fill(WHITE_CI, box);
      frame(v->colours[4], box);
      pxFgc(v->colours[1]);
      pxLine(bx + 3, cy, bx + 7, cy);
      // The upright stroke turns the minus into a plus, the sign of a closed element that has
      // children.
      if (!(item->flags & TREEVIEW_OPEN)) pxLine(bx + 5, cy - 2, bx + 5, cy + 2);
    }
    int px = bx + 14;
    if (v->checkable) {
      Rect box{bx + 15, cy - 5, bx + 25, cy + 5};
      fill(WHITE_CI, box);
      frame(v->colours[1], box);
      // A full check mark wins over the partly flag; the small block appears only when the element
      // is partly but not fully checked.
      if ((item->flags & TREEVIEW_PARTLY) && !(item->flags & TREEVIEW_CHECKED))
        fill(v->colours[5], Rect{box.x0 + 3, box.y0 + 3, box.x1 - 3, box.y1 - 3});
      if (item->flags & TREEVIEW_CHECKED) {
        pxFgc((item->flags & TREEVIEW_GREYED) ? v->colours[5] : v->colours[1]);
        pxTkLn(bx + 17, cy, bx + 19, cy + 3, 2);
        pxTkLn(bx + 19, cy + 3, bx + 24, cy - 3, 2);
      }
      px = bx + 28;
    }
    bool selected = v->selection == rows[i].item;
    draw_item_picture(v, item, selected, px + TREEVIEW_PICTURE_WIDTH / 2, cy);
    int tx = px + TREEVIEW_PICTURE_WIDTH + 2;
    // plain() removes one leading blank, so one is put in front to keep the element's own text
    // whole. An element without text gets an empty label.
    std::string label = item->text ? plain(std::string(" ") + item->text) : std::string();
    Pop_RFont(0x1000);
    int tw = pxTextWidth(label.c_str(), -1);
    Push_RFont();
    if (selected) fill(v->colours[2], Rect{tx - 2, y + 1, tx + tw + 2, y + TREEVIEW_ROW_HEIGHT - 2});
    // The selection colour wins over grey. Otherwise a greyed element, or a view whose activity is
    // switched off, gets the grey colour.
    int fg = selected ? v->colours[3] : (greyed_view || (item->flags & TREEVIEW_GREYED)) ? v->colours[5] : v->colours[1];
    text(tx, y + 13, label, 0x1000, fg);
  }
  scope.unclip();
  if (bar) tree_bar(v).draw(v->scroll, static_cast<int>(rows.size()), visible);
}

// A click at (x, y) on the tree; true when something changed.
bool tree_click(TreeView* v, int x, int y, bool dbl) {
  if (!v->activity) return false;
  auto rows = TreeViewRows(v);
  int visible = tree_visible_rows(v);
  // The strip at the right edge belongs to the bar only while the bar is shown; otherwise a click
  // there goes to the tree like any other.
  if (static_cast<int>(rows.size()) > visible) {
    ScrollBar b = tree_bar(v);
    if (b.r.contains(x, y)) {
      int before = v->scroll;
      v->scroll = b.click(x, y, v->scroll, static_cast<int>(rows.size()), visible);
      return before != v->scroll;
    }
  }
  return TreeViewClick(v, x, y, dbl) != 0;
}

bool tree_key(TreeView* v, int key) {
  auto rows = TreeViewRows(v);
  if (rows.empty()) return false;
  // If the selected element is not among the visible rows, for example inside a closed branch,
  // movement starts from the first row.
  int at = 0;
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].item == v->selection) at = static_cast<int>(i);
  int before = v->selection, scroll = v->scroll;
  int page = tree_visible_rows(v);
  TreeViewItem* item = getTreeViewItem(v, v->selection);
  switch (key) {
    case 328: at = std::max(0, at - 1); break;
    // Without a selection the down key picks the first row instead of stepping past it to the
    // second.
    case 336: at = std::min(static_cast<int>(rows.size()) - 1, at + (v->selection ? 1 : 0)); break;
    case 329: at = std::max(0, at - page); break;
    case 337: at = std::min(static_cast<int>(rows.size()) - 1, at + page); break;
    case 333:
    case 331:
      // 333 acts only on a closed element and 331 only on an open one, so a repeated key does not
      // toggle it back. Elements without children ignore both.
      if (item && noOfTreeViewElementChildren(v, v->selection) > 0 &&
          ((key == 333) != ((item->flags & TREEVIEW_OPEN) != 0))) {
        int event = TREEVIEW_EVENT_TOGGLE;
        if (v->info.on_event)
          v->info.on_event(v, item, event, v->info.event_data);
        else
          Default_TreeView_Check_Event_Fct(v, item, event, nullptr);
        return true;
      }
      return false;
    case 13:
      // Enter on the chosen element of a tree that is only looked at (no
      // check boxes) and has an item action: the action of a double click
      // on it. Where elements are checked, Enter confirms the choice.
      if (!item || !v->info.on_event || v->checkable) return false;
      v->info.on_event(v, item, TREEVIEW_EVENT_SELECT | TREEVIEW_EVENT_DOUBLE, v->info.event_data);
      return true;
    case ' ':
      if (item && v->checkable) {
        if (v->info.on_event)
          v->info.on_event(v, item, TREEVIEW_EVENT_CHECK, v->info.event_data);
        else
          Default_TreeView_Check_Event_Fct(v, item, TREEVIEW_EVENT_CHECK, nullptr);
        return true;
      }
      return false;
    default: return false;
  }
  int h = rows[at].item;
  TreeViewItem* target = getTreeViewItem(v, h);
  // The selection is not set here but left to the event function, the caller's or the default one.
  // A caller's function that does not select the element therefore keeps the keys from moving on.
  if (v->info.on_event)
    v->info.on_event(v, target, TREEVIEW_EVENT_SELECT, v->info.event_data);
  else
    Default_TreeView_Check_Event_Fct(v, target, TREEVIEW_EVENT_SELECT, nullptr);
  // The element is looked up again because the event function may have changed the tree. Using the
  // pointer fetched before the call could reach an element that is gone.
  if (getTreeViewItem(v, h)) showTreeViewElement(v, h, 0);
  if (v->info.on_select && getTreeViewItem(v, h)) v->info.on_select(v, getTreeViewItem(v, h));
  return before != v->selection || scroll != v->scroll;
}

// ---- Click areas in the caller's sheet ------------------------------------------------------

// Registers one escape area per control of a view in the current sheet (none
// when no sheet is defined), so that the sheet reports the view's ids.
void register_areas(std::vector<int>& areas, const std::vector<Rect>& rects, int first_id) {
  // Handles still in the list are dropped without being switched off, so an active view should go
  // through release_areas first.
  areas.clear();
  for (size_t k = 0; k < rects.size(); ++k) {
    const Rect& r = rects[k];
    if (r.x1 < r.x0 || r.y1 < r.y0) continue;
    // The id follows from the position in the list, so an empty rectangle that is skipped does not
    // shift the ids of the controls after it. With first_id 100 the third rectangle reports 102.
    int h = Add_Escape_Area_to_PS(r.x0, r.y0, r.x1, r.y1, 0, first_id + static_cast<int>(k));
    if (h) areas.push_back(h);
  }
}

void release_areas(std::vector<int>& areas) {
  // The areas are switched off and their handles forgotten; activating the view again registers
  // new ones.
  for (int h : areas) Change_Activity_PS(h, 0);
  areas.clear();
}

// ---- Own sheets ------------------------------------------------------------------------

struct SheetButton {
  Rect r;
  std::string label;
  // The value run() returns when this button ends the sheet. It is not used for a button that has
  // an action.
  int code;
  std::function<void()> action;  // set: the button acts and the sheet goes on
};

// A modal sheet of this library on the event queue.
struct OwnSheet {
  Rect r;
  std::string title;
  std::vector<SheetButton> buttons;
  std::function<void()> draw_content;
  std::function<bool(int, int, bool)> click;  // true: redraw
  std::function<bool(int)> key;
  std::function<bool(int)> wheel;
  const OLITableSheetHooks* hooks = nullptr;

  Rect close_box() const { return Rect{r.x1 - kTitle + 2, r.y0 + 3, r.x1 - 4, r.y0 + kTitle - 2}; }
  Rect content() const { return Rect{r.x0 + 4, r.y0 + kTitle + 4, r.x1 - 4, r.y1 - kButtonRow}; }

  void draw() {
    DrawScope scope;
    scope.unclip();
    fill(-1, r);
    bevel(r, true);
    frame(-15, Rect{r.x0 - 1, r.y0 - 1, r.x1 + 1, r.y1 + 1});
    Rect bar{r.x0 + 2, r.y0 + 2, r.x1 - 2, r.y0 + kTitle - 1};
    fill(Nearest_RGB_Color(0, 0, 128), bar);
    text(bar.x0 + 6, bar.y0 + 13, title, 0x1000 | 0x10000, WHITE_CI);
    Rect cb = close_box();
    fill(-4, cb);
    bevel(cb, true);
    pxFgc(-9);
    pxLine(cb.x0 + 3, cb.y0 + 3, cb.x1 - 3, cb.y1 - 3);
    pxLine(cb.x0 + 3, cb.y1 - 3, cb.x1 - 3, cb.y0 + 3);
    for (auto& b : buttons) button(b.r, b.label);
    // The content comes last, on top of the freshly filled background. Its callback opens a
    // DrawScope of its own, so its clip does not outlast it.
    if (draw_content) draw_content();
    pxFlsh();
  }

  // Runs until a button, Enter (the first button's code), Esc or the close
  // box (0) ends it.
  int run() {
    int vx0, vy0, vx1, vy1;
    pxQVwp(&vx0, &vy0, &vx1, &vy1);
    // Saving the screen needs the full viewport, as the caller may have clipped to a part of it.
    // The old viewport is put back only at the very end.
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    int saved = Save_Screen_Rectangle(r.x0 - 1, r.y0 - 1, r.x1 + 1, r.y1 + 1);
    zw::trace("widget-sheet", title);
    draw();
    if (hooks && hooks->opened) hooks->opened();
    int result = 0;
    for (;;) {
      QMU_MESSAGE m;
      InitQMUMessage(&m);
      int ev = GetQMUMessage(QMU_EV_LEFT_DOWN | QMU_EV_RIGHT_DOWN | QMU_EV_DOUBLE | QMU_EV_WHEEL | QMU_EV_KEY, &m);
      // A set key mask ends the sheet with result 0, the same as Esc.
      if (getkeymask()) break;
      bool redraw = false;
      if (ev & QMU_EV_RIGHT_DOWN) {
        // The menu connected to the sheet window, as on property sheets.
        if (!PROP_SHEET_MENUE || !r.contains(m.x, m.y)) continue;
        Menue_Manager(PROP_SHEET_MENUE);
        if (hooks && hooks->end_requested && hooks->end_requested()) break;
        draw();
        continue;
      }
      if (ev & QMU_EV_KEY) {
        int k = getkey();
        // Enter goes to the content first (a tree opens its chosen
        // element); otherwise it is the first button.
        if (k == 13 && !(key && key(k))) {
          result = buttons.empty() ? 1 : buttons.front().code;
          break;
        }
        // Enter arrives here only when the content has used it; calling key again would carry out
        // its action twice. The whole sheet is drawn anew because that action may have changed
        // anything in the content.
        if (k == 13) {
          draw();
          continue;
        }
        if (k == 27) break;
        redraw = key && key(k);
      } else if (ev & QMU_EV_WHEEL) {
        redraw = wheel && wheel(m.scroll);
      } else if (ev & (QMU_EV_LEFT_DOWN | QMU_EV_DOUBLE)) {
        if (close_box().contains(m.x, m.y)) break;
        const SheetButton* hit = nullptr;
        for (auto& b : buttons)
          if (b.r.contains(m.x, m.y)) hit = &b;
        // A button with an action leaves the sheet open, and everything is redrawn since the
        // action may have drawn over it.
        if (hit && hit->action) {
          hit->action();
          draw();
          continue;
        }
        if (hit) {
          result = hit->code;
          break;
        }
        redraw = click && click(m.x, m.y, (ev & QMU_EV_DOUBLE) != 0);
      }
      if (redraw) draw();
    }
    if (hooks && hooks->closed) hooks->closed();
    // The screen is put back only if saving it worked. The rectangle has to be the same as at the
    // save, including the one-pixel frame around the sheet.
    if (saved == 0) Restore_Screen_Rectangle(r.x0 - 1, r.y0 - 1, r.x1 + 1, r.y1 + 1);
    zw::trace("widget-sheet", title + " -> " + std::to_string(result));
    pxView(vx0, vy0, vx1, vy1);
    pxFlsh();
    return result;
  }

  void add_ok_cancel(bool cancel) {
    // OK is added first, and as run() takes the first button for Enter, further buttons have to be
    // added after this call. Cancel has code 0, so callers cannot tell it from Esc or the close
    // box.
    int y0 = r.y1 - kButtonRow + 6, y1 = r.y1 - 6;
    if (cancel) {
      buttons.push_back({Rect{r.x1 - 90 - 80, y0, r.x1 - 90 - 8, y1}, "OK", 1, nullptr});
      buttons.push_back({Rect{r.x1 - 88, y0, r.x1 - 8, y1}, "Abbruch", 0, nullptr});
    } else {
      buttons.push_back({Rect{r.x1 - 88, y0, r.x1 - 8, y1}, "OK", 1, nullptr});
    }
  }
};

// Puts a rectangle onto the screen, keeping its size where it fits.
Rect on_screen(Rect r) {
  // The size is limited first, which keeps the clamp limits below in order: at the largest width,
  // NPIXEL_X - 4, the only possible left edge is 2. A sheet that is too far right is moved and not
  // cut.
  int w = std::min(r.width(), NPIXEL_X - 4), h = std::min(r.height(), NPIXEL_Y - 4);
  r.x0 = std::clamp(r.x0, 2, NPIXEL_X - 2 - w);
  r.y0 = std::clamp(r.y0, 2, NPIXEL_Y - 2 - h);
  r.x1 = r.x0 + w - 1;
  r.y1 = r.y0 + h - 1;
  return r;
}

Rect default_sheet_rect() {
  int w = NPIXEL_X * 4 / 5, h = NPIXEL_Y * 4 / 5;
  return on_screen(Rect{(NPIXEL_X - w) / 2, (NPIXEL_Y - h) / 2, (NPIXEL_X - w) / 2 + w - 1, (NPIXEL_Y - h) / 2 + h - 1});
}

bool screen_ready() { return NPIXEL_X > 100 && NPIXEL_Y > 100; }

int run_table_sheet(const char* title, OLITable* t, Rect r, const OLITableSheetHooks* hooks = nullptr) {
  OwnSheet s;
  s.hooks = hooks;
  s.r = on_screen(r);
  s.title = title ? title : "";
  s.add_ok_cancel(false);
  // The table itself is moved into the sheet for the run, so scroll position and mark set there
  // remain afterwards. Only the place and the offsets are copied back from here.
  OLITable keep = *t;  // placement of the caller's view
  Rect c = s.content();
  t->x0 = c.x0;
  t->y0 = c.y0;
  t->x1 = c.x1;
  t->y1 = c.y1;
  t->dx = t->dy = 0;
  s.draw_content = [t] { draw_table(t); };
  s.click = [t](int x, int y, bool) { return table_click(t, x, y); };
  s.key = [t](int k) { return table_key(t, k); };
  s.wheel = [t](int n) {
    int before = t->scroll[0];
    // One wheel step moves three rows, a positive n towards the start. The clamp follows at once
    // so that the comparison reports a change only when the rows really moved.
    t->scroll[0] -= 3 * n;
    clamp_table_scroll(t, table_layout(t));
    return before != t->scroll[0];
  };
  int result = s.run();
  t->x0 = keep.x0;
  t->y0 = keep.y0;
  t->x1 = keep.x1;
  t->y1 = keep.y1;
  t->dx = keep.dx;
  t->dy = keep.dy;
  return result;
}

}  // namespace

// ---- Table API ------------------------------------------------------------------------------

int getOLITableInfo(OLITable* v, const OLITableInfo* info) {
  if (!v || !info) return -1;
  // Below this size the scroll bars would have no room for their arrows and track. The check comes
  // before anything is stored, so a refused call leaves the view as it was.
  if (info->x1 - info->x0 < 3 * kBar + 8 || info->y1 - info->y0 < 3 * kBar + 8) return -1;
  v->options = info->options;
  v->x0 = info->x0;
  v->y0 = info->y0;
  v->x1 = info->x1;
  v->y1 = info->y1;
  v->first_id = info->first_id;
  // The number of ids the table takes from first_id on: text area, vertical bar and horizontal
  // bar, in the order in which activateOLITable registers them.
  return 3;
}

void activateOLITable(OLITable* v) {
  if (!v) return;
  v->active = true;
  TableLayout L = table_layout(v);
  register_areas(v->areas, {L.rows, L.vbar.r, L.hbar.r}, v->first_id);
  draw_table(v);
}
void deactivateOLITable(OLITable* v) {
  if (!v) return;
  v->active = false;
  release_areas(v->areas);
}
void redrawOLITable(OLITable* v, int options) {
  if (!v) return;
  v->options = options;
  draw_table(v);
}
int getOLITableButton(const OLITable* v) { return v ? v->first_id : -1; }
int getOLITableButton(const OLITable* v, int id) {
  return v && id >= v->first_id && id < v->first_id + 3 ? id : -1;
}
int updateOLITable(OLITable* v, int dx, int dy, int id) {
  // Ids outside the table's three give 0 with nothing changed, so a caller can offer one id to
  // several views in turn.
  if (!v || getOLITableButton(v, id) < 0) return 0;
  // The offsets are stored before the click is looked up, as the layout used for the hit test
  // contains them. The id only shows that the table is meant; the control is found by the mouse
  // position.
  v->dx = dx;
  v->dy = dy;
  bool changed = table_click(v, M_XPOS, M_YPOS);
  if (changed && v->active) draw_table(v);
  return changed ? 1 : 0;
}

int OLITablePropSheet(const char* title, int, OLITable* t, const int* placement) {
  if (!t || !screen_ready()) return -1;
  Rect r = default_sheet_rect();
  // Corners are read from entries 1 to 4. A rectangle that is not more than 100 wide and 80 high
  // counts as unset, and the sheet then takes four fifths of the screen.
  if (placement && placement[3] > placement[1] + 100 && placement[4] > placement[2] + 80)
    r = Rect{placement[1], placement[2], placement[3], placement[4]};
  return run_table_sheet(title, t, r);
}

int OLITablePropSheetEx(const char* title, int, OLITable* t, int x, int y) {
  return OLITablePropSheetHooked(title, t, x, y, nullptr);
}

int OLITablePropSheetHooked(const char* title, OLITable* t, int x, int y, const OLITableSheetHooks* hooks) {
  if (!t || !screen_ready()) return -1;
  int longest = 0;
  for (auto& s : OLITableShownLines(t)) longest = std::max(longest, static_cast<int>(s.size()));
  int lines = static_cast<int>(t->titles.size() + t->headers.size() + t->units.size() + t->body.size()) +
              (t->titles.empty() ? 0 : 1);
  // The width follows from the longest line at 8 pixels a character: 60 characters give 480 + 28 +
  // 20 = 528. The lower limit leaves room for title and buttons, the upper one keeps the sheet on
  // the screen.
  int w = std::clamp(longest * 8 + 2 * kBar + 20, 260, NPIXEL_X - 4);
  int h = std::clamp((lines + 2) * OLI_TABLE_ROW_HEIGHT + kTitle + kButtonRow + 12, 160, NPIXEL_Y - 4);
  return run_table_sheet(title, t, Rect{x, y, x + w - 1, y + h - 1}, hooks);
}

// ---- XY plot API ----------------------------------------------------------------------------

int getXYPlotInfo(XYPlot* p, const XYPlotInfo* info, XYPlotOut* out) {
  if (!p || !info || !out) return -1;
  if (info->x1 - info->x0 < 120 || info->y1 - info->y0 < XYPLOT_MIN_DIAGRAM_HEIGHT) return -1;
  p->options = info->options;
  p->x0 = info->x0;
  p->y0 = info->y0;
  p->x1 = info->x1;
  p->y1 = info->y1;
  p->first_id = info->first_id;
  int fit = std::max(1, (info->y1 - info->y0 - 40) / XYPLOT_MIN_DIAGRAM_HEIGHT);
  // No more diagrams are offered than there are entries. With room for 5 and 2 entries the maximum
  // is 2, and a wish for 4 is cut to 2. Even with no entries the result is 1, so plot_layout has a
  // valid divisor.
  out->max_pictures = std::clamp(fit, 1, std::max(1, info->entries));
  out->ids = 2;
  p->pictures = std::clamp(info->pictures, 1, out->max_pictures);
  return out->ids;
}

void activateXYPlot(XYPlot* p) {
  if (!p) return;
  p->active = true;
  PlotLayout L = plot_layout(p);
  // Only this local copy is narrowed, so that the area of the plot ends where the bar begins and
  // the two ids do not overlap. The plot itself is drawn at its full width.
  L.r.x1 = L.vbar.r.x0 - 1;
  register_areas(p->areas, {L.r, L.vbar.r}, p->first_id);
  draw_plot(p);
}
void deactivateXYPlot(XYPlot* p) {
  if (!p) return;
  p->active = false;
  release_areas(p->areas);
}
void redrawXYPlot(XYPlot* p, int options, int pictures) {
  if (!p) return;
  p->options = options;
  // Zero or a negative count keeps the present number of diagrams.
  if (pictures > 0) p->pictures = pictures;
  draw_plot(p);
}
int getXYPlotButton(const XYPlot* p) { return p ? p->first_id : -1; }
int getXYPlotButton(const XYPlot* p, int id) { return p && id >= p->first_id && id < p->first_id + 2 ? id : -1; }
int updateXYPlot(XYPlot* p, int dx, int dy, int id) {
  if (!p || getXYPlotButton(p, id) < 0) return 0;
  p->dx = dx;
  p->dy = dy;
  bool changed = plot_click(p, M_XPOS, M_YPOS);
  if (changed && p->active) draw_plot(p);
  return changed ? 1 : 0;
}

int XYPlotPropSheet(const char* title, XYPlot* p, int x0, int y0, int x1, int y1) {
  if (!p || !screen_ready()) return -1;
  OwnSheet s;
  s.r = (x1 - x0 > 150 && y1 - y0 > 150) ? on_screen(Rect{x0, y0, x1, y1}) : default_sheet_rect();
  s.title = title ? title : "";
  s.add_ok_cancel(false);
  // Only the place and the number of diagrams at once are kept; the scroll position reached in the
  // sheet stays with the plot.
  XYPlot keep_place;
  keep_place.x0 = p->x0;
  keep_place.y0 = p->y0;
  keep_place.x1 = p->x1;
  keep_place.y1 = p->y1;
  keep_place.dx = p->dx;
  keep_place.dy = p->dy;
  keep_place.pictures = p->pictures;
  Rect c = s.content();
  p->x0 = c.x0;
  p->y0 = c.y0;
  p->x1 = c.x1;
  p->y1 = c.y1;
  p->dx = p->dy = 0;
  int fit = std::max(1, (c.height() - 40) / XYPLOT_MIN_DIAGRAM_HEIGHT);
  // The sheet shows as many diagrams as fit, at most 4. With 7 diagrams and room for 3 it starts
  // with 3, and the rest are reached by scrolling.
  p->pictures = std::clamp(static_cast<int>(p->diagrams.size()), 1, std::min(fit, 4));
  s.draw_content = [p] { draw_plot(p); };
  s.click = [p](int x, int y, bool) { return plot_click(p, x, y); };
  s.key = [p](int k) { return plot_key(p, k); };
  // The wheel goes through the key handler, so it moves one diagram whatever the size of n.
  s.wheel = [p](int n) { return plot_key(p, n > 0 ? 328 : 336); };
  int result = s.run();
  p->x0 = keep_place.x0;
  p->y0 = keep_place.y0;
  p->x1 = keep_place.x1;
  p->y1 = keep_place.y1;
  p->dx = keep_place.dx;
  p->dy = keep_place.dy;
  p->pictures = keep_place.pictures;
  return result;
}

// ---- Tree API --------------------------------------------------------------------------------

int getTreeViewInfo(TreeView* v, const TreeViewInfo* info) {
  if (!v || !info) return -1;
  if (info->x1 - info->x0 < 40 || info->y1 - info->y0 < TREEVIEW_ROW_HEIGHT + 4) return -1;
  v->info = *info;
  // Whether check boxes appear is decided by the options alone. It has to be set together with
  // info, because drawing and keys look only at checkable.
  v->checkable = !(info->options & TREEVIEW_SHEET_READ_ONLY);
  return 2;
}
void placeTreeViewInSheet(TreeView* v, int x0, int y0, int x1, int y1, int first_id, TreeViewEventFct on_event,
                          int background) {
  if (!v) return;
  TreeViewInfo info;
  info.options = 0x1000;  // no check boxes
  info.x0 = x0, info.y0 = y0, info.x1 = x1, info.y1 = y1;
  info.cx = (x0 + x1) / 2, info.cy = (y0 + y1) / 2;
  info.first_id = first_id;
  info.on_event = on_event;
  getTreeViewInfo(v, &info);
  // A negative background keeps the colours the view has. The colours are set before the
  // activation below, which already draws the tree.
  if (background >= 0) {
    int colours[6];
    getTreeViewColours(v, colours);
    colours[0] = background;
    setTreeViewColours(v, colours);
  }
  activateTreeView(v);
}

void activateTreeView(TreeView* v) {
  if (!v) return;
  v->active = true;
  ScrollBar bar = tree_bar(v);
  // The row area stops at the bar strip even when no bar is shown. Nothing is lost by that, as
  // updateTreeView goes by the mouse position and not by which of the two ids came in.
  Rect rows{v->info.x0 + v->dx, v->info.y0 + v->dy, bar.r.x0 - 1, v->info.y1 + v->dy};
  register_areas(v->areas, {rows, bar.r}, v->info.first_id);
  draw_tree(v);
}
void deactivateTreeView(TreeView* v) {
  if (!v) return;
  v->active = false;
  release_areas(v->areas);
}
void setTreeViewActivity(TreeView* v, int on) {
  if (!v) return;
  v->activity = on != 0;
  // The changed activity greys the labels, so a view on the screen is drawn again; one that is not
  // active only keeps the setting.
  if (v->active) draw_tree(v);
}
void redrawTreeView(TreeView* v) {
  if (v) draw_tree(v);
}
void redrawTreeViewEx(TreeView* v, int) {
  if (v && v->active) draw_tree(v);
}
int getTreeViewButton(const TreeView* v) { return v ? v->info.first_id : -1; }
int getTreeViewButton(const TreeView* v, int id) {
  return v && id >= v->info.first_id && id < v->info.first_id + 2 ? id : -1;
}
int updateTreeView(TreeView* v, int dx, int dy, int id) {
  if (!v || getTreeViewButton(v, id) < 0) return 0;
  v->dx = dx;
  v->dy = dy;
  bool changed = tree_click(v, M_XPOS, M_YPOS, false);
  if (v->active) draw_tree(v);
  return changed ? 1 : 0;
}
void getTreeViewColours(const TreeView* v, int* colours) {
  // The array must have room for six values. As draw_tree uses them they are background, text,
  // selection bar, selected text, lines, and greyed text.
  if (v && colours) std::copy(v->colours, v->colours + 6, colours);
}
void setTreeViewColours(TreeView* v, const int* colours) {
  if (v && colours) std::copy(colours, colours + 6, v->colours);
}

void Draw_TreeViewImage(const TreeViewPicture* pic, int x, int y, int colour) {
  if (!pic || !pic->layers || pic->layer_count <= 0 || pic->layer_count > 32) return;
  int fg;
  pxQFgc(&fg);
  for (int i = 0; i < pic->layer_count; ++i) {
    const TreeViewBitmap* b = pic->layers[i];
    // A layer that is empty, over 256 pixels in a direction, or has rows too short for its width
    // is left out, and the other layers are still drawn. A width of 12 needs at least 2 bytes a
    // row.
    if (!b || !b->rows || b->width <= 0 || b->height <= 0 || b->width > 256 || b->height > 256 ||
        b->bytes_per_row * 8 < b->width)
      continue;
    int c = pic->layer_colours ? pic->layer_colours[i] : -1;
    // A negative layer colour means the colour given by the caller; if that is negative too, the
    // layer is not drawn.
    if (c < 0) c = colour;
    if (c < 0) continue;
    // Each layer is centred on (x, y) by its own size, so layers of different sizes share their
    // middle. At x = 100 a width of 16 covers 92 to 107.
    int x0 = x - b->width / 2, y0 = y - b->height / 2;
    pxMask(x0, y0, x0 + b->width - 1, y0 + b->height - 1, b->rows, b->bytes_per_row, c);
  }
  pxFgc(fg);
}

int TreeViewPropSheetEx(const char* title, const void* help, TreeView* v, TreeViewSheetRecord* rec, int) {
  if (!v || !screen_ready()) return 0;
  TreeViewSheetRecord none;
  // The empty record stands in for a missing one, so the code below needs no null checks for it.
  if (!rec) rec = &none;
  OwnSheet s;
  s.r = (rec->x1 - rec->x0 > 120 && rec->y1 - rec->y0 > 100) ? on_screen(Rect{rec->x0, rec->y0, rec->x1, rec->y1})
                                                              : default_sheet_rect();
  s.title = title ? title : "";
  bool read_only = rec->flags & TREEVIEW_SHEET_READ_ONLY;
  s.add_ok_cancel(!read_only);
  const char* help_key = static_cast<const char*>(help);
  if (help_key && *help_key) {
    // The key is copied into a string that the button's action holds by value. Its code 0 has no
    // effect because an action is set, and being added after OK it does not take over Enter.
    std::string key = help_key;
    s.buttons.push_back({Rect{s.r.x0 + 8, s.r.y1 - kButtonRow + 6, s.r.x0 + 88, s.r.y1 - 6}, "Hilfe", 0,
                         [key] { Helpview(key.c_str()); }});
  }
  // What the sheet changes of the view, put back afterwards.
  TreeViewInfo keep_info = v->info;
  bool keep_checkable = v->checkable;
  int keep_dx = v->dx, keep_dy = v->dy;
  const int32_t *keep_images = v->images, *keep_palette = v->palette, *keep_groups = v->groups;
  int keep_ic = v->image_count, keep_iw = v->image_words, keep_gc = v->group_count;
  // The check marks of the elements as they are before the sheet opens. Handles are stored instead
  // of pointers, so an element that vanishes while the sheet runs can be noticed when they are put
  // back.
  std::vector<std::pair<int, int32_t>> checks;
  for (size_t h = 1; h <= v->nodes.size(); ++h)
    if (TreeViewItem* it = getTreeViewItem(v, static_cast<int>(h)))
      checks.emplace_back(static_cast<int>(h), it->flags & (TREEVIEW_CHECKED | TREEVIEW_PARTLY));

  Rect c = s.content();
  TreeViewInfo info;
  info.x0 = c.x0;
  info.y0 = c.y0;
  info.x1 = c.x1;
  info.y1 = c.y1;
  // The record's event function is used only if both the flag and the function are set. The new
  // info replaces the caller's as a whole, so the caller's own handlers rest until the sheet
  // closes.
  if ((rec->flags & TREEVIEW_SHEET_EVENT_FCT) && rec->event_fct) {
    info.on_event = rec->event_fct;
    info.event_data = rec->event_data;
  }
  v->info = info;
  v->dx = v->dy = 0;
  v->checkable = !read_only;
  if (rec->images || rec->groups)
    setTreeViewImages(v, rec->images, rec->image_count, rec->image_words, rec->palette, rec->groups, rec->group_count);
  s.draw_content = [v] { draw_tree(v); };
  s.click = [v](int x, int y, bool dbl) {
    // The result is ignored and a redraw asked for after any click.
    tree_click(v, x, y, dbl);
    return true;
  };
  s.key = [v](int k) { return tree_key(v, k); };
  s.wheel = [v](int n) {
    int before = v->scroll;
    // Only the start is checked here; draw_tree pulls a position past the end back. At the end
    // this can report a change that the redraw then cancels.
    v->scroll = std::max(0, v->scroll - 3 * n);
    return before != v->scroll;
  };
  int result = s.run();
  // Leaving with 0 by Cancel, Esc or the close box takes back the check marks only. Other flags,
  // such as open branches, keep what was done in the sheet, as do selection and scroll position.
  if (result == 0 && !read_only) {
    for (auto& [h, bit] : checks)
      if (TreeViewItem* it = getTreeViewItem(v, h)) it->flags = (it->flags & ~(TREEVIEW_CHECKED | TREEVIEW_PARTLY)) | bit;
  }
  v->info = keep_info;
  v->checkable = keep_checkable;
  v->dx = keep_dx;
  v->dy = keep_dy;
  setTreeViewImages(v, keep_images, keep_ic, keep_iw, keep_palette, keep_groups, keep_gc);
  return result;
}

int TreeViewPropSheet(const char* title, const void* help, TreeView* v, TreeViewSheetRecord* rec) {
  return TreeViewPropSheetEx(title, help, v, rec, 0);
}

// ---- Search bars ------------------------------------------------------------------------------

namespace {

void draw_search(SearchButtons* b) {
  DrawScope scope;
  scope.unclip();
  int x0, y0, x1, y1;
  SearchButtonsRect(b, SEARCH_CONTROLS - 1, &x0, &y0, &x1, &y1);
  // The cleared strip reaches 260 pixels past the last control and is at least 400 wide, so that
  // an earlier message beside the buttons disappears with it.
  Rect all{b->info.x + b->dx, b->info.y + b->dy, std::max(x1 + 260, b->info.x + b->dx + 400), y1 + 3};
  fill(-1, all);
  // The labels are picked by control number, so their order has to follow the numbering of the
  // SEARCH constants.
  const char* labels[SEARCH_CONTROLS] = {"", "?", "", "<", ">", "A+", "A-"};
  for (int k = 0; k < SEARCH_CONTROLS; ++k) {
    SearchButtonsRect(b, k, &x0, &y0, &x1, &y1);
    Rect r{x0, y0, x1, y1};
    if (k == SEARCH_FIELD) {
      fill(-8, r);
      bevel(r, false);
      std::string t = getEditListText(b->field);
      // Text longer than the field shows its end, where typing goes on: 26 characters in a field
      // for 20 are shown from the seventh.
      if (static_cast<int>(t.size()) > b->visible) t = t.substr(t.size() - b->visible);
      text(r.x0 + 4, r.y0 + 16, t, 0, -9);
      continue;
    }
    // The two font buttons act as a pair; the one that matches the present font is drawn pressed.
    bool pressed = (k == SEARCH_OPTION_ON && b->font == 1) || (k == SEARCH_OPTION_OFF && b->font != 1);
    fill(-4, r);
    bevel(r, !pressed);
    if (k == SEARCH_LEAVE) {
      arrow(Rect{r.x0 + 3, r.y0 + 3, r.x1 - 3, r.y1 - 3}, 2);
    } else {
      text_in(r, labels[k], 0x1000 | 0x10000, -9);
    }
  }
  if (!b->message.empty()) {
    SearchButtonsRect(b, SEARCH_CONTROLS - 1, &x0, &y0, &x1, &y1);
    text(x1 + 12, y0 + 16, b->message, 0x1000, RED_CI);
  }
}

}  // namespace

void activateSearchButtons(SearchButtons* b) {
  if (!b) return;
  b->active = true;
  std::vector<Rect> rects;
  for (int k = 0; k < SEARCH_CONTROLS; ++k) {
    Rect r;
    SearchButtonsRect(b, k, &r.x0, &r.y0, &r.x1, &r.y1);
    // A rectangle is added for each control in order, so that id minus first_id is the control
    // number, on which updateSearchButtons relies.
    rects.push_back(r);
  }
  register_areas(b->areas, rects, b->info.first_id);
  draw_search(b);
}
void deactivateSearchButtons(SearchButtons* b) {
  if (!b) return;
  b->active = false;
  release_areas(b->areas);
}
void redrawSearchButtons(SearchButtons* b) {
  if (b) draw_search(b);
}

int updateSearchButtons(SearchButtons* b, int dx, int dy, int id) {
  if (!b || getSearchButtonsButton(b, id) < 0) return -1;
  b->dx = dx;
  b->dy = dy;
  int k = SearchButtonsHit(b, M_XPOS, M_YPOS);
  // If the mouse is on no control by now, the reported id decides. Otherwise the position wins,
  // and the id returned at the end can differ from the one passed in.
  if (k < 0) k = id - b->info.first_id;
  b->message.clear();
  if (k == SEARCH_OPTION_ON) b->font = 1;
  if (k == SEARCH_OPTION_OFF) b->font = 0;
  if (k == SEARCH_FIELD && b->field) {
    // The field takes keys until Enter, Esc or Tab (or a press elsewhere).
    draw_search(b);
    pxFlsh();
    for (;;) {
      QMU_MESSAGE m;
      InitQMUMessage(&m);
      int ev = GetQMUMessage(QMU_EV_KEY | QMU_EV_LEFT_DOWN, &m);
      if (getkeymask()) break;
      if (ev & QMU_EV_KEY) {
        int key = getkey();
        // The three keys end the input without reaching the field. They all lead to the same
        // return value, so the caller cannot tell from it which one was pressed.
        if (key == 13 || key == 27 || key == 9) break;
        EditListKey(b->field, key);
        draw_search(b);
        pxFlsh();
      } else if (SearchButtonsHit(b, m.x, m.y) != SEARCH_FIELD) {
        break;
      }
    }
  }
  if (b->active) draw_search(b);
  return b->info.first_id + k;
}

// ---- Information texts ---------------------------------------------------------------------------

void activateInfoText(InfoText* box, int x0, int y0, int x1, int y1) {
  if (!box) return;
  box->x0 = x0;
  box->y0 = y0;
  box->x1 = x1;
  box->y1 = y1;
  box->active = true;
  redrawInfoText(box);
}
void deactivateInfoText(InfoText* box) {
  if (box) box->active = false;
}
void redrawInfoText(InfoText* box) {
  if (!box || box->x1 <= box->x0 || box->y1 <= box->y0) return;
  Rect r{box->x0, box->y0, box->x1, box->y1};
  DrawScope scope;
  scope.unclip();
  fill(WHITE_CI, r);
  bevel(r, false);
  scope.clip(Rect{r.x0 + 2, r.y0 + 2, r.x1 - 2, r.y1 - 2});
  int y = r.y0 + 3;
  // A negative scroll position counts as 0, while one past the last row leaves the box empty.
  for (size_t i = static_cast<size_t>(std::max(box->scroll, 0)); i < box->rows.size(); ++i) {
    const InfoTextRow& row = box->rows[i];
    // styled_text drops one leading blank, hence the one put in front. Rows of any level above 0
    // share the same indent of 14 pixels.
    styled_text(r.x0 + 6 + (row.level > 0 ? 14 : 0), y + 12, " " + row.text, 0x1000, -9, 0);
    y += 15;
    // Drawing stops once the next row would start below the box; a row that fits only in part is
    // still drawn and cut by the clip.
    if (y > r.y1) break;
  }
}
