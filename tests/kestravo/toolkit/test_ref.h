// A kind of reference for the tests: it records every protocol call in a
// log, loads the object it was given, and keeps or gives up its target as
// the test asks. A reference made on the heap (derive, the stream readers)
// deletes itself when destroyed; its stored form is its tag.
#pragma once

#include <string>
#include <vector>

#include "kestravo/toolkit/ref_desc.h"

namespace streamthings {

class TestRef : public toolkit::RefDesc {
  TOOLKIT_CLASS(TestRef, toolkit::RefDesc)
 public:
  explicit TestRef(int32_t tag = 0, bool onHeap = false) : tag(tag), onHeap(onHeap) {}

  Thing* newInstance() const override { return new TestRef(0, true); }
  Thing* clone() const override { return new TestRef(tag, true); }
  toolkit::TextReader textReader() const override { return nullptr; }
  toolkit::BinaryReader binaryReader() const override { return nullptr; }
  void storeText(std::ostream& out) const override;
  void readText(std::istream& in) override;
  void storeBinary(std::streambuf& out) const override;
  void readBinary(std::streambuf& in) override;

  Thing* load() override;
  Thing* onUnpinned() override;
  Thing* onFlush() override;
  Thing* onReleased() override;
  void spare1() override { log.push_back("spare1"); }
  bool deleteTarget() override;
  bool save() override;
  void spare2() override { log.push_back("spare2"); }
  void destroy() override;
  toolkit::RefDesc* derive(Thing* object) override;
  toolkit::RefDesc* derive2(void* argument) override;
  toolkit::RefDesc* readFromBinary(std::streambuf& in) const override;
  toolkit::RefDesc* readFromText(std::istream& in) const override;

  int32_t tag;
  bool onHeap;
  Thing* source = nullptr;  // what load produces
  bool keepOnUnpin = false, keepOnFlush = false, keepOnRelease = false;
  bool destroyed = false;
  bool ownsTarget = false;  // references made by derive delete their source at the end

  static inline std::vector<std::string> log;
};

}  // namespace streamthings
