// The engine's shared pieces: the check's descriptor, the wrapped result
// source, check values of extreme states and the merging of blocks.
#include <vector>

#include "stelvo/zelkextr/zelkextr_intern.h"

// A null check gives id 0. Without a calc type, ops, values and user all stay null, and user also
// stays null when the type has no calc_ops, so callers test these fields before calling through
// them.
Engine_Check Engine_Check_Of(Nachweis* check) {
  Engine_Check c{check, Get_Nachweis_Data(check), Nachweis_Calc_Type_Of(check), nullptr, nullptr,
                 check ? check->header.id : 0, nullptr};
  if (c.type) {
    c.ops = c.type->calc_ops;
    c.values = c.type->value_ops;
    c.user = c.ops ? c.ops->user : nullptr;
  }
  return c;
}

namespace {
// The sign of point picks the callback: negative asks for the whole matrix, 0 or above asks the
// node callback for that one point. A missing callback counts as no result and returns 0. The
// callback receives the source's own user pointer, not the wrap. w->source must not be null here;
// the Wrap_Has functions are where that is tested.
int Call_Source(Nachweis_Result_Fn all, Nachweis_Node_Result_Fn node, int number, int value, const Source_Wrap* w,
                Result_Matrix* out) {
  if (w->point < 0) return all ? all(number, value, w->source->user, out) : 0;
  return node ? node(number, value, w->point, w->source->user, out) : 0;
}
}  // namespace

// Has the same parameters as a whole-matrix callback, with the wrap passed as its user pointer.
// Code that knows only whole-matrix sources can therefore run on a single point without noticing.
// The pointer must really be a Source_Wrap, since the cast checks nothing.
int Wrap_Lastfall(int number, int value, void* wrap, Result_Matrix* out) {
  const Source_Wrap* w = static_cast<const Source_Wrap*>(wrap);
  return Call_Source(w->source->lastfall_fn, w->source->node_lastfall_fn, number, value, w, out);
}
int Wrap_Lastkollektiv(int number, int value, void* wrap, Result_Matrix* out) {
  const Source_Wrap* w = static_cast<const Source_Wrap*>(wrap);
  return Call_Source(w->source->lastkollektiv_fn, w->source->node_lastkollektiv_fn, number, value, w, out);
}
int Wrap_Extremierung(int number, int value, void* wrap, Result_Matrix* out) {
  const Source_Wrap* w = static_cast<const Source_Wrap*>(wrap);
  return Call_Source(w->source->extremierung_fn, w->source->node_extremierung_fn, number, value, w, out);
}
// Tests the same callback that Call_Source would choose for this point, so a true result means the
// wrapped call reaches a function. A source offering only the node form is reported as absent when
// point is negative.
bool Wrap_Has_Lastfall(const Source_Wrap& w) {
  return w.source && (w.point < 0 ? w.source->lastfall_fn != nullptr : w.source->node_lastfall_fn != nullptr);
}
bool Wrap_Has_Lastkollektiv(const Source_Wrap& w) {
  return w.source &&
         (w.point < 0 ? w.source->lastkollektiv_fn != nullptr : w.source->node_lastkollektiv_fn != nullptr);
}
bool Wrap_Has_Extremierung(const Source_Wrap& w) {
  return w.source &&
         (w.point < 0 ? w.source->extremierung_fn != nullptr : w.source->node_extremierung_fn != nullptr);
}

// Folds one row of e check values into the extremes of a point. The row is presented as a matrix
// with a single row so that the general row routines can be used; the const_cast is needed only
// because Result_Matrix holds a non-const pointer.
void Merge_Point_Values(Extreme_Matrix* values, int point, const int* flags, const double* row, int e,
                        ExtrInfo* value_info, const ExtrInfoEntry* entry) {
  const Result_Matrix source{const_cast<double*>(row), 1, e, e};
  // Both slots carry the same entry, as one row is the source of whatever it changes. The
  // templates are handed on only when there is an entry and a value_info to record it in.
  const ExtrInfoEntry entries[2] = {entry ? *entry : ExtrInfoEntry{}, entry ? *entry : ExtrInfoEntry{}};
  const ExtrInfoEntry* templates = entry && value_info ? entries : nullptr;
  // Zero flags mean that the point holds no values yet, so the row initialises its extremes
  // instead of being compared with old contents. The caller must therefore update flags[point]
  // after this call, not before.
  if (!flags[point])
    Init_Extremes_From_Rows_Prov(&source, 0, e, values, point, 0, 1.0, 1.0, templates, value_info);
  else
    Merge_Rows_Into_Extremes_Prov(&source, 0, e, values, point, 0, 1.0, 1.0, templates, value_info);
}

