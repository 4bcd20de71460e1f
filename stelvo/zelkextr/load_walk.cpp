// Walks, kind queries, deletion, tidying and the sum load case of the load
// model.
#include "stelvo/zelkextr/load_walk.h"

#include "stelvo/zelkextr/load_lists.h"

namespace {

// Runs callbacks over actions, groups, load cases and load items, and lets a callback's answer
// delete the object it was just given. The removal functions are built on these walks, while
// deletion by pointer looks the object up and then detaches and frees it. Tidying works bottom-up,
// items before load cases before actions, so that emptiness is judged on what is left. The kind
// queries put a load case's group before its own type, and the sum builder gathers the loads of
// actions of type 0 into one separate action. Types are compared here with the LOAD_MARK bits
// masked off.
int Type_Of(const QMUParam_Record& header) { return header.type & ~LOAD_MARK; }

// One walk: the callback, its data, the last answer and whether it stopped.
struct Walker {
  Load_Visit_Fn callback;
  void* data;
  int last;
  bool stopped;

  // Visits the objects of one array; an answer of -1 removes and frees the
  // object, and the walk goes on with the one that moved into its place.
  template <class T>
  void Array(Ptr_Array* array, int* position, int slot, void (*release)(T*)) {
    // The count is read again on each turn because a removal shortens the array. The callback must
    // leave taking out the current object to the walk, since the removal below goes by index i.
    for (int i = 0; !stopped && i < array->count;) {
      void* object = array->items[i];
      if (!object) {
        ++i;
        continue;
      }
      // This is the index in the array as it stands now. After a removal the next object is
      // reported with the same position, and null entries still use up a number.
      position[slot] = i;
      last = callback(object, position, data);
      if (last == 0) {
        stopped = true;
      } else if (last == -1) {
        // The entry leaves the array before the object is freed, so the array never holds a
        // pointer to freed memory.
        Ptr_Array_Remove(array, i);
        release(static_cast<T*>(object));
      } else {
        ++i;
      }
    }
  }

  void Items_Of_Action(Einwirkung* action, int* position, int flags);

