// The result pictures of beam elements: an element (a scene primitive whose
// first two vertices are its start S and end E, in view coordinates) drawn
// as a band of given end widths, or filled and bent by its end rotations,
// each on the screen (pixels through the window library) and as graphic
// records of an open graphic section (the conventions of plot_records.h).
//
// The system display flags read here: 0x8 tick marks at the ends of a thick
// line, 0x20 outline the elements, 0x40 fill in contour colours, 0x40000
// fill the elements.
#pragma once

#include <cstdint>
#include <cstdio>

#include "kestravo/geometry/pixel_rect.h"
#include "kestravo/geometry/rotation.h"
#include "kestravo/geometry/vector.h"

namespace geometry {
struct ViewportMap;
}

namespace view {

struct ScenePrimitive;

// Element flags of the bent elements.
enum BeamElementFlag : int32_t {
  beamStartEdge = 0x1,     // outline the start edge (bands too)
  beamEndEdge = 0x2,       // outline the end edge (bands too)
  beamPlainLine = 0x8,     // plot only: one plain line and nothing else
  beamNoFill = 0x10,       // only the outline
  beamMeanValue = 0x1000,  // both ends in the colour of the mean value
};

// A band from S to E, w1 wide at S and w2 at E, filled and outlined (start
// and end edge by the flags, the sides always), with a thick centre line of
// lineWidth when that is above 0. A fill below 0, or both widths 0, draws
// the thick line alone, with tick marks across both ends under the system
// display flag 0x8 unless S and E coincide.
void drawBeamWidthBand(const ScenePrimitive* element, int outlineColour, int lineWidth, int fillColour, int32_t flags,
                       float w1, float w2);
void plotBeamWidthBand(FILE* file, const ScenePrimitive* element, int32_t pen, int32_t lineWidth, int32_t fill,
                       int32_t flags, float w1, float w2);

// The element bent by its end rotations r1 and r2: the cubic deflection with
// the slopes tan(r1) at S and tan(r2) at E, drawn in segments, each running
// from width w1 to w2 and from the value of S to the value of E.
void drawBeamElementRotated(const ScenePrimitive* element, int32_t flags, const geometry::Rotation2D& r1, float w1,
                            const geometry::Rotation2D& r2, float w2);
void plotBeamElementRotated(FILE* file, const ScenePrimitive* element, int32_t flags, const geometry::Rotation2D& r1,
                            float w1, const geometry::Rotation2D& r2, float w2);
// The straight forms: one segment.
void drawBeamElement(const ScenePrimitive* element, int32_t flags, float w1, float w2);
void plotBeamElement(FILE* file, const ScenePrimitive* element, int32_t flags, float w1, float w2);

// The number of segments for the end slopes t1 and t2: one more for each
// 0.1396 of |t1| + |t2|.
int bentSegmentCount(float t1, float t2);

// The corners of one segment between the parameters ta and tb (0 at S, 1 at
// E), in the order start side -, start side +, end side +, end side -, in
// view coordinates and as pixels of the viewport.
struct SegmentCorners {
  geometry::Vector3D corner[4];
  geometry::PixelPoint pixel[4];
};
// L: the length of the chord, beta: its angle in the view plane.
SegmentCorners bentSegmentCorners(const geometry::ViewportMap& viewport, const geometry::Vector3D& s,
                                  const geometry::Vector3D& e, float length, float beta, float t1, float w1, float ta,
                                  float t2, float w2, float tb);
// The deflection of the cubic at t across a chord of the length, and the
// angle of its slope.
float bentDeflection(float length, float t1, float t2, float t);
float bentSlopeAngle(float t1, float t2, float t);

}  // namespace view