// Puts one source entry into each cell, that is rows * n * 2 entries: per point and component one
// for the minimum (s = 0) and one for the maximum (s = 1). The entries name rule and group but no
// deeper cell. Without info nothing is done.
void Insert_Source_Headers(ExtrInfo* info, int rows, int n, Extremierung* rule, LastkollektivGruppe* group) {
  if (!info) return;
  for (int p = 0; p < rows; ++p)
    for (int j = 0; j < n; ++j)
      for (int s = 0; s < 2; ++s) {
        ExtrInfoQuelle source{nullptr, j, s, nullptr, rule, group, nullptr};
        const ExtrInfoEntry entry{EXTR_QUELLE, 1.0f, 1.0f, &source, -1};
        Insert_ExtrInfo_Entry(&entry, Get_ExtrInfo_Comp_Cell(info, p, j, s));
      }
}

// Evaluates the check for the 2 * n extreme states of each selected point and folds the results
// into values. Each side of components holds n vectors of n numbers per point, vector j being the
// state in which component j is extreme. Results come from state_fn, or, when parked is given,
// from an earlier evaluation whose rows are already in block.
void Eval_State_Values(const Engine_Check& c, const Extreme_Matrix* components, ExtrInfo* info,
                       double* (*state_row)(void* block, int point, int state), void* block, Extreme_Matrix* values,
                       int* flags, ExtrInfo* value_info, Extremierung* object, Extremierung* rule,
                       LastkollektivGruppe* group, const int* parked) {
  const int n = components->cols, e = values->cols;
  for (int p = 0; p < components->rows; ++p) {
    if (!Is_Nachweis_Point_Selected(c.type, c.data, p)) continue;
    for (int j = 0; j < n; ++j)
      for (int s = 0; s < 2; ++s) {
        // With n = 6, j = 2 and s = 1 the state starts at offset 12 of the maximum row, and its
        // result row is state 1 * 6 + 2 = 8.
        const double* state = (s ? Extreme_Matrix_Max_Row(components, p) : Extreme_Matrix_Min_Row(components, p)) +
                              static_cast<long>(j) * n;
        double* row = state_row(block, p, s * n + j);
        ExtrInfoCell* cell = info ? Get_ExtrInfo_Comp_Cell(info, p, j, s) : nullptr;
        // parked holds the flags of all points in the same state order: point 3, state 8 with n =
        // 6 is index 3 * 12 + 8 = 44. A parked state is not evaluated again, so state_row must
        // then return the row filled earlier.
        const int bits = parked ? parked[static_cast<long>(p) * 2 * n + s * n + j]
                                : c.values->state_fn(c.data, p, j, s, state, row, object, cell);
        // No bits means no result for this state; its row must not reach the extremes.
        if (!bits) continue;
        ExtrInfoQuelle source{cell, j, s, nullptr, rule, group, nullptr};
        const ExtrInfoEntry entry{EXTR_QUELLE, 1.0f, 1.0f, &source, -1};
        Merge_Point_Values(values, p, flags, row, e, value_info, &entry);
        // Only now, since Merge_Point_Values takes zero flags as the sign of a first row.
        flags[p] |= bits;
      }
  }
}

// Final pass once the extremes of a block are complete: the check's optional vector_fn and
// point_fn may adjust the value vectors in place and add flags. A missing type, value_ops, values
// or flags makes it a no-op, and unselected points are left alone.
void Close_Nachweis_Values(const NachweisCalcType* type, NachweisData* data, const Extreme_Matrix* values,
                           int* flags) {
  const NachweisValueOps* ops = type ? type->value_ops : nullptr;
  if (!ops || !values || !flags) return;
  const int e = values->cols;
  for (int p = 0; p < values->rows; ++p) {
    if (!Is_Nachweis_Point_Selected(type, data, p)) continue;
    double* minimum = Extreme_Matrix_Min_Row(values, p);
    double* maximum = Extreme_Matrix_Max_Row(values, p);
    if (ops->vector_fn && e > 0) {
      // Flags accumulate from call to call, so a bit raised for one vector is seen by the next;
      // the minimum vectors go before the maximum ones.
      for (int k = 0; k < e; ++k) flags[p] |= ops->vector_fn(data, p, flags[p], minimum + static_cast<long>(k) * e);
      for (int k = 0; k < e; ++k) flags[p] |= ops->vector_fn(data, p, flags[p], maximum + static_cast<long>(k) * e);
    }
    // Runs after the vectors, so it sees their flags and final numbers, and it runs even when e is
    // 0.
    if (ops->point_fn) flags[p] |= ops->point_fn(data, p, flags[p], e, minimum, maximum);
  }
}

// ---- merging blocks into a check's extremes ---------------------------------------

