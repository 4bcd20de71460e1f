// Adding combinations and envelope rules, the tree's event callback and the
// deletion of the current object (see object_pages.h).
#include <cstdio>
#include <cstdlib>

#include "platform/widgets/treeview.h"
#include "platform/window/zelkwin.h"
#include "stelvo/core/alloc.h"
#include "stelvo/core/texttool.h"
#include "stelvo/nachweise_dialoge/check_page.h"
#include "stelvo/nachweise_dialoge/editor_pages.h"
#include "stelvo/nachweise_dialoge/editor_state.h"
#include "stelvo/nachweise/factor_lines.h"
#include "stelvo/nachweise/flat_tables.h"
#include "stelvo/nachweise_dialoge/lkom_table_dialog.h"
#include "stelvo/nachweise/nachweis_module.h"
#include "stelvo/nachweise/nachweis_settings.h"
#include "stelvo/nachweise_dialoge/nachweis_tree.h"
#include "stelvo/nachweise/nachweis_typen.h"
#include "stelvo/nachweise_dialoge/object_pages.h"

namespace {

// Creates and deletes the objects below a check, deletes checks, and leads from a tree item to its
// page. Both "new" dialogs share New_Object_Dialog, which differs only by a New_Object_Kind and
// hands the chosen check, number and name to one of the two Create functions. After creating or
// deleting, the steps keep one order: change the list, rebuild the tree, select an item through
// its tree_item, show its page. Deletion starts from the pointers in Cur(), and the tree callback
// brings up the page of the item the user picks.
Nachweis_Current& Cur() { return *Nachweis_Current_Records(); }

void Message(std::initializer_list<const char*> lines, const char* title = nullptr) {
  Init_Message();
  if (title) Set_Message_Title(title);
  for (const char* l : lines) Fill_Message(l);
  Draw_Message();
}

// What differs between the dialogs for a new combination and for a new
// envelope rule.
struct New_Object_Kind {
  const char* title;
  const char* help_key;
  // Gets the number as a double, so the format must be of the "%.0f" kind; "%d" would not match
  // the argument.
  const char* default_name;                 // printf format of the number
  // Both lists refer to temporary arrays made in the caller's braces. They live as long as the
  // call of New_Object_Dialog, so a kind must not be kept beyond it.
  std::initializer_list<const char*> none;  // no check takes one
  std::initializer_list<const char*> refused;
  bool envelope;
};

bool Takes(const NachweisNode* c, bool envelope) {
  if (!c || !c->type) return false;
  // Each combination mode has one bit in the masks: mode 2 tests the value 4, so a mask of 6 takes
  // modes 1 and 2 but not 0. A null check or one without a type takes nothing.
  const int bit = 1 << Nachweis_Combination_Mode();
  return ((envelope ? c->type->envelope_mask : c->type->combination_mask) & bit) != 0;
}

int Highest_Number(const NachweisNode* c, bool envelope) {
  // Starts at 0, so a check without such objects answers 0 and its first object is offered the
  // number 1.
  int m = 0;
  if (envelope)
    for (const Extremierungsvorschrift* r = c->extr_head; r; r = r->next) m = r->number > m ? r->number : m;
  else
    for (const LastkollektivNode* l = c->lkom_head; l; l = l->next) m = l->number > m ? l->number : m;
  return m;
}

// The combination words of the type's defaults (spare words 1 and 2 mark
// DIN 18800 combinations with fewer than two variable actions).
void Fill_Lastkollektiv(LastkollektivNode* l, const NachweisTyp* t) {
  l->rule = l->default_rule = t->default_rule;
  int variable = 0;
  const Flat_Load_Tables* flat = Get_Flat_Load_Tables();
  // Actions of a kind above 1 count as variable. Kinds 1, 2 and 3 give two variable actions and
  // leave the spare words at 0; with kinds 1 and 2 there is only one, and default rule 4 sets them
  // to 1. Without an action table the count stays 0.
  for (int i = 0; flat->actions && i < flat->n_actions; ++i) variable += flat->actions[i].kind > 1;
  l->spare1 = l->spare2 = t->default_rule == 4 && variable < 2 ? 1 : 0;
  l->limit_state[0] = l->limit_state[1] = t->default_limit_state;
  l->service[0] = l->service[1] = t->default_service;
  // The setting counts from 1 and the spare words from 0, so set 1 is stored as 0.
  l->spare3 = l->spare4 = Nachweis_Module_Params()->din1055_set - 1;
}

void Create_Lastkollektiv(NachweisNode* c, int number, const char* name) {
  LastkollektivNode* l = Create_LastkollektivNode(c);
  if (!l) return;  // the module showed "Lastkollektiv kann nicht erzeugt werden!"
  std::snprintf(l->name, sizeof l->name, "%s", Pad_Copy(name, 30));
  l->number = number;
  // The type's defaults must be in place before the table dialog opens, since that dialog works on
  // this very combination. Its outcome is not asked for: the combination is counted, sorted in and
  // shown in any case.
  Fill_Lastkollektiv(l, c->type);
  Edit_Lkom_Table(c->type, l);
  c->n_lkom++;
  Sort_LastkollektivNodes(&c->lkom_head, &c->lkom_tail);
  Rebuild_Nachweis_Tree();
  // Read after the rebuild, so that the selection uses the item of the new tree.
  Select_Nachweis_Tree_Item(l->tree_item);
  Show_Lastkollektiv_Page(l);
}

void Create_Extremierung(NachweisNode* c, int number, const char* name) {
  Extremierungsvorschrift* r = Append_Extremierungsvorschrift(c);
  if (!r) return;  // the module showed "Extremierung kann nicht erzeugt werden!"
  std::snprintf(r->name, sizeof r->name, "%s", Pad_Copy(name, 30));
  r->number = number;
  // Setting auto_envelopes to 0 or below gives a rule of kind 1 (standard), any higher value one
  // of kind 2 (user). The lines start as the standard ones in both cases.
  r->kind = Nachweis_Module_Params()->auto_envelopes < 1 ? 1 : 2;
  r->auto_kind = 0;
  Set_Standard_Factor_Lines(r, Nachweis_Module_Params()->din1055_set - 1);
  c->n_extr++;
  Sort_Extremierungsvorschriften(&c->extr_head, &c->extr_tail);
  Rebuild_Nachweis_Tree();
  Select_Nachweis_Tree_Item(r->tree_item);
  Show_Extremierung_Page(r);
}

void New_Object_Dialog(const New_Object_Kind& kind, int* centre_x, int* centre_y) {
  // The first check in the list that takes such an object in the present mode. If there is none,
  // the message is shown and the dialog does not open.
  NachweisNode* first_taker = nullptr;
  for (NachweisNode* c = First_Nachweis(); c && !first_taker; c = c->next)
    if (Takes(c, kind.envelope)) first_taker = c;
  if (!first_taker) return Message(kind.none);
  // The reference is the current check, or the owner of the current envelope rule or combination,
  // or else the first check of the list. It is preselected if it takes the object; otherwise the
  // first taker is.
  NachweisNode* reference = Cur().check ? Cur().check
                            : Cur().extr ? Cur().extr->owner
                            : Cur().lkom ? Cur().lkom->owner
                                         : First_Nachweis();
  NachweisNode* preselected = Takes(reference, kind.envelope) ? reference : first_taker;

  // The proposal follows the reference check: with 4 as its highest number, 5 is offered. The
  // number is a double because the sheet's number field edits one.
  double number = (reference ? Highest_Number(reference, kind.envelope) : 0) + 1;
  char format_name[40];
  std::snprintf(format_name, sizeof format_name, kind.default_name, number);
  char name[31];
  std::snprintf(name, sizeof name, "%s", Pad_Copy(format_name, 30));
  int index = Index_Of_Nachweis(preselected);

  constexpr int W = 277, H = 188;
  // A negative x means the dialog has not been shown yet, and it is placed in the middle of the
  // screen.
  if (*centre_x < 0) *centre_x = NPIXEL_X / 2, *centre_y = NPIXEL_Y / 2;
  // The corners include both end pixels: a centre of 640, 400 gives x from 502 to 778 and y from
  // 306 to 493, which is 277 by 188 pixels.
  int x0 = *centre_x - W / 2, y0 = *centre_y - H / 2, x1 = x0 + W - 1, y1 = y0 + H - 1;
  // May move the corners, as they are passed by address; the fields below are therefore placed
  // relative to x0 and y0 and not to the centre.
  Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
  Define_Prop_Sheet(x0, y0, x1, y1, 1, 0, kind.title, 8, 0);
  Draw_Funny_Text_to_PS(x0 + 17, y0 + 58, "Nummer", 0, 1);
  // The sheet gets the addresses of number, name and index and edits them in place, so these
  // locals must outlive it.
  Add_Float_to_PS(x0 + 18, y0 + 65, 1, 4, 5, "%5.0f", &number);
  Draw_Funny_Text_to_PS(x0 + 82, y0 + 58, "Bezeichnung", 0, 1);
  const int field = Add_Text_to_PS(x0 + 82, y0 + 65, 1, 5, 20, name);
  Set_Text_Button_to_ScrollMode(field, 30);
  Draw_Funny_Text_to_PS(x0 + 17, y0 + 109, "für den Nachweis", 0, 1);
  const int list = Add_Stringlist_to_PS(x0 + 18, y0 + 116, 1, 3, 26, 1, Count_Nachweise_Module() + 1, &index);
  // Checks that cannot take the object are listed too, in red. Leaving them out would shift the
  // entries, and index would no longer match the position in the list of checks.
  for (NachweisNode* c = First_Nachweis(); c; c = c->next)
    Fill_Stringlist_of_PS(list, Takes(c, kind.envelope) ? BLACK_CI : RED_CI, Trim_Copy(c->name));
  Add_Single_Button_to_PS(x0 + 17, y0 + 159, 1, 2, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS(x0 + 127, y0 + 159, 1, 0, 0, kind.help_key);
  Add_Single_Button_to_PS(x0 + 235, y0 + 159, 1, 1, nullptr, SYMBOLIC_OK_RASTER, 0);
  Set_Windows_Break_Button(2);
  Activate_Prop_Sheet();
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);
  int code;
  NachweisNode* chosen = preselected;
  // The codes are those given to the elements above: 1 is OK, 2 is break and 3 the list of checks.
  // Other events need no action, because the fields already hold the input.
  while ((code = Edit_Prop_Sheet()) != 1 && code != 2) {
    if (code != 3) continue;
    NachweisNode* c = First_Nachweis();
    // Walks index steps from the first check, so index 0 is the first one. Running past the end
    // gives null, which Takes refuses like an unsuitable check.
    for (int i = 0; c && i < index; ++i) c = c->next;
    if (Takes(c, kind.envelope)) {
      chosen = c;
    } else {
      Message(kind.refused);
      // A refused choice goes back to the preselected check, not to the last one accepted, and the
      // list is redrawn to show it. chosen thus always holds a check that takes the object.
      index = Index_Of_Nachweis(preselected);
      chosen = preselected;
      Show_Chosen_Entry_of_Stringlist_PS(list);
    }
  }
  // The distance by which the user moved the sheet is added to the stored centre, also after a
  // break, so the dialog opens there next time.
  Inquire_Prop_Sheet_Displacement(&dx, &dy);
  *centre_x += dx, *centre_y += dy;
  // The sheet is closed before the object is made, since creating a combination opens the table
  // dialog and both kinds bring up a page.
  Undefine_Prop_Sheet();
  if (code != 1 || !chosen) return;
  if (kind.envelope)
    Create_Extremierung(chosen, static_cast<int>(number), name);
  else
    Create_Lastkollektiv(chosen, static_cast<int>(number), name);
}

// Where each of the two dialogs stood when the user last closed it
// (-1: not yet shown), kept for the program run.
struct Dialog_Centre {
  int x = -1, y = -1;
};
struct New_Object_Places {
  Dialog_Centre lastkollektiv, extremierung;
};
New_Object_Places Z;

}  // namespace

