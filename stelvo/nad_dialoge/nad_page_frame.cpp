/*
 * Adds the basic pieces of the parameter pages to a view area: heading bands, table rows and
 * symbols. Bands are added before the texts that stand on them, and the row functions return the
 * next base line instead of keeping a position of their own. All of them take their colours from
 * Get_NAD_Page_Colours at the moment of the call.
 */
#include "stelvo/nad_dialoge/nad_page_frame.h"

#include "platform/palette/colour.h"
#include "stelvo/dialogs/view_area.h"

namespace {

constexpr int kLeft = 4, kRight = 382;
constexpr int kBandAbove = 13;
int g_always = 1;  // the enable switch of the section boxes

}  // namespace

// Looked up at every call (a lookup finds the defined entry): a palette set
// up again for a new screen then still gives the right entries.
const NAD_Page_Colours& Get_NAD_Page_Colours() {
  // Static so that the returned reference stays valid; every caller sees the same object, refilled
  // by the latest call.
  static NAD_Page_Colours colours;
  colours = {Nearest_RGB_Color(234, 255, 251), Nearest_RGB_Color(205, 254, 244), Nearest_RGB_Color(130, 130, 130),
             Nearest_RGB_Color(0, 0, 0)};
  return colours;
}

void Add_NAD_Section_Heading(int area, int y, const char* title, int* open) {
  const NAD_Page_Colours& c = Get_NAD_Page_Colours();
  Add_Box_to_View_Area(area, kLeft, y - kBandAbove, kRight, y + 6, c.heading);
  Add_Checkbox_to_View_Area(area, 26, y, title, kNadFontTitle, c.black, open, &g_always);
}

int Add_NAD_Clause_Table_Head(int area, int y, int row_height) {
  const NAD_Page_Colours& c = Get_NAD_Page_Colours();
  // A row without texts puts the bands behind the headings' upper part; the headings then stand
  // one row lower. From y 45 with height 18 they stand at 63 and the first row at 81.
  y = Add_NAD_Table_Row(area, y, row_height, nullptr, nullptr, nullptr);
  Add_Text_to_View_Area(area, 10, y, "Kapitel", kNadFontTitle, c.black, 0);
  Add_Text_to_View_Area(area, 67, y, "Parameter", kNadFontTitle, c.black, 0);
  Add_Text_to_View_Area(area, 206, y, "Erläuterung", kNadFontTitle, c.black, 0);
  Add_Line_to_View_Area(area, kLeft, y + 4, kRight, y + 4, c.black);
  return y + row_height;
}

int Add_NAD_Table_Row(int area, int y, int height, const char* clause, const char* parameter,
                      const char* explanation) {
  const NAD_Page_Colours& c = Get_NAD_Page_Colours();
  // Bands of neighbouring rows meet without a gap: at y 45 and height 18 they cover 32 to 49, and
  // those of the next row, at 63, start at 50.
  if (height > 0) {
    Add_Box_to_View_Area(area, kLeft, y - kBandAbove, 56, y - kBandAbove + height - 1, c.row);
    Add_Box_to_View_Area(area, 200, y - kBandAbove, kRight, y - kBandAbove + height - 1, c.row);
  }
  if (clause) Add_Text_to_View_Area(area, 10, y, clause, kNadFontClause, c.black, 0);
  if (parameter) Add_Text_to_View_Area(area, 67, y, parameter, kNadFontLabel, c.black, 0);
  if (explanation) Add_Text_to_View_Area(area, 206, y, explanation, kNadFontLabel, c.black, 0);
  return y + height;
}

void Add_NAD_Symbol(int area, int x, int y, const char* base, const char* index) {
  const NAD_Page_Colours& c = Get_NAD_Page_Colours();
  Add_Text_to_View_Area(area, x, y, base, kNadFontClause, c.black, 0);
  if (index) Add_Text_to_View_Area(area, x + 8, y + 2, index, kNadFontLabel, c.black, 0);
}
