// The check editor's tree of checks with their envelope rules, combinations
// and generation rules, kept only while the editor is open.
#pragma once

struct TreeView;

void Set_Nachweis_Editor_Open(int open);
int Nachweis_Editor_Is_Open();

// The types the editor offers (null: all).
typedef int (*Nachweis_Type_Filter)(int type_number);
void Set_Nachweis_Type_Filter(Nachweis_Type_Filter filter);
Nachweis_Type_Filter Get_Nachweis_Type_Filter();

// Item kinds (the items' value1, which also picks the item's picture; the
// root has none).
enum { NACHWEIS_ITEM_CHECK = 0, NACHWEIS_ITEM_EXTR = 1, NACHWEIS_ITEM_LKOM = 2, NACHWEIS_ITEM_GEN = 3 };

// With rebuild set, or without a tree, makes a new tree with its root item
// "Nachweise"; then adds the items of the checks the filter accepts and
// selects the current record again. Does nothing while the editor is closed.
void Build_Nachweis_Tree(int rebuild);
// Removes the items of all checks and their records; redraws when asked.
void Clear_Nachweis_Tree(int redraw);
TreeView* Nachweis_Tree_View();
int Nachweis_Tree_Root();
// Deletes the tree (when the editor closes).
void Delete_Nachweis_Tree();
// Deletes the tree and forgets the filter and the editor's open mark (for tests).
void Reset_Nachweis_Tree();
