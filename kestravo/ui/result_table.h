// The result table writer: the result objects of a group written as an OLI
// table ("#SHOWTABLE" block) in the look of a table format, for the component
// row chosen in the table screen. The values are taken at the nodes, at the
// points of a regular grid, as minima and maxima per grid cell, per part, or
// along lines (line_table.h); the table properties supply the group, the
// clip, the grid, the print limits and the value callbacks. The same writer
// serves the table screen (through the scratch file "TAB.TMP"), the print
// file and the print selection.
//
// Every writer follows one frame: the name cells, the head (extreme lines
// formatted with zeros first), one body line per row under the busy display,
// and the end with the extreme lines of the values written. A component
// status 2 (error) stops the visit; the end of the block is still written.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <new>
#include <string>

#include "kestravo/geometry/extent.h"
#include "kestravo/geometry/interval_list.h"
#include "kestravo/ui/link_records.h"
#include "kestravo/ui/table_props.h"

struct OLITable;

namespace geometry {
struct ComponentIdList;
}

namespace ui {

class TableFormat;
struct ViewSelectionListRow;
struct TableLink;

// Bits of the statuses handed to printRow beside the GeoStatus values.
enum : uint32_t {
  ROW_VALUE_VALID = 0x1,         // the value exists (GeoStatus 1)
  ROW_VALUE_MARKED = 0x1000000,  // printed between the marking escapes
  ROW_VALUE_BLANK = 0x2000000,   // a missing value filled with blanks
};

// Options of the part table (table-record flags OR the properties' flags).
enum : uint32_t { PART_TABLE_NO_NUMBER = 0x100 };

// Option bits of a table format's optionFlags that the writers read.
enum : uint32_t {
  FORMAT_NO_POSITION_EXTREMES = 0x1,  // line tables: no position in the extreme lines
  FORMAT_ABSOLUTE_EXTREMES = 0x2,     // line tables: extremes compared in absolute value
  FORMAT_MARK_EXTREMES = 0x4,         // line tables: mark the extreme values
  FORMAT_NO_RESULT_SET_NAME = 0x1000,
  FORMAT_NO_OBJECT_NAME = 0x2000,
  FORMAT_NO_LINE_HEADING = 0x4000,
};

// The most columns the extreme lines take.
constexpr int32_t maxExtremeColumns = 24;

// Scratch arrays shared by the writers: a pair of arrays that starts as two
// static arrays of 60 entries; a larger need replaces them by heap arrays of
// the needed size (earlier heap arrays are freed). When that allocation
// fails the arrays stay as they were and reserve answers false. Each run has
// its own pairs; heap arrays stay until the run ends.
template <class A, class B>
class ScratchPair {
 public:
  static constexpr int32_t fixedSize = 60;
  bool reserve(int32_t n) {
    if (n <= capacity_) return true;
    std::unique_ptr<A[]> a(new (std::nothrow) A[size_t(n)]);
    std::unique_ptr<B[]> b(new (std::nothrow) B[size_t(n)]);
    if (!a || !b) return false;
    heapA_ = std::move(a);
    heapB_ = std::move(b);
    first_ = heapA_.get();
    second_ = heapB_.get();
    capacity_ = n;
    return true;
  }
  A* first() { return first_; }
  B* second() { return second_; }
  int32_t capacity() const { return capacity_; }

