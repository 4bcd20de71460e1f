// Two-component results at a point: the records of lines and labels with
// their geometry worked out by hand, principal values checked against the
// eigenvalue problem of a plane stress state, and the screen forms on the
// test view (picture_fixture.h: model (x, y) at the pixel (x, 240 - y)).
#include "kestravo/view/point_vectors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "kestravo/geometry/transform.h"
#include "kestravo/ui/vertex_grid_props.h"
#include "picture_fixture.h"
#include "support/golden.h"

namespace {

using viewtest::background;

// The lines (records 1) of a graphic section, each as x1 y1 x2 y2.
std::vector<std::vector<double>> lineRecords(const std::string& text) {
  std::vector<std::vector<double>> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("1 ", 0) != 0) continue;
    std::istringstream numbers(line.substr(2));
    std::vector<double> v(4);
    for (double& d : v) numbers >> d;
    out.push_back(v);
  }
  return out;
}

class PointVectors : public viewtest::PictureTest {
 protected:
  void SetUp() override {
    viewtest::PictureTest::SetUp();
    vectors.scale = 10;
    vectors.partThresholds[0] = vectors.partThresholds[1] = 0.5f;
    vectors.textFactor = 1;
    vectors.meanElementSize = 12;  // 12 pixels on the screen
    printer.flags |= view::printerSizesGiven;
    printer.textSize = 2;  // 2 mm x 10 x 0.1: text height 2 in the plot
    printer.cmUnit = 10;
    view::plotSection().markScale = 2;
  }
  void colourOutput(bool on) {
    printer.flags = on ? printer.flags | view::printerExtendedRecords : printer.flags & ~view::printerExtendedRecords;
  }

  ui::VertexGridProps vectors{"Vektoren", 0, 0, 2};
};

TEST(PointVectorHelpers, ResultantAndHalfTurns) {
  struct Case {
    float vx, vy, length, angle;
  } cases[] = {{3, 4, 5, 53.130102f}, {0, 0, 0, 0}, {-1, 0, 1, 180}, {0, -2, 2, -90}, {-1, -1, 1.4142135f, -135}};
  for (const Case& c : cases) {
    const view::Resultant r = view::resultantOf(c.vx, c.vy);
    EXPECT_NEAR(r.length, c.length, 1e-5) << c.vx << ' ' << c.vy;
    EXPECT_NEAR(r.angle, c.angle, 1e-4) << c.vx << ' ' << c.vy;
  }
  const float turns[][2] = {{135, -45}, {-135, 45}, {90, 90}, {-90, -90}, {270, 90}, {400, 40}, {-200, -20}, {30, 30}};
  for (const auto& t : turns) EXPECT_NEAR(view::halfTurnReduced(t[0]), t[1], 1e-4) << t[0];
}

