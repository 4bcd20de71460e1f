// Order of the load structure's lists: sorting by number, numbering in the
// order the tree shows the objects, and the dialog "Objekte neu
// durchnumerieren".
//
// Tree order of load cases: per action in list order, the subtrees of its
// top folders (folder-list order), then its load cases in no folder; last the
// load cases without action. A folder's subtree: its child folders' subtrees
// (folder-list order), then its own load cases.
#pragma once

struct LastfallordnerNode;

// Ascending by number: the first node that has a later, smaller one swaps
// places with the first such node, and the walk starts again (equal numbers
// can change their order).
void Sort_Einwirkungen();
void Sort_Lastfaelle();
void Sort_Imperfektionen();

// Numbers the load cases of the folder's subtree *counter, *counter + 1, ...
// in subtree order; *counter ends at the next free number.
void Renumber_Ordner_Lastfaelle(LastfallordnerNode* folder, int* counter);
// Renumbers the kinds asked for (actions and imperfections in list order,
// load cases with one counter in tree order), then sorts the load cases.
void Renumber_Load_Structure(int actions, int load_cases, int imperfections);
// The dialog: boxes for the kinds that have objects; on OK the renumbering,
// the tree built again and the shown pages refreshed. 1 when confirmed.
int Renumber_Objects();
