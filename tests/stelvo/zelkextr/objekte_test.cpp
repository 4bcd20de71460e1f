// Cross-section object model: the standard materials, the material class
// rule, the bilinear steel values, numbering, reference counting and the
// ownership rules of a section.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "stelvo/zelkextr/xmasque.h"

namespace {

// The largest finite float written as a double. It stands for "no upper limit" in the expected
// bounds and is compared exactly, so a rounded literal would break those checks.
constexpr double FLTMAX = 3.4028234663852886e38;

// The tolerance is relative above 1 and absolute below it: an expected 500000 allows 5e-7, while
// an expected 0 still allows 1e-12, where a purely relative bound would demand equality.
void Expect_Rel(double expected, double actual, const std::string& what = "") {
  EXPECT_NEAR(actual, expected, 1e-12 * std::fmax(1.0, std::fabs(expected))) << what;
}

// Strains are in per mille and compression is negative. There is no column for the tension side,
// since the test derives betaZ and epsZ from betaD, epsD and typ.
struct Standard_Fall {
  const char* name;
  int nummer, typ;
  double betaD, epsD, epsu, exponent;
};

// The rows as the table of standard materials lists them.
const Standard_Fall standard[] = {
    {"B15", -15, 1, 10500, -2, -3.5, 2},           {"B25", -25, 1, 17500, -2, -3.5, 2},
    {"B35", -35, 1, 23000, -2, -3.5, 2},           {"B45", -45, 1, 27000, -2, -3.5, 2},
    {"B55", -55, 1, 30000, -2, -3.5, 2},           {"BSt 220/340", -220, 2, 220000, -1.048, 5, 1},
    {"BSt 420 S", -420, 2, 420000, -2, 5, 1},      {"BSt 500 S", -500, 2, 500000, -2.381, 5, 1},
    {"C12/15", -1215, 1, 10500, -2, -3.5, 2},      {"C16/20", -1620, 1, 10500, -2, -3.5, 2},
    {"C20/25", -2025, 1, 17500, -2, -3.5, 2},      {"C25/30", -2530, 1, 17500, -2, -3.5, 2},
    {"C30/37", -3037, 1, 17500, -2, -3.5, 2},      {"C35/45", -3545, 1, 23000, -2, -3.5, 2},
    {"C40/50", -4050, 1, 23000, -2, -3.5, 2},      {"C45/55", -4555, 1, 23000, -2, -3.5, 2},
    {"C50/60", -5060, 1, 27000, -2, -3.5, 2},      {"C55/67", -5567, 1, 27000, -2.03, -3.1, 2},
    {"C60/75", -6075, 1, 30000, -2.06, -2.7, 1.9}, {"C70/85", -7085, 1, 30000, -2.1, -2.5, 1.8},
    {"C80/95", -8095, 1, 30000, -2.14, -2.4, 1.7}, {"C90/105", -90105, 1, 30000, -2.17, -2.3, 1.6},
    {"C100/115", -100115, 1, 30000, -2.2, -2.2, 1.55},
    {"BSt 500 SA", -5001, 2, 500000, -2.5, 25, 1}, {"BSt 500 SB", -5002, 2, 500000, -2.5, 25, 1},
};

// The count is checked first, so that a row added to the library's table without a counterpart
// here is noticed. The values are then compared exactly, because they are constants and not
// computed results.
TEST(Standardlinien, AllTwentyFiveRows) {
  ASSERT_EQ(Count_Standard_Spannungsdehnungslinien(), 25);
  for (const Standard_Fall& f : standard) {
    SCOPED_TRACE(f.name);
    Spannungsdehnungslinie* l = Find_Standard_Spannungsdehnungslinie(f.name);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(Find_Standard_Spannungsdehnungslinie(f.name), l);  // the line itself, not a copy
    EXPECT_STREQ(l->name, f.name);
    EXPECT_EQ(Get_Klasse(l), &Klasse_Spannungsdehnungslinie);
    EXPECT_EQ(Get_Nummer(l), f.nummer);
    EXPECT_EQ(Get_Intern(l), 0);
    EXPECT_EQ(Get_Refs(l), 1);
    // Comparing the whole word also proves that no further flag bit is set.
    EXPECT_EQ(l->flags, static_cast<unsigned>(f.typ) | LINIE_EXTERN);  // fkt 0
    EXPECT_EQ(l->bezug, nullptr);
    EXPECT_EQ(l->segmentzahl, 0);
    const Gesetzwerte& w = l->werte;
    EXPECT_EQ(w.betaD, f.betaD);
    EXPECT_EQ(w.betaZ, f.betaD);
    EXPECT_EQ(w.epsD, f.epsD);
    // Typ 1 has no tension strain, typ 2 mirrors the compression side: "BSt 500 S" with epsD
    // -2.381 must give epsZ 2.381. betaZ equals betaD for both types.
    EXPECT_EQ(w.epsZ, f.typ == 1 ? 0.0 : -f.epsD);
    EXPECT_EQ(w.epsu, f.epsu);
    EXPECT_EQ(w.exponent, f.exponent);
    EXPECT_EQ(w.epsV, 0.0);
    EXPECT_EQ(w.steigung, 0.0);
    EXPECT_EQ(w.kappaV, 0.0);
    EXPECT_EQ(w.alphaV, 0.0);
  }
}

TEST(Standardlinien, LookupByExactNameOnly) {
  EXPECT_EQ(Find_Standard_Spannungsdehnungslinie("C20/25 "), nullptr);
  EXPECT_EQ(Find_Standard_Spannungsdehnungslinie("c20/25"), nullptr);
  // Three names in the table begin with "BSt 500", but none equals it, so a search by prefix would
  // fail here.
  EXPECT_EQ(Find_Standard_Spannungsdehnungslinie("BSt 500"), nullptr);
  EXPECT_EQ(Find_Standard_Spannungsdehnungslinie(""), nullptr);
  EXPECT_EQ(Find_Standard_Spannungsdehnungslinie(nullptr), nullptr);
  // "BSt 500 S" is a prefix of two later rows and still finds its own.
  EXPECT_EQ(Get_Nummer(Find_Standard_Spannungsdehnungslinie("BSt 500 S")), -500);
}

// The return value 0 reports that nothing was released; freeing a group taken out of a section
// gives 1 instead. Reading the name afterwards shows that the entry is still usable.
TEST(Standardlinien, FreeingAStandardLineLeavesItInPlace) {
  Spannungsdehnungslinie* l = Find_Standard_Spannungsdehnungslinie("B25");
  EXPECT_EQ(Free_Spannungsdehnungslinie(l), 0);
  EXPECT_STREQ(Find_Standard_Spannungsdehnungslinie("B25")->name, "B25");
}

// Everything except flags and epsu is zero, so the class rule can draw on nothing else. The line
// is returned by value and has no name or bezug, so there is nothing to free.
Spannungsdehnungslinie Linie_Mit(unsigned typ, double epsu) {
  Spannungsdehnungslinie l{};
  l.flags = typ;
  l.werte.epsu = epsu;
  return l;
}

// Class 1 runs from -|epsu| to FLTMAX, class 2 from -|epsu| to |epsu|. Typ 1 and typ 2 fix the
// class; otherwise a negative epsu gives class 1. So typ 7 with -3 gives class 1 and -3 to FLTMAX,
// with 3 it gives class 2 and -3 to 3, and an epsu of 0 falls into class 2.
TEST(Materialklasse, GrenzenFollowTheClassRule) {
  struct Fall {
    unsigned typ;
    double epsu;
    int klasse;
    double unten, oben;
  } faelle[] = {
      {1, -3.5, 1, -3.5, FLTMAX}, {1, 3.5, 1, -3.5, FLTMAX},  // typ 1 whatever the sign
      {2, 5, 2, -5, 5},           {2, -5, 2, -5, 5},          // typ 2 whatever the sign
      {7, -3, 1, -3, FLTMAX},     {7, 3, 2, -3, 3},           // others by the sign of epsu
      {0, 0, 2, 0, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << "typ " << f.typ << " epsu " << f.epsu);
    Spannungsdehnungslinie l = Linie_Mit(f.typ, f.epsu);
    // No case expects a bound of 1, so a bound that the call leaves unwritten shows up.
    double unten = 1, oben = 1;
    EXPECT_EQ(Get_Spannungsdehnungslinie_Grenzen(&l, &unten, &oben), f.klasse);
    EXPECT_EQ(unten, f.unten);
    EXPECT_EQ(oben, f.oben);
    EXPECT_EQ(Linie_Druckbegrenzt(&l), f.klasse == 1);
  }
  Spannungsdehnungslinie l = Linie_Mit(1, -3.5);
  double x = 0;
  // Both bounds are required: one missing output pointer is enough for the result 0, which is no
  // valid class.
  EXPECT_EQ(Get_Spannungsdehnungslinie_Grenzen(&l, &x, nullptr), 0);
  EXPECT_EQ(Get_Spannungsdehnungslinie_Grenzen(nullptr, &x, &x), 0);
}

// The strength f is scaled by 1000 and the strains are per mille. With slope s and limit strain e
// the yield strain is ey = (1000 f - s e) / (E - s), and betaD = E ey. The law thus passes through
// the full strength at e. The steep row gives (500000 - 199980 * 25) / 20 = -224975.
TEST(StahlWerte, BilinearLawReachingTheStrengthAtTheLimitStrain) {
  struct Fall {
    const char* was;
    double E, festigkeit, grenze, steigung;
    double betaD, epsD, epsu, steigung_aus;
  } faelle[] = {
      // Limit strain not positive: 150; yield at 500000 / 200000 = 2.5.
      {"example", 200000, 500, 0, 0, 500000, -2.5, 150, 0},
      // EN 1992-1-1 3.2.7 horizontal top branch: fyd 435 MN/m2, eps_yd = 2.175.
      {"fyd 435", 200000, 435, 25, 0, 435000, -2.175, 25, 0},
      // Inclined branch 1000 per mille: ey = (525000 - 25000) / 199000.
      {"inclined", 200000, 525, 25, 1000, 200000 * (500000.0 / 199000.0), -500000.0 / 199000.0, 25, 1000},
      // Strength above E * limit: the modulus rises to f / e = 250000, ey = 2.
      {"stiffened", 200000, 500, 2, 0, 500000, -2, 2, 0},
      // Slope at or above 0.9999 E is cut to 199980.
      {"steep", 200000, 500, 25, 1e6, 200000 * -224975.0, 224975, 25, 199980},
      // A negative slope counts as 0.
      {"negative slope", 200000, 500, 25, -5, 500000, -2.5, 25, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    Gesetzwerte w;
    // A leftover value that the call must overwrite, since epsV is expected to be 0 below.
    w.epsV = 9;
    ASSERT_EQ(Make_Stahl_Werte(f.E, f.festigkeit, f.grenze, f.steigung, &w), 1);
    Expect_Rel(f.betaD, w.betaD, "betaD");
    Expect_Rel(f.betaD, w.betaZ, "betaZ");
    Expect_Rel(f.epsD, w.epsD, "epsD");
    Expect_Rel(-f.epsD, w.epsZ, "epsZ");
    // The limit strain is passed through unchanged unless it is not positive; the first row gives
    // 0 and gets 150.
    EXPECT_EQ(w.epsu, f.epsu);
    EXPECT_EQ(w.exponent, 1.0);
    // This is the slope after limiting, not the input: -5 comes back as 0 and 1e6 as 199980.
    Expect_Rel(f.steigung_aus, w.steigung, "steigung");
    EXPECT_EQ(w.epsV, 0.0);
    EXPECT_EQ(w.kappaV, 0.0);
    EXPECT_EQ(w.alphaV, 0.0);
  }
  EXPECT_EQ(Make_Stahl_Werte(200000, 500, 25, 0, nullptr), 0);
}

// ---- a section of every kind of object ---------------------------------------

Gesetzwerte Stahl() {
  Gesetzwerte w{};
  // Yields betaD 500000, epsD -2.5, epsu 25 and a horizontal upper branch.
  Make_Stahl_Werte(200000, 500, 25, 0, &w);
  return w;
}

// The constructor creates the objects and links them, but adds none to the section. There is no
// destructor, so a test has to call Alles_Hinzufuegen and later Destroy_Querschnitt; an object
// removed from the section in between has to be freed by the test itself.
struct Beispiel {
  Querschnitt* qs;
  Querschnittsknoten* k[6];
  Querschnittskante* e[4];
  Spannungsdehnungslinie *beton, *stahl, *zusatz;
  Querschnittsgruppe *flaeche, *punkte, *kreis, *linien;

  Beispiel() {
    qs = Create_Querschnitt(1, 16);
    // Nodes 0 to 3 are the corners of a unit square, node 4 is the centre of the circle and node 5
    // carries the bars.
    const double yz[6][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0.5, 0.5}, {0.1, 0.1}};
    for (int i = 0; i < 6; ++i) k[i] = Create_Querschnittsknoten(i + 1, yz[i][0], yz[i][1]);
    // The modulo closes the outline: the last edge runs from node 3 back to node 0. Edge 1 alone
    // gets a nonzero Stich, which makes its type 1.
    for (int i = 0; i < 4; ++i) e[i] = Create_Querschnittskante(i + 1, k[i], k[(i + 1) % 4], i == 1 ? 0.1 : 0.0);
    // A clone, because the groups count their line and one test overwrites its values. On the
    // standard line itself both would carry over into other tests, which expect its original
    // values and a count of 1.
    beton = Clone_Spannungsdehnungslinie(Find_Standard_Spannungsdehnungslinie("C30/37"));
    Gesetzwerte w = Stahl();
    stahl = Create_Spannungsdehnungslinie(10, 2, "S500", &w);
    zusatz = Create_Spannungsdehnungslinie(11, 1, nullptr, &Find_Standard_Spannungsdehnungslinie("B25")->werte);
    // This adds one count to beton, which stands at 3 once the area uses it too.
    Set_Spannungsdehnungslinie_Bezug(zusatz, beton, 0.5);
    flaeche = Create_Flaeche(1, beton);
    for (Querschnittskante* kante : e) Add_Gruppe_Kante(flaeche, kante);
    punkte = Create_Punktgruppe(2, stahl);
    Add_Gruppe_Punkt(punkte, k[5], 3e-4);
    Add_Gruppe_Punkt(punkte, k[5], 2e-4);  // the same node twice counts twice
    kreis = Create_Querschnittskreis(3, stahl, k[4], 0.2);
    linien = Create_Liniengruppe(4, zusatz);
    Add_Gruppe_Linie(linien, e[0], 0.01);
  }

  void Alles_Hinzufuegen() {
    for (Querschnittsknoten* n : k) EXPECT_EQ(Add_Querschnittsknoten(qs, n), 1);
    for (Querschnittskante* n : e) EXPECT_EQ(Add_Querschnittskante(qs, n), 1);
    for (Spannungsdehnungslinie* n : {beton, stahl, zusatz}) EXPECT_EQ(Add_Spannungsdehnungslinie(qs, n), 1);
    for (Querschnittsgruppe* n : {flaeche, punkte, kreis, linien}) EXPECT_EQ(Add_Querschnittsgruppe(qs, n), 1);
  }
};

// The counts are read before anything is added, so they come from the links between the objects
// alone.
TEST(Querschnitt, ObjectsAfterCreation) {
  Beispiel b;
  ASSERT_NE(b.qs, nullptr);
  EXPECT_EQ(Get_Klasse(b.qs), &Klasse_Querschnitt);
  EXPECT_EQ(b.qs->zustand, 0u);
  EXPECT_EQ(b.qs->groesste_nummer, 0);
  unsigned char* daten = static_cast<unsigned char*>(Get_Querschnitt_Userdata(b.qs));
  ASSERT_NE(daten, nullptr);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(daten[i], 0);

  // Nodes: counted by edges (two each for the corners), bars and the circle.
  const int knoten_refs[6] = {2, 2, 2, 2, 1, 2};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Get_Refs(b.k[i]), knoten_refs[i]) << i;
  EXPECT_EQ(b.k[2]->yT, 1.0);
  EXPECT_EQ(b.k[2]->zT, 1.0);
  // Edges: the area counts all four, the line group the first once more.
  const int kanten_refs[4] = {2, 1, 1, 1};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Get_Refs(b.e[i]), kanten_refs[i]) << i;
  EXPECT_EQ(b.e[1]->type, 1);
  EXPECT_EQ(b.e[0]->type, 0);
  // Lines: the clone starts with the standard line's 1, plus area and bezug.
  EXPECT_EQ(Get_Refs(b.beton), 3);
  // A created line starts at 0, unlike a clone: stahl has 2 from the point group and the circle,
  // zusatz has 1 from the line group.
  EXPECT_EQ(Get_Refs(b.stahl), 2);
  EXPECT_EQ(Get_Refs(b.zusatz), 1);
  // A line without a bezug carries the factor -1.
  EXPECT_EQ(b.stahl->bezugsfaktor, -1.0);
  EXPECT_EQ(b.zusatz->bezug, b.beton);
  EXPECT_EQ(b.zusatz->bezugsfaktor, 0.5);
  EXPECT_EQ(b.zusatz->name, nullptr);
  // The clone is a full copy with its own name.
  const Spannungsdehnungslinie* c3037 = Find_Standard_Spannungsdehnungslinie("C30/37");
  EXPECT_STREQ(b.beton->name, "C30/37");
  EXPECT_NE(b.beton->name, c3037->name);
  EXPECT_EQ(Get_Nummer(b.beton), -3037);
  // The flags are copied whole, so the clone also carries LINIE_EXTERN.
  EXPECT_EQ(b.beton->flags, c3037->flags);
  EXPECT_EQ(b.beton->werte.betaD, 17500.0);
  // Groups.
  EXPECT_EQ(Count_Gruppe_Kanten(b.flaeche), 4);
  EXPECT_EQ(Count_Gruppe_Punkte(b.punkte), 2);
  EXPECT_EQ(Count_Gruppe_Punkte(b.flaeche), 0);
  EXPECT_EQ(Get_Gruppe_Punkt(b.punkte, 1)->wert, 2e-4);
  EXPECT_EQ(Get_Gruppe_Punkt(b.punkte, 2), nullptr);
  EXPECT_EQ(Get_Gruppe_Kante(b.flaeche, 3), b.e[3]);
  EXPECT_EQ(Get_Gruppe_Linie(b.linien, 0)->kante, b.e[0]);
  EXPECT_EQ(b.kreis->mittelpunkt, b.k[4]);
  for (Querschnittsgruppe* g : {b.flaeche, b.punkte, b.kreis, b.linien}) {
    EXPECT_EQ(g->variabel.variabel, 0);
    EXPECT_EQ(g->variabel.faktor, 1.0);
    EXPECT_EQ(g->vordehnung.flags, 0u);
    EXPECT_EQ(Get_Refs(g), 0);
  }
  // Members of the wrong kind are refused without counting.
  EXPECT_EQ(Add_Gruppe_Punkt(b.flaeche, b.k[0], 1.0), nullptr);
  EXPECT_EQ(Add_Gruppe_Kante(b.punkte, b.e[0]), 0);
  EXPECT_EQ(Add_Gruppe_Linie(b.kreis, b.e[0], 1.0), nullptr);
  EXPECT_EQ(Set_Querschnittskreis_Radius(b.flaeche, 1.0), 0);
  // Both counts are what they were before the refused calls, which shows that the kind is checked
  // before the member is counted.
  EXPECT_EQ(Get_Refs(b.k[0]), 2);
  EXPECT_EQ(Get_Refs(b.e[0]), 2);

  // Adding comes last so that Destroy_Querschnitt can release the parts along with the section.
  b.Alles_Hinzufuegen();
  Destroy_Querschnitt(b.qs);
}

