// The load structure as a tree view: the root "Gesamte Belastung", the actions
// with their folders and load cases, a group of the imperfections and a group
// of the load cases without action. Choosing an item shows its page (through
// the editor's page hooks); opening or closing an action or folder is kept in
// the node's tree_flags, so that a rebuilt tree keeps its shape.
#pragma once

#include "platform/widgets/treeview.h"

struct LastfallordnerNode;

// Pictures of the items (value1 of an item record); picture 6 belongs to the
// set but no item uses it.
enum {
  TREE_PIC_EINWIRKUNG = 0,
  TREE_PIC_LASTFALL = 1,
  TREE_PIC_IMPERFEKTION = 2,
  TREE_PIC_ROOT = 3,
  TREE_PIC_OHNE_EINWIRKUNG = 4,
  TREE_PIC_ORDNER = 5,
  TREE_PIC_ORDNER_OFFEN = 6,
  TREE_PIC_IMPERFEKTIONEN = 7,
  TREE_PIC_OHNE_NACHWEIS = 8,
  TREE_PIC_LASTFALL_IN_USE = 9,
  TREE_PICTURES = 10
};
// Flags of the root, the groups and the leaves (the tree frees their records).
constexpr int TREE_GROUP_FLAGS = TREEVIEW_OWNED | TREEVIEW_OPEN;
constexpr int TREE_LEAF_FLAGS = TREEVIEW_OWNED | TREEVIEW_LEAF;

// The editor's tree (null when there is none) and its root item.
TreeView* Get_Load_Tree();
int Get_Load_Tree_Root();

// Builds the items of the whole structure; with new_view 1 (or without a
// tree) the old tree view is deleted and a new one made with its root. When
// the view or the root cannot be made, "Can't create EINWTREEROOT" goes to
// standard output and the editor has no tree (later builds try again). The
// item of the selected action, load case or imperfection (einwirk_args.h) is
// scrolled into view and marked.
void Build_Load_Tree(int new_view);
// Removes the items of all load cases, actions and imperfections and the two
// groups (the folders go with their actions); the root stays.
void Clear_Tree_Items(int redraw);
// The same, always drawing the tree again (for callers without an argument).
void Clear_Tree_Items_And_Redraw();
// The items of the structure now in the model in place of the old ones
// (Clear_Tree_Items, then Build_Load_Tree(0)); with redraw 1 the tree is
// drawn again.
void Rebuild_Load_Tree(int redraw);
// Adds a folder's item below `parent` and, below it, its subtree.
void Add_Ordner_Tree_Items(TreeView* tree, int parent, LastfallordnerNode* folder);
// Deletes the tree view (the editor closes).
void Delete_Load_Tree();

// The tree's event function: shows the page of a chosen item; an action or
// folder opened or closed keeps its new state in tree_flags.
int Load_Tree_Event(TreeView* tree, TreeViewItem* item, int event, void* data);
// Set while the information page of the load cases without action is shown
// through the tree; every event clears it first.
int Ohne_Nachweis_Page_Shown();
void Clear_Ohne_Nachweis_Page_Shown();

// The colour tables of the ten pictures, each filled once per run (all of
// them on the first build, one alone when it is asked for first).
// Fill_Count tells how often picture n's table was filled (0 or 1).
void Init_Tree_Palettes();
const TreeViewPicture* Get_Tree_Picture(int n);  // null outside 0 ... 9
int Tree_Palette_Fill_Count(int n);
// After the screen's palette was set up anew (tests open one screen after
// another): the tables are filled again on their next use.
void Forget_Tree_Palettes();

// Makers of the view and of item records (null: the library's); tests make
// them fail.
using Tree_View_Maker = TreeView* (*)();
using Tree_Item_Maker = TreeViewItem* (*)(const char* text, int32_t flags, int32_t picture, void* node);
void Set_Load_Tree_Makers(Tree_View_Maker view, Tree_Item_Maker item);
