// Plane functions on the x and y coordinates of triangles and
// quadrilaterals: containment with the element parameters of the point, the
// inverse of the bilinear map, cuts of a line segment through an element,
// the crossing of a raster row with a triangle, the triangle parameter map
// and interpolation over it, and the points at given parameters.
//
// Element parameters (u, v) are two floats: a triangle's point is
// (1 - u - v) c0 + u c1 + v c2, a quadrilateral's (1 - u)(1 - v) c0 +
// u (1 - v) c1 + u v c2 + (1 - u) v c3. "Relative" corners are the corners
// minus the query point. Output pointers may be null where stated. Nothing
// here allocates or keeps state; intermediate results are doubles.
#pragma once

#include <cstdint>

#include "kestravo/geometry/extent.h"
#include "kestravo/geometry/transform.h"
#include "kestravo/geometry/vector.h"

namespace geometry {

// The piece of a segment inside an element: entry and exit as distances
// from the segment's start, with the element parameters at both.
struct CutRecord {
  float sIn = 0, uIn = 0, vIn = 0;
  float sOut = 0, uOut = 0, vOut = 0;
};

// Inside when the three cross products of consecutive relative corners have
// equal signs, 0 counting as positive: for counter-clockwise corners a
// point on an edge or corner is inside, for clockwise ones outside. Points
// whose corners all lie strictly on one side in x or in y are rejected
// first. uv (may be null) receives the parameters of an inside point.
bool pointInTriangle2D(const Vector2D& a, const Vector2D& b, const Vector2D& c, float* uv);
// The parameters alone; (0, 0) for a degenerate triangle.
void triangleParameters2D(const Vector2D& a, const Vector2D& b, const Vector2D& c, float uv[2]);
// As pointInTriangle2D with four corners; uv from inverseBilinear2D.
bool pointInQuadrilateral2D(const Vector2D& a, const Vector2D& b, const Vector2D& c, const Vector2D& d, float* uv);
// The bilinear (u, v) of the query point: a quadratic in v (taken as
// linear when its square term is negligible, the root on the side of 0.5
// otherwise, 0 without a real root), then u from the better conditioned
// coordinate.
void inverseBilinear2D(const Vector2D& a, const Vector2D& b, const Vector2D& c, const Vector2D& d, float uv[2]);

// The crossing of the segment a-b with the triangle c0 c1 c2. A corner on
// the segment's line counts as moved a step of 1e-6 of the segment to its
// left, so an edge shared by two elements belongs to one of them only.
// 1 when the line crosses and out is null or wanted below 1; else out gets
// the two crossings ordered along the segment and the result is 0 when the
// segment misses the triangle (out keeps the crossings as fractions of the
// segment), or 1 with the piece clipped to the segment and its s values as
// distances from a.
int32_t cutTriangle2D(const Vector2D& a, const Vector2D& b, const Vector2D& c0, const Vector2D& c1,
                      const Vector2D& c2, CutRecord* out, int32_t wanted);
// cutTriangle2D with wanted 1, its record copied into the outputs that are
// given.
int32_t cutTriangle2DParts(const Vector2D& a, const Vector2D& b, const Vector2D& c0, const Vector2D& c1,
                           const Vector2D& c2, float* sIn, float* uvIn, float* sOut, float* uvOut);
// The segment cut through the triangles (c0, c1, c2) and (c0, c2, c3) with
// the quadrilateral's parameters: the number of pieces (0, 1 or 2). out
// (room for two records, may be null) gets one piece, the two pieces
// joined when wanted is 1, or both in segment order when wanted is 2 or
// more.
int32_t cutQuadrilateral2D(const Vector2D& a, const Vector2D& b, const Vector2D& c0, const Vector2D& c1,
                           const Vector2D& c2, const Vector2D& c3, CutRecord* out, int32_t wanted);

// The part of the row at height y inside the triangle p0 p1 p2, with the
// triangle parameters at its lower and upper x end; false and nothing
// written when the row misses the triangle. Each output may be null.
bool crossTriangleRow2D(const Vector2D& p0, const Vector2D& p1, const Vector2D& p2, float y, Interval* interval,
                        float* lower, float* upper);

// The map of x, y to the triangle parameters (u, v); all zero for a
// degenerate triangle.
Transform2D triangleParameterMap(const Vector2D& c0, const Vector2D& c1, const Vector2D& c2);
void applyTriangleParameterMap(const Transform2D& map, const Vector2D& p, float uv[2]);
// w0 + (w1 - w0) u + (w2 - w0) v at the parameters of p.
float interpolateOnTriangle(const Transform2D& map, const Vector2D& p, float w0, float w1, float w2);
// Angles in degrees, a1 and a2 first brought within 180 of a0; a negative
// result is lifted by 360.
float interpolateAngleOnTriangle(float a0, float a1, float a2, const float uv[2]);

Vector2D trianglePoint2D(const Vector2D& c0, const Vector2D& c1, const Vector2D& c2, const float uv[2]);
Vector2D quadrilateralPoint2D(const Vector2D& c0, const Vector2D& c1, const Vector2D& c2, const Vector2D& c3,
                              const float uv[2]);

}  // namespace geometry