namespace {

// Provenance is carried over only if source and target both keep it; otherwise the merge runs on
// numbers alone.
bool Both(const ExtrInfo* a, const ExtrInfo* b) { return a && b; }

// Extremes (components and flagged check values) into the target.
void Merge_Extremes(Extreme_Matrix* components, Extreme_Matrix* values, int* flags, ExtrInfo* info,
                    ExtrInfo* value_info, Nachweis_Extremwerte* target) {
  // The target sets the column counts, so the source blocks must be laid out with the same n and
  // e.
  const int n = target->components.cols, e = target->values.cols;
  const bool prov = Both(info, target->info), value_prov = Both(value_info, target->value_info);
  // The first valid source replaces whatever an invalid target holds; comparing with it would let
  // stale numbers win. The check values go through the flagged variants, which take the flags of
  // both sides.
  if (!target->valid) {
    Init_Extremes_From_Extremes_Prov(components, 0, n, &target->components, 0, 0, 1.0, 1.0,
                                     prov ? info : nullptr, prov ? target->info : nullptr);
    if (value_prov)
      Init_Extremes_From_Extremes_Flagged_Prov(values, 0, e, &target->values, 0, 0, flags, target->flags, value_info,
                                               target->value_info);
    else
      Init_Extremes_From_Extremes_Flagged(values, 0, e, &target->values, 0, 0, flags, target->flags);
    target->valid = 1;
    return;
  }
  Merge_Extremes_Into_Extremes_Prov(components, 0, n, &target->components, 0, 0, 1.0, 1.0, prov ? info : nullptr,
                                    prov ? target->info : nullptr);
  if (value_prov)
    Merge_Extremes_Into_Extremes_Flagged_Prov(values, 0, e, &target->values, 0, 0, flags, target->flags, value_info,
                                              target->value_info);
  else
    Merge_Extremes_Into_Extremes_Flagged(values, 0, e, &target->values, 0, 0, flags, target->flags);
}

}  // namespace

// Returns 0 only for a null argument. A source that is not valid counts as merged and leaves the
// target untouched, so 1 does not mean that anything was added.
int Merge_Lastkollektiv_Result(Lastkollektiv_Result* source, Nachweis_Extremwerte* target) {
  if (!source || !target) return 0;
  if (!source->valid) return 1;
  const int n = target->components.cols, e = target->values.cols;
  // This result has a single info table, which serves as the origin of components and check values
  // alike.
  const bool prov = Both(source->info, target->info), value_prov = Both(source->info, target->value_info);
  // The source holds plain rows rather than minimum and maximum pairs, hence the row routines
  // instead of Merge_Extremes.
  if (!target->valid) {
    if (prov)
      Init_Extremes_From_Rows_Cells(&source->components, 0, n, &target->components, 0, 0, 1.0, 1.0, source->info,
                                    target->info);
    else
      Init_Extremes_From_Rows(&source->components, 0, n, &target->components, 0, 0, 1.0, 1.0);
    if (value_prov)
      Init_Extremes_From_Rows_Flagged_Cells(&source->values, 0, e, &target->values, 0, 0, source->flags,
                                            target->flags, source->info, target->value_info);
    else
      Init_Extremes_From_Rows_Flagged(&source->values, 0, e, &target->values, 0, 0, source->flags, target->flags);
    target->valid = 1;
    return 1;
  }
  if (prov)
    Merge_Rows_Into_Extremes_Cells(&source->components, 0, n, &target->components, 0, 0, 1.0, 1.0, source->info,
                                   target->info);
  else
    Merge_Rows_Into_Extremes(&source->components, 0, n, &target->components, 0, 0, 1.0, 1.0);
  if (value_prov)
    Merge_Rows_Into_Extremes_Flagged_Cells(&source->values, 0, e, &target->values, 0, 0, source->flags,
                                           target->flags, source->info, target->value_info);
  else
    Merge_Rows_Into_Extremes_Flagged(&source->values, 0, e, &target->values, 0, 0, source->flags, target->flags);
  return 1;
}

// The source already holds extremes with separate info for components and values, so
// Merge_Extremes does the work; the return value follows Merge_Lastkollektiv_Result.
int Merge_Extremierung_Result(Extremierung_Result* source, Nachweis_Extremwerte* target) {
  if (!source || !target) return 0;
  if (!source->valid) return 1;
  Merge_Extremes(&source->components, &source->values, source->flags, source->info, source->value_info, target);
  return 1;
}

int Merge_LastkollektivGruppe_Result(LastkollektivGruppe_Result* source, Nachweis_Extremwerte* target) {
  if (!source || !target) return 0;
  if (!source->valid) return 1;
  Merge_Extremes(&source->components, &source->values, source->flags, source->info, source->value_info, target);
  return 1;
}

// Combines two blocks of the same kind. A target fed only with sources that are not valid stays
// not valid itself.
int Merge_Nachweis_Extremwerte(Nachweis_Extremwerte* source, Nachweis_Extremwerte* target) {
  if (!source || !target) return 0;
  if (!source->valid) return 1;
  Merge_Extremes(&source->components, &source->values, source->flags, source->info, source->value_info, target);
  return 1;
}
