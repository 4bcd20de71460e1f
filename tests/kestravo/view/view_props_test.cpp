// The view object: construction and scenes, projection, zoom, fit,
// extents and coordinates. Expected values are worked out by hand in the
// comments (rotations as products of axis turns, built here from
// Transform3D's axis rotations, not from quaternions).
#include "kestravo/view/view_props.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "kestravo/feview/frame_nodes.h"
#include "kestravo/feview/part.h"
#include "kestravo/geometry/transform.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/toolkit/error.h"
#include "kestravo/ui/deformation_props.h"
#include "kestravo/ui/display_props.h"
#include "kestravo/ui/frame_props.h"
#include "kestravo/ui/palette_props.h"
#include "kestravo/ui/selection_list.h"
#include "kestravo/ui/system_props.h"
#include "kestravo/ui/vertex_grid_props.h"
#include "kestravo/view/printer_props.h"
#include "kestravo/view/scene.h"
#include "kestravo/view/window_library.h"
#include "platform/window/headless.h"
#include "support/headless_screen.h"
#include "view_settings.h"

namespace {

using geometry::Transform3D;
using geometry::Vector2D;
using geometry::Vector3D;
using view::ViewProps;
using view::ViewScene;
using view::ViewWindow;

constexpr double pi = 3.14159265358979323846;

// Scenes that count their destruction.
int scenesDestroyed = 0;
struct CountedScene : ViewScene {
  CountedScene() : ViewScene(0, 1e-6f) {}
  ~CountedScene() override { ++scenesDestroyed; }
};

int scenesMade = 0;
// The factory of the tests: a scene of the group's member nodes (points at
// their model positions), viewport flags 0 as the application's factory
// sets them. Data 1 makes no scene.
ViewScene* nodeScene(geometry::GeoGroup* group, int32_t data) {
  if (data == 1) return nullptr;
  ++scenesMade;
  auto* scene = new CountedScene;
  scene->setAspectMode(0);
  for (int32_t i = 0; i < group->count(); ++i) {
    auto* point = dynamic_cast<geometry::Point*>(group->at(i));
    if (!point) continue;
    const Vector3D p = point->position();
    view::SceneVertex* v = scene->addVertex(point, p, {p.x, p.y}, nullptr);
    scene->addPrimitive(point, v, v, v, nullptr, 0, nullptr, nullptr);
  }
  return scene;
}

std::vector<unsigned> raised;
void recordError(const toolkit::ErrorEvent& event) { raised.push_back(event.code); }

class ViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zktest::open_headless_screen("640x560");
    // Ruler viewport (20, 20)-(620, 540): the picture is (50, 50)-(590, 510).
    Set_Lineal_Viewport(20, 0, 0, 620, 540);
    light.init({0, -1, 0}, 0.6f, 0.4f);
    scenesMade = scenesDestroyed = 0;
    // The frame's nodes in the x-z plane: (0, 0, -2), (0, 0, 0), (2, 0, 0).
    group.add(new feview::ROFA2DNode(1, {0, 0, -2}, nullptr));
    group.add(new feview::ROFA2DNode(2, {0, 0, 0}, nullptr));
    group.add(new feview::ROFA2DNode(3, {2, 0, 0}, nullptr));
  }
  void TearDown() override {
    group.deleteMembers();
    zktest::close_headless_screen();
  }

  // The scene on the window 0..100 both ways, pixels 0..1000: a pixel is
  // trunc(9.99 w + 0.5), a world value (p - 0.5) / 9.99.
  static void unitWindow(ViewProps& view) {
    view.scene->setPixelRect({0, 0}, {1000, 1000});
    view.zoomToWindow(0, 0, 100, 100);
  }

  zktest::ViewSettings settings{3};
  ui::LightSource& light = settings.light;
  ui::SystemProps& system = settings.system;
  view::PrinterProps& printer = settings.printer;
  feview::FEViewPart group{1, "System"};
};

