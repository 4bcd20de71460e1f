// Text form of the load model, object by object: the header line, plain
// integer lines, and after each type id the type's own data.
#include "stelvo/zelkextr/load_text.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "stelvo/core/alloc.h"
#include "stelvo/core/texttool.h"
#include "stelvo/zelkextr/load_lists.h"

namespace {

// Largest count of objects accepted from a stream.
constexpr int kMaxCount = 1000000;

// Selects one of the four resolver slots, so that WriteOps can serve every kind of object.
typedef Load_Type_Resolver Load_Type_Resolvers::*Slot;

// fprintf reports a failure as a negative result.
bool Ok(int printed) { return printed >= 0; }

// The operations a writer uses: the object's own, or with write resolvers
// set, those its type id maps to (an empty slot: written without type).
const Load_Type_Ops* WriteOps(const Load_Type_Ops* ops, Slot slot) {
  // Without write resolvers the object's own operations are used. With them, a null result makes
  // the caller write type id 0 and no type data, even though the object has a type.
  const Load_Type_Resolvers* write = Get_Load_Write_Resolvers();
  if (!ops || !write) return ops;
  Load_Type_Resolver fn = write->*slot;
  return fn ? fn(ops->type_id) : nullptr;
}

// The data belongs to the object's own type, while ops may be the mapped ones, so a mapped write
// function must understand the data of the type it replaces.
bool WriteData(FILE* stream, const Load_Type_Ops* ops, const void* data) {
  return !ops || !ops->write || ops->write(stream, data, ops);
}

// User data made by the type's read; false when a read exists and fails.
bool ReadData(FILE* stream, const Load_Type_Ops* ops, void* object, void** data) {
  *data = nullptr;
  // A type without a read function takes nothing from the stream and leaves the data null, which
  // is still a success.
  if (!ops || !ops->read) return true;
  *data = ops->read(stream, object);
  return *data != nullptr;
}

// The upper bound keeps a damaged count from driving the reading loops; zero is valid and means an
// empty section.
bool ReadCount(FILE* stream, int* count) {
  return std::fscanf(stream, " %d", count) == 1 && *count >= 0 && *count <= kMaxCount;
}

// The rest of the current line as up to n ints; the number found.
int ReadIntsOfLine(FILE* stream, int* values, int n) {
  // Lets trailing fields be optional: missing values become 0 and the result tells how many were
  // present. -1 means that no line could be read, which callers treat as malformed, unlike 0 for a
  // line without integers. Base 0 makes strtol accept hexadecimal and octal too, so "010" reads as
  // 8.
  char line[200];
  if (Read_Line_Limited(stream, line, sizeof line) < 1) return -1;
  int found = 0;
  const char* p = line;
  while (found < n) {
    char* end = nullptr;
    const long v = std::strtol(p, &end, 0);
    // No digits were consumed: the line has ended or something other than a number follows.
    if (end == p) break;
    values[found++] = static_cast<int>(v);
    p = end;
  }
  for (int i = found; i < n; ++i) values[i] = 0;
  return found;
}

// Moves a header read from the stream into an object made by a constructor.
template <class T>
void TakeHeader(T* object, QMUParam_Record* header) {
  // The record made by the constructor is released first, then the struct assignment hands over
  // the pointers of the read one. Clearing the source leaves a single owner, so callers must not
  // rely on their local header afterwards.
  QMUParam_Free(&object->header);
  object->header = *header;
  *header = QMUParam_Record{0, 0, 0, nullptr, nullptr};
}

// A sentinel that keeps a constructor from calling the type's create: the
// data is read from the stream instead.
char kReadLater;

// A group with its parent index, which the caller resolves.
Lastfallgruppe* ReadGroup(FILE* stream, Einwirkung* action, int* parent) {
  QMUParam_Record h;
  if (!QMUParam_Read(stream, &h)) return nullptr;
  *parent = -1;
  int type_id = 0, type_code = 0;
  // The parent index is in the stream only if the action's flags say so; otherwise the parent
  // stays -1. The action's flags must therefore be set before its groups are read.
  if (((action->flags & EINWIRKUNG_GROUPS_STORED) && std::fscanf(stream, " %d", parent) != 1) ||
      std::fscanf(stream, " %d%d", &type_id, &type_code) != 2) {
    QMUParam_Free(&h);
    return nullptr;
  }
  Lastfallgruppe* group =
      Create_Lastfallgruppe(h.type, type_code, h.id, h.value, nullptr, type_id, &kReadLater, action, nullptr);
  if (!group) {
    // The header still belongs to this function until TakeHeader has run, so each earlier exit
    // frees it.
    QMUParam_Free(&h);
    return nullptr;
  }
  TakeHeader(group, &h);
  // Removes the kReadLater sentinel before anything can fail, so that Free_Lastfallgruppe does not
  // meet it as user data.
  group->user_data = nullptr;
  if (!ReadData(stream, group->type_ops, group, &group->user_data)) {
    Free_Lastfallgruppe(group);
    return nullptr;
  }
  return group;
}

}  // namespace

