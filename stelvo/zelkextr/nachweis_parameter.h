// The global design parameters of a check list with their defaults, their
// text form and their type record.
#pragma once

#include <cstdio>

#include "stelvo/zelkextr/check_model_type.h"

struct NachweisParameter {
  int snow;  // snow flag
  int para_1;
  int para_2;        // table variant: 2 gives variant 2, 3 variant 4, else 1
  double gamma[8];   // partial safety factors
  int holz_int[4];   // timber block
  double holz[4];
  double holz_kmod[5];
  int more_int;      // last block
  double more[6];
};

// The defaults, which never change.
const NachweisParameter& Nachweis_Parameter_Defaults();

// The text form, version 2; null data writes the defaults. 1 when every
// write succeeded.
[[nodiscard]] int Write_Nachweis_Parameter(FILE* stream, const NachweisParameter* params);
// Reads versions 1 and 2 over a copy of the defaults; null on any other
// version or a missing value (nothing left behind).
[[nodiscard]] NachweisParameter* Read_Nachweis_Parameter(FILE* stream);
// A copy of the defaults, or null.
NachweisParameter* New_Nachweis_Parameter();
void Free_Nachweis_Parameter(NachweisParameter* params);

// The index into `gamma` of the k-th partial factor in the files' order.
int Nachweis_Gamma_File_Index(int k);

// The type record of the parameters (id 100).
const Check_Model_Type* Get_Nachweis_Param_Type_Table();
