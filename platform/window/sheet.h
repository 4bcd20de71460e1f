// Property sheets: every screen and dialog of the programs. A sheet is a
// rectangle with controls; it is defined (becoming the current sheet, on top
// of the ones below), filled with controls, activated (shown) and edited in a
// loop until the caller sees a terminating id, then undefined (the screen
// below comes back).
//
// Controls carry a caller-chosen id and are bound to caller variables: the
// library writes the variable first and then reports the id. A control added
// with id 0 reports its handle instead. Handles start at PS_HANDLE_BASE, above
// every id a caller uses, so the two never collide. Every call that takes a
// control accepts its handle or its id (the current sheet is searched for the
// id; the newest sheet that holds it wins).
//
// Activity: 1 active, -1 greyed (shown, not editable), 0 hidden.
//
// Headless script verbs (see headless.h for the script format); they act on
// the current (top) sheet when a wait of the sheets reaches them:
//
//   sheet "TITLE" | N       the current sheet must have a title containing
//                           TITLE, or be the N-th sheet defined (1 = first);
//                           else the script fails (exit 98)
//   set C VALUE             writes VALUE into the control C and reports its
//                           id, as a user edit would. C is an id, "#K" (the
//                           K-th control of the sheet, from 1) or a quoted
//                           label (button text, connected text, or the sheet
//                           text drawn nearest left of / above the control).
//                           Number fields take a number (a comma counts as
//                           decimal point), text fields a text, toggles 0/1,
//                           radio buttons anything (they select themselves),
//                           slide controls a whole number in their range,
//                           pick lists an index or a quoted entry text,
//                           symbol lists an index, registers a member number
//   button C                presses the button, register tab, escape area or
//                           list (its current index) C and reports it
//   cell T ROW COL VALUE    writes a table cell (rows are added up to ROW)
//                           and reports the table
//   addrow T | delrow T ROW adds an empty row at the end / deletes a row
//   edit VALUE [next]       answers the next Short_Edit_Float/Short_Edit_Text
//                           (with "next" the edit reports leaving towards the
//                           next field)
//   scroll A X Y            moves a scrollable area to (X, Y)
// Clicks, keys and moves at coordinates (click, key, type, move ...) reach
// the controls through their rectangles, as a user's would; a click that no
// control takes stays in M_XPOS/M_YPOS for the program's own hit-testing.
#pragma once

#include <string>
#include <vector>

// ---- Pictures of buttons ------------------------------------------------------

// A one-bit picture (most significant bit leftmost, bytes_per_row bytes a
// row). With bits null the button has the picture's size and an empty face
// over which the program draws itself.
struct PS_RASTER {
  int width;
  int height;
  int bytes_per_row;
  const unsigned char* bits;
  int colour;  // < 0: black
};
// The library's button pictures: OK, cancel, "more", data sets, selective OK,
// yes, no.
extern const PS_RASTER* SYMBOLIC_OK_RASTER;
extern const PS_RASTER* SYMBOLIC_BREAK_RASTER;
extern const PS_RASTER* SYMBOLIC_MORE_RASTER;
extern const PS_RASTER* SYMBOLIC_COPY_RASTER;
extern const PS_RASTER* SYMBOLIC_PARTOK_RASTER;
extern const PS_RASTER* SYMBOLIC_YES_RASTER;
extern const PS_RASTER* SYMBOLIC_NO_RASTER;

// Layout word of radio buttons: RADIO_BUTTON_LAYOUT (1) a round mark with a
// dot when chosen; 0 a square box filled when chosen.
extern int RADIO_BUTTON_LAYOUT;
// The separator row of string lists: an entry whose text is this very pointer
// (not an equal text) is drawn as a line and cannot be chosen.
extern const char* const STRING_LIST_SEPARATOR;

enum : int { PS_HANDLE_BASE = 1000000 };

typedef void (*PS_VOID_FCT)(void);

// ---- Sheets -----------------------------------------------------------------

void Init_Prop_Sheets();
void Exit_Prop_Sheets();

