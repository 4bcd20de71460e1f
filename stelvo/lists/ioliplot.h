// Graphic side of the list writer: the state of the open graphic block
// (stream, world-to-list mapping, orientation, bounding box, fill and colour
// switches), block openers, group/fill/colour/line-type records, the drawing
// primitives (lines, polygons, boxes, circles, arcs, texts, labels), the
// dimension lines, axis arrows and level marks, and the load arrows.
//
// World points are turned by the block rotation and multiplied by the block's
// x and y scales into list centimetres. Every record goes through
// Fprintf_If_Open: on a null stream the state is kept and nothing is written.
// While a plot stream is open (plotfile.h) the primitives write the matching
// plot entities as well.
#pragma once

#include <cstdio>

constexpr int OLI_GRAF_CAPTION_LINES = 6;
constexpr int OLI_GRAF_CAPTION_LENGTH = 80;

// Six caption lines: 1 to 3 form the first caption block, 4 to 6 the second.
// A line starting with the terminator is empty.
struct Oli_Graf_Captions {
  char line[OLI_GRAF_CAPTION_LINES][OLI_GRAF_CAPTION_LENGTH];
};

struct Oli_Graf_Colour {
  int red, green, blue;
  double lightness;  // change in percent
};

struct Oli_Graf_State_Record {
  FILE* stream;
  double x_scale, y_scale;
  double smaller_scale, larger_scale;
  double rotation;     // radians
  double text_angle;   // radians, world terms
  int label_toggle;    // stagger state of the dimension labels
  double y_sum;        // y0 + y1 of the window (plot mirroring)
  int x_code;          // 1: x grows to the right, 3: reversed
  int y_code;          // 0: y grows upwards, 2: reversed
  int y_reversed;      // 0 or 1
  double orientation;  // +1 or -1
  double bbox[4];      // smallest x, smallest y, largest x, largest y (world)
  int fill_on;
  int colour_on;
  int format_level;
  FILE* saved_stream;
  Oli_Graf_Colour fill_colour;
  Oli_Graf_Colour line_colour;
  int fill_colour_index;
  double group_text_angle, group_rotation;
  int plot_group_save[4];  // pen, filling, line type, font
  int dim_flags;
};

const Oli_Graf_State_Record* Oli_Graf_State();
// Back to the initial state (for tests and program start).
void Oli_Graf_Reset_State();

// ---- blocks and coordinates -------------------------------------------------

int Oli_Graf_Open_Block(FILE* stream, double x0, double y0, double x1, double y1, double x_scale,
                        double y_scale, double rotation, const Oli_Graf_Captions* captions);
int Oli_Graf_Open(FILE* stream, double x0, double y0, double x1, double y1, double scale,
                  double rotation, const Oli_Graf_Captions* captions);
int Oli_Graf_Open_Plain(FILE* stream, double x0, double y0, double x1, double y1, double x_scale,
                        double y_scale);
// Index 0..17 into the standard scale table (1:5 ... 1:1500), or -1 with a
// status-line message when none fits. Object width and height in metres.
int Oli_Graf_Choose_Scale(double width_cm, double height_cm, double width_m, double height_m);
// The denominator of a standard scale index (0 for an index out of range).
int Oli_Graf_Standard_Scale(int index);
void Oli_Graf_World_To_List(double x, double y, double* list_x, double* list_y);
void Oli_Graf_Unscale(double length, double* x_length, double* y_length);
double Oli_Graf_Text_Angle();
void Oli_Graf_Set_Text_Angle(double angle);
void Oli_Graf_Reset_BBox();
void Oli_Graf_Get_BBox(double* min_x, double* min_y, double* max_x, double* max_y);
void Oli_Graf_Set_Dim_Flag(int flags);

// ---- groups, fills, colours, line types ---------------------------------------

