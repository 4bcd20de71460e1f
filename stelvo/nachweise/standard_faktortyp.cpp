// The standard factor type from the factors per action type (see
// standard_faktortyp.h).
#include "stelvo/nachweise/standard_faktortyp.h"

#include <algorithm>
#include <initializer_list>

#include "platform/window/colour.h"
#include "stelvo/dialogs/view_area.h"
#include "stelvo/nachweise/flat_tables.h"
#include "stelvo/nachweise/lastfall_faktortyp.h"
#include "stelvo/nachweise/nachweis_module.h"

namespace {

constexpr int FIRST_CODE = 101;
constexpr int NOTE_FONT = 4098;  // the light list font

struct Action_Type_Factors {
  double psi[ACTION_TYPE_FACTOR_SLOTS] = {};
  double gamma_f[ACTION_TYPE_FACTOR_SLOTS] = {};
  int handed_over = 0;
};
Action_Type_Factors factors;

int Slot(int code) {
  const int slot = code - FIRST_CODE;
  return slot >= 0 && slot < ACTION_TYPE_FACTOR_SLOTS ? slot : -1;
}

// The share of a lane's partial factor: overloads of the main lanes (117)
// are shared among the main-lane folders (116), the other lane kinds among
// their load cases.
double Lane_Divisor(int code) {
  switch (code) {
    case 117: return std::max(Count_Flat_Folders_Of_Type(116), 1);
    case 118: return std::max(Count_Flat_Folder_Cases_Of_Type(118), 1);
    case 123:
    case 124:
    case 125: return std::max(Count_Flat_Folder_Cases_Of_Type(code), 1);
    default: return 1.0;
  }
}

}  // namespace

void Set_Action_Type_Factors(int count, const double* psi, const double* gamma_f) {
  factors.handed_over = 1;
  const int n = std::min(count, ACTION_TYPE_FACTOR_SLOTS);
  for (int i = 0; i < n; ++i) {
    if (psi) factors.psi[i] = psi[i];
    if (gamma_f) factors.gamma_f[i] = gamma_f[i];
  }
  Set_Standard_Faktortyp_Available(1);
}

double Action_Type_Psi(int code) { return Slot(code) < 0 ? 0.0 : factors.psi[Slot(code)]; }
double Action_Type_Gamma_F(int code) { return Slot(code) < 0 ? 0.0 : factors.gamma_f[Slot(code)]; }

void Clear_Action_Type_Factors() {
  factors = Action_Type_Factors{};
  Set_Standard_Faktortyp_Available(0);
}

Lastfall_Faktortyp* Build_Standard_Faktortyp() {
  if (!factors.handed_over) return nullptr;
  Build_Flat_Tables_From_Load_Structure();
  Load_Faktortyp_Work(nullptr);
  Flat_Load_Tables* t = Flat_Load_Tables_For_Update();
  for (int i = 0; t->cases && i < t->n_cases; ++i) {
    FlatLastfall& l = t->cases[i];
    const int code = l.folder ? l.folder->type_code : 0;
    if (Slot(code) < 0) continue;
    const double psi = factors.psi[Slot(code)];
    const double gamma_f = factors.gamma_f[Slot(code)] / Lane_Divisor(code);
    l.faktoren = {psi, gamma_f, psi * gamma_f};
    l.selected = psi * gamma_f > 0.0 ? 1 : 0;
  }
  Lastfall_Faktortyp* type = Faktortyp_From_Work(nullptr);
  if (type) type->standard = 1;  // the new type is the standard, whatever the editor held
  return type;
}

void Draw_Standard_Type_Note(int area, int* y) {
  const int colour = Nearest_Color_Index(100, 160, 180);
  const int n5 = Count_Active_Nachweise_Of_Types({531, 532, 533, 536, 537, 538, 541});
  const int n3 = Count_Active_Nachweise_Of_Types({331, 332, 333, 336, 337, 338, 341});
  const int m5 = Count_Active_Nachweise_Of_Types({542, 543, 550, 551, 560, 561, 562, 564, 571, 572});
  const int m3 = Count_Active_Nachweise_Of_Types({342, 343, 350, 351, 352, 353, 355, 360, 361, 362, 364, 371, 372, 373, 380});
  auto line = [&](const char* text) {
    Add_Text_to_View_Area(area, 15, *y, text, NOTE_FONT, colour, 0);
    *y += 11;
  };
  if (n5 == 0 && (n3 > 0 || (m3 > 0 && m5 == 0))) {
    line("Gemäß Stellungnahme Nr. 102.021.150104 des BAST sind die Verkehrslasten");
    line("ohne die Tandemlasten und nicht unter Ansatz feldweiser Verkehrslasten");
    line("zu berücksichtigen. D.h. es sind nur die Flächenlasten anzusetzen.");
  }
  line("Da die Hauptspurlasten alternativ sind, werden die Teilsicherheitsbeiwerte");
  line("der Hauptspurüberlasten durch die Anzahl der alternativen Spuren dividiert.");
}

