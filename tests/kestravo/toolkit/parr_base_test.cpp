// PArrBase: growth, the ring buffer's shifting of the shorter side, cursors
// under edits, halving searches, sorting of wrapped contents and the stored
// forms with their refusal of hostile counts.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "kestravo/toolkit/binfield.h"
#include "kestravo/toolkit/parr_base.h"

using namespace toolkit;

namespace {

using Values = std::vector<uintptr_t>;

// Reads by index through at(), while visited() walks with forEach. Comparing both shows that each
// of the two paths follows the ring past its last place.
Values contents(const PArrBase& a) {
  Values v;
  for (int32_t i = 0; i < a.count(); ++i) v.push_back(numberOf(a.at(i)));
  return v;
}

// Callback for forEach; data points to the Values to fill, and returning true keeps the walk
// going.
bool collect(Word e, void* data) {
  static_cast<Values*>(data)->push_back(numberOf(e));
  return true;
}

Values visited(const PArrBase& a) {
  Values v;
  a.forEach(collect, &v);
  return v;
}

// Values must not be 0, since that is the null word, which add refuses. A failed ASSERT leaves
// only this helper, not the test that called it.
void append(PArrBase& a, std::initializer_list<uintptr_t> values) {
  for (uintptr_t v : values) ASSERT_TRUE(a.add(wordOf(v)));
}

TEST(PArrBaseGrowth, CapacitiesFromAnEmptyArray) {
  // Hand-computed: +17 while trunc(1.1 × old) is not larger, then about 10 %.
  const Values expected{17, 34, 51, 68, 85, 102, 119, 136, 153, 170, 187, 205, 225, 247};
  PArrBase a;
  Values seen;
  // The 226th element is the first that does not fit into 225 places, so the loop reaches the last
  // expected capacity, 247. The rule changes at 187: 187 + 17 is 204, but trunc(205.7) is 205, so
  // the larger step is taken.
  for (uintptr_t n = 1; n <= 226; ++n) {
    a.add(wordOf(n));
    if (seen.empty() || seen.back() != uintptr_t(a.capacity())) seen.push_back(uintptr_t(a.capacity()));
    if (n == 17) {
      EXPECT_EQ(a.capacity(), 17);
    }
    if (n == 18) {
      EXPECT_EQ(a.capacity(), 34);
    }
  }
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(growCapacity(1000, 1), 1100);
  EXPECT_EQ(growCapacity(4194303, 1), 4613733);  // floor(11 × 4194303 / 10)
}

TEST(PArrBaseRing, AddFirstOnStartZeroWrapsToTheLastPlace) {
  // The first insertion into an empty array is one at index 0 as well.
  PArrBase fresh;
  append(fresh, {1, 2});
  // With 17 places and start 0, the place before the first is 16. Element 1 lands there and
  // element 2 in place 0, so even this short array wraps.
  EXPECT_EQ(fresh.start(), 16);
  EXPECT_EQ(visited(fresh), (Values{1, 2}));

  // The copy starts at place 0 with just enough room. Resizing gives it free places again, so that
  // addFirst has to step from place 0 to place 16.
  PArrBase a(fresh);
  ASSERT_TRUE(a.resize(17));
  ASSERT_EQ(a.start(), 0);
  a.addFirst(wordOf(9));
  EXPECT_EQ(a.start(), 16);
  EXPECT_EQ(numberOf(a.at(0)), 9u);
  EXPECT_EQ(visited(a), (Values{9, 1, 2}));
}

struct ShiftCase {
  const char* name;
  bool insert;
  int32_t index;
  int32_t start;  // start afterwards (from 0 in 20 places): it changes only when the front part moved
};

// With ten elements, an insertion at 3 has three elements before it and seven behind, so the three
// move down one place and start goes from 0 to 19. At 7 only three lie behind; they move up and
// start stays 0. A removal at 3 closes the gap from the front, which takes start to 1.
TEST(PArrBaseRing, TheShorterSideMovesAndATieMovesTheBack) {
  const ShiftCase cases[] = {
      {"insert at 3 moves the front", true, 3, 19},
      {"insert at 7 moves the back", true, 7, 0},
      {"insert at 5 (tie) moves the back", true, 5, 0},
      {"remove at 3 moves the front", false, 3, 1},
      {"remove at 7 moves the back", false, 7, 0},
      {"remove at 5 (tie) moves the back", false, 5, 0},
  };
  for (const ShiftCase& c : cases) {
    SCOPED_TRACE(c.name);
    PArrBase a;
    append(a, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    // The appends leave start at the last place, as in the test above. Resizing lays the elements
    // out from place 0, which the expected starts rely on.
    ASSERT_TRUE(a.resize(20));  // contiguous from place 0
    ASSERT_EQ(a.start(), 0);
    Values expected = contents(a);
    if (c.insert) {
      a.insertAt(c.index, wordOf(55));
      expected.insert(expected.begin() + c.index, 55);
    } else {
      a.removeAt(c.index);
      expected.erase(expected.begin() + c.index);
    }
    EXPECT_EQ(a.start(), c.start);
    EXPECT_EQ(contents(a), expected);
  }
}

// Every operation on contiguous and wrapped contents against a plain list.
TEST(PArrBaseRing, RandomEditsMatchAPlainList) {
  // The seed is fixed and the generator's output is defined by the standard, so a reported round
  // and step can be reproduced.
  std::mt19937 random(20261214);
  for (int round = 0; round < 40; ++round) {
    PArrBase a;
    Values ref;
    // Values count up from 1, so no element is null and no two are equal; a misplaced element
    // cannot pass for another.
    uintptr_t nextValue = 1;
    for (int step = 0; step < 400; ++step) {
      const int32_t n = int32_t(ref.size());
      // Picks an index from 0 to upTo inclusive. upTo must not be negative, as -1 would make the
      // divisor 0; hence the checks on n in the cases below.
      auto pick = [&](int32_t upTo) { return int32_t(random() % uint32_t(upTo + 1)); };
      switch (random() % 10) {
        case 0:
          a.addFirst(wordOf(nextValue));
          ref.insert(ref.begin(), nextValue++);
          break;
        case 1:
          a.addLast(wordOf(nextValue));
          ref.push_back(nextValue++);
          break;
        case 2:
        case 3: {
          // n itself is allowed here, since inserting at the count appends.
          const int32_t i = pick(n);
          a.insertAt(i, wordOf(nextValue));
          ref.insert(ref.begin() + i, nextValue++);
          break;
        }
        case 4:
        case 5:
          if (n > 0) {
            const int32_t i = pick(n - 1);
            EXPECT_EQ(numberOf(a.removeAt(i)), ref[size_t(i)]);
            ref.erase(ref.begin() + i);
          }
          break;
        case 6:
          if (n > 0 && random() % 2) {
            EXPECT_EQ(numberOf(a.removeFirst()), ref.front());
            ref.erase(ref.begin());
          } else if (n > 0) {
            EXPECT_EQ(numberOf(a.removeLast()), ref.back());
            ref.pop_back();
          }
          break;
        case 7:
          if (n > 1) {
            const int32_t i = pick(n - 1), j = pick(n - 1);
            a.move(i, j);
            const uintptr_t v = ref[size_t(i)];
            // The target index of move counts after the removal, so the plain list erases first
            // and then inserts at j unchanged.
            ref.erase(ref.begin() + i);
            ref.insert(ref.begin() + j, v);
          }
          break;
        case 8:
          if (n > 1) {
            const int32_t i = pick(n - 1), j = pick(n - 1);
            a.swap(i, j);
            std::swap(ref[size_t(i)], ref[size_t(j)]);
          }
          break;
        case 9:
          if (n > 0) {
            const int32_t i = pick(n - 1);
            a.replaceAt(i, wordOf(nextValue));
            ref[size_t(i)] = nextValue++;
          }
          break;
      }
      ASSERT_EQ(contents(a), ref) << "round " << round << " step " << step;
    }
    EXPECT_EQ(visited(a), ref);
    // Asking for less room than the elements need drops none of them: capacity shrinks to the
    // count and the contents are laid out from place 0.
    ASSERT_TRUE(a.resize(0));
    EXPECT_EQ(a.capacity(), a.count());
    EXPECT_EQ(a.start(), 0);
    EXPECT_EQ(contents(a), ref);
  }
}

// A registered cursor at 4 in ten elements under edits through another
// cursor or by index: its index afterwards.
TEST(PArrBaseCursors, ARegisteredCursorKeepsItsElement) {
  // edit changes the array while a cursor stands at 4, and index is where that cursor must be
  // afterwards.
  struct Case {
    const char* name;
    void (*edit)(PArrBase&);
    int32_t index;
  } cases[] = {
      {"insertNext at 4 through another cursor", [](PArrBase& a) {
         // This second cursor lives only inside the lambda, so it is gone before the watched
         // cursor is checked.
         CltnIterator other(a);
         a.seek(other.cursor(), 4);
         // A cursor stands before the element at its index. The new element goes behind both
         // cursors and takes index 4, so the watched one stays at 4; insertPrevious below puts it
         // in front and moves both to 5.
         a.insertNext(other.cursor(), wordOf(99));
       }, 4},
      {"insertPrevious at 4 through another cursor", [](PArrBase& a) {
         CltnIterator other(a);
         a.seek(other.cursor(), 4);
         a.insertPrevious(other.cursor(), wordOf(99));
         EXPECT_EQ(a.position(other.cursor()), 5);
       }, 5},
      {"insert at 2", [](PArrBase& a) { a.insertAt(2, wordOf(99)); }, 5},
      {"remove element 4", [](PArrBase& a) { a.removeAt(4); }, 4},
      {"remove element 1", [](PArrBase& a) { a.removeAt(1); }, 3},
      {"remove element 6", [](PArrBase& a) { a.removeAt(6); }, 4},
      {"clear", [](PArrBase& a) { a.clear(); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PArrBase a;
    append(a, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    CltnIterator it(a);
    ASSERT_TRUE(a.seek(it.cursor(), 4));
    c.edit(a);
    EXPECT_EQ(a.position(it.cursor()), c.index);
  }
  PArrBase a;
  append(a, {1, 2});
  CltnIterator atZero(a);
  a.addFirst(wordOf(7));
  // A cursor at 0 shifts as well, because insertion at a cursor's index counts as insertion before
  // it.
  EXPECT_EQ(a.position(atZero.cursor()), 1);  // the new first element lies before it
  EXPECT_EQ(numberOf(atZero.previous()), 7u);
}

TEST(PArrBaseCursors, SeekClampsAndReportsTheRange) {
  PArrBase a;
  append(a, {1, 2, 3});
  CltnIterator it(a);
  // The count is a valid position, the end. Positions outside 0 to 3 return false but still move
  // the cursor, to the nearer limit.
  EXPECT_TRUE(a.seek(it.cursor(), 3));
  EXPECT_TRUE(it.atEnd());
  EXPECT_FALSE(a.seek(it.cursor(), 4));
  EXPECT_EQ(a.position(it.cursor()), 3);
  EXPECT_FALSE(a.seek(it.cursor(), -1));
  EXPECT_EQ(a.position(it.cursor()), 0);
  EXPECT_TRUE(a.seek(it.cursor(), 2));
  EXPECT_EQ(numberOf(it.next()), 3u);
  // At the end next() returns null without moving, so previous() gives element 3 again.
  EXPECT_EQ(it.next(), nullptr);
  EXPECT_EQ(numberOf(it.previous()), 3u);
  EXPECT_EQ(a.at(3), nullptr);
  EXPECT_EQ(a.at(-1), nullptr);
}

TEST(PArrBase, MoveShiftsTheElementsBetween) {
  PArrBase a;
  append(a, {'a', 'b', 'c', 'd', 'e', 'f'});
  PArrBase b(a);
  // The second argument is the index the element has afterwards: 'b' goes from 1 to 4, and 'c',
  // 'd' and 'e' each move down one.
  EXPECT_TRUE(a.move(1, 4));
  EXPECT_EQ(contents(a), (Values{'a', 'c', 'd', 'e', 'b', 'f'}));
  EXPECT_TRUE(b.move(4, 1));
  EXPECT_EQ(contents(b), (Values{'a', 'e', 'b', 'c', 'd', 'f'}));
  EXPECT_TRUE(b.move(2, 2));
  // Index 6 equals the count and is refused; move needs two existing elements, unlike an
  // insertion.
  EXPECT_FALSE(b.move(0, 6));
  EXPECT_FALSE(b.swap(-1, 0));
}

// Wraps the default traits' comparison in a plain function, the form the searches take. The result
// is negative, zero or positive as e is below, equal to or above k.
int compareNumber(Word e, Key k) { return defaultElementTraits.compare(e, k); }

TEST(PArrBaseSearch, BinarySearchReportsTheFirstEqualOrTheInsertionPlace) {
  PArrBase a;
  append(a, {1, 2, 2, 2, 3});
  struct {
    uintptr_t key;
    bool found;
    int32_t index;
  } cases[] = {{2, true, 1}, {0, false, 0}, {9, false, 5}, {1, true, 0}, {3, true, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    // -7 cannot be a result, so a search that fails to write the index is noticed.
    int32_t index = -7;
    const Word w = a.binarySearch(wordOf(c.key), compareNumber, &index);
    EXPECT_EQ(w != nullptr, c.found);
    if (c.found) {
      EXPECT_EQ(numberOf(w), c.key);
    }
    // Key 2 occurs at 1, 2 and 3 and must give 1. An absent key gives the place where it would be
    // inserted: 0 for key 0, and 5, the count, for key 9.
    EXPECT_EQ(index, c.index);
  }
  EXPECT_EQ(numberOf(a.findOrdered(compareNumber, wordOf(2))), 2u);
}

TEST(PArrBaseSearch, OrderedSearchesFromACursor) {
  // Elements whose key is the high byte, so that equal keys stay tellable.
  PArrBase a;
  append(a, {0x100, 0x201, 0x202, 0x203, 0x300});
  // Compares an element's upper part with a bare key: 0x202 >> 8 is 2, so 0x201, 0x202 and 0x203
  // all equal key 2 and yet show which one was found.
  auto byKey = [](Word e, const void* key) {
    const uintptr_t x = numberOf(e) >> 8, k = numberOf(key);
    return x == k ? 0 : x < k ? -1 : 1;
  };
  CltnIterator it(a);
  struct {
    const char* name;
    bool forward;
    int32_t from;
    uintptr_t key;
    uintptr_t found;  // 0: none
    int32_t after;
  } cases[] = {
      {"forward from 0 finds the first equal", true, 0, 2, 0x201, 2},
      {"forward from 2 does not walk back below the cursor", true, 2, 2, 0x202, 3},
      {"forward, absent below", true, 1, 1, 0, 1},
      {"forward, absent above", true, 0, 4, 0, 5},
      {"backward from the end finds the last equal", false, 5, 2, 0x203, 3},
      {"backward from 3 finds the last equal before it", false, 3, 2, 0x202, 2},
      {"backward, absent", false, 5, 0, 0, 0},
      {"backward, absent above", false, 4, 3, 0, 4},
  };
  // After a hit the cursor has passed the element: forward it stands one behind it, backward on
  // its index. Without a hit it stops where the key would belong within the searched part, so key
  // 4 from 0 ends at 5 and key 3 backward from 4 stays at 4.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    a.seek(it.cursor(), c.from);
    const Word w = c.forward ? a.findNextOrdered(it.cursor(), byKey, wordOf(c.key))
                             : a.findPreviousOrdered(it.cursor(), byKey, wordOf(c.key));
    EXPECT_EQ(numberOf(w), c.found);
    EXPECT_EQ(a.position(it.cursor()), c.after);
  }
}

Key highByte(Word e) { return wordOf(numberOf(e) >> 8); }
// Only the element is shifted; k must already be a key, as returned by highByte.
int compareHigh(Word e, Key k) { return compareNumber(wordOf(numberOf(e) >> 8), k); }
bool equalHigh(Word e, Key k) { return highByte(e) == k; }
// Built by a lambda called on the spot so that the object can be const. Arrays keep its address,
// so it has to outlive them.
const ElementTraits byHighByte = [] {
  ElementTraits t{};
  makeElementTraits(&t, nullptr, {{1, highByte}, {6, compareHigh}, {7, equalHigh}});
  return t;
}();

TEST(PArrBaseSearch, InsertSortedGoesBehindItsEqualsAndRemoveOrderedTakesTheFirst) {
  PArrBase a(&byHighByte);
  // 0x202 arrives after 0x201 with the same key 2 and must end up behind it, so insertion order is
  // kept among equals.
  for (uintptr_t v : {0x300, 0x201, 0x100, 0x202, 0x400}) a.insertSorted(wordOf(v));
  EXPECT_EQ(contents(a), (Values{0x100, 0x201, 0x202, 0x300, 0x400}));
  EXPECT_EQ(numberOf(a.removeOrdered(wordOf(2))), 0x201u);
  EXPECT_EQ(a.removeOrdered(wordOf(5)), nullptr);
  EXPECT_EQ(contents(a), (Values{0x100, 0x202, 0x300, 0x400}));
  EXPECT_EQ(numberOf(a.find(wordOf(3))), 0x300u);
  // An absent key gives the count, 4, not a negative index.
  EXPECT_EQ(a.indexOf(wordOf(9)), 4);
  CltnIterator it(a);
  it.toEnd();
  EXPECT_EQ(numberOf(a.findPrevious(it.cursor(), wordOf(1))), 0x100u);
  EXPECT_EQ(a.position(it.cursor()), 0);
  EXPECT_EQ(numberOf(a.findNext(it.cursor(), wordOf(4))), 0x400u);
  EXPECT_TRUE(it.atEnd());
}

// Swapping the arguments reverses the order. Elements here are their own keys, so one comparison
// serves for both.
int descending(Word a, Word b) { return compareNumber(b, a); }

TEST(PArrBaseSort, AWrappedRingSortsLikeContiguousContents) {
  const Values values{5, 3, 9, 1, 7, 2, 8};
  PArrBase wrapped;
  for (uintptr_t v : values) wrapped.add(wordOf(v));
  PArrBase contiguous(wrapped);
  ASSERT_EQ(contiguous.start(), 0);
  ASSERT_EQ(contents(wrapped), values);
  // Seven elements in 17 places fit without wrapping only if start is at most 10; here it is 16.
  // The check stops the test if it would no longer cover a wrapped ring.
  ASSERT_GT(wrapped.start(), wrapped.capacity() - wrapped.count());  // the elements wrap
  CltnIterator it(wrapped);
  // The cursor goes to the end first, so that its reset to 0 by the sort is visible.
  it.toEnd();
  contiguous.sort();
  wrapped.sort();
  EXPECT_EQ(contents(wrapped), (Values{1, 2, 3, 5, 7, 8, 9}));
  EXPECT_EQ(contents(wrapped), contents(contiguous));
  EXPECT_EQ(wrapped.position(it.cursor()), 0);
  it.toEnd();
  wrapped.sortBy(descending);
  EXPECT_EQ(contents(wrapped), (Values{9, 8, 7, 5, 3, 2, 1}));
  EXPECT_EQ(wrapped.position(it.cursor()), 0);
}

TEST(PArrBaseStore, TextAndBinaryRoundTripsKeepCountCapacityAndElements) {
  PArrBase empty;
  // Gives the empty array a capacity, to show that it is stored even without elements.
  ASSERT_TRUE(empty.resize(17));
  std::ostringstream text;
  empty.storeText(text);
  EXPECT_EQ(text.str(), "0 17\n");
  std::istringstream in(text.str());
  std::unique_ptr<PArrBase> back(PArrBase::constructFromText(in, nullptr));
  EXPECT_TRUE(in.good());
  EXPECT_EQ(back->count(), 0);
  EXPECT_EQ(back->capacity(), 17);

  PArrBase a;
  append(a, {5, 6, 7});
  a.addFirst(wordOf(4));
  std::ostringstream t2;
  a.storeText(t2);
  // Elements are written in index order, not in ring order, so the 4 added at the front comes
  // first although the array wraps.
  EXPECT_EQ(t2.str(), "4 17\n4\n5\n6\n7\n");
  std::istringstream in2(t2.str());
  PArrBase b;
  b.readText(in2);
  EXPECT_EQ(contents(b), (Values{4, 5, 6, 7}));
  EXPECT_EQ(b.capacity(), 17);

  binStreamOk = true;
  std::stringbuf bin;
  a.storeBinary(bin);
  const std::string bytes = bin.str();
  // Six 32-bit values, low byte first: count 4, capacity octal 21 = 17, then 4, 5, 6 and 7. The
  // explicit length keeps the zero bytes.
  EXPECT_EQ(bytes, std::string("\4\0\0\0\21\0\0\0\4\0\0\0\5\0\0\0\6\0\0\0\7\0\0\0", 24));
  std::stringbuf binIn(bytes);
  PArrBase c;
  c.readBinary(binIn);
  EXPECT_TRUE(binStreamOk);
  EXPECT_EQ(contents(c), (Values{4, 5, 6, 7}));
  EXPECT_EQ(c.capacity(), 17);
}

// The words passed to the release function, in call order; each test clears it before use.
Values released;
void recordRelease(Word e) { released.push_back(numberOf(e)); }
const ElementTraits recording = [] {
  ElementTraits t{};
  makeElementTraits(&t, nullptr, {{5, recordRelease}});
  return t;
}();

TEST(PArrBaseStore, AnElementReadAsNullEndsTheReadWithTheOthersReleased) {
  released.clear();
  // Three elements are announced, but the third is 0, which is the null word and not a valid
  // element.
  std::istringstream in("3 5\n8\n9\n0\n");
  std::unique_ptr<PArrBase> a(PArrBase::constructFromText(in, &recording));
  EXPECT_TRUE(in.bad());
  EXPECT_EQ(a->count(), 0);
  EXPECT_EQ(a->capacity(), 0);
  // The elements already read are released last first, and the caller still gets an array, empty
  // and without capacity.
  EXPECT_EQ(released, (Values{9, 8}));

  released.clear();
  binStreamOk = true;
  std::stringbuf bin(std::string("\2\0\0\0\3\0\0\0\10\0\0\0\11\0", 14));  // cut inside the second element
  std::unique_ptr<PArrBase> b(PArrBase::constructFromBinary(bin, &recording));
  EXPECT_FALSE(binStreamOk);
  EXPECT_EQ(b->count(), 0);
  // Only 8 was complete; the half-read 9 must not reach the release function.
  EXPECT_EQ(released, (Values{8}));
  binStreamOk = true;
}

TEST(PArrBaseStore, HostileCountsAreRefusedBeforeAnyAllocation) {
  const char* texts[] = {
      "5 3\n1\n2\n3\n4\n5\n",  // count above capacity
      "-1 5\n",                // negative count
      "1 2147483647\n1\n",     // capacity beyond the bound
      "1 1048577\n1\n",        // one above the bound
      "2 0\n1\n2\n",           // elements without an array
      "3 x\n",                 // garbage after the count
      "\n",
  };
  for (const char* t : texts) {
    SCOPED_TRACE(t);
    std::istringstream in(t);
    PArrBase a;
    // Starts with an element in place, to show that a failed read also discards the old contents
    // instead of keeping them.
    append(a, {1});
    a.readText(in);
    EXPECT_TRUE(in.bad());
    EXPECT_EQ(a.count(), 0);
    EXPECT_EQ(a.capacity(), 0);
  }
  {
    // With a count of 0 a negative capacity is no error and is taken as 0.
    std::istringstream in("0 -4\n");
    std::unique_ptr<PArrBase> a(PArrBase::constructFromText(in, nullptr));
    EXPECT_FALSE(in.fail());
    EXPECT_EQ(a->capacity(), 0);
    // 1048576 is the largest accepted capacity; the list above refuses one more.
    std::istringstream atBound("1 1048576\n7\n");
    std::unique_ptr<PArrBase> b(PArrBase::constructFromText(atBound, nullptr));
    EXPECT_FALSE(atBound.fail());
    EXPECT_EQ(contents(*b), Values{7});
  }
  // In order: count 5 above capacity 3, count -1, capacity 2147483647, and a record that ends
  // after the count.
  const std::string binaries[] = {
      std::string("\5\0\0\0\3\0\0\0", 8),
      std::string("\377\377\377\377\5\0\0\0", 8),
      std::string("\1\0\0\0\377\377\377\177\1\0\0\0", 12),
      std::string("\1\0\0\0", 4),
  };
  for (const std::string& bytes : binaries) {
    binStreamOk = true;
    std::stringbuf bin(bytes);
    std::unique_ptr<PArrBase> a(PArrBase::constructFromBinary(bin, nullptr));
    EXPECT_FALSE(binStreamOk);
    EXPECT_EQ(a->count(), 0);
    EXPECT_EQ(a->capacity(), 0);
  }
  binStreamOk = true;
}

TEST(PArrBase, CopiesAndAssignmentGoThroughTheSourcesCopy) {
  PArrBase a;
  append(a, {3, 4});
  a.addFirst(wordOf(2));
  PArrBase copy(a);
  // A copy gets just the room its elements need and starts at place 0, whatever the source's
  // capacity and start.
  EXPECT_EQ(copy.capacity(), 3);
  EXPECT_EQ(copy.start(), 0);
  EXPECT_EQ(contents(copy), (Values{2, 3, 4}));
  released.clear();
  PArrBase target(&recording);
  append(target, {9});
  target = a;
  // Assignment releases the target's old element through the target's own traits, and the target
  // keeps those traits instead of taking over the source's.
  EXPECT_EQ(released, Values{9});
  EXPECT_EQ(&target.traits(), &recording);
  EXPECT_EQ(contents(target), (Values{2, 3, 4}));
  std::unique_ptr<Thing> made(a.newInstance());
  EXPECT_EQ(&static_cast<PArrBase*>(made.get())->traits(), &defaultElementTraits);
  EXPECT_EQ(a.replaceAt(0, nullptr), nullptr);
  // With three elements 3 is the last valid insertion index, so 4 is refused with null and the
  // array stays unchanged.
  EXPECT_EQ(a.insertAt(4, wordOf(1)), nullptr);
  EXPECT_EQ(a.add(nullptr), nullptr);
  EXPECT_EQ(numberOf(a.remove(wordOf(3))), 3u);
  EXPECT_EQ(a.remove(wordOf(3)), nullptr);
  EXPECT_EQ(numberOf(a.first()), 2u);
  EXPECT_EQ(numberOf(a.last()), 4u);
  EXPECT_EQ(checkedCast(a, SeqCltnBase::desc), &a);
}

}  // namespace
