// Bringing a section up to date: limit strains, the reference system and its
// inverse, the state flags of the preparation, the cut laws, the group scan
// and the current section.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "stelvo/zelkextr/xmasque.h"
#include "stelvo/zelkextr/xmasque_ebene.h"
#include "stelvo/zelkextr/xmasque_gesetz.h"
#include "stelvo/zelkextr/xmasque_prepare.h"

namespace {

constexpr double PI = std::numbers::pi;

Spannungsdehnungslinie* Klon(const char* name) {
  return Clone_Spannungsdehnungslinie(Find_Standard_Spannungsdehnungslinie(name));
}

Querschnitt* Mit_Linien(std::vector<const char*> namen) {
  Querschnitt* qs = Create_Querschnitt(1, 0);
  for (const char* n : namen) Add_Spannungsdehnungslinie(qs, Klon(n));
  return qs;
}

double Sigma(const Spannungsdehnungslinie* l, double eps) {
  double s = 0;
  Calc_Gesetz_Spannung(l, eps, &s, nullptr);
  return s;
}

TEST(Dehnungsgrenzen, ConcreteSteelMixedAndEmpty) {
  struct Fall {
    std::vector<const char*> linien;
    Dehnungsgrenzen erwartet;
  } faelle[] = {
      {{"B25"}, {-3.5, -2, -3.5, -2}},
      {{"BSt 500 SA"}, {-25, 25, -25, 25}},
      {{"B25", "BSt 500 S"}, {-3.5, -2, -5, 5}},
      // The smallest limit and the largest strain at the strength of all concrete lines.
      {{"C100/115", "C55/67", "B25", "BSt 500 SA", "BSt 420 S"}, {-3.5, -2, -25, 25}},
      {{}, {0, 0, 0, 0}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.linien.size());
    Querschnitt* qs = Mit_Linien(f.linien);
    for (double& w : qs->weitere) w = 7;
    EXPECT_EQ(Calc_Dehnungsgrenzen(qs), 1);
    EXPECT_EQ(qs->grenzen.eps_cu, f.erwartet.eps_cu);
    EXPECT_EQ(qs->grenzen.eps_c2, f.erwartet.eps_c2);
    EXPECT_EQ(qs->grenzen.eps_su_druck, f.erwartet.eps_su_druck);
    EXPECT_EQ(qs->grenzen.eps_su, f.erwartet.eps_su);
    EXPECT_EQ(qs->zustand, QS_GRENZEN_GUELTIG);
    for (double w : qs->weitere) EXPECT_EQ(w, 0.0);
    Destroy_Querschnitt(qs);
  }
}

TEST(Bezugssystem, ApplyInverseAndRoundTrips) {
  Querschnitt* qs = Create_Querschnitt(1, 0);
  Querschnittsknoten* a = Create_Querschnittsknoten(1, 1, 3);
  Querschnittsknoten* b = Create_Querschnittsknoten(2, 2, 2);
  Add_Querschnittsknoten(qs, a);
  Add_Querschnittsknoten(qs, b);
  // Origin (1, 2), axes turned by 90 degrees: (1, 3) lies on the new y axis at 1.
  Set_Bezugssystem(qs, 1, 2, PI / 2, 0);
  EXPECT_EQ(Apply_Bezugssystem(qs), 1);
  EXPECT_NEAR(a->yT, 1, 1e-15);
  EXPECT_NEAR(a->zT, 0, 1e-15);
  EXPECT_NEAR(b->yT, 0, 1e-15);
  EXPECT_NEAR(b->zT, -1, 1e-15);
  EXPECT_EQ(a->y, 1.0);  // the entered coordinates stay
  EXPECT_TRUE(qs->zustand & QS_BEZUG_ANGEWANDT);
  EXPECT_EQ(qs->angewandt.alpha, PI / 2);

  // The inverse of (1, 2, 90 degrees) is (-2, 1, -90 degrees).
  Bezugssystem s{1, 2, PI / 2}, inv{};
  Copy_Bezugssystem(&s, &inv, 1);
  EXPECT_NEAR(inv.y0, -2, 1e-15);
  EXPECT_NEAR(inv.z0, 1, 1e-15);
  EXPECT_EQ(inv.alpha, -PI / 2);
  // Only the angle is negated about the origin (no -0.0 offsets).
  Bezugssystem o{0, 0, 0.3};
  Copy_Bezugssystem(&o, &o, 1);
  EXPECT_EQ(o.alpha, -0.3);
  EXPECT_FALSE(std::signbit(o.y0));
  EXPECT_FALSE(std::signbit(o.z0));

  // Transformed coordinates taken through the inverse system come back.
  Bezugssystem schief{0.7, -1.3, 0.45};
  Set_Bezugssystem_From(qs, &schief, 0);
  Apply_Bezugssystem(qs);
  Querschnitt* zurueck = Create_Querschnitt(2, 0);
  Querschnittsknoten* t = Create_Querschnittsknoten(3, a->yT, a->zT);
  Add_Querschnittsknoten(zurueck, t);
  Set_Bezugssystem_From(zurueck, &schief, 1);
  Apply_Bezugssystem(zurueck);
  EXPECT_NEAR(t->yT, 1, 1e-14);
  EXPECT_NEAR(t->zT, 3, 1e-14);
  Set_Bezugssystem(zurueck, 0.7, -1.3, 0.45, 1);  // the same from three doubles
  Bezugssystem erwartet{};
  Copy_Bezugssystem(&schief, &erwartet, 1);
  EXPECT_EQ(zurueck->bezugssystem.y0, erwartet.y0);
  EXPECT_EQ(zurueck->bezugssystem.alpha, -0.45);
  Destroy_Querschnitt(zurueck);
  Destroy_Querschnitt(qs);
}

TEST(Bezugssystem, PreStrainPlaneSeenFromAnotherSystem) {
  const Vordehnungsebene v{0.3, 0.2, -0.1, VORDEHNUNG_AKTIV | 0x5};
  const double y0 = 0.7, z0 = -1.3, alpha = 0.45;
  Vordehnungsebene w{};
  ASSERT_EQ(Transform_Vordehnungsebene(&v, y0, z0, alpha, &w), 1);
  EXPECT_EQ(w.flags, v.flags);
  EXPECT_NEAR(w.eps0, 0.3 + 0.7 * 0.2 + 1.3 * 0.1, 1e-15);  // the value at (y0, z0)
  // The plane has the same value at a point in either system.
  const double y = 2.5, z = 0.4;
  const double c = std::cos(alpha), s = std::sin(alpha);
  const double yT = c * (y - y0) + s * (z - z0), zT = c * (z - z0) - s * (y - y0);
  EXPECT_NEAR(w.eps0 + w.ky * yT + w.kz * zT, v.eps0 + v.ky * y + v.kz * z, 1e-14);
  // And the inverse system brings it back.
  Bezugssystem inv{};
  Bezugssystem sys{y0, z0, alpha};
  Copy_Bezugssystem(&sys, &inv, 1);
  Vordehnungsebene r{};
  Transform_Vordehnungsebene(&w, inv.y0, inv.z0, inv.alpha, &r);
  EXPECT_NEAR(r.eps0, v.eps0, 1e-14);
  EXPECT_NEAR(r.ky, v.ky, 1e-14);
  EXPECT_NEAR(r.kz, v.kz, 1e-14);
  // A missing source zeroes the target.
  EXPECT_EQ(Transform_Vordehnungsebene(nullptr, 1, 1, 1, &r), 0);
  EXPECT_EQ(r.eps0, 0.0);
  EXPECT_EQ(r.flags, 0u);
}

struct Abschnitt_Querschnitt {
  Querschnitt* qs = Create_Querschnitt(1, 0);
  Querschnittsknoten* k = Create_Querschnittsknoten(1, 2, 3);
  Spannungsdehnungslinie* beton = Klon("B25");
  Spannungsdehnungslinie* stahl = Klon("BSt 500 SA");
  Querschnittsgruppe* g = Create_Querschnittskreis(1, beton, k, 1);
  Abschnitt_Querschnitt() {
    Add_Querschnittsknoten(qs, k);
    Add_Spannungsdehnungslinie(qs, beton);
    Add_Spannungsdehnungslinie(qs, stahl);
    Add_Querschnittsgruppe(qs, g);
  }
  ~Abschnitt_Querschnitt() { Destroy_Querschnitt(qs); }
};

TEST(Prepare, DoesOnlyWhatItsFlagsAsk) {
  Abschnitt_Querschnitt a;
  Querschnitt* qs = a.qs;
  Set_Bezugssystem(qs, 1, 1, 0, 0);
  ASSERT_EQ(Prepare_Querschnitt(qs, 0), 1);
  const unsigned bereit = QS_BEZUG_ANGEWANDT | QS_GRENZEN_GUELTIG | QS_GESETZE_BEREIT | QS_GRUPPEN_GEPRUEFT;
  EXPECT_EQ(qs->zustand, bereit);
  EXPECT_EQ(a.k->yT, 1.0);
  EXPECT_EQ(a.beton->segmentzahl, 3);
  EXPECT_EQ(qs->grenzen.eps_cu, -3.5);

  // A second call changes nothing: tampered results stay as they are.
  a.beton->segmentzahl = 0;
  qs->grenzen.eps_cu = 99;
  a.k->yT = 42;
  ASSERT_EQ(Prepare_Querschnitt(qs, 0), 1);
  EXPECT_EQ(a.beton->segmentzahl, 0);
  EXPECT_EQ(qs->grenzen.eps_cu, 99.0);
  EXPECT_EQ(a.k->yT, 42.0);
  EXPECT_EQ(qs->zustand, bereit);

  // A moved node stays stale without a mask, is taken with mask 0x1.
  Set_Querschnittsknoten(a.k, 5, 5);
  Prepare_Querschnitt(qs, 0);
  EXPECT_EQ(a.k->yT, 42.0);
  Prepare_Querschnitt(qs, QS_BEZUG_ANGEWANDT);
  EXPECT_EQ(a.k->yT, 4.0);
  EXPECT_EQ(qs->grenzen.eps_cu, 99.0);
  // A changed reference system is applied without a mask.
  Set_Bezugssystem(qs, 2, 1, 0, 0);
  Prepare_Querschnitt(qs, 0);
  EXPECT_EQ(a.k->yT, 3.0);
  EXPECT_EQ(a.k->zT, 4.0);

  // Options: the same ones change nothing, new ones re-prepare the laws and clear the hull flag.
  qs->zustand |= QS_HUELLE_GUELTIG | QS_GETEILT | QS_HUELLGRENZEN;
  Set_Gesetzoptionen(qs, nullptr);
  EXPECT_TRUE(qs->zustand & QS_GESETZE_BEREIT);
  Gesetzoptionen reg{GESETZ_REGULARISIERT, 0.001};
  Set_Gesetzoptionen(qs, &reg);
  EXPECT_FALSE(qs->zustand & QS_GESETZE_BEREIT);
  Gesetzoptionen gelesen{};
  Get_Gesetzoptionen(qs, &gelesen);
  EXPECT_EQ(gelesen.flags, GESETZ_REGULARISIERT);
  EXPECT_EQ(gelesen.wert, 0.001);
  ASSERT_EQ(Prepare_Querschnitt(qs, 0), 1);
  EXPECT_EQ(a.beton->segmentzahl, 4);
  EXPECT_EQ(a.stahl->segmentzahl, 5);
  EXPECT_FALSE(qs->zustand & QS_HUELLE_GUELTIG);
  EXPECT_TRUE(qs->zustand & QS_GETEILT);
  EXPECT_TRUE(qs->zustand & QS_HUELLGRENZEN);
  EXPECT_EQ(qs->grenzen.eps_cu, 99.0);  // limits were not asked for

  // New values through the section clear the law flag; the full mask redoes all.
  Gesetzwerte w = a.beton->werte;
  w.epsV = 0.2;
  Set_Spannungsdehnungslinie_Werte(qs, a.beton, &w);
  EXPECT_FALSE(qs->zustand & QS_GESETZE_BEREIT);
  Prepare_Querschnitt(qs, 0xFFFFFFFF);
  EXPECT_EQ(qs->grenzen.eps_cu, -3.5);
  EXPECT_TRUE(qs->zustand & QS_LINIEN_VORDEHNUNG);
  EXPECT_TRUE(qs->zustand & QS_GETEILT);  // the mask reaches only 0x10007
  // Switching the lines' pre-strain off clears the note again.
  Gesetzoptionen ohne{GESETZ_OHNE_VORDEHNUNG, 0};
  Set_Gesetzoptionen(qs, &ohne);
  Prepare_Querschnitt(qs, 0);
  EXPECT_FALSE(qs->zustand & QS_LINIEN_VORDEHNUNG);
}

TEST(Prepare, InvalidateAndHullFlags) {
  Abschnitt_Querschnitt a;
  Querschnitt* qs = a.qs;
  qs->zustand = 0xFFFFFFFF;
  EXPECT_EQ(Invalidate_Querschnitt(qs, 0xFFFFFFFF), 1);
  EXPECT_EQ(qs->zustand, 0xFFFFFFFF & ~0x10007u);
  qs->zustand = QS_HUELLE_GUELTIG;
  EXPECT_EQ(Set_Querschnitt_Hullgrenzen(qs, 1), 0);
  EXPECT_EQ(qs->zustand, QS_HUELLGRENZEN);
  qs->zustand |= QS_HUELLE_GUELTIG;
  EXPECT_EQ(Set_Querschnitt_Hullgrenzen(qs, 0), 1);
  EXPECT_EQ(qs->zustand, 0u);
  EXPECT_EQ(Prepare_Querschnitt(nullptr, 0), 0);
}

TEST(Prepare, PartsOfTheLaws) {
  Abschnitt_Querschnitt a;
  // Part 1 keeps the tension side: the leading segments up to 0 become empty
  // segments (bound 0 included), so no strain up to 0 carries stress.
  EXPECT_EQ(Prepare_Querschnitt_Gesetze_Teil(a.qs, 1), 1);
  EXPECT_TRUE(a.qs->zustand & QS_GESETZE_BEREIT);
  EXPECT_EQ(a.beton->segmentzahl, 3);
  EXPECT_EQ(a.beton->segmente[0].form, -1);
  EXPECT_EQ(a.beton->segmente[0].eps_bis, 0.0);
  EXPECT_EQ(a.beton->segmente[1].form, -1);
  EXPECT_EQ(Sigma(a.beton, -1), 0.0);
  EXPECT_EQ(Sigma(a.stahl, -5), 0.0);
  EXPECT_EQ(Sigma(a.stahl, -1), 0.0);
  EXPECT_EQ(Sigma(a.stahl, 1), 200000.0);
  EXPECT_EQ(Sigma(a.stahl, 5), 500000.0);
  // Part 2 keeps the compression side: from the end, every segment above 0 goes.
  EXPECT_EQ(Prepare_Querschnitt_Gesetze_Teil(a.qs, 2), 1);
  EXPECT_EQ(a.stahl->segmente[0].form, 0);
  EXPECT_EQ(a.stahl->segmente[1].form, -1);
  EXPECT_EQ(Sigma(a.beton, -1), -13125.0);
  EXPECT_EQ(Sigma(a.stahl, -5), -500000.0);
  EXPECT_EQ(Sigma(a.stahl, 1), 0.0);
  EXPECT_EQ(Sigma(a.stahl, 30), 0.0);
  // Any other part keeps all.
  EXPECT_EQ(Prepare_Querschnitt_Gesetze_Teil(a.qs, 3), 1);
  EXPECT_EQ(Sigma(a.stahl, -1), -200000.0);
  EXPECT_EQ(Sigma(a.stahl, 5), 500000.0);
  EXPECT_EQ(Prepare_Querschnitt_Gesetze(a.qs), 1);
  EXPECT_EQ(Prepare_Querschnitt_Gesetze_Teil(nullptr, 1), 0);
}

TEST(Prepare, GroupPreStrainScan) {
  Abschnitt_Querschnitt a;
  Set_Kontext_Flags(0x5);
  EXPECT_EQ(Check_Gruppen_Vordehnung(a.qs), 1);
  EXPECT_EQ(a.qs->zustand, QS_GRUPPEN_GEPRUEFT);
  // An active plane is found whatever the context flags; they are restored.
  a.g->vordehnung = Vordehnungsebene{0.1, 0, 0, VORDEHNUNG_AKTIV};
  Check_Gruppen_Vordehnung(a.qs);
  EXPECT_EQ(a.qs->zustand, QS_GRUPPEN_GEPRUEFT | QS_GRUPPEN_VORDEHNUNG);
  EXPECT_EQ(Get_Kontext_Flags(), 0x5u);
  EXPECT_EQ(Has_Gruppen_Vordehnung(a.qs), 0);  // the context does not let it act
  Set_Kontext_Flags(KONTEXT_GRUPPEN_VORDEHNUNG);
  EXPECT_EQ(Has_Gruppen_Vordehnung(a.qs), 1);
  // Without its active bit the plane does not count; the scan clears the note.
  a.g->vordehnung.flags = 0;
  Check_Gruppen_Vordehnung(a.qs);
  EXPECT_EQ(a.qs->zustand, QS_GRUPPEN_GEPRUEFT);
  EXPECT_EQ(Has_Gruppen_Vordehnung(a.qs), 0);
  // Prepare scans only while 0x10000 is clear.
  a.g->vordehnung.flags = VORDEHNUNG_AKTIV;
  Prepare_Querschnitt(a.qs, 0);
  EXPECT_FALSE(a.qs->zustand & QS_GRUPPEN_VORDEHNUNG);
  Prepare_Querschnitt(a.qs, QS_GRUPPEN_GEPRUEFT);
  EXPECT_TRUE(a.qs->zustand & QS_GRUPPEN_VORDEHNUNG);
  Set_Kontext_Flags(0);
}

TEST(AktuellerQuerschnitt, SetReplaceAndClear) {
  const Aktueller_Querschnitt* akt = Get_Aktueller_Querschnitt();
  EXPECT_EQ(akt->gesetzt, 0);
  EXPECT_EQ(akt->koordinaten_direkt, 1);
  EXPECT_EQ(Clear_Aktueller_Querschnitt(), 0);
  Querschnitt* a = Create_Querschnitt(1, 0);
  Querschnitt* b = Create_Querschnitt(2, 0);
  EXPECT_EQ(Set_Aktueller_Querschnitt(nullptr, nullptr, nullptr, a, 0, 0), 1);
  EXPECT_EQ(akt->querschnitt, a);
  EXPECT_EQ(akt->gesetzt, 1);
  EXPECT_EQ(akt->koordinaten_direkt, 0);
  EXPECT_EQ(Set_Aktueller_Querschnitt(nullptr, nullptr, nullptr, b, 1, 0), 1);
  EXPECT_EQ(akt->querschnitt, b);
  EXPECT_EQ(akt->koordinaten_direkt, 1);
  // Without a section: only the replace flag clears the current one.
  EXPECT_EQ(Set_Aktueller_Querschnitt(nullptr, nullptr, nullptr, nullptr, 1, 0), 0);
  EXPECT_EQ(akt->querschnitt, b);
  EXPECT_EQ(Set_Aktueller_Querschnitt(nullptr, nullptr, nullptr, nullptr, 1, 1), 0);
  EXPECT_EQ(akt->gesetzt, 0);
  EXPECT_EQ(akt->querschnitt, nullptr);
  Set_Aktueller_Querschnitt(nullptr, nullptr, nullptr, a, 2, 1);
  EXPECT_EQ(akt->koordinaten_direkt, 0);
  EXPECT_EQ(Clear_Aktueller_Querschnitt(), 1);
  EXPECT_EQ(Clear_Aktueller_Querschnitt(), 0);
  // Clearing forgets the section; it still belongs to its creator.
  Destroy_Querschnitt(a);
  Destroy_Querschnitt(b);
}

}  // namespace