// One counter serves nodes, edges, lines and groups, so an internal number identifies an object in
// the whole section. The vector lists the objects in the order in which they were added.
TEST(Querschnitt, InternalNumbersAreUniqueAcrossTheFourLists) {
  Beispiel b;
  b.Alles_Hinzufuegen();
  std::vector<void*> reihenfolge = {b.k[0], b.k[1], b.k[2], b.k[3], b.k[4],  b.k[5],   b.e[0],
                                    b.e[1], b.e[2], b.e[3], b.beton, b.stahl, b.zusatz, b.flaeche,
                                    b.punkte, b.kreis, b.linien};
  for (size_t i = 0; i < reihenfolge.size(); ++i) EXPECT_EQ(Get_Intern(reihenfolge[i]), static_cast<int>(i) + 1);
  EXPECT_EQ(b.qs->groesste_nummer, 17);
  EXPECT_EQ(Count_Querschnittsknoten(b.qs), 6);
  EXPECT_EQ(Count_Querschnittskanten(b.qs), 4);
  EXPECT_EQ(Count_Spannungsdehnungslinien(b.qs), 3);
  EXPECT_EQ(Count_Querschnittsgruppen(b.qs), 4);
  // Lookups by pointer, user number and internal number.
  EXPECT_EQ(Index_Querschnittskante(b.qs, b.e[2]), 2);
  EXPECT_EQ(Index_Querschnittskante(b.qs, nullptr), -1);
  // The edge has a valid internal number, but the search compares addresses within the node list,
  // so it is not found.
  EXPECT_EQ(Index_Querschnittsknoten(b.qs, reinterpret_cast<Querschnittsknoten*>(b.e[2])), -1);
  EXPECT_EQ(Get_Querschnittsgruppe(b.qs, 3), b.linien);
  EXPECT_EQ(Get_Querschnittsgruppe(b.qs, 4), nullptr);
  EXPECT_EQ(Get_Querschnittsgruppe(b.qs, -1), nullptr);
  EXPECT_EQ(Find_Spannungsdehnungslinie(b.qs, 10), b.stahl);
  EXPECT_EQ(Find_Spannungsdehnungslinie(b.qs, 99), nullptr);
  // For this node the user number and the internal number are both 5, because the nodes were added
  // first. For kreis they differ: user number 3, internal number 16.
  EXPECT_EQ(Find_Querschnittsknoten(b.qs, 5), b.k[4]);
  EXPECT_EQ(Find_Querschnittsknoten_Intern(b.qs, 5), b.k[4]);
  EXPECT_EQ(Find_Querschnittsgruppe_Intern(b.qs, 16), b.kreis);
  EXPECT_EQ(Find_Querschnittskante_Intern(b.qs, 16), nullptr);  // 16 is a group's
  Destroy_Querschnitt(b.qs);
}

