/*
 * Answers a group's geometric queries by folding over its members; a nested group answers the same
 * calls in turn, so one call covers the subtree. Dimensions and box are cached: additions widen
 * them, removals and stream reads only set staleFlag, and the next query recomputes them through
 * refresh. Walks and searches recurse explicitly through asGroup. Two file-level pointers,
 * membersRead and activeComparator, carry context into list callbacks that have no parameter for
 * it, so reading, sorting and searching must not run on several threads at once.
 */
#include "kestravo/geometry/geo_group.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <vector>

#include "kestravo/toolkit/obj_id.h"

namespace geometry {

GEOMETRY_REGISTER_CLASS(GeoGroup, 200);

namespace {

using toolkit::Thing;
using toolkit::Word;

// The cast is exact only because each word handed to the list here starts as a Geometric*; storing
// a pointer to another base of the object would break it.
Geometric* member(Word w) { return static_cast<Geometric*>(w); }

// The members read so far for the list under construction, so that a read
// that fails part-way can delete the members read before the failure.
std::vector<Geometric*>* membersRead = nullptr;

// Outside readMemberList membersRead is null, and the member is then passed on without being
// recorded.
Word keptMember(Geometric* m) {
  if (m && membersRead) membersRead->push_back(m);
  return m;
}

Word readMemberText(std::istream& in) { return keptMember(castReadObject<Geometric>(toolkit::readObjectRef(in))); }
Word readMemberBinary(std::streambuf& in) {
  return keptMember(castReadObject<Geometric>(toolkit::readObjectRefBinary(in)));
}

// The member list built by construct(in, traits). When the read failed after
// some members, the list holds none of them; they are deleted unless an
// object-id reader is installed, which may have handed them out already.
template <class Stream>
toolkit::PArrBase* readMemberList(Stream& in, const toolkit::ElementTraits* traits,
                                  toolkit::PArrBase* (*construct)(Stream&, const toolkit::ElementTraits*)) {
  std::vector<Geometric*> read;
  // Reading a member that is itself a group re-enters this function through the stream
  // constructor. Saving and restoring the outer record gives each nesting level its own, so an
  // inner failure deletes only inner members.
  std::vector<Geometric*>* enclosing = membersRead;
  membersRead = &read;
  toolkit::PArrBase* list = construct(in, traits ? traits : &groupTraits());
  membersRead = enclosing;
  // A count mismatch is the sign of failure. If the fourth of five members cannot be read, the
  // list holds 0 and read holds 3, so those 3 are deleted; after a full read both counts agree and
  // the list keeps the pointers. Given traits whose readers bypass keptMember leave read empty,
  // and nothing is deleted.
  if (size_t(list->count()) != read.size() && !toolkit::currentObjIDReader)
    for (Geometric* m : read) delete m;
  return list;
}
void writeMemberText(Word w, std::ostream& out) { toolkit::writeObjectRef(out, member(w)); }
void writeMemberBinary(Word w, std::streambuf& out) { toolkit::writeObjectRefBinary(out, member(w)); }

// The comparator of the sort or search under way; null while none runs.
GeoGroup::Comparator activeComparator = nullptr;

}  // namespace

// Both statics are initialised once, on the first call. Lists keep working with this one object,
// so its address must stay valid and its settings must not change afterwards.
const toolkit::ElementTraits& groupTraits() {
  static toolkit::ElementTraits traits;
  static const bool built = toolkit::makeElementTraits(&traits, &toolkit::defaultElementTraits,
                                                       {toolkit::TraitsSetting(10, readMemberText),
                                                        toolkit::TraitsSetting(11, readMemberBinary),
                                                        toolkit::TraitsSetting(12, writeMemberText),
                                                        toolkit::TraitsSetting(13, writeMemberBinary),
                                                        toolkit::TraitsSetting(-1)}) != nullptr;
  (void)built;
  return traits;
}

bool isKindOfPredicate(const Thing* m, const toolkit::ClassDesc* cls) { return m && cls && m->isKindOf(*cls); }

// Starts with fresh caches, not stale ones: zero dimensions and an empty box are already the right
// answers for no members.
GeoGroup::GeoGroup(const toolkit::ElementTraits* traits)
    : members_(std::make_unique<toolkit::PArrBase>(traits ? traits : &groupTraits())) {}

// The caches travel with their flag: a copy of a fresh group answers without a recomputation, and
// a copy of a stale one stays stale.
GeoGroup::GeoGroup(const GeoGroup& other)
    : Geometric(other),
      members_(std::make_unique<toolkit::PArrBase>(*other.members_)),
      dimension_(other.dimension_),
      topologicalDimension_(other.topologicalDimension_),
      box_(other.box_),
      flags_(other.flags_) {}

// The base record precedes the member list in the stream, so the base must be read first. The
// group starts stale because members read this way bypass widenCaches.
GeoGroup::GeoGroup(std::istream& in, const toolkit::ElementTraits* traits)
    : Geometric(in),
      members_(readMemberList(in, traits, &toolkit::PArrBase::constructFromText)),
      flags_(staleFlag) {}

GeoGroup::GeoGroup(std::streambuf& in, const toolkit::ElementTraits* traits)
    : Geometric(in),
      members_(readMemberList(in, traits, &toolkit::PArrBase::constructFromBinary)),
      flags_(staleFlag) {}

void GeoGroup::storeMembersText(std::ostream& out, const GeoGroup& source) { source.members_->storeText(out); }

void GeoGroup::storeMembersBinary(std::streambuf& out, const GeoGroup& source) {
  source.members_->storeBinary(out);
}

// ---- caches ----

void GeoGroup::refresh() const {
  // Runs in const queries, hence the mutable caches. Asking a stale sub-group for its dimension or
  // box makes it refresh itself first, so a stale subtree is settled from the bottom up.
  if (!(flags_ & staleFlag)) return;
  dimension_ = 0;
  topologicalDimension_ = 0;
  box_ = Box3D{};
  for (int32_t i = 0; i < count(); ++i) {
    const Geometric* m = at(i);
    dimension_ = std::max(dimension_, m->dimension());
    topologicalDimension_ = std::max(topologicalDimension_, m->topologicalDimension());
    box_.hullWith(m->boundingBox());
  }
  // Clears just this bit, and only after the loop, so any other flag survives.
  flags_ &= ~staleFlag;
}

void GeoGroup::widenCaches(const Geometric* m) {
  if (flags_ & staleFlag) return;  // the next query refreshes from the members
  dimension_ = std::max(dimension_, m->dimension());
  topologicalDimension_ = std::max(topologicalDimension_, m->topologicalDimension());
  box_.hullWith(m->boundingBox());
}

int32_t GeoGroup::dimension() const {
  refresh();
  return dimension_;
}

int32_t GeoGroup::topologicalDimension() const {
  refresh();
  return topologicalDimension_;
}

Box3D GeoGroup::boundingBox() const {
  refresh();
  return box_;
}

// ---- value queries over the members ----

namespace {

// The hull of the members' ranges that have a value (status 1), starting
// from `result`; the members' statuses OR-ed and folded into *status.
template <class R, class Query>
R hullOfRanges(const GeoGroup& group, int32_t* status, R result, Query query) {
  // OR-ing keeps a trace of each member's status for combineGeoStatus, even of those whose range
  // is left out. An empty group passes 0 and returns the starting result. The status pointer must
  // not be null.
  int32_t acc = 0;
  for (int32_t i = 0; i < group.count(); ++i) {
    int32_t s = 0;
    const R r = query(*group.at(i), &s);
    acc |= s;
    if (s == geoOk) result.hullWith(r);
  }
  *status = combineGeoStatus(acc);
  return result;
}

}  // namespace

Interval GeoGroup::valueRange(int32_t* status, int32_t component, int32_t variant) const {
  return hullOfRanges(*this, status, Interval{}, [&](const Geometric& m, int32_t* s) {
    return m.valueRange(s, component, variant);
  });
}

IntervalList GeoGroup::valueRanges(int32_t* status, const ComponentIdList* list, int32_t variant) const {
  const int32_t n = list ? list->count : 0;
  // A null or empty component list is an error and no member is asked.
  if (n <= 0) {
    *status = geoError;
    return IntervalList(0, 0);
  }
  IntervalList result = hullOfRanges(*this, status, IntervalList(n, n), [&](const Geometric& m, int32_t* s) {
    return m.valueRanges(s, list, variant);
  });
  result.updateAllEmpty();
  return result;
}

Box3D GeoGroup::vectorRange(int32_t* status, int32_t component, int32_t variant) const {
  return hullOfRanges(*this, status, Box3D{}, [&](const Geometric& m, int32_t* s) {
    return m.vectorRange(s, component, variant);
  });
}

int32_t GeoGroup::valueStatus(int32_t component, int32_t variant) const {
  int32_t acc = 0;
  for (int32_t i = 0; i < count(); ++i) acc |= at(i)->valueStatus(component, variant);
  return combineGeoStatus(acc);
}

int32_t GeoGroup::vectorStatus(int32_t component, int32_t variant) const {
  int32_t acc = 0;
  for (int32_t i = 0; i < count(); ++i) acc |= at(i)->vectorStatus(component, variant);
  return combineGeoStatus(acc);
}

IntegralResult GeoGroup::integral(int32_t component, int32_t variant) const {
  int32_t acc = 0;
  float integralSum = 0, measureSum = 0;
  for (int32_t i = 0; i < count(); ++i) {
    const IntegralResult r = at(i)->integral(component, variant);
    acc |= r.status;
    // Members without a value add nothing to the sums but still count in acc, so the sums may be
    // partial and the status has to be checked. Integral 6 over measure 2 and 4 over 3 give 10
    // over 5, a mean of 2.
    if (combineGeoStatus(r.status) == geoOk) {
      integralSum += r.integral;
      measureSum += r.measure;
    }
  }
  return {combineGeoStatus(acc), integralSum, measureSum};
}

// The group writes no count or separator of its own, so the results can only be read back into a
// group with the same members in the same order.
void GeoGroup::writeResultsText(std::ostream& out) const {
  for (int32_t i = 0; i < count(); ++i) at(i)->writeResultsText(out);
}

void GeoGroup::readResultsText(std::istream& in, const ResultReadContext* context) {
  for (int32_t i = 0; i < count(); ++i) at(i)->readResultsText(in, context);
}

void GeoGroup::writeResultsBinary(std::streambuf& out) const {
  for (int32_t i = 0; i < count(); ++i) at(i)->writeResultsBinary(out);
}

void GeoGroup::readResultsBinary(std::streambuf& in, const ResultReadContext* context) {
  for (int32_t i = 0; i < count(); ++i) at(i)->readResultsBinary(in, context);
}

// Stops at the first member that fails; an empty group passes.
bool GeoGroup::verify(int32_t argument) const {
  for (int32_t i = 0; i < count(); ++i)
    if (!at(i)->verify(argument)) return false;
  return true;
}

// ---- membership ----

bool GeoGroup::add(Geometric* m) { return addLast(m); }

// The caches are touched only once the list has accepted the member, so a refusal leaves the group
// unchanged.
bool GeoGroup::addFirst(Geometric* m) {
  if (!members_->addFirst(m)) return false;
  widenCaches(m);
  return true;
}

bool GeoGroup::addLast(Geometric* m) {
  if (!members_->addLast(m)) return false;
  widenCaches(m);
  return true;
}

bool GeoGroup::insertAt(int32_t i, Geometric* m) {
  if (!members_->insertAt(i, m)) return false;
  widenCaches(m);
  return true;
}

// The members themselves live on and remain the caller's concern.
void GeoGroup::removeAll() {
  members_->clear();
  markStale();
}

// Common end of the removals and replacements. A null word means nothing left the list, so the
// caches stay valid. Otherwise the departed member may have set a maximum or a box edge, and only
// a refresh can tell; that refresh also takes in a replacement. The member is handed back
// undeleted.
Geometric* GeoGroup::removed(toolkit::Word w) {
  if (w) markStale();
  return member(w);
}

Geometric* GeoGroup::remove(const Geometric* m) { return removed(members_->remove(m)); }
Geometric* GeoGroup::removeFirst() { return removed(members_->removeFirst()); }
Geometric* GeoGroup::removeLast() { return removed(members_->removeLast()); }
Geometric* GeoGroup::removeAt(int32_t i) { return removed(members_->removeAt(i)); }
Geometric* GeoGroup::replace(const Geometric* key, Geometric* m) { return removed(members_->replace(key, m)); }
Geometric* GeoGroup::replaceFirst(Geometric* m) { return removed(members_->replaceFirst(m)); }
Geometric* GeoGroup::replaceLast(Geometric* m) { return removed(members_->replaceLast(m)); }
Geometric* GeoGroup::replaceAt(int32_t i, Geometric* m) { return removed(members_->replaceAt(i, m)); }

// A member listed twice would be deleted twice, so each may appear only once. Deleting a sub-group
// does not delete what it holds; those members need their own deleteMembers call beforehand.
void GeoGroup::deleteMembers() {
  for (int32_t i = 0; i < count(); ++i) delete at(i);
  members_->clear();
  markStale();
}

// The add and insert methods do not set a parent, so the caller does it here.
void GeoGroup::setMembersParent(Geometric* p) {
  for (int32_t i = 0; i < count(); ++i) at(i)->setParent(p);
}

void GeoGroup::detachMembers() {
  for (int32_t i = 0; i < count(); ++i) at(i)->detach();
}

// ---- walks and searches ----

bool GeoGroup::forEach(MemberFunction fn, void* data) const {
  // The list callback gets a single pointer, so function and data are packed together; the pack
  // lives on the stack just for the duration of the walk.
  struct Call {
    MemberFunction fn;
    void* data;
  } call{fn, data};
  return members_->forEach([](Word w, void* c) { return static_cast<Call*>(c)->fn(member(w), static_cast<Call*>(c)->data); },
                           &call);
}

// For a group G of A, S(B, C) and D, descend with visitGroups reports G, A, S, B, C, D. Without
// descend S is passed over entirely, even with visitGroups. A false from fn ends the walk at all
// levels.
bool GeoGroup::visitMembers(MemberFunction fn, void* data, bool descend, bool visitGroups) {
  if (visitGroups && !fn(this, data)) return false;
  for (int32_t i = 0; i < count(); ++i) {
    Geometric* m = at(i);
    if (GeoGroup* g = m->asGroup()) {
      if (!descend) continue;
      // The sub-group reports itself first when groups are visited.
      if (!g->visitMembers(fn, data, descend, visitGroups)) return false;
    } else if (!fn(m, data)) {
      return false;
    }
  }
  return true;
}

namespace {

// Walks the members of a group entered by traverse; false when aborted.
bool traverseList(GeoGroup& group, int32_t (*fn)(Geometric*, void*), void* data) {
  for (int32_t i = 0; i < group.count(); ++i) {
    Geometric* m = group.at(i);
    const int32_t flags = fn(m, data);
    if (flags & GeoGroup::traverseAbort) return false;
    if (GeoGroup* g = m->asGroup()) {
      // A sub-group is entered only on request, and its traverseSkipRest is ignored; only
      // traverseAbort from inside it ends the outer walk.
      if ((flags & GeoGroup::traverseEnter) && !traverseList(*g, fn, data)) return false;
    } else if (flags & GeoGroup::traverseSkipRest) {
      // Ends this list alone. With members A, S(B, C) and D, the flag returned for B skips C, yet
      // D is still visited.
      return true;
    }
  }
  return true;
}

}  // namespace

bool GeoGroup::traverse(int32_t (*fn)(Geometric*, void*), void* data) {
  if (!fn) return false;
  const int32_t flags = fn(this, data);
  if (flags & traverseAbort) return false;
  // Not entering the group is a normal finish, so the result is true.
  if (!(flags & traverseEnter)) return true;
  return traverseList(*this, fn, data);
}

// Searches depth first in list order, testing a sub-group before its contents. The group it is
// called on is never tested itself.
Geometric* GeoGroup::findFirst(MemberPredicate pred, void* data, bool deep) const {
  if (!pred) return nullptr;
  for (int32_t i = 0; i < count(); ++i) {
    Geometric* m = at(i);
    if (pred(m, data)) return m;
    if (deep)
      if (GeoGroup* g = m->asGroup())
        if (Geometric* found = g->findFirst(pred, data, deep)) return found;
  }
  return nullptr;
}

Geometric* GeoGroup::findByNumber(int32_t number, const toolkit::ClassDesc* cls, bool deep) const {
  struct Wanted {
    int32_t number;
    const toolkit::ClassDesc* cls;
  } wanted{number, cls};
  return findFirst(
      [](Geometric* m, void* w) {
        const auto& want = *static_cast<Wanted*>(w);
        // Compares descriptor addresses, so an object of a derived class with the same number does
        // not match.
        return m->refNumber() == want.number && (!want.cls || &m->classDesc() == want.cls);
      },
      &wanted, deep);
}

Box3D GeoGroup::boxOfSelected(MemberPredicate pred, BoxFunction boxFn, void* data, bool deep) const {
  if (!pred) return boundingBox();
  Box3D result;
  for (int32_t i = 0; i < count(); ++i) {
    Geometric* m = at(i);
    if (pred(m, data)) {
      // A selected sub-group contributes as a whole and is not searched further; only unselected
      // ones are descended into.
      result.hullWith(boxFn ? boxFn(m, data) : m->boundingBox());
    } else if (deep) {
      if (GeoGroup* g = m->asGroup()) result.hullWith(g->boxOfSelected(pred, boxFn, data, deep));
    }
  }
  return result;
}

void GeoGroup::removeIf(MemberPredicate pred, void* data, bool deep, bool deleteRemoved) {
  if (!pred) return;
  int32_t i = 0;
  while (i < count()) {
    Geometric* m = at(i);
    // The sub-group is filtered before it is tested itself, because the test below may delete it.
    if (deep)
      if (GeoGroup* g = m->asGroup()) g->removeIf(pred, data, deep, deleteRemoved);
    if (pred(m, data)) {
      // After a removal the next member takes index i, so i must not advance: removing B from A,
      // B, C puts C at 1. Taking the member out before deleting it keeps dangling pointers out of
      // the list.
      members_->removeAt(i);
      markStale();
      if (deleteRemoved) delete m;
    } else {
      ++i;
    }
  }
}

// sortBy passes just two words, so the comparator travels in activeComparator. The guard stops a
// comparator that itself sorts or searches from replacing it. cmp must not throw, or the reset is
// skipped and later sorts and searches are refused. The caches stay valid, as they do not depend
// on order.
void GeoGroup::sort(Comparator cmp) {
  if (!cmp || activeComparator) return;
  activeComparator = cmp;
  members_->sortBy([](Word a, Word b) { return int(activeComparator(member(a), member(b))); });
  activeComparator = nullptr;
}

Geometric* GeoGroup::binarySearch(const Geometric* key, Comparator cmp, int32_t* index) const {
  // This early return leaves *index untouched.
  if (!cmp || activeComparator) return nullptr;
  activeComparator = cmp;
  Word found = members_->binarySearch(
      key, [](Word w, toolkit::Key k) { return int(activeComparator(member(w), static_cast<const Geometric*>(k))); },
      index);
  activeComparator = nullptr;
  return member(found);
}

Geometric* GeoGroup::readMemberRefText(std::istream& in) const {
  char name[80] = {};
  int32_t number = 0;
  in >> std::setw(80) >> name >> number;
  // setw(80) limits the name to 79 characters plus the terminator, which fits the buffer. good()
  // is also false at end of file, so at least one character, such as a newline, must follow the
  // number.
  const toolkit::ClassDesc* cls = in.good() ? toolkit::classDescByName(name) : nullptr;
  if (!cls) {
    in.setstate(std::ios::badbit);
    return nullptr;
  }
  return findByNumber(number, cls, true);
}

Geometric* GeoGroup::readMemberRefBinary(std::streambuf& in) const {
  uint32_t classNumber = 0;
  int32_t number = 0;
  toolkit::binReadULong(in, classNumber);
  toolkit::binReadLong(in, number);
  const toolkit::ClassDesc* cls = toolkit::binStreamOk ? toolkit::classDescByNumber(int32_t(classNumber)) : nullptr;
  // A streambuf has no error state of its own, so failure is reported through the global
  // binStreamOk.
  if (!cls) {
    toolkit::binStreamOk = false;
    return nullptr;
  }
  return findByNumber(number, cls, true);
}

namespace {

// Running totals for valueDistribution, shared by all nesting levels.
struct Distribution {
  int32_t component, variant;
  float min, factor;
  float* bins;
  int32_t count;
  int32_t acc = 0;
  float integralSum = 0, measureSum = 0;

