// The property page of a load case: number, name, its action and folder,
// and, for a load case outside folders, its mode and alternative group.
#include <cstdio>

#include "platform/window/zelkwin.h"
#include "stelvo/core/texttool.h"
#include "stelvo/loadstruktur/einwirk_args.h"
#include "stelvo/loadstruktur/einwirkung_texts.h"
#include "stelvo/loadeditor/load_order.h"
#include "stelvo/loadstruktur/load_structure.h"
#include "stelvo/loadeditor/load_tree.h"
#include "stelvo/loadeditor/new_objects.h"
#include "stelvo/loadeditor/page_parts.h"
#include "stelvo/loadeditor/warning_box.h"

namespace {

using namespace lpage;

// Shows one load case for editing and writes the user's changes back to it. The controls are
// created once and bound to the page's value record; showing a load case fills that record, sets
// which controls are usable and draws the texts. An event arrives by its number, and its handler
// compares the record with the node, stores a difference and refreshes the tree or page where
// needed. The structure's current load case says whether the page is open; without one, the page's
// events are swallowed.
enum { EV_NUMBER = 29, EV_NAME = 30, EV_ACTION = 31, EV_KEINE = 32, EV_MODE = 34, EV_GROUP = 35, EV_FOLDER = 36 };

struct Controls {
  int number, name, actions, keine, folders, modes;
  int groups[ALTERNATIVGRUPPEN];
};

// The places are 0-based positions in the lists, but group is the group's number, starting at 1.
// folder_place 0 stands for no folder, and keine is 1 while the load case has no action.
struct Values {
  double number;
  char name[EINWIRKUNG_NAME_LENGTH + 1];
  int action_place, keine, folder_place, mode_place, group;
};
// The page's controls and the values they edit.
struct Page {
  Controls c{};
  Values v{};
};
Page P;

// Rows are 16 pixels apart: group 1 lies at 308, group 2 at 324.
int Group_Y(int group) { return 308 + 16 * (group - 1); }

LastfallNode* Shown() { return Get_Load_Structure()->lastfaelle.current; }

void All_Off() {
  for (int c : {P.c.number, P.c.name, P.c.actions, P.c.keine, P.c.folders, P.c.modes}) Set(c, 0);
  for (int g : P.c.groups) Set(g, 0);
}

// The mode the list shows: the load case's when offered, else the first
// offered one; -1 for an empty list.
int Shown_Mode(const int* modes, int count) { return P.v.mode_place >= 0 && P.v.mode_place < count ? modes[P.v.mode_place] : -1; }

// With keep_action_place a load case without action keeps the list position of the action it had,
// instead of falling back to 0.
void Show(LastfallNode* l, bool keep_action_place) {
  // The other pages go first, since leaving one clears the shared area and would wipe anything
  // drawn before.
  Leave_Einwirkung();
  Leave_Imperfektion();
  Leave_Ordner();
  const Load_Structure* s = Get_Load_Structure();
  const Einwirk_Args* a = Get_Editor_Args();
  const int* modes = nullptr;
  const int mode_count = Offered_Lastfall_Modes(&modes);
  // Must be read before the record is reset in the next line.
  const int kept_place = P.v.action_place;
  P.v = {};
  P.v.number = l->number;
  Copy_Name(P.v.name, l->name, EINWIRKUNG_NAME_LENGTH);
  P.v.action_place = l->einwirkung ? Einwirkung_Position(l->einwirkung) : keep_action_place ? kept_place : 0;
  P.v.keine = l->einwirkung == nullptr;
  P.v.mode_place = Offered_Place(modes, mode_count, l->mode);
  P.v.group = l->group;
  Set_Current_Object(nullptr, nullptr, l, nullptr);
  Clear_And_Frame();

  Fill_Action_List(P.c.actions);
  Fill_Folder_List(P.c.folders, l->einwirkung, nullptr, nullptr);
  P.v.folder_place = l->ordner ? l->ordner->index : 0;
  Truncate_Stringlist_of_PS(P.c.modes, 0, 0);
  for (int i = 0; i < mode_count; ++i) Fill_Stringlist_of_PS(P.c.modes, Black(), Get_Lastfall_Mode_Text(modes[i]));

  const bool has_action = l->einwirkung != nullptr;
  const bool typed_by_folder = has_action && l->ordner;
  const bool bridge = s->norm == 5;
  Set(P.c.number, 1);
  Set(P.c.name, 1);
  // Where an action is compulsory the box is locked only while there is one, so a load case
  // without action can still be given one.
  Set(P.c.keine, (a->flags & EARGS_NEED_EINWIRKUNG) && has_action ? -1 : 1);
  Set(P.c.actions, has_action ? 1 : -1);
  Set(P.c.folders, (a->flags & EARGS_LOCK_ORDNER) || !has_action ? -1 : 1);
  Show_Chosen_Entry_of_Stringlist_PS(P.c.actions);
  Show_Chosen_Entry_of_Stringlist_PS(P.c.folders);
  // A folder that belongs to an action settles the type itself, and with norm 5 there is no mode
  // to choose; in both cases list and group buttons are switched off altogether rather than
  // greyed.
  const bool no_mode = bridge || typed_by_folder;
  Set(P.c.modes, no_mode ? 0 : has_action ? 1 : -1);
  if (!no_mode) Show_Chosen_Entry_of_Stringlist_PS(P.c.modes);
  // Groups matter only for the alternative mode: 1 makes them usable, -1 shows them with grey
  // texts, 0 draws no texts. A load case with an action but another mode gets -1.
  const int group_state = no_mode ? 0 : has_action && Shown_Mode(modes, mode_count) == LASTFALL_ALTERNATIV ? 1 : -1;
  for (int g = 1; g <= ALTERNATIVGRUPPEN; ++g) {
    Set(P.c.groups[g - 1], group_state);
    if (group_state) Text(294, Group_Y(g) + 11, s->alternativgruppen[g - 1], group_state > 0 ? Black() : Grey());
  }

  Heading(272, 92, "Lastfall   (Nummer und Bezeichnung)", "Lastfall");
  Line(274, 241, 537, 241);
  Line(274, 132, 537, 132);
  Text(272, 156, "gehört zur Einwirkung");
  Text(272, 202, "in Lastfallordner");
  Text(506, 156, "keine");
  if (!typed_by_folder && bridge) {
    Text(277, 271, "Ein Lastfall, der keinem brückenbau-");
    Text(277, 288, "spezifischen Lastfallordner zugeordnet");
    Text(277, 305, "ist, kann bei den Nachweisen nicht");
    Text(277, 322, "berücksichtigt werden!");
  } else if (!typed_by_folder) {
    Text(275, 271, "Lastfalltyp:");
    Text(277, 301, "Gruppenzuordnung");
  } else {
    Text(277, 268, "Lastfalltyp siehe Ordner");
    Text(307, 290, Trim_Copy(l->ordner->name));
    Picture(Get_Tree_Picture(TREE_PIC_ORDNER), 292, 285);
  }

  // -1 stands for no action and no imperfection to select.
  Select_Keys(has_action ? l->einwirkung->key : -1, l->key, -1);
}

void Show_Again(LastfallNode* l) {
  Rebuild_Tree(&l->tree_item);
  Show(l, false);
}

void On_Number(LastfallNode* l) {
  if (!Number_Changed(&l->number, &P.v.number, P.c.number)) return;
  Sort_Lastfaelle();
  Rebuild_Tree(&l->tree_item);
}

// Without an action the list's place counts as 0, the value Show gives it, so an unchanged list
// does nothing.
void On_Action(LastfallNode* l) {
  const int place = l->einwirkung ? Einwirkung_Position(l->einwirkung) : 0;
  if (P.v.action_place == place) return;
  l->einwirkung = Get_Einwirkung_By_Index(P.v.action_place);
  // The folders on offer depend on the action, so the old folder cannot be kept with the new one.
  l->ordner = nullptr;
  Show_Again(l);
}

void On_Keine(LastfallNode* l) {
  if (P.v.keine) {
    l->einwirkung = nullptr;
    l->ordner = nullptr;
    Show_Warning({"Ein Lastfall ohne", "Einwirkungszuordnung", "kann bei den Nachweisen", "nicht berücksichtigt werden!"});
  } else {
    // Takes the action at the place the list kept. If place 2 was chosen when the box was ticked,
    // unticking it brings back the action at place 2, but not the folder, which was dropped.
    l->einwirkung = Get_Einwirkung_By_Index(P.v.action_place);
  }
  Show(l, true);
  Rebuild_Tree(&l->tree_item);
}

void On_Mode(LastfallNode* l) {
  const int* modes = nullptr;
  const int count = Offered_Lastfall_Modes(&modes);
  // A place outside the offered modes gives mode 0 instead of reading past the array.
  const int mode = P.v.mode_place >= 0 && P.v.mode_place < count ? modes[P.v.mode_place] : 0;
  if (mode == l->mode) return;
  l->mode = mode;
  // The choice is also noted in the editor's memory, as On_Group does for the group.
  Get_Einwirk_Editor_Memory()->mode = mode;
  // Needed because the mode decides whether the group buttons are usable.
  Show(l, false);
}

// No redraw: the buttons already show the new group and nothing else on the page depends on it.
void On_Group(LastfallNode* l) {
  if (P.v.group == l->group) return;
  l->group = P.v.group;
  Get_Einwirk_Editor_Memory()->group = P.v.group;
}

void On_Folder(LastfallNode* l) {
  LastfallordnerNode* folder = Folder_At(P.v.folder_place);
  if (folder == l->ordner) return;
  l->ordner = folder;
  // The whole page is redrawn, since being in a folder decides whether mode and groups appear.
  Show_Again(l);
}

}  // namespace

