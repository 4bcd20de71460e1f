// Records of the check model: resolvers, constructors, destructors, the four
// lists and the removal of lines and nested rules.
#include "stelvo/zelkextr/nachweis_model.h"

#include "stelvo/core/alloc.h"
#include "stelvo/zelkextr/lk_generator.h"
#include "stelvo/zelkextr/load_lists.h"
#include "stelvo/zelkextr/nachweis_data_type.h"
#include "stelvo/zelkextr/nachweis_parameter.h"

namespace {

// Value set sizes shared by rules and combinations. A group has no value set of its own and
// reaches one only through its envelope rule.
constexpr int VALUE_INTS = 10;
constexpr int VALUE_DOUBLES = 10;

// The entries follow the field order of Check_Model_Resolvers: parameters, check data, generator.
// Resolve falls back on this record slot by slot, so none of its slots may be null.
const Check_Model_Resolvers kDefaults = {Get_Nachweis_Param_Type, Get_Nachweis_Data_Type, Get_Lkgruppe_Type};
// What the host installs: the resolvers that record creation consults, and a
// second record that it does not consult.
struct Check_Model_Hooks {
  const Check_Model_Resolvers* resolvers;
  const Check_Model_Resolvers* second_resolvers;
};
// Both pointers start at the defaults, but later they differ: resolvers may become null,
// second_resolvers may not.
Check_Model_Hooks hooks = {&kDefaults, &kDefaults};

// No constructor runs here, so T must stay a plain struct. The creators set only some fields and
// rely on the zeroed memory for the rest: empty arrays, null owner, null parent.
template <class T>
T* Alloc_Record() {
  return static_cast<T*>(QMUCalloc(QMU_TAG, 1, static_cast<int>(sizeof(T))));
}

// Last step of the free functions and the way out of a failed creation. It releases only the
// header and the record itself, so lists, values, params and envelope must be gone before. The
// null result has the record's pointer type, which lets a creator clean up and return in one
// expression.
template <class T>
T* Abandon(T* object) {
  QMUParam_Free(&object->header);
  QMUFree(QMU_TAG, object);
  return nullptr;
}

// Attached data can only be released through its type record; without a type or a Free entry it is
// left alone.
void Free_Data(const Check_Model_Type* type, void* data) {
  if (data && type && type->Free) type->Free(data, type);
}
void Free_Params(const LkGeneratorType* type, void* params) {
  if (params && type && type->Free) type->Free(params, type);
}

// A headed record with a value set of ten ints and ten doubles.
template <class T>
T* Create_Valued(int flags, int id, int value, const char* name) {
  auto* object = Alloc_Record<T>();
  if (!object) return nullptr;
  // The values are released even if QMUParam_Set failed and they were never sized, which works
  // because the record starts zeroed.
  if (!QMUParam_Set(flags, id, value, name, &object->header) ||
      !QMUParam_Values_Resize(&object->values, VALUE_INTS, VALUE_DOUBLES, 0)) {
    QMUParam_Values_Free(&object->values);
    return Abandon(object);
  }
  return object;
}

// Takes over the object in either case: it ends up in the array, or it is released and the answer
// is null. Callers must not touch the object after a null.
template <class T>
T* Appended(Ptr_Array* array, T* object, void (*release)(T*)) {
  if (Append_Object(array, object)) return object;
  release(object);
  return nullptr;
}

// Appends a made part to its check and sets its owner; a part that does not
// land is freed.
template <class T>
T* Owned_By(Nachweis* check, Ptr_Array Nachweis::*list, T* part, void (*release)(T*)) {
  // A null part, from a creation that failed, passes straight through as null. The owner is set
  // only once the part is in the list.
  if (!part || !Appended(&(check->*list), part, release)) return nullptr;
  part->owner = check;
  return part;
}

// Lines hold no memory of their own, so a plain free is enough; their targets belong to the load
// model and stay.
template <class Line>
void Free_Lines(Ptr_Array* lines) {
  for (int i = 0; i < lines->count; ++i) QMUFree(QMU_TAG, static_cast<Line*>(lines->items[i]));
  Ptr_Array_Release(lines);
}

// Releases the items first and the array last, since the array is what leads to the items.
template <class T>
void Free_All(Ptr_Array* array, void (*release)(T*)) {
  for (int i = 0; i < array->count; ++i) release(static_cast<T*>(array->items[i]));
  Ptr_Array_Release(array);
}

// Removes and frees the item, searching from the end.
template <class T>
void Remove_From_End(Ptr_Array* array, T* item, void (*release)(T*)) {
  if (!array || !item) return;
  // Compares pointers, not ids or names. An item that is not in this array is neither removed nor
  // freed.
  for (int i = array->count - 1; i >= 0; --i)
    if (array->items[i] == item) {
      // The entry leaves the array before the item is freed, so the array at no time holds a
      // pointer to freed memory.
      Ptr_Array_Remove(array, i);
      release(item);
      return;
    }
}

// Like Remove_From_End, but searches from the front. A line that belongs to another record is not
// found and therefore not freed.
template <class Line>
void Remove_Line(Ptr_Array* lines, Line* line) {
  if (!lines || !line) return;
  for (int i = 0; i < lines->count; ++i)
    if (lines->items[i] == line) {
      Ptr_Array_Remove(lines, i);
      QMUFree(QMU_TAG, line);
      return;
    }
}

template <class Line>
void Remove_Lines_Of(Ptr_Array* lines, const void* target) {
  if (!lines || !target) return;
  // Runs backwards so that a removal does not disturb the indices still to be visited. With
  // targets A, B, A and target A, index 2 goes, index 1 stays and index 0 goes.
  for (int i = lines->count - 1; i >= 0; --i) {
    auto* line = static_cast<Line*>(lines->items[i]);
    if (line && line->target == target) {
      Ptr_Array_Remove(lines, i);
      QMUFree(QMU_TAG, line);
    }
  }
}

}  // namespace

