// The host's side of the load structure (see host_interface.h).
#include "stelvo/loadeditor/host_interface.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/palette/colour.h"
#include "platform/window/sheet.h"
#include "stelvo/core/texttool.h"
#include "stelvo/loadstruktur/einwirkung_texts.h"
#include "stelvo/loadstruktur/load_structure.h"
#include "stelvo/loadeditor/load_tree.h"
#include "stelvo/dialogs/tree_pictures.h"

namespace {

// Calls fn with the head of the kind's list; `none` for an unknown kind.
template <class R, class Fn>
R With_List(int kind, R none, Fn fn) {
  // fn is compiled for both node types, so a callback may use only members that load cases and
  // imperfections share, and its result must convert to R in both cases.
  Load_Structure* s = Get_Load_Structure();
  if (kind == HOST_LASTFAELLE) return fn(s->lastfaelle.head);
  if (kind == HOST_IMPERFEKTIONEN) return fn(s->imperfektionen.head);
  return none;
}

// Linear search from the head; null for an empty list or an unknown key, the first match if a key
// occurred twice.
template <class T>
T* By_Key(T* head, int key) {
  while (head && head->key != key) head = head->next;
  return head;
}

LastfallNode* Lastfall(int key) { return By_Key(Get_Load_Structure()->lastfaelle.head, key); }
ImperfektionNode* Imperfektion(int key) { return By_Key(Get_Load_Structure()->imperfektionen.head, key); }
EinwirkungNode* Einwirkung(int key) { return By_Key(Get_Load_Structure()->einwirkungen.head, key); }

// Writes into the node's own buffer, so the text lives as long as the node and is refreshed only
// by the next call. Number 7 with the padded name "Wind" gives "7: Wind"; a longer text is cut to
// the buffer.
template <class T>
void Format_Label(T* node) {
  std::snprintf(node->label, sizeof node->label, "%d: %s", node->number, Trim_Copy(node->name));
}

// A null target is skipped. At most HOST_TEXT_SIZE - 1 characters, that is 63, and the terminating
// zero are written.
void Copy_Text(char* to, const char* from) {
  if (to) std::snprintf(to, HOST_TEXT_SIZE, "%s", from);
}

// Skips a null output, which lets callers of the lookups below pass null for values they do not
// want.
template <class T>
void Set(T* out, T value) {
  if (out) *out = value;
}

}  // namespace

int Fill_Lastfall_Number_List(int kind, int list, int activity, int add_new) {
  return With_List(kind, 0, [&](auto* head) {
    Truncate_Stringlist_of_PS(list, 0, 0);
    int count = 0;
    for (auto* n = head; n; n = n->next, ++count) {
      std::snprintf(n->short_label, sizeof n->short_label, "%3d", n->number);
      Fill_Stringlist_of_PS(list, BLACK_CI, n->short_label);
    }
    // The extra entry is not counted in the result. With three nodes "neu" is entry 3, a position
    // for which Lastfall_Key_At gives -1, so a choice of it can be told from a node.
    if (add_new) Fill_Stringlist_of_PS(list, RED_CI, "neu");
    Change_Activity_PS(list, activity);
    return count;
  });
}

// Rewrites each node's label before listing it, so a changed number or name shows up only after
// the list is filled again.
int Fill_Lastfall_Label_List(int kind, int list, int activity) {
  return With_List(kind, 0, [&](auto* head) {
    Truncate_Stringlist_of_PS(list, 0, 0);
    int count = 0;
    for (auto* n = head; n; n = n->next, ++count) {
      Format_Label(n);
      Fill_Stringlist_of_PS(list, BLACK_CI, n->label);
    }
    Change_Activity_PS(list, activity);
    return count;
  });
}

int Lastfall_Index_Of_Key(int kind, int key) {
  return With_List(kind, -1, [&](auto* head) {
    int position = 0;
    for (auto* n = head; n; n = n->next, ++position)
      if (n->key == key) return position;
    return -1;
  });
}

int Lastfall_Key_At(int kind, int position) {
  return With_List(kind, -1, [&](auto* head) {
    // Needed because the loop below would not run for a negative position and the head's key would
    // be returned. Past the end n becomes null: with three nodes position 3 gives -1.
    if (position < 0) return -1;
    auto* n = head;
    for (int i = 0; n && i < position; ++i) n = n->next;
    return n ? n->key : -1;
  });
}

