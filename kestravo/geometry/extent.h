// Axis-aligned extents with an explicit empty flag: Interval, Box2D and
// Box3D. The flag is the authority; an operation that gives the empty extent
// because an operand is empty sets every bound to 0 and the flag, while an
// intersection that comes out empty keeps its computed bounds. Bounds are
// inclusive, and a point is a non-empty extent with min = max.
#pragma once

#include <cstdint>
#include <utility>

#include "kestravo/geometry/rotation.h"
#include "kestravo/geometry/similarity.h"
#include "kestravo/geometry/transform.h"
#include "kestravo/geometry/value_records.h"
#include "kestravo/geometry/vector.h"

namespace geometry {

namespace extent_detail {
inline float& coordinate(float& p, int) { return p; }
inline float coordinate(const float& p, int) { return p; }
inline float& coordinate(Vector2D& p, int i) { return Vector2D::recordNumber(p, i); }
inline float coordinate(const Vector2D& p, int i) { return Vector2D::recordNumber(p, i); }
inline float& coordinate(Vector3D& p, int i) { return Vector3D::recordNumber(p, i); }
inline float coordinate(const Vector3D& p, int i) { return Vector3D::recordNumber(p, i); }
}  // namespace extent_detail

// The operations of an extent T of N axes over the point type P. T names
// its bounds through the member tables T::lows and T::highs.
template <class T, class P, int N>
struct ExtentOps : ValueRecords<T, T> {
  static constexpr int cornerCount = 1 << N;

  // empty = (min > max on any axis); gives the new flag.
  bool updateEmpty() {
    bool unordered = false;
    for (int i = 0; i < N; ++i) unordered = unordered || lo(i) > hi(i);
    self().empty = unordered;
    return unordered;
  }
  // Swaps min and max where min > max; the flag stays.
  T& normalize() {
    for (int i = 0; i < N; ++i)
      if (lo(i) > hi(i)) std::swap(lo(i), hi(i));
    return self();
  }
  // Interval (min, max); Box2D (x0, y0), (x1, y0), (x1, y1), (x0, y1);
  // Box3D those four at z0, then at z1.
  void corners(P out[cornerCount]) const {
    for (int k = 0; k < cornerCount; ++k)
      for (int i = 0; i < N; ++i) extent_detail::coordinate(out[k], i) = cornerUsesHigh(k, i) ? hi(i) : lo(i);
  }
  // The per-axis minima and maxima of the points; the flag stays.
  T& setFromPoints(const P in[cornerCount]) {
    for (int i = 0; i < N; ++i) {
      lo(i) = hi(i) = extent_detail::coordinate(in[0], i);
      for (int k = 1; k < cornerCount; ++k) widenAxis(i, extent_detail::coordinate(in[k], i));
    }
    return self();
  }

  // Every bound times f, min and max exchanged for f < 0; the empty extent
  // stays empty.
  T scaled(float f) const {
    if (self().empty) return T{};
    return T(self()).scaleInPlace(f);
  }
  T& scaleInPlace(float f) {
    for (int i = 0; i < N; ++i) scaleAxis(i, f);
    return self();
  }
  T& scaleX(float f) { return scaleAxis(0, f); }
  T& scaleY(float f) requires(N >= 2) { return scaleAxis(1, f); }
  T& scaleZ(float f) requires(N >= 3) { return scaleAxis(2, f); }

  static T intersection(const T& a, const T& b) {
    if (a.empty || b.empty) return T{};
    T result = a;
    result.empty = false;
    return result.clampTo(b);
  }
  static T hull(const T& a, const T& b) {
    if (a.empty) return b;
    if (b.empty) return a;
    return T(a).hullWith(b);
  }
  // The extent clamped to the point: [p, p] when p is inside, else empty.
  T intersectionWithPoint(const P& p) const {
    if (self().empty) return T{};
    return T(self()).intersectWithPoint(p);
  }
  T hullWithPoint(const P& p) const { return T(self()).widenTo(p); }

  T& intersectWith(const T& b) {
    if (self().empty) return self();
    if (b.empty) return self() = T{};
    return clampTo(b);
  }
  T& hullWith(const T& b) {
    if (self().empty) return self() = b;
    if (b.empty) return self();
    for (int i = 0; i < N; ++i) {
      widenAxis(i, b.*T::lows[i]);
      widenAxis(i, b.*T::highs[i]);
    }
    return self();
  }
  T& intersectWithPoint(const P& p) {
    if (self().empty) return self();
    T point;
    for (int i = 0; i < N; ++i) point.*T::lows[i] = point.*T::highs[i] = extent_detail::coordinate(p, i);
    return clampTo(point);
  }
  // Widened to contain p; the empty extent becomes [p, p].
  T& addPoint(const P& p) requires(N >= 2) { return widenTo(p); }
  T& addValue(float v) requires(N == 1) { return widenTo(v); }

  // False for the empty extent; the borders lie inside.
  bool contains(const P& p) const requires(N >= 2) {
    if (self().empty) return false;
    for (int i = 0; i < N; ++i) {
      const float x = extent_detail::coordinate(p, i);
      if (!(lo(i) <= x && x <= hi(i))) return false;
    }
    return true;
  }

