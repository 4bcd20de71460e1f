// Records of the load model: constructors, destructors, resolvers, host
// settings and imperfection numbering.
#include "stelvo/zelkextr/load_model.h"

#include "stelvo/core/alloc.h"
#include "stelvo/zelkextr/load_lists.h"

// Builds and frees the tree of load records: a list owns its actions, an action its load cases and
// groups, a load case its items. A New_ function creates a record and appends it to its owner, and
// frees it again if that fails. While creating, the ops_code is resolved to type operations, which
// may make the record's user data and later destroy it. The installed resolvers are shared by the
// whole program and read at each creation, so the host has to set them before it builds records
// that need them. The remaining functions handle the imperfection offset and forward header and
// value calls.
Load_Check_Host_Settings Load_Check_Host = {};
Einwirkungsgruppe* Current_Einwirkungsgruppe = nullptr;
Nachweisgruppe* Current_Nachweisgruppe = nullptr;

namespace {

// The entries are matched to the fields by position. All four have the same function type, so a
// wrong order would compile and quietly resolve one kind of record with another's function.
const Load_Type_Resolvers kDefaults = {Default_Einwirkung_Type, Default_Lastfallgruppe_Type, Default_Lastfall_Type,
                                       Default_Item_Type};
// What the host installs: the resolvers the constructors consult, a second
// record they do not consult, the text writers' table and the group-kind hook.
struct Load_Model_Hooks {
  const Load_Type_Resolvers* resolvers;
  const Load_Type_Resolvers* default_resolvers;
  const Load_Type_Resolvers* write_resolvers;
  Group_Kind_Hook group_kind_hook;
};
Load_Model_Hooks hooks = {nullptr, &kDefaults, nullptr, nullptr};

// The resolver of one kind: the slot of the current record, else the default.
const Load_Type_Ops* Resolve(Load_Type_Resolver Load_Type_Resolvers::*slot, int ops_code) {
  // The fallback works per slot: a host record may fill in only the kinds it cares about, and a
  // missing record behaves like one with four empty slots. The defaults have every slot filled, so
  // fn can be called without another test.
  Load_Type_Resolver fn = hooks.resolvers ? hooks.resolvers->*slot : nullptr;
  if (!fn) fn = kDefaults.*slot;
  return fn(ops_code);
}

// The constructors set only some of the fields and count on the rest being zero. Free_Lastfall,
// for one, reads split_einwirkung and values, which Create_Lastfall never sets.
template <class T>
T* Alloc_Record() {
  return static_cast<T*>(QMUCalloc(QMU_TAG, 1, static_cast<int>(sizeof(T))));
}

// User data: the given one, else the type's create. False when create exists
// but makes nothing.
bool Attach_User_Data(const Load_Type_Ops* ops, void* given, void* object, void** slot) {
  *slot = given;
  // Data that was handed in takes precedence, and create is then not called. Having neither data
  // nor a create function is a normal state and counts as success.
  if (given || !ops || !ops->create) return true;
  *slot = ops->create(object);
  return *slot != nullptr;
}

// Without type operations or a destroy function the data is left alone, so whoever supplied it
// still has to release it.
void Destroy_User_Data(const Load_Type_Ops* ops, void* data) {
  if (data && ops && ops->destroy) ops->destroy(data, ops);
}

// Frees the header of a record that failed half-way, and the record.
template <class T>
T* Abandon(T* object) {
  // User data is not touched here; a constructor that has already attached some must deal with it
  // first. Returning null lets the constructor leave with a single return statement.
  QMUParam_Free(&object->header);
  QMUFree(QMU_TAG, object);
  return nullptr;
}

}  // namespace

// The default resolvers know no type operations. A record resolved through them simply stores the
// user data it is given, and nothing is created or destroyed for it.
const Load_Type_Ops* Default_Einwirkung_Type(int) { return nullptr; }
const Load_Type_Ops* Default_Lastfallgruppe_Type(int) { return nullptr; }
const Load_Type_Ops* Default_Lastfall_Type(int) { return nullptr; }
const Load_Type_Ops* Default_Item_Type(int) { return nullptr; }

const Load_Type_Ops* Resolve_Load_Type(Load_Type_Resolver Load_Type_Resolvers::*slot, int ops_code) {
  return Resolve(slot, ops_code);
}

