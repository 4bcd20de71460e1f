// The list operations of the load model: one generic form on pointer arrays,
// named once per list.
#include "stelvo/zelkextr/load_lists.h"

#include <cstring>
#include <utility>

namespace {

// Keeps the ordered pointer arrays of the load model and answers questions about them. A typed
// operation picks the array out of its owner and passes it to one generic routine, so the null and
// range checks live in the generic routines alone. Searches, sorts and maxima read the
// QMUParam_Record at the start of an object, where number means the field id and index means the
// field value. The functions ending in _All walk the actions of a list and treat their load cases
// as one continuous sequence. The arrays hold bare pointers, so taking an object out hands it back
// to the caller and does not free it.
const QMUParam_Record* Header(const void* object) { return static_cast<const QMUParam_Record*>(object); }

// The owner's array, or none for a missing owner.
Ptr_Array* Actions(const Einwirkungsgruppe* list) {
  // The const is dropped so that reading and changing operations can share one accessor.
  // Operations that take a const owner only read through the result, and a new one has to keep to
  // that.
  return list ? const_cast<Ptr_Array*>(&list->einwirkungen) : nullptr;
}
Ptr_Array* Cases(const Einwirkung* action) { return action ? const_cast<Ptr_Array*>(&action->lastfaelle) : nullptr; }
Ptr_Array* Groups(const Einwirkung* action) { return action ? const_cast<Ptr_Array*>(&action->gruppen) : nullptr; }
Ptr_Array* Items(const Lastfall* load_case) { return load_case ? const_cast<Ptr_Array*>(&load_case->items) : nullptr; }

// The cast is unchecked: an array holding another kind of object would go unnoticed. What keeps it
// right is that the typed append and insert functions accept only the matching type.
template <class T>
T* Typed(void* object) {
  return static_cast<T*>(object);
}

// The first object of the array for which the predicate holds.
void* Find_First(const Ptr_Array* array, const void* key, Ptr_Array_Predicate predicate) {
  // A missing array counts as one without a match, so callers can pass the result of Actions,
  // Cases or Groups straight in.
  return array ? Ptr_Array_Find(array, key, predicate, nullptr) : nullptr;
}

// The key is the address of the parameter, which lives only as long as this call. That is enough
// because the search ends before the function returns; a predicate must not keep the pointer.
void* Find_Number(const Ptr_Array* array, int number) { return Find_First(array, &number, Match_Number); }
void* Find_Index(const Ptr_Array* array, int index) { return Find_First(array, &index, Match_Index); }
// A missing name finds nothing, not even an object without a name.
void* Find_Name(const Ptr_Array* array, const char* name) { return name ? Find_First(array, name, Match_Name) : nullptr; }

// Highest header field over the load cases of an action, imperfections excluded.
int Max_Case_Field(const Einwirkung* action, int QMUParam_Record::*field) {
  // Starting at 0 makes 0 the answer for a missing action, for an empty one and for one whose
  // fields are all zero or negative.
  int best = 0;
  const Ptr_Array* cases = Cases(action);
  for (int i = 0; cases && i < cases->count; ++i) {
    const void* lf = cases->items[i];
    // Is_Imperfektion looks at the id whichever field is being compared. An imperfection is
    // therefore left out of the index maximum as well, even when its own value is small.
    if (lf && !Is_Imperfektion(lf) && Header(lf)->*field > best) best = Header(lf)->*field;
  }
  return best;
}

// Actions are filtered by their EINWIRKUNG_IMPERFECTION flag, not by the size of their number as
// load cases are. As above, the result is never below 0.
int Max_Action_Field(const Einwirkungsgruppe* list, int QMUParam_Record::*field) {
  int best = 0;
  for (int i = 0; i < Count_Einwirkungen(list); ++i) {
    const Einwirkung* action = Get_Einwirkung(list, i);
    if (action && !(action->flags & EINWIRKUNG_IMPERFECTION) && action->header.*field > best)
      best = action->header.*field;
  }
  return best;
}

}  // namespace

