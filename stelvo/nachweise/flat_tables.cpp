// The flat load tables (see flat_tables.h).
#include "stelvo/nachweise/flat_tables.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/fonts/font.h"
#include "stelvo/core/alloc.h"
#include "stelvo/core/datafile.h"
#include "stelvo/core/texttool.h"
#include "stelvo/nachweise/nachweis_settings.h"
#include "stelvo/zelkextr/check_module.h"

namespace {

constexpr int LIST_FONT = 4096;
constexpr int FIRST_GROUP_CODE = 11;

// Shared by every function below. Folders and load cases hold raw pointers into the action and
// folder arrays, so the filling order is actions, folders, load cases, imperfections, then
// Finish_Flat_Load_Tables. highest_group starts at 10, the value a finish without any
// group-forming folder also gives.
Flat_Load_Tables tables = [] {
  Flat_Load_Tables t = {};
  t.highest_group = FIRST_GROUP_CODE - 1;
  return t;
}();

int Label_Width(const char* label) { return Text_Width_In_RFont(label, LIST_FONT); }

// "%d: %s" of the number and the trimmed name, cut to 30 characters.
void Number_Label(char (&label)[31], int number, const char* name) {
  // The size includes the terminator and the number takes its share: "12: " leaves 26 characters
  // for the name. A null name gives just the number and colon.
  std::snprintf(label, sizeof label, "%d: %s", number, Trim_Copy(name ? name : ""));
}

// Frees the table's array and makes room for n entries (none for n <= 0).
template <typename T>
void Reset(T*& array, int& count, int& capacity, int n) {
  // Entries of other tables may point into the freed array, so whoever sets up actions or folders
  // again must also refill the tables that refer to them. For n <= 0 the array stays null, which
  // the add functions test first.
  Free_If_Set(array);
  array = nullptr;
  count = 0;
  capacity = n;
  if (n > 0) array = static_cast<T*>(QMUCalloc(QMU_TAG, n, sizeof(T)));
}

// Linear search; with duplicate numbers the first entry wins. An empty table has count 0, so its
// null array is not read.
template <typename T>
T* Find(T* array, int count, int number) {
  for (int i = 0; i < count; ++i)
    if (array[i].number == number) return &array[i];
  return nullptr;
}

}  // namespace

const Flat_Load_Tables* Get_Flat_Load_Tables() { return &tables; }
Flat_Load_Tables* Flat_Load_Tables_For_Update() { return &tables; }

void Init_Flat_Einwirkungen(int n) {
  Reset(tables.actions, tables.n_actions, tables.cap_actions, n);
  tables.action_width = 0;
  tables.n_variable = 0;
}

void Add_Flat_Einwirkung(int number, const char* name, int kind, int category, int code_a, int duration,
                         int code_b) {
  // The array never grows: entries beyond the announced number are dropped silently, and pointers
  // to entries stay valid until the next init.
  if (!tables.actions || tables.n_actions >= tables.cap_actions) return;
  FlatEinwirkung& e = tables.actions[tables.n_actions];
  e = {};
  e.index = tables.n_actions;
  e.number = number;
  Number_Label(e.label, number, name);
  e.kind = kind;
  e.category = category;
  e.code_a = code_a;
  e.duration = duration;
  e.code_b = code_b;
  // Kinds 99 and 100 count here too: actions of kinds 1, 2 and 99 give 2.
  if (kind > 1) tables.n_variable++;
  tables.action_width = std::max(tables.action_width, Label_Width(e.label));
  tables.n_actions++;
}

void Init_Flat_Lastfallordner(int n) {
  Reset(tables.folders, tables.n_folders, tables.cap_folders, n);
  tables.folder_width = 0;
}

void Add_Flat_Lastfallordner(const char* name, int action_index, int parent_index, int type_code, int own_index) {
  if (!tables.folders || tables.n_folders >= tables.cap_folders) return;
  // action_index is a position in the action table, not an action number, so the actions must
  // already be there. A folder with an index outside is dropped.
  if (action_index < 0 || action_index >= tables.n_actions) return;
  FlatLastfallordner& o = tables.folders[tables.n_folders];
  o = {};
  o.type_code = type_code;
  o.own_index = own_index;
  o.parent_index = parent_index;
  o.action = &tables.actions[action_index];
  std::snprintf(o.label, sizeof o.label, "%s", Trim_Copy(name ? name : ""));
  tables.folder_width = std::max(tables.folder_width, Label_Width(o.label));
  tables.n_folders++;
}

