// The editor's argument record and its block (see einwirk_args.h).
#include "stelvo/loadstruktur/einwirk_args.h"

#include <cstdlib>

#include "stelvo/core/texttool.h"
#include "stelvo/loadstruktur/load_structure.h"

namespace {

// Converts the editor's argument record to and from a text block, and holds the state of the
// running session: the selected keys and a pointer to the host's record. Writer and reader share
// one order of numbers: three counts, the flags, the selected keys, the locked keys, then the
// lists. The functions that answer what the editor offers fetch the record through
// Get_Editor_Args, so without a host record they work on the default one.
constexpr const char* kKeyword = "EINWIRK-ARGS";
constexpr int kVersion = 7;

// The objects selected in the editor and the arguments it was opened with
// (null: the defaults).
struct Auswahl {
  int einwirkung = -1;
  int lastfall = -1;
  int imperfektion = -1;
  const Einwirk_Args* editor_args = nullptr;
};
Auswahl A;

int Exchange(int& slot, int key) {
  const int previous = slot;
  slot = key;
  return previous;
}

// Decimal numbers (" %d"; a leading zero is no octal mark), all or nothing.
bool Read_All(FILE* f, int* out, int n) {
  // For n = 0 this succeeds without touching the stream, which is how empty lists pass. After a
  // failure the entries before the bad one are already overwritten.
  for (int i = 0; i < n; ++i)
    if (std::fscanf(f, " %d", &out[i]) != 1) return false;
  return true;
}

// A null list is fine with count 0, since it is then not touched.
void Write_List(FILE* f, const int* list, int count) {
  for (int i = 0; i < count; ++i) std::fprintf(f, "%d\n", list[i]);
}

}  // namespace

const Einwirk_Args* Default_Einwirk_Args() {
  // The values follow the member order: flags, six keys, then three pairs of count and pointer. A
  // new member in the middle of the struct must get its place here too.
  static const Einwirk_Args defaults = {0, -1, -1, -1, -1, -1, -1, 0, nullptr, 0, nullptr, 0, nullptr};
  return &defaults;
}

int Write_EINWIRK_ARGS(FILE* f, const Einwirk_Args* args) {
  if (!f) return 0;
  const Einwirk_Args* a = args ? args : Default_Einwirk_Args();
  // Inside an embedded section the reader does not seek the keyword either, but starts at the
  // current position. Both conditions must stay alike.
  if (!Get_Load_Structure()->section_embedded) std::fprintf(f, "\n%s %d\n", kKeyword, kVersion);
  // The counts come first because the reader needs them to size its allocation. It accepts each
  // only from 0 to EINWIRK_ARGS_MAX_LIST.
  std::fprintf(f, "%d %d %d\n%d\n", a->norm_count, a->mode_count, a->ordner_type_count, a->flags);
  std::fprintf(f, "%d %d %d\n", a->selected_einwirkung, a->selected_lastfall, a->selected_imperfektion);
  std::fprintf(f, "%d %d %d\n", a->locked_einwirkung, a->locked_lastfall, a->locked_imperfektion);
  Write_List(f, a->norms, a->norm_count);
  Write_List(f, a->modes, a->mode_count);
  Write_List(f, a->ordner_types, a->ordner_type_count);
  return std::ferror(f) ? 0 : 1;
}

