#include "kestravo/view/diagram_points.h"

#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

#include "kestravo/feview/edge.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/frame_props.h"
#include "kestravo/view/scene.h"

namespace view {

namespace {

using geometry::Vector2D;

// A queried value below this counts as negative in max mode.
constexpr float negativeTolerance = -1e-6f;

// What the last collection of the run left for the drawing passes.
struct DiagramPointsPart : kestravo::RunPart {
  std::vector<DiagramPoint> points;
  int32_t count = -1;
  int32_t statusOr = 0;
  bool twoCurves = false;
};

DiagramPointsPart& run() { return kestravo::runPart<DiagramPointsPart>(); }

// One value curve of the collection: its component, the sign it is drawn
// with and its two status bits.
struct Curve {
  int32_t code = -1;
  float sign = 1;
  int32_t missingBit = 0, droppedBit = 0;
};

struct Collection {
  ViewScene* scene = nullptr;
  bool withValues = false;
  Curve b{-1, 1, diagramMissingB, diagramDroppedB};
  Curve a{-1, 1, diagramMissingA, diagramDroppedA};
  bool curveA = false;
  int32_t faces[2] = {-1, -1};  // a single curve of both faces' steel: their components
  bool maxMode = false;
  Vector2D offset{0, 0};
  bool failed = false;
};

// The next free point; null when the array cannot grow.
DiagramPoint* nextPoint(DiagramPointsPart& r) {
  try {
    r.points.emplace_back();
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
  return &r.points.back();
}

// The value of one curve at the vertex as drawn, with the status bits it
// earns: no value (neither bit 1 nor bit 8 in the query status) or, in max
// mode, a negative value, both drawn as 0.
float curveValue(const SceneVertex* v, const Curve& curve, bool maxMode, int32_t* status) {
  int32_t query = 0;
  const float raw = v->object ? v->object->valueAt(&query, curve.code, 0) : 0.0f;
  if (!(query & (1 | 8))) {
    *status |= curve.missingBit;
    return 0;
  }
  if (maxMode && raw < negativeTolerance) {
    *status |= curve.droppedBit;
    return 0;
  }
  return raw * curve.sign;
}

void addPoint(Collection& c, const SceneVertex* v, float t, float sortKey) {
  DiagramPointsPart& r = run();
  DiagramPoint* p = nextPoint(r);
  if (!p) {
    c.failed = true;
    return;
  }
  const geometry::ViewportMap& viewport = c.scene->viewport;
  p->t = t;
  p->sortKey = sortKey;
  p->base = {v->view.x, v->view.y};
  p->basePixel = viewport.worldToPixel(p->base);
  p->pointA = p->pointB = p->base;
  if (c.withValues) {
    p->valueB = curveValue(v, c.b, c.maxMode, &p->status);
    if (!c.curveA && c.faces[0] >= 0 && c.faces[1] >= 0 && v->object) {
      // The steel of both faces stands on the face that holds more of it:
      // the upper one lies opposite the direction.
      int32_t upperStatus = 0, lowerStatus = 0;
      const float upper = v->object->valueAt(&upperStatus, c.faces[0], 0);
      const float lower = v->object->valueAt(&lowerStatus, c.faces[1], 0);
      if ((upperStatus & 1) && upper > ((lowerStatus & 1) ? lower : 0.0f)) p->valueB = -p->valueB;
    }
    p->pointB = p->base + p->valueB * c.offset;
    p->valueA = p->valueB;
    p->pointA = p->pointB;
    if (c.curveA) {
      p->valueA = curveValue(v, c.a, c.maxMode, &p->status);
      p->pointA = p->base + p->valueA * c.offset;
    }
  }
  p->pixelA = viewport.worldToPixel(p->pointA);
  p->pixelB = viewport.worldToPixel(p->pointB);
  r.statusOr |= p->status;
}

bool addEdge(ScenePrimitive* p, Collection& c) {
  if (!p->object || !p->object->isKindOf(feview::FEViewLineEdge::desc)) return true;
  const auto* edge = static_cast<const feview::FEViewLineEdge*>(p->object->castTo(feview::FEViewLineEdge::desc));
  const float start = edge->startParameter(), end = edge->endParameter();
  const float q = (end - start) * 0.25f;
  addPoint(c, p->a, start, start + q);
  if (!c.failed) addPoint(c, p->b, end, end - q);
  return !c.failed;
}

// Forgets the last collection: no points, count -1.
void forget(DiagramPointsPart& r) {
  r.points.clear();
  r.statusOr = 0;
  r.count = -1;
}

int32_t collect(Collection& c, ScenePrimitive* beam) {
  DiagramPointsPart& r = run();
  forget(r);
  if (!c.scene || !beam || !beam->subScene) return -1;
  beam->subScene->forEachPrimitive(c.withValues ? addDiagramEdgePoints : addEdgePoints, &c, false);
  if (c.failed) return -1;
  if (!r.points.empty()) std::qsort(r.points.data(), r.points.size(), sizeof(DiagramPoint), compareDiagramPoints);
  r.count = int32_t(r.points.size());
  return r.count;
}

}  // namespace

const DiagramPoint* diagramPoints() { return run().points.data(); }
int32_t diagramPointCount() { return run().count; }
int32_t diagramStatusOr() { return run().statusOr; }
bool diagramTwoCurves() { return run().twoCurves; }

bool addDiagramEdgePoints(ScenePrimitive* p, void* data) { return addEdge(p, *static_cast<Collection*>(data)); }
bool addEdgePoints(ScenePrimitive* p, void* data) { return addEdge(p, *static_cast<Collection*>(data)); }

int compareDiagramPoints(const void* a, const void* b) {
  const auto* p = static_cast<const DiagramPoint*>(a);
  const auto* q = static_cast<const DiagramPoint*>(b);
  if (p->sortKey != q->sortKey) return p->sortKey < q->sortKey ? -1 : 1;
  if (p->t != q->t) return p->t < q->t ? -1 : 1;
  return 0;
}

int32_t collectDiagramPoints(ViewScene* scene, const ui::FrameProps* props, ScenePrimitive* beam,
                             Vector2D direction) {
  Collection c;
  c.scene = scene;
  c.withValues = true;
  run().twoCurves = false;
  if (!props) {
    forget(run());
    return -1;
  }
  c.offset = props->scale * direction;
  const bool otherSide = props->directionWord & 0x10000;
  if (otherSide) c.a.sign = c.b.sign = -1;
  c.b.code = props->partCount > 0 ? props->partCodes[0] : -1;
  c.curveA = props->partCount >= 2 && props->partCodes[1] != -1;
  if (!c.curveA) {
    c.faces[0] = props->faceCodes[0];
    c.faces[1] = props->faceCodes[1];
  }
  if (c.curveA) c.a.code = props->partCodes[1];
  c.maxMode = props->flags & ui::FRAME_MARKED;
  // Two curves in max mode are the two faces of the member and stand on
  // opposite sides of the axis, each on its own face: the first (the upper
  // face, "oben", which the engine puts against the member's transverse
  // direction) opposite the direction, the second (the lower face) along
  // it, as a single curve of the lower face's steel stands. The other-side
  // option mirrors both.
  if (c.curveA && c.maxMode) {
    c.b.sign = otherSide ? 1 : -1;
    c.a.sign = -c.b.sign;
  }
  run().twoCurves = c.curveA;
  return collect(c, beam);
}

int32_t collectEdgePoints(ViewScene* scene, ScenePrimitive* beam) {
  Collection c;
  c.scene = scene;
  run().twoCurves = false;
  return collect(c, beam);
}

int32_t diagramLabelAlignment(float value, float angle, int32_t index, int32_t count) {
  if (!std::isfinite(angle)) angle = 0;
  if (value < 0) {
    angle += 180;
    index = count - 1 - index;
  }
  if (index < 0.3 * count)
    angle -= 45;
  else if (index <= 0.7 * count)
    angle -= 90;
  else
    angle -= 135;
  angle = std::fmod(angle, 360.0f);
  if (angle < 0) angle += 360;
  static constexpr int32_t codes[8] = {209, 225, 226, 228, 212, 204, 202, 201};
  const int sector = int((angle + 22.5f) / 45);
  return sector >= 1 && sector <= 7 ? codes[sector] : 209;
}

}  // namespace view
