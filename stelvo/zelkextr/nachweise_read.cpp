// Reader of the check section "NACHWEISE-2003" (versions 3 to 5) into a new
// current check list; the previous list stays current when the read fails.
#include <cstdio>

#include "stelvo/core/datafile.h"
#include "stelvo/core/texttool.h"
#include "stelvo/zelkextr/check_module.h"
#include "stelvo/zelkextr/load_lists.h"
#include "stelvo/zelkextr/lk_situation.h"
#include "stelvo/zelkextr/load_model.h"
#include "stelvo/zelkextr/nachweis_data.h"
#include "stelvo/zelkextr/nachweis_parameter.h"
#include "stelvo/zelkextr/nachweis_walk.h"
#include "stelvo/zelkextr/nachweise_section.h"
#include "stelvo/zelkextr/zeilen_tabelle.h"

namespace {

constexpr int kMakerDataType = 0;
// Start of counter_a, which numbers the combinations of checks whose host flags lack bit 1; the
// first one gets 1000001.
constexpr int kNoHookStart = 1000000;

// Values may be spread over lines, since the blank in the format skips any white space. On failure
// the elements before the bad one are already overwritten.
bool Ints(FILE* f, int* values, int n) {
  for (int i = 0; i < n; ++i)
    if (std::fscanf(f, " %d", &values[i]) != 1) return false;
  return true;
}
// Bounds a count before it is used for loops or storage, so a damaged section fails here.
bool Count(FILE* f, int* n) { return Ints(f, n, 1) && *n >= 0 && *n <= NACHWEISE_MAX_COUNT; }

// A name between « and », trailing blanks cut; a missing or empty one fails.
bool Name(FILE* f, char* name) {
  if (Read_Quoted_String(f, name) <= 0) return false;
  Trim_Blanks(name, 2);
  return true;
}

// Flags of a rule or combination for the action type code of the target's
// action.
int Type_Flags(int kind, const void* target) {
  // The two kinds reach the action differently: an action is the target itself, a load case leads
  // to it through its owner. A load case without an owner adds no flags.
  const Einwirkung* action = kind == KIND_EINWIRKUNG ? static_cast<const Einwirkung*>(target)
                                                     : static_cast<const Lastfall*>(target)->owner;
  if (!action) return 0;
  return action->kind == 6 ? COMBI_TYPE6 : action->kind == 7 ? COMBI_TYPE7 : 0;
}

// Entry i of the line-record table: the object's id, no pairs, ten values.
bool Fill_Entry(NachweisZeilenTabelle* table, int i, int id, const int* values) {
  int* entry = Get_Zeile_For_Write(table, i);
  if (!entry) return false;
  entry[0] = id;
  // -1 marks an entry without pairs; the writer tests for a negative value here before it looks up
  // a pair.
  entry[1] = -1;
  for (int k = 0; k < 10; ++k) entry[2 + k] = values[k];
  return true;
}

// State of one read. The counters and rules_before run on from check to check, so the checks must
// be read in file order with the same Reader.
struct Reader {
  FILE* f;
  Nachweisgruppe* list;
  int version;
  int counter_a = kNoHookStart;
  int counter_b = 0;
  int rules_before = 0;

  void* Target(int kind, int number) const {
    // The sign matters only for load cases: -3 stands for imperfection number 3 and is turned into
    // its id before the search.
    if (kind == KIND_EINWIRKUNG) return Find_Einwirkung_By_Number(Current_Einwirkungsgruppe, number);
    return Find_Lastfall_By_Number_All(Current_Einwirkungsgruppe,
                                       number < 0 ? Imperfektion_Id_Of(-number) : number);
  }

