// The superposition of one rule, combination or group through the
// accumulation, copied into the layout of the engine's blocks.
#include <algorithm>
#include <climits>
#include <vector>

#include "stelvo/zelkextr/zelkextr_intern.h"

namespace {

// A scratch buffer for the accumulation; its capacity must fit an int.
bool Scratch(std::vector<double>& buffer, long doubles) {
  if (doubles < 0 || doubles >= INT_MAX) return false;
  // At least one element, so that data() points to real storage even with zero rows.
  buffer.assign(doubles > 0 ? doubles : 1, 0.0);
  return true;
}

Result_Matrix Rows(double* data, int rows, int cols, int stride) { return Result_Matrix{data, rows, cols, stride}; }

// Copies columns [column, column + width) of every row between layouts.
void Copy_Columns(const Result_Matrix& source, int column, int width, double* target, int stride) {
  Result_Matrix to = Rows(target, source.rows, width, stride);
  Copy_Rows_Scaled(&source, column, width, &to, 0, 0, 1.0);
}

// Keeps the order of first appearance and drops null, so a load case without an owner adds no
// pass. Each duplicate would cost a whole further superposition.
void Unique_Push(std::vector<const Einwirkung*>& actions, const Einwirkung* action) {
  if (!action) return;
  for (const Einwirkung* a : actions)
    if (a == action) return;
  actions.push_back(action);
}

// Every action that a rule (and its nested rules) names, in line order.
void Collect_Actions(const Extremierung* rule, std::vector<const Einwirkung*>& actions) {
  for (int i = 0; i < Count_Extremierung_Lines(rule); ++i) {
    const Extremierungszeile* line = Get_Extremierung_Line(rule, i);
    if (!line || !line->target) continue;
    if (line->kind == KIND_EINWIRKUNG) Unique_Push(actions, static_cast<const Einwirkung*>(line->target));
    // A load case leads through the action that owns it.
    if (line->kind == KIND_LASTFALL) Unique_Push(actions, static_cast<const Lastfall*>(line->target)->owner);
  }
  // Nested rules share the list, so an action already named further up is not added again.
  for (int i = 0; i < Count_Unterextremierungen(rule); ++i) Collect_Actions(Get_Unterextremierung(rule, i), actions);
}

}  // namespace

int Superpose_Rule(Source_Wrap* wrap, int rows, int n, Extremierung* rule, Extreme_Matrix* target,
                   ExtrInfo* target_info, int* produced) {
  // Each of the n components has a minimum and a maximum state of n values: with n = 6 a row has
  // 72 doubles, the maxima starting at 36.
  const int width = 2 * n * n;
  std::vector<double> buffer;
  if (!Scratch(buffer, static_cast<long>(rows) * width)) return 0;
  // Each pass records into a table of its own; the target's table holds the envelope of the passes
  // so far.
  ExtrInfo* info = target_info ? Create_ExtrInfo(rows, n, 0) : nullptr;
  if (target_info && !info) return 0;
  std::vector<const Einwirkung*> leading;
  Collect_Actions(rule, leading);
  // A rule that names no action still needs one pass, then without a leading action.
  if (leading.empty()) leading.push_back(nullptr);
  const std::vector<Rule_Alternative> alternatives = Rule_Alternatives(rule, Wrap_Has_Extremierung(*wrap));
  Extreme_Matrix pass_states{buffer.data(), rows, n, width, 0, n * n};
  int ok = 1;
  for (const Einwirkung* action : leading) {
    // Buffer and table are shared by the passes, so nothing of the previous leading action may
    // remain.
    std::fill(buffer.begin(), buffer.end(), 0.0);
    Reset_ExtrInfo(info);
    // Built anew for each pass, so that initialised speaks for this pass alone.
    Result_Context context{0, Wrap_Has_Lastfall(*wrap) ? Wrap_Lastfall : nullptr,
                           Wrap_Has_Extremierung(*wrap) ? Wrap_Extremierung : nullptr, wrap, buffer.data(),
                           rows, n, static_cast<int>(buffer.size()), info};
    const Extremierung_Pass pass{nullptr, action, nullptr};
    if (!Calc_Extremierung_Result(&context, rule, &pass)) {
      ok = 0;
      break;
    }
    // Alternatives go into the same context after the rule's own result, so they compete within
    // the pass under the same leading action. After a failure the remaining ones are not computed.
    for (const Rule_Alternative& alternative : alternatives)
      if (ok && !Add_Alternative_Result(&context, rule, alternative, &pass)) ok = 0;
    if (!ok) break;
    // A pass without values must not reach the envelope: its zeros would pull a minimum of 5 down
    // to 0.
    if (!context.initialised) continue;
    // The first pass with values is copied, later ones are enveloped, so the target's old content
    // never competes: a maximum of -4 would otherwise lose to a cleared 0. The caller must
    // therefore hand in produced as 0.
    if (*produced)
      Merge_Extremes_Into_Extremes_Prov(&pass_states, 0, n, target, 0, 0, 1.0, 1.0, info, target_info);
    else
      Init_Extremes_From_Extremes_Prov(&pass_states, 0, n, target, 0, 0, 1.0, 1.0, info, target_info);
    *produced = 1;
  }
  // Also reached after a failed pass; the target may then already hold the envelope of earlier
  // passes.
  Free_ExtrInfo(info);
  return ok;
}

