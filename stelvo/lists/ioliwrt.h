// The text side of STELVO's list writer: paragraphs, headings, text blocks,
// page positions, tab lines, column descriptors, abbreviations and tables of
// the OLI list format.
//
// A list file is a text stream opened by the module that produces the list;
// every operation takes the stream and keeps no copy of it. The writer state
// (paragraph parameters, heading counters, margins, position slots, tab-line
// state, abbreviation registry) is module-level and lives for the program run.
//
// Percent signs: texts are formatted twice, once with the caller's arguments
// and once more by the paragraph writer, so a caller writes "%%%%" in its
// format to print one "%". The second pass never reads arguments: it turns
// "%%" into "%" and copies every other character as it stands, so a user's
// text with a lone "%" or "%s" prints as typed. Table cells, note lines and
// abbreviation lines pass the same second pass.
#pragma once

#include <cstdio>
#include <string>

#include "stelvo/core/unbounded.h"

// ---- List format --------------------------------------------------------------

// Format level of the writer: above 334 texts and headings are paragraph
// blocks ("#SHOWPARA"), at 334 or less the older forms.
constexpr int OLI_FORMAT_LEVEL = 338;
int Oli_Format_Level();
// For tests of the older forms only; the program keeps 338.
void Oli_Set_Format_Level(int level);

constexpr char OLI_ESC = '\xCE';  // style escape byte

// ---- Paragraph writer -----------------------------------------------------------

typedef int (*Oli_Para_Writer)(FILE* stream, void* user);

// Paragraph parameter set. The bits 0x1, 0x2, 0x10, 0x20, 0x40, 0x200, 0x400
// and 0x800 of the flag word are derived from the other fields when the set is
// written; all other bits are written as they stand.
struct Oli_Para {
  int flags;
  Oli_Para_Writer first_writer;   // its lines; bit 0x1
  Oli_Para_Writer second_writer;  // bit 0x2
  int font;                       // 4
  double space_before;            // cm; bit 0x10 when non-zero
  double further_length;          // bit 0x800 when non-zero
  int unit_1;                     // unit code of the space before (2)
  int unit_2;                     // unit code of the further length (2)
  double pair_first, pair_second; // bit 0x20 when either is non-zero
  int unit_3, unit_4;             // unit codes of the pair (2, 2)
  double factor;                  // 1.0; bit 0x400 when it differs
  int int_1, int_2;               // bit 0x200 when either is non-zero
  Oli_Para_Writer tab_writer;     // the tab lines; bit 0x40
  void* user;                     // passed to the three writers
};

Oli_Para Oli_Para_Defaults();
// Unit code as written: 2 when bit 1 is set, else 1 when bit 0 is set, else 4.
int Oli_Unit_Code(int code);

// Formats the text (below 1000 characters, else -1 and nothing written) and
// writes it into the open paragraph, opening or continuing the "#SHOWPARA"
// sequence. 0, or -1 on a null stream or a write error.
int Oli_Printf(FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));
// The second pass: writes an already formatted text, "%%" read as "%", every
// other character as it stands. Results as Oli_Printf.
int Oli_Print_Text(FILE* stream, const char* text);
// "%%" -> "%" in place; every other character stays. Returns text.
char* Oli_Unescape_Percent(char* text);
// A text from the user (a layer, load or project name, anything typed) made
// fit to stand where the writer takes a format or gives a text a second
// formatting pass: every '%' doubled, so that the text prints as it stands.
// Every caller that puts such a text into a heading, text, legend or table
// cell passes it through here, or as the argument of a "%s".
std::string Oli_User_Text(const char* text);

