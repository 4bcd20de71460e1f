// The common frame of the rule and combination dialogs (see rule_sheet.h).
#include "stelvo/nachweise_dialoge/rule_sheet.h"

#include <algorithm>

#include "platform/window/zelkwin.h"
#include "stelvo/nachweise/flat_tables.h"
#include "stelvo/nachweise/nachweis_typen.h"
#include "stelvo/nachweise_dialoge/selection_list.h"

namespace {

// Builds and serves the frame shared by the rule and combination dialogs. The sheet must be opened
// first, because the corner kept in Rule_Sheet places the lists and the frame; presses in the
// selection area then go on to the selection list, and closing stores the place. The small
// functions before that translate between list positions and bit words and turn back choices the
// check type does not permit. Parts of the sheet are placed from x0, y0, while painting straight
// onto the screen also adds dx, dy.
constexpr int WIDTH = 592, HEIGHT = 344;
constexpr int HEADING_X = 191, HEADING_Y = 59;

}  // namespace

const char* const RULE_LIMIT_STATES[2] = {"Tragfähigkeit", "Gebrauchstauglichkeit"};
// The position doubles as the bit tested in service_class and gives the word: "häufig" is position
// 1, bit 2, word 2. Reordering the texts would change what a choice means.
const char* const RULE_SERVICES[3] = {"selten", "häufig", "quasiständig"};
// A hex escape swallows every hex digit that follows it; here the bracket ends it, so a digit or a
// letter from A to F must not come directly after \xC0.
const char* const RULE_GAMMA_SETS[3] = {"\xC0(G) = 1.00 / 1.35" /* gamma */, "\xC0(G) = 0.90 / 1.10" /* gamma */,
                                        "\xC0(G) = 0.95 / 1.05" /* gamma */};

int Rule_Bit_Index(int word) {
  int i = 0;
  while (word > 1 && !(word & 1)) word >>= 1, ++i;
  // A word with several bits set counts as no single choice and gives 0: 4 shifts down to 1 and
  // gives 2, but 6 stops at 3 and gives 0.
  return word > 1 ? 0 : i;
}
// Yields 1, 2, 4 for the positions 0, 1, 2 only; position 3 would give 6, which is no single bit.
int Word_Of_List_Index(int index) { return index == 0 ? 1 : 2 * index; }
int List_Index_Of_Word(int word) { return word == 4 ? 2 : word == 2 ? 1 : 0; }

void Red_Entries(int mask, int count, bool* red) {
  for (int i = 0; i < count; ++i) red[i] = !(mask & (1 << i));
}

bool Refuse_Not_Allowed(int mask, int index, const char* name) {
  if (mask & (1 << index)) return false;
  Show_Not_Allowed(name);
  return true;
}

// The result tells whether the code belonged to these lists, not whether the choice was permitted.
// A refused choice puts back only its own field, so the other two keep what the user set. For
// these codes the type must not be null.
bool Check_Rule_List_Choice(int code, const NachweisTyp* type, const char* name, Rule_List_Choice* now,
                            const Rule_List_Choice& previous) {
  switch (code) {
    case RULE_LIST_RULE:
      if (Refuse_Not_Allowed(type->rule_class, now->rule, name)) now->rule = previous.rule;
      return true;
    case RULE_LIST_LIMIT:
      if (Refuse_Not_Allowed(type->limit_state_class, now->limit, name)) now->limit = previous.limit;
      return true;
    case RULE_LIST_SERVICE:
      if (Refuse_Not_Allowed(type->service_class, now->service, name)) now->service = previous.service;
      return true;
    default:
      return false;
  }
}

void Define_Sheet_At_Place(const Sheet_Place& place, int width, int height, const char* title, int capacity, int* x0,
                           int* y0, int* dx, int* dy) {
  int x1 = 0, y1 = 0;
  Place_Sheet(place, width, height, x0, y0, &x1, &y1);
  Define_Prop_Sheet(*x0, *y0, x1, y1, 1, 0, title, capacity, 0);
  // The sheet keeps writing its displacement through these pointers, so they must stay valid until
  // it is removed.
  Prop_Sheet_Displacement(dx, dy);
}

void Open_Rule_Sheet(Rule_Sheet& s, const char* title, Sheet_Place* place) {
  s.place = place;
  Define_Sheet_At_Place(*place, WIDTH, HEIGHT, title, 24, &s.x0, &s.y0, &s.dx, &s.dy);
  // The far corner is inclusive: x0 = 100 gives x1 = 691 for 592 pixels.
  s.x1 = s.x0 + WIDTH - 1, s.y1 = s.y0 + HEIGHT - 1;
  Selection_List()->sheet_x = s.x0;
  Selection_List()->sheet_y = s.y0;
}

int Add_Rule_List(const Rule_Sheet& s, int y, const char* label, int id, int activity, int* index,
                  const char* const* entries, int count, const bool* red) {
  if (label) Draw_Funny_Text_to_PS(s.x0 + 17, s.y0 + y - 7, label, 0, 1);
  // An empty list is still created with room for one entry.
  const int list = Add_Stringlist_to_PS(s.x0 + 17, s.y0 + y, activity, id, 18, 1, std::max(count, 1), index);
  for (int i = 0; i < count; ++i) Fill_Stringlist_of_PS(list, red && red[i] ? RED_CI : BLACK_CI, entries[i]);
  return list;
}

void Set_Rule_List_Activity(int list, int activity) {
  Change_Activity_PS(list, activity);
  if (activity != RULE_LIST_HIDDEN) Show_Chosen_Entry_of_Stringlist_PS(list);
}

