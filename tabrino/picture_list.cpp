#include "tabrino/picture_list.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "kestravo/app/frame_scene.h"
#include "kestravo/feview/frame_beams.h"
#include "kestravo/geometry/geo_group.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/deformation_props.h"
#include "kestravo/ui/frame_props.h"
#include "kestravo/ui/result_table.h"
#include "kestravo/ui/selection_list.h"
#include "kestravo/ui/system_props.h"
#include "kestravo/ui/table_format.h"
#include "kestravo/view/display_settings.h"
#include "kestravo/view/printer_props.h"
#include "kestravo/view/view_props.h"
#include "platform/listfile/oli_layout.h"
#include "tabrino/list_session.h"
#include "tabrino/print_catalogue.h"
#include "tabrino/print_components.h"

namespace tabrino {

namespace {

// The system display bits every picture list starts from cleared (the
// options the scene and the plot adapters read).
constexpr uint32_t clearedOptions = 0x1D238000;
constexpr uint32_t clearedOptions2 = 0x001F000F;
// What the deformed system shows: support symbols and bedding; hinges,
// plastic hinges, failed compression members, the beams as lines.
constexpr uint32_t deformedOptions = kestravo::SYSDISP_SUPPORT_SYMBOLS | kestravo::SYSDISP_BEDDING;
constexpr uint32_t deformedOptions2 = kestravo::SYSOPT_HINGES | kestravo::SYSOPT_PLASTIC_HINGES |
                                      kestravo::SYSOPT_COMPRESSION_FAILURE | 0x1;
// What the limit-line pictures show: beam numbers; the beams as lines.
constexpr uint32_t limitLineOptions = kestravo::SYSDISP_BEAM_NUMBERS;
constexpr uint32_t limitLineOptions2 = 0x1;
static_assert(deformedOptions == 0x04200000 && deformedOptions2 == 0x001A0001);
// Printer flags: margins given, footer left empty, own heading, no ruler.
constexpr uint32_t pictureListPrinterFlags =
    view::printerMarginsGiven | view::printerFooterEmpty | view::printerOwnHeading | view::printerRulerOff;
constexpr float limitLineMargin = 0.3f;  // cm, each side

// The beam length of the component code 1.
constexpr int32_t beamLengthComponent = 1;

// The one-row list a picture binds its properties to. The session keeps it
// beyond the properties, which the writer leaves bound to the last
// picture's row, so that they never point to a freed list.
ui::ViewSelectionList& pictureList(ui::ViewSelectionListRow* row) {
  ui::ViewSelectionList& list = listSession().pictureList();
  list.count = 0;
  list.current = 0;
  list.appendRows(&row, 1);
  return list;
}

void setPlotValues(int32_t labelColour, int32_t lineWidth, int32_t edgeWidth) {
  kestravo::FramePlotValues& plot = kestravo::framePlotValues();
  plot.labelColour = labelColour;
  plot.lineWidth = lineWidth;
  plot.edgeWidth = edgeWidth;
}

void setSizeFactors(const PictureSizeFactors& f) {
  float (&factors)[2] = listSession().state.printerSizeFactors;
  factors[0] = f.first;
  factors[1] = f.second;
}

bool writeDeformedSystem(FILE* listFile, geometry::GeoGroup* group, const PictureListData& d, ui::SystemProps& sys,
                         view::PrinterProps& prt, float s) {
  if (!d.deformation || !d.row) return false;
  ui::ViewSelectionList& list = pictureList(d.row);
  sys.options2 |= deformedOptions2;
  sys.options |= deformedOptions;
  prt.flags &= ~pictureListPrinterFlags;
  d.view->flags |= view::viewRuler;
  setSizeFactors(pictureSizeFactors(pictureDeformedSystem, s));
  setPlotValues(9, 4, 1);
  d.deformation->update(group, &list);
  d.view->refresh();
  const bool result = d.view->plotPicture(listFile, nullptr);
  OLI_setFlags(listFile, 0);
  return result;
}

// The range of values the limit lines of the current row span.
struct ValueRange {
  float low = 0, high = 0;
};
ValueRange limitLineRange(const ui::FrameProps& f) {
  const uint32_t n = std::min<uint32_t>(f.partCount, ui::FrameFields::maxParts);
  if (n == 0) return {};
  ValueRange r{f.partRanges[0].min, f.partRanges[0].max};
  for (uint32_t k = 1; k < n; ++k) {
    r.low = std::min(r.low, f.partRanges[k].min);
    r.high = std::max(r.high, f.partRanges[k].max);
  }
  return r;
}

// The value-range caption of a picture: cell 0 of section 2 of the format.
// Two sides drawn in max mode (the reinforcement above and below the axis)
// have a largest value each, named by its side: "from one to the other"
// would read as one range.
void formatRangeCaption(ui::TableFormat& format, const ui::FrameProps& f, const ValueRange& r) {
  if (!(f.flags & ui::FRAME_MARKED)) {
    format.formatCell(2, 0, r.low, r.high);
  } else if (f.partCount <= 1) {
    format.formatCell(2, 0, r.high);
  } else if (f.partNames[0] && f.partNames[1] && f.unitText) {
    char text[200];
    std::snprintf(text, sizeof text, " Maximum %s %.3f, %s %.3f %s", f.partNames[0], double(f.partRanges[0].max),
                  f.partNames[1], double(f.partRanges[1].max), f.unitText);
    format.setCell(2, 0, text);
  } else {
    format.formatCell(2, 0, f.partRanges[0].max, f.partRanges[1].max);
  }
}

bool writeLimitLines(FILE* listFile, geometry::GeoGroup* group, const PictureListData& d, ui::SystemProps& sys,
                     view::PrinterProps& prt, float s) {
  if (!d.limitLines || !d.descriptor) return false;
  setSizeFactors(pictureSizeFactors(pictureLimitLines, s));
  setPlotValues(10, 2, 1);
  sys.options2 = (sys.options2 & ~clearedOptions2) | limitLineOptions2;
  sys.options = (sys.options & ~clearedOptions) | limitLineOptions;
  prt.flags |= pictureListPrinterFlags;
  prt.captionFormat = nullptr;
  std::fill(std::begin(prt.margins), std::end(prt.margins), limitLineMargin);
  bool result = true;
  const PictureDescriptor& descriptor = *d.descriptor;
  for (int32_t i = 0; i < descriptor.count; ++i) {
    ui::FrameProps& limitLines = *d.limitLines;
    ui::ViewSelectionListRow* row = descriptor.rows ? descriptor.rows[i] : nullptr;
    if (!row) {
      result = false;
      continue;
    }
    ui::ViewSelectionList& list = pictureList(row);
    // The values at the ends and extremes of each band, as on the screen:
    // a diagram without numbers cannot be read off.
    limitLines.setScaling(true, -1, -1, 0);
    limitLines.update(group, &list);
    d.view->refresh();
    const ValueRange range = limitLineRange(limitLines);
    if (range.low == 0 && range.high == 0) continue;
    const char* name = descriptor.formatNames ? descriptor.formatNames[i] : nullptr;
    ui::TableFormat* format = name ? ui::TableFormat::find(name) : nullptr;
    prt.captionFormat = format;
    if (format) {
      formatRangeCaption(*format, limitLines, range);
      ui::fillLayerNameCell(format);  // the result set, as the screen's caption names it
    }
    if (!d.view->plotPicture(listFile, nullptr)) result = false;
  }
  prt.captionFormat = nullptr;
  return result;
}

}  // namespace

bool countObjectsWithValue(geometry::Geometric* object, void* data) {
  auto* stats = static_cast<BeamLengthStats*>(data);
  if (!stats || !object || !object->isKindOf(feview::ROFA2DBeam::desc)) return true;
  int32_t status = 0;
  const float length = object->value(&status, beamLengthComponent, 0);
  if (!(length > 0)) return true;  // also NaN
  if (stats->count++ == 0) {
    stats->minimum = stats->maximum = stats->sum = length;
    return true;
  }
  stats->minimum = std::min(stats->minimum, length);
  stats->maximum = std::max(stats->maximum, length);
  stats->sum += length;
  return true;
}

float relativeBeamLength(geometry::Geometric* object) {
  geometry::GeoGroup* group = object ? object->asGroup() : nullptr;
  BeamLengthStats stats;
  if (!group || !group->visitMembers(countObjectsWithValue, &stats, true, true) || stats.count < 1) return 1;
  float h = stats.maximum;
  if (const geometry::Box3D box = object->boundingBox(); !box.empty)
    h = std::max({h, box.x1 - box.x0, box.y1 - box.y0, box.z1 - box.z0});
  const float m = h > 0 ? 1 / h : 1;
  return 0.6f * m * (stats.sum / float(stats.count)) + 0.2f * m * (stats.minimum + stats.maximum);
}

PictureSizeFactors pictureSizeFactors(int32_t mode, float s) {
  if (mode & pictureDeformedSystem) {
    const float f = 15 * s;
    if (!(f >= 1)) return {1, 1};
    const float g = 1 / f;
    return {std::max(g, 0.3f), std::max(g, 0.5f)};
  }
  if (mode & pictureLimitLines) {
    const float f = 20 * s;
    return {f >= 1 ? std::max(1 / f, 0.25f) : 1.0f, 0.3f};
  }
  return {1, 1};
}

bool writeObjectListHook(FILE* listFile, geometry::Geometric* object, void* data) {
  if (!listFile) return true;
  auto* d = static_cast<PictureListData*>(data);
  if (!d || !d->view || !d->view->systemProps || !d->view->printerProps) return false;
  geometry::GeoGroup* group = object ? object->asGroup() : nullptr;
  ui::ViewSelectionList* untitled = printCatalogue().list(1);
  if (!group || !untitled) return false;
  ui::SystemProps& sys = *d->view->systemProps;
  view::PrinterProps& prt = *d->view->printerProps;

  const float s = relativeBeamLength(object);
  if (d->deformation) d->deformation->update(group, untitled);
  if (d->limitLines) d->limitLines->update(group, untitled);
  // Without a presets file the view keeps the settings it was made with.
  (void)view::loadViewSettings(d->view, view::settingsProgramPresets, 0xffffff);
  sys.options2 &= ~clearedOptions2;
  sys.options &= ~clearedOptions;

  if (d->mode & pictureDeformedSystem) return writeDeformedSystem(listFile, group, *d, sys, prt, s);
  if (d->mode & pictureLimitLines) return writeLimitLines(listFile, group, *d, sys, prt, s);
  return false;
}

}  // namespace tabrino
