// Object streams: the null form, class lookup by name and number, unknown
// and over-long names, round trips of the library's collections and of
// collections of objects, and the refusal of deep or cut input.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "kestravo/toolkit/binfield.h"
#include "kestravo/toolkit/error.h"
#include "stream_things.h"

using namespace toolkit;
using streamthings::Bag;
using streamthings::Marker;

namespace {

// Returns the next whitespace-separated word, or an empty string when nothing is left. The tests
// call it after readObject to see where the reader stopped.
std::string nextWord(std::istream& in) {
  std::string w;
  in >> w;
  return w;
}

TEST(ObjectStream, TheNullFormBothWays) {
  std::ostringstream out;
  writeObject(out, nullptr);
  EXPECT_EQ(out.str(), "*NULL*\n");
  std::istringstream in(out.str());
  EXPECT_EQ(readObject(in), nullptr);
  // good() also turns false once the end of the input has been hit, so the reader must not try to
  // read beyond the closing newline.
  EXPECT_TRUE(in.good());

  // A std::stringbuf has no error state of its own, so the binary functions report failure through
  // the global binStreamOk, which has to be true before they start.
  binStreamOk = true;
  std::stringbuf bin;
  writeObjectBinary(bin, nullptr);
  EXPECT_EQ(bin.str(), std::string(4, '\0'));
  EXPECT_EQ(readObjectBinary(bin), nullptr);
  EXPECT_TRUE(binStreamOk);
}

TEST(ObjectStream, WordsReadAsClassNames) {
  // A word that starts like the null form but is not exactly *NULL* marks the stream bad, whereas
  // the unknown ordinary name below gives null and leaves the stream good.
  for (const char* text : {"*null*\n", "*NULLX*\n", "*\n"}) {
    std::istringstream in(text);
    EXPECT_EQ(readObject(in), nullptr);
    EXPECT_TRUE(in.bad()) << text;
  }
  // An unknown or abstract class: null, and the object's data stay unread.
  std::istringstream unknown("NoSuchClass\n17 more\n");
  EXPECT_EQ(readObject(unknown), nullptr);
  EXPECT_TRUE(unknown.good());
  EXPECT_EQ(nextWord(unknown), "17");
  std::istringstream abstract("CltnBase\n3\n");
  EXPECT_EQ(readObject(abstract), nullptr);
  EXPECT_EQ(nextWord(abstract), "3");
  // A name of 100 characters is read as its first 79.
  std::istringstream longName(std::string(100, 'A') + "\n");
  EXPECT_EQ(readObject(longName), nullptr);
  EXPECT_TRUE(longName.good());
  // The remaining 100 - 79 = 21 characters are still in the stream.
  EXPECT_EQ(nextWord(longName), std::string(21, 'A'));
  std::istringstream empty("");
  EXPECT_EQ(readObject(empty), nullptr);
  // Input without any name is an error, so a null result alone does not tell whether reading
  // worked; the stream state has to be checked too.
  EXPECT_TRUE(empty.bad());
}

TEST(ObjectStream, ABinaryStreamEndingBeforeTheClassNumberClearsTheFlag) {
  binStreamOk = true;
  // Octal 17 is 15, the number of PArrBase, but only two of its four bytes are present. The length
  // is passed because the literal would otherwise end at its first zero byte.
  std::stringbuf bin(std::string("\17\0", 2));
  EXPECT_EQ(readObjectBinary(bin), nullptr);
  EXPECT_FALSE(binStreamOk);
  // The flag stays false here on purpose: four complete bytes are waiting, yet binReadLong must
  // leave value at -5. A failure therefore lasts until the flag is set again.
  std::stringbuf more(std::string("\17\0\0\0", 4));
  int32_t value = -5;
  binReadLong(more, value);
  EXPECT_EQ(value, -5);
  binStreamOk = true;
  // Low byte first, these bytes are 65535. A complete number without a class gives null but is no
  // stream failure.
  std::stringbuf unknown(std::string("\377\377\0\0", 4));
  EXPECT_EQ(readObjectBinary(unknown), nullptr);
  EXPECT_TRUE(binStreamOk);
}

TEST(ClassRegistries, NameAndNumberGiveTheSameDescriptor) {
  EXPECT_EQ(classDescByName("PArrBase"), &PArrBase::desc);
  EXPECT_EQ(classDescByNumber(15), &PArrBase::desc);
  EXPECT_EQ(classDescByNumber(18), &HashBase::desc);
  EXPECT_EQ(classDescByName("SeqCltnBase")->number, 12);
  // A class can be registered without a prototype; reading an object of it then gives null, as for
  // number 12 in the round trip test below.
  EXPECT_EQ(classDescByName("SeqCltnBase")->prototype, nullptr);
  EXPECT_EQ(classDescByName("parrbase"), nullptr);  // names are compared exactly
  EXPECT_EQ(classDescByNumber(424242), nullptr);
}

// Registration links this object into classDescList, where it stays after the ClassRegistration is
// destroyed. It therefore needs static lifetime; a local would leave a dangling pointer in the
// list.
ClassDesc lateDesc{nullptr, nullptr, nullptr, 0};

TEST(ClassRegistries, AreBuiltOnceSoALaterClassIsNotFound) {
  // This lookup comes before the registration so that the lookup tables already exist. Otherwise a
  // run of this test alone could build them with the late class included.
  ASSERT_NE(classDescByName("Thing"), nullptr);
  // When the tests are repeated in one process, the same descriptor must not be linked twice,
  // which could turn the list into a loop.
  static bool registered = false;
  if (!registered) {
    registered = true;
    ClassRegistration late(lateDesc, nullptr, "LateRegisteredClass", 9199);
  }
  EXPECT_EQ(classDescList, &lateDesc);
  EXPECT_EQ(classDescByName("LateRegisteredClass"), nullptr);
  EXPECT_EQ(classDescByNumber(9199), nullptr);
}

TEST(ClassRegistries, NoTwoClassesShareANameOrANumber) {
  std::set<std::string> names;
  std::set<int32_t> numbers;
  int n = 0;
  for (const ClassDesc* d = classDescList; d; d = d->next, ++n) {
    EXPECT_TRUE(names.insert(d->name).second) << "name " << d->name;
    EXPECT_TRUE(numbers.insert(d->number).second) << "number " << d->number << " of " << d->name;
  }
  // Guards against an empty or truncated list, for which the loop above would pass without
  // checking much.
  EXPECT_GE(n, 10);
}

TEST(ClassRegistries, DumpWritesAHeaderAndOneLinePerClass) {
  int n = 0;
  // Adds 1 for each descriptor except lateDesc, which is in the list only if the registration test
  // ran earlier in this process. The dump is expected to leave it out either way.
  for (const ClassDesc* d = classDescList; d; d = d->next) n += d != &lateDesc;
  std::ostringstream out;
  dumpClassDescList(out);
  std::istringstream lines(out.str());
  std::string line;
  std::getline(lines, line);
  EXPECT_EQ(line, "dumpClassDescList: size=" + std::to_string(n));
  int rows = 0;
  bool sawPArrBase = false;
  while (std::getline(lines, line)) {
    ++rows;
    // "PArrBase" right-aligned in 20 characters, then the number and the prototype.
    if (line.find(std::string(12, ' ') + "PArrBase\t15\t") != std::string::npos) sawPArrBase = true;
  }
  EXPECT_EQ(rows, n);
  EXPECT_TRUE(sawPArrBase);
}

// Writes the object, reads it back and hands the new object to the caller, or null if nothing was
// read. The written form goes to text if one is given, so that a test can compare it literally.
template <class T>
std::unique_ptr<T> readBackText(const Thing& object, std::string* text = nullptr) {
  std::ostringstream out;
  writeObject(out, &object);
  if (text) *text = out.str();
  std::istringstream in(out.str());
  std::unique_ptr<Thing> read(readObject(in));
  EXPECT_TRUE(in.good());
  return std::unique_ptr<T>(read ? checkedCast<T>(*read.release()) : nullptr);
}

// Binary counterpart of readBackText. It sets binStreamOk first, since a failure left over from
// another test would spoil the read.
template <class T>
std::unique_ptr<T> readBackBinary(const Thing& object) {
  binStreamOk = true;
  std::stringbuf bin;
  writeObjectBinary(bin, &object);
  std::unique_ptr<Thing> read(readObjectBinary(bin));
  EXPECT_TRUE(binStreamOk);
  return std::unique_ptr<T>(read ? checkedCast<T>(*read.release()) : nullptr);
}

TEST(ObjectStream, TheLibrarysCollectionsRoundTrip) {
  PArrBase list;
  for (uintptr_t v : {4, 8, 15}) list.add(wordOf(v));
  std::string text;
  auto listBack = readBackText<PArrBase>(list, &text);
  // The class name comes first, then count 3 and capacity 17, then the elements in index order.
  EXPECT_EQ(text, "PArrBase\n3 17\n4\n8\n15\n");
  ASSERT_TRUE(listBack);
  EXPECT_EQ(listBack->count(), 3);
  EXPECT_EQ(numberOf(listBack->at(2)), 15u);
  auto listBin = readBackBinary<PArrBase>(list);
  ASSERT_TRUE(listBin);
  EXPECT_EQ(numberOf(listBin->at(0)), 4u);
  EXPECT_EQ(listBin->capacity(), 17);

  HashBase set;
  for (uintptr_t v : {16, 23, 42}) set.add(wordOf(v));
  auto setBack = readBackText<HashBase>(set);
  ASSERT_TRUE(setBack);
  EXPECT_TRUE(setBack->contains(wordOf(23)));
  EXPECT_EQ(setBack->count(), 3);
  auto setBin = readBackBinary<HashBase>(set);
  ASSERT_TRUE(setBin);
  // The binary form keeps the table's layout, so states are compared slot by slot; words are
  // compared only where the state is 'O'.
  for (int32_t s = 0; s < set.size(); ++s) {
    EXPECT_EQ(setBin->state(s), set.state(s));
    if (set.state(s) == 'O') {
      EXPECT_EQ(setBin->slotWord(s), set.slotWord(s));
    }
  }
  EXPECT_EQ(setBin->count(), 3);

  // The class comes from the argument here, so the stream starts directly with count 2 and
  // capacity 5.
  std::istringstream data("2 5\n7\n9\n");
  std::unique_ptr<Thing> byName(readObjectOfClass("PArrBase", data));
  ASSERT_TRUE(byName);
  EXPECT_EQ(static_cast<PArrBase*>(byName.get())->count(), 2);
  EXPECT_EQ(readObjectOfClassNo(12, data), nullptr);
}

// Collects the markers' values through forEach, whose data pointer carries the vector; returning
// true continues the walk. Sorting makes the result independent of the visiting order of a hash
// set.
std::vector<int32_t> markerValues(const CltnBase& c) {
  std::vector<int32_t> v;
  c.forEach([](Word e, void* d) {
    static_cast<std::vector<int32_t>*>(d)->push_back(static_cast<Marker*>(e)->value);
    return true;
  }, &v);
  std::sort(v.begin(), v.end());
  return v;
}

TEST(ObjectStream, CollectionsOfObjectsRoundTripWithTheThingTraits) {
  // The live counts are compared after the inner scope has closed, when the original and both
  // copies must have freed their elements.
  const int markers = Marker::live, bags = Bag::live;
  {
    Bag bag;
    for (int32_t v : {3, 1, 2}) bag.list->add(new Marker(v));
    for (int32_t v : {10, 20}) bag.set->add(new Marker(v));
    bag.list->add(new Bag);
    std::string text;
    auto back = readBackText<Bag>(bag, &text);
    // Each element is written with its own class name, so the list can mix classes: three Markers
    // and, at index 3, an empty Bag.
    EXPECT_EQ(text.substr(0, 22), "Bag\n4 17\nMarker\n3\nMark");
    ASSERT_TRUE(back);
    EXPECT_EQ(static_cast<Marker*>(back->list->at(0))->value, 3);
    EXPECT_TRUE(checkedCast(*static_cast<Thing*>(back->list->at(3)), Bag::desc));
    EXPECT_EQ(markerValues(*back->set), (std::vector<int32_t>{10, 20}));
    auto bin = readBackBinary<Bag>(bag);
    ASSERT_TRUE(bin);
    EXPECT_EQ(static_cast<Marker*>(bin->list->at(2))->value, 2);
    EXPECT_EQ(markerValues(*bin->set), (std::vector<int32_t>{10, 20}));
    EXPECT_EQ(bin->set->size(), bag.set->size());
  }
  EXPECT_EQ(Marker::live, markers);
  EXPECT_EQ(Bag::live, bags);
}

TEST(ObjectStream, DeepNestingFailsAndLeavesNothingBehind) {
  const int bags = Bag::live;
  std::string text;
  // Each repetition opens a Bag whose list has one element, which is the next Bag, so the input
  // nests 10000 deep.
  for (int i = 0; i < 10000; ++i) text += "Bag\n1 1\n";
  std::istringstream in(text);
  EXPECT_EQ(readObject(in), nullptr);
  EXPECT_TRUE(in.bad());
  EXPECT_EQ(Bag::live, bags);

  std::string bytes;
  for (int i = 0; i < 10000; ++i) bytes += std::string("\216\43\0\0\1\0\0\0\1\0\0\0", 12);  // 9102, count 1, capacity 1
  binStreamOk = true;
  std::stringbuf bin(bytes);
  // Only the flag is checked, not the returned pointer. Holding it and resetting it before the
  // count frees whatever came back.
  std::unique_ptr<Thing> read(readObjectBinary(bin));
  EXPECT_FALSE(binStreamOk);
  read.reset();
  EXPECT_EQ(Bag::live, bags);
  binStreamOk = true;

  // 64 levels are read.
  std::string ok;
  for (int i = 0; i < 63; ++i) ok += "Bag\n1 1\n";
  ok += "Bag\n0 0\n0 0\n";
  // A Bag is stored as its list followed by its set. The 63 outer lists end with the innermost
  // Bag, and each outer Bag then still needs its empty set.
  for (int i = 0; i < 63; ++i) ok += "0 0\n";
  std::istringstream okIn(ok);
  std::unique_ptr<Thing> deep(readObject(okIn));
  EXPECT_TRUE(deep);
  EXPECT_TRUE(okIn.good());
}

TEST(ObjectStream, CutRecordsFailAndLeaveNothingBehind) {
  const int markers = Marker::live, bags = Bag::live;
  Bag bag;
  for (int32_t v : {5, 6, 7}) bag.list->add(new Marker(v));
  bag.set->add(new Marker(8));
  std::ostringstream out;
  writeObject(out, &bag);
  binStreamOk = true;
  std::stringbuf bin;
  writeObjectBinary(bin, &bag);
  const std::string text = out.str(), bytes = bin.str();
  // The largest cut is size() - 2, because dropping only the final newline could leave a complete
  // record.
  for (size_t cut = 1; cut < text.size() - 1; cut += 3) {
    std::istringstream in(text.substr(0, cut));
    EXPECT_EQ(readObject(in), nullptr) << cut;
  }
  for (size_t cut = 0; cut < bytes.size(); ++cut) {
    binStreamOk = true;
    std::stringbuf part(bytes.substr(0, cut));
    std::unique_ptr<Thing> read(readObjectBinary(part));
    EXPECT_FALSE(binStreamOk) << cut;
  }
  binStreamOk = true;
  // The original bag is still alive, with markers 5, 6, 7 and 8, so these four and the one Bag are
  // all that may remain.
  EXPECT_EQ(Marker::live, markers + 4);
  EXPECT_EQ(Bag::live, bags + 1);
}

// keepError gets nothing but the event, so the codes are collected at namespace scope and have to
// be cleared before a check.
std::vector<uint16_t> raised;
void keepError(const ErrorEvent& event) { raised.push_back(event.code); }

TEST(ObjectStream, TypedReadersCastOrFail) {
  ErrorHandler previous = setErrorHandler(keepError);
  raised.clear();
  // The record is complete in itself, so the failure comes from the class alone: one
  // TOOLERR_KINDOF, null and a bad stream.
  std::istringstream wrong("HashBase\n0 0\n");
  EXPECT_EQ(readObjectAs<PArrBase>(wrong), nullptr);
  EXPECT_TRUE(wrong.bad());
  EXPECT_EQ(raised, std::vector<uint16_t>{TOOLERR_KINDOF});

  std::istringstream right("PArrBase\n1 2\n9\n");
  // Asking for a base class of the stored class succeeds.
  std::unique_ptr<SeqCltnBase> seq(readObjectAs<SeqCltnBase>(right));
  ASSERT_TRUE(seq);
  EXPECT_EQ(numberOf(seq->at(0)), 9u);

  // readNewOf knows the class from its template argument and expects no name in the stream, only
  // count, capacity and elements.
  std::istringstream own("1 2\n9\n");
  std::unique_ptr<PArrBase> made(readNewOf<PArrBase>(own));
  ASSERT_TRUE(made);
  // Count 3 exceeds capacity 2, so the new object is dropped and null returned.
  std::istringstream bad("3 2\n");
  EXPECT_EQ(readNewOf<PArrBase>(bad), nullptr);

  binStreamOk = true;
  std::stringbuf bin;
  writeObjectBinary(bin, made.get());
  EXPECT_EQ(readObjectAsBinary<HashBase>(bin), nullptr);
  EXPECT_FALSE(binStreamOk);
  binStreamOk = true;
  // Holds the count only; the capacity is missing.
  std::stringbuf cut(std::string("\1\0\0\0", 4));
  EXPECT_EQ(readNewOfBinary<PArrBase>(cut), nullptr);
  binStreamOk = true;
  setErrorHandler(previous);
}

}  // namespace
