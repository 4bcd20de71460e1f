// TreeBase: the AVL invariants after every step of random edits, the cheap
// appending of sorted input, cursors under removal, positioned searches,
// the copy with a missing element, the refusal to stream; StrMap on top.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "kestravo/toolkit/binfield.h"
#include "kestravo/toolkit/object_stream.h"
#include "kestravo/toolkit/tree_base.h"

using namespace toolkit;

namespace {

using Values = std::vector<uintptr_t>;

// Checks ordering, parent links, balance marks, first, last and count;
// gives the height.
int checkSubtree(const TreeBase& t, const TreeBaseNode* node, const TreeBaseNode* parent, Values& inOrder,
                 int32_t& nodes) {
  if (!node) return 0;
  EXPECT_EQ(node->parent, parent);
  // Visiting left subtree, node, right subtree collects the numbers in tree order, so checkTree
  // can test the ordering on one flat list instead of comparing nodes here.
  const int hl = checkSubtree(t, node->left, node, inOrder, nodes);
  inOrder.push_back(numberOf(node->element));
  ++nodes;
  const int hr = checkSubtree(t, node->right, node, inOrder, nodes);
  EXPECT_LE(std::abs(hl - hr), 1);
  // The mark is checked against heights measured in this walk, so a mark left stale by a rotation
  // shows up even when the shape itself is balanced.
  EXPECT_EQ(node->balance, hl == hr ? '=' : hl > hr ? 'L' : 'R') << "at " << numberOf(node->element);
  return std::max(hl, hr) + 1;
}

int checkTree(const TreeBase& t) {
  Values inOrder;
  int32_t nodes = 0;
  const int height = checkSubtree(t, t.root(), nullptr, inOrder, nodes);
  EXPECT_EQ(nodes, t.count());
  EXPECT_TRUE(std::is_sorted(inOrder.begin(), inOrder.end()));
  // In a sorted list equal values are neighbours, so finding no equal pair means the order is
  // strictly ascending and holds no duplicates.
  EXPECT_EQ(std::adjacent_find(inOrder.begin(), inOrder.end()), inOrder.end());
  const TreeBaseNode* leftmost = t.root();
  while (leftmost && leftmost->left) leftmost = leftmost->left;
  const TreeBaseNode* rightmost = t.root();
  while (rightmost && rightmost->right) rightmost = rightmost->right;
  // The tree's own first and last are compared with a walk from the root. For an empty tree both
  // walks give null, and so must the tree.
  EXPECT_EQ(t.firstNode(), leftmost);
  EXPECT_EQ(t.lastNode(), rightmost);
  return height;
}

Values contents(const TreeBase& t) {
  Values v;
  // Returning true keeps forEach going; a false would end the walk early and shorten the list.
  t.forEach([](Word e, void* d) { static_cast<Values*>(d)->push_back(numberOf(e)); return true; }, &v);
  return v;
}

// Filled in the order of the comparisons by countingCompare. It is shared by all users of the
// counting traits, so a test clears it before the call it wants to measure.
Values compared;
int countingCompare(Word e, Key k) {
  compared.push_back(numberOf(e));
  return defaultElementTraits.compare(e, k);
}
// The stored elements start at 1, so 0 refuses none of them. A test that sets another value must
// put 0 back, or later clones lose elements.
uintptr_t refusedCopy = 0;
Word copyUnlessRefused(Word e) { return numberOf(e) == refusedCopy ? nullptr : e; }
const ElementTraits counting = [] {
  ElementTraits t{};
  makeElementTraits(&t, nullptr, {{4, copyUnlessRefused}, {6, countingCompare}});
  return t;
}();

TEST(TreeBase, AscendingInsertionComparesOnlyWithTheEndsAndStaysBalanced) {
  TreeBase t(&counting);
  const uintptr_t n = 1000;
  for (uintptr_t v = 1; v <= n; ++v) {
    compared.clear();
    ASSERT_TRUE(t.add(wordOf(v)));
    if (v > 1) {
      // For v = 2 the first and the last are the same element, and the expected list is 1, 1. From
      // then on an append costs two comparisons however large the tree is.
      EXPECT_EQ(compared, (Values{1, v - 1})) << v;  // first, then last
    }
  }
  const int height = checkTree(t);
  // For n = 1000: log2(1002) is about 9.97, times 1.4405 gives 14.36, less 0.3277 gives 14.03, cut
  // to 14. Unbalanced appending would give a chain of height 1000.
  EXPECT_LE(height, int(1.4405 * std::log2(double(n) + 2) - 0.3277));  // the AVL bound: 14
  EXPECT_EQ(numberOf(t.first()), 1u);
  EXPECT_EQ(numberOf(t.last()), n);
}

TEST(TreeBase, RefusalsAndRemovalOfRootFirstAndLast) {
  TreeBase t;
  for (uintptr_t v : {20, 10, 30}) t.add(wordOf(v));
  EXPECT_EQ(t.add(wordOf(20)), nullptr);
  EXPECT_EQ(t.add(nullptr), nullptr);
  EXPECT_EQ(t.count(), 3);
  EXPECT_EQ(t.occurrencesOf(wordOf(20)), 1);
  EXPECT_EQ(numberOf(t.remove(wordOf(20))), 20u);
  EXPECT_EQ(numberOf(t.root()->element), 30u);  // the successor took the root's place
  checkTree(t);
  EXPECT_EQ(t.remove(wordOf(20)), nullptr);
  // 5 goes below 10, which hangs below 30, so the tree has to rotate. Removing both ends
  // afterwards tests that first and last follow such changes.
  for (uintptr_t v : {5, 40}) t.add(wordOf(v));
  EXPECT_EQ(numberOf(t.removeFirst()), 5u);
  EXPECT_EQ(numberOf(t.first()), 10u);
  EXPECT_EQ(numberOf(t.removeLast()), 40u);
  EXPECT_EQ(numberOf(t.last()), 30u);
  checkTree(t);
  EXPECT_EQ(contents(t), (Values{10, 30}));
}

TEST(TreeBaseCursors, ACursorBeforeARemovedNodeStandsBeforeItsSuccessor) {
  TreeBase t;
  CltnIterator early(t);
  EXPECT_TRUE(early.atEnd());
  t.add(wordOf(50));
  EXPECT_EQ(numberOf(early.peekNext()), 50u);  // before the first element once there is one
  for (uintptr_t v : {20, 70, 10, 30, 60, 80}) t.add(wordOf(v));
  CltnIterator it(t);
  // A successful findNext leaves the cursor behind the element found, so one step back is needed
  // to stand before 50.
  ASSERT_TRUE(t.findNext(it.cursor(), wordOf(50)));
  EXPECT_EQ(numberOf(it.previous()), 50u);  // before 50, a node with two children
  t.remove(wordOf(50));
  EXPECT_EQ(numberOf(it.peekNext()), 60u);
  EXPECT_EQ(numberOf(it.peekPrevious()), 30u);
  // The cursor now stands between 30 and 60. Removing on either side leaves it in the gap: 20
  // becomes its previous element, then 70 its next.
  EXPECT_EQ(numberOf(it.removePrevious()), 30u);
  EXPECT_EQ(numberOf(it.peekPrevious()), 20u);
  EXPECT_EQ(numberOf(it.removeNext()), 60u);
  EXPECT_EQ(numberOf(it.next()), 70u);
  checkTree(t);
  t.clear();
  EXPECT_TRUE(it.atEnd());
  EXPECT_TRUE(it.atStart());
}

TEST(TreeBaseCursors, PositionedSearches) {
  TreeBase t;
  for (uintptr_t v = 10; v <= 100; v += 10) t.add(wordOf(v));
  CltnIterator it(t);
  // A hit leaves the cursor past the element in the direction of the search: forward to 70 ends
  // between 70 and 80, backward to 50 between 40 and 50. A miss inside the range stops where the
  // key would be, 55 between 50 and 60. A key lying behind the cursor does not turn the search
  // round.
  struct {
    const char* name;
    bool forward;
    bool fromEnd;
    uintptr_t key;
    uintptr_t found;  // 0: none
    uintptr_t before, after;  // the elements around the cursor afterwards; 0: none
  } cases[] = {
      {"forward beyond every element", true, false, 200, 0, 100, 0},
      {"forward to the last element", true, false, 100, 100, 100, 0},
      {"forward, the next element", true, false, 10, 10, 10, 20},
      {"forward through the descent, absent", true, false, 55, 0, 50, 60},
      {"forward through the descent, found", true, false, 70, 70, 70, 80},
      {"forward below the cursor's next", true, true, 5, 0, 100, 0},
      {"backward beyond the first", false, true, 1, 0, 0, 10},
      {"backward to the first", false, true, 10, 10, 0, 10},
      {"backward, the previous element", false, true, 100, 100, 90, 100},
      {"backward through the descent, absent", false, true, 35, 0, 30, 40},
      {"backward through the descent, found", false, true, 50, 50, 40, 50},
      {"backward at the start", false, false, 50, 0, 0, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.fromEnd ? it.toEnd() : it.reset();
    const Word w = c.forward ? t.findNext(it.cursor(), wordOf(c.key)) : t.findPrevious(it.cursor(), wordOf(c.key));
    EXPECT_EQ(numberOf(w), c.found);
    EXPECT_EQ(numberOf(it.peekPrevious()), c.before);
    EXPECT_EQ(numberOf(it.peekNext()), c.after);
  }
}

TEST(TreeBase, ForEachAndTheStreamsThatAlwaysFail) {
  TreeBase t;
  int calls = 0;
  EXPECT_TRUE(t.forEach([](Word, void* d) { ++*static_cast<int*>(d); return true; }, &calls));
  EXPECT_EQ(calls, 0);
  for (uintptr_t v : {3, 1, 2}) t.add(wordOf(v));
  // The walk sees 1 and goes on, sees 2 and stops, so 3 is not visited: two calls, and forEach
  // passes the refusal on as false.
  EXPECT_FALSE(t.forEach([](Word e, void* d) { ++*static_cast<int*>(d); return numberOf(e) < 2; }, &calls));
  EXPECT_EQ(calls, 2);

  std::ostringstream out;
  t.storeText(out);
  EXPECT_TRUE(out.bad());
  binStreamOk = true;
  std::stringbuf bin;
  t.storeBinary(bin);
  EXPECT_FALSE(binStreamOk);
  // The flag is global and stays false after a failure, so it is set again before the next check
  // and once more at the end for whatever runs later.
  binStreamOk = true;
  std::istringstream in("TreeBase\n");
  EXPECT_EQ(readObject(in), nullptr);
  EXPECT_TRUE(in.bad());
  std::istringstream own("");
  EXPECT_EQ(readNewOf<TreeBase>(own), nullptr);
  // The length is given because the bytes contain zeros; without it the string would end at the
  // first one.
  std::stringbuf binIn(std::string("\21\0\0\0", 4));
  EXPECT_EQ(readNewOfBinary<TreeBase>(binIn), nullptr);
  EXPECT_FALSE(binStreamOk);
  binStreamOk = true;

  TreeBase counted(&counting);
  counted.add(wordOf(4));
  std::istringstream text("1 1\n");
  counted.readText(text);
  EXPECT_TRUE(text.bad());
  // The failed read still discards the element 4 and replaces the counting traits by the default
  // ones.
  EXPECT_TRUE(counted.isEmpty());
  EXPECT_EQ(&counted.traits(), &defaultElementTraits);
}

TEST(TreeBase, RandomEditsKeepTheInvariantsAndMatchASet) {
  // The fixed seed repeats the same edits in every run, so a failing step can be reproduced.
  std::mt19937 random(1214);
  TreeBase t;
  std::set<uintptr_t> ref;
  CltnIterator it(t);
  for (int step = 0; step < 3000; ++step) {
    // Drawing from 1 to 300 makes duplicates and hits frequent over 3000 steps. 0 is kept out
    // because it stands for "nothing removed" below.
    const uintptr_t v = random() % 300 + 1;
    // Two thirds of the steps add; the rest divide evenly between removal by value and removal at
    // the cursor, which goes back to the start once nothing follows it.
    if (random() % 3) {
      EXPECT_EQ(t.add(wordOf(v)) != nullptr, ref.insert(v).second);
    } else if (random() % 2) {
      EXPECT_EQ(numberOf(t.remove(wordOf(v))), ref.erase(v) ? v : 0u);
    } else if (Word e = it.removeNext()) {
      ref.erase(numberOf(e));
    } else {
      it.reset();
    }
    checkTree(t);
    ASSERT_EQ(contents(t), Values(ref.begin(), ref.end())) << step;
    // Moving the cursor now and then to a random place lets the following edits hit nodes around
    // it in the middle of the tree.
    if (step % 97 == 0) t.findNext(it.cursor(), wordOf(v));
  }
}

TEST(TreeBase, CloneCopiesTheShapeOrRebalancesWhenACopyIsMissing) {
  TreeBase t(&counting);
  // 41 is prime, so v * 3 % 41 gives each of 1 to 40 once, in mixed order: 3, 6, ... 39, 1, 4 and
  // so on.
  for (uintptr_t v = 1; v <= 40; ++v) t.add(wordOf(v * 3 % 41));
  refusedCopy = 0;
  std::unique_ptr<TreeBase> same(static_cast<TreeBase*>(t.clone()));
  EXPECT_EQ(contents(*same), contents(t));
  EXPECT_EQ(same->root()->balance, t.root()->balance);
  checkTree(*same);

  // Refuse the left child of the root: it and its subtrees are left out.
  const TreeBaseNode* gone = t.root()->left;
  // Despite its name this takes the elements greater than the root, the ones that are left over
  // once the left subtree is lost.
  Values left;
  for (uintptr_t v : contents(t)) {
    if (v <= numberOf(t.root()->element)) continue;
    left.push_back(v);
  }
  Values kept{numberOf(t.root()->element)};
  kept.insert(kept.end(), left.begin(), left.end());
  refusedCopy = numberOf(gone->element);
  std::unique_ptr<TreeBase> partial(static_cast<TreeBase*>(t.clone()));
  refusedCopy = 0;
  EXPECT_EQ(contents(*partial), kept);
  EXPECT_EQ(partial->count(), int32_t(kept.size()));
  // Root and right subtree alone would lean too far to the right, so a copy that merely kept the
  // shape would fail here.
  checkTree(*partial);
  partial->add(wordOf(1000));
  partial->remove(wordOf(kept.back()));
  checkTree(*partial);
}

TEST(StrMap, InsertLookupTakeAndKeyOrder) {
  // The counter is shared by all maps, so the test compares with its value at the start and not
  // with zero.
  const int32_t before = StrMap::pairsInUse();
  int a = 1, b = 2, c = 3;
  {
    StrMap m;
    char key[] = "Moment";
    EXPECT_TRUE(m.insert(key, &a));
    key[0] = 'X';  // the map keeps its own copy
    EXPECT_EQ(m.lookup("Moment"), &a);
    EXPECT_FALSE(m.insert("Moment", &b));
    EXPECT_EQ(m.lookup("Moment"), &a);
    EXPECT_TRUE(m.insert("Druck", &b));
    EXPECT_TRUE(m.insert("Querkraft", &c));
    EXPECT_EQ(m.lookup("Zug"), nullptr);
    std::vector<std::string> keys;
    m.forEachPair([](const char* k, void*, void* d) {
      static_cast<std::vector<std::string>*>(d)->push_back(k);
      return true;
    }, &keys);
    EXPECT_EQ(keys, (std::vector<std::string>{"Druck", "Moment", "Querkraft"}));
    EXPECT_EQ(m.take("Druck"), &b);
    EXPECT_EQ(m.take("Druck"), nullptr);
    EXPECT_EQ(m.count(), 2);
    EXPECT_EQ(StrMap::pairsInUse(), before + 2);
    std::unique_ptr<TreeBase> copy(static_cast<TreeBase*>(m.clone()));
    // The clone makes pairs of its own, two more for two entries; destroying it must release those
    // and leave the pairs of m.
    EXPECT_EQ(StrMap::pairsInUse(), before + 4);
    copy.reset();
    m.clear();
    EXPECT_EQ(StrMap::pairsInUse(), before);
    // The map must be usable after clear, and this pair is left in it on purpose: the check after
    // the block shows that the destructor releases it.
    EXPECT_TRUE(m.insert("Moment", &c));
  }
  EXPECT_EQ(StrMap::pairsInUse(), before);
}

}  // namespace
