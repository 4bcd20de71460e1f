// Scrollable view areas: rectangles inside the current property sheet in
// which the program lays out its own elements (texts, lines, pictures,
// custom drawings, pixmaps, turned texts, check boxes, radio buttons, choice
// items, number and text fields, boxes, hot areas, markers, icons, drop-down
// choices, picture lists, picture buttons and multi-line text editors). The
// window library provides the scrollable rectangle, its sliders and a drawing
// callback; the element list, the content size, drawing and hit testing
// belong here.
//
// Areas are addressed by their index 0..19; an index outside that range or a
// free entry makes every operation return without effect. Element positions
// are content coordinates relative to the area's top-left corner before
// scrolling; texts are placed by the left end of their base line. Elements
// are bound by reference to the caller's variables, which the events change.
#pragma once

#include "platform/window/view_parts.h"

struct TreeViewPicture;

constexpr int MAX_SCROLLABLE_VIEW_AREAS = 20;
constexpr int VIEW_AREA_FREE = -1;        // library handle of a free entry
constexpr int VIEW_AREA_RESERVED = 9999;  // reserved, not yet placed
constexpr int HOT_AREA_CURSOR = 18;

enum View_Element_Kind {
  VIEW_ELEM_TEXT = 1,
  VIEW_ELEM_LINE = 2,
  VIEW_ELEM_PICTURE = 3,
  VIEW_ELEM_CUSTOM = 4,
  VIEW_ELEM_PIXMAP = 5,
  VIEW_ELEM_ROTATED_TEXT = 6,
  VIEW_ELEM_CHECKBOX = 7,
  VIEW_ELEM_RADIO = 8,
  VIEW_ELEM_CHOICE_ITEM = 9,
  VIEW_ELEM_FLOAT = 10,
  VIEW_ELEM_BOX = 11,
  VIEW_ELEM_HOT_AREA = 12,
  VIEW_ELEM_MARKER = 13,
  VIEW_ELEM_ICON = 14,
  VIEW_ELEM_TEXT_FIELD = 15,
  VIEW_ELEM_CHOICE = 16,
  VIEW_ELEM_LIST = 17,
  VIEW_ELEM_BUTTON = 18,
  VIEW_ELEM_MULTILINE = 19,
};

// Font number and style bits of text-like elements.
constexpr int SHEET_FONT_NORMAL = 4096;
constexpr int SHEET_STYLE_BOLD = VIEW_STYLE_BOLD;
constexpr int SHEET_STYLE_SHADOW = VIEW_STYLE_SHADOW;
constexpr int SHEET_STYLE_LIGHT_SHADOW = VIEW_STYLE_LIGHT_SHADOW;
constexpr int SHEET_STYLE_BITS = VIEW_STYLE_BITS;

// A one-bit picture: rows top first, the most significant bit of a row's
// first byte the leftmost pixel; set bits are drawn in the element's colour.
struct Pixel_Image {
  int width, height;
  int bytes_per_row;
  const unsigned char* rows;
};

// One entry of a drop-down choice: its colour index and text.
struct View_Choice_Item {
  int colour;
  const char* text;
};

struct View_Area_Element;
// Draws a custom element into its screen rectangle.
typedef void (*View_Draw_Fct)(int x0, int y0, int x1, int y1, void* data);
// Told after the user changed an element: check box, radio button, choice
// and picture list pass the new value (number null); a number field passes
// its number reference (value 0).
typedef void (*View_Change_Fct)(int value, double* number);

// The limits of a number field in the units it shows, and the name its bound
// message gives the value; the caller keeps the record alive.
struct View_Value_Range {
  double lower, upper;
  const char* name;
};

struct View_Area_Element {
  int kind;
  int colour;      // text / line colour, transparent colour, icon colour, button cursor, choice width in characters
  int font;        // font number without style bits; button: its id
  int param1;      // picture: fixed flag; radio: its value; float: format length; text field: capacity;
                   // hot area: cursor; marker: key; choice: pixel width; list: spare int;
                   // button: strip row offset; multi-line: frame flag; custom: 1 owns data1
  int x0, y0;
  int x1;          // or the text style: 0 plain, 1 bold, 2 shadow, 3 light shadow; list: cell width
  int y1;          // or the rotation code (turned text), visible length (text field); list: cell height
  int param2;      // choice item: highlight colour; choice, list: item / cell count; button: transparent
                   // colour; multi-line: background; hot area: tooltip font flags
  int* value;      // check box, radio group, choice index, list index, button target
  int* enable;     // active while *enable is nonzero (null: always)
  double* number;  // number field
  char* text;      // owned copy, except the text field's and multi-line element's buffers
  char* text2;     // inactive text of a field, tooltip of a button (owned copies)
  View_Draw_Fct draw_fct;
  View_Change_Fct change_fct;
  const View_Value_Range* range;  // number field: a typed value beyond it is refused
  void* data1;     // custom: user data; pixmap: its Pixel_Image; toggles: "on" image
  void* data2;     // icon: image; toggles: "off" image; hot area: data; choice item: value; multi-line: state
  void* data3;     // hot area: target (void**); choice item: variable (int*); choice: item array
  View_Area_Element* next;
};

