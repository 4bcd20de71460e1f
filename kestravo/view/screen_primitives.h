// The screen half of the system's drawing primitives: one scene element (an
// edge, a node label, a node marker, a highlight) drawn into the picture of
// the graphic view, and the hit callbacks with which the scene's pick finds
// an element under the mouse. Their plot twins are in plot_records.h.
//
// Every routine reads the current view of the shell's state (its scene maps
// model positions to pixels, its system display properties hold the flags)
// and clips against the shell's picture rectangle: an element is skipped
// only when all its points lie beyond one edge of it; everything else is
// drawn whole and left to the window library's clipping. Callers call only
// while a view with a scene exists.
#pragma once

#include <cstdint>

namespace toolkit {
struct ClassDesc;
}

namespace geometry {
struct PixelPoint;
}

namespace view {

struct PixelQuery;
struct ScenePrimitive;
class ViewScene;

// What every primitive reads of the shell: the current view's scene (null
// without a view or scene), its system display flags (0 without them).
ViewScene* currentScene();
uint32_t systemDisplayFlags();
// The clip tests against the picture rectangle: true when every point lies
// left of it, or every point right of it, above it or below it.
bool beyondPicture(const geometry::PixelPoint* points, int count);
// Whether the point lies in the picture, border included.
bool inPicture(int x, int y);

// The print-list generator builds the same code and draws no picture: its
// start-up switches this on, after which the hit callbacks answer "not hit"
// and the edge and triangle highlights draw nothing. Kept for the run.
void setPrintGeneratorMode(bool on);
bool printGeneratorMode();

// A thick line between the edge's ends (model positions mapped to pixels).
void drawEdgeThick(const ScenePrimitive* edge, int colour, int width);
// The selection marker of a node at its mapped position moved by (a, b):
// 7 x 7 pixels in the marker colour with a 5 x 5 core in MGREY_CI, drawn only
// when the point lies in the picture (border included).
void drawNodeMarker(const ScenePrimitive* node, int a, int b);
// A one-pixel BLACK_CI line between the edge's mapped ends moved by (a, b).
void drawEdgeHighlight(const ScenePrimitive* edge, int a, int b);
// At the vertex's stored pixel position, when it lies in the picture: flag
// bit 0 the node symbol (the number then stands beside it at (x+2, y-2),
// alignment 225, else at the node, alignment 210); bit 1 the node's number
// in the font, the upper sixteen bits of flags ORed into the alignment.
void drawNodeLabel(const ScenePrimitive* node, int textColour, int backColour, int font, uint32_t flags);
// The label formatObjectLabel composes, at the vertex's stored pixel
// position (no clip test); nothing for an empty label. Alignment: the upper
// sixteen bits of labelFlags ORed with align.
void drawNodeText(const ScenePrimitive* node, const toolkit::ClassDesc* ownerKind, int textColour, int backColour,
                  int font, uint32_t labelFlags, int32_t align);

// Offered routines (no caller draws with them).
// A line of width 2 in entry 19 of the first colour set.
void drawEdgeWidth2(const ScenePrimitive* edge);
// The triangle edges the face flags choose (bits 4, 5, 6 for the edges 1-2,
// 2-3, 3-1; with the system display flag 0x10 also bits 8, 9, 10), each a
// line of width 1 in entry 19 of the first colour set.
void drawTriangleEdges(const ScenePrimitive* face);
// One-pixel BLACK_CI lines along the edges whose flag pair is set (0x110 for
// 1-2, 0x220 for 2-3, 0x440 for 3-1), the corners moved by (a, b).
void drawTriangleHighlight(const ScenePrimitive* face, int a, int b);

// The hit callbacks of the scene's primitive classes: 1 (not hit) while no
// bit of their mask is set in the system display flags, else 2 when
// ScenePrimitive::hitTest finds the pick's pixel (weights filled), else 1.
int hitSystemEdge(ScenePrimitive* p, void* unused, const PixelQuery& query, float weights[3]);   // 0x40000
int hitBeamElement(ScenePrimitive* p, void* unused, const PixelQuery& query, float weights[3]);  // 0x18000000
int hitSupportNode(ScenePrimitive* p, void* unused, const PixelQuery& query, float weights[3]);  // 0x1d000000
// Offered: 0x400 with tolerance 0 whatever the pick's, 0xa00000, 0x800.
int hitFilledFace(ScenePrimitive* p, void* unused, const PixelQuery& query, float weights[3]);
int hitFlagged0xa00000(ScenePrimitive* p, void* unused, const PixelQuery& query, float weights[3]);
int hitFlagged0x800(ScenePrimitive* p, void* unused, const PixelQuery& query, float weights[3]);

}  // namespace view
