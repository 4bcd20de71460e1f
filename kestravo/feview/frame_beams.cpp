/*
 * Builds frame beams and beam groups from their records, stores them, and answers value queries on
 * them. When a beam is read from text, its base constructor runs readBeamSections, which adds the
 * sections to the part and leaves the beam's own fields in a SectionRead; the beam's members take
 * them over afterwards, and finishRead derives the orientation and label point. Sections hand
 * results on to their vertices and pass most value queries up to their owner. Group queries
 * combine the members' answers, leaving out rigid links when another beam is present.
 */
#include "kestravo/feview/frame_beams.h"

#include <cstdio>
#include <memory>

#include "kestravo/feview/model_functions.h"
#include "kestravo/geometry/text_records.h"
#include "kestravo/toolkit/binfield.h"
#include "kestravo/toolkit/obj_id.h"
#include "platform/window/events.h"

namespace feview {

using geometry::Quaternion;
using geometry::Vector2D;
using geometry::Vector3D;

// Gives the turn about the y axis that brings the x axis into the direction from a to b, seen in
// the x-z plane; a difference in y has no effect. The angle is negated because a right-handed
// positive turn about y carries x towards minus z. For b straight along plus z from a, the turn is
// a quarter circle.
Quaternion orientationFromPoints(const Vector3D& a, const Vector3D& b) {
  const float angle = Vector2D::angleBetween(Vector2D(1, 0), Vector2D(b.x - a.x, b.z - a.z));
  return Quaternion::fromAxisAngle(Vector3D::unitY, -angle);
}

// ---- sections ----

ROFA2DBeamEdge::ROFA2DBeamEdge(int32_t number, ROFA2DBeamVertex* a, ROFA2DBeamVertex* b, const Quaternion& rotation)
    : FEViewLineEdge(number, a, b, a->t, b->t), orientation(rotation), ownsVertices_(true) {}

ROFA2DBeamEdge::ROFA2DBeamEdge(std::istream& in) : FEViewLineEdge(in) { Quaternion::readText(orientation, in); }

ROFA2DBeamEdge::ROFA2DBeamEdge(std::streambuf& in) : FEViewLineEdge(in) { Quaternion::readBinary(orientation, in); }

// Vertices are deleted only by an edge marked as their owner, which the constructor taking two
// vertices does. The section reader makes two new vertices for each section, so neighbouring
// sections share none even where they meet at the same position.
ROFA2DBeamEdge::~ROFA2DBeamEdge() {
  if (!ownsVertices_) return;
  delete start;
  delete end;
}

void ROFA2DBeamEdge::storeRecordText(std::ostream& out) const {
  FEViewLineEdge::storeRecordText(out);
  Quaternion::writeText(orientation, out);
}

// The rotation follows the line edge's fields, which is where the streambuf constructor expects
// it.
void ROFA2DBeamEdge::storeRecordBinary(std::streambuf& out) const {
  FEViewLineEdge::storeRecordBinary(out);
  Quaternion::writeBinary(orientation, out);
}

// The length is the section's own, while other components are answered by the owner. The same
// length component asked of the beam gives the beam's whole length. A section without an owner
// falls back to the base.
float ROFA2DBeamEdge::value(int32_t* status, int32_t component, int32_t variant) const {
  *status = geometry::geoOk;
  if (component == positionLengthComponent) return length();
  if (const geometry::Geometric* beam = owner()) return beam->value(status, component, variant);
  return Geometric::value(status, component, variant);
}

// The results belong to the vertices, so the section passes the stream to the start and then to
// the end, in the order the writers use. The ends are held as pointers to const, hence the cast
// before a call that changes them.
void ROFA2DBeamEdge::readResultsText(std::istream& in, const geometry::ResultReadContext* context) {
  const_cast<geometry::Point*>(start)->readResultsText(in, context);
  const_cast<geometry::Point*>(end)->readResultsText(in, context);
}

void ROFA2DBeamEdge::readResultsBinary(std::streambuf& in, const geometry::ResultReadContext* context) {
  const_cast<geometry::Point*>(start)->readResultsBinary(in, context);
  const_cast<geometry::Point*>(end)->readResultsBinary(in, context);
}

// Start before end, as in the readers; swapping the two here would give each vertex the other's
// results when read back.
void ROFA2DBeamEdge::writeResultsText(std::ostream& out) const {
  start->writeResultsText(out);
  end->writeResultsText(out);
}

void ROFA2DBeamEdge::writeResultsBinary(std::streambuf& out) const {
  start->writeResultsBinary(out);
  end->writeResultsBinary(out);
}

// ---- beams ----

// What the section reader finds, kept apart from the beam while the beam's
// bases are still being built.
struct ROFA2DBeam::SectionRead {
  // Holds the address of this same object as its data, so the SectionRead must not be copied or
  // moved before the reading is done: a copy's reader would still write into the first one.
  MemberReader reader;
  int32_t startNodeNumber = 0, endNodeNumber = 0;
  uint32_t markFlags = 0;
  // Stays -1 when the file's family value is not one of the three known ones.
  int32_t familyIndex = -1;
  uint32_t beamCode = 0, flags = 0;
  float sectionValues[beamSectionValueCount] = {};
  // These point to vertices that belong to the sections' edges; nothing is deleted through them.
  ROFA2DBeamVertex *firstVertex = nullptr, *lastVertex = nullptr;
  ROFA2DBeamVertex *firstInnerVertex = nullptr, *lastInnerVertex = nullptr;

