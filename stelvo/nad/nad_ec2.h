// The concrete-Eurocode block of a national-annex parameter set: the
// nationally determined parameters of EN 1992-1-1, its lightweight and plain
// concrete clauses, EN 1992-1-2 (fire) and EN 1992-2 (bridges).
//
// Indexes: design situation 0 persistent/transient, 1 fatigue, 2 earthquake,
// 3 accidental; exposure class 0 "---", 1 "X0 ", 2..5 XC1..XC4, 6..8 XD1..XD3,
// 9..11 XS1..XS3; joint surface 0 indented ... 3 very smooth; structural
// system 0 ... 4 (single span, end span, inner span, flat slab, cantilever).
// Lengths of the cover rows in cm, areas in cm². A mode field is 1 (the value
// is the parameter itself) or 2 (the value is the coefficient of the code's
// formula); mode_lambda_c: 1 limit value, 2 interpolation.
#pragma once

#include <cstdio>

#include "platform/runtime/status.h"

struct NAD_EC2 {
  int na_de;      // the annex follows the German national annex
  int version;    // version of the block lines it was read from; 0 not read
  char exposure_class[12][5];
  char joint_surface[4][11];
  char situation_name[4][21];
  double c_min_dur[12];
  double dc_dur_gamma[12];
  double gamma_c[4];
  double gamma_s[4];
  double gamma_c_bridge[4];
  double gamma_s_bridge[4];
  double gamma_c_sls;
  double gamma_s_sls;
  double dc_dev;
  double dc_dur_st;
  double dc_dur_add;
  double alpha_cc;
  double alpha_ct;
  double alpha_cc_pl;
  double alpha_ct_pl;
  double alpha_lcc;
  double alpha_lct;
  double gamma_cE;
  double as_min_beam;
  double as_min_column;
  double as_vmin_wall;
  double as_min_beam_limit;
  double as_min_column_limit;
  double k1_redistribution;
  double k2_redistribution;
  double k3_redistribution;
  double k4_redistribution;
  double k5_redistribution;
  double k6_redistribution;
  double factor_v12;
  double C_Rd_c;
  double v_min;
  double k1_shear;
  double nu_shear;
  double nu_torsion;
  double C_lRd_c;
  double v_l_min;
  double k_l1;
  double nu_l_shear;
  double nu_l_torsion;
  double cot_theta_min;
  double cot_theta_max;
  double nu_1;
  double nu_1l;
  double alpha_cw;
  double k_flange;
  double joint_c[4];
  double joint_mu[4];
  double joint_nu[4];
  double rho_w_min;
  double cot_theta_f_tension;
  double cot_theta_f_compression;
  double k_p;
  double k3_crack;
  double k4_crack;
  double k1_fatigue;
  double gamma_F_fat;
  double K_system[5];
  double k1_bar_spacing;
  double beta1;
  double beta2;
  double theta0_denominator;
  double lambda_c_x;
  double k_hsc_fire;
  double k_m_hsc_fire;
  double lambda_lim;
  double alpha_cc_bridge;
  double alpha_ct_bridge;
  double C_Rd_c_bridge;
  double v_min_bridge;
  double k1_shear_bridge;
  double cot_theta_min_bridge;
  double cot_theta_max_bridge;
  double alpha_cw_bridge;
  double nu_1_bridge;
  double k1_fatigue_bridge;
  double k1_stress;
  double k2_stress;
  double k3_stress;
  double k4_stress;
  double k5_stress;
  double as_min_column_bridge;
  double as_min_column_limit_bridge;
  double r_sup_immediate;
  double r_sup_post;
  double r_inf_immediate;
  double r_inf_post;
  int mode_as_min_beam;
  int mode_as_min_column;
  int mode_as_vmin_wall;
  int mode_k2;
  int mode_k4;
  int mode_v_min;
  int mode_nu;
  int mode_v_l_min;
  int mode_nu_l;
  int mode_nu_1;
  int mode_nu_1l;
  int mode_rho_w_min;
  int mode_lambda_c;
  int fire_steel_class;  // 0 class N, 1 class X
  int hsc_class_fire;    // 1, 2 or 3
  int mode_lambda_lim;
  int mode_as_min_column_bridge;
  int mode_v_min_bridge;
  int mode_nu_1_bridge;
  double reserved_a;  // kept for the block lines; not copied, not compared
  double reserved_b;
  int option_0_2;     // three-valued setting written beside na_de
};

// Design-standard numbers of the Eurocode 2 sets: DIN EN 1992-1-1 and -2.
constexpr int kStandardEC2 = 4;
constexpr int kStandardEC2Bridges = 21;

// Names of the structural systems of K_system, shared by the print and the
// page of the block.
extern const char* const kEC2StructuralSystemNames[5];

// Fills the block with the recommended set (code 4 or 21) or the national set
// (any other code; the joint table by Get_NAD_EC2_Variant). 0 for a null block.
int Init_NAD_EC2(int code, NAD_EC2* block);
void Init_NAD_EC2_Recommended(NAD_EC2* block);
// Every field but version, reserved_a and reserved_b; null when either is null.
NAD_EC2* Copy_NAD_EC2(NAD_EC2* dst, const NAD_EC2* src);
// 0 when the blocks count as equal (also when either was never read), 1 else.
int Compare_NAD_EC2(const NAD_EC2* a, const NAD_EC2* b);
// Number of mode and class fields outside their range; repaired when repair
// is nonzero. A block of the German annex holds the fire factors at 1.0.
int Check_NAD_EC2(NAD_EC2* block, int repair);
void Set_NAD_EC2_Flag(NAD_EC2* block, int flag);

// The block's lines in files (layout 18). The reader takes every layout from
// 0 on and fills what an older one lacks; a failure when a value could not be
// read (the block then keeps its presets and what was read before, with
// version 0).
[[nodiscard]] int Write_NAD_EC2(FILE* stream, const NAD_EC2* block);
// What a block of layout v lacks or stored differently, set as the reader
// does after the lines of that layout: among others the bridge values that a
// block of the German annex (na_de) from before the bridge lines is given.
void Apply_NAD_EC2_Layout_Rules(NAD_EC2* block, int v);
rt::Status Read_NAD_EC2(FILE* stream, NAD_EC2* block);
