// The events of the check editor's object pages (see nachweis_editor.h).
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/window/help.h"
#include "platform/window/zelkwin.h"
#include "stelvo/core/alloc.h"
#include "stelvo/core/desktop_tools.h"
#include "stelvo/core/texttool.h"
#include "stelvo/dialogs/user_comment_dialog.h"
#include "stelvo/nachweise_dialoge/check_page.h"
#include "stelvo/nachweise_dialoge/editor_pages.h"
#include "stelvo/nachweise_dialoge/editor_state.h"
#include "stelvo/nachweise_dialoge/extr_user_dialog.h"
#include "stelvo/nachweise/factor_lines.h"
#include "stelvo/nachweise/gen_factor_rows.h"
#include "stelvo/nachweise/gen_rules.h"
#include "stelvo/nachweise/lkom_generation.h"
#include "stelvo/nachweise/lkom_generator.h"
#include "stelvo/nachweise_dialoge/lkom_generation_dialog.h"
#include "stelvo/nachweise_dialoge/lkom_overview.h"
#include "stelvo/nachweise_dialoge/lkom_table_dialog.h"
#include "stelvo/nachweise/lkom_tree.h"
#include "stelvo/nachweise_dialoge/nachweis_editor.h"
#include "stelvo/nachweise/nachweis_module.h"
#include "stelvo/nachweise/nachweis_settings.h"
#include "stelvo/nachweise/nachweis_typen.h"
#include "stelvo/nachweise_dialoge/object_pages.h"

