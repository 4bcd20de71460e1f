// The status sheet and the load-case overview (see check_sheets.h).
#include "stelvo/loadeditor/check_sheets.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/window/zelkwin.h"
#include "stelvo/core/texttool.h"
#include "stelvo/dialogs/view_area.h"
#include "stelvo/loadeditor/editor_sheet.h"
#include "stelvo/loadstruktur/einwirkung_texts.h"
#include "stelvo/loadeditor/load_checks.h"
#include "stelvo/loadstruktur/load_structure.h"

namespace {

// Draws two read-only sheets, one with the results of the consistency checks and one listing the
// load cases with group and action. Both go through Run_View_Sheet, which places the sheet, has a
// callback fill the view area and waits for the close box. The size functions take the screen size
// as arguments, and the draw functions need only an area, so neither depends on an open sheet.
// Each sheet keeps its own remembered place in P.
constexpr int ROW = 17;        // overview: height of a load-case row
// Row k, counted from 0, has its base line at 42 + 17 * k: 42, 59, 76 and so on.
constexpr int FIRST_ROW = 42;  // overview: base line of the first row

// Where the two sheets stand, kept for the run.
struct Places {
  Editor_Sheet_Place status, overview;
};
Places P;

// A sheet of the given size around its remembered centre, its view area
// filled by `draw`, until the close box; the centre follows the user's move.
void Run_View_Sheet(Editor_Sheet_Place* place, int width, int height, const char* title, void (*draw)(int area)) {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  Place_Sheet(*place, width, height, &x0, &y0, &x1, &y1);
  Define_Prop_Sheet(x0, y0, x1, y1, 1, 0, title, 4, 0);
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);
  // Makes the close box answer 1, the value the loop below waits for.
  Set_Windows_Break_Button(1);
  const int area = Define_Scrollable_View_Area(x0 + 8, y0 + 40, x1 - 8, y1 - 8, 1, 1);
  Activate_Prop_Sheet();
  draw(area);
  Update_Scrollable_View_Area(area);
  // The body is empty because the sheet has nothing to evaluate; answers other than 1 just
  // continue the wait.
  while (Edit_Prop_Sheet() != 1) {
  }
  Remember_Sheet_Place(place, x0, y0, width, height, dx, dy);
  // The area lies inside the sheet, so it is released before the sheet goes.
  Release_Scrollable_View_Area(area);
  Undefine_Prop_Sheet();
}

const char* Case_Name(const LastfallNode* l) { return Trim_Copy(l->name); }

}  // namespace

// The smaller value wins in each direction: a screen of 560 x 600 gives 545 x 350.
void Check_Status_Size(int screen_width, int screen_height, int* width, int* height) {
  *width = std::min(550, screen_width - 15);
  *height = std::min(350, screen_height - 15);
}

int Draw_Check_Status(int area) {
  // Comes before the legend, which already asks for the status and hint colours.
  Choose_Check_Colours();
  Clear_Scrollable_View_Area(area);
  Add_Picture_to_View_Area(area, "checkpic.bmp", 8, 15, 80, 70, Nearest_Color_Index(255, 255, 0));
  Add_Text_to_View_Area(area, 70, 20, "fett gesetzte Warnungen (weisen auf kritische, unzulässige Zustände hin)",
                        CHECK_FONT_BOLD, BLACK_CI, 0);
  Add_Text_to_View_Area(area, 80, 35, "normal gesetzte Meldungen (weisen auf außergewöhnliche Zustände hin)",
                        CHECK_FONT, BLACK_CI, 0);
  Add_Text_to_View_Area(area, 90, 50, "Statusmeldungen (geben Auskunft über den Verlauf der Überprüfungen)", CHECK_FONT,
                        Check_Status_Colour(), 0);
  Add_Text_to_View_Area(area, 100, 63, "blass gesetzte Hinweise (geben Tipps, wie Missstände behoben werden können)",
                        CHECK_FONT_PALE, Check_Hint_Colour(), 0);
  Add_Line_to_View_Area(area, 10, 73, 510, 73, BLACK_CI);
  // Passed by address, so the checks can move it down as they write; the closing line then goes 10
  // below wherever they left it.
  int y = 105;
  const int sum = Run_Consistency_Checks(area, &y);
  if (sum == 0)
    Add_Text_to_View_Area(area, 10, y + 10, "keine auf Fehler hinweisende Datenzustände entdeckt.", CHECK_FONT_BOLD,
                          Check_Status_Colour(), 0);
  return sum;
}

void Show_Check_Status() {
  int width = 0, height = 0;
  Check_Status_Size(NPIXEL_X, NPIXEL_Y, &width, &height);
  // The lambda drops the sum of findings, since the sheet runner expects a drawing function
  // without a result.
  Run_View_Sheet(&P.status, width, height, "Überprüfung des aktuellen Zustandes",
                 [](int area) { Draw_Check_Status(area); });
}

