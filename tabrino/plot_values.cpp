/*
 * Turns the members of a plotted group into text lines of a job file, one callback call per
 * member. Outline lines, contour triangles and per-object numbers are printed at once. Values of
 * shared nodes go through the session's buffer instead: after reserveValueBuffer, a collecting
 * walk stores each node's range, position and visit count, and a second walk counts the visits
 * down and prints the node once. The buffer outlives the walks, so the two passes must meet the
 * same members, and the next job has to reserve again before collecting.
 */
#include "tabrino/plot_values.h"

#include <cmath>
#include <cstring>
#include <new>

#include "kestravo/feview/edge.h"
#include "kestravo/feview/elements.h"
#include "kestravo/feview/layer.h"
#include "kestravo/feview/layer_list.h"
#include "kestravo/feview/vertices.h"
#include "kestravo/geometry/area.h"
#include "kestravo/geometry/points.h"
#include "kestravo/geometry/triangles.h"
#include "kestravo/state/viewer_state.h"
#include "platform/window/events.h"
#include "tabrino/list_session.h"

namespace tabrino {

using geometry::Geometric;
using geometry::Vector2D;
using geometry::Vector3D;

namespace {

constexpr float pi = 3.14159265358979323846f;

void busy() {
  if (IsBusyFct) IsBusyFct();
}

Vector2D mapped(const Vector3D& p, const geometry::Transform3D* transform) {
  const Vector3D q = transform ? transform->applyTo(p) : p;
  return {q.x, q.y};
}

// A 2D vertex of the outline keeps its own x and y.
Vector2D outlinePoint(const geometry::Point* p, bool plane, const geometry::Transform3D* transform) {
  if (plane) {
    const Vector3D at = p->position();
    return {at.x, at.y};
  }
  return mapped(p->position(), transform);
}

void line(FILE* job, const Vector2D& a, const Vector2D& b) {
  std::fprintf(job, "2 %.6g %.6g %.6g %.6g 0\n", a.x, a.y, b.x, b.y);
}

// The edges of an element that its edge word marks: corner k to k + 1 for
// the bit pair 0x110 << k.
template <class Element>
void elementEdges(FILE* job, const Element& e, int corners, bool plane, const geometry::Transform3D* transform) {
  if (!(e.attribute & 0xff0)) return;
  // Corners are numbered from 1, and the modulo closes the ring: in a triangle k = 2 joins corner
  // 3 to corner 1. Either bit of a pair is enough to draw the edge; for k = 1 the pair is 0x220,
  // so 0x020 or 0x200 will do.
  for (int k = 0; k < corners; ++k)
    if (e.attribute & (0x110u << k))
      line(job, outlinePoint(e.corner(k + 1), plane, transform),
           outlinePoint(e.corner((k + 1) % corners + 1), plane, transform));
}

struct Corner {
  Vector2D at;
  float value;
};

bool cornerOf(const geometry::Point* p, int32_t component, const geometry::Transform3D* transform, Corner& c) {
  int32_t status = 0;
  // Value and position are filled in even when the status is bad, so callers have to go by the
  // returned flag.
  c.value = p->valueAt(&status, component, 0);
  c.at = mapped(p->position(), transform);
  return status == geometry::geoOk;
}

void triangle(FILE* job, const Corner& a, const Corner& b, const Corner& c) {
  std::fprintf(job, "3 %.6g %.6g %.6g %.6g %.6g %.6g %.6g %.6g %.6g\n", a.at.x, a.at.y, a.value, b.at.x, b.at.y,
               b.value, c.at.x, c.at.y, c.value);
}

// The node index of a vertex of the walk; -1 when the member is none or its
// index lies outside the buffer.
int32_t nodeOf(const RasterWalk& w, Geometric* member, Geometric** vertex) {
  PlotValueBuffer& buffer = plotValueBuffer();
  int32_t k = -1;
  *vertex = w.index ? w.index(member, &k) : nullptr;
  // The index comes from the model, so it is checked before it is used to address the buffer. The
  // starting value of -1 also rejects a hook that returns a vertex without setting an index.
  if (!*vertex || k < 0 || k >= buffer.nodeCount) return -1;
  return k;
}

int32_t componentCount(const RasterWalk& w) { return w.components ? w.components->count : 0; }

// Counts the node's visit down; true at its last occurrence when collected.
bool lastOccurrence(int32_t k) {
  PlotValueBuffer& buffer = plotValueBuffer();
  // Stops the unsigned count from wrapping to 255. A node met three times goes 3, 2, 1, 0 and
  // reports true on the third call. Each call changes the count, so it may be made only once per
  // member met.
  if (buffer.visits[k] == 0) return false;
  return --buffer.visits[k] == 0 && buffer.collected[k];
}

}  // namespace

PlotValueBuffer& plotValueBuffer() { return listSession().valueBuffer; }

Geometric* nodeIndexOfVertexHook(Geometric* object, int32_t* index) {
  if (!object) return nullptr;
  if (auto* v = dynamic_cast<feview::FEViewVertex2D*>(object)) {
    *index = v->valueRow;
    return v;
  }
  if (auto* v = dynamic_cast<feview::FEViewVertex3D*>(object)) {
    *index = v->valueRow;
    return v;
  }
  return nullptr;
}

Geometric* nodeIndexOfAreaVertexHook(Geometric* object, int32_t* index) {
  if (!object) return nullptr;
  if (auto* v = dynamic_cast<feview::FEViewAreaVertex2D*>(object)) {
    *index = v->valueRow;
    return v;
  }
  if (auto* v = dynamic_cast<feview::FEViewAreaVertex3D*>(object)) {
    *index = v->valueRow;
    return v;
  }
  return nullptr;
}

bool reserveValueBuffer(int32_t n, int32_t c) {
  PlotValueBuffer& buffer = plotValueBuffer();
  if (n < 0 || c < 0) {
    releaseValueBuffer();
    return false;
  }
  // Both counts must suffice. A buffer of 500 nodes by 6 columns serves a request for 300 by 4 and
  // keeps 6 as its row stride. Old ranges and positions may stay, because the first visit
  // overwrites them while collected is 0.
  if (buffer.nodeCount >= n && buffer.columns >= c) {
    std::fill(buffer.visits.begin(), buffer.visits.end(), 0);
    std::fill(buffer.collected.begin(), buffer.collected.end(), 0);
    buffer.box = geometry::Box2D{};
    return true;
  }
  releaseValueBuffer();
  try {
    // Widened before multiplying, so that the product cannot overflow 32 bits.
    const size_t values = size_t(n) * size_t(c);
    buffer.minimum.assign(values, 0.0f);
    buffer.maximum.assign(values, 0.0f);
    buffer.position.assign(size_t(n) * 2, 0.0f);
    buffer.visits.assign(size_t(n), 0);
    buffer.collected.assign(size_t(n), 0);
  } catch (const std::bad_alloc&) {
    releaseValueBuffer();
    return false;
  }
  // The counts are set only after all vectors have their size, so they never promise more rows
  // than exist.
  buffer.nodeCount = n;
  buffer.columns = c;
  return true;
}

// Replaces the contents, not the object: references from plotValueBuffer stay valid, while
// pointers from minimumOf and maximumOf do not.
void releaseValueBuffer() { plotValueBuffer() = PlotValueBuffer{}; }

int32_t mergeValueRanges(float* min, float* max, const float* min2, const float* max2, int32_t count) {
  for (int32_t i = 0; i < count; ++i) {
    if (min2[i] < min[i]) min[i] = min2[i];
    if (max2[i] > max[i]) max[i] = max2[i];
  }
  return count < 0 ? 0 : count;
}

std::string currentObjectTitle() {
  const feview::FEViewLayer* set = kestravo::viewerState().currentResultSet;
  if (!set) return std::string();
  const Geometric* named = set;
  if (set->number() <= 0) {
    Geometric* parent = set->parent();
    named = parent && parent->isKindOf(feview::FEViewLayerType::desc) ? parent : nullptr;
  }
  const char* text = named ? named->title() : nullptr;
  // strnlen stops at the limit, so a longer title is cut and not read to its end.
  return text ? std::string(text, strnlen(text, objectTitleMax)) : std::string();
}

Vector2D plotPosition(const Geometric* object, const geometry::Transform3D* transform) {
  if (const auto* p = dynamic_cast<const geometry::Point*>(object)) return mapped(p->position(), transform);
  // An object that is no point is placed at the centre of its bounding box, and the transform is
  // applied to that centre. The object must not be null.
  const geometry::Box3D b = object->boundingBox();
  return mapped(Vector3D{(b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2, (b.z0 + b.z1) / 2}, transform);
}

bool writeAreaValuesHook(Geometric* member, void* data) {
  const auto& w = *static_cast<const AreaWalk*>(data);
  if (!member || !w.job) return true;
  if (const auto* t = dynamic_cast<const feview::FEViewTri2D*>(member)) {
    elementEdges(w.job, *t, 3, true, w.transform);
  } else if (const auto* t3 = dynamic_cast<const feview::FEViewTri3D*>(member)) {
    elementEdges(w.job, *t3, 3, false, w.transform);
  } else if (const auto* q = dynamic_cast<const feview::FEViewQuad2D*>(member)) {
    elementEdges(w.job, *q, 4, true, w.transform);
  } else if (const auto* q3 = dynamic_cast<const feview::FEViewQuad3D*>(member)) {
    elementEdges(w.job, *q3, 4, false, w.transform);
  } else if (const auto* e = dynamic_cast<const feview::FEViewLineEdge*>(member)) {
    // A cut segment ends up in this branch as well and is passed over without a line.
    if (!dynamic_cast<const feview::FEViewLineCutAreaSegment*>(member))
      line(w.job, mapped(e->start->position(), w.transform), mapped(e->end->position(), w.transform));
  } else if (const auto* n = dynamic_cast<const feview::FEViewNode2D*>(member)) {
    if (n->linkedCount() > 0) line(w.job, {n->x, n->y}, {n->x, n->y});
  }
  return true;
}

bool writeNodeValuesHook(Geometric* member, void* data) {
  const auto& w = *static_cast<const NodeWalk*>(data);
  if (!member || !w.job || !dynamic_cast<const geometry::Area*>(member)) return true;
  Corner c[4];
  if (const auto* t = dynamic_cast<const geometry::Triangle3D*>(member)) {
    bool valid = true;
    for (int i = 0; i < 3; ++i) valid = cornerOf(t->corner(i + 1), w.component, w.transform, c[i]) && valid;
    if (valid) triangle(w.job, c[0], c[1], c[2]);
  } else if (const auto* q = dynamic_cast<const geometry::Quadrilateral3D*>(member)) {
    static constexpr float middle[2] = {0.5f, 0.5f};
    int32_t status = 0;
    Corner centre;
    centre.value = q->valueAt(middle, &status, w.component, 0);
    centre.at = mapped(q->pointAt(middle), w.transform);
    // All four triangles share the centre, so without a valid value there nothing can be drawn.
    if (status != geometry::geoOk) return true;
    bool valid[4];
    for (int i = 0; i < 4; ++i) valid[i] = cornerOf(q->corner(i + 1), w.component, w.transform, c[i]);
    // Each side forms a triangle with the centre. An invalid corner c[2] drops the triangles for i
    // = 1 and i = 2 and leaves the other two.
    for (int i = 0; i < 4; ++i)
      if (valid[i] && valid[(i + 1) % 4]) triangle(w.job, c[i], c[(i + 1) % 4], centre);
  }
  return true;
}

bool writeGridValuesHook(Geometric* member, void* data) {
  PlotValueBuffer& buffer = plotValueBuffer();
  const auto& w = *static_cast<const RasterWalk*>(data);
  Geometric* vertex = nullptr;
  const int32_t k = nodeOf(w, member, &vertex);
  if (k < 0) return true;
  const auto* point = dynamic_cast<const geometry::Point*>(vertex);
  if (!point) return true;
  const int32_t n = std::min(buffer.columns, componentCount(w));
  float* lo = buffer.minimumOf(k);
  float* hi = buffer.maximumOf(k);
  bool anyValid = false;
  for (int32_t i = 0; i < n; ++i) {
    int32_t status = 0;
    const float v = point->valueAt(&status, w.components->codes[i], 0);
    const bool valid = status == geometry::geoOk;
    anyValid = anyValid || valid;
    // Until a visit has brought a valid value, each visit overwrites the range; after that only
    // valid values widen it. Values 5, 3 and 8 end as 3 to 8. The flag is set after the loop, so
    // all columns of one visit take the same branch.
    if (!buffer.collected[k]) {
      lo[i] = hi[i] = v;
    } else if (valid) {
      lo[i] = std::min(lo[i], v);
      hi[i] = std::max(hi[i], v);
    }
  }
  if (!buffer.collected[k]) {
    const Vector2D at = mapped(point->position(), w.transform);
    buffer.position[2 * size_t(k)] = at.x;
    buffer.position[2 * size_t(k) + 1] = at.y;
    buffer.box = buffer.box.hullWithPoint(at);
  }
  // The cap keeps the byte from wrapping to 0. A node met 300 times is printed at its 255th visit
  // of the writing walk and, as its count is then 0, not again.
  if (buffer.visits[k] < 255) ++buffer.visits[k];
  if (anyValid) buffer.collected[k] = 1;
  busy();
  return true;
}

bool writeVectorLinesHook(Geometric* member, void* data) {
  PlotValueBuffer& buffer = plotValueBuffer();
  const auto& w = *static_cast<const RasterWalk*>(data);
  Geometric* vertex = nullptr;
  const int32_t k = nodeOf(w, member, &vertex);
  // lastOccurrence stands last because it uses up a visit; the other tests have no side effect.
  if (k < 0 || !w.job || buffer.columns < 4 || !lastOccurrence(k)) return true;
  busy();
  const float* hi = buffer.maximumOf(k);
  int flags = 0;
  // A positive fifth value adds 1 and a positive sixth adds 2, so both together give 3. Job kinds
  // above 9 or fewer than six columns leave the flags at 0.
  if (w.kindOrOptions <= 9 && componentCount(w) >= 6 && buffer.columns >= 6)
    flags = (hi[4] > 0 ? 1 : 0) + (hi[5] > 0 ? 2 : 0);
  // Only the upper ends of the ranges are printed. The first two are converted from degrees to
  // radians, 90 becoming 1.5708, and the next two go out unchanged.
  std::fprintf(w.job, "3 %.6g %.6g %.6g %.6g %.6g %.6g %d\n", buffer.position[2 * size_t(k)],
               buffer.position[2 * size_t(k) + 1], hi[0] * pi / 180, hi[1] * pi / 180, hi[2], hi[3], flags);
  return true;
}

bool writeBandLabelsHook(Geometric* member, void* data) {
  PlotValueBuffer& buffer = plotValueBuffer();
  const auto& w = *static_cast<const RasterWalk*>(data);
  Geometric* vertex = nullptr;
  const int32_t k = nodeOf(w, member, &vertex);
  if (k < 0 || !w.job || !lastOccurrence(k)) return true;
  int32_t count = componentCount(w);
  const float x = buffer.position[2 * size_t(k)], y = buffer.position[2 * size_t(k) + 1];
  if (w.kindOrOptions & NUMBER_FIRST_AS_LABEL && count > 0) {
    // After the decrement count is the index of the last code, which supplies the label, and the
    // value loop below stops before it. The label is read from the vertex itself, not from the
    // collected range.
    --count;
    int32_t status = 0;
    const auto* point = dynamic_cast<const geometry::Point*>(vertex);
    const float label = point ? point->valueAt(&status, w.components->codes[count], 0) : 0.0f;
    std::fprintf(w.job, "3 %.6g %.6g %.2f\n", x, y, label);
  } else {
    std::fprintf(w.job, "3 %.6g %.6g\n", x, y);
  }
  const int32_t mode = w.kindOrOptions & 0xffff;
  const float* lo = buffer.minimumOf(k);
  const float* hi = buffer.maximumOf(k);
  for (int32_t i = 0; i < count && i < buffer.columns; ++i) {
    float v;
    if (mode == 1) {
      v = hi[i];
    } else if (mode == 2 || mode == 3) {
      // The first half of the values shows the lower ends and the second half the upper ends: of
      // eight values, 0 to 3 take lo and 4 to 7 take hi.
      v = 2 * i < count ? lo[i] : hi[i];
    } else {
      // The end with the larger magnitude wins and keeps its sign: -7 to 4 gives -7. A tie such as
      // -5 to 5 gives the upper end.
      v = std::fabs(lo[i]) > std::fabs(hi[i]) ? lo[i] : hi[i];
    }
    std::fprintf(w.job, "%.6f\n", v);
  }
  busy();
  return true;
}

bool writeNumberLabelsHook(Geometric* member, void* data) {
  const auto& w = *static_cast<const RasterWalk*>(data);
  if (!member || !w.job) return true;
  Geometric* object = member;
  // The hook serves only as a filter here and its index is ignored. No visits are counted either,
  // so an object met twice is printed twice.
  if (w.index) {
    int32_t k = -1;
    object = w.index(member, &k);
    if (!object) return true;
  }
  int32_t count = componentCount(w);
  const Vector2D at = plotPosition(object, w.transform);
  if (w.kindOrOptions & NUMBER_FIRST_AS_LABEL && count > 0) {
    --count;
    int32_t status = 0;
    std::fprintf(w.job, "3 %.6g %.6g %.2f\n", at.x, at.y, object->value(&status, w.components->codes[count], 0));
  } else {
    std::fprintf(w.job, "3 %.6g %.6g\n", at.x, at.y);
  }
  for (int32_t i = 0; i < count; ++i) {
    int32_t status = 0;
    std::fprintf(w.job, "%.6f\n", object->value(&status, w.components->codes[i], 0));
  }
  busy();
  return true;
}

}  // namespace tabrino
