// The main dialog "Verwaltung der Einwirkungen" (see einwirk_editor.h).
#include "stelvo/loadeditor/einwirk_editor.h"

#include <cstdio>

#include "platform/widgets/treeview.h"
#include "platform/widgets/views.h"
#include "platform/window/help.h"
#include "platform/window/zelkwin.h"
#include "stelvo/core/desktop_tools.h"
#include "stelvo/core/texttool.h"
#include "stelvo/dialogs/snapped_button.h"
#include "stelvo/dialogs/user_comment_dialog.h"
#include "stelvo/loadeditor/check_sheets.h"
#include "stelvo/loadeditor/delete_object.h"
#include "stelvo/loadeditor/editor_dialogs.h"
#include "stelvo/loadeditor/editor_hooks.h"
#include "stelvo/loadeditor/editor_sheet.h"
#include "stelvo/loadstruktur/einwirk_args.h"
#include "stelvo/loadstruktur/einwirkung_texts.h"
#include "stelvo/loadeditor/load_checks.h"
#include "stelvo/loadeditor/load_order.h"
#include "stelvo/loadstruktur/load_structure.h"
#include "stelvo/loadeditor/load_tree.h"
#include "stelvo/loadeditor/new_objects.h"
#include "stelvo/loadeditor/page_dispatch.h"
#include "stelvo/loadeditor/property_pages.h"
#include "stelvo/loadeditor/scheme_sheet.h"
#include "stelvo/nachweise/nachweis_module.h"