// At (10, 20), scale 10, thresholds 0.5, mark scale 2, text height 2.
// Lines: value x 10 along the angle, half for principal values and pairs. A
// negative principal value -1 at 90: shaft (10, 20)-(10, 15), the two lines
// 6 to either side. Labels: the text at the end of a line of 2 along the
// angle, the angle in the record 14. The vector (3, 4): resultant 5 at
// 53.13 degrees, the line to (40, 60) or the label at (11.2, 21.6); its
// components 3 at 0 and 4 at 90. Principal labels turn 135 into -45:
// (10 + 2 cos -45, 20 + 2 sin -45) = (11.4142, 18.5858).
TEST_F(PointVectors, Records) {
  using Write = std::function<void(FILE*)>;
  ui::VertexGridProps* v = &vectors;
  struct Case {
    const char* name;
    bool labels, colour;
    Write write;
    const char* want;
  } cases[] = {
      {"vector parts", false, false, [&](FILE* f) { view::plotGridVectorArrows(f, v, 10, 20, 2, 0, 3, 90, 0); },
       "30\n4 1\n1 10 20 30 20\n1 10 20 10 50\n31\n"},
      {"principal, colour", false, true, [&](FILE* f) { view::plotGridVectorArrows(f, v, 10, 20, 2, 0, -1, 90, 1); },
       "30\n4 1\n52\n62 8\n1 10 20 20 20\n62 9\n61\n1 10 20 10 15\n59\n1 16 20 16 15\n1 4 20 4 15\n60\n53\n31\n"},
      {"principal", false, false, [&](FILE* f) { view::plotGridVectorArrows(f, v, 10, 20, 0.5f, 0, -1, 90, 1); },
       "30\n4 1\n1 16 20 16 15\n1 4 20 4 15\n31\n"},
      {"pair, colour", false, true, [&](FILE* f) { view::plotGridVectorArrows(f, v, 10, 20, 0.4f, 0, -2, 45, 2); },
       "30\n4 1\n52\n62 8\n1 10 20 2.92893 12.9289\n53\n31\n"},
      {"vector", false, true, [&](FILE* f) { view::plotVectorAt(f, v, 10, 20, 3, 4); },
       "30\n4 1\n52\n62 10\n1 10 20 40 60\n53\n31\n"},
      {"vector labels", true, true, [&](FILE* f) { view::plotVectorAt(f, v, 10, 20, 3, 4); },
       "30\n4 1\n12 2\n20 0\n21 0\n23 1 20\n14 0.00 0\n3 12 20 \xAE"
       "3\xAF\n1 10 20 12 20\n"
       "14 90.00 0\n3 10 22 \xAE"
       "4\xAF\n1 10 20 10 22\n31\n"},
      {"resultant labels", true, true, [&](FILE* f) { view::plotVectorResultantAt(f, v, 10, 20, 3, 4); },
       "30\n4 1\n12 2\n20 0\n21 0\n23 1 20\n14 53.13 0\n3 11.2 21.6 \xAE"
       "5\xAF\n1 10 20 11.2 21.6\n31\n"},
      {"zero resultant", false, true, [&](FILE* f) { view::plotVectorResultantAt(f, v, 10, 20, 0, 0); },
       "30\n4 1\n52\n53\n31\n"},
      {"principal labels", true, true, [&](FILE* f) { view::plotPrincipalValuesAt(f, v, 10, 20, 2, -3, 135); },
       "30\n4 1\n12 2\n20 0\n21 0\n23 1 20\n14 -45.00 0\n3 11.4142 18.5858 \xAE"
       "2\xAF\n1 10 20 11.4142 18.5858\n"
       "14 45.00 0\n3 11.4142 21.4142 \xAE-3\xAF\n1 10 20 11.4142 21.4142\n31\n"},
      {"pair", false, false, [&](FILE* f) { view::plotComponentPairAt(f, v, 10, 20, 2, 30, -3, 120); },
       "30\n4 1\n1 10 20 18.6603 25\n1 10 20 17.5 7.00962\n31\n"},
      {"pair labels", true, false, [&](FILE* f) { view::plotComponentPairAt(f, v, 10, 20, 0.2f, 30, -3, 180); },
       "30\n4 1\n12 2\n20 0\n21 0\n23 1 20\n14 180.00 0\n3 8 20 \xAE-3\xAF\n1 10 20 8 20\n31\n"},
  };
  for (const Case& c : cases) {
    vectors.flags = c.labels ? ui::VGRID_SHOW_NUMBERS : 0;
    colourOutput(c.colour);
    EXPECT_EQ(zktest::visible(records(c.write)), zktest::visible(c.want)) << c.name;
  }
  // Nothing without properties.
  EXPECT_EQ(records([](FILE* f) { view::plotVectorAt(f, nullptr, 10, 20, 3, 4); }), "");
}

// The projection turns the model's directions: with the model turned a
// quarter about z, the component at 0 degrees runs along view y.
TEST_F(PointVectors, DirectionsFollowTheProjection) {
  view.scene->transform.model = geometry::Transform3D::fromAxisAngle({0, 0, 1}, float(std::numbers::pi / 2));
  colourOutput(false);
  const auto lines =
      lineRecords(records([&](FILE* f) { view::plotGridVectorArrows(f, &vectors, 10, 20, 2, 0, 0, 0, 0); }));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NEAR(lines[0][2], 10, 1e-4);
  EXPECT_NEAR(lines[0][3], 40, 1e-4);
}

