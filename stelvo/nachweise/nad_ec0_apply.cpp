// The building part of the EC0 block into the factor tables. Column k of a
// partial-factor table takes row k - 1 of the annex table for the five
// action kinds; the accidental and the earthquake action take one factor for
// both effects, from the unfavourable column. The bridge rows stay in the
// block, where the bridge action types read them.
#include "stelvo/nachweise/nad_ec0_apply.h"

#include "stelvo/nachweise/nachweis_settings.h"
#include "stelvo/nad/nad.h"
#include "stelvo/zelkextr/action_factors.h"
#include "stelvo/zelkextr/check_module.h"

namespace {

enum { STAENDIG = 0, AUSSERGEWOEHNLICH = 1, ERDBEBEN = 2, GEBRAUCH = 3 };
enum { SUP = 0, INF = 1 };

int (*page_redraw)() = nullptr;

// Rows 0 to 4 of one situation and effect; column 6 as given.
void gamma(Gamma_Table& table, const NAD_EC0& ec0, int situation, int effect, double column6) {
  for (int k = 0; k < 5; ++k) table[k] = ec0.building_gamma[situation][k][effect];
  table[5] = column6;
}

}  // namespace

int Apply_NAD_EC0_Factors() {
  const NAD_EC0& ec0 = *Get_NAD_EC0();
  FactorTables& t = *Get_Factor_Tables();
  gamma(t.Eurocode_gamma_sup1_norm, ec0, STAENDIG, SUP, 0.0);
  gamma(t.Eurocode_gamma_inf1_norm, ec0, STAENDIG, INF, 0.0);
  const double accidental = ec0.building_gamma[AUSSERGEWOEHNLICH][5][SUP];
  gamma(t.Eurocode_gamma_sup1_spec, ec0, AUSSERGEWOEHNLICH, SUP, accidental);
  gamma(t.Eurocode_gamma_inf1_spec, ec0, AUSSERGEWOEHNLICH, INF, accidental);
  const double earthquake = ec0.building_gamma[ERDBEBEN][6][SUP];
  gamma(t.Eurocode_situation4_sup, ec0, ERDBEBEN, SUP, earthquake);
  gamma(t.Eurocode_situation4_inf, ec0, ERDBEBEN, INF, earthquake);
  gamma(t.Eurocode_gebrauch_sup, ec0, GEBRAUCH, SUP, 0.0);
  gamma(t.Eurocode_gebrauch_inf, ec0, GEBRAUCH, INF, 0.0);

  // Index 6 is snow: the row above 1000 m (7) when the module's snow flag
  // is set, else row 6; indices 7 to 10 follow from row 8 on.
  const bool snow = Nachweis_Module_Params()->snow != 0;
  Psi_Table* const psi[4] = {&t.Eurocode_psi_0, &t.Eurocode_psi_1, &t.Eurocode_psi_2, &t.Eurocode_situation4};
  for (int i = 0; i <= 10; ++i) {
    const int row = i < 6 ? i : i == 6 ? (snow ? 7 : 6) : i + 1;
    for (int c = 0; c < 4; ++c) (*psi[c])[i] = ec0.building_psi[row][c];
  }
  if (const auto refresh = Get_Check_Module()->refresh_factors) refresh();
  return page_redraw ? page_redraw() : 0;
}

void Set_EC0_Page_Redraw(int (*redraw)()) { page_redraw = redraw; }
