// List tables: a "#SHOWTABLE" block of a list file held in memory, shown in a
// table view and written back.
//
// Block as read (every line ends with a line end; number lines are split at
// blanks, with or without a leading blank):
//   "#SHOWTABLE"
//   a b c                  title counts of the three title groups
//   a + b + c title lines
//   H U B X [T ...]        column line; the numbers may continue on a second
//                          line when the first holds fewer than four ("H U" then
//                          "B X T ..." as the visualiser's table formats write it)
//   T positions            one line, only when T > 0
//   H header lines, U unit lines
//   body lines             B < 0: up to "#END_OF_TEXT" (which belongs to the
//                          block); B >= 0: exactly B lines and no end line
// A table keeps every line as it was read, so printOLITable writes the block
// back byte for byte (empty lines that stood before "#SHOWTABLE" included).
//
// Bounds: at most 100000 title, header and unit lines each, 10000000 body
// lines, 1000 tab positions and 1 MiB per line; a block beyond them, a
// missing line or a malformed number line is refused (null).
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// Colour roles of table views (palette indices; a negative value is a desktop
// colour code as GetQMUColor takes it).
enum {
  OLI_TABLE_BODY_BG = 0,     // background of the body
  OLI_TABLE_HEAD_BG = 1,     // background of titles, header and unit lines
  OLI_TABLE_TEXT = 2,        // text
  OLI_TABLE_LINE = 3,        // grid and separator lines
  OLI_TABLE_FRAME = 4,       // frame and scroll bar face
  OLI_TABLE_MARK_BG = 5,     // background of the found or selected row
  OLI_TABLE_MARK_TEXT = 6,   // text of the found or selected row
  OLI_TABLE_TITLE_TEXT = 7,  // text of the titles
  OLI_TABLE_COLOURS = 8      // number of colours in a colour table
};

struct OLITable {
  // --- fields the callers read and set ---
  int dx = 0, dy = 0;          // sheet displacement, stored by the caller before a click
  int scroll[2] = {0, 0};      // first shown row, first shown column (characters)

  // --- the block ---
  bool real = false;           // read from a block (an empty table otherwise)
  int leading_empty = 0;       // empty lines before "#SHOWTABLE"
  std::string directive = "#SHOWTABLE";
  std::string counts_line;     // "a b c" as read
  int title_counts[3] = {0, 0, 0};
  std::vector<std::string> titles;       // a + b + c lines, with their leading blank
  std::vector<std::string> column_lines; // one or two lines as read
  std::vector<long long> column_numbers; // H U B X [T ...]
  int header_count = 0, unit_count = 0;
  long long body_mode = -1;    // B
  std::string tabs_line;       // as read, when T > 0
  std::vector<double> tabs;
  std::vector<std::string> headers, units, body;
  bool has_end = false;        // "#END_OF_TEXT" closes the block
  std::string end_line = "#END_OF_TEXT";
  bool last_unterminated = false;  // the block's last line had no line end

  // --- view state (see oli_table_view.h) ---
  int options = 0;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  int first_id = 0;
  bool active = false;
  std::vector<int> areas;      // click areas registered in the current sheet
  int mark_row = -1;           // body row found by the last search, -1 none
  int colours[OLI_TABLE_COLOURS];

  OLITable();
};

// An empty table (a view that shows nothing yet); null only when memory is out.
OLITable* newEmptyOLITable();
// Reads the "#SHOWTABLE" block at the stream's position (empty lines and
// layout directives before it are passed over). Null for a null stream, no
// block, or a block that breaks the form or the bounds above. The stream is
// left after the block.
[[nodiscard]] OLITable* readOLITableFromFILE(FILE* stream);
// Writes the block back as it was read; an empty table writes an empty block
// ("#SHOWTABLE", "0 0 0", "0 0 -1 -1", "#END_OF_TEXT"). 1 on success, 0 for a
// null stream or table or a failed write.
int printOLITable(FILE* stream, const OLITable* table);
void deleteOLITable(OLITable* table);

// Lets the view show the table: the table's content and scroll position move
// into the view, the table record is deleted. The view keeps its placement,
// options and colours. 1 when the view now shows a real table; 0 for a null
// view or table (the view is then emptied) or an empty table.
int assignOLITable(OLITable* view, OLITable* table);

// Rows of a shown table: pixels a row, and how many body rows fit under the
// fixed lines (titles, header and unit lines) in the view's rectangle (>= 1).
enum { OLI_TABLE_ROW_HEIGHT = 16 };
int OLITableBodyRowsShown(const OLITable* view);

// Text of the lines as shown: titles, header and unit lines, body lines, each
// without its leading blank and with the style escapes removed.
std::vector<std::string> OLITableShownLines(const OLITable* table);
// First body row at or after `from` (before it, searching backwards) whose
// shown text holds `text`, compared without regard to case; -1 when none.
int OLITableFindRow(const OLITable* table, const char* text, int from, bool backwards);

// Colour table of OLI_TABLE_COLOURS ints used by views made from now on (and by
// views that have not set their own). 1 on success, 0 for a null argument.
int getOLITableColours(int* colours);
int setOLITableColours(const int* colours);
