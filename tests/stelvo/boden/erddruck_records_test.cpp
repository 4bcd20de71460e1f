// Earth-pressure records: defaults, copies with and without hooks, release,
// sections owning their citation texts; edition switch and small services.
#include "stelvo/boden/erddruck_records.h"
#include "stelvo/boden/erddruck_verteilung.h"
#include "stelvo/core/alloc.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(ErddruckRecords, LayerAndProfileDefaults) {
  Erddruck_Schicht s;
  // Set to a foreign value first, so the 0 expected below proves that Init clears the word.
  s.benutzerdaten = 99;
  Init_Erddruck_Schicht(&s, nullptr);
  EXPECT_EQ(30.0, s.phi);
  EXPECT_EQ(20.0, s.gamma);
  EXPECT_EQ(10.0, s.gamma_auftrieb);
  EXPECT_EQ(2.0 / 3.0, s.delta_a_phi);
  EXPECT_EQ(2.0 / 3.0, s.delta_p_phi);
  EXPECT_EQ(99.0, s.delta_p_max);
  EXPECT_EQ(0.5, s.k0_vorgabe);
  EXPECT_EQ(1, s.unterteilung);
  EXPECT_EQ(0, s.benutzerdaten);

  Erddruck_Profil p{};
  Create_Erddruck_Profil(&p, 0, 0, 0, nullptr);
  EXPECT_EQ(nullptr, p.auflasten);
  EXPECT_EQ(nullptr, p.gelaende);
  EXPECT_EQ(nullptr, p.schichten);
  EXPECT_EQ(100.0, p.z_wasser);
  EXPECT_EQ(19.0, p.ueberlagerung_wichte);
  EXPECT_EQ(1, p.k0_begrenzen);
  EXPECT_EQ(2, p.breite_verfahren);
  EXPECT_EQ(30.0, p.phi_grenz);
  Erddruck_Profil q{};
  Create_Erddruck_Profil(&q, 0, 0, 0, nullptr);
  // Taken after both profiles were created. Since the count is unchanged once both are freed,
  // creating profiles without records allocates nothing, and neither does copying them.
  const int vorher = Get_Alloc_Count();
  Copy_Erddruck_Profil(&q, &p);  // touches no record
  Free_Erddruck_Profil(&q);
  Free_Erddruck_Profil(&p);
  EXPECT_EQ(vorher, Get_Alloc_Count());
}

namespace {
// Counts the hook calls. It sits at namespace scope because a plain function pointer cannot carry
// state of its own.
int kopien = 0;
int Schicht_Copy(Erddruck_Schicht *d, const Erddruck_Schicht *s) {
  ++kopien;
  // Adds 1 so that a word passed through the hook differs from one copied unchanged.
  d->benutzerdaten = s->benutzerdaten + 1;
  return 0;
}
}  // namespace

