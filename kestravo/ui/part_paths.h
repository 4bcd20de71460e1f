// The paths with which the session file and the print selection name an
// object group and a result set: the general steps of a group's part path
// (the member of a group that a level names by class number and object
// number, and the numbers that describe one level), which an application may
// replace through its part-finder and part-path hooks, and the binary forms
// PartPath and LayerPath.
//
// Both binary forms are little-endian int32 items moved one at a time
// through an fwrite- or fread-shaped function: the count of levels, then per
// level, outermost first, the object number and the class number. A part
// path starts below the system group (count 0 is the system group itself,
// at most 50 levels); a layer path below the result-layer list and ends at
// the result set (1 to 10 levels). A count above its bound is a read error.
#pragma once

#include <cstddef>
#include <cstdint>

namespace geometry {
class Geometric;
class GeoGroup;
}  // namespace geometry

namespace feview {
class FEViewLayer;
class FEViewLayerList;
class FEViewPart;
}  // namespace feview

namespace kestravo {

// What a path reader found: status 1 found, 0 not resolved, 2 read failure;
// the object found (a group, or a result set) or null; the container searched
// last or the deepest part reached; the last object number and class number
// read.
enum PathStatus : int { PATH_NOT_FOUND = 0, PATH_FOUND = 1, PATH_READ_ERROR = 2 };
struct PathLookup {
  int status = PATH_NOT_FOUND;
  geometry::Geometric* found = nullptr;
  geometry::Geometric* deepest = nullptr;
  int32_t lastNumber = 0;
  int32_t lastClass = 0;
};

// fread- and fwrite-shaped item functions with their user data; they return
// the number of whole items moved.
using ItemReadFunction = size_t (*)(void* buffer, size_t size, size_t count, void* data);
using ItemWriteFunction = size_t (*)(const void* buffer, size_t size, size_t count, void* data);

}  // namespace kestravo

namespace ui {

constexpr int layerPathMax = 10;
constexpr int partPathMax = 50;

// What the path readers report: status (kestravo::PathStatus), the object
// found, the container searched last (part path) or the deepest part reached
// (layer path), the last object and class number read. A path that does not
// resolve names the level that failed.
using PartPathResult = kestravo::PathLookup;
using LayerPathResult = kestravo::PathLookup;

// The first direct member (sub-groups are not searched) with that object
// number and class number; null when there is none or without container.
geometry::Geometric* findChildByNumber(geometry::GeoGroup* container, int classNumber, int objectNumber);
// Stores the group's class number and object number (either pointer may be
// null) and returns its owner when that is a group, else null. A null group
// gives null and 0, 0.
geometry::GeoGroup* describeGroupLevel(geometry::GeoGroup* group, int* classNumber, int* objectNumber);

// Predicates of the group searches. Data: the class number (int*), the class
// name (const char*), a NumberAndClass, a NumberAndClassName.
struct NumberAndClass {
  int32_t number;
  int32_t classNumber;
};
struct NumberAndClassName {
  int32_t number;
  const char* className;
};
bool matchClassNumber(geometry::Geometric* object, void* data);
bool matchClassName(geometry::Geometric* object, void* data);
bool matchNumberAndClass(geometry::Geometric* object, void* data);
bool matchNumberAndClassName(geometry::Geometric* object, void* data);
// The first direct member of the part with that object number that the
// predicate accepts; null for no part or none.
geometry::Geometric* findMemberByNumber(geometry::GeoGroup* part, int32_t number,
                                        bool (*predicate)(geometry::Geometric*, void*), void* data);

// The levels of a result set's layer path: the layer and its enclosing parts
// up to, not including, the result-layer list at the top, outermost first.
// The count (1 to 10), or -1 when the chain is deeper, breaks (an enclosing
// object that is no FEViewPart) or ends in something other than a list.
int collectLayerLevels(feview::FEViewLayer* layer, feview::FEViewPart* levels[layerPathMax]);
// The levels of a group's part path by the part-path hook (describeGroupLevel
// when none is installed), outermost first: the count, 0 for the system group,
// -1 for a chain that does not end within 50 levels (a part path writes it as
// the system group).
int collectPartLevels(geometry::GeoGroup* group, int32_t numbers[partPathMax], int32_t classes[partPathMax]);

[[nodiscard]] bool writePartPath(kestravo::ItemWriteFunction write, void* data, geometry::GeoGroup* group);
[[nodiscard]] bool readPartPath(kestravo::ItemReadFunction read, void* data, PartPathResult* out);
[[nodiscard]] bool writeLayerPath(kestravo::ItemWriteFunction write, void* data, feview::FEViewLayer* layer);
[[nodiscard]] bool readLayerPath(kestravo::ItemReadFunction read, void* data, feview::FEViewLayerList* list, LayerPathResult* out);

}  // namespace ui
