// The graphic section of a result picture in a print file: the captions
// composed from what the view shows, the paper geometry of the picture, and
// the head and end of the section.
#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kestravo/feview/layer.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/contour_props.h"
#include "kestravo/ui/deformation_props.h"
#include "kestravo/ui/display_props.h"
#include "kestravo/ui/frame_props.h"
#include "kestravo/ui/palette_props.h"
#include "kestravo/ui/plane_props.h"
#include "kestravo/ui/result_table.h"
#include "kestravo/ui/selection_list.h"
#include "kestravo/ui/system_props.h"
#include "kestravo/ui/vertex_grid_props.h"
#include "kestravo/view/plot_records.h"
#include "kestravo/view/printer_props.h"
#include "kestravo/view/scene.h"
#include "kestravo/view/view_props.h"
#include "kestravo/view/window_library.h"
#include "kestravo/view/ruler_numbers.h"

namespace view {

namespace {

using geometry::Box2D;

// All lines of one composition share a text buffer of this size.
constexpr size_t captionBufferSize = 1000;
// One line for the scale and two for each of five subjects (deformation, contours, vectors,
// numbers, limit lines) make 1 + 5 * 2 = 11. The cut at the end of legendLines therefore takes
// effect once a subject adds a third line.
constexpr int32_t maxLegendLines = 11;
// Dots per centimetre at 300 dpi, and their square divided by 8.
constexpr double dotsPerCm = 118.11023622047243;
// Has to change together with dotsPerCm: 118.11 * 118.11 / 8 = 1743.75.
constexpr double dotsPerSquareCm8 = 1743.7534875069748;

// A null pointer for %s is undefined in printf, so optional names pass through here.
const char* text(const char* s) { return s ? s : ""; }

std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// Formats twice: the first call measures, the second writes. The first call uses up args, hence
// the copy. The string is sized one byte longer for the terminator, which is then cut off again. A
// formatting error (negative length) gives an empty string.
std::string format(const char* fmt, ...) {
  va_list args, again;
  va_start(args, fmt);
  va_copy(again, args);
  const int n = std::vsnprintf(nullptr, 0, fmt, args);
  va_end(args);
  std::string out;
  if (n > 0) {
    out.resize(size_t(n) + 1);
    std::vsnprintf(out.data(), out.size(), fmt, again);
    out.resize(size_t(n));
  }
  va_end(again);
  return out;
}

// The result is copied into a string because it may point into the local buffer; a null result
// becomes empty.
std::string number(double value, int flags = 224) {
  char buffer[FORMAT_NUMBER_SIZE];
  const char* s = formatNumber(value, flags, 5, 3, 2, buffer);
  return s ? s : "";
}

// The lines of one composition, counted against the shared buffer: a line
// that does not fit is left out whole with every line after it, and the
// lines before it stay.
class CaptionLines {
 public:
  // Counts a terminator for each line. After a line of 600 characters 601 bytes are used; one of
  // 398 still fits exactly (601 + 399 = 1000), one of 399 does not. A refused line adds nothing to
  // the count, but sets full_ for good, so a later short line is refused too.
  bool take(const std::string& line) {
    full_ = full_ || used_ + line.size() + 1 > captionBufferSize;
    if (full_) return false;
    used_ += line.size() + 1;
    return true;
  }

