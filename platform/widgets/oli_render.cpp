// The list viewer's pages: the document laid out onto A4 pages, written as
// plain text and drawn into the framebuffer.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/widgets/fill_patterns.h"
#include "platform/widgets/oli_view.h"
#include "platform/window/colour.h"
#include "platform/window/draw.h"
#include "platform/window/font.h"
#include "platform/window/screen.h"

namespace oliview {
namespace {

constexpr unsigned char kEsc = 0xCE;
constexpr int kFixedChars = static_cast<int>(kTextWidthCm / kCharCm);  // 85
constexpr size_t kMaxPages = 5000;
// The writer's text line: it steps back over lines it wrote in this unit
// (the warning mark beside a failed check, the blank line of an underlined
// text), whatever height the viewer gives them.
constexpr double kWriterLineCm = 0.38;

// A piece of a text line in one style.
struct Run {
  std::string text;
  bool bold = false, under = false, sub = false, sup = false, tab = false;
};

// Splits a text into style runs; `rule` tells whether an inline line object
// asks for a rule under the line.
std::vector<Run> runs_of(const std::string& s, bool* rule = nullptr) {
  std::vector<Run> out;
  Run cur;
  auto flush = [&] {
    if (!cur.text.empty()) out.push_back(cur);
    cur.text.clear();
  };
  if (rule) *rule = false;
  for (size_t i = 0; i < s.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c != kEsc) {
      cur.text += s[i];
      continue;
    }
    if (i + 1 >= s.size()) break;
    char k = s[++i];
    if (k == '{') {
      size_t end = s.find('}', i);
      std::string obj = s.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1);
      if (rule && obj.size() > 2 && static_cast<unsigned char>(obj[0]) == kEsc && obj[1] == 'L') {
        double a = 0, b = 0, c1 = 0, d = 0, e = 0;
        if (std::sscanf(obj.c_str() + 2, "%lf %lf %lf %lf %lf", &a, &b, &c1, &d, &e) == 5 && d >= 0.99 && e >= 0.99) *rule = true;
      }
      if (end == std::string::npos) break;
      i = end;
      continue;
    }
    flush();
    switch (k) {
      case 'r': cur = Run(); break;
      case '\\': case 'T': cur.sub = true; cur.sup = false; break;
      case '/': cur.sup = true; cur.sub = false; break;
      case 'b': case 'u': case 'H': case 's': cur.bold = true; break;
      case '_': cur.under = true; break;
      case 't': {
        Run t;
        t.tab = true;
        out.push_back(t);
        break;
      }
      default: break;  // 'S', 0x40 and unknown escapes: no change
    }
  }
  flush();
  return out;
}

size_t next_tab(size_t col, const std::vector<double>& tabs_cm) {
  for (double t : tabs_cm) {
    size_t c = static_cast<size_t>(std::lround(t / kCharCm));
    if (c > col && c < 1000) return c;
  }
  return col + 1;
}

struct FontInfo {
  int pixel_font;
  double height_cm;
  double char_cm;
};

FontInfo font_info(int font, bool fixed) {
  if (fixed) return {0, 0.42, kCharCm};
  switch (font) {
    case 5: return {0x1004 | 0x10000, 0.75, 0.3};
    case 4: return {0x1003 | 0x10000, 0.6, 0.25};
    default: return {0x1000, 0.45, kCharCm};
  }
}

// Breaks a paragraph line at blanks so that it fits max_chars printed
// characters (a word longer than that is cut); one pass over the line.
std::vector<std::string> wrap(const std::string& s, size_t max_chars) {
  std::vector<std::string> out;
  size_t start = 0, count = 0, blank = std::string::npos, count_at_blank = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if (static_cast<unsigned char>(s[i]) == kEsc) {
      if (i + 1 < s.size() && s[i + 1] == '{') {
        size_t e = s.find('}', i);
        i = e == std::string::npos ? s.size() : e;
      } else {
        ++i;
      }
      continue;
    }
    if (count == max_chars) {
      if (blank != std::string::npos) {
        out.push_back(s.substr(start, blank - start));
        start = blank + 1;
        count -= count_at_blank + 1;
      } else {
        out.push_back(s.substr(start, i - start));
        start = i;
        count = 0;
      }
      blank = std::string::npos;
    }
    if (s[i] == ' ') {
      blank = i;
      count_at_blank = count;
    }
    ++count;
  }
  out.push_back(s.substr(start));
  return out;
}

