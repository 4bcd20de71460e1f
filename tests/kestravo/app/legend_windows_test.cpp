// The legend windows: their sizes, the texts and bands they show for the
// edge cases of their property objects, and a deformation legend driven
// headless: a component picked in its list, the edit button's sheet.
#include "kestravo/app/legend_windows.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "kestravo/app/floating_positions.h"
#include "kestravo/app/screen_setup.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/contour_props.h"
#include "kestravo/ui/deformation_props.h"
#include "kestravo/ui/frame_props.h"
#include "kestravo/ui/palette_props.h"
#include "kestravo/ui/selection_list.h"
#include "kestravo/ui/vertex_grid_props.h"
#include "platform/palette/colour.h"
#include "platform/window/draw.h"
#include "platform/window/events.h"
#include "platform/window/headless.h"
#include "platform/window/movewin.h"
#include "support/headless_screen.h"

namespace kestravo {
namespace {

using Texts = std::vector<LegendText>;

// Heights: contours 12 n + 130 - h, the others 29 n + 80 - h.
TEST(LegendWindows, SizesFollowTheReservedRowsAndTheHeader) {
  struct Case {
    LegendKind kind;
    uint32_t rows;
    int header, width, height;
  };
  const Case cases[] = {
      {LEGEND_CONTOURS, 0, 15, 147, 115},     {LEGEND_CONTOURS, 3, 0, 147, 166},
      {LEGEND_DEFORMATION, 2, 15, 139, 123},  {LEGEND_VECTORS, 8, 0, 163, 312},
      {LEGEND_NUMBERS, 1, 15, 163, 94},       {LEGEND_LIMIT_LINES, 2, 0, 163, 138},
  };
  for (const Case& c : cases) {
    const LegendSize s = legendSize(c.kind, c.rows, c.header);
    EXPECT_EQ(s.width, c.width) << c.kind;
    EXPECT_EQ(s.height, c.height) << c.kind;
  }
}

// No limits: one band of value 0 without label. Limits 1, 1, 2: the running
// value starts at 0; bands (0 + 1) / 2 with " 1", the repeated 1 adds
// nothing, (1 + 2) / 2 with " 2", then 2 + 1 without label; 12 pixels each
// from 61. Min/Max stand 12 n + 77 + 13 and + 25 below the top.
TEST(LegendWindows, ContourBandsSkipRepeatedLimits) {
  const int16_t colours[2] = {1, 2};
  const ui::PaletteProps palette{2, colours, 0};
  ui::ContourProps p(&palette);
  p.limitCount = 0;
  std::vector<ContourBand> bands = contourLegendBands(p);
  ASSERT_EQ(bands.size(), 1u);
  EXPECT_EQ(bands[0].value, 0);
  EXPECT_EQ(bands[0].top, 61);
  EXPECT_EQ(bands[0].label, "");
  p.limitCount = 3;
  p.limits[0] = 1, p.limits[1] = 1, p.limits[2] = 2;
  std::snprintf(p.format, sizeof p.format, "%%.0f");
  p.minValue = -4;
  p.maxValue = 7;
  bands = contourLegendBands(p);
  ASSERT_EQ(bands.size(), 3u);
  EXPECT_FLOAT_EQ(bands[0].value, 0.5f);
  EXPECT_EQ(bands[0].label, "1");
  EXPECT_FLOAT_EQ(bands[1].value, 1.5f);
  EXPECT_EQ(bands[1].top, 73);
  EXPECT_EQ(bands[1].label, "2");
  EXPECT_FLOAT_EQ(bands[2].value, 3);
  EXPECT_EQ(bands[2].top, 85);
  EXPECT_EQ(bands[2].label, "");
  EXPECT_EQ(contourLegendTexts(p), (Texts{{126, "Min: -4"}, {138, "Max: 7"}}));
}

// Without axis names only the factor line; the reserved height still follows
// the component lines. With names x and z two pairs, 29 apart.
TEST(LegendWindows, DeformationTextsFollowTheAxisNames) {
  ui::DeformationProps p("Verformung", 0, 3);
  p.scale = 2;
  p.displayFactor = -4;
  const Texts factorOnly = deformationLegendTexts(p);
  ASSERT_EQ(factorOnly.size(), 1u);
  EXPECT_EQ(factorOnly[0].dy, 46);
  EXPECT_EQ(factorOnly[0].text.rfind("Faktor: ", 0), 0u);
  EXPECT_NE(factorOnly[0].text.find("0.5"), std::string::npos) << factorOnly[0].text;  // 2 / |-4|
  EXPECT_EQ(legendSize(LEGEND_DEFORMATION, p.componentLines, 15).height, 29 * 3 + 80 - 15);
  p.xName = "ux";
  p.yName = "";
  p.zName = "uz";
  const Texts named = deformationLegendTexts(p);
  ASSERT_EQ(named.size(), 5u);
  EXPECT_EQ(named[1], (LegendText{64, "ux: Min/Max:"}));
  EXPECT_EQ(named[2].dy, 77);
  EXPECT_EQ(named[3], (LegendText{93, "uz: Min/Max:"}));
  EXPECT_EQ(named[4].dy, 106);
}

// Paired values, five components: two rows, the second with the maximum of
// component 1 + 5 / 2 = 3. Without the pairing every component is a row.
TEST(LegendWindows, NumberRowsWithPairedMaxima) {
  ui::VertexGridProps p("Zahlen", ui::VGRID_NUMBERS | ui::VGRID_PAIRS, 0, 5);
  std::snprintf(p.format, sizeof p.format, "%%.0f");
  const char* names[5] = {"N", "V", "M", "N2", "V2"};
  for (int k = 0; k < 5; ++k) {
    p.partNames[k] = names[k];
    p.partUnits[k] = "kN";
    p.partRanges[k] = {float(-k), float(10 * k)};
  }
  p.partCount = 5;
  EXPECT_EQ(numberLegendTexts(p),
            (Texts{{64, "N: Min/Max:"}, {77, " 0/20 kN"}, {93, "V: Min/Max:"}, {106, " -1/30 kN"}}));
  p.flags &= ~ui::VGRID_PAIRS;
  EXPECT_EQ(numberLegendTexts(p).size(), 10u);
}

// Several parts: one pair, the first part's minimum and the second's
// maximum. Marked curves show maxima only.
TEST(LegendWindows, LimitLinesOfSeveralParts) {
  ui::FrameProps p("Grenzlinien", ui::FRAME_SEVERAL_PARTS, 2);
  p.partNames[0] = "min M";
  p.partNames[1] = "max M";
  p.unitText = "kNm";
  p.partRanges[0] = {-12, 3};
  p.partRanges[1] = {-1, 25};
  p.partCount = 2;
  const Texts several = frameLegendTexts(p);
  ASSERT_EQ(several.size(), 3u);
  EXPECT_EQ(several[1], (LegendText{64, "min M: Min/Max:"}));
  EXPECT_EQ(several[2].dy, 77);
  EXPECT_NE(several[2].text.find("-12"), std::string::npos) << several[2].text;
  EXPECT_NE(several[2].text.find("25"), std::string::npos) << several[2].text;
  EXPECT_EQ(several[2].text.find("3"), std::string::npos) << several[2].text;
  p.flags = ui::FRAME_MARKED;
  const Texts marked = frameLegendTexts(p);
  ASSERT_EQ(marked.size(), 5u);
  EXPECT_EQ(marked[1], (LegendText{64, "min M: Max:"}));
  EXPECT_EQ(marked[3], (LegendText{93, "max M: Max:"}));
}

// A deformation legend in the floating-window area (100, 40)-(700, 500),
// stored open at (200, 100): frame (200, 100)-(338, 208) (139 x 94 + the
// 15 pixels of the library's bar), contents from y 115, the list at
// (209, 124), the edit button (36 x 22, moved left from x 305 so that it
// stays inside) at (298, 147).
class DeformationLegend : public ::testing::Test {
 protected:
  void SetUp() override {
    zktest::open_headless_screen("800x600");
    zw::reset_move_wins();
    saved = screenLayout;
    screenLayout.pictureRect = PixelRect(132, 38, 780, 580);
    screenLayout.floatingBase = PixelRect(100, 40, 700, 500);
    screenLayout.moveWinTitleHeight = 15;
    Set_Move_Win_Screen_Base(100, 40, 700, 500);
    resetMoveWinPositions();
    std::string record = "0 3 200 100 1\n0 -1 -1 -1 0\n";
    FILE* f = ::fmemopen(record.data(), record.size(), "r");
    EXPECT_TRUE(readMoveWinPositions(f));
    std::fclose(f);
    for (int i = 0; i < 3; ++i) list.addRow(&rows[i], names[i], titles[i], i, 1, nullptr, nullptr);
    props.list = &list;
    props.xName = "ux";
    props.unitText = "mm";
    viewerState().deformationProps = &props;
  }
  void TearDown() override {
    closeDeformationLegend();
    viewerState().deformationProps = nullptr;
    screenLayout = saved;
    resetMoveWinPositions();
    zw::reset_move_wins();
    zktest::close_headless_screen();
  }
  // Runs the script in the graphic view's way: presses go to the floating
  // windows first.
  static void runScript(const std::string& script) {
    zktest::load_script(script);
    while (zw::peek_step()) {
      QMU_MESSAGE m{};
      m.wait = 1;
      if (GetQMUMessage(QMU_EV_LEFT_DOWN | QMU_EV_TIMER, &m) & QMU_EV_LEFT_DOWN) Check_Move_Wins();
    }
  }

