// Quaternions and planar rotations: axis-angle construction, the order of
// the product, rotations between two vectors, axis, angle, power, and the
// identity objects recognised by their address. Expected values by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "kestravo/geometry/rotation.h"
#include "kestravo/geometry/transform.h"
#include "near.h"

using namespace geometry;
using geometry_test::expectNear;
using geometry_test::expectNumbersNear;
using geometry_test::pi;
using geometry_test::sameBits;

namespace {

const float r2 = std::sqrt(0.5f);  // cos 45° = sin 45°

Vector3D rotated(const Quaternion& q, Vector3D v) {
  q.rotate(v);
  return v;
}

TEST(Quaternion, AxisAngleRotatesVectors) {
  const Quaternion q = Quaternion::fromAxisAngle({0, 0, 2}, pi / 2);
  expectNear(q, {r2, 0, 0, r2});
  expectNear(rotated(q, {1, 0, 0}), {0, 1, 0});

  struct Case {
    Vector3D axis;
    float angle;
    Vector3D in, want;
  } cases[] = {
      {{1, 0, 0}, pi / 2, {0, 1, 0}, {0, 0, 1}},
      {{0, 3, 0}, pi / 2, {0, 0, 1}, {1, 0, 0}},
      {{0, 0, 1}, pi, {1, 2, 3}, {-1, -2, 3}},
      {{1, 1, 1}, 2 * pi / 3, {1, 0, 0}, {0, 1, 0}},  // the cycle x -> y -> z
      {{1, 1, 1}, -2 * pi / 3, {1, 0, 0}, {0, 0, 1}},
  };
  for (const auto& c : cases) {
    expectNear(rotated(Quaternion::fromAxisAngle(c.axis, c.angle), c.in), c.want);
    Vector3D v = c.in;
    expectNear(Transform3D::fromAxisAngle(c.axis, c.angle).applyTo(v), c.want);
  }

  // A zero (or not-a-number) axis gives the identity.
  EXPECT_TRUE(sameBits(Quaternion::fromAxisAngle({0, 0, 0}, 1), Quaternion::identity));
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_TRUE(sameBits(Quaternion::fromAxisAngle({nan, 0, 0}, 1), Quaternion::identity));
}

TEST(Quaternion, ProductRotatesByTheFirstOperandFirst) {
  const Quaternion aboutZ = Quaternion::fromAxisAngle(Vector3D::unitZ, pi / 2);
  const Quaternion aboutX = Quaternion::fromAxisAngle(Vector3D::unitX, pi / 2);
  // x -(z)-> y -(x)-> z, while x -(x)-> x -(z)-> y.
  expectNear(rotated(Quaternion::product(aboutZ, aboutX), {1, 0, 0}), {0, 0, 1});
  expectNear(rotated(Quaternion::product(aboutX, aboutZ), {1, 0, 0}), {0, 1, 0});

  Quaternion q = aboutZ;
  q.composeInPlace(aboutX);
  expectNear(q, Quaternion::product(aboutZ, aboutX));

  // The matrix of the product is the composition of the matrices.
  const Quaternion a = Quaternion::fromAxisAngle({1, 2, 3}, 0.7f);
  const Quaternion b = Quaternion::fromAxisAngle({-2, 0, 1}, 1.9f);
  expectNumbersNear(Quaternion::product(a, b).toTransform(),
                    Transform3D::compose(a.toTransform(), b.toTransform()));

  // The matrix of a quarter turn about z.
  Transform3D want;
  const float quarter[9] = {0, -1, 0, 1, 0, 0, 0, 0, 1};
  std::copy(quarter, quarter + 9, want.r);
  expectNumbersNear(aboutZ.toTransform(), want);
}

TEST(Quaternion, ComposingWithTheSharedIdentityChangesNoBit) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  Quaternion q{nan, 0.3f, 0.4f, 0.5f};
  const Quaternion before = q;
  q.composeInPlace(Quaternion::identity);
  EXPECT_TRUE(sameBits(q, before));

  const Quaternion unit = Quaternion::fromAxisAngle({1, -1, 2}, 0.8f);
  Quaternion p = unit;
  const Quaternion separateIdentity{1, 0, 0, 0};
  p.composeInPlace(separateIdentity);
  expectNear(p, unit);

  EXPECT_TRUE(sameBits(Quaternion::identity.inverse(), Quaternion::identity));
  expectNear(unit.inverse(), {unit.w, -unit.x, -unit.y, -unit.z});
  expectNear(Quaternion::product(unit, unit.inverse()), Quaternion::identity);
  Quaternion s;
  s = unit;
  expectNear(s.setIdentity(), Quaternion::identity);
}

