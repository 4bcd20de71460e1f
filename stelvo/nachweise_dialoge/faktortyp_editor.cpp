// The factor-type editor (see faktortyp_editor.h).
#include "stelvo/nachweise_dialoge/faktortyp_editor.h"

#include <cstdint>

#include "platform/window/zelkwin.h"
#include "stelvo/dialogs/view_area.h"
#include "stelvo/nachweise/flat_tables.h"
#include "stelvo/nachweise/lastfall_faktortyp.h"
#include "stelvo/nachweise/nachweis_module.h"
#include "stelvo/nachweise/standard_faktortyp.h"
#include "stelvo/screens/screen_helpers.h"

namespace {

// Runs a modal sheet that edits the factors of the load cases in a working flat table, not in the
// type itself. Edit_Faktortyp prepares the type and then waits for events; a menu choice or an
// event in the list changes the working rows or the modes, after which the columns are normalised
// and the whole list is built again. The list's elements hold pointers into the rows and into the
// static editor state, and the menu callbacks reach the type in work through that same state, so
// it serves one open sheet at a time. On OK the type is made from the working rows.
constexpr int WIDTH = 450, HEIGHT = 440;
constexpr int FONT_BOLD = 4096 | SHEET_STYLE_BOLD;
constexpr int FONT_LIGHT = 4098;
// The four title ids must stay one unbroken range from ID_ANSICHT to ID_TYP, because the event
// loop tests them as a range.
enum { ID_OK = 1, ID_CANCEL = 2, ID_AREA = 3, ID_ANSICHT = 11, ID_BEARBEITEN = 12, ID_AUSWAHL = 13, ID_TYP = 14 };
const char* const MENU_TITLES = "Typ   Ansicht   Bearbeiten   Auswahl";

struct Editor_State {
  Lastfall_Faktortyp* held = nullptr;  // the type the open editor holds
  int centre_x = -1, centre_y = -1;
  // -1 equals neither view mode, 0 nor 1, so the first drawing after opening sets the scroll
  // position to the top.
  int last_view_mode = -1;
  int grey = -1, blue = -1;
  int on = 1, off = 0;   // enable switches of the number fields
  // Shared by the three fields of every unmarked row; those fields get the off switch, and the
  // row's own factors stay untouched behind the zeros.
  double zero = 0.0;     // the value of an unmarked row's fields
};
Editor_State editor;

// Looked up at each drawing: the palette belongs to the screen, which may
// have been opened again since the last editor.
void Look_Up_Colours() {
  editor.grey = Nearest_Color_Index(180, 180, 180);
  editor.blue = Nearest_Color_Index(70, 120, 180);
}

// The data pointer of an item is no address but its menu code, packed by FAKTORTYP_ITEM; it may be
// cast back to a number but not followed.
void Menu_Entry() { Faktortyp_Menu_Callback(static_cast<int>(reinterpret_cast<intptr_t>(MENUE_EXEC_DATA))); }

#define FAKTORTYP_ITEM(text, code) \
  { text, 1, nullptr, nullptr, reinterpret_cast<void*>(static_cast<intptr_t>(code)), Menu_Entry }

MEN_TEXT_t typ_items[] = {FAKTORTYP_ITEM("standard", FAKTORTYP_STANDARD),
                          FAKTORTYP_ITEM("benutzerdefiniert", FAKTORTYP_USER_DEFINED)};
MEN_TEXT_t ansicht_items[] = {FAKTORTYP_ITEM("alle Lastfälle anzeigen", FAKTORTYP_SHOW_ALL),
                              FAKTORTYP_ITEM("nur aktivierte Lastfälle anzeigen", FAKTORTYP_SHOW_MARKED)};
MEN_TEXT_t bearbeiten_items[] = {FAKTORTYP_ITEM("Beiwerte editieren", FAKTORTYP_EDIT_COEFFICIENTS),
                                 FAKTORTYP_ITEM("Faktoren editieren", FAKTORTYP_EDIT_FACTORS)};
MEN_TEXT_t auswahl_items[] = {FAKTORTYP_ITEM("alle Lastfälle aktivieren", FAKTORTYP_MARK_ALL),
                              FAKTORTYP_ITEM("alle Lastfälle deaktivieren", FAKTORTYP_UNMARK_ALL)};
#undef FAKTORTYP_ITEM

MENUE_t typ_menu = {2, 17, 0, 0, 0, typ_items};
MENUE_t ansicht_menu = {2, 33, 0, 0, 0, ansicht_items};
MENUE_t bearbeiten_menu = {2, 18, 0, 0, 0, bearbeiten_items};
MENUE_t auswahl_menu = {2, 27, 0, 0, 0, auswahl_items};

// Opens the menu of a title; editing items only for a user-defined type.
void Run_Menu(int id) {
  // Switch 0 is the user-defined type, 1 the standard one. Setting the flags at each opening lets
  // them follow a change of type made in the same sheet.
  const int user_defined = Faktortyp_Switch() == 0;
  for (MEN_TEXT_t& e : bearbeiten_items) e.active = user_defined;
  for (MEN_TEXT_t& e : auswahl_items) e.active = user_defined;
  MENUE_t* menu = id == ID_TYP ? &typ_menu : id == ID_ANSICHT ? &ansicht_menu
                                         : id == ID_BEARBEITEN ? &bearbeiten_menu : &auswahl_menu;
  Menue_Manager(menu);
}

// Marks or unmarks the working rows and goes back to showing all of them. In the mode that shows
// marked rows, unmarking everything would leave an empty list with nothing to tick.
void Mark_All(int mark) {
  Flat_Load_Tables* t = Flat_Load_Tables_For_Update();
  for (int i = 0; t->cases && i < t->n_cases; ++i) t->cases[i].selected = mark;
  Set_Faktortyp_View_Mode(0);
}

// Does nothing unless the type is user-defined and a standard exists, and asks before the edits
// are lost. The reset answers the type to go on with, so the held pointer must be replaced by it.
void Reset_To_Standard() {
  if (Faktortyp_Switch() != 0 || !Standard_Faktortyp_Available()) return;
  Init_Message();
  Fill_Message("Auf \"standard\" zurücksetzen?");
  if (!Answer_is_Yes(0)) return;
  editor.held = Reset_Faktortyp(editor.held, 1);
  Set_Faktortyp_View_Mode(1);
}

// Row of a load case: check box with its label, then psi x gamma F = factor.
void Add_Row(int area, FlatLastfall& l, int y) {
  const int colour = l.selected ? BLACK_CI : editor.grey;
  // The box writes straight into the row's mark; the drawing that follows the event then switches
  // the row between grey zeros and its real factors.
  Add_Checkbox_to_View_Area(area, 35, y, l.label, SHEET_FONT_NORMAL, colour, &l.selected, nullptr);
  Add_Text_to_View_Area(area, 276, y - 2, "x", SHEET_FONT_NORMAL, colour, 0);
  // "=" keeps a free pixel before the factor's field.
  Add_Text_to_View_Area(area, 333, y, "=", SHEET_FONT_NORMAL, colour, 0);
  if (!l.selected) {
    for (int x : {232, 292, 352}) Add_Float_to_View_Area(area, x, y, &editor.zero, "%4.2f", SHEET_FONT_NORMAL, colour, &editor.off);
    return;
  }
  // Edit mode 0 opens the two coefficients and locks the factor, mode 1 does the reverse, so the
  // product and its parts are not open for entry together.
  int* coefficients = Faktortyp_Edit_Mode() == 0 ? &editor.on : &editor.off;
  int* factor = Faktortyp_Edit_Mode() == 0 ? &editor.off : &editor.on;
  Add_Float_to_View_Area(area, 232, y, &l.faktoren.f1, "%4.2f", SHEET_FONT_NORMAL, colour, coefficients);
  Add_Float_to_View_Area(area, 292, y, &l.faktoren.f2, "%4.2f", SHEET_FONT_NORMAL, colour, coefficients);
  Add_Float_to_View_Area(area, 352, y, &l.faktoren.f, "%4.2f", SHEET_FONT_NORMAL, colour, factor);
}

void Normalise_And_Draw(int area) {
  Normalize_Lastfall_Factor_Columns(0);
  Draw_Faktortyp_Area(area);
}

}  // namespace

