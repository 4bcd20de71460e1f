// Line graphics as graphics of the viewer (see oli_xyplot.h).
#include "platform/widgets/oli_xyplot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

namespace oliview {
namespace {

constexpr double kWidthCm = kTextWidthCm - 1;
constexpr double kFrameLeftCm = 1.7;   // room for the value labels
constexpr double kFrameRightCm = 0.4;
constexpr double kCaptionLineCm = 0.6;  // a heading line above the graphic, as laid out
constexpr double kLabelCm = 0.2;        // text height of the axis labels
constexpr double kNameCm = 0.25;        // text height of the names
constexpr double kJumpMin = 1e-6;       // a smaller change where two segments meet is none
constexpr double kTickCm = 0.1;
constexpr double kMaxValue = 1e30;

// Text alignment of record 9: horizontal 1 left, 2 centre, 4 right; vertical
// 8 lower, 16 middle, 32 upper edge.
constexpr int kLeft = 1, kCentre = 2, kRight = 4, kMiddle = 16, kTop = 32;

const int kColours[][3] = {{0, 0, 200}, {200, 0, 0}, {0, 140, 0}, {160, 0, 160}, {0, 140, 140}, {120, 90, 0}};

std::string text_of(const std::string& line) { return !line.empty() && line[0] == ' ' ? line.substr(1) : line; }

std::string number(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.4g", std::fabs(v) < 1e-12 ? 0.0 : v);
  return buf;
}

bool usable(double v) { return std::isfinite(v) && std::fabs(v) <= kMaxValue; }

// A curve's row above the frame: its name and the lines after it (minimum
// and maximum), side by side.
std::string name_row(const XYPlotCurve& c) {
  std::string row;
  for (size_t i = 0; i < c.heading.lines.size() && i < 3; ++i) {
    std::string t = text_of(c.heading.lines[i]);
    if (t.find_first_not_of(' ') == std::string::npos) continue;
    if (!row.empty()) row += "   ";
    row += t;
  }
  return row;
}

struct Rows {
  std::string heading;  // the diagram's own first heading line
  std::vector<std::string> names;
  size_t count() const { return (heading.empty() ? 0 : 1) + std::max<size_t>(names.size(), 1); }
};

Rows rows_of(const XYPlotDiagram& d) {
  Rows r;
  if (!d.heading.lines.empty()) r.heading = text_of(d.heading.lines[0]);
  if (r.heading.find_first_not_of(' ') == std::string::npos) r.heading.clear();
  for (const auto& c : d.curves) r.names.push_back(name_row(c));
  return r;
}

double diagram_height(const XYPlotDiagram& d) {
  return static_cast<double>(rows_of(d).count()) * kXYNameRowCm + 0.1 + kXYFrameCm + kXYBelowFrameCm;
}

class DiagramWriter {
 public:
  DiagramWriter(Graphic& g, const XYPlot& p) : g_(g), p_(p) {}

  // The diagram with its top at `top` cm below the graphic's upper edge;
  // the height it took.
  double write(const XYPlotDiagram& d, double top) {
    const Rows rows = rows_of(d);
    const double frame_top = top + static_cast<double>(rows.count()) * kXYNameRowCm + 0.1;
    const double frame_bottom = frame_top + kXYFrameCm;
    const double left = kFrameLeftCm, right = kWidthCm - kFrameRightCm;

    double lo = std::min(d.min, d.max), hi = std::max(d.min, d.max);
    if (!usable(lo) || !usable(hi)) lo = hi = 0;
    lo = std::min(lo, 0.0);
    hi = std::max(hi, 0.0);
    if (!(hi - lo > 1e-12)) hi = lo + 1;
    double xa = p_.xmin, xb = p_.xmax;
    if (!usable(xa) || !usable(xb)) xa = xb = 0;
    if (!(xb - xa > 1e-12)) xb = xa + 1;
    auto X = [&](double x) { return left + (std::clamp(x, xa, xb) - xa) / (xb - xa) * (right - left); };
    auto Y = [&](double v) { return page_y(frame_bottom - (std::clamp(v, lo, hi) - lo) / (hi - lo) * kXYFrameCm); };

    // Names in rows above the frame: the diagram's heading in black, then
    // each curve in its colour.
    double row = top + kXYNameRowCm / 2;
    text_height(kNameCm);
    if (!rows.heading.empty()) {
      colour(0, 0, 0);
      text(left, page_y(row), kLeft | kMiddle, rows.heading);
      row += kXYNameRowCm;
    }
    for (size_t c = 0; c < rows.names.size(); ++c) {
      const int* rgb = kColours[c % 6];
      colour(rgb[0], rgb[1], rgb[2]);
      text(left, page_y(row), kLeft | kMiddle, rows.names[c]);
      row += kXYNameRowCm;
    }
    colour(0, 0, 0);

    // The frame.
    const double yt = page_y(frame_top), yb = page_y(frame_bottom);
    rec(1, {left, yb, right, yb});
    rec(1, {right, yb, right, yt});
    rec(1, {right, yt, left, yt});
    rec(1, {left, yt, left, yb});

    // The value axis: the round steps, or only the zero line's "0" when
    // every curve is zero. Its unit stands once, in the curves' names
    // above the frame.
    text_height(kLabelCm);
    const bool all_zero = zero_everywhere(d);
    std::vector<double> steps = all_zero ? std::vector<double>{0.0}
                                         : grft::axis_steps(lo, hi, static_cast<int>(kXYFrameCm * 100), 60);
    for (double v : steps) {
      if (v < lo - 1e-9 * (hi - lo) || v > hi + 1e-9 * (hi - lo)) continue;
      rec(1, {left - kTickCm, Y(v), left, Y(v)});
      text(left - kTickCm - 0.05, Y(v), kRight | kMiddle, number(v));
    }

    // The position axis below the frame, its unit in the row under it.
    for (double x : grft::axis_steps(xa, xb, static_cast<int>((right - left) * 100), 150)) {
      rec(1, {X(x), yb, X(x), yb - kTickCm});
      text(X(x), yb - kTickCm - 0.05, kCentre | kTop, number(x));
    }
    text(right, page_y(frame_bottom + 0.75), kRight | kMiddle, "x [m]");

    // The zero line, dashed, inside the frame.
    if (lo < 0 && hi > 0) {
      colour(128, 128, 128);
      rec(38, {1});
      rec(1, {left, Y(0), right, Y(0)});
      rec(38, {0});
    }

    // The curves: a line graph, not a filled diagram, is not closed to the
    // zero line at its ends (an upright line there would read as a jump);
    // only a value that does jump where two segments meet is joined by an
    // upright line.
    rec(4, {2});
    for (size_t c = 0; c < d.curves.size(); ++c) {
      const XYPlotCurve& cv = d.curves[c];
      const int* rgb = kColours[c % 6];
      colour(rgb[0], rgb[1], rgb[2]);
      const size_t n = std::min({cv.v0.size(), cv.v1.size(), p_.segments.size()});
      for (size_t k = 0; k < n; ++k) {
        const XYPlotSegment& s = p_.segments[k];
        if (!usable(cv.v0[k]) || !usable(cv.v1[k]) || !usable(s.start) || !usable(s.end)) continue;
        const double x0 = X(s.start), x1 = X(s.end), y0 = Y(cv.v0[k]), y1 = Y(cv.v1[k]);
        rec(1, {x0, y0, x1, y1});
        if (k > 0 && usable(cv.v1[k - 1]) && std::fabs(p_.segments[k - 1].end - s.start) < 1e-9 &&
            std::fabs(cv.v1[k - 1] - cv.v0[k]) > kJumpMin * std::max(1.0, std::fabs(cv.v0[k])))
          rec(1, {x0, Y(cv.v1[k - 1]), x0, y0});
      }
    }
    rec(4, {1});
    colour(0, 0, 0);
    return frame_bottom + kXYBelowFrameCm - top;
  }

