// The fields of the member design-option record in declared order, each with
// the sheet pages it belongs to and its generic default; the record, its
// template and the selective copy are all generated from this one list.
//   I(name, pages, default)  int32 field
//   D(name, pages, default)  double field
// Units: cm for section details, mm for bar diameters and crack widths,
// MN/m2 for strengths and moduli, per mille for strains (compression
// negative), kg/m3, degrees C, minutes, days, m for member lengths.
// Prefixes: d88_ DIN 1045 (7.88), d1_ DIN 1045-1 and DIN-Fb 102, ec2_
// Eurocode 2.
#pragma once

// Bits of the selection mask: the mark of a selective confirmation, the
// headings of the selection dialog and the pages.
#define STBEM_SEL_SELECTIVE 0x1
// Each heading takes the bit just below the pages it stands over: 0x2 precedes 0x4 to 0x10, and
// 0x20 precedes 0x40 to 0x200. The fire and deflection pages, at the upper end, are the exception.
#define STBEM_SEL_HEAD_GENERAL 0x2
#define STBEM_SEL_HEAD_D88 0x20
#define STBEM_SEL_HEAD_D1 0x400
#define STBEM_SEL_HEAD_EC2 0x10000
// Besides the switch for the design it covers the spiral dimensions, the effective width and the
// largest reinforcement ratio.
#define STBEM_SEL_GENERAL 0x4
#define STBEM_SEL_AXIS 0x8
// Holds the base reinforcement of the four corners and the general base_stirrups value; the base
// stirrup diameter, area and spacing kept per code belong to the shear pages.
#define STBEM_SEL_BASE 0x10
// The grade of the shear steel is marked with this page and not with the shear page, and the two
// newer families do the same. Selecting only a shear page therefore does not cover the steel
// grade.
#define STBEM_SEL_D88_BENDING 0x40
#define STBEM_SEL_D88_SHEAR 0x80
// Takes in the environment row as well as the stored width. The row is what the printout uses with
// method 1, so the two belong together.
#define STBEM_SEL_D88_CRACK 0x100
#define STBEM_SEL_D88_FATIGUE 0x200
// Also carries the strengths and strain limits of concrete and steel, creep and shrinkage, and the
// exposure classes. Three values with fire in mind, d1_fire_alpha_star, d1_eta_fi and
// d1_fire_alpha1, are marked with this page too; Eurocode 2 has no counterpart to them.
#define STBEM_SEL_D1_BENDING 0x800
// Covers the joint, the strut angle, the lever arm and the base stirrups of DIN 1045-1.
// d1_tension_across_joint is marked with this page and the crack page together, so either of the
// two bits matches it.
#define STBEM_SEL_D1_SHEAR 0x1000
// Fatigue comes before crack width here and under Eurocode 2, while DIN 1045 (7.88) has them the
// other way round. A page bit cannot be worked out from its position in another family.
#define STBEM_SEL_D1_FATIGUE 0x2000
#define STBEM_SEL_D1_CRACK 0x4000
// Limits and factors are separate fields of one page, and nothing in this list ties them together:
// a changed d1_fak_sigma_c leaves d1_sigma_c_limit as it is.
#define STBEM_SEL_D1_STRESS 0x8000
// The five pages from here to the stress page are the DIN 1045-1 bits moved up by six: 0x800
// becomes 0x20000 and 0x8000 becomes 0x200000. The fire and deflection pages do not follow this;
// there the Eurocode 2 bit is the next one up.
#define STBEM_SEL_EC2_BENDING 0x20000
#define STBEM_SEL_EC2_SHEAR 0x40000
#define STBEM_SEL_EC2_FATIGUE 0x80000
#define STBEM_SEL_EC2_CRACK 0x100000
#define STBEM_SEL_EC2_STRESS 0x200000
// The fire and deflection pages lie above both code blocks, so a range of bits from one heading to
// the next does not include them. They have to be named one by one when a whole family is meant.
#define STBEM_SEL_D1_FIRE 0x400000
#define STBEM_SEL_EC2_FIRE 0x800000
#define STBEM_SEL_D1_DEFLECTION 0x1000000
// Bit 25 and the highest in use. A further page would take 0x4000000, which still fits a 32-bit
// mask.
#define STBEM_SEL_EC2_DEFLECTION 0x2000000

