// Factor lines of envelope rules: per selected action or load case the four
// factors (psi dom, psi sub, gamma sup, gamma inf), chosen from the factor
// tables by code family, limit state, combination and partial-factor set,
// or for the bridge rules from the bridge factors. Also the warnings on the
// design situation a selection causes, the comparison of two lists and the
// small kmod and psi lookups of the timber prints.
//
// A list is allocated with QMUMalloc and owned by the caller (QMUFree); an
// empty result is null with the count 0.
#pragma once

#include "stelvo/nachweise/flat_tables.h"
#include "stelvo/nachweise/nachweis_module.h"

// While set, the warnings of the table choice are not shown (the bridge
// situation warnings are shown regardless). Set while factors are derived
// without the user asking for them.
void Set_Factor_Warnings_Off(int on);
int Factor_Warnings_Off();
// Set while the automatic rule of the North German Plain is built.
void Set_NdT_Lines_Switch(int on);
int NdT_Lines_Switch();

// Combination-rule codes (the type's default combination rule).
enum Factor_Code_Family {
  FAMILY_DIN1055 = 1,
  FAMILY_EUROCODE = 2,
  FAMILY_DIN18800 = 4,
  FAMILY_CHARACTERISTIC = 8,
  FAMILY_DIN1072 = 16,
  FAMILY_BRIDGE = 32,
};

// One line per selected object of the basis (0: flat actions, 1: flat load
// cases) in table order, from the column of its kind in the two gamma
// tables and, for kinds 2 and 4, the row of its category in the two psi
// tables (other kinds combine with psi 1). Without all, lines that take no
// part are dropped. No selected object: null and the count untouched.
Extremierungsfaktor* Make_Factor_Lines(int basis, const double* gamma_inf, const double* gamma_sup,
                                       const double* psi_dom, const double* psi_sub, int* count, int all);

// The lines of a user-defined rule. limit_state 1 ultimate, 2 serviceability;
// combination 1 rare, 2 frequent, 4 quasi-permanent; set 0 ... 2 the
// partial-factor sets 1 ... 3 of DIN 1055-100. Bridge types (default rule 16
// or 32) take the bridge lines with all.
Extremierungsfaktor* Build_Factor_Lines(const NachweisNode* check, int* count, int family, int basis,
                                        int limit_state, int combination, int set);

// psi 0, 1 or 2 (which: 0, 1, else 2) of DIN 1055-100 under the module's
// snow switch.
const double* Din1055_Psi_Table(int which);

// The standard rule of a check from its type's defaults. Marks the objects
// it uses as selected in the flat tables. The four results: the type's
// default rule, the basis, the default limit state and serviceability
// combination.
Extremierungsfaktor* Build_Standard_Factor_Lines(const NachweisNode* check, int* count, int* rule, int* basis,
                                                 int* limit_state, int* combination);

// Load-case lines of the bridge rules from Get_Check_Factors. Sets the
// design situation of the selection (with the warnings B, Q, R). Without
// all, accidental and earthquake load cases are deselected and lines that
// take no part are dropped.
Extremierungsfaktor* Build_Bridge_Factor_Lines(const NachweisNode* check, int* count, int all);

// Gives the leading action the accompanying factor where the active annex's
// EN 1991 switches ask for it.
void Adjust_Psi_By_Ec1(int basis, Extremierungsfaktor* list, int count);

// 0 when both lists hold the same lines, 1 otherwise.
int Compare_Factor_Lines(const Extremierungsfaktor* a, int count_a, const Extremierungsfaktor* b, int count_b);

// The module's kmod of a load-duration class 0 ... 4; 0 outside.
double Kmod_Of_Duration_Class(int duration_class);

// Find the first accidental (earthquake) action among the rule's lines; when
// found, store the kmod of its duration class and the action, answer 1.
int Find_Accidental_Kmod(const Extremierungsvorschrift* rule);
int Find_Earthquake_Kmod(const Extremierungsvorschrift* rule);
double Accidental_Kmod();
double Earthquake_Kmod();
const FlatEinwirkung* Kmod_Found_Action();

// psi2 (psi1) of an action; 1.0 where no psi applies.
// The action of a rule line's object: the first action (basis 0) or the
// first load case's action (basis 1) with that number; null when none.
const FlatEinwirkung* Action_Of_Line(int basis, int number);
double Psi2_Of_Action(const FlatEinwirkung* action);
double Eurocode_Psi2_Of_Action(const FlatEinwirkung* action);
double Eurocode_Psi1_Of_Action(const FlatEinwirkung* action);
