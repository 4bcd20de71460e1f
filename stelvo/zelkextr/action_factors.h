// The factor tables of the load and check model and the lookup of the
// combination and partial safety factors of one action in one check
// situation.
#pragma once

#include "stelvo/zelkextr/factor_request.h"

// Answers 1 when factors apply, else 0 with all four outputs 0. Any output
// may be null; a null request is the module's default request.
int Get_Action_Factors(const FactorRequest* request, double* psi_leit, double* psi_begleit, double* gamma_sup,
                       double* gamma_inf);

// The check module's factors of its own action types (code families 16 and
// 48, action type code above 100). Until one is installed such requests
// are not answered.
typedef void (*Check_Factors_Function)(int check_code, int action_type_code, const char* name, double* psi_leit,
                                       double* psi_begleit, double* gamma_sup, double* gamma_inf);
void Set_Check_Factors_Function(Check_Factors_Function function);
