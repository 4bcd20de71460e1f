// Curve segments: curves used over a bounded parameter range, with a length,
// a start point and an end point. Besides the straight LineSegment
// (line_segment.h) there are three segments that only a stored model names:
//   - TrimmedCurve, a piece of a carrier curve whose own parameter s runs
//     from 0 to 1 over the carrier parameters t0 + s * span (a negative span
//     runs the piece backwards);
//   - CurveSegmentLink, which answers every curve question and the naming
//     questions by asking its target (its own bounding box stays empty);
//   - CurveSegmentInstance, a segment placed by a similarity: points and
//     boxes are placed, lengths scaled, and tangent, frame, values and the
//     closest-parameter distance are the segment's own, unplaced.
// Objects held by pointer are never owned and never null: the shared
// defaults take the place of a missing or unusable one.
//
// Records: TrimmedCurve t0 and span (one line each), then the curve as an
// object reference; CurveSegmentLink the target as an object reference;
// CurveSegmentInstance the placement's record, then the segment as an
// object reference. Binary the same numbers as 4-byte floats.
#pragma once

#include "kestravo/geometry/curve.h"
#include "kestravo/geometry/similarity.h"

namespace geometry {

class LineSegment;

// The object read for a pointer field, cast to C (castReadObject), or the
// shared default when there is none.
template <class C>
[[nodiscard]] const C* readObjectOr(toolkit::Thing* object, const C& fallback) {
  const C* read = castReadObject<C>(object);
  return read ? read : &fallback;
}

class CurveSegment : public Curve {
  GEOMETRY_ABSTRACT_CLASS(CurveSegment, Curve)
 public:
  using Curve::Curve;

  virtual float length() const { return lengthBetween(startParameter(), endParameter()); }
  virtual Vector3D startPoint() const { return pointAt(startParameter()); }
  virtual Vector3D endPoint() const { return pointAt(endParameter()); }
  virtual float startParameter() const { return 0.0f; }
  virtual float endParameter() const { return 1.0f; }
  // startPoint() and endPoint() equal in x, y and z, compared exactly.
  bool isClosed() const override;
};

// The segment from the shared default point to itself: the default target
// of a link and segment of an instance, and every element's edge curve.
extern const LineSegment& defaultCurveSegment;

class TrimmedCurve : public CurveSegment {
  GEOMETRY_CLASS(TrimmedCurve, CurveSegment)
 public:
  const Curve* curve;
  float t0 = 0, span = 1;

  // On the shared default curve, t0 0, span 1.
  TrimmedCurve();
  // The carrier from t0 to t1 (span t1 - t0); a null curve gives the shared
  // default curve.
  TrimmedCurve(const Curve* carrier, float from, float to);
  explicit TrimmedCurve(std::istream& in);
  explicit TrimmedCurve(std::streambuf& in);
  void storeRecordText(std::ostream& out) const;
  void storeRecordBinary(std::streambuf& out) const;

  int32_t dimension() const override { return curve->dimension(); }
  Box3D boundingBox() const override { return curve->boxBetween(t0, t0 + span); }
  Vector3D pointAt(float s) const override { return curve->pointAt(carrierAt(s)); }
  // The carrier's tangent, negated (not scaled) for a negative span.
  Vector3D tangentAt(float s) const override;
  Frame3D frameAt(float s) const override;
  Box3D boxBetween(float s0, float s1) const override { return curve->boxBetween(carrierAt(s0), carrierAt(s1)); }
  float lengthBetween(float s0, float s1) const override {
    return curve->lengthBetween(carrierAt(s0), carrierAt(s1));
  }
  // The carrier's closest parameter clamped into the piece, as an own
  // parameter (0 for span 0).
  float closestParameter(const Vector3D& p, float* s) const override;
  float length() const override { return curve->lengthBetween(t0, t0 + span); }
  Vector3D startPoint() const override { return curve->pointAt(t0); }
  Vector3D endPoint() const override { return curve->pointAt(t0 + span); }

 private:
  float carrierAt(float s) const { return t0 + s * span; }
};

class CurveSegmentLink : public CurveSegment {
  GEOMETRY_CLASS(CurveSegmentLink, CurveSegment)
 public:
  const CurveSegment* target;

  // A null target gives the shared default segment.
  explicit CurveSegmentLink(const CurveSegment* segment = nullptr);
  explicit CurveSegmentLink(std::istream& in);
  explicit CurveSegmentLink(std::streambuf& in);
  void storeRecordText(std::ostream& out) const;
  void storeRecordBinary(std::streambuf& out) const;

