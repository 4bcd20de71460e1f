// The default generator type of combination groups: a plain list of
// generated combinations, its line form and its reader.
#include <climits>
#include <cstring>

#include "stelvo/core/alloc.h"
#include "stelvo/core/report.h"
#include "stelvo/core/texttool.h"
#include "stelvo/zelkextr/lk_generator.h"
#include "stelvo/zelkextr/load_lists.h"
#include "stelvo/zelkextr/nachweis_walk.h"

namespace {

// Keeps the generated combinations of a group as an owned pointer list and moves them to and from
// a line-based text form. The operations in kDefaultType find the list through List_Of, which
// checks the type id stored in the parameters, and then work on it with the plain list functions.
// Reading runs from Read_Generated_Lastkollektive through one Generated_Reader call per
// combination down to its lines; one failure discards the whole list. Writer and reader must keep
// the same field order.
constexpr int MAX_GENERATED = 100000;  // bound of the counts read
constexpr int NAME_SIZE = 101;         // at most 100 characters of a name
// Bits of the flag word in the text form; they are translated to and from the COMBI_TYPE6 and
// COMBI_TYPE7 bits of a combination, so the two sets need not be equal.
constexpr int CODE_TYPE6 = 0x100;
constexpr int CODE_TYPE7 = 0x200;

// The parameters are an untyped pointer, so the id stored in them is compared with the type before
// the list is used; a mismatch counts as no list.
Generated_List* List_Of(const LastkollektivGruppe* group, const LkGeneratorType* type) {
  if (!group || !type || !group->params) return nullptr;
  auto* list = static_cast<Generated_List*>(group->params);
  return list->type_id == type->id ? list : nullptr;
}

void* New_List(LastkollektivGruppe* group) { return group ? Create_Generated_List(0) : nullptr; }

void Free_List(void* params, const LkGeneratorType* type) {
  auto* list = static_cast<Generated_List*>(params);
  if (!list) return;
  if (type && list->type_id == type->id)
    Free_Generated_List(list);
  else
    QMUFree(QMU_TAG, list);
}

void* Read_List(FILE* stream, LastkollektivGruppe* group, const Einwirkungsgruppe* model) {
  return group ? Read_Generated_Lastkollektive(stream, group, model) : nullptr;
}

// The params argument is not used: the writer reaches the combinations through the group.
int Write_List(FILE* stream, const LastkollektivGruppe* group, const void*, const LkGeneratorType*) {
  return Write_Generated_Lastkollektive_Guarded(stream, group);
}

const LkGeneratorType kDefaultType = {LKGEN_DEFAULT,
                                      New_List,
                                      Free_List,
                                      Read_List,
                                      Write_List,
                                      Forget_Default_Target,
                                      Count_Default_Gruppe_Lastkollektive,
                                      Get_Default_Gruppe_Lastkollektiv,
                                      Default_Gruppe_Flags,
                                      0};

// A name between apostrophes (none: empty), trailing blanks removed, and the
// rest of the line as at most one integer ("/" or nothing gives 0).
bool Read_Name_And_Extra(FILE* stream, char* name, int* extra) {
  name[0] = '\0';
  int c;
  do c = std::fgetc(stream);
  while (c == ' ' || c == '\t');
  if (c == '\'') {
    int n = 0;
    // Characters past the 100th are read but dropped, so an overlong name is cut and the position
    // in the stream stays right.
    while ((c = std::fgetc(stream)) != EOF && c != '\'' && c != '\n')
      if (n < NAME_SIZE - 1) name[n++] = static_cast<char>(c);
    // A line end or end of file before the closing apostrophe makes the record unreadable.
    if (c != '\'') return false;
    while (n > 0 && name[n - 1] == ' ') --n;
    name[n] = '\0';
  } else if (c != EOF) {
    // The character belongs to the rest of the line. A pushed-back line end stays unread, and the
    // leading blank of the next fscanf format skips it.
    std::ungetc(c, stream);
  }
  char rest[128] = "";
  if (c != '\n' && !std::fgets(rest, sizeof rest, stream)) rest[0] = '\0';
  // Without a line end in the buffer the line was longer than 127 characters or the file ended;
  // any tail is skipped so that the next read starts on a new line.
  if (!std::strchr(rest, '\n') && rest[0]) Skip_Line(stream);
  *extra = 0;
  // On a rest such as " /" nothing is converted and extra keeps its 0.
  std::sscanf(rest, "%d", extra);
  return true;
}

struct Generated_Reader {
  FILE* stream;
  LastkollektivGruppe* group;
  const Einwirkungsgruppe* model;

  // The result is false in every case so that a caller can report and leave in one statement;
  // formats with two numbers ignore the third argument.
  bool Fail(const char* format, int a, int b, int c = 0) const {
    char text[200];
    std::snprintf(text, sizeof text, format, a, b, c);
    Report_Status(text);
    return false;
  }

