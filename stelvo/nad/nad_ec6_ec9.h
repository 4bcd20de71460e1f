// The two small blocks of a national-annex parameter set: masonry (EC6,
// partial factors of the material per design situation) and aluminium (EC9,
// partial factors and the constant C of the yield criterion).
#pragma once

#include <cstdio>

#include "platform/runtime/status.h"

struct NAD_EC6 {
  int flag;  // the header flag of the owning annex
  double gamma_m_persistent, gamma_m_accidental, gamma_m_seismic, gamma_m_service;
};

struct NAD_EC9 {
  int flag;
  int version;  // of the lines read; takes no part in equality
  double gamma_m0, gamma_m1, gamma_m2;
  double gamma_mp, gamma_mw, gamma_ms_ser, gamma_ms_ult, gamma_ma, gamma_mp_ser;
  double c;
};

// A missing block is ignored; each returns the block.
NAD_EC6* Init_NAD_EC6(NAD_EC6* block);
NAD_EC6* Init_NAD_EC6_Germany(NAD_EC6* block);
NAD_EC9* Init_NAD_EC9(NAD_EC9* block);
NAD_EC9* Init_NAD_EC9_Germany(NAD_EC9* block);

// The lines after "#EC6" / "#EC9" (current layouts 1 and 4); negative on a
// write error or a missing argument.
[[nodiscard]] int Write_NAD_EC6(FILE* stream, const NAD_EC6* block);
[[nodiscard]] int Write_NAD_EC9(FILE* stream, const NAD_EC9* block);
// A cut-short EC6 block leaves factors of 0; an EC9 block keeps the defaults
// for what an older layout lacks. A failure when a line of the block's
// version could not be read or the version is not positive.
rt::Status Read_NAD_EC6(FILE* stream, NAD_EC6* block);
rt::Status Read_NAD_EC9(FILE* stream, NAD_EC9* block);

void Set_NAD_EC6_Flag(NAD_EC6* block, int flag);
void Set_NAD_EC9_Flag(NAD_EC9* block, int flag);
// 1 when both are present with the same flag and every factor within 0.0001.
int Equal_NAD_EC6(const NAD_EC6* a, const NAD_EC6* b);
int Equal_NAD_EC9(const NAD_EC9* a, const NAD_EC9* b);
void Copy_NAD_EC6(NAD_EC6* dst, const NAD_EC6* src);
void Copy_NAD_EC9(NAD_EC9* dst, const NAD_EC9* src);  // the version stays