namespace {

enum { KEY_DELETE = 339, KEY_UP = 328, KEY_DOWN = 336 };

struct Bar_Button {
  int event;
  const char* tooltip;
};
// Left to right; the picture of the bar has one cell per button in this
// order, the import button's cell on a row of its own below the bar.
const Bar_Button BAR[] = {
    {EINW_SCHEMES, "speichern und laden"},
    {EINW_NEW_EINWIRKUNG, "eine neue\nEinwirkung\nhinzufügen"},
    {EINW_NEW_ORDNER, "einen neuen\nLastfallordner\nhinzufügen"},
    {EINW_NEW_LASTFALL, "einen neuen\nLastfall\nhinzufügen"},
    {EINW_NEW_IMPERFEKTION, "eine neue\nImperfektion\nhinzufügen"},
    {EINW_COMMENT, "benutzerdefinierte\nAnmerkungen"},
    {EINW_DELETE, "Objekt löschen"},
    {EINW_DISPLAY, "Darstellungseigenschaften\nder Einwirkungsattribute"},
    {EINW_OVERVIEW, "aktuelle\nLastfalleigenschaften\nim Überblick"},
    {EINW_RENUMBER, "Objekte neu\ndurchnumerieren"},
    {EINW_GROUP_NAMES, "Bezeichnungen der\nalternativen\nLastfallgruppen\nbearbeiten"},
    {EINW_CHECK, "Zustand überprüfen"},
    {EINW_CANCEL, "Bearbeitung\nabbrechen"},
    {EINW_HELP, "Hilfe"},
    {EINW_END, "Bearbeitung\nbeenden"},
    {EINW_IMPORT, "Lastfälle importieren"},
};
constexpr int BAR_CELLS = sizeof BAR / sizeof BAR[0];
// The bar's picture "Einwbuts.bmp": BAR_PICTURE_W x 2 * BAR_PICTURE_H, the
// bar on top, the import button's cell below it; a button's cell starts
// BAR_FIRST + BAR_STEP * its place from the picture's left edge.
constexpr int BAR_PICTURE_W = 616, BAR_PICTURE_H = 40;
constexpr int BAR_LEFT = 7, BAR_TOP = 25;  // the picture's place on the sheet
constexpr int BAR_FIRST = 5, BAR_STEP = 37, BUTTON_SIZE = 32;

// Where the tree lies on the sheet.
constexpr int TREE_X0 = 8, TREE_Y0 = 71, TREE_X1 = 326, TREE_Y1 = 520;
constexpr int FONT = 4096, FONT_BOLD = 0x11000;

// Kept between runs: where the user left the sheet and the assistant the
// host installed.
struct Editor_Kept {
  Editor_Sheet_Place place;
  void (*assistant)() = nullptr;
};

struct Session {
  int ox = 0, oy = 0;  // the layout's corner on the screen as opened
  int dx = 0, dy = 0;  // how far the user moved the sheet
  int buttons[BAR_CELLS] = {};
};

// What is kept between runs and the running session.
struct Editor_State {
  Editor_Kept kept;
  Session session;
};
Editor_State Z;

int On(bool b) { return b ? 1 : -1; }

bool Delete_Allowed() {
  const Einwirk_Args* a = Get_Editor_Args();
  const Load_Structure* s = Get_Load_Structure();
  const int f = a->flags;
  const bool keys = f & EARGS_LOCKED_KEYS;
  if (const EinwirkungNode* e = s->einwirkungen.current)
    return !(f & EARGS_LOCK_EINWIRKUNGEN) && !(keys && e->key == a->locked_einwirkung);
  if (s->ordner.current) return !(f & EARGS_LOCK_ORDNER);
  if (const LastfallNode* l = s->lastfaelle.current)
    return !(f & EARGS_LOCK_LASTFAELLE) && !(keys && l->key == a->locked_lastfall);
  if (const ImperfektionNode* m = s->imperfektionen.current)
    return !(f & EARGS_LOCK_IMPERFEKTIONEN) && !(keys && m->key == a->locked_imperfektion);
  return Ohne_Nachweis_Page_Shown();
}

// The remark switch of the current object's kind.
bool Comment_Allowed() {
  const Load_Structure* s = Get_Load_Structure();
  if (s->einwirkungen.current) return s->comment_switches[0];
  if (s->ordner.current) return s->comment_switches[1];
  if (s->lastfaelle.current) return s->comment_switches[2];
  if (s->imperfektionen.current) return s->comment_switches[3];
  return false;
}

void Apply_Bar_Activity() {
  for (int k = 0; k < BAR_CELLS; ++k)
    if (Z.session.buttons[k]) Change_Activity_PS(Z.session.buttons[k], Einwirk_Editor_Button_Activity(BAR[k].event));
}

void Draw_Bar() {
  const int x = Z.session.ox + BAR_LEFT, y = Z.session.oy + BAR_TOP;
  const bool import = Get_Load_Structure()->import_function != nullptr;
  pxDrawPartialTransparentDIB("Einwbuts.bmp", 0, 0, BAR_PICTURE_W - 1, BAR_PICTURE_H - 1, x, y,
                              x + BAR_PICTURE_W - 1, y + BAR_PICTURE_H - 1, 201, -1, -1, 0, 0);
  for (int k = 0; k < BAR_CELLS; ++k) {
    Z.session.buttons[k] = 0;
    const int bx = x + BAR_FIRST + BAR_STEP * k, by = y + (BAR_PICTURE_H - BUTTON_SIZE) / 2;
    if (BAR[k].event == EINW_IMPORT) {
      if (!import) continue;
      const int sy = BAR_PICTURE_H + (by - y);  // the cell in the row below the bar
      pxDrawPartialTransparentDIB("Einwbuts.bmp", bx - x, sy, bx - x + BUTTON_SIZE - 1, sy + BUTTON_SIZE - 1, bx, by,
                                  bx + BUTTON_SIZE - 1, by + BUTTON_SIZE - 1, 201, -1, -1, 0, 0);
    }
    Z.session.buttons[k] = Add_Snapped_Button(
        bx, by, BUTTON_SIZE, BUTTON_SIZE, Einwirk_Editor_Button_Activity(BAR[k].event), BAR[k].event, BAR[k].tooltip);
  }
}

void Place_Tree() {
  placeTreeViewInSheet(Get_Load_Tree(), Z.session.ox + TREE_X0, Z.session.oy + TREE_Y0, Z.session.ox + TREE_X1,
                       Z.session.oy + TREE_Y1, EINW_TREE, Load_Tree_Event, Nearest_Color_Index(255, 251, 240));
}

// The note that design checks exist already, on the page area until a page
// is shown: the picture centred at the top, the stressed line and the
// explanation below it (the page is too narrow for both side by side).
void Show_Checks_Note() {
  if (Count_Nachweise_Module() <= 0) return;
  const int left = Z.session.ox + EINW_PAGE_SHIFT + 268, top = Z.session.oy + 90;
  const int px = Z.session.ox + EINW_PAGE_SHIFT + 388;
  pxDrawTransparentDIB("infospot.bmp", px, top, px + 31, top + 31, 0, 0, 0, 255, 255);
  Draw_Funny_Text_to_PS(left, top + 55, "Es sind bereits Nachweise definiert!", FONT_BOLD, BLACK_CI);
  int y = top + 80;
  for (const char* line : {"Wenn Sie bei den Einwirkungen und", "Lastfällen strukturelle oder inhaltliche",
                           "Änderungen vornehmen, sollten Sie die", "Extremalbildungsvorschriften und",
                           "Lastkollektive der bereits beschriebenen", "Nachweise überprüfen."}) {
    Draw_Funny_Text_to_PS(left, y, line, FONT, BLACK_CI);
    y += 15;
  }
}

// The item selected by the record's keys (the tree marked it while it was
// built) becomes current with its page.
void Show_Selected_Item() {
  TreeView* tree = Get_Load_Tree();
  if (!tree || !getTreeViewSelection(tree)) return;
  Show_Tree_Item_Object(getTreeViewItem(tree, getTreeViewSelection(tree)));
}

void Run_Assistant_For_Empty_Model() {
  if (Get_Load_Structure()->einwirkungen.count > 0) return;
  if (Z.kept.assistant) Z.kept.assistant();
  Set_Einwirkung_Typ_Labels(0);
}

// The tree built again with the new node's item shown and its page, the
// input focus in its name field.
template <class Node>
void Show_New(Node* node, void (*show)(Node*)) {
  if (!node) return;
  if (auto leave = Get_Editor_Page_Hooks()->leave_page) leave();
  Rebuild_Load_Tree(1);
  show(node);
  if (auto focus = Get_Editor_Page_Hooks()->focus_name) focus();
}

// Cursor up or down: the tree row above or below the selected one.
void Step_Tree_Row(int step) {
  TreeView* view = Get_Load_Tree();
  const int to = TreeViewRowFromSelection(view, step);
  if (!to) return;
  showTreeViewElement(view, to, 1);
  Show_Tree_Item_Object(getTreeViewItem(view, to));
}

void Key_Event() {
  // The key of this event is the newest one queued.
  int key = 0;
  while (hitkey() != -1) key = getkey();
  if (key == KEY_DELETE) {
    // The key honours the button's lock.
    if (Delete_Allowed()) Delete_Current_Object();
  } else if (key == KEY_UP || key == KEY_DOWN) {
    Step_Tree_Row(key == KEY_UP ? -1 : 1);
  }
}

void Edit_Comment() {
  if (!Comment_Allowed()) return;
  Load_Structure* s = Get_Load_Structure();
  char title[128];
  char** comment = nullptr;
  if (EinwirkungNode* e = s->einwirkungen.current) {
    std::snprintf(title, sizeof title, "Anmerkungen zur Einwirkung %d: %s", e->number, Trim_Copy(e->name));
    comment = &e->comment;
  } else if (LastfallordnerNode* o = s->ordner.current) {
    std::snprintf(title, sizeof title, "Anmerkungen zum Lastfallordner %s", Trim_Copy(o->name));
    comment = &o->comment;
  } else if (LastfallNode* l = s->lastfaelle.current) {
    std::snprintf(title, sizeof title, "Anmerkungen zum Lastfall %d: %s", l->number, Trim_Copy(l->name));
    comment = &l->comment;
  } else if (ImperfektionNode* m = s->imperfektionen.current) {
    std::snprintf(title, sizeof title, "Anmerkungen zur Imperfektion %d: %s", m->number, Trim_Copy(m->name));
    comment = &m->comment;
  }
  if (comment) *comment = User_Comment_Dialog(*comment, title);
}

void Handle_Event(int code) {
  Load_Structure* s = Get_Load_Structure();
  const Editor_Page_Hooks* pages = Get_Editor_Page_Hooks();
  switch (code) {
    case EINW_SCHEMES: Edit_Load_Schemes(); break;
    case EINW_NEW_EINWIRKUNG: Show_New(Editor_New_Einwirkung(), Show_Einwirkung_Object); break;
    case EINW_NEW_ORDNER: Show_New(Editor_New_Lastfallordner(), Show_Ordner_Object); break;
    case EINW_NEW_LASTFALL: Show_New(Editor_New_Lastfall(), Show_Lastfall_Object); break;
    case EINW_NEW_IMPERFEKTION: Show_New(Editor_New_Imperfektion(), Show_Imperfektion_Object); break;
    case EINW_DELETE: Delete_Current_Object(); break;
    case EINW_RENUMBER: Renumber_Objects(); break;
    case EINW_OVERVIEW: Show_Lastfall_Overview(); break;
    case EINW_CHECK: Show_Check_Status(); break;
    case EINW_HELP: Helpview(s->help_key); break;
    case EINW_IMPORT:
      if (s->import_function) {
        s->import_function(Z.session.ox + Z.session.dx, Z.session.oy + Z.session.dy);
        Rebuild_Load_Tree(1);
      }
      break;
    case EINW_GROUP_NAMES: Edit_Alternativgruppen_Namen(); break;
    case EINW_DISPLAY: Edit_Darstellungsoptionen(); break;
    case EINW_MOVED:
      if (TreeView* view = Get_Load_Tree()) {
        view->dx = Z.session.dx, view->dy = Z.session.dy;
        redrawTreeView(view);
      }
      break;
    case EINW_KEY: Key_Event(); break;
    case EINW_COMMENT: Edit_Comment(); break;
    default:
      if (code >= EINW_FIRST_PAGE_EVENT && code <= EINW_LAST_PAGE_EVENT) {
        if (pages->handle_page_event) pages->handle_page_event(code);
      } else if (code >= EINW_TREE) {
        if (TreeView* view = Get_Load_Tree()) updateTreeView(view, Z.session.dx, Z.session.dy, code);
      }
      break;
  }
}

// The display standard of the model is one of the offered ones: the first
// offered one (-1 when none is offered) in place of any other.
void Take_Offered_Norm() {
  const int* norms = nullptr;
  const int n = Offered_Norms(&norms);
  Load_Structure* s = Get_Load_Structure();
  const int place = Offered_Place(norms, n, s->norm);
  s->norm = place >= 0 ? norms[place] : -1;
}

void Define_Sheet(int full_screen) {
  int x0, y0, x1, y1, ox, oy;
  if (full_screen) {
    pxFgc(MENUE_CI);
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    x0 = 0, y0 = 0, x1 = NPIXEL_X - 1, y1 = NPIXEL_Y - 1;
    ox = (NPIXEL_X - EINW_SHEET_WIDTH) / 2, oy = (NPIXEL_Y - EINW_SHEET_HEIGHT) / 2;
  } else {
    Place_Sheet(Z.kept.place, EINW_SHEET_WIDTH, EINW_SHEET_HEIGHT, &x0, &y0, &x1, &y1);
    ox = x0, oy = y0;
  }
  Define_Prop_Sheet(x0, y0, x1, y1, !full_screen, 0, "Verwaltung der Einwirkungen", 120, 0);
  Set_Einwirk_Editor_Origin(ox, oy);
}

}  // namespace