// Opens a sheet as the current one: corners (inclusive), movable flag (the
// title bar drags the sheet), a second flag (kept), title ("" or null: no
// title bar), capacity (number of controls to come; a hint) and a style word
// (kept). Saves the screen below and draws the empty sheet; the program may
// draw on it before Activate_Prop_Sheet. Returns the sheet's number (its
// creation order, from 1).
int Define_Prop_Sheet(int x0, int y0, int x1, int y1, int movable, int flag, const char* title, int capacity,
                      int style);
// Moves the proposed corners into the screen base (size kept where it fits;
// else cut to the base). Returns 1 when the corners changed.
int Check_Prop_Sheet_Frames(int* x0, int* y0, int* x1, int* y1);
// Draws the controls; the sheet now takes events.
void Activate_Prop_Sheet();
// Waits until a control (or a sheet-wide code) reports; returns the id.
int Edit_Prop_Sheet();
// Runs the sheet until the user picks in the given string list; returns the
// index chosen (also written into the list's variable), negative when the
// sheet was cancelled (Esc, close box, a break code).
int Quick_Edit_Prop_Sheet(int list);
// Does not wait: hands the pending events (and a left press still in the
// mouse variables) to the current sheet and returns the id of the control
// that took one, -1 when none did.
int Quick_Check_Prop_Sheet();
// Removes the current sheet and restores the screen below it; the previous
// sheet becomes current.
void Undefine_Prop_Sheet();
// Registers two ints that hold how far the user dragged the current sheet
// (kept up to date by later moves; 0, 0 now).
void Prop_Sheet_Displacement(int* dx, int* dy);
void Inquire_Prop_Sheet_Displacement(int* dx, int* dy);
// A box in sheet style (raised face with a frame).
void Draw_Prop_Sheet_Box(int x0, int y0, int x1, int y1);
// The next Define_Prop_Sheet draws no frame and no title bar.
void Set_NoFrameFlag_to_Next_PropSheet();
// The running (or next) wait of the current sheet returns 0 at once.
void Set_Prop_Sheet_ReturnFlag();
// The area sheets are fitted into (Check_Prop_Sheet_Frames).
void Set_Prop_Sheet_Screen_Base(int x0, int y0, int x1, int y1);
// That area (the whole screen until one is set), for programs that place
// their sheets inside it themselves.
void Inquire_Prop_Sheet_Screen_Base(int* x0, int* y0, int* x1, int* y1);
// The colours of every sheet drawn from now on (colour codes): face, light
// and dark bevel edges, button face, text, outer frame line, title text, edit
// field background, edit field text, selection background, disabled text,
// selection text, title bar, tip background. Until called the sheets use the
// desktop's colours.
void Set_Prop_Sheet_Colours(int face, int light, int dark, int button, int text, int frame, int title_text,
                            int edit_bg, int edit_text, int select_bg, int disabled, int select_text, int title_bar,
                            int tip_bg);
// The colour code of the sheets' face, for programs that clear a part of a
// sheet to draw on it again.
int Inquire_Prop_Sheet_Face_Colour();
// A shadow beside every framed sheet defined from now on: the sheet's
// rectangle shifted by (dx, dy) in `colour`, an even dot pattern covering
// `density` percent of it (100: solid; 0: no shadow). What lies under the
// shadow comes back with the screen under the sheet.
void Set_Prop_Sheet_Shadow(int dx, int dy, int colour, int density);
// Colour codes of busy buttons while busy: face, light edge, frame line,
// button colour (the stripes between the marks), dark edge, caption, mark.
// Until called, the sheets' colours and an amber mark.
void Set_Busy_Button_Colours(int face, int light, int line, int button, int shadow, int text, int mark);
void Set_Prop_Sheet_Edit_Float_Auto_Mode();

// Sheet-wide return codes of the current sheet (0: off). Without codes of
// their own, Esc presses the sheet's first button with the face
// SYMBOLIC_BREAK_RASTER and Enter (outside fields) its first with
// SYMBOLIC_OK_RASTER, unless a keyboard event code takes every key.
void Set_Windows_Break_Button(int code);   // the window's close box (and Esc)
void Set_Windows_OK_Button(int code);      // the OK key (Enter outside fields)
void Set_ShortKeyOK_Returnvalue(int code);  // same as the OK key
void Set_MoveButton_ReturnCode(int code);   // after the user moved the sheet
void Set_KeyboardBreakEvent_to_PS(int code);  // any key not taken by a field
void Set_ClickOutsideEvent_to_PS(int code);   // a click outside the sheet
// Called from time to time (about every 100 ms) while a sheet waits.
void Set_CallSometimesFunc_to_PS(PS_VOID_FCT fct);

