// Project record: defaults of a fresh record, arrays, material record and the
// release of earth-pressure load-case sets.
#include <gtest/gtest.h>

#include <cstring>

#include "stelvo/wall/gr_dat01.h"
#include "stelvo/core/alloc.h"

// The record starts as uninitialised stack memory, so each value checked here has to be written by
// Init_Projekt itself. It also allocates the layer array, which is why the test ends with
// Free_Projekt_Listen.
TEST(ProjektRecord, FreshRecordHoldsOneDefaultLayerAndTheStatedDefaults) {
  WSM_Projekt p;
  Init_Projekt(&p);
  // Asserted rather than expected, because the reference taken below dereferences the first layer.
  ASSERT_EQ(p.Anzahl_Bodenschichten, 1);
  ASSERT_NE(p.Bodenschichten, nullptr);
  const WSM_Bodenschicht& s = p.Bodenschichten[0];
  EXPECT_STREQ(s.Name, " ");
  EXPECT_EQ(s.Unterkante, 1000.0);
  EXPECT_EQ(s.Dicke, 1000.0);
  EXPECT_EQ(s.Phi, 30.0);
  EXPECT_EQ(s.Gamma, 19.0);
  EXPECT_EQ(s.Gamma_Auftrieb, 9.0);
  EXPECT_EQ(s.Vorgaben, 0xFFFF);
  EXPECT_EQ(s.Reserve_Schicht, -1.0);

  // Wall of height d1 + d2 + d3 = 410 and base width d7 ... d11 = 350.
  const WSM_Geometrie& g = p.Geometrie;
  EXPECT_EQ(g.d1 + g.d2 + g.d3, 410.0);
  EXPECT_EQ(g.d7 + g.d8 + g.d9 + g.d10 + g.d11, 350.0);
  EXPECT_EQ(g.d14, 19.0);
  EXPECT_EQ(g.d17, 360.0);
  // Both foot depths equal the wall height checked above, 410, so a change to the default d1, d2
  // or d3 has to be carried into both settings records.
  EXPECT_EQ(p.Erddruck_Einstellungen.z_fuss, 410.0);
  EXPECT_EQ(p.Erddruck_Einstellungen_Arbeit.z_fuss, 410.0);
  EXPECT_EQ(p.Reserve_Anzahl, 3);
  EXPECT_EQ(p.Zusatzoptionen, 2);
  EXPECT_EQ(p.Frei_Ecm, 3e7);
  // Increase factor of the base pressure 1 + 0/100, not 0.
  EXPECT_EQ(p.Erhoehungsfaktor_Sohldruck, 1.0);
  EXPECT_EQ(p.Teilsicherheitsbeiwerte.Anzeige_Maske, 1567);
  EXPECT_DOUBLE_EQ(p.Teilsicherheitsbeiwerte.Gamma_Einwirkung[4 * 3], 1.35);
  // DIN 1054:2005, gamma_G,dst in LF 1 and gamma_Gl in LF 3.
  EXPECT_EQ(p.Einwirkungsbeiwerte_2005[1][0], 1.05);
  EXPECT_EQ(p.Widerstandsbeiwerte_2005[1][2], 1.10);
  // Code 3 (EN 1992-1) uses concrete index 8 (C25/30) and steel 4 (B500B).
  EXPECT_EQ(p.Werkstoffe.Betonklasse, 8);
  EXPECT_DOUBLE_EQ(p.Werkstoffe.Beton.fck, 25000.0);
  EXPECT_DOUBLE_EQ(p.Werkstoffe.Stahl.fyk, 500000.0);
  EXPECT_STREQ(p.Werkstoffe.Beton_DIN1045.name, "B25");
  Free_Projekt_Listen(&p);
  EXPECT_EQ(p.Bodenschichten, nullptr);
}

