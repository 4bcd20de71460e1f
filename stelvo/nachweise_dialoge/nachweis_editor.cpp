// The check editor's main dialog (see nachweis_editor.h).
#include "stelvo/nachweise_dialoge/nachweis_editor.h"

#include <functional>
#include <vector>

#include "platform/widgets/treeview.h"
#include "platform/widgets/views.h"
#include "platform/window/help.h"
#include "platform/window/zelkwin.h"
#include "stelvo/core/texttool.h"
#include "stelvo/dialogs/snapped_button.h"
#include "stelvo/dialogs/sheet_place.h"
#include "stelvo/dialogs/view_area.h"
#include "stelvo/nachweise_dialoge/check_page.h"
#include "stelvo/nachweise/check_section.h"
#include "stelvo/nachweise_dialoge/editor_pages.h"
#include "stelvo/nachweise_dialoge/editor_pictures.h"
#include "stelvo/nachweise_dialoge/editor_state.h"
#include "stelvo/nachweise/flat_tables.h"
#include "stelvo/nachweise/gen_factor_rows.h"
#include "stelvo/nachweise_dialoge/lkom_adoption.h"
#include "stelvo/nachweise/lkom_generation.h"
#include "stelvo/nachweise/nachweis_module.h"
#include "stelvo/nachweise/nachweis_settings.h"
#include "stelvo/nachweise_dialoge/lkom_generation_dialog.h"
#include "stelvo/nachweise_dialoge/nachweis_tree.h"
#include "stelvo/nachweise/nachweis_typen.h"
#include "stelvo/nachweise/nad_ec0_apply.h"
#include "stelvo/nachweise_dialoge/new_check_dialog.h"
#include "stelvo/nachweise_dialoge/object_pages.h"
#include "stelvo/nachweise_dialoge/settings_dialog.h"
#include "stelvo/nachweise_dialoge/state_checks.h"

