/*
 * Builds the view's picture either on the screen or as graphic records in a file. Both ways
 * prepare the scene, run the system passes the view's iterator yields, and then add the results
 * that one shared choice selects. The number raster is walked by one routine that hands lines and
 * labels to callbacks, so screen and file differ only in the output functions. Scope objects put
 * back the window library's and the view's state when a drawing ends. Moving the picture takes a
 * shorter way that redraws the existing scene at a pixel offset.
 */
#include "kestravo/view/picture_drawing.h"

#include <algorithm>
#include <cmath>

#include "kestravo/geometry/grids.h"
#include "kestravo/geometry/interval_list.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/contour_props.h"
#include "kestravo/ui/deformation_props.h"
#include "kestravo/ui/display_props.h"
#include "kestravo/ui/selection_list.h"
#include "kestravo/ui/system_props.h"
#include "kestravo/ui/vertex_grid_props.h"
#include "kestravo/view/display_settings.h"
#include "kestravo/view/label_placement.h"
#include "kestravo/view/picture_refresh.h"
#include "kestravo/view/plot_records.h"
#include "kestravo/view/printer_props.h"
#include "kestravo/view/scene.h"
#include "kestravo/view/screen_furniture.h"
#include "kestravo/view/value_tables.h"
#include "kestravo/view/view_props.h"
#include "kestravo/view/view_rotation_sheet.h"
#include "kestravo/view/window_library.h"

namespace view {

namespace {

using kestravo::viewerState;

// Sizes the stack buffers of the raster code, so a value count must be held to it before use.
constexpr int32_t maxRasterValues = ui::VertexGridFields::maxParts;
constexpr int valueGridFont = 2;

// The ruler viewport: the scene's pixel rectangle widened by its margins.
struct PixelBox {
  int x0, y0, x1, y1;
};
// Either corner may be the upper or left one, so minimum and maximum order them: with zero
// margins, y values 500 and 20 give y0 = 20 and y1 = 500.
PixelBox pictureBox(const ViewScene& scene) {
  const geometry::ViewportMap& vp = scene.viewport;
  const int ax = vp.pixelA.x + vp.marginA.x, ay = vp.pixelA.y + vp.marginA.y;
  const int bx = vp.pixelB.x + vp.marginB.x, by = vp.pixelB.y + vp.marginB.y;
  return {std::min(ax, bx), std::min(ay, by), std::max(ax, bx), std::max(ay, by)};
}

void clearPicture(const PixelBox& box) {
  pxFgc(viewerState().pictureBackground);
  pxRect(box.x0, box.y0, box.x1, box.y1);
}

// The window library's viewport and the mouse cursor, restored on every
// way out of a drawing.
class ViewportScope {
 public:
  // The viewport is read before the drawing sets its own; the destructor can only give back what
  // was saved here.
  ViewportScope() {
    pxQVwp(&x0_, &y0_, &x1_, &y1_);
    msHdCu();
  }
  ~ViewportScope() {
    pxView(x0_, y0_, x1_, y1_);
    msShCu();
  }
  ViewportScope(const ViewportScope&) = delete;
  ViewportScope& operator=(const ViewportScope&) = delete;

 private:
  int x0_ = 0, y0_ = 0, x1_ = 0, y1_ = 0;
};

// The drawing flags and the font stack around the screen picture.
class DrawingFlagsScope {
 public:
  DrawingFlagsScope() : flags_(pxGetFlags()) { Pop_RFont(0); }
  ~DrawingFlagsScope() {
    Push_RFont();
    pxSetFlags(flags_);
  }
  DrawingFlagsScope(const DrawingFlagsScope&) = delete;
  DrawingFlagsScope& operator=(const DrawingFlagsScope&) = delete;

 private:
  int flags_;
};

// The view's flags and the system display flags as a drawing found them
// (after preparing the scene).
class PictureFlagsScope {
 public:
  // Construct it after prepareScene: what that call sets in the flags and options then persists,
  // and only changes made during the drawing are undone. Without system properties the saved
  // options are 0 and are not written back.
  explicit PictureFlagsScope(ViewProps& view)
      : view_(view), flags_(view.flags), options_(view.systemProps ? view.systemProps->options : 0) {}
  ~PictureFlagsScope() {
    view_.flags = flags_;
    if (view_.systemProps) view_.systemProps->options = options_;
  }
  PictureFlagsScope(const PictureFlagsScope&) = delete;
  PictureFlagsScope& operator=(const PictureFlagsScope&) = delete;