namespace {

// Turns the events of the object pages into changes of the current records.
// Handle_Nachweis_Page_Event sorts each code by its range to the handler for checks, envelope
// rules, combinations or generation rules, and the handler acts on the matching pointer in Cur(),
// doing nothing when that is null. The page fields live in E(): the handlers compare them with the
// record, store what changed, put the record's list in order where the order may have changed and
// rebuild the tree. Larger edits go to separate dialogs, after which the page is usually shown
// again from the record.
Nachweis_Editor& E() { return *Nachweis_Editor_State(); }
Nachweis_Current& Cur() { return *Nachweis_Current_Records(); }

// A new number from a page's number field: 1 when it changed.
bool Take_Number(double* field, int* number, bool at_least_one) {
  // The field is a double and the record holds an int, so the comparison is made twice: 3.7 typed
  // over 3 passes this test, is cut to 3 below and still counts as no change.
  if (*field == *number) return false;
  // Raises the field itself, not just the stored number, so the page can show the 1 after a
  // redraw.
  if (at_least_one && *field < 1) *field = 1;
  const int n = static_cast<int>(*field);
  if (n == *number) return false;
  *number = n;
  return true;
}

// A new name from a page's text field: 1 when it changed. Apostrophes
// become backquotes, as the names stand between apostrophes in the
// combination lines.
bool Take_Name(char* field, char* name, int length) {
  // Both names are compared without their padding, so a difference in trailing blanks alone does
  // not lead to a rebuilt tree.
  const std::string typed = Trim_Copy(field);  // Trim_Copy answers in one buffer
  if (typed == Trim_Copy(name)) return false;
  Quote_To_Backquote(field);
  // The stored name is padded to its full length, and name must have room for length + 1
  // characters: 51 for a check, 31 for the other objects.
  std::snprintf(name, static_cast<size_t>(length) + 1, "%s", Pad_Copy(field, length));
  return true;
}

void Check_Number_Or_Name(int code) {
  NachweisNode* c = Cur().check;
  if (!c) return;
  bool changed;
  if (code == NE_CHECK_NUMBER) {
    changed = Take_Number(&E().check_number, &c->number, true);
    // Redrawn even when nothing changed: 0 typed over the number 1 is raised to 1 and equals the
    // old number, so Take_Number answers false while the field on screen still shows 0.
    Change_Activity_PS(NE_CHECK_NUMBER, 1);  // shows a number raised to 1
  } else {
    changed = Take_Name(E().check_name, c->name, 50);
  }
  if (!changed) return;
  // The editor keeps one number per kind of object: index 0 for the check, 1 for the envelope
  // rule, 2 for the combination and 3 for the generation rule. It must follow the record after
  // each change.
  E().numbers[0] = c->number;
  Sort_Nachweise();
  Rebuild_Nachweis_Tree();
}

void Extr_Number_Or_Name(int code) {
  Extremierungsvorschrift* r = Cur().extr;
  if (!r) return;
  if (code == NE_EXTR_NUMBER) {
    if (!Take_Number(&E().extr_number, &r->number, false)) return;
    // Envelope rules are sorted after a new number only; a new name goes straight to the
    // rebuilding of the tree.
    if (r->owner) Sort_Extremierungsvorschriften(&r->owner->extr_head, &r->owner->extr_tail);
  } else if (!Take_Name(E().extr_name, r->name, 30)) {
    return;
  }
  E().numbers[1] = r->number;
  Rebuild_Nachweis_Tree();
}

void Lkom_Number_Or_Name(int code) {
  LastkollektivNode* l = Cur().lkom;
  if (!l) return;
  const bool changed = code == NE_LKOM_NUMBER ? Take_Number(&E().lkom_number, &l->number, false)
                                              : Take_Name(E().lkom_name, l->name, 30);
  if (!changed) return;
  if (l->owner) Sort_LastkollektivNodes(&l->owner->lkom_head, &l->owner->lkom_tail);
  E().numbers[2] = l->number;
  Rebuild_Nachweis_Tree();
  // The neighbours may have changed with the order.
  Change_Activity_PS(NE_LKOM_NEXT, l->next ? 1 : -1);
  Change_Activity_PS(NE_LKOM_PREVIOUS, l->prev ? 1 : -1);
}

void Gen_Number_Or_Name(int code) {
  Generierungsvorschrift* g = Cur().gen;
  if (!g) return;
  NachweisNode* c = g->owner;
  if (code == NE_GEN_NUMBER) {
    if (!Take_Number(&E().gen_number, &g->number, false)) return;
    if (c) Sort_Generierungsvorschriften(&c->gen_head, &c->gen_tail);
  } else {
    if (!Take_Name(E().gen_name, g->name, 30)) return;
    if (c) Sort_LastkollektivNodes(&c->lkom_head, &c->lkom_tail);
  }
  E().numbers[3] = g->number;
  Rebuild_Nachweis_Tree();
}

void Reset_To_Standard(Extremierungsvorschrift* r) {
  // Kind 1 is the standard table, kind 2 the user's own. Without an owner there is no check to
  // build standard lines from.
  if (r->kind == 1 || !r->owner) return;
  r->kind = 1;
  int count = 0, rule = 0, basis = 0, limit = 0, service = 0;
  // The standard lines belong to this method until they are handed to r->lines. The two early
  // exits below therefore free them.
  Extremierungsfaktor* standard = Build_Standard_Factor_Lines(r->owner, &count, &rule, &basis, &limit, &service);
  // When the table already equals the standard one, nothing would be lost, so the kind changes
  // without a question.
  if (Compare_Factor_Lines(standard, count, r->lines, r->line_count) == 0) {
    QMUFree(QMU_TAG, standard);
    Show_Extremierung_Page(r);
    return;
  }
  Init_Message();
  Fill_Message("Soll der Tabelleninhalt auf");
  Fill_Message("\"Standard\"");
  Fill_Message("zurückgesetzt werden?");
  if (!Answer_is_Yes(0)) {
    // A "no" takes back the kind set above, in the record and in the page's field, and both
    // buttons are redrawn to show it.
    r->kind = 2;
    E().extr_kind = 2;
    Change_Activity_PS(NE_EXTR_STANDARD, 1);
    Change_Activity_PS(NE_EXTR_USER, 1);
    QMUFree(QMU_TAG, standard);
    return;
  }
  QMUFree(QMU_TAG, r->lines);
  r->lines = standard;
  // The builder may give no lines; the count is then 0, so that it agrees with the null pointer.
  r->line_count = standard ? count : 0;
  const NachweisTyp* t = r->owner->type;
  // With a type, its defaults take precedence over the values the builder returned; those serve
  // only a check without a type. The basis comes from the builder in both cases.
  r->rule = r->default_rule = t ? t->default_rule : rule;
  r->basis = r->spare1 = basis;
  r->limit_state[0] = r->limit_state[1] = t ? t->default_limit_state : limit;
  r->service[0] = r->service[1] = t ? t->default_service : service;
  r->spare2 = r->spare3 = 0;
  Show_Extremierung_Page(r);
}

void Store_Envelope_Table(Extremierungsvorschrift* r) {
  const int rows = Inquire_Tabel_Length(NE_EXTR_TABLE);
  // The old lines go first, and pointer and count are cleared together. An empty table or a failed
  // allocation thus leaves a rule with no lines instead of a dangling pointer.
  QMUFree(QMU_TAG, r->lines);
  r->lines = nullptr;
  r->line_count = 0;
  if (rows <= 0) return;
  r->lines = static_cast<Extremierungsfaktor*>(QMUMalloc(QMU_TAG, sizeof(Extremierungsfaktor) * rows));
  if (!r->lines) return;
  for (int k = 0; k < rows; ++k) {
    Extremierungsfaktor& f = r->lines[k];
    // Table column 0 holds the object's number and columns 1 to 4 the factors, in the order of the
    // fields set here.
    f.object = static_cast<int>(Get_Doub_Column_of_Tabel(NE_EXTR_TABLE, 0, k));
    f.t_dom = Get_Doub_Column_of_Tabel(NE_EXTR_TABLE, 1, k);
    f.t_sub = Get_Doub_Column_of_Tabel(NE_EXTR_TABLE, 2, k);
    f.t_sup = Get_Doub_Column_of_Tabel(NE_EXTR_TABLE, 3, k);
    f.t_inf = Get_Doub_Column_of_Tabel(NE_EXTR_TABLE, 4, k);
  }
  // Set last, so the count covers lines only once they are all filled.
  r->line_count = rows;
}

void Envelope_Event(int code) {
  Extremierungsvorschrift* r = Cur().extr;
  if (!r) return;
  switch (code) {
    case NE_EXTR_STANDARD:
      Reset_To_Standard(r);
      break;
    case NE_EXTR_USER:
      // A repeated click on the chosen button ends here and leaves the page as it is.
      if (r->kind == 2) break;
      r->kind = 2;
      Show_Extremierung_Page(r);
      break;
    case NE_EXTR_MORE:
      if (!r->owner || !r->owner->type) break;
      Edit_User_Extremierung(r->owner, r);
      Show_Extremierung_Page(r);
      break;
    case NE_EXTR_TABLE:
      Store_Envelope_Table(r);
      break;
    // Extr_Number_Or_Name takes any code but NE_EXTR_NUMBER for the name. A new code inside the
    // range of this page therefore needs its own case above, or it would act as an edit of the
    // name.
    default:
      Extr_Number_Or_Name(code);
      break;
  }
}

void Duplicate_Lastkollektiv(LastkollektivNode* l) {
  NachweisNode* c = l->owner;
  if (!c) return;
  // The copy gets the highest number of the check plus one: with 1, 2 and 5 present it becomes 6
  // and is named "Lastkollektiv 6". Gaps are not filled.
  int number = 0;
  for (LastkollektivNode* o = c->lkom_head; o; o = o->next) number = o->number > number ? o->number : number;
  LastkollektivNode* d = Create_LastkollektivNode(c);
  if (!d) return;
  d->number = number + 1;
  char name[40];
  std::snprintf(name, sizeof name, "Lastkollektiv %d", d->number);
  std::snprintf(d->name, sizeof d->name, "%s", Pad_Copy(name, 30));
  d->rule = l->rule, d->default_rule = l->default_rule, d->spare1 = l->spare1, d->spare2 = l->spare2;
  d->limit_state[0] = l->limit_state[0], d->limit_state[1] = l->limit_state[1];
  d->service[0] = l->service[0], d->service[1] = l->service[1];
  d->spare3 = l->spare3, d->spare4 = l->spare4;
  if (l->lines && l->line_count > 0) {
    // The copy gets its own block of lines, so that editing or releasing one combination leaves
    // the other alone. If the allocation fails, the line count is not copied either.
    d->lines = static_cast<Lastkollektivfaktor*>(QMUMalloc(QMU_TAG, sizeof(Lastkollektivfaktor) * l->line_count));
    if (d->lines) {
      std::memcpy(d->lines, l->lines, sizeof(Lastkollektivfaktor) * l->line_count);
      d->line_count = l->line_count;
    }
  }
  c->n_lkom++;
  // Sorting precedes the rebuild so that the tree shows the new order, and d->tree_item is read
  // only afterwards, so that it names an item of the rebuilt tree.
  Sort_LastkollektivNodes(&c->lkom_head, &c->lkom_tail);
  Rebuild_Nachweis_Tree();
  Select_Nachweis_Tree_Item(d->tree_item);
  Show_Lastkollektiv_Page(d);
}

void Combination_Event(int code) {
  LastkollektivNode* l = Cur().lkom;
  if (!l) return;
  switch (code) {
    case NE_LKOM_NEXT:
    case NE_LKOM_PREVIOUS:
      Show_Neighbour_Lastkollektiv(code == NE_LKOM_NEXT);
      break;
    case NE_LKOM_DUPLICATE:
      Duplicate_Lastkollektiv(l);
      break;
    case NE_LKOM_OVERVIEW:
      Show_Lkom_Overview();
      break;
    case NE_LKOM_FILL:
      if (!l->owner || !l->owner->type) break;
      Edit_Lkom_Table(l->owner->type, l);
      Show_Lastkollektiv_Page(l);
      break;
    case NE_LKOM_MODE_0:
    case NE_LKOM_MODE_1:
    case NE_LKOM_MODE_2:
    case NE_LKOM_MODE_3:
      // Modes 1 to 3 are counted from NE_LKOM_MODE_1, so those three codes must be consecutive:
      // NE_LKOM_MODE_3 gives 3. Mode 0 is handled apart and its code may lie elsewhere.
      Set_Combination_Table_Mode(code == NE_LKOM_MODE_0 ? 0 : code - NE_LKOM_MODE_1 + 1);
      break;
    case NE_LKOM_TABLE:
      Store_Combination_Table();
      break;
    default:
      Lkom_Number_Or_Name(code);
      break;
  }
}

// Lists the combinations that the current generation rule yields.
void List_Generated(Generierungsvorschrift* g) {
  // The order matters: the rule is loaded, its factor rows are applied, and only then are the
  // combinations generated from them.
  Load_Generierungsvorschrift(g);
  Apply_Rule_Factor_Rows(g);
  Do_Generate_Lkoms();
  NachweisNode* scratch = Generated_Lkom_Check();
  // Show_Lkom_Overview takes no argument, so the first generated combination is made current for
  // the time of the call. The pointer is reset before the generated combinations are cleared, so
  // that Cur() never refers to a cleared record.
  Cur().lkom = scratch ? scratch->lkom_head : nullptr;
  Show_Lkom_Overview();
  Cur().lkom = nullptr;
  Clear_Generated_Lkoms();
}

void Check_Event(int code) {
  NachweisNode* c = Cur().check;
  if (!c) return;
  switch (code) {
    case NE_CHECK_ACTIVE:
      // Only the NACHWEIS_AKTIV bit follows the switch; the other flags of the check stay as they
      // are.
      if (E().check_active)
        c->flags |= NACHWEIS_AKTIV;
      else
        c->flags &= ~NACHWEIS_AKTIV;
      Draw_Nachweis_Type_Info();
      break;
    case NE_CHECK_HELP:
      if (c->type) Helpview(c->type->help_key);
      break;
    case NE_CHECK_OPTIONS:
      Edit_Nachweis_Options();
      break;
    case NE_MODE_1:
    case NE_MODE_2:
    case NE_MODE_3:
      Toggle_Selection_Mode(code);
      break;
    case NE_PICK_1:
    case NE_PICK_2:
    case NE_PICK_3:
      Pick_Object_List(code);
      break;
    default:
      Check_Number_Or_Name(code);
      break;
  }
}

}  // namespace