  // Turns the number in the file into the object a line points at. For load cases a negative
  // number names an imperfection: -3 is looked up under Imperfektion_Id_Of(3).
  void* Target(int kind, int number, int id) const {
    if (kind == KIND_EINWIRKUNG) {
      void* action = Find_Einwirkung_By_Number(model, number);
      if (!action) Fail("Fehler: Lastkollektivgruppe %d: Lastkollektiv %d: Einwirkung %d existiert nicht.",
                        group->header.id, id, number);
      return action;
    }
    // The most negative number has no positive counterpart: no imperfection has it.
    void* load_case = number == INT_MIN ? nullptr
                      : Find_Lastfall_By_Number_All(model, number < 0 ? Imperfektion_Id_Of(-number) : number);
    if (!load_case)
      Fail(number < 0 ? "Fehler: Nachweis %d: Lastkollektiv %d: Imperfektion %d existiert nicht."
                      : "Fehler: Nachweis %d: Lastkollektiv %d: Lastfall %d existiert nicht.",
           group->header.id, id, number);
    return load_case;
  }

  bool Lines(Lastkollektiv* combination, int kind, int count) const {
    const int id = combination->header.id;
    for (int i = 0; i < count; ++i) {
      int number;
      float faktor2, faktor;
      if (std::fscanf(stream, " %d %f %f", &number, &faktor2, &faktor) != 3)
        return Fail("Lesefehler: Lastkollektivgruppe %d: Lastkollektiv %d.", group->header.id, id);
      // Drops the " /" that closes the written line.
      Skip_Line(stream);
      void* target = Target(kind, number, id);
      if (!target) return false;
      if (!Add_Lastkollektiv_Line(combination, kind, target, faktor, faktor2))
        return Fail("Interner Fehler: Nachweis %d: Lastkollektiv %d: %d. Zeile", group->header.id, id, i + 1);
    }
    return true;
  }

  bool One(Generated_List* list, int k) const {
    int id, code, count, extra;
    char name[NAME_SIZE];
    if (std::fscanf(stream, " %d %d %d", &id, &code, &count) != 3 || count < 0 || count > MAX_GENERATED ||
        !Read_Name_And_Extra(stream, name, &extra))
      return Fail("Lesefehler: Lastkollektivgruppe %d: %d. Lastkollektiv.", group->header.id, k + 1);
    // Any bit besides the two type bits selects actions as targets. Flag word 257 is 0x101: bit 0
    // remains after masking, so the kind is KIND_EINWIRKUNG, and CODE_TYPE6 adds COMBI_TYPE6.
    const int kind = (code & ~(CODE_TYPE6 | CODE_TYPE7)) ? KIND_EINWIRKUNG : KIND_LASTFALL;
    const int flags = kind | (code & CODE_TYPE6 ? COMBI_TYPE6 : 0) | (code & CODE_TYPE7 ? COMBI_TYPE7 : 0);
    // The value runs on from the group's: a group value of 5 gives 5, 6 and 7 to the first three
    // combinations.
    Lastkollektiv* combination = Create_Lastkollektiv(flags, id, group->header.value + k, name);
    // Until the append succeeds the combination belongs to this method; afterwards the list owns
    // it, and later failures leave the freeing to the caller of One.
    if (!combination || !Append_Object(&list->combinations, combination)) {
      Free_Lastkollektiv(combination);
      return Fail("Interner Fehler: Lastkollektivgruppe %d: Lastkollektiv %d.", group->header.id, id);
    }
    combination->owner = group->owner;
    combination->group = group;
    if (extra & 1) {
      if (!Load_Values_Read(stream, 10, 10, 0, &combination->values))
        return Fail("Lesefehler: Lastkollektivgruppe %d: %d. Lastkollektiv.", group->header.id, k + 1);
      Skip_Line(stream);
    }
    // A nonzero extra is followed by one more line, which is read past; with bit 0 set it comes
    // after the block of values.
    if (extra) Skip_Line(stream);
    return Lines(combination, kind, count);
  }
};

}  // namespace

// ---- the generated list --------------------------------------------------------

Generated_List* Create_Generated_List(int capacity) {
  auto* list = static_cast<Generated_List*>(QMUCalloc(QMU_TAG, 1, static_cast<int>(sizeof(Generated_List))));
  if (!list) return nullptr;
  list->type_id = LKGEN_DEFAULT;
  if (!Ptr_Array_Init(&list->combinations, capacity > 0 ? capacity : 0)) {
    QMUFree(QMU_TAG, list);
    return nullptr;
  }
  return list;
}

void Free_Generated_List(Generated_List* list) {
  if (!list) return;
  for (int i = list->combinations.count - 1; i >= 0; --i)
    Free_Lastkollektiv(static_cast<Lastkollektiv*>(list->combinations.items[i]));
  Ptr_Array_Release(&list->combinations);
  QMUFree(QMU_TAG, list);
}

int Count_Generated_List(const Generated_List* list) { return list ? list->combinations.count : 0; }

Lastkollektiv* Get_Generated_Lastkollektiv(const Generated_List* list, int index) {
  return list ? static_cast<Lastkollektiv*>(Get_Object(&list->combinations, index)) : nullptr;
}