 private:
  size_t used_ = 0;
  bool full_ = false;
};

// The row whose component a property object shows.
const ui::ViewSelectionListRow* chosen(const ui::ViewSelectionList* list) { return ui::currentComponentRow(list); }

// A null pointer means that this kind of result is not shown. The rows stay owned by their lists.
// composeCaption fills this once and uses it for heading, legend, margins and flags, so these
// agree with each other.
struct Shown {
  const ui::ViewSelectionListRow* contour = nullptr;
  const ui::ViewSelectionListRow* vector = nullptr;
  const ui::ViewSelectionListRow* numbers = nullptr;
  const ui::ViewSelectionListRow* limitLines = nullptr;
};

// Contours and limit lines count when the view has them switched on; vectors and numbers have no
// such test here and count as soon as their list has a current row.
Shown shownComponents(const ViewProps* view) {
  const kestravo::ViewerState& state = kestravo::viewerState();
  Shown s;
  if ((view->flags & viewContours) && state.contourProps) s.contour = chosen(state.contourProps->list);
  if (state.vectorProps) s.vector = chosen(state.vectorProps->list);
  if (state.numberProps) s.numbers = chosen(state.numberProps->list);
  if ((view->flags & viewLimitLines) && state.limitLineProps) s.limitLines = chosen(state.limitLineProps->list);
  return s;
}

// ---- heading ----

std::string planePart(const ViewProps* view) {
  // The plane is named when one is set without the whole-system flag and the view's own system has
  // the fixed-frame projection bit. In every other case the empty result lets headingLine start
  // with the next part.
  const ui::PlaneProps* plane = kestravo::viewerState().planeProps;
  const ui::SystemProps* system = view->systemProps;
  if (!plane || (plane->flags & ui::PLANE_WHOLE_SYSTEM) || !system ||
      !(system->projectionFlags & projectionFixedFrame))
    return {};
  // A value source takes precedence over the plane list. Its display name may lie in the local
  // buffer, so the text is built before that buffer ends. Without a display name the heading has
  // no plane part at all.
  if (plane->valueSource) {
    char name[100];
    const char* shown = plane->valueSource->displayName(name, sizeof name);
    if (!shown || !*shown) return {};
    return format(" %s%s: %s", "", shown, text(plane->valueSource->title()));
  }
  const ui::ViewSelectionListRow* row = plane->list ? plane->list->currentRow() : nullptr;
  return format(" %sEbene %s", "", row ? text(row->longName) : "");
}

// The joiner looks at the line as it stands before each append, so the first part gets none,
// whichever part that is. A deformed view with contours u gives " deformiertes System" and then "
// / Konturen u". The fallback text keeps the result from being empty.
std::string headingLine(const ViewProps* view, const Shown& s) {
  std::string line = planePart(view);
  const auto joiner = [&] { return line.empty() ? "" : " / "; };
  if (view->flags & viewDeformed) line += format(" %sdeformiertes System", joiner());
  if (s.contour) line += format(" %sKonturen %s", joiner(), text(s.contour->shortName));
  if (s.vector) line += format(" %sVektoren %s", joiner(), text(s.vector->shortName));
  if (s.numbers) line += format(" %sZahlenwerte %s", joiner(), text(s.numbers->shortName));
  if (s.limitLines) line += format(" %sGrenzlinien %s", joiner(), text(s.limitLines->shortName));
  if (line.empty()) line = " System";
  return line;
}

// Empty without a result set or without a name for it; composeCaption then leaves the title's
// section without a row.
std::string titleLine() {
  feview::FEViewLayer* set = kestravo::viewerState().currentResultSet;
  if (!set) return {};
  char name[200];
  if (set->composeName(name, sizeof name) <= 0 || !name[0]) return {};
  return format(" %s: %s", name, ui::resultSetTitleAfter(name, set->title()));
}

// ---- legend ----

const char* placementText(int32_t placement, bool numbers) {
  // The two extreme-value rasters are worded for numbers; the vector legend passes false and gets
  // no text for them.
  switch (placement) {
    case ui::VGRID_AT_NODES:
      return " in den Elementknoten";
    case ui::VGRID_AT_RASTER_POINTS:
      return " in den Rasterpunkten";
    case ui::VGRID_MIN_MAX_RASTER:
      return numbers ? " als Min/Max-Raster" : "";
    case ui::VGRID_ABS_MAX_RASTER:
      return numbers ? " als Abs-Max-Raster" : "";
    default:
      return "";
  }
}

// Spacing first, then origin. The leading comma is there because the text is appended to a legend
// head.
std::string rasterText(const ui::VertexGridProps& p) {
  return format(", (%.2f m * %.2f m)-Raster um (%.2f m, %.2f m)", p.rasterSpacing[0], p.rasterSpacing[1],
                p.rasterOrigin[0], p.rasterOrigin[1]);
}

// The caller passes the count because the number legend halves it for pairs; it is limited here to
// the length of the arrays. Three buffers are needed, since all three formatted values are used in
// one call.
std::string partRanges(const ui::VertexGridProps& p, uint32_t parts) {
  std::string out;
  for (uint32_t i = 0; i < std::min<uint32_t>(parts, ui::VertexGridFields::maxParts); ++i) {
    char low[64], high[64], limit[64];
    out += format("%s %s: %s/%s/%s %s", i == 0 ? "  " : ", ", text(p.partNames[i]),
                  p.formatValue(p.partRanges[i].min, low, 1), p.formatValue(p.partRanges[i].max, high, 1),
                  p.formatValue(p.partThresholds[i], limit, 1), text(p.partUnits[i]));
  }
  return out;
}

// Marked properties list just the maximum of each part, the others minimum and maximum; the label
// in front has to follow the same flag.
std::string limitLineRanges(const ui::FrameProps& p) {
  const bool marked = p.flags & ui::FRAME_MARKED;
  std::string out = format("     %s:", marked ? "Max" : "Min/Max");
  const uint32_t parts = std::min<uint32_t>(p.partCount, ui::FrameFields::maxParts);
  // Here the parts form one range: the name and minimum come from part 0, the maximum from part 1,
  // or 0 if there is no part 1.
  if (p.flags & ui::FRAME_SEVERAL_PARTS) {
    if (parts != 0 && p.partNames[0] && *p.partNames[0])
      out += format("   %s: %s/%s %s", p.partNames[0], number(p.partRanges[0].min).c_str(),
                    number(parts > 1 ? p.partRanges[1].max : 0).c_str(), text(p.unitText));
    return out;
  }
  // Follows the parts printed, not the index, because nameless parts are skipped: with the names
  // "", "N", "M" it is N that opens the list and M that gets the comma.
  bool first = true;
  for (uint32_t i = 0; i < parts; ++i) {
    if (!p.partNames[i] || !*p.partNames[i]) continue;
    const char* joiner = first ? "  " : ", ";
    first = false;
    if (marked)
      out += format("%s %s: %s %s", joiner, p.partNames[i], number(p.partRanges[i].max).c_str(), text(p.unitText));
    else
      out += format("%s %s: %s/%s %s", joiner, p.partNames[i], number(p.partRanges[i].min).c_str(),
                    number(p.partRanges[i].max).c_str(), text(p.unitText));
  }
  return out;
}

// The order decides what is lost when space runs out: composeCaption stops at the first line that
// does not fit, so limit lines go first and the scale last.
std::vector<std::string> legendLines(const PrinterProps& printer, const ViewProps* view, const Shown& s) {
  const kestravo::ViewerState& state = kestravo::viewerState();
  std::vector<std::string> lines;
  // A hex escape in a literal runs on through all hex digits. The characters after the ones used
  // here ('_', 'r', 's') end it; a letter from a to f in their place would be swallowed.
  if (printer.flags & printerFixedScale)
    lines.push_back(format(" \xCE_Ma\xE1stab\xCEr  1:%s", number(printer.scale, 114).c_str()));
  if (const ui::DeformationProps* d = state.deformationProps; d && (view->flags & viewDeformed)) {
    lines.push_back(format(" \xCE_Verformungen\xCEr: Faktor: %s", number(d->effectiveScale()).c_str()));
    const geometry::Vector3D low = d->minDisplacement(), high = d->maxDisplacement();
    std::string range = "     Min/Max:";
    const char* names[3] = {d->xName, d->yName, d->zName};
    const float lows[3] = {low.x, low.y, low.z}, highs[3] = {high.x, high.y, high.z};
    for (int k = 0; k < 3; ++k)
      if (names[k] && *names[k])
        range += format("%s %s: %s/%s %s", k == 0 ? "  " : ",", names[k], number(lows[k]).c_str(),
                        number(highs[k]).c_str(), text(d->unitText));
    if (d->rotationName && *d->rotationName)
      range += format(", %s: %s/%s %s", d->rotationName, number(d->minRotation).c_str(),
                      number(d->maxRotation).c_str(), text(d->rotationUnit));
    lines.push_back(range);
  }
  // The property objects below are used without a null test: shownComponents sets a row only after
  // finding its object, so a row implies the object.
  if (s.contour) {
    const ui::ContourProps& c = *state.contourProps;
    lines.push_back(format(" \xCE_Konturen %s\xCEr, %s", text(s.contour->shortName), text(s.contour->longName)));
    const std::string low = formatNumberFormat(c.format, c.minValue, nullptr);
    const std::string high = formatNumberFormat(c.format, c.maxValue, nullptr);
    lines.push_back(format("     Min/Max:   %s: %s/%s %s", text(s.contour->shortName), low.c_str(), high.c_str(),
                           text(c.unitText)));
  }
  if (s.vector) {
    const ui::VertexGridProps& v = *state.vectorProps;
    std::string head = format(" \xCE_Vektoren %s\xCEr, %s%s", text(s.vector->shortName), text(s.vector->longName),
                              placementText(v.placement, false));
    // The factor is left out as soon as either of the two number flags is set.
    if (!(v.flags & (ui::VGRID_SHOW_NUMBERS | ui::VGRID_NUMBERS)))
      head += format(", Skalierungsfaktor %s", number(v.vectorScale()).c_str());
    if (v.placement == ui::VGRID_AT_RASTER_POINTS) head += rasterText(v);
    lines.push_back(head);
    lines.push_back("     Min/Max/Grenzwert:" + partRanges(v, v.partCount));
  }
  if (s.numbers) {
    const ui::VertexGridProps& v = *state.numberProps;
    std::string head = format(" \xCE_Zahlenwerte %s\xCEr, %s%s", text(s.numbers->shortName),
                              text(s.numbers->longName), placementText(v.placement, true));
    // Numbers name the raster for three placements, vectors for raster points alone. The range
    // test relies on the order of the placement constants, so a value inserted between them would
    // be included.
    if (v.placement >= ui::VGRID_AT_RASTER_POINTS && v.placement <= ui::VGRID_ABS_MAX_RASTER) head += rasterText(v);
    lines.push_back(head);
    // With pairs, two parts count as one: 6 parts give 3 entries.
    const uint32_t parts = (v.flags & ui::VGRID_PAIRS) ? v.partCount / 2 : v.partCount;
    lines.push_back("     Min/Max/Grenzwert (je Zeile):" + partRanges(v, parts));
  }
  if (s.limitLines) {
    const ui::FrameProps& f = *state.limitLineProps;
    lines.push_back(format(" \xCE_Grenzlinien %s\xCEr, %s: Faktor: %s", text(s.limitLines->shortName),
                           text(s.limitLines->longName), number(f.scale).c_str()));
    lines.push_back(limitLineRanges(f));
  }
  if (lines.size() > size_t(maxLegendLines)) lines.resize(maxLegendLines);
  return lines;
}

// ---- geometry ----

Box2D normalised(float x0, float y0, float x1, float y1) {
  // Accepts the corners in any order, which callers need because mapping through the viewport can
  // exchange them.
  return {std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1), false};
}

Box2D intersection(const Box2D& a, const Box2D& b) {
  return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1), false};
}

