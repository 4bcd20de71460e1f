// HashBase, the unordered set of the library: element words in an open
// addressing table with double hashing and deleted-slot marks. The table's
// slots, states and sizes are part of its binary stored form. PtrMap and
// the two class registries are HashBases with traits of their own.
#pragma once

#include "kestravo/toolkit/collection.h"

namespace toolkit {

// The most elements a stored text table may declare, and the largest size
// of a stored binary table.
constexpr int32_t storedHashLimit = 1 << 20;
constexpr int32_t storedHashSizeLimit = 1 << 21;

// The smallest odd number not below n that 3, 5 and 7 do not divide.
int32_t hashTableSize(int32_t n);
// The table size for a capacity: trunc(c × 1.5) made odd, then stepped by
// 2 past multiples of 3, 5 and 7.
int32_t hashSizeForCapacity(int32_t capacity);

class HashBase : public UnordCltnBase {
  TOOLKIT_CLASS(HashBase, UnordCltnBase)
 public:
  enum : char { emptySlot = 'E', occupiedSlot = 'O', deletedSlot = 'D' };

  explicit HashBase(const ElementTraits* traits = nullptr) : UnordCltnBase(traits) {}
  // Reproduces the other's table slot by slot, each element through
  // traits.copy; no iterators.
  HashBase(const HashBase& other);
  HashBase& operator=(const HashBase&) = delete;
  ~HashBase() override;

  static HashBase* constructFromText(std::istream& in, const ElementTraits* traits);
  static HashBase* constructFromBinary(std::streambuf& in, const ElementTraits* traits);

  Thing* newInstance() const override { return new HashBase; }
  Thing* clone() const override { return new HashBase(*this); }
  TextReader textReader() const override;
  BinaryReader binaryReader() const override;
  void storeText(std::ostream& out) const override;
  void readText(std::istream& in) override;
  void storeBinary(std::streambuf& out) const override;
  void readBinary(std::streambuf& in) override;

  CltnCursor* newCursor() const override;
  void deleteCursor(CltnCursor* cursor) const override;
  void copyCursor(CltnCursor* destination, const CltnCursor* source) const override;
  void resetCursor(CltnCursor* cursor) const override;
  void cursorToEnd(CltnCursor* cursor) const override;
  bool atStart(const CltnCursor* cursor) const override;
  bool atEnd(const CltnCursor* cursor) const override;
  Word next(CltnCursor* cursor) const override;
  Word previous(CltnCursor* cursor) const override;
  Word peekNext(const CltnCursor* cursor) const override;
  Word peekPrevious(const CltnCursor* cursor) const override;
  Word removeNext(CltnCursor* cursor) override;
  Word removePrevious(CltnCursor* cursor) override;
  Word findNext(CltnCursor* cursor, Key key) const override;
  Word findPrevious(CltnCursor* cursor, Key key) const override;
  Word findNextOrdered(CltnCursor* cursor, OrderFunction function, const void* data) const override;
  Word findPreviousOrdered(CltnCursor* cursor, OrderFunction function, const void* data) const override;
  Word findNextIf(CltnCursor* cursor, Predicate predicate, const void* data) const override;
  Word findPreviousIf(CltnCursor* cursor, Predicate predicate, const void* data) const override;
  int32_t count() const override { return count_; }
  int32_t capacity() const override { return capacity_; }
  Word add(Word element) override { return element ? insertElement(element) : nullptr; }
  Word remove(Key key) override;
  void clear() override;
  Word find(Key key) const override;
  int32_t occurrencesOf(Key key) const override { return find(key) ? 1 : 0; }
  bool forEach(Visitor function, void* data) const override;
  // The rehash: a table for max(10, count, n) elements.
  bool resize(int32_t n) override;
  bool isEmpty() const override { return count_ == 0; }

  // The slot of the key within lo ... hi - 1 (true), or where an insertion
  // of it goes (false; hi when a match lay outside the window, -1 when the
  // probe met neither an empty nor a deleted slot). Every probe ends after
  // size slots.
  bool probe(Key key, int32_t lo, int32_t hi, int32_t* slot) const;
  // Adds the element unless its key is present; null when refused.
  Word insertElement(Word element);

  int32_t size() const { return size_; }
  char state(int32_t slot) const { return slot >= 0 && slot < size_ ? states_[slot] : 0; }
  Word slotWord(int32_t slot) const { return slot >= 0 && slot < size_ ? slots_[slot] : nullptr; }

 protected:
  // Replace the contents by the stored form, with the given traits.
  void readTextFrom(std::istream& in, const ElementTraits* traits);
  void readBinaryFrom(std::streambuf& in, const ElementTraits* traits);
  // Releases the elements and frees the arrays, leaving the table empty.
  void destroyContents();

 private:
  struct Cursor : CltnCursor {
    int32_t index = 0;
  };
  static int32_t& cursorIndex(CltnCursor* cursor) { return static_cast<Cursor*>(cursor)->index; }
  static int32_t cursorIndex(const CltnCursor* cursor) { return static_cast<const Cursor*>(cursor)->index; }

  // The first occupied slot at or after s (size when none); the last one
  // before s (-1 when none).
  int32_t occupiedFrom(int32_t s) const;
  // probe, also telling whether the search ended at an empty slot.
  bool probe(Key key, int32_t lo, int32_t hi, int32_t* slot, bool& metEmpty) const;
  int32_t occupiedBefore(int32_t s) const;
  Word removeSlot(int32_t s);
  void resetCursors();

  Word* slots_ = nullptr;
  char* states_ = nullptr;
  int32_t count_ = 0;
  int32_t size_ = 0;
  int32_t capacity_ = 0;
};

// A pointer-keyed map of pairs from one pool shared by all maps.
class PtrMap : public HashBase {
 public:
  PtrMap();
  // True when added; a present key keeps its old value.
  bool insert(Key key, Word value);
  // The value under the key, or null.
  Word lookup(Key key) const;
  // Removes the pair of the key and gives it back to the pool; returns its
  // value (null when absent). The cursor removals answer values as well.
  Word remove(Key key) override;
  Word removeNext(CltnCursor* cursor) override;
  Word removePrevious(CltnCursor* cursor) override;
};

struct PtrPair {
  Key key;
  Word value;
};

// The registries of class descriptors by name and by number.
class ClassNameList : public HashBase {
 public:
  ClassNameList();
};

class ClassNoList : public HashBase {
 public:
  ClassNoList();
};

}  // namespace toolkit
