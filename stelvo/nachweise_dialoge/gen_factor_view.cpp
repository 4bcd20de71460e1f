// The factor definition view (see gen_factor_view.h).
#include "stelvo/nachweise_dialoge/gen_factor_view.h"

#include <initializer_list>

#include "platform/palette/colour.h"
#include "stelvo/dialogs/view_area.h"
#include "stelvo/nachweise/flat_tables.h"
#include "stelvo/nachweise/gen_factor_rows.h"
#include "stelvo/nachweise/lkom_params.h"
#include "stelvo/nachweise/nachweis_module.h"
#include "stelvo/nachweise/nachweis_typen.h"

namespace {

// Lays out the factor definitions as elements that point into the shared settings, the working
// factor rows and the static activity words, so that input lands there without a copy back. A
// drawing first brings mode, basis and situation into a permitted state, then sets the activity
// words, and then builds the table that fits them. A click changes just the stored value; what
// follows from it, such as other rows or opened fields, appears when the view is drawn again.
constexpr int FONT = 4096;
constexpr int SMALL = 4098;
constexpr int ROW = 18;

// Activity words the view's elements point at; they live as long as the
// elements.
struct Aktiv {
  int always = 1;
  int never = 0;
  int user_fields = 0;
  int accidental_ok = 0;
  int earthquake_ok = 0;
  int persistent_ok = 1;
};
Aktiv A;

// For these type numbers the persistent situation is barred; without a type there is no such
// limit.
bool Only_Accidental(const NachweisTyp* type) {
  if (!type) return false;
  for (int n : {71, 72, 81, 82, 124})
    if (type->number == n) return true;
  return false;
}

void Box(int area, int x0, int y0, int x1, int y1, bool active) {
  Add_Box_to_View_Area(area, x0, y0, x1, y1,
                       active ? Nearest_RGB_Color(235, 245, 225) : Nearest_RGB_Color(223, 217, 204));
}

// A partial or combination factor head: the sign byte and its index.
void Head(int area, int x, int y, const char* sign, const char* index) {
  Add_Text_to_View_Area(area, x, y, sign, FONT, BLACK_CI, 0);
  Add_Text_to_View_Area(area, x + 8, y + 3, index, SMALL, BLACK_CI, 0);
}

void Double_Rule(int area, int y) {
  Add_Line_to_View_Area(area, 15, y, 420, y, BLACK_CI);
  Add_Line_to_View_Area(area, 15, y + 2, 420, y + 2, BLACK_CI);
}

// All factor fields of the main table share one switch, so in standard mode the values can be read
// but not changed.
void Factor_Field(int area, int x, int y, double* value) {
  Add_Float_to_View_Area(area, x, y, value, "%4.2f", FONT, BLACK_CI, &A.user_fields);
}

}  // namespace

