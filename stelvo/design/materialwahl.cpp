// Material choices from the active checks (see materialwahl.h).
#include "stelvo/design/materialwahl.h"

#include <algorithm>

#include "platform/desktop/qmu.h"
#include "stelvo/core/report.h"
#include "stelvo/design/materiallisten.h"
#include "stelvo/nachweise/nachweis_module.h"

namespace {

// A value of its own is needed because 0 is itself a valid code in the table below.
constexpr int KEIN_CODE = -1;

// The check types of a design code: its design checks first (0 ends a row).
struct Norm {
  int code;
  int bemessung[6];
  int weitere[6];
};

// The row order is the precedence: when checks of several codes are active, the first matching row
// gives the code. Places not listed in a row are filled with 0.
const Norm NORMEN[] = {
    {0, {1, 7, 9}, {2, 3, 8}},
    {1, {31, 37, 39, 71, 72}, {32, 33, 34, 35, 38}},
    {4, {41, 47, 49, 81, 82}, {42, 43, 44, 48}},
    {21, {91, 97, 99}, {92, 93, 94, 98}},
    {2, {61, 67, 69}, {62, 63, 64, 68}},
};

// The test for 0 skips the filler places, so no count is asked for a type 0.
bool Aktiv(const int (&typen)[6]) {
  for (int t : typen)
    if (t && Count_Active_Nachweise_Of_Type(t) > 0) return true;
  return false;
}

bool meldung_gezeigt = false;

void Meldung_Mehrere_Normen() {
  Report_Box("Stahlbetonbauteile *** E-Modul", {"Sie haben Nachweise nach mehreren Normen definiert.",
                                                "Es kann bei der Schnittgrößenermittlung der Stahlbeton-",
                                                "bauteile jedoch nur ein einheitlicher E-Modul",
                                                "je Flächen- bzw. Stabposition verwendet werden.",
                                                "Den Zahlenwert kontrollieren Sie bitte im",
                                                "Protokoll der Rechenkennwerte (Druckliste)."});
}

}  // namespace

void Reset_Mehrere_Normen_Meldung() { meldung_gezeigt = false; }

int Material_Code_From_Checks(int show) {
  // Two passes let a design check of a later row win over another check of an earlier one. With
  // types 42 and 61 active, the first pass finds code 2 by 61; the second leaves it and counts two
  // codes.
  int code = KEIN_CODE, codes_aktiv = 0;
  for (const Norm& n : NORMEN)
    if (Aktiv(n.bemessung) && code == KEIN_CODE) code = n.code;
  for (const Norm& n : NORMEN) {
    const bool weitere = Aktiv(n.weitere);
    if (weitere && code == KEIN_CODE) code = n.code;
    // A row counts once, however many of its checks are active.
    if (weitere || Aktiv(n.bemessung)) ++codes_aktiv;
  }
  if (show && codes_aktiv > 1 && !meldung_gezeigt) {
    // Set before the box opens, so a call made while it is shown cannot open a second one.
    meldung_gezeigt = true;
    Meldung_Mehrere_Normen();
  }
  return code;
}

int Concrete_List_Kind_By_Checks(int show) {
  switch (Material_Code_From_Checks(show)) {
    case 0: return 0;
    case 2:
    case 21: return 4;
    case KEIN_CODE: {
      const int p = CurOb_Application_Number();
      if (p == 114 || p == 115) return 4;
      return p == 94 ? 7 : 1;
    }
    default: return 1;
  }
}

int Clamp_Concrete_Index(int index) {
  const int kind = Concrete_List_Kind_By_Checks(0);
  // Above the range the index falls back to 1, not to 3, the highest index kept. Negative indices
  // pass through unchanged, here and below.
  if (kind == 0) return index > 3 ? 1 : index;
  int count = 0;
  Build_Concrete_List(kind, &count);
  const int frei = Concrete_Free_Index(kind);
  return std::min(index, frei >= 0 ? frei : count - 1);
}

void Concrete_Class_Properties_By_Checks(int index, double density, int* state, double* ecm, double* nu,
                                         double* factor) {
  Concrete_Class_Properties(Material_Code_From_Checks(0), index, density, state, ecm, nu, factor);
}

const char* Concrete_Class_Name_By_Checks(int index) {
  return Concrete_Class_Name(index, Concrete_List_Kind_By_Checks(0));
}
