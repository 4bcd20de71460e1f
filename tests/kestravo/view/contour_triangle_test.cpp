// Contour triangles on the screen of the test view (picture_fixture.h: a
// vertex at (x, y) has the pixel (x, 240 - y) and the planar scalars u = x,
// v = y) and as graphic records; every expectation worked out by hand.
#include "kestravo/view/contour_triangle.h"

#include <gtest/gtest.h>

#include "picture_fixture.h"

namespace {

using view::ScenePrimitive;
using viewtest::background;

class ContourTriangle : public viewtest::ContourPictureTest {
 protected:
  ScenePrimitive* face(float x0, float y0, float x1, float y1, float x2, float y2, const float values[3],
                       uint32_t flags = 0) {
    return view.scene->addPrimitive(nullptr, vertex(x0, y0, values[0], 1), vertex(x1, y1, values[1], 1),
                                    vertex(x2, y2, values[2], 1), nullptr, flags, nullptr, nullptr);
  }
};

// The face (10, 20), (50, 20), (10, 60). Fill: record 46 with the values,
// one minus the shades when the view shades; grey as fill 2, or with colour
// output between the extended fills 7 and 0. Isolines: u - (5 + 0.01) =
// 4.99, 44.99, 4.99 at level 10; v - (30 + 0.01) = -10.01, -10.01, 29.99
// at level 2.5. Edges by the face flags 0x1 (edge 0-1), 0x200 (edge 1-2 of
// the second set), 0x40 (edge 2-0 of the third set).
TEST_F(ContourTriangle, Records) {
  system.size1 = 5;
  system.scale1 = 10;
  system.size2 = 30;
  system.scale2 = 2.5f;
  struct Case {
    uint32_t display;
    bool shades, colour;
    const char* want;
  } cases[] = {
      {0x400, false, true, "46 10 20 0.25 50 20 0.5 10 60 1\n"},
      {0x400, true, true, "46 10 20 0.75 50 20 0.5 10 60 0\n"},
      {0, false, false, "20 2\n18 3 10 20 50 20 10 60\n"},
      {0, false, true, "62 7\n18 3 10 20 50 20 10 60\n62 0\n"},
      {0x500, false, true, "46 10 20 0.25 50 20 0.5 10 60 1\n44 100\n4 2\n45 10 20 4.99 50 20 44.99 10 60 4.99 10\n"},
      {0x700, false, true,
       "46 10 20 0.25 50 20 0.5 10 60 1\n44 100\n4 2\n45 10 20 4.99 50 20 44.99 10 60 4.99 10\n"
       "45 10 20 -10.01 50 20 -10.01 10 60 29.99 2.5\n"},
      {0x408, false, true, "46 10 20 0.25 50 20 0.5 10 60 1\n44 100\n4 1\n1 10 20 50 20\n"},
      {0x410, false, true, "46 10 20 0.25 50 20 0.5 10 60 1\n44 100\n4 3\n1 50 20 10 60\n"},
      {0x438, false, true,
       "46 10 20 0.25 50 20 0.5 10 60 1\n44 100\n4 1\n1 10 20 50 20\n4 3\n1 50 20 10 60\n1 10 60 10 20\n"},
  };
  const float values[3] = {0.25f, 0.5f, 1};
  const ScenePrimitive* f = face(10, 20, 50, 20, 10, 60, values, 0x1 | 0x200 | 0x40);
  for (const Case& c : cases) {
    system.options = c.display;
    view.flags = c.shades ? uint32_t(view::viewLightShading) : 0u;
    printer.flags =
        c.colour ? printer.flags | view::printerExtendedRecords : printer.flags & ~view::printerExtendedRecords;
    view::resetPenState();
    EXPECT_EQ(records([&](FILE* file) { view::plotContourTriangle(file, f); }), c.want) << std::hex << c.display;
  }
  // Wholly left of the plot window under its test: nothing.
  view::plotSection().windowTest = true;
  view::plotSection().window = {100, 0, 200, 200};
  EXPECT_EQ(records([&](FILE* file) { view::plotContourTriangle(file, f); }), "");
}

// The face with the pixels A (40, 200), B (120, 200), C (40, 120).
TEST_F(ContourTriangle, ScreenFill) {
  const float values[3] = {1, 1, 3};
  const ScenePrimitive* f = face(40, 40, 120, 40, 40, 120, values);
  // Grey without the fill flag, and with it while no contour slot is known.
  for (uint32_t display : {0u, 0x400u}) {
    clear();
    system.options = display;
    view::drawContourTriangle(f);
    EXPECT_EQ(at(60, 180), rgb(LGREY_CI)) << display;
    EXPECT_EQ(at(110, 130), rgb(background)) << display;  // beyond the hypotenuse
  }
  // Contour colours: red below 2 near A and B, blue above it near C.
  clear();
  kestravo::viewerState().contourProps = &contours;
  view::drawContourTriangle(f);
  save("contour_triangle.png");
  EXPECT_EQ(at(45, 195), rgb(RED_CI));
  EXPECT_EQ(at(42, 125), rgb(BLUE_CI));
  EXPECT_EQ(count(LGREY_CI), 0);
  // A shading view takes the system shades' slot.
  clear();
  const short shades[2] = {short(YELLOW_CI), short(MGREY_CI)};
  const float half = 2;
  pxSCnt(1, 1, &half, 2, shades, 0);
  view.flags = view::viewLightShading;
  view::drawContourTriangle(f);
  EXPECT_EQ(at(45, 195), rgb(YELLOW_CI));
  EXPECT_EQ(at(42, 125), rgb(MGREY_CI));
  // A face wholly left of the picture draws nothing.
  clear();
  const ScenePrimitive* beside = face(1, 40, 10, 40, 1, 50, values);
  view::drawContourTriangle(beside);
  EXPECT_EQ(count(background), NPIXEL_X * NPIXEL_Y);
}

// Isolines of u at level 20 (limit -0.01, so the function is u itself):
// the lines u = 40 (along the edge A-C: 81 pixels), 60 (from (60, 200) to
// the hypotenuse at (60, 140): 61 pixels), 80 (41), 100 (21); u = 120 only
// touches the corner B and draws nothing. Edges: flag 0x8 with face bit 0
// draws A-B, one pixel wide; the second set's bit 8 the same edge 3 wide.
TEST_F(ContourTriangle, ScreenIsolinesAndEdges) {
  const float values[3] = {1, 1, 1};
  const ScenePrimitive* f = face(40, 40, 120, 40, 40, 120, values, 0x1);
  system.size1 = -0.01f;
  system.scale1 = 20;
  system.options = 0x100;
  view::drawContourTriangle(f);
  save("contour_isolines.png");
  EXPECT_EQ(count(BLACK_CI, 40, 0, 40, 239), 81);
  EXPECT_EQ(count(BLACK_CI, 60, 0, 60, 239), 61);
  EXPECT_EQ(count(BLACK_CI, 80, 0, 80, 239), 41);
  EXPECT_EQ(count(BLACK_CI, 100, 0, 100, 239), 21);
  EXPECT_EQ(count(BLACK_CI), 81 + 61 + 41 + 21);
  // A level of 0 draws no isolines.
  clear();
  system.scale1 = 0;
  view::drawContourTriangle(f);
  EXPECT_EQ(count(BLACK_CI), 0);

  clear();
  system.options = 0x8;
  view::drawContourTriangle(f);
  EXPECT_EQ(count(BLACK_CI), 81);
  EXPECT_EQ(count(BLACK_CI, 40, 200, 120, 200), 81);
  clear();
  system.options = 0x10;
  f = face(40, 40, 120, 40, 40, 120, values, 0x100);
  view::drawContourTriangle(f);
  EXPECT_EQ(count(BLACK_CI, 60, 199, 60, 201), 3);
  EXPECT_EQ(count(BLACK_CI, 60, 0, 60, 239), 3);
}

}  // namespace
