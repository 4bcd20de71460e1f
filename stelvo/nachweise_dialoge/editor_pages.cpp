// Shared operations of the check editor's pages (see editor_pages.h).
#include "stelvo/nachweise_dialoge/editor_pages.h"

#include <cstdlib>
#include <vector>

#include "platform/widgets/treeview.h"
#include "platform/widgets/views.h"
#include "platform/window/zelkwin.h"
#include "stelvo/core/alloc.h"
#include "stelvo/dialogs/snapped_button.h"
#include "stelvo/dialogs/view_area.h"
#include "stelvo/nachweise/check_objects.h"
#include "stelvo/nachweise_dialoge/editor_pictures.h"
#include "stelvo/nachweise_dialoge/editor_state.h"
#include "stelvo/nachweise/nachweis_module.h"
#include "stelvo/nachweise_dialoge/nachweis_tree.h"
#include "stelvo/nachweise/nachweis_typen.h"
#include "stelvo/nachweise_dialoge/object_pages.h"
#include "stelvo/nachweise_dialoge/object_selection.h"

namespace {

// Puts four pages (check, envelope rule, combination, generation rule) on one shared area of a
// sheet and keeps at most the wanted one active. The controls are created once, bound to the
// buffers of the single editor state, and are then switched by activity. Closing a page also drops
// its pointer in the current records, and most operations here do nothing while that pointer is
// null. Combination lines travel from the record into the table and back, with one value per row
// derived from the table mode. Add_Combination_Page_Controls has to run first, since it stores the
// origin on which the other positions rest.
Nachweis_Editor& E() { return *Nachweis_Editor_State(); }
Nachweis_Current& Cur() { return *Nachweis_Current_Records(); }

// Table columns of the combination page.
enum { COL_CASE = 0, COL_PSI = 1, COL_GAMMA = 2, COL_FACTOR = 3 };

// The combination page's buttons, on the faces of their picture: code,
// place, size and tooltip.
struct Face_Button {
  int code, x, y, width, height;
  const char* tooltip;
};
const Face_Button COMBINATION_BUTTONS[] = {
    {NE_LKOM_NEXT, 556, 181, 18, 22, "nächstes\nLastkollektiv\nbearbeiten"},
    {NE_LKOM_PREVIOUS, 574, 181, 18, 22, "vorangegangenes\nLastkollektiv\nbearbeiten"},
    {NE_LKOM_DUPLICATE, 556, 204, 36, 26, "Lastkollektiv duplizieren"},
    {NE_LKOM_OVERVIEW, 556, 233, 36, 36, "Übersicht über alle\nLastkollektive zum\naktuellen Nachweis"},
    {NE_LKOM_FILL, 556, 275, 36, 28, "Tabelleninhalt (neu) erzeugen"},
    {NE_LKOM_MODE_0, 556, 318, 36, 23, "Tabelle nicht bearbeiten"},
    {NE_LKOM_MODE_1, 556, 343, 36, 23, "\xB8/\xC0-Spalten bearbeiten" /* psi, gamma */},
    {NE_LKOM_MODE_2, 556, 368, 36, 23, "Faktor-Spalte bearbeiten\n(mit Auswirkung auf \xB8)" /* psi */},
    {NE_LKOM_MODE_3, 556, 393, 36, 23, "Faktor-Spalte bearbeiten\n(mit Auswirkung auf \xC0)" /* gamma */},
};
// The generation-rule page's two buttons on the panel of its picture, which
// lies at (300, 300) of the page with the faces at (20, 16) and (172, 16).
const Face_Button GENERATION_BUTTONS[] = {
    {NE_GEN_LIST, 320, 316, 48, 48, "Lastkollektive\nauflisten"},
    {NE_GEN_EDIT, 472, 316, 48, 48, "Generierungsvorschrift\nbearbeiten"},
};

void Set_Activity(std::initializer_list<int> codes, int activity) {
  for (int c : codes) Change_Activity_PS(c, activity);
}

// The factor was edited and `follows` takes factor / other; where the other
// is 0 it becomes 1 and `follows` takes the factor.
void Factor_Follows(double& follows, double& other, double factor) {
  // Keeps psi * gamma equal to the factor and avoids a division by 0. A factor of 1.2 with the
  // other at 1.5 gives 0.8; a factor of 1.35 with the other at 0 gives 1.35 and sets the other to
  // 1.
  if (other == 0)
    other = 1, follows = factor;
  else
    follows = factor / other;
}

void Forget_Current_Numbers() {
  // -1 marks a kind without a remembered number.
  for (int& n : E().numbers) n = -1;
}

}  // namespace

