/*
 * Writes the result curves along a line as a text block, and holds the properties that bind a line
 * to a list of curves. The writer first checks that some curve has values, then collects the
 * line's segments once, since every curve is printed over the same segments. Curve ranges are
 * worked out in one pass and printed in a second, because a later curve can still widen the range
 * of the curve it shares a scale with. Table format cells are filled just before the heading that
 * prints them. A failed write is remembered and silences the output that follows.
 */
#include "kestravo/ui/xy_plot.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "kestravo/feview/layer.h"
#include "kestravo/feview/position.h"
#include "kestravo/feview/frame_beams.h"
#include "kestravo/geometry/geo_group.h"
#include "kestravo/geometry/line_segment.h"
#include "kestravo/geometry/points.h"
#include "kestravo/core/strings.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/toolkit/error.h"
#include "kestravo/ui/cut_description.h"
#include "kestravo/ui/garrays.h"
#include "kestravo/ui/table_format.h"
#include "kestravo/ui/tree_views.h"

namespace ui {

namespace {

// ---- segments ----

struct Segment {
  // Borrowed from the line; the end points are read through it again for each curve, so the line
  // must not change while the block is written.
  const geometry::LineSegment* segment;
  float startParameter, endParameter;
  int32_t startMark, endMark;
};

// Value of component 2 at a point, truncated toward zero.
int32_t markAt(const geometry::Point* p) {
  int32_t status = geometry::geoNoValue;
  const float v = p->valueAt(&status, 2, 0);
  // The clamp keeps the value inside the int32_t range before the cast, and a value that is not
  // finite becomes 0. So 3.7 gives 3, -3.7 gives -3 and 5e9 gives 2000000000.
  return std::isfinite(v) ? int32_t(std::trunc(std::clamp(v, -2e9f, 2e9f))) : 0;
}

// The line's segments in a growable array: 100 slots at first, 100 more
// whenever it is full; a segment that finds no room is dropped.
constexpr int32_t segmentGrowth = 100;

// The array may have more slots than segments, so loops must run over begin() to end(), which stop
// at count, and not over the array's own size.
struct SegmentList {
  geometry::GArray<Segment> items{"GArray(XYPlotLineSegment)"};
  int32_t count = 0;
  bool concrete = false;  // the line's rigid links are left out (feview::leftOutOfGroup)
  float xMin = 0, xMax = 0;
  const Segment* begin() const { return items.items(); }
  const Segment* end() const { return items.items() + count; }
};

// Visitor for the line's members; data is the SegmentList. It returns true on every path, also for
// members it skips or cannot store.
bool collectSegment(geometry::Geometric* member, void* data) {
  if (!member->isKindOf(geometry::LineSegment::desc)) return true;
  auto& list = *static_cast<SegmentList*>(data);
  const auto* s = static_cast<const geometry::LineSegment*>(member);
  if (feview::leftOutOfGroup(s->owner(), list.concrete)) return true;
  const Segment seg{s, s->startParameter(), s->endParameter(), markAt(s->start), markAt(s->end)};
  // A dropped segment returns before the x range is touched, so the range covers just the segments
  // that are printed.
  if (appendGrowing(list.items, list.count, seg, segmentGrowth) < 0) return true;
  // The first stored segment sets the range outright. Merging it with the initial zeros would turn
  // a line from 5 to 8 into 0 to 8.
  if (list.count == 1) {
    list.xMin = seg.startParameter;
    list.xMax = seg.endParameter;
  } else {
    list.xMin = std::min(list.xMin, seg.startParameter);
    list.xMax = std::max(list.xMax, seg.endParameter);
  }
  return true;
}

// ---- ranges ----

bool hasParts(const CurveRecord* c) { return c->flags & CURVE_HAS_PARTS; }

// While shown is false the curve has no values and gets no plot, whatever min and max hold.
struct Range {
  float min = 0, max = 0;
  bool shown = false;
};

Range simpleRange(geometry::GeoGroup* line, const CurveRecord* c) {
  int32_t status = geometry::geoNoValue;
  const geometry::Interval iv = line->valueRange(&status, c->code, 0);
  Range r{iv.min, iv.max, status == geometry::geoOk};
  // The fixed bounds only widen: a lower bound of -1 turns 2..5 into -1..5, while a lower bound of
  // 3 leaves it as it is.
  if (c->flags & CURVE_FIXED_MIN) r.min = std::min(r.min, c->lowerBound);
  if (c->flags & CURVE_FIXED_MAX) r.max = std::max(r.max, c->upperBound);
  // Makes a one-sided range from the larger absolute value, after the bounds so that they count
  // too: -3..5 becomes 0..5, or -5..0 with the negative bit, which wins when both bits are set.
  if (c->flags & (CURVE_RANGE_POSITIVE | CURVE_RANGE_NEGATIVE)) {
    const float m = std::max(std::fabs(r.min), std::fabs(r.max));
    r.min = c->flags & CURVE_RANGE_NEGATIVE ? -m : 0;
    r.max = c->flags & CURVE_RANGE_NEGATIVE ? 0 : m;
  }
  return r;
}

// The curve's own range: of its parts that have values, for a curve with parts.
Range curveRange(geometry::GeoGroup* line, const CurveRecord* c) {
  Range r;
  if (!hasParts(c)) {
    r = simpleRange(line, c);
  } else {
    for (const CurveRecord* part : c->parts) {
      if (!part) continue;
      const Range p = simpleRange(line, part);
      if (!p.shown) continue;
      // The first part with values replaces the initial zeros, and later ones widen the result:
      // parts 2..4 and 3..6 give 2..6, not 0..6.
      r.min = r.shown ? std::min(r.min, p.min) : p.min;
      r.max = r.shown ? std::max(r.max, p.max) : p.max;
      r.shown = true;
    }
  }
  // Each part's range has already been shaped by the part's own flags; here the flags of the curve
  // itself act on the combined range.
  applyRangeFlags(c, &r.min, &r.max);
  return r;
}

// The first earlier curve of the same scale group, for curves that share a
// range or a span; -1 when there is none.
int leaderOf(const std::span<const CurveRecord* const> curves, size_t i) {
  // The curve must not be null. The leader is the first curve with the code and so has no earlier
  // match, which means a leader never follows another leader and one lookup is enough.
  if (!(curves[i]->flags & (uint32_t(CURVE_COMMON_RANGE) | CURVE_COMMON_SPAN))) return -1;
  for (size_t k = 0; k < i; ++k)
    if (curves[k] && curves[k]->referenceCode == curves[i]->referenceCode) return int(k);
  return -1;
}

// ---- writing ----

struct Writer {
  // File, line and segments are borrowed and must outlive the writer; it closes nothing.
  FILE* file;
  geometry::GeoGroup* line;
  const SegmentList& segments;
  // Drops to false at the first failed write and stays there; later prints then do nothing, so
  // callers need to test it only once at the end.
  bool ok = true;

