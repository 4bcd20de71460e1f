/*
 * Writes contour, vector and number graphics as text records into an open job file. Each public
 * writer tests its arguments before the first print, then writes a head, an outline closed by 999
 * and value lines closed by 0. Outline and values come from member walks over the plotted group,
 * printed by the callbacks of plot_values.h. Raster values take two walks: the first fills the
 * session's value buffer, nodes may then be merged in it, and the second prints what is left.
 */
#include "tabrino/plot_jobs.h"

#include <cmath>
#include <string>
#include <vector>

#include "kestravo/feview/layer.h"
#include "kestravo/geometry/geo_group.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/contour_props.h"
#include "kestravo/ui/selection_list.h"
#include "platform/numfmt/numfmt.h"
#include "tabrino/plot_values.h"

namespace tabrino {

using geometry::Geometric;
using geometry::GeoGroup;

namespace {

const PlotJobContext emptyContext;

bool anyMember(Geometric*, void*) { return true; }

// The texts of a row's short name in order: the name, then the texts stored
// after it; empty once they run out.
std::string shortNameText(const ui::ViewSelectionListRow& row, int32_t n) {
  // Text 1 is followingText(0). A null text becomes empty because a std::string must not be built
  // from a null pointer.
  const char* text = n == 0 ? row.shortName : row.followingText(n - 1);
  return text ? text : "";
}
// The catalogue rows keep no text after the long name; the records write it
// empty.
const char* textAfterLongName(const ui::ViewSelectionListRow&) { return ""; }
const char* longName(const ui::ViewSelectionListRow& row) { return row.longName ? row.longName : ""; }

void writeOutline(FILE* job, GeoGroup& object, const geometry::ComponentIdList* components,
                  const PlotJobContext& context) {
  AreaWalk walk{job, components, context.transform};
  object.visitMembers(writeAreaValuesHook, &walk, true, false);
  std::fputs("999\n", job);
}

// Header lines up to the information field, which the caller closes.
void writeHead(FILE* job, int32_t kind, const char* plotFileName, const char* title, const char* what,
               GeoGroup& object) {
  // 0xAE opens a text field and 0xAF closes it. The last 0xAE here stays unmatched, so the
  // caller's next print must supply the rest of the information text and the closing 0xAF.
  std::fprintf(job, "#JOB\n%d %s\n\xAE%s (%s)\xAF\n\xAE", static_cast<int>(kind), plotFileName, title, what);
  writePlotInformation(job, object);
}

// Whether two collected nodes stand at the same place: within 1e-6 times the
// larger side of the box in x and in y.
bool samePlace(const PlotValueBuffer& b, int32_t i, int32_t j) {
  // A box of 200 by 50 gives a tolerance of 0.0002. If the side is 0, the <= below still accepts
  // equal coordinates.
  const float side = std::max(b.box.x1 - b.box.x0, b.box.y1 - b.box.y0);
  const float tolerance = 1e-6f * side;
  return std::fabs(b.position[2 * size_t(i)] - b.position[2 * size_t(j)]) <= tolerance &&
         std::fabs(b.position[2 * size_t(i) + 1] - b.position[2 * size_t(j) + 1]) <= tolerance;
}

// Merges each collected node into the first earlier one the test accepts;
// the later one is dropped from the writing walk.
template <class Alike>
void mergeNodes(Alike alike) {
  PlotValueBuffer& b = plotValueBuffer();
  // Holds the surviving nodes only, so a range is never folded into a node that was itself
  // dropped. Node i keeps its position while its range grows, and later calls of alike see the
  // widened range.
  std::vector<int32_t> kept;
  for (int32_t j = 0; j < b.nodeCount; ++j) {
    if (!b.collected[j]) continue;
    bool merged = false;
    for (int32_t i : kept) {
      if (!samePlace(b, i, j) || !alike(i, j)) continue;
      mergeValueRanges(b.minimumOf(i), b.maximumOf(i), b.minimumOf(j), b.maximumOf(j), b.columns);
      // lastOccurrence refuses a node whose flag is 0, which keeps the dropped node out of the
      // output.
      b.collected[j] = 0;
      merged = true;
      break;
    }
    if (!merged) kept.push_back(j);
  }
}

// Collects the raster values of the object, merges, and writes them with
// the writer in a second walk.
void writeRasterValues(FILE* job, GeoGroup& object, const geometry::ComponentIdList* components, int32_t rasterPoints,
                       int32_t kindOrOptions, const PlotJobContext& context, bool (*writer)(Geometric*, void*),
                       bool vectors, bool mergePlaces) {
  if (!reserveValueBuffer(rasterPoints, components->count)) return;
  RasterWalk walk{job, components, kindOrOptions, nodeIndexOfVertexHook, context.transform};
  // This walk counts how often each node is met and the second one counts down. Both must use the
  // same hook, group and flags, or a count might not reach 0 and its node would not be printed.
  object.visitMembers(writeGridValuesHook, &walk, true, false);
  PlotValueBuffer& b = plotValueBuffer();
  if (vectors) {
    mergeNodes([&b](int32_t i, int32_t j) {
      if (b.columns < 2) return true;
      // These two columns are the ones writeVectorLinesHook turns from degrees into radians, so
      // the limit is 0.01 degrees. Ranges at 30.000 and 30.005 merge, those at 30.00 and 30.02
      // stay apart; the other columns have no say.
      for (int32_t c = 0; c < 2; ++c)
        if (std::fabs(b.minimumOf(i)[c] - b.minimumOf(j)[c]) > 0.01f ||
            std::fabs(b.maximumOf(i)[c] - b.maximumOf(j)[c]) > 0.01f)
          return false;
      return true;
    });
  } else if (mergePlaces) {
    mergeNodes([](int32_t, int32_t) { return true; });
  }
  object.visitMembers(writer, &walk, true, false);
}

}  // namespace

std::string plotJobTitle(const PlotJobContext& context, const GeoGroup& object, const char* name) {
  if (!context.caption) return name;
  if (object.number() > 0) return std::string(context.caption) + " [" + std::to_string(object.number()) + "]: " + name;
  return std::string(context.caption) + ": " + name;
}

geometry::Box2D plotJobWindow(const PlotJobContext& context, const GeoGroup& object) {
  geometry::Box2D window;
  if (context.window) {
    window = *context.window;
  } else {
    const geometry::Box3D box = object.boxOfSelected(anyMember, nullptr, nullptr, true);
    if (!box.empty) window = geometry::Box2D(box.x0, box.y0, box.x1, box.y1);
  }
  return window.normalize();
}

namespace {
// Absolute sides make the order of the corners irrelevant. A window of 8 by 3 gives 20, for which
// contourStep returns 20 and rasterStep 50.
float windowSize(const geometry::Box2D& w) {
  return 2.5f * std::max(std::fabs(w.x1 - w.x0), std::fabs(w.y1 - w.y0));
}
}  // namespace

float contourStep(const geometry::Box2D& window) {
  const float size = windowSize(window);
  return size >= 75 ? 100.0f : size >= 30 ? 50.0f : size >= 15 ? 20.0f : 10.0f;
}

float rasterStep(const geometry::Box2D& window) { return windowSize(window) >= 15 ? 50.0f : 10.0f; }

void writePlotInformation(FILE* job, const GeoGroup& object) {
  char name[201] = "";
  if (const feview::FEViewLayer* set = kestravo::viewerState().currentResultSet) set->composeName(name, sizeof name);
  std::fprintf(job, "%s%s%s\\n", name, *name ? ": " : "", currentObjectTitle().c_str());
  if (object.number() <= 0) return;
  char display[201] = "";
  const char* shown = object.displayName(display, sizeof display);
  if (!shown || !*shown) return;
  const char* title = object.title();
  if (!title) title = "";
  std::fprintf(job, "%s%s%s\\n", shown, *title ? ": " : "", title);
}

bool writeContourPlotJob(ui::ContourProps* props, FILE* job, const char* plotFileName, const PlotJobContext* context) {
  if (!props || !job || !plotFileName || !props->list || !props->group) return false;
  const ui::ViewSelectionListRow* row = props->list->currentRow();
  GeoGroup& object = *props->group;
  // The list only has to exist here, since the node walk below reads row->code itself.
  if (!row || !object.componentList(uint32_t(row->code))) return false;
  const PlotJobContext& c = context ? *context : emptyContext;
  // Must come before the limits and the smallest and largest value are read, or the record would
  // carry the outdated range.
  if (props->flags & ui::CONTOUR_RANGE_STALE) props->refresh(0);
  const char* unit = props->unitText ? props->unitText : "";
  const std::string shortName = shortNameText(*row, 0);
  const geometry::Box2D w = plotJobWindow(c, object);

  writeHead(job, 2, plotFileName, plotJobTitle(c, object, shortName.c_str()).c_str(), "Konturen", object);
  // The long name ends the information field that writeHead left open. The step stands before the
  // four window numbers, and the last number announces how many limits follow.
  std::fprintf(job, "%s\xAF\n2\n\xAE%s\xAF\n\xAEin %s\xAF\n%.6g %.6g %.6g %.6g %.6g\n%d\n%d\n", longName(*row),
               shortName.c_str(), unit, contourStep(w), w.x0, w.y0, w.x1, w.y1, 2, int(props->limitCount));
  for (uint32_t k = 0; k < props->limitCount; ++k) std::fprintf(job, "%.6g\n", props->limits[k]);
  writeOutline(job, object, nullptr, c);
  NodeWalk nodes{job, row->code, c.transform};
  object.visitMembers(writeNodeValuesHook, &nodes, true, false);
  std::fputs("0\n", job);
  char text[64];
  // The limits appear a second time, now as formatted texts with the unit, followed by the
  // smallest and largest value: five limits give seven texts. The buffer is shared, so each text
  // is printed before the next is formatted.
  for (uint32_t k = 0; k < props->limitCount; ++k)
    std::fprintf(job, "\xAE%s %s\xAF\n", formatNumberFormat(props->format, props->limits[k], text), unit);
  std::fprintf(job, "\xAE%s %s\xAF\n", formatNumberFormat(props->format, props->minValue, text), unit);
  std::fprintf(job, "\xAE%s %s\xAF\n", formatNumberFormat(props->format, props->maxValue, text), unit);
  // The error indicator stays set once a write fails, so one test covers all prints above, though
  // not output still waiting in the stream's buffer.
  return !std::ferror(job);
}

bool writeVectorPlotJob(FILE* job, GeoGroup* source, const char* plotFileName,
                        const ui::ViewSelectionListRow* component, int32_t rasterPoints, int32_t jobKind,
                        const PlotJobContext* context) {
  if (!job || !source || !plotFileName || !component) return false;
  const geometry::ComponentIdList* components = source->componentList(uint32_t(component->code));
  if (!components) return false;
  const PlotJobContext& c = context ? *context : emptyContext;
  const std::string unit = shortNameText(*component, 1);
  const geometry::Box2D w = plotJobWindow(c, *source);

  writeHead(job, jobKind, plotFileName, plotJobTitle(c, *source, longName(*component)).c_str(), "Vektoren",
            *source);
  std::fprintf(job, "%s\xAF\n2\n\xAE%s\xAF\n\xAEin %s\xAF\n%.6g %.6g %.6g %.6g %.6g\n\xAE%s\xAF\n",
               textAfterLongName(*component), longName(*component), unit.c_str(), rasterStep(w), w.x0, w.y0, w.x1,
               w.y1, unit.c_str());
  writeOutline(job, *source, components, c);
  // The line writer prints four columns per node, so a shorter list yields a record with an
  // outline and an empty value section.
  if (components->count > 3)
    writeRasterValues(job, *source, components, rasterPoints, jobKind, c, writeVectorLinesHook, true, false);
  std::fputs("0\n", job);
  return !std::ferror(job);
}

bool writeNumberPlotJob(FILE* job, GeoGroup* source, const char* plotFileName,
                        const ui::ViewSelectionListRow* component, int32_t rasterPoints, int32_t options,
                        const PlotJobContext* context) {
  if (!job || !source || !plotFileName || !component) return false;
  const geometry::ComponentIdList* components = source->componentList(uint32_t(component->code));
  if (!components) return false;
  const PlotJobContext& c = context ? *context : emptyContext;
  const geometry::Box2D w = plotJobWindow(c, *source);
  // The record shows the label option as an added 1000: mode 2 with a label is written as 1002.
  const int32_t mode = options & 0xffff;

  writeHead(job, 5, plotFileName, plotJobTitle(c, *source, longName(*component)).c_str(), "Zahlen", *source);
  std::fprintf(job, "%s\xAF\n1\n\xAE%s\xAF\n%.6g %.6g %.6g %.6g %.6g\n%d\n", textAfterLongName(*component),
               longName(*component), rasterStep(w), w.x0, w.y0, w.x1, w.y1,
               int(mode + (options & NUMBER_FIRST_AS_LABEL ? 1000 : 0)));
  // The last code is left out when it serves as the label, and mode 2 pairs the first half of the
  // rest with the second. Nine codes with a label in mode 2 give (9 - 1) / 2 = 4 entries, and
  // entry 1 spans codes[1] and codes[5]. An empty list with a label can give -1, hence the clamp.
  int32_t m = components->count - (options & NUMBER_FIRST_AS_LABEL ? 1 : 0);
  if (mode == 2) m /= 2;
  if (m < 0) m = 0;
  std::fprintf(job, "%d\n", int(m));
  for (int32_t i = 0; i < m; ++i) {
    int32_t status = 0;
    geometry::Interval range = source->valueRange(&status, components->codes[i], 0);
    if (mode == 2 && i + m < components->count)
      range.hullWith(source->valueRange(&status, components->codes[i + m], 0));
    // Entry 0 uses texts 0 and 1 of the row, entry 1 texts 2 and 3. Missing texts still print as
    // empty fields, so the line keeps its shape.
    std::fprintf(job, "\xAE%s\xAF \xAE%s\xAF %.6f %.6f\n", shortNameText(*component, 2 * i).c_str(),
                 shortNameText(*component, 2 * i + 1).c_str(), range.min, range.max);
  }
  writeOutline(job, *source, components, c);
  // This branch prints during a single walk and needs neither the value buffer nor rasterPoints;
  // the null index hook makes each member its own label object.
  if (options & NUMBER_EVERY_OBJECT) {
    RasterWalk walk{job, components, options, nullptr, c.transform};
    source->visitMembers(writeNumberLabelsHook, &walk, true, true);
  } else {
    writeRasterValues(job, *source, components, rasterPoints, options, c, writeBandLabelsHook, false,
                      options & NUMBER_MERGE_PLACES);
  }
  std::fputs("0\n", job);
  return !std::ferror(job);
}

}  // namespace tabrino
