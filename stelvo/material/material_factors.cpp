// Cache of the material factors of the active national annex: fourteen
// values taken from its EC2 block.
#include "stelvo/nad/nad.h"
#include "stelvo/material/grades_ec.h"

namespace {

double g_factors[kMaterialFactorSlots];

}  // namespace

void Cache_Material_Factors() {
  const NAD_EC2* b = Get_NAD_EC2();
  // Situations of the block: 0 persistent/transient, 1 fatigue, 2 earthquake, 3 accidental.
  g_factors[0] = b->gamma_c[0];
  g_factors[3] = b->gamma_c[1];
  g_factors[2] = b->gamma_c[2];
  g_factors[1] = b->gamma_c[3];
  g_factors[4] = b->gamma_c[3];
  g_factors[5] = b->gamma_s[0];
  g_factors[8] = b->gamma_s[1];
  g_factors[7] = b->gamma_s[2];
  g_factors[6] = b->gamma_s[3];
  g_factors[9] = b->gamma_s[3];
  g_factors[10] = b->gamma_c_sls;
  g_factors[11] = b->gamma_s_sls;
  g_factors[12] = b->alpha_cc;
  g_factors[13] = b->alpha_lct;
}

double Get_Material_Factor(int slot) {
  return slot >= 0 && slot < kMaterialFactorSlots ? g_factors[slot] : 0.0;
}

double Get_Steel_Factor(int i) { return Get_Material_Factor(5 + i); }

const double* Get_Material_Factors() {
  Cache_Material_Factors();
  return g_factors;
}

double Design_Strength(double x, int slot) {
  Cache_Material_Factors();
  double gamma = Get_Material_Factor(slot);
  // A slot outside the cache or a zero factor gives no strength rather than infinity.
  return gamma != 0.0 ? x * g_factors[12] / gamma : 0.0;
}