void Faktortyp_Menu_Callback(int code) {
  switch (code) {
    case FAKTORTYP_SHOW_ALL: Set_Faktortyp_View_Mode(0); break;
    case FAKTORTYP_SHOW_MARKED: Set_Faktortyp_View_Mode(1); break;
    case FAKTORTYP_EDIT_COEFFICIENTS: Set_Faktortyp_Edit_Mode(0); break;
    case FAKTORTYP_EDIT_FACTORS: Set_Faktortyp_Edit_Mode(1); break;
    case FAKTORTYP_MARK_ALL: Mark_All(1); break;
    case FAKTORTYP_UNMARK_ALL: Mark_All(0); break;
    case FAKTORTYP_STANDARD: Reset_To_Standard(); break;
    case FAKTORTYP_USER_DEFINED: Set_Faktortyp_Switch(0); break;
    default: break;
  }
}

void Draw_Faktortyp_Standard_Note(int area, int* y) {
  if (Faktortyp_Switch() == 1) Draw_Standard_Type_Note(area, y);
}

void Draw_Faktortyp_Area(int area) {
  Look_Up_Colours();
  Clear_Scrollable_View_Area(area);
  int y = 24;
  const bool standard = Faktortyp_Switch() == 1;
  Add_Box_to_View_Area(area, 15, y - 11, 400, y + 5, editor.blue);
  Add_Text_to_View_Area(area, 18, y, standard ? "Typ: standard" : "Typ: benutzerdefiniert", FONT_BOLD, WHITE_CI, 0);
  y += 20;
  if (standard) {
    Draw_Faktortyp_Standard_Note(area, &y);
    Add_Text_to_View_Area(area, 15, y, "Beim Standardtyp sind die Faktoren nicht editierbar.", FONT_LIGHT, BLACK_CI, 0);
    // The menu for editing is inactive for a standard type, so the mode is put back here; after a
    // change to user-defined the coefficients are the open fields.
    Set_Faktortyp_Edit_Mode(0);
    y += 15;
  }
  Add_Text_to_View_Area(area, 245, y + 9, "\xB8" /* psi */, SHEET_FONT_NORMAL, BLACK_CI, 0);
  Add_Text_to_View_Area(area, 301, y + 6, "\xC0" /* gamma */, SHEET_FONT_NORMAL, BLACK_CI, 0);
  Add_Text_to_View_Area(area, 310, y + 13, "F", SHEET_FONT_NORMAL, BLACK_CI, 0);
  Add_Text_to_View_Area(area, 15, y + 9, "Lastfall", SHEET_FONT_NORMAL, BLACK_CI, 0);
  Add_Text_to_View_Area(area, 352, y + 9, "Faktor", SHEET_FONT_NORMAL, BLACK_CI, 0);
  Add_Line_to_View_Area(area, 15, y + 20, 420, y + 20, BLACK_CI);
  Add_Line_to_View_Area(area, 15, y + 21, 420, y + 21, BLACK_CI);
  // For a user-defined type y is 44 at the headings, the double rule lies at 64 and 65, and the
  // rows follow at 84, 102, 120. The standard texts push this down: a note of two lines and the
  // sentence add 22 + 15, so the first row is at 121.
  y += 40;
  Flat_Load_Tables* t = Flat_Load_Tables_For_Update();
  for (int i = 0; t->cases && i < t->n_cases; ++i) {
    // A hidden row is skipped before y grows, so the shown rows close up without gaps.
    if (!t->cases[i].selected && Faktortyp_View_Mode() == 1) continue;
    Add_Row(area, t->cases[i], y);
    y += 18;
  }
  // A change of view mode changes the number of rows, so the old scroll position no longer fits;
  // within one mode it is kept across the redraws.
  if (Faktortyp_View_Mode() != editor.last_view_mode) Set_View_Area_Scroll_Ratio(area, 0.0, 0.0);
  editor.last_view_mode = Faktortyp_View_Mode();
  Update_Scrollable_View_Area(area);
}

