// HashBase: table sizes, the probe path, deleted marks, growth with a
// registered iterator, the stored forms and the refusal of hostile tables;
// PtrMap on top of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "kestravo/toolkit/binfield.h"
#include "kestravo/toolkit/hash_base.h"

using namespace toolkit;

namespace {

using Values = std::vector<uintptr_t>;

// Returning true from the callback keeps the walk going. Sorting makes the result independent of
// the slots, which change with the table size.
Values sortedContents(const HashBase& h) {
  Values v;
  h.forEach([](Word e, void* d) { static_cast<Values*>(d)->push_back(numberOf(e)); return true; }, &v);
  std::sort(v.begin(), v.end());
  return v;
}

// One letter per slot: E for empty, O for occupied, D for deleted.
std::string states(const HashBase& h) {
  std::string s;
  for (int32_t i = 0; i < h.size(); ++i) s += h.state(i);
  return s;
}

TEST(HashBaseSize, TheRuleForTheCapacities) {
  // trunc(1.5 c), made odd, stepped past multiples of 3, 5 and 7 (by hand).
  const int32_t cases[][2] = {{10, 17}, {20, 31}, {40, 61}, {80, 121}, {160, 241}, {14, 23}, {22, 37}};
  // For capacity 22: 33 is a multiple of 3 and 35 of 5, so the size becomes 37. A size need not be
  // prime, as 121 = 11*11 shows. The probe steps used below run from 1 to 8 and have no prime
  // factors but 2, 3, 5 and 7, so with such a size each step reaches every slot.
  for (const auto& c : cases) EXPECT_EQ(hashSizeForCapacity(c[0]), c[1]) << c[0];
  // This one takes the wanted size itself and not a capacity: 20 becomes 21, a multiple of 3, and
  // then 23; 11 already fits and stays.
  EXPECT_EQ(hashTableSize(20), 23);
  EXPECT_EQ(hashTableSize(33), 37);
  EXPECT_EQ(hashTableSize(11), 11);
}

TEST(HashBaseProbe, StartAndStepFollowTheHash) {
  HashBase h;
  h.add(wordOf(35));  // 35 mod 17 = 1
  EXPECT_EQ(h.size(), 17);
  EXPECT_EQ(h.capacity(), 10);
  EXPECT_EQ(numberOf(h.slotWord(1)), 35u);
  h.add(wordOf(171));  // 171 mod 17 = 1, step 171 mod 8 + 1 = 4
  EXPECT_EQ(numberOf(h.slotWord(5)), 171u);
  // Slot 1 is taken by 35, so the probe goes on to 1 + 5 = 6.
  h.add(wordOf(52));  // 52 mod 17 = 1, step 5
  EXPECT_EQ(numberOf(h.slotWord(6)), 52u);

  EXPECT_EQ(h.add(wordOf(171)), nullptr);  // a present key is refused
  EXPECT_EQ(h.count(), 3);
  EXPECT_EQ(h.occurrencesOf(wordOf(171)), 1);
  EXPECT_EQ(h.occurrencesOf(wordOf(172)), 0);

  // A deleted mark on the path is taken by the next insertion on that path.
  EXPECT_EQ(numberOf(h.remove(wordOf(35))), 35u);
  // The slot must be marked deleted and not empty: the paths of 171 and 52 begin here, and a
  // search that met an empty slot would give up before reaching them.
  EXPECT_EQ(h.state(1), 'D');
  // The deleted slot cannot be used at once, because the key might still lie further along the
  // path. Only the empty slot 8 proves it absent; then the insertion goes back to slot 1.
  h.add(wordOf(86));  // 86 mod 17 = 1, step 7: slot 1 is deleted, slot 8 empty
  EXPECT_EQ(numberOf(h.slotWord(1)), 86u);
  EXPECT_EQ(h.state(8), 'E');
  h.remove(wordOf(171));
  h.remove(wordOf(52));
  EXPECT_EQ(h.state(5), 'D');
  h.remove(wordOf(86));  // the count drops to 0: every mark goes
  EXPECT_EQ(states(h), std::string(17, 'E'));
  EXPECT_EQ(h.remove(wordOf(86)), nullptr);
}

TEST(HashBaseProbe, ACursorWindowLimitsWhereAMatchCounts) {
  HashBase h;
  for (uintptr_t v : {35, 171, 52}) h.add(wordOf(v));  // slots 1, 5, 6
  CltnIterator it(h);
  EXPECT_EQ(numberOf(h.findNext(it.cursor(), wordOf(171))), 171u);
  EXPECT_EQ(numberOf(it.peekNext()), 52u);  // the cursor stands behind slot 5
  // The probe does reach 35, but its slot lies outside the window, so the search counts as failed
  // and moves the cursor to the end. From there findPrevious has the whole table before it.
  EXPECT_EQ(h.findNext(it.cursor(), wordOf(35)), nullptr);  // slot 1 lies before the cursor
  EXPECT_TRUE(it.atEnd());
  EXPECT_EQ(numberOf(h.findPrevious(it.cursor(), wordOf(35))), 35u);
  EXPECT_TRUE(it.atStart());
  EXPECT_EQ(numberOf(it.next()), 35u);
  // Removing through an iterator keeps its position between the same neighbours, so after both
  // removals 52 in slot 6 is still next.
  EXPECT_EQ(numberOf(it.removeNext()), 171u);
  EXPECT_EQ(numberOf(it.removePrevious()), 35u);
  EXPECT_EQ(numberOf(it.next()), 52u);
  EXPECT_EQ(it.next(), nullptr);
}

TEST(HashBaseProbe, ATableOfOccupiedAndDeletedSlotsAnswersAnAbsentKey) {
  // Stored as 8 occupied and 9 deleted slots: no probe meets an empty one.
  std::string bytes("\10\0\0\0\21\0\0\0\20\0\0\0", 12);
  std::string st;
  // Each odd slot s is occupied and holds the number s, which is also its first probe slot, as s
  // mod 17 = s. The elements thus lie where a search looks for them.
  for (int s = 0; s < 17; ++s) st += s % 2 ? 'O' : 'D';
  bytes += st;
  for (int s = 1; s < 17; s += 2) bytes += std::string(1, char(s)) + std::string(3, '\0');
  // A shared flag that a failed binary read or write clears. It has to be set before each
  // sequence, or an earlier failure would show up here.
  binStreamOk = true;
  std::stringbuf in(bytes);
  std::unique_ptr<HashBase> h(HashBase::constructFromBinary(in, nullptr));
  ASSERT_TRUE(binStreamOk);
  ASSERT_EQ(h->count(), 8);
  // 100 starts at slot 15 with step 5 and finds no empty slot to stop at, so the search must end
  // by itself once it has gone round the table.
  EXPECT_EQ(h->find(wordOf(100)), nullptr);
  EXPECT_EQ(numberOf(h->find(wordOf(5))), 5u);
  EXPECT_EQ(h->add(wordOf(5)), nullptr);
  EXPECT_EQ(numberOf(h->add(wordOf(100))), 100u);  // after a rehash that clears the marks
  EXPECT_EQ(sortedContents(*h), (Values{1, 3, 5, 7, 9, 11, 13, 15, 100}));
  EXPECT_EQ(numberOf(h->find(wordOf(100))), 100u);
}

TEST(HashBaseGrowth, ElevenInsertionsRehashAndTheIteratorStaysBeforeItsElement) {
  HashBase h;
  // The ten numbers 7 to 70 just fill the capacity of 10; the eleventh, 77, makes the table grow.
  for (uintptr_t v = 1; v <= 10; ++v) h.add(wordOf(v * 7));
  EXPECT_EQ(h.capacity(), 10);
  CltnIterator it(h);
  ASSERT_TRUE(h.findNext(it.cursor(), wordOf(42)));
  EXPECT_EQ(numberOf(it.previous()), 42u);  // now before 42
  CltnIterator atEnd(h);
  atEnd.toEnd();
  h.add(wordOf(77));
  EXPECT_EQ(h.capacity(), 20);
  EXPECT_EQ(h.size(), 31);
  // Growth moves 42 from slot 8 (42 mod 17) to a place that depends on 31 slots. The iterator must
  // therefore be carried along with its element and not with its slot number.
  EXPECT_EQ(numberOf(it.peekNext()), 42u);
  EXPECT_TRUE(atEnd.atEnd());
  EXPECT_EQ(h.count(), 11);
  // Shrinking stops at the 11 elements present, and iterators are carried over as in growth.
  EXPECT_TRUE(h.resize(0));  // shrinks back to the least table
  EXPECT_EQ(h.capacity(), 11);
  EXPECT_EQ(numberOf(it.peekNext()), 42u);
}

TEST(HashBaseStore, TextKeepsTheElementsAndBinaryKeepsTheSlots) {
  HashBase h;
  for (uintptr_t v : {35, 171, 9}) h.add(wordOf(v));
  // Leaves a deleted mark in slot 9, which the binary form and the copy must reproduce, while the
  // text form drops it.
  h.remove(wordOf(9));
  h.add(wordOf(4));
  std::ostringstream text;
  h.storeText(text);
  EXPECT_EQ(text.str(), "3 10\n35\n4\n171\n");  // slot order: 1, 4, 5
  std::istringstream in(text.str());
  HashBase back;
  back.readText(in);
  EXPECT_TRUE(in.good());
  EXPECT_EQ(back.size(), 17);
  EXPECT_EQ(sortedContents(back), (Values{4, 35, 171}));

  binStreamOk = true;
  std::stringbuf bin;
  h.storeBinary(bin);
  // Three 32-bit header fields, one state byte for each of the 17 slots and 4 bytes for each of
  // the 3 occupied slots: 41 bytes.
  EXPECT_EQ(bin.str().size(), 12u + 17 + 3 * 4);
  std::stringbuf binIn(bin.str());
  std::unique_ptr<HashBase> copy(HashBase::constructFromBinary(binIn, nullptr));
  EXPECT_TRUE(binStreamOk);
  EXPECT_EQ(states(*copy), states(h));
  for (int32_t s = 0; s < 17; ++s) {
    if (h.state(s) == 'O') {
      EXPECT_EQ(copy->slotWord(s), h.slotWord(s)) << s;
    }
  }
  EXPECT_EQ(copy->capacity(), 10);
  EXPECT_EQ(copy->count(), 3);

  HashBase cloned(h);
  EXPECT_EQ(states(cloned), states(h));  // deleted marks included
}

// Writes the header of count, size and capacity in the library's own form and appends states and
// elements as raw bytes, so that each part can contradict the others.
std::string table(int32_t count, int32_t size, int32_t capacity, const std::string& states, const std::string& rest) {
  std::stringbuf out;
  binStreamOk = true;
  binWriteLong(out, count);
  binWriteLong(out, size);
  binWriteLong(out, capacity);
  return out.str() + states + rest;
}

TEST(HashBaseStore, HostileTablesAreRefused) {
  const std::string one("\7\0\0\0", 4);
  const std::string e16(16, 'E');
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"a state that is none of E, O, D", table(1, 17, 10, "X" + e16, one)},
      {"more O states than the count", table(1, 17, 10, "OO" + std::string(15, 'E'), one + one)},
      {"fewer O states than the count", table(2, 17, 10, "O" + e16, one)},
      {"size beyond the bound", table(0, (1 << 21) + 1, 10, "", "")},
      {"capacity not below the size", table(0, 17, 17, std::string(17, 'E'), "")},
      {"count above the capacity", table(11, 17, 10, std::string(17, 'O'), "")},
      {"negative count", table(-1, 17, 10, std::string(17, 'E'), "")},
      {"states cut short", table(0, 17, 10, "EEE", "")},
      {"element cut short", table(1, 17, 10, "O" + e16, "\7\0")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    binStreamOk = true;
    std::stringbuf in(c.bytes);
    HashBase h;
    // The table holds an element beforehand, so the checks below prove that a refused read leaves
    // it empty instead of keeping old or half-read contents.
    h.add(wordOf(3));
    h.readBinary(in);
    EXPECT_FALSE(binStreamOk);
    EXPECT_EQ(h.count(), 0);
    EXPECT_EQ(h.size(), 0);
  }
  binStreamOk = true;
  // A size of 0 ends the reading early: the count of 5 is not held against it and the result is an
  // empty table.
  std::stringbuf zero(table(5, 0, 3, "", ""));
  std::unique_ptr<HashBase> empty(HashBase::constructFromBinary(zero, nullptr));
  EXPECT_TRUE(binStreamOk);
  EXPECT_EQ(empty->count(), 0);