TEST_F(ViewTest, ConstructionSetsTheStatedDefaults) {
  ViewProps view(&system, &printer, 0x20008, 0);
  EXPECT_EQ(view.flags, 0x20008u);
  EXPECT_EQ(view.autoFit, 1);
  EXPECT_EQ(view.redraw, 1);
  EXPECT_EQ(view.autoSizeMode, 1);
  EXPECT_EQ(view.plotIterator, view::singlePassIterator);
  EXPECT_NE(view.zoomHistory, nullptr);
  EXPECT_EQ(view.scene, nullptr);
  EXPECT_EQ(view::singlePassIterator(&view, 0), 1);
  EXPECT_EQ(view::singlePassIterator(&view, 1), 0);
  auto other = [](ViewProps*, int32_t) { return int32_t(0); };
  EXPECT_EQ(view.setPlotIterator(other), view::singlePassIterator);
  EXPECT_EQ(view.setPlotIterator(nullptr), +other);
  EXPECT_EQ(view.plotIterator, view::singlePassIterator);
}

// Under a recording handler a view without printer settings raises the
// null-pointer error and has no history: pushes are lost and a pop gives
// the current window, (0, 0, 1, 1) without a scene.
TEST_F(ViewTest, WithoutSettingsTheNullPointerErrorIsRaisedAndTheHistoryIsEmpty) {
  raised.clear();
  const toolkit::ErrorHandler previous = toolkit::setErrorHandler(recordError);
  ViewProps view(&system, nullptr, 0x20008, 0);
  toolkit::setErrorHandler(previous);
  EXPECT_EQ(raised, std::vector<unsigned>{toolkit::TOOLERR_NULL});
  EXPECT_EQ(view.zoomHistory, nullptr);
  view.pushZoom({1, 2, 3, 4});
  EXPECT_EQ(view.popZoom(), (ViewWindow{0, 0, 1, 1}));
}

// The first scene gets the ruler geometry: margins (-30, -30), (30, 30),
// pixels (20 + 30, 20 + 30) to (620 - 30, 540 - 30).
TEST_F(ViewTest, TheFirstSceneGetsTheRulerGeometry) {
  ViewProps view(&system, &printer, 0x20008, 0);
  view.redraw = 0;
  view.setSystem(&group, nodeScene, 0);
  ASSERT_NE(view.scene, nullptr);
  const geometry::ViewportMap& vp = view.scene->viewport;
  EXPECT_EQ(vp.marginA, (geometry::PixelPoint{-30, -30}));
  EXPECT_EQ(vp.marginB, (geometry::PixelPoint{30, 30}));
  EXPECT_EQ(vp.pixelA, (geometry::PixelPoint{50, 50}));
  EXPECT_EQ(vp.pixelB, (geometry::PixelPoint{590, 510}));
  EXPECT_EQ(view.redraw, 1);
  // fitToRulerViewport puts the geometry back after the window changed size
  Set_Lineal_Viewport(10, 0, 0, 400, 300);
  view.redraw = 0;
  view.fitToRulerViewport();
  EXPECT_EQ(vp.pixelA, (geometry::PixelPoint{40, 40}));
  EXPECT_EQ(vp.pixelB, (geometry::PixelPoint{370, 270}));
  EXPECT_EQ(view.redraw, 1);
  // a factory that makes nothing leaves the view without scene
  ViewProps empty(&system, &printer, 0x20008, 0);
  empty.setSystem(&group, nodeScene, 1);
  EXPECT_EQ(empty.scene, nullptr);
  empty.fitToRulerViewport();
  EXPECT_EQ(empty.window(), (ViewWindow{0, 0, 1, 1}));
}