void Add_Combination_Page_Controls(int x, int y) {
  // Page_X and Page_Y add this origin, so it must be set before the first control is placed.
  // Add_Object_Page_Controls relies on it too and does not set it.
  E().ox = x, E().oy = y;
  Add_Float_to_PS(Page_X(273), Page_Y(101), 0, NE_LKOM_NUMBER, 3, "%3.0f", &E().lkom_number);
  const int name = Add_Text_to_PS(Page_X(331), Page_Y(101), 0, NE_LKOM_NAME, 30, E().lkom_name);
  Set_Text_Button_to_ScrollMode(name, 30);
  const int table = Add_Tabel_to_PS(NE_LKOM_TABLE, 12, 0);
  // Columns are addressed by their order of creation, so these four must stay in the order
  // COL_CASE, COL_PSI, COL_GAMMA, COL_FACTOR.
  Add_Doub_Column_to_Tabel(table, Page_X(280), Page_Y(182), 4, "%3.0f");
  Add_Doub_Column_to_Tabel(table, Page_X(334), Page_Y(182), 6, "%5.3f");
  Add_Doub_Column_to_Tabel(table, Page_X(401), Page_Y(182), 6, "%5.3f");
  Add_Doub_Column_to_Tabel(table, Page_X(480), Page_Y(182), 6, "%5.3f");
  // An edit in whichever column reports the same code, which suits Store_Combination_Table: it
  // reads back whole rows, not single cells.
  for (int c = 0; c < 4; ++c) Set_Tabel_Column_ReturnCode(table, c, NE_LKOM_TABLE);
  Draw_Nachweis_Picture(NCHW_LKOM_PICTURE, Page_X(557), Page_Y(182), NCHW_LKOM_PICTURE_W, NCHW_LKOM_PICTURE_H);
  for (const Face_Button& b : COMBINATION_BUTTONS)
    Add_Snapped_Button(Page_X(b.x), Page_Y(b.y), b.width, b.height, 0, b.code, b.tooltip);
  Frame_Page_Area();
}