  void print(const char* format, auto... args) {
    if (ok && std::fprintf(file, format, args...) < 0) ok = false;
  }
  void heading(const TableFormat* format) {
    if (format)
      ok = ok && format->writeCounts(file);
    else
      print("0 0 0\n");
  }

  // A curve's heading block with its value cells, its option word and its
  // values at the segments' ends.
  void curve(const CurveRecord* c) {
    TableFormat* format = c->formatName ? TableFormat::find(c->formatName) : nullptr;
    // Must come before the heading, which prints the cells from the format.
    if (format) fillCurveCells(format, c);
    heading(format);
    print("0x%x\n", unsigned(c->flags));
    // Matches the -m..0 range that simpleRange makes for this bit: with a range of -5..0 a value
    // of 5 is written as -5.
    const float sign = c->flags & CURVE_RANGE_NEGATIVE ? -1.0f : 1.0f;
    for (const Segment& s : segments) {
      // The status is reset for each read but not tested afterwards. Each segment gets its line
      // even where a point has no value, so the number of lines agrees with the segment count
      // printed at the top of the block.
      int32_t status = geometry::geoNoValue;
      const float a = s.segment->start->valueAt(&status, c->code, 0);
      status = geometry::geoNoValue;
      const float b = s.segment->end->valueAt(&status, c->code, 0);
      print("%.6g %.6g\n", double(sign * a), double(sign * b));
    }
  }

