/*
 * Builds the eight corners of a box around a beam element and paints it, in pixels on the screen
 * or as text records in a plot file. Both entry points first drop an element whose two ends are
 * out of sight, then let beamBoxCorners fill a BeamBox and return the corner lying farthest back.
 * drawBox turns the corners into faces and edges and hands them to an output type, ScreenOut or
 * PlotOut, so one set of rules picks faces, colours and edges for both. The face and edge tables
 * rely on the corner numbering that beamBoxCorners makes from ring.
 */
#include "kestravo/view/beam_box.h"

#include "kestravo/geometry/transform.h"
#include "kestravo/geometry/viewport_map.h"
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

constexpr uint32_t flagContours = 0x40;
constexpr int32_t fixedPen = 100;
constexpr int32_t greyFill = 11;

// The section corners (y, z) in units of half the height and half the width.
constexpr float ring[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};

// The six faces with the part of the element flags that chooses them.
struct Face {
  int corner[4];
  int32_t part;
};
// Corner numbers are 4 * end + k with k an index into ring, so a side such as {1, 2, 6, 5} joins
// two start corners to the same two of the end. The corners run round the face; the split into two
// triangles and record 18 depend on that order.
constexpr Face faces[6] = {{{0, 1, 2, 3}, beamBoxStart}, {{4, 5, 6, 7}, beamBoxEnd},   {{0, 1, 5, 4}, beamBoxSides},
                           {{1, 2, 6, 5}, beamBoxSides}, {{2, 3, 7, 6}, beamBoxSides}, {{3, 0, 4, 7}, beamBoxSides}};

// The twelve edges: the start ring, the end ring, the four along.
struct Edge {
  int from, to;
  int32_t part;
};
constexpr Edge edges[12] = {{0, 1, beamBoxStart}, {1, 2, beamBoxStart}, {2, 3, beamBoxStart}, {3, 0, beamBoxStart},
                            {4, 5, beamBoxEnd},   {5, 6, beamBoxEnd},   {6, 7, beamBoxEnd},   {7, 4, beamBoxEnd},
                            {0, 4, beamBoxSides}, {1, 5, beamBoxSides}, {2, 6, beamBoxSides}, {3, 7, beamBoxSides}};

// Without a current view or its system properties the box counts as not flat and is turned by the
// end orientations.
bool flatBox() {
  const ViewProps* view = kestravo::viewerState().currentView;
  return view && view->systemProps && (view->systemProps->projectionFlags & projectionFixedFrame);
}

// The low four bits must equal 1 exactly: a status of 0x21 passes, 0x3 does not.
bool hasValue(const SceneVertex* v) { return (v->status & 0xF) == 1; }

bool contourFill(const ScenePrimitive* element) {
  return (systemDisplayFlags() & flagContours) && kestravo::viewerState().contourProps &&
         (hasValue(element->a) || hasValue(element->b));
}

// The start ring takes the start value, the end ring the end value.
float value(const ScenePrimitive* element, int corner) { return corner < 4 ? element->a->value : element->b->value; }

bool faceShown(const Face& face, int32_t flags, int hiddenCorner) {
  if (!(flags & face.part)) return false;
  // With corner 6 hidden the end face, {1, 2, 6, 5} and {2, 3, 7, 6} drop out. A corner lies on
  // exactly three faces, so with all parts chosen three remain.
  for (int k : face.corner)
    if (k == hiddenCorner) return false;
  return true;
}

// The two outputs of a box; a face is the quad (a, b, c, d) with the values
// (va, vb, vc, vd), filled as the triangles (a, b, c) and (c, d, a).
struct ScreenOut {
  // Borrowed from the BeamBox of the caller, which must outlive this object.
  const PixelPoint* p;
  int slot;
  void contour(const int k[4], const float v[4]) const {
    pxCnt3(p[k[0]].x, p[k[0]].y, v[0], p[k[1]].x, p[k[1]].y, v[1], p[k[2]].x, p[k[2]].y, v[2], slot);
    pxCnt3(p[k[2]].x, p[k[2]].y, v[2], p[k[3]].x, p[k[3]].y, v[3], p[k[0]].x, p[k[0]].y, v[0], slot);
  }
  void grey(const int k[4]) const {
    pxFgc(LGREY_CI);
    pxTri(p[k[0]].x, p[k[0]].y, p[k[1]].x, p[k[1]].y, p[k[2]].x, p[k[2]].y);
    pxTri(p[k[2]].x, p[k[2]].y, p[k[3]].x, p[k[3]].y, p[k[0]].x, p[k[0]].y);
  }
  void edge(int from, int to) const {
    pxFgc(BLACK_CI);
    pxLine(p[from].x, p[from].y, p[to].x, p[to].y);
  }
};

struct PlotOut {
  FILE* file;
  const Vector3D* p;
  void contour(const int k[4], const float v[4]) const {
    std::fprintf(file, "46 %.6g %.6g %.6g %.6g %.6g %.6g %.6g %.6g %.6g\n", p[k[0]].x, p[k[0]].y, v[0], p[k[1]].x,
                 p[k[1]].y, v[1], p[k[2]].x, p[k[2]].y, v[2]);
    std::fprintf(file, "46 %.6g %.6g %.6g %.6g %.6g %.6g %.6g %.6g %.6g\n", p[k[2]].x, p[k[2]].y, v[2], p[k[3]].x,
                 p[k[3]].y, v[3], p[k[0]].x, p[k[0]].y, v[0]);
  }
  void grey(const int k[4]) const {
    plotFill(file, greyFill);
    std::fprintf(file, "18 4 %.6g %.6g %.6g %.6g %.6g %.6g %.6g %.6g\n", p[k[0]].x, p[k[0]].y, p[k[1]].x, p[k[1]].y,
                 p[k[2]].x, p[k[2]].y, p[k[3]].x, p[k[3]].y);
  }
  void edge(int from, int to) const { plotLine(file, p[from].x, p[from].y, p[to].x, p[to].y, fixedPen, 1, -1); }
};

