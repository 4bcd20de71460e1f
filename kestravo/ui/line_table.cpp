/*
 * Writes the table of values along lines: a first visit of the group finds the largest absolute
 * value per column, from which print limits and comparison floors follow, and a traversal then
 * prints the rows between the format's header and end. A line is a group holding segments
 * directly; its points are gathered in a run-wide buffer, thinned by the print selection and
 * printed one by one, while a segment met outside such a group prints its two ends at once.
 * Limits, floors and the row being printed live in shared scratch buffers that must be reserved
 * before use. The extremes of the points taken go into the format last, before its end is written.
 */
#include "kestravo/ui/line_table.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "kestravo/feview/frame_beams.h"
#include "kestravo/feview/station_marks.h"
#include "kestravo/feview/position.h"
#include "kestravo/geometry/geo_group.h"
#include "kestravo/geometry/line_segment.h"
#include "kestravo/geometry/points.h"
#include "kestravo/core/busy_display.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/cut_description.h"
#include "kestravo/ui/garrays.h"
#include "kestravo/ui/result_table.h"
#include "kestravo/ui/table_format.h"

namespace ui {

using geometry::GeoGroup;
using geometry::Geometric;

namespace {

// Step by which the point buffer grows when a line has more points than it holds.
constexpr int32_t pointGrowth = 50;

// The line points of the line being written; emptied for each line, freed
// at the end of the run.
struct LinePoints : kestravo::RunPart {
  geometry::GArray<LinePoint> items{"GArray(LinePoint)"};
  int32_t count = 0;
  LinePoint* data() { return items.items(); }
};
LinePoints& linePoints() { return kestravo::runPart<LinePoints>(); }

// The number of a point: its value of component 2, truncated.
int32_t pointNumber(const geometry::Point* p) {
  int32_t status = geometry::geoNoValue;
  const float v = p->valueAt(&status, 2, 0);
  // The clamp to two thousand million either way keeps the conversion inside the range of int32_t,
  // outside which it would be undefined. A missing or non-finite value gives 0, which the rest of
  // the code treats as a point without a number.
  return status == geometry::geoOk && std::isfinite(v) ? int32_t(std::trunc(std::clamp(v, -2e9f, 2e9f))) : 0;
}

// Only direct members count: a group whose segments lie one level deeper is no line itself, so the
// traversal enters it and finds the lines below.
bool isLine(Geometric* member) {
  GeoGroup* g = member->asGroup();
  if (!g) return false;
  for (int32_t i = 0; i < g->count(); ++i)
    if (g->at(i)->isKindOf(geometry::LineSegment::desc)) return true;
  return false;
}

// The state of one table run, handed as the user data pointer to the static visit callbacks. The
// group is visited twice with it, first by maxAbsOf and then by visitRow, and the limits and
// floors must be set between the two.
struct Writer {
  FILE* file;
  TableFormat* format;
  const geometry::ComponentIdList& components;
  // Value indices run to total, which is columns or, for an envelope, twice that: minima first,
  // then maxima. Everything held per column is therefore reached with k % columns; with 3 columns,
  // values 1 and 4 share column 1.
  int32_t columns, total;
  TableNodeValues nodeValues;
  const LineTableOptions* options;
  TableLineFilter lineFilter;
  intptr_t userData;
  const geometry::Box2D* clip;

  // These four point into the scratch buffers reserved by writeLineTable and are not owned here.
  float* limits = nullptr;   // per column
  float* maxAbs = nullptr;   // per column
  float* floors = nullptr;   // per column
  float* ranges = nullptr;   // per column, of the current line
  // Per column: it holds a station's set of marks, no quantity.
  bool marks[maxLineComponents] = {};
  // Three separate ways to fail: ok turns false when output fails, stopped is set by a value with
  // error status, full when the point buffer cannot grow. Each one makes writeLineTable return
  // false.
  bool ok = true, stopped = false, full = false;
  // Whether the group's rigid links are left out (feview::leftOutOfGroup):
  // its rows and extremes are then those of its concrete bars.
  bool concrete = false;
  // The extremes of the points written.
  geometry::Interval positions{};
  // One interval per column, so the minima and maxima of an envelope widen the same one.
  geometry::IntervalList acc{};
  // The owner whose heading was printed last; a new heading is due only when the owner of a
  // printed point differs.
  Geometric* lastHeading = nullptr;
  bool havePrinted = false;
  // Kept from one line or segment to the next, so a point shared by two neighbours is compared
  // across the border between them.
  LinePoint lastPrinted{};