// ---- writing ---------------------------------------------------------------------

int Write_Load_Item(FILE* stream, const Lastfall_Item* item) {
  if (!stream || !item) return 0;
  const Load_Type_Ops* ops = WriteOps(item->type_ops, &Load_Type_Resolvers::item);
  if (!Ok(std::fprintf(stream, "%d\n", ops ? ops->type_id : 0))) return 0;
  return WriteData(stream, ops, item->data) ? 1 : 0;
}

int Write_Lastfallgruppe(FILE* stream, const Lastfallgruppe* group) {
  if (!stream || !group || !QMUParam_Write(stream, &group->header)) return 0;
  // References are stored as positions in the owner's group list, with -1 for no parent or no
  // owner.
  const int parent = group->parent && group->owner ? Index_Of_Lastfallgruppe(group->owner, group->parent) : -1;
  if (!Ok(std::fprintf(stream, "%d\n", parent))) return 0;
  const Load_Type_Ops* ops = WriteOps(group->type_ops, &Load_Type_Resolvers::lastfallgruppe);
  // The type code belongs to the group, not to its type operations, so it is written even without
  // a type.
  if (!ops) return Ok(std::fprintf(stream, "0 %d\n", group->type_code)) ? 1 : 0;
  if (!Ok(std::fprintf(stream, "%d %d\n", ops->type_id, group->type_code))) return 0;
  return WriteData(stream, ops, group->user_data) ? 1 : 0;
}

// The order is header, group index, type id with optional value kind, type data, value set for
// kind 2, item count and items. Read_Lastfall takes the fields in the same order, so both must
// change together.
int Write_Lastfall(FILE* stream, const Lastfall* load_case) {
  if (!stream || !load_case) return 0;
  const int kind = load_case->values_kind;
  // Checked before the first write, so a refused load case leaves the stream untouched.
  if (kind < 0 || kind > 2 || (kind == 2 && !load_case->values)) return 0;
  if (!QMUParam_Write(stream, &load_case->header)) return 0;
  const int group =
      load_case->gruppe && load_case->owner ? Index_Of_Lastfallgruppe(load_case->owner, load_case->gruppe) : -1;
  if (!Ok(std::fprintf(stream, "%d\n", group))) return 0;
  const Load_Type_Ops* ops = WriteOps(load_case->type_ops, &Load_Type_Resolvers::lastfall);
  if (!Ok(std::fprintf(stream, "%d", ops ? ops->type_id : 0))) return 0;
  // Kind 0 is left out and read back as 0: type 5 gives the line "5" with kind 0 and "5 2" with
  // kind 2.
  if (kind != 0 && !Ok(std::fprintf(stream, " %d", kind))) return 0;
  if (!Ok(std::fprintf(stream, "\n")) || !WriteData(stream, ops, load_case->user_data)) return 0;
  if (kind == 2 && !QMUParam_Values_Write(stream, load_case->values)) return 0;
  if (!Ok(std::fprintf(stream, "%d\n", load_case->items.count))) return 0;
  for (int i = 0; i < load_case->items.count; ++i)
    if (!Write_Load_Item(stream, static_cast<const Lastfall_Item*>(load_case->items.items[i]))) return 0;
  return 1;
}

int Write_Einwirkung(FILE* stream, const Einwirkung* action) {
  if (!stream || !action || !QMUParam_Write(stream, &action->header)) return 0;
  const Load_Type_Ops* ops = WriteOps(action->type_ops, &Load_Type_Resolvers::einwirkung);
  if (!Ok(std::fprintf(stream, "%d %d %d %d %d\n", ops ? ops->type_id : 0, action->kind, action->sub_kind,
                       action->flags, action->duration)) ||
      !WriteData(stream, ops, action->user_data))
    return 0;
  // Groups come before load cases because a load case names its group by index, which the reader
  // resolves against groups already appended.
  if (!Ok(std::fprintf(stream, "%d\n", action->gruppen.count))) return 0;
  for (int i = 0; i < action->gruppen.count; ++i)
    if (!Write_Lastfallgruppe(stream, static_cast<const Lastfallgruppe*>(action->gruppen.items[i]))) return 0;
  if (!Ok(std::fprintf(stream, "%d\n", action->lastfaelle.count))) return 0;
  for (int i = 0; i < action->lastfaelle.count; ++i)
    if (!Write_Lastfall(stream, static_cast<const Lastfall*>(action->lastfaelle.items[i]))) return 0;
  return 1;
}

