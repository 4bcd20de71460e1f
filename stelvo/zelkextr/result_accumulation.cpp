// Accumulation of combination, rule and group results: each contribution
// is fetched through a getter and superposed by a kernel; the first one
// initialises the target, later ones add.
#include "stelvo/zelkextr/result_accumulation.h"

#include <algorithm>
#include <vector>

#include "stelvo/zelkextr/load_walk.h"
#include "stelvo/zelkextr/nachweis_walk.h"

namespace {

constexpr int kKeepsCombinations = 1;  // group flag: each combination's values are kept

// A contribution counts only if the getter reports success and its matrix has exactly the
// context's rows and at least comps columns; surplus columns are ignored. A missing getter is a
// failure as well, and failures end the whole calculation.
bool Fetch(Result_Getter fn, const QMUParam_Record& header, const Result_Context* context, Result_Matrix* out) {
  *out = Result_Matrix{nullptr, 0, 0, 0};
  return fn && fn(header.id, header.value, context->user, out) && out->data && out->rows == context->rows &&
         out->cols >= context->comps;
}

// One combination summed into rows.
struct CombinationSum {
  // initialised points either to the context's flag, so that several calls add up in one target,
  // or to a local flag when Calc_Gruppe_Result sums each combination on its own.
  const Result_Context* context;
  Result_Matrix target;
  ExtrInfo* info;
  int* initialised;

  bool Add(Result_Getter fn, const QMUParam_Record& header, const ExtrInfoEntry& entry, double x) {
    Result_Matrix source;
    if (!Fetch(fn, header, context, &source)) return false;
    // The first contribution overwrites the target, so the buffer need not be cleared beforehand.
    // The flag is set only after a successful fetch.
    if (*initialised) {
      Add_Rows_Scaled_Prov(&source, 0, context->comps, &target, 0, 0, x, &entry, info);
    } else {
      Copy_Rows_Scaled_Prov(&source, 0, context->comps, &target, 0, 0, x, &entry, info);
      *initialised = 1;
    }
    return true;
  }

  // A load case split into an action contributes that action's load cases.
  bool LoadCase(const Lastfall* load_case, double faktor, double faktor2) {
    // The split load case's own result is not fetched; each load case of the action takes over
    // both factors unchanged.
    if (load_case->split_einwirkung) return Action(load_case->split_einwirkung, faktor, faktor2);
    const ExtrInfoEntry entry{EXTR_TERM_LASTFALL, static_cast<float>(faktor), static_cast<float>(faktor2),
                              const_cast<Lastfall*>(load_case), -1};
    // The two factors are multiplied for the values but noted separately in the entry: 1.5 and 0.6
    // scale the rows by 0.9.
    return Add(context->lastfall_fn, load_case->header, entry, faktor * faktor2);
  }

  bool Action(const Einwirkung* action, double faktor, double faktor2) {
    for (int i = 0; i < action->lastfaelle.count; ++i)
      if (!LoadCase(static_cast<const Lastfall*>(action->lastfaelle.items[i]), faktor, faktor2)) return false;
    return true;
  }

  // With only an object getter, the finished result of the combination is fetched and taken once
  // with factor 1. Otherwise its lines are summed. A combination without usable lines succeeds but
  // leaves initialised as it was.
  bool Combination(const Lastkollektiv* combination) {
    if (!context->lastfall_fn && context->object_fn) {
      const ExtrInfoEntry entry{EXTR_TERM_LASTKOLLEKTIV, 1.0f, 1.0f, const_cast<Lastkollektiv*>(combination), -1};
      return Add(context->object_fn, combination->header, entry, 1.0);
    }
    for (int i = 0; i < Count_Lastkollektiv_Lines(combination); ++i) {
      const Lastkollektivzeile* line = Get_Lastkollektiv_Line(combination, i);
      if (!line || !line->target) continue;
      if (line->kind == KIND_LASTFALL &&
          !LoadCase(static_cast<const Lastfall*>(line->target), line->faktor, line->faktor2))
        return false;
      // An action line in a combination stands for the sum of all its load cases, not for a choice
      // among them.
      if (line->kind == KIND_EINWIRKUNG &&
          !Action(static_cast<const Einwirkung*>(line->target), line->faktor, line->faktor2))
        return false;
    }
    return true;
  }
};

bool IsAlternativeKind(int kind) { return kind >= LOAD_ALTERNATIVE_FIRST && kind <= LOAD_ALTERNATIVE_FOLDER; }

// One rule superposed into extreme states.
struct RuleSum {
  Result_Context* context;
  Extreme_Matrix target;
  const Extremierung_Pass* pass;

