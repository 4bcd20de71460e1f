// Readers of the engine input: load sections and the check section.
#include "stelvo/zelkextr/engine_input_read.h"

#include <climits>
#include <cstdarg>
#include <cstdlib>
#include <vector>

#include "stelvo/core/report.h"
#include "stelvo/core/texttool.h"
#include "stelvo/zelkextr/lk_generator.h"
#include "stelvo/zelkextr/load_lists.h"
#include "stelvo/zelkextr/load_walk.h"
#include "stelvo/zelkextr/nachweis_calc_type.h"
#include "stelvo/zelkextr/nachweis_visitor.h"
#include "stelvo/zelkextr/nachweis_walk.h"

namespace {

// Upper bound of every count read from the input; a larger count is a read
// error, so a damaged file cannot make the readers loop or allocate without
// end.
constexpr int MAX_ENGINE_COUNT = 1000000;

constexpr int NAME_SIZE = 100;  // at most 99 characters of a name are kept

// The combination numbering of checks whose type numbers in the engine's own
// range starts here, as does the index of nested rules.
constexpr int OWN_RANGE_START = 1000000;

// Shows the formatted message; always 0, so that a failure can return it.
int Fail(const char* format, ...) {
  // The buffer cuts a message to 255 characters. The 0 becomes false in the bool readers; a reader
  // whose failure value is a different one appends it with the comma operator, as in `Fail(...),
  // -1`.
  char text[256];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  Report_Status(text);
  return 0;
}

// Reads n ints one after the other. The blank in the format skips line breaks as well, so the
// numbers of one record may be spread over lines. On failure the values before the unreadable one
// are already stored, so callers must not use the array then.
bool Read_Ints(FILE* stream, int n, int* values) {
  for (int k = 0; k < n; ++k)
    if (std::fscanf(stream, " %d", &values[k]) != 1) return false;
  return true;
}

// A count on a line of its own; the rest of the line is skipped.
bool Read_Count(FILE* stream, int* count) {
  // Both 0 and MAX_ENGINE_COUNT itself pass. On failure the count may be unset or out of range and
  // the line is not skipped, so callers give up instead of reading on.
  if (!Read_Ints(stream, 1, count) || *count < 0 || *count > MAX_ENGINE_COUNT) return false;
  Skip_Line(stream);
  return true;
}

// The name between apostrophes, trailing blanks cut.
void Read_Name(FILE* stream, char* name) {
  // A name that cannot be read becomes the empty string and is not an error here; whether the
  // record is usable is decided by the numbers read after it.
  if (Read_Delimited(stream, name, NAME_SIZE, '\'', '\'') < 0) name[0] = '\0';
  Trim_Right_Blanks(name);
}

// Single-precision numbers, as the engine writes them.
bool Read_Floats(FILE* stream, int n, double* values) {
  for (int k = 0; k < n; ++k) {
    // The value goes through a float before it is widened, so it keeps single precision: 0.1 in
    // the file arrives as about 0.1000000015, not as the double nearest to 0.1.
    float v;
    if (std::fscanf(stream, " %f", &v) != 1) return false;
    values[k] = v;
  }
  return true;
}

// ---- load sections -----------------------------------------------------------

bool Read_Actions(FILE* stream, Einwirkungsgruppe* model) {
  // Each action is created directly in the model, with its position k as index and the number from
  // the file as the key by which the later sections look it up. A failure leaves the actions made
  // so far in the model, which Read_Engine_Load_Model then frees.
  int count;
  if (!Read_Count(stream, &count)) return Fail("Lesefehler: Anzahl Einwirkungen.");
  for (int k = 1; k <= count; ++k) {
    int head[4];
    int ext[5];
    char name[NAME_SIZE];
    if (!Read_Ints(stream, 4, head)) return Fail("Lesefehler: %d. Einwirkung.", k);
    Read_Name(stream, name);
    if (!Read_Int_Line(stream, ext, 5)) return Fail("Lesefehler: %d. Einwirkung.", k);
    // Nonzero means variable and selects the argument pair 1 and 2, zero the pair 0 and 1. The
    // last two numbers of the head are read only to get past them.
    const bool variable = head[1] != 0;
    Einwirkung* action = New_Einwirkung(model, variable ? 1 : 0, variable ? 2 : 1, 1, head[0], k, name, 0, nullptr);
    if (!action) return Fail("Interner Fehler: %d. Einwirkung.", k);
    // The four numbers after the first are taken over only if the first is 1; otherwise the action
    // keeps the values it was created with. They are read in either case, because they stand on
    // the line regardless.
    if (ext[0] == 1) {
      action->kind = ext[1];
      action->sub_kind = ext[2];
      action->duration = ext[3];
      action->flags = ext[4];
    }
  }
  return true;
}

// Carries the parent numbers through the untyped data pointer of For_Each_Lastfallgruppe. It only
// points at the vector in Read_Groups, so it is valid just for that walk.
struct Parent_Table {
  const std::vector<int>* parents;  // by group number - 1
};

// Callback that turns a parent's number into a pointer. A group whose number lies outside the
// table, or whose parent number is 0 or negative, keeps the parent it has. The lookup goes by
// index, which fits because Read_Groups gives each group its position i as both number and index.
int Link_Parent(void* object, int*, void* data) {
  auto* group = static_cast<Lastfallgruppe*>(object);
  const std::vector<int>& parents = *static_cast<Parent_Table*>(data)->parents;
  const int number = group->header.id;
  if (number >= 1 && number <= static_cast<int>(parents.size()) && parents[number - 1] > 0)
    group->parent = Lookup_Lastfallgruppe_Index(group->owner, parents[number - 1]);
  return 1;
}

// The number of groups read, or -1 on failure.
int Read_Groups(FILE* stream, Einwirkungsgruppe* model) {
  // Failure has to be -1 here, since 0 is a valid number of groups; Read_Load_Sections tests for a
  // negative result.
  int count;
  if (!Read_Count(stream, &count)) return Fail("Lesefehler: Anzahl Lastfallgruppen."), -1;
  std::vector<int> parents;
  try {
    // Sized up front, so that parents[i - 1] exists for every group. The allocation depends on a
    // count from the file, hence the handler that turns running out of memory into an ordinary
    // read error.
    parents.resize(static_cast<size_t>(count));
  } catch (const std::bad_alloc&) {
    return Fail("Lesefehler: Speicher Lastfallgruppen."), -1;
  }
  for (int i = 1; i <= count; ++i) {
    int head[4];  // kind, type code, action number, parent group number
    char name[NAME_SIZE];
    if (!Read_Ints(stream, 4, head)) return Fail("Lesefehler: %d. Lastfallgruppe.", i), -1;
    Read_Name(stream, name);
    const int type = head[0] == 1 ? LOAD_ALTERNATIVE_FIRST : head[0] == 2 ? GROUP_CARRIED_ONLY : LOAD_ADDITIVE;
    // A group belongs to an action, so the actions must already be in the model; a number that is
    // not found there ends the whole read.
    Einwirkung* action = Find_Einwirkung_By_Number(model, head[2]);
    if (!action) return Fail("Fehler: %d. Lastfallgruppe: Einwirkung %d existiert nicht.", i, head[2]), -1;
    if (!New_Lastfallgruppe(action, type, head[1], i, i, name, 0, nullptr, nullptr))
      return Fail("Interner Fehler: %d. Lastfallgruppe.", i), -1;
    parents[i - 1] = head[3];
    Skip_Line(stream);
  }
  // Parents are linked only after the last group has been created, because a group may name one
  // that comes later in the file: with group 1 under group 3, a lookup inside the loop would find
  // nothing.
  Parent_Table table{&parents};
  For_Each_Lastfallgruppe(model, Link_Parent, &table);
  return count;
}

// One section of load-case lines; `running` is the last index handed out.
bool Read_Load_Case_Lines(FILE* stream, Einwirkungsgruppe* model, int count, bool with_groups, int* running) {
  for (int k = 1; k <= count; ++k) {
    int head[4];  // load-case number, alternative, action number, not used
    char name[NAME_SIZE];
    if (!Read_Ints(stream, 4, head)) return Fail("Lesefehler: %d. Lastfall.", k);
    Read_Name(stream, name);
    const int number = head[0], alternative = head[1], action_number = head[2];
    // An alternative group k lies in 1 ... 26, so that its type code stays
    // in its range (and the sum cannot overflow).
    if (alternative < 0 || alternative > LOAD_ALTERNATIVE_LAST - LOAD_ALTERNATIVE_FIRST + 1)
      return Fail("Lesefehler: %d. Lastfall.", k);
    if (action_number <= 0) {
      // A placeholder line: 0 keeps its place in the numbering.
      if (action_number == 0) ++*running;
      Skip_Line(stream);
      continue;
    }
    // The group column exists only if the file had load groups. Reading it without them would take
    // the next number in the stream and shift everything after it. Placeholder lines never get
    // here; their rest is skipped whole.
    int group_number = 0;
    if (with_groups && !Read_Ints(stream, 1, &group_number))
      return Fail("Lesefehler: %d. Lastfall: Lastfallgruppe.", k);
    Einwirkung* action = Find_Einwirkung_By_Number(model, action_number);
    if (!action) return Fail("Fehler: %d. Lastfall: Einwirkung %d existiert nicht.", k, action_number);
    Lastfallgruppe* group = nullptr;
    // The search is confined to the action of the load case, so a group that exists only under
    // another action counts as missing. 0 or a negative number means no group.
    if (group_number > 0) {
      group = Find_Lastfallgruppe_By_Number(action, group_number);
      if (!group)
        return Fail("Fehler: %d. Lastfall: %d. Lastfallgruppe in Einwirkung %d existiert nicht.", k, group_number,
                    action_number);
    }
    // Alternative 1 gives LOAD_ALTERNATIVE_FIRST and 26 gives LOAD_ALTERNATIVE_LAST; 0 is an
    // additive load case.
    const int type = alternative ? LOAD_ALTERNATIVE_FIRST - 1 + alternative : LOAD_ADDITIVE;
    if (!New_Lastfall(action, type, number, ++*running, name, 0, nullptr, group))
      return Fail("Interner Fehler: %d. Lastfall.", k);
    Skip_Line(stream);
  }
  return true;
}

bool Read_Load_Cases(FILE* stream, Einwirkungsgruppe* model, bool with_groups) {
  int count;
  if (!Read_Count(stream, &count)) return Fail("Lesefehler: Anzahl Lastfälle.");
  // The running index is shared by both sections, so the load cases of ADDLOADS continue the
  // numbering of LOADCASES instead of starting again at 1.
  int running = 0;
  if (!Read_Load_Case_Lines(stream, model, count, with_groups, &running)) return false;
  // The additional section is optional; without it the load cases read so far are the complete
  // result.
  if (!Seek_Keyword_Line(stream, "ADDLOADS", 1)) return true;
  int more;
  if (!Read_Count(stream, &more)) return Fail("Lesefehler: %d. Lastfall: %s.", count + 1, "ADDLOADS");
  return Read_Load_Case_Lines(stream, model, more, with_groups, &running);
}

bool Read_Load_Sections(FILE* stream, Einwirkungsgruppe* model) {
  // A section whose keyword is not found is left out without an error. The order matters: groups
  // look up their action, and load cases look up both. Without LOADBOXES `groups` stays 0, and the
  // load-case lines are then read without a group column.
  if (Seek_Keyword_Line(stream, "EINWIRK", 1) && !Read_Actions(stream, model)) return false;
  int groups = 0;
  if (Seek_Keyword_Line(stream, "LOADBOXES", 1) && (groups = Read_Groups(stream, model)) < 0) return false;
  if (Seek_Keyword_Line(stream, "LOADCASES", 1) && !Read_Load_Cases(stream, model, groups > 0)) return false;
  return true;
}

// ---- check section -----------------------------------------------------------

// Numbering shared by all checks of one section.
struct Section_Counters {
  // These counters run on from check to check and are not reset between them. Rules and nested
  // rules count separately, and each combination takes its index from one of the last two
  // counters, chosen per check in Read_Check.
  int check_index = 1;
  int rule_index = 1;
  int nested_index = OWN_RANGE_START;
  int own_range = OWN_RANGE_START;  // combinations of checks numbered in the engine's range
  int plain = 0;                    // combinations of every other check
};

// Bundles what all parts of one check need. Its methods consume the stream in file order, so
// Read_Check has to call them as rules, combinations, groups, objects. The reader owns nothing:
// the check belongs to the list and the counter to the section.
struct Check_Reader {
  FILE* stream;
  const Einwirkungsgruppe* model;
  Nachweis* check;
  int* combination_counter;  // the check's counter in Section_Counters