int Write_Einwirkungsgruppe(FILE* stream, const Einwirkungsgruppe* list) {
  if (!stream || !list) return 0;
  if (!Ok(std::fprintf(stream, "%d\n", list->einwirkungen.count))) return 0;
  for (int i = 0; i < list->einwirkungen.count; ++i)
    if (!Write_Einwirkung(stream, static_cast<const Einwirkung*>(list->einwirkungen.items[i]))) return 0;
  // Also catches a stream error that a type's write function did not report through its result.
  return std::ferror(stream) ? 0 : 1;
}

int Write_Einwirkungsgruppe_With(FILE* stream, const Einwirkungsgruppe* list, const Load_Type_Resolvers* write) {
  // The write resolvers are shared state, so the previous ones are put back whether or not writing
  // succeeds. A null argument makes objects use their own operations during the call.
  const Load_Type_Resolvers* previous = Set_Load_Write_Resolvers(write);
  const int result = Write_Einwirkungsgruppe(stream, list);
  Set_Load_Write_Resolvers(previous);
  return result;
}

// ---- reading ---------------------------------------------------------------------

Lastfall_Item* Read_Load_Item(FILE* stream, Lastfall* load_case) {
  int type_id = 0;
  if (!stream || std::fscanf(stream, " %d", &type_id) != 1) return nullptr;
  Lastfall_Item* item = Create_Load_Item(type_id, nullptr, load_case);
  if (!item) return nullptr;
  // The type's read receives the load case, not the new item, as its object.
  if (!ReadData(stream, item->type_ops, load_case, &item->data)) {
    Free_Load_Item(item);
    return nullptr;
  }
  return item;
}

Lastfallgruppe* Read_Lastfallgruppe(FILE* stream, Einwirkung* action) {
  if (!stream || !action) return nullptr;
  int parent = -1;
  Lastfallgruppe* group = ReadGroup(stream, action, &parent);
  if (group && parent >= 0) {
    // Only groups already appended to the action can be found here. Read_Einwirkung instead calls
    // ReadGroup directly and links parents in a second pass.
    group->parent = Get_Lastfallgruppe(action, parent);
    if (!group->parent) {
      Free_Lastfallgruppe(group);
      return nullptr;
    }
  }
  return group;
}

Lastfall* Read_Lastfall(FILE* stream, Einwirkung* action) {
  if (!stream || !action) return nullptr;
  QMUParam_Record h;
  if (!QMUParam_Read(stream, &h)) return nullptr;
  int group = -1, type_id = 0;
  Lastfallgruppe* gruppe = nullptr;
  // An action without stored groups has no group index in its load cases; the index then stays -1
  // and the load case gets no group.
  bool ok = !(action->flags & EINWIRKUNG_GROUPS_STORED) || std::fscanf(stream, " %d", &group) == 1;
  if (ok && group >= 0) ok = (gruppe = Get_Lastfallgruppe(action, group)) != nullptr;
  ok = ok && std::fscanf(stream, " %d", &type_id) == 1;
  int kind = 0;
  // The value kind is optional on the type line. Reading the whole rest of the line also moves the
  // stream on to the type data.
  ok = ok && ReadIntsOfLine(stream, &kind, 1) >= 0 && kind >= 0 && kind <= 2;
  Lastfall* load_case =
      ok ? Create_Lastfall(h.type, h.id, h.value, nullptr, type_id, &kReadLater, action, gruppe) : nullptr;
  if (!load_case) {
    QMUParam_Free(&h);
    return nullptr;
  }
  TakeHeader(load_case, &h);
  // Clears the sentinel, so that a failing read leaves no false user data for Free_Lastfall.
  load_case->user_data = nullptr;
  int count = 0;
  ok = ReadData(stream, load_case->type_ops, load_case, &load_case->user_data);
  if (ok && kind == 2) {
    QMUParam_Values set;
    // Initialised before reading so that the free below is valid even when the read fails.
    // Set_Lastfall_Values attaches a copy, so this local set is freed on success as well.
    QMUParam_Values_Init(&set);
    ok = QMUParam_Values_Read(stream, 0, 0, 0, &set, 1) && Set_Lastfall_Values(load_case, 2, &set);
    QMUParam_Values_Free(&set);
  } else {
    load_case->values_kind = kind;
  }
  ok = ok && ReadCount(stream, &count);
  for (int i = 0; ok && i < count; ++i) {
    Lastfall_Item* item = Read_Load_Item(stream, load_case);
    ok = item && Append_Load_Item(load_case, item);
    // An appended item belongs to the load case and goes with it; only one whose append failed has
    // to be freed separately.
    if (item && !ok) Free_Load_Item(item);
  }
  if (ok) return load_case;
  Free_Lastfall(load_case);
  return nullptr;
}

