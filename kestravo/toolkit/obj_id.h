// Object ids in streams: the first time an object is written it is defined
// with a fresh id and its text follows, every later occurrence refers to the
// id, and a reader rebuilds the sharing. Four contexts (object and reference
// readers and writers) keep stacks of id tables; one of each kind can be
// installed at a time, and the object-reference stream functions go through
// the installed one.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <unordered_set>
#include <vector>

#include "kestravo/toolkit/hash_base.h"
#include "kestravo/toolkit/parr_base.h"
#include "kestravo/toolkit/ref_desc.h"

namespace toolkit {

struct ObjIdPair {
  int32_t id;
  Thing* object;
};

struct RefIdPair {
  int32_t id;
  RefHandle reference;  // the pair holds one count
};

// The fixed traits of the four id tables.
extern const ElementTraits objIdPairByIdTraits;      // ObjIdPair by id
extern const ElementTraits objIdPairByObjectTraits;  // ObjIdPair by object address
extern const ElementTraits refIdPairByIdTraits;      // RefIdPair by id
extern const ElementTraits refIdPairByRefTraits;     // RefIdPair by RefDesc address

// An id table: a HashBase whose stored forms and copies always use the
// table's own traits.
template <class Self, const ElementTraits* tableTraits>
class IdTable : public HashBase {
 public:
  IdTable() : HashBase(tableTraits) {}
  IdTable(const IdTable& other) : HashBase(other) {}

  Thing* newInstance() const override { return new Self; }
  Thing* clone() const override { return new Self(static_cast<const Self&>(*this)); }
  TextReader textReader() const override { return fromText; }
  BinaryReader binaryReader() const override { return fromBinary; }
  void readText(std::istream& in) override {
    detachIterators();
    destroyContents();
    readTextFrom(in, tableTraits);
  }
  void readBinary(std::streambuf& in) override {
    detachIterators();
    destroyContents();
    readBinaryFrom(in, tableTraits);
  }

 private:
  static Thing* fromText(std::istream& in) {
    auto* table = new Self;
    table->readTextFrom(in, tableTraits);
    return table;
  }
  static Thing* fromBinary(std::streambuf& in) {
    auto* table = new Self;
    table->readBinaryFrom(in, tableTraits);
    return table;
  }
};

class ObjIDThingHash : public IdTable<ObjIDThingHash, &objIdPairByIdTraits> {
  TOOLKIT_CLASS(ObjIDThingHash, HashBase)
};
class ThingObjIDHash : public IdTable<ThingObjIDHash, &objIdPairByObjectTraits> {
  TOOLKIT_CLASS(ThingObjIDHash, HashBase)
};
class ObjIDRefHash : public IdTable<ObjIDRefHash, &refIdPairByIdTraits> {
  TOOLKIT_CLASS(ObjIDRefHash, HashBase)
};
class RefObjIDHash : public IdTable<RefObjIDHash, &refIdPairByRefTraits> {
  TOOLKIT_CLASS(RefObjIDHash, HashBase)
};

// A stack of id tables; the last is the current level, and lookups go from
// it outward.
class IdLevels {
 public:
  explicit IdLevels(HashBase* (*makeLevel)());
  bool push();
  // False with fewer than two levels; else the current level goes.
  bool pop();
  HashBase* current() const { return current_; }
  Word lookup(Key key) const;
  int32_t count() const { return levels_.count(); }

 private:
  HashBase* (*makeLevel_)();
  PArrBase levels_;
  HashBase* current_ = nullptr;
};

// External references (':') are read only from files inside the reader's
// base directory; without one they fail.
class ObjIDReader {
 public:
  ObjIDReader();
  [[nodiscard]] Thing* readRef(std::istream& in);
  [[nodiscard]] Thing* readRefBinary(std::streambuf& in);
  // n = 0: null; n > 0: the object of the id; n < 0: the following object,
  // defined as -n.
  Thing* resolve(std::istream& in, int32_t n);
  Thing* resolveBinary(std::streambuf& in, int32_t n);
  Thing* lookup(int32_t id) const;
  bool define(int32_t id, Thing* object);
  bool undefine(int32_t id);
  bool pushLevel() { return levels_.push(); }
  bool popLevel() { return levels_.pop(); }
  int32_t levelCount() const { return levels_.count(); }

