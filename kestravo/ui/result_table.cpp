/*
 * Prints result tables as formatted text and shows them in sheets. writeResultTable takes the
 * row's link, finds its components and format and passes them to the writer for nodes, grid
 * points, grid cells, parts or a line. The writers here follow one course: fill the head cells,
 * print the head, go through the group, print rows, set the closing extreme lines, write the end.
 * Components may come in pairs, the first half of the list holding the minima and the second the
 * maxima, so a row can take two lines. The writers share scratch arrays, so one must not run
 * inside another.
 */
#include "kestravo/ui/result_table.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>

#include "kestravo/feview/frame_beams.h"
#include "kestravo/feview/layer.h"
#include "kestravo/feview/world.h"
#include "kestravo/geometry/geo_group.h"
#include "kestravo/geometry/grids.h"
#include "kestravo/geometry/points.h"
#include "kestravo/core/busy_display.h"
#include "kestravo/core/scratch.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/line_table.h"
#include "kestravo/ui/link_records.h"
#include "kestravo/ui/table_format.h"
#include "kestravo/ui/table_values.h"
#include "platform/widgets/oli_table.h"
#include "platform/widgets/views.h"
#include "platform/window/events.h"

namespace ui {

namespace {
constexpr const char* tableScratchFile = "TAB.TMP";
}

using geometry::Box2D;
using geometry::ComponentIdList;
using geometry::GeoGroup;
using geometry::Geometric;
using geometry::IntervalList;

namespace {
// The writers' scratch arrays of one run.
struct ScratchPart : kestravo::RunPart {
  // Values and statuses of one table row at equal indices; where a row begins with coordinates,
  // these take the first two places.
  ScratchPair<float, uint32_t> row;
  // For the node table: the limit of each column, and beside it the column's largest absolute
  // value from the counting pass.
  ScratchPair<float, float> limit;
  ScratchPair<float, float> floor;
};
ScratchPart& scratch() { return kestravo::runPart<ScratchPart>(); }
}  // namespace

ScratchPair<float, uint32_t>& rowScratch() { return scratch().row; }
ScratchPair<float, float>& limitScratch() { return scratch().limit; }
ScratchPair<float, float>& floorScratch() { return scratch().floor; }

void callBusyFunction() {
  if (IsBusyFct) IsBusyFct();
}

// ---- rows ----

std::string missingValueFiller(int width, uint32_t status) {
  char filler = '?';
  const uint32_t value = status & 0xFF;
  // The cause in the low byte goes before the blank flag, so a status of geoNoValue prints dashes
  // even when ROW_VALUE_BLANK is set.
  if (value == geometry::geoUndefined) filler = '\xA7';
  else if (value == geometry::geoNoValue) filler = '-';
  else if (status & ROW_VALUE_BLANK) filler = ' ';
  // Without a width the filler is four characters wide, without blanks.
  if (width <= 0) return std::string(4, filler);
  // Splits the field into leading blanks and fillers. Width 2 is all filler, width 4 has 1 blank
  // and 3 fillers, width 8 has 3 and 5; beyond 8 the fillers stay at six, so width 10 has 4
  // blanks.
  const int blanks = width <= 2 ? 0 : width <= 4 ? 1 : width <= 6 ? 2 : width <= 8 ? 3 : width - 6;
  return std::string(size_t(blanks), ' ') + std::string(size_t(width - blanks), filler);
}

// Prints one row by the format's row n: the integers first, then the floats. The statuses belong
// to the floats alone, and without them the numbers print as they are. Returns false for a missing
// row, a format that does not fit the numbers, or a failed write.
bool printRow(FILE* file, TableFormat* format, int32_t n, const int32_t* ints, int32_t intCount, const float* floats,
              int32_t floatCount, const uint32_t* statuses) {
  if (!file || !format || n < 0 || n >= int32_t(format->rowFormats.size())) return false;
  // A null array counts as empty whatever its count says, so the loops below do not touch it.
  intCount = ints ? std::max(intCount, 0) : 0;
  floatCount = floats ? std::max(floatCount, 0) : 0;
  if (intCount == 0 && floatCount == 0) return format->printLine(n, file);
  // One letter per argument: 2 integers and 3 floats give "iifff". The row's text is used only if
  // it is accepted for exactly these kinds, which keeps conversions and arguments in step.
  const std::string kinds = std::string(size_t(intCount), 'i') + std::string(size_t(floatCount), 'f');
  const char* text = format->rowFormats[size_t(n)].checkedText(kinds.c_str());
  if (!text) return false;
  std::vector<TableFormatArg> args;
  args.reserve(kinds.size());
  for (int32_t i = 0; i < intCount; ++i) args.push_back(tableFormatArg(ints[i]));
  for (int32_t i = 0; i < floatCount; ++i) args.push_back(tableFormatArg(double(floats[i])));
  const std::string line =
      printTableFormatWith(text, args.data(), int(args.size()), [&](int index, int width, std::string& converted) {
        if (index < intCount || !statuses) return;
        // Index counts all arguments, so the first float, at index intCount, has statuses[0].
        const uint32_t status = statuses[index - intCount];
        // The filler replaces the number that was already converted, in the same field width, so
        // the columns stay aligned.
        if (!(status & ROW_VALUE_VALID)) {
          converted = missingValueFiller(width, status);
        } else if (status & ROW_VALUE_MARKED) {
          converted = "\xCE(\xCEu" + converted + "\xCE)";
        }
      });
  return std::fputs(line.c_str(), file) >= 0 && std::fputc('\n', file) != EOF;
}

// Second line of an envelope row. It has a row format of its own and repeats neither number nor
// coordinates.
bool printMaximaRow(FILE* file, TableFormat* format, const float* maxima, int32_t columns, const uint32_t* statuses) {
  return printRow(file, format, envelopeMaximaRow, nullptr, 0, maxima, columns, statuses);
}

// ---- cells ----

void emptyColumns(const IntervalList& accumulator, bool* empty, int32_t n, int32_t start) {
  for (int32_t i = 0; i < n; ++i) {
    const int32_t at = start + i;
    // A column outside the accumulator counts as empty instead of being read.
    empty[i] = accumulator.allEmpty || at < 0 || at >= accumulator.count || accumulator.items[at].empty;
  }
}

// Puts the smallest values into the first closing cell and the largest into the second, both in
// closing section 1. Null bounds count as zeros. More than maxExtremeColumns columns are refused,
// because the local arrays have that size.
bool formatExtremeLines(TableFormat* format, int32_t n, const float* minima, const float* maxima,
                        const bool* empty) {
  if (!format || n < 0 || n > maxExtremeColumns) return false;
  double lo[maxExtremeColumns] = {}, hi[maxExtremeColumns] = {};
  for (int32_t i = 0; i < n; ++i) {
    lo[i] = minima ? minima[i] : 0;
    hi[i] = maxima ? maxima[i] : 0;
  }
  std::vector<TableFormatArg> a(size_t(n), TableFormatArg{'f'}), b(size_t(n), TableFormatArg{'f'});
  for (int32_t i = 0; i < n; ++i) {
    a[size_t(i)].real = lo[i];
    b[size_t(i)].real = hi[i];
  }
  // A line may take the first columns alone: columns at the end that hold
  // sets of marks have no smallest or largest worth printing.
  auto fittingFormat = [n](TableFormatCell& cell, int32_t& taken) -> const char* {
    // With n = 8 the cell's format is tried for eight numbers, then for seven, and so on down to
    // none; the first count it accepts is printed.
    for (taken = n; taken >= 0; --taken)
      if (const char* f = cell.checkedFormat(std::string(size_t(taken), 'f').c_str())) return f;
    return nullptr;
  };
  auto formatCell = [&](int32_t cellIndex, const std::vector<TableFormatArg>& args) {
    // A format may have fewer closing cells; the line without a cell is left out.
    if (cellIndex >= int32_t(format->closingCells[1].size())) return;
    TableFormatCell& cell = format->closingCells[1][size_t(cellIndex)];
    int32_t taken = 0;
    if (const char* f = fittingFormat(cell, taken)) {
      std::string text = printTableFormatWith(f, args.data(), int(taken), [&](int index, int width, std::string& converted) {
        // An empty column prints blanks of its field width, so the columns after it keep their
        // places.
        if (empty && index >= 0 && index < n && empty[index])
          converted = std::string(size_t(width > 0 ? width : int(converted.size())), ' ');
      });
      if (text.size() > 999) text.resize(999);
      cell.set(text.c_str());
    }
  };
  formatCell(0, a);
  formatCell(1, b);
  return true;
}

bool formatAccumulatedExtremes(TableFormat* format, int32_t n, const IntervalList& accumulator) {
  if (n < 0 || n > maxExtremeColumns) return false;
  float lo[maxExtremeColumns] = {}, hi[maxExtremeColumns] = {};
  // Copies the bounds even of empty columns; the flags gathered next keep those from being printed
  // as numbers.
  accumulator.copyBounds(lo, hi, n, 0);
  bool empty[maxExtremeColumns] = {};
  emptyColumns(accumulator, empty, n, 0);
  return formatExtremeLines(format, n, lo, hi, empty);
}

void fillObjectNameCell(TableFormat* format, Geometric* group) {
  int32_t section = 1, cell = 0;
  // The format may have no place for the name, and then the head stays as it is.
  if (!TableFormat::cellRef(format, 0, section, cell)) return;
  char name[81] = "";
  // The number must be positive and the name not empty. In every other case the cell is cleared,
  // so that no name from an earlier table remains in it.
  if (!(format->optionFlags & FORMAT_NO_OBJECT_NAME) && group && group->number() > 0 &&
      group->displayName(name, sizeof name) && *name)
    format->formatCell(uint32_t(section), cell, name, group->title());
  else
    format->clearCell(uint32_t(section), cell);
}

// Breaks a text into lines of at most width characters, at blanks where it can. With width 10, "
// alpha beta gamma" becomes " alpha", " beta" and " gamma".
std::string wrapCellText(const std::string& text, size_t width) {
  // At least 2, because a line after a cut word begins with an added blank. The room is then still
  // 1, and the loop moves on.
  width = std::max<size_t>(width, 2);
  std::string out;
  size_t start = 0;
  bool blankAdded = false;  // the line begins with a blank put in front of a cut word
  for (;;) {
    const size_t room = width - (blankAdded ? 1 : 0);
    if (text.size() - start <= room) break;
    // The last blank that leaves a line of at most the room, past the line's
    // own leading blank; without one the word is cut.
    const size_t blank = text.rfind(' ', start + room);
    // A blank at start is the line's own first character. Breaking there would add an empty line
    // and leave start where it was, without end.
    if (blank == std::string::npos || blank <= start) {
      // With width 4, "abcdefgh" becomes "abcd", " efg" and " h": the added blank takes one place
      // of each later line.
      out.append(text, start, room);
      out += "\n ";
      start += room;
      blankAdded = true;
    } else {
      // The next line begins with the blank it is broken at, as every
      // active cell line begins with one.
      out.append(text, start, blank - start);
      out += '\n';
      start = blank;
      blankAdded = false;
    }
  }
  out.append(text, start, std::string::npos);
  return out;
}

// Drops the first part of a title when the composed name already contains it: after "3 Dead load",
// the title "Dead load: Maxima" gives "Maxima". The result points into title, so it lives no
// longer than that.
const char* resultSetTitleAfter(const char* composed, const char* title) {
  if (!title) return "";
  const char* colon = std::strstr(title, ": ");
  // The title stays whole when there is no ": ", nothing before it or nothing after it.
  if (!composed || !colon || colon == title || !colon[2]) return title;
  const std::string_view first(title, size_t(colon - title));
  return std::string_view(composed).find(first) != std::string_view::npos ? colon + 2 : title;
}

void fillLayerNameCell(TableFormat* format) {
  int32_t section = 2, cell = 0;
  if (!TableFormat::cellRef(format, 1, section, cell)) return;
  const feview::FEViewLayer* set = kestravo::viewerState().currentResultSet;
  char composed[201] = "";
  if (!(format->optionFlags & FORMAT_NO_RESULT_SET_NAME) && set && set->composeName(composed, sizeof composed) > 0 &&
      *composed) {
    // Taken after composeName, since what remains of the title depends on the composed text.
    const char* title = resultSetTitleAfter(composed, set->title());
    format->formatCell(uint32_t(section), cell, composed, title);
    // A name longer than a line of the page goes on in further lines.
    if (const char* text = format->headCells[section][size_t(cell)].text;
        text && *text == ' ' && std::strlen(text) > resultSetLineWidth)
      format->setCell(uint32_t(section), cell, wrapCellText(text, resultSetLineWidth).c_str());
  } else {
    format->clearCell(uint32_t(section), cell);
  }
}

void fillLimitsCell(TableFormat* format, float limitPercent, float limitAbsolute) {
  int32_t section = 2, cell = 1;
  if (!TableFormat::cellRef(format, 2, section, cell)) return;
  // One active limit is enough for the cell; both numbers are then printed, the other as it was
  // given.
  if (limitPercent > 0 || limitAbsolute > 0)
    format->formatCell(uint32_t(section), cell, double(limitPercent), double(limitAbsolute));
  else
    format->clearCell(uint32_t(section), cell);
}

// The smallest absolute value a column must reach: the larger of the share of its maximum and the
// absolute limit. With a maximum of 250, 2 percent gives 5; an absolute limit of 8 raises that to
// 8.
float printLimit(float maxAbs, float limitPercent, float limitAbsolute) {
  float limit = 0;
  // A column of zeros gets 0.001, because a limit of 0 would be reached by its zeros and print
  // each of their rows.
  if (limitPercent > 0) limit = maxAbs > 0 ? maxAbs * limitPercent / 100.0f : 0.001f;
  if (limitAbsolute > 0) limit = std::max(limit, limitAbsolute);
  return limit;
}

namespace {

// ---- the frame every writer shares ----

// The head: extreme lines of zeros, then the block's head, then the busy
// display.
bool beginTable(FILE* file, TableFormat* format, int32_t extremeCount) {
  formatExtremeLines(format, extremeCount, nullptr, nullptr);
  const bool ok = format->writeHeader(file, nullptr);
  kestravo::showBusyDisplay("", 20);
  return ok;
}

// The writers call this after a failed row too, since the busy display raised by beginTable must
// go in any case.
bool endTable(FILE* file, TableFormat* format) {
  kestravo::hideBusyDisplay();
  return format->writeEnd(file);
}

// The values of one object at the components; the verdict: a row, no valid
// value at all, a status other than 1 or 8 (skipped), or status 2 (stop).
enum class Take { Row, Empty, Skip, Stop };

template <class Value>
Take takeValues(const ComponentIdList& components, int32_t total, float* values, uint32_t* statuses, Value value) {
  bool anyValid = false;
  for (int32_t k = 0; k < total; ++k) {
    int32_t status = geometry::geoNoValue;
    values[k] = value(&status, components.codes[k]);
    // Stop and Skip leave the arrays filled only in part, so the callers must not use them after
    // these verdicts.
    if (status == geometry::geoError) return Take::Stop;
    if (status != geometry::geoOk && status != geometry::geoNoValue) return Take::Skip;
    statuses[k] = uint32_t(status);
    anyValid = anyValid || status == geometry::geoOk;
  }
  // Empty means that each component answered without error but none had a value.
  return anyValid ? Take::Row : Take::Empty;
}

// Widens the accumulator by the valid values (with pairs, both halves).
void widenAccumulator(IntervalList& acc, int32_t columns, int32_t total, const float* values,
                      const uint32_t* statuses) {
  // k % columns folds the pairs: with 3 columns and 6 components, component 4 widens column 1.
  for (int32_t k = 0; k < total; ++k)
    if (statuses[k] == geometry::geoOk) acc.hullAt(k % columns, geometry::Interval(values[k], values[k]));
}

// Whether a valid value reaches its column's limit.
bool reachesLimit(int32_t columns, int32_t total, const float* values, const uint32_t* statuses,
                  const float* limits) {
  // One value in one column is enough to print the whole row. A limit of 0 is reached by a valid 0
  // as well, and values that are not valid do not count.
  for (int32_t k = 0; k < total; ++k)
    if (statuses[k] == geometry::geoOk && std::fabs(values[k]) >= limits[k % columns]) return true;
  return false;
}

// The column count of a writer and the components it takes: the columns,
// times two with pairs (at most what the list holds).
int32_t takenComponents(const ComponentIdList& components, int32_t columns) {
  // The 0 makes the writers return before they print anything.
  if (columns <= 0 || !components.codes) return 0;
  // 3 columns with a list of 6 take 6; with a list of 5 they take 3, since half a set of pairs is
  // not used.
  return std::min(components.count, columns * (components.count >= 2 * columns ? 2 : 1));
}

// The accumulator from the value ranges over the group: column i from
// component i and, with pairs, component columns + i.
IntervalList rangesOverGroup(GeoGroup* group, const ComponentIdList& components, int32_t columns, int32_t total) {
  // Starts with empty columns; a component without a valid range adds nothing, so its column may
  // stay empty.
  IntervalList acc(columns, 0);
  for (int32_t k = 0; k < total; ++k) {
    int32_t status = geometry::geoNoValue;
    const geometry::Interval range = group->valueRange(&status, components.codes[k], 0);
    if (status == geometry::geoOk) acc.hullAt(k % columns, range);
  }
  return acc;
}

}  // namespace

// ---- node table ----

bool writeNodeTable(FILE* file, TableFormat* format, const ComponentIdList& components, int32_t columns,
                    GeoGroup* group, const Box2D& clip, TableNodeValues nodeValues, float limitPercent,
                    float limitAbsolute) {
  const int32_t total = takenComponents(components, columns);
  if (!file || !format || !group || !nodeValues || total <= 0) return false;
  auto& limits = limitScratch();
  auto& row = rowScratch();
  // Two places more than the components, for the coordinates in front of the values.
  if (!limits.reserve(columns) || !row.reserve(total + 2)) return false;

  fillObjectNameCell(format, group);
  fillLayerNameCell(format);

  // Everything the visitor needs, since it is a plain function with one data pointer. The same
  // visitor serves both passes, and counting tells it which one is running.
  struct Visit {
    const ComponentIdList& components;
    int32_t columns, total;
    const Box2D& clip;
    TableNodeValues nodeValues;
    FILE* file;
    TableFormat* format;
    float* limits;
    float* maxAbs;
    bool counting = true;
    bool ok = true, stopped = false;
    IntervalList acc;
  } v{components, columns, total, clip, nodeValues, file, format, limits.first(), limits.second(), true,
      true, false, IntervalList(columns, 0)};
  std::fill_n(v.limits, columns, 0.0f);
  std::fill_n(v.maxAbs, columns, 0.0f);

  auto visitNode = [](Geometric* member, void* data) -> bool {
    auto& v = *static_cast<Visit*>(data);
    // Maps the visited member to the point that carries its values; a member without one is passed
    // over.
    geometry::Point* node = v.nodeValues(member);
    if (!node) return true;
    const geometry::Vector2D p = node->position2D();
    // Tested before the values are asked for, so nodes outside the clip count neither for the
    // limits nor for the extremes.
    if (!v.clip.contains(p)) return true;
    auto& row = rowScratch();
    float* values = row.first() + 2;
    uint32_t* statuses = row.second() + 2;
    const Take take = takeValues(v.components, v.total, values, statuses, [node](int32_t* s, int32_t code) {
      return node->valueAt(s, code, 0);
    });
    if (take == Take::Stop) {
      v.stopped = true;
      return false;
    }
    if (take == Take::Skip) return true;
    // The first pass only gathers the largest absolute value per column, the second half of a pair
    // counting for the same column. It prints nothing.
    if (v.counting) {
      if (take == Take::Empty) return true;
      for (int32_t k = 0; k < v.total; ++k)
        if (statuses[k] == geometry::geoOk)
          v.maxAbs[k % v.columns] = std::max(v.maxAbs[k % v.columns], std::fabs(values[k]));
      return true;
    }
    // Comes before the limit test: the closing extremes cover the nodes whose rows are left out as
    // well.
    widenAccumulator(v.acc, v.columns, v.total, values, statuses);
    // Also drops a node without any valid value, as only valid values can reach a limit.
    if (reachesLimit(v.columns, v.total, values, statuses, v.limits)) {
      row.first()[0] = p.x;
      row.first()[1] = p.y;
      // The coordinates carry statuses like the other floats; without the valid mark they would
      // print as fillers.
      row.second()[0] = row.second()[1] = ROW_VALUE_VALID;
      const int32_t number = node->number();
      if (!printRow(v.file, v.format, 0, &number, 1, row.first(), v.columns + 2, row.second()) ||
          (v.total > v.columns && !printMaximaRow(v.file, v.format, values + v.columns, v.columns, statuses + v.columns))) {
        v.ok = false;
        return false;
      }
    }
    callBusyFunction();
    return true;
  };

  // Only a percentage needs the extra pass, because its limits depend on the largest values of the
  // whole table. They must be complete before the first row is printed.
  if (limitPercent > 0) {
    group->visitMembers(visitNode, &v, true, false);
    for (int32_t i = 0; i < columns; ++i) v.limits[i] = printLimit(v.maxAbs[i], limitPercent, limitAbsolute);
  } else {
    // Without a percentage the largest values do not matter; the limit is the absolute one, or 0
    // if that is not positive.
    for (int32_t i = 0; i < columns; ++i) v.limits[i] = printLimit(0, 0, limitAbsolute);
  }
  fillLimitsCell(format, limitPercent, limitAbsolute);
  v.counting = false;
  // An error that ended the counting pass is forgotten here; the second pass asks the nodes again
  // and decides the result.
  v.stopped = false;

  v.ok = beginTable(file, format, columns);
  if (v.ok) group->visitMembers(visitNode, &v, true, false);
  // The closing cells must hold the final extremes before endTable writes the end.
  formatAccumulatedExtremes(format, columns, v.acc);
  const bool ended = endTable(file, format);
  return v.ok && ended && !v.stopped;
}

// ---- grid tables ----

namespace {

void fillGridCell(TableFormat* format, const geometry::Vector2D& spacing, const geometry::Vector2D& origin) {
  int32_t section = 2, cell = 1;
  if (TableFormat::cellRef(format, 2, section, cell))
    format->formatCell(uint32_t(section), cell, double(spacing.x), double(spacing.y), double(origin.x),
                       double(origin.y));
}

// The target of the walk over the members. Each grid writer sets one of the two pointers and
// leaves the other null.
struct BusyGrid {
  geometry::PointGrid2D* points = nullptr;
  geometry::BoxGrid2D* cells = nullptr;
};

bool addToGrid(Geometric* member, void* data) {
  auto& g = *static_cast<BusyGrid*>(data);
  if (g.points) g.points->addObject(member);
  if (g.cells) g.cells->visitMember(member);
  callBusyFunction();
  return true;
}

}  // namespace

bool writeGridTable(FILE* file, TableFormat* format, const ComponentIdList& components, int32_t columns,
                    GeoGroup* group, const Box2D& clip, const geometry::Vector2D& spacing,
                    const geometry::Vector2D& origin, TableGridValues gridValues) {
  const int32_t total = takenComponents(components, columns);
  if (!file || !format || !group || !gridValues || total <= 0) return false;
  auto& row = rowScratch();
  if (!row.reserve(total + 2)) return false;

  fillObjectNameCell(format, group);
  fillLayerNameCell(format);
  fillGridCell(format, spacing, origin);

  geometry::PointGrid2D grid;
  // The grid must be set up before the members are visited, since addToGrid puts them straight
  // into it.
  grid.setup(clip, origin, spacing, gridValues, nullptr, defaultMemberBox2D);
  // The extremes are the group's own ranges. The clip is not passed on, so they can lie beyond the
  // values printed at the grid points.
  IntervalList acc = rangesOverGroup(group, components, columns, total);

  bool ok = beginTable(file, format, columns);
  BusyGrid busy{&grid, nullptr};
  if (ok) group->visitMembers(addToGrid, &busy, true, false);
  bool stopped = false;
  // Grid indices start at firstX and firstY, which need not be 0; the differences run from 0 to
  // the count.
  for (int32_t j = grid.firstY; ok && !stopped && j - grid.firstY < grid.countY; ++j) {
    for (int32_t i = grid.firstX; i - grid.firstX < grid.countX; ++i) {
      toolkit::Thing* t = grid.at(i, j);
      // A grid place without a point gets no row.
      if (!t || !t->isKindOf(geometry::Point::desc)) continue;
      auto* point = static_cast<geometry::Point*>(t);
      float* values = row.first() + 2;
      uint32_t* statuses = row.second() + 2;
      bool anyValid = false;
      for (int32_t k = 0; k < total; ++k) {
        int32_t status = geometry::geoNoValue;
        values[k] = point->valueAt(&status, components.codes[k], 0);
        statuses[k] = uint32_t(status);
        anyValid = anyValid || status == geometry::geoOk;
        // An error is only noted here; the break after the loop leaves the row and the loop
        // condition leaves the grid, so that the table is still closed.
        stopped = stopped || status == geometry::geoError;
      }
      if (stopped) break;
      // A point without any valid value gets no row, but one valid value is enough, and the others
      // then print as fillers.
      if (!anyValid) continue;
      const geometry::Vector2D p = grid.gridPoint(i, j);
      row.first()[0] = p.x;
      row.first()[1] = p.y;
      row.second()[0] = row.second()[1] = ROW_VALUE_VALID;
      // The printed indices count from 1: with firstX = -3, i = -3 prints as 1 and i = 0 as 4.
      const int32_t ij[2] = {i - grid.firstX + 1, j - grid.firstY + 1};
      if (!printRow(file, format, 0, ij, 2, row.first(), columns + 2, row.second()) ||
          (total > columns && !printMaximaRow(file, format, values + columns, columns, statuses + columns))) {
        ok = false;
        break;
      }
    }
  }
  formatAccumulatedExtremes(format, columns, acc);
  const bool ended = endTable(file, format);
  return ok && ended && !stopped;
}

bool writeMinMaxGridTable(FILE* file, TableFormat* format, const ComponentIdList& components, int32_t columns,
                          GeoGroup* group, const Box2D& clip, const geometry::Vector2D& spacing,
                          const geometry::Vector2D& origin, TableMinMaxValues minMaxValues) {
  const int32_t total = takenComponents(components, columns);
  if (!file || !format || !group || !minMaxValues || total <= 0) return false;
  auto& row = rowScratch();
  // One row holds a corner and the minima, then the opposite corner and the maxima. With 3 columns
  // that is 10 numbers: places 0 to 4 for the first half and 5 to 9 for the second.
  if (!row.reserve(2 * columns + 4)) return false;

  fillObjectNameCell(format, group);
  fillLayerNameCell(format);
  fillGridCell(format, spacing, origin);

  geometry::BoxGrid2D grid;
  // The same codes with the shorter count, so the cells gather only the components the table
  // takes.
  const ComponentIdList taken{components.codes, total};
  grid.setup(clip, origin, spacing, &taken, minMaxValues, nullptr, defaultMemberBox2D);
  IntervalList acc = rangesOverGroup(group, components, columns, total);

  bool ok = beginTable(file, format, columns);
  BusyGrid busy{nullptr, &grid};
  if (ok) group->visitMembers(addToGrid, &busy, true, false);
  for (int32_t j = grid.firstY; ok && j - grid.firstY < grid.countY; ++j) {
    for (int32_t i = grid.firstX; i - grid.firstX < grid.countX; ++i) {
      const IntervalList* cell = grid.cell(i, j);
      // Cells that no value has reached are left out.
      if (!cell || cell->allEmpty) continue;
      float* f = row.first();
      f[0] = grid.cellX(i);
      f[1] = grid.cellY(j);
      // The far corner is the near corner of the next cell in x and y.
      f[columns + 2] = grid.cellX(i + 1);
      f[columns + 3] = grid.cellY(j + 1);
      // Column k: the hull of its component (and, with pairs, of the second half).
      for (int32_t k = 0; k < columns; ++k) {
        geometry::Interval iv;
        // Steps through the components of one column: with 3 columns and 6 components, column 1
        // joins components 1 and 4.
        for (int32_t c = k; c < total; c += columns)
          if (c < cell->count && !cell->items[c].empty) iv = geometry::Interval::hull(iv, cell->items[c]);
        f[2 + k] = iv.min;
        f[columns + 4 + k] = iv.max;
      }
      const int32_t ij[2] = {i - grid.firstX + 1, j - grid.firstY + 1};
      // The minima and maxima go out as a single row, so its format must take 2 integers and 2 x
      // columns + 4 floats. No statuses are given, so the numbers print as they are.
      if (!printRow(file, format, 0, ij, 2, f, 2 * columns + 4, nullptr)) {
        ok = false;
        break;
      }
    }
  }
  formatAccumulatedExtremes(format, columns, acc);
  const bool ended = endTable(file, format);
  return ok && ended;
}

// ---- part table ----

bool writePartTable(FILE* file, TableFormat* format, const ComponentIdList& components, int32_t columns,
                    GeoGroup* group, const PartFilter& filter, uint32_t options) {
  const int32_t total = takenComponents(components, columns);
  if (!file || !format || !group || total <= 0) return false;
  auto& row = rowScratch();
  // No places for coordinates here: a part's row is its number and its values.
  if (!row.reserve(total)) return false;

  fillObjectNameCell(format, group);
  fillLayerNameCell(format);

  struct Visit {
    const ComponentIdList& components;
    int32_t columns, total;
    const PartFilter& filter;
    uint32_t options;
    GeoGroup* group;
    FILE* file;
    TableFormat* format;
    bool ok = true, stopped = false;
    // The group's rigid links are left out when it holds a concrete bar
    // (feview::leftOutOfGroup): the rows and extremes are those of its bars.
    bool concrete;
    IntervalList acc;  // the extremes of the rows written
  } v{components, columns, total, filter, options, group, file, format, true, false, feview::holdsConcreteBar(group),
      IntervalList(columns, 0)};

  bool ok = beginTable(file, format, columns);
  if (ok) {
    group->visitMembers(
        [](Geometric* member, void* data) -> bool {
          auto& v = *static_cast<Visit*>(data);
          // The walk may hand over the group itself, which must not appear as a row among its own
          // parts.
          if (member == v.group || !v.filter.accepts(member) || feview::leftOutOfGroup(member, v.concrete)) return true;
          auto& row = rowScratch();
          const Take take = takeValues(v.components, v.total, row.first(), row.second(),
                                       [member](int32_t* s, int32_t code) { return member->value(s, code, 0); });
          if (take == Take::Stop) {
            v.stopped = true;
            return false;
          }
          // Parts without a valid value get no row and leave the extremes alone.
          if (take == Take::Skip || take == Take::Empty) return true;
          widenAccumulator(v.acc, v.columns, v.total, row.first(), row.second());
          const int32_t number = member->number();
          // Without numbers the integer count is 0, so the row format must then consist of float
          // fields only.
          const bool numbered = !(v.options & PART_TABLE_NO_NUMBER);
          // An envelope's row without number has a row format of its own.
          const int32_t minima = !numbered && v.total > v.columns ? 1 : 0;
          if (!printRow(v.file, v.format, minima, numbered ? &number : nullptr, numbered ? 1 : 0, row.first(),
                        v.columns, row.second()) ||
              (v.total > v.columns &&
               !printMaximaRow(v.file, v.format, row.first() + v.columns, v.columns, row.second() + v.columns))) {
            v.ok = false;
            return false;
          }
          callBusyFunction();
          return true;
        },
        &v, true, true);
  }
  float lo[maxExtremeColumns] = {}, hi[maxExtremeColumns] = {};
  // The arrays above are of fixed size; a table with more columns is written without new extreme
  // lines.
  if (columns <= maxExtremeColumns) {
    v.acc.copyBounds(lo, hi, columns, 0);
    bool empty[maxExtremeColumns] = {};
    emptyColumns(v.acc, empty, columns, 0);
    formatExtremeLines(format, columns, lo, hi, empty);
  }
  const bool ended = endTable(file, format);
  // ok tells of the head, v.ok of the rows; a stop on an error value fails the table too, although
  // its end is written.
  return ok && v.ok && ended && !v.stopped;
}

// A filter on the single object goes before the one with user data; with neither set, each member
// is accepted.
bool PartFilter::accepts(Geometric* member) const {
  if (object) return object(member);
  if (members) return members(member, data);
  return true;
}

// ---- entries ----

namespace {

// A list that is returned has codes and at least one component, so the callers may go through it
// without further tests. Null covers a missing link, system or list.
const ComponentIdList* componentsOf(const TableLink* link) {
  const Geometric* system = kestravo::viewerState().systemWorld;
  if (!link || !system) return nullptr;
  const ComponentIdList* list = system->componentList(uint32_t(link->code));
  return list && list->codes && list->count > 0 ? list : nullptr;
}

// With pairs a column has two components: a list of 6 gives 3 columns, and takenComponents makes 6
// of them again.
int32_t columnsOf(const TableLink* link, const ComponentIdList& components) {
  return link->flags & TABLE_PAIRS ? components.count / 2 : components.count;
}

}  // namespace

int32_t countValuedComponents(const TableProps*, const ViewSelectionListRow* row, GeoGroup* group) {
  const ComponentIdList* components = componentsOf(linkRecord<TableLink>(row));
  if (!components || !group) return 0;
  int32_t n = 0;
  for (int32_t k = 0; k < components->count; ++k) {
    int32_t status = geometry::geoNoValue;
    // Only the status matters here; the range itself is not used.
    group->valueRange(&status, components->codes[k], 0);
    if (status == geometry::geoOk) ++n;
  }
  return n;
}

// Answers 1 or -1, not 0. The owner is reached through a pointer to a pointer, so a link whose
// owner is not yet there also gives -1.
int32_t tableRowHasValues(const ViewSelectionListRow* row, Geometric* group) {
  const TableLink* link = linkRecord<TableLink>(row);
  GeoGroup* g = group ? group->asGroup() : nullptr;
  if (!link || !link->owner || !*link->owner || !g) return -1;
  return countValuedComponents(*link->owner, row, g) > 0 ? 1 : -1;
}

// Writes the table of a row, or of the list's current row when none is given, to an open file. The
// caller keeps the file and closes it.
bool writeResultTable(TableProps* props, FILE* file, const ViewSelectionListRow* row, int) {
  if (!props || !file || !props->boundGroup) return false;
  if (!row) {
    if (!props->componentList) return false;
    row = props->componentList->currentRow();
  }
  const TableLink* link = linkRecord<TableLink>(row);
  const ComponentIdList* components = componentsOf(link);
  if (!components) return false;
  GeoGroup* group = props->boundGroup;
  // A group without values for this row is no failure: the result is true and nothing is written.
  // makeResultOLITable tells this case by the file's length.
  if (countValuedComponents(props, row, group) <= 0) return true;
  if (!link->formatName || !*link->formatName) return false;

  // The location selects the variant of the format. When none is found the null goes on to the
  // writers, and those in this file answer false before they print.
  TableFormat* format = TableFormat::findNumbered(link->formatName, props->location);
  if (format) {
    // The name and heading switches of the properties.
    const std::pair<uint32_t, long> bits[] = {{TABLE_NO_RESULT_SET_NAME, FORMAT_NO_RESULT_SET_NAME},
                                              {TABLE_NO_OBJECT_NAME, FORMAT_NO_OBJECT_NAME},
                                              {TABLE_NO_LINE_HEADING, FORMAT_NO_LINE_HEADING}};
    // Each switch is set or cleared, not only set, so that a format used before does not keep the
    // state of another table.
    for (const auto& [from, to] : bits)
      format->optionFlags = props->printSelection & from ? format->optionFlags | to : format->optionFlags & ~to;
  }
  const int32_t columns = columnsOf(link, *components);
  const geometry::Vector2D spacing{props->spacingX, props->spacingY}, origin{props->originX, props->originY};
  switch (props->location) {
    case TABLE_AT_GRID:
      return props->gridValues &&
             writeGridTable(file, format, *components, columns, group, props->clip, spacing, origin, props->gridValues);
    case TABLE_MINMAX_GRID:
      return props->minMaxValues && writeMinMaxGridTable(file, format, *components, columns, group, props->clip,
                                                         spacing, origin, props->minMaxValues);
    case TABLE_PER_PARTS: {
      PartFilter filter;
      // A row with a filter of its own replaces the filter of the properties; the two are not
      // combined.
      if (link->flags & TABLE_OWN_FILTER) filter.object = link->filter;
      else filter.members = props->memberFilter, filter.data = props->userData;
      // The flags of link and properties are joined, so either of them can ask for rows without
      // numbers.
      return writePartTable(file, format, *components, columns, group, filter, link->flags | props->flags);
    }
    case TABLE_AT_NODES:
      if (!props->nodeValues) return false;
      // Nodes have two forms of table: the flag selects the one along a line, which takes its line
      // filter and the name switches from the properties.
      if (!(props->flags & TABLE_LINE))
        return writeNodeTable(file, format, *components, columns, group, props->clip, props->nodeValues,
                              props->limitPercent, props->limitAbsolute);
      {
        // Filled by position, so the order counts: the y spacing and origin stand before those of
        // x.
        const LineTableOptions options{props->printSelection,
                                       uint32_t(format ? format->optionFlags : 0),
                                       0,
                                       props->limitPercent,
                                       props->limitAbsolute,
                                       props->spacingY,
                                       props->originY,
                                       props->spacingX,
                                       props->originX};
        return writeLineTable(file, format, *components, columns, group, props->nodeValues, &options,
                              props->lineFilter, props->userData, &props->clip);
      }
    default:
      return false;
  }
}

// Writes the table to a scratch file and reads it back as a table object. The result is null when
// the file cannot be opened, the table fails or nothing was written; the scratch file is removed
// in each case where it was opened.
OLITable* makeResultOLITable(TableProps* props, const ViewSelectionListRow* row, int spare) {
  FILE* file = kestravo::openScratchFile(tableScratchFile, "w+");
  if (!file) return nullptr;
  // A table that could not be written whole is not shown in part.
  const bool written = writeResultTable(props, file, row, spare);
  OLITable* table = nullptr;
  // The flush brings out write errors that were still buffered. Together with the rewind it also
  // allows reading after writing on the same stream.
  if (written && std::fflush(file) == 0 && std::ftell(file) > 0) {
    std::rewind(file);
    table = readOLITableFromFILE(file);
  }
  std::fclose(file);
  kestravo::removeScratchFile(tableScratchFile);
  return table;
}

// Reads the named scratch file, removes it and shows its table; the file is gone afterwards even
// if it could not be read as a table.
bool showTableFile(const char* name, const char* title) {
  FILE* file = name ? kestravo::openScratchFile(name, "r") : nullptr;
  if (!file) return false;
  OLITable* table = readOLITableFromFILE(file);
  std::fclose(file);
  kestravo::removeScratchFile(name);
  if (!table) return false;
  OLITablePropSheetEx(title ? title : "", 0, table, 0, 0);
  // The table belongs to this function, and it is released once the sheet call has returned.
  deleteOLITable(table);
  return true;
}

bool showResultTableSheet(TableProps* props, const ViewSelectionListRow* row, const char* title) {
  FILE* file = kestravo::openScratchFile(tableScratchFile, "w");
  if (!file) return false;
  const bool written = writeResultTable(props, file, row);
  // A write error may show only when the buffer is emptied at closing, so this result counts as
  // much as the writer's. The file must be closed before showTableFile opens it by name.
  const bool closed = std::fclose(file) == 0;
  if (!written || !closed) {
    // On success showTableFile removes the file; on this path it has to be done here.
    kestravo::removeScratchFile(tableScratchFile);
    return false;
  }
  return showTableFile(tableScratchFile, title);
}

}  // namespace ui
