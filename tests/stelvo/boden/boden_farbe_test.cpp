// Colours and hatches of soil layers from their shear strength, and the
// alternation of equal hatches.
#include "stelvo/boden/boden_farbe.h"

#include <gtest/gtest.h>

#include "platform/palette/colour.h"

namespace {

int Rgb(int r, int g, int b) { return r | g << 8 | b << 16; }

// Expected colours interpolated by hand between the table rows:
//   phi 32.5: t = 0.5 between 30 and 35: (255, 210.5 -> 211, 0)
//   c 20: t = 0.5 between 15 and 25: (201.5 -> 202, 96, 140)
//   k 80: g = 20 * 5/38 = 2.6316, t = 1.6316 / 14 = 0.11654 between 1 and
//         15: (128 + 12.82, 128 + 0.23, 27.74) -> (141, 128, 28)
//   k 61: g = 0.13 raised to 1.0: the first cohesive row.
// Hatch classes: first key not below the value; above the last key class 7.
TEST(BodenFarbe, ColoursAndHatchesByStrength) {
  Set_Boden_Schraffur_Wechsel(0);
  struct Fall {
    double phi, c, k;
    int farbe, muster;
  } faelle[] = {
      {27.0, 0.0, 0.0, Rgb(255, 255, 0), 2},      // first friction row, class 0
      {50.0, 0.0, 0.0, Rgb(128, 128, 128), 25},   // last friction row, class 7
      {32.5, 0.004, 0.0, Rgb(255, 211, 0), 4},    // c rounds to 0: by phi, class 2 (key 33)
      {30.0, 20.0, 0.0, Rgb(202, 96, 140), 32},   // class 6 (key 21)
      {30.0, 30.0, 0.0, Rgb(165, 62, 42), 53},    // above the last key
      {30.0, 0.0, 80.0, Rgb(141, 128, 28), 26},   // shifted into the cohesive tables
      {30.0, 0.0, 61.0, Rgb(128, 128, 0), 26},    // raised to 1.0
      {41.5, 0.0, 0.0, Rgb(185, 185, 185), 25},   // t = 0.3: 210 - 24.6; on the last key: class 7
      {34.4, 0.0, 0.0, Rgb(255, 177, 0), 5},      // t = 0.88: 255 - 78.32; on the key 34.4: class 3
  };
  for (const Fall &f : faelle) {
    EXPECT_EQ(f.farbe, Get_Boden_Farbe(f.phi, f.c, f.k)) << f.phi << " " << f.c << " " << f.k;
    EXPECT_EQ(f.muster, Get_Boden_Schraffur(f.phi, f.c, f.k)) << f.phi << " " << f.c << " " << f.k;
  }
}

// The pale tables give the nearest palette colour of their own RGB.
TEST(BodenFarbe, PaleVariant) {
  int r, g, b;
  pxQCR(Get_Boden_Farbe_Hell(35.0, 0.0, 0.0), &r, &g, &b);
  EXPECT_EQ(255, r);
  EXPECT_EQ(225, g);
  EXPECT_EQ(170, b);
  pxQCR(Get_Boden_Farbe_Hell(0.0, 20.0, 0.0), &r, &g, &b);  // (228.5 -> 229, 150.5 -> 151, 162)
  EXPECT_EQ(229, r);
  EXPECT_EQ(151, g);
  EXPECT_EQ(162, b);
}

// Off: equal layers get equal hatches, yet the class is recorded. On: the
// second of two equal classes moves one class up; at the top it stays.
TEST(BodenFarbe, AlternationOfEqualHatches) {
  Set_Boden_Schraffur_Wechsel(0);
  EXPECT_EQ(4, Get_Boden_Schraffur(32.5, 0.0, 0.0));
  EXPECT_EQ(4, Get_Boden_Schraffur(32.5, 0.0, 0.0));
  Set_Boden_Schraffur_Wechsel(1);
  // The last layer drawn while it was off counts.
  EXPECT_EQ(5, Get_Boden_Schraffur(32.5, 0.0, 0.0));
  EXPECT_EQ(4, Get_Boden_Schraffur(32.5, 0.0, 0.0));
  EXPECT_EQ(5, Get_Boden_Schraffur(32.5, 0.0, 0.0));
  // A cohesive layer of class 3 (c = 12) after the friction class 3 moves up too.
  EXPECT_EQ(31, Get_Boden_Schraffur(30.0, 12.0, 0.0));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(25, Get_Boden_Schraffur(45.0, 0.0, 0.0));
  Set_Boden_Schraffur_Wechsel(0);
}

}  // namespace
