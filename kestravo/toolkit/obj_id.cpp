/*
 * Keeps shared objects shared when they pass through a stream, by numbering them. A writer looks
 * an object up in its tables by address and emits either '#' with the known id or '&' with a new
 * id followed by the object itself; a reader looks up or fills its tables by id to reverse this.
 * The tables are hash tables of heap-allocated pairs, driven by the trait functions below and
 * stacked in levels that a context pushes and pops. The free stream functions at the end choose
 * the route through the installed context pointers. Errors travel in the stream state for text and
 * in the shared binStreamOk flag for binary, because a streambuf has no error state of its own.
 */
#include "kestravo/toolkit/obj_id.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <istream>
#include <memory>
#include <ostream>
#include <vector>

#include "kestravo/toolkit/bin_file.h"
#include "kestravo/toolkit/binfield.h"
#include "kestravo/toolkit/object_stream.h"
#include "platform/runtime/paths.h"

namespace toolkit {

// Null means no context is installed, which the stream functions test before each use. Constant
// initialisation makes the pointers null before any static constructor runs.
constinit ObjIDReader* currentObjIDReader = nullptr;
constinit ObjIDWriter* currentObjIDWriter = nullptr;
constinit RefIDReader* currentRefIDReader = nullptr;
constinit RefIDWriter* currentRefIDWriter = nullptr;

// ---- pair traits ----

namespace {

// The id passes through uint32_t so that a negative one is not sign-extended in a wider key: -1
// becomes 0xFFFFFFFF, and keyId turns that back into -1.
Key idKey(int32_t id) { return wordOf(uint32_t(id)); }
int32_t keyId(Key key) { return int32_t(uint32_t(numberOf(key))); }
// Folds the upper half of the address into the lower, so that addresses differing only above bit
// 31 still hash differently: 0x100000010 gives 0x10 ^ 0x1 = 0x11.
uint32_t addressHash(Key key) {
  const uint64_t a = numberOf(key);
  return uint32_t(a) ^ uint32_t(a >> 32);
}
// std::less orders unrelated pointers consistently, which the built-in < does not promise.
int compareAddresses(Key a, Key b) { return a == b ? 0 : std::less<Key>()(a, b) ? -1 : 1; }

ObjIdPair* objPair(Word element) { return static_cast<ObjIdPair*>(element); }
RefIdPair* refPair(Word element) { return static_cast<RefIdPair*>(element); }

uint32_t idHash(Key key) { return uint32_t(numberOf(key)); }

Key objPairId(Word e) { return idKey(objPair(e)->id); }
Key objPairObject(Word e) { return objPair(e)->object; }
// The copy is shallow: both pairs point to the same object. This goes with objPairRelease, which
// deletes the pair and leaves the object alone, so dropping a table frees no objects.
Word objPairCopy(Word e) { return new ObjIdPair(*objPair(e)); }
void objPairRelease(Word e) { delete objPair(e); }
// Subtracts unsigned, so there is no signed overflow; the cast back gives the sign. Id 3 against 5
// gives 0xFFFFFFFE, that is -2. The order holds while the ids are less than 2^31 apart, as
// non-negative ids are.
int objPairCompareId(Word e, Key key) { return int(uint32_t(objPair(e)->id) - uint32_t(keyId(key))); }
bool objPairEqualId(Word e, Key key) { return objPair(e)->id == keyId(key); }
int objPairCompareObject(Word e, Key key) { return compareAddresses(objPair(e)->object, key); }
bool objPairEqualObject(Word e, Key key) { return objPair(e)->object == key; }
// Null for a null object and for one that offers no collection view.
CltnBase* viewOf(Thing* object) {
  Thing* view = object ? object->asCollection() : nullptr;
  return view ? static_cast<CltnBase*>(view->castTo(CltnBase::desc)) : nullptr;
}
CltnBase* objPairAsCollection(Word e) { return viewOf(objPair(e)->object); }
// The view goes back to the object that gave it out; a null object gave none.
void objPairReleaseCollection(Word e, CltnBase* view) {
  if (objPair(e)->object) objPair(e)->object->releaseCollection(view);
}

// Text: the id and a newline, then the object. Reading defines the id in
// the installed reader.
void objPairWriteText(Word e, std::ostream& out) {
  out << objPair(e)->id << '\n';
  writeObject(out, objPair(e)->object);
}
Word objPairReadText(std::istream& in) {
  int32_t id = 0;
  if (!(in >> id)) return nullptr;
  Thing* object = readObject(in);
  if (!in.good()) return nullptr;
  // Defined as soon as the object is complete, so later references through the same reader can
  // name it by id. The result is not looked at: the pair is returned even when the reader refuses
  // the id.
  if (currentObjIDReader) currentObjIDReader->define(id, object);
  return new ObjIdPair{id, object};
}
void objPairWriteBinary(Word e, std::streambuf& out) {
  binWriteLong(out, objPair(e)->id);
  writeObjectBinary(out, objPair(e)->object);
}
Word objPairReadBinary(std::streambuf& in) {
  int32_t id = 0;
  binReadLong(in, id);
  // Tested before the object is read, so that nothing is built from data behind a broken id.
  if (!binStreamOk) return nullptr;
  Thing* object = readObjectBinary(in);
  if (!binStreamOk) {
    // No pair was made to carry the object out, so it is freed here. Unlike the text form, this
    // one defines nothing in the installed reader.
    delete object;
    return nullptr;
  }
  return new ObjIdPair{id, object};
}

Key refPairId(Word e) { return idKey(refPair(e)->id); }
Key refPairRef(Word e) { return refPair(e)->reference.get(); }
// Copying the pair copies its handle, so each pair holds its own count on the reference and gives
// it up when deleted.
Word refPairCopy(Word e) { return new RefIdPair(*refPair(e)); }
void refPairRelease(Word e) { delete refPair(e); }
int refPairCompareId(Word e, Key key) { return int(uint32_t(refPair(e)->id) - uint32_t(keyId(key))); }
bool refPairEqualId(Word e, Key key) { return refPair(e)->id == keyId(key); }
int refPairCompareRef(Word e, Key key) { return compareAddresses(refPair(e)->reference.get(), key); }
bool refPairEqualRef(Word e, Key key) { return refPair(e)->reference.get() == key; }
// The pin taken for the view stays until releaseCollection.
CltnBase* refPairAsCollection(Word e) {
  RefDesc* reference = refPair(e)->reference.get();
  return reference ? viewOf(reference->_rptr()) : nullptr;
}
void refPairReleaseCollection(Word e, CltnBase* view) {
  RefDesc* reference = refPair(e)->reference.get();
  // Without a pin there is no view outstanding, and unpinning would unbalance the count.
  if (!reference || reference->pinCount() == 0) return;
  // The view is released while the pin still holds the target, and only then is the pin given up.
  // target() is used here because _rptr() would take another pin.
  if (reference->target()) reference->target()->releaseCollection(view);
  reference->unpin();
}

// Text: the reference through the installed writer, then the id.
void refPairWriteText(Word e, std::ostream& out) {
  // With no reference writer installed this writes nothing, so a pair with id 17 is just the line
  // "17". refPairReadText matches that when no reference reader is installed: it gets an empty
  // handle and then reads the id.
  writeRefHandle(out, refPair(e)->reference);
  out << refPair(e)->id << '\n';
}
Word refPairReadText(std::istream& in) {
  RefHandle reference = readRefHandle(in);
  int32_t id = 0;
  if (!(in >> id)) return nullptr;
  return new RefIdPair{id, reference};
}
void refPairWriteBinary(Word e, std::streambuf& out) {
  writeRefHandleBinary(out, refPair(e)->reference);
  binWriteLong(out, refPair(e)->id);
}
Word refPairReadBinary(std::streambuf& in) {
  RefHandle reference = readRefHandleBinary(in);
  int32_t id = 0;
  binReadLong(in, id);
  // On failure the local handle gives its count back by itself, so nothing has to be deleted.
  if (!binStreamOk) return nullptr;
  return new RefIdPair{id, reference};
}

}  // namespace

// Each pair type has two trait tables that differ only in hash, key, comparison and equality.
// Copying, releasing and the stored forms are the same, so the order of the fields in the stream
// does not depend on which key a table uses.
constinit const ElementTraits objIdPairByIdTraits{
    idHash, objPairId, nullptr, elementDefaults::same, objPairCopy, objPairRelease, objPairCompareId,
    objPairEqualId, objPairAsCollection, objPairReleaseCollection, objPairReadText, objPairReadBinary,
    objPairWriteText, objPairWriteBinary};
constinit const ElementTraits objIdPairByObjectTraits{
    addressHash, objPairObject, nullptr, elementDefaults::same, objPairCopy, objPairRelease,
    objPairCompareObject, objPairEqualObject, objPairAsCollection, objPairReleaseCollection,
    objPairReadText, objPairReadBinary, objPairWriteText, objPairWriteBinary};
constinit const ElementTraits refIdPairByIdTraits{
    idHash, refPairId, nullptr, elementDefaults::same, refPairCopy, refPairRelease, refPairCompareId,
    refPairEqualId, refPairAsCollection, refPairReleaseCollection, refPairReadText, refPairReadBinary,
    refPairWriteText, refPairWriteBinary};
constinit const ElementTraits refIdPairByRefTraits{
    addressHash, refPairRef, nullptr, elementDefaults::same, refPairCopy, refPairRelease,
    refPairCompareRef, refPairEqualRef, refPairAsCollection, refPairReleaseCollection,
    refPairReadText, refPairReadBinary, refPairWriteText, refPairWriteBinary};

namespace {
// Defined ahead of the registrations that take their addresses, since static objects of one source
// file are initialised in the order of their definition.
const ObjIDThingHash objIdThingPrototype;
const ThingObjIDHash thingObjIdPrototype;
const ObjIDRefHash objIdRefPrototype;
const RefObjIDHash refObjIdPrototype;
}  // namespace

TOOLKIT_REGISTER_CLASS(ObjIDThingHash, &objIdThingPrototype, 33);
TOOLKIT_REGISTER_CLASS(ThingObjIDHash, &thingObjIdPrototype, 34);
TOOLKIT_REGISTER_CLASS(ObjIDRefHash, &objIdRefPrototype, 53);
TOOLKIT_REGISTER_CLASS(RefObjIDHash, &refObjIdPrototype, 54);

// ---- level stacks ----

namespace {
// The level stack owns its tables: this is its release function, and it deletes through the common
// base class.
void deleteLevel(Word level) { delete static_cast<Thing*>(level); }
constinit const ElementTraits levelTraits{
    elementDefaults::hash, elementDefaults::key, nullptr, elementDefaults::same, elementDefaults::same,
    deleteLevel, elementDefaults::compare, elementDefaults::isEqual, nullptr, nullptr,
    elementDefaults::readText, elementDefaults::readBinary, elementDefaults::writeText, elementDefaults::writeBinary};

// Gives each context a plain function pointer that creates its own kind of table, so IdLevels
// itself need not be a template.
template <class Table>
HashBase* makeTable() {
  return new Table;
}
}  // namespace

// Starts with one level, so a context can define ids at once. If that push fails, current() stays
// null, which is why the define and undefine methods test it.
IdLevels::IdLevels(HashBase* (*makeLevel)()) : makeLevel_(makeLevel), levels_(&levelTraits) { push(); }

bool IdLevels::push() {
  HashBase* level = makeLevel_();
  if (!level) return false;
  // The stack takes ownership only when the append succeeds; otherwise the table is deleted here
  // and the current level stays as it was.
  if (!levels_.addLast(level)) {
    delete level;
    return false;
  }
  current_ = level;
  return true;
}

// The outermost level is never removed. Removing a level drops its table, so current_ must move to
// the one below before anyone uses it again. Ids defined in the dropped level are forgotten, but a
// writer's highest id is not lowered, so its numbers are not handed out twice.
bool IdLevels::pop() {
  if (levels_.count() < 2) return false;
  levels_.removeLast();
  current_ = static_cast<HashBase*>(levels_.last());
  return true;
}

// Searches from the innermost level outward, so an inner definition hides an outer one with the
// same key: with id 4 in levels 0 and 1, the pair of level 1 is returned. The pair still belongs
// to its table.
Word IdLevels::lookup(Key key) const {
  for (int32_t i = levels_.count() - 1; i >= 0; --i) {
    if (Word pair = static_cast<HashBase*>(levels_.at(i))->find(key)) return pair;
  }
  return nullptr;
}

// ---- external references ----

namespace {

// The files whose external references are being read, outermost first.
std::vector<std::string> openExternalFiles;

// The file a path names inside the base directory: relative, without a
// drive or a ".." component, and inside the base after resolving links.
bool confinedFile(const std::string& base, const std::string& path, std::string& file) {
  // An empty base refuses every path, so external references work only after the context's
  // baseDirectory has been set.
  if (base.empty() || path.empty() || path[0] == '/' || path[0] == '\\') return false;
  // The cast keeps a negative char away from isalpha, whose behaviour is undefined for it.
  if (path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':') return false;
  size_t begin = 0;
  for (;;) {
    // Compares whole components at either kind of slash. "a/../b" is refused at its second
    // component, while "a..b" passes because no component is exactly "..".
    const size_t end = path.find_first_of("/\\", begin);
    if (path.compare(begin, end == std::string::npos ? std::string::npos : end - begin, "..") == 0) return false;
    if (end == std::string::npos) break;
    begin = end + 1;
  }
  namespace fs = std::filesystem;
  std::error_code error;
  // canonical resolves symbolic links and fails for a path that does not exist. The check of the
  // text above cannot see links, so the resolved names are compared as well.
  const fs::path dir = fs::canonical(rt::map_path(base), error);
  if (error) return false;
  const fs::path target = fs::canonical(rt::map_path(rt::join(base, path)), error);
  if (error || !fs::is_regular_file(target, error)) return false;
  // The trailing slash makes the comparison stop at a directory boundary: base "/data/x" must not
  // accept "/data/xy/file".
  const std::string dirText = dir.string() + "/";
  // The resolved name is handed out, so different spellings of a path to one file compare equal in
  // the list of open files.
  file = target.string();
  return file.compare(0, dirText.size(), dirText) == 0 && fileExists(file.c_str());
}

// Reads up to the next ':' (at most `limit` characters, at least one).
bool readField(std::istream& in, size_t limit, std::string& field) {
  field.clear();
  // ch is an int so that the end of the stream stays distinct from every character.
  for (int ch; (ch = in.get()) != std::char_traits<char>::eof();) {
    if (ch == ':') return !field.empty();
    // Tested after the ':' and before appending, so a field of exactly `limit` characters is
    // accepted and one more character fails it.
    if (field.size() == limit) return false;
    field += char(ch);
  }
  return false;
}

// Skips lines until one whose first piece (at most 99 characters) begins
// with '#' and the label; empty lines are passed over like any other, and
// the end of the file ends the search unsuccessfully.
bool findLabel(std::istream& file, const std::string& label) {
  const std::string mark = "#" + label;
  for (;;) {
    std::string piece;
    bool lineEnded = false;
    int ch = 0;
    while (piece.size() < 99 && (ch = file.get()) != std::char_traits<char>::eof()) {
      if (ch == '\n') {
        lineEnded = true;
        break;
      }
      piece += char(ch);
    }
    // Nothing read and no newline seen means the end of the file. An empty line also leaves the
    // piece empty but sets lineEnded, so the search goes on.
    if (piece.empty() && !lineEnded) return false;
    if (piece.compare(0, mark.size(), mark) == 0 && piece.size() >= mark.size()) return true;
    // The rest of a long line is skipped, so that a '#' in its middle is not taken for the start
    // of a line.
    if (!lineEnded && ch != std::char_traits<char>::eof()) {
      while ((ch = file.get()) != std::char_traits<char>::eof() && ch != '\n') {
      }
    }
  }
}

// An external reference ":path:label:" after its number: the file opened
// and positioned behind the label line for as long as the object exists.
// When anything is wrong the stream that held the reference fails and
// file() is null.
class ExternalReference {
 public:
  ExternalReference(std::istream& holder, const std::string& base) {
    std::string path, label, file;
    // The tests run in order and stop at the first failure. The label limit of 98 plus the '#'
    // fits the 99 characters findLabel compares. The list of open files bounds the nesting and
    // refuses a file that is already being read; without that, two files referring to each other
    // would recurse.
    const bool ok = holder.get() == ':' && readField(holder, 99, path) && readField(holder, 98, label) &&
                    confinedFile(base, path, file) && int(openExternalFiles.size()) < externalReferenceLimit &&
                    std::find(openExternalFiles.begin(), openExternalFiles.end(), file) == openExternalFiles.end();
    if (ok) {
      file_ = std::make_unique<std::ifstream>(file, std::ios::binary);
      // The last test rejects a label that ends at the end of the file, with no object after it.
      if (file_->good() && findLabel(*file_, label) && file_->good()) {
        // Entered only once the file is usable; registered_ tells the destructor whether there is
        // an entry to take off.
        openExternalFiles.push_back(file);
        registered_ = true;
      } else {
        file_.reset();
      }
    }
    if (!file_) holder.setstate(std::ios::badbit);
  }
  ~ExternalReference() {
    // The objects are locals of nested readRef calls and so end in reverse order, which makes the
    // last entry this object's own.
    if (registered_) openExternalFiles.pop_back();
  }
  ExternalReference(const ExternalReference&) = delete;
  ExternalReference& operator=(const ExternalReference&) = delete;

