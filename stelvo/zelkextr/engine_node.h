// The node record: all states of one point of a check at once, for check
// types that compute their check values from every state of a point (the
// node path of the engine). One row per extreme state of each rule and
// group and one per own and per generated combination; each row points at
// its int pair {active, value}, its component values and its check values
// in one value area. The binary form is the record of one point in the
// scratch file "temp.xtr".
#pragma once

#include <cstdio>

#include "stelvo/zelkextr/extrinfo.h"
#include "stelvo/zelkextr/nachweis_data.h"
#include "stelvo/zelkextr/nachweis_model.h"

struct Nachweis_Node_Row {
  int component;  // -1 for a combination row
  int state;      // 0 minimum, 1 maximum, -1 for a combination row
  int word1;      // free: an own combination's number
  int word2;      // free: an own combination's value field
  int* pair;      // {active, value}
  double* components;  // n_lf
  double* values;      // n_nw
  void* object;        // the rule (the group's envelope rule) or the combination
  ExtrInfoCell* cell;  // provenance of the row, or null
};

struct Nachweis_Node_Record {
  int point;
  int n_rows;
  Nachweis_Node_Row* rows;
  void* area;          // n_doubles doubles, then n_ints ints
  long area_capacity;  // bytes
  int row_capacity;
  int n_doubles;
  int n_ints;
  ExtrInfo** tables;
  int n_tables;
};

void Init_Nachweis_Node_Record(Nachweis_Node_Record* record);
// Lays the record out for the check (grows, never shrinks); provenance
// tables while the provenance switch is on. 0 on failure, the record then
// empty.
int Layout_Nachweis_Node_Record(Nachweis* check, Nachweis_Node_Record* record);
// Values and ints zeroed, provenance tables reset.
void Clear_Nachweis_Node_Record(Nachweis_Node_Record* record);
void Free_Nachweis_Node_Record(Nachweis_Node_Record* record);

// Point word, value area and provenance tables; 0 on a missing argument or a
// short write or read.
[[nodiscard]] int Write_Nachweis_Node_Record(FILE* stream, const Nachweis_Node_Record* record);
[[nodiscard]] int Read_Nachweis_Node_Record(FILE* stream, Nachweis_Node_Record* record);

typedef int (*Node_Row_Fn)(NachweisData* data, int point, Nachweis_Node_Row* row, int value, void* user);
typedef int (*Node_Row_Test)(NachweisData* data, int point, Nachweis_Node_Row* row, void* user);
// For every active row: sets its value to the given value, to the
// function's result, or does so only where the test holds.
int Apply_Node_Rows(NachweisData* data, int point, Nachweis_Node_Record* record, Node_Row_Fn function,
                    Node_Row_Test test, int value, void* user);

// Whether the row's rule or combination holds an action of type code 6
// (resp. 7).
int Is_Node_Row_Category_6(const Nachweis_Node_Row* row);
int Is_Node_Row_Category_7(const Nachweis_Node_Row* row);
