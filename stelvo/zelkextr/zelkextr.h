// The superposition engine: computes the design checks of a check list from
// load-case results. Per check it superposes each extreme-value rule, each
// own load combination and each group of generated combinations point by
// point, keeps the extreme states of every result component with their
// provenance, has the check type compute check values of every extreme
// state and combination, and finally writes per point into the caller's
// output. Everything that depends on the kind of check comes from the
// calculation descriptor in the check's data (nachweis_calc_type.h).
//
// Every failure writes one line to the error list (engine_scratch.h) and
// makes the step's result 0. Usable without the window: the only screen
// output is the error list's own message on a failed write.
#pragma once

#include "stelvo/zelkextr/engine_blocks.h"
#include "stelvo/zelkextr/engine_node.h"
#include "stelvo/zelkextr/engine_results.h"
#include "stelvo/zelkextr/nachweis_calc_type.h"
#include "stelvo/zelkextr/nachweis_model.h"

typedef int (*Nachweis_Filter)(Nachweis* check, void* word);
typedef int (*Nachweis_Result_Output_Fn)(int first, NachweisData* data, int point, const double* vector,
                                         double* output, ExtrInfoCell* cell, ExtrInfo* output_info);
typedef int (*Nachweis_Output_Apply_Fn)(int written, int point, double* row, ExtrInfo* info, void* user);
typedef int (*Nachweis_Output_Merge_Fn)(int source_flags, int target_flags, int source_point, int target_point,
                                        double* source_row, double* target_row, ExtrInfo* source_info,
                                        ExtrInfo* target_info);

// The checks of the list in order (with a filter only those it selects);
// stops at the first failed check. variant -1 is the default variant. The
// output may be null (no final evaluation).
int Calc_Nachweis_Result(Nachweisgruppe* list, Nachweis_Output* output, int variant, Nachweis_Filter filter,
                         void* filter_word);
// One check.
int _Calc_Nachweis_Result(Nachweis* check, Nachweis_Output* output, int variant);
// One rule (with its partial rules), one own combination, one group, each
// merged into the target when one is given.
int Calc_Extremierung_Nachweis_Result(Nachweis* check, Extremierung* rule, Nachweis_Extremwerte* target,
                                      int variant);
int Calc_Lastkollektiv_Nachweis_Result(Nachweis* check, Lastkollektiv* combination, Nachweis_Extremwerte* target,
                                       int variant);
int Calc_LastkollektivGruppe_Nachweis_Result(Nachweis* check, LastkollektivGruppe* group,
                                             Nachweis_Extremwerte* target, int variant);
// The node path for check types with a node function; only for the
// default variant (-1), whose sizes the node record has.
int Fill_Nachweis_Node_Data(Nachweis* check, Nachweis_Extremwerte* extremes, int variant);

// Merging blocks into a check's extremes: 1 at once when the source is not
// valid; the first valid source is copied, later ones keep the extremes.
int Merge_Lastkollektiv_Result(Lastkollektiv_Result* source, Nachweis_Extremwerte* target);
int Merge_Extremierung_Result(Extremierung_Result* source, Nachweis_Extremwerte* target);
int Merge_LastkollektivGruppe_Result(LastkollektivGruppe_Result* source, Nachweis_Extremwerte* target);
int Merge_Nachweis_Extremwerte(Nachweis_Extremwerte* source, Nachweis_Extremwerte* target);

// vector_fn and point_fn of the descriptor over an extreme matrix of check
// values, for every selected point.
void Close_Nachweis_Values(const NachweisCalcType* type, NachweisData* data, const Extreme_Matrix* values,
                           int* flags);

// Final evaluation of a check's extremes into the output.
int Eval_Nachweis_Output(NachweisData* data, Nachweis* check, Nachweis_Extremwerte* extremes, Nachweis_Output* output,
                         Nachweis_Result_Output_Fn function);
int Apply_Nachweis_Output(Nachweis_Output* output, Nachweis_Output_Apply_Fn function, void* user);
int Merge_Nachweis_Output(Nachweis_Output* source, Nachweis_Output* target, int first, Nachweis_Output_Merge_Fn function);
// Gives the extra cell (row, slot) of the table the source chain, headed by
// the check under final evaluation when there is one.
int Copy_Nachweis_Provenance(const ExtrInfoCell* source, ExtrInfo* table, int row, int slot);
