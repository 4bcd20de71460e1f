/*
 * Draws beam elements as flat bands or as bent strips, on the screen through the window library
 * and in plot files as text records. The band functions compute one quad from the two ends and
 * widths, or fall back to a thick line with optional tick marks. The bent functions turn the end
 * rotations into slopes, choose a number of segments from them and run bentElement, which asks
 * bentSegmentCorners for one quad after another and passes it to ScreenOut or PlotOut. All quads
 * share one corner order, start side minus, start side plus, end side plus, end side minus, and
 * edgeChosen and the triangle splits depend on it.
 */
#include "kestravo/view/beam_primitives.h"

#include <cmath>

#include "kestravo/geometry/viewport_map.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/contour_props.h"
#include "kestravo/view/plot_records.h"
#include "kestravo/view/scene.h"
#include "kestravo/view/screen_primitives.h"
#include "kestravo/view/window_library.h"

namespace view {

using geometry::Rotation2D;

namespace {

constexpr uint32_t flagTicks = 0x8, flagOutline = 0x20, flagContours = 0x40, flagFill = 0x40000;
constexpr int32_t fixedPen = 100;
constexpr int32_t greyFill = 11;

Vector2D planar(const SceneVertex* v) { return {v->view.x, v->view.y}; }
PixelPoint pixelOf(const SceneVertex* v) { return {v->pixelX, v->pixelY}; }
// Bits above the low four are ignored, so 0x11 has a value and 0x2 has none.
bool hasValue(const SceneVertex* v) { return (v->status & 0xF) == 1; }

void pixelLine(const PixelPoint& p, const PixelPoint& q) { pxLine(p.x, p.y, q.x, q.y); }

// The unit normal of the chord in the view plane (unit x for a zero chord).
Vector2D chordNormal(const Vector2D& s, const Vector2D& e) { return Vector2D{s.y - e.y, e.x - s.x}.normalized(); }

// The corners go round the outline, so edge i runs from corner i to corner (i + 1) % 4.
struct Band {
  Vector2D corner[4];
};
Band bandCorners(const Vector2D& s, const Vector2D& e, float w1, float w2) {
  // From (0, 0) to (10, 0) with widths 2 and 4 the normal is (0, 1) and the corners are (0, -1),
  // (0, 1), (10, 2), (10, -2).
  const Vector2D m = chordNormal(s, e);
  const float h1 = w1 / 2, h2 = w2 / 2;
  return {{{s.x - m.x * h1, s.y - m.y * h1},
           {s.x + m.x * h1, s.y + m.y * h1},
           {e.x + m.x * h2, e.y + m.y * h2},
           {e.x - m.x * h2, e.y - m.y * h2}}};
}

// The edges of a quad: 0-1 by flag bit 0, 1-2 always, 2-3 by bit 1, 3-0
// always.
bool edgeChosen(int edge, bool startEdge, bool endEdge) {
  // Edges 1 and 3 are the long sides; 0 and 2 cross the element at its start and end.
  return edge == 1 || edge == 3 || (edge == 0 && startEdge) || (edge == 2 && endEdge);
}

// The two outputs of a bent element.
struct ScreenOut {
  int slot = 0;
  void contour(const SegmentCorners& c, float vs, float ve) const {
    const PixelPoint* p = c.pixel;
    // The two triangles share the diagonal from corner 0 to corner 2, with the same value at each
    // of its ends, so the colours meet without a step.
    pxCnt3(p[0].x, p[0].y, vs, p[1].x, p[1].y, vs, p[2].x, p[2].y, ve, slot);
    pxCnt3(p[2].x, p[2].y, ve, p[3].x, p[3].y, ve, p[0].x, p[0].y, vs, slot);
  }
  void grey(const SegmentCorners& c) const {
    const PixelPoint* p = c.pixel;
    // The colour is set on each call because edge leaves black behind between two segments.
    pxFgc(LGREY_CI);
    pxTri(p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y);
    pxTri(p[2].x, p[2].y, p[3].x, p[3].y, p[0].x, p[0].y);
  }
  void edge(const SegmentCorners& c, int i) const {
    pxFgc(BLACK_CI);
    pixelLine(c.pixel[i], c.pixel[(i + 1) % 4]);
  }
};

struct PlotOut {
  FILE* file;
  void contour(const SegmentCorners& c, float vs, float ve) const {
    const Vector3D* p = c.corner;
    std::fprintf(file, "46 %.6g %.6g %.6g %.6g %.6g %.6g %.6g %.6g %.6g\n", p[0].x, p[0].y, vs, p[1].x, p[1].y, vs,
                 p[2].x, p[2].y, ve);
    std::fprintf(file, "46 %.6g %.6g %.6g %.6g %.6g %.6g %.6g %.6g %.6g\n", p[2].x, p[2].y, ve, p[3].x, p[3].y, ve,
                 p[0].x, p[0].y, vs);
  }
  void grey(const SegmentCorners& c) const {
    const Vector3D* p = c.corner;
    plotFill(file, greyFill);
    std::fprintf(file, "18 4 %.6g %.6g %.6g %.6g %.6g %.6g %.6g %.6g\n", p[0].x, p[0].y, p[1].x, p[1].y, p[2].x,
                 p[2].y, p[3].x, p[3].y);
  }
  void edge(const SegmentCorners& c, int i) const {
    const Vector3D& p = c.corner[i];
    const Vector3D& q = c.corner[(i + 1) % 4];
    plotLine(file, p.x, p.y, q.x, q.y, fixedPen, 1, -1);
  }
};

// The segments of a bent element through the output, after the caller's
// clip test.
template <class Out>
void bentElement(const Out& out, const geometry::ViewportMap& viewport, const ScenePrimitive* element, int32_t flags,
                 float t1, float w1, float t2, float w2, int segments) {
  const SceneVertex* start = element->a;
  const SceneVertex* end = element->b;
  const Vector3D s = start->view, e = end->view;
  const Vector3D d{e.x - s.x, e.y - s.y, e.z - s.z};
  // The length includes the depth z, while beta below is taken from the view plane alone.
  const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  const float beta = Vector2D::angleBetween(Vector2D::unitX, {d.x, d.y});
  const uint32_t display = systemDisplayFlags();
  // Contours are a kind of fill: without the fill flag, or with beamNoFill, neither contours nor
  // grey appear and just the outline can remain.
  const bool fill = (display & flagFill) && !(flags & beamNoFill);
  const bool contours = fill && (display & flagContours) && kestravo::viewerState().contourProps &&
                        (hasValue(start) || hasValue(end));
  float vs = start->value, ve = end->value;
  // Values 2 and 6 give 4 at both ends, hence one colour over the whole element.
  if (flags & beamMeanValue) vs = ve = (vs + ve) / 2;

  float tb = 0;
  for (int k = 1; k <= segments; ++k) {
    const float ta = tb;
    // The last parameter is set to exactly 1, since repeated adding of 1 / segments in float may
    // stop beside it and miss the end of the element. Taking ta from the previous tb leaves no gap
    // between neighbours.
    tb = k == segments ? 1.0f : ta + 1.0f / float(segments);
    const SegmentCorners c = bentSegmentCorners(viewport, s, e, length, beta, t1, w1, ta, t2, w2, tb);
    if (contours)
      out.contour(c, vs, ve);
    else if (fill)
      out.grey(c);
    if (!(display & flagOutline)) continue;
    // The cross edges are limited to the first and the last segment; otherwise lines would show at
    // the inner joints.
    for (int edge = 0; edge < 4; ++edge)
      if (edgeChosen(edge, k == 1 && (flags & beamStartEdge), k == segments && (flags & beamEndEdge)))
        out.edge(c, edge);
  }
}

float slopeOf(const Rotation2D& r) { return std::tan(r.angle()); }

}  // namespace

// ---- bands ----

void drawBeamWidthBand(const ScenePrimitive* element, int outlineColour, int lineWidth, int fillColour, int32_t flags,
                       float w1, float w2) {
  const ViewScene* scene = currentScene();
  if (!scene) return;
  const PixelPoint ends[2] = {pixelOf(element->a), pixelOf(element->b)};
  if (beyondPicture(ends, 2)) return;
  const PixelPoint& s = ends[0];
  const PixelPoint& e = ends[1];
  // One positive width is enough, so a band may taper to a point at the other end.
  if (fillColour >= 0 && (w1 > 0 || w2 > 0)) {
    const Band band = bandCorners(planar(element->a), planar(element->b), w1, w2);
    PixelPoint p[4];
    // The band is widened in view coordinates and mapped afterwards, so its width follows the
    // scale of the view, unlike lineWidth, which goes to the window library as it is.
    for (int i = 0; i < 4; ++i) p[i] = scene->viewport.worldToPixel(band.corner[i]);
    pxFgc(fillColour);
    pxTri(p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y);
    pxTri(p[2].x, p[2].y, p[3].x, p[3].y, p[0].x, p[0].y);
    pxFgc(outlineColour);
    for (int edge = 0; edge < 4; ++edge)
      if (edgeChosen(edge, flags & beamStartEdge, flags & beamEndEdge)) pixelLine(p[edge], p[(edge + 1) % 4]);
    if (lineWidth > 0) pxTkLn(s.x, s.y, e.x, e.y, lineWidth);
    return;
  }
  pxFgc(outlineColour);
  pxTkLn(s.x, s.y, e.x, e.y, lineWidth);
  const Vector2D sv = planar(element->a), ev = planar(element->b);
  // Coinciding ends give no direction for a tick to cross.
  if (!(systemDisplayFlags() & flagTicks) || (sv.x == ev.x && sv.y == ev.y)) return;
  // Across the chord as the screen shows it.
  const Vector2D n = Vector2D{float(s.y - e.y), float(e.x - s.x)}.normalized();
  // Integer division: a line width of 4 gives a half length of 2, a width of 5 gives 3.
  const float half = float((lineWidth + 1) / 2);
  // For a level line of width 5 drawn left to right the normal is (0, 1), so nx is 0, ny is 3 and
  // the ticks reach 3 pixels to both sides.
  const int nx = int(std::lround(n.x * half)), ny = int(std::lround(n.y * half));
  pxFgc(kestravo::viewerState().colourSets[0][3]);
  pxLine(s.x - nx, s.y - ny, s.x + nx, s.y + ny);
  pxLine(e.x - nx, e.y - ny, e.x + nx, e.y + ny);
}

void plotBeamWidthBand(FILE* file, const ScenePrimitive* element, int32_t pen, int32_t lineWidth, int32_t fill,
                       int32_t flags, float w1, float w2) {
  const Vector2D ends[2] = {planar(element->a), planar(element->b)};
  if (outsideWindow(ends, 2)) return;
  busyTick();
  const Vector2D& s = ends[0];
  const Vector2D& e = ends[1];
  if (fill >= 0 && (w1 > 0 || w2 > 0)) {
    const Band band = bandCorners(s, e, w1, w2);
    const Vector2D* c = band.corner;
    plotFill(file, fill);
    std::fprintf(file, "18 4 %.6g %.6g %.6g %.6g %.6g %.6g %.6g %.6g\n", c[0].x, c[0].y, c[1].x, c[1].y, c[2].x,
                 c[2].y, c[3].x, c[3].y);
    for (int edge = 0; edge < 4; ++edge)
      if (edgeChosen(edge, flags & beamStartEdge, flags & beamEndEdge))
        plotLine(file, c[edge].x, c[edge].y, c[(edge + 1) % 4].x, c[(edge + 1) % 4].y, pen, 1, -1);
    // The centre line goes last, over the fill and the thin edges.
    if (lineWidth > 0) plotLine(file, s.x, s.y, e.x, e.y, pen, lineWidth, -1);
    return;
  }
  plotLine(file, s.x, s.y, e.x, e.y, pen, lineWidth, -1);
  if (!(systemDisplayFlags() & flagTicks) || (s.x == e.x && s.y == e.y)) return;
  const Vector2D m = chordNormal(s, e);
  // Computed in floating point and scaled to the plot: width 4 at a mark scale of 0.5 gives 1.25.
  // There is no rounding to whole units as on the screen.
  const float half = float(lineWidth + 1) * plotSection().markScale / 2;
  for (const Vector2D& p : ends)
    plotLine(file, p.x - m.x * half, p.y - m.y * half, p.x + m.x * half, p.y + m.y * half, fixedPen, 1, -1);
}

// ---- bent elements ----

int bentSegmentCount(float t1, float t2) {
  // The absolute values keep opposite slopes from cancelling. Slopes 0.2 and -0.1 add up to 0.3,
  // which gives 3.15 and so 3 segments; two slopes of 0 give 1.
  const int n = int((std::fabs(t1) + std::fabs(t2)) * 7.161972494614556 + 1.0);
  return n < 1 ? 1 : n;
}

float bentDeflection(float length, float t1, float t2, float t) {
  // The factor of t1 is (1 - t) squared and that of t2 is (t - 1) * t, so the result is 0 at both
  // ends. For length 10, slopes 0.1 and -0.1 and t = 0.5 it is 10 * 0.5 * (0.025 + 0.025) = 0.25.
  return length * t * ((1 + (t - 2) * t) * t1 + (t - 1) * t * t2);
}

float bentSlopeAngle(float t1, float t2, float t) {
  // The derivative of bentDeflection divided by the length, which therefore cancels out. It gives
  // t1 at t = 0 and t2 at t = 1; slopes 0.1 and -0.1 give 0 in the middle. A change to one of the
  // two formulas needs the matching change in the other.
  return std::atan((1 + (3 * t - 4) * t) * t1 + t * (3 * t - 2) * t2);
}

SegmentCorners bentSegmentCorners(const geometry::ViewportMap& viewport, const Vector3D& s, const Vector3D& e,
                                  float length, float beta, float t1, float w1, float ta, float t2, float w2,
                                  float tb) {
  const float cb = std::cos(beta), sb = std::sin(beta);
  // The centre line at t: on the chord, moved across it by the deflection.
  auto centre = [&](float t) {
    const float v = bentDeflection(length, t1, t2, t);
    // The deflection moves the point along (-sb, cb), the chord direction turned by a quarter; z
    // is not deflected and runs straight from end to end.
    return Vector3D{s.x + t * (e.x - s.x) - v * sb, s.y + t * (e.y - s.y) + v * cb, s.z + t * (e.z - s.z)};
  };
  // Half the width across the bent line at t.
  auto across = [&](float t, float width) {
    // The angle is that of the bent line, not of the chord, so the width is measured square to the
    // curve. At angle 0 a width of 4 gives (0, 2).
    const float angle = beta + bentSlopeAngle(t1, t2, t);
    return Vector2D{-width / 2 * std::sin(angle), width / 2 * std::cos(angle)};
  };
  const Vector3D pa = centre(ta), pb = centre(tb);
  const Vector2D ha = across(ta, w1), hb = across(tb, w2);
  SegmentCorners c;
  c.corner[0] = {pa.x - ha.x, pa.y - ha.y, pa.z};
  c.corner[1] = {pa.x + ha.x, pa.y + ha.y, pa.z};
  c.corner[2] = {pb.x + hb.x, pb.y + hb.y, pb.z};
  c.corner[3] = {pb.x - hb.x, pb.y - hb.y, pb.z};
  for (int i = 0; i < 4; ++i) c.pixel[i] = viewport.worldToPixel({c.corner[i].x, c.corner[i].y});
  return c;
}

void drawBeamElementRotated(const ScenePrimitive* element, int32_t flags, const Rotation2D& r1, float w1,
                            const Rotation2D& r2, float w2) {
  const ViewScene* scene = currentScene();
  if (!scene) return;
  const PixelPoint ends[2] = {pixelOf(element->a), pixelOf(element->b)};
  // The test uses the end points, which the deflection leaves in place; the bulge between them is
  // not looked at.
  if (beyondPicture(ends, 2)) return;
  const float t1 = slopeOf(r1), t2 = slopeOf(r2);
  const ui::ContourProps* contours = kestravo::viewerState().contourProps;
  const ScreenOut out{contours ? contours->contourMode : 0};
  bentElement(out, scene->viewport, element, flags, t1, w1, t2, w2, bentSegmentCount(t1, t2));
}

void plotBeamElementRotated(FILE* file, const ScenePrimitive* element, int32_t flags, const Rotation2D& r1, float w1,
                            const Rotation2D& r2, float w2) {
  const Vector2D ends[2] = {planar(element->a), planar(element->b)};
  if (outsideWindow(ends, 2)) return;
  busyTick();
  // Widths and rotations have no effect on the plain line, so the slopes are not computed before
  // it.
  if (flags & beamPlainLine) {
    plotLine(file, ends[0].x, ends[0].y, ends[1].x, ends[1].y, fixedPen, 7, -1);
    return;
  }
  const float t1 = slopeOf(r1), t2 = slopeOf(r2);
  // The plot writes view coordinates; pixels only where a scene maps them.
  static const geometry::ViewportMap noViewport{};
  const ViewScene* scene = currentScene();
  bentElement(PlotOut{file}, scene ? scene->viewport : noViewport, element, flags, t1, w1, t2, w2,
              bentSegmentCount(t1, t2));
}

void drawBeamElement(const ScenePrimitive* element, int32_t flags, float w1, float w2) {
  // Identity rotations give slopes of 0, hence no deflection and a single quad.
  drawBeamElementRotated(element, flags, Rotation2D::identity, w1, Rotation2D::identity, w2);
}

void plotBeamElement(FILE* file, const ScenePrimitive* element, int32_t flags, float w1, float w2) {
  plotBeamElementRotated(file, element, flags, Rotation2D::identity, w1, Rotation2D::identity, w2);
}

}  // namespace view
