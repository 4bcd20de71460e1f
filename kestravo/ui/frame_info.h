// The information tables of the plane frame's objects, written through the
// table formats of the definition file:
//   "ROFA2DNodeInfo"            name; line 0 x, z; in load-case and check-value
//                               sets line 3 with the displacements
//   "ROFA2DConstraintNodeInfo"  name; line 5 x, z; line 0 the support texts
//                               of x, z and the rotation (format line 1 held,
//                               line 2 free, a spring's stiffness through
//                               format line 3, or 4 for the rotation); in
//                               those sets line 8 the displacements ("----"
//                               where held) and line 9 the reactions ("----"
//                               where free)
//   "ROFA2DBeamInfo"            name and title, end nodes and length; lines 0
//                               and 1 the end nodes, 7 and 8 section values,
//                               5 (equal) or 6 (unequal) the inner sections
//                               in cm
//   "ROFA2DBeamGroupInfo"       name and title, count; line 0 per beam among
//                               the direct members (other members are
//                               passed over)
//   "ROFA2DViewInfo"            head cell of section 2 the current set; in
//                               those sets lines 1 and 2 the beam records,
//                               3 and 4 the station records
// Load-case and check-value sets are the result categories 2, 3 and 11 of
// the shell's current result set.
#pragma once

#include <cstdint>

#include "kestravo/geometry/geometric.h"

namespace ui {

// The table of a frame object in mode 1 (context geometry::InfoTableTarget):
// true once written; false for mode 1 without a context or a file. Other
// modes, a missing format and objects of other classes give the base class's
// answer (for a support node the plain node's table).
[[nodiscard]] bool writeFrameInfoTable(geometry::Geometric& object, int32_t mode, void* context);
// Makes the frame objects write their tables with writeFrameInfoTable.
void installFrameInfoTables();

// The category of the shell's current result set (its layer type's number
// split as a result-set code); -1 without a current set or type.
int32_t currentResultCategory();

}  // namespace ui
