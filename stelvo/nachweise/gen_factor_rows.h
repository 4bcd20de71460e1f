// The combination generator's working factor rows: one row per load case,
// per action and per imperfection of the flat tables. Every generated line
// takes its combination factor and partial factor from them. The rows are
// either derived from the factor tables for the current parameters (factor
// mode "standard") or given by the user per action or per load case.
#pragma once

struct Generierungsvorschrift;

struct Lkom_Factor_Row {
  int number;
  int defined;  // 0: the object acts with factor 0
  char label[32];
  double psi_dom;    // leading action; rule 2: the secondary column "NK"
  double psi_sub;    // accompanying action; rule 2: the main column "HK"
  double gamma_sup;  // unfavourable; an imperfection's factor
  double gamma_inf;  // favourable
};

enum { LKOM_ROWS_CASES = 0, LKOM_ROWS_ACTIONS = 1, LKOM_ROWS_IMPERFECTIONS = 2 };

struct Lkom_Factor_State {
  int mode;            // 1 standard, 2 user-defined
  int basis;           // 1 actions, 2 load cases; always 1 with standard factors
  int situation;       // standard factors: 0 persistent and transient, 1 accidental, 2 earthquake
  int has_accidental;  // an action of kind 99 exists (set when the rows are built)
  int has_earthquake;  // an action of kind 100 exists
};
Lkom_Factor_State* Lkom_Factor_Settings();
// Drops the rows and brings the settings back to those of program start (for tests).
void Reset_Lkom_Factor_Rows();

// The rows of one kind (LKOM_ROWS_*) and their number.
Lkom_Factor_Row* Lkom_Factor_Rows(int which, int* count);

// One cleared row per load case, action and imperfection in table order.
void Init_Lkom_Factor_Rows();
// Derives the rows of the standard factors for the current parameters.
void Compute_Standard_Lkom_Factors();
// Takes the rule's factor mode: standard factors are derived again (the
// design situation falls back to 0 where no such action exists); user
// factors are copied by number from the rule's stored rows.
void Apply_Rule_Factor_Rows(const Generierungsvorschrift* rule);
// The four factors of the load case at a position of the load-case table:
// from its action's row (basis 1) or its own row (basis 2); 0 when the row
// is not defined or the position lies outside.
void Get_Lkom_Factors(int position, double* psi_dom, double* psi_sub, double* gamma_sup, double* gamma_inf);