// The chosen faces less those at the hidden corner, then the chosen edges.
template <class Out>
void drawBox(const Out& out, const ScenePrimitive* element, int32_t flags, int hidden) {
  const bool contour = contourFill(element);
  for (const Face& face : faces) {
    if (!faceShown(face, flags, hidden)) continue;
    if (contour) {
      float v[4];
      // The side {1, 2, 6, 5} gets (start, start, end, end) and so a gradient along the element,
      // while the start face gets the start value four times and a single colour.
      for (int i = 0; i < 4; ++i) v[i] = value(element, face.corner[i]);
      out.contour(face.corner, v);
    } else {
      out.grey(face.corner);
    }
  }
  // Edges come after the fills, which would otherwise cover them, and are not tested against the
  // hidden corner.
  for (const Edge& edge : edges)
    if (flags & edge.part) out.edge(edge.from, edge.to);
}

}  // namespace

int beamBoxCorners(const geometry::Transform3D& modelToView, const geometry::ViewportMap& viewport,
                   const ScenePrimitive* element, const BeamBoxSection& section, BeamBox* box) {
  const float hh = section.height / 2, hw = section.width / 2;
  const SceneVertex* ends[2] = {element->a, element->b};
  if (flatBox()) {
    const Vector3D s = ends[0]->view, e = ends[1]->view;
    // The chord turned by a quarter: from (0, 0) to (10, 0) it gives (0, 1), so a width of 4 puts
    // the corners at y = -2 and y = 2.
    const Vector2D n = Vector2D{s.y - e.y, e.x - s.x}.normalized();
    for (int end = 0; end < 2; ++end)
      for (int k = 0; k < 4; ++k) {
        const Vector3D& p = ends[end]->view;
        box->corner[4 * end + k] = {p.x + n.x * hw * ring[k][1], p.y + n.y * hw * ring[k][1], p.z + hh * ring[k][0]};
      }
  } else {
    const geometry::Quaternion* turn[2] = {&section.startOrientation, &section.endOrientation};
    for (int end = 0; end < 2; ++end)
      for (int k = 0; k < 4; ++k) {
        // The local x is 0 because a ring lies in the plane across the element at its end; rotate
        // then changes the vector in place.
        Vector3D local{0, hh * ring[k][0], hw * ring[k][1]};
        turn[end]->rotate(local);
        box->corner[4 * end + k] = modelToView.applyTo(ends[end]->model + local);
      }
  }
  int farthest = 0;
  for (int k = 0; k < 8; ++k) {
    box->pixel[k] = viewport.worldToPixel({box->corner[k].x, box->corner[k].y});
    // The strict comparison keeps the lowest index among equals. A flat box with both ends at z =
    // 0 and height 2 has corners 0, 3, 4 and 7 at -1, and 0 is returned.
    if (box->corner[k].z < box->corner[farthest].z) farthest = k;
  }
  return farthest;
}

void drawBeamBox(const ScenePrimitive* element, int32_t flags, const BeamBoxSection& section) {
  const ViewScene* scene = currentScene();
  if (!scene) return;
  const PixelPoint ends[2] = {{element->a->pixelX, element->a->pixelY}, {element->b->pixelX, element->b->pixelY}};
  // The test looks at the ends of the axis alone, not at the corners of the box.
  if (beyondPicture(ends, 2)) return;
  BeamBox box;
  const int hidden = beamBoxCorners(scene->transform.model, scene->viewport, element, section, &box);
  const ui::ContourProps* contours = kestravo::viewerState().contourProps;
  // Slot 0 is a mere filler when no contour properties are bound, as contourFill then chooses
  // grey.
  drawBox(ScreenOut{box.pixel, contours ? contours->contourMode : 0}, element, flags, hidden);
}

void plotBeamBox(FILE* file, const ScenePrimitive* element, int32_t flags, const BeamBoxSection& section) {
  const Vector2D ends[2] = {{element->a->view.x, element->a->view.y}, {element->b->view.x, element->b->view.y}};
  if (outsideWindow(ends, 2)) return;
  busyTick();
  // The plain line replaces faces and edges, whatever other flags are set, but still comes after
  // the window test and the busy hook.
  if (flags & beamBoxPlainLine) {
    plotLine(file, ends[0].x, ends[0].y, ends[1].x, ends[1].y, fixedPen, 7, -1);
    return;
  }
  // Pixels only where a scene maps them; the records use view coordinates.
  static const geometry::ViewportMap noViewport{};
  const ViewScene* scene = currentScene();
  BeamBox box;
  const int hidden =
      beamBoxCorners(plotSection().modelToView, scene ? scene->viewport : noViewport, element, section, &box);
  drawBox(PlotOut{file, box.corner}, element, flags, hidden);
}

}  // namespace view