// ---- Texts, lines and areas drawn on the sheet ---------------------------------------

// A fixed text with its base line at (x, y) in the font (0 means 0x1000) and
// colour code (1 or 2: the sheet's text colour; other values a palette index
// or desktop code). Kept, so that labels find controls and moves redraw it.
void Draw_Funny_Text_to_PS(int x, int y, const char* text, int font, int colour);
// The same anchored by an alignment code (as pxBTxt; 144 left, middle).
void Draw_Aligned_Funny_Text_to_PS(int x, int y, const char* text, int font, int colour, int align);
// Forgets the texts drawn on the current sheet that start inside the
// rectangle (a page of the sheet that the program clears and draws anew), so
// that redraws and the layout check no longer see them.
void Forget_Funny_Texts_of_PS(int x0, int y0, int x1, int y1);
// Line: style 1 sunken (dark over light), 4 raised, others a dark line.
void Draw_Funny_Line_to_PS(int style, int x0, int y0, int x1, int y1);
// Area frame: kind 1 sunken, 4 raised, 2/3 double sunken; fill: 0 none,
// else the face is filled in the sheet colour.
void Draw_Funny_Area_to_PS(int kind, int x0, int y0, int x1, int y1, int fill);

// ---- Controls -------------------------------------------------------------------

// A push button at (x, y) with a text (padded captions keep their width) or a
// picture; flags kept. Returns the handle.
int Add_Single_Button_to_PS(int x, int y, int activity, int id, const char* text, const PS_RASTER* picture,
                            int flags);
// fct runs repeatedly while the button is held (and once per scripted press).
void Add_FireFunction_to_Single_Button_PS(int button, PS_VOID_FCT fct);
// Help button: a press opens the help topic (Helpview) and reports id when it
// is not 0.
int Add_Help_to_PS(int x, int y, int activity, int id, int flags, const char* help_key);
// Yes/no toggle bound to *state (0/1): a press flips it, then reports.
int Add_Logical_Button_to_PS(int x, int y, int activity, int id, int* state, int flags1, int flags2,
                             const PS_RASTER* picture_yes, const PS_RASTER* picture_no);
// Radio button (14 x 14, its look by the layout word): a press writes value
// into *group, then reports.
int Add_Alternativ_Button_to_PS(int x, int y, int activity, int id, int layout, int* group, int value);
// Slide control: a horizontal track of `length` pixels whose thumb stands for
// *value between least and greatest; a click on the track writes the value
// under it, then reports. Scripts set it with a number in that range.
int Add_Slide_Control_to_PS(int x, int y, int activity, int id, int length, int least, int greatest, int* value);
// Number field of width characters showing *value with the printf format;
// an edit writes the number the text reads as (the old value stays when the
// text is no number) and reports.
int Add_Float_to_PS(int x, int y, int activity, int id, int width, const char* format, double* value);
// Step arrows of a number field between min and max.
void Add_SingleStep_to_Float(int field, double min, double step, double max);
// Text field showing `visible` characters of the buffer (capacity visible + 1
// bytes unless Set_Text_Button_to_ScrollMode gives a larger capacity).
int Add_Text_to_PS(int x, int y, int activity, int id, int visible, char* buffer);
void Set_Text_Button_to_ScrollMode(int field, int capacity);
// Pick list: width characters, `lines` visible rows, room for capacity
// entries; a pick writes the index into *index, then reports.
int Add_Stringlist_to_PS(int x, int y, int activity, int id, int width, int lines, int capacity, int* index);
// Appends an entry in a colour (STRING_LIST_SEPARATOR: a separator line).
void Fill_Stringlist_of_PS(int list, int colour, const char* text);
// Keeps the first `keep` entries; lines > 0 sets the visible rows.
void Truncate_Stringlist_of_PS(int list, int keep, int lines);
void Resize_Stringlist_of_PS(int list, int lines);
// Scrolls the list so that its chosen entry (the bound index) is in view and
// redraws it; for a program that set the index itself.
void Show_Chosen_Entry_of_Stringlist_PS(int list);
void Add_SingleStep_to_Stringlist(int list);
void Set_Stringlist_Font_of_PS(int list, int font);
// Height in pixels of one row of a string list (a list of n visible rows
// is n rows and its frame high).
int Inquire_Stringlist_Row_Height();
// Symbol list: cells of cell_w x cell_h pixels, `columns` a row, `lines`
// visible rows; a pick writes the symbol number (from 0) into *index.
int Add_Symbollist_to_PS(int x, int y, int activity, int id, int cell_w, int cell_h, int columns, int item_h,
                         int lines, int* index);
