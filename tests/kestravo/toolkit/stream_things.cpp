/*
 * Writes the test objects to text and binary streams and rebuilds them. textReader and
 * binaryReader hand out free functions that create a blank object and let it read its own fields,
 * so the caller gets a new object. Each read method takes the fields in the order in which its
 * store method wrote them, and the two must be changed together. Registration ties each class to a
 * constant prototype and a class number.
 */
#include "stream_things.h"

#include <istream>
#include <ostream>

#include "kestravo/toolkit/binfield.h"

using namespace toolkit;

namespace streamthings {

namespace {
// Constructing the prototypes already counts in live, so Marker::live and Bag::live each include
// one object that stays for the whole run. Compare against a starting value, not against zero.
const Marker markerPrototype;
const Bag bagPrototype;

Thing* readMarkerText(std::istream& in) {
  auto* m = new Marker;
  m->readText(in);
  return m;
}
Thing* readMarkerBinary(std::streambuf& in) {
  auto* m = new Marker;
  m->readBinary(in);
  return m;
}
Thing* readLinkText(std::istream& in) {
  auto* l = new Link;
  l->readText(in);
  return l;
}
Thing* readLinkBinary(std::streambuf& in) {
  auto* l = new Link;
  l->readBinary(in);
  return l;
}
const Link linkPrototype;
Thing* readBagText(std::istream& in) {
  auto* b = new Bag;
  b->readText(in);
  return b;
}
Thing* readBagBinary(std::streambuf& in) {
  auto* b = new Bag;
  b->readBinary(in);
  return b;
}
}  // namespace

TOOLKIT_REGISTER_CLASS(Marker, &markerPrototype, 9101);
TOOLKIT_REGISTER_CLASS(Bag, &bagPrototype, 9102);
TOOLKIT_REGISTER_CLASS(Link, &linkPrototype, 9104);

TextReader Link::textReader() const { return readLinkText; }
BinaryReader Link::binaryReader() const { return readLinkBinary; }
void Link::storeText(std::ostream& out) const {
  writeObjectRef(out, first);
  writeObjectRef(out, second);
}
void Link::readText(std::istream& in) {
  // Only the pointers are replaced. A Link owns neither object, so whatever it referred to before
  // is not deleted.
  first = readObjectRef(in);
  second = readObjectRef(in);
}
void Link::storeBinary(std::streambuf& out) const {
  writeObjectRefBinary(out, first);
  writeObjectRefBinary(out, second);
}
void Link::readBinary(std::streambuf& in) {
  first = readObjectRefBinary(in);
  second = readObjectRefBinary(in);
}

TextReader Marker::textReader() const { return readMarkerText; }
BinaryReader Marker::binaryReader() const { return readMarkerBinary; }
// The newline keeps neighbouring numbers apart: 7 and 12 are stored as two lines, where without it
// they would read back as 712.
void Marker::storeText(std::ostream& out) const { out << value << '\n'; }
void Marker::readText(std::istream& in) { in >> value; }
void Marker::storeBinary(std::streambuf& out) const { binWriteLong(out, value); }
void Marker::readBinary(std::streambuf& in) { binReadLong(in, value); }

TextReader Bag::textReader() const { return readBagText; }
BinaryReader Bag::binaryReader() const { return readBagBinary; }
void Bag::storeText(std::ostream& out) const {
  list->storeText(out);
  set->storeText(out);
}
void Bag::readText(std::istream& in) {
  // The old list is deleted and replaced as a whole. The set is read from where the list stopped,
  // so the list must consume exactly its own part of the stream.
  list.reset(PArrBase::constructFromText(in, &thingTraits));
  set.reset(HashBase::constructFromText(in, &thingTraits));
}
void Bag::storeBinary(std::streambuf& out) const {
  list->storeBinary(out);
  set->storeBinary(out);
}
void Bag::readBinary(std::streambuf& in) {
  list.reset(PArrBase::constructFromBinary(in, &thingTraits));
  set.reset(HashBase::constructFromBinary(in, &thingTraits));
}

}  // namespace streamthings
