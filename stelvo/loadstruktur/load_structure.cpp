// The load-structure model (see load_structure.h).
#include "stelvo/loadstruktur/load_structure.h"

#include <cstdlib>
#include <cstring>

#include "stelvo/core/alloc.h"
#include "stelvo/core/report.h"
#include "stelvo/nachweise/nachweis_settings.h"

namespace {

Load_Structure Make_Initial_State() {
  Load_Structure s = {};
  // Writes the fixed prefixes "A: " to "J: "; the name part behind them starts empty, so no group
  // counts as named.
  for (int g = 0; g < ALTERNATIVGRUPPEN; ++g)
    std::snprintf(s.alternativgruppen[g], sizeof s.alternativgruppen[g], "%c: ", 'A' + g);
  s.imperfektion_types = 3;
  std::snprintf(s.help_key, sizeof s.help_key, "XEINW_GLOBAL");
  s.lastfall_limit = -1;
  return s;
}

// Filled once at program start. Free_Load_Structure empties only the four lists in it, so settings
// last as long as the process.
Load_Structure state = Make_Initial_State();

void* Default_Allocator(int count, int size) { return QMUCalloc(QMU_TAG, count, size); }
Load_Structure_Allocator allocator = Default_Allocator;
// Run first when the structure is freed (the editor tree's clearing).
Load_Structure_Free_Hook free_hook = nullptr;

void Allocation_Failed(const char* line) { Report_Box("Speicherallokierungsfehler", {"Sorry", line}); }

template <class T>
T* New_Node(Node_List<T>& list, const char* failure) {
  // The creators depend on zeroed memory: fields they don't set, such as the remarks, parent and
  // factor pointers, must start as null. Nodes are released with std::free, so a replaced
  // allocator has to hand out memory that std::free accepts.
  T* node = static_cast<T*>(allocator(1, sizeof(T)));
  if (!node) {
    Allocation_Failed(failure);
    return nullptr;
  }
  node->prev = list.tail;
  node->next = nullptr;
  if (list.tail) list.tail->next = node;
  else list.head = node;
  list.tail = node;
  list.count++;
  return node;
}

// The program's extension record is made first and released again when the
// node cannot be made.
template <class T>
T* New_Extended_Node(Node_List<T>& list, const char* failure, void* (*make)(), void (*release)(void*)) {
  // With the hooks of this program the record is null, and releasing it after a failed node does
  // nothing, because std::free accepts null.
  void* extension = make();
  T* node = New_Node(list, failure);
  if (!node) {
    release(extension);
    return nullptr;
  }
  node->extension = extension;
  return node;
}

// Takes the node out and frees its remarks, but leaves the node itself allocated so that the
// deleters can still reach its extension and factors; they must free it right afterwards. The
// list's last_key stays, so a deleted node's key is not given out again.
template <class T>
void Unlink(Node_List<T>& list, T* node) {
  if (node->prev) node->prev->next = node->next;
  else list.head = node->next;
  if (node->next) node->next->prev = node->prev;
  else list.tail = node->prev;
  // The editor's current node would otherwise point to freed memory.
  if (list.current == node) list.current = nullptr;
  list.count--;
  std::free(node->comment);
}

// Frees the nodes of a list with what each owns and empties the list.
template <class T, class Release>
void Free_List(Node_List<T>& list, Release release) {
  for (T* n = list.head; n;) {
    // The successor is fetched before the node is freed, and `release` runs while the node's own
    // pointers can still be read.
    T* next = n->next;
    std::free(n->comment);
    release(n);
    std::free(n);
    n = next;
  }
  // Also clears the current node and the last key, so keys start afresh in the next structure.
  list = {};
}

}  // namespace

Load_Structure* Get_Load_Structure() { return &state; }

void Set_Load_Structure_Allocator(Load_Structure_Allocator a) { allocator = a ? a : Default_Allocator; }

