/*
 * Draws edges, markers, labels and face outlines through the window library and answers hit tests
 * for several sorts of primitive. The line and marker functions take the scene of the current
 * view, map model vertices to pixels, and give up without a scene or when the points fall outside
 * the picture. The label functions use the pixel position stored in the vertex instead. The hit
 * functions share one template that first asks the system's display options. A per-run print
 * generator switch turns off the highlights and the hits.
 */
#include "kestravo/view/screen_primitives.h"

#include "kestravo/geometry/geometric.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/system_props.h"
#include "kestravo/view/label_placement.h"
#include "kestravo/view/plot_records.h"
#include "kestravo/view/scene.h"
#include "kestravo/view/view_props.h"
#include "kestravo/view/window_library.h"

namespace view {

using kestravo::viewerState;

namespace {

// Whether the run is the print-list generator's.
struct PrintGeneratorPart : kestravo::RunPart {
  bool on = false;
};

bool printGenerator() { return kestravo::runPart<PrintGeneratorPart>().on; }

PixelPoint mapped(const ViewScene* scene, const SceneVertex* v, int a, int b) {
  const PixelPoint p = scene->modelToPixel(v->model);
  return {int16_t(p.x + a), int16_t(p.y + b)};
}

void line(const PixelPoint& p, const PixelPoint& q) { pxLine(p.x, p.y, q.x, q.y); }

// The three corners of a face mapped to pixels and moved by (a, b).
void faceCorners(const ViewScene* scene, const ScenePrimitive* face, int a, int b, PixelPoint corners[3]) {
  corners[0] = mapped(scene, face->a, a, b);
  corners[1] = mapped(scene, face->b, a, b);
  corners[2] = mapped(scene, face->c, a, b);
}

const geometry::Geometric* geometricOf(const toolkit::Thing* object) {
  return dynamic_cast<const geometry::Geometric*>(object);
}

template <uint32_t mask, bool pickTolerance>
int hitIfShown(ScenePrimitive* p, void*, const PixelQuery& query, float weights[3]) {
  // One common bit with the mask is enough. The result is 1 for no hit and 2 for a hit, so it must
  // not be read as true or false.
  if (printGenerator() || !(systemDisplayFlags() & mask)) return 1;
  return p->hitTest(query, weights, pickTolerance ? query.tolerance : 0) ? 2 : 1;
}

}  // namespace

void setPrintGeneratorMode(bool on) { kestravo::runPart<PrintGeneratorPart>().on = on; }
bool printGeneratorMode() { return printGenerator(); }

ViewScene* currentScene() {
  const ViewProps* v = viewerState().currentView;
  return v ? v->scene : nullptr;
}

uint32_t systemDisplayFlags() {
  const ViewProps* v = viewerState().currentView;
  // Without a view the options read as 0, so hitIfShown finds no mask bit and reports no hit.
  return v && v->systemProps ? v->systemProps->options : 0;
}

bool beyondPicture(const PixelPoint* points, int count) {
  const kestravo::PictureRect& r = viewerState().pictureRect;
  // Each flag survives only while all points lie beyond that same side; points on the border count
  // as inside. In a picture from 0 to 100 the ends (-60, 50) and (50, -60) share no side, so the
  // line is not rejected although it misses the picture. With count 0 the answer is true.
  bool left = true, right = true, above = true, below = true;
  for (int k = 0; k < count; ++k) {
    left = left && points[k].x < r.x0;
    right = right && points[k].x > r.x1;
    above = above && points[k].y < r.y0;
    below = below && points[k].y > r.y1;
  }
  return left || right || above || below;
}

bool inPicture(int x, int y) {
  const kestravo::PictureRect& r = viewerState().pictureRect;
  return x >= r.x0 && x <= r.x1 && y >= r.y0 && y <= r.y1;
}

void drawEdgeThick(const ScenePrimitive* edge, int colour, int width) {
  const ViewScene* scene = currentScene();
  if (!scene) return;
  const PixelPoint ends[2] = {mapped(scene, edge->a, 0, 0), mapped(scene, edge->b, 0, 0)};
  if (beyondPicture(ends, 2)) return;
  pxFgc(colour);
  pxTkLn(ends[0].x, ends[0].y, ends[1].x, ends[1].y, width);
}

void drawNodeMarker(const ScenePrimitive* node, int a, int b) {
  const ViewScene* scene = currentScene();
  if (!scene) return;
  const PixelPoint p = mapped(scene, node->a, a, b);
  if (!inPicture(p.x, p.y)) return;
  pxFgc(viewerState().markerColour);
  pxRect(p.x - 3, p.y - 3, p.x + 3, p.y + 3);
  pxFgc(MGREY_CI);
  // The smaller square covers the middle and leaves a frame one pixel wide in the marker colour:
  // at x = 100 the squares span 97 to 103 and 98 to 102.
  pxRect(p.x - 2, p.y - 2, p.x + 2, p.y + 2);
}

void drawEdgeHighlight(const ScenePrimitive* edge, int a, int b) {
  const ViewScene* scene = currentScene();
  if (printGenerator() || !scene) return;
  const PixelPoint ends[2] = {mapped(scene, edge->a, a, b), mapped(scene, edge->b, a, b)};
  if (beyondPicture(ends, 2)) return;
  pxFgc(BLACK_CI);
  line(ends[0], ends[1]);
}

void drawNodeLabel(const ScenePrimitive* node, int textColour, int backColour, int font, uint32_t flags) {
  int x = node->a->pixelX, y = node->a->pixelY;
  if (!inPicture(x, y)) return;
  uint32_t align = 210;
  if (flags & 1) {
    Draw_Node_Symbol(x, y);
    x += 2;
    y -= 2;
    align = 225;
  }
  // Symbol and number are asked for separately: flags 1 draws the symbol alone, 2 the number alone
  // and 3 both.
  if (!(flags & 2)) return;
  const geometry::Geometric* object = geometricOf(node->object);
  Set_RFont(font);
  Draw_Aligned_Integer(x, y, object ? int(object->number()) : -1, textColour, backColour,
                       int(align | (flags & 0xFFFF0000u)));
}

void drawNodeText(const ScenePrimitive* node, const toolkit::ClassDesc* ownerKind, int textColour, int backColour,
                  int font, uint32_t labelFlags, int32_t align) {
  char text[objectLabelSize];
  // Worked out before formatObjectLabel, which receives the address of labelFlags and may change
  // it.
  const uint32_t alignment = (labelFlags & 0xFFFF0000u) | uint32_t(align);
  if (!formatObjectLabel(geometricOf(node->object), ownerKind, &labelFlags, text)) return;
  Set_RFont(font);
  Draw_Aligned_Text(node->a->pixelX, node->a->pixelY, text, textColour, backColour, int(alignment));
  // The value labels drawn after it leave the member's number readable.
  int extent[4];
  pxQTxX(text, -1, extent);
  pictureLabels().reserve(screenTextBox(node->a->pixelX, node->a->pixelY, extent, int32_t(alignment)));
}

void drawEdgeWidth2(const ScenePrimitive* edge) { drawEdgeThick(edge, viewerState().colourSets[0][19], 2); }

void drawTriangleEdges(const ScenePrimitive* face) {
  const ViewScene* scene = currentScene();
  if (!scene) return;
  PixelPoint corners[3];
  faceCorners(scene, face, 0, 0, corners);
  if (beyondPicture(corners, 3)) return;
  const bool hiddenToo = systemDisplayFlags() & 0x10;
  pxFgc(viewerState().colourSets[0][19]);
  for (int k = 0; k < 3; ++k) {
    // Bits 0x10, 0x20 and 0x40 mark edges drawn in any case, 0x100, 0x200 and 0x400 those that
    // need option 0x10. Edge 2 runs from the third corner back to the first. Flags 0x210 draw edge
    // 0, and edge 1 only with the option.
    if (!(face->flags & (0x10u << k)) && !(hiddenToo && (face->flags & (0x100u << k)))) continue;
    const PixelPoint& p = corners[k];
    const PixelPoint& q = corners[(k + 1) % 3];
    pxTkLn(p.x, p.y, q.x, q.y, 1);
  }
}

void drawTriangleHighlight(const ScenePrimitive* face, int a, int b) {
  const ViewScene* scene = currentScene();
  // Both edge groups count here, whatever option 0x10 says: in the loop 0x110 shifted by k accepts
  // either bit of edge k.
  if (printGenerator() || !scene || !(face->flags & 0xff0)) return;
  PixelPoint corners[3];
  faceCorners(scene, face, a, b, corners);
  if (beyondPicture(corners, 3)) return;
  pxFgc(BLACK_CI);
  for (int k = 0; k < 3; ++k)
    if (face->flags & (0x110u << k)) line(corners[k], corners[(k + 1) % 3]);
}

int hitSystemEdge(ScenePrimitive* p, void* u, const PixelQuery& q, float w[3]) {
  return hitIfShown<0x40000, true>(p, u, q, w);
}
int hitBeamElement(ScenePrimitive* p, void* u, const PixelQuery& q, float w[3]) {
  return hitIfShown<0x18000000, true>(p, u, q, w);
}
// This mask includes the bits of hitBeamElement, so options that let a beam element be hit let a
// support node be hit too.
int hitSupportNode(ScenePrimitive* p, void* u, const PixelQuery& q, float w[3]) {
  return hitIfShown<0x1d000000, true>(p, u, q, w);
}
// Passes tolerance 0 in place of the query's, unlike the other hit functions here.
int hitFilledFace(ScenePrimitive* p, void* u, const PixelQuery& q, float w[3]) {
  return hitIfShown<0x400, false>(p, u, q, w);
}
int hitFlagged0xa00000(ScenePrimitive* p, void* u, const PixelQuery& q, float w[3]) {
  return hitIfShown<0xa00000, true>(p, u, q, w);
}
int hitFlagged0x800(ScenePrimitive* p, void* u, const PixelQuery& q, float w[3]) {
  return hitIfShown<0x800, true>(p, u, q, w);
}

}  // namespace view