TEST_F(ViewTest, ASecondSceneTakesOverTheViewportAndTheSources) {
  ViewProps view(&system, &printer, 0x20008, 0);
  view.setSystem(&group, nodeScene, 0);
  ViewScene* first = view.scene;
  first->viewport.setMargins({-5, -6}, {7, 8});
  first->setPixelRect({11, 12}, {311, 212});
  first->setAspectMode(geometry::ViewportMap::mirrorX);
  view.zoomToWindow(1, 2, 3, 4);
  view::SceneValueSource contours{101, 0}, deformation{600, 0};
  view.contourSource = &contours;
  view.deformationSource = &deformation;
  auto* second = new CountedScene;
  view.redraw = 0;
  view.setScene(second);
  EXPECT_EQ(view.scene, second);
  EXPECT_EQ(scenesDestroyed, 1);
  const geometry::ViewportMap& vp = second->viewport;
  EXPECT_EQ(vp.marginA, (geometry::PixelPoint{-5, -6}));
  EXPECT_EQ(vp.marginB, (geometry::PixelPoint{7, 8}));
  EXPECT_EQ(vp.pixelA, (geometry::PixelPoint{11, 12}));
  EXPECT_EQ(vp.pixelB, (geometry::PixelPoint{311, 212}));
  EXPECT_EQ(vp.flags, geometry::ViewportMap::mirrorX);
  EXPECT_EQ(view.window(), (ViewWindow{1, 2, 3, 4}));
  EXPECT_EQ(second->contourSource, &contours);
  EXPECT_EQ(second->deformationSource, &deformation);
  EXPECT_EQ(view.redraw, 1);
  // the same scene again: kept as it is, only the transform and redraw
  view.redraw = 0;
  view.setScene(second);
  EXPECT_EQ(scenesDestroyed, 1);
  EXPECT_EQ(view.window(), (ViewWindow{1, 2, 3, 4}));
  EXPECT_EQ(vp.pixelA, (geometry::PixelPoint{11, 12}));
  EXPECT_EQ(view.redraw, 1);
  view.setScene(nullptr);
  EXPECT_EQ(view.scene, second);
  view.contourSource = view.deformationSource = nullptr;
}

// A view whose scene is made on demand: the first operation that needs it
// asks the factory.
TEST_F(ViewTest, TheSceneIsMadeOnDemandAndNothingHappensWithoutFactory) {
  ViewProps view(&system, &printer, 0x20008, 0);
  view.viewGroup = &group;
  EXPECT_EQ(view.window(), (ViewWindow{0, 0, 1, 1}));  // no factory
  Vector2D min{9, 9}, max{9, 9};
  view::pictureBounds(&view, &min, &max);
  EXPECT_EQ(min.x, 0);
  EXPECT_EQ(max.y, 0);
  view::pictureBounds(nullptr, &min, &max);
  EXPECT_EQ(min.y, 0);
  EXPECT_EQ(max.x, 0);
  int16_t px = 7, py = 7;
  view.modelToPixel(1, 1, &px, &py);
  EXPECT_EQ(px, 0);
  EXPECT_EQ(py, 0);
  view.sceneFactory = nodeScene;
  view.zoomToWindow(0, 0, 4, 4);
  EXPECT_EQ(scenesMade, 1);
  EXPECT_EQ(view.window(), (ViewWindow{0, 0, 4, 4}));
}

// The rotation of every projection mode as the composition of axis turns,
// first to last: Rx(-90) Ry(30) Rx(20) for the free mode with angles 30
// and 20, Rx(-90) Ry(-90) for mode 4, Rx(-90) for 2, 3 and any other; the
// flag 0x1000 adds Rx(180) last.
TEST_F(ViewTest, ProjectionModesSetRotationCentreAndTheFixedFrame) {
  auto rx = [](double degrees) { return Transform3D::fromAxisAngle({1, 0, 0}, float(degrees * pi / 180)); };
  auto ry = [](double degrees) { return Transform3D::fromAxisAngle({0, 1, 0}, float(degrees * pi / 180)); };
  auto then = [](const Transform3D& a, const Transform3D& b) { return Transform3D::compose(a, b); };
  struct Case {
    int32_t mode;
    Transform3D rotation;
    bool fixed;
  };
  const Case cases[] = {
      {0, Transform3D::identity, true},
      {1, then(then(rx(-90), ry(30)), rx(20)), false},
      {2, rx(-90), false},
      {3, rx(-90), true},
      {4, then(rx(-90), ry(-90)), true},
      {7, rx(-90), false},
  };
  ViewProps view(&system, &printer, 0x20008, 0);
  view.setSystem(&group, nodeScene, 0);
  system.azimuth = 30;
  system.elevation = 20;
  system.pivot = {5, 6, 7};
  // The nodes' box is (0, 0, -2)-(2, 0, 0): its centre (1, 0, -1).
  for (bool halfTurn : {false, true}) {
    for (const Case& c : cases) {
      for (bool onBox : {true, false}) {
        system.projectionMode = c.mode;
        system.projectionFlags = view::projectionFixedFrame | (halfTurn ? view::projectionHalfTurn : 0);
        view.flags = onBox ? 0x20008u : 0x20000u;
        view.applyProjectionMode();
        const Transform3D expected = halfTurn ? then(c.rotation, rx(180)) : c.rotation;
        const Transform3D got = system.rotation.toTransform();
        for (int k = 0; k < 9; ++k) EXPECT_NEAR(got.r[k], expected.r[k], 2e-6) << "mode " << c.mode << " entry " << k;
        EXPECT_EQ((system.projectionFlags & view::projectionFixedFrame) != 0, c.fixed) << c.mode;
        EXPECT_EQ((system.projectionFlags & view::projectionHalfTurn) != 0, halfTurn);
        const Vector3D centre = c.fixed ? Vector3D{0, 0, 0} : onBox ? Vector3D{1, 0, -1} : Vector3D{5, 6, 7};
        EXPECT_EQ(system.centre.x, centre.x) << c.mode;
        EXPECT_EQ(system.centre.y, centre.y) << c.mode;
        EXPECT_EQ(system.centre.z, centre.z) << c.mode;
      }
    }
  }
}

