/*
 * Keeps the attachment between mesh nodes and the vertex nodes of elements, and carries it through
 * streams. A link holds its list and its successor, a list just its first link, so attaching,
 * detaching and counting work on the objects themselves with no separate storage. Value ranges
 * walk that chain and fold the statuses its owners answer. Streams carry the attachment either as
 * number pairs in a node's text record or as object-id references, from which the vertex-node side
 * links itself again.
 */
#include "kestravo/feview/vertices.h"

#include "kestravo/feview/part.h"
#include "kestravo/toolkit/binfield.h"
#include "kestravo/toolkit/obj_id.h"

namespace feview {

GEOMETRY_REGISTER_CLASS(FEViewVertex3D, 551);
GEOMETRY_REGISTER_CLASS(FEViewVertexNode3D, 559);
GEOMETRY_REGISTER_CLASS(FEViewAreaVertex3D, 582);
GEOMETRY_REGISTER_CLASS(FEViewNode3D, 580);
GEOMETRY_REGISTER_CLASS(FEViewLineVertex3D, 581);
GEOMETRY_REGISTER_CLASS(FEViewVertex2D, 550);
GEOMETRY_REGISTER_CLASS(FEViewVertexNode2D, 558);
GEOMETRY_REGISTER_CLASS(FEViewAreaVertex2D, 572);
GEOMETRY_REGISTER_CLASS(FEViewNode2D, 569);
GEOMETRY_REGISTER_CLASS(FEViewLineVertex2D, 570);

NodeInfoTable nodeInfoTable = nullptr;

// ---- the attached list ----

void AttachedLink::attachTo(AttachedList* list) {
  // A link already in this list must stop here: pushed to the front again, the head would become
  // its own successor and walks would never end.
  if (!list || list_ == list) return;
  // The old list loses all its links, not just this one. A caller that wants to move a single link
  // calls unlinkFromNode first.
  if (list_) list_->detachVertices();
  next_ = list->first_;
  list->first_ = this;
  list_ = list;
}

void AttachedLink::unlinkFromNode() {
  if (!list_) return;
  // at points to the pointer that leads to the link, either first_ or a predecessor's next_, so
  // removing the head needs no case of its own.
  for (AttachedLink** at = &list_->first_; *at; at = &(*at)->next_) {
    if (*at == this) {
      *at = next_;
      list_ = nullptr;
      return;
    }
  }
}

void AttachedList::detachVertices() {
  for (AttachedLink* link = first_; link;) {
    // Taken before the link is cleared, or the rest of the chain would be lost.
    AttachedLink* next = link->next_;
    link->list_ = nullptr;
    link->next_ = nullptr;
    link = next;
  }
  first_ = nullptr;
}

int32_t attachedCount(const AttachedList* node) { return node ? node->count() : 0; }

void detachVertices(AttachedList* node) {
  if (node) node->detachVertices();
}

void detachVertices(AttachedLink* member) {
  if (member && member->list()) member->list()->detachVertices();
}

bool detachVertex(AttachedList* list, AttachedLink* link) {
  if (!list || !link || link->list() != list) return false;
  link->unlinkFromNode();
  return true;
}

int32_t AttachedList::count() const {
  int32_t n = 0;
  for (const AttachedLink* link = first_; link; link = link->next_) ++n;
  return n;
}

AttachedLink* AttachedList::linkAt(int32_t index) const {
  if (index < 0) return nullptr;
  AttachedLink* link = first_;
  for (; link && index > 0; --index) link = link->next_;
  return link;
}

namespace {

// A component flag of range queries; the single values asked for a range do
// not take it.
constexpr int32_t rangeQueryFlag = 0x80000;

}  // namespace

geometry::Interval AttachedList::attachedValueRange(int32_t* status, int32_t component, int32_t variant) const {
  geometry::Interval range;
  int32_t statuses = 0;
  for (AttachedVertexIterator it(this); it.current(); it.advance()) {
    // Each owner starts from the caller's incoming status, not from the previous owner's answer;
    // *status is written after the loop.
    int32_t one = *status;
    const float x = it.current()->linkOwner().valueAt(&one, component & ~rangeQueryFlag, variant);
    // All statuses are folded, but only values with geoOk widen the range: 2 and 5 with geoOk and
    // 9 without give 2 to 5.
    statuses |= one;
    if (one == geometry::geoOk) range.addValue(x);
  }
  *status = geometry::combineGeoStatus(statuses);
  return range;
}

geometry::Interval AttachedLink::nodeValueRange(int32_t* status, int32_t component, int32_t variant) {
  // Clears the one flag and keeps the other bits: 0x80003 becomes 0x3. The unattached branch
  // depends on it, while attachedValueRange clears the flag itself.
  component &= ~rangeQueryFlag;
  if (list_) return list_->attachedValueRange(status, component, variant);
  const float x = linkOwner().valueAt(status, component, variant);
  return geometry::Interval(x, x);
}

// ---- the links as stream fields ----

namespace {

// Writes one reference to object (null allowed) through the installed
// object-id writer; nothing without one.
void writeReference(std::ostream& out, const toolkit::Thing* object) {
  // A null object is still written, with id 0, so that the reader finds a reference in its place.
  if (auto* writer = toolkit::currentObjIDWriter) writer->writeRef(out, object, object ? writer->idOf(object) : 0);
}

void writeReference(std::streambuf& out, const toolkit::Thing* object) {
  if (auto* writer = toolkit::currentObjIDWriter) writer->writeRefBinary(out, object, object ? writer->idOf(object) : 0);
}

}  // namespace

const toolkit::Thing* AttachedList::headObject() const { return first_ ? &first_->linkOwner() : nullptr; }
const toolkit::Thing* AttachedLink::nodeObject() const { return list_ ? &list_->listOwner() : nullptr; }

void AttachedList::storeHeadText(std::ostream& out) const { writeReference(out, headObject()); }
void AttachedList::storeHeadBinary(std::streambuf& out) const { writeReference(out, headObject()); }

// The stored head is passed over: the list is linked again from its members
// as they are read. A failed read stays in the stream's state.
void AttachedList::readHeadText(std::istream& in) {
  if (toolkit::currentObjIDReader) (void)toolkit::currentObjIDReader->readRef(in);
}

void AttachedList::readHeadBinary(std::streambuf& in) {
  if (toolkit::currentObjIDReader) (void)toolkit::currentObjIDReader->readRefBinary(in);
}

void AttachedLink::storeLinkText(std::ostream& out) const { writeReference(out, nodeObject()); }
void AttachedLink::storeLinkBinary(std::streambuf& out) const { writeReference(out, nodeObject()); }

void AttachedLink::readLinkText(std::istream& in) {
  // Without a reader nothing is consumed, just as nothing is written without a writer. Both sides
  // must agree on this, or the following fields shift.
  if (toolkit::currentObjIDReader) attachToReference(toolkit::currentObjIDReader->readRef(in));
}

void AttachedLink::readLinkBinary(std::streambuf& in) {
  if (toolkit::currentObjIDReader) attachToReference(toolkit::currentObjIDReader->readRefBinary(in));
}

void AttachedLink::attachToReference(toolkit::Thing* node) {
  // A null reference or an object that is no list gives a null cast and attaches nothing. The
  // class test then keeps a plane vertex node out of a spatial node's list.
  auto* list = dynamic_cast<AttachedList*>(node);
  if (list && linkOwner().isKindOf(list->memberClass())) attachTo(list);
}

namespace {

bool isKindOfFilter(geometry::Geometric* object, void* kind) {
  return object->isKindOf(*static_cast<const toolkit::ClassDesc*>(kind));
}

}  // namespace

void readAttachedList(std::istream& in, AttachedList& node, const toolkit::ClassDesc& vertexNode) {
  int32_t count = 0;
  if (!(in >> count) || count <= 0) return;
  // Once a pair cannot be read no later pair can: the reading ends there, so
  // a huge count cannot keep it looping.
  for (int32_t i = 0; i < count; ++i) {
    int32_t path[2];
    if (!(in >> path[0] >> path[1])) return;
    // path holds the holder's number, then the vertex node's own. The const_cast only fits the
    // void* parameter; the filter reads the class back as const.
    geometry::Geometric* found = FEViewPart::findByNumberPath(currentReadPart(), path, 2, &isKindOfFilter,
                                                             const_cast<toolkit::ClassDesc*>(&vertexNode));
    if (!found) continue;
    // The filter took only objects of the vertex-node class, which derives
    // from AttachedLink.
    if (auto* link = dynamic_cast<AttachedLink*>(found)) link->attachTo(&node);
  }
}

void storeAttachedList(std::ostream& out, const AttachedList& node) {
  const int32_t n = node.count();
  out << n << '\n';
  // Written from the tail because attachTo pushes to the front. Attaching A, B, C gives the list
  // C, B, A; it is stored as A, B, C, and reading that back rebuilds C, B, A.
  for (int32_t i = n - 1; i >= 0; --i) {
    // i stays below count(), so linkAt is not null here. It walks from the head each time, so the
    // cost grows with the square of the list length.
    geometry::Geometric& vertex = node.linkAt(i)->linkOwner();
    const geometry::Geometric* holder = vertex.parent();
    out << (holder ? holder->number() : -1) << ' ' << vertex.number() << '\n';
  }
}

// ---- area vertices in space ----

FEViewAreaVertex3D::FEViewAreaVertex3D(std::streambuf& in) : FEViewVertexNode3D(in) {
  // u comes before v, as in storeRecordBinary; a change of order must be made on both sides.
  toolkit::binReadFloat(in, u);
  toolkit::binReadFloat(in, v);
}

void FEViewAreaVertex3D::storeRecordText(std::ostream& out) const {
  FEViewVertexNode3D::storeRecordText(out);
  out << double(u) << ' ' << double(v) << '\n';
}

void FEViewAreaVertex3D::storeRecordBinary(std::streambuf& out) const {
  FEViewVertexNode3D::storeRecordBinary(out);
  toolkit::binWriteFloat(out, u);
  toolkit::binWriteFloat(out, v);
}

}  // namespace feview
