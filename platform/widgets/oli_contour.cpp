// Contour plots as graphics of the viewer (see oli_contour.h).
#include "platform/widgets/oli_contour.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace oliview {
namespace {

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
  g.x0 = plot.x_first;
  g.x1 = plot.x_last;
  g.y0 = plot.y_last;
  g.y1 = plot.y_first;
  double w = std::fabs(g.x1 - g.x0), h = std::fabs(g.y1 - g.y0);
  g.window_ok = w > 1e-9 && h > 1e-9 && std::isfinite(w) && std::isfinite(h);
  g.width_cm = std::min(14.0, kTextWidthCm);
  g.height_cm = g.window_ok ? g.width_cm * h / w : 0.5;
  if (g.height_cm > 18) {
    g.width_cm *= 18 / g.height_cm;
    g.height_cm = 18;
  }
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
  return g;
}

}  // namespace oliview
