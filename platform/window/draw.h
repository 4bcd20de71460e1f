// Drawing into the framebuffer: current colour, line style, raster operation,
// fill pattern and viewport apply to every call. Rectangles are inclusive.
#pragma once

void pxFgc(int colour);
void pxQFgc(int* colour);
void pxBgc(int colour);
void pxQBgc(int* colour);
// Clears the viewport in the background colour.
void pxCls();

void pxDot(int x, int y);
void pxLine(int x1, int y1, int x2, int y2);
// Line of the given width (a round pen).
void pxTkLn(int x1, int y1, int x2, int y2, int width);
// Line style of later lines: 0 solid, 1 dotted, 2 dashed, 3 dash-dot,
// 4 the user pattern of pxSULn. Patterns run along the line, one bit a pixel,
// most significant bit first.
void pxSLn(int style);
void pxSULn(unsigned pattern);
// Width of later pxLine calls (1 = one pixel).
void pxSLw(int width);

// Filled shapes (in the fill pattern when one is on).
void pxRect(int x0, int y0, int x1, int y1);
void pxTri(int x0, int y0, int x1, int y1, int x2, int y2);
void pxFill(int count, const int* x, const int* y);
void pxTriEx(int count, const int* x, const int* y);
// One horizontal span.
void pxScan(int x1, int x2, int y);
// Outline of a rectangle in the current colour.
void pxFrame(int x0, int y0, int x1, int y1);
// Elliptic arc around (cx, cy) with radii rx, ry from the direction of
// (x1, y1) counter-clockwise (screen: y up) to the direction of (x2, y2);
// equal end points draw the whole ellipse.
void pxArc(int rx, int ry, int cx, int cy, int x1, int y1, int x2, int y2);
void pxCirc(int cx, int cy, int r);

// Raster operation: 0 copy, 3 exclusive or (drawing twice restores).
void pxSBop(int op);
int pxQBop();

// Fill pattern: pxSUFA sets 16 rows of 16 bits (most significant bit left,
// row 0 on screen rows y % 16 == 0) and switches it on; pxSFA(0) switches it
// off, pxSFA(1) on again. Set pixels take the colour, clear ones stay.
void pxSUFA(const unsigned short* rows16);
void pxSFA(int on);

// One-bit mask in the colour (current colour when colour < 0): rows from y0
// to y1, bytes_per_row bytes each, most significant bit leftmost; only the
// columns x0 ... x1 are drawn.
void pxMask(int x0, int y0, int x1, int y1, const void* bits, int bytes_per_row, int colour = -1);

// Contour bands: slot (0 ... 15) gets count limits and colours. With bit 0x100
// in shading the limits are the pair (first limit, step) and count limits are
// formed from it. A value below limit 0 takes colour 0, between limit i-1 and
// i colour i, from the last limit on the last colour. Each call is written to
// the trace as "pxSCnt SLOT COUNT limits ... colours ... shading S".
void pxSCnt(int slot, int count, const float* limits, int colour_count, const short* colours, int shading);
// A triangle coloured point by point in the band of its interpolated value.
void pxCnt3(int x0, int y0, float v0, int x1, int y1, float v1, int x2, int y2, float v2, int slot);
// The colour index of a value in a slot (the same choice pxCnt3 makes).
int pxQCnt(int slot, float value);

// Raster text (current font, see font.h). pxText puts the base line at y and
// the text's left end at x; length < 0 takes the whole zero-ended text.
void pxText(int x, int y, const char* text, int length);
// Text in a box by alignment code: 192 + horizontal (1 left, 2 centre,
// 4 right) + vertical (8 lower edge, 16 middle, 32 upper edge), + 256 turns the
// text by 90 degrees; the upper 16 bits carry option bits (ignored). A code
// without the 192 base (144) counts as left, middle. 512 turns the text by 180
// degrees and 1024 by 270.
void pxBTxt(int x1, int y1, int x2, int y2, const char* text, int length, int align);
// Text colours: background of pxText when opaque mode is on (pxSTxB(1)).
void pxSTxB(int opaque);

// Vector text: height in pixels, width factor, extra spacing (in heights),
// orientation in radians (counter-clockwise), second value ignored.
void pxChH(double height);
void pxExpF(double factor);
void pxSpac(double spacing);
void pxOrnt(double angle, double unused);
void pxGTxt(int x, int y, const char* text, int length);
void pxGBTt(int x1, int y1, int x2, int y2, const char* text, int length, int align);
// Corners of the vector text drawn at (0, 0): x[4], y[4] lower left, lower
// right, upper right, upper left (relative to the base point).
void pxQGTX(const char* text, int length, int* x, int* y);
namespace zw {
// The vector text's settings as at program start (for tests).
void reset_text_style();
}  // namespace zw

// Labels at a point: the text on a box of the background colour, anchored by
// the alignment code as pxBTxt (the point is the anchor).
void Draw_Aligned_Text(int x, int y, const char* text, int fg, int bg, int align);
void Draw_Aligned_Integer(int x, int y, int value, int fg, int bg, int align);
// Value formatted with formatNumber(value, f1, f2, f3, f4).
void Draw_Aligned_Float(int x, int y, double value, int f1, int f2, int f3, int f4, int bg, int fg, int align);
// A small filled square with a frame, centred on the point.
void Draw_Node_Symbol(int x, int y);

// Multi-plane colour mask: `planes` planes, each `rows` rows of one 16-bit word
// (most significant bit left) and one colour; drawn with the reference point
// (ref_x, ref_y) of the mask at (x, y).
struct COLOR_MASK {
  int planes;
  int rows;
  int ref_x, ref_y;
  const int* colours;            // planes colours
  const unsigned short* bits;    // planes * rows words
};
void Draw_Color_Mask(int x, int y, const COLOR_MASK* mask);

// True when text holds blanks only (or is empty or null).
bool StringIsSpace(const char* text);
