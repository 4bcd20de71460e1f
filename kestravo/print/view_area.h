// Scrollable view areas of the visualiser: rectangles inside the current
// property sheet in which the print-list manager and its element panel lay
// out their own elements (texts, lines, boxes, pictures, check boxes, number
// and text fields, invisible hot areas). The window library gives the
// scrollable rectangle, its slider and a drawing callback; the element list,
// the content size, the drawing and the hit tests live here.
//
// A table of 20 areas, addressed by their index 0..19; an index outside that
// range or a free slot makes every operation return without effect. Element
// positions are content coordinates (before scrolling) relative to the
// area's top-left corner; texts are placed by the left end of their base
// line. Check boxes and fields are bound to the caller's variables, which a
// click changes in place. Elements are drawn and hit-tested in list order.
#pragma once

#include "platform/window/view_parts.h"

struct TreeViewPicture;

namespace kestravo {

constexpr int viewAreaCount = 20;
constexpr int viewAreaSliderWidth = VIEW_SLIDER_WIDTH;

enum ViewElementKind : int {
  VIEW_ELEMENT_TEXT = 1,
  VIEW_ELEMENT_LINE = 2,
  VIEW_ELEMENT_CUSTOM = 4,
  VIEW_ELEMENT_PIXMAP = 5,
  VIEW_ELEMENT_CHECKBOX = 7,
  VIEW_ELEMENT_FLOAT = 10,
  VIEW_ELEMENT_BOX = 11,
  VIEW_ELEMENT_HOT_AREA = 12,
  VIEW_ELEMENT_TEXT_FIELD = 15,
};

// Style bits of the font values, removed before the font is used.
constexpr int VIEW_FONT_BOLD = VIEW_STYLE_BOLD;
constexpr int VIEW_FONT_SHADOW = VIEW_STYLE_SHADOW;
constexpr int VIEW_FONT_LIGHT_SHADOW = VIEW_STYLE_LIGHT_SHADOW;
constexpr int VIEW_FONT_STYLE_BITS = VIEW_STYLE_BITS;

// An in-memory one-bit image: width and height first, then the rows (top
// row first, the leftmost pixel in the highest bit of a row's first byte).
// Set bits are drawn in the element's colour.
struct ViewPixmap {
  int width, height;
  int bytesPerRow;
  const unsigned char* rows;
};

// Draws a custom element into its screen rectangle.
using ViewDrawFunction = void (*)(int x0, int y0, int x1, int y1, void* data);

struct View_Area_Element {
  int kind = 0;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // text kinds: x1, y1 unused
  int colour = 0;
  int font = 0;       // without style bits
  int style = 0;      // 0 plain, 1 bold, 2 shadow, 3 light shadow
  int align = 0;      // text: 1 = x is the right end
  int capacity = 0;   // text field: its length; number field: the printed width of 0.0
  int visible = 0;    // text field: the characters shown
  int* value = nullptr;    // check box
  int* enable = nullptr;   // active while *enable is nonzero (null: always)
  double* number = nullptr;  // number field
  double lower = 0, upper = -1;  // number field: the range it holds (none while upper < lower)
  char* rangeName = nullptr;     // owned copy: the name its refusals give
  char* buffer = nullptr;    // text field: the caller's buffer
  char* text = nullptr;      // owned copy: text, check-box label, number format, tooltip
  void* data = nullptr;      // custom: user data; pixmap: its image; hot area: the data stored
  void** target = nullptr;   // hot area: where the data goes
  ViewDrawFunction draw = nullptr;
  const TreeViewPicture* imageOn = nullptr;   // check box drawn with pictures
  const TreeViewPicture* imageOff = nullptr;
  int tipFont = 0, tipColour = 0, tipPlacement = 0;  // kept with a hot area's tooltip
  View_Area_Element* next = nullptr;
};

struct Scrollable_View_Area {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // visible part; sliders already taken off
  int background = 0;
  int frame = 0;
  int contentWidth = 0, contentHeight = 0;
  int scrollX = 0, scrollY = 0;
  int handle = -1;  // the library's area; negative while the slot is free
  int vslider = 0, hslider = 0;
  int active = 0;
  int keyReturn = 0;
  int hoverRect = 0;
  int hoverX0 = 0, hoverY0 = 0, hoverX1 = 0, hoverY1 = 0;
  View_Area_Element* first = nullptr;
  View_Area_Element* last = nullptr;
};

// ---- definition and lifecycle ------------------------------------------------

// The index of the new area on the current sheet, or -1 after the console
// line "maximale Anzahl Scrollable_View_Areas erreicht" when all 20 are in
// use. Each slider takes 17 pixels off the visible width (vertical) or height
// (horizontal).
int Define_Scrollable_View_Area(int x0, int y0, int x1, int y1, int hslider, int vslider);
// Hands content size and kept scroll position to the library, reads the
// position back as clamped, switches each slider on only when the content is
// larger than the visible extent, activates the area.
void Update_Scrollable_View_Area(int area);
// Frees every element (and the texts it copied; text-field buffers stay the
// caller's) and sets the content size to 0. An active area first reads its
// scroll position back, which the next update restores.
void Clear_Scrollable_View_Area(int area);
// Clears the area and frees its slot (the library's area goes with its sheet).
void Release_Scrollable_View_Area(int area);

// ---- elements -----------------------------------------------------------------

void Add_Box_to_View_Area(int area, int x0, int y0, int x1, int y1, int colour);
void Add_Checkbox_to_View_Area(int area, int x, int y, const char* text, int font, int colour, int* value,
                               int* enable);
void Add_Custom_to_View_Area(int area, int x0, int y0, int x1, int y1, void* data, ViewDrawFunction draw);
void Add_Float_to_View_Area(int area, int x, int y, double* value, const char* format, int font, int colour,
                            int* enable);
void Add_Hot_Area_to_View_Area(int area, int x0, int y0, int x1, int y1, void* data, void** target);
void Add_Line_to_View_Area(int area, int x0, int y0, int x1, int y1, int colour);
// The image stays the caller's and must live as long as the element.
void Add_Pixmap_to_View_Area(int area, int x, int y, const ViewPixmap* image, int colour);
// The buffer stays the caller's; the field's length is the buffer's text
// length now (the caller fills it to the wanted length first).
void Add_Text_Field_to_View_Area(int area, int x, int y, char* buffer, int font, int colour, int* enable);
void Add_Text_to_View_Area(int area, int x, int y, const char* text, int font, int colour, int align);

// Modifiers of the last element; each does nothing unless it has the kind.
void Set_Last_Hot_Area_Tooltip(int area, const char* text, int font, int colour, int placement);
void Set_Last_Text_Field_Length(int area, int n);
// Holds a number field to lower ... upper: a typed value beyond the range at
// the decimals the field shows is refused and the field keeps its value; a
// value taken is brought into the range. Each refusal says in the status
// line why, named by `name` (a text that is no number is refused in every
// number field).
void Set_Last_Float_Range(int area, double lower, double upper, const char* name);
void Set_Last_Toggle_Images(int area, const TreeViewPicture* on, const TreeViewPicture* off);

// ---- settings and queries ---------------------------------------------------------

void Set_View_Area_Background(int area, int colour);
void Set_View_Area_Key_Return(int area, int flag);
// Only the hover wait of the events looks at it: the mouse leaving the
// rectangle (content coordinates) ends the wait.
void Set_View_Area_Hover_Rect(int area, int x0, int y0, int x1, int y1);
// Kept scroll position := ratio (at most 1) x scrollable range, truncated; a
// negative ratio or an axis without slider keeps its position. Takes effect
// at the next update.
void Set_View_Area_Scroll_Ratio(int area, double rx, double ry);
void Inquire_View_Area_Scroll(int area, int* x, int* y);
void View_Area_Size(int area, int* width, int* height);

// ---- drawing and events -------------------------------------------------------------

// The drawing callback handed to the library: an active area only.
void Draw_View_Area_Elements(int reserved, int scrollX, int scrollY, int x0, int y0, int x1, int y1, void* area);
// Draws the area again at its current scroll position.
void Redraw_View_Area(int area);
// One mouse click on the area (see view_area_events.cpp); 1 when an element
// took it.
int Handle_View_Area_Event(int area);

// Read access for the panel's callers and tests (null for a bad index).
const Scrollable_View_Area* Get_View_Area(int area);
// Pixel width of a text in a font (style bits ignored).
using ::View_Text_Width;

}  // namespace kestravo