  int number() const { return check->header.id; }

  // The rule or combination flags of the file: 0x100 and 0x200 become the
  // combination types, 0x10 (rules only) EXTR_CODE_4; the kind follows from
  // what is left.
  static int Map_Flags(int file_flags, bool rule) {
    int flags = 0;
    if (rule && (file_flags & 0x10)) flags |= EXTR_CODE_4;
    if (file_flags & 0x100) flags |= COMBI_TYPE6;
    if (file_flags & 0x200) flags |= COMBI_TYPE7;
    // The flags handled above are masked out, and any other bit left makes it KIND_EINWIRKUNG. For
    // a rule, 0x110 leaves nothing and gives KIND_LASTFALL, while 0x201 leaves 1. For a
    // combination 0x10 is not masked, so it alone already gives KIND_EINWIRKUNG.
    const int rest = file_flags & ~(rule ? 0x310 : 0x300);
    return flags | (rest ? KIND_EINWIRKUNG : KIND_LASTFALL);
  }

  // The fixed value set of ten ints and ten doubles, copied into `target`.
  bool Read_Values(QMUParam_Values* target) const {
    // Reading goes into a temporary set, so the target is not touched when the read fails. The
    // temporary is freed on both paths, and the rest of the line is skipped only after success.
    QMUParam_Values set;
    QMUParam_Values_Init(&set);
    const bool ok = QMUParam_Values_Read(stream, 10, 10, -1, &set, 0) && QMUParam_Values_Copy(target, &set);
    QMUParam_Values_Free(&set);
    if (ok) Skip_Line(stream);
    return ok;
  }