// An object without a preset number gets the counter plus 1, and a preset number raises the
// counter only if it is larger. The sequence here is 7 preset, 8 assigned, 3 preset, 9 assigned.
TEST(Querschnitt, APresetInternalNumberRaisesTheCounterForEveryList) {
  Querschnitt* qs = Create_Querschnitt(1, 0);
  EXPECT_EQ(Get_Querschnitt_Userdata(qs), nullptr);
  Querschnittsknoten* k = Create_Querschnittsknoten(1, 0, 0);
  Set_Intern(k, 7);
  ASSERT_EQ(Add_Querschnittsknoten(qs, k), 1);
  EXPECT_EQ(qs->groesste_nummer, 7);
  Spannungsdehnungslinie* l = Clone_Spannungsdehnungslinie(Find_Standard_Spannungsdehnungslinie("B25"));
  ASSERT_EQ(Add_Spannungsdehnungslinie(qs, l), 1);
  EXPECT_EQ(Get_Intern(l), 8);
  Querschnittsgruppe* g = Create_Flaeche(1, l);
  Set_Intern(g, 3);  // a smaller preset number is kept and leaves the counter
  ASSERT_EQ(Add_Querschnittsgruppe(qs, g), 1);
  EXPECT_EQ(Get_Intern(g), 3);
  EXPECT_EQ(qs->groesste_nummer, 8);
  Querschnittsknoten* k2 = Create_Querschnittsknoten(2, 0, 0);
  ASSERT_EQ(Add_Querschnittsknoten(qs, k2), 1);
  EXPECT_EQ(Get_Intern(k2), 9);
  Destroy_Querschnitt(qs);
}

