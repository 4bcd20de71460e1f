// The superposition engine: the run over a check list and the steps of one
// check (rules, own combinations, groups, closing).
#include "stelvo/zelkextr/zelkextr.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "stelvo/zelkextr/engine_scratch.h"
#include "stelvo/zelkextr/nachweis_walk.h"
#include "stelvo/zelkextr/zelkextr_intern.h"

namespace {

// Evaluates the checks of a list, collecting what the rules, own combinations and groups of a
// check produce in one envelope per check. Calc_Nachweis_Result calls _Calc_Nachweis_Result, which
// either leaves a check with a node function to Fill_Nachweis_Node_Data or goes through the three
// Calc_ functions down to Rule_Step, Combination_Step and Group_Step. A step runs its Init
// callback, fills a temporary block by superposition or from a node source, computes check values,
// sets the valid flag, runs its Exit callback, merges the block into the target and frees it. The
// envelope is closed after the merges, then shown to Exit_Nachweis and finally written to the
// output.
double* Rule_State_Row(void* block, int point, int state) {
  return Extremierung_State_Values(static_cast<Extremierung_Result*>(block), point, state);
}
// Shares its signature with Rule_State_Row, so Eval_State_Values can fetch rows from either block
// type through one function pointer. The untyped block passed along must match the chosen
// function, because the cast is unchecked.
double* Group_State_Row(void* block, int point, int state) {
  return Gruppe_Lastkollektiv_Values(static_cast<LastkollektivGruppe_Result*>(block), point, state);
}

// Check values of every combination of a group evaluated one by one: the
// check type's lk_fn computes them, or on the node path `parked` holds per
// point and combination the node function's value (the values are in the
// block already). A combination refused by its Init callback stays out of
// the group's check-value extremes on both paths.
int Group_Combination_Values(const Engine_Check& c, LastkollektivGruppe* group, LastkollektivGruppe_Result* block,
                             const int* parked) {
  const NachweisCalcOps* ops = c.ops;
  const int e = block->values.cols, n = block->components.cols, n_pnt = block->components.rows;
  // The per-combination callbacks need both the group's flag and at least one of the two
  // functions; the type's callbacks alone are not enough.
  const bool callbacks = (block->type_flags & GRUPPE_LK_CALLBACKS) && ops &&
                         (ops->Init_LastkollektivGruppenLastkollektiv || ops->Exit_LastkollektivGruppenLastkollektiv);
  // A one-combination record for the Exit callback. It exists only when that callback does, so
  // testing it for null below also decides whether Exit is called.
  Lastkollektiv_Result* single = nullptr;
  if (callbacks && ops->Exit_LastkollektivGruppenLastkollektiv) {
    single = Create_Lastkollektiv_Result(c.check, -1);
    if (!single) {
      Log_Nachweis_Error("Create_Lastkollektiv_Result: Nachweis %d: lk_result == NULL", c.number);
      return 0;
    }
  }
  // The provenance that a combination's check values take: the group and
  // the combination, expanded to one term per line.
  ExtrInfo* header = block->value_info ? Create_ExtrInfo(1, 0, 1) : nullptr;
  int result = 1;
  for (int m = 0; m < block->n_lk; ++m) {
    Lastkollektiv* combination = Get_Gruppe_Lastkollektiv(group, m);
    // The record is reused for every combination: components are copied from column m of the group
    // block, values and flags start at zero, so points skipped below show nothing of the
    // combination before.
    if (single) {
      single->valid = 1;
      for (int i = 0; i < n_pnt; ++i) {
        std::copy_n(Gruppe_Lastkollektiv_Components(block, i, m), n, Result_Matrix_Row(&single->components, i));
        std::fill_n(Result_Matrix_Row(&single->values, i), e, 0.0);
        single->flags[i] = 0;
      }
    }
    // A refusal skips evaluation, merge and Exit for this combination but is no error; the result
    // stays as it is.
    if (callbacks && !Engine_Call(ops->Init_LastkollektivGruppenLastkollektiv, c.data, c.check, group, combination,
                                  c.user, -1))
      continue;
    // The entry points at this local source, so both are rebuilt for each combination and are
    // valid for one round only.
    ExtrInfoQuelle source{nullptr, 0, 0, combination, nullptr, group, nullptr};
    const ExtrInfoEntry entry{EXTR_QUELLE | EXTR_WITH_TERMS | EXTR_NO_LK_HEADER, 1.0f, 1.0f, &source, -1};
    ExtrInfoCell* cell = header ? Get_ExtrInfo_Extra_Cell(header, 0, 0) : nullptr;
    if (cell) Set_ExtrInfo_Entry(&entry, cell);
    for (int i = 0; i < n_pnt; ++i) {
      if (!Is_Nachweis_Point_Selected(c.type, c.data, i)) continue;
      double* values = Gruppe_Lastkollektiv_Values(block, i, m);
      // The parked bits lie point by point: with 4 combinations, point 3 and combination 2 are
      // found at 3 * 4 + 2 = 14.
      int bits = parked ? parked[static_cast<long>(i) * block->n_lk + m]
                        : c.values->lk_fn(c.data, i, Gruppe_Lastkollektiv_Components(block, i, m), values,
                                          combination, cell);
      // Zero bits mean this combination has no values at the point, so neither the extremes nor
      // the flags change.
      if (!bits) continue;
      // The merge gets the point's flags before this combination's bits are added; or-ing them in
      // earlier would announce values that are not merged yet. The vector function, in contrast,
      // gets both together.
      Merge_Point_Values(&block->values, i, block->flags, values, e, block->value_info, &entry);
      if (c.values->vector_fn) bits |= c.values->vector_fn(c.data, i, block->flags[i] | bits, values);
      block->flags[i] |= bits;
      if (single) {
        std::copy_n(values, e, Result_Matrix_Row(&single->values, i));
        single->flags[i] |= bits;
      }
    }
    // A failing Exit turns the answer to 0, but the remaining combinations are still evaluated.
    if (single && !ops->Exit_LastkollektivGruppenLastkollektiv(c.data, c.check, group, combination, single, c.user,
                                                                -1)) {
      Log_Nachweis_Error("Exit_LastkollektivGruppenLastkollektiv: Nachweis %d, LastkollektivGruppe %d, "
                         "Lastkollektiv %d",
                         c.number, group->header.id, combination ? combination->header.id : 0);
      result = 0;
    }
  }
  Free_ExtrInfo(header);
  Free_Lastkollektiv_Result(single);
  return result;
}

// Bits per point and slot that the node path reads back; empty otherwise.
const int* Parked(const Node_Source* node, const std::vector<int>& bits) { return node ? bits.data() : nullptr; }

}  // namespace

