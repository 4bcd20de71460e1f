// "Schnitt speichern": keeps the cut shown in the line-graphics screen of a
// drawn cut as a named cut of the user world (and so of the user file). The
// dialog shows the proposed number, the cut's title cut to 18 characters and
// its start and end point in plan coordinates; the user may change them. The
// number is not checked against the saved cuts, and an empty name is taken.
#pragma once

namespace geometry {
class GeoGroup;
}

namespace kestravo {

// Nothing unless the group is a line cut. Confirmed: the number field's
// value truncated towards zero, the name without leading and trailing white
// space, the points with z 0 and the cut's reference go to addUserCut; its
// answer is returned. Cancelled: false, nothing changes. The drawn cut
// itself stays as it is.
[[nodiscard]] bool saveCutDialog(geometry::GeoGroup* lineGroup, int proposedNumber);

}  // namespace kestravo
