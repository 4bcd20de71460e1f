// The whole-record setter (see stbem_setzen.h).
#include "stelvo/design/stbem_setzen.h"

#include "stelvo/design/stbem_validierung.h"

// Classes without a case of their own, negative ones included, end in the default, so the result
// is a positive width for any input and the caller needs no range check.
double Stbem_Crack_Width_Of_Class(std::int32_t crack_class) {
  switch (crack_class) {
    case 0: return 0.4;
    case 3: return 0.2;
    case 4: return 0.15;
    case 5: return 0.1;
    default: return 0.3;
  }
}

void Set_Stbem_Data(STBEM_DATA* r, const std::int32_t words[STBEM_SETZEN_WORTE],
                    const double values[STBEM_SETZEN_WERTE]) {
  if (!r) return;
  // The record holds a width, not a class. The class word lands in this local so that the copy
  // loop can treat it like the other words, and it is converted after the loop.
  std::int32_t crack_class = 0;
  std::int32_t* const ziele_i[STBEM_SETZEN_WORTE] = {
      &r->design,         &r->arrangement,          &r->spiral,          &r->d88_concrete,  &r->d88_long_steel,
      &r->d88_shear_steel, &r->d88_shear,           &r->d88_staggered,   &r->d88_full_shear_cover,
      &r->d88_shear_k,    &r->d88_precast,          &r->d88_min_reinf_kind, &r->d88_crack,  &r->d88_fatigue,
      &r->d88_env_row,    &r->d88_bond,             &r->d1_concrete,     &r->d1_long_steel, &r->d1_shear_steel,
      &r->d1_shear,       &r->d1_min_reinf,         &r->d1_crack,        &r->d1_fatigue,    &r->d1_stress,
      &crack_class,       &r->d1_bond};
  // Takes the value at index 22, which has no field. Removing the slot would shift the four d1_ds
  // diameters behind it by one place.
  double ignoriert = 0.0;
  double* const ziele_d[STBEM_SETZEN_WERTE] = {
      &r->axis_dist_o,      &r->axis_dist_l,   &r->axis_dist_u,      &r->axis_dist_r,       &r->base_reinf_or,
      &r->base_reinf_ol,    &r->base_reinf_ur, &r->base_reinf_ul,    &r->spiral_dw,         &r->spiral_dsw,
      &r->spiral_sw,        &r->column_sk,     &r->d88_ds_1,         &r->d88_ds_2,          &r->d88_ds_3,
      &r->d88_ds_4,         &r->d88_crack_width, &r->d88_fatigue_range, &r->d1_density,     &r->d1_dsigma_rsk,
      &r->d1_sigma_c_limit, &r->d1_sigma_s_limit, &ignoriert,        &r->d1_ds_1,           &r->d1_ds_2,
      &r->d1_ds_3,          &r->d1_ds_4};
  for (int i = 0; i < STBEM_SETZEN_WORTE; ++i) *ziele_i[i] = words[i];
  for (int i = 0; i < STBEM_SETZEN_WERTE; ++i) *ziele_d[i] = values[i];
  // A word of 2 ends as d88_slab_strip = 1 with d88_shear = 1. This has to run before the
  // validation, which then sees the plain on/off word.
  if (r->d88_shear > 1) r->d88_slab_strip = 1, r->d88_shear = 1;
  if (r->d1_shear > 1) r->d1_no_min_shear_reinf = 1, r->d1_shear = 1;
  r->d1_crack_width = Stbem_Crack_Width_Of_Class(crack_class);
  Validate_Stbem_Data(r, -1);
}
