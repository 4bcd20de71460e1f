// The contour block of the safety over a grid of centres, written out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "stelvo/wall/gleitkreis_isolinien.h"

namespace {

std::string Schreibe(int a, int n, const double* w) {
  FILE* f = std::tmpfile();
  Write_Sicherheit_Isolinien(f, a, 2.0, 0.5, 1.0, -4.0, n, 0.5, 2.0, 1.5, -2.0, w);
  std::string s;
  std::rewind(f);
  for (int c; (c = std::fgetc(f)) != EOF;) s.push_back(static_cast<char>(c));
  std::fclose(f);
  return s;
}

TEST(GleitkreisIsolinien, TwoByTwoGrid) {
  const double w[4] = {2.5, 1.75, 3.0, 2.25};
  EXPECT_EQ(Schreibe(2, 2, w),
            "#ZFLAGS 0x4c\n"
            "#LOADNODES\n 4\n 1.000 -4.000\n 1.500 -4.000\n 1.000 -2.000\n 1.500 -2.000\n\n"
            "#SHOWCON\n 0 0 0\n 0 0 0\n 1743\n 1.00 1.50 -2.00 -4.00\n 1.75 3.00\n"
            " 4 0 2.50000 2 3.00000 3 2.25000 1 1.75000\n 0\n"
            "1 1.000000 -4.000000 1.000000 -2.000000 0\n"
            "1 1.500000 -4.000000 1.500000 -2.000000 0\n"
            "1 1.000000 -4.000000 1.500000 -4.000000 0\n"
            "1 1.000000 -2.000000 1.500000 -2.000000 0\n"
            "3 1.083333 -2.000000 1.916667 -2.000000 0\n"
            "3 1.500000 -2.416667 1.500000 -1.583333 0\n"
            " 0\n 0\n#ZFLAGS 0x380\n");
}

TEST(GleitkreisIsolinien, OneColumnHasNodesButNoCells) {
  const double w[3] = {2.0, 1.5, 4.0};
  const std::string s = Schreibe(1, 3, w);
  EXPECT_NE(s.find("#LOADNODES\n 3\n 1.000 -4.000\n 1.000 -2.000\n 1.000 0.000\n"), std::string::npos);
  EXPECT_NE(s.find(" 1.50 4.00\n 0\n1 "), std::string::npos);
  EXPECT_EQ(s.find(" 4 0"), std::string::npos);
}

// A centre without a circle (NaN) leaves its cells uncoloured and out of
// the colour range: of the 3 x 2 grid only the right cell remains, and the
// range is 1.50 .. 3.00 of the valued centres.
TEST(GleitkreisIsolinien, CentresWithoutACircleStayUncoloured) {
  const double w[6] = {std::nan(""), 1.5, 2.0, 2.5, 3.0, 1.75};
  const std::string s = Schreibe(3, 2, w);
  EXPECT_NE(s.find(" 1.50 3.00\n 4 1 1.50000 4 3.00000 5 1.75000 2 2.00000\n 0\n"), std::string::npos) << s;
  EXPECT_EQ(s.find(" 4 0 "), std::string::npos);
  EXPECT_EQ(s.find("nan"), std::string::npos);
}

}  // namespace
