// Plot-file writer: header tables, attribute selectors and numbered entities.
#include "stelvo/lists/plotfile.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>

#include "stelvo/core/output.h"
#include "stelvo/geometry/polygon.h"

namespace {

// Keeps the one current plot in g_plot and writes it as text. Opening stores the stream and scale,
// lets a header writer print the tables and starts the entity list; closing ends the list and
// closes the stream. In between, the attribute setters only clamp and store numbers, which the
// entity functions write into the records that follow. Points and entities are numbered by two
// running counters, since records refer to points by number. Without a stream the entity functions
// write nothing and use up no numbers.
constexpr int kStartColours = 5;

// The values follow the field order of Plot_File_State. Plot_File_Reset_State repeats them, so a
// new field has to be added in both places.
Plot_File_State g_plot = {nullptr, 0.0, kStartColours, 0, 0, 0, 0, 1, 1};

// Title texts are cut to `limit` characters.
std::string cut_title(const char* title, size_t limit) {
  std::string t = title ? title : "";
  if (t.size() > limit) t.resize(limit);
  return t;
}

// Items 1 and 2: the head lines and "*TABLES".
void write_head(FILE* s, const char* title, double width, double height) {
  Fprintf_If_Open(s, "zelk-Lumigraf (1.0)A\n");
  Fprintf_If_Open(s, "%s\n", cut_title(title, 255).c_str());
  Fprintf_If_Open(s, "%lf %lf\n", width, height);
  Fprintf_If_Open(s, "0\n\n");
  Fprintf_If_Open(s, "*TABLES\n");
}

const double kPenWidths[7] = {0.18, 0.2, 0.35, 0.5, 0.75, 1.0, 0.02};

// Pen numbers combine colour and width as 7 * c + k: pen 9 is colour 1 with width 0.35. Colour 0
// counts too, so n = 5 gives 42 pens, 0 to 41.
void write_pens(FILE* s, int n) {
  for (int c = 0; c <= n; ++c)
    for (int k = 0; k < 7; ++k) Fprintf_If_Open(s, " %d  %lf %d\n", 7 * c + k, kPenWidths[k], c);
}

struct Font_Row {
  const char* size;
  int bold;
  double height;
};
const Font_Row kFonts[6] = {{"0.18", 0, 1.8}, {"0.20", 0, 2.0}, {"0.35", 1, 3.5},
                            {"0.50", 0, 5.0}, {"0.70", 1, 7.0}, {"1.0", 1, 10.0}};

// The twelve fonts; the grey-scale form pads one-digit numbers and heights
// below 10 with one more blank and writes the size of font 11 as "1.00".
void write_fonts(FILE* s, int grey) {
  Fprintf_If_Open(s, "-fonts 12\n");
  for (int i = 0; i < 12; ++i) {
    // Each row serves two fonts, upright and then slanted: font 5 is row 2 in its "kursiv" form,
    // with height 3.5 and angle 15.
    const Font_Row& f = kFonts[i / 2];
    const bool kursiv = (i % 2) != 0;
    std::string size = f.size;
    if (grey && i == 11) size = "1.00";
    // A three-character size gets one more blank, so the words after it line up.
    const char* gap = size.size() == 3 ? "   " : "  ";
    std::string name = " " + size + gap + (kursiv ? "kursiv" : "normal") + "  ";
    const char* pad_number = (grey && i < 10) ? " " : "";
    const char* pad_height = (grey && f.height < 10) ? " " : "";
    Fprintf_If_Open(s, "%s %d \xAE%s\xAF 0 %d %s%lf 0.700000 3.000000 %lf 1\n", pad_number, i,
                    name.c_str(), f.bold, pad_height, f.height, kursiv ? 15.0 : 0.0);
  }
}

// Items 8 to 10.
void write_tail(FILE* s, double x_offset, double y_offset) {
  const double S = g_plot.scale;
  // A scale of 0 has no denominator; it is written as 0 instead of "inf".
  const double denominator = S > 0 ? 100.0 / S : 0.0;
  Fprintf_If_Open(s, "-coordinates 1\n");
  // The literals are split after \xAE because a hex escape takes in every hex digit that follows:
  // the 1 here, or the F of "Folie", would become part of it. Adding 0.0 turns a negative zero
  // into a plain one.
  Fprintf_If_Open(s, " 0 \xAE" "1:%.0lf\xAF %.0lf 0 %lf %lf 0 0.0 0.0 0 0.0 0.0\n", denominator,
                  denominator, x_offset * S + 0.0, y_offset * S + 0.0);  // no "-0"
  Fprintf_If_Open(s, "-layers 5\n");
  Fprintf_If_Open(s, " 0 \xAE" "Folie 1\xAF 1 1 \xAE" "Schnitt\xAF\n");
  Fprintf_If_Open(s, " 1 \xAE" "Folie 2\xAF 1 1 \xAE" "Bewehrung\xAF\n");
  Fprintf_If_Open(s, " 2 \xAE" "Folie 3\xAF 1 1 \xAE" "Vermaßung\xAF\n");
  Fprintf_If_Open(s, " 3 \xAE" "Folie 4\xAF 1 1 \xAE" "Schraffur\xAF\n");
  Fprintf_If_Open(s, " 4 \xAE" "Folie 5\xAF 1 1 \xAE" "Texte\xAF\n");
  Fprintf_If_Open(s, "*EOT\n\n");
  // The numbering restarts here, at the end of the tables, and not in open_plot. A plot opened
  // with a null writer therefore goes on counting from the last one.
  g_plot.next_point = 1;
  g_plot.next_entity = 1;
}

// The plot area is the box around the turned rectangle. All four corners are needed, since after a
// turn any of them can be the outermost. Corners (1, 1) and (5, 3) at angle 0 and scale 2 give
// offsets of -1 and -1 in drawing units, but a width of 8 and a height of 4 on paper.
void open_plot(FILE* stream, double x0, double y0, double x1, double y1, double scale,
               double angle, const char* title, Plot_Header_Writer writer) {
  g_plot.stream = stream;
  g_plot.scale = scale;
  // A null stream leaves plot output off, and the attributes keep their values.
  if (!stream) return;
  double x[4] = {x0, x1, x0, x1};
  double y[4] = {y0, y0, y1, y1};
  Rotate_Points_To_Frame(x, y, 4, 0.0, 0.0, angle, 1.0);
  const double xmin = *std::min_element(x, x + 4), xmax = *std::max_element(x, x + 4);
  const double ymin = *std::min_element(y, y + 4), ymax = *std::max_element(y, y + 4);
  if (writer)
    writer(stream, title ? title : "", -xmin, -ymin, scale * (xmax - xmin), scale * (ymax - ymin));
  Fprintf_If_Open(stream, "*ENTITIES\n-setcoorsys 0\n-setlayer %d\n", 0);
  // Choices made during an earlier plot must not carry over into this one.
  g_plot.line_type = 0;
  g_plot.font = 0;
  g_plot.pen = 0;
  g_plot.filling = 0;
}

// Takes a va_list because a variadic function cannot pass on its "..." directly; the caller starts
// and ends it.
std::string format_title(const char* format, va_list ap) {
  if (!format) return std::string();
  char buffer[255];
  std::vsnprintf(buffer, sizeof buffer, format, ap);  // at most 254 characters
  return buffer;
}

}  // namespace