int Einwirk_Editor_Button_Activity(int event) {
  const Einwirk_Args* a = Get_Editor_Args();
  const Load_Structure* s = Get_Load_Structure();
  const int f = a->flags;
  const int* list = nullptr;
  switch (event) {
    case EINW_SCHEMES: return On(!(f & EARGS_NO_SCHEMES));
    case EINW_NEW_EINWIRKUNG: return On(!(f & EARGS_LOCK_EINWIRKUNGEN));
    case EINW_NEW_ORDNER: return On(!(f & EARGS_LOCK_ORDNER));
    case EINW_NEW_LASTFALL:
      if (f & EARGS_LOCK_LASTFAELLE) return -1;
      if (f & EARGS_NEED_EINWIRKUNG)
        return On(s->einwirkungen.current || s->ordner.current || s->lastfaelle.current);
      return 1;
    case EINW_NEW_IMPERFEKTION: return On(!(f & EARGS_LOCK_IMPERFEKTIONEN) && s->imperfektion_types != 0);
    case EINW_COMMENT: return On(Comment_Allowed());
    case EINW_DELETE: return On(Delete_Allowed());
    case EINW_DISPLAY: return On(Offered_Norms(&list) >= 2);
    case EINW_OVERVIEW:
    case EINW_CHECK: return On(s->lastfaelle.count > 0);
    case EINW_RENUMBER: return On(s->einwirkungen.count + s->lastfaelle.count + s->imperfektionen.count > 0);
    case EINW_IMPORT: return s->import_function ? 1 : 0;
    default: return 1;
  }
}

