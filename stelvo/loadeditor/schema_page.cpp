/*
 * Lays out the schemes' input pages from top to bottom. Each helper adds its elements to the view
 * area at the cursor's y and then moves y down, so the order of calls is the order on the page.
 * Where a row has several elements, the field or check box goes in first and the label's text call
 * advances the cursor last. Counts and flags are passed on as pointers into the caller's record.
 * The limit helpers work apart from the layout and tell a page after an event whether its rows
 * must be built again.
 */
#include "stelvo/loadeditor/schema_page.h"

#include "platform/palette/colour.h"
#include "stelvo/dialogs/view_area.h"
#include "stelvo/loadstruktur/einwirk_args.h"
#include "stelvo/loadstruktur/load_structure.h"
#include "stelvo/loadeditor/schema_nodes.h"

namespace {

constexpr int LEFT = 4;           // left end of labels and count fields
constexpr int TOP = 14;           // base line of the first line
constexpr int RIGHT_FIELD = 236;  // x of fields at the right end
constexpr int ALTERNATIVE = 178;  // x of the "alternativ" check boxes (the box lies left of it)
// Used only for the separating line, which runs from x = 4 to 260.
constexpr int PAGE_WIDTH = 270;

}  // namespace

int Schema_Page_Blue() { return Nearest_RGB_Color(0, 0, 220); }
int Schema_Page_Green() { return Nearest_RGB_Color(0, 170, 0); }
int Schema_Page_Red() { return Nearest_RGB_Color(220, 0, 0); }

// y is a base line, so the first line starts at 14 to leave room for its letters.
Schema_Page Begin_Schema_Page(int area) { return Schema_Page{area, TOP}; }

void Schema_Page_Text(Schema_Page* page, int x, const char* text, int font, int colour) {
  Add_Text_to_View_Area(page->area, x, page->y, text, font, colour, 0);
  page->y += SCHEMA_PAGE_LINE;
}

void Schema_Page_Count_Heading(Schema_Page* page) {
  // In the small font, so that the lines fit the page's width.
  const int bold = SCHEMA_PAGE_SMALL | SHEET_STYLE_BOLD;
  Add_Text_to_View_Area(page->area, LEFT, page->y, "Bitte geben Sie die Anzahl der Lastfälle für die",
                        SCHEMA_PAGE_SMALL, BLACK_CI, 0);
  // Drawn over the same words of the line above: the x offset is the width of the text before
  // them, measured in the normal small font that text is written in. y must not move between the
  // two calls.
  Add_Text_to_View_Area(page->area, LEFT + View_Text_Width("Bitte geben Sie die ", SCHEMA_PAGE_SMALL), page->y,
                        "Anzahl der Lastfälle", bold, BLACK_CI, 0);
  // The heading advances 14, then 17, then 8 pixels, so on a new page the first row below it has
  // its base line at 53.
  page->y += 14;
  Schema_Page_Text(page, LEFT, "unterschiedlichen Einwirkungstypen ein.", SCHEMA_PAGE_SMALL, BLACK_CI);
  page->y += 8;
}

// A row takes 17 + 2 = 19 pixels. At x = 4 the field is placed at 8 and the label at 40.
void Schema_Page_Count(Schema_Page* page, int x, double* count, const char* format, const char* label, int font,
                       int colour) {
  // The field's frame starts inside the area's side, with a free pixel to its label.
  Add_Float_to_View_Area(page->area, x + 4, page->y, count, format, SHEET_FONT_NORMAL, BLACK_CI, nullptr);
  Schema_Page_Text(page, x + 36, label, font, colour);
  page->y += SCHEMA_PAGE_FIELD_GAP;
}

void Schema_Page_Count_Alternative(Schema_Page* page, int x, double* count, const char* label, int font, int colour,
                                   int* alternative) {
  // The box comes before the count row, because Schema_Page_Count moves the cursor to the next
  // line.
  Add_Checkbox_to_View_Area(page->area, ALTERNATIVE, page->y, "alternativ", SHEET_FONT_NORMAL, colour, alternative,
                            nullptr);
  Schema_Page_Count(page, x, count, "%3.0f", label, font, colour);
}

void Schema_Page_Label_Count(Schema_Page* page, const char* label, double* count, const char* format, int font,
                             int colour) {
  Add_Float_to_View_Area(page->area, RIGHT_FIELD, page->y, count, format, SHEET_FONT_NORMAL, BLACK_CI, nullptr);
  Schema_Page_Text(page, LEFT, label, font, colour);
  page->y += SCHEMA_PAGE_FIELD_GAP;
}

void Schema_Page_Checkbox(Schema_Page* page, int x, const char* label, int* flag) {
  Add_Checkbox_to_View_Area(page->area, x, page->y, label, SHEET_FONT_NORMAL, BLACK_CI, flag, nullptr);
  page->y += SCHEMA_PAGE_LINE;
}

void Schema_Page_Rule(Schema_Page* page) {
  // The line lies 9 pixels above the next base line, between the rows; the cursor then moves down
  // 8 to keep the following text clear of it.
  Add_Line_to_View_Area(page->area, LEFT, page->y - 9, PAGE_WIDTH - 10, page->y - 9, BLACK_CI);
  page->y += 8;
}

void Limit_Schema_Count(double* count) {
  // Sets 9.5 or 12 to 9; negative values and NaN fail the comparison and stay as they are.
  if (*count > SCHEMA_LANES) *count = SCHEMA_LANES;
}

int Schema_Lane_Rows_Changed(double* count, int* shown) {
  // Must be noted before the limit overwrites the count. With nine rows shown and 12 entered, the
  // row count is unchanged, and only this flag makes the page show the 9.
  const bool limited = *count > SCHEMA_LANES;
  Limit_Schema_Count(count);
  const int rows = Schema_Lane_Count(*count);
  const bool changed = limited || rows != *shown;
  *shown = rows;
  return changed;
}

int Schema_Page_Offers_Imperfektionen() {
  // Both conditions are needed: a structure without imperfection types offers none even in an
  // unlocked session.
  return Get_Load_Structure()->imperfektion_types != 0 && !(Get_Editor_Args()->flags & EARGS_LOCK_IMPERFEKTIONEN);
}