class Placer {
 public:
  Placer(const Document& doc, Layout& lay) : doc_(doc), lay_(lay) { lay_.pages.emplace_back(); }

  void run() {
    for (size_t b = 0; b < doc_.blocks.size() && !full_; ++b) block(static_cast<int>(b));
    if (full_) {
      Item it;
      it.kind = ItemKind::Text;
      it.y_cm = std::min(y_, kTextHeightCm - line_height_cm(7, false));
      it.w_cm = kTextWidthCm;
      it.h_cm = line_height_cm(7, false);
      it.text = "[Die Liste ist nach " + std::to_string(kMaxPages) + " Seiten abgeschnitten]";
      page().items.push_back(std::move(it));
    }
  }

 private:
  Page& page() { return lay_.pages.back(); }
  // A page break on a page that holds nothing yet only goes back to its top.
  void new_page() {
    if (!page().items.empty()) {
      if (lay_.pages.size() >= kMaxPages) {
        full_ = true;  // nothing more is placed
        return;
      }
      lay_.pages.emplace_back();
    }
    y_ = 0;
    floor_ = 0;
    line_tops_.clear();
  }
  // Starts a new page when h does not fit below the write position.
  void ensure(double h) {
    if (y_ + h > kTextHeightCm + 1e-9 && (y_ > 0 || !page().items.empty())) new_page();
  }
  double left() const { return std::clamp(st_.left_cm, 0.0, kTextWidthCm - 2); }
  double width() const { return std::max(2.0, kTextWidthCm - left() - std::clamp(st_.right_cm, 0.0, kTextWidthCm - 2)); }

  void text_line(const std::string& text, int font, bool fixed, bool centred, const std::vector<double>& tabs) {
    FontInfo f = font_info(font, fixed);
    ensure(f.height_cm);
    if (full_) return;
    Item it;
    it.kind = ItemKind::Text;
    it.x_cm = centred ? 0 : left();
    it.y_cm = y_;
    it.w_cm = centred ? kTextWidthCm : width();
    it.h_cm = f.height_cm;
    it.font = font;
    it.fixed = fixed;
    it.centred = centred;
    it.text = text;
    it.tabs_cm = tabs;
    page().items.push_back(std::move(it));
    if (line_tops_.size() >= kMaxLineTops) line_tops_.erase(line_tops_.begin());
    line_tops_.push_back(y_);
    y_ += f.height_cm;
    floor_ = y_;
  }

  void block(int index) {
    const Block& b = doc_.blocks[index];
    switch (b.kind) {
      case BlockKind::Paragraph: {
        FontInfo f = font_info(b.font, false);
        y_ += b.space_before_cm;
        size_t max_chars = static_cast<size_t>(std::max(10.0, width() / f.char_cm));
        for (const auto& line : b.lines)
          for (const auto& piece : wrap(line, max_chars)) text_line(piece, b.font, false, false, b.tabs_cm);
        break;
      }
      case BlockKind::Table: {
        bool head = false;
        for (size_t k = 0; k < b.lines.size(); ++k) {
          int kind = k < b.line_kinds.size() ? b.line_kinds[k] : kBody;
          if (kind == kTitle1 || kind == kTitle2 || kind == kTitle3) {
            text_line(b.lines[k], kind == kTitle1 ? 4 : 7, false, kind == kTitle1, {});
            continue;
          }
          if (kind == kHeader || kind == kUnit) head = true;
          if (kind == kBody && head) {
            rule();
            head = false;
          }
          text_line(b.lines[k], 7, true, false, b.tabs_cm);
        }
        if (head) rule();
        break;
      }
      case BlockKind::Text:
        for (const auto& line : b.lines) text_line(line, 7, true, false, {});
        break;
      case BlockKind::Notice:
        for (const auto& line : b.lines) text_line(line, 7, false, false, {});
        break;
      case BlockKind::NewPage:
        if (y_ > 0 || !page().items.empty()) new_page();
        break;
      case BlockKind::Graphic: graphic(index); break;
      case BlockKind::Directive: directive(b.directive); break;
    }
  }

