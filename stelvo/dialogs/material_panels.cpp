/*
 * Draws the parameter rows of free concretes and steels, and the grade rows that show such a
 * panel, or a link to its dialog, beneath a choice field. A click on a link leaves a token in the
 * link state; the next drawing of that grade row finds it, runs the dialog and then draws the row
 * with the edited record. During the dialog the same link state carries the record to the page
 * functions. The functions that return a height let the caller place what follows.
 */
#include "stelvo/dialogs/material_panels.h"

#include "platform/palette/colour.h"
#include "stelvo/dialogs/material_choice.h"
#include "stelvo/dialogs/sheet_context.h"
#include "stelvo/dialogs/sheet_fields.h"
#include "stelvo/dialogs/view_area.h"
#include "stelvo/material/grades_ec.h"

namespace {

// Symbols of the sheet font.
constexpr const char* ALPHA = "\xBA";
constexpr const char* EPSILON = "\xBE";
constexpr const char* PER_MILLE = "\x89";
constexpr const char* MN_M2 = "MN/m²";
constexpr const char* KG_M3 = "kg/m\xFA";  // kg/m³: the sheet font shows 0xFA as the raised 3
constexpr int ROW = 23;
constexpr int COLUMN = 75;

// The panels' links with their tokens (each a value nothing else writes
// into the state), the state of the panels' fields and labels, and the entry
// highlighted.
struct Panels {
  Material_Link_State concrete_link = {nullptr, nullptr};
  Material_Link_State steel_link = {nullptr, nullptr};
  // Just the addresses of these two serve as tokens; their contents are not read.
  char concrete_token = 0, steel_token = 0;
  int active = 1;
  int highlighted = -1;
};
Panels P;


int picture_transparent() { return Nearest_RGB_Color(239, 253, 238); }

// Label with index at x, the field in the column, the unit 3 pixels after it.
int value_row(int x, int y, const char* symbol, const char* index, double* value, double factor, int decimals,
              const char* unit, const int* state) {
  Sheet_Label_Unit(x, y, symbol, index, &P.active);
  // The factor leads from the stored to the shown number: with 0.001 a stored 30000 appears as 30.
  const int w = Sheet_Float_Field(x + COLUMN, y, value, factor, 8, decimals, state);
  return unit ? Sheet_Label(x + COLUMN + w + 3, y, unit, &P.active) : 0;
}

// A strain shown as a positive number behind a drawn minus sign.
void strain_row(int x, int y, const char* index, double* value) {
  Sheet_Label_Unit(x, y, EPSILON, index, &P.active);
  // Two short strokes 3 pixels apart make one longer minus sign.
  Sheet_Label(x + 65, y, "-", &P.active);
  Sheet_Label(x + 68, y, "-", &P.active);
  // The negative factor turns a stored -0.002 into a shown 2.000.
  const int w = Sheet_Float_Field(x + COLUMN, y, value, -1000, 8, 3, &P.active);
  Sheet_Label(x + COLUMN + w + 3, y, PER_MILLE, &P.active);
}

void density_row(int label_x, int field_x, int y, double* density) {
  Sheet_Label(label_x, y, "Rohdichte", &P.active);
  Sheet_Density_Field(field_x, y, density, &P.active);
  // The unit's place counts on a density field 79 pixels wide, plus the usual gap of 3.
  Sheet_Label(field_x + 79 + 3, y, KG_M3, &P.active);
}

// The dialog a clicked link asked for runs at the next drawing of its row.
void run_clicked_link(Material_Link_State& link, char& token, void (*run)(void*), void* record) {
  if (link.token == &token) run(record);
  // Cleared whether or not it matched, so one click does not open the dialog again at later
  // drawings.
  link.token = nullptr;
}
void run_concrete(void* record) { Edit_Free_Concrete(static_cast<Concrete_Grade_EC*>(record)); }
void run_steel(void* record) { Edit_Free_Steel(static_cast<Steel_Grade_EC*>(record)); }

int link_row(int x, int y, const char* text, char& token, Material_Link_State& link) {
  if (Sheet_Current_Area() >= 0) {
    Sheet_Set_Text_Colour(Nearest_Color_Index(0, 0, 255));
    Sheet_Hot_Label(x, y + ROW, text, &token, &link.token, &P.active);
    Sheet_Set_Text_Colour(BLACK_CI);
  }
  // The height is reported without a current area too, so a layout computed without drawing comes
  // out the same.
  return ROW;
}

void shadow_label(int x, int y, const char* text) {
  const int font = Sheet_Get_Font();
  Sheet_Set_Font(font | SHEET_STYLE_SHADOW);
  Sheet_Label(x, y, text, &P.active);
  Sheet_Set_Font(font);
}

}  // namespace

Material_Link_State* Concrete_Link_State() { return &P.concrete_link; }
Material_Link_State* Steel_Link_State() { return &P.steel_link; }

