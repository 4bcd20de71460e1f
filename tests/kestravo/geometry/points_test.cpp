// Points: positions, dimensions, boxes, carriers and records; expected
// values by hand.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "kestravo/geometry/current_transform.h"
#include "kestravo/geometry/geo_group.h"
#include "kestravo/geometry/lines.h"
#include "kestravo/geometry/planes.h"
#include "kestravo/geometry/points.h"
#include "near.h"
#include "test_shapes.h"

namespace geometry_test {
namespace {

using namespace geometry;

// Carriers with values: the whole line has the value 42, the value at t is
// 10 t; the whole plane 7, the value at (u, v) is u + 2 v.
class ValuedLine : public Line3D {
 public:
  using Line3D::Line3D;
  // A constant unlike the results of valueAt, so a test can tell which of the two a point has
  // called.
  float value(int32_t* status, int32_t, int32_t) const override {
    *status = geoOk;
    return 42;
  }
  // Proportional to t, so the result shows which parameter reached the carrier.
  float valueAt(float t, int32_t* status, int32_t, int32_t) const override {
    *status = geoOk;
    return 10 * t;
  }
  Vector3D vectorValueAt(float t, int32_t* status, int32_t, int32_t) const override {
    *status = geoOk;
    return {t, 0, 0};
  }
};

// Vector values are not overridden here, which leaves the answer inherited from Plane3D for the
// test of a carrier without them.
class ValuedPlane : public Plane3D {
 public:
  using Plane3D::Plane3D;
  float value(int32_t* status, int32_t, int32_t) const override {
    *status = geoOk;
    return 7;
  }
  float valueAt(const float* uv, int32_t* status, int32_t, int32_t) const override {
    *status = geoOk;
    // The unequal weights expose swapped parameters: (0.5, 2) gives 4.5, but (2, 0.5) would give
    // 3.
    return uv[0] + 2 * uv[1];
  }
};

// A point's box has no extent: both corners must equal the point, and it still must not count as
// empty.
void expectPointBox(const Box3D& b, const Vector3D& p) {
  EXPECT_FALSE(b.empty);
  expectNear(Vector3D(b.x0, b.y0, b.z0), p);
  expectNear(Vector3D(b.x1, b.y1, b.z1), p);
}

TEST(Points, PositionsDimensionsAndBoxes) {
  // The second argument is the direction, not a second point: at t = 1.5 the position is (1, 0, 0)
  // + 1.5 * (0, 2, 0) = (1, 3, 0).
  const ValuedLine line({1, 0, 0}, {0, 2, 0});
  const Plane3D plane({0, 0, 1}, {2, 0, 1}, {0, 3, 1});  // U (2, 0, 0), V (0, 3, 0)
  const float uv[2] = {0.5f, 2};
  const Point3D p3({1, -2, 3});
  const Point2D p2(3, 4);
  const PointOnCurve onCurve(&line, 1.5f);
  // The position is origin + 0.5 * U + 2 * V = (0, 0, 1) + (1, 0, 0) + (0, 6, 0) = (1, 6, 1).
  const PointOnArea onArea(&plane, uv);
  // A point on a carrier reports the carrier's dimension, so defaultPointOnArea has 2 while onArea
  // has 3. Positions have three coordinates either way, with z = 0 for a flat carrier.
  const struct {
    const Point* point;
    int32_t dimension;
    Vector3D position;
  } cases[] = {
      {&p3, 3, {1, -2, 3}},
      {&p2, 2, {3, 4, 0}},
      {&onCurve, 3, {1, 3, 0}},
      {&onArea, 3, {1, 6, 1}},
      {&defaultPoint, 3, {0, 0, 0}},
      {&defaultPointOnArea, 2, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.point->dimension(), c.dimension);
    EXPECT_EQ(c.point->topologicalDimension(), 0);
    expectNear(c.point->position(), c.position);
    expectPointBox(c.point->boundingBox(), c.position);
    const Box2D b = c.point->box2D();  // equal corners
    EXPECT_FALSE(b.empty);
    EXPECT_EQ(b.x0, b.x1);
    EXPECT_EQ(b.y0, b.y1);
    EXPECT_NEAR(b.x0, c.position.x, tolerance * 8);
    expectNear(c.point->position2D(), {c.position.x, c.position.y});
    // The offset (0, 3, 4) has length 5, and it leaves the point in two directions at once.
    EXPECT_NEAR(c.point->distanceTo(c.position + Vector3D(0, 3, 4)), 5, toleranceFor(5));
  }
  const Frame3D axes = p2.axes();
  expectNear(axes.axes[2], {0, 0, 1});
  expectNear(p2.axes2D().axes[1], {0, 1});
  expectNear(p3.mappedPosition(), {1, -2, 3});

  // New points on carriers lie on the shared defaults.
  const PointOnCurve fresh;
  EXPECT_EQ(fresh.curve, &defaultCurve);
  EXPECT_EQ(fresh.t, 0.0f);
  expectNear(fresh.position(), {0, 0, 0});
  // A null carrier is replaced by the shared default, so a point built this way has a carrier to
  // compute its position from. The addresses are compared, not the contents.
  EXPECT_EQ(PointOnCurve(nullptr, 2).curve, &defaultCurve);
  EXPECT_EQ(PointOnArea(nullptr, uv).area, &defaultArea);
  EXPECT_EQ(PointOnArea().area, &defaultArea);
  EXPECT_EQ(defaultPointOnArea.area, &defaultArea);

  // Coordinates pass through the current transformation.
  Transform3D shift;
  shift.t[2] = 5;
  // The current transformation is global state. It lifts even a two-dimensional point out of its
  // plane: (3, 4) comes back as (3, 4, 5).
  pushTransform(&shift, 0);
  expectNear(p2.position(), {3, 4, 5});
  expectPointBox(p3.boundingBox(), {1, -2, 8});
  // Without this the shift would stay in force for the check below and for later tests in the same
  // process.
  clearTransforms();
  expectNear(p2.position(), {3, 4, 0});
}

TEST(Points, ValuesComeFromTheCarrier) {
  const ValuedLine line({0, 0, 0}, {1, 0, 0});
  const ValuedPlane plane;
  const float uv[2] = {0.5f, 2};
  const PointOnCurve onCurve(&line, 0.25f);
  const PointOnArea onArea(&plane, uv);
  int32_t status = 0;
  // value takes no account of the point's parameter; valueAt below passes t = 0.25 on and gets 10
  // * 0.25 = 2.5.
  EXPECT_EQ(onCurve.value(&status, 1, 0), 42.0f);  // the whole carrier
  EXPECT_EQ(status, 1);
  // Reset so that a status left over from the previous call cannot satisfy the next check.
  status = 0;
  EXPECT_EQ(onCurve.valueAt(&status, 1, 0), 2.5f);  // at t
  EXPECT_EQ(status, 1);
  status = 0;
  expectNear(onCurve.vectorValueAt(&status, 1, 0), {0.25f, 0, 0});
  EXPECT_EQ(onArea.value(&status, 1, 0), 7.0f);
  EXPECT_EQ(onArea.valueAt(&status, 1, 0), 4.5f);
  status = 0;
  // The range is built from the whole carrier's value 7, not from the 4.5 at the point.
  const Interval r = onArea.valueRange(&status, 1, 0);  // [value, value]
  EXPECT_FALSE(r.empty);
  EXPECT_EQ(r.min, 7.0f);
  EXPECT_EQ(r.max, 7.0f);
  status = 0;
  onArea.vectorValueAt(&status, 1, 0);  // the plane has no vector values
  EXPECT_EQ(status, 4);

  // Point's own valueAt: 0, the status as the caller set it.
  const Point3D p({1, 2, 3});
  // A marker that none of the calls below may overwrite: Point's own answers return zeros and
  // leave the status alone.
  status = 77;
  EXPECT_EQ(p.valueAt(&status, 1, 0), 0.0f);
  EXPECT_EQ(status, 77);
  const Interval zero = p.valueRange(&status, 1, 0);
  EXPECT_FALSE(zero.empty);
  EXPECT_EQ(zero.min, 0.0f);
  EXPECT_EQ(zero.max, 0.0f);
  EXPECT_EQ(status, 77);
  const Box3D v = p.vectorRange(&status, 1, 0);
  expectPointBox(v, {0, 0, 0});
  EXPECT_EQ(status, 77);
}

TEST(Points, ADerivedClassWithoutAClassFileOfItsOwnIsNotRebuilt) {
  ValuedLine line({1, 2, 3}, {0, 0, 1});
  // The text is a complete line record, an origin and a direction, so the failure comes from the
  // object's class and not from the input.
  std::istringstream in("0 0 0\n1 0 0\n");
  line.readText(in);
  EXPECT_TRUE(in.bad());
  // The refused read must leave the object as it was, both its fields and its type.
  expectNear(line.origin, {1, 2, 3});
  int32_t status = 0;
  EXPECT_EQ(line.value(&status, 1, 0), 42.0f);  // still a ValuedLine
  toolkit::binStreamOk = true;
  // 24 bytes are six 4-byte floats, enough for an origin and a direction, so the read does not
  // fail for lack of data.
  std::stringbuf bin(std::string(24, '\0'));
  line.readBinary(bin);
  EXPECT_FALSE(toolkit::binStreamOk);
  // Set back to true so that the failure provoked here does not carry over into later code.
  toolkit::binStreamOk = true;
  expectNear(line.direction, {0, 0, 1});
}

TEST(Points, KindsAnswerForTheirClassAndBases) {
  const Point3D p3;
  const Point2D p2;
  EXPECT_TRUE(p3.isKindOf(Point3D::desc));
  EXPECT_TRUE(p3.isKindOf(Point::desc));
  EXPECT_TRUE(p3.isKindOf(Geometric::desc));
  EXPECT_TRUE(p3.isKindOf(toolkit::Thing::desc));
  // Classes that merely share the base Point do not answer for one another.
  EXPECT_FALSE(p3.isKindOf(Point2D::desc));
  EXPECT_FALSE(p3.isKindOf(PointOnArea::desc));
  EXPECT_TRUE(p2.isKindOf(Point2D::desc));
  EXPECT_TRUE(p2.isKindOf(Point::desc));
  EXPECT_FALSE(p2.isKindOf(Point3D::desc));
  EXPECT_FALSE(p2.isKindOf(Curve::desc));
  EXPECT_EQ(toolkit::classDescByNumber(111), &Point::desc);
  EXPECT_EQ(Point::desc.prototype, nullptr);
  EXPECT_EQ(toolkit::classDescByName("PointOnArea")->number, 116);
}

TEST(Points, AWrongCarrierIsReportedAndTheDefaultKept) {
  // Has to exist before the read, since it collects the errors reported while it is alive.
  RecordedErrors errors;
  // The parameters come first, then the carrier's class name and record. Point3D is a known class
  // but not an area.
  std::istringstream in("0.25 0.75\nPoint3D\n1 2 3\n");
  std::unique_ptr<PointOnArea> p(readNewText<PointOnArea>(in));
  // A wrong carrier does not make the whole read fail: the point is still returned, with the
  // parameters read before it.
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->uv[0], 0.25f);
  EXPECT_EQ(p->uv[1], 0.75f);
  EXPECT_EQ(p->area, &defaultArea);
  EXPECT_EQ(errors.codes(), std::vector<unsigned>{toolkit::TOOLERR_KINDOF});

