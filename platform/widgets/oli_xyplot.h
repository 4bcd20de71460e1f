// Line graphics of list files ("#SHOWXYPLOT") as graphics of the viewer, so
// that the screen and the printout draw them alike.
//
// Each diagram is drawn as on the plot view: a frame, the value axis at the
// left with its round steps and the unit of its curves, the position axis
// below with its steps and "x [m]", the zero line dashed, one polyline a
// curve in its own colour. The curves' names (with their minimum and
// maximum) stand in rows above the frame, so that no line of the diagram
// crosses them. A diagram whose curves are zero everywhere labels its zero
// line "0" and nothing else: its range is only the writer's fixed minimum
// range around zero.
//
// The diagrams of one block are kept together on one page: they become one
// graphic, or, when they do not fit on a page, as few graphics of about
// equal size as fit, each with the block's heading lines.
#pragma once

#include <vector>

#include "platform/widgets/oli_view.h"
#include "platform/widgets/xyplot.h"

namespace oliview {

// Room a diagram takes on the page, in cm: the frame, the axis rows below
// it, the space to the next diagram; the name rows come on top of it.
constexpr double kXYFrameCm = 4.0;
constexpr double kXYNameRowCm = 0.42;
constexpr double kXYBelowFrameCm = 1.2;

// The graphics of a plot, in order; none for a plot without diagrams.
std::vector<Graphic> xyplot_graphics(const XYPlot& plot);

}  // namespace oliview