// ---- any pointer array ---------------------------------------------------------

int Append_Object(Ptr_Array* array, void* object) {
  // Inserting at position count puts the object behind the last one. A missing object is refused,
  // so appending never creates an empty entry.
  return array && object && Ptr_Array_Insert(array, array->count, object) ? 1 : 0;
}
void* Remove_Object_At(Ptr_Array* array, int position) {
  // The last valid position is count - 1: with 3 entries, 2 removes the last one and 3 gives none.
  // Later objects move down, so a loop that removes while counting upward skips the entry after
  // each removal.
  if (!array || position < 0 || position >= array->count) return nullptr;
  return Ptr_Array_Remove(array, position);
}
int Count_Objects(const Ptr_Array* array) { return array ? array->count : 0; }
int Index_Of_Object(const Ptr_Array* array, const void* object) {
  // Compares addresses, not contents, and returns the first hit if an object is stored twice. A
  // missing object gives -1 even when the array contains an empty entry.
  for (int i = 0; object && i < Count_Objects(array); ++i)
    if (array->items[i] == object) return i;
  return -1;
}
void* Get_Object(const Ptr_Array* array, int position) {
  return array && position >= 0 && position < array->count ? array->items[position] : nullptr;
}
int Insert_Object(Ptr_Array* array, int position, void* object) {
  // Unlike removal, position count is allowed here and means append: with 3 entries, 3 is accepted
  // and 4 is refused.
  if (!array || !object || position < 0 || position > array->count) return 0;
  return Ptr_Array_Insert(array, position, object) ? 1 : 0;
}
int Swap_Objects(Ptr_Array* array, int a, int b) {
  const int n = Count_Objects(array);
  // Both positions are checked before anything moves, so a refused swap leaves the order as it
  // was. A missing array has n = 0 and fails here, which is why the array can be used below
  // without a test. Equal positions are accepted and count as done.
  if (a < 0 || b < 0 || a >= n || b >= n) return 0;
  std::swap(array->items[a], array->items[b]);
  return 1;
}

// ---- the four typed lists --------------------------------------------------------

int Append_Einwirkung(Einwirkungsgruppe* list, Einwirkung* action) { return Append_Object(Actions(list), action); }
Einwirkung* Remove_Einwirkung_At(Einwirkungsgruppe* list, int position) {
  return Typed<Einwirkung>(Remove_Object_At(Actions(list), position));
}
int Count_Einwirkungen(const Einwirkungsgruppe* list) { return Count_Objects(Actions(list)); }
int Index_Of_Einwirkung(const Einwirkungsgruppe* list, const Einwirkung* action) {
  return Index_Of_Object(Actions(list), action);
}
Einwirkung* Get_Einwirkung(const Einwirkungsgruppe* list, int position) {
  return Typed<Einwirkung>(Get_Object(Actions(list), position));
}
int Insert_Einwirkung(Einwirkungsgruppe* list, int position, Einwirkung* action) {
  return Insert_Object(Actions(list), position, action);
}
int Swap_Einwirkungen(Einwirkungsgruppe* list, int a, int b) { return Swap_Objects(Actions(list), a, b); }

int Append_Lastfall(Einwirkung* action, Lastfall* load_case) { return Append_Object(Cases(action), load_case); }
Lastfall* Remove_Lastfall_At(Einwirkung* action, int position) {
  return Typed<Lastfall>(Remove_Object_At(Cases(action), position));
}
int Count_Lastfaelle(const Einwirkung* action) { return Count_Objects(Cases(action)); }
int Index_Of_Lastfall(const Einwirkung* action, const Lastfall* load_case) {
  return Index_Of_Object(Cases(action), load_case);
}
Lastfall* Get_Lastfall(const Einwirkung* action, int position) {
  return Typed<Lastfall>(Get_Object(Cases(action), position));
}
int Insert_Lastfall(Einwirkung* action, int position, Lastfall* load_case) {
  return Insert_Object(Cases(action), position, load_case);
}
int Swap_Lastfaelle(Einwirkung* action, int a, int b) { return Swap_Objects(Cases(action), a, b); }

