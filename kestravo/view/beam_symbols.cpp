/*
 * Places symbols along beams: bedding, hinges, compression failure marks and dashed zones, on the
 * screen in pixels and in plot files in view coordinates. The beam functions let BeamPath fetch
 * the points, two for a straight beam or more for a deformed one, and pass them to a line or
 * polyline routine. Polyline and forEachRowFraction then turn lengths and spacings into positions,
 * with plot sizes scaled by the mark scale of the section. The beam functions return false when
 * memory for the points runs out and true when there is nothing to draw. The dash phase is kept
 * between calls, so the order in which dashed zones are plotted affects their pattern.
 */
#include "kestravo/view/beam_symbols.h"

#include <cmath>
#include <memory>
#include <new>

#include "kestravo/geometry/pixel_markers.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/view/diagram_points.h"
#include "kestravo/view/plot_records.h"
#include "kestravo/view/support_symbols.h"
#include "kestravo/view/view_props.h"
#include "platform/runtime/angles.h"

namespace view {

namespace {

// Where the dash pattern stands: dashed zones drawn one after another
// continue it, for the length of a run.
struct DashPart : kestravo::RunPart {
  float phase = 0;
};

// Returned by reference, so plotOffsetDashedLine can move the stored phase on.
float& phase() { return kestravo::runPart<DashPart>().phase; }

float unit() { return plotSection().markScale; }

// The fractions of a row of symbols along a length with the spacing,
// centred on it; none on a length of 0.
template <class Fn>
void forEachRowFraction(double length, double spacing, Fn fn) {
  // The negated comparisons also turn away NaN, and an infinite length or spacing would leave no
  // usable remainder or step.
  if (!(length > 0) || !(spacing > 0) || !std::isfinite(length) || !std::isfinite(spacing)) return;
  const double step = spacing / length;
  // Half of what is left over goes before the first symbol. Length 100 with spacing 30 leaves 10,
  // so the symbols stand at 5, 35, 65 and 95. A length of 20 gets one symbol in the middle.
  double f = std::fmod(length, spacing) / (2 * length);
  while (f <= 0) f += step;
  // An exact multiple leaves no remainder, and the loop above moves the start on by one step:
  // length 90 with spacing 30 gives 30 and 60, with none on the ends.
  for (; f < 1; f += step) fn(f);
}

// A polyline of view or pixel points with its cumulative lengths.
template <class T>
class Polyline {
 public:
  // Keeps the pointers, not the points, so the arrays must outlive the object. A negative count is
  // treated as 0.
  Polyline(const T x[], const T y[], int32_t count) : x_(x), y_(y), n_(count < 0 ? 0 : count) {
    for (int32_t i = 0; i + 1 < n_; ++i) total_ += segment(i);
  }
  double length() const { return total_; }
  // The subtraction is done in double, so far apart integer pixels cannot overflow. The caller
  // must keep i + 1 below the count.
  double segment(int32_t i) const { return std::hypot(double(x_[i + 1]) - x_[i], double(y_[i + 1]) - y_[i]); }
  // The point at the distance along the polyline (the ends beyond it).
  void at(double s, double* px, double* py) const {
    int32_t i = 0;
    double start = 0;
    // Stops at the last segment, which also takes distances beyond the end. A distance on a joint
    // belongs to the later segment: with lengths 10 and 20, distance 10 is the start of the
    // second. At least two points are needed, as along reads point i + 1.
    for (; i + 2 < n_; ++i) {
      const double l = segment(i);
      if (s < start + l) break;
      start += l;
    }
    along(i, s - start, px, py);
  }
  // The point at distance w from the start of segment i along its
  // direction.
  void along(int32_t i, double w, double* px, double* py) const {
    const double l = segment(i);
    // A segment of length 0 yields its start point. The factor is not limited to 0 to 1, so a
    // distance outside the segment lands on its extension.
    const double k = l > 0 ? w / l : 0;
    *px = x_[i] + k * (double(x_[i + 1]) - x_[i]);
    *py = y_[i] + k * (double(y_[i + 1]) - y_[i]);
  }
  const T* x_;
  const T* y_;
  int32_t n_;

