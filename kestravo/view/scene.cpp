/*
 * Keeps the vertices and primitives of a shown scene and takes them from model positions and
 * values to pixels, drawing and plot passes, shading and picking. Primitives may refer to
 * sub-scenes, which the recursive walks enter; vertex bounds are gathered in the root scene.
 * Setters merely collect change bits, and updateProjection later recomputes what these ask for, so
 * it has to run before anything that reads view positions, pixels or depth ranges. How a primitive
 * is drawn, plotted or hit is left to the callbacks of its class.
 */
#include "kestravo/view/scene.h"

#include <cmath>
#include <new>

#include "kestravo/toolkit/block_pool.h"
#include "kestravo/view/scene_order.h"
#include "platform/window/events.h"

namespace view {

using geometry::Transform3D;

namespace {

// Scenes of large systems hold tens of thousands of vertices and
// primitives and are rebuilt on every change of the shown group. The pools
// live for the whole run and are never destroyed: the program's view keeps
// its scene to the end, and a scene's sub-scenes are reachable only through
// the pool's blocks.
toolkit::BlockPool& vertexPool() {
  static toolkit::BlockPool& pool = *new toolkit::BlockPool(sizeof(SceneVertex), 30);
  return pool;
}

toolkit::BlockPool& primitivePool() {
  static toolkit::BlockPool& pool = *new toolkit::BlockPool(sizeof(ScenePrimitive), 30);
  return pool;
}

// Undoes the placement new of addVertex: the destructor is called by hand, then the block returns
// to its pool. The object the vertex names is not deleted here; ScenePrimitive::release does that
// where a flag says so.
void releaseVertex(toolkit::Word element) {
  auto* v = static_cast<SceneVertex*>(element);
  v->~SceneVertex();
  vertexPool().free(v);
}

void releasePrimitive(toolkit::Word element) { ScenePrimitive::release(static_cast<ScenePrimitive*>(element)); }

const toolkit::ElementTraits* primitiveTraits() {
  static toolkit::ElementTraits traits;
  // Initialising the static flag fills the table once, on the first call; later calls hand out the
  // same address.
  static const bool built =
      toolkit::makeElementTraits(&traits, &toolkit::defaultElementTraits,
                                 {toolkit::TraitsSetting(5, releasePrimitive), toolkit::TraitsSetting(6, compareDefault),
                                  toolkit::TraitsSetting(7, sameDepthRange), toolkit::TraitsSetting(-1)}) != nullptr;
  (void)built;
  return &traits;
}

const toolkit::ElementTraits* vertexTraits() {
  static toolkit::ElementTraits traits;
  static const bool built = toolkit::makeElementTraits(&traits, &toolkit::defaultElementTraits,
                                                       {toolkit::TraitsSetting(5, releaseVertex),
                                                        toolkit::TraitsSetting(-1)}) != nullptr;
  (void)built;
  return &traits;
}

void busyTick() {
  if (IsBusyFct) IsBusyFct();
}

// The largest float. A range that starts with noBound as its lower and -noBound as its upper end
// is empty, and the first value that arrives replaces both.
constexpr float noBound = 3.4028235e38f;

// The two tests are independent, since a first value has to set both ends. A later NaN fails both
// comparisons and leaves the range alone.
void widen(float& lo, float& hi, float v, bool first) {
  if (first || v < lo) lo = v;
  if (first || v > hi) hi = v;
}

void widen(int16_t& lo, int16_t& hi, int16_t v, bool first) {
  if (first || v < lo) lo = v;
  if (first || v > hi) hi = v;
}

void widen(Vector3D& lo, Vector3D& hi, const Vector3D& v, bool first) {
  widen(lo.x, hi.x, v.x, first);
  widen(lo.y, hi.y, v.y, first);
  widen(lo.z, hi.z, v.z, first);
}

// The mirroring is worked into the copy that is stored, so apply does not have to look at the
// mirror flag.
Transform3D mirrored(const Transform3D& t, int32_t flags) {
  Transform3D m = t;
  if (flags & SceneTransform::mirror) m.scaleRowZ(-1);
  return m;
}

}  // namespace

// ---- vertices and primitives ----

void SceneVertex::init(geometry::Point* pointObject, const Vector3D& position, const Vector2D& planar,
                       const VertexStyle* style) {
  *this = SceneVertex{};
  u = planar.x;
  v = planar.y;
  model = position;
  depthOffset = style ? style->depthOffset : 0.0f;
  object = pointObject;
}

void ScenePrimitive::init(toolkit::Thing* shown, SceneVertex* va, SceneVertex* vb, SceneVertex* vc,
                          const ScenePrimitiveClass* cls, uint32_t primitiveFlags, SubScene* part) {
  *this = ScenePrimitive{};
  object = shown;
  a = va;
  b = vb;
  c = vc;
  subScene = part;
  primitiveClass = cls;
  flags = primitiveFlags;
  // The kind follows from repeated corners: (p, p, p) is a point, (p, q, q) a line, three
  // different ones a triangle. A line therefore has to repeat its second corner to get its kind.
  kind = a == b ? primitivePoint : b == c ? primitiveLine : primitiveTriangle;
}

// The function of the class goes before its fixed key; without a class the key is 0.
float ScenePrimitive::depthKeyValue() {
  if (!primitiveClass) return 0;
  if (primitiveClass->depthKeyFunction) return primitiveClass->depthKeyFunction(this, primitiveClass->userData);
  return primitiveClass->depthKey;
}

// Reads the corners, so the vertices must still exist when a primitive is released.
void ScenePrimitive::release(ScenePrimitive* p) {
  if (!p) return;
  if (p->flags & primitiveOwnsObject) delete p->object;
  SceneVertex* corners[3] = {p->a, p->b, p->c};
  const uint32_t owns[3] = {primitiveOwnsObjectA, primitiveOwnsObjectB, primitiveOwnsObjectC};
  for (int k = 0; k < 3; ++k) {
    if ((p->flags & owns[k]) && corners[k]) {
      delete corners[k]->object;
      // Corners can be the same vertex, and vertices are shared between primitives; clearing the
      // pointer keeps a second owner flag from deleting the object again.
      corners[k]->object = nullptr;
    }
  }
  if (p->flags & primitiveOwnsSubScene) delete p->subScene;
  p->~ScenePrimitive();
  primitivePool().free(p);
}

// Along is the projection of p onto the line from a, distance the cross product divided by the
// length, with a sign for the side. For a = (0, 0), b = (10, 0), p = (3, 4) they are 3 and 4; p =
// (3, -4) gives -4. If a and b coincide, distance is the plain distance to that point.
SegmentDistance pixelSegmentDistance(PixelPoint a, PixelPoint b, PixelPoint p) {
  SegmentDistance r;
  const float ex = float(b.x - a.x), ey = float(b.y - a.y);
  r.length = std::sqrt(ex * ex + ey * ey);
  if (r.length > 0) {
    r.along = (float(p.x - a.x) * ex + float(p.y - a.y) * ey) / r.length;
    r.distance = (float(p.x - b.x) * float(a.y - p.y) + float(a.x - p.x) * float(b.y - p.y)) / r.length;
  } else {
    const float dx = float(p.x - a.x), dy = float(p.y - a.y);
    r.distance = std::sqrt(dx * dx + dy * dy);
  }
  return r;
}

namespace {

PixelPoint pixelOf(const SceneVertex* v) { return {v->pixelX, v->pixelY}; }

// A line hit between the corners first and second; the weights go to the
// slots of the two corners.
bool hitSegment(const SceneVertex* first, const SceneVertex* second, int slot, PixelPoint p, int t,
                float weights[3]) {
  const SegmentDistance d = pixelSegmentDistance(pixelOf(first), pixelOf(second), p);
  // The distance carries a sign, hence fabs. The segment is also lengthened by the tolerance at
  // both ends.
  if (std::fabs(d.distance) > float(t) || d.along < -float(t) || d.along > d.length + float(t)) return false;
  // The weight may leave 0 to 1 in the lengthened part: length 10 and along -2 give the weights
  // 1.2 and -0.2.
  const float w = d.length > 0 ? d.along / d.length : 0.0f;
  weights[0] = 1 - w;
  weights[1] = weights[2] = 0;
  weights[slot] = w;
  return true;
}

int signOf(int64_t v) { return (v > 0) - (v < 0); }

}  // namespace

bool ScenePrimitive::hitTest(const PixelQuery& query, float weights[3], int tolerance) const {
  const PixelPoint p{query.x, query.y};
  if (a != b && b != c && a != c) {
    // Corners relative to the pixel, in 64 bits so that the products below cannot overflow. The
    // tolerance plays no part for triangles.
    const int64_t dx[3] = {a->pixelX - p.x, b->pixelX - p.x, c->pixelX - p.x};
    const int64_t dy[3] = {a->pixelY - p.y, b->pixelY - p.y, c->pixelY - p.y};
    auto allSameSide = [](const int64_t d[3]) {
      return (d[0] < 0 && d[1] < 0 && d[2] < 0) || (d[0] > 0 && d[1] > 0 && d[2] > 0);
    };
    // Cheap rejection first: the pixel lies outside the triangle's bounding box.
    if (allSameSide(dx) || allSameSide(dy)) return false;
    // l, m and o are twice the signed areas that the pixel spans with the edges ab, bc and ca;
    // inside the triangle their signs agree, whichever way the corners run.
    const int64_t l = dx[0] * dy[1] - dy[0] * dx[1];
    const int64_t m = dx[1] * dy[2] - dy[1] * dx[2];
    const int64_t o = dy[0] * dx[2] - dx[0] * dy[2];
    if (l != 0 && m != 0) {
      if (signOf(m) != signOf(l)) return false;
      if (o != 0 && signOf(o) != signOf(l)) return false;
    }
    const int64_t sum = m + o + l;
    // The corners lie on one line, so there is no area to divide by; the whole weight goes to c.
    if (sum == 0) {
      weights[0] = weights[1] = 0;
      weights[2] = 1;
    } else {
      // A corner's weight is the area over the opposite edge. For (0, 0), (4, 0), (0, 4) and the
      // pixel (1, 1), m = 8, o = 4 and l = 4 give 0.5, 0.25 and 0.25.
      weights[0] = float(m) / float(sum);
      weights[1] = float(o) / float(sum);
      weights[2] = float(l) / float(sum);
    }
    return true;
  }
  if (a != b && b == c && hitSegment(a, b, 1, p, tolerance, weights)) return true;
  if (a == b && b != c && hitSegment(a, c, 2, p, tolerance, weights)) return true;
  const int64_t dx = a->pixelX - p.x, dy = a->pixelY - p.y;
  // Squares are compared to save the root: at tolerance 3 an offset of (2, 2) gives 8 against 9
  // and is a hit.
  if (dx * dx + dy * dy > int64_t(tolerance) * tolerance) return false;
  weights[0] = 1;
  weights[1] = weights[2] = 0;
  return true;
}

// Works in the planar coordinates u, v and not in pixels, so it needs no projection. Points and
// lines are refused, and on false the weights are left untouched.
bool ScenePrimitive::barycentric2D(const Vector2D& planar, float weights[3]) const {
  if (a == b || b == c || a == c) return false;
  const Vector2D ra{a->u - planar.x, a->v - planar.y};
  const Vector2D rb{b->u - planar.x, b->v - planar.y};
  const Vector2D rc{c->u - planar.x, c->v - planar.y};
  float uv[2] = {0, 0};
  if (!geometry::pointInTriangle2D(ra, rb, rc, uv)) return false;
  weights[0] = 1 - uv[0] - uv[1];
  weights[1] = uv[0];
  weights[2] = uv[1];
  return true;
}

// ---- parts ----

SubScene::SubScene() : primitives(primitiveTraits()), vertices(vertexTraits()) {}

SubScene::SubScene(ViewScene* owner, uint32_t creationFlags, float tolerance) : SubScene() {
  initLists(owner, creationFlags, tolerance);
}

SubScene::~SubScene() { destroyLists(); }

// Starts by emptying the lists, so a part can be set up again. The owner is just referred to,
// while the BSP tree belongs to this part.
void SubScene::initLists(ViewScene* owner, uint32_t creationFlags, float tolerance) {
  destroyLists();
  root = owner;
  sceneFlags = creationFlags | sceneBspPending;
  bsp = new SceneBsp(tolerance);
}

void SubScene::destroyLists() {
  // Primitives first: they may delete the objects their vertices name.
  primitives.clear();
  vertices.clear();
  delete bsp;
  // Without the null a second call, as by the destructor after an earlier clearing, would delete
  // the tree twice.
  bsp = nullptr;
}

SceneVertex* SubScene::addVertex(geometry::Point* object, const Vector3D& model, const Vector2D& planar,
                                 const VertexStyle* style) {
  void* block = vertexPool().alloc();
  if (!block) return nullptr;
  auto* v = new (block) SceneVertex;
  v->init(object, model, planar, style);
  // The list did not take the vertex, so it is given back here and the caller sees null.
  if (!vertices.add(v)) {
    releaseVertex(v);
    return nullptr;
  }
  // The count is read after adding, so indices run from 1.
  v->index = vertices.count();
  if (root) {
    // The root's first vertex sets both ends of the ranges; later ones, from whichever part, widen
    // them. Bounds of view positions, pixels and values are made in projectVertex instead.
    if (root->vertexCount == 0) {
      root->minBounds.u = root->maxBounds.u = v->u;
      root->minBounds.v = root->maxBounds.v = v->v;
      root->minBounds.model = root->maxBounds.model = v->model;
    } else {
      widen(root->minBounds.u, root->maxBounds.u, v->u, false);
      widen(root->minBounds.v, root->maxBounds.v, v->v, false);
      widen(root->minBounds.model, root->maxBounds.model, v->model, false);
    }
    root->vertexCount += 1;
  }
  return v;
}

ScenePrimitive* SubScene::addPrimitive(toolkit::Thing* object, SceneVertex* a, SceneVertex* b, SceneVertex* c,
                                       const ScenePrimitiveClass* primitiveClass, uint32_t flags,
                                       SubScene* subScene, ScenePlane* plane) {
  void* block = primitivePool().alloc();
  if (!block) return nullptr;
  auto* p = new (block) ScenePrimitive;
  p->init(object, a, b, c, primitiveClass, flags, subScene);
  if (!primitives.add(p)) {
    // Not in the list: the caller keeps what it would have owned.
    p->flags = 0;
    ScenePrimitive::release(p);
    return nullptr;
  }
  // Each corner slot counts, so a line (p, q, q) adds 1 to p and 2 to q. The counted passes and
  // the facet shading take off the same amounts, which brings the counters to exactly 0.
  if (flags & primitiveCounted) {
    ++a->useCount;
    ++b->useCount;
    ++c->useCount;
  }
  // Without a plane the primitive is in the list but not in the tree.
  if (plane && bsp) bsp->insert(p, plane);
  busyTick();
  return p;
}

// A false from the visitor ends the whole walk, through the enclosing levels as well. Whether a
// primitive is visited before or after its sub-scene is decided by the flag of the part that holds
// it.
bool SubScene::forEachPrimitive(PrimitiveVisitor fn, void* data, bool recurse) {
  const bool after = sceneFlags & sceneVisitAfter;
  for (int32_t i = 0; i < primitives.count(); ++i) {
    ScenePrimitive* p = primitive(i);
    bool go = true;
    if (!after && !(go = fn(p, data))) return false;
    if (recurse && go && p->subScene && !p->subScene->forEachPrimitive(fn, data, recurse)) return false;
    if (after && !fn(p, data)) return false;
  }
  return true;
}

// Own vertices come first, then those of the sub-scenes; a sub-scene named by two primitives is
// walked twice.
void SubScene::forEachVertex(VertexVisitor fn, void* data, bool recurse) {
  for (int32_t i = 0; i < vertices.count(); ++i) fn(vertex(i), data);
  if (!recurse) return;
  for (int32_t i = 0; i < primitives.count(); ++i) {
    if (SubScene* s = primitive(i)->subScene) s->forEachVertex(fn, data, true);
  }
}

// Has the form of a class's hit test and passes the query on to the sub-scene's primitives. The
// answers mean 1 go on, 2 hit, 0 stop.
int SubScene::pickNested(ScenePrimitive* p, void*, const PixelQuery& query, float weights[3]) {
  if (!p || !p->subScene) return 1;
  SubScene* part = p->subScene;
  // Backwards, because the walks draw in list order and what is drawn later lies on top.
  for (int32_t i = part->primitives.count() - 1; i >= 0; --i) {
    ScenePrimitive* q = part->primitive(i);
    const ScenePrimitiveClass* cls = q->primitiveClass;
    if (!cls || !cls->hitTest) continue;
    // A local copy, so a test that writes weights and then misses does not disturb the caller's.
    float w[3] = {0, 0, 0};
    const int answer = cls->hitTest(q, cls->userData, query, w);
    // A stop ends the search in this part alone; the answer 1 lets the outer search go on.
    if (answer == 0) return 1;
    if (answer == 2) {
      for (int k = 0; k < 3; ++k) weights[k] = w[k];
      return 2;
    }
  }
  return 1;
}

// ---- transform ----

void SceneTransform::setFlags(int32_t newFlags) {
  // The transforms already stored are not mirrored anew: a changed mirror flag acts on the
  // transforms and directions set after it.
  const bool changed = newFlags != flags;
  flags = newFlags;
  if (changed && root) root->invalidate(sceneGeometryChanged);
}

void SceneTransform::setModelTransform(const Transform3D& t) {
  model = mirrored(t, flags);
  // The transform is kept in any case, but the scene is marked as changed only if the flags put it
  // to use.
  if ((flags & useModel) && root) root->invalidate(sceneGeometryChanged);
}

void SceneTransform::setDisplacementTransform(const Transform3D& t) {
  displacement = mirrored(t, flags);
  if ((flags & useDisplacement) && root) root->invalidate(sceneGeometryChanged);
}

void SceneTransform::setValueDirection(const Vector3D& d) {
  valueDirection = d;
  if (flags & mirror) valueDirection.z = -valueDirection.z;
  if ((flags & useValue) && root) root->invalidate(sceneGeometryChanged);
}

// Sums up to three parts: the transformed position, the transformed displacement and the value
// along its direction.
Vector3D SceneTransform::apply(const SceneVertex& v) const {
  Vector3D r;
  if (flags & useModel) {
    const Vector3D position = (flags & usePlanar) ? Vector3D{v.u, v.v, 0} : v.model;
    r = r + model.applyTo(position);
    // Added after the transform, so the offset acts along the view's depth and is neither turned
    // nor scaled with the model.
    r.z += v.depthOffset;
  }
  if (flags & useDisplacement) r = r + displacement.applyTo(v.displacement);
  if (flags & useValue) r = r + v.value * valueDirection;
  return r;
}

// ---- the scene ----

ViewScene::ViewScene(uint32_t creationFlags, float tolerance) {
  // The scene is its own root, so its vertices feed its own bounds; the transform gets the same
  // root so that its setters can report changes.
  initLists(this, creationFlags, tolerance);
  viewport.init(geometry::ViewportMap::mirrorY);
  transform.root = this;
}

void ViewScene::setContourSource(SceneValueSource* source) {
  contourSource = source;
  // Removing the source sets no bit, so the vertices keep their values until a contour change is
  // reported some other way.
  if (source) changeFlags |= sceneContourChanged;
}

void ViewScene::setDeformationSource(SceneValueSource* source) {
  deformationSource = source;
  // The two words differ in bit 0x08, which is set only when there is a source.
  changeFlags |= source ? 0x7bu : 0x73u;
}

uint32_t ViewScene::invalidate(uint32_t flags) {
  changeFlags |= flags;
  // Displacements enter the view positions, so new ones also require new geometry.
  if (changeFlags & sceneDeformationChanged) changeFlags |= sceneGeometryChanged;
  return changeFlags;
}

void ViewScene::setWindow(const Vector2D& a, const Vector2D& b) {
  // An unchanged window sets no bit and so costs no new projection; the comparison is exact.
  if (a.x == viewport.windowA.x && a.y == viewport.windowA.y && b.x == viewport.windowB.x &&
      b.y == viewport.windowB.y)
    return;
  viewport.setWindow(a, b);
  changeFlags |= sceneViewportChanged;
}

void ViewScene::getWindow(float* x0, float* y0, float* x1, float* y1) const {
  if (x0) *x0 = viewport.windowA.x;
  if (y0) *y0 = viewport.windowA.y;
  if (x1) *x1 = viewport.windowB.x;
  if (y1) *y1 = viewport.windowB.y;
}

void ViewScene::setPixelRect(PixelPoint a, PixelPoint b) {
  viewport.setPixelRect(a, b);
  changeFlags |= sceneViewportChanged;
}

void ViewScene::setAspectMode(int32_t flags) {
  viewport.setFlags(flags);
  changeFlags |= sceneViewportChanged;
}

void ViewScene::projectVertex(SceneVertex& v, bool first) {
  if (changeFlags & sceneDeformationChanged) {
    // Status 1 means that a displacement is at hand. Without a source that is the zero vector,
    // which also enters the bounds.
    int32_t status = 1;
    if (deformationSource) {
      status = 0;
      v.displacement = v.object ? v.object->vectorValueAt(&status, deformationSource->component,
                                                          deformationSource->variant)
                                : Vector3D::zero;
    } else {
      v.displacement = Vector3D::zero;
    }
    if (status == 1) {
      widen(minBounds.displacement, maxBounds.displacement, v.displacement, first);
    } else if (first) {
      // The first vertex has no displacement, so the range starts empty and the next vertex that
      // has one sets both ends.
      minBounds.displacement = {noBound, noBound, noBound};
      maxBounds.displacement = {-noBound, -noBound, -noBound};
    }
  }
  if (changeFlags & sceneContourChanged) {
    bool found = true;
    if (contourSource) {
      int32_t status = 0;
      v.value = v.object ? v.object->valueAt(&status, contourSource->component, contourSource->variant) : 0.0f;
      v.status = int16_t(status);
      found = status == 1;
    } else {
      v.value = 0;
    }
    if (first) {
      minBounds.status = maxBounds.status = v.status;
    } else {
      minBounds.status |= v.status;
      maxBounds.status |= v.status;
    }
    if (found) {
      widen(minBounds.value, maxBounds.value, v.value, first);
    } else if (first) {
      // As with the displacements: a first vertex without a value must not put its number into the
      // range.
      minBounds.value = noBound;
      maxBounds.value = -noBound;
    }
  }
  if (!(changeFlags & sceneGeometryChanged)) return;
  // Without this bit the stored view position is simply mapped to pixels again, which is enough
  // when only the window or the pixel rectangle changed.
  if (changeFlags & sceneTransformChanged) {
    v.view = transform.apply(v);
    widen(minBounds.view, maxBounds.view, v.view, first);
  }
  const PixelPoint px = viewport.worldToPixel({v.view.x, v.view.y});
  v.pixelX = px.x;
  v.pixelY = px.y;
  widen(minBounds.pixelX, maxBounds.pixelX, px.x, first);
  widen(minBounds.pixelY, maxBounds.pixelY, px.y, first);
}

namespace {

// One flag serves the whole recursive walk, so the bounds are started once and not again for each
// sub-scene.
struct ProjectWalk {
  ViewScene* scene;
  bool first = true;
};

void projectOne(SceneVertex* v, void* data) {
  auto* walk = static_cast<ProjectWalk*>(data);
  walk->scene->projectVertex(*v, walk->first);
  walk->first = false;
}

// Reads the corners' view positions, so it has to follow the walk over the vertices.
bool updateDepthRange(ScenePrimitive* p, void*) {
  p->depthMin = std::fmin(p->a->view.z, std::fmin(p->b->view.z, p->c->view.z));
  p->depthMax = std::fmax(p->a->view.z, std::fmax(p->b->view.z, p->c->view.z));
  return true;
}

void resetRemaining(SceneVertex* v, void*) { v->remaining = v->useCount; }

}  // namespace

bool ViewScene::updateProjection() {
  if (!(changeFlags & 0x7f)) return true;
  ProjectWalk walk{this};
  forEachVertex(projectOne, &walk, true);
  bool result = true;
  if (changeFlags & sceneTransformChanged) result = forEachPrimitive(updateDepthRange, nullptr, true);
  // Bits 0x10 to 0x40 are tested above but not cleared here; while one of them is set, the next
  // call walks the vertices again.
  changeFlags &= ~uint32_t(0x0f);
  return result;
}

// ---- passes ----

namespace {

// Slots 0 to 3 draw on the screen and have no file; 4 to 7 are the matching plot callbacks and
// write to it.
struct PassCall {
  int slot;
  FILE* file;
};

void callSlot(ScenePrimitive* p, const PassCall& call) {
  const ScenePrimitiveClass* cls = p->primitiveClass;
  if (!cls) return;
  void* user = cls->userData;
  switch (call.slot) {
    case 0: if (cls->drawSystem) cls->drawSystem(p, user); break;
    case 1: if (cls->drawReference) cls->drawReference(p, user); break;
    case 2: if (cls->drawVectors) cls->drawVectors(p, user); break;
    case 3: if (cls->drawNumbers) cls->drawNumbers(p, user); break;
    case 4: if (cls->plotSystem) cls->plotSystem(call.file, p, user); break;
    case 5: if (cls->plotReference) cls->plotReference(call.file, p, user); break;
    case 6: if (cls->plotVectors) cls->plotVectors(call.file, p, user); break;
    case 7: if (cls->plotNumbers) cls->plotNumbers(call.file, p, user); break;
    default: break;
  }
}

bool plainVisit(ScenePrimitive* p, void* data) {
  callSlot(p, *static_cast<PassCall*>(data));
  return true;
}

// Counted passes: the callbacks see from a vertex's counter reaching zero
// that the vertex is met for the last time.
bool countedVisit(ScenePrimitive* p, void* data) {
  // Such primitives did not add to the use counts, so they get no call in these passes.
  if (!(p->flags & primitiveCounted)) return true;
  // Counted down before the callback: at a vertex shared by three triangles the third call finds
  // 0, and a callback can use that to show the vertex once.
  --p->a->remaining;
  --p->b->remaining;
  --p->c->remaining;
  callSlot(p, *static_cast<PassCall*>(data));
  return true;
}

}  // namespace

void ViewScene::countedPass(void* passCall) {
  // A pass uses the counters up, so each one has to begin by restoring them.
  forEachVertex(resetRemaining, nullptr, true);
  forEachPrimitive(countedVisit, passCall, true);
}

void ViewScene::drawSystemPass() {
  PassCall call{0, nullptr};
  forEachPrimitive(plainVisit, &call, true);
}

void ViewScene::drawReferencePass() {
  PassCall call{1, nullptr};
  forEachPrimitive(plainVisit, &call, true);
}

void ViewScene::drawVectorPass() {
  PassCall call{2, nullptr};
  countedPass(&call);
}

void ViewScene::drawNumberPass() {
  PassCall call{3, nullptr};
  countedPass(&call);
}

void ViewScene::plotSystemPass(FILE* file) {
  // The hooks enclose the pass and run even if no primitive writes anything.
  if (plotBeginHook) plotBeginHook(file);
  PassCall call{4, file};
  forEachPrimitive(plainVisit, &call, true);
  if (plotEndHook) plotEndHook(file);
}

void ViewScene::plotReferencePass(FILE* file) {
  if (plotBeginHook) plotBeginHook(file);
  PassCall call{5, file};
  forEachPrimitive(plainVisit, &call, true);
  if (plotEndHook) plotEndHook(file);
}

void ViewScene::plotVectorPass(FILE* file) {
  if (plotBeginHook) plotBeginHook(file);
  PassCall call{6, file};
  countedPass(&call);
  if (plotEndHook) plotEndHook(file);
}

void ViewScene::plotNumberPass(FILE* file) {
  if (plotBeginHook) plotBeginHook(file);
  PassCall call{7, file};
  countedPass(&call);
  if (plotEndHook) plotEndHook(file);
}

void ViewScene::drawAt(int dx, int dy) {
  struct Offset {
    int dx, dy;
  } offset{dx, dy};
  // The visitor is a plain function pointer, so the lambda cannot capture and the offset travels
  // through the data argument.
  forEachPrimitive(
      [](ScenePrimitive* p, void* data) {
        const auto* o = static_cast<Offset*>(data);
        if (p->primitiveClass && p->primitiveClass->drawAt)
          p->primitiveClass->drawAt(p, o->dx, o->dy, p->primitiveClass->userData);
        return true;
      },
      &offset, true);
}

// ---- shading ----

namespace {

struct DepthShade {
  float z0, scale, base;
};

struct FacetShade {
  const SceneLight* light;
};

void shadeByDepth(SceneVertex* v, void* data) {
  const auto* s = static_cast<DepthShade*>(data);
  // Shading overwrites the field that holds the contour values; these return when a contour change
  // is next projected.
  v->value = (v->view.z - s->z0) * s->scale + s->base;
}

void clearShade(SceneVertex* v, void*) {
  v->value = 0;
  v->remaining = v->useCount;
}

void addFacetLight(SceneVertex* v, float intensity) {
  v->value += intensity;
  // The last face turns the sum into the mean: 0.2, 0.4, 0.6 and 0.8 at a vertex used four times
  // give 2.0 / 4 = 0.5.
  if (--v->remaining == 0 && v->useCount > 0) v->value /= float(v->useCount);
}

// One counted face lit by the light; its intensity is shared out to the
// corners, which average it over their faces.
bool facetLight(ScenePrimitive* p, void* data) {
  if (!(p->flags & primitiveCounted)) return true;
  const SceneLight& light = *static_cast<FacetShade*>(data)->light;
  float intensity = light.ambient;
  if (light.diffuse != 0) {
    const Vector3D n = (p->b->view - p->a->view).cross(p->c->view - p->a->view).normalized();
    const float d = n.dot({light.x, light.y, light.z});
    // The sign of n.z makes the result independent of the corner order: with the light (0, 0, -1),
    // the normals (0, 0, 1) and (0, 0, -1) both give e = 1. A face with e at or below 0 keeps the
    // ambient part alone.
    const float e = n.z >= 0 ? -d : d;
    if (e > 0) intensity = light.ambient + e * light.diffuse;
  }
  addFacetLight(p->a, intensity);
  addFacetLight(p->b, intensity);
  addFacetLight(p->c, intensity);
  return true;
}

}  // namespace

void ViewScene::applyDepthShading(const SceneLight& light, bool depthMode) {
  if (depthMode) {
    DepthShade s{minBounds.view.z, 1, 0};
    const float range = maxBounds.view.z - s.z0;
    if (range > 0) {
      // Spreads the depths from ambient to ambient + diffuse: with 0.2 and 0.8 and depths from 10
      // to 30, the scale is 0.04 and depth 20 gets 0.6.
      s.scale = light.diffuse / range;
      s.base = light.ambient;
    } else {
      // No depth range to divide by, so a flat picture gets one even tone, 0.75 for the same
      // light.
      s.base = (light.ambient + light.diffuse) * 0.75f;
    }
    forEachVertex(shadeByDepth, &s, true);
    return;
  }
  // Sums and counters must be reset before the faces add their light.
  forEachVertex(clearShade, nullptr, true);
  FacetShade shade{&light};
  forEachPrimitive(facetLight, &shade, true);
}

// ---- picking and coordinates ----

int ViewScene::pick(PixelPoint pixel, ScenePick* result, int tolerance, bool (*abort)(void* data),
                    void* abortData) {
  const PixelQuery query{pixel.x, pixel.y, int16_t(tolerance)};
  // From the last drawn to the first, so the topmost primitive wins. Sub-scenes are reached
  // through a hit test such as pickNested, and the result then names the primitive of this level.
  for (int32_t i = primitives.count() - 1; i >= 0; --i) {
    // Asked before each primitive, so a long search can be broken off; 4096 tells this apart from
    // no hit (0) and a hit (2).
    if (abort && abort(abortData)) return 4096;
    ScenePrimitive* p = primitive(i);
    const ScenePrimitiveClass* cls = p->primitiveClass;
    if (!cls || !cls->hitTest) continue;
    float scratch[3] = {0, 0, 0};
    // The test writes straight into the result, so its weights count only when the answer is 2.
    const int answer = cls->hitTest(p, cls->userData, query, result ? result->weights : scratch);
    if (answer == 0) return 0;
    if (answer == 2) {
      if (result) result->primitive = p;
      return 2;
    }
  }
  return 0;
}

Vector3D ViewScene::toViewCoordinates(const Vector3D& model) const { return transform.model.applyTo(model); }

PixelPoint ViewScene::modelToPixel(const Vector3D& model) const {
  const Vector3D v = transform.model.applyTo(model);
  return viewport.worldToPixel({v.x, v.y});
}

Vector3D ViewScene::pixelToModel(PixelPoint pixel) const {
  const Vector2D w = viewport.pixelToWorld(pixel);
  // A pixel has no depth, so the point is taken at view depth 0; a model point at another depth
  // does not come back from modelToPixel and this.
  return Transform3D::inverseOf(transform.model).applyTo({w.x, w.y, 0});
}

// Transforms the model positions afresh instead of reading the stored view positions, so it needs
// no projection and leaves out displacements, values and depth offsets.
geometry::Box3D ViewScene::viewBounds() {
  struct Walk {
    const Transform3D* t;
    geometry::Box3D box;
  } walk{&transform.model, {}};
  forEachVertex(
      [](SceneVertex* v, void* data) {
        auto* w = static_cast<Walk*>(data);
        w->box.addPoint(w->t->applyTo(v->model));
      },
      &walk, true);
  return walk.box;
}

// Searches this level's triangles in u, v, the last one first, without entering sub-scenes. A miss
// resets the result, so nothing from an earlier search remains in it.
bool ViewScene::locatePoint2D(const Vector2D& planar, SceneLocation* result) const {
  for (int32_t i = primitives.count() - 1; i >= 0; --i) {
    ScenePrimitive* p = primitive(i);
    float w[3];
    if (p->barycentric2D(planar, w)) {
      if (result) {
        result->primitive = p;
        for (int k = 0; k < 3; ++k) result->weights[k] = w[k];
      }
      return true;
    }
  }
  if (result) *result = SceneLocation{};
  return false;
}

}  // namespace view