// Envelopes one rule without looking at its sub-rules. A null target means the block is computed
// and shown to the callbacks but merged nowhere; a node source takes the place of the
// superposition. A rule that produces nothing is no failure: with result 1 and produced 0 the
// block is invalid, yet the step answers 1.
int Rule_Step(const Engine_Check& c, Extremierung* rule, Nachweis_Extremwerte* target, int variant,
              Node_Source* node) {
  const NachweisCalcOps* ops = c.ops;
  const int rule_number = rule->header.id;
  // After a refused Init the step ends without calling Exit.
  if (ops && !Engine_Call(ops->Init_Extremierung, c.data, c.check, rule, c.user, variant)) {
    Log_Nachweis_Error("Init_Extremierung: Nachweis %d, Extremierung %d", c.number, rule_number);
    return 0;
  }
  const Nachweis_Calc_Sizes s = Get_Nachweis_Calc_Sizes(c.type, variant);
  Extremierung_Result* block = s.source ? Create_Extremierung_Result(c.check, variant) : nullptr;
  // Without a source function or a block, Exit still runs, with a null block, so a successful Init
  // gets its counterpart; the step answers 0 either way.
  if (!block) {
    if (ops && !Engine_Call(ops->Exit_Extremierung, c.data, c.check, rule, nullptr, c.user, variant))
      Log_Nachweis_Error("Exit_Extremierung: Nachweis %d, Extremierung %d", c.number, rule_number);
    return 0;
  }
  int produced = 0;
  std::vector<int> bits;
  Source_Wrap wrap{s.source, -1};
  int result = node ? Rule_From_Node(node, block, &produced, bits)
                    : Superpose_Rule(&wrap, s.n_pnt, s.n_lf, rule, &block->components, block->info, &produced);
  // Check values are computed for variant -1 only. The node path needs no state function, because
  // its values are already in the block and only the bits are handed on.
  if (result && produced && variant == -1 && c.values && (node || c.values->state_fn)) {
    Eval_State_Values(c, &block->components, block->info, Rule_State_Row, block, &block->values, block->flags,
                      block->value_info, rule, rule, nullptr, Parked(node, bits));
    Close_Nachweis_Values(c.type, c.data, &block->values, block->flags);
  }
  // Only a sound superposition with values enters the envelope.
  block->valid = result && produced;
  // Exit runs after the valid flag is set, so it can see whether the block counts. Its failure
  // changes the answer but not the flag, and the block still goes to the merge.
  if (ops && !Engine_Call(ops->Exit_Extremierung, c.data, c.check, rule, block, c.user, variant)) {
    Log_Nachweis_Error("Exit_Extremierung: Nachweis %d, Extremierung %d", c.number, rule_number);
    result = 0;
  }
  if (target) {
    // The source headers go in after Exit and just before the merge, so the callback sees the
    // provenance without them.
    if (block->valid) Insert_Source_Headers(block->info, s.n_pnt, s.n_lf, rule, nullptr);
    Merge_Extremierung_Result(block, target);
  }
  Free_Extremierung_Result(block);
  return result;
}

