/*
 * Checks triangles and quadrilaterals, in their spatial, area and plane forms, for interpolation,
 * ownership and storage. Values flow from the corner points through the element, which weights
 * them by the position (u, v) and passes on a corner's status. Corners are borrowed pointers, so a
 * test that reads elements back deletes the corners itself, while each quadrilateral owns a centre
 * point that refers back to it. The stream tests depend on the global toolkit::binStreamOk,
 * currentObjIDWriter and currentObjIDReader, which have to be set before an object is written or
 * read and cleared before the writer or reader goes away.
 */
#include "kestravo/feview/elements.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "kestravo/feview/vertices.h"
#include "kestravo/geometry/geo_group.h"
#include "kestravo/toolkit/obj_id.h"
#include "kestravo/toolkit/object_stream.h"

namespace feview {
namespace {

// A corner with a value of its own (a frame node in the model), counting how
// often it is asked; status 8 (no value) when it has none.
class ValuedPoint : public geometry::Point3D {
 public:
  ValuedPoint(float x, float y, float value, bool hasValue = true)
      : Point3D(geometry::Vector3D(x, y, 0)), value_(value), hasValue_(hasValue) {}
  float valueAt(int32_t* status, int32_t, int32_t) const override {
    ++asked;
    *status = hasValue_ ? geometry::geoOk : geometry::geoNoValue;
    // The 99 is returned together with a bad status, so an element that used the value in spite of
    // the status would miss the expected 0.
    return hasValue_ ? value_ : 99.0f;
  }
  // Mutable because valueAt is const and still has to count.
  mutable int asked = 0;

