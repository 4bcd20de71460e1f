// The plot half of the drawing primitives: the writers that turn one scene
// element (a line, an edge, a node label, a boxed text, a symbol, a value
// label) into numbered graphic records of an open graphic section, the
// remembered pen state that keeps the section short, and the parameters of
// the open section that every writer reads (plot window, window test, mark
// and symbol scale, the scene's model-to-view transform).
//
// Every number of a record is written with "%.6g", every integer with "%d";
// texts stand between the bytes 0xAE and 0xAF at the end of their record.
// The writers never open, close, flush or test the stream: the section head
// and end are written by the caller.
//
// The pen state and the section parameters are single records of the run:
// one graphic section is written at a time, in the drawing thread.
#pragma once

#include <cstdint>
#include <cstdio>

#include "kestravo/geometry/extent.h"
#include "kestravo/geometry/transform.h"
#include "kestravo/geometry/vector.h"

namespace geometry {
class Geometric;
}
namespace toolkit {
struct ClassDesc;
}

namespace view {

struct ScenePrimitive;

// The remembered state records: pen colour (44), line width (4), fill (20)
// and text attribute (7); -1 is unknown.
struct PenState {
  int32_t colour = -1;
  int32_t width = -1;
  int32_t fill = -1;
  int32_t textAttribute = -1;
};

// The parameters of the open graphic section, set by the section head from
// the printer settings and the view.
struct PlotSection {
  geometry::Box2D window;          // x0, y0, x1, y1 in plot coordinates
  bool windowTest = false;         // false: every element is written
  float markScale = 1;             // length unit of label offsets
  float symbolScale = 1;           // multiplies symbol sizes
  float textHeight = 0;            // height of a text the section sets no size for
  bool yDown = false;              // y grows downwards on the page (a scene not turned)
  geometry::Transform3D modelToView;  // the plotted scene's model-to-view transform
};

PenState& penState();
PlotSection& plotSection();

// The window test of the open section: true when the test is on and all
// points lie beyond one edge of the plot window (left, right, below, above).
bool outsideWindow(const geometry::Vector2D* points, int count);
// Calls the window library's busy function when one is set.
void busyTick();

// Forgets the four remembered state records.
void resetPenState();

// Whether the current view's printer settings ask for colour output: the
// extended colour records, bracketed by 52 ... 53 where a writer says so.
bool plotColourOutput();

// A line in the given pen; style -1 for none, else the extended line style
// (written in its 61 ... 60 block).
void plotLine(FILE* file, float x1, float y1, float x2, float y2, int32_t colour, int32_t width, int32_t style);
// An edge of the scene (a primitive whose first two vertices are its ends),
// the ends' model positions through the section's transform.
void plotEdge(FILE* file, const ScenePrimitive* edge, int32_t colour, int32_t width, int32_t style);
// The label of a node primitive at its vertex's view coordinates: flag bit
// 0 the node symbol, bit 1 the node's number; the upper sixteen bits are
// handed to the text's alignment.
void plotNodeLabel(FILE* file, const ScenePrimitive* node, int32_t pen, int32_t fill, int32_t textAttribute,
                   uint32_t flags);
// A label of free composition (formatObjectLabel) at the node's vertex.
void plotNodeText(FILE* file, const ScenePrimitive* node, const toolkit::ClassDesc* ownerKind, int32_t pen,
                  int32_t fill, int32_t textAttribute, uint32_t labelFlags, int32_t align);

constexpr int objectLabelSize = 128;
// Composes into 128 bytes (longer labels are cut): bit 0 the number of the
// owner (of ownerKind when given), bit 1 the object's own number, bit 2 its
// title. Bits whose part is missing are cleared in labelFlags; true when any
// bit is left.
bool formatObjectLabel(const geometry::Geometric* object, const toolkit::ClassDesc* ownerKind,
                       uint32_t* labelFlags, char* buffer);

// One line in its own group with the separator pattern.
void plotHatchedLine(FILE* file, float x1, float y1, float x2, float y2);
// A number beside a symbol with its leader line; flags 0x40 with 1 (right)
// or 4 (left), 0x80 with 8 (up) or 0x20 (down) move the label. shift moves
// the label further (a label placed clear of others); the leader still
// starts at the symbol. leaderEnd, when given, ends the leader there (the
// edge of a moved label's box nearest the symbol) instead of at the label
// point, so that it does not run through the number.
void plotValueLabel(FILE* file, float x, float y, float value, int32_t format1, int32_t format2, int32_t format3,
                    int32_t format4, int32_t flags, geometry::Vector2D shift = {0, 0},
                    const geometry::Vector2D* leaderEnd = nullptr);
// Where plotValueLabel puts the label of a symbol at (x, y).
geometry::Vector2D valueLabelPoint(float x, float y, int32_t flags);

// Offered writers.
void plotPenState(FILE* file, int32_t colour, int32_t width);
void plotFill(FILE* file, int32_t fill);
void plotExtendedFill(FILE* file, int32_t index);
void plotEdgeThick(FILE* file, const ScenePrimitive* edge);
// The triangle edges its flags select (bits 4, 5, 6; with showHiddenEdges
// also 8, 9, 10); colourOutput brackets them with 52 ... 53 and style 11.
void plotTriangleEdges(FILE* file, const ScenePrimitive* face, bool showHiddenEdges, bool colourOutput);
void plotBoxedText(FILE* file, float x, float y, const char* text, int32_t textAttribute, int32_t fill, int32_t pen,
                   int32_t align);
void plotBoxedNumber(FILE* file, float x, float y, long number, int32_t textAttribute, int32_t fill, int32_t pen,
                     int32_t align);
void plotSpringSymbols(FILE* file, float x, float y, float springX, float springY, float factor, float angle);
void plotSymbol(FILE* file, float x, float y, const char* name, float size, float angle);

}  // namespace view
