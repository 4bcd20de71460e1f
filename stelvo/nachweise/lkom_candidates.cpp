// The generator's candidate odometer (see lkom_candidates.h).
#include "stelvo/nachweise/lkom_candidates.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "stelvo/nachweise/flat_tables.h"
#include "stelvo/nachweise/lkom_params.h"

namespace {

// The candidates' state. Per alternative group 1 ... G: its member count and
// the position (from 1) of the selected member; members are the group's load
// cases in table order, then its folders in table order. Per load case: 0
// when both directions are tried, else the one state (1 or 2) it takes
// whenever present.
struct Kandidaten {
  int groups = 0;
  std::vector<int> member_count, selected;
  std::vector<int> fixed;
  std::vector<int> tied;  // per load case: the window group it turns with, 0 none
};
Kandidaten K;

int& State(FlatLastfall& c) { return c.generator[LKOM_STATE]; }
bool Fixed(int i) { return i < static_cast<int>(K.fixed.size()) && K.fixed[i] != 0; }
// The state of a present load case before its direction turns.
int Present(int i) { return Fixed(i) ? K.fixed[i] : 1; }
// While generating, a folder's parent index holds its selection.
int& Folder_Selected(FlatLastfallordner& f) { return f.parent_index; }

bool In_Range(int g) { return g >= 1 && g <= K.groups; }

// Selects (1) or unselects (0) member k of group g.
void Set_Member(int g, int k, int on) {
  Flat_Load_Tables* t = Flat_Load_Tables_For_Update();
  int m = 0;
  for (int i = 0; i < t->n_cases; ++i)
    if (t->cases[i].group_code == g && ++m == k) {
      State(t->cases[i]) = on ? Present(i) : 0;
      return;
    }
  for (int i = 0; i < t->n_folders; ++i)
    if (t->folders[i].group_code == g && ++m == k) {
      Folder_Selected(t->folders[i]) = on;
      return;
    }
}

// A load case below an unselected member folder is left out (its state
// negated) for this candidate.
void Suppress() {
  Flat_Load_Tables* t = Flat_Load_Tables_For_Update();
  for (int i = 0; i < t->n_cases; ++i)
    for (FlatLastfallordner* f = t->cases[i].folder; f; f = f->parent)
      if (f->group_code != 0 && !Folder_Selected(*f)) {
        State(t->cases[i]) = -State(t->cases[i]);
        break;
      }
}

// The start value of an object whose group code is g: a group member is
// selected (1) when it is the group's first, else not (0); an object
// outside the groups is present (1).
int Start_Value(int g) {
  if (!In_Range(g)) return 1;
  K.selected[g] = 1;
  return ++K.member_count[g] == 1 ? 1 : 0;
}

// Levels 1 and 2 back to their start: the first member of every group
// selected, every present load case favourable.
void Reset_Levels() {
  Flat_Load_Tables* t = Flat_Load_Tables_For_Update();
  K.member_count.assign(K.groups + 1, 0);
  K.selected.assign(K.groups + 1, 0);
  for (int i = 0; i < t->n_cases; ++i) State(t->cases[i]) = Start_Value(t->cases[i].group_code) ? Present(i) : 0;
  for (int i = 0; i < t->n_folders; ++i) Folder_Selected(t->folders[i]) = Start_Value(t->folders[i].group_code);
  Suppress();
}

// Every present load case favourable again, suppressed ones included (the
// next selection suppresses anew).
void Reset_Directions() {
  Flat_Load_Tables* t = Flat_Load_Tables_For_Update();
  for (int i = 0; i < t->n_cases; ++i)
    if (State(t->cases[i]) != 0) State(t->cases[i]) = Present(i);
}

// Per load case the case whose direction it takes, or -1 when it turns on
// its own: of the present cases tied to one group, the last in table order
// turns and the others follow it. The last one leads, so that the candidates
// left keep the order of turning every case (the last case turns slowest).
std::vector<int> Leaders(const Flat_Load_Tables* t) {
  std::vector<int> leader(static_cast<size_t>(t->n_cases), -1);
  std::vector<int> last;  // per window group its leading case
  for (int i = std::min(t->n_cases, static_cast<int>(K.tied.size())) - 1; i >= 0; --i) {
    const int g = K.tied[static_cast<size_t>(i)];
    if (g <= 0 || t->cases[i].generator[LKOM_STATE] <= 0) continue;
    if (static_cast<size_t>(g) >= last.size()) last.resize(static_cast<size_t>(g) + 1, -1);
    if (last[static_cast<size_t>(g)] < 0)
      last[static_cast<size_t>(g)] = i;
    else
      leader[static_cast<size_t>(i)] = last[static_cast<size_t>(g)];
  }
  return leader;
}

bool Advance_Directions() {
  Flat_Load_Tables* t = Flat_Load_Tables_For_Update();
  const std::vector<int> leader = Leaders(t);
  auto turns = [&](int i) { return !Fixed(i) && leader[i] < 0; };
  for (int i = 0; i < t->n_cases; ++i)
    if (State(t->cases[i]) == 1 && turns(i)) {
      State(t->cases[i]) = 2;
      for (int j = 0; j < i; ++j)
        if (State(t->cases[j]) == 2 && turns(j)) State(t->cases[j]) = 1;
      for (int j = 0; j < t->n_cases; ++j)
        if (leader[j] >= 0) State(t->cases[j]) = State(t->cases[leader[j]]);
      return true;
    }
  Reset_Directions();
  return false;
}


bool Advance_Alternatives() {
  for (int g = 1; g <= K.groups; ++g) {
    if (K.member_count[g] == 0) continue;
    if (K.selected[g] < K.member_count[g]) {
      Set_Member(g, K.selected[g], 0);
      Set_Member(g, ++K.selected[g], 1);
      Suppress();
      return true;
    }
    for (int k = 1; k <= K.member_count[g]; ++k) Set_Member(g, k, k == 1);
    K.selected[g] = 1;
  }
  Suppress();
  return false;
}

bool Advance_Imperfections() {
  Flat_Load_Tables* t = Flat_Load_Tables_For_Update();
  FlatImperfektion* m = t->imperfections;
  const int n = t->n_imperfections;
  if (Lkom_Generator_Params()->both_signs) {
    for (int i = 0; i < n; ++i)
      if (m[i].generator[LKOM_STATE] == 2 && m[i].generator[LKOM_SIGN] == 1) {
        m[i].generator[LKOM_SIGN] = -1;
        for (int j = 0; j < i; ++j)
          if (m[j].generator[LKOM_STATE] == 2) m[j].generator[LKOM_SIGN] = 1;
        Reset_Levels();
        return true;
      }
    for (int i = 0; i < n; ++i) m[i].generator[LKOM_SIGN] = 1;
  }
  for (int i = 0; i < n; ++i)
    if (m[i].generator[LKOM_STATE] == 1) {
      m[i].generator[LKOM_STATE] = 2;
      m[i].generator[LKOM_SIGN] = 1;
      for (int j = 0; j < i; ++j) m[j].generator[LKOM_STATE] = 1;
      Reset_Levels();
      return true;
    }
  return false;
}

bool Advance_Selection() {
  if (Advance_Alternatives()) return true;
  return Lkom_Imperfection_Switch() && Advance_Imperfections();
}

}  // namespace

int Lkom_Alternative_Groups() { return K.groups; }

void Fix_Lkom_Directions(std::vector<int> states) { K.fixed = std::move(states); }

void Tie_Lkom_Directions(std::vector<int> groups) { K.tied = std::move(groups); }

int Next_Lkom_Candidate(int reset) {
  if (reset) {
    Flat_Load_Tables* t = Flat_Load_Tables_For_Update();
    K.groups = t->highest_group > 0 ? t->highest_group : 0;
    for (int i = 0; i < t->n_imperfections; ++i) {
      t->imperfections[i].generator[LKOM_STATE] = 1;
      t->imperfections[i].generator[LKOM_SIGN] = 1;
    }
    Reset_Levels();
    return 1;
  }
  return Advance_Directions() || Advance_Selection() ? 1 : 0;
}

int Next_Lkom_Selection(int reset) {
  if (reset) return Next_Lkom_Candidate(1);
  Reset_Directions();
  return Advance_Selection() ? 1 : 0;
}