// The model-to-view transformation: minus the centre, then the rotation.
// A viewport that does not mirror y sets the mirror bit (0x1000) with the
// model transformation in use (0x1002) and the scene negates the z row;
// one that mirrors y uses 0x2 alone. Front view (mode 3): (x, y, z) turns
// to (x, z, -y).
TEST_F(ViewTest, UpdateTransformHandsTheSceneItsModeAndTheTransformations) {
  ViewProps view(&system, &printer, 0x20008, 0);
  view.setSystem(&group, nodeScene, 0);
  system.projectionMode = 3;
  view.flags &= ~uint32_t(view::viewShadingStale);
  view.updateTransform();
  EXPECT_EQ(view.scene->transform.flags, 0x1002);
  EXPECT_TRUE(view.flags & view::viewShadingStale);
  Vector3D v = view.scene->toViewCoordinates({2, 3, 5});
  EXPECT_NEAR(v.x, 2, 1e-6);
  EXPECT_NEAR(v.y, 5, 1e-6);
  EXPECT_NEAR(v.z, 3, 1e-6);  // -(-3): the z row negated
  view.scene->setAspectMode(geometry::ViewportMap::mirrorY);
  view.updateTransform();
  EXPECT_EQ(view.scene->transform.flags, 0x2);
  v = view.scene->toViewCoordinates({2, 3, 5});
  EXPECT_NEAR(v.y, 5, 1e-6);
  EXPECT_NEAR(v.z, -3, 1e-6);
  // The free mode turns about the box centre (1, 0, -1): the centre lands
  // on the view origin.
  system.projectionMode = 1;
  view.updateTransform();
  v = view.scene->toViewCoordinates({1, 0, -1});
  EXPECT_NEAR(v.x, 0, 1e-6);
  EXPECT_NEAR(v.y, 0, 1e-6);
  EXPECT_NEAR(v.z, 0, 1e-6);
}

// Displacements are scaled by the deformation's factor 3, turned by its own
// rotation Rz(90) and then by the front view's Rx(-90), the z row negated:
// (1, 0, 0) -> (3, 0, 0) -> (0, 3, 0) -> (0, 0, -3) -> (0, 0, 3). The other
// order would leave (0, 3, 0). Without the deformed flag or the object the
// displacement transformation stays out of use.
TEST_F(ViewTest, ADeformationShownScalesAndTurnsTheDisplacements) {
  ui::DeformationProps deformation("Verformung", 0, 1);
  deformation.scale = 3;
  deformation.displacementRotation = geometry::Quaternion::fromAxisAngle({0, 0, 1}, float(pi / 2));
  ViewProps view(&system, &printer, 0x20008 | view::viewDeformed, 0);
  view.setSystem(&group, nodeScene, 0);
  system.projectionMode = 3;
  view.updateTransform();
  EXPECT_EQ(view.scene->transform.flags, 0x1002) << "no deformation object";
  kestravo::viewerState().deformationProps = &deformation;
  view.updateTransform();
  EXPECT_EQ(view.scene->transform.flags, 0x1006);
  const Vector3D d = view.scene->transform.displacement.applyTo({1, 0, 0});
  EXPECT_NEAR(d.x, 0, 1e-6);
  EXPECT_NEAR(d.y, 0, 1e-6);
  EXPECT_NEAR(d.z, 3, 1e-6);
  view.flags &= ~uint32_t(view::viewDeformed);
  view.updateTransform();
  EXPECT_EQ(view.scene->transform.flags, 0x1002) << "deformed flag off";
  kestravo::viewerState().deformationProps = nullptr;
}