  // Paints the rectangle red: a legend drawn again afterwards covers it.
  static void wipe(int x0, int y0, int x1, int y1) {
    pxView(0, 0, 799, 599);
    pxFgc(RED_CI);
    pxRect(x0, y0, x1, y1);
    pxFlsh();
  }
  static int redPixels(int x0, int y0, int x1, int y1) {
    int r, g, b;
    pxQCR(RED_CI, &r, &g, &b);
    const unsigned red = unsigned(r) << 16 | unsigned(g) << 8 | unsigned(b);
    const std::vector<unsigned>& all = zw::frame_pixels();
    int n = 0;
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) n += all[size_t(y) * 800 + size_t(x)] == red;
    return n;
  }

  ScreenLayout saved;
  const char* names[3] = {"LF1", "LF2", "LF3"};
  const char* titles[3] = {"Eigengewicht", "Verkehr", "Wind"};
  ui::ViewSelectionListRow rows[3];
  ui::ViewSelectionList list{"Lastfälle", "QTV:LF", 5, 0, 0};
  ui::DeformationProps props{"Verformung", 0, 1};
};

TEST_F(DeformationLegend, APickedComponentBecomesCurrentAndTheEditButtonRunsTheSheet) {
  openDeformationLegend(&props);
  ASSERT_TRUE(isDeformationLegendOpen());
  const int h = legendHandle(LEGEND_DEFORMATION);
  ASSERT_GT(h, 0);
  EXPECT_TRUE(zw::move_win_visible(h));
  int x = 0, y = 0;
  Inquire_Move_Win_Position(h, &x, &y);
  EXPECT_EQ(x, 200);
  EXPECT_EQ(y, 100);
  const std::string picture = zktest::screenshot_path("legend_windows", "deformation.png");
  // The pick redraws the contents at once: the factor field (208, 147)-...
  wipe(210, 150, 290, 165);
  runScript("movewin " + std::to_string(h) + " set 1 2\nscreenshot " + picture + "\n");
  EXPECT_EQ(list.current, 2);
  EXPECT_EQ(redPixels(210, 150, 290, 165), 0);
  // The edit button: the sheet "Deformationen" opens; OK (5) refreshes.
  const int stamp = props.changeCount;
  runScript("click 315 157\nbutton 5\n");
  EXPECT_NE(props.changeCount, stamp);
  EXPECT_TRUE(isDeformationLegendOpen());
  // Without a list the refresh closes the legend; without one open opens none.
  props.list = nullptr;
  refreshDeformationLegend(&props);
  EXPECT_FALSE(isDeformationLegendOpen());
  openDeformationLegend(&props);
  EXPECT_FALSE(isDeformationLegendOpen());
  EXPECT_EQ(legendHandle(LEGEND_DEFORMATION), -1);
}


// All five legends at their stored places (contours n = 3 at (110, 50),
// vectors at (270, 50), numbers at (450, 50), deformation at (270, 300),
// limit lines at (110, 300)); each edit button (36 x 22, at the window's x +
// min(its place, width - 41), contents' top + 32) runs its kind's sheet, and
// OK there stamps the object.
TEST_F(DeformationLegend, EveryLegendOpensAtItsPlaceAndItsButtonRunsItsSheet) {
  resetMoveWinPositions();
  std::string record = "0 2 110 50 1\n0 4 270 50 1\n0 5 450 50 1\n0 3 270 300 1\n0 6 110 300 1\n0 -1 -1 -1 0\n";
  FILE* f = ::fmemopen(record.data(), record.size(), "r");
  EXPECT_TRUE(readMoveWinPositions(f));
  std::fclose(f);
  const int16_t colours[2] = {1, 2};
  const ui::PaletteProps palette{2, colours, 0};
  ui::ContourProps contours(&palette);
  contours.list = &list;
  contours.limitCount = 3;
  contours.limits[0] = -1, contours.limits[1] = 0, contours.limits[2] = 2.5f;
  contours.unitText = "kN/m2";
  ui::VertexGridProps vectors("Vektoren", 0, 0, 1), numbers("Zahlen", ui::VGRID_NUMBERS, 0, 1);
  ui::FrameProps frames("Grenzlinien", 0, 1);
  for (ui::VertexGridProps* v : {&vectors, &numbers}) {
    v->list = &list;
    v->partNames[0] = "vx";
    v->partUnits[0] = "kN";
    v->partRanges[0] = {-2, 3};
    v->partCount = 1;
  }
  frames.list = &list;
  frames.partNames[0] = "M";
  frames.unitText = "kNm";
  frames.partCount = 1;
  viewerState().contourProps = &contours;
  viewerState().vectorProps = &vectors;
  viewerState().numberProps = &numbers;
  viewerState().limitLineProps = &frames;
  openContourLegend(&contours);
  openVectorLegend(&vectors);
  openNumberLegend(&numbers);
  openDeformationLegend(&props);
  openFrameLegend(&frames);
  struct Case {
    LegendKind kind;
    int x, y, buttonX, ok;
    const int32_t* stamp;
  };
  const Case cases[] = {
      {LEGEND_CONTOURS, 110, 50, 106, 2, &contours.changeCount},
      {LEGEND_VECTORS, 270, 50, 122, 2, &vectors.changeCount},
      {LEGEND_NUMBERS, 450, 50, 122, 2, &numbers.changeCount},
      {LEGEND_DEFORMATION, 270, 300, 98, 5, &props.changeCount},
      {LEGEND_LIMIT_LINES, 110, 300, 122, 5, &frames.changeCount},
  };
  for (const Case& c : cases) {
    const int h = legendHandle(c.kind);
    ASSERT_TRUE(zw::move_win_visible(h)) << c.kind;
    int x = 0, y = 0;
    Inquire_Move_Win_Position(h, &x, &y);
    EXPECT_EQ(x, c.x) << c.kind;
    EXPECT_EQ(y, c.y) << c.kind;
  }
  runScript("screenshot " + zktest::screenshot_path("legend_windows", "all.png") + "\n");
  for (const Case& c : cases) {
    const int32_t before = *c.stamp;
    // OK refreshes the legend: its cleared field (x + 8, y + 15 + 32)-...
    // is drawn again.
    const int fx = c.x + 10, fy = c.y + 15 + 34;
    wipe(fx, fy, fx + 50, fy + 10);
    runScript("click " + std::to_string(c.x + c.buttonX + 18) + " " + std::to_string(c.y + 15 + 32 + 11) +
              "\nbutton " + std::to_string(c.ok) + "\n");
    EXPECT_NE(*c.stamp, before) << c.kind;
    EXPECT_EQ(redPixels(fx, fy, fx + 50, fy + 10), 0) << c.kind;
  }
  closeContourLegend();
  closeVectorLegend();
  closeNumberLegend();
  closeFrameLegend();
  viewerState().contourProps = nullptr;
  viewerState().vectorProps = viewerState().numberProps = nullptr;
  viewerState().limitLineProps = nullptr;
}

}  // namespace
}  // namespace kestravo