  static constexpr int recordNumbers = 2 * N, recordLine = N;
  template <class V>
  static auto& recordNumber(V& v, int i) { return i < N ? v.*T::lows[i] : v.*T::highs[i - N]; }
  template <class V>
  static auto& recordFlag(V& v) { return v.empty; }

 protected:
  // Replaces a non-empty extent by the smallest one holding its corners
  // moved by map(P&); the empty extent stays.
  template <class F>
  T& mapCorners(F map) {
    if (self().empty) return self();
    P points[cornerCount];
    corners(points);
    for (P& p : points) map(p);
    setFromPoints(points);
    self().empty = false;
    return self();
  }

 private:
  T& self() { return static_cast<T&>(*this); }
  const T& self() const { return static_cast<const T&>(*this); }
  float& lo(int i) { return self().*T::lows[i]; }
  float& hi(int i) { return self().*T::highs[i]; }
  float lo(int i) const { return self().*T::lows[i]; }
  float hi(int i) const { return self().*T::highs[i]; }

  static bool cornerUsesHigh(int k, int axis) {
    if (axis == 2) return k >= 4;
    const int inPlane = k % 4;
    return axis == 0 ? inPlane == 1 || inPlane == 2 : inPlane >= 2;
  }
  void widenAxis(int i, float x) {
    if (x < lo(i)) lo(i) = x;
    if (x > hi(i)) hi(i) = x;
  }
  T& scaleAxis(int i, float f) {
    if (self().empty) return self();
    lo(i) *= f;
    hi(i) *= f;
    if (f < 0) std::swap(lo(i), hi(i));
    return self();
  }
  T& widenTo(const P& p) {
    if (self().empty) {
      for (int i = 0; i < N; ++i) lo(i) = hi(i) = extent_detail::coordinate(p, i);
      self().empty = false;
      return self();
    }
    for (int i = 0; i < N; ++i) widenAxis(i, extent_detail::coordinate(p, i));
    return self();
  }
  // Bounds clamped to b's per axis; empty where max < min or the
  // comparison fails (a NaN).
  T& clampTo(const T& b) {
    bool empty = false;
    for (int i = 0; i < N; ++i) {
      if (b.*T::lows[i] > lo(i)) lo(i) = b.*T::lows[i];
      if (b.*T::highs[i] < hi(i)) hi(i) = b.*T::highs[i];
      empty = empty || !(lo(i) <= hi(i));
    }
    self().empty = empty;
    return self();
  }
};

struct Interval : ExtentOps<Interval, float, 1> {
  float min = 0, max = 0;
  uint8_t empty = 1;

  constexpr Interval() = default;
  constexpr Interval(float pmin, float pmax, bool isEmpty = false) : min(pmin), max(pmax), empty(isEmpty) {}

  Interval& applyTransform1D(const Transform1D& t);
  Interval& applySimilarity1D(const Similarity1D& s);
  // Negated when the orientation is negative.
  Interval& applyOrientation(int32_t orientation);
  // The rotations of a line: negated when theta < 0.
  Interval& rotate(float theta);

  static constexpr float Interval::*lows[1] = {&Interval::min};
  static constexpr float Interval::*highs[1] = {&Interval::max};
};

struct Box2D : ExtentOps<Box2D, Vector2D, 2> {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  uint8_t empty = 1;

  constexpr Box2D() = default;
  constexpr Box2D(float px0, float py0, float px1, float py1, bool isEmpty = false)
      : x0(px0), y0(py0), x1(px1), y1(py1), empty(isEmpty) {}

  Box2D& applyTransform2D(const Transform2D& t);
  Box2D& applySimilarity2D(const Similarity2D& s);
  Box2D& rotateBy(const Rotation2D& r);
  Box2D& rotate(float theta);

  static constexpr float Box2D::*lows[2] = {&Box2D::x0, &Box2D::y0};
  static constexpr float Box2D::*highs[2] = {&Box2D::x1, &Box2D::y1};
};

struct Box3D : ExtentOps<Box3D, Vector3D, 3> {
  float x0 = 0, y0 = 0, z0 = 0, x1 = 0, y1 = 0, z1 = 0;
  uint8_t empty = 1;

  constexpr Box3D() = default;
  constexpr Box3D(const Vector3D& low, const Vector3D& high, bool isEmpty = false)
      : x0(low.x), y0(low.y), z0(low.z), x1(high.x), y1(high.y), z1(high.z), empty(isEmpty) {}

  Box3D& transform(const Transform3D& t);
  Box3D& applySimilarity3D(const Similarity3D& s);
  Box3D& rotateBy(const Quaternion& q);
  // Rotations about the coordinate axes by theta.
  Box3D& rotateX(float theta);
  Box3D& rotateY(float theta);
  Box3D& rotateZ(float theta);
  // The largest edge; 0 for the empty box.
  float maxExtent() const;

  static constexpr float Box3D::*lows[3] = {&Box3D::x0, &Box3D::y0, &Box3D::z0};
  static constexpr float Box3D::*highs[3] = {&Box3D::x1, &Box3D::y1, &Box3D::z1};
};

}  // namespace geometry