  void rule() {
    if (full_) return;
    Item it;
    it.kind = ItemKind::Rule;
    it.x_cm = left();
    it.y_cm = y_ + 0.04;
    it.w_cm = width();
    page().items.push_back(it);
    y_ += 0.08;
    floor_ = y_;
  }

  void graphic(int index) {
    const Graphic& g = doc_.blocks[index].graphic;
    double w = std::min(g.width_cm, width());
    double h = g.width_cm > 0 ? g.height_cm * w / g.width_cm : g.height_cm;
    double cap = font_info(7, false).height_cm;
    double total = h + cap * static_cast<double>(g.captions_top.size() + g.captions_bottom.size()) + 0.2;
    ensure(std::min(total, kTextHeightCm));
    for (const auto& c : g.captions_top) text_line(c, 4, false, true, {});
    ensure(h);
    if (full_) return;
    Item it;
    it.kind = ItemKind::Graphic;
    it.x_cm = left();
    it.y_cm = y_;
    it.w_cm = w;
    it.h_cm = h;
    it.block = index;
    page().items.push_back(it);
    line_tops_.clear();
    floor_ = y_ + h;
    y_ += h + 0.2;
    for (const auto& c : g.captions_bottom) text_line(c, 7, false, true, {});
  }

  void directive(const OliLayoutDirective& d) {
    switch (d.kind) {
      case OliDirective::Reserve:
        if (std::isfinite(d.d0)) ensure(std::clamp(d.d0, 0.0, kTextHeightCm));
        return;
      case OliDirective::YPosition:
        if (d.i0 == 4) {
          if (y_ > 0 || !page().items.empty()) new_page();
          return;
        }
        break;
      case OliDirective::Bookmark:
        lay_.bookmarks.push_back(Bookmark{static_cast<int>(d.i0), d.text, static_cast<int>(lay_.pages.size()) - 1});
        break;
      default: break;
    }
    double y = st_.apply(d, y_, kCharCm);
    if (!std::isfinite(y)) y = y_;
    if (d.kind == OliDirective::YPosition && d.i0 == 1 && d.d0 < 0 && std::isfinite(d.d0)) {
      // Back over whole writer lines right after text lines: to the top of
      // the line that many lines up. Any other move up stops below what is
      // placed already: it takes back room the writer reckons a block leaves
      // below itself (0.4 cm under a table, the space under a heading), which
      // the viewer's blocks do not leave.
      const double lines = -d.d0 / kWriterLineCm;
      const long n = std::lround(lines);
      if (n >= 1 && std::fabs(lines - static_cast<double>(n)) < 0.01 && static_cast<size_t>(n) <= line_tops_.size()) {
        y = line_tops_[line_tops_.size() - static_cast<size_t>(n)];
        line_tops_.clear();
      } else {
        y = std::max(y, floor_);
      }
    } else if (y != y_) {
      line_tops_.clear();
      floor_ = std::min(floor_, y);  // positioned by the writer: from here on
    }
    if (!std::isfinite(st_.left_cm)) st_.left_cm = 0;  // "nan" and "inf" read as numbers
    if (!std::isfinite(st_.right_cm)) st_.right_cm = 0;
    y_ = std::max(0.0, y);
    if (y_ > kTextHeightCm) new_page();
  }

  const Document& doc_;
  Layout& lay_;
  OliLayoutState st_;
  double y_ = 0;
  double floor_ = 0;  // the bottom of what is placed on the page last
  static constexpr size_t kMaxLineTops = 16;
  std::vector<double> line_tops_;  // tops of the text lines placed since the last move
  bool full_ = false;
};

// ---- Drawing -------------------------------------------------------------------------

constexpr int kColourFill = 1 << 20;