TEST(ErddruckRecords, CopyUsesHooksOrClearsTheUserWord) {
  // The three counts are surcharges, terrain records and layers, in that order.
  Erddruck_Profil src{};
  Create_Erddruck_Profil(&src, 1, 1, 2, nullptr);
  src.auflasten[0].benutzerdaten = 5;
  src.auflasten[0].wert_4 = 12.0;
  src.gelaende[0].benutzerdaten = 6;
  src.schichten[1].benutzerdaten = 7;
  src.schichten[1].phi = 35.0;
  src.benutzerdaten = 8;
  src.z_wasser = 2.5;
  src.norm = 1;
  Erddruck_Profil dst{};
  // The target has more layers than the source and no surcharge or terrain record, so the copy
  // must both shrink and create arrays.
  Create_Erddruck_Profil(&dst, 0, 0, 3, nullptr);
  Copy_Erddruck_Profil(&dst, &src);
  EXPECT_EQ(2, dst.anzahl_schichten);
  EXPECT_EQ(35.0, dst.schichten[1].phi);
  EXPECT_EQ(12.0, dst.auflasten[0].wert_4);
  EXPECT_EQ(2.5, dst.z_wasser);
  EXPECT_EQ(1, dst.norm);
  // Without hooks the copy takes over the plain values but sets every user word to 0, so two
  // profiles never share a word whose owner is unknown.
  EXPECT_EQ(0, dst.auflasten[0].benutzerdaten);
  EXPECT_EQ(0, dst.gelaende[0].benutzerdaten);
  EXPECT_EQ(0, dst.schichten[1].benutzerdaten);
  EXPECT_EQ(0, dst.benutzerdaten);

  Erddruck_Ops ops;
  Init_Erddruck_Ops(&ops);
  // Only the layer hook is set; the other entries keep what Init_Erddruck_Ops put there.
  ops.schicht_copy = Schicht_Copy;
  src.ops = &ops;
  kopien = 0;
  Copy_Erddruck_Profil(&dst, &src);
  // One call for each of the two layers. The word of the second becomes 7 + 1 = 8.
  EXPECT_EQ(2, kopien);
  EXPECT_EQ(8, dst.schichten[1].benutzerdaten);
  EXPECT_EQ(&ops, dst.ops);
  // The target shares the pointer to ops rather than owning a copy, so the local ops has to
  // outlive its use through dst.
  src.ops = nullptr;
  Free_Erddruck_Profil(&src);
  Free_Erddruck_Profil(&dst);
}

TEST(ErddruckRecords, SectionsOwnOneCopyOfEachText) {
  Erddruck_Abschnitt a[2];
  Init_Erddruck_Abschnitte(2, a);
  EXPECT_EQ(-1, a[0].schicht);
  EXPECT_EQ(-1.0, a[0].faktor);
  EXPECT_EQ(-1.0, a[0].k_min);
  EXPECT_EQ(1.0, a[0].beta_faktor);
  EXPECT_EQ(1.0, a[1].l_c_unten);
  a[0].quellen[0] = Dup_String("Gl.(7)");
  a[0].quellen[9] = Dup_String("Quelle");
  a[0].e_h_unten = 3.5;
  // This count already includes the two texts of a[0].
  const int vorher = Get_Alloc_Count();
  Copy_Erddruck_Abschnitt(&a[1], &a[0]);
  // Copying a second time onto the same target must release the texts of the first copy; otherwise
  // the count would rise by 4 instead of 2.
  Copy_Erddruck_Abschnitt(&a[1], &a[0]);
  EXPECT_EQ(vorher + 2, Get_Alloc_Count());
  EXPECT_NE(a[0].quellen[0], a[1].quellen[0]);
  EXPECT_STREQ("Quelle", a[1].quellen[9]);
  EXPECT_EQ(nullptr, a[1].quellen[3]);
  EXPECT_EQ(3.5, a[1].e_h_unten);
  Free_Erddruck_Abschnitt(&a[1]);
  Free_Erddruck_Abschnitt(&a[0]);
  // Two below the starting value, because a[0] has given up its own texts as well.
  EXPECT_EQ(vorher - 2, Get_Alloc_Count());
  EXPECT_EQ(nullptr, a[0].quellen[0]);

  Erddruck_Abschnitt *liste = nullptr;
  Erddruck_Abschnitt q[1];
  Init_Erddruck_Abschnitte(1, q);
  q[0].z_unten = 2.0;
  // Append takes the old count and returns the new one. It starts from a null list, which it
  // allocates itself.
  EXPECT_EQ(1, Append_Erddruck_Abschnitt_Kopien(0, &liste, 1, q));
  // The sections of a are usable after their release: the text pointers are null and the numbers,
  // such as 3.5, remain.
  EXPECT_EQ(3, Append_Erddruck_Abschnitt_Kopien(1, &liste, 2, a));
  EXPECT_EQ(2.0, liste[0].z_unten);
  EXPECT_EQ(3.5, liste[1].e_h_unten);
  // Each element releases its own texts before the array itself is freed; the reverse order would
  // lose the pointers to them.
  for (int i = 0; i < 3; ++i) Free_Erddruck_Abschnitt(&liste[i]);
  Free_And_Null(&liste);
}

