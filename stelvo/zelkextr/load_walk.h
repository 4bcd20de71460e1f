// Walks over the load model, the combination kind of load cases and groups,
// deletion, tidying and the sum load case.
#pragma once

#include "stelvo/zelkextr/load_model.h"

// Called for each object in list order; position[0] is the action's position
// in the list (-1 for the sum action), position[1] the position of the group
// or load case within its action. Answer 0 to stop the walk (it then returns
// 0), -1 to have the object removed from its list and freed, anything else
// to go on. A walk returns the last answer, 0 when there was no object.
typedef int (*Load_Visit_Fn)(void* object, int* position, void* data);

int For_Each_Einwirkung(Einwirkungsgruppe* list, Load_Visit_Fn callback, void* data);
// Removing a group leaves the references of load cases to it untouched.
int For_Each_Lastfallgruppe(Einwirkungsgruppe* list, Load_Visit_Fn callback, void* data);
int For_Each_Lastfall(Einwirkungsgruppe* list, Load_Visit_Fn callback, void* data);

// Flags of the item walk.
constexpr int ITEMS_OWN_WITH_SPLIT = 1;  // with ITEMS_SPLIT: the load case's own items as well
constexpr int ITEMS_SPLIT = 2;           // the items of each load case's split action
constexpr int ITEMS_PERMANENT = 4;       // with ITEMS_SUM: permanent actions as well
constexpr int ITEMS_SUM = 8;             // the sum action first; permanent actions then skipped
int For_Each_Load_Item(Einwirkungsgruppe* list, Load_Visit_Fn callback, void* data, int flags);

// Combination kind of a load case: with a group 0 for group type 0, 56 for
// group type 30, 1 otherwise; without a group its own type.
int Lastfall_Kind(const Lastfall* load_case);
// The same with the group's kind asked of the group-kind hook when one is set
// (30 gives 56, any other answer 1).
int Lastfall_Kind_In(const Lastfall* load_case, int context);
int Group_Kind(const Lastfallgruppe* group);
int Parent_Group_Kind(const Lastfallgruppe* group);
// The action-type code of the load case's group: type_code + 101 for a group
// of type 1000, type_code otherwise, -1 without a group. The check is unused.
int Get_Nachweis_Type_Code(const Nachweis* check, const Lastfall* load_case);

// ---- load items -----------------------------------------------------------------
struct Load_Item_Key {
  const Lastfall* lastfall;
  const Einwirkung* einwirkung;
  int all;
};
// As a walk callback: -1 (remove) when the item belongs to the key's load
// case, to a load case of its action, or "all" is set; else 1.
int Match_Item_Source(void* item, int* position, void* key);
int Remove_Load_Item(Lastfall_Item* item);  // 1 when it was in its load case
int Remove_Load_Items(Einwirkungsgruppe* list, const Load_Item_Key* key, int flags);
int Remove_Load_Items_Of_Lastfall(Einwirkungsgruppe* list, const Lastfall* load_case, int flags);
int Remove_Load_Items_Of_Einwirkung(Einwirkungsgruppe* list, const Einwirkung* action, int flags);
int Remove_All_Load_Items(Einwirkungsgruppe* list, int flags);

// ---- deletion: find in the list (any action for groups and load cases),
// remove and free; 1 when found --------------------------------------------------
int Delete_Einwirkung(Einwirkungsgruppe* list, Einwirkung* action);
int Delete_Lastfallgruppe(Einwirkungsgruppe* list, Lastfallgruppe* group);
int Delete_Lastfall(Einwirkungsgruppe* list, Lastfall* load_case);

// ---- tidying ------------------------------------------------------------------------
constexpr int TIDY_DROP_EMPTY_ACTIONS = 1;
constexpr int TIDY_DROP_EMPTY_LOAD_CASES = 2;
// Items without data go, kept items point to their load case; the item count
// before tidying (-1 for no load case).
int Tidy_Lastfall(Lastfall* load_case);
// Each load case tidied and pointed to its action, empty load cases dropped
// with flag 2, load cases sorted by number; the count before (-1: none).
int Tidy_Einwirkung(Einwirkung* action, int flags);
// Each action tidied, empty actions dropped with flag 1, actions sorted by
// number; the count before (-1: none).
int Tidy_Einwirkungsgruppe(Einwirkungsgruppe* list, int flags);

// The sum action of the permanent actions' loads; 1, or 0 (no sum kept) when
// nothing was summed or the action type cannot add loads.
int Create_Sum_Lastfall(Einwirkungsgruppe* list);
// Frees the split action and rebuilds it through the type's split for a
// split load case; 1 when there is nothing to build.
int Rebuild_Lastfall_Split(Lastfall* load_case);
