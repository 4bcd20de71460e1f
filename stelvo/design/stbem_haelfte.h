// One family's half of the member record: the DIN 1045-1 / DIN-Fb 102
// fields ("d1_") or the Eurocode 2 fields ("ec2_"), named without their
// prefix, so that code written once for both families reads (a copy) or
// edits (a binding) the half it is given.
#pragma once

#include <array>
#include <cstdint>

#include "stelvo/design/stbem_data.h"

// clang-format off
#define STBEM_HAELFTE_WORTE(X) \
  X(concrete) X(long_steel) X(shear_steel) X(shear) X(min_reinf) X(creep_shrink) X(no_min_shear_reinf) \
  X(avoid_shear_reinf) X(concrete_from_material) X(joint) X(joint_surface) X(utilisation) X(crack) X(fatigue) \
  X(stress) X(deflection) X(bond) X(t0) X(restraint_kind) X(restraint_zone) X(stress_limit_kind) \
  X(crack_from_load) X(reduced_options) X(slow_hardening) X(buckling) X(fire_option) X(strut_simplified) \
  X(tension_across_joint) X(short_term) X(lever_arm) X(min_shear) X(crack_method) X(fire) X(fire_minutes) \
  X(aggregate) X(zones) X(fire_steel) X(fire_sides) X(keep_min_tensile) X(conductivity) X(fire_accuracy) \
  X(fire_no_profile) X(fire_method) X(exp_xc) X(exp_xf) X(exp_w) X(fire_class) X(exposure_flag) \
  X(base_stirrup_dia) X(at_support_face) X(free_end_support) X(max_xd) X(staggered_stirrups) \
  X(point_loads_near_support) X(cut_cover_line) X(slenderness_kind)
#define STBEM_HAELFTE_WERTE(X) \
  X(density) X(fck) X(alpha) X(eps_c2) X(eps_c2u) X(n) X(ecm) X(fctm) X(strut_angle) X(fyk) X(ftk) X(eps_su) \
  X(es) X(fyk_2) X(ftk_2) X(eps_su_2) X(es_2) X(reinf_angle) X(joint_width) X(dsigma_rsk) X(dsigma_rsk_v) \
  X(sigma_c_limit) X(sigma_s_limit) X(crack_width) X(kzt) X(creep_coeff) X(m_perm_ratio) X(shrinkage) X(ds_1) \
  X(ds_2) X(ds_3) X(ds_4) X(torsion_wall) X(alpha_k) X(cv_d) X(kzt0) X(crack_width_outer) X(moisture) X(fire_az) \
  X(temp_concrete) X(temp_steel) X(fire_az_given) X(theta_crit) X(base_stirrup_area) X(base_stirrup_spacing) \
  X(fire_density) X(flange_share) X(joint_position) X(defl_k) X(ld_limit) X(live_share_lower) \
  X(live_share_upper) X(creep_load_share) X(fire_azo) X(temp_steel_top) X(fak_sigma_c) X(fak_sigma_s)
// clang-format on

struct Stbem_Haelfte {
#define STBEM_HAELFTE_WORT(n) std::int32_t n;
#define STBEM_HAELFTE_WERT(n) double n;
  STBEM_HAELFTE_WORTE(STBEM_HAELFTE_WORT)
  STBEM_HAELFTE_WERTE(STBEM_HAELFTE_WERT)
#undef STBEM_HAELFTE_WORT
#undef STBEM_HAELFTE_WERT
  double l0_fi;  // buckling length in fire: ec2_l0_fi, d1_l_col_fi
};

// The Eurocode 2 half of the record when ec2 is set, else the DIN 1045-1 half.
Stbem_Haelfte Stbem_Half_Of(const STBEM_DATA& r, bool ec2);

// The same fields bound to the record, for the working copy and the pages.
struct Stbem_Haelfte_Bindung {
#define STBEM_HAELFTE_WORT(n) std::int32_t* n;
#define STBEM_HAELFTE_WERT(n) double* n;
  STBEM_HAELFTE_WORTE(STBEM_HAELFTE_WORT)
  STBEM_HAELFTE_WERTE(STBEM_HAELFTE_WERT)
#undef STBEM_HAELFTE_WORT
#undef STBEM_HAELFTE_WERT
  double* l0_fi;
};
Stbem_Haelfte_Bindung Stbem_Haelfte_Von(STBEM_DATA& r, bool ec2);

// The values of the first and of the second steel set: fyk, ftk, eps_su, Es.
inline std::array<double*, 4> Stbem_Stahl(const Stbem_Haelfte_Bindung& h) { return {h.fyk, h.ftk, h.eps_su, h.es}; }
inline std::array<double*, 4> Stbem_Stahl_2(const Stbem_Haelfte_Bindung& h) {
  return {h.fyk_2, h.ftk_2, h.eps_su_2, h.es_2};
}
