// Writer of the section "EINWIRK-2003" (version 7).
#include <cstdio>
#include <unordered_map>

#include "stelvo/core/datafile.h"
#include "stelvo/zelkextr/einwirk_section.h"
#include "stelvo/zelkextr/load_lists.h"

namespace {

// Writes the load model as a run of tables, each closed by a line with -1. A counting pass over
// the whole list comes first, because the head line states the totals and new indices continue
// above the highest one found. Actions, groups, load cases, imperfections, reserved names and
// comments then follow in that order. Group and case lines name their action by its position among
// the ordinary actions, so these loops must skip the same objects in the same order. Missing
// indices and defaults are stored in the model while it is written.
constexpr int LAST_FIELD = 2;  // the eighth field of an action line, and of a group line
constexpr int RESERVED_NAMES = 10;

bool Is_Imperfection_Action(const Einwirkung* action) { return (action->flags & EINWIRKUNG_IMPERFECTION) != 0; }
// Strips LOAD_MARK, so that a marked object compares equal to the plain type codes.
int Type_Of(const QMUParam_Record& header) { return header.type & ~LOAD_MARK; }

// Stored index of an imperfection (its index less the offset).
int Imperfection_Index(const Lastfall* load_case) { return load_case->header.value - IMPERFECTION_OFFSET; }

// Highest index seen and how many objects still lack one.
struct Index_Count {
  // Indices 3, 0 and 7 give count 3, highest 7 and missing 1. The head line then states 7 + 1 = 8,
  // which is the index Next hands to the object without one.
  int count = 0;
  int highest = 0;
  int missing = 0;
  void Add(int index) {
    ++count;
    if (index < 1) ++missing;
    else if (index > highest) highest = index;
  }
  // Numbering continues above the highest index present.
  int Next() { return ++highest; }
};

// Load cases and imperfections are numbered apart, so both can hold an index 1 in the file.
struct Counts {
  Index_Count actions, cases, imperfections;
  int groups = 0;
};

template <class Fn>
void For_Actions(const Einwirkungsgruppe* list, Fn fn) {
  for (int i = 0; i < Count_Einwirkungen(list); ++i)
    if (Einwirkung* action = Get_Einwirkung(list, i)) fn(action);
}
// Null entries are skipped and therefore use up no number in counts or ordinals.
template <class T, class Fn>
void For_Entries(const Ptr_Array& array, Fn fn) {
  for (int i = 0; i < array.count; ++i)
    if (array.items[i]) fn(static_cast<T*>(array.items[i]));
}

// An imperfection action adds only its load cases; the action itself and its groups are left out,
// just as the tables of actions and groups leave them out.
Counts Count_Pass(const Einwirkungsgruppe* list) {
  Counts c;
  For_Actions(list, [&](Einwirkung* action) {
    if (Is_Imperfection_Action(action)) {
      For_Entries<Lastfall>(action->lastfaelle, [&](Lastfall* lf) { c.imperfections.Add(Imperfection_Index(lf)); });
      return;
    }
    c.actions.Add(action->header.value);
    For_Entries<Lastfallgruppe>(action->gruppen, [&](Lastfallgruppe*) { ++c.groups; });
    For_Entries<Lastfall>(action->lastfaelle, [&](Lastfall* lf) { c.cases.Add(lf->header.value); });
  });
  return c;
}

// The defaults go into the model before the line is printed, so model and file agree. A missing
// kind becomes 1 for type 0 and 2 for other types.
void Write_Action(FILE* f, Einwirkung* action, Index_Count& indices) {
  if (action->header.value < 1) action->header.value = indices.Next();
  if (action->kind < 1) action->kind = Type_Of(action->header) == 0 ? 1 : 2;
  if (action->sub_kind < 1) action->sub_kind = 1;
  std::fprintf(f, " %d %d %d %d %d %d %d %d ", action->header.value, action->header.id, action->kind,
               action->sub_kind, (action->flags & EINWIRKUNG_VIBRATION) ? 1 : 0, action->duration & DURATION_CLASS_MASK,
               (action->duration & DURATION_AUTO) ? 1 : 0, LAST_FIELD);
  Write_Section_Name(f, action->header.name);
  std::fputc('\n', f);
}

// Readers number the groups 1, 2, ... in file order, whatever their index;
// references to groups are written as that number so that they survive.
using Group_Numbers = std::unordered_map<const Lastfallgruppe*, int>;

// Must walk the groups in the order in which their lines are written, since the number is the
// position of the line. Two actions with 2 and 1 groups give 1, 2 and 3.
Group_Numbers Number_Groups(const Einwirkungsgruppe* list) {
  Group_Numbers numbers;
  For_Actions(list, [&](Einwirkung* action) {
    if (!Is_Imperfection_Action(action))
      For_Entries<Lastfallgruppe>(action->gruppen, [&](Lastfallgruppe* g) {
        const int next = static_cast<int>(numbers.size()) + 1;
        numbers.emplace(g, next);
      });
  });
  return numbers;
}

// Gives 0 for no group and also for a group that is not written, such as one under an imperfection
// action.
int Group_Number(const Group_Numbers& numbers, const Lastfallgruppe* group) {
  auto it = group ? numbers.find(group) : numbers.end();
  return it == numbers.end() ? 0 : it->second;
}

// The parent is looked up in the finished map, so it can be named even when its own line comes
// later.
void Write_Group(FILE* f, const Lastfallgruppe* group, int ordinal, const Group_Numbers& numbers) {
  const int type = Type_Of(group->header);
  const int code = type == LOAD_ALTERNATIVE_FIRST ? 1 : type == GROUP_CARRIED_ONLY ? 2 : 0;
  std::fprintf(f, " %d %d 0 0 %d %d %d ", code, group->type_code, Group_Number(numbers, group->parent), ordinal,
               LAST_FIELD);
  Write_Section_Name(f, group->header.name);
  std::fputc('\n', f);
}

void Write_Case(FILE* f, Lastfall* lf, int ordinal, Index_Count& indices, const Group_Numbers& numbers) {
  if (lf->header.value < 1) lf->header.value = indices.Next();
  const int type = Type_Of(lf->header);
  const bool alternative = type >= LOAD_ALTERNATIVE_FIRST && type <= LOAD_ALTERNATIVE_LAST;
  // Alternatives share code 2 and are told apart by the next field, the type less 29; other types
  // have 1 there.
  const int code = alternative ? 2 : type == LOAD_SPLIT ? 999 : 1;
  std::fprintf(f, " %d %d %d %d %d %d ", lf->header.value, lf->header.id, code, alternative ? type - 29 : 1, ordinal,
               Group_Number(numbers, lf->gruppe));
  Write_Section_Name(f, lf->header.name);
  std::fputc('\n', f);
}

void Write_Imperfection(FILE* f, Lastfall* lf, Index_Count& indices) {
  // Has to happen before num is read below. The index is stored with the offset in header.value
  // and written without it.
  if (Imperfection_Index(lf) < 1) lf->header.value = Imperfektion_Value_Of(indices.Next());
  const int num = Imperfection_Index(lf), id = Imperfektion_Nummer(lf);
  QMUParam_Values* set = lf->values;
  if (lf->values_kind != 2) {
    std::fprintf(f, " %d %d %d 0 0 0 0.0 0.0 ", num, id, 1);
  } else if (!set) {
    // A missing set is written with the values a fresh one would have, and the model stays without
    // a set.
    std::fprintf(f, " %d %d %d %d %d %d %f %f ", num, id, 2, 0, 1, 1, 0.1, 2.5);
  } else {
    // A set with fewer than five ints has no room for the two constants and is left alone.
    if (set->int_count >= 5) {
      set->ints[3] = 5;
      set->ints[4] = 2;
    }
    // Never more pairs than the set holds, so that the line and its pairs agree.
    int pairs = QMUParam_Values_Int(set, 0);
    // If ints[0] claims 4 pairs but the set has 8 ints and 5 doubles, both limits give 3, and 3
    // pairs are written. A set of 3 ints gives -2, which becomes 0.
    if (pairs > set->int_count - 5) pairs = set->int_count - 5;
    if (pairs > set->double_count - 2) pairs = set->double_count - 2;
    if (pairs < 0) pairs = 0;
    std::fprintf(f, " %d %d %d %d %d %d %f %f ", num, id, 2, pairs, QMUParam_Values_Int(set, 1),
                 QMUParam_Values_Int(set, 2), QMUParam_Values_Double(set, 0), QMUParam_Values_Double(set, 1));
    Write_Section_Name(f, lf->header.name);
    std::fputc('\n', f);
    // The pairs follow the named line directly; the count in that line tells how many there are.
    for (int k = 0; k < pairs; ++k) std::fprintf(f, " %d %f\n", set->ints[5 + k], set->doubles[2 + k]);
    return;
  }
  Write_Section_Name(f, lf->header.name);
  std::fputc('\n', f);
}

// The caller advances the ordinal even when there is no text. If only the second action has a
// comment, its line starts with 1 1.
void Write_Comment(FILE* f, int kind, int ordinal, const QMUParam_Record& header) {
  if (!header.text) return;
  std::fprintf(f, " %d %d ", kind, ordinal);
  Write_Long_Text(f, header.text);
}

// Comments in list order; each kind counts its objects through the whole list.
void Write_Comments(FILE* f, const Einwirkungsgruppe* list) {
  // Indexed by the comment kind 1 to 4, so entry 0 stays unused. Kind 1 counts imperfection
  // actions too, unlike the ordinals in group and case lines.
  int ordinal[5] = {0, 0, 0, 0, 0};
  For_Actions(list, [&](Einwirkung* action) {
    Write_Comment(f, 1, ordinal[1]++, action->header);
    const int case_kind = Is_Imperfection_Action(action) ? 4 : 3;
    if (case_kind == 3)
      For_Entries<Lastfallgruppe>(action->gruppen, [&](Lastfallgruppe* g) { Write_Comment(f, 2, ordinal[2]++, g->header); });
    For_Entries<Lastfall>(action->lastfaelle,
                          [&](Lastfall* lf) { Write_Comment(f, case_kind, ordinal[case_kind]++, lf->header); });
  });
}

}  // namespace