  uint32_t optionFlags() const { return options ? options->optionFlags : 0; }

  // The point of a segment end; Stop on status 2, false when it has no node
  // or lies outside the clip.
  enum class Got { Point, None, Stop };
  // Reads everything a row needs from the node that nodeValues gives for the end, while the
  // position along the line comes from the segment. The clip tests the node's position, not the
  // segment's, so a segment crossing the border can contribute just one end.
  Got take(const geometry::Point* end, float position, Geometric* owner, LinePoint& out) {
    geometry::Point* node = nodeValues(const_cast<geometry::Point*>(end));
    if (!node) return Got::None;
    if (clip && !clip->contains(node->position2D())) return Got::None;
    out = LinePoint{};
    out.position = position;
    out.number = pointNumber(node);
    out.owner = owner;
    for (int32_t k = 0; k < total; ++k) {
      int32_t status = geometry::geoNoValue;
      out.values[k] = node->valueAt(&status, components.codes[k], 0);
      out.statuses[k] = status;
      if (status == geometry::geoError) return Got::Stop;
    }
    // Must follow the loop over the values, since marked reads the values and statuses just
    // stored.
    if (marked(out)) out.flags |= LINE_POINT_MARKED;
    return Got::Point;
  }

  // First visit: the largest absolute valid values.
  static bool maxAbsOf(Geometric* member, void* data) {
    // Applies the same rigid-link, node and clip tests as the row pass for segments, so that the
    // percentage limits refer to values that can appear in the table.
    auto& w = *static_cast<Writer*>(data);
    if (!member->isKindOf(geometry::LineSegment::desc)) return true;
    const auto* s = static_cast<const geometry::LineSegment*>(member);
    if (feview::leftOutOfGroup(s->owner(), w.concrete)) return true;
    for (const geometry::Point* end : {s->start, s->end}) {
      geometry::Point* node = w.nodeValues(const_cast<geometry::Point*>(end));
      if (!node || (w.clip && !w.clip->contains(node->position2D()))) continue;
      for (int32_t k = 0; k < w.total; ++k) {
        int32_t status = geometry::geoNoValue;
        const float v = node->valueAt(&status, w.components.codes[k], 0);
        if (status == geometry::geoError) return false;
        // A status other than valid or without value ends this end point's columns and moves on to
        // the next end; only geoError ends the whole visit.
        if (status != geometry::geoOk && status != geometry::geoNoValue) break;
        if (status == geometry::geoOk) w.maxAbs[k % w.columns] = std::max(w.maxAbs[k % w.columns], std::fabs(v));
      }
    }
    return true;
  }

  // Called for points before selection and print limits are applied, so the extremes at the foot
  // of the table can come from a point that has no row.
  void widen(const LinePoint& p) {
    positions = geometry::Interval::hull(positions, geometry::Interval(p.position, p.position));
    for (int32_t k = 0; k < total; ++k)
      if (p.statuses[k] == geometry::geoOk) acc.hullAt(k % columns, geometry::Interval(p.values[k], p.values[k]));
  }

  // Whether the point's marks name a failing or omitted check (a set of
  // marks is a whole number, 0 where every check holds).
  bool marked(const LinePoint& p) const {
    for (int32_t k = 0; k < total; ++k)
      if (marks[k % columns] && p.statuses[k] == geometry::geoOk && std::fabs(p.values[k]) >= 0.5f) return true;
    return false;
  }

