// The dialogs of the detail verification points: the member points with
// their output scopes, and the sheet of one output scope.
#pragma once

#include "stelvo/frame/detailpunkte.h"

// The table of member points (wall or base slab, distance, scope). OK takes
// the rows as the new member list (the points of the other kinds go) and sets
// Eingabe_Geaendert; cancel keeps the list. Returns the number of member
// points afterwards.
int Edit_Detailnachweispunkte();
// Edits an output scope of a point of the kind (1..4) with its number and
// distance; kind 0 asks for the kind first ("für Stäbe", "für Knoten") and
// edits its standard scope. 1 when left with OK (the scope then stored, its
// entries 15 and 16 unchanged), else 0.
int Edit_Punkt_Umfang(int kind, Punkt_Umfang* scope, int number, double distance);
// The line "Detailnachweispunkte" with the point symbol (character 6) in
// green at (10, *y) of the view area; *y moves 20 pixels down and the area
// is updated.
void Draw_Detailpunkte_Line(int area, int* y);
