// Material choices that follow the design checks of the project: the design
// code of the active reinforced-concrete checks, and the concrete list, the
// class names and properties of the code they imply.
#pragma once

// The design code of the active checks: 0 DIN 1045 (7.88), 1 DIN 1045-1,
// 2 DIN-Fb 102, 4 DIN EN 1992-1-1, 21 DIN EN 1992-2, -1 when no check of
// these codes is active. The design checks decide first, the other checks
// of a code after them. With show set and checks of more than one code
// active, a message says (once per program run) that the members can have
// one modulus of elasticity only.
int Material_Code_From_Checks(int show);
// Forgets that the message was shown in this run (for tests).
void Reset_Mehrere_Normen_Meldung();

// The concrete list kind the active checks imply: 0 under DIN 1045 (7.88),
// 4 under DIN-Fb 102 and DIN EN 1992-2, else 1; without such checks 4 for
// the programs 114 and 115, 7 for 94, else 1. show as for
// Material_Code_From_Checks. (The sheets' concrete list is filled by
// stelvo/design_dialoge/betonliste.h.)
int Concrete_List_Kind_By_Checks(int show);
// The index limited to the free entry (the last entry of a list without
// one) of the concrete list of the active checks; under DIN 1045 (7.88) an
// index above 3 becomes 1.
int Clamp_Concrete_Index(int index);
// Concrete_Class_Properties and Concrete_Class_Name under the code and the
// list of the active checks.
void Concrete_Class_Properties_By_Checks(int index, double density, int* state, double* ecm, double* nu,
                                         double* factor);
const char* Concrete_Class_Name_By_Checks(int index);