// The controls of the three pages overlap, for example each number field sits at (273, 101). Two
// pages must therefore not be active together, which Hide_Pages takes care of when a page opens.
void Add_Object_Page_Controls() {
  Nachweis_Editor& e = E();
  // Check page.
  Add_Float_to_PS(Page_X(273), Page_Y(101), 0, NE_CHECK_NUMBER, 4, "%4.0f", &e.check_number);
  const int name = Add_Text_to_PS(Page_X(331), Page_Y(101), 0, NE_CHECK_NAME, 26, e.check_name);
  // The field is 26 wide but scrolls up to 50 characters; check_name has 51 bytes, which leaves
  // one for the terminator.
  Set_Text_Button_to_ScrollMode(name, 50);
  Add_Logical_Button_to_PS(Page_X(560), Page_Y(103), 0, NE_CHECK_ACTIVE, &e.check_active, 0, 0, nullptr, nullptr);
  // The help of the check's type: the page asks for the type's key itself.
  Add_Single_Button_to_PS(Page_X(560), Page_Y(136), 0, NE_CHECK_HELP, "?", nullptr, 0);
  Add_Single_Button_to_PS(Page_X(440), Page_Y(168), 0, NE_CHECK_OPTIONS, nullptr, SYMBOLIC_MORE_RASTER, 0);
  // One row per object list, 26 pixels apart, so the last lies at y = 338 + 52 = 390. The row
  // number k is added to both code bases and indexes the buffer, so codes 19 to 21 and 22 to 24
  // must stay consecutive.
  for (int k = 0; k < 3; ++k) {
    const int list = Add_Stringlist_to_PS(Page_X(273), Page_Y(338 + 26 * k), 0, NE_MODE_1 + k, 31, 1, 4, &e.selection[k]);
    Fill_Stringlist_of_PS(list, BLACK_CI, " ");
    Add_Single_Button_to_PS(Page_X(560), Page_Y(338 + 26 * k), 0, NE_PICK_1 + k, nullptr, SYMBOLIC_MORE_RASTER, 0);
  }
  // The handle is kept because Hide_Check_Page clears and deactivates the area through it; the
  // area starts inactive like the controls.
  e.check_area = Define_Scrollable_View_Area(Page_X(275), Page_Y(195), Page_X(570), Page_Y(410), 0, 1);
  Set_View_Area_Activity(e.check_area, 0);

  // Envelope-rule page.
  Add_Float_to_PS(Page_X(273), Page_Y(101), 0, NE_EXTR_NUMBER, 4, "%4.0f", &e.extr_number);
  Add_Text_to_PS(Page_X(331), Page_Y(101), 0, NE_EXTR_NAME, 30, e.extr_name);
  // Both buttons are bound to extr_kind, which is 1 for the standard rule and 2 for a user-defined
  // one.
  const int standard = Add_Alternativ_Button_to_PS(Page_X(330), Page_Y(170), 0, NE_EXTR_STANDARD, 1, &e.extr_kind, 1);
  Add_Aligned_Connected_Text_to_Button_of_PS(standard, "standard", 4096, 2);
  const int user = Add_Alternativ_Button_to_PS(Page_X(420), Page_Y(170), 0, NE_EXTR_USER, 1, &e.extr_kind, 2);
  Add_Aligned_Connected_Text_to_Button_of_PS(user, "benutzerdefiniert", 4096, 2);
  const int more = Add_Single_Button_to_PS(Page_X(560), Page_Y(168), 0, NE_EXTR_MORE, nullptr, SYMBOLIC_MORE_RASTER, 0);
  Set_Comment_to_Button_PS(more, "benutzerdefinierte\nExtremierungen erzeugen");
  const int table = Add_Tabel_to_PS(NE_EXTR_TABLE, 8, 0);
  Add_Doub_Column_to_Tabel(table, Page_X(296), Page_Y(268), 4, "%3.0f");
  // The extra 6 pixels set the last two columns apart as a pair: x is 341 and 392, then 449 and
  // 500.
  for (int c = 0; c < 4; ++c) Add_Doub_Column_to_Tabel(table, Page_X(341 + 51 * c + (c >= 2 ? 6 : 0)), Page_Y(268), 5, "%4.2f");
  for (int c = 0; c < 5; ++c) Set_Tabel_Column_ReturnCode(table, c, NE_EXTR_TABLE);
  Set_Column_Deactiv_Color(table, BLACK_CI);

  // Generation-rule page.
  Add_Float_to_PS(Page_X(273), Page_Y(101), 0, NE_GEN_NUMBER, 3, "%3.0f", &e.gen_number);
  Add_Text_to_PS(Page_X(331), Page_Y(101), 0, NE_GEN_NAME, 30, e.gen_name);
  Draw_Generation_Page_Panel();
  for (const Face_Button& b : GENERATION_BUTTONS)
    Add_Snapped_Button(Page_X(b.x), Page_Y(b.y), b.width, b.height, 0, b.code, b.tooltip);
}

