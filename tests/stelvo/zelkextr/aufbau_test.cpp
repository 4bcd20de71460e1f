// A section built from one polygon and single bars: its objects, the
// built-in lines for parts that are not given, and refused arguments.
#include <gtest/gtest.h>

#include <cstring>

#include "stelvo/zelkextr/xmasque_bau.h"

namespace {

TEST(Aufbau, PolygonAndBarsBecomeNodesEdgesAndGroups) {
  const double y[3] = {0.0, 1.0, 0.0}, z[3] = {0.0, 0.0, 1.0};
  Spannungsdehnungslinie *beton = Clone_Spannungsdehnungslinie(Find_Standard_Spannungsdehnungslinie("B25"));
  beton->werte.betaD = 1234.0;
  Querschnitt *qs = Build_Querschnitt(7, 3, y, z, 0, nullptr, nullptr, nullptr, beton, nullptr);
  ASSERT_NE(qs, nullptr);
  EXPECT_EQ(Count_Querschnittsknoten(qs), 3);
  EXPECT_EQ(Count_Querschnittskanten(qs), 3);
  EXPECT_EQ(Count_Querschnittsgruppen(qs), 1);
  ASSERT_EQ(Count_Spannungsdehnungslinien(qs), 2);  // the concrete clone and an unused steel one
  EXPECT_NE(Get_Spannungsdehnungslinie(qs, 0), beton);
  EXPECT_EQ(Get_Spannungsdehnungslinie(qs, 0)->werte.betaD, 1234.0);
  EXPECT_STREQ(Get_Spannungsdehnungslinie(qs, 1)->name, "BSt 500 SA");
  const Querschnittsgruppe *g = Get_Querschnittsgruppe(qs, 0);
  EXPECT_EQ(Count_Gruppe_Kanten(g), 3);
  const Querschnittskante *zu = Get_Gruppe_Kante(g, 2);  // the closing edge: node 3 to node 1
  EXPECT_EQ(zu->anf->z, 1.0);
  EXPECT_EQ(zu->end->y, 0.0);
  EXPECT_EQ(zu->end->z, 0.0);
  Free_Querschnitt(qs);

  // Two bars of the built-in steel: one point group each.
  const double sy[2] = {0.1, 0.9}, sz[2] = {0.1, 0.1}, sa[2] = {1e-4, 2e-4};
  Spannungsdehnungslinie *stahl = Clone_Spannungsdehnungslinie(Find_Standard_Spannungsdehnungslinie("BSt 500 S"));
  qs = Build_Querschnitt(1, 3, y, z, 2, sy, sz, sa, beton, stahl);
  ASSERT_NE(qs, nullptr);
  EXPECT_EQ(Count_Querschnittsknoten(qs), 5);
  EXPECT_EQ(Count_Querschnittsgruppen(qs), 3);
  EXPECT_EQ(Get_Gruppe_Punkt(Get_Querschnittsgruppe(qs, 2), 0)->wert, 2e-4);
  Free_Querschnitt(qs);
  Free_Spannungsdehnungslinie(stahl);
  Free_Spannungsdehnungslinie(beton);
}

TEST(Aufbau, MissingPartsAndLines) {
  const double y[3] = {0.0, 1.0, 0.0}, z[3] = {0.0, 0.0, 1.0};
  EXPECT_EQ(Build_Querschnitt(1, 3, y, z, 0, nullptr, nullptr, nullptr, nullptr, nullptr), nullptr);
  EXPECT_EQ(Build_Querschnitt(1, 3, nullptr, z, 0, nullptr, nullptr, nullptr, nullptr, nullptr), nullptr);
  const double a[1] = {1e-4};
  EXPECT_EQ(Build_Querschnitt(1, 0, nullptr, nullptr, 1, a, a, a, nullptr, nullptr), nullptr);
  // Two vertices are no polygon: only the built-in lines.
  Querschnitt *qs = Build_Querschnitt(1, 2, y, z, 0, nullptr, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(qs, nullptr);
  EXPECT_EQ(Count_Querschnittsgruppen(qs), 0);
  EXPECT_STREQ(Get_Spannungsdehnungslinie(qs, 0)->name, "B25");
  Free_Querschnitt(qs);
}

}  // namespace