int Oli_End_Text(FILE* stream);
void Oli_Reset_Para();
void Oli_Force_Para();
void Oli_Set_Font(int font);
int Oli_Get_Font();
void Oli_Add_Indent(double cm);
void Oli_Set_Para_Extra(double length);
double Oli_Get_Para_Extra();
void Oli_Set_Para_Factor(double factor);
double Oli_Get_Para_Factor();
void Oli_Set_Para_Pair_1(double length);
double Oli_Get_Para_Pair_1();
void Oli_Set_Para_Pair_2(double length);
double Oli_Get_Para_Pair_2();
void Oli_Set_Para_Flags(int flags);  // replaces the bits 0x8, 0x80, 0x100
void Oli_Set_Tabs(int unit, const int* units, const double* positions, int n);
void Oli_Set_Tab(int unit, double distance);
void Oli_Clear_Tabs();

// Building blocks.
int Oli_Write_Para(FILE* stream, const Oli_Para* para, int with_keyword);
int Oli_Write_Tab_Stops(FILE* stream, void* user);
int Oli_Write_Para_Block(FILE* stream, const Oli_Para* para);
struct Oli_Continuation {
  int flags;
  double space;
  int unit;
};
int Oli_Write_Continuation_Para(FILE* stream, const Oli_Continuation* cont, const Oli_Para* para);
int Oli_Write_Continuation_End(FILE* stream, const Oli_Continuation* cont);
int Oli_Write_Para_End_Mark(FILE* stream);
int Oli_Write_End_Of_Text(FILE* stream);
int Oli_Write_Tab_List(FILE* stream, int unit, const int* units, const double* positions, int n);
int Oli_Write_Tab_Distance(FILE* stream, int unit, double distance);