// Points to the live state, so later changes show through it.
const Plot_File_State* Plot_File_Get_State() { return &g_plot; }

// Only lets go of the stream; an open file is neither ended nor closed.
void Plot_File_Reset_State() { g_plot = {nullptr, 0.0, kStartColours, 0, 0, 0, 0, 1, 1}; }

int Plot_File_Is_Open() { return g_plot.stream != nullptr; }

void Plot_File_Header(FILE* s, const char* title, double x_offset, double y_offset, double width,
                      double height) {
  const int n = g_plot.colours;
  write_head(s, title, width, height);
  Fprintf_If_Open(s, "-colors %d\n", n);
  Fprintf_If_Open(s, " 1  0 0 194\n 2  255 0 0\n 3  68 255 0\n 4  255 101 255\n 5  255 255 0\n");
  // The first five colours are fixed, and further ones are greys in steps of 20: colour 6 is 20,
  // colour 17 is 240. With five colours the loop does not run.
  for (int c = 6; c <= n; ++c) {
    const int grey = 20 * (c - 5);
    Fprintf_If_Open(s, "%d  %d %d %d\n", c, grey, grey, grey);
  }
  Fprintf_If_Open(s, "-pens %d\n", 7 * n + 7);
  write_pens(s, n);
  Fprintf_If_Open(s, "-linetypes 4\n 0 0 1\n 1 1 0 2.0 1.0\n 2 2 0 3.0 1.0 1.0 1.0\n 3 1 0 1.0 2.0\n");
  write_fonts(s, 0);
  // Each colour has three fillings, numbered 3 * c plus the form, drawn with pens of that colour.
  // Filling 7 is the second form of colour 2 and uses pen 7 * 2 + 6 = 20.
  Fprintf_If_Open(s, "-fillings %d\n", 3 * n + 3);
  for (int c = 0; c <= n; ++c) {
    Fprintf_If_Open(s, " %d -45.000000 1   0 1.000000 %d 0\n", 3 * c, 7 * c + 6);
    Fprintf_If_Open(s, " %d 45.000000 2   0 1.000000 %d 0    1 1.000000 %d 1 \n", 3 * c + 1,
                    7 * c + 6, 7 * c + 6);
    Fprintf_If_Open(s, " %d 0.000000 1   0 0.010000 %d 0\n", 3 * c + 2, 7 * c);
  }
  write_tail(s, x_offset, y_offset);
}

