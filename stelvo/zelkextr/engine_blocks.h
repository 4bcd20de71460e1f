// Storage of the superposition engine: the caller's output block, small
// index tables and the narrowing of result descriptors to one point.
#pragma once

#include "stelvo/zelkextr/extrinfo.h"
#include "stelvo/zelkextr/result_kernels.h"

// Provenance switch of the engine (0 initially, set by the host): while it
// is nonzero every block gets provenance tables.
extern int Nachweis_Provenance_Switch;

// The caller's output: one row of values per point.
struct Nachweis_Output {
  int written;          // the result function has initialised the rows
  Result_Matrix values;  // rows = points, cols = stride = columns
  int* flags;            // one int per point
  ExtrInfo* info;        // one extra cell per column, or null
};
// Null on allocation failure. A negative point count gives no rows, a
// negative column count no columns; the arrays are zeroed.
Nachweis_Output* Create_Nachweis_Output(int points, int columns);
void Free_Nachweis_Output(Nachweis_Output* output);

// Small int tables. The numbering of a table and of a map counts 1 to count.
struct Index_Table {
  int count;
  int* numbers;
};
struct Index_Map {
  int n;
  int* values;    // n zeroed ints
  int count;
  int* numbers;   // entry i holds i + 1
  int* identity;  // entry i holds i
};
// 1, or 0 with nothing held on a failed allocation or a negative count.
int Create_Index_Table(Index_Table* table, int count);
void Free_Index_Table(Index_Table* table);
int Create_Index_Map(Index_Map* map, int n, int count);
void Free_Index_Map(Index_Map* map);

// A result getter points the descriptor at an object's results.
typedef int (*Object_Row_Getter)(void* user, void* object, int argument, Result_Matrix* matrix);
typedef int (*Object_Extreme_Getter)(void* user, void* object, int argument, Extreme_Matrix* matrix);
// Fill the descriptor through the getter and narrow it to the one row; a
// failing getter or a row outside the rows clears it and gives 0. The
// extreme form keeps all rows for a negative row.
int Get_Result_Row(Object_Row_Getter function, void* user, void* object, int row, int argument, Result_Matrix* matrix);
int Get_Extreme_Result_Row(Object_Extreme_Getter function, void* user, void* object, int row, int argument,
                           Extreme_Matrix* matrix);
