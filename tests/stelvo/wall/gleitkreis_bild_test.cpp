// The picture of a listed slip circle: the choice of scale, the graphic block
// of a circle about (0, -3) with radius 5 under level ground cut into slices
// of at most 1.6 m (body from y = -4 to 4, lowest point z = 2), its parts, a
// circle too small to draw and a picture too large for any scale.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include <string>
#include <vector>

#include "tests/stelvo/wall/gleitkreis_bild_fixture.h"
#include "stelvo/core/messages.h"
#include "stelvo/lists/ioliplot.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/lists/oli_legend.h"
#include "stelvo/wall/gleitkreis_bild.h"
#include "stelvo/wall/gleitkreis_lamellen.h"
#include "support/golden.h"

namespace {

// Scales by hand: the limit is min(height / z extent, width / y extent) in
// cm per m, and the first denominator d with 100 / d below it is taken.
struct Massstab_Fall {
  double breite, hoehe, y, z;
  int erwartet;
};
const Massstab_Fall massstab_faelle[] = {
    {8.5, 17, 9, 6, 125},     // 0.944 cm/m: 1:100 gives 1.0, 1:125 gives 0.8
    {9.0, 18, 9, 6, 125},     // exactly 1.0 cm/m: 1:100 is not below it
    {10.0, 20, 1, 10, 75},    // the height governs: 20 / 10 = 2 cm/m, 1:50 gives 2.0
    {17.0, 16, 10, 20, 150},  // a full page's width, the height capped: 16 / 20 = 0.8 cm/m
    {4.0, 8, 40, 0.5, 1250},  // 0.1 cm/m: 1:1000 is not below it, 1:1250 gives 0.08
    {1.0, 2, 9, 6, 1000},     // 0.111 cm/m
    {0.3, 0.6, 9, 6, 5000},   // 0.0333 cm/m: 1:2000 gives 0.05
    {0.1, 0.2, 9, 6, 0},      // 0.0111 cm/m: below 1:5000 (0.02)
};

TEST(GleitkreisBild, ScaleChoice) {
  for (const Massstab_Fall& c : massstab_faelle) {
    SCOPED_TRACE(c.breite);
    EXPECT_EQ(Gleitkreis_Bild_Massstab(c.breite, c.hoehe, c.y, c.z), c.erwartet);
  }
}

// At 8.5 cm the body (y -4.5 .. 4.5, z -3.5 .. 2.5 with the margins of 0.5 m)
// is drawn at 1:125, 0.8 cm per m.
TEST_F(Bild, GraphicBlockOfTheCircle) {
  const std::string text = Liste(8.5, 0);
  const std::string block = Block(text);
  EXPECT_EQ(block.rfind("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n-3.600000 3.600000 2.000000 -2.800000\n", 0), 0u);
  // The parts in the stated order.
  const size_t kreis = Position(block, " 38 2 0.1 0.1 0\n");
  const size_t kreis_ende = Position(block, " 38 0   0\n");
  const size_t schicht1 = Position(block, "50 0 0 0\n 20  2\n");
  const size_t schicht2 = Position(block, "50 200 150 100\n 20  7\n");
  const size_t wasser = Position(block, " 4 2\n51 0 0 150\n");
  const size_t schrift = Position(block, " 7 10\n");
  const size_t mitte = Position(block, " 8 6\n");
  const size_t bauwerk = Position(block, "50 30 255 30\n 20  59\n");
  EXPECT_LT(kreis, kreis_ende);
  // The circle (centre (0, -3), r = 5, up to z = -8) is cut to the picture
  // y -3.6 .. 3.6, z -2.8 .. 2.0: no chord runs over the texts around it.
  size_t sehnen = 0;
  for (size_t p = block.find("\n 1 ", kreis); p < kreis_ende; p = block.find("\n 1 ", p + 1), ++sehnen) {
    double y1, z1, y2, z2;
    ASSERT_EQ(std::sscanf(block.c_str() + p, " 1 %lf %lf %lf %lf", &y1, &z1, &y2, &z2), 4);
    for (double y : {y1, y2}) EXPECT_TRUE(y >= -3.6 - 1e-6 && y <= 3.6 + 1e-6) << y;
    for (double zz : {z1, z2}) EXPECT_TRUE(zz >= -2.8 - 1e-6 && zz <= 2.0 + 1e-6) << zz;
  }
  EXPECT_GT(sehnen, 10u);
  EXPECT_LT(kreis_ende, schicht1);
  EXPECT_LT(schicht1, schicht2);
  EXPECT_LT(schicht2, wasser);
  EXPECT_LT(wasser, schrift);
  EXPECT_LT(schrift, mitte);
  EXPECT_LT(mitte, bauwerk);
  EXPECT_NE(block.find(" 4 3\n", bauwerk), std::string::npos);
  EXPECT_NE(block.find(" 4 1\n", bauwerk), std::string::npos);
  // Two layer boundaries of width 0.15.
  size_t breiten = 0;
  for (size_t p = block.find(" 13 0.150000\n"); p != std::string::npos; p = block.find(" 13 0.150000\n", p + 1))
    ++breiten;
  EXPECT_EQ(breiten, 2u);
  // The block is followed by the move of the position and the tables.
  const size_t ende = Position(text, "\n -1\n#ZYPOS 4 -0.5\n");
  EXPECT_LT(ende, Position(text, "Rechenwerte der Lamellen aus Eigenlast"));
  EXPECT_GOLDEN_IN("wall", "gleitkreis_bild.oli", block);
}

// Slices of 0.15 m are 0.12 cm wide at 1:125; a number of the picture's text
// (0.2 cm high, a digit 0.18 cm wide as printed) is wider than that.
// The numbers move up or down in their slices, so that none touches another
// or the ground-water line (z = 0.5): in the deep part of the body (y from
// -2 to 2, where the slices are at least 1.58 m, 1.26 cm, deep) every slice
// keeps its number; every number stands over its slice (in it, or below the
// base of a shallow one).
TEST_F(Bild, SliceNumbersOfNarrowSlicesStandApartInTheirSlices) {
  ASSERT_EQ(Calc_Lamellen(3, 0, 0, -1000, 0.15, 0, 0), LAMELLEN_OK);
  const int n = z().Anzahl_Lamellen;
  ASSERT_GE(n, 40);
  const std::string block = Block(Liste(8.5, 0));
  constexpr double M_JE_CM = 125 / 100.0;
  struct Nummer {
    double y, z;
    int nummer;
  };
  std::vector<Nummer> nummern;
  for (size_t p = block.find("\n 10 "); p != std::string::npos; p = block.find("\n 10 ", p + 1)) {
    Nummer k;
    if (std::sscanf(block.c_str() + p, " 10 %lf %lf %*f %*f 210 \xAE%d", &k.y, &k.z, &k.nummer) != 3) continue;
    // The records hold the block's scaled coordinates (cm on paper).
    k.y *= M_JE_CM;
    k.z *= M_JE_CM;
    nummern.push_back(k);
  }
  auto ziffern = [](int k) { return k >= 100 ? 3 : k >= 10 ? 2 : 1; };
  std::vector<bool> da(n + 1, false);
  for (size_t k = 0; k < nummern.size(); ++k) {
    const Nummer& a = nummern[k];
    ASSERT_GE(a.nummer, 1);
    ASSERT_LE(a.nummer, n);
    da[a.nummer] = true;
    const Lamelle& l = z().Lamellen[a.nummer - 1];
    EXPECT_GE(a.y, l.y[0] - 1e-9);
    EXPECT_LE(a.y, l.y[1] + 1e-9);
    EXPECT_GE(std::fabs(a.z - 0.5), 0.1 * M_JE_CM - 1e-9) << a.nummer << " on the water line";
    for (size_t j = 0; j < k; ++j) {
      const Nummer& b = nummern[j];
      // Side by side two numbers keep 0.12 cm between their digits (0.18 cm
      // wide as printed): "10 11" never reads as one number.
      const bool nebeneinander =
          std::fabs(a.y - b.y) / M_JE_CM < 0.18 * 0.5 * (ziffern(a.nummer) + ziffern(b.nummer)) + 0.12 - 1e-9;
      const bool uebereinander = std::fabs(a.z - b.z) / M_JE_CM < 0.2;
      EXPECT_FALSE(nebeneinander && uebereinander) << a.nummer << " touches " << b.nummer;
    }
  }
  for (int i = 1; i <= n; ++i) {
    const Lamelle& l = z().Lamellen[i - 1];
    if (l.y[0] >= -2.0 && l.y[1] <= 2.0) {
      EXPECT_TRUE(da[i]) << "slice " << i;
    }
  }
}

// A structure standing in the ground (y -1 .. 1, z -1 .. 1, the terrain at
// z = 0, the water at 0.5): neither the layer's top nor the ground-water
// line is drawn inside it, only up to its faces (records in cm on paper,
// 0.8 cm per m: inside is |y| < 0.8, -0.8 < z < 0.8). A strip load on the
// second and third slices (10 and 20 kN/m) is drawn above them with its
// total; the slice numbers come last, each on a white box.
TEST_F(Bild, LinesStopAtTheStructureAndTheSurchargeIsDrawn) {
  koerper_punkte[0].z = {-1, -1, 1, 1};
  koerper[0].z = koerper_punkte[0].z.data();
  z().Lamellen[1].q = 10;
  z().Lamellen[2].q = 20;
  const std::string block = Block(Liste(8.5, 0));
  const size_t von = Position(block, "50 0 0 0\n 20  2\n"), bis = Position(block, "51 0 0 0\n");
  size_t linien = 0;
  for (size_t p = block.find("\n 1 ", von); p < bis; p = block.find("\n 1 ", p + 1), ++linien) {
    double y1, z1, y2, z2;
    ASSERT_EQ(std::sscanf(block.c_str() + p, " 1 %lf %lf %lf %lf", &y1, &z1, &y2, &z2), 4);
    const double ym = 0.5 * (y1 + y2), zm = 0.5 * (z1 + z2);
    EXPECT_FALSE(std::fabs(ym) < 0.8 - 1e-6 && zm > -0.8 + 1e-6 && zm < 0.8 - 1e-6)
        << y1 << " " << z1 << " " << y2 << " " << z2;
  }
  EXPECT_GE(linien, 4u);  // the layers' tops and the water on both sides
  const size_t last = Position(block, "\xAE" "q = 30.00 kN/m\xAF");
  const size_t bauwerk = Position(block, "50 30 255 30\n");
  EXPECT_LT(bauwerk, last);
  const size_t erste_nummer = Position(block, "210 \xAE" "1\xAF");
  EXPECT_LT(last, erste_nummer);
  EXPECT_EQ(block.rfind(" 20  0\n 24 ", erste_nummer) != std::string::npos &&
                block.rfind(" 20  0\n 24 ", erste_nummer) > last,
            true);
}

TEST_F(Bild, RadiusZeroAtThreeDecimalsDrawsNoCircleNorSlices) {
  z().Radius = 0.0004;
  const std::string block = Block(Liste(8.5, 0));
  EXPECT_EQ(block.find(" 38 2"), std::string::npos);
  EXPECT_EQ(block.find(" 8 6\n"), std::string::npos);
  EXPECT_NE(block.find(" 7 10\n"), std::string::npos);
  EXPECT_NE(block.find(" 20  59\n"), std::string::npos);  // the structure still is
}

TEST_F(Bild, TooLargeForAnyScaleSendsTheMessageAndKeepsTheTables) {
  const int kanal = Open_Message_Channel();
  ASSERT_GE(kanal, 0);
  Select_Message_Channel(kanal);
  const int alt = Get_Message_State()->mode;
  Set_Message_Mode(MESSAGE_MODE_COLLECT);
  const std::string text = Liste(0.1, 1);
  EXPECT_GT(Channel_Line_Count(kanal), 0);
  Set_Message_Mode(alt);
  Close_Message_Channel(kanal);
  EXPECT_EQ(text.find("#SHOWGRAFIC"), std::string::npos);
  EXPECT_EQ(text.find("#ZYPOS 4 -0.5"), std::string::npos);
  EXPECT_NE(text.find("Rechenwerte der Lamellen aus Eigenlast"), std::string::npos);
}

}  // namespace
