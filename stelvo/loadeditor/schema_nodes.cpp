// Node conventions of the load-scheme generators (see schema_nodes.h).
#include "stelvo/loadeditor/schema_nodes.h"

#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "stelvo/core/texttool.h"

namespace {

// Counters of the current run only; the keys continue in the lists' last_key instead.
struct Run_State {
  int imperfections;  // made in this run
  int groups;         // alternative groups taken in this run
  int failed;
};
// One state for all schemes, so runs cannot be nested: a second Begin_Schema_Run would reset the
// counters and the failure mark of the first.
Run_State run = {};

template <class T>
int Largest_Key(const Node_List<T>& list) {
  // Starting at 0 makes the first key in an empty list 1.
  int largest = 0;
  for (const T* n = list.head; n; n = n->next)
    if (n->key > largest) largest = n->key;
  return largest;
}

// The creator's node, or null (and the run failed) when it answered null or
// the run has failed before.
template <class T>
T* Create(T* (*creator)()) {
  // The failure mark is kept until the next Begin_Schema_Run, so after one refusal no creator is
  // called again in this run.
  if (run.failed) return nullptr;
  T* node = creator();
  if (!node) run.failed = 1;
  return node;
}

// Null text counts as empty. The field size N bounds the copy, so the result is cut to N - 1
// characters if needed and always terminated.
template <int N>
void Set_Padded(char (&field)[N], const char* text, int length) {
  static_assert(N > 0);
  std::snprintf(field, N, "%s", Pad_Copy(text ? text : "", length));
}

}  // namespace

// The last keys are taken from the nodes present, so they can also go down: with keys 3, 7 and 5
// in the list the next key is 8, even if last_key stood at 12. The imperfections' last key is left
// as it is.
void Begin_Schema_Run() {
  Load_Structure* s = Get_Load_Structure();
  s->einwirkungen.last_key = Largest_Key(s->einwirkungen);
  s->lastfaelle.last_key = Largest_Key(s->lastfaelle);
  run = {};
}

EinwirkungNode* Make_Schema_Einwirkung(const char* name, int type, int subtype) {
  EinwirkungNode* e = Create(Create_EinwirkungNode);
  if (!e) return nullptr;
  Node_List<EinwirkungNode>& list = Get_Load_Structure()->einwirkungen;
  // Raised only once the node exists, so a refused node uses up no key here.
  e->key = ++list.last_key;
  e->number = e->key;
  Set_Padded(e->name, name, EINWIRKUNG_NAME_LENGTH);
  e->type = type;
  e->subtype = subtype;
  e->tree_flags = TREE_ITEM_OPEN;
  e->tree_item = 0;
  return e;
}

// The action is not checked: if making it failed in this run, Create refuses the folder as well.
LastfallordnerNode* Make_Schema_Ordner(const char* name, int type, int subtype, LastfallordnerNode* parent,
                                       EinwirkungNode* einwirkung) {
  LastfallordnerNode* o = Create(Create_LastfallordnerNode);
  if (!o) return nullptr;
  Set_Padded(o->name, name, ORDNER_NAME_LENGTH);
  o->type = type;
  o->subtype = subtype;
  o->tree_flags = TREE_ITEM_OPEN;
  o->parent = parent;
  o->einwirkung = einwirkung;
  o->tree_item = 0;
  return o;
}

LastfallNode* Make_Schema_Lastfall(const char* name, EinwirkungNode* einwirkung, LastfallordnerNode* ordner,
                                   int mode, int group) {
  LastfallNode* l = Create(Create_LastfallNode);
  if (!l) return nullptr;
  Node_List<LastfallNode>& list = Get_Load_Structure()->lastfaelle;
  l->key = ++list.last_key;
  l->number = l->key;
  Set_Padded(l->name, name, EINWIRKUNG_NAME_LENGTH);
  l->mode = mode;
  l->group = group;
  l->ordner = ordner;
  l->einwirkung = einwirkung;
  l->tree_item = 0;
  return l;
}

ImperfektionNode* Make_Schema_Imperfektion() {
  ImperfektionNode* m = Create(Create_ImperfektionNode);
  if (!m) return nullptr;
  Node_List<ImperfektionNode>& list = Get_Load_Structure()->imperfektionen;
  m->key = ++list.last_key;
  // Key and number may differ: with a last key of 4, the first imperfection of a run gets key 5,
  // number 1 and the name "Imperfektion (1)".
  m->number = ++run.imperfections;
  Set_Padded(m->name, Schema_Text("Imperfektion (%d)", m->number).c_str(), EINWIRKUNG_NAME_LENGTH);
  m->type = 1;
  m->factor_count = 0;
  m->option = 1;
  m->eigenform = 1;
  m->ausmitte = 0.0;
  m->kriechzahl = 2.5;
  m->factors = nullptr;
  m->tree_item = 0;
  return m;
}

int Next_Schema_Group(const char* name) {
  if (run.failed) return 0;
  // The counter stops at the last entry, so an eleventh group gets number 10 again and its name
  // replaces the one stored there.
  if (run.groups < ALTERNATIVGRUPPEN) ++run.groups;
  const int g = run.groups;
  char* entry = Get_Load_Structure()->alternativgruppen[g - 1];
  // The letter follows from the number: group 3 is stored in entry 2 and starts with "C: ".
  std::snprintf(entry, sizeof Get_Load_Structure()->alternativgruppen[0], "%c: %s", 'A' + g - 1,
                Pad_Copy(name ? name : "", GRUPPEN_NAME_LENGTH));
  return g;
}

void Make_Schema_Einwirkung_Mit_Lastfaellen(double count, const char* action, int type, int subtype,
                                            const char* lastfall, int alternative, const char* group_name) {
  // Settled before anything is made, so a count of 0 uses up neither an action key nor a group.
  const int n = Schema_Item_Count(count);
  if (n == 0) return;
  EinwirkungNode* e = Make_Schema_Einwirkung(action, type, subtype);
  const int mode = alternative ? LASTFALL_ALTERNATIV : LASTFALL_ADDITIV;
  // Additive load cases carry group 1 without taking it from the counter; the mode distinguishes
  // them from the members of alternative group 1. After a failure the group is 0, but then no load
  // case is made either.
  const int group = alternative ? Next_Schema_Group(group_name) : 1;
  for (int k = 1; k <= n; ++k)
    if (!Make_Schema_Lastfall(Schema_Text(lastfall, k).c_str(), e, nullptr, mode, group)) return;
}

int Schema_Item_Count(double count) {
  if (!(count > 0)) return 0;  // NaN too
  const double items = std::ceil(count);
  // Converting a double beyond the int range would be undefined, so such counts end at INT_MAX.
  return items >= INT_MAX ? INT_MAX : static_cast<int>(items);
}

int Schema_Lane_Count(double count) {
  const int lanes = Schema_Item_Count(count);
  return lanes < SCHEMA_LANES ? lanes : SCHEMA_LANES;
}

// Texts are cut to 127 characters. The result is a temporary string: its c_str() holds until the
// end of the full expression, enough for passing it straight to a Make_Schema_* call but not for
// keeping the pointer.
std::string Schema_Text(const char* format, ...) {
  char text[128];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  return text;
}

// Generators call this after a failed run too, so the folders that were made still get their
// numbers.
void End_Schema_Run(int norm) {
  Number_Ordner();
  Get_Load_Structure()->norm = norm;
}