TEST(Querschnitt, SwapMaterialRemoveAndFreeFollowTheCounts) {
  Beispiel b;
  b.Alles_Hinzufuegen();
  // Material swap: old uncounted, new counted; the same line changes nothing.
  EXPECT_EQ(Set_Querschnittsgruppe_Werkstoff(b.kreis, b.zusatz), 1);
  EXPECT_EQ(Get_Refs(b.stahl), 1);
  EXPECT_EQ(Get_Refs(b.zusatz), 2);
  EXPECT_EQ(Set_Querschnittsgruppe_Werkstoff(b.kreis, b.zusatz), 1);
  EXPECT_EQ(Get_Refs(b.zusatz), 2);

  // A removed object comes back unfreed and with its counts.
  Querschnittsgruppe* kreis = Remove_Querschnittsgruppe(b.qs, 2);
  EXPECT_EQ(kreis, b.kreis);
  EXPECT_EQ(Count_Querschnittsgruppen(b.qs), 3);
  EXPECT_EQ(Get_Querschnittsgruppe(b.qs, 2), b.linien);
  EXPECT_EQ(Get_Refs(b.k[4]), 1);
  EXPECT_EQ(Remove_Querschnittsgruppe(b.qs, 3), nullptr);
  // Freeing it alone uncounts its centre and its line.
  EXPECT_EQ(Free_Querschnittsgruppe(kreis), 1);
  EXPECT_EQ(Get_Refs(b.k[4]), 0);
  EXPECT_EQ(Get_Refs(b.zusatz), 1);

  // A point group uncounts each entry.
  Querschnittsgruppe* punkte = Remove_Querschnittsgruppe(b.qs, 1);
  Free_Querschnittsgruppe(punkte);
  // Both entries for this node are uncounted, taking it from 2 to 0. The group also held the last
  // count on stahl.
  EXPECT_EQ(Get_Refs(b.k[5]), 0);
  EXPECT_EQ(Get_Refs(b.stahl), 0);

  // A single line uncounts its bezug; a new bezug moves the count.
  Spannungsdehnungslinie* extra = Create_Spannungsdehnungslinie(20, 1, "x", &b.beton->werte);
  Set_Spannungsdehnungslinie_Bezug(extra, b.stahl, 2.0);
  EXPECT_EQ(Get_Refs(b.stahl), 1);
  // The reference is kept as a pointer and also as the internal number of the line referred to, so
  // that line should be numbered before it is set as bezug.
  EXPECT_EQ(extra->bezugsnummer, Get_Intern(b.stahl));
  Set_Spannungsdehnungslinie_Bezug(extra, b.beton, 3.0);
  EXPECT_EQ(Get_Refs(b.stahl), 0);
  EXPECT_EQ(Get_Refs(b.beton), 4);
  // Copying values takes name, flags, values and bezug, keeps head and prepared part.
  ASSERT_EQ(Copy_Spannungsdehnungslinie_Werte(extra, b.zusatz), 1);
  EXPECT_EQ(extra->name, nullptr);
  EXPECT_EQ(Get_Nummer(extra), 20);
  EXPECT_EQ(extra->bezugsfaktor, 0.5);
  EXPECT_EQ(Get_Refs(b.beton), 4);  // old bezug uncounted, new (the same line) counted
  EXPECT_EQ(extra->werte.betaD, 17500.0);
  Spannungsdehnungslinie* klon = Clone_Spannungsdehnungslinie(extra);
  // Cloning counts the bezug once more, because the clone refers to the same line. Freeing klon
  // and extra takes away one count each, from 5 back to 3.
  EXPECT_EQ(Get_Refs(b.beton), 5);
  Free_Spannungsdehnungslinie(klon);
  Free_Spannungsdehnungslinie(extra);
  EXPECT_EQ(Get_Refs(b.beton), 3);

  // A removed node is handed back and then belongs to the caller.
  Querschnittsknoten* k = Create_Querschnittsknoten(50, 1, 2);
  Add_Querschnittsknoten(b.qs, k);
  EXPECT_EQ(Remove_Querschnittsknoten(b.qs, Index_Querschnittsknoten(b.qs, k)), k);
  EXPECT_EQ(Index_Querschnittsknoten(b.qs, k), -1);
  // After the removal Destroy_Querschnitt no longer reaches this node, so it has to be freed here.
  Free_Querschnittsknoten(k);
  Destroy_Querschnitt(b.qs);
}