struct Pen {
  int colour = 0;
  int width = 1;
  int style = 0;
  int fill = 0;
  int fill_colour = -1;
  double text_units = -1;  // text height in the block's units, -1 default
  double angle = 0;
};

// The viewport widened by a margin: what is drawn outside it cannot show.
struct ClipBox {
  double x0, y0, x1, y1;
};

ClipBox clip_box(int margin) {
  int x0, y0, x1, y1;
  pxQVwp(&x0, &y0, &x1, &y1);
  return ClipBox{static_cast<double>(x0 - margin), static_cast<double>(y0 - margin), static_cast<double>(x1 + margin),
                 static_cast<double>(y1 + margin)};
}

// Cuts a line to the box (Liang-Barsky); false when nothing of it is inside.
bool clip_line(const ClipBox& b, double& x0, double& y0, double& x1, double& y1) {
  double t0 = 0, t1 = 1, dx = x1 - x0, dy = y1 - y0;
  const double p[4] = {-dx, dx, -dy, dy}, q[4] = {x0 - b.x0, b.x1 - x0, y0 - b.y0, b.y1 - y0};
  for (int k = 0; k < 4; ++k) {
    if (p[k] == 0) {
      if (q[k] < 0) return false;
      continue;
    }
    double r = q[k] / p[k];
    if (p[k] < 0) {
      if (r > t1) return false;
      t0 = std::max(t0, r);
    } else {
      if (r < t0) return false;
      t1 = std::min(t1, r);
    }
  }
  double ax = x0, ay = y0;
  x0 = ax + t0 * dx;
  y0 = ay + t0 * dy;
  x1 = ax + t1 * dx;
  y1 = ay + t1 * dy;
  return true;
}

// Cuts a polygon to the box (Sutherland-Hodgman).
std::vector<std::pair<double, double>> clip_polygon(const ClipBox& b, std::vector<std::pair<double, double>> poly) {
  for (int edge = 0; edge < 4 && !poly.empty(); ++edge) {
    auto inside = [&](const std::pair<double, double>& p) {
      switch (edge) {
        case 0: return p.first >= b.x0;
        case 1: return p.first <= b.x1;
        case 2: return p.second >= b.y0;
        default: return p.second <= b.y1;
      }
    };
    auto cross = [&](const std::pair<double, double>& a, const std::pair<double, double>& c) {
      double t;
      switch (edge) {
        case 0: t = (b.x0 - a.first) / (c.first - a.first); break;
        case 1: t = (b.x1 - a.first) / (c.first - a.first); break;
        case 2: t = (b.y0 - a.second) / (c.second - a.second); break;
        default: t = (b.y1 - a.second) / (c.second - a.second); break;
      }
      return std::make_pair(a.first + t * (c.first - a.first), a.second + t * (c.second - a.second));
    };
    std::vector<std::pair<double, double>> out;
    for (size_t k = 0; k < poly.size(); ++k) {
      const auto& cur = poly[k];
      const auto& prev = poly[(k + poly.size() - 1) % poly.size()];
      bool ci = inside(cur), pi = inside(prev);
      if (ci) {
        if (!pi) out.push_back(cross(prev, cur));
        out.push_back(cur);
      } else if (pi) {
        out.push_back(cross(prev, cur));
      }
    }
    poly = std::move(out);
  }
  return poly;
}

class GraphicPainter {
 public:
  GraphicPainter(const Graphic& g, int x, int y, int w, int h, double px_per_cm)
      : g_(g), x_(x), y_(y), w_(w), h_(h), ppcm_(px_per_cm) {
    pen_.colour = BLACK_CI;
    ppu_ = std::fabs(g.x1 - g.x0) > 1e-12 ? w / std::fabs(g.x1 - g.x0) : 1;
  }

  void draw() {
    if (!g_.window_ok) return;
    draw_records(g_.records, 0, 0);
    pxSLn(0);
    pxSFA(0);
  }

 private:
  // Block units to pixels: x0 at the left edge, y1 at the upper edge.
  static int clampi(double v) { return static_cast<int>(std::lround(std::clamp(v, -30000.0, 30000.0))); }
  int cX(double x) const { return clampi(fx(x)); }
  int cY(double y) const { return clampi(fy(y)); }

