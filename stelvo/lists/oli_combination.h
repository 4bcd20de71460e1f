// Table of load combinations: one row per combination with its number,
// optionally its name and design situation, and a factorisation text such as
// "1,35·(Lf1+Lf2)+1,50·Lf3": load cases with equal factors are grouped in
// brackets behind the factors, groups are joined by "+", factors equal to 1
// are left out. The texts of the last table stay available afterwards.
#pragma once

#include <cstdio>

constexpr int OLI_COMBINATION_TEXT_SIZE = 75;  // widest cell of the text store
constexpr int OLI_COMBINATION_NAME_SIZE = 30;  // name and situation cells

typedef const char* (*Oli_Situation_Name)(int situation);
typedef const char* (*Oli_Load_Case_Name)(int index);

struct Oli_Combination_Row {
  char* name;       // Alloc_Block text owned by the set, or null
  int situation;    // design situation (0)
  double* first;    // one per load case (1.0)
  double* second;   // one per load case (1.0)
};

struct Oli_Combination_Set {
  int numbered;          // non-zero: the table is numbered (OliTabelle flags 9)
  int hide_names;        // 1: no name column
  int hide_situations;   // 0: with the design-situation column
  int load_case_count;
  int* load_case_numbers;  // written after "Lf"; -1 leaves the load case out
  int combination_count;
  Oli_Combination_Row* rows;
  Oli_Situation_Name situation_name;  // text of the situation column, or null
  Oli_Load_Case_Name load_case_name;  // replaces "Lf" + number, or null
};

void Oli_Combination_Init(int load_cases, int combinations, Oli_Combination_Set* set);
void Oli_Combination_Free(Oli_Combination_Set* set);
// Gives a row its name (copied); 0, or 1 for a bad row.
int Oli_Combination_Set_Name(Oli_Combination_Set* set, int row, const char* name);
// The factorisation text of one row of the set (static storage, overwritten by
// the next call).
const char* Oli_Combination_Factorisation(const Oli_Combination_Set* set, int row);
// Builds the texts and, with a stream, writes the table.
void Oli_Combination_Table(FILE* stream, const Oli_Combination_Set* set);
// Text of a row of the last table; "???" for an index outside it (always
// before the first table).
const char* Oli_Combination_Text(int row);