// Small services.
const char* Oli_Less_Sign(float a, float b);
const char* Oli_Greater_Sign(float a, float b);
const char* Oli_Format_Static(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Strips style escapes and inline objects (strip) and/or converts code page
// 850 to Windows 1252 (convert), in place.
char* Oli_Plain_Text(char* text, int strip, int convert);
int Fpe_Reset_Hook();

// ---- Headings, text blocks and positions ------------------------------------

constexpr double OLI_LINE_CM = 0.38;
constexpr double OLI_SMALL_LINE_CM = 0.286;

void Oli_Init_Headings(int deepest_level, int style, int flags);
void Oli_Heading(FILE* stream, int level, const char* format, ...) __attribute__((format(printf, 3, 4)));
void Oli_Heading_No_Bookmark(FILE* stream, int level, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
void Oli_Heading_Bookmark_Id(FILE* stream, int level, int id, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
void Oli_Heading_Silent(FILE* stream, int level, const char* format, ...) __attribute__((format(printf, 3, 4)));
void Oli_Close_Bookmarks(FILE* stream);
void Oli_Set_Bookmark_Levels(int level);
void Oli_Set_Bookmark_Limit(int level);
int Oli_Heading_Counter(int level);
void Oli_Set_Heading_Counter(int level, int value);
void Oli_Count_Heading(int level);
void Oli_Set_Heading_Spacing(const int* styles);
void Oli_Heading_Numbers_Off();
void Oli_Heading_Numbers_On();
const char* Oli_Last_Heading_Number();

void Oli_Text(FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));
// A text of any length, written as list texts broken at blanks: a list
// text holds 255 bytes, and a verdict or a reason must never lose its end.
void Oli_Long_Text(FILE* stream, const std::string& text);
void Oli_Indented_Text(FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Oli_Indented_Text_Twin(FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Oli_Centred_Text(FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Oli_Warning_Text(FILE* stream, const char* text, int status);
void Oli_Tab_Value_Text(FILE* stream, double position, const char* text);
void Oli_Tab_Value_Printf(FILE* stream, double position, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
void Oli_Version_Line(FILE* stream, const char* directory);
void Oli_Set_Text_Font(int font);
int Oli_Text_Font();
void Oli_Set_Trim_Zeros(int on);
int Oli_Trim_Zeros();

char Oli_Compare_Sign(double a, double b, int n);
char Oli_Compare_Sign_Tol(double a, double b, int n, double tolerance);
const char* Oli_Compare_Text(double a, double b, int n, double tolerance, int type, const char* name,
                             const char* unit);
// buffer: at least 200 bytes (the text is cut to fit).
char* Oli_Check_Text(const char* name, double a, const char* relation, double b, int n, char* buffer);
int Oli_Check_Line(FILE* stream, const char* name, double a, const char* relation, double b, int n,
                   const char* unit, const char* text_true, const char* text_false);

void Oli_Advance_Lines(FILE* stream, double n);
void Oli_Keep_Lines(FILE* stream, double n);
void Oli_Keep_Small_Lines(FILE* stream, double n);
void Oli_Advance_CM(FILE* stream, double cm);
void Oli_New_Page(FILE* stream);
int Oli_Store_Position(FILE* stream);
void Oli_Restore_Position(FILE* stream, int slot);
void Oli_Peek_Position(FILE* stream, int slot);
void Oli_Free_Position(int slot);
void Oli_Free_All_Positions();
void Oli_Set_Left_Margin(FILE* stream, double cm);
void Oli_Set_Right_Margin(FILE* stream, double cm);
double Oli_Left_Margin();
double Oli_Right_Margin();
double Oli_Page_Width();
void Oli_Set_Page_Width(double cm);
int Oli_Chars_per_Line(int font);
int Oli_Chars_per_Line_Current();

int Oli_Trimmed_Length(const char* text);
int Oli_Inside_Markup(const char* text, const char* escape, int position);
int Oli_Inside_Subscript(const char* text, int position);
int Oli_Inside_Superscript(const char* text, int position);
int Oli_Inside_Underline(const char* text, int position);
int Oli_Inside_Bold(const char* text, int position);
int Oli_Inside_S(const char* text, int position);
char* Oli_Replace_Outside_Markup(char* text, const char* pattern, const char* replacement, int size);

// Sets the writer's whole state (text layer, paragraphs, tab lines and
// abbreviations, table settings, legend and literature) back to its start
// values (program start; tests).
void Oli_Reset_Writer_State();

// ---- Tab lines, columns, abbreviations ----------------------------------------

// One column of a table.
struct Oli_Column {
  char header[100];  // first header line; "=" joins the column to the previous one
  char symbol[75];   // second header line; "-" left, "+" right, else centred
  char kind[45];     // "ZZ", "CHAR", "TXT...", "GEW...", else the unit of a numeric column
  int width;         // characters
  int decimals;
  void* values;
  int stride;        // bytes between rows when > 0
  double factor;
  int mark_a;        // underlined rows: 0, 1, 2, 3, -1, -2
  int mark_b;        // bold rows, same codes
  int* bold_rows;
  int sum;
  int* keys;         // abbreviation key per row (0: none)
};

// Reinforcement of one row of a "GEW" column.
struct Oli_Reinforcement {
  int count;           // bars; 0 empty, negative "---"
  int diameter_index;  // into 6, 8, 10, 12, 14, 16, 20, 25, 28, 32 mm
  int bundle;          // bars per bundle
};

Oli_Column* Oli_Alloc_Columns(int n, Oli_Column** array);
// Sets a column's second header line, kind, width, decimals and values
// (factor 1, both marks 0) and returns it for further settings.
Oli_Column& Oli_Set_Column(Oli_Column& c, const char* symbol, const char* kind, int width, int decimals,
                           const void* values);
int Oli_Allocated_Columns();
int Oli_Is_Value_Column(const Oli_Column* column);
int Oli_Display_Width(const char* text);

void Oli_Set_Tab_Font(int font);
int Oli_Tab_Font();
void Oli_Tab_Columns(int n, const double* positions);
void Oli_Tab_Two_Columns(double a, double b);
void Oli_Tab_Three_Columns(double a, double b, double c);
int Oli_Tab_Printf(FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Oli_Tab_End(FILE* stream);

void Oli_Register_Abbreviation(int key, const char* abbreviation, const char* explanation);
int Oli_Abbreviation_Count();
void Oli_Free_Abbreviations();
// Entry i (0 .. count-1): its parts; null for a bad index.
const char* Oli_Abbreviation_Text(int i, int* key, const char** explanation, int* uses);

// ---- Table writer ---------------------------------------------------------------

constexpr double OLI_INFINITE = UNBEGRENZT;
constexpr double OLI_NOT_DETERMINED = 2e100;
constexpr double OLI_AUTOMATIC = 3e100;
constexpr double OLI_MISSING = -2e100;
constexpr double OLI_BLANK = -3e100;

// Page flag words of OLI_setFlags: the standard flags of a list, and those a
// long table runs under (OliTabelle switches to them from the break row count
// on and back afterwards).
constexpr unsigned OLI_FLAGS_STANDARD = 896;    // 0x380
constexpr unsigned OLI_FLAGS_LONG_TABLE = 640;  // 0x280

// Flag bits of OliTabelle.
enum Oli_Table_Flag : int {
  OLI_TABLE_NO_UNITS = 0x1,             // no unit line
  OLI_TABLE_SKIP_ZERO_ROWS = 0x2,       // leave out rows whose values all round to 0
  OLI_TABLE_NO_MOVES = 0x4,             // no vertical moves before and after the table
  OLI_TABLE_COLUMN_LINE_TAIL = 0x8,     // " 0 0 0 0 0 0 0 2" on the column line
  OLI_TABLE_FEATURE_ROWS = 0x10,        // only first, last, extreme, turning, crossing and jump rows
  OLI_TABLE_FIT_VALUES = 0x20,          // numeric columns at least as wide as their widest value
  OLI_TABLE_PAGE_FLAGS = 0x40,          // long-table page flags before, standard ones after
  OLI_TABLE_GIVEN_WIDTHS = 0x80,        // widths not widened for header and unit texts
  OLI_TABLE_EXTREME_ROWS = 0x100,       // only the extreme rows of the numeric columns
  OLI_TABLE_REVERSED = 0x200,           // rows in reverse order
  OLI_TABLE_STANDARD_FLAGS_FIRST = 0x400,  // standard page flags before the table
};

void OliTabelle(FILE* stream, int columns, int rows, const Oli_Column* descriptors, const int* shown_rows,
                const int* rule_rows, int selector, int flags, const int* title_counts,
                const char* const* title_lines, int note_count, const char* const* note_lines);

// Formats one cell (width + 1 characters with its separator, more with escapes)
// into buffer (size bytes; the cell is cut to fit) and returns it.
char* Oli_Format_Table_Cell(const char* kind, const void* values, int stride, int row, int width,
                            int given_width, int decimals, double factor, int underline, int bold,
                            char* buffer, int size, const int* key);

struct Oli_Table_Options {
  int flags;
  int* shown_rows;
  int* rule_rows;
  int* row_gaps;
  int step_column;
};
void Oli_Table_Options_Init(Oli_Table_Options* options, int rows);
void Oli_Table_Options_Free(Oli_Table_Options* options);
void Oli_Table_With_Options(FILE* stream, int rows, int columns, const Oli_Column* descriptors,
                            const Oli_Table_Options* options);
void Oli_Set_Table_Break_Rows(int rows);
void Oli_Set_Symbol_Prefix(const char* text);
const char* Oli_Symbol_Prefix();

// One line of a transposed table.
struct Oli_Row_Descriptor {
  char name[45];
  char kind[15];
  int width;
  int decimals;
  void* values;  // m values of the kind
  double factor;
};
void Oli_Table_Transposed(FILE* stream, int n, int m, const Oli_Row_Descriptor* rows);
char* Oli_Format_Cell(const char* kind, const void* values, int row, int width, int given_width, int decimals,
                      double factor, int underline, char* buffer, int size);
