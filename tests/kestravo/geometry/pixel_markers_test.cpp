// The marker symbols drawn on a headless screen: the ring (plain and
// highlighted) and the link symbol pixel for pixel against their tables at
// their reference points, with the colours of the indices named; where the
// line and polyline helpers put them; the offset line and its line style.
// Screenshots go to <build>/geometry_markers/.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "kestravo/geometry/pixel_markers.h"
#include "kestravo/geometry/pixel_rect.h"
#include "platform/window/zelkwin.h"
#include "support/headless_screen.h"

using namespace geometry;

namespace {

// The symbols as tabulated: one letter per colour, '.' not drawn.
const std::vector<std::string> ringTable = {
    "...BBBBB....", "..BMMMMMB...", ".BMLLLLLMB..", "BMLLBBBLLMB.", "BMLBWWWBLMB.", "BMLBWWWBLMB.",
    "BMLBWWWBLMB.", "BMLLBBBLLMB.", ".BMLLLLLMB..", "..BMMMMMB...", "...BBBBB....", "............",
};
const std::vector<std::string> linkTable = {
    "..AAAAA.........", ".AABBBAA........", ".ABAAABA..AAAAAA", ".ABAAABAAAAKKKKA",
    ".AABBBBBAKKKAAAA", ".AAAAAABKKAAAA..", "AABBBBBBAKKKAAAA", "ABAAABAAAAAKKKKA",
    "ABAAABA...AAAAAA", "AABBBAA.........", ".AAAAA..........",
};

constexpr int testAccent = 13;
const int background = 10;  // a colour no symbol uses

class MarkerScreen : public ::testing::Test {
 protected:
  void SetUp() override { open("240x160"); }
  void TearDown() override { zktest::close_headless_screen(); }

