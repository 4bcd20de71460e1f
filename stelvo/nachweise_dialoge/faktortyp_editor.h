// The factor-type editor: a sheet with the menus "Typ", "Ansicht",
// "Bearbeiten" and "Auswahl" over a view area of the load cases, each with
// its mark and its psi x gamma F = factor columns.
#pragma once

struct Lastfall_Faktortyp;

// Edits the type (released by the call) and answers the type that replaces
// it: on OK the marked rows, on cancel the type as prepared.
Lastfall_Faktortyp* Edit_Faktortyp(const char* title, Lastfall_Faktortyp* type);
// Fills the editor's view area from the working rows.
void Draw_Faktortyp_Area(int area);
// The standard type's note at y while the current type is standard.
void Draw_Faktortyp_Standard_Note(int area, int* y);

// The menu items' codes.
enum Faktortyp_Menu_Code {
  FAKTORTYP_SHOW_ALL = 1,
  FAKTORTYP_SHOW_MARKED = 2,
  FAKTORTYP_EDIT_COEFFICIENTS = 3,
  FAKTORTYP_EDIT_FACTORS = 4,
  FAKTORTYP_MARK_ALL = 5,
  FAKTORTYP_UNMARK_ALL = 6,
  FAKTORTYP_STANDARD = 7,
  FAKTORTYP_USER_DEFINED = 8,
};
// Acts on a chosen menu item; other codes do nothing.
void Faktortyp_Menu_Callback(int code);

// Adds the explanatory note of the standard type to a view area at x 15,
// from y on; y grows by 11 a line.
void Draw_Standard_Type_Note(int area, int* y);