  bool Check(int k);
  bool Data(Nachweis* check);
  bool Rule(Nachweis* check, NachweisZeilenTabelle* table, int j);
  bool Combination(Nachweis* check, NachweisZeilenTabelle* table, int index, int* counter);
  bool Group(Nachweis* check, int* counter);
  void Trailer();
};

NachweisZeilenTabelle* Table_Of(Nachweis* check) {
  if (!check->data || !check->data_type || check->data_type->id != kMakerDataType) return nullptr;
  return static_cast<NachweisZeilenTabelle*>(check->data->ext);
}

// Reads the block between a check's name and its rules: three lists whose values are dropped, then
// the check's data integers. Everything must be consumed, or the next record would start at the
// wrong number.
bool Reader::Data(Nachweis* check) {
  int lists[1];
  for (int l = 0; l < 3; ++l) {
    int n;
    if (!Count(f, &n)) return false;
    for (int i = 0; i < n; ++i)
      if (!Ints(f, lists, 1)) return false;
  }
  int m;
  if (!Count(f, &m)) return false;
  int values[NACHWEISE_MAX_DATA];
  for (int i = 0; i < m; ++i) {
    int v;
    if (!Ints(f, &v, 1)) return false;
    // Surplus values are read but not stored. With 25 in the file the first 20 are kept, and m is
    // cut to 20 below so that the mapping stays inside the array.
    if (i < NACHWEISE_MAX_DATA) values[i] = v;
  }
  if (m > NACHWEISE_MAX_DATA) m = NACHWEISE_MAX_DATA;
  NachweisData* data = check->data;
  Map_Check_Data_From_File(check->check_type, values, m, data ? data->ints : nullptr, data ? data->n_ints : 0);
  return true;
}

// The record holds the id, the line count, the kind code and ten further values, then the name.
// The ten values go into the table unchanged, so the writer can put them out again.
bool Reader::Rule(Nachweis* check, NachweisZeilenTabelle* table, int j) {
  int v[13];
  char name[100];
  if (!Ints(f, v, 13) || !Name(f, name) || v[1] < 0 || v[1] > NACHWEISE_MAX_COUNT) return false;
  if (table && !Fill_Entry(table, j, v[0], v + 3)) return false;
  // v[5] is the third of the ten values and decides for the whole rule whether its lines name load
  // cases or actions.
  const int kind = v[5] == 1 ? KIND_LASTFALL : KIND_EINWIRKUNG;
  int flags = kind | (v[2] == 1 ? EXTR_KIND_1 : 0) | (v[3] == 4 ? EXTR_CODE_4 : 0);
  // The value given to the rule is a number running through all checks: if the first check has 3
  // rules, the first rule of the second gets 4.
  Extremierung* rule = Create_Extremierung(flags, v[0], rules_before + 1 + j, name);
  // Until the append succeeds the rule belongs to no list and has to be freed here. Later failures
  // leave it in the check, which goes away with the half-read list.
  if (!rule || !Append_Extremierung(check, rule)) {
    Free_Extremierung(rule);
    return false;
  }
  rule->owner = check;
  for (int i = 0; i < v[1]; ++i) {
    int number;
    double psi_leit, psi_begleit, gamma_b, gamma_a;
    // The file puts the leading psi and gamma_b first, while Add_Extremierung_Line takes gamma_a,
    // gamma_b, psi_begleit, psi_leit; keep the names matched when changing either.
    if (std::fscanf(f, " %d%lf%lf%lf%lf", &number, &psi_leit, &psi_begleit, &gamma_b, &gamma_a) != 5) return false;
    void* target = Target(kind, number);
    if (!target || !Add_Extremierung_Line(rule, kind, target, gamma_a, gamma_b, psi_begleit, psi_leit)) return false;
    // The flags pile up over the lines, so one line with an action of kind 6 or 7 is enough to
    // mark the rule.
    rule->header.type |= Type_Flags(kind, target);
  }
  return true;
}

// Same pattern as Rule, but the lines always name load cases, and the value comes from the counter
// that Check selected.
bool Reader::Combination(Nachweis* check, NachweisZeilenTabelle* table, int index, int* counter) {
  int v[12];
  char name[100];
  if (!Ints(f, v, 12) || !Name(f, name) || v[1] < 0 || v[1] > NACHWEISE_MAX_COUNT) return false;
  int* pairs = nullptr;
  if (table) {
    if (!Fill_Entry(table, index, v[0], v + 2)) return false;
    // Room for all pairs is taken before the lines are read; a combination without lines keeps the
    // -1 in its entry.
    if (v[1] > 0 && !(pairs = Get_Zeile_Paare_For_Write(table, index, v[1]))) return false;
  }
  Lastkollektiv* c = Create_Lastkollektiv(KIND_LASTFALL, v[0], ++*counter, name);
  if (!c || !Append_Lastkollektiv(check, c)) {
    Free_Lastkollektiv(c);
    return false;
  }
  c->owner = check;
  for (int k = 0; k < v[1]; ++k) {
    int number, pair_value;
    double faktor2, faktor;
    if (std::fscanf(f, " %d%d%lf%lf", &number, &pair_value, &faktor2, &faktor) != 4) return false;
    // The number is stored as it stands in the file, with its sign, because the writer compares it
    // with Target_Number of the line.
    if (pairs) {
      pairs[2 * k] = number;
      pairs[2 * k + 1] = pair_value;
    }
    void* target = Target(KIND_LASTFALL, number);
    if (!target || !Add_Lastkollektiv_Line(c, KIND_LASTFALL, target, faktor, faktor2)) return false;
    c->header.type |= Type_Flags(KIND_LASTFALL, target);
  }
  return true;
}

bool Reader::Group(Nachweis* check, int* counter) {
  // Zeroed because version 3 has no eleventh integer; v[10] is then 0.
  int v[11] = {};
  char name[100];
  if (!Ints(f, v, 10) || (version > 3 && !Ints(f, &v[10], 1)) || !Name(f, name) || v[2] < 0 ||
      v[2] > LKGEN_MAX_ROWS)
    return false;
  LkGeneratorParameter* p = Create_LkGeneratorParameter(v[2], 0, 0, 0);
  if (!p) return false;
  // The group takes the next free number without using it up, and its combinations are counted
  // below. With the counter at 1000002 and 5 combinations, the group gets 1000003 and the counter
  // ends at 1000007.
  LastkollektivGruppe* group = Create_LastkollektivGruppe(0, v[0], *counter + 1, name, LKGEN_BY_SITUATION, p);
  if (!group || !Append_LastkollektivGruppe(check, group)) {
    Free_LastkollektivGruppe(group);
    return false;
  }
  group->owner = check;
  Set_LkGenerator_Head(p, v + 1);
  if (!Read_LkGenerator_Rows(f, p, true, true)) return false;
  // The check module generates the group's combinations now.
  *counter += Count_Gruppe_Lastkollektive(group);
  return true;
}

// Reads one check in the fixed order of the section: head, data, rules, combinations, groups,
// text. The check is appended to the list first, so any later failure can return at once and leave
// the freeing to the caller.
bool Reader::Check(int k) {
  int v[9];
  char name[100];
  if (!Ints(f, v, 9) || !Name(f, name)) return false;
  const int n_rules = v[3], n_combinations = v[4], n_groups = v[5];
  if (n_rules < 0 || n_combinations < 0 || n_groups < 0 || n_rules > NACHWEISE_MAX_COUNT ||
      n_combinations > NACHWEISE_MAX_COUNT || n_groups > NACHWEISE_MAX_COUNT)
    return false;
  const int flags = (n_rules > 0 ? NACHWEIS_HAS_EXTREMIERUNGEN : 0) | (n_combinations > 0 ? NACHWEIS_HAS_LASTKOLLEKTIVE : 0) |
                    (n_groups > 0 ? NACHWEIS_HAS_GRUPPEN : 0) | (v[2] == 0 ? NACHWEIS_INACTIVE : 0);
  Nachweis* check = Create_Nachweis(flags, v[0], k, name, v[1], nullptr);
  if (!check || !Append_Nachweis(list, check)) {
    Free_Nachweis(check);
    return false;
  }
  if (!Data(check)) return false;
  // The hook sees the check with its data already mapped but without rules, combinations or
  // groups. Without a hook the flags are 0 and counter_a is used.
  const int host_flags = Load_Check_Host.nachweis_flags_hook ? Load_Check_Host.nachweis_flags_hook(check) : 0;
  int* counter = host_flags & 1 ? &counter_b : &counter_a;
  NachweisZeilenTabelle* table = Table_Of(check);
  // Rules take the entries from 0 and combinations follow: with 3 rules, combination 0 has entry
  // 3. The writer relies on the same numbering.
  if (table && !Reserve_Zeilen(table, n_rules + n_combinations)) return false;
  for (int j = 0; j < n_rules; ++j)
    if (!Rule(check, table, j)) return false;
  for (int b = 0; b < n_combinations; ++b)
    if (!Combination(check, table, n_rules + b, counter)) return false;
  for (int g = 0; g < n_groups; ++g)
    if (!Group(check, counter)) return false;
  // Only version 5 has the text; reading it in older sections would swallow the start of the next
  // record.
  if (version == 5) QMUParam_Set_Text(Read_Long_Text(f), &check->header);
  rules_before += n_rules;
  return true;
}

// The list parameters: a record that cannot be read whole goes back to its
// defaults; the snow flag read before is kept either way.
void Reader::Trailer() {
  int snow;
  // A missing trailer is no error: the checks stay valid and the parameters remain as the new list
  // has them.
  if (std::fscanf(f, " Snow: %d", &snow) != 1) return;
  if (snow)
    Load_Check_Host.editor_options |= 4;
  else
    Load_Check_Host.editor_options &= ~4;
  if (!list->params || !list->param_type || list->param_type->id != 100) return;
  auto* p = static_cast<NachweisParameter*>(list->params);
  // Reading goes into a copy, so a record that breaks off halfway leaves no mixture of old and new
  // values behind. In version 3 the Holz and more values stay as they were in the list.
  NachweisParameter r = *p;
  double g[8];
  bool ok = std::fscanf(f, " Para: %d %d %lf %lf %lf %lf %lf %lf %lf %lf", &r.para_1, &r.para_2, &g[0], &g[1], &g[2],
                        &g[3], &g[4], &g[5], &g[6], &g[7]) == 10;
  if (ok && version > 3) {
    double* h = r.holz;
    double* m = r.more;
    ok = std::fscanf(f, " Holz: %d %d %d %d %lf %lf %lf %lf", &r.holz_int[0], &r.holz_int[1], &r.holz_int[2],
                     &r.holz_int[3], &h[0], &h[1], &h[2], &h[3]) == 8;
    for (int i = 0; ok && i < 5; ++i) ok = std::fscanf(f, " %lf", &r.holz_kmod[i]) == 1;
    ok = ok && std::fscanf(f, " more: %d %lf %lf %lf %lf %lf %lf", &r.more_int, &m[0], &m[1], &m[2], &m[3], &m[4],
                           &m[5]) == 7;
  }
  // The file has its own order of the eight gammas; the index function maps it, here and in the
  // writer.
  if (ok)
    for (int k = 0; k < 8; ++k) r.gamma[Nachweis_Gamma_File_Index(k)] = g[k];
  *p = ok ? r : Nachweis_Parameter_Defaults();
  // Set after the assignment above, which would otherwise overwrite it with the copied or default
  // value.
  p->snow = snow;
}

}  // namespace

int Read_NACHWEISE_2003(FILE* stream) {
  if (!stream) return 0;
  Nachweisgruppe* previous = Current_Nachweisgruppe;
  Nachweisgruppe* list = Create_Nachweisgruppe();
  if (!list) return 0;
  // The generators asked while reading work on the current list.
  Current_Nachweisgruppe = list;
  Reader r{stream, list, 0};
  int n = 0;
  // The tests run in order and stop at the first failure, so the version is read only after a
  // valid count. A count of 0 is valid and gives an empty list.
  bool ok = Seek_Keyword_Int("NACHWEISE-2003", stream, &n) == 1 && n >= 0 && n <= NACHWEISE_MAX_COUNT &&
            Ints(stream, &r.version, 1) && r.version >= 3 && r.version <= 5;
  for (int k = 1; ok && k <= n; ++k) ok = r.Check(k);
  if (!ok) {
    // The old list becomes current again before the new one is freed, so the global pointer does
    // not point at freed memory.
    Current_Nachweisgruppe = previous;
    Free_Nachweisgruppe(list);
    return 0;
  }
  r.Trailer();
  // The old list is given up only here, when nothing can fail any more.
  Free_Nachweisgruppe(previous);
  return 1;
}
