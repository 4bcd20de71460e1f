// Thing, the root of every class of the visualiser and the print-list
// generator, and the class descriptors that name and number the classes in
// text and binary streams.
#pragma once

#include <cstdint>
#include <iosfwd>

#include "kestravo/toolkit/error.h"

namespace toolkit {

class Thing;

struct ClassDesc {
  ClassDesc* next;           // chain of classDescList
  const Thing* prototype;    // supplies the readers; null for abstract classes
  const char* name;          // as written in text streams
  int32_t number;            // as written in binary streams
};

// Head of the chain of every registered descriptor, newest first.
extern ClassDesc* classDescList;

// Registers a class's descriptor at the head of classDescList; a static
// instance in each class's module does this before main.
struct ClassRegistration {
  ClassRegistration(ClassDesc& desc, const Thing* prototype, const char* name, int32_t number);
};

using TextReader = Thing* (*)(std::istream&);
using BinaryReader = Thing* (*)(std::streambuf&);

class Thing {
 public:
  static constinit ClassDesc desc;  // "Thing", number 1

  Thing() = default;
  Thing(const Thing&) = default;
  Thing& operator=(const Thing&) = default;
  // Tells an object-id reader at work that the object is gone.
  virtual ~Thing();

  virtual Thing* newInstance() const = 0;
  virtual Thing* clone() const = 0;
  // The address folded into 32 bits: the two halves XOR-ed.
  virtual uint32_t hash() const;
  virtual const Thing* lookupKey() const { return this; }
  virtual void releaseKey(const Thing*) const {}
  virtual Thing* newReference() { return this; }
  virtual Thing* copyReference() { return this; }
  virtual void dropReference() {}
  // 0 for the same object, else ordered by address.
  virtual int compare(const Thing& other) const;
  virtual bool isEqual(const Thing& other) const { return this == &other; }
  virtual Thing* asCollection() { return nullptr; }
  // Ends the use of the view that asCollection gave.
  virtual void releaseCollection(Thing* /*view*/) {}
  virtual TextReader textReader() const = 0;
  virtual BinaryReader binaryReader() const = 0;
  virtual void storeText(std::ostream& out) const = 0;
  virtual void readText(std::istream& in) = 0;
  virtual void storeBinary(std::streambuf& out) const = 0;
  virtual void readBinary(std::streambuf& in) = 0;
  virtual const ClassDesc& classDesc() const { return desc; }
  virtual bool isKindOf(const ClassDesc& d) const { return &d == &desc; }
  virtual Thing* castTo(const ClassDesc& d) { return &d == &desc ? this : nullptr; }
};

// The object when it is of the class or derived from it; otherwise raises
// TOOLERR_KINDOF (the object's class first, the requested one second) and
// gives null. The object must not be null.
Thing* checkedCast(Thing& object, const ClassDesc& desc);

template <class T>
T* checkedCast(Thing& object) {
  return static_cast<T*>(checkedCast(object, T::desc));
}

}  // namespace toolkit

// Declares a class's descriptor and its descriptor operations, which answer
// for the class itself and delegate to the base class.
#define TOOLKIT_CLASS(Self, Base)                                                       \
 public:                                                                               \
  static constinit ::toolkit::ClassDesc desc;                                          \
  const ::toolkit::ClassDesc& classDesc() const override { return desc; }              \
  bool isKindOf(const ::toolkit::ClassDesc& d) const override {                        \
    return &d == &desc || Base::isKindOf(d);                                           \
  }                                                                                    \
  ::toolkit::Thing* castTo(const ::toolkit::ClassDesc& d) override {                   \
    return &d == &desc ? static_cast<::toolkit::Thing*>(this) : Base::castTo(d);       \
  }

// Defines the descriptor in the class's module and registers it before main.
#define TOOLKIT_REGISTER_CLASS(Self, prototype, number)                                \
  constinit ::toolkit::ClassDesc Self::desc{nullptr, nullptr, nullptr, 0};             \
  static const ::toolkit::ClassRegistration Self##Registration(Self::desc, prototype, #Self, number)