TEST(Quaternion, RotationBetweenTwoVectors) {
  struct Case {
    Vector3D a, b;
    Quaternion want;
  } cases[] = {
      {{1, 0, 0}, {0, 1, 0}, {r2, 0, 0, r2}},
      {{2, 0, 0}, {0, 0, 5}, {r2, 0, -r2, 0}},  // a x b points along -y
      {{1, 0, 0}, {-1, 0, 0}, {0, 0, 0, -1}},   // p = (a.z, 0, -a.x)
      {{0, 1, 0}, {0, -1, 0}, {0, 0, 0, 1}},    // p = (0, -a.z, a.y)
      {{0, 0, 1}, {0, 0, -1}, {0, 0, -1, 0}},   // p = (0, -a.z, a.y)
      {{0, 0, 1}, {0, 0, 1}, {1, 0, 0, 0}},
      {{0, 0, 0}, {1, 0, 0}, {1, 0, 0, 0}},
      {{1, 2, 3}, {0, 0, 0}, {1, 0, 0, 0}},
  };
  for (const auto& c : cases) expectNear(Quaternion::fromTwoVectors(c.a, c.b), c.want);

  // |a.z| smaller than both others: p = (-a.y, a.x, 0), normalised.
  const Quaternion q = Quaternion::fromTwoVectors({3, 4, 0.5f}, {-3, -4, -0.5f});
  EXPECT_EQ(q.w, 0);
  expectNear(Vector3D{q.x, q.y, q.z}, {-0.8f, 0.6f, 0});

  // Opposite up to rounding: still a unit half turn about an axis
  // perpendicular to a (here p = (0, -a.z, a.y)).
  const Vector3D small{0.1f, 0.2f, 0.3f};
  const Quaternion h = Quaternion::fromTwoVectors(small, -3.0f * small);
  EXPECT_EQ(h.w, 0);
  expectNear(Vector3D{h.x, h.y, h.z}, Vector3D{0, -0.3f, 0.2f}.normalized());

  const Vector3D v{1, 2, 3};
  expectNear(Quaternion::fromTwoVectors(v, 2 * v), Quaternion::identity);
  // A general pair: the direction of a goes into that of b.
  const Vector3D a{1, 2, -1}, b{0, -3, 2};
  expectNear(rotated(Quaternion::fromTwoVectors(a, b), a.normalized()), b.normalized());
}

TEST(Quaternion, AxisAnglePowerAndAxes) {
  const Quaternion& id = Quaternion::identity;
  EXPECT_EQ(id.angle(), 0);
  expectNear(id.axis(), {1, 0, 0});
  expectNear(id.power(0.5f), id);
  expectNear(Quaternion{-1, 0, 0, 0}.axis(), {1, 0, 0});

  const Quaternion q = Quaternion::fromAxisAngle({0, 0, 3}, pi / 2);
  EXPECT_FLOAT_EQ(q.angle(), pi / 2);
  expectNear(q.axis(), {0, 0, 1});
  expectNear(q.power(0.5f), {std::cos(pi / 8), 0, 0, std::sin(pi / 8)});
  expectNear(q.power(1), q);
  expectNear(q.power(2), {0, 0, 0, 1});
  EXPECT_FLOAT_EQ(Quaternion::fromAxisAngle({1, 0, 0}, 3 * pi / 2).angle(), 3 * pi / 2);

  // The frames map their targets onto the unit axes.
  expectNear(Quaternion::fromAxes({1, 0, 0}, {0, 1, 0}, {0, 0, 1}), id);
  struct Frame {
    Vector3D x, y, z;
  } frames[] = {
      {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}},   // needs the turn about the first axis
      {{1, 0, 0}, {0, 0, 1}, {0, -1, 0}},  // first axis y (F > G, G <= H)
      {{0, 2, 0}, {-3, 0, 0}, {0, 0, 1}},
  };
  for (const auto& f : frames) {
    const Quaternion m = Quaternion::fromAxes(f.x, f.y, f.z);
    expectNear(rotated(m, f.x.normalized()), Vector3D::unitX);
    expectNear(rotated(m, f.y.normalized()), Vector3D::unitY);
    expectNear(rotated(m, f.z.normalized()), Vector3D::unitZ);
  }
}

TEST(Rotation2D, AngleRoundTripProductAndTransform) {
  for (float theta : {-6.0f, -pi, -1.0f, 0.0f, 0.5f, pi / 2, pi, 6.0f})
    EXPECT_NEAR(Rotation2D::fromAngle(theta).angle(), theta, 2e-6f) << theta;

  const Rotation2D quarter = Rotation2D::fromAngle(pi / 2);
  expectNear(quarter.toTransform2D().applyTo({1, 0}), {0, 1});
  Vector2D v{1, 0};
  quarter.rotate(v);
  expectNear(v, {0, 1});
  v = {2, 1};
  Rotation2D::fromAngle(pi).rotate(v);
  expectNear(v, {-2, -1});

  EXPECT_FLOAT_EQ(Rotation2D::product(Rotation2D::fromAngle(0.3f), Rotation2D::fromAngle(0.5f)).angle(), 0.8f);
  EXPECT_FLOAT_EQ(Rotation2D::fromAngle(1).power(0.5f).angle(), 0.5f);
  EXPECT_FLOAT_EQ(Rotation2D::fromAngle(1).inverse().angle(), -1);
  EXPECT_FLOAT_EQ(Rotation2D::fromTwoVectors({1, 0}, {0, 2}).angle(), pi / 2);
  EXPECT_FLOAT_EQ(Rotation2D::fromTwoVectors({0, 2}, {1, 0}).angle(), -pi / 2);

  const float nan = std::numeric_limits<float>::quiet_NaN();
  Rotation2D r{nan, 0.25f};
  const Rotation2D before = r;
  r.composeInPlace(Rotation2D::identity);
  EXPECT_TRUE(sameBits(r, before));
  Rotation2D t = Rotation2D::fromAngle(0.4f);
  t.composeInPlace(Rotation2D{1, 0});
  EXPECT_FLOAT_EQ(t.angle(), 0.4f);
  t.composeInPlace(Rotation2D::fromAngle(0.2f));
  EXPECT_FLOAT_EQ(t.angle(), 0.6f);
  EXPECT_TRUE(sameBits(Rotation2D::identity.inverse(), Rotation2D::identity));
  EXPECT_EQ(t.setIdentity().angle(), 0);
}

}  // namespace
