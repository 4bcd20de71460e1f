// The collection framework: CltnBase and its abstract layers, the element
// traits that tell a collection how to treat its element words, and the
// iterators that register with a collection so that its insertions,
// removals, sorting and rehashing keep their positions valid.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <iosfwd>

#include "kestravo/toolkit/thing.h"

namespace toolkit {

class CltnBase;

// An element word: a pointer or an integer. Keys are the words a
// collection compares and hashes elements by.
using Word = void*;
using Key = const void*;

inline Word wordOf(uintptr_t number) { return reinterpret_cast<Word>(number); }
inline uintptr_t numberOf(Key word) { return reinterpret_cast<uintptr_t>(word); }

// Callbacks with an element and the caller's data.
using Predicate = bool (*)(Word element, const void* data);
using OrderFunction = int (*)(Word element, const void* data);  // negative: the element lies below
using Visitor = bool (*)(Word element, void* data);              // false ends the walk

struct ElementTraits {
  uint32_t (*hash)(Key key);
  Key (*key)(Word element);
  void (*releaseKey)(Word element, Key key);  // may be null
  Word (*newRef)(Word element);               // null refuses the element
  Word (*copy)(Word element);
  void (*release)(Word element);  // may be null
  int (*compare)(Word element, Key key);
  bool (*isEqual)(Word element, Key key);
  CltnBase* (*asCollection)(Word element);                        // may be null
  void (*releaseCollection)(Word element, CltnBase* collection);  // may be null
  Word (*readText)(std::istream& in);  // null on failure
  Word (*readBinary)(std::streambuf& in);
  void (*writeText)(Word element, std::ostream& out);
  void (*writeBinary)(Word element, std::streambuf& out);
};

// Plain words hashed, compared and stored as unsigned 32-bit numbers.
extern const ElementTraits defaultElementTraits;

// The entries of the default record, for records built at compile time.
namespace elementDefaults {
uint32_t hash(Key key);
Key key(Word element);
Word same(Word element);  // newRef and copy
int compare(Word element, Key key);
bool isEqual(Word element, Key key);
[[nodiscard]] Word readText(std::istream& in);
[[nodiscard]] Word readBinary(std::streambuf& in);
void writeText(Word element, std::ostream& out);
void writeBinary(Word element, std::streambuf& out);
}  // namespace elementDefaults

// One (key, function) setting of makeElementTraits. Keys 1 to 13 name the
// entries from key to writeBinary; a setting whose function does not have
// its entry's type counts as a key outside that range.
class TraitsSetting {
 public:
  TraitsSetting(int key) : key_(key) {}  // the end mark -1, or any key
  TraitsSetting(int key, Key (*f)(Word)) : TraitsSetting(key, Kind::key, f) {}
  TraitsSetting(int key, void (*f)(Word, Key)) : TraitsSetting(key, Kind::releaseKey, f) {}
  TraitsSetting(int key, Word (*f)(Word)) : TraitsSetting(key, Kind::wordOfWord, f) {}
  TraitsSetting(int key, void (*f)(Word)) : TraitsSetting(key, Kind::release, f) {}
  TraitsSetting(int key, int (*f)(Word, Key)) : TraitsSetting(key, Kind::compare, f) {}
  TraitsSetting(int key, bool (*f)(Word, Key)) : TraitsSetting(key, Kind::isEqual, f) {}
  TraitsSetting(int key, CltnBase* (*f)(Word)) : TraitsSetting(key, Kind::asCollection, f) {}
  TraitsSetting(int key, void (*f)(Word, CltnBase*)) : TraitsSetting(key, Kind::releaseCollection, f) {}
  TraitsSetting(int key, Word (*f)(std::istream&)) : TraitsSetting(key, Kind::readText, f) {}
  TraitsSetting(int key, Word (*f)(std::streambuf&)) : TraitsSetting(key, Kind::readBinary, f) {}
  TraitsSetting(int key, void (*f)(Word, std::ostream&)) : TraitsSetting(key, Kind::writeText, f) {}
  TraitsSetting(int key, void (*f)(Word, std::streambuf&)) : TraitsSetting(key, Kind::writeBinary, f) {}

  // Sets the entry in the record; false when the setting ends the list.
  bool applyTo(ElementTraits& traits) const;

 private:
  enum class Kind {
    none, key, releaseKey, wordOfWord, release, compare, isEqual, asCollection, releaseCollection,
    readText, readBinary, writeText, writeBinary
  };
  template <class F>
  TraitsSetting(int key, Kind kind, F* f) : key_(key), kind_(kind), function_(reinterpret_cast<void (*)()>(f)) {}