// The panel lies inside the rectangle that Clear_Page_Area paints over, so it has to be drawn
// again after the area was cleared for this page.
void Draw_Generation_Page_Panel() {
  Draw_Nachweis_Picture(NCHW_RULE_PICTURE, Page_X(300), Page_Y(300), NCHW_RULE_PICTURE_W, NCHW_RULE_PICTURE_H);
}

namespace {
// A page that closes is no longer the one shown.
void Page_Closed(int kind) {
  // The test is needed because Hide_Pages also hides pages that merely have a current object;
  // closing such a page must not reset the mark of another one.
  if (E().open_page == kind) E().open_page = -1;
}

void Hide_Check_Page() {
  Set_Activity({NE_CHECK_NUMBER, NE_CHECK_NAME, NE_CHECK_ACTIVE, NE_CHECK_HELP, NE_CHECK_OPTIONS, NE_MODE_1, NE_MODE_2,
                NE_MODE_3, NE_PICK_1, NE_PICK_2, NE_PICK_3},
               0);
  // check_area is -1 as long as no view area was created.
  if (E().check_area >= 0) {
    Clear_Scrollable_View_Area(E().check_area);
    Set_View_Area_Activity(E().check_area, 0);
  }
  // Drops the reference without freeing the check. From here on the object list functions find no
  // current check and return at once.
  Cur().check = nullptr;
  Page_Closed(NACHWEIS_ITEM_CHECK);
}

void Hide_Envelope_Page() {
  Set_Activity({NE_EXTR_NUMBER, NE_EXTR_NAME, NE_EXTR_STANDARD, NE_EXTR_USER, NE_EXTR_MORE, NE_EXTR_TABLE}, 0);
  Cur().extr = nullptr;
  Page_Closed(NACHWEIS_ITEM_EXTR);
}

void Hide_Combination_Page() {
  Set_Activity({NE_LKOM_NUMBER, NE_LKOM_NAME, NE_LKOM_TABLE, NE_LKOM_NEXT, NE_LKOM_PREVIOUS, NE_LKOM_DUPLICATE,
                NE_LKOM_OVERVIEW, NE_LKOM_MODE_0, NE_LKOM_FILL, NE_LKOM_MODE_1, NE_LKOM_MODE_2, NE_LKOM_MODE_3},
               0);
  // Store_Combination_Table and Show_Neighbour_Lastkollektiv do nothing once this is null, so
  // edits have to be stored before the page is hidden.
  Cur().lkom = nullptr;
  Page_Closed(NACHWEIS_ITEM_LKOM);
}

void Hide_Generation_Page() {
  Set_Activity({NE_GEN_NUMBER, NE_GEN_NAME, NE_GEN_LIST, NE_GEN_EDIT}, 0);
  Cur().gen = nullptr;
  Page_Closed(NACHWEIS_ITEM_GEN);
}

// Hides every page but the one of the kind `keep` that is open or whose
// object is current, leaving the page area as it is; true when one was.
bool Hide_Pages(int keep) {
  // Indexed by the tree's item kind, so the order must be check, envelope rule, combination,
  // generation rule, as in `current` below.
  static void (*const HIDE[4])() = {Hide_Check_Page, Hide_Envelope_Page, Hide_Combination_Page, Hide_Generation_Page};
  const Nachweis_Current& cur = Cur();
  const bool current[4] = {cur.check != nullptr, cur.extr != nullptr, cur.lkom != nullptr, cur.gen != nullptr};
  bool hidden = false;
  // Either sign is enough, since a page can be open without a current object and an object can be
  // current without its page. A keep of -1 matches no kind, so all four are considered.
  for (int k = 0; k < 4; ++k)
    if (k != keep && (current[k] || E().open_page == k)) {
      HIDE[k]();
      hidden = true;
    }
  return hidden;
}

}  // namespace

void Close_Nachweis_Pages(int keep) {
  // If nothing had to be hidden, the drawing in the page area stays untouched.
  if (Hide_Pages(keep)) Clear_Page_Area();
}