 private:
  double total_ = 0;
};

// The points a beam is drawn along: view and pixel positions of the
// first and the last edge point, or of all of them while the deformed
// system is shown. Up to 50 points in place, more in an allocation.
class BeamPath {
 public:
  enum Result { nothing, ready, noMemory };

  Result take(ViewProps* view, ScenePrimitive* beam, bool polylineAllowed) {
    if (!view) return nothing;
    // This call comes before diagramPoints(), whose entries are read up to the count it returns.
    const int32_t found = collectEdgePoints(view->scene, beam);
    if (found <= 0) return nothing;
    const DiagramPoint* p = diagramPoints();
    // Intermediate points count only when the caller allows them, the deformed system is shown and
    // there are more than two; otherwise the path is the straight line from first to last.
    const bool polyline = polylineAllowed && (view->flags & viewDeformed) && found > 2;
    n = polyline ? found : 2;
    if (n > localPoints) {
      // One block holds both coordinates, x in the first n entries and y in the next n. A failed
      // allocation gives null here instead of throwing.
      floats_.reset(new (std::nothrow) float[2 * size_t(n)]);
      ints_.reset(new (std::nothrow) int32_t[2 * size_t(n)]);
      if (!floats_ || !ints_) return noMemory;
      x = floats_.get();
      y = x + n;
      px = ints_.get();
      py = px + n;
    }
    for (int32_t i = 0; i < n; ++i) {
      // With a single point found, both entries are that point and the path has length 0.
      const DiagramPoint& q = p[polyline ? i : (i == 0 ? 0 : found - 1)];
      x[i] = q.base.x;
      y[i] = q.base.y;
      px[i] = q.basePixel.x;
      py[i] = q.basePixel.y;
    }
    return ready;
  }

  static constexpr int32_t localPoints = 50;
  float localX_[localPoints], localY_[localPoints];
  int32_t localPX_[localPoints], localPY_[localPoints];
  int32_t n = 0;
  // These point into the object itself until take switches to an allocation, so a BeamPath must
  // not be moved; the pointers would still refer to the old one.
  float* x = localX_;
  float* y = localY_;
  int32_t* px = localPX_;
  int32_t* py = localPY_;

