// LineSegment: the straight segment from the point object start (parameter
// 0) to the point object end (parameter 1), the edge of every FE element,
// beam section and cut piece. Positions and values are always asked from
// the points, so a segment follows its points; the points are not owned and
// never null (the shared default point stands in). pointAt does not clamp;
// closestParameter does. Values interpolate the end points' values; a query
// stops at the first end without one.
//
// Records: start, then end, each an object reference (text or binary).
#pragma once

#include "kestravo/geometry/curve_segment.h"

namespace geometry {

class Point;

// A point read as an object reference, or the shared default point (for
// none or an object of another class, see castReadObject).
[[nodiscard]] const Point* readPointRef(std::istream& in);
[[nodiscard]] const Point* readPointRefBinary(std::streambuf& in);

class LineSegment : public CurveSegment {
  GEOMETRY_CLASS(LineSegment, CurveSegment)
 public:
  const Point* start;
  const Point* end;

  // Both ends the shared default point.
  LineSegment();
  // A null end gives the shared default point.
  LineSegment(const Point* from, const Point* to);
  explicit LineSegment(std::istream& in);
  explicit LineSegment(std::streambuf& in);
  void storeRecordText(std::ostream& out) const;
  void storeRecordBinary(std::streambuf& out) const;

  // The larger of the end points' dimensions.
  int32_t dimension() const override;
  Box3D boundingBox() const override { return boxBetween(0, 1); }
  // The start's range, alone when its status is not 1, else hulled with
  // the end's (whose status is the result's).
  Interval valueRange(int32_t* status, int32_t component, int32_t variant) const override;
  IntervalList valueRanges(int32_t* status, const ComponentIdList* list, int32_t variant) const override;
  Box3D vectorRange(int32_t* status, int32_t component, int32_t variant) const override;
  // {status, length * mean of the end values, length}; {status, 0, 0} when
  // an end has no value.
  IntegralResult integral(int32_t component, int32_t variant) const override;

  Vector3D pointAt(float t) const override;
  // end - start, not normalised.
  Vector3D tangentAt(float t) const override;
  Box3D boxBetween(float t0, float t1) const override;
  float lengthBetween(float t0, float t1) const override;
  // Clamped to [0, 1] (NaN to 0); the distance to the clamped point.
  float closestParameter(const Vector3D& p, float* t) const override;
  // Only when start and end are the same point object.
  bool isClosed() const override { return start == end; }
  float valueAt(float t, int32_t* status, int32_t component, int32_t variant) const override;
  Vector3D vectorValueAt(float t, int32_t* status, int32_t component, int32_t variant) const override;
  float length() const override;
};

}  // namespace geometry
