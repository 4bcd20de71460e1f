/*
 * Sorts a scene's primitive list in place, so that list order becomes painting order. depthSort
 * and bspSort are the entries; each runs only while its stale flag is set and marks the other
 * order stale, because both rearrange the same list. The first compares depth keys and depths and
 * goes down into sub-scenes, where painterSort can add overlap passes. The second hangs primitives
 * on plane nodes, numbers the nodes for the viewing direction, relocates lines and points, then
 * sorts by node number. The painter depth factor is shared state and must be set before a sort
 * that reads it.
 */
#include "kestravo/view/scene_order.h"

#include <cmath>
#include <vector>

#include "kestravo/toolkit/error.h"
#include "kestravo/core/busy_display.h"
#include "kestravo/state/viewer_state.h"
#include "platform/window/events.h"

namespace view {

namespace {

struct DepthFactorPart : kestravo::RunPart {
  float factor = 0;
};

// Primitives are never changed through a key; depthKeyValue is not const
// because key functions receive the primitive.
ScenePrimitive* primitiveOf(toolkit::Key w) { return static_cast<ScenePrimitive*>(const_cast<void*>(w)); }

// The third vertex's view y, then x; 0 when a vertex is missing.
int compareThirdVertex(const ScenePrimitive* a, const ScenePrimitive* b) {
  if (!a->c || !b->c) return 0;
  if (a->c->view.y != b->c->view.y) return a->c->view.y < b->c->view.y ? -1 : 1;
  if (a->c->view.x != b->c->view.x) return a->c->view.x < b->c->view.x ? -1 : 1;
  return 0;
}

// Equal values, and a NaN on either side, give 0, which sends the callers on to their next
// criterion.
int compareFloats(float a, float b) { return a < b ? -1 : a > b ? 1 : 0; }

// The vertices the primitive's kind uses.
int usedVertices(const ScenePrimitive* p, const SceneVertex* out[3]) {
  out[0] = p->a;
  out[1] = p->b;
  out[2] = p->c;
  return p->kind + 1;
}

void busyTick() {
  if (IsBusyFct) IsBusyFct();
}

}  // namespace

// ---- comparators ----

int compareDepthSimple(toolkit::Word wa, toolkit::Word wb) {
  ScenePrimitive* a = primitiveOf(wa);
  ScenePrimitive* b = primitiveOf(wb);
  // The key outranks the depth here: key 1 at depth 9 is drawn before key 2 at depth 3.
  if (int r = compareFloats(a->depthKeyValue(), b->depthKeyValue())) return r;
  if (int r = compareFloats(a->depthMin, b->depthMin)) return r;
  return compareThirdVertex(a, b);
}

float painterDepthFactor() { return kestravo::runPart<DepthFactorPart>().factor; }
void setPainterDepthFactor(float factor) { kestravo::runPart<DepthFactorPart>().factor = factor; }

int comparePainter(toolkit::Word wa, toolkit::Word wb) {
  ScenePrimitive* a = primitiveOf(wa);
  ScenePrimitive* b = primitiveOf(wb);
  const float ka = a->depthKeyValue(), kb = b->depthKeyValue();
  // Each side's biased depth is computed on its own, so that the order is
  // transitive whatever the rounding.
  const double f = painterDepthFactor();
  const double sa = double(a->depthMin) + f * ka, sb = double(b->depthMin) + f * kb;
  if (sa != sb) return sa < sb ? -1 : 1;
  // Equal sums with unequal keys: the larger key goes first. With factor 0.5, depth 0 and key 4
  // precede depth 1 and key 2, both summing to 2.
  if (ka != kb) return ka > kb ? -1 : 1;
  return compareThirdVertex(a, b);
}

int compareByBspNode(toolkit::Word wa, toolkit::Word wb) {
  ScenePrimitive* a = primitiveOf(wa);
  ScenePrimitive* b = primitiveOf(wb);
  const SceneBspNode* na = a->bspNode;
  const SceneBspNode* nb = b->bspNode;
  if (na != nb) {
    if (!na) return -1;
    if (!nb) return 1;
    if (na->sequence != nb->sequence) return na->sequence < nb->sequence ? -1 : 1;
  }
  // Primitives on one plane are ordered by key before depth, since depth says little about which
  // of two coplanar ones belongs on top. Without a plane the biased depth decides.
  if (na && na->plane) return compareDepthSimple(wa, wb);
  return comparePainter(wa, wb);
}

int compareDefault(toolkit::Word element, toolkit::Key key) {
  ScenePrimitive* a = primitiveOf(element);
  ScenePrimitive* b = primitiveOf(key);
  if (int r = compareFloats(a->depthMin, b->depthMin)) return r;
  if (int r = compareFloats(a->depthKeyValue(), b->depthKeyValue())) return r;
  if (int r = compareFloats(a->depthMax, b->depthMax)) return r;
  return compareThirdVertex(a, b);
}

bool sameDepthRange(toolkit::Word element, toolkit::Key key) {
  const ScenePrimitive* a = primitiveOf(element);
  const ScenePrimitive* b = primitiveOf(key);
  return a->depthMin == b->depthMin && a->depthMax == b->depthMax;
}

// The z component works out to e, so it is never negative and the result faces the viewer like the
// triangle normals. For d = (3, 0, 4), s is 25, e is 0.6 and k about -0.267, which gives about
// (-0.8, 0, 0.6).
Vector3D lineFacingNormal(const Vector3D& d) {
  const float s = d.dot(d);
  if (s == 0) return Vector3D::unitZ;
  const float e = std::sqrt(1 - d.z * d.z / s);
  if (e == 0) return Vector3D::unitX;
  const float k = -(d.z / s) / e;
  return {d.x * k, d.y * k, 1 / e + d.z * k};
}

// ---- planes and the tree ----

void ScenePlane::init(uint32_t planeTag, const Vector3D& n, float d, float tol) {
  tag = planeTag;
  normal = n;
  distance = d;
  tolerance = tol;
}

int ScenePlane::classifyWithMean(const ScenePrimitive* p, float* mean) const {
  const SceneVertex* v[3];
  const int n = usedVertices(p, v);
  bool within = true;
  float sum = 0;
  for (int k = 0; k < n; ++k) {
    const float s = distanceOf(v[k]->model);
    within = within && std::fabs(s) <= tolerance;
    sum += s;
  }
  const float m = sum / float(n);
  if (mean) *mean = m;
  if (within) return 0;
  // The mean picks the side, so a primitive that straddles the plane is assigned whole and not
  // split. With tolerance 0.1 and distances 0.05, -0.05 and 0.3 the mean is 0.1 and the result 2.
  return m >= 0 ? 2 : 1;
}

int ScenePlane::classify(const ScenePrimitive* p) const { return classifyWithMean(p, nullptr); }

void SceneBspNode::destroy(SceneBspNode* node) {
  if (!node) return;
  destroy(node->negative);
  destroy(node->positive);
  delete node;
}

void SceneBspNode::collectBackToFront(SceneBspNode* node, const Vector3D& eye, int32_t& counter) {
  if (!node) return;
  if (!node->plane) {
    node->sequence = ++counter;
    return;
  }
  // The positive side faces away from the viewer when the viewing direction
  // runs along the normal: it is farther and comes first.
  node->negativeFirst = !(eye.dot(node->plane->normal) > 0);
  // With eye (0, 0, -1) and normal (0, 0, 1) the product is -1, so a lone negative child gets 1,
  // the node 2 and a lone positive child 3, counting from 0. An edge-on plane, product 0, also
  // takes the negative side first.
  SceneBspNode* first = node->negativeFirst ? node->negative : node->positive;
  SceneBspNode* second = node->negativeFirst ? node->positive : node->negative;
  collectBackToFront(first, eye, counter);
  node->sequence = ++counter;
  collectBackToFront(second, eye, counter);
}

namespace {

void releasePlane(toolkit::Word element) { delete static_cast<ScenePlane*>(element); }

const toolkit::ElementTraits* planeTraits() {
  static toolkit::ElementTraits traits;
  static const bool built = toolkit::makeElementTraits(&traits, &toolkit::defaultElementTraits,
                                                       {toolkit::TraitsSetting(5, releasePlane),
                                                        toolkit::TraitsSetting(-1)}) != nullptr;
  (void)built;
  return &traits;
}

}  // namespace

SceneBsp::SceneBsp(float planeTolerance) : planes(planeTraits()), tolerance(planeTolerance) {}

SceneBsp::~SceneBsp() {
  // Nodes only point at planes and destroying them frees none, so the planes are released
  // separately, after the nodes that refer to them are gone.
  SceneBspNode::destroy(root);
  destroyPlanes();
}

ScenePlane* SceneBsp::addPlane(const Vector3D& normal, float distance) {
  auto* plane = new ScenePlane;
  plane->init(0, normal, distance, tolerance);
  if (!planes.add(plane)) {
    delete plane;
    return nullptr;
  }
  return plane;
}

void SceneBsp::destroyPlanes() { planes.clear(); }

ScenePlane* SceneBsp::findOrCreatePlane(const ScenePrimitive* p) {
  for (int32_t i = 0; i < planes.count(); ++i) {
    auto* plane = static_cast<ScenePlane*>(planes.at(i));
    if (plane->classify(p) == 0) return plane;
  }
  if (p->kind != primitiveTriangle) return nullptr;
  const Vector3D n = (p->b->model - p->a->model).cross(p->c->model - p->a->model).normalized();
  return addPlane(n, n.dot(p->a->model));
}

void SceneBsp::insert(ScenePrimitive* p, ScenePlane* plane) {
  p->bspNode = nullptr;
  if (!root) root = new SceneBspNode{0, plane};
  SceneBspNode* node = root;
  for (;;) {
    // Stops at a node without a plane, at the node of this very plane, or below at an earlier node
    // whose plane also contains the primitive. Otherwise the walk goes down one side until it
    // finds a free child.
    if (!node->plane || node->plane == plane) break;
    const int side = node->plane->classify(p);
    if (side == 0) break;
    SceneBspNode*& child = side == 1 ? node->negative : node->positive;
    if (!child) {
      child = new SceneBspNode{0, plane, node};
      node = child;
      break;
    }
    node = child;
  }
  p->bspNode = node;
}

void SceneBsp::numberNodes(SceneBspNode* node, const Vector3D& eye, int32_t& counter) {
  SceneBspNode::collectBackToFront(node, eye, counter);
}

void SceneBsp::relocate(SceneBspNode* node, ScenePrimitive* p) {
  while (node && node->plane) {
    const int side = node->plane->classify(p);
    if (side == 1) {
      node = node->negative;
    } else if (side == 2) {
      node = node->positive;
    } else {
      // Compares walk numbers, so numberNodes must have run first. The present node is kept when
      // it is drawn later; the search then goes on in the child numbered second, where the numbers
      // are higher than this node's.
      if (!p->bspNode || node->sequence > p->bspNode->sequence) p->bspNode = node;
      node = node->negativeFirst ? node->positive : node->negative;
    }
  }
}

// ---- the depth sorts ----

namespace {

void sortSubScenes(SubScene* part, bool refine, float depthFactor) {
  for (int32_t i = 0; i < part->primitiveCount(); ++i) {
    SubScene* sub = part->primitive(i)->subScene;
    if (!sub) continue;
    // Without the painter flag a sub-scene gets the simple sort, also under a BSP-sorted scene.
    // painterSort has the opposite default and uses the simple sort only for flagged sub-scenes.
    if (sub->sceneFlags & scenePainterSortPart) {
      painterSort(sub, refine, depthFactor);
    } else {
      simpleSortPart(sub, refine, depthFactor);
    }
  }
}

// The description of a primitive in the overlap passes.
struct Described {
  ScenePrimitive* p = nullptr;
  float xMin = 0, xMax = 0, yMin = 0, yMax = 0;
  Vector3D normal;
  float key = 0;    // depth key x depth factor
  float plane = 0;  // normal . A
  float front = 0;  // depthMax + key
  float mean = 0;   // mean view z + key
};

Vector3D facingNormal(const ScenePrimitive* p) {
  if (p->kind == primitivePoint) return Vector3D::unitZ;
  if (p->kind == primitiveLine) return lineFacingNormal(p->b->view - p->a->view);
  Vector3D n = (p->b->view - p->a->view).cross(p->c->view - p->a->view).normalized();
  // mustComeBefore reads a larger product with the normal as nearer the viewer, which needs a z
  // that is not negative.
  if (n.z < 0) n = -1.0f * n;
  return n;
}

float meanDepth(const ScenePrimitive* p) {
  if (p->kind == primitivePoint) return p->a->view.z;
  if (p->kind == primitiveLine) return (p->a->view.z + p->b->view.z) * 0.5f;
  return (p->a->view.z + p->b->view.z + p->c->view.z) * 0.33333334f;
}

Described describe(ScenePrimitive* p, float depthFactor) {
  Described d;
  d.p = p;
  const SceneVertex* v[3] = {p->a, p->b, p->c};
  d.xMin = d.xMax = v[0]->view.x;
  d.yMin = d.yMax = v[0]->view.y;
  for (int k = 1; k < 3; ++k) {
    d.xMin = std::fmin(d.xMin, v[k]->view.x);
    d.xMax = std::fmax(d.xMax, v[k]->view.x);
    d.yMin = std::fmin(d.yMin, v[k]->view.y);
    d.yMax = std::fmax(d.yMax, v[k]->view.y);
  }
  d.normal = facingNormal(p);
  // Front and mean include this bias, but plane does not; mustComeBefore brings in the difference
  // of the keys itself.
  d.key = p->depthKeyValue() * depthFactor;
  d.plane = d.normal.dot(p->a->view);
  d.front = p->depthMax + d.key;
  d.mean = meanDepth(p) + d.key;
  return d;
}

template <class Test>
bool allVertices(const ScenePrimitive* p, Test test) {
  return test(p->a->view) && test(p->b->view) && test(p->c->view);
}

// Whether Q must be drawn before the candidate P; q.key is Q's biased key.
// Passes of screen separation and of the two planes let Q stay where it is.
bool mustComeBefore(const Described& P, ScenePrimitive* Q, float kQ, float tol) {
  // No screen overlap.
  if (allVertices(Q, [&](const Vector3D& q) { return q.x < P.xMin; }) ||
      allVertices(Q, [&](const Vector3D& q) { return q.x > P.xMax; }) ||
      allVertices(Q, [&](const Vector3D& q) { return q.y < P.yMin; }) ||
      allVertices(Q, [&](const Vector3D& q) { return q.y > P.yMax; }))
    return false;
  // Q wholly in front of P's plane.
  const Vector3D& N = P.normal;
  // A key shifts its primitive along view z, which changes a product with N by key times N.z; the
  // difference is put on P's side. With N = (0, 0, 1), plane 5, equal keys and tol 0.01, T is
  // 4.99, so a Q at z 5 stays in place.
  const float T = P.plane - tol + (P.key - kQ) * N.z;
  if (allVertices(Q, [&](const Vector3D& q) { return N.dot(q) >= T; })) return false;
  // P wholly behind Q's plane.
  const Vector3D M = facingNormal(Q);
  const float U = M.dot(Q->a->view) + (kQ - P.key) * M.z + tol;
  if (allVertices(P.p, [&](const Vector3D& p) { return M.dot(p) <= U; })) return false;
  // The separating tests have failed, so Q moves only if P lies in front of Q's plane, Q lies
  // behind P's plane, or, where the kinds allow it, Q's mean is farther. The 2 * tol carries the
  // tolerance to the other side: U 5.01 with tol 0.01 gives 4.99.
  return allVertices(P.p, [&](const Vector3D& p) { return M.dot(p) >= U - 2 * tol; }) ||
         allVertices(Q, [&](const Vector3D& q) { return N.dot(q) <= T + 2 * tol; }) ||
         (P.p->kind <= Q->kind && meanDepth(Q) + kQ < P.mean);
}

// Moves forward, position by position, every primitive that must be drawn
// before the one the depth order put there. A cycle of mutual overlap ends
// the search for that position without moving anything.
void overlapPasses(SubScene* part, float depthFactor) {
  const int32_t n = part->primitiveCount();
  const float tol = 0.01f * depthFactor;
  std::vector<uint8_t> marks(size_t(n), 0);
  // The highest position a primitive was taken from. Beyond it the list is still in sorted order,
  // which the early end of the scan depends on.
  int32_t maxMoved = 0;
  for (int32_t i = 0; i + 1 < n; ++i) {
    busyTick();
    ScenePrimitive* first = part->primitive(i);
    if (!first) {
      toolkit::raiseNullPointer("painterSort");
      return;
    }
    std::fill(marks.begin() + i, marks.end(), 0);
    int32_t c = i;
    marks[size_t(c)] = 1;
    Described P = describe(first, depthFactor);
    bool cycle = false;
    for (int32_t j = i; j < n; ++j) {
      ScenePrimitive* Q = part->primitive(j);
      if (!Q) {
        toolkit::raiseNullPointer("painterSort");
        return;
      }
      if (Q == P.p) continue;
      const float kQ = Q->depthKeyValue() * depthFactor;
      // Q begins no farther back than P's front, so it need not come before P. Past maxMoved the
      // later primitives begin no farther back than Q and the scan ends; up to maxMoved each one
      // is looked at.
      if (P.front <= Q->depthMin + kQ + tol) {
        if (j <= maxMoved) continue;
        break;
      }
      if (!mustComeBefore(P, Q, kQ, tol)) continue;
      // Q was already a candidate for this position, so the chain has closed on itself. Each
      // restart marks a new position, which bounds the number of restarts.
      if (marks[size_t(j)]) {
        cycle = true;
        break;
      }
      marks[size_t(j)] = 1;
      c = j;
      P = describe(Q, depthFactor);
      j = i - 1;  // the scan starts again at position i
    }
    if (!cycle && c != i) {
      part->primitives.move(c, i);
      maxMoved = std::max(maxMoved, c);
    }
  }
}

}  // namespace

// This part is sorted by key and depth alone; refine and depthFactor only travel on to the
// sub-scenes.
void simpleSortPart(SubScene* part, bool refine, float depthFactor) {
  part->primitives.sortBy(compareDepthSimple);
  sortSubScenes(part, refine, depthFactor);
}

void painterSort(SubScene* part, bool refine, float depthFactor) {
  const int32_t n = part->primitiveCount();
  if (refine) {
    const bool busy = n > refineBusyLimit;
    if (busy) kestravo::showBusyDisplay("Die Flächen werden sortiert", 20);
    setPainterDepthFactor(depthFactor);
    part->primitives.sortBy(comparePainter);
    if (n < 2) return;
    overlapPasses(part, depthFactor);
    if (busy) kestravo::hideBusyDisplay();
  } else {
    setPainterDepthFactor(depthFactor);
    part->primitives.sortBy(comparePainter);
  }
  for (int32_t i = 0; i < part->primitiveCount(); ++i) {
    SubScene* sub = part->primitive(i)->subScene;
    if (!sub) continue;
    if (sub->sceneFlags & sceneSimpleSortPart) {
      simpleSortPart(sub, refine, depthFactor);
    } else {
      painterSort(sub, refine, depthFactor);
    }
  }
}

void ViewScene::depthSort() {
  if (!(changeFlags & sceneDepthOrderStale)) return;
  changeFlags |= sceneBspOrderStale | sceneRemapRequested;
  simpleSortPart(this, true, 1e-6f);
  changeFlags &= ~uint32_t(sceneDepthOrderStale);
}

void ViewScene::bspSort() {
  if (!(changeFlags & sceneBspOrderStale)) return;
  changeFlags |= sceneDepthOrderStale | sceneRemapRequested;
  // The bias scales with the scene: a view diagonal of 500 gives a depth factor of 0.05.
  const Vector3D diagonal = maxBounds.view - minBounds.view;
  sortByBsp(0.0001f * diagonal.length());
  changeFlags &= ~uint32_t(sceneBspOrderStale);
}

void ViewScene::sortByBsp(float depthFactor) {
  const geometry::Transform3D inverse = geometry::Transform3D::inverseOf(transform.model);
  // Takes the view's -z direction back into model space, where the planes lie; the difference of
  // two mapped points cancels the translation. Only the sign of its product with a normal is used,
  // so its length does not matter.
  const Vector3D eye = inverse.applyTo(Vector3D::zero) - inverse.applyTo(Vector3D::unitZ);
  orderByBsp(eye);
  setPainterDepthFactor(depthFactor);
  primitives.sortBy(compareByBspNode);
  sortSubScenes(this, true, depthFactor);
}

namespace {

struct BspWalk {
  SceneBsp* bsp;
  int32_t kind;
};

bool insertOfKind(ScenePrimitive* p, void* data) {
  auto* walk = static_cast<BspWalk*>(data);
  if (p->kind == walk->kind && !p->bspNode) walk->bsp->insert(p, walk->bsp->findOrCreatePlane(p));
  return true;
}

bool relocateOfKind(ScenePrimitive* p, void* data) {
  auto* walk = static_cast<BspWalk*>(data);
  if (p->kind != walk->kind || !p->bspNode || !p->bspNode->plane) return true;
  // Lines and points move within the tree they were attached to.
  SceneBspNode* top = p->bspNode;
  while (top->parent) top = top->parent;
  SceneBsp::relocate(top, p);
  return true;
}

}  // namespace

void ViewScene::orderByBsp(const Vector3D& eye) {
  if (sceneFlags & sceneBspPending) {
    // Triangles go first because they alone create planes; lines and points then look for a plane
    // that is already there.
    for (int32_t kind : {primitiveTriangle, primitiveLine, primitivePoint}) {
      BspWalk walk{bsp, kind};
      forEachPrimitive(insertOfKind, &walk, true);
    }
    sceneFlags &= ~uint32_t(sceneBspPending);
  }
  int32_t counter = 0;
  if (bsp->root) SceneBsp::numberNodes(bsp->root, eye, counter);
  for (int32_t kind : {primitiveLine, primitivePoint}) {
    BspWalk walk{bsp, kind};
    forEachPrimitive(relocateOfKind, &walk, true);
  }
}

}  // namespace view
