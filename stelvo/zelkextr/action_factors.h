// The factor tables of the load and check model and the lookup of the
// combination and partial safety factors of one action in one check
// situation.
#pragma once

#include "stelvo/zelkextr/factor_request.h"

typedef double Gamma_Table[6];  // partial factors by action kind 1 ... 6
typedef double Psi_Table[11];   // combination factors by action sub-code 1 ... 11

// The tables the lookup reads. They start with the defaults; the check
// module overwrites keyed tables from "nachweis.val" (Find_Factor_Table) and
// the national annex the Eurocode tables, including the four without a key.
struct FactorTables {
  Gamma_Table gamma_sup_gebrauch_allways, gamma_inf_gebrauch_allways;
  Gamma_Table gamma_altenorm_allways_inf, gamma_altenorm_allways_sup;
  Gamma_Table gamma_altenorm_NCHW001_sup, gamma_altenorm_NCHW002_sup;
  Gamma_Table DIN1045_gamma_inf1_linear_norm, DIN1045_gamma_sup1_linear_norm, DIN1045_gamma_sup1_nonlin_norm;
  Gamma_Table DIN1045_gamma_inf1_linear_spec, DIN1045_gamma_sup1_linear_spec;
  Gamma_Table DIN1045_gamma_inf1_linear_nor1, DIN1045_gamma_sup1_linear_nor1, DIN1045_gamma_sup1_nonlin_nor1;
  Gamma_Table DIN1045_gamma_inf1_linear_spe1, DIN1045_gamma_sup1_linear_spe1;
  Gamma_Table DIN1045_gamma_inf1_linear_nor2, DIN1045_gamma_sup1_linear_nor2, DIN1045_gamma_sup1_nonlin_nor2;
  Gamma_Table DIN1045_gamma_inf1_linear_spe2, DIN1045_gamma_sup1_linear_spe2;
  Gamma_Table DIN1045_gamma_sup1_linear_mued, DIN1045_gamma_inf1_linear_mued;
  Gamma_Table Eurocode_gamma_inf1_norm, Eurocode_gamma_sup1_norm;
  Gamma_Table Eurocode_gamma_inf1_spec, Eurocode_gamma_sup1_spec;
  Gamma_Table Eurocode_gebrauch_sup, Eurocode_gebrauch_inf;          // no key: the annex writes them
  Gamma_Table Eurocode_situation4_sup, Eurocode_situation4_inf;      // no key: the annex writes them
  Gamma_Table DIN18800_gamma_inf1_norm, DIN18800_gamma_sup1_norm;
  Gamma_Table DIN18800_gamma_inf1_spec, DIN18800_gamma_sup1_spec;
  Gamma_Table gamma_zero;

  Psi_Table DIN1045_psi_X, DIN1045_psi_0, DIN1045_psi_1, DIN1045_psi_2;
  Psi_Table DIN1045_psi_0snow, DIN1045_psi_1snow, DIN1045_psi_2snow, DIN1045_psi_mued;
  Psi_Table Eurocode_psi_X, Eurocode_psi_0, Eurocode_psi_1, Eurocode_psi_2;
  Psi_Table Eurocode_situation4;  // no key: the annex writes it
  Psi_Table DIN18800_psi_N, DIN18800_psi_H;
  Psi_Table psi_zero;
};

// The module's tables, read at the moment of each lookup.
FactorTables* Get_Factor_Tables();
// Sets every table back to its default.
void Reset_Factor_Tables();
// The table named by its key in "nachweis.val" (without the colon) and its
// number of values (6 or 11); null for an unknown key or a keyless table.
double* Find_Factor_Table(const char* key, int* count);

// The module's default request (ultimate limit state, situation 1, action
// kind 2); callers start their own requests from it.
const FactorRequest& Default_Factor_Request();

// Answers 1 when factors apply, else 0 with all four outputs 0. Any output
// may be null; a null request is the module's default request.
int Get_Action_Factors(const FactorRequest* request, double* psi_leit, double* psi_begleit, double* gamma_sup,
                       double* gamma_inf);

// The check module's factors of its own action types (code families 16 and
// 48, action type code above 100), given the check's data words or none.
// Until one is installed such requests are not answered.
typedef void (*Check_Factors_Function)(int check_code, int action_type_code, const int* check_data,
                                       double* psi_leit, double* psi_begleit, double* gamma_sup,
                                       double* gamma_inf);
void Set_Check_Factors_Function(Check_Factors_Function function);

// The two switches of the active annex's EN 1991 block: 2 gives the leading
// action the accompanying combination factor (lead_psi_switch for every
// category but wind, lead_psi_switch_wind for wind, sub-code 8). Answers 0
// when there is no such block. Until one is installed no switch acts.
typedef int (*Annex_Lead_Psi_Function)(int* lead_psi_switch, int* lead_psi_switch_wind);
void Set_Annex_Lead_Psi_Function(Annex_Lead_Psi_Function function);
// The two switches through the installed function; 0 (switches untouched)
// when none is installed or the annex has no such block.
int Annex_Lead_Psi_Switches(int* lead_psi_switch, int* lead_psi_switch_wind);

// The host's own factor lookup, asked in place of Get_Action_Factors by
// Get_Action_Factors_Hook; returns the previous one (null: none).
typedef int (*Action_Factors_Function)(const FactorRequest* request, double* psi_leit, double* psi_begleit,
                                       double* gamma_sup, double* gamma_inf);
Action_Factors_Function Set_Action_Factors_Host_Hook(Action_Factors_Function function);

// The host's lookup when one is installed, else Get_Action_Factors; a
// nonzero answer whose combination factors are both 0 loses its partial
// factors and becomes 0, one whose partial factors are both 0 loses its
// combination factors and becomes 0.
int Get_Action_Factors_Hook(const FactorRequest* request, double* psi_leit, double* psi_begleit,
                            double* gamma_sup, double* gamma_inf);