int Concrete_Parameter_Panel(int area, int x, int y, Concrete_Grade_EC* c) {
  const int X = x + COLUMN;
  Add_Picture_to_View_Area(area, "tools\\bemop_fcd.bmp", x + 200, y, x + 420, y + 192, picture_transparent());
  // The rows follow at a pitch of 23 from y + 57 to y + 172; the modulus stands apart at y + 207.
  density_row(x, X, y + 57, &c->density);
  value_row(x, y + 80, ALPHA, "c", &c->alpha, 1, 3, nullptr, &P.active);
  value_row(x, y + 103, "f", "ck", &c->fck, 0.001, 2, MN_M2, &P.active);
  strain_row(x, y + 126, "c2", &c->eps_c2);
  strain_row(x, y + 149, "c2u", &c->eps_c2u);
  value_row(x, y + 172, "n", "c", &c->n, 1, 2, nullptr, &P.active);

  const int y_e = y + 207;
  Sheet_Label_Unit(x, y_e, "E", "cm", &P.active);
  // With auto_E set the field gets the highlighted word -1 as its state, and the value is computed
  // from fck below: a shown fck of 30 goes into the formula as 30000 and the result is scaled back
  // by 0.001.
  const int w = Sheet_Float_Field(X, y_e, &c->Ecm, 0.001, 8, 1, c->auto_E ? &P.highlighted : &P.active);
  // Both in the shown unit MN/m²: the commit turns Ecm back with fck.
  if (c->auto_E) c->Ecm = Concrete_Ecm_1045_1(c->fck * 1000) * 0.001;
  const int u = Sheet_Label(X + w + 3, y_e, MN_M2, &P.active);
  // The check box is placed after the measured widths of field and unit, so it moves along when
  // the font changes them.
  Sheet_Checkbox(X + w + 3 + u + 15, y_e, "E-Modul automatisch ermitteln", &c->auto_E, &P.active);
  return 183;
}

int Steel_Parameter_Panel(int area, int x, int y, Steel_Grade_EC* s) {
  Add_Picture_to_View_Area(area, "tools\\bemop_fyk.bmp", x + 220, y, x + 436, y + 141, picture_transparent());
  value_row(x, y + 23, "f", "yk", &s->fyk, 0.001, 2, MN_M2, &P.active);
  value_row(x, y + 46, "f", "tk", &s->ftk, 0.001, 2, MN_M2, &P.active);
  value_row(x, y + 69, EPSILON, "su", &s->eps_uk, 1000, 3, PER_MILLE, &P.active);
  value_row(x, y + 92, "E", "s", &s->Es, 0.001, 1, MN_M2, &P.active);
  return 107;
}

int Concrete_Parameter_Page(int area) {
  // The record is set while a free-definition dialog runs; at other times the page stays empty.
  if (!P.concrete_link.record) return 0;
  return Concrete_Parameter_Panel(area, 20, 0, static_cast<Concrete_Grade_EC*>(P.concrete_link.record));
}

int Steel_Parameter_Page(int area) {
  if (!P.steel_link.record) return 0;
  return Steel_Parameter_Panel(area, 20, 15, static_cast<Steel_Grade_EC*>(P.steel_link.record));
}

int Sheet_Steel_Grade_Row(int area, int x, int y, Steel_Grade_EC* s, const Choice_List* list, int* sel) {
  // Must come before the drawing, so that the rows below already show what the dialog changed.
  run_clicked_link(P.steel_link, P.steel_token, run_steel, s);
  Sheet_Set_Text_Colour(BLACK_CI);
  if (Sheet_Current_Area() >= 0) shadow_label(x, y, "Stahlgüte");
  Sheet_Choice_From_List(x + COLUMN, y, list, sel, &P.active);
  if (*sel >= list->count) return 0;
  // A selection on a separator is judged by the item above it, the same item that the choice field
  // shows.
  if (list->codes[Choice_List_Resolve(list, *sel)] != CHOICE_CODE_FREE_STEEL) return 0;
  // Without a hook the panel stands directly in the page; with one, a link of one row takes its
  // place.
  if (!Material_Panel_Hook()) return Steel_Parameter_Panel(area, x, y, s);
  return link_row(x, y, "-> Stahlparameter definieren", P.steel_token, P.steel_link);
}

int Sheet_Concrete_Grade_Choice(int area, int x, int y, Concrete_Grade_EC* c, const Choice_List* list, int* sel) {
  run_clicked_link(P.concrete_link, P.concrete_token, run_concrete, c);
  Sheet_Choice_From_List(x, y, list, sel, &P.active);
  int below = 0;
  if (*sel < list->count) {
    const int i = Choice_List_Resolve(list, *sel);
    if (list->codes[i] == CHOICE_CODE_FREE_CONCRETE) {
      // The panel's first row lies 57 below its origin, so y - 34 puts it at y + 23, one row under
      // the choice. Shifting x by the column width aligns its fields with the choice field.
      if (!Material_Panel_Hook()) return Concrete_Parameter_Panel(area, x - COLUMN, y - 34, c);
      return link_row(x - COLUMN, y, "-> Betonparameter definieren", P.concrete_token, P.concrete_link);
    }
    if (list->attributes[i] & CHOICE_LIGHTWEIGHT) {
      below += ROW;
      density_row(x - COLUMN, x, y + below, &c->density);
    }
  }
  // Free concrete has returned by now; its panel brings an alpha row of its own. For the other
  // grades the row goes under the density if there is one: 23 for one extra row, 46 for both.
  if (list->flag) {
    below += ROW;
    Sheet_Label_Unit(x - COLUMN, y + below, ALPHA, "c", &P.active);
    Sheet_Float_Field(x, y + below, &c->alpha, 1, 8, 3, &P.active);
  }
  return below;
}

int Sheet_Concrete_Grade_Row(int area, int x, int y, Concrete_Grade_EC* c, const Choice_List* list, int* sel) {
  Sheet_Set_Text_Colour(BLACK_CI);
  Sheet_Label(x, y, "Betongüte", &P.active);
  return Sheet_Concrete_Grade_Choice(area, x + COLUMN, y, c, list, sel);
}
