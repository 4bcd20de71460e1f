// Points and directions on the line (a plain float), in the plane and in
// space, with the operations that move them. All numbers are single floats
// and angles radians. Normalising never fails: a vector whose length is 0
// (or not a number) becomes the unit x vector of its dimension.
#pragma once

#include <cstdint>

#include "kestravo/geometry/value_records.h"

namespace geometry {

struct Transform1D;
struct Transform2D;
struct Transform3D;
struct Similarity1D;
struct Similarity2D;
struct Similarity3D;
struct Rotation2D;
struct Quaternion;

// The scalar (1D vector): its shared constants and its records (one float).
struct Scalar : ValueRecords<Scalar, float> {
  static const float zero, one;

  static constexpr int recordNumbers = 1, recordLine = 1;
  template <class V>
  static auto& recordNumber(V& v, int) { return v; }
};

// -1 when v < 0, else 1 (also for -0 and NaN).
float signOf(const float& v);
// The scalar mappings, in place.
void applyTransform1D(float& x, const Transform1D& t);
void applySimilarity1D(float& x, const Similarity1D& s);
// Negates x when the orientation is negative.
void applyOrientation(float& x, const int32_t& orientation);

struct Vector2D : ValueRecords<Vector2D, Vector2D> {
  float x = 0, y = 0;

  constexpr Vector2D() = default;
  constexpr Vector2D(float px, float py) : x(px), y(py) {}

  static const Vector2D zero, unitX, unitY;

  // Half the cross product (b - a) x (c - a): positive when a, b, c run
  // counter-clockwise.
  static float signedTriangleArea(const Vector2D& a, const Vector2D& b, const Vector2D& c);
  // Half the cross product a x b.
  static float signedArea(const Vector2D& a, const Vector2D& b);
  // The signed angle from a to b in (-pi, pi]; 0 when a or b is zero.
  static float angleBetween(const Vector2D& a, const Vector2D& b);

  Vector2D& rotate(float cos, float sin);
  Vector2D& applyTransform2D(const Transform2D& t);
  // Scaled, rotated, then translated.
  Vector2D& applySimilarity2D(const Similarity2D& s);
  Vector2D& rotateBy(const Rotation2D& r);
  Vector2D& normalize();
  Vector2D normalized() const;

  float dot(const Vector2D& b) const { return x * b.x + y * b.y; }
  float cross(const Vector2D& b) const { return x * b.y - b.x * y; }
  float length() const;
  friend Vector2D operator+(const Vector2D& a, const Vector2D& b) { return {a.x + b.x, a.y + b.y}; }
  friend Vector2D operator-(const Vector2D& a, const Vector2D& b) { return {a.x - b.x, a.y - b.y}; }
  friend Vector2D operator*(float f, const Vector2D& a) { return {f * a.x, f * a.y}; }

  static constexpr int recordNumbers = 2, recordLine = 2;
  template <class V>
  static auto& recordNumber(V& v, int i) { return i == 0 ? v.x : v.y; }
};

struct Vector3D : ValueRecords<Vector3D, Vector3D> {
  float x = 0, y = 0, z = 0;

  constexpr Vector3D() = default;
  constexpr Vector3D(float px, float py, float pz) : x(px), y(py), z(pz) {}

  static const Vector3D zero, unitX, unitY, unitZ;

  // The unsigned angle in [0, pi]; 0 when a or b is zero.
  static float angleBetween(const Vector3D& a, const Vector3D& b);
  // The area of the triangle a, b, c; 0 when it is degenerate.
  static float triangleArea(const Vector3D& a, const Vector3D& b, const Vector3D& c);

  // Rotations about the axes by the angle of (cos, sin), in place.
  Vector3D& rotateX(float cos, float sin);
  Vector3D& rotateY(float cos, float sin);
  Vector3D& rotateZ(float cos, float sin);
  Vector3D& applyTransform3D(const Transform3D& t);
  // Scaled, rotated, then translated.
  Vector3D& applySimilarity3D(const Similarity3D& s);
  Vector3D& rotateBy(const Quaternion& q);
  Vector3D& normalize();
  Vector3D normalized() const;

  float dot(const Vector3D& b) const { return x * b.x + y * b.y + z * b.z; }
  Vector3D cross(const Vector3D& b) const { return {y * b.z - z * b.y, z * b.x - x * b.z, x * b.y - y * b.x}; }
  float length() const;
  friend Vector3D operator+(const Vector3D& a, const Vector3D& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vector3D operator-(const Vector3D& a, const Vector3D& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vector3D operator*(float f, const Vector3D& a) { return {f * a.x, f * a.y, f * a.z}; }

  static constexpr int recordNumbers = 3, recordLine = 3;
  template <class V>
  static auto& recordNumber(V& v, int i) { return i == 0 ? v.x : i == 1 ? v.y : v.z; }
};

}  // namespace geometry