  // One value at or above its column's limit is enough to print the whole row. With a limit of 0
  // each valid value passes, but a point without valid values still gets no row. A point with a
  // failing check is printed however small its values are.
  bool reachesLimit(const LinePoint& p) const {
    if (p.flags & LINE_POINT_MARKED) return true;
    for (int32_t k = 0; k < total; ++k)
      if (p.statuses[k] == geometry::geoOk && std::fabs(p.values[k]) >= limits[k % columns]) return true;
    return false;
  }

  // Drops the second of two equal points, as where one segment ends and the next begins. Positions
  // may differ by 0.001 and values by the column's floor, but the statuses must agree exactly.
  bool repeatsLast(const LinePoint& p) const {
    if (!havePrinted || std::fabs(p.position - lastPrinted.position) > 0.001f) return false;
    for (int32_t k = 0; k < total; ++k) {
      if (p.statuses[k] != lastPrinted.statuses[k]) return false;
      if (p.statuses[k] == geometry::geoOk && std::fabs(p.values[k] - lastPrinted.values[k]) > floors[k % columns])
        return false;
    }
    return true;
  }

  // Whether value k of the point is one of the line's extremes.
  bool isExtremeValue(const LinePoint& p, int32_t k) const {
    if (p.statuses[k] != geometry::geoOk || marks[k % columns]) return false;
    const float f = floors[k % columns];
    const float v = p.values[k];
    // Values within the floor of zero are no extremes, so a line that is zero throughout gets
    // none. Written as a negation, the test also rejects a NaN.
    if (!(std::fabs(v) > f)) return false;
    const geometry::Interval& r = lineRanges[k % columns];
    // With absolute extremes only the larger magnitude counts: for a range of -8 to 5, -8
    // qualifies and 5 does not, whereas 8 would qualify as well as -8. Without the option both -8
    // and 5 are extremes.
    if (optionFlags() & FORMAT_ABSOLUTE_EXTREMES) {
      const float m = std::max(std::fabs(r.min), std::fabs(r.max));
      return std::fabs(std::fabs(v) - m) <= f;
    }
    return std::fabs(v - r.min) <= f || std::fabs(v - r.max) <= f;
  }
  // The range per column of the line being written, set by writeLine before selectPoints and
  // printPoint use it. Minima and maxima of an envelope are merged: minima down to -12 and maxima
  // up to 30 give -12 to 30.
  geometry::Interval lineRanges[maxLineComponents] = {};

  // Prints one point (row format 0 with its number, else row format 1).
  bool printPoint(LinePoint& p) {
    // Tested before the heading, so a line of which no point is printed leaves no heading behind.
    if (!reachesLimit(p) || repeatsLast(p)) return true;
    if (!(optionFlags() & FORMAT_NO_LINE_HEADING) && p.owner != lastHeading) {
      lastHeading = p.owner;
      if (!writeLineHeading(file, optionFlags(), p.owner)) return false;
    }
    auto& row = rowScratch();
    // Cell 0 is the position and the quantities follow from cell 1, which is why the row scratch
    // is reserved for columns + 1.
    row.first()[0] = p.position;
    row.second()[0] = ROW_VALUE_VALID;
    const bool mark = (p.flags & LINE_POINT_EXTREME) && (optionFlags() & FORMAT_MARK_EXTREMES);
    for (int32_t k = 0; k < columns; ++k) {
      row.first()[1 + k] = p.values[k];
      row.second()[1 + k] = uint32_t(p.statuses[k]);
      if (mark && isExtremeValue(p, k)) row.second()[1 + k] |= ROW_VALUE_MARKED;
    }
    const bool numbered = p.number > 0;
    bool printed = printRow(file, format, numbered ? 0 : 1, numbered ? &p.number : nullptr, numbered ? 1 : 0,
                            row.first(), columns + 1, row.second());
    if (printed && total > columns) {
      // An envelope: the maxima in a row of their own under the minima.
      for (int32_t k = 0; k < columns; ++k) {
        row.first()[1 + k] = p.values[columns + k];
        row.second()[1 + k] = uint32_t(p.statuses[columns + k]);
        if (mark && isExtremeValue(p, columns + k)) row.second()[1 + k] |= ROW_VALUE_MARKED;
      }
      // The maxima row starts at cell 1: the position and the number belong to the minima row
      // above it.
      printed = printMaximaRow(file, format, row.first() + 1, columns, row.second() + 1);
    }
    lastPrinted = p;
    havePrinted = true;
    callBusyFunction();
    return printed;
  }