// Numbers can be edited by the user, keys are what identifies a node; if two nodes carry the same
// number, the one nearer the head wins.
int Lastfall_Key_Of_Number(int kind, int number) {
  return With_List(kind, 0, [&](auto* head) {
    for (auto* n = head; n; n = n->next)
      if (n->number == number) return n->key;
    return 0;
  });
}

int Lastfall_Number_Of_Key(int kind, int key) {
  return With_List(kind, 0, [&](auto* head) {
    auto* n = By_Key(head, key);
    return n ? n->number : 0;
  });
}

void* Lastfall_Node_Of_Key(int kind, int key) {
  // The cast null makes R void*; a bare nullptr would deduce its own type, to which the node
  // pointers do not convert.
  return With_List(kind, static_cast<void*>(nullptr), [&](auto* head) { return static_cast<void*>(By_Key(head, key)); });
}

void* Lastfall_Extension_Of_Key(int key) {
  LastfallNode* l = Lastfall(key);
  return l ? l->extension : nullptr;
}

void* Imperfektion_Extension_Of_Key(int key) {
  ImperfektionNode* m = Imperfektion(key);
  return m ? m->extension : nullptr;
}

void Lastfall_Info(int key, int* number, char* name, int* placement, int* value, int* action_number,
                   char* action_name, char* type_text) {
  const LastfallNode* l = Lastfall(key);
  if (!l) {
    Set(number, 0), Set(placement, 0), Set(value, 0), Set(action_number, 0);
    Copy_Text(name, ""), Copy_Text(action_name, ""), Copy_Text(type_text, "");
    return;
  }
  Set(number, l->number);
  Copy_Text(name, l->name);
  // A folder's type is shifted up by one here, while Lastfall_Label_Of_Key hands it out unshifted:
  // a folder of type 2 gives placement 3 here and 2 there. Callers must not mix the two answers.
  Set(placement, l->ordner ? l->ordner->type + 1 : l->mode);
  Set(value, l->ordner ? 99 : l->group);
  // The action is looked at independently of the folder, so a loose load case can still report an
  // action.
  if (const EinwirkungNode* e = l->einwirkung) {
    Set(action_number, e->number);
    Copy_Text(action_name, e->name);
    Copy_Text(type_text, Get_Einwirkung_Typ_Text(e->type, e->subtype));
  } else {
    Set(action_number, 0);
    Copy_Text(action_name, "keine Zuordnung");
    Copy_Text(type_text, "wird bei den Nachweisen nicht berücksichtigt");
  }
}

int Lastfall_Label_Of_Key(int key, const char** label, int* number, int* placement, int* value) {
  LastfallNode* l = Lastfall(key);
  if (!l) return 0;
  Format_Label(l);
  Set(label, static_cast<const char*>(l->label));
  Set(number, l->number);
  // The folder takes precedence: mode and group of a load case in a folder are not reported,
  // though the node still holds them.
  if (l->ordner) {
    Set(placement, l->ordner->type);
    Set(value, l->ordner->type == ORDNER_TYPISIERT ? l->ordner->subtype : 0);
  } else {
    Set(placement, l->mode);
    Set(value, l->group);
  }
  return 1;
}

int Imperfektion_Label_Of_Key(int key, const char** label, int* number, int* type) {
  // The defaults are set before the search, so a failed lookup leaves defined outputs, unlike
  // Lastfall_Label_Of_Key, which leaves them untouched.
  Set(number, 0), Set(type, 0);
  Set(label, " ??? ");
  ImperfektionNode* m = Imperfektion(key);
  if (!m) return 0;
  Format_Label(m);
  Set(label, static_cast<const char*>(m->label));
  Set(number, m->number);
  Set(type, m->type);
  return m->type;
}

void Get_Load_Structure_Counts(int* actions, int* load_cases, int* imperfections) {
  const Load_Structure* s = Get_Load_Structure();
  Set(actions, s->einwirkungen.count);
  Set(load_cases, s->lastfaelle.count);
  Set(imperfections, s->imperfektionen.count);
}

int Count_Of_Kind(int kind) {
  const Load_Structure* s = Get_Load_Structure();
  return kind == HOST_LASTFAELLE ? s->lastfaelle.count : kind == HOST_IMPERFEKTIONEN ? s->imperfektionen.count : 0;
}

int Get_Ordner_Index(const LastfallordnerNode* folder) { return folder ? folder->index : 0; }

