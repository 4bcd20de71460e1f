// The general steps of the session file's part paths: the member of a group
// that a level names by class number and object number, and the numbers
// that describe one level of a group's path. An application may replace
// either through its part-finder and part-path hooks.
#pragma once

namespace geometry {
class Geometric;
class GeoGroup;
}  // namespace geometry

namespace ui {

// The first direct member (sub-groups are not searched) with that object
// number and class number; null when there is none or without container.
geometry::Geometric* findChildByNumber(geometry::GeoGroup* container, int classNumber, int objectNumber);
// Stores the group's class number and object number (either pointer may be
// null) and returns its owner when that is a group, else null. A null group
// gives null and 0, 0.
geometry::GeoGroup* describeGroupLevel(geometry::GeoGroup* group, int* classNumber, int* objectNumber);

}  // namespace ui