// Superposes one own combination, which gives a single state per point instead of an envelope.
// Unlike Rule_Step, it treats an empty outcome as a failure: result 1 with produced 0 gives 0, and
// the run over the check then reports the combination as failed.
int Combination_Step(const Engine_Check& c, Lastkollektiv* combination, Nachweis_Extremwerte* target, int variant,
                     Node_Source* node) {
  const NachweisCalcOps* ops = c.ops;
  const int number = combination->header.id;
  if (ops && !Engine_Call(ops->Init_Lastkollektiv, c.data, c.check, combination, c.user, variant)) {
    Log_Nachweis_Error("Init_Lastkollektiv: Nachweis %d, Lastkollektiv %d", c.number, number);
    return 0;
  }
  const Nachweis_Calc_Sizes s = Get_Nachweis_Calc_Sizes(c.type, variant);
  Lastkollektiv_Result* block = s.source ? Create_Lastkollektiv_Result(c.check, variant) : nullptr;
  if (!block) {
    if (ops && !Engine_Call(ops->Exit_Lastkollektiv, c.data, c.check, combination, nullptr, c.user, variant))
      Log_Nachweis_Error("Exit_Lastkollektiv: Nachweis %d, Lastkollektiv %d", c.number, number);
    return 0;
  }
  int produced = 0;
  std::vector<int> bits;
  // The wrap is asked again after Exit whether the combination header is still to be inserted. On
  // the node path no superposition touches it, so the starting value alone decides there.
  Source_Wrap wrap{s.source, node ? 0 : -1};
  int result = node ? Combination_From_Node(node, block, &produced, bits)
                    : Superpose_Combination(&wrap, s.n_pnt, s.n_lf, combination, &block->components, block->info,
                                            &produced);
  if (result && produced && variant == -1 && c.values && (node || c.values->lk_fn)) {
    for (int i = 0; i < s.n_pnt; ++i) {
      if (!Is_Nachweis_Point_Selected(c.type, c.data, i)) continue;
      double* components = Result_Matrix_Row(&block->components, i);
      double* values = Result_Matrix_Row(&block->values, i);
      // The point's extra cell lets the combination function record provenance; it is null when
      // the block carries none.
      ExtrInfoCell* cell = block->info ? Get_ExtrInfo_Extra_Cell(block->info, i, 0) : nullptr;
      // A combination has one state, so the parked bits are indexed by point alone, without the
      // combination index used for groups.
      block->flags[i] |= node ? bits[i] : c.values->lk_fn(c.data, i, components, values, combination, cell);
      // The vector function runs even when the bits are zero, unlike in Group_Combination_Values,
      // where such a point is skipped.
      if (c.values->vector_fn) block->flags[i] |= c.values->vector_fn(c.data, i, block->flags[i], values);
    }
  }
  result = result && produced;
  block->valid = result;  // a failed superposition stays out of the envelope
  if (ops && !Engine_Call(ops->Exit_Lastkollektiv, c.data, c.check, combination, block, c.user, variant)) {
    Log_Nachweis_Error("Exit_Lastkollektiv: Nachweis %d, Lastkollektiv %d", c.number, number);
    result = 0;
  }
  // Only a valid block gets the header, and only when the wrap does not report a combination
  // already, so that the provenance does not name it twice.
  if (block->info && block->valid && !Wrap_Has_Lastkollektiv(wrap)) {
    const ExtrInfoEntry header{EXTR_LASTKOLLEKTIV, 1.0f, 1.0f, combination, -1};
    for (int i = 0; i < s.n_pnt; ++i) Insert_ExtrInfo_Entry(&header, Get_ExtrInfo_Extra_Cell(block->info, i, 0));
  }
  if (target) Merge_Lastkollektiv_Result(block, target);
  Free_Lastkollektiv_Result(block);
  return result;
}

