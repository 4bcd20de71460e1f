// The editor's current object and its page (see page_dispatch.h).
#include "stelvo/loadeditor/page_dispatch.h"

#include "platform/widgets/treeview.h"
#include "platform/widgets/views.h"
#include "stelvo/loadeditor/editor_hooks.h"
#include "stelvo/loadstruktur/einwirk_args.h"
#include "stelvo/loadstruktur/load_structure.h"
#include "stelvo/loadeditor/load_tree.h"

namespace {

// Brings the tree's selection and the property page to the same object. The Show_ functions for
// nodes first mark the node's tree item, with item 0 clearing the selection, and then call the
// matching page hook, which may be unset. They do not set the model's current pointers themselves;
// a page does that through Set_Current_Object when it shows its node.
void Select_Item(int item) {
  TreeView* tree = Get_Load_Tree();
  if (!tree) return;
  if (item) showTreeViewElement(tree, item, 1);
  else clearTreeViewSelection(tree);
  redrawTreeView(tree);
}

}  // namespace

// Writes all four pointers, so the nulls passed for the other kinds are what ends their being
// current. Callers pass at most one node.
void Set_Current_Object(EinwirkungNode* e, LastfallordnerNode* o, LastfallNode* l, ImperfektionNode* m) {
  Load_Structure* s = Get_Load_Structure();
  s->einwirkungen.current = e;
  s->ordner.current = o;
  s->lastfaelle.current = l;
  s->imperfektionen.current = m;
}

void Clear_Current_Objects() { Set_Current_Object(nullptr, nullptr, nullptr, nullptr); }

void Select_Keys(int einwirkung, int lastfall, int imperfektion) {
  Set_Selected_Einwirkung(einwirkung);
  Set_Selected_Lastfall(lastfall);
  Set_Selected_Imperfektion(imperfektion);
}

// The node must not be null, since its tree item is read before anything else.
void Show_Einwirkung_Object(EinwirkungNode* node) {
  Select_Item(node->tree_item);
  if (auto show = Get_Editor_Page_Hooks()->show_einwirkung) show(node);
}

void Show_Ordner_Object(LastfallordnerNode* node) {
  Select_Item(node->tree_item);
  if (auto show = Get_Editor_Page_Hooks()->show_ordner) show(node);
}

void Show_Lastfall_Object(LastfallNode* node) {
  Select_Item(node->tree_item);
  if (auto show = Get_Editor_Page_Hooks()->show_lastfall) show(node);
}

void Show_Imperfektion_Object(ImperfektionNode* node) {
  Select_Item(node->tree_item);
  if (auto show = Get_Editor_Page_Hooks()->show_imperfektion) show(node);
}

void Show_No_Object() {
  Select_Item(0);
  if (auto show = Get_Editor_Page_Hooks()->show_empty) show();
}

void Show_Tree_Item_Object(TreeViewItem* item) {
  TreeView* tree = Get_Load_Tree();
  if (!tree || !item) return;
  // Takes the same way as a selection in the tree, so both have the same effect.
  Load_Tree_Event(tree, item, TREEVIEW_EVENT_SELECT, nullptr);
}
