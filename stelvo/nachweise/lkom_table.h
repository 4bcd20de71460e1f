// Combination tables: the factor lines of one combination composed from the
// load cases (and imperfections) selected in the flat tables, with the
// factors chosen from the factor tables by superposition rule, limit state,
// combination type and partial-factor set, or for the bridge rules from the
// factors per action type code.
//
// A line list is allocated with QMUMalloc and owned by the caller (QMUFree);
// an empty result is null with the count 0. The kind word of a line is 1
// for a load case acting unfavourably and 0 for one acting favourably.
#pragma once

struct NachweisNode;
struct NachweisTyp;
struct Lastkollektivfaktor;

// The check whose data the bridge factors read; set while the lines of its
// combination are built (null: none).
void Set_Table_Lkom_Check(const NachweisNode* check);
const NachweisNode* Table_Lkom_Check();

// Chooses the tables and builds the lines (with the warnings on the design
// situation and on factors of 0, unless the factor warnings are off).
// rule: 1 DIN 1055-100, 2 Eurocode, 4 DIN 18800, 8 characteristic, 16 DIN
// 1072, 32 bridge construction. key: the leading action's position in the
// flat action table (rules 1 and 2), 1 for a secondary combination (rule
// 4). limit_state 1 ultimate, 2 serviceability; service 1 rare, 2 frequent,
// 4 quasi-permanent; set 0 ... 2 the gamma(G) sets 1.00 / 1.35, 0.90 / 1.10,
// 0.95 / 1.05.
Lastkollektivfaktor* Select_Table_Lkom_Factors(const NachweisTyp* type, int* count, int rule, int key,
                                               int limit_state, int service, int set);
// The same when the type's combination mask has the module's combination
// mode; else null with the count 0.
Lastkollektivfaktor* Select_Table_Lkom_Factors_If_Allowed(const NachweisTyp* type, int* count, int rule, int key,
                                                          int limit_state, int service, int set);
// One line per selected load case of a kind 1 ... 6, 99 or 100 with an
// action category 0 ... 10, then with non-linear computation one per
// selected imperfection (factor 1).
Lastkollektivfaktor* Build_Table_Lkom_Lines(int rule, int key, const double* gamma_inf, const double* gamma_sup,
                                            const double* psi_lead, const double* psi_accompanying, int* count,
                                            double multiplier);
// One line per selected load case from the bridge factors of its folder's
// action type code (zeros outside bridge-specific folders); null without a
// current check.
Lastkollektivfaktor* Build_Bridge_Table_Lkom_Lines(const NachweisTyp* type, int* count, int key);

// Whether the lines get imperfection lines: set from the check type's
// calculation mode (2 non-linear, 1 otherwise) by the table choice.
void Set_Table_Lkom_Imperfections(int mode);