  // The items of one load case: those of its split action and/or its own.
  void Items_Of_Case(Lastfall* load_case, int* position, int flags) {
    // With flags 2 only the split action's items are visited, with 3 those and then the case's
    // own, and without ITEMS_SPLIT just its own.
    const bool split = (flags & ITEMS_SPLIT) != 0;
    if (split && load_case->split_einwirkung) {
      // The inner walk overwrites slot 1 with positions inside the split action. A copy keeps the
      // caller's position intact for the load case's own items that may follow.
      int inner[2] = {position[0], position[1]};
      // Clearing ITEMS_SPLIT makes the load cases of the split action deliver their own items and
      // keeps the walk from descending into a further split.
      Items_Of_Action(load_case->split_einwirkung, inner, flags & ~ITEMS_SPLIT);
    }
    if (!split || (flags & ITEMS_OWN_WITH_SPLIT)) {
      // The item's own position goes into a third slot, beyond the two the
      // callback is promised.
      int inner[3] = {position[0], position[1], 0};
      Array(&load_case->items, inner, 2, Free_Load_Item);
    }
  }
};

// `stopped` belongs to the walker and not to this loop, so a callback that answers 0 deep inside a
// split action ends the outer loops as well.
void Walker::Items_Of_Action(Einwirkung* action, int* position, int flags) {
  for (int i = 0; !stopped && i < action->lastfaelle.count; ++i) {
    auto* load_case = static_cast<Lastfall*>(action->lastfaelle.items[i]);
    if (!load_case) continue;
    position[1] = i;
    Items_Of_Case(load_case, position, flags);
  }
}

// A load case's kind from its group's kind: alternative groups envelope.
int Member_Kind(int group_kind) {
  return group_kind == LOAD_ALTERNATIVE_FIRST ? LOAD_ALTERNATIVE_FOLDER : LOAD_ADDITIVE;
}

// Tidies the array with `tidy` (answers the count that decides, negative to
// drop) and drops entries that are missing or that `drop` condemns.
template <class T>
void Drop_Entries(Ptr_Array* array, bool (*drop)(T*, int), void (*release)(T*), int flags) {
  // The index moves on only when the entry stays, because after a removal the next entry sits at
  // i. After the loop the array holds no null entries, which the tidy functions rely on when they
  // set back pointers.
  for (int i = 0; i < array->count;) {
    T* object = static_cast<T*>(array->items[i]);
    if (!object || drop(object, flags)) {
      Ptr_Array_Remove(array, i);
      if (object) release(object);
    } else {
      ++i;
    }
  }
}

bool Drop_Item(Lastfall_Item* item, int) { return !item->data; }

bool Drop_Case(Lastfall* load_case, int flags) {
  // Tidying has to come first: a load case with two items that both lack data counts as empty only
  // once they are gone.
  Tidy_Lastfall(load_case);
  return (flags & TIDY_DROP_EMPTY_LOAD_CASES) && load_case->items.count == 0;
}

bool Drop_Action(Einwirkung* action, int flags) {
  if (Tidy_Einwirkung(action, flags) < 0) return true;
  // The count is taken after the load cases were dropped, so with both flags set an action whose
  // load cases were all empty goes too.
  return (flags & TIDY_DROP_EMPTY_ACTIONS) && action->lastfaelle.count == 0;
}

// Visits every load case of one action for the sum: true when all loads went.
bool Sum_Action(Einwirkung* sum, Lastfall* permanent_case, const Einwirkung* action, bool* visited) {
  for (int i = 0; i < action->lastfaelle.count; ++i) {
    auto* load_case = static_cast<Lastfall*>(action->lastfaelle.items[i]);
    if (!load_case) continue;
    *visited = true;
    const int type = Type_Of(load_case->header);
    const bool alternative_group = load_case->gruppe && Type_Of(load_case->gruppe->header) == LOAD_ALTERNATIVE_FIRST;
    Lastfall* target = permanent_case;
    // A group decides alone: a member of a non-alternative group joins the permanent case whatever
    // its own type. Without a group the type must lie from 30 to 56, so an ungrouped case of type
    // 40 gets its own case of type 40, while a member of a type 30 group gets one of type 56.
    if (alternative_group || (!load_case->gruppe && type >= LOAD_ALTERNATIVE_FIRST && type <= LOAD_ALTERNATIVE_FOLDER)) {
      target = New_Lastfall(sum, alternative_group ? LOAD_ALTERNATIVE_FOLDER : type, load_case->header.id,
                            load_case->header.value, load_case->header.name,
                            load_case->type_ops ? load_case->type_ops->type_id : 0, nullptr, nullptr);
      if (!target) return false;
    }
    for (int k = 0; k < load_case->items.count; ++k) {
      auto* item = static_cast<Lastfall_Item*>(load_case->items.items[k]);
      // The add function is that of the sum action's type, not that of the action the item comes
      // from.
      if (item && !sum->type_ops->add_load(item, target)) return false;
    }
  }
  return true;
}

// Walks one list of every action (its groups or its load cases).
template <class T>
int Walk_Action_Lists(Einwirkungsgruppe* list, Ptr_Array Einwirkung::*member, Load_Visit_Fn callback, void* data,
                      void (*release)(T*)) {
  if (!list || !callback) return 0;
  Walker walk{callback, data, 0, false};
  for (int i = 0; !walk.stopped && i < list->einwirkungen.count; ++i) {
    auto* action = static_cast<Einwirkung*>(list->einwirkungen.items[i]);
    int position[2] = {i, 0};
    if (action) walk.Array(&(action->*member), position, 1, release);
  }
  return walk.last;
}

// Finds the object in one list of any action, removes and frees it.
template <class T>
int Delete_From_Actions(Einwirkungsgruppe* list, T* object, Ptr_Array Einwirkung::*member, void (*release)(T*)) {
  for (int i = 0; object && i < Count_Einwirkungen(list); ++i) {
    Einwirkung* action = Get_Einwirkung(list, i);
    if (!action) continue;
    Ptr_Array* array = &(action->*member);
    const int at = Index_Of_Object(array, object);
    if (at < 0) continue;
    release(static_cast<T*>(Remove_Object_At(array, at)));
    return 1;
  }
  return 0;
}

}  // namespace

// ---- walks ----------------------------------------------------------------------------

int For_Each_Einwirkung(Einwirkungsgruppe* list, Load_Visit_Fn callback, void* data) {
  if (!list || !callback) return 0;
  Walker walk{callback, data, 0, false};
  int position[2] = {0, 0};
  walk.Array(&list->einwirkungen, position, 0, Free_Einwirkung);
  return walk.last;
}

int For_Each_Lastfallgruppe(Einwirkungsgruppe* list, Load_Visit_Fn callback, void* data) {
  return Walk_Action_Lists(list, &Einwirkung::gruppen, callback, data, Free_Lastfallgruppe);
}

int For_Each_Lastfall(Einwirkungsgruppe* list, Load_Visit_Fn callback, void* data) {
  return Walk_Action_Lists(list, &Einwirkung::lastfaelle, callback, data, Free_Lastfall);
}

