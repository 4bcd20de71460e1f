// Deep copy of a list of actions. User data goes through the caller's copy
// callbacks; where they make nothing, the target type's create makes fresh
// data. Group and parent references are re-established by index.
#include <cstdlib>
#include <cstring>

#include "stelvo/core/alloc.h"
#include "stelvo/zelkextr/load_lists.h"
#include "stelvo/zelkextr/load_text.h"

namespace {

// Builds an independent copy of a list of actions, descending from action to groups, load cases
// and load items, and recursing into the split action a load case may carry. Source type codes are
// looked up again through resolvers installed for the run, so the copies can get other type
// records than their sources. The flags decide which levels are left out or flattened. A failure
// at any level frees the part built there and travels up as null or false until the whole new list
// is released.
typedef Load_Type_Resolver Load_Type_Resolvers::*Slot;

// Holds the callbacks and flags of one copy run. The methods that build an object return it
// complete or return null with their own part freed; the caller then appends it, and frees it
// itself when appending fails.
class Copier {
 public:
  Copier(const Load_Copy_Callbacks* callbacks, int flags) : callbacks_(callbacks), flags_(flags) {}

  Einwirkung* Action(const Einwirkung* a) {
    const int code = Code(a->type_ops);
    void* data = Data(&Load_Copy_Callbacks::einwirkung, &Load_Type_Resolvers::einwirkung, a->user_data, a->type_ops);
    Einwirkung* copy = Create_Einwirkung(a->header.type, a->kind, a->sub_kind, a->header.id, a->header.value,
                                         a->header.name, code, data);
    // Without an object nobody holds the copied data, so it must be destroyed here; after a
    // successful create, freeing the object is the only cleanup used.
    if (!copy) return Drop(&Load_Type_Resolvers::einwirkung, code, data), nullptr;
    copy->flags = a->flags;
    copy->duration = a->duration;
    bool ok = Text(a->header, &copy->header);
    if (ok && !(flags_ & COPY_NO_GROUPS)) {
      // Groups are copied without gaps and in source order, so an index in the source finds the
      // matching copy. They must come before the load cases, which look up their group by that
      // index.
      for (int i = 0; ok && i < a->gruppen.count; ++i) {
        Lastfallgruppe* g = Group(static_cast<const Lastfallgruppe*>(a->gruppen.items[i]), copy);
        ok = g && Append_Lastfallgruppe(copy, g);
        if (g && !ok) Free_Lastfallgruppe(g);
      }
      // Parents need a second pass because a parent may stand later in the list: if group 0 has
      // group 2 as parent, no copy of group 2 exists yet when group 0 is made.
      for (int i = 0; ok && i < a->gruppen.count; ++i) {
        const Lastfallgruppe* parent = static_cast<const Lastfallgruppe*>(a->gruppen.items[i])->parent;
        if (parent)
          static_cast<Lastfallgruppe*>(copy->gruppen.items[i])->parent =
              Get_Lastfallgruppe(copy, Index_Of_Lastfallgruppe(a, parent));
      }
    }
    if (ok && !(flags_ & COPY_NO_LOAD_CASES)) {
      for (int i = 0; ok && i < a->lastfaelle.count; ++i) {
        const Lastfall* lc = static_cast<const Lastfall*>(a->lastfaelle.items[i]);
        if ((flags_ & COPY_NO_IMPERFECTIONS) && Is_Imperfektion(lc)) continue;
        Lastfall* c = LoadCase(lc, a, copy);
        ok = c && Append_Lastfall(copy, c);
        if (c && !ok) Free_Lastfall(c);
      }
    }
    if (ok) return copy;
    Free_Einwirkung(copy);
    return nullptr;
  }

 private:
  // An object without a type record counts as code 0, which is then resolved like any other code.
  static int Code(const Load_Type_Ops* ops) { return ops ? ops->type_id : 0; }