// Sets the colour count to 5, because the colour table is fixed and the limits in the setters
// depend on the count.
void Plot_File_Header_Grey(FILE* s, const char* title, double x_offset, double y_offset,
                           double width, double height) {
  g_plot.colours = 5;
  const int n = g_plot.colours;
  write_head(s, title, width, height);
  Fprintf_If_Open(s, "-colors 5\n 1 100 100 100\n 2 133 133 133\n 3 165 165 165\n"
                     " 4  198 198 198\n 5  230 230 230\n");
  // One pen more than the colours need: it is number 42, written after the regular 0 to 41.
  Fprintf_If_Open(s, "-pens %d\n", 7 * n + 8);
  write_pens(s, n);
  Fprintf_If_Open(s, " %d  0.0001 %d\n\n", 7 * (n + 1), 5);
  Fprintf_If_Open(s, "-linetypes 5\n0 0 1\n1 1 0 2.0 1.0\n2 2 0 3.0 1.0 0.5 1.0\n3 1 0 1.0 2.0\n"
                     "4 1 0 0.1 20.0\n");
  write_fonts(s, 1);
  // The numbers mean something else than in Plot_File_Header: here the first n + 1 fillings are
  // one per colour, so filling 4 is colour 4, while there it is the second form of colour 1.
  Fprintf_If_Open(s, "-fillings %d\n", n + 3);
  for (int j = 0; j <= n; ++j) Fprintf_If_Open(s, " %d 00.0 1 0 0.20000 %d 0\n", j, 7 * j + 2);
  Fprintf_If_Open(s, " %d 0.000000 1   0 1.000000 1 0\n", n + 1);
  Fprintf_If_Open(s, " %d 0.000000 1   0 10000.000000 1 4\n", n + 2);
  write_tail(s, x_offset, y_offset);
}

void Plot_File_Open(FILE* stream, double x0, double y0, double x1, double y1, double scale,
                    double angle, const char* title_format, ...) {
  va_list ap;
  va_start(ap, title_format);
  const std::string title = format_title(title_format, ap);
  va_end(ap);
  open_plot(stream, x0, y0, x1, y1, scale, angle, title.c_str(), Plot_File_Header);
}

void Plot_File_Open_Grey(FILE* stream, double x0, double y0, double x1, double y1, double scale,
                         double angle, const char* title_format, ...) {
  va_list ap;
  va_start(ap, title_format);
  const std::string title = format_title(title_format, ap);
  va_end(ap);
  open_plot(stream, x0, y0, x1, y1, scale, angle, title.c_str(), Plot_File_Header_Grey);
}

// Cuts the title to 254 characters, as the formatted titles are. With a null writer no header or
// tables are written, only the start of the entities.
void Plot_File_Open_With(FILE* stream, double x0, double y0, double x1, double y1, double scale,
                         double angle, const char* title, Plot_Header_Writer writer) {
  const std::string t = cut_title(title, 254);
  open_plot(stream, x0, y0, x1, y1, scale, angle, t.c_str(), writer);
}

int Plot_File_Close() {
  if (!g_plot.stream) return 0;
  Fprintf_If_Open(g_plot.stream, "*EOI\n\n");
  const int r = std::fclose(g_plot.stream);
  // Entities drawn after this are dropped instead of going to a closed file, and a second call
  // returns 0.
  g_plot.stream = nullptr;
  return r;
}

// Any other stream leaves the plot open, so callers can pass whichever stream they are about to
// close.
void Plot_File_Forget_Stream(FILE* stream) {
  if (stream && g_plot.stream == stream) g_plot.stream = nullptr;
}

// With five colours the highest pen is 7 * 5 + 6 = 41: 99 becomes 41 and -3 becomes 0.
void Plot_File_Set_Pen(int pen) { g_plot.pen = pen < 0 ? 0 : std::min(pen, 7 * g_plot.colours + 6); }

// Any negative number becomes -1, which makes Plot_File_Area write nothing. It does not become 0,
// since 0 is a real filling.
void Plot_File_Set_Filling(int filling) {
  g_plot.filling = filling < 0 ? -1 : std::min(filling, 3 * g_plot.colours + 2);
}

void Plot_File_Set_Line_Type(int type) { g_plot.line_type = type < 0 ? 0 : std::min(type, 3); }

void Plot_File_Set_Font(int font) { g_plot.font = font < 0 ? 0 : std::min(font, 11); }

