// A folder's subtree: its child folders, theirs, and the load cases in any of
// them or in the folder itself.
#pragma once

struct LastfallordnerNode;

// Gives every folder below and every load case of the subtree the folder's
// action (after the folder's action changed).
void Propagate_Ordner_Einwirkung(LastfallordnerNode* folder);
// Deletes the folders below and the load cases of the subtree; the folder
// itself stays for the caller. Tree items are not touched: the caller clears
// them before and builds the tree afterwards.
void Delete_Ordner_Subtree(LastfallordnerNode* folder);
