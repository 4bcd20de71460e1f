// The index of generated combinations: the order of two combinations, the
// red-black tree over many insertions, and the list mode without a tree.
#include "stelvo/nachweise/lkom_tree.h"

#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

#include "stelvo/core/alloc.h"
#include "stelvo/nachweise/nachweis_module.h"

namespace {

using Lines = std::vector<std::pair<int, double>>;  // load case, factor

// A combination appended to the scratch check with the given lines.
LastkollektivNode* Append(const Lines& lines) {
  NachweisNode* scratch = Generated_Lkom_Check();
  LastkollektivNode* l = Create_LastkollektivNode(scratch);
  if (!l) return nullptr;
  // The count is kept up by hand here; a rejected insertion lowers it again when it frees the
  // combination.
  scratch->n_lkom++;
  l->line_count = static_cast<int>(lines.size());
  // A combination without lines keeps no array, which is the case the insertion has to reject.
  if (!lines.empty()) {
    l->lines = static_cast<Lastkollektivfaktor*>(QMUCalloc(QMU_TAG, l->line_count, sizeof(Lastkollektivfaktor)));
    for (size_t i = 0; i < lines.size(); ++i) {
      l->lines[i].lastfall = lines[i].first;
      l->lines[i].psi = 1.0;
      l->lines[i].gamma = lines[i].second;
      l->lines[i].factor = lines[i].second;
    }
  }
  return l;
}

void Clear_Scratch() {
  NachweisNode* scratch = Generated_Lkom_Check();
  while (scratch->lkom_head) Free_LastkollektivNode(scratch->lkom_head);
}

// Reduces a comparison to -1, 0 or 1, as only its sign carries meaning.
int Sign(int v) { return (v > 0) - (v < 0); }

// Black height of the subtree; -1 when a rule is broken below.
int Check_Node(const LKOM_RBTree* t, const Lkom_Tree_Node* n) {
  // The nil node ends every branch and counts as one black level.
  if (n == t->nil) return 1;
  if (n->red && (n->left->red || n->right->red)) return -1;
  // Parent links are checked for real children only, because the nil node is shared by many
  // parents.
  if (n->left != t->nil && n->left->parent != n) return -1;
  if (n->right != t->nil && n->right->parent != n) return -1;
  // Both sides need the same number of black nodes; a -1 from below is passed on to the top.
  const int l = Check_Node(t, n->left), r = Check_Node(t, n->right);
  if (l < 0 || r < 0 || l != r) return -1;
  return l + !n->red;
}

// Collects the keys from left to right, which is ascending order if the tree is sorted.
void In_Order(const LKOM_RBTree* t, const Lkom_Tree_Node* n, std::vector<const LastkollektivNode*>& out) {
  if (n == t->nil) return;
  In_Order(t, n->left, out);
  out.push_back(static_cast<const LastkollektivNode*>(n->key));
  In_Order(t, n->right, out);
}

class LkomTree : public ::testing::Test {
 protected:
  void TearDown() override {
    Destroy_Lkom_Tree();
    // Withdraws the forced failure, so that a later test can create a tree again.
    Fail_Lkom_Tree_Header(0);
    Clear_Scratch();
  }
};

}  // namespace

TEST_F(LkomTree, CompareOrderAndTolerance) {
  struct Case {
    Lines a, b;
    int sign;
  } cases[] = {
      {{{1, 1.35}}, {{1, 1.3505}}, 0},            // 0.0005 apart: equal
      {{{1, 1.35}}, {{1, 1.352}}, -1},            // 0.002 apart: a first
      {{{1, 1.352}}, {{1, 1.35}}, 1},
      {{{1, 1.0}}, {{1, 1.001}}, 0},              // exactly the tolerance apart is equal
      {{{1, 1.0}}, {{1, 1.0011}}, -1},            // just beyond it
      {{{9, 9.0}}, {{1, 0.5}, {2, 0.5}}, -1},     // fewer lines first, whatever the numbers
      {{{3, 1.0}}, {{2, 5.0}}, 1},                // numbers before factors
      {{{1, 5.0}, {3, 1.0}}, {{1, 1.0}, {2, 9.0}}, 1},  // every number before any factor
      {{}, {}, 0},
  };
  for (const Case& c : cases) {
    LastkollektivNode* a = Append(c.a);
    LastkollektivNode* b = Append(c.b);
    EXPECT_EQ(Sign(Compare_Lkom(a, b)), c.sign) << c.a.size() << " / " << c.b.size() << " lines";
    // Swapping the arguments must turn the sign round, or the tree would depend on the order of
    // insertion.
    EXPECT_EQ(Sign(Compare_Lkom(b, a)), -c.sign);
    Clear_Scratch();
  }
}

