// Areas and planes: expected values by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>

#include "kestravo/geometry/planes.h"
#include "near.h"

namespace geometry_test {
namespace {

using namespace geometry;

// Compares the two extreme corners; a box flagged empty fails even if its coordinates match.
void expectBox(const Box3D& b, const Vector3D& low, const Vector3D& high) {
  EXPECT_FALSE(b.empty);
  expectNear(Vector3D(b.x0, b.y0, b.z0), low);
  expectNear(Vector3D(b.x1, b.y1, b.z1), high);
}

TEST(Planes, ThroughThreePointsVIsMadePerpendicular) {
  const float o[2] = {1, 1}, p1[2] = {3, 1}, p2[2] = {2, 5};
  // The points give U = (2, 0) and a raw V = (1, 4); removing the part (1, 0) along U leaves (0,
  // 4).
  const Plane2D flat(o, p1, p2);
  expectNear(flat.origin, {1, 1});
  expectNear(flat.u, {2, 0});
  expectNear(flat.v, {0, 4});
  // In space: U = (2, 2, 0) keeps its length; V = (0, 2, 1) less its part along U.
  const Plane3D slanted({0, 0, 1}, {2, 2, 1}, {0, 2, 2});
  expectNear(slanted.u, {2, 2, 0});
  // V · U is 4 and U · U is 8, so half of U, (1, 1, 0), is taken off (0, 2, 1).
  expectNear(slanted.v, {-1, 1, 1});
  EXPECT_NEAR(slanted.u.dot(slanted.v), 0, tolerance);
  // A zero U: V stays, less its part along unit x.
  const Plane3D degenerate({1, 1, 1}, {1, 1, 1}, {3, 2, 1});
  expectNear(degenerate.v, {0, 1, 0});

  expectNear(defaultArea.origin, {0, 0});
  expectNear(defaultArea.u, {1, 0});
  expectNear(defaultArea.v, {0, 1});
}

TEST(Planes, ClosestParameters) {
  const Plane3D spatial;  // the x/y plane in space
  // The first two points coincide, which makes U zero; V is (0, 1, 0).
  const Plane3D zeroU({0, 0, 0}, {0, 0, 0}, {0, 1, 0});
  const Plane3D stretched({1, 0, 0}, {3, 0, 0}, {1, 0, 4});  // U (2, 0, 0), V (0, 0, 4)
  const float o[2] = {1, 1}, p1[2] = {3, 1}, p2[2] = {2, 5};
  const Plane2D flat(o, p1, p2);
  // For the stretched plane, (4, 5, 2) less the origin is (3, 5, 2): u = 3 * 2 / 4 = 1.5, v = 2 *
  // 4 / 16 = 0.5, and the 5 along y is the distance. The last row shows that parameters are not
  // clamped to 0..1.
  const struct {
    const Area* area;
    Vector3D p;
    float u, v, distance;
  } cases[] = {
      {&defaultArea, {0.25f, 0.5f, 2}, 0.25f, 0.5f, 2},  // the height above the plane counts
      {&spatial, {0.25f, 0.5f, 2}, 0.25f, 0.5f, 2},
      {&zeroU, {3, 2, 0}, 0, 2, 3},                      // a zero axis gives the parameter 0
      {&stretched, {4, 5, 2}, 1.5f, 0.5f, 5},
      {&flat, {2, 3, 0}, 0.5f, 0.5f, 0},
      {&flat, {0, -1, -1}, -0.5f, -0.5f, 1},
  };
  for (const auto& c : cases) {
    // No case expects 9, so a parameter left unwritten fails.
    float uv[2] = {9, 9};
    EXPECT_NEAR(c.area->closestParameters(c.p, uv), c.distance, toleranceFor(c.distance));
    EXPECT_NEAR(uv[0], c.u, toleranceFor(c.u));
    EXPECT_NEAR(uv[1], c.v, toleranceFor(c.v));
  }
}

TEST(Planes, BoxesNormalsFramesAndDistances) {
  expectBox(Plane3D().boundingBox(), {0, 0, 0}, {1, 1, 0});
  expectBox(defaultArea.boundingBox(), {0, 0, 0}, {1, 1, 0});
  Plane3D negative;
  // Assigning the fields directly bypasses the constructor. The box must cover all four corners:
  // origin, origin + U, origin + V and origin + U + V.
  negative.u = {-1, 0, 2};
  negative.v = {0, -3, 0};
  expectBox(negative.boundingBox(), {-1, -3, 0}, {0, 0, 2});
  Plane2D shifted;
  shifted.origin = {5, 5};
  shifted.u = {-2, 1};
  // The corners are (5, 5), (3, 6), (5, 6) and (3, 7); z is 0 for a plane in two dimensions.
  expectBox(shifted.boundingBox(), {3, 5, 0}, {5, 7, 0});

  // Far outside 0..1 on purpose: a plane's normal and frame are the same at all parameters.
  const float at[2] = {7, -3};
  const Plane3D slanted({0, 0, 0}, {0, 2, 0}, {0, 0, 3});  // U along y, V along z
  expectNear(slanted.normalAt(at), {1, 0, 0});
  // The first two axes are U and V at their full length; only the normal has unit length.
  const Frame3D f = slanted.frameAt(at);
  expectNear(f.axes[0], {0, 2, 0});
  expectNear(f.axes[1], {0, 0, 3});
  expectNear(f.axes[2], {1, 0, 0});
  Plane2D turned;
  turned.u = {0, 2};
  turned.v = {-1, 0};
  // U x V has z = 0 * 0 - 2 * (-1) = 2, so the normal points up.
  expectNear(turned.normalAt(at), {0, 0, 1});
  const Frame3D g = turned.frameAt(at);
  expectNear(g.axes[0], {0, 2, 0});
  expectNear(g.axes[1], {-1, 0, 0});
  expectNear(g.axes[2], {0, 0, 1});

  const float a[2] = {0, 0}, b[2] = {1, 1};
  // The parameter step (1, 1) is U + V = (0, 2, 3), of length sqrt(4 + 9).
  EXPECT_NEAR(slanted.distanceBetween(a, b), std::sqrt(13.0f), toleranceFor(3.6f));
  EXPECT_NEAR(turned.distanceBetween(a, b), std::sqrt(5.0f), toleranceFor(2.3f));
  EXPECT_FALSE(slanted.isClosed());
  EXPECT_FALSE(defaultArea.isClosed());
  EXPECT_EQ(slanted.topologicalDimension(), 2);
  EXPECT_EQ(slanted.dimension(), 3);
  EXPECT_EQ(defaultArea.dimension(), 2);
  // Starts at 0, so the 4 must come from the call.
  int32_t status = 0;
  EXPECT_EQ(defaultArea.valueAt(a, &status, 1, 0), 0.0f);
  EXPECT_EQ(status, 4);
}

TEST(Planes, RecordsRoundTrip) {
  const Plane3D spatial({1, 2, 3}, {2, 2, 3}, {1, 2, 5});
  std::ostringstream out;
  spatial.storeText(out);
  // The record holds the origin and the vectors U and V, not the three points given to the
  // constructor.
  EXPECT_EQ(out.str(), "1 2 3\n1 0 0\n0 0 2\n");
  const float o[2] = {1, 1}, p1[2] = {3, 1}, p2[2] = {2, 5};
  const Plane2D flat(o, p1, p2);
  std::ostringstream flatOut;
  flat.storeText(flatOut);
  EXPECT_EQ(flatOut.str(), "1 1\n2 0\n0 4\n");

  const Area* planes[] = {&spatial, &flat};
  for (const Area* plane : planes) {
    std::ostringstream text;
    toolkit::writeObject(text, plane);
    std::istringstream in(text.str());
    std::unique_ptr<Area> back(readTypedText<Area>(in));
    ASSERT_NE(back, nullptr);
    // Both parameters are nonzero, so one point depends on the origin, U and V together.
    const float uv[2] = {0.5f, -2};
    expectNear(back->pointAt(uv), plane->pointAt(uv));
    toolkit::binStreamOk = true;
    std::stringbuf bin;
    toolkit::writeObjectBinary(bin, plane);
    // Four bytes precede three vectors of 4-byte floats: 40 bytes in space, 28 in two dimensions.
    EXPECT_EQ(bin.str().size(), 4u + 4u * 3 * uint32_t(plane->dimension()));
    std::unique_ptr<Area> binBack(readTypedBinary<Area>(bin));
    ASSERT_TRUE(toolkit::binStreamOk);
    ASSERT_NE(binBack, nullptr);
    expectNear(binBack->pointAt(uv), plane->pointAt(uv));
  }
  EXPECT_EQ(toolkit::classDescByNumber(134), &Plane3D::desc);
  EXPECT_EQ(toolkit::classDescByNumber(140), &AreaSection::desc);
  EXPECT_EQ(AreaSection::desc.prototype, nullptr);
}

}  // namespace
}  // namespace geometry_test
