// Intervals and boxes: hull and intersection with empty operands, points on
// the borders, scaling, ordering, corners, and the mappings through
// transformations and rotations. Expected values by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "kestravo/geometry/extent.h"
#include "near.h"

using namespace geometry;
using geometry_test::expectNear;
using geometry_test::pi;
using geometry_test::tolerance;

namespace {

// The bounds are compared even when the interval is empty, because the operations also fix what is
// left in them.
void expectInterval(const Interval& got, float min, float max, bool empty) {
  EXPECT_NEAR(got.min, min, tolerance);
  EXPECT_NEAR(got.max, max, tolerance);
  EXPECT_EQ(got.empty, empty);
}

void expectBox(const Box2D& got, const Box2D& want) {
  // recordNumber gives the bounds by index in the order x0, y0, x1, y1. The index is printed on a
  // failure to tell which bound differs.
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(Box2D::recordNumber(got, i), Box2D::recordNumber(want, i), tolerance) << i;
  EXPECT_EQ(got.empty, want.empty);
}

void expectBox(const Box3D& got, const Box3D& want) {
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(Box3D::recordNumber(got, i), Box3D::recordNumber(want, i), tolerance) << i;
  EXPECT_EQ(got.empty, want.empty);
}

TEST(Extent, HullWithEmptyOperands) {
  const Interval a{0, 1}, b{2, 3}, none{};
  const Interval stale{5, 6, true};  // empty, with bounds that mean nothing
  expectInterval(Interval::hull(a, b), 0, 3, false);
  expectInterval(Interval::hull(stale, b), 2, 3, false);
  expectInterval(Interval::hull(a, stale), 0, 1, false);
  // With an empty first operand the second is returned as it is. Two empty operands therefore give
  // an empty result with the second's bounds, not zeros.
  expectInterval(Interval::hull(stale, Interval{7, 8, true}), 7, 8, true);  // B with B's flag

  // The old bounds 5 and 6 must not leak into the hull: an empty box takes over the other one
  // whole, and its flag is cleared.
  Box2D box{5, 5, 6, 6, true};
  box.hullWith(Box2D{0, 1, 2, 3});
  expectBox(box, {0, 1, 2, 3, false});
  box.hullWith(Box2D{9, 9, 9, 9, true});
  expectBox(box, {0, 1, 2, 3, false});
  // Low bounds take the smaller number and high bounds the larger: x from min(0, -1) to max(2, 1),
  // y from min(1, 2) to max(3, 5).
  box.hullWith(Box2D{-1, 2, 1, 5});
  expectBox(box, {-1, 1, 2, 5, false});

  expectBox(Box3D::hull(Box3D{{0, 0, 0}, {1, 1, 1}}, Box3D{{2, -1, 0}, {3, 0, 4}}), Box3D{{0, -1, 0}, {3, 1, 4}});
  // A default interval is empty, so its zeros don't count and the hull is the point alone, not [0,
  // 4].
  expectInterval(none.hullWithPoint(4), 4, 4, false);
  expectInterval(a.hullWithPoint(-2), -2, 1, false);
  expectBox(Box2D{0, 0, 1, 1}.hullWithPoint({3, -1}), {0, -1, 3, 1, false});
}

TEST(Extent, IntersectionKeepsItsComputedBoundsWhenEmpty) {
  // The result runs from the larger minimum to the smaller maximum, here [2, 1], and is empty
  // because they are out of order. Touching at one value, as in the next line, is not empty.
  expectInterval(Interval::intersection({0, 1}, {2, 3}), 2, 1, true);
  expectInterval(Interval::intersection({0, 1}, {1, 2}), 1, 1, false);
  expectInterval(Interval::intersection({0, 4}, {1, 2}), 1, 2, false);
  // An empty operand gives the empty extent: zeros and the flag.
  expectInterval(Interval::intersection({0, 4}, {1, 2, true}), 0, 0, true);
  expectInterval(Interval::intersection({0, 4, true}, {1, 2}), 0, 0, true);
  expectBox(Box2D::intersection({0, 0, 2, 2}, {1, 1, 3, 3}), {1, 1, 2, 2, false});
  // One axis is enough to make the box empty: x overlaps in [1, 2], but y would run from 3 to 2.
  expectBox(Box2D::intersection({0, 0, 2, 2}, {1, 3, 3, 4}), {1, 3, 2, 2, true});

  Box2D box{0, 0, 2, 2};
  box.intersectWith({1, -1, 5, 1});
  expectBox(box, {1, 0, 2, 1, false});
  box.intersectWith({1, 1, 1, 1});  // a corner on the border
  expectBox(box, {1, 1, 1, 1, false});
  // An empty operand resets a box that is not empty to zeros. A box that was empty already keeps
  // its bounds, as the next case shows.
  box.intersectWith({0, 0, 3, 3, true});
  expectBox(box, {0, 0, 0, 0, true});
  Box2D stale{4, 4, 5, 5, true};
  stale.intersectWith({0, 0, 9, 9});
  expectBox(stale, {4, 4, 5, 5, true});  // an empty extent stays as it is

  // Comparisons with NaN are false, so the order of the operands matters. A NaN in the second
  // loses to the first's bound 0. In the first it stays as the minimum, and no maximum can then
  // satisfy the order test.
  const float nan = std::nanf("");
  expectInterval(Interval::intersection({0, 1}, {nan, 2}), 0, 1, false);
  EXPECT_TRUE(Interval::intersection({nan, 1}, {0, 2}).empty);  // the comparison fails
}

TEST(Extent, PointsOnBordersAndOutside) {
  Box3D box;
  // The first point replaces the zeros of the empty box. Without that the box would wrongly reach
  // to the origin.
  box.addPoint({1, 2, 3});
  expectBox(box, Box3D{{1, 2, 3}, {1, 2, 3}});
  EXPECT_TRUE(box.contains({1, 2, 3}));
  box.addPoint({-1, 4, 3});
  expectBox(box, Box3D{{-1, 2, 3}, {1, 4, 3}});
  // Borders belong to the box on both the low and the high side, with no tolerance added.
  EXPECT_TRUE(box.contains({-1, 4, 3}));
  EXPECT_TRUE(box.contains({0, 3, 3}));
  EXPECT_FALSE(box.contains({0, 3, 3.0001f}));
  // The origin lies within the default zero bounds, so only the flag can make this false.
  EXPECT_FALSE(Box3D{}.contains({0, 0, 0}));
  EXPECT_FALSE(Box2D{}.contains({0, 0}));
  EXPECT_TRUE(Box2D(0, 0, 1, 1).contains({1, 0.5f}));
  EXPECT_FALSE(Box2D(0, 0, 1, 1).contains({1.0001f, 0.5f}));

  Interval iv;
  iv.addValue(3);
  iv.addValue(-1);
  expectInterval(iv, -1, 3, false);

  // Intersecting with a point inside or on the border leaves a box with no size at that point,
  // which is not empty.
  expectBox(Box2D{0, 0, 2, 2}.intersectionWithPoint({1, 2}), {1, 2, 1, 2, false});
  EXPECT_TRUE(Box2D(0, 0, 2, 2).intersectionWithPoint({3, 1}).empty);
  // The copying form turns an empty box into zeros. The in-place form at the end of this test
  // leaves an empty interval's bounds alone.
  expectBox(Box2D{0, 0, 2, 2, true}.intersectionWithPoint({1, 1}), {0, 0, 0, 0, true});
  Interval clamp{0, 5};
  clamp.intersectWithPoint(2);
  expectInterval(clamp, 2, 2, false);
  clamp.intersectWithPoint(7);  // [max(2, 7), min(2, 7)]
  expectInterval(clamp, 7, 2, true);
  Interval staleIv{4, 5, true};
  staleIv.intersectWithPoint(4.5f);
  expectInterval(staleIv, 4, 5, true);
}

TEST(Extent, ScalingNormalisingAndCorners) {
  // A negative factor swaps the ends: 1 * -2 = -2 becomes the maximum and 3 * -2 = -6 the minimum.
  expectInterval(Interval{1, 3}.scaled(-2), -6, -2, false);
  expectInterval(Interval{1, 3}.scaled(0.5f), 0.5f, 1.5f, false);
  expectInterval(Interval{1, 3, true}.scaled(-2), 0, 0, true);
  // Scaling in place skips an empty interval and keeps its bounds, while scaled() above returns
  // zeros for it.
  expectInterval(Interval{1, 3, true}.scaleInPlace(-2), 1, 3, true);
  expectBox(Box2D{1, 2, 3, 4}.scaleY(-1), {1, -4, 3, -2, false});
  // The calls work in place and return the box, so they can be chained: z becomes 6..12 first,
  // then x becomes -4..-1.
  expectBox(Box3D{{1, 2, 3}, {4, 5, 6}}.scaleZ(2).scaleX(-1), Box3D{{-4, 2, 6}, {-1, 5, 12}});
  expectBox(Box3D{{1, 2, 3}, {4, 5, 6}}.scaleInPlace(-1), Box3D{{-4, -5, -6}, {-1, -2, -3}});

  expectBox(Box2D{2, 0, 1, 5}.normalize(), {1, 0, 2, 5, false});
  // Normalising only sorts the bounds and does not touch the flag, so an empty box stays empty.
  expectBox(Box2D{2, 0, 1, 5, true}.normalize(), {1, 0, 2, 5, true});
  Box2D unordered{2, 0, 1, 5};
  // updateEmpty derives the flag anew from the bounds and returns it. x runs from 2 to 1, so the
  // box is empty until it is normalised and updated again.
  EXPECT_TRUE(unordered.updateEmpty());
  EXPECT_FALSE(unordered.normalize().updateEmpty());
  // Equal bounds are a single point, not an empty box, so the flag that was set is cleared.
  EXPECT_FALSE(Box3D(Box3D{{0, 0, 0}, {0, 0, 0}, true}).updateEmpty());

  Vector2D c2[4];
  // The corners go round counter-clockwise from the low one. In space the four at low z come
  // first, then the same round at high z.
  Box2D{0, 1, 2, 3}.corners(c2);
  const Vector2D want2[4] = {{0, 1}, {2, 1}, {2, 3}, {0, 3}};
  for (int i = 0; i < 4; ++i) expectNear(c2[i], want2[i]);
  Vector3D c3[8];
  Box3D{{0, 1, 2}, {3, 4, 5}}.corners(c3);
  const Vector3D want3[8] = {{0, 1, 2}, {3, 1, 2}, {3, 4, 2}, {0, 4, 2}, {0, 1, 5}, {3, 1, 5}, {3, 4, 5}, {0, 4, 5}};
  for (int i = 0; i < 8; ++i) expectNear(c3[i], want3[i]);
  float c1[2];
  Interval{-1, 2}.corners(c1);
  EXPECT_EQ(c1[0], -1);
  EXPECT_EQ(c1[1], 2);

  Box2D fromPoints{0, 0, 0, 0, true};
  const Vector2D points[4] = {{3, 1}, {-1, 2}, {0, -4}, {2, 2}};
  // The bounds are now in order but the box still counts as empty. updateEmpty would clear the
  // flag.
  expectBox(fromPoints.setFromPoints(points), {-1, -4, 3, 2, true});  // the flag stays

  EXPECT_EQ(Box3D{}.maxExtent(), 0);
  EXPECT_FLOAT_EQ(Box3D({0, 0, 0}, {1, 3, 2}).maxExtent(), 3);
  EXPECT_FLOAT_EQ(Box3D({0, 0, 0}, {1, 1, 5}).maxExtent(), 5);
  EXPECT_FLOAT_EQ(Box3D({2, 2, 0}, {1, 1, -1}).maxExtent(), 0);  // negative edges count as 0
}

// A mapped box is the axis-parallel box round the mapped corners, so it can be larger than the
// mapped body and repeated turns can make it grow.
TEST(Extent, MappingsThroughTransformations) {
  Box3D box{{0, 0, 0}, {1, 1, 0}};
  // A unit square turned by 45 degrees has corners at (0, 0), (0.707, 0.707), (0, 1.414) and
  // (-0.707, 0.707).
  box.transform(Transform3D::fromAxisAngle({0, 0, 1}, pi / 4));
  expectBox(box, Box3D{{-std::sqrt(0.5f), 0, 0}, {std::sqrt(0.5f), std::sqrt(2.0f), 0}});
  // A quarter turn about z maps (x, y) to (-y, x). About x it maps (y, z) to (-z, y), and about y
  // it maps (x, z) to (z, -x).
  expectBox(Box3D{{0, 0, 0}, {2, 1, 0}}.rotateZ(pi / 2), Box3D{{-1, 0, 0}, {0, 2, 0}});
  expectBox(Box3D{{0, 0, 0}, {2, 1, 3}}.rotateX(pi / 2), Box3D{{0, -3, 0}, {2, 0, 1}});
  expectBox(Box3D{{0, 0, 0}, {2, 1, 3}}.rotateY(pi / 2), Box3D{{0, 0, -2}, {3, 1, 0}});
  expectBox(Box3D{{0, 0, 0}, {1, 1, 1}}.rotateBy(Quaternion::fromAxisAngle({0, 0, 1}, pi)),
            Box3D{{-1, -1, 0}, {0, 0, 1}});
  // Scaling and turning come before the translation: x = 10 - 2y gives 8..10 and y = 2x gives
  // 0..2.
  const Similarity3D s3{Quaternion::fromAxisAngle({0, 0, 1}, pi / 2), {10, 0, 0}, 2};
  expectBox(Box3D{{0, 0, 0}, {1, 1, 1}}.applySimilarity3D(s3), Box3D{{8, 0, 0}, {10, 2, 2}});

  expectBox(Box2D{0, 0, 2, 1}.rotate(pi / 2), {-1, 0, 0, 2, false});
  expectBox(Box2D{0, 0, 2, 1}.rotateBy(Rotation2D::fromAngle(pi)), {-2, -1, 0, 0, false});
  // The first four numbers are the matrix by rows, so x becomes x + y and reaches 2 while y is
  // unchanged.
  expectBox(Box2D{0, 0, 1, 1}.applyTransform2D({1, 1, 0, 1, 0, 0}), {0, 0, 2, 1, false});  // a shear
  // Here x = 1 - 3y gives -2..1 and y = 1 + 3x gives 1..4.
  const Similarity2D s2{Rotation2D::fromAngle(pi / 2), {1, 1}, 3};
  expectBox(Box2D{0, 0, 1, 1}.applySimilarity2D(s2), {-2, 1, 1, 4, false});

  expectInterval(Interval{1, 3}.applyTransform1D({-2, 1}), -5, -1, false);
  // The value becomes 10 - 2x: 1 goes to 8 and 3 to 4, and the ends are swapped back into order.
  expectInterval(Interval{1, 3}.applySimilarity1D({-1, 10, 2}), 4, 8, false);
  expectInterval(Interval{1, 3}.applyOrientation(-1), -3, -1, false);
  // Only a negative orientation mirrors the interval, 0 counts as positive.
  expectInterval(Interval{1, 3}.applyOrientation(0), 1, 3, false);
  // In one dimension just the sign of the angle matters: -0.5 mirrors the interval and does not
  // scale it.
  expectInterval(Interval{1, 3}.rotate(-0.5f), -3, -1, false);
  expectInterval(Interval{1, 3}.rotate(0.5f), 1, 3, false);
}

TEST(Extent, MappingsLeaveEmptyExtentsUnchanged) {
  const Transform3D shift = Transform3D::identity.plusTranslation({1, 2, 3});
  // std::function lets lambdas of different types share one list. The mappings used would move a
  // box that is not empty, so an unchanged box shows that the flag was respected.
  const std::vector<std::function<void(Box3D&)>> maps3 = {
      [&](Box3D& b) { b.transform(shift); },
      [](Box3D& b) { b.applySimilarity3D({Quaternion::identity, {1, 1, 1}, 2}); },
      [](Box3D& b) { b.rotateBy(Quaternion::fromAxisAngle({1, 0, 0}, 1)); },
      [](Box3D& b) { b.rotateX(1); },
      [](Box3D& b) { b.rotateY(1); },
      [](Box3D& b) { b.rotateZ(1); },
  };
  for (const auto& map : maps3) {
    // Bounds other than zero tell a box left alone from one reset to zeros. Each mapping gets a
    // new box, so no result depends on the one before.
    Box3D b{{1, 2, 3}, {4, 5, 6}, true};
    map(b);
    expectBox(b, Box3D{{1, 2, 3}, {4, 5, 6}, true});
  }
  const std::vector<std::function<void(Box2D&)>> maps2 = {
      [](Box2D& b) { b.applyTransform2D({2, 0, 0, 2, 1, 1}); },
      [](Box2D& b) { b.applySimilarity2D({Rotation2D::identity, {1, 1}, 2}); },
      [](Box2D& b) { b.rotateBy(Rotation2D::fromAngle(1)); },
      [](Box2D& b) { b.rotate(1); },
  };
  for (const auto& map : maps2) {
    Box2D b{1, 2, 3, 4, true};
    map(b);
    expectBox(b, {1, 2, 3, 4, true});
  }
  const std::vector<std::function<void(Interval&)>> maps1 = {
      [](Interval& i) { i.applyTransform1D({2, 1}); },
      [](Interval& i) { i.applySimilarity1D({-1, 1, 2}); },
      [](Interval& i) { i.applyOrientation(-1); },
      [](Interval& i) { i.rotate(-1); },
  };
  for (const auto& map : maps1) {
    // The same rule for intervals, including the mirroring maps, which would otherwise swap and
    // negate 1 and 2.
    Interval i{1, 2, true};
    map(i);
    expectInterval(i, 1, 2, true);
  }
}

}  // namespace