void Edit_Nachweis_Comment() {
  NachweisNode* c = Cur().check;
  // Needs a current check and a non-zero Nachweis_Hook_A(); otherwise the dialog does not open.
  if (!c || !Nachweis_Hook_A()) return;
  char title[120];
  std::snprintf(title, sizeof title, "Anmerkungen zum Nachweis %d: %s", c->number, Trim_Copy(c->name));
  // The dialog gets the present comment and its return value replaces the pointer in the check, so
  // whatever it returns is what the check holds from then on.
  c->comment = User_Comment_Dialog(c->comment, title);
}

void Handle_Nachweis_Page_Event(int code) {
  if (code == NE_COMMENT) return Edit_Nachweis_Comment();
  // The ranges rely on the order of the NE_ codes: those of one page must stay together between
  // the two named bounds. Codes outside the three ranges reach the generation rule's part, where
  // they are compared one by one and unknown ones are ignored.
  if (code >= NE_CHECK_NUMBER && code <= NE_PICK_3) return Check_Event(code);
  if (code >= NE_EXTR_NUMBER && code <= NE_EXTR_TABLE) return Envelope_Event(code);
  if (code >= NE_LKOM_NUMBER && code <= NE_LKOM_TABLE) return Combination_Event(code);
  Generierungsvorschrift* g = Cur().gen;
  if (!g) return;
  if (code == NE_GEN_LIST) return List_Generated(g);
  if (code == NE_GEN_EDIT) return Edit_Lkom_Generierung(g);
  if (code == NE_GEN_NUMBER || code == NE_GEN_NAME) Gen_Number_Or_Name(code);
}
