// Further composites of the list graphics: support, ground, section and bar
// symbols, line diagrams along a base line, x-y diagram frames and curves,
// boxed value diagrams, member loads, detail symbols, dimension chains,
// hatched boxes and leader labels. They draw into the graphic block that is
// open in ioliplot.h and use its state and primitives.
#pragma once

#include <cstdio>

#include "stelvo/lists/ioliplot.h"
#include "stelvo/qmulib/ptrarr.h"

// ---- support, section and bar symbols ------------------------------------------------

// Angles of the support and the ground hatch in degrees (positive: clockwise),
// sizes in list centimetres.
void Oli_Graf_Support_Triangle(double x, double y, double angle, int pattern, int hinge,
                               int ground_line, double size);
void Oli_Graf_Ground_Hatch(double x, double y, double angle, double size);
void Oli_Graf_Arrow_Dimension(double x1, double y1, double x2, double y2, const char* upper,
                              const char* lower);
// Grade index 0..2, diameter index 0..9 (an index out of range writes nothing).
constexpr int OLI_BAR_GRADES = 3;
constexpr int OLI_BAR_DIAMETERS = 10;
const char* Oli_Graf_Bar_Grade_Name(int index);
int Oli_Graf_Bar_Diameter(int index);
void Oli_Graf_Bar_Label(double x1, double y1, double x2, double y2, double h, int grade,
                        int diameter, double spacing, double area, double cover, double v_value,
                        int number);
void Oli_Graf_Section_Mark(double x1, double y1, double x2, double y2, double d,
                           const char* first_letter, const char* second_letter);
// Angle in radians, lengths in world units; head type 0 open, 1 outline, 2 filled.
void Oli_Graf_Arrow(double x, double y, double angle, double length, double head_length,
                    double head_width, int head_type);

// ---- line diagrams ------------------------------------------------------------------------

struct Oli_Line_Diagram {
  char name[12];
  int fill_pattern;  // below 0: no fill record
  double start_x, start_y;
  double end_x, end_y;
  int dashed_line;
  int spare;
  int count;
  double* positions;  // count entries (null for a count below 1)
  double* values;
  double value_scale;    // world units per unit of value
  double text_distance;  // list cm
  int decimals;
  int side;  // nonzero: positive values to the right of the line
};

void Oli_Line_Diagram_Init(Oli_Line_Diagram* diagram, int n);
void Oli_Line_Diagram_Copy(Oli_Line_Diagram* target, const Oli_Line_Diagram* source);
void Oli_Line_Diagram_Free(Oli_Line_Diagram* diagram);
void Oli_Graf_Line_Diagram(const Oli_Line_Diagram* diagram);

// ---- x-y diagram frames and curves -----------------------------------------------------------

constexpr int OLI_DIAGRAM_CAPTION = 100;

struct Oli_Diagram_Frame {
  double width, height;  // list cm
  double top_margin, right_margin, bottom_margin, left_margin;
  double x_min, x_max;
  double y_min, y_max;
  int x_mode;  // 1: x grows to the right
  int y_mode;  // 0: y grows upwards
  double x_step, y_step;  // 0 or less: no ticks
  int grid;
  char x_caption[OLI_DIAGRAM_CAPTION];
  char y_caption[OLI_DIAGRAM_CAPTION];
};

Oli_Diagram_Frame* Oli_Diagram_Frame_Init(Oli_Diagram_Frame* frame);
// 0 when drawn (the block stays open), 1 for an empty value range.
int Oli_Graf_Diagram_Frame(FILE* stream, const Oli_Diagram_Frame* frame);
void Oli_Graf_Diagram_End();
int Oli_Graf_Diagram_Valid();
int Oli_Graf_Curve_Plot(FILE* stream, int n, const double* x, const double* y, int x_mode,
                        int y_reversed, double width, double height);
void Oli_Graf_Bold_Text(double x, double y, const char* text);

// ---- boxed value diagrams ----------------------------------------------------------------------

// 1 when drawn, 0 when nothing was written. The caller's values are never changed.
int Oli_Graf_Value_Diagram(double x1, double y1, double x2, double y2, const double* positions,
                           const double* values, int n, const char* caption, const char* title,
                           double e);
int Oli_Graf_Value_Diagram_Even(double x1, double y1, double x2, double y2,
                                double first_position, double last_position,
                                const double* values, int n, const char* caption,
                                const char* title, double e);

// ---- member loads, detail symbols, dimension chains ---------------------------------------------

void Oli_Graf_Trapezoid_Load(double x1, double y1, double x2, double y2, double h1, double h2,
                             double text_height, const char* label);
// Members in coordinates whose y axis points down.
void Oli_Graf_Member_Load_Axial(double x1, double y1, double x2, double y2, double q1, double q2);
void Oli_Graf_Member_Load_Horizontal(double x1, double y1, double x2, double y2, double q1,
                                     double q2);
void Oli_Graf_Member_Load_Vertical(double x1, double y1, double x2, double y2, double q1,
                                   double q2);
void Oli_Graf_Member_Load_Normal(double x1, double y1, double x2, double y2, double q1, double q2);
// Number of intervals of a member load of the given length (at least 1).
int Oli_Graf_Member_Load_Intervals(double length);

void Oli_Graf_Detail_Symbol(int unused, int kind, double d, double x, double y, double length);

// A chain point: two doubles, owned by the chain until it is drawn.
int Oli_Graf_Chain_Add_Point(Ptr_Array* points, double x, double y);
// Both chains draw, free the points and empty the array; the largest result
// of the dimension calls (0 for fewer than two points).
double Oli_Graf_Dimension_Chain_Along(Ptr_Array* points, const char* unit, double x, double y,
                                      double angle, double offset, double value, int mode);
double Oli_Graf_Dimension_Chain(Ptr_Array* points, const char* unit, int order, double level,
                                double offset, double value, int mode);

void Oli_Graf_Hatched_Box(double x1, double y1, double x2, double y2, double spacing, int kind);
void Oli_Graf_Leader_Label(double x0, double y0, double x1, double y1, double h,
                           const char* format, ...) __attribute__((format(printf, 6, 7)));
void Oli_Graf_Leader_Marker_Label(double x0, double y0, double x1, double y1, int marker,
                                  double h, const char* format, ...)
    __attribute__((format(printf, 7, 8)));