// Absolute, because intersection returns reversed corners for boxes that lie apart: x from 0 to 2
// and from 5 to 8 gives x0 = 5, x1 = 2 and a width of 3. The product of width and height goes
// under a square root in units, where it must not be negative.
float width(const Box2D& b) { return std::fabs(b.x1 - b.x0); }
float height(const Box2D& b) { return std::fabs(b.y1 - b.y0); }

// Moves each side by m, so width and height grow by 2 * m.
void widen(Box2D& b, float m) {
  b.x0 -= m;
  b.y0 -= m;
  b.x1 += m;
  b.y1 += m;
}

// The picture keeps the window's aspect ratio, ratios beyond 1:10 taken as
// 1:10.
void fit(double w, double h, double& pw, double& ph) {
  // Shrinks one paper side and leaves the other, so the result stays within the size passed in. A
  // window of 20 x 10 has rx = 1, ry = 0.5; on 17 x 17 cm, 17 * 0.5 is below 17 * 1 and the height
  // becomes 8.5 cm. On 20 x 5 cm the width drops to 10 cm. A window without any extent counts as
  // square.
  double rx = 1, ry = 1;
  if (h < w)
    ry = std::max(h / w, 0.1);
  else
    rx = h > 0 ? std::max(w / h, 0.1) : 1;
  if (pw * ry > ph * rx)
    pw = ph * rx / ry;
  else if (pw * ry < ph * rx)
    ph = pw * ry / rx;
}

