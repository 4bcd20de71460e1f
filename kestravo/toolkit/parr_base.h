// PArrBase, the indexed sequence of the library: element words in a ring
// buffer, so that both ends take insertions and removals without shifting
// and the middle shifts only the shorter side. Registered cursors stay on
// their elements through insertions and removals.
#pragma once

#include "kestravo/toolkit/collection.h"

namespace toolkit {

// The most elements a stored PArrBase may declare.
constexpr int32_t storedArrayLimit = 1 << 20;

// The capacity after growth: the larger of trunc(old × 1.1) and
// old + extra + 16.
int32_t growCapacity(int32_t old, int32_t extra);

class PArrBase : public SeqCltnBase {
  TOOLKIT_CLASS(PArrBase, SeqCltnBase)
 public:
  explicit PArrBase(const ElementTraits* traits = nullptr) : SeqCltnBase(traits) {}
  // Copies through the other's traits.copy into an array of exactly count
  // words; no iterators.
  PArrBase(const PArrBase& other);
  // Keeps this object's traits; the elements come through the other's copy.
  PArrBase& operator=(const PArrBase& other);
  ~PArrBase() override;

  // Objects built from a stream with the given traits (null: the default
  // record); a failed read leaves them empty with the failure in the
  // stream's state or binStreamOk.
  static PArrBase* constructFromText(std::istream& in, const ElementTraits* traits);
  static PArrBase* constructFromBinary(std::streambuf& in, const ElementTraits* traits);

  Thing* newInstance() const override { return new PArrBase; }
  Thing* clone() const override { return new PArrBase(*this); }
  TextReader textReader() const override;
  BinaryReader binaryReader() const override;
  void storeText(std::ostream& out) const override;
  // Rebuilds the object from the stream with the default traits.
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
  Word add(Word element) override { return insertElement(count_, element); }
  Word remove(Key key) override;
  void clear() override;
  Word find(Key key) const override;
  Word findIf(Predicate predicate, const void* data) const override;
  Word findOrdered(OrderFunction function, const void* data) const override;
  bool forEach(Visitor function, void* data) const override;
  bool resize(int32_t n) override;
  bool isEmpty() const override { return count_ == 0; }
  Word first() const override { return at(0); }
  Word last() const override { return at(count_ - 1); }
  Word removeFirst() override { return removeElement(0); }
  Word removeLast() override { return removeElement(count_ - 1); }
  void sort() override;
  Word insertNext(CltnCursor* cursor, Word element) override;
  Word insertPrevious(CltnCursor* cursor, Word element) override;
  Word replaceNext(CltnCursor* cursor, Word element) override;
  Word replacePrevious(CltnCursor* cursor, Word element) override;
  bool seek(CltnCursor* cursor, int32_t i) const override;
  int32_t position(const CltnCursor* cursor) const override;
  Word addFirst(Word element) override;
  Word addLast(Word element) override { return insertElement(count_, element); }
  Word insertAt(int32_t i, Word element) override { return insertElement(i, element); }
  Word removeAt(int32_t i) override { return removeElement(i); }
  Word replace(Key key, Word element) override;
  Word replaceFirst(Word element) override { return replaceAt(0, element); }
  Word replaceLast(Word element) override { return replaceAt(count_ - 1, element); }
  Word replaceAt(int32_t i, Word element) override;
  Word at(int32_t i) const override;
  int32_t indexOf(Key key) const override;
  bool swap(int32_t i, int32_t j) override;
  bool move(int32_t i, int32_t j) override;

  // The core of every insertion: null when refused (index outside
  // 0 ... count, a null element, or failed growth).
  Word insertElement(int32_t i, Word element);
  // The core of every removal: the element after traits.release, or null.
  Word removeElement(int32_t i);
  // Sorts with a comparison of two elements; cursors go back to 0.
  void sortBy(int (*function)(Word a, Word b));
  // Halving search over all elements in ascending order of the function;
  // with an index requested, a found element is the first of its equals.
  Word binarySearch(Key key, int (*function)(Word element, Key key), int32_t* index) const;
  // Inserts behind the last element equal to the element's key, or where
  // the key belongs.
  Word insertSorted(Word element);
  // Removes the first element equal to the key (halving search).
  Word removeOrdered(Key key);

  // The array index of element 0 (observable through the stored form).
  int32_t start() const { return start_; }

 private:
  struct Cursor : CltnCursor {
    int32_t index = 0;
  };
  static int32_t& cursorIndex(CltnCursor* cursor) { return static_cast<Cursor*>(cursor)->index; }
  static int32_t cursorIndex(const CltnCursor* cursor) { return static_cast<const Cursor*>(cursor)->index; }

  int32_t place(int32_t i) const { return i < capacity_ - start_ ? start_ + i : i - (capacity_ - start_); }
  Word& slot(int32_t i) const { return items_[place(i)]; }
  bool wraps() const { return start_ > capacity_ - count_; }
  void shiftCursorsAbove(int32_t i, int32_t by);
  void setCursor(CltnCursor* cursor, int32_t i) const;
  // Releases the elements and frees the array, leaving the object empty.
  void destroyContents();
  // Moves the elements to places 0 ... count - 1 (their order may change).
  void makeContiguous();
  void copyElements(const PArrBase& other);
  // The halving search between lo and hi (exclusive): element and position.
  template <class F>
  Word halve(int32_t lo, int32_t hi, F f, int32_t& position) const;
  template <class Stream, class ReadCounts, class ReadElement, class Fail>
  void readFrom(Stream& in, const ElementTraits* traits, ReadCounts readCounts, ReadElement readElement,
                Fail fail);
  void readTextFrom(std::istream& in, const ElementTraits* traits);
  void readBinaryFrom(std::streambuf& in, const ElementTraits* traits);

  Word* items_ = nullptr;
  int32_t count_ = 0;
  int32_t capacity_ = 0;
  int32_t start_ = 0;
};

}  // namespace toolkit