 private:
  float value_;
  bool hasValue_;
};

TEST(FEViewElements, InterpolateTheirCornersValues) {
  // Triangle (0,0) 1, (2,0) 3, (0,2) 5: at (u, v) = (0.25, 0.5) the value is
  // 1 + 2 * 0.25 + 4 * 0.5 = 3.5; area 2, integral 2 * mean 3 = 6.
  ValuedPoint a(0, 0, 1), b(2, 0, 3), c(0, 2, 5), d(2, 1, 3), e(0, 1, 4);
  FEViewTri3D tri;
  tri.corners = geometry::ElementCorners<3>({&a, &b, &c});
  const float at[2] = {0.25f, 0.5f};
  int32_t status = 0;
  EXPECT_FLOAT_EQ(tri.valueAt(at, &status, 0, 0), 3.5f);
  EXPECT_EQ(status, geometry::geoOk);
  const geometry::IntegralResult integral = tri.integral(0, 0);
  EXPECT_FLOAT_EQ(integral.integral, 6.0f);

  // Rectangle 2 x 1 with corner values 1, 3, 3, 4: the middle is their mean
  // 2.75, where the centre point lies, at (1, 0.5); area 2, integral 5.5.
  FEViewQuad2D quad;
  quad.corners = geometry::ElementCorners<4>({&a, &b, &d, &e});
  const float middle[2] = {0.5f, 0.5f};
  EXPECT_FLOAT_EQ(quad.valueAt(middle, &status, 0, 0), 2.75f);
  int32_t centreStatus = 0;
  EXPECT_FLOAT_EQ(quad.centre()->valueAt(&centreStatus, 0, 0), 2.75f);
  EXPECT_EQ(centreStatus, geometry::geoOk);
  EXPECT_FLOAT_EQ(quad.centre()->position().x, 1.0f);
  EXPECT_FLOAT_EQ(quad.centre()->position().y, 0.5f);
  EXPECT_FLOAT_EQ(quad.integral(0, 0).integral, 5.5f);

  // An element as a whole has no value.
  status = 0;
  EXPECT_EQ(quad.value(&status, 0, 0), 0.0f);
  EXPECT_EQ(status, geometry::geoUndefined);

  // The first corner without a value ends the query.
  ValuedPoint none(2, 0, 0, false);
  tri.corners = geometry::ElementCorners<3>({&a, &none, &c});
  // The earlier queries have already asked c. With the count back at 0, the check below shows that
  // the query stopped at the second corner and never reached the third.
  c.asked = 0;
  EXPECT_EQ(tri.valueAt(at, &status, 0, 0), 0.0f);
  EXPECT_EQ(status, geometry::geoNoValue);
  EXPECT_EQ(c.asked, 0);

  // Plain vertices as corners interpolate 0 and leave the status as set.
  FEViewTri3D plain;
  // A corner that was never set is the shared defaultPoint, not null.
  EXPECT_EQ(plain.corner(1), &geometry::defaultPoint);
  FEViewVertex3D v0, v1, v2;
  plain.corners = geometry::ElementCorners<3>({&v0, &v1, &v2});
  // An arbitrary marker: it survives only if neither the element nor its vertices write a status.
  status = 77;
  EXPECT_EQ(plain.valueAt(at, &status, 0, 0), 0.0f);
  EXPECT_EQ(status, 77);
}

TEST(FEViewElements, QuadrilateralsOwnTheirCentrePoints) {
  auto original = std::make_unique<FEViewAreaQuad3D>();
  // The elements also have a method number(), so the field of the same name has to be reached
  // through its base class.
  original->FEViewObjectDesc::number = 9;
  // The top bit is set to show that the attribute stays a full 32-bit unsigned value through
  // cloning and through the text record.
  original->attribute = 0x80000001u;
  original->cornerUV[3][1] = 0.5f;
  std::unique_ptr<toolkit::Thing> first(original->clone()), second(original->clone());
  auto* one = static_cast<FEViewAreaQuad3D*>(first.get());
  auto* two = static_cast<FEViewAreaQuad3D*>(second.get());
  EXPECT_EQ(one->number(), 9);
  EXPECT_EQ(one->attribute, 0x80000001u);
  EXPECT_EQ(one->cornerUV[3][1], 0.5f);
  // Three different addresses mean that clone() gives each copy its own centre instead of sharing
  // the pointer.
  const std::set<const void*> centres = {original->centre(), one->centre(), two->centre()};
  EXPECT_EQ(centres.size(), 3u);
  EXPECT_EQ(one->centre()->area, one);
  // Deleting one clone must not touch the centre of the other; a shared centre would be gone here.
  first.reset();
  EXPECT_EQ(two->centre()->area, two);
  EXPECT_FLOAT_EQ(two->centre()->uv[0], 0.5f);

  // Re-read from its own record: same number and attribute, a new centre.
  std::ostringstream text;
  two->storeText(text);
  std::istringstream in(text.str());
  two->readText(in);
  EXPECT_EQ(two->number(), 9);
  EXPECT_EQ(two->attribute, 0x80000001u);
  EXPECT_EQ(two->cornerUV[3][1], 0.5f);
  EXPECT_EQ(two->centre()->area, two);
  // The element does not own the corners it has read, so they are freed here. The shared
  // defaultPoint was not allocated and must not be deleted.
  for (int i = 1; i <= 4; ++i) {
    if (two->corner(i) != &geometry::defaultPoint) delete two->corner(i);
  }
}

TEST(FEViewElements, QuadrilateralAssignmentGivesTheTargetACentreOfItsOwn) {
  // Rectangle 2 x 4 at the origin: its middle (0.5, 0.5) lies at (1, 2).
  ValuedPoint a(0, 0, 1), b(2, 0, 1), c(2, 4, 1), d(0, 4, 1);
  // Only the target gets corners, and the two numbers differ, so the checks can tell what the
  // assignment copies: the attribute goes over, while number and corners stay the target's.
  FEViewQuad3D target, source;
  target.corners = geometry::ElementCorners<4>({&a, &b, &c, &d});
  target.FEViewObjectDesc::number = 5;
  source.FEViewObjectDesc::number = 6;
  source.attribute = 7;
  const geometry::PointOnArea* sourceCentre = source.centre();
  target = source;
  EXPECT_EQ(target.attribute, 7u);
  EXPECT_EQ(target.number(), 5);
  EXPECT_EQ(target.corner(1), &a);
  EXPECT_EQ(source.centre(), sourceCentre);
  EXPECT_NE(target.centre(), sourceCentre);
  EXPECT_EQ(target.centre()->area, &target);
  // The position is worked out from the target's corners: half of 2 and half of 4.
  EXPECT_FLOAT_EQ(target.centre()->position().x, 1.0f);
  EXPECT_FLOAT_EQ(target.centre()->position().y, 2.0f);

  // Assigning an element to itself keeps its centre point.
  const geometry::PointOnArea* kept = target.centre();
  const FEViewQuad3D& same = target;
  target = same;
  EXPECT_EQ(target.centre(), kept);

  // The factory makes a further point at the same place, owned by the caller.
  std::unique_ptr<const geometry::PointOnArea> made(FEViewQuad3D::makeCentrePoint(&target));
  EXPECT_NE(made.get(), target.centre());
  EXPECT_EQ(made->area, &target);
  EXPECT_FLOAT_EQ(made->position().x, 1.0f);
  EXPECT_FLOAT_EQ(made->position().y, 2.0f);

  // Area quadrilaterals and plane ones keep their own centres too; each
  // element deletes only its own at the end of the test.
  FEViewAreaQuad3D areaTarget, areaSource;
  areaSource.attribute = 3;
  areaTarget = areaSource;
  EXPECT_EQ(areaTarget.attribute, 3u);
  EXPECT_EQ(areaTarget.centre()->area, &areaTarget);
  EXPECT_EQ(areaSource.centre()->area, &areaSource);
  FEViewQuad2D planeTarget, planeSource;
  planeTarget = planeSource;
  EXPECT_NE(planeTarget.centre(), planeSource.centre());
  EXPECT_EQ(planeTarget.centre()->area, &planeTarget);
}

TEST(FEViewElements, SurfaceParametersOfAreaElements) {
  FEViewAreaTri3D tri;
  // These corner parameters make the mapping the identity: (1 - u - v) * (0, 0) + u * (1, 0) + v *
  // (0, 1) is (u, v), so each point must come back unchanged. The last test point lies on the edge
  // u + v = 1.
  const float unit[3][2] = {{0, 0}, {1, 0}, {0, 1}};
  std::copy(&unit[0][0], &unit[0][0] + 6, &tri.cornerUV[0][0]);
  const float points[][2] = {{0, 0}, {0.25f, 0.5f}, {1, 0}, {0.3f, 0.7f}};
  for (const auto& p : points) {
    float out[2];
    tri.surfaceParameters(p, out);
    EXPECT_FLOAT_EQ(out[0], p[0]);
    EXPECT_FLOAT_EQ(out[1], p[1]);
  }
  FEViewAreaTri3D zero;
  // Starts at 5 so that the zeros expected below must have been written by the call, not left
  // over.
  float out[2] = {5, 5};
  zero.surfaceParameters(points[1], out);
  EXPECT_EQ(out[0], 0.0f);
  EXPECT_EQ(out[1], 0.0f);

  // Quadrilateral with corners (1,1) (3,1) (3,2) (1,2): at (0.5, 0.25) the
  // surface point is (2, 1.25).
  FEViewAreaQuad3D quad;
  // Along u the first parameter runs from 1 to 3, giving 1 + 2 * 0.5 = 2; along v the second runs
  // from 1 to 2, giving 1 + 0.25 = 1.25.
  const float corners[4][2] = {{1, 1}, {3, 1}, {3, 2}, {1, 2}};
  std::copy(&corners[0][0], &corners[0][0] + 8, &quad.cornerUV[0][0]);
  const float at[2] = {0.5f, 0.25f};
  quad.surfaceParameters(at, out);
  EXPECT_FLOAT_EQ(out[0], 2.0f);
  EXPECT_FLOAT_EQ(out[1], 1.25f);
}

// A group of elements written with an object-id writer and read back with
// a reader: classes, numbers, attributes and shared corners survive.
TEST(FEViewElements, RoundTripThroughObjectStreamsWithSharedCorners) {
  FEViewVertex3D a, b, c, d;
  b.at = geometry::Vector3D(2, 0, 0);
  c.at = geometry::Vector3D(2, 1, 0);
  d.at = geometry::Vector3D(0, 1, 0);
  FEViewTri3D tri;
  FEViewQuad3D quad;
  FEViewAreaTri3D areaTri;
  FEViewAreaQuad3D areaQuad;
  FEViewTri2D tri2;
  FEViewQuad2D quad2;
  tri.corners = geometry::ElementCorners<3>({&a, &b, &c});
  areaTri.corners = tri.corners;
  tri2.corners = tri.corners;
  areaTri.cornerUV[2][0] = 0.75f;
  for (geometry::ElementCorners<4>* q : {&quad.corners, &areaQuad.corners, &quad2.corners})
    *q = geometry::ElementCorners<4>({&a, &b, &c, &d});
  areaQuad.cornerUV[1][1] = 0.5f;
  int32_t n = 30;
  geometry::GeoGroup group;
  // The group's order has to match the numbering below, which starts at 30, because the checks
  // expect member i to have number 30 + i and cast it to a class by its index. These members live
  // on the stack, so deleteMembers() must not be called on this group.
  for (geometry::Geometric* g : std::vector<geometry::Geometric*>{&tri, &quad, &areaTri, &areaQuad, &tri2, &quad2})
    group.add(g);
  tri.FEViewObjectDesc::number = n++;
  quad.FEViewObjectDesc::number = n++;
  areaTri.FEViewObjectDesc::number = n++;
  areaQuad.FEViewObjectDesc::number = n++;
  tri2.FEViewObjectDesc::number = n++;
  quad2.FEViewObjectDesc::number = n++;
  quad2.attribute = 17;

  for (bool binary : {false, true}) {
    std::ostringstream text;
    std::stringbuf bytes;
    toolkit::binStreamOk = true;
    {
      toolkit::ObjIDWriter writer;
      toolkit::currentObjIDWriter = &writer;
      if (binary) toolkit::writeObjectBinary(bytes, &group);
      else toolkit::writeObject(text, &group);
      // Cleared while the writer still exists; at the end of the block the global pointer would
      // otherwise dangle. The reader below is handled the same way.
      toolkit::currentObjIDWriter = nullptr;
    }
    // Empty and unused in the binary pass, which reads from bytes.
    std::istringstream in(text.str());
    std::unique_ptr<toolkit::Thing> read;
    {
      toolkit::ObjIDReader reader;
      toolkit::currentObjIDReader = &reader;
      read.reset(binary ? toolkit::readObjectBinary(bytes) : toolkit::readObject(in));
      toolkit::currentObjIDReader = nullptr;
    }
    ASSERT_NE(read, nullptr);
    auto* back = static_cast<geometry::GeoGroup*>(read.get());
    ASSERT_EQ(back->count(), 6);
    for (int32_t i = 0; i < 6; ++i) {
      // Descriptors are compared by address, so equality means the very same class and not just a
      // similar one.
      EXPECT_EQ(&back->at(i)->classDesc(), &group.at(i)->classDesc());
      EXPECT_EQ(back->at(i)->number(), 30 + i);
    }
    auto* t = static_cast<FEViewTri3D*>(back->at(0));
    auto* q = static_cast<FEViewQuad3D*>(back->at(1));
    auto* at = static_cast<FEViewAreaTri3D*>(back->at(2));
    auto* aq = static_cast<FEViewAreaQuad3D*>(back->at(3));
    auto* q2 = static_cast<FEViewQuad2D*>(back->at(5));
    for (int i = 1; i <= 3; ++i) {
      // Equal addresses, not just equal positions: a corner written by several elements must come
      // back as one object.
      EXPECT_EQ(q->corner(i), t->corner(i));
      EXPECT_EQ(at->corner(i), t->corner(i));
      EXPECT_NE(t->corner(i), &geometry::defaultPoint);
    }
    // Corners count from 1, so corner 3 is c at (2, 1, 0) and corner 4 is d at (0, 1, 0).
    EXPECT_FLOAT_EQ(q->corner(3)->position().x, 2.0f);
    EXPECT_FLOAT_EQ(q->corner(4)->position().y, 1.0f);
    EXPECT_EQ(at->cornerUV[2][0], 0.75f);
    EXPECT_EQ(aq->cornerUV[1][1], 0.5f);
    EXPECT_EQ(q2->attribute, 17u);
    EXPECT_EQ(q2->centre()->area, q2);
    // The quadrilateral refers to all four shared corners, so deleting them through it frees each
    // one once. This has to come before deleteMembers(), which frees the quadrilateral itself.
    for (int i = 1; i <= 4; ++i) delete q->corner(i);
    back->deleteMembers();
  }
}

TEST(FEViewElements, PlaneTriangleRecordReadsAsSpatialTriangle) {
  FEViewVertex2D a, b, c;
  b.x = 3;
  c.y = 4;
  FEViewTri2D tri;
  tri.corners = geometry::ElementCorners<3>({&a, &b, &c});
  tri.FEViewObjectDesc::number = 8;
  tri.attribute = 5;
  std::ostringstream text;
  toolkit::writeObject(text, &tri);
  std::string form = text.str();
  const std::string name = "FEViewTri2D";
  // The record must begin with the class name, because the replacement below overwrites exactly
  // those leading characters and leaves the rest as the plane triangle wrote it.
  ASSERT_EQ(form.find(name), 0u);
  form.replace(0, name.size(), "FEViewTri3D");
  std::istringstream in(form);
  std::unique_ptr<toolkit::Thing> read(toolkit::readObject(in));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(&read->classDesc(), &FEViewTri3D::desc);
  auto* back = static_cast<FEViewTri3D*>(read.get());
  EXPECT_EQ(back->number(), 8);
  EXPECT_EQ(back->attribute, 5u);
  EXPECT_FLOAT_EQ(back->corner(2)->position().x, 3.0f);
  EXPECT_FLOAT_EQ(back->corner(3)->position().y, 4.0f);
  // Only the element's name was exchanged; the corners keep their own records and therefore come
  // back as plane vertices.
  EXPECT_EQ(&back->corner(1)->classDesc(), &FEViewVertex2D::desc);
  // Right angle at the first corner with legs 3 and 4: 3 * 4 / 2 = 6.
  EXPECT_FLOAT_EQ(back->area(), 6.0f);
  for (int i = 1; i <= 3; ++i) delete back->corner(i);
}

}  // namespace
}  // namespace feview