  // The lines of a rule; `where` names it in messages ("Nachweis c:
  // Extremierung i[, Unterextremierung j]"), `short_line` is the message of a
  // line that cannot be read.
  bool Read_Rule_Lines(Extremierung* rule, int count, const char* where, const char* short_line) const {
    // The kind is fixed once by the rule's type and holds for all its lines: the target number is
    // looked up either among the actions or among the load cases of the whole model.
    const int kind = rule->header.type & LINE_KIND_MASK;
    for (int k = 1; k <= count; ++k) {
      int target_number;
      double f[4];
      if (!Read_Ints(stream, 1, &target_number) || !Read_Floats(stream, 4, f)) return Fail("%s", short_line);
      void* target = nullptr;
      if (kind == KIND_EINWIRKUNG) {
        target = Find_Einwirkung_By_Number(model, target_number);
        if (!target) return Fail("Fehler: %s: Einwirkung %d existiert nicht.", where, target_number);
      } else if (kind == KIND_LASTFALL) {
        target = Find_Lastfall_By_Number_All(model, target_number);
        if (!target) return Fail("Fehler: %s: Lastfall %d existiert nicht.", where, target_number);
      } else {
        return Fail("Interner Fehler: %s: %d. Zeile", where, k);
      }
      // The four factors are handed over in the reverse of their file order: the last number on
      // the line comes first.
      if (!Add_Extremierung_Line(rule, kind, target, f[3], f[2], f[1], f[0]))
        return Fail("Interner Fehler: %s: %d. Zeile", where, k);
      Skip_Line(stream);
    }
    return true;
  }