void Open_Nachweis_Page(int kind, int number) {
  // Must come before open_page changes: an old page without a current object is recognised by
  // open_page alone and would otherwise keep its controls.
  Hide_Pages(kind);
  E().open_page = kind;
  // Cleared even if no page was hidden, because reopening the same kind for another object also
  // needs an empty area.
  Clear_Page_Area();
  // Just the shown kind keeps a number: kind 2 with number 7 gives -1, -1, 7, -1.
  for (int k = 0; k < 4; ++k) E().numbers[k] = k == kind ? number : -1;
}

void Show_Nachweis_Hint() {
  Hide_Pages(-1);
  Clear_Page_Area();
  Page_Text(322, 145, "Klicken Sie auf den nebenstehend");
  Page_Text(322, 160, "dargestellten Button, um einen");
  Page_Text(322, 175, "neuen Nachweis zu erzeugen.");
  // The new-check button's face (the first of the bar's strip) with an
  // arrow from the text to it.
  pxDrawPartialTransparentDIB(NCHW_BAR_PICTURE, 0, 0, NCHW_BAR_FACE_W - 1, NCHW_BAR_FACE_H - 1, Page_X(272),
                              Page_Y(141), Page_X(272) + NCHW_BAR_FACE_W - 1, Page_Y(141) + NCHW_BAR_FACE_H - 1, 201,
                              -1, 192, 192, 192);
  pxFgc(BLACK_CI);
  // The shaft runs left to the tip at x = 307, followed by two head strokes. The face covers x =
  // 272 to 303, so the tip ends 4 pixels beside it.
  pxLine(Page_X(317), Page_Y(156), Page_X(307), Page_Y(156));
  pxLine(Page_X(311), Page_Y(152), Page_X(307), Page_Y(156));
  pxLine(Page_X(311), Page_Y(160), Page_X(307), Page_Y(156));
  // The second hint makes sense only if there is a check to click on. Its arrow ends at x = 266,
  // near the left edge of the page area, and so points towards the tree.
  if (First_Nachweis()) {
    Page_Text(322, 220, "Klicken Sie im Baumfenster auf einen");
    Page_Text(322, 235, "der bereits eingerichteten Nachweise,");
    Page_Text(322, 250, "um dessen Eigenschaften zu bearbeiten.");
    pxLine(Page_X(317), Page_Y(231), Page_X(266), Page_Y(231));
    pxLine(Page_X(272), Page_Y(227), Page_X(266), Page_Y(231));
    pxLine(Page_X(272), Page_Y(235), Page_X(266), Page_Y(231));
  }
  pxFlsh();
  // Hiding the pages leaves the remembered numbers as they were, so they are reset separately.
  Forget_Current_Numbers();
  E().delete_lock = 1;
}

void Fill_Combination_Table(const LastkollektivNode* l) {
  // Rows are only written from 0 up to the line count, so old rows have to go first; going from 5
  // lines to 3 would otherwise leave two behind. A null combination or one without lines gives an
  // empty table.
  Destroy_Tabel_Contents(NE_LKOM_TABLE);
  for (int k = 0; l && l->lines && k < l->line_count; ++k) {
    const Lastkollektivfaktor& f = l->lines[k];
    Fill_Doub_Column_of_Tabel(NE_LKOM_TABLE, COL_CASE, k, f.lastfall);
    Fill_Doub_Column_of_Tabel(NE_LKOM_TABLE, COL_PSI, k, f.psi);
    Fill_Doub_Column_of_Tabel(NE_LKOM_TABLE, COL_GAMMA, k, f.gamma);
    Fill_Doub_Column_of_Tabel(NE_LKOM_TABLE, COL_FACTOR, k, f.factor);
  }
  Re_Check_Tabel(NE_LKOM_TABLE);
}

