// The list viewer's pages: the document laid out onto A4 pages, written as
// plain text and drawn into the framebuffer.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/fonts/font.h"
#include "platform/palette/colour.h"
#include "platform/widgets/fill_patterns.h"
#include "platform/widgets/oli_canvas.h"
#include "platform/widgets/oli_symbols.h"
#include "platform/widgets/oli_view.h"
#include "platform/widgets/xyplot.h"
#include "platform/window/draw.h"
#include "platform/window/screen.h"
#include "platform/window/text_place.h"

namespace oliview {
namespace {

constexpr unsigned char kEsc = 0xCE;
constexpr int kFixedChars = static_cast<int>(kTextWidthCm / kCharCm);  // 85
constexpr size_t kMaxPages = 5000;
// The writer's text line: it steps back over lines it wrote in this unit
// (the warning mark beside a failed check, the blank line of an underlined
// text), whatever height the viewer gives them.
constexpr double kWriterLineCm = 0.38;
// The room a page leaves below a picture.
constexpr double kGraphicGapCm = 0.2;
// The page head: its base line, cm from the sheet's top (above the page
// frame at 1.6 cm), and its font (the small one of the page number).
constexpr double kPageHeadBaseCm = 1.35;
constexpr double kPageHeadGapCm = 0.3;  // between the parts of a page head
constexpr int kPageHeadFont = 0x1002;
constexpr double kRulerBandCm = 0.5;  // the ruler's band at a picture's edges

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
  // A raised 2 or 3 alone (a unit's square or cube; blanks after it, where
  // a table head's unit leaves the raise on to the next cell, do not count)
  // is the code page's own character, so that a square centimetre reads the
  // same whether a writer raised the digit or wrote the character.
  auto flush = [&] {
    const bool alone = cur.sup && !cur.text.empty() && cur.text.find_first_not_of(' ', 1) == std::string::npos;
    // Both code pages have the two at 0xFD; only CP850 has the three (0xFC).
    const bool cube = alone && cur.text[0] == '3' && zw::code_page() == zw::TextCodePage::Cp850;
    if (alone && (cur.text[0] == '2' || cube)) {
      Run glyph = cur;
      glyph.sup = false;
      glyph.text = (cube ? "\xFC" : "\xFD") + cur.text.substr(1);
      out.push_back(glyph);
    } else if (!cur.text.empty()) {
      out.push_back(cur);
    }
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
  if (fixed) return {0, kFixedLineCm, kCharCm};
  switch (font) {
    case 5: return {0x1004 | 0x10000, 0.75, 0.3};
    case 4: return {0x1003 | 0x10000, 0.6, 0.25};
    default: return {0x1000, 0.45, kCharCm};
  }
}

// Breaks a paragraph line at blanks so that it fits max_chars printed
// characters (a word longer than that is cut); one pass over the line. The
// blanks of " - " (a legend's symbol and its meaning) do not break, and a
// wide gap (two blanks or more, between the entries of a legend line) in
// the latter half of a line is taken before a single blank after it; in a
// legend line (one with " - ") any wide gap is, so that an entry breaks
// only when it is longer than a line.
std::vector<std::string> wrap(const std::string& s, size_t max_chars) {
  const bool legend = s.find(" - ") != std::string::npos;
  std::vector<std::string> out;
  size_t start = 0, count = 0, blank = std::string::npos, count_at_blank = 0;
  size_t gap = std::string::npos, count_at_gap = 0;
  auto binds = [&](size_t i) {
    return (i + 2 < s.size() && s[i + 1] == '-' && s[i + 2] == ' ') || (i >= 2 && s[i - 1] == '-' && s[i - 2] == ' ');
  };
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
      if (gap != std::string::npos && (legend || count_at_gap * 2 >= max_chars)) blank = gap, count_at_blank = count_at_gap;
      if (blank != std::string::npos) {
        out.push_back(s.substr(start, blank - start));
        start = blank + 1;
        count -= count_at_blank + 1;
      } else {
        out.push_back(s.substr(start, i - start));
        start = i;
        count = 0;
      }
      blank = gap = std::string::npos;
    }
    if (s[i] == ' ' && !binds(i)) {
      if (i > start && s[i - 1] == ' ') gap = i, count_at_gap = count;
      blank = i;
      count_at_blank = count;
    }
    ++count;
  }
  out.push_back(s.substr(start));
  return out;
}

// The style escapes in force at `end` of a line (those since its last reset
// 'r'; tabs and inline objects are no style), which a wrapped piece that
// starts there repeats so that it keeps the style of the text it continues.
std::string styles_at(const std::string& s, size_t end) {
  std::string active;
  for (size_t i = 0; i + 1 < s.size() && i < end; ++i) {
    if (static_cast<unsigned char>(s[i]) != kEsc) continue;
    const char k = s[++i];
    if (k == '{') {
      const size_t e = s.find('}', i);
      if (e == std::string::npos) break;
      i = e;
    } else if (k == 'r') {
      active.clear();
    } else if (k != 't') {
      active += static_cast<char>(kEsc);
      active += k;
    }
  }
  return active;
}