  // A rule's or combination's head: number, file flags, number of lines, the
  // name and the value-set flag.
  bool Read_Head(int head[3], char* name, int* value_flag) const {
    // Only the number of lines is range-checked, because it drives the loops of the callers. The
    // value-set flag is returned as it stands; its bits are tested by the callers.
    if (!Read_Ints(stream, 3, head)) return false;
    Read_Name(stream, name);
    if (!Read_Int_Line(stream, value_flag, 1)) return false;
    return head[2] >= 0 && head[2] <= MAX_ENGINE_COUNT;
  }

  bool Read_Nested(Extremierung* rule, int i, int* nested_index) const {
    int count;
    if (!Read_Count(stream, &count)) return Fail("Lesefehler: Nachweis %d: Extremierung %d.", number(), i);
    // Nested rules go one level deep: only bit 1 of their value flag is looked at, not bit 2,
    // which announces nested rules for an outer rule. Their index comes from the section-wide
    // counter passed in.
    for (int j = 1; j <= count; ++j) {
      char where[128];
      std::snprintf(where, sizeof where, "Nachweis %d: Extremierung %d, Unterextremierung %d", number(), i, j);
      char short_line[160];
      std::snprintf(short_line, sizeof short_line, "Lesefehler: %s.", where);
      int head[3], value_flag;
      char name[NAME_SIZE];
      if (!Read_Head(head, name, &value_flag))
        return Fail("Lesefehler: Nachweis %d: Extremierung %d, %d. Unterextremierung.", number(), i, j);
      Extremierung* sub = Create_Extremierung(Map_Flags(head[1], true), head[0], (*nested_index)++, name);
      // The nested rule is attached before its values and lines are read, so the failure returns
      // below leave it with its rule and do not free it themselves.
      if (!Add_Unterextremierung(rule, sub))
        return Fail("Interner Fehler: Nachweis %d: Extremierung %d, Unterextremierung %d.", number(), i, j);
      if ((value_flag & 1) && !Read_Values(&sub->values)) return Fail("%s", short_line);
      sub->owner = check;
      if (!Read_Rule_Lines(sub, head[2], where, short_line)) return false;
    }
    return true;
  }