TEST(Querschnitt, SharedFlagKeepsTheSectionOnlyInFree) {
  Beispiel b;
  b.Alles_Hinzufuegen();
  // With this bit set Free_Querschnitt releases nothing, so the reads after it still find live
  // objects and Destroy_Querschnitt has to do the release.
  b.qs->zustand |= QS_GETEILT;
  Free_Querschnitt(b.qs);
  EXPECT_EQ(Count_Querschnittsgruppen(b.qs), 4);  // still alive (the sanitizer build checks this)
  EXPECT_EQ(Get_Refs(b.beton), 3);
  // Destroy ignores the flag; the later line refers to an earlier one.
  Destroy_Querschnitt(b.qs);
}

TEST(Gruppen, SwapsAndGettersOfGroupValues) {
  Beispiel b;
  b.Alles_Hinzufuegen();
  // Values that differ from the defaults, so that a call which writes nothing is noticed.
  Gruppen_Variabel out{5, 5.0};
  const Gruppen_Variabel neu{1, 2.5};
  // Without a new record: the defaults come back and the group is unchanged.
  EXPECT_EQ(Swap_Gruppen_Variabel(&out, b.punkte, nullptr), 1);
  EXPECT_EQ(out.variabel, 0);
  EXPECT_EQ(out.faktor, 1.0);
  EXPECT_EQ(b.punkte->variabel.faktor, 1.0);
  // The old record goes to out and the new one into the group: out gets 1.0 and the group then
  // holds 2.5.
  EXPECT_EQ(Swap_Gruppen_Variabel(&out, b.punkte, &neu), 1);
  EXPECT_EQ(out.faktor, 1.0);
  EXPECT_EQ(b.punkte->variabel.variabel, 1);
  EXPECT_EQ(b.punkte->variabel.faktor, 2.5);
  Get_Gruppen_Variabel(&out, b.punkte);
  EXPECT_EQ(out.faktor, 2.5);
  // A missing group writes the defaults instead of leaving the 2.5 from the previous call.
  Get_Gruppen_Variabel(&out, nullptr);
  EXPECT_EQ(out.faktor, 1.0);

  Gesetzwerte w{};
  Get_Gruppe_Werkstoffwerte(&w, nullptr);  // B35's values
  EXPECT_EQ(w.betaD, 23000.0);
  Get_Gruppe_Werkstoffwerte(&w, b.flaeche);
  EXPECT_EQ(w.betaD, 17500.0);
  Gesetzwerte neue = w;
  neue.betaD = 20000;
  // The new values go into the line itself, not into a copy for the group. Whatever else uses
  // beton sees the 20000 as well.
  EXPECT_EQ(Swap_Gruppe_Werkstoffwerte(&w, b.flaeche, &neue), 1);
  EXPECT_EQ(w.betaD, 17500.0);
  EXPECT_EQ(b.beton->werte.betaD, 20000.0);
  // Without a group the default values are handed out and neue is dropped; the shared B35 entry
  // must not take it over.
  Swap_Gruppe_Werkstoffwerte(&w, nullptr, &neue);
  EXPECT_EQ(w.betaD, 23000.0);
  EXPECT_EQ(Find_Standard_Spannungsdehnungslinie("B35")->werte.betaD, 23000.0);

  EXPECT_EQ(Set_Gruppeneintrag_Wert(Get_Gruppe_Linie(b.linien, 0), 0.02), 1);
  EXPECT_EQ(Get_Gruppe_Linie(b.linien, 0)->wert, 0.02);
  // Setting the Stich to 0 also resets the type that the constructor's 0.1 had made 1.
  EXPECT_EQ(Set_Querschnittskante_Stich(b.e[1], 0.0), 1);
  EXPECT_EQ(b.e[1]->type, 0);
  Destroy_Querschnitt(b.qs);
}

