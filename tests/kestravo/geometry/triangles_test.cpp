// Triangles and quadrilaterals: boxes, axes, points, areas, corner values
// and integrals, edge parameters, the plane tests of the 2D classes and the
// records. Expected values by hand.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "kestravo/geometry/geo_group.h"
#include "kestravo/geometry/line_segment.h"
#include "kestravo/geometry/triangles.h"
#include "near.h"
#include "test_shapes.h"
#include "valued_points.h"

namespace geometry_test {
namespace {

using namespace geometry;

// The assertion leaves this helper only, so on an empty box the caller runs on and the box's
// corners are not looked at.
void expectBox(const Box3D& b, const Vector3D& low, const Vector3D& high) {
  ASSERT_FALSE(b.empty);
  expectNear(Vector3D(b.x0, b.y0, b.z0), low);
  expectNear(Vector3D(b.x1, b.y1, b.z1), high);
}

// The right triangle (0, 0), (2, 0), (0, 2) with the corner values 3, 6, 9.
struct RightTriangle {
  // The triangle keeps the addresses of these points, so they have to outlive it. Their order is
  // counterclockwise, which makes the normal +z.
  ValuedPoint p0{{0, 0, 0}, 3}, p1{{2, 0, 0}, 6}, p2{{0, 2, 0}, 9};
};

TEST(Triangles, GeometryOfTheRightTriangle) {
  RightTriangle c;
  const Triangle3D t3(&c.p0, &c.p1, &c.p2);
  const Triangle2D t2(&c.p0, &c.p1, &c.p2);
  for (const Triangle3D* t : {&t3, static_cast<const Triangle3D*>(&t2)}) {
    const float centre[2] = {0.25f, 0.5f}, origin[2] = {0, 0}, mid[2] = {0.5f, 0.5f};
    expectBox(t->boundingBox(), {0, 0, 0}, {2, 2, 0});
    expectNear(t->uAxisAt(centre), {2, 0, 0});
    expectNear(t->vAxisAt(centre), {0, 2, 0});
    expectNear(t->normalAt(centre), {0, 0, 1});
    const Frame3D f = t->frameAt(centre);
    expectNear(f.axes[2], {0, 0, 1});
    // A point is p0 + u * (p1 - p0) + v * (p2 - p0): 0.25 * 2 = 0.5 and 0.5 * 2 = 1. The axes
    // above are these edge vectors, not normalised.
    expectNear(t->pointAt(centre), {0.5f, 1, 0});
    EXPECT_FLOAT_EQ(t->distanceBetween(origin, mid), std::sqrt(2.0f));
    EXPECT_FLOAT_EQ(t->area(), 2);
    EXPECT_EQ(t->cornerCount(), 3);
    EXPECT_EQ(t->dimension(), 3);
    EXPECT_EQ(t->topologicalDimension(), 2);
    // Corner numbers start at 1. The numbers just outside 1 to 3 yield the shared default point,
    // not null.
    EXPECT_EQ(t->corner(2), &c.p1);
    EXPECT_EQ(t->corner(0), &defaultPoint);
    EXPECT_EQ(t->corner(4), &defaultPoint);
    EXPECT_EQ(t->edgeCurve(1), &defaultCurveSegment);
    float uv[2] = {7, 7};
    EXPECT_EQ(t->closestParameters({1, 1, 5}, uv), 0);
    EXPECT_EQ(uv[0], 0);
    EXPECT_EQ(uv[1], 0);
    // The map runs the other way, from the plane to (u, v): (2, 0) goes to (1, 0).
    expectNumbersNear(t->parameterMap2D(), Transform2D(0.5f, 0, 0, 0.5f, 0, 0));
  }
  // Collinear corners: area 0, normal unit x, a parameter map of zeros.
  const Point3D a({0, 0, 0}), b({1, 1, 0}), d({2, 2, 0});
  const Triangle3D flat(&a, &b, &d);
  const float any[2] = {0.3f, 0.3f};
  EXPECT_EQ(flat.area(), 0);
  expectNear(flat.normalAt(any), {1, 0, 0});
  expectNumbersNear(flat.parameterMap2D(), Transform2D(0, 0, 0, 0, 0, 0));
  const Triangle3D missing(nullptr, &a, nullptr);
  EXPECT_EQ(missing.corner(1), &defaultPoint);
}

TEST(Triangles, CornerValuesAreAskedInOrderUntilOneHasNone) {
  RightTriangle c;
  const Triangle2D t(&c.p0, &c.p1, &c.p2);
  const float mid[2] = {0.5f, 0.5f}, p2at[2] = {0, 1};
  int32_t status = 0;
  // The weights are 1 - u - v, u and v: 0 * 3 + 0.5 * 6 + 0.5 * 9 = 7.5.
  EXPECT_FLOAT_EQ(t.valueAt(mid, &status, 1, 0), 7.5f);
  EXPECT_EQ(status, geoOk);
  EXPECT_FLOAT_EQ(t.valueAt(p2at, &status, 1, 0), 9);
  expectNear(t.vectorValueAt(mid, &status, 1, 0), {7.5f, -7.5f, 0});
  const IntegralResult in = t.integral(1, 0);
  EXPECT_EQ(in.status, geoOk);
  // Area times the mean corner value: 2 * (3 + 6 + 9) / 3 = 12.
  EXPECT_FLOAT_EQ(in.integral, 12);
  EXPECT_FLOAT_EQ(in.measure, 2);

  // The triangle refers to the points themselves, so the change takes effect at once. The count of
  // p2 is reset because the calls above have already asked it.
  c.p1.answer = geoNoValue;
  c.p2.asked = 0;
  EXPECT_EQ(t.valueAt(mid, &status, 1, 0), 0);
  EXPECT_EQ(status, geoNoValue);
  expectNear(t.vectorValueAt(mid, &status, 1, 0), {0, 0, 0});
  EXPECT_EQ(status, geoNoValue);
  const IntegralResult none = t.integral(1, 0);
  EXPECT_EQ(none.status, geoNoValue);
  EXPECT_EQ(none.integral, 0);
  EXPECT_EQ(none.measure, 0);
  EXPECT_EQ(c.p2.asked, 0);
}

TEST(Quadrilaterals, GeometryAndValuesOfATrapezoid) {
  ValuedPoint p0({0, 0, 0}, 1), p1({4, 0, 0}, 2), p2({3, 2, 0}, 3), p3({1, 2, 0}, 4);
  const Quadrilateral3D q3(&p0, &p1, &p2, &p3);
  const Quadrilateral2D q2(&p0, &p1, &p2, &p3);
  for (const Quadrilateral3D* q : {&q3, static_cast<const Quadrilateral3D*>(&q2)}) {
    const float mid[2] = {0.5f, 0.5f}, low[2] = {0.25f, 0}, origin[2] = {0, 0};
    expectBox(q->boundingBox(), {0, 0, 0}, {4, 2, 0});
    // At v = 0.5 the u axis is the mean of the bottom edge (4, 0) and the top edge (2, 0); the
    // sloping sides (1, 2) and (-1, 2) average to (0, 2) in the same way.
    expectNear(q->uAxisAt(mid), {3, 0, 0});
    expectNear(q->vAxisAt(mid), {0, 2, 0});
    expectNear(q->normalAt(mid), {0, 0, 1});
    expectNear(q->pointAt(mid), {2, 1, 0});
    EXPECT_FLOAT_EQ(q->distanceBetween(origin, mid), std::sqrt(5.0f));
    EXPECT_FLOAT_EQ(q->area(), 6);  // (4 + 2) / 2 * 2
    EXPECT_EQ(q->cornerCount(), 4);
    EXPECT_EQ(q->corner(4), &p3);
    EXPECT_EQ(q->corner(5), &defaultPoint);
    EXPECT_EQ(q->edgeCurve(0), &defaultCurveSegment);
    int32_t status = 0;
    EXPECT_FLOAT_EQ(q->valueAt(mid, &status, 1, 0), 2.5f);
    EXPECT_FLOAT_EQ(q->valueAt(low, &status, 1, 0), 1.25f);
    expectNear(q->vectorValueAt(low, &status, 1, 0), {1.25f, -1.25f, 0});
    const IntegralResult in = q->integral(1, 0);
    EXPECT_EQ(in.status, geoOk);
    EXPECT_FLOAT_EQ(in.integral, 15);  // 6 * 10 * 0.25
    EXPECT_FLOAT_EQ(in.measure, 6);
  }
  p2.answer = geoNoValue;
  // p2 now has no value and p3 comes after it, so this count has to stay 0 through the calls
  // below.
  p3.asked = 0;
  const Quadrilateral3D q(&p0, &p1, &p2, &p3);
  const float mid[2] = {0.5f, 0.5f};
  int32_t status = 0;
  EXPECT_EQ(q.valueAt(mid, &status, 1, 0), 0);
  EXPECT_EQ(status, geoNoValue);
  EXPECT_EQ(q.integral(1, 0).status, geoNoValue);
  EXPECT_EQ(p3.asked, 0);
}

// Edges count from 0, unlike corners, and run around the element from corner to corner. Edge 1 of
// the triangle goes from (1, 0) to (0, 1), so a quarter of the way along is (0.75, 0.25). The edge
// numbers tried outside the range give (0, 0).
TEST(Elements, EdgeParameters) {
  const Triangle3D t;
  const Quadrilateral3D q;
  struct Case {
    const AreaSection* element;
    int32_t edge;
    float u, v;
  } cases[] = {
      {&t, 0, 0.25f, 0}, {&t, 1, 0.75f, 0.25f}, {&t, 2, 0, 0.75f}, {&t, 3, 0, 0}, {&t, -1, 0, 0},
      {&q, 0, 0.25f, 0}, {&q, 1, 1, 0.25f},     {&q, 2, 0.75f, 1}, {&q, 3, 0, 0.75f}, {&q, 4, 0, 0},
  };
  for (const Case& c : cases) {
    float out[2] = {9, 9};
    c.element->edgeParameters(c.edge, 0.25f, out);
    EXPECT_EQ(out[0], c.u) << c.element->cornerCount() << " " << c.edge;
    EXPECT_EQ(out[1], c.v) << c.element->cornerCount() << " " << c.edge;
  }
  EXPECT_EQ(t.corners.corners[2], &defaultPoint);
  EXPECT_EQ(q.corners.corners[3], &defaultPoint);
}

TEST(Elements, PlaneTestsOfThe2DClasses) {
  const Point2D a(0, 0), b(2, 0), c(0, 2), d(2, 2);
  const Triangle2D t(&a, &b, &c);
  float uv[2];
  EXPECT_TRUE(t.containsPoint({0.5f, 0.5f}, uv));
  EXPECT_NEAR(uv[0], 0.25f, 1e-6f);
  EXPECT_NEAR(uv[1], 0.25f, 1e-6f);
  // u + v = 1.5 is beyond the slanted edge, although the point is inside the bounding box. The
  // parameter output may be null.
  EXPECT_FALSE(t.containsPoint({1.5f, 1.5f}, nullptr));
  CutRecord cut;
  // The cut positions are distances from the start: x = 0 is 1 away from x = -1, and the slanted
  // edge is met at x = 1.5, 2.5 away. The return value is the number of pieces.
  EXPECT_EQ(t.cutSegment({-1, 0.5f}, {3, 0.5f}, &cut, 1), 1);
  EXPECT_NEAR(cut.sIn, 1, 1e-5f);
  EXPECT_NEAR(cut.sOut, 2.5f, 1e-5f);
  float sIn = 0, sOut = 0;
  EXPECT_EQ(t.cutSegmentParts({-1, 0.5f}, {3, 0.5f}, &sIn, nullptr, &sOut, nullptr), 1);
  EXPECT_NEAR(sOut - sIn, 1.5f, 1e-5f);

  const Quadrilateral2D q(&a, &b, &d, &c);
  EXPECT_TRUE(q.containsPoint({0.5f, 1}, uv));
  EXPECT_NEAR(uv[0], 0.25f, 1e-6f);
  EXPECT_NEAR(uv[1], 0.5f, 1e-6f);
  CutRecord pieces[2];
  // The square answers with two pieces, so the caller needs room for two records. The first begins
  // at x = 0, distance 1, and the second ends at x = 2, distance 3.
  EXPECT_EQ(q.cutSegment({-1, 1}, {3, 1}, pieces, 2), 2);
  EXPECT_NEAR(pieces[0].sIn, 1, 1e-5f);
  EXPECT_NEAR(pieces[1].sOut, 3, 1e-5f);
}

TEST(Elements, ClassesRecordsAndSharedCorners) {
  EXPECT_EQ(toolkit::classDescByNumber(144), &Triangle3D::desc);
  EXPECT_EQ(toolkit::classDescByNumber(145), &Triangle2D::desc);
  EXPECT_EQ(toolkit::classDescByNumber(150), &Quadrilateral3D::desc);
  EXPECT_EQ(toolkit::classDescByNumber(151), &Quadrilateral2D::desc);
  const Triangle2D t2;
  EXPECT_TRUE(t2.isKindOf(Triangle3D::desc));
  EXPECT_TRUE(t2.isKindOf(AreaSection::desc));
  EXPECT_FALSE(Quadrilateral2D().isKindOf(Triangle3D::desc));

  Point3D a({0, 0, 0}), b({2, 0, 0}), d({2, 2, 0});
  Point2D c(0, 2);
  Triangle3D t3(&a, &b, &c);
  Triangle2D t(&a, &b, &c);
  Quadrilateral3D q3(&a, &b, &d, &c);
  Quadrilateral2D q(&a, &b, &d, &c);
  std::ostringstream text;
  t3.storeText(text);
  // Each corner is written with its class name and its own numbers, so the Point2D among them has
  // no z.
  EXPECT_EQ(text.str(), "Point3D\n0 0 0\nPoint3D\n2 0 0\nPoint2D\n0 2\n");

  GeoGroup group;
  for (Geometric* g : std::initializer_list<Geometric*>{&t3, &t, &q3, &q}) group.add(g);
  for (bool binary : {false, true}) {
    // The flag is global and outlives a stream, so it is set before each pass.
    toolkit::binStreamOk = true;
    std::unique_ptr<GeoGroup> back(readWithIds<GeoGroup>(writtenWithIds(&group, binary), binary));
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->count(), 4);
    auto* bt3 = static_cast<Triangle3D*>(back->at(0)->castTo(Triangle3D::desc));
    auto* bt = static_cast<Triangle2D*>(back->at(1)->castTo(Triangle2D::desc));
    auto* bq3 = static_cast<Quadrilateral3D*>(back->at(2)->castTo(Quadrilateral3D::desc));
    auto* bq = static_cast<Quadrilateral2D*>(back->at(3)->castTo(Quadrilateral2D::desc));
    ASSERT_TRUE(bt3 && bt && bq3 && bq);
    // A cast to Triangle3D would also accept a Triangle2D, so the exact class is compared.
    EXPECT_EQ(&bt3->classDesc(), &Triangle3D::desc);
    EXPECT_EQ(&bq3->classDesc(), &Quadrilateral3D::desc);
    // The elements shared corners before writing, and the pointers must coincide again after
    // reading: c, for example, is corner 3 of the triangle and corner 4 of the quadrilateral.
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(bt->corner(i), bt3->corner(i));
    EXPECT_EQ(bq->corner(1), bt3->corner(1));
    EXPECT_EQ(bq->corner(4), bt3->corner(3));
    EXPECT_EQ(bq3->corner(3), bq->corner(3));
    EXPECT_NE(bt3->corner(1), &a);
    EXPECT_FLOAT_EQ(bq->area(), 4);
    expectNear(bq->corner(3)->position(), {2, 2, 0});
    // The quadrilateral holds all four distinct points, so going over its corners frees each
    // shared point once. This has to come before deleteMembers, which ends the life of bq.
    for (int i = 1; i <= 4; ++i) delete bq->corner(i);
    back->deleteMembers();
  }

  // A corner of another class is reported; the shared default point stays.
  RecordedErrors errors;
  std::istringstream wrong("Point3D\n1 0 0\nLine1D\n0\n1\n*NULL*\n");
  std::unique_ptr<Triangle2D> read(readNewText<Triangle2D>(wrong));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->corner(2), &defaultPoint);
  EXPECT_EQ(read->corner(3), &defaultPoint);
  // Only the wrong class is an error; the null in third place is replaced without a report.
  EXPECT_EQ(errors.codes(), std::vector<unsigned>{toolkit::TOOLERR_KINDOF});
  // Of the three corners only this one came from the text; the other two are the shared default
  // point and must not be deleted.
  delete read->corner(1);
}

}  // namespace
}  // namespace geometry_test
