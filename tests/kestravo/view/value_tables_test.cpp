// Value tables on the screen of the test view (picture_fixture.h: one pixel
// per view unit) and as graphic records; the tables at primitive centres
// through the application's value hooks. Layouts are worked out by hand
// from the font metrics and the number properties in the comments.
#include "kestravo/view/value_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kestravo/feview/frame_nodes.h"
#include "kestravo/ui/vertex_grid_props.h"
#include "picture_fixture.h"
#include "support/golden.h"

namespace {

using view::ScenePrimitive;
using viewtest::background;

// The texts of the value records 10, in their order.
std::vector<std::string> tableTexts(const std::string& out) {
  std::vector<std::string> texts;
  size_t at = 0;
  while ((at = out.find("\n10 ", at)) != std::string::npos) {
    const size_t open = out.find('\xAE', at), close = out.find('\xAF', at);
    texts.push_back(out.substr(open + 1, close - open - 1));
    at = close;
  }
  return texts;
}

class ValueTables : public viewtest::PictureTest {
 protected:
  void SetUp() override {
    viewtest::PictureTest::SetUp();
    numbers.maxTextLength = 4;
    numbers.textFactor = 1;
    numbers.meanElementSize = 12;  // 12 view units: 12 pixels
    for (int i = 0; i < 8; ++i) {
      numbers.partThresholds[i] = 1;
      numbers.partMaxAbs[i] = 5;
    }
  }
  ui::VertexGridProps numbers{"Zahlen", ui::VGRID_NUMBERS, 0, 1};
};

// Nothing counts (every value at or below its threshold, or invalid): a
// dot on the screen outside the placements 2 and 3, nothing in them and
// nothing in the plot.
TEST_F(ValueTables, NothingAboveTheThresholds) {
  const float values[3] = {1, -0.5f, 7};
  const int32_t status[3] = {1, 1, 8};
  for (int mode : {0, 1, 4, 2, 3}) {
    clear();
    numbers.placement = mode;
    view::drawValueGrid(&numbers, 100, 120, values, 3, 1, 0, status);
    const bool dot = mode != 2 && mode != 3;
    EXPECT_EQ(count(DGREY_CI), dot ? 1 : 0) << mode;
    if (dot) {
      EXPECT_EQ(at(100, 120), rgb(DGREY_CI));
    }
    EXPECT_EQ(count(background), NPIXEL_X * NPIXEL_Y - (dot ? 1 : 0)) << mode;
    EXPECT_EQ(records([&](FILE* f) { view::plotValueGrid(f, &numbers, 10, 20, values, 3, 1, status); }), "") << mode;
  }
  // Rows 8 and above count against 0.
  float nine[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0.01f};
  numbers.placement = 2;
  EXPECT_NE(records([&](FILE* f) { view::plotValueGrid(f, &numbers, 10, 20, nine, 9, 1, nullptr); }), "");
}

// Raster font 0 (height H, pitch from its metrics): half = H / 2, column
// width trunc((f half + 0.5) x 4 + 2 half) with f = 2 pitch / H, row height
// 2 half + 1; centred at (160, 120) in mode 2. Row 0 (1: at its threshold)
// grey, row 1 (4.99: below the upper limit 5) black, row 2 (-5: at the
// limit) blue. With two columns one red separator right - cw.
TEST_F(ValueTables, ColoursAtTheThresholdsAndTheLayout) {
  numbers.placement = 2;
  Pop_RFont(0);
  const int h = RFONT_HEIGHT;
  const float f = 2.0f * float(RFONT_SPACE + RFONT_WIDTH) / float(h);
  Push_RFont();
  const int half = h / 2, rh = 2 * half + 1;
  const int cw = int((f * float(half) + 0.5f) * 4 + float(2 * half));
  for (int d : {1, 2}) {
    SCOPED_TRACE(d);
    clear();
    const float values[6] = {1, 4.99f, -5, 1, 4.99f, -5};
    view::drawValueGrid(&numbers, 160, 120, values, 3, d, 0, nullptr);
    if (d == 2) save("value_table.png");
    const int width = d * cw + 2, height = 3 * rh + 2 + half;
    const int left = 160 - width / 2, top = 120 - height / 2, right = left + width - 1, bottom = top + height - 1;
    EXPECT_EQ(count(DGREY_CI, left, top, right, top), width);
    EXPECT_EQ(count(DGREY_CI, left, bottom, right, bottom), width);
    EXPECT_EQ(count(DGREY_CI, left, top, left, bottom), height);
    EXPECT_EQ(count(background), NPIXEL_X * NPIXEL_Y - width * height);
    const int lastTop = 1 - rh + (rh * 3 + 1 + top + bottom) / 2;
    const int colours[3] = {LGREY_CI, BLACK_CI, BLUE_CI};
    for (int i = 0; i < 3; ++i) {
      const int rowTop = lastTop - (2 - i) * rh;
      for (int c : colours)
        EXPECT_EQ(count(c, left + 1, rowTop, right - 1, rowTop + rh - 1) > 0, c == colours[i]) << "row " << i;
    }
    // The separator: one dashed red column, inset half / 3.
    const int sx = right - cw;
    EXPECT_EQ(count(RED_CI) > 0, d == 2);
    EXPECT_EQ(count(RED_CI), count(RED_CI, sx, top + half / 3, sx, bottom - half / 3));
  }
}

// Pairs (c = 2 values of one pair, d = 1): mode 2 shows the first member,
// mode 3 the larger in magnitude (the second when equal), mode 0 both as
// two columns. The text is the properties' format; an invalid value shows
// dashes.
TEST_F(ValueTables, PairRules) {
  numbers.flags |= ui::VGRID_PAIRS;
  struct Case {
    int mode;
    float a, b;
    std::vector<std::string> texts;
  } cases[] = {
      {2, 3, -4, {"3"}},        {3, 3, -4, {"-4"}}, {3, -4.5f, 3, {"-4.5"}},
      {3, 2, -2, {"-2"}},       {0, 3, -4, {"3", "-4"}},
  };
  for (const Case& c : cases) {
    numbers.placement = c.mode;
    const float values[2] = {c.a, c.b};
    EXPECT_EQ(tableTexts(records([&](FILE* f) { view::plotValueGrid(f, &numbers, 10, 20, values, 2, 1, nullptr); })),
              c.texts)
        << c.mode << ' ' << c.a << ' ' << c.b;
  }
  numbers.placement = 0;
  const float values[2] = {3, -4};
  const int32_t status[2] = {1, 8};
  EXPECT_EQ(tableTexts(records([&](FILE* f) { view::plotValueGrid(f, &numbers, 10, 20, values, 2, 1, status); })),
            std::vector<std::string>({"3", "--"}));
}

// The plot layout (golden file, numbers by hand): text height 0.9 x 2 mm x
// 10 x 0.1 = 1.8, half 0.9, column width 4 x 1.62 x 0.9 + 1.8 = 7.632, row
// step 2.75 x 0.9 = 2.475, table height 2 x 2.475 + 0.9 = 5.85; at (10, 20)
// in mode 0 the leader (10, 20), (11.2, 21.2), (10.6, 21.2); the box from
// (10.6, 27.05) to (18.232, 21.2); the last row first from 21.65. The turned
// scene (a viewport that does not mirror y) runs the other way: rows
// reversed.
TEST_F(ValueTables, PlotLayoutAndTurnedScene) {
  printer.flags |= view::printerSizesGiven;
  printer.textSize = 2;
  printer.cmUnit = 10;
  numbers.partThresholds[0] = numbers.partThresholds[1] = 0;
  const float values[2] = {1.5f, -2.25f};
  const std::string normal = records([&](FILE* f) { view::plotValueGrid(f, &numbers, 10, 20, values, 2, 1, nullptr); });
  view.scene->setAspectMode(0);
  const std::string turned = records([&](FILE* f) { view::plotValueGrid(f, &numbers, 10, 20, values, 2, 1, nullptr); });
  EXPECT_EQ(zktest::visible(normal + turned),
            zktest::visible(zktest::fixture("kestravo/view", "value_table_plot.txt")));
}

// The centre tables: only with the number properties in placement 4, their
// flag 0x4000 and the hook; the hook gets the three objects, the centre
// (integer pixels inside the picture; view coordinates inside the plot
// window) and the weights (0, 0).
struct HookCall {
  geometry::Geometric *a = nullptr, *b = nullptr, *c = nullptr;
  float x = 0, y = 0, w0 = -1, w1 = -1;
  int calls = 0;
};
HookCall hookCall;
void screenHook(ui::VertexGridProps*, geometry::Geometric* a, geometry::Geometric* b, geometry::Geometric* c,
                const geometry::PixelPoint& p, const float w[2]) {
  hookCall = {a, b, c, float(p.x), float(p.y), w[0], w[1], hookCall.calls + 1};
}
void plotHook(FILE*, ui::VertexGridProps*, geometry::Geometric* a, geometry::Geometric* b, geometry::Geometric* c,
              float x, float y, const float w[2]) {
  hookCall = {a, b, c, x, y, w[0], w[1], hookCall.calls + 1};
}

TEST_F(ValueTables, ValuesAtPrimitiveCentres) {
  kestravo::ViewerState& state = kestravo::viewerState();
  feview::ROFA2DNode n1(1, {}, nullptr), n2(2, {}, nullptr), n3(3, {}, nullptr);
  auto v = [&](float x, float y, feview::ROFA2DNode* n) {
    view::SceneVertex* p = vertex(x, y);
    p->object = n;
    return p;
  };
  // Pixels (100, 100), (151, 100), (100, 131): centroid (117, 110) by
  // integer division; view centroid (117, 389 / 3 = 129.667).
  ScenePrimitive* face = view.scene->addPrimitive(nullptr, v(100, 140, &n1), v(151, 140, &n2), v(100, 109, &n3),
                                                  nullptr, 0, nullptr, nullptr);
  ScenePrimitive* edge = line(v(100, 140, &n1), v(151, 140, &n2));  // midpoint pixel (125, 100)
  ScenePrimitive* node = point(v(300, 140, &n3), nullptr);           // pixel (300, 100): outside
  state.numberProps = &numbers;
  state.valueLabelHook = screenHook;
  state.valueLabelPlotHook = plotHook;
  view::plotSection().window = {0, 0, 200, 200};
  struct Case {
    int32_t flags;
    int placement;
    bool hooked;
  } gates[] = {{0x4000, 4, true}, {0, 4, false}, {0x4000, 0, false}};
  for (const Case& g : gates) {
    numbers.flags = ui::VGRID_NUMBERS | g.flags;
    numbers.placement = g.placement;
    hookCall = {};
    view::drawValuesAtPrimitive(face, nullptr);
    EXPECT_EQ(hookCall.calls, g.hooked ? 1 : 0);
  }
  numbers.flags = ui::VGRID_NUMBERS | 0x4000;
  numbers.placement = 4;
  hookCall = {};
  view::drawValuesAtPrimitive(face, nullptr);
  EXPECT_EQ(std::vector<float>({hookCall.x, hookCall.y, hookCall.w0, hookCall.w1}),
            std::vector<float>({117, 110, 0, 0}));
  EXPECT_EQ(std::vector<geometry::Geometric*>({hookCall.a, hookCall.b, hookCall.c}),
            std::vector<geometry::Geometric*>({&n1, &n2, &n3}));
  view::drawValuesAtPrimitive(edge, nullptr);
  EXPECT_EQ(std::vector<float>({hookCall.x, hookCall.y}), std::vector<float>({125, 100}));
  EXPECT_EQ(hookCall.calls, 2);
  view::drawValuesAtPrimitive(node, nullptr);  // beyond the picture
  EXPECT_EQ(hookCall.calls, 2);

  hookCall = {};
  view::plotValuesAtPrimitive(nullptr, face, nullptr);
  EXPECT_FLOAT_EQ(hookCall.x, 117);
  EXPECT_NEAR(hookCall.y, 129.667, 1e-3);
  EXPECT_EQ(std::vector<float>({hookCall.w0, hookCall.w1}), std::vector<float>({0, 0}));
  view::plotValuesAtPrimitive(nullptr, node, nullptr);  // x 300: beyond the window, test switch off
  EXPECT_EQ(hookCall.calls, 1);
  state.valueLabelPlotHook = nullptr;
  view::plotValuesAtPrimitive(nullptr, face, nullptr);
  EXPECT_EQ(hookCall.calls, 1);
  state.numberProps = nullptr;
  state.valueLabelHook = nullptr;
}

}  // namespace
