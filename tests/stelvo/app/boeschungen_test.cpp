// Slopes steeper than the friction angle of the soil: the error bits of the
// berm sheet and the lines that name them, against angles worked by hand.
#include "stelvo/app/boeschungen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "stelvo/wall/gr_dat01.h"

TEST(Boeschungen, SlopesSteeperThanPhiSetTheirBits) {
  // A berm slope 800 wide rising 200 stands at atan(1/4) = 14.04 degrees;
  // 100 over 100 at 45; 577 over 1000 at 29.99; 1000 over 1732.05 at 30.00.
  struct Fall {
    const char *name;
    std::vector<Boeschung> bermen;
    double d12, phi;
    int bits;
  };
  const Fall faelle[] = {
      {"gentle berm, level end", {{800, 200}}, 0, 30, 0},
      {"berm at 45 on phi 30", {{800, 200}, {100, 100}}, 0, 30, 1 << 2},
      {"berm just below phi", {{1000, 577}}, 0, 30, 0},
      {"berm at phi to two decimals", {{1732.05, 1000}}, 0, 30, 0},
      {"falling berm", {{100, -100}}, 0, 30, 1 << 1},
      {"end at 31 on phi 30", {}, 31, 30, 1 << 6},
      {"end at phi", {}, 30, 30, 0},
      {"end falling at -35", {}, -35, 30, 1 << 5},
      {"both", {{100, 100}}, 60, 30, (1 << 2) | (1 << 6)},
      {"no soil: nothing checked", {{100, 100}}, 60, -1, 0},
  };
  for (const Fall &f : faelle) EXPECT_EQ(f.bits, Boeschung_Fehler_Bits(f.bermen, f.d12, f.phi)) << f.name;
}

TEST(Boeschungen, TheProjectNamesEachSteepSlopeWithTheReason) {
  WSM_Projekt p;
  Init_Projekt(&p);
  ASSERT_GT(p.Anzahl_Bodenschichten, 0);
  p.Bodenschichten[0].Phi = 30;
  EXPECT_EQ(30.0, Boeschung_Phi(p));
  p.Geometrie.d12 = 0;
  EXPECT_TRUE(Boeschung_Fehler(p).empty());

  p.Geometrie.d12 = 35;
  ASSERT_EQ(1, Resize_Bermen(1, &p.Bermen));
  Init_Berme(&p.Bermen[0]);
  p.Bermen[0].Boeschungsbreite = 100, p.Bermen[0].Boeschungshoehe = 100;
  p.Anzahl_Bermen = 1;
  const std::vector<std::string> f = Boeschung_Fehler(p);
  ASSERT_EQ(3u, f.size());
  EXPECT_NE(std::string::npos, f[0].find("Berme 1: Neigung 45.00°"));
  EXPECT_NE(std::string::npos, f[0].find("30.00°"));
  EXPECT_NE(std::string::npos, f[1].find("d12 = 35.00°"));
  EXPECT_NE(std::string::npos, f[2].find("keinen endlichen Gleitkeil"));
  Free_Projekt_Listen(&p);
}