void Set_Standard_Factor_Lines(Extremierungsvorschrift* r, int spare) {
  int rule = 0, basis = 0, limit = 0, service = 0;
  // Overwrites r->lines without releasing earlier ones, so r must not own lines yet, and it needs
  // its owner set. Create_Extremierung calls this on a rule it has just appended.
  r->lines = Build_Standard_Factor_Lines(r->owner, &r->line_count, &rule, &basis, &limit, &service);
  // Keeps the count in step with the pointer when no lines could be built.
  if (!r->lines) r->line_count = 0;
  r->rule = r->default_rule = rule;
  r->basis = r->spare1 = basis;
  r->limit_state[0] = r->limit_state[1] = limit;
  r->service[0] = r->service[1] = service;
  r->spare2 = r->spare3 = spare;
}

void New_Lastkollektiv_Dialog() {
  // The values are matched to New_Object_Kind by position. The final false makes the dialog test
  // combination_mask and end in Create_Lastkollektiv.
  New_Object_Dialog({"ein neues Lastkollektiv hinzufügen", "XNCHW_NEWLKOM", "Lastkollektiv %.0f",
                     {"Es existiert zur Zeit kein Nachweis,", "dem im aktuellen Rechenmodus ein",
                      "Lastkollektiv zugeordnet werden kann."},
                     {"Dem soeben ausgewählten Nachweis", "kann im aktuellen Rechenmodus",
                      "kein Lastkollektiv zugeordnet werden!"},
                     false},
                    &Z.lastkollektiv.x, &Z.lastkollektiv.y);
}

