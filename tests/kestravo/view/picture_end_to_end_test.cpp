// The example wall end to end: the engine's system and result files read
// through the layer list into the frame world, the picture kept current by
// refresh and drawn headless in the standard front view (plain, deformed,
// in the contour colours of a bending-moment set) and plotted into graphic
// sections that the list viewer shows. The tests' scene factory draws the
// beams' sections and the nodes through the screen and record primitives,
// the beams in a first pass and the nodes in a second.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "kestravo/feview/frame_beams.h"
#include "kestravo/feview/frame_nodes.h"
#include "kestravo/feview/frame_world.h"
#include "kestravo/feview/layer.h"
#include "kestravo/feview/layer_list.h"
#include "kestravo/feview/feview_test_util.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/contour_props.h"
#include "kestravo/ui/deformation_props.h"
#include "kestravo/ui/display_props.h"
#include "kestravo/ui/object_selection.h"
#include "kestravo/ui/palette_props.h"
#include "kestravo/ui/vertex_grid_props.h"
#include "kestravo/view/display_settings.h"
#include "kestravo/core/datapath.h"
#include "kestravo/ui/selection_list.h"
#include "kestravo/view/beam_primitives.h"
#include "kestravo/view/plot_records.h"
#include "kestravo/view/printer_props.h"
#include "kestravo/view/scene.h"
#include "kestravo/view/screen_primitives.h"
#include "kestravo/view/view_props.h"
#include "kestravo/view/window_library.h"
#include "platform/widgets/oli_view.h"
#include "platform/window/headless.h"
#include "support/golden.h"
#include "support/headless_screen.h"
#include "support/run_engine.h"
#include "view_settings.h"

