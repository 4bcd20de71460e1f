// Validation of the member design options: brings a record into the ranges
// that the running program and the code family in force allow and derives
// its material values afresh from the material library. Readers and writers
// of member options call it before they write a record or after they read
// one.
#pragma once

#include <cstdint>

#include "stelvo/design/stbem_data.h"

// The material code kind of a program: 2 for 32 and 56, 7 for 94, 4 for the
// DIN-Fb programs 114 and 115, 1 for all others.
int Stbem_Code_Kind(int program);

// Keeps a stress limit and its factor in agreement for a strength (negative
// for concrete, so that concrete limits are negative): with the limit kind 1
// the limit becomes factor x strength, with any other kind the factor
// becomes limit / strength. A strength of 0, or a result that is not a
// finite number, leaves both values as they were.
void Stbem_Stress_Limit_Rule(int limit_kind, double strength, double* limit, double* factor);

// Asks the host program for a member's concrete class (-1 for none) and a
// density. Validation calls the host's Get_Host_Betonklasse unless another
// answer is installed here (null puts the host's back).
using Stbem_Host_Class_Hook = int (*)(const STBEM_DATA* record, double* density);
void Set_Stbem_Host_Class_Hook(Stbem_Host_Class_Hook hook);
// The class the host named at the last validation.
int Stbem_Host_Class();
// The host's answer for the record now (the installed hook or the host).
int Ask_Stbem_Host_Class(const STBEM_DATA* record, double* density);

// In place; section_kind as the record's section_kind, -1 from the project
// file. Nothing happens to a null record. Always 0.
std::int32_t Validate_Stbem_Data(STBEM_DATA* record, std::int32_t section_kind);