  double fx(double x) const { return x_ + (x - g_.x0) / (g_.x1 - g_.x0) * w_; }
  double fy(double y) const { return y_ + (g_.y1 - y) / (g_.y1 - g_.y0) * h_; }

  // A line in block units, cut to what can show.
  void line(double ux0, double uy0, double ux1, double uy1) {
    double x0 = fx(ux0), y0 = fy(uy0), x1 = fx(ux1), y1 = fy(uy1);
    if (!clip_line(clip_box(pen_.width + 2), x0, y0, x1, y1)) return;
    pxFgc(pen_.colour);
    pxSLn(pen_.style);
    int a = clampi(x0), b = clampi(y0), c = clampi(x1), d = clampi(y1);
    if (pen_.width > 1)
      pxTkLn(a, b, c, d, pen_.width);
    else
      pxLine(a, b, c, d);
  }

  // A filled polygon in block units, cut to what can show.
  void polygon(const std::vector<std::pair<double, double>>& units) {
    std::vector<std::pair<double, double>> px;
    px.reserve(units.size());
    for (const auto& u : units) px.emplace_back(fx(u.first), fy(u.second));
    px = clip_polygon(clip_box(2), std::move(px));
    if (px.size() < 3 || !fill_on()) return;
    std::vector<int> xs, ys;
    for (const auto& p : px) {
      xs.push_back(clampi(p.first));
      ys.push_back(clampi(p.second));
    }
    pxFill(static_cast<int>(xs.size()), xs.data(), ys.data());
  }

  // Sets up the fill of records 18 and 24; false when nothing is filled.
  bool fill_on() {
    if (pen_.fill < 0) return false;
    pxSFA(0);
    if (pen_.fill == 0) {
      pxFgc(WHITE_CI);
    } else if (pen_.fill == kColourFill && pen_.fill_colour >= 0) {
      pxFgc(pen_.fill_colour);
    } else {
      static unsigned short rows[16];
      fill_pattern_tile(pen_.fill, rows);
      pxFgc(BLACK_CI);
      pxSUFA(rows);
    }
    return true;
  }

  int text_font() const {
    double px = pen_.text_units > 0 ? pen_.text_units * ppu_ : 0.25 * ppcm_;
    int h = 0, w = 0;
    int f = Nearest_RFont(static_cast<int>(std::lround(px)), &h, &w);
    return f < 0 ? 2 : f;
  }

  // A text at a point or in a box; a turned text (records 3 and 10 after a
  // record 14 with an angle) is drawn as vector text in its direction.
  void text_at(int x, int y, const std::string& raw, int align, bool boxed, int x1, int y1, double angle = 0) {
    std::string t = plain_text(raw);
    if (t.empty()) return;
    if (std::fabs(angle) > 1e-6 && std::isfinite(angle)) {
      double px = pen_.text_units > 0 ? pen_.text_units * ppu_ : 0.25 * ppcm_;
      pxFgc(pen_.colour);
      pxChH(std::clamp(px, 4.0, 200.0));
      pxExpF(1.0);
      pxSpac(0.0);
      pxOrnt(angle * 3.14159265358979323846 / 180.0, 0.0);
      if (boxed)
        pxGBTt(std::min(x, x1), std::min(y, y1), std::max(x, x1), std::max(y, y1), t.c_str(), -1, align);
      else
        pxGTxt(x, y, t.c_str(), -1);
      pxOrnt(0.0, 0.0);
      return;
    }
    int keep = Current_RFont();
    Set_RFont(text_font());
    pxFgc(pen_.colour);
    pxSTxB(0);
    if (boxed)
      pxBTxt(std::min(x, x1), std::min(y, y1), std::max(x, x1), std::max(y, y1), t.c_str(), -1, align);
    else
      pxText(x, y, t.c_str(), -1);
    Set_RFont(keep);
  }