// The controls keep pointers into the record, so P must stay where it is; Show may reset the
// record because it assigns in place. Call this before a load case is shown.
void Build_Lastfall_Page() {
  using namespace lpage;
  P.c.number = Add_Float_to_PS(X(272), Y(101), 0, EV_NUMBER, 4, "%4.0f", &P.v.number);
  P.c.name = Add_Text_to_PS(X(328), Y(101), 0, EV_NAME, EINWIRKUNG_NAME_LENGTH, P.v.name);
  P.c.actions = Add_Stringlist_to_PS(X(272), Y(164), 0, EV_ACTION, 29, 1, 1000, &P.v.action_place);
  P.c.keine = Add_Logical_Button_to_PS(X(488), Y(145), 0, EV_KEINE, &P.v.keine, 0, 0, nullptr, nullptr);
  P.c.folders = Add_Stringlist_to_PS(X(272), Y(210), 0, EV_FOLDER, 29, 1, 1000, &P.v.folder_place);
  P.c.modes = Add_Stringlist_to_PS(X(350), Y(257), 0, EV_MODE, 10, 1, EINWIRK_ARGS_MAX_LIST, &P.v.mode_place);
  // All the buttons share one variable and each stands for its own number, which makes them
  // exclude one another.
  for (int g = 1; g <= ALTERNATIVGRUPPEN; ++g)
    P.c.groups[g - 1] = Add_Alternativ_Button_to_PS(X(276), Y(Group_Y(g)), 0, EV_GROUP, RADIO_BUTTON_LAYOUT,
                                                    &P.v.group, g);
}

