// Combination lines of the timber checks (types 121 to 125 after DIN 1052
// with the module's timber parameters, 221 to 225 after EC5 with the active
// annex's EC5 block): the combination and envelope-rule writers that add the
// material factor gammaM and the modification factor kmod as a sub-block,
// split an envelope rule into kmod cases, or list the partial checks of a
// deflection check.
#pragma once

#include <cstdio>

struct NachweisNode;
struct Extremierungsvorschrift;
struct LastkollektivNode;
struct Lastkollektivfaktor;
struct FlatEinwirkung;

// Each writer takes the output file, the check, the combination or envelope
// rule and the flag word that is written unchanged.
void Write_Lkom_Lines_Kmod(FILE* file, const NachweisNode* check, const LastkollektivNode* combination, int flag);
void Write_Extr_Lines_Kmod(FILE* file, const NachweisNode* check, const Extremierungsvorschrift* rule, int flag);
void Write_Extr_Lines_Deflection(FILE* file, const NachweisNode* check, const Extremierungsvorschrift* rule,
                                 int flag);
void Write_Extr_Lines_Creep(FILE* file, const NachweisNode* check, const Extremierungsvorschrift* rule, int flag);
// EC5: gammaM of solid and glued laminated timber (accidental: the
// accidental one twice) around the EC5 kmod; fire: the fire gammaM twice
// around kmod 1; the deflection parts A, B, C switched on by the check's
// data words 2, 3, 4.
void Write_Lkom_Lines_Kmod_EC5(FILE* file, const NachweisNode* check, const LastkollektivNode* combination, int flag);
void Write_Lkom_Lines_Fire_EC5(FILE* file, const NachweisNode* check, const LastkollektivNode* combination, int flag);
void Write_Extr_Lines_Kmod_EC5(FILE* file, const NachweisNode* check, const Extremierungsvorschrift* rule, int flag);
void Write_Extr_Lines_Deflection_EC5(FILE* file, const NachweisNode* check, const Extremierungsvorschrift* rule,
                                     int flag);
void Write_Extr_Lines_Fire_EC5(FILE* file, const NachweisNode* check, const Extremierungsvorschrift* rule, int flag);

// The writer of a check type, null where the common shape applies.
using Timber_Lkom_Writer = void (*)(FILE*, const NachweisNode*, const LastkollektivNode*, int);
using Timber_Extr_Writer = void (*)(FILE*, const NachweisNode*, const Extremierungsvorschrift*, int);
Timber_Lkom_Writer Timber_Lkom_Writer_Of(int type_number);
Timber_Extr_Writer Timber_Extr_Writer_Of(int type_number);

// The largest module kmod over the load cases of combination lines; cases
// not in the flat table or without an action are skipped; 0 when none.
double Max_Kmod_Of_Lines(int count, const Lastkollektivfaktor* lines);
double Max_Kmod_Of_Lines_EC5(int count, const Lastkollektivfaktor* lines);
// The EC5 kmod of an action for the module's service class; 0 without an
// action or for a class outside 0 to 4. A wind action (kind 2, category 7)
// whose class was chosen automatically takes the mean of "kurz" and "sehr
// kurz" when the annex asks for it.
double Kmod_Of_Action_EC5(const FlatEinwirkung* action);
// The kmod of an envelope-rule line for the kmod cases: the module's kmod
// of its action's duration class (EC5: Kmod_Of_Action_EC5); 0.01 without an
// action or for a class above 4, so that every line lands in a case.
double Kmod_Of_Rule_Line(const Extremierungsvorschrift* rule, int line);
double Kmod_Of_Rule_Line_EC5(const Extremierungsvorschrift* rule, int line);
// The action of an envelope-rule line by the rule's basis; null for an
// imperfection or a number the flat tables lack.
const FlatEinwirkung* Action_Of_Rule_Line(const Extremierungsvorschrift* rule, int line);
// 1 when the line's action is permanent (kind 1).
bool Is_Permanent_Rule_Line(const Extremierungsvorschrift* rule, int line);
// The module's service class as an index 0 to 2 of the EC5 tables.
int Timber_Service_Class();

// The kmod cases of a rule: group[i] (from 1) of every line and the kmod of
// each group, ascending; the number of groups.
int Kmod_Groups(const double* kmod, int count, int* group, double* group_kmod);

// The addresses of the timber parameters: service class, gammaM standard
// switch, kmod standard switch, the switch of the recommended limits, the
// three gammaM, the five kmod, kdef and the six limit divisors.
void Get_Holz_Parameter_Addresses(int** service_class, int** gamma_m_standard, int** kmod_standard, int** limits_switch,
                                  double** gamma_m1, double** gamma_m2, double** gamma_m3, double** kmod, double** kdef,
                                  double** limit1, double** limit2, double** limit3, double** limit4, double** limit5,
                                  double** limit6);