Einwirkung* Read_Einwirkung(FILE* stream) {
  if (!stream) return nullptr;
  QMUParam_Record h;
  if (!QMUParam_Read(stream, &h)) return nullptr;
  int type_id = 0;
  // Holds kind, sub kind, flags and duration in that order. After the type id, "2 1" gives kind 2
  // and sub kind 1, with flags and duration 0.
  int v[4] = {0, 0, 0, 0};
  int found = -1;
  if (std::fscanf(stream, " %d", &type_id) != 1 || (found = ReadIntsOfLine(stream, v, 4)) < 0) {
    QMUParam_Free(&h);
    return nullptr;
  }
  if (found == 0) {  // an empty line: defaults by the header type
    // Header type 0 is permanent and gets kind 1, any other type gets kind 2. The flags stay 0, so
    // no group section is expected next.
    v[0] = h.type == 0 ? 1 : 2;
    v[1] = 1;
  }
  Einwirkung* action = Create_Einwirkung(h.type, v[0], v[1], h.id, h.value, nullptr, type_id, &kReadLater);
  if (!action) {
    QMUParam_Free(&h);
    return nullptr;
  }
  TakeHeader(action, &h);
  // Must precede the sections below: ReadGroup and Read_Lastfall consult these flags to know
  // whether group indices are present.
  action->flags = v[2];
  action->duration = v[3];
  action->user_data = nullptr;
  bool ok = ReadData(stream, action->type_ops, action, &action->user_data);
  int count = 0;
  if (ok && (action->flags & EINWIRKUNG_GROUPS_STORED)) {
    ok = ReadCount(stream, &count);
    // Keeps each group's parent index until the whole list exists. With indices 1 and -1, group 0
    // gets group 1 as its parent, which was not yet read when group 0 was.
    std::vector<int> parents;
    for (int i = 0; ok && i < count; ++i) {
      int parent = -1;
      Lastfallgruppe* group = ReadGroup(stream, action, &parent);
      ok = group && Append_Lastfallgruppe(action, group);
      if (group && !ok) Free_Lastfallgruppe(group);
      parents.push_back(parent);
    }
    // Parents may come later in the file than their children.
    for (int i = 0; ok && i < count; ++i) {
      if (parents[i] < 0) continue;
      Lastfallgruppe* parent = Get_Lastfallgruppe(action, parents[i]);
      // An index that names no group makes the whole action fail instead of silently dropping the
      // link.
      ok = parent != nullptr;
      if (ok) static_cast<Lastfallgruppe*>(action->gruppen.items[i])->parent = parent;
    }
  }
  ok = ok && ReadCount(stream, &count);
  for (int i = 0; ok && i < count; ++i) {
    Lastfall* load_case = Read_Lastfall(stream, action);
    ok = load_case && Append_Lastfall(action, load_case);
    if (load_case && !ok) Free_Lastfall(load_case);
  }
  if (!ok) {
    // Groups and load cases appended so far are owned by the action and are freed with it.
    Free_Einwirkung(action);
    return nullptr;
  }
  // Write_Einwirkung emits the group section and the group indices regardless of this flag, so an
  // action read without them must carry it for its next written form to be readable.
  action->flags |= EINWIRKUNG_GROUPS_STORED;
  return action;
}

Einwirkungsgruppe* Read_Einwirkungsgruppe(FILE* stream) {
  int count = 0;
  if (!stream || !ReadCount(stream, &count)) return nullptr;
  Einwirkungsgruppe* list = Create_Einwirkungsgruppe();
  if (!list) return nullptr;
  for (int i = 0; i < count; ++i) {
    Einwirkung* action = Read_Einwirkung(stream);
    if (action && Append_Einwirkung(list, action)) continue;
    // Reached either with an action that could not be appended or with null after a failed read.
    // Actions appended earlier go with the list.
    Free_Einwirkung(action);
    Free_Einwirkungsgruppe(list);
    return nullptr;
  }
  return list;
}

Einwirkungsgruppe* Read_Einwirkungsgruppe_With(FILE* stream, const Load_Type_Resolvers* resolvers) {
  // Type ids in the stream serve as ops codes for the constructors, so the resolvers in force
  // decide which read functions run. They are shared state and are restored on failure too.
  const Load_Type_Resolvers* previous = Set_Load_Type_Resolvers(resolvers);
  Einwirkungsgruppe* list = Read_Einwirkungsgruppe(stream);
  Set_Load_Type_Resolvers(previous);
  return list;
}