  // Decides which load cases take part in this pass. A pass for one member lets through that load
  // case alone; a pass without a member leaves out the alternative kinds, which
  // Add_Alternative_Result handles separately.
  bool Selected(const Lastfall* load_case) const {
    if (pass->group && load_case->gruppe != pass->group) return false;
    if (pass->member) return load_case == pass->member;
    return !IsAlternativeKind(Lastfall_Kind(load_case));
  }

  // Passes one source on with both factors c and d, each with its own entry, so the noted terms
  // can name the factor that was used. The first source initialises the states, later ones are
  // added.
  bool Rows(Result_Getter fn, const QMUParam_Record& header, uint32_t kind, void* object, double c, double d) {
    Result_Matrix source;
    if (!Fetch(fn, header, context, &source)) return false;
    const ExtrInfoEntry entries[2] = {{kind, static_cast<float>(c), 1.0f, object, -1},
                                      {kind, static_cast<float>(d), 1.0f, object, -1}};
    if (context->initialised) {
      Add_Rows_To_Extremes_Prov(&source, 0, context->comps, &target, 0, 0, c, d, entries, context->info);
    } else {
      Init_Extremes_From_Rows_Prov(&source, 0, context->comps, &target, 0, 0, c, d, entries, context->info);
      context->initialised = 1;
    }
    return true;
  }

  bool LoadCase(const Lastfall* load_case, const Extremierungszeile& line) {
    // A load case that is not selected is no failure; the pass goes on without it.
    if (!Selected(load_case)) return true;
    // The owner is tested first, so a load case without an action is not taken for leading when
    // the pass has no leading action either. With gamma_a 1.0, gamma_b 1.5 and psi_begleit 0.6, an
    // accompanying load case gets the factors 0.6 and 0.9.
    const double psi = load_case->owner && load_case->owner == pass->leading ? line.psi_leit : line.psi_begleit;
    return Rows(context->lastfall_fn, load_case->header, EXTR_TERM_LASTFALL, const_cast<Lastfall*>(load_case),
                psi * line.gamma_a, psi * line.gamma_b);
  }

  // Nested rules go into the same target with the same pass, so their contributions add to those
  // of the parent's lines.
  bool Rule(const Extremierung* rule) {
    for (int i = 0; i < Count_Extremierung_Lines(rule); ++i) {
      const Extremierungszeile* line = Get_Extremierung_Line(rule, i);
      if (!line || !line->target) continue;
      if (line->kind == KIND_LASTFALL && !LoadCase(static_cast<const Lastfall*>(line->target), *line)) return false;
      if (line->kind != KIND_EINWIRKUNG) continue;
      const Einwirkung* action = static_cast<const Einwirkung*>(line->target);
      // With an object getter the action comes as one finished result, and its load cases are not
      // looked at singly. It must be skipped in a member pass, or it would be added again for each
      // member.
      if (context->object_fn) {
        if (pass->member) continue;
        const double psi = action == pass->leading ? line->psi_leit : line->psi_begleit;
        if (!Rows(context->object_fn, action->header, EXTR_TERM_EINWIRKUNG, const_cast<Einwirkung*>(action),
                  psi * line->gamma_a, psi * line->gamma_b))
          return false;
        continue;
      }
      for (int k = 0; k < action->lastfaelle.count; ++k)
        if (!LoadCase(static_cast<const Lastfall*>(action->lastfaelle.items[k]), *line)) return false;
    }
    for (int i = 0; i < Count_Unterextremierungen(rule); ++i)
      if (!Rule(Get_Unterextremierung(rule, i))) return false;
    return true;
  }
};

// per_row is the number of doubles in one row. For 10 rows and 6 components a rule needs 72 per
// row, so the capacity must be at least 720.
bool Fits(const Result_Context* context, long per_row) {
  return context->rows >= 0 && context->comps >= 0 &&
         static_cast<long>(context->rows) * per_row <= static_cast<long>(context->capacity);
}

// Each row starts with two blocks of n * n doubles, at offsets 0 and n * n. With 6 components the
// second block begins at 36. A stride above 2 * n * n leaves room behind them for kept
// combinations.
Extreme_Matrix States(const Result_Context* context, int stride) {
  const int n = context->comps;
  return Extreme_Matrix{context->buffer, context->rows, n, stride, 0, n * n};
}

}  // namespace