void New_Extremierung_Dialog() {
  // The final true makes it test envelope_mask and end in Create_Extremierung. This dialog has its
  // own stored place, separate from that of the combinations.
  New_Object_Dialog({"eine neue Extremierung hinzufügen", "XNCHW_NEWEXTR", "Extremierung %.0f",
                     {"Es existiert zur Zeit kein Nachweis,", "dem im aktuellen Rechenmodus eine",
                      "Extremierung zugeordnet werden kann."},
                     {"Dem soeben ausgewählten Nachweis", "kann im aktuellen Rechenmodus",
                      "keine Extremalbildungsvorschrift", "zugeordnet werden!"},
                     true},
                    &Z.extremierung.x, &Z.extremierung.y);
}

void Show_Page_Of_Tree_Item(const TreeViewItem* item) {
  if (!item || !item->data) return Show_Nachweis_Hint();
  // value1 decides the type to which the untyped data pointer is cast, so the two must be set to
  // match when an item is made. Any value not named here is taken for a check.
  switch (item->value1) {
    case NACHWEIS_ITEM_EXTR: return Show_Extremierung_Page(static_cast<Extremierungsvorschrift*>(item->data));
    case NACHWEIS_ITEM_LKOM: return Show_Lastkollektiv_Page(static_cast<LastkollektivNode*>(item->data));
    case NACHWEIS_ITEM_GEN: return Show_Generierung_Page(static_cast<Generierungsvorschrift*>(item->data));
    default: return Show_Nachweis_Page(static_cast<NachweisNode*>(item->data));
  }
}