// Short page names for the list below; reserved fields belong to no page.
#define SBP_GEN STBEM_SEL_GENERAL
#define SBP_AXIS STBEM_SEL_AXIS
#define SBP_BASE STBEM_SEL_BASE
// The last letter names the page: B bending, S shear, C crack width, F fatigue.
#define SBP_88B STBEM_SEL_D88_BENDING
#define SBP_88S STBEM_SEL_D88_SHEAR
#define SBP_88C STBEM_SEL_D88_CRACK
#define SBP_88F STBEM_SEL_D88_FATIGUE
#define SBP_D1B STBEM_SEL_D1_BENDING
#define SBP_D1S STBEM_SEL_D1_SHEAR
#define SBP_D1F STBEM_SEL_D1_FATIGUE
#define SBP_D1C STBEM_SEL_D1_CRACK
// T stands for the stress page, because S is already taken by shear.
#define SBP_D1T STBEM_SEL_D1_STRESS
// X stands for the fire page, because F is already taken by fatigue.
#define SBP_D1X STBEM_SEL_D1_FIRE
#define SBP_D1D STBEM_SEL_D1_DEFLECTION
#define SBP_ECB STBEM_SEL_EC2_BENDING
#define SBP_ECS STBEM_SEL_EC2_SHEAR
#define SBP_ECF STBEM_SEL_EC2_FATIGUE
#define SBP_ECC STBEM_SEL_EC2_CRACK
#define SBP_ECT STBEM_SEL_EC2_STRESS
#define SBP_ECX STBEM_SEL_EC2_FIRE
#define SBP_ECD STBEM_SEL_EC2_DEFLECTION
// No bits at all: a mask tested against it gives 0 whatever was selected, so a copy by page never
// picks a reserved field. The field still gets its place in the record and its default.
#define SBP_RES 0