// The resize call returns the number it was asked for, even 0 or -3, and for such a number leaves
// pointer and contents alone. Asking for no records is therefore no way to release the array.
TEST(ProjektRecord, ResizeKeepsTheArrayForNoRecords) {
  WSM_Berme* b = nullptr;
  EXPECT_EQ(Resize_Bermen(2, &b), 2);
  ASSERT_NE(b, nullptr);
  Init_Berme(&b[1]);
  // Differs from the two values left at their defaults, so the checks below show that edited and
  // default fields both survive.
  b[1].Bermenbreite = 120.0;
  WSM_Berme* before = b;
  EXPECT_EQ(Resize_Bermen(0, &b), 0);
  EXPECT_EQ(Resize_Bermen(-3, &b), -3);
  EXPECT_EQ(b, before);
  EXPECT_EQ(b[1].Bermenbreite, 120.0);
  EXPECT_EQ(b[1].Reibungswinkel, 30.0);
  EXPECT_EQ(b[1].Wichte, 19.0);
  // The resize to 0 kept the block, so it has to be released here.
  Free_And_Null(&b);

  WSM_Flaechenlast f;
  Init_Flaechenlast(&f);
  EXPECT_STREQ(f.Lasttyp_Name, " ");
  EXPECT_EQ(f.Lastoptionen, 2);
  EXPECT_EQ(f.q, 5.0);
  // Negative marks a load without a block width; 0 is not used for that.
  EXPECT_EQ(f.b, -1.0);
  WSM_Linienlast l;
  Init_Linienlast(&l);
  EXPECT_EQ(l.Reserve_Linienlast, 1);
  EXPECT_EQ(l.Py, 0.0);
}

// One record is reused for all cases without being cleared in between, so each call has to replace
// the grades of the case before.
TEST(ProjektRecord, MaterialRecordForOldEurocodeAndFreeGrades) {
  WSM_Werkstoffe w;
  std::memset(&w, 0, sizeof w);
  struct Case {
    int beton, stahl;
    const char* beton_name;  // prefix
    // Strengths are in kN/m²: C25/30 has 25 N/mm², hence 25000.
    double fck, fyk;
  } cases[] = {
      // B25 mapped: fck = 0.78125 x 25000; BSt 420 S: 420000.
      {1, 1, "B25", 19531.25, 420000.0},
      // Index 5 + 3 = C25/30; steel index 3 = B500A.
      {8, 3, "C25/30", 25000.0, 500000.0},
      // Free grades take the given values.
      {20, 5, "Frei", 31000.0, 550000.0},
      {27, 9, "Frei", 31000.0, 550000.0},
  };
  for (const Case& c : cases) {
    // The two indices ahead of the case's own are fixed at 2 and 0, and so the DIN 1045 records
    // checked below stay the same whatever grades the case picks.
    Init_Werkstoffe(&w, 2, 0, c.beton, c.stahl, 31000.0, -0.0021, -0.0034, 1.9, 550000.0, 600000.0, 0.03, 2.1e8,
                    3.2e7, 0.8);
    EXPECT_EQ(std::strncmp(w.Beton.name, c.beton_name, std::strlen(c.beton_name)), 0) << w.Beton.name;
    EXPECT_DOUBLE_EQ(w.Beton.fck, c.fck) << c.beton;
    EXPECT_DOUBLE_EQ(w.Stahl.fyk, c.fyk) << c.stahl;
    // The index is stored as given: 27 gives the same free concrete as 20 but stays 27, and steel
    // 9 stays 9.
    EXPECT_EQ(w.Betonklasse, c.beton);
    EXPECT_EQ(w.Stahlsorte, c.stahl);
    // The DIN 1045 records always follow the DIN 1045 indices: B35, BSt 220/340.
    EXPECT_STREQ(w.Beton_DIN1045.name, "B35");
    EXPECT_DOUBLE_EQ(w.Stahl_DIN1045.beta_S, 220000.0);
  }
  // The free concrete carries every free value and the density 2200.
  EXPECT_DOUBLE_EQ(w.Beton.eps_c2, -0.0021);
  // The record still holds the last case, 27 and 9, so a case appended to the table must also use
  // free grades or these checks fail.
  EXPECT_DOUBLE_EQ(w.Beton.eps_c2u, -0.0034);
  EXPECT_DOUBLE_EQ(w.Beton.n, 1.9);
  EXPECT_DOUBLE_EQ(w.Beton.density, 2200.0);
  EXPECT_DOUBLE_EQ(w.Beton.Ecm, 3.2e7);
  EXPECT_DOUBLE_EQ(w.Beton.alpha, 0.8);
  EXPECT_STREQ(w.Stahl.name, "Frei");
  EXPECT_DOUBLE_EQ(w.Stahl.ftk, 600000.0);
  EXPECT_DOUBLE_EQ(w.Stahl.eps_uk, 0.03);
  EXPECT_DOUBLE_EQ(w.Stahl.Es, 2.1e8);

  // Code 0 takes the DIN 1045 indices as the indices in force.
  WSM_Projekt p;
  Init_Projekt(&p);
  p.Stahlbetonnorm = 0;
  p.Betonklasse_DIN1045 = 3;
  // Differs from the DIN 1045 index 3, so the result shows which of the two was used.
  p.Betonklasse = 25;
  // Assigning the fields leaves the material record as Init_Projekt filled it, with index 8; this
  // call derives it again from the code and indices.
  Update_Werkstoffe(&p);
  EXPECT_EQ(p.Werkstoffe.Betonklasse, 3);
  EXPECT_EQ(std::strncmp(p.Werkstoffe.Beton.name, "B45", 3), 0);
  Free_Projekt_Listen(&p);
}

