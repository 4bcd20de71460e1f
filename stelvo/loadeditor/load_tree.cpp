// The tree view of the load structure (see load_tree.h).
#include "stelvo/loadeditor/load_tree.h"

#include <cstdio>
#include <string>

#include "platform/widgets/views.h"
#include "stelvo/core/texttool.h"
#include "stelvo/loadeditor/editor_hooks.h"
#include "stelvo/loadstruktur/einwirk_args.h"
#include "stelvo/loadstruktur/load_structure.h"
#include "stelvo/dialogs/tree_pictures.h"

namespace {

TreeViewItem* Library_Item(const char* text, int32_t flags, int32_t picture, void* node) {
  return newTreeViewItemRecord(text, flags, picture, node);
}
// The tree and its root, its group items (0 until needed), the items
// without checks and whether they are shown, and the makers of the view and
// its items (tests plant their own).
struct Baum {
  TreeView* tree = nullptr;
  int root = 0;
  int imperfektionen = 0;
  int ohne_nachweis = 0;
  int ohne_nachweis_shown = 0;
  Tree_View_Maker make_view = newTreeView;
  Tree_Item_Maker make_item = Library_Item;
};
Baum B;

// Black, white and the transparent entry of the colour tables.
constexpr Tree_Picture_Rgb K{0, 0, 0}, W{255, 255, 255}, T{-1, 0, 0};
constexpr Tree_Picture_Rgb O1{128, 128, 64}, O2{192, 160, 64}, O3{224, 192, 64}, G{176, 176, 176};

// The index is not checked here, so callers must keep it from 0 to TREE_PICTURES - 1. The order
// matters, because a picture's number is also its index in the table handed to the tree.
Indexed_Picture& Picture(int n) {
  static Indexed_Picture pictures[TREE_PICTURES] = {
      {"einwbaum0.bmp", {K, W, {0, 0, 255}, O1, O2, O3, G, T}},
      {"einwbaum1.bmp", {K, W, {0, 0, 255}, G, T}},
      {"einwbaum2.bmp", {K, W, G, T}},
      {"einwbaum3.bmp", {K, W, O1, O2, O3, T}},
      {"einwbaum4.bmp", {K, W, {0, 0, 255}, T, G, {255, 0, 0}}},
      {"einwbaum5.bmp", {K, W, {0, 0, 255}, O1, O2, O3, T}},
      {"einwbaum6.bmp", {K, W, O1, O2, O3, {255, 251, 240}, {128, 128, 128}, T}},
      {"einwbaum7.bmp", {K, W, O1, O2, O3, G, T}},
      {"einwbaum8.bmp", {K, W, {255, 255, 0}, O1, O2, O3, G, T}},
      {"einwbaum9.bmp",
       {K, W, {0, 128, 0}, {160, 192, 128}, {200, 200, 170}, {208, 208, 208}, {240, 240, 240}, G,
        {224, 224, 224}, {235, 245, 225}, T}},
  };
  return pictures[n];
}

// "%d: %s" with the name's blanks at both ends removed.
std::string Label(int number, const char* name) { return std::to_string(number) + ": " + Trim_Copy(name); }

// Puts one item under the parent in B.tree and answers its handle, or 0 when the item cannot be
// made or added. The picture number and the node stored here are what Load_Tree_Event later reads
// to find the right page.
int Add_Item(int parent, const std::string& text, int32_t flags, int picture, void* node) {
  TreeViewItem* item = B.make_item(text.c_str(), flags, picture, node);
  if (!item) return 0;
  item->value2 = picture;  // the picture when chosen: the same
  const int handle = addTreeViewItem(B.tree, parent, item);
  if (!handle) {
    // An item that was not added still belongs to this function. The text goes first, as its
    // pointer lies in the record.
    std::free(item->text);
    std::free(item);
  }
  return handle;
}

int Add_Lastfall_Item(int parent, LastfallNode* l) {
  l->tree_item = Add_Item(parent, Label(l->number, l->name), TREE_LEAF_FLAGS,
                          l->in_use ? TREE_PIC_LASTFALL_IN_USE : TREE_PIC_LASTFALL, l);
  return l->tree_item;
}

bool Make_View() {
  // Also sets the handles in all nodes to 0, so none from the old view remains.
  Delete_Load_Tree();
  B.tree = B.make_view();
  // The items hold pointers to the nodes, so the hook takes them out of the tree without drawing.
  Set_Load_Structure_Free_Hook([] { Clear_Tree_Items(0); });
  if (B.tree) B.root = Add_Item(0, "Gesamte Belastung", TREE_GROUP_FLAGS, TREE_PIC_ROOT, nullptr);
  if (B.tree && B.root) return true;
  std::printf("Can't create EINWTREEROOT\n");
  std::fflush(stdout);
  // Needed for the case that the view was made but its root was not.
  Delete_Load_Tree();
  return false;
}

// The picture table handed to the tree: the pictures 0 ... 9 by number.
void Set_Pictures() {
  // Static, so the table stays valid however long the tree holds on to the pointer.
  static const TreeViewPicture* table[TREE_PICTURES];
  for (int n = 0; n < TREE_PICTURES; ++n) table[n] = Picture(n).Get();
  setTreeViewPictures(B.tree, table, TREE_PICTURES);
}

template <class T>
void Clear_Items(T* head) {
  for (T* n = head; n; n = n->next) {
    if (B.tree && n->tree_item) removeTreeViewElement(B.tree, n->tree_item);
    // Cleared even when there is no tree, so that a later build finds no stale handle.
    n->tree_item = 0;
  }
}

}  // namespace