int Append_Lastfallgruppe(Einwirkung* action, Lastfallgruppe* group) { return Append_Object(Groups(action), group); }
Lastfallgruppe* Remove_Lastfallgruppe_At(Einwirkung* action, int position) {
  return Typed<Lastfallgruppe>(Remove_Object_At(Groups(action), position));
}
int Count_Lastfallgruppen(const Einwirkung* action) { return Count_Objects(Groups(action)); }
int Index_Of_Lastfallgruppe(const Einwirkung* action, const Lastfallgruppe* group) {
  return Index_Of_Object(Groups(action), group);
}
Lastfallgruppe* Get_Lastfallgruppe(const Einwirkung* action, int position) {
  return Typed<Lastfallgruppe>(Get_Object(Groups(action), position));
}
int Insert_Lastfallgruppe(Einwirkung* action, int position, Lastfallgruppe* group) {
  return Insert_Object(Groups(action), position, group);
}
int Swap_Lastfallgruppen(Einwirkung* action, int a, int b) { return Swap_Objects(Groups(action), a, b); }
Lastfallgruppe* Get_Lastfallgruppe_At(const Einwirkung* action, int position) {
  return Get_Lastfallgruppe(action, position);
}
int Lastfallgruppe_Position(const Einwirkung* action, const Lastfallgruppe* group) {
  return Index_Of_Lastfallgruppe(action, group);
}

int Append_Load_Item(Lastfall* load_case, Lastfall_Item* item) { return Append_Object(Items(load_case), item); }
Lastfall_Item* Remove_Load_Item_At(Lastfall* load_case, int position) {
  return Typed<Lastfall_Item>(Remove_Object_At(Items(load_case), position));
}
int Count_Load_Items(const Lastfall* load_case) { return Count_Objects(Items(load_case)); }
int Index_Of_Load_Item(const Lastfall* load_case, const Lastfall_Item* item) {
  return Index_Of_Object(Items(load_case), item);
}
Lastfall_Item* Get_Load_Item(const Lastfall* load_case, int position) {
  return Typed<Lastfall_Item>(Get_Object(Items(load_case), position));
}
int Insert_Load_Item(Lastfall* load_case, int position, Lastfall_Item* item) {
  return Insert_Object(Items(load_case), position, item);
}
int Swap_Load_Items(Lastfall* load_case, int a, int b) { return Swap_Objects(Items(load_case), a, b); }

// ---- searches ----------------------------------------------------------------------

int Match_Number(const void* object, const void* key) {
  // The object must begin with a QMUParam_Record and the key must point to an int; neither can be
  // checked through void pointers. An empty entry never matches.
  return object && key && Header(object)->id == *static_cast<const int*>(key) ? 1 : 0;
}
int Match_Index(const void* object, const void* key) {
  return object && key && Header(object)->value == *static_cast<const int*>(key) ? 1 : 0;
}
int Match_Name(const void* object, const void* key) {
  if (!object || !key) return 0;
  // strcmp cannot take a null pointer, so a record without a name is compared through a substitute
  // text. The comparison itself is exact, including upper and lower case.
  const char* name = Header(object)->name ? Header(object)->name : "";
  return std::strcmp(name, static_cast<const char*>(key)) == 0 ? 1 : 0;
}
int Match_Same_Object(const void* object, const void* key) { return object && object == key ? 1 : 0; }
int Compare_By_Number(const void* a, const void* b) {
  const int x = Header(a)->id, y = Header(b)->id;
  // Gives -1, 0 or 1 without subtracting the numbers, which could overflow for large values of
  // opposite sign. For 3 and 5 it is 0 - 1 = -1, so 3 comes first. Both objects are read untested
  // and must exist.
  return (x > y) - (x < y);
}
int Compare_By_Index(const void* a, const void* b) {
  const int x = Header(a)->value, y = Header(b)->value;
  return (x > y) - (x < y);
}

