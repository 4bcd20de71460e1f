// Small colour symbols along pixel lines and polylines, drawn through the
// window library: link symbols every 40 pixels, ring symbols at fractions of
// the length, and a patterned line beside a segment. The drawing of beam
// marks, hinges and mark lines uses them. All coordinates are screen pixels.
//
// The symbols take their colours from the window library's colour indices on
// the first call of any function here and keep them; the link symbol's second
// colour is accentColour at that moment.
#pragma once

#include <cstdint>

namespace geometry {

// The accent colour index that the screen set-up allocates (also the ruler's
// third colour); the link symbol's second colour.
extern int accentColour;

// The link symbol (16 x 11 pixels) with its reference point (8, 5) at (x, y).
void drawLinkMarker(int32_t x, int32_t y);
// The grey ring symbol (12 x 12 pixels) with its reference point (5, 5) at
// (x, y); highlight 1 draws its white and light grey parts in red and yellow.
void drawRingMarker(int32_t x, int32_t y, int32_t highlight);

// Link symbols 40 pixels apart along the line, with equal margins at both
// ends (a length that is a multiple of 40 puts them at 40, 80, ... below the
// length); nothing on a line of length 0.
void drawMarkerLine(int32_t x0, int32_t y0, int32_t x1, int32_t y1);
// The same along a polyline of count points, measured along its arc length;
// nothing for fewer than two points.
void drawMarkerPolyline(const int32_t x[], const int32_t y[], int32_t count);

// Ring symbols at the given fractions of the line's length, each kept 8
// pixels away from both ends (a line shorter than 16 pixels puts a fraction
// at or beyond 8 pixels at the length less 8); one ring at the start when the
// line has length 0; nothing for count < 1.
void drawMarkersAlongLine(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t count, const float fractions[],
                          int32_t highlight);
// The same along a polyline of count points for n fractions, placed by arc
// length; one ring at the first point when the length is 0; nothing for
// n < 1 or count < 2. A fraction that is not a number counts as 0.
void drawMarkersAlongPolyline(const int32_t x[], const int32_t y[], int32_t count, int32_t n,
                              const float fractions[], int32_t highlight);

// The segment moved sideways by offset * (-dy, dx) / length pixels, truncated
// toward zero (below a segment that runs to the right, for a positive
// offset), drawn in the colour with line style 4; the line style is 0
// afterwards. Nothing for a segment of length 0.
void drawOffsetLine(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t colour, int32_t offset);

}  // namespace geometry