void Oli_Graf_Group_Begin();
void Oli_Graf_Group_End();
void Oli_Graf_Set_Fill_Mode(int flag);
void Oli_Graf_Fill_Pattern(int pattern);
void Oli_Graf_Fill_Empty();
void Oli_Graf_Set_Extended(int flag);
int Oli_Graf_Get_Extended();
void Oli_Graf_Set_Format_Level(int level);
int Oli_Graf_Format_Level();
void Oli_Graf_Marker_61();
void Oli_Graf_Marker_59();
void Oli_Graf_Marker_60();
void Oli_Graf_Set_Fill_Index(int colour_index, int pattern);
void Oli_Graf_Set_Fill_Colour(int packed);
void Oli_Graf_Set_Fill_RGB(int red, int green, int blue);
void Oli_Graf_Set_Fill_Lightness(double percentage);
void Oli_Graf_Set_Line_Colour(int packed);
void Oli_Graf_Set_Line_RGB(int red, int green, int blue);
void Oli_Graf_Set_Line_Lightness(double percentage);
void Oli_Graf_Line_Type(int type);
void Oli_Graf_Redirect(FILE* stream);
void Oli_Graf_Restore_Stream();
// To be called before a list file that may hold the graphic block is closed:
// every reference of the graphic state (current and saved stream) and of the
// plot writer to it becomes null, so later drawing keeps the state and
// writes nothing instead of writing into a closed stream.
void Oli_Graf_Stream_Closed(FILE* stream);

int Oli_Graf_Pack_RGB(int red, int green, int blue);
void Oli_Graf_Unpack_RGB(int packed, int* red, int* green, int* blue);
void Oli_Graf_Shade_RGB(int* red, int* green, int* blue, double percentage);
int Oli_Graf_Shade_Index_Lighter(int packed, double percentage);
int Oli_Graf_Shade_Index_Darker(int packed, double percentage);

int Compare_Double_Desc(const void* a, const void* b);
int Compare_Double_Asc(const void* a, const void* b);
int Compare_Second_Double_Desc(const void* a, const void* b);
int Compare_Second_Double_Asc(const void* a, const void* b);

// ---- primitives -----------------------------------------------------------------

void Oli_Graf_Line(double x1, double y1, double x2, double y2);
void Oli_Graf_Rectangle(double x1, double y1, double x2, double y2);
void Oli_Graf_Centred_Rectangle(double xc, double yc, double width, double height);
// n >= 2 closed, n < -1 open through -n points, else nothing.
void Oli_Graf_Polyline(int n, const double* x, const double* y);
// The caller's arrays are left unchanged.
void Oli_Graf_Polygon(int n, const double* x, const double* y);
void Oli_Graf_Triangle(const double* x, const double* y);
void Oli_Graf_Fill_Polygon(int n, const double* x, const double* y);
void Oli_Graf_Filled_Box(double x1, double y1, double x2, double y2);
void Oli_Graf_Centred_Box(double xc, double yc, double width, double height);
void Oli_Graf_Box_With_Hole(double ox1, double oy1, double ox2, double oy2, double ix1, double iy1,
                            double ix2, double iy2);
void Oli_Graf_Band(double x1, double y1, double x2, double y2, double width, int outline);
void Oli_Graf_Polygon_With_Holes(int n, const double* x, const double* y, int holes,
                                 const int* hole_counts, const double* hole_x, const double* hole_y,
                                 int circles, const double* circle_x, const double* circle_y,
                                 const double* circle_area);

void Oli_Graf_Arc(double xc, double yc, double diameter, double start_deg, double sweep_deg);
void Oli_Graf_Round_Arc(double xc, double yc, double diameter, double start_deg, double sweep_deg);
void Oli_Graf_Filled_Circle(double xc, double yc, double diameter);
void Oli_Graf_Round_Filled_Circle(double xc, double yc, double diameter);
void Oli_Graf_Filled_Ring(double xc, double yc, double outer_diameter, double inner_diameter);
void Oli_Graf_Filled_Sector(double xc, double yc, double diameter, double start_deg,
                            double sweep_deg);
void Oli_Graf_Oblong(double xc, double yc, double width, double height);
void Oli_Graf_Filled_Oblong(double xc, double yc, double width, double height);

void Oli_Graf_Angled_Text(double x, double y, const char* text);
void Oli_Graf_Box_Text(double x, double y, const char* text);
void Oli_Graf_Box_Printf(double x, double y, int vertical, int horizontal, const char* format, ...)
    __attribute__((format(printf, 5, 6)));