// Evaluates a group in one of two ways, chosen by GRUPPE_EACH_LASTKOLLEKTIV in the block: each
// combination gets its own check values through Group_Combination_Values, or the group is
// enveloped like a rule and its extreme states are evaluated through Eval_State_Values. As in
// Rule_Step, an empty outcome leaves the block invalid without making the step fail.
int Group_Step(const Engine_Check& c, LastkollektivGruppe* group, Nachweis_Extremwerte* target, int variant,
               Node_Source* node) {
  const NachweisCalcOps* ops = c.ops;
  const int number = group->header.id;
  if (ops && !Engine_Call(ops->Init_LastkollektivGruppe, c.data, c.check, group, c.user, variant)) {
    Log_Nachweis_Error("Init_LastkollektivGruppe: Nachweis %d, LastkollektivGruppe %d", c.number, number);
    return 0;
  }
  const Nachweis_Calc_Sizes s = Get_Nachweis_Calc_Sizes(c.type, variant);
  LastkollektivGruppe_Result* block = nullptr;
  // The block is created inside the second condition, so a missing source and a failed creation
  // log different messages but both end in the null branch below.
  if (!s.source)
    Log_Nachweis_Error("Calc_LastkollektivGruppe_Nachweis_Result: Nachweis %d: get_result == NULL", c.number);
  else if (!(block = Create_LastkollektivGruppe_Result(c.check, group, variant)))
    Log_Nachweis_Error("Calc_LastkollektivGruppe_Nachweis_Result: Create_LastkollektivGruppe_Result == NULL");
  if (!block) {
    if (ops && !Engine_Call(ops->Exit_LastkollektivGruppe, c.data, c.check, group, nullptr, c.user, variant))
      Log_Nachweis_Error("Exit_LastkollektivGruppe: Nachweis %d, LastkollektivGruppe %d", c.number, number);
    return 0;
  }
  int produced = 0;
  std::vector<int> bits;
  int result = 0;
  if (node) {
    result = Group_From_Node(node, block, Count_Gruppe_Lastkollektive(group), &produced, bits);
  } else {
    Source_Wrap wrap{s.source, -1};
    result = Superpose_Group(&wrap, s.n_pnt, s.n_lf, group, &block->components, &block->combinations, block->info,
                             &produced);
    // The failure is logged without returning, so Exit still runs and the block is freed; the
    // valid flag stays 0.
    if (!result)
      Log_Nachweis_Error("Calc_LastkollektivGruppeResults: Nachweis %d, LastkollektivGruppe %d", c.number, number);
  }
  const bool each = block->type_flags & GRUPPE_EACH_LASTKOLLEKTIV;
  if (result && produced && variant == -1 && c.values) {
    if (each && (node || c.values->lk_fn)) {
      if (!Group_Combination_Values(c, group, block, Parked(node, bits))) result = 0;
    } else if (!each && (node || c.values->state_fn)) {
      Eval_State_Values(c, &block->components, block->info, Group_State_Row, block, &block->values, block->flags,
                        block->value_info, group->envelope, nullptr, group, Parked(node, bits));
    }
    // Closing follows either way of evaluation and runs even when neither value function is
    // present.
    Close_Nachweis_Values(c.type, c.data, &block->values, block->flags);
  }
  block->valid = result && produced;
  if (ops && !Engine_Call(ops->Exit_LastkollektivGruppe, c.data, c.check, group, block, c.user, variant)) {
    Log_Nachweis_Error("Exit_LastkollektivGruppe: Nachweis %d, LastkollektivGruppe %d", c.number, number);
    result = 0;
  }
  if (target) {
    // Combinations taken one by one already name group and combination in their value provenance,
    // so only an enveloped group gets the source headers.
    if (block->valid && !each) Insert_Source_Headers(block->info, s.n_pnt, s.n_lf, nullptr, group);
    Merge_LastkollektivGruppe_Result(block, target);
  }
  Free_LastkollektivGruppe_Result(block);
  return result;
}

