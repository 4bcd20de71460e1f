// Partial factors of the check types handed to the frame-analysis engine.
//
// Every check type gets ten factors. The reinforced-concrete check types
// (numbers above 30) carry the partial factors of concrete and steel for four
// design situations; their built-in values can be replaced per project by the
// file "_BOP.EIN" beside the project files, read once per program run:
//   line 1     "V" and the format version (an integer)
//   lines 2-4  gamma_c and gamma_s of pairs 1 to 3
//   line 5     gamma_c and gamma_s of pair 4, only when the version is above 1
#pragma once

constexpr int BOP_FACTORS = 10;
constexpr int BOP_PAIRS = 4;

struct Bop_Factor_Record {
  double factor[BOP_FACTORS];
};

// Module state: the four (gamma_c, gamma_s) pairs and whether the override
// file has been looked for.
struct Bop_State {
  double pair[BOP_PAIRS][2];
  int file_looked_for;
};

// On the first call of the run looks for "_BOP.EIN" (through the project
// prefix); then, when out is not null, fills its ten doubles:
//   type > 30:     1, 1, gc1, gs1, gc2, gs2, gc3, gs3, gc4, gs4
//   type 1 and 9:  0, 1.75, then 1.0
//   other types:   1.0 throughout
void Bop_Partial_Factors(int check_type, double* out);
// The same filling without the file. The pairs come from the factor record
// that the host record's ninth pointer field points to (the eight doubles
// after its first two), or from the built-in values when the host or that
// pointer is missing. host is read as an array of pointer fields.
void Bop_Partial_Factors_From(const void* const* host, int check_type, double* out);

const Bop_State* Get_Bop_State();
// Back to the built-in values; the file is looked for again on the next call
// (a new project).
void Bop_Reset_Factors();