  void take(const GeoGroup& group) {
    for (int32_t i = 0; i < group.count(); ++i) {
      Geometric* m = group.at(i);
      // Descends instead of asking the sub-group for its integral, which would put its whole
      // measure into one bin under a single mean.
      if (const GeoGroup* g = m->asGroup()) {
        take(*g);
        continue;
      }
      const IntegralResult r = m->integral(component, variant);
      acc |= r.status;
      if (r.status != geoOk) continue;
      integralSum += r.integral;
      measureSum += r.measure;
      if (count > 0 && r.measure > 0) {
        // With min 0, max 10 and 5 bins the factor is 0.5: integral 14 over measure 2 has mean 7,
        // giving 3.5 and so bin 3.
        const double position = std::trunc((double(r.integral) / r.measure - min) * factor);
        // Means outside the range go to the end bins: in that example mean 10 gives 5 and lands in
        // bin 4. The negated test also sends a NaN to bin 0. Clamping as a double comes first
        // because converting an out-of-range value to an integer is undefined.
        const int32_t bin = !(position > 0) ? 0 : position > count - 1 ? count - 1 : int32_t(position);
        bins[bin] += r.measure;
      }
    }
  }
};

}  // namespace

IntegralResult GeoGroup::valueDistribution(int32_t component, int32_t variant, float min, float max, float* bins,
                                           int32_t count) const {
  // Without bins the sums and status are still collected.
  if (!bins) count = 0;
  // When min is not below max, the bins together span one unit from min: with min = max = 3 and 4
  // bins, mean 3.5 falls into bin 2. This also avoids dividing by zero.
  const float factor = min < max ? float(std::max(count, 1)) / (max - min) : count > 0 ? float(count) : 1.0f;
  // take adds to the bins, so they must start at zero.
  for (int32_t i = 0; i < count; ++i) bins[i] = 0;
  Distribution d{component, variant, min, factor, bins, count};
  d.take(*this);
  // Turns measures into shares of the total; with no positive total they are all 0.
  for (int32_t i = 0; i < count; ++i) bins[i] = d.measureSum > 0 ? bins[i] / d.measureSum : 0;
  return {combineGeoStatus(d.acc), d.integralSum, d.measureSum};
}

}  // namespace geometry
