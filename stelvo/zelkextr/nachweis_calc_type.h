// The calculation descriptor of a check type: how many result points a check
// has, which point switches of the check data select them, the check
// objects' numbers behind the switches and where load-case results come
// from. A check type hands its descriptor to the check data as the data's
// parameter record: the descriptor's first three ints are that record's
// words, the third being the number of point switches (the data's extra
// ints), so Create_Nachweis_Data sizes the switches from it.
//
// Only the part that the engine-input readers use is defined here; the
// check-value and step operations and the variants are not part of it yet.
#pragma once

#include "stelvo/zelkextr/nachweis_data.h"
#include "stelvo/zelkextr/result_kernels.h"

// Result delivery for all points (`Result_Matrix` pointed at one row per
// point) or for one point; nonzero when the object has results.
typedef int (*Nachweis_Result_Fn)(int number, int value, void* user, Result_Matrix* result);
typedef int (*Nachweis_Node_Result_Fn)(int number, int value, int point, void* user, Result_Matrix* result);

struct NachweisResultSource {
  int n_lf;  // result components per point
  Nachweis_Result_Fn lastfall_fn;
  Nachweis_Result_Fn lastkollektiv_fn;  // a whole combination at once
  Nachweis_Result_Fn extremierung_fn;
  Nachweis_Node_Result_Fn node_lastfall_fn;
  Nachweis_Node_Result_Fn node_lastkollektiv_fn;
  Nachweis_Node_Result_Fn node_extremierung_fn;
  void* user;
};

struct NachweisCalcType {
  int n_pnt;           // points of the default variant
  int param_word;      // second word of the parameter record; not used
  int n_switch;        // point switches = extra ints of the check data
  const int* point_map;      // per point an index into the switches, or none
  const int* point_numbers;  // check-object numbers, ascending, one per switch
  const NachweisResultSource* get_result;  // default variant
};

// The parameter record that a check type's lookup hands to
// Create_Nachweis_Data for this descriptor; none for none.
const int* Nachweis_Calc_Type_Param(const NachweisCalcType* type);
// The descriptor behind check data made with such a record; none when the
// data or its parameter record is missing.
const NachweisCalcType* Get_Nachweis_Calc_Type(const NachweisData* data);
// 1 when checks of this descriptor number their combinations in the
// engine's own range: a default result source without a whole-combination
// function.
int Calc_Type_Numbers_Own_Range(const NachweisCalcType* type);
