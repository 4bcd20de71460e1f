// XY plots: reading and writing back "#SHOWXYPLOT" blocks.
#include "platform/widgets/xyplot.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "platform/widgets/line_reader.h"
#include "platform/widgets/view_placement.h"
#include "platform/listfile/oli_layout.h"
#include "platform/numfmt/numfmt.h"

namespace {

// Each count read from the block is checked against its limit before anything is sized or looped
// by it, so a malformed number ends the read before it can drive a huge allocation.
constexpr long long kMaxSegments = 1000000;
constexpr long long kMaxDiagrams = 1000;
constexpr long long kMaxCurves = 1000;
constexpr long long kMaxHeadingLines = 100000;

// Once the title line is found, every line of the block is fetched through next, which stores it
// in raw before it is parsed. printXYPlot writes from raw, so a line read past this struct would
// be missing from the output.
struct Reader {
  FILE* f;
  XYPlot* p;
  bool next(std::string& line) {
    bool term = false;
    if (grft::read_line(f, line, term) != grft::LineStatus::Ok) return false;
    p->raw.push_back(line);
    // Overwritten on each line, so after the read it describes the block's final line alone.
    p->last_unterminated = !term;
    return true;
  }
  // A number line of at least `min` tokens.
  bool numbers(std::vector<std::string>& tok, size_t min) {
    std::string line;
    if (!next(line)) return false;
    // Tokens beyond `min` are accepted and ignored; they survive in raw.
    tok = grft::split_numbers(line);
    return tok.size() >= min;
  }
  bool heading(XYPlotHeading& h) {
    std::vector<std::string> tok;
    if (!numbers(tok, 3)) return false;
    long long total = 0;
    for (int i = 0; i < 3; ++i) {
      long long v;
      if (!grft::parse_int(tok[i], v) || v < 0 || v > kMaxHeadingLines) return false;
      h.counts[i] = static_cast<int>(v);
      total += v;
    }
    // Each count may pass on its own while the sum does not: 60000 60000 0 gives 120000 and is
    // refused before any heading line is read.
    if (total > kMaxHeadingLines) return false;
    std::string line;
    for (long long i = 0; i < total; ++i) {
      if (!next(line)) return false;
      h.lines.push_back(line);
    }
    return true;
  }
};

bool to_unsigned(const std::string& t, unsigned& v) {
  long long x;
  if (!grft::parse_int(t, x)) return false;
  // The cast wraps modulo the width of unsigned, so -1 sets all bits instead of failing.
  v = static_cast<unsigned>(x);
  return true;
}

}  // namespace

XYPlot* newEmptyXYPlot() { return new (std::nothrow) XYPlot(); }

XYPlot* readXYPlotFromFILE(FILE* f) {
  if (!f) return nullptr;
  XYPlot* p = newEmptyXYPlot();
  if (!p) return nullptr;
  // Every failure after the allocation must leave through here, or the partly filled plot leaks.
  auto fail = [&]() -> XYPlot* {
    delete p;
    return nullptr;
  };
  Reader r{f, p};
  std::string line;
  for (;;) {
    bool term = false;
    if (grft::read_line(f, line, term) != grft::LineStatus::Ok) return fail();
    // The trimmed copy serves the comparison only; raw gets the untrimmed line, so trailing blanks
    // or a carriage return are written back.
    std::string t = line;
    while (!t.empty() && (t.back() == '\r' || t.back() == ' ' || t.back() == '\t')) t.pop_back();
    if (t == "#SHOWXYPLOT") {
      p->raw.push_back(line);
      break;
    }
    if (line.empty()) {
      ++p->leading_empty;
      continue;
    }
    if (t.find_first_not_of(" \t\r") == std::string::npos || OLI_isLayoutDirective(line.c_str())) {
      // Only empty lines directly before the title count: two empty lines, a directive and one
      // more empty line leave 1.
      p->leading_empty = 0;
      continue;
    }
    return fail();
  }
  std::vector<std::string> tok;
  if (!r.heading(p->heading)) return fail();
  if (!r.numbers(tok, 4) || !grft::parse_int(tok[0], p->head_int)) return fail();
  for (int i = 0; i < 3; ++i)
    if (!grft::parse_real(tok[1 + i], p->head_reals[i])) return fail();
  long long n;
  if (!r.numbers(tok, 3) || !grft::parse_int(tok[0], n) || n < 0 || n > kMaxSegments ||
      !grft::parse_real(tok[1], p->xmin) || !grft::parse_real(tok[2], p->xmax))
    return fail();
  p->segments.resize(static_cast<size_t>(n));
  for (auto& s : p->segments) {
    if (!r.numbers(tok, 4) || !grft::parse_int(tok[0], s.start_mark) ||
        !grft::parse_real(tok[1], s.start) || !grft::parse_int(tok[2], s.end_mark) ||
        !grft::parse_real(tok[3], s.end))
      return fail();
  }
  long long m;
  if (!r.numbers(tok, 2) || !to_unsigned(tok[0], p->plot_word) || !grft::parse_int(tok[1], m) ||
      m < 0 || m > kMaxDiagrams)
    return fail();
  p->diagrams.resize(static_cast<size_t>(m));
  for (auto& d : p->diagrams) {
    long long c;
    if (!r.heading(d.heading)) return fail();
    if (!r.numbers(tok, 2) || !to_unsigned(tok[0], d.style) || !grft::parse_int(tok[1], c) ||
        c < 0 || c > kMaxCurves)
      return fail();
    if (!r.numbers(tok, 2) || !grft::parse_real(tok[0], d.min) || !grft::parse_real(tok[1], d.max))
      return fail();
    d.curves.resize(static_cast<size_t>(c));
    for (auto& cv : d.curves) {
      if (!r.heading(cv.heading)) return fail();
      if (!r.numbers(tok, 1) || !to_unsigned(tok[0], cv.options)) return fail();
      // Curves carry no count of their own; both vectors take the segment count n, so index i
      // means the same segment everywhere.
      cv.v0.resize(static_cast<size_t>(n));
      cv.v1.resize(static_cast<size_t>(n));
      for (long long i = 0; i < n; ++i) {
        if (!r.numbers(tok, 2) || !grft::parse_real(tok[0], cv.v0[i]) ||
            !grft::parse_real(tok[1], cv.v1[i]))
          return fail();
      }
    }
  }
  // Set only after the whole block has parsed; printXYPlot and assignXYPlot rely on it to tell a
  // read plot from an empty one.
  p->real = true;
  return p;
}

