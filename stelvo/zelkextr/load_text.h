// Object-by-object text form of the load model, in which every object
// carries its type operations' data, and a deep copy of a list of actions.
// Writers answer 1 or 0 at the first failed write; readers answer the
// object, or none (after freeing what they made) at the first malformed
// field.
#pragma once

#include <cstdio>

#include "stelvo/zelkextr/load_model.h"

// ---- writing ---------------------------------------------------------------------
[[nodiscard]] int Write_Einwirkungsgruppe(FILE* stream, const Einwirkungsgruppe* list);
// The same with the given write resolvers in force for the call.
[[nodiscard]] int Write_Einwirkungsgruppe_With(FILE* stream, const Einwirkungsgruppe* list, const Load_Type_Resolvers* write);
[[nodiscard]] int Write_Einwirkung(FILE* stream, const Einwirkung* action);
[[nodiscard]] int Write_Lastfallgruppe(FILE* stream, const Lastfallgruppe* group);
// Fails for a value kind outside 0..2, and for kind 2 without a value set.
[[nodiscard]] int Write_Lastfall(FILE* stream, const Lastfall* load_case);
[[nodiscard]] int Write_Load_Item(FILE* stream, const Lastfall_Item* item);

// ---- reading ---------------------------------------------------------------------
[[nodiscard]] Einwirkungsgruppe* Read_Einwirkungsgruppe(FILE* stream);
// The same with the given type resolvers in force for the call.
[[nodiscard]] Einwirkungsgruppe* Read_Einwirkungsgruppe_With(FILE* stream, const Load_Type_Resolvers* resolvers);
[[nodiscard]] Einwirkung* Read_Einwirkung(FILE* stream);
// The object is not appended to the action; a group's parent index must
// name a group the action already has.
[[nodiscard]] Lastfallgruppe* Read_Lastfallgruppe(FILE* stream, Einwirkung* action);
[[nodiscard]] Lastfall* Read_Lastfall(FILE* stream, Einwirkung* action);
[[nodiscard]] Lastfall_Item* Read_Load_Item(FILE* stream, Lastfall* load_case);

// ---- copy ------------------------------------------------------------------------
// Copy of one object's user data: (source data, source type, target type)
// -> new data, or none to let the target type's create make fresh data.
typedef void* (*Load_Copy_Callback)(const void* data, const Load_Type_Ops* source_ops,
                                    const Load_Type_Ops* target_ops);
struct Load_Copy_Callbacks {
  Load_Copy_Callback einwirkung;
  Load_Copy_Callback lastfallgruppe;
  Load_Copy_Callback lastfall;
  Load_Copy_Callback item;
};

constexpr int COPY_NOTHING = 1;
constexpr int COPY_NO_GROUPS = 2;
constexpr int COPY_NO_LOAD_CASES = 4;
constexpr int COPY_NO_ITEMS = 8;
constexpr int COPY_OWN_ITEMS_TOO = 0x10;    // with COPY_SPLIT_ITEMS
constexpr int COPY_SPLIT_ITEMS = 0x20;      // items of a load case's split action go into the load case
constexpr int COPY_KEEP_PERMANENT = 0x40;   // with COPY_SUM_FIRST
constexpr int COPY_SUM_FIRST = 0x80;        // the sum action first; permanent actions then skipped
constexpr int COPY_NO_IMPERFECTIONS = 0x100;

// A deep copy made with the given type resolvers in force (none: the
// defaults); callbacks may be null. None on failure.
Einwirkungsgruppe* Copy_Einwirkungsgruppe(const Einwirkungsgruppe* list, const Load_Type_Resolvers* resolvers,
                                          const Load_Copy_Callbacks* callbacks, int flags);