struct Scrollable_View_Area {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // sliders already taken off x1 / y1
  int background = 0;                   // colour index
  int frame = 0;
  int content_width = 0, content_height = 0;
  int scroll_x = 0, scroll_y = 0;
  int handle = VIEW_AREA_FREE;          // library area; VIEW_AREA_FREE, VIEW_AREA_RESERVED
  int vslider = 0, hslider = 0;         // slider handles, 0 when absent
  int activity = 0;
  int key_exit = 0;
  int right_click_exit = 0;
  int* stop_flag = nullptr;
  int hover_rect = 0;
  int hover_x0 = 0, hover_y0 = 0, hover_x1 = 0, hover_y1 = 0;
  int esc_value = 0;
  int* esc_target = nullptr;
  int enter_value = 0;
  int* enter_target = nullptr;
  int f1_value = 0;
  int* f1_target = nullptr;
  View_Area_Element* first = nullptr;
  View_Area_Element* last = nullptr;
};

// ---- definition and lifecycle ---------------------------------------------

// Index of the new area, -1 when all 20 are in use.
int Define_Scrollable_View_Area(int x0, int y0, int x1, int y1, int hslider, int vslider);
int Reserve_Scrollable_View_Area();
void Place_Reserved_View_Area(int area, int x0, int y0, int x1, int y1, int hslider, int vslider);
void Update_Scrollable_View_Area(int area);
void Clear_Scrollable_View_Area(int area);
void Release_Scrollable_View_Area(int area);
void Release_All_View_Areas();
void Free_View_Area_Elements(int area);
// Screen corners; the area stores them less the sheet displacement.
void Reshape_Scrollable_View_Area(int area, int x0, int y0, int x1, int y1);
void Set_View_Area_Activity(int area, int value);
void Set_View_Area_Background(int area, int colour);
int View_Area_Background(int area);  // -1 for a bad or free index
void Set_View_Area_Frame(int area, int flag);
void Set_View_Area_Key_Exit(int area, int flag);
void Set_View_Area_Right_Click_Exit(int area, int flag);
void Set_View_Area_Stop_Flag(int area, int* flag);
void Set_View_Area_Hover_Rect(int area, int x0, int y0, int x1, int y1);
void Set_View_Area_Break_Key(int area, int value, int* target);
void Set_View_Area_Ok_Key(int area, int value, int* target);
void Set_View_Area_Help_Key(int area, int value, int* target);

// ---- scrolling and queries ---------------------------------------------------

void Set_View_Area_Scroll_Ratio(int area, double rx, double ry);
void View_Area_Scroll_Ratio(int area, double* rx, double* ry);
// Moves the recorded position by (dx, dy) within the content; dx, dy become
// the movement that was possible. The caller updates.
void Scroll_View_Area_By(int area, int* dx, int* dy);
// Scrolls in ten steps of 30 ms so that the content rectangle becomes visible.
void Scroll_View_Area_To_Show(int area, int x0, int y0, int x1, int y1);
void Inquire_View_Area_Scroll(int area, int* x, int* y);
void Save_View_Area_Scroll(int area);
void View_Area_Screen_Origin(int area, int* x, int* y);
void View_Area_Size(int area, int* width, int* height);
void View_Area_Content_Size(int area, int* width, int* height);
// Cuts the list at the first marker with the key (the marker goes too).
void Cut_View_Area_at_Marker(int area, int key);

// ---- elements -----------------------------------------------------------------

// Add_Text_to_View_Area returns y + 9, or y + 10 when the content height
// grew; 0 for an index outside 0..19, the negative slot value for a free slot.
int Add_Text_to_View_Area(int area, int x, int y, const char* text, int font, int colour, int align);
void Add_Line_to_View_Area(int area, int x0, int y0, int x1, int y1, int colour);
// A picture file drawn into (x0, y0)-(x1, y1) from its top left corner; the
// pixels of the transparent colour (a colour index) are left out.
void Add_Picture_to_View_Area(int area, const char* file, int x0, int y0, int x1, int y1, int transparent);
void Add_Custom_to_View_Area(int area, int x0, int y0, int x1, int y1, void* data, View_Draw_Fct draw);
void Add_Pixmap_to_View_Area(int area, int x, int y, const Pixel_Image* image, int colour);
// angle 90, 180 or 270 degrees turns the text; any other angle leaves it.
void Add_Rotated_Text_to_View_Area(int area, int x, int y, const char* text, int font, int colour, int angle);
void Add_Checkbox_to_View_Area(int area, int x, int y, const char* text, int font, int colour, int* value,
                               int* enable);
