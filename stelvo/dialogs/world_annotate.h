// Annotations drawn at once in world coordinates (see world_draw.h): arrows,
// an axis cross, dimension lines in the manner of structural drawings
// (below 1 m in cm, from 1 m in m, a raised "5" for a half centimetre) and
// texts placed at world points. Fonts are those of Pop_RFont.
#pragma once

// The head is never longer than the arrow nor wider than it is long; the
// shaft follows thickness and style of the world drawing. filled 1: a filled
// head, else two lines.
void Draw_World_Arrow(double x1, double y1, double x2, double y2, double head_length, double head_width, int filled);
// The head points: tip, then the two back corners.
void World_Arrow_Head(double x1, double y1, double x2, double y2, double head_length, double head_width,
                      double* xs, double* ys);
// Two filled arrows from (ox, oy) parallel to the world axes to the tip that
// lengths (pixels / scale) turned by the angle give, with their labels.
void Draw_Axis_Cross(double ox, double oy, const char* label_x, const char* label_y, double length_x,
                     double length_y, double angle, double scale);

// The pixel layout of a dimension: the dimension line and the two extension
// lines, the anchors of text and raised text, and the text's orientation.
struct Dimension_Layout {
  int lines[3][4];  // x0, y0, x1, y1
  int text_x, text_y;
  int raised_x, raised_y;
  double orientation;  // radians
};
// mode 0: y1 and y2 are pixels; 1: x1 and x2 are; any other: world values.
// text_width: the width of text and raised text together (pixels);
// extension in pixels.
void Layout_Dimension(int mode, double x1, double y1, double x2, double y2, double text_width, double extension,
                      Dimension_Layout* layout);
// Lines in one pixel and the texts (either may be null) in vector letters;
// leaves expansion 0.7, spacing 0.1, height 8.4 and the orientation set.
void Draw_Dimension(int mode, double x1, double y1, double x2, double y2, const char* text, const char* raised,
                    double extension);
// The texts of a length in m to the half centimetre: 0 (texts empty) below
// 0.01 m, else 1. text holds 16 bytes, raised 2.
int Dimension_Value_Texts(double length, char* text, char* raised);
// The measured length with its texts; nothing below 0.01 m.
void Draw_Dimension_Value(int mode, double x1, double y1, double x2, double y2, double extension);

void Draw_World_Text(double x, double y, const char* text, int font, int bold);
void Draw_World_Text_Plain(double x, double y, const char* text, int font);
void Draw_World_Text_Bold(double x, double y, const char* text, int font);
// Ends at the point.
void Draw_World_Text_Right(double x, double y, const char* text, int font);
// In the box of 5 pixels around the point, anchored by the two modes.
void Draw_World_Text_Boxed(double x, double y, const char* text, int font, int h_mode, int v_mode);
// h_mode 0, 4, other by v_mode 1, 4, other.
int Boxed_Text_Anchor(int h_mode, int v_mode);
