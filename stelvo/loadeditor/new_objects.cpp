// New objects of the load-structure editor (see new_objects.h).
#include "stelvo/loadeditor/new_objects.h"

#include <cstring>

#include "platform/window/message.h"
#include "stelvo/core/texttool.h"
#include "stelvo/loadstruktur/einwirk_args.h"
#include "stelvo/loadstruktur/load_structure.h"

namespace {

// Makes the editor's new actions, folders, load cases and imperfections. A node comes from its
// Create_ function, gets its defaults here and is returned, or null is returned when the creation
// fails. Its place in the structure follows from the model's current pointers, while category,
// folder type, mode and group come from g_memory, which outlives the single call. Numbers are
// worked out before the node is created, so its own unset number takes no part in them.
constexpr Einwirk_Editor_Memory kStart = {11, -1, -1, 1};
Einwirk_Editor_Memory g_memory = kStart;

constexpr int NORM_BRUECKENBAU = 5;

// The remembered value when the list offers it, else the list's first entry
// (`none` for an empty list).
int Offered_Choice(int remembered, int (*offered)(const int**), int none) {
  const int* list = nullptr;
  const int count = offered(&list);
  const int place = Offered_Place(list, count, remembered);
  // A negative place must not be used as an index; it is the one case that yields `none`.
  return place >= 0 ? list[place] : none;
}

// Copies length + 1 bytes, terminator included, so the array must have room for at least that
// many.
template <size_t N>
void Set_Name(char (&name)[N], const char* text, int length) {
  std::memcpy(name, Pad_Copy(text, length), static_cast<size_t>(length) + 1);
}

}  // namespace

Einwirk_Editor_Memory* Get_Einwirk_Editor_Memory() { return &g_memory; }
void Reset_Einwirk_Editor_Memory() { g_memory = kStart; }

EinwirkungNode* Editor_New_Einwirkung() {
  Load_Structure* s = Get_Load_Structure();
  const int number = Next_Number(s->einwirkungen.head);
  EinwirkungNode* e = Create_EinwirkungNode();
  if (!e) return nullptr;
  e->number = number;
  Set_Name(e->name, "neue Einwirkung", EINWIRKUNG_NAME_LENGTH);
  // Counts up first and then takes the value: last_key 7 gives key 8. A failed creation has
  // returned before this and uses up no key.
  e->key = ++s->einwirkungen.last_key;
  e->tree_flags = TREE_ITEM_OPEN;
  // Read after the creation, so the new node is already counted: 1 means that it is the first
  // action.
  e->type = s->einwirkungen.count == 1 ? 1 : 2;
  e->subtype = g_memory.subtype;
  return e;
}

LastfallordnerNode* Editor_New_Lastfallordner() {
  Load_Structure* s = Get_Load_Structure();
  if (!s->einwirkungen.head) {
    Init_Message();
    Fill_Message("Erzeugen Sie bitte zunächst eine Einwirkung");
    Draw_Message();
    return nullptr;
  }
  EinwirkungNode* action = nullptr;
  LastfallordnerNode* parent = nullptr;
  if (s->einwirkungen.current) {
    action = s->einwirkungen.current;
  } else if (s->ordner.current) {
    parent = s->ordner.current;
    // The action is taken from the parent, so that a folder and its parent belong to the same
    // action.
    action = parent->einwirkung;
  } else if (s->lastfaelle.current) {
    parent = s->lastfaelle.current->ordner;
    action = s->lastfaelle.current->einwirkung;
  }
  // A load case without action lies in no folder: the folder goes below
  // the first action then, as when nothing is current.
  if (!action) action = s->einwirkungen.head, parent = nullptr;
  LastfallordnerNode* o = Create_LastfallordnerNode();
  if (!o) return nullptr;
  Set_Name(o->name, "Ordner für Lastfälle", ORDNER_NAME_LENGTH);
  o->einwirkung = action;
  o->parent = parent;
  // Under this standard the remembered type is neither asked for nor changed.
  o->type = s->norm == NORM_BRUECKENBAU ? ORDNER_TYPISIERT
                                         : Offered_Choice(g_memory.ordner_type, Offered_Ordner_Types, ORDNER_ADDITIV);
  o->tree_flags = TREE_ITEM_OPEN;
  return o;
}

LastfallNode* Editor_New_Lastfall() {
  Load_Structure* s = Get_Load_Structure();
  const int number = Next_Number(s->lastfaelle.head);
  EinwirkungNode* action = nullptr;
  LastfallordnerNode* folder = nullptr;
  if (s->einwirkungen.current) {
    // The folder stays null here: the load case lies directly below the action.
    action = s->einwirkungen.current;
  } else if (const LastfallNode* l = s->lastfaelle.current) {
    action = l->einwirkung;
    folder = l->ordner;
  } else if (s->ordner.current) {
    folder = s->ordner.current;
    action = folder->einwirkung;
  }
  LastfallNode* l = Create_LastfallNode();
  if (!l) return nullptr;
  l->number = number;
  Set_Name(l->name, "neuer Lastfall", EINWIRKUNG_NAME_LENGTH);
  l->key = ++s->lastfaelle.last_key;
  l->einwirkung = action;
  l->ordner = folder;
  l->mode = Offered_Choice(g_memory.mode, Offered_Lastfall_Modes, LASTFALL_ADDITIV);
  // With remembered group 3, an alternative case gets group 3 and any other mode gets 1. That 1 is
  // then remembered too, so a later alternative case starts from 1 unless a group is chosen in
  // between.
  l->group = l->mode == LASTFALL_ALTERNATIV ? g_memory.group : 1;
  g_memory.mode = l->mode;
  g_memory.group = l->group;
  return l;
}

ImperfektionNode* Editor_New_Imperfektion() {
  Load_Structure* s = Get_Load_Structure();
  const int number = Next_Number(s->imperfektionen.head);
  ImperfektionNode* m = Create_ImperfektionNode();
  if (!m) return nullptr;
  m->number = number;
  Set_Name(m->name, "neue Imperfektion", EINWIRKUNG_NAME_LENGTH);
  m->key = ++s->imperfektionen.last_key;
  m->type = 1;
  m->factor_count = 0;
  m->factors = nullptr;
  m->option = 1;
  m->eigenform = 1;
  m->ausmitte = 0.0;
  m->kriechzahl = 2.5;
  return m;
}
