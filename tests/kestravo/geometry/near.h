// Comparisons of geometric values within single-precision rounding.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "kestravo/geometry/rotation.h"
#include "kestravo/geometry/transform.h"
#include "kestravo/geometry/vector.h"

namespace geometry_test {

// About 17 times the float epsilon. toleranceFor scales it with the expected value, so 100 allows
// 2e-4, while an expected 0 still allows 2e-6.
constexpr float tolerance = 2e-6f;
constexpr float pi = 3.14159265358979f;

// The tolerance for an expected value: relative beyond magnitude 1.
inline float toleranceFor(float want) { return tolerance * std::max(1.0f, std::fabs(want)); }

inline void expectNear(const geometry::Vector2D& got, const geometry::Vector2D& want) {
  EXPECT_NEAR(got.x, want.x, toleranceFor(want.x));
  EXPECT_NEAR(got.y, want.y, toleranceFor(want.y));
}

inline void expectNear(const geometry::Vector3D& got, const geometry::Vector3D& want) {
  EXPECT_NEAR(got.x, want.x, toleranceFor(want.x));
  EXPECT_NEAR(got.y, want.y, toleranceFor(want.y));
  EXPECT_NEAR(got.z, want.z, toleranceFor(want.z));
}

// Compares component by component, so a quaternion and its negative differ here although they
// describe the same rotation.
inline void expectNear(const geometry::Quaternion& got, const geometry::Quaternion& want) {
  EXPECT_NEAR(got.w, want.w, toleranceFor(want.w));
  EXPECT_NEAR(got.x, want.x, toleranceFor(want.x));
  EXPECT_NEAR(got.y, want.y, toleranceFor(want.y));
  EXPECT_NEAR(got.z, want.z, toleranceFor(want.z));
}

// Every record number of a transformation.
template <class T>
void expectNumbersNear(const T& got, const T& want) {
  // Works for any type that offers recordNumbers and recordNumber, and names the index that
  // failed.
  for (int i = 0; i < T::recordNumbers; ++i)
    EXPECT_NEAR(T::recordNumber(got, i), T::recordNumber(want, i), toleranceFor(T::recordNumber(want, i))) << "number " << i;
}

// Bit for bit, NaNs included.
template <class T>
bool sameBits(const T& a, const T& b) {
  // Stricter than ==, as 0 and -0 differ, while NaNs with the same bits match. Padding bytes would
  // be compared too, so T should have none.
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace geometry_test
