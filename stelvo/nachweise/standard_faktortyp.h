// The standard factor type: every load case in a bridge-specific folder
// (action type codes 101 ... 130) takes the combination coefficient psi and
// the partial factor gamma F that the host handed over for its folder's
// code; the partial factors of the main-lane overloads are shared among
// the alternative lanes.
#pragma once

struct Lastfall_Faktortyp;

constexpr int ACTION_TYPE_FACTOR_SLOTS = 30;  // codes 101 ... 130

// Keeps the first min(count, 30) values of each array (the rest stay) and
// makes the standard type available.
void Set_Action_Type_Factors(int count, const double* psi, const double* gamma_f);
// The handed-over values of an action type code; 0 outside 101 ... 130.
double Action_Type_Psi(int code);
double Action_Type_Gamma_F(int code);
// Forgets the handed-over values (all 0, nothing handed over).
void Clear_Action_Type_Factors();

// A new standard type built from the current load structure, or null when no
// factors were handed over. Rebuilds the flat tables and the editor's working
// rows: a load case is marked exactly when its psi x gamma F is above 0.
Lastfall_Faktortyp* Build_Standard_Faktortyp();


