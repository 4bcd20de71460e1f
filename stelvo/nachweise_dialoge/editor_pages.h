// Operations the check editor's pages share: creating the page controls,
// closing a page, the empty page with its hints, the combination table and
// its modes, the choice of a check's object lists and the step to a
// neighbouring combination.
#pragma once

struct LastkollektivNode;

// Creates the controls of the combination page (codes 31 to 42), inactive,
// with the sheet's layout origin at (x, y).
void Add_Combination_Page_Controls(int x, int y);
// Creates the controls of the check, envelope-rule and generation-rule
// pages (codes 13 to 30 and 43 to 46), inactive, and the check page's view
// area.
void Add_Object_Page_Controls();

// The panel behind the generation-rule page's buttons.
void Draw_Generation_Page_Panel();

// Closes every page but the one of the kind `keep` (the tree's item kinds,
// -1 none) that is open or whose object is current; the page area is cleared
// once when one was.
void Close_Nachweis_Pages(int keep);
// Closes the other pages for the page of `kind`, which becomes the one
// shown on the cleared page area, of the object numbered `number`.
void Open_Nachweis_Page(int kind, int number);
// Closes the open page and shows the hints of the empty page.
void Show_Nachweis_Hint();

// Fills the combination table from the combination's lines.
void Fill_Combination_Table(const LastkollektivNode* combination);
// Sets the table mode (0 to 3) with the activity of the columns and of the
// mode buttons.
void Set_Combination_Table_Mode(int mode);
// Replaces the current combination's lines by the table's rows.
void Store_Combination_Table();

// The object list (0 to 2) that a pick-list control (19 to 21) or its pick
// button (22 to 24) serves for a type with that many lists.
int Object_List_Of_Control(int code, int list_count);
void Pick_Object_List(int code);
void Toggle_Selection_Mode(int code);

void Show_Neighbour_Lastkollektiv(int next);
void Redraw_Nachweis_Tree();
// Clears and builds the tree again (screen buffer off meanwhile), showing
// and selecting the current object.
void Rebuild_Nachweis_Tree();
// Shows and selects a tree item, when it has one.
void Select_Nachweis_Tree_Item(int item);