// The layer is written at once and not stored, so saving and restoring the attributes does not
// bring it back.
void Plot_File_Set_Layer(int layer) {
  if (!g_plot.stream) return;
  Fprintf_If_Open(g_plot.stream, "-setlayer %d\n", std::clamp(layer, 0, 4));
}

// Uses one entity number and two point numbers. The line holds its first point and names the
// second by number, and the record after it supplies that point. After a fresh header the first
// line is entity 1 with points 1 and 2, the next is entity 2 with points 3 and 4.
void Plot_File_Line(double x1, double y1, double x2, double y2) {
  if (!g_plot.stream) return;
  const int e = g_plot.next_entity++, p = g_plot.next_point;
  g_plot.next_point += 2;
  Fprintf_If_Open(g_plot.stream, "-line @%d ( @%d %lf %lf ) #%d %d %d 1 0.0\n", e, p, x1, y1, p + 1,
                  g_plot.pen, g_plot.line_type);
  Fprintf_If_Open(g_plot.stream, "-point @%d %lf %lf\n", p + 1, x2, y2);
}

void Plot_File_Area(int count, const Plot_Boundary* b) {
  if (!g_plot.stream || g_plot.filling < 0 || count < 1) return;
  FILE* s = g_plot.stream;
  Fprintf_If_Open(s, "-area / %d %d\n", count - 1, g_plot.filling);
  for (int k = 0; k < count; ++k) {
    if (b[k].n < 1) continue;
    Fprintf_If_Open(s, " %d", b[k].n);
    const int first = g_plot.next_point;
    for (int i = 0; i < b[k].n; ++i) {
      const int e = g_plot.next_entity++, p = g_plot.next_point++;
      // Each edge ends at the point of the next corner, and the last one returns to the first to
      // close the boundary: a triangle with points 1, 2, 3 has the ends 2, 3, 1.
      const int next = i + 1 < b[k].n ? p + 1 : first;
      // Only the number format of the last corner changes, not the geometry.
      const bool last_short = b[k].short_last && i + 1 == b[k].n;
      Fprintf_If_Open(s, last_short ? " 0 ( @%d ( @%d %.4f %.4f ) #%d %d 0 " : " 0 ( @%d ( @%d %lf %lf ) #%d %d 0 ",
                      e, p, b[k].x[i], b[k].y[i], next, g_plot.pen);
      if (b[k].radius != 0.0)
        Fprintf_If_Open(s, "%d %lf )\n", b[k].flag, b[k].radius);
      else
        Fprintf_If_Open(s, "%d 0.0 )\n", b[k].flag);
    }
  }
}

// The two corners are the top and bottom of the circle: centre (3, 2) and radius 1 give (3, 3) and
// (3, 1). The result points into the caller's arrays, which must stay alive until the area is
// written.
Plot_Boundary Plot_File_Circle_Boundary(double xc, double yc, double r, double* x, double* y) {
  x[0] = xc;
  y[0] = yc + r;
  x[1] = xc;
  y[1] = yc - r;
  return Plot_Boundary{2, x, y, 0, r, 0};
}

void Plot_File_Text(const char* text, int anchor, double x, double y, double angle,
                    const char* angle_text) {
  if (!g_plot.stream) return;
  const char* t = text ? text : "";
  // The written length is one more than the number of bytes: "abc" gives 4, and a null or empty
  // text gives 1.
  const int length = static_cast<int>(std::strlen(t)) + 1;
  if (angle_text)
    Fprintf_If_Open(g_plot.stream, "-text / 1 %d %d 2 1 %d %lf %lf %s 1.2 0. 0.\n", length,
                    g_plot.font, anchor, x, y, angle_text);
  else
    Fprintf_If_Open(g_plot.stream, "-text / 1 %d %d 2 1 %d %lf %lf %lf 1.2 0. 0.\n", length,
                    g_plot.font, anchor, x, y, angle);
  Fprintf_If_Open(g_plot.stream, "    \xAE%s\xAF\n", t);
}

void Plot_File_Open_Group() {
  if (g_plot.stream) Fprintf_If_Open(g_plot.stream, "-opengroup\n");
}

void Plot_File_Close_Group() {
  if (g_plot.stream) Fprintf_If_Open(g_plot.stream, "-closegroup\n");
}

// The array must hold four values, in the order that Plot_File_Restore_Attributes reads them.
void Plot_File_Save_Attributes(int* saved) {
  saved[0] = g_plot.pen;
  saved[1] = g_plot.filling;
  saved[2] = g_plot.line_type;
  saved[3] = g_plot.font;
}

// The values are not clamped again, so only an array filled by Plot_File_Save_Attributes should be
// passed.
void Plot_File_Restore_Attributes(const int* saved) {
  g_plot.pen = saved[0];
  g_plot.filling = saved[1];
  g_plot.line_type = saved[2];
  g_plot.font = saved[3];
}