 private:
  std::unique_ptr<float[]> floats_;
  std::unique_ptr<int32_t[]> ints_;
};

void symbolRecord(FILE* file, double x, double y, float size, float angle, const char* name) {
  std::fprintf(file, "35 %.6g %.6g %.6g %.6g %s\n", float(x), float(y), size, angle, name);
}

void fixedRecord(FILE* file, double x, double y, float size, const char* name) {
  std::fprintf(file, "35 %.6g %.6g %.6g 0 %s\n", float(x), float(y), size, name);
}

// A row of bedding records along the polyline.
void beddingRow(FILE* file, const float x[], const float y[], int32_t count, float value, float spacing, float size,
                float angle) {
  // The sign of the value selects the symbol below, and 0 means no bedding at all.
  if (value == 0 || count < 2) return;
  // An angle from 999.9 up asks for the direction from the first point to the last, in degrees:
  // (0, 0) to (10, 10) gives 45. The one angle serves the whole row, even on a bent line.
  if (angle >= 999.9f) angle = float(Rad_To_Deg(std::atan2(double(y[count - 1]) - y[0], double(x[count - 1]) - x[0])));
  const Polyline<float> line(x, y, count);
  const char* name = value > 0 ? "P-Feder" : "P-Fest";
  forEachRowFraction(line.length(), spacing, [&](double f) {
    double px, py;
    line.at(f * line.length(), &px, &py);
    symbolRecord(file, px, py, size, angle, name);
  });
}

void scissorsRow(FILE* file, const float x[], const float y[], int32_t count) {
  if (count < 2) return;
  const Polyline<float> line(x, y, count);
  // Symbols of 30 u stand 90 u apart, which leaves gaps of twice their size.
  const float size = 30 * unit();
  forEachRowFraction(line.length(), 90 * unit(), [&](double f) {
    double px, py;
    line.at(f * line.length(), &px, &py);
    fixedRecord(file, px, py, size, "SCHERE");
  });
}

// The bounded distance of a hinge: at least 18 u from the start, else at
// most 18 u before the end.
double hingeDistance(double length, double w) {
  const double margin = 18 * unit();
  // With u = 1 and length 100, a distance of 5 becomes 18 and one of 95 becomes 82.
  if (w < margin) return margin;
  if (w > length - margin) return length - margin;
  return w;
}

const char* hingeName(int32_t highlight) { return highlight == 1 ? "FG" : "HINGE"; }

// A bedding row of screen symbols with the direction (c, d).
void screenBeddingRow(int32_t x0, int32_t y0, int32_t x1, int32_t y1, float value, float c, float d, int symbolColour,
                      int fillColour) {
  const double length = std::hypot(double(x1) - x0, double(y1) - y0);
  forEachRowFraction(length, 15.4, [&](double f) {
    const float x = float(x0 + f * (double(x1) - x0)), y = float(y0 + f * (double(y1) - y0));
    // A value of 0 would take the second branch, so the caller has to return before this.
    if (value > 0)
      drawSpringSymbol(x, y, 14, c, d, symbolColour);
    else
      drawFixedSupportSymbol(x, y, 12.6f, c, d, symbolColour, fillColour);
  });
}

// The unit direction of a pixel segment ((1, 0) for a point).
void direction(double dx, double dy, float* c, float* d) {
  const double l = std::hypot(dx, dy);
  *c = l > 0 ? float(dx / l) : 1;
  *d = l > 0 ? float(dy / l) : 0;
}

}  // namespace

// ---- beams ----

bool drawBeamBedding(ViewProps* view, ScenePrimitive* beam, float value, int symbolColour, int fillColour) {
  if (value == 0) return true;
  BeamPath path;
  const BeamPath::Result r = path.take(view, beam, true);
  // Nothing to draw counts as success; false is left for failed memory. The other beam functions
  // follow the same rule.
  if (r != BeamPath::ready) return r == BeamPath::nothing;
  if (path.n == 2)
    drawBeddingAlongLine(path.px[0], path.py[0], path.px[1], path.py[1], value, symbolColour, fillColour);
  else
    drawBeddingAlongPolyline(path.px, path.py, path.n, value, symbolColour);
  return true;
}

bool plotBeamBedding(FILE* file, ViewProps* view, ScenePrimitive* beam, float value) {
  if (value == 0) return true;
  BeamPath path;
  const BeamPath::Result r = path.take(view, beam, true);
  if (r != BeamPath::ready) return r == BeamPath::nothing;
  // Size and spacing are equal, so the symbols stand side by side; 999.9 requests the angle of the
  // chord.
  beddingRow(file, path.x, path.y, path.n, value, 49 * unit(), 49 * unit(), 999.9f);
  return true;
}

bool drawDashedZone(ViewProps* view, ScenePrimitive* beam, int colour) {
  // A dashed zone is left out while the deformed system is shown, which is also why take is told
  // not to use a polyline below.
  if (!view || (view->flags & viewDeformed)) return true;
  BeamPath path;
  const BeamPath::Result r = path.take(view, beam, false);
  if (r != BeamPath::ready) return r == BeamPath::nothing;
  geometry::drawOffsetLine(path.px[0], path.py[0], path.px[1], path.py[1], colour, 4);
  return true;
}

bool plotDashedZone(FILE* file, ViewProps* view, ScenePrimitive* beam) {
  if (!view || (view->flags & viewDeformed)) return true;
  BeamPath path;
  const BeamPath::Result r = path.take(view, beam, false);
  if (r != BeamPath::ready) return r == BeamPath::nothing;
  plotOffsetDashedLine(file, path.x[0], path.y[0], path.x[1], path.y[1], 20 * unit());
  return true;
}

bool drawBeamHinges(ViewProps* view, ScenePrimitive* beam, int32_t count, const float fractions[], int32_t highlight) {
  BeamPath path;
  const BeamPath::Result r = path.take(view, beam, true);
  if (r != BeamPath::ready) return r == BeamPath::nothing;
  if (path.n == 2)
    geometry::drawMarkersAlongLine(path.px[0], path.py[0], path.px[1], path.py[1], count, fractions, highlight);
  else
    geometry::drawMarkersAlongPolyline(path.px, path.py, path.n, count, fractions, highlight);
  return true;
}

bool plotBeamHinges(FILE* file, ViewProps* view, ScenePrimitive* beam, int32_t count, const float fractions[],
                    int32_t highlight) {
  BeamPath path;
  const BeamPath::Result r = path.take(view, beam, true);
  if (r != BeamPath::ready) return r == BeamPath::nothing;
  if (path.n == 2)
    plotHingesAlongLine(file, path.x[0], path.y[0], path.x[1], path.y[1], count, fractions, highlight);
  else
    plotHingesAlongPolyline(file, path.x, path.y, path.n, count, fractions, highlight);
  return true;
}

bool drawCompressionFailureMarks(ViewProps* view, ScenePrimitive* beam) {
  BeamPath path;
  const BeamPath::Result r = path.take(view, beam, true);
  if (r != BeamPath::ready) return r == BeamPath::nothing;
  if (path.n == 2)
    geometry::drawMarkerLine(path.px[0], path.py[0], path.px[1], path.py[1]);
  else
    geometry::drawMarkerPolyline(path.px, path.py, path.n);
  return true;
}

bool plotCompressionFailureMarks(FILE* file, ViewProps* view, ScenePrimitive* beam) {
  BeamPath path;
  const BeamPath::Result r = path.take(view, beam, true);
  if (r != BeamPath::ready) return r == BeamPath::nothing;
  scissorsRow(file, path.x, path.y, path.n);
  return true;
}

// ---- screen rows ----

void drawBeddingAlongLine(int32_t x0, int32_t y0, int32_t x1, int32_t y1, float value, int symbolColour,
                          int fillColour) {
  drawBeddingAlongLineRotated(x0, y0, x1, y1, value, 0, symbolColour, fillColour);
}

void drawBeddingAlongLineRotated(int32_t x0, int32_t y0, int32_t x1, int32_t y1, float value, float angle,
                                 int symbolColour, int fillColour) {
  if (value == 0) return;
  float c, d;
  direction(double(x1) - x0, double(y1) - y0, &c, &d);
  if (angle != 0) {
    const double a = Deg_To_Rad(angle);
    // Both components are computed before either is stored, since td still needs the old c.
    // Direction (1, 0) with an angle of 90 becomes (0, -1).
    const float tc = float(c * std::cos(a) + d * std::sin(a)), td = float(-c * std::sin(a) + d * std::cos(a));
    c = tc;
    d = td;
  }
  screenBeddingRow(x0, y0, x1, y1, value, c, d, symbolColour, fillColour);
}

void drawBeddingAlongPolyline(const int32_t x[], const int32_t y[], int32_t count, float value, int symbolColour) {
  // This row consists of springs, so a value that is not positive draws nothing.
  if (!(value > 0) || count < 2) return;
  float c, d;
  // One direction, from the first point to the last, is used for the whole row, so the symbols
  // stay parallel where the line bends.
  direction(double(x[count - 1]) - x[0], double(y[count - 1]) - y[0], &c, &d);
  const Polyline<int32_t> line(x, y, count);
  forEachRowFraction(line.length(), 15.4, [&](double f) {
    double px, py;
    line.at(f * line.length(), &px, &py);
    drawSpringSymbol(float(px), float(py), 14, c, d, symbolColour);
  });
}

// ---- plot rows ----

void plotHingesAlongLine(FILE* file, float x0, float y0, float x1, float y1, int32_t count, const float fractions[],
                         int32_t highlight) {
  const float x[2] = {x0, x1}, y[2] = {y0, y1};
  plotHingesAlongPolyline(file, x, y, 2, count, fractions, highlight);
}

void plotHingesAlongPolyline(FILE* file, const float x[], const float y[], int32_t points, int32_t count,
                             const float fractions[], int32_t highlight) {
  // At least one point is required because x[0] and y[0] are read for a line without length.
  if (points < 1 || count < 1) return;
  const float size = 32 * unit();
  const char* name = hingeName(highlight);
  const Polyline<float> line(x, y, points);
  const double total = line.length();
  // All hinges would fall on the same spot, so one symbol stands for them and the fractions are
  // not read.
  if (!(total > 0)) {
    fixedRecord(file, x[0], y[0], size, name);
    return;
  }
  for (int32_t k = 0; k < count; ++k) {
    const double h = total * double(fractions[k]);
    // The unbounded h picks the segment, while the bounded distance gives the place along that
    // segment's direction.
    const double bounded = hingeDistance(total, h);
    // The segment whose range [start, end) holds h; the first range also
    // takes what lies before it, the last is open at its end. Segments of
    // length 0 hold nothing.
    int32_t segment = -1;
    double start = 0, segmentStart = 0;
    for (int32_t i = 0; i + 1 < points; ++i) {
      const double l = line.segment(i);
      if (l > 0) {
        // With lengths 10, 0 and 20, h = 10 passes over the empty segment and settles on the
        // third, with segmentStart 10. As the total is above 0, some segment has a length and the
        // index is set when the loop ends.
        if (segment < 0 || h >= start) {
          segment = i;
          segmentStart = start;
        }
        if (h < start + l) break;
      }
      start += l;
    }
    double px, py;
    line.along(segment, bounded - segmentStart, &px, &py);
    fixedRecord(file, px, py, size, name);
  }
}

void plotScissorsAlongLine(FILE* file, float x0, float y0, float x1, float y1) {
  const float x[2] = {x0, x1}, y[2] = {y0, y1};
  scissorsRow(file, x, y, 2);
}

void plotScissorsAlongPolyline(FILE* file, const float x[], const float y[], int32_t points) {
  scissorsRow(file, x, y, points);
}

void plotBeddingAlongLine(FILE* file, float x0, float y0, float x1, float y1, float value, float factor, float angle) {
  const float x[2] = {x0, x1}, y[2] = {y0, y1};
  plotBeddingAlongPolyline(file, x, y, 2, value, factor, angle);
}

void plotBeddingAlongPolyline(FILE* file, const float x[], const float y[], int32_t points, float value, float factor,
                              float angle) {
  // The factor scales spacing and size together, so the symbols keep touching; a factor of 0 draws
  // none.
  const float step = 70 * unit() * factor;
  beddingRow(file, x, y, points, value, step, step, angle);
}

void plotOffsetDashedLine(FILE* file, float x0, float y0, float x1, float y1, float offset) {
  const double dx = double(x1) - x0, dy = double(y1) - y0;
  const double length = std::hypot(dx, dy);
  if (!(length > 0)) return;
  // The chord turned by a quarter and stretched to the offset: (0, 0) to (10, 0) with offset 2 is
  // drawn at y = 2, and a negative offset moves it to the other side.
  const double nx = -dy / length * offset, ny = dx / length * offset;
  float& dash = phase();
  // Written with the phase left by the previous zone, before it is moved on below.
  std::fprintf(file, "30\n4 1\n37 1 %.6g %.6g\n1 %.6g %.6g %.6g %.6g\n31\n", 15 * unit(), dash, float(x0 + nx),
               float(y0 + ny), float(x1 + nx), float(y1 + ny));
  const float period = 30 * unit();
  // With u = 1 the period is 30, so a line of 100 from phase 0 leaves 10 for the next one. A
  // period of 0 is kept out, since the remainder would be NaN and stay in the stored phase.
  if (period > 0) dash = std::fmod(float(length) + dash, period);
}

float dashPhase() { return phase(); }
// The value is stored as given; the next dashed line writes it and then reduces it to the period.
void setDashPhase(float value) { phase() = value; }

}  // namespace view
