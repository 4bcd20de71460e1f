// The shape every polymorphic class of the geometry and the FE view model
// shares, written once:
//   - constructors are the base initialisers: C() the default state,
//     C(std::istream&) and C(std::streambuf&) run the base's stream
//     initialiser and then read C's own fields (no stream test between
//     fields: the caller tests the stream or binStreamOk afterwards);
//   - storeRecordText / storeRecordBinary are the store steps: a class's own
//     step calls its base's first, so a record is the base's record followed
//     by the class's fields;
//   - GEOMETRY_CLASS (concrete) and GEOMETRY_ABSTRACT_CLASS declare the
//     descriptor slots and, for a concrete class, newInstance, clone (fields
//     copied, pointed-to objects shared), the reader factories, storeText /
//     storeBinary through the store step, and readText / readBinary, which
//     end the object's state as its destructor does and rebuild it in its
//     own storage, so pointers to it stay valid;
//   - GEOMETRY_REGISTER_CLASS / GEOMETRY_REGISTER_ABSTRACT_CLASS register the
//     class with its prototype (a static object in the default state) before
//     main;
//   - the typed-reference family below.
#pragma once

#include <istream>
#include <new>
#include <typeinfo>
#include <streambuf>
#include <type_traits>

#include "kestravo/toolkit/binfield.h"
#include "kestravo/toolkit/obj_id.h"
#include "kestravo/toolkit/object_stream.h"
#include "kestravo/toolkit/ref_desc.h"
#include "kestravo/toolkit/thing.h"

namespace geometry {

namespace classfile {

template <class C>
toolkit::Thing* createFromText(std::istream& in) {
  return new C(in);
}
template <class C>
toolkit::Thing* createFromBinary(std::streambuf& in) {
  return new C(in);
}
// Ends the object's state and runs the stream initialiser on its storage.
// Only an object whose dynamic class is C itself is rebuilt: a class derived
// from C without a class file of its own would lose its identity, so its
// re-read fails the stream (text) or clears binStreamOk (binary) instead.
// The object keeps its place under its parent: the link is taken off while
// the old state ends (so that ending it does not leave the parent's member
// list, whose slot the rebuilt object takes again) and given back after.
template <class C, class Stream>
void rebuildInPlace(C& object, Stream& in) {
  if (typeid(object) != typeid(C)) {
    if constexpr (std::is_base_of_v<std::istream, Stream>) in.setstate(std::ios::badbit);
    else toolkit::binStreamOk = false;
    return;
  }
  auto* parent = object.parent();
  object.setParent(nullptr);
  object.C::~C();
  new (&object) C(in);
  object.setParent(parent);
}

}  // namespace classfile

// A new C read with its own initialiser, kept only when the text stream is
// still good (binStreamOk still set); null otherwise.
template <class C>
[[nodiscard]] C* readNewText(std::istream& in) {
  C* object = new C(in);
  if (in.good()) return object;
  delete object;
  return nullptr;
}
template <class C>
[[nodiscard]] C* readNewBinary(std::streambuf& in) {
  C* object = new C(in);
  if (toolkit::binStreamOk) return object;
  delete object;
  return nullptr;
}

// Any object of the stream (its class name or number in front); null stays
// null, an object that is no C is reported (KINDOF), deleted, and fails the
// stream.
template <class C>
[[nodiscard]] C* readTypedText(std::istream& in) {
  return toolkit::readObjectAs<C>(in);
}
template <class C>
[[nodiscard]] C* readTypedBinary(std::streambuf& in) {
  return toolkit::readObjectAsBinary<C>(in);
}

// The reference's target loaded and pinned, cast to C; null for an empty
// handle. The caller unpins.
template <class C>
C* targetOf(const toolkit::RefHandle& reference) {
  return toolkit::pinAs<C>(reference);
}
// The target cast to C while the reference is pinned and loaded, else null.
template <class C>
C* pinnedTargetOf(const toolkit::RefHandle& reference) {
  return toolkit::pinnedAs<C>(reference);
}

// An object read for a pointer field of class C, cast to C. Null (the field
// keeps its shared default) for no object or one of another class; the
// latter is reported (KINDOF) and deleted unless an object-id reader is
// installed, which may share it with its rightful holder.
template <class C>
C* castReadObject(toolkit::Thing* object) {
  if (!object) return nullptr;
  if (toolkit::Thing* cast = toolkit::checkedCast(*object, C::desc)) return static_cast<C*>(cast);
  if (!toolkit::currentObjIDReader) delete object;
  return nullptr;
}

// One counted reference and one pin of its target, cast to C, for the pin's
// lifetime.
template <class C>
class TypedPin {
 public:
  explicit TypedPin(const toolkit::RefHandle& reference) : pin_(reference), target_(cast(pin_.target())) {}
  explicit TypedPin(toolkit::RefDesc* reference) : pin_(reference), target_(cast(pin_.target())) {}
  TypedPin(const TypedPin&) = delete;
  TypedPin& operator=(const TypedPin&) = delete;

  C* get() const { return target_; }
  C* operator->() const { return target_; }

 private:
  static C* cast(toolkit::Thing* target) { return target ? toolkit::checkedCast<C>(*target) : nullptr; }

  toolkit::RefPin pin_;
  C* target_;
};

}  // namespace geometry

#define GEOMETRY_ABSTRACT_CLASS(Self, Base) TOOLKIT_CLASS(Self, Base)

#define GEOMETRY_CLASS(Self, Base)                                                                       \
  TOOLKIT_CLASS(Self, Base)                                                                              \
 public:                                                                                                 \
  ::toolkit::Thing* newInstance() const override { return new Self; }                                    \
  ::toolkit::Thing* clone() const override { return new Self(*this); }                                   \
  ::toolkit::TextReader textReader() const override { return &::geometry::classfile::createFromText<Self>; } \
  ::toolkit::BinaryReader binaryReader() const override {                                                \
    return &::geometry::classfile::createFromBinary<Self>;                                               \
  }                                                                                                      \
  void storeText(std::ostream& out) const override { storeRecordText(out); }                            \
  void storeBinary(std::streambuf& out) const override { storeRecordBinary(out); }                      \
  void readText(std::istream& in) override { ::geometry::classfile::rebuildInPlace(*this, in); }         \
  void readBinary(std::streambuf& in) override { ::geometry::classfile::rebuildInPlace(*this, in); }

#define GEOMETRY_REGISTER_ABSTRACT_CLASS(Self, number) TOOLKIT_REGISTER_CLASS(Self, nullptr, number)

#define GEOMETRY_REGISTER_CLASS(Self, number)          \
  static const Self Self##Prototype{};                 \
  TOOLKIT_REGISTER_CLASS(Self, &Self##Prototype, number)