TEST(ErddruckLastfaelle, FreeReleasesEverythingAndIsSafeOnEmptyAndFreedSets) {
  Erddruck_Lastfaelle e;
  // The release reads the pointers and counts, so a set has to be zeroed before its first use.
  std::memset(&e, 0, sizeof e);
  Free_Erddruck_Lastfaelle(&e);
  Free_Erddruck_Lastfaelle(&e);
  EXPECT_EQ(e.n_erde, 0);

  // Taken as a baseline, so the test compares differences and does not depend on blocks that are
  // already allocated.
  const int before = Get_Alloc_Count();
  e.n_erde = 2;
  e.n_luft = 1;
  auto doubles = [](int n) { return static_cast<double*>(Alloc_Zeroed_Block(n * (int)sizeof(double))); };
  // Zeroed, so entries that are not filled in below are null pointers.
  e.namen_erde = static_cast<char**>(Alloc_Zeroed_Block(2 * (int)sizeof(char*)));
  e.namen_erde[0] = Dup_String("Eigengewicht");  // the second name is missing
  e.profile_erde = static_cast<Erddruck_Profil*>(Alloc_Zeroed_Block(2 * (int)sizeof(Erddruck_Profil)));
  // Only the second profile is created; the first stays all zero, and the release has to cope with
  // both.
  Create_Erddruck_Profil(&e.profile_erde[1], 1, 1, 2, nullptr);
  e.abschnitte_erde = static_cast<Erddruck_Abschnitt**>(Alloc_Zeroed_Block(2 * (int)sizeof(void*)));
  e.anzahl_abschnitte_erde = static_cast<std::int32_t*>(Alloc_Zeroed_Block(2 * (int)sizeof(std::int32_t)));
  e.abschnitte_erde[0] = static_cast<Erddruck_Abschnitt*>(Alloc_Block(nullptr, 3 * (int)sizeof(Erddruck_Abschnitt), 0));
  Init_Erddruck_Abschnitte(3, e.abschnitte_erde[0]);
  // The deepest block of the set: it is reached through the section list of case 0, its last
  // section and that section's first source text.
  e.abschnitte_erde[0][2].quellen[0] = Dup_String("K_agh = ...");
  // The list carries no length of its own, so this count has to match the three sections
  // allocated. Case 1 keeps a null list and count 0.
  e.anzahl_abschnitte_erde[0] = 3;
  e.hilfsabschnitte_erde = static_cast<Erddruck_Abschnitt*>(Alloc_Block(nullptr, (int)sizeof(Erddruck_Abschnitt), 0));
  Init_Erddruck_Abschnitte(1, e.hilfsabschnitte_erde);
  e.anzahl_hilfsabschnitte_erde = 1;
  // Only some of the ordinate arrays are allocated; eh_erde and y_erde stay null.
  e.ev_erde = doubles(2);
  e.z_erde = doubles(2);
  e.namen_luft = static_cast<char**>(Alloc_Zeroed_Block((int)sizeof(char*)));
  e.namen_luft[0] = Dup_String("Erdwiderstand");
  e.eh_luft = doubles(1);
  // Without this, the balance below would also hold if the counter never moved.
  ASSERT_GT(Get_Alloc_Count(), before);

  Free_Erddruck_Lastfaelle(&e);
  // A higher count means a block was left behind, a lower one that more was released than this
  // test allocated.
  EXPECT_EQ(Get_Alloc_Count(), before);
  EXPECT_EQ(e.n_erde, 0);
  EXPECT_EQ(e.n_luft, 0);
  EXPECT_EQ(e.namen_erde, nullptr);
  EXPECT_EQ(e.profile_erde, nullptr);
  EXPECT_EQ(e.abschnitte_erde, nullptr);
  EXPECT_EQ(e.anzahl_abschnitte_erde, nullptr);
  EXPECT_EQ(e.hilfsabschnitte_erde, nullptr);
  EXPECT_EQ(e.anzahl_hilfsabschnitte_erde, 0);
  EXPECT_EQ(e.ev_erde, nullptr);
  EXPECT_EQ(e.eh_luft, nullptr);
  // The first release left null pointers and zero counts, so another one must not move the
  // counter.
  Free_Erddruck_Lastfaelle(&e);
  EXPECT_EQ(Get_Alloc_Count(), before);
}
