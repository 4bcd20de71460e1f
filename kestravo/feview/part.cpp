/*
 * Builds, reads, stores and searches parts. A reading constructor takes the description first,
 * then hands the stream to the member reader while the part stands as the run's current read part.
 * Members may read lists of their own in turn, so a depth kept in the same run record bounds the
 * nesting. Deletion relies on the parent link and the member list together, so that an object
 * leaves its holder's list before it goes.
 */
#include "kestravo/feview/part.h"

#include <cstdio>
#include <cstring>

#include "kestravo/geometry/text_records.h"
#include "kestravo/state/viewer_state.h"

namespace feview {

GEOMETRY_REGISTER_CLASS(FEViewPart, 560);

namespace {

// Where the reading of parts stands in the run: the part whose initialiser
// runs and how deep member lists are nested.
struct PartReadingPart : kestravo::RunPart {
  FEViewPart* current = nullptr;
  int32_t depth = 0;
};

PartReadingPart& reading() { return kestravo::runPart<PartReadingPart>(); }

}  // namespace

FEViewPart* currentReadPart() { return reading().current; }

// saved_ takes the old value before the body overwrites it, so nested scopes step back to the
// outer part one by one.
ReadPartScope::ReadPartScope(FEViewPart* part) : saved_(reading().current) { reading().current = part; }
ReadPartScope::~ReadPartScope() { reading().current = saved_; }

namespace {

// Tries each member before its sub-group. For the path 3, 7 a member numbered 3 has its container
// searched for 7; if that fails, the whole path is tried again in the member's own group, then on
// later members. It reads numbers[0] at once, so count must be at least 1.
geometry::Geometric* searchPath(geometry::GeoGroup& group, const int32_t* numbers, int32_t count,
                                FEViewPart::FilterFunction filter, void* filterData) {
  for (int32_t i = 0; i < group.count(); ++i) {
    geometry::Geometric* m = group.at(i);
    if (m->number() == numbers[0]) {
      if (count == 1) {
        if (!filter || filter(m, filterData)) return m;
      } else if (geometry::Geometric* container = m->asContainer()) {
        if (geometry::GeoGroup* inner = container->asGroup())
          if (geometry::Geometric* found = searchPath(*inner, numbers + 1, count - 1, filter, filterData))
            return found;
      }
    }
    if (geometry::GeoGroup* sub = m->asGroup())
      if (geometry::Geometric* found = searchPath(*sub, numbers, count, filter, filterData)) return found;
  }
  return nullptr;
}

}  // namespace

FEViewPart::FEViewPart(const FEViewPart& other) : FEViewPartDesc(other), GeoGroup() {}

FEViewPart::FEViewPart(std::istream& in, const MemberReader* reader) : FEViewPartDesc(in), GeoGroup() {
  readMembers(in, reader);
}

FEViewPart::FEViewPart(std::streambuf& in, const BinaryMemberReader* reader) : FEViewPartDesc(in), GeoGroup() {
  readMembers(in, reader);
}

void FEViewPart::readMembers(std::istream& in, const MemberReader* reader) {
  ReadPartScope scope(this);
  // This runs during construction, so the reader sees a plain FEViewPart whatever derived class is
  // being built.
  if (reader && reader->function) reader->function(this, in, this, reader->data);
  else setMembersParent(this);
}

void FEViewPart::readMembers(std::streambuf& in, const BinaryMemberReader* reader) {
  ReadPartScope scope(this);
  if (reader && reader->function) reader->function(this, in, this, reader->data);
  else setMembersParent(this);
}

FEViewPart::~FEViewPart() {
  // A part deleted alone leaves its parent part, which would delete it again.
  geometry::Geometric* holder = FEViewPartDesc::parent;
  if (holder && holder->isKindOf(FEViewPart::desc)) static_cast<FEViewPart*>(holder)->remove(this);
  // The members must go while this is still a whole part, because a member part calls remove on
  // its parent from its own destructor.
  deleteMembers();
}

void FEViewPart::deleteMembers() {
  while (count() > 0) delete removeLast();
}

void FEViewPart::storeRecordText(std::ostream& out) const {
  FEViewPartDesc::storeRecordText(out);
  GeoGroup::storeRecordText(out);
}

void FEViewPart::storeRecordBinary(std::streambuf& out) const {
  FEViewPartDesc::storeRecordBinary(out);
  GeoGroup::storeRecordBinary(out);
}

const char* FEViewPart::displayName(char* buffer, int32_t length) const {
  if (!buffer || length <= 0) return nullptr;
  char text[16];
  // The longest number, -2147483648, needs 12 bytes with its terminator, so only the copy below
  // shortens: 1234 with length 4 gives 123.
  std::snprintf(text, sizeof text, "%d", FEViewPartDesc::number);
  std::strncpy(buffer, text, size_t(length) - 1);
  buffer[length - 1] = '\0';
  return buffer;
}

geometry::Geometric* FEViewPart::findByNumberPath(FEViewPart* part, const int32_t* numbers, int32_t count,
                                                  FilterFunction filter, void* filterData) {
  if (!part || !numbers || count <= 0) return nullptr;
  return searchPath(*part, numbers, count, filter, filterData);
}

namespace {

// The depth of member lists being read, one more while alive.
class NestingScope {
 public:
  NestingScope() : depth_(++reading().depth) {}
  ~NestingScope() { --reading().depth; }
  NestingScope(const NestingScope&) = delete;
  NestingScope& operator=(const NestingScope&) = delete;
  // The outermost list has depth 1, so the 64th nested list still passes and the 65th is refused.
  bool tooDeep() const { return depth_ > memberNestingMax; }

 private:
  int32_t depth_;
};

}  // namespace

bool readMemberObjects(FEViewPart* part, std::istream& in, geometry::Geometric* parent, const void* kind) {
  NestingScope nesting;
  int32_t count = 0;
  if (!(in >> count)) return false;
  if (count < 0 || nesting.tooDeep()) {
    in.setstate(std::ios::badbit);
    return false;
  }
  const auto* cls = static_cast<const toolkit::ClassDesc*>(kind);
  for (int32_t i = 0; i < count; ++i) {
    geometry::Geometric* object = geometry::readQuotedClassObject(in);
    // A refused object is in no list and would leak, so it is deleted here; as null it then shares
    // the failure path of an unreadable one.
    if (object && ((cls && !object->isKindOf(*cls)) || !part->add(object))) {
      delete object;
      object = nullptr;
    }
    if (!object) {
      in.setstate(std::ios::badbit);
      return false;
    }
    if (parent) object->setParent(parent);
  }
  return true;
}

void storeMemberObjects(std::ostream& out, const FEViewPart& part) {
  out << part.count() << '\n';
  for (int32_t i = 0; i < part.count(); ++i) {
    const geometry::Geometric* member = part.at(i);
    geometry::writeQuotedText(out, member->classDesc().name);
    out << '\n';
    member->storeText(out);
  }
}

}  // namespace feview