void No_Load_Section_Hook(FILE*) {}
void* Lastfall_Extension_Hook() { return nullptr; }
void* Imperfektion_Extension_Hook() { return nullptr; }
void Free_Lastfall_Extension(void* extension) { std::free(extension); }
void Free_Imperfektion_Extension(void* extension) { std::free(extension); }

EinwirkungNode* Create_EinwirkungNode() {
  // Must be asked before New_Node, which raises the count. The first action starts as permanent,
  // later ones as medium; as kled_auto is set, the next Apply_KLED_Auto replaces this by the class
  // for type and subtype.
  const bool first = state.einwirkungen.count == 0;
  EinwirkungNode* e = New_Node(state.einwirkungen, "Einwirkung kann nicht erzeugt werden");
  if (!e) return nullptr;
  e->vibration = 1;
  e->kled_auto = 1;
  e->kled = first ? KLED_STAENDIG : KLED_MITTEL;
  return e;
}

LastfallordnerNode* Create_LastfallordnerNode() {
  return New_Node(state.ordner, "Ordner kann nicht erzeugt werden");
}

LastfallNode* Create_LastfallNode() {
  return New_Extended_Node(state.lastfaelle, "Lastfall kann nicht erzeugt werden", Lastfall_Extension_Hook,
                           Free_Lastfall_Extension);
}

ImperfektionNode* Create_ImperfektionNode() {
  return New_Extended_Node(state.imperfektionen, "Imperfektion kann nicht erzeugt werden",
                           Imperfektion_Extension_Hook, Free_Imperfektion_Extension);
}

void Delete_EinwirkungNode(EinwirkungNode* node) {
  Unlink(state.einwirkungen, node);
  std::free(node);
}

// The extension is released between unlinking and freeing, as its pointer lives in the node.
void Delete_LastfallNode(LastfallNode* node) {
  Unlink(state.lastfaelle, node);
  Free_Lastfall_Extension(node->extension);
  std::free(node);
}

void Delete_LastfallordnerNode(LastfallordnerNode* node) {
  Unlink(state.ordner, node);
  std::free(node);
}

void Delete_ImperfektionNode(ImperfektionNode* node) {
  Unlink(state.imperfektionen, node);
  Free_Imperfektion_Extension(node->extension);
  std::free(node->factors);
  std::free(node);
}

int Ordner_Type_Code(const LastfallordnerNode* o) {
  // Typed folders are moved above the plain codes 0 and 1: kind 0 gives 101 and kind 26 gives 127,
  // so the ranges can't overlap.
  return o->type == ORDNER_ADDITIV || o->type == ORDNER_ALTERNATIV ? o->type : o->subtype + 101;
}

// Null stands for a count of 0 or less as well as for lack of memory, so callers test the count
// first if they need to tell them apart.
Imperfektion_Faktor* Alloc_Imperfektion_Faktoren(int count) {
  if (count <= 0) return nullptr;
  return static_cast<Imperfektion_Faktor*>(allocator(count, sizeof(Imperfektion_Faktor)));
}

void Set_Load_Structure_Free_Hook(Load_Structure_Free_Hook hook) { free_hook = hook; }

void Free_Load_Structure() {
  // Runs while all nodes still exist, so the hook may still follow their pointers.
  if (free_hook) free_hook();
  Free_List(state.einwirkungen, [](EinwirkungNode*) {});
  Free_List(state.ordner, [](LastfallordnerNode*) {});
  Free_List(state.lastfaelle, [](LastfallNode* l) { Free_Lastfall_Extension(l->extension); });
  Free_List(state.imperfektionen, [](ImperfektionNode* m) {
    Free_Imperfektion_Extension(m->extension);
    std::free(m->factors);
  });
}

const char* Get_Alternativgruppe_Name(int index) {
  if (index < 0 || index >= ALTERNATIVGRUPPEN) return "";
  // Points behind the prefix into the module state: the text changes with the next
  // Set_Alternativgruppe_Name and must not be freed.
  return state.alternativgruppen[index] + GRUPPEN_PREFIX_LENGTH;
}