const Load_Type_Resolvers* Get_Load_Type_Resolvers() { return hooks.resolvers; }
const Load_Type_Resolvers* Set_Load_Type_Resolvers(const Load_Type_Resolvers* r) {
  const Load_Type_Resolvers* old = hooks.resolvers;
  // Only the pointer is kept, so the record must outlive its use here. The old pointer is returned
  // so that a host can put it back later; null switches to the built-in defaults. Existing records
  // keep the operations they were created with.
  hooks.resolvers = r;
  return old;
}
const Load_Type_Resolvers* Get_Default_Type_Resolvers() { return hooks.default_resolvers; }
// Null restores the built-in record, so the getter never returns null.
void Set_Default_Type_Resolvers(const Load_Type_Resolvers* r) { hooks.default_resolvers = r ? r : &kDefaults; }
const Load_Type_Resolvers* Get_Load_Write_Resolvers() { return hooks.write_resolvers; }
const Load_Type_Resolvers* Set_Load_Write_Resolvers(const Load_Type_Resolvers* r) {
  const Load_Type_Resolvers* old = hooks.write_resolvers;
  hooks.write_resolvers = r;
  return old;
}
Group_Kind_Hook Get_Group_Kind_Hook() { return hooks.group_kind_hook; }
Group_Kind_Hook Set_Group_Kind_Hook(Group_Kind_Hook hook) {
  Group_Kind_Hook old = hooks.group_kind_hook;
  hooks.group_kind_hook = hook;
  return old;
}

// ---- constructors and destructors ------------------------------------------

Einwirkungsgruppe* Create_Einwirkungsgruppe() {
  auto* list = Alloc_Record<Einwirkungsgruppe>();
  if (list) Ptr_Array_Init(&list->einwirkungen, 0);
  return list;
}

void Free_Einwirkungsgruppe(Einwirkungsgruppe* list) {
  if (!list) return;
  // Empty entries do no harm, since Free_Einwirkung returns at once for null.
  for (int i = 0; i < list->einwirkungen.count; ++i) Free_Einwirkung(static_cast<Einwirkung*>(list->einwirkungen.items[i]));
  Ptr_Array_Release(&list->einwirkungen);
  // The sum action hangs on its own pointer beside the array. It must not be in the array as well,
  // or it would be freed twice.
  Free_Sum_Einwirkung(list);
  QMUFree(QMU_TAG, list);
}

Einwirkung* Create_Einwirkung(int type, int kind, int sub_kind, int number, int index, const char* name,
                              int ops_code, void* user_data) {
  auto* action = Alloc_Record<Einwirkung>();
  if (!action) return nullptr;
  // The header is filled first, so a failure at this point leaves only the header and the record
  // to give back.
  if (!QMUParam_Set(type, number, index, name, &action->header)) return Abandon(action);
  action->flags = EINWIRKUNG_GROUPS_STORED;
  action->kind = kind;
  action->sub_kind = sub_kind;
  Ptr_Array_Init(&action->lastfaelle, 0);
  Ptr_Array_Init(&action->gruppen, 0);
  action->type_ops = Resolve(&Load_Type_Resolvers::einwirkung, ops_code);
  // This comes last because create receives the action itself and may look at it: header, kinds
  // and both arrays are set by then.
  if (!Attach_User_Data(action->type_ops, user_data, action, &action->user_data)) return Abandon(action);
  return action;
}

// The action is not taken out of the list that holds it. Remove it there first, or the list keeps
// a dangling pointer and frees it again later.
void Free_Einwirkung(Einwirkung* action) {
  if (!action) return;
  // Load cases only refer to their group and do not free it; the groups go through their own array
  // below. Freeing a single group while load cases still name it would leave them with a dangling
  // pointer.
  for (int i = 0; i < action->lastfaelle.count; ++i) Free_Lastfall(static_cast<Lastfall*>(action->lastfaelle.items[i]));
  for (int i = 0; i < action->gruppen.count; ++i)
    Free_Lastfallgruppe(static_cast<Lastfallgruppe*>(action->gruppen.items[i]));
  Ptr_Array_Release(&action->lastfaelle);
  Ptr_Array_Release(&action->gruppen);
  Destroy_User_Data(action->type_ops, action->user_data);
  QMUParam_Free(&action->header);
  QMUFree(QMU_TAG, action);
}

Lastfallgruppe* Create_Lastfallgruppe(int type, int type_code, int number, int index, const char* name, int ops_code,
                                      void* user_data, Einwirkung* owner, Lastfallgruppe* parent) {
  auto* group = Alloc_Record<Lastfallgruppe>();
  if (!group) return nullptr;
  group->type_code = type_code;
  group->owner = owner;
  group->parent = parent;
  group->type_ops = Resolve(&Load_Type_Resolvers::lastfallgruppe, ops_code);
  // In contrast to the other constructors, create runs before the header is filled. It can see
  // type code, owner and parent, but not yet the number or name.
  if (!Attach_User_Data(group->type_ops, user_data, group, &group->user_data)) return Abandon(group);
  // The name comes after the type operations: on failure the data goes too.
  if (!QMUParam_Set(type, number, index, name, &group->header)) {
    // Only data made by create is destroyed. Data passed in by the caller stays with the caller
    // when creation fails.
    if (!user_data) Destroy_User_Data(group->type_ops, group->user_data);
    return Abandon(group);
  }
  return group;
}