  bool Read_Rules(int count, Section_Counters* counters) const {
    for (int i = 1; i <= count; ++i) {
      char short_line[96];
      std::snprintf(short_line, sizeof short_line, "Lesefehler: Nachweis %d: %d. Extremierung.", number(), i);
      int head[3], value_flag;
      char name[NAME_SIZE];
      if (!Read_Head(head, name, &value_flag)) return Fail("%s", short_line);
      Extremierung* rule = Create_Extremierung(Map_Flags(head[1], true), head[0], counters->rule_index++, name);
      // Until it is appended the rule belongs to this function and must be freed here. Afterwards
      // it is reached through the check, and the later failures simply return.
      if (!rule || !Append_Extremierung(check, rule)) {
        Free_Extremierung(rule);
        return Fail("Interner Fehler: Nachweis %d: %d. Extremierung.", number(), i);
      }
      rule->owner = check;
      // Bit 1 announces a value set, bit 2 nested rules, and with both set the value set comes
      // first in the file. The rule's own lines follow last, although their number was already
      // given in the head.
      if ((value_flag & 1) && !Read_Values(&rule->values)) return Fail("%s", short_line);
      if ((value_flag & 2) && !Read_Nested(rule, i, &counters->nested_index)) return false;
      if (value_flag) Skip_Line(stream);
      char where[64];
      std::snprintf(where, sizeof where, "Nachweis %d: Extremierung %d", number(), i);
      if (!Read_Rule_Lines(rule, head[2], where, short_line)) return false;
    }
    return true;
  }

  bool Read_Combination_Lines(Lastkollektiv* combination, int i, int count) const {
    const int kind = combination->header.type & LINE_KIND_MASK;
    for (int k = 1; k <= count; ++k) {
      int target_number;
      double g[2];
      if (!Read_Ints(stream, 1, &target_number) || !Read_Floats(stream, 2, g))
        return Fail("Lesefehler: Nachweis %d: Lastkollektiv %d.", number(), i);
      void* target = nullptr;
      if (kind == KIND_EINWIRKUNG) {
        target = Find_Einwirkung_By_Number(model, target_number);
        if (!target)
          return Fail("Fehler: Nachweis %d: Lastkollektiv %d: Einwirkung %d existiert nicht.", number(), i,
                      target_number);
      } else if (kind == KIND_LASTFALL) {
        // Only load-case combinations know this marker. In a combination of actions a negative
        // number goes through the normal lookup.
        if (target_number < 0) {  // a load case left out of the combination
          Skip_Line(stream);
          continue;
        }
        target = Find_Lastfall_By_Number_All(model, target_number);
        if (!target)
          return Fail("Fehler: Nachweis %d: Lastkollektiv %d: Lastfall %d existiert nicht.", number(), i,
                      target_number);
      } else {
        return Fail("Interner Fehler: Nachweis %d: Lastkollektiv %d: %d. Zeile", number(), i, k);
      }
      // As with the rules, the factors are passed in reverse: the second number of the line before
      // the first.
      if (!Add_Lastkollektiv_Line(combination, kind, target, g[1], g[0]))
        return Fail("Interner Fehler: Nachweis %d: Lastkollektiv %d: %d. Zeile", number(), i, k);
      Skip_Line(stream);
    }
    return true;
  }