int Set_Alternativgruppe_Name(int index, const char* text) {
  if (index < 0 || index >= ALTERNATIVGRUPPEN) return 0;
  // Writes behind the prefix only, so the letter stays. The 42 bytes allowed here (41 characters
  // and the null) and the 3 of the prefix fill the 45-byte entry exactly; longer text is cut, and
  // null clears the name.
  std::snprintf(state.alternativgruppen[index] + GRUPPEN_PREFIX_LENGTH, GRUPPEN_NAME_LENGTH + 1, "%s",
                text ? text : "");
  return 1;
}

void Set_Lastfall_Import_Function(int (*function)(int x, int y)) { state.import_function = function; }

void Set_Einwirkung_Norm(int norm, int imperfektion_types) {
  state.norm = norm;
  state.imperfektion_types = imperfektion_types;
}

void Set_Editor_Help_Key(const char* text) {
  if (text) std::snprintf(state.help_key, sizeof state.help_key, "%s", text);
}

void Set_Comment_Switches(int actions, int folders, int load_cases, int imperfections) {
  state.comment_switches[0] = actions;
  state.comment_switches[1] = folders;
  state.comment_switches[2] = load_cases;
  state.comment_switches[3] = imperfections;
}

void Set_Lastfall_Limit(int limit, const char* program_name) {
  state.lastfall_limit = limit;
  std::snprintf(state.program_name, sizeof state.program_name, "%s", program_name ? program_name : "");
}

void Set_Lastfall_Mark_Callback(int (*callback)(int key)) { state.mark_callback = callback; }

// Overwrites every load case's earlier count with the host's answer for its key; without a
// callback the old counts stay.
int Apply_Lastfall_Mark_Callback() {
  if (!state.mark_callback) return 0;
  for (LastfallNode* l = state.lastfaelle.head; l; l = l->next) l->lastbilder = state.mark_callback(l->key);
  return 1;
}

EinwirkungNode* Get_Einwirkung_By_Index(int n) {
  if (n < 0) return nullptr;
  EinwirkungNode* e = state.einwirkungen.head;
  while (e && n-- > 0) e = e->next;
  return e;
}

// Compares pointers, not keys, and is the inverse of Get_Einwirkung_By_Index: the writer stores
// this position and the reader turns it back into the node.
int Einwirkung_Position(const EinwirkungNode* node) {
  if (!node) return -1;
  int i = 0;
  for (const EinwirkungNode* e = state.einwirkungen.head; e; e = e->next, ++i)
    if (e == node) return i;
  return -1;
}

// The subtype matters only for types 2 and 4. For example, type 2 with subtype 3 gives long,
// subtype 8 short and subtype 10 permanent, while type 7 is very short whatever the subtype.
int Get_Auto_KLED(int type, int subtype) {
  switch (type) {
    case 1:
    case 3:
    case 5:
      return KLED_STAENDIG;
    case 2:
      switch (subtype) {
        case 3: return KLED_LANG;
        case 6:
        case 8: return KLED_KURZ;
        // The only class that depends on a setting outside the structure, so stored classes can go
        // stale when that flag changes.
        case 7: return Nachweis_Module_Params()->snow ? KLED_MITTEL : KLED_KURZ;
        case 10: return KLED_STAENDIG;
        default: return KLED_MITTEL;
      }
    case 4:
      return subtype == 10 ? KLED_STAENDIG : KLED_MITTEL;
    case 6:
    case 7:
      return KLED_SEHR_KURZ;
    default:
      return KLED_MITTEL;
  }
}

// Classes set by hand (kled_auto 0) are left alone. Reader, writer and print each call this, so
// the stored class follows changes of type, subtype or snow flag.
void Apply_KLED_Auto() {
  for (EinwirkungNode* e = state.einwirkungen.head; e; e = e->next)
    if (e->kled_auto) e->kled = Get_Auto_KLED(e->type, e->subtype);
}

// Positions shift whenever a folder is added or deleted, so an `index` holds only until the next
// such change.
void Number_Ordner() {
  int i = 0;
  for (LastfallordnerNode* o = state.ordner.head; o; o = o->next) o->index = ++i;
}