void Free_Lastfallgruppe(Lastfallgruppe* group) {
  if (!group) return;
  QMUParam_Free(&group->header);
  Destroy_User_Data(group->type_ops, group->user_data);
  QMUFree(QMU_TAG, group);
}

Lastfall* Create_Lastfall(int type, int number, int index, const char* name, int ops_code, void* user_data,
                          Einwirkung* owner, Lastfallgruppe* gruppe) {
  auto* load_case = Alloc_Record<Lastfall>();
  if (!load_case) return nullptr;
  if (!QMUParam_Set(type, number, index, name, &load_case->header)) return Abandon(load_case);
  // Owner and group are stored as given, without checking that the group belongs to that action.
  load_case->owner = owner;
  load_case->gruppe = gruppe;
  Ptr_Array_Init(&load_case->items, 0);
  load_case->type_ops = Resolve(&Load_Type_Resolvers::lastfall, ops_code);
  if (!Attach_User_Data(load_case->type_ops, user_data, load_case, &load_case->user_data)) return Abandon(load_case);
  return load_case;
}

void Free_Lastfall(Lastfall* load_case) {
  if (!load_case) return;
  // A split action is a complete action owned by the load case, so freeing may descend through its
  // load cases and back into this function. It ends where no split action is set.
  Free_Einwirkung(load_case->split_einwirkung);
  for (int i = 0; i < load_case->items.count; ++i) Free_Load_Item(static_cast<Lastfall_Item*>(load_case->items.items[i]));
  QMUParam_Free(&load_case->header);
  Ptr_Array_Release(&load_case->items);
  // Setting no values is used here as the way to release the stored ones, so it has to happen
  // while the record still exists.
  Set_Lastfall_Values(load_case, 0, nullptr);
  Destroy_User_Data(load_case->type_ops, load_case->user_data);
  QMUFree(QMU_TAG, load_case);
}

Lastfall_Item* Create_Load_Item(int ops_code, void* data, Lastfall* lastfall) {
  auto* item = Alloc_Record<Lastfall_Item>();
  if (!item) return nullptr;
  item->lastfall = lastfall;
  item->type_ops = Resolve(&Load_Type_Resolvers::item, ops_code);
  // The data is stored as it is, and a create function of the type is not called for items.
  // Free_Load_Item still passes the data to the type's destroy function.
  item->data = data;
  return item;
}

void Free_Load_Item(Lastfall_Item* item) {
  if (!item) return;
  Destroy_User_Data(item->type_ops, item->data);
  QMUFree(QMU_TAG, item);
}

Einwirkung* New_Einwirkung(Einwirkungsgruppe* list, int type, int kind, int sub_kind, int number, int index,
                           const char* name, int ops_code, void* user_data) {
  Einwirkung* action = Create_Einwirkung(type, kind, sub_kind, number, index, name, ops_code, user_data);
  // Appending fails for a missing list or when the array cannot take the entry. The caller thus
  // gets either an action that is in the list or null, never a loose one.
  if (action && !Append_Einwirkung(list, action)) {
    Free_Einwirkung(action);
    return nullptr;
  }
  return action;
}

Lastfallgruppe* New_Lastfallgruppe(Einwirkung* action, int type, int type_code, int number, int index,
                                   const char* name, int ops_code, void* user_data, Lastfallgruppe* parent) {
  Lastfallgruppe* group =
      Create_Lastfallgruppe(type, type_code, number, index, name, ops_code, user_data, action, parent);
  // The group already names the action as its owner before it is appended; if appending fails, the
  // group is freed, so no group with a one-sided link remains.
  if (group && !Append_Lastfallgruppe(action, group)) {
    Free_Lastfallgruppe(group);
    return nullptr;
  }
  return group;
}

Lastfall* New_Lastfall(Einwirkung* action, int type, int number, int index, const char* name, int ops_code,
                       void* user_data, Lastfallgruppe* gruppe) {
  Lastfall* load_case = Create_Lastfall(type, number, index, name, ops_code, user_data, action, gruppe);
  if (load_case && !Append_Lastfall(action, load_case)) {
    Free_Lastfall(load_case);
    return nullptr;
  }
  return load_case;
}

Lastfall_Item* New_Load_Item(Lastfall* load_case, int ops_code, void* data) {
  Lastfall_Item* item = Create_Load_Item(ops_code, data, load_case);
  if (item && !Append_Load_Item(load_case, item)) {
    Free_Load_Item(item);
    return nullptr;
  }
  return item;
}