TreeView* Get_Load_Tree() { return B.tree; }
int Get_Load_Tree_Root() { return B.root; }

void Set_Load_Tree_Makers(Tree_View_Maker view, Tree_Item_Maker item) {
  // A null argument puts the library's own maker back.
  B.make_view = view ? view : newTreeView;
  B.make_item = item ? item : Library_Item;
}

// Besides the view, every handle kept in the nodes must go, because a value other than 0 is taken
// for a live item. The makers stay as set.
void Delete_Load_Tree() {
  if (B.tree) deleteTreeView(B.tree);
  B.tree = nullptr;
  B.root = B.imperfektionen = B.ohne_nachweis = 0;
  Load_Structure* s = Get_Load_Structure();
  for (EinwirkungNode* e = s->einwirkungen.head; e; e = e->next) e->tree_item = 0;
  for (LastfallordnerNode* o = s->ordner.head; o; o = o->next) o->tree_item = 0;
  for (LastfallNode* l = s->lastfaelle.head; l; l = l->next) l->tree_item = 0;
  for (ImperfektionNode* m = s->imperfektionen.head; m; m = m->next) m->tree_item = 0;
}

void Add_Ordner_Tree_Items(TreeView* tree, int parent, LastfallordnerNode* folder) {
  // Add_Item works on B.tree, so the caller's tree is put there for the duration and the former
  // one is restored at the end, also after each recursive call.
  TreeView* keep = B.tree;
  B.tree = tree;
  folder->tree_item = Add_Item(parent, Trim_Copy(folder->name), folder->tree_flags | TREEVIEW_OWNED,
                               TREE_PIC_ORDNER, folder);
  const Load_Structure* s = Get_Load_Structure();
  // Without this test the contents of a folder whose item failed would be added under parent 0,
  // the place of the root.
  if (folder->tree_item) {
    for (LastfallordnerNode* child = s->ordner.head; child; child = child->next)
      if (child->parent == folder) Add_Ordner_Tree_Items(tree, folder->tree_item, child);
    for (LastfallNode* l = s->lastfaelle.head; l; l = l->next)
      if (l->ordner == folder) Add_Lastfall_Item(folder->tree_item, l);
  }
  B.tree = keep;
}