  double height = 0;  // of the whole graphic, set before writing

 private:
  // cm below the upper edge into the graphic's y (upward from its lower edge).
  double page_y(double below_top) const { return height - below_top; }

  void rec(int code, std::vector<double> v, std::string text = "") {
    GrRecord r;
    r.code = code;
    r.v = std::move(v);
    r.text = std::move(text);
    g_.records.push_back(std::move(r));
  }
  void colour(int r, int g, int b) { rec(51, {double(r), double(g), double(b)}); }
  void text_height(double cm) { rec(12, {cm}); }
  void text(double x, double y, int align, const std::string& t) {
    if (!t.empty()) rec(9, {x, y, x, y, double(192 + align)}, t);
  }

  static bool zero_everywhere(const XYPlotDiagram& d) {
    for (const auto& c : d.curves) {
      for (double v : c.v0)
        if (usable(v) && std::fabs(v) > 1e-12) return false;
      for (double v : c.v1)
        if (usable(v) && std::fabs(v) > 1e-12) return false;
    }
    return true;
  }

  Graphic& g_;
  const XYPlot& p_;
};

// Consecutive groups of the diagrams, as few as fit on a page, about equal
// in number: a first page of four diagrams and a fifth alone on the next
// becomes three and two.
std::vector<std::pair<size_t, size_t>> page_groups(const std::vector<double>& heights, double budget) {
  const size_t n = heights.size();
  for (size_t k = 1; k < n; ++k) {
    std::vector<std::pair<size_t, size_t>> groups;
    bool fits = true;
    size_t first = 0;
    for (size_t g = 0; g < k && fits; ++g) {
      const size_t end = first + (n - first + (k - g) - 1) / (k - g);
      double h = 0;
      for (size_t i = first; i < end; ++i) h += heights[i];
      fits = h <= budget;
      groups.emplace_back(first, end);
      first = end;
    }
    if (fits) return groups;
  }
  std::vector<std::pair<size_t, size_t>> one_each;
  for (size_t i = 0; i < n; ++i) one_each.emplace_back(i, i + 1);
  return one_each;
}

}  // namespace

std::vector<Graphic> xyplot_graphics(const XYPlot& plot) {
  std::vector<Graphic> out;
  if (plot.diagrams.empty()) return out;
  std::vector<std::string> head;
  for (const auto& l : plot.heading.lines) head.push_back(text_of(l));
  std::vector<double> heights;
  for (const auto& d : plot.diagrams) heights.push_back(diagram_height(d));
  const double budget = kTextHeightCm - kCaptionLineCm * static_cast<double>(head.size()) - 0.5;
  for (const auto& [first, end] : page_groups(heights, budget)) {
    Graphic g;
    g.captions_top = head;
    g.mode = -1;
    g.line_graphic = true;
    double h = 0;
    for (size_t i = first; i < end; ++i) h += heights[i];
    g.x0 = 0;
    g.x1 = kWidthCm;
    g.y0 = 0;
    g.y1 = h;
    g.window_ok = true;
    g.width_cm = kWidthCm;
    g.height_cm = h;
    DiagramWriter w(g, plot);
    w.height = h;
    double top = 0;
    for (size_t i = first; i < end; ++i) top += w.write(plot.diagrams[i], top);
    out.push_back(std::move(g));
  }
  return out;
}

}  // namespace oliview
