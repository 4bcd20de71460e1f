/*
 * Writes and reads Thing objects whose class is known only from the stream, and adapts Thing's
 * operations to the untyped words that collections hold. On output a class name or number goes
 * first and the object's own store method follows. On input that name or number is looked up in
 * one of two registries, and the prototype of the class found supplies the reader. Readers may
 * come back here for nested objects, so both forms share one depth counter. The text form reports
 * failure through badbit, the binary one through binStreamOk.
 */
#include "kestravo/toolkit/object_stream.h"

#include <cstring>
#include <iomanip>
#include <iostream>

#include "kestravo/toolkit/binfield.h"
#include "kestravo/toolkit/hash_base.h"

namespace toolkit {

// ---- element traits of Thing objects ----

namespace {

Thing* thingOf(Word element) { return static_cast<Thing*>(element); }
const Thing* keyThing(Key key) { return static_cast<const Thing*>(key); }

uint32_t thingHash(Key key) { return key ? keyThing(key)->hash() : 0; }
Key thingKey(Word element) { return thingOf(element)->lookupKey(); }
void thingReleaseKey(Word element, Key key) { thingOf(element)->releaseKey(keyThing(key)); }
Word thingNewRef(Word element) { return element ? thingOf(element)->newReference() : nullptr; }
Word thingCopy(Word element) { return element ? thingOf(element)->copyReference() : nullptr; }
void thingRelease(Word element) { thingOf(element)->dropReference(); }
// A null key orders before every element, hence the 1; in thingIsEqual it matches none.
int thingCompare(Word element, Key key) { return key ? thingOf(element)->compare(*keyThing(key)) : 1; }
bool thingIsEqual(Word element, Key key) { return key && thingOf(element)->isEqual(*keyThing(key)); }
CltnBase* thingAsCollection(Word element) {
  Thing* view = thingOf(element)->asCollection();
  return view ? static_cast<CltnBase*>(view->castTo(CltnBase::desc)) : nullptr;
}
void thingReleaseCollection(Word element, CltnBase* view) { thingOf(element)->releaseCollection(view); }
Word thingReadText(std::istream& in) { return readObject(in); }
Word thingReadBinary(std::streambuf& in) { return readObjectBinary(in); }
void thingWriteText(Word element, std::ostream& out) { writeObject(out, thingOf(element)); }
void thingWriteBinary(Word element, std::streambuf& out) { writeObjectBinary(out, thingOf(element)); }

}  // namespace

// The initializers go by position and so must follow the member order of ElementTraits. constinit
// makes the record ready before the constructor of any static object can use it.
constinit const ElementTraits thingTraits{
    thingHash,    thingKey,          thingReleaseKey,        thingNewRef,   thingCopy,
    thingRelease, thingCompare,      thingIsEqual,           thingAsCollection,
    thingReleaseCollection,          thingReadText,          thingReadBinary,
    thingWriteText,                  thingWriteBinary};

// ---- class registries ----

namespace {

struct Registries {
  ClassNameList byName;
  ClassNoList byNumber;
  bool built = false;
};

Registries& registries() {
  static Registries r;
  if (!r.built) {
    int32_t n = 0;
    // Counted first, so that each registry gets its size, three places per class, before anything
    // is added: 5 classes give 15.
    for (const ClassDesc* d = classDescList; d; d = d->next) ++n;
    r.byName.resize(3 * n);
    r.byNumber.resize(3 * n);
    // The chain starts with the class registered last, which therefore
    // wins over an earlier class of the same name or number.
    for (ClassDesc* d = classDescList; d; d = d->next) {
      r.byName.add(d);
      r.byNumber.add(d);
    }
    // From here on the chain is not walked again, so a class registered after the first lookup is
    // not found.
    r.built = true;
  }
  return r;
}

}  // namespace

const ClassDesc* classDescByName(const char* name) {
  return name ? static_cast<const ClassDesc*>(registries().byName.find(name)) : nullptr;
}

const ClassDesc* classDescByNumber(int32_t number) {
  return static_cast<const ClassDesc*>(registries().byNumber.find(wordOf(uint32_t(number))));
}

void dumpClassDescList(std::ostream& out) {
  const HashBase& names = registries().byName;
  out << "dumpClassDescList: size=" << names.count() << '\n';
  names.forEach(
      [](Word element, void* data) {
        auto& o = *static_cast<std::ostream*>(data);
        const auto* d = static_cast<const ClassDesc*>(element);
        o << static_cast<const void*>(d) << std::setw(20) << d->name << '\t' << d->number << '\t'
          << static_cast<const void*>(d->prototype) << '\n';
        return true;
      },
      &out);
}

void dumpClassDescList() { dumpClassDescList(std::cout); }

// ---- object streams ----

namespace {

// One depth for text and binary reading together: 63 open levels admit one more, 64 refuse it.
int nesting = 0;

// One level of object reading; refused beyond the nesting limit.
class NestingLevel {
 public:
  NestingLevel() : ok_(nesting < objectNestingLimit) {
    if (ok_) ++nesting;
  }
  ~NestingLevel() {
    if (ok_) --nesting;
  }
  NestingLevel(const NestingLevel&) = delete;
  NestingLevel& operator=(const NestingLevel&) = delete;
  bool ok() const { return ok_; }