  int key_;
  Kind kind_ = Kind::none;
  void (*function_)() = nullptr;
};

// Copies the base record (the default record when null) into the
// destination and applies the settings up to the first that ends the list
// (key -1, a null function, or a key outside 1 ... 13). The hash entry can
// only come from the base. Null when the destination is null.
ElementTraits* makeElementTraits(ElementTraits* destination, const ElementTraits* base,
                                 std::initializer_list<TraitsSetting> settings);

// The hash of a byte string, used for names.
uint32_t hashBytes(const void* bytes, int32_t length);

// A position inside one collection; only the collection that made it
// knows what it holds.
struct CltnCursor {
  virtual ~CltnCursor() = default;
};

// A cursor registered with its collection, which keeps it valid.
class CltnIterator {
 public:
  explicit CltnIterator(const CltnBase& collection);
  CltnIterator(const CltnIterator& other);
  CltnIterator& operator=(const CltnIterator& other);
  ~CltnIterator();

  CltnBase* collection() const { return collection_; }
  CltnCursor* cursor() const { return cursor_; }
  // The iterator registered before this one with the same collection.
  const CltnIterator* nextRegistered() const { return next_; }

  // The collection's cursor operations on this iterator's cursor; a
  // detached iterator answers null, false or 0.
  Word next();
  Word previous();
  Word peekNext() const;
  Word peekPrevious() const;
  Word removeNext();
  Word removePrevious();
  void reset();
  void toEnd();
  bool atStart() const;
  bool atEnd() const;

 private:
  friend class CltnBase;
  void attach(const CltnBase* collection);
  void detach();

  CltnBase* collection_ = nullptr;
  CltnCursor* cursor_ = nullptr;
  CltnIterator* next_ = nullptr;
};

class CltnBase : public Thing {
  TOOLKIT_CLASS(CltnBase, Thing)
 public:
  explicit CltnBase(const ElementTraits* traits) : traits_(traits ? traits : &defaultElementTraits) {}
  // A copy refers to the same traits and has no iterators.
  CltnBase(const CltnBase& other) : Thing(other), traits_(other.traits_) {}
  CltnBase& operator=(const CltnBase&) = delete;

  // Every element key's hash XOR-ed into the count: the same for the same
  // elements in any order.
  uint32_t hash() const override;
  Thing* asCollection() override { return this; }

  virtual CltnCursor* newCursor() const = 0;
  virtual void deleteCursor(CltnCursor* cursor) const = 0;
  virtual void copyCursor(CltnCursor* destination, const CltnCursor* source) const = 0;
  virtual void resetCursor(CltnCursor* cursor) const = 0;
  virtual void cursorToEnd(CltnCursor* cursor) const = 0;
  virtual bool atStart(const CltnCursor* cursor) const = 0;
  virtual bool atEnd(const CltnCursor* cursor) const = 0;
  virtual Word next(CltnCursor* cursor) const = 0;
  virtual Word previous(CltnCursor* cursor) const = 0;
  virtual Word peekNext(const CltnCursor* cursor) const = 0;
  virtual Word peekPrevious(const CltnCursor* cursor) const = 0;
  virtual Word removeNext(CltnCursor* cursor) = 0;
  virtual Word removePrevious(CltnCursor* cursor) = 0;
  virtual Word findNext(CltnCursor* cursor, Key key) const = 0;
  virtual Word findPrevious(CltnCursor* cursor, Key key) const = 0;
  virtual Word findNextOrdered(CltnCursor* cursor, OrderFunction function, const void* data) const = 0;
  virtual Word findPreviousOrdered(CltnCursor* cursor, OrderFunction function, const void* data) const = 0;
  virtual Word findNextIf(CltnCursor* cursor, Predicate predicate, const void* data) const = 0;
  virtual Word findPreviousIf(CltnCursor* cursor, Predicate predicate, const void* data) const = 0;
  virtual int zeroHook() const { return 0; }
  virtual int32_t count() const = 0;
  virtual int32_t capacity() const { return count(); }
  virtual Word add(Word element) = 0;
  virtual Word remove(Key key) = 0;
  virtual void clear() = 0;
  virtual Word find(Key key) const;
  virtual Word findIf(Predicate predicate, const void* data) const;
  virtual Word findOrdered(OrderFunction function, const void* data) const;
  virtual bool contains(Key key) const { return find(key) != nullptr; }
  virtual int32_t occurrencesOf(Key key) const;
  virtual bool forEach(Visitor function, void* data) const = 0;
  virtual bool resize(int32_t n) { return n == count(); }
  virtual bool isEmpty() const { return count() == 0; }