// Adds items for the whole structure and picks up the former selection by key. It removes nothing,
// so a view that is kept must have been emptied before, as Rebuild_Load_Tree does.
void Build_Load_Tree(int new_view) {
  // Passing -1 clears the selection and answers the key held so far. A key is set again only when
  // its object turns up below, so one that no longer exists stays cleared.
  const int want_einwirkung = Set_Selected_Einwirkung(-1);
  const int want_lastfall = Set_Selected_Lastfall(-1);
  const int want_imperfektion = Set_Selected_Imperfektion(-1);
  // A value of 1 forces a new view; otherwise one is made only if there is none.
  if ((new_view == 1 || !B.tree) && !Make_View()) return;
  const Load_Structure* s = Get_Load_Structure();
  // The last match wins: a load case replaces its action, and an imperfection replaces both.
  int show = 0;
  for (EinwirkungNode* e = s->einwirkungen.head; e; e = e->next) {
    e->tree_item = Add_Item(B.root, Label(e->number, e->name), e->tree_flags | TREEVIEW_OWNED,
                            TREE_PIC_EINWIRKUNG, e);
    // A missing action item gives up the whole tree, whereas a load case or imperfection that
    // cannot be added just keeps handle 0.
    if (!e->tree_item) {
      std::printf("Can't create EINWTREEROOT\n");
      std::fflush(stdout);
      Delete_Load_Tree();
      return;
    }
    if (e->key == want_einwirkung) {
      Set_Selected_Einwirkung(e->key);
      show = e->tree_item;
    }
    for (LastfallordnerNode* o = s->ordner.head; o; o = o->next)
      if (o->einwirkung == e && !o->parent) Add_Ordner_Tree_Items(B.tree, e->tree_item, o);
    for (LastfallNode* l = s->lastfaelle.head; l; l = l->next) {
      if (l->einwirkung != e) continue;
      if (!l->ordner) Add_Lastfall_Item(e->tree_item, l);
      // Load cases in folders got their items in the folder loop above, so that loop must stay
      // first. The action is selected along with its load case, even if another action's key was
      // wanted.
      if (l->key == want_lastfall) {
        show = l->tree_item;
        Set_Selected_Einwirkung(e->key);
        Set_Selected_Lastfall(l->key);
      }
    }
  }
  for (ImperfektionNode* m = s->imperfektionen.head; m; m = m->next) {
    // The group appears with the first imperfection, so a structure without them shows no empty
    // group. This relies on the handle being 0 after clearing.
    if (!B.imperfektionen)
      B.imperfektionen = Add_Item(B.root, "Imperfektionen", TREE_GROUP_FLAGS, TREE_PIC_IMPERFEKTIONEN, nullptr);
    m->tree_item = Add_Item(B.imperfektionen, Label(m->number, m->name), TREE_LEAF_FLAGS, TREE_PIC_IMPERFEKTION, m);
    if (m->key == want_imperfektion) {
      show = m->tree_item;
      Set_Selected_Imperfektion(m->key);
    }
  }
  for (LastfallNode* l = s->lastfaelle.head; l; l = l->next) {
    if (l->einwirkung) continue;
    if (!B.ohne_nachweis)
      B.ohne_nachweis =
          Add_Item(B.root, "Lastfälle ohne Nachweis", TREE_GROUP_FLAGS, TREE_PIC_OHNE_NACHWEIS, nullptr);
    l->tree_item = Add_Item(B.ohne_nachweis, Label(l->number, l->name), TREE_LEAF_FLAGS, TREE_PIC_OHNE_EINWIRKUNG, l);
    if (l->key == want_lastfall) {
      show = l->tree_item;
      Set_Selected_Lastfall(l->key);
    }
  }
  Set_Pictures();  // fills the tables not filled yet
  if (show) showTreeViewElement(B.tree, show, 1);
}

// Takes out everything except the view and its root. Load cases go before the actions, since
// removing an action takes the items below it along and would leave their handles pointing at
// nothing.
void Clear_Tree_Items(int redraw) {
  // Done first, because the selected item may be among those removed.
  if (B.tree) clearTreeViewSelection(B.tree);
  const Load_Structure* s = Get_Load_Structure();
  Clear_Items(s->lastfaelle.head);
  Clear_Items(s->einwirkungen.head);
  Clear_Items(s->imperfektionen.head);
  // Folder items went with their actions.
  for (LastfallordnerNode* o = s->ordner.head; o; o = o->next) o->tree_item = 0;
  // The groups go after their members, and a handle of 0 lets the next build make them again.
  for (int* group : {&B.imperfektionen, &B.ohne_nachweis}) {
    if (B.tree && *group) removeTreeViewElement(B.tree, *group);
    *group = 0;
  }
  if (B.tree && redraw) redrawTreeView(B.tree);
}