  std::istream* file() const { return file_.get(); }

 private:
  std::unique_ptr<std::ifstream> file_;
  bool registered_ = false;
};

// Reads a marker character and a number n >= 0; false (stream failed) when
// there is none. A digit in place of the marker is put back when asked.
bool readMarker(std::istream& in, bool putBackDigit, char& marker, int32_t& n) {
  if (!(in >> marker)) return false;
  // The digit also stays in marker: "57" gives marker '5' and n 57, where without putting it back
  // n would be 7.
  if (putBackDigit && std::isdigit(static_cast<unsigned char>(marker))) in.unget();
  // A negative number is refused because the sign has a meaning of its own in resolve, where it
  // asks for a following object.
  if (!(in >> n) || n < 0) {
    in.setstate(std::ios::badbit);
    return false;
  }
  return true;
}

}  // namespace

// ---- ObjIDReader ----

ObjIDReader::ObjIDReader() : levels_(makeTable<ObjIDThingHash>) {}

// Null both for an unknown id and for an id defined with a null object.
Thing* ObjIDReader::lookup(int32_t id) const {
  const Word pair = levels_.lookup(idKey(id));
  return pair ? objPair(pair)->object : nullptr;
}

// Enters the id in the current level only, so an id of an outer level can be defined again and is
// hidden until popLevel. On refusal only the pair is deleted; the object stays with the caller.
bool ObjIDReader::define(int32_t id, Thing* object) {
  if (!levels_.current()) return false;
  auto* pair = new ObjIdPair{id, object};
  if (levels_.current()->add(pair)) return true;
  delete pair;
  return false;
}

bool ObjIDReader::undefine(int32_t id) {
  return levels_.current() && levels_.current()->remove(idKey(id)) != nullptr;
}

// Records newly read objects only. Objects found by id are not entered again, and null is left
// out.
Thing* ObjIDReader::made(Thing* object) {
  if (object) made_.insert(object);
  return object;
}

// Empties the list, so the caller becomes responsible for the objects and a second call returns
// nothing. The order is that of the hash set, not of reading.
std::vector<Thing*> ObjIDReader::takeUnheld() {
  std::vector<Thing*> unheld(made_.begin(), made_.end());
  made_.clear();
  return unheld;
}

Thing* ObjIDReader::resolve(std::istream& in, int32_t n) {
  if (n == 0) return nullptr;
  if (n > 0) return lookup(n);
  Thing* object = made(readObject(in));
  // With a refused id the stream fails but the object is still returned; it is on the made_ list,
  // so takeUnheld can hand it over for freeing.
  if (object && !define(-n, object)) in.setstate(std::ios::badbit);
  return object;
}

Thing* ObjIDReader::resolveBinary(std::streambuf& in, int32_t n) {
  if (n == 0) return nullptr;
  if (n > 0) return lookup(n);
  Thing* object = made(readObjectBinary(in));
  if (object && !define(-n, object)) binStreamOk = false;
  return object;
}

Thing* ObjIDReader::readRef(std::istream& in) {
  char marker = 0;
  int32_t n = 0;
  if (!readMarker(in, true, marker, n)) {
    // Makes every failure end in badbit; a marker that could not be read has set only the stream's
    // own failure bits.
    in.setstate(std::ios::badbit);
    return nullptr;
  }
  switch (marker) {
    case '#':
      return n == 0 ? nullptr : lookup(n);
    case '&':
      // The negated number makes resolve read the object that follows and define it as n.
      return n == 0 || !levels_.current() ? nullptr : resolve(in, -n);
    case '*':
      // An object without an id, which later references cannot name.
      return made(readObject(in));
    case ':': {
      // Lives until the end of this case, so the file counts as open while its object, including
      // any nested references, is read.
      ExternalReference external(in, baseDirectory);
      std::istream* file = external.file();
      if (!file || n == 0) return nullptr;
      // A failed object fails the reference; a duplicate id only the file.
      Thing* object = made(readObject(*file));
      if (!file->good()) {
        in.setstate(std::ios::badbit);
        return nullptr;
      }
      if (object && !define(n, object)) file->setstate(std::ios::badbit);
      return object;
    }
    default:
      in.setstate(std::ios::badbit);
      return nullptr;
  }
}

Thing* ObjIDReader::readRefBinary(std::streambuf& in) {
  char marker = 0;
  int32_t n = 0;
  binReadChar(in, marker);
  binReadLong(in, n);
  // One test covers both reads. The binary form has no ':' marker, so external references exist in
  // text only.
  if (!binStreamOk || n < 0) {
    binStreamOk = false;
    return nullptr;
  }
  switch (marker) {
    case '#':
      return n == 0 ? nullptr : lookup(n);
    case '&':
      return n == 0 || !levels_.current() ? nullptr : resolveBinary(in, -n);
    case '*':
      return made(readObjectBinary(in));
    default:
      binStreamOk = false;
      return nullptr;
  }
}

// ---- ObjIDWriter ----

ObjIDWriter::ObjIDWriter() : levels_(makeTable<ThingObjIDHash>) {}

// The sign tells writeRef what to do: a known object gives its id, an unknown one the next number
// negated, so with highest_ at 4 the result is -5. The number is used up by the call, even if
// nothing is defined with it afterwards.
int32_t ObjIDWriter::idOf(const Thing* object) {
  if (const Word pair = levels_.lookup(object)) return objPair(pair)->id;
  return -++highest_;
}

bool ObjIDWriter::define(const Thing* object, int32_t id) {
  // Raised before the tests, so a number chosen by the caller is not given out again: after
  // define(object, 10), the next new id is 11.
  if (id > highest_) highest_ = id;
  if (id <= 0 || !levels_.current()) return false;
  auto* pair = new ObjIdPair{id, const_cast<Thing*>(object)};
  if (levels_.current()->add(pair)) return true;
  delete pair;
  return false;
}

bool ObjIDWriter::undefine(const Thing* object) {
  return levels_.current() && levels_.current()->remove(object) != nullptr;
}

bool ObjIDWriter::writeRef(std::ostream& out, const Thing* object, int32_t id) {
  if (id >= 0) {
    out << '#' << id << '\n';
    return true;
  }
  const int32_t n = -id;
  // Defined before the object is written, so a reference back to it from within its own contents
  // becomes '#' and its id instead of endless recursion. With id -5 the output is "&5", a newline
  // and the object.
  if (!define(object, n)) out.setstate(std::ios::badbit);
  out << '&' << n << '\n';
  writeObject(out, object);
  return true;
}

bool ObjIDWriter::writeRefBinary(std::streambuf& out, const Thing* object, int32_t id) {
  if (id >= 0) {
    binWriteChar(out, '#');
    binWriteLong(out, id);
    return true;
  }
  const int32_t n = -id;
  // A streambuf cannot record the refusal, so the shared flag does.
  if (!define(object, n)) binStreamOk = false;
  binWriteChar(out, '&');
  binWriteLong(out, n);
  writeObjectBinary(out, object);
  return true;
}

// ---- RefIDReader ----

RefIDReader::RefIDReader(RefDesc* factory) : factory_(factory), levels_(makeTable<ObjIDRefHash>) {}

// Returned by value, so the caller holds its own count; the handle is empty for an unknown id.
RefHandle RefIDReader::lookup(int32_t id) const {
  const Word pair = levels_.lookup(idKey(id));
  return pair ? refPair(pair)->reference : RefHandle();
}

bool RefIDReader::define(int32_t id, const RefHandle& reference) {
  if (!levels_.current()) return false;
  // The pair copies the handle, so the table keeps the reference alive until the pair is removed.
  auto* pair = new RefIdPair{id, reference};
  if (levels_.current()->add(pair)) return true;
  delete pair;
  return false;
}

bool RefIDReader::undefine(int32_t id) {
  return levels_.current() && levels_.current()->remove(idKey(id)) != nullptr;
}

// Takes over the object: afterwards it belongs to the new reference or is gone. This reader keeps
// no list of unheld objects as ObjIDReader does, so one that no reference can hold must be deleted
// at once.
RefHandle RefIDReader::referenceTo(Thing* object) {
  if (!object) return RefHandle();
  RefHandle reference(factory_ ? factory_.get()->derive(object) : nullptr);
  if (!reference) delete object;  // nothing could hold it
  return reference;
}

RefHandle RefIDReader::resolve(std::istream& in, int32_t n) {
  if (n == 0) return RefHandle();
  if (n > 0) return lookup(n);
  RefHandle reference = referenceTo(readObject(in));
  // An empty reference is not defined, so a null object does not use up the id.
  if (reference && !define(-n, reference)) in.setstate(std::ios::badbit);
  return reference;
}

RefHandle RefIDReader::readRef(std::istream& in) {
  char marker = 0;
  int32_t n = 0;
  if (!readMarker(in, false, marker, n)) {
    in.setstate(std::ios::badbit);
    return RefHandle();
  }
  switch (marker) {
    case '#':
      return n == 0 ? RefHandle() : lookup(n);
    case '&':
      if (n == 0) return RefHandle();
      return levels_.current() ? resolve(in, -n) : lookup(n);
    case '*':
      return referenceTo(readObject(in));
    case ':': {
      ExternalReference external(in, baseDirectory);
      std::istream* file = external.file();
      if (!file || n == 0) return RefHandle();
      Thing* object = readObject(*file);
      if (!file->good()) {
        in.setstate(std::ios::badbit);
        return RefHandle();
      }
      RefHandle reference = referenceTo(object);
      if (reference && !define(n, reference)) file->setstate(std::ios::badbit);
      return reference;
    }
    default:
      in.setstate(std::ios::badbit);
      return RefHandle();
  }
}

// ---- RefIDWriter ----

RefIDWriter::RefIDWriter() : levels_(makeTable<RefObjIDHash>) {}

int32_t RefIDWriter::idOf(const RefHandle& reference) {
  // The key is the address of the reference object, not of its target, so two reference objects
  // for one target get separate ids.
  if (const Word pair = levels_.lookup(reference.get())) return refPair(pair)->id;
  return -++highest_;
}

bool RefIDWriter::define(const RefHandle& reference, int32_t id) {
  if (id > highest_) highest_ = id;
  if (id <= 0 || !levels_.current()) return false;
  // The count held by the pair keeps the reference object alive, so its address cannot be reused
  // by another one while it serves as a key.
  auto* pair = new RefIdPair{id, reference};
  if (levels_.current()->add(pair)) return true;
  delete pair;
  return false;
}

bool RefIDWriter::undefine(const RefHandle& reference) {
  return levels_.current() && levels_.current()->remove(reference.get()) != nullptr;
}

bool RefIDWriter::writeRef(std::ostream& out, const RefHandle& reference, int32_t id) {
  if (id >= 0) {
    out << '#' << id << '\n';
    return true;
  }
  const int32_t n = -id;
  if (!define(reference, n)) out.setstate(std::ios::badbit);
  out << '&' << n << '\n';
  // An empty reference still gets its id, followed by a null object in place of a target.
  if (!reference) {
    writeObject(out, nullptr);
    return true;
  }
  // The target is written pinned.
  const Thing* target = reference.get()->_rptr();
  writeObject(out, target);
  // Balances the pin taken by _rptr(), and only after the target has been written.
  reference.get()->unpin();
  return true;
}

// ---- stream functions ----

Thing* readObjectRef(std::istream& in) {
  return currentObjIDReader ? currentObjIDReader->readRef(in) : readObject(in);
}

void writeObjectRef(std::ostream& out, const Thing* object) {
  if (!currentObjIDWriter) return writeObject(out, object);
  // idOf and writeRef belong together: the first picks the number, the second defines it when it
  // is new.
  currentObjIDWriter->writeRef(out, object, currentObjIDWriter->idOf(object));
}

Thing* readObjectRefBinary(std::streambuf& in) {
  return currentObjIDReader ? currentObjIDReader->readRefBinary(in) : readObjectBinary(in);
}

void writeObjectRefBinary(std::streambuf& out, const Thing* object) {
  if (!currentObjIDWriter) return writeObjectBinary(out, object);
  currentObjIDWriter->writeRefBinary(out, object, currentObjIDWriter->idOf(object));
}

RefHandle readRefHandle(std::istream& in) {
  return currentRefIDReader ? currentRefIDReader->readRef(in) : RefHandle();
}

void writeRefHandle(std::ostream& out, const RefHandle& reference) {
  if (currentRefIDWriter) currentRefIDWriter->writeRef(out, reference, currentRefIDWriter->idOf(reference));
}

void writeRefHandleBinary(std::streambuf& out, const RefHandle& reference) {
  // Bypasses the installed writer: the reference object is written whole each time, without an id.
  writeObjectBinary(out, reference.get());
}

RefHandle readRefHandleBinary(std::streambuf& in) {
  RefDesc* counted = readRefDescBinary(in);
  RefHandle reference(counted);
  // The order matters: the handle must take its count before the one from reading is dropped, or
  // the count could reach zero in between. If reading failed, the handle releases the object on
  // return.
  if (counted) counted->dropReference();  // the handle holds the count now
  if (!binStreamOk) return RefHandle();
  return reference;
}

}  // namespace toolkit
