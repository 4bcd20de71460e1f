// Fills the older part of a member design-option record from single values
// (the general options, DIN 1045 (7.88) and the first DIN 1045-1 options)
// and brings the record into range afterwards.
#pragma once

#include <cstdint>

#include "stelvo/design/stbem_data.h"

constexpr int STBEM_SETZEN_WORTE = 26;
constexpr int STBEM_SETZEN_WERTE = 27;

// The crack width in mm of a crack-width class: 0 -> 0.4, 3 -> 0.2,
// 4 -> 0.15, 5 -> 0.1, any other class 0.3.
double Stbem_Crack_Width_Of_Class(std::int32_t crack_class);

// words, in this order: design, arrangement, spiral, d88_concrete,
// d88_long_steel, d88_shear_steel, d88_shear, d88_staggered,
// d88_full_shear_cover, d88_shear_k, d88_precast, d88_min_reinf_kind,
// d88_crack, d88_fatigue, d88_env_row, d88_bond, d1_concrete, d1_long_steel,
// d1_shear_steel, d1_shear, d1_min_reinf, d1_crack, d1_fatigue, d1_stress,
// the crack-width class, d1_bond.
// values: axis_dist_o, _l, _u, _r, base_reinf_or, _ol, _ur, _ul, spiral_dw,
// spiral_dsw, spiral_sw, column_sk, d88_ds_1 ... 4, d88_crack_width,
// d88_fatigue_range, d1_density, d1_dsigma_rsk, d1_sigma_c_limit,
// d1_sigma_s_limit, one ignored value, d1_ds_1 ... 4.
// A shear word above 1 stands for slab-strip design (7.88) or for no
// minimum shear reinforcement (DIN 1045-1) with the shear design on. The
// record is then validated as one read from the project file. Nothing
// happens to a null record.
void Set_Stbem_Data(STBEM_DATA* record, const std::int32_t words[STBEM_SETZEN_WORTE],
                    const double values[STBEM_SETZEN_WERTE]);
