// Rotations in the plane and in space, both kept as half angles: a
// Rotation2D holds (cos, sin) of half its angle, a Quaternion w = cos(θ/2)
// and the axis times sin(θ/2). Nothing checks the unit length; the rotating
// operations assume it. product(first, second) rotates by first, then by
// second, as compose does for transformations. The shared identity objects
// are recognised by their address: composing with them or inverting them
// costs nothing and changes no bit.
#pragma once

#include "kestravo/geometry/transform.h"
#include "kestravo/geometry/value_records.h"
#include "kestravo/geometry/vector.h"

namespace geometry {

struct Rotation2D : ValueRecords<Rotation2D, Rotation2D> {
  float c = 1, s = 0;

  constexpr Rotation2D() = default;
  constexpr Rotation2D(float pc, float ps) : c(pc), s(ps) {}

  static const Rotation2D identity;

  Rotation2D& setIdentity() { return *this = identity; }
  static Rotation2D fromAngle(float theta);
  // The rotation that turns the direction of a into that of b.
  static Rotation2D fromTwoVectors(const Vector2D& a, const Vector2D& b);
  Transform2D toTransform2D() const;
  // The rotation by the sum of both angles.
  static Rotation2D product(const Rotation2D& r1, const Rotation2D& r2);
  Rotation2D& composeInPlace(const Rotation2D& other);
  // The rotation by t times the angle.
  Rotation2D power(float t) const;
  Rotation2D inverse() const;
  // The angle, 2 atan2(s, c).
  float angle() const;
  void rotate(Vector2D& v) const;

  static constexpr int recordNumbers = 2, recordLine = 2;
  template <class V>
  static auto& recordNumber(V& v, int i) { return i == 0 ? v.c : v.s; }
};

struct Quaternion : ValueRecords<Quaternion, Quaternion> {
  float w = 1, x = 0, y = 0, z = 0;

  constexpr Quaternion() = default;
  constexpr Quaternion(float pw, float px, float py, float pz) : w(pw), x(px), y(py), z(pz) {}

  static const Quaternion identity;

  Quaternion& setIdentity() { return *this = identity; }
  // The rotation about the axis; the identity for a zero axis.
  static Quaternion fromAxisAngle(const Vector3D& axis, float theta);
  // The rotation by the smallest angle that turns the direction of a into
  // that of b: the identity when one is zero, a half turn about an axis
  // perpendicular to a when they are opposite.
  static Quaternion fromTwoVectors(const Vector3D& a, const Vector3D& b);
  // A rotation built from three axis directions.
  static Quaternion fromAxes(const Vector3D& xTarget, const Vector3D& yTarget, const Vector3D& zTarget);
  Transform3D toTransform() const;
  // The Hamilton product q2 q1: q1 first, then q2.
  static Quaternion product(const Quaternion& q1, const Quaternion& q2);
  // This rotation followed by other.
  Quaternion& composeInPlace(const Quaternion& other);
  // The rotation about the same axis by t times the angle.
  Quaternion power(float t) const;
  // The conjugate.
  Quaternion inverse() const;
  // The unit axis; unit x for a rotation by 0.
  Vector3D axis() const;
  // The angle in [0, 2 pi].
  float angle() const;
  void rotate(Vector3D& v) const;

  static constexpr int recordNumbers = 4, recordLine = 4;
  template <class V>
  static auto& recordNumber(V& v, int i) { return i == 0 ? v.w : i == 1 ? v.x : i == 2 ? v.y : v.z; }

 private:
  Vector3D vectorPart() const { return {x, y, z}; }
  // sin of half the angle, sqrt(1 - w²), held at 0 where rounding takes w
  // beyond ±1.
  float halfSine() const;
};

}  // namespace geometry