// clang-format off
#define STBEM_OPTION_WORDS(I) \
  I(design, SBP_GEN, 1) I(arrangement, SBP_GEN, 1) I(spiral, SBP_GEN, 0) \
  I(d88_concrete, SBP_88B, 1) I(d88_long_steel, SBP_88B, 2) I(d88_shear_steel, SBP_88B, 2) \
  I(d88_shear, SBP_88S, 1) I(d88_staggered, SBP_88S, 1) I(d88_full_shear_cover, SBP_88S, 0) \
  I(d88_shear_k, SBP_88S, 1) I(d88_slab_strip, SBP_88S, 0) I(d88_precast, SBP_88S, 0) \
  I(d88_min_reinf_kind, SBP_88B, 1) I(d88_crack, SBP_88C, 1) I(d88_fatigue, SBP_88F, 1) \
  I(d88_env_row, SBP_88C, 1) I(d88_bond, SBP_88C, 0) I(d88_restraint_kind, SBP_88C, 2) \
  I(d88_crack_method, SBP_88C, 1) I(d88_req_reinf_rules, SBP_88C, 1) \
  I(d1_concrete, SBP_D1B, 8) I(d1_long_steel, SBP_D1B, 2) I(d1_shear_steel, SBP_D1B, 2) \
  I(d1_shear, SBP_D1S, 1) I(d1_min_reinf, SBP_D1B, 1) I(d1_creep_shrink, SBP_D1B, 0) \
  I(d1_no_min_shear_reinf, SBP_D1S, 0) I(d1_avoid_shear_reinf, SBP_D1S, 0) \
  I(d1_concrete_from_material, SBP_D1B, 1) I(d1_joint, SBP_D1S, 0) I(d1_joint_surface, SBP_D1S, 2) \
  I(d1_utilisation, SBP_D1B, 0) I(d1_reduced_options, SBP_D1B, 0) I(d1_buckling, SBP_D1B, 1) \
  I(d1_fire_option, SBP_D1X, 0) I(d1_crack, SBP_D1C, 1) I(d1_fatigue, SBP_D1F, 1) I(d1_stress, SBP_D1T, 1) \
  I(d1_deflection, SBP_D1D, 0) I(d1_t0, SBP_D1F, 28) I(d1_bond, SBP_D1C, 0) I(d1_restraint_kind, SBP_D1C, 1) \
  I(d1_restraint_zone, SBP_D1C, 0) I(d1_stress_limit_kind, SBP_D1T, 1) I(d1_crack_from_load, SBP_D1C, 1) \
  I(d1_crack_class, SBP_D1C, -1) I(d1_slow_hardening, SBP_D1C, 0) \
  I(ec2_concrete, SBP_ECB, 8) I(ec2_long_steel, SBP_ECB, 2) I(ec2_shear_steel, SBP_ECB, 2) \
  I(ec2_shear, SBP_ECS, 1) I(ec2_min_reinf, SBP_ECB, 1) I(ec2_creep_shrink, SBP_ECB, 0) \
  I(ec2_no_min_shear_reinf, SBP_ECS, 0) I(ec2_avoid_shear_reinf, SBP_ECS, 0) \
  I(ec2_concrete_from_material, SBP_ECB, 1) I(ec2_joint, SBP_ECS, 0) I(ec2_joint_surface, SBP_ECS, 2) \
  I(ec2_utilisation, SBP_ECB, 0) I(ec2_crack, SBP_ECC, 1) I(ec2_fatigue, SBP_ECF, 1) I(ec2_stress, SBP_ECT, 1) \
  I(ec2_deflection, SBP_ECD, 0) I(ec2_bond, SBP_ECC, 0) I(ec2_t0, SBP_ECF, 28) \
  I(ec2_restraint_kind, SBP_ECC, 1) I(ec2_restraint_zone, SBP_ECC, 0) I(ec2_stress_limit_kind, SBP_ECT, 1) \
  I(ec2_crack_from_load, SBP_ECC, 1) I(ec2_reduced_options, SBP_ECB, 0) I(ec2_slow_hardening, SBP_ECC, 0) \
  I(ec2_buckling, SBP_ECB, 1) I(ec2_fire_option, SBP_ECX, 0) \
  I(d1_strut_simplified, SBP_D1S, 0) I(ec2_strut_simplified, SBP_ECS, 0) \
  I(d1_tension_across_joint, SBP_D1S | SBP_D1C, 0) I(ec2_tension_across_joint, SBP_ECS | SBP_ECC, 0) \
  I(d1_short_term, SBP_D1C, 0) I(ec2_short_term, SBP_ECC, 0) \
  I(reserved_i1, SBP_RES, 0) I(reserved_i2, SBP_RES, 0) I(reserved_i3, SBP_RES, 0) I(reserved_i4, SBP_RES, 0) \
  I(reserved_i5, SBP_RES, 0) I(reserved_i6, SBP_RES, 0) I(reserved_i7, SBP_RES, 0) I(reserved_i8, SBP_RES, 0) \
  I(reserved_i9, SBP_RES, 0) I(reserved_i10, SBP_RES, 0)