 private:
  ViewProps& view_;
  uint32_t flags_;
  uint32_t options_;
};

// Every pass the iterator yields, with currentPass set while it runs and 0
// afterwards.
template <class Pass>
void runPasses(ViewProps& view, Pass pass) {
  // A picture's value labels keep clear of each other, not of the last picture's.
  pictureLabels().clear();
  // Handing the iterator 0 asks for the first pass. If it returns 1, 2 and then 0, the pass runs
  // twice and the loop leaves currentPass at 0.
  view.currentPass = 0;
  while ((view.currentPass = view.plotIterator(&view, view.currentPass)) != 0) pass();
}

bool contoursShown(const ViewProps& view) {
  return view.contourSource && view.contourSource->component != ui::COMP_NONE;
}

bool rasterMode(int32_t placement) {
  return placement == ui::VGRID_MIN_MAX_RASTER || placement == ui::VGRID_ABS_MAX_RASTER;
}

// A negative count becomes 0, for which rasterCellLabel gives no label, so the raster then shows
// its lines alone. The upper limit keeps the count within the value buffers.
int32_t labelValueCount(const ui::VertexGridProps& numbers) {
  return std::clamp(int32_t(numbers.partCount), 0, maxRasterValues);
}

// ---- the number raster on the screen and in a graphic section ----

struct ScreenRaster {
  ViewScene* scene;
  ui::VertexGridProps* numbers;
};

PixelPoint rasterPixel(const ScreenRaster& r, float x, float y) { return r.scene->modelToPixel({x, y, 0}); }

// The data pointer must be the ScreenRaster that drawValueRaster passes to the walk; it lives on
// that function's stack and so is valid only during the walk.
void screenRasterLine(void* data, float x0, float y0, float x1, float y1) {
  const auto& r = *static_cast<ScreenRaster*>(data);
  const PixelPoint a = rasterPixel(r, x0, y0), b = rasterPixel(r, x1, y1);
  pxLine(a.x, a.y, b.x, b.y);
}

void screenRasterLabel(void* data, float x, float y, const float* values, int32_t c, int32_t kind) {
  const auto& r = *static_cast<ScreenRaster*>(data);
  const PixelPoint p = rasterPixel(r, x, y);
  drawValueGrid(r.numbers, p.x, p.y, values, c, kind, valueGridFont, nullptr);
}

struct PlotRaster {
  FILE* file;
  ViewScene* scene;
  ui::VertexGridProps* numbers;
};

// The file gets view coordinates where the screen version uses pixels; the model point has z = 0
// in both.
void plotRasterLine(void* data, float x0, float y0, float x1, float y1) {
  const auto& r = *static_cast<PlotRaster*>(data);
  const Vector3D a = r.scene->toViewCoordinates({x0, y0, 0}), b = r.scene->toViewCoordinates({x1, y1, 0});
  plotHatchedLine(r.file, a.x, a.y, b.x, b.y);
}

void plotRasterLabel(void* data, float x, float y, const float* values, int32_t c, int32_t kind) {
  const auto& r = *static_cast<PlotRaster*>(data);
  const Vector3D p = r.scene->toViewCoordinates({x, y, 0});
  plotValueGrid(r.file, r.numbers, p.x, p.y, values, c, kind, nullptr);
}

void drawNumberRaster(ViewScene& scene, ui::VertexGridProps& numbers) {
  if (const geometry::BoxGrid2D* grid = numbers.valueRaster()) drawValueRaster(scene, numbers, *grid);
}

void plotNumberRaster(FILE* file, ViewScene& scene, ui::VertexGridProps& numbers) {
  if (const geometry::BoxGrid2D* grid = numbers.valueRaster()) plotValueRaster(file, scene, numbers, *grid);
}

// ---- the results after the passes ----

// What the results step draws: the undeformed system beside a deformed one,
// else the vectors and the numbers (at the vertices or as a raster).
struct ResultChoice {
  bool reference = false;
  bool vectors = false;
  bool numbers = false;
  bool numberRaster = false;
};

// A deformed view returns early, so it never gets vectors or numbers. Otherwise vectors and
// numbers are independent, while the raster and the numbers at the vertices exclude each other
// through the placement.
ResultChoice resultChoice(const ViewProps& view) {
  ResultChoice choice;
  const kestravo::ViewerState& s = viewerState();
  if (view.flags & viewDeformed) {
    choice.reference = s.deformationProps && (s.deformationProps->flags & ui::DEFORM_DRAW_UNDEFORMED);
    return choice;
  }
  choice.vectors = s.vectorProps && ui::currentComponentRow(s.vectorProps->list);
  if (s.numberProps && ui::currentComponentRow(s.numberProps->list)) {
    choice.numberRaster = rasterMode(s.numberProps->placement);
    choice.numbers = !choice.numberRaster;
  }
  return choice;
}

}  // namespace

// ---- plot group records ----

int writePlotGroupBegin(FILE* file) { return std::fprintf(file, "30\n"); }

int writePlotGroupEnd(FILE* file) {
  const int written = std::fprintf(file, "31\n");
  resetPenState();
  return written;
}

// ---- the number raster ----

int32_t rasterCellLabel(const geometry::IntervalList* cell, int32_t c, int32_t mode, float* values) {
  // The result is the number of value groups written: 2 for minima followed by maxima, 1 for one
  // value per part, 0 for no label.
  if (!cell || c <= 0 || c > maxRasterValues) return 0;
  const int32_t used = std::min(c, cell->count);
  // A cell with a count of 0 leaves nothing to test, which all_of reports as true, so it gets no
  // label either.
  if (std::all_of(cell->items, cell->items + std::max(used, 0), [](const geometry::Interval& i) { return i.empty; }))
    return 0;
  float mins[maxRasterValues], maxs[maxRasterValues];
  cell->copyBounds(mins, maxs, c, 0);
  if (mode == ui::VGRID_MIN_MAX_RASTER) {
    std::copy_n(mins, c, values);
    std::copy_n(maxs, c, values + c);
    return 2;
  }
  if (mode == ui::VGRID_ABS_MAX_RASTER) {
    // The value keeps its sign: bounds -5 and 3 give -5, while the tie -4 and 4 gives the maximum,
    // 4.
    for (int32_t k = 0; k < c; ++k) values[k] = std::fabs(mins[k]) > std::fabs(maxs[k]) ? mins[k] : maxs[k];
    return 1;
  }
  return 0;
}

// Lines come first and labels second, and a null callback skips its part, which lets a caller
// split the two into separate walks.
void walkValueRaster(const geometry::BoxGrid2D& grid, int32_t c, int32_t mode, const RasterOutput& out) {
  const int32_t i0 = grid.firstX, ni = grid.countX, j0 = grid.firstY, nj = grid.countY;
  if (out.line) {
    for (int32_t j = j0; j <= j0 + nj; ++j)
      out.line(out.data, grid.cellX(i0), grid.cellY(j), grid.cellX(i0 + ni), grid.cellY(j));
    for (int32_t i = i0; i <= i0 + ni; ++i)
      out.line(out.data, grid.cellX(i), grid.cellY(j0), grid.cellX(i), grid.cellY(j0 + nj));
  }
  if (!out.label) return;
  // Room for both groups, since the minimum-maximum mode writes c minima and then c maxima.
  float values[2 * maxRasterValues];
  for (int32_t j = j0; j < j0 + nj; ++j)
    for (int32_t i = i0; i < i0 + ni; ++i) {
      const int32_t kind = rasterCellLabel(grid.cell(i, j), c, mode, values);
      if (kind == 0) continue;
      // The label point is the middle between the cell's own border and the next one.
      const float x = (grid.cellX(i) + grid.cellX(i + 1)) * 0.5f, y = (grid.cellY(j) + grid.cellY(j + 1)) * 0.5f;
      out.label(out.data, x, y, values, c, kind);
    }
}

void drawValueRaster(ViewScene& scene, ui::VertexGridProps& numbers, const geometry::BoxGrid2D& grid) {
  ScreenRaster raster{&scene, &numbers};
  pxFgc(WHITE_CI);
  pxSLn(2);
  // Two walks are needed because the line style set for the raster lines must be reset before the
  // labels are drawn over them.
  walkValueRaster(grid, labelValueCount(numbers), numbers.placement, {screenRasterLine, nullptr, &raster});
  pxSLn(0);
  walkValueRaster(grid, labelValueCount(numbers), numbers.placement, {nullptr, screenRasterLabel, &raster});
}

// One walk is enough here, as no line style has to change between lines and labels.
void plotValueRaster(FILE* file, ViewScene& scene, ui::VertexGridProps& numbers, const geometry::BoxGrid2D& grid) {
  PlotRaster raster{file, &scene, &numbers};
  walkValueRaster(grid, labelValueCount(numbers), numbers.placement, {plotRasterLine, plotRasterLabel, &raster});
}

// ---- the view ----

void ViewProps::prepareScene() {
  if (!scene || !systemProps) return;
  ui::SystemProps& system = *systemProps;
  scene->updateProjection();
  const bool fixedFrame = system.projectionFlags & projectionFixedFrame;
  if (fixedFrame)
    scene->depthSort();
  else
    scene->bspSort();
  // The contour state is written to the options both ways, so a picture without contours does not
  // inherit the bit from an earlier one.
  const bool contours = contoursShown(*this);
  if (contours)
    system.options |= ui::SYSTEM_VIEW_DRAWING;
  else
    system.options &= ~ui::SYSTEM_VIEW_DRAWING;
  if (contours || fixedFrame)
    flags &= ~viewLightShading;
  else
    flags |= viewLightShading;
  if (autoFit) fitToPicture();
  // The projection is updated a second time because fitToPicture runs after the first update, and
  // the grid spacing is worked out after both.
  scene->updateProjection();
  defaultGridSpacing(this, &system.rasterSpacing[0], &system.rasterSpacing[1]);
  // Automatic symbol sizes; the change this makes is not one of the user's.
  const uint32_t sizes =
      autoSizeMode == 2 || (autoSizeMode == 1 && (flags & viewDeformed)) ? uint32_t(ui::SYSTEM_AUTO_SIZES) : 0u;
  // Mode 2 asks for automatic sizes in every view, mode 1 only in a deformed one. In mode 1 an
  // undeformed view gives 0, and the sizes are reapplied only if the bit was still set.
  if ((system.options & ui::SYSTEM_AUTO_SIZES) != sizes) {
    system.reapplySizes(sizes);
    systemStamp = system.changeCount;
  }
  // The stale bit is cleared only once the shading has been applied; with shading off or no light
  // it stays set for a later preparation.
  if ((flags & viewLightShading) && (flags & viewShadingStale) && system.light) {
    const ui::LightSource& source = *system.light;
    const SceneLight light{source.direction.x, source.direction.y, source.direction.z, source.weight2, source.weight1};
    scene->applyDepthShading(light, false);
    flags &= ~viewShadingStale;
  }
}

void ViewProps::drawPicture() {
  if (!ensureScene()) return;
  prepareScene();
  PictureFlagsScope pictureFlags(*this);
  {
    ViewportScope viewport;
    DrawingFlagsScope drawing;
    const PixelBox box = pictureBox(*scene);
    pxView(box.x0, box.y0, box.x1, box.y1);
    // The floating windows are hidden before the background is cleared and repaired after the last
    // drawing step, so both calls must enclose everything drawn.
    Hide_Move_Wins_by_Rectangle(box.x0, box.y0, box.x1, box.y1);
    clearPicture(box);
    const kestravo::ViewerState& s = viewerState();
    // prepareScene switches light shading off when contours are shown, so normally only one of the
    // two palettes is applied.
    if (contoursShown(*this) && s.contourProps) s.contourProps->applyPalette();
    if ((flags & viewLightShading) && systemProps) systemProps->applyPalette();

    pxSetFlags(1);
    runPasses(*this, [this] { scene->drawSystemPass(); });
    const ResultChoice results = resultChoice(*this);
    if (results.reference) scene->drawReferencePass();
    if (results.vectors) scene->drawVectorPass();
    // The raster choice is made only with number properties present, so the pointer can be
    // followed here.
    if (results.numberRaster) drawNumberRaster(*scene, *s.numberProps);
    if (results.numbers) scene->drawNumberPass();

    if (flags & viewAxisTriad) drawAxisTriad(this, 0);
    if (flags & viewRuler) {
      Draw_Lineal();
      int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
      Get_Lineal_Viewport(&x0, &y0, &x1, &y1);
      // The cross cursor is given the ruler's viewport, which is asked for only after the ruler
      // has been drawn.
      SetCrossCursorRectangle(x0, y0, x1, y1);
    }
    SetCrossCursorColor(s.crossCursorColour);
    Repair_Destroyed_Move_Wins();
  }
  redraw = 0;
}

void ViewProps::redrawIfNeeded() {
  if (!redraw) return;
  drawPicture();
  if (pictureHooks.updateViewScrollArea) pictureHooks.updateViewScrollArea();
  if (viewerState().planeProps) {
    if (pictureHooks.redrawViewPanel) pictureHooks.redrawViewPanel();
    if (settingsProjectionHook && systemProps) settingsProjectionHook(systemProps->projectionMode);
  }
  // drawPicture has already cleared the request if it had a scene; clearing it again also drops
  // one raised by the hooks.
  redraw = 0;
}

bool ViewProps::plotPicture(FILE* file, PrinterProps* printer) {
  if (!file || !ensureScene()) return false;
  prepareScene();
  PictureFlagsScope pictureFlags(*this);
  if (!printer) printer = printerProps;
  // Without a given printer or one of the view's own, the plot ends before a single record is
  // written, though the scene has been prepared by then.
  if (!printer) return false;
  // Every plotting pass of the scene is framed by the group records.
  scene->plotBeginHook = [](FILE* f) { writePlotGroupBegin(f); };
  scene->plotEndHook = [](FILE* f) { writePlotGroupEnd(f); };
  printer->writeGraphicHead(file, this);
  runPasses(*this, [this, file] { scene->plotSystemPass(file); });
  const ResultChoice results = resultChoice(*this);
  if (results.reference) scene->plotReferencePass(file);
  if (results.vectors) scene->plotVectorPass(file);
  if (results.numberRaster) plotNumberRaster(file, *scene, *viewerState().numberProps);
  if (results.numbers) scene->plotNumberPass(file);
  printer->writeGraphicEnd(file, this);
  // The stream's error mark is sticky, so one failed write anywhere in the plot makes the result
  // false.
  return !std::ferror(file);
}

// Neither creates nor prepares a scene: it returns 0 without one and otherwise draws the scene as
// last prepared, without the result passes.
int32_t ViewProps::drawSceneAt(int16_t dx, int16_t dy) {
  if (!scene) return 0;
  // Restored in the reverse order: buffering, offset, then viewport and
  // cursor.
  struct BufferingScope {
    int previous = pxBuff(-1);
    ~BufferingScope() {
      pxBuff(previous);
      pxFlsh();
    }
  } buffering;
  struct OffsetScope {
    // This member must stay declared before the saved offsets, whose initialisers read through it.
    ViewProps& view;
    int16_t x = view.pixelOffsetX, y = view.pixelOffsetY;
    ~OffsetScope() {
      view.pixelOffsetX = x;
      view.pixelOffsetY = y;
    }
  } offset{*this};
  pixelOffsetX = dx;
  pixelOffsetY = dy;
  // Declared last, so viewport and cursor are restored first, then the offset, and the buffering
  // is reset and flushed at the very end.
  ViewportScope viewport;
  const PixelBox box = pictureBox(*scene);
  pxView(box.x0, box.y0, box.x1, box.y1);
  // The floating windows over the picture stay on top of the moved one,
  // as over the picture drawn whole: they keep their own look.
  Hide_Move_Wins_by_Rectangle(box.x0, box.y0, box.x1, box.y1);
  clearPicture(box);
  scene->drawAt(dx, dy);
  if (flags & viewRuler) Draw_Lineal();
  Repair_Destroyed_Move_Wins();
  return 1;
}

}  // namespace view
