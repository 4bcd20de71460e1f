// Line tables: result values along the lines of the model (beam lines, cuts).
// For each line the end points of its segments, with the position along the
// line and the values of the chosen components. The line-table options decide
// which points are printed: boundary values (the numbered points), extreme
// values, and intermediate values, either all of them or an optimised choice
// that keeps only the points needed to reproduce the values by linear
// interpolation within a tolerance. The writer shares the row printer, the
// name cells, the extreme lines and the scratch arrays of the result table
// writer (result_table.h).
#pragma once

#include <cstdint>
#include <cstdio>

#include "kestravo/geometry/extent.h"
#include "kestravo/ui/table_props.h"

namespace geometry {
struct ComponentIdList;
class GeoGroup;
class Geometric;
}  // namespace geometry

namespace ui {

class TableFormat;

// What writeResultTable hands the line-table writer from the properties.
struct LineTableOptions {
  uint32_t printSelection = 0;  // TABLE_PRINT_* bits of the properties
  uint32_t optionFlags = 0;     // the table format's option flags
  uint32_t reserved = 0;
  float limitPercent = 0;
  float limitAbsolute = 0;
  float absoluteDeviation = 0;    // spacingY of the properties
  float percentageDeviation = 0;  // originY
  float interpolationSpacing = 0; // spacingX
  float interpolationOrigin = 0;  // originX
};

// The most components a line table takes.
constexpr int32_t maxLineComponents = 30;

// One point of a line.
// A point whose set of marks (feview::stationMarksCode) names a failing or
// omitted check is always printed: the marks are no number to thin by.
enum : uint32_t {
  LINE_POINT_BOUNDARY = 0x1000000,
  LINE_POINT_EXTREME = 0x2000000,
  LINE_POINT_INTERMEDIATE = 0x4000000,
  LINE_POINT_MARKED = 0x8000000,
  LINE_POINT_SELECTED = 0xF000000,
};
struct LinePoint {
  float position = 0;  // along the line
  float values[maxLineComponents] = {};
  int32_t number = 0;  // the point's value of component 2: > 0 for a node of the line
  int32_t statuses[maxLineComponents] = {};
  geometry::Geometric* owner = nullptr;  // the line
  uint32_t flags = 0;
};

// Writes the line table of the group: columns are the position and the
// components (at most 30; for paired components the first half is printed,
// both halves widen the extremes). Without options every collected point is
// printed. A clip, when given, keeps out the points outside it. False for a
// missing file, format, group or node callback, a failed write, a status 2
// or a line-point array that cannot grow (the end of the block is then
// still written).
[[nodiscard]] bool writeLineTable(FILE* file, TableFormat* format, const geometry::ComponentIdList& components, int32_t columns,
                    geometry::GeoGroup* group, TableNodeValues nodeValues, const LineTableOptions* options,
                    TableLineFilter lineFilter, intptr_t userData, const geometry::Box2D* clip);

// The heading line of a line (" ╬{╬R0xf00} ╬b" owner ": " name ": " "╬r" title)
// for a line with a positive number and a name, unless FORMAT_NO_LINE_HEADING
// is set; true when nothing failed.
[[nodiscard]] bool writeLineHeading(FILE* file, uint32_t optionFlags, geometry::Geometric* line);

// Selects (LINE_POINT_INTERMEDIATE) the interior points between from and to
// that are needed to reproduce the values by linear interpolation within
// max(|absolute deviation|, 0.001, floor_i, range_i x |percentage| / 100);
// the columns `skipped` names (when given) are not interpolated.
void optimiseLineSegment(LinePoint* points, int32_t from, int32_t to, const float* ranges, const float* floors,
                         int32_t count, const LineTableOptions& options, const bool* skipped = nullptr);

}  // namespace ui
