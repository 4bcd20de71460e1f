// The selection sheet "Nationale Anwendungsdokumente" and the warning that a
// project's annex is missing.
#include "stelvo/nad_dialoge/nad_select.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/desktop/qmu.h"
#include "platform/window/zelkwin.h"
#include "stelvo/core/messages.h"
#include "stelvo/dialogs/view_area.h"
#include "stelvo/nad/nad.h"
#include "stelvo/nad/nad_catalogue_internal.h"
#include "stelvo/nad/nad_screens.h"
#include "stelvo/nad_dialoge/nad_flags.h"
#include "stelvo/nad_dialoge/nad_sheets.h"
#include "stelvo/screens/screen_helpers.h"

namespace {

// The codes are combined with a bitwise or: the list font plus bold or a light shadow.
constexpr int kListFont = 4096, kBold = 0x10000, kLightShadow = 0x40000;
constexpr int kNameWidth = 180;

// Lives as long as the program, because view-area elements are given the addresses of clicked and
// numbers, and the sheet places are used again at the next opening.
struct Select_State {
  Sheet_Place select_place;                  // selection sheet
  Sheet_Place warn_place;                    // warning sheet
  void* clicked = nullptr;                   // catalogue name clicked in the list
  // One word per list row, written without a bounds test, so the catalogue may hold at most
  // kNadMaxUserSets + 2 entries.
  int numbers[kNadMaxUserSets + 2] = {};     // flag numbers the list rows draw
};

Select_State& sel() {
  static Select_State s;
  return s;
}

void Draw_Row_Flag(int x0, int y0, int, int, void* data) { Draw_Catalogue_Flag(x0, y0, data); }

// Starts the annex editor with its path and the active name, never through
// a shell.
void Run_Annex_Editor() {
  // Without EXEC there is no path to build, so the user gets a message and the selection sheet
  // carries on.
  const char* exec = QMUGetEnv("EXEC");
  if (!exec) {
    Send_Fehler(-1, "Der Editor der Anwendungsdokumente ist nicht zu finden (EXEC nicht gesetzt)");
    return;
  }
  const std::string path = std::string(exec) + "\\Vimerand.EXE";
  const std::string name = Get_Active_NAD_Name();
  // Path and name are separate arguments, so a name with blanks arrives whole. The strings are
  // locals that outlive the call, and the null ends the list.
  const char* argv[] = {path.c_str(), name.c_str(), nullptr};
  if (QMUSpawnv(0, path.c_str(), argv) < 0)
    Send_Fehler(-1, "Der Editor der Anwendungsdokumente \"%s\" kann nicht gestartet werden", path.c_str());
}

}  // namespace

// The name, cut while it is wider than the list allows, with "...".
std::string Shortened_NAD_Name(const char* name) {
  std::string text = name;
  const int font = kListFont | kBold;
  // A name of exactly 180 pixels stays whole; a wider one loses characters from its end until it
  // fits together with the dots. If nothing fits, the dots alone remain. The width is measured in
  // the bold font the list draws with.
  if (Text_Pixel_Width_Font(text.c_str(), font) <= kNameWidth) return text;
  while (!text.empty() && Text_Pixel_Width_Font((text + "...").c_str(), font) > kNameWidth) text.pop_back();
  return text + "...";
}


void Fill_NAD_Selection_List(int area) {
  Select_State& s = sel();
  // A click is taken over before the list is rebuilt, so the frame moves to the new row in the
  // same pass. The pointer leads into the catalogue and is cleared at once, so that it is not used
  // after the catalogue has been read again.
  if (s.clicked) {
    Set_Active_NAD_Name(static_cast<const char*>(s.clicked));
    s.clicked = nullptr;
  }
  Clear_Scrollable_View_Area(area);
  const int white = Nearest_RGB_Color(255, 255, 255);
  const int builtin = Nearest_RGB_Color(0, 100, 150);
  // Stays 0 if no entry matches the active name; the scroll call below then shows the top of the
  // list, from 0 to 35.
  int active_bottom = 0;
  for (int i = 0; i < NAD_Catalogue_Count(); ++i) {
    const NAD_Catalogue_Entry* e = NAD_Catalogue_At(i);
    const int y = 5 + 25 * i;
    if (Active_NAD_Name_Ref() == e->name) {
      // A black box with a white one a pixel smaller on each side leaves a thin frame. Both come
      // before the flag and the name, which are drawn over them.
      Add_Box_to_View_Area(area, 2, y - 1, 240, y + 23, BLACK_CI);
      Add_Box_to_View_Area(area, 3, y, 239, y + 22, white);
      active_bottom = y + 25;
    }
    s.numbers[i] = e->number;
    Add_Custom_to_View_Area(area, 5, y + 2, 220, y + 27, &s.numbers[i], Draw_Row_Flag);
    // The first two entries of the catalogue get a colour of their own; the rest are black.
    Add_Text_to_View_Area(area, 37, y + 14, Shortened_NAD_Name(e->name).c_str(), kListFont | kBold, i < 2 ? builtin : BLACK_CI,
                          0);
    Add_Hot_Area_to_View_Area(area, 2, y - 1, 220, y + 23, e->name, &s.clicked);
  }
  // For row 4, with y 105, active_bottom is 130 and the range runs from 95 to 165: the row itself,
  // 10 pixels above it and one more row below.
  Scroll_View_Area_To_Show(area, 0, std::max(0, active_bottom - 35), 1, active_bottom + 35);
  Update_Scrollable_View_Area(area);
}

