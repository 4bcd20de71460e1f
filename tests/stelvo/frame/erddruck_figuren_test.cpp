// Earth-pressure figures: the scale of an ordinate diagram, its drawn
// width, and the strip that moves to the right column and to a new page
// when many load cases do not fit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "stelvo/core/alloc.h"
#include "stelvo/frame/erddruck_tabellen.h"
#include "stelvo/frame/erddruck_figuren.h"
#include "stelvo/frame/erddruck_figuren_fixture.h"
#include "stelvo/lists/ioliplot.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/wall/erddruck_lastfaelle.h"
#include "tests/stelvo/wall/test_projekt.h"
#include "tests/support/golden.h"

namespace {

using namespace erddruck_figuren_test;

TEST(ErddruckFiguren, OrdinateScale) {
  struct Case {
    std::vector<double> values;
    double top, bottom, scale;
    std::vector<double> after;  // the values afterwards
  };
  const Case cases[] = {
      {{0, 10, 22}, 400, 0, 4.98 / 22, {0, 10, 22}},
      {{-5, 15}, 400, 0, 4.98 / 20, {-5, 15}},        // the span includes both signs
      {{5, 15}, 400, 0, 4.98 / 15, {5, 15}},          // and 0
      {{-8, -8, -8}, 400, 0, 4.98 / 8, {0, -8, 0}},   // equal and negative: from -8 to 0
      {{3, 3}, 400, 0, 4.98 / 3, {0, 0}},
      {{0, 0}, 400, 0, 1.0, {0, 0}},                  // no span
      {{1, 2}, 10.0, 10.05, 0.0, {1, 2}},             // depth range below 0.1
      {{1}, 400, 0, 0.0, {1}},                        // a single value
      {std::vector<double>(501, 1.0), 400, 0, 0.0, std::vector<double>(501, 1.0)},
  };
  for (const Case& c : cases) {
    std::vector<double> v = c.values;
    EXPECT_NEAR(Ordinate_Scale(v, c.top, c.bottom), c.scale, 1e-12) << c.values.size();
    EXPECT_EQ(v, c.after);
  }
  // The diagram's own scale is its width over the span.
  EXPECT_NEAR(Draw_Ordinate_Figure({400, 200, 0}, {0, 10, 22}, 1.0, 6.5, 0, 400, "x", 1), 5.5 / 22, 1e-12);
  EXPECT_EQ(Draw_Ordinate_Figure({400, 200}, {0, 10}, 1.0, 1.005, 0, 400, "x", 1), 0.0);
}


TEST_F(Figuren, FewCasesFitOneBlock) {
  Erdseite(2);
  const std::string out = zktest::capture([&](FILE* f) { Draw_Earth_Pressure_Figures(f, p.get(), &set, 1); });
  EXPECT_EQ(Count(out, "#SHOWGRAFIC"), 1u) << out;
  EXPECT_EQ(Count(out, "#NEWPAGE"), 0u);
  EXPECT_EQ(Figure_Placement(), 0);
  // Both diagrams are named with their side, the value scale of the larger
  // one reaches 20, and each peak (the triangles' 10 and 20 kN/m2 at 4 m)
  // carries its value. The wall sketch has its title. No line runs across
  // the whole strip (0 to 18 cm) through the titles and depth values.
  EXPECT_NE(out.find("\xAE" "Fall 1 (erdseitig)\xAF"), std::string::npos);
  EXPECT_NE(out.find("\xAE" "Fall 2 (erdseitig)\xAF"), std::string::npos);
  EXPECT_NE(out.find("\xAE" "20\xAF"), std::string::npos) << out;
  EXPECT_EQ(Count(out, "\xAE" "10.00\xAF"), 1u);
  EXPECT_EQ(Count(out, "\xAE" "20.00\xAF"), 1u);
  EXPECT_EQ(Count(out, "\xAE" "Wand und Bodenk\x94rper\xAF"), 1u);
  for (size_t at = out.find("\n 1  "); at != std::string::npos; at = out.find("\n 1  ", at + 1)) {
    double a = 0, b = 0, c = 0, d = 0;
    ASSERT_EQ(std::sscanf(out.c_str() + at, "\n 1  %lf %lf %lf %lf", &a, &b, &c, &d), 4);
    EXPECT_FALSE(std::fabs(b - d) > 17.9) << out.substr(at, 60);
  }
  // Every text of the turned strips reads upright on the page: its
  // direction record (14) holds 0 degrees.
  size_t texte = 0;
  for (size_t at = out.find("\n 14 "); at != std::string::npos; at = out.find("\n 14 ", at + 1), ++texte)
    EXPECT_NEAR(std::fmod(std::strtod(out.c_str() + at + 5, nullptr) + 360.0, 360.0), 0.0, 1e-6)
        << out.substr(at, 60);
  EXPECT_GE(texte, 3u);
  // Each diagram: its title with the units, its depths 0.00 and 4.00 m.
  EXPECT_EQ(Count(out, "\xAE" "e [kN/m\xFD], z [m]\xAF"), 2u) << out;
  EXPECT_EQ(Count(out, "\xAE" "0.00\xAF"), 2u);
  EXPECT_EQ(Count(out, "\xAE" "4.00\xAF"), 2u);
  // One value axis a diagram, left of the depth range on the page (the
  // strip's ordinate 6.7 + 0.3 is the page's abscissa -7), each over its own
  // diagram only; the title of each stands above its axis and below the
  // next diagram, inside the block (19.4 cm long).
  std::vector<std::pair<double, double>> achsen;
  std::vector<double> titel;
  for (size_t at = out.find("\n 1  -7.000000 "); at != std::string::npos; at = out.find("\n 1  -7.000000 ", at + 1)) {
    double y0 = 0, x1 = 0, y1 = 0;
    ASSERT_EQ(std::sscanf(out.c_str() + at, "\n 1  -7.000000 %lf %lf %lf", &y0, &x1, &y1), 3);
    if (x1 == -7.0 && y1 - y0 > 0.5) achsen.emplace_back(y0, y1);
  }
  for (size_t at = out.find("\xAE" "Fall "); at != std::string::npos; at = out.find("\xAE" "Fall ", at + 1)) {
    const size_t zeile = out.rfind("\n 10 ", at);
    double x = 0, y = 0;
    ASSERT_EQ(std::sscanf(out.c_str() + zeile, "\n 10 %lf %lf", &x, &y), 2);
    titel.push_back(y);
  }
  ASSERT_EQ(achsen.size(), 2u) << out;
  ASSERT_EQ(titel.size(), 2u);
  EXPECT_LT(achsen[0].second + 0.1, achsen[1].first);  // apart
  EXPECT_GT(titel[0], achsen[0].second);
  EXPECT_LT(titel[0] + 0.3, achsen[1].first);
  EXPECT_GT(titel[1], achsen[1].second);
  EXPECT_LT(titel[1] + 0.3, 19.4);
  // Without the output bits only the wall is drawn.
  p->Ausgabe_Ergebnisse = 0;
  const std::string bare = zktest::capture([&](FILE* f) { Draw_Earth_Pressure_Figures(f, p.get(), &set, 1); });
  EXPECT_EQ(bare.find("Fall 1"), std::string::npos);
  EXPECT_EQ(Count(bare, "#SHOWGRAFIC"), 1u);
}

// The figure "Wand und Bodenk\x94rper" draws the soil body in both lists: the
// backfill above the heel is a polygon of the soil's pattern (2) before
// the wall's (19), for the design's figures as for the external
// stability's.
TEST_F(Figuren, TheWallFigureDrawsTheSoilBody) {
  Erdseite(1);
  for (int aussen : {1, 0}) {
    Set_Figure_Placement(0);
    const std::string out =
        zktest::capture([&](FILE* f) { Draw_Earth_Pressure_Figures(f, p.get(), &set, aussen); });
    const size_t boden = out.find(" 20  2\n"), wand = out.find(" 20  19\n");
    ASSERT_NE(wand, std::string::npos) << aussen;
    EXPECT_LT(boden, wand) << aussen;
  }
}

// A peak that is a plateau (the water's pressure, constant below its
// depth) carries its value once, at its first point; a negative one too.
TEST_F(Figuren, APlateauPeakCarriesItsValueOnce) {
  Oli_Graf_Captions leer{};
  const std::string out = zktest::capture([&](FILE* f) {
    Oli_Graf_Open(f, 0.0, 0.0, 19.4, 8.0, 1.0, 0.0, &leer);
    Draw_Ordinate_Figure({400, 300, 200, 0}, {0, -10, -10, -10}, 1.0, 6.0, 0, 400, "Wasser", 0);
    std::fputs(" -1\n", f);
  });
  EXPECT_EQ(Count(out, "\xAE" "-10.00\xAF"), 1u) << out;
}

// A uniform surcharge's pressure is constant with depth: its two rows
// (5.221 kN/m2 at the top and the foot) draw a filled rectangle from the
// zero line to the value over the whole depth. Unturned, the diagram from
// x 1 to 6 puts the zero line at 1 and the value at 1 + 5/5.221 * 5.221 = 6,
// the levels 400 and 0 at 0.286 + 6.414 and 0.286.
TEST_F(Figuren, AConstantSeriesOfTwoRowsDrawsItsRectangle) {
  Oli_Graf_Captions leer{};
  const std::string out = zktest::capture([&](FILE* f) {
    Oli_Graf_Open(f, 0.0, 0.0, 19.4, 8.0, 1.0, 0.0, &leer);
    Draw_Ordinate_Figure({400, 0}, {5.221, 5.221}, 1.0, 6.0, 0, 400, "Verkehr (erdseitig)", 0);
    std::fputs(" -1\n", f);
  });
  // The outline of the area: the lines after the fill pattern 11 up to the
  // zero line's width record.
  const size_t from = out.find(" 20  11\n"), to = out.find(" 6 0.040000\n", from);
  ASSERT_NE(from, std::string::npos) << out;
  ASSERT_NE(to, std::string::npos) << out;
  double far_edge = 0.0, top = 1e9, bottom = -1e9;
  for (size_t at = out.find("\n 1  ", from); at < to; at = out.find("\n 1  ", at + 1)) {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    ASSERT_EQ(std::sscanf(out.c_str() + at, "\n 1  %lf %lf %lf %lf", &x1, &y1, &x2, &y2), 4);
    if (std::fabs(x1 - 6.0) < 1e-4 && std::fabs(x2 - 6.0) < 1e-4)
      far_edge += std::fabs(y2 - y1), top = std::min({top, y1, y2}), bottom = std::max({bottom, y1, y2});
  }
  EXPECT_NEAR(far_edge, 6.414, 1e-4) << out.substr(from, to - from);
  EXPECT_NEAR(top, 0.286, 1e-4);
  EXPECT_NEAR(bottom, 6.7, 1e-4);
  EXPECT_EQ(Count(out, "\xAE" "5.22\xAF"), 1u) << out;
}

// A value at the foot of the depth range stands whole inside the block. The
// foot's 28.57 is a peak below the larger 33.59; a depth line 30 cm above
// the foot (0.32 cm on the strip, 6.414 cm for 600 cm) crosses the way up
// inside the diagram, and the way down (0.53 cm for five characters from
// 0.08 below the foot's 0.286) would leave the block at 0, cutting the
// value to "28": it stands upward across the dashed line instead.
TEST_F(Figuren, AValueAtTheFootStaysInsideTheBlock) {
  Oli_Graf_Captions leer{};
  const std::string out = zktest::capture([&](FILE* f) {
    Oli_Graf_Open(f, 0.0, 0.0, 19.4, 8.0, 1.0, 0.0, &leer);
    Draw_Ordinate_Figure({600, 100, 30, 0}, {0, 33.59, 25, 28.57}, 1.0, 6.0, 0, 600, "Summe", 0);
    std::fputs(" -1\n", f);
  });
  const size_t at = out.find("\xAE" "28.57\xAF");
  ASSERT_NE(at, std::string::npos) << out;
  // The box text record: its anchor (across, along the depth) and the
  // alignment; along the depth it runs up from its anchor (alignment 1).
  const size_t zeile = out.rfind("\n", at);
  double x = 0, y = 0;
  ASSERT_EQ(std::sscanf(out.c_str() + zeile, "\n 10 %lf %lf", &x, &y), 2) << out.substr(zeile, 80);
  EXPECT_NEAR(y, 0.286 + 0.08, 1e-6);
  EXPECT_EQ(Count(out, "\xAE" "33.59\xAF"), 1u);
}

TEST_F(Figuren, ManyCasesMoveToTheRightColumnThenToANewPage) {
  // The last case spans 5 cm, the k-th 5k/n cm but at least 2.5 cm, plus
  // 2 cm gaps: twelve cases need about 63 cm of strip after the wall, two
  // columns of a page and both of another.
  Erdseite(12);
  const std::string out = zktest::capture([&](FILE* f) { Draw_Earth_Pressure_Figures(f, p.get(), &set, 1); });
  EXPECT_GE(Count(out, "#SHOWGRAFIC"), 3u) << out;
  EXPECT_EQ(Count(out, "#NEWPAGE"), 2u);
  const size_t right = out.find("#ZMARGINS 1 10.2");
  EXPECT_NE(right, std::string::npos) << out;
  EXPECT_LT(right, out.find("#NEWPAGE"));
  for (int k = 1; k <= 12; ++k)
    EXPECT_NE(out.find("\xAE" "Fall " + std::to_string(k) + " (erdseitig)\xAF"), std::string::npos) << k;
}

}  // namespace