// The caller passes the name of a macro as D, and each entry becomes one use of it, so one list
// can yield members, defaults and page marks. Entries are separated by blanks only; D has to bring
// its own comma or semicolon. The order is the order of the record, so an entry put in the middle
// moves all later ones. Names must match the words of the same family where code reads both, such
// as ec2_crack and ec2_crack_width. Every line but the last needs its backslash, with nothing
// after it.
#define STBEM_VALUES_1(D) \
  D(axis_dist_o, SBP_AXIS, 5) D(axis_dist_l, SBP_AXIS, 5) D(axis_dist_u, SBP_AXIS, 5) D(axis_dist_r, SBP_AXIS, 5) \
  D(transverse_ratio, SBP_GEN, 0.2) D(beff, SBP_GEN, 0) D(beff_delta, SBP_GEN, 0) \
  D(base_reinf_or, SBP_BASE, 0) D(base_reinf_ol, SBP_BASE, 0) D(base_reinf_ur, SBP_BASE, 0) \
  D(base_reinf_ul, SBP_BASE, 0) D(max_reinf_ratio, SBP_GEN, 8) D(base_stirrups, SBP_BASE, 0) \
  D(spiral_dw, SBP_GEN, 0) D(spiral_dsw, SBP_GEN, 0) D(spiral_sw, SBP_GEN, 0) D(column_sk, SBP_GEN, 0) \
  D(d88_ds_1, SBP_88C, 16) D(d88_ds_2, SBP_88C, 16) D(d88_ds_3, SBP_88C, 16) D(d88_ds_4, SBP_88C, 16) \
  D(d88_crack_width, SBP_88C, 0.25) D(d88_fatigue_range, SBP_88F, 180) D(d88_kzt, SBP_88C, 1) \
  D(d1_density, SBP_D1B, 2200) D(d1_fck, SBP_D1B, 20) D(d1_alpha, SBP_D1B, 0.85) D(d1_eps_c2, SBP_D1B, -2) \
  D(d1_eps_c2u, SBP_D1B, -3.5) D(d1_n, SBP_D1B, 2) D(d1_ecm, SBP_D1B, 24900) D(d1_fctm, SBP_D1B, 0) \
  D(d1_strut_angle, SBP_D1S, 0) D(d1_fyk, SBP_D1B, 500) D(d1_ftk, SBP_D1B, 525) D(d1_eps_su, SBP_D1B, 25) \
  D(d1_es, SBP_D1B, 200000) D(d1_fyk_2, SBP_D1B, 500) D(d1_ftk_2, SBP_D1B, 525) D(d1_eps_su_2, SBP_D1B, 25) \
  D(d1_es_2, SBP_D1B, 200000) D(d1_reinf_angle, SBP_D1S, 90) D(d1_joint_width, SBP_D1S, 0) \
  D(d1_torsion_wall, SBP_D1S, 0) D(d1_alpha_k, SBP_D1S, 1) D(d1_cv_d, SBP_D1S, 3) \
  D(d1_creep_coeff, SBP_D1B, 2.5) D(d1_m_perm_ratio, SBP_D1B, 0.6) D(d1_shrinkage, SBP_D1B, 0) \
  D(d1_dsigma_rsk, SBP_D1F, 175) D(d1_dsigma_rsk_v, SBP_D1F, 80) D(d1_sigma_c_limit, SBP_D1T, -12) \
  D(d1_sigma_s_limit, SBP_D1T, 400) D(d1_crack_width, SBP_D1C, 0.3) D(d1_kzt, SBP_D1C, 0.65) \
  D(d1_ds_1, SBP_D1C, 16) D(d1_ds_2, SBP_D1C, 16) D(d1_ds_3, SBP_D1C, 16) D(d1_ds_4, SBP_D1C, 16) \
  D(ec2_density, SBP_ECB, 2200) D(ec2_fck, SBP_ECB, 20) D(ec2_alpha, SBP_ECB, 0) D(ec2_eps_c2, SBP_ECB, -2) \
  D(ec2_eps_c2u, SBP_ECB, -3.5) D(ec2_n, SBP_ECB, 2) D(ec2_ecm, SBP_ECB, 24900) D(ec2_fctm, SBP_ECB, 0) \
  D(ec2_strut_angle, SBP_ECS, 0) D(ec2_fyk, SBP_ECB, 500) D(ec2_ftk, SBP_ECB, 525) D(ec2_eps_su, SBP_ECB, 25) \
  D(ec2_es, SBP_ECB, 200000) D(ec2_fyk_2, SBP_ECB, 500) D(ec2_ftk_2, SBP_ECB, 525) D(ec2_eps_su_2, SBP_ECB, 25) \
  D(ec2_es_2, SBP_ECB, 200000) D(ec2_reinf_angle, SBP_ECS, 90) D(ec2_joint_width, SBP_ECS, 0) \
  D(ec2_dsigma_rsk, SBP_ECF, 175) D(ec2_dsigma_rsk_v, SBP_ECF, 80) D(ec2_sigma_c_limit, SBP_ECT, -12) \
  D(ec2_sigma_s_limit, SBP_ECT, 400) D(ec2_crack_width, SBP_ECC, 0.3) D(ec2_kzt, SBP_ECC, 0.65) \
  D(ec2_creep_coeff, SBP_ECB, 2.5) D(ec2_m_perm_ratio, SBP_ECB, 0.6) D(ec2_shrinkage, SBP_ECB, 0) \
  D(ec2_ds_1, SBP_ECC, 16) D(ec2_ds_2, SBP_ECC, 16) D(ec2_ds_3, SBP_ECC, 16) D(ec2_ds_4, SBP_ECC, 16) \
  D(ec2_torsion_wall, SBP_ECS, 0) D(ec2_alpha_k, SBP_ECS, 1) D(ec2_l0_fi, SBP_ECX, 2.1) D(ec2_cv_d, SBP_ECS, 3) \
  D(d1_kzt0, SBP_D1C, 1) D(ec2_kzt0, SBP_ECC, 1) \
  D(reserved_d1, SBP_RES, 0) D(reserved_d2, SBP_RES, 0) D(reserved_d3, SBP_RES, 0) D(reserved_d4, SBP_RES, 0) \
  D(reserved_d5, SBP_RES, 0) D(reserved_d6, SBP_RES, 0) D(reserved_d7, SBP_RES, 0) D(reserved_d8, SBP_RES, 0) \
  D(reserved_d9, SBP_RES, 0) D(reserved_d10, SBP_RES, 0) D(reserved_d11, SBP_RES, 0) D(reserved_d12, SBP_RES, 0) \
  D(reserved_d13, SBP_RES, 0) D(reserved_d14, SBP_RES, 0) D(reserved_d15, SBP_RES, 0) D(reserved_d16, SBP_RES, 0) \
  D(reserved_d17, SBP_RES, 0) D(reserved_d18, SBP_RES, 0) D(reserved_d19, SBP_RES, 0) D(reserved_d20, SBP_RES, 0) \
  D(reserved_d21, SBP_RES, 0) D(reserved_d22, SBP_RES, 0) D(reserved_d23, SBP_RES, 0)

