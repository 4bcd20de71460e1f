// Two-component results at one point of the picture: two lines ("arrows")
// of value x the properties' scale along their angles, or the two values as
// texts turned to those angles; and the quantities drawn with them: a pair
// of principal values, a vector by its resultant or its components, two
// values with their own angles. On the screen the point is a pixel (as the
// application's value hooks receive it), in a graphic section a point in
// view coordinates; angles are degrees in the model's x-y plane, turned into
// the picture by the current view's projection. No caller draws with these
// yet.
//
// A component shows only when its magnitude exceeds the properties' lower
// threshold of its row (the first value row 0, the second row 1). All
// routines do nothing without properties or a current view.
#pragma once

#include <cstdint>
#include <cstdio>

namespace ui {
class VertexGridProps;
}

namespace view {

// What the two components are: the parts of a vector (one pen), principal
// values (negative ones drawn as double lines in the plot), or two
// independent components. Principal values and independent components are
// drawn at half length.
enum PointVectorKind : int32_t { vectorParts = 0, vectorPrincipal = 1, vectorPair = 2 };

// The lines from the point: on the screen in BLUE_CI for a positive and
// RED_CI for a negative value, then a DGREY_CI dot at the point. In the plot
// one group; with colour output between 52 and 53, each line after its
// extended colour (62: principal 8 or, negative, 9; pair 8; vector parts
// 10); a negative principal value as two lines 3 mark scales either side of
// the shaft (with colour output after the shaft in 61 ... 59 ... 60).
void drawGridVectorArrows(ui::VertexGridProps* props, int x, int y, float value1, float angle1, float value2,
                          float angle2, int32_t kind);
void plotGridVectorArrows(FILE* file, ui::VertexGridProps* props, float x, float y, float value1, float angle1,
                          float value2, float angle2, int32_t kind);

// Each value in the properties' format as vector text turned to its angle,
// at the end of a short line (one text height) along that angle: BLACK_CI
// on the screen with a DGREY_CI dot at the point; in the plot one group at
// the properties' plot text height (records 14, 3 and 1 per value).
void drawGridVectorLabels(ui::VertexGridProps* props, int x, int y, float value1, float angle1, float value2,
                          float angle2);
void plotGridVectorLabels(FILE* file, ui::VertexGridProps* props, float x, float y, float value1, float angle1,
                          float value2, float angle2);

// The forms below draw labels when the properties show numbers
// (VGRID_SHOW_NUMBERS), else lines.

// Principal values v1 at the angle and v2 at angle + 90; the label form
// first reduces the angle into -90 ... 90.
void drawPrincipalValuesAt(ui::VertexGridProps* props, int x, int y, float value1, float value2, float angle);
void plotPrincipalValuesAt(FILE* file, ui::VertexGridProps* props, float x, float y, float value1, float value2,
                           float angle);
// A vector: lines of its resultant, labels of its components at 0 and 90.
void drawVectorAt(ui::VertexGridProps* props, int x, int y, float vx, float vy);
void plotVectorAt(FILE* file, ui::VertexGridProps* props, float x, float y, float vx, float vy);
// A vector shown by its resultant in either form.
void drawVectorResultantAt(ui::VertexGridProps* props, int x, int y, float vx, float vy);
void plotVectorResultantAt(FILE* file, ui::VertexGridProps* props, float x, float y, float vx, float vy);
// Two values with their own angles.
void drawComponentPairAt(ui::VertexGridProps* props, int x, int y, float value1, float angle1, float value2,
                         float angle2);
void plotComponentPairAt(FILE* file, ui::VertexGridProps* props, float x, float y, float value1, float angle1,
                         float value2, float angle2);

// The resultant of (vx, vy): its length and its angle atan2(vy, vx) in
// degrees (0 for the zero vector).
struct Resultant {
  float length, angle;
};
Resultant resultantOf(float vx, float vy);
// The angle reduced into -90 ... 90 by whole half turns.
float halfTurnReduced(float degrees);

}  // namespace view
