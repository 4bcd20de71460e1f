/*
 * Supplies reference hooks that mostly just append their name to the shared log, so tests can
 * compare the exact order of calls. onUnpinned, onFlush and onReleased return the target to keep
 * it or null to give it up, as the keep flags say. The stream readers are const and build a new
 * heap reference, so they can be called on the constant prototype.
 */
#include "test_ref.h"

#include <istream>
#include <ostream>

#include "kestravo/toolkit/binfield.h"

using namespace toolkit;

namespace streamthings {

namespace {
const TestRef testRefPrototype;
}  // namespace

TOOLKIT_REGISTER_CLASS(TestRef, &testRefPrototype, 9103);

void TestRef::storeText(std::ostream& out) const { out << tag << '\n'; }
void TestRef::readText(std::istream& in) { in >> tag; }
void TestRef::storeBinary(std::streambuf& out) const { binWriteLong(out, tag); }
void TestRef::readBinary(std::streambuf& in) { binReadLong(in, tag); }

Thing* TestRef::load() {
  log.push_back("load");
  return source;
}
Thing* TestRef::onUnpinned() {
  log.push_back("onUnpinned");
  return keepOnUnpin ? target() : nullptr;
}
Thing* TestRef::onFlush() {
  log.push_back("onFlush");
  return keepOnFlush ? target() : nullptr;
}
Thing* TestRef::onReleased() {
  log.push_back("onReleased");
  return keepOnRelease ? target() : nullptr;
}
// Reports success without deleting anything, so targets that live on the stack or in a fixture
// survive a discard.
bool TestRef::deleteTarget() {
  log.push_back("deleteTarget");
  return true;
}
bool TestRef::save() {
  log.push_back("save");
  return true;
}
// For a reference on the stack this only leaves a record, and the test can still look at it. The
// source must go before the object deletes itself, and no member may be touched after that.
void TestRef::destroy() {
  log.push_back("destroy " + std::to_string(tag));
  destroyed = true;
  if (ownsTarget) delete source;
  if (onHeap) delete this;
}
RefDesc* TestRef::derive(Thing* object) {
  log.push_back("derive");
  auto* made = new TestRef(tag + 1, true);
  made->initWithTarget(object);
  // Source and target are the same object, so a later load yields it again and destroy can delete
  // it through source.
  made->source = object;
  made->ownsTarget = true;
  return made;
}
RefDesc* TestRef::derive2(void*) {
  log.push_back("derive2");
  return new TestRef(tag + 2, true);
}
RefDesc* TestRef::readFromBinary(std::streambuf& in) const {
  auto* made = new TestRef(0, true);
  made->readBinary(in);
  return made;
}
RefDesc* TestRef::readFromText(std::istream& in) const {
  auto* made = new TestRef(0, true);
  made->readText(in);
  return made;
}

}  // namespace streamthings
