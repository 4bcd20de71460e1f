// What the annex parameter pages share: their colours and fonts, the heading
// of a section (a band with a check box that opens and closes it), the head
// of a clause table, a table row and a symbol with its index.
//
// Positions are content coordinates of the page's view area; texts stand on
// their base line at y. Bands reach from 13 pixels above a row's base line.
#pragma once

// Colour indices of the pages.
struct NAD_Page_Colours {
  int row;      // (234, 255, 251) bands of the table rows
  int heading;  // (205, 254, 244) bands of the section headings
  int grey;     // (130, 130, 130)
  int black;
};
const NAD_Page_Colours& Get_NAD_Page_Colours();

// Font codes of the view-area elements.
constexpr int kNadFontTitle = 0x11000;   // section titles and the table heading
constexpr int kNadFontClause = 0x1000;   // clauses and symbols
constexpr int kNadFontLabel = 0x1002;    // parameter names, explanations, labels
constexpr int kNadFontNote = 0x41006;    // notes under a section title

// The band from x 4 to 382 (y - 13 to y + 6) and at x 26 the check box with
// the title, bound to the section's open switch and always enabled.
void Add_NAD_Section_Heading(int area, int y, const char* title, int* open);

// An empty band row of the given height, the heading "Kapitel",
// "Parameter", "Erläuterung" and a black line under it; the y of the first row.
int Add_NAD_Clause_Table_Head(int area, int y, int row_height);

// With a height: bands in the row colour from x 4 to 56 and 200 to 382; then
// the texts given (clause at x 10, parameter at x 67, explanation at x 206).
// The y of the next row.
int Add_NAD_Table_Row(int area, int y, int height, const char* clause, const char* parameter,
                      const char* explanation);

// A symbol: its base letter (or Greek letter byte) in the clause font and,
// 8 pixels to the right and 2 lower, its index in the label font.
void Add_NAD_Symbol(int area, int x, int y, const char* base, const char* index);
