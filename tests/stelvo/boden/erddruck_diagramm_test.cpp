// Earth-pressure diagram layout: the automatic ordinate and depth scales, the
// shrink steps and the page count, several pages at one scale, equal widths,
// the depth-scale fallback, level and water marks, the minimum-pressure note
// with the position move, captions placed by the width estimate (golden
// graphic block and worked values). One diagram in the list viewer:
// tests/stelvo/boden_dialoge/erddruck_ansicht_test.cpp.
#include "stelvo/boden/erddruck_diagramm.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "stelvo/lists/ioliplot.h"
#include "support/golden.h"
#include "tests/stelvo/boden/erddruck_diagramm_fixture.h"
#include "tests/stelvo/boden/verteilung.h"

namespace {

using bodentest::Diagramm;
using bodentest::Profil;
using bodentest::Zeilen;
using zktest::capture;
#define EXPECT_GOLDEN(name, actual) EXPECT_GOLDEN_IN("boden", name, actual)

size_t Anzahl(const std::string &out, const std::string &text) {
  size_t n = 0;
  for (size_t p = out.find(text); p != std::string::npos; p = out.find(text, p + 1)) ++n;
  return n;
}


TEST_F(Diagramm, DefaultsAreThoseOfTheSettingsTable) {
  Erddruck_Diagramm d;
  Init_Erddruck_Diagramm(&d);
  EXPECT_EQ(d.nebeneinander, 1);
  EXPECT_DOUBLE_EQ(d.erste_achse, 2.5);
  EXPECT_DOUBLE_EQ(d.achsabstand, 5.0);
  EXPECT_EQ(d.gleiche_breite, 0);
  EXPECT_DOUBLE_EQ(d.bildhoehe, 5.0);
  EXPECT_DOUBLE_EQ(d.bildbreite, 5.0);
  EXPECT_DOUBLE_EQ(d.mindestbreite, 2.0);
  EXPECT_DOUBLE_EQ(d.tiefenmassstab, -1.0);
  EXPECT_DOUBLE_EQ(d.ordinatenmassstab, -1.0);
  EXPECT_DOUBLE_EQ(d.rand_beschriftung, 0.5);
  EXPECT_DOUBLE_EQ(d.rand_links + d.rand_rechts, 0.5);
  EXPECT_DOUBLE_EQ(d.rand_gegenueber, 0.2);
  EXPECT_DOUBLE_EQ(d.abstand, 0.5);
  EXPECT_DOUBLE_EQ(d.beschriftungsbreite, 1.0);
  EXPECT_DOUBLE_EQ(d.schrifthoehe, 0.2);
  EXPECT_EQ(d.nicht_verkleinern, 0);
  EXPECT_DOUBLE_EQ(d.z_bild_unten, 100.0);
  EXPECT_STREQ(d.einheit, "m");
  EXPECT_EQ(d.dezimalen, 2);
  EXPECT_EQ(d.richtung, 2);
}

TEST_F(Diagramm, AutomaticOrdinateScaleShrinkStepsAndPages) {
  struct Fall {
    const char *name;
    std::vector<std::pair<double, double>> records;  // left, right extent
    int nicht_verkleinern;
    double bildbreite;
    int status, seiten;
    double massstab;
  } faelle[] = {
      // c = 1: A = 5 - 1 - 0 - 0.5 = 3.5; 3.5 / 40.
      {"one left", {{40, 0}}, 0, 5.0, 0, 1, 0.0875},
      // c = 2 demands 1 + 2 = 3; A = 2.0, shrinking by 0.9, 0.8, 0.7 and 0.6
      // (text held at 0.15 from the second step on) gives
      // 5 - 2 * 0.75 - 0.1512 - 0.1512 = 3.1976.
      {"shrink", {{40, 0}, {0, 40}}, 0, 5.0, -1, 1, 3.1976 / 80},
      // c = 4 demands 6; five steps leave 1.6976, two pages give 6.6976.
      {"pages", {{40, 40}, {40, 40}}, 0, 5.0, 1, 2, 6.6976 / 160},
      // No shrinking: c = 4 demands 4; two pages give 10 - 4 - 1.5 - 0.5.
      {"no shrink", {{40, 0}, {40, 0}, {40, 0}, {40, 0}}, 1, 5.0, 1, 2, 4.0 / 160},
      // Width test off: the demanded width is the available one.
      {"no width", {{40, 0}, {0, 40}}, 0, 0.0, 0, 1, 3.0 / 80},
      // A narrow page: A = 0.5 k - 1.5 reaches 1 at five pages.
      {"narrow page", {{40, 0}}, 1, 0.5, 1, 5, 1.0 / 40},
      // A page too narrow for any sensible count ends at a bound.
      {"tiny page", {{40, 0}}, 1, 1e-9, 1, 1000000, 1.0 / 40},
      // All ordinates zero.
      {"zero", {{1e-9, 0}}, 0, 5.0, 0, 1, 10.0},
  };
  for (const Fall &f : faelle) {
    for (auto &r : rec) Free_Erddruck_Ergebnis(&r);
    rec.clear();
    for (const auto &p : f.records) Neu(p.first, p.second);
    einst.nicht_verkleinern = f.nicht_verkleinern;
    einst.bildbreite = f.bildbreite;
    int seiten = 0;
    double massstab = 0;
    EXPECT_EQ(Calc_Erddruck_Massstab(einst, n(), rec.data(), &seiten, &massstab), f.status) << f.name;
    EXPECT_EQ(seiten, f.seiten) << f.name;
    EXPECT_NEAR(massstab, f.massstab, 1e-12) << f.name;
    EXPECT_NEAR(Get_Erddruck_Massstab(), f.massstab, 1e-12) << f.name;
    const std::string out = capture([&](FILE *s) { EXPECT_EQ(Plot_Erddruck_Diagramm(s, einst, nullptr, n(), rec.data()), f.status); });
    EXPECT_EQ(out.empty(), f.status == 1) << f.name << ": a layout that does not fit writes nothing";
  }
  // The shrunk text size is the one written.
  for (auto &r : rec) Free_Erddruck_Ergebnis(&r);
  rec.clear();
  Neu(40, 0);
  Neu(0, 40);
  const std::string out = capture([&](FILE *s) { Plot_Erddruck_Diagramm(s, einst, nullptr, n(), rec.data()); });
  EXPECT_NE(out.find(" 13 0.150000\n 8 6\n 38 0   0\n"), std::string::npos);
  // Without records: nothing, and the previous values reported.
  int seiten = 0;
  double massstab = 0;
  EXPECT_EQ(Calc_Erddruck_Massstab(einst, 0, nullptr, &seiten, &massstab), 0);
  EXPECT_NEAR(massstab, 3.1976 / 80, 1e-12);
}

TEST_F(Diagramm, SeveralPagesAtOneScale) {
  for (int i = 0; i < 4; ++i) Neu(40, 0);
  einst.nicht_verkleinern = 1;
  // At 0.025 cm per unit the first two records fit a page (2 <= 5 - 2 -
  // 0.5 - 0.5), the third does not (3 > 0.5).
  const std::string out = capture([&](FILE *s) { EXPECT_EQ(Plot_Erddruck_Seiten(s, einst, nullptr, n(), rec.data()), 0); });
  EXPECT_EQ(Anzahl(out, "#SHOWGRAFIC"), 2u);
  EXPECT_EQ(Anzahl(out, "#ZYPOS 4 0"), 2u);
  EXPECT_DOUBLE_EQ(Get_Erddruck_Massstab(), 0.025);
  // Each page holds two axes at 1 + 40 * 0.025 = 2 cm and 2 + 0.5 + 1 + 1.
  EXPECT_EQ(Anzahl(out, " 4 3\n 1  2.000000 0.000000 2.000000 4.300000"), 2u);
  EXPECT_EQ(Anzahl(out, " 4 3\n 1  4.500000 0.000000 4.500000 4.300000"), 2u);
  // A first record that alone does not fit ends the run without drawing.
  for (auto &r : rec) Free_Erddruck_Ergebnis(&r);
  rec.clear();
  Neu(40, 0);
  Neu(40, 0);
  einst.ordinatenmassstab = 1.0;
  const std::string nichts = capture([&](FILE *s) { EXPECT_EQ(Plot_Erddruck_Seiten(s, einst, nullptr, n(), rec.data()), 1); });
  EXPECT_EQ(Anzahl(nichts, "#SHOWGRAFIC"), 0u);
}

TEST_F(Diagramm, EqualWidthsScaleTheRecordsToOneWidth) {
  Neu(10, 0);
  Neu(40, 0);
  // Widths 10 and 40, W = 50: factors 50 / (2 * 10) = 2.5 and 0.625; both
  // extents 25. Scale (5 - 2 - 0.5 - 0.5) / 50 = 0.04: the first axis stands
  // at 1 + 25 * 0.04 = 2 cm, and at 1 + 10 * 0.04 = 1.4 cm without.
  einst.gleiche_breite = 1;
  const std::string gleich = capture([&](FILE *s) { Plot_Erddruck_Diagramm(s, einst, nullptr, n(), rec.data()); });
  EXPECT_NE(gleich.find(" 4 3\n 1  2.000000 0.000000"), std::string::npos);
  // The labels print the ordinates, not the drawn values.
  EXPECT_NE(gleich.find("\xAE" "10.0\xAF"), std::string::npos);
  EXPECT_EQ(gleich.find("\xAE" "25.0\xAF"), std::string::npos);
  einst.gleiche_breite = 0;
  const std::string eigen = capture([&](FILE *s) { Plot_Erddruck_Diagramm(s, einst, nullptr, n(), rec.data()); });
  EXPECT_NE(eigen.find(" 4 3\n 1  1.400000 0.000000"), std::string::npos);
}

TEST_F(Diagramm, WindowAndDepthScale) {
  Neu(40, 0);
  // Depth scale (5 - 0.7) / 5 = 0.86; window x from -0.25 cm to 1 + 0.25 +
  // 3.5 cm, y from 5 m + 0.7 cm down to 0.5 cm above the top.
  std::string out = capture([&](FILE *s) { Plot_Erddruck_Diagramm(s, einst, nullptr, n(), rec.data()); });
  EXPECT_NE(out.find("-1\n-0.250000 4.750000 5.000000 -0.500000\n"), std::string::npos);
  EXPECT_DOUBLE_EQ(Get_Erddruck_Bildbreite(), 5.0);
  // A depth range of 0.005 m gives the depth scale 10.
  einst.z_bild_unten = 0.005;
  out = capture([&](FILE *s) { Plot_Erddruck_Diagramm(s, einst, nullptr, n(), rec.data()); });
  EXPECT_NE(out.find("-1\n-0.250000 4.750000 0.750000 -0.500000\n"), std::string::npos);
  // Captions at the bottom: the window runs upwards.
  einst.z_bild_unten = 5;
  einst.richtung = 1;
  out = capture([&](FILE *s) { Plot_Erddruck_Diagramm(s, einst, nullptr, n(), rec.data()); });
  EXPECT_NE(out.find("-1\n-0.250000 4.750000 -0.700000 4.800000\n"), std::string::npos);
}

TEST_F(Diagramm, CaptionsArePlacedByTheWidthEstimate) {
  Erddruck_Ergebnis &r = Neu(40, 40);
  std::snprintf(r.symbol_links, sizeof r.symbol_links, "%s", "ab");
  std::snprintf(r.index_links, sizeof r.index_links, "%s", "ph");
  std::snprintf(r.symbol_rechts, sizeof r.symbol_rechts, "%s", "e");
  // W 31/18 + the escape byte 1 + B 22/18 + c 17/18, less the two bytes of
  // the escape pair that the printed length does not count: 70/18 - 1.
  std::snprintf(r.index_rechts, sizeof r.index_rechts, "%s", "W\xCE" "Bc");
  const std::string out = capture([&](FILE *s) { Plot_Erddruck_Diagramm(s, einst, nullptr, n(), rec.data()); });
  auto x_von = [&](const std::string &text) {
    for (const std::string &z : Zeilen(out, " 9 "))
      if (z.find("\xAE" + text + "\xAF") != std::string::npos) return std::atof(z.c_str() + 3);
    return -1e9;
  };
  EXPECT_NEAR(x_von("ph") - x_von("ab"), 0.174 * 2, 1e-6);
  EXPECT_NEAR(x_von("W\xCE" "Bc") - x_von("e"), 0.145 * (70.0 / 18 - 1), 1e-6);
}


TEST_F(Diagramm, OneRecordWithLevelAndWaterMarksAndTheMinimumNote) {
  Erddruck_Ergebnis &r = Neu(40, 0);
  r.ordinate = 1;
  std::snprintf(r.symbol_links, sizeof r.symbol_links, "%s", "e");
  std::snprintf(r.index_links, sizeof r.index_links, "%s", "ph");
  r.abschnitte_links[0].mindesterddruck = 1;
  Profil pr;
  einst.z_versatz = 0.5;
  const std::string out = capture([&](FILE *s) { EXPECT_EQ(Plot_Erddruck_Diagramm(s, einst, &pr.p, n(), rec.data()), 0); });
  EXPECT_GOLDEN("diagramm_ein_ergebnis.oli", out);
  // Level marks at the top, the profile top, the layer boundary at 2 m and
  // the bottom (the one at 12 m lies below the picture); the water mark.
  for (const char *t : {"-0.50 m", "0.00 m", "1.50 m", "4.50 m", "2.00 m"})
    EXPECT_NE(out.find(std::string("\xAE") + t + "\xAF"), std::string::npos) << t;
  EXPECT_EQ(out.find("\xAE" "11.50 m\xAF"), std::string::npos);
  EXPECT_NE(out.find("M - Mindesterddruck ma\xE1" "gebend"), std::string::npos);
  EXPECT_NE(out.find(" -1\n#ZYPOS 1 -0.2"), std::string::npos);
  r.abschnitte_links[0].mindesterddruck = 0;
  const std::string ohne = capture([&](FILE *s) { Plot_Erddruck_Diagramm(s, einst, &pr.p, n(), rec.data()); });
  EXPECT_EQ(ohne.find("Mindesterddruck"), std::string::npos);
  EXPECT_NE(ohne.find(" -1\n#ZYPOS 1 -0.5"), std::string::npos);
}

}  // namespace
