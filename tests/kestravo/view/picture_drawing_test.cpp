// Drawing the view's picture on the screen: preparing the scene, the passes
// of the iterator, the results after them, the number raster, the ruler
// and cross cursor, the saved and restored drawing state, the picture at
// an offset. The primitives of the tests' scene record what is drawn.
#include "kestravo/view/picture_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "kestravo/feview/frame_nodes.h"
#include "kestravo/feview/part.h"
#include "kestravo/geometry/grids.h"
#include "kestravo/geometry/interval_list.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/contour_props.h"
#include "kestravo/ui/deformation_props.h"
#include "kestravo/ui/selection_list.h"
#include "kestravo/ui/vertex_grid_props.h"
#include "kestravo/view/picture_refresh.h"
#include "kestravo/view/plot_records.h"
#include "kestravo/view/printer_props.h"
#include "kestravo/view/scene.h"
#include "kestravo/view/view_props.h"
#include "kestravo/view/window_library.h"
#include "platform/window/headless.h"
#include "support/golden.h"
#include "support/headless_screen.h"
#include "view_settings.h"

namespace {

using geometry::Vector3D;
using kestravo::viewerState;
using view::ViewProps;

// What the primitives were asked to draw: the slot and the view's pass.
std::vector<std::pair<int, int>> drawn;
ViewProps* drawingView = nullptr;
void record(int slot) { drawn.emplace_back(slot, drawingView ? drawingView->currentPass : -1); }
int count(int slot) {
  return int(std::count_if(drawn.begin(), drawn.end(), [slot](const auto& d) { return d.first == slot; }));
}

view::ScenePrimitiveClass recordingClass = [] {
  view::ScenePrimitiveClass c;
  c.drawSystem = [](view::ScenePrimitive* p, void*) {
    record(0);
    // the frame in black between its pixels
    pxFgc(BLACK_CI);
    pxLine(p->a->pixelX, p->a->pixelY, p->b->pixelX, p->b->pixelY);
  };
  c.drawReference = [](view::ScenePrimitive*, void*) { record(1); };
  c.drawVectors = [](view::ScenePrimitive*, void*) { record(2); };
  c.drawNumbers = [](view::ScenePrimitive*, void*) { record(3); };
  c.plotSystem = [](FILE* file, view::ScenePrimitive* p, void*) {
    record(4);
    // the same pen in every pass: written again after each group's end
    if (p->kind == view::primitiveLine)
      view::plotLine(file, p->a->view.x, p->a->view.y, p->b->view.x, p->b->view.y, 100, 2, -1);
  };
  c.plotReference = [](FILE*, view::ScenePrimitive*, void*) { record(5); };
  c.plotVectors = [](FILE*, view::ScenePrimitive*, void*) { record(6); };
  c.plotNumbers = [](FILE*, view::ScenePrimitive*, void*) { record(7); };
  c.drawAt = [](view::ScenePrimitive* p, int dx, int dy, void*) {
    record(12);
    pxFgc(BLACK_CI);
    pxLine(p->a->pixelX + dx, p->a->pixelY + dy, p->b->pixelX + dx, p->b->pixelY + dy);
  };
  return c;
}();

// One triangle over the group's first three nodes, counted, and its edges.
view::ViewScene* triangleScene(geometry::GeoGroup* group, int32_t) {
  auto* scene = new view::ViewScene(0, 1e-6f);
  scene->setAspectMode(0);
  view::SceneVertex* v[3];
  for (int32_t i = 0; i < 3; ++i) {
    auto* point = static_cast<geometry::Point*>(group->at(i));
    const Vector3D p = point->position();
    v[i] = scene->addVertex(point, p, {p.x, p.y}, nullptr);
  }
  scene->addPrimitive(group, v[0], v[1], v[2], &recordingClass, view::primitiveCounted, nullptr, nullptr);
  for (int32_t i = 0; i < 3; ++i)
    scene->addPrimitive(group, v[i], v[(i + 1) % 3], v[(i + 1) % 3], &recordingClass, 0, nullptr, nullptr);
  return scene;
}

int32_t threePasses(ViewProps*, int32_t previous) { return previous < 3 ? previous + 1 : 0; }

// A list whose current row is the component (the none row before it).
struct ChosenRow {
  explicit ChosenRow(int32_t code) : row("K", "Komponente", code, 1, nullptr, nullptr) {
    list.appendRow(&ui::noneSelectionRow);
    list.appendRow(&row);
    list.select(1);
  }
  ui::ViewSelectionListRow row;
  ui::ViewSelectionList list{"Liste", nullptr, 5, 0, 0};
};

constexpr int background = 10;

class PictureDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    zktest::open_headless_screen("640x560");
    Set_Lineal_Viewport(20, 0, 0, 620, 540);  // viewport (20, 20)-(620, 540)
    zw::reset_palette();
    settings.light.init({0, -1, 0}, 0.6f, 0.4f);
    // a triangle in the x-z plane, z downwards as in the frame's files:
    // its right angle at the lower left in the front view
    group.add(new feview::ROFA2DNode(1, {0, 0, 0}, nullptr));
    group.add(new feview::ROFA2DNode(2, {4, 0, 0}, nullptr));
    group.add(new feview::ROFA2DNode(3, {0, 0, -3}, nullptr));
    viewerState() = kestravo::ViewerState{};
    viewerState().pictureBackground = background;
    drawn.clear();
    drawingView = &view;
    view.setSystem(&group, triangleScene, 0);
  }
  void TearDown() override {
    drawingView = nullptr;
    viewerState() = kestravo::ViewerState{};
    group.deleteMembers();
    zktest::close_headless_screen();
  }
  static unsigned at(int x, int y) { return zw::frame_pixels()[size_t(y) * NPIXEL_X + x]; }

  zktest::ViewSettings settings{3};
  ViewProps view{&settings.system, &settings.printer, 0x20008, 0};
  feview::FEViewPart group{1, "System"};
};