// Working state of one composeCaption call. It writes its results straight into the printer
// properties it refers to; extents and clip are valid after extentsAndClip, which has to run
// before they are read.
struct Geometry {
  PrinterProps& p;
  ViewProps* view;
  Box2D extents;
  Box2D clip;

  // With a fixed scale the paper follows the window: 12 units at a scale of 50 take 100 / 50 * 12
  // = 24 cm. Otherwise w and h play no part and the given or automatic size is the frame that fit
  // then narrows.
  void paperSize(double w, double h, bool bounded, double& pw, double& ph) const {
    if (p.flags & printerFixedScale) {
      const double k = p.scale != 0 ? 100.0 / p.scale : 0;
      pw = k * w;
      ph = k * h;
    } else {
      const float* size = (p.flags & printerSizeGiven) ? p.paperSize : p.autoSize;
      pw = size[0];
      ph = size[1];
    }
    // Keeps the estimates off a zero area. The final pass drops this bound for a fixed scale,
    // where raising a side to 1 cm would falsify the scale.
    if (bounded) {
      pw = std::max(pw, 1.0);
      ph = std::max(ph, 1.0);
    }
  }

  // Units per dot and per centimetre for a window of w x h on pw x ph cm;
  // the picture's dot count / 8.
  int32_t units(double w, double h, double pw, double ph) {
    // For a window of 10 x 10 on 10 x 10 cm: 100 * 1743.75 gives r = 174375, the unit per dot is
    // sqrt(100 / 1395000) = 0.00847, and times 118.11 that is 1 unit per cm. Larger areas are
    // capped before the conversion, which would overflow an int32_t.
    const double area = pw * ph * dotsPerSquareCm8;
    const int32_t r = area < 2e9 ? int32_t(area) : INT32_MAX;
    // The floor of 1000 keeps the divisor above zero and matches the floor composeCaption puts on
    // the resolution.
    const double d = r < 1000 ? 8000.0 : 8.0 * r;
    p.plotUnit = float(std::sqrt(w * h / d));
    p.cmUnit = float(p.plotUnit * dotsPerCm);
    return r;
  }