// The tail of the record mixes words and values in this order.
#define STBEM_TAIL(I, D) \
  I(d1_lever_arm, SBP_D1S, 0) I(d1_min_shear, SBP_D1S, 1) I(ec2_lever_arm, SBP_ECS, 0) I(ec2_min_shear, SBP_ECS, 1) \
  I(d1_crack_method, SBP_D1C, 1) I(ec2_crack_method, SBP_ECC, 1) I(d1_keep_min_tensile, SBP_D1C, 1) \
  D(d1_crack_width_outer, SBP_D1C, 0.3) D(ec2_crack_width_outer, SBP_ECC, 0.3) \
  D(d1_fire_alpha_star, SBP_D1B, 2) D(d1_eta_fi, SBP_D1B, 0.7) D(d1_fire_alpha1, SBP_D1B, 1) \
  D(d1_l_col_fi, SBP_D1X, 4.2) \
  I(d1_fire, SBP_D1X, 1) I(d1_fire_minutes, SBP_D1X, 90) I(d1_aggregate, SBP_D1X, 0) I(d1_zones, SBP_D1X, 10) \
  I(d1_fire_steel, SBP_D1X, 0) I(d1_fire_sides, SBP_D1X, 15) I(d1_fire_class, SBP_D1X, 2) \
  I(d1_conductivity, SBP_D1X, 1) I(d1_fire_accuracy, SBP_D1X, 1) I(d1_fire_no_profile, SBP_D1X, 0) \
  I(d1_fire_method, SBP_D1X, 0) I(d1_exp_xc, SBP_D1B, 0) I(d1_exp_xf, SBP_D1B, 1) I(d1_exp_w, SBP_D1B, 1) \
  I(ec2_fire, SBP_ECX, 1) I(ec2_fire_minutes, SBP_ECX, 90) I(ec2_aggregate, SBP_ECX, 0) I(ec2_zones, SBP_ECX, 10) \
  I(ec2_fire_steel, SBP_ECX, 0) I(ec2_fire_sides, SBP_ECX, 15) I(ec2_keep_min_tensile, SBP_ECC, 1) \
  I(ec2_conductivity, SBP_ECX, 1) I(ec2_fire_accuracy, SBP_ECX, 1) I(ec2_fire_no_profile, SBP_ECX, 0) \
  I(ec2_fire_method, SBP_ECX, 0) I(ec2_exp_xc, SBP_ECB, 0) I(ec2_exp_xf, SBP_ECB, 1) I(ec2_exp_w, SBP_ECB, 1) \
  I(ec2_fire_class, SBP_ECX, 2) I(d1_exposure_flag, SBP_D1X, 0) I(ec2_exposure_flag, SBP_ECX, 0) \
  I(d1_base_stirrup_dia, SBP_D1S, 0) I(ec2_base_stirrup_dia, SBP_ECS, 0) \
  D(d1_moisture, SBP_D1X, 1.5) D(d1_fire_az, SBP_D1X, 3) D(d1_temp_concrete, SBP_D1X, 300) \
  D(d1_temp_steel, SBP_D1X, 400) D(d1_fire_az_given, SBP_D1X, 0) D(d1_theta_crit, SBP_D1X, 500) \
  D(d1_base_stirrup_area, SBP_D1S, 0) D(d1_base_stirrup_spacing, SBP_D1S, 0) D(d1_fire_density, SBP_D1X, 2300) \
  D(ec2_moisture, SBP_ECX, 1.5) D(ec2_fire_az, SBP_ECX, 3) D(ec2_temp_concrete, SBP_ECX, 300) \
  D(ec2_temp_steel, SBP_ECX, 400) D(ec2_fire_az_given, SBP_ECX, 0) D(ec2_theta_crit, SBP_ECX, 500) \
  D(ec2_base_stirrup_area, SBP_ECS, 0) D(ec2_base_stirrup_spacing, SBP_ECS, 0) D(ec2_fire_density, SBP_ECX, 2300) \
  I(d1_at_support_face, SBP_D1B, 0) I(d1_free_end_support, SBP_D1B, 0) I(d1_max_xd, SBP_D1B, 0) \
  I(ec2_at_support_face, SBP_ECB, 0) I(ec2_free_end_support, SBP_ECB, 0) I(ec2_max_xd, SBP_ECB, 0) \
  I(d1_staggered_stirrups, SBP_D1S, 1) I(d1_point_loads_near_support, SBP_D1S, 1) I(d1_cut_cover_line, SBP_D1S, 1) \
  I(ec2_staggered_stirrups, SBP_ECS, 1) I(ec2_point_loads_near_support, SBP_ECS, 1) \
  I(ec2_cut_cover_line, SBP_ECS, 1) I(d1_slenderness_kind, SBP_D1D, 0) I(ec2_slenderness_kind, SBP_ECD, 0) \
  D(d1_flange_share, SBP_D1S, 0.3) D(d1_joint_position, SBP_D1S, 0) D(ec2_flange_share, SBP_ECS, 0.3) \
  D(ec2_joint_position, SBP_ECS, 0) D(d1_defl_k, SBP_D1D, 0) D(d1_ld_limit, SBP_D1D, 35) D(ec2_defl_k, SBP_ECD, 0) \
  D(ec2_ld_limit, SBP_ECD, 35) D(d1_live_share_lower, SBP_D1D, 0) D(d1_live_share_upper, SBP_D1D, 1) \
  D(d1_creep_load_share, SBP_D1D, 0.8) D(ec2_live_share_lower, SBP_ECD, 0) D(ec2_live_share_upper, SBP_ECD, 1) \
  D(ec2_creep_load_share, SBP_ECD, 0.8) D(d1_fire_azo, SBP_D1X, 3) D(d1_temp_steel_top, SBP_D1X, 400) \
  D(ec2_fire_azo, SBP_ECX, 3) D(ec2_temp_steel_top, SBP_ECX, 400) D(d1_fak_sigma_c, SBP_D1T, 0.6) \
  D(d1_fak_sigma_s, SBP_D1T, 0.8) D(ec2_fak_sigma_c, SBP_ECT, 0.6) D(ec2_fak_sigma_s, SBP_ECT, 0.8)
// clang-format on