// ---- preparing the scene ----

TEST_F(PictureDrawing, ThePlanViewIsDepthSortedAndNotShaded) {
  view.flags |= view::viewShadingStale;
  view.prepareScene();
  const uint32_t order = view.scene->changeFlags & (view::sceneDepthOrderStale | view::sceneBspOrderStale);
  EXPECT_EQ(order, view::sceneBspOrderStale);  // the depth order was made
  EXPECT_FALSE(view.flags & view::viewLightShading);
  EXPECT_TRUE(view.flags & view::viewShadingStale);
  EXPECT_EQ(view.scene->vertex(0)->value, 0.0f);
}

// The free view: ordered by the BSP tree and shaded by facet light. The
// triangle's normal in view coordinates against the light (0, -1, 0)
// decides; every corner gets ambient 0.6 plus 0.4 times the cosine when it
// is positive (the exchanged light values).
TEST_F(PictureDrawing, TheFreeViewIsOrderedByTheTreeAndShadedUnlessContoursAreShown) {
  settings.system.projectionMode = view::projectionFree;
  view.updateTransform();
  view.flags |= view::viewShadingStale;
  view.prepareScene();
  const uint32_t order = view.scene->changeFlags & (view::sceneDepthOrderStale | view::sceneBspOrderStale);
  EXPECT_EQ(order, view::sceneDepthOrderStale);  // the tree order was made
  EXPECT_TRUE(view.flags & view::viewLightShading);
  EXPECT_FALSE(view.flags & view::viewShadingStale);
  const view::SceneVertex& a = *view.scene->vertex(0);
  const view::SceneVertex& b = *view.scene->vertex(1);
  const view::SceneVertex& c = *view.scene->vertex(2);
  Vector3D n = (b.view - a.view).cross(c.view - a.view);
  n = (1 / n.length()) * n;
  const float d = -n.y;  // n . (0, -1, 0)
  const float e = n.z >= 0 ? -d : d;
  const float expected = e > 0 ? 0.6f + 0.4f * e : 0.6f;
  EXPECT_NEAR(a.value, expected, 1e-5);
  EXPECT_NEAR(c.value, expected, 1e-5);

  // contours shown: no light, and the system display knows it
  view::SceneValueSource contours{205, 0};
  view.contourSource = &contours;
  view.flags |= view::viewShadingStale;
  view.prepareScene();
  EXPECT_FALSE(view.flags & view::viewLightShading);
  EXPECT_TRUE(view.flags & view::viewShadingStale);
  EXPECT_TRUE(settings.system.options & 0x40);
  view.contourSource = nullptr;
  view.prepareScene();
  EXPECT_FALSE(settings.system.options & 0x40);
}

