// Transforms: the order of composition, inverses (singular ones all zeros),
// the shared identities, look-at views, row rotations and scalings, exact
// comparison and the element-wise arithmetic. Expected values by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "kestravo/geometry/transform.h"
#include "near.h"

using namespace geometry;
using geometry_test::expectNear;
using geometry_test::expectNumbersNear;
using geometry_test::pi;
using geometry_test::sameBits;

namespace {

const float nan = std::numeric_limits<float>::quiet_NaN();

// Fills the numbers in record order: nine for the matrix, row by row, then three for the
// translation. A shorter list leaves the rest as the default constructor set them; more than
// twelve would index past the last number.
Transform3D make3D(std::initializer_list<float> numbers) {
  Transform3D m;
  int i = 0;
  for (float x : numbers) Transform3D::recordNumber(m, i++) = x;
  return m;
}

TEST(Transform, ComposeAppliesTheFirstOperandFirst) {
  // The origin tells the two orders apart: shifted first, it reaches (1, 0, 0) and the quarter
  // turn carries it to (0, 1, 0); turned first, it stays put and ends at (1, 0, 0).
  const Transform3D shift = Transform3D::identity.plusTranslation({1, 0, 0});
  const Transform3D quarter = Transform3D::fromAxisAngle({0, 0, 1}, pi / 2);
  expectNear(Transform3D::compose(shift, quarter).applyTo({0, 0, 0}), {0, 1, 0});
  expectNear(Transform3D::compose(quarter, shift).applyTo({0, 0, 0}), {1, 0, 0});
  Transform3D m = shift;
  // The in-place form takes its operand as the later step, so it must agree with compose(shift,
  // quarter), not with the reverse.
  m.composeInPlace(quarter);
  expectNear(m.applyTo({0, 0, 0}), {0, 1, 0});

  // 2D: scale x by 2, then move by (1, 0): (1, 1) -> (2, 1) -> (3, 1); the
  // other way round (1, 1) -> (2, 1) -> (4, 1).
  const Transform2D stretch{2, 0, 0, 1, 0, 0}, right{1, 0, 0, 1, 1, 0};
  expectNear(Transform2D::compose(stretch, right).applyTo({1, 1}), {3, 1});
  expectNear(Transform2D::compose(right, stretch).applyTo({1, 1}), {4, 1});
  expectNear(Transform2D::compose(Transform2D{0, -1, 1, 0, 3, 0}, stretch).applyTo({1, 0}), {6, 1});
  // 1D: x -> 2x + 1 -> -(2x + 1) + 4; 3 -> -3.
  EXPECT_FLOAT_EQ(Transform1D::compose({2, 1}, {-1, 4}).applyTo(3), -3);
}

TEST(Transform, ComposingWithTheSharedIdentityChangesNoBit) {
  // The NaN shows whether arithmetic took place: a real product with the identity would add 0 *
  // NaN into the rows below and turn the 4 and the 7 into NaN as well.
  Transform3D m = make3D({nan, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
  const Transform3D before3 = m;
  m.composeInPlace(Transform3D::identity);
  EXPECT_TRUE(sameBits(m, before3));
  Transform2D m2{nan, 1, 2, 3, 4, 5};
  const Transform2D before2 = m2;
  m2.composeInPlace(Transform2D::identity);
  EXPECT_TRUE(sameBits(m2, before2));
  Transform1D m1{nan, 2};
  const Transform1D before1 = m1;
  m1.composeInPlace(Transform1D::identity);
  EXPECT_TRUE(sameBits(m1, before1));

  const Transform3D general = make3D({2, 1, 0, 0, 1, 3, 1, 0, 1, 1, 2, 3});
  Transform3D g = general;
  // This operand may go through the full product, so only near equality is asked and the numbers
  // hold no NaN that the product could spread.
  g.composeInPlace(Transform3D{});  // an equal but separate identity
  expectNumbersNear(g, general);
  Transform2D g2{1, 2, 3, 4, 5, 6};
  g2.composeInPlace(Transform2D{});
  expectNumbersNear(g2, Transform2D{1, 2, 3, 4, 5, 6});

  // Bits are compared because negating a zero offset gives -0, which equals 0 as a number but not
  // as a bit pattern.
  EXPECT_TRUE(sameBits(Transform3D::identity.inverse(), Transform3D::identity));
  EXPECT_TRUE(sameBits(Transform2D::identity.inverse(), Transform2D::identity));
  EXPECT_TRUE(sameBits(Transform1D::identity.inverse(), Transform1D::identity));
  EXPECT_TRUE(sameBits(Transform3D(general).setIdentity(), Transform3D::identity));
}

TEST(Transform, Inverses) {
  // A zero row: det 0 gives all twelve numbers 0.
  const Transform3D singular = make3D({1, 2, 3, 0, 0, 0, 4, 5, 6, 7, 8, 9});
  const Transform3D inv = singular.inverse();
  // Dividing by the zero determinant would leave infinities or NaN, and both fail this comparison;
  // -0 would pass it.
  for (int i = 0; i < 12; ++i) EXPECT_EQ(Transform3D::recordNumber(inv, i), 0) << i;
  const Transform2D inv2 = Transform2D{1, 2, 2, 4, 5, 6}.inverse();
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Transform2D::recordNumber(inv2, i), 0) << i;
  const Transform1D inv1 = Transform1D{0, 5}.inverse();
  EXPECT_EQ(inv1.scale, 0);
  EXPECT_EQ(inv1.offset, 0);  // may be -0

  // By hand: x' = 2x + 2, y' = 4y + 4 inverts to x = x'/2 - 1, y = y'/4 - 1.
  expectNumbersNear(Transform2D{2, 0, 0, 4, 2, 4}.inverse(), Transform2D{0.5f, 0, 0, 0.25f, -1, -1});
  expectNumbersNear(Transform1D{4, 2}.inverse(), Transform1D{0.25f, -0.5f});
  // Diagonal 3D with a translation.
  expectNumbersNear(make3D({2, 0, 0, 0, 4, 0, 0, 0, -1, 2, 4, 3}).inverse(),
                    make3D({0.5f, 0, 0, 0, 0.25f, 0, 0, 0, -1, -1, -1, 3}));

  const Transform3D general = make3D({2, 1, 0, 0, 1, 3, 1, 0, 1, 1, 2, 3});
  // Composition depends on the order, so the inverse is tried on both sides. The determinant is 2
  // * (1 - 0) - 1 * (0 - 3) = 5.
  expectNumbersNear(Transform3D::compose(general.inverse(), general), Transform3D{});
  expectNumbersNear(Transform3D::compose(general, general.inverse()), Transform3D{});
  const Transform2D g2{1, 2, 3, 5, -1, 4};
  expectNumbersNear(Transform2D::compose(g2.inverse(), g2), Transform2D{});
  expectNumbersNear(Transform1D::compose(Transform1D{-3, 2}.inverse(), {-3, 2}), Transform1D{});
}

TEST(Transform, LookAt) {
  // The third argument is a point above the eye, not a direction: up is (0, 1, 10) - (0, 0, 10) =
  // (0, 1, 0). The view puts the eye at the origin and looks down -z, so the target 10 units away
  // lands at z = -10.
  const Transform3D view = Transform3D::lookAt({0, 0, 10}, {0, 0, 0}, {0, 1, 10});
  expectNumbersNear(view, make3D({1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, -10}));
  expectNear(view.applyTo({0, 0, 10}), {0, 0, 0});
  expectNear(view.applyTo({0, 0, 0}), {0, 0, -10});
  const Transform3D upsideDown = Transform3D::lookAt({0, 0, 10}, {0, 0, 0}, {0, -1, 10});
  expectNumbersNear(upsideDown, make3D({-1, 0, 0, 0, -1, 0, 0, 0, 1, 0, 0, -10}));
  // From the side: eye (5, 0, 0) looks at the origin with z up.
  const Transform3D side = Transform3D::lookAt({5, 0, 0}, {0, 0, 0}, {5, 0, 1});
  // View z is the direction from target to eye, (1, 0, 0), view y is world z, and view x is the
  // product y x z = (0, 1, 0). The three points check one axis each.
  expectNear(side.applyTo({0, 0, 0}), {0, 0, -5});
  expectNear(side.applyTo({5, 0, 1}), {0, 1, 0});
  expectNear(side.applyTo({5, 1, 0}), {1, 0, 0});

  // P maps to the origin, the direction from Q to P to +y.
  const Transform2D look2 = Transform2D::lookAt({1, 1}, {1, 0});
  expectNumbersNear(look2, Transform2D{1, 0, 0, 1, -1, -1});
  const Transform2D along = Transform2D::lookAt({0, 0}, {1, 0});
  // From Q = (1, 0) to P = (0, 0) the direction is (-1, 0). That becomes +y, so Q itself lands on
  // the opposite side, at (0, -1).
  expectNear(along.applyTo({1, 0}), {0, -1});
  expectNear(along.applyTo({0, 1}), {1, 0});
  // With P equal to Q there is no direction and unit x takes its place: the y row is (1, 0), the x
  // row (0, -1), and the translation (3, -2) brings (2, 3) to the origin.
  expectNumbersNear(Transform2D::lookAt({2, 3}, {2, 3}), Transform2D{0, -1, 1, 0, 3, -2});  // unit x

  // The sign of the point picks the scale: -2 gives x' = -x - 2, so values beyond the point, seen
  // from 0, come out positive, as -3 -> 1. For 3 the scale is 1 and 4 -> 1.
  const Transform1D look1 = Transform1D::lookAt(-2);
  EXPECT_EQ(look1.scale, -1);
  EXPECT_EQ(look1.offset, -2);
  EXPECT_EQ(look1.applyTo(-2), 0);
  EXPECT_EQ(look1.applyTo(-3), 1);
  EXPECT_EQ(Transform1D::lookAt(3).applyTo(4), 1);
}

TEST(Transform, RotationsFromAnglesAndAboutAxes) {
  expectNumbersNear(Transform2D::fromAngle(0), Transform2D{});
  expectNear(Transform2D::fromAngle(pi / 2).applyTo({1, 0}), {0, 1});
  // On a line only the sign of the angle is left: the scale is 1 or -1, and angle 0 counts as
  // positive.
  EXPECT_EQ(Transform1D::fromAngle(0.5f).scale, 1);
  EXPECT_EQ(Transform1D::fromAngle(0).scale, 1);
  EXPECT_EQ(Transform1D::fromAngle(-0.5f).scale, -1);
  // A zero axis rotates about x.
  expectNear(Transform3D::fromAxisAngle({0, 0, 0}, pi / 2).applyTo({0, 1, 0}), {0, 0, 1});

  // Each quarter turn is applied after a shift by (1, 0, 0) or (0, 1, 0).
  const Transform3D shiftX = Transform3D::identity.plusTranslation({1, 0, 0});
  const Transform3D shiftY = Transform3D::identity.plusTranslation({0, 1, 0});
  // The arguments are the cosine and the sine, so (0, 1) is a quarter turn. The rotation changes
  // its object, hence the copy of the const shift.
  expectNear(Transform3D(shiftX).rotateZ(0, 1).applyTo({0, 0, 0}), {0, 1, 0});
  expectNear(Transform3D(shiftY).rotateX(0, 1).applyTo({0, 0, 0}), {0, 0, 1});
  expectNear(Transform3D(shiftX).rotateY(0, 1).applyTo({0, 0, 0}), {0, 0, -1});
  expectNear(Transform3D::identity.plusTranslation({0, 0, 2}).rotateY(0, 1).applyTo({0, 0, 0}), {2, 0, 0});
  expectNear(Transform2D{1, 0, 0, 1, 1, 0}.rotate(0, 1).applyTo({0, 0}), {0, 1});
  expectNear(Transform2D{}.rotate(0, 1).applyTo({2, 0}), {0, 2});

  expectNear(Transform3D::fromTransform2D({1, 2, 3, 4, 5, 6}).applyTo({1, 1, 7}), {8, 13, 7});
  expectNear(Transform3D::fromTransform1D({2, 3}).applyTo({1, 1, 7}), {5, 1, 7});
}

TEST(Transform, RowScalingsAndArithmetic) {
  const Transform3D general = make3D({2, 1, 0, 0, 1, 3, 1, 0, 1, 1, 2, 3});
  const Vector3D p{1, -1, 2};
  const Vector3D mapped = general.applyTo(p);  // (2, 7, 6) by hand
  expectNear(mapped, {2, 7, 6});
  // A row includes its translation number: z' = 3 + 3 becomes 1.5 + 1.5. Scaling the matrix part
  // alone would give 4.5.
  expectNear(Transform3D(general).scaleRowZ(0.5f).applyTo(p), {2, 7, 3});
  expectNear(Transform3D(general).scaleRowX(-1).applyTo(p), {-2, 7, 6});
  expectNear(Transform3D(general).scaleRowY(2).applyTo(p), {2, 14, 6});
  expectNear(Transform2D{1, 2, 3, 4, 5, 6}.scaleRowX(2).applyTo({1, 1}), {16, 13});
  expectNear(Transform2D{1, 2, 3, 4, 5, 6}.scaleRowY(0).applyTo({1, 1}), {8, 0});
  Vector3D q = p;
  // Point and result share storage, so the old x must survive until the z row is done: 1 + 2 + 3 =
  // 6, whereas the new x of 2 would give 7.
  general.applyInPlace(q);
  expectNear(q, {2, 7, 6});

  expectNumbersNear(Transform2D::sum({1, 2, 3, 4, 5, 6}, {1, 1, 1, 1, 1, 1}), Transform2D{2, 3, 4, 5, 6, 7});
  expectNumbersNear(Transform2D::difference({1, 2, 3, 4, 5, 6}, {1, 1, 1, 1, 1, 1}),
                    Transform2D{0, 1, 2, 3, 4, 5});
  expectNumbersNear(Transform1D{2, -3}.negated(), Transform1D{-2, 3});
  expectNumbersNear(Transform1D{2, -3}.scaled(2), Transform1D{4, -6});
  expectNumbersNear(general.scaled(2), make3D({4, 2, 0, 0, 2, 6, 2, 0, 2, 2, 4, 6}));
  Transform2D m{1, 2, 3, 4, 5, 6};
  m.addInPlace(m);  // the operand is this very transformation
  expectNumbersNear(m, Transform2D{2, 4, 6, 8, 10, 12});
  m.subtractInPlace(Transform2D{1, 1, 1, 1, 1, 1}).scaleInPlace(-1).negateInPlace();
  expectNumbersNear(m, Transform2D{1, 3, 5, 7, 9, 11});
  expectNumbersNear(Transform2D{}.plusTranslation({1, 2}).minusTranslation({3, 3}), Transform2D{1, 0, 0, 1, -2, -1});
  expectNumbersNear(general.minusTranslation({1, 2, 3}), make3D({2, 1, 0, 0, 1, 3, 1, 0, 1, 0, 0, 0}));
  // The translation is added after the mapping, without the scale: 1 + 3 = 4, not 1 + 2 * 3 = 7.
  EXPECT_EQ((Transform1D{2, 1}.plusTranslation(3).offset), 4);
  EXPECT_EQ((Transform1D{2, 1}.minusTranslation(3).offset), -2);
}

TEST(Transform, EqualsIsExactAndNaNMatchesAnything) {
  const Transform3D general = make3D({2, 1, 0, 0, 1, 3, 1, 0, 1, 1, 2, 3});
  EXPECT_TRUE(general.equals(Transform3D(general)));
  for (int i : {0, 4, 8, 9, 11}) {
    Transform3D other = general;
    float& x = Transform3D::recordNumber(other, i);
    // One float step is the smallest possible difference, and it must be noticed whichever side
    // holds it.
    x = std::nextafter(x, 100.0f);
    EXPECT_FALSE(general.equals(other)) << i;
    EXPECT_FALSE(other.equals(general)) << i;
    // x refers into other, so this puts NaN where the tiny difference was. The answer turns true,
    // which means that a true result does not prove two transformations equal when NaN is present.
    x = nan;
    EXPECT_TRUE(general.equals(other)) << i;
  }
  const Transform2D m{1, 2, 3, 4, 5, 6};
  Transform2D n = m;
  n.ty = std::nextafter(6.0f, 0.0f);
  EXPECT_FALSE(m.equals(n));
  n.ty = nan;
  EXPECT_TRUE(m.equals(n));
}

}  // namespace