// The plane stress state sx = 5, sy = 1, txy = 2 has the principal values
// 3 +- sqrt(2² + 2²) = 3 +- 2 sqrt 2 with the first direction at
// atan2(2 txy, sx - sy) / 2 = 22.5 degrees. Each drawn line d must solve
// S d = lambda d and be lambda x 10 / 2 long.
TEST_F(PointVectors, PrincipalValuesAreEigenpairs) {
  const double sx = 5, sy = 1, txy = 2;
  const double l1 = 3 + 2 * std::sqrt(2.0), l2 = 3 - 2 * std::sqrt(2.0);
  vectors.partThresholds[0] = vectors.partThresholds[1] = 0.1f;
  colourOutput(false);
  const auto lines = lineRecords(
      records([&](FILE* f) { view::plotPrincipalValuesAt(f, &vectors, 10, 20, float(l1), float(l2), 22.5f); }));
  ASSERT_EQ(lines.size(), 2u);
  const double lambda[2] = {l1, l2};
  for (int k = 0; k < 2; ++k) {
    const double dx = lines[k][2] - lines[k][0], dy = lines[k][3] - lines[k][1];
    EXPECT_NEAR(std::hypot(dx, dy), lambda[k] * 5, 1e-4) << k;
    EXPECT_NEAR(sx * dx + txy * dy, lambda[k] * dx, 1e-3) << k;
    EXPECT_NEAR(txy * dx + sy * dy, lambda[k] * dy, 1e-3) << k;
  }
}

// On the screen at (160, 120): 2 at 0 degrees is 20 model units, the pixels
// 161 to 180 of row 120 in blue; -3 at 90 degrees runs 30 units down the
// model's y, the pixels 121 to 150 of column 160 in red; the point itself a
// grey dot. Principal values half as long; a value at its threshold draws
// nothing.
TEST_F(PointVectors, ScreenLines) {
  view::drawVectorAt(&vectors, 160, 120, 2, 0);
  view::drawGridVectorArrows(&vectors, 160, 120, 0, 0, -3, 90, view::vectorParts);
  save("point_vectors.png");
  EXPECT_EQ(count(BLUE_CI), 20);
  EXPECT_EQ(count(BLUE_CI, 161, 120, 180, 120), 20);
  EXPECT_EQ(count(RED_CI), 30);
  EXPECT_EQ(count(RED_CI, 160, 121, 160, 150), 30);
  EXPECT_EQ(at(160, 120), rgb(DGREY_CI));
  EXPECT_EQ(count(DGREY_CI), 1);

  clear();
  view::drawPrincipalValuesAt(&vectors, 160, 120, 2, 0.5f, 0);
  EXPECT_EQ(count(BLUE_CI), 10);
  EXPECT_EQ(count(BLUE_CI, 161, 120, 170, 120), 10);
  EXPECT_EQ(count(RED_CI), 0);
  EXPECT_EQ(count(background), NPIXEL_X * NPIXEL_Y - 11);
}

// Labels on the screen, text height 12 pixels: a line of 12 pixels along
// each direction, the text beyond its end (to the right for 0 degrees,
// upwards for 90), the grey dot at the point; nothing below the point.
TEST_F(PointVectors, ScreenLabels) {
  vectors.flags = ui::VGRID_SHOW_NUMBERS;
  view::drawVectorAt(&vectors, 160, 120, 2, 3);
  save("point_vector_labels.png");
  EXPECT_EQ(count(BLACK_CI, 161, 120, 172, 120), 12);
  EXPECT_EQ(count(BLACK_CI, 160, 108, 160, 119), 12);
  EXPECT_GT(count(BLACK_CI, 173, 100, 240, 121), 0);
  EXPECT_GT(count(BLACK_CI, 130, 40, 161, 107), 0);
  EXPECT_EQ(count(BLACK_CI, 0, 122, NPIXEL_X - 1, NPIXEL_Y - 1), 0);
  EXPECT_EQ(at(160, 120), rgb(DGREY_CI));
}

}  // namespace