TEST(ErddruckRecords, ExtensionDefaults) {
  Erddruck_Verdichtung v;
  Init_Erddruck_Verdichtung(&v);
  // Both extensions start switched off; the remaining defaults are the values they begin with once
  // switched on.
  EXPECT_EQ(0, v.ein);
  EXPECT_EQ(1.0, v.faktor);
  EXPECT_EQ(1, v.art);
  EXPECT_EQ(25.0, v.e_verdichtung);
  EXPECT_EQ(2.0, v.tiefe);
  EXPECT_EQ(40.0, v.e_grenz);
  Erddruck_Umlagerung u;
  Init_Erddruck_Umlagerung(&u);
  EXPECT_EQ(0, u.ein);
  EXPECT_EQ(0.5, u.anteil);
}

TEST(ErddruckDienste, EditionSwitchAndAngleDivision) {
  // Years other than 2021 are stored as 0, and the setter returns the stored value, not its
  // argument.
  EXPECT_EQ(0, Set_Erddruck_Normjahr(2017));
  EXPECT_EQ(0, Get_Erddruck_Normjahr());
  EXPECT_EQ(2021, Set_Erddruck_Normjahr_2021());
  EXPECT_EQ(2021, Get_Erddruck_Normjahr());
  EXPECT_EQ(2021, Set_Erddruck_Normjahr(2021));
  // Puts the shared switch back to 0, so later tests in the same program do not run with the 2021
  // setting.
  EXPECT_EQ(0, Set_Erddruck_Normjahr(0));
  const double rad = 0.017453292519943295;
  // With 1 as second argument the angles add up, 30 + (-10) = 20; with 0 they are subtracted, 30 -
  // (-10) = 40.
  EXPECT_DOUBLE_EQ(1.0 / std::cos(20 * rad), Div_Cos_Winkeldifferenz(1, 1, 30, -10));
  EXPECT_DOUBLE_EQ(2.0 / std::cos(40 * rad), Div_Cos_Winkeldifferenz(2, 0, 30, -10));
}

TEST(ErddruckDienste, WallFrictionOfALayer) {
  Erddruck_Schicht s;
  Init_Erddruck_Schicht(&s, nullptr);
  s.phi = 36.0;
  // The default ratio 2/3 applies to both sides: 2/3 * 36 = 24.
  EXPECT_DOUBLE_EQ(24.0, Calc_Erddruck_Wandreibung(1, &s));
  EXPECT_DOUBLE_EQ(24.0, Calc_Erddruck_Wandreibung(0, &s));
  s.rauigkeit_p = 1;
  // These values fit phi - 2.5 with an upper bound of 27.5: 36 gives 33.5 and is cut to 27.5,
  // while 28 gives 25.5. The maximum of 20 set next then lowers that.
  EXPECT_EQ(27.5, Calc_Erddruck_Wandreibung(0, &s));
  s.phi = 28.0;
  EXPECT_EQ(25.5, Calc_Erddruck_Wandreibung(0, &s));
  s.delta_p_max = 20.0;
  EXPECT_EQ(20.0, Calc_Erddruck_Wandreibung(0, &s));
  s.delta_p_abstand = 10.0;
  // The distance replaces 2.5: 28 - 10 = 18, which is below the maximum of 20.
  EXPECT_EQ(18.0, Calc_Erddruck_Wandreibung(0, &s));
  // A given value overrides ratio, roughness and maximum on both sides. Zero counts as given, so
  // "not given" needs a negative number.
  s.delta_vorgabe = 0.0;  // given (not negative)
  EXPECT_EQ(0.0, Calc_Erddruck_Wandreibung(0, &s));
  EXPECT_EQ(0.0, Calc_Erddruck_Wandreibung(1, &s));
}