TEST(Gruppen, MissingArgumentsFailWithoutEffect) {
  EXPECT_EQ(Create_Flaeche(1, nullptr), nullptr);
  // The material is valid here, so the missing centre alone causes the refusal.
  EXPECT_EQ(Create_Querschnittskreis(1, Find_Standard_Spannungsdehnungslinie("B25"), nullptr, 1.0), nullptr);
  EXPECT_EQ(Create_Querschnittskante(1, nullptr, nullptr, 0), nullptr);
  EXPECT_EQ(Create_Spannungsdehnungslinie(1, 1, "x", nullptr), nullptr);
  EXPECT_EQ(Add_Querschnittsknoten(nullptr, nullptr), 0);
  EXPECT_EQ(Count_Querschnittsknoten(nullptr), 0);
  EXPECT_EQ(Index_Querschnittsgruppe(nullptr, nullptr), -1);
  EXPECT_EQ(Get_Refs(nullptr), 0);
  EXPECT_EQ(Get_Klasse(nullptr), nullptr);
  // The copied head brings the internal number 12, but not its last value, 9: a reference count
  // describes who holds the object itself, and nothing holds the new node yet.
  Objektkopf gelesen{&Klasse_Querschnittsknoten, 4, 12, 9};
  Querschnittsknoten k{};
  Copy_Objektkopf(&k, &gelesen);
  EXPECT_EQ(k.kopf.intern, 12);
  EXPECT_EQ(k.kopf.refs, 0);
  // Nothing can be compared here; the two calls just have to return.
  Free_Querschnitt(nullptr);
  Destroy_Querschnitt(nullptr);
}

}  // namespace
