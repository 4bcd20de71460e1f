// Functions over a group's leaf members: the point at half a length along
// line edges, lookup by number and class, the first and last point, and a
// point reference read as a member index.
#include "kestravo/feview/model_functions.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <vector>

#include "kestravo/feview/edge.h"
#include "kestravo/feview/elements.h"
#include "kestravo/feview/position.h"
#include "kestravo/geometry/triangles.h"

namespace feview {
namespace {

using geometry::Vector3D;

// A group of line edges over the given parameter ranges, with the points
// and edges it refers to.
struct EdgeChain {
  geometry::GeoGroup group;
  std::vector<std::unique_ptr<geometry::Point3D>> points;
  std::vector<std::unique_ptr<FEViewLineEdge>> edges;

  explicit EdgeChain(const std::vector<std::pair<float, float>>& ranges) {
    int32_t n = 1;
    for (auto [from, to] : ranges) {
      points.push_back(std::make_unique<geometry::Point3D>(Vector3D(from, 0, 0)));
      points.push_back(std::make_unique<geometry::Point3D>(Vector3D(to, 0, 0)));
      edges.push_back(std::make_unique<FEViewLineEdge>(n++, points[points.size() - 2].get(),
                                                       points.back().get(), from, to));
      group.add(edges.back().get());
    }
  }
};

TEST(MidPointOfCurveGroup, FindsTheEdgeAtHalfTheLengthFromTheFirstStart) {
  struct Case {
    std::vector<std::pair<float, float>> ranges;
    float length;
    int edge;  // index into the chain
    float parameter;
  };
  const Case cases[] = {
      // x = 3 lies in the middle of the second section.
      {{{0, 2}, {2, 4}, {4, 6}}, 6, 1, 0.5f},
      // Measured from the first start: x = 1 + 3 = 4, the middle of 3..5.
      {{{1, 3}, {3, 5}, {5, 7}}, 6, 1, 0.5f},
      // x = 10 is beyond every section: the start of the last one.
      {{{0, 2}, {2, 4}, {4, 6}}, 20, 2, 0},
      // x = 0 at the first start: parameter 0 on the first section.
      {{{0, 2}, {2, 4}}, 0, 0, 0},
      // x = 1.5 over 0..2: three quarters.
      {{{0, 2}, {2, 4}}, 3, 0, 0.75f},
      // A section without range answers parameter 0.
      {{{0, 1}, {2, 2}, {2, 4}}, 4, 1, 0},
  };
  for (const Case& c : cases) {
    EdgeChain chain(c.ranges);
    std::unique_ptr<geometry::Point> point(midPointOfCurveGroup(chain.group, c.length));
    auto* onCurve = dynamic_cast<geometry::PointOnCurve*>(point.get());
    ASSERT_NE(onCurve, nullptr) << c.length;
    EXPECT_EQ(onCurve->curve, chain.edges[size_t(c.edge)].get()) << c.length;
    EXPECT_FLOAT_EQ(onCurve->t, c.parameter) << c.length;
  }
}

TEST(MidPointOfCurveGroup, WithoutLineEdgesGivesTheCentreOfTheBox) {
  geometry::Point3D a(Vector3D(0, 0, 0)), b(Vector3D(2, 4, 6));
  geometry::GeoGroup inner;
  inner.add(&b);
  geometry::GeoGroup group;
  group.add(&a);
  group.add(&inner);
  std::unique_ptr<geometry::Point> point(midPointOfCurveGroup(group, 10));
  auto* centre = dynamic_cast<geometry::Point3D*>(point.get());
  ASSERT_NE(centre, nullptr);
  EXPECT_FLOAT_EQ(centre->at.x, 1);
  EXPECT_FLOAT_EQ(centre->at.y, 2);
  EXPECT_FLOAT_EQ(centre->at.z, 3);
}

// The square 0..2 x 0..2 split along its diagonal: lower holds the
// points below y = x, upper those above.
struct SplitSquare {
  geometry::Point2D p0{0, 0}, p1{2, 0}, p2{2, 2}, p3{0, 2};
  FEViewTri2D lower, upper;
  SplitSquare() {
    lower.corners = geometry::ElementCorners<3>({&p0, &p1, &p2});
    upper.corners = geometry::ElementCorners<3>({&p0, &p2, &p3});
  }
};

TEST(LabelPointOnAreas2D, InsideNearestCentreAndTies) {
  SplitSquare square;
  geometry::GeoGroup group;
  group.add(&square.lower);
  group.add(&square.upper);
  struct Case {
    float x, y;
    const geometry::Area* element;
    Vector3D at;  // where the label lands
  };
  const Case cases[] = {
      {1.5f, 0.5f, &square.lower, Vector3D(1.5f, 0.5f, 0)},
      {0.5f, 1.5f, &square.upper, Vector3D(0.5f, 1.5f, 0)},
      // Outside: the centres are (4/3, 2/3) and (2/3, 4/3).
      {5, 0, &square.lower, Vector3D(4.0f / 3, 2.0f / 3, 0)},
      {-3, 4, &square.upper, Vector3D(2.0f / 3, 4.0f / 3, 0)},
      // Equally far from both centres: the earlier element.
      {10, 10, &square.lower, Vector3D(4.0f / 3, 2.0f / 3, 0)},
  };
  for (const Case& c : cases) {
    std::unique_ptr<geometry::Point> point(labelPointOnAreas2D(group, c.x, c.y));
    auto* onArea = dynamic_cast<geometry::PointOnArea*>(point.get());
    ASSERT_NE(onArea, nullptr) << c.x << ' ' << c.y;
    EXPECT_EQ(onArea->area, c.element) << c.x << ' ' << c.y;
    const Vector3D at = onArea->position();
    EXPECT_NEAR(at.x, c.at.x, 1e-5) << c.x << ' ' << c.y;
    EXPECT_NEAR(at.y, c.at.y, 1e-5) << c.x << ' ' << c.y;
  }
  geometry::GeoGroup reversed;
  reversed.add(&square.upper);
  reversed.add(&square.lower);
  std::unique_ptr<geometry::Point> tie(labelPointOnAreas2D(reversed, 10, 10));
  EXPECT_EQ(static_cast<geometry::PointOnArea*>(tie.get())->area, &square.upper);

  // Without elements: the centre of the box.
  geometry::Point3D a(Vector3D(0, 0, 0)), b(Vector3D(4, 2, 0));
  geometry::GeoGroup points;
  points.add(&a);
  points.add(&b);
  std::unique_ptr<geometry::Point> centre(labelPointOnAreas2D(points, 1, 1));
  ASSERT_NE(dynamic_cast<geometry::Point3D*>(centre.get()), nullptr);
  EXPECT_EQ(centre->position().x, 2);
  EXPECT_EQ(centre->position().y, 1);
}

TEST(CutAreas2D, AddsTheCrossedElementsInLineOrder) {
  SplitSquare square;
  geometry::GeoGroup group;
  group.add(&square.lower);
  group.add(&square.upper);
  // y = 0.5 from x = -1: through upper from x = 0 to 0.5 (distances 1 to
  // 1.5), then through lower to x = 2 (distance 3).
  FEViewLineCut cut(1, "c", Vector3D(-1, 0.5f, 0), Vector3D(3, 0.5f, 0), nullptr);
  EXPECT_TRUE(cutAreas2D(cut, group));
  ASSERT_EQ(cut.count(), 2);
  const struct {
    const geometry::Area* element;
    float from, to;
  } expected[] = {{&square.upper, 1, 1.5f}, {&square.lower, 1.5f, 3}};
  for (int i = 0; i < 2; ++i) {
    auto* segment = dynamic_cast<FEViewLineCutAreaSegment*>(cut.at(i));
    ASSERT_NE(segment, nullptr) << i;
    EXPECT_EQ(segment->number(), -1);
    EXPECT_EQ(segment->startOnArea().area, expected[i].element) << i;
    EXPECT_NEAR(segment->startParameter(), expected[i].from, 1e-5) << i;
    EXPECT_NEAR(segment->endParameter(), expected[i].to, 1e-5) << i;
  }
  // A line beside the square crosses nothing.
  FEViewLineCut beside(2, "d", Vector3D(-1, 3, 0), Vector3D(3, 3, 0), nullptr);
  EXPECT_TRUE(cutAreas2D(beside, group));
  EXPECT_EQ(beside.count(), 0);
}

// The same split square in the surface parameters of two surface
// triangles (their corners themselves are default points).
struct SplitParameterSquare {
  FEViewAreaTri3D lower, upper;
  SplitParameterSquare() {
    const float lowerUV[3][2] = {{0, 0}, {2, 0}, {2, 2}}, upperUV[3][2] = {{0, 0}, {2, 2}, {0, 2}};
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 2; ++j) {
        lower.cornerUV[i][j] = lowerUV[i][j];
        upper.cornerUV[i][j] = upperUV[i][j];
      }
  }
};

TEST(LabelPointOnAreas3D, InSurfaceParameters) {
  SplitParameterSquare square;
  geometry::GeoGroup group;
  group.add(&square.lower);
  group.add(&square.upper);
  struct Case {
    float u, v;
    const geometry::Area* element;
    float at[2];  // the label's place in the parameter plane
  };
  const Case cases[] = {
      {1.5f, 0.5f, &square.lower, {1.5f, 0.5f}},
      {0.5f, 1.5f, &square.upper, {0.5f, 1.5f}},
      {5, 0, &square.lower, {4.0f / 3, 2.0f / 3}},
      {-3, 4, &square.upper, {2.0f / 3, 4.0f / 3}},
  };
  for (const Case& c : cases) {
    std::unique_ptr<geometry::Point> point(labelPointOnAreas3D(group, c.u, c.v));
    auto* onArea = dynamic_cast<geometry::PointOnArea*>(point.get());
    ASSERT_NE(onArea, nullptr) << c.u << ' ' << c.v;
    EXPECT_EQ(onArea->area, c.element) << c.u << ' ' << c.v;
    auto* element = static_cast<const FEViewAreaTri3D*>(onArea->area);
    float at[2];
    element->surfaceParameters(onArea->uv, at);
    EXPECT_NEAR(at[0], c.at[0], 1e-5) << c.u << ' ' << c.v;
    EXPECT_NEAR(at[1], c.at[1], 1e-5) << c.u << ' ' << c.v;
  }
  geometry::GeoGroup empty;
  std::unique_ptr<geometry::Point> none(labelPointOnAreas3D(empty, 3, 4));
  ASSERT_NE(dynamic_cast<geometry::Point3D*>(none.get()), nullptr);
  EXPECT_EQ(none->position().x, 3);
  EXPECT_EQ(none->position().y, 4);
  EXPECT_EQ(none->position().z, 0);
}

TEST(CutAreas3D, CutsInSurfaceParameters) {
  SplitParameterSquare square;
  geometry::GeoGroup group;
  group.add(&square.lower);
  group.add(&square.upper);
  FEViewLineCut cut(1, "c", Vector3D(-1, 0.5f, 0), Vector3D(3, 0.5f, 0), nullptr);
  EXPECT_TRUE(cutAreas3D(cut, group));
  ASSERT_EQ(cut.count(), 2);
  const float expected[2][2] = {{1, 1.5f}, {1.5f, 3}};
  const geometry::Area* elements[2] = {&square.upper, &square.lower};
  for (int i = 0; i < 2; ++i) {
    auto* segment = static_cast<FEViewLineCutAreaSegment*>(cut.at(i));
    EXPECT_EQ(segment->startOnArea().area, elements[i]) << i;
    EXPECT_NEAR(segment->startParameter(), expected[i][0], 1e-5) << i;
    EXPECT_NEAR(segment->endParameter(), expected[i][1], 1e-5) << i;
  }
}

TEST(AddCutSegment, AddsASegmentOnTheElementToTheCut) {
  const geometry::Point2D p0(0, 0), p1(4, 0), p2(4, 2), p3(0, 2);
  const geometry::Quadrilateral2D quad(&p0, &p1, &p2, &p3);
  FEViewLineCut cut(1, "c", Vector3D(0, 1, 0), Vector3D(4, 1, 0), nullptr);
  ASSERT_TRUE(addCutSegment(&quad, CutHit{2, 0, 0.5f, 3, 1, 0.5f}, cut));
  ASSERT_EQ(cut.count(), 1);
  auto* segment = dynamic_cast<FEViewLineCutAreaSegment*>(cut.at(0));
  ASSERT_NE(segment, nullptr);
  EXPECT_EQ(segment->number(), -1);
  EXPECT_EQ(segment->startParameter(), 2);
  EXPECT_EQ(segment->endParameter(), 3);
  EXPECT_EQ(segment->startOnArea().area, &quad);
  EXPECT_EQ(segment->endOnArea().uv[0], 1);
  EXPECT_EQ(segment->endOnArea().uv[1], 0.5f);
}

TEST(FindMemberByNumber, TakesTheFirstLeafOfTheClass) {
  geometry::Point3D a, b;
  FEViewEdge plain(5, &a, &b);
  FEViewLineEdge line(5, &a, &b, 0, 1);
  FEViewLineEdge other(6, &a, &b, 0, 1);
  geometry::GeoGroup inner;
  inner.add(&line);
  geometry::GeoGroup group;
  group.add(&plain);
  group.add(&inner);
  group.add(&other);
  // The plain edge shares the number but is no line edge.
  EXPECT_EQ(findMemberByNumber(group, 5, &FEViewLineEdge::desc), &line);
  // A line edge is an edge: the plain edge comes first.
  EXPECT_EQ(findMemberByNumber(group, 5, &FEViewEdge::desc), &plain);
  EXPECT_EQ(findMemberByNumber(group, 6, &FEViewEdge::desc), &other);
  EXPECT_EQ(findMemberByNumber(group, 7, &FEViewEdge::desc), nullptr);
  // The sub-group itself is never offered.
  EXPECT_EQ(findMemberByNumber(group, inner.number(), &geometry::GeoGroup::desc), nullptr);
}

TEST(FirstAndLastPoint, SeesPointsInsideSubGroups) {
  geometry::Point3D p1, p2, p3;
  FEViewEdge edge(1, &p1, &p2);
  geometry::GeoGroup inner;
  inner.add(&p2);
  inner.add(&p3);
  geometry::GeoGroup group;
  group.add(&edge);
  group.add(&p1);
  group.add(&inner);
  group.add(&edge);
  geometry::Point *first = nullptr, *last = nullptr;
  EXPECT_TRUE(firstAndLastPoint(group, &first, &last));
  EXPECT_EQ(first, &p1);
  EXPECT_EQ(last, &p3);

  geometry::GeoGroup noPoints;
  noPoints.add(&edge);
  EXPECT_FALSE(firstAndLastPoint(noPoints, &first, &last));
  EXPECT_EQ(first, nullptr);
  EXPECT_EQ(last, nullptr);
}

TEST(ReadMemberPointRef, GivesThePointAtTheIndexElseTheDefaultPoint) {
  geometry::Point3D a, b;
  FEViewEdge edge(1, &a, &b);
  geometry::GeoGroup group;
  group.add(&edge);
  group.add(&b);
  {
    std::istringstream in("1 ");
    EXPECT_EQ(readMemberPointRef(in, group), &b);
    EXPECT_TRUE(in.good());
  }
  // An edge, an index beyond the members, a negative index, no number.
  for (const char* text : {"0 ", "2 ", "-1 ", "x "}) {
    std::istringstream in(text);
    EXPECT_EQ(readMemberPointRef(in, group), &geometry::defaultPoint) << text;
    EXPECT_TRUE(in.fail()) << text;
  }
}

}  // namespace
}  // namespace feview
