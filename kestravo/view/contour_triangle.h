// One triangle face of the scene drawn as a result picture: filled in
// contour colours or grey, crossed by the isolines of the vertices' two
// planar scalars, and outlined along the edges its face flags choose; on
// the screen (the vertices' pixels) and as graphic records (their view
// coordinates). No caller draws with these yet.
//
// The system display flags read here: 0x400 fill in contour colours (else
// grey); 0x100 and 0x200 the isolines of the first and second scalar (u and
// v of the vertices) from the system properties' first and second limit
// (size1, size2) at the spacing of their level (scale1, scale2); 0x8 the
// edges of face flag bits 0 to 2 with width 1, 0x10 bits 8 to 10 with width
// 3, 0x20 bits 4 to 6 with width 3 (bit k: the edge from corner k to corner
// k + 1).
#pragma once

#include <cstdio>

namespace view {

struct ScenePrimitive;

// The contour colours are those of the shown contour properties' slot, or
// of the system shades when the view shades its faces; without either the
// face is grey. Isolines and edges in BLACK_CI. Nothing when the face lies
// wholly beside the picture.
void drawContourTriangle(const ScenePrimitive* face);
// Record 46 with the vertex values (one minus the shades when the view
// shades), or grey: fill 2, or with colour output the extended fill 7 and 0
// around the polygon; record 45 per isoline set after the pen 100 and width
// 2; the edges in pen 100. Window test and busy hook first.
void plotContourTriangle(FILE* file, const ScenePrimitive* face);

}  // namespace view
