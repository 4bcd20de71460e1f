// Curve segments: the line segment's clamped closest parameters, lengths,
// closure and values; trimmed pieces, links and placed instances; records.
// Expected values by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>

#include "kestravo/geometry/curve_segment.h"
#include "kestravo/geometry/geo_group.h"
#include "kestravo/geometry/line_segment.h"
#include "kestravo/geometry/lines.h"
#include "near.h"
#include "test_shapes.h"
#include "valued_points.h"

namespace geometry_test {
namespace {

using namespace geometry;

// ASSERT_FALSE only leaves this helper, not the calling test. On an empty box the corners are not
// compared and the test goes on with its next check.
void expectBox(const Box3D& b, const Vector3D& low, const Vector3D& high) {
  ASSERT_FALSE(b.empty);
  expectNear(Vector3D(b.x0, b.y0, b.z0), low);
  expectNear(Vector3D(b.x1, b.y1, b.z1), high);
}

// The closest parameter is limited to 0..1, while points, tangents and boxes extrapolate the line
// beyond both ends. Callers that need a point on the segment must keep the parameter in range
// themselves.
TEST(LineSegments, ClosestParametersAreClampedAndPointsAreNot) {
  const Point3D s({0, 0, 0}), e({2, 0, 0});
  const LineSegment seg(&s, &e);
  struct Case {
    Vector3D p;
    float t, distance;
  } cases[] = {
      {{3, 1, 0}, 1, std::sqrt(2.0f)},  // beyond the end
      {{-1, 0, 0}, 0, 1},               // before the start
      {{1, 5, 0}, 0.5f, 5},             // beside the middle
      {{NAN, 0, 0}, 0, NAN},            // not a number: t 0
  };
  for (const Case& c : cases) {
    // -7 can't be a clamped result, so a call that leaves t unwritten fails the comparison below.
    float t = -7;
    const float d = seg.closestParameter(c.p, &t);
    EXPECT_EQ(t, c.t) << c.p.x << " " << c.p.y;
    // NaN compares unequal to everything, itself included, so the distance has to be tested with
    // isnan. The parameter still has to be a usable 0.
    if (std::isnan(c.distance)) EXPECT_TRUE(std::isnan(d));
    else EXPECT_NEAR(d, c.distance, toleranceFor(c.distance));
  }
  expectNear(seg.pointAt(1.5f), {3, 0, 0});
  expectNear(seg.pointAt(-0.5f), {-1, 0, 0});
  // The tangent is the end minus the start and is not normalised: its length is the segment's
  // length 2.
  expectNear(seg.tangentAt(0.3f), {2, 0, 0});
  // The order of the two parameters does not matter: |0.25 - 0.75| * 2 = 1.
  EXPECT_FLOAT_EQ(seg.lengthBetween(0.75f, 0.25f), 1);
  EXPECT_FLOAT_EQ(seg.length(), 2);
  expectNear(seg.startPoint(), {0, 0, 0});
  expectNear(seg.endPoint(), {2, 0, 0});
  // Parameters 0.75 and -0.5 give x 1.5 and -1. The box sorts them and does not clamp -0.5 to the
  // start.
  expectBox(seg.boxBetween(0.75f, -0.5f), {-1, 0, 0}, {1.5f, 0, 0});
  expectBox(seg.boundingBox(), {0, 0, 0}, {2, 0, 0});

  // Coinciding ends: length 0, closest parameter 0.
  const LineSegment dot(&s, &s);
  // t begins at a wrong value, so the 0 has to come from the call. The distance is that to the
  // single point, sqrt(9 + 16) = 5.
  float t = 5;
  EXPECT_FLOAT_EQ(dot.closestParameter({0, 3, 4}, &t), 5);
  EXPECT_EQ(t, 0);
}

// Closure is decided by the identity of the end objects, not by their coordinates: a and b lie at
// the same place but are two objects.
TEST(LineSegments, ClosedOnlyWhenBothEndsAreOneObject) {
  const Point3D a({1, 2, 3}), b({1, 2, 3});
  const Point2D flat(1, 2);
  EXPECT_TRUE(LineSegment(&a, &a).isClosed());
  const LineSegment twin(&a, &b);
  EXPECT_FALSE(twin.isClosed());
  // The qualified name calls the base class's version directly, past the override. It finds the
  // positions equal and answers true.
  EXPECT_TRUE(twin.CurveSegment::isClosed());  // the positional test would close it
  EXPECT_EQ(LineSegment(&flat, &flat).dimension(), 2);
  // With ends of different dimension the segment takes the larger one.
  EXPECT_EQ(LineSegment(&flat, &a).dimension(), 3);
  // Null ends are replaced by the shared default point, so start and end can be followed without a
  // null check.
  const LineSegment missing(nullptr, nullptr);
  EXPECT_EQ(missing.start, &defaultPoint);
  EXPECT_EQ(missing.end, &defaultPoint);
}

TEST(LineSegments, ValuesInterpolateTheEndsAndStopAtTheFirstWithout) {
  // The segment refers to these two points instead of copying them. That is why changing their
  // answers further down changes what seg returns.
  ValuedPoint s({0, 0, 0}, 2), e({2, 0, 0}, 4);
  const LineSegment seg(&s, &e);
  int32_t status = 0;
  // Linear between the ends: 2 + 0.25 * (4 - 2) = 2.5.
  EXPECT_FLOAT_EQ(seg.valueAt(0.25f, &status, 1, 0), 2.5f);
  EXPECT_EQ(status, geoOk);
  expectNear(seg.vectorValueAt(0.25f, &status, 1, 0), {2.5f, -2.5f, 0});
  // The integral is the mean of the end values times the length, (2 + 4) / 2 * 2 = 6, and the
  // measure is the length.
  const IntegralResult in = seg.integral(1, 0);
  EXPECT_EQ(in.status, geoOk);
  EXPECT_FLOAT_EQ(in.measure, 2);
  EXPECT_FLOAT_EQ(in.integral, 6);
  const Interval r = seg.valueRange(&status, 1, 0);
  EXPECT_EQ(status, geoOk);
  EXPECT_EQ(r.min, 2);
  EXPECT_EQ(r.max, 4);
  // The second component runs from -2 at the start to -4 at the end, so the low corner takes it
  // from the end.
  expectBox(seg.vectorRange(&status, 1, 0), {2, -4, 0}, {4, -2, 0});
  int32_t codes[] = {1, 2};
  const ComponentIdList list{codes, 2};
  // One range comes back per listed component, in the order of the list.
  IntervalList ranges = seg.valueRanges(&status, &list, 0);
  EXPECT_EQ(status, geoOk);
  ASSERT_EQ(ranges.count, 2);
  EXPECT_EQ(ranges.items[1].min, 2);
  EXPECT_EQ(ranges.items[1].max, 4);

  // The end has no value: 0 and status 8; the integral {8, 0, 0}; the
  // ranges keep the start's.
  e.answer = geoNoValue;
  EXPECT_EQ(seg.valueAt(0.25f, &status, 1, 0), 0);
  EXPECT_EQ(status, geoNoValue);
  expectNear(seg.vectorValueAt(0.25f, &status, 1, 0), {0, 0, 0});
  EXPECT_EQ(status, geoNoValue);
  const IntegralResult none = seg.integral(1, 0);
  EXPECT_EQ(none.status, geoNoValue);
  EXPECT_EQ(none.integral, 0);
  EXPECT_EQ(none.measure, 0);
  // The start was asked first and gave 2. The end added nothing, so the range stays at [2, 2]
  // although the status reports a missing value.
  ranges = seg.valueRanges(&status, &list, 0);
  EXPECT_EQ(status, geoNoValue);
  EXPECT_EQ(ranges.items[0].min, 2);
  EXPECT_EQ(ranges.items[0].max, 2);

  // The start has no value: the end is not asked.
  s.answer = geoNoValue;
  // The end could answer again and its counter restarts at 0. A count still 0 at the end proves
  // that the start's failure alone stopped the four queries.
  e.answer = geoOk;
  e.asked = 0;
  const Interval empty = seg.valueRange(&status, 1, 0);
  EXPECT_EQ(status, geoNoValue);
  EXPECT_TRUE(empty.empty);
  EXPECT_EQ(seg.valueAt(0.5f, &status, 1, 0), 0);
  EXPECT_EQ(seg.integral(1, 0).status, geoNoValue);
  EXPECT_EQ(e.asked, 0);
}

// A piece stores its start on the carrier and a signed span, end minus start. Its parameter s
// stands for the carrier's parameter 2 + s * (-1), so s 0 is x 2 and s 1 is x 1.
TEST(TrimmedCurves, ANegativeSpanRunsTheCarrierBackwards) {
  const Line3D carrier({0, 0, 0}, {1, 0, 0});
  const TrimmedCurve piece(&carrier, 2, 1);
  EXPECT_EQ(piece.span, -1);
  expectNear(piece.pointAt(0), {2, 0, 0});
  expectNear(piece.pointAt(1), {1, 0, 0});
  // By the chain rule the carrier's tangent is multiplied by the span, which turns it round here.
  expectNear(piece.tangentAt(0.5f), {-1, 0, 0});
  const Frame3D frame = piece.frameAt(0.5f);  // the carrier's {T, N, B} with T negated
  // Only T is turned, so the frame changes handedness: T x N is now (0, 0, 1) while B stays (0, 0,
  // -1).
  expectNear(frame.axes[0], {-1, 0, 0});
  expectNear(frame.axes[1], {0, -1, 0});
  expectNear(frame.axes[2], {0, 0, -1});
  expectNear(piece.startPoint(), {2, 0, 0});
  expectNear(piece.endPoint(), {1, 0, 0});
  EXPECT_FLOAT_EQ(piece.length(), 1);
  // Lengths use the size of the span and stay positive for a piece that runs backwards.
  EXPECT_FLOAT_EQ(piece.lengthBetween(0, 0.5f), 0.5f);
  expectBox(piece.boundingBox(), {1, 0, 0}, {2, 0, 0});
  expectBox(piece.boxBetween(0, 0.5f), {1.5f, 0, 0}, {2, 0, 0});
  EXPECT_FALSE(piece.isClosed());

  // Beyond the piece's end (carrier parameter 0): clamped to t 1, s 1.
  float s = -1;
  // The nearest point is the piece's end (1, 0, 0), and the distance is sqrt(1 + 9).
  EXPECT_NEAR(piece.closestParameter({0, 3, 0}, &s), std::sqrt(10.0f), 1e-5f);
  EXPECT_FLOAT_EQ(s, 1);
  // The carrier's parameter 1.75 maps back to s = (1.75 - 2) / -1 = 0.25.
  EXPECT_FLOAT_EQ(piece.closestParameter({1.75f, 1, 0}, &s), 1);
  EXPECT_FLOAT_EQ(s, 0.25f);
  // A span of 0 can't be divided by to get back to s, so s is 0. The distance is that to the one
  // point (3, 0, 0), and the coinciding ends count as closed.
  const TrimmedCurve none(&carrier, 3, 3);
  EXPECT_FLOAT_EQ(none.closestParameter({0, 0, 0}, &s), 3);
  EXPECT_EQ(s, 0);
  EXPECT_TRUE(none.isClosed());
  int32_t status = 0;
  // A plain line carries no values, so the piece can only pass on the undefined status. The
  // returned number is ignored.
  piece.valueAt(0.5f, &status, 1, 0);
  EXPECT_EQ(status, geoUndefined);
  EXPECT_EQ(TrimmedCurve().curve, &defaultCurve);
}

TEST(CurveSegmentInstances, LengthsAreScaledAndDistancesAreNot) {
  const Point3D s({0, 0, 0}), e({3, 0, 0});
  const LineSegment seg(&s, &e);
  Similarity3D place;
  place.translation = {1, 1, 0};
  place.scale = 2;
  const CurveSegmentInstance placed(&seg, &place);
  EXPECT_FLOAT_EQ(placed.length(), 6);
  EXPECT_FLOAT_EQ(placed.lengthBetween(0, 0.5f), 3);
  // A placed point is scaled first and then moved: 2 * (3, 0, 0) + (1, 1, 0).
  expectNear(placed.pointAt(1), {7, 1, 0});
  expectNear(placed.startPoint(), {1, 1, 0});
  expectNear(placed.endPoint(), {7, 1, 0});
  expectNear(placed.tangentAt(0), {3, 0, 0});  // unplaced
  expectBox(placed.boundingBox(), {1, 1, 0}, {7, 1, 0});
  // (3, 5) maps back to (1, 2): t 1/3, distance 2 in the segment's units.
  float t = 0;
  // Measured in placed units the distance would be 4. Multiply the result by the placement's scale
  // to compare it with placed lengths.
  EXPECT_FLOAT_EQ(placed.closestParameter({3, 5, 0}, &t), 2);
  EXPECT_NEAR(t, 1.0f / 3, 1e-6f);

  // A null segment and a null placement fall back to the default segment and a scale of 1.
  const CurveSegmentInstance fallback(nullptr, nullptr);
  EXPECT_EQ(fallback.segment, &defaultCurveSegment);
  EXPECT_EQ(fallback.placement.scale, 1);
}

TEST(CurveSegmentLinks, ForwardEverythingButTheirBox) {
  const Point3D s({0, 1, 0}), e({4, 1, 0});
  const LineSegment seg(&s, &e);
  const CurveSegmentLink link(&seg);
  // The link's own box stays empty even though its target has one, while a box between parameters
  // is forwarded.
  EXPECT_TRUE(link.boundingBox().empty);
  expectBox(link.boxBetween(0, 1), {0, 1, 0}, {4, 1, 0});
  EXPECT_FLOAT_EQ(link.length(), 4);
  expectNear(link.pointAt(0.25f), {1, 1, 0});
  float t = 0;
  // The nearest point is the end (4, 1, 0), at offsets 3 and 4, hence distance 5 and t 1.
  EXPECT_FLOAT_EQ(link.closestParameter({7, 5, 0}, &t), 5);
  EXPECT_EQ(t, 1);
  EXPECT_EQ(link.dimension(), 3);
  EXPECT_EQ(CurveSegmentLink().target, &defaultCurveSegment);
  EXPECT_EQ(defaultCurveSegment.start, &defaultPoint);
  EXPECT_EQ(defaultCurveSegment.end, &defaultPoint);
}

TEST(CurveSegments, ClassesAndReferencesRead) {
  EXPECT_EQ(toolkit::classDescByNumber(121), &CurveSegment::desc);
  EXPECT_EQ(CurveSegment::desc.prototype, nullptr);
  EXPECT_EQ(toolkit::classDescByNumber(126), &LineSegment::desc);
  EXPECT_EQ(toolkit::classDescByNumber(129), &TrimmedCurve::desc);
  EXPECT_EQ(toolkit::classDescByNumber(321), &CurveSegmentLink::desc);
  EXPECT_EQ(toolkit::classDescByNumber(221), &CurveSegmentInstance::desc);

  // Collects the errors raised by both reads. The check near the end expects exactly one code, so
  // it also proves that *NULL* in the first record raised none.
  RecordedErrors errors;
  std::istringstream in("Point3D\n1 2 3\n*NULL*\n");
  std::unique_ptr<LineSegment> seg(readNewText<LineSegment>(in));
  ASSERT_NE(seg, nullptr);
  expectNear(seg->start->position(), {1, 2, 3});
  EXPECT_EQ(seg->end, &defaultPoint);
  // The segment does not delete its ends. The start was created by the read and is freed here, but
  // the end is the shared default point and must not be deleted.
  delete seg->start;

  // The misplaced line is read to its end before it is refused, so the stream is in step and the
  // Point2D after it still becomes the end.
  std::istringstream wrong("Line1D\n0\n1\nPoint2D\n5 6\n");  // a curve where a point belongs
  std::unique_ptr<LineSegment> other(readNewText<LineSegment>(wrong));
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->start, &defaultPoint);
  expectNear(other->end->position(), {5, 6, 0});
  EXPECT_EQ(errors.codes(), std::vector<unsigned>{toolkit::TOOLERR_KINDOF});
  delete other->end;
}

TEST(CurveSegments, RecordsRoundTripAndShareEndsThroughObjectIds) {
  Point3D a({0, 0, 0}), b({2, 0, 0});
  Point2D c(2, 2);
  LineSegment ab(&a, &b), bc(&b, &c);
  const Line2D carrier({0, 0}, {1, 1});
  TrimmedCurve piece(&carrier, 2, 1);
  CurveSegmentLink link(&ab);
  Similarity3D place;
  place.translation = {0, 0, 5};
  place.scale = 2;
  CurveSegmentInstance placed(&bc, &place);

  std::ostringstream text;
  // storeText leaves out the piece's own class name but writes the carrier's, because the reader
  // must know which curve to create. The numbers before it are the start and the span.
  piece.storeText(text);
  EXPECT_EQ(text.str(), "2\n-1\nLine2D\n0 0\n1 1\n");

  GeoGroup group;
  // The element type is spelled out because pointers to different classes don't deduce one list
  // type. The order fixes the indices 0 to 4 used below.
  for (Geometric* g : std::initializer_list<Geometric*>{&ab, &bc, &piece, &link, &placed}) group.add(g);
  for (bool binary : {false, true}) {
    // A global flag, set again for each pass so that an earlier failure can't spoil this one.
    toolkit::binStreamOk = true;
    std::unique_ptr<GeoGroup> back(readWithIds<GeoGroup>(writtenWithIds(&group, binary), binary));
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->count(), 5);
    auto* bab = static_cast<LineSegment*>(back->at(0)->castTo(LineSegment::desc));
    auto* bbc = static_cast<LineSegment*>(back->at(1)->castTo(LineSegment::desc));
    auto* bpiece = static_cast<TrimmedCurve*>(back->at(2)->castTo(TrimmedCurve::desc));
    auto* blink = static_cast<CurveSegmentLink*>(back->at(3)->castTo(CurveSegmentLink::desc));
    auto* bplaced = static_cast<CurveSegmentInstance*>(back->at(4)->castTo(CurveSegmentInstance::desc));
    // All five casts are checked before the first pointer is used.
    ASSERT_TRUE(bab && bbc && bpiece && blink && bplaced);
    EXPECT_EQ(bab->end, bbc->start);  // one point object, as written
    EXPECT_NE(bab->end, &b);
    // The link and the instance refer to segments that are group members too, so they must find
    // the same objects again, not copies.
    EXPECT_EQ(blink->target, bab);
    EXPECT_EQ(bplaced->segment, bbc);
    expectNear(bbc->endPoint(), {2, 2, 0});
    expectNear(bpiece->pointAt(0), {2, 2, 0});
    EXPECT_EQ(bpiece->span, -1);
    // The end (2, 2, 0) doubled and moved by (0, 0, 5).
    expectNear(bplaced->endPoint(), {4, 4, 5});
    EXPECT_FLOAT_EQ(blink->length(), 2);
    // Points and carrier belong to no member, so they are deleted by hand, and before the members
    // through which they are reached. bab->end is also bbc->start and may be deleted only once.
    delete bab->start;
    delete bab->end;
    delete bbc->end;
    delete bpiece->curve;
    back->deleteMembers();
  }
}

}  // namespace
}  // namespace geometry_test