int Calc_Lastkollektiv_Nachweis_Result(Nachweis* check, Lastkollektiv* combination, Nachweis_Extremwerte* target,
                                       int variant) {
  const Engine_Check c = Engine_Check_Of(check);
  if (!c.data || !c.type || !combination) return 0;
  return Combination_Step(c, combination, target, variant, nullptr);
}

// A rule with sub-rules is not superposed itself: the sub-rules are enveloped into a separate
// total, which is then merged into the target. With sub-rules A and B, Exit_ExtremierungTotal thus
// sees the extremes of A and B alone, not those already in the target. Only one level is followed,
// since Rule_Step ignores deeper sub-rules.
int Calc_Extremierung_Nachweis_Result(Nachweis* check, Extremierung* rule, Nachweis_Extremwerte* target,
                                      int variant) {
  const Engine_Check c = Engine_Check_Of(check);
  if (!c.data || !c.type || !rule) return 0;
  if (Count_Unterextremierungen(rule) == 0) return Rule_Step(c, rule, target, variant, nullptr);
  const NachweisCalcOps* ops = c.ops;
  if (ops && !Engine_Call(ops->Init_ExtremierungTotal, c.data, check, rule, c.user, variant)) {
    Log_Nachweis_Error("Init_ExtremierungTotal: Nachweis %d, Extremierung %d", c.number, rule->header.id);
    return 0;
  }
  Nachweis_Extremwerte* total = Create_Nachweis_Extremwerte(check, variant);
  if (!total) return 0;
  int result = 1;
  // The first failing sub-rule ends the loop, but Exit still runs and what was collected so far is
  // still merged; null sub-rules are skipped.
  for (int i = 0; result && i < Count_Unterextremierungen(rule); ++i)
    if (Extremierung* sub = Get_Unterextremierung(rule, i)) result = Rule_Step(c, sub, total, variant, nullptr);
  if (ops && !Engine_Call(ops->Exit_ExtremierungTotal, c.data, check, rule, total, c.user, variant)) {
    Log_Nachweis_Error("Exit_ExtremierungTotal: Nachweis %d, Extremierung %d", c.number, rule->header.id);
    result = 0;
  }
  if (target) Merge_Nachweis_Extremwerte(total, target);
  Free_Nachweis_Extremwerte(total);
  return result;
}

int Calc_LastkollektivGruppe_Nachweis_Result(Nachweis* check, LastkollektivGruppe* group,
                                             Nachweis_Extremwerte* target, int variant) {
  // Tested before the check is unpacked, since the later messages need its number.
  if (!check) {
    Log_Nachweis_Error("Calc_LastkollektivGruppe_Nachweis_Result: nachw == NULL");
    return 0;
  }
  const Engine_Check c = Engine_Check_Of(check);
  if (!group) {
    Log_Nachweis_Error("Calc_LastkollektivGruppe_Nachweis_Result: Nachweis %d: lgrp == NULL", c.number);
    return 0;
  }
  if (!c.data) {
    Log_Nachweis_Error("Calc_LastkollektivGruppe_Nachweis_Result: Nachweis %d: nwdata->param == NULL", c.number);
    return 0;
  }
  if (!c.type) {
    Log_Nachweis_Error("Calc_LastkollektivGruppe_Nachweis_Result: Nachweis %d: nwdata == NULL", c.number);
    return 0;
  }
  return Group_Step(c, group, target, variant, nullptr);
}

