// Scrollable view areas: rectangles inside the current property sheet in
// which the program lays out its own elements (texts, lines, pictures, boxes,
// check boxes, picture buttons, multi-line text editors). The window library
// provides the scrollable rectangle, its sliders and a drawing callback; the
// element list, the content size, drawing and hit testing belong here.
//
// Areas are addressed by their index 0..19; an index outside that range or a
// free entry makes every operation return without effect. Element positions
// are content coordinates relative to the area's top-left corner before
// scrolling; texts are placed by the left end of their base line.
#pragma once

constexpr int MAX_SCROLLABLE_VIEW_AREAS = 20;
constexpr int VIEW_AREA_FREE = -1;      // library handle of a free entry
constexpr int VIEW_AREA_RESERVED = 9999;  // reserved, not yet placed

enum View_Element_Kind {
  VIEW_ELEM_TEXT = 1,
  VIEW_ELEM_LINE = 2,
  VIEW_ELEM_PICTURE = 3,
  VIEW_ELEM_CHECKBOX = 7,
  VIEW_ELEM_BOX = 11,
  VIEW_ELEM_BUTTON = 18,
  VIEW_ELEM_MULTILINE = 19,
};

// Font number and style bits of text-like elements.
constexpr int SHEET_FONT_NORMAL = 4096;
constexpr int SHEET_STYLE_BOLD = 0x10000;
constexpr int SHEET_STYLE_SHADOW = 0x20000;
constexpr int SHEET_STYLE_LIGHT_SHADOW = 0x40000;
constexpr int SHEET_STYLE_BITS = 0x70000;

struct View_Area_Element {
  int kind;
  int colour;
  int font;        // font number without style bits
  int param1;      // picture: fixed flag; button: strip row offset; multi-line: frame flag
  int x0, y0;
  int x1;          // or the text style: 0 plain, 1 bold, 2 shadow, 3 light shadow
  int y1;
  int param2;      // button: transparent colour; multi-line: background colour
  int* value;      // check box: the int it shows and toggles; button: the target of its id
  int* enable;     // active while *enable is nonzero (null: always)
  char* text;      // owned copy, except the multi-line element's buffer (the caller's)
  char* text2;     // button: tooltip (owned copy)
  void* data2;     // multi-line: its Multiline_Text_State
  View_Area_Element* next;
};

struct Scrollable_View_Area {
  int x0, y0, x1, y1;        // sliders already taken off x1 / y1
  int background;            // colour index
  int frame;
  int content_width, content_height;
  int scroll_x, scroll_y;
  int handle;                // library area; VIEW_AREA_FREE, VIEW_AREA_RESERVED
  int vslider, hslider;      // slider handles, 0 when absent
  int activity;
  View_Area_Element* first;
  View_Area_Element* last;
};

// Definition and lifecycle.
int Define_Scrollable_View_Area(int x0, int y0, int x1, int y1, int hslider, int vslider);
int Reserve_Scrollable_View_Area();
void Update_Scrollable_View_Area(int area);
void Clear_Scrollable_View_Area(int area);
void Release_Scrollable_View_Area(int area);
void Free_View_Area_Elements(int area);
void Set_View_Area_Activity(int area, int value);
void Set_View_Area_Background(int area, int colour);
int View_Area_Background(int area);  // -1 for a bad or free index
void View_Area_Size(int area, int* width, int* height);
void View_Area_Content_Size(int area, int* width, int* height);
void Inquire_View_Area_Scroll(int area, int* x, int* y);
void Set_View_Area_Scroll_Ratio(int area, double rx, double ry);

// Elements. Add_Text_to_View_Area returns y + 9, or y + 10 when the content
// height grew; 0 for an index above 19, the negative slot value for a free slot.
int Add_Text_to_View_Area(int area, int x, int y, const char* text, int font, int colour, int align);
void Add_Line_to_View_Area(int area, int x0, int y0, int x1, int y1, int colour);
void Add_Box_to_View_Area(int area, int x0, int y0, int x1, int y1, int colour);
void Add_Checkbox_to_View_Area(int area, int x, int y, const char* text, int font, int colour, int* value,
                               int* enable);
// A picture file drawn into (x0, y0)-(x1, y1) from its top left corner; the
// pixels of the transparent colour (a colour index) are left out.
void Add_Picture_to_View_Area(int area, const char* file, int x0, int y0, int x1, int y1, int transparent);
// The last element, when a picture, keeps its place while the content scrolls.
void Fix_Last_Picture(int area);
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
void Set_Last_Multiline_Font(int area, int font);

// Drawing: the callback registered with the library and the painting itself.
void Draw_View_Area_Callback(int reserved, int sx, int sy, int x0, int y0, int x1, int y1, void* record);
void Draw_View_Area_Elements(int sx, int sy, int x0, int y0, int x1, int y1, Scrollable_View_Area* record);

// One event round on the area: waits while the mouse hovers without a press
// (showing the face under the mouse of a button), then handles a click: a
// check box toggles, a button stores its id into its target, a click into a
// multi-line element runs its editor until the user clicks outside it.
// 1 when a value changed or a button was pressed, else 0 (also after the
// multi-line editor).
int Handle_View_Area_Event(int area);

// A tooltip near the mouse (lines end at a newline) in a white box; it stays
// until the mouse leaves the element that showed it.
void Show_Tooltip(const char* text);

// Read access for the sheet operations and tests (null for a bad index).
const Scrollable_View_Area* Get_View_Area(int area);
// Pixel width of a text in a font (style bits ignored), 0 for null.
int View_Text_Width(const char* text, int font);
