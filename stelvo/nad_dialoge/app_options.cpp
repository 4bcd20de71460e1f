// The sheet "Darstellungsoptionen": all rules, or the display of one program
// of the application catalogue.
#include "stelvo/nad_dialoge/app_options.h"

#include <algorithm>
#include <string>

#include "platform/window/zelkwin.h"
#include "stelvo/dialogs/view_area.h"
#include "stelvo/nad/app_catalogue_internal.h"
#include "stelvo/nad_dialoge/nad_sheets.h"

namespace {

constexpr int kFont = 4096;

Sheet_Place g_place;  // where the user left the sheet

}  // namespace

int Edit_Display_Options() {
  Read_Application_Catalogue();
  App_State& s = App_Catalogue_State();
  const int count = App_Catalogue_Count();
  // One 18-pixel row per catalogue entry plus 130 for the two choices, the margins and the button
  // bar: 10 entries give 310. When the sum exceeds NPIXEL_Y - 59, the sheet takes NPIXEL_Y as its
  // height and the rest of the list is reached by scrolling.
  int height = 18 * count + 130;
  if (height > NPIXEL_Y - 59) height = NPIXEL_Y;
  const Sheet_Frame f = Open_Centred_Sheet(g_place, 319, height, "Darstellungsoptionen");
  const int x0 = f.x0, y0 = f.y0, x1 = f.x1, y1 = f.y1;
  // 9 is the code that ends the loop below without a button press; the areas of the list and the
  // bar report 1 and 2.
  Set_Windows_Break_Button(9);
  const int list = Define_Scrollable_View_Area(x0 + 10, y0 + 39, x1 - 10, y1 - 35, 0, 1);
  const int list_escape = Add_Escape_Area_to_PS(x0 + 10, y0 + 39, x1 - 10, y1 - 35, 1, 1);
  Set_Escape_Area_to_MouseMoveEvent(list_escape, 1);
  const int bar = Define_Scrollable_View_Area(x0 + 10, y1 - 28, x1 - 10, y1 - 7, 0, 0);
  Set_View_Area_Background(bar, GetQMUColor(-1));
  Set_View_Area_Frame(bar, 0);
  Add_Escape_Area_to_PS(x0 + 10, y1 - 28, x1 - 10, y1 - 7, 1, 2);

  // The radio buttons work on copies; "ok" takes them over.
  int matched = count ? s.matched : 0, index = s.matched_index, always = 1;
  const int grey = Nearest_RGB_Color(150, 150, 150);
  Add_Radio_to_View_Area(list, 30, 20, "alle Regeln darstellen", kFont, BLACK_CI, 0, &matched, &always);
  Add_Radio_to_View_Area(list, 30, 38, "Darstellung optimieren für", kFont, BLACK_CI, 1, &matched, &always);
  for (int i = 0; i < count; ++i) {
    const App_Catalogue_Entry* e = App_Catalogue_At(i);
    // Writes the catalogue index i and takes matched as its enable word, so a program can be
    // chosen while "Darstellung optimieren für" is set and is disabled under "alle Regeln
    // darstellen".
    Add_Radio_to_View_Area(list, 50, 58 + 18 * i, e->name, kFont, BLACK_CI, i, &index, &matched);
    Add_Text_to_View_Area(list, 120, 58 + 18 * i, ("(" + std::string(e->service) + ")").c_str(), kFont, grey, 0);
  }
  Update_Scrollable_View_Area(list);
  int pressed = 0, enable = 1;
  const std::string buttons = NAD_Picture("Buttons.bmp");
  const int transparent = Nearest_RGB_Color(255, 251, 240);
  Add_Button_to_View_Area(bar, 2, 0, kNadButtonWidth, kNadButtonHeight, buttons.c_str(), NAD_ROW_CANCEL, transparent,
                          0, "abbrechen", 1, &pressed, &enable);
  Add_Button_to_View_Area(bar, x1 - x0 - 46, 0, kNadButtonWidth, kNadButtonHeight, buttons.c_str(), NAD_ROW_OK,
                          transparent, 0, "ok", 2, &pressed, &enable);
  Update_Scrollable_View_Area(bar);
  Activate_Centred_Sheet();
  int code;
  // pressed receives 1 from "abbrechen" and 2 from "ok". Leaving by code 9 keeps it 0, so the test
  // after the loop treats that like a cancel.
  do {
    code = Edit_Prop_Sheet();
    if (code == 1 && Handle_View_Area_Event(list)) Update_Scrollable_View_Area(list);
    if (code == 2) Handle_View_Area_Event(bar);
  } while (code != 9 && !pressed);
  // The radios and buttons point at local variables of this function, so both areas are released
  // before it returns.
  Release_Scrollable_View_Area(list);
  Release_Scrollable_View_Area(bar);
  Close_Centred_Sheet(&g_place);
  if (pressed != 2) return 0;
  Apply_App_Choice(matched, index);
  return 1;
}