void Add_Radio_to_View_Area(int area, int x, int y, const char* text, int font, int colour, int value, int* group,
                            int* enable);
void Add_Choice_Item_to_View_Area(int area, int x, int y, const char* text, int font, int colour, int align,
                                  int highlight, int value, int* variable);
void Add_Float_to_View_Area(int area, int x, int y, double* number, const char* format, int font, int colour,
                            int* enable);
void Add_Box_to_View_Area(int area, int x0, int y0, int x1, int y1, int colour);
// A click stores data into *target.
void Add_Hot_Area_to_View_Area(int area, int x0, int y0, int x1, int y1, void* data, void** target);
void Add_Marker_to_View_Area(int area, int key);
void Add_Icon_to_View_Area(int area, const TreeViewPicture* image, int x0, int y0, int x1, int y1, int colour);
// The field edits the caller's buffer; its capacity is the buffer's string
// length now.
void Add_Text_Field_to_View_Area(int area, int x, int y, char* buffer, int font, int colour, int* enable);
void Add_Choice_to_View_Area(int area, int x, int y, const View_Choice_Item* items, int font, int width_chars,
                             int count, int* index, int* enable);
// Cells of a bitmap strip: column 0 the active look, column 1 the inactive,
// cell i at y = i * cell height.
void Add_List_to_View_Area(int area, int x, int y, const char* file, int cell_width, int cell_height, int count,
                           int spare, int* index, int* enable);
// A button of width x height pixels at (x, y). Its faces come from a picture
// strip: the row at y = row_offset holds four cells of the button's size
// (inactive, normal, under the mouse, pressed). A click stores id into
// *target. cursor: mouse cursor shape over it (0: none); tooltip may be null.
void Add_Button_to_View_Area(int area, int x, int y, int width, int height, const char* file, int row_offset,
                             int transparent, int cursor, const char* tooltip, int id, int* target, int* enable);
// A multi-line text editor over the caller's buffer (capacity characters plus
// the terminator, see New_Multiline_Buffer). Nothing is added when its state
// cannot be made.
void Add_Multiline_to_View_Area(int area, int x0, int y0, int x1, int y1, char* buffer, int capacity,
                                int text_colour, int background, int frame, int* enable);

// Modifiers of the last element; each does nothing unless it has the kind.
void Fix_Last_Picture(int area);
void Set_Last_Toggle_Images(int area, const TreeViewPicture* on, const TreeViewPicture* off);
void Set_Last_Hot_Area_Cursor(int area, int shape);
void Set_Last_Hot_Area_Tooltip(int area, const char* text, int font, int colour, int placement);
void Set_Last_Text_Field_Length(int area, int n);
void Set_Last_Field_Inactive_Text(int area, const char* text);
void Set_Last_Change_Callback(int area, View_Change_Fct callback);
// A typed value that after the change callback lies beyond the range is
// refused: the field keeps its value and the bound message names the limit.
void Set_Last_Field_Range(int area, const View_Value_Range* range);
// The last custom element's user data is a block of Alloc_Block that the
// element owns: it is released with the element.
void Set_Last_Custom_Owned(int area);
void Set_Last_Multiline_Font(int area, int font);

// ---- drawing ------------------------------------------------------------------

void Draw_View_Area_Callback(int reserved, int sx, int sy, int x0, int y0, int x1, int y1, void* record);
void Draw_View_Area_Elements(int sx, int sy, int x0, int y0, int x1, int y1, Scrollable_View_Area* record);
// Repaints the area when its activity is 1.
void Redraw_View_Area(int area);

// ---- events -------------------------------------------------------------------

// One event round on the area: the hover wait while no button is down, then
// one click or one short key. 1 when the user acted on the area, else 0 (also
// after the multi-line editor).
int Handle_View_Area_Event(int area);
void Track_View_Area_Hover(int area);
void Track_View_Area_Mouse(int area);
// Show_Tooltip and Hide_Tooltip: platform/window/view_parts.h.
int Run_Choice_Popup(int x, int y, View_Area_Element* element);
int Run_List_Popup(int area_top, int area_bottom, int x, int y, View_Area_Element* element);
// Scrolls the area so that the field element is visible (the edit chain).
void Scroll_Field_Into_View(int area, const View_Area_Element* element);

// Program-wide short-key switches, read from the user settings at the first
// definition of an area.
struct View_Short_Keys {
  int break_key, ok_key, help_key, jump_key;
};
View_Short_Keys* View_Area_Short_Keys();

// Read access for the sheet operations and tests (null for a bad index).
const Scrollable_View_Area* Get_View_Area(int area);
// Printed width of a number field's value and the text it shows.
int View_Float_Width(const View_Area_Element* element);

// A click that the program makes itself (the record tables carry an edit to
// the neighbouring row): the mouse stands at (x, y) with the left button
// down, and the release waits of the next event round do not wait for a
// release that will not come.
void Pretend_View_Area_Click(int x, int y);