int Write_Section_Name(FILE* stream, const char* name) {
  if (!stream) return 0;
  std::fputc(0xAE, stream);
  if (!name || !*name) std::fputc(' ', stream);
  for (const char* p = name; p && *p; ++p) {
    // Without the unsigned cast, bytes from 0x80 up could be negative and would never equal 0xAE
    // or 0xAF.
    const unsigned char c = static_cast<unsigned char>(*p);
    std::fputc(c == 0xAE ? '<' : c == 0xAF ? '>' : c < 0x20 || c == 0x7F ? ' ' : c, stream);
  }
  std::fputc(0xAF, stream);
  return std::ferror(stream) ? 0 : 1;
}

int Write_EINWIRK_2003(FILE* stream) {
  if (!stream) return 0;
  const Einwirkungsgruppe* list = Current_Einwirkungsgruppe;
  // Must run before any line is written: the writers below draw new indices from these counters.
  Counts c = Count_Pass(list);
  std::fprintf(stream, "\n%s %d\n", EINWIRK_KEYWORD, EINWIRK_VERSION);
  std::fprintf(stream, " %d %d %d %d %d %d %d %d\n", c.actions.count, c.actions.highest + c.actions.missing,
               c.cases.count, c.cases.highest + c.cases.missing, c.imperfections.count,
               c.imperfections.highest + c.imperfections.missing, c.groups, Load_Check_Host.load_case_columns);

  // Ordinary actions, then their groups and load cases naming them by ordinal.
  For_Actions(list, [&](Einwirkung* a) {
    if (!Is_Imperfection_Action(a)) Write_Action(stream, a, c.actions);
  });
  std::fputs(" -1\n", stream);
  // Built before the first group line, and used again for the load cases.
  const Group_Numbers numbers = Number_Groups(list);
  int ordinal = 0;
  For_Actions(list, [&](Einwirkung* a) {
    if (Is_Imperfection_Action(a)) return;
    For_Entries<Lastfallgruppe>(a->gruppen, [&](Lastfallgruppe* g) { Write_Group(stream, g, ordinal, numbers); });
    // Advances for an action without groups as well, so that an ordinal means the same action here
    // and in the load case table.
    ++ordinal;
  });
  std::fputs(" -1\n", stream);
  ordinal = 0;
  For_Actions(list, [&](Einwirkung* a) {
    if (Is_Imperfection_Action(a)) return;
    For_Entries<Lastfall>(a->lastfaelle, [&](Lastfall* lf) { Write_Case(stream, lf, ordinal, c.cases, numbers); });
    ++ordinal;
  });
  std::fputs(" -1\n", stream);
  if (c.imperfections.count > 0)
    For_Actions(list, [&](Einwirkung* a) {
      if (Is_Imperfection_Action(a))
        For_Entries<Lastfall>(a->lastfaelle, [&](Lastfall* lf) { Write_Imperfection(stream, lf, c.imperfections); });
    });
  // Written even without imperfections, so the table is still there, only empty.
  std::fputs(" -1\n", stream);

  for (int k = 0; k < RESERVED_NAMES; ++k) std::fprintf(stream, " %d \xAE\xAF\n", k);  // " k «»"
  std::fputs(" -1\n", stream);
  Write_Comments(stream, list);
  std::fputs(" -1\n", stream);
  // The results of the single writes are not checked; the stream's error flag stays set after a
  // failure and is read once here.
  return std::ferror(stream) ? 0 : 1;
}

int Write_EINWIRK_2003_To(FILE* stream) { return stream ? Write_EINWIRK_2003(stream) : 0; }
