// A list of value ranges, one Interval per result component. items holds
// capacity intervals, of which the first count are in use and the rest are
// empty; allEmpty tells that every used interval is empty (also for count 0).
// The list owns items unless fixedStorage is set. The released state holds
// nothing: items points to a shared empty interval that is never written,
// count and capacity are 0, allEmpty and fixedStorage 1.
//
// Operations that take a count n of caller values touch only the first
// min(n, count) items; nothing here reallocates after the list is built.
#pragma once

#include <cstdint>
#include <istream>
#include <ostream>
#include <streambuf>

#include "kestravo/geometry/extent.h"
#include "kestravo/geometry/value_records.h"

namespace geometry {

class IntervalList : public ValueRecords<IntervalList, IntervalList> {
 public:
  Interval* items;
  int32_t count;
  int32_t capacity;
  uint8_t allEmpty;
  uint8_t fixedStorage;

  // The most intervals a stored list may announce; a record beyond it (or
  // with a negative count or capacity) is refused before anything is
  // allocated.
  static constexpr int32_t maxRecordCount = 65536;

  // The released state.
  IntervalList();
  // The lists init, initFromValues and initFromBounds build.
  IntervalList(int32_t count, int32_t capacity);
  IntervalList(int32_t count, const float* values, int32_t capacity);
  IntervalList(int32_t count, const float* mins, const float* maxs, int32_t capacity);
  // A list of its own with the other's count, capacity and intervals.
  IntervalList(const IntervalList& other);
  IntervalList& operator=(const IntervalList& other) { return assign(other); }
  ~IntervalList() { release(); }

  // Each frees this list's items first and builds it anew: count empty
  // intervals in room for max(count, capacity), a negative number counting
  // as 0; from values interval i = [values[i], values[i]], from bounds the
  // ordered [mins[i], maxs[i]] (nothing filled without values or bounds).
  IntervalList& init(int32_t count, int32_t capacity);
  IntervalList& initFromValues(int32_t count, const float* values, int32_t capacity);
  IntervalList& initFromBounds(int32_t count, const float* mins, const float* maxs, int32_t capacity);
  // Frees this list's items and copies the other; nothing for itself.
  IntervalList& assign(const IntervalList& other);
  // Frees the items (unless fixed) and takes the released state.
  IntervalList& release();
  // Uses the first n items (n < 0 counts as 0), emptying the rest; false
  // and nothing changed when n exceeds the capacity.
  bool setCount(int32_t n);
  IntervalList& updateAllEmpty();

  // Widens interval i to values[i], for every used interval.
  IntervalList& addValues(const float* values);
  // Widens interval i to mins[i] and, when given, maxs[i]; the first form
  // for every used interval, the second for the first n.
  IntervalList& addBounds(const float* mins, const float* maxs);
  IntervalList& addBounds(int32_t n, const float* mins, const float* maxs);
  // Hull of interval i with the ordered [mins[i], maxs[i]] (or with mins[i]
  // alone when maxs is missing); the first form for every used interval.
  IntervalList& hullWithBounds(const float* mins, const float* maxs);
  IntervalList& hullWithBounds(int32_t n, const float* mins, const float* maxs);
  // Hull of interval i with the other's interval i, for i below both counts.
  IntervalList& hullWith(const IntervalList& other);
  IntervalList& hullWithIntervals(int32_t n, const Interval* others);
  // Hull of interval k with iv; an index outside the list is ignored.
  IntervalList& hullAt(int32_t k, const Interval& iv);
  IntervalList& intersectWith(const IntervalList& other);
  IntervalList& intersectWithIntervals(int32_t n, const Interval* others);
  IntervalList& intersectAt(int32_t k, const Interval& iv);

  // Writes the minima (maxima) of intervals start, start + 1, ... into
  // dst[0 .. n - 1], 0 for every entry beyond the list; nothing for a null
  // dst or n <= 0.
  void copyMinima(float* dst, int32_t n, int32_t start) const;
  void copyMaxima(float* dst, int32_t n, int32_t start) const;
  void copyBounds(float* mins, float* maxs, int32_t n, int32_t start) const;

  // Same allEmpty and count, and (unless all empty or count < 1) every
  // interval with the same flag, min and max, compared exactly.
  bool equals(const IntervalList& other) const;

  // Records: allEmpty, count, capacity, then count Interval records. A
  // reader releases the list first and leaves it released when the record
  // did not arrive whole; a refused count or capacity marks the text stream
  // bad or clears binStreamOk. The read list's allEmpty follows its items.
  static void textIn(IntervalList& list, std::istream& is);
  static void textOut(std::ostream& os, const IntervalList& list);
  static void binaryIn(IntervalList& list, std::streambuf& sb);
  static void binaryOut(std::streambuf& sb, const IntervalList& list);

 private:
  // Allocates max(count, capacity) empty intervals, or takes the released
  // state for none; items is not freed here.
  void build(int32_t count, int32_t capacity);
  // The first min(n, count) items, or none for n <= 0.
  int32_t touched(int32_t n) const;
  template <class Get>
  void copyOut(float* dst, int32_t n, int32_t start, Get get) const;
  static bool recordSizeOk(int32_t count, int32_t capacity);
};

}  // namespace geometry
