// The timber block of a national-annex parameter set: partial factors per
// material with the accidental and fire situations, the modification and
// deformation factors, deflection limits, the crack and torsion factors, and
// the switches of the German annex's rules.
//
// kmod is indexed [load-duration class 0..4][service class 0..2], kdef by the
// service class; the deflection limits are the x of l/x, [0] for beams and
// [1] for cantilevers.
#pragma once

#include <cstdio>

#include "platform/runtime/status.h"

constexpr int kEc5Version = 17;  // layout of the block lines written today

struct NAD_EC5 {
  int flag;     // the header flag of the owning annex (German rows shown)
  int version;  // of the lines read
  int na_table_1;  // actions assigned to load-duration classes by the annex
  int na_11;       // timber-to-timber nailed joints, penetration over 4 d
  double gamma_m_lvl, gamma_m_particle, gamma_m_hard_fibre, gamma_m_medium_fibre, gamma_m_mdf, gamma_m_soft_fibre;
  double gamma_m_connections, gamma_m_nail_plates, gamma_m_steel, gamma_m_gypsum;
  int na_table_4;            // modification factors of the annex
  int na_table_15;           // withdrawal and head pull-through of profiled nails
  int threaded_rods;         // threaded rods allowed
  int ltb_german;            // lateral torsional buckling after the annex
  int simplified_fasteners;  // simplified method for fasteners
  int kmod_mean_short;       // kmod as the mean of "kurz" and "sehr kurz"
  int spare_switch;          // stored with the fire factor; nothing reads it
  double gamma_m_solid, gamma_m_glulam, gamma_m_accidental, gamma_m_fire;
  double kmod[5][3];
  double kdef[3];
  double w_inst[2], w_fin[2], w_net_fin[2];
  int kcr_mode;          // 1: the two kcr values, 2: the rule of the German annex
  int third_deflection;  // w_inst of w_net,fin: 1 characteristic, 2 quasi-permanent
  double kcr_solid, kcr_other;
  int na_20;     // reduced capacity of wall diaphragms with joints
  int na_21;     // capacity raised by 20 % for sill pressure
  int na_8_1_6;  // reduced tensile strength of symmetric tension joints
  int na_7;      // hole diameter in steel parts enlarged by 1 mm
  double kshape_coefficient, kshape_max;  // kshape = 1 + coefficient h/b, bounded
  double ltb_factor_glulam;               // relative slenderness factor, glulam only
  double gamma_m_clt;
};

// The defaults (flag 0, version 17).
void Init_NAD_EC5(NAD_EC5* block);
// The lines after "#EC5" (version 17 whatever the block holds); negative on
// a write error, where the writing stops.
[[nodiscard]] int Write_NAD_EC5(FILE* stream, const NAD_EC5* block);
// new_layout 1: the lines after "#EC5"; 0: inside one "#NAD" entry of the
// collective file, found by its " EC5 Parameter" line (the defaults stay when
// there is none). Every version from 0 on; what an older one lacks keeps the
// default or follows the block's own flag. A failure when a number could not
// be read (the values read so far stay), or without a stream or a block.
rt::Status Read_NAD_EC5(FILE* stream, NAD_EC5* block, int new_layout);
void Set_NAD_EC5_Flag(NAD_EC5* block, int flag);
// 1 when different: exact comparison of every field but the version, the
// spare switch and the fire factor; blocks of version 9 or less count as
// equal to anything.
int Compare_NAD_EC5(const NAD_EC5* a, const NAD_EC5* b);
// 1 when every field but the version lies within 0.0001, whatever the
// versions; 0 otherwise or when either is missing.
int Equal_NAD_EC5_Values(const NAD_EC5* a, const NAD_EC5* b);
// Every field but the version; nothing when either is missing.
void Copy_NAD_EC5(NAD_EC5* dst, const NAD_EC5* src);
int Check_NAD_EC5(const NAD_EC5* block);  // always 0: valid