  std::istringstream none("0.5\n*NULL*\n");
  std::unique_ptr<PointOnCurve> q(readNewText<PointOnCurve>(none));
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(q->t, 0.5f);
  EXPECT_EQ(q->curve, &defaultCurve);
  // Still the one error from above: a null carrier in the record keeps the default without a
  // report.
  EXPECT_EQ(errors.codes().size(), 1u);
}

TEST(Points, RecordsRoundTrip) {
  const Point3D p3({1, -2, 3.5f});
  const Point2D p2(3, 4);
  const Line2D line({1, 1}, {2, 0});
  const Plane3D plane({0, 0, 1}, {2, 0, 1}, {0, 3, 1});
  const float uv[2] = {0.5f, 2};
  const PointOnCurve onCurve(&line, 1.5f);
  const PointOnArea onArea(&plane, uv);

  std::ostringstream text;
  p3.storeText(text);
  p2.storeText(text);
  onCurve.storeText(text);
  onArea.storeText(text);
  // A point on a carrier writes its parameters, then the carrier's class name and the carrier's
  // own record.
  EXPECT_EQ(text.str(), "1 -2 3.5\n3 4\n1.5\nLine2D\n1 1\n2 0\n0.5 2\nPlane3D\n0 0 1\n2 0 0\n0 3 0\n");

  const Point* points[] = {&p3, &p2, &onCurve, &onArea};
  for (const Point* point : points) {
    std::ostringstream out;
    toolkit::writeObject(out, point);
    std::istringstream in(out.str());
    std::unique_ptr<Point> back(readTypedText<Point>(in));
    ASSERT_NE(back, nullptr) << out.str();
    // Descriptors are compared by address, which shows that reading through the base Point
    // restored the exact class.
    EXPECT_EQ(&back->classDesc(), &point->classDesc());
    expectNear(back->position(), point->position());

    toolkit::binStreamOk = true;
    std::stringbuf bin;
    toolkit::writeObjectBinary(bin, point);
    std::unique_ptr<Point> binBack(readTypedBinary<Point>(bin));
    ASSERT_TRUE(toolkit::binStreamOk);
    ASSERT_NE(binBack, nullptr);
    expectNear(binBack->position(), point->position());
    // Without an object-id reader each point has a carrier copy of its own.
    for (Point* copy : {back.get(), binBack.get()}) {
      // castTo gives null when the object is of another class, so each copy enters only the branch
      // that fits it.
      if (auto* c = static_cast<const PointOnCurve*>(copy->castTo(PointOnCurve::desc))) {
        EXPECT_NE(c->curve, &line);
        // The copied carrier is deleted here by hand. The point's pointer dangles from then on, so
        // its position has to be checked before this.
        delete c->curve;
      }
      if (auto* a = static_cast<const PointOnArea*>(copy->castTo(PointOnArea::desc))) {
        EXPECT_NE(a->area, &plane);
        delete a->area;
      }
    }
  }
  // Each record starts with 4 bytes, as does each carrier inside one. The last is 4, then 8 for u
  // and v, 4 for the carrier and 36 for the nine floats of its origin, U and V.
  const uint32_t sizes[] = {16, 12, 4 + 4 + 4 + 16, 4 + 8 + 4 + 36};
  for (int i = 0; i < 4; ++i) {
    std::stringbuf bin;
    toolkit::writeObjectBinary(bin, points[i]);
    EXPECT_EQ(bin.str().size(), sizes[i]) << i;
  }
}

TEST(Points, CarriersAreSharedThroughObjectIds) {
  const Line2D line({0, 0}, {1, 1});
  const Plane2D plane;
  const float uv[2] = {1, 1};
  PointOnCurve a(&line, 1), b(&line, 2);
  PointOnArea c(&plane, uv), d(&plane, uv);
  GeoGroup group;
  // The group gets pointers to local objects, so deleteMembers must not be called on it, unlike on
  // the group read back.
  for (Point* p : std::initializer_list<Point*>{&a, &b, &c, &d}) group.add(p);

  for (bool binary : {false, true}) {
    toolkit::binStreamOk = true;
    std::unique_ptr<GeoGroup> back(readWithIds<GeoGroup>(writtenWithIds(&group, binary), binary));
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->count(), 4);
    // The casts rely on the members coming back in the order they were added.
    auto* ba = static_cast<PointOnCurve*>(back->at(0));
    auto* bb = static_cast<PointOnCurve*>(back->at(1));
    auto* bc = static_cast<PointOnArea*>(back->at(2));
    auto* bd = static_cast<PointOnArea*>(back->at(3));
    // Equal addresses mean that one carrier was restored for both points, where reading without
    // ids makes a copy for each.
    EXPECT_EQ(ba->curve, bb->curve);
    EXPECT_EQ(bc->area, bd->area);
    expectNear(bb->position(), {2, 2, 0});
    expectNear(bd->position(), {1, 1, 0});
    // Deleted through one point of each pair only, as a second delete would free the same carrier
    // twice. It must come before deleteMembers, because the pointer is read from the point.
    delete ba->curve;
    delete bc->area;
    back->deleteMembers();
  }
}

}  // namespace
}  // namespace geometry_test