  void draw_records(const std::vector<GrRecord>& recs, double dx, double dy) {
    int alt = 0;
    for (const auto& r : recs) {
      if (r.code == 59) alt = 2;
      if (r.code == 60) alt = 0;
      if (r.code == 61) alt = 1;
      if (alt == 2) continue;  // the form without colour: the colour form is drawn
      const auto& v = r.v;
      auto n = v.size();
      switch (r.code) {
        case 1:
          if (n >= 4) line(v[0] + dx, v[1] + dy, v[2] + dx, v[3] + dy);
          break;
        case 2:
        case 3:
          if (n >= 2) text_at(cX(v[0] + dx), cY(v[1] + dy), r.text, 0, false, 0, 0, r.code == 3 ? pen_.angle : 0);
          break;
        case 9:
        case 10:
          if (n >= 5)
            text_at(cX(v[0] + dx), cY(v[1] + dy), r.text, static_cast<int>(v[4]), true, cX(v[2] + dx), cY(v[3] + dy),
                    r.code == 10 ? pen_.angle : 0);
          break;
        case 4:
          if (n >= 1) pen_.width = std::clamp(static_cast<int>(v[0]), 1, 3);
          break;
        case 6:
          if (n >= 1) pen_.width = std::clamp(static_cast<int>(std::lround(v[0] * ppcm_)), 1, 8);
          break;
        case 12:
        case 13:
          if (n >= 1 && v[0] > 0) pen_.text_units = v[0];
          break;
        case 14:
          if (n >= 1) pen_.angle = v[0];
          break;
        case 18: {
          if (n < 1) break;
          long long k = std::clamp<long long>(static_cast<long long>(v[0]), 0, static_cast<long long>((n - 1) / 2));
          if (k < 2) break;
          std::vector<std::pair<double, double>> corners;
          for (long long c = 0; c < k; ++c) corners.emplace_back(v[1 + 2 * c] + dx, v[2 + 2 * c] + dy);
          if (k >= 3) polygon(corners);
          pxSFA(0);
          break;
        }
        case 20:
          if (n >= 1) {
            pen_.fill = static_cast<int>(v[0]);
            pen_.fill_colour = -1;  // a pattern replaces a fill colour
          }
          break;
        case 24:
          if (n >= 4) {
            ClipBox cb = clip_box(2);
            auto cx = [&](double x) { return clampi(std::clamp(fx(x), cb.x0, cb.x1)); };
            auto cy = [&](double y) { return clampi(std::clamp(fy(y), cb.y0, cb.y1)); };
            int a = cx(v[0] + dx), b = cy(v[1] + dy), c = cx(v[2] + dx), d = cy(v[3] + dy);
            if (fill_on()) pxRect(std::min(a, c), std::min(b, d), std::max(a, c), std::max(b, d));
          }
          pxSFA(0);
          break;
        case 27:
          if (n >= 2) {
            if (r.symbol_found) {
              draw_records(r.symbol, dx + v[0], dy + v[1]);
            } else {
              int x = cX(v[0] + dx), y = cY(v[1] + dy), s = std::max(3, static_cast<int>(0.1 * ppcm_));
              pxFgc(pen_.colour);
              pxFrame(x - s, y - s, x + s, y + s);
            }
          }
          break;
        case 30:
          if (stack_.size() < 64) stack_.push_back(pen_);
          break;
        case 31:
          if (!stack_.empty()) {
            pen_ = stack_.back();
            stack_.pop_back();
          }
          break;
        case 34:
          if (n >= 2) {
            int x = cX(v[0] + dx), y = cY(v[1] + dy), s = std::max(3, static_cast<int>(0.15 * ppcm_));
            pxFgc(pen_.colour);
            pxFrame(x - s, y - s, x + s, y + s);
            if (r.text.find("Okay") != std::string::npos) {
              pxLine(x - s, y - s, x + s, y + s);
              pxLine(x - s, y + s, x + s, y - s);
            }
          }
          break;
        case 35:
          if (n >= 3) {
            pxFgc(pen_.colour);
            pxCirc(cX(v[0] + dx), cY(v[1] + dy), std::clamp(static_cast<int>(v[2] * ppu_ / 2), 3, 40));
          }
          break;
        case 38:
          if (n >= 1) pen_.style = v[0] > 0 ? 2 : 0;
          break;
        case 44:
          if (n >= 1) pen_.colour = v[0] >= 0 && v[0] < 16 ? static_cast<int>(v[0]) : BLACK_CI;
          break;
        case 46:
          if (n >= 9) {
            double m = std::clamp((v[2] + v[5] + v[8]) / 3, 0.0, 1.0);
            int grey = static_cast<int>(235 - 150 * m);
            Pen keep = pen_;
            pen_.fill = kColourFill;
            pen_.fill_colour = Nearest_RGB_Color(grey, grey, grey);
            polygon({{v[0] + dx, v[1] + dy}, {v[3] + dx, v[4] + dy}, {v[6] + dx, v[7] + dy}});
            pen_ = keep;
          }
          break;
        case 50:
          if (n >= 3) colour_fill(rgb(v));
          break;
        case 51:
          if (n >= 3) pen_.colour = rgb(v);
          break;
        case 62:
          if (n >= 1 && v[0] >= 0 && v[0] < 200) colour_fill(static_cast<int>(v[0]));
          break;
        default: break;  // attributes without a drawing effect here
      }
    }
  }

