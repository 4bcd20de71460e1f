// The views' long sorts run under the status panel's busy display.
#include "kestravo/app/view_busy.h"

#include <gtest/gtest.h>

#include "kestravo/app/screen_setup.h"
#include "kestravo/app/status_panel.h"
#include "kestravo/core/busy_display.h"
#include "kestravo/view/scene_order.h"
#include "platform/window/events.h"
#include "support/headless_screen.h"

namespace {

// What the primitives' depth key function saw while the sort asked it.
struct Seen {
  int asked = 0;
  // Reaches the value of asked only if the display was up during the whole sort; a late start or
  // an early end leaves it smaller.
  int whileBusy = 0;
  int tickInstalled = 0;
} seen;

// The constant key makes all primitives tie; what matters are the counts, taken from inside the
// running sort.
float watchingKey(view::ScenePrimitive*, void*) {
  ++seen.asked;
  seen.whileBusy += kestravo::isBusy();
  seen.tickInstalled += IsBusyFct == &kestravo::busyTick;
  return 0;
}

TEST(ViewBusyDisplay, RefiningALargeSceneRunsUnderTheStatusPanelsBusyDisplay) {
  zktest::open_headless_screen("860x635");
  kestravo::layoutScreen();
  const kestravo::BusyDisplay previous = kestravo::setBusyDisplay({});
  kestravo::installViewBusyDisplay();
  view::ScenePrimitiveClass cls;
  cls.depthKeyFunction = watchingKey;
  // Both sides of the boundary: exactly the limit sorts without the display, one primitive more
  // brings it up.
  for (int n : {view::refineBusyLimit, view::refineBusyLimit + 1}) {
    view::ViewScene scene(0, 1e-6f);
    for (int i = 0; i < n; ++i) {
      // A grid 40 wide: i = 85 gives x 5, y 2, z 1.
      const float x = float(i % 40), y = float(i / 40), z = float(i % 7);
      auto* a = scene.addVertex(nullptr, {x, y, z}, {x, y}, nullptr);
      auto* b = scene.addVertex(nullptr, {x + 0.5f, y, z}, {x, y}, nullptr);
      auto* c = scene.addVertex(nullptr, {x, y + 0.5f, z}, {x, y}, nullptr);
      scene.addPrimitive(nullptr, a, b, c, &cls, 0, nullptr, nullptr);
    }
    scene.updateProjection();
    // Drops the counts of the previous pass, so that only this sort is measured.
    seen = {};
    view::painterSort(&scene, true, 1e-6f);
    // Also keeps the equalities below from holding as 0 == 0.
    EXPECT_GT(seen.asked, n);
    if (n > view::refineBusyLimit) {
      EXPECT_EQ(seen.whileBusy, seen.asked);
      EXPECT_EQ(seen.tickInstalled, seen.asked);
    } else {
      EXPECT_EQ(seen.whileBusy, 0);
    }
    // For both sizes, neither the busy state nor the tick hook may outlast the sort.
    EXPECT_FALSE(kestravo::isBusy());
    EXPECT_EQ(IsBusyFct, nullptr);
  }
  kestravo::setBusyDisplay(previous);
  zktest::close_headless_screen();
}

}  // namespace