int Select_NAD() {
  Read_NAD_Catalogue();
  // A copy is needed, since a click in the list changes the active name at once and a cancel has
  // to put this one back.
  const std::string kept = Get_Active_NAD_Name();
  Select_State& s = sel();
  const Sheet_Frame f = Open_Centred_Sheet(s.select_place, 290, 289, "Nationale Anwendungsdokumente");
  const int x0 = f.x0, y0 = f.y0, y1 = f.y1;
  // The codes given to buttons and escape areas come back from Edit_Prop_Sheet: 3 for cancel, 2
  // for OK, 1 for the list and 4 for the bar.
  const int cancel = Add_Single_Button_to_PS(x0 + 16, y0 + 261, 1, 3, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS(x0 + 133, y0 + 261, 1, 0, 0, "NAD_SELECTION_SHEET");
  Add_Single_Button_to_PS(x0 + 250, y0 + 261, 1, 2, nullptr, SYMBOLIC_OK_RASTER, 0);
  Set_Windows_Break_Button(3);
  const int list = Define_Scrollable_View_Area(x0 + 12, y0 + 60, x0 + 275, y1 - 37, 0, 1);
  Add_Escape_Area_to_PS(x0 + 12, y0 + 60, x0 + 260, y1 - 37, 1, 1);
  // The bar is as high as a line of its font, which it holds whole.
  const int bar = Define_Scrollable_View_Area(x0 + 12, y0 + 34, x0 + 275, y0 + 50, 0, 0);
  Set_View_Area_Background(bar, GetQMUColor(-1));
  Set_View_Area_Frame(bar, 0);
  const int bar_escape = Add_Escape_Area_to_PS(x0 + 12, y0 + 34, x0 + 275, y0 + 50, 1, 4);
  Set_Escape_Area_to_MouseMoveEvent(bar_escape, 1);
  // The bar's buttons work on these locals through their addresses, so the bar has to be released
  // before the function returns. The first button is tied to inactive and the second to active.
  int edit = 0, inactive = 0, active = 1;
  const std::string buttons = NAD_Picture("Buttons.bmp");
  Add_Text_to_View_Area(bar, 2, 13, "Auswahl:", kListFont | kBold, BLACK_CI, 0);
  Add_Button_to_View_Area(bar, 214, 1, kNadButtonWidth, kNadButtonHeight, buttons.c_str(), NAD_ROW_SELECTION,
                          Nearest_RGB_Color(255, 251, 240), 0, nullptr, 0, &edit, &inactive);
  Add_Button_to_View_Area(bar, 240, 1, kNadButtonWidth, kNadButtonHeight, buttons.c_str(), NAD_ROW_EDIT,
                          Nearest_RGB_Color(255, 251, 240), 0, "Anwendungs-\ndokumente\nbearbeiten", 1, &edit, &active);
  Update_Scrollable_View_Area(bar);
  Fill_NAD_Selection_List(list);
  Move_Mouse_Cursor_to_Button_of_PS(cancel, 0, 0);
  Activate_Centred_Sheet();
  int code;
  do {
    code = Edit_Prop_Sheet();
    if (code == 1) {
      Handle_View_Area_Event(list);
      // Events that hit no row leave clicked null, and the list is not rebuilt for them.
      if (s.clicked) Fill_NAD_Selection_List(list);
    } else if (code == 4) {
      Handle_View_Area_Event(bar);
      if (edit == 1) {
        Run_Annex_Editor();
        // The editor may have added or removed sets.
        Read_NAD_Catalogue();
        // The rows still show names and numbers of the former reading, so the list must be filled
        // again before the next click.
        Fill_NAD_Selection_List(list);
        // Without this reset the next event of the bar would start the editor once more.
        edit = 0;
      }
    }
  } while (code != 2 && code != 3);
  Release_Scrollable_View_Area(list);
  Release_Scrollable_View_Area(bar);
  Close_Centred_Sheet(&s.select_place);
  // Cancel restores the name from before the sheet was opened. The set is loaded after either
  // button, and the result of the load is the answer.
  if (code == 3) Set_Active_NAD_Name(kept.c_str());
  if (NAD_Trace_On()) std::printf("\nSELECT: Preparing %s ...\n", Get_Active_NAD_Name());
  return Load_NAD();
}

// Answers 1 if the button for choosing another set was pressed and 0 if the warning was only
// confirmed.
int Show_NAD_Missing_Warning(const char* requested, const char* active) {
  Select_State& s = sel();
  // Wider than the 260 pixels the texts were once set for: our list font
  // needs the room.
  const Sheet_Frame f = Open_Centred_Sheet(s.warn_place, 300, 224, "Warnung");
  const int x0 = f.x0, y0 = f.y0, x1 = f.x1, y1 = f.y1;
  Add_Single_Button_to_PS(x1 - 40, y1 - 29, 1, 2, nullptr, SYMBOLIC_OK_RASTER, 0);
  Set_Windows_OK_Button(2);
  // Both Windows keys give code 2, the same as the OK button, so breaking off counts as a
  // confirmation.
  Set_Windows_Break_Button(2);
  const int area = Define_Scrollable_View_Area(x0 + 10, y0 + 40, x1 - 10, y1 - 34, 0, 0);
  const int escape = Add_Escape_Area_to_PS(x0 + 10, y0 + 40, x1 - 10, y1 - 34, 1, 1);
  Set_Escape_Area_to_MouseMoveEvent(escape, 1);
  const int yellow = Nearest_RGB_Color(232, 232, 0);
  const int text = kListFont | kLightShadow, bold = kListFont | kBold;
  // The first line's ascent starts at the area's top; the line after a
  // name's box starts below the box.
  int y = 13;
  // Each text continues from the y that the previous one returned, so adding or dropping a line
  // shifts everything below it.
  auto line = [&](const char* t) { y = Add_Text_to_View_Area(area, 10, y, t, text, BLACK_CI, 0) + 3; };
  auto named = [&](const char* name) {
    // The box is added before the name so that the name stands on the yellow; the larger step of 8
    // afterwards clears the box's lower edge.
    Add_Box_to_View_Area(area, 6, y - 10, x1 - x0 - 30, y + 4, yellow);
    y = Add_Text_to_View_Area(area, 10, y, name, bold, BLACK_CI, 0) + 8;
  };
  line("Das mit dem Programm verknüpfte NAD");
  named(requested);
  for (const char* t : {"kann nicht gefunden werden.", "Um die Stabilität des Programms zu", "gewährleisten, wird auf das NAD"})
    line(t);
  named(active);
  line("umgeschaltet. Wenn Sie dies");
  line("nicht wünschen, wählen Sie");
  line("bitte ein anderes NAD aus.");
  // The button reports through choose, which also ends the loop below. Both words must live until
  // the area is released.
  int choose = 0, enable = 1;
  Add_Button_to_View_Area(area, x1 - x0 - 60, y - 6, kNadButtonWidth, kNadButtonHeight, NAD_Picture("Buttons.bmp").c_str(),
                          NAD_ROW_CHOOSE, Nearest_RGB_Color(255, 251, 240), 0, "Anwendungs-\ndokument\nauswählen", 1,
                          &choose, &enable);
  Update_Scrollable_View_Area(area);
  Activate_Centred_Sheet();
  int code;
  do {
    code = Edit_Prop_Sheet();
    if (code == 1) Handle_View_Area_Event(area);
  } while (code != 2 && !choose);
  Release_Scrollable_View_Area(area);
  Close_Centred_Sheet(&s.warn_place);
  return choose ? 1 : 0;
}

// Hands both sheets to the annex code as function pointers, so that it can open them without
// calling this module by name. It has to run before the first of them is wanted.
void Register_NAD_Screens() { Set_NAD_Screen_Hooks(NAD_Screen_Hooks{Select_NAD, Show_NAD_Missing_Warning}); }