void Clear_Tree_Items_And_Redraw() { Clear_Tree_Items(1); }

// Keeps the view and its root. The selection survives through the selected keys, and the open
// state of actions and folders through their tree_flags.
void Rebuild_Load_Tree(int redraw) {
  Clear_Tree_Items(0);
  Build_Load_Tree(0);
  if (B.tree && redraw) redrawTreeView(B.tree);
}

int Ohne_Nachweis_Page_Shown() { return B.ohne_nachweis_shown; }
void Clear_Ohne_Nachweis_Page_Shown() { B.ohne_nachweis_shown = 0; }

int Load_Tree_Event(TreeView* tree, TreeViewItem* item, int event, void* data) {
  // Reset by every event, including those passed on at once, so the flag holds only while that
  // group was the last thing chosen.
  B.ohne_nachweis_shown = 0;
  if (!(event & (TREEVIEW_EVENT_SELECT | TREEVIEW_EVENT_TOGGLE)) || !item)
    return Default_TreeView_Check_Event_Fct(tree, item, event, data);
  setTreeViewSelection(tree, item->handle);
  const Editor_Page_Hooks* pages = Get_Editor_Page_Hooks();
  void* node = item->data;
  // The picture number serves as the type of the untyped node pointer. An item must therefore
  // never get a picture that belongs to another kind of node, or the casts below would be wrong.
  const int picture = item->value1;
  // Only the root and the two groups have no node. The imperfection group has no page of its own
  // and shows the root's.
  if (!node) {
    if (picture == TREE_PIC_OHNE_NACHWEIS) {
      B.ohne_nachweis_shown = 1;
      if (pages->show_ohne_nachweis_info) pages->show_ohne_nachweis_info();
    } else if (pages->show_root_info) {
      pages->show_root_info();
    }
  } else if (picture == TREE_PIC_EINWIRKUNG) {
    if (pages->show_einwirkung) pages->show_einwirkung(static_cast<EinwirkungNode*>(node));
  } else if (picture == TREE_PIC_LASTFALL || picture == TREE_PIC_OHNE_EINWIRKUNG ||
             picture == TREE_PIC_LASTFALL_IN_USE) {
    if (pages->show_lastfall) pages->show_lastfall(static_cast<LastfallNode*>(node));
  } else if (picture == TREE_PIC_IMPERFEKTION) {
    if (pages->show_imperfektion) pages->show_imperfektion(static_cast<ImperfektionNode*>(node));
  } else if (picture == TREE_PIC_ORDNER) {
    if (pages->show_ordner) pages->show_ordner(static_cast<LastfallordnerNode*>(node));
  }
  // A plain selection ends here; a toggle goes on to the default handling, which comes after the
  // new state has been noted.
  if (!(event & TREEVIEW_EVENT_TOGGLE)) return 0;
  // The state after the toggle, kept for the next build.
  const int after = (item->flags & TREEVIEW_OPEN) ? 0 : TREE_ITEM_OPEN;
  if (node && picture == TREE_PIC_EINWIRKUNG) static_cast<EinwirkungNode*>(node)->tree_flags = after;
  if (node && picture == TREE_PIC_ORDNER) static_cast<LastfallordnerNode*>(node)->tree_flags = after;
  return Default_TreeView_Check_Event_Fct(tree, item, event, data);
}

// Each picture keeps whether its table is filled: asking for all of them
// fills those not filled yet.
void Init_Tree_Palettes() {
  for (int n = 0; n < TREE_PICTURES; ++n) Picture(n).Get();
}

// A number outside the table gives null, which protects the unchecked index in Picture.
const TreeViewPicture* Get_Tree_Picture(int n) { return n >= 0 && n < TREE_PICTURES ? Picture(n).Get() : nullptr; }
void Forget_Tree_Palettes() {
  // After this the next request for each picture fills its table again.
  for (int n = 0; n < TREE_PICTURES; ++n) Picture(n).Forget();
}

int Tree_Palette_Fill_Count(int n) { return n >= 0 && n < TREE_PICTURES ? Picture(n).Fill_Count() : 0; }