Lastfall_Faktortyp* Edit_Faktortyp(const char* title, Lastfall_Faktortyp* type) {
  // From here on the prepared type counts, not the argument; it is also the answer when there are
  // no load cases and no sheet opens.
  editor.held = Prepare_Faktortyp(type);
  if (Get_Flat_Load_Tables()->n_cases == 0) {
    Init_Message();
    Fill_Message("Es sind zur Zeit keine Lastfälle definiert!");
    Draw_Message();
    return editor.held;
  }
  if (editor.centre_x < 0) editor.centre_x = NPIXEL_X / 2, editor.centre_y = NPIXEL_Y / 2;
  int x0 = editor.centre_x - WIDTH / 2, y0 = editor.centre_y - HEIGHT / 2;
  int x1 = x0 + WIDTH - 1, y1 = y0 + HEIGHT - 1;
  Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
  Define_Prop_Sheet(x0, y0, x1, y1, 1, 0, title, 16, 0);
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);

  // The font stays set until Push_RFont, so that the link areas below are measured in the font the
  // titles are drawn in.
  Pop_RFont(0x1000);
  Draw_Funny_Text_to_PS(x0 + 13, y0 + 47, MENU_TITLES, 0, 1);
  // A link button over each word of the titles.
  static const struct {
    const char* word;
    int id;
  } links[] = {{"Typ", ID_TYP}, {"Ansicht", ID_ANSICHT}, {"Bearbeiten", ID_BEARBEITEN}, {"Auswahl", ID_AUSWAHL}};
  // Follows the layout of MENU_TITLES, words parted by three blanks. With a word of 24 pixels and
  // blanks of 4 the first area runs from x - 2 to x + 26 and the next word starts at x + 36. Words
  // and blanks must be changed in both places.
  int x = x0 + 13;
  for (const auto& link : links) {
    const int w = Text_Pixel_Width(link.word);
    Add_Escape_Area_to_PS(x - 2, y0 + 35, x + w + 2, y0 + 51, 1, link.id);
    x += w + Text_Pixel_Width("   ");
  }
  Push_RFont();
  Add_Single_Button_to_PS(x0 + 14, y1 - 32, 1, ID_CANCEL, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS((x0 + x1) / 2 - 10, y1 - 32, 1, 0, 0, "kus_fb");
  Add_Single_Button_to_PS(x1 - 44, y1 - 32, 1, ID_OK, nullptr, SYMBOLIC_OK_RASTER, 0);
  // The event area leaves the sliders to the view area.
  const int escape = Add_Escape_Area_to_PS(x0 + 12, y0 + 63, x1 - 31, y1 - 63, 1, ID_AREA);
  Set_Windows_Break_Button(ID_CANCEL);
  const int area = Define_Scrollable_View_Area(x0 + 12, y0 + 63, x1 - 13, y1 - 45, 1, 1);
  Set_Escape_Area_to_MouseMoveEvent(escape, 1);
  Activate_Prop_Sheet();
  editor.last_view_mode = -1;
  Normalise_And_Draw(area);

  int id;
  while ((id = Edit_Prop_Sheet()) != ID_OK && id != ID_CANCEL) {
    if (id == ID_AREA) {
      // A standard type is drawn with its coefficient fields switched on, since its edit mode is
      // 0; dropping the area's events here is what keeps them from being edited.
      if (Faktortyp_Switch() == 1) continue;
      Handle_View_Area_Event(area);
    } else if (id >= ID_ANSICHT && id <= ID_TYP) {
      Run_Menu(id);
    } else {
      continue;
    }
    Normalise_And_Draw(area);
  }
  editor.centre_x = x0 + WIDTH / 2 + dx, editor.centre_y = y0 + HEIGHT / 2 + dy;
  Release_Scrollable_View_Area(area);
  Undefine_Prop_Sheet();
  // A reset may have replaced the type during the loop, so the result comes from the editor state
  // and not from the argument.
  Lastfall_Faktortyp* result = editor.held;
  editor.held = nullptr;
  return id == ID_OK ? Faktortyp_From_Work(result) : result;
}