int For_Each_Load_Item(Einwirkungsgruppe* list, Load_Visit_Fn callback, void* data, int flags) {
  if (!list || !callback) return 0;
  Walker walk{callback, data, 0, false};
  const bool with_sum = (flags & ITEMS_SUM) != 0;
  // The sum action is not an entry of the list, hence position -1. A callback that answers 0 here
  // also keeps the loop over the actions from starting.
  if (with_sum && list->summe) {
    int position[2] = {-1, 0};
    walk.Items_Of_Action(list->summe, position, flags);
  }
  for (int i = 0; !walk.stopped && i < list->einwirkungen.count; ++i) {
    auto* action = static_cast<Einwirkung*>(list->einwirkungen.items[i]);
    if (!action) continue;
    // The sum action stands for the permanent actions unless they are asked for.
    if (with_sum && !(flags & ITEMS_PERMANENT) && Type_Of(action->header) == 0) continue;
    int position[2] = {i, 0};
    walk.Items_Of_Action(action, position, flags);
  }
  return walk.last;
}

// ---- kinds ------------------------------------------------------------------------------

int Lastfall_Kind(const Lastfall* load_case) {
  if (!load_case) return 0;
  if (!load_case->gruppe) return Type_Of(load_case->header);
  const int group_type = Type_Of(load_case->gruppe->header);
  return group_type == LOAD_SPLIT ? LOAD_SPLIT : Member_Kind(group_type);
}

// Unlike Lastfall_Kind, a hook answer of LOAD_SPLIT is not passed through here but becomes
// LOAD_ADDITIVE.
int Lastfall_Kind_In(const Lastfall* load_case, int context) {
  Group_Kind_Hook hook = Get_Group_Kind_Hook();
  if (!hook || !load_case || !load_case->gruppe) return Lastfall_Kind(load_case);
  return Member_Kind(hook(load_case->gruppe, context));
}

// The hook's answer is returned unchanged, with context 0. Without a hook only two results are
// possible, alternative or additive.
int Group_Kind(const Lastfallgruppe* group) {
  if (!group) return 0;
  if (Group_Kind_Hook hook = Get_Group_Kind_Hook()) return hook(group, 0);
  return Type_Of(group->header) == LOAD_ALTERNATIVE_FIRST ? LOAD_ALTERNATIVE_FIRST : LOAD_ADDITIVE;
}

int Parent_Group_Kind(const Lastfallgruppe* group) {
  if (!group || !group->parent) return LOAD_ADDITIVE;
  if (Group_Kind_Hook hook = Get_Group_Kind_Hook()) {
    const int kind = hook(group->parent, 0);
    return kind == LOAD_SPLIT ? LOAD_SPLIT : Member_Kind(kind);
  }
  return Member_Kind(Type_Of(group->parent->header));
}

// A type_code of 5 gives 106 in a group of type GROUP_CARRIED_ONLY and 5 in any other.
int Get_Nachweis_Type_Code(const Nachweis*, const Lastfall* load_case) {
  if (!load_case || !load_case->gruppe) return -1;
  const Lastfallgruppe* group = load_case->gruppe;
  return Type_Of(group->header) == GROUP_CARRIED_ONLY ? group->type_code + 101 : group->type_code;
}

// ---- load items ---------------------------------------------------------------------------

int Match_Item_Source(void* object, int*, void* key_data) {
  const auto* item = static_cast<const Lastfall_Item*>(object);
  const auto* key = static_cast<const Load_Item_Key*>(key_data);
  if (!item || !key) return 1;
  if (key->all) return -1;
  if (key->lastfall && item->lastfall == key->lastfall) return -1;
  if (key->einwirkung && item->lastfall && item->lastfall->owner == key->einwirkung) return -1;
  return 1;
}

int Remove_Load_Item(Lastfall_Item* item) {
  if (!item) return 0;
  const int at = Index_Of_Load_Item(item->lastfall, item);
  // An item that its load case does not hold is left alone and not freed.
  if (at < 0) return 0;
  Remove_Load_Item_At(item->lastfall, at);
  Free_Load_Item(item);
  return 1;
}

// The result is the walk's last answer, not a count: -1 when the last item visited was removed, 1
// when it was kept, 0 when none was visited. If the first of two items matches and the second does
// not, the answer is 1 although one was removed.
int Remove_Load_Items(Einwirkungsgruppe* list, const Load_Item_Key* key, int flags) {
  if (!key) return 0;
  return For_Each_Load_Item(list, Match_Item_Source, const_cast<Load_Item_Key*>(key), flags);
}
int Remove_Load_Items_Of_Lastfall(Einwirkungsgruppe* list, const Lastfall* load_case, int flags) {
  if (!load_case) return 0;
  const Load_Item_Key key{load_case, nullptr, 0};
  return Remove_Load_Items(list, &key, flags);
}
int Remove_Load_Items_Of_Einwirkung(Einwirkungsgruppe* list, const Einwirkung* action, int flags) {
  if (!action) return 0;
  const Load_Item_Key key{nullptr, action, 0};
  return Remove_Load_Items(list, &key, flags);
}
int Remove_All_Load_Items(Einwirkungsgruppe* list, int flags) {
  const Load_Item_Key key{nullptr, nullptr, 1};
  return Remove_Load_Items(list, &key, flags);
}