  // The extents E and the clip window C.
  void extentsAndClip() {
    geometry::Vector3D low, high;
    view->labelledExtents(1, &low, &high);
    extents = normalised(low.x, low.y, high.x, high.y);
    // The entered window is filled in whatever clip choice is in force, and the change stays in
    // the printer properties after the call.
    if (p.enteredWindow.empty) p.enteredWindow = extents;
    switch (p.clipChoice()) {
      case ClipChoice::system:
        clip = extents;
        break;
      case ClipChoice::entered:
        clip = p.enteredWindow;
        break;
      case ClipChoice::screen:
        clip = intersection(extents, screenBox());
        break;
    }
    // This matters for the entered window, the one choice that can reach past the extents. With
    // printerNoCrop it keeps its empty surroundings.
    if (!(p.flags & printerNoCrop)) clip = intersection(clip, extents);
    p.clipWindow = clip;
    const Box2D& e = extents;
    // True as soon as the clip cuts off one side; writeGraphicHead then switches on the window
    // test for the section.
    p.clipCutsPicture = e.x0 < clip.x0 || e.y0 < clip.y0 || clip.x1 < e.x1 || clip.y1 < e.y1;
  }

  // The picture area on the screen with the ruler margins, in view
  // coordinates.
  Box2D screenBox() const {
    // Without a scene the screen choice comes to the same as the whole system.
    if (!view->scene) return extents;
    const geometry::ViewportMap& m = view->scene->viewport;
    const geometry::Vector2D a = m.pixelToWorld({int16_t(m.pixelA.x + m.marginA.x), int16_t(m.pixelA.y + m.marginA.y)});
    const geometry::Vector2D b = m.pixelToWorld({int16_t(m.pixelB.x + m.marginB.x), int16_t(m.pixelB.y + m.marginB.y)});
    return normalised(a.x, a.y, b.x, b.y);
  }
};

