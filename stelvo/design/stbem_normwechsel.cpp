// Carrying design options between the code halves (see stbem_normwechsel.h).
#include "stelvo/design/stbem_normwechsel.h"

#include <cstring>
#include <string>

#include "platform/desktop/qmu.h"
#include "stelvo/core/alloc.h"
#include "stelvo/design/stbem_arbeitskopie.h"
#include "stelvo/design/stbem_feldtabelle.h"

namespace {

constexpr int DIN1045_1 = 1, EUROCODE_2 = 4;

// The material fields of the Eurocode 2 half: they stay where they are.
bool Ist_Material(const char* ec2_name) {
  static const char* const material[] = {
      "ec2_concrete", "ec2_long_steel", "ec2_shear_steel", "ec2_concrete_from_material", "ec2_density", "ec2_fck",
      "ec2_alpha",    "ec2_eps_c2",     "ec2_eps_c2u",     "ec2_n",   "ec2_ecm",   "ec2_fctm",  "ec2_fyk",
      "ec2_ftk",      "ec2_eps_su",     "ec2_es",          "ec2_fyk_2", "ec2_ftk_2", "ec2_eps_su_2", "ec2_es_2"};
  for (const char* m : material)
    if (std::strcmp(m, ec2_name) == 0) return true;
  return false;
}

// Every Eurocode 2 field with a DIN 1045-1 namesake copied one way or the
// other; materials only when asked.
void Kopiere_Namensvettern(STBEM_DATA* r, bool nach_d1, bool mit_material) {
  for (const Stbem_Feld& f : Stbem_Felder()) {
    if (std::strncmp(f.name, "ec2_", 4) != 0) continue;
    if (!mit_material && Ist_Material(f.name)) continue;
    const Stbem_Feld* d1 = Stbem_Feld_Named(("d1_" + std::string(f.name + 4)).c_str());
    if (!d1) continue;
    const Stbem_Feld& quelle = nach_d1 ? f : *d1;
    const Stbem_Feld& ziel = nach_d1 ? *d1 : f;
    std::memcpy(reinterpret_cast<unsigned char*>(r) + ziel.offset,
                reinterpret_cast<const unsigned char*>(r) + quelle.offset,
                f.is_double ? sizeof(double) : sizeof(std::int32_t));
  }
}

}  // namespace

std::int32_t Map_Stbem_Code_Family(int old_code, int new_code, std::int32_t section_kind) {
  if (old_code == 0 || new_code == 0) return 0;
  if (old_code == new_code) return 1;
  auto* r = static_cast<STBEM_DATA*>(QMUCalloc(QMU_TAG, 1, static_cast<int>(sizeof(STBEM_DATA))));
  if (!r) return 0;
  Store_Stbem_Working_Copy(r, section_kind);
  Stbem_Berechnung quelle = Stbem_Calculation_Requests[0];
  if (old_code == EUROCODE_2) {
    Kopiere_Namensvettern(r, true, false);
    r->d1_l_col_fi = 2.0 * r->ec2_l0_fi;
    quelle = Stbem_Calculation_Requests[1];
  }
  if (new_code == DIN1045_1 || new_code == EUROCODE_2) {
    const bool ec2 = new_code == EUROCODE_2;
    if (ec2) {
      // The DIN 1045-1 half read as if it were the Eurocode 2 half.
      Kopiere_Namensvettern(r, false, true);
      r->ec2_l0_fi = 0.5 * r->d1_l_col_fi;
    }
    // The target's flags come from the source's requests; the requests
    // themselves stay as the store left them.
    Stbem_Berechnung& ziel = Stbem_Calculation_Requests[ec2 ? 1 : 0];
    const Stbem_Berechnung gespeichert = ziel;
    ziel = quelle;
    Load_Stbem_Half(r, ec2, section_kind, 1);
    ziel = gespeichert;
  }
  QMUFree(QMU_TAG, r);
  return 1;
}