// Adds to what the buffer holds when the context is already initialised. To start afresh the
// caller sets initialised to 0. After a failure the buffer may contain part of the sum.
int Calc_Lastkollektiv_Result(Result_Context* context, const Lastkollektiv* combination) {
  if (!context || !combination || !context->buffer || !Fits(context, context->comps)) return 0;
  const Result_Matrix target{context->buffer, context->rows, context->comps, context->comps};
  CombinationSum sum{context, target, context->info, &context->initialised};
  return sum.Combination(combination) ? 1 : 0;
}

// Runs one pass over the rule. Alternative load cases are not part of a pass without a member;
// they come from Rule_Alternatives and are added by Add_Alternative_Result.
int Calc_Extremierung_Result(Result_Context* context, const Extremierung* rule, const Extremierung_Pass* pass) {
  if (!context || !rule || !pass || !context->buffer) return 0;
  const int stride = 2 * context->comps * context->comps;
  if (!Fits(context, stride)) return 0;
  RuleSum sum{context, States(context, stride), pass};
  return sum.Rule(rule) ? 1 : 0;
}

namespace {

void Note_Member(std::vector<Rule_Alternative>& alternatives, const Lastfall* load_case) {
  const int kind = Lastfall_Kind(load_case);
  if (!IsAlternativeKind(kind)) return;
  // Only the folder kind is told apart by folder, so each folder forms an alternative of its own.
  // For the other kinds the folder stays null and all their load cases fall into one alternative
  // per kind.
  const Lastfallgruppe* folder = kind == LOAD_ALTERNATIVE_FOLDER ? load_case->gruppe : nullptr;
  auto at = std::find_if(alternatives.begin(), alternatives.end(),
                         [&](const Rule_Alternative& a) { return a.kind == kind && a.folder == folder; });
  if (at == alternatives.end()) at = alternatives.insert(alternatives.end(), Rule_Alternative{kind, folder, false, {}});
  // A load case can be reached twice, by its own line and through its action, but is tried only
  // once.
  if (std::find(at->members.begin(), at->members.end(), load_case) != at->members.end()) return;
  at->members.push_back(load_case);
  // One member whose action has type 0, apart from the mark bit, makes the whole alternative
  // permanent: one of its members must then act.
  if (load_case->owner && (load_case->owner->header.type & ~LOAD_MARK) == 0) at->permanent = true;
}

void Collect_Alternatives(const Extremierung* rule, bool action_getter, std::vector<Rule_Alternative>& out) {
  for (int i = 0; i < Count_Extremierung_Lines(rule); ++i) {
    const Extremierungszeile* line = Get_Extremierung_Line(rule, i);
    if (!line || !line->target) continue;
    if (line->kind == KIND_LASTFALL) Note_Member(out, static_cast<const Lastfall*>(line->target));
    // When actions are fetched whole, their load cases cannot be tried singly, so they are not
    // collected; RuleSum::Rule skips such actions in member passes.
    if (line->kind != KIND_EINWIRKUNG || action_getter) continue;
    const Einwirkung* action = static_cast<const Einwirkung*>(line->target);
    for (int k = 0; k < action->lastfaelle.count; ++k)
      Note_Member(out, static_cast<const Lastfall*>(action->lastfaelle.items[k]));
  }
  for (int i = 0; i < Count_Unterextremierungen(rule); ++i)
    Collect_Alternatives(Get_Unterextremierung(rule, i), action_getter, out);
}

}  // namespace

// The alternatives come in the order in which they are first met, parent lines before nested
// rules. Members keep their order too, which decides between equally extreme ones later.
std::vector<Rule_Alternative> Rule_Alternatives(const Extremierung* rule, bool action_getter) {
  std::vector<Rule_Alternative> alternatives;
  if (rule) Collect_Alternatives(rule, action_getter, alternatives);
  return alternatives;
}

