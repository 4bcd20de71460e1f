// Contour plots as graphics of the viewer (see oli_contour.h).
#include "platform/widgets/oli_contour.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace oliview {
namespace {

constexpr double kAxisBandCm = 1.6;   // left of and below the plot: the centres' coordinates
constexpr double kScaleBandCm = 2.4;  // right of the plot: the colour scale
constexpr double kTopBandCm = 0.5;    // above the plot: the name of the vertical axis
constexpr double kAxisTextCm = 0.25;  // height of the texts

struct Corner {
  double x, y, v;
};

// Keeps the part of a polygon where the value is at least level (keep_above)
// or at most level; the value varies linearly along the edges.
std::vector<Corner> cut(const std::vector<Corner>& poly, double level, bool keep_above) {
  std::vector<Corner> out;
  auto inside = [&](const Corner& c) { return keep_above ? c.v >= level : c.v <= level; };
  for (size_t k = 0; k < poly.size(); ++k) {
    const Corner& cur = poly[k];
    const Corner& prev = poly[(k + poly.size() - 1) % poly.size()];
    bool ci = inside(cur), pi = inside(prev);
    if (ci != pi) {
      double t = (level - prev.v) / (cur.v - prev.v);
      out.push_back({prev.x + t * (cur.x - prev.x), prev.y + t * (cur.y - prev.y), level});
    }
    if (ci) out.push_back(cur);
  }
  return out;
}

GrRecord record(int code, std::vector<double> v) {
  GrRecord r;
  r.code = code;
  r.v = std::move(v);
  return r;
}

GrRecord text(double x, double y, const char* t) {
  GrRecord r = record(2, {x, y});
  r.text = t;
  return r;
}

// The grid's coordinates along one direction, each once, in order.
std::vector<double> grid_values(const ContourPlot& plot, bool along_x) {
  std::vector<double> v;
  for (const auto& n : plot.nodes) v.push_back(along_x ? n.first : n.second);
  std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end(), [](double a, double b) { return std::fabs(a - b) < 1e-9; }), v.end());
  return v;
}

// A value at most every `room` cm along an axis of `count` grid values over
// `length_cm`: every k-th value of the grid.
size_t label_step(size_t count, double length_cm, double room) {
  if (count < 2) return 1;
  const double spacing = length_cm / static_cast<double>(count - 1);
  return std::max<size_t>(1, static_cast<size_t>(std::ceil(room / std::max(spacing, 1e-9))));
}

// The centres' coordinates below and left of the plot, with their names.
void axes(Graphic& g, const ContourPlot& plot, double u) {
  const double sx = plot.x_last >= plot.x_first ? 1 : -1, sy = plot.y_last >= plot.y_first ? 1 : -1;
  const double bottom = plot.y_last, left = plot.x_first, tick = 0.12 * u;
  g.records.push_back(record(44, {0}));
  g.records.push_back(record(4, {1}));
  g.records.push_back(record(13, {kAxisTextCm * u}));
  g.records.push_back(record(1, {plot.x_first, bottom, plot.x_last, bottom}));
  g.records.push_back(record(1, {left, plot.y_first, left, plot.y_last}));
  char t[32];
  const std::vector<double> xs = grid_values(plot, true), ys = grid_values(plot, false);
  const double length_x = std::fabs(plot.x_last - plot.x_first) / u, length_y = std::fabs(plot.y_last - plot.y_first) / u;
  const size_t kx = label_step(xs.size(), length_x, 1.2), ky = label_step(ys.size(), length_y, 0.5);
  for (size_t k = 0; k < xs.size(); k += kx) {
    g.records.push_back(record(1, {xs[k], bottom, xs[k], bottom + sy * tick}));
    std::snprintf(t, sizeof t, "%.2f", xs[k]);
    g.records.push_back(text(xs[k] - 0.45 * u * sx, bottom + sy * 0.5 * u, t));
  }
  for (size_t k = 0; k < ys.size(); k += ky) {
    g.records.push_back(record(1, {left, ys[k], left - sx * tick, ys[k]}));
    std::snprintf(t, sizeof t, "%.2f", ys[k]);
    g.records.push_back(text(left - sx * 1.25 * u, ys[k] + sy * 0.12 * u, t));
  }
  g.records.push_back(text(plot.x_last - sx * 3.2 * u, bottom + sy * 0.95 * u, "Mittelpunkt y [m]"));
  g.records.push_back(text(left - sx * 1.25 * u, plot.y_first - sy * 0.2 * u, "Mittelpunkt z [m]"));
}

// The bands' colours from the smallest value (below) to the largest, each
// with the values at its edges.
void colour_scale(Graphic& g, const ContourPlot& plot, double u) {
  const double sx = plot.x_last >= plot.x_first ? 1 : -1, sy = plot.y_last >= plot.y_first ? 1 : -1;
  const double height = std::min(std::fabs(plot.y_last - plot.y_first), 6.0 * u);
  const double band = height / kContourBands;
  const double x0 = plot.x_last + sx * 0.5 * u, x1 = x0 + sx * 0.5 * u;
  const double step = (plot.largest - plot.smallest) / kContourBands;
  char t[32];
  for (int b = 0; b < kContourBands; ++b) {
    const double ya = plot.y_last - sy * b * band, yb = ya - sy * band;
    const unsigned rgb = contour_band_rgb(b);
    g.records.push_back(record(50, {double(rgb >> 16), double((rgb >> 8) & 0xFF), double(rgb & 0xFF)}));
    g.records.push_back(record(18, {4, x0, ya, x1, ya, x1, yb, x0, yb}));
  }
  g.records.push_back(record(44, {0}));
  for (int b = 0; b <= kContourBands; ++b) {
    const double y = plot.y_last - sy * b * band;
    g.records.push_back(record(1, {x0, y, x1, y}));
    if (step <= 0 && b > 0) continue;  // one value: the one band says it
    std::snprintf(t, sizeof t, "%.2f", plot.smallest + b * step);
    g.records.push_back(text(x1 + sx * 0.15 * u, y + sy * 0.12 * u, t));
  }
}

}  // namespace