namespace lpage {

void Leave_Lastfall() {
  // Without this test, leaving a page that is not open would clear the area under another page.
  if (!Shown()) return;
  All_Off();
  Clear_Area();
  Get_Load_Structure()->lastfaelle.current = nullptr;
}

int Lastfall_Name_Field() { return Shown() ? P.c.name : 0; }
// Group numbers start at 1; one out of range gives 0, not a control.
int Lastfall_Group_Control(int group) {
  return group >= 1 && group <= ALTERNATIVGRUPPEN ? P.c.groups[group - 1] : 0;
}

// True means the event belongs to this page, even if no load case is shown and nothing was done;
// false lets the caller try elsewhere.
bool Lastfall_Event(int event) {
  switch (event) {
    case EV_NUMBER: case EV_NAME: case EV_ACTION: case EV_KEINE: case EV_MODE: case EV_GROUP: case EV_FOLDER: break;
    default: return false;
  }
  LastfallNode* l = Shown();
  if (!l) return true;
  switch (event) {
    case EV_NUMBER: On_Number(l); break;
    case EV_NAME:
      // The tree is rebuilt only after a real change of the name.
      if (Name_Changed(l->name, P.v.name, EINWIRKUNG_NAME_LENGTH, P.c.name)) Rebuild_Tree(&l->tree_item);
      break;
    case EV_ACTION: On_Action(l); break;
    case EV_KEINE: On_Keine(l); break;
    case EV_MODE: On_Mode(l); break;
    case EV_GROUP: On_Group(l); break;
    case EV_FOLDER: On_Folder(l); break;
  }
  return true;
}

}  // namespace lpage

void Show_Lastfall_Page(LastfallNode* l) {
  // Null is ignored and leaves the present page standing.
  if (l) Show(l, false);
}
void Leave_Lastfall_Page() { lpage::Leave_Lastfall(); }