  // A fill colour (records 50 and 62, in the colour form of a section whose
  // other form sets the pattern) fills the following shapes in that colour.
  void colour_fill(int colour) {
    pen_.fill_colour = colour;
    pen_.fill = kColourFill;
  }

  static int rgb(const std::vector<double>& v) {
    auto c = [](double x) { return std::clamp(static_cast<int>(x), 0, 255); };
    return Nearest_RGB_Color(c(v[0]), c(v[1]), c(v[2]));
  }

  const Graphic& g_;
  int x_, y_, w_, h_;
  double ppcm_, ppu_;
  Pen pen_;
  std::vector<Pen> stack_;
};

void draw_text_item(const Item& it, int x, int y, double ppcm) {
  FontInfo f = font_info(it.font, it.fixed);
  int lh = std::max(1, static_cast<int>(std::lround(f.height_cm * ppcm)));
  int base = y + lh * 3 / 4;
  bool rule = false;
  auto runs = runs_of(it.text, &rule);
  int keep = Current_RFont();
  pxFgc(BLACK_CI);
  pxSTxB(0);
  int wpx = static_cast<int>(it.w_cm * ppcm);
  int vx0, vy0, vx1, vy1;
  pxQVwp(&vx0, &vy0, &vx1, &vy1);
  if (y > vy1 || y + lh < vy0) return;  // the line cannot show
  auto font_of = [&](const Run& r) {
    if (r.sub || r.sup) return 0x1002;
    return r.bold ? (f.pixel_font | 0x10000) : f.pixel_font;
  };
  if (it.fixed) {
    double cpx = kCharCm * ppcm;
    size_t col = 0;
    for (const auto& r : runs) {
      if (r.tab) {
        col = next_tab(col, it.tabs_cm);
        continue;
      }
      Set_RFont(r.sub || r.sup ? 2 : (r.bold ? 0x10000 : 0));
      int dy = r.sub ? 3 : r.sup ? -4 : 0;
      for (char c : r.text) {
        int cx = x + static_cast<int>(std::lround(static_cast<double>(col) * cpx));
        if (cx > vx1) break;  // the rest of the line lies beyond the view
        if (c != ' ') pxText(cx, base + dy, &c, 1);
        ++col;
      }
      if (r.under) pxLine(x, base + 2, x + static_cast<int>(static_cast<double>(col) * cpx), base + 2);
    }
  } else {
    int cx = x;
    if (it.centred) {
      int total = 0;
      for (const auto& r : runs) {
        Set_RFont(font_of(r));
        total += r.tab ? 0 : pxTextWidth(r.text.c_str(), static_cast<int>(r.text.size()));
      }
      cx = x + std::max(0, (wpx - total) / 2);
    }
    for (const auto& r : runs) {
      if (cx > vx1) break;  // the rest of the line lies beyond the view
      if (r.tab) {
        int next = cx + 8;
        for (double t : it.tabs_cm) {
          int tx = x + static_cast<int>(t * ppcm);
          if (tx > cx) {
            next = tx;
            break;
          }
        }
        cx = next;
        continue;
      }
      Set_RFont(font_of(r));
      int dy = r.sub ? 3 : r.sup ? -5 : 0;
      int w = pxTextWidth(r.text.c_str(), static_cast<int>(r.text.size()));
      pxText(cx, base + dy, r.text.c_str(), static_cast<int>(r.text.size()));
      if (r.under) pxLine(cx, base + 2, cx + w, base + 2);
      cx += w;
    }
  }
  if (rule) pxLine(x, y + lh - 1, x + wpx, y + lh - 1);
  Set_RFont(keep);
}

}  // namespace