namespace {

using feview::FEViewLayer;
using feview::ROFA2DView;
using geometry::PixelPoint;
using geometry::Vector3D;
using kestravo::viewerState;

constexpr int background = 9;
constexpr float beamWidth = 0.25f;  // view units (m)

// ---- the tests' scene of the frame ----

view::ScenePrimitiveClass beamClass = [] {
  view::ScenePrimitiveClass c;
  c.drawSystem = [](view::ScenePrimitive* p, void*) {
    if (viewerState().currentView->currentPass == 1)
      view::drawBeamElement(p, view::beamStartEdge | view::beamEndEdge, beamWidth, beamWidth);
  };
  c.plotSystem = [](FILE* file, view::ScenePrimitive* p, void*) {
    if (viewerState().currentView->currentPass == 1)
      view::plotBeamElement(file, p, view::beamStartEdge | view::beamEndEdge, beamWidth, beamWidth);
  };
  // The bending moment at every twentieth vertex of the stem, with the
  // number properties' digits.
  c.drawNumbers = [](view::ScenePrimitive* p, void*) {
    const ui::VertexGridProps* numbers = viewerState().numberProps;
    int32_t status = 0;
    const float value = p->a->object->valueAt(&status, 205, 0);
    if (!numbers || status != 1 || p->a->index % 20 != 0) return;
    if (std::abs(p->a->pixelX - p->b->pixelX) > std::abs(p->a->pixelY - p->b->pixelY)) return;
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", int(numbers->digits), double(value));
    pxFgc(BLACK_CI);
    pxText(p->a->pixelX + 12, p->a->pixelY, text, -1);
  };
  return c;
}();

// The nodes mark the undeformed system: the second pass, and only while
// no deformation is shown.
bool nodesShown() {
  const view::ViewProps* v = viewerState().currentView;
  return v->currentPass == 2 && !(v->flags & view::viewDeformed);
}

view::ScenePrimitiveClass nodeClass = [] {
  view::ScenePrimitiveClass c;
  c.drawSystem = [](view::ScenePrimitive* p, void*) {
    if (nodesShown()) view::drawNodeMarker(p, 0, 0);
  };
  c.plotSystem = [](FILE* file, view::ScenePrimitive* p, void*) {
    if (nodesShown()) view::plotNodeLabel(file, p, 100, 0, 9, 0x10001);
  };
  return c;
}();

int32_t beamsThenNodes(view::ViewProps*, int32_t previous) { return previous < 2 ? previous + 1 : 0; }

// A line per beam section between its two vertices, a point per node.
view::ViewScene* frameScene(geometry::GeoGroup* group, int32_t) {
  auto* scene = new view::ViewScene(0, 1e-6f);
  scene->setAspectMode(0);
  group->visitMembers(
      [](geometry::Geometric* m, void* data) {
        auto* scene = static_cast<view::ViewScene*>(data);
        // The scene reads the points' values; it changes none of them.
        auto vertexOf = [scene](const geometry::Geometric* object) {
          auto* point = const_cast<geometry::Point*>(static_cast<const geometry::Point*>(object));
          const Vector3D p = point->position();
          return scene->addVertex(point, p, {p.x, p.y}, nullptr);
        };
        if (m->isKindOf(feview::ROFA2DBeamEdge::desc)) {
          auto* edge = static_cast<feview::ROFA2DBeamEdge*>(m);
          view::SceneVertex* a = vertexOf(edge->start);
          view::SceneVertex* b = vertexOf(edge->end);
          scene->addPrimitive(edge, a, b, b, &beamClass, view::primitiveCounted, nullptr, nullptr);
        } else if (m->isKindOf(feview::ROFA2DNode::desc)) {
          view::SceneVertex* v = vertexOf(m);
          scene->addPrimitive(m, v, v, v, &nodeClass, 0, nullptr, nullptr);
        }
        return true;
      },
      scene, true, false);
  return scene;
}

// ---- reading the example wall ----

ROFA2DView* loadingWorld = nullptr;
FEViewLayer* selectResultSet(FEViewLayer* old, FEViewLayer* selected) {
  if (old) old->cacheResults(loadingWorld);
  if (selected && !selected->loadResults(loadingWorld)) return old;
  return selected;
}

void collectLayers(geometry::Geometric* part, std::vector<FEViewLayer*>& layers) {
  if (part->isKindOf(FEViewLayer::desc))
    layers.push_back(static_cast<FEViewLayer*>(part));
  else if (geometry::GeoGroup* group = part->asGroup())
    for (int32_t i = 0; i < group->count(); ++i) collectLayers(group->at(i), layers);
}

std::unique_ptr<ROFA2DView> readSystem(const std::string& path) {
  FEViewLayer layer(path.c_str(), nullptr, 0, nullptr);
  std::ifstream in;
  if (!layer.openResultStream(in, 1)) return nullptr;
  geometry::Geometric* object = nullptr;
  {
    feview_test::IdContext context;
    object = geometry::readQuotedClassObject(in);
  }
  if (!object || in.fail() || !object->isKindOf(ROFA2DView::desc)) {
    delete object;
    return nullptr;
  }
  return std::unique_ptr<ROFA2DView>(static_cast<ROFA2DView*>(object));
}

// A list of the none row and one component.
struct ComponentList {
  ComponentList(const char* name, int32_t code) : row(name, name, code, 1, nullptr, nullptr) {
    list.appendRow(&ui::noneSelectionRow);
    list.appendRow(&row);
  }
  ui::ViewSelectionListRow row;
  ui::ViewSelectionList list{"Liste", nullptr, 5, 0, 0};
};

class ExampleWall : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new feview_test::TempDir;
    base_ = dir_->path() + "/WAND1";
    std::ofstream(base_ + ".EIN", std::ios::binary) << zktest::fixture("frame", "beispiel.EIN");
    ASSERT_EQ(zktest::runEngine(base_), 0);
  }
  static void TearDownTestSuite() {
    delete dir_;
    dir_ = nullptr;
  }

  void SetUp() override {
    world = readSystem(base_ + "SYST.QTV");
    ASSERT_NE(world, nullptr);
    viewerState() = kestravo::ViewerState{};
    viewerState().systemWorld = world.get();
    loadingWorld = world.get();
    ASSERT_TRUE(
        scratch.open(dir_->path() + "/TLQT.TMP", std::ios::in | std::ios::out | std::ios::trunc | std::ios::binary));
    layers = std::make_unique<feview::FEViewLayerList>(1, nullptr, "KESTRAVO", base_.c_str(), "KESTRAVO", 200, 200,
                                                        &scratch, &selectResultSet);
    feview_test::addApplicationCategories(*layers);
    std::vector<FEViewLayer*> sets;
    collectLayers(layers->at(1), sets);
    for (FEViewLayer* layer : sets)
      if (!moments && std::string(layer->path()).find("L2.QTV") != std::string::npos) moments = layer;
    ASSERT_NE(moments, nullptr);
    layers->select(moments);
    ASSERT_EQ(layers->current(), moments);
    viewerState().currentResultSet = moments;

    zktest::open_headless_screen("640x560");
    zw::reset_palette();
    pxSCR(background, 200, 200, 170);  // the shell's picture background
    Set_Lineal_Viewport(20, 0, 0, 620, 540);
    viewerState().pictureBackground = background;
    viewerState().pictureRect = {20, 20, 620, 540};
    settings.light.init({0, -1, 0}, 0.6f, 0.4f);
    selection.root = world.get();
    selection.changeCount = 1;
    viewerState().objectSelection = &selection;
    view = std::make_unique<view::ViewProps>(&settings.system, &settings.printer, 0x20008, 0);
    viewerState().currentView = view.get();
    view->setSystem(world.get(), frameScene, 0);
    view->setPlotIterator(beamsThenNodes);
  }
  void TearDown() override {
    zktest::close_headless_screen();
    viewerState() = kestravo::ViewerState{};
    view.reset();
    layers.reset();
    world.reset();
  }

  static unsigned at(int x, int y) { return zw::frame_pixels()[size_t(y) * NPIXEL_X + x]; }

  // The picture as PNG, then its pixel rectangle: the background at the
  // corners, the frame drawn, and the stem standing upright on the slab.
  void checkPicture(const std::string& name) {
    view->drawPicture();
    ASSERT_TRUE(zw::save_screenshot(zktest::screenshot_path("view-screens", name + ".png")));
    EXPECT_EQ(at(21, 21), zw::colour_rgb(background));
    EXPECT_EQ(at(619, 539), zw::colour_rgb(background));
    int drawn = 0;
    for (int y = 20; y <= 540; ++y)
      for (int x = 20; x <= 620; ++x) drawn += at(x, y) != zw::colour_rgb(background);
    EXPECT_GT(drawn, 2000);
    // The vertical sections are the stem: their pixels lie above (smaller
    // y) the horizontal ones of the base slab, and the stem's foot stands
    // on the slab's line within the slab's extent.
    int stemTop = NPIXEL_Y, stemFoot = -1, stemX = 0, slabTop = NPIXEL_Y, slabBottom = -1, slabLeft = NPIXEL_X,
        slabRight = -1;
    view::ViewScene& scene = *view->scene;
    for (int32_t i = 0; i < scene.primitiveCount(); ++i) {
      const view::ScenePrimitive* p = scene.primitive(i);
      if (p->primitiveClass != &beamClass) continue;
      const PixelPoint a{p->a->pixelX, p->a->pixelY}, b{p->b->pixelX, p->b->pixelY};
      if (std::abs(a.x - b.x) < std::abs(a.y - b.y)) {
        stemTop = std::min({stemTop, int(a.y), int(b.y)});
        stemFoot = std::max({stemFoot, int(a.y), int(b.y)});
        stemX = a.x;
      } else {
        slabTop = std::min({slabTop, int(a.y), int(b.y)});
        slabBottom = std::max({slabBottom, int(a.y), int(b.y)});
        slabLeft = std::min({slabLeft, int(a.x), int(b.x)});
        slabRight = std::max({slabRight, int(a.x), int(b.x)});
      }
    }
    ASSERT_GE(stemFoot, 0);
    ASSERT_GE(slabBottom, 0);
    EXPECT_LT(stemTop + 100, stemFoot);  // upright and tall
    EXPECT_GE(stemFoot, slabTop - 3);    // standing on the slab
    EXPECT_LE(stemFoot, slabBottom + 3);
    EXPECT_GT(stemX, slabLeft);
    EXPECT_LT(stemX, slabRight);
    EXPECT_NE(at(stemX, (stemTop + stemFoot) / 2), zw::colour_rgb(background));  // the stem is drawn
  }

  // The same picture in a graphic section, pinned by its golden file and
  // shown by the list viewer.
  void checkSection(const std::string& name) {
    const std::string out = zktest::capture([&](FILE* f) { EXPECT_TRUE(view->plotPicture(f, nullptr)); });
    EXPECT_GOLDEN_IN("kestravo/view", name + ".oli", out);
    const std::string list = zktest::out_dir() + "/" + name + ".oli";
    std::ofstream(list, std::ios::binary) << out;
    const std::string png = zktest::screenshot_path("view-screens", name + "_list.png");
    zktest::load_script("screenshot \"" + png + "\"\nkey Esc\n");
    EXPECT_EQ(Quick_OLI_View("", list.c_str()), 0);
    EXPECT_GT(zktest::dark_pixels(png), 200u);
  }

  static feview_test::TempDir* dir_;
  static std::string base_;
  std::unique_ptr<ROFA2DView> world;
  std::filebuf scratch;
  std::unique_ptr<feview::FEViewLayerList> layers;
  FEViewLayer* moments = nullptr;
  zktest::ViewSettings settings{3};
  ui::ObjectSelection selection;
  std::unique_ptr<view::ViewProps> view;
};

