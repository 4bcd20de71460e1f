// Final evaluation of a check's extremes into the caller's output, and the
// operations on outputs.
#include <algorithm>

#include "stelvo/zelkextr/zelkextr_intern.h"

namespace {
// The check under final evaluation: its provenance heads copied chains.
Nachweis* current_check = nullptr;

// Scope guard around one evaluation: the destructor clears current_check on every return path. It
// resets to null and does not restore an earlier check, so evaluations must not be nested.
struct Current_Check {
  explicit Current_Check(Nachweis* check) { current_check = check; }
  ~Current_Check() { current_check = nullptr; }
};
}  // namespace

int Eval_Nachweis_Output(NachweisData* data, Nachweis* check, Nachweis_Extremwerte* extremes, Nachweis_Output* output,
                         Nachweis_Result_Output_Fn function) {
  const NachweisCalcType* type = Get_Nachweis_Calc_Type(data);
  if (!output || !data || !extremes || !type) return 0;
  // Extremes that never became valid count as success and leave the output untouched, including
  // its written mark.
  if (!extremes->valid) return 1;
  Current_Check current(check);
  const int e = extremes->values.cols;
  // The output is read beside the extremes: never past their rows.
  const int points = std::min(output->values.rows, extremes->values.rows);
  const bool prov = extremes->value_info && output->info;
  for (int i = 0; i < points; ++i) {
    if (function && Is_Nachweis_Point_Selected(type, data, i)) {
      double* row = Result_Matrix_Row(&output->values, i);
      // written changes only after the loop, so the first call of every point sees the same value;
      // the later calls for that point get 1 and must combine with the row.
      int first = output->written;
      // Minimum states go before maximum states: with e = 3 a point gets six calls, and the vector
      // for j = 2 starts 6 doubles into its block.
      for (int s = 0; s < 2; ++s) {
        const double* block = s ? Extreme_Matrix_Max_Row(&extremes->values, i) : Extreme_Matrix_Min_Row(&extremes->values, i);
        for (int j = 0; j < e; ++j) {
          ExtrInfoCell* cell = prov ? Get_ExtrInfo_Comp_Cell(extremes->value_info, i, j, s) : nullptr;
          output->flags[i] |= function(first, data, i, block + static_cast<long>(j) * e, row, cell, output->info);
          first = 1;
        }
      }
    }
    // Done for points that are not selected too, and without a function.
    output->flags[i] |= extremes->flags[i];
  }
  output->written = 1;
  return 1;
}

int Apply_Nachweis_Output(Nachweis_Output* output, Nachweis_Output_Apply_Fn function, void* user) {
  if (!output || !function) return 0;
  // Provenance copied by the function must not be headed by a check here.
  current_check = nullptr;
  for (int i = 0; i < output->values.rows; ++i)
    output->flags[i] |= function(output->written, i, Result_Matrix_Row(&output->values, i), output->info, user);
  output->written = 1;
  return 1;
}

int Merge_Nachweis_Output(Nachweis_Output* source, Nachweis_Output* target, int first, Nachweis_Output_Merge_Fn function) {
  if (!source || !target || !function || first < 0) return 0;
  const bool prov = source->info && target->info;
  int combined = 0;
  // Source rows that would land past the target are dropped: with first = 8 and 10 target rows,
  // only source rows 0 and 1 are merged.
  for (int i = 0; i < source->values.rows && first + i < target->values.rows; ++i) {
    const int t = first + i;
    target->flags[t] |= function(source->flags[i], target->flags[t], i, t, Result_Matrix_Row(&source->values, i),
                                 Result_Matrix_Row(&target->values, t), prov ? source->info : nullptr,
                                 prov ? target->info : nullptr);
    combined = 1;
  }
  // Without any overlapping row the target keeps its earlier written mark.
  if (combined) target->written = 1;
  return 1;
}

int Copy_Nachweis_Provenance(const ExtrInfoCell* source, ExtrInfo* table, int row, int slot) {
  ExtrInfoCell* cell = Get_ExtrInfo_Extra_Cell(table, row, slot);
  if (!source || !cell) return 0;
  if (!current_check) return Set_ExtrInfo_Cell(source, cell, 1.0);
  // The header has to be set before the source chain is added, since it stands at the head of the
  // cell.
  const ExtrInfoEntry header{EXTR_NACHWEIS, 1.0f, 1.0f, current_check, -1};
  return Set_ExtrInfo_Entry(&header, cell) && Add_ExtrInfo_Cell(source, cell, 1.0);
}