// ---- deletion ---------------------------------------------------------------------------------

int Delete_Einwirkung(Einwirkungsgruppe* list, Einwirkung* action) {
  const int at = Index_Of_Einwirkung(list, action);
  if (at < 0) return 0;
  Free_Einwirkung(Remove_Einwirkung_At(list, at));
  return 1;
}

// The `gruppe` pointers of load cases are not touched here. The kind queries read through them, so
// a caller must reset them before asking for a member's kind.
int Delete_Lastfallgruppe(Einwirkungsgruppe* list, Lastfallgruppe* group) {
  return Delete_From_Actions(list, group, &Einwirkung::gruppen, Free_Lastfallgruppe);
}

int Delete_Lastfall(Einwirkungsgruppe* list, Lastfall* load_case) {
  return Delete_From_Actions(list, load_case, &Einwirkung::lastfaelle, Free_Lastfall);
}

// ---- tidying --------------------------------------------------------------------------------------

int Tidy_Lastfall(Lastfall* load_case) {
  if (!load_case) return -1;
  const int before = load_case->items.count;
  Drop_Entries(&load_case->items, Drop_Item, Free_Load_Item, 0);
  // No null check is needed, since Drop_Entries has just removed the missing entries.
  for (int i = 0; i < load_case->items.count; ++i) static_cast<Lastfall_Item*>(load_case->items.items[i])->lastfall = load_case;
  return before;
}

int Tidy_Einwirkung(Einwirkung* action, int flags) {
  if (!action) return -1;
  const int before = action->lastfaelle.count;
  Drop_Entries(&action->lastfaelle, Drop_Case, Free_Lastfall, flags);
  for (int i = 0; i < action->lastfaelle.count; ++i) static_cast<Lastfall*>(action->lastfaelle.items[i])->owner = action;
  Sort_Lastfaelle(action);
  return before;
}

// Only actions in the list are tidied; the sum action in `summe` is left as it is.
int Tidy_Einwirkungsgruppe(Einwirkungsgruppe* list, int flags) {
  if (!list) return -1;
  const int before = list->einwirkungen.count;
  Drop_Entries(&list->einwirkungen, Drop_Action, Free_Einwirkung, flags);
  Sort_Einwirkungen(list);
  return before;
}

// ---- sum load case and split ----------------------------------------------------------------------

int Create_Sum_Lastfall(Einwirkungsgruppe* list) {
  if (!list) return 0;
  Free_Sum_Einwirkung(list);
  Einwirkung* sum = Create_Einwirkung(0, 1, 1, 0, 0, "Summe ständige Lasten", 0, nullptr);
  if (!sum) return 0;
  // The sum is attached to the list before it is filled, so that Free_Sum_Einwirkung can clear it
  // away on each later failure.
  list->summe = sum;
  bool visited = false;
  bool ok = sum->type_ops && sum->type_ops->add_load;
  Lastfall* permanent_case = ok ? New_Lastfall(sum, LOAD_PERMANENT, 0, 0, "S", 0, nullptr, nullptr) : nullptr;
  if (permanent_case && permanent_case->type_ops) {
    // "S" carries no type: whatever the resolver attached goes again.
    if (permanent_case->user_data && permanent_case->type_ops->destroy)
      permanent_case->type_ops->destroy(permanent_case->user_data, permanent_case->type_ops);
    permanent_case->user_data = nullptr;
    permanent_case->type_ops = nullptr;
  }
  ok = ok && permanent_case;
  for (int i = 0; ok && i < list->einwirkungen.count; ++i) {
    const auto* action = static_cast<const Einwirkung*>(list->einwirkungen.items[i]);
    if (action && Type_Of(action->header) == 0) ok = Sum_Action(sum, permanent_case, action, &visited);
  }
  // `visited` is set by load cases, not by items, so a permanent load case without items still
  // yields a sum.
  if (ok && visited) return 1;
  Free_Sum_Einwirkung(list);
  return 0;
}

int Rebuild_Lastfall_Split(Lastfall* load_case) {
  if (!load_case) return 0;
  Free_Einwirkung(load_case->split_einwirkung);
  // The pointer is cleared before the type's split runs, so a load case that is no longer split,
  // or whose split fails early, keeps no pointer to the freed action.
  load_case->split_einwirkung = nullptr;
  // The stored type is used, without asking the group-kind hook.
  const int kind = load_case->gruppe ? Type_Of(load_case->gruppe->header) : Type_Of(load_case->header);
  if (kind == LOAD_SPLIT && load_case->type_ops && load_case->type_ops->split) return load_case->type_ops->split(load_case);
  return 1;
}
