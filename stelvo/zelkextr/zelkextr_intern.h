// What the parts of the superposition engine share: the check with its data
// and descriptor, the wrapping of the descriptor's result source for the
// accumulation, the step callbacks and the merging of check values.
#pragma once

#include <cstdio>
#include <vector>

#include "stelvo/zelkextr/result_accumulation.h"
#include "stelvo/zelkextr/zelkextr.h"

struct Engine_Check {
  Nachweis* check;
  NachweisData* data;
  const NachweisCalcType* type;
  const NachweisCalcOps* ops;       // or null
  const NachweisValueOps* values;   // or null
  int number;                       // the check's number for the messages
  void* user;                       // the step callbacks' user word
};
Engine_Check Engine_Check_Of(Nachweis* check);

// A step callback; a missing one counts as success.
template <class F, class... A>
int Engine_Call(F function, A... arguments) {
  return function ? function(arguments...) : 1;
}

// The descriptor's result functions for all points (point -1) or one point,
// as getters of the accumulation: the context's user word is the wrap.
struct Source_Wrap {
  const NachweisResultSource* source;
  int point;
};
int Wrap_Lastfall(int number, int value, void* wrap, Result_Matrix* out);
int Wrap_Lastkollektiv(int number, int value, void* wrap, Result_Matrix* out);
int Wrap_Extremierung(int number, int value, void* wrap, Result_Matrix* out);
// Whether the wrapped source offers the function in its form.
bool Wrap_Has_Lastfall(const Source_Wrap& wrap);
bool Wrap_Has_Lastkollektiv(const Source_Wrap& wrap);
bool Wrap_Has_Extremierung(const Source_Wrap& wrap);

// The states of a rule (one pass per action that may lead: each of the
// rule's actions in turn, enveloped), the rows of a combination, the states
// of a group and its kept combinations, written into the targets' layouts.
// `produced` says whether any value was superposed; 0 when a result is
// missing or a buffer cannot be had.
int Superpose_Rule(Source_Wrap* wrap, int rows, int n, Extremierung* rule, Extreme_Matrix* target,
                   ExtrInfo* target_info, int* produced);
int Superpose_Combination(Source_Wrap* wrap, int rows, int n, Lastkollektiv* combination, Result_Matrix* target,
                          ExtrInfo* info, int* produced);
int Superpose_Group(Source_Wrap* wrap, int rows, int n, LastkollektivGruppe* group, Extreme_Matrix* states,
                    Result_Matrix* combinations, ExtrInfo* info, int* produced);

// Merges one row of e check values into the check-value extremes of the
// point: copied while the point's flag is 0, else strict extremes. With a
// table and an entry each written cell takes the entry.
void Merge_Point_Values(Extreme_Matrix* values, int point, const int* flags, const double* row, int e,
                        ExtrInfo* value_info, const ExtrInfoEntry* entry);

// Puts the entry naming (rule or group, component, sense) in front of every
// component cell of a table.
void Insert_Source_Headers(ExtrInfo* info, int rows, int n, Extremierung* rule, LastkollektivGruppe* group);

// Check values of every extreme state, merged into the value extremes (the
// rule step and a group enveloped as a whole): computed by state_fn, or,
// with `parked` (per point 2 n_lf values, state by state), those that the
// node function left in the state rows, which hold them already.
void Eval_State_Values(const Engine_Check& c, const Extreme_Matrix* components, ExtrInfo* info,
                       double* (*state_row)(void* block, int point, int state), void* block, Extreme_Matrix* values,
                       int* flags, ExtrInfo* value_info, Extremierung* object, Extremierung* rule,
                       LastkollektivGruppe* group, const int* parked);

// The node path's parked records ("temp.xtr"), read back once per rule,
// own combination and group; `first` is that object's first row in each
// record. A record of a point outside 0 .. n_pnt - 1 is passed over.
struct Node_Source {
  FILE* file;
  Nachweis_Node_Record* record;
  int n_pnt;
  int first;
  bool failed;
};
// A block filled from the parked records: the states or components of the
// active rows, and the check values of the rows that the node function
// gave a value, that value going into `bits` (per point one slot per state,
// or per combination of a group evaluated one by one). `produced` tells
// whether a row was taken; 0 on a read error.
int Rule_From_Node(Node_Source* node, Extremierung_Result* block, int* produced, std::vector<int>& bits);
int Combination_From_Node(Node_Source* node, Lastkollektiv_Result* block, int* produced, std::vector<int>& bits);
int Group_From_Node(Node_Source* node, LastkollektivGruppe_Result* block, int count, int* produced,
                    std::vector<int>& bits);

// The steps of one rule, own combination and group: Init callback, block,
// superposition (or, with a node source, the parked records), check values
// and closing functions, Exit callback, provenance headers and the merge
// into the target of a block that holds sound values.
int Rule_Step(const Engine_Check& c, Extremierung* rule, Nachweis_Extremwerte* target, int variant,
              Node_Source* node);
int Combination_Step(const Engine_Check& c, Lastkollektiv* combination, Nachweis_Extremwerte* target, int variant,
                     Node_Source* node);
int Group_Step(const Engine_Check& c, LastkollektivGruppe* group, Nachweis_Extremwerte* target, int variant,
               Node_Source* node);
