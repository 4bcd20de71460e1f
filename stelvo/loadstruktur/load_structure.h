// The load structure of one calculation: actions, load-case folders, load
// cases and imperfections in four doubly linked lists of one module state,
// with ten named alternative groups and the editor's settings.
//
// Identities: a key never changes while the structure lives and is unique
// within its list (new keys: the list's last key plus one); the number is
// what the user sees; a folder's `index` is its running number 1, 2, ... in
// list order, recomputed by every operation that needs it.
#pragma once

#include <cstdio>

constexpr int EINWIRKUNG_NAME_LENGTH = 24;  // names of actions, load cases, imperfections
constexpr int ORDNER_NAME_LENGTH = 31;      // folder names
constexpr int ALTERNATIVGRUPPEN = 10;       // groups A ... J
constexpr int GRUPPEN_NAME_LENGTH = 41;
constexpr int GRUPPEN_PREFIX_LENGTH = 3;    // "A: "
constexpr int HELP_KEY_LENGTH = 49;
constexpr int PROGRAM_NAME_LENGTH = 43;

// Load-duration classes.
enum { KLED_STAENDIG = 0, KLED_LANG = 1, KLED_MITTEL = 2, KLED_KURZ = 3, KLED_SEHR_KURZ = 4 };
// Folder types (how the next level inside is superposed) and load-case modes.
enum { ORDNER_ADDITIV = 0, ORDNER_ALTERNATIV = 1, ORDNER_TYPISIERT = 2, ORDNER_AUFTEILEN = 999 };
enum { LASTFALL_ADDITIV = 1, LASTFALL_ALTERNATIV = 2, LASTFALL_AUFTEILEN = 999 };
// Tree flag of an open item.
constexpr int TREE_ITEM_OPEN = 2;

struct EinwirkungNode {
  char name[28];  // 24 characters, blank-padded
  char* comment;  // remarks (C heap), owned
  int key;
  int number;
  int type;       // 1 permanent ... 7 earthquake
  int subtype;    // category 1 ... 11 of a variable action
  int vibration;  // generates vibrations
  int kled_auto;  // duration class derived from type and subtype
  int kled;
  int tree_flags;
  int tree_item;
  EinwirkungNode *prev, *next;
};

struct LastfallordnerNode {
  char name[32];  // 31 characters, blank-padded when read from a section
  char* comment;
  int type;       // ORDNER_*
  int subtype;    // kind 0 ... 26 of a typed folder
  int index;      // running number
  int tree_flags;
  LastfallordnerNode* parent;  // null: directly under its action
  EinwirkungNode* einwirkung;
  int tree_item;
  LastfallordnerNode *prev, *next;
};

struct LastfallNode {
  char name[28];
  char* comment;
  char short_label[5];
  char label[31];
  int key;
  int number;
  int mode;        // LASTFALL_* of a load case outside folders
  int group;       // alternative group 1 ... 10 for mode 2
  int lastbilder;  // load pictures the host reported for it
  int in_use;
  void* extension;
  LastfallordnerNode* ordner;
  EinwirkungNode* einwirkung;  // null: ignored by the checks
  int tree_item;
  LastfallNode *prev, *next;
};

struct Imperfektion_Faktor {
  int lastfall;   // load-case number as typed
  double faktor;
};

struct ImperfektionNode {
  char name[28];
  char* comment;
  char short_label[5];
  char label[31];
  int key;
  int number;
  int type;  // 1 manual, 2 from an eigenmode
  int factor_count;
  int option;
  int eigenform;
  double ausmitte;
  double kriechzahl;
  void* extension;
  Imperfektion_Faktor* factors;  // factor_count entries (C heap), owned
  int tree_item;
  ImperfektionNode *prev, *next;
};

template <class T>
struct Node_List {
  T* head;
  T* tail;
  int count;
  T* current;
  int last_key;  // unused for folders
};

struct Load_Structure {
  Node_List<EinwirkungNode> einwirkungen;
  Node_List<LastfallordnerNode> ordner;
  Node_List<LastfallNode> lastfaelle;
  Node_List<ImperfektionNode> imperfektionen;
  // "A: " ... "J: " followed by the group's name.
  char alternativgruppen[ALTERNATIVGRUPPEN][GRUPPEN_PREFIX_LENGTH + GRUPPEN_NAME_LENGTH + 1];
  int norm;                // display standard 0 ... 5
  int imperfektion_types;  // 1 manual, 2 eigenmode
  char help_key[HELP_KEY_LENGTH + 1];
  int comment_switches[4];  // actions, folders, load cases, imperfections
  int show_vibration, show_kled;
  int lastfall_limit;       // -1: none
  char program_name[PROGRAM_NAME_LENGTH + 1];
  int (*mark_callback)(int key);  // number of load pictures of a load case
  int (*import_function)(int x, int y);  // called with the sheet's top left corner
  int section_embedded;  // set while a section is read or written without its header
  int section_version;   // the version that goes with it
};