// ---- resolvers ---------------------------------------------------------------

const Check_Model_Type* Get_Nachweis_Param_Type(int) { return Get_Nachweis_Param_Type_Table(); }
// The check type does not choose the record here; one record serves them all. The type still takes
// effect, because New reads it from the check.
const Check_Model_Type* Get_Nachweis_Data_Type(int) { return Get_Nachweis_Data_Type_Table(); }
const LkGeneratorType* Get_Lkgruppe_Type(int generator_id) { return Get_Lkgruppe_Type_By_Id(generator_id); }

const Check_Model_Resolvers* Get_Check_Model_Type_Resolvers() { return hooks.resolvers; }
// Accepts null, which Resolve treats as the defaults. Records that already exist keep the type
// pointer they were made with, so an installed type must stay valid as long as records made
// through it live.
const Check_Model_Resolvers* Install_Check_Model_Resolvers(const Check_Model_Resolvers* record) {
  const Check_Model_Resolvers* previous = hooks.resolvers;
  hooks.resolvers = record;
  return previous;
}
const Check_Model_Resolvers* Get_Check_Model_Resolvers() { return hooks.second_resolvers; }
void Set_Check_Model_Resolvers(const Check_Model_Resolvers* record) {
  // Null is replaced at once here, so this pointer can be followed without a test, unlike
  // hooks.resolvers.
  hooks.second_resolvers = record ? record : &kDefaults;
}

// The slot of the installed record, else the default.
template <class Fn>
auto Resolve(Fn Check_Model_Resolvers::*slot, int id) {
  // Decides for each slot separately: with a record that fills only data_type, check data goes to
  // that function while parameters and generators still use kDefaults. The function found in this
  // way is called without a further test.
  Fn fn = hooks.resolvers && hooks.resolvers->*slot ? hooks.resolvers->*slot : kDefaults.*slot;
  return fn(id);
}

const Check_Model_Type* Resolve_Param_Type(int id) { return Resolve(&Check_Model_Resolvers::param_type, id); }
const Check_Model_Type* Resolve_Data_Type(int id) { return Resolve(&Check_Model_Resolvers::data_type, id); }
const LkGeneratorType* Resolve_Generator_Type(int id) { return Resolve(&Check_Model_Resolvers::generator_type, id); }