Einwirkung* Find_Einwirkung_By_Number(const Einwirkungsgruppe* list, int number) {
  return Typed<Einwirkung>(Find_Number(Actions(list), number));
}
Einwirkung* Find_Einwirkung_By_Index(const Einwirkungsgruppe* list, int index) {
  return Typed<Einwirkung>(Find_Index(Actions(list), index));
}
Einwirkung* Find_Einwirkung_By_Name(const Einwirkungsgruppe* list, const char* name) {
  return Typed<Einwirkung>(Find_Name(Actions(list), name));
}
Lastfall* Find_Lastfall_By_Number(const Einwirkung* action, int number) {
  return Typed<Lastfall>(Find_Number(Cases(action), number));
}
Lastfall* Find_Lastfall_By_Index(const Einwirkung* action, int index) {
  return Typed<Lastfall>(Find_Index(Cases(action), index));
}
Lastfall* Find_Lastfall_By_Name(const Einwirkung* action, const char* name) {
  return Typed<Lastfall>(Find_Name(Cases(action), name));
}
Lastfallgruppe* Find_Lastfallgruppe_By_Number(const Einwirkung* action, int number) {
  return Typed<Lastfallgruppe>(Find_Number(Groups(action), number));
}
Lastfallgruppe* Find_Lastfallgruppe_By_Index(const Einwirkung* action, int index) {
  return Typed<Lastfallgruppe>(Find_Index(Groups(action), index));
}
Lastfallgruppe* Find_Lastfallgruppe_By_Name(const Einwirkung* action, const char* name) {
  return Typed<Lastfallgruppe>(Find_Name(Groups(action), name));
}
Lastfallgruppe* Lookup_Lastfallgruppe_Number(const Einwirkung* action, int number) {
  return Find_Lastfallgruppe_By_Number(action, number);
}
Lastfallgruppe* Lookup_Lastfallgruppe_Index(const Einwirkung* action, int index) {
  return Find_Lastfallgruppe_By_Index(action, index);
}
void* Find_Object_By_Number(const Ptr_Array* array, int number) { return Find_Number(array, number); }
void* Find_Object_By_Index(const Ptr_Array* array, int index) { return Find_Index(array, index); }
void* Find_Object_By_Name(const Ptr_Array* array, const char* name) { return Find_Name(array, name); }

Lastfall* Find_Lastfall_By_Number_All(const Einwirkungsgruppe* list, int number) {
  // Actions are searched in list order and the first hit wins, so if two actions hold a load case
  // with the same number, the one in the earlier action is returned. Imperfection actions are
  // searched too.
  for (int i = 0; i < Count_Einwirkungen(list); ++i)
    if (Lastfall* lf = Find_Lastfall_By_Number(Get_Einwirkung(list, i), number)) return lf;
  return nullptr;
}
Lastfall* Find_Lastfall_By_Index_All(const Einwirkungsgruppe* list, int index) {
  for (int i = 0; i < Count_Einwirkungen(list); ++i)
    if (Lastfall* lf = Find_Lastfall_By_Index(Get_Einwirkung(list, i), index)) return lf;
  return nullptr;
}

// ---- sorts ----------------------------------------------------------------------------

void Sort_Objects_By_Number(Ptr_Array* array) { Ptr_Array_Sort(array, Compare_By_Number); }
void Sort_Objects_By_Index(Ptr_Array* array) { Ptr_Array_Sort(array, Compare_By_Index); }
// Sorting rearranges the array itself, so positions fetched earlier, including those from
// Lastfall_Position_All, no longer hold afterwards. Pointers to the objects stay valid.
void Sort_Einwirkungen(Einwirkungsgruppe* list) { Sort_Objects_By_Number(Actions(list)); }
void Sort_Lastfaelle(Einwirkung* action) { Sort_Objects_By_Number(Cases(action)); }
void Sort_Lastfallgruppen(Einwirkung* action) { Sort_Objects_By_Number(Groups(action)); }