bool turnedScene(const ViewProps* view) {
  // The one test for the direction of y. The ruler numbers, the assignment of top and bottom
  // margin, the window line of the head and the section's yDown go by it and have to stay in step.
  // Without a scene the view counts as not turned.
  return view->scene && (view->scene->viewport.flags & geometry::ViewportMap::mirrorY);
}

bool writeCaption(FILE* file, const PrinterProps& p, uint32_t emptyBit, uint32_t ownBit,
                  const std::unique_ptr<ui::TableFormat>& own, const ui::TableFormat& composed) {
  // The empty bit wins over the own bit. An own caption that is flagged but not set is written as
  // empty and does not fall back to the composed one.
  if (p.flags & emptyBit) return std::fputs(" 0 0 0\n", file) >= 0;
  if (p.flags & ownBit) return own ? own->writeCounts(file) : std::fputs(" 0 0 0\n", file) >= 0;
  return composed.writeCounts(file);
}

// Contour limits take precedence over the shading levels; a view with neither gets no level
// record.
void writeLevels(FILE* file, const PrinterProps& p, const ViewProps* view) {
  const bool extended = p.flags & printerExtendedRecords;
  const ui::ContourProps* contours = kestravo::viewerState().contourProps;
  if ((view->flags & viewContours) && contours) {
    // Limited once, so the count written and the number of values after it agree.
    const uint32_t n = std::min<uint32_t>(contours->limitCount, ui::ContourProps::maxLimits);
    std::fprintf(file, "47 %d\n", int(n));
    for (uint32_t i = 0; i < n; ++i) std::fprintf(file, "%.6g\n", contours->limits[i]);
    if (extended) writeColourTable(file, contours->palette, false, 1);
  } else if (view->flags & viewLightShading) {
    const ui::SystemProps* system = view->systemProps;
    // Ten even steps from about 0 up to g. With a light weight of 0.1, g is 0.9, the step 0.1 and
    // the values run 0, 0.1, ... 0.9; without a light they end at 1.
    const float g = 1 - (system && system->light ? system->light->weight1 : 0.0f);
    const float s = g * 0.11111111f;
    std::fputs("47 10\n", file);
    for (int k = 9; k >= 0; --k) std::fprintf(file, "%.6g\n", g - float(k) * s);
    if (extended) writeColourTable(file, system ? system->palette : nullptr, true, 2);
  }
}

}  // namespace

geometry::Box2D inRulerNumbers(const ViewProps* view, const geometry::Box2D& box) {
  if (!view || turnedScene(view)) return box;
  return storedPictureInRulerNumbers(box);
}

// Changing the sign of y exchanges the lower and upper bound: y from 2 to 5 becomes -5 to -2, and
// y0 stays the smaller one.
geometry::Box2D storedPictureInRulerNumbers(const geometry::Box2D& box) {
  geometry::Box2D r = box;
  r.y0 = -box.y1;
  r.y1 = -box.y0;
  return r;
}

