// List pages as PDF through cairo (see oli_pdf.h).
#include "platform/widgets/oli_pdf.h"

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/fonts/font.h"
#include "platform/palette/colour.h"
#include "platform/runtime/codepage.h"
#include "platform/runtime/save_beside.h"
#include "platform/widgets/oli_canvas.h"
#include "platform/window/text_place.h"

namespace oliview {
namespace {

constexpr double kPointsPerUnit = 72.0 / 100.0;
constexpr double kPi = 3.14159265358979323846;

// Code-page bytes as UTF-8 for cairo; control bytes become blanks.
std::string utf8_of(const char* text, size_t n) {
  std::string out;
  for (size_t i = 0; i < n; ++i) {
    unsigned char b = static_cast<unsigned char>(text[i]);
    rt::append_utf8(out, b < 0x20 ? U' ' : zw::glyph_code_point(b));
  }
  return out;
}
std::string utf8_of(const std::string& text) { return utf8_of(text.data(), text.size()); }

// The code-page length of a text (length < 0: up to its end).
size_t length_of(const char* text, int length) {
  return length < 0 ? std::strlen(text) : strnlen(text, static_cast<size_t>(length));
}

// The screen's four fonts as cairo font faces, made once from faces of
// their own (cairo keeps the size it set on a face, which the screen's
// drawing would change under it); null when the fonts cannot be loaded.
cairo_font_face_t* cairo_face(int face) {
  static cairo_font_face_t* faces[4] = {};
  static bool made = false;
  if (!made) {
    made = true;
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return nullptr;
    for (int i = 0; i < 4; ++i) {
      FT_Face f = nullptr;
      const char* file = zw::font_file(i);
      if (file && FT_New_Face(library, file, 0, &f) == 0) faces[i] = cairo_ft_font_face_create_for_ft_face(f, 0);
    }
  }
  return faces[face & 3];
}

class PdfCanvas : public Canvas {
 public:
  explicit PdfCanvas(cairo_t* cr) : cr_(cr) { font(0x1000); }

  void bounds(double* x0, double* y0, double* x1, double* y1) const override {
    *x0 = 0;
    *y0 = 0;
    *x1 = kPageWidthCm * kPrintUnitsPerCm;
    *y1 = kPageHeightCm * kPrintUnitsPerCm;
  }
  void clip(double x0, double y0, double x1, double y1) override {
    cairo_save(cr_);
    cairo_rectangle(cr_, std::min(x0, x1), std::min(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0));
    cairo_clip(cr_);
    ++clips_;
  }
  void unclip() override {
    if (clips_ == 0) return;
    cairo_restore(cr_);
    --clips_;
  }
  void colour(int code) override { colour_ = code; }

  void line(double x0, double y0, double x1, double y1, int width, int style) override {
    source(colour_);
    cairo_set_line_width(cr_, width <= 0 ? 0.5 : width);
    if (style == 2) {
      const double dash[2] = {12, 4};  // the screen's dashed pattern
      cairo_set_dash(cr_, dash, 2, 0);
    }
    cairo_move_to(cr_, x0, y0);
    cairo_line_to(cr_, x1, y1);
    cairo_stroke(cr_);
    cairo_set_dash(cr_, nullptr, 0, 0);
  }
  void frame(double x0, double y0, double x1, double y1) override {
    source(colour_);
    cairo_set_line_width(cr_, 1);
    cairo_rectangle(cr_, std::min(x0, x1), std::min(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0));
    cairo_stroke(cr_);
  }
  void circle(double cx, double cy, double r) override {
    source(colour_);
    cairo_set_line_width(cr_, 1);
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, cx, cy, std::max(1.0, r), 0, 2 * kPi);
    cairo_stroke(cr_);
  }
  void polygon(const std::vector<std::pair<double, double>>& points, const CanvasFill& fill) override {
    if (points.size() < 3) return;
    cairo_move_to(cr_, points[0].first, points[0].second);
    for (size_t k = 1; k < points.size(); ++k) cairo_line_to(cr_, points[k].first, points[k].second);
    cairo_close_path(cr_);
    fill_path(fill);
  }
  void rect(double x0, double y0, double x1, double y1, const CanvasFill& fill) override {
    cairo_rectangle(cr_, std::min(x0, x1), std::min(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0));
    fill_path(fill);
  }

