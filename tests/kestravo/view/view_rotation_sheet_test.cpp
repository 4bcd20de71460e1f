// The sheet "Ansicht" driven through headless scripts: held and clicked
// arrow buttons on the visualiser's clock, angle ranges, switching
// projections, OK in the fixed projections, stored values out of range; the
// preview's pixels and the default raster spacing.
#include "kestravo/view/view_rotation_sheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kestravo/core/clock.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/view/scene.h"
#include "kestravo/view/view_props.h"
#include "platform/palette/colour.h"
#include "platform/window/headless.h"
#include "platform/window/png.h"
#include "platform/window/sheet.h"
#include "support/headless_screen.h"
#include "view_settings.h"

namespace {

using view::ViewProps;

// The sheet opens around the screen's centre (320, 280) of a 640 x 560
// screen: frame (191, 110)-(448, 450). The arrow pad's buttons (16 x 16)
// stand at the frame's corner + (185, 180) up, (208, 201) right,
// (185, 222) down, (162, 201) left; their centres:
constexpr const char* rightArrow = "407 319";
constexpr const char* upArrow = "384 298";

// Probes run inside the sheet's waits: the activity of a control.
std::vector<int> probed;

class RotationSheet : public ::testing::Test {
 protected:
  void SetUp() override {
    zktest::open_headless_screen("640x560");
    zw::register_verb("clock", [](const zw::ScriptStep& step, const std::string&) {
      kestravo::advanceClockForTest(std::stoll(step.args.at(0)));
      return true;
    });
    zw::register_verb("probe", [](const zw::ScriptStep& step, const std::string&) {
      probed.push_back(zw::control_activity(std::stoi(step.args.at(0))));
      return true;
    });
    probed.clear();
    system.projectionMode = 1;
    system.azimuth = 30;
    system.elevation = 20;
    system.pivot = {1, 2, 3};
    system.distance = 12;
  }
  void TearDown() override { zktest::close_headless_screen(); }

  bool run(const std::string& script) {
    zktest::load_script(script);
    return view::showViewRotationSheet(&view);
  }

