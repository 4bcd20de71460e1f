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

int editor_open = 0;
Nachweis_Type_Filter type_filter = nullptr;
TreeView* view = nullptr;
int root_item = 0;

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
  const int handle = addTreeViewItem(view, parent, item);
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
  return !type_filter || (c->type && type_filter(c->type->number));
}

}  // namespace

void Set_Nachweis_Editor_Open(int open) { editor_open = open; }
int Nachweis_Editor_Is_Open() { return editor_open; }
void Set_Nachweis_Type_Filter(Nachweis_Type_Filter filter) { type_filter = filter; }
Nachweis_Type_Filter Get_Nachweis_Type_Filter() { return type_filter; }
TreeView* Nachweis_Tree_View() { return view; }
int Nachweis_Tree_Root() { return root_item; }

void Delete_Nachweis_Tree() {
  if (view) deleteTreeView(view);
  view = nullptr;
  root_item = 0;
}

void Build_Nachweis_Tree(int rebuild) {
  if (!editor_open) return;
  Nachweis_Current* cur = Nachweis_Current_Records();
  const int check_no = cur->check ? cur->check->number : -1;
  const int extr_no = cur->extr ? cur->extr->number : -1;
  const int lkom_no = cur->lkom ? cur->lkom->number : -1;
  const int gen_no = cur->gen ? cur->gen->number : -1;
  *cur = {};

  if (rebuild || !view) {
    Delete_Nachweis_Tree();
    view = newTreeView();
    if (view) Set_Nachweis_Tree_Pictures(view);
    TreeViewItem* root = view ? newTreeViewItemRecord("Nachweise", ROOT_FLAGS) : nullptr;
    root_item = root ? addTreeViewItem(view, 0, root) : 0;
    if (!root_item) {
      Free_Item(root);
      std::printf("Can't create NCHWTREEROOT\n");
      Delete_Nachweis_Tree();
      return;
    }
  }
  for (NachweisNode* c = First_Nachweis(); c; c = c->next) {
    if (!Offered(c)) continue;
    c->tree_item = Add_Item(root_item, c->number, c->name, c->tree_flags | TREEVIEW_OWNED, NACHWEIS_ITEM_CHECK, c);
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
  if (item) showTreeViewElement(view, item, 1);
}

void Clear_Nachweis_Tree(int redraw) {
  if (!editor_open || !view) return;
  clearTreeViewSelection(view);
  for (NachweisNode* c = First_Nachweis(); c; c = c->next) {
    for (Extremierungsvorschrift* e = c->extr_head; e; e = e->next) e->tree_item = 0;
    for (LastkollektivNode* l = c->lkom_head; l; l = l->next) l->tree_item = 0;
    // The generation rules' items go with their check's item; their handles
    // are reset too, so that none names a removed item.
    for (Generierungsvorschrift* g = c->gen_head; g; g = g->next) g->tree_item = 0;
    if (c->tree_item) removeTreeViewElement(view, c->tree_item);
    c->tree_item = 0;
  }
  if (redraw) redrawTreeView(view);
}

namespace {

// The checks' calculations reach this tree through their hooks from the
// start of every program that links it.
[[maybe_unused]] const bool tree_hooks_registered =
    (Set_Nachweis_Tree_Hooks({Nachweis_Editor_Is_Open, Clear_Nachweis_Tree, Build_Nachweis_Tree}), true);

}  // namespace
