/*
 * Paints a triangle face in three layers, fill first, then isolines, then edges, so that the lines
 * stay visible on top. The screen path works on pixels and computes every isoline itself, while
 * the record path writes view coordinates and leaves the isolines as corner values plus a spacing.
 * Both read the display flags and the current view's system properties afresh on each call and
 * walk the same two tables, so a new edge or isoline set belongs in a table.
 */
#include "kestravo/view/contour_triangle.h"

#include <cmath>

#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/contour_props.h"
#include "kestravo/ui/system_props.h"
#include "kestravo/view/plot_records.h"
#include "kestravo/view/scene.h"
#include "kestravo/view/screen_primitives.h"
#include "kestravo/view/view_props.h"
#include "kestravo/view/window_library.h"

namespace view {

namespace {

constexpr uint32_t flagThinEdges = 0x8, flagHiddenEdges = 0x10, flagOuterEdges = 0x20, flagIsoline1 = 0x100,
                   flagIsoline2 = 0x200, flagContourFill = 0x400;
constexpr int32_t fixedPen = 100;
constexpr int32_t greyFill = 2, greyExtendedFill = 7;
// Beyond one line per pixel more isolines would only fill the face.
constexpr double maxIsolines = 4096;

// The edge sets: the display flag, the face-flag bits of the edges 0-1,
// 1-2, 2-0 and their width.
struct EdgeSet {
  uint32_t displayFlag;
  int shift;
  int width;
};
constexpr EdgeSet edgeSets[3] = {{flagThinEdges, 0, 1}, {flagHiddenEdges, 8, 3}, {flagOuterEdges, 4, 3}};

// One isoline set: the display flag, the scalar of a vertex, and the
// system properties' limit and level of that scalar.
struct IsolineSet {
  uint32_t displayFlag;
  float SceneVertex::*scalar;
  float ui::SystemProps::*limit;
  float ui::SystemProps::*level;
};
constexpr IsolineSet isolineSets[2] = {
    {flagIsoline1, &SceneVertex::u, &ui::SystemProps::size1, &ui::SystemProps::scale1},
    {flagIsoline2, &SceneVertex::v, &ui::SystemProps::size2, &ui::SystemProps::scale2}};

const SceneVertex* corner(const ScenePrimitive* face, int k) { return k == 0 ? face->a : k == 1 ? face->b : face->c; }

// The isoline function at a corner: its scalar less the limit and 0.01.
float isolineValue(const SceneVertex* v, const ui::SystemProps& system, const IsolineSet& set) {
  // The line k = 0 therefore lies 0.01 above the limit: with limit 2, a scalar of 2 gives -0.01,
  // so a face lying wholly at its limit gets no such line.
  return v->*set.scalar - (system.*set.limit + 0.01f);
}

bool viewShades() {
  const ViewProps* view = kestravo::viewerState().currentView;
  return view && (view->flags & viewLightShading);
}

// Null without a current view, so callers test the result before reading limits or levels.
const ui::SystemProps* systemProps() {
  const ViewProps* view = kestravo::viewerState().currentView;
  return view ? view->systemProps : nullptr;
}

// The lines f = k level across a triangle of the pixels p with the corner
// values f.
void drawIsolines(const PixelPoint p[3], const float f[3], float level) {
  const float low = std::fmin(f[0], std::fmin(f[1], f[2])), high = std::fmax(f[0], std::fmax(f[1], f[2]));
  const double first = std::ceil(low / level), last = std::floor(high / level);
  // Written as a negated comparison so that a NaN difference also returns. When no multiple of
  // level lies in the range, last is below first and the loop does not run.
  if (!(last - first < maxIsolines)) return;
  for (double k = first; k <= last; ++k) {
    const double c = k * level;
    double x[3], y[3];
    int n = 0;
    for (int i = 0; i < 3 && n < 2; ++i) {
      const int j = (i + 1) % 3;
      // Equal corner values would divide by zero below. An edge lying wholly on the line is still
      // drawn, because the other two edges each yield one of its ends.
      if (f[i] == f[j] || (f[i] - c) * (f[j] - c) > 0) continue;
      const double t = (c - f[i]) / (f[j] - f[i]);
      const double px = p[i].x + t * (p[j].x - p[i].x), py = p[i].y + t * (p[j].y - p[i].y);
      // A line through a corner meets both of its edges there.
      if (n == 1 && std::lround(px) == std::lround(x[0]) && std::lround(py) == std::lround(y[0])) continue;
      x[n] = px;
      y[n] = py;
      ++n;
    }
    // A line that only touches one corner leaves a single point and draws nothing.
    if (n == 2) pxLine(int(std::lround(x[0])), int(std::lround(y[0])), int(std::lround(x[1])), int(std::lround(y[1])));
  }
}

}  // namespace

void drawContourTriangle(const ScenePrimitive* face) {
  const PixelPoint p[3] = {
      {face->a->pixelX, face->a->pixelY}, {face->b->pixelX, face->b->pixelY}, {face->c->pixelX, face->c->pixelY}};
  if (beyondPicture(p, 3)) return;
  const uint32_t display = systemDisplayFlags();
  const ui::SystemProps* system = systemProps();
  const ui::ContourProps* contours = kestravo::viewerState().contourProps;
  // The shades take their palette slot from the system properties, so without those the contour
  // properties decide.
  const bool shades = viewShades() && system;
  if ((display & flagContourFill) && (shades || contours)) {
    const int slot = shades ? system->paletteSlot : contours->contourMode;
    pxCnt3(p[0].x, p[0].y, face->a->value, p[1].x, p[1].y, face->b->value, p[2].x, p[2].y, face->c->value, slot);
  } else {
    const int x[3] = {p[0].x, p[1].x, p[2].x}, y[3] = {p[0].y, p[1].y, p[2].y};
    pxFgc(LGREY_CI);
    pxTriEx(3, x, y);
  }
  pxFgc(BLACK_CI);
  if (system) {
    for (const IsolineSet& set : isolineSets) {
      const float level = system->*set.level;
      // The negated test also skips a NaN level.
      if (!(display & set.displayFlag) || !(level > 0)) continue;
      const float f[3] = {isolineValue(face->a, *system, set), isolineValue(face->b, *system, set),
                          isolineValue(face->c, *system, set)};
      drawIsolines(p, f, level);
    }
  }
  for (const EdgeSet& set : edgeSets) {
    if (!(display & set.displayFlag)) continue;
    for (int k = 0; k < 3; ++k) {
      // For the outer set, shift 4 and k = 2 test bit 6, the edge from corner 2 back to corner 0.
      if (!(face->flags & (1u << (set.shift + k)))) continue;
      const PixelPoint& s = p[k];
      const PixelPoint& e = p[(k + 1) % 3];
      if (set.width > 1)
        pxTkLn(s.x, s.y, e.x, e.y, set.width);
      else
        pxLine(s.x, s.y, e.x, e.y);
    }
  }
}

void plotContourTriangle(FILE* file, const ScenePrimitive* face) {
  const Vector2D p[3] = {
      {face->a->view.x, face->a->view.y}, {face->b->view.x, face->b->view.y}, {face->c->view.x, face->c->view.y}};
  if (outsideWindow(p, 3)) return;
  busyTick();
  const uint32_t display = systemDisplayFlags();
  if (display & flagContourFill) {
    const bool shades = viewShades();
    float value[3];
    // Shaded values are reversed, so 0.25 is written as 0.75.
    for (int k = 0; k < 3; ++k) value[k] = shades ? 1 - corner(face, k)->value : corner(face, k)->value;
    std::fprintf(file, "46 %.6g %.6g %.6g %.6g %.6g %.6g %.6g %.6g %.6g\n", p[0].x, p[0].y, value[0], p[1].x, p[1].y,
                 value[1], p[2].x, p[2].y, value[2]);
  } else {
    // Read once, so that the closing reset matches the fill that was opened.
    const bool colour = plotColourOutput();
    if (colour)
      plotExtendedFill(file, greyExtendedFill);
    else
      plotFill(file, greyFill);
    std::fprintf(file, "18 3 %.6g %.6g %.6g %.6g %.6g %.6g\n", p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y);
    if (colour) plotExtendedFill(file, 0);
  }
  if (const ui::SystemProps* system = systemProps()) {
    for (const IsolineSet& set : isolineSets) {
      if (!(display & set.displayFlag)) continue;
      plotPenState(file, fixedPen, 2);
      // The corner values already have the limit taken off, so the spacing counts from there.
      std::fprintf(file, "45 %.6g %.6g %.6g %.6g %.6g %.6g %.6g %.6g %.6g %.6g\n", p[0].x, p[0].y,
                   isolineValue(face->a, *system, set), p[1].x, p[1].y, isolineValue(face->b, *system, set), p[2].x,
                   p[2].y, isolineValue(face->c, *system, set), system->*set.level);
    }
  }
  for (const EdgeSet& set : edgeSets) {
    if (!(display & set.displayFlag)) continue;
    for (int k = 0; k < 3; ++k)
      if (face->flags & (1u << (set.shift + k)))
        plotLine(file, p[k].x, p[k].y, p[(k + 1) % 3].x, p[(k + 1) % 3].y, fixedPen, set.width, -1);
  }
}

}  // namespace view
