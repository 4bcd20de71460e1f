// The tables of the slope-failure check, pinned by golden files that were
// read against the column and verdict rules.
#include <gtest/gtest.h>

#include <cstring>

#include "stelvo/core/alloc.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/lists/oli_notes.h"
#include "stelvo/wall/boesch_daten.h"
#include "stelvo/wall/gleitkreis_tabellen.h"
#include "stelvo/wall/gleitkreis_zustand.h"
#include "support/golden.h"

namespace {

constexpr int NOTIZEN = 3;
// Three design situations of 8 bytes each.
const char SITUATIONEN[] = "BS-P\0\0\0\0BS-T\0\0\0\0BS-A\0\0\0";
const int ZEILEN[] = {1, 2, 3};

struct Tabellen : ::testing::Test {
  WSM_Gleitkreis_Lauf lauf;
  void SetUp() override {
    Oli_Reset_Writer_State();  // heading numbers start afresh in every test
    Init_Gleitkreis_Lauf(&lauf);
    Gleitkreis_Zustand& z = Gleitkreis_Zustand_Global();
    z.Mit_Auflast = z.Mit_Oberflaechenwasser = z.Mit_Horizontallast = z.Mit_Momentenlast = 0;
  }
  void TearDown() override { Free_Gleitkreis_Lauf_Listen(&lauf); }
};

TEST_F(Tabellen, MomentTableWithAllOptionalColumns) {
  Gleitkreis_Zustand& z = Gleitkreis_Zustand_Global();
  z.Mit_Auflast = z.Mit_Oberflaechenwasser = z.Mit_Horizontallast = z.Mit_Momentenlast = 1;
  const double a[] = {101.25, 95.5, 80}, b[] = {60.5, 70, 75.25}, c[] = {12.5, 11, 10},
               d[] = {-3.5, -2, -1}, e[] = {4, 5, 6}, f[] = {7, 8, 9}, g[] = {21, 22, 23},
               h[] = {31, 32, 33}, i[] = {41, 42, 43}, j[] = {-5, 0, 5}, k[] = {2.5, 2.5, 2.5};
  const Gleitkreis_Momente m{a, b, c, d, e, f, g, h, i, j, k};
  lauf.anzahl_anker = 1;
  lauf.anzahl_pfaehle = 1;
  const std::string text = zktest::capture([&](FILE* s) {
    // Utilisation mode with pore-water pressure: anchors as A,d and A0,d.
    lauf.ergebnisart = 1;
    lauf.porenwasserdruck = 1;
    Write_Gleitkreis_Momente(s, 2, &lauf, 3, ZEILEN, 8, SITUATIONEN, m);
    // Safety mode without pore-water pressure: N,A and the overpressure.
    lauf.ergebnisart = 0;
    lauf.porenwasserdruck = 0;
    Write_Gleitkreis_Momente(s, 2, &lauf, 3, nullptr, 8, SITUATIONEN, m);
  });
  lauf.anzahl_anker = lauf.anzahl_pfaehle = 0;
  EXPECT_GOLDEN_IN("wall", "gleitkreis_momente.oli", text);
}

// Safety mode: failing (smallest ratio 0.95), passing, and no circle at all.
TEST_F(Tabellen, SafetyTableVerdicts) {
  lauf.ergebnisart = 0;
  const double eta[] = {1.33, 1.5, 2.0}, erf[] = {1.4, 1.3, 1.2}, v[] = {0.95, 1.5 / 1.3, 1e100},
               leer[] = {0, 0, 0};
  const double kein[] = {1e100, 1e100, 1e100};
  Oli_Notes_Open(NOTIZEN);
  const std::string text = zktest::capture([&](FILE* s) {
    Write_Gleitkreis_Sicherheit(s, NOTIZEN, 2, &lauf, 3, ZEILEN, 8, SITUATIONEN,
                                {eta, erf, v, leer, leer});
    Write_Gleitkreis_Sicherheit(s, NOTIZEN, 2, &lauf, 2, ZEILEN, 8, SITUATIONEN + 8,
                                {eta + 1, erf + 1, v + 1, leer, leer});
    Write_Gleitkreis_Sicherheit(s, NOTIZEN, 2, &lauf, 3, nullptr, 8, SITUATIONEN,
                                {eta, erf, kein, leer, leer});
  });
  EXPECT_GOLDEN_IN("wall", "gleitkreis_sicherheit.oli", text);
  EXPECT_STREQ(Oli_Notes_Line(NOTIZEN, 0), "Keine ausreichende Sicherheit gegen Böschungsbruch vorhanden.");
  EXPECT_EQ(Oli_Notes_Count(NOTIZEN), 1);
}

// Utilisation mode: a smallest ratio of exactly 1.00, and one of 0.996 that is
// 1.00 at two decimals, pass; 0.99 fails.
TEST_F(Tabellen, UtilisationAtTheLimit) {
  lauf.ergebnisart = 1;
  lauf.erdwiderstand_austritt = 0;
  const double e[] = {100.5, 80}, r[] = {100.5, 120}, leer[] = {0, 0};
  const double grenzen[] = {1.0, 0.996, 0.99};
  Oli_Notes_Open(NOTIZEN);
  const std::string text = zktest::capture([&](FILE* s) {
    for (double m : grenzen) {
      const double v[] = {m, 1.5};
      Write_Gleitkreis_Sicherheit(s, NOTIZEN, 3, &lauf, 2, ZEILEN, 8, SITUATIONEN, {leer, leer, v, e, r});
    }
  });
  EXPECT_GOLDEN_IN("wall", "gleitkreis_ausnutzung.oli", text);
  EXPECT_STREQ(Oli_Notes_Line(NOTIZEN, 0), "Keine ausreichende Böschungsstabilität vorhanden.");
  EXPECT_EQ(Oli_Notes_Count(NOTIZEN), 1);
}

// Loads of the combinations: one with both kinds, one without loads (skipped)
// and one with a line load only.
TEST_F(Tabellen, CombinationLoads) {
  lauf.ergebnisart = 1;
  Alloc_Gleitkreis_Kombinationen(3, &lauf.kombinationen);
  lauf.anzahl_kombinationen = 3;
  Gleitkreis_Kombination& a = lauf.kombinationen[0];
  std::strcpy(a.name, "BS-P");
  a.anzahl_flaechenlasten = 2;
  Alloc_Gleitkreis_Flaechenlasten(2, &a.flaechenlasten);
  a.flaechenlasten[0] = {1, 0, 13.5, 0.5, 100.5, 0, 0};
  a.flaechenlasten[1] = {0, 1, 15, -0.25, 2.75, -0.1, 0.2};
  a.anzahl_linienlasten = 1;
  Alloc_Gleitkreis_Linienlasten(1, &a.linienlasten);
  a.linienlasten[0] = {0, 30, 4.5, 0, 0.15, 0.2};
  Gleitkreis_Kombination& c = lauf.kombinationen[2];
  std::strcpy(c.name, "BS-A");
  c.anzahl_linienlasten = 1;
  Alloc_Gleitkreis_Linienlasten(1, &c.linienlasten);
  c.linienlasten[0] = {1, 12, 0, 0, 0.15, 0.2};
  const std::string text = zktest::capture([&](FILE* s) { Write_Kombination_Lasten(s, 2, &lauf); });
  EXPECT_GOLDEN_IN("wall", "gleitkreis_lasten.oli", text);
  Free_Gleitkreis_Lauf_Listen(&lauf);
  Free_And_Null(&lauf.kombinationen);
}

}  // namespace