  // The objects this reader made from references ('*', '&', ':') stay on its
  // list until a holder that owns them (a part taking its members) or their
  // deletion releases them. What is left after a read belongs to nobody: the
  // caller takes it and frees it with what it read.
  void release(const Thing* object) { made_.erase(const_cast<Thing*>(object)); }
  std::vector<Thing*> takeUnheld();

  std::string baseDirectory;

 private:
  Thing* made(Thing* object);

  IdLevels levels_;
  std::unordered_set<Thing*> made_;
};

class ObjIDWriter {
 public:
  ObjIDWriter();
  // The object's id, or for an unknown object the negative of a new id.
  int32_t idOf(const Thing* object);
  // A failure also stays in the stream's state (binStreamOk for the binary
  // form), which the file's writer tests once at its end.
  bool writeRef(std::ostream& out, const Thing* object, int32_t id);
  bool writeRefBinary(std::streambuf& out, const Thing* object, int32_t id);
  bool define(const Thing* object, int32_t id);
  bool undefine(const Thing* object);
  bool pushLevel() { return levels_.push(); }
  bool popLevel() { return levels_.pop(); }
  int32_t highestId() const { return highest_; }

 private:
  int32_t highest_ = 0;
  IdLevels levels_;
};

class RefIDReader {
 public:
  // References read are made by the factory's derive.
  explicit RefIDReader(RefDesc* factory);
  [[nodiscard]] RefHandle readRef(std::istream& in);
  RefHandle resolve(std::istream& in, int32_t n);
  RefHandle lookup(int32_t id) const;
  bool define(int32_t id, const RefHandle& reference);
  bool undefine(int32_t id);
  bool pushLevel() { return levels_.push(); }
  bool popLevel() { return levels_.pop(); }

  std::string baseDirectory;

 private:
  // A reference of the factory's kind to the object (the object is deleted
  // when none can be made).
  RefHandle referenceTo(Thing* object);

  RefHandle factory_;
  IdLevels levels_;
};

class RefIDWriter {
 public:
  RefIDWriter();
  int32_t idOf(const RefHandle& reference);
  // A failure also stays in the stream's state.
  bool writeRef(std::ostream& out, const RefHandle& reference, int32_t id);
  bool define(const RefHandle& reference, int32_t id);
  bool undefine(const RefHandle& reference);
  bool pushLevel() { return levels_.push(); }
  bool popLevel() { return levels_.pop(); }
  int32_t highestId() const { return highest_; }

 private:
  int32_t highest_ = 0;
  IdLevels levels_;
};

// The installed contexts; null when none is.
extern ObjIDReader* currentObjIDReader;
extern ObjIDWriter* currentObjIDWriter;
extern RefIDReader* currentRefIDReader;
extern RefIDWriter* currentRefIDWriter;

// Object references through the installed object context, else the plain
// object forms.
[[nodiscard]] Thing* readObjectRef(std::istream& in);
void writeObjectRef(std::ostream& out, const Thing* object);
[[nodiscard]] Thing* readObjectRefBinary(std::streambuf& in);
void writeObjectRefBinary(std::streambuf& out, const Thing* object);

// Reference handles through the installed reference context: nothing is
// written and null is read when none is installed.
[[nodiscard]] RefHandle readRefHandle(std::istream& in);
void writeRefHandle(std::ostream& out, const RefHandle& reference);
// The binary forms: the reference object with its class number.
void writeRefHandleBinary(std::streambuf& out, const RefHandle& reference);
[[nodiscard]] RefHandle readRefHandleBinary(std::streambuf& in);

// External references nest at most this many files deep.
constexpr int externalReferenceLimit = 8;

}  // namespace toolkit
