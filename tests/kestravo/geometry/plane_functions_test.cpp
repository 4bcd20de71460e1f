// The plane functions: containment, the inverse bilinear map, segment cuts,
// raster-row crossings, the triangle parameter map and interpolation.
// Expected values worked out by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "kestravo/geometry/plane_functions.h"
#include "near.h"

namespace geometry_test {
namespace {

using namespace geometry;

constexpr float loose = 1e-5f;

struct UV {
  float u, v;
};

void expectUV(const float* got, UV want) {
  EXPECT_NEAR(got[0], want.u, loose);
  EXPECT_NEAR(got[1], want.v, loose);
}

void expectCut(const CutRecord& got, const CutRecord& want) {
  EXPECT_NEAR(got.sIn, want.sIn, loose);
  EXPECT_NEAR(got.uIn, want.uIn, loose);
  EXPECT_NEAR(got.vIn, want.vIn, loose);
  EXPECT_NEAR(got.sOut, want.sOut, loose);
  EXPECT_NEAR(got.uOut, want.uOut, loose);
  EXPECT_NEAR(got.vOut, want.vOut, loose);
}

TEST(PlaneFunctions, PointInTriangle) {
  struct Case {
    Vector2D c0, c1, c2, p;
    bool inside;
    UV uv;
  } cases[] = {
      {{0, 0}, {2, 0}, {0, 2}, {0.5f, 0.5f}, true, {0.25f, 0.25f}},
      {{0, 0}, {2, 0}, {0, 2}, {1, 1}, true, {0.5f, 0.5f}},      // on the long edge
      {{0, 0}, {2, 0}, {0, 2}, {0, 0}, true, {0, 0}},            // at a corner
      {{0, 0}, {2, 0}, {0, 2}, {1.5f, 1.5f}, false, {}},
      {{0, 0}, {2, 0}, {0, 2}, {3, -1}, false, {}},              // rejected by x
      {{0, 0}, {0, 2}, {2, 0}, {1, 1}, false, {}},               // clockwise: edges are outside
      {{0, 0}, {0, 2}, {2, 0}, {0.5f, 0.5f}, true, {0.25f, 0.25f}},
      {{0, 0}, {2, 0}, {4, 0}, {1, 0}, true, {0, 0}},            // collinear: all products 0
      {{1, 1}, {3, 1}, {1, 4}, {2, 2.5f}, true, {0.5f, 0.5f}},
  };
  for (const Case& c : cases) {
    float uv[2] = {-9, -9};
    EXPECT_EQ(pointInTriangle2D(c.c0 - c.p, c.c1 - c.p, c.c2 - c.p, uv), c.inside) << c.p.x << "," << c.p.y;
    EXPECT_EQ(pointInTriangle2D(c.c0 - c.p, c.c1 - c.p, c.c2 - c.p, nullptr), c.inside);
    if (!c.inside) {
      EXPECT_EQ(uv[0], -9);  // untouched
      continue;
    }
    expectUV(uv, c.uv);
    float alone[2];
    triangleParameters2D(c.c0 - c.p, c.c1 - c.p, c.c2 - c.p, alone);
    expectUV(alone, c.uv);
  }
}

TEST(PlaneFunctions, PointInQuadrilateralAndTheInverseBilinearMap) {
  const Vector2D square[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  const Vector2D trapezoid[4] = {{0, 0}, {4, 0}, {3, 2}, {1, 2}};   // quadratic, m above 0.5
  const Vector2D widening[4] = {{1, 0}, {3, 0}, {4, 2}, {0, 2}};    // quadratic, m below 0.5
  struct Case {
    const Vector2D* q;
    Vector2D p;
    bool inside;
    UV uv;
  } cases[] = {
      {square, {0.25f, 0.5f}, true, {0.25f, 0.5f}},  // linear branch
      {square, {1, 0.5f}, true, {1, 0.5f}},          // on an edge
      {square, {2, 2}, false, {}},
      {trapezoid, {2, 1}, true, {0.5f, 0.5f}},
      {trapezoid, {1.375f, 1.5f}, true, {0.25f, 0.75f}},  // the bilinear point of (0.25, 0.75)
      {widening, {2, 1}, true, {0.5f, 0.5f}},
  };
  for (const Case& c : cases) {
    const Vector2D a = c.q[0] - c.p, b = c.q[1] - c.p, cc = c.q[2] - c.p, d = c.q[3] - c.p;
    float uv[2] = {-9, -9};
    EXPECT_EQ(pointInQuadrilateral2D(a, b, cc, d, uv), c.inside) << c.p.x << "," << c.p.y;
    if (!c.inside) continue;
    expectUV(uv, c.uv);
    float inverse[2];
    inverseBilinear2D(a, b, cc, d, inverse);
    expectUV(inverse, c.uv);
    expectNear(quadrilateralPoint2D(c.q[0], c.q[1], c.q[2], c.q[3], inverse), c.p);  // mapped back
  }
  // Clockwise corners: a point on an edge is outside.
  const Vector2D p(1, 0.5f);
  EXPECT_FALSE(pointInQuadrilateral2D(square[0] - p, square[3] - p, square[2] - p, square[1] - p, nullptr));
}

TEST(PlaneFunctions, CutTriangle) {
  const Vector2D c0(0, 0), c1(2, 0), c2(0, 2), below(0, -2);
  struct Case {
    Vector2D a, b, third;
    int32_t result;
    CutRecord cut;
  } cases[] = {
      {{-1, 0.5f}, {3, 0.5f}, c2, 1, {1, 0, 0.25f, 2.5f, 0.75f, 0.25f}},      // crossing
      {{0.5f, 0.5f}, {1, 0.5f}, c2, 1, {0, 0.25f, 0.25f, 0.5f, 0.5f, 0.25f}},  // both ends inside
      {{-1, 0}, {3, 0}, below, 1, {1, 0, 0, 3, 1, 0}},                        // along the edge, triangle right
      {{-3, 0.5f}, {-2, 0.5f}, c2, 0, {3, 0, 0.25f, 4.5f, 0.75f, 0.25f}},     // ends before: unclipped fractions
      {{3, 0.5f}, {2.5f, 0.5f}, c2, 0, {3, 0.75f, 0.25f, 6, 0, 0.25f}},       // starts beyond, runs away
  };
  for (const Case& c : cases) {
    CutRecord out;
    EXPECT_EQ(cutTriangle2D(c.a, c.b, c0, c1, c.third, &out, 1), c.result) << c.a.x << "," << c.a.y;
    expectCut(out, c.cut);
    EXPECT_EQ(cutTriangle2D(c.a, c.b, c0, c1, c.third, nullptr, 1), 1);  // the line crosses
  }

  // Along the edge with the triangle on the left, and a zero segment: no
  // crossing, the record untouched.
  const CutRecord marker{9, 9, 9, 9, 9, 9};
  CutRecord out = marker;
  EXPECT_EQ(cutTriangle2D({-1, 0}, {3, 0}, c0, c1, c2, &out, 1), 0);
  EXPECT_EQ(cutTriangle2D({-1, 0}, {3, 0}, c0, c1, c2, nullptr, 1), 0);
  EXPECT_EQ(cutTriangle2D({0.5f, 0.5f}, {0.5f, 0.5f}, c0, c1, c2, &out, 1), 0);
  // Wanted 0: the line's answer, nothing written.
  EXPECT_EQ(cutTriangle2D({-3, 0.5f}, {-2, 0.5f}, c0, c1, c2, &out, 0), 1);
  expectCut(out, marker);

  float sIn = 0, sOut = 0, uvIn[2], uvOut[2];
  EXPECT_EQ(cutTriangle2DParts({-1, 0.5f}, {3, 0.5f}, c0, c1, c2, &sIn, uvIn, &sOut, uvOut), 1);
  EXPECT_NEAR(sIn, 1, loose);
  EXPECT_NEAR(sOut, 2.5f, loose);
  expectUV(uvIn, {0, 0.25f});
  expectUV(uvOut, {0.75f, 0.25f});
  EXPECT_EQ(cutTriangle2DParts({-1, 0.5f}, {3, 0.5f}, c0, c1, c2, nullptr, nullptr, nullptr, nullptr), 1);
}

TEST(PlaneFunctions, CutQuadrilateral) {
  const Vector2D c0(0, 0), c1(1, 0), c2(1, 1), c3(0, 1);
  CutRecord out[2];
  // Across both triangles: joined, or the two pieces meeting on the diagonal.
  EXPECT_EQ(cutQuadrilateral2D({-1, 0.5f}, {2, 0.5f}, c0, c1, c2, c3, out, 1), 1);
  expectCut(out[0], {1, 0, 0.5f, 2, 1, 0.5f});
  EXPECT_EQ(cutQuadrilateral2D({-1, 0.5f}, {2, 0.5f}, c0, c1, c2, c3, out, 2), 2);
  expectCut(out[0], {1, 0, 0.5f, 1.5f, 0.5f, 0.5f});
  expectCut(out[1], {1.5f, 0.5f, 0.5f, 2, 1, 0.5f});
  EXPECT_EQ(cutQuadrilateral2D({-1, 0.5f}, {2, 0.5f}, c0, c1, c2, c3, nullptr, 1), 2);
  EXPECT_EQ(cutQuadrilateral2D({-1, 0.5f}, {2, 0.5f}, c0, c1, c2, c3, out, 0), 2);
  // Ending in the first triangle: one piece.
  EXPECT_EQ(cutQuadrilateral2D({0.9f, -1}, {0.9f, 0.5f}, c0, c1, c2, c3, out, 2), 1);
  expectCut(out[0], {1, 0.9f, 0, 1.5f, 0.9f, 0.5f});
  EXPECT_EQ(cutQuadrilateral2D({2, -1}, {3, 5}, c0, c1, c2, c3, out, 2), 0);
}

TEST(PlaneFunctions, CrossTriangleRow) {
  struct Case {
    Vector2D p0, p1, p2;
    float y;
    bool crosses;
    float x0, x1;
    UV lower, upper;
  } cases[] = {
      {{0, 0}, {4, 0}, {0, 4}, 1, true, 0, 3, {0, 0.25f}, {0.75f, 0.25f}},
      {{0, 0}, {4, 0}, {0, 4}, 4, true, 0, 0, {0, 1}, {0, 1}},      // the top corner alone
      {{0, 0}, {4, 0}, {0, 4}, 0, true, 0, 4, {0, 0}, {1, 0}},      // the lower edge
      {{0, 0}, {4, 0}, {0, 4}, 5, false, 0, 0, {}, {}},
      {{0, 0}, {4, 0}, {0, 4}, -0.5f, false, 0, 0, {}, {}},
      {{0, 2}, {4, 4}, {0, 0}, 3, true, 2, 3, {0.5f, 0}, {0.75f, 0.25f}},  // lowest corner third
      {{4, 4}, {0, 0}, {0, 2}, 3, true, 2, 3, {0, 0.5f}, {0.25f, 0}},      // lowest corner second
      {{0, 0}, {4, 2}, {0, 4}, 2, true, 0, 4, {0, 0.5f}, {1, 0}},          // through the middle corner
      {{2, 0}, {4, 2}, {0, 4}, 0, true, 2, 2, {0, 0}, {0, 0}},             // the bottom corner alone
      {{0, 0}, {4, 4}, {0, 4}, 4, true, 0, 4, {0, 1}, {1, 0}},             // the upper edge
      {{0, 1}, {4, 1}, {2, 1}, 1, true, 0, 4, {0, 0}, {1, 0}},             // flat triangle
      {{0, 1}, {4, 1}, {2, 1}, 1.5f, false, 0, 0, {}, {}},
  };
  for (const Case& c : cases) {
    Interval row(-7, -7);
    float lower[2] = {-9, -9}, upper[2] = {-9, -9};
    ASSERT_EQ(crossTriangleRow2D(c.p0, c.p1, c.p2, c.y, &row, lower, upper), c.crosses) << c.y;
    EXPECT_EQ(crossTriangleRow2D(c.p0, c.p1, c.p2, c.y, nullptr, nullptr, nullptr), c.crosses);
    if (!c.crosses) {
      EXPECT_EQ(row.min, -7);
      EXPECT_EQ(lower[0], -9);
      continue;
    }
    EXPECT_FALSE(row.empty);
    EXPECT_NEAR(row.min, c.x0, loose);
    EXPECT_NEAR(row.max, c.x1, loose);
    expectUV(lower, c.lower);
    expectUV(upper, c.upper);
    // The parameters lead back to the interval's ends.
    if (c.p0.y != c.p1.y || c.p1.y != c.p2.y) {
      expectNear(trianglePoint2D(c.p0, c.p1, c.p2, lower), {c.x0, c.y});
      expectNear(trianglePoint2D(c.p0, c.p1, c.p2, upper), {c.x1, c.y});
    }
  }
  // One output alone is written.
  Interval row;
  EXPECT_TRUE(crossTriangleRow2D({0, 0}, {4, 0}, {0, 4}, 2, &row, nullptr, nullptr));
  EXPECT_NEAR(row.max, 2, loose);
}

TEST(PlaneFunctions, ParameterMapAndInterpolation) {
  expectNumbersNear(triangleParameterMap({0, 0}, {2, 0}, {0, 2}), Transform2D(0.5f, 0, 0, 0.5f, 0, 0));
  // u = (x - 1) / 2, v = (y - 1) / 3.
  const Transform2D map = triangleParameterMap({1, 1}, {3, 1}, {1, 4});
  expectNumbersNear(map, Transform2D(0.5f, 0, 0, 1.0f / 3, -0.5f, -1.0f / 3));
  expectNumbersNear(triangleParameterMap({0, 0}, {1, 1}, {2, 2}), Transform2D(0, 0, 0, 0, 0, 0));
  float uv[2];
  applyTriangleParameterMap(map, {2, 2.5f}, uv);
  expectUV(uv, {0.5f, 0.5f});

  struct Case {
    Vector2D p;
    float value;
  } cases[] = {{{1, 1}, 3}, {{3, 1}, 6}, {{1, 4}, 9}, {{5.0f / 3, 2}, 6}, {{2, 2.5f}, 7.5f}};  // corners, centroid
  for (const Case& c : cases) EXPECT_NEAR(interpolateOnTriangle(map, c.p, 3, 6, 9), c.value, loose) << c.p.x;

  struct Angle {
    float a0, a1, a2;
    UV uv;
    float want;
  } angles[] = {
      {10, 350, 10, {0.75f, 0}, 355},   // 350 taken as -10; -5 lifted by 360
      {350, 10, 20, {0.5f, 0}, 360},    // 10 taken as 370
      {10, 20, 30, {0.5f, 0.5f}, 25},
      {200, 10, 200, {0.5f, 0}, 285},   // 10 taken as 370
  };
  for (const Angle& a : angles) {
    const float at[2] = {a.uv.u, a.uv.v};
    EXPECT_NEAR(interpolateAngleOnTriangle(a.a0, a.a1, a.a2, at), a.want, 1e-4f) << a.a0 << " " << a.a1;
  }

  const float quarter[2] = {0.25f, 0.5f};
  expectNear(trianglePoint2D({0, 0}, {2, 0}, {0, 2}, quarter), {0.5f, 1});
  expectNear(quadrilateralPoint2D({0, 0}, {4, 0}, {3, 2}, {1, 2}, quarter), {1.25f, 1});
}

}  // namespace
}  // namespace geometry_test