feview_test::TempDir* ExampleWall::dir_ = nullptr;
std::string ExampleWall::base_;

TEST_F(ExampleWall, Plain) {
  view->refresh();
  EXPECT_EQ(view->viewGroup, world.get());
  checkPicture("wall_plain");
  checkSection("wall_plain");
}

TEST_F(ExampleWall, Deformed) {
  ComponentList shapes("Deformation", feview::deformationVectorCode);
  ui::DeformationProps deformation{"", 0, 1};
  viewerState().deformationProps = &deformation;
  viewerState().componentLists[kestravo::DISPLAY_DEFORMATION] = &shapes.list;
  deformation.update(world.get(), &shapes.list);
  shapes.list.select(1);
  deformation.stamp();
  view->refresh();
  ASSERT_TRUE(view->flags & view::viewDeformed);
  checkPicture("wall_deformed");
  checkSection("wall_deformed");
}

TEST_F(ExampleWall, BendingMomentContours) {
  ComponentList moments("My", 205);
  const int16_t colours[6] = {1, 2, 3, 4, 5, 6};
  const ui::PaletteProps palette{6, colours, 0};
  ui::ContourProps contours{"", &palette, 0, 0x0C, 7};
  viewerState().contourProps = &contours;
  viewerState().componentLists[kestravo::DISPLAY_CONTOURS] = &moments.list;
  contours.update(world.get(), &moments.list);
  moments.list.select(1);
  contours.stamp();
  view->refresh();
  ASSERT_TRUE(view->flags & view::viewContours);
  EXPECT_LT(contours.minValue, contours.maxValue);
  checkPicture("wall_moments");
  checkSection("wall_moments");
}