  bool Read_Combinations(int count) const {
    for (int i = 1; i <= count; ++i) {
      int head[3], value_flag;
      char name[NAME_SIZE];
      if (!Read_Head(head, name, &value_flag))
        return Fail("Lesefehler: Nachweis %d: %d. Lastkollektiv.", number(), i);
      // Checked before the increment below, because stepping a signed int past INT_MAX is
      // undefined behaviour.
      if (*combination_counter == INT_MAX) return Fail("Lesefehler: Nachweis %d: %d. Lastkollektiv.", number(), i);
      Lastkollektiv* combination =
          Create_Lastkollektiv(Map_Flags(head[1], false), head[0], (*combination_counter)++, name);
      if (!combination || !Append_Lastkollektiv(check, combination)) {
        Free_Lastkollektiv(combination);
        return Fail("Interner Fehler: Nachweis %d: Lastkollektiv %d.", number(), i);
      }
      combination->owner = check;
      if ((value_flag & 1) && !Read_Values(&combination->values))
        return Fail("Lesefehler: Nachweis %d: %d. Lastkollektiv.", number(), i);
      if (value_flag) Skip_Line(stream);
      if (!Read_Combination_Lines(combination, i, head[2])) return false;
    }
    return true;
  }

  bool Read_Groups(int count) const {
    for (int i = 1; i <= count; ++i) {
      int head[3];  // group number, not used, generator id
      char name[NAME_SIZE];
      if (!Read_Ints(stream, 3, head)) return Fail("Lesefehler: Nachweis %d: %d. Lastkollektivgruppe.", number(), i);
      Read_Name(stream, name);
      // The group gets the counter's present value, the index of its first combination, but does
      // not advance it yet: how many combinations it generates is known only after its parameters
      // have been read.
      LastkollektivGruppe* group = Create_LastkollektivGruppe(0, head[0], *combination_counter, name, head[2], nullptr);
      if (!group || !group->generator || !Append_LastkollektivGruppe(check, group)) {
        Free_LastkollektivGruppe(group);
        return Fail("Interner Fehler: Nachweis %d: Lastkollektivgruppe %d.", number(), i);
      }
      group->owner = check;
      Skip_Line(stream);
      // Reading parameters is optional for a generator; one without a Read function keeps the
      // parameters the group was created with.
      if (group->generator->Read) {
        // The generator reports its own read errors.
        const LkGeneratorType* type = group->generator;
        void* params = type->Read(stream, group, model);
        if (!params) return false;
        // The parameters the group was created with give way to those read.
        if (type->Free && group->params && group->params != params) type->Free(group->params, type);
        group->params = params;
      }
      // The group's count comes from the file: bounded like every count, so
      // that the running number cannot overflow.
      const int n = Count_Gruppe_Lastkollektive(group);
      if (n < 0 || n > MAX_ENGINE_COUNT || *combination_counter > INT_MAX - n)
        return Fail("Lesefehler: Nachweis %d: %d. Lastkollektivgruppe.", number(), i);
      *combination_counter += n;
    }
    return true;
  }

