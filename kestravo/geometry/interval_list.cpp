/*
 * Keeps one value range per result component in an array that is sized once and then widened,
 * intersected, copied out or stored. Constructors, init functions, assign and the readers all get
 * their memory through build, and release returns to a state without memory from which the list
 * can be built again. In between, the add, hull and intersect functions change items in place and
 * must leave allEmpty in step with them, because hullWith, the intersections and equals take
 * shortcuts on that flag.
 */
#include "kestravo/geometry/interval_list.h"

#include <algorithm>

namespace geometry {

namespace {

// What the released state points to; with count and capacity 0 nothing
// ever writes it.
Interval sharedEmptyInterval;

}  // namespace

// Gives items and fixedStorage defined values. The delegating constructors need this before init
// calls release, which would otherwise test and delete uninitialised members.
IntervalList::IntervalList() { build(0, 0); }

IntervalList::IntervalList(int32_t n, int32_t room) : IntervalList() { init(n, room); }

IntervalList::IntervalList(int32_t n, const float* values, int32_t room) : IntervalList() {
  initFromValues(n, values, room);
}

IntervalList::IntervalList(int32_t n, const float* mins, const float* maxs, int32_t room) : IntervalList() {
  initFromBounds(n, mins, maxs, room);
}

IntervalList& IntervalList::init(int32_t n, int32_t room) {
  release();
  build(n, room);
  return *this;
}

IntervalList& IntervalList::initFromValues(int32_t n, const float* values, int32_t room) {
  init(n, room);
  // Without values the list keeps its count of empty intervals, and allEmpty stays 1 from build.
  if (!values || count == 0) return *this;
  for (int32_t i = 0; i < count; ++i) items[i] = {values[i], values[i]};
  allEmpty = 0;
  return *this;
}

IntervalList& IntervalList::initFromBounds(int32_t n, const float* mins, const float* maxs, int32_t room) {
  init(n, room);
  if (!mins || !maxs || count == 0) return *this;
  // normalize orders the ends, so bounds given as 7 and 3 become [3, 7].
  for (int32_t i = 0; i < count; ++i) items[i] = Interval{mins[i], maxs[i]}.normalize();
  allEmpty = 0;
  return *this;
}

IntervalList::IntervalList(const IntervalList& other) {
  // build is called directly because there are no old items yet; going through init would run
  // release on uninitialised members.
  build(other.count, other.capacity);
  std::copy(other.items, other.items + count, items);
  if (capacity > 0) allEmpty = other.allEmpty;
}

IntervalList& IntervalList::assign(const IntervalList& other) {
  // For the same list, the release below would free the very items about to be copied.
  if (&other == this) return *this;
  release();
  build(other.count, other.capacity);
  std::copy(other.items, other.items + count, items);
  if (capacity > 0) allEmpty = other.allEmpty;
  return *this;
}

IntervalList& IntervalList::release() {
  // The shared interval is not heap memory, so fixedStorage guards the delete. This also lets
  // release run twice, as when the destructor follows an explicit call.
  if (!fixedStorage) delete[] items;
  build(0, 0);
  return *this;
}

// Overwrites items without freeing them, so an existing list must be released first. The room is
// raised to the count: n = 4 with room 2 gives capacity 4, while n = -1 with room 3 gives count 0
// and three spare intervals.
void IntervalList::build(int32_t n, int32_t room) {
  count = std::max(n, 0);
  capacity = std::max(room, count);
  allEmpty = 1;
  if (capacity == 0) {
    items = &sharedEmptyInterval;
    fixedStorage = 1;
    return;
  }
  items = new Interval[size_t(capacity)];
  fixedStorage = 0;
}

bool IntervalList::setCount(int32_t n) {
  if (n > capacity) return false;
  count = std::max(n, 0);
  // Clears the tail so that growing again exposes empty intervals: going from 4 used items to 2
  // and back to 4 yields two ranges and two empties, not the old values.
  std::fill(items + count, items + capacity, Interval{});
  updateAllEmpty();
  return true;
}

IntervalList& IntervalList::updateAllEmpty() {
  // all_of over no items is true, so a count of 0 gives 1.
  allEmpty = std::all_of(items, items + count, [](const Interval& iv) { return iv.empty != 0; });
  return *this;
}

// Bounds both the caller's array and items: on a list of 5, n = 8 touches 5 intervals, and n = 3
// touches 3 and leaves the last two as they are.
int32_t IntervalList::touched(int32_t n) const { return n > 0 ? std::min(n, count) : 0; }

IntervalList& IntervalList::addValues(const float* values) {
  if (count == 0 || !values) return *this;
  for (int32_t i = 0; i < count; ++i) items[i].addValue(values[i]);
  allEmpty = 0;
  return *this;
}

IntervalList& IntervalList::addBounds(const float* mins, const float* maxs) { return addBounds(count, mins, maxs); }

IntervalList& IntervalList::addBounds(int32_t n, const float* mins, const float* maxs) {
  const int32_t m = touched(n);
  if (m == 0 || !mins) return *this;
  for (int32_t i = 0; i < m; ++i) {
    items[i].addValue(mins[i]);
    // Adding the ends one at a time needs no ordering: 5 and then 2 on an empty interval gives [2,
    // 5].
    if (maxs) items[i].addValue(maxs[i]);
  }
  allEmpty = 0;
  return *this;
}

IntervalList& IntervalList::hullWithBounds(const float* mins, const float* maxs) {
  return hullWithBounds(count, mins, maxs);
}

IntervalList& IntervalList::hullWithBounds(int32_t n, const float* mins, const float* maxs) {
  if (!mins) return *this;
  const int32_t m = touched(n);
  for (int32_t i = 0; i < m; ++i) {
    if (maxs) items[i].hullWith(Interval{mins[i], maxs[i]}.normalize());
    else items[i].addValue(mins[i]);
  }
  return updateAllEmpty();
}

IntervalList& IntervalList::hullWith(const IntervalList& other) {
  if (other.allEmpty || other.count == 0) return *this;
  const int32_t m = touched(other.count);
  for (int32_t i = 0; i < m; ++i) items[i].hullWith(other.items[i]);
  return updateAllEmpty();
}

IntervalList& IntervalList::hullWithIntervals(int32_t n, const Interval* others) {
  if (!others) return *this;
  const int32_t m = touched(n);
  for (int32_t i = 0; i < m; ++i) items[i].hullWith(others[i]);
  return updateAllEmpty();
}

IntervalList& IntervalList::hullAt(int32_t k, const Interval& iv) {
  if (k < 0 || k >= count) return *this;
  items[k].hullWith(iv);
  // A hull never shrinks a range, so a non-empty iv settles the flag without a rescan; an empty
  // one leaves it as it was.
  if (!iv.empty) allEmpty = 0;
  return *this;
}

IntervalList& IntervalList::intersectWith(const IntervalList& other) {
  // A list of count 0 acts as no restriction rather than as an empty range. In the same way, items
  // beyond the other's count keep their ranges.
  if (allEmpty || other.count == 0) return *this;
  return intersectWithIntervals(other.count, other.items);
}

IntervalList& IntervalList::intersectWithIntervals(int32_t n, const Interval* others) {
  if (allEmpty || !others) return *this;
  const int32_t m = touched(n);
  for (int32_t i = 0; i < m; ++i) items[i].intersectWith(others[i]);
  // Intersecting can empty the last remaining range, so the flag has to be worked out again from
  // the items.
  return updateAllEmpty();
}

IntervalList& IntervalList::intersectAt(int32_t k, const Interval& iv) {
  if (allEmpty || k < 0 || k >= count) return *this;
  items[k].intersectWith(iv);
  return updateAllEmpty();
}

template <class Get>
void IntervalList::copyOut(float* dst, int32_t n, int32_t start, Get get) const {
  if (!dst) return;
  for (int32_t j = 0; j < n; ++j) {
    // The index is 64-bit so that start + j cannot overflow. With start = -1, n = 3 and two
    // intervals, dst receives 0 and then the values of intervals 0 and 1.
    const int64_t i = int64_t(start) + j;
    dst[j] = i >= 0 && i < count ? get(items[i]) : 0.0f;
  }
}

void IntervalList::copyMinima(float* dst, int32_t n, int32_t start) const {
  copyOut(dst, n, start, [](const Interval& iv) { return iv.min; });
}

void IntervalList::copyMaxima(float* dst, int32_t n, int32_t start) const {
  copyOut(dst, n, start, [](const Interval& iv) { return iv.max; });
}

void IntervalList::copyBounds(float* mins, float* maxs, int32_t n, int32_t start) const {
  copyMinima(mins, n, start);
  copyMaxima(maxs, n, start);
}

bool IntervalList::equals(const IntervalList& other) const {
  if (allEmpty != other.allEmpty || count != other.count) return false;
  // Two all-empty lists of equal count match whatever min and max their items still hold; capacity
  // plays no part.
  if (allEmpty || count < 1) return true;
  for (int32_t i = 0; i < count; ++i) {
    const Interval& a = items[i];
    const Interval& b = other.items[i];
    if (a.empty != b.empty || a.min != b.min || a.max != b.max) return false;
  }
  return true;
}

bool IntervalList::recordSizeOk(int32_t n, int32_t room) {
  // room may be smaller than n, since build raises it to the count.
  return n >= 0 && room >= 0 && n <= maxRecordCount && room <= maxRecordCount;
}

void IntervalList::textIn(IntervalList& list, std::istream& is) {
  list.release();
  unsigned flag;
  int32_t n, room;
  if (!(is >> flag >> n >> room)) return;
  if (!recordSizeOk(n, room)) {
    is.setstate(std::ios::badbit);
    return;
  }
  list.build(n, room);
  for (int32_t i = 0; i < n; ++i) Interval::readText(list.items[i], is);
  // A read that fails part-way leaves some items filled, so the whole list is dropped. Otherwise
  // the flag is recomputed, and the stored one serves just to keep the reading position.
  if (is.fail()) list.release();
  else list.updateAllEmpty();
}

void IntervalList::textOut(std::ostream& os, const IntervalList& list) {
  // The cast prints the flag as a number; a uint8_t would go out as a raw character, which textIn
  // does not parse as unsigned.
  os << unsigned(list.allEmpty) << ' ' << list.count << ' ' << list.capacity << '\n';
  for (int32_t i = 0; i < list.count; ++i) Interval::writeText(list.items[i], os);
}

void IntervalList::binaryIn(IntervalList& list, std::streambuf& sb) {
  list.release();
  unsigned char flag = 1;
  int32_t n = 0, room = 0;
  toolkit::binReadUChar(sb, flag);
  toolkit::binReadLong(sb, n);
  toolkit::binReadLong(sb, room);
  // One test covers the three header fields before n and room are used.
  if (!toolkit::binStreamOk) return;
  if (!recordSizeOk(n, room)) {
    toolkit::binStreamOk = false;
    return;
  }
  list.build(n, room);
  for (int32_t i = 0; i < n; ++i) Interval::readBinary(list.items[i], sb);
  if (!toolkit::binStreamOk) list.release();
  else list.updateAllEmpty();
}

void IntervalList::binaryOut(std::streambuf& sb, const IntervalList& list) {
  // The order must match binaryIn, which needs count and capacity to build the list before it can
  // read the intervals.
  toolkit::binWriteUChar(sb, list.allEmpty);
  toolkit::binWriteLong(sb, list.count);
  toolkit::binWriteLong(sb, list.capacity);
  for (int32_t i = 0; i < list.count; ++i) Interval::writeBinary(list.items[i], sb);
}

}  // namespace geometry