  zktest::ViewSettings settings{1};
  ui::SystemProps& system = settings.system;
  ViewProps view{&system, &settings.printer, 0x20000, 0};
};

// Without a turned scene the rotation step is -10: "right" takes 10 off.
// Held: one step at the press (30 -> 20), none after 69 ms, one at 70 ms
// (10), two more when 140 ms more have passed (0, then -10 = 350); the
// release ends it. A click on "up" lowers the tilt once by 5.
TEST_F(RotationSheet, AHeldArrowTurnsAtOnceAndThenEvery70Milliseconds) {
  const std::string script = std::string("press ") + rightArrow + "\nclock 69\ntick\nclock 1\ntick\n" +
                             "clock 140\ntick\nrelease " + rightArrow + "\nclick " + upArrow + "\nbutton 2\n";
  ASSERT_TRUE(run(script));
  EXPECT_FLOAT_EQ(system.azimuth, 350);
  EXPECT_FLOAT_EQ(system.elevation, 15);
  EXPECT_EQ(system.projectionMode, 1);
  EXPECT_EQ(view.redraw, 1);
}

// The sheet's place belongs to the run: dragged by its title bar by
// (30, 40) and cancelled, it opens there again in the same run, so the up
// arrow's centre stands at (414, 338); a new run opens it around the
// screen's centre again, where (414, 338) hits no button and (384, 298) is
// the up arrow. Each hit lowers the tilt by 5.
TEST_F(RotationSheet, ItsPlaceIsKeptForTheRunOnly) {
  constexpr const char* movedUpArrow = "414 338";
  ASSERT_FALSE(run("press 300 120\nrelease 330 160\nbutton 3\n"));
  ASSERT_TRUE(run(std::string("click ") + movedUpArrow + "\nbutton 2\n"));
  EXPECT_FLOAT_EQ(system.elevation, 15) << "the moved sheet's arrow";
  {
    kestravo::ViewerStateScope nextRun;
    ASSERT_TRUE(run(std::string("click ") + movedUpArrow + "\nbutton 2\n"));
    EXPECT_FLOAT_EQ(system.elevation, 15) << "no arrow where the last run left it";
    ASSERT_TRUE(run(std::string("click ") + upArrow + "\nbutton 2\n"));
    EXPECT_FLOAT_EQ(system.elevation, 10) << "the arrow around the centre";
  }
  ASSERT_TRUE(run(std::string("click ") + movedUpArrow + "\nbutton 2\n"));
  EXPECT_FLOAT_EQ(system.elevation, 5) << "the first run's place is back with its scope";
}

TEST_F(RotationSheet, AShortClickTurnsOneStep) {
  ASSERT_TRUE(run(std::string("click ") + rightArrow + "\nclick " + rightArrow + "\nbutton 2\n"));
  EXPECT_FLOAT_EQ(system.azimuth, 10);
}

TEST_F(RotationSheet, AnglesAreWrappedAndClamped) {
  struct Case {
    double in, tilt, rotation;
  };
  const Case cases[] = {{370, 90, 10}, {-30, -30, 330}, {120, 90, 120}, {-100, -90, 260}, {360, 90, 0}, {45, 45, 45}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_DOUBLE_EQ(view::limitTilt(c.in), c.tilt);
    EXPECT_DOUBLE_EQ(view::wrapRotation(c.in), c.rotation);
  }
  // Typed into the sheet: rotation 370 and tilt 120 are taken as 10 and 90.
  ASSERT_TRUE(run("set 15 370\nset 16 120\nbutton 2\n"));
  EXPECT_FLOAT_EQ(system.azimuth, 10);
  EXPECT_FLOAT_EQ(system.elevation, 90);
}

// Free projection (list row 1) to "XZ-Projektion" (row 3) and back: the
// angle fields and the pad are greyed in between and the typed angles come
// back; cancel changes nothing.
TEST_F(RotationSheet, SwitchingProjectionsAndBackRestoresTheTypedAngles) {
  ASSERT_TRUE(run("set 15 50\nset 16 -40\nprobe 15\nset 14 3\nprobe 15\nprobe 4\nprobe 11\n"
                  "set 14 1\nprobe 15\nprobe 4\nbutton 2\n"));
  EXPECT_EQ(probed, (std::vector<int>{1, -1, -1, -1, 1, 1}));
  EXPECT_FLOAT_EQ(system.azimuth, 50);
  EXPECT_FLOAT_EQ(system.elevation, -40);
  EXPECT_FALSE(run("set 15 80\nset 14 0\nbutton 3\n"));
  EXPECT_FLOAT_EQ(system.azimuth, 50);
  EXPECT_EQ(system.projectionMode, 1);
}

// A fixed projection keeps the stored angles on OK; the pivot and the
// automatic flag follow the fields; a stored negative distance becomes 0.
TEST_F(RotationSheet, OkInAFixedProjectionKeepsTheStoredAngles) {
  system.projectionMode = 3;
  system.distance = -5;
  ASSERT_TRUE(run("probe 15\nbutton 2\n"));
  EXPECT_EQ(probed, std::vector<int>{-1});
  EXPECT_EQ(system.projectionMode, 3);
  EXPECT_FLOAT_EQ(system.azimuth, 30);
  EXPECT_FLOAT_EQ(system.elevation, 20);
  EXPECT_FLOAT_EQ(system.distance, 0);
  EXPECT_EQ(view.flags & view::viewCentreOnBox, 0u);
  EXPECT_FLOAT_EQ(system.pivot.z, 3);
}

// "automatisch" shows the centre and keeps the typed pivot; off again it
// shows the typed one.
TEST_F(RotationSheet, AutomaticPivotKeepsTheTypedValues) {
  system.centre = {7, 8, 9};
  ASSERT_TRUE(run("set 11 1\nbutton 2\n"));
  EXPECT_NE(view.flags & view::viewCentreOnBox, 0u);
  EXPECT_FLOAT_EQ(system.pivot.x, 1);
  EXPECT_FLOAT_EQ(system.pivot.z, 3);
  view.flags &= ~uint32_t(view::viewCentreOnBox);
  ASSERT_TRUE(run("set 11 1\nset 11 0\nbutton 2\n"));
  EXPECT_EQ(view.flags & view::viewCentreOnBox, 0u);
  EXPECT_FLOAT_EQ(system.pivot.y, 2);
}

// A stored mode that the list does not offer opens as the first offered
// one; so does every mode when the list offers others.
TEST_F(RotationSheet, AModeOutsideTheListOpensAsTheFirstOffered) {
  system.projectionMode = 7;
  ASSERT_TRUE(run("button 2\n"));
  EXPECT_EQ(system.projectionMode, 0);
  const int32_t offered[] = {3, 1};
  const zktest::ViewSettings& s = settings;
  ui::SystemProps two{"System", "Systembeschreibung", s.colours, &s.light, &s.palette, 1, 0x04A40403, 4, 0,
                      0x1E0000, 2, offered};
  ViewProps other{&two, &settings.printer, 0x20000, 0};
  zktest::load_script("button 2\n");
  ASSERT_TRUE(view::showViewRotationSheet(&other));
  EXPECT_EQ(two.projectionMode, 3);
  EXPECT_FALSE(view::showViewRotationSheet(nullptr));
}

// The raster spacing: the round step (1, 2, 5 times a power of ten) at or
// above 3 % of the x-y diagonal. Extent 30 x 40: 0.03 x 50 = 1.5 -> 2;
// 3 x 4: 0.15 -> 0.2; no scene or view: 0.
// The plan view's preview (no rotation) stands as the main picture: y up
// (the green axis above the centre) without scene and under a scene whose
// viewport mirrors y, down under one that does not. The rotation step
// follows: -10 for the first two, +10 for the last.
TEST_F(RotationSheet, ThePreviewStandsAsThePicture) {
  auto greenAboveCentre = [&] {
    view::drawOrientationPreview(&view, 0, 0, 200, 200, geometry::Quaternion(), true);
    int r, g, b;
    pxQCR(GREEN_CI, &r, &g, &b);
    const unsigned green = unsigned(r) << 16 | unsigned(g) << 8 | unsigned(b);
    const std::vector<unsigned>& all = zw::frame_pixels();
    int above = 0, below = 0;
    for (int y = 1; y < 200; ++y)
      for (int x = 95; x <= 105; ++x)
        if (all[size_t(y) * 640 + size_t(x)] == green) (y < 100 ? above : below)++;
    return above > 10 && below == 0;
  };
  EXPECT_TRUE(greenAboveCentre());
  view.setScene(new view::ViewScene(0, 1e-6f));
  ASSERT_TRUE(view.scene->viewport.flags & geometry::ViewportMap::mirrorY);
  EXPECT_TRUE(greenAboveCentre());
  system.azimuth = 30;
  ASSERT_TRUE(run(std::string("click ") + rightArrow + "\nbutton 2\n"));
  EXPECT_FLOAT_EQ(system.azimuth, 20);
  view.scene->viewport.setFlags(0);
  EXPECT_FALSE(greenAboveCentre());
  ASSERT_TRUE(run(std::string("click ") + rightArrow + "\nbutton 2\n"));
  EXPECT_FLOAT_EQ(system.azimuth, 30);
}

TEST_F(RotationSheet, DefaultGridSpacingFollowsTheSceneDiagonal) {
  float x = -1, y = -1;
  view::defaultGridSpacing(nullptr, &x, &y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  view::defaultGridSpacing(&view, &x, &y);
  EXPECT_EQ(x, 0);
  view.setScene(new view::ViewScene(0, 1e-6f));
  struct Case {
    float x, y, want;
  };
  for (const Case& c : {Case{30, 40, 2}, Case{3, 4, 0.2f}, Case{0, 0, 0}}) {
    view.scene->minBounds.model = {-1, -1, 5};
    view.scene->maxBounds.model = {c.x - 1, c.y - 1, 50};
    view::defaultGridSpacing(&view, &x, &y);
    EXPECT_FLOAT_EQ(x, c.want);
    EXPECT_FLOAT_EQ(y, c.want);
  }
}

// The picture: the sheet with its preview of the free projection; the
// preview holds the three axis colours and the grey box.
TEST_F(RotationSheet, PictureShowsThePreview) {
  const std::string path = zktest::screenshot_path("view_rotation_sheet", "ansicht.png");
  ASSERT_TRUE(run("screenshot " + path + "\nbutton 2\n"));
  int w = 0, h = 0;
  std::vector<unsigned> rgb;
  ASSERT_TRUE(zw::read_png(path, w, h, rgb));
  auto colourOf = [](int index) {
    int r, g, b;
    pxQCR(index, &r, &g, &b);
    return unsigned(r) << 16 | unsigned(g) << 8 | unsigned(b);
  };
  // Preview inside the frame: (191 + 14, 110 + 83)-(191 + 119, 110 + 187).
  for (int colour : {RED_CI, GREEN_CI, BLUE_CI, MGREY_CI}) {
    int n = 0;
    for (int yy = 194; yy < 297; ++yy)
      for (int xx = 206; xx < 310; ++xx) n += rgb[size_t(yy) * size_t(w) + size_t(xx)] == colourOf(colour);
    EXPECT_GT(n, 10) << colour;
  }
}

}  // namespace
