// Immediate drawing in world coordinates: one module-wide transform maps a
// caller's units (a section in cm or m) to pixels of the current window, and
// lines, rectangles, circles, polygons and bands are drawn at once with the
// chosen thickness and line style. Nothing is recorded: a caller draws its
// picture again whenever it must be shown again.
#pragma once

// px = sx (c (x - x0) + s (y - y0)), py = sy (c (y - y0) - s (x - x0)),
// c and s of the angle (radians); a negative sy lets world y grow upwards.
void Set_World_Transform(double x0, double y0, double angle, double sx, double sy);
double Get_World_Scale_X();
double Get_World_Scale_Y();
void Set_Line_Thickness(int thickness);
// Stored and handed to the window library at once; 0 is the solid line.
void Set_Line_Style(int style);
int Get_Line_Style();
// In place, unrounded. With one pointer null, the other value is only
// scaled (a length turned into pixels).
void World_To_Pixel(double* x, double* y);
void Pixel_To_World(double* x, double* y);
// The pixel of a world point, rounded half away from zero.
void World_To_Pixel_Rounded(double x, double y, int* X, int* Y);
double World_Pixel_Distance(double x1, double y1, double x2, double y2);

void Draw_World_Line(double x1, double y1, double x2, double y2);
void Draw_World_Dot(double x, double y);
void Draw_World_Rect(double x1, double y1, double x2, double y2);
void Draw_World_Rect_Centred(double cx, double cy, double w, double h);
void Fill_World_Rect(double x1, double y1, double x2, double y2);
void Fill_World_Rect_Centred(double cx, double cy, double w, double h);
// Filled in the window background (colour index -1).
void Clear_World_Rect(double x1, double y1, double x2, double y2);
void Draw_World_Circle(double cx, double cy, double r);
void Fill_World_Circle(double cx, double cy, double r);
void Draw_World_Polygon(int n, const double* xs, const double* ys);
void Fill_World_Polygon(int n, const double* xs, const double* ys);
// A quadrilateral of the world width along the segment; pattern null or 16
// rows of a fill pattern, in force only for this band.
void Fill_World_Band(double x1, double y1, double x2, double y2, double width, const unsigned short* pattern);

// In pixels: an outline moving from the first rectangle to the second in
// seven exclusive-or frames; the screen is as before afterwards.
void Animate_Popup_Frame(int x0, int y0, int x1, int y1, int X0, int Y0, int X1, int Y1);
// Fill patterns that stay in force until pxSFA(0).
void Set_Fill_Pattern_Dots();
void Set_Fill_Pattern_Scales();
void Set_Fill_Pattern_Columns();

struct Bit_Array {
  int count;
  int value;  // the caller's, stored unchanged
  int spare;  // 0
  unsigned char* bits;  // (count + 7) / 8 zero bytes; freed with Free_And_Null
};
int Init_Bit_Array(Bit_Array* record, int n, int value);
// Width of the text in the font + 3; a bold flag 0x10000 adds 2.
int Text_Draw_Width(const char* text, int font);
