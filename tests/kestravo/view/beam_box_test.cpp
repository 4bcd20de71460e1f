// Beam boxes: corners worked out by hand from the section and the end
// orientations, the records of the visible faces and the edges, and the box
// on the screen of the test view (picture_fixture.h: a vertex at (x, y) has
// the view coordinates (x, y, 0) and the pixel (x, 240 - y)).
#include "kestravo/view/beam_box.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "kestravo/geometry/transform.h"
#include "picture_fixture.h"

namespace {

using geometry::Quaternion;
using geometry::Vector3D;
using view::BeamBox;
using view::BeamBoxSection;
using view::ScenePrimitive;
using viewtest::background;

constexpr float quarterTurn = float(std::numbers::pi / 2);

class BeamBoxTest : public viewtest::ContourPictureTest {
 protected:
  ScenePrimitive* element(float x1, float y1, float x2, float y2) {
    return line(vertex(x1, y1, 1, 1), vertex(x2, y2, 3, 1));
  }
  static void expectCorners(const BeamBox& box, const float want[8][3]) {
    for (int k = 0; k < 8; ++k) {
      EXPECT_NEAR(box.corner[k].x, want[k][0], 1e-5) << k;
      EXPECT_NEAR(box.corner[k].y, want[k][1], 1e-5) << k;
      EXPECT_NEAR(box.corner[k].z, want[k][2], 1e-5) << k;
    }
  }
};

// S (10, 20, 0), E (50, 20, 0), height 4, width 6: the section corners
// (y, z) = (-2, -3), (2, -3), (2, 3), (-2, 3). Unturned they stand at the
// ends as they are; the far corner (smallest z, the first of equals) is 0.
// Turned at the start a quarter about x ((y, z) -> (-z, y)) and at the end a
// quarter about z ((x, y) -> (-y, x)); a view transform moving by (100, 0,
// 5) moves every corner. Pixels: view (x, y) at (x, 240 - y).
TEST_F(BeamBoxTest, CornersFromTheEndOrientations) {
  const ScenePrimitive* e = element(10, 20, 50, 20);
  BeamBox box;
  BeamBoxSection section{Quaternion::identity, Quaternion::identity, 4, 6};
  EXPECT_EQ(view::beamBoxCorners(geometry::Transform3D::identity, view.scene->viewport, e, section, &box), 0);
  const float plain[8][3] = {{10, 18, -3}, {10, 22, -3}, {10, 22, 3}, {10, 18, 3},
                             {50, 18, -3}, {50, 22, -3}, {50, 22, 3}, {50, 18, 3}};
  expectCorners(box, plain);
  EXPECT_EQ(box.pixel[1].x, 10);
  EXPECT_EQ(box.pixel[1].y, 240 - 22);
  EXPECT_EQ(box.pixel[7].x, 50);
  EXPECT_EQ(box.pixel[7].y, 240 - 18);

  section.startOrientation = Quaternion::fromAxisAngle({1, 0, 0}, quarterTurn);
  section.endOrientation = Quaternion::fromAxisAngle({0, 0, 1}, quarterTurn);
  geometry::Transform3D moved;
  moved.t[0] = 100;
  moved.t[2] = 5;
  // Start: (y, z) -> (y', z') = (-z, y): (3, -2), (3, 2), (-3, 2), (-3, -2).
  // End: (x, y) -> (-y, x): x' = -y, y' = 0: (2, 0, -3), (-2, 0, -3),
  // (-2, 0, 3), (2, 0, 3). Then + (100, 0, 5).
  const float turned[8][3] = {{110, 23, 3}, {110, 23, 7}, {110, 17, 7}, {110, 17, 3},
                              {152, 20, 2}, {148, 20, 2}, {148, 20, 8}, {152, 20, 8}};
  EXPECT_EQ(view::beamBoxCorners(moved, view.scene->viewport, e, section, &box), 4);
  expectCorners(box, turned);
}

// A fixed frame (projection flag 0x2000) keeps the box flat in the view:
// the chord (10, 20)-(50, 20) has the normal (0, 1), the width 6 runs
// across it, the height 4 along view z from each end's own z; with the end
// at view z -5 its corners lie farthest and corner 4 is returned.
TEST_F(BeamBoxTest, FlatBoxOfAFixedFrame) {
  system.projectionFlags = view::projectionFixedFrame;
  ScenePrimitive* e = element(10, 20, 50, 20);
  e->b->view.z = -5;
  BeamBox box;
  // The orientations are not used.
  const BeamBoxSection section{Quaternion::fromAxisAngle({1, 0, 0}, 1), Quaternion::identity, 4, 6};
  EXPECT_EQ(view::beamBoxCorners(geometry::Transform3D::identity, view.scene->viewport, e, section, &box), 4);
  const float flat[8][3] = {{10, 17, -2}, {10, 17, 2},  {10, 23, 2},  {10, 23, -2},
                            {50, 17, -7}, {50, 17, -3}, {50, 23, -3}, {50, 23, -7}};
  expectCorners(box, flat);
}

// The unturned box of the first test, seen along z: the far corner 0 hides
// the start face and the faces 0 1 5 4 and 3 0 4 7; the end face 4 5 6 7,
// the faces 1 2 6 5 and 2 3 7 6 are drawn as the flags choose them (4: the
// sides only). Contours: the start ring takes 1, the end ring 3. Edges in
// pen 100: the start ring, the end ring and the four along.
TEST_F(BeamBoxTest, Records) {
  const BeamBoxSection section{Quaternion::identity, Quaternion::identity, 4, 6};
  struct Case {
    uint32_t display;
    bool contours;
    int32_t flags;
    const char* want;
  } cases[] = {
      {0, false, 4,
       "20 11\n18 4 10 22 10 22 50 22 50 22\n18 4 10 22 10 18 50 18 50 22\n44 100\n4 1\n"
       "1 10 18 50 18\n1 10 22 50 22\n1 10 22 50 22\n1 10 18 50 18\n"},
      {0x40, true, 2,
       "46 50 18 3 50 22 3 50 22 3\n46 50 22 3 50 18 3 50 18 3\n44 100\n4 1\n"
       "1 50 18 50 22\n1 50 22 50 22\n1 50 22 50 18\n1 50 18 50 18\n"},
      {0x40, true, 1, "44 100\n4 1\n1 10 18 10 22\n1 10 22 10 22\n1 10 22 10 18\n1 10 18 10 18\n"},
      {0x40, false, 2,
       "20 11\n18 4 50 18 50 22 50 22 50 18\n44 100\n4 1\n"
       "1 50 18 50 22\n1 50 22 50 22\n1 50 22 50 18\n1 50 18 50 18\n"},
      {0x40, true, 0, ""},
      {0x40, true, 0xF, "44 100\n4 7\n1 10 20 50 20\n"},
  };
  for (const Case& c : cases) {
    system.options = c.display;
    kestravo::viewerState().contourProps = c.contours ? &contours : nullptr;
    view::resetPenState();
    const ScenePrimitive* e = element(10, 20, 50, 20);
    EXPECT_EQ(records([&](FILE* f) { view::plotBeamBox(f, e, c.flags, section); }), c.want) << c.flags;
  }
  // The faces along: the side 2 3 7 6 in contour colours.
  system.options = 0x40;
  kestravo::viewerState().contourProps = &contours;
  const ScenePrimitive* e = element(10, 20, 50, 20);
  const std::string sides = records([&](FILE* f) { view::plotBeamBox(f, e, 4, section); });
  EXPECT_NE(sides.find("46 10 22 1 10 18 1 50 18 3\n46 50 18 3 50 22 3 10 22 1\n"), std::string::npos) << sides;
  // Both ends left of the plot window under its test: nothing.
  view::plotSection().windowTest = true;
  view::plotSection().window = {100, 0, 200, 200};
  EXPECT_EQ(records([&](FILE* f) { view::plotBeamBox(f, e, 7, section); }), "");
}

// From view (40, 120) to (200, 120), seen along z: a flat box 40 wide and
// 10 high shows its face 1 2 6 5, an unturned box 40 high and 10 wide its
// face 2 3 7 6, both the rectangle of the pixels (40, 100) to (200, 140);
// its inside grey (or red at the start, blue at the end in contour
// colours), its long edges black rows of 161 pixels.
TEST_F(BeamBoxTest, Screen) {
  const ScenePrimitive* e = element(40, 120, 200, 120);
  struct Form {
    int32_t projectionFlags;
    float height, width;
  } forms[] = {{view::projectionFixedFrame, 10, 40}, {0, 40, 10}};
  for (const Form& form : forms) {
    SCOPED_TRACE(form.projectionFlags);
    clear();
    system.projectionFlags = form.projectionFlags;
    view::drawBeamBox(e, 7, {Quaternion::identity, Quaternion::identity, form.height, form.width});
    if (form.projectionFlags) save("beam_box.png");
    EXPECT_EQ(count(LGREY_CI, 41, 101, 199, 139), 159 * 39);
    EXPECT_EQ(count(BLACK_CI, 41, 101, 199, 139), 0);
    EXPECT_EQ(count(BLACK_CI, 40, 100, 200, 100), 161);
    EXPECT_EQ(count(BLACK_CI, 40, 140, 200, 140), 161);
    EXPECT_EQ(count(BLACK_CI, 40, 100, 40, 140), 41);
    EXPECT_EQ(count(background), NPIXEL_X * NPIXEL_Y - 161 * 41);
  }

  system.projectionFlags = view::projectionFixedFrame;
  const BeamBoxSection section{Quaternion::identity, Quaternion::identity, 10, 40};
  clear();
  system.options = 0x40;
  kestravo::viewerState().contourProps = &contours;
  view::drawBeamBox(e, 4, section);
  EXPECT_EQ(at(50, 120), rgb(RED_CI));
  EXPECT_EQ(at(190, 120), rgb(BLUE_CI));
  // Flags 0 choose nothing; ends beyond the picture draw nothing.
  clear();
  view::drawBeamBox(e, 0, section);
  view::drawBeamBox(element(1, 120, 10, 120), 7, section);
  EXPECT_EQ(count(background), NPIXEL_X * NPIXEL_Y);
}

}  // namespace
