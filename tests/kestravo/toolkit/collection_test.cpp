// The collection framework: name hashing, traits records, registered
// iterators, the collection hash and the helpers that move elements between
// collections through the receiving collection's traits.
#include <gtest/gtest.h>

#include <vector>

#include "kestravo/toolkit/parr_base.h"

using namespace toolkit;

namespace {

// The expected values show the fold: it starts from the length, and each round multiplies by 27
// and adds a byte from the front, then does the same with a byte from the back. For "abc" the
// first round gives (3*27 + 97)*27 + 99 = 4905. The middle byte of an odd length is both front and
// back, so it enters twice.
TEST(HashBytes, FollowsTheFoldFromBothEnds) {
  EXPECT_EQ(hashBytes("", 0), 0u);
  EXPECT_EQ(hashBytes("a", 1), 3445u);       // (1*27 + 97)*27 + 97
  EXPECT_EQ(hashBytes("ab", 2), 4175u);      // (2*27 + 97)*27 + 98
  EXPECT_EQ(hashBytes("abc", 3), 3578489u);  // 4905 after 'a'/'c', then (4905*27 + 98)*27 + 98
}

// None of these four is called here; the tests only compare their addresses with the entries of a
// traits record. Their differing signatures decide which entry can take them.
int compareNever(Word, Key) { return 7; }
int compareOther(Word, Key) { return 8; }
void writeNothing(Word, std::ostream&) {}
bool equalAlways(Word, Key) { return true; }

TEST(MakeElementTraits, SettingsEndAtMinusOneANullFunctionOrAKeyOutOfRange) {
  ElementTraits t{};
  ASSERT_EQ(makeElementTraits(&t, nullptr, {{6, compareNever}, {0, compareOther}, {12, writeNothing}, {-1}}), &t);
  EXPECT_EQ(t.compare, compareNever);
  EXPECT_EQ(t.writeText, defaultElementTraits.writeText);  // key 0 ended the list
  EXPECT_EQ(t.hash, defaultElementTraits.hash);

  // The record is filled afresh on each call: compare held compareNever after the first call and
  // is back at the default after this one. The null function ends the list without being stored,
  // so key 12 behind it is not reached either.
  makeElementTraits(&t, nullptr, {{7, equalAlways}, {6, static_cast<int (*)(Word, Key)>(nullptr)}, {12, writeNothing}});
  EXPECT_EQ(t.isEqual, equalAlways);
  EXPECT_EQ(t.compare, defaultElementTraits.compare);
  EXPECT_EQ(t.writeText, defaultElementTraits.writeText);

  // Key 14 lies outside 1 ... 13; a function of another entry's type ends the list as well.
  ElementTraits base = defaultElementTraits;
  // With a base given, the entries that no setting replaces come from it and not from the
  // defaults, so compareOther has to show up in t.
  base.compare = compareOther;
  makeElementTraits(&t, &base, {{14, writeNothing}, {12, writeNothing}});
  EXPECT_EQ(t.compare, compareOther);
  EXPECT_EQ(t.writeText, defaultElementTraits.writeText);
  // Entry 7 holds a function returning bool and compareNever returns int, so the setting is not
  // stored and the list ends before key 12.
  makeElementTraits(&t, nullptr, {{7, compareNever}, {12, writeNothing}});
  EXPECT_EQ(t.isEqual, defaultElementTraits.isEqual);
  EXPECT_EQ(t.writeText, defaultElementTraits.writeText);

  EXPECT_EQ(makeElementTraits(nullptr, nullptr, {{6, compareNever}}), nullptr);
}

TEST(DefaultTraits, CompareAsUnsigned32BitNumbers) {
  const ElementTraits& t = defaultElementTraits;
  EXPECT_EQ(t.compare(wordOf(1), wordOf(2)), -1);
  // As a signed number 0xFFFFFFFF would be -1 and sort before 2; the result 1 pins the unsigned
  // comparison.
  EXPECT_EQ(t.compare(wordOf(0xFFFFFFFFu), wordOf(2)), 1);
  EXPECT_EQ(t.compare(wordOf(5), wordOf(5)), 0);
  EXPECT_EQ(t.hash(wordOf(77)), 77u);
}

PArrBase numbers(std::initializer_list<uintptr_t> values) {
  PArrBase a;
  for (uintptr_t v : values) a.add(wordOf(v));
  return a;
}

TEST(CltnIterator, SurvivesItsCollectionAndHandlesAssignment) {
  // Allocated on the heap so that it can be deleted while its iterators are still in scope.
  auto* a = new PArrBase(numbers({1, 2, 3}));
  PArrBase b = numbers({7, 8});
  CltnIterator it(*a);
  it.next();
  it.next();
  CltnIterator& self = it;
  // Assignment takes an iterator off one collection's list and puts it on another's, so assigning
  // it to itself must leave it registered and in place. It has passed 1 and 2, hence 3 comes next.
  it = self;
  EXPECT_EQ(numberOf(it.peekNext()), 3u);  // self-assignment keeps the position

  CltnIterator copy(it);
  EXPECT_EQ(copy.collection(), a);
  EXPECT_EQ(numberOf(copy.peekNext()), 3u);

  CltnIterator onB(b);
  onB.next();
  copy = onB;  // moves to b's list with b's position
  EXPECT_EQ(copy.collection(), &b);
  EXPECT_EQ(numberOf(copy.peekNext()), 8u);
  int onA = 0;
  // Walks the iterators registered with a. The copy was registered here too until it was assigned
  // from onB, so only the first iterator is left.
  for (const CltnIterator* i = a->iterators(); i; i = i->nextRegistered()) ++onA;
  EXPECT_EQ(onA, 1);

  delete a;  // detaches it
  EXPECT_EQ(it.collection(), nullptr);
  EXPECT_EQ(it.next(), nullptr);
  CltnIterator other(b);
  other = it;  // from a detached iterator: detached too
  EXPECT_EQ(other.collection(), nullptr);
}

TEST(CltnBase, HashIgnoresOrderAndTheDefaultResizeAnswersOnlyTheCount) {
  EXPECT_EQ(PArrBase().hash(), 0u);
  EXPECT_EQ(numbers({1, 2, 3}).hash(), 3u);  // 3 ^ 1 ^ 2 ^ 3
  EXPECT_EQ(numbers({5, 9, 12, 40}).hash(), numbers({40, 12, 5, 9}).hash());
  PArrBase a = numbers({1, 2, 3});
  // The qualified call goes past the virtual dispatch to the base class's own version. It answers
  // true only for the present count, 3; a smaller size such as 0 is refused like a larger one.
  EXPECT_TRUE(a.CltnBase::resize(3));
  EXPECT_FALSE(a.CltnBase::resize(4));
  EXPECT_FALSE(a.CltnBase::resize(0));
  EXPECT_EQ(a.occurrencesOf(wordOf(2)), 1);
  a.add(wordOf(2));
  EXPECT_EQ(a.occurrencesOf(wordOf(2)), 2);
  EXPECT_TRUE(a.contains(wordOf(3)));
  EXPECT_FALSE(a.contains(wordOf(4)));
}

// Elements are numbers; new references and copies are offset by 1000 so
// that their release can be told apart.
std::vector<uintptr_t> released;
// Applying it twice changes nothing more: 4 becomes 1004, and 1004 stays 1004. The number 13
// stands for an element whose new reference cannot be made.
Word offsetRef(Word e) { return numberOf(e) == 13 ? nullptr : wordOf(numberOf(e) % 1000 + 1000); }
void recordRelease(Word e) { released.push_back(numberOf(e)); }
// Lets a plain key match a stored reference: 4 equals 1004.
bool equalMod1000(Word e, Key k) { return numberOf(e) % 1000 == numberOf(k) % 1000; }
const ElementTraits recordingTraits = [] {
  ElementTraits t{};
  makeElementTraits(&t, nullptr, {{3, offsetRef}, {4, offsetRef}, {5, recordRelease}, {7, equalMod1000}, {-1}});
  return t;
}();

// Refuses odd numbers through add (insertElement still takes them).
class EvenArr : public PArrBase {
 public:
  EvenArr() : PArrBase(&recordingTraits) {}
  // selectIf builds its result from this, so the selection has the same class, the same traits and
  // the same refusal of odd numbers as its source.
  Thing* newInstance() const override { return new EvenArr; }
  // A null result tells the caller that the element was not taken, and the caller still has to
  // release it. The offset of 1000 is even, so a reference is refused exactly when its original is
  // odd.
  Word add(Word e) override { return numberOf(e) % 2 ? nullptr : PArrBase::add(e); }
};

std::vector<uintptr_t> contents(const PArrBase& a) {
  std::vector<uintptr_t> v;
  for (int32_t i = 0; i < a.count(); ++i) v.push_back(numberOf(a.at(i)));
  return v;
}

bool aboveOne(Word e, const void*) { return numberOf(e) % 1000 > 1; }

TEST(CollectionHelpers, RefusedElementsAreReleasedThroughTheReceiversTraits) {
  released.clear();
  EvenArr target;
  EXPECT_EQ(numberOf(addNewRef(target, wordOf(4))), 1004u);
  EXPECT_EQ(addNewRef(target, wordOf(5)), nullptr);
  EXPECT_EQ(addNewRef(target, wordOf(13)), nullptr);  // newRef refuses: nothing to release
  EXPECT_EQ(released, std::vector<uintptr_t>{1005});

  EvenArr source;
  // insertElement stores the word as it is, without a new reference, so source holds 1, 2, 3 and 4
  // and not 1001 to 1004. Inserting at count() appends.
  for (uintptr_t v : {1, 2, 3, 4}) source.insertElement(source.count(), wordOf(v));
  released.clear();
  // 1 fails the condition and no reference is made for it. 2 and 4 arrive as 1002 and 1004 behind
  // the 1004 already there, while 3 becomes 1003, is refused by add and is released.
  addAllIf(target, source, aboveOne, nullptr);
  EXPECT_EQ(contents(target), (std::vector<uintptr_t>{1004, 1002, 1004}));
  EXPECT_EQ(released, std::vector<uintptr_t>{1003});

  released.clear();
  CltnBase* selection = selectIf(source, aboveOne, nullptr);
  ASSERT_NE(selection, nullptr);
  EXPECT_NE(dynamic_cast<EvenArr*>(selection), nullptr);
  EXPECT_EQ(contents(*static_cast<PArrBase*>(selection)), (std::vector<uintptr_t>{1002, 1004}));
  EXPECT_EQ(released, std::vector<uintptr_t>{1003});
  delete selection;

  // removeAll takes one equal element per source element; an absent one changes nothing.
  PArrBase gone = numbers({4, 9});
  released.clear();
  // 4 matches the first 1004, which is taken out and released; the second 1004 stays because the
  // source names 4 once. 9 has no match.
  removeAll(target, gone);
  EXPECT_EQ(contents(target), (std::vector<uintptr_t>{1002, 1004}));
  EXPECT_EQ(released, std::vector<uintptr_t>{1004});
  // The condition is asked about the source's elements, 2 and 4, and not about the stored ones:
  // 1004 == 4 would be false and nothing would go.
  removeAllIf(target, numbers({2, 4}), [](Word e, const void*) { return numberOf(e) == 4; }, nullptr);
  EXPECT_EQ(contents(target), std::vector<uintptr_t>{1002});

  PArrBase plain;
  addAll(plain, numbers({3, 1}));
  EXPECT_EQ(contents(plain), (std::vector<uintptr_t>{3, 1}));
}

TEST(SeqCltnBase, ByReferenceVariantsReleaseWhatTheOperationRefused) {
  released.clear();
  EvenArr a;
  EXPECT_EQ(numberOf(a.addLastNewRef(wordOf(2))), 1002u);
  EXPECT_EQ(numberOf(a.addFirstNewRef(wordOf(6))), 1006u);
  // The new reference 1008 is made before the position is found to be missing, so it has to be
  // released again or it would leak.
  EXPECT_EQ(a.replaceAtNewRef(5, wordOf(8)), nullptr);  // no element 5
  EXPECT_EQ(released, std::vector<uintptr_t>{1008});
  released.clear();
  // The old element is found by equality, 2 against 1002. What comes back has already been
  // released, so for elements that are pointers the result may serve as a value but must not be
  // followed.
  EXPECT_EQ(numberOf(a.replaceNewRef(wordOf(2), wordOf(10))), 1002u);  // the old one, released
  EXPECT_EQ(released, std::vector<uintptr_t>{1002});
  EXPECT_EQ(contents(a), (std::vector<uintptr_t>{1006, 1010}));
  EXPECT_EQ(a.insertNewRefAt(3, wordOf(12)), nullptr);
  EXPECT_EQ(numberOf(a.insertNewRefAt(1, wordOf(12))), 1012u);
  EXPECT_EQ(contents(a), (std::vector<uintptr_t>{1006, 1012, 1010}));
}

}  // namespace