TEST_F(PictureDrawing, PreparingFitsAutomaticallyAndSetsSizesWithoutCountingAChange) {
  view.zoomToWindow(-50, -50, 50, 50);
  view.prepareScene();
  EXPECT_EQ(view.window(), (view::ViewWindow{-50, -50, 50, 50}));  // no automatic fit
  view.autoFit = 1;
  view.prepareScene();
  geometry::Vector3D min, max;
  view.pictureExtents(&min, &max);
  EXPECT_EQ(view.window(), (view::ViewWindow{min.x, min.y, max.x, max.y}));
  EXPECT_FLOAT_EQ(max.x - min.x, 4);
  EXPECT_FLOAT_EQ(max.y - min.y, 3);
  // the raster spacing of the system display: the round step at or above
  // 3 % of the model's x-y diagonal 4, 0.12 -> 0.2
  EXPECT_FLOAT_EQ(settings.system.rasterSpacing[0], 0.2f);
  EXPECT_FLOAT_EQ(settings.system.rasterSpacing[1], 0.2f);

  const int32_t stamp = settings.system.changeCount;
  view.systemStamp = stamp;
  const std::pair<int32_t, bool> cases[] = {{1, false}, {2, false}, {1, true}, {0, true}};
  for (const auto& [mode, deformed] : cases) {
    SCOPED_TRACE(mode);
    view.autoSizeMode = mode;
    view.flags = deformed ? view.flags | view::viewDeformed : view.flags & ~view::viewDeformed;
    view.prepareScene();
    const uint32_t expected = mode == 2 || (mode == 1 && deformed) ? 0x300 : 0;
    EXPECT_EQ(settings.system.options & 0x300, expected);
    EXPECT_EQ(view.systemStamp, settings.system.changeCount);
  }
  EXPECT_GT(settings.system.changeCount, stamp);
}

// ---- drawing ----

TEST_F(PictureDrawing, EveryPassDrawsTheSceneOnceWithItsNumber) {
  view.drawPicture();
  EXPECT_EQ(drawn, (std::vector<std::pair<int, int>>{{0, 1}, {0, 1}, {0, 1}, {0, 1}}));
  EXPECT_EQ(view.currentPass, 0);
  EXPECT_EQ(view.redraw, 0);
  drawn.clear();
  view.setPlotIterator(threePasses);
  view.drawPicture();
  std::vector<int> passes;
  for (const auto& [slot, pass] : drawn) passes.push_back(pass);
  EXPECT_EQ(passes, (std::vector<int>{1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3}));
  EXPECT_EQ(view.currentPass, 0);
}

TEST_F(PictureDrawing, AShownDeformationSuppressesVectorsAndNumbers) {
  ui::DeformationProps deformation{"", 0, 1};
  ui::VertexGridProps vectors{"", 0, 0, 1}, numbers{"", 0x40B0, 4, 3};
  ChosenRow vectorRow{601}, numberRow{205};
  vectors.list = &vectorRow.list;
  numbers.list = &numberRow.list;
  viewerState().deformationProps = &deformation;
  viewerState().vectorProps = &vectors;
  viewerState().numberProps = &numbers;
  struct Case {
    bool deformed;
    int32_t deformationFlags;
    int reference, vectorPasses, numberPasses;
  };
  const Case cases[] = {
      {false, 0, 0, 1, 1},
      {true, ui::DEFORM_DRAW_UNDEFORMED, 1, 0, 0},
      {true, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deformed);
    drawn.clear();
    deformation.flags = c.deformationFlags;
    view.flags = c.deformed ? view.flags | view::viewDeformed : view.flags & ~view::viewDeformed;
    view.drawPicture();
    EXPECT_EQ(count(1), c.reference * 4);
    EXPECT_EQ(count(2), c.vectorPasses);  // only the counted triangle
    EXPECT_EQ(count(3), c.numberPasses);
  }
  // a number row of code -1 shows nothing
  view.flags &= ~view::viewDeformed;
  numberRow.list.select(0);
  vectors.list = nullptr;
  drawn.clear();
  view.drawPicture();
  EXPECT_EQ(count(2) + count(3), 0);
}

