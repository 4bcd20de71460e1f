// The build assistant's two-page dialog (see assistent_dialog.h).
#include "stelvo/loadeditor/assistent_dialog.h"

#include "platform/fonts/font.h"
#include "platform/palette/colour.h"
#include "platform/widgets/views.h"
#include "platform/window/draw.h"
#include "platform/window/screen.h"
#include "platform/window/sheet.h"
#include "stelvo/dialogs/sheet_place.h"
#include "stelvo/dialogs/view_area.h"
#include "stelvo/loadeditor/assistent_slots.h"
#include "stelvo/loadstruktur/assistent_registry.h"
#include "stelvo/loadeditor/load_tree.h"

namespace {

constexpr const char* TITLE = "Assistent zur Laststrukturierung";
constexpr int SHEET_FONT = 4098;
// Sheet results.
enum { ABBRECHEN = 1, WEITER = 2, FERTIG = 2, ZURUECK = 3, BEREICH = 4, LISTE = 5, VERSCHOBEN = 6 };

// Centre of the sheet; x < 0 until the first opening.
Sheet_Place place;

struct Sheet_Frame {
  int x0, y0, x1, y1;
  int dx = 0, dy = 0;  // the user's drag
};

// Defines the sheet around the remembered centre (moved onto the screen
// where needed; the centre follows).
Sheet_Frame Define_Sheet() {
  Sheet_Frame f{place.cx - 166, place.cy - 210, place.cx + 165, place.cy + 210};
  Check_Prop_Sheet_Frames(&f.x0, &f.y0, &f.x1, &f.y1);
  place.cx = f.x0 + 166;
  place.cy = f.y0 + 210;
  Define_Prop_Sheet(f.x0, f.y0, f.x1, f.y1, 1, 0, TITLE, 20, 1);
  Set_Windows_Break_Button(ABBRECHEN);
  Set_MoveButton_ReturnCode(VERSCHOBEN);
  return f;
}

int Text_Button(int x, int y, int id, const char* text, int colour) {
  const int button = Add_Single_Button_to_PS(x, y, 1, id, text, nullptr, 0);
  if (colour >= 0) Set_TextStyle_of_Button_PS(button, 0, 1, colour, -1);
  return button;
}

// The sheet is left: the centre follows the user's drag.
void Close_Sheet(const Sheet_Frame& f) {
  place.cx += f.dx;
  place.cy += f.dy;
  Undefine_Prop_Sheet();
}

// The description of the selected scheme in its box below the list, where
// the sheet stands now.
void Draw_Description(const Sheet_Frame& f) {
  const int x0 = f.x0 + f.dx + 20, y0 = f.y0 + f.dy + 272, x1 = f.x1 + f.dx - 20, y1 = f.y1 + f.dy - 52;
  const int saved = pxBuff(-1);
  pxFgc(MENUE_CI);
  pxRect(x0, y0, x1, y1);
  const Assistent_Schema* scheme = Get_Assistent_Schema(Assistent_Slot_On_Line(*Assistent_Auswahl()));
  const char* const* lines = scheme ? scheme->description : nullptr;
  Pop_RFont(SHEET_FONT);
  pxFgc(BLACK_CI);
  for (int i = 0; lines && lines[i]; ++i) pxText(x0 + 6, y0 + 16 + 15 * i, lines[i], -1);
  Push_RFont();
  pxBuff(saved);
}

// Page 1: the slot chosen with "weiter", or -1 when cancelled.
int Run_Scheme_Choice() {
  Sheet_Frame f = Define_Sheet();
  static const char* const intro[] = {"Es sind zur Zeit weder Einwirkungen noch",
                                      "Lastfälle definiert. Dieser Assistent will",
                                      "Ihnen dabei helfen, aus wenigen Angaben",
                                      "eine Grundstruktur für die Belastung zu",
                                      "generieren. Diese Struktur kann später",
                                      "nach Belieben verändert werden."};
  for (int i = 0; i < 6; ++i) Draw_Funny_Text_to_PS(f.x0 + 20, f.y0 + 52 + 15 * i, intro[i], SHEET_FONT, BLACK_CI);
  Draw_Funny_Text_to_PS(f.x0 + 20, f.y0 + 160, "Wählen Sie ein Lastschema", SHEET_FONT | 0x10000, BLACK_CI);
  const int list = Add_Stringlist_to_PS(f.x0 + 20, f.y0 + 170, 1, LISTE, 26, 5, 10, Assistent_Auswahl());
  for (int k = 0; k < ASSISTENT_SLOTS; ++k)
    if (Assistent_Slot_Available(k)) Fill_Stringlist_of_PS(list, BLACK_CI, Get_Assistent_Schema(k)->name);
  Text_Button(f.x0 + 20, f.y1 - 40, ABBRECHEN, "abbrechen", RED_CI);
  Text_Button(f.x1 - 110, f.y1 - 40, WEITER, "weiter   ", -1);
  Activate_Prop_Sheet();
  Prop_Sheet_Displacement(&f.dx, &f.dy);
  int slot = -1;
  for (;;) {
    Draw_Description(f);
    const int id = Edit_Prop_Sheet();
    if (id == ABBRECHEN) break;
    // Without a chosen line there is no scheme to go on with.
    if (id == WEITER && (slot = Assistent_Slot_On_Line(*Assistent_Auswahl())) >= 0) break;
  }
  Close_Sheet(f);
  return slot;
}

// Page 2: the scheme's inputs; the sheet's result (ABBRECHEN, FERTIG or
// ZURUECK).
int Run_Scheme_Inputs(const Assistent_Schema& scheme) {
  Sheet_Frame f = Define_Sheet();
  const int area = Define_Scrollable_View_Area(f.x0 + 24, f.y0 + 53, f.x0 + 320, f.y0 + 363, 0, 1);
  // Over the area (not its slider), so that its clicks reach the page.
  Add_Escape_Area_to_PS(f.x0 + 24, f.y0 + 53, f.x0 + 300, f.y0 + 363, 1, BEREICH);
  Text_Button(f.x0 + 20, f.y1 - 40, ABBRECHEN, "abbrechen", RED_CI);
  Text_Button(f.x0 + 126, f.y1 - 40, ZURUECK, "zurück   ", BLUE_CI);
  Text_Button(f.x1 - 110, f.y1 - 40, FERTIG, "fertig   ", -1);
  scheme.page(area, 1);
  Update_Scrollable_View_Area(area);
  Activate_Prop_Sheet();
  Prop_Sheet_Displacement(&f.dx, &f.dy);
  int id;
  for (;;) {
    id = Edit_Prop_Sheet();
    if (id == BEREICH) {
      Handle_View_Area_Event(area);
      scheme.page(area, 0);
    } else if (id >= ABBRECHEN && id <= ZURUECK) {
      break;
    }
  }
  Release_Scrollable_View_Area(area);
  Close_Sheet(f);
  return id;
}

}  // namespace

void Assistent_Position(int* x, int* y) {
  *x = place.cx;
  *y = place.cy;
}

void Run_Laststruktur_Assistent() {
  if (place.cx < 0) {
    place.cx = NPIXEL_X / 2;
    place.cy = NPIXEL_Y / 2;
  }
  Fill_Assistent_Slots();
  if (Assistent_Available_Count() == 0) return;
  for (;;) {
    const int slot = Run_Scheme_Choice();
    if (slot < 0) return;
    const Assistent_Schema& scheme = *Get_Assistent_Schema(slot);
    const int result = Run_Scheme_Inputs(scheme);
    if (result == ZURUECK) continue;
    if (result == FERTIG && scheme.generator) {
      scheme.generator();
      Build_Load_Tree(0);
      if (TreeView* tree = Get_Load_Tree()) redrawTreeView(tree);
    }
    return;
  }
}