// Adds `count` symbols of w x h pixels (one-bit masks of bytes_per_row bytes a
// row, one after the other in bits) in a colour.
void Fill_Symbollist_of_PS(int list, int count, int first, int w, int h, int bytes_per_row, int colour,
                           const unsigned char* bits);
// Lays a further one-bit mask (of the list's symbol size) in a colour over
// symbol `symbol`; the masks are drawn in the order they were added.
void Add_Colored_Mask_to_Symbollist_of_PS(int list, int symbol, int colour, const unsigned char* bits);
// A rectangle that reports id on a click, left or right (M_LEFT/M_RIGHT and
// M_XPOS/M_YPOS tell which and where; mode kept).
int Add_Escape_Area_to_PS(int x0, int y0, int x1, int y1, int mode, int id);
// With on = 1 the area also reports mouse movement and wheel turns (M_SCROLL)
// inside it.
void Set_Escape_Area_to_MouseMoveEvent(int area, int on);
// Tab strip over (x0, y0)-(x1, y1) with the tab row ending at base_y.
int Add_Register_to_PS(int x0, int y0, int x1, int y1, int base_y);
// A tab from x0 to x1: flag 1 active, -1 disabled, 0 hidden; reports id.
// Members are numbered from 1 in the order added.
int Add_Member_to_Register(int reg, int x0, int x1, int flag, int id);
void Set_Selected_Register_Member(int reg, int member);
// The same for the newest register of the current sheet.
void Set_Selected_Register_Member(int member);
int Inquire_Selected_Register_Member(int reg);
// A caption attached to a control: drawn right of it (style: font word,
// align 2 right of the control, 1 left of it, 4 above).
void Add_Aligned_Connected_Text_to_Button_of_PS(int control, const char* text, int style, int align);
void Add_Funny_Text_to_Button_of_PS(int control, const char* text, int style, int align);
// Tooltip (may hold '\n'); an id of a register member gives its tab one.
void Set_Comment_to_Button_PS(int control, const char* text);
// A busy button: a text button that, once it has reported, is drawn sunken
// with the caption over a striped mark (Set_Busy_Button_Colours) until its
// sheet waits for the user again, so that the user sees the program working
// on the press. Returns the handle.
int Add_Busy_Button_to_PS(int x, int y, int activity, int id, const char* text);
// Caption style of a text button: font word (0: the sheet font 0x1000),
// alignment (0 left, 1 centred, 2 right; others left), text colour and face
// colour (< 0: the sheet's).
void Set_TextStyle_of_Button_PS(int control, int font, int align, int colour, int background);
void Change_Activity_PS(int control, int activity);
// 0: the button reports once per press (no repeat while held); 1: default.
void Change_Action_State_PS(int control, int state);
// 1 when the control with that id or handle is active.
int ActivState_of_Button_PS(int control);
// Flat frame (drawn without the raised border).
void Reset_Button_Frame(int control);
// The button's face becomes the pixels now under it (a picture strip the
// program drew); later redraws repaint that face.
void Snap_Colored_Layout_of_Single_Button(int control);
void Reset_Button_State(int control);
void Move_Mouse_Cursor_to_Button_of_PS(int control, int dx, int dy);

