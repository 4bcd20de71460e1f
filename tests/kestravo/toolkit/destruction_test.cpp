// Deleting an object through a Thing pointer runs the most derived class's
// own clean-up, then its members (a PArrBase member releases its elements
// through its traits), then the base classes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kestravo/toolkit/parr_base.h"

using namespace toolkit;

namespace {

std::vector<std::string> steps;

void releaseElement(Word e) { steps.push_back("element " + std::to_string(numberOf(e))); }
const ElementTraits releasing = [] {
  ElementTraits t{};
  makeElementTraits(&t, nullptr, {{5, releaseElement}});
  return t;
}();

class Base : public Thing {
 public:
  ~Base() override { steps.push_back("Base"); }
  Thing* newInstance() const override { return nullptr; }
  Thing* clone() const override { return nullptr; }
  TextReader textReader() const override { return nullptr; }
  BinaryReader binaryReader() const override { return nullptr; }
  void storeText(std::ostream&) const override {}
  void readText(std::istream&) override {}
  void storeBinary(std::streambuf&) const override {}
  void readBinary(std::streambuf&) override {}
};

class Middle : public Base {
 public:
  Middle() {
    members.add(wordOf(1));
    members.add(wordOf(2));
  }
  ~Middle() override { steps.push_back("Middle"); }
  PArrBase members{&releasing};
};

class Derived : public Middle {
 public:
  ~Derived() override { steps.push_back("Derived"); }
};

TEST(Destruction, MostDerivedFirstThenMembersThenBases) {
  steps.clear();
  Thing* object = new Derived;
  CltnIterator survivor(static_cast<Derived*>(object)->members);
  delete object;
  EXPECT_EQ(steps, (std::vector<std::string>{"Derived", "Middle", "element 1", "element 2", "Base"}));
  EXPECT_EQ(survivor.collection(), nullptr);  // the member detached its iterator
}

}  // namespace