void Free_Sum_Einwirkung(Einwirkungsgruppe* list) {
  if (!list) return;
  Free_Einwirkung(list->summe);
  // Clearing the pointer makes a second call harmless and keeps Free_Einwirkungsgruppe from
  // freeing the sum again.
  list->summe = nullptr;
}

int Set_Lastfall_Values(Lastfall* load_case, int values_kind, const QMUParam_Values* set) {
  if (!load_case) return 0;
  // The kind is stored before anything can fail, and the old values go before the new ones are
  // copied. After a return of 0 for an existing load case, it has the new kind and no values.
  load_case->values_kind = values_kind;
  if (load_case->values) {
    QMUParam_Values_Free(load_case->values);
    QMUFree(QMU_TAG, load_case->values);
    load_case->values = nullptr;
  }
  // No set means clear the values, which counts as success.
  if (!set) return 1;
  // The load case gets a record of its own, so the caller keeps the set it passed in. The copy is
  // attached only once it is complete; a partly filled one is released and never becomes visible.
  auto* copy = Alloc_Record<QMUParam_Values>();
  if (!copy) return 0;
  QMUParam_Values_Init(copy);
  if (!QMUParam_Values_Copy(copy, set)) {
    QMUParam_Values_Free(copy);
    QMUFree(QMU_TAG, copy);
    return 0;
  }
  load_case->values = copy;
  return 1;
}

// ---- imperfection numbering --------------------------------------------------

int Is_Imperfektion(const void* object) {
  // The comparison is strict: an id equal to the offset is still an ordinary number, so
  // imperfections count from 1. The object must begin with its header.
  return object && static_cast<const QMUParam_Record*>(object)->id > IMPERFECTION_OFFSET ? 1 : 0;
}
int Imperfektion_Nummer(const void* object) {
  // Undoes Imperfektion_Id_Of: for n = 3 the id is the offset plus 3, and this gives 3 again.
  // Anything else, a missing object included, answers -1.
  return Is_Imperfektion(object) ? static_cast<const QMUParam_Record*>(object)->id - IMPERFECTION_OFFSET : -1;
}
int Imperfektion_Index(const void* object) {
  // Whether the object is an imperfection is decided by its id, but the result comes from its
  // value. It is meaningful only if the value was shifted too, as Imperfektion_Value_Of does.
  return Is_Imperfektion(object) ? static_cast<const QMUParam_Record*>(object)->value - IMPERFECTION_OFFSET : -1;
}
int Imperfektion_Id_Of(int n) { return n + IMPERFECTION_OFFSET; }
int Imperfektion_Value_Of(int n) { return n + IMPERFECTION_OFFSET; }

// ---- header and value-set wrappers -------------------------------------------

int Load_Param_Init(QMUParam_Record* r) { return QMUParam_Init(r); }
int Load_Param_Set(int type, int id, int value, const char* name, QMUParam_Record* r) {
  // Type, id and value are all plain ints, so swapped arguments would compile unnoticed; the order
  // is the same as in QMUParam_Set.
  return QMUParam_Set(type, id, value, name, r);
}
void Load_Param_Free(QMUParam_Record* r) { QMUParam_Free(r); }
int Load_Param_Read(FILE* stream, QMUParam_Record* r) { return QMUParam_Read(stream, r); }
int Load_Param_Write(FILE* stream, const QMUParam_Record* r) { return QMUParam_Write(stream, r); }
int Load_Param_Set_Text(char* text, QMUParam_Record* r) { return QMUParam_Set_Text(text, r); }
int Load_Values_Init(QMUParam_Values* set) { return QMUParam_Values_Init(set); }
int Load_Values_Resize(QMUParam_Values* set, int ints, int doubles, int texts) {
  return QMUParam_Values_Resize(set, ints, doubles, texts);
}
void Load_Values_Free(QMUParam_Values* set) { QMUParam_Values_Free(set); }
int Load_Values_Read(FILE* stream, int ints, int doubles, int texts, QMUParam_Values* set) {
  return QMUParam_Values_Read(stream, ints, doubles, texts, set, 0);
}
int Load_Values_Write(FILE* stream, const QMUParam_Values* set) { return QMUParam_Values_Write(stream, set); }
int Load_Values_Any(const QMUParam_Values* set) { return QMUParam_Values_Any(set); }
int Load_Values_Copy(QMUParam_Values* target, const QMUParam_Values* source) {
  return QMUParam_Values_Copy(target, source);
}
int Load_Values_Get(const QMUParam_Values* set, int* int_target, const int* int_defaults, int int_count,
                    double* double_target, const double* double_defaults, int double_count,
                    const char** text_target, const char* const* text_defaults, int text_count) {
  return QMUParam_Values_Get(set, int_target, int_defaults, int_count, double_target, double_defaults, double_count,
                             text_target, text_defaults, text_count);
}
