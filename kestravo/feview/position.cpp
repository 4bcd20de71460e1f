/*
 * Answers values over a position's members, and keeps, clips, names and stores cuts. A value
 * request is sorted by its selector bits into a range, an integral or a length sum. A cut's
 * segments hold distances from its start, so clipping has to change the end points and the
 * segments together, after the segments have been added. A plane cut finds its reference in the
 * system world while it is being read, so that world must be filled beforehand.
 */
#include "kestravo/feview/position.h"

#include <algorithm>
#include <cstdio>
#include <iomanip>
#include <utility>
#include <vector>

#include "kestravo/feview/edge.h"
#include "kestravo/feview/world.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/toolkit/binfield.h"
#include "kestravo/toolkit/object_stream.h"

namespace feview {

GEOMETRY_REGISTER_CLASS(FEViewPosition, 565);
GEOMETRY_REGISTER_CLASS(FEViewLine, 574);
GEOMETRY_REGISTER_CLASS(FEViewLineCut, 566);
GEOMETRY_REGISTER_CLASS(FEViewPlaneLineCut, 585);

namespace {

// Where a plane cut's reference is looked up: the shell's system world.
const geometry::GeoGroup* referenceWorld() { return kestravo::viewerState().systemWorld; }

void collectCutSegments(const geometry::GeoGroup& group, std::vector<FEViewLineCutAreaSegment*>& segments) {
  for (int32_t i = 0; i < group.count(); ++i) {
    geometry::Geometric* m = group.at(i);
    if (m->isKindOf(FEViewLineCutAreaSegment::desc)) segments.push_back(static_cast<FEViewLineCutAreaSegment*>(m));
    else if (geometry::GeoGroup* sub = m->asGroup()) collectCutSegments(*sub, segments);
  }
}

// A missing world or match gives a plain null and leaves the stream good; the callers report only
// an unreadable reference or an unknown class.
geometry::Geometric* findExact(const geometry::GeoGroup* world, const toolkit::ClassDesc* cls, int32_t number) {
  return world ? world->findByNumber(number, cls, true) : nullptr;
}

}  // namespace

// ---- positions ----

FEViewPosition::~FEViewPosition() { delete labelPoint_; }

void FEViewPosition::setLabelPoint(geometry::Geometric* point) {
  // Without this test, setting the held point again would delete it and keep a dangling pointer.
  if (point == labelPoint_) return;
  delete labelPoint_;
  labelPoint_ = point;
}

float FEViewPosition::value(int32_t* status, int32_t component, int32_t variant) const {
  int32_t st = geometry::geoNoValue;
  float result = 0;
  if (component & (positionMinimumBit | positionMaximumBit)) {
    // The range branch comes first, so it also wins over the integral bit. Component 0x120003
    // loses the minimum bit here and the integral bit in valueRange, which leaves component 3, and
    // r.min is returned.
    const geometry::Interval r =
        valueRange(&st, component & ~(positionMinimumBit | positionMaximumBit), variant);
    result = component & positionMaximumBit ? r.max : r.min;
  } else if (component & positionIntegralBit) {
    const geometry::IntegralResult i = integral(component & ~positionIntegralBit, 0);
    st = i.status;
    result = i.integral;
  } else if (component == positionLengthComponent) {
    int32_t folded = 0;
    for (int32_t i = 0; i < count(); ++i) {
      int32_t memberStatus = geometry::geoNoValue;
      const float length = at(i)->value(&memberStatus, positionLengthComponent, variant);
      // A member without a length adds nothing to the sum, yet its status still enters the fold:
      // lengths 2 and 3 beside a failed member sum to 5.
      if (memberStatus == geometry::geoOk) result += length;
      folded |= memberStatus;
    }
    st = geometry::combineGeoStatus(folded);
  }
  if (status) *status = st;
  return result;
}

geometry::Interval FEViewPosition::valueRange(int32_t* status, int32_t component, int32_t variant) const {
  return GeoGroup::valueRange(status, component & ~positionSelectorBits, variant);
}

// ---- cuts ----

FEViewLineCut::FEViewLineCut(const FEViewLineCut& other)
    : FEViewPosition(other), start(other.start), end(other.end), reference(other.reference) {}

FEViewLineCut::FEViewLineCut(int32_t number, const char* title, const geometry::Vector3D& from,
                             const geometry::Vector3D& to, geometry::Geometric* referenced)
    : FEViewPosition(number, title), start(from), end(to), reference(referenced) {}

// The part's description alone: a cut's segments are not stored.
FEViewLineCut::FEViewLineCut(std::istream& in) : FEViewPosition(in) {
  geometry::Vector3D::readText(start, in);
  geometry::Vector3D::readText(end, in);
}

FEViewLineCut::FEViewLineCut(std::streambuf& in) : FEViewPosition(in) {
  geometry::Vector3D::readBinary(start, in);
  geometry::Vector3D::readBinary(end, in);
}

FEViewLineCut::~FEViewLineCut() { deleteMembers(); }

void FEViewLineCut::storeRecordText(std::ostream& out) const {
  // Goes straight to the description, because FEViewPart's version would add the member list,
  // while the reading constructor expects start right after the description.
  FEViewPartDesc::storeRecordText(out);
  geometry::Vector3D::writeText(start, out);
  geometry::Vector3D::writeText(end, out);
}

void FEViewLineCut::storeRecordBinary(std::streambuf& out) const {
  FEViewPartDesc::storeRecordBinary(out);
  geometry::Vector3D::writeBinary(start, out);
  geometry::Vector3D::writeBinary(end, out);
}

const char* FEViewLineCut::displayName(char* buffer, int32_t length) const {
  if (!buffer || length <= 0) return nullptr;
  // "Schnitt", a blank and one digit need 10 bytes with the terminator, so 9 cannot hold any
  // number.
  if (length <= 9) std::snprintf(buffer, size_t(length), "Schnitt");
  else std::snprintf(buffer, size_t(length), "Schnitt %d", number());
  return buffer;
}

// start is kept in the reference's mapped coordinates and converted at each call, so the stored
// value is not what a caller should draw from.
geometry::Vector3D FEViewLineCut::startPoint() const { return reference ? reference->unmapPoint(start) : start; }

geometry::Vector3D FEViewLineCut::endPoint() const { return reference ? reference->unmapPoint(end) : end; }

// For a cut from x = 0 to 10 with segments 2 to 5 and 4 to 8, tmin is 2, tmax 8, a 0.2 and b 0.8.
// The cut then runs from 2 to 8 and the segments become 0 to 3 and 2 to 6.
void FEViewLineCut::clipToHits() {
  std::vector<FEViewLineCutAreaSegment*> segments;
  collectCutSegments(*this, segments);
  if (segments.empty()) return;
  float tmin = segments[0]->startParameter(), tmax = segments[0]->endParameter();
  for (const FEViewLineCutAreaSegment* s : segments) {
    tmin = std::min(tmin, s->startParameter());
    tmax = std::max(tmax, s->endParameter());
  }
  const float r = (end - start).length();
  // Guards the divisions below; written this way it also stops on a NaN length.
  if (!(r > 0)) return;
  const float a = tmin / r, b = tmax / r;
  // Both new ends are interpolated between the old ones, so the old start must outlive the change
  // to start.
  const geometry::Vector3D oldStart = start;
  const bool startMoves = a > 0;
  if (startMoves) start = (1 - a) * oldStart + a * end;
  if (b < 1) end = (1 - b) * oldStart + b * end;
  else if (!startMoves) return;
  for (FEViewLineCutAreaSegment* s : segments) s->setParameters(s->startParameter() - tmin, s->endParameter() - tmin);
}

// ---- plane cuts ----

FEViewPlaneLineCut::FEViewPlaneLineCut(std::istream& in) : FEViewLineCut(in) {
  // The base constructor has consumed the description, start and end by now, so the stream stands
  // at the reference.
  reference = readWorldReference(in, referenceWorld());
}

FEViewPlaneLineCut::FEViewPlaneLineCut(std::streambuf& in) : FEViewLineCut(in) {
  reference = readWorldReferenceBinary(in, referenceWorld());
}

void FEViewPlaneLineCut::storeRecordText(std::ostream& out) const {
  FEViewLineCut::storeRecordText(out);
  if (reference) geometry::writeNumberRefText(out, *reference);
  else out.setstate(std::ios::badbit);
}

void FEViewPlaneLineCut::storeRecordBinary(std::streambuf& out) const {
  FEViewLineCut::storeRecordBinary(out);
  if (reference) geometry::writeNumberRefBinary(out, *reference);
  else toolkit::binStreamOk = false;
}

geometry::Geometric* readWorldReference(std::istream& in, const geometry::GeoGroup* world) {
  // The width set on the extraction keeps room for the terminator: at most 79 characters are
  // stored, and the rest of a longer name is left for the number to read.
  char name[referenceClassNameMax + 1];
  int32_t number = 0;
  in >> std::setw(sizeof name) >> name >> number;
  const toolkit::ClassDesc* cls = in.fail() ? nullptr : toolkit::classDescByName(name);
  if (!cls) {
    in.setstate(std::ios::badbit);
    return nullptr;
  }
  return findExact(world, cls, number);
}

geometry::Geometric* readWorldReferenceBinary(std::streambuf& in, const geometry::GeoGroup* world) {
  uint32_t classNumber = 0;
  int32_t number = 0;
  toolkit::binReadUInt(in, classNumber);
  toolkit::binReadInt(in, number);
  // The flag is not reset here, so a failure earlier in the record also ends in the null return
  // below.
  const toolkit::ClassDesc* cls = toolkit::binStreamOk ? toolkit::classDescByNumber(int32_t(classNumber)) : nullptr;
  if (!cls) {
    toolkit::binStreamOk = false;
    return nullptr;
  }
  return findExact(world, cls, number);
}

// A negative result puts a before b. Segments 0 to 3 and 0 to 5 tie on the start, so the ends
// decide and the first comes earlier. A null counts as a member that is no segment and so sorts
// behind the segments.
int32_t compareCutSegments(const geometry::Geometric* a, const geometry::Geometric* b) {
  const bool aSegment = a && a->isKindOf(geometry::LineSegment::desc);
  const bool bSegment = b && b->isKindOf(geometry::LineSegment::desc);
  if (!aSegment && !bSegment) return a < b ? -1 : a > b ? 1 : 0;
  if (!aSegment) return 1;
  if (!bSegment) return -1;
  const auto* sa = static_cast<const geometry::LineSegment*>(a);
  const auto* sb = static_cast<const geometry::LineSegment*>(b);
  for (const auto& [pa, pb] : {std::pair{sa->startParameter(), sb->startParameter()},
                               std::pair{sa->endParameter(), sb->endParameter()}}) {
    if (pa > pb) return 1;
    if (!(pa == pb)) return -1;  // smaller, or a NaN
  }
  return 0;
}

}  // namespace feview
