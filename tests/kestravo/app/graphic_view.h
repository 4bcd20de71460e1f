// A graphic view for the tests of the view's commands, picks and floating
// windows: a headless 860 x 635 screen, the floating-window area (100, 40)-
// (700, 500) with the library's 15-pixel title bars, and a view of three
// frame nodes installed as the viewer state's view. Its scene maps the
// window 0..100 both ways onto the pixels 0..1000 (a pixel is
// trunc(9.99 w + 0.5), a world value (p - 0.5) / 9.99); every node is a
// point primitive that a pick finds within the pick's tolerance.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "kestravo/app/floating_positions.h"
#include "kestravo/app/screen_setup.h"
#include "kestravo/feview/frame_nodes.h"
#include "kestravo/feview/part.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/view/scene.h"
#include "kestravo/view/view_props.h"
#include "kestravo/view/view_settings.h"
#include "kestravo/view/window_library.h"
#include "platform/window/events.h"
#include "platform/window/movewin.h"
#include "support/headless_screen.h"

namespace apptest {

// Point primitives hit when the pixel lies within the query's tolerance.
inline int nodeHitTest(view::ScenePrimitive* p, void*, const view::PixelQuery& q, float weights[3]) {
  return p->hitTest(q, weights, q.tolerance) ? 2 : 1;
}
inline const view::ScenePrimitiveClass& hittableNodes() {
  static const view::ScenePrimitiveClass c = [] {
    view::ScenePrimitiveClass k;
    k.hitTest = nodeHitTest;
    return k;
  }();
  return c;
}

// The scene of the group's nodes at their model positions.
inline view::ViewScene* nodeScene(geometry::GeoGroup* group, int32_t) {
  auto* scene = new view::ViewScene(0, 1e-6f);
  scene->setAspectMode(0);
  for (int32_t i = 0; i < group->count(); ++i) {
    auto* point = dynamic_cast<geometry::Point*>(group->at(i));
    if (!point) continue;
    const geometry::Vector3D p = point->position();
    view::SceneVertex* v = scene->addVertex(point, p, {p.x, p.y}, nullptr);
    scene->addPrimitive(point, v, v, v, &hittableNodes(), 0, nullptr, nullptr);
  }
  return scene;
}

class GraphicView : public ::testing::Test {
 protected:
  void SetUp() override {
    zktest::open_headless_screen("860x635");
    zw::reset_move_wins();
    saved = kestravo::screenLayout;
    kestravo::screenLayout.floatingBase = kestravo::PixelRect(100, 40, 700, 500);
    kestravo::screenLayout.moveWinTitleHeight = 15;
    Set_Move_Win_Screen_Base(100, 40, 700, 500);
    kestravo::resetMoveWinPositions();
    // Nodes at (10, 10), (50, 30) and (80, 80) in the x-y plane: plan view.
    group.add(new feview::ROFA2DNode(1, {10, 10, 0}, nullptr));
    group.add(new feview::ROFA2DNode(2, {50, 30, 0}, nullptr));
    group.add(new feview::ROFA2DNode(3, {80, 80, 0}, nullptr));
    view.setSystem(&group, nodeScene, 0);
    unitWindow();
    kestravo::viewerState().currentView = &view;
  }
  void TearDown() override {
    kestravo::viewerState().currentView = nullptr;
    group.deleteMembers();
    kestravo::screenLayout = saved;
    kestravo::resetMoveWinPositions();
    zw::reset_move_wins();
    zktest::close_headless_screen();
  }

  void unitWindow() {
    view.scene->setPixelRect({0, 0}, {1000, 1000});
    view.zoomToWindow(0, 0, 100, 100);
    view.scene->updateProjection();
  }

  // Runs the script as the graphic view's loop does: presses go to the
  // floating windows first.
  static void runScript(const std::string& script) {
    zktest::load_script(script);
    while (zw::peek_step()) {
      QMU_MESSAGE m{};
      m.wait = 1;
      if (GetQMUMessage(QMU_EV_LEFT_DOWN | QMU_EV_TIMER, &m) & QMU_EV_LEFT_DOWN) Check_Move_Wins();
    }
  }

  kestravo::ScreenLayout saved;
  zktest::ViewSettings settings{0};
  feview::FEViewPart group{1, "System"};
  view::ViewProps view{&settings.system, &settings.printer, 0x20008, 0};
};

}  // namespace apptest