  int32_t dimension() const override { return target->dimension(); }
  const char* name() const override { return target->name(); }
  const char* title() const override { return target->title(); }
  const char* displayName(char* buffer, int32_t length) const override { return target->displayName(buffer, length); }
  const char* displayTitle(char* buffer, int32_t length) const override { return target->displayTitle(buffer, length); }
  int32_t number() const override { return target->number(); }

  Vector3D pointAt(float t) const override { return target->pointAt(t); }
  Vector3D tangentAt(float t) const override { return target->tangentAt(t); }
  Frame3D frameAt(float t) const override { return target->frameAt(t); }
  Box3D boxBetween(float t0, float t1) const override { return target->boxBetween(t0, t1); }
  Vector2D pointAt2D(float t) const override { return target->pointAt2D(t); }
  Vector2D tangentAt2D(float t) const override { return target->tangentAt2D(t); }
  Frame2D frameAt2D(float t) const override { return target->frameAt2D(t); }
  Box2D box2DBetween(float t0, float t1) const override { return target->box2DBetween(t0, t1); }
  float lengthBetween(float t0, float t1) const override { return target->lengthBetween(t0, t1); }
  float closestParameter(const Vector3D& p, float* t) const override { return target->closestParameter(p, t); }
  float closestParameterBetween(float t0, float t1, const Vector3D& p, float* t) const override {
    return target->closestParameterBetween(t0, t1, p, t);
  }
  bool isClosed() const override { return target->isClosed(); }
  float valueAt(float t, int32_t* status, int32_t component, int32_t variant) const override {
    return target->valueAt(t, status, component, variant);
  }
  Vector3D vectorValueAt(float t, int32_t* status, int32_t component, int32_t variant) const override {
    return target->vectorValueAt(t, status, component, variant);
  }
  float length() const override { return target->length(); }
  Vector3D startPoint() const override { return target->startPoint(); }
  Vector3D endPoint() const override { return target->endPoint(); }
  float startParameter() const override { return target->startParameter(); }
  float endParameter() const override { return target->endParameter(); }
};

class CurveSegmentInstance : public CurveSegment {
  GEOMETRY_CLASS(CurveSegmentInstance, CurveSegment)
 public:
  Similarity3D placement;
  const CurveSegment* segment;

  // The identity placement of the shared default segment.
  CurveSegmentInstance();
  // A null segment gives the shared default segment, a null placement the
  // identity.
  CurveSegmentInstance(const CurveSegment* placed, const Similarity3D* where);
  explicit CurveSegmentInstance(std::istream& in);
  explicit CurveSegmentInstance(std::streambuf& in);
  void storeRecordText(std::ostream& out) const;
  void storeRecordBinary(std::streambuf& out) const;

  int32_t dimension() const override { return segment->dimension(); }
  int32_t topologicalDimension() const override { return segment->topologicalDimension(); }
  // The segment's box mapped through the placement.
  Box3D boundingBox() const override;
  Interval valueRange(int32_t* status, int32_t component, int32_t variant) const override {
    return segment->valueRange(status, component, variant);
  }
  Box3D vectorRange(int32_t* status, int32_t component, int32_t variant) const override {
    return segment->vectorRange(status, component, variant);
  }
  int32_t valueStatus(int32_t component, int32_t variant) const override {
    return segment->valueStatus(component, variant);
  }
  int32_t vectorStatus(int32_t component, int32_t variant) const override {
    return segment->vectorStatus(component, variant);
  }

  Vector3D pointAt(float t) const override { return placement.applyTo(segment->pointAt(t)); }
  Vector3D tangentAt(float t) const override { return segment->tangentAt(t); }
  Frame3D frameAt(float t) const override { return segment->frameAt(t); }
  float lengthBetween(float t0, float t1) const override { return placement.scale * segment->lengthBetween(t0, t1); }
  // The point mapped back into the segment's space; the distance there, in
  // the segment's own units.
  float closestParameter(const Vector3D& p, float* t) const override;
  bool isClosed() const override { return segment->isClosed(); }
  float valueAt(float t, int32_t* status, int32_t component, int32_t variant) const override {
    return segment->valueAt(t, status, component, variant);
  }
  Vector3D vectorValueAt(float t, int32_t* status, int32_t component, int32_t variant) const override {
    return segment->vectorValueAt(t, status, component, variant);
  }
  float length() const override { return placement.scale * segment->length(); }
  Vector3D startPoint() const override { return placement.applyTo(segment->startPoint()); }
  Vector3D endPoint() const override { return placement.applyTo(segment->endPoint()); }
  float startParameter() const override { return segment->startParameter(); }
  float endParameter() const override { return segment->endParameter(); }
};

}  // namespace geometry