// Envelopes the members of one alternative, each calculated alone, and adds the envelope to the
// context once. If the members give 5 and 8, a permanent alternative adds the extremes 5 and 8, a
// variable one 0 and 8.
int Add_Alternative_Result(Result_Context* context, const Extremierung* rule, const Rule_Alternative& alternative,
                           const Extremierung_Pass* pass) {
  if (!context || !rule || !pass || !context->buffer) return 0;
  const int n = context->comps, stride = 2 * n * n;
  if (!Fits(context, stride)) return 0;
  const size_t size = static_cast<size_t>(context->rows) * stride;
  // The member buffer has at least one element, because Calc_Extremierung_Result rejects a null
  // buffer and an empty vector may return one.
  std::vector<double> envelope(size, 0.0), member(size > 0 ? size : 1, 0.0);
  ExtrInfo* envelope_info = context->info ? Create_ExtrInfo(context->rows, n, 0) : nullptr;
  ExtrInfo* member_info = context->info ? Create_ExtrInfo(context->rows, n, 0) : nullptr;
  bool ok = !context->info || (envelope_info && member_info);
  Extreme_Matrix all{envelope.data(), context->rows, n, stride, 0, n * n};
  const Extreme_Matrix one{member.data(), context->rows, n, stride, 0, n * n};
  // A variable alternative starts from the zero state: no member acting.
  bool held = !alternative.permanent;
  for (const Lastfall* load_case : alternative.members) {
    if (!ok) break;
    // The buffer and its terms are used again for every member, so the traces of the previous one
    // are removed first.
    std::fill(member.begin(), member.end(), 0.0);
    Reset_ExtrInfo(member_info);
    // A context of its own with initialised 0 keeps the member apart from the sum gathered so far.
    Result_Context alone{0, context->lastfall_fn, context->object_fn, context->user, member.data(), context->rows, n,
                         static_cast<int>(member.size()), member_info};
    const Extremierung_Pass just{pass->group, pass->leading, load_case};
    ok = Calc_Extremierung_Result(&alone, rule, &just) != 0;
    // A member that the pass leaves out, for instance because of its group, produces nothing and
    // must not enter the envelope as zeros.
    if (!ok || !alone.initialised) continue;
    // Strict comparisons: of equally extreme members the first stays, and
    // a member no more extreme than none does not act.
    if (held)
      Merge_Extremes_Into_Extremes_Prov(&one, 0, n, &all, 0, 0, 1.0, 1.0, member_info, envelope_info);
    else
      Init_Extremes_From_Extremes_Prov(&one, 0, n, &all, 0, 0, 1.0, 1.0, member_info, envelope_info);
    held = true;
  }
  // The caller's context is touched only here, after all members succeeded. A permanent
  // alternative without any result adds nothing.
  if (ok && held) {
    Extreme_Matrix target = States(context, stride);
    if (context->initialised)
      Add_Extremes_To_Extremes_Prov(&all, 0, n, &target, 0, 0, 1.0, 1.0, envelope_info, context->info);
    else
      Init_Extremes_From_Extremes_Prov(&all, 0, n, &target, 0, 0, 1.0, 1.0, envelope_info, context->info);
    context->initialised = 1;
  }
  Free_ExtrInfo(envelope_info);
  Free_ExtrInfo(member_info);
  return ok ? 1 : 0;
}

// Doubles per row of a group result. With 6 components and 10 kept combinations it is 72 + 60 =
// 132, without keeping 72. The caller needs this to size the buffer.
int Gruppe_Result_Stride(LastkollektivGruppe* group, int n) {
  const int keep = Get_Gruppe_Flags(group) & kKeepsCombinations;
  return 2 * n * n + (keep ? Count_Gruppe_Lastkollektive(group) * n : 0);
}

