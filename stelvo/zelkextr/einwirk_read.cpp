// Reader of the section "EINWIRK-2003" (versions 3 to 7) into the current
// load model. Every object of the model is marked first; what the section
// names is unmarked as it is read, and what stays marked goes at the end.
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "stelvo/core/alloc.h"
#include "stelvo/core/datafile.h"
#include "stelvo/core/messages.h"
#include "stelvo/core/texttool.h"
#include "stelvo/zelkextr/einwirk_section.h"
#include "stelvo/zelkextr/load_lists.h"
#include "stelvo/zelkextr/load_walk.h"
#include "stelvo/zelkextr/nachweis_walk.h"

namespace {

constexpr int IMPERFECTION_ACTION_NUMBER = 9999999;
constexpr int QUOTE_OPEN = 0xAE;

bool Marked(const void* object) { return (static_cast<const QMUParam_Record*>(object)->type & LOAD_MARK) != 0; }
int Mark_One(void* object, int*, void*) {
  static_cast<QMUParam_Record*>(object)->type |= LOAD_MARK;
  return 1;
}
void Unmark(void* object) { static_cast<QMUParam_Record*>(object)->type &= ~LOAD_MARK; }
int Drop_Marked(void* object, int*, void*) { return Marked(object) ? -1 : 1; }
// Load cases and actions that go are first forgotten by the check model, so
// that no rule or combination line keeps pointing at them.
int Drop_Marked_Lastfall(void* object, int*, void*) {
  if (!Marked(object)) return 1;
  Forget_Target_In_Nachweisgruppe(Current_Nachweisgruppe, object);
  return -1;
}
int Drop_Marked_Einwirkung(void* object, int*, void*) {
  if (!Marked(object)) return 1;
  auto* action = static_cast<Einwirkung*>(object);
  for (int i = 0; i < Count_Lastfaelle(action); ++i)
    Forget_Target_In_Nachweisgruppe(Current_Nachweisgruppe, Get_Lastfall(action, i));
  Forget_Target_In_Nachweisgruppe(Current_Nachweisgruppe, object);
  return -1;
}

bool Read_Int(FILE* f, int* value) { return std::fscanf(f, "%d", value) == 1; }
bool Read_End(FILE* f) {
  int value = 0;
  return Read_Int(f, &value) && value == -1;
}

// A count of the file: negative counts as none, more than the bound fails.
bool Bounded(int* count) {
  if (*count < 0) *count = 0;
  return *count <= EINWIRK_MAX_COUNT;
}

// The alternative groups a writer numbers (1 to 26) and the imperfection
// numbers it gives (from 1 on, their records offset by IMPERFECTION_OFFSET
// within an int): a value outside is no section a writer produced, and the
// read fails with the value named.
constexpr int ALTERNATIVGRUPPEN_MAX = LOAD_ALTERNATIVE_LAST - LOAD_ALTERNATIVE_FIRST + 1;
constexpr int IMPERFEKTION_MAX = INT_MAX - IMPERFECTION_OFFSET;

bool Im_Bereich(const char* was, int wert, int bis) {
  if (wert >= 1 && wert <= bis) return true;
  Send_Fehler(-1, "Einwirkungen: %s %d liegt nicht zwischen 1 und %d, die Einwirkungen werden nicht gelesen", was,
              wert, bis);
  return false;
}

// A name between « and »; an empty or missing one fails. Trailing white
// space is cut when asked.
bool Read_Name(FILE* f, char* name, bool trim) {
  if (Read_Quoted_String(f, name) <= 0) return false;
  if (trim) Trim_Blanks(name, 2);
  return true;
}

// One state of a read: the model, the version, the scratch value set.
struct Reader {
  FILE* f;
  Einwirkungsgruppe* model;
  int version;
  QMUParam_Values values;
  int counts[8];

  bool Actions();
  bool Groups();
  bool Load_Cases();
  bool Imperfections();
  bool Reserved_Names();
  bool Comments();
  void Delete_Marked();

