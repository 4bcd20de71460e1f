// The check page and the options sheet (see check_page.h).
#include "stelvo/nachweise_dialoge/check_page.h"

#include <cstdio>
#include <cstring>

#include "platform/window/zelkwin.h"
#include "stelvo/core/texttool.h"
#include "stelvo/dialogs/view_area.h"
#include "stelvo/nachweise_dialoge/editor_pages.h"
#include "stelvo/nachweise_dialoge/editor_state.h"
#include "stelvo/nachweise/nachweis_module.h"
#include "stelvo/nachweise/nachweis_settings.h"
#include "stelvo/nachweise_dialoge/nachweis_tree.h"
#include "stelvo/nachweise/nachweis_typen.h"
#include "stelvo/nachweise/type_texts.h"

namespace {

// Shows a check on its editor page and lets the user edit its optional settings in a modal sheet.
// Show_Nachweis_Page copies the check into the editor state, lays out the view area and records
// the check as the current one; Draw_Nachweis_Type_Info and Edit_Nachweis_Options take it from
// that record, so it has to be set before they run. Page and sheet both use
// Nachweis_Property_Enabled to grey out dependent properties. The sheet works on a copy of the
// check's data words, which goes back into the check on OK alone, followed by a redraw.
Nachweis_Editor& E() { return *Nachweis_Editor_State(); }

constexpr int LIGHT = 4098, NORMAL = 4096;

// 16 x 11 pictures of a property's value, two bytes a row.
constexpr unsigned char BOX_EMPTY[22] = {0xFF, 0xE0, 0x80, 0x20, 0x80, 0x20, 0x80, 0x20, 0x80, 0x20, 0x80,
                                         0x20, 0x80, 0x20, 0x80, 0x20, 0x80, 0x20, 0x80, 0x20, 0xFF, 0xE0};
constexpr unsigned char BOX_TICKED[22] = {0xFF, 0xE0, 0x80, 0x20, 0x80, 0xA0, 0x81, 0x20, 0x82, 0x20, 0xA4,
                                          0x20, 0x98, 0x20, 0x90, 0x20, 0x80, 0x20, 0x80, 0x20, 0xFF, 0xE0};
constexpr unsigned char CIRCLE_EMPTY[22] = {0x1F, 0x00, 0x60, 0xC0, 0x40, 0x40, 0x80, 0x20, 0x80, 0x20, 0x80,
                                            0x20, 0x80, 0x20, 0x80, 0x20, 0x40, 0x40, 0x60, 0xC0, 0x1F, 0x00};
constexpr unsigned char CIRCLE_FILLED[22] = {0x1F, 0x00, 0x60, 0xC0, 0x40, 0x40, 0x8E, 0x20, 0x9F, 0x20, 0x9F,
                                             0x20, 0x9F, 0x20, 0x8E, 0x20, 0x40, 0x40, 0x60, 0xC0, 0x1F, 0x00};
// The order is part of the drawing code: boxes before circles, and the empty picture before the
// marked one. A chosen alternative is 2 + 1, picture 3.
const Pixel_Image PICTURES[4] = {
    {16, 11, 2, BOX_EMPTY}, {16, 11, 2, BOX_TICKED}, {16, 11, 2, CIRCLE_EMPTY}, {16, 11, 2, CIRCLE_FILLED}};

// The index of the property that carries the field number (-1 none).
int Carrier_Of_Field(const NachweisTyp* t, int field) {
  // The first match wins if several properties carry the same number. The bound keeps the returned
  // index inside the arrays of NACHWEIS_PROPERTIES entries that callers index with it.
  for (int j = 0; j < t->n_props && j < NACHWEIS_PROPERTIES; ++j)
    if (t->props[j].field == field) return j;
  return -1;
}

}  // namespace