int Nachweis_Tree_Callback(TreeView* tree, TreeViewItem* item, int event, void* data) {
  // Events other than select and toggle, or those without an item, go unchanged to the tree's
  // default handling.
  if (!item || !(event & (TREEVIEW_EVENT_SELECT | TREEVIEW_EVENT_TOGGLE)))
    return Default_TreeView_Check_Event_Fct(tree, item, event, data);
  setTreeViewSelection(tree, item->handle);
  Show_Page_Of_Tree_Item(item);
  // A plain selection ends here. A toggle also stores the state the check is about to have, 0 for
  // an item now open and 2 for a folded one, before the default handling gets the event. Done
  // afterwards, the flags might already be turned round.
  if (!(event & TREEVIEW_EVENT_TOGGLE)) return 0;
  // A check's item is made again with the flags that keep it open or folded.
  if (item->value1 == NACHWEIS_ITEM_CHECK && item->data)
    static_cast<NachweisNode*>(item->data)->tree_flags = (item->flags & TREEVIEW_OPEN) ? 0 : 2;
  return Default_TreeView_Check_Event_Fct(tree, item, event, data);
}

namespace {

// After a deletion: the page of the neighbour when it has an item, else that
// of the owning check, else the empty page.
template <typename T>
void Show_After_Deletion(T* neighbour, NachweisNode* owner, void (*show)(T*)) {
  // The rebuild comes first because the tests below ask whether the neighbour and the owner have
  // an item in the new tree; a record without one cannot be selected.
  Rebuild_Nachweis_Tree();
  if (neighbour && neighbour->tree_item) {
    Select_Nachweis_Tree_Item(neighbour->tree_item);
    show(neighbour);
  } else if (owner && owner->tree_item) {
    Select_Nachweis_Tree_Item(owner->tree_item);
    Show_Nachweis_Page(owner);
  } else {
    Show_Nachweis_Hint();
  }
}

// An envelope rule, combination or generation rule: released, its sibling
// after it (or before it) becomes current.
template <typename T>
void Delete_Child(T* r, void (*release)(T*), void (*show)(T*)) {
  // The pages are closed while r still exists, so that none of them is left working on a released
  // record.
  Close_Nachweis_Pages(-1);
  // Neighbour and owner are read before the release, after which r must not be touched. The next
  // sibling is preferred: deleting 2 from 1, 2, 3 shows 3, and deleting 3 shows 2.
  T* neighbour = r->next ? r->next : r->prev;
  NachweisNode* owner = r->owner;
  release(r);
  Show_After_Deletion(neighbour, owner, show);
}

}  // namespace

