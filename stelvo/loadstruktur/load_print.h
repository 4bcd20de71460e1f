// The load structure as records of the list format, written into the
// caller's open list file: a table of the named alternative groups and a
// strip graphic "Beschreibung der Belastungsstruktur" that draws the
// structure as a tree with each row's superposition on the right.
#pragma once

#include <cstdio>

struct LastfallordnerNode;

// The most levels of vertical tree lines kept; deeper folders draw the kept
// lines and add none of their own.
constexpr int PRINT_TREE_LEVELS = 29;

// Updates the automatic duration classes, then writes everything. The result
// of the last write (negative when the stream shows an error).
int Print_Load_Structure(FILE* stream);
// One folder's strip at indentation x with its subtree below it; `last` when
// it is its parent's last child (its connector ends at the row's middle).
// Uses the open vertical lines that Print_Load_Structure set up.
void Print_Ordner_Strip(FILE* stream, LastfallordnerNode* folder, int x, int last);