  // Places a read load case at position `slot` of `action`. A case new to
  // the model that finds no place is freed; the rest stay marked.
  bool Place(Lastfall* lf, bool is_new, Einwirkung* action, int slot);
  // The load case with this index (first match), or a new one.
  Lastfall* Find_Or_Create(int type, int number, int index, const char* name, bool* is_new);
};

bool Reader::Actions() {
  const int extra = version - 3;  // 3: none, 4: vibration, 5: + duration, 6 and 7: + automatic flag
  for (int k = 0; k < counts[0]; ++k) {
    int index, number, kind, sub_kind, last, more[3] = {0, 0, 0};
    if (std::fscanf(f, "%d%d%d%d%d", &index, &number, &kind, &sub_kind, &last) != 5) return false;
    for (int m = 0; m < extra && m < 3; ++m)
      if (!Read_Int(f, &more[m])) return false;
    // The five ints read first end with the vibration flag from version 4 on.
    const int vibration = version >= 4 ? last : 0;
    const int duration_class = version >= 5 ? more[0] : 0;
    const int automatic = version >= 6 ? more[1] : 0;
    char name[100];
    if (!Read_Name(f, name, true)) return false;
    const int duration = version >= 5 ? (duration_class & DURATION_CLASS_MASK) | (automatic ? DURATION_AUTO : 0) : 0;
    const int type = kind == 1 ? 0 : 1;

    Load_Search search = Make_Load_Search(index);
    For_Each_Einwirkung(model, Search_Einwirkung_By_Index, &search);
    auto* action = static_cast<Einwirkung*>(search.object);
    if (action) {
      if (!QMUParam_Set(type, number, index, name, &action->header)) return false;
      action->kind = kind;
      action->sub_kind = sub_kind;
      if (search.position != k) Swap_Einwirkungen(model, search.position, k);
    } else {
      action = New_Einwirkung_Hooked(type, kind, sub_kind, number, index, name);
      if (action && !Insert_Einwirkung(model, k, action)) {
        Free_Einwirkung(action);
        action = nullptr;
      }
      if (!action) continue;
    }
    action->flags &= ~EINWIRKUNG_IMPERFECTION;
    if (vibration) action->flags |= EINWIRKUNG_VIBRATION;
    else action->flags &= ~EINWIRKUNG_VIBRATION;
    action->duration = duration;
  }
  return Read_End(f);
}

bool Reader::Groups() {
  // Groups are always built anew: the old ones go first.
  For_Each_Lastfallgruppe(model, Drop_Marked, nullptr);
  const int count = counts[6];
  if (count <= 0) return true;
  struct Parent_Link {
    Lastfallgruppe* group;
    int parent_index;
  };
  auto* links = static_cast<Parent_Link*>(QMUCalloc(QMU_TAG, count, static_cast<int>(sizeof(Parent_Link))));
  if (!links) return false;
  bool ok = true;
  Einwirkung* owner = nullptr;
  int owner_ordinal = -1;
  for (int j = 1; ok && j <= count; ++j) {
    int code, type_code, zero1, zero2, parent, ordinal, last;
    char name[100];
    ok = std::fscanf(f, " %d%d%d%d%d%d%d", &code, &type_code, &zero1, &zero2, &parent, &ordinal, &last) == 7 &&
         Read_Name(f, name, true);
    if (!ok) break;
    if (j == 1 || ordinal != owner_ordinal) owner = Get_Einwirkung(model, ordinal);
    owner_ordinal = ordinal;
    const int type = code == 2 ? GROUP_CARRIED_ONLY : code == 999 ? LOAD_SPLIT : code == 1 ? LOAD_ALTERNATIVE_FIRST
                                                                                              : LOAD_ADDITIVE;
    Lastfallgruppe* group = New_Lastfallgruppe_Hooked(type, type_code, j, j, name, owner, nullptr);
    if (!group) {
      ok = false;
      break;
    }
    Mark_One(group, nullptr, nullptr);
    if (!Append_Lastfallgruppe(owner, group)) {
      Free_Lastfallgruppe(group);
      ok = false;
      break;
    }
    Unmark(group);
    group->owner = owner;
    links[j - 1] = Parent_Link{group, parent};
  }
  for (int j = 0; ok && j < count; ++j)
    links[j].group->parent =
        links[j].parent_index > 0 ? Find_Lastfallgruppe_By_Index(links[j].group->owner, links[j].parent_index) : nullptr;
  QMUFree(QMU_TAG, links);
  return ok;
}

Lastfall* Reader::Find_Or_Create(int type, int number, int index, const char* name, bool* is_new) {
  Load_Search search = Make_Load_Search(index);
  For_Each_Lastfall(model, Search_Lastfall_By_Index, &search);
  auto* lf = static_cast<Lastfall*>(search.object);
  *is_new = lf == nullptr;
  if (!lf) return New_Lastfall_Hooked(type, number, index, name, nullptr, nullptr);
  lf->gruppe = nullptr;
  if (!QMUParam_Set(type, number, index, name, &lf->header)) return nullptr;
  return lf;
}

bool Reader::Place(Lastfall* lf, bool is_new, Einwirkung* action, int slot) {
  Einwirkung* former = nullptr;
  for (int i = 0; !is_new && !former && i < Count_Einwirkungen(model); ++i)
    if (Index_Of_Lastfall(Get_Einwirkung(model, i), lf) >= 0) former = Get_Einwirkung(model, i);
  if (former == action) return Swap_Lastfaelle(action, Index_Of_Lastfall(action, lf), slot) != 0;
  if (!is_new && !former) return false;
  // Into the new place first, so that a failed insert leaves the case where it was.
  if (!Insert_Lastfall(action, slot, lf)) {
    if (is_new) Free_Lastfall(lf);
    return false;
  }
  if (former) Remove_Lastfall_At(former, Index_Of_Lastfall(former, lf));
  if (lf->owner != action) {
    lf->owner = action;
    for (int i = 0; i < lf->items.count; ++i)
      if (lf->items.items[i]) Notify_Item_Owner_Changed(static_cast<Lastfall_Item*>(lf->items.items[i]));
  }
  return true;
}

bool Reader::Load_Cases() {
  if (!Read_End(f)) return false;
  Einwirkung* action = nullptr;
  int action_ordinal = -1, slot = 0;
  for (int k = 0; k < counts[2]; ++k) {
    int index, number, code, alternative, ordinal, group_index;
    char name[100];
    if (std::fscanf(f, "%d%d%d%d%d%d", &index, &number, &code, &alternative, &ordinal, &group_index) != 6 ||
        !Read_Name(f, name, true))
      return false;
    if (code != 1 && code != 2 && code != 999) continue;
    if (code == 2 && !Im_Bereich("Die Alternativgruppe", alternative, ALTERNATIVGRUPPEN_MAX)) return false;
    const int type = code == 2 ? alternative + 29 : code == 999 ? LOAD_SPLIT : LOAD_ADDITIVE;
    bool is_new = false;
    Lastfall* lf = Find_Or_Create(type, number, index, name, &is_new);
    if (!lf) continue;
    Mark_One(lf, nullptr, nullptr);
    if (k == 0 || ordinal != action_ordinal) {
      action = Get_Einwirkung(model, ordinal);
      action_ordinal = ordinal;
      slot = 0;
    }
    if (!action) {
      if (is_new) Free_Lastfall(lf);
      continue;
    }
    if (!Place(lf, is_new, action, slot)) continue;
    ++slot;
    if (group_index > 0) lf->gruppe = Find_Lastfallgruppe_By_Index(action, group_index);
    Unmark(lf);
  }
  return Read_End(f);
}

bool Reader::Imperfections() {
  const int count = counts[4];
  Einwirkung* holder = nullptr;
  if (count > 0) {
    Load_Search search = Make_Load_Search(0);
    For_Each_Einwirkung(model, Search_Imperfektion_Einwirkung, &search);
    holder = static_cast<Einwirkung*>(search.object);
    if (!holder) {
      holder = New_Einwirkung_Hooked(1, 0, 0, IMPERFECTION_ACTION_NUMBER, IMPERFECTION_ACTION_NUMBER, "Imperfektionen");
      if (holder && !Append_Einwirkung(model, holder)) {
        Free_Einwirkung(holder);
        holder = nullptr;
      }
    } else {
      if (!QMUParam_Set(1, IMPERFECTION_ACTION_NUMBER, IMPERFECTION_ACTION_NUMBER, "Imperfektionen", &holder->header))
        return false;
      holder->kind = holder->sub_kind = holder->duration = 0;
    }
    if (holder) holder->flags |= EINWIRKUNG_IMPERFECTION;
  }
  int slot = 0;
  for (int k = 0; k < count; ++k) {
    int num, id, code, n, i1, i2;
    double d0, d1;
    char name[100];
    if (std::fscanf(f, "%d%d%d%d%d%d%lf%lf", &num, &id, &code, &n, &i1, &i2, &d0, &d1) != 8 ||
        !Read_Name(f, name, false))
      return false;
    if (!Im_Bereich("Die Imperfektion", num, IMPERFEKTION_MAX) ||
        !Im_Bereich("Die Imperfektionsnummer", id, IMPERFEKTION_MAX))
      return false;
    const bool with_values = code == 2;
    if (with_values) {
      if (n < 0 || n > EINWIRK_MAX_COUNT || !QMUParam_Values_Resize(&values, n + 5, n + 2, 0)) return false;
      const int head[5] = {n, i1, i2, 5, 2};
      for (int m = 0; m < 5; ++m) values.ints[m] = head[m];
      values.doubles[0] = d0;
      values.doubles[1] = d1;
      for (int m = 0; m < n; ++m)
        if (std::fscanf(f, " %d%lf", &values.ints[5 + m], &values.doubles[2 + m]) != 2) return false;
    }
    if (!holder) continue;
    bool is_new = false;
    Lastfall* lf = Find_Or_Create(1, Imperfektion_Id_Of(id), Imperfektion_Value_Of(num), name, &is_new);
    if (!lf) continue;
    Mark_One(lf, nullptr, nullptr);
    if (!Set_Lastfall_Values(lf, with_values ? 2 : 0, with_values ? &values : nullptr)) {
      if (is_new) Free_Lastfall(lf);
      return false;
    }
    if (!Place(lf, is_new, holder, slot)) continue;
    ++slot;
    Unmark(lf);
  }
  return Read_End(f);
}

bool Reader::Reserved_Names() {
  for (;;) {
    int number = 0;
    if (!Read_Int(f, &number)) return false;
    if (number == -1) return true;
    // The text may be empty, but its « must be there.
    int c;
    do c = std::fgetc(f);
    while (c == ' ' || c == '\t' || c == '\n' || c == '\r');
    if (c != QUOTE_OPEN) return false;
    std::ungetc(c, f);
    char text[100];
    Read_Quoted_String(f, text);
  }
}

// The object of a comment: kind 1 counts every action, 2 the groups and 3 the
// load cases of the ordinary actions, 4 the load cases of imperfection actions.
QMUParam_Record* Comment_Target(Einwirkungsgruppe* model, int kind, int ordinal) {
  int seen = 0;
  for (int i = 0; i < Count_Einwirkungen(model); ++i) {
    Einwirkung* action = Get_Einwirkung(model, i);
    if (!action) continue;
    if (kind == 1) {
      if (seen++ == ordinal) return &action->header;
      continue;
    }
    const bool imperfection = (action->flags & EINWIRKUNG_IMPERFECTION) != 0;
    if (imperfection != (kind == 4)) continue;
    const Ptr_Array& array = kind == 2 ? action->gruppen : action->lastfaelle;
    for (int k = 0; k < array.count; ++k)
      if (array.items[k] && seen++ == ordinal) return static_cast<QMUParam_Record*>(array.items[k]);
  }
  return nullptr;
}

bool Reader::Comments() {
  for (;;) {
    int kind = 0, ordinal = 0;
    if (!Read_Int(f, &kind)) return false;
    if (kind < 0) return true;
    if (!Read_Int(f, &ordinal)) return false;
    char* text = Read_Long_Text(f);
    if (!text) return false;
    QMUParam_Record* target = kind >= 1 && kind <= 4 ? Comment_Target(model, kind, ordinal) : nullptr;
    if (target) QMUParam_Set_Text(text, target);
    else std::free(text);
  }
}

void Reader::Delete_Marked() {
  For_Each_Lastfall(model, Drop_Marked_Lastfall, nullptr);
  For_Each_Lastfallgruppe(model, Drop_Marked, nullptr);
  For_Each_Einwirkung(model, Drop_Marked_Einwirkung, nullptr);
}

}  // namespace