void Einwirk_Editor_Origin(int* x, int* y) {
  *x = Z.session.ox + Z.session.dx;
  *y = Z.session.oy + Z.session.dy;
}

void Set_Einwirk_Editor_Origin(int x, int y) {
  Z.session.ox = x, Z.session.oy = y;
  Z.session.dx = Z.session.dy = 0;
  Prop_Sheet_Displacement(&Z.session.dx, &Z.session.dy);
}

void Set_Einwirk_Editor_Assistant(void (*assistant)()) { Z.kept.assistant = assistant; }

int Edit_Einwirkungen(Einwirk_Args* args) {
  // 1. The record, with locked keys only where it says they apply.
  Einwirk_Args record = args ? *args : *Default_Einwirk_Args();
  if (!(record.flags & EARGS_LOCKED_KEYS))
    record.locked_einwirkung = record.locked_lastfall = record.locked_imperfektion = -1;
  Set_Editor_Args(&record);
  Set_Selected_Einwirkung(record.selected_einwirkung);
  Set_Selected_Lastfall(record.selected_lastfall);
  Set_Selected_Imperfektion(record.selected_imperfektion);
  Take_Offered_Norm();
  Clear_Current_Objects();
  Clear_Ohne_Nachweis_Page_Shown();

  // 2. The sheet and its bar.
  const int full_screen = record.flags & EARGS_FULL_SCREEN;
  Define_Sheet(full_screen);
  Draw_Bar();
  // 3. The pages' controls and the tree.
  if (auto create = Get_Editor_Page_Hooks()->create_pages) create();
  Build_Load_Tree(1);
  Place_Tree();
  // 4. The load pictures of every load case.
  Apply_Lastfall_Mark_Callback();
  // 5. The sheet-wide codes.
  Set_Windows_Break_Button(EINW_CANCEL);
  Set_MoveButton_ReturnCode(EINW_MOVED);
  Set_KeyboardBreakEvent_to_PS(EINW_KEY);
  Set_ShortKeyOK_Returnvalue(EINW_END);
  Apply_Bar_Activity();
  Activate_Prop_Sheet();
  // 6. - 9.
  Show_Checks_Note();
  Show_Selected_Item();
  Run_Assistant_For_Empty_Model();
  Apply_KLED_Auto();

  int code;
  for (;;) {
    Apply_Bar_Activity();
    code = Edit_Prop_Sheet();
    if (code == EINW_CANCEL || code == EINW_END) break;
    Handle_Event(code);
  }

  if (!full_screen)
    Remember_Sheet_Place(&Z.kept.place, Z.session.ox, Z.session.oy, EINW_SHEET_WIDTH, EINW_SHEET_HEIGHT, Z.session.dx,
                         Z.session.dy);
  Warn_Lastfall_Limit();
  Clear_Tree_Items(0);
  if (TreeView* view = Get_Load_Tree()) deactivateTreeView(view);
  if (auto release = Get_Editor_Page_Hooks()->release_pages) release();
  Undefine_Prop_Sheet();
  Delete_Load_Tree();
  if (code == EINW_END && args) {
    args->selected_einwirkung = Get_Selected_Einwirkung();
    args->selected_lastfall = Get_Selected_Lastfall();
    args->selected_imperfektion = Get_Selected_Imperfektion();
  }
  Set_Editor_Args(nullptr);
  Clear_Current_Objects();
  Clear_Ohne_Nachweis_Page_Shown();
  Z.session = Session{};
  return code == EINW_END ? 1 : 0;
}

int Edit_Einwirkungen_Default() { return Edit_Einwirkungen(nullptr); }
