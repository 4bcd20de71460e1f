// What the section reader builds on: hooked creation, imperfection value
// sets and the search callbacks.
#include "stelvo/zelkextr/einwirk_section.h"

// Supplies what building a load model from a file needs. Objects come from a creation function in
// Load_Check_Host when one is set, otherwise from the plain constructor. Imperfection value sets
// are brought to one fixed layout. The search callbacks fill a Load_Search record that the caller
// makes first, hands to a list walk and reads afterwards.
Einwirkung* New_Einwirkung_Hooked(int type, int kind, int sub_kind, int number, int index, const char* name) {
  if (Load_Check_Host.create_einwirkung)
    return Load_Check_Host.create_einwirkung(type, kind, sub_kind, number, index, name);
  return Create_Einwirkung(type, kind, sub_kind, number, index, name, 0, nullptr);
}

Lastfallgruppe* New_Lastfallgruppe_Hooked(int type, int type_code, int number, int index, const char* name,
                                          Einwirkung* owner, Lastfallgruppe* parent) {
  if (Load_Check_Host.create_lastfallgruppe)
    return Load_Check_Host.create_lastfallgruppe(type, type_code, number, index, name, owner, parent);
  return Create_Lastfallgruppe(type, type_code, number, index, name, 0, nullptr, owner, parent);
}

Lastfall* New_Lastfall_Hooked(int type, int number, int index, const char* name, Einwirkung* owner,
                              Lastfallgruppe* group) {
  if (Load_Check_Host.create_lastfall) return Load_Check_Host.create_lastfall(type, number, index, name, owner, group);
  return Create_Lastfall(type, number, index, name, 0, nullptr, owner, group);
}

void* Notify_Item_Owner_Changed(Lastfall_Item* item) {
  return Load_Check_Host.item_owner_changed ? Load_Check_Host.item_owner_changed(item) : nullptr;
}

// With n = 3 the set gets 8 ints and 5 doubles; the pairs start at ints[5] and doubles[2]. The old
// content is released first, so the set passed in must already be in a state that
// QMUParam_Values_Free accepts.
int Init_Imperfektion_Values_N(QMUParam_Values* set, int n) {
  if (!set) return 0;
  if (n < 0) n = 0;
  // Refused before anything is freed, so a count that is too large leaves the set as it was.
  if (n > EINWIRK_MAX_COUNT) return 0;
  QMUParam_Values_Free(set);
  QMUParam_Values_Init(set);
  if (!QMUParam_Values_Resize(set, n + 5, n + 2, 0)) return 0;
  const int ints[5] = {n, 1, 1, 5, 2};
  for (int k = 0; k < 5; ++k) set->ints[k] = ints[k];
  set->doubles[0] = 0.1;
  set->doubles[1] = 2.5;
  return 1;
}

int Init_Imperfektion_Values(QMUParam_Values* set) { return Init_Imperfektion_Values_N(set, 0); }

void Free_Imperfektion_Values(QMUParam_Values* set) { QMUParam_Values_Free(set); }

int Set_Imperfektion_Values(Lastfall* load_case, const QMUParam_Values* set) {
  return Set_Lastfall_Values(load_case, 2, set);
}

// The callbacks do not reset found, so each search needs a fresh record.
Load_Search Make_Load_Search(int key) { return Load_Search{key, 0, -1, -1, -1, nullptr, nullptr, 0}; }

namespace {

// Copies both positions even when an action matched, so the walk must pass at least two ints.
int Found(Load_Search* search, void* object, const int* position) {
  search->found = 1;
  search->object = object;
  search->position = position[0];
  search->case_position = position[1];
  return 0;
}

}  // namespace

int Search_Einwirkung_By_Index(void* object, int* position, void* data) {
  auto* search = static_cast<Load_Search*>(data);
  return static_cast<Einwirkung*>(object)->header.value == search->key ? Found(search, object, position) : 1;
}

// Ignores the key: the first action with the imperfection flag matches.
int Search_Imperfektion_Einwirkung(void* object, int* position, void* data) {
  auto* search = static_cast<Load_Search*>(data);
  return (static_cast<Einwirkung*>(object)->flags & EINWIRKUNG_IMPERFECTION) ? Found(search, object, position) : 1;
}

// Compares the raw header value, so an imperfection is looked up with IMPERFECTION_OFFSET included
// in the key.
int Search_Lastfall_By_Index(void* object, int* position, void* data) {
  auto* search = static_cast<Load_Search*>(data);
  auto* load_case = static_cast<Lastfall*>(object);
  if (load_case->header.value != search->key) return 1;
  search->owner = load_case->owner;
  return Found(search, object, position);
}
