/*
 * Evaluates a straight curve between two point objects, asking them for positions and values on
 * each call and caching nothing. Position queries build on the end positions, while value queries
 * ask the start first and go on to the end after geoOk, so the caller's status comes from the last
 * point asked. Because the segment keeps bare pointers, both points must outlive it.
 */
#include "kestravo/geometry/line_segment.h"

#include <cmath>

#include "kestravo/geometry/points.h"

namespace geometry {

GEOMETRY_REGISTER_CLASS(LineSegment, 126);

const Point* readPointRef(std::istream& in) { return readObjectOr<Point>(toolkit::readObjectRef(in), defaultPoint); }

const Point* readPointRefBinary(std::streambuf& in) {
  return readObjectOr<Point>(toolkit::readObjectRefBinary(in), defaultPoint);
}

LineSegment::LineSegment() : start(&defaultPoint), end(&defaultPoint) {}

LineSegment::LineSegment(const Point* from, const Point* to)
    : start(from ? from : &defaultPoint), end(to ? to : &defaultPoint) {}

// The base class part is consumed first, then start, then end. storeRecordText writes in this
// order, and changing one side alone would make the reads pick up the wrong fields.
LineSegment::LineSegment(std::istream& in) : CurveSegment(in) {
  start = readPointRef(in);
  end = readPointRef(in);
}

LineSegment::LineSegment(std::streambuf& in) : CurveSegment(in) {
  start = readPointRefBinary(in);
  end = readPointRefBinary(in);
}

void LineSegment::storeRecordText(std::ostream& out) const {
  CurveSegment::storeRecordText(out);
  toolkit::writeObjectRef(out, start);
  toolkit::writeObjectRef(out, end);
}

void LineSegment::storeRecordBinary(std::streambuf& out) const {
  CurveSegment::storeRecordBinary(out);
  toolkit::writeObjectRefBinary(out, start);
  toolkit::writeObjectRefBinary(out, end);
}

int32_t LineSegment::dimension() const { return std::max(start->dimension(), end->dimension()); }

Interval LineSegment::valueRange(int32_t* status, int32_t component, int32_t variant) const {
  Interval range = start->valueRange(status, component, variant);
  if (*status != geoOk) return range;
  return range.hullWith(end->valueRange(status, component, variant));
}

IntervalList LineSegment::valueRanges(int32_t* status, const ComponentIdList* list, int32_t variant) const {
  IntervalList ranges = start->valueRanges(status, list, variant);
  if (*status != geoOk) return ranges;
  const IntervalList endRanges = end->valueRanges(status, list, variant);
  // The end's ranges are merged after a successful query; otherwise the start's ranges go back
  // unchanged, together with the end's status.
  if (*status == geoOk) ranges.hullWith(endRanges);
  return ranges;
}

Box3D LineSegment::vectorRange(int32_t* status, int32_t component, int32_t variant) const {
  Box3D range = start->vectorRange(status, component, variant);
  if (*status != geoOk) return range;
  return range.hullWith(end->vectorRange(status, component, variant));
}

IntegralResult LineSegment::integral(int32_t component, int32_t variant) const {
  int32_t status = geoOk;
  const float vs = start->valueAt(&status, component, variant);
  if (status != geoOk) return {status, 0, 0};
  const float ve = end->valueAt(&status, component, variant);
  if (status != geoOk) return {status, 0, 0};
  const float measure = length();
  // Values run linearly along the segment, so the mean of the ends times the length is the exact
  // integral: length 4 with values 1 and 3 gives 8. The sum is formed in double and rounded once
  // at the end.
  return {geoOk, float(double(measure) * (double(vs) + ve) * 0.5), measure};
}

Vector3D LineSegment::pointAt(float t) const {
  const Vector3D s = start->position(), e = end->position();
  // A t outside [0, 1] continues the line: t = 1.5 lies half a length beyond the end.
  return (1 - t) * s + t * e;
}

Vector3D LineSegment::tangentAt(float) const { return end->position() - start->position(); }

// On a straight line the two end positions span the whole piece; normalize sorts the corners, so
// t0 may exceed t1.
Box3D LineSegment::boxBetween(float t0, float t1) const { return Box3D(pointAt(t0), pointAt(t1)).normalize(); }

// The parameter is proportional to arc length, so no integration is needed.
float LineSegment::lengthBetween(float t0, float t1) const { return std::fabs(t1 - t0) * length(); }

float LineSegment::length() const { return (end->position() - start->position()).length(); }

float LineSegment::closestParameter(const Vector3D& p, float* t) const {
  const Vector3D s = start->position();
  const Vector3D d = end->position() - s, w = p - s;
  const double q = double(d.x) * d.x + double(d.y) * d.y + double(d.z) * d.z;
  const double wd = double(w.x) * d.x + double(w.y) * d.y + double(w.z) * d.z;
  // Projects p onto the line as (w . d) / (d . d). For d = (4, 0, 0) and w = (6, 3, 0) this is 24
  // / 16 = 1.5, clamped to 1. A zero-length segment takes 0 instead of dividing by zero.
  double at = q > 0 ? wd / q : 0.0;
  if (at > 1) at = 1;
  // Written as a negated test so that NaN, which fails both comparisons, also becomes 0.
  if (!(at >= 0)) at = 0;
  *t = float(at);
  return (w - *t * d).length();
}

float LineSegment::valueAt(float t, int32_t* status, int32_t component, int32_t variant) const {
  const float vs = start->valueAt(status, component, variant);
  if (*status != geoOk) return 0.0f;
  const float ve = end->valueAt(status, component, variant);
  if (*status != geoOk) return 0.0f;
  // Not clamped, like pointAt; end values 2 and 6 at t = 0.25 give 3.
  return float(vs + (double(ve) - vs) * t);
}

Vector3D LineSegment::vectorValueAt(float t, int32_t* status, int32_t component, int32_t variant) const {
  const Vector3D vs = start->vectorValueAt(status, component, variant);
  if (*status != geoOk) return Vector3D::zero;
  const Vector3D ve = end->vectorValueAt(status, component, variant);
  if (*status != geoOk) return Vector3D::zero;
  return vs + t * (ve - vs);
}

}  // namespace geometry
