// Vectors and the scalar operations: normalisation with its unit-x fallback,
// signed angles and areas, the axis rotations and the mappings of a point.
// Expected values are worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "kestravo/geometry/similarity.h"
#include "kestravo/geometry/transform.h"
#include "kestravo/geometry/vector.h"
#include "near.h"

using namespace geometry;
using geometry_test::expectNear;
using geometry_test::pi;

namespace {

const float nan = std::numeric_limits<float>::quiet_NaN();

TEST(Vector, NormalisingGivesUnitLengthOrUnitX) {
  struct Case3 {
    Vector3D in, want;
  } cases3[] = {
      {{0, 0, 0}, {1, 0, 0}},  {{0, 0, 5}, {0, 0, 1}},  {{3, 4, 0}, {0.6f, 0.8f, 0}},
      {{0, -2, 0}, {0, -1, 0}}, {{nan, 1, 0}, {1, 0, 0}},
  };
  for (const auto& c : cases3) {
    Vector3D v = c.in;
    // The copying form comes first because normalize overwrites v. That one returns v itself, so
    // calls can be chained.
    expectNear(v.normalized(), c.want);
    EXPECT_EQ(&v.normalize(), &v);
    expectNear(v, c.want);
  }
  struct Case2 {
    Vector2D in, want;
  } cases2[] = {{{0, 0}, {1, 0}}, {{3, -4}, {0.6f, -0.8f}}, {{0, 7}, {0, 1}}, {{0, nan}, {1, 0}}};
  for (const auto& c : cases2) {
    Vector2D v = c.in;
    const Vector2D copy = v.normalized();
    // NaN is unequal to itself, so an input with x = NaN needs the second test.
    EXPECT_TRUE(v.x == c.in.x || std::isnan(c.in.x));  // the copy leaves v alone
    expectNear(copy, c.want);
    expectNear(v.normalize(), c.want);
  }
}

TEST(Vector, SignOfAndTheScalarMappings) {
  EXPECT_EQ(signOf(-2.5f), -1.0f);
  EXPECT_EQ(signOf(3.0f), 1.0f);
  // Zero, -0 and NaN count as positive, so a product with the sign does not vanish.
  EXPECT_EQ(signOf(0.0f), 1.0f);
  EXPECT_EQ(signOf(-0.0f), 1.0f);
  EXPECT_EQ(signOf(nan), 1.0f);

  float x = 2;
  applyTransform1D(x, Transform1D{3, 1});
  EXPECT_EQ(x, 7);
  x = 2;
  applySimilarity1D(x, Similarity1D{-1, 1, 3});  // -(3 * 2) + 1
  EXPECT_EQ(x, -5);
  x = 2;
  // Orientation 0 counts as positive, as in signOf: 3 * 2 + 1 = 7.
  applySimilarity1D(x, Similarity1D{0, 1, 3});
  EXPECT_EQ(x, 7);
  x = 2;
  // Only the sign of the orientation matters: -4 turns 2 into -2, not -8, and 0 leaves the value
  // alone.
  applyOrientation(x, -4);
  EXPECT_EQ(x, -2);
  applyOrientation(x, 0);
  EXPECT_EQ(x, -2);
}

TEST(Vector, SignedAreasAndAngles) {
  EXPECT_FLOAT_EQ(Vector2D::signedTriangleArea({0, 0}, {1, 0}, {0, 1}), 0.5f);
  EXPECT_FLOAT_EQ(Vector2D::signedTriangleArea({0, 0}, {0, 1}, {1, 0}), -0.5f);
  EXPECT_FLOAT_EQ(Vector2D::signedTriangleArea({1, 1}, {3, 1}, {1, 4}), 3.0f);
  // signedArea takes two edge vectors and halves their cross product too: 2 * 3 / 2 = 3. Swapping
  // them flips the sign.
  EXPECT_FLOAT_EQ(Vector2D::signedArea({2, 0}, {0, 3}), 3.0f);
  EXPECT_FLOAT_EQ(Vector2D::signedArea({0, 3}, {2, 0}), -3.0f);

  // Angles in the plane run from the first vector to the second, counterclockwise positive.
  // Opposite vectors give +pi here, and a zero vector gives 0.
  EXPECT_FLOAT_EQ(Vector2D::angleBetween({1, 0}, {0, 1}), pi / 2);
  EXPECT_FLOAT_EQ(Vector2D::angleBetween({0, 1}, {1, 0}), -pi / 2);
  EXPECT_FLOAT_EQ(Vector2D::angleBetween({1, 0}, {-1, 0}), pi);
  EXPECT_FLOAT_EQ(Vector2D::angleBetween({1, 1}, {0, 2}), pi / 4);
  EXPECT_EQ(Vector2D::angleBetween({0, 0}, {0, 1}), 0);

  EXPECT_EQ(Vector3D::angleBetween({2, 0, 0}, {3, 0, 0}), 0);
  EXPECT_FLOAT_EQ(Vector3D::angleBetween({2, 0, 0}, {0, 4, 0}), pi / 2);
  EXPECT_FLOAT_EQ(Vector3D::angleBetween({0, 4, 0}, {2, 0, 0}), pi / 2);  // unsigned
  EXPECT_FLOAT_EQ(Vector3D::angleBetween({1, 0, 0}, {-1, 0, 0}), pi);
  EXPECT_EQ(Vector3D::angleBetween({0, 0, 0}, {1, 2, 3}), 0);

  EXPECT_FLOAT_EQ(Vector3D::triangleArea({0, 0, 0}, {2, 0, 0}, {0, 3, 0}), 3.0f);
  // n = (1, 0, 0) x (0, 1, 1) = (0, -1, 1), area |n| / 2.
  EXPECT_FLOAT_EQ(Vector3D::triangleArea({1, 1, 1}, {2, 1, 1}, {1, 2, 2}), std::sqrt(2.0f) / 2);
  // Three points on a line have parallel edges, so the cross product is zero.
  EXPECT_EQ(Vector3D::triangleArea({0, 0, 0}, {1, 1, 1}, {2, 2, 2}), 0);
  EXPECT_EQ(Vector3D::triangleArea({1, 2, 3}, {1, 2, 3}, {1, 2, 3}), 0);
}

TEST(Vector, QuarterTurnsAboutEachAxis) {
  const float c = 0, s = 1;
  expectNear(Vector2D{1, 0}.rotate(c, s), {0, 1});
  expectNear(Vector2D{0, 2}.rotate(c, s), {-2, 0});
  expectNear(Vector3D{1, 0, 0}.rotateZ(c, s), {0, 1, 0});
  expectNear(Vector3D{0, 1, 0}.rotateX(c, s), {0, 0, 1});
  // The axes follow the cycle x -> y -> z -> x, so a positive turn about y takes z to x and x to
  // -z.
  expectNear(Vector3D{0, 0, 1}.rotateY(c, s), {1, 0, 0});
  expectNear(Vector3D{1, 0, 0}.rotateY(c, s), {0, 0, -1});
  // Half a turn about x: (1, 2, 3) -> (1, -2, -3).
  expectNear(Vector3D{1, 2, 3}.rotateX(-1, 0), {1, -2, -3});
}

TEST(Vector, MappingsOfAPoint) {
  expectNear(Vector2D{1, 1}.applyTransform2D(Transform2D{1, 2, 3, 4, 5, 6}), {8, 13});

  Transform3D m;
  // r is stored by rows, so index 1 is row x, column y. The other numbers of r stay those of the
  // identity: x' = 1 + 2 = 3, and with t[2] below z' = 1 + 4 = 5.
  m.r[1] = 2;  // x' = x + 2y
  m.t[2] = 4;
  expectNear(Vector3D{1, 1, 1}.applyTransform3D(m), {3, 1, 5});

  // (1, 0) scaled by 2, turned a quarter, moved by (1, 1).
  const Similarity2D s2{Rotation2D::fromAngle(pi / 2), {1, 1}, 2};
  // The steps are scale, turn, move: (1, 0) -> (2, 0) -> (0, 2) -> (1, 3). Moving first would end
  // at (-2, 4).
  expectNear(Vector2D{1, 0}.applySimilarity2D(s2), {1, 3});
  const Similarity3D s3{Quaternion::fromAxisAngle(Vector3D::unitZ, pi / 2), {0, 0, 1}, 2};
  expectNear(Vector3D{1, 0, 0}.applySimilarity3D(s3), {0, 2, 1});
  expectNear(Vector2D{0, 3}.rotateBy(Rotation2D::fromAngle(-pi / 2)), {3, 0});
  // A positive turn about x takes y to z and therefore z to -y.
  expectNear(Vector3D{0, 0, 3}.rotateBy(Quaternion::fromAxisAngle(Vector3D::unitX, pi / 2)), {0, -3, 0});
}

TEST(Vector, SharedConstants) {
  EXPECT_EQ(Scalar::zero, 0.0f);
  EXPECT_EQ(Scalar::one, 1.0f);
  expectNear(Vector2D::unitY, {0, 1});
  expectNear(Vector3D::unitZ, {0, 0, 1});
  expectNear(Vector3D::zero, {0, 0, 0});
}

}  // namespace