// In-place editors for fields the program draws itself: a field at (x, y)
// (top left), edited with keys until Enter/Tab/Shift+Tab/Esc or a click
// elsewhere. The variable is written unless the edit ends with Esc. A click
// elsewhere stays pending for the program's next wait, so that it reaches
// what it hit. Result: 1 when the user left towards the next field (Tab),
// 2 towards the previous one (Shift+Tab), else 0.
// The key that ended the last short edit (13 Enter, 9 Tab, 271 Shift+Tab,
// 27 Esc, 328 Up, 336 Down; Up and Down end it as Enter does); 0 after a
// click or a script answer. Callers may clear it.
extern int LAST_SHEET_EDIT_KEY;
int Short_Edit_Float(int x, int y, const char* format, double* value);
int Short_Edit_Text(int x, int y, char* buffer, int visible, int flags);
void Set_Short_Edit_Text_Scrollmode(int capacity);
// Asks for a special character; negative when none was chosen.
int Get_UserSelected_SpecialCharacter();

// ---- Tables ---------------------------------------------------------------------

// A table of `rows` visible rows; columns are added next (each at its x, all
// rows starting at the y of the first column). Reports id (or the handle)
// after the user edited a cell, added or deleted a row. Columns are numbered
// from 0 in the order added (the count column too), rows from 0.
// Keys in a cell: Insert adds a row below, Delete removes the row; a click on
// the empty row after the last one adds a row.
int Add_Tabel_to_PS(int id, int rows, int activity);
int Add_Count_Column_to_Tabel(int table, int x, int y, int width);
int Add_Doub_Column_to_Tabel(int table, int x, int y, int width, const char* format);
int Add_Text_Column_to_Tabel(int table, int x, int y, int width);
// Binds a text column to a menu: a click on one of its cells (or on the
// empty row after the last) offers the entries at the mouse, and the chosen
// entry's text goes into the cell, reported as an edit.
void Set_Tabel_Column_Menu(int table, int column, const char* const* entries, int count);
// Writing a cell past the end adds rows up to it.
void Fill_Doub_Column_of_Tabel(int table, int column, int row, double value);
void Fill_Text_Column_of_Tabel(int table, int column, int row, const char* text);
// A number column's value; a text column's text read as a number (0 when it
// is none); 0 outside the table.
double Get_Doub_Column_of_Tabel(int table, int column, int row);
// The cell's text (a number column formatted); "" outside. The text stays
// valid until the table changes.
const char* Get_Text_Column_of_Tabel(int table, int column, int row);
int Inquire_Tabel_Length(int table);
int Inquire_Tabel_Scroll(int table);
void Set_Tabel_Scroll(int table, int first_row);
void Destroy_Tabel_Contents(int table);
// Re-draws the table (keeping its scroll position).
void Re_Check_Tabel(int table);
void Set_Column_Deactiv_Color(int table, int colour);
// An edit in the column reports code (in place of the table's id).
void Set_Tabel_Column_ReturnCode(int table, int column, int code);
void Set_Activity_of_Tabel(int table, int activity);
// The columns 0 .. count - 1 at once, drawn again once: activity[k] 1
// editable, else shown but not editable with its texts in colour[k] (< 0:
// the table's inactive colour). Columns start editable.
void Set_Tabel_Columns_Activity(int table, int count, const int* activity, const int* colour);

// ---- Scrollable areas ----------------------------------------------------------------

// Drawing callback: (reserved, scroll x, scroll y, x0, y0, x1, y1, user data)
// with the area's screen rectangle.
typedef void (*PS_SCROLL_FCT)(int reserved, int sx, int sy, int x0, int y0, int x1, int y1, void* user);
int Add_Scrollable_Area_to_PS(int x0, int y0, int x1, int y1, int activity, int id, int step_x, int step_y,
                              PS_SCROLL_FCT draw, void* user, int frame);