double line_height_cm(int font, bool fixed) { return font_info(font, fixed).height_cm; }

std::string plain_text(const std::string& text, const std::vector<double>& tabs_cm) {
  std::string out;
  for (const auto& r : runs_of(text)) {
    if (r.tab) {
      size_t to = next_tab(out.size(), tabs_cm);
      out.append(to - out.size(), ' ');
    } else {
      out += r.text;
    }
  }
  return out;
}

Layout layout(const Document& doc) {
  Layout lay;
  Placer p(doc, lay);
  p.run();
  // a page break at the end of the list leaves no empty page behind
  if (lay.pages.size() > 1 && lay.pages.back().items.empty()) lay.pages.pop_back();
  return lay;
}

std::string render_text(const Document& doc, const Layout& lay) {
  std::string out;
  char buf[160];
  for (size_t p = 0; p < lay.pages.size(); ++p) {
    std::snprintf(buf, sizeof buf, "--- Seite %zu ---\n", p + 1);
    out += buf;
    double bottom = 0;
    for (const auto& it : lay.pages[p].items) {
      if (it.kind == ItemKind::Rule) continue;
      if (it.y_cm - bottom >= 0.4 && bottom > 0) out += "\n";
      bottom = it.y_cm + it.h_cm;
      std::string indent(static_cast<size_t>(std::lround(it.x_cm / kCharCm)), ' ');
      if (it.kind == ItemKind::Graphic) {
        const Graphic& g = doc.blocks[it.block].graphic;
        std::snprintf(buf, sizeof buf, "[Grafik %.1f x %.1f cm, %zu Elemente]\n", it.w_cm, it.h_cm, g.records.size());
        out += indent + buf;
        for (const auto& r : g.records)
          if ((r.code == 2 || r.code == 3 || r.code == 9 || r.code == 10) && !r.text.empty())
            out += indent + "  " + plain_text(r.text) + "\n";
        continue;
      }
      std::string line = plain_text(it.text, it.tabs_cm);
      if (it.centred) {
        size_t len = line.size();
        indent.assign(len < static_cast<size_t>(kFixedChars) ? (kFixedChars - len) / 2 : 0, ' ');
      }
      line = indent + line;
      while (!line.empty() && line.back() == ' ') line.pop_back();
      out += line + "\n";
    }
  }
  return out;
}

void draw_page(const Document& doc, const Page& page, int x, int y, double ppcm) {
  int ax = x + static_cast<int>(kLeftCm * ppcm), ay = y + static_cast<int>(kTopCm * ppcm);
  for (const auto& it : page.items) {
    int px = ax + static_cast<int>(std::lround(it.x_cm * ppcm));
    int py = ay + static_cast<int>(std::lround(it.y_cm * ppcm));
    int w = static_cast<int>(std::lround(it.w_cm * ppcm)), h = static_cast<int>(std::lround(it.h_cm * ppcm));
    switch (it.kind) {
      case ItemKind::Text: draw_text_item(it, px, py, ppcm); break;
      case ItemKind::Rule:
        pxFgc(BLACK_CI);
        pxSLn(0);
        pxLine(px, py, px + w, py);
        break;
      case ItemKind::Graphic:
        if (it.block >= 0 && it.block < static_cast<int>(doc.blocks.size()) && w > 0 && h > 0) {
          GraphicPainter gp(doc.blocks[it.block].graphic, px, py, w, h, ppcm);
          gp.draw();
        }
        break;
    }
  }
}

}  // namespace oliview
