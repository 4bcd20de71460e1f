// 3D similarities: the mapping, composition in application order, the
// inverse (a zero scale gives the zero scale), scaling, a following rotation,
// the matching transform and the records. Expected values by hand.
#include <gtest/gtest.h>

#include <sstream>

#include "kestravo/geometry/similarity.h"
#include "near.h"

using namespace geometry;
using geometry_test::expectNear;
using geometry_test::pi;

namespace {

// p -> quarter turn about z of (2 p), then + (1, 0, 0).
const Similarity3D a{Quaternion::fromAxisAngle({0, 0, 1}, pi / 2), {1, 0, 0}, 2};
// p -> quarter turn about x of (3 p), then + (0, 0, 1).
const Similarity3D b{Quaternion::fromAxisAngle({1, 0, 0}, pi / 2), {0, 0, 1}, 3};

TEST(Similarity3D, MapsComposesAndInverts) {
  expectNear(a.applyTo({1, 0, 0}), {1, 2, 0});
  expectNear(a.toTransform().applyTo({1, 0, 0}), {1, 2, 0});
  // Scale, turn, then shift: (0, 1, 5) -> (0, 2, 10) -> (-2, 0, 10) -> (-1, 0, 10).
  expectNear(a.toTransform().applyTo({0, 1, 5}), {-1, 0, 10});
  expectNear(Similarity3D::identity.applyTo({4, 5, 6}), {4, 5, 6});

  // (1, 0, 0) -a-> (1, 2, 0) -b-> (3, 0, 7); (0, 0, 1) -a-> (1, 0, 2) -b-> (3, -6, 1).
  const Similarity3D ab = Similarity3D::compose(a, b);
  expectNear(ab.applyTo({1, 0, 0}), {3, 0, 7});
  expectNear(ab.applyTo({0, 0, 1}), {3, -6, 1});
  EXPECT_FLOAT_EQ(ab.scale, 6);
  Similarity3D twice = a;
  // The argument is the object itself, so composeInPlace must not read fields of it that it has
  // already overwritten.
  twice.composeInPlace(twice);  // (1, 0, 0) -> (1, 2, 0) -> (-3, 2, 0)
  expectNear(twice.applyTo({1, 0, 0}), {-3, 2, 0});

  const Similarity3D back = a.inverse();
  expectNear(back.applyTo({1, 2, 0}), {1, 0, 0});
  EXPECT_FLOAT_EQ(back.scale, 0.5f);
  for (const Vector3D& p : {Vector3D{0, 0, 0}, Vector3D{1, -2, 3}, Vector3D{-4, 0.5f, 2}}) {
    expectNear(Similarity3D::compose(a, a.inverse()).applyTo(p), p);
    expectNear(Similarity3D::compose(ab.inverse(), ab).applyTo(p), p);
  }
  const Similarity3D flat{a.rotation, {1, 2, 3}, 0};
  // A scale of 0 has no reciprocal, so the inverse maps every point to the origin: scale 0,
  // translation 0, and only the rotation is inverted as usual, by negating x, y and z. Composing
  // it with flat does not give the identity.
  const Similarity3D none = flat.inverse();
  EXPECT_EQ(none.scale, 0);
  expectNear(none.translation, {0, 0, 0});
  expectNear(none.rotation, {a.rotation.w, -a.rotation.x, -a.rotation.y, -a.rotation.z});
}

TEST(Similarity3D, ScalingAndAFollowingRotation) {
  const Similarity3D doubled = a.scaled(2);
  EXPECT_FLOAT_EQ(doubled.scale, 4);
  // scaled acts on the result of the mapping, so the translation doubles along with the scale: (1,
  // 0, 0) -> (1, 2, 0) -> (2, 4, 0).
  expectNear(doubled.translation, {2, 0, 0});
  expectNear(doubled.rotation, a.rotation);
  expectNear(doubled.applyTo({1, 0, 0}), {2, 4, 0});

  // (1, 0, 0) -a-> (1, 2, 0), then a quarter turn about x -> (1, 0, 2).
  Similarity3D turned = a;
  turned.rotateBy(Quaternion::fromAxisAngle({1, 0, 0}, pi / 2));
  expectNear(turned.applyTo({1, 0, 0}), {1, 0, 2});
  // The origin goes to (1, 0, 0), which lies on the axis of the added turn and so stays there.
  expectNear(turned.applyTo({0, 0, 0}), {1, 0, 0});
}

TEST(Similarity3D, Records) {
  const Similarity3D s{Quaternion::identity, {1, 2, 3}, 2};
  std::ostringstream os;
  Similarity3D::writeText(s, os);
  EXPECT_EQ(os.str(), "1 0 0 0\n1 2 3\n2\n");

  toolkit::binStreamOk = true;
  std::stringbuf sb;
  Similarity3D::writeBinary(s, sb);
  ASSERT_EQ(sb.str().size(), 32u);
  // The first 16 bytes are the quaternion's four floats. The length given to std::string is needed
  // because the literal starts with a zero byte, at which the text would otherwise end.
  EXPECT_EQ(sb.str().substr(16), std::string("\0\0\x80\x3F\0\0\0\x40\0\0\x40\x40\0\0\0\x40", 16));  // 1, 2, 3, 2

  const auto fromBinary = Similarity3D::readNewBinary(sb);
  ASSERT_NE(fromBinary, nullptr);
  expectNear(fromBinary->applyTo({1, 1, 1}), {3, 4, 5});
  std::istringstream is(os.str());
  const auto fromText = Similarity3D::readNewText(is);
  ASSERT_NE(fromText, nullptr);
  EXPECT_EQ(fromText->scale, 2);
  expectNear(fromText->translation, {1, 2, 3});

  // str() returns the whole record although readNewBinary has consumed it. 28 bytes drop the last
  // float, the scale.
  std::stringbuf shortRecord(sb.str().substr(0, 28));
  EXPECT_EQ(Similarity3D::readNewBinary(shortRecord), nullptr);
  EXPECT_FALSE(toolkit::binStreamOk);
  toolkit::binStreamOk = true;
  std::istringstream shortText("1 0 0 0\n1 2 3\n");
  EXPECT_EQ(Similarity3D::readNewText(shortText), nullptr);
}

}  // namespace