void Delete_Nachweis_Object() {
  // A copy of the current pointers, so that they stay at hand below even if closing the pages
  // resets the shared record.
  Nachweis_Current cur = Cur();
  const char* question = cur.check  ? "aktuellen Nachweis löschen?"
                         : cur.extr ? "aktuelle Extremalbildungsvorschrift löschen?"
                         : cur.lkom ? "aktuelles Lastkollektiv löschen?"
                         : cur.gen  ? "aktuelle Lastkollektiv-Generierungsvorschrift löschen?"
                                    : nullptr;
  // No current object, no question. A check comes first in this choice as in the deletion below,
  // and the two must keep the same order, or the question would name something else than what is
  // deleted.
  if (!question) return;
  Init_Message();
  Fill_Message(question);
  if (!Answer_is_Yes(0)) return;
  // Tree items carry pointers to the records, so the tree is emptied before any record is
  // released; Show_After_Deletion fills it again.
  Clear_Nachweis_Tree(0);
  if (NachweisNode* c = cur.check) {
    Close_Nachweis_Pages(-1);
    NachweisNode* neighbour = c->next ? c->next : c->prev;
    Free_NachweisNode(c);
    // A check has no owning check, hence the null owner: when no neighbour is left, the empty page
    // is shown.
    Show_After_Deletion<NachweisNode>(neighbour, nullptr, Show_Nachweis_Page);
  } else if (cur.extr) {
    Delete_Child(cur.extr, Free_Extr, Show_Extremierung_Page);
  } else if (cur.lkom) {
    Delete_Child(cur.lkom, Free_LastkollektivNode, Show_Lastkollektiv_Page);
  } else if (cur.gen) {
    Delete_Child(cur.gen, Free_Generierungsvorschrift, Show_Generierung_Page);
  }
}