// ---- creation and release ---------------------------------------------------------

Nachweisgruppe* Create_Nachweisgruppe() { return Create_Nachweisgruppe_Param(0, 0, 0, nullptr, 0, nullptr); }

Nachweisgruppe* Create_Nachweisgruppe_Param(int flags, int id, int value, const char* name, int param_type_id,
                                            void* params) {
  // Resolved before the allocation, because the type is needed to release the given params even
  // when no list can be made.
  const Check_Model_Type* type = Resolve_Param_Type(param_type_id);
  auto* list = Alloc_Record<Nachweisgruppe>();
  if (!list || !QMUParam_Set(flags, id, value, name, &list->header)) {
    Free_Data(type, params);
    return list ? Abandon(list) : nullptr;
  }
  list->param_type_id = param_type_id;
  list->param_type = type;
  list->params = params;
  // New runs only when no params were given, and after the type fields are set, so that it can
  // read them from the list. If it fails, params is null and only the record is left to free.
  if (!params && type && type->New && !(list->params = type->New(list))) return Abandon(list);
  return list;
}

Nachweis* Create_Nachweis(int flags, int id, int value, const char* name, int check_type, NachweisData* data) {
  const Check_Model_Type* type = Resolve_Data_Type(check_type);
  auto* check = Alloc_Record<Nachweis>();
  // NACHWEIS_GROUP_LIST is added to whatever the caller passes: flags 1 are stored as 0x10000001.
  if (!check || !QMUParam_Set(flags | NACHWEIS_GROUP_LIST, id, value, name, &check->header)) {
    Free_Data(type, data);
    return check ? Abandon(check) : nullptr;
  }
  // Must be set before New is called below: the maker's New reads check_type from the check to
  // create the matching data.
  check->check_type = check_type;
  check->data_type = type;
  check->data = data;
  if (!data && type && type->New && !(check->data = static_cast<NachweisData*>(type->New(check))))
    return Abandon(check);
  return check;
}

Nachweis* New_Nachweis(Nachweisgruppe* list, int flags, int id, int value, const char* name, int check_type,
                       NachweisData* data) {
  if (!list) {
    // Without a list the data is still taken over, so its type is resolved just to release it.
    Free_Data(Resolve_Data_Type(check_type), data);
    return nullptr;
  }
  Nachweis* check = Create_Nachweis(flags, id, value, name, check_type, data);
  // If the append fails, Free_Nachweis also releases the data, whether it was given or made by
  // New.
  return check ? Appended(&list->nachweise, check, Free_Nachweis) : nullptr;
}

Extremierung* Create_Extremierung(int flags, int id, int value, const char* name) {
  return Create_Valued<Extremierung>(flags, id, value, name);
}

Extremierung* New_Extremierung(Nachweis* check, int flags, int id, int value, const char* name) {
  return check ? Owned_By(check, &Nachweis::extremierungen, Create_Extremierung(flags, id, value, name),
                          Free_Extremierung)
               : nullptr;
}

Extremierungszeile* Create_Extremierung_Line(Extremierung* owner, int kind, void* target, double gamma_a,
                                             double gamma_b, double psi_begleit, double psi_leit) {
  if (!owner || !target) return nullptr;
  auto* line = Alloc_Record<Extremierungszeile>();
  // The values are assigned by position in the order of the struct's fields. Reordering the
  // doubles in Extremierungszeile would swap factors here without an error from the compiler.
  if (line) *line = {kind, target, gamma_a, gamma_b, psi_begleit, psi_leit, owner};
  return line;
}
void Free_Extremierung_Line(Extremierungszeile* line) {
  if (line) QMUFree(QMU_TAG, line);
}

int Add_Extremierung_Line(Extremierung* rule, int kind, void* target, double gamma_a, double gamma_b,
                          double psi_begleit, double psi_leit) {
  Extremierungszeile* line = Create_Extremierung_Line(rule, kind, target, gamma_a, gamma_b, psi_begleit, psi_leit);
  // A null rule already makes the line creation return null, so rule->lines is only reached with a
  // valid rule.
  return line && Appended(&rule->lines, line, Free_Extremierung_Line) ? 1 : 0;
}

