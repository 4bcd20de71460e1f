/*
 * Shows one or two values with directions at a point, as lines scaled by value or as short lines
 * carrying the number. The functions at the end turn a quantity into value and angle parts, choose
 * the form from the properties and call one of the four grid-vector functions. Those come in
 * pairs: the draw ones work in pixels through the window library, the plot ones write a 30 ... 31
 * group in view coordinates. They all take the current view from the viewer state and do nothing
 * without it. A part is left out unless its magnitude exceeds the threshold of its own index, so
 * the order of the two parts matters.
 */
#include "kestravo/view/point_vectors.h"

#include <cmath>

#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/vertex_grid_props.h"
#include "kestravo/view/plot_records.h"
#include "kestravo/view/symbol_text.h"
#include "kestravo/view/view_props.h"
#include "kestravo/view/window_library.h"
#include "platform/runtime/angles.h"

namespace view {

using geometry::PixelPoint;
using geometry::Vector2D;
using geometry::Vector3D;

namespace {

constexpr int textSize = 64;

// The angle is in degrees in the model's x and y; a negative value is kept as such and not turned
// into an angle.
struct Component {
  float value, angle;
};

// Whether component i (0 or 1) exceeds the threshold of its row.
bool shown(const ui::VertexGridProps& props, int i, float value) { return std::fabs(value) > props.partThresholds[i]; }

Vector2D direction(float degrees) {
  return {float(std::cos(Deg_To_Rad(degrees))), float(std::sin(Deg_To_Rad(degrees)))};
}

float lineLength(const ui::VertexGridProps& props, float value, int32_t kind) {
  // Keeps the sign of the value, so multiplying a direction by it reverses the line for negative
  // values. With value 10 and scale 2 the length is 20, halved to 10 for the principal and pair
  // kinds.
  const float length = value * props.scale;
  return kind == vectorPrincipal || kind == vectorPair ? length / 2 : length;
}

// The pixel at a model offset from the pixel p.
PixelPoint pixelAt(ViewProps& view, PixelPoint p, const Vector2D& offset) {
  // The offset is added in the model and taken back to pixels, so the view's scale and orientation
  // apply to it.
  const Vector2D m = view.pixelToModelPoint(p);
  return view.modelToPixelPoint(m.x + offset.x, m.y + offset.y);
}

// A model offset as it appears in view coordinates.
Vector2D viewOffset(ViewProps& view, const Vector2D& offset) {
  // Subtracting the image of the origin removes the shift of the view and leaves how it turns and
  // scales the offset.
  const Vector3D o = view.toViewCoordinates(0, 0), e = view.toViewCoordinates(offset.x, offset.y);
  return {e.x - o.x, e.y - o.y};
}

void pixelDot(int x, int y) {
  pxFgc(DGREY_CI);
  pxDot(x, y);
}

int32_t extendedColour(int32_t kind, float value) {
  if (kind == vectorPrincipal) return value < 0 ? 9 : 8;
  return kind == vectorPair ? 8 : 10;
}

void plotSegment(FILE* file, const Vector2D& p, const Vector2D& q) {
  std::fprintf(file, "1 %.6g %.6g %.6g %.6g\n", p.x, p.y, q.x, q.y);
}

}  // namespace

Resultant resultantOf(float vx, float vy) {
  // A zero vector has no direction; it gets angle 0.
  if (vx == 0 && vy == 0) return {0, 0};
  // The length is never negative and the angle lies between -180 and 180 degrees: (3, 4) gives 5
  // at about 53.13.
  return {std::hypot(vx, vy), float(std::atan2(vy, vx) / RAD_PER_DEG)};
}

float halfTurnReduced(float degrees) {
  // fmod keeps the sign, so the value lies between -180 and 180 before it is folded into -90 to
  // 90: 135 becomes -45, and -120 becomes 60. This suits just axes, for which opposite directions
  // mean the same.
  float a = std::fmod(degrees, 180.0f);
  if (a > 90) a -= 180;
  if (a < -90) a += 180;
  return a;
}

void drawGridVectorArrows(ui::VertexGridProps* props, int x, int y, float value1, float angle1, float value2,
                          float angle2, int32_t kind) {
  ViewProps* view = kestravo::viewerState().currentView;
  if (!props || !view) return;
  const Component parts[2] = {{value1, angle1}, {value2, angle2}};
  // Pixel coordinates must fit into 16 bits.
  const PixelPoint p{int16_t(x), int16_t(y)};
  for (int i = 0; i < 2; ++i) {
    const Component& c = parts[i];
    // The comparison is strict, so a part of value 0 is skipped at threshold 0. Callers with a
    // single part rely on this when they pass 0, 0 as the second.
    if (!shown(*props, i, c.value)) continue;
    const PixelPoint e = pixelAt(*view, p, lineLength(*props, c.value, kind) * direction(c.angle));
    pxFgc(c.value < 0 ? RED_CI : BLUE_CI);
    pxLine(x, y, e.x, e.y);
  }
  // Drawn last, so the lines do not cover the point.
  pixelDot(x, y);
}

void plotGridVectorArrows(FILE* file, ui::VertexGridProps* props, float x, float y, float value1, float angle1,
                          float value2, float angle2, int32_t kind) {
  ViewProps* view = kestravo::viewerState().currentView;
  if (!props || !view) return;
  const bool colour = plotColourOutput();
  const Component parts[2] = {{value1, angle1}, {value2, angle2}};
  const Vector2D p{x, y};
  std::fputs("30\n4 1\n", file);
  if (colour) std::fputs("52\n", file);
  for (int i = 0; i < 2; ++i) {
    const Component& c = parts[i];
    if (!shown(*props, i, c.value)) continue;
    // Must come after the 52 record and before the part's lines; the colour depends on the kind
    // and, for principal values, on the sign.
    if (colour) plotExtendedFill(file, extendedColour(kind, c.value));
    const Vector2D e = p + viewOffset(*view, lineLength(*props, c.value, kind) * direction(c.angle));
    // Just negative principal values get the double line. Other negative values are a single line
    // pointing the opposite way.
    if (kind != vectorPrincipal || c.value >= 0) {
      plotSegment(file, p, e);
      continue;
    }
    // Compression: two lines along the shaft.
    const Vector2D n = (3 * plotSection().markScale) * Vector2D{p.y - e.y, e.x - p.x}.normalized();
    // With colour output the shaft itself goes into the 61 ... 59 part, and the two lines beside
    // it follow before the closing 60.
    if (colour) {
      std::fputs("61\n", file);
      plotSegment(file, p, e);
      std::fputs("59\n", file);
    }
    // With markScale 1 and a shaft from (0, 0) to (10, 0), n is (0, 3), so the lines run at y = 3
    // and y = -3.
    plotSegment(file, p + n, e + n);
    plotSegment(file, p - n, e - n);
    if (colour) std::fputs("60\n", file);
  }
  if (colour) std::fputs("53\n", file);
  // The group is closed even when both parts fell below their thresholds, since it was opened
  // before the loop.
  std::fputs("31\n", file);
}

void drawGridVectorLabels(ui::VertexGridProps* props, int x, int y, float value1, float angle1, float value2,
                          float angle2) {
  ViewProps* view = kestravo::viewerState().currentView;
  if (!props || !view) return;
  const Component parts[2] = {{value1, angle1}, {value2, angle2}};
  // The line is one text height long: the model length that maps to the
  // pixel text height.
  const float length = props->screenTextHeight();
  const PixelPoint p{int16_t(x), int16_t(y)};
  // Height and expansion hold for both parts, so they are set once before the loop.
  pxChH(pixelTextHeight(*props));
  pxExpF(0.8);
  for (int i = 0; i < 2; ++i) {
    const Component& c = parts[i];
    if (!shown(*props, i, c.value)) continue;
    // The length does not depend on the value here: a negative value keeps its direction and shows
    // its sign in the number alone.
    const PixelPoint e = pixelAt(*view, p, length * direction(c.angle));
    char buffer[textSize];
    const char* text = props->formatValue(c.value, buffer, 1);
    pxFgc(BLACK_CI);
    pxLine(x, y, e.x, e.y);
    // Text angles count counter-clockwise with y up.
    pxOrnt(std::atan2(double(y - e.y), double(e.x - x)), 0);
    // Without a text the line is still drawn.
    if (text) pxGTxt(e.x, e.y, text, -1);
  }
  // The orientation stays set in the window library, so it is put back to horizontal for the texts
  // that follow.
  pxOrnt(0, 0);
  pixelDot(x, y);
}

void plotGridVectorLabels(FILE* file, ui::VertexGridProps* props, float x, float y, float value1, float angle1,
                          float value2, float angle2) {
  ViewProps* view = kestravo::viewerState().currentView;
  if (!props || !view) return;
  const Component parts[2] = {{value1, angle1}, {value2, angle2}};
  const float h = symbolTextHeight(*props, view->printerProps);
  const Vector2D p{x, y};
  std::fprintf(file, "30\n4 1\n12 %.6g\n20 0\n21 0\n23 1 20\n", h);
  for (int i = 0; i < 2; ++i) {
    const Component& c = parts[i];
    if (!shown(*props, i, c.value)) continue;
    // Normalized after the view transform, so the line is exactly h long in view coordinates
    // whatever the view's scale. With h = 5 and d = (0, 1) it ends 5 above the start in y.
    const Vector2D d = viewOffset(*view, direction(c.angle)).normalized();
    const Vector2D e = p + h * d;
    char buffer[textSize];
    const char* text = props->formatValue(c.value, buffer, 1);
    // The text is turned to the direction as seen in the view, not to the model angle, so it
    // follows a turned view.
    std::fprintf(file, "14 %.2f 0\n3 %.6g %.6g \xAE%s\xAF\n", std::atan2(d.y, d.x) / RAD_PER_DEG, e.x, e.y,
                 text ? text : "");
    plotSegment(file, p, e);
  }
  std::fputs("31\n", file);
}

// ---- the quantities ----

namespace {

// Null properties give false; the arrow functions then return at once, so the callers need no test
// of their own.
bool labelForm(const ui::VertexGridProps* props) { return props && (props->flags & ui::VGRID_SHOW_NUMBERS); }

}  // namespace

void drawPrincipalValuesAt(ui::VertexGridProps* props, int x, int y, float value1, float value2, float angle) {
  if (labelForm(props)) {
    // Just the labels use the reduced angle. For 135 degrees they stand at -45 and 45, while the
    // arrows below run at 135 and 225.
    const float a = halfTurnReduced(angle);
    drawGridVectorLabels(props, x, y, value1, a, value2, a + 90);
  } else {
    drawGridVectorArrows(props, x, y, value1, angle, value2, angle + 90, vectorPrincipal);
  }
}

void plotPrincipalValuesAt(FILE* file, ui::VertexGridProps* props, float x, float y, float value1, float value2,
                           float angle) {
  if (labelForm(props)) {
    const float a = halfTurnReduced(angle);
    plotGridVectorLabels(file, props, x, y, value1, a, value2, a + 90);
  } else {
    plotGridVectorArrows(file, props, x, y, value1, angle, value2, angle + 90, vectorPrincipal);
  }
}

void drawVectorAt(ui::VertexGridProps* props, int x, int y, float vx, float vy) {
  if (labelForm(props)) {
    // The labels show the two components along x and y, the other form a single resultant: (3, 4)
    // gives the numbers 3 and 4, or one line for 5.
    drawGridVectorLabels(props, x, y, vx, 0, vy, 90);
  } else {
    const Resultant r = resultantOf(vx, vy);
    drawGridVectorArrows(props, x, y, r.length, r.angle, 0, 0, vectorParts);
  }
}

void plotVectorAt(FILE* file, ui::VertexGridProps* props, float x, float y, float vx, float vy) {
  if (labelForm(props)) {
    plotGridVectorLabels(file, props, x, y, vx, 0, vy, 90);
  } else {
    const Resultant r = resultantOf(vx, vy);
    plotGridVectorArrows(file, props, x, y, r.length, r.angle, 0, 0, vectorParts);
  }
}

void drawVectorResultantAt(ui::VertexGridProps* props, int x, int y, float vx, float vy) {
  // Both forms show the resultant here, so a label gives the length and loses the signs of the
  // components, unlike drawVectorAt.
  const Resultant r = resultantOf(vx, vy);
  if (labelForm(props))
    drawGridVectorLabels(props, x, y, r.length, r.angle, 0, 0);
  else
    drawGridVectorArrows(props, x, y, r.length, r.angle, 0, 0, vectorParts);
}

void plotVectorResultantAt(FILE* file, ui::VertexGridProps* props, float x, float y, float vx, float vy) {
  const Resultant r = resultantOf(vx, vy);
  if (labelForm(props))
    plotGridVectorLabels(file, props, x, y, r.length, r.angle, 0, 0);
  else
    plotGridVectorArrows(file, props, x, y, r.length, r.angle, 0, 0, vectorParts);
}

void drawComponentPairAt(ui::VertexGridProps* props, int x, int y, float value1, float angle1, float value2,
                         float angle2) {
  // The angles are used as given, without reduction, and the two parts need not be perpendicular.
  // As arrows they are drawn at half length.
  if (labelForm(props))
    drawGridVectorLabels(props, x, y, value1, angle1, value2, angle2);
  else
    drawGridVectorArrows(props, x, y, value1, angle1, value2, angle2, vectorPair);
}

void plotComponentPairAt(FILE* file, ui::VertexGridProps* props, float x, float y, float value1, float angle1,
                         float value2, float angle2) {
  // A negative value gives one reversed line here, since the double line is kept for principal
  // values.
  if (labelForm(props))
    plotGridVectorLabels(file, props, x, y, value1, angle1, value2, angle2);
  else
    plotGridVectorArrows(file, props, x, y, value1, angle1, value2, angle2, vectorPair);
}

}  // namespace view