void Init_Flat_Lastfaelle(int n) {
  Reset(tables.cases, tables.n_cases, tables.cap_cases, n);
  tables.case_width = 0;
}

void Add_Flat_Lastfall(int number, const char* name, int action_index, int group) {
  if (!tables.cases || tables.n_cases >= tables.cap_cases) return;
  if (action_index < 0 || action_index >= tables.n_actions) return;
  FlatLastfall& l = tables.cases[tables.n_cases];
  l = {};
  l.number = number;
  l.unfavourable = 1;
  l.action = &tables.actions[action_index];
  l.group_code = group;
  // A negative group names a folder by its running number: -3 looks for own_index 2, since 3 - 1 =
  // 2. The match goes by own_index and not by table position, so a dropped folder doesn't shift
  // the others.
  if (group < 0) {
    for (int i = 0; i < tables.n_folders; ++i)
      if (tables.folders[i].own_index == -group - 1) {
        l.folder = &tables.folders[i];
        break;
      }
    // Holds until Finish_Flat_Load_Tables copies the folder's code; if no folder matched, the load
    // case stays in group 0.
    l.group_code = 0;
  }
  Number_Label(l.label, number, name);
  tables.case_width = std::max(tables.case_width, Label_Width(l.label));
  tables.n_cases++;
}

void Init_Flat_Imperfektionen(int n) {
  Reset(tables.imperfections, tables.n_imperfections, tables.cap_imperfections, n);
  // Imperfections share case_width with the load cases and only widen it. Init_Flat_Lastfaelle
  // sets it to 0 and so has to run before this.
  if (n > 0) tables.case_width = std::max(tables.case_width, Label_Width("Imperfektionen"));
}

void Add_Flat_Imperfektion(int number, const char* name) {
  if (!tables.imperfections || tables.n_imperfections >= tables.cap_imperfections) return;
  FlatImperfektion& m = tables.imperfections[tables.n_imperfections];
  m = {};
  m.number = number;
  // Only the label shows the number negated: imperfection 3 reads "-3: ..." but is stored, and
  // found, as 3.
  Number_Label(m.label, -number, name);
  tables.case_width = std::max(tables.case_width, Label_Width(m.label));
  tables.n_imperfections++;
}

void Finish_Flat_Load_Tables() {
  FlatLastfallordner* f = tables.folders;
  const int n = tables.n_folders;
  for (int i = 0; i < n; ++i) {
    // A negative parent_index means no parent. The search below covers the whole table because a
    // parent may stand after its child.
    if (f[i].parent_index < 0) continue;
    for (int j = 0; j < n; ++j)
      if (j != i && f[j].own_index == f[i].parent_index) {
        f[i].parent = &f[j];
        break;
      }
  }
  // Codes are given out in table order from 11, clear of the groups 1 ... 10 that load cases bring
  // along themselves. Folder types 1, 0, 1 get 11, 0, 12, and highest_group becomes 12.
  int code = FIRST_GROUP_CODE;
  for (int i = 0; i < n; ++i) {
    const int t = f[i].type_code;
    f[i].group_code = t == 1 || (t > 100 && Is_Lastfall_Action_Code(t)) ? code++ : 0;
  }
  tables.highest_group = code - 1;
  // Must come before the last loop, while group_code is still the code the folder itself forms.
  for (int i = 0; i < tables.n_cases; ++i)
    if (tables.cases[i].folder) tables.cases[i].group_code = tables.cases[i].folder->group_code;
  // The parents' codes are read before any folder takes its parent's code.
  for (int i = 0; i < n; ++i) f[i].parent_index = f[i].parent ? f[i].parent->group_code : 0;
  // From here a folder's group_code is the group it lies in. With folder B (12) inside folder A
  // (11), load cases in B keep 12, B ends with 11 and A with 0. Run this function once per
  // filling, because parent_index no longer holds an own index afterwards.
  for (int i = 0; i < n; ++i) f[i].group_code = f[i].parent_index;
}