// The picture inside the ruler: the whole viewport cleared in the
// background colour, the frame drawn, the ruler around it; the cross
// cursor afterwards stays inside the ruler viewport; the window library's
// state is as before.
TEST_F(PictureDrawing, ThePictureFillsTheRulerViewportAndBoundsTheCrossCursor) {
  pxView(5, 6, 300, 301);
  pxSetFlags(0x10);
  Pop_RFont(3);
  const int font = RFONT_HEIGHT;
  view.drawPicture();
  int x0, y0, x1, y1;
  pxQVwp(&x0, &y0, &x1, &y1);
  EXPECT_EQ((std::vector<int>{x0, y0, x1, y1}), (std::vector<int>{5, 6, 300, 301}));
  EXPECT_EQ(pxGetFlags(), 0x10);
  EXPECT_EQ(RFONT_HEIGHT, font);
  Push_RFont();
  ASSERT_TRUE(zw::save_screenshot(zktest::screenshot_path("view-screens", "picture_plain.png")));
  EXPECT_EQ(at(21, 21), zw::colour_rgb(background));
  EXPECT_EQ(at(619, 539), zw::colour_rgb(background));
  EXPECT_NE(at(5, 300), zw::colour_rgb(background));  // the ruler's band
  int dark = 0;
  for (int y = 20; y <= 540; ++y)
    for (int x = 20; x <= 620; ++x) dark += at(x, y) == zw::colour_rgb(BLACK_CI);
  EXPECT_GT(dark, 300);

  // the cross cursor at the mouse: its lines end at the viewport
  M_XPOS = 300;
  M_YPOS = 200;
  const std::vector<unsigned> before = zw::frame_pixels();
  SetCrossCursorActivity(1);
  const std::vector<unsigned> after = zw::frame_pixels();
  SetCrossCursorActivity(0);
  int minX = NPIXEL_X, maxX = -1, minY = NPIXEL_Y, maxY = -1;
  for (int y = 0; y < NPIXEL_Y; ++y)
    for (int x = 0; x < NPIXEL_X; ++x)
      if (before[size_t(y) * NPIXEL_X + x] != after[size_t(y) * NPIXEL_X + x]) {
        minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
      }
  EXPECT_EQ((std::vector<int>{minX, minY, maxX, maxY}), (std::vector<int>{20, 20, 620, 540}));
}

TEST_F(PictureDrawing, FlagsAreRestoredAfterDrawing) {
  // a pass that changes the flags: drawing puts them back
  view.setPlotIterator([](ViewProps* v, int32_t previous) {
    v->flags |= 0x100;
    v->systemProps->options |= 0x8;
    return previous == 0 ? int32_t(1) : int32_t(0);
  });
  const uint32_t options = settings.system.options & ~0x8u;
  settings.system.options = options;
  view.prepareScene();
  const uint32_t flags = view.flags;
  view.drawPicture();
  EXPECT_EQ(view.flags, flags);
  EXPECT_EQ(settings.system.options, options & ~0x40u);
}

TEST_F(PictureDrawing, RedrawIfNeededDrawsOnlyWhenStale) {
  static int scrollAreas = 0;
  scrollAreas = 0;
  view::pictureHooks.updateViewScrollArea = [] { ++scrollAreas; };
  view.redraw = 0;
  view.redrawIfNeeded();
  EXPECT_TRUE(drawn.empty());
  EXPECT_EQ(scrollAreas, 0);
  view.redraw = 1;
  view.redrawIfNeeded();
  EXPECT_EQ(count(0), 4);
  EXPECT_EQ(scrollAreas, 1);
  EXPECT_EQ(view.redraw, 0);
  view::pictureHooks = {};
  // without a scene nothing is drawn, and the picture counts as drawn
  ViewProps empty{&settings.system, &settings.printer, 0x20008, 0};
  drawn.clear();
  empty.redrawIfNeeded();
  EXPECT_TRUE(drawn.empty());
  EXPECT_EQ(empty.redraw, 0);
  EXPECT_EQ(empty.drawSceneAt(1, 1), 0);
}

