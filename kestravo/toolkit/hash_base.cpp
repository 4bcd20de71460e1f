/*
 * Stores element words in an open addressing table: an array of words, a parallel array of state
 * marks, and a traits table that supplies hashing, comparison, copying and release. Work by key
 * goes through probe, which follows the key's path of slots, while cursors hold a slot index and
 * scan in slot order. A rehash moves the elements and re-aims the registered cursors. The text
 * form is rebuilt by insertion on reading; the binary form restores the table slot by slot. The
 * pointer map and the class registries reuse all this with other traits.
 */
#include "kestravo/toolkit/hash_base.h"

#include <algorithm>
#include <cstring>
#include <istream>
#include <memory>
#include <new>
#include <ostream>

#include "kestravo/toolkit/binfield.h"
#include "kestravo/toolkit/block_pool.h"

namespace toolkit {

namespace {
const HashBase prototype;
}  // namespace

TOOLKIT_REGISTER_CLASS(HashBase, &prototype, 18);

// probe steps by 1 to 8 slots. A size without the factors 2, 3, 5 and 7 shares no divisor with any
// of these steps, so a path visits every slot before it repeats one.
int32_t hashTableSize(int32_t n) {
  int32_t s = n % 2 ? n : n + 1;
  while (s % 3 == 0 || s % 5 == 0 || s % 7 == 0) s += 2;
  return s;
}

// Capacity 10 gives 15, which 3 divides, so the size is 17. The product is taken in 64 bits
// because capacity * 3 can exceed int32_t.
int32_t hashSizeForCapacity(int32_t capacity) { return hashTableSize(int32_t(int64_t(capacity) * 3 / 2)); }

// Deleted marks are copied too, since the copy keeps the same slot positions and therefore needs
// the same probe paths. If either array can't be allocated, the copy stays an empty table.
HashBase::HashBase(const HashBase& other) : UnordCltnBase(other) {
  if (other.size_ <= 0) return;
  slots_ = new (std::nothrow) Word[size_t(other.size_)];
  states_ = new (std::nothrow) char[size_t(other.size_)];
  if (!slots_ || !states_) {
    delete[] slots_;
    delete[] states_;
    slots_ = nullptr;
    states_ = nullptr;
    return;
  }
  size_ = other.size_;
  capacity_ = other.capacity_;
  std::memcpy(states_, other.states_, size_t(size_));
  for (int32_t s = 0; s < size_; ++s) {
    if (states_[s] != occupiedSlot) continue;
    slots_[s] = traits_->copy(other.slots_[s]);
    if (slots_[s]) {
      ++count_;
    } else {
      states_[s] = deletedSlot;  // an element that gives no copy is left out
    }
  }
}

HashBase::~HashBase() {
  detachIterators();
  destroyContents();
}

// Traits without a release function leave the elements alone. With capacity 0 afterwards, the next
// insertion allocates new arrays through resize.
void HashBase::destroyContents() {
  if (traits_->release) {
    for (int32_t s = 0; s < size_; ++s) {
      if (states_[s] == occupiedSlot) traits_->release(slots_[s]);
    }
  }
  delete[] slots_;
  delete[] states_;
  slots_ = nullptr;
  states_ = nullptr;
  count_ = size_ = capacity_ = 0;
}

void HashBase::resetCursors() {
  forEachRegisteredCursor([](CltnCursor* c) { cursorIndex(c) = 0; });
}

// Unlike the read methods, this keeps the iterators registered and only moves them back to slot 0.
void HashBase::clear() {
  destroyContents();
  resetCursors();
}

// ---- probing, insertion, removal, rehash ----

bool HashBase::probe(Key key, int32_t lo, int32_t hi, int32_t* slot) const {
  bool metEmpty = false;
  return probe(key, lo, hi, slot, metEmpty);
}

// The hash gives both the start and the step: with hash 35 and size 17 the path starts at slot 1
// and steps by 4, so it runs 1, 5, 9, 13, 0 and so on. The first deleted slot passed is remembered
// as the place for an insertion, but the search goes on, because the key may lie further along.
bool HashBase::probe(Key key, int32_t lo, int32_t hi, int32_t* slot, bool& metEmpty) const {
  metEmpty = false;
  int32_t where = hi;
  bool found = false;
  if (lo < hi && size_ > 0) {
    const uint32_t h = traits_->hash(key);
    const int32_t step = int32_t(h % 8) + 1;
    int32_t s = int32_t(h % uint32_t(size_));
    int32_t deleted = -1;
    where = -1;
    for (int32_t steps = 0; steps < size_; ++steps) {
      const char st = states_[s];
      // An insertion of the key would have used this slot at the latest, so the key can't lie
      // beyond it.
      if (st == emptySlot) {
        metEmpty = true;
        where = deleted >= 0 ? deleted : s;
        break;
      }
      // The state is tested first because a deleted slot still holds its old word, which may
      // already have been released.
      if (st == occupiedSlot && traits_->isEqual(slots_[s], key)) {
        // Keys are unique in the table, so a match outside the window ends the search as well.
        found = lo <= s && s < hi;
        where = found ? s : hi;
        break;
      }
      if (st == deletedSlot && deleted < 0) deleted = s;
      s = int32_t((int64_t(s) + step) % size_);
    }
    // After size slots without an empty one: the first deleted slot, if any.
    if (where < 0) where = deleted;
  }
  if (slot) *slot = where;
  return found;
}

// A full table grows before the key is looked up, so even a refused duplicate can cause a rehash.
// The first insertion asks for 0 and gets capacity 10 with 17 slots; the eleventh asks for 20 and
// gets 31 slots. On refusal the element is not released and stays with the caller.
Word HashBase::insertElement(Word element) {
  if (count_ >= capacity_ && !resize(2 * count_)) return nullptr;
  const Key key = traits_->key(element);
  int32_t slot = 0;
  bool metEmpty = false;
  bool found = probe(key, 0, size_, &slot, metEmpty);
  if (!found && !metEmpty) {
    // No empty slot on the path: a rehash clears the deleted marks first.
    int32_t again = 0;
    // The rehash moves the elements, so the earlier slot number is void and the key is probed
    // again. If memory is short, the deleted slot found before still serves.
    if (resize(capacity_) && !(found = probe(key, 0, size_, &again))) slot = again;
  }
  // Only now, as the second probe above still needs the key.
  if (traits_->releaseKey) traits_->releaseKey(element, key);
  // The slot is negative here only when the path had neither an empty nor a deleted slot and the
  // rehash failed.
  if (found || slot < 0) return nullptr;
  slots_[slot] = element;
  states_[slot] = occupiedSlot;
  ++count_;
  return element;
}

// The element is released before its word is returned, so with a releasing trait the result tells
// that something was removed but must not be dereferenced.
Word HashBase::removeSlot(int32_t s) {
  const Word element = slots_[s];
  if (traits_->release) traits_->release(element);
  // With no element left, no path needs its deleted marks, so all slots become empty again.
  // Otherwise the mark must stay, or keys placed further along the path would no longer be found.
  if (--count_ == 0) {
    std::memset(states_, emptySlot, size_t(size_));
  } else {
    states_[s] = deletedSlot;
  }
  return element;
}

// Both new arrays are obtained before anything changes, so a false result leaves the table as it
// was. A request below the count is raised to it, and n equal to the current capacity serves to
// drop deleted marks.
bool HashBase::resize(int32_t n) {
  const int32_t c = std::max({10, count_, n});
  const int32_t size = hashSizeForCapacity(c);
  std::unique_ptr<Word[]> slots(new (std::nothrow) Word[size_t(size)]);
  std::unique_ptr<char[]> states(new (std::nothrow) char[size_t(size)]);
  if (!slots || !states) return false;

  // Each registered cursor stays before the element it stood before.
  struct Remembered {
    CltnCursor* cursor;
    Word element;
  };
  std::unique_ptr<Remembered[]> remembered;
  int32_t iterators = 0;
  forEachRegisteredCursor([&iterators](CltnCursor*) { ++iterators; });
  if (iterators > 0) {
    remembered.reset(new Remembered[size_t(iterators)]);
    int32_t i = 0;
    // Slot order changes in the rehash, so an index alone would be meaningless afterwards. The
    // element itself is remembered, with null for a cursor at the end.
    forEachRegisteredCursor([&](CltnCursor* cur) {
      const int32_t s = occupiedFrom(cursorIndex(cur));
      remembered[size_t(i++)] = {cur, s < size_ ? slots_[s] : nullptr};
    });
  }

  Word* oldSlots = slots_;
  char* oldStates = states_;
  const int32_t oldSize = size_;
  slots_ = slots.release();
  states_ = states.release();
  std::memset(states_, emptySlot, size_t(size));
  count_ = 0;
  size_ = size;
  capacity_ = c;
  for (int32_t s = 0; s < oldSize; ++s) {
    // This can't start another rehash: the count is still below the new capacity, and the size
    // exceeds the capacity, so a full path always meets an empty slot.
    if (oldStates[s] == occupiedSlot) insertElement(oldSlots[s]);
  }
  delete[] oldSlots;
  delete[] oldStates;

  for (int32_t i = 0; i < iterators; ++i) {
    int32_t& index = cursorIndex(remembered[size_t(i)].cursor);
    const Word element = remembered[size_t(i)].element;
    // The end is the default, for a cursor without a remembered element or one whose element is
    // not found again.
    index = size_;
    if (!element) continue;
    const Key key = traits_->key(element);
    int32_t slot = 0;
    if (probe(key, 0, size_, &slot)) index = slot;
    if (traits_->releaseKey) traits_->releaseKey(element, key);
  }
  return true;
}

Word HashBase::remove(Key key) {
  int32_t slot = 0;
  return probe(key, 0, size_, &slot) ? removeSlot(slot) : nullptr;
}

Word HashBase::find(Key key) const {
  int32_t slot = 0;
  return probe(key, 0, size_, &slot) ? slots_[slot] : nullptr;
}

bool HashBase::forEach(Visitor function, void* data) const {
  for (int32_t s = 0; s < size_; ++s) {
    if (states_[s] == occupiedSlot && !function(slots_[s], data)) return false;
  }
  return true;
}

// ---- cursors ----

int32_t HashBase::occupiedFrom(int32_t s) const {
  for (s = std::max(s, 0); s < size_; ++s) {
    if (states_[s] == occupiedSlot) return s;
  }
  return size_;
}

int32_t HashBase::occupiedBefore(int32_t s) const {
  for (s = std::min(s, size_) - 1; s >= 0; --s) {
    if (states_[s] == occupiedSlot) return s;
  }
  return -1;
}

CltnCursor* HashBase::newCursor() const { return new Cursor; }
void HashBase::deleteCursor(CltnCursor* cursor) const { delete static_cast<Cursor*>(cursor); }
void HashBase::copyCursor(CltnCursor* destination, const CltnCursor* source) const {
  cursorIndex(destination) = cursorIndex(source);
}
void HashBase::resetCursor(CltnCursor* cursor) const { cursorIndex(cursor) = 0; }
void HashBase::cursorToEnd(CltnCursor* cursor) const { cursorIndex(cursor) = size_; }
bool HashBase::atStart(const CltnCursor* cursor) const { return occupiedBefore(cursorIndex(cursor)) < 0; }
bool HashBase::atEnd(const CltnCursor* cursor) const { return occupiedFrom(cursorIndex(cursor)) >= size_; }

// A cursor stands between elements: index i lies just before slot i. After next returns the
// element of slot 4 the index is 5, and previous would return the same element and set it back to
// 4.
Word HashBase::next(CltnCursor* cursor) const {
  const int32_t s = occupiedFrom(cursorIndex(cursor));
  if (s >= size_) {
    cursorIndex(cursor) = size_;
    return nullptr;
  }
  cursorIndex(cursor) = s + 1;
  return slots_[s];
}

Word HashBase::previous(CltnCursor* cursor) const {
  const int32_t s = occupiedBefore(cursorIndex(cursor));
  cursorIndex(cursor) = std::max(s, 0);
  return s >= 0 ? slots_[s] : nullptr;
}

Word HashBase::peekNext(const CltnCursor* cursor) const {
  const int32_t s = occupiedFrom(cursorIndex(cursor));
  return s < size_ ? slots_[s] : nullptr;
}

Word HashBase::peekPrevious(const CltnCursor* cursor) const {
  const int32_t s = occupiedBefore(cursorIndex(cursor));
  return s >= 0 ? slots_[s] : nullptr;
}

Word HashBase::removeNext(CltnCursor* cursor) {
  const int32_t s = occupiedFrom(cursorIndex(cursor));
  // The cursor stays on the slot being emptied; later scans skip it, so the traversal goes on with
  // the following element.
  cursorIndex(cursor) = s;
  return s < size_ ? removeSlot(s) : nullptr;
}

Word HashBase::removePrevious(CltnCursor* cursor) {
  const int32_t s = occupiedBefore(cursorIndex(cursor));
  // Without an element before the cursor s is -1, which puts the cursor at slot 0.
  cursorIndex(cursor) = s + 1;
  return s >= 0 ? removeSlot(s) : nullptr;
}

// Probes for the key instead of scanning, and accepts it only at or after the cursor. A key that
// lies before the cursor counts as not found and sends the cursor to the end.
Word HashBase::findNext(CltnCursor* cursor, Key key) const {
  int32_t slot = 0;
  if (probe(key, cursorIndex(cursor), size_, &slot)) {
    cursorIndex(cursor) = slot + 1;
    return slots_[slot];
  }
  cursorIndex(cursor) = size_;
  return nullptr;
}

Word HashBase::findPrevious(CltnCursor* cursor, Key key) const {
  int32_t slot = 0;
  if (probe(key, 0, cursorIndex(cursor), &slot)) {
    cursorIndex(cursor) = slot;
    return slots_[slot];
  }
  cursorIndex(cursor) = 0;
  return nullptr;
}

Word HashBase::findNextIf(CltnCursor* cursor, Predicate predicate, const void* data) const {
  for (int32_t s = occupiedFrom(cursorIndex(cursor)); s < size_; s = occupiedFrom(s + 1)) {
    if (predicate(slots_[s], data)) {
      cursorIndex(cursor) = s + 1;
      return slots_[s];
    }
  }
  cursorIndex(cursor) = size_;
  return nullptr;
}

Word HashBase::findPreviousIf(CltnCursor* cursor, Predicate predicate, const void* data) const {
  for (int32_t s = occupiedBefore(cursorIndex(cursor)); s >= 0; s = occupiedBefore(s)) {
    if (predicate(slots_[s], data)) {
      cursorIndex(cursor) = s;
      return slots_[s];
    }
  }
  cursorIndex(cursor) = 0;
  return nullptr;
}

namespace {
// An ordered search as a predicate: the function gives 0.
struct OrderMatch {
  OrderFunction function;
  const void* data;
};
bool orderMatches(Word element, const void* data) {
  const auto& m = *static_cast<const OrderMatch*>(data);
  return m.function(element, m.data) == 0;
}
}  // namespace

// The table has no order to exploit, so this is a linear scan for an element where the function
// gives 0. The match record may live on the stack because it is used only during the call.
Word HashBase::findNextOrdered(CltnCursor* cursor, OrderFunction function, const void* data) const {
  const OrderMatch m{function, data};
  return findNextIf(cursor, orderMatches, &m);
}

Word HashBase::findPreviousOrdered(CltnCursor* cursor, OrderFunction function, const void* data) const {
  const OrderMatch m{function, data};
  return findPreviousIf(cursor, orderMatches, &m);
}

// ---- stored forms ----

namespace {
Thing* readHashBaseText(std::istream& in) { return HashBase::constructFromText(in, nullptr); }
Thing* readHashBaseBinary(std::streambuf& in) { return HashBase::constructFromBinary(in, nullptr); }
}  // namespace

TextReader HashBase::textReader() const { return readHashBaseText; }
BinaryReader HashBase::binaryReader() const { return readHashBaseBinary; }

HashBase* HashBase::constructFromText(std::istream& in, const ElementTraits* traits) {
  auto* table = new HashBase(traits);
  table->readTextFrom(in, traits);
  return table;
}

HashBase* HashBase::constructFromBinary(std::streambuf& in, const ElementTraits* traits) {
  auto* table = new HashBase(traits);
  table->readBinaryFrom(in, traits);
  return table;
}

void HashBase::readText(std::istream& in) {
  detachIterators();
  // Must come before readTextFrom, which replaces traits_: the old elements have to be released by
  // the traits they were stored under.
  destroyContents();
  readTextFrom(in, nullptr);
}

void HashBase::readBinary(std::streambuf& in) {
  detachIterators();
  destroyContents();
  readBinaryFrom(in, nullptr);
}

void HashBase::storeText(std::ostream& out) const {
  out << count_ << ' ' << capacity_ << '\n';
  for (int32_t s = 0; s < size_; ++s) {
    if (states_[s] == occupiedSlot) traits_->writeText(slots_[s], out);
  }
}

// The state array goes out whole, deleted marks included, followed by the occupied slots' elements
// in slot order. The reader relies on this order to put them back.
void HashBase::storeBinary(std::streambuf& out) const {
  binWriteLong(out, count_);
  binWriteLong(out, size_);
  binWriteLong(out, capacity_);
  binWriteChars(out, states_, size_);
  for (int32_t s = 0; s < size_; ++s) {
    if (states_[s] == occupiedSlot) traits_->writeBinary(slots_[s], out);
  }
}

// Expects an empty table, since resize would carry existing elements over. The stored capacity is
// a request: a smaller one than 10 becomes 10.
void HashBase::readTextFrom(std::istream& in, const ElementTraits* traits) {
  traits_ = traits ? traits : &defaultElementTraits;
  int32_t count = 0, capacity = 0;
  if (!(in >> count >> capacity)) return;
  if (count < 0 || count > capacity || capacity > storedHashLimit || !resize(capacity)) {
    in.setstate(std::ios::badbit);
    return;
  }
  for (int32_t i = 0; i < count; ++i) {
    const Word element = traits_->readText(in);
    // A duplicate key is refused by insertElement and so makes the whole input bad. The refused
    // element is released here, the ones already inserted by clear.
    if (!element || !insertElement(element)) {
      if (element && traits_->release) traits_->release(element);
      clear();
      in.setstate(std::ios::badbit);
      return;
    }
  }
}

// Elements return to their stored slots without rehashing, so the traits' hash must give the same
// values as when the table was written. The members are set only at the end, so a failure leaves
// the table empty.
void HashBase::readBinaryFrom(std::streambuf& in, const ElementTraits* traits) {
  traits_ = traits ? traits : &defaultElementTraits;
  int32_t count = 0, size = 0, capacity = 0;
  binReadLong(in, count);
  binReadLong(in, size);
  binReadLong(in, capacity);
  // An empty table is stored with size 0 and comes back as one without arrays, which is no error.
  if (!binStreamOk || size <= 0) return;
  if (count < 0 || count > capacity || capacity >= size || size > storedHashSizeLimit) {
    binStreamOk = false;
    return;
  }
  std::unique_ptr<char[]> states = binReadNewChars(in, size);
  if (!states) return;
  int32_t occupied = 0;
  for (int32_t s = 0; s < size; ++s) {
    const char st = states[size_t(s)];
    if (st != emptySlot && st != occupiedSlot && st != deletedSlot) {
      binStreamOk = false;
      return;
    }
    if (st == occupiedSlot) ++occupied;
  }
  // A count that disagrees with the marks takes the same failure path as missing memory.
  std::unique_ptr<Word[]> slots(occupied == count ? new (std::nothrow) Word[size_t(size)] : nullptr);
  if (!slots) {
    binStreamOk = false;
    return;
  }
  for (int32_t s = 0; s < size; ++s) {
    if (states[size_t(s)] != occupiedSlot) continue;
    slots[size_t(s)] = traits_->readBinary(in);
    if (!slots[size_t(s)]) {
      // The elements read so far go back, the last first.
      for (int32_t r = s - 1; r >= 0 && traits_->release; --r) {
        if (states[size_t(r)] == occupiedSlot) traits_->release(slots[size_t(r)]);
      }
      binStreamOk = false;
      return;
    }
  }
  slots_ = slots.release();
  states_ = states.release();
  count_ = count;
  size_ = size;
  capacity_ = capacity;
}

// ---- PtrMap ----

namespace {

// Common to all maps from first use to the end of the run, so that a map
// destroyed at exit still finds it.
BlockPool& pairPool() {
  static BlockPool* const pool = new BlockPool(sizeof(PtrPair), 30);
  return *pool;
}

PtrPair* pairOf(Word element) { return static_cast<PtrPair*>(element); }

// Only the low 32 bits of the pointer are hashed. Keys that differ higher up share a path and are
// told apart by pairIsEqual, which compares the whole pointer.
uint32_t pairHash(Key key) { return uint32_t(numberOf(key)); }
Key pairKey(Word element) { return pairOf(element)->key; }
Word pairCopy(Word element) {
  if (!element) return nullptr;
  auto* copy = static_cast<PtrPair*>(pairPool().alloc());
  if (copy) *copy = *pairOf(element);
  return copy;
}
void pairRelease(Word element) { pairPool().free(element); }
int pairCompare(Word element, Key key) {
  const uintptr_t a = numberOf(pairOf(element)->key), b = numberOf(key);
  return a == b ? 0 : a < b ? -1 : 1;
}
bool pairIsEqual(Word element, Key key) { return pairOf(element)->key == key; }

constinit const ElementTraits ptrPairTraits{
    pairHash,    pairKey,     nullptr, elementDefaults::same, pairCopy,
    pairRelease, pairCompare, pairIsEqual, nullptr, nullptr,
    elementDefaults::readText, elementDefaults::readBinary, elementDefaults::writeText, elementDefaults::writeBinary};

}  // namespace

PtrMap::PtrMap() : HashBase(&ptrPairTraits) {}

// False means either that the key is present or that memory ran out; in both cases the new pair
// goes back to the pool.
bool PtrMap::insert(Key key, Word value) {
  auto* pair = static_cast<PtrPair*>(pairPool().alloc());
  if (!pair) return false;
  *pair = PtrPair{key, value};
  if (insertElement(pair)) return true;
  pairPool().free(pair);
  return false;
}

// A null result can also be a stored null value, so it doesn't prove that the key is absent.
Word PtrMap::lookup(Key key) const {
  const Word pair = find(key);
  return pair ? pairOf(pair)->value : nullptr;
}

Word PtrMap::remove(Key key) {
  const Word pair = find(key);
  if (!pair) return nullptr;
  // The value must be read first, because the base removal releases the pair to the pool.
  const Word value = pairOf(pair)->value;
  HashBase::remove(key);
  return value;
}

Word PtrMap::removeNext(CltnCursor* cursor) {
  // peekNext finds the same slot that the base removal empties, so the value belongs to the
  // removed pair. With none left, the base call still moves the cursor to the end.
  const Word pair = peekNext(cursor);
  const Word value = pair ? pairOf(pair)->value : nullptr;
  HashBase::removeNext(cursor);
  return value;
}

Word PtrMap::removePrevious(CltnCursor* cursor) {
  const Word pair = peekPrevious(cursor);
  const Word value = pair ? pairOf(pair)->value : nullptr;
  HashBase::removePrevious(cursor);
  return value;
}

// ---- class registries ----

namespace {

const ClassDesc* descOf(Word element) { return static_cast<const ClassDesc*>(element); }

uint32_t nameHash(Key key) {
  const auto* name = static_cast<const char*>(key);
  return hashBytes(name, int32_t(std::strlen(name)));
}
// The key is the descriptor's own string, not a copy, so the name must stay unchanged while the
// descriptor is in the table.
Key nameKey(Word element) { return descOf(element)->name; }
int nameCompare(Word element, Key key) { return std::strcmp(descOf(element)->name, static_cast<const char*>(key)); }
bool nameIsEqual(Word element, Key key) { return nameCompare(element, key) == 0; }

// The release entry is null: removing or clearing leaves the descriptors untouched, and they must
// outlive their place in the table.
constinit const ElementTraits classNameTraits{
    nameHash,    nameKey,     nullptr, elementDefaults::same, elementDefaults::same,
    nullptr,     nameCompare, nameIsEqual, nullptr, nullptr,
    elementDefaults::readText, elementDefaults::readBinary, elementDefaults::writeText, elementDefaults::writeBinary};

uint32_t numberHash(Key key) { return uint32_t(numberOf(key)); }
// Key, hash and equality all narrow to 32 bits, so the upper half of a wider key word plays no
// part.
Key numberKey(Word element) { return wordOf(uint32_t(descOf(element)->number)); }
int numberCompare(Word element, Key key) { return int(uint32_t(descOf(element)->number) - uint32_t(numberOf(key))); }
bool numberIsEqual(Word element, Key key) { return uint32_t(descOf(element)->number) == uint32_t(numberOf(key)); }

constinit const ElementTraits classNoTraits{
    numberHash,  numberKey,     nullptr, elementDefaults::same, elementDefaults::same,
    nullptr,     numberCompare, numberIsEqual, nullptr, nullptr,
    elementDefaults::readText, elementDefaults::readBinary, elementDefaults::writeText, elementDefaults::writeBinary};

}  // namespace

ClassNameList::ClassNameList() : HashBase(&classNameTraits) {}
ClassNoList::ClassNoList() : HashBase(&classNoTraits) {}

}  // namespace toolkit
