// The symbols of support conditions: springs, fixed supports and rotational
// springs drawn on the screen, the support symbol of a node from its three
// support values, and its plot twin of named symbol records.
//
// Screen shapes are described in local coordinates of a symbol of size s
// with the unit direction (c, d): a local point (x, y) lands on the pixel
// (X + s(x c - y d), Y + s(x d + y c)), truncated towards zero. Local y is
// the symbol's axis: direction (1, 0) makes it run down the screen.
//
// Support values (of an ROFA2DConstraintNode): negative fixed, positive a
// spring stiffness, 0 free.
#pragma once

#include <cstdint>
#include <cstdio>

namespace view {

// A spring of nine points from the node (local (0, 0)) to (0, 1), then the
// ground line at local y 1 with six hatch strokes; in the colour.
void drawSpringSymbol(float x, float y, float size, float c, float d, int colour);
// The triangle (0, 0), (0.3, 0.7), (-0.3, 0.7) filled in fillColour and
// outlined in outlineColour, and the ground line at local y 0.9 drawn four
// times one pixel apart.
void drawFixedSupportSymbol(float x, float y, float size, float c, float d, int outlineColour, int fillColour);
// The rotational spring: a line along the diagonal (-t, -t) from the node,
// an arc, a second piece of the diagonal and a double stroke across its end.
void drawRotationSpringSymbol(float x, float y, float size, float c, float d, int colour);

// The support symbol of a node at the pixel: fixed supports (size 18) for
// negative x and y values, springs (size 20) with a halo in outlineColour
// for positive ones, the rotational spring (size 20, with halo) for a
// rotation value other than 0, and for a fixed rotation also the 24 x 8
// clamp bitmap above the node in outlineColour.
void drawSupportSymbol(int x, int y, float valueY, float valueRotation, float valueX, int symbolColour,
                       int outlineColour);
// The same with every size times scale and the directions turned by angle
// (degrees, counter-clockwise on the screen).
void drawSupportSymbolRotated(int x, int y, float valueY, float valueRotation, float valueX, int symbolColour,
                              int outlineColour, float scale, float angle);

// The support records of a node at view (x, y), size 70 line units times
// factor: value x "P-Fest" (negative) or "P-Feder" (positive) at the angle,
// value y the same at angle + 90, the rotation "M-Fest" or "M-Feder" at the
// angle; nothing for a value 0.
void plotSupportSprings(FILE* file, float x, float y, float valueY, float valueRotation, float valueX, float factor,
                        float angle);

}  // namespace view
