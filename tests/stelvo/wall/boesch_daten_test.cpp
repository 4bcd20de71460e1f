// Slope records: defaults, deep copies, releases and their data-file records
// (round trips and files of older structure versions).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "stelvo/core/alloc.h"
#include "stelvo/core/datafile.h"
#include "stelvo/wall/boesch_daten.h"
#include "stelvo/wall/lamellen.h"

namespace {

// A data file holding the given text after its data version.
struct Datei {
  // A temporary file open for writing and reading; closing it in the destructor also deletes it,
  // so each case starts with an empty one.
  FILE* f = std::tmpfile();
  ~Datei() { std::fclose(f); }
  // Writes the version line by hand and then reads it back through Lesen, so that the next Read_
  // call starts at the first record of the text.
  void Text(const std::string& text) {
    std::fputs(" 1.000000  # Datenversionsnummer\n", f);
    std::fputs(text.c_str(), f);
    Lesen();
  }
  // The record writers take no file argument, so this call has to come before them. A failing
  // ASSERT here leaves only this helper, not the test that called it.
  void Schreiben() { ASSERT_EQ(Write_Data_Version(f, 1.0), 0); }
  void Lesen() {
    // A stream that was just written must be repositioned before it is read, and the version line
    // at the start has to be consumed before the records.
    std::rewind(f);
    ASSERT_EQ(Read_Data_Version(f, 1.0), 0);
  }
};

TEST(BoeschDaten, Defaults) {
  BOESCH_KOERPER k;
  Init_Boesch_Koerper(&k);
  EXPECT_EQ(k.gamma, 23.0);
  EXPECT_EQ(k.n, 0);
  EXPECT_EQ(k.y, nullptr);
  BOESCH_ANKER a;
  Init_Boesch_Anker(&a);
  EXPECT_EQ(a.abstand, 1.0);
  EXPECT_EQ(a.kennung, 1);
  EXPECT_EQ(a.f_a, 0.0);
  BOESCH_PFAHL p;
  Init_Boesch_Pfahl(&p);
  EXPECT_EQ(p.abstand, 1.0);
  EXPECT_EQ(p.kennung, 0);
  Gleitkreis_Linienlast l;
  Init_Gleitkreis_Linienlast(&l);
  EXPECT_EQ(l.art, 0);
  EXPECT_EQ(l.v, 1.0);
  Gleitkreis_Flaechenlast f;
  Init_Gleitkreis_Flaechenlast(&f);
  EXPECT_EQ(f.q, 1.0);
  EXPECT_EQ(f.y2, 100.0);
  EXPECT_EQ(f.einzeln, 0);

  Gleitkreis_Kombination* ks = nullptr;
  // The default names count differently: combinations from 1 (element 1 is "LK 2"), the layers
  // below from 0 (element 2 is "Schicht 2").
  Alloc_Gleitkreis_Kombinationen(2, &ks);
  ASSERT_NE(ks, nullptr);
  EXPECT_STREQ(ks[1].name, "LK 2");
  EXPECT_EQ(ks[1].eta_erf, 1.0);
  EXPECT_EQ(ks[1].gamma_m, 1.0);
  Free_And_Null(&ks);
  Alloc_Gleitkreis_Kombinationen(0, &ks);
  EXPECT_EQ(ks, nullptr);

  Gleitkreis_Schicht* s = nullptr;
  Alloc_Gleitkreis_Schichten(3, &s);
  EXPECT_STREQ(s[2].name, "Schicht 2");
  EXPECT_EQ(s[2].grenzwinkel, 85.0);
  EXPECT_EQ(s[2].n, 2);
  EXPECT_EQ(s[2].y[1], 1.0);
  EXPECT_EQ(s[2].farbe, -1);
  // Every new layer already owns two points, so the points go first; freeing the array alone would
  // lose them.
  for (int i = 0; i < 3; ++i) Free_Gleitkreis_Schicht_Punkte(&s[i]);
  Free_And_Null(&s);

  WSM_Gleitkreis_Lauf lauf;
  Init_Gleitkreis_Lauf(&lauf);
  EXPECT_EQ(lauf.ergebnisart, 1);
  EXPECT_EQ(lauf.eta_start, 1.5);
  EXPECT_EQ(lauf.koerper_tiefe_min, 0.2);
  EXPECT_EQ(lauf.bezugspunkt_modus, 0);
  EXPECT_EQ(lauf.alte_oberkante.n, 2);
  EXPECT_EQ(lauf.wasserstand_rechts, 1000.0);
  EXPECT_EQ(lauf.raster_z1, -9.5);
  EXPECT_EQ(lauf.p2_z, 2.0);
  EXPECT_EQ(lauf.plot_breite, 0.0);
  EXPECT_EQ(lauf.tabelle_momente, 1);
  // Even an untouched run owns memory, the two points of alte_oberkante, and so needs this
  // release.
  Free_Gleitkreis_Lauf_Listen(&lauf);
  EXPECT_EQ(lauf.alte_oberkante.y, nullptr);
}

TEST(BoeschDaten, DeepCopiesAndRelease) {
  double y[3] = {0, 1, 1}, z[3] = {0, 0, 1};
  // q borrows arrays on the stack and must not be passed to a release function; k gets arrays of
  // its own.
  BOESCH_KOERPER q{25.0, 3, y, z}, k;
  Init_Boesch_Koerper(&k);
  Copy_Boesch_Koerper(&k, &q);
  ASSERT_NE(k.y, y);
  EXPECT_EQ(k.n, 3);
  EXPECT_EQ(k.z[2], 1.0);
  BOESCH_KOERPER leer{20.0, 0, nullptr, nullptr};
  // Copying an empty body over a filled one takes its gamma and leaves no points, so k needs no
  // release afterwards.
  Copy_Boesch_Koerper(&k, &leer);
  EXPECT_EQ(k.y, nullptr);
  EXPECT_EQ(k.gamma, 20.0);

  Gleitkreis_Kombination a, b;
  Init_Gleitkreis_Kombination(&a);
  Init_Gleitkreis_Kombination(&b);
  std::strcpy(a.name, "BS-T");
  a.anzahl_linienlasten = 1;
  Alloc_Gleitkreis_Linienlasten(1, &a.linienlasten);
  a.linienlasten[0].h = 7;
  a.anzahl_flaechenlasten = 2;
  Alloc_Gleitkreis_Flaechenlasten(2, &a.flaechenlasten);
  a.flaechenlasten[1].q = 12;
  a.gamma_a = 1.1;
  // The loads are copied into arrays of their own. With shared ones the two releases below would
  // free the same block twice.
  Copy_Gleitkreis_Kombination(&b, &a);
  EXPECT_STREQ(b.name, "BS-T");
  ASSERT_NE(b.flaechenlasten, a.flaechenlasten);
  EXPECT_EQ(b.flaechenlasten[1].q, 12);
  EXPECT_EQ(b.linienlasten[0].h, 7);
  EXPECT_EQ(b.gamma_a, 1.1);
  Free_Gleitkreis_Kombination_Lasten(&a);
  Free_Gleitkreis_Kombination_Lasten(&b);
  EXPECT_EQ(b.linienlasten, nullptr);
  EXPECT_EQ(b.anzahl_flaechenlasten, 0);

  Gleitkreis_Schicht s, t;
  Init_Gleitkreis_Schicht(&s);
  Init_Gleitkreis_Schicht(&t);
  std::strcpy(s.name, "Ton");
  // Writing z[1] is allowed straight after the initialisation because a default layer has two
  // points.
  s.z[1] = 3;
  Copy_Gleitkreis_Schicht(&t, &s);
  EXPECT_STREQ(t.name, "Ton");
  ASSERT_NE(t.z, s.z);
  EXPECT_EQ(t.z[1], 3);
  Free_Gleitkreis_Schicht_Punkte(&s);
  Free_Gleitkreis_Schicht_Punkte(&t);
}

// The release sets all the counts to zero but treats the lists differently: the anchors' array is
// gone, while the arrays of layers, bodies and combinations stay, with null pointers inside. That
// is why their elements can still be read below and why the caller frees these three arrays
// itself.
TEST(BoeschDaten, RunDataListsReleased) {
  WSM_Gleitkreis_Lauf lauf;
  Init_Gleitkreis_Lauf(&lauf);
  Alloc_Gleitkreis_Schichten(2, &lauf.schichten);
  lauf.anzahl_schichten = 2;
  Alloc_Boesch_Koerper(1, &lauf.koerper);
  lauf.anzahl_koerper = 1;
  double y[2] = {0, 1};
  BOESCH_KOERPER q{25, 2, y, y};
  // A copy, not an assignment: the release of the lists frees the body's points, and q's are on
  // the stack.
  Copy_Boesch_Koerper(&lauf.koerper[0], &q);
  Alloc_Boesch_Anker(2, &lauf.anker);
  lauf.anzahl_anker = 2;
  Alloc_Gleitkreis_Kombinationen(1, &lauf.kombinationen);
  lauf.anzahl_kombinationen = 1;
  Alloc_Gleitkreis_Linienlasten(1, &lauf.kombinationen[0].linienlasten);
  lauf.kombinationen[0].anzahl_linienlasten = 1;
  Free_Gleitkreis_Lauf_Listen(&lauf);
  EXPECT_EQ(lauf.anzahl_schichten + lauf.anzahl_koerper + lauf.anzahl_anker, 0);
  EXPECT_EQ(lauf.anzahl_kombinationen, 0);
  EXPECT_EQ(lauf.schichten[1].y, nullptr);
  EXPECT_EQ(lauf.koerper[0].y, nullptr);
  EXPECT_EQ(lauf.anker, nullptr);
  EXPECT_EQ(lauf.kombinationen[0].linienlasten, nullptr);
  Free_And_Null(&lauf.schichten);
  Free_And_Null(&lauf.koerper);
  Free_And_Null(&lauf.kombinationen);
}

// The records follow each other in one file without an index, so they must be read in the order
// they were written. Length and angle are not taken from the initialisers but come from the end
// points on reading.
TEST(BoeschDaten, RoundTrip) {
  Datei d;
  d.Schreiben();
  double ky[3] = {0, 2, 2}, kz[3] = {0, 0, 3};
  BOESCH_KOERPER k{24.5, 3, ky, kz};
  BOESCH_ANKER a[2];
  Init_Boesch_Anker(&a[0]);
  Init_Boesch_Anker(&a[1]);
  // The structure holds both y before both z, whereas the text records further down give head and
  // end as pairs. From (1, 2) to (4, 6) the differences are 3 and 4, hence length 5 and psi =
  // atan(4 / 3) = 53.13 degrees.
  a[1] = {1, 4, 2, 6, 0, 0, 3.5, 2.0, 100, 250, 400, 7};  // head (1, 2), end (4, 6)
  BOESCH_PFAHL p[1];
  p[0] = {3, 5, 6, 1, 2, 0, 0, 0.6, 1.9, 1.8, 2.5, 120};  // head (5, 1), foot (6, 2)
  Gleitkreis_Schicht* s = nullptr;
  Alloc_Gleitkreis_Schichten(2, &s);
  // The blanks in the name test that it is read back whole although blanks also separate the
  // fields. Layer 0 keeps its defaults.
  std::strcpy(s[1].name, "Ton mit Kies");
  s[1].vorbelastung = 12;
  s[1].grenzwinkel = 60;
  s[1].schraffur = 4;
  s[1].index_2 = 5;
  s[1].farbe = 6;
  ASSERT_EQ(Write_Boesch_Koerper(&k), 0);
  ASSERT_EQ(Write_Boesch_Anker(2, a), 0);
  ASSERT_EQ(Write_Boesch_Pfahl(1, p), 0);
  ASSERT_EQ(Write_Gleitkreis_Schichten(2, s), 0);
  d.Lesen();

  BOESCH_KOERPER k2;
  Init_Boesch_Koerper(&k2);
  ASSERT_EQ(Read_Boesch_Koerper(&k2), 0);
  EXPECT_EQ(k2.gamma, 24.5);
  ASSERT_EQ(k2.n, 3);
  EXPECT_EQ(k2.z[2], 3.0);
  BOESCH_ANKER* a2 = nullptr;
  ASSERT_EQ(Read_Boesch_Anker(2, &a2), 0);
  EXPECT_EQ(a2[1].f_a0k, 100);
  EXPECT_EQ(a2[1].f_artk, 400);
  EXPECT_EQ(a2[1].kennung, 7);
  EXPECT_EQ(a2[1].abstand, 2.0);
  EXPECT_NEAR(a2[1].laenge, 5.0, 1e-12);                                  // 3-4-5
  EXPECT_NEAR(a2[1].psi, std::atan2(4.0, 3.0) * 180 / 3.141592653589793, 1e-9);  // 53.13
  BOESCH_PFAHL* p2 = nullptr;
  ASSERT_EQ(Read_Boesch_Pfahl(1, &p2), 0);
  EXPECT_EQ(p2[0].kennung, 3);
  EXPECT_EQ(p2[0].u, 1.9);
  EXPECT_EQ(p2[0].m_zul, 120);
  EXPECT_NEAR(p2[0].laenge, std::sqrt(2.0), 1e-12);
  EXPECT_NEAR(p2[0].neigung, 45.0, 1e-9);
  int n = 0;
  Gleitkreis_Schicht* s2 = nullptr;
  ASSERT_EQ(Read_Gleitkreis_Schichten(2, &n, &s2), 0);
  ASSERT_EQ(n, 2);
  EXPECT_STREQ(s2[1].name, "Ton mit Kies");
  EXPECT_EQ(s2[1].vorbelastung, 12);
  EXPECT_EQ(s2[1].grenzwinkel, 60);
  EXPECT_EQ(s2[1].schraffur, 4);
  EXPECT_EQ(s2[1].index_2, 5);
  EXPECT_EQ(s2[1].farbe, 6);
  EXPECT_EQ(s2[0].y[1], 1.0);
  // An empty list releases what was there.
  ASSERT_EQ(Read_Gleitkreis_Schichten(0, &n, &s2), 0);
  EXPECT_EQ(s2, nullptr);
  EXPECT_EQ(n, 0);
  Free_Boesch_Koerper_Punkte(&k2);
  Free_And_Null(&a2);
  Free_And_Null(&p2);
  // Only the written layers are left to free; those in s2 went with the empty read.
  for (int i = 0; i < 2; ++i) Free_Gleitkreis_Schicht_Punkte(&s[i]);
  Free_And_Null(&s);
}

// Files of older structure versions give the defaults of the missing fields.
TEST(BoeschDaten, OlderStructureVersions) {
  // Each text starts with its structure version. 1.5 appends kennung, 1.6 puts f_a0k before f_a
  // and f_artk after it: 50 300 90. Where they are missing, the forces are 0 and kennung is 1, as
  // in a new anchor.
  struct Anker_Fall {
    const char* text;
    double f_a0k, f_artk;
    int kennung;
  } anker[] = {
      {" 1.4 1 2 4 6 0 1 300\n", 0, 0, 1},
      {" 1.5 1 2 4 6 0 1 300 8\n", 0, 0, 8},
      {" 1.6 1 2 4 6 0 1 50 300 90 8\n", 50, 90, 8},
  };
  for (const auto& f : anker) {
    SCOPED_TRACE(f.text);
    Datei d;
    d.Text(f.text);
    BOESCH_ANKER* a = nullptr;
    ASSERT_EQ(Read_Boesch_Anker(1, &a), 0);
    EXPECT_EQ(a[0].f_a, 300);
    EXPECT_EQ(a[0].f_a0k, f.f_a0k);
    EXPECT_EQ(a[0].f_artk, f.f_artk);
    EXPECT_EQ(a[0].kennung, f.kennung);
    EXPECT_NEAR(a[0].laenge, 5.0, 1e-12);
    Free_And_Null(&a);
  }
  // 1.2 inserts u after the first 0.5, and 1.21 puts kennung in front of the coordinates. A reader
  // that missed either would shift every later field, which the check of m_zul, the last one,
  // would show.
  struct Pfahl_Fall {
    const char* text;
    double u;
    int kennung;
  } pfaehle[] = {
      {" 1.1 0 0 0 6 0.5 0.5 1 100\n", 0, 0},
      {" 1.2 0 0 0 6 0.5 1.6 0.5 1 100\n", 1.6, 0},
      {" 1.21 3 0 0 0 6 0.5 1.6 0.5 1 100\n", 1.6, 3},
  };
  for (const auto& f : pfaehle) {
    SCOPED_TRACE(f.text);
    Datei d;
    d.Text(f.text);
    BOESCH_PFAHL* p = nullptr;
    ASSERT_EQ(Read_Boesch_Pfahl(1, &p), 0);
    EXPECT_EQ(p[0].u, f.u);
    EXPECT_EQ(p[0].kennung, f.kennung);
    EXPECT_EQ(p[0].m_zul, 100);
    // The angle is measured from the vertical: head (0, 0) and foot (0, 6) give 0 degrees and
    // length 6.
    EXPECT_NEAR(p[0].neigung, 0.0, 1e-9);  // vertical
    EXPECT_NEAR(p[0].laenge, 6.0, 1e-12);
    Free_And_Null(&p);
  }
  // 1.1 adds vorbelastung and 1.69 grenzwinkel, both ahead of the point count; 1.3 adds two
  // indices after the points and 1.7 the colour. A missing grenzwinkel reads as 75, not as the 85
  // of a newly allocated layer, so old files keep their own default.
  struct Schicht_Fall {
    const char* text;
    double vorbelastung, grenzwinkel;
    int schraffur, index_2, farbe;
  } schichten[] = {
      {" 1.0 Sand 18 10 32 0 2 -1000 0 1000 0\n", 0, 75, -1, -1, -1},
      {" 1.1 Sand 18 10 32 0 9 2 -1000 0 1000 0\n", 9, 75, -1, -1, -1},
      {" 1.3 Sand 18 10 32 0 9 2 -1000 0 1000 0 4 5\n", 9, 75, 4, 5, -1},
      {" 1.69 Sand 18 10 32 0 9 70 2 -1000 0 1000 0 4 5\n", 9, 70, 4, 5, -1},
      {" 1.7 Sand 18 10 32 0 9 70 2 -1000 0 1000 0 4 5 6\n", 9, 70, 4, 5, 6},
  };
  for (const auto& f : schichten) {
    SCOPED_TRACE(f.text);
    Datei d;
    d.Text(f.text);
    int n = 0;
    Gleitkreis_Schicht* s = nullptr;
    ASSERT_EQ(Read_Gleitkreis_Schichten(1, &n, &s), 0);
    EXPECT_STREQ(s[0].name, "Sand");
    EXPECT_EQ(s[0].phi, 32);
    EXPECT_EQ(s[0].vorbelastung, f.vorbelastung);
    EXPECT_EQ(s[0].grenzwinkel, f.grenzwinkel);
    EXPECT_EQ(s[0].n, 2);
    // The points are stored as y z pairs: -1000 0, then 1000 0.
    EXPECT_EQ(s[0].y[1], 1000);
    EXPECT_EQ(s[0].schraffur, f.schraffur);
    EXPECT_EQ(s[0].index_2, f.index_2);
    EXPECT_EQ(s[0].farbe, f.farbe);
    Free_Gleitkreis_Schicht_Punkte(&s[0]);
    Free_And_Null(&s);
  }
}

TEST(BoeschDaten, DamagedFilesFail) {
  // The first body announces 2 points, which need four coordinates, but only three follow.
  struct Fall {
    const char* text;
  } faelle[] = {{" 1.7 23 2 0 0 1\n"},         // body: a point missing
                {" 1.7 23 999999999 0 0\n"}};  // body: count beyond every bound
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.text);
    Datei d;
    d.Text(f.text);
    BOESCH_KOERPER k;
    Init_Boesch_Koerper(&k);
    EXPECT_EQ(Read_Boesch_Koerper(&k), 1);
    // The release also follows a failed read, so the reader must leave k with pointers that are
    // null or its own.
    Free_Boesch_Koerper_Punkte(&k);
  }
  Datei d;
  d.Text(" 1.7 1 2 4\n");  // an anchor cut short
  BOESCH_ANKER* a = nullptr;
  EXPECT_EQ(Read_Boesch_Anker(1, &a), 1);
  Free_And_Null(&a);
  // A count one above the limit is refused with the same return value 1 as a damaged record.
  EXPECT_EQ(Read_Boesch_Anker(BOESCH_DATEI_MAX + 1, &a), 1);
}

}  // namespace
