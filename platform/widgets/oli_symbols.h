// KESTRAVO's system symbols of graphic record 35 ("35 x y size angle name"),
// drawn on a page as the visualiser draws them on its screen: a fixed
// support as a triangle on a ground line, a spring support as a zig-zag
// spring on a hatched ground line, a rotation spring as a curl, a fixed
// rotation as a hatched clamp. Nodes, hinges and the other names stay
// circles.
//
// The symbol's own frame: its axis points from the node along the angle
// (degrees, from the block's x axis towards its y axis) turned by a quarter,
// so that angle 0 puts the support below the node of a block whose y axis
// points down the page, as the visualiser's pictures do.
#pragma once

#include <string>

#include "platform/widgets/oli_canvas.h"

namespace oliview {

// Draws the symbol at (x, y) (canvas units) in the canvas's current colour.
// unit: the record's size on the canvas; sx, sy: +1 or -1, whether the
// block's x and y axes run with the canvas's or against them.
void draw_system_symbol(Canvas& canvas, double x, double y, double unit, double px_per_cm, double angle_degrees,
                        double sx, double sy, const std::string& name);

}  // namespace oliview
