// The property page of a load-case folder: its name, its action, its parent
// folder, how the next level inside it is superposed and, for a typed
// folder, its kind.
#include <algorithm>
#include <cstdio>

#include "platform/window/zelkwin.h"
#include "stelvo/core/texttool.h"
#include "stelvo/loadstruktur/einwirk_args.h"
#include "stelvo/loadstruktur/einwirkung_texts.h"
#include "stelvo/loadstruktur/load_structure.h"
#include "stelvo/loadeditor/load_tree.h"
#include "stelvo/loadeditor/new_objects.h"
#include "stelvo/loadeditor/ordner_subtree.h"
#include "stelvo/loadeditor/page_parts.h"

namespace {

using namespace lpage;

// Shows one load-case folder for editing and writes the user's choices back to its node.
// Build_Ordner_Page ties each control to a field of P.v and to one of these event numbers, and
// must run before the page is shown. Show_Ordner_Page copies the node into P.v, makes it current
// and draws; Ordner_Event reads P.v after a change and updates the node that is current. Changes
// on which other parts of the page depend end by showing the page again. The numbers must stay
// consecutive, because Ordner_Event tests them as a range.
enum { EV_NAME = 24, EV_ACTION = 25, EV_TYPE = 26, EV_PARENT = 27, EV_KIND = 28 };

struct Controls {
  int name, actions, parents, types, kinds;
};

// The places count from 0 in their lists. Parent place 0 is the entry for no folder, type_place
// indexes the offered types, and kind is the folder's subtype itself.
struct Values {
  char name[ORDNER_NAME_LENGTH + 1];
  int action_place, parent_place, type_place, kind;
};
// The page's controls and the values they edit.
struct Page {
  Controls c{};
  Values v{};
};
// The controls are given the addresses of the fields in P.v, so this object must stay in place for
// as long as they exist.
Page P;

// Also tells whether this page is open: null means that no folder is shown.
LastfallordnerNode* Shown() { return Get_Load_Structure()->ordner.current; }

// True when `folder` lies below `top` (a bounded walk: a broken chain of
// parents cannot loop).
bool Below(const LastfallordnerNode* folder, const LastfallordnerNode* top) {
  // With 3 folders up to 4 parents are looked at, more than an unbroken chain can have.
  int steps = Get_Load_Structure()->ordner.count;
  for (const LastfallordnerNode* p = folder->parent; p && steps-- >= 0; p = p->parent)
    if (p == top) return true;
  return false;
}

// Keeps the parents free of cycles. With A above B above C, folder A is offered none of the three,
// while C is offered A and B.
bool May_Be_Parent(const LastfallordnerNode* candidate, const void* folder) {
  return candidate != folder && !Below(candidate, static_cast<const LastfallordnerNode*>(folder));
}

}  // namespace

void Build_Ordner_Page() {
  using namespace lpage;
  P.c.name = Add_Text_to_PS(X(272), Y(101), 0, EV_NAME, ORDNER_NAME_LENGTH, P.v.name);
  P.c.actions = Add_Stringlist_to_PS(X(272), Y(164), 0, EV_ACTION, 29, 1, 1000, &P.v.action_place);
  P.c.parents = Add_Stringlist_to_PS(X(272), Y(210), 0, EV_PARENT, 29, 1, 1000, &P.v.parent_place);
  P.c.types = Add_Stringlist_to_PS(X(272), Y(300), 0, EV_TYPE, 29, 1, EINWIRK_ARGS_MAX_LIST, &P.v.type_place);
  P.c.kinds = Add_Stringlist_to_PS(X(272), Y(350), 0, EV_KIND, 31, 1, ORDNER_ARTEN, &P.v.kind);
  // The kinds do not change with the folder, so they are filled once here, in the order of their
  // values; the other three lists are filled at every showing.
  for (int k = 0; k < ORDNER_ARTEN; ++k) Fill_Stringlist_of_PS(P.c.kinds, Black(), Get_Ordner_Art_Text(k));
}

namespace lpage {

void Leave_Ordner() {
  // Without this test, leaving a page that is not open would wipe the area another page has drawn.
  if (!Shown()) return;
  for (int c : {P.c.name, P.c.actions, P.c.parents, P.c.types, P.c.kinds}) Set(c, 0);
  Clear_Area();
  Get_Load_Structure()->ordner.current = nullptr;
}

int Ordner_Name_Field() { return Shown() ? P.c.name : 0; }

}  // namespace lpage