// The front view of the nodes spans (0, -2)-(2, 0). The bound objects add:
// the undeformed system (drawn with the deformed one), the limit-line
// margin |-0.4| x 2.5 = 1, and number labels of 4 values in pairs, 5.6
// characters rounded to 6, at the plot text height 2.5 x 4 mm x 0.1 = 1
// (text mode 1): 2 lines of 12 characters, 12 to the right and
// 2 x 1.25 x 1 = 2.5 below. Extents (-1, -4.5)-(14, 1). Objects whose view
// flag is off, a list on "no component" and numbers not shown add nothing.
TEST_F(ViewTest, PictureAdditionsReadTheBoundPropertyObjects) {
  ui::ViewSelectionListRow row{"M", "Moment", 900, 1, nullptr, nullptr};
  ui::ViewSelectionList list{"Liste", nullptr, 20, 100, 50};
  list.appendRow(&ui::noneSelectionRow);
  list.appendRow(&row);
  list.current = 1;
  ui::DeformationProps deformation("Verformung", ui::DEFORM_DRAW_UNDEFORMED, 1);
  ui::FrameProps limits("Grenzlinien", 0, 1);
  limits.list = &list;
  limits.scale = -0.4f;
  limits.sizeFactor = 2.5f;
  ui::VertexGridProps numbers("Zahlen", ui::VGRID_NUMBERS | ui::VGRID_PAIRS, ui::VGRID_AT_NODES, 4);
  numbers.list = &list;
  numbers.maxTextLength = 5.6f;
  numbers.partCount = 4;  // two pairs: two rows of labels
  printer.flags |= view::printerSizesGiven;
  printer.textSize = 2.5f;
  printer.cmUnit = 4;
  kestravo::ViewerState& state = kestravo::viewerState();
  state.deformationProps = &deformation;
  state.limitLineProps = &limits;
  state.numberProps = &numbers;

  ViewProps view(&system, &printer, 0x20008 | view::viewDeformed | view::viewLimitLines, 0);
  view.setSystem(&group, nodeScene, 0);
  system.projectionMode = 3;
  view.updateTransform();
  view::PictureAdditions a = view.pictureAdditions(1);
  EXPECT_FALSE(a.undeformed.empty);
  EXPECT_NEAR(a.undeformed.x0, 0, 1e-6);
  EXPECT_NEAR(a.undeformed.y0, -2, 1e-6);
  EXPECT_NEAR(a.undeformed.x1, 2, 1e-6);
  EXPECT_NEAR(a.undeformed.y1, 0, 1e-6);
  // The nodes draw no limit-line band, so none is reserved.
  EXPECT_TRUE(a.limitLineBands.empty);
  EXPECT_TRUE(a.numbersShown);
  EXPECT_EQ(a.labelLines, 4);
  EXPECT_FLOAT_EQ(a.labelWidth, 6);
  EXPECT_TRUE(a.valuePairs);
  EXPECT_EQ(a.rasterMode, ui::VGRID_AT_NODES);
  EXPECT_FLOAT_EQ(a.textHeight, 1);
  EXPECT_FLOAT_EQ(view.pictureAdditions(2).textHeight, 0);
  Vector3D min, max;
  view.labelledExtents(1, &min, &max);
  EXPECT_NEAR(min.x, 0, 1e-5);
  EXPECT_NEAR(min.y, -4.5, 1e-5);
  EXPECT_NEAR(max.x, 14, 1e-5);
  EXPECT_NEAR(max.y, 0, 1e-5);

  list.current = 0;
  numbers.flags &= ~ui::VGRID_NUMBERS;
  view.flags &= ~uint32_t(view::viewDeformed);
  a = view.pictureAdditions(1);
  EXPECT_TRUE(a.undeformed.empty);
  EXPECT_TRUE(a.limitLineBands.empty);
  EXPECT_FALSE(a.numbersShown);
  state.deformationProps = nullptr;
  state.limitLineProps = nullptr;
  state.numberProps = nullptr;
}

