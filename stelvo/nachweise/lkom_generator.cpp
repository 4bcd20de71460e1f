// The combination generator (see lkom_generator.h).
#include "stelvo/nachweise/lkom_generator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "stelvo/core/alloc.h"
#include "stelvo/core/datafile.h"
#include "stelvo/core/texttool.h"
#include "stelvo/nachweise/flat_tables.h"
#include "stelvo/nachweise/gen_factor_rows.h"
#include "stelvo/nachweise/gen_windows.h"
#include "stelvo/nachweise/lkom_candidates.h"
#include "stelvo/nachweise/lkom_limits.h"
#include "stelvo/nachweise/lkom_params.h"
#include "stelvo/nachweise/lkom_tree.h"
#include "stelvo/nachweise/nachweis_module.h"
#include "stelvo/nachweise/editor_tree.h"
#include "stelvo/nachweise/nachweis_screen_hooks.h"
#include "stelvo/nachweise/nachweis_typen.h"

namespace {

constexpr int KEY_ESC = 27;
constexpr int CASES_PER_MILLION = 1000000;
constexpr int MAX_MILLIONS = 2000000000;

// One run of the generator.
struct Run {
  int n = 0;          // kept combinations
  int limit = 0;      // the generation limit
  bool stop = false;  // the run ends
  int leading = -1;   // rules 0 and 1: table position of the leading action
  int secondary = -1; // rule 2 secondary pass: table position of its action
  int cases = 0, millions = 0;
  bool text_drawn = false;
  bool counting = false;  // the passes only bound their combinations from below
  bool cancelled = false; // Esc ended the run
};

// The generator's module state: the combinations made, whether the last run
// was cancelled, the batch of runs and whether it was cancelled, the place of
// the progress bar, the failure a test plants, and the run going on.
struct Generator {
  int n_generated = 0;
  bool cancelled = false;
  bool batch_open = false, batch_cancelled = false;
  int progress_left = -1, progress_line = 0;
  int fail_nth = 0;
  Run run;
};
Generator G;

int State(const FlatLastfall& c) { return c.generator[LKOM_STATE]; }

bool Imperfection_Defined(int i) {
  int n = 0;
  const Lkom_Factor_Row* rows = Lkom_Factor_Rows(LKOM_ROWS_IMPERFECTIONS, &n);
  return i < n && rows[i].defined;
}

bool Belongs_To(const FlatLastfall& c, int action) { return c.action && c.action->index == action; }

// In the secondary passes of rule 2 a group ties only the load cases of the
// pass's action and of permanent actions.
bool Counts_In_Group(const FlatLastfall& c) {
  return G.run.secondary < 0 || Belongs_To(c, G.run.secondary) || (c.action && c.action->kind == 1);
}

bool Imperfections_Pass(const Flat_Load_Tables* t, const Lkom_Generator_Parameters* p) {
  if (!Lkom_Imperfection_Switch()) return true;
  int k = 0;
  for (int i = 0; i < t->n_imperfections; ++i)
    if (t->imperfections[i].generator[LKOM_STATE] == 2 && Imperfection_Defined(i)) ++k;
  if (k == 0 && !p->without_imperfections) return false;
  return !(k > 1 && !p->different_imperfections);
}

// The counted members of every group act alike.
bool Groups_Pass() {
  for (int g = 1; g <= LKOM_GROUPS; ++g) {
    const Lkom_Window_Entry* list = Lkom_Group_List(g);
    int value = 0;
    for (int i = 0; list && i < Lkom_Window_Capacity() && list[i].kind != LKOM_ENTRY_EMPTY; ++i) {
      int v = 0;
      if (list[i].kind == LKOM_ENTRY_CASE) {
        const auto* c = static_cast<const FlatLastfall*>(list[i].object);
        if (State(*c) > 0 && Counts_In_Group(*c)) v = State(*c);
      } else if (list[i].kind == LKOM_ENTRY_IMPERFECTION && Lkom_Imperfection_Switch()) {
        v = static_cast<const FlatImperfektion*>(list[i].object)->generator[LKOM_STATE];
      }
      if (v == 0) continue;
      if (value != 0 && v != value) return false;
      value = v;
    }
  }
  return true;
}

bool Modes_Pass(const Flat_Load_Tables* t) {
  for (int i = 0; i < t->n_cases; ++i) {
    const int mode = t->cases[i].generator[LKOM_MODE];
    if (State(t->cases[i]) > 0 && (mode == 1 || mode == 2) && State(t->cases[i]) != mode) return false;
  }
  for (int i = 0; i < t->n_imperfections; ++i) {
    const int* w = t->imperfections[i].generator;
    if ((w[LKOM_MODE] == 1 || w[LKOM_MODE] == 2) && w[LKOM_STATE] != w[LKOM_MODE]) return false;
  }
  return true;
}

bool Pass_Filter(const Flat_Load_Tables* t, const Lkom_Generator_Parameters* p) {
  if (G.run.secondary >= 0) {
    for (int i = 0; i < t->n_cases; ++i) {
      const FlatLastfall& c = t->cases[i];
      if (State(c) == 2 && !Belongs_To(c, G.run.secondary) && !(c.action && (c.action->kind == 0 || c.action->kind == 1)))
        return false;
    }
  }
  if (G.run.leading >= 0 && p->leading_unfavourable) {
    for (int i = 0; i < t->n_cases; ++i)
      if (State(t->cases[i]) == 2 && Belongs_To(t->cases[i], G.run.leading)) return true;
    return false;
  }
  return true;
}

bool Passes_Filters() {
  const Flat_Load_Tables* t = Get_Flat_Load_Tables();
  const Lkom_Generator_Parameters* p = Lkom_Generator_Params();
  return Imperfections_Pass(t, p) && Groups_Pass() && Modes_Pass(t) && Pass_Filter(t, p);
}

// Creates and inserts the candidate's combination; true when it was kept.
bool Keep_Candidate(int pass_value) {
  if (!Add_Generated_Lkom(G.run.n + 1, pass_value)) {
    G.run.stop = true;
    return false;
  }
  if (!RBTreeInsert()) return false;
  ++G.run.n;
  return true;
}

void Erase_Progress_Text() {
  if (Nachweis_Screens().progress_text_erase) Nachweis_Screens().progress_text_erase(G.progress_left, G.progress_line);
}

void Show_Progress_Text() {
  char text[160];
  std::snprintf(text, sizeof text, "%d Millionen F\x84lle untersucht / %d Kollektive gefunden / abbrechen mit [Esc]",
                G.run.millions, G.run.n);  // 0x84: a umlaut
  if (Nachweis_Screens().progress_text) Nachweis_Screens().progress_text(G.progress_left, G.progress_line, text);
  G.run.text_drawn = true;
}

// The case count and the Esc poll of every pass.
void Count_And_Poll() {
  if (++G.run.cases >= CASES_PER_MILLION) {
    G.run.cases = 0;
    ++G.run.millions;
    if (Check_Editor_Open()) Show_Progress_Text();
    if (G.run.millions > MAX_MILLIONS) G.run.stop = true;
  }
  if (Nachweis_Screens().key && Nachweis_Screens().key() == KEY_ESC) G.run.stop = G.run.cancelled = true;
}

// The psi and gamma of a load case's line in a pass: psi as the rule and
// the pass give it, gamma as the direction does.
void Line_Factors(int i, int pass_value, bool unfavourable, double* psi, double* gamma) {
  const Flat_Load_Tables* t = Get_Flat_Load_Tables();
  const int rule = Lkom_Generator_Params()->rule;
  double dom, sub, sup, inf;
  Get_Lkom_Factors(i, &dom, &sub, &sup, &inf);
  *gamma = unfavourable ? sup : inf;
  *psi = 1.0;
  if (rule == 0 || rule == 1) *psi = Belongs_To(t->cases[i], pass_value) ? dom : sub;
  else if (rule == 2) *psi = pass_value ? dom : sub;
}

double Line_Factor(int i, int pass_value, bool unfavourable) {
  double psi, gamma;
  Line_Factors(i, pass_value, unfavourable, &psi, &gamma);
  return psi * gamma;
}

// A unit of load cases that take one direction together: a window group's
// counted members, or a single load case.
struct Unit {
  bool favourable = true, unfavourable = true;  // the directions the filters let through
  bool distinct = false;  // the two directions give different lines
  bool leads = false;     // holds a load case of the leading action
};

// A lower bound of the distinct combinations that the current selection of
// alternatives and imperfections keeps in the pass, without running through
// the directions: choices that differ in a unit whose directions give
// different lines give different combinations. Capped at cap.
int Selection_Lower_Bound(int pass_value, int cap) {
  const Flat_Load_Tables* t = Get_Flat_Load_Tables();
  const Lkom_Generator_Parameters* p = Lkom_Generator_Params();
  if (!Imperfections_Pass(t, p)) return 0;
  for (int i = 0; i < t->n_imperfections; ++i) {
    const int* w = t->imperfections[i].generator;
    if ((w[LKOM_MODE] == 1 || w[LKOM_MODE] == 2) && w[LKOM_STATE] != w[LKOM_MODE]) return 0;
  }
  std::vector<Unit> units(LKOM_GROUPS + 1);
  std::vector<int> unit_of(t->n_cases, -1);
  for (int g = 1; g <= LKOM_GROUPS; ++g) {
    const Lkom_Window_Entry* list = Lkom_Group_List(g);
    for (int i = 0; list && i < Lkom_Window_Capacity() && list[i].kind != LKOM_ENTRY_EMPTY; ++i) {
      if (list[i].kind == LKOM_ENTRY_CASE) {
        const auto* c = static_cast<const FlatLastfall*>(list[i].object);
        if (State(*c) > 0 && Counts_In_Group(*c)) unit_of[c - t->cases] = g;
      } else if (list[i].kind == LKOM_ENTRY_IMPERFECTION && Lkom_Imperfection_Switch()) {
        const int v = static_cast<const FlatImperfektion*>(list[i].object)->generator[LKOM_STATE];
        (v == 2 ? units[g].favourable : units[g].unfavourable) = false;
      }
    }
  }
  const bool leading_filter = G.run.leading >= 0 && p->leading_unfavourable;
  for (int i = 0; i < t->n_cases; ++i) {
    const FlatLastfall& c = t->cases[i];
    if (State(c) <= 0) continue;
    if (unit_of[i] < 0) {
      unit_of[i] = static_cast<int>(units.size());
      units.emplace_back();
    }
    Unit& u = units[unit_of[i]];
    const int mode = c.generator[LKOM_MODE];
    if (mode == 1) u.unfavourable = false;
    if (mode == 2) u.favourable = false;
    if (G.run.secondary >= 0 && !Belongs_To(c, G.run.secondary) && !(c.action && (c.action->kind == 0 || c.action->kind == 1)))
      u.unfavourable = false;
    if (std::fabs(Line_Factor(i, pass_value, true) - Line_Factor(i, pass_value, false)) > LKOM_FACTOR_TOLERANCE)
      u.distinct = true;
    if (leading_filter && Belongs_To(c, G.run.leading)) u.leads = true;
  }
  // Free units (both directions pass, different lines) double the count;
  // of the free leading units all but the all-favourable choice count,
  // unless another leading unit can stand unfavourable.
  int free = 0, free_leading = 0;
  bool other_leader = !leading_filter;
  for (const Unit& u : units) {
    if (!u.favourable && !u.unfavourable) return 0;
    const bool doubles = u.favourable && u.unfavourable && u.distinct;
    if (!u.leads) free += doubles;
    else if (doubles) ++free_leading;
    else other_leader |= u.unfavourable;
  }
  if (!other_leader && free_leading == 0) return 0;
  constexpr int kBits = 40;
  if (free + free_leading >= kBits) return cap;
  const std::int64_t all = std::int64_t{1} << (free + free_leading);
  const std::int64_t bound = other_leader ? all : all - (std::int64_t{1} << free);
  return static_cast<int>(std::min<std::int64_t>(bound, cap));
}

// The counting form of a pass: the highest bound of any selection, as
// combinations of different passes or selections may be equal.
void Count_Pass(int pass_value) {
  for (int more = Next_Lkom_Selection(1); more && !G.run.stop; more = Next_Lkom_Selection(0)) {
    G.run.n = std::max(G.run.n, Selection_Lower_Bound(pass_value, G.run.limit + 1));
    if (G.run.n > G.run.limit) G.run.stop = true;
  }
}

bool Always_Present(const FlatLastfall& c) {
  if (c.group_code != 0) return false;
  for (const FlatLastfallordner* f = c.folder; f; f = f->parent)
    if (f->group_code != 0) return false;
  return true;
}

// The load cases whose direction the pass need not turn, as the states
// they keep. A case of mode 1 or 2 passes the mode filter in one direction
// only. A case outside the window groups whose two directions give the
// same line (none at all, as for a load that does not act in the design
// situation, or equal factors) gives the same combination either way, and
// the favourable one comes first; only the leading filter can tell the two
// apart, so of such cases of the leading action the first ones up to one
// that is always present keep turning. The kept combinations and their
// order are those of turning every case, without doubling the candidates
// per such case.
std::vector<int> Fixed_Directions(int pass_value) {
  const Flat_Load_Tables* t = Get_Flat_Load_Tables();
  std::vector<int> fixed(t->n_cases, 0);
  std::vector<bool> grouped(t->n_cases, false);
  for (int g = 1; g <= LKOM_GROUPS; ++g) {
    const Lkom_Window_Entry* list = Lkom_Group_List(g);
    for (int i = 0; list && i < Lkom_Window_Capacity() && list[i].kind != LKOM_ENTRY_EMPTY; ++i)
      if (list[i].kind == LKOM_ENTRY_CASE) grouped[static_cast<const FlatLastfall*>(list[i].object) - t->cases] = true;
  }
  const bool leading_filter = G.run.leading >= 0 && Lkom_Generator_Params()->leading_unfavourable;
  bool leader_turns = false;
  for (int i = 0; i < t->n_cases; ++i) {
    const FlatLastfall& c = t->cases[i];
    const int mode = c.generator[LKOM_MODE];
    if (mode == 1 || mode == 2) {
      fixed[i] = mode;
      continue;
    }
    double psi, sup, inf;
    Line_Factors(i, pass_value, true, &psi, &sup);
    Line_Factors(i, pass_value, false, &psi, &inf);
    if (grouped[i] || !(sup == inf || (psi * sup == 0.0 && psi * inf == 0.0))) continue;
    if (leading_filter && Belongs_To(c, G.run.leading) && !leader_turns) {
      leader_turns = Always_Present(c);
      continue;
    }
    fixed[i] = 1;
  }
  return fixed;
}

// The load cases a window group holds to one direction in the pass: those
// it counts whose direction turns (a fixed one keeps its own, and the group's
// filter decides).
std::vector<int> Tied_Directions(const std::vector<int>& fixed) {
  const Flat_Load_Tables* t = Get_Flat_Load_Tables();
  std::vector<int> tied(static_cast<size_t>(t->n_cases), 0);
  for (int g = 1; g <= LKOM_GROUPS; ++g) {
    const Lkom_Window_Entry* list = Lkom_Group_List(g);
    for (int i = 0; list && i < Lkom_Window_Capacity() && list[i].kind != LKOM_ENTRY_EMPTY; ++i) {
      if (list[i].kind != LKOM_ENTRY_CASE) continue;
      const auto* c = static_cast<const FlatLastfall*>(list[i].object);
      const size_t k = static_cast<size_t>(c - t->cases);
      if (fixed[k] == 0 && Counts_In_Group(*c)) tied[k] = g;
    }
  }
  return tied;
}

// One pass over all candidates. A kept combination beyond the generation
// limit ends the pass, and the run too unless only the pass is to end.
// Every pass shows its progress and ends the run on Esc, whatever the rule:
// a pass may run through billions of candidates.
void Pass(int pass_value, bool limit_ends_run) {
  if (G.run.counting) {
    Count_Pass(pass_value);
    return;
  }
  const std::vector<int> fixed = Fixed_Directions(pass_value);
  Tie_Lkom_Directions(Tied_Directions(fixed));
  Fix_Lkom_Directions(fixed);
  for (int more = Next_Lkom_Candidate(1); more && !G.run.stop; more = Next_Lkom_Candidate(0)) {
    if (Passes_Filters() && Keep_Candidate(pass_value) && G.run.n > G.run.limit) {
      if (limit_ends_run) G.run.stop = true;
      break;
    }
    Count_And_Poll();
  }
  Fix_Lkom_Directions({});
  Tie_Lkom_Directions({});
}

void End_After_Pass() {
  if (G.run.n > G.run.limit) G.run.stop = true;
}

void Generate_Din18800() {
  const Flat_Load_Tables* t = Get_Flat_Load_Tables();
  if (Lkom_Generator_Params()->main_combinations) Pass(0, false);
  for (int i = 0; i < t->n_actions && !G.run.stop; ++i) {
    if (!t->actions[i].selected) continue;
    G.run.secondary = i;
    Pass(1, true);
    End_After_Pass();
  }
  G.run.secondary = -1;
}

// 1 when a line names a flat load case whose action has the kind.
int Has_Action_Kind(const LastkollektivNode* combination, int kind) {
  for (int i = 0; combination && combination->lines && i < combination->line_count; ++i) {
    const FlatLastfall* c = Find_Flat_Lastfall(combination->lines[i].lastfall);
    if (c && c->action && c->action->kind == kind) return 1;
  }
  return 0;
}

void Run_Passes() {
  const int rule = Lkom_Generator_Params()->rule;
  if (rule == 3) Pass(0, true);
  else if (rule == 2) Generate_Din18800();
  else Enumerate_Lkoms();
  if (G.run.text_drawn) Erase_Progress_Text();
}

int Rule_Code(int rule) {
  if (rule >= 3) return 8;
  return rule == 2 ? 4 : rule == 1 ? 2 : 1;
}

}  // namespace

