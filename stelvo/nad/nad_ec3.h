// The steel block of a national-annex parameter set: partial factors and
// method switches of EN 1993-1-1 and 1-2 (set EC3-1) and of EN 1993-1-8,
// 1-5, 1-9 and 1993-6 (set EC3-8). Each set carries the version of the file
// lines it was read from; the comparison depends on it.
#pragma once

#include <cstdio>

#include "platform/runtime/status.h"

struct NAD_EC3_1 {
  int version;
  double gamma_m0, gamma_m1, gamma_m2;              // persistent and transient
  double gamma_m0_acc, gamma_m1_acc, gamma_m2_acc;  // accidental situation
  int modify_chi_lt;                                // chi_LT modified by f (general case)
  double gamma_m_fi;                                // fire
  double lambda_lt0, beta;                          // rolled and equivalent welded sections
  int f_given;                                      // f given by the user
  double f;
  int kc_from_table;                                // 1: kc from the table of the standard
  double kc;
};

struct NAD_EC3_8 {
  int version;
  double gamma_m3, gamma_m4, gamma_m5, gamma_m6_ser, gamma_m7, gamma_m3_ser;
  int shear_lag_note;  // number of the note applied for shear lag (2 or 3)
  double eta;
  // Fatigue: damage tolerant / safe life, low and high consequence.
  double gamma_mf_tolerant_low, gamma_mf_safe_low, gamma_mf_tolerant_high, gamma_mf_safe_high;
  double gamma_m_ser;  // crane runways, serviceability
};

struct NAD_EC3 {
  int flag;  // the header flag of the owning annex
  NAD_EC3_1 ec3_1;
  NAD_EC3_8 ec3_8;
};

void Init_NAD_EC3(NAD_EC3* block);
void Init_NAD_EC3_Germany(NAD_EC3* block);
// The value tables with version 4; a missing set is ignored.
NAD_EC3_1* Init_NAD_EC3_1(NAD_EC3_1* set);
NAD_EC3_1* Init_NAD_EC3_1_Germany(NAD_EC3_1* set);
NAD_EC3_8* Init_NAD_EC3_8(NAD_EC3_8* set);
NAD_EC3_8* Init_NAD_EC3_8_Germany(NAD_EC3_8* set);

// The block's lines (always in the current layout, version 4); the flag
// travels in the header of the annex file. Negative on a write error.
[[nodiscard]] int Write_NAD_EC3(FILE* stream, const NAD_EC3* block);
[[nodiscard]] int Write_NAD_EC3_1(FILE* stream, const NAD_EC3_1* set);
[[nodiscard]] int Write_NAD_EC3_8(FILE* stream, const NAD_EC3_8* set);
// new_layout 1: the lines after "#EC3"; 0: the old forms inside one "#NAD"
// entry of the collective file. Sets whose heading is missing keep the
// recommended values with version 0 (that is no failure). A failure when a
// number cannot be read (the values read so far stay), or without a stream or
// a block.
rt::Status Read_NAD_EC3(FILE* stream, NAD_EC3* block, int new_layout);
rt::Status Read_NAD_EC3_1(FILE* stream, NAD_EC3_1* set);
rt::Status Read_NAD_EC3_8(FILE* stream, NAD_EC3_8* set);

void Set_NAD_EC3_Flag(NAD_EC3* block, int flag);
// Nonzero when different (tolerance 0.0001). Sets of an old version (EC3-1
// below 2, EC3-8 below 1) count as equal to anything.
int Compare_NAD_EC3(const NAD_EC3* a, const NAD_EC3* b);
int Compare_NAD_EC3_1(const NAD_EC3_1* a, const NAD_EC3_1* b);
int Compare_NAD_EC3_8(const NAD_EC3_8* a, const NAD_EC3_8* b);
// Every field but the versions; the target's flag stays too.
void Copy_NAD_EC3(NAD_EC3* dst, const NAD_EC3* src);
void Copy_NAD_EC3_1(NAD_EC3_1* dst, const NAD_EC3_1* src);
void Copy_NAD_EC3_8(NAD_EC3_8* dst, const NAD_EC3_8* src);
int Check_NAD_EC3(const NAD_EC3* block);  // always 0: valid
int Check_NAD_EC3_1(const NAD_EC3_1* set);
int Check_NAD_EC3_8(const NAD_EC3_8* set);