// The enabled states; with chain set a property also needs its carrier to
// be enabled (the options sheet passes the disabling on).
void Nachweis_Property_Enabled(const NachweisTyp* t, const int* words, int* enabled, bool chain) {
  // Entries past the limit are not evaluated; enabled must have room for n values, and words is
  // read at the same indices.
  const int n = t->n_props < NACHWEIS_PROPERTIES ? t->n_props : NACHWEIS_PROPERTIES;
  for (int i = 0; i < n; ++i) enabled[i] = 1;
  // Until nothing changes: a disabled carrier disables its dependants in turn.
  for (int pass = 0; pass <= n; ++pass) {
    bool changed = false;
    // Holds the state of the property just above. An entry whose carrier number matches no
    // property takes over this state, and the first entry then counts as enabled.
    int previous = 1;
    for (int i = 0; i < n; ++i) {
      const Nachweis_Property& p = t->props[i];
      int state = 1;
      if (p.depends_on >= 1) {
        const int carrier = Carrier_Of_Field(t, p.depends_on);
        // Suppose A has word 0, B depends on A and has word 1, and C depends on B. Without chain C
        // stays enabled because B's word is set; with chain C is disabled too. If C stands before
        // B in the list, it still sees B as enabled in the first pass and is corrected in the
        // second.
        state = carrier < 0 ? previous : words[carrier] != 0 && (!chain || enabled[carrier]) ? 1 : 0;
      }
      changed = changed || state != enabled[i];
      enabled[i] = previous = state;
    }
    if (!changed) break;
  }
}

namespace {

// Reshapes the check page's view area and shows the object lists' pick lists.
void Place_View_Area(const NachweisNode* c) {
  const NachweisTyp* t = c->type;
  const int n = (E().flags & NEF_NO_OBJECT_SELECTION) || !t ? 0 : t->n_lists < 0 ? 0 : t->n_lists > 3 ? 3 : t->n_lists;
  // Each pick list takes 26 units off the area's height: two lists give a lower edge of 336, with
  // the caption at 356. Without lists the area reaches down to 410.
  const int bottom = n == 0 ? 410 : 388 - 26 * n;
  Reshape_Scrollable_View_Area(E().check_area, Page_X(275), Page_Y(195), Page_X(570), Page_Y(bottom));
  Draw_Funny_Area_to_PS(1, Page_X(273), Page_Y(193), Page_X(572), Page_Y(bottom + 2), 0);
  if (n == 0) return;
  Page_Text(272, 408 - 26 * n, "Der Nachweis wird geführt .......");
  for (int list = 0; list < n; ++list) {
    // The lists fill the last slots: one list uses slot 2, two lists use slots 1 and 2. The mode
    // and pick controls must therefore have consecutive codes.
    const int slot = 3 - n + list;
    const char* name = t->list_name[list];
    char text[3][80];
    std::snprintf(text[0], sizeof text[0], "für alle %s", name);
    std::snprintf(text[1], sizeof text[1], "nicht für %s", name);
    std::snprintf(text[2], sizeof text[2], "für ausgewählte %s", name);
    Truncate_Stringlist_of_PS(NE_MODE_1 + slot, 0, 1);
    for (const char* s : text) Fill_Stringlist_of_PS(NE_MODE_1 + slot, BLACK_CI, s);
    const int mode = c->selection[list];
    // An out-of-range mode is shown as "für alle", but the check's own value is left as it is. The
    // pick control is active for mode 2 alone, where single objects are selected.
    E().selection[slot] = mode >= 0 && mode <= 2 ? mode : 0;
    Change_Activity_PS(NE_MODE_1 + slot, 1);
    Change_Activity_PS(NE_PICK_1 + slot, E().selection[slot] == 2 ? 1 : -1);
  }
}

}  // namespace

// Returns the entry whose data word holds the value of the whole group, which is i itself when no
// earlier choice shares the group. Call it for entries of kind 2, as the kind of i is not tested.
int First_Of_Choice_Group(const NachweisTyp* t, int i) {
  for (int j = 0; j < i; ++j)
    if (t->props[j].kind == 2 && t->props[j].group == t->props[i].group) return j;
  return i;
}