// The nested rule belongs to this call whatever the outcome: Appended frees it when the append
// fails, and the branch below frees it when there is no parent.
int Add_Unterextremierung(Extremierung* parent, Extremierung* sub) {
  if (!sub) return 0;
  if (!parent || !Appended(&parent->subs, sub, Free_Extremierung)) {
    if (!parent) Free_Extremierung(sub);
    return 0;
  }
  // Only the link to the parent is set; the owner field of the nested rule is left as it was.
  sub->parent = parent;
  return 1;
}

Lastkollektiv* Create_Lastkollektiv(int flags, int id, int value, const char* name) {
  return Create_Valued<Lastkollektiv>(flags, id, value, name);
}

Lastkollektiv* New_Lastkollektiv(Nachweis* check, int flags, int id, int value, const char* name) {
  return check ? Owned_By(check, &Nachweis::lastkollektive, Create_Lastkollektiv(flags, id, value, name),
                          Free_Lastkollektiv)
               : nullptr;
}

// Values and lines are duplicated, while the targets are shared with the source. The copy takes
// over owner and group but is not entered in the owner's list, so the caller has to append or free
// it.
Lastkollektiv* Copy_Lastkollektiv(const Lastkollektiv* source) {
  if (!source) return nullptr;
  const QMUParam_Record& h = source->header;
  Lastkollektiv* copy = Create_Lastkollektiv(h.type, h.id, h.value, h.name);
  if (!copy) return nullptr;
  copy->owner = source->owner;
  copy->group = source->group;
  bool ok = QMUParam_Values_Copy(&copy->values, &source->values) != 0;
  for (int i = 0; ok && i < source->lines.count; ++i) {
    auto* line = static_cast<const Lastkollektivzeile*>(source->lines.items[i]);
    // A fresh line is made whose owner is the copy, not the source. The first failure ends the
    // loop, and the partial copy is freed with the lines it has so far.
    if (line) ok = Add_Lastkollektiv_Line(copy, line->kind, line->target, line->faktor, line->faktor2) != 0;
  }
  if (ok) return copy;
  Free_Lastkollektiv(copy);
  return nullptr;
}

Lastkollektivzeile* Create_Lastkollektiv_Line(Lastkollektiv* owner, int kind, void* target, double faktor,
                                              double faktor2) {
  if (!owner || !target) return nullptr;
  auto* line = Alloc_Record<Lastkollektivzeile>();
  // Positional as well: the order must match the fields of Lastkollektivzeile, or faktor and
  // faktor2 change places.
  if (line) *line = {kind, target, faktor, faktor2, owner};
  return line;
}
void Free_Lastkollektiv_Line(Lastkollektivzeile* line) {
  if (line) QMUFree(QMU_TAG, line);
}

int Add_Lastkollektiv_Line(Lastkollektiv* combination, int kind, void* target, double faktor, double faktor2) {
  Lastkollektivzeile* line = Create_Lastkollektiv_Line(combination, kind, target, faktor, faktor2);
  return line && Appended(&combination->lines, line, Free_Lastkollektiv_Line) ? 1 : 0;
}

LastkollektivGruppe* Create_LastkollektivGruppe(int flags, int id, int value, const char* name, int generator_id,
                                                void* params) {
  const LkGeneratorType* type = Resolve_Generator_Type(generator_id);
  auto* group = Alloc_Record<LastkollektivGruppe>();
  // The envelope is created last in this condition, so on failure there is never an envelope to
  // free. It gets the group's id, value and name, but EXTR_GRUPPE as its flags instead of the
  // group's.
  if (!group || !QMUParam_Set(flags, id, value, name, &group->header) ||
      !(group->envelope = Create_Extremierung(EXTR_GRUPPE, id, value, name))) {
    Free_Params(type, params);
    return group ? Abandon(group) : nullptr;
  }
  group->generator_id = generator_id;
  group->generator = type;
  group->params = params;
  // By now the envelope exists, and Abandon does not know it, so it is freed separately when New
  // fails.
  if (!params && type && type->New && !(group->params = type->New(group))) {
    Free_Extremierung(group->envelope);
    return Abandon(group);
  }
  return group;
}