Einwirk_Args* Read_EINWIRK_ARGS(FILE* f) {
  if (!f) return nullptr;
  // The version is not examined: every version has the same layout.
  if (!Get_Load_Structure()->section_embedded && !Seek_Keyword_Int(kKeyword, f, nullptr)) return nullptr;
  int counts[3];
  if (!Read_All(f, counts, 3)) return nullptr;
  for (int c : counts)
    if (c < 0 || c > EINWIRK_ARGS_MAX_LIST) return nullptr;
  // With each count checked, the total is at most 3 * 64 = 192, so the size below cannot overflow.
  const int total = counts[0] + counts[1] + counts[2];
  auto* args = static_cast<Einwirk_Args*>(std::malloc(sizeof(Einwirk_Args) + total * sizeof(int)));
  if (!args) return nullptr;
  *args = *Default_Einwirk_Args();
  // The lists start directly behind the record. With counts 2, 1 and 3 the norms begin at entry 0,
  // the modes at 2 and the folder types at 3, of 6 in all.
  int* lists = reinterpret_cast<int*>(args + 1);
  args->norm_count = counts[0];
  args->norms = counts[0] ? lists : nullptr;
  args->mode_count = counts[1];
  args->modes = counts[1] ? lists + counts[0] : nullptr;
  args->ordner_type_count = counts[2];
  args->ordner_types = counts[2] ? lists + counts[0] + counts[1] : nullptr;
  int head[7];  // flags, the three selected keys, the three locked keys
  const bool ok = Read_All(f, head, 7) && Read_All(f, lists, total);
  if (!ok) {
    std::free(args);
    return nullptr;
  }
  args->flags = head[0];
  args->selected_einwirkung = head[1];
  args->selected_lastfall = head[2];
  args->selected_imperfektion = head[3];
  args->locked_einwirkung = head[4];
  args->locked_lastfall = head[5];
  args->locked_imperfektion = head[6];
  return args;
}

// One free releases the record and its lists. The default record is static and must not be passed
// here.
void Free_Einwirk_Args(Einwirk_Args* args) { std::free(args); }

int Set_Selected_Einwirkung(int key) { return Exchange(A.einwirkung, key); }
int Set_Selected_Lastfall(int key) { return Exchange(A.lastfall, key); }
int Set_Selected_Imperfektion(int key) { return Exchange(A.imperfektion, key); }
int Get_Selected_Einwirkung() { return A.einwirkung; }
int Get_Selected_Lastfall() { return A.lastfall; }
int Get_Selected_Imperfektion() { return A.imperfektion; }

namespace {

// The flag alone decides: a given list is ignored without its flag, and with the flag an empty
// list is answered as count 0.
int Offered(int flag, int given_count, const int* given, int default_count, const int* defaults,
            const int** list) {
  const bool own = Get_Editor_Args()->flags & flag;
  *list = own ? given : defaults;
  return own ? given_count : default_count;
}

}  // namespace

void Set_Editor_Args(const Einwirk_Args* args) { A.editor_args = args; }
const Einwirk_Args* Get_Editor_Args() { return A.editor_args ? A.editor_args : Default_Einwirk_Args(); }

int Offered_Norms(const int** list) {
  // Static, because the caller keeps a pointer to it after the return. The count 6 passed below
  // must match its length.
  static const int kAll[] = {0, 1, 2, 3, 4, 5};
  const Einwirk_Args* a = Get_Editor_Args();
  return Offered(EARGS_NORMS, a->norm_count, a->norms, 6, kAll, list);
}

int Offered_Lastfall_Modes(const int** list) {
  static const int kModes[] = {LASTFALL_ADDITIV, LASTFALL_ALTERNATIV};
  const Einwirk_Args* a = Get_Editor_Args();
  return Offered(EARGS_MODES, a->mode_count, a->modes, 2, kModes, list);
}

int Offered_Ordner_Types(const int** list) {
  static const int kTypes[] = {ORDNER_ADDITIV, ORDNER_ALTERNATIV, ORDNER_TYPISIERT};
  const Einwirk_Args* a = Get_Editor_Args();
  return Offered(EARGS_ORDNER_TYPES, a->ordner_type_count, a->ordner_types, 3, kTypes, list);
}

int Offered_Place(const int* list, int count, int value) {
  for (int i = 0; i < count; ++i)
    if (list[i] == value) return i;
  // An answer of 0 does not prove that the value is offered: in the list 3, 5 the value 5 gives 1,
  // while both 3 and 4 give 0.
  return count > 0 ? 0 : -1;
}
