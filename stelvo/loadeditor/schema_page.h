// Building blocks of the assistant's input pages: each page is laid out top
// to bottom in a scrollable view area, one line per count or check box, with
// the fields bound to the scheme's input record.
#pragma once

#include "stelvo/dialogs/view_area.h"

constexpr int SCHEMA_PAGE_BOLD = SHEET_FONT_NORMAL | SHEET_STYLE_BOLD;
constexpr int SCHEMA_PAGE_SMALL = 4098;  // the small sheet font, for long lines
constexpr int SCHEMA_PAGE_LINE = 17;     // pixels from one line to the next
constexpr int SCHEMA_PAGE_FIELD_GAP = 2;  // added below a row with a field: the frames stay apart

// Colours of the page texts: the palette entries nearest to the scheme's
// blue (0, 0, 220), green (0, 170, 0) and red (220, 0, 0).
int Schema_Page_Blue();
int Schema_Page_Green();
int Schema_Page_Red();

// The layout cursor of a page being built: the area and the base line of
// the next line.
struct Schema_Page {
  int area;
  int y;
};

// Starts a page at the top of an empty area.
Schema_Page Begin_Schema_Page(int area);

// A text line at the given indent.
void Schema_Page_Text(Schema_Page* page, int x, const char* text, int font, int colour);
// The two heading lines that ask for the number of load cases per kind of
// action, with "Anzahl der Lastfälle" written again in bold at its place in
// the first line.
void Schema_Page_Count_Heading(Schema_Page* page);
// A count field at x with its label to the right (format as "%3.0f").
void Schema_Page_Count(Schema_Page* page, int x, double* count, const char* format, const char* label, int font,
                       int colour);
// As Schema_Page_Count (format "%3.0f"), with an "alternativ" check box at
// the right end.
void Schema_Page_Count_Alternative(Schema_Page* page, int x, double* count, const char* label, int font, int colour,
                                   int* alternative);
// A label on the left and its count field at the right end.
void Schema_Page_Label_Count(Schema_Page* page, const char* label, double* count, const char* format, int font,
                             int colour);
// A check box with its label.
void Schema_Page_Checkbox(Schema_Page* page, int x, const char* label, int* flag);
// A thin separating line across the page.
void Schema_Page_Rule(Schema_Page* page);

// Limits a count of lanes or runways to the nine entries of the tables.
void Limit_Schema_Count(double* count);
// Limits a lane or runway count as Limit_Schema_Count does and answers 1 when
// its page must be built again: the rows it shows (the count rounded up, see
// Schema_Lane_Count) differ from `*shown`, or the count was set back, which
// its field must show. `*shown` becomes the new row count.
int Schema_Lane_Rows_Changed(double* count, int* shown);

// 1 when the editor offers imperfections: the load structure has
// imperfection types and the editor's session does not lock new ones.
int Schema_Page_Offers_Imperfektionen();
