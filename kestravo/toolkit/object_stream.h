// Polymorphic object streams: an object is written as its class name
// (text) or class number (binary) followed by its own data, and read back
// through the class registries, whose prototypes supply the readers. The
// element traits for collections of Thing objects store their elements in
// these forms.
#pragma once

#include <iosfwd>
#include <istream>

#include "kestravo/toolkit/binfield.h"
#include "kestravo/toolkit/collection.h"

namespace toolkit {

// Elements are Thing objects treated through their own operations.
extern const ElementTraits thingTraits;

// The descriptor of a class name or number, or null. The registries are
// built from classDescList on the first lookup and never again.
const ClassDesc* classDescByName(const char* name);
const ClassDesc* classDescByNumber(int32_t number);
// The registered classes in the order of the name registry.
void dumpClassDescList(std::ostream& out);
void dumpClassDescList();

// Object readers nest at most this deep; deeper input fails the stream.
constexpr int objectNestingLimit = 64;

void writeObject(std::ostream& out, const Thing* object);
// The object of the text form; null for the null form, an unknown or
// abstract class (stream good) or a failure (stream bad).
[[nodiscard]] Thing* readObject(std::istream& in);
// The class's own data read by its prototype's reader; null when the class
// is unknown or abstract.
[[nodiscard]] Thing* readObjectOfClass(const char* name, std::istream& in);
[[nodiscard]] Thing* readObjectOfClassNo(int32_t number, std::istream& in);

void writeObjectBinary(std::streambuf& out, const Thing* object);
[[nodiscard]] Thing* readObjectBinary(std::streambuf& in);
[[nodiscard]] Thing* readObjectOfClassBinary(const char* name, std::streambuf& in);
[[nodiscard]] Thing* readObjectOfClassNoBinary(int32_t number, std::streambuf& in);

// Typed readers of a class T. readObjectAs reads any object and casts it
// with checkedCast; an object of another class is destroyed and fails the
// stream. readNewOf builds an object with T's own reader and keeps it only
// when the stream is still good.
template <class T>
[[nodiscard]] T* readObjectAs(std::istream& in) {
  Thing* object = readObject(in);
  if (!object) return nullptr;
  if (Thing* cast = checkedCast(*object, T::desc)) return static_cast<T*>(cast);
  delete object;
  in.setstate(std::ios::badbit);
  return nullptr;
}

template <class T>
[[nodiscard]] T* readObjectAsBinary(std::streambuf& in) {
  Thing* object = readObjectBinary(in);
  if (!object) return nullptr;
  if (Thing* cast = checkedCast(*object, T::desc)) return static_cast<T*>(cast);
  delete object;
  binStreamOk = false;
  return nullptr;
}

template <class T>
[[nodiscard]] T* readNewOf(std::istream& in) {
  Thing* object = T::desc.prototype->textReader()(in);
  if (in.good()) return static_cast<T*>(object);
  delete object;
  return nullptr;
}

template <class T>
[[nodiscard]] T* readNewOfBinary(std::streambuf& in) {
  Thing* object = T::desc.prototype->binaryReader()(in);
  if (binStreamOk) return static_cast<T*>(object);
  delete object;
  return nullptr;
}

}  // namespace toolkit