  // Slot k is looked up with section 2 and cell k as the starting reference, which cellRef takes
  // by reference together with the format. Slots 0 to 3 take minimum, maximum, mean and integral.
  void fillCurveCells(TableFormat* format, const CurveRecord* c) {
    int32_t sections[4], cells[4];
    bool exists[4];
    for (int k = 0; k < 4; ++k) {
      sections[k] = 2;
      cells[k] = k;
      exists[k] = TableFormat::cellRef(format, k, sections[k], cells[k]);
      // Cleared even if no fill bit is set, so that a format used for an earlier curve does not
      // show that curve's numbers here.
      if (exists[k]) format->clearCell(uint32_t(sections[k]), cells[k]);
    }
    if ((exists[0] || exists[1]) && (c->flags & (CURVE_FILL_MIN | CURVE_FILL_MAX))) {
      int32_t status = geometry::geoNoValue;
      // The cells get the line's plain value range, without the fixed bounds, the one-sided range
      // or the sign change that the diagram itself uses.
      const geometry::Interval iv = line->valueRange(&status, c->code, 0);
      if (exists[0] && (c->flags & CURVE_FILL_MIN)) format->formatCell(uint32_t(sections[0]), cells[0], double(iv.min));
      if (exists[1] && (c->flags & CURVE_FILL_MAX)) format->formatCell(uint32_t(sections[1]), cells[1], double(iv.max));
    }
    if ((exists[2] || exists[3]) && (c->flags & (CURVE_FILL_INTEGRAL | CURVE_FILL_MEAN))) {
      const geometry::IntegralResult in = line->integral(c->code, 0);
      // A line of zero measure gets a mean of 0 instead of a division by zero; an integral of 12
      // over a measure of 4 gives 3.
      const double mean = in.measure != 0 ? double(in.integral) / in.measure : 0.0;
      if (exists[2] && (c->flags & CURVE_FILL_MEAN)) format->formatCell(uint32_t(sections[2]), cells[2], mean);
      if (exists[3] && (c->flags & CURVE_FILL_INTEGRAL))
        format->formatCell(uint32_t(sections[3]), cells[3], double(in.integral));
    }
  }
};

uint32_t styleWord(uint32_t options) {
  // The start value shares no bit with the added ones, so the additions act like setting bits:
  // CURVE_STYLE_1 with CURVE_STYLE_4000 gives 0x4039.
  uint32_t style = 0x38;
  if (options & CURVE_STYLE_1) style += 1;
  if (options & CURVE_STYLE_2) style += 2;
  if (options & CURVE_STYLE_4) style += 4;
  if (options & CURVE_STYLE_2000) style += 0x2000;
  if (options & CURVE_STYLE_4000) style += 0x4000;
  return style;
}

// The object cell (slot 0) and the result-set cell (slot 1) of the set's heading.
void fillHeadingCells(TableFormat* format, geometry::GeoGroup* line) {
  // Starting references for cellRef, which takes both by reference; they have to be set again
  // before each further lookup.
  int32_t section = 1, cell = 0;
  if (line->isKindOf(feview::FEViewLineCut::desc) && TableFormat::cellRef(format, 0, section, cell)) {
    fillCutDescriptionCell(format, uint32_t(section), cell, line);
  } else {
    section = 1;
    cell = 0;
    if (TableFormat::cellRef(format, 0, section, cell)) {
      char name[81];
      // A line without a positive number or a name has its cell cleared, so the text of an earlier
      // diagram does not stay in the format.
      if (line->number() > 0 && line->displayName(name, sizeof name) && *name) {
        int32_t status = geometry::geoNoValue;
        const double value = line->value(&status, 1, 0);
        format->formatCell(uint32_t(section), cell, name, line->title(), value);
      } else {
        format->clearCell(uint32_t(section), cell);
      }
    }
  }
  section = 2;
  cell = 0;
  if (!TableFormat::cellRef(format, 1, section, cell)) return;
  const feview::FEViewLayer* set = kestravo::viewerState().currentResultSet;
  char composed[201];
  if (set && set->composeName(composed, sizeof composed) > 0 && *composed)
    format->formatCell(uint32_t(section), cell, composed, set->title());
  else
    format->clearCell(uint32_t(section), cell);
}

}  // namespace

// ---- properties ----

XYPlotProps::XYPlotProps(const char* text, int32_t stale, int32_t opt)
    : flags(stale), option(opt), name_(kestravo::copyString(text ? text : "")) {}

// The name is duplicated because each object frees its own in the destructor; group and list are
// shared pointers that this class does not free.
XYPlotProps::XYPlotProps(const XYPlotProps& other)
    : flags(other.flags),
      option(other.option),
      group(other.group),
      components(other.components),
      name_(kestravo::copyString(other.name_)) {}

XYPlotProps& XYPlotProps::operator=(const XYPlotProps& other) {
  if (this == &other) return *this;
  setName(other.name_);
  // The tree belongs to the list bound until now; componentTree makes a new one for the copied
  // list when asked.
  tree_.drop();
  flags = other.flags;
  option = other.option;
  group = other.group;
  components = other.components;
  return *this;
}

XYPlotProps::~XYPlotProps() { kestravo::freeCopiedString(name_); }

void XYPlotProps::setName(const char* text) {
  // Copied before the old name is freed, so that text may be this object's own name.
  char* copy = kestravo::copyString(text ? text : "");
  kestravo::freeCopiedString(name_);
  name_ = copy;
}

void XYPlotProps::bindList(ViewSelectionList* list) {
  // Has to compare before components is overwritten. Binding the same list again keeps the tree.
  if (list != components) tree_.drop();
  components = list;
}

void XYPlotProps::update(geometry::GeoGroup* g, ViewSelectionList* list) {
  if (!g || !list) toolkit::raiseNullPointer("XYPlotProps::update(...)");
  bindList(list);
  group = g;
  flags &= ~STALE;
}

void XYPlotProps::update(geometry::GeoGroup* g) {
  if (!g) toolkit::raiseNullPointer("XYPlotProps::update(...)");
  group = g;
  flags &= ~STALE;
}

void XYPlotProps::update(ViewSelectionList* list) {
  if (!list) toolkit::raiseNullPointer("XYPlotProps::update(...)");
  bindList(list);
  flags &= ~STALE;
}

void XYPlotProps::refresh(unsigned) {
  // Needs both pointers, unlike the update calls with one argument, which clear the bit without
  // looking at the other pointer. The argument has no effect.
  if (group && components) flags &= ~STALE;
}

ViewTree* XYPlotProps::componentTree() { return tree_.of(components, 0x3000); }

// ---- values ----

bool groupContainsAny(geometry::GeoGroup* group, const CurveRecord* curve) {
  if (!group || !curve) return false;
  if (!hasParts(curve)) {
    int32_t status = geometry::geoNoValue;
    // Only the status matters here; the interval itself is dropped.
    group->valueRange(&status, curve->code, 0);
    return status == geometry::geoOk;
  }
  return std::any_of(curve->parts.begin(), curve->parts.end(),
                     [&](const CurveRecord* part) { return part && groupContainsAny(group, part); });
}

int32_t countComponentsWithValues(geometry::GeoGroup* group, const LineGraphicsLink* set) {
  if (!group || !set) return 0;
  // Null entries in the set are not counted, because groupContainsAny answers false for them.
  return int32_t(std::count_if(set->curves.begin(), set->curves.end(),
                               [&](const CurveRecord* c) { return groupContainsAny(group, c); }));
}

int32_t rowComponentsWithValues(geometry::GeoGroup* group, const ViewSelectionListRow* row) {
  return countComponentsWithValues(group, linkRecord<LineGraphicsLink>(row));
}

void setPrintToSelection(int value) { kestravo::viewerState().printToSelection = value; }
int printsToSelection() { return kestravo::viewerState().printToSelection; }

void applyRangeFlags(const CurveRecord* c, float* min, float* max) {
  if (!c || !min || !max) return;
  if (c->flags & CURVE_FIXED_MIN) *min = std::min(*min, c->lowerBound);
  if (c->flags & CURVE_FIXED_MAX) *max = std::max(*max, c->upperBound);
  // The order matters: zero is included first and the result is then made symmetric, so 2..5
  // becomes 0..5 and then -5..5. A range that misses zero lies wholly on one side of it, so at
  // most one end moves.
  if (c->flags & CURVE_INCLUDE_ZERO) {
    if (*min > 0)
      *min = 0;
    else if (*max < 0)
      *max = 0;
  }
  if (c->flags & CURVE_SYMMETRIC) {
    const float a = std::max(std::fabs(*min), std::fabs(*max));
    *min = -a;
    *max = a;
  }
}

// ---- the block ----

bool writeXYPlotFile(FILE* file, geometry::Geometric* lineObject, const ViewSelectionListRow* row) {
  if (!file || !lineObject) return false;
  geometry::GeoGroup* line = lineObject->asGroup();
  // A positive count also shows that the row has a set, which is why set is used below without a
  // null test.
  if (!line || rowComponentsWithValues(line, row) <= 0) return true;
  const LineGraphicsLink* set = linkRecord<LineGraphicsLink>(row);
  TableFormat* format = set && set->formatName ? TableFormat::find(set->formatName) : nullptr;

  SegmentList segments;
  // Must be set before the walk, since collectSegment reads it for each member.
  segments.concrete = feview::holdsConcreteBar(line);
  line->visitMembers(collectSegment, &segments, true, false);
  Writer w{file, line, segments};
  if (format) fillHeadingCells(format, line);
  w.print("#SHOWXYPLOT\n");
  w.heading(format);
  w.print("%d %.2f %.2f %.2f\n", 0, 0.0, 0.0, 0.0);
  w.print("%d %.6g %.6g\n", int(segments.count), double(segments.xMin), double(segments.xMax));
  for (const Segment& s : segments)
    w.print("%d %.6g %d %.6g\n", s.startMark, double(s.startParameter), s.endMark, double(s.endParameter));
  if (set->curves.empty()) {
    w.print("0 0\n");
    return w.ok;
  }

  const auto curves = set->curves;
  // Both vectors run parallel to curves. A null curve keeps an unshown range and no leader, so the
  // second loop passes over it.
  std::vector<Range> ranges(curves.size());
  std::vector<int> leaders(curves.size(), -1);
  int shown = 0;
  for (size_t i = 0; i < curves.size(); ++i) {
    if (!curves[i]) continue;
    ranges[i] = curveRange(line, curves[i]);
    // This count is printed ahead of the plots, so the second loop must skip exactly the curves
    // that are not counted here.
    shown += ranges[i].shown;
    leaders[i] = leaderOf(curves, i);
    if (leaders[i] < 0) continue;
    // Only the leader's entry is widened. The curve keeps its own range, whose centre the second
    // loop still needs for a common span.
    Range& lead = ranges[size_t(leaders[i])];
    const Range& own = ranges[i];
    // For a common range the leader collects the union: 0..4 and 2..9 give 0..9.
    if (curves[i]->flags & CURVE_COMMON_RANGE) {
      lead.min = std::min(lead.min, own.min);
      lead.max = std::max(lead.max, own.max);
    } else if (std::fabs(own.max - own.min) > std::fabs(lead.max - lead.min)) {
      // For a common span the leader grows about its own centre: 0..4 next to a curve of 10..20
      // becomes -3..7. A leader whose maximum lies below its minimum gets a negative span and so
      // stays reversed: 4..0 becomes 7..-3.
      const float span = lead.max < lead.min ? -std::fabs(own.max - own.min) : std::fabs(own.max - own.min);
      const float centre = (lead.min + lead.max) / 2;
      lead.min = centre - span / 2;
      lead.max = centre + span / 2;
    }
  }

  w.print("0x%x %d\n", unsigned(set->plotWord), shown);
  for (size_t i = 0; i < curves.size(); ++i) {
    const CurveRecord* c = curves[i];
    if (!c || !ranges[i].shown) continue;
    Range r = ranges[i];
    // By now the leaders have seen all their followers, so their ranges are final.
    if (leaders[i] >= 0) {
      const Range& lead = ranges[size_t(leaders[i])];
      if (c->flags & CURVE_COMMON_RANGE) {
        r.min = lead.min;
        r.max = lead.max;
      } else {
        // The curve takes the leader's span but keeps its own centre: with a leader of -3..7, a
        // curve of 1..2 is drawn over -3.5..6.5.
        const float half = (lead.max - lead.min) / 2, centre = (r.min + r.max) / 2;
        r.min = centre - half;
        r.max = centre + half;
      }
    }
    if (hasParts(c)) {
      w.heading(c->formatName ? TableFormat::find(c->formatName) : nullptr);
      // Counts the parts that are not null, the same test as in the loop below, so the number
      // announced equals the curve blocks written. Parts without values are written too.
      const int written = int(std::count_if(c->parts.begin(), c->parts.end(), [](const CurveRecord* p) { return p; }));
      w.print("0x%x %d\n", styleWord(c->flags), written);
      w.print("%.6g %.6g\n", double(r.min), double(r.max));
      for (const CurveRecord* part : c->parts)
        if (part) w.curve(part);
    } else {
      // A curve without parts is a plot holding one curve; its own format is written in its curve
      // block, so the plot's heading stays empty.
      w.print("0 0 0\n");
      w.print("0x%x 1\n", styleWord(c->flags));
      w.print("%.6g %.6g\n", double(r.min), double(r.max));
      w.curve(c);
    }
  }
  return w.ok;
}

}  // namespace ui
