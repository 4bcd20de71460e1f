// Sketch shapes in view coordinates: circle and arc outlines, closed
// polygons, filled discs and polygons and a dimension line with extension
// lines. They are mapped through the view transform (view_transform.h) and
// added as elements to the current view area of the sheet context, so they
// scroll and redraw with it. Lines are in the text colour and boxes in the
// fill colour of the context. The outlines obey the drawing switch; disc,
// filled polygon and dimension do not.
#pragma once

// 72 lines over points 5 degrees apart.
void Sheet_View_Circle(double cx, double cy, double r);
// Points from a0 in steps of 5 degrees while below a1 (radians), at most one
// turn of them; nothing when a1 <= a0.
void Sheet_View_Arc(double cx, double cy, double r, double a0, double a1);
void Sheet_View_Polygon(int n, const double* xs, const double* ys);
// Boxes centred on the centre, turned in steps by the radius (pi/32 below
// 10, pi/128 from 100, else pi/64) over a quarter turn.
void Sheet_View_Disc(double cx, double cy, double r);
// A custom element that keeps its own copy of the points in area pixels and
// fills them at their own place whenever the area is drawn.
void Sheet_View_Filled_Polygon(int n, const double* xs, const double* ys);
// The line 5 pixels past both points and the two extension lines from 5
// pixels behind the points to the extension (pixels) in front of them.
// mode 0: y1 and y2 are area pixels; 1: x1 and x2 are; 3: all four are;
// any other: view values.
void Sheet_View_Dimension(int mode, double x1, double y1, double x2, double y2, double extension);