LastkollektivGruppe* New_LastkollektivGruppe(Nachweis* check, int flags, int id, int value, const char* name,
                                             int generator_id, void* params) {
  if (!check) {
    Free_Params(Resolve_Generator_Type(generator_id), params);
    return nullptr;
  }
  // Once the group exists it holds the params, so a failed append releases them through
  // Free_LastkollektivGruppe, exactly once.
  return Owned_By(check, &Nachweis::gruppen, Create_LastkollektivGruppe(flags, id, value, name, generator_id, params),
                  Free_LastkollektivGruppe);
}

void Free_Nachweisgruppe(Nachweisgruppe* list) {
  if (!list) return;
  Free_All(&list->nachweise, Free_Nachweis);
  // Uses the type stored at creation instead of resolving again, so the params go back to the type
  // they came with even if other resolvers were installed since.
  Free_Data(list->param_type, list->params);
  Abandon(list);
}

void Free_Nachweis_Parts(Nachweis* check) {
  if (!check) return;
  Free_All(&check->extremierungen, Free_Extremierung);
  Free_All(&check->lastkollektive, Free_Lastkollektiv);
  Free_All(&check->gruppen, Free_LastkollektivGruppe);
}

// Does not take the check out of its list. A check still listed must first be removed with
// Remove_Nachweis_At, or Free_Nachweisgruppe would free it again.
void Free_Nachweis(Nachweis* check) {
  if (!check) return;
  Free_Nachweis_Parts(check);
  Free_Data(check->data_type, check->data);
  Abandon(check);
}

// Recurses through subs and so frees the whole tree below the rule. The parent's list is not
// touched; for a rule still listed there use Remove_Unterextremierung.
void Free_Extremierung(Extremierung* rule) {
  if (!rule) return;
  Free_Lines<Extremierungszeile>(&rule->lines);
  Free_All(&rule->subs, Free_Extremierung);
  QMUParam_Values_Free(&rule->values);
  Abandon(rule);
}

// owner and group are only back references and are left alone.
void Free_Lastkollektiv(Lastkollektiv* combination) {
  if (!combination) return;
  Free_Lines<Lastkollektivzeile>(&combination->lines);
  QMUParam_Values_Free(&combination->values);
  Abandon(combination);
}

void Free_LastkollektivGruppe(LastkollektivGruppe* group) {
  if (!group) return;
  Free_Params(group->generator, group->params);
  Free_Extremierung(group->envelope);
  Abandon(group);
}

// ---- lists ---------------------------------------------------------------------------

// The eleven operations of one list, over the generic pointer-array helpers.
#define CHECK_MODEL_LIST(Owner, Item, field, Single, Plural)                                                  \
  int Append_##Single(Owner* o, Item* x) { return o ? Append_Object(&o->field, x) : 0; }                     \
  Item* Remove_##Single##_At(Owner* o, int i) {                                                               \
    return o ? static_cast<Item*>(Remove_Object_At(&o->field, i)) : nullptr;                                  \
  }                                                                                                           \
  int Count_##Plural(const Owner* o) { return o ? o->field.count : 0; }                                      \
  int Index_Of_##Single(const Owner* o, const Item* x) { return o ? Index_Of_Object(&o->field, x) : -1; }    \
  Item* Get_##Single(const Owner* o, int i) { return o ? static_cast<Item*>(Get_Object(&o->field, i)) : nullptr; } \
  int Insert_##Single(Owner* o, int i, Item* x) { return o ? Insert_Object(&o->field, i, x) : 0; }          \
  int Swap_##Plural(Owner* o, int a, int b) { return o ? Swap_Objects(&o->field, a, b) : 0; }               \
  Item* Find_##Single##_By_Number(const Owner* o, int id) {                                                   \
    return o ? static_cast<Item*>(Find_Object_By_Number(&o->field, id)) : nullptr;                            \
  }                                                                                                           \
  Item* Find_##Single##_By_Index(const Owner* o, int value) {                                                 \
    return o ? static_cast<Item*>(Find_Object_By_Index(&o->field, value)) : nullptr;                          \
  }                                                                                                           \
  Item* Find_##Single##_By_Name(const Owner* o, const char* name) {                                           \
    return o ? static_cast<Item*>(Find_Object_By_Name(&o->field, name)) : nullptr;                            \
  }                                                                                                           \
  void Sort_##Plural##_By_Number(Owner* o) {                                                                  \
    if (o) Sort_Objects_By_Number(&o->field);                                                                 \
  }