// Ten windows in the ring: eleven pushes overwrite the oldest, ten pops
// give the last ten newest first, the eleventh the current window; fit
// once and automatic fit clear the ring.
TEST_F(ViewTest, ZoomHistoryRing) {
  ViewProps view(&system, &printer, 0x20008, 0);
  view.setSystem(&group, nodeScene, 0);
  view.zoomToWindow(-1, -1, 1, 1);
  for (int k = 0; k < 11; ++k) view.pushZoom({float(k), float(k), float(k + 1), float(k + 1)});
  EXPECT_EQ(view.zoomCount, 10);
  EXPECT_EQ(view.zoomPos, 1);
  for (int k = 10; k >= 1; --k) EXPECT_EQ(view.popZoom(), (ViewWindow{float(k), float(k), float(k + 1), float(k + 1)}));
  EXPECT_EQ(view.popZoom(), (ViewWindow{-1, -1, 1, 1}));
  EXPECT_EQ(view.zoomCount, 0);
  view.pushZoom({5, 5, 6, 6});
  view.fitOnce();
  EXPECT_EQ(view.autoFit, 0);
  EXPECT_EQ(view.popZoom(), view.window());
  view.pushZoom({5, 5, 6, 6});
  view.setAutoFit();
  EXPECT_EQ(view.autoFit, 1);
  EXPECT_EQ(view.zoomCount, 0);
}

// Window (0, 0, 10, 4) scaled by 0.5 and 2 about its centre (5, 2): half
// sizes 2.5 and 4. Factors 0 and -1 count as 1.
TEST_F(ViewTest, ZoomByFactorsScalesAboutTheCentre) {
  ViewProps view(&system, &printer, 0x20008, 0);
  view.setSystem(&group, nodeScene, 0);
  view.zoomToWindow(0, 0, 10, 4);
  view.autoFit = 1;
  view.zoomByFactors(0.5f, 2);
  EXPECT_EQ(view.window(), (ViewWindow{2.5f, -2, 7.5f, 6}));
  EXPECT_EQ(view.autoFit, 0);
  view.autoFit = 1;
  view.redraw = 0;
  view.zoomByFactors(0, -1);
  EXPECT_EQ(view.window(), (ViewWindow{2.5f, -2, 7.5f, 6}));
  EXPECT_EQ(view.autoFit, 0);
  EXPECT_EQ(view.redraw, 1);
}

// A click at pixel (750, 250) on the unit window is the world point
// ((750 - 0.5) / 9.99, (250 - 0.5) / 9.99) = (75.0250, 24.9750); the window
// keeps its size 100 around it and the cursor goes to the pixel of the new
// centre, the middle (500, 500) of the rectangle. With a pixel offset
// (10, 20) the click at (760, 270) is the same point and the cursor lands at
// (510, 520).
TEST_F(ViewTest, CentreOnClickMovesTheWindowAndTheCursor) {
  ViewProps view(&system, &printer, 0x20008, 0);
  view.setSystem(&group, nodeScene, 0);
  for (int16_t offset : {0, 10}) {
    unitWindow(view);
    view.pixelOffsetX = offset;
    view.pixelOffsetY = int16_t(2 * offset);
    zw::push_event({zw::EventType::MouseMove, 750 + offset, 250 + 2 * offset});
    view.centreOnClick();
    const ViewWindow w = view.window();
    EXPECT_NEAR((w.x0 + w.x1) / 2, 749.5 / 9.99, 1e-4);
    EXPECT_NEAR((w.y0 + w.y1) / 2, 249.5 / 9.99, 1e-4);
    EXPECT_NEAR(w.x1 - w.x0, 100, 1e-4);
    EXPECT_EQ(M_XPOS, 500 + offset);
    EXPECT_EQ(M_YPOS, 500 + 2 * offset);
    EXPECT_EQ(view.autoFit, 0);
  }
  ViewProps none(&system, &printer, 0x20008, 0);
  zw::push_event({zw::EventType::MouseMove, 300, 300});
  none.centreOnClick();
  EXPECT_EQ(M_XPOS, 0);
  EXPECT_EQ(M_YPOS, 0);
}

