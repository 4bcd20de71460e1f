// The check editor's tree (see nachweis_tree.h).
#include "stelvo/nachweise_dialoge/nachweis_tree.h"

#include <cstdio>
#include <cstdlib>

#include "platform/widgets/treeview.h"
#include "platform/widgets/views.h"
#include "stelvo/core/texttool.h"
#include "stelvo/nachweise/editor_tree.h"
#include "stelvo/nachweise_dialoge/editor_pictures.h"
#include "stelvo/nachweise/nachweis_module.h"
#include "stelvo/nachweise/nachweis_typen.h"

namespace {

constexpr int ROOT_FLAGS = TREEVIEW_OWNED | TREEVIEW_OPEN;  // 32770

// Whether the editor shows the tree, the filter of the types it lists, the
// tree view and its root item.
struct Baum {
  int editor_open = 0;
  Nachweis_Type_Filter type_filter = nullptr;
  TreeView* view = nullptr;
  int root_item = 0;
};
Baum B;

// A record the tree did not take (made with malloc, as the tree frees them).
void Free_Item(TreeViewItem* item) {
  if (!item) return;
  std::free(item->text);
  std::free(item);
}

// Adds "<number>: <trimmed name>" under parent; the item's handle (0 on failure).
int Add_Item(int parent, int number, const char* name, int flags, int kind, void* record) {
  char text[80];
  std::snprintf(text, sizeof text, "%d: %s", number, Trim_Copy(name));
  TreeViewItem* item = newTreeViewItemRecord(text, flags, kind, record);
  if (!item) return 0;
  const int handle = addTreeViewItem(B.view, parent, item);
  if (!handle) Free_Item(item);
  return handle;
}

template <typename T>
T* Find_Number(T* first, int number) {
  for (T* r = first; r; r = r->next)
    if (r->number == number) return r;
  return nullptr;
}

bool Offered(const NachweisNode* c) {
  return !B.type_filter || (c->type && B.type_filter(c->type->number));
}

}  // namespace

void Set_Nachweis_Editor_Open(int open) { B.editor_open = open; }
int Nachweis_Editor_Is_Open() { return B.editor_open; }
void Set_Nachweis_Type_Filter(Nachweis_Type_Filter filter) { B.type_filter = filter; }
Nachweis_Type_Filter Get_Nachweis_Type_Filter() { return B.type_filter; }
TreeView* Nachweis_Tree_View() { return B.view; }
int Nachweis_Tree_Root() { return B.root_item; }

void Delete_Nachweis_Tree() {
  if (B.view) deleteTreeView(B.view);
  B.view = nullptr;
  B.root_item = 0;
}

void Reset_Nachweis_Tree() {
  Delete_Nachweis_Tree();
  B = Baum{};
}

void Build_Nachweis_Tree(int rebuild) {
  if (!B.editor_open) return;
  Nachweis_Current* cur = Nachweis_Current_Records();
  const int check_no = cur->check ? cur->check->number : -1;
  const int extr_no = cur->extr ? cur->extr->number : -1;
  const int lkom_no = cur->lkom ? cur->lkom->number : -1;
  const int gen_no = cur->gen ? cur->gen->number : -1;
  *cur = {};

  if (rebuild || !B.view) {
    Delete_Nachweis_Tree();
    B.view = newTreeView();
    if (B.view) Set_Nachweis_Tree_Pictures(B.view);
    TreeViewItem* root = B.view ? newTreeViewItemRecord("Nachweise", ROOT_FLAGS) : nullptr;
    B.root_item = root ? addTreeViewItem(B.view, 0, root) : 0;
    if (!B.root_item) {
      Free_Item(root);
      std::printf("Can't create NCHWTREEROOT\n");
      Delete_Nachweis_Tree();
      return;
    }
  }
  for (NachweisNode* c = First_Nachweis(); c; c = c->next) {
    if (!Offered(c)) continue;
    c->tree_item = Add_Item(B.root_item, c->number, c->name, c->tree_flags | TREEVIEW_OWNED, NACHWEIS_ITEM_CHECK, c);
    if (!c->tree_item) continue;
    for (Extremierungsvorschrift* e = c->extr_head; e; e = e->next)
      e->tree_item = Add_Item(c->tree_item, e->number, e->name, TREEVIEW_OWNED, NACHWEIS_ITEM_EXTR, e);
    for (LastkollektivNode* l = c->lkom_head; l; l = l->next)
      l->tree_item = Add_Item(c->tree_item, l->number, l->name, TREEVIEW_OWNED, NACHWEIS_ITEM_LKOM, l);
    for (Generierungsvorschrift* g = c->gen_head; g; g = g->next)
      g->tree_item = Add_Item(c->tree_item, g->number, g->name, TREEVIEW_OWNED, NACHWEIS_ITEM_GEN, g);
  }

  // Select the record that was current before, found again by its number.
  NachweisNode* check = check_no >= 0 ? Find_Number(First_Nachweis(), check_no) : nullptr;
  if (!check || !check->tree_item) return;
  cur->check = check;
  int item = check->tree_item;
  if ((cur->extr = extr_no >= 0 ? Find_Number(check->extr_head, extr_no) : nullptr)) item = cur->extr->tree_item;
  if ((cur->lkom = lkom_no >= 0 ? Find_Number(check->lkom_head, lkom_no) : nullptr)) item = cur->lkom->tree_item;
  if ((cur->gen = gen_no >= 0 ? Find_Number(check->gen_head, gen_no) : nullptr)) item = cur->gen->tree_item;
  if (item) showTreeViewElement(B.view, item, 1);
}

void Clear_Nachweis_Tree(int redraw) {
  if (!B.editor_open || !B.view) return;
  clearTreeViewSelection(B.view);
  for (NachweisNode* c = First_Nachweis(); c; c = c->next) {
    for (Extremierungsvorschrift* e = c->extr_head; e; e = e->next) e->tree_item = 0;
    for (LastkollektivNode* l = c->lkom_head; l; l = l->next) l->tree_item = 0;
    // The generation rules' items go with their check's item; their handles
    // are reset too, so that none names a removed item.
    for (Generierungsvorschrift* g = c->gen_head; g; g = g->next) g->tree_item = 0;
    if (c->tree_item) removeTreeViewElement(B.view, c->tree_item);
    c->tree_item = 0;
  }
  if (redraw) redrawTreeView(B.view);
}

namespace {

// The checks' calculations reach this tree through their hooks from the
// start of every program that links it.
[[maybe_unused]] const bool tree_hooks_registered =
    (Set_Nachweis_Tree_Hooks({Nachweis_Editor_Is_Open, Clear_Nachweis_Tree, Build_Nachweis_Tree}), true);

}  // namespace
