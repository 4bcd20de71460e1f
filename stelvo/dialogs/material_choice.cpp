/*
 * Builds the item lists behind the concrete and steel choice fields, translates between list
 * positions and material codes, and runs the one-page dialogs that edit a free material. A list is
 * filled once by its New function, read by position afterwards and released with Free_Choice_List.
 * Separators occupy positions of their own, so a stored selection is moved off them before it is
 * shown or turned into a code. The dialogs reach their record through the link state of the
 * parameter panels, because the drawing callback gets no record pointer.
 */
#include "stelvo/dialogs/material_choice.h"

#include <cstdio>
#include <cstring>

#include "platform/palette/colour.h"
#include "stelvo/core/alloc.h"
#include "stelvo/dialogs/material_panels.h"
#include "stelvo/dialogs/register_dialog.h"
#include "stelvo/dialogs/sheet_context.h"
#include "stelvo/dialogs/sheet_fields.h"
#include "stelvo/dialogs/view_area.h"
#include "stelvo/material/grades_ec.h"

namespace {

// With all flags set a list takes 5 DIN rows, 3 separators, 11 lightweight rows and the free item,
// which is 20 places; 15 remain for the kConcreteClassesEC rows. Adding a group means raising this
// number.
constexpr int MAX_CONCRETE_ITEMS = 35;
// The long steel list fills this exactly: 3 DIN steels, a separator, 2 further steels, a separator
// and the free item.
constexpr int MAX_STEEL_ITEMS = 8;
constexpr const char* SEPARATOR = "-------";

// The count is not set here: add relies on the zeroed block to start at 0.
Choice_List* new_list(int capacity, int stride) {
  auto* list = static_cast<Choice_List*>(Alloc_Zeroed_Block(sizeof(Choice_List)));
  list->stride = stride;
  list->texts = static_cast<char*>(Alloc_Zeroed_Block(capacity * stride));
  list->colours = static_cast<int*>(Alloc_Zeroed_Block(capacity * static_cast<int>(sizeof(int))));
  list->attributes = static_cast<int*>(Alloc_Zeroed_Block(capacity * static_cast<int>(sizeof(int))));
  list->codes = static_cast<int*>(Alloc_Zeroed_Block(capacity * static_cast<int>(sizeof(int))));
  return list;
}

// Appends without a capacity check, so the capacity given to new_list must cover the items. Texts
// are cut to stride - 1 characters, 8 in a concrete list and 12 in a steel list.
void add(Choice_List* list, const char* text, int colour, int attributes, int code) {
  const int i = list->count++;
  std::snprintf(list->texts + i * list->stride, static_cast<size_t>(list->stride), "%s", text);
  list->colours[i] = colour;
  list->attributes[i] = attributes;
  list->codes[i] = code;
}

void add_separator(Choice_List* list) { add(list, SEPARATOR, Nearest_Color_Index(234, 164, 0), CHOICE_SEPARATOR, -1); }

bool is_separator(const Choice_List* list, int i) { return (list->attributes[i] & CHOICE_SEPARATOR) != 0; }

// Changes the caller's selection. In the long steel list positions 3 and 6 are separators, so a
// selection of 6 becomes 5. Values outside the list stay as they are.
void move_off_separator(const Choice_List* list, int* selection) {
  while (*selection > 0 && *selection < list->count && is_separator(list, *selection)) --*selection;
}

// The fields are given the addresses of these words, so they have static storage.
const int kConcreteEnable = 1;  // the enable words of the two grade choices
const int kSteelEnable = 1;

int grade_choice(const char* label, int x, int y, const Choice_List* list, int* selection, const int* enable) {
  Sheet_Set_Text_Colour(BLACK_CI);
  if (Sheet_Current_Area() >= 0) {
    const int font = Sheet_Get_Font();
    Sheet_Set_Font(font | SHEET_STYLE_SHADOW);
    Sheet_Label_Plain(x, y, label, enable);
    Sheet_Set_Font(font);
  }
  // Done even without a current area, so the caller's selection is corrected in either case.
  move_off_separator(list, selection);
  Sheet_Choice_Field(x + 75, y, list->texts, list->colours, list->stride, list->count, selection, enable);
  return 0;
}

void* g_panel_hook = nullptr;

}  // namespace