void Show_Nachweis_Page(NachweisNode* c) {
  if (!c) return Close_Nachweis_Pages(NACHWEIS_ITEM_CHECK);
  Nachweis_Editor& e = E();
  e.check_number = c->number;
  std::snprintf(e.check_name, sizeof e.check_name, "%s", c->name);
  e.check_active = (c->flags & NACHWEIS_AKTIV) ? 1 : 0;
  // Resets the controls of all three slots, because Place_View_Area switches on just those the new
  // type needs and would leave the previous check's lists visible.
  for (int code = NE_MODE_1; code <= NE_PICK_3; ++code) Change_Activity_PS(code, 0);
  Open_Nachweis_Page(NACHWEIS_ITEM_CHECK, c->number);
  Page_Text(270, 96, "Nachweis   (Nummer und Bezeichnung)");
  Page_Text(271, 96, "Nachweis");
  Page_Text(538, 96, "aktiviert");
  Page_Text(272, 145, "Typ:");
  if (c->type) Page_Text(305, 145, Trim_Copy(c->type->name));
  Page_Text(272, 180, "optionale Einstellungen");
  Page_Line(273, 157, 586, 157);
  for (int code : {NE_CHECK_NUMBER, NE_CHECK_NAME, NE_CHECK_ACTIVE, NE_CHECK_HELP}) Change_Activity_PS(code, 1);
  Change_Activity_PS(NE_CHECK_OPTIONS, c->type && c->type->n_props != 0 ? 1 : -1);
  Place_View_Area(c);
  // The record must be set before the drawing call, which reads the check from there, and the view
  // area must already have its new shape.
  Nachweis_Current_Records()->check = c;
  Draw_Nachweis_Type_Info();
  e.delete_lock = (e.flags & NEF_NO_NEW_CHECK) ? 1 : 0;
}

NachweisNode* Draw_Nachweis_Type_Info() {
  NachweisNode* c = Nachweis_Current_Records()->check;
  if (!c || !c->type) return nullptr;
  NachweisTyp* t = c->type;
  const int a = E().check_area;
  const int heading = Nearest_Color_Index(50, 170, 50);
  Set_View_Area_Activity(a, 0);
  Clear_Scrollable_View_Area(a);
  // Shifts the whole text down by 20 when the warning about a deactivated check is shown. The two
  // lambdas add it themselves; the option rows include it in y.
  int y0 = 0;
  if (!(c->flags & NACHWEIS_AKTIV)) {
    Add_Text_to_View_Area(a, 10, 20, "Der Nachweis ist deaktiviert!", NORMAL | SHEET_STYLE_BOLD, RED_CI, 0);
    y0 = 20;
  }
  auto head = [&](int y, const char* text) { Add_Text_to_View_Area(a, 10, y0 + y, text, LIGHT, heading, 0); };
  auto line = [&](int y, const char* text, int font = NORMAL) { Add_Text_to_View_Area(a, 25, y0 + y, text, font, BLACK_CI, 0); };
  head(20, "NACHWEISTYP:");
  // With false the drawing leaves the material code alone. The limit state and service texts have
  // no such switch and may correct the type.
  line(34, Type_Material_Text(t, false));
  line(46, t->line2, LIGHT);
  int m = 61;
  line(61, Type_Limit_State_Text(t));
  // The service line moves m from 61 to 76, and the blocks below are placed relative to m, so the
  // next heading lies at 96 instead of 81.
  if (t->limit_state_class == 2) line(m = 76, Type_Service_Text(t));
  head(m + 20, "LASTKOMBINATIONEN:");
  line(m + 34, Type_Envelope_Text(t));
  line(m + 48, Type_Combination_Text(t));
  line(m + 62, Type_Rule_Text(t->rule_class));
  head(m + 82, "RECHENMODUS:");
  line(m + 96, Type_Calc_Mode_Text(t->calc_mode));
  head(m + 116, "OPTIONALE EINSTELLUNGEN:");
  if (t->n_props == 0) {
    line(m + 130, "nicht vorhanden");
  } else {
    int enabled[NACHWEIS_PROPERTIES];
    Nachweis_Property_Enabled(t, c->data, enabled);
    int y = y0 + m + 130;
    for (int i = 0; i < t->n_props && i < NACHWEIS_PROPERTIES; ++i) {
      const Nachweis_Property& p = t->props[i];
      // Scales the gap from the sheet's row pitch of 19 to the 15 used here. The multiplication
      // has to come first, as 15 / 19 is 0 in integers; a gap of 10 becomes 7.
      y += p.extra_space * 15 / 19;
      const int colour = enabled[i] ? BLACK_CI : MGREY_CI;
      if (p.kind == 1 || p.kind == 2) {
        // A check box looks at its own word, a choice compares its value with the word of the
        // group's first entry.
        const bool on = p.kind == 1 ? c->data[i] != 0 : c->data[First_Of_Choice_Group(t, i)] == p.value;
        const Pixel_Image& pic = PICTURES[(p.kind == 2 ? 2 : 0) + (on ? 1 : 0)];
        Add_Pixmap_to_View_Area(a, p.indent + 15, y - 9, &pic, colour);
        Add_Text_to_View_Area(a, p.indent + 31, y, p.label, NORMAL, colour, 0);
      } else if (p.kind == 3) {
        Add_Text_to_View_Area(a, p.indent + 15, y, p.label, NORMAL, BLACK_CI, 0);
      }
      y += 15;
    }
  }
  Set_View_Area_Scroll_Ratio(a, 0, 0);
  Update_Scrollable_View_Area(a);
  Set_View_Area_Activity(a, 1);
  return c;
}

