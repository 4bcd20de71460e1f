// The multi-line text element of a view area: a small editor over a caller's
// zero-terminated buffer with word wrap, a caret, a selection, editing keys,
// the desktop clipboard and a special-character menu.
//
// Line ends are newline characters. The caret never moves past the last
// character of the text, so that a final newline (as in a buffer made without
// a text) stays the last character. Layout: line pitch 14 pixels, the first
// base line 16 pixels below the top, texts 7 pixels right of the left edge,
// the width of a line x1 - x0 - 20.
#pragma once

struct View_Area_Element;

constexpr int MULTILINE_DEFAULT_FONT = 4099;
constexpr int MULTILINE_LINE_PITCH = 14;
constexpr int MULTILINE_PASTE_LIMIT = 5000;

struct Multiline_Text_State {
  int line_capacity;     // entries of the line table
  int line_count;        // lines, the empty line after the text included
  int caret_mark_x;      // where the caret line was last drawn (0: none)
  int caret_mark_y;
  int x0, y0, x1, y1;    // the element's screen rectangle
  int font;              // 0: fixed 8 pixels a character
  int background;
  int text_colour;
  int capacity;          // most characters the buffer may hold
  int length;            // current length of the text
  int lines_per_page;
  int first_line;        // first visible line
  int* lines;            // start of each line in the buffer
  int caret;
  char* buffer;          // the caller's
  int sel_start, sel_end;  // selection [start, end); none when equal
  View_Area_Element* element;
};

// A buffer of n + 1 zero bytes holding up to n characters of the text, or a
// single newline without a text (or when n is 0 no character); null when it
// cannot be allocated. Released with Free_And_Null.
char* New_Multiline_Buffer(const char* text, int n);

// A new state over the buffer (length = its string length, cut to the
// capacity); null when it cannot be allocated. Free_Multiline_State releases
// the state and its line table (not the buffer).
Multiline_Text_State* New_Multiline_State(char* buffer, int capacity);
void Free_Multiline_State(Multiline_Text_State* state);

// The state the width functions measure with (set while editing or drawing).
void Set_Current_Multiline_State(Multiline_Text_State* state);
int Text_Prefix_Width(const char* text, int n);
void Multiline_Text_Extent(const char* text, int n, int* extent);
int Text_Span_Width(const char* text, int n);

// Rebuilds the line table for the state's rectangle and font (no drawing).
void Layout_Multiline_Text(Multiline_Text_State* state);
// Index of the line that holds buffer position pos.
int Multiline_Line_of(const Multiline_Text_State* state, int pos);

// Lays out and draws the text of a multi-line element into the rectangle.
void Draw_Multiline_Text(View_Area_Element* element, int x0, int y0, int x1, int y1);
void Draw_Text_Caret(Multiline_Text_State* state);
void Erase_Text_Caret(Multiline_Text_State* state);
void Keep_Caret_Visible(Multiline_Text_State* state);
void Caret_from_Mouse(Multiline_Text_State* state, int mx, int my);
void Move_Text_Caret(int dx, int dy, Multiline_Text_State* state);
void Reset_Text_Selection(Multiline_Text_State* state);
void Insert_Text_Char(int character, Multiline_Text_State* state);
void Delete_Text_Char(Multiline_Text_State* state);
void Insert_Special_Char();
void Copy_Selection_to_Clipboard(int start, int end);
void Draw_Text_Scrollbars(Multiline_Text_State* state);

// One key of the editor (the codes of getkey); 1 when the key was one of the
// editor's, else 0.
int Multiline_Handle_Key(Multiline_Text_State* state, int key);

// The editing mode, entered by a click (mouse at mx, my) inside the element
// whose screen rectangle is (x0, y0)-(x1, y1), clipped to the area's screen
// rectangle (ax0, ay0)-(ax1, ay1). Runs until a left click outside the
// element (or the desktop ends the waits); the text stands in the buffer.
void Run_Multiline_Editor(View_Area_Element* element, int x0, int y0, int x1, int y1, int ax0, int ay0,
                          int ax1, int ay1, int mx, int my);