void Set_Combination_Table_Mode(int mode) {
  // An unknown mode falls back to 0. The stored value also decides in Store_Combination_Table
  // which of the three numbers is recomputed.
  if (mode < 0 || mode > 3) mode = 0;
  E().table_mode = mode;
  const int background = EDIT_BG_CI;
  // Per mode: activity of the columns (1 editable), and the column drawn in
  // the background colour (-1 none).
  static const int ACTIVE[4][4] = {{0, 0, 0, 0}, {1, 1, 1, 0}, {1, 0, 0, 1}, {1, 0, 0, 1}};
  // The hidden column is the one the mode derives: the factor in mode 1, psi in mode 2 and gamma
  // in mode 3. Its text is still in the table and merely takes the background colour.
  static const int HIDDEN[4] = {-1, COL_FACTOR, COL_PSI, COL_GAMMA};
  int activity[4], colour[4];
  for (int c = 0; c < 4; ++c) {
    activity[c] = ACTIVE[mode][c] ? 1 : -1;
    colour[c] = c == HIDDEN[mode] ? background : BLACK_CI;
  }
  Set_Tabel_Columns_Activity(NE_LKOM_TABLE, 4, activity, colour);
  static const int BUTTON[4] = {NE_LKOM_MODE_0, NE_LKOM_MODE_1, NE_LKOM_MODE_2, NE_LKOM_MODE_3};
  // The button of the current mode gets -1 and the others 1. This makes buttons active, so the
  // function belongs to a combination page that is being shown; after Hide_Combination_Page it
  // would bring them back.
  for (int m = 0; m < 4; ++m) Change_Activity_PS(BUTTON[m], m == mode ? -1 : 1);
}

void Store_Combination_Table() {
  LastkollektivNode* l = Cur().lkom;
  if (!l) return;
  // Length and scroll position are read first, because the refill at the end destroys the table
  // contents.
  const int rows = Inquire_Tabel_Length(NE_LKOM_TABLE);
  const int scroll = Inquire_Tabel_Scroll(NE_LKOM_TABLE);
  // Pointer and count are reset right after the free, so a failed allocation leaves a valid
  // combination without lines. Pointers into the old lines are invalid from here on.
  QMUFree(QMU_TAG, l->lines);
  l->lines = nullptr;
  l->line_count = 0;
  if (rows > 0) {
    l->lines = static_cast<Lastkollektivfaktor*>(QMUMalloc(QMU_TAG, sizeof(Lastkollektivfaktor) * rows));
    if (l->lines) {
      for (int r = 0; r < rows; ++r) {
        Lastkollektivfaktor& f = l->lines[r];
        f.lastfall = static_cast<int>(Get_Doub_Column_of_Tabel(NE_LKOM_TABLE, COL_CASE, r));
        f.psi = Get_Doub_Column_of_Tabel(NE_LKOM_TABLE, COL_PSI, r);
        f.gamma = Get_Doub_Column_of_Tabel(NE_LKOM_TABLE, COL_GAMMA, r);
        f.factor = Get_Doub_Column_of_Tabel(NE_LKOM_TABLE, COL_FACTOR, r);
        // The kind of the former lines is not carried over; each stored row gets 0.
        f.kind = 0;
        // With psi 0.8 and gamma 1.5, mode 1 stores the factor 1.2. Changing that factor to 1.35
        // gives psi 0.9 in mode 2, or gamma 1.6875 in mode 3. Mode 0 keeps the three values as
        // read.
        switch (E().table_mode) {
          case 1:
            f.factor = f.psi * f.gamma;
            break;
          case 2:
            Factor_Follows(f.psi, f.gamma, f.factor);
            break;
          case 3:
            Factor_Follows(f.gamma, f.psi, f.factor);
            break;
          default:
            break;
        }
      }
      // Set only after the rows are filled, so the count never covers unwritten lines.
      l->line_count = rows;
    }
  }
  // Writes the derived values back into the visible table, or empties it if the allocation failed.
  Fill_Combination_Table(l);
  Set_Tabel_Scroll(NE_LKOM_TABLE, scroll);
}

