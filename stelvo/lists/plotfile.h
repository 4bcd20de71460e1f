// Plot-file writer: a text file for the plot viewer with a header, the tables
// of colours, pens, line types, fonts, fillings, coordinate systems and
// layers, and a list of numbered entities (lines, points, areas, texts,
// groups). While a plot stream is open the drawing primitives of the list
// graphics write the matching entities beside their list records.
#pragma once

#include <cstdio>

struct Plot_File_State {
  FILE* stream;      // null: plot output off
  double scale;      // paper length per drawing unit
  int colours;       // colour count n (5)
  int pen;           // 0 .. 7n + 6
  int filling;       // -1 (no fill) .. 3n + 2
  int line_type;     // 0 .. 3
  int font;          // 0 .. 11
  int next_point;
  int next_entity;
};

const Plot_File_State* Plot_File_Get_State();
void Plot_File_Reset_State();
int Plot_File_Is_Open();

typedef void (*Plot_Header_Writer)(FILE* stream, const char* title, double x_offset,
                                   double y_offset, double width, double height);

void Plot_File_Open(FILE* stream, double x0, double y0, double x1, double y1, double scale,
                    double angle, const char* title_format, ...)
    __attribute__((format(printf, 8, 9)));
void Plot_File_Open_Grey(FILE* stream, double x0, double y0, double x1, double y1, double scale,
                         double angle, const char* title_format, ...)
    __attribute__((format(printf, 8, 9)));
void Plot_File_Open_With(FILE* stream, double x0, double y0, double x1, double y1, double scale,
                         double angle, const char* title, Plot_Header_Writer writer);
void Plot_File_Header(FILE* stream, const char* title, double x_offset, double y_offset,
                      double width, double height);
void Plot_File_Header_Grey(FILE* stream, const char* title, double x_offset, double y_offset,
                           double width, double height);
// Writes the end of the entities, closes the stream and switches plot output
// off; the result of fclose (0 without a stream).
int Plot_File_Close();

// Plot output off without writing when the stream is the plot stream (the
// caller closes it).
void Plot_File_Forget_Stream(FILE* stream);

void Plot_File_Set_Pen(int pen);
void Plot_File_Set_Filling(int filling);
void Plot_File_Set_Line_Type(int type);
void Plot_File_Set_Font(int font);
void Plot_File_Set_Layer(int layer);

// ---- entities (coordinates already turned and mirrored, unscaled) -------------

void Plot_File_Line(double x1, double y1, double x2, double y2);
// One boundary of an area: n corners, the edge flag, the radius of every
// edge (0: straight) and whether the last edge is written with four decimals.
struct Plot_Boundary {
  int n;
  const double* x;
  const double* y;
  int flag;
  double radius;
  int short_last;
};
// "-area / holes filling" and the boundaries (the first is the outline);
// nothing while the filling is -1.
void Plot_File_Area(int count, const Plot_Boundary* boundaries);
// A circle of two half-circle edges as a boundary (points kept in `x`, `y`, 2 each).
Plot_Boundary Plot_File_Circle_Boundary(double xc, double yc, double r, double* x, double* y);
// angle_text null: the angle is written "%lf", else the constant text.
void Plot_File_Text(const char* text, int anchor, double x, double y, double angle,
                    const char* angle_text);
void Plot_File_Open_Group();
void Plot_File_Close_Group();
void Plot_File_Save_Attributes(int* saved);
void Plot_File_Restore_Attributes(const int* saved);
