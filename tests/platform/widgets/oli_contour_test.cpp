// Contour plots and page masks of list files: what the viewer and the
// printout draw for "#LOADNODES"/"#SHOWCON" and "#LIBMASK".
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <string>

#include "platform/palette/colour.h"
#include "platform/widgets/oli_contour.h"
#include "platform/widgets/oli_view.h"
#include "platform/window/draw.h"
#include "platform/window/screen.h"
#include "support/headless_screen.h"

namespace {

using oliview::BlockKind;

// A grid of 3 x 2 nodes (x 0, 1, 2; y 0, 1) and its two cells, the value
// 10 y everywhere, as the slope-stability list writes it; grid lines and a
// cross at the governing point follow.
const char* kContour =
    "#LOADNODES\n 6\n 0.000 0.000\n 1.000 0.000\n 2.000 0.000\n 0.000 1.000\n 1.000 1.000\n 2.000 1.000\n\n"
    "#SHOWCON\n 0 0 0\n 0 0 0\n 1743\n 0.00 2.00 0.00 1.00\n 0.00 10.00\n"
    " 4 0 0.00000 1 0.00000 4 10.00000 3 10.00000\n"
    " 4 1 0.00000 2 0.00000 5 10.00000 4 10.00000\n"
    " 0\n"
    "1 0.0 0.0 0.0 1.0 0\n1 1.0 0.0 1.0 1.0 0\n1 2.0 0.0 2.0 1.0 0\n1 0.0 0.0 2.0 0.0 0\n1 0.0 1.0 2.0 1.0 0\n"
    "3 0.9 0.5 1.1 0.5 0\n3 1.0 0.4 1.0 0.6 0\n"
    " 0\n 0\n";

double area(const std::vector<double>& v) {
  size_t n = static_cast<size_t>(v[0]);
  double a = 0;
  for (size_t k = 0; k < n; ++k) {
    size_t j = (k + 1) % n;
    a += v[1 + 2 * k] * v[2 + 2 * j] - v[1 + 2 * j] * v[2 + 2 * k];
  }
  return std::fabs(a) / 2;
}

// The picture holds the plot with the same scale both ways, and beside it
// the centres' coordinates (left and below) and the colour scale (right).
TEST(ContourPlot, BandsCoverTheCellsByValueAndLinesFollow) {
  oliview::Document doc = oliview::read_list_text(kContour, "");
  ASSERT_EQ(doc.blocks.size(), 1u);
  ASSERT_EQ(doc.blocks[0].kind, BlockKind::Graphic);
  const oliview::Graphic& g = doc.blocks[0].graphic;
  EXPECT_TRUE(g.window_ok);
  EXPECT_LT(g.x0, 0);
  EXPECT_GT(g.x1, 2);
  EXPECT_LT(g.y0, 0);  // below the last y: the lower edge
  EXPECT_GT(g.y1, 1);  // above the first y: the upper edge
  EXPECT_NEAR((g.x1 - g.x0) / g.width_cm, (g.y1 - g.y0) / g.height_cm, 1e-12);

  // The value rises by 10 per unit of y over a 2 x 1 grid: each of the ten
  // bands is a strip 2 wide and 0.1 high, area 0.2, filled in its colour.
  // The grid lines follow, then the cross in red; then the axes and the
  // scale, whose swatches stand right of the plot, lowest value lowest.
  std::map<int, double> band_area;
  std::map<double, int> swatches;  // lower edge, band
  std::map<std::string, std::pair<double, double>> texts;
  int colour = -1, lines = 0, red_lines = 0, stage = 0;  // 0 grid, 1 cross, 2 axes and scale
  for (const auto& r : g.records) {
    if (r.code == 50) {
      unsigned rgb = static_cast<unsigned>(r.v[0]) << 16 | static_cast<unsigned>(r.v[1]) << 8 | static_cast<unsigned>(r.v[2]);
      colour = -1;
      for (int b = 0; b < oliview::kContourBands; ++b)
        if (oliview::contour_band_rgb(b) == rgb) colour = b;
      ASSERT_GE(colour, 0);
    }
    if (r.code == 18) {
      ASSERT_GE(colour, 0);
      if (r.v[1] > 2) {
        swatches[std::min(r.v[2], r.v[6])] = colour;
        continue;
      }
      band_area[colour] += area(r.v);
      for (size_t k = 0; k < static_cast<size_t>(r.v[0]); ++k) {
        double y = r.v[2 + 2 * k];
        EXPECT_GE(y, colour * 0.1 - 1e-9);
        EXPECT_LE(y, (colour + 1) * 0.1 + 1e-9);
      }
    }
    if (r.code == 51) stage = 1;
    if (r.code == 44 && stage == 1) stage = 2;
    if (r.code == 1 && stage < 2) (stage ? red_lines : lines) += 1;
    if (r.code == 2) texts[r.text] = {r.v[0], r.v[1]};
  }
  ASSERT_EQ(band_area.size(), 10u);
  for (const auto& [band, a] : band_area) EXPECT_NEAR(a, 0.2, 1e-9) << "band " << band;
  EXPECT_EQ(lines, 5);
  EXPECT_EQ(red_lines, 2);
  ASSERT_EQ(swatches.size(), 10u);
  int expected = 0;
  for (const auto& [edge, band] : swatches) EXPECT_EQ(band, expected++) << edge;
  // The coordinates of the grid at the axes, the axes' names, and the
  // values at the swatches' edges, 0 to 10 by 1.
  for (const char* t : {"0.00", "1.00", "2.00", "Mittelpunkt y [m]", "Mittelpunkt z [m]", "5.00", "10.00"})
    EXPECT_EQ(texts.count(t), 1u) << t;
  EXPECT_GT(texts["10.00"].first, 2);  // the scale right of the plot
  EXPECT_LT(texts["Mittelpunkt y [m]"].second, 0);  // below the plot
  // blue for the smallest values, red for the largest
  EXPECT_GT(oliview::contour_band_rgb(0) & 0xFF, oliview::contour_band_rgb(0) >> 16);
  EXPECT_GT(oliview::contour_band_rgb(9) >> 16, oliview::contour_band_rgb(9) & 0xFF);
}

TEST(ContourPlot, BrokenBlocksBecomeALine) {
  struct Case {
    const char* what;
    std::string text;
  };
  const std::string head = "#SHOWCON\n 0 0 0\n 0 0 0\n 1\n 0 1 0 1\n 0 1\n";
  const Case cases[] = {
      {"no end of the cells", head + " 4 0 0 1 0 2 1 3 1\n"},
      {"a cell of three corners", head + " 3 0 0 1 0 2 1\n 0\n 0\n 0\n"},
      {"no window", "#SHOWCON\n 0 0 0\n 0 0 0\n 1\n 0 1\n"},
      {"more nodes counted than written", "#LOADNODES\n 5\n 0 0\n 1 0\n#SHOWCON\n"},
  };
  for (const auto& c : cases) {
    oliview::Document doc = oliview::read_list_text(c.text, "");
    bool said = false;
    for (const auto& b : doc.blocks)
      if (b.kind == BlockKind::Notice && !b.lines.empty() && b.lines[0].find("Fehlerhafte") != std::string::npos)
        said = true;
    EXPECT_TRUE(said) << c.what;
  }
  // Corners that name no node are passed over, the rest is drawn.
  oliview::Document doc = oliview::read_list_text(head + " 4 0 0 1 0 2 1 3 1\n 0\n 0\n 0\n", "");
  ASSERT_EQ(doc.blocks.size(), 1u);
  for (const auto& r : doc.blocks[0].graphic.records)
    if (r.code == 18) {
      EXPECT_GT(r.v[1], 1);  // only the colour scale's swatches, right of the plot
    }
}

struct MaskList : ::testing::Test {
  void SetUp() override {
    ::setenv("ZK_OLI_SYMBOLS", (std::string(ZK_SOURCE_DIR) + "/data/program/symbols").c_str(), 1);
  }
  void TearDown() override { ::unsetenv("ZK_OLI_SYMBOLS"); }
};

TEST_F(MaskList, TheSystemListingsMaskFramesEveryPage) {
  const std::string list = "#LIBMASK\n%FONT%\\ROFAMASK.OLI\n#SHOWPARA\n0\n7\n-1\n Zeile\n#END_OF_TEXT\n#NEWPAGE\n"
                           "#SHOWPARA\n0\n7\n-1\n Zweite Seite\n#END_OF_TEXT\n";
  oliview::Document doc = oliview::read_list_text(list, "");
  ASSERT_TRUE(doc.mask);
  for (const auto& b : doc.blocks) EXPECT_NE(b.kind, BlockKind::Notice) << b.lines[0];
  oliview::Layout lay = oliview::layout(doc);
  ASSERT_EQ(lay.pages.size(), 2u);
  // The frame runs 1.6 cm from the sheet's left edge, outside the text area,
  // on both pages; nothing of the mask lies at 1 cm.
  zktest::open_headless_screen("900x1250");
  const double ppcm = 40;
  for (size_t p = 0; p < 2; ++p) {
    pxFgc(WHITE_CI);
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    oliview::draw_page(doc, lay.pages[p], 0, 0, ppcm);
    auto inked = [](int x, int y) { return zw::frame_pixels()[static_cast<size_t>(y) * NPIXEL_X + x] != 0xFFFFFFu; };
    const int y = static_cast<int>(15 * ppcm);
    EXPECT_TRUE(inked(static_cast<int>(std::lround(1.6 * ppcm)), y)) << "page " << p + 1;
    EXPECT_FALSE(inked(static_cast<int>(1.0 * ppcm), y)) << "page " << p + 1;
  }
  zktest::close_headless_screen();
  // The first mask holds; a missing one is named on the page.
  EXPECT_TRUE(oliview::read_list_text("#LIBMASK\n%FONT%\\ROFAMASK.OLI\n#LIBMASK\n%FONT%\\FEHLT.OLI\n", "").mask);
  oliview::Document missing = oliview::read_list_text("#LIBMASK\n%FONT%\\FEHLT.OLI\n", "");
  EXPECT_FALSE(missing.mask);
  ASSERT_EQ(missing.blocks.size(), 1u);
  // It is named where it was looked for, without placeholder or backslash.
  EXPECT_EQ(missing.blocks[0].lines[0], "[Seitenmaske fehlt: " + oliview::resolve_placeholders("%FONT%", "") + "/FEHLT.OLI]");
}

}  // namespace