// Index 0 means "no folder", matching what Get_Ordner_Index answers for null, so the two functions
// are inverse to each other for indices that are unique and not 0.
LastfallordnerNode* Get_Ordner_By_Index(int n) {
  if (n == 0) return nullptr;
  LastfallordnerNode* o = Get_Load_Structure()->ordner.head;
  while (o && o->index != n) o = o->next;
  return o;
}

int Count_Lastfallordner_Of_Type(int type_code) {
  int n = 0;
  for (const LastfallordnerNode* o = Get_Load_Structure()->ordner.head; o; o = o->next)
    n += Ordner_Type_Code(o) == type_code;
  return n;
}

int Count_Ordner_Lastfaelle_Of_Type(int type_code) {
  int n = 0;
  // The folder is tested first because a loose load case has none to take a type code from; each
  // true comparison adds 1.
  for (const LastfallNode* l = Get_Load_Structure()->lastfaelle.head; l; l = l->next)
    n += l->ordner && Ordner_Type_Code(l->ordner) == type_code;
  return n;
}

const char* Get_Einwirkung_Comment(int key) {
  const EinwirkungNode* e = Einwirkung(key);
  return e ? e->comment : nullptr;
}

const char* Get_Lastfall_Comment(int key) {
  const LastfallNode* l = Lastfall(key);
  return l ? l->comment : nullptr;
}

const char* Get_Imperfektion_Comment(int key) {
  const ImperfektionNode* m = Imperfektion(key);
  return m ? m->comment : nullptr;
}

// An answer of 0 does not tell an unknown load case from one without action.
int Get_Lastfall_Einwirkung_Key(int key) {
  const LastfallNode* l = Lastfall(key);
  return l && l->einwirkung ? l->einwirkung->key : 0;
}

int Get_Einwirkung_Data(int key, int* number, int* type, int* subtype) {
  const EinwirkungNode* e = Einwirkung(key);
  if (!e) return 0;
  Set(number, e->number), Set(type, e->type), Set(subtype, e->subtype);
  return 1;
}

int Create_Host_Lastfall(int action_position, const char* name, int lastbilder) {
  Load_Structure* s = Get_Load_Structure();
  // The key is drawn before the node is made and is not given back on failure, so keys may have
  // gaps. The number is also taken beforehand, from the list as it stands without the new node.
  const int key = ++s->lastfaelle.last_key;
  const int number = Next_Number(s->lastfaelle.head);
  LastfallNode* l = Create_LastfallNode();
  if (!l) return 0;
  l->key = key;
  l->number = number;
  // Copies the padded name with its terminating zero, hence the one extra byte; name must be able
  // to hold EINWIRKUNG_NAME_LENGTH + 1 characters.
  std::memcpy(l->name, Pad_Copy(name ? name : "", EINWIRKUNG_NAME_LENGTH), EINWIRKUNG_NAME_LENGTH + 1);
  // A negative position means no action and skips the lookup.
  l->einwirkung = action_position >= 0 ? Get_Einwirkung_By_Index(action_position) : nullptr;
  l->mode = LASTFALL_ADDITIV;
  l->group = 1;
  l->lastbilder = lastbilder;
  l->in_use = 1;
  return key;
}

// Only keep equal to 1 spares the load case; any other value, not just 0, deletes it, and pointers
// to the node or its label must not be used afterwards.
void Release_Host_Lastfall(int key, int keep) {
  LastfallNode* l = Lastfall(key);
  if (!l) return;
  if (keep == 1)
    l->in_use = 0;
  else
    Delete_LastfallNode(l);
}

void Mark_Host_Lastfall(int key) {
  if (LastfallNode* l = Lastfall(key)) l->in_use = 1;
}

const TreeViewPicture* Get_Folder_Reference_Picture() {
  // Constructed on the first call and kept until the program ends, so later calls reuse the same
  // object.
  static Indexed_Picture picture("einwsiehe.bmp", {{0, 0, 0},
                                                   {255, 255, 255},
                                                   {0, 0, 255},
                                                   {128, 128, 64},
                                                   {192, 160, 64},
                                                   {224, 192, 64},
                                                   {176, 176, 176},
                                                   {-1, 0, 0}});
  return picture.Get();
}

const TreeViewPicture* Get_Lastfall_In_Use_Picture() { return Get_Tree_Picture(TREE_PIC_LASTFALL_IN_USE); }