  // The points of one line, chosen by the options.
  bool writeLine(GeoGroup* line) {
    LinePoints& lp = linePoints();
    // Resets only the count, so the buffer grown by earlier lines is used again.
    lp.count = 0;
    full = false;
    // The visit takes a plain function and one pointer, so the writer and the line travel together
    // in this pair; the line becomes the owner of each point and thereby its heading.
    std::pair<Writer*, GeoGroup*> context{this, line};
    line->visitMembers(
        [](Geometric* member, void* data) -> bool {
          auto& c = *static_cast<std::pair<Writer*, GeoGroup*>*>(data);
          Writer& w = *c.first;
          if (!member->isKindOf(geometry::LineSegment::desc)) return true;
          const auto* s = static_cast<const geometry::LineSegment*>(member);
          const float at[2] = {s->startParameter(), s->endParameter()};
          const geometry::Point* ends[2] = {s->start, s->end};
          for (int e = 0; e < 2; ++e) {
            LinePoint p;
            const Got got = w.take(ends[e], at[e], c.second, p);
            if (got == Got::Stop) {
              w.stopped = true;
              return false;
            }
            if (got == Got::None) continue;
            if (appendGrowing(linePoints().items, linePoints().count, p, pointGrowth) < 0) {
              w.full = true;
              return false;
            }
          }
          return true;
        },
        &context, true, false);
    // Nothing of the line has been printed yet, so a line that could not be read completely leaves
    // no partial rows.
    if (stopped || full) return false;
    // Taken only after the last append, since growing the buffer may move its items.
    LinePoint* points = lp.data();
    const int32_t n = lp.count;
    for (int32_t k = 0; k < total; ++k) lineRanges[k] = geometry::Interval{};
    for (int32_t i = 0; i < n; ++i) {
      widen(points[i]);
      for (int32_t k = 0; k < total; ++k)
        if (points[i].statuses[k] == geometry::geoOk)
          lineRanges[k % columns] =
              geometry::Interval::hull(lineRanges[k % columns], geometry::Interval(points[i].values[k], points[i].values[k]));
    }
    // The spread of each column over the whole line, against which optimiseLineSegment measures
    // the percentage deviation; a column without valid values gets 0.
    for (int32_t k = 0; k < columns; ++k) ranges[k] = lineRanges[k].empty ? 0 : lineRanges[k].max - lineRanges[k].min;
    // Without options there is no selection, and each point goes to printPoint, where limits and
    // repetition still apply.
    if (options) selectPoints(points, n);
    for (int32_t i = 0; i < n; ++i)
      if ((!options || (points[i].flags & LINE_POINT_SELECTED)) && !printPoint(points[i])) return false;
    return true;
  }

  bool hasValid(const LinePoint& p) const {
    for (int32_t k = 0; k < total; ++k)
      if (p.statuses[k] == geometry::geoOk) return true;
    return false;
  }

