/*
 * Stores and reads the edge classes and gives a cut segment ends of its own. A derived edge stores
 * its base's record first and its own fields after it, and the stream constructors read in the
 * same order. The inherited start and end pointers normally lead to points kept elsewhere; a cut
 * segment turns them to its two member points, so its constructors set them in the body, once the
 * base is built.
 */
#include "kestravo/feview/edge.h"

#include <cstdio>

#include "kestravo/geometry/area.h"
#include "kestravo/geometry/planes.h"
#include "kestravo/toolkit/binfield.h"
#include "kestravo/toolkit/obj_id.h"

namespace feview {

GEOMETRY_REGISTER_CLASS(FEViewEdge, 553);
GEOMETRY_REGISTER_CLASS(FEViewAreaEdge, 573);
GEOMETRY_REGISTER_CLASS(FEViewLineEdge, 571);
GEOMETRY_REGISTER_CLASS(FEViewLineCutAreaSegment, 567);

// ---- edges ----

void FEViewEdge::storeRecordText(std::ostream& out) const {
  FEViewObjectDesc::storeRecordText(out);
  LineSegment::storeRecordText(out);
}

void FEViewEdge::storeRecordBinary(std::streambuf& out) const {
  FEViewObjectDesc::storeRecordBinary(out);
  LineSegment::storeRecordBinary(out);
}

const char* FEViewEdge::displayName(char* buffer, int32_t length) const {
  if (!buffer || length <= 0) return nullptr;
  // The qualified name picks the field, since number alone names the virtual function in this
  // class. snprintf cuts and terminates: with length 3 the number 1234 becomes "12".
  std::snprintf(buffer, size_t(length), "%d", FEViewObjectDesc::number);
  return buffer;
}

// ---- line edges ----

FEViewLineEdge::FEViewLineEdge(std::istream& in) : FEViewEdge(in) { in >> startParameter_ >> endParameter_; }

FEViewLineEdge::FEViewLineEdge(std::streambuf& in) : FEViewEdge(in) {
  toolkit::binReadFloat(in, startParameter_);
  toolkit::binReadFloat(in, endParameter_);
}

void FEViewLineEdge::storeRecordText(std::ostream& out) const {
  FEViewEdge::storeRecordText(out);
  out << double(startParameter_) << '\n' << double(endParameter_) << '\n';
}

// The floats carry no separator or name, so their order here must match the reads of the streambuf
// constructor.
void FEViewLineEdge::storeRecordBinary(std::streambuf& out) const {
  FEViewEdge::storeRecordBinary(out);
  toolkit::binWriteFloat(out, startParameter_);
  toolkit::binWriteFloat(out, endParameter_);
}

// ---- cut segments ----

FEViewLineCutAreaSegment::FEViewLineCutAreaSegment() {
  start = &startOnArea_;
  end = &endOnArea_;
}

FEViewLineCutAreaSegment::FEViewLineCutAreaSegment(const FEViewLineCutAreaSegment& other)
    : FEViewLineEdge(other), startOnArea_(other.startOnArea_), endOnArea_(other.endOnArea_) {
  // The ends must lead to this object's members; pointers kept from the other segment would dangle
  // once it is destroyed.
  start = &startOnArea_;
  end = &endOnArea_;
}

// The base gets null ends because the member points are constructed after it; the body fills the
// points and then hooks them up.
FEViewLineCutAreaSegment::FEViewLineCutAreaSegment(int32_t n, const geometry::Area* area, const CutHit& hit)
    : FEViewLineEdge(n, nullptr, nullptr, hit.tIn, hit.tOut) {
  const float in[2] = {hit.uIn, hit.vIn}, out[2] = {hit.uOut, hit.vOut};
  startOnArea_ = geometry::PointOnArea(area, in);
  endOnArea_ = geometry::PointOnArea(area, out);
  start = &startOnArea_;
  end = &endOnArea_;
}

FEViewLineCutAreaSegment::FEViewLineCutAreaSegment(std::istream& in) : FEViewLineEdge(in) { takeOwnEnds(); }

FEViewLineCutAreaSegment::FEViewLineCutAreaSegment(std::streambuf& in) : FEViewLineEdge(in) { takeOwnEnds(); }

void FEViewLineCutAreaSegment::takeOwnEnds() {
  // Without an object-id context every object read is new and held by
  // nothing else: the points and their areas go. Inside one they may be
  // shared, and the context keeps them.
  if (!toolkit::currentObjIDReader) {
    for (const geometry::Point* read : {start, end}) {
      if (read == &geometry::defaultPoint || (read == end && end == start)) continue;
      if (read->isKindOf(geometry::PointOnArea::desc)) {
        const geometry::Area* area = static_cast<const geometry::PointOnArea*>(read)->area;
        if (area != &geometry::defaultArea) delete area;
      }
      delete read;
    }
  }
  // This comes last because the loop above still needs the pointers that the base read.
  start = &startOnArea_;
  end = &endOnArea_;
}

geometry::Interval FEViewLineCutAreaSegment::valueRange(int32_t* status, int32_t component, int32_t variant) const {
  int32_t st = geometry::geoNoValue;
  const float a = startOnArea_.valueAt(&st, component, variant);
  float b = 0;
  if (st == geometry::geoOk) b = endOnArea_.valueAt(&st, component, variant);
  if (status) *status = st;
  if (st != geometry::geoOk) return geometry::Interval{};
  // The lower value goes first: 7 at the start and 3 at the end give Interval(3, 7).
  return a <= b ? geometry::Interval(a, b) : geometry::Interval(b, a);
}

}  // namespace feview
