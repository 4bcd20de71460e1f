// Picture and text buttons on a register page, with the roll-over faces the
// hover painter shows, and small helpers around them.
//
// Positions and sizes are doubles truncated to pixels, in area coordinates.
// Anchors: horizontal 1 puts x at the right edge (x - width), 4 at the
// middle (x - width / 2), others at the left edge; vertical 2 puts y at the
// bottom edge (y - height), 4 at the middle, others at the top. A click on an
// enabled button stores data into *data2 (a hot area with the hand cursor).
#pragma once

struct PS_RASTER;

// Only while the hover painter runs (else nothing is added and null is
// returned). Enabled: the picture and a hot area; disabled: the inactive
// picture. Returns the roll-over picture of the state, or null.
const char* Sheet_Picture_Button(int area, double x, double y, double width, double height, int vertical,
                                 int horizontal, const char* picture, const char* inactive_picture,
                                 const char* rollover_picture, const char* inactive_rollover_picture,
                                 int transparent_colour, void* data, void** data2, int enabled);
// An 18-pixel-high framed button with a centred caption in font 0, bold on
// roll-over; only while the hover painter runs. The spare argument is not
// read.
void Sheet_Framed_Text_Button(int area, double x, double y, double width, int vertical, int horizontal,
                              int text_colour, int frame_colour, int spare, const char* text, void* data,
                              void** data2, int enabled);
// The same on the button background pictures, with their roll-over faces.
void Sheet_Text_Button(int area, double x, double y, double width, int vertical, int horizontal, const char* text,
                       void* data, void** data2, int enabled);
// A picture with a hot area (enabled) or the inactive picture alone.
void Sheet_Picture_Hot_Area(int area, double x, double y, double width, double height, int vertical, int horizontal,
                            const char* picture, const char* inactive_picture, int transparent_colour, void* data,
                            void** data2, int enabled);
// A button on the 300-pixel button picture covering (x, y - 13)-(x + width,
// y + 6) with the text centred; state 1 is clickable.
void Sheet_Picture_Text_Button(int area, int x, int y, int width, const char* text, int font, int active_colour,
                               int state, void* data, void** data2);

// Width of the text in the font without its bold bit, + 3.
int Text_Width_Plain_Font(const char* text, int font);
// Two lines of the length, at y and y + 1.
void Add_Double_Line(int area, int x, int y, int length, int colour);

// A 35 x 20 picture button with the comment "optische Kontrolle"; returns the
// button.
int Add_Visual_Check_Button(int x, int y, int id);
const PS_RASTER* Visual_Check_Raster();