// ---- numbering and counting ------------------------------------------------------------

int Max_Lastfall_Number(const Einwirkung* action) { return Max_Case_Field(action, &QMUParam_Record::id); }
int Max_Lastfall_Index(const Einwirkung* action) { return Max_Case_Field(action, &QMUParam_Record::value); }
int Max_Lastfall_Number_All(const Einwirkungsgruppe* list) {
  int best = 0;
  for (int i = 0; i < Count_Einwirkungen(list); ++i) {
    // No action is skipped here; imperfection load cases drop out one by one inside
    // Max_Lastfall_Number. An empty entry in the list contributes 0.
    const int m = Max_Lastfall_Number(Get_Einwirkung(list, i));
    if (m > best) best = m;
  }
  return best;
}
int Max_Lastfall_Index_All(const Einwirkungsgruppe* list) {
  int best = 0;
  for (int i = 0; i < Count_Einwirkungen(list); ++i) {
    const Einwirkung* action = Get_Einwirkung(list, i);
    // Here an imperfection action is passed over as a whole, so even those of its load cases that
    // have an ordinary number do not affect the maximum.
    if (!action || (action->flags & EINWIRKUNG_IMPERFECTION)) continue;
    const int m = Max_Lastfall_Index(action);
    if (m > best) best = m;
  }
  return best;
}
int Max_Einwirkung_Number(const Einwirkungsgruppe* list) { return Max_Action_Field(list, &QMUParam_Record::id); }
int Max_Einwirkung_Index(const Einwirkungsgruppe* list) { return Max_Action_Field(list, &QMUParam_Record::value); }

int Count_Lastfaelle_All(const Einwirkungsgruppe* list) {
  int n = 0;
  // Every load case counts, imperfections included, which keeps the total in step with the
  // positions used by Get_Lastfall_At_All: valid positions run from 0 to this total minus 1.
  for (int i = 0; i < Count_Einwirkungen(list); ++i) n += Count_Lastfaelle(Get_Einwirkung(list, i));
  return n;
}
Lastfall* Get_Lastfall_At_All(const Einwirkungsgruppe* list, int n) {
  // A negative position would pass the comparison with the first action's count, so it is turned
  // away before the loop.
  if (n < 0) return nullptr;
  for (int i = 0; i < Count_Einwirkungen(list); ++i) {
    const Einwirkung* action = Get_Einwirkung(list, i);
    if (n < Count_Lastfaelle(action)) return Get_Lastfall(action, n);
    // What remains of n is the position counted from the start of the next action. With actions of
    // 3 and 2 load cases, n = 4 becomes 1 and picks the second load case of the second action.
    n -= Count_Lastfaelle(action);
  }
  return nullptr;
}
int Lastfall_Position_All(const Einwirkungsgruppe* list, const Lastfall* load_case) {
  int before = 0;
  for (int i = 0; load_case && i < Count_Einwirkungen(list); ++i) {
    const Einwirkung* action = Get_Einwirkung(list, i);
    const int at = Index_Of_Lastfall(action, load_case);
    // Reverses Get_Lastfall_At_All: in the same example, the second load case of the second action
    // gives 3 + 1 = 4.
    if (at >= 0) return before + at;
    before += Count_Lastfaelle(action);
  }
  return -1;
}
// An unset index answers -1 and not 0, so the result must be compared with 1; used directly as a
// condition it would be true in both cases.
int Check_Index_Set(const void* object) { return object && Header(object)->value != 0 ? 1 : -1; }
// The mask drops the higher bits of the type: 0x25 gives 5. A missing object gives 0, the same as
// a type whose low four bits are zero.
int Header_Kind_Bits(const void* object) { return object ? Header(object)->type & 0xF : 0; }