  void font(int number) override { font_ = zw::font_choice(number); }
  double text_width(const char* text, int length) override { return width_of(font_, text, length_of(text, length)); }
  void text(double x, double y, const char* text, int length) override {
    show(x, y, 0, 0, 0, text, length_of(text, length), font_);
  }
  void box_text(double x0, double y0, double x1, double y1, const char* text, int align) override {
    anchored(x0, y0, x1, y1, text, align, font_, 0);
  }
  void turned_text(double x, double y, const char* text, double height, double angle) override {
    show(x, y, 0, 0, angle, text, std::strlen(text), zw::vector_font_for(height));
  }
  // The cell font's own glyph, smaller in the proportion of the pitch to
  // its cell and centred in the cell as a full cell centres it, the cells
  // at their exact places, so that a table set closer reads as one at full
  // pitch does (a narrow glyph of the proportional face at its cell's left
  // edge, taken to whole units, leaves gaps: "St el l e").
  void closer_glyph(double x, size_t col, double y, char c, double pitch, double height) override {
    if (font_.cell <= 0) return Canvas::closer_glyph(x, col, y, c, pitch, height);
    x += static_cast<double>(col) * pitch;
    zw::FontChoice f = font_;
    const double scale = pitch / f.cell;
    f.px *= scale;
    set_font(f);
    source(colour_);
    const std::string g = utf8_of(&c, 1);
    cairo_text_extents_t e;
    cairo_text_extents(cr_, g.c_str(), &e);
    cairo_move_to(cr_, x + (pitch - f.space * scale - e.x_advance) / 2, y);
    cairo_show_text(cr_, g.c_str());
  }
  void turned_box_text(double x0, double y0, double x1, double y1, const char* text, double height, double angle,
                       int align) override {
    anchored(x0, y0, x1, y1, text, align, zw::vector_font_for(height), angle);
  }

