/*
 * Lays out clause tables on top of the drawing functions of the page frame. Begin_NAD_Page clears
 * the area and sets the enable word, the row functions add elements and move p.y, and End_NAD_Page
 * shows the result, so they are called in that order. NAD_Page_Field and NAD_Page_Index take a
 * position of their own and leave p.y alone.
 */
#include "stelvo/nad_dialoge/nad_page_rows.h"

#include "stelvo/dialogs/view_area.h"
#include "stelvo/nad_dialoge/nad_page_frame.h"

namespace {

constexpr int kSymbolX = 67;

// The pointer is handed on, not its value, so a later change of the word can still reach the
// control.
int* Enable(const NAD_Page_Builder& p, int* enable) { return enable ? enable : p.edit; }

}  // namespace

NAD_Page_Builder Begin_NAD_Page(int area, int* edit, int editable) {
  *edit = editable != 0;
  // The area must be empty before the first row is added at y 20, or the new rows would lie over
  // the old ones.
  Clear_Scrollable_View_Area(area);
  return NAD_Page_Builder{area, 20, edit};
}

int End_NAD_Page(const NAD_Page_Builder& p) {
  Update_Scrollable_View_Area(p.area);
  return 1;
}

void NAD_Page_Section(NAD_Page_Builder& p, const char* title, int* open, int step) {
  Add_NAD_Section_Heading(p.area, p.y, title, open);
  p.y += step;
}

void NAD_Page_Table_Head(NAD_Page_Builder& p) { p.y = Add_NAD_Clause_Table_Head(p.area, p.y, kNadRowHeight); }

void NAD_Page_Row(NAD_Page_Builder& p, const char* clause, const char* parameter, const char* explanation,
                  int height) {
  p.y = Add_NAD_Table_Row(p.area, p.y, height, clause, parameter, explanation);
}

void NAD_Page_Rows(NAD_Page_Builder& p, const char* clause, const char* parameter,
                   std::initializer_list<const char*> explanation) {
  // Clause and parameter go with the first line only. An empty list adds nothing, not even the
  // clause.
  bool first = true;
  for (const char* line : explanation) {
    NAD_Page_Row(p, first ? clause : nullptr, first ? parameter : nullptr, line);
    first = false;
  }
}

void NAD_Page_Value(NAD_Page_Builder& p, const char* clause, const char* base, const char* index, double* value,
                    const char* format, int x, const char* explanation, int* enable) {
  const int y = p.y;  // the bands first, the symbol and field over them
  NAD_Page_Row(p, clause, nullptr, explanation);
  Add_NAD_Symbol(p.area, kSymbolX, y, base, index);
  NAD_Page_Field(p, x, y, value, format, enable);
}

void NAD_Page_Field(NAD_Page_Builder& p, int x, int y, double* value, const char* format, int* enable) {
  Add_Float_to_View_Area(p.area, x, y, value, format, kNadFontLabel, Get_NAD_Page_Colours().black, Enable(p, enable));
}

void NAD_Page_Check(NAD_Page_Builder& p, const char* clause, const char* text, int* value, const char* explanation,
                    int* enable) {
  // The row goes first so that its bands lie under the box, and it moves p.y, hence the copy. The
  // check box is the last element added, which On_EC5_Kcr_Switch's registration relies on.
  const int y = p.y;
  NAD_Page_Row(p, clause, nullptr, explanation);
  Add_Checkbox_to_View_Area(p.area, 67, y, text, kNadFontLabel, Get_NAD_Page_Colours().black, value,
                            Enable(p, enable));
}

void NAD_Page_Index(NAD_Page_Builder& p, int x, int y, const char* before, const char* index, int colour) {
  // Measured in the label font, so the text before must be drawn in it too: a text at x 67 that is
  // 20 pixels wide puts the index at 88.
  const int at = x + View_Text_Width(before, kNadFontLabel) + 1;
  Add_Text_to_View_Area(p.area, at, y + 2, index, kNadFontLabel, colour < 0 ? Get_NAD_Page_Colours().black : colour,
                        0);
}

void NAD_Page_Symbol_Rows(NAD_Page_Builder& p, const char* base, std::initializer_list<NAD_Symbol_Row> rows, int x,
                          const char* format) {
  for (const NAD_Symbol_Row& r : rows) NAD_Page_Value(p, nullptr, base, r.index, r.value, format, x, r.explanation);
}
