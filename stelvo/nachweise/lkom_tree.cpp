// The red-black tree of the generated combinations (see lkom_tree.h).
#include "stelvo/nachweise/lkom_tree.h"

#include <cstdio>
#include <cstring>

#include "stelvo/core/alloc.h"
#include "stelvo/core/report.h"
#include "stelvo/nachweise/lkom_limits.h"
#include "stelvo/nachweise/nachweis_module.h"
#include "stelvo/nachweise/editor_tree.h"
#include "stelvo/nachweise/nachweis_screen_hooks.h"

namespace {

// The combination tree, its switch, whether the run has a progress bar and
// the header failure a test plants.
struct Baum {
  // Null before creation, after destruction and when creation failed.
  LKOM_RBTree* tree = nullptr;
  // Nonzero makes RBTreeInsert search the tree, 0 the list. Destroying the tree leaves it set; the
  // next insertion without a tree clears it.
  int tree_switch = 0;
  bool progress_shown = false;
  int fail_header = 0;
};
Baum B;

int Compare_Keys(const void* a, const void* b) {
  return Compare_Lkom(static_cast<const LastkollektivNode*>(a), static_cast<const LastkollektivNode*>(b));
}

// Lifts x's right child above x without changing the sorted order. That child must be a real node,
// not nil.
void Left_Rotate(LKOM_RBTree* t, Lkom_Tree_Node* x) {
  Lkom_Tree_Node* nil = t->nil;
  Lkom_Tree_Node* y = x->right;
  x->right = y->left;
  // nil is shared by all leaves, so its parent link is left alone.
  if (y->left != nil) y->left->parent = x;
  y->parent = x->parent;
  // Needs no special case for the top node, because its parent is the header's root sentinel,
  // whose left child it is.
  if (x == x->parent->left) x->parent->left = y;
  else x->parent->right = y;
  y->left = x;
  x->parent = y;
  Assert_Failed(!nil->red, "nil_node not red in LeftRotate");
}

// Mirror image of Left_Rotate, with the left child lifted.
void Right_Rotate(LKOM_RBTree* t, Lkom_Tree_Node* y) {
  Lkom_Tree_Node* nil = t->nil;
  Lkom_Tree_Node* x = y->left;
  y->left = x->right;
  if (x->right != nil) x->right->parent = y;
  x->parent = y->parent;
  if (y == y->parent->left) y->parent->left = x;
  else y->parent->right = x;
  x->right = y;
  y->parent = x;
  Assert_Failed(!nil->red, "nil_node not red in RightRotate");
}

// Places z as a leaf; false when an equal key is in the tree.
bool Tree_Insert_Help(LKOM_RBTree* t, Lkom_Tree_Node* z) {
  Lkom_Tree_Node* y = t->root;
  // The root sentinel carries no key; the real tree hangs at its left link.
  Lkom_Tree_Node* x = t->root->left;
  while (x != t->nil) {
    y = x;
    const int c = t->compare(x->key, z->key);
    if (c > 0) x = x->left;
    else if (c != 0 || t->allow_equal) x = x->right;
    else return false;
  }
  z->parent = y;
  // The sentinel is tested first because its key is null and must not reach the comparison.
  if (y == t->root || t->compare(y->key, z->key) > 0) y->left = z;
  else y->right = z;
  Assert_Failed(!t->nil->red, "nil_node not red in TreeInsertHelp");
  return true;
}

void Rebalance(LKOM_RBTree* t, Lkom_Tree_Node* x) {
  x->red = 1;
  // Restores the rule that a red node has no red parent. The loop ends at the top at the latest,
  // since the root sentinel is black, and a red parent is never the top node, so a grandparent
  // exists.
  while (x->parent->red) {
    Lkom_Tree_Node* p = x->parent;
    Lkom_Tree_Node* g = p->parent;
    const bool left = p == g->left;
    Lkom_Tree_Node* uncle = left ? g->right : g->left;
    if (uncle->red) {
      // With a red uncle, recolouring is enough here, but the grandparent turned red may now clash
      // with its own parent, so the check moves up two levels.
      p->red = uncle->red = 0;
      g->red = 1;
      x = g;
      continue;
    }
    // An inner grandchild is first rotated to the outside, so that the single rotation at the
    // grandparent below can finish the repair.
    if (x == (left ? p->right : p->left)) {
      x = p;
      left ? Left_Rotate(t, x) : Right_Rotate(t, x);
    }
    x->parent->red = 0;
    x->parent->parent->red = 1;
    left ? Right_Rotate(t, x->parent->parent) : Left_Rotate(t, x->parent->parent);
  }
  // Recolouring may have reached the top node, which has to be black.
  t->root->left->red = 0;
  Assert_Failed(!t->nil->red, "nil_node not red in RBTreeInsert");
  Assert_Failed(!t->root->red, "root not red in RBTreeInsert");
}

// The list mode: z is a duplicate when an earlier combination equals it.
bool Duplicate_In_List(LastkollektivNode* z, int* compared) {
  // The new combination is already in the list, so the search stops on reaching it and does not
  // compare it with itself.
  for (LastkollektivNode* l = z->owner->lkom_head; l && l != z; l = l->next) {
    ++*compared;
    if (Compare_Lkom(l, z) == 0) return true;
  }
  return false;
}

void Discard(LastkollektivNode* z) { Free_LastkollektivNode(z); }

void Show_Progress(int done) {
  if (!B.progress_shown || !Check_Editor_Open() || !Nachweis_Screens().progress_bar) return;
  int limit = 0;
  Get_Lkom_Limits(nullptr, &limit, nullptr, nullptr);
  // A limit of 0 shows nothing, which also avoids dividing by it; 50 of 200 gives 0.25.
  if (limit > 0) Nachweis_Screens().progress_bar(static_cast<double>(done) / limit);
}

}  // namespace