// The rubber rectangle from the mouse events of a headless script on the unit window: 200
// pixels wide and 9 high changes nothing; 10 by 10 from (100, 100) zooms to
// the world corners (99.5 / 9.99, 109.5 / 9.99) both ways, pushes the old
// window and puts the cursor on the new centre (500, 500). Either way the
// cross cursor is off and the mouse free afterwards.
TEST_F(ViewTest, RubberRectangleZoomsOnlyBeyondNinePixels) {
  ViewProps view(&system, &printer, 0x20008, 0);
  view.setSystem(&group, nodeScene, 0);
  unitWindow(view);
  auto drag = [](int x0, int y0, int x1, int y1) {
    const std::string from = std::to_string(x0) + " " + std::to_string(y0);
    const std::string middle = std::to_string((x0 + x1) / 2) + " " + std::to_string((y0 + y1) / 2);
    const std::string to = std::to_string(x1) + " " + std::to_string(y1);
    zktest::load_script("press " + from + "\nmove " + middle + "\nrelease " + to + "\n");
  };
  drag(100, 100, 300, 109);
  view.autoFit = 1;
  view.zoomRubberRectangle();
  EXPECT_EQ(zw::peek_step(), nullptr);  // the whole drag was taken
  EXPECT_EQ(view.window(), (ViewWindow{0, 0, 100, 100}));
  EXPECT_EQ(view.zoomCount, 0);
  EXPECT_EQ(view.autoFit, 1);
  drag(110, 110, 100, 100);
  view.zoomRubberRectangle();
  EXPECT_EQ(zw::peek_step(), nullptr);
  const ViewWindow w = view.window();
  EXPECT_NEAR(w.x0, 99.5 / 9.99, 1e-4);
  EXPECT_NEAR(w.y0, 99.5 / 9.99, 1e-4);
  EXPECT_NEAR(w.x1, 109.5 / 9.99, 1e-4);
  EXPECT_NEAR(w.y1, 109.5 / 9.99, 1e-4);
  EXPECT_EQ(view.zoomCount, 1);
  EXPECT_EQ(view.popZoom(), (ViewWindow{0, 0, 100, 100}));
  EXPECT_EQ(view.autoFit, 0);
  EXPECT_EQ(M_XPOS, 500);
  EXPECT_EQ(M_YPOS, 500);
  // the mouse is free again: it may go beyond the picture and its band
  msStCu(5, 5);
  EXPECT_EQ(M_XPOS, 5);
}

// Labels of n = 3 lines of w = 8 characters at text height 0.5 widen the
// bounds (0, 0)-(10, 10) by 8 x 0.5 = 4 on the right and 3 x 1.25 x 0.5 =
// 1.875 below for an unmirrored viewport; a mirrored axis moves its margin
// to the other side. Six values in pairs (three support reactions, each
// with its minimum and maximum): 3 rows of two 8-character columns (8 and
// 1.875); raster modes 2 and 3 show one of each pair (4 and 1.875). The
// limit-line bands (-1, 2)-(3, 11) reach beyond the bounds on the left and
// at the top only, and there alone they take room (the labels' margins are
// added beyond); bands inside the bounds take none. The undeformed
// system's box widens the bounds.
TEST(PictureAdditions, LabelsLimitLinesAndTheUndeformedSystemWidenTheBounds) {
  struct Case {
    const char* what;
    view::PictureAdditions additions;
    bool mirrorX, mirrorY;
    Vector3D min, max;
  };
  view::PictureAdditions labels;
  labels.numbersShown = true;
  labels.labelLines = 3;
  labels.labelWidth = 8;
  labels.textHeight = 0.5f;
  view::PictureAdditions pairs = labels;
  pairs.valuePairs = true;
  pairs.labelLines = 6;
  view::PictureAdditions raster = pairs;
  raster.rasterMode = 2;
  view::PictureAdditions limits = labels;
  limits.limitLineBands = geometry::Box2D(-1, 2, 3, 11);
  view::PictureAdditions inside = labels;
  inside.limitLineBands = geometry::Box2D(2, 3, 8, 9);
  view::PictureAdditions undeformed;
  undeformed.undeformed = geometry::Box3D({-3, 2, -1}, {4, 12, 5});
  const Case cases[] = {
      {"labels", labels, false, false, {0, -1.875f, 0}, {14, 10, 0}},
      {"mirror x", labels, true, false, {-4, -1.875f, 0}, {10, 10, 0}},
      {"mirror y", labels, false, true, {0, 0, 0}, {14, 11.875f, 0}},
      {"both", labels, true, true, {-4, 0, 0}, {10, 11.875f, 0}},
      {"pairs", pairs, false, false, {0, -1.875f, 0}, {18, 10, 0}},
      {"raster 2", raster, false, false, {0, -1.875f, 0}, {14, 10, 0}},
      {"limit lines", limits, false, false, {-1, -1.875f, 0}, {14, 11, 0}},
      {"bands inside", inside, false, false, {0, -1.875f, 0}, {14, 10, 0}},
      {"undeformed", undeformed, false, false, {-3, 0, -1}, {10, 12, 5}},
      {"nothing", view::PictureAdditions{}, true, true, {0, 0, 0}, {10, 10, 0}},
  };
  for (const Case& c : cases) {
    Vector3D min{0, 0, 0}, max{10, 10, 0};
    view::widenByAdditions(c.additions, c.mirrorX, c.mirrorY, &min, &max);
    EXPECT_FLOAT_EQ(min.x, c.min.x) << c.what;
    EXPECT_FLOAT_EQ(min.y, c.min.y) << c.what;
    EXPECT_FLOAT_EQ(min.z, c.min.z) << c.what;
    EXPECT_FLOAT_EQ(max.x, c.max.x) << c.what;
    EXPECT_FLOAT_EQ(max.y, c.max.y) << c.what;
    EXPECT_FLOAT_EQ(max.z, c.max.z) << c.what;
  }
}