// Runs one check from Init to output. A null output is allowed: everything is computed and the
// callbacks run, but nothing is written.
int _Calc_Nachweis_Result(Nachweis* check, Nachweis_Output* output, int variant) {
  if (!check) return 0;
  const Engine_Check c = Engine_Check_Of(check);
  const bool known = c.data && c.type;
  if (known && c.ops && !Engine_Call(c.ops->Init_Nachweis, c.data, check, c.user, variant)) {
    Log_Nachweis_Error("Init_Nachweis: Nachweis %d", c.number);
    return 0;
  }
  Nachweis_Extremwerte* extremes = nullptr;
  // Creates the envelope on first use. A check without rules, combinations and groups therefore
  // never gets one: closing and output are skipped, and Exit_Nachweis receives null.
  auto need = [&]() {
    if (!extremes) extremes = Create_Nachweis_Extremwerte(check, variant);
    return extremes;
  };
  int result = 1;
  // A type with a node function hands the whole check over; the three loops below are then not
  // run.
  if (known && c.values && c.values->node_fn) {
    if (!Fill_Nachweis_Node_Data(check, need(), variant)) {
      Log_Nachweis_Error("_Calc_Nachweis_Result_1: Nachweis %d", c.number);
      result = 0;
    }
  } else {
    // A failure ends only its own loop. If rule 2 of 3 fails, rule 3 is skipped, but own
    // combinations and groups are still merged, and the check answers 0 at the end.
    bool failed = false;
    for (int i = 0; i < Count_Extremierungen(check); ++i) {
      Extremierung* rule = Get_Extremierung(check, i);
      if (!rule) continue;
      if (!Calc_Extremierung_Nachweis_Result(check, rule, need(), variant)) {
        Log_Nachweis_Error("Calc_Extremierung_Nachweis_Result: Nachweis %d, Extremierung %d", c.number,
                           rule->header.id);
        failed = true;
        break;
      }
    }
    for (int i = 0; i < Count_Lastkollektive(check); ++i) {
      Lastkollektiv* combination = Get_Lastkollektiv(check, i);
      if (!combination) continue;
      if (!Calc_Lastkollektiv_Nachweis_Result(check, combination, need(), variant)) {
        Log_Nachweis_Error("Calc_Lastkollektiv_Nachweis_Result: Nachweis %d, Lastkollektiv %d", c.number,
                           combination->header.id);
        failed = true;
        break;
      }
    }
    for (int i = 0; i < Count_LastkollektivGruppen(check); ++i) {
      LastkollektivGruppe* group = Get_LastkollektivGruppe(check, i);
      if (!group) continue;
      if (!Calc_LastkollektivGruppe_Nachweis_Result(check, group, need(), variant)) {
        Log_Nachweis_Error("Calc_LastkollektivGruppe_Nachweis_Result: Nachweis %d, LastkollektivGruppe %d",
                           c.number, group->header.id);
        failed = true;
        break;
      }
    }
    if (failed) {
      Log_Nachweis_Error("_Calc_Nachweis_Result_0: Nachweis %d", c.number);
      result = 0;
    }
  }
  // Closing.
  if (extremes && c.type) Close_Nachweis_Values(c.type, c.data, &extremes->values, extremes->flags);
  // Exit comes after closing and before the output, so it sees the closed extremes, and changes it
  // makes to them reach the output.
  if (known && c.ops && !Engine_Call(c.ops->Exit_Nachweis, c.data, check, extremes, c.user, variant)) {
    Log_Nachweis_Error("Exit_Nachweis: Nachweis %d", c.number);
    result = 0;
  }
  // The output is written even when the result is 0, from whatever was merged until then.
  if (extremes && output)
    Eval_Nachweis_Output(c.data, check, extremes, output, c.values ? c.values->result_fn : nullptr);
  Free_Nachweis_Extremwerte(extremes);
  return result;
}

// Runs the checks in list order and stops at the first failure; output written for earlier checks
// stays. A null filter takes every check, and filter_word is passed to the filter untouched. An
// empty list, or one with all checks filtered out, answers 1, a null list 0.
int Calc_Nachweis_Result(Nachweisgruppe* list, Nachweis_Output* output, int variant, Nachweis_Filter filter,
                         void* filter_word) {
  if (!list) return 0;
  for (int i = 0; i < Count_Nachweise(list); ++i) {
    Nachweis* check = Get_Nachweis(list, i);
    if (!check || (filter && !filter(check, filter_word))) continue;
    if (!_Calc_Nachweis_Result(check, output, variant)) {
      Log_Nachweis_Error("Calc_Nachweis_Result: Nachweis %d", check->header.id);
      return 0;
    }
  }
  return 1;
}