// The view's projection, window and number settings saved at the end of
// one run and loaded at the next start (fresh objects that start in the
// free projection with one digit) give the same picture.
TEST_F(ExampleWall, SettingsSavedAtTheEndGiveTheSamePictureAtTheNextStart) {
  feview_test::TempDir data;
  kestravo::setDataPath((data.path() + "/").c_str());
  ComponentList moments("My", 205);
  moments.list.select(1);
  ui::VertexGridProps numbers{"", 0x40B0, 4, 3};
  numbers.list = &moments.list;
  viewerState().numberProps = &numbers;
  numbers.digits = 2;
  view->refresh();
  view->zoomToWindow(-0.5f, -4.2f, 4.5f, 0.3f);
  view->drawPicture();
  const std::string first = zktest::screenshot_path("view-screens", "wall_settings_first.png");
  ASSERT_TRUE(zw::save_screenshot(first));
  const std::vector<unsigned> picture = zw::frame_pixels();
  ASSERT_TRUE(view::saveSettings(view.get(), 1, 0xFFFFFF));

  // the next start
  zktest::ViewSettings next{view::projectionFree};
  next.light.init({0, -1, 0}, 0.6f, 0.4f);
  ui::VertexGridProps nextNumbers{"", 0x40B0, 4, 3};
  nextNumbers.list = &moments.list;
  viewerState().numberProps = &nextNumbers;
  auto nextView = std::make_unique<view::ViewProps>(&next.system, &next.printer, 0x20008, 0);
  viewerState().currentView = nextView.get();
  nextView->setSystem(world.get(), frameScene, 0);
  nextView->setPlotIterator(beamsThenNodes);
  pxFgc(BLACK_CI);
  pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  ASSERT_TRUE(view::loadViewSettings(nextView.get(), 1, 0xFFFFFF));
  EXPECT_EQ(next.system.projectionMode, view::projectionFront);
  EXPECT_EQ(nextNumbers.digits, 2);
  EXPECT_EQ(nextView->autoFit, 0);
  nextView->refresh();
  nextView->drawPicture();
  const std::string second = zktest::screenshot_path("view-screens", "wall_settings_next.png");
  ASSERT_TRUE(zw::save_screenshot(second));
  EXPECT_TRUE(zw::frame_pixels() == picture);
  EXPECT_EQ(zktest::read_file(first), zktest::read_file(second));
  viewerState().currentView = view.get();
  kestravo::setDataPath("");
}

}  // namespace