TEST_F(PictureDrawing, TheBareSceneAtAnOffset) {
  view.drawPicture();
  drawn.clear();
  const int buffering = pxBuff(-1);
  pxBuff(1);
  EXPECT_EQ(view.drawSceneAt(40, -30), 1);
  EXPECT_EQ(drawn, (std::vector<std::pair<int, int>>{{12, 0}, {12, 0}, {12, 0}, {12, 0}}));
  EXPECT_EQ(view.pixelOffsetX, 0);
  EXPECT_EQ(view.pixelOffsetY, 0);
  EXPECT_EQ(pxBuff(-1), 1);  // buffering as it was
  pxBuff(buffering);
  ASSERT_TRUE(zw::save_screenshot(zktest::screenshot_path("view-screens", "picture_shifted.png")));
}

// ---- plotting ----

std::string plotted(ViewProps& view, view::PrinterProps* printer = nullptr, bool* result = nullptr) {
  char* text = nullptr;
  size_t size = 0;
  FILE* file = open_memstream(&text, &size);
  const bool ok = view.plotPicture(file, printer);
  if (result) *result = ok;
  std::fclose(file);
  std::string out(text, size);
  std::free(text);
  return out;
}

size_t occurrences(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// Three passes: three groups between the section's head and end, each
// with the pen written again; the passes' numbers as on the screen.
TEST_F(PictureDrawing, APlottedSectionHasAGroupPerPassWithThePenForgottenAfterEach) {
  view.setPlotIterator(threePasses);
  bool ok = false;
  const std::string out = plotted(view, nullptr, &ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(out.rfind("\n#SETFLAGS\n", 0), 0u);
  EXPECT_NE(out.find("#SHOWGRAFIC\n"), std::string::npos);
  EXPECT_EQ(occurrences(out, "\n30\n"), 3u);
  EXPECT_EQ(occurrences(out, "\n31\n"), 3u);
  EXPECT_EQ(occurrences(out, "\n44 100\n"), 3u);
  const size_t firstGroup = out.find("\n30\n"), end = out.rfind("-1\n\n#SETFLAGS");
  ASSERT_NE(end, std::string::npos);
  EXPECT_LT(firstGroup, end);
  EXPECT_EQ(out.rfind("\n31\n"), out.rfind("\n", end - 1) - 3);  // the last group closes right before the end
  std::vector<int> passes;
  for (const auto& [slot, pass] : drawn) {
    EXPECT_EQ(slot, 4);
    passes.push_back(pass);
  }
  EXPECT_EQ(passes, (std::vector<int>{1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3}));
  EXPECT_EQ(view.currentPass, 0);
}

// The results' plot twins after the passes: the undeformed system with a
// shown deformation, else vectors, then numbers; never the orientation
// indicator (nothing reaches the screen) or the ruler.
TEST_F(PictureDrawing, TheResultsArePlottedInTheirOrderWithoutIndicator) {
  ui::DeformationProps deformation{"", ui::DEFORM_DRAW_UNDEFORMED, 1};
  ui::VertexGridProps vectors{"", 0, 0, 1}, numbers{"", 0x40B0, 4, 3};
  ChosenRow vectorRow{601}, numberRow{205};
  vectors.list = &vectorRow.list;
  numbers.list = &numberRow.list;
  viewerState().deformationProps = &deformation;
  viewerState().vectorProps = &vectors;
  viewerState().numberProps = &numbers;
  view.flags |= view::viewAxisTriad;
  view.drawPicture();
  const std::vector<unsigned> screen = zw::frame_pixels();
  drawn.clear();
  const std::string out = plotted(view);
  EXPECT_EQ(zw::frame_pixels(), screen);
  std::vector<int> slots;
  for (const auto& [slot, pass] : drawn) slots.push_back(slot);
  EXPECT_EQ(slots, (std::vector<int>{4, 4, 4, 4, 6, 7}));
  EXPECT_EQ(occurrences(out, "\n30\n"), 3u);
  view.flags |= view::viewDeformed;
  drawn.clear();
  plotted(view);
  slots.clear();
  for (const auto& [slot, pass] : drawn) slots.push_back(slot);
  EXPECT_EQ(slots, (std::vector<int>{4, 4, 4, 4, 5, 5, 5, 5}));
}

TEST_F(PictureDrawing, PlottingIntoAReadOnlyFileFailsAndKeepsTheFlags) {
  const std::string path = zktest::out_dir() + "/read_only_section.oli";
  std::fclose(std::fopen(path.c_str(), "w"));
  view.prepareScene();
  const uint32_t flags = view.flags, options = settings.system.options;
  FILE* file = std::fopen(path.c_str(), "r");
  ASSERT_NE(file, nullptr);
  EXPECT_FALSE(view.plotPicture(file, nullptr));
  std::fclose(file);
  EXPECT_EQ(view.flags, flags);
  EXPECT_EQ(settings.system.options, options);
  // no file, no scene: false without writing
  EXPECT_FALSE(view.plotPicture(nullptr, nullptr));
  ViewProps empty{&settings.system, &settings.printer, 0x20008, 0};
  EXPECT_EQ(plotted(empty), "");
}

// ---- the number raster ----

// A raster of 3 x 2 unit cells over (0, 0)-(3, 2) with two components:
// cell (0, 0) holds [-5, 4] and [-4, 4], cell (2, 1) [1, 2] and [3, 3],
// cell (1, 1) exists but holds nothing.
class NumberRaster : public PictureDrawing {
 protected:
  void SetUp() override {
    PictureDrawing::SetUp();
    grid.setup(geometry::Box2D(0, 0, 3, 2), {0, 0}, {1, 1}, &components, nullptr, nullptr, nullptr);
    const float lowA[2] = {-5, -4}, highA[2] = {4, 4}, lowB[2] = {1, 3}, highB[2] = {2, 3};
    grid.addValueRange(0, 0, lowA, highA);
    grid.addValueRange(2, 1, lowB, highB);
    grid.hullCellInterval(1, 1, 0, geometry::Interval());
  }
  int32_t codes[2] = {205, 206};
  geometry::ComponentIdList components{codes, 2};
  geometry::BoxGrid2D grid;
};

struct Walked {
  std::vector<std::vector<float>> lines;
  std::vector<std::vector<float>> labels;  // x, y, kind, values
};

Walked walk(const geometry::BoxGrid2D& grid, int32_t mode) {
  Walked w;
  view::RasterOutput out;
  out.data = &w;
  out.line = [](void* d, float x0, float y0, float x1, float y1) {
    static_cast<Walked*>(d)->lines.push_back({x0, y0, x1, y1});
  };
  out.label = [](void* d, float x, float y, const float* values, int32_t c, int32_t kind) {
    std::vector<float> l{x, y, float(kind)};
    l.insert(l.end(), values, values + (kind == 2 ? 2 * c : c));
    static_cast<Walked*>(d)->labels.push_back(l);
  };
  view::walkValueRaster(grid, 2, mode, out);
  return w;
}

TEST_F(NumberRaster, EveryGridLineAndAtMostOneLabelPerCell) {
  ASSERT_EQ((std::vector<int32_t>{grid.firstX, grid.countX, grid.firstY, grid.countY}),
            (std::vector<int32_t>{0, 3, 0, 2}));
  const Walked pairs = walk(grid, ui::VGRID_MIN_MAX_RASTER);
  EXPECT_EQ(pairs.lines, (std::vector<std::vector<float>>{{0, 0, 3, 0}, {0, 1, 3, 1}, {0, 2, 3, 2},
                                                          {0, 0, 0, 2}, {1, 0, 1, 2}, {2, 0, 2, 2}, {3, 0, 3, 2}}));
  EXPECT_EQ(pairs.labels,
            (std::vector<std::vector<float>>{{0.5f, 0.5f, 2, -5, -4, 4, 4}, {2.5f, 1.5f, 2, 1, 3, 2, 3}}));
  // mode 3: the minimum only when its magnitude is larger (-5 against 4,
  // but 4 against -4)
  const Walked larger = walk(grid, ui::VGRID_ABS_MAX_RASTER);
  EXPECT_EQ(larger.labels, (std::vector<std::vector<float>>{{0.5f, 0.5f, 1, -5, 4}, {2.5f, 1.5f, 1, 2, 3}}));
  // other modes label nothing
  EXPECT_TRUE(walk(grid, 0).labels.empty());
  float values[4];
  EXPECT_EQ(view::rasterCellLabel(nullptr, 2, 2, values), 0);
  EXPECT_EQ(view::rasterCellLabel(grid.cell(1, 1), 2, 2, values), 0);
  EXPECT_EQ(view::rasterCellLabel(grid.cell(0, 0), 0, 2, values), 0);
}

TEST_F(NumberRaster, OnTheScreenAndInAGraphicSection) {
  ui::VertexGridProps numbers{"", 0x40B0, ui::VGRID_ABS_MAX_RASTER, 2};
  numbers.partCount = 2;
  numbers.maxTextLength = 3;
  settings.system.projectionMode = view::projectionPlan;
  auto* scene = new view::ViewScene(0, 1e-6f);
  scene->setAspectMode(0);
  view.setScene(scene);
  view.zoomToWindow(-0.5f, -0.5f, 3.5f, 2.5f);
  view.scene->updateProjection();
  pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  pxFgc(background);
  pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  view::drawValueRaster(*view.scene, numbers, grid);
  ASSERT_TRUE(zw::save_screenshot(zktest::screenshot_path("view-screens", "number_raster.png")));
  // the grid lines are white, the labels sit in the cells (0, 0) and (2, 1)
  const auto pixelOf = [&](float x, float y) { return view.scene->modelToPixel({x, y, 0}); };
  int white = 0;
  for (unsigned p : zw::frame_pixels()) white += p == zw::colour_rgb(WHITE_CI);
  EXPECT_GT(white, 200);
  const auto inked = [&](float cx, float cy) {
    const geometry::PixelPoint a = pixelOf(cx - 0.4f, cy - 0.4f), b = pixelOf(cx + 0.4f, cy + 0.4f);
    int n = 0;
    for (int y = std::min(a.y, b.y); y <= std::max(a.y, b.y); ++y)
      for (int x = std::min(a.x, b.x); x <= std::max(a.x, b.x); ++x)
        n += at(x, y) != zw::colour_rgb(background) && at(x, y) != zw::colour_rgb(WHITE_CI);
    return n;
  };
  EXPECT_GT(inked(0.5f, 0.5f), 10);
  EXPECT_GT(inked(2.5f, 1.5f), 10);
  EXPECT_EQ(inked(1.5f, 1.5f), 0);
  EXPECT_EQ(inked(1.5f, 0.5f), 0);

  // in a graphic section: seven hatched lines and two value groups
  viewerState().currentView = &view;
  char* text = nullptr;
  size_t size = 0;
  FILE* file = open_memstream(&text, &size);
  view::resetPenState();
  view::plotValueRaster(file, *view.scene, numbers, grid);
  std::fclose(file);
  const std::string out(text, size);
  std::free(text);
  EXPECT_EQ(occurrences(out, "\n1 "), 7u) << out;
  EXPECT_EQ(out.find("1 0 0 3 0\n") != std::string::npos, true) << out;
  EXPECT_EQ(out.find("1 3 0 3 2\n") != std::string::npos, true) << out;
  EXPECT_NE(out.find("-5"), std::string::npos);
  viewerState().currentView = nullptr;
}

TEST(PlotGroupRecords, BeginAndEndFrameAPass) {
  char* text = nullptr;
  size_t size = 0;
  FILE* file = open_memstream(&text, &size);
  EXPECT_EQ(view::writePlotGroupBegin(file), 3);
  EXPECT_EQ(view::writePlotGroupEnd(file), 3);
  std::fclose(file);
  EXPECT_EQ(std::string(text, size), "30\n31\n");
  std::free(text);
}

}  // namespace
