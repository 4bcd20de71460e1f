// Scrollable view areas: rectangles inside the current property sheet in
// which the program lays out its own elements (texts, lines, boxes, check
// boxes). The window library provides the scrollable rectangle, its sliders
// and a drawing callback; the element list, the content size, drawing and
// hit testing belong here.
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
  VIEW_ELEM_CHECKBOX = 7,
  VIEW_ELEM_BOX = 11,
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
  int param1;
  int x0, y0;
  int x1;          // or the text style: 0 plain, 1 bold, 2 shadow, 3 light shadow
  int y1;
  int param2;
  int* value;      // check box: the int it shows and toggles
  int* enable;     // active while *enable is nonzero (null: always)
  char* text;      // owned copy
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

// Drawing: the callback registered with the library and the painting itself.
void Draw_View_Area_Callback(int reserved, int sx, int sy, int x0, int y0, int x1, int y1, void* record);
void Draw_View_Area_Elements(int sx, int sy, int x0, int y0, int x1, int y1, Scrollable_View_Area* record);

// One event round on the area: waits while the mouse hovers without a press,
// then handles a click on a check box; 1 when a value changed, else 0.
int Handle_View_Area_Event(int area);

// Read access for the sheet operations and tests (null for a bad index).
const Scrollable_View_Area* Get_View_Area(int area);
// Pixel width of a text in a font (style bits ignored), 0 for null.
int View_Text_Width(const char* text, int font);