// Fills the caption tables, then settles the geometry in passes, because the two depend on each
// other: label sizes need the units, the units need the window, and the window has to hold the
// labels. Heading, title and legend draw on one budget in that order. A null view leaves the
// properties as they were.
void PrinterProps::composeCaption(ViewProps* view) {
  if (!view) return;
  const Shown shown = shownComponents(view);

  // Captions.
  CaptionLines budget;
  const std::string head = headingLine(view, shown);
  // Emptied before the budget is asked, so a heading that does not fit leaves no row of an earlier
  // composition.
  heading.resizeSection(0, 0);
  if (budget.take(head)) {
    heading.resizeSection(0, 1);
    heading.setCell(0, 0, head.c_str());
  }
  heading.resizeSection(1, 0);
  heading.resizeSection(2, 0);
  const std::string title = titleLine();
  // The empty test comes first, so a missing title costs no byte. A title that does not fit closes
  // the budget for the legend as well.
  if (!title.empty() && budget.take(title)) {
    heading.resizeSection(2, 1);
    heading.setCell(2, 0, title.c_str());
  }
  footer.resizeSection(0, 0);
  footer.resizeSection(1, 0);
  footer.resizeSection(2, 0);
  int32_t n = 0;
  for (const std::string& line : legendLines(*this, view, shown)) {
    // A row is added after its line is accepted, so the footer has no blank rows at its end.
    if (!budget.take(line)) break;
    footer.resizeSection(2, n + 1);
    footer.setCell(2, n++, line.c_str());
  }

  // Paper geometry.
  resolution = 0;
  // Units of an earlier composition must not influence the extents measured in the first pass.
  plotUnit = cmUnit = 0;
  Geometry g{*this, view, {}, {}};
  g.extentsAndClip();
  double w = width(g.clip), h = height(g.clip);
  if (!(flags & printerMarginsGiven)) {
    // Two percent of the longer side on both sides: 20 x 10 becomes 20.8 x 10.8. The second pass
    // does the same to the window itself with widen, so the two factors belong together.
    const double m = 2 * 0.02 * std::max(w, h);
    w += m;
    h += m;
  }
  double pw, ph;
  g.paperSize(w, h, true, pw, ph);
  fit(w, h, pw, ph);
  resolution = std::max(g.units(w, h, pw, ph), 1000);

  // Second pass: the extents with labels sized by the estimated units.
  g.extentsAndClip();
  // A copy, since the margins belong to the picture window; clipWindow keeps the bare clip.
  Box2D window = g.clip;
  if (!(flags & printerMarginsGiven)) widen(window, 0.02f * std::max(width(window), height(window)));
  g.paperSize(width(window), height(window), true, pw, ph);
  fit(width(window), height(window), pw, ph);
  g.units(width(window), height(window), pw, ph);

  // Margins.
  const Box2D& e = g.extents;
  if (!(flags & printerMarginsGiven)) {
    // A hundred dots, about 0.85 cm, and half as much again where labels can stand outside the
    // system.
    float m = 100 * plotUnit;
    if (shown.numbers || shown.vector || (view->flags & viewLimitLines)) m *= 1.5f;
    // A side still inside the extents after the widening is a cut through the picture and gets no
    // further margin.
    if (window.x0 <= e.x0) window.x0 -= m;
    if (window.x1 >= e.x1) window.x1 += m;
    if (window.y0 <= e.y0) window.y0 -= m;
    if (window.y1 >= e.y1) window.y1 += m;
  } else {
    // Given margins are centimetres in the order left, right, top, bottom. View y points down
    // unless the scene is turned, so the top margin normally belongs to y0. Values of zero or
    // below leave the side alone.
    const bool turned = turnedScene(view);
    const float left = margins[0] * cmUnit, right = margins[1] * cmUnit;
    const float top = margins[2] * cmUnit, bottom = margins[3] * cmUnit;
    if (left > 0) window.x0 -= left;
    if (right > 0) window.x1 += right;
    const float low = turned ? bottom : top, high = turned ? top : bottom;
    if (low > 0) window.y0 -= low;
    if (high > 0) window.y1 += high;
  }

  // Final pass.
  w = width(window);
  h = height(window);
  g.paperSize(w, h, !(flags & printerFixedScale), pw, ph);
  fit(w, h, pw, ph);
  resolution = std::max(g.units(w, h, pw, ph), 1000);
  pictureSize[0] = float(pw);
  pictureSize[1] = float(ph);
  pictureWindow = normalised(window.x0, window.y0, window.x1, window.y1);

  headFlags = shown.contour ? 0x1809 : 0x1007;
  if ((view->flags & viewRuler) && !(flags & printerRulerOff)) headFlags |= 0x40;
  endFlags = 0x1001;
}

