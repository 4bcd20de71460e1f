// The information tables of the FE nodes in space and in the plane, written
// through the table formats "FEViewNode3DInfo" and "FEViewNode2DInfo": the
// node's name in the first head cell, line 0 with its coordinates (three or
// two doubles), and when vertex nodes are attached line 1 (no arguments)
// followed by line 2 for each of them in the order the node's record listed
// them (its number and its part's name); vertex nodes without a part are
// left out.
#pragma once

#include <cstdint>

#include "kestravo/geometry/geometric.h"

namespace ui {

// The table of a node in mode 1 (context geometry::InfoTableTarget); other
// modes, and a missing format, give the description's answer; mode 1
// without a context or without a file gives false.
[[nodiscard]] bool writeNodeInfoTable(geometry::Geometric& node, int32_t mode, void* context);
// Makes the FE nodes write their tables with writeNodeInfoTable.
void installNodeInfoTables();

}  // namespace ui
