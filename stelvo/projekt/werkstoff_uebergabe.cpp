// Material hand-over from the design options to a member record.
#include "stelvo/projekt/werkstoff_uebergabe.h"

#include <cmath>
#include <initializer_list>

#include "stelvo/projekt/bemessungsoptionen_werte.h"
#include "stelvo/wall/gr_dat01.h"
#include "stelvo/design/stbem_data.h"
#include "stelvo/design/stbem_validierung.h"

namespace {

constexpr double FCK_TOLERANZ = 1e-6;  // MN/m2
constexpr int BETON_FREI = 20;         // "frei" in the concrete list of the sheet

// The material fields of the working copy as the sheet would load them
// from the project (stored kN/m2 and strains shown in MN/m2 and per mille).
Bemessungsoptionen_Arbeitskopie Werkstoffe_Von(const WSM_Projekt& p) {
  Bemessungsoptionen_Arbeitskopie a{};
  a.Betonklasse_DIN1045 = p.Betonklasse_DIN1045;
  a.Stahlsorte_DIN1045 = p.Stahlsorte_DIN1045;
  a.Betonklasse = p.Betonklasse;
  a.Stahlsorte = p.Stahlsorte;
  a.Frei_fck = p.Frei_fck * 0.001;
  a.Frei_eps_c2 = p.Frei_eps_c2 * 1000.0;
  a.Frei_eps_cu = p.Frei_eps_cu * 1000.0;
  a.Frei_n = p.Frei_n;
  a.Frei_Ecm = p.Frei_Ecm;
  a.Frei_fyk = p.Frei_fyk * 0.001;
  a.Frei_ftk = p.Frei_ftk * 0.001;
  a.Frei_eps_uk = p.Frei_eps_uk * 1000.0;
  a.Frei_Es = p.Frei_Es * 0.001;
  return a;
}

// The strength of the free curve counts only when the free concrete is
// chosen; a grade of the lists has its own.
bool Weicht_Ab(const Bemessungsoptionen_Arbeitskopie& a, const STBEM_DATA& r) {
  const int beton = Stbem_Betonklasse(a.Betonklasse);
  const bool frei = a.Betonklasse == BETON_FREI;
  return r.d88_concrete != a.Betonklasse_DIN1045 || r.d1_concrete != beton || r.ec2_concrete != beton ||
         (frei &&
          (std::fabs(r.d1_fck - a.Frei_fck) > FCK_TOLERANZ || std::fabs(r.ec2_fck - a.Frei_fck) > FCK_TOLERANZ));
}

}  // namespace

int Stbem_Betonklasse(int c) { return c < 5 ? c : c <= 19 ? c + 1 : 34; }

int Stbem_Stahlsorte(int s) { return s <= 1 ? s : s <= 4 ? 2 : 4; }

void Uebergebe_Werkstoffe(const Bemessungsoptionen_Arbeitskopie& a, STBEM_DATA* r) {
  if (!r) return;
  r->d88_concrete = a.Betonklasse_DIN1045;
  r->d88_long_steel = r->d88_shear_steel = a.Stahlsorte_DIN1045;
  r->d1_concrete = r->ec2_concrete = Stbem_Betonklasse(a.Betonklasse);
  r->d1_long_steel = r->d1_shear_steel = r->ec2_long_steel = r->ec2_shear_steel = Stbem_Stahlsorte(a.Stahlsorte);
  // The working copy holds Ecm as stored (kN/m2); the member records hold
  // every modulus in MN/m2.
  const double ecm = a.Frei_Ecm * 0.001;
  r->d1_fck = r->ec2_fck = a.Frei_fck;
  r->d1_eps_c2 = r->ec2_eps_c2 = a.Frei_eps_c2;
  r->d1_eps_c2u = r->ec2_eps_c2u = a.Frei_eps_cu;
  r->d1_n = r->ec2_n = a.Frei_n;
  r->d1_ecm = r->ec2_ecm = ecm;
  r->d1_fyk = r->d1_fyk_2 = r->ec2_fyk = r->ec2_fyk_2 = a.Frei_fyk;
  r->d1_ftk = r->d1_ftk_2 = r->ec2_ftk = r->ec2_ftk_2 = a.Frei_ftk;
  r->d1_eps_su = r->d1_eps_su_2 = r->ec2_eps_su = r->ec2_eps_su_2 = a.Frei_eps_uk;
  r->d1_es = r->d1_es_2 = r->ec2_es = r->ec2_es_2 = a.Frei_Es;
  // The curves count for the free grades only: a grade of the lists takes
  // its strengths and moduli from the material library at once, so that the
  // record never shows a listed grade with the free curve's values.
  Validate_Stbem_Data(r, -1);
}

void Gleiche_Bauteil_Werkstoffe_An(WSM_Projekt* p) {
  if (!p) return;
  const Bemessungsoptionen_Arbeitskopie a = Werkstoffe_Von(*p);
  for (STBEM_DATA* r : {p->Stbem_Wand, p->Stbem_Sohlplatte})
    if (r && Weicht_Ab(a, *r)) Uebergebe_Werkstoffe(a, r);
}
