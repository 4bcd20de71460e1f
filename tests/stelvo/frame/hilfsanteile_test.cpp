// The example wall with 7, 9 and 12 parts of variable loads that may help
// (vertical and horizontal parts of loads on the stem, upwards and
// downwards, towards the soil and the air side, and the weight on the heel
// of a split load on the terrain), under each geotechnical code: every
// check that chooses the worst arrangement of the parts gets from the
// search the ratio that trying every arrangement gives.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "stelvo/wall/nachweis_eintraege.h"
#include "stelvo/wall/nachweis_lauf.h"
#include "tests/support/beispielwand.h"
#include "tests/support/scratch_file.h"

namespace {

// The stem loads: load i vertical Pz[i] (negative lifts) and horizontal
// Py[i] (positive towards the soil) at z[i] cm below the crest.
struct Wand {
  std::vector<double> Pz, Py, z;
  bool teilung;  // and a split load on the terrain behind the wall
};

void Lasten(WSM_Projekt* p, const Wand& w) {
  const int n = static_cast<int>(w.Pz.size());
  p->Anzahl_Linienlasten = Resize_Linienlasten(n, &p->Linienlasten);
  for (int i = 0; i < n; ++i) {
    WSM_Linienlast& l = p->Linienlasten[i];
    Init_Linienlast(&l);
    std::snprintf(l.Name, LAST_NAME, "Kopf %d", i + 1);
    l.Pz = w.Pz[i], l.Py = w.Py[i], l.z = w.z[i];
  }
  if (!w.teilung) {
    p->Anzahl_Flaechenlasten = 0;
    return;
  }
  WSM_Flaechenlast& f = beispielwand::Eine_Flaechenlast(p, "Streifen");
  f.Lastoptionen = 1 | 2;  // its figure is split where unfavourable
  f.q = 25.0, f.ya = 20.0, f.l = 120.0, f.Laenge_gegeben = 1;
}

// The combinations of check `typ`: the permanent loads alone, and with
// every variable load, the first leading (1.5) and the others accompanying
// (1.05), so that their design and characteristic parts differ in
// proportion.
void Eintrag(WSM_Projekt* p, int typ) {
  const double g = beispielwand::Gamma_G(p->Grundbaunorm, typ);
  const bool teil = p->Grundbaunorm != 0 && g != 1.0;
  Free_Nachweis_Ergebnis(p, typ);
  Create_Nachweis_Ergebnis(p, typ, 2);
  for (int k = 0; k < 2; ++k) {
    int pos = 0;
    Add_Lastfall_Nachweis_Lastkollektiv(typ, p, 0, k, pos++, k, LFA_EIGENGEWICHT_WAND, 1.0, g, nullptr,
                                        LF_EIGENGEWICHT_WAND, nullptr);
    Add_Lastfall_Nachweis_Lastkollektiv(typ, p, 0, k, pos++, k, LFA_EIGENGEWICHT_BODEN, 1.0, g, nullptr,
                                        LF_EIGENGEWICHT_BODEN, nullptr);
    if (k == 0) continue;
    int v = 0;
    const auto q = [&]() { return !teil ? 1.0 : v++ == 0 ? 1.5 : 1.05; };
    for (int i = 0; i < p->Anzahl_Linienlasten; ++i)
      Add_Lastfall_Nachweis_Lastkollektiv(typ, p, 0, k, pos++, k, LFA_FLAECHENLAST, 1.0, q(), &p->Linienlasten[i],
                                          LF_FLAECHENLAST_BASIS + i, nullptr);
    for (int i = 0; i < p->Anzahl_Flaechenlasten; ++i)
      Add_Lastfall_Nachweis_Lastkollektiv(typ, p, 0, k, pos++, k, LFA_LINIENLAST, 1.0, q(), &p->Flaechenlasten[i],
                                          LF_LINIENLAST_BASIS + i, nullptr);
  }
}

// The ratios of check `typ` over its combinations after a run; `ohne`
// counts the combinations that leave a part out.
std::vector<double> Quoten(WSM_Projekt* p, int typ, bool alle, int* ohne) {
  Eintrag(p, typ);
  Install_Alle_Anordnungen(alle);
  Run_Standsicherheit_Nachweis(nullptr, typ, p);
  Install_Alle_Anordnungen(false);
  const Nachweis_Eintrag* e = Get_Nachweis_Eintrag(p, typ);
  for (int k = 0; k < e->anzahl; ++k) {
    const Lastkollektiv_Satz& lk = e->lastkollektive[k];
    *ohne += (lk.ohne_vertikalanteil | lk.ohne_horizontalanteil | lk.ohne_fersenanteil) != 0;
  }
  return std::vector<double>(e->ergebnis, e->ergebnis + e->anzahl);
}

}  // namespace

TEST(Hilfsanteile, TheSearchFindsTheWorstOfEveryArrangementOnTheExampleWall) {
  const Wand WAENDE[] = {
      // 7: three loads with both parts, one vertical only.
      {{40, -25, 60, 30}, {-12, 20, -8, 0}, {0, 80, 150, 220}, false},
      // 9: four loads with both parts and the split load's weight on the heel.
      {{35, -20, 50, 25}, {15, -18, 10, -6}, {0, 60, 120, 200}, true},
      // 12: six loads with both parts.
      {{30, -15, 45, -10, 55, 20}, {-10, 14, -6, 9, 12, -16}, {0, 40, 90, 140, 190, 240}, false},
  };
  const zktest::Scratch_Dir ordner{"hilfsanteile"};
  Install_Fundament_Pruefungen(nullptr);
  int ohne = 0, ohne_alle = 0;
  for (int norm = 0; norm < 3; ++norm)
    for (const Wand& w : WAENDE) {
      SCOPED_TRACE("Norm " + std::to_string(norm) + ", " + std::to_string(w.Pz.size()) + " Lasten");
      WSM_Projekt* p = new WSM_Projekt;
      ASSERT_TRUE(beispielwand::Laden(p, norm, ordner.path(), [&](WSM_Projekt* q) { Lasten(q, w); }));
      for (int typ : beispielwand::REIHENFOLGE[norm]) {
        SCOPED_TRACE(typ);
        const std::vector<double> gesucht = Quoten(p, typ, false, &ohne);
        const std::vector<double> alle = Quoten(p, typ, true, &ohne_alle);
        ASSERT_EQ(gesucht.size(), alle.size());
        for (size_t k = 0; k < alle.size(); ++k) EXPECT_NEAR(gesucht[k], alle[k], 1e-9 * (1.0 + alle[k])) << k;
      }
      beispielwand::Freigeben(p);
      delete p;
    }
  // Parts are left out, as many times by either way.
  EXPECT_GT(ohne, 10);
  EXPECT_EQ(ohne, ohne_alle);
}
