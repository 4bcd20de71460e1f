// The dialog "Generierung von Lastkollektiven" (see lkom_generation.h): a
// sheet of four pages over one register. The pages share the sheet; a page
// switch hides the controls and view areas of the other pages and draws the
// page's own texts, which the program keeps outside the sheet for this
// reason.
#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/window/zelkwin.h"
#include "stelvo/dialogs/view_area.h"
#include "stelvo/nachweise/flat_tables.h"
#include "stelvo/nachweise/gen_factor_rows.h"
#include "stelvo/nachweise_dialoge/gen_factor_view.h"
#include "stelvo/nachweise/gen_rules.h"
#include "stelvo/nachweise/gen_windows.h"
#include "stelvo/nachweise_dialoge/gen_windows_screen.h"
#include "stelvo/nachweise_dialoge/lkom_adoption.h"
#include "stelvo/nachweise/lkom_generation.h"
#include "stelvo/nachweise/lkom_generator.h"
#include "stelvo/nachweise/lkom_limits.h"
#include "stelvo/nachweise/lkom_params.h"
#include "stelvo/nachweise/nachweis_module.h"
#include "stelvo/nachweise/nachweis_typen.h"
#include "stelvo/nachweise/refresh.h"
#include "stelvo/nachweise_dialoge/lkom_generation_dialog.h"
#include "stelvo/nachweise_dialoge/rule_sheet.h"
#include "stelvo/nachweise_dialoge/selection_list.h"
#include "stelvo/screens/screen_helpers.h"

