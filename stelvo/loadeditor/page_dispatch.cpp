// The editor's current object and its page (see page_dispatch.h).
#include "stelvo/loadeditor/page_dispatch.h"

#include "platform/widgets/treeview.h"
#include "platform/widgets/views.h"
#include "stelvo/loadeditor/editor_hooks.h"
#include "stelvo/loadeditor/einwirk_args.h"
#include "stelvo/loadeditor/load_structure.h"
#include "stelvo/loadeditor/load_tree.h"

namespace {

// The keys of the shown objects, which the editor hands back at its end.
void Select_Keys(int action, int lastfall, int imperfektion) {
  Set_Selected_Einwirkung(action);
  Set_Selected_Lastfall(lastfall);
  Set_Selected_Imperfektion(imperfektion);
}

int Key_Of(const EinwirkungNode* action) { return action ? action->key : -1; }

void Select_Item(int item) {
  TreeView* tree = Get_Load_Tree();
  if (!tree) return;
  if (item) showTreeViewElement(tree, item, 1);
  else clearTreeViewSelection(tree);
  redrawTreeView(tree);
}

// One node current (the others none) with the keys a page selects.
void Make_Current(EinwirkungNode* e) {
  Clear_Current_Objects();
  Get_Load_Structure()->einwirkungen.current = e;
  Select_Keys(e->key, -1, -1);
}
void Make_Current(LastfallordnerNode* o) {
  Clear_Current_Objects();
  Get_Load_Structure()->ordner.current = o;
  Select_Keys(Key_Of(o->einwirkung), -1, -1);
}
void Make_Current(LastfallNode* l) {
  Clear_Current_Objects();
  Get_Load_Structure()->lastfaelle.current = l;
  Select_Keys(Key_Of(l->einwirkung), l->key, -1);
}
void Make_Current(ImperfektionNode* m) {
  Clear_Current_Objects();
  Get_Load_Structure()->imperfektionen.current = m;
  Select_Keys(-1, -1, m->key);
}

// The current node of the item's kind (by its picture); none for the root
// and the groups. Set after the page was shown, so that the page still
// finds the node it leaves.
void Make_Current(const TreeViewItem* item) {
  Clear_Current_Objects();
  Select_Keys(-1, -1, -1);
  void* node = item ? item->data : nullptr;
  if (!node) return;
  switch (item->value1) {
    case TREE_PIC_EINWIRKUNG: Make_Current(static_cast<EinwirkungNode*>(node)); break;
    case TREE_PIC_ORDNER: Make_Current(static_cast<LastfallordnerNode*>(node)); break;
    case TREE_PIC_LASTFALL:
    case TREE_PIC_OHNE_EINWIRKUNG:
    case TREE_PIC_LASTFALL_IN_USE: Make_Current(static_cast<LastfallNode*>(node)); break;
    case TREE_PIC_IMPERFEKTION: Make_Current(static_cast<ImperfektionNode*>(node)); break;
    default: break;
  }
}

}  // namespace

void Clear_Current_Objects() {
  Load_Structure* s = Get_Load_Structure();
  s->einwirkungen.current = nullptr;
  s->ordner.current = nullptr;
  s->lastfaelle.current = nullptr;
  s->imperfektionen.current = nullptr;
}

void Show_Einwirkung_Object(EinwirkungNode* node) {
  Select_Item(node->tree_item);
  if (auto show = Get_Editor_Page_Hooks()->show_einwirkung) show(node);
  Make_Current(node);
}

void Show_Ordner_Object(LastfallordnerNode* node) {
  Select_Item(node->tree_item);
  if (auto show = Get_Editor_Page_Hooks()->show_ordner) show(node);
  Make_Current(node);
}

void Show_Lastfall_Object(LastfallNode* node) {
  Select_Item(node->tree_item);
  if (auto show = Get_Editor_Page_Hooks()->show_lastfall) show(node);
  Make_Current(node);
}

void Show_Imperfektion_Object(ImperfektionNode* node) {
  Select_Item(node->tree_item);
  if (auto show = Get_Editor_Page_Hooks()->show_imperfektion) show(node);
  Make_Current(node);
}

void Show_No_Object() {
  Select_Item(0);
  if (auto show = Get_Editor_Page_Hooks()->show_empty) show();
  Clear_Current_Objects();
  Select_Keys(-1, -1, -1);
}

void Show_Tree_Item_Object(TreeViewItem* item) {
  TreeView* tree = Get_Load_Tree();
  if (!tree || !item) return;
  Load_Tree_Event(tree, item, TREEVIEW_EVENT_SELECT, nullptr);
  Make_Current(item);
}

int Editor_Tree_Event(TreeView* tree, TreeViewItem* item, int event, void* data) {
  const int result = Load_Tree_Event(tree, item, event, data);
  if (item && (event & (TREEVIEW_EVENT_SELECT | TREEVIEW_EVENT_TOGGLE))) Make_Current(item);
  return result;
}
