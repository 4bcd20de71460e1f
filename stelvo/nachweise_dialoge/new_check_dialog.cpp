// The new-check dialog and the check-type chooser (see new_check_dialog.h).
#include "stelvo/nachweise_dialoge/new_check_dialog.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/window/zelkwin.h"
#include "stelvo/core/texttool.h"
#include "stelvo/dialogs/view_area.h"
#include "stelvo/nachweise_dialoge/check_page.h"
#include "stelvo/nachweise_dialoge/editor_pages.h"
#include "stelvo/nachweise/lkom_generation.h"
#include "stelvo/nachweise/nachweis_module.h"
#include "stelvo/nachweise/nachweis_settings.h"
#include "stelvo/nachweise_dialoge/nachweis_tree.h"
#include "stelvo/nachweise/nachweis_typen.h"
#include "stelvo/nachweise_dialoge/object_pages.h"
#include "stelvo/nachweise/refresh.h"
#include "stelvo/nachweise/type_texts.h"

namespace {

// Lets the user pick a check type and makes a new check from it. When a type structure has been
// read, the chooser shows it as a folding tree with a description beside it; otherwise a plain
// sheet offers the types in a list and also asks for number and name. The chosen type goes to
// Create_Check, which copies its defaults, sorts the checks and adds the first rule. Only then are
// the editor's tree rebuilt and the new check selected and shown. Both sheets share the screen
// position kept in N.
constexpr int LIGHT = 4098, NORMAL = 4096;
enum { NEW_OK = 11, NEW_CANCEL = 12, NEW_LIST = 1, NEW_COPY_NAME = 2, NEW_NUMBER = 3, NEW_NAME = 4 };
enum { CHOOSE_OK = 1, CHOOSE_CANCEL = 2, CHOOSE_AREA = 3 };

// Where both sheets open (where the user left the first one), and while the
// chooser runs its chosen node and the node of a clicked row.
struct Neuer_Nachweis {
  // -1 stands for not yet placed; Place_Sheet then takes the middle of the screen.
  int centre_x = -1, centre_y = -1;
  const Nachweis_Structure_Node* selected_node = nullptr;
  // Each row's hot area carries the address of this field, so a click on a row leaves its node
  // here.
  void* clicked_node = nullptr;
};
Neuer_Nachweis N;

// The list sheet and Draw_Nachweistyp_Info both index into this result, so its order and filter
// must stay the same for both.
std::vector<NachweisTyp*> Offered_Types() {
  std::vector<NachweisTyp*> out;
  const Nachweis_Type_Filter filter = Get_Nachweis_Type_Filter();
  for (NachweisTyp* t = First_Nachweis_Typ(); t; t = t->next)
    if (!filter || filter(t->number)) out.push_back(t);
  return out;
}

void Place_Sheet(int w, int h, const char* title, int capacity, int* x0, int* y0, int* x1, int* y1) {
  if (N.centre_x < 0) N.centre_x = NPIXEL_X / 2, N.centre_y = NPIXEL_Y / 2;
  *x0 = N.centre_x - w / 2, *y0 = N.centre_y - h / 2, *x1 = *x0 + w - 1, *y1 = *y0 + h - 1;
  // The corners may come back changed, so callers lay out their controls from the returned values
  // and not from the centre.
  Check_Prop_Sheet_Frames(x0, y0, x1, y1);
  Define_Prop_Sheet(*x0, *y0, *x1, *y1, 1, 0, title, capacity, 0);
}

// A text written on the sheet.
void Sheet_Text(int x, int y, const char* text, int font, int colour = 1) { Draw_Funny_Text_to_PS(x, y, text, font, colour); }

// The dialog font, or the small one for a value wider than its room.
int Fitting_Font(const char* text, int room) {
  // The font is set first because the width is measured in it.
  pxSFnt(NORMAL);
  return pxTextWidth(text, -1) <= room ? NORMAL : LIGHT;
}

// The type's description. Short form: each label with its value behind
// it; long form (the chooser): each label with a grey line under it and
// its values below.
void Describe_Type(int x, int y, int right, NachweisTyp* t, bool long_form) {
  char number[40];
  std::snprintf(number, sizeof number, "interne Nummer = %d", t->number);
  const char* envelope = Type_Envelope_Text(t);
  const char* combination = Type_Combination_Text(t);
  const char* limit = Type_Limit_State_Text(t);
  const bool service = t->limit_state_class == 2;
  struct Row {
    const char* label;
    std::vector<const char*> values;
  };
  // The rows hold pointers only, so number has to live as long as they do. A row with a null label
  // continues the values above it.
  std::vector<Row> rows = {
      {"BEZEICHNUNG:", {Trim_Copy(t->name)}},
      {nullptr, {t->line2, number}},
      {"MATERIAL:", {Type_Material_Text(t, true)}},
      {long_form ? "KOMBINATIONSTYPEN:" : "KOMBI-TYPEN:", {envelope, combination}},
      {"NACHWEISTYP:", {limit}},
  };
  // Appended here, between check type and rule, because the order of this vector is the order on
  // the sheet.
  if (service) rows.push_back({"KOMBINATION:", {Type_Service_Text(t)}});
  rows.push_back({long_form ? "KOMBINATIONSREGEL:" : "KOMBI-REGEL:", {Type_Rule_Text(t->rule_class)}});
  rows.push_back({"OPTIONEN:", {t->n_props > 0 ? "einstellbar" : "keine"}});
  rows.push_back({"RECHENMODUS:", {Type_Calc_Mode_Text(t->calc_mode)}});
  // The name's own copy: Trim_Copy's buffer is used again below.
  char name[52];
  std::snprintf(name, sizeof name, "%s", rows[0].values[0]);
  rows[0].values[0] = name;
  for (const Row& r : rows) {
    if (r.label && long_form) {
      y += 4;
      Sheet_Text(x, y, r.label, LIGHT);
      pxFgc(MGREY_CI);
      pxLine(x, y + 3, right, y + 3);
      y += 14;
    } else if (r.label) {
      Sheet_Text(x, y, r.label, LIGHT);
    }
    for (const char* v : r.values) {
      // Indented by 10 under a heading, or set in a column 96 pixels to the right of the labels.
      const int vx = x + (long_form ? 10 : 96);
      Sheet_Text(vx, y, v, Fitting_Font(v, right - vx));
      y += 12;
    }
  }
  pxFlsh();
}

void Clear_Rectangle(int left, int top, int right, int bottom) {
  Forget_Funny_Texts_of_PS(left, top, right, bottom);
  Draw_Funny_Area_to_PS(1, left, top, right, bottom, 1);
}

// The check's first content: a standard envelope rule (or the automatic
// ones) when its type allows envelope rules in the current mode; otherwise,
// when the module asks for it, the standard generation rule, generated once
// so that it carries its count.
void First_Content(NachweisNode* c) {
  const NachweisTyp* t = c->type;
  // Bit n of the mask allows envelope rules in mode n: a mask of 5 allows them in modes 0 and 2,
  // but not in mode 1.
  if (!(t->envelope_mask & (1 << Nachweis_Combination_Mode()))) {
    if (!Nachweis_Hook_B()) return;
    Generierungsvorschrift* g = Create_Standard_Generierungsvorschrift(c);
    if (!g) return;
    Regenerate_Generierungsvorschrift(c, g);
    // Counted only once the rule exists; a failed creation leaves the count alone.
    c->n_gen++;
    return;
  }
  if (Uses_Auto_Extremierungen(c)) return Create_Auto_Extremierungen(c);
  Extremierungsvorschrift* r = Append_Extremierungsvorschrift(c);
  if (!r) return;  // the module showed "Extremierung kann nicht erzeugt werden!"
  std::snprintf(r->name, sizeof r->name, "%s", Pad_Copy("Standardkombination", 30));
  // Number and count can be fixed at 1, since the check is new and this is its first envelope
  // rule.
  r->number = 1;
  r->kind = 1;
  Set_Standard_Factor_Lines(r, 0);
  c->n_extr = 1;
}

NachweisNode* Create_Check(NachweisTyp* t, double number, const char* name) {
  NachweisNode* c = Create_NachweisNode();
  if (!c) return nullptr;  // the module showed "Speicherallokierungsfehler"
  // A name of blanks counts as empty and is replaced by the type's name.
  std::snprintf(c->name, sizeof c->name, "%s", Pad_Copy(*Trim_Copy(name) ? name : t->name, 50));
  // The number comes as a double because the sheet edits it in a float field.
  c->number = static_cast<int>(std::lround(number));
  if (number < 1) {
    Init_Message();
    Fill_Message("Nachweisnummer muß");
    Fill_Message("größer als 0 sein!");
    Draw_Message();
    c->number = 1;
  }
  c->type = t;
  c->type_number = t->number;
  c->n_data = t->n_props;
  // Copies the defaults of all data words, also of those beyond the n_props the type uses.
  for (int i = 0; i < NACHWEIS_DATA_WORDS; ++i) c->data[i] = t->props[i].def;
  c->flags = NACHWEIS_AKTIV;
  for (int k = 0; k < NACHWEIS_OBJECT_LISTS; ++k) c->selection[k] = t->default_selection[k];
  c->tree_flags = 2;
  // The items go before the list is sorted and the first rules are added. No redraw is asked for,
  // as New_Nachweis_Dialog rebuilds the tree afterwards.
  Clear_Nachweis_Tree(0);
  Sort_Nachweise();
  First_Content(c);
  return c;
}

// The sheet without a structure; the chosen type or null.
NachweisTyp* Ask_Without_Structure(double* number, char* name) {
  // number and name are edited in place, so the caller's variables may change even on cancel; name
  // needs room for 51 characters.
  const std::vector<NachweisTyp*> types = Offered_Types();
  int x0, y0, x1, y1;
  Place_Sheet(344, 369, "einen neuen Nachweis hinzufügen", 10, &x0, &y0, &x1, &y1);
  Sheet_Text(x0 + 15, y0 + 44, "Zuordnung zum Nachweistyp", NORMAL);
  // The same text one pixel further right thickens the strokes.
  Sheet_Text(x0 + 16, y0 + 44, "Zuordnung zum Nachweistyp", NORMAL);
  int index = 0;
  // Up to five rows are visible: 12 types give 5 rows, and no types still give a list of one row.
  const int rows = types.size() < 5 ? static_cast<int>(types.size()) : 5;
  const int list = Add_Stringlist_to_PS(x0 + 15, y0 + 52, 1, NEW_LIST, 38, rows > 0 ? rows : 1,
                                        static_cast<int>(types.size()) + 1, &index);
  for (NachweisTyp* t : types)
    Fill_Stringlist_of_PS(list, Nearest_Color_Index(t->colour[0], t->colour[1], t->colour[2]), Trim_Copy(t->name));
  Sheet_Text(x0 + 15, y0 + 150, "Nummer und Bezeichnung des neuen Nachweises", NORMAL);
  Add_Float_to_PS(x0 + 15, y0 + 157, 1, NEW_NUMBER, 4, "%4.0f", number);
  const int field = Add_Text_to_PS(x0 + 70, y0 + 157, 1, NEW_NAME, 26, name);
  // The field shows 26 characters but takes 50, which with the closing null fills the caller's
  // buffer.
  Set_Text_Button_to_ScrollMode(field, 50);
  const int copy = Add_Single_Button_to_PS(x0 + 305, y0 + 156, 1, NEW_COPY_NAME, nullptr, SYMBOLIC_COPY_RASTER, 0);
  Set_Comment_to_Button_PS(copy, "Bezeichnung des\nNachweistyps als\nNachweisbezeichnung\nübernehmen");
  Add_Single_Button_to_PS(x0 + 15, y1 - 34, 1, NEW_CANCEL, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS((x0 + x1) / 2 - 12, y1 - 34, 1, 0, 0, "XNCHW_NEWNCHW");
  Add_Single_Button_to_PS(x1 - 62, y1 - 34, 1, NEW_OK, nullptr, SYMBOLIC_OK_RASTER, 0);
  Set_Windows_Break_Button(NEW_CANCEL);
  int dx = 0, dy = 0;
  // x0 to y1 stay the corners of the definition; whatever is drawn after activation has to add dx
  // and dy to follow the sheet.
  Prop_Sheet_Displacement(&dx, &dy);
  Activate_Prop_Sheet();
  // Captures by reference, so each call sees the list's current index and the current
  // displacement.
  auto describe = [&] { Draw_Nachweistyp_Info(x0 + 15 + dx, y0 + 186 + dy, x1 - 15 + dx, y1 - 40 + dy, index); };
  describe();
  int code;
  while ((code = Edit_Prop_Sheet()) != NEW_OK && code != NEW_CANCEL) {
    if (code == NEW_LIST) describe();
    if (code == NEW_COPY_NAME && index >= 0 && index < static_cast<int>(types.size())) {
      std::snprintf(name, 51, "%s", types[index]->name);
      Change_Activity_PS(field, 1);  // shows the copied name
    }
  }
  // Done on cancel too, so the next sheet opens where this one was left.
  N.centre_x += dx, N.centre_y += dy;
  Undefine_Prop_Sheet();
  if (code != NEW_OK || types.empty()) return nullptr;
  // An index outside the list falls back to the first type, as it does in Draw_Nachweistyp_Info,
  // so the type described is the one returned.
  return types[index >= 0 && index < static_cast<int>(types.size()) ? index : 0];
}

// ---- the chooser ---------------------------------------------------------------


void Draw_Chooser_Tree(int area) {
  Clear_Scrollable_View_Area(area);
  Add_Text_to_View_Area(area, 10, 20, "Auswahl der Nachweistypen", NORMAL | SHEET_STYLE_BOLD, BLACK_CI, 0);
  Add_Line_to_View_Area(area, 10, 25, 280, 25, BLACK_CI);
  int y = 43;
  const Nachweis_Structure_Node* root = Nachweis_Structure_Root();
  // The root itself is not drawn; its children form the top level.
  if (root) Draw_Nachweis_Structure(area, 35, &y, root->child);
  Update_Scrollable_View_Area(area);
}

}  // namespace

int Proposed_Nachweis_Number() {
  // One above the highest number, so gaps are not filled: 1, 2 and 7 give 8, and no checks give 1.
  int m = 0;
  for (NachweisNode* c = First_Nachweis(); c; c = c->next) m = c->number > m ? c->number : m;
  return m + 1;
}

void Draw_Nachweistyp_Info(int left, int top, int right, int bottom, int index) {
  const std::vector<NachweisTyp*> types = Offered_Types();
  // Cleared before the empty test, so an old description does not stay behind.
  Clear_Rectangle(left, top, right, bottom);
  if (types.empty()) return;
  NachweisTyp* t = types[index >= 0 && index < static_cast<int>(types.size()) ? index : 0];
  Describe_Type(left + 5, top + 14, right - 5, t, false);
}

void Draw_Nachweis_Structure(int area, int x, int* y, const Nachweis_Structure_Node* node) {
  // A row's bar and click area span the area's visible width.
  int width = 0;
  View_Area_Size(area, &width, nullptr);
  // y runs on through the recursion, so the next sibling follows below the last visible
  // descendant. Rows are 14 pixels apart and 14 high: at 43 a row covers 33 to 46, at 57 it covers
  // 47 to 60.
  for (; node; node = node->next) {
    // A type number of 0 marks a folder; it is not highlighted even when it was the last node
    // clicked.
    const bool folder = node->type_number == 0;
    const bool chosen = node == N.selected_node && !folder;
    Add_Box_to_View_Area(area, 0, *y - 10, width, *y + 3, chosen ? node->selected_background : node->background);
    Add_Text_to_View_Area(area, x, *y, node->name, node->style, chosen ? WHITE_CI : node->text_colour, 0);
    // The node symbol: a small square.
    Add_Box_to_View_Area(area, x - 13, *y - 6, x - 7, *y, chosen ? WHITE_CI : node->symbol_colour);
    if (folder) {
      // The folder's switch: a white box with a minus, to which an upright stroke is added for a
      // plus while it is closed.
      Add_Box_to_View_Area(area, x - 28, *y - 8, x - 19, *y + 1, WHITE_CI);
      Add_Line_to_View_Area(area, x - 26, *y - 4, x - 21, *y - 4, BLACK_CI);
      if (!node->expanded) Add_Line_to_View_Area(area, x - 24, *y - 6, x - 24, *y - 1, BLACK_CI);
    }
    Add_Hot_Area_to_View_Area(area, 0, *y - 10, width, *y + 3, const_cast<Nachweis_Structure_Node*>(node),
                              &N.clicked_node);
    *y += 14;
    // The children of a closed folder get no hot area either, so they cannot be clicked.
    if (folder && node->expanded && node->child) Draw_Nachweis_Structure(area, x + 14, y, node->child);
  }
}

NachweisTyp* Choose_Nachweistyp() {
  int x0, y0, x1, y1;
  Place_Sheet(589, 385, "einen neuen Nachweis hinzufügen", 6, &x0, &y0, &x1, &y1);
  Add_Single_Button_to_PS(x0 + 15, y1 - 34, 1, CHOOSE_CANCEL, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS((x0 + x1) / 2 - 12, y1 - 34, 1, 0, 0, "XNCHW_GLOBAL");
  // Starts with activity -1; a click on a type node sets it to 1, and a click on a folder sets it
  // back.
  const int ok = Add_Single_Button_to_PS(x1 - 62, y1 - 34, -1, CHOOSE_OK, nullptr, SYMBOLIC_OK_RASTER, 0);
  const int ax0 = x0 + 8, ay0 = y0 + 32, ax1 = x0 + 318, ay1 = y1 - 42;
  const int area = Define_Scrollable_View_Area(ax0, ay0, ax1, ay1, 0, 1);
  Add_Escape_Area_to_PS(ax0, ay0, ax1, ay1, 0, CHOOSE_AREA);
  Set_Windows_Break_Button(CHOOSE_CANCEL);
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);
  // The selection starts empty each time, while the open folders are remembered in the structure's
  // nodes.
  N.selected_node = nullptr;
  Activate_Prop_Sheet();
  Draw_Chooser_Tree(area);
  Set_View_Area_Activity(area, 1);
  int code;
  while ((code = Edit_Prop_Sheet()) != CHOOSE_OK && code != CHOOSE_CANCEL) {
    if (code != CHOOSE_AREA) continue;
    // Emptied first, so an event that hits no row, such as scrolling, can be told from a click.
    N.clicked_node = nullptr;
    Handle_View_Area_Event(area);
    if (!N.clicked_node) continue;
    auto* node = static_cast<Nachweis_Structure_Node*>(N.clicked_node);  // the folder's switch is the chooser's
    N.selected_node = node;
    if (node->type_number == 0) node->expanded = !node->expanded;
    const bool type_node = node->type_number != 0;
    Change_Activity_PS(ok, type_node ? 1 : -1);
    if (type_node)
      if (NachweisTyp* t = Find_Nachweis_Typ(node->type_number)) {
        Clear_Rectangle(ax1 + 10 + dx, ay0 + dy, x1 - 8 + dx, ay1 + dy);
        Describe_Type(ax1 + 18 + dx, ay0 + 14 + dy, x1 - 16 + dx, t, true);
      }
    // Drawn afresh after each row click, since both the highlight and the folding change what the
    // rows look like and where they stand.
    Draw_Chooser_Tree(area);
  }
  N.centre_x += dx, N.centre_y += dy;
  Release_Scrollable_View_Area(area);
  Undefine_Prop_Sheet();
  // OK alone is not enough: without a selected type node the result is null, the same as on
  // cancel.
  if (code != CHOOSE_OK || !N.selected_node || N.selected_node->type_number == 0) return nullptr;
  return Find_Nachweis_Typ(N.selected_node->type_number);
}

int New_Nachweis_Dialog() {
  double number = Proposed_Nachweis_Number();
  char name[51];
  // Blank on purpose: the chooser asks for neither number nor name, so its check gets the proposed
  // number and, through Create_Check, the type's name.
  std::snprintf(name, sizeof name, "%s", Pad_Copy("", 30));
  NachweisTyp* t = Nachweis_Structure_Read() ? Choose_Nachweistyp() : Ask_Without_Structure(&number, name);
  if (!t) return 0;
  NachweisNode* c = Create_Check(t, number, name);
  // Create_Check gives up before it clears the tree, so the old tree still stands here.
  if (!c) return 0;
  Close_Nachweis_Pages(-1);
  // Must come before the selection, because rebuilding gives c its tree_item.
  Rebuild_Nachweis_Tree();
  Select_Nachweis_Tree_Item(c->tree_item);
  Show_Nachweis_Page(c);
  return 1;
}