// Sliders outside the area: the vertical one right of it, the horizontal one
// below it, spanning the area's side (the caller leaves that room free).
// step: pixels a click on an arrow scrolls (<= 0: the area's step);
// min_thumb: the shortest thumb in pixels (<= 0: 10); width: the slider's
// width and the length of its arrows (<= 0: 17); gap: pixels between the
// area and the slider (< 0: 0). Return the slider's handle.
int Add_VSlider_to_Scrollable_Area(int area, int step, int min_thumb, int width, int gap);
int Add_HSlider_to_Scrollable_Area(int area, int step, int min_thumb, int width, int gap);
void Set_VSlider_Speed(int slider, double speed, double unused);
void Set_HSlider_Speed(int slider, double speed, double unused);
// The slider reports (its handle) each time the user moved its area with it:
// a click on an arrow or on the track, the release of its dragged thumb.
// Without this a slider moves its area and says nothing.
void Set_Slider_Reports_PS(int slider, int on);
// Size of the content in pixels.
void Resize_Origin_of_Scrollable_Area_PS(int area, int width, int height);
// Scroll position (clamped to the content) and redraw.
void Set_Scrollable_Area_PS(int area, int x, int y);
void Inquire_Scrollable_Area_PS(int area, int* x, int* y);
// New corners of the area (its sliders follow it, outside as when added);
// the sizes > 0 replace the arrow step and shortest thumb of the vertical and
// of the horizontal slider.
void Reshape_Scrollable_Area_PS(int area, int x0, int y0, int x1, int y1, int v_step, int v_thumb, int h_step,
                                int h_thumb);
void Refresh_Scrollable_Area_PS(int area);
void Set_Scrollable_Area_PS_Frameflag(int area, int flag);

// What an area's drawing callback shows, told to the sheets' layout check,
// which cannot look into the drawing. Pieces are in content coordinates
// (before scrolling):
//   PS_PIECE_TEXT     a text, the left end of its base line at (x0, y0), in
//                     `font`; x1 > 0: drawn again x1 pixels aside (bold);
//                     room >= 0: a text a control shows inside itself in at
//                     most room pixels (only checked against that room)
//   PS_PIECE_CONTROL  what the user works (a field, a toggle's box, a button)
//   PS_PIECE_PANEL    a filled surface (a heading bar, a note's box): what
//                     lies on it is its content, what reaches over its edge
//                     is covered
//   PS_PIECE_PICTURE  a picture: only checked against the area's sides, as
//                     its clear parts may hold other pieces
// Pieces of one element share a group number (> 0) and are not checked
// against each other. A piece reaching past a side of the area that no
// slider scrolls to is cut.
enum { PS_PIECE_TEXT = 0, PS_PIECE_CONTROL = 1, PS_PIECE_PANEL = 2, PS_PIECE_PICTURE = 3 };
struct PS_AREA_PIECE {
  int kind = PS_PIECE_CONTROL;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  std::string text;  // a text; a control or panel: its name in the reports
  int font = 0x1000;
  int room = -1;
  int group = 0;
};
typedef void (*PS_AREA_LAYOUT_FCT)(void* user, std::vector<PS_AREA_PIECE>& pieces);
// The area's describer: called with the area's user data at each check.
void Set_Scrollable_Area_Layout(int area, PS_AREA_LAYOUT_FCT describe);

// ---- Calculator and busy button ----------------------------------------------------------

// The calculator's colours (colour codes): face, outer frame line, light and
// dark bevel edges, display background, key face, title bar, text. Until
// called it has the colours of the other sheets.
void Set_Calculator_Colours(int face, int frame, int light, int dark, int display, int key, int title_bar, int text);
// The calculator's shadow, as Set_Prop_Sheet_Shadow; until called, theirs.
void Set_Calculator_Shadow(int dx, int dy, int colour, int density);
void Set_Calculator_Position(int x, int y);
void Set_Calc_Sheet_Screen_Base(int x0, int y0, int x1, int y1);
// The pocket calculator as a sheet: keys and buttons, "=" evaluates; returns
// 1 and writes the result when the user took it (OK), 0 when cancelled.
int Run_Calculator(double* value);

namespace zw {
// The current sheet's title ("" when none) and its creation number (0 none).
std::string sheet_title();
int sheet_number();
// The activity of a control of the sheets (handle or id): 1, -1 or 0; -2
// when there is none.
int control_activity(int control);
int sheet_depth();
// Tests: forget every sheet without restoring the screen.
void reset_sheets();
// Layout faults found since the last clear: a control covering another
// control or a text of its sheet, checked when a sheet is shown and whenever
// it waits (the same lines go to the trace as "overlap ...").
std::vector<std::string> layout_overlaps();
void clear_layout_overlaps();
// Evaluates a calculator expression (+ - * / ^ and parentheses, decimal
// comma or point); false when it is malformed.
bool calc_eval(const std::string& text, double* out);
// Tests: the calculator takes the look of the other sheets again.
void reset_calculator_look();
}  // namespace zw
