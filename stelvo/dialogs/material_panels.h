// Material parameter panels: the rows that edit a freely defined concrete
// (density, alpha_c, fck, eps_c2, eps_c2u, n_c, Ecm with its automatic
// determination) or reinforcing steel (fyk, ftk, eps_su, Es) with a picture
// of the stress-strain diagram; and the grade rows of input pages, which
// show a choice over a material list and under it what the chosen grade
// needs: a panel or a link to the free-definition dialog, the density of a
// lightweight concrete, the alpha_c row. Values are shown in MN/m² and ‰
// through display factors while a register dialog is open.
#pragma once

struct Concrete_Grade_EC;
struct Steel_Grade_EC;
struct Choice_List;

// A link writes its token into the first field when clicked; the
// free-definition dialog points the second to the record it edits.
struct Material_Link_State {
  void* token;
  void* record;
};
Material_Link_State* Concrete_Link_State();
Material_Link_State* Steel_Link_State();

// Each returns the height it takes (183, 107).
int Concrete_Parameter_Panel(int area, int x, int y, Concrete_Grade_EC* concrete);
int Steel_Parameter_Panel(int area, int x, int y, Steel_Grade_EC* steel);
// The page of the free-definition dialogs: the panel of the record its link
// state points to (concrete at (20, 0), steel at (20, 15)), else 0.
int Concrete_Parameter_Page(int area);
int Steel_Parameter_Page(int area);

// The height used under the row: 0, 23 or 107.
int Sheet_Steel_Grade_Row(int area, int x, int y, Steel_Grade_EC* steel, const Choice_List* list, int* selection);
// x is the choice's column, the labels stand at x - 75; 0, 23, 46 or 183.
int Sheet_Concrete_Grade_Choice(int area, int x, int y, Concrete_Grade_EC* concrete, const Choice_List* list,
                                int* selection);
// "Betongüte" at x and the choice at x + 75.
int Sheet_Concrete_Grade_Row(int area, int x, int y, Concrete_Grade_EC* concrete, const Choice_List* list,
                             int* selection);
