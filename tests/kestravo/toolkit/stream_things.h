// Small streamable classes for the object-stream tests: a Marker with one
// number, and a Bag that keeps Markers (or any objects) in a PArrBase and a
// HashBase with the Thing traits. Both are owned by the collection that
// holds them: a collection's release deletes them. live counts the objects
// in existence, so that tests can tell that failures leave none. A Link
// refers to objects through object references.
#pragma once

#include <memory>

#include "kestravo/toolkit/hash_base.h"
#include "kestravo/toolkit/obj_id.h"
#include "kestravo/toolkit/object_stream.h"
#include "kestravo/toolkit/parr_base.h"

namespace streamthings {

class Marker : public toolkit::Thing {
  TOOLKIT_CLASS(Marker, toolkit::Thing)
 public:
  explicit Marker(int32_t value = 0) : value(value) { ++live; }
  Marker(const Marker& other) : Thing(other), value(other.value) { ++live; }
  ~Marker() override { --live; }

  Thing* newInstance() const override { return new Marker; }
  Thing* clone() const override { return new Marker(*this); }
  void dropReference() override { delete this; }
  toolkit::TextReader textReader() const override;
  toolkit::BinaryReader binaryReader() const override;
  void storeText(std::ostream& out) const override;
  void readText(std::istream& in) override;
  void storeBinary(std::streambuf& out) const override;
  void readBinary(std::streambuf& in) override;

  int32_t value;
  static inline int live = 0;
};

class Bag : public toolkit::Thing {
  TOOLKIT_CLASS(Bag, toolkit::Thing)
 public:
  Bag() { ++live; }
  ~Bag() override { --live; }

  Thing* newInstance() const override { return new Bag; }
  Thing* clone() const override { return nullptr; }
  void dropReference() override { delete this; }
  toolkit::TextReader textReader() const override;
  toolkit::BinaryReader binaryReader() const override;
  void storeText(std::ostream& out) const override;
  void readText(std::istream& in) override;
  void storeBinary(std::streambuf& out) const override;
  void readBinary(std::streambuf& in) override;

  std::unique_ptr<toolkit::PArrBase> list = std::make_unique<toolkit::PArrBase>(&toolkit::thingTraits);
  std::unique_ptr<toolkit::HashBase> set = std::make_unique<toolkit::HashBase>(&toolkit::thingTraits);
  static inline int live = 0;
};

// Refers to up to two objects it does not own, written and read as object
// references, so that the id contexts decide their forms.
class Link : public toolkit::Thing {
  TOOLKIT_CLASS(Link, toolkit::Thing)
 public:
  Link(Thing* first = nullptr, Thing* second = nullptr) : first(first), second(second) {}

  Thing* newInstance() const override { return new Link; }
  Thing* clone() const override { return new Link(*this); }
  toolkit::TextReader textReader() const override;
  toolkit::BinaryReader binaryReader() const override;
  void storeText(std::ostream& out) const override;
  void readText(std::istream& in) override;
  void storeBinary(std::streambuf& out) const override;
  void readBinary(std::streambuf& in) override;

  Thing* first;
  Thing* second;
};

}  // namespace streamthings