  bool Read_Objects(int count, const int* accepted, int n_accepted) const {
    const NachweisCalcType* type = Get_Nachweis_Calc_Type(check->data);
    // Without a descriptor, a switch array or a point table nothing can be switched on. The lines
    // are still read, so that the stream ends up at the next check.
    const bool switches = type && check->data->extra_ints && type->point_numbers;
    for (int i = 1; i <= count; ++i) {
      int object;
      int set_value;
      if (!Read_Ints(stream, 1, &object) || !Read_Int_Line(stream, &set_value, 1))
        return Fail("Lesefehler: Nachweis %d: %d. Nachweisobjekt.", number(), i);
      if (!switches) continue;
      // With a filter, an object whose set value is not accepted is passed over before its number
      // is looked up, so an unknown number there is no error. A null array or a count of 0 accepts
      // every object.
      if (n_accepted > 0 && accepted) {
        bool wanted = false;
        for (int a = 0; a < n_accepted && !wanted; ++a) wanted = accepted[a] == set_value;
        if (!wanted) continue;
      }
      const int point = Find_Nachweis_Point(object, type->point_numbers, type->n_switch);
      if (point < 0) return Fail("Lesefehler: Nachweis %d: Nachweisobjekt %d existiert nicht.", number(), object);
      // Only bit 0 is set and the other bits of the switch survive; an object listed twice has no
      // further effect.
      check->data->extra_ints[point] |= 1;
    }
    return true;
  }
};

// One check; 1 when read, 0 on failure, 2 at the closing 0.
int Read_Check(FILE* stream, const Einwirkungsgruppe* model, Nachweisgruppe* list, Nachweis_Param_Lookup resolver,
               Section_Counters* counters, const int* accepted, int n_accepted, int flags) {
  int number;
  if (!Read_Ints(stream, 1, &number)) return 0;  // a section cut short fails silently
  // A check number of 0 closes the section. The result 2 lets the caller tell this regular end
  // from a failure.
  if (number == 0) {
    Skip_Line(stream);
    return 2;
  }
  int head[4];  // check type, rules, own combinations, check objects
  char name[NAME_SIZE];
  if (!Read_Ints(stream, 4, head)) return Fail("Lesefehler: Nachweis %d.", number);
  Read_Name(stream, name);
  int n_groups;
  if (!Read_Int_Line(stream, &n_groups, 1)) return Fail("Lesefehler: Nachweis %d.", number);
  const int check_type = head[0], n_rules = head[1], n_combinations = head[2], n_objects = head[3];
  // All four counts are tested before anything is created, so that a bad head leaves no half-built
  // check in the list.
  for (int count : {n_rules, n_combinations, n_objects, n_groups})
    if (count < 0 || count > MAX_ENGINE_COUNT) return Fail("Lesefehler: Nachweis %d.", number);

  NachweisData* data = Create_Nachweis_Data(check_type, 10, 10, resolver);
  if (!data) return Fail("Interner Fehler: Nachweis %d.", number);
  const int check_flags = (n_rules ? NACHWEIS_HAS_EXTREMIERUNGEN : 0) |
                          (n_combinations ? NACHWEIS_HAS_LASTKOLLEKTIVE : 0) | (n_groups ? NACHWEIS_HAS_GRUPPEN : 0);
  // The new check owns the data from here on, also when it is not stored.
  Nachweis* check = New_Nachweis(list, check_flags, number, counters->check_index++, name, check_type, data);
  if (!check) return Fail("Interner Fehler: Nachweis %d.", number);
  // The parameters take as many numbers as the data record has room for, doubles first and then
  // ints. Both arrays must exist already, which is why the data is created before the rest of the
  // check is read.
  if (!Read_Double_Line(stream, data->doubles, data->n_doubles) || !Read_Int_Line(stream, data->ints, data->n_ints))
    return Fail("Lesefehler: Nachweis %d: Nachweisparameter.", number);

  const NachweisCalcType* type = Get_Nachweis_Calc_Type(data);
  Check_Reader reader{stream, model, check,
                      Calc_Type_Numbers_Own_Range(type) ? &counters->own_range : &counters->plain};
  if (!reader.Read_Rules(n_rules, counters) || !reader.Read_Combinations(n_combinations) ||
      !reader.Read_Groups(n_groups) || !reader.Read_Objects(n_objects, accepted, n_accepted))
    return 0;
  // Comes after the object lines and overrides their selection, including what the accepted values
  // filtered out.
  if (flags & ENGINE_SELECT_ALL_POINTS) Select_All_Nachweis_Points(data);
  return 1;
}

void Free_Check_List(Nachweisgruppe* list) {
  // The data records are freed first, while the checks that lead to them still exist.
  Free_All_Nachweis_Data(list);
  Free_Nachweisgruppe(list);
}

}  // namespace

int Read_Engine_Load_Model(FILE* stream, Einwirkungsgruppe** slot) {
  if (!slot) return 0;
  // The old model goes before the stream is looked at, so a null stream empties the slot too. The
  // slot must therefore hold null or a model that may be freed, not an uninitialised pointer.
  Free_Einwirkungsgruppe(*slot);
  *slot = nullptr;
  if (!stream) return 0;
  Einwirkungsgruppe* model = Create_Einwirkungsgruppe();
  if (!model) return Fail("Fehler beim Erzeugen der Einwirkungsgruppe");
  if (!Read_Load_Sections(stream, model)) {
    Free_Einwirkungsgruppe(model);
    return 0;
  }
  *slot = model;
  return 1;
}