// composeCaption has to run first: the flags, captions, resolution, window and units used below
// are its results. Single writes are not checked; the stream's error flag at the end covers them.
// The graphic's records follow this head, and writeGraphicEnd closes the section.
bool PrinterProps::writeGraphicHead(FILE* file, ViewProps* view) {
  if (!file || !view) return false;
  composeCaption(view);
  resetPenState();
  std::fprintf(file, "\n#SETFLAGS\n%d\n\n#SHOWGRAFIC\n", int(headFlags));
  // A caption format replaces the heading whatever the heading flags say; the footer still follows
  // its own flags.
  if (captionFormat)
    captionFormat->writeCounts(file);
  else
    writeCaption(file, *this, printerHeadingEmpty, printerOwnHeading, ownHeading, heading);
  writeCaption(file, *this, printerFooterEmpty, printerOwnFooter, ownFooter, footer);
  if (const int rotation = int(layout & 0xFF)) std::fprintf(file, "-999 %d\n", rotation);
  // With a fixed scale, -3 stands in place of the resolution and the scale follows the window
  // line, so both tests of this flag must agree.
  if (flags & printerFixedScale)
    std::fputs("-3\n", file);
  else
    std::fprintf(file, "%ld\n", long(resolution));
  const Box2D& w = pictureWindow;
  if (turnedScene(view))
    std::fprintf(file, "%.6g %.6g %.6g %.6g\n", w.x0, w.x1, w.y0, w.y1);
  else
    std::fprintf(file, "%.6g %.6g %.6g %.6g\n", w.x0, w.x1, w.y1, w.y0);
  // The factor, not the denominator: a scale of 50 is written as 0.02.
  if (flags & printerFixedScale) std::fprintf(file, "%.6g\n", scale != 0 ? 1 / scale : 0.02f);
  writeLevels(file, *this, view);
  std::fputs("8 1\n15 0.9\n", file);

  // Shared state for the drawing that follows, such as the transform that PlotOut in
  // grid_values.cpp applies; it has to be set after the composition.
  PlotSection& section = plotSection();
  section.window = pictureWindow;
  section.windowTest = clipCutsPicture == 1;
  section.markScale = plotUnit * kestravo::viewerState().printerSizeFactors[0];
  // The print draws a text without a size of its own a quarter centimetre
  // high, and a picture about 17 cm along its longer side.
  section.textHeight = std::max(width(pictureWindow), height(pictureWindow)) * (0.25f / 17);
  // View y points down the page unless the scene is turned.
  section.yDown = !turnedScene(view);
  section.symbolScale =
      ((flags & printerSizesGiven) && plotUnit > 0 ? cmUnit * symbolSize * 0.002f : plotUnit) * kestravo::viewerState().printerSizeFactors[1];
  section.modelToView = view->scene ? view->scene->transform.model : geometry::Transform3D::identity;
  return !std::ferror(file);
}

// endFlags comes from composeCaption, so the head has to be written before the end.
bool PrinterProps::writeGraphicEnd(FILE* file, ViewProps* view) {
  if (!file || !view) return false;
  std::fprintf(file, "-1\n\n#SETFLAGS\n%d\n\n", int(endFlags));
  return !std::ferror(file);
}

// Without colours the record carries the mode alone. With colours it carries 3 and the count, and
// the mode just decides whether they turn grey.
void writeColourTable(FILE* file, const ui::PaletteProps* palette, bool reversed, int32_t mode) {
  if (!palette || !palette->colours) {
    std::fprintf(file, "57 %d\n", int(mode));
    return;
  }
  const int32_t n = std::max(palette->colourCount, 0);
  std::fprintf(file, "57 %d %d\n", 3, int(n));
  for (int32_t k = 0; k < n; ++k) {
    int r = 0, g = 0, b = 0;
    pxQCR(palette->colours[reversed ? n - 1 - k : k], &r, &g, &b);
    if (mode == 2) {
      // Slightly more than a third, so that truncation keeps white white: 765 * 0.334 = 255.5
      // gives 255, while 0.333 would give 254.
      const int v = int(float(r + g + b) * 0.334f);
      r = g = b = v;
    }
    std::fprintf(file, "%d %d %d\n", r, g, b);
  }
}

}  // namespace view
