// FEViewPart: the model's grouping class, a GeoGroup with a part
// description. A part owns its members: deleting it deletes them, and a part
// deleted alone while its parent part holds it first leaves the parent's
// member list. Worlds, result layers, layer lists, positions, cuts and the
// frame classes derive from it; their initialisers hand a MemberReader to the
// part's so that members are read in the same pass.
//
// Records: the part description, then the member list of the group (count,
// capacity and members); the readers of a part read the description only, so
// a text stream stands before that member list afterwards. Re-reading a part
// in place (readText, readBinary) deletes its members; the part keeps its
// parent and its place in the parent's member list.
#pragma once

#include <cstdint>

#include "kestravo/feview/descriptions.h"
#include "kestravo/geometry/geo_group.h"

namespace feview {

class FEViewPart;

// Reads a part's members: function(part, stream, part, data) adds them,
// sets their parent and tells whether it succeeded.
struct MemberReader {
  bool (*function)(FEViewPart* part, std::istream& in, geometry::Geometric* parent, const void* data);
  const void* data;
};
struct BinaryMemberReader {
  bool (*function)(FEViewPart* part, std::streambuf& in, geometry::Geometric* parent, const void* data);
  const void* data;
};

// The part whose initialiser is running in the run (the member readers
// resolve their references against it); null outside one.
FEViewPart* currentReadPart();

// Makes the part the current read part for the guard's lifetime and then
// restores the one it replaced: a part's initialiser holds one while its
// members are read.
class ReadPartScope {
 public:
  explicit ReadPartScope(FEViewPart* part);
  ~ReadPartScope();
  ReadPartScope(const ReadPartScope&) = delete;
  ReadPartScope& operator=(const ReadPartScope&) = delete;

 private:
  FEViewPart* saved_;
};

class FEViewPart : public FEViewPartDesc, public geometry::GeoGroup {
  GEOMETRY_CLASS(FEViewPart, geometry::GeoGroup)
 public:
  using FilterFunction = bool (*)(geometry::Geometric* object, void* data);

  FEViewPart() = default;
  // A clone starts without members: the members belong to the original.
  FEViewPart(const FEViewPart& other);
  FEViewPart(int32_t number, const char* name) : FEViewPartDesc(number, name) {}
  // The description, then the members through reader (none without one).
  explicit FEViewPart(std::istream& in, const MemberReader* reader = nullptr);
  explicit FEViewPart(std::streambuf& in, const BinaryMemberReader* reader = nullptr);
  ~FEViewPart() override;
  void storeRecordText(std::ostream& out) const;
  void storeRecordBinary(std::streambuf& out) const;

  geometry::Geometric* parent() const override { return FEViewPartDesc::parent; }
  geometry::Geometric* owner() const override { return FEViewPartDesc::parent; }
  void setParent(geometry::Geometric* p) override { FEViewPartDesc::parent = p; }
  // Geometric's name (null): a part's name is its title.
  using GeoGroup::name;
  const char* title() const override { return FEViewPartDesc::name; }
  // The number as decimal text, cut to length - 1 characters.
  const char* displayName(char* buffer, int32_t length) const override;
  int32_t number() const override { return FEViewPartDesc::number; }
  bool showInfo(int32_t mode, void* context) override { return FEViewObjectDesc::showInfo(*this, mode, context); }

  // Deletes every member, each taken out of the list first (a member part
  // would otherwise leave the list while it is walked). Hides GeoGroup's.
  void deleteMembers();
  const char* partName() const { return FEViewPartDesc::name; }

  // The first object in depth-first order whose number is numbers[0], then
  // inside its container the rest of the path; with a filter the last step
  // takes only objects it accepts. Null for no path or no match.
  static geometry::Geometric* findByNumberPath(FEViewPart* part, const int32_t* numbers, int32_t count,
                                               FilterFunction filter, void* filterData);

 private:
  void readMembers(std::istream& in, const MemberReader* reader);
  void readMembers(std::streambuf& in, const BinaryMemberReader* reader);
};

// How deep member lists may nest inside one another while they are read.
constexpr int32_t memberNestingMax = 64;

// The member reader of worlds; data is the ClassDesc members must be of (or
// null). A count, then that many objects in the quoted-class form, each added
// with parent as its parent. Any failure (a negative count, a list nested
// deeper than memberNestingMax) deletes the object in hand, marks the stream
// bad and gives false; members added before stay.
[[nodiscard]] bool readMemberObjects(FEViewPart* part, std::istream& in, geometry::Geometric* parent, const void* kind);
// Writes the members in the form readMemberObjects reads: the count, then
// each member as its quoted class name and its text record.
void storeMemberObjects(std::ostream& out, const FEViewPart& part);

}  // namespace feview