void Edit_Nachweis_Options() {
  NachweisNode* c = Nachweis_Current_Records()->check;
  if (!c || !c->type || c->type->n_props == 0) return;
  const NachweisTyp* t = c->type;
  const int n = t->n_props < NACHWEIS_PROPERTIES ? t->n_props : NACHWEIS_PROPERTIES;
  const int w = t->options_width > 120 ? t->options_width : 120, h = t->options_height > 90 ? t->options_height : 90;
  // Centres the sheet; the corners are inclusive, hence the - 1. They are passed on by address and
  // may be changed, so controls are placed from the values after that call.
  int x0 = (NPIXEL_X - w) / 2, y0 = (NPIXEL_Y - h) / 2, x1 = x0 + w - 1, y1 = y0 + h - 1;
  Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
  Define_Prop_Sheet(x0, y0, x1, y1, 1, 0, "Nachweisoptionen", n + 4, 0);
  // The variables: a check box's own word; a choice the word of its group's
  // first entry.
  int words[NACHWEIS_PROPERTIES] = {};
  for (int j = 0; j < n; ++j) words[j] = c->data[j];
  int enabled[NACHWEIS_PROPERTIES];
  Nachweis_Property_Enabled(t, words, enabled, false);
  int control[NACHWEIS_PROPERTIES] = {};
  int y = y0 + 46;
  for (int j = 0; j < n; ++j) {
    const Nachweis_Property& p = t->props[j];
    y += p.extra_space;
    const int x = x0 + p.indent + 15;
    const int activity = enabled[j] ? 1 : -1;
    // The buttons work directly on words, and the choices of a group share one address, so the
    // array has to live until the sheet is closed. Property j reports code j + 1, which must stay
    // below the 999 and 1000 of the closing buttons. Headings get no control and keep 0.
    if (p.kind == 2)
      control[j] = Add_Alternativ_Button_to_PS(x, y, activity, j + 1, 1, &words[First_Of_Choice_Group(t, j)], p.value);
    else if (p.kind == 1)
      control[j] = Add_Logical_Button_to_PS(x, y, activity, j + 1, &words[j], 0, 0, nullptr, nullptr);
    if (p.kind == 1 || p.kind == 2)
      Draw_Funny_Text_to_PS(x + 20, y + 10, p.label, 0, 1);
    else if (p.kind == 3)
      Draw_Funny_Text_to_PS(x, y + 10, p.label, p.value | 0x1000, 1);
    y += 19;
  }
  Add_Single_Button_to_PS(x0 + 12, y1 - 36, 1, 1000, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS((x0 + x1) / 2 - 12, y1 - 36, 1, 0, 0, t->help_key);
  Add_Single_Button_to_PS(x1 - 62, y1 - 36, 1, 999, nullptr, SYMBOLIC_OK_RASTER, 0);
  Activate_Prop_Sheet();
  int code;
  while ((code = Edit_Prop_Sheet()) != 999 && code != 1000) {
    if (code < 1 || code > n) continue;
    // The words a choice leaves: only the group's first entry holds a value.
    for (int j = 0; j < n; ++j)
      if (t->props[j].kind == 2 && First_Of_Choice_Group(t, j) != j) words[j] = 0;
    // A changed word can switch other properties on or off, so all states are worked out again and
    // passed to the controls.
    Nachweis_Property_Enabled(t, words, enabled, true);
    for (int j = 0; j < n; ++j)
      if (control[j]) Change_Activity_PS(control[j], enabled[j] ? 1 : -1);
  }
  Undefine_Prop_Sheet();
  if (code != 999) return;
  // The cleared choice words are enforced again because OK may come before any property was
  // touched, when the loop body never ran. A disabled property is saved with its word as it
  // stands, and the words of headings are not written.
  for (int j = 0; j < n; ++j)
    if (t->props[j].kind == 1 || t->props[j].kind == 2)
      c->data[j] = t->props[j].kind == 2 && First_Of_Choice_Group(t, j) != j ? 0 : words[j];
  Draw_Nachweis_Type_Info();
}
