// TreeBase, the sorted set of the library: a height-balanced (AVL) binary
// search tree of element words ordered by the traits' compare entry, whose
// registered cursors stay on their nodes while the tree is edited. Trees
// cannot be streamed. StrMap maps owned copies of key strings to caller's
// pointers.
#pragma once

#include "kestravo/toolkit/collection.h"

namespace toolkit {

struct TreeBaseNode {
  TreeBaseNode* parent = nullptr;
  TreeBaseNode* left = nullptr;
  TreeBaseNode* right = nullptr;
  Word element = nullptr;
  char balance = '=';  // '=' both subtrees equally high, 'L' / 'R' that side one higher
};

class TreeBase : public SortCltnBase {
  TOOLKIT_CLASS(TreeBase, SortCltnBase)
 public:
  explicit TreeBase(const ElementTraits* traits = nullptr) : SortCltnBase(traits) {}
  // Copies as clone does; no iterators.
  TreeBase(const TreeBase& other);
  TreeBase& operator=(const TreeBase&) = delete;
  ~TreeBase() override;

  Thing* newInstance() const override { return new TreeBase; }
  // The same shape, balance marks and traits, each element through
  // traits.copy. An element whose copy is null is left out with its
  // subtrees, and the copied nodes are then rebalanced into a valid tree.
  Thing* clone() const override { return new TreeBase(*this); }
  // Trees are not streamed: the writers and readers fail the stream, and a
  // reader leaves the tree empty with the default traits.
  TextReader textReader() const override;
  BinaryReader binaryReader() const override;
  void storeText(std::ostream& out) const override;
  void readText(std::istream& in) override;
  void storeBinary(std::streambuf& out) const override;
  void readBinary(std::streambuf& in) override;

  CltnCursor* newCursor() const override;
  void deleteCursor(CltnCursor* cursor) const override;
  void copyCursor(CltnCursor* destination, const CltnCursor* source) const override;
  void resetCursor(CltnCursor* cursor) const override;
  void cursorToEnd(CltnCursor* cursor) const override;
  bool atStart(const CltnCursor* cursor) const override;
  bool atEnd(const CltnCursor* cursor) const override;
  Word next(CltnCursor* cursor) const override;
  Word previous(CltnCursor* cursor) const override;
  Word peekNext(const CltnCursor* cursor) const override;
  Word peekPrevious(const CltnCursor* cursor) const override;
  Word removeNext(CltnCursor* cursor) override;
  Word removePrevious(CltnCursor* cursor) override;
  Word findNext(CltnCursor* cursor, Key key) const override;
  Word findPrevious(CltnCursor* cursor, Key key) const override;
  Word findNextOrdered(CltnCursor* cursor, OrderFunction function, const void* data) const override;
  Word findPreviousOrdered(CltnCursor* cursor, OrderFunction function, const void* data) const override;
  Word findNextIf(CltnCursor* cursor, Predicate predicate, const void* data) const override;
  Word findPreviousIf(CltnCursor* cursor, Predicate predicate, const void* data) const override;
  int32_t count() const override { return count_; }
  Word add(Word element) override;
  Word remove(Key key) override;
  void clear() override;
  Word find(Key key) const override;
  Word findOrdered(OrderFunction function, const void* data) const override;
  int32_t occurrencesOf(Key key) const override { return find(key) ? 1 : 0; }
  bool forEach(Visitor function, void* data) const override;
  bool isEmpty() const override { return count_ == 0; }
  Word first() const override { return first_ ? first_->element : nullptr; }
  Word last() const override { return last_ ? last_->element : nullptr; }
  Word removeFirst() override { return removeNode(first_); }
  Word removeLast() override { return removeNode(last_); }

  const TreeBaseNode* root() const { return root_; }
  const TreeBaseNode* firstNode() const { return first_; }
  const TreeBaseNode* lastNode() const { return last_; }

 private:
  struct Cursor : CltnCursor {
    explicit Cursor(TreeBaseNode* next = nullptr, TreeBaseNode* previous = nullptr)
        : next(next), previous(previous) {}
    TreeBaseNode* next;
    TreeBaseNode* previous;  // null: not known
  };
  static Cursor& cursorOf(CltnCursor* cursor) { return *static_cast<Cursor*>(cursor); }
  static const Cursor& cursorOf(const CltnCursor* cursor) { return *static_cast<const Cursor*>(cursor); }

  static TreeBaseNode* successor(TreeBaseNode* node);
  static TreeBaseNode* predecessor(TreeBaseNode* node);
  // The node before the cursor, remembered in it; null at the start.
  TreeBaseNode* nodeBefore(const CltnCursor* cursor) const;

  // Hangs the node into the tree; false when an equal element is present.
  bool insertNode(TreeBaseNode* node);
  void rebalanceAfterInsert(TreeBaseNode* parent, TreeBaseNode* child);
  // Takes the node out of the tree (the caller frees it).
  void unlinkNode(TreeBaseNode* node);
  void rebalanceAfterRemoval(TreeBaseNode* parent, bool leftLost);
  // Unlinks and frees the node, releases its element and returns it.
  Word removeNode(TreeBaseNode* node, CltnCursor* cursor = nullptr);
  void replaceChild(TreeBaseNode* parent, TreeBaseNode* old, TreeBaseNode* replacement);
  TreeBaseNode* rotateLeft(TreeBaseNode* node);
  TreeBaseNode* rotateRight(TreeBaseNode* node);
  // The double rotation lifting the inner grandchild of the node on its
  // heavy side; the marks follow the grandchild's.
  TreeBaseNode* rotateDouble(TreeBaseNode* node, char heavy);
  void deleteAll();
  void copyFrom(const TreeBase& other);
  // Searches of a three-way function from the cursor.
  template <class F>
  Word searchForward(CltnCursor* cursor, F f) const;
  template <class F>
  Word searchBackward(CltnCursor* cursor, F f) const;
  template <class F>
  TreeBaseNode* descend(F f) const;
  void failStreamedTree();

  TreeBaseNode* root_ = nullptr;
  TreeBaseNode* first_ = nullptr;
  TreeBaseNode* last_ = nullptr;
  int32_t count_ = 0;
};

// A map of owned key strings to caller's value pointers, in key order.
class StrMap : public TreeBase {
 public:
  StrMap();
  // False (and nothing stored) when the key is present.
  bool insert(const char* key, void* value);
  void* lookup(const char* key) const;
  // The value under the key (null when absent); its pair is removed.
  void* take(const char* key);
  using PairFunction = bool (*)(const char* key, void* value, void* data);
  // The pairs in ascending key order until the function gives false.
  bool forEachPair(PairFunction function, void* data) const;
  // Pairs of all maps currently taken from the shared pool.
  static int32_t pairsInUse();
};

}  // namespace toolkit
