// Edges: straight segments of the FE model with an object number, the
// border of an area element, a piece of a beam, or the piece of a cut inside
// one area element. An edge is a LineSegment with an object description; its
// ends are vertices the model owns. A line edge adds its parameter range on
// the line it belongs to. A cut segment's ends are its own two points on the
// element's area.
//
// Records: the object description, the segment's ends (object references),
// and for line edges the two parameters (a line each in text). A cut
// segment's points are written as its ends but read back as two default
// points on the area: the points read are dropped.
#pragma once

#include <cstdint>

#include "kestravo/feview/descriptions.h"
#include "kestravo/geometry/line_segment.h"
#include "kestravo/geometry/points.h"

namespace geometry {
class Area;
}

namespace feview {

class FEViewEdge : public FEViewObjectDesc, public geometry::LineSegment {
  GEOMETRY_CLASS(FEViewEdge, geometry::LineSegment)
 public:
  FEViewEdge() = default;
  FEViewEdge(const FEViewEdge& other) = default;
  FEViewEdge(int32_t n, const geometry::Point* from, const geometry::Point* to) : LineSegment(from, to) {
    FEViewObjectDesc::number = n;
  }
  explicit FEViewEdge(std::istream& in) : FEViewObjectDesc(in), LineSegment(in) {}
  explicit FEViewEdge(std::streambuf& in) : FEViewObjectDesc(in), LineSegment(in) {}
  void storeRecordText(std::ostream& out) const;
  void storeRecordBinary(std::streambuf& out) const;

  geometry::Geometric* parent() const override { return FEViewObjectDesc::parent; }
  geometry::Geometric* owner() const override { return FEViewObjectDesc::parent; }
  void setParent(geometry::Geometric* p) override { FEViewObjectDesc::parent = p; }
  // The number as "%d", cut to length - 1 characters; null for length <= 0.
  const char* displayName(char* buffer, int32_t length) const override;
  int32_t number() const override { return FEViewObjectDesc::number; }
  bool showInfo(int32_t mode, void* context) override { return FEViewObjectDesc::showInfo(*this, mode, context); }
};

class FEViewAreaEdge : public FEViewEdge {
  GEOMETRY_CLASS(FEViewAreaEdge, FEViewEdge)
 public:
  using FEViewEdge::FEViewEdge;
  FEViewAreaEdge() = default;
  FEViewAreaEdge(const FEViewAreaEdge& other) = default;
};

class FEViewLineEdge : public FEViewEdge {
  GEOMETRY_CLASS(FEViewLineEdge, FEViewEdge)
 public:
  FEViewLineEdge() = default;
  FEViewLineEdge(const FEViewLineEdge& other) = default;
  FEViewLineEdge(int32_t n, const geometry::Point* from, const geometry::Point* to, float startAt, float endAt)
      : FEViewEdge(n, from, to), startParameter_(startAt), endParameter_(endAt) {}
  explicit FEViewLineEdge(std::istream& in);
  explicit FEViewLineEdge(std::streambuf& in);
  void storeRecordText(std::ostream& out) const;
  void storeRecordBinary(std::streambuf& out) const;

  float startParameter() const override { return startParameter_; }
  float endParameter() const override { return endParameter_; }
  void setParameters(float startAt, float endAt) {
    startParameter_ = startAt;
    endParameter_ = endAt;
  }

 private:
  float startParameter_ = 0, endParameter_ = 0;
};

// Where a cut line crosses an area element: the cut-line parameter and the
// area parameters where it enters, then where it leaves.
struct CutHit {
  float tIn, uIn, vIn, tOut, uOut, vOut;
};

class FEViewLineCutAreaSegment : public FEViewLineEdge {
  GEOMETRY_CLASS(FEViewLineCutAreaSegment, FEViewLineEdge)
 public:
  // Both ends the default point on the area, held by the segment.
  FEViewLineCutAreaSegment();
  // The number, parent, parameters and points; the ends are the copy's own.
  FEViewLineCutAreaSegment(const FEViewLineCutAreaSegment& other);
  FEViewLineCutAreaSegment& operator=(const FEViewLineCutAreaSegment&) = delete;
  // From the hit: parameters tIn and tOut, the ends at (uIn, vIn) and
  // (uOut, vOut) on area.
  FEViewLineCutAreaSegment(int32_t n, const geometry::Area* area, const CutHit& hit);
  explicit FEViewLineCutAreaSegment(std::istream& in);
  explicit FEViewLineCutAreaSegment(std::streambuf& in);

  const geometry::PointOnArea& startOnArea() const { return startOnArea_; }
  const geometry::PointOnArea& endOnArea() const { return endOnArea_; }

  // The interval between the component's values at the two ends (the end
  // asked only when the start has one); empty with the last status when
  // either has none.
  geometry::Interval valueRange(int32_t* status, int32_t component, int32_t variant) const override;

 private:
  // The ends read with the record are not the segment's: they are dropped
  // and the segment's own points take their place.
  void takeOwnEnds();

  geometry::PointOnArea startOnArea_, endOnArea_;
};

}  // namespace feview