  void open(const char* size) {
    zktest::open_headless_screen(size);
    zw::reset_palette();
    // The symbols take their colours on the first call of the whole run.
    accentColour = testAccent;
    pxSLn(0);
    clear();
  }
  static void clear() {
    pxFgc(background);
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
  }
  static unsigned at(int x, int y) { return zw::frame_pixels()[size_t(y) * NPIXEL_X + x]; }
  static void save(const std::string& name) {
    ASSERT_TRUE(zw::save_screenshot(zktest::screenshot_path("geometry_markers", name)));
  }
  // The table drawn with its reference point (rx, ry) at (x, y): every pixel
  // of the table and a 2-pixel frame around it.
  static void expectSymbol(const std::vector<std::string>& table, int rx, int ry, int x, int y,
                           const std::map<char, int>& colours) {
    const int rows = int(table.size()), cols = int(table[0].size());
    for (int r = -2; r < rows + 2; ++r)
      for (int c = -2; c < cols + 2; ++c) {
        const char letter = r >= 0 && r < rows && c >= 0 && c < cols ? table[r][c] : '.';
        const int colour = letter == '.' ? background : colours.at(letter);
        ASSERT_EQ(at(x - rx + c, y - ry + r), zw::colour_rgb(colour)) << "row " << r << " column " << c;
      }
  }
  static std::vector<unsigned> frame() { return zw::frame_pixels(); }
  // The frame that `draw` leaves equals the one of symbols drawn at the
  // expected reference points (in that order) on a clear screen.
  template <class Draw, class Symbol>
  static void expectSymbolsAt(Draw draw, Symbol symbol, const std::vector<PixelPoint>& where) {
    clear();
    draw();
    const std::vector<unsigned> got = frame();
    clear();
    for (const PixelPoint& p : where) symbol(p.x, p.y);
    EXPECT_TRUE(got == frame()) << where.size() << " symbols";
  }
  static void link(int x, int y) { drawLinkMarker(x, y); }
  static void ring(int x, int y) { drawRingMarker(x, y, 0); }
};

const std::map<char, int> plainRing() {
  return {{'W', WHITE_CI}, {'L', LGREY_CI}, {'M', MGREY_CI}, {'B', BLACK_CI}};
}

TEST_F(MarkerScreen, SymbolsMatchTheirTables) {
  const std::set<unsigned> distinct = {
      zw::colour_rgb(WHITE_CI), zw::colour_rgb(LGREY_CI),  zw::colour_rgb(MGREY_CI),  zw::colour_rgb(BLACK_CI),
      zw::colour_rgb(RED_CI),   zw::colour_rgb(YELLOW_CI), zw::colour_rgb(BLUE_CI),   zw::colour_rgb(testAccent),
      zw::colour_rgb(background)};
  ASSERT_EQ(distinct.size(), 9u) << "the test colours must differ";

  drawRingMarker(30, 30, 0);
  drawRingMarker(60, 30, 1);
  drawLinkMarker(100, 30);
  save("symbols.png");
  expectSymbol(ringTable, 5, 5, 30, 30, plainRing());
  expectSymbol(ringTable, 5, 5, 60, 30, {{'W', RED_CI}, {'L', YELLOW_CI}, {'M', MGREY_CI}, {'B', BLACK_CI}});
  expectSymbol(linkTable, 8, 5, 100, 30, {{'B', BLUE_CI}, {'A', testAccent}, {'K', BLACK_CI}});
}

TEST_F(MarkerScreen, ColoursAreKeptFromTheFirstCall) {
  drawRingMarker(30, 30, 0);
  const int white = WHITE_CI;
  WHITE_CI = RED_CI;
  accentColour = YELLOW_CI;
  clear();
  drawRingMarker(30, 30, 0);
  drawLinkMarker(100, 30);
  WHITE_CI = white;
  accentColour = testAccent;
  expectSymbol(ringTable, 5, 5, 30, 30, plainRing());
  expectSymbol(linkTable, 8, 5, 100, 30, {{'B', BLUE_CI}, {'A', testAccent}, {'K', BLACK_CI}});
}

TEST_F(MarkerScreen, LinkSymbolsEvery40Pixels) {
  struct Case {
    const char* name;
    int x0, y0, x1, y1;
    std::vector<PixelPoint> where;
  };
  const Case cases[] = {
      // Length 100: margins of 10, so 10, 50 and 90 pixels from the start.
      {"100 to the right", 20, 60, 120, 60, {{30, 60}, {70, 60}, {110, 60}}},
      {"100 to the left", 120, 60, 20, 60, {{110, 60}, {70, 60}, {30, 60}}},
      {"100 downwards", 100, 10, 100, 110, {{100, 20}, {100, 60}, {100, 100}}},
      // A multiple of 40: at 40, 80, ... below the length.
      {"80", 20, 60, 100, 60, {{60, 60}}},
      {"160 diagonal", 10, 10, 106, 138, {{34, 42}, {58, 74}, {82, 106}}},
      // Length 5: one symbol at 2.5 pixels, (11.5, 12) truncated.
      {"5", 10, 10, 13, 14, {{11, 12}}},
      {"length 0", 50, 50, 50, 50, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    expectSymbolsAt([&] { drawMarkerLine(c.x0, c.y0, c.x1, c.y1); }, link, c.where);
  }
  clear();
  drawMarkerLine(20, 60, 120, 60);
  drawMarkerLine(10, 10, 106, 138);
  save("link_lines.png");
}

TEST_F(MarkerScreen, LinkSymbolsAlongAPolylineByArcLength) {
  // 60 along x, then 40 down: length 100, positions 10, 50 and 90 (the last
  // 30 pixels into the second segment). A repeated point changes nothing.
  const int32_t x[] = {20, 80, 80, 80}, y[] = {20, 20, 20, 60};
  const int32_t bentX[] = {20, 80, 80}, bentY[] = {20, 20, 60};
  const std::vector<PixelPoint> where = {{30, 20}, {70, 20}, {80, 50}};
  expectSymbolsAt([&] { drawMarkerPolyline(bentX, bentY, 3); }, link, where);
  expectSymbolsAt([&] { drawMarkerPolyline(x, y, 4); }, link, where);
  expectSymbolsAt([&] { drawMarkerPolyline(x, y, 1); }, link, {});
  const int32_t still[] = {50, 50, 50};
  expectSymbolsAt([&] { drawMarkerPolyline(still, still, 3); }, link, {});
}

TEST_F(MarkerScreen, RingsAtFractionsKeptFromTheEnds) {
  const float ends[] = {0, 0.5f, 1};
  // Length 100: 8, 50 and 92 pixels from the start.
  expectSymbolsAt([&] { drawMarkersAlongLine(20, 60, 120, 60, 3, ends, 0); }, ring,
                  {{28, 60}, {70, 60}, {112, 60}});
  // Length 10: 0 -> 8, 5 -> 8, 10 -> 10 - 8 = 2.
  expectSymbolsAt([&] { drawMarkersAlongLine(20, 60, 30, 60, 3, ends, 0); }, ring, {{28, 60}, {28, 60}, {22, 60}});
  // Length 0: one ring at the start, whatever the fractions.
  expectSymbolsAt([&] { drawMarkersAlongLine(50, 50, 50, 50, 3, ends, 0); }, ring, {{50, 50}});
  expectSymbolsAt([&] { drawMarkersAlongLine(20, 60, 120, 60, 0, ends, 0); }, ring, {});
  // Not a number counts as 0.
  const float nan[] = {std::nanf("")};
  expectSymbolsAt([&] { drawMarkersAlongLine(20, 60, 120, 60, 1, nan, 0); }, ring, {{28, 60}});
  // The highlight reaches the symbol.
  expectSymbolsAt([&] { drawMarkersAlongLine(20, 60, 120, 60, 1, ends + 1, 1); },
                  [](int x, int y) { drawRingMarker(x, y, 1); }, {{70, 60}});
  clear();
  drawMarkersAlongLine(20, 60, 120, 60, 3, ends, 0);
  drawMarkersAlongLine(20, 90, 120, 90, 1, ends + 1, 1);
  save("ring_line.png");
}

TEST_F(MarkerScreen, RingsAlongAPolylineByArcLength) {
  // 60 along x, then 40 down: length 100.
  const int32_t x[] = {20, 80, 80}, y[] = {20, 20, 60};
  const float f[] = {0, 0.5f, 0.8f, 1};
  expectSymbolsAt([&] { drawMarkersAlongPolyline(x, y, 3, 4, f, 0); }, ring, {{28, 20}, {70, 20}, {80, 40}, {80, 52}});
  const int32_t still[] = {50, 50};
  expectSymbolsAt([&] { drawMarkersAlongPolyline(still, still, 2, 4, f, 0); }, ring, {{50, 50}});
  expectSymbolsAt([&] { drawMarkersAlongPolyline(x, y, 1, 4, f, 0); }, ring, {});
  expectSymbolsAt([&] { drawMarkersAlongPolyline(x, y, 3, 0, f, 0); }, ring, {});
}

TEST_F(MarkerScreen, RingsOnTheLastSegmentOfALongPolyline) {
  zktest::close_headless_screen();
  open("1300x40");
  // Length 1200, the last segment from 1100 on: 15/16 is 1125 pixels along.
  const int32_t x[] = {0, 1100, 1200}, y[] = {20, 20, 20};
  const float f[] = {0.9375f, 1};
  expectSymbolsAt([&] { drawMarkersAlongPolyline(x, y, 3, 2, f, 0); }, ring, {{1125, 20}, {1192, 20}});
}

TEST_F(MarkerScreen, OffsetLineBesideTheSegmentInStyle4) {
  pxSULn(0xFF00FF00);  // line style 4: 8 pixels on, 8 off
  pxSLn(0);
  drawOffsetLine(20, 50, 120, 50, RED_CI, 10);
  const unsigned red = zw::colour_rgb(RED_CI);
  for (int x = 20; x <= 120; ++x) {
    EXPECT_EQ(at(x, 50), zw::colour_rgb(background)) << x;
    EXPECT_EQ(at(x, 60) == red, (x - 20) % 16 < 8) << x;
  }
  // The style is 0 again: a plain line is solid.
  pxFgc(BLUE_CI);
  pxLine(20, 80, 120, 80);
  for (int x = 20; x <= 120; ++x) ASSERT_EQ(at(x, 80), zw::colour_rgb(BLUE_CI)) << x;
  // Length 50 with offset 7: (-5.6, 4.2) truncated to (-5, 4).
  drawOffsetLine(150, 20, 180, 60, RED_CI, 7);
  EXPECT_EQ(at(145, 24), red);
  EXPECT_EQ(at(146, 24), zw::colour_rgb(background));
  EXPECT_EQ(at(144, 24), zw::colour_rgb(background));
  save("offset_line.png");
  // Nothing for a segment of length 0.
  const std::vector<unsigned> before = frame();
  drawOffsetLine(200, 100, 200, 100, RED_CI, 5);
  EXPECT_TRUE(before == frame());
}

}  // namespace
