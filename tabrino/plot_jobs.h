// The job records of the plot-job file (see plot_files.h): one record per
// result graphic, for contours (job kind 2), vectors (the caller's kind) and
// numbers (kind 5). A record holds the title, an information field on the
// current result set and the plotted object, the window and step, the
// outline of the object and its values (plot_values.h).
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "kestravo/geometry/extent.h"

namespace geometry {
class GeoGroup;
}
namespace ui {
class ContourProps;
struct ViewSelectionListRow;
}  // namespace ui

namespace tabrino {

// What the caller adds to a job: a caption (null: none), the plot window
// (null: the box of the plotted object's members) and the view transform of
// the plot coordinates (null: the identity).
struct PlotJobContext {
  const char* caption = nullptr;
  const geometry::Box2D* window = nullptr;
  const geometry::Transform3D* transform = nullptr;
};

// The record title: "<caption> [<number>]: <name>" for an object numbered
// above 0, "<caption>: <name>" otherwise, the name alone without caption.
std::string plotJobTitle(const PlotJobContext& context, const geometry::GeoGroup& object, const char* name);
// The window of a job (normalised) and its step: 2.5 times the larger side
// of the window, then 100, 50, 20 or 10 for contours (from 75, 30, 15), 50
// or 10 for vectors and numbers (from 15).
geometry::Box2D plotJobWindow(const PlotJobContext& context, const geometry::GeoGroup& object);
float contourStep(const geometry::Box2D& window);
float rasterStep(const geometry::Box2D& window);
// The information field's lines: the current result set's composed name and
// title, then the object's display name and title when it is numbered above
// 0 and has a display name; each line ended by the two characters '\' 'n'.
void writePlotInformation(FILE* job, const geometry::GeoGroup& object);

// Each writer returns true when the record was written and the job file's
// error indicator is clear; false, with nothing written, when the job file,
// the plot-file name, the component entry, the object's component list or
// the plotted group is missing. A null context is the empty one.
//
// Contours of the component chosen in the contour properties (whose stale
// range is recomputed first), over their group.
[[nodiscard]] bool writeContourPlotJob(ui::ContourProps* props, FILE* job, const char* plotFileName, const PlotJobContext* context);
// Vector lines of the object's raster points (rasterPoints sizes the value
// buffer); close points with equal directions are merged.
[[nodiscard]] bool writeVectorPlotJob(FILE* job, geometry::GeoGroup* source, const char* plotFileName,
                        const ui::ViewSelectionListRow* component, int32_t rasterPoints, int32_t jobKind,
                        const PlotJobContext* context);
// Numbers by the number options (plot_values.h): every object's numbers, or
// band labels of the raster points, merged by place on request.
[[nodiscard]] bool writeNumberPlotJob(FILE* job, geometry::GeoGroup* source, const char* plotFileName,
                        const ui::ViewSelectionListRow* component, int32_t rasterPoints, int32_t options,
                        const PlotJobContext* context);

}  // namespace tabrino
