// Thing's defaults, the descriptor chain built before main and the casts
// along a three-level hierarchy.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <cstdio>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "kestravo/toolkit/thing.h"

using namespace toolkit;

namespace {

class Animal : public Thing {
  TOOLKIT_CLASS(Animal, Thing)
 public:
  Thing* newInstance() const override { return new Animal; }
  Thing* clone() const override { return new Animal(*this); }
  TextReader textReader() const override { return nullptr; }
  BinaryReader binaryReader() const override { return nullptr; }
  // classDesc is virtual, so an inherited call writes the name of the object's own class: a Puppy
  // writes "Puppy".
  void storeText(std::ostream& out) const override { out << classDesc().name; }
  void readText(std::istream&) override {}
  void storeBinary(std::streambuf&) const override {}
  void readBinary(std::streambuf&) override {}
};
class Dog : public Animal {
  TOOLKIT_CLASS(Dog, Animal)
};
class Puppy : public Dog {
  TOOLKIT_CLASS(Puppy, Dog)
};
class Cat : public Animal {
  TOOLKIT_CLASS(Cat, Animal)
};

// Defined ahead of the registrations because one of them takes its address. Puppy is the only
// class here registered with a prototype.
const Puppy puppyPrototype;
// The order of these four lines matters: each class goes in front of those registered before it,
// and the chain test expects exactly the reverse sequence.
TOOLKIT_REGISTER_CLASS(Animal, nullptr, 101);
TOOLKIT_REGISTER_CLASS(Dog, nullptr, 102);
TOOLKIT_REGISTER_CLASS(Puppy, &puppyPrototype, 103);
TOOLKIT_REGISTER_CLASS(Cat, nullptr, 104);

std::vector<std::string> chainNames() {
  std::vector<std::string> names;
  for (const ClassDesc* d = classDescList; d; d = d->next) names.push_back(d->name);
  return names;
}

TEST(ClassDesc, ChainListsClassesInReverseOrderOfRegistration) {
  const auto names = chainNames();
  EXPECT_THAT(names, testing::Contains("Thing"));
  // Classes from other source files may come before or after this group, so the test looks for
  // Cat, the last one registered here, and compares just the four names from there. The bounds
  // check stops the test before the range could run past the end.
  auto cat = std::find(names.begin(), names.end(), "Cat");
  ASSERT_LE(cat + 4, names.end());
  EXPECT_EQ(std::vector<std::string>(cat, cat + 4), (std::vector<std::string>{"Cat", "Puppy", "Dog", "Animal"}));
  EXPECT_EQ(Puppy::desc.number, 103);
  EXPECT_EQ(Puppy::desc.prototype, &puppyPrototype);
  EXPECT_EQ(Thing::desc.number, 1);
  EXPECT_STREQ(Thing::desc.name, "Thing");
}

TEST(ClassDesc, KindOfAndCastDelegateToTheBaseClass) {
  Puppy puppy;
  Thing& thing = puppy;
  EXPECT_EQ(&thing.classDesc(), &Puppy::desc);
  // Though reached through a Thing reference, the object answers as a Puppy and passes for each
  // class up to the root. The casts give back the same address.
  for (const ClassDesc* base : {&Puppy::desc, &Dog::desc, &Animal::desc, &Thing::desc}) {
    SCOPED_TRACE(base->name);
    EXPECT_TRUE(thing.isKindOf(*base));
    EXPECT_EQ(thing.castTo(*base), &thing);
    EXPECT_EQ(checkedCast(thing, *base), &thing);
  }
  EXPECT_FALSE(thing.isKindOf(Cat::desc));
  EXPECT_EQ(thing.castTo(Cat::desc), nullptr);
  // Kinship runs only towards the base: a Puppy is a Dog, but a plain Dog is not a Puppy.
  Dog dog;
  EXPECT_FALSE(dog.isKindOf(Puppy::desc));
  EXPECT_EQ(checkedCast<Dog>(thing), static_cast<Dog*>(&puppy));
}

std::string lastError;
// Formats the message while the event's arguments are still valid. vsnprintf uses up the argument
// list it is given, so it works on a copy, which va_end must close. Text beyond 199 characters is
// cut off, and the mode number is put in front.
void keepError(const ErrorEvent& event) {
  const ErrorFacility* f;
  const ErrorMessage* e;
  findErrorMessage(event.code, f, e);
  char text[200];
  va_list args;
  va_copy(args, *event.args);
  std::vsnprintf(text, sizeof text, e->format, args);
  va_end(args);
  lastError = std::to_string(event.mode) + " " + text;
}

TEST(ClassDesc, FailedCheckedCastReportsObjectClassFirstAndGivesNull) {
  Puppy puppy;
  // With a handler that returns, the failed cast comes back as null and can be checked.
  ErrorHandler previous = setErrorHandler(keepError);
  EXPECT_EQ(checkedCast<Cat>(puppy), nullptr);
  setErrorHandler(previous);
  EXPECT_EQ(lastError, "2 [KINDOF] Puppy ist keine Subklasse von Cat.");
  // The earlier handler is in place again and ends the process with code 3. EXPECT_EXIT runs the
  // cast in a child process, so the test program itself goes on.
  EXPECT_EXIT(checkedCast(puppy, Cat::desc), testing::ExitedWithCode(3),
              testing::Eq(std::string("TOOLERR: [KINDOF] Puppy ist keine Subklasse von Cat.\n")));
}

TEST(Thing, DefaultsCompareAndHashByAddress) {
  // Elements of one array have ascending addresses, which makes the signs of the comparisons
  // predictable. The two objects have the same content and still count as unequal.
  Animal pair[2];
  Thing& low = pair[0];
  Thing& high = pair[1];
  EXPECT_EQ(low.compare(low), 0);
  EXPECT_EQ(low.compare(high), -1);
  EXPECT_EQ(high.compare(low), 1);
  EXPECT_TRUE(low.isEqual(low));
  EXPECT_FALSE(low.isEqual(high));
  const uint64_t a = reinterpret_cast<uintptr_t>(&low);
  // The hash folds the upper half of the address into the lower by exclusive or:
  // 0x00007F1200001000 gives 0x00001000 ^ 0x00007F12 = 0x00006F12.
  EXPECT_EQ(low.hash(), uint32_t(a & 0xFFFFFFFFu) ^ uint32_t(a >> 32));
  EXPECT_EQ(low.lookupKey(), &low);
  // By default, taking or copying a reference returns the object itself, so no clone is made.
  EXPECT_EQ(low.newReference(), &low);
  EXPECT_EQ(low.copyReference(), &low);
  EXPECT_EQ(low.asCollection(), nullptr);
}

}  // namespace