  const ElementTraits& traits() const { return *traits_; }
  // The registered iterators, newest first.
  const CltnIterator* iterators() const { return iterators_; }

 protected:
  // Clears every registered iterator (cursor deleted, fields cleared) and
  // empties the list; the iterators stay valid objects that do nothing.
  void detachIterators();
  bool isRegistered(const CltnCursor* cursor) const;
  // The cursors of the registered iterators, newest first.
  template <class F>
  void forEachRegisteredCursor(F f) const {
    for (CltnIterator* it = iterators_; it; it = it->next_) f(it->cursor_);
  }

  const ElementTraits* traits_;

 private:
  friend class CltnIterator;
  mutable CltnIterator* iterators_ = nullptr;
};

class OrdCltnBase : public CltnBase {
  TOOLKIT_CLASS(OrdCltnBase, CltnBase)
 public:
  using CltnBase::CltnBase;

  virtual Word first() const;
  virtual Word last() const;
  virtual Word removeFirst();
  virtual Word removeLast();
  virtual void sort() = 0;
};

class SeqCltnBase : public OrdCltnBase {
  TOOLKIT_CLASS(SeqCltnBase, OrdCltnBase)
 public:
  using OrdCltnBase::OrdCltnBase;

  Word add(Word element) override { return addLast(element); }

  virtual Word insertNext(CltnCursor* cursor, Word element) = 0;
  virtual Word insertPrevious(CltnCursor* cursor, Word element) = 0;
  virtual Word replaceNext(CltnCursor* cursor, Word element) = 0;
  virtual Word replacePrevious(CltnCursor* cursor, Word element) = 0;
  virtual bool seek(CltnCursor* cursor, int32_t i) const = 0;
  virtual int32_t position(const CltnCursor* cursor) const = 0;
  virtual Word addFirst(Word element);
  virtual Word addLast(Word element);
  virtual Word insertNewRefAt(int32_t i, Word element);
  virtual Word insertAt(int32_t i, Word element);
  virtual Word removeAt(int32_t i);
  virtual Word replace(Key key, Word element);
  virtual Word replaceFirst(Word element);
  virtual Word replaceLast(Word element);
  virtual Word replaceAt(int32_t i, Word element);
  virtual Word at(int32_t i) const;
  virtual int32_t indexOf(Key key) const;
  virtual bool swap(int32_t i, int32_t j) = 0;
  virtual bool move(int32_t i, int32_t j) = 0;

  // By-reference variants: store traits.newRef(element) and release it
  // again when the operation refuses it.
  Word addFirstNewRef(Word element);
  Word addLastNewRef(Word element);
  Word replaceNewRef(Key key, Word element);
  Word replaceFirstNewRef(Word element);
  Word replaceLastNewRef(Word element);
  Word replaceAtNewRef(int32_t i, Word element);
  Word insertNextNewRef(CltnCursor* cursor, Word element);
  Word insertPreviousNewRef(CltnCursor* cursor, Word element);
  Word replaceNextNewRef(CltnCursor* cursor, Word element);
  Word replacePreviousNewRef(CltnCursor* cursor, Word element);

 private:
  template <class F>
  Word withNewRef(Word element, F operation);
};

class SortCltnBase : public OrdCltnBase {
  TOOLKIT_CLASS(SortCltnBase, OrdCltnBase)
 public:
  using OrdCltnBase::OrdCltnBase;
  void sort() override {}  // always in order
};

class UnordCltnBase : public CltnBase {
  TOOLKIT_CLASS(UnordCltnBase, CltnBase)
 public:
  using CltnBase::CltnBase;
};

// Helpers on any collection; the receiving collection's traits treat the
// elements.
Word addNewRef(CltnBase& collection, Word element);
CltnBase& addAll(CltnBase& destination, const CltnBase& source);
CltnBase& addAllIf(CltnBase& destination, const CltnBase& source, Predicate predicate, const void* data);
CltnBase& removeAll(CltnBase& target, const CltnBase& source);
CltnBase& removeAllIf(CltnBase& target, const CltnBase& source, Predicate predicate, const void* data);
// A new collection of the same class holding copies of the selected
// elements; null when newInstance gives no collection.
CltnBase* selectIf(const CltnBase& collection, Predicate predicate, const void* data);

}  // namespace toolkit