FlatEinwirkung* Find_Flat_Einwirkung(int number) { return Find(tables.actions, tables.n_actions, number); }
FlatLastfall* Find_Flat_Lastfall(int number) { return Find(tables.cases, tables.n_cases, number); }
FlatImperfektion* Find_Flat_Imperfektion(int number) {
  return Find(tables.imperfections, tables.n_imperfections, number);
}

const char* Action_Type_Name(int code) {
  static const char* const names[] = {
      "Eigengewicht G1", "Eigengewicht G2", "Eigengewicht G3", "horizontaler Erddruck",
      "Vorspannung mit sofortigem Verbund", "Vorspannung mit nachträgl. Verbund",
      "wahrscheinliche Stützensenkung", "mögliche Stützensenkung", "Lagerwechsel",
      "alt. gleichmäßige Temperatur", "alt. ungleichmäßige Temperatur", "alternative Windlast",
      "Restflächenlast (p=3.0 kN/m2)", "Gehwegflächenlast (p=5.0 kN/m2)", "alternative Spur", "Hauptspur",
      "Flächenüberlast einer Hauptspur", "Tandem-Stellung einer Hauptspur", "alternative Erdbebenlast",
      "alternative Sonderlast", "Fahrzeug LM3", "alternative Eisenbahnlasttypen", "alternative UIC71-Stellungen",
      "alternative SW/0-Stellungen", "alternative SW/2-Stellungen", "verbundlose Vorspannung",
      "externe Vorspannung",
  };
  // Code 101 is entry 0 and 127 entry 26; the range test and the 27 names must change together.
  return code >= 101 && code <= 127 ? names[code - 101] : nullptr;
}

int Count_Flat_Folders_Of_Type(int type_code) {
  const Flat_Load_Tables* t = Get_Flat_Load_Tables();
  int n = 0;
  for (int i = 0; t->folders && i < t->n_folders; ++i) n += t->folders[i].type_code == type_code;
  return n;
}

// Counts by the load case's direct folder only; a parent folder of the type doesn't count.
int Count_Flat_Folder_Cases_Of_Type(int type_code) {
  const Flat_Load_Tables* t = Get_Flat_Load_Tables();
  int n = 0;
  for (int i = 0; t->cases && i < t->n_cases; ++i) n += t->cases[i].folder && t->cases[i].folder->type_code == type_code;
  return n;
}

int Normalize_Lastfall_Factor_Columns(int value) {
  Flat_Load_Tables* t = Flat_Load_Tables_For_Update();
  for (int i = 0; t->cases && i < t->n_cases; ++i) {
    FlatLastfall& l = t->cases[i];
    if (!l.selected) continue;
    Flat_Lastfall_Faktoren& k = l.faktoren;
    // F is split so that one column is 1 and the product is exact: 1.5 becomes 1 x 1.5, 0.8
    // becomes 0.8 x 1. An F of 0 counts as not entered and sets all three columns to 1.
    if (t->faktor_produkt_modus) {
      if (k.f == 0.0) k = {1.0, 1.0, 1.0};
      else if (k.f >= 1.0) k.f1 = 1.0, k.f2 = k.f;
      else k.f1 = k.f, k.f2 = 1.0;
    } else {
      // A zero column counts as not entered: 0 and 1.35 become 1 x 1.35 = 1.35. A newly added load
      // case, all zero, ends with 1 throughout.
      if (k.f1 == 0.0) k.f1 = 1.0;
      if (k.f2 == 0.0) k.f2 = 1.0;
      k.f = k.f1 * k.f2;
    }
  }
  return value;
}

// Entry pointers taken before this call must not be used after it, since each init frees its
// table's old array.
void Build_Flat_Tables_From_Load_Structure() {
  const Load_Structure_Ops* ops = Get_Load_Structure_Module();
  if (ops->build_flat_tables) ops->build_flat_tables(0);
}