unsigned contour_band_rgb(int band) {
  // blue, cyan, green, yellow, red along the bands
  static const double stops[5][3] = {{40, 70, 220}, {40, 190, 220}, {60, 190, 70}, {240, 220, 40}, {220, 40, 30}};
  double t = kContourBands > 1 ? std::clamp(band, 0, kContourBands - 1) / double(kContourBands - 1) : 0;
  double s = t * 4;
  int i = std::min(3, static_cast<int>(s));
  double f = s - i;
  unsigned rgb = 0;
  for (int c = 0; c < 3; ++c) {
    int v = static_cast<int>(std::lround(stops[i][c] + f * (stops[i + 1][c] - stops[i][c])));
    rgb = (rgb << 8) | static_cast<unsigned>(std::clamp(v, 0, 255));
  }
  return rgb;
}

Graphic contour_graphic(const ContourPlot& plot) {
  Graphic g;
  g.mode = -2;  // the text width, height by the window's proportion
  // The plot's own window; around it bands for the axes (left and below)
  // and the colour scale (right), so that the records of both stay inside
  // the picture's box.
  const double w = std::fabs(plot.x_last - plot.x_first), h = std::fabs(plot.y_last - plot.y_first);
  g.window_ok = w > 1e-9 && h > 1e-9 && std::isfinite(w) && std::isfinite(h);
  double plot_cm = std::min(14.0, kTextWidthCm) - kAxisBandCm - kScaleBandCm;
  double plot_h_cm = g.window_ok ? plot_cm * h / w : 0.5;
  if (plot_h_cm > 18) {
    plot_cm *= 18 / plot_h_cm;
    plot_h_cm = 18;
  }
  const double u = g.window_ok ? w / plot_cm : 1;  // window units per cm
  const double sx = plot.x_last >= plot.x_first ? 1 : -1, sy = plot.y_last >= plot.y_first ? 1 : -1;
  g.x0 = plot.x_first - sx * kAxisBandCm * u;
  g.x1 = plot.x_last + sx * kScaleBandCm * u;
  g.y0 = plot.y_last + sy * kAxisBandCm * u;
  g.y1 = plot.y_first - sy * kTopBandCm * u;
  g.width_cm = plot_cm + kAxisBandCm + kScaleBandCm;
  g.height_cm = plot_h_cm + kAxisBandCm + kTopBandCm;
  char buf[160];
  std::snprintf(buf, sizeof buf, "Höhenlinienbild: kleinster Wert %.2f (blau), größter Wert %.2f (rot)",
                plot.smallest, plot.largest);
  g.captions_bottom.push_back(buf);

  const double lo = plot.smallest, hi = plot.largest;
  const double step = (hi - lo) / kContourBands;
  std::vector<std::vector<GrRecord>> bands(kContourBands);
  for (const auto& cell : plot.cells) {
    Corner q[4];
    bool ok = true;
    for (int k = 0; k < 4; ++k) {
      int n = cell.node[k];
      if (n < 0 || static_cast<size_t>(n) >= plot.nodes.size() || !std::isfinite(cell.value[k])) {
        ok = false;
        break;
      }
      q[k] = {plot.nodes[n].first, plot.nodes[n].second, cell.value[k]};
    }
    if (!ok) continue;
    for (const auto& tri : {std::vector<Corner>{q[0], q[1], q[2]}, std::vector<Corner>{q[0], q[2], q[3]}}) {
      for (int b = 0; b < kContourBands; ++b) {
        std::vector<Corner> piece = tri;
        // the outer bands take every value beyond their range
        if (b > 0 && step > 0) piece = cut(piece, lo + b * step, true);
        if (b < kContourBands - 1 && step > 0) piece = cut(piece, lo + (b + 1) * step, false);
        if (step <= 0 && b != 0) piece.clear();
        if (piece.size() < 3) continue;
        std::vector<double> v{static_cast<double>(piece.size())};
        for (const Corner& c : piece) {
          v.push_back(c.x);
          v.push_back(c.y);
        }
        bands[b].push_back(record(18, std::move(v)));
      }
    }
  }
  for (int b = 0; b < kContourBands; ++b) {
    if (bands[b].empty()) continue;
    unsigned rgb = contour_band_rgb(b);
    g.records.push_back(record(50, {double(rgb >> 16), double((rgb >> 8) & 0xFF), double(rgb & 0xFF)}));
    for (auto& r : bands[b]) g.records.push_back(std::move(r));
  }
  g.records.push_back(record(44, {0}));  // grid lines in black
  for (const auto& l : plot.lines)
    if (l.code == 1 && l.v.size() >= 4) g.records.push_back(record(1, {l.v[0], l.v[1], l.v[2], l.v[3]}));
  g.records.push_back(record(51, {220, 0, 0}));
  g.records.push_back(record(4, {2}));
  for (const auto& l : plot.lines)
    if (l.code == 3 && l.v.size() >= 4) g.records.push_back(record(1, {l.v[0], l.v[1], l.v[2], l.v[3]}));
  if (g.window_ok) {
    axes(g, plot, u);
    colour_scale(g, plot, u);
  }
  return g;
}

}  // namespace oliview