// The one load structure of the process.
Load_Structure* Get_Load_Structure();

// Creators: a new node appended at the tail, with the defaults of its kind;
// keys and numbers are the caller's. When memory runs out a message box
// "Speicherallokierungsfehler" names the kind, the list stays unchanged and
// the answer is null.
EinwirkungNode* Create_EinwirkungNode();
LastfallordnerNode* Create_LastfallordnerNode();
LastfallNode* Create_LastfallNode();
ImperfektionNode* Create_ImperfektionNode();
// Allocates the factor array of an imperfection (count > 0); null when memory
// runs out (no message).
Imperfektion_Faktor* Alloc_Imperfektion_Faktoren(int count);

// Unlink a node from its list (head, tail, count; the editor's current node
// when it was this one) and free it with its remarks and extension.
void Delete_LastfallNode(LastfallNode* node);
void Delete_LastfallordnerNode(LastfallordnerNode* node);
void Delete_ImperfektionNode(ImperfektionNode* node);  // with its factors

// Frees every node with its remarks, extensions and factors and resets heads,
// tails, current nodes, counts and last keys; group names and settings stay.
void Free_Load_Structure();
// Called first by Free_Load_Structure, so that a view of the structure drops
// its items of the nodes before they go (the editor's tree sets it when it
// makes its view); null: nothing is called.
using Load_Structure_Free_Hook = void (*)();
void Set_Load_Structure_Free_Hook(Load_Structure_Free_Hook hook);

// The allocator behind creators and factor arrays (zeroed memory or null);
// null restores the default. Lets tests run out of memory on purpose.
using Load_Structure_Allocator = void* (*)(int count, int size);
void Set_Load_Structure_Allocator(Load_Structure_Allocator allocator);

// Program hooks of the shared load layer: this program keeps no extension
// records and does nothing when a file holds no load section.
void No_Load_Section_Hook(FILE* stream);
void* Lastfall_Extension_Hook();
void* Imperfektion_Extension_Hook();
void Free_Lastfall_Extension(void* extension);
void Free_Imperfektion_Extension(void* extension);

// ---- settings -----------------------------------------------------------
const char* Get_Alternativgruppe_Name(int index);  // without prefix; "" outside 0 ... 9
int Set_Alternativgruppe_Name(int index, const char* text);  // 1, or 0 outside 0 ... 9
void Set_Lastfall_Import_Function(int (*function)(int x, int y));
void Set_Einwirkung_Norm(int norm, int imperfektion_types);
void Set_Editor_Help_Key(const char* text);  // at most 49 characters; null: unchanged
void Set_Comment_Switches(int actions, int folders, int load_cases, int imperfections);
void Set_Lastfall_Limit(int limit, const char* program_name);
void Set_Lastfall_Mark_Callback(int (*callback)(int key));
// Stores the callback's answer for every load case in `lastbilder`; 0 when
// no callback is set, else 1.
int Apply_Lastfall_Mark_Callback();
EinwirkungNode* Get_Einwirkung_By_Index(int n);  // 0-based; null beyond the list
// 0-based position of a node in its list by identity; -1 when absent.
int Einwirkung_Position(const EinwirkungNode* node);

// ---- duration classes ---------------------------------------------------
// The class derived from action type and category; snow (2, 7) is "mittel"
// only where the check module's snow flag is set.
int Get_Auto_KLED(int type, int subtype);
// Replaces the class of every action whose kled_auto is set.
void Apply_KLED_Auto();

// One more than the largest number in the list (a node just made counts
// with its number 0, so an empty list gives 1).
template <class T>
int Next_Number(const T* head) {
  int number = 0;
  for (; head; head = head->next)
    if (head->number > number) number = head->number;
  return number + 1;
}

// Unlinks an action from its list and frees it with its remarks; its
// folders and load cases are the caller's.
void Delete_EinwirkungNode(EinwirkungNode* node);

// Numbers the folders 1, 2, ... in list order into `index`.
void Number_Ordner();
// The folder's type code wherever folders are counted or handed over: the
// type for types 0 and 1, else the kind + 101 (type 999 too).
int Ordner_Type_Code(const LastfallordnerNode* folder);