 private:
  // Remembers whether this level was counted, so that a refused one does not lower the counter on
  // destruction.
  bool ok_;
};

Thing* readTextOf(const ClassDesc* desc, std::istream& in) {
  // An unknown or abstract class gives null and leaves the stream good, whereas nesting too deep
  // fails it.
  if (!desc || !desc->prototype) return nullptr;
  NestingLevel level;
  if (!level.ok()) {
    in.setstate(std::ios::badbit);
    return nullptr;
  }
  return desc->prototype->textReader()(in);
}

Thing* readBinaryOf(const ClassDesc* desc, std::streambuf& in) {
  if (!desc || !desc->prototype) return nullptr;
  NestingLevel level;
  if (!level.ok()) {
    binStreamOk = false;
    return nullptr;
  }
  return desc->prototype->binaryReader()(in);
}

constexpr char nullForm[] = "*NULL*";

}  // namespace

void writeObject(std::ostream& out, const Thing* object) {
  if (!object) {
    out << nullForm << '\n';
    return;
  }
  out << object->classDesc().name << '\n';
  object->storeText(out);
}

Thing* readObject(std::istream& in) {
  char word[80] = {};
  in >> std::setw(80) >> word;
  // The name may have at most 79 characters, as the last of the 80 places holds the terminator.
  // good() also refuses end of file, so something must follow the name; writeObject's newline
  // provides it.
  if (!in.good()) {
    in.setstate(std::ios::badbit);
    return nullptr;
  }
  if (word[0] == '*') {
    if (std::strcmp(word, nullForm) != 0) in.setstate(std::ios::badbit);
    return nullptr;
  }
  Thing* object = readTextOf(classDescByName(word), in);
  if (in.good()) return object;
  // A reader can hand back an object although the stream failed. It is destroyed here, so that the
  // caller gets null with every failure.
  delete object;
  in.setstate(std::ios::badbit);
  return nullptr;
}

// The caller must check the stream itself: the reader's object is passed on even after a failure.
Thing* readObjectOfClass(const char* name, std::istream& in) { return readTextOf(classDescByName(name), in); }

Thing* readObjectOfClassNo(int32_t number, std::istream& in) { return readTextOf(classDescByNumber(number), in); }

void writeObjectBinary(std::streambuf& out, const Thing* object) {
  if (!object) {
    binWriteLong(out, 0);
    return;
  }
  binWriteLong(out, object->classDesc().number);
  object->storeBinary(out);
}

Thing* readObjectBinary(std::streambuf& in) {
  if (!binStreamOk) return nullptr;
  int32_t number = 0;
  binReadLong(in, number);
  // 0 is what writeObjectBinary stores for null, so it gives null with binStreamOk still true, as
  // does an unregistered number.
  if (!binStreamOk || number == 0) return nullptr;
  return readBinaryOf(classDescByNumber(number), in);
}

Thing* readObjectOfClassBinary(const char* name, std::streambuf& in) {
  return readBinaryOf(classDescByName(name), in);
}

Thing* readObjectOfClassNoBinary(int32_t number, std::streambuf& in) {
  return readBinaryOf(classDescByNumber(number), in);
}

}  // namespace toolkit
