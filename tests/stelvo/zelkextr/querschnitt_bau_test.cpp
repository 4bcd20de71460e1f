// Section builder: polygon, bars, line clones and the argument checks.
#include <gtest/gtest.h>

#include <cstring>

#include "stelvo/zelkextr/xmasque_bau.h"

namespace {

// Hands out the library's own table entry, not a copy, so a test can compare pointers to tell a
// clone from its source.
const Spannungsdehnungslinie* Standard(const char* name) { return Find_Standard_Spannungsdehnungslinie(name); }

// The steel line may be null here because no bars are requested; the builder then falls back to
// BSt 500 SA.
TEST(QuerschnittBau, DreieckOhneStaebeKlontBeideLinien) {
  const double y[] = {0.0, 1.0, 0.0}, z[] = {0.0, 0.0, 2.0};
  Querschnitt* qs = Build_Querschnitt(7, 3, y, z, 0, nullptr, nullptr, nullptr, Standard("C30/37"), nullptr);
  ASSERT_NE(qs, nullptr);
  EXPECT_EQ(Get_Nummer(qs), 7);
  ASSERT_EQ(Count_Querschnittsknoten(qs), 3);
  ASSERT_EQ(Count_Querschnittskanten(qs), 3);
  ASSERT_EQ(Count_Querschnittsgruppen(qs), 1);
  // Both lines are present even without bars, concrete at index 0 and steel at index 1; the other
  // tests rely on that order.
  ASSERT_EQ(Count_Spannungsdehnungslinien(qs), 2);
  const Spannungsdehnungslinie* b = Get_Spannungsdehnungslinie(qs, 0);
  const Spannungsdehnungslinie* s = Get_Spannungsdehnungslinie(qs, 1);
  EXPECT_NE(b, Standard("C30/37"));  // a clone, never the table's line
  EXPECT_STREQ(b->name, "C30/37");
  EXPECT_STREQ(s->name, "BSt 500 SA");
  const Querschnittsgruppe* g = Get_Querschnittsgruppe(qs, 0);
  EXPECT_EQ(g->art, Flaeche);
  EXPECT_EQ(Get_Nummer(g), 1);
  // The group must point at the section's own clone, not at the line the caller passed in.
  EXPECT_EQ(g->werkstoff, b);
  ASSERT_EQ(Count_Gruppe_Kanten(g), 3);
  for (int i = 0; i < 3; ++i) {
    const Querschnittskante* e = Get_Gruppe_Kante(g, i);
    EXPECT_EQ(Get_Nummer(e), i + 1);
    EXPECT_EQ(Get_Nummer(e->anf), i + 1);
    // Edge numbers wrap round: i = 0 ends at node 2, i = 2 gives 3 % 3 + 1 = 1.
    EXPECT_EQ(Get_Nummer(e->end), (i + 1) % 3 + 1);  // the last edge closes the loop
    EXPECT_EQ(e->anf->y, y[i]);
    EXPECT_EQ(e->anf->z, z[i]);
  }
  Destroy_Querschnitt(qs);
}

// Each case leaves out one argument that its own counts make necessary, so the null result can be
// traced to that argument. The last case has no polygon, which keeps the polygon checks out of
// play.
TEST(QuerschnittBau, FehlendeArgumente) {
  const double y[] = {0.0, 1.0, 0.0}, z[] = {0.0, 0.0, 2.0}, a[] = {1e-4};
  const Spannungsdehnungslinie *b = Standard("B35"), *s = Standard("BSt 420 S");
  struct Fall {
    const char* name;
    int n;
    const double *y, *z;
    int m;
    const double *sy, *sz, *a;
    const Spannungsdehnungslinie *b, *s;
  } faelle[] = {
      {"polygon without concrete line", 3, y, z, 0, nullptr, nullptr, nullptr, nullptr, s},
      {"polygon without z", 3, y, nullptr, 0, nullptr, nullptr, nullptr, b, s},
      {"bars without steel line", 3, y, z, 1, y, z, a, b, nullptr},
      {"bars without areas", 0, nullptr, nullptr, 1, y, z, nullptr, b, s},
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(Build_Querschnitt(1, f.n, f.y, f.z, f.m, f.sy, f.sz, f.a, f.b, f.s), nullptr) << f.name;
}

// Two points are too few for a polygon, so they are ignored and a null concrete line is accepted,
// with B25 taking its place. With three points the same null makes the build fail.
TEST(QuerschnittBau, OhnePolygonGiltDieStandardlinie) {
  const double y[] = {0.0, 1.0}, z[] = {0.0, 0.0};
  Querschnitt* qs = Build_Querschnitt(1, 2, y, z, 0, nullptr, nullptr, nullptr, nullptr, Standard("BSt 420 S"));
  ASSERT_NE(qs, nullptr);
  // The two points must not survive as stray nodes.
  EXPECT_EQ(Count_Querschnittsknoten(qs), 0);
  EXPECT_EQ(Count_Querschnittsgruppen(qs), 0);
  ASSERT_EQ(Count_Spannungsdehnungslinien(qs), 2);
  EXPECT_STREQ(Get_Spannungsdehnungslinie(qs, 0)->name, "B25");
  EXPECT_STREQ(Get_Spannungsdehnungslinie(qs, 1)->name, "BSt 420 S");
  EXPECT_NE(Get_Spannungsdehnungslinie(qs, 1), Standard("BSt 420 S"));
  Destroy_Querschnitt(qs);
}

// Four corners and two bars give 6 nodes; one area and one point group per bar give 3 groups.
TEST(QuerschnittBau, PolygonMitStaeben) {
  const double y[] = {0.0, 0.3, 0.3, 0.0}, z[] = {0.0, 0.0, 0.5, 0.5};
  const double sy[] = {0.05, 0.25}, sz[] = {0.05, 0.05}, a[] = {3e-4, 5e-4};
  Querschnitt* qs = Build_Querschnitt(2, 4, y, z, 2, sy, sz, a, Standard("B35"), Standard("BSt 420 S"));
  ASSERT_NE(qs, nullptr);
  ASSERT_EQ(Count_Querschnittsknoten(qs), 6);
  ASSERT_EQ(Count_Querschnittsgruppen(qs), 3);
  const Spannungsdehnungslinie* stahl = Get_Spannungsdehnungslinie(qs, 1);
  for (int i = 0; i < 2; ++i) {
    // The area takes index 0 and number 1, so bar 0 is at index 1 with number 2.
    const Querschnittsgruppe* g = Get_Querschnittsgruppe(qs, i + 1);
    EXPECT_EQ(g->art, Punktgruppe);
    EXPECT_EQ(Get_Nummer(g), i + 2);
    EXPECT_EQ(g->werkstoff, stahl);
    ASSERT_EQ(Count_Gruppe_Punkte(g), 1);
    const Gruppeneintrag* p = Get_Gruppe_Punkt(g, 0);
    EXPECT_EQ(p->wert, a[i]);
    EXPECT_EQ(p->knoten->y, sy[i]);
    EXPECT_EQ(p->knoten->z, sz[i]);
    // Bar nodes repeat the user numbers of the polygon's nodes, the internal ones stay unique.
    EXPECT_EQ(Get_Nummer(p->knoten), i + 1);
    // Polygon nodes are stored first, so index i is the corner sharing bar i's user number.
    EXPECT_NE(Get_Intern(p->knoten), Get_Intern(Get_Querschnittsknoten(qs, i)));
  }
  // Compares each of the 15 node pairs once.
  for (int i = 0; i < 6; ++i)
    for (int j = i + 1; j < 6; ++j)
      EXPECT_NE(Get_Intern(Get_Querschnittsknoten(qs, i)), Get_Intern(Get_Querschnittsknoten(qs, j)));
  Destroy_Querschnitt(qs);
}

}  // namespace