int N_Generated_Lkoms_Exist() { return G.n_generated; }
int Lkom_Run_Cancelled() { return G.cancelled ? 1 : 0; }

void Begin_Lkom_Batch() {
  G.batch_open = true;
  G.batch_cancelled = false;
}

void End_Lkom_Batch() { G.batch_open = G.batch_cancelled = false; }

void Set_Lkom_Progress_Position(int left, int line) {
  G.progress_left = left;
  G.progress_line = line;
}

void Fail_Lkom_Creation(int nth) { G.fail_nth = nth; }

void Clear_Generated_Lkoms() {
  const NachweisNode* check = Lkom_Parameter_Check();
  NachweisNode* s = Generated_Lkom_Check();
  s->type = check ? check->type : nullptr;
  Set_Lkom_Imperfection_Switch(s->type && s->type->calc_mode == 2);
  while (s->lkom_head) Free_LastkollektivNode(s->lkom_head);
  s->n_lkom = 0;
  s->lkom_head = s->lkom_tail = nullptr;
}

LastkollektivNode* Add_Generated_Lkom(int number, int pass_value) {
  NachweisNode* s = Generated_Lkom_Check();
  if (G.fail_nth > 0 && --G.fail_nth == 0) return nullptr;
  LastkollektivNode* l = Create_LastkollektivNode(s);
  if (!l) return nullptr;
  char name[48];
  std::snprintf(name, sizeof name, "Lastkollektiv Auto #%d", number);
  std::memcpy(l->name, Pad_Copy(name, 30), 31);
  l->number = number;
  l->owner = s;
  l->tree_item = 0;

  const Lkom_Generator_Parameters* p = Lkom_Generator_Params();
  const NachweisTyp* type = s->type;
  l->rule = Rule_Code(p->rule);
  l->default_rule = type ? type->default_rule : 0;
  l->spare1 = pass_value;
  l->spare2 = 0;
  l->limit_state[0] = p->limit_state == 0 ? 1 : 2;
  l->limit_state[1] = type ? type->default_limit_state : 0;
  l->service[0] = p->combination == 0 ? 1 : 2 * p->combination;
  l->service[1] = type ? type->default_service : 0;
  l->spare3 = p->combination;
  l->spare4 = 0;

  const Flat_Load_Tables* t = Get_Flat_Load_Tables();
  const bool imperfections = Lkom_Imperfection_Switch();
  int room = 0;
  for (int i = 0; i < t->n_cases; ++i) room += State(t->cases[i]) != 0;
  for (int i = 0; imperfections && i < t->n_imperfections; ++i) room += t->imperfections[i].generator[LKOM_STATE] == 2;
  auto* lines = room > 0 ? static_cast<Lastkollektivfaktor*>(QMUCalloc(QMU_TAG, room, sizeof(Lastkollektivfaktor)))
                         : nullptr;
  if (room > 0 && !lines) {
    Free_LastkollektivNode(l);
    s->n_lkom++;  // the release counted down a combination that was never counted
    return nullptr;
  }
  int k = 0;
  for (int i = 0; i < t->n_cases; ++i) {
    const int state = State(t->cases[i]);
    if (state != 1 && state != 2) continue;
    double psi, gamma;
    Line_Factors(i, pass_value, state == 2, &psi, &gamma);
    const double factor = psi * gamma;
    if (factor != 0.0) lines[k++] = {t->cases[i].number, 0, psi, gamma, factor};
  }
  for (int i = 0; imperfections && i < t->n_imperfections; ++i) {
    const int* w = t->imperfections[i].generator;
    if (w[LKOM_STATE] != 2 || !Imperfection_Defined(i)) continue;
    int n = 0;
    const double gamma = Lkom_Factor_Rows(LKOM_ROWS_IMPERFECTIONS, &n)[i].gamma_sup * w[LKOM_SIGN];
    lines[k++] = {-t->imperfections[i].number, 0, 1.0, gamma, gamma};
  }
  if (k == 0) {
    Free_If_Set(lines);
    lines = nullptr;
  } else if (k < room) {
    if (void* shrunk = QMURealloc(QMU_TAG, lines, k * static_cast<int>(sizeof(Lastkollektivfaktor))))
      lines = static_cast<Lastkollektivfaktor*>(shrunk);
  }
  l->lines = lines;
  l->line_count = k;
  s->n_lkom++;
  return l;
}