namespace {

// Runs the main window for managing checks: a button bar, a tree of checks with their rules and
// combinations, and a page for the selected object. Edit_Nachweise sets everything up, then waits
// for codes and passes them to dialogs, pages or the tree until OK or cancel. The current records
// and the editor state are shared with the page and tree modules, so a step that replaces objects
// must clear and find them again. Close_Editor takes back the colours, callback and settings that
// were changed for the session.
constexpr int WIDTH = 692, HEIGHT = 439;
constexpr int TREE_ID = 51;  // the tree's codes: 51 its rows, 52 its scroll bar
// Codes returned by Edit_Prop_Sheet. They share one range with the bar's codes 1 to 7, the extra
// buttons' 47 to 50 and the tree's 51 and 52, so a new code must avoid these.
enum { END_CANCEL = 8, KEY = 9, HELP = 10, END_OK = 11, MOVED = 12 };
enum { KEY_DELETE = 339, KEY_UP = 328, KEY_DOWN = 336 };

// Both return references to shared records, so an assignment such as Cur() = {} is seen by the
// pages and the tree too.
Nachweis_Editor& E() { return *Nachweis_Editor_State(); }
Nachweis_Current& Cur() { return *Nachweis_Current_Records(); }

Sheet_Place place;  // where the user left the window

struct Bar_Button {
  int code;
  const char* tooltip;
};
// In the order of the faces of the bar's picture strip.
const Bar_Button BAR[] = {
    {1, "einen neuen\nNachweis erzeugen"},
    {2, "eine neue\nExtremierungsvorschrift\nhinzufügen"},
    {3, "ein neues\nLastkollektiv\nhinzufügen"},
    {5, "Lastkollektive generieren"},
    {NE_COMMENT, "benutzerdefinierte\nAnmerkungen"},
    {6, "aktuelles Objekt\nlöschen"},
    {4, "allgemeine Nachweiseinstellungen"},
    {7, "aktuellen\nZustand\nüberprüfen"},
    {END_CANCEL, "Nachweisbearbeitung\nabbrechen"},
    {HELP, "Hilfe"},
    {END_OK, "Ende Nachweise"},
};
constexpr int BAR_TOP = 32;

// Gives 1 for an active and -1 for an inactive button. The editor's flags lock creating and
// generating, while the general settings need at least one module flag.
int Bar_Activity(int code, int flags) {
  switch (code) {
    case 1: return flags & NEF_NO_NEW_CHECK ? -1 : 1;
    case 2: return flags & NEF_NO_NEW_EXTR ? -1 : 1;
    case 3: return flags & NEF_NO_NEW_LKOM ? -1 : 1;
    case 5: return flags & NEF_NO_GENERATION ? -1 : 1;
    case 4: return Get_Nachweis_Module_Flags() != 0 ? 1 : -1;
    case 6:
    case NE_COMMENT: return -1;  // set before every wait
    default: return 1;
  }
}

// The bar: the strip's faces under the icon buttons, then the extra
// buttons, each on its own picture.
void Add_Bar() {
  int x = E().ox + 11;
  const int y = E().oy + BAR_TOP;
  const int count = sizeof BAR / sizeof BAR[0];
  // One strip carries all faces, so its width is the steps between the buttons plus one face: ten
  // steps and a face for the eleven entries.
  Draw_Nachweis_Picture(NCHW_BAR_PICTURE, x, y, NCHW_BAR_STEP * (count - 1) + NCHW_BAR_FACE_W, NCHW_BAR_FACE_H);
  for (const Bar_Button& b : BAR) {
    Add_Snapped_Button(x, y, NCHW_BAR_FACE_W, NCHW_BAR_FACE_H, Bar_Activity(b.code, E().flags), b.code,
                                b.tooltip);
    x += NCHW_BAR_STEP;
  }
  const int n = Count_Nachweis_Editor_Buttons();
  if (n == 0) return;
  // A separator of two lines, then the extra buttons with their pictures.
  x += 4;
  Draw_Funny_Line_to_PS(1, x, y - 2, x, y + NCHW_BAR_FACE_H);
  x += 8;
  const Nachweis_Editor_Button* extra = Nachweis_Editor_Buttons();
  // At most four extra buttons fit the codes 47 to 50; a fifth would get 51, which belongs to the
  // tree.
  for (int k = 0; k < n && k < 4; ++k, x += NCHW_BAR_STEP) {
    pxDrawTransparentDIB(extra[k].picture, x + 1, y + 1, x + NCHW_BAR_FACE_W - 2, y + NCHW_BAR_FACE_H - 2, 0, 0, 192,
                         192, 192);
    Add_Snapped_Button(x, y, NCHW_BAR_FACE_W, NCHW_BAR_FACE_H, 1, 47 + k, extra[k].tooltip);
  }
}

void Show_Info_Spot() {
  static const char* const LINES[] = {"Da den einzelnen Nachweisen Extremierungen",
                                      "und Lastkollektive zugeordnet werden müssen,",
                                      "die auf bestehende Einwirkungen und Lastfälle",
                                      "Bezug nehmen, ist es unbedingt sinnvoll,",
                                      "zunächst Einwirkungen und Lastfälle komplett",
                                      "zu beschreiben.",
                                      "Weitere Informationen zu diesem Themenbereich:",
                                      "siehe Online-Hilfe"};
  pxDrawTransparentDIB(NCHW_INFO_PICTURE, Page_X(270), Page_Y(85), Page_X(270) + NCHW_INFO_PICTURE_W - 1,
                       Page_Y(85) + NCHW_INFO_PICTURE_H - 1, 201, -1, 0, 255, 255);
  // Raised by 15 before each line, so the first one stands at 155.
  int y = 140;
  for (const char* l : LINES) Page_Text(270, y += 15, l);
}

// The records named by the argument numbers become current, so that the
// tree selects the deepest of them.
void Select_By_Numbers(const int* word) {
  // Starts from nothing, so an unknown or negative check number leaves no record current. A
  // negative number in words 2 to 4 skips that kind of object.
  Cur() = {};
  NachweisNode* c = First_Nachweis();
  while (c && c->number != word[1]) c = c->next;
  if (!c || word[1] < 0) return;
  Cur().check = c;
  for (Extremierungsvorschrift* r = c->extr_head; r && word[2] >= 0; r = r->next)
    if (r->number == word[2]) Cur().extr = r;
  for (LastkollektivNode* l = c->lkom_head; l && word[3] >= 0; l = l->next)
    if (l->number == word[3]) Cur().lkom = l;
  for (Generierungsvorschrift* g = c->gen_head; g && word[4] >= 0; g = g->next)
    if (g->number == word[4]) Cur().gen = g;
}

// The tree in the left part of the sheet, with the editor's callback.
void Place_Tree() {
  placeTreeViewInSheet(Nachweis_Tree_View(), E().ox + 11, E().oy + 71, E().ox + 332, E().oy + 427, TREE_ID,
                       Nachweis_Tree_Callback, Nearest_Color_Index(255, 251, 240));
}

void Show_Selected_Item() {
  // Takes the selection from the tree, not from the current records, which are cleared and then
  // set again through the selected item. A tree without a usable item shows the hint instead.
  TreeView* view = Nachweis_Tree_View();
  TreeViewItem* item = view ? getTreeViewItem(view, getTreeViewSelection(view)) : nullptr;
  Cur() = {};
  if (item && item->data) {
    Select_Nachweis_Tree_Item(item->handle);
    Show_Page_Of_Tree_Item(item);
  } else {
    Show_Nachweis_Hint();
  }
}

// Cursor up or down: the tree row above or below the selected one.
void Step_Tree_Row(int step) {
  TreeView* view = Nachweis_Tree_View();
  const int to = TreeViewRowFromSelection(view, step);
  // Without a row in that direction the selection and its page stay as they are.
  if (!to) return;
  TreeViewItem* item = getTreeViewItem(view, to);
  Select_Nachweis_Tree_Item(to);
  Show_Page_Of_Tree_Item(item);
}

// Runs a step that may derive the checks' factors anew (which rebuilds the
// tree and may replace envelope rules): afterwards the page is opened again
// on the object of the same number, when it is still there. With hide_first
// the page is closed during the step.
void Run_Keeping_Page(const std::function<void()>& step, bool hide_first) {
  // Only a copy of the pointers. Owner and numbers are read from it before the step, because
  // afterwards the objects may no longer exist.
  const Nachweis_Current before = Cur();
  // For a rule or combination the check is reached through its owner, as numbers are searched
  // within one check.
  const NachweisNode* owner = before.check  ? before.check
                              : before.extr ? before.extr->owner
                              : before.lkom ? before.lkom->owner
                              : before.gen  ? before.gen->owner
                                            : nullptr;
  // With no object open this stays -1; the search below then runs to the end of the list and the
  // hint is shown.
  const int check_no = owner ? owner->number : -1;
  const int number = before.extr ? before.extr->number : before.lkom ? before.lkom->number : before.gen ? before.gen->number : -1;
  // Used when the step opens a dialog of its own, as the settings do; the extra buttons leave the
  // page visible meanwhile.
  if (hide_first) Close_Nachweis_Pages(-1);
  step();
  // Closed in any case, since the page may still show an object that the step has replaced.
  Close_Nachweis_Pages(-1);
  Cur() = {};
  NachweisNode* c = First_Nachweis();
  while (c && (check_no < 0 || c->number != check_no)) c = c->next;
  // Set only if the check itself was open; otherwise one of the loops below looks for the rule or
  // combination. If it has gone, the hint appears, not the check's page.
  if (c && before.check) Cur().check = c;
  for (Extremierungsvorschrift* r = c && before.extr ? c->extr_head : nullptr; r; r = r->next)
    if (r->number == number && !Cur().extr) Cur().extr = r;
  for (LastkollektivNode* l = c && before.lkom ? c->lkom_head : nullptr; l; l = l->next)
    if (l->number == number && !Cur().lkom) Cur().lkom = l;
  for (Generierungsvorschrift* g = c && before.gen ? c->gen_head : nullptr; g; g = g->next)
    if (g->number == number && !Cur().gen) Cur().gen = g;
  // Kept aside because the current records are cleared before the tree is rebuilt. The tree items
  // are read only after that, when the handles belong to the new tree.
  const Nachweis_Current found = Cur();
  Cur() = {};
  Rebuild_Nachweis_Tree();
  if (found.check) Select_Nachweis_Tree_Item(found.check->tree_item), Show_Nachweis_Page(found.check);
  else if (found.extr) Select_Nachweis_Tree_Item(found.extr->tree_item), Show_Extremierung_Page(found.extr);
  else if (found.lkom) Select_Nachweis_Tree_Item(found.lkom->tree_item), Show_Lastkollektiv_Page(found.lkom);
  else if (found.gen) Select_Nachweis_Tree_Item(found.gen->tree_item), Show_Generierung_Page(found.gen);
  else Show_Nachweis_Hint();
}

// After an adoption the tree is rebuilt: the stored rule's page opens, or
// the check's page after generating at once.
void Open_Adopted_Page(NachweisNode* check, Generierungsvorschrift* rule) {
  // Called through the adoption hook set in Edit_Nachweise. It uses the tree items of the rule or
  // check, so the tree must be complete by then. A rule takes precedence over the check.
  Close_Nachweis_Pages(-1);
  Cur() = {};
  if (rule) {
    Select_Nachweis_Tree_Item(rule->tree_item);
    Show_Generierung_Page(rule);
  } else if (check) {
    Select_Nachweis_Tree_Item(check->tree_item);
    Show_Nachweis_Page(check);
  } else {
    Show_Nachweis_Hint();
  }
}

// Asked by the delete button and the delete key alike, so that a rule with an auto_kind can be
// removed by neither.
bool Automatic_Rule_Current() { return Cur().extr && Cur().extr->auto_kind != 0; }

void Key_Event() {
  // The key of this event is the newest one queued.
  int key = 0;
  while (hitkey() != -1) key = getkey();
  if (key == KEY_DELETE) {
    // The key honours the delete lock like the button.
    if (!E().delete_lock && !Automatic_Rule_Current()) Delete_Nachweis_Object();
  } else if (key == KEY_UP || key == KEY_DOWN) {
    Step_Tree_Row(key == KEY_UP ? -1 : 1);
  }
}

bool No_Load_Structure() {
  const Flat_Load_Tables* t = Get_Flat_Load_Tables();
  // Actions are tested first, so the message names just one missing kind even when both are empty.
  const char* missing = t->n_actions <= 0 ? "Einwirkungen" : t->n_cases <= 0 ? "Lastfälle" : nullptr;
  if (!missing) return false;
  Init_Message();
  Fill_Message("Es sind aktuell");
  Fill_Message("(noch) keine");
  Fill_Message(missing);
  Fill_Message("definiert!");
  Draw_Message();
  return true;
}

// Takes down in order: pages and tree content first, then the view area, then the sheet. The saved
// screen comes back only after the sheet is gone.
void Close_Editor(int saved_colours[6]) {
  Close_Nachweis_Pages(-1);
  Clear_Nachweis_Tree(0);
  if (TreeView* view = Nachweis_Tree_View()) {
    deactivateTreeView(view);
    // The tree view got its own background for this window; the colours it had before are given
    // back.
    setTreeViewColours(view, saved_colours);
  }
  Release_Scrollable_View_Area(E().check_area);
  Undefine_Prop_Sheet();
  if (E().flags & NEF_FULL_SCREEN) Restore_Screen_Rectangle(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  Delete_Nachweis_Tree();
  Set_Nachweis_Editor_Open(0);
  Cur() = {};
  Set_Nachweis_Type_Filter(nullptr);
  // Storing rules is allowed again and the page hook removed, so that an adoption outside the
  // editor does not try to open a page in it.
  Set_Lkom_Rule_Storing_Allowed(1);
  Set_Lkom_Adoption_Page_Fct(nullptr);
}

}  // namespace

// Returns 1 only after OK. Cancel, missing check types and a structure without actions or load
// cases all give 0.
int Edit_Nachweise(Nachweis_Editor_Args* args) {
  if (place.cx < 0) place.cx = NPIXEL_X / 2, place.cy = NPIXEL_Y / 2;
  Ask_Nachweis_Def_Afresh();
  if (!Nachweis_Typen_Loaded() && !Read_Nachweis_Def()) return 0;
  // Works on a copy; the caller's record is written only after OK.
  const Nachweis_Editor_Args record = args ? *args : *Default_Nachweis_Editor_Args();
  Reset_Nachweis_Editor_State();
  Nachweis_Editor& e = E();
  // Set after the reset, which would otherwise discard the flags.
  e.flags = record.word[0];
  if (e.flags & NEF_CLEAR_SNOW) {
    Nachweis_Module_Params()->snow = 0;
    // Clears only the lowest bit and keeps the others: 5 becomes 4.
    Set_Nachweis_Module_Flags(Get_Nachweis_Module_Flags() & ~1);
  }

  int x0, y0, x1, y1;
  if (e.flags & NEF_FULL_SCREEN) {
    // The whole screen comes back when the editor closes.
    Save_Screen_Rectangle(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    pxFgc(MENUE_CI);
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    x0 = 0, y0 = 0, x1 = NPIXEL_X - 1, y1 = NPIXEL_Y - 1;
    // The sheet covers the screen, but its content keeps the fixed size and stands centred, 30
    // higher. On 1920 by 1080 the origin is (614, 290).
    e.ox = (NPIXEL_X - WIDTH) / 2, e.oy = (NPIXEL_Y - HEIGHT) / 2 - 30;
  } else {
    x0 = place.cx - WIDTH / 2, y0 = place.cy - HEIGHT / 2, x1 = x0 + WIDTH - 1, y1 = y0 + HEIGHT - 1;
    // May change the corners, so the origin is taken from them afterwards and not from the stored
    // centre.
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    e.ox = x0, e.oy = y0;
  }
  // The origin without any displacement. After each event the current one is computed from this
  // base, so repeated moves do not add up twice.
  const int base_x = e.ox, base_y = e.oy;
  Set_Lkom_Rule_Storing_Allowed(!(e.flags & NEF_NO_GEN_STORE));
  Set_Lkom_Adoption_Page_Fct(Open_Adopted_Page);
  Define_Prop_Sheet(x0, y0, x1, y1, !(e.flags & NEF_FULL_SCREEN), 0, "Verwaltung der Nachweise", 80, 0);
  int dx = 0, dy = 0;
  // Asked for once; the loop reads both variables after every wait, so they must stay in scope
  // until the sheet is closed.
  Prop_Sheet_Displacement(&dx, &dy);
  Add_Bar();
  Add_Combination_Page_Controls(e.ox, e.oy);
  Add_Object_Page_Controls();
  Cur() = {};
  // The annex's factors before the tree: deriving the factors anew here
  // must not meet an open editor.
  Apply_NAD_EC0_Factors();
  Init_Lkom_Factor_Rows();

  Set_Nachweis_Editor_Open(1);
  // Comes before the tree is built, because the tree takes its selection from the current records.
  Select_By_Numbers(record.word);
  Build_Nachweis_Tree(1);
  // Read before Place_Tree sets its own background, otherwise Close_Editor would restore the
  // editor's colour.
  int saved_colours[6] = {};
  if (TreeView* view = Nachweis_Tree_View()) getTreeViewColours(view, saved_colours);
  Place_Tree();

  Set_Windows_Break_Button(END_CANCEL);
  Set_MoveButton_ReturnCode(MOVED);
  Set_KeyboardBreakEvent_to_PS(KEY);
  Set_Windows_OK_Button(END_OK);
  Set_Prop_Sheet_Edit_Float_Auto_Mode();
  Activate_Prop_Sheet();
  // The page controls' pictures were drawn to cut their faces from: the
  // page area is cleared of them.
  Clear_Page_Area();
  Show_Info_Spot();

  // Tested only when the window stands, so the message appears above it and Close_Editor finds
  // everything it has to take down.
  if (No_Load_Structure()) {
    Close_Editor(saved_colours);
    return 0;
  }
  Show_Selected_Item();
  // With no check yet, the general settings open at once.
  if (!First_Nachweis()) Edit_Nachweis_Settings();

  int code;
  for (;;) {
    // Renewed before every wait, since the last event may have changed the lock or the current
    // object.
    Change_Activity_PS(6, e.delete_lock || Automatic_Rule_Current() ? -1 : 1);
    Change_Activity_PS(NE_COMMENT, Cur().check && Nachweis_Hook_A() ? 1 : -1);
    code = Edit_Prop_Sheet();
    // Must follow the wait directly: dialogs and pages started below place themselves by this
    // origin.
    e.ox = base_x + dx, e.oy = base_y + dy;
    if (code == END_CANCEL || code == END_OK) break;
    switch (code) {
      case 1: New_Nachweis_Dialog(); break;
      case 2: New_Extremierung_Dialog(); break;
      case 3: New_Lastkollektiv_Dialog(); break;
      case 4:
        // The factors are applied inside the step, so that the object is searched only after new
        // settings have taken effect on the rules.
        Run_Keeping_Page(
            [] {
              Edit_Nachweis_Settings();
              Apply_NAD_EC0_Factors();
            },
            true);
        break;
      case 5: Edit_Lkom_Generierung(nullptr); break;
      case 6: Delete_Nachweis_Object(); break;
      case 7: Show_Nachweis_State_Dialog(); break;
      case KEY: Key_Event(); break;
      case HELP: Helpview(Nachweis_Help_Key()); break;
      case MOVED:
        if (TreeView* view = Nachweis_Tree_View()) {
          // The view keeps its own displacement and has to learn the new one before it is redrawn.
          view->dx = dx, view->dy = dy;
          redrawTreeView(view);
        }
        break;
      case 47: case 48: case 49: case 50:
        Run_Keeping_Page(
            [code] {
              // Code 47 is entry 0. Count and callback are tested, so a button without a function
              // does nothing but apply the factors.
              if (code - 47 < Count_Nachweis_Editor_Buttons() && Nachweis_Editor_Buttons()[code - 47].callback)
                Nachweis_Editor_Buttons()[code - 47].callback();
              Apply_NAD_EC0_Factors();
            },
            false);
        break;
      default:
        // The page codes are tested first; of the rest only those above 50 go to the tree, and
        // others are ignored.
        if (code >= NE_CHECK_NUMBER && code <= NE_GEN_EDIT)
          Handle_Nachweis_Page_Event(code);
        else if (code > 50)
          if (TreeView* view = Nachweis_Tree_View()) updateTreeView(view, dx, dy, code);
        break;
    }
  }
  // The displacement goes into the stored centre, after cancel as well as after OK.
  place.cx += dx, place.cy += dy;
  Warn_Lkom_Count();
  // Hands back the first three numbers, for check, envelope rule and combination in the order
  // Select_By_Numbers reads them. This must happen before the state is reset below; word 4 is left
  // alone.
  if (code == END_OK && args)
    for (int k = 0; k < 3; ++k) args->word[1 + k] = e.numbers[k];
  Close_Editor(saved_colours);
  Reset_Nachweis_Editor_State();
  return code == END_OK ? 1 : 0;
}

// Without a record the default one is used, and no numbers are handed back.
int Edit_Nachweise_Default() { return Edit_Nachweise(nullptr); }