void Add_Rule_Sheet_Frame(Rule_Sheet& s, const char* heading, const char* reset_first, const char* reset_second,
                          const char* generate_tooltip, const char* help_key) {
  Draw_Funny_Text_to_PS(s.x0 + HEADING_X, s.y0 + HEADING_Y, heading, 0, 1);
  Draw_Funny_Area_to_PS(1, s.x0 + 191, s.y0 + 66, s.x0 + 574, s.y0 + 311, 0);
  // The area ends at 292 instead of 309, which leaves a strip of 17 pixels for the horizontal
  // slider; Track_Rule_Sheet_Area subtracts the same strip.
  s.area = Add_Scrollable_Area_to_PS(s.x0 + SELECTION_AREA_X0, s.y0 + SELECTION_AREA_Y0, s.x0 + SELECTION_AREA_X1,
                                     s.y0 + SELECTION_AREA_Y1 - 17, 1, RULE_SHEET_AREA, 10, 10,
                                     Selection_List_Area_Callback, nullptr, 0);
  Add_HSlider_to_Scrollable_Area(s.area, 20, 10, 17, 0);
  Set_Scrollable_Area_Layout(s.area, Describe_Selection_List_Area);
  Size_Rule_Sheet_Area(s);

  Draw_Funny_Text_to_PS(s.x0 + 19, s.y0 + 260, reset_first, 0, 1);
  Draw_Funny_Text_to_PS(s.x0 + 19, s.y0 + 275, reset_second, 0, 1);
  Draw_Funny_Text_to_PS(s.x0 + 43, s.y0 + 275, "Standard", 0, 1);  // the word again, as emphasis
  Draw_Funny_Line_to_PS(1, s.x0 + 17, s.y0 + 290, s.x0 + 178, s.y0 + 290);
  // Right of its two texts, which the sheet font draws wider than 125 pixels.
  Add_Single_Button_to_PS(s.x0 + 152, s.y0 + 250, 1, RULE_SHEET_STANDARD, nullptr, SYMBOLIC_MORE_RASTER, 0);
  const int cancel = Add_Single_Button_to_PS(s.x0 + 16, s.y0 + 301, 1, RULE_SHEET_CANCEL, nullptr,
                                             SYMBOLIC_BREAK_RASTER, 0);
  Set_Comment_to_Button_PS(cancel, "abbrechen");
  const int help = Add_Help_to_PS(s.x0 + 64, s.y0 + 301, 1, RULE_SHEET_HELP, 0, help_key);
  Set_Comment_to_Button_PS(help, "Hilfe");
  const int generate = Add_Single_Button_to_PS(s.x0 + 112, s.y0 + 301, 1, RULE_SHEET_GENERATE, nullptr,
                                               SYMBOLIC_OK_RASTER, 0);
  Set_Comment_to_Button_PS(generate, generate_tooltip);
  Set_Windows_Break_Button(RULE_SHEET_CANCEL);
  Connect_Menue_to_Property_Sheet(Selection_List_Menu());
}

void Redraw_Rule_Sheet_Heading(const Rule_Sheet& s, const char* heading) {
  pxFgc(MENUE_CI);  // the sheet's face
  // Only this strip is cleared, so a new heading has to fit between 191 and 574.
  pxRect(s.x0 + s.dx + HEADING_X, s.y0 + s.dy + HEADING_Y - 12, s.x0 + s.dx + 574, s.y0 + s.dy + HEADING_Y + 3);
  Pop_RFont(0x1000);
  pxFgc(BLACK_CI);
  pxText(s.x0 + s.dx + HEADING_X, s.y0 + s.dy + HEADING_Y, heading, -1);
  Push_RFont();
  pxFlsh();
}

void Size_Rule_Sheet_Area(const Rule_Sheet& s) {
  const Flat_Load_Tables* t = Get_Flat_Load_Tables();
  Selection_List_State& list = *Selection_List();
  int entries = std::max(t->n_actions, t->n_cases);
  // The 2 stands for the empty row and the heading before the imperfections: 20 load cases and 5
  // imperfections make 27 entries.
  if (list.shows_cases && list.symbol_mode == 2) entries = std::max(entries, t->n_cases + 2 + t->n_imperfections);
  // Rounds up to whole columns: 30 entries at 14 rows give 43 / 14 = 3. The column width is read
  // as it stands, so it must have been set before.
  list.column_count = (entries + list.rows_per_column - 1) / list.rows_per_column;
  Resize_Origin_of_Scrollable_Area_PS(s.area, list.column_count * list.column_width + 15,
                                      SELECTION_AREA_Y1 - 17 - SELECTION_AREA_Y0 + 1);
}

void Track_Rule_Sheet_Area(const Rule_Sheet& s) {
  Selection_List()->sheet_x = s.x0 + s.dx;  // the local menu redraws there
  Selection_List()->sheet_y = s.y0 + s.dy;
  Track_Selection_Click(s.x0 + s.dx + SELECTION_AREA_X0, s.y0 + s.dy + SELECTION_AREA_Y0,
                        s.x0 + s.dx + SELECTION_AREA_X1, s.y0 + s.dy + SELECTION_AREA_Y1 - 17);
}

void Close_Rule_Sheet(Rule_Sheet& s) {
  Remember_Sheet_Place(s.place, s.x0, s.y0, WIDTH, HEIGHT, s.dx, s.dy);
  // Undoes the connection made in Add_Rule_Sheet_Frame.
  Connect_Menue_to_Property_Sheet(nullptr);
  Undefine_Prop_Sheet();
}