  // The copied user data, or none for the target type's create.
  void* Data(Load_Copy_Callback Load_Copy_Callbacks::*callback, Slot slot, const void* data,
             const Load_Type_Ops* ops) {
    // Callbacks are optional, both as a whole and one by one. The callback gets the source's type
    // record, which may be null, and the one resolved for the target.
    Load_Copy_Callback fn = callbacks_ ? callbacks_->*callback : nullptr;
    return fn ? fn(data, ops, Resolve_Load_Type(slot, Code(ops))) : nullptr;
  }

  // Releases copied data that found no object.
  static void Drop(Slot slot, int code, void* data) {
    // The data was made for the target type, so the resolved record destroys it, not the source's.
    const Load_Type_Ops* ops = Resolve_Load_Type(slot, code);
    if (data && ops && ops->destroy) ops->destroy(data, ops);
  }

  // A missing text is a success and leaves the target record untouched. The length includes the
  // terminator, so "abc" takes 4 bytes.
  static bool Text(const QMUParam_Record& from, QMUParam_Record* to) {
    if (!from.text) return true;
    // The record keeps its text on the C heap.
    const size_t n = std::strlen(from.text) + 1;
    char* text = static_cast<char*>(std::malloc(n));
    if (!text) return false;
    std::memcpy(text, from.text, n);
    return QMUParam_Set_Text(text, to);
  }

  Lastfallgruppe* Group(const Lastfallgruppe* g, Einwirkung* owner) {
    const int code = Code(g->type_ops);
    void* data =
        Data(&Load_Copy_Callbacks::lastfallgruppe, &Load_Type_Resolvers::lastfallgruppe, g->user_data, g->type_ops);
    // The parent stays null here; Action sets it once all groups of the action exist.
    Lastfallgruppe* copy = Create_Lastfallgruppe(g->header.type, g->type_code, g->header.id, g->header.value,
                                                 g->header.name, code, data, owner, nullptr);
    if (!copy) return Drop(&Load_Type_Resolvers::lastfallgruppe, code, data), nullptr;
    if (Text(g->header, &copy->header)) return copy;
    Free_Lastfallgruppe(copy);
    return nullptr;
  }

  Lastfall* LoadCase(const Lastfall* lc, const Einwirkung* source_owner, Einwirkung* owner) {
    Lastfallgruppe* gruppe = nullptr;
    // The group is looked up in the new action, so the copy never points into the source; with
    // groups left out it stays null.
    if (lc->gruppe && !(flags_ & COPY_NO_GROUPS))
      gruppe = Get_Lastfallgruppe(owner, Index_Of_Lastfallgruppe(source_owner, lc->gruppe));
    const int code = Code(lc->type_ops);
    void* data = Data(&Load_Copy_Callbacks::lastfall, &Load_Type_Resolvers::lastfall, lc->user_data, lc->type_ops);
    Lastfall* copy =
        Create_Lastfall(lc->header.type, lc->header.id, lc->header.value, lc->header.name, code, data, owner, gruppe);
    if (!copy) return Drop(&Load_Type_Resolvers::lastfall, code, data), nullptr;
    bool ok = Text(lc->header, &copy->header) && Set_Lastfall_Values(copy, lc->values_kind, lc->values);
    // Leaving out items also leaves out the split action, since both are handled in this branch.
    if (ok && !(flags_ & COPY_NO_ITEMS)) {
      const Einwirkung* split = lc->split_einwirkung;
      // Flattening puts the items of the split action's load cases straight into this load case
      // and copies no split action. With 3 split load cases of 2 items each, the copy gets 6
      // items; one own item, if asked for too, follows as the seventh.
      if (flags_ & COPY_SPLIT_ITEMS) {
        for (int i = 0; ok && split && i < split->lastfaelle.count; ++i)
          ok = Items(static_cast<const Lastfall*>(split->lastfaelle.items[i]), copy);
        if (ok && (flags_ & COPY_OWN_ITEMS_TOO)) ok = Items(lc, copy);
      } else {
        ok = Items(lc, copy);
        // The split action is copied with the same flags and belongs to this load case, not to the
        // list.
        if (ok && split) ok = (copy->split_einwirkung = Action(split)) != nullptr;
      }
    }
    if (ok) return copy;
    Free_Lastfall(copy);
    return nullptr;
  }