int Superpose_Combination(Source_Wrap* wrap, int rows, int n, Lastkollektiv* combination, Result_Matrix* target,
                          ExtrInfo* info, int* produced) {
  std::vector<double> buffer;
  if (!Scratch(buffer, static_cast<long>(rows) * n)) return 0;
  // A source that delivers whole combinations takes precedence: the load case getter is then
  // withheld.
  const bool whole = Wrap_Has_Lastkollektiv(*wrap);
  Result_Context context{0, whole ? nullptr : (Wrap_Has_Lastfall(*wrap) ? Wrap_Lastfall : nullptr),
                         whole ? Wrap_Lastkollektiv : nullptr, wrap, buffer.data(), rows, n,
                         static_cast<int>(buffer.size()), info};
  const int ok = Calc_Lastkollektiv_Result(&context, combination);
  // Copied even on failure or when nothing was superposed, so the target is overwritten in any
  // case and only counts when the result and produced are both nonzero.
  Copy_Columns(Rows(buffer.data(), rows, n, n), 0, n, target->data, target->stride);
  *produced = context.initialised;
  return ok;
}

int Superpose_Group(Source_Wrap* wrap, int rows, int n, LastkollektivGruppe* group, Extreme_Matrix* states,
                    Result_Matrix* combinations, ExtrInfo* info, int* produced) {
  const int stride = Gruppe_Result_Stride(group, n);
  std::vector<double> buffer;
  if (!Scratch(buffer, static_cast<long>(rows) * stride)) return 0;
  const bool whole = Wrap_Has_Lastkollektiv(*wrap);
  // Without whole combinations, the group is built from load cases and, where the source offers
  // them, from results of whole rules.
  Result_Context context{0, whole ? nullptr : (Wrap_Has_Lastfall(*wrap) ? Wrap_Lastfall : nullptr),
                         whole ? Wrap_Lastkollektiv : (Wrap_Has_Extremierung(*wrap) ? Wrap_Extremierung : nullptr),
                         wrap, buffer.data(), rows, n, static_cast<int>(buffer.size()), info};
  const int ok = Calc_Gruppe_Result(&context, group);
  const Result_Matrix source = Rows(buffer.data(), rows, stride, stride);
  // With n = 2 the states fill columns 0 to 7. In a wider row the kept combinations start at
  // column 8; in a row of exactly 8 columns the copy below starts at 0 and hands out the four
  // states as combinations of two values each.
  Copy_Columns(source, 0, 2 * n * n, states->data, states->stride);
  // Kept combinations follow the states; otherwise the states stand for them.
  if (combinations)
    Copy_Columns(source, stride > 2 * n * n ? 2 * n * n : 0, combinations->cols, combinations->data,
                 combinations->stride);
  *produced = context.initialised;
  return ok;
}