  // Splits the line into stretches that each end at a numbered point or at the end of the line,
  // and flags the points to print in each. Numbers 5, 0, 0, 7 give the stretches 0 to 0 and 1 to
  // 3. The order of the steps matters: boundary points come first so that selectExtremes can reuse
  // them, and the intermediate ones last.
  void selectPoints(LinePoint* points, int32_t n) {
    const uint32_t selection = options->printSelection;
    const uint32_t mode = (selection & TABLE_PRINT_MODE_MASK) >> TABLE_PRINT_MODE_SHIFT;
    for (int32_t begin = 0; begin < n;) {
      int32_t end = begin;
      while (end < n - 1 && points[end].number <= 0) ++end;
      if (selection & TABLE_PRINT_BOUNDARY)
        for (int32_t i = begin; i <= end; ++i)
          if (points[i].number > 0) points[i].flags |= LINE_POINT_BOUNDARY;
      if (selection & TABLE_PRINT_EXTREMES) selectExtremes(points, begin, end);
      if (selection & TABLE_PRINT_INTERMEDIATE) {
        if (mode == 0) {
          for (int32_t i = begin; i <= end; ++i)
            if (hasValid(points[i])) points[i].flags |= LINE_POINT_INTERMEDIATE;
        } else if (mode == 1) {
          int32_t first = begin, last = end;
          while (first <= end && !hasValid(points[first])) ++first;
          while (last >= first && !hasValid(points[last])) --last;
          // The first and last valid points anchor the interpolation and are always kept. Only
          // columns values are passed on, so for an envelope the minima alone decide which points
          // between them are added.
          if (first <= last) {
            for (int32_t i : {first, last})
              if (!(points[i].flags & LINE_POINT_SELECTED)) points[i].flags |= LINE_POINT_INTERMEDIATE;
            optimiseLineSegment(points, first, last, ranges, floors, columns, *options, marks);
          }
        }
        // Mode 2 (an interpolation grid from the origin and the spacing)
        // adds no points.
      }
      begin = end + 1;
    }
  }

  // Flags the points of a stretch that carry an extreme of the whole line, for each value
  // including the maxima of an envelope. A stretch that does not reach the line's extreme gets
  // none.
  void selectExtremes(LinePoint* points, int32_t begin, int32_t end) {
    for (int32_t k = 0; k < total; ++k) {
      const float f = floors[k % columns];
      for (int32_t i = begin; i <= end; ++i) {
        if (!isExtremeValue(points[i], k)) continue;
        int32_t chosen = i;
        // An already selected point with the same value, within the floor, takes the flag instead.
        // On a plateau of 5, 5, 5 whose last point is a selected boundary, that point alone
        // becomes the extreme and no extra rows appear.
        for (int32_t j = begin; j <= end; ++j)
          if ((points[j].flags & LINE_POINT_SELECTED) && points[j].statuses[k] == geometry::geoOk &&
              std::fabs(points[j].values[k] - points[i].values[k]) <= f) {
            chosen = j;
            break;
          }
        points[chosen].flags |= LINE_POINT_EXTREME;
      }
    }
  }

  // A single segment: its two end points.
  bool writeSegment(const geometry::LineSegment* s) {
    if (feview::leftOutOfGroup(s->owner(), concrete)) return true;
    const float at[2] = {s->startParameter(), s->endParameter()};
    const geometry::Point* ends[2] = {s->start, s->end};
    for (int e = 0; e < 2; ++e) {
      LinePoint p;
      const Got got = take(ends[e], at[e], s->owner(), p);
      if (got == Got::Stop) {
        stopped = true;
        return false;
      }
      if (got == Got::None) continue;
      widen(p);
      if (!printPoint(p)) return false;
    }
    return true;
  }