void Draw_Lkom_Factor_View(int area) {
  Clear_Scrollable_View_Area(area);
  const NachweisNode* check = Lkom_Parameter_Check();
  const NachweisTyp* type = check ? check->type : nullptr;
  const Lkom_Generator_Parameters* p = Lkom_Generator_Params();
  Lkom_Factor_State* s = Lkom_Factor_Settings();
  // Without a check the mode is put back to user-defined at each drawing, so a click on "standard"
  // does not last.
  if (!check) s->mode = 2;

  Box(area, 10, 10, 425, 33, true);
  Add_Text_to_View_Area(area, 15, 25, "Definition:", FONT, BLACK_CI, 0);
  Add_Radio_to_View_Area(area, 115, 25, "standard", FONT, BLACK_CI, 1, &s->mode, &A.always);
  Add_Radio_to_View_Area(area, 230, 25, "benutzerdefiniert", FONT, BLACK_CI, 2, &s->mode, &A.always);

  int bottom = 33;
  if (s->mode == 1) {
    // Standard factors are given per action, so a basis of load cases chosen earlier in
    // user-defined mode is dropped here.
    s->basis = 1;
    // The situation can be chosen just for rules 0 and 1 in limit state 0; otherwise the box is
    // left out and the stored situation stays as it is.
    if ((p->rule == 0 || p->rule == 1) && p->limit_state == 0) {
      bottom = 85;
      Box(area, 10, 33, 425, 85, true);
      A.persistent_ok = 1;
      if (Only_Accidental(type)) {
        // Set at each drawing, so these types stay with the accidental situation.
        s->situation = 1;
        A.persistent_ok = 0;
      }
      // The situations in the small font, so that the longest fits the box.
      A.accidental_ok = s->has_accidental;
      A.earthquake_ok = s->has_earthquake;
      Add_Radio_to_View_Area(area, 115, 47, "ständige und vorübergehende Bemessungssituation", SMALL, BLACK_CI, 0,
                             &s->situation, &A.persistent_ok);
      Add_Radio_to_View_Area(area, 115, 63, "außergewöhnliche Bemessungssituation", SMALL, BLACK_CI, 1, &s->situation,
                             &A.accidental_ok);
      Add_Radio_to_View_Area(area, 115, 79, "Erdbeben-Bemessungssituation", SMALL, BLACK_CI, 2, &s->situation,
                             &A.earthquake_ok);
    }
  } else {
    bottom = 55;
    Box(area, 10, 33, 425, 55, true);
    Add_Text_to_View_Area(area, 15, 47, "Basis:", FONT, BLACK_CI, 0);
    Add_Radio_to_View_Area(area, 115, 47, "Einwirkungen", FONT, BLACK_CI, 1, &s->basis, &A.always);
    Add_Radio_to_View_Area(area, 230, 47, "Lastfälle", FONT, BLACK_CI, 2, &s->basis, &A.always);
  }
  // Must come after the mode is settled and before the rows, whose boxes and fields depend on it.
  A.user_fields = s->mode == 2;

  // The table hangs below the last box, whose lower edge is 33, 55 or 85. With 55 the heads are at
  // 77, the rule at 83 and 85, and the rows at 101, 119 and so on.
  int y = bottom + 22;
  Add_Text_to_View_Area(area, 15, y, s->basis == 2 ? "Lastfall" : "Einwirkung", FONT, BLACK_CI, 0);
  // Rule 3 has no psi part: it gets neither these heads nor the psi fields in the rows.
  if (p->rule >= 0 && p->rule <= 2) {
    Head(area, 195, y, "\xB8", p->rule == 2 ? "NK" : "dom");  // 0xB8: psi
    Head(area, 255, y, "\xB8", p->rule == 2 ? "HK" : "sub");
  }
  Head(area, 311, y, "\xC0", "F,sup");  // 0xC0: gamma
  Head(area, 374, y, "\xC0", "F,inf");
  Double_Rule(area, y + 6);
  y += 6;

  int n = 0;
  Lkom_Factor_Row* rows = Lkom_Factor_Rows(s->basis == 2 ? LKOM_ROWS_CASES : LKOM_ROWS_ACTIONS, &n);
  for (int i = 0; i < n; ++i) {
    y += ROW;
    Lkom_Factor_Row& r = rows[i];
    Add_Checkbox_to_View_Area(area, 35, y, r.label, FONT, BLACK_CI, &r.defined, &A.user_fields);
    // An undefined row shows its box alone; once it is ticked, the next drawing adds the fields.
    if (!r.defined) continue;
    if (p->rule != 3) {
      Factor_Field(area, 192, y, &r.psi_dom);
      Factor_Field(area, 252, y, &r.psi_sub);
    }
    Factor_Field(area, 312, y, &r.gamma_sup);
    Factor_Field(area, 372, y, &r.gamma_inf);
  }

  Lkom_Factor_Row* imperfections = Lkom_Factor_Rows(LKOM_ROWS_IMPERFECTIONS, &n);
  // Imperfections appear just for checks with calc_mode 2. They do not depend on the factor mode:
  // their boxes stay active with standard factors too.
  if (type && type->calc_mode == 2 && n > 0) {
    y += ROW + 14;
    Add_Text_to_View_Area(area, 15, y, "Imperfektion", FONT, BLACK_CI, 0);
    Add_Text_to_View_Area(area, 192, y, "Faktor", FONT, BLACK_CI, 0);
    Double_Rule(area, y + 6);
    y += 6;
    for (int i = 0; i < n; ++i) {
      y += ROW;
      Lkom_Factor_Row& r = imperfections[i];
      Add_Checkbox_to_View_Area(area, 35, y, r.label, FONT, BLACK_CI, &r.defined, &A.always);
      // The factor of an imperfection is kept in gamma_sup. Unlike the rows above, an undefined
      // one still shows its field, but locked.
      Add_Float_to_View_Area(area, 192, y, &r.gamma_sup, "%4.2f", FONT, BLACK_CI, r.defined ? &A.always : &A.never);
    }
  }
  Update_Scrollable_View_Area(area);
}