void Oli_Graf_Plain_Text(double x, double y, const char* text);
void Oli_Graf_Anchor_Text(double x, double y, const char* text);
void Oli_Graf_Anchor_Text_Left(double x, double y, const char* text);
void Oli_Graf_Anchor_Text_Vertical(double x, double y, const char* text);
void Oli_Graf_Anchor_Text_Below(double x, double y, const char* text);
void Oli_Graf_Anchor_Text_Above(double x, double y, const char* text);
void Oli_Graf_Anchor_Printf(double x, double y, int vertical, int horizontal, const char* format,
                            ...) __attribute__((format(printf, 5, 6)));
// Alignment code of records 9 and 10 and the plot anchor of a placement pair.
int Oli_Graf_Placement_Code(int vertical, int horizontal);
int Oli_Graf_Placement_Anchor(int vertical, int horizontal);

void Oli_Graf_Boxed_Label(double x, double y, double h, const char* text);
void Oli_Graf_Boxed_Number(double x, double y, double h, int number);
void Oli_Graf_Label_Frame(double x, double y, double h, double s, const char* text);
void Oli_Graf_Circled_Text(double x, double y, double h, double s, const char* text);
void Oli_Graf_Circled_Number(double x, double y, double h, double s, int number);

// The 65 fill patterns as a paragraph and a block.
// (Oli_Graf_Show_Fill_Legend of stelvo/list_viewers shows it.)
void Oli_Graf_Fill_Legend(FILE* stream);

// ---- dimension lines --------------------------------------------------------------

constexpr int OLI_DIM_NO_FIRST = 1;
constexpr int OLI_DIM_NO_SECOND = 2;
constexpr int OLI_DIM_DOTS = 8;

double Oli_Graf_Dimension(double x1, double y1, double x2, double y2, double h, const char* text,
                          const char* superscript, double w, int mode);
double Oli_Graf_Dimension_Value(int mode, double x1, double y1, double x2, double y2, double h,
                                double unit);
double Oli_Graf_Dimension_Guarded(double x1, double y1, double x2, double y2, double h,
                                  double unit, int mode);
double Oli_Graf_Dimension_Metres(double x1, double y1, double x2, double y2, double h);
void Oli_Graf_Dimension_Points(int n, const double* x, const double* y, double x1, double y1,
                               double x2, double y2, double h);
double Oli_Graf_Dimension_Millimetres(double x1, double y1, double x2, double y2, double h,
                                      int mode);
double Oli_Graf_Dimension_Offset(double x1, double y1, double x2, double y2, double d, double h,
                                 int mode);
// The label texts of the three unit styles (main text below 20 bytes,
// superscript below 5); exposed so the forms can be checked alone.
void Oli_Graf_Dimension_Cm_Text(double length, double unit, char* text, char* superscript,
                                double* value);
void Oli_Graf_Dimension_M_Text(double length, char* text, char* superscript);
void Oli_Graf_Dimension_Mm_Text(double length, char* text, char* superscript, double* value);

// ---- axis arrows and level marks ---------------------------------------------------

void Oli_Graf_Axis_Cross(double x0, double y0, const char* label1, const char* label2, double size,
                         double angle);
void Oli_Graf_Arrow_Mark(double x0, double y0, double size, double angle, const char* label);
void Oli_Graf_Level_Value_Mark(double x, double y, double line_length, const char* value_text,
                               const char* second_text, int pattern, double size);
void Oli_Graf_Level_Mark(double x, double y, const char* text, int filled, double size);
void Oli_Graf_Water_Level_Mark(double x, double y, const char* text, double size);

// ---- load arrows ----------------------------------------------------------------------

void Oli_Graf_Load_Arrow(double x, double y, double angle, double length, double head_length,
                         double head_width, int head_type, double text_height, const char* label);
void Oli_Graf_Arrow_Between(double x1, double y1, double x2, double y2, double head_length,
                            double head_width, int head_type);
void Oli_Graf_Moment_Arrow(double cx, double cy, double r, double start_angle, double end_angle,
                           double head_length, double head_width, int head_type,
                           double text_height, const char* label);
void Oli_Graf_Vertical_Arrow(double x, double y, double length, const char* label);
void Oli_Graf_Horizontal_Arrow(double x, double y, double length, const char* label);
void Oli_Graf_Line_Load(double x1, double y1, double x2, double y2, double height,
                        double text_height, const char* label);