int Add_Generated_Lastkollektiv(LastkollektivGruppe* group, Lastkollektiv* combination) {
  Generated_List* list = List_Of(group, group ? group->generator : nullptr);
  // A list is found only when group and generator exist, so the generator may be dereferenced
  // after the first test.
  if (!list || !combination || group->generator->id != LKGEN_DEFAULT) return 0;
  if (!Append_Object(&list->combinations, combination)) return 0;
  // Set only after the append, so a refused combination goes back to the caller without a new
  // owner or group.
  combination->owner = group->owner;
  combination->group = group;
  return 1;
}

// ---- line form ------------------------------------------------------------------------

int Write_Generated_Lastkollektive(FILE* stream, const LastkollektivGruppe* group) {
  // The count and fetch calls take a non-const group, and a generator type may fill the group on
  // its first query.
  auto* g = const_cast<LastkollektivGruppe*>(group);
  const int n = Count_Gruppe_Lastkollektive(g);
  if (std::fprintf(stream, "%d /\n", n) < 0) return 0;
  for (int i = 0; i < n; ++i) {
    const Lastkollektiv* c = Get_Gruppe_Lastkollektiv(g, i);
    if (!c) return 0;
    const int type = c->header.type;
    const int flag_word = ((type & LINE_KIND_MASK) == KIND_EINWIRKUNG ? 1 : 0) | (type & COMBI_TYPE6 ? CODE_TYPE6 : 0) |
                          (type & COMBI_TYPE7 ? CODE_TYPE7 : 0);
    if (std::fprintf(stream, "%d %d %d ", c->header.id, flag_word, c->lines.count) < 0 ||
        Write_Delimited(stream, c->header.name, '\'', '\'') != 0 || std::fputs(" /\n", stream) < 0)
      return 0;
    for (int j = 0; j < c->lines.count; ++j) {
      auto* line = static_cast<const Lastkollektivzeile*>(c->lines.items[j]);
      // A line without a target is written as number 0, so that the number of lines still matches
      // the count written before them.
      const int number = line && line->target ? static_cast<const QMUParam_Record*>(line->target)->id : 0;
      // The second factor comes first: the reader takes it in that order.
      if (std::fprintf(stream, "%d %.6f %.6f /\n", number, line ? line->faktor2 : 0.0, line ? line->faktor : 0.0) < 0)
        return 0;
    }
  }
  return std::ferror(stream) ? 0 : 1;
}

int Write_Generated_Lastkollektive_Guarded(FILE* stream, const LastkollektivGruppe* group) {
  return stream && group ? Write_Generated_Lastkollektive(stream, group) : 0;
}

Generated_List* Read_Generated_Lastkollektive(FILE* stream, LastkollektivGruppe* group,
                                              const Einwirkungsgruppe* model) {
  if (!stream || !group) return nullptr;
  const Generated_Reader reader{stream, group, model};
  int count;
  if (std::fscanf(stream, " %d", &count) != 1 || count < 0 || count > MAX_GENERATED) {
    reader.Fail("Lesefehler: Lastkollektivgruppe %d: %d. Lastkollektiv.", group->header.id, 1);
    return nullptr;
  }
  Skip_Line(stream);
  Generated_List* list = Create_Generated_List(count);
  if (!list) return nullptr;
  for (int k = 0; k < count; ++k)
    if (!reader.One(list, k)) {
      Free_Generated_List(list);
      return nullptr;
    }
  return list;
}

// ---- operations of the default type ------------------------------------------------------

int Count_Default_Gruppe_Lastkollektive(LastkollektivGruppe* group, const LkGeneratorType* type) {
  return Count_Generated_List(List_Of(group, type));
}

Lastkollektiv* Get_Default_Gruppe_Lastkollektiv(LastkollektivGruppe* group, int index, const LkGeneratorType* type) {
  return Get_Generated_Lastkollektiv(List_Of(group, type), index);
}

void Forget_Default_Target(LastkollektivGruppe* group, const void* target, const LkGeneratorType* type) {
  Generated_List* list = List_Of(group, type);
  // Without a list the count is 0 and the loop does not run.
  for (int i = 0; i < Count_Generated_List(list); ++i)
    Remove_Lastkollektiv_Lines_Of(Get_Generated_Lastkollektiv(list, i), target);
}

int Default_Gruppe_Flags(const LastkollektivGruppe*, const LkGeneratorType*) { return 0; }
int Constant_One_Op(const LastkollektivGruppe*, const LkGeneratorType*) { return 1; }

const LkGeneratorType* Get_Default_Generator_Table() { return &kDefaultType; }

const LkGeneratorType* Get_Default_Generator_Copy() {
  // Made on the first call and kept for the rest of the run, so resolvers installed later do not
  // change it.
  static const LkGeneratorType copy = [] {
    const LkGeneratorType* named = Resolve_Generator_Type(LKGEN_DEFAULT);
    LkGeneratorType t = named ? *named : kDefaultType;
    t.Flags = Constant_One_Op;
    return t;
  }();
  return &copy;
}