 private:
  A fixedA_[fixedSize] = {};
  B fixedB_[fixedSize] = {};
  std::unique_ptr<A[]> heapA_;
  std::unique_ptr<B[]> heapB_;
  A* first_ = fixedA_;
  B* second_ = fixedB_;
  int32_t capacity_ = fixedSize;
};

// The values and statuses of one row.
ScratchPair<float, uint32_t>& rowScratch();
// Per component: print limits and largest absolute values; tolerance floors
// (line tables) and a spare column.
ScratchPair<float, float>& limitScratch();
ScratchPair<float, float>& floorScratch();

// ---- the entries ----

// Writes the table of the row (null: the current row of the properties'
// component list) for the properties' bound group. False without file,
// group, row, table record, component list (of the system world for the
// record's code), table-format name or format, or a failed write; true
// without writing when no component has values in the group. The fourth
// argument is not read.
[[nodiscard]] bool writeResultTable(TableProps* props, FILE* file, const ViewSelectionListRow* row, int spare = 0);
// writeResultTable into the scratch file "TAB.TMP", read back as a table and
// the file removed; null when the file cannot be made or nothing was
// written. The third argument goes on to writeResultTable.
OLITable* makeResultOLITable(TableProps* props, const ViewSelectionListRow* row, int spare);
// The number of the row's components whose value range over the group has
// status 1; 0 without table record, system world or component list.
int32_t countValuedComponents(const TableProps* props, const ViewSelectionListRow* row, geometry::GeoGroup* group);
// The state of a table row for a group: +1 when the row's table properties
// have values for the group, -1 otherwise.
int32_t tableRowHasValues(const ViewSelectionListRow* row, geometry::Geometric* group);

// The table of the row in a table window of its own (through the scratch
// file "TAB.TMP"); the file is shown and removed by showTableFile. False when
// nothing was shown.
bool showResultTableSheet(TableProps* props, const ViewSelectionListRow* row, const char* title);
// Shows the "#SHOWTABLE" block of the named scratch file in the table window
// and removes the file; false when it holds no table.
bool showTableFile(const char* name, const char* title);

// ---- the writers (column count: the components, or half of them for paired
// components, whose second halves widen the extremes too) ----

[[nodiscard]] bool writeNodeTable(FILE* file, TableFormat* format, const geometry::ComponentIdList& components, int32_t columns,
                    geometry::GeoGroup* group, const geometry::Box2D& clip, TableNodeValues nodeValues,
                    float limitPercent, float limitAbsolute);
[[nodiscard]] bool writeGridTable(FILE* file, TableFormat* format, const geometry::ComponentIdList& components, int32_t columns,
                    geometry::GeoGroup* group, const geometry::Box2D& clip, const geometry::Vector2D& spacing,
                    const geometry::Vector2D& origin, TableGridValues gridValues);
[[nodiscard]] bool writeMinMaxGridTable(FILE* file, TableFormat* format, const geometry::ComponentIdList& components,
                          int32_t columns, geometry::GeoGroup* group, const geometry::Box2D& clip,
                          const geometry::Vector2D& spacing, const geometry::Vector2D& origin,
                          TableMinMaxValues minMaxValues);
// Which members a part table lists: the table record's object filter when
// given, else the properties' member filter with its data, else every member.
struct PartFilter {
  ObjectFilter object = nullptr;
  TableMemberFilter members = nullptr;
  intptr_t data = 0;
  bool accepts(geometry::Geometric* member) const;
};
[[nodiscard]] bool writePartTable(FILE* file, TableFormat* format, const geometry::ComponentIdList& components, int32_t columns,
                    geometry::GeoGroup* group, const PartFilter& filter, uint32_t options);

// ---- pieces the writers share ----

// Row format n printed conversion by conversion: the integer columns, then
// the float columns; a float column without a valid value ("statuses" given,
// bit 0x1 clear) is a filler as wide as its conversion (blanks, then 0xA7
// for status 4, "-" for status 8, blanks with ROW_VALUE_BLANK, "?"
// otherwise); a marked valid value stands between "╬(╬u" and "╬)". Without
// integer and float columns the row format is printed as it is. False when
// the row format does not take these columns or a write fails.
bool printRow(FILE* file, TableFormat* format, int32_t n, const int32_t* ints, int32_t intCount, const float* floats,
              int32_t floatCount, const uint32_t* statuses);
// An envelope (a table of paired components: the minima, then the maxima)
// prints each object in two rows: its minima with row format 0 (numbered) or
// 1, then its maxima with this row format, which has no integer columns and
// no places.
constexpr int32_t envelopeMaximaRow = 2;
// The maxima row of an envelope: the values and statuses of the second half.
bool printMaximaRow(FILE* file, TableFormat* format, const float* maxima, int32_t columns, const uint32_t* statuses);
// The filler of a missing value in a conversion of the width (0: none).
std::string missingValueFiller(int width, uint32_t status);
// Closing section 1: cell 0 with the n minima, cell 1 with the n maxima;
// false for n beyond 24 (nothing formatted). A column that `empty` marks
// (no value of it was shown) gets blanks in place of its extremes. A line
// whose format takes fewer numbers gets the first columns alone (the columns
// of marks closing a table have no extremes).
bool formatExtremeLines(TableFormat* format, int32_t n, const float* minima, const float* maxima,
                        const bool* empty = nullptr);
// Which of the accumulator's n intervals from `start` hold no value.
void emptyColumns(const geometry::IntervalList& accumulator, bool* empty, int32_t n, int32_t start);
// The same with the accumulator's extremes of the n value columns. The
// places of the rows (x and y) have no extreme line: the columns' extremes
// occur at different places, and the table's extreme lines leave them blank.
bool formatAccumulatedExtremes(TableFormat* format, int32_t n, const geometry::IntervalList& accumulator);
// Reference slot 0 (default heading section 1, cell 0): the group's display
// name and title for a group with a positive number and a name, unless
// FORMAT_NO_OBJECT_NAME; else cleared.
void fillObjectNameCell(TableFormat* format, geometry::Geometric* group);
// Reference slot 1 (default heading section 2, cell 0): the current result
// set's composed name and title, unless FORMAT_NO_RESULT_SET_NAME; else
// cleared. A title whose first part (up to ": ") the composed name holds
// already keeps what follows; a text longer than resultSetLineWidth is
// broken into lines at blanks.
void fillLayerNameCell(TableFormat* format);
// The title of a result set as it stands after its composed name: without
// its first part (up to ": ") when the name holds that already (the check
// that names the kind of the set and again the set).
const char* resultSetTitleAfter(const char* composed, const char* title);
// The characters of a result-set line: the page's 85 less a margin.
constexpr size_t resultSetLineWidth = 80;
// A cell's text broken at blanks into lines of at most `width` characters
// joined by newlines, each further line beginning with a blank (the one it
// was broken at); a word longer than the width is cut.
std::string wrapCellText(const std::string& text, size_t width);
// Reference slot 2 (default heading section 2, cell 1): the print limits
// when either is above 0, else cleared.
void fillLimitsCell(TableFormat* format, float limitPercent, float limitAbsolute);
// limit_i = m_i x percent / 100 (0.001 for m_i <= 0) when percent > 0, then
// raised to absolute when that is above 0; 0 without either.
float printLimit(float maxAbs, float limitPercent, float limitAbsolute);

// The desktop's busy function, when installed (after each row).
void callBusyFunction();

}  // namespace ui