Choice_List* New_Concrete_Choice_List(int long_list, int flags) {
  Choice_List* list = new_list(MAX_CONCRETE_ITEMS, 9);
  list->long_list = long_list;
  list->flag = (flags >> 3) & 1;
  const int green = Nearest_Color_Index(0, 164, 0);
  if (flags & 1) {
    static const char* const din[5] = {"B15", "B25", "B35", "B45", "B55"};
    for (int i = 0; i < 5; ++i) add(list, din[i], green, CHOICE_DIN1045_CONCRETE, i);
  }
  // A short list ends here, so bits 1 and 2 of flags have no effect on it; without bit 0 it is
  // empty.
  if (!long_list) return list;
  if (flags & 1) add_separator(list);
  // Codes go on after the DIN codes 0 to 4, so row 2 gets code 7.
  for (int row = 0; row < kConcreteClassesEC; ++row) add(list, Concrete_Class_EC_Name(row, 0), BLACK_CI, 0, 5 + row);
  if (flags & 2) {
    add_separator(list);
    const int brown = Nearest_Color_Index(155, 126, 66);
    // Lightweight rows repeat the codes of the normal rows; the attribute bit alone tells the two
    // apart, which is why Choice_List_Position takes a mask.
    for (int row = 0; row < 11; ++row) add(list, Concrete_Class_EC_Name(row, 1), brown, CHOICE_LIGHTWEIGHT, 5 + row);
  }
  if (flags & 4) {
    add_separator(list);
    add(list, "frei", Nearest_Color_Index(0, 0, 255), CHOICE_FREE_CONCRETE, CHOICE_CODE_FREE_CONCRETE);
  }
  return list;
}

Choice_List* New_Steel_Choice_List(int kind) {
  Choice_List* list = new_list(MAX_STEEL_ITEMS, 13);
  list->long_list = kind != 0;
  const int green = Nearest_Color_Index(0, 164, 0);
  static const char* const din[3] = {"BSt 220/340", "BSt 420 S", "BSt 500 S"};
  for (int i = 0; i < 3; ++i) add(list, din[i], green, CHOICE_DIN1045_STEEL, i);
  if (!kind) return list;
  add_separator(list);
  // Both kinds use the codes 3 and 4, so a stored code fits either naming.
  add(list, kind == 2 ? "B500A" : "BSt 500 (A)", BLACK_CI, 0, 3);
  add(list, kind == 2 ? "B500B" : "BSt 500 (B)", BLACK_CI, 0, 4);
  add_separator(list);
  add(list, "frei", Nearest_Color_Index(0, 0, 255), CHOICE_FREE_STEEL, CHOICE_CODE_FREE_STEEL);
  return list;
}

void Free_Choice_List(Choice_List* list) {
  if (!list) return;
  Free_And_Null(&list->texts);
  Free_And_Null(&list->colours);
  Free_And_Null(&list->attributes);
  Free_And_Null(&list->codes);
  // This clears the local parameter; the caller's own pointer keeps its old value and must not be
  // used again.
  Free_And_Null(&list);
}

// A result of 0 can mean the first item or no match. With mask 0 a lightweight code such as 7
// finds the normal concrete listed before it, so pass CHOICE_LIGHTWEIGHT for those.
int Choice_List_Position(const Choice_List* list, int code, int mask) {
  for (int i = 0; i < list->count; ++i) {
    if (list->codes[i] == code && (mask == 0 || (list->attributes[i] & mask) != 0)) return i;
  }
  return 0;
}

int Choice_List_Resolve(const Choice_List* list, int position) {
  while (position > 0 && position < list->count && is_separator(list, position)) --position;
  return position;
}

void Choice_List_Code(const Choice_List* list, int position, int* code, int* attributes) {
  if (position < 0 || position >= list->count) {
    *code = -1;
    if (attributes) *attributes = 0;
    return;
  }
  const int i = Choice_List_Resolve(list, position);
  *code = list->codes[i];
  if (attributes) *attributes = list->attributes[i];
}

