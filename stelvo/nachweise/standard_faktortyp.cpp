// The standard factor type from the factors per action type (see
// standard_faktortyp.h).
#include "stelvo/nachweise/standard_faktortyp.h"

#include <algorithm>
#include <initializer_list>

#include "platform/palette/colour.h"
#include "stelvo/nachweise/flat_tables.h"
#include "stelvo/nachweise/lastfall_faktortyp.h"
#include "stelvo/nachweise/nachweis_module.h"

namespace {

constexpr int FIRST_CODE = 101;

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

