// Adding a check in the check editor: the sheet that asks for its number,
// name and type, and the chooser that shows the types as a foldable tree
// when the check-definition file has a structure.
#pragma once

struct NachweisTyp;
struct Nachweis_Structure_Node;

// 1 when a check was created, 0 when cancelled (or out of memory).
int New_Nachweis_Dialog();
// The chosen type, or null.
NachweisTyp* Choose_Nachweistyp();
// The description of the index-th type the filter accepts (the first when
// the index lies beyond) in the rectangle (screen positions).
void Draw_Nachweistyp_Info(int left, int top, int right, int bottom, int index);
// Draws a chain of sibling nodes and the children of expanded folders into
// a view area, 14 pixels a row; *y advances.
void Draw_Nachweis_Structure(int area, int x, int* y, const Nachweis_Structure_Node* node);

// The number a new check is proposed with: one above the largest (1 first).
int Proposed_Nachweis_Number();