  // On failure the items already appended stay in the load case, which LoadCase then frees as a
  // whole.
  bool Items(const Lastfall* from, Lastfall* to) {
    for (int i = 0; i < from->items.count; ++i) {
      const Lastfall_Item* item = static_cast<const Lastfall_Item*>(from->items.items[i]);
      const int code = Code(item->type_ops);
      void* data = Data(&Load_Copy_Callbacks::item, &Load_Type_Resolvers::item, item->data, item->type_ops);
      Lastfall_Item* copy = Create_Load_Item(code, data, to);
      if (!copy) return Drop(&Load_Type_Resolvers::item, code, data), false;
      // The type's create takes the finished item as its argument, so fresh data can only be made
      // after the item exists. A type without a create leaves the data null and is no error.
      if (!copy->data && copy->type_ops && copy->type_ops->create && !(copy->data = copy->type_ops->create(copy))) {
        Free_Load_Item(copy);
        return false;
      }
      if (!Append_Load_Item(to, copy)) {
        Free_Load_Item(copy);
        return false;
      }
    }
    return true;
  }

  const Load_Copy_Callbacks* callbacks_;
  int flags_;
};

}  // namespace

Einwirkungsgruppe* Copy_Einwirkungsgruppe(const Einwirkungsgruppe* list, const Load_Type_Resolvers* resolvers,
                                          const Load_Copy_Callbacks* callbacks, int flags) {
  if (!list) return nullptr;
  // The resolvers are shared state that the copier's lookups depend on. No return may be placed
  // between here and the restoring call below, or later lookups would use this run's table.
  const Load_Type_Resolvers* previous = Set_Load_Type_Resolvers(resolvers);
  Einwirkungsgruppe* out = Create_Einwirkungsgruppe();
  bool ok = out != nullptr;
  // With COPY_NOTHING the result is a new empty list, not null.
  if (ok && !(flags & COPY_NOTHING)) {
    Copier copier(callbacks, flags);
    // The permanent actions are summed up in the sum action: skipped when
    // it was copied in front, unless asked for too.
    const bool sum_first = (flags & COPY_SUM_FIRST) && list->summe;
    // The sum is appended as an ordinary first entry. From permanent actions G1 and G2 and a
    // variable Q, the result is sum, Q, or with COPY_KEEP_PERMANENT sum, G1, G2, Q.
    if (sum_first) {
      Einwirkung* sum = copier.Action(list->summe);
      ok = sum && Append_Einwirkung(out, sum);
      if (sum && !ok) Free_Einwirkung(sum);
    }
    for (int i = 0; ok && i < list->einwirkungen.count; ++i) {
      const Einwirkung* a = static_cast<const Einwirkung*>(list->einwirkungen.items[i]);
      if (sum_first && !(flags & COPY_KEEP_PERMANENT) && a->header.type == 0) continue;
      // Actions flagged as imperfections are dropped whole here; single imperfection load cases
      // inside other actions are dropped in Copier::Action.
      if ((flags & COPY_NO_IMPERFECTIONS) && (a->flags & EINWIRKUNG_IMPERFECTION)) continue;
      Einwirkung* copy = copier.Action(a);
      ok = copy && Append_Einwirkung(out, copy);
      if (copy && !ok) Free_Einwirkung(copy);
    }
  }
  // Success and failure both pass here, so the caller's previous resolvers are back in either
  // case.
  Set_Load_Type_Resolvers(previous);
  if (ok) return out;
  Free_Einwirkungsgruppe(out);
  return nullptr;
}