 private:
  void source(int code) {
    unsigned rgb = zw::colour_rgb(code);
    cairo_set_source_rgb(cr_, (rgb >> 16 & 0xFF) / 255.0, (rgb >> 8 & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
  }

  void fill_path(const CanvasFill& fill) {
    switch (fill.kind) {
      case CanvasFill::White: cairo_set_source_rgb(cr_, 1, 1, 1); break;
      case CanvasFill::Colour:
        // a hairline of the same colour closes the seams between neighbouring
        // pieces (contour bands) that a viewer's smoothing would leave
        source(fill.colour);
        cairo_fill_preserve(cr_);
        cairo_set_line_width(cr_, 0.5);
        cairo_stroke(cr_);
        return;
      case CanvasFill::Pattern: {
        // The 16 x 16 tile, black where its bit is set, clear elsewhere.
        cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 16, 16);
        unsigned char* data = cairo_image_surface_get_data(tile);
        int stride = cairo_image_surface_get_stride(tile);
        for (int r = 0; r < 16; ++r) {
          auto* row = reinterpret_cast<uint32_t*>(data + r * stride);
          for (int c = 0; c < 16; ++c) row[c] = (fill.rows[r] >> (15 - c)) & 1 ? 0xFF000000u : 0u;
        }
        cairo_surface_mark_dirty(tile);
        cairo_pattern_t* p = cairo_pattern_create_for_surface(tile);
        cairo_pattern_set_extend(p, CAIRO_EXTEND_REPEAT);
        cairo_pattern_set_filter(p, CAIRO_FILTER_NEAREST);
        cairo_set_source(cr_, p);
        cairo_fill(cr_);
        cairo_pattern_destroy(p);
        cairo_surface_destroy(tile);
        return;
      }
    }
    cairo_fill(cr_);
  }

  void set_font(const zw::FontChoice& f) {
    cairo_set_font_face(cr_, cairo_face(f.face));
    cairo_matrix_t m;
    cairo_matrix_init_scale(&m, f.px * f.x_scale, f.px);
    cairo_set_font_matrix(cr_, &m);
  }

  // Width as the screen measures it: fixed cells per code-page byte, else
  // the glyphs' advances.
  double width_of(const zw::FontChoice& f, const char* text, size_t n) {
    if (n == 0) return 0;
    if (f.cell) return static_cast<double>(n) * f.cell - f.space;
    set_font(f);
    cairo_text_extents_t e;
    cairo_text_extents(cr_, utf8_of(text, n).c_str(), &e);
    return e.x_advance;
  }

  // The text with its base line's left end at (x, y) after moving back by
  // (ax, ay) along the text, turned by angle (counter-clockwise); a cell
  // font centres each glyph in its cell as the screen does.
  void show(double x, double y, double ax, double ay, double angle, const char* text, size_t n,
            const zw::FontChoice& f) {
    if (n == 0) return;
    set_font(f);
    source(colour_);
    cairo_save(cr_);
    cairo_translate(cr_, x, y);
    cairo_rotate(cr_, -angle);
    if (f.cell) {
      for (size_t i = 0; i < n; ++i) {
        const std::string g = utf8_of(text + i, 1);
        cairo_text_extents_t e;
        cairo_text_extents(cr_, g.c_str(), &e);
        cairo_move_to(cr_, static_cast<double>(i) * f.cell + (f.cell - f.space - e.x_advance) / 2 - ax, -ay);
        cairo_show_text(cr_, g.c_str());
      }
    } else {
      cairo_move_to(cr_, -ax, -ay);
      cairo_show_text(cr_, utf8_of(text, n).c_str());
    }
    cairo_restore(cr_);
  }

  void anchored(double x0, double y0, double x1, double y1, const char* text, int align, const zw::FontChoice& f,
                double angle) {
    const size_t n = std::strlen(text);
    int a = 0, d = 0;
    zw::font_metrics(f, a, d);
    const zw::Box_Anchor at =
        zw::anchor_in_box(align, x0, y0, x1, y1, static_cast<int>(std::lround(width_of(f, text, n))), a, d);
    show(at.x, at.y, at.ax, at.ay, angle + at.turn, text, n, f);
  }

  cairo_t* cr_;
  zw::FontChoice font_;
  int colour_ = BLACK_CI;
  int clips_ = 0;  // the open cuts, each a saved cairo state
};

cairo_status_t write_to(void* closure, const unsigned char* data, unsigned int length) {
  FILE* f = static_cast<FILE*>(closure);
  return std::fwrite(data, 1, length, f) == length ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

// A centred line of the foot or the title page.
void centred(PdfCanvas& cv, double y, const std::string& text, int font) {
  cv.font(font);
  cv.colour(BLACK_CI);
  double w = kPageWidthCm * kPrintUnitsPerCm;
  cv.box_text(0, y, w, y, text.c_str(), 2);
}

// The text in lines no wider than `width` (print units) in the canvas's
// font: broken at blanks, a word longer than a line where it must be.
std::vector<std::string> wrapped(PdfCanvas& cv, std::string text, double width) {
  std::vector<std::string> lines;
  while (cv.text_width(text.c_str(), -1) > width) {
    size_t fit = 1;
    while (fit < text.size() && cv.text_width(text.c_str(), static_cast<int>(fit + 1)) <= width) ++fit;
    const size_t blank = text.rfind(' ', fit);
    const size_t take = blank != std::string::npos && blank > 0 ? blank : fit;
    lines.push_back(text.substr(0, take));
    const size_t next = text.find_first_not_of(' ', take);
    text = next == std::string::npos ? std::string() : text.substr(next);
  }
  if (!text.empty() || lines.empty()) lines.push_back(text);
  return lines;
}

// The title, centred, and the lines under it, each wrapped to the text
// width; a line that finds no room on the page is replaced by a last one
// that says so.
void draw_title_page(PdfCanvas& cv, const TitlePage& t) {
  const double u = kPrintUnitsPerCm;
  cv.font(0x1005 | 0x10000);
  double y = 4 * u;
  for (const std::string& part : wrapped(cv, t.title, kTextWidthCm * u)) {
    centred(cv, y, part, 0x1005 | 0x10000);
    y += 0.9 * u;
  }
  cv.font(0x1000);
  cv.colour(BLACK_CI);
  y = std::max(y + u, 6 * u);
  const double last = (kTopCm + kTextHeightCm) * u;
  std::vector<std::string> lines;
  for (const auto& line : t.lines)
    for (std::string& part : wrapped(cv, line, kTextWidthCm * u)) lines.push_back(std::move(part));
  for (size_t i = 0; i < lines.size(); ++i, y += 0.6 * u) {
    if (y + 0.6 * u > last && i + 1 < lines.size()) {
      cv.text(kLeftCm * u, y, "(weitere Zeilen finden auf dieser Seite keinen Platz)", -1);
      break;
    }
    cv.text(kLeftCm * u, y, lines[i].c_str(), -1);
  }
}

// The list's bookmarks below its own outline entry: 16 opens a level with
// its text, 17 closes one, 0 adds an entry at the current level.
void add_outline(cairo_surface_t* s, const PrintList& list, int first_page) {
  std::string attrs = "page=" + std::to_string(first_page);
  int top = cairo_pdf_surface_add_outline(s, CAIRO_PDF_OUTLINE_ROOT, utf8_of(list.title).c_str(),
                                          attrs.c_str(), CAIRO_PDF_OUTLINE_FLAG_OPEN);
  std::vector<int> levels{top};
  for (const auto& b : list.layout->bookmarks) {
    if (b.id == 17) {
      if (levels.size() > 1) levels.pop_back();
      continue;
    }
    if (b.id != 16 && b.id != 0) continue;
    std::string text = plain_text(b.text);
    if (text.empty()) continue;
    std::string at = "page=" + std::to_string(first_page + b.page);
    int id = cairo_pdf_surface_add_outline(s, levels.back(), utf8_of(text).c_str(), at.c_str(),
                                           static_cast<cairo_pdf_outline_flags_t>(0));
    if (b.id == 16 && levels.size() < 32) levels.push_back(id);
  }
}

}  // namespace

std::vector<int> first_pages(const std::vector<PrintList>& lists, bool with_title_page) {
  std::vector<int> out;
  int page = with_title_page ? 2 : 1;
  for (const auto& l : lists) {
    out.push_back(page);
    page += static_cast<int>(l.layout->pages.size());
  }
  return out;
}

bool print_pdf(const std::vector<PrintList>& lists, const TitlePage* title, const std::string& path,
               std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  if (!cairo_face(0) || !cairo_face(2)) return fail("Schriften nicht gefunden");
  rt::Save_Beside out(path.c_str());
  if (!out.stream()) return fail("Datei kann nicht angelegt werden: " + path);

  const double wpt = kPageWidthCm / 2.54 * 72, hpt = kPageHeightCm / 2.54 * 72;
  cairo_surface_t* s = cairo_pdf_surface_create_for_stream(write_to, out.stream(), wpt, hpt);
  cairo_t* cr = cairo_create(s);
  std::string doc_title = title ? title->title : lists.empty() ? std::string() : lists.front().title;
  cairo_pdf_surface_set_metadata(s, CAIRO_PDF_METADATA_TITLE, utf8_of(doc_title).c_str());

  int total = title ? 1 : 0;
  for (const auto& l : lists) total += static_cast<int>(l.layout->pages.size());
  const std::vector<int> firsts = first_pages(lists, title != nullptr);
  int page = 0;
  auto finish_page = [&](PdfCanvas& cv) {
    ++page;
    char foot[64];
    std::snprintf(foot, sizeof foot, "Seite %d von %d", page, total);
    centred(cv, (kPageHeightCm - 1.0) * kPrintUnitsPerCm, foot, 0x1002);
    cairo_show_page(cr);
  };
  cairo_scale(cr, kPointsPerUnit, kPointsPerUnit);
  if (title) {
    PdfCanvas cv(cr);
    draw_title_page(cv, *title);
    finish_page(cv);
  }
  for (size_t k = 0; k < lists.size(); ++k) {
    const PrintList& l = lists[k];
    add_outline(s, l, firsts[k]);
    for (const auto& p : l.layout->pages) {
      PdfCanvas cv(cr);
      draw_page(cv, *l.doc, p, 0, 0, kPrintUnitsPerCm);
      finish_page(cv);
    }
  }
  cairo_destroy(cr);
  cairo_surface_finish(s);
  cairo_status_t st = cairo_surface_status(s);
  cairo_surface_destroy(s);
  if (st != CAIRO_STATUS_SUCCESS) return fail(std::string("PDF nicht geschrieben: ") + cairo_status_to_string(st));
  if (!out.commit()) return fail("Datei kann nicht geschrieben werden: " + path);
  return true;
}

}  // namespace oliview
