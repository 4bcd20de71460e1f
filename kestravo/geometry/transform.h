// Affine transformations of the line, the plane and space. compose(A, B)
// applies A first and B second. The inverse of a singular matrix is the zero
// transformation. Each type has a shared identity object that composition
// and inversion recognise by its address and answer at once.
#pragma once

#include "kestravo/geometry/value_records.h"
#include "kestravo/geometry/vector.h"

namespace geometry {

// The operations that treat a transformation as its list of record numbers
// (matrix and translation), shared by the three types.
template <class T>
struct AffineNumbers : ValueRecords<T, T> {
  static T sum(const T& a, const T& b) { return T(a).addInPlace(b); }
  static T difference(const T& a, const T& b) { return T(a).subtractInPlace(b); }
  T negated() const { return T(self()).negateInPlace(); }
  // Every number, the translation included, times f.
  T scaled(float f) const { return T(self()).scaleInPlace(f); }

  T& addInPlace(const T& b) { return zip(b, [](float& x, float y) { x += y; }); }
  T& subtractInPlace(const T& b) { return zip(b, [](float& x, float y) { x -= y; }); }
  T& scaleInPlace(float f) { return zip(self(), [f](float& x, float) { x *= f; }); }
  T& negateInPlace() { return zip(self(), [](float& x, float) { x = -x; }); }

  // this = compose(this, b): b applied after this; nothing for the identity.
  T& composeInPlace(const T& b) {
    if (&b == &T::identity) return self();
    return self() = T::compose(self(), b);
  }
  // The identity object gives a copy of itself.
  T inverse() const { return &self() == &T::identity ? T::identity : T::inverseOf(self()); }

  // True when no number is less or greater than the other's: compared
  // exactly, and a number that is not a number equals anything.
  bool equals(const T& b) const {
    for (int i = 0; i < T::recordNumbers; ++i) {
      const float x = T::recordNumber(self(), i), y = T::recordNumber(b, i);
      if (x < y || x > y) return false;
    }
    return true;
  }

 private:
  T& self() { return static_cast<T&>(*this); }
  const T& self() const { return static_cast<const T&>(*this); }
  template <class F>
  T& zip(const T& b, F f) {
    const T other = b;  // b may be this very transformation
    for (int i = 0; i < T::recordNumbers; ++i) f(T::recordNumber(self(), i), T::recordNumber(other, i));
    return self();
  }
};

// x' = scale * x + offset.
struct Transform1D : AffineNumbers<Transform1D> {
  float scale = 1, offset = 0;

  constexpr Transform1D() = default;
  constexpr Transform1D(float s, float o) : scale(s), offset(o) {}

  static const Transform1D identity;

  Transform1D& setIdentity() { return *this = identity; }
  // Maps v to 0, reversing the direction when v is negative.
  static Transform1D lookAt(float v);
  // The rotations of a line: the identity for theta >= 0, else the reversal.
  static Transform1D fromAngle(float theta);
  static Transform1D compose(const Transform1D& a, const Transform1D& b);
  static Transform1D inverseOf(const Transform1D& m);
  Transform1D plusTranslation(float v) const { return {scale, offset + v}; }
  Transform1D minusTranslation(float v) const { return {scale, offset - v}; }
  float applyTo(float x) const { return scale * x + offset; }

  static constexpr int recordNumbers = 2, recordLine = 1;
  template <class V>
  static auto& recordNumber(V& v, int i) { return i == 0 ? v.scale : v.offset; }
};

// x' = a x + b y + tx, y' = c x + d y + ty.
struct Transform2D : AffineNumbers<Transform2D> {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  constexpr Transform2D() = default;
  constexpr Transform2D(float pa, float pb, float pc, float pd, float ptx, float pty)
      : a(pa), b(pb), c(pc), d(pd), tx(ptx), ty(pty) {}

  static const Transform2D identity;

  Transform2D& setIdentity() { return *this = identity; }
  // Maps p to the origin and the direction from q to p to +y.
  static Transform2D lookAt(const Vector2D& p, const Vector2D& q);
  static Transform2D fromAngle(float theta);
  static Transform2D compose(const Transform2D& first, const Transform2D& second);
  static Transform2D inverseOf(const Transform2D& m);
  // The rotation by the angle of (cos, sin) applied after this one.
  Transform2D& rotate(float cos, float sin);
  Transform2D plusTranslation(const Vector2D& v) const;
  Transform2D minusTranslation(const Vector2D& v) const;
  Vector2D applyTo(const Vector2D& p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
  // A stretch of one output coordinate: its matrix row and translation
  // times f.
  Transform2D& scaleRowX(float f);
  Transform2D& scaleRowY(float f);

  static constexpr int recordNumbers = 6, recordLine = 2;
  template <class V>
  static auto& recordNumber(V& v, int i) { return v.*numbers[i]; }

 private:
  static constexpr float Transform2D::*numbers[6] = {&Transform2D::a, &Transform2D::b, &Transform2D::c,
                                                     &Transform2D::d, &Transform2D::tx, &Transform2D::ty};
};

// p' = r p + t with the row-major matrix r.
struct Transform3D : AffineNumbers<Transform3D> {
  float r[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  float t[3] = {0, 0, 0};

  constexpr Transform3D() = default;

  static const Transform3D identity;

  Transform3D& setIdentity() { return *this = identity; }
  // The view from eye towards target, up towards upPoint: eye maps to the
  // origin, the view looks along -z.
  static Transform3D lookAt(const Vector3D& eye, const Vector3D& target, const Vector3D& upPoint);
  // The rotation about the normalised axis (unit x for a zero axis).
  static Transform3D fromAxisAngle(const Vector3D& axis, float theta);
  static Transform3D fromTransform2D(const Transform2D& m);
  static Transform3D fromTransform1D(const Transform1D& m);
  static Transform3D compose(const Transform3D& first, const Transform3D& second);
  static Transform3D inverseOf(const Transform3D& m);
  // Rotations about the axes by the angle of (cos, sin), applied after this
  // transformation.
  Transform3D& rotateX(float cos, float sin);
  Transform3D& rotateY(float cos, float sin);
  Transform3D& rotateZ(float cos, float sin);
  Transform3D plusTranslation(const Vector3D& v) const;
  Transform3D minusTranslation(const Vector3D& v) const;
  Vector3D applyTo(const Vector3D& p) const;
  void applyInPlace(Vector3D& p) const { p = applyTo(p); }
  Transform3D& scaleRowX(float f) { return scaleRow(0, f); }
  Transform3D& scaleRowY(float f) { return scaleRow(1, f); }
  Transform3D& scaleRowZ(float f) { return scaleRow(2, f); }

  static constexpr int recordNumbers = 12, recordLine = 3;
  template <class V>
  static auto& recordNumber(V& v, int i) { return i < 9 ? v.r[i] : v.t[i - 9]; }

 private:
  Transform3D& scaleRow(int row, float f);
  // Row i' = cos row i - sin row j, row j' = sin row i + cos row j, the
  // translation included.
  Transform3D& turnRows(int i, int j, float cos, float sin);
};

}  // namespace geometry