  SectionRead();
};

namespace {

// A vertex record; null with the stream failed when it could not be read.
ROFA2DBeamVertex* readVertex(std::istream& in, int32_t family) {
  auto vertex = std::make_unique<ROFA2DBeamVertex>(in);
  // good() is also false at end of file, so a vertex whose last number ends exactly with the
  // stream counts as unread. Setting failbit lets callers that test only for failure see this too.
  if (!in.good()) {
    in.setstate(std::ios::failbit);
    return nullptr;
  }
  vertex->resultFamily = family;
  return vertex.release();
}

bool readBeamSections(FEViewPart* part, std::istream& in, geometry::Geometric* parent, const void* data);

}  // namespace

ROFA2DBeam::SectionRead::SectionRead() : reader{&readBeamSections, this} {}

namespace {

// Reads the beam's head fields, then the section count, then for each section a number and two
// vertices. Each section becomes an edge added to the part. False is returned with failbit set
// when a count, number or vertex is bad or the part refuses an edge; sections added before that
// are not taken back here.
bool readBeamSections(FEViewPart* part, std::istream& in, geometry::Geometric* parent, const void* data) {
  // The reader interface passes its data as const, but this data is where the findings are
  // written, so the const is cast away.
  auto& read = *static_cast<ROFA2DBeam::SectionRead*>(const_cast<void*>(data));
  uint32_t fileFamily = 0;
  in >> read.startNodeNumber >> read.endNodeNumber >> read.markFlags >> fileFamily >> read.beamCode >> read.flags;
  geometry::readFloats(in, read.sectionValues, beamSectionValueCount);
  // File value 2, 3, 1: beam family 0, 1, 2 and vertex family 1, 2, 3.
  int32_t vertexFamily = vertexFamilyNone;
  switch (fileFamily) {
    case 2: read.familyIndex = 0, vertexFamily = vertexFamily1; break;
    case 3: read.familyIndex = 1, vertexFamily = vertexFamily2; break;
    case 1: read.familyIndex = 2, vertexFamily = vertexFamily3; break;
    // An unknown family is no read error: the vertices get vertexFamilyNone and reading goes on.
    default: read.familyIndex = -1; break;
  }
  // The end zones, measured from the first vertex's position.
  const float length = read.sectionValues[0];
  // The tolerance keeps a vertex lying on a zone limit from being lost to rounding. With length
  // 10, sectionValues[3] = 2 and sectionValues[5] = 3 it is about 0.0001, so lo is 1.9999 and hi
  // is 7.0001.
  const float tolerance = length * 9.9999997e-06f;
  float lo = read.sectionValues[3] - tolerance;
  float hi = length - read.sectionValues[5] + tolerance;

  int32_t count = 0;
  in >> count;
  // Checked before the loop: a count of 0 fails just like one above beamSectionMax, since a beam
  // needs a first and a last vertex.
  if (!in.good() || count < 1 || count > beamSectionMax) {
    in.setstate(std::ios::failbit);
    return false;
  }
  for (int32_t i = 0; i < count; ++i) {
    int32_t number = 0;
    in >> number;
    if (!in.good() || number < 1) {
      in.setstate(std::ios::failbit);
      return false;
    }
    // The unique_ptr keeps the vertex until the edge takes it over, so an early return for a bad
    // second vertex frees this one.
    std::unique_ptr<ROFA2DBeamVertex> a(readVertex(in, vertexFamily));
    if (!a) return false;
    if (i == 0) {
      // Positions need not begin at 0, so the first vertex shifts both limits once. If its t is
      // 0.5, the limits of the example become 2.4999 and 7.5001.
      lo += a->t;
      hi += a->t;
      read.firstVertex = a.get();
    }
    // Only the start vertices of sections are tried, and the first one not below lo is kept. With
    // sections starting at 0.5, 2.5 and 7.5, that is the one at 2.5.
    if (!read.firstInnerVertex && !(a->t < lo)) read.firstInnerVertex = a.get();
    std::unique_ptr<ROFA2DBeamVertex> b(readVertex(in, vertexFamily));
    if (!b) return false;
    if (i == count - 1) read.lastVertex = b.get();
    // Only end vertices are tried, and a later one within hi replaces an earlier one. With
    // sections ending at 2.5, 7.5 and 10.5, the one at 7.5 remains.
    if (b->t <= hi) read.lastInnerVertex = b.get();
    const Quaternion rotation = orientationFromPoints(a->at, b->at);
    // Plain pointers are kept because release() on the next line empties both owners, and the
    // parents are set only after the part has accepted the edge.
    ROFA2DBeamVertex *first = a.get(), *second = b.get();
    auto edge = std::make_unique<ROFA2DBeamEdge>(number, a.release(), b.release(), rotation);
    // The unique_ptr gives up the edge only after add has succeeded; a refused edge is deleted
    // here together with its vertices.
    if (!in.good() || !part->add(edge.get())) {
      std::printf("FEHLER bei Abschnitt %d\n", number);
      std::fflush(stdout);
      in.setstate(std::ios::failbit);
      return false;
    }
    // A vertex's parent is its section, and the section's parent is the object that
    // ROFA2DBeamEdge::value asks for components other than the length.
    first->setParent(edge.get());
    second->setParent(edge.get());
    edge.release()->setParent(parent);
    if (IsBusyFct) IsBusyFct();
  }
  return true;
}

}  // namespace

// The temporary SectionRead lives until the delegated constructor has finished, so the address in
// its reader stays valid during the whole read.
ROFA2DBeam::ROFA2DBeam(std::istream& in) : ROFA2DBeam(in, SectionRead()) {}

// Bases are built before members, so the reader has filled `read` by the time the initialisers
// below copy from it. Moving any of these values to before the base call would take over the
// defaults.
ROFA2DBeam::ROFA2DBeam(std::istream& in, SectionRead&& read)
    : FEViewPosition(in, &read.reader),
      startNodeNumber(read.startNodeNumber),
      endNodeNumber(read.endNodeNumber),
      markFlags(read.markFlags),
      familyIndex(read.familyIndex),
      beamCode(read.beamCode),
      flags(read.flags),
      activeFlags(read.flags),
      firstVertex(read.firstVertex),
      lastVertex(read.lastVertex),
      firstInnerVertex(read.firstInnerVertex),
      lastInnerVertex(read.lastInnerVertex) {
  for (int32_t i = 0; i < beamSectionValueCount; ++i) sectionValues[i] = read.sectionValues[i];
  // Node numbers can be resolved only inside an object-id context. A number that is not found, or
  // that belongs to an object of another class, gives a null node; the number itself is kept
  // either way.
  if (toolkit::ObjIDReader* context = toolkit::currentObjIDReader) {
    auto node = [context](int32_t number) -> ROFA2DNode* {
      toolkit::Thing* found = context->lookup(number);
      return found && found->isKindOf(ROFA2DNode::desc) ? static_cast<ROFA2DNode*>(found) : nullptr;
    };
    startNode = node(startNodeNumber);
    endNode = node(endNodeNumber);
  }
  finishRead();
  // The constructor reports a failure only by this message and the stream's state, so the caller
  // must test the stream before using the beam.
  if (!in.good()) {
    std::printf("Lesefehler: %s %d\n", desc.name, FEViewPartDesc::number);
    std::fflush(stdout);
  }
}

// The family is stored here as the index itself, without the mapping of the text reader: a 2 stays
// 2, whereas in the text form it becomes 0. No vertex pointers are set from this record, and
// activeFlags starts equal to flags.
ROFA2DBeam::ROFA2DBeam(std::streambuf& in) : FEViewPosition(in) {
  toolkit::binReadLong(in, startNodeNumber);
  toolkit::binReadLong(in, endNodeNumber);
  toolkit::binReadULong(in, markFlags);
  toolkit::binReadLong(in, familyIndex);
  toolkit::binReadULong(in, beamCode);
  toolkit::binReadULong(in, flags);
  toolkit::binReadFloats(in, sectionValues, beamSectionValueCount);
  activeFlags = flags;
  finishRead();
}

// The vertex, node and record pointers are copied as they stand, so both beams refer to the same
// objects. The copy may use them only as long as those objects live.
ROFA2DBeam::ROFA2DBeam(const ROFA2DBeam& other)
    : FEViewPosition(other),
      orientation(other.orientation),
      startNodeNumber(other.startNodeNumber),
      endNodeNumber(other.endNodeNumber),
      markFlags(other.markFlags),
      familyIndex(other.familyIndex),
      beamCode(other.beamCode),
      flags(other.flags),
      activeFlags(other.activeFlags),
      firstVertex(other.firstVertex),
      lastVertex(other.lastVertex),
      firstInnerVertex(other.firstInnerVertex),
      lastInnerVertex(other.lastInnerVertex),
      startNode(other.startNode),
      endNode(other.endNode),
      beamRecord(other.beamRecord),
      stationCount(other.stationCount),
      stations(other.stations) {
  for (int32_t i = 0; i < beamSectionValueCount; ++i) sectionValues[i] = other.sectionValues[i];
}

// Runs after the vertex pointers and sectionValues are set, because both results are derived from
// them. The orientation follows the line from the first to the last vertex and stays the identity
// when either is missing.
void ROFA2DBeam::finishRead() {
  orientation.setIdentity();
  if (firstVertex && lastVertex) orientation = orientationFromPoints(firstVertex->at, lastVertex->at);
  updateLabelPoint();
}

void ROFA2DBeam::updateLabelPoint() { setLabelPoint(midPointOfCurveGroup(*this, sectionValues[0])); }

// The description without the sections: the reader reads the sections
// from the system file's form only.
void ROFA2DBeam::storeRecordText(std::ostream& out) const {
  FEViewPartDesc::storeRecordText(out);
  out << startNodeNumber << ' ' << endNodeNumber << ' ' << markFlags << '\n';
  out << uint32_t(familyIndex) << ' ' << beamCode << ' ' << flags << '\n';
  geometry::writeFloats(out, sectionValues, beamSectionValueCount, beamSectionValueCount);
}

// The fields go out in the order of the streambuf constructor. activeFlags is not written, so a
// change to it is lost on re-reading, when it starts from flags again.
void ROFA2DBeam::storeRecordBinary(std::streambuf& out) const {
  FEViewPartDesc::storeRecordBinary(out);
  toolkit::binWriteLong(out, startNodeNumber);
  toolkit::binWriteLong(out, endNodeNumber);
  toolkit::binWriteULong(out, markFlags);
  toolkit::binWriteLong(out, familyIndex);
  toolkit::binWriteULong(out, beamCode);
  toolkit::binWriteULong(out, flags);
  toolkit::binWriteFloats(out, sectionValues, beamSectionValueCount);
}

// frameInfoTable is an optional hook that takes the place of the base's window; when it is null
// the base shows the information.
bool ROFA2DBeam::showInfo(int32_t mode, void* context) {
  return frameInfoTable ? frameInfoTable(*this, mode, context) : FEViewPosition::showInfo(mode, context);
}

// Beam 12 shows as "Stab 12", which needs a length of at least 8; with length 6 only "Stab" is
// left.
const char* ROFA2DBeam::displayName(char* buffer, int32_t length) const {
  return FEViewObjectDesc::displayName(buffer, length, "Stab");
}

// Codes from beamLengthCode on index sectionValues directly, so beamLengthCode + 3 gives
// sectionValues[3]. The general length component is first turned into beamLengthCode and so gives
// sectionValues[0]. Codes outside that range go to the base.
float ROFA2DBeam::value(int32_t* status, int32_t component, int32_t variant) const {
  if (component == positionLengthComponent) component = beamLengthCode;
  if (component >= beamLengthCode && component < beamLengthCode + beamSectionValueCount) {
    *status = geometry::geoOk;
    return sectionValues[component - beamLengthCode];
  }
  return FEViewPosition::value(status, component, variant);
}

// The count is cleared with the pointers, so that no loop over the stations runs on a null
// pointer.
void ROFA2DBeam::resetRecordLinks() {
  beamRecord = stations = nullptr;
  stationCount = 0;
}

// The links are dropped before the base reads, so that none from an earlier set of results
// survives; clearing afterwards would also wipe links set during the read.
void ROFA2DBeam::readResultsText(std::istream& in, const geometry::ResultReadContext* context) {
  resetRecordLinks();
  FEViewPosition::readResultsText(in, context);
}

void ROFA2DBeam::readResultsBinary(std::streambuf& in, const geometry::ResultReadContext* context) {
  resetRecordLinks();
  FEViewPosition::readResultsBinary(in, context);
}

// ---- groups ----

namespace {

// Both group classes read with this. It carries no data, because a group, unlike a beam, needs
// nothing from the reader beyond the members.
const MemberReader wholeMembers{&readMemberObjects, nullptr};

}  // namespace

// The summary is taken in the body, when the base has already read the members it runs over.
ROFA2DBeamGroup::ROFA2DBeamGroup(std::istream& in) : FEViewPosition(in, &wholeMembers) { updateSummary(); }

// No members come with the binary form, so the summary is that of an empty group: beamCount 0,
// familyIndex 4 and flags 0.
ROFA2DBeamGroup::ROFA2DBeamGroup(std::streambuf& in) : FEViewPosition(in) { updateSummary(); }

void ROFA2DBeamGroup::storeRecordText(std::ostream& out) const {
  FEViewPartDesc::storeRecordText(out);
  storeMemberObjects(out, *this);
}

// The binary record holds no members: the binary reader reads none.
void ROFA2DBeamGroup::storeRecordBinary(std::streambuf& out) const { FEViewPartDesc::storeRecordBinary(out); }

bool ROFA2DBeamGroup::showInfo(int32_t mode, void* context) {
  return frameInfoTable ? frameInfoTable(*this, mode, context) : FEViewPosition::showInfo(mode, context);
}

const char* ROFA2DBeamGroup::displayName(char* buffer, int32_t length) const {
  return FEViewObjectDesc::displayName(buffer, length, "Stabzug");
}

// False only for a beam with rigidLinkBeamCode; null and members that are not beams give true.
bool entersExtremes(const geometry::Geometric* member) {
  return !member || !member->isKindOf(ROFA2DBeam::desc) ||
         static_cast<const ROFA2DBeam*>(member)->beamCode != rigidLinkBeamCode;
}

// A beam passed as the group is judged by its own code, without looking at its sections. Any other
// group is searched for a beam that is not a rigid link, and a null group holds none.
bool holdsConcreteBar(const geometry::GeoGroup* group) {
  if (!group) return false;
  if (group->isKindOf(ROFA2DBeam::desc)) return entersExtremes(group);
  return group->findFirst([](geometry::Geometric* m, void*) { return m->isKindOf(ROFA2DBeam::desc) && entersExtremes(m); },
                          nullptr, true) != nullptr;
}

// Rigid links are left out only beside another beam. A group of two links and one other beam shows
// just that beam, while a group of two links alone shows both instead of nothing.
bool leftOutOfGroup(const geometry::Geometric* member, bool groupHoldsConcreteBar) {
  return groupHoldsConcreteBar && !entersExtremes(member);
}

namespace {

// The hull of the ranges of the members the group shows (leftOutOfGroup)
// that have a value, starting from `result`; their
// statuses OR-ed and folded into *status.
template <class R, class Query>
R hullOverDesigned(const geometry::GeoGroup& group, int32_t* status, R result, Query query) {
  // Settled once before the loop, since the answer concerns the whole group and takes a search
  // through it.
  const bool concrete = holdsConcreteBar(&group);
  int32_t acc = 0;
  for (int32_t i = 0; i < group.count(); ++i) {
    if (leftOutOfGroup(group.at(i), concrete)) continue;
    int32_t s = 0;
    const R r = query(*group.at(i), &s);
    // A member without a value still adds its status to the combined one, but its range stays out
    // of the hull.
    acc |= s;
    if (s == geometry::geoOk) result.hullWith(r);
  }
  *status = geometry::combineGeoStatus(acc);
  return result;
}

}  // namespace

geometry::Interval shownValueRange(const geometry::GeoGroup& group, int32_t* status, int32_t component,
                                   int32_t variant) {
  // The selector bits are masked off, so the members are asked for the bare component code.
  const int32_t code = component & ~positionSelectorBits;
  return hullOverDesigned(group, status, geometry::Interval{}, [&](const geometry::Geometric& m, int32_t* s) {
    return m.valueRange(s, code, variant);
  });
}

geometry::IntervalList shownValueRanges(const geometry::GeoGroup& group, int32_t* status,
                                        const geometry::ComponentIdList* list, int32_t variant) {
  // A null list counts as an empty one: both give geoError and an interval list of size 0.
  const int32_t n = list ? list->count : 0;
  if (n <= 0) {
    *status = geometry::geoError;
    return geometry::IntervalList(0, 0);
  }
  geometry::IntervalList result =
      hullOverDesigned(group, status, geometry::IntervalList(n, n), [&](const geometry::Geometric& m, int32_t* s) {
        return m.valueRanges(s, list, variant);
      });
  result.updateAllEmpty();
  return result;
}

// Adds up the integrals and measures of the members shown: 2 over a measure of 4 and 3 over 6 give
// 5 over 10. The sums run in double to limit rounding over many members and become float at the
// end. A member whose status does not fold to geoOk adds its status only.
geometry::IntegralResult shownIntegral(const geometry::GeoGroup& group, int32_t component, int32_t variant) {
  const bool concrete = holdsConcreteBar(&group);
  int32_t acc = 0;
  double sum = 0, measure = 0;
  for (int32_t i = 0; i < group.count(); ++i) {
    if (leftOutOfGroup(group.at(i), concrete)) continue;
    const geometry::IntegralResult r = group.at(i)->integral(component, variant);
    acc |= r.status;
    if (geometry::combineGeoStatus(r.status) == geometry::geoOk) sum += r.integral, measure += r.measure;
  }
  return {geometry::combineGeoStatus(acc), float(sum), float(measure)};
}

geometry::IntegralResult ROFA2DBeamGroup::integral(int32_t component, int32_t variant) const {
  return shownIntegral(*this, component, variant);
}

geometry::Interval ROFA2DBeamGroup::valueRange(int32_t* status, int32_t component, int32_t variant) const {
  return shownValueRange(*this, status, component, variant);
}

geometry::IntervalList ROFA2DBeamGroup::valueRanges(int32_t* status, const geometry::ComponentIdList* list,
                                                    int32_t variant) const {
  return shownValueRanges(*this, status, list, variant);
}

// Rebuilds the count, family and flags from the beams in the group. Family 4 means that no beam
// has been met and 3 that the families differ. Must run again after the members change, as nothing
// here keeps the summary up to date.
void ROFA2DBeamGroup::updateSummary() {
  beamCount = 0;
  familyIndex = 4;
  flags = 0;
  visitMembers(
      [](geometry::Geometric* member, void* data) {
        auto& group = *static_cast<ROFA2DBeamGroup*>(data);
        if (!member->isKindOf(ROFA2DBeam::desc)) return true;
        const auto& beam = *static_cast<ROFA2DBeam*>(member);
        // With families 1, 1 and 2 the value goes from 4 to 1, stays 1, then becomes 3 and remains
        // there. The unsigned comparison also treats a -1 taken from an earlier beam as not yet
        // set.
        if (beam.familyIndex != group.familyIndex) group.familyIndex = uint32_t(group.familyIndex) > 3 ? beam.familyIndex : 3;
        group.flags |= beam.flags;
        ++group.beamCount;
        return true;
      },
      this, true, true);
  activeFlags = flags;
}

// count() is asked after the base has read the members, so it gives the number actually read.
ROFA2DBeamFreeGroup::ROFA2DBeamFreeGroup(std::istream& in) : FEViewPosition(in, &wholeMembers), memberCount(count()) {}

// The count comes from the record and not from count(), because the members themselves are not in
// the binary form.
ROFA2DBeamFreeGroup::ROFA2DBeamFreeGroup(std::streambuf& in) : FEViewPosition(in) {
  toolkit::binReadLong(in, memberCount);
}

// The text reader counts the members it reads: no count of its own.
void ROFA2DBeamFreeGroup::storeRecordText(std::ostream& out) const {
  FEViewPartDesc::storeRecordText(out);
  storeMemberObjects(out, *this);
}

void ROFA2DBeamFreeGroup::storeRecordBinary(std::streambuf& out) const {
  FEViewPartDesc::storeRecordBinary(out);
  toolkit::binWriteLong(out, memberCount);
}

bool ROFA2DBeamFreeGroup::showInfo(int32_t mode, void* context) {
  return frameInfoTable ? frameInfoTable(*this, mode, context) : FEViewPosition::showInfo(mode, context);
}

// Group 3 shows as "Stabgruppe 3"; when the number does not fit, the word stands alone.
const char* ROFA2DBeamFreeGroup::displayName(char* buffer, int32_t length) const {
  return FEViewObjectDesc::displayName(buffer, length, "Stabgruppe");
}

}  // namespace feview