  // In order: more elements than the capacity, a negative count, a capacity of 2^20 + 1, the same
  // element twice, the element 0, and a capacity that is no number.
  const char* texts[] = {"4 3\n1\n2\n3\n4\n", "-1 10\n", "1 1048577\n5\n", "2 10\n5\n5\n", "2 10\n5\n0\n", "1 x\n"};
  for (const char* t : texts) {
    SCOPED_TRACE(t);
    std::istringstream in(t);
    HashBase h;
    h.readText(in);
    EXPECT_TRUE(in.fail());
    EXPECT_EQ(h.count(), 0);
    EXPECT_EQ(h.size(), 0);
  }
  binStreamOk = true;
}

TEST(PtrMap, InsertLookupRemove) {
  int a = 0, b = 0, c = 0;
  PtrMap m;
  EXPECT_TRUE(m.insert(&a, &b));
  // The second insert does not replace the value; changing one takes a remove first.
  EXPECT_FALSE(m.insert(&a, &c));  // the present key keeps its value
  EXPECT_TRUE(m.insert(&b, &c));
  EXPECT_EQ(m.lookup(&a), &b);
  EXPECT_EQ(m.lookup(&c), nullptr);
  EXPECT_EQ(m.count(), 2);
  EXPECT_EQ(m.remove(&a), &b);
  EXPECT_EQ(m.remove(&a), nullptr);
  EXPECT_EQ(m.lookup(&a), nullptr);
  CltnIterator it(m);
  EXPECT_EQ(it.removeNext(), &c);
  EXPECT_TRUE(m.isEmpty());
  // Forty entries drive the map through several growths. The values start at 1, because a null
  // result from lookup means that the key is absent.
  for (int i = 0; i < 40; ++i) ASSERT_TRUE(m.insert(wordOf(uintptr_t(i + 1) * 64), wordOf(uintptr_t(i) + 1)));
  EXPECT_EQ(numberOf(m.lookup(wordOf(64 * 40))), 40u);
  // The map has no class description of its own and answers with that of HashBase.
  EXPECT_EQ(&m.classDesc(), &HashBase::desc);
}

}  // namespace