// The width has no jump at the limit: 714 gives 699, 715 gives 700. The height grows with the
// list: 20 load cases need 17 * 20 + 105 = 445, while 30 need 615 and are cut to 585 on a screen
// 600 high.
void Lastfall_Overview_Size(int screen_width, int screen_height, int* width, int* height) {
  *width = screen_width <= 714 ? screen_width - 15 : 700;
  *height = std::min(ROW * Get_Load_Structure()->lastfaelle.count + 105, screen_height - 15);
}

int Lastfall_Overview_Group_Column() {
  int widest = 0;
  for (const LastfallNode* l = Get_Load_Structure()->lastfaelle.head; l; l = l->next)
    widest = std::max(widest, View_Text_Width(Case_Name(l), CHECK_FONT));
  // The heading "Gruppe" ends before the line at the column + 22 and starts a
  // blank's width after the bold "Lastfall".
  const int headings = 10 + View_Text_Width("Lastfall", CHECK_FONT) + 1 + 6 + View_Text_Width("Gruppe", CHECK_FONT) - 19;
  // Names start at 35, so the widest plus 50 leaves 15 before the line. If "Lastfall" is 50 wide
  // and "Gruppe" 44, the headings need 10 + 50 + 7 + 44 - 19 = 92; "Gruppe" then runs from 67 to
  // 111, clear of the first heading's end at 60 and the line at 114.
  return std::max({widest + 50, 85, headings});
}

void Draw_Lastfall_Overview(int area) {
  const Load_Structure* s = Get_Load_Structure();
  const int b = Lastfall_Overview_Group_Column();
  const int n = s->lastfaelle.count;
  // The vertical lines end just below the last row: with 3 load cases at 80, its base line being
  // 76. An empty list still gets a short stub down to 46.
  const int bottom = n > 0 ? 29 + ROW * n : 46;
  Clear_Scrollable_View_Area(area);
  Add_Text_to_View_Area(area, 10, 22, "Lastfall", CHECK_FONT_BOLD, BLACK_CI, 0);
  Add_Line_to_View_Area(area, 10, 28, 600, 28, BLACK_CI);
  // At B - 22, unless the screen font is too wide to end before the line at B + 22.
  Add_Text_to_View_Area(area, std::min(b - 22, b + 19 - View_Text_Width("Gruppe", CHECK_FONT)), 22, "Gruppe", CHECK_FONT,
                        BLACK_CI, 0);
  Add_Line_to_View_Area(area, b, 28, b, bottom, BLACK_CI);
  Add_Text_to_View_Area(area, b + 33, 22, "Einwirkungszuordnung", CHECK_FONT, BLACK_CI, 0);
  Add_Line_to_View_Area(area, b + 22, 12, b + 22, bottom, BLACK_CI);
  // The range is tested before the lookup, so a standard outside 0 to 4 is never passed on; the
  // heading then stays without a name.
  if (s->norm >= 0 && s->norm <= 4 && Get_Norm_Short_Name(s->norm))
    Add_Text_to_View_Area(area, b + 343, 22, Get_Norm_Short_Name(s->norm), CHECK_FONT, BLACK_CI, 0);
  int y = FIRST_ROW;
  // The step to the next row stands in the loop header, so it also happens after the continue
  // below.
  for (const LastfallNode* l = s->lastfaelle.head; l; l = l->next, y += ROW) {
    char text[160];
    std::snprintf(text, sizeof text, "%3d", l->number);
    Add_Text_to_View_Area(area, 22, y, text, CHECK_FONT_BOLD, BLACK_CI, 1);
    Add_Text_to_View_Area(area, 35, y, Case_Name(l), CHECK_FONT, BLACK_CI, 0);
    // Any group field shows its letter, 0 the character before "A".
    const char group[2] = {l->mode == LASTFALL_ADDITIV ? '-' : static_cast<char>(64 + l->group), '\0'};
    Add_Text_to_View_Area(area, b + 8, y, group, CHECK_FONT, BLACK_CI, 0);
    const EinwirkungNode* e = l->einwirkung;
    if (!e) {
      Add_Text_to_View_Area(area, b + 33, y, "keine Zuordnung (wird bei den Nachweisen nicht berücksichtigt)", CHECK_FONT,
                            RED_CI, 0);
      // Skips the lines below, which read the action through e.
      continue;
    }
    // Held as a string of its own, so the name does not depend on what the next text call returns
    // or reuses.
    std::string action = Trim_Copy(e->name);
    std::snprintf(text, sizeof text, "%d: %s (%s)", e->number, action.c_str(), Get_Einwirkung_Typ_Text(e->type, e->subtype));
    Add_Text_to_View_Area(area, b + 33, y, text, CHECK_FONT, BLACK_CI, 0);
  }
}

void Show_Lastfall_Overview() {
  int width = 0, height = 0;
  Lastfall_Overview_Size(NPIXEL_X, NPIXEL_Y, &width, &height);
  Run_View_Sheet(&P.overview, width, height, "Übersicht über alle definierten Lastfälle", Draw_Lastfall_Overview);
}
