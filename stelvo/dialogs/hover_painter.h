// The hover painter: while a register dialog waits for the user, the window
// library calls it in its event wait. It shows a tooltip box under (or over)
// a field the mouse rests on, and a roll-over face on a picture or text
// button, and puts back the screen under both when the mouse moves on.
//
// Buttons and tooltips are registered while a page is drawn (after
// Sheet_Select_Area, which forgets the previous page's records) and hold
// rectangles in area coordinates; the painter turns the mouse position into
// the coordinates of the current area through the page origin, the sheet
// displacement and the area's scroll position.
#pragma once

constexpr int MAX_TEXT_BUTTONS = 100;
constexpr int MAX_FIELD_TOOLTIPS = 100;
constexpr int MAX_TOOLTIP_LINES = 5;

struct Text_Button_Record {
  int escape_id;                 // escape area of the page
  char normal_picture[100];      // "" for none
  char rollover_picture[100];    // "" for none
  int x0, x1, y0, y1;            // area coordinates
  int transparent_colour;        // colour index left out of the pictures
  char caption[100];             // "" for none
  int caption_font;              // bit 0x10000: drawn twice, one pixel apart
  int caption_x, caption_y;      // area coordinates
  int caption_colour;
};

struct Field_Tooltip_Record {
  int escape_id;
  int x0, x1, y0, y1;  // the field, area coordinates
  int lines;
  char text[MAX_TOOLTIP_LINES][100];
  int width, height;   // of the box
  int placement;       // nonzero below the field, 0 above it
  int alignment;       // 3: the box ends at the field's middle, else starts there
};

// The page settings of a register page with an area. The first entry starts
// the painter (the library calls it from then on while it waits); entries
// beyond the table's 20 are not registered.
void Register_Area_Settings(int escape_id, int area, int x0, int y0, int x1, int y1, int* displacement_x,
                            int* displacement_y);
// Drops the newest entry; with none left the painter stops. What the
// painter shows is put back first.
void Release_Area_Settings();
// Switches the library's calls of the painter on (only once it was started)
// or off.
void Set_Hover_Painter_Active(int flag);
int Hover_Painter_Started();

// The painter itself (the function the library calls while it waits).
void Draw_Sheet_Button_Face();
// Puts back the screen under the tooltip and roll-over face shown, if any
// (before the page under them is drawn again).
void Hide_Hover_Faces();

// Appends a record of the current page; false when the table is full.
bool Add_Text_Button_Record(const Text_Button_Record& record);
int Text_Button_Count();
const Text_Button_Record* Get_Text_Button_Record(int index);
int Field_Tooltip_Count();
const Field_Tooltip_Record* Get_Field_Tooltip_Record(int index);

// A tooltip for the field placed last (its rectangle and state): only while
// the painter runs and when the field's state is nonzero. The text is split
// at line feeds and after 99 characters into at most 5 lines.
void Set_Last_Field_Tooltip(const char* text, int placement, int alignment);