  // The return value steers the traversal. A finished line answers 0 instead of traverseEnter, so
  // that its segments are not met again as single ones, while a group that is no line is entered.
  static int32_t visitRow(Geometric* member, void* data) {
    auto& w = *static_cast<Writer*>(data);
    if (member->isKindOf(geometry::LineSegment::desc)) {
      if (!w.writeSegment(static_cast<const geometry::LineSegment*>(member))) {
        // A stop caused by a value's error status is already recorded in stopped; ok is cleared
        // only for a failure in printing.
        if (!w.stopped) w.ok = false;
        return GeoGroup::traverseAbort;
      }
      return 0;
    }
    if (!isLine(member)) return member->asGroup() ? GeoGroup::traverseEnter : 0;
    if (feview::leftOutOfGroup(member, w.concrete)) return 0;
    if (w.lineFilter) {
      const int32_t answer = w.lineFilter(member, w.userData);
      // An answer with one of these bits goes straight back to the traversal and the line is not
      // written; with none of them set the line is written as usual.
      if (answer & 0x1003) return answer;
    }
    if (!w.writeLine(member->asGroup())) {
      if (!w.stopped && !w.full) w.ok = false;
      return GeoGroup::traverseAbort;
    }
    return 0;
  }
};

}  // namespace

// A line without a number or a name simply gets no heading, which counts as success; only a failed
// write returns false. The parts are joined as owner, name and title with colons between them, and
// an owner without number or name is left out along with its colon.
bool writeLineHeading(FILE* file, uint32_t optionFlags, Geometric* line) {
  if (!file || !line || (optionFlags & FORMAT_NO_LINE_HEADING)) return true;
  char name[81] = "";
  if (line->number() <= 0 || !line->displayName(name, sizeof name) || !*name) return true;
  char ownerName[81] = "";
  Geometric* owner = line->owner();
  const bool ownerNamed = owner && owner->number() > 0 && owner->displayName(ownerName, sizeof ownerName) && *ownerName;
  const std::string ownerPart = ownerNamed ? std::string(ownerName) + ": " : std::string();
  const char* title = line->title() ? line->title() : "";
  return std::fprintf(file, " \xCE{\xCER0xf00} \xCE" "b%s%s%s\xCEr%s\n", ownerPart.c_str(), name, *title ? ": " : "",
                      title) >= 0;
}

// Keeps the point that strays furthest from the straight line between from and to, then treats
// both halves the same way until all points lie within tolerance. Only inner points are flagged;
// the caller selects the two ends. Columns marked as skipped hold sets of marks, for which
// interpolation has no meaning.
void optimiseLineSegment(LinePoint* points, int32_t from, int32_t to, const float* ranges, const float* floors,
                         int32_t count, const LineTableOptions& options, const bool* skipped) {
  const float tol = std::max(std::fabs(options.absoluteDeviation), 0.001f);
  count = std::min(count, maxLineComponents);
  float u[maxLineComponents];
  // The tolerance per column is the largest of the absolute deviation (at least 0.001), the
  // column's floor and the percentage of the line's range: a range of 40 and 5 percent give 2.
  // Being at least 0.001, it can serve as a divisor below.
  for (int32_t k = 0; k < count; ++k)
    u[k] = std::max({tol, floors[k], ranges[k] * std::fabs(options.percentageDeviation) / 100.0f});
  while (to - from > 1) {
    const LinePoint& a = points[from];
    const LinePoint& b = points[to];
    const float span = b.position - a.position;
    int32_t best = -1;
    float bestRatio = 1;
    for (int32_t i = from + 1; i < to; ++i) {
      const LinePoint& p = points[i];
      // Two ends at the same position would divide by zero; the point is then compared with the
      // mean of their values.
      const float w = span != 0 ? (p.position - a.position) / span : 0.5f;
      for (int32_t k = 0; k < count; ++k) {
        if ((skipped && skipped[k]) || p.statuses[k] != geometry::geoOk || a.statuses[k] != geometry::geoOk ||
            b.statuses[k] != geometry::geoOk)
          continue;
        const float interpolated = a.values[k] + w * (b.values[k] - a.values[k]);
        // Dividing by the tolerance makes columns of different size comparable. Between ends of 0
        // and 10, a value of 8 halfway deviates by 3 from 5; with a tolerance of 2 the ratio is
        // 1.5, above 1, so the point is kept.
        const float ratio = std::fabs(p.values[k] - interpolated) / u[k];
        if (ratio > bestRatio) {
          bestRatio = ratio;
          best = i;
        }
      }
    }
    if (best < 0) return;
    points[best].flags |= LINE_POINT_INTERMEDIATE;
    // The left half is handled by recursion and the right half by the loop, which goes on from the
    // point just kept.
    optimiseLineSegment(points, from, best, ranges, floors, count, options, skipped);
    from = best;
  }
}

bool writeLineTable(FILE* file, TableFormat* format, const geometry::ComponentIdList& components, int32_t columns,
                    GeoGroup* group, TableNodeValues nodeValues, const LineTableOptions* options,
                    TableLineFilter lineFilter, intptr_t userData, const geometry::Box2D* clip) {
  if (!file || !format || !group || !nodeValues || !components.codes || columns <= 0) return false;
  // Limited to the fixed arrays of Writer and LinePoint and to the components given; all later
  // loops rely on this.
  columns = std::min({columns, components.count, maxLineComponents});
  // Twice as many components as columns mean an envelope: 3 columns with 6 components give 6
  // values per point, with 5 components only 3.
  const int32_t total = std::min(components.count >= 2 * columns ? 2 * columns : columns, maxLineComponents);
  auto& limitPair = limitScratch();
  auto& floorPair = floorScratch();
  if (!limitPair.reserve(columns) || !floorPair.reserve(columns) || !rowScratch().reserve(columns + 1)) return false;

  Writer w{file, format, components, columns, total, nodeValues, options, lineFilter, userData, clip};
  w.limits = limitPair.first();
  w.maxAbs = limitPair.second();
  w.floors = floorPair.first();
  w.ranges = floorPair.second();
  w.acc = geometry::IntervalList(columns, 0);
  // Settled before the first visit, so that limits, rows and extremes leave out the same rigid
  // links.
  w.concrete = feview::holdsConcreteBar(group);
  for (int32_t k = 0; k < columns; ++k) w.marks[k] = components.codes[k] == feview::stationMarksCode;
  const uint32_t optionFlags = options ? options->optionFlags : 0;
  const float percent = options ? options->limitPercent : 0;
  const float absolute = options ? options->limitAbsolute : 0;

  // Name cells: the cut's description or the group's name, the result set,
  // the print limits.
  int32_t section = 1, cell = 0;
  if (group->isKindOf(feview::FEViewLineCut::desc) && TableFormat::cellRef(format, 0, section, cell))
    fillCutDescriptionCell(format, uint32_t(section), cell, group);
  else
    fillObjectNameCell(format, group);
  fillLayerNameCell(format);
  fillLimitsCell(format, percent, absolute);

  std::fill_n(w.maxAbs, columns, 0.0f);
  const bool scanned = group->visitMembers(Writer::maxAbsOf, &w, true, false);
  // The stricter of the two limits applies: a largest value of 200 with 10 percent gives 20, and
  // an absolute limit of 25 raises that to 25. The floor, here 0.02, is the difference below which
  // two values of the column count as equal.
  for (int32_t k = 0; k < columns; ++k) {
    float limit = percent > 0 ? w.maxAbs[k] * percent / 100.0f : 0;
    if (absolute > 0) limit = std::max(limit, absolute);
    w.limits[k] = limit;
    w.floors[k] = 0.0001f * w.maxAbs[k];
    w.ranges[k] = 0;
  }

  // A format whose extreme lines have room for the position gets the
  // range of the positions there (the shipped formats leave it blank).
  const bool withPosition = !(optionFlags & FORMAT_NO_POSITION_EXTREMES);
  const int32_t extremes = columns + (withPosition ? 1 : 0);
  formatExtremeLines(format, extremes, nullptr, nullptr);
  w.ok = format->writeHeader(file, nullptr);
  kestravo::showBusyDisplay("", 20);
  // Skipped when the first visit was cut short, since the limits would then rest on part of the
  // values; the table still gets its end, but the result is false.
  if (w.ok && scanned) group->traverse(Writer::visitRow, &w);
  kestravo::hideBusyDisplay();

  // The local arrays hold maxExtremeColumns entries, so a wider table does not get its extremes
  // filled in here.
  if (extremes <= maxExtremeColumns) {
    float lo[maxExtremeColumns] = {}, hi[maxExtremeColumns] = {};
    // When the position is shown it takes entry 0 and the quantities move up by one.
    const int32_t at = withPosition ? 1 : 0;
    const geometry::IntervalList& taken = w.acc;
    if (withPosition && !w.positions.empty) {
      lo[0] = w.positions.min;
      hi[0] = w.positions.max;
    }
    taken.copyBounds(lo + at, hi + at, columns, 0);
    bool empty[maxExtremeColumns] = {};
    emptyColumns(taken, empty + at, columns, 0);
    formatExtremeLines(format, extremes, lo, hi, empty);
  }
  // Runs after an aborted traversal too, so the table is ended in any case, while the return value
  // reports the failure.
  const bool ended = format->writeEnd(file);
  return w.ok && ended && scanned && !w.stopped && !w.full;
}

}  // namespace ui
