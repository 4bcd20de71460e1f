// The symbols along a beam of the system picture: elastic bedding, the
// dashed zone beside the beam, hinges and plastic hinges, and the marks of a
// failed compression member, each on the screen and as graphic records.
//
// Every beam function collects the end points of the beam's edges
// (collectEdgePoints, diagram_points.h) and draws along the straight line
// from the first to the last point, or, while the deformed system is shown
// (viewDeformed) and there are more than two points, along the polyline
// through all of them. The plot records take the line unit u of the open
// graphic section (plotSection().markScale) and write every number with
// "%.6g".
//
// Rows of symbols follow the spacing rule: along a length L with spacing p
// the fractions of L start at (L mod p) / (2L) (p / L added while that is
// not above 0) and advance by p / L while below 1, so the row is centred;
// nothing is drawn on a length of 0. On a polyline the fractions are
// measured along its length.
//
// All functions return true, except for false when the points of a beam
// with more than 50 of them cannot be copied (nothing is drawn then). A
// beam without sub-scene or edge points draws nothing.
#pragma once

#include <cstdint>
#include <cstdio>

namespace view {

class ViewProps;
struct ScenePrimitive;

// ---- beams ----
// Bedding springs (value > 0) or fixed supports (value < 0) along the beam.
bool drawBeamBedding(ViewProps* view, ScenePrimitive* beam, float value, int symbolColour, int fillColour);
// "P-Feder" or "P-Fest" records every 49 u, size 49 u, turned to the chord.
bool plotBeamBedding(FILE* file, ViewProps* view, ScenePrimitive* beam, float value);
// The dashed line beside the beam (4 pixels, 20 u); nothing while the
// deformed system is shown. The plot carries its dash phase from beam to
// beam (see plotOffsetDashedLine).
bool drawDashedZone(ViewProps* view, ScenePrimitive* beam, int colour);
bool plotDashedZone(FILE* file, ViewProps* view, ScenePrimitive* beam);
// Hinges at fractions of the beam length (0 start, 1 end); highlight 1 for
// plastic hinges ("FG" records in place of "HINGE").
bool drawBeamHinges(ViewProps* view, ScenePrimitive* beam, int32_t count, const float fractions[], int32_t highlight);
bool plotBeamHinges(FILE* file, ViewProps* view, ScenePrimitive* beam, int32_t count, const float fractions[],
                    int32_t highlight);
// The marks of a failed compression member: link markers every 40 pixels,
// "SCHERE" records every 90 u, size 30 u.
bool drawCompressionFailureMarks(ViewProps* view, ScenePrimitive* beam);
bool plotCompressionFailureMarks(FILE* file, ViewProps* view, ScenePrimitive* beam);

// ---- screen rows (pixels) ----
// Every 15.4 pixels a spring of size 14 (value > 0) or a fixed support of
// size 12.6 (value < 0) in the two colours, standing across the line.
void drawBeddingAlongLine(int32_t x0, int32_t y0, int32_t x1, int32_t y1, float value, int symbolColour,
                          int fillColour);
// The same with the symbols turned by the angle (degrees) from across the
// line.
void drawBeddingAlongLineRotated(int32_t x0, int32_t y0, int32_t x1, int32_t y1, float value, float angle,
                                 int symbolColour, int fillColour);
// Springs only (value > 0), all turned to the chord from the first to the
// last point.
void drawBeddingAlongPolyline(const int32_t x[], const int32_t y[], int32_t count, float value, int symbolColour);

// ---- plot rows (view coordinates) ----
// Hinge records at the fractions, each kept 18 u from both ends (a line of
// length 0 gets one record at its start).
void plotHingesAlongLine(FILE* file, float x0, float y0, float x1, float y1, int32_t count, const float fractions[],
                         int32_t highlight);
// The same along a polyline: a fraction stands on the segment whose length
// range holds its unbounded distance (the last range open at its end), at
// the bounded distance along the polyline.
void plotHingesAlongPolyline(FILE* file, const float x[], const float y[], int32_t points, int32_t count,
                             const float fractions[], int32_t highlight);
void plotScissorsAlongLine(FILE* file, float x0, float y0, float x1, float y1);
void plotScissorsAlongPolyline(FILE* file, const float x[], const float y[], int32_t points);
// Bedding records every 70 u x factor, size 70 u x factor; an angle of
// 999.9 or more means the direction of the chord.
void plotBeddingAlongLine(FILE* file, float x0, float y0, float x1, float y1, float value, float factor, float angle);
void plotBeddingAlongPolyline(FILE* file, const float x[], const float y[], int32_t points, float value, float factor,
                              float angle);
// The line moved by offset along its left normal as one dashed record
// group ("30", "4 1", "37 1 <15 u> <phase>", the line, "31"); the phase then
// advances by the line's length modulo 30 u. Nothing for a line of length 0.
void plotOffsetDashedLine(FILE* file, float x0, float y0, float x1, float y1, float offset);
// The dash phase carried from line to line (0 at start).
float dashPhase();
void setDashPhase(float phase);

}  // namespace view
