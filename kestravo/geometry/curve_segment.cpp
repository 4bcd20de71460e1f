/*
 * Implements segments that hold no shape of their own: each passes its questions to another curve
 * or segment and converts parameters, directions or positions on the way. The stream constructors
 * read fields in the order the store steps write them, after the base's part, so both sides must
 * change together. An object reference that yields no usable object is replaced by a shared
 * default, which is why the pointers are followed without null tests.
 */
#include "kestravo/geometry/curve_segment.h"

#include "kestravo/geometry/line_segment.h"
#include "kestravo/geometry/lines.h"
#include "kestravo/geometry/points.h"

namespace geometry {

// The shared segment first: the registrations below name it in prototypes.
namespace {
const LineSegment pointSegment(&defaultPoint, &defaultPoint);
}  // namespace

const LineSegment& defaultCurveSegment = pointSegment;

GEOMETRY_REGISTER_ABSTRACT_CLASS(CurveSegment, 121);
GEOMETRY_REGISTER_CLASS(CurveSegmentLink, 321);
GEOMETRY_REGISTER_CLASS(CurveSegmentInstance, 221);
GEOMETRY_REGISTER_CLASS(TrimmedCurve, 129);

// No tolerance is applied, so ends that differ by one rounding step count as open.
bool CurveSegment::isClosed() const {
  const Vector3D s = startPoint(), e = endPoint();
  return s.x == e.x && s.y == e.y && s.z == e.z;
}

// ---- TrimmedCurve ----

TrimmedCurve::TrimmedCurve() : curve(&defaultCurve) {}

// The end is kept as a difference: from 2 to 5 gives t0 = 2 and span = 3, so s = 0.5 lies at
// carrier parameter 3.5.
TrimmedCurve::TrimmedCurve(const Curve* carrier, float from, float to)
    : curve(carrier ? carrier : static_cast<const Curve*>(&defaultCurve)), t0(from), span(to - from) {}

TrimmedCurve::TrimmedCurve(std::istream& in) : CurveSegment(in) {
  in >> t0 >> span;
  curve = readObjectOr<Curve>(toolkit::readObjectRef(in), defaultCurve);
}

TrimmedCurve::TrimmedCurve(std::streambuf& in) : CurveSegment(in) {
  toolkit::binReadFloat(in, t0);
  toolkit::binReadFloat(in, span);
  curve = readObjectOr<Curve>(toolkit::readObjectRefBinary(in), defaultCurve);
}

void TrimmedCurve::storeRecordText(std::ostream& out) const {
  CurveSegment::storeRecordText(out);
  out << double(t0) << '\n' << double(span) << '\n';
  toolkit::writeObjectRef(out, curve);
}

void TrimmedCurve::storeRecordBinary(std::streambuf& out) const {
  CurveSegment::storeRecordBinary(out);
  toolkit::binWriteFloat(out, t0);
  toolkit::binWriteFloat(out, span);
  toolkit::writeObjectRefBinary(out, curve);
}

// Only the direction follows the span. With span -3 a carrier tangent (1, 0, 0) becomes (-1, 0,
// 0), not the derivative along s, which is (-3, 0, 0).
Vector3D TrimmedCurve::tangentAt(float s) const {
  const Vector3D tangent = curve->tangentAt(carrierAt(s));
  return span < 0 ? -1.0f * tangent : tangent;
}

// Only the tangent axis is turned; the other two stay the carrier's, so a negative span reverses
// the handedness of the frame.
Frame3D TrimmedCurve::frameAt(float s) const {
  Frame3D frame = curve->frameAt(carrierAt(s));
  if (span < 0) frame.axes[0] = -1.0f * frame.axes[0];
  return frame;
}

// A negative span hands over the range ends in descending order, which closestParameterBetween
// accepts. With t0 = 2 and span = -4, a carrier parameter of -1 gives s = 0.75. Span 0 is tested
// to avoid dividing zero by zero.
float TrimmedCurve::closestParameter(const Vector3D& p, float* s) const {
  float t = t0;
  const float distance = curve->closestParameterBetween(t0, t0 + span, p, &t);
  *s = span != 0 ? (t - t0) / span : 0.0f;
  return distance;
}

// ---- CurveSegmentLink ----

CurveSegmentLink::CurveSegmentLink(const CurveSegment* segment)
    : target(segment ? segment : &defaultCurveSegment) {}

CurveSegmentLink::CurveSegmentLink(std::istream& in)
    : CurveSegment(in), target(readObjectOr<CurveSegment>(toolkit::readObjectRef(in), defaultCurveSegment)) {}

CurveSegmentLink::CurveSegmentLink(std::streambuf& in)
    : CurveSegment(in),
      target(readObjectOr<CurveSegment>(toolkit::readObjectRefBinary(in), defaultCurveSegment)) {}

void CurveSegmentLink::storeRecordText(std::ostream& out) const {
  CurveSegment::storeRecordText(out);
  toolkit::writeObjectRef(out, target);
}

void CurveSegmentLink::storeRecordBinary(std::streambuf& out) const {
  CurveSegment::storeRecordBinary(out);
  toolkit::writeObjectRefBinary(out, target);
}

// ---- CurveSegmentInstance ----

CurveSegmentInstance::CurveSegmentInstance() : placement(Similarity3D::identity), segment(&defaultCurveSegment) {}

CurveSegmentInstance::CurveSegmentInstance(const CurveSegment* placed, const Similarity3D* where)
    : placement(where ? *where : Similarity3D::identity), segment(placed ? placed : &defaultCurveSegment) {}

// The placement is stored inline and the segment by reference, so the placement's numbers must be
// consumed before the reference is read.
CurveSegmentInstance::CurveSegmentInstance(std::istream& in) : CurveSegment(in) {
  Similarity3D::readText(placement, in);
  segment = readObjectOr<CurveSegment>(toolkit::readObjectRef(in), defaultCurveSegment);
}

CurveSegmentInstance::CurveSegmentInstance(std::streambuf& in) : CurveSegment(in) {
  Similarity3D::readBinary(placement, in);
  segment = readObjectOr<CurveSegment>(toolkit::readObjectRefBinary(in), defaultCurveSegment);
}

void CurveSegmentInstance::storeRecordText(std::ostream& out) const {
  CurveSegment::storeRecordText(out);
  Similarity3D::writeText(placement, out);
  toolkit::writeObjectRef(out, segment);
}

void CurveSegmentInstance::storeRecordBinary(std::streambuf& out) const {
  CurveSegment::storeRecordBinary(out);
  Similarity3D::writeBinary(placement, out);
  toolkit::writeObjectRefBinary(out, segment);
}

// The mapping changes the temporary box in place; returning by value copies it before the
// temporary ends.
Box3D CurveSegmentInstance::boundingBox() const { return segment->boundingBox().applySimilarity3D(placement); }

// The parameter needs no conversion, since placing a segment leaves its parameters alone. The
// distance is not scaled back: with scale 2, a point 6 units from the placed segment gives 3.
float CurveSegmentInstance::closestParameter(const Vector3D& p, float* t) const {
  return segment->closestParameter(placement.inverse().applyTo(p), t);
}

}  // namespace geometry
