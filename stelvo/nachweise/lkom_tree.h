// The index of one generator run over its kept combinations: a red-black
// tree keyed by the combinations, so that a new combination equal to an
// earlier one is found in logarithmic time and discarded. The tree never
// owns its keys; without a tree the same test walks the combination list.
#pragma once

struct LastkollektivNode;
struct NachweisNode;

struct Lkom_Tree_Node {
  void* key;
  void* info;
  int red;
  Lkom_Tree_Node *left, *right, *parent;
};

struct LKOM_RBTree {
  int allow_equal;
  int n_nodes;
  int (*compare)(const void* a, const void* b);
  void (*destroy_key)(void* key);
  void (*destroy_info)(void* info);
  Lkom_Tree_Node* root;  // sentinel; the real root is its left child
  Lkom_Tree_Node* nil;
  Lkom_Tree_Node root_node;
  Lkom_Tree_Node nil_node;
};

// Order of two combinations: line count, then the load-case numbers, then
// the factors (equal within LKOM_FACTOR_TOLERANCE).
constexpr double LKOM_FACTOR_TOLERANCE = 0.001;
int Compare_Lkom(const LastkollektivNode* a, const LastkollektivNode* b);

// The scratch check whose combination list receives a run's combinations;
// not linked into the module's checks.
NachweisNode* Generated_Lkom_Check();

// Starts a run's tree (an older one is destroyed first) and sets the tree
// switch; 0 when the header could not be had: the run then works by list.
int Create_Lkom_Tree();
LKOM_RBTree* Current_Lkom_Tree();
int Lkom_Tree_Switch();
// Keeps the scratch check's newest combination (1) or unlinks and frees it
// as a duplicate or for having no lines (0).
int RBTreeInsert();
void Free_Lkom_Tree_Nodes(LKOM_RBTree* tree, Lkom_Tree_Node* node);
void Destroy_Lkom_Tree();
// Shows "Assertion Failed: <text>" when the condition is 0; goes on.
void Assert_Failed(int condition, const char* text);

// Whether the run has a progress bar (Nachweis_Screens), moved on while the
// editor is open.
void Set_Lkom_Progress_Shown(int shown);
// Test hook: the next header allocations fail while set.
void Fail_Lkom_Tree_Header(int on);