// wrap() with each piece after the first opened in the style in force where
// it starts.
std::vector<std::string> wrap_styled(const std::string& s, size_t max_chars) {
  std::vector<std::string> pieces = wrap(s, max_chars);
  size_t at = 0;
  for (size_t k = 0; k < pieces.size(); ++k) {
    // Pieces are consecutive cuts of s, apart from the one blank a break
    // takes away between two.
    const size_t start = s.find(pieces[k], at);
    if (start == std::string::npos) continue;
    at = start + pieces[k].size();
    if (k > 0) pieces[k] = styles_at(s, start) + pieces[k];
  }
  return pieces;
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

  void text_line(const std::string& text, int font, bool fixed, bool centred, const std::vector<double>& tabs,
                 double pitch_cm = kCharCm) {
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
    it.pitch_cm = pitch_cm;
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
        keep_with_next(index);
        if (is_heading(b) && !b.lines.empty()) last_heading_ = b.lines.front();
        size_t max_chars = static_cast<size_t>(std::max(10.0, width() / f.char_cm));
        for (const auto& line : b.lines)
          for (const auto& piece : wrap_styled(line, max_chars)) text_line(piece, b.font, false, false, b.tabs_cm);
        break;
      }
      case BlockKind::Table: {
        keep_with_next(index);
        bool head = false;
        const double pitch = table_pitch(b);
        std::vector<size_t> heads;  // the column head: its lines
        // The titles the rows stand under (the table's, its member's), one
        // a level: a title drops the deeper ones before it.
        std::vector<size_t> titles;
        constexpr size_t npos = std::string::npos;
        size_t member = npos;  // the subheading the rows stand under
        auto title_line = [&](size_t k) {
          const int kind = b.line_kinds[k];
          text_line(b.lines[k], kind == kTitle1 ? 4 : 7, false, kind == kTitle1, {});
        };
        for (size_t k = 0; k < b.lines.size(); ++k) {
          int kind = k < b.line_kinds.size() ? b.line_kinds[k] : kBody;
          if (kind == kTitle1 || kind == kTitle2 || kind == kTitle3) {
            // kTitle1 ... kTitle3 are the levels 1 ... 3; the lines of one
            // level in a row are one title wrapped (a long result-set name).
            const bool wrapped = k > 0 && b.line_kinds[k - 1] == kind;
            if (!wrapped)
              titles.erase(
                  std::remove_if(titles.begin(), titles.end(), [&](size_t t) { return b.line_kinds[t] >= kind; }),
                  titles.end());
            titles.push_back(k);
            title_line(k);
            continue;
          }
          if (kind == kHeader || kind == kUnit) {
            // A head after rows or titles starts the next table's head.
            if (!head) heads.clear(), member = npos;
            head = true;
            heads.push_back(k);
          }
          if (kind == kBody && head) {
            rule();
            head = false;
          }
          // The extreme lines and what follows them belong to the whole
          // table, no longer to the last member.
          if (kind == kBody && leads(plain_text(b.lines[k], b.tabs_cm), "Minimum")) member = npos;
          if (kind == kBody) {
            // A row whose second row follows (an envelope's minima and
            // maxima of one object, the Minimum and the Maximum line) starts
            // a page with it; a row that starts a page repeats the head.
            const double need = rows_kept(b, k) * kFixedLineCm;
            if (y_ + need > kTextHeightCm + 1e-9 && (y_ > 0 || !page().items.empty())) {
              new_page();
              if (full_) break;
              // The page goes on with what it continues, the titles and the
              // head over its rows.
              const std::string more = " (Fortsetzung)";
              // A table with neither a continuation line nor titles of
              // its own continues the section its last heading opened.
              const std::string& what = !b.continued.empty() || !titles.empty() ? b.continued : last_heading_;
              if (!what.empty()) text_line("\xCE" "b" + what + more + "\xCE" "r", 7, false, false, {});
              for (size_t t : titles) {
                if (b.continued.empty() && t == titles.front())
                  text_line(b.lines[t] + more, b.line_kinds[t] == kTitle1 ? 4 : 7, false, b.line_kinds[t] == kTitle1, {});
                else
                  title_line(t);
              }
              for (size_t h : heads) text_line(b.lines[h], 7, true, false, b.tabs_cm, pitch);
              if (!heads.empty()) rule();
              // Rows of a member go on under its subheading.
              if (member != npos && !subheading(b, k)) text_line(b.lines[member], 7, true, false, b.tabs_cm, pitch);
            }
            if (subheading(b, k)) member = k;
          }
          text_line(b.lines[k], 7, true, false, b.tabs_cm, pitch);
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

  // The columns of a table's widest fixed-pitch line, trailing blanks left out.
  static size_t columns(const std::string& text, const std::vector<double>& tabs) {
    std::string plain = plain_text(text, tabs);
    while (!plain.empty() && plain.back() == ' ') plain.pop_back();
    return plain.size();
  }
  // A table wider than the room right of its margin is set closer, so that
  // every line ends inside the right margin.
  double table_pitch(const Block& b) const {
    size_t widest = 0;
    for (size_t k = 0; k < b.lines.size(); ++k) {
      const int kind = k < b.line_kinds.size() ? b.line_kinds[k] : kBody;
      if (kind != kTitle1 && kind != kTitle2 && kind != kTitle3) widest = std::max(widest, columns(b.lines[k], b.tabs_cm));
    }
    const double room = kTextWidthCm - left();
    return widest > 0 && static_cast<double>(widest) * kCharCm > room ? room / static_cast<double>(widest) : kCharCm;
  }

  // Body row k + 1 of a table is the second row of row k: blank up to the
  // word "max" standing where row k has "min" (the minima and maxima of one
  // object of an envelope table), or the Maximum line under the Minimum line.
  // Whether the line's first word is w.
  static bool leads(const std::string& s, const char* w) {
    const size_t i = s.find_first_not_of(' ');
    const size_t n = std::strlen(w);
    return i != std::string::npos && s.compare(i, n, w) == 0 && (i + n == s.size() || s[i + n] == ' ');
  }
  static bool continued(const Block& b, size_t k) {
    if (k + 1 >= b.lines.size() || k + 1 >= b.line_kinds.size() || b.line_kinds[k + 1] != kBody) return false;
    const std::string above = plain_text(b.lines[k], b.tabs_cm), row = plain_text(b.lines[k + 1], b.tabs_cm);
    if (leads(above, "Minimum") && leads(row, "Maximum")) return true;
    const size_t at = row.find_first_not_of(' ');
    auto word = [](const std::string& s, size_t i, const char* w) {
      return s.compare(i, 3, w) == 0 && (i + 3 == s.size() || s[i + 3] == ' ') && i > 0 && s[i - 1] == ' ';
    };
    return at != std::string::npos && at + 3 <= row.size() && at + 3 <= above.size() && word(row, at, "max") &&
           word(above, at, "min");
  }

  // A body row set wholly in bold inside a table is a subheading (the
  // object the rows below it belong to, "Stabzug 1: Stab 2").
  static bool subheading(const Block& b, size_t k) {
    if (k >= b.line_kinds.size() || b.line_kinds[k] != kBody) return false;
    bool any = false;
    for (const Run& r : runs_of(b.lines[k])) {
      if (r.tab || r.text.find_first_not_of(' ') == std::string::npos) continue;
      if (!r.bold) return false;
      any = true;
    }
    return any;
  }
  // The body rows that start a page together from row k: a row and its
  // second row (continued), and a subheading with the row or pair below it,
  // so that it never stands alone as the last line of a page.
  static int rows_kept(const Block& b, size_t k) {
    const int own = continued(b, k) ? 2 : 1;
    if (own == 1 && subheading(b, k) && k + 1 < b.lines.size() && k + 1 < b.line_kinds.size() &&
        b.line_kinds[k + 1] == kBody && !subheading(b, k + 1))
      return 1 + (continued(b, k + 1) ? 2 : 1);
    return own;
  }

  // Heading-sized text (fonts 4 and 5) and the titles of a table stay with
  // what follows them: the first line of a paragraph, table or text, or a
  // whole picture. Directives between them are passed over; a page break
  // ends the look ahead.
  bool is_heading(const Block& b) const { return b.kind == BlockKind::Paragraph && (b.font == 4 || b.font == 5); }
  // The lines a paragraph takes once broken to the text width.
  size_t paragraph_lines(const Block& b) const {
    const size_t max_chars = static_cast<size_t>(std::max(10.0, width() / font_info(b.font, false).char_cm));
    size_t n = 0;
    for (const auto& line : b.lines) n += wrap(line, max_chars).size();
    return n;
  }
  double block_height(const Block& b) const {
    switch (b.kind) {
      case BlockKind::Paragraph:
        return b.space_before_cm + static_cast<double>(paragraph_lines(b)) * font_info(b.font, false).height_cm;
      case BlockKind::Graphic: return fit(b.graphic, kTextHeightCm).total;
      default: return 0;
    }
  }
  // The height of the block's first unit that must not be parted from a
  // heading above it (0 for none).
  // The writer's moves down and its reserve (room it asks to keep free
  // below) count as well.
  double first_unit(int index, int depth) const {
    double reserve = 0, moved = 0;
    auto need = [&](double unit) { return std::max(reserve, moved + unit); };
    for (int k = index; k < static_cast<int>(doc_.blocks.size()) && depth < 8; ++k) {
      const Block& b = doc_.blocks[k];
      switch (b.kind) {
        case BlockKind::Directive: {
          const OliLayoutDirective& d = b.directive;
          if (d.kind == OliDirective::YPosition && d.i0 == 4) return 0;
          if (!std::isfinite(d.d0)) continue;
          if (d.kind == OliDirective::Reserve) reserve = std::max(reserve, moved + d.d0);
          if (d.kind == OliDirective::YPosition && d.i0 == 1) moved = std::max(0.0, moved + d.d0);
          continue;
        }
        case BlockKind::NewPage: return 0;
        case BlockKind::Paragraph:
          if (is_heading(b) || leads_table(k, depth)) return need(block_height(b) + first_unit(k + 1, depth + 1));
          // Its first two lines (a paragraph of one line: that line).
          return need(b.space_before_cm +
                      static_cast<double>(std::min<size_t>(2, paragraph_lines(b))) * font_info(b.font, false).height_cm);
        case BlockKind::Graphic: return need(block_height(b));
        case BlockKind::Table: {
          // Its titles and head and the first rows that start a page together.
          double h = 0;
          for (size_t j = 0; j < b.lines.size(); ++j) {
            const int kind = j < b.line_kinds.size() ? b.line_kinds[j] : kBody;
            h += kind == kTitle1 ? line_height_cm(4, false) : kind == kTitle2 || kind == kTitle3 ? line_height_cm(7, false) : kFixedLineCm;
            if (kind == kBody) {
              h += (rows_kept(b, j) - 1) * kFixedLineCm;
              break;
            }
          }
          return need(h + 0.08);
        }
        case BlockKind::Text: return need(b.lines.empty() ? 0 : kFixedLineCm);
        case BlockKind::Notice: return need(b.lines.empty() ? 0 : line_height_cm(7, false));
      }
    }
    return reserve;
  }
  // The next block that is not a directive; -1 at the end or at a page break.
  int next_block(int index) const {
    for (int k = index + 1; k < static_cast<int>(doc_.blocks.size()); ++k) {
      const Block& b = doc_.blocks[k];
      if (b.kind == BlockKind::NewPage) return -1;
      if (b.kind != BlockKind::Directive) return k;
      if (b.directive.kind == OliDirective::YPosition && b.directive.i0 == 4) return -1;
    }
    return -1;
  }
  // A short paragraph (one or two lines) that leads into a table, alone or
  // through further such paragraphs: "Stab 3 (L = 1.001 m)" over the
  // table of the bar, "Kombinationen: ..." over that.
  // The height from block `index` down to the first unit of the table that
  // a few lines of text introduce (a member's materials over its design
  // table), 0 when no table follows within them: a heading above such lines
  // goes with the table.
  static constexpr size_t kLeadInLinesMax = 12;
  double lead_in_to_table(int index) const {
    double h = 0;
    size_t lines = 0;
    for (int k = index; k < static_cast<int>(doc_.blocks.size()); ++k) {
      const Block& b = doc_.blocks[k];
      if (b.kind == BlockKind::Directive) continue;
      if (b.kind == BlockKind::Table) return h + first_unit(k, 0);
      if (b.kind != BlockKind::Paragraph || is_heading(b)) return 0;
      lines += paragraph_lines(b);
      if (lines > kLeadInLinesMax) return 0;
      h += block_height(b);
    }
    return 0;
  }
  bool leads_table(int index, int depth) const {
    const Block& b = doc_.blocks[index];
    if (b.kind != BlockKind::Paragraph || is_heading(b) || depth >= 8) return false;
    const size_t lines = paragraph_lines(b);
    if (lines == 0 || lines > 2) return false;
    const int next = next_block(index);
    if (next < 0) return false;
    const Block& n = doc_.blocks[next];
    return n.kind == BlockKind::Table || leads_table(next, depth + 1);
  }
  void keep_with_next(int index) {
    const Block& b = doc_.blocks[index];
    double h = 0;
    if (is_heading(b) || leads_table(index, 0)) {
      h = block_height(b) - b.space_before_cm +
          std::max(first_unit(index + 1, 0), is_heading(b) ? lead_in_to_table(index + 1) : 0.0);
    } else if (b.kind == BlockKind::Table) {
      h = first_unit(index, 0);
    }
    if (h > 0) ensure(std::min(h, kTextHeightCm));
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

  // A graphic's captions, broken at blanks to the text width like
  // paragraphs: centred in the heading font above, in the body font below.
  std::vector<std::string> caption_lines(const std::vector<std::string>& captions, int font) const {
    const size_t max_chars = static_cast<size_t>(std::max(10.0, width() / font_info(font, false).char_cm));
    std::vector<std::string> out;
    for (const auto& c : captions)
      for (auto& piece : wrap_styled(c, max_chars)) out.push_back(std::move(piece));
    return out;
  }

  // The size a graphic is drawn at within `room` (cm down the page): its
  // own, narrowed to the text width and, where its captions above and below
  // and the drawing would not share the room, made smaller so that they do.
  struct Fit {
    double w = 0, h = 0, total = 0;
  };
  Fit fit(const Graphic& g, double room) const {
    Fit f;
    f.w = std::min(g.width_cm, width());
    f.h = g.width_cm > 0 ? g.height_cm * f.w / g.width_cm : g.height_cm;
    const double captions =
        line_height_cm(4, false) * static_cast<double>(caption_lines(g.captions_top, 4).size()) +
        line_height_cm(7, false) * static_cast<double>(caption_lines(g.captions_bottom, 7).size()) + kGraphicGapCm;
    const double most = room - captions;
    if (f.h > most && most > 0 && f.h > 0) {
      f.w *= most / f.h;
      f.h = most;
    }
    f.total = f.h + captions;
    return f;
  }
  // A picture that states its scale ("Maßstab 1:50") keeps its size, and
  // so do STELVO's own pictures (mode -1), whose writers size them to the
  // page and may state the scale in the heading above; a picture of the
  // visualiser without a stated scale and line graphics may be drawn
  // smaller to fill a page.
  static bool states_scale(const Graphic& g) {
    if (g.line_graphic) return false;
    if (g.mode == -1) return true;
    for (const auto* captions : {&g.captions_top, &g.captions_bottom})
      for (const auto& c : *captions)
        if (plain_text(c).find("Ma\xE1stab") != std::string::npos) return true;
    return false;
  }

  void graphic(int index) {
    const Graphic& g = doc_.blocks[index].graphic;
    // Title, drawing and caption stand on one page. A picture that does not
    // fit below a page's first third is drawn smaller to fit there, down to
    // 60 % of its size, so that a short table above it does not stand alone
    // on a nearly empty page.
    Fit f = fit(g, kTextHeightCm);
    const double room = kTextHeightCm - y_;
    if (f.total > room + 1e-9 && y_ > 0 && y_ < kTextHeightCm / 3 && !states_scale(g)) {
      const Fit here = fit(g, room);
      if (here.h >= 0.6 * f.h) f = here;
    }
    const double w = f.w, h = f.h;
    const auto top = caption_lines(g.captions_top, 4), bottom = caption_lines(g.captions_bottom, 7);
    ensure(f.total);
    for (const auto& c : top) text_line(c, 4, false, true, {});
    ensure(h);  // only captions longer than a page part a picture from its title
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
    y_ += h + kGraphicGapCm;
    for (const auto& c : bottom) text_line(c, 7, false, true, {});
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
  std::string last_heading_;  // the last heading placed: what a table without titles continues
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

ClipBox clip_box(const Canvas& c, double margin) {
  double x0, y0, x1, y1;
  c.bounds(&x0, &y0, &x1, &y1);
  return ClipBox{x0 - margin, y0 - margin, x1 + margin, y1 + margin};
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
  GraphicPainter(Canvas& canvas, const Graphic& g, double x, double y, double w, double h, double px_per_cm)
      : c_(canvas), g_(g), x_(x), y_(y), w_(w), h_(h), ppcm_(px_per_cm) {
    pen_.colour = BLACK_CI;
    ppu_ = std::fabs(g.x1 - g.x0) > 1e-12 ? w / std::fabs(g.x1 - g.x0) : 1;
  }

  void draw() {
    if (!g_.window_ok) return;
    draw_records(g_.records, 0, 0);
  }

  // The ruler in a band of the given width above and left of the box: the
  // window's coordinates at round steps with their ticks, four smaller
  // ticks between two steps, as the visualiser's screen ruler shows them.
  void ruler(double band) {
    if (!g_.window_ok || band <= 0) return;
    CanvasFill white;
    c_.rect(x_ - band, y_ - band, x_ + w_, y_, white);
    c_.rect(x_ - band, y_, x_, y_ + h_, white);
    c_.colour(BLACK_CI);
    c_.line(x_, y_, x_ + w_, y_, 1, 0);
    c_.line(x_, y_, x_, y_ + h_, 1, 0);
    const double tick = band * 0.3, label = band * 0.45;
    int fh = 0, fw = 0;
    const int f = Nearest_RFont(static_cast<int>(std::lround(label)), &fh, &fw);
    c_.font(f < 0 ? 2 : f);
    auto axis = [&](double a, double b, double length, bool horizontal) {
      const std::vector<double> steps = grft::axis_steps(a, b, static_cast<int>(length), static_cast<int>(1.2 * ppcm_));
      const double step = steps.size() > 1 ? steps[1] - steps[0] : 0;
      for (size_t k = 0; k < steps.size(); ++k) {
        const double v = steps[k];
        for (int m = 0; m < 5; ++m) {
          const double w = v + m * step / 5;
          if (m > 0 && (step <= 0 || (k + 1 == steps.size() && w > std::max(a, b)))) break;
          const double p = horizontal ? fx(w) : fy(w), t = m == 0 ? tick : tick / 2;
          if (horizontal && p >= x_ && p <= x_ + w_) c_.line(p, y_ - t, p, y_, 1, 0);
          if (!horizontal && p >= y_ && p <= y_ + h_) c_.line(x_ - t, p, x_, p, 1, 0);
        }
        // Heights count upwards, as on the screen's ruler: in a window whose
        // y runs down the page (the visualiser's pictures) they are -y.
        const double shown = !horizontal && g_.y1 < g_.y0 ? -v : v;
        char text[32];
        std::snprintf(text, sizeof text, "%.4g", std::fabs(shown) < 1e-9 * std::max(1.0, step) ? 0.0 : shown);
        if (horizontal) {
          const double p = fx(v);
          if (p >= x_ && p <= x_ + w_) c_.text(p + 2, y_ - tick - 2, text, -1);
        } else {
          const double p = fy(v);
          if (p >= y_ && p <= y_ + h_) c_.turned_text(x_ - tick - 2, p - 2, text, label, 3.14159265358979323846 / 2);
        }
      }
      // The steps below the first one: their smaller ticks.
      for (int m = 1; m < 5 && step > 0 && !steps.empty(); ++m) {
        const double w = steps.front() - m * step / 5;
        if (w < std::min(a, b)) break;
        const double p = horizontal ? fx(w) : fy(w);
        if (horizontal) c_.line(p, y_ - tick / 2, p, y_, 1, 0);
        else c_.line(x_ - tick / 2, p, x_, p, 1, 0);
      }
    };
    axis(g_.x0, g_.x1, w_, true);
    axis(g_.y0, g_.y1, h_, false);
    // The unit of both rulers in the corner between them: the visualiser's
    // pictures are drawn in the model's metres.
    c_.text(x_ - band + 1, y_ - tick - 2, "m", -1);
  }

 private:
  // Block units to canvas units: x0 at the left edge, y1 at the upper edge.
  static double clampd(double v) { return std::clamp(v, -30000.0, 30000.0); }
  double cX(double x) const { return clampd(fx(x)); }
  double cY(double y) const { return clampd(fy(y)); }

  double fx(double x) const { return x_ + (x - g_.x0) / (g_.x1 - g_.x0) * w_; }
  double fy(double y) const { return y_ + (g_.y1 - y) / (g_.y1 - g_.y0) * h_; }

  // A line in block units, cut to what can show.
  void line(double ux0, double uy0, double ux1, double uy1) {
    double x0 = fx(ux0), y0 = fy(uy0), x1 = fx(ux1), y1 = fy(uy1);
    if (!clip_line(clip_box(c_, pen_.width + 2), x0, y0, x1, y1)) return;
    c_.colour(pen_.colour);
    c_.line(x0, y0, x1, y1, pen_.width, pen_.style);
  }

  // A filled polygon in block units, cut to what can show.
  void polygon(const std::vector<std::pair<double, double>>& units) {
    std::vector<std::pair<double, double>> pts;
    pts.reserve(units.size());
    for (const auto& u : units) pts.emplace_back(fx(u.first), fy(u.second));
    pts = clip_polygon(clip_box(c_, 2), std::move(pts));
    CanvasFill f;
    if (pts.size() < 3 || !fill_of(f)) return;
    c_.polygon(pts, f);
  }

  // The fill of records 18 and 24; false when nothing is filled.
  bool fill_of(CanvasFill& f) const {
    if (pen_.fill < 0) return false;
    if (pen_.fill == 0) {
      f.kind = CanvasFill::White;
    } else if (pen_.fill == kColourFill && pen_.fill_colour >= 0) {
      f.kind = CanvasFill::Colour;
      f.colour = pen_.fill_colour;
    } else {
      f.kind = CanvasFill::Pattern;
      fill_pattern_tile(pen_.fill, f.rows);
    }
    return true;
  }

  double text_height() const { return pen_.text_units > 0 ? pen_.text_units * ppu_ : 0.25 * ppcm_; }
  // Turned texts are drawn between 4 and 200 units high.
  double turned_height() const { return std::clamp(text_height(), 4.0, 200.0); }

  // A text at a point or in a box; a turned text (records 3 and 10 after a
  // record 14 with an angle) is drawn as vector text in its direction.
  void text_at(double x, double y, const std::string& raw, int align, bool boxed, double x1, double y1,
               double angle = 0) {
    std::string t = plain_text(raw);
    if (t.empty()) return;
    c_.colour(pen_.colour);
    if (std::fabs(angle) > 1e-6 && std::isfinite(angle)) {
      const double turn = angle * 3.14159265358979323846 / 180.0;
      if (boxed)
        c_.turned_box_text(x, y, x1, y1, t.c_str(), turned_height(), turn, align);
      else
        c_.turned_text(x, y, t.c_str(), turned_height(), turn);
      return;
    }
    int h = 0, w = 0;
    int f = Nearest_RFont(static_cast<int>(std::lround(text_height())), &h, &w);
    c_.font(f < 0 ? 2 : f);
    if (boxed)
      c_.box_text(x, y, x1, y1, t.c_str(), align);
    else
      c_.text(x, y, t.c_str(), -1);
  }

  void mark_box(double x, double y, double s) {
    c_.colour(pen_.colour);
    c_.frame(x - s, y - s, x + s, y + s);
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
          if (k < 3) break;
          std::vector<std::pair<double, double>> corners;
          for (long long c = 0; c < k; ++c) corners.emplace_back(v[1 + 2 * c] + dx, v[2 + 2 * c] + dy);
          polygon(corners);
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
            ClipBox cb = clip_box(c_, 2);
            auto cx = [&](double x) { return std::clamp(fx(x), cb.x0, cb.x1); };
            auto cy = [&](double y) { return std::clamp(fy(y), cb.y0, cb.y1); };
            CanvasFill f;
            if (fill_of(f)) c_.rect(cx(v[0] + dx), cy(v[1] + dy), cx(v[2] + dx), cy(v[3] + dy), f);
          }
          break;
        case 27:
          if (n >= 2) {
            if (r.symbol_found)
              draw_records(r.symbol, dx + v[0], dy + v[1]);
            else
              mark_box(cX(v[0] + dx), cY(v[1] + dy), std::max(3.0, 0.1 * ppcm_));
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
            double x = cX(v[0] + dx), y = cY(v[1] + dy), s = std::max(3.0, 0.15 * ppcm_);
            mark_box(x, y, s);
            if (r.text.find("Okay") != std::string::npos) {
              c_.line(x - s, y - s, x + s, y + s, 1, 0);
              c_.line(x - s, y + s, x + s, y - s, 1, 0);
            }
          }
          break;
        case 35:
          if (n >= 3) {
            c_.colour(pen_.colour);
            const double sx = g_.x1 >= g_.x0 ? 1 : -1, sy = g_.y1 >= g_.y0 ? 1 : -1;
            draw_system_symbol(c_, cX(v[0] + dx), cY(v[1] + dy), v[2] * ppu_, ppcm_, n >= 4 ? v[3] : 0, sx, -sy, r.text);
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
          if (n >= 1 && v[0] >= 0 && v[0] < 200) extended_fill(static_cast<int>(v[0]));
          break;
        default: break;  // attributes without a drawing effect here
      }
    }
  }

  // The fills of record 62 in the colour form of a section: the result
  // pictures' own indices are light tones and hatchings, so that the areas
  // they fill (value bands, grey faces, label boxes) keep the lines, numbers
  // and texts around them readable; any other index is a palette colour.
  void extended_fill(int index) {
    switch (index) {
      case 1: colour_fill(Nearest_RGB_Color(215, 215, 215)); break;  // bands of one sign
      case 2: colour_fill(Nearest_RGB_Color(248, 196, 196)); break;  // negative values
      case 3: pattern_fill(57); break;                                // hatched: the second curve
      case 4: pattern_fill(58); break;
      case 5: colour_fill(Nearest_RGB_Color(196, 212, 248)); break;  // positive values
      case 6: colour_fill(Nearest_RGB_Color(255, 255, 200)); break;  // label boxes
      case 7: colour_fill(Nearest_RGB_Color(225, 225, 225)); break;  // grey faces
      default: colour_fill(index); break;
    }
  }
  void pattern_fill(int pattern) {
    pen_.fill = pattern;
    pen_.fill_colour = -1;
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

  Canvas& c_;
  const Graphic& g_;
  double x_, y_, w_, h_;
  double ppcm_, ppu_;
  Pen pen_;
  std::vector<Pen> stack_;
};

void draw_text_item(Canvas& cv, const Item& it, double x, double y, double ppcm) {
  FontInfo f = font_info(it.font, it.fixed);
  double lh = std::max(1.0, std::round(f.height_cm * ppcm));
  double base = y + std::floor(lh * 3 / 4);
  bool rule = false;
  auto runs = runs_of(it.text, &rule);
  double wpx = it.w_cm * ppcm;
  double vx0, vy0, vx1, vy1;
  cv.bounds(&vx0, &vy0, &vx1, &vy1);
  if (y > vy1 || y + lh < vy0) return;  // the line cannot show
  cv.colour(BLACK_CI);
  auto font_of = [&](const Run& r) {
    if (r.sub || r.sup) return 0x1002;
    return r.bold ? (f.pixel_font | 0x10000) : f.pixel_font;
  };
  if (it.fixed) {
    double cpx = it.pitch_cm * ppcm;
    // A table set closer than the font's cell draws its glyphs smaller in
    // the same proportion, so that neighbours stay apart ("N/mm", "0.008"
    // would otherwise run into "Nmm" and "0.00B"): em to cell as the fixed
    // font has them, as turned text of that height.
    const zw::FontChoice cell_font = zw::font_choice(0);
    const bool closer = it.pitch_cm < kCharCm - 1e-9 && cell_font.cell > 0;
    const double closer_height = zw::VECTOR_HEIGHT_PER_EM * cell_font.px * cpx / std::max(1, cell_font.cell);
    size_t col = 0;
    for (const auto& r : runs) {
      if (r.tab) {
        col = next_tab(col, it.tabs_cm);
        continue;
      }
      cv.font(r.sub || r.sup ? 2 : (r.bold ? 0x10000 : 0));
      double dy = r.sub ? 3 : r.sup ? -4 : 0;
      for (char c : r.text) {
        double cx = x + std::round(static_cast<double>(col) * cpx);
        if (cx > vx1) break;  // the rest of the line lies beyond the view
        if (c != ' ' && closer) {
          cv.closer_glyph(x, col, base + dy, c, cpx, closer_height * (r.sub || r.sup ? 0.8 : 1.0));
        } else if (c != ' ') {
          cv.text(cx, base + dy, &c, 1);
        }
        ++col;
      }
      if (r.under) cv.line(x, base + 2, x + std::round(static_cast<double>(col) * cpx), base + 2, 1, 0);
    }
  } else {
    double cx = x;
    if (it.centred) {
      double total = 0;
      for (const auto& r : runs) {
        cv.font(font_of(r));
        total += r.tab ? 0 : cv.text_width(r.text.c_str(), static_cast<int>(r.text.size()));
      }
      cx = x + std::max(0.0, std::floor((wpx - total) / 2));
    }
    for (const auto& r : runs) {
      if (cx > vx1) break;  // the rest of the line lies beyond the view
      if (r.tab) {
        double next = cx + 8;
        for (double t : it.tabs_cm) {
          double tx = x + std::floor(t * ppcm);
          if (tx > cx) {
            next = tx;
            break;
          }
        }
        cx = next;
        continue;
      }
      cv.font(font_of(r));
      double dy = r.sub ? 3 : r.sup ? -5 : 0;
      double w = cv.text_width(r.text.c_str(), static_cast<int>(r.text.size()));
      cv.text(cx, base + dy, r.text.c_str(), static_cast<int>(r.text.size()));
      if (r.under) cv.line(cx, base + 2, cx + w, base + 2, 1, 0);
      cx += w;
    }
  }
  if (rule) cv.line(x, y + lh - 1, x + wpx, y + lh - 1, 1, 0);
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

namespace {

// The longest start of a text that fits the width with "..." after it, or
// the whole text when it fits.
std::string fitted(Canvas& canvas, const std::string& text, double width) {
  const auto width_of = [&canvas](const std::string& t) { return canvas.text_width(t.c_str(), static_cast<int>(t.size())); };
  if (width_of(text) <= width) return text;
  for (size_t n = text.size(); n-- > 0;) {
    const std::string cut = text.substr(0, n) + "...";
    if (width_of(cut) <= width) return cut;
  }
  return {};
}

// The page head in the top margin, over the text area's width: the parts of
// the text between "|" left, centred and right. A part too long for its
// room (a long project name) is cut with "...", so that no part runs into
// the next: the right part keeps up to a third of the width, the centred
// one what lies between the parts beside it, the left one the rest.
void draw_page_head(Canvas& canvas, const std::string& head, double x, double y, double ppcm) {
  std::vector<std::string> parts;
  for (size_t from = 0;;) {
    const size_t bar = head.find('|', from);
    parts.push_back(head.substr(from, bar == std::string::npos ? std::string::npos : bar - from));
    if (bar == std::string::npos || parts.size() == 3) break;
    from = bar + 1;
  }
  const double left = x + kLeftCm * ppcm, right = left + kTextWidthCm * ppcm;
  const double base = y + kPageHeadBaseCm * ppcm, gap = kPageHeadGapCm * ppcm, middle = (left + right) / 2;
  canvas.colour(BLACK_CI);
  canvas.font(kPageHeadFont);
  const auto width_of = [&canvas](const std::string& t) { return canvas.text_width(t.c_str(), static_cast<int>(t.size())); };
  // Each part's start and the room to its right that it may fill.
  double end_of_left = right;
  if (parts.size() > 1) {
    std::string& last = parts.back();
    last = fitted(canvas, last, (right - left) / 3);
    const double start = right - width_of(last);
    canvas.text(start, base, last.c_str(), static_cast<int>(last.size()));
    end_of_left = start - gap;
  }
  if (parts.size() == 3) {
    std::string& centre = parts[1];
    centre = fitted(canvas, centre, std::max(0.0, 2 * std::min(middle - left, end_of_left - middle)));
    const double start = middle - width_of(centre) / 2;
    canvas.text(start, base, centre.c_str(), static_cast<int>(centre.size()));
    end_of_left = start - gap;
  }
  std::string& first = parts[0];
  first = fitted(canvas, first, std::max(0.0, end_of_left - left));
  canvas.text(left, base, first.c_str(), static_cast<int>(first.size()));
}

}  // namespace

void draw_page(Canvas& canvas, const Document& doc, const Page& page, double x, double y, double ppcm) {
  if (doc.mask) {
    // The mask's graphics span the whole sheet.
    const double w = kPageWidthCm * ppcm, h = kPageHeightCm * ppcm;
    for (const auto& b : doc.mask->blocks)
      if (b.kind == BlockKind::Graphic) GraphicPainter(canvas, b.graphic, x, y, w, h, ppcm).draw();
  }
  if (!doc.page_head.empty()) draw_page_head(canvas, doc.page_head, x, y, ppcm);
  double ax = x + kLeftCm * ppcm, ay = y + kTopCm * ppcm;
  for (const auto& it : page.items) {
    double px = ax + std::round(it.x_cm * ppcm);
    double py = ay + std::round(it.y_cm * ppcm);
    double w = std::round(it.w_cm * ppcm), h = std::round(it.h_cm * ppcm);
    switch (it.kind) {
      case ItemKind::Text: draw_text_item(canvas, it, px, py, ppcm); break;
      case ItemKind::Rule:
        canvas.colour(BLACK_CI);
        canvas.line(px, py, px + w, py, 1, 0);
        break;
      case ItemKind::Graphic:
        // The picture's window fills its box; what its records draw beyond
        // it is cut off, so that it never covers the items around it. Line
        // ends and dimension ticks that reach just past the window keep half
        // of the gap the page leaves after a picture.
        if (it.block >= 0 && it.block < static_cast<int>(doc.blocks.size()) && w > 0 && h > 0) {
          const double m = std::ceil(kGraphicGapCm / 2 * ppcm);
          const Graphic& g = doc.blocks[it.block].graphic;
          if (g.ruler) {
            // The ruler takes a band at the box's upper and left edge; the
            // picture, its shape kept, fills the rest. What it draws is cut
            // to the rulers' extent on every side, so that nothing runs past
            // their ends.
            const double band = std::round(kRulerBandCm * ppcm);
            const double f = std::max(0.1, std::min((w - band) / w, (h - band) / h));
            const double pw = std::round(w * f), ph = std::round(h * f);
            canvas.clip(px - m, py - m, px + w + m, py + h + m);
            canvas.clip(px + band, py + band, px + band + pw, py + band + ph);
            GraphicPainter inner(canvas, g, px + band, py + band, pw, ph, ppcm);
            inner.draw();
            canvas.unclip();
            inner.ruler(band);
            canvas.unclip();
            break;
          }
          canvas.clip(px - m, py - m, px + w + m, py + h + m);
          GraphicPainter(canvas, g, px, py, w, h, ppcm).draw();
          canvas.unclip();
        }
        break;
    }
  }
}

void draw_page(const Document& doc, const Page& page, int x, int y, double ppcm) {
  ScreenCanvas canvas;
  draw_page(canvas, doc, page, x, y, ppcm);
}

}  // namespace oliview