void Draw_Standard_Type_Note(int area, int* y) {
  constexpr int kNoteFont = 4098;  // the light list font
  const int colour = Nearest_Color_Index(100, 160, 180);
  const int n5 = Count_Active_Nachweise_Of_Types({531, 532, 533, 536, 537, 538, 541});
  const int n3 = Count_Active_Nachweise_Of_Types({331, 332, 333, 336, 337, 338, 341});
  const int m5 = Count_Active_Nachweise_Of_Types({542, 543, 550, 551, 560, 561, 562, 564, 571, 572});
  const int m3 = Count_Active_Nachweise_Of_Types({342, 343, 350, 351, 352, 353, 355, 360, 361, 362, 364, 371, 372, 373, 380});
  auto line = [&](const char* text) {
    Add_Text_to_View_Area(area, 15, *y, text, kNoteFont, colour, 0);
    *y += 11;
  };
  // The first paragraph needs n5 to be 0, and besides that a check counted in n3, or one in m3
  // with none in m5. With n3 = 1 and n5 = 0 five lines are written and y grows by 55; with n5 = 1
  // just the last two, and y grows by 22.
  if (n5 == 0 && (n3 > 0 || (m3 > 0 && m5 == 0))) {
    line("Gemäß Stellungnahme Nr. 102.021.150104 des BAST sind die Verkehrslasten");
    line("ohne die Tandemlasten und nicht unter Ansatz feldweiser Verkehrslasten");
    line("zu berücksichtigen. D.h. es sind nur die Flächenlasten anzusetzen.");
  }
  line("Da die Hauptspurlasten alternativ sind, werden die Teilsicherheitsbeiwerte");
  line("der Hauptspurüberlasten durch die Anzahl der alternativen Spuren dividiert.");
}
