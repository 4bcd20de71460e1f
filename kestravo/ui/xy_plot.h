// Line graphics: result diagrams along a line of the system (a beam group, a
// line position or a cut), the x axis the position along the line, each
// curve a result component. The visualiser does not draw them itself: it
// writes a "#SHOWXYPLOT" block that the list library's plot view reads,
// shows and prints, and that the print paths append to print files.
//
// The block, line by line:
//   "#SHOWXYPLOT"
//   the heading block of the set's table format, or "0 0 0"
//   "0 0.00 0.00 0.00"
//   segment count n, x minimum, x maximum ("%d %.6g %.6g")
//   n lines: start mark, start parameter, end mark, end parameter
//   plot word and number of plots ("0x%x %d"), or "0 0" without curves
//   per plot: the curve format's heading block (plots with parts) or
//             "0 0 0"; style word and curve count; minimum and maximum
//   per curve: its format's heading block or "0 0 0"; its option word; n
//             lines with its values at the segments' start and end points
#pragma once

#include <cstdint>
#include <cstdio>

#include "kestravo/ui/link_records.h"
#include "kestravo/ui/tree_views.h"

namespace geometry {
class GeoGroup;
}

namespace ui {

// Option bits of CurveRecord::flags as the writer reads them.
enum : uint32_t {
  CURVE_FILL_MIN = 0x1,          // the curve's minimum into cell slot 0
  CURVE_FILL_MAX = 0x2,          // its maximum into cell slot 1
  CURVE_FILL_INTEGRAL = 0x4,     // the integral into cell slot 3
  CURVE_FILL_MEAN = 0x8,         // integral / length into cell slot 2
  CURVE_STYLE_2000 = 0x20,
  CURVE_STYLE_4000 = 0x40,
  CURVE_RANGE_POSITIVE = 0x800,  // 0 .. largest absolute value
  CURVE_RANGE_NEGATIVE = 0x1000, // -largest absolute value .. 0, values negated
  CURVE_STYLE_1 = 0x10000,
  CURVE_STYLE_2 = 0x20000,
  CURVE_INCLUDE_ZERO = 0x40000,
  CURVE_SYMMETRIC = 0x80000,
  CURVE_FIXED_MIN = 0x100000,
  CURVE_FIXED_MAX = 0x200000,
  CURVE_STYLE_4 = 0x400000,
  CURVE_COMMON_RANGE = 0x800000,
};

// The line-graphics properties: the line and the line-graphics list they are
// bound to. No change stamp, no settings record, no sheet.
class XYPlotProps {
 public:
  enum : int32_t { STALE = 0x1 };

  XYPlotProps(const char* name, int32_t flags, int32_t option);
  // The tree is not copied.
  XYPlotProps(const XYPlotProps& other);
  XYPlotProps& operator=(const XYPlotProps& other);
  ~XYPlotProps();

  // A null argument is reported ("XYPlotProps::update(...)") and the update
  // goes on; a list other than the bound one drops the tree. Each clears
  // the stale bit.
  void update(geometry::GeoGroup* group, ViewSelectionList* list);
  void update(geometry::GeoGroup* group);
  void update(ViewSelectionList* list);
  // Clears the stale bit when a group and a list are bound.
  void refresh(unsigned bits);
  // Line graphics have no sheet.
  bool editSheet() { return false; }
  // The tree of the list (selection flags 0x3000), made on first request;
  // null without list.
  ViewTree* componentTree();
  void setName(const char* text);
  const char* name() const { return name_; }

  int32_t flags;
  int32_t option;
  geometry::GeoGroup* group = nullptr;
  ViewSelectionList* components = nullptr;

 private:
  void bindList(ViewSelectionList* list);
  char* name_ = nullptr;
  ListTree tree_;
};

// Writes the "#SHOWXYPLOT" block of the row's line-graphics set for the
// line. False for a null file or line or a failed write; true without
// writing for a line that is no group or when no curve has values.
[[nodiscard]] bool writeXYPlotFile(FILE* file, geometry::Geometric* line, const ViewSelectionListRow* row);

// How many curves of the row's set (of the set) have values on the line: a
// curve when the line's value range of its code has status 1, a curve with
// parts when any part has. 0 for a null group, row or set.
int32_t rowComponentsWithValues(geometry::GeoGroup* group, const ViewSelectionListRow* row);
int32_t countComponentsWithValues(geometry::GeoGroup* group, const LineGraphicsLink* set);
// Whether the group has values of the curve (or of any of its parts).
bool groupContainsAny(geometry::GeoGroup* group, const CurveRecord* curve);

// The print commands of the table and line-graphics screens store a print
// view in the print selection instead of writing into the print file while
// bit 0x1 is set; 0 at the start of a run (a field of the viewer state).
void setPrintToSelection(int value);
int printsToSelection();

// The fixed bounds (0x100000, 0x200000), then zero included (0x40000) and
// the symmetric range (0x80000) of the curve's options.
void applyRangeFlags(const CurveRecord* curve, float* min, float* max);

}  // namespace ui
