// Result blocks of the superposition engine, one kind per step: a
// combination, an extreme-value rule, a group of generated combinations and
// a check's accumulated extremes. In every block the rows are the points,
// all matrices share one zeroed double array and one row stride, and the
// point flags are one int per point. Sizes come from the check's
// descriptor and the variant (Get_Nachweis_Calc_Sizes). Provenance tables
// exist only while the provenance switch is on.
#pragma once

#include "stelvo/zelkextr/extrinfo.h"
#include "stelvo/zelkextr/nachweis_calc_type.h"
#include "stelvo/zelkextr/nachweis_model.h"
#include "stelvo/zelkextr/result_kernels.h"

// One combination: row = n_lf components, then n_nw check values.
struct Lastkollektiv_Result {
  int valid;
  Result_Matrix components;
  Result_Matrix values;
  int* flags;
  ExtrInfo* info;  // one extra cell per point
};

// One rule: component extremes (2 n_lf^2), the check values of the 2 n_lf
// extreme states (minimum states first), the check-value extremes (2 n_nw^2).
struct Extremierung_Result {
  int valid;
  Extreme_Matrix components;
  Result_Matrix state_values;  // cols n_nw; state s of point p at p * stride + s * n_nw
  Extreme_Matrix values;
  int* flags;
  ExtrInfo* info;        // components
  ExtrInfo* value_info;  // check values
};

// One group: the components of its n_lk combinations, their extremes, the
// check values of the combinations and their extremes. Without bit 0 of the
// type flags the "combinations" are the 2 n_lf extreme states.
struct LastkollektivGruppe_Result {
  int valid;
  int type_flags;
  int n_lk;
  Result_Matrix combinations;  // cols n_lk * n_lf
  Extreme_Matrix components;
  Result_Matrix combination_values;  // cols n_lk * n_nw
  Extreme_Matrix values;
  int* flags;
  ExtrInfo* info;
  ExtrInfo* value_info;
};

// A check's accumulated extremes (and the total of a rule with partial rules).
struct Nachweis_Extremwerte {
  int valid;
  Extreme_Matrix components;
  Extreme_Matrix values;
  int* flags;
  ExtrInfo* info;
  ExtrInfo* value_info;
};

// Group flags.
constexpr int GRUPPE_EACH_LASTKOLLEKTIV = 1;           // combinations evaluated one by one
constexpr int GRUPPE_LK_CALLBACKS = 0x10000000;        // per-combination callbacks apply

// The largest block in bytes.
constexpr double ENGINE_BLOCK_LIMIT = 2147483640.0;

// Null for a missing check, check data or descriptor and when memory fails.
Lastkollektiv_Result* Create_Lastkollektiv_Result(Nachweis* check, int variant);
void Free_Lastkollektiv_Result(Lastkollektiv_Result* result);
Extremierung_Result* Create_Extremierung_Result(Nachweis* check, int variant);
void Free_Extremierung_Result(Extremierung_Result* result);
// Also null (with its messages in the error list) above the size limit.
LastkollektivGruppe_Result* Create_LastkollektivGruppe_Result(Nachweis* check, LastkollektivGruppe* group,
                                                              int variant);
void Free_LastkollektivGruppe_Result(LastkollektivGruppe_Result* result);
Nachweis_Extremwerte* Create_Nachweis_Extremwerte(Nachweis* check, int variant);
void Free_Nachweis_Extremwerte(Nachweis_Extremwerte* result);

// The check values of state s (0 .. 2 n_lf - 1) of point p.
double* Extremierung_State_Values(const Extremierung_Result* result, int point, int state);
// The components and check values of combination m of point p.
double* Gruppe_Lastkollektiv_Components(const LastkollektivGruppe_Result* result, int point, int m);
double* Gruppe_Lastkollektiv_Values(const LastkollektivGruppe_Result* result, int point, int m);

// The check-data descriptor behind a check, or none.
const NachweisCalcType* Nachweis_Calc_Type_Of(const Nachweis* check);