int Read_Engine_Nachweise(FILE* stream, const Einwirkungsgruppe* model, Nachweisgruppe** slot,
                          Nachweis_Param_Lookup resolver, const char* keyword, const int* accepted, int n_accepted,
                          void*, int flags) {
  if (!slot) return model ? 0 : Fail("Unzulässige Einwirkungsgruppe");
  const bool append = flags & ENGINE_APPEND;
  // Replacing frees the old list even if the call then fails for want of a model or stream. When
  // appending, the slot is left alone.
  if (!append) {
    Free_Check_List(*slot);
    *slot = nullptr;
  }
  if (!model) return Fail("Unzulässige Einwirkungsgruppe");
  if (!stream) return 0;
  Nachweisgruppe* list = append ? *slot : nullptr;
  if (!list) {
    list = Create_Nachweisgruppe();
    if (!list) return Fail("Fehler beim Erzeugen der Nachweisgruppe");
    // In append mode a new list goes into the slot at once, so that the checks read before a
    // failure stay reachable for the caller.
    if (append) *slot = list;
  }
  // A file without the section is a success; when replacing, the slot then gets an empty list.
  if (!Seek_Keyword_Line(stream, keyword ? keyword : "#NACHWEISE", 1)) {
    *slot = list;
    return 1;
  }
  // The numbering starts afresh with every call, also when checks are appended.
  Section_Counters counters;
  int state;
  while ((state = Read_Check(stream, model, list, resolver, &counters, accepted, n_accepted, flags)) == 1) {
  }
  if (state == 2) {
    *slot = list;
    return 1;
  }
  // The list is freed only when replacing; when appending it is already in the caller's slot and
  // still in use.
  if (!append) Free_Check_List(list);
  return 0;
}

int Read_Engine_Nachweise_One_Value(const Engine_Nachweise_Args* args) {
  if (!args) return 0;
  // The single value is passed as an array of length one, pointing into the record itself.
  return Read_Engine_Nachweise(args->stream, args->model, args->slot, args->resolver, args->keyword, &args->accepted,
                               1, args->unused, args->flags);
}

int Read_Engine_Input(FILE* stream, Einwirkungsgruppe** model_out, Nachweisgruppe** list_out,
                      Nachweis_Param_Lookup resolver) {
  // The outputs are set to null without freeing what they held, unlike the slots of the two
  // readers, so the caller has to release earlier results first.
  if (!model_out || !list_out) return 0;
  *model_out = nullptr;
  *list_out = nullptr;
  Einwirkungsgruppe* model = nullptr;
  Nachweisgruppe* list = nullptr;
  // The model has to come first, since the rules and combinations of the checks look up their
  // actions and load cases in it. Working on local pointers keeps the outputs null until both
  // reads have succeeded.
  if (!Read_Engine_Load_Model(stream, &model) ||
      !Read_Engine_Nachweise(stream, model, &list, resolver, "#NACHWEISE", nullptr, 0, nullptr, 0)) {
    Free_Check_List(list);
    Free_Einwirkungsgruppe(model);
    return 0;
  }
  *model_out = model;
  *list_out = list;
  return 1;
}

int Select_All_Nachweis_Points(NachweisData* data) {
  const NachweisCalcType* type = Get_Nachweis_Calc_Type(data);
  // The descriptor supplies the number of switches, so the array must have been created for the
  // same check type.
  if (!type || !data->extra_ints) return 0;
  for (int i = 0; i < type->n_switch; ++i) data->extra_ints[i] |= 1;
  return 1;
}

int Find_Nachweis_Point(int number, const int* numbers, int count) {
  if (!numbers) return -1;
  // Binary search, so the numbers must ascend. For 12 in {3, 7, 12, 20} the middle is first 1 (7
  // is too small), then 2, which is returned. A count of 0 makes hi -1, and the loop does not run.
  int lo = 0, hi = count - 1;
  while (lo <= hi) {
    const int mid = lo + (hi - lo) / 2;
    if (numbers[mid] == number) return mid;
    if (numbers[mid] < number) lo = mid + 1;
    else hi = mid - 1;
  }
  return -1;
}