TEST_F(LkomTree, InsertKeepsDistinctCombinationsOnly) {
  ASSERT_EQ(Create_Lkom_Tree(), 1);
  Append({{1, 1.35}});
  EXPECT_EQ(RBTreeInsert(), 1);
  Append({{1, 1.3505}});
  // The insertion takes no argument and works on the combination appended last, so each Append
  // needs its own insertion right after it.
  EXPECT_EQ(RBTreeInsert(), 0);  // a duplicate, freed
  Append({{1, 1.352}});
  EXPECT_EQ(RBTreeInsert(), 1);
  Append({});
  EXPECT_EQ(RBTreeInsert(), 0);  // no lines
  NachweisNode* scratch = Generated_Lkom_Check();
  // Four were appended; the duplicate and the empty one are gone from the list as well as from the
  // tree.
  EXPECT_EQ(scratch->n_lkom, 2);
  ASSERT_NE(scratch->lkom_head, nullptr);
  EXPECT_DOUBLE_EQ(scratch->lkom_head->lines[0].factor, 1.35);
  EXPECT_DOUBLE_EQ(scratch->lkom_tail->lines[0].factor, 1.352);
  EXPECT_EQ(Current_Lkom_Tree()->n_nodes, 2);
}

TEST_F(LkomTree, ACombinationWithoutLinesIsFreedAlone) {
  ASSERT_EQ(Create_Lkom_Tree(), 1);
  Append({});
  EXPECT_EQ(RBTreeInsert(), 0);
  EXPECT_EQ(Generated_Lkom_Check()->lkom_head, nullptr);
  EXPECT_EQ(Generated_Lkom_Check()->n_lkom, 0);
  EXPECT_EQ(Current_Lkom_Tree()->n_nodes, 0);
}

TEST_F(LkomTree, RandomInsertionsKeepTheInvariants) {
  ASSERT_EQ(Create_Lkom_Tree(), 1);
  // A fixed seed makes a failure repeatable.
  std::mt19937 random(4711);
  std::uniform_int_distribution<int> count(1, 3), number(1, 6), step(0, 8);
  int kept = 0;
  for (int i = 0; i < 4000; ++i) {
    Lines lines;
    const int n = count(random);
    // Factors lie 0.25 apart, far beyond the tolerance of 0.001, so near-equal chains cannot blur
    // which combinations are the same. About a third have a single line with only 6 * 9 = 54
    // possibilities, so duplicates are certain to occur.
    for (int k = 0; k < n; ++k) lines.push_back({number(random), 1.0 + 0.25 * step(random)});
    Append(lines);
    kept += RBTreeInsert();
  }
  const LKOM_RBTree* t = Current_Lkom_Tree();
  EXPECT_EQ(t->n_nodes, kept);
  EXPECT_EQ(Generated_Lkom_Check()->n_lkom, kept);
  EXPECT_FALSE(t->nil->red);
  EXPECT_FALSE(t->root->red);
  // The root is a header node, and the actual tree hangs on its left. The check is fatal because
  // that node is read next.
  ASSERT_NE(t->root->left, t->nil);
  EXPECT_FALSE(t->root->left->red);
  EXPECT_GT(Check_Node(t, t->root->left), 0);
  std::vector<const LastkollektivNode*> walk;
  In_Order(t, t->root->left, walk);
  ASSERT_EQ(static_cast<int>(walk.size()), kept);
  // Strictly ascending neighbours prove both the order and that no two adjacent keys are equal.
  for (size_t i = 1; i < walk.size(); ++i) EXPECT_LT(Compare_Lkom(walk[i - 1], walk[i]), 0) << i;
  // No two kept combinations are equal (checked pairwise by list order).
  int pairs = 0;
  for (LastkollektivNode* a = Generated_Lkom_Check()->lkom_head; a; a = a->next)
    for (LastkollektivNode* b = a->next; b; b = b->next) pairs += Compare_Lkom(a, b) == 0;
  EXPECT_EQ(pairs, 0);
}

TEST_F(LkomTree, ListModeKeepsTheSameCombinations) {
  auto run = [](bool with_tree) {
    Clear_Scratch();
    // A value of 1 makes the creation of the tree fail, and the insertions then have to find
    // duplicates through the list alone.
    Fail_Lkom_Tree_Header(with_tree ? 0 : 1);
    EXPECT_EQ(Create_Lkom_Tree(), with_tree ? 1 : 0);
    std::mt19937 random(17);
    std::uniform_int_distribution<int> number(1, 4), step(0, 3);
    for (int i = 0; i < 1500; ++i) {
      // A braced list is evaluated from left to right, so both runs draw the same sequence from
      // the same seed. The second number is 5 to 8 and never meets the first, which is 1 to 4.
      Append({{number(random), 1.0 + 0.5 * step(random)}, {number(random) + 4, 1.35}});
      RBTreeInsert();
    }
    EXPECT_EQ(Lkom_Tree_Switch(), with_tree ? 1 : 0);  // the list mode clears the switch
    // Load case and factor are packed into one integer: case 3 with factor 1.5 becomes 315. The
    // values are copied out because the next run clears the list.
    std::vector<std::pair<int, int>> kept;
    for (LastkollektivNode* l = Generated_Lkom_Check()->lkom_head; l; l = l->next)
      kept.push_back({l->lines[0].lastfall * 100 + static_cast<int>(l->lines[0].factor * 10), l->lines[1].lastfall});
    Destroy_Lkom_Tree();
    return kept;
  };
  const auto by_tree = run(true);
  const auto by_list = run(false);
  // Compares the order too: both modes must keep the first occurrence of each combination, in the
  // order of arrival.
  EXPECT_EQ(by_tree, by_list);
  EXPECT_EQ(by_tree.size(), 4u * 4u * 4u);  // first number x factor step x second number
}
