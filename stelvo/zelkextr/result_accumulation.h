// Results of the check model's combinations, extreme-value rules and groups
// of generated combinations, accumulated from the results of the load
// model's load cases through the result-matrix kernels.
#pragma once

#include "stelvo/zelkextr/extrinfo.h"
#include "stelvo/zelkextr/load_model.h"
#include "stelvo/zelkextr/nachweis_model.h"
#include "stelvo/zelkextr/result_kernels.h"

#include <vector>

// Points a descriptor at the results of one object (one row per point) for
// the object's number and value field; 0 when there are none.
typedef int (*Result_Getter)(int number, int value, void* user, Result_Matrix* out);

// The largest matrix the engine builds, in bytes.
constexpr long RESULT_SIZE_LIMIT = 2147483640L;

struct Result_Context {
  int initialised;            // the buffer already holds a state: contributions add
  Result_Getter lastfall_fn;  // the results of one load case
  Result_Getter object_fn;    // the results of a whole combination or action
  void* user;
  double* buffer;
  int rows;      // points
  int comps;     // components n
  int capacity;  // doubles in the buffer
  ExtrInfo* info;  // optional provenance table
};

// Combination: the buffer holds rows x n values (stride n); provenance goes
// to extra cell 0 of each row. 1 on success, 0 when a getter fails, a
// result has another number of points, or the buffer is too small.
int Calc_Lastkollektiv_Result(Result_Context* context, const Lastkollektiv* combination);

// What an extreme-value rule is evaluated for: the load-case group (none:
// all) and the leading action of the pass. Without a member the load cases
// of alternatives stay out; with one only that load case contributes, and
// actions delivered whole by the action getter stay out.
struct Extremierung_Pass {
  const Lastfallgruppe* group;
  const Einwirkung* leading;
  const Lastfall* member;
};

// Rule: the buffer holds the extreme states, per point a minimum block at 0
// and a maximum block at n x n (stride 2 n x n); provenance in the
// component cells. Nested rules are evaluated into the same matrices.
int Calc_Extremierung_Result(Result_Context* context, const Extremierung* rule, const Extremierung_Pass* pass);

// An alternative that load cases of a rule belong to: of its members at
// most one acts in a combination, as the generator of the check module
// selects one member of each alternative group. Load cases of alternative
// kind k (30..55) form one alternative across the rule, those of an
// alternative folder (kind 56) one per folder.
struct Rule_Alternative {
  int kind;
  const Lastfallgruppe* folder;         // kind 56
  bool permanent;                       // a member's action is permanent: one member always acts
  std::vector<const Lastfall*> members; // in line order
};
// The alternatives of the load cases that the rule (with its nested rules)
// takes one by one; with an action getter, action lines are delivered
// whole and their load cases are no members.
std::vector<Rule_Alternative> Rule_Alternatives(const Extremierung* rule, bool action_getter);
// Adds one alternative onto the rule's extreme states in the context's
// buffer: for each extreme the member that makes it most extreme with its
// factors, or none where no member does and the alternative is variable.
// The pass gives the load-case group and the leading action.
int Add_Alternative_Result(Result_Context* context, const Extremierung* rule, const Rule_Alternative& alternative,
                           const Extremierung_Pass* pass);

// Group: per point the extreme states of all generated combinations (as for
// a rule), followed, when the group keeps its combinations (flag bit 0), by
// each combination's n values (stride 2 n x n + count x n).
int Calc_Gruppe_Result(Result_Context* context, LastkollektivGruppe* group);
int Gruppe_Result_Stride(LastkollektivGruppe* group, int n);

// The most rows that keep a matrix under the size limit for the engine's
// sizes n and m.
long Gruppe_Row_Capacity(LastkollektivGruppe* group, int n, int m);
long Nachweis_Row_Capacity(const Nachweis* check, int n, int m);
long Nachweisgruppe_Row_Capacity(const Nachweisgruppe* list, int n, int m);