int Object_List_Of_Control(int code, int list_count) {
  // Codes 19 to 21 and 22 to 24 both become slots 0 to 2. With three lists the slot is the list;
  // with two, slot 2 serves list 1 and the others list 0, so code 24 gives 1 and code 20 gives 0.
  // Other codes give list 0.
  const int slot = code >= NE_PICK_1 ? code - NE_PICK_1 : code - NE_MODE_1;
  if (slot < 0 || slot > 2) return 0;
  if (list_count >= 3) return slot;
  if (list_count == 2) return slot == 2 ? 1 : 0;
  return 0;
}

namespace {
// The current check's type when the object lists may be changed.
NachweisTyp* Object_Lists_Type() {
  // A result other than null also guarantees that Cur().check is set, which both callers use
  // without testing again.
  NachweisNode* c = Cur().check;
  if (!c || !c->type || (E().flags & NEF_NO_OBJECT_SELECTION)) return nullptr;
  return c->type;
}
}  // namespace

void Pick_Object_List(int code) {
  NachweisTyp* t = Object_Lists_Type();
  // The code is tested here because Object_List_Of_Control would turn a foreign code into list 0.
  if (!t || code < NE_PICK_1 || code > NE_PICK_3) return;
  NachweisNode* c = Cur().check;
  const int list = Object_List_Of_Control(code, t->n_lists);
  c->explicit_list[list] = Edit_Object_Selection(t->object_kind[list], t->list_name[list], c->explicit_list[list]);
}

void Toggle_Selection_Mode(int code) {
  NachweisTyp* t = Object_Lists_Type();
  if (!t || code < NE_MODE_1 || code > NE_MODE_3) return;
  const int slot = code - NE_MODE_1;
  // The control is bound to this buffer, so the new mode is read from there. Buffer and pick
  // button go by slot but the record goes by list: with two lists, code 21 reads selection[2],
  // writes the check's selection[1] and switches button 24. The button is active in mode 2 only.
  const int mode = E().selection[slot];
  Cur().check->selection[Object_List_Of_Control(code, t->n_lists)] = mode;
  Change_Activity_PS(NE_PICK_1 + slot, mode == 2 ? 1 : -1);
}

void Show_Neighbour_Lastkollektiv(int next) {
  LastkollektivNode* l = Cur().lkom;
  if (!l) return;
  LastkollektivNode* n = next ? l->next : l->prev;
  // At either end of the chain the shown combination stays.
  if (!n) return;
  Select_Nachweis_Tree_Item(n->tree_item);
  Show_Lastkollektiv_Page(n);
}

void Redraw_Nachweis_Tree() {
  if (TreeView* v = Nachweis_Tree_View()) redrawTreeView(v);
}

void Select_Nachweis_Tree_Item(int item) {
  TreeView* v = Nachweis_Tree_View();
  // Item 0 means that the object has no place in the tree; nothing is redrawn then.
  if (!v || !item) return;
  showTreeViewElement(v, item, 1);
  redrawTreeView(v);
}

void Rebuild_Nachweis_Tree() {
  // The tree reselects by the current records; the editor keeps only the
  // object of its open page current, so it restores them afterwards.
  const Nachweis_Current saved = Cur();
  Clear_Nachweis_Tree(0);
  Build_Nachweis_Tree(0);
  Cur() = saved;
  // Read through the saved pointers after the build, so these are the items of the new tree. The
  // first current record in the order check, envelope rule, combination, generation rule wins.
  const int item = saved.check ? saved.check->tree_item
                   : saved.extr ? saved.extr->tree_item
                   : saved.lkom ? saved.lkom->tree_item
                   : saved.gen  ? saved.gen->tree_item
                                : 0;
  // Select_Nachweis_Tree_Item returns without drawing for item 0, so the rebuilt tree needs its
  // own redraw in that case.
  if (item)
    Select_Nachweis_Tree_Item(item);
  else
    Redraw_Nachweis_Tree();
}