// The generated Append and Insert functions store the pointer but neither set the item's owner nor
// free it on failure, unlike the New functions above. A caller that gets 0 still holds the item.
CHECK_MODEL_LIST(Nachweisgruppe, Nachweis, nachweise, Nachweis, Nachweise)
CHECK_MODEL_LIST(Nachweis, Extremierung, extremierungen, Extremierung, Extremierungen)
CHECK_MODEL_LIST(Nachweis, Lastkollektiv, lastkollektive, Lastkollektiv, Lastkollektive)
CHECK_MODEL_LIST(Nachweis, LastkollektivGruppe, gruppen, LastkollektivGruppe, LastkollektivGruppen)
#undef CHECK_MODEL_LIST

void Sort_Nachweise_By_Index(Nachweisgruppe* list) {
  if (list) Sort_Objects_By_Index(&list->nachweise);
}

int Count_Extremierung_Lines(const Extremierung* rule) { return rule ? rule->lines.count : 0; }
Extremierungszeile* Get_Extremierung_Line(const Extremierung* rule, int index) {
  return rule ? static_cast<Extremierungszeile*>(Get_Object(&rule->lines, index)) : nullptr;
}
int Count_Lastkollektiv_Lines(const Lastkollektiv* combination) { return combination ? combination->lines.count : 0; }
Lastkollektivzeile* Get_Lastkollektiv_Line(const Lastkollektiv* combination, int index) {
  return combination ? static_cast<Lastkollektivzeile*>(Get_Object(&combination->lines, index)) : nullptr;
}
int Count_Unterextremierungen(const Extremierung* rule) { return rule ? rule->subs.count : 0; }
Extremierung* Get_Unterextremierung(const Extremierung* rule, int index) {
  return rule ? static_cast<Extremierung*>(Get_Object(&rule->subs, index)) : nullptr;
}

// ---- removal with freeing ---------------------------------------------------------------

void Remove_Extremierung(Nachweis* check, Extremierung* rule) {
  if (check) Remove_From_End(&check->extremierungen, rule, Free_Extremierung);
}
void Remove_Lastkollektiv(Nachweis* check, Lastkollektiv* combination) {
  if (check) Remove_From_End(&check->lastkollektive, combination, Free_Lastkollektiv);
}
void Remove_LastkollektivGruppe(Nachweis* check, LastkollektivGruppe* group) {
  // The group's params and envelope go with it.
  if (check) Remove_From_End(&check->gruppen, group, Free_LastkollektivGruppe);
}
void Remove_Unterextremierung(Extremierung* rule, Extremierung* sub) {
  // Looks only among the direct children; a rule nested deeper must be removed through its own
  // parent.
  if (rule) Remove_From_End(&rule->subs, sub, Free_Extremierung);
}
void Remove_Extremierung_Line(Extremierung* rule, Extremierungszeile* line) {
  if (rule) Remove_Line(&rule->lines, line);
}
void Remove_Lastkollektiv_Line(Lastkollektiv* combination, Lastkollektivzeile* line) {
  if (combination) Remove_Line(&combination->lines, line);
}
void Remove_Extremierung_Lines_Of(Extremierung* rule, const void* target) {
  // Only the rule's own lines are searched. Nested rules keep their lines to this target until the
  // function is called for them too.
  if (rule) Remove_Lines_Of<Extremierungszeile>(&rule->lines, target);
}
void Remove_Lastkollektiv_Lines_Of(Lastkollektiv* combination, const void* target) {
  if (combination) Remove_Lines_Of<Lastkollektivzeile>(&combination->lines, target);
}