// Sums each combination by itself and merges the sums into the extremes, so the states show the
// worst combination and not a total. If the context is already initialised, its present states
// take part in the comparison.
int Calc_Gruppe_Result(Result_Context* context, LastkollektivGruppe* group) {
  if (!context || !group || !context->buffer) return 0;
  const int n = context->comps;
  const int count = Count_Gruppe_Lastkollektive(group);
  const bool keep = Get_Gruppe_Flags(group) & kKeepsCombinations;
  const int stride = Gruppe_Result_Stride(group, n);
  if (!Fits(context, stride)) return 0;
  Extreme_Matrix states = States(context, stride);
  // When nothing is kept, all combinations share this one buffer. It needs no clearing, because
  // the first contribution of each combination overwrites it.
  std::vector<double> scratch(keep ? 0 : static_cast<size_t>(context->rows) * n);
  // The terms of each combination, per point, while it is enveloped.
  ExtrInfo* terms = context->info ? Create_ExtrInfo(context->rows, 0, 1) : nullptr;
  if (context->info && !terms) return 0;
  bool ok = true;
  for (int m = 0; ok && m < count; ++m) {
    Lastkollektiv* combination = Get_Gruppe_Lastkollektiv(group, m);
    // A place the generator cannot fill makes the whole result fail, since the extremes would lack
    // a combination.
    if (!combination) {
      ok = false;
      break;
    }
    // Kept values lie behind the two state blocks in each row. With 6 components, combination 2
    // starts at 72 + 12 = 84, and the full stride leads to the next row.
    const Result_Matrix rows = keep ? Result_Matrix{context->buffer + 2 * n * n + m * n, context->rows, n, stride}
                                    : Result_Matrix{scratch.data(), context->rows, n, n};
    if (keep)  // a combination without values keeps zeros
      for (int r = 0; r < context->rows; ++r) std::fill_n(rows.data + static_cast<long>(r) * stride, n, 0.0);
    int produced = 0;
    Reset_ExtrInfo(terms);
    CombinationSum sum{context, rows, terms, &produced};
    ok = sum.Combination(combination);
    // A combination without contributions stays out of the extremes; zeros would otherwise compete
    // as if they were a real result.
    if (!ok || !produced) continue;
    if (terms) {
      const ExtrInfoEntry header{EXTR_LASTKOLLEKTIV, 1.0f, 1.0f, combination, -1};
      // Every row's term list also gets an entry for the combination itself, so the stored
      // extremes can be traced back to it.
      for (int r = 0; r < context->rows; ++r) Insert_ExtrInfo_Entry(&header, Get_ExtrInfo_Extra_Cell(terms, r, 0));
    }
    if (context->initialised) {
      Merge_Rows_Into_Extremes_Cells(&rows, 0, n, &states, 0, 0, 1.0, 1.0, terms, context->info);
    } else {
      Init_Extremes_From_Rows_Cells(&rows, 0, n, &states, 0, 0, 1.0, 1.0, terms, context->info);
      context->initialised = 1;
    }
  }
  Free_ExtrInfo(terms);
  return ok ? 1 : 0;
}

// Number of rows that fit under RESULT_SIZE_LIMIT. With n = 6, m = 3 and 10 kept combinations,
// per_row is 90, c is 72 + 18 + 90 = 180 and the limit is divided by 1444. The arithmetic is done
// in long, as many combinations give large products.
long Gruppe_Row_Capacity(LastkollektivGruppe* group, int n, int m) {
  if (!group) return RESULT_SIZE_LIMIT;
  const long ln = n, lm = m;
  const long per_row = Get_Gruppe_Flags(group) & kKeepsCombinations
                           ? Count_Gruppe_Lastkollektive(group) * (ln + lm)
                           : 2 * ln * (ln + lm);
  const long c = 2 * ln * ln + 2 * lm * lm + per_row;
  return RESULT_SIZE_LIMIT / (8 * c + 4);
}

// The group with the largest need decides, so the smallest capacity is taken. A check without
// groups returns the full limit.
long Nachweis_Row_Capacity(const Nachweis* check, int n, int m) {
  long capacity = RESULT_SIZE_LIMIT;
  for (int i = 0; i < Count_LastkollektivGruppen(check); ++i)
    if (LastkollektivGruppe* group = Get_LastkollektivGruppe(check, i))
      capacity = std::min(capacity, Gruppe_Row_Capacity(group, n, m));
  return capacity;
}

// The same minimum over all checks, giving a row count that suits every group in the list.
long Nachweisgruppe_Row_Capacity(const Nachweisgruppe* list, int n, int m) {
  long capacity = RESULT_SIZE_LIMIT;
  for (int i = 0; i < Count_Nachweise(list); ++i)
    capacity = std::min(capacity, Nachweis_Row_Capacity(Get_Nachweis(list, i), n, m));
  return capacity;
}