void Show_Ordner_Page(LastfallordnerNode* o) {
  if (!o) return;
  // The folder page itself is not left: it may be open already, as when Ordner_Event shows it
  // again, and its controls are set anew below.
  Leave_Einwirkung();
  Leave_Imperfektion();
  Leave_Lastfall();
  const Load_Structure* s = Get_Load_Structure();
  const int* types = nullptr;
  const int type_count = Offered_Ordner_Types(&types);
  Copy_Name(P.v.name, o->name, ORDNER_NAME_LENGTH);
  P.v.action_place = o->einwirkung ? Einwirkung_Position(o->einwirkung) : 0;
  P.v.kind = o->subtype;
  Set_Current_Object(nullptr, o, nullptr, nullptr);
  Clear_And_Frame();

  Fill_Action_List(P.c.actions);
  // Must come before the parent's index is read, since this call numbers the offered folders. A
  // parent offered second has index 2; one that is not in the list has 0, the entry for no folder.
  Fill_Folder_List(P.c.parents, o->einwirkung, May_Be_Parent, o);
  P.v.parent_place = o->parent ? o->parent->index : 0;
  Set(P.c.name, 1);
  Set(P.c.actions, 1);
  Set(P.c.parents, 1);
  Show_Chosen_Entry_of_Stringlist_PS(P.c.actions);
  Show_Chosen_Entry_of_Stringlist_PS(P.c.parents);

  // Under the bridge standard every folder shows as typed; its stored type
  // stays until the user chooses one. The greyed list names that type.
  Truncate_Stringlist_of_PS(P.c.types, 0, 0);
  int shown_type;
  if (s->norm == 5) {
    shown_type = ORDNER_TYPISIERT;
    Fill_Stringlist_of_PS(P.c.types, Black(), Get_Ordner_Type_Text(ORDNER_TYPISIERT));
    P.v.type_place = 0;
    Set(P.c.types, -1);
  } else {
    for (int i = 0; i < type_count; ++i) Fill_Stringlist_of_PS(P.c.types, Black(), Get_Ordner_Type_Text(types[i]));
    P.v.type_place = Offered_Place(types, type_count, o->type);
    // A negative place stands for no entry; shown_type -1 then also keeps the list of kinds
    // switched off.
    shown_type = P.v.type_place >= 0 ? types[P.v.type_place] : -1;
    Set(P.c.types, 1);
    Show_Chosen_Entry_of_Stringlist_PS(P.c.types);
  }
  // Goes by the type on display, not by o->type, since the two can differ under the bridge
  // standard.
  Set(P.c.kinds, shown_type == ORDNER_TYPISIERT ? 1 : 0);
  if (shown_type == ORDNER_TYPISIERT) Show_Chosen_Entry_of_Stringlist_PS(P.c.kinds);

  Text(272, 92, "Lastfallordnerbezeichnung");
  Line(274, 132, 537, 132);
  Text(272, 156, "gehört zur Einwirkung");
  Text(272, 202, "in Lastfallordner");
  Line(274, 241, 537, 241);
  Text(272, 274, "alle Elemente der nächsten Ebene in diesem");
  Text(272, 290, "Ordner verhalten sich überlagerungstechnisch");
  if (shown_type == ORDNER_TYPISIERT) Text(272, 340, "und sind vom Typ");
  Line(274, 400, 537, 400);
  Text(272, 420, "Dieser Ordner entspricht einer Extremierung");
  Text(272, 435, "seiner Elemente und ist vom Typ");
  if (o->parent) {
    Text(272, 456, "siehe");
    Text(337, 456, Trim_Copy(o->parent->name));
    Picture(Get_Tree_Picture(TREE_PIC_ORDNER), 321, 451);
  } else {
    // Behind the line it ends, which runs longer in our font than the page
    // was laid out for.
    Heading(std::max(468, 272 + Text_Width("seiner Elemente und ist vom Typ") + 4), 435, "additiv", "additiv");
  }

  // There is no key for a folder; its action's key stands in for it.
  Select_Keys(o->einwirkung ? o->einwirkung->key : -1, -1, -1);
}

namespace lpage {

bool Ordner_Event(int event) {
  if (event < EV_NAME || event > EV_KIND) return false;
  LastfallordnerNode* o = Shown();
  // The event belongs to this page but no folder is open: it counts as handled and changes
  // nothing.
  if (!o) return true;
  switch (event) {
    case EV_NAME:
      if (Name_Changed(o->name, P.v.name, ORDNER_NAME_LENGTH, P.c.name)) Rebuild_Tree(&o->tree_item);
      break;
    case EV_ACTION: {
      EinwirkungNode* action = Get_Einwirkung_By_Index(P.v.action_place);
      if (!action || action == o->einwirkung) break;
      o->einwirkung = action;
      // The old parent belongs to the former action, so the folder moves to the top level of the
      // new one. Its own subfolders and load cases stay below it and take over the action in the
      // next step, which reads it from the folder and so needs it set already.
      o->parent = nullptr;
      Propagate_Ordner_Einwirkung(o);
      Rebuild_Tree(&o->tree_item);
      // The choice of parents depends on the action, so the page has to be filled again.
      Show_Ordner_Page(o);
      break;
    }
    case EV_TYPE: {
      const int* types = nullptr;
      const int count = Offered_Ordner_Types(&types);
      o->type = P.v.type_place >= 0 && P.v.type_place < count ? types[P.v.type_place] : 0;
      // New folders start with this type when it is offered.
      Get_Einwirk_Editor_Memory()->ordner_type = o->type;
      Show_Ordner_Page(o);
      break;
    }
    case EV_PARENT: {
      // Place 0 gives null, which puts the folder at the top level of its action. The action needs
      // no change, as the list offers folders of the same action.
      LastfallordnerNode* parent = Folder_At(P.v.parent_place);
      if (parent == o->parent) break;
      o->parent = parent;
      Rebuild_Tree(&o->tree_item);
      Show_Ordner_Page(o);
      break;
    }
    // Neither the tree nor the rest of the page is updated, since nothing else shown here depends
    // on the kind.
    case EV_KIND: o->subtype = P.v.kind; break;
  }
  return true;
}

}  // namespace lpage