int printXYPlot(FILE* f, const XYPlot* p) {
  if (!f || !p) return 0;
  if (!p->real) {
    static const char empty[] = "#SHOWXYPLOT\n0 0 0\n0 0.00 0.00 0.00\n0 0 0\n0 0\n";
    return std::fputs(empty, f) != EOF && !std::ferror(f);
  }
  for (int i = 0; i < p->leading_empty; ++i)
    if (std::fputc('\n', f) == EOF) return 0;
  for (size_t i = 0; i < p->raw.size(); ++i) {
    const std::string& s = p->raw[i];
    if (!s.empty() && std::fwrite(s.data(), 1, s.size(), f) != s.size()) return 0;
    bool last = i + 1 == p->raw.size();
    if (!(last && p->last_unterminated) && std::fputc('\n', f) == EOF) return 0;
  }
  return std::ferror(f) ? 0 : 1;
}

void deleteXYPlot(XYPlot* p) { delete p; }

// Takes ownership of plot on every path, even when view is null, so callers must not use it
// afterwards. It must be a separate record from view.
int assignXYPlot(XYPlot* view, XYPlot* plot) {
  if (!view) {
    delete plot;
    return 0;
  }
  // Copied before the overwrite, because the move replaces the placement fields along with the
  // content.
  XYPlot keep = *view;
  if (plot) {
    *view = std::move(*plot);
    delete plot;
  } else {
    *view = XYPlot();
  }
  grft::Keep_View_Placement(*view, keep);
  view->pictures = keep.pictures;
  if (view->scroll[0] < 0) view->scroll[0] = 0;
  // Keeps the first shown diagram inside the new content: with 3 diagrams a scroll of 5 becomes 2,
  // with none it becomes 0.
  if (view->scroll[0] >= static_cast<int>(view->diagrams.size()))
    view->scroll[0] = view->diagrams.empty() ? 0 : static_cast<int>(view->diagrams.size()) - 1;
  return plot && view->real ? 1 : 0;
}

namespace grft {
std::vector<double> axis_steps(double lo, double hi, int pixels, int min_gap) {
  if (lo > hi) std::swap(lo, hi);
  min_gap = std::max(1, min_gap);
  double step = calcNumberStep(lo, hi, std::clamp(pixels / min_gap, 1, 20));
  // Written as a negated comparison so that NaN also lands here.
  if (!(step > 0) || !std::isfinite(step)) return lo == hi ? std::vector<double>{lo} : std::vector<double>{lo, hi};
  while ((hi - lo) / step * min_gap > std::max(pixels, min_gap)) step *= 2;
  // If the step were 2 for 0 to 10 on 100 pixels with a gap of 30, 10 / 2 * 30 = 150 exceeds 100,
  // so it doubles to 4 (75 fits) and the labels are 0, 4 and 8.
  std::vector<double> out;
  // The tolerance keeps a label at lo when division lands just above a whole number: 3.0000000001
  // would otherwise round up to 4.
  const double first = std::ceil(lo / step - 1e-9);
  for (long k = 0; k <= 1000; ++k) {
    double v = (first + k) * step;  // multiples, free of summed rounding
    if (v > hi + step * 1e-9) break;
    // Values within rounding of zero, negative zero included, become plain 0.0 so that a label
    // cannot show a stray sign or tiny remainder.
    out.push_back(std::fabs(v) < step * 1e-9 ? 0.0 : v);
  }
  return out;
}
}  // namespace grft
