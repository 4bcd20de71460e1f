// Sketch shapes in view coordinates: the line counts and points of circles
// and arcs, the drawing switch, the disc's box counts by radius, the
// dimension's lines in view values and from area pixels, and filled
// polygons that each keep their own points through redrawings.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/palette/colour.h"
#include "platform/window/headless.h"
#include "platform/window/sheet.h"
#include "stelvo/dialogs/area_sheet.h"
#include "stelvo/dialogs/sheet_context.h"
#include "stelvo/dialogs/view_area.h"
#include "stelvo/dialogs/view_shapes.h"
#include "stelvo/dialogs/view_transform.h"
#include "support/headless_screen.h"

namespace {

struct Line {
  int x0, y0, x1, y1;
  bool operator==(const Line& o) const { return x0 == o.x0 && y0 == o.y0 && x1 == o.x1 && y1 == o.y1; }
};
std::ostream& operator<<(std::ostream& os, const Line& l) {
  return os << "(" << l.x0 << "," << l.y0 << ")-(" << l.x1 << "," << l.y1 << ")";
}

class ViewShapes : public CurrentAreaTest {
 protected:
  void TearDown() override {
    Set_View_Transform(0, 0, 0, 1.0);
    Sheet_Set_Drawing(1);
    CurrentAreaTest::TearDown();
  }
  std::vector<Line> lines() {
    std::vector<Line> out;
    for (const View_Area_Element* e = Get_View_Area(area_)->first; e; e = e->next) {
      if (e->kind == VIEW_ELEM_LINE) out.push_back({e->x0, e->y0, e->x1, e->y1});
    }
    return out;
  }
  int count(int kind) {
    int n = 0;
    for (const View_Area_Element* e = Get_View_Area(area_)->first; e; e = e->next) n += e->kind == kind;
    return n;
  }
};

TEST_F(ViewShapes, CircleArcAndPolygonLinesAndTheDrawingSwitch) {
  Sheet_View_Circle(200, 200, 100);
  auto l = lines();
  ASSERT_EQ(l.size(), 72u);
  EXPECT_EQ(l[0], (Line{300, 200, 300, 209}));  // 100 sin 5 deg = 8.72
  EXPECT_EQ(l[71].x1, 300);                      // closed back to the first point
  EXPECT_EQ(l[71].y1, 200);

  // 0 .. 1.6 rad: points at 0, 5, ..., 90 degrees (19 points, 18 lines); 91.7 degrees not reached.
  Clear_Scrollable_View_Area(area_);
  Sheet_View_Arc(200, 200, 100, 0, 1.6);
  l = lines();
  ASSERT_EQ(l.size(), 18u);
  EXPECT_EQ(l[17].x1, 200);
  EXPECT_EQ(l[17].y1, 300);
  Clear_Scrollable_View_Area(area_);
  Sheet_View_Arc(200, 200, 100, 1, 1);
  Sheet_View_Arc(200, 200, 100, 0, 7 * 3.14159);  // more than a turn: one turn of points
  EXPECT_EQ(lines().size(), 72u);

  Clear_Scrollable_View_Area(area_);
  const double xs[3] = {0, 40, 40}, ys[3] = {0, 0, 30};
  Sheet_View_Polygon(3, xs, ys);
  Sheet_View_Polygon(0, xs, ys);
  EXPECT_EQ(lines(), (std::vector<Line>{{0, 0, 40, 0}, {40, 0, 40, 30}, {40, 30, 0, 0}}));

  Clear_Scrollable_View_Area(area_);
  Sheet_Set_Drawing(0);
  Sheet_View_Circle(50, 50, 20);
  Sheet_View_Arc(50, 50, 20, 0, 1);
  Sheet_View_Polygon(3, xs, ys);
  EXPECT_EQ(Get_View_Area(area_)->first, nullptr);
  Sheet_View_Disc(50, 50, 20);
  Sheet_View_Dimension(2, 0, 0, 50, 0, 30);
  EXPECT_EQ(count(VIEW_ELEM_BOX), 32);
  EXPECT_EQ(lines().size(), 3u);
}

TEST_F(ViewShapes, DiscBoxCountsByRadiusAndTheFirstBox) {
  // Quarter turn over the step, the last step ending just below pi/2:
  // pi/32 -> 16 boxes, pi/64 -> 32, pi/128 -> 65.
  const struct {
    double r;
    int boxes;
  } cases[] = {{9.99, 16}, {10, 32}, {99.9, 32}, {100, 65}};
  for (const auto& c : cases) {
    Clear_Scrollable_View_Area(area_);
    Sheet_View_Disc(200, 200, c.r);
    EXPECT_EQ(count(VIEW_ELEM_BOX), c.boxes) << c.r;
  }
  // The first box is the vertical line through the centre.
  const View_Area_Element* first = Get_View_Area(area_)->first;
  EXPECT_EQ(first->x0, 200);
  EXPECT_EQ(first->x1, 200);
  EXPECT_EQ(first->y0, 100);
  EXPECT_EQ(first->y1, 300);
  EXPECT_EQ(first->colour, Sheet_Get_Fill_Colour());
}

TEST_F(ViewShapes, DimensionLinesInViewValuesFromPixelsAndOnASlant) {
  const struct {
    double ox, oy, scale;
    int mode;
    double x1, y1, x2, y2, e;
    std::vector<Line> expected;
  } cases[] = {
      {0, 0, 1, 2, 0, 0, 50, 0, 30, {{-5, 0, 55, 0}, {0, -5, 0, 30}, {50, -5, 50, 30}}},
      // Reversed: the frame turns by pi, the extension lines point the other way.
      {0, 0, 1, 2, 50, 0, 0, 0, 30, {{55, 0, -5, 0}, {50, 5, 50, -30}, {0, 5, 0, -30}}},
      // 3-4-5 slant: the extension lines run along (-0.8, 0.6), across the line.
      {0, 0, 1, 2, 0, 0, 30, 40, 10, {{-3, -4, 33, 44}, {4, -3, -8, 6}, {34, 37, 22, 46}}},
      // Scale 2, offset (10, 20): y of 40 area pixels is view (40 + 20) / 2 = 30,
      // mapped back to pixel 40; x view 0 and 50 map to -10 and 90.
      {10, 20, 2, 0, 0, 40, 50, 40, 30, {{-15, 40, 95, 40}, {-10, 35, -10, 70}, {90, 35, 90, 70}}},
      // All four in pixels: x view (90 + 10) / 2 = 50 maps to 90 again.
      {10, 20, 2, 3, -10, 40, 90, 40, 30, {{-15, 40, 95, 40}, {-10, 35, -10, 70}, {90, 35, 90, 70}}},
      {10, 20, 2, 1, -10, 30, 90, 30, 30, {{-15, 40, 95, 40}, {-10, 35, -10, 70}, {90, 35, 90, 70}}},
  };
  for (const auto& c : cases) {
    Clear_Scrollable_View_Area(area_);
    Set_View_Transform(c.ox, c.oy, 0, c.scale);
    Sheet_View_Dimension(c.mode, c.x1, c.y1, c.x2, c.y2, c.e);
    EXPECT_EQ(lines(), c.expected) << "mode " << c.mode << " " << c.x1 << "," << c.y1;
  }
}

// Two filled polygons in one area, drawn twice: each stays at its own place.
class FilledPolygons : public AreaSheetTest {};

TEST_F(FilledPolygons, EachKeepsItsOwnPointsThroughRedrawings) {
  Open("Vielecke", 400, 300, 20, 40, 380, 280, 0, 0);
  Sheet_Select_Area(area_);
  const double ax[4] = {10, 60, 60, 10}, ay[4] = {10, 10, 60, 60};
  const double bx[3] = {150, 250, 200}, by[3] = {150, 150, 220};
  Sheet_View_Filled_Polygon(4, ax, ay);
  Sheet_View_Filled_Polygon(3, bx, by);
  Sheet_Set_Fill_Colour(Nearest_RGB_Color(255, 0, 0));
  Update_Scrollable_View_Area(area_);
  Redraw_View_Area(area_);
  Redraw_View_Area(area_);
  int ox = 0, oy = 0;
  View_Area_Screen_Origin(area_, &ox, &oy);
  const std::string shot = zktest::screenshot_path("view_shapes", "filled_polygons.png");
  ASSERT_TRUE(zw::save_screenshot(shot));
  const auto& px = zw::frame_pixels();
  auto at = [&](int x, int y) { return px[static_cast<size_t>((oy + y) * NPIXEL_X + ox + x)]; };
  EXPECT_EQ(at(35, 35), 0xFF0000u);    // inside the square
  EXPECT_EQ(at(200, 170), 0xFF0000u);  // inside the triangle
  EXPECT_NE(at(100, 100), 0xFF0000u);  // between them
  EXPECT_NE(at(70, 70), 0xFF0000u);    // where a drifted square would lie
  // Released with the area (the sanitizer run checks the blocks).
  Clear_Scrollable_View_Area(area_);
}

}  // namespace