void Enumerate_Lkoms() {
  const Flat_Load_Tables* t = Get_Flat_Load_Tables();
  int may_lead = 0;
  for (int i = 0; i < t->n_actions; ++i) may_lead += t->actions[i].kind != 1 && t->actions[i].selected;
  for (int i = 0; i < t->n_actions && !G.run.stop; ++i) {
    if (may_lead > 0 && !(t->actions[i].kind != 1 && t->actions[i].selected)) continue;
    G.run.leading = i;
    Pass(i, true);
    End_After_Pass();
  }
  G.run.leading = -1;
}

void Do_Generate_Lkoms() {
  Lkom_Generator_Parameters* p = Lkom_Generator_Params();
  Create_Lkom_Tree();
  const Nachweis_Screen_Hooks& screens = Nachweis_Screens();
  const bool bar = Check_Editor_Open() && screens.progress_open && screens.progress_open(G.progress_left, G.progress_line);
  Set_Lkom_Progress_Shown(bar);
  if (screens.busy) screens.busy(1);
  Clear_Generated_Lkoms();
  Nachweis_Current_Records()->lkom = nullptr;
  const int without_before = p->without_imperfections;
  Flat_Load_Tables* t = Flat_Load_Tables_For_Update();
  if (t->n_imperfections == 0) p->without_imperfections = 1;

  G.run = Run();
  Get_Lkom_Limits(nullptr, &G.run.limit, nullptr, nullptr);
  // The passes are counted before they run: a rule known to give more
  // combinations than the limit is refused at once, as running through its
  // candidates could take longer than anyone waits.
  G.run.counting = true;
  const bool skipped = G.batch_open && G.batch_cancelled;
  if (!skipped) Run_Passes();
  const bool refused = G.run.n > G.run.limit;
  if (refused) {
    G.run.n = G.run.limit + 1;
  } else if (skipped) {
    G.run = Run();
    G.run.cancelled = true;
  } else {
    G.run = Run();
    Get_Lkom_Limits(nullptr, &G.run.limit, nullptr, nullptr);
    Run_Passes();
  }
  G.batch_cancelled |= G.batch_open && G.run.cancelled;

  if (screens.busy) screens.busy(0);
  Nachweis_Current_Records()->lkom = nullptr;
  G.n_generated = G.run.n;
  G.cancelled = G.run.cancelled;
  p->without_imperfections = without_before;
  for (int i = 0; i < t->n_actions; ++i) t->actions[i].selected = 1;
  if (bar && screens.progress_close) screens.progress_close();
  Set_Lkom_Progress_Shown(0);
  if (const LKOM_RBTree* tree = Current_Lkom_Tree(); tree && !refused && tree->n_nodes != G.run.n)
    std::printf("Do_Generate_Lkoms: LKOM_RBTree->n_nodes [%d] != N_GENERATED_LKOMS_EXIST [%d]\n", tree->n_nodes,
                G.run.n);
  Destroy_Lkom_Tree();
}

int Lkom_Has_Accidental_Action(const LastkollektivNode* combination) { return Has_Action_Kind(combination, 99); }
int Lkom_Has_Earthquake_Action(const LastkollektivNode* combination) { return Has_Action_Kind(combination, 100); }
