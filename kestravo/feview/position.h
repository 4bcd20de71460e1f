// Positions, lines and cuts.
//
// A position is a part that may carry a label point (owned; never stored,
// so every reader and every clone leaves it null) and answers values over
// its members: the length sum, minima and maxima of a component, integrals.
// The frame's beams and beam groups derive from it. A line is a position
// without behaviour of its own. A cut is a straight section through the
// system from start to end; its members are the pieces the view's cut
// computation adds (cut segments, owned). A plane cut refers to a part of the
// system world by class and number.
//
// Records: a position's is the part's. A cut's is the part's description
// (its segments are computed again after reading and are not stored), then
// start and end as three numbers each (a line of their own in text); a plane
// cut adds its reference as class and number. A cut's reference is never
// read back; a plane cut's is looked up in the system world when read.
#pragma once

#include <cstdint>

#include "kestravo/feview/part.h"
#include "kestravo/geometry/vector.h"

namespace feview {

// Selector bits of a position's value component.
enum : int32_t {
  positionMinimumBit = 0x20000,
  positionMaximumBit = 0x40000,
  positionIntegralBit = 0x100000,
  positionSelectorBits = 0xFF0000,  // cleared before a value range is asked
  positionLengthComponent = 1,
};

class FEViewPosition : public FEViewPart {
  GEOMETRY_CLASS(FEViewPosition, FEViewPart)
 public:
  FEViewPosition() = default;
  // Without members and label point.
  FEViewPosition(const FEViewPosition& other) : FEViewPart(other) {}
  FEViewPosition(int32_t number, const char* name) : FEViewPart(number, name) {}
  explicit FEViewPosition(std::istream& in, const MemberReader* reader = nullptr) : FEViewPart(in, reader) {}
  explicit FEViewPosition(std::streambuf& in, const BinaryMemberReader* reader = nullptr)
      : FEViewPart(in, reader) {}
  ~FEViewPosition() override;

  geometry::Geometric* labelPoint() const { return labelPoint_; }
  // Takes the point (deleting the one held before).
  void setLabelPoint(geometry::Geometric* point);

  // Bit 17 the minimum, bit 18 the maximum (wins over 17) of the component
  // over the members; bit 20 the integral; component 1 the sum of the
  // members' lengths with their statuses folded (8 without members); any
  // other component status 8.
  float value(int32_t* status, int32_t component, int32_t variant) const override;
  // GeoGroup's range over the members, the selector bits cleared.
  geometry::Interval valueRange(int32_t* status, int32_t component, int32_t variant) const override;

 private:
  geometry::Geometric* labelPoint_ = nullptr;
};

class FEViewLine : public FEViewPosition {
  GEOMETRY_CLASS(FEViewLine, FEViewPosition)
 public:
  using FEViewPosition::FEViewPosition;
  FEViewLine() = default;
  FEViewLine(const FEViewLine& other) = default;
};

class FEViewLineCut : public FEViewPosition {
  GEOMETRY_CLASS(FEViewLineCut, FEViewPosition)
 public:
  geometry::Vector3D start{}, end{};
  geometry::Geometric* reference = nullptr;  // a part of the system world, not owned; null: a free cut

  FEViewLineCut() = default;
  // The part, start, end and reference; no members, no label point.
  FEViewLineCut(const FEViewLineCut& other);
  FEViewLineCut(int32_t number, const char* title, const geometry::Vector3D& from, const geometry::Vector3D& to,
                geometry::Geometric* referenced);
  explicit FEViewLineCut(std::istream& in);
  explicit FEViewLineCut(std::streambuf& in);
  // Deletes the segments before the position and the part go.
  ~FEViewLineCut() override;
  void storeRecordText(std::ostream& out) const;
  void storeRecordBinary(std::streambuf& out) const;

  // "Schnitt", a blank and the number; "Schnitt" alone (cut to the buffer)
  // for a length of 9 or less; null for a length of 0 or less.
  const char* displayName(char* buffer, int32_t length) const override;

  // Start and end, through the reference's unmapping when there is one.
  geometry::Vector3D startPoint() const;
  geometry::Vector3D endPoint() const;

  // Shortens the cut to the span of its cut segments (their parameters are
  // distances from the start) and keeps those parameters distances from the
  // new start; nothing without segments or for a cut of length 0.
  void clipToHits();
};

class FEViewPlaneLineCut : public FEViewLineCut {
  GEOMETRY_CLASS(FEViewPlaneLineCut, FEViewLineCut)
 public:
  using FEViewLineCut::FEViewLineCut;
  FEViewPlaneLineCut() = default;
  FEViewPlaneLineCut(const FEViewPlaneLineCut& other) = default;
  // The cut, then the reference looked up in the system world.
  explicit FEViewPlaneLineCut(std::istream& in);
  explicit FEViewPlaneLineCut(std::streambuf& in);
  // The cut's record and its reference; a cut without reference cannot be
  // stored and fails the stream (clears binStreamOk).
  void storeRecordText(std::ostream& out) const;
  void storeRecordBinary(std::streambuf& out) const;
};

// The longest class name of a plane cut's reference.
constexpr int32_t referenceClassNameMax = 79;

// The object of world that a stored reference names: the first member at
// any depth with that number whose class is exactly the named one. Null
// without world or match; null with the stream bad (binStreamOk cleared)
// when the reference cannot be read or names an unknown class.
[[nodiscard]] geometry::Geometric* readWorldReference(std::istream& in, const geometry::GeoGroup* world);
[[nodiscard]] geometry::Geometric* readWorldReferenceBinary(std::streambuf& in, const geometry::GeoGroup* world);

// The order of a cut's members: line segments first, by start and then end
// parameter (a NaN sorts first); other members by address.
int32_t compareCutSegments(const geometry::Geometric* a, const geometry::Geometric* b);

}  // namespace feview
