// Comparisons of geometric values within single-precision rounding.
#pragma once

#include <gtest/gtest.h>

#include <cstring>

#include "kestravo/geometry/rotation.h"
#include "kestravo/geometry/transform.h"
#include "kestravo/geometry/vector.h"

namespace geometry_test {

constexpr float tolerance = 2e-6f;
constexpr float pi = 3.14159265358979f;

inline void expectNear(const geometry::Vector2D& got, const geometry::Vector2D& want) {
  EXPECT_NEAR(got.x, want.x, tolerance);
  EXPECT_NEAR(got.y, want.y, tolerance);
}

inline void expectNear(const geometry::Vector3D& got, const geometry::Vector3D& want) {
  EXPECT_NEAR(got.x, want.x, tolerance);
  EXPECT_NEAR(got.y, want.y, tolerance);
  EXPECT_NEAR(got.z, want.z, tolerance);
}

inline void expectNear(const geometry::Quaternion& got, const geometry::Quaternion& want) {
  EXPECT_NEAR(got.w, want.w, tolerance);
  EXPECT_NEAR(got.x, want.x, tolerance);
  EXPECT_NEAR(got.y, want.y, tolerance);
  EXPECT_NEAR(got.z, want.z, tolerance);
}

// Every record number of a transformation.
template <class T>
void expectNumbersNear(const T& got, const T& want) {
  for (int i = 0; i < T::recordNumbers; ++i)
    EXPECT_NEAR(T::recordNumber(got, i), T::recordNumber(want, i), tolerance) << "number " << i;
}

// Bit for bit, NaNs included.
template <class T>
bool sameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace geometry_test
