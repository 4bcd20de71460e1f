// Curves and lines: expected values by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>

#include "kestravo/geometry/lines.h"
#include "near.h"

namespace geometry_test {
namespace {

using namespace geometry;

// The parameter is (p - origin) . direction / |direction|^2 and may lie anywhere on the endless
// line. For the first row that is 3 * 2 / 4 = 1.5.
TEST(Lines, ClosestParametersAreUnclamped) {
  const Line3D line3({1, 0, 0}, {2, 0, 0});
  const Line2D line2({0, 0}, {0, 2});
  const Line1D zero1;  // a new Line1D: origin 0, direction 0
  const Line1D line1(1, 2);
  // With a zero direction that formula would divide by 0. The answer is then t 0 and the distance
  // to the origin point, as for zero1 above.
  const Line3D zero3({1, 1, 1}, {0, 0, 0});
  const struct {
    const Curve* curve;
    Vector3D p;
    float t, distance;
  } cases[] = {
      {&line3, {4, 3, 0}, 1.5f, 3},
      {&line3, {-5, 0, 0}, -3, 0},
      {&line2, {1, 1, 5}, 0.5f, std::sqrt(26.0f)},  // the height above the plane counts
      {&line2, {0, -4, 0}, -2, 0},
      {&zero1, {3, 4, 0}, 0, 5},
      {&line1, {5, 3, 4}, 2, 5},  // the line's x axis; 3 and 4 off it
      {&zero3, {1, 1, 3}, 0, 2},
  };
  for (const auto& c : cases) {
    // 99 is no expected parameter, so the rows that expect 0 also prove that t is written.
    float t = 99;
    EXPECT_NEAR(c.curve->closestParameter(c.p, &t), c.distance, toleranceFor(c.distance));
    EXPECT_NEAR(t, c.t, toleranceFor(c.t));
  }

  // Clamped to the parameters' range, in either order: t 1 at (3, 0, 0).
  for (auto [t0, t1] : {std::pair{0.0f, 1.0f}, std::pair{1.0f, 0.0f}}) {
    float t = 0;
    // The unclamped parameter 1.5 is cut to 1, and from (3, 0, 0) to (4, 3, 0) the distance is
    // sqrt(1 + 9). It has to be measured again after clamping, since the unclamped 3 would be too
    // small.
    EXPECT_NEAR(line3.closestParameterBetween(t0, t1, {4, 3, 0}, &t), std::sqrt(10.0f), toleranceFor(3.2f));
    EXPECT_EQ(t, 1.0f);
  }
  float t = 0;
  // Here 1.5 is cut to 0, the origin (1, 0, 0), which is 3 and 3 away.
  EXPECT_NEAR(line3.closestParameterBetween(-10, 0, {4, 3, 0}, &t), std::sqrt(18.0f), toleranceFor(4.3f));
  EXPECT_EQ(t, 0.0f);
  EXPECT_EQ(line3.closestParameterBetween(0, 2, {4, 3, 0}, &t), 3.0f);  // inside: the unclamped answer
  EXPECT_EQ(t, 1.5f);
}

TEST(Lines, PointsLengthsAndBoxes) {
  const Line3D line3({1, 0, 0}, {2, 0, 0});
  expectNear(line3.pointAt(0.5f), {2, 0, 0});
  // A length is |t1 - t0| times the direction's length, whatever the order of the parameters. The
  // direction is not a unit vector, so parameters are not distances.
  EXPECT_EQ(line3.lengthBetween(0, 1), 2.0f);
  EXPECT_EQ(line3.lengthBetween(3, 1), 4.0f);
  EXPECT_EQ(Line2D({0, 0}, {3, 4}).lengthBetween(0, 2), 10.0f);
  EXPECT_EQ(Line1D(5, -2).lengthBetween(1, 0), 2.0f);
  expectNear(Line1D(5, -2).pointAt(1), {3, 0, 0});
  expectNear(Line2D({1, 2}, {3, 4}).pointAt(-1), {-2, -2, 0});

  // Boxes are normalised for negative directions.
  const Box3D b = Line3D({0, 0, 0}, {-1, 2, 0}).boundingBox();
  EXPECT_FALSE(b.empty);
  expectNear(Vector3D(b.x0, b.y0, b.z0), {-1, 0, 0});
  expectNear(Vector3D(b.x1, b.y1, b.z1), {0, 2, 0});
  // The default curve runs along x from 0 to 1. It differs from a new Line1D, whose direction is
  // 0.
  const Box3D d = defaultCurve.boundingBox();
  expectNear(Vector3D(d.x0, d.y0, d.z0), {0, 0, 0});
  expectNear(Vector3D(d.x1, d.y1, d.z1), {1, 0, 0});
  const Box2D b2 = Line1D(4, -3).box2DBetween(0, 2);  // x from 4 to -2
  EXPECT_FALSE(b2.empty);
  EXPECT_EQ(b2.x0, -2.0f);
  EXPECT_EQ(b2.x1, 4.0f);
  const Box3D between = Line2D({0, 0}, {1, 1}).boxBetween(3, -1);
  // Parameters 3 and -1 give the points (3, 3) and (-1, -1), sorted into low and high.
  EXPECT_EQ(between.x0, -1.0f);
  EXPECT_EQ(between.y1, 3.0f);
  // The dimension follows the class's number of coordinates, while a line's topological dimension
  // is 1.
  EXPECT_EQ(defaultCurve.dimension(), 1);
  EXPECT_EQ(Line2D().dimension(), 2);
  EXPECT_EQ(Line3D().dimension(), 3);
  EXPECT_EQ(line3.topologicalDimension(), 1);
  EXPECT_FALSE(line3.isClosed());
}

TEST(Lines, Frames) {
  // In the plane N is T turned a quarter to the left with its length kept, and B is unit z. A
  // line's frame is the same at every parameter, so 7 is as good as 0.
  const Frame3D f2 = Line2D({0, 0}, {0, 2}).frameAt(7);
  expectNear(f2.axes[0], {0, 2, 0});
  expectNear(f2.axes[1], {-2, 0, 0});
  expectNear(f2.axes[2], {0, 0, 1});
  const Frame3D up = Line3D({0, 0, 0}, {0, 0, 1}).frameAt(0);  // tangent along z: N falls back to unit x
  expectNear(up.axes[0], {0, 0, 1});
  expectNear(up.axes[1], {1, 0, 0});
  expectNear(up.axes[2], {0, 1, 0});
  // T keeps its length 3, but N and B are made unit vectors: (0, -3, 0) becomes (0, -1, 0), and T
  // x N = (0, 0, -3) becomes (0, 0, -1).
  const Frame3D flat = Line3D({0, 0, 0}, {3, 0, 0}).frameAt(0);  // T x z = (0, -3, 0)
  expectNear(flat.axes[0], {3, 0, 0});
  expectNear(flat.axes[1], {0, -1, 0});
  expectNear(flat.axes[2], {0, 0, -1});
  // Both cross products vanish and each falls back to unit x. N and B coincide, so this frame
  // spans no space and can't be inverted.
  const Frame3D none = Line1D().frameAt(0);  // zero tangent: {0, unit x, unit x}
  expectNear(none.axes[0], {0, 0, 0});
  expectNear(none.axes[1], {1, 0, 0});
  expectNear(none.axes[2], {1, 0, 0});
  const Frame2D f = Line2D({0, 0}, {0, 2}).frameAt2D(0);
  expectNear(f.axes[1], {-2, 0});
  expectNear(Line2D({1, 1}, {0, 2}).tangentAt2D(0), {0, 2});
  expectNear(Line2D({1, 1}, {0, 2}).pointAt2D(1), {1, 3});

  // Cleared before each call, so that the 4 must come from the call itself.
  int32_t status = 0;
  EXPECT_EQ(defaultCurve.valueAt(0, &status, 1, 0), 0.0f);
  EXPECT_EQ(status, 4);
  status = 0;
  defaultCurve.vectorValueAt(0, &status, 1, 0);
  EXPECT_EQ(status, 4);
}

TEST(Lines, RecordsRoundTrip) {
  const Line2D line2({1, 2}, {3, 4});
  std::ostringstream out;
  // storeText gives the origin and then the direction, one vector to a line, without a class name.
  line2.storeText(out);
  EXPECT_EQ(out.str(), "1 2\n3 4\n");
  std::ostringstream one;
  Line1D(0.5f, -2).storeText(one);
  EXPECT_EQ(one.str(), "0.5\n-2\n");
  std::ostringstream three;
  Line3D({1, 2, 3}, {4, 5, 6}).storeText(three);
  EXPECT_EQ(three.str(), "1 2 3\n4 5 6\n");

  const Line1D line1(0.5f, -2);
  const Line3D line3({1, 2, 3}, {4, 5, 6});
  const Curve* lines[] = {&line1, &line2, &line3};
  for (const Curve* line : lines) {
    std::ostringstream text;
    // Unlike storeText, writeObject puts the class name first, and the typed read chooses the
    // class to create by it.
    toolkit::writeObject(text, line);
    std::istringstream in(text.str());
    std::unique_ptr<Curve> back(readTypedText<Curve>(in));
    ASSERT_NE(back, nullptr) << text.str();
    // Comparing addresses is enough, because a class is described by one static object.
    EXPECT_EQ(&back->classDesc(), &line->classDesc());
    // A parameter other than 0 makes the point depend on both origin and direction, so one
    // comparison covers the whole record.
    expectNear(back->pointAt(2), line->pointAt(2));

    toolkit::binStreamOk = true;
    std::stringbuf bin;
    toolkit::writeObjectBinary(bin, line);
    // A header of 4 bytes, then two vectors of 4-byte floats: 12 bytes for Line1D, 20 for Line2D
    // and 28 for Line3D.
    EXPECT_EQ(bin.str().size(), 4u + 4u * 2 * uint32_t(line->dimension()));
    std::unique_ptr<Curve> binBack(readTypedBinary<Curve>(bin));
    ASSERT_TRUE(toolkit::binStreamOk);
    ASSERT_NE(binBack, nullptr);
    expectNear(binBack->pointAt(-1), line->pointAt(-1));
  }
  EXPECT_EQ(toolkit::classDescByNumber(124), &Line2D::desc);
  EXPECT_EQ(toolkit::classDescByName("Curve"), &Curve::desc);
  EXPECT_EQ(Curve::desc.prototype, nullptr);
  // A new instance is not a copy: line2's numbers are gone, and with origin and direction 0 every
  // parameter gives the origin.
  std::unique_ptr<toolkit::Thing> fresh(line2.newInstance());
  expectNear(static_cast<Line2D*>(fresh.get())->pointAt(5), {0, 0, 0});
}

}  // namespace
}  // namespace geometry_test
