// Member tables of the design options: printers that list the options of
// several members in one OLI text table, one row per member. A host calls a
// printer once per member with its record and once more to close the table
// (a null record, or for the check table a member number below 1); every
// printer keeps its own table-open flag for the whole program run and ends
// its table with "#END_OF_TEXT". The running program's number chooses the
// texts and layouts; nothing is returned and write results are not checked.
#pragma once

#include <cstdint>
#include <cstdio>

struct STBEM_DATA;

// Design properties (axis distances, base reinforcement, symmetry, widths,
// maximum ratio, stirrups). real1/real2: for program 94 the width or
// diameter and the thickness (cm); for 103 and 104 the effective width at the
// member start and end (cm). real3: for program 94 the column height (m).
// A close call with a nonzero member also lets the next table show the
// legend picture again.
void Print_Stbem_Member_Table(FILE* list, int member, int kind, int picture, STBEM_DATA* record, double real1,
                              double real2);
void Print_Stbem_Member_Table_2(FILE* list, int member, int kind, int picture, STBEM_DATA* record, double real1,
                                double real2, double real3);
void Print_Stbem_Round_Member_Table(FILE* list, int member, int kind, int picture, STBEM_DATA* record);

// Concrete and steel data per member, for the DIN 1045-1 family (DIN 1045-1
// and DIN-Fb 102) and for Eurocode 2: a full table, its concrete part and its
// steel part. Each is written only under its tab bit and while active checks
// need it. spare is accepted and not read.
void Print_Stbem_Material_Table_DIN1045_1(FILE* list, int member, int kind, int spare, STBEM_DATA* record);
void Print_Stbem_Concrete_Table_DIN1045_1(FILE* list, int member, int kind, int spare, STBEM_DATA* record);
void Print_Stbem_Steel_Table_DIN1045_1(FILE* list, int member, int kind, int spare, STBEM_DATA* record);
void Print_Stbem_Material_Table_EC2(FILE* list, int member, int kind, int spare, STBEM_DATA* record);
void Print_Stbem_Concrete_Table_EC2(FILE* list, int member, int kind, int spare, STBEM_DATA* record);
void Print_Stbem_Steel_Table_EC2(FILE* list, int member, int kind, int spare, STBEM_DATA* record);

// Active checks of a code's check types in the check module; 1 without
// asking for programs other than 103, 104, 105, 114, 115, 121, 220 and 242.
int Count_Stbem_DIN1045_1_Checks();
int Count_Stbem_DINFb102_Checks();
int Count_Stbem_EC2_Checks();
int Count_Stbem_EN1992_2_Checks();

// The members to be designed in one check of a host's check model, with each
// member's options for that check type (bending and shear, crack width,
// fatigue, stresses, plain member lists, fire). variant points at the host's
// layout choice of the crack-width and fire tables. The record is validated
// in place. A member below 1 closes the table; a member of 1 or more with a
// null record writes nothing. Check types without a table write nothing.
void Print_Stbem_Check_Table(FILE* list, std::int32_t check, std::int32_t member, STBEM_DATA* record,
                             std::int32_t type, const std::int32_t* variant);
