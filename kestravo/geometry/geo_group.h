// GeoGroup: a Geometric holding other geometric objects in order. It answers
// the geometric queries for its whole subtree, caches dimension, topological
// dimension and box (stale after a removal or a read, widened in place by
// add), forwards the result streams to its members and offers walks,
// searches, removals and the value histogram. Members are referred to, not
// owned: only deleteMembers deletes them.
#pragma once

#include <cstdint>
#include <memory>

#include "kestravo/geometry/geometric.h"
#include "kestravo/toolkit/parr_base.h"

namespace geometry {

// Members as plain pointers, written and read as whole objects (or id
// references while an object-id context is installed); a member read back
// must be a Geometric.
const toolkit::ElementTraits& groupTraits();

// Whether m is of the class cls or derived from it.
bool isKindOfPredicate(const toolkit::Thing* m, const toolkit::ClassDesc* cls);

class GeoGroup : public Geometric {
  GEOMETRY_CLASS(GeoGroup, Geometric)
 public:
  using MemberFunction = bool (*)(Geometric* member, void* data);
  using MemberPredicate = bool (*)(Geometric* member, void* data);
  using BoxFunction = Box3D (*)(Geometric* member, void* data);
  using Comparator = int32_t (*)(const Geometric* a, const Geometric* b);
  // Flags a traverse function returns.
  enum : int32_t { traverseSkipRest = 1, traverseEnter = 2, traverseAbort = 0x1000 };
  enum : int32_t { staleFlag = 1 };

  // Traits null: the group traits.
  explicit GeoGroup(const toolkit::ElementTraits* traits = nullptr);
  GeoGroup(const GeoGroup& other);
  GeoGroup& operator=(const GeoGroup&) = delete;
  // The member list read with the group traits (or the given ones); stale.
  explicit GeoGroup(std::istream& in, const toolkit::ElementTraits* traits = nullptr);
  explicit GeoGroup(std::streambuf& in, const toolkit::ElementTraits* traits = nullptr);
  ~GeoGroup() override = default;

  // The store steps: count and capacity, then each member through the
  // source list's own traits.
  static void storeMembersText(std::ostream& out, const GeoGroup& source);
  static void storeMembersBinary(std::streambuf& out, const GeoGroup& source);
  void storeRecordText(std::ostream& out) const { storeMembersText(out, *this); }
  void storeRecordBinary(std::streambuf& out) const { storeMembersBinary(out, *this); }

  int32_t dimension() const override;
  int32_t topologicalDimension() const override;
  Box3D boundingBox() const override;
  GeoGroup* asGroup() override { return this; }
  Geometric* asContainer() override { return this; }
  Interval valueRange(int32_t* status, int32_t component, int32_t variant) const override;
  IntervalList valueRanges(int32_t* status, const ComponentIdList* list, int32_t variant) const override;
  Box3D vectorRange(int32_t* status, int32_t component, int32_t variant) const override;
  int32_t valueStatus(int32_t component, int32_t variant) const override;
  int32_t vectorStatus(int32_t component, int32_t variant) const override;
  IntegralResult integral(int32_t component, int32_t variant) const override;
  void writeResultsText(std::ostream& out) const override;
  void readResultsText(std::istream& in, const ResultReadContext* context) override;
  void writeResultsBinary(std::streambuf& out) const override;
  void readResultsBinary(std::streambuf& in, const ResultReadContext* context) override;
  bool verify(int32_t argument) const override;

  int32_t count() const { return members_->count(); }
  Geometric* at(int32_t i) const { return static_cast<Geometric*>(members_->at(i)); }
  const toolkit::PArrBase& members() const { return *members_; }
  int32_t flags() const { return flags_; }
  bool isStale() const { return flags_ & staleFlag; }

  // Appends (widening the caches); false when the list refuses the member.
  bool add(Geometric* m);
  bool addFirst(Geometric* m);
  bool addLast(Geometric* m);
  bool insertAt(int32_t i, Geometric* m);
  void removeAll();
  Geometric* remove(const Geometric* m);
  Geometric* removeFirst();
  Geometric* removeLast();
  Geometric* removeAt(int32_t i);
  // The replaced member, or null when none was replaced.
  Geometric* replace(const Geometric* key, Geometric* m);
  Geometric* replaceFirst(Geometric* m);
  Geometric* replaceLast(Geometric* m);
  Geometric* replaceAt(int32_t i, Geometric* m);
  void deleteMembers();
  void setMembersParent(Geometric* p);
  void detachMembers();

  // fn on the direct members in order until it gives false; false then.
  bool forEach(MemberFunction fn, void* data) const;
  bool visitMembers(MemberFunction fn, void* data, bool descend, bool visitGroups);
  // Walk steered by the flags fn returns; false when aborted or fn is null.
  bool traverse(int32_t (*fn)(Geometric* member, void* data), void* data);
  Geometric* findFirst(MemberPredicate pred, void* data, bool deep) const;
  // The first member (at any depth with deep) with that refNumber and, when
  // cls is given, exactly that class.
  Geometric* findByNumber(int32_t number, const toolkit::ClassDesc* cls, bool deep) const;
  Box3D boxOfSelected(MemberPredicate pred, BoxFunction boxFn, void* data, bool deep) const;
  void removeIf(MemberPredicate pred, void* data, bool deep, bool deleteRemoved);
  // Sorts with cmp; nothing while a sort or search is running.
  void sort(Comparator cmp);
  // Halving search with cmp(member, key) over members sorted by it; null
  // when not found or while a sort or search is running.
  Geometric* binarySearch(const Geometric* key, Comparator cmp, int32_t* index) const;

  // A member named by writeNumberRefText / writeNumberRefBinary: null with
  // the stream still good when no member has that class and number; null
  // with the stream failed for an unreadable reference or unknown class.
  [[nodiscard]] Geometric* readMemberRefText(std::istream& in) const;
  [[nodiscard]] Geometric* readMemberRefBinary(std::streambuf& in) const;

  // Shares of the total measure whose mean value falls into each of count
  // equal intervals between min and max.
  IntegralResult valueDistribution(int32_t component, int32_t variant, float min, float max, float* bins,
                                   int32_t count) const;

 private:
  void refresh() const;
  void markStale() { flags_ |= staleFlag; }
  void widenCaches(const Geometric* m);
  Geometric* removed(toolkit::Word w);

  std::unique_ptr<toolkit::PArrBase> members_;
  mutable int32_t dimension_ = 0;
  mutable int32_t topologicalDimension_ = 0;
  mutable Box3D box_;
  mutable int32_t flags_ = 0;
};

}  // namespace geometry
