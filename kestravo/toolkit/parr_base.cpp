/*
 * Keeps a sequence of non-null words in a ring buffer: element i lies at place start_ + i,
 * continuing at place 0 behind the array's end. Insertions pass through insertElement and single
 * removals through removeElement, which shift words and then correct the registered cursors. A
 * cursor is an index between two elements: next() reads the element at it, previous() the one
 * before. Copying and reading from a stream fill an object that must be empty beforehand. The
 * ordered searches share one halving search and need the elements already sorted by the function
 * they are given.
 */
#include "kestravo/toolkit/parr_base.h"

#include <algorithm>
#include <cstring>
#include <istream>
#include <new>
#include <ostream>

#include "kestravo/toolkit/binfield.h"

namespace toolkit {

namespace {
// Supplies the readers to the object streams. It stays empty, since the readers build objects of
// their own.
const PArrBase prototype;
}  // namespace

TOOLKIT_REGISTER_CLASS(PArrBase, &prototype, 15);

int32_t growCapacity(int32_t old, int32_t extra) {
  // The factor is the single-precision 1.1, as the stored capacities of
  // existing files were grown with it.
  const int64_t scaled = int64_t(double(old) * double(1.1f));
  // For small arrays the sum wins: with an extra of 1, 0 grows to 17 and 100 to 117, while 200
  // grows to 220 by the factor. The 64-bit arithmetic lets results beyond INT32_MAX be capped
  // instead of overflowing.
  const int64_t added = int64_t(old) + extra + 16;
  return int32_t(std::min<int64_t>(std::max(scaled, added), INT32_MAX));
}

PArrBase::PArrBase(const PArrBase& other) : SeqCltnBase(other) { copyElements(other); }

PArrBase& PArrBase::operator=(const PArrBase& other) {
  if (this == &other) return *this;
  // The old elements are released before the new ones are copied, so without the test above a
  // self-assignment would empty its own source.
  detachIterators();
  destroyContents();
  copyElements(other);
  return *this;
}

PArrBase::~PArrBase() {
  detachIterators();
  destroyContents();
}

void PArrBase::copyElements(const PArrBase& other) {
  if (other.count_ == 0) return;
  // The object must be empty here, for items_ is overwritten without being freed. If the
  // allocation fails, it stays empty.
  items_ = new (std::nothrow) Word[size_t(other.count_)];
  if (!items_) return;
  capacity_ = other.count_;
  // A copy that yields nothing is left out: elements are never null.
  for (int32_t i = 0; i < other.count_; ++i) {
    // count_ advances only for a copy that is kept, so a skipped element leaves no gap, just spare
    // capacity.
    if (Word copy = other.traits_->copy(other.slot(i))) items_[count_++] = copy;
  }
}

// Leaves the cursors alone: callers either detach the iterators first or, like clear, set the
// indices back afterwards.
void PArrBase::destroyContents() {
  if (traits_->release) {
    for (int32_t i = 0; i < count_; ++i) traits_->release(slot(i));
  }
  delete[] items_;
  items_ = nullptr;
  count_ = capacity_ = start_ = 0;
}

// ---- stored forms ----

namespace {
Thing* readPArrBaseText(std::istream& in) { return PArrBase::constructFromText(in, nullptr); }
Thing* readPArrBaseBinary(std::streambuf& in) { return PArrBase::constructFromBinary(in, nullptr); }

// Whether a stored count and capacity describe an array the reader may
// build: at most storedArrayLimit places, and the empty object for a
// capacity of 0 or less.
bool storedSizesValid(int32_t count, int32_t capacity) {
  // A capacity of -1 with count 0 passes as the empty object; count 3 with capacity 2 is refused.
  if (capacity <= 0) return count == 0;
  return count >= 0 && count <= capacity && capacity <= storedArrayLimit;
}
}  // namespace

TextReader PArrBase::textReader() const { return readPArrBaseText; }
BinaryReader PArrBase::binaryReader() const { return readPArrBaseBinary; }

PArrBase* PArrBase::constructFromText(std::istream& in, const ElementTraits* traits) {
  auto* object = new PArrBase(traits);
  object->readTextFrom(in, traits);
  return object;
}

PArrBase* PArrBase::constructFromBinary(std::streambuf& in, const ElementTraits* traits) {
  auto* object = new PArrBase(traits);
  object->readBinaryFrom(in, traits);
  return object;
}

void PArrBase::readText(std::istream& in) {
  detachIterators();
  destroyContents();
  readTextFrom(in, nullptr);
}

void PArrBase::readBinary(std::streambuf& in) {
  detachIterators();
  destroyContents();
  readBinaryFrom(in, nullptr);
}

// Fills an empty object for both stored forms, which differ only in the functions passed in.
// fail(false) means that the counts could not be read, fail(true) that the sizes, the memory or an
// element failed. In each case the object is left empty and without an array.
template <class Stream, class ReadCounts, class ReadElement, class Fail>
void PArrBase::readFrom(Stream& in, const ElementTraits* traits, ReadCounts readCounts, ReadElement readElement,
                        Fail fail) {
  traits_ = traits ? traits : &defaultElementTraits;
  int32_t count = 0, capacity = 0;
  if (!readCounts(in, count, capacity)) return fail(false);
  if (!storedSizesValid(count, capacity)) return fail(true);
  if (capacity <= 0) return;
  items_ = new (std::nothrow) Word[size_t(capacity)];
  if (!items_) return fail(true);
  capacity_ = capacity;
  for (int32_t i = 0; i < count; ++i) {
    const Word element = readElement(in);
    // Elements are never null, so a single null from the element reader discards everything read
    // before it, newest first.
    if (!element) {
      while (count_ > 0) {
        --count_;
        if (traits_->release) traits_->release(items_[count_]);
      }
      delete[] items_;
      items_ = nullptr;
      capacity_ = 0;
      return fail(true);
    }
    items_[count_++] = element;
  }
}

void PArrBase::readTextFrom(std::istream& in, const ElementTraits* traits) {
  readFrom(
      in, traits,
      [](std::istream& s, int32_t& count, int32_t& capacity) { return bool(s >> count >> capacity); },
      [this](std::istream& s) { return traits_->readText(s); },
      [&in](bool) { in.setstate(std::ios::badbit); });
}

void PArrBase::readBinaryFrom(std::streambuf& in, const ElementTraits* traits) {
  readFrom(
      in, traits,
      [](std::streambuf& s, int32_t& count, int32_t& capacity) {
        binReadLong(s, count);
        binReadLong(s, capacity);
        return binStreamOk;
      },
      [this](std::streambuf& s) { return traits_->readBinary(s); },
      [](bool formatFailure) {
        // After fail(false) there is nothing to set, because the count reader returned binStreamOk
        // itself.
        if (formatFailure) binStreamOk = false;
      });
}

void PArrBase::storeText(std::ostream& out) const {
  // The elements go out in index order and start_ is not written, so an object read back begins at
  // place 0.
  out << count_ << ' ' << capacity_ << '\n';
  for (int32_t i = 0; i < count_; ++i) traits_->writeText(slot(i), out);
}

void PArrBase::storeBinary(std::streambuf& out) const {
  binWriteLong(out, count_);
  binWriteLong(out, capacity_);
  for (int32_t i = 0; i < count_; ++i) traits_->writeBinary(slot(i), out);
}

// ---- array ----

bool PArrBase::resize(int32_t n) {
  // A request below count_ is raised to it, so shrinking loses no element: resize(0) with 5
  // elements trims the array to 5 places.
  n = std::max(n, count_);
  if (n == capacity_) return true;
  Word* items = nullptr;
  if (n > 0) {
    items = new (std::nothrow) Word[size_t(n)];
    if (!items) return false;
    // Copying by index unrolls the ring, which is why start_ can return to 0. The old array is
    // freed only after this, so a failed allocation changes nothing.
    for (int32_t i = 0; i < count_; ++i) items[i] = slot(i);
  }
  delete[] items_;
  items_ = items;
  capacity_ = n;
  start_ = 0;
  return true;
}

void PArrBase::shiftCursorsAbove(int32_t i, int32_t by) {
  forEachRegisteredCursor([i, by](CltnCursor* c) {
    // A cursor at i itself stays put: after an insertion it stands before the new element, after a
    // removal before the one that followed the removed element.
    if (cursorIndex(c) > i) cursorIndex(c) += by;
  });
}

Word PArrBase::insertElement(int32_t i, Word element) {
  if (i < 0 || i > count_ || !element) return nullptr;
  if (count_ == capacity_) {
    if (capacity_ == INT32_MAX || !resize(growCapacity(count_, 1))) return nullptr;
  }
  if (i == 0) {
    // No word moves: the free place before element 0 is taken, which is the last place of the
    // array when start_ is 0.
    start_ = start_ == 0 ? capacity_ - 1 : start_ - 1;
    items_[start_] = element;
  } else if (i == count_) {
    items_[place(count_)] = element;
  } else {
    int32_t p = place(i);
    // The free places of a wrapped ring lie between its two parts, so only the part holding p
    // shifts towards them. With capacity 8, start_ 6 and count_ 5, places 6, 7, 0, 1, 2 are in
    // use. Index 3 gives p = 1, and places 1 and 2 move up. Index 1 gives p = 7, so place 6 moves
    // down to 5 and the new element goes to place 6.
    if (wraps()) {
      if (p < start_) {
        const int32_t end = start_ + count_ - capacity_;  // behind the part at the array's beginning
        std::memmove(items_ + p + 1, items_ + p, size_t(end - p) * sizeof(Word));
      } else {
        std::memmove(items_ + start_ - 1, items_ + start_, size_t(p - start_) * sizeof(Word));
        --start_;
        --p;
      }
    } else if (i < count_ - i) {
      // The shorter front side moves down by one. With capacity 8, start_ 0, count_ 6 and i = 2,
      // element 0 goes round to place 7, element 1 to place 0, and the new element lands at place
      // 1.
      if (start_ == 0) {
        items_[capacity_ - 1] = items_[0];
        std::memmove(items_, items_ + 1, size_t(p - 1) * sizeof(Word));
        start_ = capacity_ - 1;
      } else {
        std::memmove(items_ + start_ - 1, items_ + start_, size_t(i) * sizeof(Word));
        --start_;
      }
      --p;
    } else if (start_ + count_ == capacity_) {
      // The last element occupies the array's last place, so it goes round to place 0. That place
      // is free, because count_ is below capacity_ here and start_ is therefore above 0.
      items_[0] = items_[capacity_ - 1];
      std::memmove(items_ + p + 1, items_ + p, size_t(capacity_ - 1 - p) * sizeof(Word));
    } else {
      std::memmove(items_ + p + 1, items_ + p, size_t(count_ - i) * sizeof(Word));
    }
    items_[p] = element;
  }
  ++count_;
  shiftCursorsAbove(i, 1);
  return element;
}

Word PArrBase::removeElement(int32_t i) {
  if (i < 0 || i >= count_) return nullptr;
  const int32_t p = place(i);
  const Word element = items_[p];
  if (i == 0) {
    start_ = start_ == capacity_ - 1 ? 0 : start_ + 1;
  } else if (i < count_ - 1) {
    // The gap is closed without crossing the array's end: in the part at the beginning the words
    // behind p move down, in the part at start_ the words before p move up. Removing the last
    // element moves nothing.
    if (wraps() && p < start_) {
      const int32_t end = start_ + count_ - capacity_;
      std::memmove(items_ + p, items_ + p + 1, size_t(end - p - 1) * sizeof(Word));
    } else if (wraps() || i < count_ - i) {
      std::memmove(items_ + start_ + 1, items_ + start_, size_t(p - start_) * sizeof(Word));
      ++start_;
    } else {
      std::memmove(items_ + p, items_ + p + 1, size_t(count_ - i - 1) * sizeof(Word));
    }
  }
  --count_;
  shiftCursorsAbove(i, -1);
  // Release comes after the array and the cursors agree again. The returned word may then refer to
  // an object that no longer exists, so callers should not use it without a reference of their
  // own.
  if (traits_->release) traits_->release(element);
  return element;
}

// ---- cursors ----

CltnCursor* PArrBase::newCursor() const { return new Cursor; }
void PArrBase::deleteCursor(CltnCursor* cursor) const { delete static_cast<Cursor*>(cursor); }
void PArrBase::copyCursor(CltnCursor* destination, const CltnCursor* source) const {
  cursorIndex(destination) = cursorIndex(source);
}
void PArrBase::resetCursor(CltnCursor* cursor) const { cursorIndex(cursor) = 0; }
void PArrBase::cursorToEnd(CltnCursor* cursor) const { cursorIndex(cursor) = count_; }
bool PArrBase::atStart(const CltnCursor* cursor) const { return cursorIndex(cursor) == 0; }
bool PArrBase::atEnd(const CltnCursor* cursor) const { return cursorIndex(cursor) == count_; }

void PArrBase::setCursor(CltnCursor* cursor, int32_t i) const { cursorIndex(cursor) = std::clamp(i, 0, count_); }

Word PArrBase::next(CltnCursor* cursor) const {
  int32_t& i = cursorIndex(cursor);
  if (i >= count_) return nullptr;
  return slot(i++);
}

Word PArrBase::previous(CltnCursor* cursor) const {
  int32_t& i = cursorIndex(cursor);
  if (i <= 0) return nullptr;
  return slot(--i);
}

Word PArrBase::peekNext(const CltnCursor* cursor) const { return at(cursorIndex(cursor)); }
Word PArrBase::peekPrevious(const CltnCursor* cursor) const {
  const int32_t i = cursorIndex(cursor);
  return i > 0 ? at(i - 1) : nullptr;
}

Word PArrBase::removeNext(CltnCursor* cursor) { return removeElement(cursorIndex(cursor)); }
Word PArrBase::removePrevious(CltnCursor* cursor) {
  const int32_t i = cursorIndex(cursor);
  return i > 0 ? removeElement(i - 1) : nullptr;
}

// The cursor ends behind the match, so a repeated call goes on with the following element; without
// a match it ends behind the last one.
Word PArrBase::findNextIf(CltnCursor* cursor, Predicate predicate, const void* data) const {
  for (int32_t i = std::max(cursorIndex(cursor), 0); i < count_; ++i) {
    if (predicate(slot(i), data)) {
      cursorIndex(cursor) = i + 1;
      return slot(i);
    }
  }
  cursorIndex(cursor) = count_;
  return nullptr;
}

Word PArrBase::findPreviousIf(CltnCursor* cursor, Predicate predicate, const void* data) const {
  for (int32_t i = std::min(cursorIndex(cursor), count_) - 1; i >= 0; --i) {
    if (predicate(slot(i), data)) {
      cursorIndex(cursor) = i;
      return slot(i);
    }
  }
  cursorIndex(cursor) = 0;
  return nullptr;
}

namespace {
// A key search as a predicate over the collection's isEqual.
struct KeyMatch {
  const ElementTraits* traits;
  Key key;
};
bool matchesKey(Word element, const void* data) {
  const auto& m = *static_cast<const KeyMatch*>(data);
  return m.traits->isEqual(element, m.key);
}
}  // namespace

Word PArrBase::findNext(CltnCursor* cursor, Key key) const {
  const KeyMatch m{traits_, key};
  return findNextIf(cursor, matchesKey, &m);
}

Word PArrBase::findPrevious(CltnCursor* cursor, Key key) const {
  const KeyMatch m{traits_, key};
  return findPreviousIf(cursor, matchesKey, &m);
}

// f must be negative for elements before the one sought, 0 for a match and positive for those
// behind, in that order over the range. Of several matches any one may come back, and callers
// needing the first or last step there themselves. Without a match, position is where such an
// element would belong.
template <class F>
Word PArrBase::halve(int32_t lo, int32_t hi, F f, int32_t& position) const {
  if (lo >= hi) {
    position = hi;
    return nullptr;
  }
  // Both ends are tried before halving, so a target outside the range costs at most two calls of
  // f.
  const int c = f(slot(hi - 1));
  if (c == 0) {
    position = hi - 1;
    return slot(hi - 1);
  }
  if (c < 0) {
    position = hi;
    return nullptr;
  }
  const int d = f(slot(lo));
  if (d == 0) {
    position = lo;
    return slot(lo);
  }
  if (d > 0) {
    position = lo;
    return nullptr;
  }
  // Elements before lo are too small, those from hi on too large. For 25 in 10, 20, 30, 40, mid 2
  // sets hi to 2, then mid 1 sets lo to 2, and position becomes 2.
  while (lo < hi) {
    const int32_t mid = lo + (hi - lo) / 2;
    const int r = f(slot(mid));
    if (r == 0) {
      position = mid;
      return slot(mid);
    }
    if (r < 0) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  position = lo;
  return nullptr;
}

Word PArrBase::findNextOrdered(CltnCursor* cursor, OrderFunction function, const void* data) const {
  const int32_t from = std::clamp(cursorIndex(cursor), 0, count_);
  auto f = [function, data](Word e) { return function(e, data); };
  int32_t pos = 0;
  if (!halve(from, count_, f, pos)) {
    cursorIndex(cursor) = pos;
    return nullptr;
  }
  while (pos > from && f(slot(pos - 1)) == 0) --pos;
  // Standing right behind the first match, the cursor lets the next call find the next of several
  // equals.
  cursorIndex(cursor) = pos + 1;
  return slot(pos);
}

Word PArrBase::findPreviousOrdered(CltnCursor* cursor, OrderFunction function, const void* data) const {
  const int32_t end = std::clamp(cursorIndex(cursor), 0, count_);
  auto f = [function, data](Word e) { return function(e, data); };
  int32_t pos = 0;
  if (!halve(0, end, f, pos)) {
    cursorIndex(cursor) = pos;
    return nullptr;
  }
  while (pos + 1 < end && f(slot(pos + 1)) == 0) ++pos;
  // The cursor stands before the last match, so repeated calls walk back through the equals.
  cursorIndex(cursor) = pos;
  return slot(pos);
}

Word PArrBase::find(Key key) const {
  const KeyMatch m{traits_, key};
  return findIf(matchesKey, &m);
}

Word PArrBase::findIf(Predicate predicate, const void* data) const {
  for (int32_t i = 0; i < count_; ++i) {
    if (predicate(slot(i), data)) return slot(i);
  }
  return nullptr;
}

Word PArrBase::findOrdered(OrderFunction function, const void* data) const {
  auto f = [function, data](Word e) { return function(e, data); };
  int32_t pos = 0;
  if (!halve(0, count_, f, pos)) return nullptr;
  while (pos > 0 && f(slot(pos - 1)) == 0) --pos;
  return slot(pos);
}

Word PArrBase::binarySearch(Key key, int (*function)(Word element, Key key), int32_t* index) const {
  auto f = [function, key](Word e) { return function(e, key); };
  int32_t pos = 0;
  Word found = halve(0, count_, f, pos);
  // Stepping back to the first equal is done only for callers that ask for the index; others get
  // whichever equal the halving met.
  if (found && index) {
    while (pos > 0 && f(slot(pos - 1)) == 0) --pos;
    found = slot(pos);
  }
  if (index) *index = pos;
  return found;
}

Word PArrBase::insertSorted(Word element) {
  if (!element) return nullptr;
  const Key key = traits_->key(element);
  const ElementTraits* t = traits_;
  auto f = [t, key](Word e) { return t->compare(e, key); };
  int32_t pos = 0;
  // Steps behind all equals, so that they keep the order of their insertion: 20 put into 10, 20,
  // 20, 30 lands at index 3.
  if (halve(0, count_, f, pos)) {
    while (pos + 1 < count_ && f(slot(pos + 1)) == 0) ++pos;
    ++pos;
  }
  // f compares against the key until the search is over, so it must not be released any earlier.
  if (traits_->releaseKey) traits_->releaseKey(element, key);
  return insertElement(pos, element);
}

Word PArrBase::removeOrdered(Key key) {
  int32_t pos = 0;
  return binarySearch(key, traits_->compare, &pos) ? removeElement(pos) : nullptr;
}

// ---- whole-collection operations ----

Word PArrBase::remove(Key key) {
  const int32_t i = indexOf(key);
  return i < count_ ? removeElement(i) : nullptr;
}

void PArrBase::clear() {
  destroyContents();
  // Unlike readText, clear leaves iterators attached, so their indices must come back into the
  // range of an empty object.
  forEachRegisteredCursor([](CltnCursor* c) { cursorIndex(c) = 0; });
}

bool PArrBase::forEach(Visitor function, void* data) const {
  for (int32_t i = 0; i < count_; ++i) {
    if (!function(slot(i), data)) return false;
  }
  return true;
}

void PArrBase::makeContiguous() {
  if (wraps()) {
    // With capacity 5, start_ 3 and count_ 4, the places hold elements 2 and 3, a free place, then
    // elements 0 and 1. Rotating by 3 yields 0, 1, 2, 3 and the free place last.
    std::rotate(items_, items_ + start_, items_ + capacity_);
  } else if (start_ > 0) {
    std::memmove(items_, items_ + start_, size_t(count_) * sizeof(Word));
  }
  start_ = 0;
}

void PArrBase::sortBy(int (*function)(Word a, Word b)) {
  if (count_ > 1) {
    makeContiguous();
    // std::sort works on one plain range, hence makeContiguous, and needs a function that orders
    // consistently. Equal elements may change their relative order.
    std::sort(items_, items_ + count_, [function](Word a, Word b) { return function(a, b) < 0; });
  }
  forEachRegisteredCursor([](CltnCursor* c) { cursorIndex(c) = 0; });
}

void PArrBase::sort() {
  if (count_ > 1) {
    makeContiguous();
    const ElementTraits* t = traits_;
    std::sort(items_, items_ + count_, [t](Word a, Word b) {
      // The key of b is fetched for each comparison and given back before the result is returned,
      // so none stays held during the sort.
      const Key key = t->key(b);
      const int result = t->compare(a, key);
      if (t->releaseKey) t->releaseKey(b, key);
      return result < 0;
    });
  }
  forEachRegisteredCursor([](CltnCursor* c) { cursorIndex(c) = 0; });
}

// ---- sequence operations ----

Word PArrBase::insertNext(CltnCursor* cursor, Word element) { return insertElement(cursorIndex(cursor), element); }

Word PArrBase::insertPrevious(CltnCursor* cursor, Word element) {
  const int32_t i = cursorIndex(cursor);
  if (!insertElement(i, element)) return nullptr;
  // insertElement leaves cursors at i before the new element; here they step behind it, in
  // contrast to insertNext.
  forEachRegisteredCursor([i](CltnCursor* c) {
    if (cursorIndex(c) == i) ++cursorIndex(c);
  });
  if (!isRegistered(cursor)) ++cursorIndex(cursor);  // the inserting cursor steps over it too
  return element;
}

Word PArrBase::addFirst(Word element) {
  if (!insertElement(0, element)) return nullptr;
  // A cursor before the old first element stays before that element, whereas insertAt(0, element)
  // would leave it before the new one.
  forEachRegisteredCursor([](CltnCursor* c) {
    if (cursorIndex(c) == 0) cursorIndex(c) = 1;
  });
  return element;
}

Word PArrBase::replaceAt(int32_t i, Word element) {
  if (!element || i < 0 || i >= count_) return nullptr;
  Word& place = slot(i);
  const Word old = place;
  // The new word is in its place before the old one is released. Cursors need no change, as no
  // index moves.
  place = element;
  if (traits_->release) traits_->release(old);
  return old;
}

Word PArrBase::replaceNext(CltnCursor* cursor, Word element) { return replaceAt(cursorIndex(cursor), element); }
Word PArrBase::replacePrevious(CltnCursor* cursor, Word element) {
  const int32_t i = cursorIndex(cursor);
  return i > 0 ? replaceAt(i - 1, element) : nullptr;
}

Word PArrBase::replace(Key key, Word element) { return replaceAt(indexOf(key), element); }

bool PArrBase::seek(CltnCursor* cursor, int32_t i) const {
  // The cursor moves even when the result is false: seeking 9 among 5 elements puts it at 5.
  setCursor(cursor, i);
  return i >= 0 && i <= count_;
}

int32_t PArrBase::position(const CltnCursor* cursor) const { return cursorIndex(cursor); }

Word PArrBase::at(int32_t i) const { return i >= 0 && i < count_ ? slot(i) : nullptr; }

// count_ stands for no match: remove tests for it, and replace relies on replaceAt refusing that
// index.
int32_t PArrBase::indexOf(Key key) const {
  for (int32_t i = 0; i < count_; ++i) {
    if (traits_->isEqual(slot(i), key)) return i;
  }
  return count_;
}

bool PArrBase::swap(int32_t i, int32_t j) {
  if (i < 0 || j < 0 || i >= count_ || j >= count_) return false;
  std::swap(slot(i), slot(j));
  return true;
}

bool PArrBase::move(int32_t i, int32_t j) {
  if (i < 0 || j < 0 || i >= count_ || j >= count_) return false;
  const Word element = slot(i);
  // At most one of the two loops runs. move(1, 3) turns A B C D into A C D B, and move(3, 1) turns
  // it into A D B C. Cursors keep their index here, not their element.
  for (int32_t k = i; k < j; ++k) slot(k) = slot(k + 1);
  for (int32_t k = i; k > j; --k) slot(k) = slot(k - 1);
  slot(j) = element;
  return true;
}

}  // namespace toolkit
