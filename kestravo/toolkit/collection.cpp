/*
 * Implements what collections share whatever their storage: the element traits with their
 * defaults, the iterators registered with a collection, and the operations the abstract layers
 * build from a subclass's cursor primitives. Elements are bare words, so referencing, copying and
 * releasing them goes through the function table the collection points to. A collection heads a
 * linked list of its iterators; an iterator enters it when attached and must leave it, or be
 * cleared by detachIterators, before the collection is gone. Operations by key, index or end make
 * a short-lived iterator, place its cursor and call a primitive. Null stands for absent, refused
 * or failed.
 */
#include "kestravo/toolkit/collection.h"

#include <istream>
#include <ostream>

#include "kestravo/toolkit/binfield.h"

namespace toolkit {

TOOLKIT_REGISTER_CLASS(CltnBase, nullptr, 10);
TOOLKIT_REGISTER_CLASS(OrdCltnBase, nullptr, 11);
TOOLKIT_REGISTER_CLASS(SeqCltnBase, nullptr, 12);
TOOLKIT_REGISTER_CLASS(SortCltnBase, nullptr, 13);
TOOLKIT_REGISTER_CLASS(UnordCltnBase, nullptr, 14);

namespace {
// Keeps the low 32 bits of the word, so on a 64-bit platform 0x100000005 and 5 both give 5.
uint32_t bits32(Key word) { return uint32_t(numberOf(word)); }
}  // namespace

namespace elementDefaults {
uint32_t hash(Key key) { return bits32(key); }
Key key(Word element) { return element; }
// Nothing is counted or duplicated here, but a zero word comes back as null, which withNewRef,
// addNewRef and addCopy take as a refusal, so 0 cannot enter a collection through them.
Word same(Word element) { return element; }
int compare(Word element, Key key) {
  const uint32_t a = bits32(element), b = bits32(key);
  // Compares instead of subtracting, since an unsigned difference read as an int can have the
  // wrong sign: 0xFFFFFFFF against 1 gives 1 here, while the difference would read as -2.
  return a == b ? 0 : a < b ? -1 : 1;
}
bool isEqual(Word element, Key key) { return element == key; }
Word readText(std::istream& in) {
  uint32_t value = 0;
  in >> value;
  // good() is also false once the read has touched the end of the stream, so a number needs
  // something after it, such as the newline writeText puts there. A stored 0 gives null, just like
  // a failure.
  return in.good() ? wordOf(value) : nullptr;
}
Word readBinary(std::streambuf& in) {
  uint32_t value = 0;
  binReadULong(in, value);
  // A streambuf has no state flags, so the outcome of the read is taken from binStreamOk.
  return binStreamOk ? wordOf(value) : nullptr;
}
void writeText(Word element, std::ostream& out) { out << bits32(element) << '\n'; }
void writeBinary(Word element, std::streambuf& out) { binWriteULong(out, bits32(element)); }
}  // namespace elementDefaults

// The initializers are positional and must follow the field order of ElementTraits. constinit has
// the table ready before any dynamic initialization, so static objects elsewhere can refer to it.
constinit const ElementTraits defaultElementTraits{
    elementDefaults::hash,     elementDefaults::key,        nullptr,
    elementDefaults::same,     elementDefaults::same,       nullptr,
    elementDefaults::compare,  elementDefaults::isEqual,    nullptr,
    nullptr,                   elementDefaults::readText,   elementDefaults::readBinary,
    elementDefaults::writeText, elementDefaults::writeBinary};

bool TraitsSetting::applyTo(ElementTraits& t) const {
  if (!function_) return false;
  // The entry a key names, and whether the function has that entry's type.
  auto set = [this](auto& entry, Kind kind) {
    // Keys 3 and 4 share one function type, so the kind checks the type and the key picks the
    // entry. A Word(Word) function with key 4 sets copy; with key 5 it is turned down, because
    // release returns nothing.
    if (kind_ != kind) return false;
    // A function pointer may be called only through its real type; the kind check ensures that
    // this cast restores it.
    entry = reinterpret_cast<std::remove_reference_t<decltype(entry)>>(function_);
    return true;
  };
  switch (key_) {
    case 1: return set(t.key, Kind::key);
    case 2: return set(t.releaseKey, Kind::releaseKey);
    case 3: return set(t.newRef, Kind::wordOfWord);
    case 4: return set(t.copy, Kind::wordOfWord);
    case 5: return set(t.release, Kind::release);
    case 6: return set(t.compare, Kind::compare);
    case 7: return set(t.isEqual, Kind::isEqual);
    case 8: return set(t.asCollection, Kind::asCollection);
    case 9: return set(t.releaseCollection, Kind::releaseCollection);
    case 10: return set(t.readText, Kind::readText);
    case 11: return set(t.readBinary, Kind::readBinary);
    case 12: return set(t.writeText, Kind::writeText);
    case 13: return set(t.writeBinary, Kind::writeBinary);
    default: return false;
  }
}

ElementTraits* makeElementTraits(ElementTraits* destination, const ElementTraits* base,
                                 std::initializer_list<TraitsSetting> settings) {
  if (!destination) return nullptr;
  *destination = base ? *base : defaultElementTraits;
  for (const TraitsSetting& setting : settings) {
    // Settings before the stopping one stay applied: {3, f}, {-1}, {4, g} changes newRef and
    // leaves copy as the base has it.
    if (!setting.applyTo(*destination)) break;
  }
  return destination;
}

uint32_t hashBytes(const void* bytes, int32_t length) {
  if (length <= 0) return 0;
  const auto* s = static_cast<const unsigned char*>(bytes);
  uint32_t h = uint32_t(length);
  // Each round takes one byte from the front and its mirror from the back, so an odd length uses
  // the middle byte twice. For the two bytes 97 and 98, h starts at 2 and becomes (2 * 27 + 97) *
  // 27 + 98 = 4175. Overflow wraps modulo 2^32.
  for (int32_t i = 0; i < (length + 1) / 2; ++i) h = (h * 27 + s[i]) * 27 + s[length - 1 - i];
  return h;
}

// ---- CltnIterator ----

CltnIterator::CltnIterator(const CltnBase& collection) { attach(&collection); }

CltnIterator::CltnIterator(const CltnIterator& other) {
  if (!other.collection_) return;
  attach(other.collection_);
  // The copy has a cursor and a registration of its own; the other's cursor is copied from, not
  // shared.
  collection_->copyCursor(cursor_, other.cursor_);
}

CltnIterator& CltnIterator::operator=(const CltnIterator& other) {
  if (this == &other) return *this;
  // Within one collection the registration and cursor are kept and just the cursor's contents are
  // overwritten. Otherwise detach comes first, because the old cursor has to go back to the
  // collection that made it.
  if (collection_ != other.collection_) {
    detach();
    if (other.collection_) attach(other.collection_);
  }
  if (collection_) collection_->copyCursor(cursor_, other.cursor_);
  return *this;
}

CltnIterator::~CltnIterator() { detach(); }

void CltnIterator::attach(const CltnBase* collection) {
  collection_ = const_cast<CltnBase*>(collection);
  cursor_ = collection_->newCursor();
  next_ = collection_->iterators_;
  collection_->iterators_ = this;
}

void CltnIterator::detach() {
  if (!collection_) return;
  // Walks the links rather than the iterators, so that unlinking the head needs no special case.
  for (CltnIterator** link = &collection_->iterators_; *link; link = &(*link)->next_) {
    if (*link == this) {
      *link = next_;
      break;
    }
  }
  collection_->deleteCursor(cursor_);
  collection_ = nullptr;
  cursor_ = nullptr;
  next_ = nullptr;
}

Word CltnIterator::next() { return collection_ ? collection_->next(cursor_) : nullptr; }
Word CltnIterator::previous() { return collection_ ? collection_->previous(cursor_) : nullptr; }
Word CltnIterator::peekNext() const { return collection_ ? collection_->peekNext(cursor_) : nullptr; }
Word CltnIterator::peekPrevious() const { return collection_ ? collection_->peekPrevious(cursor_) : nullptr; }
Word CltnIterator::removeNext() { return collection_ ? collection_->removeNext(cursor_) : nullptr; }
Word CltnIterator::removePrevious() { return collection_ ? collection_->removePrevious(cursor_) : nullptr; }
void CltnIterator::reset() {
  if (collection_) collection_->resetCursor(cursor_);
}
void CltnIterator::toEnd() {
  if (collection_) collection_->cursorToEnd(cursor_);
}
// Without a collection both atStart and atEnd answer true, so a loop that runs until atEnd stops.
bool CltnIterator::atStart() const { return !collection_ || collection_->atStart(cursor_); }
bool CltnIterator::atEnd() const { return !collection_ || collection_->atEnd(cursor_); }

// ---- CltnBase ----

void CltnBase::detachIterators() {
  // The list head moves on before next_ is cleared. deleteCursor is pure virtual in this class, so
  // a subclass has to call this no later than its own destructor; by the time the base destructor
  // runs, the override is gone.
  while (CltnIterator* it = iterators_) {
    iterators_ = it->next_;
    deleteCursor(it->cursor_);
    it->collection_ = nullptr;
    it->cursor_ = nullptr;
    it->next_ = nullptr;
  }
}

bool CltnBase::isRegistered(const CltnCursor* cursor) const {
  for (const CltnIterator* it = iterators_; it; it = it->next_) {
    if (it->cursor_ == cursor) return true;
  }
  return false;
}

namespace {
struct HashSum {
  const ElementTraits* traits;
  uint32_t sum;
};
bool addKeyHash(Word element, void* data) {
  auto& h = *static_cast<HashSum*>(data);
  const Key key = h.traits->key(element);
  h.sum ^= h.traits->hash(key);
  // Released only after hashing, since the hash may still read what the key points to.
  if (h.traits->releaseKey) h.traits->releaseKey(element, key);
  return true;
}
}  // namespace

uint32_t CltnBase::hash() const {
  // The count seeds the sum because equal keys cancel in pairs under XOR. With the default traits,
  // 5 and 6 give 2 ^ 5 ^ 6 = 1, and 5 twice gives 2 rather than the 0 of an empty collection.
  HashSum h{traits_, uint32_t(count())};
  forEach(addKeyHash, &h);
  return h.sum;
}

Word CltnBase::find(Key key) const {
  // The iterator's destructor unregisters and deletes the cursor once the result has been
  // computed.
  CltnIterator it(*this);
  return findNext(it.cursor(), key);
}

Word CltnBase::findIf(Predicate predicate, const void* data) const {
  CltnIterator it(*this);
  return findNextIf(it.cursor(), predicate, data);
}

Word CltnBase::findOrdered(OrderFunction function, const void* data) const {
  CltnIterator it(*this);
  return findNextOrdered(it.cursor(), function, data);
}

// Relies on findNext leaving the cursor behind the match it returns; otherwise the loop would meet
// the same element again.
int32_t CltnBase::occurrencesOf(Key key) const {
  CltnIterator it(*this);
  int32_t n = 0;
  while (findNext(it.cursor(), key)) ++n;
  return n;
}

// ---- OrdCltnBase ----

Word OrdCltnBase::first() const {
  CltnIterator it(*this);
  return peekNext(it.cursor());
}

Word OrdCltnBase::last() const {
  CltnIterator it(*this);
  cursorToEnd(it.cursor());
  return peekPrevious(it.cursor());
}

Word OrdCltnBase::removeFirst() {
  CltnIterator it(*this);
  return removeNext(it.cursor());
}

Word OrdCltnBase::removeLast() {
  CltnIterator it(*this);
  // From the end position the last element is the previous one, hence removePrevious.
  cursorToEnd(it.cursor());
  return removePrevious(it.cursor());
}

// ---- SeqCltnBase ----

Word SeqCltnBase::addFirst(Word element) {
  CltnIterator it(*this);
  return insertPrevious(it.cursor(), element);
}

Word SeqCltnBase::addLast(Word element) {
  CltnIterator it(*this);
  cursorToEnd(it.cursor());
  return insertNext(it.cursor(), element);
}

Word SeqCltnBase::insertNewRefAt(int32_t i, Word element) {
  const Word ref = traits_->newRef(element);
  if (!ref) return nullptr;
  // Answers with the new reference itself, where withNewRef passes on the operation's result.
  if (insertAt(i, ref)) return ref;
  if (traits_->release) traits_->release(ref);
  return nullptr;
}

Word SeqCltnBase::insertAt(int32_t i, Word element) {
  CltnIterator it(*this);
  // seek decides whether the index is acceptable; if it refuses, nothing is inserted.
  return seek(it.cursor(), i) ? insertNext(it.cursor(), element) : nullptr;
}

Word SeqCltnBase::removeAt(int32_t i) {
  CltnIterator it(*this);
  return seek(it.cursor(), i) ? removeNext(it.cursor()) : nullptr;
}

Word SeqCltnBase::replace(Key key, Word element) {
  CltnIterator it(*this);
  // findNext has stepped past the match, so the element to replace is now the previous one.
  return findNext(it.cursor(), key) ? replacePrevious(it.cursor(), element) : nullptr;
}

Word SeqCltnBase::replaceFirst(Word element) {
  CltnIterator it(*this);
  return replaceNext(it.cursor(), element);
}

Word SeqCltnBase::replaceLast(Word element) {
  CltnIterator it(*this);
  cursorToEnd(it.cursor());
  return replacePrevious(it.cursor(), element);
}

Word SeqCltnBase::replaceAt(int32_t i, Word element) {
  CltnIterator it(*this);
  return seek(it.cursor(), i) ? replaceNext(it.cursor(), element) : nullptr;
}

Word SeqCltnBase::at(int32_t i) const {
  CltnIterator it(*this);
  return seek(it.cursor(), i) ? peekNext(it.cursor()) : nullptr;
}

int32_t SeqCltnBase::indexOf(Key key) const {
  CltnIterator it(*this);
  // A match at index 2 leaves the cursor at position 3, hence the minus one. Without a match the
  // answer is count(), not -1.
  return findNext(it.cursor(), key) ? position(it.cursor()) - 1 : count();
}

// Takes the reference before the operation runs, so an element refused by newRef leaves the
// collection untouched. A null result means the collection did not keep the reference, which is
// then released here; otherwise it stays with the collection.
template <class F>
Word SeqCltnBase::withNewRef(Word element, F operation) {
  const Word ref = traits_->newRef(element);
  if (!ref) return nullptr;
  const Word result = operation(ref);
  if (!result && traits_->release) traits_->release(ref);
  return result;
}

Word SeqCltnBase::addFirstNewRef(Word element) {
  return withNewRef(element, [this](Word ref) { return addFirst(ref); });
}
Word SeqCltnBase::addLastNewRef(Word element) {
  return withNewRef(element, [this](Word ref) { return addLast(ref); });
}
Word SeqCltnBase::replaceNewRef(Key key, Word element) {
  return withNewRef(element, [this, key](Word ref) { return replace(key, ref); });
}
Word SeqCltnBase::replaceFirstNewRef(Word element) {
  return withNewRef(element, [this](Word ref) { return replaceFirst(ref); });
}
Word SeqCltnBase::replaceLastNewRef(Word element) {
  return withNewRef(element, [this](Word ref) { return replaceLast(ref); });
}
Word SeqCltnBase::replaceAtNewRef(int32_t i, Word element) {
  return withNewRef(element, [this, i](Word ref) { return replaceAt(i, ref); });
}
Word SeqCltnBase::insertNextNewRef(CltnCursor* cursor, Word element) {
  return withNewRef(element, [this, cursor](Word ref) { return insertNext(cursor, ref); });
}
Word SeqCltnBase::insertPreviousNewRef(CltnCursor* cursor, Word element) {
  return withNewRef(element, [this, cursor](Word ref) { return insertPrevious(cursor, ref); });
}
Word SeqCltnBase::replaceNextNewRef(CltnCursor* cursor, Word element) {
  return withNewRef(element, [this, cursor](Word ref) { return replaceNext(cursor, ref); });
}
Word SeqCltnBase::replacePreviousNewRef(CltnCursor* cursor, Word element) {
  return withNewRef(element, [this, cursor](Word ref) { return replacePrevious(cursor, ref); });
}

// ---- helpers ----

Word addNewRef(CltnBase& collection, Word element) {
  const ElementTraits& t = collection.traits();
  const Word ref = t.newRef(element);
  if (!ref) return nullptr;
  if (Word added = collection.add(ref)) return added;
  if (t.release) t.release(ref);
  return nullptr;
}

namespace {
// Carries several arguments through the single data pointer of forEach; it lives on the caller's
// stack for the length of the walk.
struct Transfer {
  CltnBase* target;
  Predicate predicate;
  const void* data;
};

bool addCopy(Word element, void* data) {
  const auto& x = *static_cast<Transfer*>(data);
  // A skipped element also returns true, because false would end the walk.
  if (x.predicate && !x.predicate(element, x.data)) return true;
  const ElementTraits& t = x.target->traits();
  const Word copy = t.copy(element);
  // A null copy just leaves the element out. A copy the target refuses is released through the
  // same traits that made it.
  if (copy && !x.target->add(copy) && t.release) t.release(copy);
  return true;
}

bool removeEqual(Word element, void* data) {
  const auto& x = *static_cast<Transfer*>(data);
  if (x.predicate && !x.predicate(element, x.data)) return true;
  const ElementTraits& t = x.target->traits();
  // The key comes from the target's traits, as the target looks it up, and must last until remove
  // has used it. One source element asks for one remove call.
  const Key key = t.key(element);
  x.target->remove(key);
  if (t.releaseKey) t.releaseKey(element, key);
  return true;
}
}  // namespace

CltnBase& addAll(CltnBase& destination, const CltnBase& source) {
  return addAllIf(destination, source, nullptr, nullptr);
}

CltnBase& addAllIf(CltnBase& destination, const CltnBase& source, Predicate predicate, const void* data) {
  Transfer x{&destination, predicate, data};
  source.forEach(addCopy, &x);
  return destination;
}

CltnBase& removeAll(CltnBase& target, const CltnBase& source) {
  return removeAllIf(target, source, nullptr, nullptr);
}

CltnBase& removeAllIf(CltnBase& target, const CltnBase& source, Predicate predicate, const void* data) {
  Transfer x{&target, predicate, data};
  source.forEach(removeEqual, &x);
  return target;
}

CltnBase* selectIf(const CltnBase& collection, Predicate predicate, const void* data) {
  Thing* made = collection.newInstance();
  if (!made) return nullptr;
  Thing* cast = checkedCast(*made, CltnBase::desc);
  if (!cast) {
    // Nothing else holds the new instance, so it would leak here; on success it passes to the
    // caller.
    delete made;
    return nullptr;
  }
  auto* selection = static_cast<CltnBase*>(cast);
  // The copies are made with the new collection's traits, not those of the source.
  addAllIf(*selection, collection, predicate, data);
  return selection;
}

}  // namespace toolkit
