/*
 * Lays out and draws number tables beside or around a point, on the screen in pixels and in plot
 * files as records. Both table routines derive a TableShape from the properties, leave when no
 * valid value counts, size the cells from the text height, place the box and fill it through
 * cellOf and formatValue. They repeat the same layout in different units, so a change to one
 * usually needs its counterpart in the other. The two primitive callbacks draw nothing themselves:
 * they find a primitive's centre and pass it to the hook installed in the viewer state.
 */
#include "kestravo/view/value_tables.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "kestravo/geometry/viewport_map.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/vertex_grid_props.h"
#include "kestravo/view/plot_records.h"
#include "kestravo/view/scene.h"
#include "kestravo/view/screen_primitives.h"
#include "kestravo/view/symbol_text.h"
#include "kestravo/view/view_props.h"
#include "kestravo/view/window_library.h"

namespace view {

using kestravo::viewerState;

namespace {

constexpr int32_t thresholdCount = ui::VertexGridFields::maxParts;
constexpr int32_t tableFlag = 0x4000;
constexpr int32_t centreTables = 4;
constexpr int textSize = 64;

// The shape of a table: rows, the columns the values hold, the columns it
// shows.
struct TableShape {
  int32_t rows = 0, valueColumns = 0, shownColumns = 0;
  bool pairs = false;
  int32_t mode = 0;
};

// With pairs, c = 6 and d = 2 give 3 rows and 4 value columns, of which the placements 2 and 3
// show 2 and the others 4. Without pairs c and d are taken as they are.
TableShape shapeOf(const ui::VertexGridProps& props, int32_t c, int32_t d) {
  TableShape s{c, d, d, (props.flags & ui::VGRID_PAIRS) != 0, props.placement};
  if (s.pairs) {
    s.rows = c / 2;
    s.valueColumns = 2 * d;
    s.shownColumns = s.mode == 2 || s.mode == 3 ? d : 2 * d;
  }
  return s;
}

bool valid(const int32_t* status, int32_t k) { return !status || status[k] == 1; }

float lowerThreshold(const ui::VertexGridProps& props, int32_t component) {
  return component < thresholdCount ? props.partThresholds[component] : 0;
}
// A component beyond the stored limits gets 0 here and as its lower threshold, so textColour shows
// its nonzero values in BLUE_CI.
float upperLimit(const ui::VertexGridProps& props, int32_t component) {
  return component < thresholdCount ? props.partMaxAbs[component] : 0;
}

// Whether any valid value exceeds the lower threshold of its component.
bool anyValueCounts(const ui::VertexGridProps& props, const TableShape& s, const float* values,
                    const int32_t* status) {
  // The columns lie one after the other, so k % rows is the component. With pairs both members are
  // looked at, even where the placement shows only one of them.
  for (int32_t k = 0; k < s.rows * s.valueColumns; ++k)
    if (valid(status, k) && std::fabs(values[k]) > lowerThreshold(props, k % s.rows)) return true;
  return false;
}

// The value shown in row i, column j, with its status.
struct Cell {
  float value;
  int32_t status;
};
Cell cellOf(const TableShape& s, const float* values, const int32_t* status, int32_t i, int32_t j) {
  int32_t k = j * s.rows + i;
  if (s.pairs && s.mode == 2 && 2 * j >= s.shownColumns) k = (2 * j + 1) * s.rows + i;
  if (s.pairs && s.mode == 3) {
    const int32_t second = (2 * j + 1) * s.rows + i;
    k = std::fabs(values[second]) >= std::fabs(values[j * s.rows + i]) ? second : j * s.rows + i;
  }
  return {values[k], status ? status[k] : 1};
}

int textColour(const ui::VertexGridProps& props, int32_t component, float value) {
  const float v = std::fabs(value);
  // With a threshold of 0.5 and a limit of 10, the value 0.5 is grey, 3 is black and 10 is blue;
  // the sign plays no part.
  if (v <= lowerThreshold(props, component)) return LGREY_CI;
  return v < upperLimit(props, component) ? BLACK_CI : BLUE_CI;
}

// The triangle's centre weights: (0, 0) takes the first vertex's object.
constexpr float centreWeights[2] = {0, 0};

geometry::Geometric* objectOf(const SceneVertex* v) { return v->object; }

}  // namespace

void drawValueGrid(ui::VertexGridProps* props, int x, int y, const float* values, int32_t c, int32_t d, int font,
                   const int32_t* status) {
  if (!props || !values) return;
  const TableShape s = shapeOf(*props, c, d);
  if (s.rows < 1 || s.shownColumns < 1) return;
  if (!anyValueCounts(*props, s, values, status)) {
    if (s.mode != 2 && s.mode != 3) {
      pxFgc(DGREY_CI);
      pxDot(x, y);
    }
    return;
  }

  int h = pixelTextHeight(*props);
  bool raster = font >= 0;
  // When no raster font fits, raster stays false because the request itself is negative, and the
  // table falls to vector text. A font may be at most two pixels taller than the wanted height.
  if (font == valueGridNearestFont) {
    int fontHeight = 0, fontWidth = 0;
    const int nearest = Nearest_RFont(h, &fontHeight, &fontWidth);
    raster = nearest >= 0 && fontHeight >= 2 && fontHeight <= h + 2;
    if (raster) font = nearest;
  }
  float aspect;
  int gap;
  if (raster) {
    // The font's measures are read only after it is selected. Push_RFont at the end undoes this,
    // so a return added in between would leave the font selected.
    Pop_RFont(font);
    h = RFONT_HEIGHT;
    // The factor 2 is there because the aspect is multiplied by half the height below: a height of
    // 12 and an advance of 7 give 14 / 12, times 6 is 7 pixels a character.
    aspect = h < 1 ? 2.0f : 2.0f * float(RFONT_SPACE + RFONT_WIDTH) / float(h);
    gap = 1;
  } else {
    pxChH(h);
    pxExpF(0.8);
    pxOrnt(0, 0);
    aspect = 1.2800001f;
    gap = int(0.25 * h) + 1;
  }
  const int half = h / 2;
  // Continuing with half = 6 and five characters: (7 + 0.5) * 5 + 12 = 49.5, cut to 49 pixels. The
  // added height is the room beside the text.
  const int cw = int((aspect * float(half) + 0.5f) * props->maxTextLength + float(2 * half));
  const int rh = 2 * half + gap;
  const int columns = s.shownColumns;
  const int width = columns * cw + 2, height = s.rows * rh + 2 + half;

  int left, top;
  if (s.mode == 2 || s.mode == 3) {
    left = x - width / 2;
    top = y - height / 2;
  } else {
    // A small leader rising to the upper right.
    const int n = 2 * half / 3;
    pxFgc(DGREY_CI);
    // For half = 6, n is 4 and the leader covers the eight pixel rows y to y - 7, widening
    // upwards; the table's bottom line then lies on y - 8, directly above it.
    for (int k = 0; k < n; ++k) {
      pxScan(x + k, x + 3 * k, y - 2 * k);
      pxScan(x + k + 1, x + 3 * k + 2, y - 2 * k - 1);
    }
    left = x + n;
    top = y - 2 * n - height + 1;
  }
  const int right = left + width - 1, bottom = top + height - 1;

  pxFgc(DGREY_CI);
  pxLine(left, top, right, top);
  pxLine(right, top, right, bottom);
  pxLine(right, bottom, left, bottom);
  pxLine(left, bottom, left, top);
  // The inside is cleared to white so that the picture behind does not show through the numbers.
  // It stays one pixel within the frame, which is already drawn.
  pxFgc(WHITE_CI);
  pxRect(left + 1, top + 1, right - 1, bottom - 1);
  pxFgc(RED_CI);
  pxSLn(2);
  for (int j = 0; j + 1 < columns; ++j) {
    // Dividers and texts are both counted from the right edge, which keeps them in step; the spare
    // pixels of the width end up at the left.
    const int sx = right - (columns - 1 - j) * cw;
    pxLine(sx, top + half / 3, sx, bottom - half / 3);
  }
  pxSLn(0);

  // Centres the block of rows in the box: three rows of 13 in a box from 0 to 46 give 31 for the
  // last row, so the rows start at 5, 18 and 31.
  const int lastRowTop = 1 - rh + (rh * s.rows + 1 + top + bottom) / 2;
  for (int32_t i = 0; i < s.rows; ++i) {
    const int rowTop = lastRowTop - (s.rows - 1 - i) * rh;
    for (int32_t j = 0; j < columns; ++j) {
      const Cell cell = cellOf(s, values, status, i, j);
      char buffer[textSize];
      const char* text = props->formatValue(cell.value, buffer, cell.status);
      // A value without text leaves its cell blank; the other cells keep their places.
      if (!text) continue;
      const int tx = right - half - (columns - 1 - j) * cw;
      pxFgc(textColour(*props, i, cell.value));
      if (raster)
        pxBTxt(tx, rowTop, tx, rowTop + rh - 1, text, -1, 212);
      else
        pxGBTt(tx, rowTop, tx, rowTop + rh - 1, text, -1, 212);
    }
  }
  if (raster) Push_RFont();
}

void plotValueGrid(FILE* file, ui::VertexGridProps* props, float x, float y, const float* values, int32_t c,
                   int32_t d, const int32_t* status) {
  if (!props || !values) return;
  const TableShape s = shapeOf(*props, c, d);
  // This exit must stay ahead of the first record, or a group would be opened without its closing
  // 31.
  if (s.rows < 1 || s.shownColumns < 1 || !anyValueCounts(*props, s, values, status)) return;

  const ViewProps* view = viewerState().currentView;
  const float h = 0.9f * symbolTextHeight(*props, view ? view->printerProps : nullptr);
  const float half = h / 2;
  // Rows run upwards in plot coordinates unless the scene's viewport shows
  // view y downwards on the screen.
  const bool upwards = !view || !view->scene || (view->scene->viewport.flags & geometry::ViewportMap::mirrorY);
  const float sign = upwards ? 1.0f : -1.0f;
  const int columns = s.shownColumns;
  const float cw = props->maxTextLength * 1.62f * half + h;
  // The sign goes into the row height, so the sums below hold for both directions: with half = 1
  // three rows give th = 9.25 upwards and -9.25 downwards.
  const float rh = 2.75f * half * sign;
  const float th = float(s.rows) * rh + half * sign;

  std::fprintf(file, "30\n44 100\n4 1\n21 1\n23 0 0\n12 %.6g\n14 0 0\n", h);
  float left, base;
  if (s.mode == 2 || s.mode == 3) {
    left = x - cw * float(columns) / 2;
    base = y - th / 2;
  } else {
    const float o = half * 2 / 3;
    std::fprintf(file, "20 -1\n18 3 %.6g %.6g %.6g %.6g %.6g %.6g\n", x, y, x + 2 * o, y + 2 * o * sign, x + o,
                 y + 2 * o * sign);
    left = x + o;
    base = y + 2 * o * sign;
  }
  const float right = left + cw * float(columns);
  std::fprintf(file, "20 0\n24 %.6g %.6g %.6g %.6g\n", left, base + th, right, base);
  for (int k = 1; k < columns; ++k) {
    const float bx = right - float(k) * cw;
    plotHatchedLine(file, bx, base + half * sign / 3, bx, base + th - half * sign / 3);
  }
  float rowStart = base + half * sign / 2;
  // The last component is written first, next to the base, and the signed step moves away from it,
  // so component 0 ends in the top row as on the screen.
  for (int32_t i = s.rows - 1; i >= 0; --i, rowStart += rh) {
    for (int32_t j = 0; j < columns; ++j) {
      const Cell cell = cellOf(s, values, status, i, j);
      char buffer[textSize];
      const char* text = props->formatValue(cell.value, buffer, cell.status);
      if (!text) continue;
      const float tx = right - half - float(columns - 1 - j) * cw;
      std::fprintf(file, "10 %.6g %.6g %.6g %.6g %d \xAE%s\xAF\n", tx, rowStart, tx, rowStart + rh, 212, text);
    }
  }
  std::fputs("31\n", file);
}

void drawValuesAtPrimitive(ScenePrimitive* p, void*) {
  ui::VertexGridProps* numbers = viewerState().numberProps;
  if (!numbers || !(numbers->flags & tableFlag) || !viewerState().valueLabelHook || numbers->placement != centreTables)
    return;
  // Equal vertices tell the kind of primitive: a equal to b is a point, b equal to c an edge,
  // otherwise a triangle. Corners (0, 0), (30, 0) and (30, 60) give the centre (20, 20).
  int x = p->a->pixelX, y = p->a->pixelY;
  if (p->a != p->b && p->b == p->c) {
    x = (x + p->b->pixelX) / 2;
    y = (y + p->b->pixelY) / 2;
  } else if (p->a != p->b) {
    x = (x + p->b->pixelX + p->c->pixelX) / 3;
    y = (y + p->b->pixelY + p->c->pixelY) / 3;
  }
  if (!inPicture(x, y)) return;
  viewerState().valueLabelHook(numbers, objectOf(p->a), objectOf(p->b), objectOf(p->c),
                             geometry::PixelPoint(int16_t(x), int16_t(y)), centreWeights);
}

void plotValuesAtPrimitive(FILE* file, ScenePrimitive* p, void*) {
  ui::VertexGridProps* numbers = viewerState().numberProps;
  if (!numbers || !(numbers->flags & tableFlag) || !viewerState().valueLabelPlotHook ||
      numbers->placement != centreTables)
    return;
  // The same three cases as on the screen, but averaged in view coordinates, which are not cut to
  // whole pixels.
  float x = p->a->view.x, y = p->a->view.y;
  if (p->a != p->b && p->b == p->c) {
    x = (x + p->b->view.x) / 2;
    y = (y + p->b->view.y) / 2;
  } else if (p->a != p->b) {
    x = (x + p->b->view.x + p->c->view.x) * 0.33333334f;
    y = (y + p->b->view.y + p->c->view.y) * 0.33333334f;
  }
  // The point must lie in the plot window whether or not the section tests.
  const geometry::Box2D& w = plotSection().window;
  if (x < w.x0 || x > w.x1 || y < w.y0 || y > w.y1) return;
  viewerState().valueLabelPlotHook(file, numbers, objectOf(p->a), objectOf(p->b), objectOf(p->c), x, y,
                                 centreWeights);
}

}  // namespace view