int Read_EINWIRK_2003(FILE* stream) {
  if (!stream) return 0;
  int version = 0;
  // Keyword and version come first: a stream without them changes nothing.
  if (!Seek_Keyword_Int(EINWIRK_KEYWORD, stream, &version) || version < EINWIRK_OLDEST_VERSION ||
      version > EINWIRK_VERSION)
    return 0;
  if (!Current_Einwirkungsgruppe && !(Current_Einwirkungsgruppe = Create_Einwirkungsgruppe())) return 0;

  Reader r{stream, Current_Einwirkungsgruppe, version, {}, {}};
  QMUParam_Values_Init(&r.values);
  For_Each_Einwirkung(r.model, Mark_One, nullptr);
  For_Each_Lastfallgruppe(r.model, Mark_One, nullptr);
  For_Each_Lastfall(r.model, Mark_One, nullptr);

  bool ok = std::fscanf(stream, "%d%d%d%d%d%d%d%d", &r.counts[0], &r.counts[1], &r.counts[2], &r.counts[3],
                        &r.counts[4], &r.counts[5], &r.counts[6], &r.counts[7]) == 8;
  if (ok) Load_Check_Host.load_case_columns = r.counts[7];
  ok = ok && Bounded(&r.counts[0]) && Bounded(&r.counts[2]) && Bounded(&r.counts[4]) && Bounded(&r.counts[6]);
  ok = ok && r.Actions() && r.Groups() && r.Load_Cases() && r.Imperfections();
  ok = ok && (version < 7 || r.Reserved_Names());
  QMUParam_Values_Free(&r.values);
  // Whatever the section did not name goes, on success and failure alike.
  r.Delete_Marked();
  ok = ok && (version < 7 || r.Comments());
  Tidy_Einwirkungsgruppe(r.model, Load_Check_Host.tidy_flags);
  return ok ? 1 : 0;
}

int Read_EINWIRK_2003_From(FILE* stream) { return stream ? Read_EINWIRK_2003(stream) : 0; }