int Sheet_Choice_Width(const char* texts, int stride, int count, int font) {
  int widest = 0;
  for (int i = 0; i < count; ++i) {
    const int w = Sheet_Label_Width(texts + i * stride, font);
    if (w > widest) widest = w;
  }
  // Rounds the text width down to a multiple of 8 before adding the fixed part: 100 and 103 both
  // give 8 * 12 + 33 = 129.
  return 8 * (widest / 8) + 33;
}

int Sheet_Choice_From_List(int x, int y, const Choice_List* list, int* selection, const int* state) {
  move_off_separator(list, selection);
  return Sheet_Choice_Field(x, y, list->texts, list->colours, list->stride, list->count, selection, state);
}

int Sheet_Concrete_Choice(int, int x, int y, int, const Choice_List* list, int* selection) {
  return grade_choice("Betongüte", x, y, list, selection, &kConcreteEnable);
}

int Sheet_Steel_Choice(int, int x, int y, int, const Choice_List* list, int* selection) {
  return grade_choice("Stahlgüte", x, y, list, selection, &kSteelEnable);
}

void Set_Material_Panel_Hook(void* pointer) { g_panel_hook = pointer; }
void* Material_Panel_Hook() { return g_panel_hook; }

// ---- the free-definition dialogs ----------------------------------------------

namespace {

// These adapters give the panel pages the two-argument shape of a page callback.
void concrete_page(int area, int) { Concrete_Parameter_Page(area); }
void steel_page(int area, int) { Steel_Parameter_Page(area); }

// A dialog of one page over the record, which the link state points to while
// it runs; 1 when confirmed.
int run_free_dialog(void* record, Material_Link_State* link, const char* caption, void (*draw)(int, int),
                    const char* title, int height, int width) {
  // The descriptors, set to their defaults once and reused.
  static struct {
    Register_Dialog_Desc dialog;
    Register_Page_Desc page;
    bool initialised;
  } d;
  if (!d.initialised) {
    Init_Register_Dialog_Desc(&d.dialog);
    Init_Register_Page_Descs(1, &d.page);
    d.initialised = true;
  }
  Register_Dialog_Desc& desc = d.dialog;
  Register_Page_Desc& page = d.page;
  // The previous record is put back after the run, so an outer user of the same link state finds
  // its own record again.
  void* const outer = link->record;
  link->record = record;
  // Concrete and steel share the one pair of descriptors, so whatever differs between them has to
  // be set again on each run.
  std::snprintf(page.caption, sizeof page.caption, "%s", caption);
  page.hslider = page.vslider = 0;
  page.draw_callback = draw;
  std::snprintf(desc.title, sizeof desc.title, "%s", title);
  desc.height = height;
  desc.width = width;
  const int result = Run_Single_Page_Dialog(&desc, &page);
  link->record = outer;
  // Every result other than 1 counts as cancelled.
  return result == 1 ? 1 : 0;
}

// The record as before the call comes back on cancel; a record without a
// material yet starts from the class defaults.
template <typename Record>
int edit_free(Record* record, bool empty, void (*defaults)(Record*), Material_Link_State* link, const char* caption,
              void (*draw)(int, int), const char* title, int height, int width) {
  if (!record) return 0;
  // Copied before the defaults go in, so cancelling also returns an empty record to its empty
  // state.
  const Record before = *record;
  if (empty) defaults(record);
  if (run_free_dialog(record, link, caption, draw, title, height, width)) return 1;
  *record = before;
  return 0;
}

void concrete_defaults(Concrete_Grade_EC* c) { Init_Concrete_EC(c, 3, 0, 2200); }
void steel_defaults(Steel_Grade_EC* s) { Init_Steel_EC(s, 0); }

}  // namespace

// 470 pixels wide: the modulus' check box text ends about 10 pixels before
// the page's right edge.
int Edit_Free_Concrete(Concrete_Grade_EC* record) {
  // The null test has to come first here, because this argument is evaluated before edit_free
  // checks the record.
  return edit_free(record, record && record->fck == 0, concrete_defaults, Concrete_Link_State(), "Betonparameter",
                   concrete_page, "Freie Definition des Betons", 220, 470);
}

int Edit_Free_Steel(Steel_Grade_EC* record) {
  return edit_free(record, record && record->fyk == 0, steel_defaults, Steel_Link_State(), "Stahlparameter",
                   steel_page, "Freie Definition des Stahls", 170, 470);
}
