// The calculation descriptor of a check type: how many result points a check
// has, which point switches of the check data select them, the check
// objects' numbers behind the switches and where load-case results come
// from. A check type hands its descriptor to the check data as the data's
// parameter record: the descriptor's first three ints are that record's
// words, the third being the number of point switches (the data's extra
// ints), so Create_Nachweis_Data sizes the switches from it.
//
// Besides the default variant a descriptor may offer further variants (other
// points and result sources); check values are computed only for the
// default variant (-1).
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

struct Nachweis;
struct Extremierung;
struct Lastkollektiv;
struct LastkollektivGruppe;
struct Lastkollektiv_Result;
struct Extremierung_Result;
struct LastkollektivGruppe_Result;
struct Nachweis_Extremwerte;
struct Nachweis_Node_Record;

// The check-value functions of a check type. Each returns flag bits that are
// ORed into the point's flags; a nonzero return of state_fn or lk_fn also
// says that check values were produced. Every function is optional.
struct NachweisValueOps {
  int n_nw;  // check values per point
  // When set the whole check runs through the node path.
  int (*node_fn)(NachweisData* data, int point, Nachweis_Node_Record* record);
  // Check values of one extreme state (maxmin 0 minimum, 1 maximum).
  int (*state_fn)(NachweisData* data, int point, int component, int maxmin, const double* state, double* values,
                  Extremierung* object, ExtrInfoCell* cell);
  // Check values of one combination at one point.
  int (*lk_fn)(NachweisData* data, int point, const double* components, double* values, Lastkollektiv* combination,
               ExtrInfoCell* cell);
  // Final evaluation of one extreme check-value vector into the output row;
  // `first` is 0 while the row still has to be initialised.
  int (*result_fn)(int first, NachweisData* data, int point, const double* vector, double* output,
                   ExtrInfoCell* cell, ExtrInfo* output_info);
  // Per extreme vector of the check values once a block is complete.
  int (*vector_fn)(NachweisData* data, int point, int flags, double* vector);
  // Once per point once a block is complete.
  int (*point_fn)(NachweisData* data, int point, int flags, int n_nw, double* minimum, double* maximum);
};

// Step callbacks: 0 means failure (for the seventh: skip the combination); a
// missing one counts as success. `user` is handed to every callback.
struct NachweisCalcOps {
  int (*Init_Nachweis)(NachweisData* data, Nachweis* check, void* user, int variant);
  int (*Init_Extremierung)(NachweisData* data, Nachweis* check, Extremierung* rule, void* user, int variant);
  int (*Exit_Extremierung)(NachweisData* data, Nachweis* check, Extremierung* rule, Extremierung_Result* result,
                           void* user, int variant);
  int (*Init_Lastkollektiv)(NachweisData* data, Nachweis* check, Lastkollektiv* combination, void* user,
                            int variant);
  int (*Exit_Lastkollektiv)(NachweisData* data, Nachweis* check, Lastkollektiv* combination,
                            Lastkollektiv_Result* result, void* user, int variant);
  int (*Init_LastkollektivGruppe)(NachweisData* data, Nachweis* check, LastkollektivGruppe* group, void* user,
                                  int variant);
  int (*Init_LastkollektivGruppenLastkollektiv)(NachweisData* data, Nachweis* check, LastkollektivGruppe* group,
                                                Lastkollektiv* combination, void* user, int variant);
  int (*Exit_LastkollektivGruppenLastkollektiv)(NachweisData* data, Nachweis* check, LastkollektivGruppe* group,
                                                Lastkollektiv* combination, Lastkollektiv_Result* result,
                                                void* user, int variant);
  int (*Exit_LastkollektivGruppe)(NachweisData* data, Nachweis* check, LastkollektivGruppe* group,
                                  LastkollektivGruppe_Result* result, void* user, int variant);
  int (*Exit_Nachweis)(NachweisData* data, Nachweis* check, Nachweis_Extremwerte* extremes, void* user,
                       int variant);
  void* user;
  int (*Init_ExtremierungTotal)(NachweisData* data, Nachweis* check, Extremierung* rule, void* user, int variant);
  int (*Exit_ExtremierungTotal)(NachweisData* data, Nachweis* check, Extremierung* rule,
                                Nachweis_Extremwerte* total, void* user, int variant);
};

// A further variant: other points and another result source.
struct NachweisCalcVariant {
  int word;  // not read
  int n_pnt;
  int word2;  // not read
  const NachweisResultSource* get_result;
};

struct NachweisCalcType {
  int n_pnt;           // points of the default variant
  int param_word;      // second word of the parameter record; not used
  int n_switch;        // point switches = extra ints of the check data
  const int* point_map;      // per point an index into the switches, or none
  const int* point_numbers;  // check-object numbers, ascending, one per switch
  const NachweisResultSource* get_result;  // default variant
  const NachweisValueOps* value_ops;
  const NachweisCalcOps* calc_ops;
  int n_variant;
  const NachweisCalcVariant* const* variant;
};

// Sizes of a calculation: points, result components and check values, and
// the result source; no source for a variant that is out of range or
// missing.
struct Nachweis_Calc_Sizes {
  int n_pnt;
  int n_lf;
  int n_nw;
  const NachweisResultSource* source;
};
Nachweis_Calc_Sizes Get_Nachweis_Calc_Sizes(const NachweisCalcType* type, int variant);
// Point i takes part unless it maps to a valid switch whose bit 0 is clear.
int Is_Nachweis_Point_Selected(const NachweisCalcType* type, const NachweisData* data, int point);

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