namespace {

// Runs the modal sheet that collects the settings for a generator run, starts the run and hands
// its result to the adoption. Edit_Lkom_Generierung fills a local Dialog from a rule or from
// defaults, Build_Sheet creates the controls of all four pages at once, and the event loop reacts
// to the ids the sheet returns. Show_Page hides everything and then draws the current page. Check,
// rule, limit and combination live in the Dialog until Give_Choice_To_Generator copies them out,
// while factors, window lists and action list are module-wide state edited in place.
constexpr int WIDTH = 516, HEIGHT = 403;
constexpr int FONT = 0x1000;
constexpr int PAGE_TOP = 84, PAGE_BOTTOM = HEIGHT - 44;  // the page interior below the tabs
constexpr int LEFT = 22, RIGHT_COLUMN = 215;
constexpr int ACTION_LIST_TOP = 256;
// With Window_Left the three windows start at x = 22, 182 and 342; the last ends at 493, inside
// the sheet width of 516.
constexpr int WINDOW_TOP = 112, WINDOW_HEIGHT = 166, WINDOW_AREA_WIDTH = 152, WINDOW_GAP = 8;
constexpr int SLIDER_STEP = 40;  // scroll pixels from one pair of groups to the next

// The window ids start one above their base: 201 to 203 for the modes, 301 to 303 for the
// groupings. The event loop turns them back into window codes by subtraction.
enum {
  ID_OK = 2, ID_CANCEL = 3, ID_MOVED = 12,
  ID_CHECK = 101, ID_RULE = 102, ID_LIMIT = 103, ID_COMBINATION = 104,
  ID_WITHOUT = 111, ID_BOTH_SIGNS = 112, ID_DIFFERENT = 113, ID_LEADING = 114, ID_MAIN = 115,
  ID_ACTIONS = 120,
  ID_MODE_WINDOWS = 200, ID_GROUP_WINDOWS = 300,  // + 1 ... 3
  ID_FACTORS = 401,
  ID_PAGE_GENERAL = 1001, ID_PAGE_GROUPS = 1002, ID_PAGE_MODES = 1003, ID_PAGE_FACTORS = 1004,
};
// The values are the tab order and index PAGE_IDS and PAGE_NAMES. The ids themselves run in a
// different order (the factor page is index 1 but has id 1004), so a page must be looked up in
// PAGE_IDS and not computed from its id.
enum Page { GENERAL = 0, FACTORS = 1, GROUPS = 2, MODES = 3, PAGES = 4 };
const int PAGE_IDS[PAGES] = {ID_PAGE_GENERAL, ID_PAGE_FACTORS, ID_PAGE_GROUPS, ID_PAGE_MODES};
const char* const PAGE_NAMES[PAGES] = {"allgemein", "Faktorisierung", "Lastfallgruppierungen",
                                       "Die Lastfälle wirken ..."};

const char* const RULES[4] = {"DIN 1055-100", "Eurocode", "DIN 18800", "charakteristisch"};
const char* const GAMMA_ONE = "\xC0(G) = 1.00 / 1.00"; /* gamma */

// The dialog's working copy of the settings.
struct Settings {
  // check and check_index describe the same record and must change together. The event loop copies
  // the whole struct before each wait, so that a refused choice can be put back.
  NachweisNode* check = nullptr;
  int check_index = 0;
  int rule = 0, limit = 0, combination = 0;
  int without = 0, both_signs = 0, different = 0, leading = 0, main = 0;
  Generierungsvorschrift* edited = nullptr;
};

// One check box with its caption of one or two lines.
struct Box {
  // y is a sheet coordinate and value points into the Dialog's own Settings. A null second line
  // means a caption of one line.
  int id, y;
  int* value;
  const char* lines[2];
  int handle = 0;
};

// The lists and boxes hold pointers to fields of v, so a Dialog must stay at its address,
// uncopied, while its sheet is open.
struct Dialog {
  Settings v;
  int x0 = 0, y0 = 0, dx = 0, dy = 0;
  Page page = GENERAL;
  int register_handle = 0;
  int lists[4] = {0, 0, 0, 0};  // 101 ... 104
  std::vector<Box> boxes;
  int action_area = 0, action_slider = 0;
  // View areas start at -1, which Set_Area_Shown takes as "not defined" and skips.
  int factor_area = -1, factor_escape = 0;
  int window_areas[2][3] = {{-1, -1, -1}, {-1, -1, -1}};  // groupings, modes
  int window_escapes[2][3] = {{0, 0, 0}, {0, 0, 0}};
  int group_slider_area = 0;
  int buttons[3] = {0, 0, 0};  // cancel, help, OK
  int grey = 0;
  // X and Y turn sheet coordinates into screen coordinates. They give usable values only after
  // Define_Sheet_At_Place has filled the four offsets.
  int X(int x) const { return x0 + dx + x; }
  int Y(int y) const { return y0 + dy + y; }
};

// Where the sheet opens (the screen's centre until the user moved it) and
// the open dialog, for the slider callback.
struct Generation_Sheet {
  // Outlives the single dialog: Close_Sheet stores the position here and the next Build_Sheet
  // opens there.
  Sheet_Place place;
  Dialog* open = nullptr;
};
Generation_Sheet Z;

int Count_Imperfections() { return Get_Flat_Load_Tables()->n_imperfections; }

// Walks the chain from its head; an index beyond the last check gives null. It relies on list 101
// holding one entry per check in chain order.
NachweisNode* Check_At(int index) {
  NachweisNode* c = First_Nachweis();
  for (int i = 0; c && i < index; ++i) c = c->next;
  return c;
}

// Opening, step 2: the rule's check, else the editor's current one (or
// the owner of its current envelope rule or combination), else the first
// check that allows combinations.
NachweisNode* Choose_Check(const Generierungsvorschrift* rule) {
  // A rule keeps its owner even if that check allows no combinations at present; the test below is
  // only for new generations.
  if (rule) return rule->owner;
  NachweisNode* first_allowed = nullptr;
  for (NachweisNode* c = First_Nachweis(); c && !first_allowed; c = c->next)
    if (Nachweis_Allows_Lkoms(c)) first_allowed = c;
  if (!first_allowed) return nullptr;
  const Nachweis_Current* current = Nachweis_Current_Records();
  // Only the first record found counts. If the current check allows no combinations, the owners of
  // the other current records are not tried and the first allowed check is taken. The candidate is
  // not null here, as an allowed check was found in the same chain.
  NachweisNode* candidate = current->check                     ? current->check
                            : current->extr && current->extr->owner ? current->extr->owner
                            : current->lkom && current->lkom->owner ? current->lkom->owner
                                                                    : First_Nachweis();
  return Nachweis_Allows_Lkoms(candidate) ? candidate : first_allowed;
}

// The type's defaults for rule and limit state; an unlisted code keeps the
// value.
void Take_Type_Defaults(Settings& v) {
  const NachweisTyp* type = v.check->type;
  // Both codes are looked up independently, so an unlisted rule code still lets the limit state
  // take its default.
  const int r = Lkom_Code_Index(type->default_rule, 4), l = Lkom_Code_Index(type->default_limit_state, 2);
  if (r >= 0) v.rule = r;
  if (l >= 0) v.limit = l;
}

// Decides what v.combination means: an index into the gamma(G) sets when true, else an index into
// the three serviceability combinations. The list must therefore be refilled whenever rule or
// limit changes.
bool Offers_Gamma_Sets(const Settings& v) { return v.rule == 0 && v.limit == 0; }

// How the combination-type list chooses its entry when it is filled.
enum Preselect { KEEP, OPENING, REFILL };

// The combination-type list: the gamma(G) sets for DIN 1055-100 ultimate
// limit states (at opening the global set, later the first), else the
// serviceability combinations with the type's default.
void Fill_Combination_List(Dialog& d, Preselect how) {
  Settings& v = d.v;
  const NachweisTyp* type = v.check->type;
  const int list = d.lists[3];
  Truncate_Stringlist_of_PS(list, 0, 0);
  int entries = 3;
  if (Offers_Gamma_Sets(v)) {
    // Such a type gets a single entry, so entries drops to 1 and the range check at the end turns
    // a kept index of 2 into 0.
    if (type->default_service == 1) {
      Fill_Stringlist_of_PS(list, BLACK_CI, GAMMA_ONE);
      entries = 1;
    } else {
      for (const char* s : RULE_GAMMA_SETS) Fill_Stringlist_of_PS(list, BLACK_CI, s);
    }
    if (how != KEEP) v.combination = how == OPENING ? Lkom_Default_Combination(type, 0, 0) : 0;
  } else {
    // Bit i of the class allows entry i: a class of 5 gives entries 0 and 2 in black and entry 1
    // in red. Red entries stay in the list so that the index keeps its meaning; choosing one is
    // refused later.
    for (int i = 0; i < 3; ++i)
      Fill_Stringlist_of_PS(list, type->service_class & (1 << i) ? BLACK_CI : RED_CI, RULE_SERVICES[i]);
    // An unlisted default leaves the index as it was, possibly one chosen from the gamma sets; the
    // range check below still applies to it.
    const int c = Lkom_Code_Index(type->default_service, 3);
    if (how != KEEP && c >= 0) v.combination = c;
  }
  if (v.combination < 0 || v.combination >= entries) v.combination = 0;
  Show_Chosen_Entry_of_Stringlist_PS(list);
}

// Lists 102 and 103 coloured by the type's classes, then list 104.
void Fill_Type_Lists(Dialog& d, Preselect how) {
  const NachweisTyp* type = d.v.check->type;
  Truncate_Stringlist_of_PS(d.lists[1], 0, 0);
  for (int i = 0; i < 4; ++i) Fill_Stringlist_of_PS(d.lists[1], type->rule_class & (1 << i) ? BLACK_CI : RED_CI, RULES[i]);
  Truncate_Stringlist_of_PS(d.lists[2], 0, 0);
  for (int i = 0; i < 2; ++i)
    Fill_Stringlist_of_PS(d.lists[2], type->limit_state_class & (1 << i) ? BLACK_CI : RED_CI, RULE_LIMIT_STATES[i]);
  Show_Chosen_Entry_of_Stringlist_PS(d.lists[1]);
  Show_Chosen_Entry_of_Stringlist_PS(d.lists[2]);
  // Comes last because the content of list 104 depends on the rule and limit already set in v.
  Fill_Combination_List(d, how);
}

// ---- pages ------------------------------------------------------------------------------

void Text(const Dialog& d, int x, int y, const char* text, int colour = BLACK_CI, bool bold = false) {
  // The two font calls bracket the drawing and must stay paired. Bold is made by drawing the text
  // a second time one pixel to the right.
  Pop_RFont(FONT);
  pxFgc(colour);
  pxText(d.X(x), d.Y(y), text, -1);
  if (bold) pxText(d.X(x) + 1, d.Y(y), text, -1);
  Push_RFont();
}

// Gives 1 for usable, -1 for visible but greyed and 0 for hidden. The boxes for leading actions
// (rules 0 and 1) and main combinations (rule 2) are never visible together, which lets them share
// one place; rule 3 hides both.
int Activity_Of(const Dialog& d, int id) {
  const Settings& v = d.v;
  const int n = Count_Imperfections();
  switch (id) {
    case ID_CHECK: return v.edited ? -1 : 1;
    case ID_RULE: return 1;
    case ID_LIMIT: return v.rule <= 1 ? 1 : -1;
    // Rule 1 needs the combination type only with limit 1: rule 1 with limit 0 gives -1, rule 0
    // gives 1 for either limit.
    case ID_COMBINATION: return v.rule == 0 || (v.rule == 1 && v.limit == 1) ? 1 : -1;
    case ID_WITHOUT:
    // One imperfection is enough for a choice of signs, but different ones acting together need at
    // least two.
    case ID_BOTH_SIGNS: return n >= 1 ? 1 : -1;
    case ID_DIFFERENT: return n >= 2 ? 1 : -1;
    case ID_LEADING: return v.rule <= 1 ? 1 : 0;
    case ID_MAIN: return v.rule == 2 ? 1 : 0;
  }
  return 1;
}

// An area is redrawn only when it appears. Hiding leaves its pixels on the screen, and Show_Page
// paints over them.
void Set_Area_Shown(int area, bool shown) {
  if (area < 0) return;
  Set_View_Area_Activity(area, shown ? 1 : 0);
  if (shown) {
    Update_Scrollable_View_Area(area);
    Redraw_View_Area(area);
  }
}

// A scroll area of the sheet shown again, with its sliders.
void Show_Scroll_Area(int handle) {
  Change_Activity_PS(handle, 1);
  Refresh_Scrollable_Area_PS(handle);
}

// Hides the controls of the current page as well; the page's own draw function then switches on
// what it needs. A new control on any page must be added here, or it stays visible on the others.
void Hide_All(Dialog& d) {
  for (int l : d.lists) Change_Activity_PS(l, 0);
  for (const Box& b : d.boxes) Change_Activity_PS(b.handle, 0);
  Change_Activity_PS(d.action_area, 0);
  Change_Activity_PS(d.factor_escape, 0);
  Set_Area_Shown(d.factor_area, false);
  for (int p = 0; p < 2; ++p)
    for (int w = 0; w < 3; ++w) {
      Change_Activity_PS(d.window_escapes[p][w], 0);
      Set_Area_Shown(d.window_areas[p][w], false);
    }
  Change_Activity_PS(d.group_slider_area, 0);
}

void Size_Action_List(const Dialog& d) {
  const Flat_Load_Tables* t = Get_Flat_Load_Tables();
  int rows = 0;
  // Counts the actions of kinds 2 to 4, one row of 16 pixels each. Five such actions give a height
  // of 21 + 80 = 101.
  for (int i = 0; i < t->n_actions; ++i) rows += t->actions[i].kind >= 2 && t->actions[i].kind <= 4;
  Set_Selection_Column_Width();
  Resize_Origin_of_Scrollable_Area_PS(d.action_area, Selection_List()->column_width + 10, 21 + 16 * rows);
}

void Draw_General(Dialog& d) {
  const Settings& v = d.v;
  const int ids[4] = {ID_CHECK, ID_RULE, ID_LIMIT, ID_COMBINATION};
  for (int i = 0; i < 4; ++i) Change_Activity_PS(d.lists[i], Activity_Of(d, ids[i]));
  for (int i = 0; i < 4; ++i) Show_Chosen_Entry_of_Stringlist_PS(d.lists[i]);
  // The hidden box goes first: the two rule-specific boxes share a place.
  for (const Box& b : d.boxes)
    if (Activity_Of(d, b.id) == 0) Change_Activity_PS(b.handle, 0);
  // The caption is drawn by the program and not by the button, so its grey must follow the
  // activity here.
  for (const Box& b : d.boxes) {
    const int a = Activity_Of(d, b.id);
    if (a == 0) continue;
    Change_Activity_PS(b.handle, a);
    const int colour = a == 1 ? BLACK_CI : d.grey;
    for (int k = 0; k < 2 && b.lines[k]; ++k) Text(d, RIGHT_COLUMN + 22, b.y + 11 + 14 * k, b.lines[k], colour);
  }
  // The characteristic rule has neither leading actions nor secondary combinations to choose, so
  // list, caption and frame are left out.
  if (v.rule == 3) {
    Change_Activity_PS(d.action_area, 0);
    return;
  }
  Text(d, RIGHT_COLUMN, ACTION_LIST_TOP - 22, v.rule == 2 ? "Nebenkombinationen für die nachf." : "folgende Einwirkungen können");
  Text(d, RIGHT_COLUMN, ACTION_LIST_TOP - 8, v.rule == 2 ? "ausgew. Einwirkungen generieren" : "führend werden:");
  pxFgc(BLACK_CI);
  pxFrame(d.X(RIGHT_COLUMN - 2), d.Y(ACTION_LIST_TOP - 2), d.X(WIDTH - 16), d.Y(PAGE_BOTTOM - 4));
  Size_Action_List(d);
  Show_Scroll_Area(d.action_area);
}

// Tells the window module where its windows lie on the screen. The size is taken from the first
// area because all three are built alike. The codes must stand in the same order as in
// Add_Window_Areas.
void Place_Windows(Dialog& d, int which) {
  const int codes[2][3] = {{LKOM_WINDOW_POOL, LKOM_WINDOW_GROUP_LEFT, LKOM_WINDOW_GROUP_RIGHT},
                           {LKOM_WINDOW_BOTH, LKOM_WINDOW_UNFAVOURABLE, LKOM_WINDOW_FAVOURABLE}};
  int w = 0, h = 0;
  View_Area_Size(d.window_areas[which][0], &w, &h);
  Set_Lkom_Window_Size(w, h);
  for (int i = 0; i < 3; ++i) {
    int x = 0, y = 0;
    View_Area_Screen_Origin(d.window_areas[which][i], &x, &y);
    Set_Lkom_Window_Place(codes[which][i], x, y);
  }
}

int Window_Left(int i) { return LEFT + i * (WINDOW_AREA_WIDTH + WINDOW_GAP); }

void Draw_Windows(Dialog& d, int which) {
  for (int i = 0; i < 3; ++i) {
    Change_Activity_PS(d.window_escapes[which][i], 1);
    Set_Area_Shown(d.window_areas[which][i], true);
  }
}

void Draw_Groups(Dialog& d) {
  Text(d, Window_Left(0), WINDOW_TOP - 6, "unabhängig, einzeln");
  Text(d, Window_Left(1), WINDOW_TOP - 6, "treten gleichwirkend nur gemeinsam auf");
  Text(d, Window_Left(0), WINDOW_TOP + WINDOW_HEIGHT + 18, "Drag and Drop");
  static const char* const PAIRS[8] = {"1-2", "2-3", "3-4", "4-5", "5-6", "6-7", "7-8", "8-9"};
  // The labels spread over 258 pixels from x = 199: pair "1-2" stands at 199 and "8-9" at 457,
  // with about 36 pixels between neighbours.
  const int left = Window_Left(1) + 17, span = 2 * WINDOW_AREA_WIDTH + WINDOW_GAP - 2 * 17 - 20;
  for (int p = 0; p < 8; ++p) Text(d, left + span * p / 7, WINDOW_TOP + WINDOW_HEIGHT + 40, PAIRS[p]);
  Show_Scroll_Area(d.group_slider_area);
  Draw_Windows(d, 0);
}

void Draw_Modes(Dialog& d) {
  Text(d, Window_Left(0), WINDOW_TOP - 6, "günstig und ungünstig");
  Text(d, Window_Left(1), WINDOW_TOP - 6, "... immer ungünstig");
  Text(d, Window_Left(2), WINDOW_TOP - 6, "... immer günstig");
  Text(d, Window_Left(0), WINDOW_TOP + WINDOW_HEIGHT + 22,
       "Verschieben Sie die Lastfälle von Fenster zu Fenster (Drag and Drop)");
  Draw_Windows(d, 1);
}

// The check, rule, limit state and combination type reach the generator's
// parameters (they decide the standard factors and the view).
void Give_Choice_To_Generator(const Settings& v) {
  Lkom_Generator_Parameters* p = Lkom_Generator_Params();
  p->check_index = v.check_index;
  p->rule = v.rule;
  p->limit_state = v.limit;
  p->combination = v.combination;
}

// The choice must reach the generator before the standard factors are computed, since they depend
// on it. Mode 1 recomputes them each time the page is shown; in another mode the edited factors
// stay untouched.
void Draw_Factors(Dialog& d) {
  Give_Choice_To_Generator(d.v);
  Set_Lkom_Imperfection_Switch(d.v.check->type->calc_mode == 2);
  if (Lkom_Factor_Settings()->mode == 1) Compute_Standard_Lkom_Factors();
  Change_Activity_PS(d.factor_escape, 1);
  Set_View_Area_Activity(d.factor_area, 1);
  Draw_Lkom_Factor_View(d.factor_area);
  Redraw_View_Area(d.factor_area);
}

// The order matters: hide the old controls, place the windows, wipe the interior with the sheet's
// colour, then draw. Wiping after drawing would erase the new page, and without it the old page's
// texts would remain.
void Show_Page(Dialog& d) {
  Hide_All(d);
  // The two pages of windows share their places on the screen; the
  // windows draw themselves where the lists say.
  Place_Windows(d, d.page == MODES ? 1 : 0);
  pxFgc(Inquire_Prop_Sheet_Face_Colour());
  // Up to the register's frame: the view areas' frames lie outside them.
  pxRect(d.X(11), d.Y(PAGE_TOP - 1), d.X(WIDTH - 12), d.Y(HEIGHT - 42));
  switch (d.page) {
    case GENERAL: Draw_General(d); break;
    case FACTORS: Draw_Factors(d); break;
    case GROUPS: Draw_Groups(d); break;
    case MODES: Draw_Modes(d); break;
    default: break;
  }
  pxFlsh();
}

// ---- the sheet --------------------------------------------------------------------------

void Group_Slider_Callback(int, int sx, int, int, int, int, int, void*) {
  // The slider runs from 0 to 7 * 40 = 280 pixels, which is scaled to 0 to 4000: 40 gives 571 and
  // 280 gives 4000.
  const int position = sx * 4000 / (7 * SLIDER_STEP);
  const int before = Lkom_Group_Pair();
  Scroll_Lkom_Groups(1, position);
  // Redraws only when another pair comes into view, and only the two group windows, since the pool
  // does not scroll with the pairs. Z.open is null while the sheet is built or closed, so a call
  // at that time draws nothing.
  if (Z.open && Z.open->page == GROUPS && Lkom_Group_Pair() != before) {
    Redraw_View_Area(Z.open->window_areas[0][1]);
    Redraw_View_Area(Z.open->window_areas[0][2]);
  }
}

// index must point to storage that outlives the sheet, because the list keeps the user's choice
// there.
int Add_List(Dialog& d, int y, const char* label, int id, int* index, int capacity) {
  const int list = Add_Stringlist_to_PS(d.X(LEFT), d.Y(y), 0, id, 20, 1, capacity, index);
  Add_Aligned_Connected_Text_to_Button_of_PS(list, label, FONT, 4);
  return list;
}

void Add_Window_Areas(Dialog& d, int which) {
  const int codes[2][3] = {{LKOM_WINDOW_POOL, LKOM_WINDOW_GROUP_LEFT, LKOM_WINDOW_GROUP_RIGHT},
                           {LKOM_WINDOW_BOTH, LKOM_WINDOW_UNFAVOURABLE, LKOM_WINDOW_FAVOURABLE}};
  const int rows = Lkom_Window_Capacity();
  for (int i = 0; i < 3; ++i) {
    const int x = d.X(Window_Left(i)), y = d.Y(WINDOW_TOP);
    const int area = Define_Scrollable_View_Area(x, y, x + WINDOW_AREA_WIDTH - 1, y + WINDOW_HEIGHT - 1, 0, 1);
    d.window_areas[which][i] = area;
    int w = 0, h = 0;
    View_Area_Size(area, &w, &h);
    // The window code travels in the user pointer, so one draw function serves all six windows.
    // The height allows 16 pixels for each possible row plus 20.
    Add_Custom_to_View_Area(area, 0, 0, w - 1, 16 * rows + 20, reinterpret_cast<void*>(intptr_t{codes[which][i]}),
                            Draw_Lkom_Window_Area);
    // Lies over the visible part of the view area and makes a click there come back from
    // Edit_Prop_Sheet as an id, from which the event loop starts the drag.
    d.window_escapes[which][i] = Add_Escape_Area_to_PS(x, y, x + w - 1, y + h - 1, 1,
                                                       (which == 0 ? ID_GROUP_WINDOWS : ID_MODE_WINDOWS) + i + 1);
    Change_Activity_PS(d.window_escapes[which][i], 0);
    Set_View_Area_Activity(area, 0);  // shown with its page
  }
}

void Build_Sheet(Dialog& d) {
  // Must come first, since it fills the offsets that X and Y use for every control below.
  Define_Sheet_At_Place(Z.place, WIDTH, HEIGHT, "Generierung von Lastkollektiven", 60, &d.x0, &d.y0,
                         &d.dx, &d.dy);
  d.grey = Nearest_Color_Index(150, 150, 150);

  // The heading, bold: drawn twice one pixel apart.
  const char* heading = "Angaben zur Einschränkung der Anzahl der zu generierenden Lastkollektive";
  Draw_Funny_Text_to_PS(d.X(14), d.Y(45), heading, FONT, 1);
  Draw_Funny_Text_to_PS(d.X(15), d.Y(45), heading, FONT, 1);
  const int base = 80;
  d.register_handle = Add_Register_to_PS(d.X(9), d.Y(56), d.X(WIDTH - 10), d.Y(HEIGHT - 40), d.Y(base));
  // Each tab is as wide as its name plus 7 pixels on either side. A name of 50 pixels gives a tab
  // from 9 to 72, and the next one starts at 74.
  int x = 9;
  for (int p = 0; p < PAGES; ++p) {
    const int w = Text_Pixel_Width_Font(PAGE_NAMES[p], FONT) + 14;
    Draw_Funny_Text_to_PS(d.X(x + 7), d.Y(base - 8), PAGE_NAMES[p], FONT, 2);
    Add_Member_to_Register(d.register_handle, d.X(x), d.X(x + w - 1), 1, PAGE_IDS[p]);
    x += w + 1;
  }
  Set_Selected_Register_Member(d.register_handle, 1);

  Settings& v = d.v;
  // Checks that allow no combinations are listed too, in red. Leaving them out would shift the
  // entries against the chain and break Check_At and Index_Of_Nachweis.
  d.lists[0] = Add_List(d, 110, "für den Nachweis", ID_CHECK, &v.check_index, Count_Nachweise_Module());
  for (NachweisNode* c = First_Nachweis(); c; c = c->next)
    Fill_Stringlist_of_PS(d.lists[0], Nachweis_Allows_Lkoms(c) ? BLACK_CI : RED_CI, c->name);
  d.lists[1] = Add_List(d, 155, "Überl.-Regel", ID_RULE, &v.rule, 4);
  d.lists[2] = Add_List(d, 200, "Nachweistyp", ID_LIMIT, &v.limit, 2);
  d.lists[3] = Add_List(d, 245, "Kombi-typ", ID_COMBINATION, &v.combination, 3);

  // The entries at 188 are the two rule-specific boxes, of which Activity_Of shows at most one.
  d.boxes = {{ID_WITHOUT, 94, &v.without, {"Lastkollektive auch ohne", "Imperfektionen generieren"}},
             {ID_BOTH_SIGNS, 130, &v.both_signs, {"Imperfektionen (+/-) ansetzen", nullptr}},
             {ID_DIFFERENT, 152, &v.different, {"unterschiedliche Imperfektionen", "können auch gleichzeitig wirken"}},
             {ID_LEADING, 188, &v.leading, {"mindestens ein Lastfall der führenden", "Einwirkungen muß ungünstig wirken"}},
             {ID_MAIN, 188, &v.main, {"Hauptkombinationen generieren", nullptr}}};
  for (Box& b : d.boxes)
    b.handle = Add_Logical_Button_to_PS(d.X(RIGHT_COLUMN), d.Y(b.y), 0, b.id, b.value, 0, 0, nullptr, nullptr);

  d.action_area = Add_Scrollable_Area_to_PS(d.X(RIGHT_COLUMN), d.Y(ACTION_LIST_TOP), d.X(WIDTH - 18 - 17),
                                            d.Y(PAGE_BOTTOM - 6), 0, ID_ACTIONS, 16, 16, Selection_List_Area_Callback,
                                            nullptr, 0);
  d.action_slider = Add_VSlider_to_Scrollable_Area(d.action_area, 16, 10, 17, 0);
  Set_Scrollable_Area_Layout(d.action_area, Describe_Selection_List_Area);
  Size_Action_List(d);

  d.factor_area = Define_Scrollable_View_Area(d.X(12), d.Y(PAGE_TOP + 2), d.X(WIDTH - 13), d.Y(PAGE_BOTTOM), 0, 1);
  int fw = 0, fh = 0;
  View_Area_Size(d.factor_area, &fw, &fh);
  // Covers the factor view so that a click in it returns ID_FACTORS, which the loop passes on to
  // Factor_View_Event.
  d.factor_escape = Add_Escape_Area_to_PS(d.X(12), d.Y(PAGE_TOP + 2), d.X(12) + fw - 1, d.Y(PAGE_TOP + 2) + fh - 1, 1,
                                          ID_FACTORS);
  Set_View_Area_Activity(d.factor_area, 0);
  Add_Window_Areas(d, 0);
  Add_Window_Areas(d, 1);
  const int slider_left = d.X(Window_Left(1)), slider_right = d.X(Window_Left(2) + WINDOW_AREA_WIDTH - 1);
  // Only 2 pixels high, as the area serves just to carry the slider. Its visible width is 312 and
  // its content is 280 wider, which gives the slider its seven steps of 40 pixels.
  d.group_slider_area = Add_Scrollable_Area_to_PS(slider_left, d.Y(WINDOW_TOP + WINDOW_HEIGHT + 4), slider_right,
                                                  d.Y(WINDOW_TOP + WINDOW_HEIGHT + 5), 0, 0, SLIDER_STEP, 1,
                                                  Group_Slider_Callback, nullptr, 0);
  Add_HSlider_to_Scrollable_Area(d.group_slider_area, SLIDER_STEP, 20, 17, 0);
  Resize_Origin_of_Scrollable_Area_PS(d.group_slider_area, slider_right - slider_left + 1 + 7 * SLIDER_STEP, 2);
  // The pair shown last is module state that outlives the dialog, so the slider starts where it
  // belongs: a pair value of 3 sets it to 120.
  Set_Scrollable_Area_PS(d.group_slider_area, Lkom_Group_Pair() * SLIDER_STEP, 0);

  d.buttons[0] = Add_Single_Button_to_PS(d.X(14), d.Y(HEIGHT - 32), 1, ID_CANCEL, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  d.buttons[1] = Add_Help_to_PS(d.X(WIDTH / 2 - 10), d.Y(HEIGHT - 32), 1, 0, 0, "LKOM_GENERATION");
  d.buttons[2] = Add_Single_Button_to_PS(d.X(WIDTH - 44), d.Y(HEIGHT - 32), 1, ID_OK, nullptr, SYMBOLIC_OK_RASTER, 0);
  Set_Windows_Break_Button(ID_CANCEL);
  Set_MoveButton_ReturnCode(ID_MOVED);
}

// Used on both ways out, after Z.open is cleared. The view areas are defined separately from the
// sheet and need their own release. The selection list is shared, so variable_only, set at
// opening, is switched off again.
void Close_Sheet(Dialog& d) {
  Remember_Sheet_Place(&Z.place, d.x0, d.y0, WIDTH, HEIGHT, d.dx, d.dy);
  Release_Scrollable_View_Area(d.factor_area);
  for (auto& areas : d.window_areas)
    for (int area : areas) Release_Scrollable_View_Area(area);
  Undefine_Prop_Sheet();
  Selection_List()->variable_only = 0;
}

// ---- events -----------------------------------------------------------------------------

void Not_Allowed_Check() {
  Init_Message();
  Fill_Message("Dem soeben ausgewählten Nachweis");
  Fill_Message("kann im aktuellen Rechenmodus");
  Fill_Message("kein Lastkollektiv zugeordnet werden!");
  Draw_Message();
}

// A refused check only needs its index put back, as v.check has not changed yet. The defaults are
// taken in every case, so choosing the same check again also resets rule, limit and combination to
// the type's values.
void Choose_Check_Event(Dialog& d, int previous_index) {
  Settings& v = d.v;
  NachweisNode* chosen = Check_At(v.check_index);
  if (chosen != v.check) {
    if (!Nachweis_Allows_Lkoms(chosen)) {
      Not_Allowed_Check();
      v.check_index = previous_index;
    } else {
      v.check = chosen;
    }
  }
  Take_Type_Defaults(v);
  Fill_Type_Lists(d, REFILL);
}

// A red entry of lists 102 to 104 is refused; the type's default is
// chosen again (an unlisted default keeps the previous value).
void Refuse_Red(const NachweisTyp* type, int mask, int* value, int default_index, int previous) {
  if (Refuse_Not_Allowed(mask, *value, type->name)) *value = default_index >= 0 ? default_index : previous;
}

void Factor_View_Event(Dialog& d) {
  Lkom_Factor_State* s = Lkom_Factor_Settings();
  // Kept because the view changes both fields in place during its event; the comparison below
  // shows what the user did.
  const int mode = s->mode, situation = s->situation;
  Handle_View_Area_Event(d.factor_area);
  // Going to standard discards the edited factors, hence the question. Yes resets the situation
  // and recomputes; no sets mode 2 and leaves the factors alone. Otherwise a changed situation
  // alone is enough to recompute.
  if (s->mode != mode && s->mode == 1) {
    Init_Message();
    Fill_Message("Faktoren auf \"standard\" zurücksetzen?");
    if (Answer_is_Yes(0)) {
      s->situation = 0;
      Compute_Standard_Lkom_Factors();
    } else {
      s->mode = 2;
    }
  } else if (s->situation != situation) {
    Compute_Standard_Lkom_Factors();
  }
  Draw_Lkom_Factor_View(d.factor_area);
  Redraw_View_Area(d.factor_area);
}

// OK of the first sheet: the settings reach the generator, which runs with
// the may-lead marks kept.
int Generate(Dialog& d) {
  const Settings& v = d.v;
  Give_Choice_To_Generator(v);
  Lkom_Generator_Parameters* p = Lkom_Generator_Params();
  p->without_imperfections = v.without;
  p->different_imperfections = v.different;
  p->both_signs = v.both_signs;
  p->leading_unfavourable = v.leading;
  p->main_combinations = v.main;
  Set_Lkom_Imperfection_Switch(v.check->type->calc_mode == 2);
  // Repeated here because the user may press OK without having opened the factor page after
  // changing the rule or check.
  if (Lkom_Factor_Settings()->mode == 1) Compute_Standard_Lkom_Factors();
  Sync_Lkom_Window_Lists();
  Set_Lkom_Progress_Position(d.X(20), d.Y(385));
  // The buttons are greyed for the length of the run, and the flush brings that to the screen
  // before the generator starts.
  for (int b : d.buttons) Change_Activity_PS(b, -1);
  pxFlsh();
  Generate_Lkoms_Keeping_Leading_Flags();
  for (int b : d.buttons) Change_Activity_PS(b, 1);
  Set_Lkom_Progress_Position(-1, 0);
  return N_Generated_Lkoms_Exist();
}

}  // namespace

// A null rule starts a new generation, otherwise the rule's stored settings are edited. Cancel
// restores the generator's parameters and frees the window lists here; after OK the adoption takes
// over the candidates and lists.
void Edit_Lkom_Generierung(Generierungsvorschrift* rule) {
  Dialog d;
  Settings& v = d.v;
  v.check = Choose_Check(rule);
  // Leaves before any shared state has been changed, so nothing has to be restored.
  if (!v.check || !v.check->type) {
    Init_Message();
    Fill_Message("Es existiert zur Zeit kein Nachweis,");
    Fill_Message("dem im aktuellen Rechenmodus ein");
    Fill_Message("Lastkollektiv zugeordnet werden kann.");
    Draw_Message();
    return;
  }
  const Lkom_Generator_Parameters saved_parameters = *Lkom_Generator_Params();
  v.check_index = Index_Of_Nachweis(v.check);
  v.edited = rule;

  // The window lists, the may-lead marks and the modes, from the rule or
  // their defaults; the action list shows the variable actions in one column.
  Load_Generierungsvorschrift(rule);
  Selection_List_State& list = *Selection_List();
  list.shows_cases = 0;
  list.symbol_mode = 0;
  list.variable_only = 1;
  list.combination_type = 0;
  list.rows_per_column = 99999;
  list.scroll_offset = list.scroll_y = 0;
  // The rows must exist before Apply_Rule_Factor_Rows puts the rule's values into them.
  Init_Lkom_Factor_Rows();
  if (rule) {
    v.rule = rule->rule_index;
    // The positions are the rule's storage layout: settings[2] and [3] hold the two imperfection
    // options, the sign option is kept apart in extra. Whatever stores the rule must use the same
    // places.
    v.limit = rule->settings[0];
    v.combination = rule->settings[1];
    v.without = rule->settings[2];
    v.different = rule->settings[3];
    v.both_signs = rule->extra;
    v.leading = rule->settings2[0];
    v.main = rule->settings2[1];
    Apply_Rule_Factor_Rows(rule);
  } else {
    Take_Type_Defaults(v);
    Get_Lkom_Generation_Defaults(&v.without, &v.different, &v.both_signs, &v.leading, &v.main);
    // These two types start without the leading condition, whatever the general defaults say; the
    // user can still tick it.
    if (v.check->type->number == 121 || v.check->type->number == 125) v.leading = 0;
    Lkom_Factor_Settings()->mode = 1;
    Lkom_Factor_Settings()->situation = 0;
  }
  // Without imperfections the box is greyed and the user could not tick it, so it is set here even
  // against a stored rule.
  if (Count_Imperfections() == 0) v.without = 1;

  Build_Sheet(d);
  // Set only after the sheet is complete, so that the slider callback never sees half-built areas.
  Z.open = &d;
  // A rule keeps its stored combination type, while a new generation takes the type's default for
  // opening.
  Fill_Type_Lists(d, rule ? KEEP : OPENING);
  Activate_Prop_Sheet();
  Move_Mouse_Cursor_to_Button_of_PS(d.buttons[0], 0, 0);
  Show_Page(d);

  for (;;) {
    // The controls write straight into v, so the old values must be saved before each wait.
    const Settings before = v;
    const int id = Edit_Prop_Sheet();
    if (id == ID_CANCEL) break;
    if (id == ID_OK) {
      const int n = Generate(d);
      Lkom_Adoption adoption{v.check, v.edited, n, 0, 0};
      if (!Ask_Lkom_Adoption(&adoption)) continue;  // back to this sheet, page kept
      // The sheet is closed before the adoption, which rebuilds the editor's tree.
      Z.open = nullptr;
      Close_Sheet(d);
      Adopt_Generated_Lkoms(adoption);
      return;
    }
    const NachweisTyp* type = v.check->type;
    switch (id) {
      case ID_CHECK: Choose_Check_Event(d, before.check_index); break;
      case ID_RULE:
        Refuse_Red(type, type->rule_class, &v.rule, Lkom_Code_Index(type->default_rule, 4), before.rule);
        // Needed even after a refusal, as the default put in place may switch between gamma sets
        // and serviceability combinations.
        Fill_Combination_List(d, REFILL);
        break;
      case ID_LIMIT:
        Refuse_Red(type, type->limit_state_class, &v.limit, Lkom_Code_Index(type->default_limit_state, 2), before.limit);
        Fill_Combination_List(d, REFILL);
        break;
      case ID_COMBINATION:
        // The gamma sets are all black and have no class bits, so a choice among them is never
        // refused.
        if (!Offers_Gamma_Sets(v))
          Refuse_Red(type, type->service_class, &v.combination, Lkom_Code_Index(type->default_service, 3),
                     before.combination);
        break;
      case ID_ACTIONS:
        Track_Selection_Click(d.X(RIGHT_COLUMN), d.Y(ACTION_LIST_TOP), d.X(WIDTH - 18 - 17), d.Y(PAGE_BOTTOM - 6));
        break;
      case ID_FACTORS: Factor_View_Event(d); break;
      // The page's texts are not part of the sheet and must be drawn again at the new position,
      // where the windows also need new places.
      case ID_MOVED: Show_Page(d); break;
      default:
        // Id 201 gives LKOM_WINDOW_BOTH, 202 the next code and 203 the one after. This needs the
        // window codes to be consecutive in the order used by Add_Window_Areas; the same holds for
        // the groupings.
        if (id > ID_MODE_WINDOWS && id <= ID_MODE_WINDOWS + 3) Drag_Lkom_Window_Entry(LKOM_WINDOW_BOTH + id - ID_MODE_WINDOWS - 1);
        if (id > ID_GROUP_WINDOWS && id <= ID_GROUP_WINDOWS + 3)
          Drag_Lkom_Window_Entry(LKOM_WINDOW_POOL + id - ID_GROUP_WINDOWS - 1);
        // A click on the tab already shown changes nothing.
        for (int p = 0; p < PAGES; ++p)
          if (id == PAGE_IDS[p] && d.page != p) {
            d.page = static_cast<Page>(p);
            if (d.page == MODES) Sync_Lkom_Window_Lists();
            Show_Page(d);
          }
        break;
    }
    // A choice in lists 101 to 104 can change which controls are active and which captions apply,
    // so the page is drawn afresh.
    if (id >= ID_CHECK && id <= ID_COMBINATION) Show_Page(d);
  }
  Z.open = nullptr;
  Close_Sheet(d);
  // Candidates can be left from an earlier OK whose adoption sheet was cancelled.
  Clear_Generated_Lkoms();
  Free_Lkom_Window_Lists();
  *Lkom_Generator_Params() = saved_parameters;
}