int Compare_Lkom(const LastkollektivNode* a, const LastkollektivNode* b) {
  // Orders by number of lines, then load case numbers, then factors, so factors are compared only
  // when all numbers agree. Lines are matched by position: the same load cases in another order
  // make a different combination.
  if (a->line_count != b->line_count) return a->line_count - b->line_count;
  if (a->line_count <= 0) return 0;
  for (int i = 0; i < a->line_count; ++i)
    if (a->lines[i].lastfall != b->lines[i].lastfall) return a->lines[i].lastfall - b->lines[i].lastfall;
  for (int i = 0; i < a->line_count; ++i) {
    const double d = a->lines[i].factor - b->lines[i].factor;
    if (d < -LKOM_FACTOR_TOLERANCE) return -1;
    if (d > LKOM_FACTOR_TOLERANCE) return 1;
  }
  return 0;
}

NachweisNode* Generated_Lkom_Check() {
  // One instance for the whole program, set up at the first call. Its list collects the generated
  // combinations, the newest at the tail.
  static NachweisNode check = [] {
    NachweisNode c = {};
    std::snprintf(c.name, sizeof c.name, "%-50s", "<automatisch generiert>");
    c.flags = NACHWEIS_AKTIV;
    return c;
  }();
  return &check;
}

int Create_Lkom_Tree() {
  Destroy_Lkom_Tree();
  // Set before the steps that can fail: after a failure RBTreeInsert finds no tree and turns to
  // the list search.
  B.tree_switch = 1;
  if (B.fail_header) return 0;
  B.tree = static_cast<LKOM_RBTree*>(QMUMalloc(__FILE__, __LINE__, "LKOM_RBTree", sizeof(LKOM_RBTree)));
  if (!B.tree) return 0;
  // The zeros make both sentinels black, refuse equal keys and leave the destroy callbacks null,
  // so removing the tree does not free the combinations it points to.
  std::memset(B.tree, 0, sizeof *B.tree);
  B.tree->compare = Compare_Keys;
  B.tree->nil = &B.tree->nil_node;
  B.tree->root = &B.tree->root_node;
  // An empty tree is one whose root->left is nil; nil points to itself, so following its links
  // stays valid.
  for (Lkom_Tree_Node* s : {B.tree->nil, B.tree->root}) s->left = s->right = s->parent = B.tree->nil;
  return 1;
}

LKOM_RBTree* Current_Lkom_Tree() { return B.tree; }
int Lkom_Tree_Switch() { return B.tree_switch; }

int RBTreeInsert() {
  // The caller must have appended the new combination to this check first. The result is 1 if it
  // stays and 0 if it was discarded as empty or a duplicate.
  LastkollektivNode* z = Generated_Lkom_Check()->lkom_tail;
  if (!z) return 0;
  if (z->line_count <= 0) {
    Discard(z);
    return 0;
  }
  if (B.tree_switch && !B.tree) B.tree_switch = 0;
  if (B.tree_switch) {
    auto* node = static_cast<Lkom_Tree_Node*>(QMUMalloc(__FILE__, __LINE__, "Lkom_Tree_Node", sizeof(Lkom_Tree_Node)));
    // Without memory for a node the combination stays in the list and 1 is returned, but the tree
    // does not know it.
    if (node) {
      *node = {z, nullptr, 0, B.tree->nil, B.tree->nil, B.tree->nil};
      if (!Tree_Insert_Help(B.tree, node)) {
        QMUFree(QMU_TAG, node);
        Discard(z);
        return 0;
      }
      B.tree->n_nodes++;
      Rebalance(B.tree, node);
    }
    Show_Progress(B.tree->n_nodes);
    return 1;
  }
  int compared = 0;
  if (Duplicate_In_List(z, &compared)) {
    Discard(z);
    return 0;
  }
  Show_Progress(compared);
  return 1;
}

void Free_Lkom_Tree_Nodes(LKOM_RBTree* t, Lkom_Tree_Node* node) {
  // nil lies inside the tree header and must not be freed by itself. Children go before their
  // parent, whose links are needed to reach them.
  if (!t || !node || node == t->nil) return;
  Free_Lkom_Tree_Nodes(t, node->left);
  Free_Lkom_Tree_Nodes(t, node->right);
  if (t->destroy_key) t->destroy_key(node->key);
  if (t->destroy_info) t->destroy_info(node->info);
  QMUFree(QMU_TAG, node);
}

void Destroy_Lkom_Tree() {
  if (!B.tree) return;
  Free_Lkom_Tree_Nodes(B.tree, B.tree->root->left);
  QMUFree(QMU_TAG, B.tree);
  B.tree = nullptr;
}

void Assert_Failed(int condition, const char* text) {
  // A nonzero condition means all is well, despite the name. A failure is only reported and
  // execution goes on.
  if (condition) return;
  char line[200];
  std::snprintf(line, sizeof line, "Assertion Failed: %s\n", text);
  Report_Status(line);
}

void Set_Lkom_Progress_Shown(int shown) { B.progress_shown = shown != 0; }
void Fail_Lkom_Tree_Header(int on) { B.fail_header = on; }
