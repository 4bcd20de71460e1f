// Printouts of a member's general design options into an open OLI list:
// the reinforcement layout of slab, beam and wall members and of column and
// round members, and the concrete and steel data of the DIN 1045-1 and
// Eurocode 2 families. Each printer that prints writes one text table; the
// texts follow the running program's number.
#pragma once

#include <cstdio>

struct STBEM_DATA;

// Opening and closing lines of a text table of the list format.
extern const char STBEM_TABELLE_AUF[];
extern const char STBEM_TABELLE_ZU[];

// Nothing is written for a null record or one with design 0; the result is
// then the program number (35 counts as 33 here). Otherwise the record's
// section kind, after a negative one was replaced by section_kind.
int Print_Stbem_Reinforcement_Beam(FILE* list, int section_kind, STBEM_DATA* record);
// The same contract; section_kind also selects the variant (4 circle with
// an optional spiral, 5 ring). The unprinted result is the program number.
int Print_Stbem_Reinforcement_Column(FILE* list, int section_kind, STBEM_DATA* record);

// The material tables, each only under its tab bit (0x4 DIN 1045-1, 0x10
// Eurocode 2) and for a designed record.
void Print_Stbem_Materials_DIN1045_1(FILE* list, const STBEM_DATA* record);
void Print_Stbem_Materials_EC2(FILE* list, const STBEM_DATA* record);

// Whether the member tables print their explanation lines; initially 1.
void Set_Stbem_Print_Legend(int on);
int Stbem_Print_Legend();