// Front view of the nodes: the picture reaches from (0, -2) to (2, 0);
// fitting takes it as the window, and a second fit changes nothing and
// leaves redraw alone.
TEST_F(ViewTest, FitToPictureTakesTheExtentsOnlyWhenTheyDiffer) {
  ViewProps view(&system, &printer, 0x20008, 0);
  view.setSystem(&group, nodeScene, 0);
  system.projectionMode = 3;
  view.updateTransform();
  Vector3D min, max;
  view.pictureExtents(&min, &max);
  EXPECT_NEAR(min.x, 0, 1e-6);
  EXPECT_NEAR(min.y, -2, 1e-6);
  EXPECT_NEAR(max.x, 2, 1e-6);
  EXPECT_NEAR(max.y, 0, 1e-6);
  view.fitToPicture();
  EXPECT_EQ(view.window(), (ViewWindow{min.x, min.y, max.x, max.y}));
  view.redraw = 0;
  view.fitToPicture();
  EXPECT_EQ(view.redraw, 0);
  Vector2D low, high;
  view::pictureBounds(&view, &low, &high);
  EXPECT_EQ(low.y, min.y);
  EXPECT_EQ(high.x, max.x);
}

// The screen label height: font 2's height H in pixels on the unit window
// (100 / 999 world units a pixel both ways) is H x 100 / 999; the pixel
// offset does not change it.
TEST_F(ViewTest, ScreenTextHeightIsTheFontHeightInViewUnits) {
  ViewProps view(&system, &printer, 0x20008, 0);
  view.setSystem(&group, nodeScene, 0);
  unitWindow(view);
  Pop_RFont(2);
  const int height = RFONT_HEIGHT;
  Push_RFont();
  ASSERT_GT(height, 0);
  EXPECT_NEAR(view.screenTextHeight(), height * 100.0 / 999.0, 1e-4);
  view.pixelOffsetX = 13;
  view.pixelOffsetY = -7;
  EXPECT_NEAR(view.screenTextHeight(), height * 100.0 / 999.0, 1e-4);
}

// Conversions on the unit window: the world point (75.025, 24.975) is the
// pixel (750, 250) (trunc(9.99 w + 0.5)); a pixel offset (10, 20) is added
// and taken off again.
TEST_F(ViewTest, CoordinateConversionsWithAPixelOffset) {
  ViewProps view(&system, &printer, 0x20008, 0);
  view.setSystem(&group, nodeScene, 0);
  unitWindow(view);
  int16_t px = 0, py = 0;
  view.modelToPixel(75.03f, 24.98f, &px, &py);
  EXPECT_EQ(px, 750);
  EXPECT_EQ(py, 250);
  view.pixelOffsetX = 10;
  view.pixelOffsetY = 20;
  view.modelToPixel(75.03f, 24.98f, &px, &py);
  EXPECT_EQ(px, 760);
  EXPECT_EQ(py, 270);
  float x = 0, y = 0;
  view.pixelToModel(760, 270, &x, &y);
  EXPECT_NEAR(x, 749.5 / 9.99, 1e-4);
  EXPECT_NEAR(y, 249.5 / 9.99, 1e-4);
}

}  // namespace
