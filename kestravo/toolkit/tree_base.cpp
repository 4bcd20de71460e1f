/*
 * Keeps a sorted collection without duplicates in a height-balanced binary tree with parent links,
 * and builds StrMap, a map from strings to pointers, on top of it. Each node's mark names its
 * taller side, 'L' or 'R', or '=' for equal heights, and the heights may differ by one at most.
 * Insertion and removal link the node first and then walk up from its parent to restore the marks.
 * A cursor stands between two elements: next is authoritative, previous is a cache that may be
 * null. Registered cursors are corrected before nodes are unlinked, and first_ and last_ follow
 * every change.
 */
#include "kestravo/toolkit/tree_base.h"

#include <cstring>
#include <istream>
#include <ostream>
#include <vector>

#include "kestravo/toolkit/binfield.h"
#include "kestravo/toolkit/block_pool.h"

namespace toolkit {

namespace {

const TreeBase prototype;

TreeBaseNode* leftmost(TreeBaseNode* node) {
  while (node && node->left) node = node->left;
  return node;
}

TreeBaseNode* rightmost(TreeBaseNode* node) {
  while (node && node->right) node = node->right;
  return node;
}

Thing* readTreeText(std::istream& in) {
  // The stream is marked as failed, yet the caller still receives a new, empty tree.
  in.setstate(std::ios::badbit);
  return new TreeBase;
}

Thing* readTreeBinary(std::streambuf&) {
  binStreamOk = false;
  return new TreeBase;
}

}  // namespace

TOOLKIT_REGISTER_CLASS(TreeBase, &prototype, 17);

// ---- construction, copying, destruction ----

TreeBase::TreeBase(const TreeBase& other) : SortCltnBase(other) { copyFrom(other); }

TreeBase::~TreeBase() {
  detachIterators();
  deleteAll();
}

namespace {

// The subtree copied node by node; an element without a copy is left out
// with its subtrees.
TreeBaseNode* copySubtree(const TreeBaseNode* source, TreeBaseNode* parent, const ElementTraits& traits,
                          int32_t& count, bool& dropped) {
  if (!source) return nullptr;
  const Word element = traits.copy(source->element);
  if (!element) {
    dropped = true;
    return nullptr;
  }
  // The balance mark is copied unseen, which is right only if both subtrees are copied whole;
  // dropped tells copyFrom when that is not so.
  auto* node = new TreeBaseNode{parent, nullptr, nullptr, element, source->balance};
  ++count;
  node->left = copySubtree(source->left, node, traits, count, dropped);
  node->right = copySubtree(source->right, node, traits, count, dropped);
  return node;
}

// Links the nodes lo ... hi - 1 (in order) into a balanced subtree; its height.
int buildBalanced(const std::vector<TreeBaseNode*>& nodes, size_t lo, size_t hi, TreeBaseNode* parent,
                  TreeBaseNode*& out) {
  if (lo >= hi) {
    out = nullptr;
    return 0;
  }
  // The middle node becomes the root, so the two halves differ by one node at most. Four nodes
  // give index 2 on top, 0 and 1 on its left and 3 on its right: heights 2 and 1, mark 'L', result
  // 3.
  const size_t mid = lo + (hi - lo) / 2;
  TreeBaseNode* node = nodes[mid];
  node->parent = parent;
  const int hl = buildBalanced(nodes, lo, mid, node, node->left);
  const int hr = buildBalanced(nodes, mid + 1, hi, node, node->right);
  node->balance = hl == hr ? '=' : hl > hr ? 'L' : 'R';
  out = node;
  return (hl > hr ? hl : hr) + 1;
}

}  // namespace

void TreeBase::copyFrom(const TreeBase& other) {
  bool dropped = false;
  root_ = copySubtree(other.root_, nullptr, *traits_, count_, dropped);
  if (dropped) {
    // The copied marks no longer match the shape: rebuild it balanced.
    std::vector<TreeBaseNode*> nodes;
    nodes.reserve(size_t(count_));
    // The nodes are gathered before relinking, because successor follows the very links that
    // buildBalanced overwrites.
    for (TreeBaseNode* n = leftmost(root_); n; n = successor(n)) nodes.push_back(n);
    buildBalanced(nodes, 0, nodes.size(), nullptr, root_);
  }
  first_ = leftmost(root_);
  last_ = rightmost(root_);
}

// Removes leaf after leaf without recursion: it goes down to a leaf, deletes it and resumes at the
// parent, which becomes a leaf in its turn. Cursors are not touched, so callers must detach or
// reset them.
void TreeBase::deleteAll() {
  TreeBaseNode* node = root_;
  while (node) {
    if (node->left) {
      node = node->left;
    } else if (node->right) {
      node = node->right;
    } else {
      TreeBaseNode* parent = node->parent;
      // Without clearing this link the walk would go down into the deleted child again.
      if (parent) (parent->left == node ? parent->left : parent->right) = nullptr;
      const Word element = node->element;
      delete node;
      if (traits_->release) traits_->release(element);
      --count_;
      node = parent;
    }
  }
  root_ = first_ = last_ = nullptr;
  count_ = 0;
}

void TreeBase::clear() {
  deleteAll();
  // The cursors stay registered with the emptied tree, so they must not keep pointers to deleted
  // nodes.
  forEachRegisteredCursor([](CltnCursor* c) { cursorOf(c) = Cursor(); });
}

// ---- streams: trees are not stored ----

TextReader TreeBase::textReader() const { return readTreeText; }
BinaryReader TreeBase::binaryReader() const { return readTreeBinary; }
void TreeBase::storeText(std::ostream& out) const { out.setstate(std::ios::badbit); }
void TreeBase::storeBinary(std::streambuf&) const { binStreamOk = false; }

void TreeBase::failStreamedTree() {
  detachIterators();
  deleteAll();
  // Changed only after deleteAll, which has to release the old elements with the traits they were
  // stored under.
  traits_ = &defaultElementTraits;
}

void TreeBase::readText(std::istream& in) {
  failStreamedTree();
  in.setstate(std::ios::badbit);
}

void TreeBase::readBinary(std::streambuf&) {
  failStreamedTree();
  binStreamOk = false;
}

// ---- navigation ----

TreeBaseNode* TreeBase::successor(TreeBaseNode* node) {
  // The next node in order is the leftmost one of the right subtree. Without a right subtree it is
  // the first ancestor reached from its left side, or null after the last node. The node must not
  // be null.
  if (node->right) return leftmost(node->right);
  while (node->parent && node->parent->right == node) node = node->parent;
  return node->parent;
}

TreeBaseNode* TreeBase::predecessor(TreeBaseNode* node) {
  if (node->left) return rightmost(node->left);
  while (node->parent && node->parent->left == node) node = node->parent;
  return node->parent;
}

TreeBaseNode* TreeBase::nodeBefore(const CltnCursor* cursor) const {
  auto& c = const_cast<Cursor&>(cursorOf(cursor));  // the remembered node is a cache
  // This test comes first because a null previous means not known, not absent. It also covers the
  // empty tree, where both pointers are null.
  if (c.next == first_) return nullptr;
  // A null next means the cursor is at the end, so the node before it is last_.
  if (!c.previous) c.previous = c.next ? predecessor(c.next) : last_;
  return c.previous;
}

CltnCursor* TreeBase::newCursor() const {
  auto* c = new Cursor;
  c->next = first_;
  return c;
}
void TreeBase::deleteCursor(CltnCursor* cursor) const { delete static_cast<Cursor*>(cursor); }
void TreeBase::copyCursor(CltnCursor* destination, const CltnCursor* source) const {
  cursorOf(destination) = cursorOf(source);
}
void TreeBase::resetCursor(CltnCursor* cursor) const { cursorOf(cursor) = Cursor(first_, nullptr); }
void TreeBase::cursorToEnd(CltnCursor* cursor) const { cursorOf(cursor) = Cursor(nullptr, last_); }
bool TreeBase::atStart(const CltnCursor* cursor) const { return cursorOf(cursor).next == first_; }
bool TreeBase::atEnd(const CltnCursor* cursor) const { return !cursorOf(cursor).next; }

Word TreeBase::next(CltnCursor* cursor) const {
  Cursor& c = cursorOf(cursor);
  if (!c.next) return nullptr;
  // With 1 2 3 and the cursor before 2, next becomes 3, previous becomes 2, and 2 is returned.
  c.previous = c.next;
  c.next = successor(c.next);
  return c.previous->element;
}

Word TreeBase::previous(CltnCursor* cursor) const {
  TreeBaseNode* node = nodeBefore(cursor);
  if (!node) return nullptr;
  // The cursor now stands before the returned node; what precedes that is looked up when needed.
  cursorOf(cursor) = Cursor(node, nullptr);
  return node->element;
}

Word TreeBase::peekNext(const CltnCursor* cursor) const {
  const TreeBaseNode* node = cursorOf(cursor).next;
  return node ? node->element : nullptr;
}

Word TreeBase::peekPrevious(const CltnCursor* cursor) const {
  const TreeBaseNode* node = nodeBefore(cursor);
  return node ? node->element : nullptr;
}

Word TreeBase::findNextIf(CltnCursor* cursor, Predicate predicate, const void* data) const {
  // Null can serve as the end mark because add refuses null elements. After a match the cursor
  // stands just behind it, so a repeated call finds the following one.
  while (Word element = next(cursor)) {
    if (predicate(element, data)) return element;
  }
  return nullptr;
}

Word TreeBase::findPreviousIf(CltnCursor* cursor, Predicate predicate, const void* data) const {
  while (Word element = previous(cursor)) {
    if (predicate(element, data)) return element;
  }
  return nullptr;
}

bool TreeBase::forEach(Visitor function, void* data) const {
  // The successor is read after the call, so the function must not remove the element it is given.
  for (TreeBaseNode* n = first_; n; n = successor(n)) {
    if (!function(n->element, data)) return false;
  }
  return true;
}

// ---- searches ----

template <class F>
TreeBaseNode* TreeBase::descend(F f) const {
  TreeBaseNode* node = root_;
  while (node) {
    // The result tells where the element lies relative to the sought one: negative means before
    // it, so the search goes right. The order behind f must agree with the order of the tree.
    const int r = f(node->element);
    if (r == 0) return node;
    node = r < 0 ? node->right : node->left;
  }
  return nullptr;
}

template <class F>
Word TreeBase::searchForward(CltnCursor* cursor, F f) const {
  Cursor& c = cursorOf(cursor);
  if (!c.next) return nullptr;
  const int r = f(c.next->element);
  // The next element already lies beyond the sought one, so nothing ahead can match and the cursor
  // stays put.
  if (r > 0) return nullptr;
  if (r == 0) return next(cursor);
  const int atLast = f(last_->element);
  // When nothing lies beyond the sought element, the cursor goes to the end without a descent.
  if (atLast <= 0) {
    c = Cursor(nullptr, last_);
    return atLast == 0 ? last_->element : nullptr;
  }
  // Descent: the last node where it went left lies just after the sought one.
  TreeBaseNode* after = nullptr;
  // The descent may start at the root, since the sought place is known to lie ahead of the cursor.
  // In 10 20 30 40, seeking 25 from the start ends with after at 30: the cursor stands before 30
  // and the result is null.
  for (TreeBaseNode* node = root_; node;) {
    const int rn = f(node->element);
    if (rn == 0) {
      c = Cursor(successor(node), node);
      return node->element;
    }
    if (rn > 0) {
      after = node;
      node = node->left;
    } else {
      node = node->right;
    }
  }
  // after is set by now, because last_ lies beyond the sought element and the descent must have
  // gone left at least once.
  c = Cursor(after, nullptr);
  return nullptr;
}

template <class F>
Word TreeBase::searchBackward(CltnCursor* cursor, F f) const {
  // Mirror of searchForward, working from the node before the cursor. After a match the cursor
  // stands before the element found, so a repeated call goes on backwards.
  TreeBaseNode* before = nodeBefore(cursor);
  if (!before) return nullptr;
  Cursor& c = cursorOf(cursor);
  const int r = f(before->element);
  if (r < 0) return nullptr;
  if (r == 0) return previous(cursor);
  const int atFirst = f(first_->element);
  if (atFirst >= 0) {
    c = Cursor(first_, nullptr);
    return atFirst == 0 ? first_->element : nullptr;
  }
  // Descent: the last node where it went right lies just before the sought one.
  TreeBaseNode* below = nullptr;
  for (TreeBaseNode* node = root_; node;) {
    const int rn = f(node->element);
    if (rn == 0) {
      c = Cursor(node, nullptr);
      return node->element;
    }
    if (rn < 0) {
      below = node;
      node = node->right;
    } else {
      node = node->left;
    }
  }
  // Seeking 25 backwards from the end of 10 20 30 40 leaves below at 20, so the cursor rests
  // between 20 and 30.
  c = Cursor(successor(below), below);
  return nullptr;
}

namespace {
// The traits' comparison with a key, keeping its key.
struct KeyOrder {
  const ElementTraits* traits;
  Key key;
  int operator()(Word element) const { return traits->compare(element, key); }
};
struct FunctionOrder {
  OrderFunction function;
  const void* data;
  int operator()(Word element) const { return function(element, data); }
};
}  // namespace

Word TreeBase::findNext(CltnCursor* cursor, Key key) const { return searchForward(cursor, KeyOrder{traits_, key}); }
Word TreeBase::findPrevious(CltnCursor* cursor, Key key) const {
  return searchBackward(cursor, KeyOrder{traits_, key});
}
Word TreeBase::findNextOrdered(CltnCursor* cursor, OrderFunction function, const void* data) const {
  return searchForward(cursor, FunctionOrder{function, data});
}
Word TreeBase::findPreviousOrdered(CltnCursor* cursor, OrderFunction function, const void* data) const {
  return searchBackward(cursor, FunctionOrder{function, data});
}

Word TreeBase::find(Key key) const {
  const TreeBaseNode* node = descend(KeyOrder{traits_, key});
  return node ? node->element : nullptr;
}

Word TreeBase::findOrdered(OrderFunction function, const void* data) const {
  const TreeBaseNode* node = descend(FunctionOrder{function, data});
  return node ? node->element : nullptr;
}

// ---- rotations ----

void TreeBase::replaceChild(TreeBaseNode* parent, TreeBaseNode* old, TreeBaseNode* replacement) {
  // No parent means that old was the root. A null replacement is allowed and just empties the
  // place.
  if (!parent) {
    root_ = replacement;
  } else if (parent->left == old) {
    parent->left = replacement;
  } else {
    parent->right = replacement;
  }
  if (replacement) replacement->parent = parent;
}

// The node must have a right child, which rises into its place. With 10 above 20 and 15 on the
// left of 20, 20 comes out on top, 10 on its left, and 15 on the right of 10. Balance marks are
// left to the caller.
TreeBaseNode* TreeBase::rotateLeft(TreeBaseNode* node) {
  TreeBaseNode* lifted = node->right;
  node->right = lifted->left;
  if (lifted->left) lifted->left->parent = node;
  // Must come before node->parent is overwritten, since it uses the old parent to hook in the
  // lifted node.
  replaceChild(node->parent, node, lifted);
  lifted->left = node;
  node->parent = lifted;
  return lifted;
}

TreeBaseNode* TreeBase::rotateRight(TreeBaseNode* node) {
  TreeBaseNode* lifted = node->left;
  node->left = lifted->right;
  if (lifted->right) lifted->right->parent = node;
  replaceChild(node->parent, node, lifted);
  lifted->right = node;
  node->parent = lifted;
  return lifted;
}

// Used when the heavy child leans inwards, so its inner child exists and rises two levels. From 30
// with left child 10, whose right child is 20, it makes 20 the top over 10 and 30.
TreeBaseNode* TreeBase::rotateDouble(TreeBaseNode* node, char heavy) {
  TreeBaseNode* child = heavy == 'L' ? node->left : node->right;
  TreeBaseNode* grand = heavy == 'L' ? child->right : child->left;
  if (heavy == 'L') {
    rotateLeft(child);
    rotateRight(node);
  } else {
    rotateRight(child);
    rotateLeft(node);
  }
  const char outer = heavy, inner = heavy == 'L' ? 'R' : 'L';
  // The two lower nodes share out the subtrees of grand. The one that receives the shorter subtree
  // leans away from it; if grand was even, both come out even.
  node->balance = grand->balance == outer ? inner : '=';
  child->balance = grand->balance == inner ? outer : '=';
  grand->balance = '=';
  return grand;
}

// ---- insertion ----

Word TreeBase::add(Word element) {
  if (!element) return nullptr;
  auto* node = new TreeBaseNode;
  node->element = element;
  // On success the tree holds the element as given, without copying it. Null means refused as a
  // duplicate, and the element remains the caller's.
  if (insertNode(node)) return element;
  delete node;
  return nullptr;
}

bool TreeBase::insertNode(TreeBaseNode* node) {
  node->left = node->right = nullptr;
  node->balance = '=';
  if (!root_) {
    node->parent = nullptr;
    root_ = first_ = last_ = node;
    count_ = 1;
    // In a tree that was empty, registered cursors end up before the first element.
    forEachRegisteredCursor([node](CltnCursor* c) { cursorOf(c).next = node; });
    return true;
  }
  // The new node may come between a cursor's two neighbours, so the cached one is forgotten. next
  // remains valid, and an element inserted right before it lies behind the cursor.
  forEachRegisteredCursor([](CltnCursor* c) { cursorOf(c).previous = nullptr; });
  const Key key = traits_->key(node->element);
  TreeBaseNode* parent = nullptr;
  bool left = false;
  // The ends are tried first, so sorted input finds its place in two comparisons at most. first_
  // has no left child and last_ no right child, so the node can be attached there directly.
  const int c = traits_->compare(first_->element, key);
  if (c > 0) {
    parent = first_;
    left = true;
  } else if (c < 0) {
    const int c2 = traits_->compare(last_->element, key);
    if (c2 < 0) {
      parent = last_;
    } else if (c2 > 0) {
      for (TreeBaseNode* n = root_; n;) {
        const int r = traits_->compare(n->element, key);
        // An equal element leaves parent null, and the insertion is refused below.
        if (r == 0) break;
        TreeBaseNode* down = r > 0 ? n->left : n->right;
        if (!down) {
          parent = n;
          left = r > 0;
        }
        n = down;
      }
    }
  }
  if (traits_->releaseKey) traits_->releaseKey(node->element, key);
  if (!parent) return false;
  node->parent = parent;
  (left ? parent->left : parent->right) = node;
  if (left && parent == first_) first_ = node;
  if (!left && parent == last_) last_ = node;
  ++count_;
  rebalanceAfterInsert(parent, node);
  return true;
}

// On entry the subtree of child has grown by one level. An even parent starts to lean and passes
// the growth upwards; one that leaned the other way absorbs it.
void TreeBase::rebalanceAfterInsert(TreeBaseNode* parent, TreeBaseNode* child) {
  for (;;) {
    const char side = child == parent->left ? 'L' : 'R';
    if (parent->balance == '=') {
      parent->balance = side;
      if (!parent->parent) return;
      child = parent;
      parent = parent->parent;
      continue;
    }
    if (parent->balance != side) {
      parent->balance = '=';
      return;
    }
    // Adding 1, 2, 3 brings the walk to 1, already marked 'R', with child 2 also 'R': one left
    // rotation puts 2 on top. The subtree then has its old height, so the walk can stop.
    if (child->balance == side) {
      side == 'L' ? rotateRight(parent) : rotateLeft(parent);
      parent->balance = child->balance = '=';
    } else {
      rotateDouble(parent, side);
    }
    return;
  }
}

// ---- removal ----

void TreeBase::unlinkNode(TreeBaseNode* node) {
  if (--count_ == 0) {
    root_ = first_ = last_ = nullptr;
    forEachRegisteredCursor([](CltnCursor* c) { cursorOf(c) = Cursor(); });
    return;
  }
  // Done before the links change, because successor needs the old shape.
  forEachRegisteredCursor([node](CltnCursor* cur) {
    Cursor& c = cursorOf(cur);
    if (c.next == node) {
      c.next = successor(node);
      c.previous = nullptr;
    } else if (c.previous == node) {
      c.previous = nullptr;
    }
  });
  // The first node has no left child, so its follower is in its right subtree or is its parent.
  // The line for last_ mirrors this.
  if (node == first_) first_ = node->right ? leftmost(node->right) : node->parent;
  if (node == last_) last_ = node->left ? rightmost(node->left) : node->parent;

  if (node->left && node->right) {
    // The successor takes the node's place; the node takes the successor's.
    TreeBaseNode* s = leftmost(node->right);
    TreeBaseNode* sParent = s->parent;
    TreeBaseNode* sRight = s->right;
    // The two nodes trade marks as well as places, since a mark belongs to the position. Nodes are
    // moved rather than elements, so cursors on other nodes stay right.
    const char sBalance = s->balance;
    replaceChild(node->parent, node, s);
    s->left = node->left;
    s->left->parent = s;
    s->balance = node->balance;
    // When the successor is the node's own right child, the general case would make it a child of
    // itself.
    if (sParent == node) {
      s->right = node;
      node->parent = s;
    } else {
      s->right = node->right;
      s->right->parent = s;
      sParent->left = node;
      node->parent = sParent;
    }
    node->left = nullptr;
    node->right = sRight;
    if (sRight) sRight->parent = node;
    node->balance = sBalance;
  }
  TreeBaseNode* parent = node->parent;
  // Read before replaceChild, after which the parent no longer points to the node.
  const bool leftLost = parent && parent->left == node;
  // At most one child is left by now, so it can move up directly.
  replaceChild(parent, node, node->left ? node->left : node->right);
  node->parent = node->left = node->right = nullptr;
  if (parent) rebalanceAfterRemoval(parent, leftLost);
}

// On entry the named side of parent has lost one level. Unlike insertion, a rotation here may
// itself shorten the subtree, so the walk can go on up to the root.
void TreeBase::rebalanceAfterRemoval(TreeBaseNode* parent, bool leftLost) {
  while (parent) {
    const char lost = leftLost ? 'L' : 'R';
    TreeBaseNode* top = parent;
    // An even parent keeps its height when one side shrinks, so nothing above changes.
    if (parent->balance == '=') {
      parent->balance = leftLost ? 'R' : 'L';
      return;
    }
    if (parent->balance == lost) {
      // The taller side shrank, so the whole subtree is one level lower and the walk goes on.
      parent->balance = '=';
    } else {
      const char heavy = parent->balance;
      TreeBaseNode* child = heavy == 'L' ? parent->left : parent->right;
      if (child->balance == '=') {
        heavy == 'L' ? rotateRight(parent) : rotateLeft(parent);
        child->balance = lost;  // the parent keeps its lean; the height is unchanged
        return;
      }
      if (child->balance == heavy) {
        top = heavy == 'L' ? rotateRight(parent) : rotateLeft(parent);
        parent->balance = child->balance = '=';
      } else {
        top = rotateDouble(parent, heavy);
      }
    }
    TreeBaseNode* above = top->parent;
    if (!above) return;
    // Asked of top, not parent, because after a rotation top is the node that hangs in this place.
    leftLost = above->left == top;
    parent = above;
  }
}

Word TreeBase::removeNode(TreeBaseNode* node, CltnCursor* cursor) {
  if (!node) return nullptr;
  // Fetched now, as unlinkNode clears the node's links.
  TreeBaseNode* after = successor(node);
  // unlinkNode corrects registered cursors only; a caller's unregistered one is put right below.
  const bool fixHere = cursor && !isRegistered(cursor);
  unlinkNode(node);
  if (fixHere) {
    Cursor& c = cursorOf(cursor);
    if (c.next == node) c.next = after;
    if (c.previous == node) c.previous = nullptr;
  }
  const Word element = node->element;
  delete node;
  // With a release function in the traits the returned element may already be gone, as a StrMap
  // pair is; the result then tells only that something was removed.
  if (traits_->release) traits_->release(element);
  return element;
}

Word TreeBase::removeNext(CltnCursor* cursor) { return removeNode(cursorOf(cursor).next, cursor); }
Word TreeBase::removePrevious(CltnCursor* cursor) { return removeNode(nodeBefore(cursor), cursor); }
Word TreeBase::remove(Key key) { return removeNode(descend(KeyOrder{traits_, key})); }

// ---- StrMap ----

namespace {

struct StrMapPair {
  // A private copy owned by the pair and deleted by strRelease.
  char* key;
  // Kept as given; releasing the pair does not delete it.
  void* value;
};

// Shared by all maps from first use to the end of the run.
BlockPool& strPairPool() {
  // The pool is not deleted, so maps with static lifetime can still give pairs back while the
  // program ends.
  static BlockPool* const pool = new BlockPool(sizeof(StrMapPair), 30);
  return *pool;
}

StrMapPair* strPairOf(Word element) { return static_cast<StrMapPair*>(element); }

StrMapPair* newStrPair(const char* key, void* value) {
  auto* pair = static_cast<StrMapPair*>(strPairPool().alloc());
  if (!pair) return nullptr;
  // Counts the terminating zero too: "ab" takes 3 bytes.
  const size_t n = std::strlen(key) + 1;
  pair->key = new char[n];
  std::memcpy(pair->key, key, n);
  pair->value = value;
  return pair;
}

uint32_t strHash(Key key) { return uint32_t(numberOf(key)); }
Key strKey(Word element) { return strPairOf(element)->key; }
// The copy has its own key but shares the value pointer with the original.
Word strCopy(Word element) { return newStrPair(strPairOf(element)->key, strPairOf(element)->value); }
void strRelease(Word element) {
  delete[] strPairOf(element)->key;
  strPairPool().free(element);
}
// The element comes first, so a negative result means that it sorts before the key, as descend
// expects. The order is by bytes and case matters.
int strCompare(Word element, Key key) { return std::strcmp(strPairOf(element)->key, static_cast<const char*>(key)); }
bool strIsEqual(Word element, Key key) { return strCompare(element, key) == 0; }

// No function is needed to release a key, since strKey lends the pair's own string; insertNode
// checks for the null.
constinit const ElementTraits strMapTraits{
    strHash,    strKey,     nullptr,    elementDefaults::same, strCopy,
    strRelease, strCompare, strIsEqual, nullptr,               nullptr,
    elementDefaults::readText, elementDefaults::readBinary, elementDefaults::writeText, elementDefaults::writeBinary};

}  // namespace

StrMap::StrMap() : TreeBase(&strMapTraits) {}

bool StrMap::insert(const char* key, void* value) {
  if (!key) return false;
  StrMapPair* pair = newStrPair(key, value);
  if (!pair) return false;
  // A key already present keeps its old value; the new pair is then released here and the result
  // is false.
  if (add(pair)) return true;
  strRelease(pair);
  return false;
}

void* StrMap::lookup(const char* key) const {
  const Word pair = key ? find(key) : nullptr;
  return pair ? strPairOf(pair)->value : nullptr;
}

void* StrMap::take(const char* key) {
  // Read before remove, which frees the pair.
  void* value = lookup(key);
  // A null value looks like a missing key to lookup, so a second search decides whether there is a
  // pair to remove.
  if (value || (key && find(key))) remove(key);
  return value;
}

bool StrMap::forEachPair(PairFunction function, void* data) const {
  struct Call {
    PairFunction function;
    void* data;
  } call{function, data};
  // forEach passes on a single data pointer, so call bundles the function with its data; it may
  // live on the stack because forEach finishes first. The function must not remove the pair it is
  // given.
  return forEach(
      [](Word element, void* d) {
        const auto& c = *static_cast<Call*>(d);
        return c.function(strPairOf(element)->key, strPairOf(element)->value, c.data);
      },
      &call);
}

// Counts the pairs of all maps together, since they share one pool.
int32_t StrMap::pairsInUse() { return strPairPool().inUse(); }

}  // namespace toolkit
