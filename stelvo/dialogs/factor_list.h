// Factor lists: a row of labelled columns (a symbol with an optional index,
// a grey value text under it, a width and a gap) drawn as headings with a
// rule under them across a sheet page, with a legend that explains each
// symbol; and the page that counts the switched-off program hints and
// offers to switch them on again. Everything goes into the current view
// area of the sheet context.
#pragma once

// Rows lie in one array; the layout is fixed.
struct Factor_Row {
  char name[101];   // the legend's explanation
  char text[51];    // the heading
  char unit[11];    // index after the heading in the small font
  char value[21];   // grey text under the heading
  int x;            // left edge relative to the list's position
  int a;            // the caller's; not read here
  int width;
  int gap;
};

struct Factor_List {
  int caller_value;
  int left_offset;  // the first column starts at left_offset + 8
  int flag1, flag2, flag3, flag4, flag5;  // the caller's
  int count;
  Factor_Row* rows;
  int rule_end;     // the rule runs to here when it lies beyond the list
  int capacity;     // rows the init allocated here (0 when they went to the caller)
};

// Empties the list and allocates capacity rows with their initial values.
void Factor_List_Init(Factor_List* list, int capacity);
// The same with the row array in the caller's pointer (reallocated from its
// old value); rows the list owned are released, its own pointer becomes null,
// and the caller's value and the left offset stay.
void Factor_List_Init_Rows(Factor_List* list, int capacity, Factor_Row** rows);
// The next row, placed after the rows in use; null (nothing added) when the
// capacity is used up. Texts are cut to their fields.
Factor_Row* Factor_List_Add(Factor_List* list, const char* name, const char* text, const char* unit,
                            const char* value, int a, int width, int gap);
// The x at which the next row would start.
int Factor_List_Width(const Factor_List* list);
void Factor_List_Free(Factor_List* list);
// The headings, their values and the rule under them; font and text colour
// are restored afterwards.
void Factor_List_Draw(int x, int y, const Factor_List* list);
// The headings of n rows without a list record (spare is not read); leaves
// font 4096 and black text.
void Factor_Rows_Draw_Heading(int x, int y, int spare, int n, const Factor_Row* rows);
// One line per row with a name: the symbol, then the name in a column that
// clears the widest symbol. Leaves grey text in font 4096.
void Factor_List_Legend(int x, int y, int n, const Factor_Row* rows);

// The four switches of the program hints (1 shown, 0 switched off) live
// with the caller; a click on the page's button switches all of them on at
// the next drawing. width: the area's width in pixels.
void Program_Hints_Page(int area, int* switches, int width);
// The flag the page's button writes (1 after a click until the next drawing).
int* Program_Hints_Reactivation_Flag();
