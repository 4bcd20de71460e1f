// Every wall shape the main screen accepts gives an engine input that the
// real engine accepts: the example wall's internal stability (load and check
// model, earth pressures, frame model, engine input) over a table of shapes
// at the limits of the dimensions, and with sloping ground and loads over the
// back face's batter, each run through RUN_ROFA; the loads on the heel and
// the members designed checked against the input.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/desktop/qmu.h"
#include "stelvo/nachweise/nachweis_module_ops.h"
#include "stelvo/wall/gr_dat01.h"
#include "stelvo/projekt/projekt_datei.h"
#include "stelvo/frame/engine_eingabe.h"
#include "stelvo/frame/frame_model.h"
#include "stelvo/frame/rahmen_lauf.h"
#include "stelvo/frame/rahmen_lauf_daten.h"
#include "stelvo/design/stbem_data.h"
#include "stelvo/frame/wall_load_model.h"
#include "stelvo/wall/schnittgroessen.h"
#include "stelvo/loadstruktur/load_structure_ops.h"
#include "stelvo/nachweise/nachweis_settings.h"
#include "stelvo/wall/lastfall_beitraege.h"
#include "stelvo/wall/nachweis_eintraege.h"
#include "stelvo/zelkextr/load_model.h"
#include "stelvo/zelkextr/nachweis_model.h"
#include "projekt_ordner.h"
#include "support/annex_fixture.h"
#include "support/design_list.h"
#include "support/shear_rows.h"
#include "support/golden.h"
#include "support/recorded_screens.h"
#include "tools/run_rofa/hand_design.h"

namespace {

// Dimensions in cm; the example has d1 = 50, d2 = 10, d4 = 50, d5 = 10,
// d7 = 100, d8 = 10, d10 = 10, d11 = 180. The main screen raises d1 to at
// least 10; a toe or heel of width 0 is left out of the frame.
struct Form {
  const char* name;
  double d1, d2, d4, d5, d7, d8, d10, d11;
};
const Form kFormen[] = {
    {"Beispiel", 50, 10, 50, 10, 100, 10, 10, 180},
    {"Sporn duenner als Ferse", 10, 10, 50, 10, 100, 10, 10, 180},
    {"Sporn viel duenner als Ferse", 10, 0, 200, 40, 100, 10, 10, 180},
    {"Ferse viel duenner als Sporn", 200, 40, 10, 0, 100, 10, 10, 180},
    {"ohne Sporn", 10, 10, 80, 10, 0, 10, 10, 180},
    {"ohne Ferse", 10, 10, 60, 10, 100, 10, 10, 0},
    {"geneigter Stiel", 10, 10, 50, 10, 100, 0, 20, 180},
};

class EngineWandformen : public ::testing::Test {
 protected:
  void SetUp() override {
    zktest::use_annex_fixture();
    ::setenv("QMU_CUROB_PRIVAT_DATAPATH", ZK_SOURCE_DIR "/data/user", 1);
    Install_Nachweis_Module_Data();
    Install_Load_Structure_Data();
    Set_Nachweis_Def_File("NACH0081.DEF");  // as the model's first set-up names it
  }
  void TearDown() override {
    Set_Nachweis_Def_File(nullptr);
    ::unsetenv("QMU_CUROB_PRIVAT_DATAPATH");
  }
  zktest::Projekt_Ordner ordner_;
  zktest::Recorded_Screens screens_;  // a message fails the test
  // Looks at the project's combinations after the engine's run, before they
  // are freed; none when empty.
  std::function<void(WSM_Projekt&)> nachher_;
  // The frame of the last run.
  Frame_Model rahmen_ = {};
  // Whether the bedding presses only (the project's switch); the tests
  // that do not name it let the springs pull.
  bool zugfedern_ = false;
  // The engine's exit status the run expects.
  int erwarteter_status_ = 0;

  // The engine's sum of the vertical loads of each load picture of the last
  // run against `erwartet` (kN/m, downward).
  void Erwarte_Lastsummen(const std::map<int, double>& erwartet);

  // The example, changed by `aendern`, through the steps of the frame-analysis
  // run up to the engine's start and through the engine; the engine input's
  // text, or "" when it could not be written.
  template <typename Aenderung>
  std::string Rechnen(Aenderung aendern) {
    const std::string engine = std::string(ZK_BINARY_DIR) + "/bin/RUN_ROFA";
    WSM_Projekt p;
    std::memset(&p, 0, sizeof p);
    if (Load_Projekt_INP(&p, ZK_SOURCE_DIR "/examples/WAND1") != 0) {
      ADD_FAILURE() << "example not read";
      return "";
    }
    aendern(p);
    const std::string prefix = ordner_.Prefix();
    std::string ein;
    Rahmen_Lauf lauf = Init_Rahmen_Lauf(&p);
    lauf.zugfedern = zugfedern_ ? 1 : 0;
    Calc_Charakteristische_Schnittgroessen(&p, 1);
    if (Build_Load_And_Check_Model(lauf, p.Grundbaunorm) == 1) {
      Visit_Nachweise_Host(lauf);
      Prepare_Frame_Model(lauf);
      rahmen_ = lauf.rahmen ? *lauf.rahmen : Frame_Model{};
      if (Write_Frame_Engine_Input(lauf) == 1) {
        ein = zktest::read_file(prefix + ".EIN");
        const char* argv[] = {engine.c_str(), prefix.c_str(), nullptr};
        EXPECT_EQ(QMUSpawnv(0, engine.c_str(), argv), erwarteter_status_) << zktest::read_file(prefix + ".ERF");
        if (nachher_) nachher_(p);
      } else {
        ADD_FAILURE() << Frame_Engine_Input_Error();
      }
    } else {
      ADD_FAILURE() << "no load and check model";
    }
    Free_Nachweisgruppe(Current_Nachweisgruppe);
    Current_Nachweisgruppe = nullptr;
    for (int i = 0; i < NACHWEIS_EINTRAEGE; ++i) Free_Nachweis_Ergebnis(&p, p.Nachweise[i].typ);
    Reset_Bemessung_Eintraege(&p);
    Free_Projekt(&p);
    return ein;
  }
};

// A trapezoidal load record of the engine input.
struct Trapez {
  int bild, stab;
  char richtung;
  double start, q1, laenge, q2;
};

// The records that follow the header line ending in "/ <name>".
std::vector<std::string> Block(const std::string& ein, const std::string& name) {
  std::vector<std::string> zeilen;
  const size_t kopf = ein.find("/ " + name + "\n");
  if (kopf == std::string::npos) return zeilen;
  const size_t anfang = ein.rfind('\n', kopf) + 1;
  const int n = std::atoi(ein.c_str() + anfang);
  size_t pos = ein.find('\n', kopf) + 1;
  for (int i = 0; i < n && pos < ein.size(); ++i) {
    const size_t ende = ein.find('\n', pos);
    zeilen.push_back(ein.substr(pos, ende - pos));
    pos = ende + 1;
  }
  return zeilen;
}

std::vector<Trapez> Trapezlasten(const std::string& ein) {
  std::vector<Trapez> t;
  for (const std::string& z : Block(ein, "Trapezlasten")) {
    Trapez r{};
    if (std::sscanf(z.c_str(), " %d %d '%c' %lf %lf %lf %lf", &r.bild, &r.stab, &r.richtung, &r.start, &r.q1,
                    &r.laenge, &r.q2) == 7)
      t.push_back(r);
    else
      ADD_FAILURE() << z;
  }
  return t;
}

// The factor of the wall's own weight per load picture, from the self-weight
// records of the stem (gamma 25 times the factor).
std::map<int, double> Eigengewichtsfaktoren(const std::string& ein) {
  std::map<int, double> f;
  for (const std::string& z : Block(ein, "Eigengewicht")) {
    int c, stab;
    double wert;
    if (std::sscanf(z.c_str(), " %d %d %lf", &c, &stab, &wert) == 3 && stab == 2) f[c] = wert / 25.0;
  }
  return f;
}

// The force (kN/m, y towards the earth side, z downward) of the picture's
// trapezoidal loads on a wall bar from node `von` to node `nach`: the stem
// (bar 2, from its foot, node 2, to its top, node 3) or the stiff member
// under it (bar 1, node 1 to node 2): 'G' across the bar (its normal (-e_z,
// e_y)), 'W' along it towards its start.
struct Kraft {
  double y = 0.0, z = 0.0;
};
Kraft Stablasten(const std::string& ein, const Frame_Model& m, int bild, int stab = 2, int von = 2, int nach = 3) {
  const Frame_Node *fuss = nullptr, *kopf = nullptr;
  for (int i = 0; i < m.node_count; ++i) {
    if (m.nodes[i].id == von) fuss = &m.nodes[i];
    if (m.nodes[i].id == nach) kopf = &m.nodes[i];
  }
  Kraft k;
  if (!fuss || !kopf) {
    ADD_FAILURE() << "no bar " << stab;
    return k;
  }
  const double l = std::hypot(kopf->y - fuss->y, kopf->z - fuss->z);
  const double ey = (kopf->y - fuss->y) / l, ez = (kopf->z - fuss->z) / l;
  for (const Trapez& t : Trapezlasten(ein)) {
    if (t.bild != bild || t.stab != stab) continue;
    const double F = 0.5 * (t.q1 + t.q2) * t.laenge;
    k.y += t.richtung == 'G' ? -ez * F : -ey * F;
    k.z += t.richtung == 'G' ? ey * F : -ez * F;
  }
  return k;
}

// The result list's row of a check's section forces at a station of a bar:
// x, then the least and largest N, V and M with their partners; empty where
// the list has no such row.
std::vector<double> Schnittkraefte(const std::string& erg, const char* check, int bar, size_t station) {
  const std::vector<std::string> rows = zktest::designListLines(erg, check, bar);
  return station < rows.size() ? zktest::leadingNumbers(rows[station]) : std::vector<double>{};
}

// The engine's sums of the vertical loads (kN/m, downward) and of the
// vertical bedding (kN/m, downward: negative where the soil pushes up) per
// load picture, from its result list; a picture whose loads repeat an
// earlier one's has that one's sums.
struct Summen_Z {
  double lasten = 0, bettung = 0;
};
std::map<int, Summen_Z> Lastsummen_Z(const std::string& liste) {
  std::map<int, Summen_Z> summe;
  int bild = 0;
  size_t pos = 0;
  while (pos < liste.size()) {
    const size_t ende = std::min(liste.find('\n', pos), liste.size());
    const std::string zeile = liste.substr(pos, ende - pos);
    pos = ende + 1;
    double y, z, by, bz;
    int wie;
    const size_t kopf = zeile.find("Lastbild ");
    if (const size_t s = zeile.find("Summe der Lasten: "); s != std::string::npos) {
      if (std::sscanf(zeile.c_str() + s, "Summe der Lasten: %lf kN/m (y), %lf kN/m (z); Bettung: %lf kN/m (y), %lf",
                      &y, &z, &by, &bz) == 4)
        summe[bild] = {z, bz};
    } else if (const size_t w = zeile.find("wie Lastbild "); w != std::string::npos) {
      if (std::sscanf(zeile.c_str() + w, "wie Lastbild %d", &wie) == 1) summe[bild] = summe[wie];
    } else if (kopf != std::string::npos && kopf > 0 && zeile[kopf - 1] == 'H') {
      bild = std::atoi(zeile.c_str() + kopf + 9);
    }
  }
  return summe;
}

void EngineWandformen::Erwarte_Lastsummen(const std::map<int, double>& erwartet) {
  const std::map<int, Summen_Z> summe = Lastsummen_Z(zktest::read_file(ordner_.Prefix() + "_ERG.OLI"));
  ASSERT_FALSE(erwartet.empty());
  for (const auto& [c, v] : erwartet) {
    SCOPED_TRACE(c);
    ASSERT_TRUE(summe.count(c));
    EXPECT_NEAR(summe.at(c).lasten, v, 0.02 + 2e-4 * v);
  }
}

// The combination of load picture c: its entry's earth-pressure set and
// index, null when no entry holds it.
const Lastkollektiv_Satz* Kombination(WSM_Projekt& p, int c, const Erddruck_Lastfaelle** set, int* k) {
  Bemessung_Eintrag* e = nullptr;
  std::int32_t index = -1;
  Find_Bemessung_Lastfall_Erdseite(&p, c - 1, &e, &index);
  *set = e ? &e->erddruck : nullptr;
  *k = index;
  return e && index >= 0 && index < e->anzahl ? &e->lastkollektive[index] : nullptr;
}

// Calls fn(c, combination, its earth-pressure set, index) for every load
// picture c that a combination holds.
template <typename Fn>
void Jede_Kombination(WSM_Projekt& p, Fn fn) {
  for (int c = 1;; ++c) {
    const Erddruck_Lastfaelle* set;
    int k;
    const Lastkollektiv_Satz* lk = Kombination(p, c, &set, &k);
    if (!lk) return;
    fn(c, *lk, *set, k);
  }
}

// The factors of a combination: the wall's self weight, the soil's weight
// and the first area load (0 where it takes no part).
struct Faktoren {
  double g = 0.0, e = 0.0, q = 0.0;
};
Faktoren Faktoren_Von(const Lastkollektiv_Satz& lk) {
  Faktoren f;
  Get_Faktor_Eigengewicht_LK(&lk, &f.g);
  Get_Faktor_Bodengewicht(lk.lastfall, lk.faktor, lk.anzahl, &f.e);
  Get_Faktor_Flaechenlast_LK(0, &lk, &f.q);
  return f;
}

// One unbounded area load of q kN/m2 on the terrain from the crown's back
// corner (ya 0).
void Auflast_ab_Krone(WSM_Projekt& p, double q) {
  ASSERT_EQ(Resize_Flaechenlasten(1, &p.Flaechenlasten), 1);
  p.Anzahl_Flaechenlasten = 1;
  Init_Flaechenlast(&p.Flaechenlasten[0]);
  WSM_Flaechenlast& l = p.Flaechenlasten[0];
  l.Ort = 1;
  l.ya = 0.0;
  l.Laenge_gegeben = 0;
  l.l = -1.0;
  l.q = q;
  l.Lastoptionen = 2 | 4 | 8;
}

// The wall friction angles of the earth side and the air side (degrees),
// given for every layer; without friction the earth pressure stands normal
// to the faces.
void Wandreibung(WSM_Projekt& p, double delta_a, double delta_p) {
  for (int i = 0; i < p.Anzahl_Bodenschichten; ++i) {
    p.Bodenschichten[i].Vorgaben |= 1 | (1 << 6);
    p.Bodenschichten[i].Delta_a = delta_a;
    p.Bodenschichten[i].Delta_p = delta_p;
  }
}

TEST_F(EngineWandformen, EveryShapeGivesAnInputTheEngineAccepts) {
  for (const Form& f : kFormen) {
    SCOPED_TRACE(f.name);
    Rechnen([&f](WSM_Projekt& p) {
      WSM_Geometrie& g = p.Geometrie;
      g.d1 = f.d1, g.d2 = f.d2, g.d4 = f.d4, g.d5 = f.d5, g.d7 = f.d7, g.d8 = f.d8, g.d10 = f.d10, g.d11 = f.d11;
    });
  }
}

// Shapes and springs at the ends of what the input takes: a toe or heel of
// 0.1 to 7 cm (the shape rules take them from 0.1 cm) and subgrade moduli
// from the design-options sheet's 3 MN/m3 (the reader corrects a smaller
// one to it): every one runs through the engine, and in every load picture
// the list's sums of the loads and of the bedding balance to their printed
// two decimals. The engine cut a toe or heel into at least 20 elements,
// of 0.5 mm for a 1 cm one, whose rounding noise left 2.72 of 68.99 kN/m
// unbalanced.
TEST_F(EngineWandformen, TinyToesAndHeelsAndSoftBeddingBalance) {
  auto balanciert = [this] {
    const std::map<int, Summen_Z> summe = Lastsummen_Z(zktest::read_file(ordner_.Prefix() + "_ERG.OLI"));
    ASSERT_FALSE(summe.empty());
    for (const auto& [bild, s] : summe) {
      SCOPED_TRACE(bild);
      EXPECT_GT(s.lasten, 10.0);
      EXPECT_NEAR(s.lasten + s.bettung, 0.0, 0.011);
    }
  };
  // The toe and the heel 50 cm thick as in the example, or 150 cm.
  for (double dicke : {50.0, 150.0})
    for (double k : {3000.0, 7500.0})
      for (double d : {0.1, 0.5, 1.0, 3.0, 7.0}) {
        SCOPED_TRACE("Dicke " + std::to_string(dicke) + ", Bettungsmodul " + std::to_string(k) + ", Laenge " +
                     std::to_string(d));
        for (int teil : {1, 2, 3}) {  // 1 toe, 2 heel, 3 both
          SCOPED_TRACE(teil);
          EXPECT_FALSE(Rechnen([=](WSM_Projekt& p) {
                         p.Bettungsmodul = k;
                         p.Geometrie.d1 = p.Geometrie.d4 = dicke;
                         if (teil & 1) p.Geometrie.d7 = d;
                         if (teil & 2) p.Geometrie.d11 = d;
                       }).empty());
          balanciert();
        }
      }
  for (double k : {10000.0, 100000.0}) {
    SCOPED_TRACE("Bettungsmodul " + std::to_string(k));
    EXPECT_FALSE(Rechnen([k](WSM_Projekt& p) {
      p.Bettungsmodul = k;
      p.Geometrie.d7 = 3.0;
    }).empty());
    balanciert();
  }
}

// The base slab's shape over the ranges of d2 (rise of the toe), d5 (rise
// of the heel) and d6 (drop of the base at the heel end): a sloping slab
// puts its bars' ends and the loads that end there at coordinates of six
// decimals, and every shape runs through the engine.
TEST_F(EngineWandformen, EverySlabShapeRuns) {
  std::vector<std::array<double, 3>> formen;  // d2, d5, d6
  for (double d6 = 0.0; d6 <= 40.0; d6 += 1.0) formen.push_back({10.0, 10.0, d6});
  for (double d6 : {60.0, 100.0, 250.0, 500.0}) formen.push_back({10.0, 10.0, d6});
  for (double d : {0.0, 5.0, 20.0, 40.0, 100.0, 250.0, 500.0}) {
    formen.push_back({d, 10.0, 0.0});
    formen.push_back({10.0, d, 0.0});
    formen.push_back({d, d, 10.0});
  }
  for (const auto& [d2, d5, d6] : formen) {
    SCOPED_TRACE("d2 " + std::to_string(d2) + ", d5 " + std::to_string(d5) + ", d6 " + std::to_string(d6));
    EXPECT_FALSE(Rechnen([&](WSM_Projekt& p) {
                   p.Geometrie.d2 = d2, p.Geometrie.d5 = d5, p.Geometrie.d6 = d6;
                 }).empty());
  }
}

// Without wall friction the earth pressure stands normal to each face, so the
// loads on the stem sum to the earth pressure's horizontal force E_h and,
// vertically, to E_h d10 / d3, the part the back face's batter turns
// downward (0 for a vertical back), however the stem's axis leans: a 5 m
// stem leaning forward (front batter 25 cm), backward (back batter 25 cm)
// and both (25 and 10 cm). E_h is the resultant of the combination's
// sections. With wall friction on both sides (20 degrees behind, -15 in
// front, where the soil reaches 40 cm up the stem) the loads sum to the
// resultants of both sides, each side's vertical part as it acts on the
// wall and as the base joint takes it: downward behind, upward in front.
TEST_F(EngineWandformen, TheStemsLoadsSumToTheEarthPressure) {
  struct Fall {
    const char* name;
    double d8, d10;
    bool reibung;  // wall friction, soil in front of the stem
  };
  const Fall faelle[] = {{"Anzug vorn", 25, 0, false},
                         {"Anzug hinten", 0, 25, false},
                         {"beide", 25, 10, false},
                         {"beide, Reibung und Erdwiderstand", 25, 10, true}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    struct Erwartet {
      double y, z;
    };
    std::map<int, Erwartet> erwartet;
    nachher_ = [&](WSM_Projekt& p) {
      for (int c = 1;; ++c) {
        const Erddruck_Lastfaelle* set;
        int k;
        if (!Kombination(p, c, &set, &k)) break;
        const double eh = set->eh_erde[k];  // -E_h: towards the air side
        if (!f.reibung) {
          erwartet[c] = {eh, -eh * f.d10 / 500.0};
          continue;
        }
        ASSERT_LT(k, set->n_luft);
        ASSERT_GT(set->eh_luft[k], 0.0);
        EXPECT_GT(set->ev_erde[k], -eh * 10.0 / 500.0 + 0.1);
        EXPECT_LT(set->ev_luft[k], -0.1);
        erwartet[c] = {eh + set->eh_luft[k], set->ev_erde[k] + set->ev_luft[k]};
      }
    };
    const std::string ein = Rechnen([&f](WSM_Projekt& p) {
      WSM_Geometrie& g = p.Geometrie;
      g.d3 = 500.0, g.d8 = f.d8, g.d10 = f.d10;
      g.d15 = g.d16 = 1000.0;  // no ground water
      g.d17 = f.reibung ? 460.0 : 560.0;
      Wandreibung(p, f.reibung ? 20.0 : 0.0, f.reibung ? -15.0 : 0.0);
      if (f.reibung) p.Passiv_Optionen |= 0xFF, p.f_red_Bemessung = 1.0;
    });
    nachher_ = nullptr;
    ASSERT_FALSE(ein.empty());
    ASSERT_FALSE(erwartet.empty());
    for (const auto& [c, e] : erwartet) {
      SCOPED_TRACE(c);
      const Kraft k = Stablasten(ein, rahmen_, c);
      EXPECT_LT(e.y, -1.0);
      EXPECT_NEAR(k.y, e.y, 1e-3 * std::fabs(e.y));
      EXPECT_NEAR(k.z, e.z, 1e-3 * std::fabs(e.y));
    }
  }
}

// The stem's earth pressure reaches over its whole back face, from the crest
// down to where the heel's top meets the stem (d1 + d2 + d3 - d4 - d5), also
// when the toe's top lies at another level. Smooth vertical faces, level
// ground, the example's dry sand (19 kN/m3, K_ah given as 0.3) with the full
// active pressure: E_h(t) = 0.5 0.3 19 t^2 = 2.85 t^2 kN/m down to the depth
// t, times the soil's factor of the picture.
// - Toe's top 120, heel's top 80, d3 = 480: the back face is 5.20 m, E_h =
//   77.064; the stem's bar ends at the middle of its foot (100 above the
//   base, 5.00 m below the crest) and carries 71.250, the stiff member under
//   it the 5.814 of the last 0.20 m.
// - Toe's top 60, heel's top 80 (d5 = 30, d6 = 20), d3 = 300: the back face
//   is 2.80 m, E_h = 22.344, all of it on the stem's bar, which reaches down
//   to 2.90 m.
TEST_F(EngineWandformen, TheStemsEarthPressureCoversItsWholeBackFace) {
  struct Fall {
    const char* name;
    double d1, d2, d3, d4, d5, d6;
    double stiel, starr;  // E_h / f on bar 2 and bar 1, kN/m, by hand above
  };
  const Fall faelle[] = {{"Ferse tiefer", 110, 10, 480, 70, 10, 0, 2.85 * 25.0, 2.85 * (27.04 - 25.0)},
                         {"Ferse hoeher", 50, 10, 300, 50, 30, 20, 2.85 * 7.84, 0.0}};
  EXPECT_NEAR(77.064, faelle[0].stiel + faelle[0].starr, 1e-9);
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    std::map<int, double> boden;  // the soil's factor per picture
    nachher_ = [&](WSM_Projekt& p) {
      Jede_Kombination(p, [&](int c, const Lastkollektiv_Satz& lk, const Erddruck_Lastfaelle&, int) {
        double faktor = 0.0;
        if (Get_Faktor_Bodengewicht(lk.lastfall, lk.faktor, lk.anzahl, &faktor)) boden[c] = faktor;
      });
    };
    const std::string ein = Rechnen([&f](WSM_Projekt& p) {
      WSM_Geometrie& g = p.Geometrie;
      g.d1 = f.d1, g.d2 = f.d2, g.d3 = f.d3, g.d4 = f.d4, g.d5 = f.d5, g.d6 = f.d6;
      g.d8 = g.d10 = 0.0;
      g.d12 = 0.0;
      g.d15 = g.d16 = 2000.0;
      g.d17 = f.d3;  // no soil in front of the stem
      Wandreibung(p, 0.0, 0.0);
      p.Erddruckansatz_innen = 1;
      p.Erddruck_Optionen &= ~1;  // no redistribution
      for (int i = 0; i < p.Anzahl_Bodenschichten; ++i) {
        WSM_Bodenschicht& b = p.Bodenschichten[i];
        b.Gamma = 19.0, b.Kohaesion = 0.0;
        b.Vorgaben |= 2, b.K_agh = 0.3;
      }
    });
    nachher_ = nullptr;
    ASSERT_FALSE(ein.empty());
    ASSERT_FALSE(boden.empty());
    for (const auto& [c, faktor] : boden) {
      SCOPED_TRACE(c);
      const Kraft stiel = Stablasten(ein, rahmen_, c);
      const Kraft starr = Stablasten(ein, rahmen_, c, 1, 1, 2);
      EXPECT_NEAR(-faktor * f.stiel, stiel.y, 2e-3 * f.stiel * faktor + 1e-6);
      EXPECT_NEAR(-faktor * f.starr, starr.y, 2e-3 * f.stiel * faktor + 1e-6);
      EXPECT_NEAR(0.0, stiel.z + starr.z, 1e-3 * f.stiel);
    }
  }
}

// A surcharge from the crown's back corner over the back face's batter and
// the heel: the frame carries all the vertical loads that the external
// stability counts. Per load picture the engine's sum of the vertical loads
// is the wall's weight, the soil's over the heel and the batter, the
// surcharge's over both and the earth pressure's vertical part E_v on the
// stem (STELVO's resultant), each with its factor. By hand (cm, outline
// from the toe's front bottom corner, no ground water):
// - d10 = 10, d11 = 180: the base slab 100 (50 + 60) / 2 + 70 x 60 + 180
//   (60 + 50) / 2 = 19600, the stem 300 (70 + 50) / 2 = 18000: 37600 cm2 x
//   25 kN/m3 = 94.0 kN/m; the soil 180 x 300 + 180 x 10 / 2 + 10 x 300 / 2
//   = 56400 cm2 x 19 kN/m3 = 107.16 kN/m; q = 10 kN/m2 over 1.90 m: 19.0.
// - d10 = 40, d11 = 150: the base slab 5500 + 100 x 60 + 150 (60 + 50) / 2
//   = 19750, the stem 300 (100 + 50) / 2 = 22500: 42250 cm2, 105.625 kN/m;
//   the soil 150 x 300 + 150 x 10 / 2 + 40 x 300 / 2 = 51750 cm2, 98.325
//   kN/m; q = 20 kN/m2 over 1.90 m: 38.0 (the heel alone has 30.0 of it).
TEST_F(EngineWandformen, ASurchargeOverTheBatterIsCarriedByTheFrame) {
  struct Fall {
    double d10, d11, q;
    double wand, boden, auflast;  // kN/m, by hand above
  };
  const Fall faelle[] = {{10, 180, 10, 94.0, 107.16, 19.0}, {40, 150, 20, 105.625, 98.325, 38.0}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.d10);
    std::map<int, double> erwartet;
    bool mit_auflast = false;  // some picture has the surcharge
    nachher_ = [&](WSM_Projekt& p) {
      Jede_Kombination(p, [&](int c, const Lastkollektiv_Satz& lk, const Erddruck_Lastfaelle& set, int k) {
        const Faktoren x = Faktoren_Von(lk);
        mit_auflast = mit_auflast || x.q > 0.0;
        erwartet[c] = x.g * f.wand + x.e * f.boden + x.q * f.auflast + set.ev_erde[k];
      });
    };
    const std::string ein = Rechnen([&f](WSM_Projekt& p) {
      WSM_Geometrie& g = p.Geometrie;
      g.d10 = f.d10, g.d11 = f.d11;
      g.d15 = g.d16 = 1000.0;
      Wandreibung(p, 0.0, 0.0);
      Auflast_ab_Krone(p, f.q);
    });
    nachher_ = nullptr;
    ASSERT_FALSE(ein.empty());
    EXPECT_TRUE(mit_auflast);
    Erwarte_Lastsummen(erwartet);
  }
}

// Ground water at the crest on both sides lifts the whole wall in the frame
// as in the external stability: the outline's 3.760 m2 under water (37.6
// kN/m) with the soil over the heel (5.640 m2) weighing 9 kN/m3 under
// buoyancy. Per load picture the engine's vertical loads are f_G (94.00 -
// 37.60) + f_E 50.76 + E_v (STELVO's resultant). The water presses where it
// stands: the stem takes only what stands on its battered faces, on each
// 0.10 m of run from 0 at the crest to 30 kN/m2 at its foot, 1.5 kN/m
// downward, times the factor of the self weight.
TEST_F(EngineWandformen, WaterAtTheCrestLiftsTheFrame) {
  std::map<int, double> erwartet;
  nachher_ = [&](WSM_Projekt& p) {
    Jede_Kombination(p, [&](int c, const Lastkollektiv_Satz& lk, const Erddruck_Lastfaelle& set, int k) {
      const Faktoren x = Faktoren_Von(lk);
      erwartet[c] = x.g * (94.0 - 37.6) + x.e * 50.76 + set.ev_erde[k];
    });
  };
  const std::string ein = Rechnen([](WSM_Projekt& p) { p.Geometrie.d15 = p.Geometrie.d16 = 0.0; });
  nachher_ = nullptr;
  ASSERT_FALSE(ein.empty());
  const std::map<int, double> faktoren = Eigengewichtsfaktoren(ein);
  ASSERT_FALSE(faktoren.empty());
  for (const auto& [c, f] : faktoren) {
    SCOPED_TRACE(c);
    // Beside the earth pressure's record, one per face.
    int wasser = 0;
    for (const Trapez& t : Trapezlasten(ein))
      wasser += t.bild == c && t.stab == 2 && t.richtung == 'W' && std::fabs(t.start) < 1e-6 &&
                std::fabs(t.laenge - 3.0) < 1e-6 && std::fabs(t.q1 - f) < 1e-4 && t.q2 == 0.0;
    EXPECT_EQ(wasser, 2);
  }
  Erwarte_Lastsummen(erwartet);
}

// The engine's section forces of a bar in a load picture: per station x,
// u_y, u_z, phi, N, V, M and the bedding; empty when the list shows the
// picture as one like an earlier one.
std::vector<std::vector<double>> Bildzeilen(const std::string& erg, int bild, int stab) {
  std::vector<std::vector<double>> zeilen;
  const std::string titel = " Lastbild " + std::to_string(bild) + ": ";
  const std::string stabtitel = "Stab " + std::to_string(stab) + " (L =";
  std::istringstream in(erg);
  std::string zeile;
  bool gefunden = false;
  while (std::getline(in, zeile) && !gefunden)
    gefunden = zeile.rfind(titel, 0) == 0 && zeile.find(stabtitel) != std::string::npos;
  int kopf = -1;  // a table's layout, column places and two head lines precede its rows
  while (gefunden && std::getline(in, zeile) && zeile.rfind("#END_OF_TEXT", 0) != 0) {
    if (zeile.rfind("#SHOWTABLE", 0) == 0) kopf = 0;
    else if (kopf >= 0 && ++kopf > 4)
      if (std::vector<double> v = zktest::leadingNumbers(zeile); v.size() >= 7) zeilen.push_back(v);
  }
  return zeilen;
}

// Walls of a stem 40 cm wide with vertical faces on a level slab 50 cm
// thick, toe 1.00 m, one soil of 19 kN/m3 (9 under buoyancy) with K_ah 0.3,
// no wall friction, the ground in front at the toe's top, no loads: the
// ground water stands 3.00 m above the underside behind the wall; in front
// none (dry) or as high as behind.
void Wasserwand(WSM_Projekt& p, double H, double ferse, bool beidseitig) {
  WSM_Geometrie& g = p.Geometrie;
  g.d1 = g.d4 = 50.0, g.d2 = g.d5 = g.d6 = 0.0;
  g.d3 = H - 50.0, g.d7 = 100.0, g.d8 = g.d10 = 0.0, g.d9 = 40.0, g.d11 = ferse;
  g.d12 = 0.0, g.d17 = g.d3;
  g.d15 = H - 300.0;
  g.d16 = beidseitig ? g.d15 : 2000.0;
  p.Anzahl_Flaechenlasten = p.Anzahl_Linienlasten = p.Anzahl_Bermen = 0;
  Wandreibung(p, 0.0, 0.0);
  for (int i = 0; i < p.Anzahl_Bodenschichten; ++i) {
    WSM_Bodenschicht& b = p.Bodenschichten[i];
    b.Gamma = 19.0, b.Gamma_Auftrieb = 9.0, b.Kohaesion = 0.0;
    b.Vorgaben |= 2, b.K_agh = 0.3;
  }
}

// The ground water's pressures act where they stand. Behind the wall only,
// 3.00 m above the underside: under the base from 0 at the toe's front edge
// to 30 kN/m2 at the heel's end (B/2 x 30 upward, at 2B/3), 25 kN/m2 on the
// heel's top (2.50 m of water over it), none on the stem's vertical faces,
// each times the factor of the wall's own weight. So the stem's foot
// carries the stem's whole weight, 25 x 0.40 x (H - 0.50) (45.0 kN/m for H
// 5 m), and the toe and the heel bend as a rigid slab on the soil gives it
// by hand: per picture, the loads (concrete 25 kN/m3, the soil over the heel
// 19 x dry height + 9 x 2.50 m, the water as above, the engine input's
// horizontal loads on the stem with their heights above the slab's axis,
// the horizontal support) give the bearing pressure, straight under a rigid
// slab; the toe's and the heel's root moments are those of the pressure, the
// water under them and their loads. The frame's elastic bedding differs from
// the rigid slab by about 2 % at the roots; with the water spread evenly
// the toe's root moment was 9 to 15 % smaller and the stem's foot took
// 10 kN/m per 4 m of water uplift (H 5 m: -35 for -45). With the water as
// high in front, the tops of the toe and the heel and the base each take the
// water standing over them, the net is the buoyancy of the slab, as before.
TEST_F(EngineWandformen, TheWaterPressesWhereItActs) {
  struct Fall {
    double H, ferse;  // cm
    bool beidseitig;
  };
  const Fall faelle[] = {{500, 250, false}, {600, 350, false}, {700, 400, false}, {500, 250, true}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE("H " + std::to_string(f.H) + ", Ferse " + std::to_string(f.ferse) +
                 (f.beidseitig ? ", beidseitig" : ""));
    std::map<int, Faktoren> faktoren;
    nachher_ = [&](WSM_Projekt& p) {
      Jede_Kombination(p, [&](int c, const Lastkollektiv_Satz& lk, const Erddruck_Lastfaelle&, int) {
        faktoren[c] = Faktoren_Von(lk);
      });
    };
    const std::string ein = Rechnen([&f](WSM_Projekt& p) { Wasserwand(p, f.H, f.ferse, f.beidseitig); });
    nachher_ = nullptr;
    ASSERT_FALSE(ein.empty());
    const std::string erg = zktest::read_file(ordner_.Prefix() + "_ERG.OLI");
    // Metres, x from the toe's front edge.
    const double H = 0.01 * f.H, t = 0.5, l_sporn = 1.0, l_ferse = 0.01 * f.ferse, b_stiel = 0.4;
    const double B = l_sporn + b_stiel + l_ferse, x_ferse = l_sporn + b_stiel, h_stiel = H - t;
    const double u_hinten = 30.0, u_vorn = f.beidseitig ? 30.0 : 0.0;  // under the base's edges, kN/m2
    const double w_oben = 25.0;                                         // over the heel's and the toe's tops
    const double boden = 19.0 * (h_stiel - 2.5) + 9.0 * 2.5;            // soil over the heel, kN/m2
    int geprueft = 0;
    for (const auto& [c, x] : faktoren) {
      SCOPED_TRACE(c);
      const auto stiel = Bildzeilen(erg, c, 2), sporn = Bildzeilen(erg, c, 3), ferse = Bildzeilen(erg, c, 6);
      if (stiel.empty() || sporn.empty() || ferse.empty()) continue;
      ++geprueft;
      EXPECT_NEAR(stiel.front()[4], -x.g * 25.0 * b_stiel * h_stiel, 0.02);
      // Downward loads per metre at x (kN/m2) on the slab: concrete, soil,
      // water; the bearing pressure takes them.
      const auto u = [&](double y) { return x.g * (u_vorn + (u_hinten - u_vorn) * y / B); };
      const auto last = [&](double y) {
        double q = x.g * 25.0 * t - u(y);
        if (y > x_ferse) q += x.e * boden + x.g * w_oben;
        if (y < l_sporn && f.beidseitig) q += x.g * w_oben;
        return q;
      };
      // The stem's weight and the horizontal loads on the stem (bars 1
      // and 2, 'G' across their vertical axes) about the slab's axis.
      double V = x.g * 25.0 * b_stiel * h_stiel, M = V * (l_sporn + b_stiel / 2.0);
      for (const Trapez& r : Trapezlasten(ein)) {
        if (r.bild != c || r.richtung != 'G' || (r.stab != 1 && r.stab != 2)) continue;
        const double F = 0.5 * (r.q1 + r.q2) * r.laenge;
        if (F == 0.0) continue;
        const double s = r.start + r.laenge * (r.q1 + 2.0 * r.q2) / (3.0 * (r.q1 + r.q2));
        const double hoehe = s + (r.stab == 2 ? t / 2.0 : 0.0);  // above the slab's axis
        M += F * hoehe;  // 'G' towards +y on a bar rising from its start: F y moves the resultant to the heel
      }
      constexpr int N = 20000;
      const double dx = B / N;
      for (int i = 0; i < N; ++i) {
        const double y = (i + 0.5) * dx;
        V += last(y) * dx;
        M += last(y) * dx * y;
      }
      const double e = M / V - B / 2.0;  // the resultant's offset towards the heel
      const auto sigma = [&](double y) { return V / B + 12.0 * V * e / (B * B * B) * (y - B / 2.0); };
      double m_sporn = 0.0, m_ferse = 0.0;
      for (int i = 0; i < N; ++i) {
        const double y = (i + 0.5) * dx, netto = (last(y) - sigma(y)) * dx;
        if (y < l_sporn) m_sporn += netto * (l_sporn - y);
        if (y > x_ferse) m_ferse += netto * (y - x_ferse);
      }
      const double toe = sporn.back()[6], heel = ferse.front()[6];
      EXPECT_NEAR(toe, m_sporn, 0.035 * std::fabs(m_sporn) + 0.1) << toe << " " << m_sporn;
      EXPECT_NEAR(heel, m_ferse, 0.035 * std::fabs(m_ferse) + 0.1) << heel << " " << m_ferse;
    }
    EXPECT_GT(geprueft, 0);
  }
}

// Where the base slab's bars slope, the frame carries the same vertical
// loads as on level bars: the weights of the wall, of the soil over the heel
// and of a surcharge over the heel and the back face's batter, each with its
// factor, and the earth pressure's vertical part E_v (STELVO's resultant,
// from the back face's batter without wall friction). No ground water, no
// soil in front (d17 = H), level ground. By hand (cm, outline corners P0 ...
// P7 from the toe's front bottom corner, shoelace areas, 25 and 19 kN/m3):
// - toe's top 100 above the heel's (d1 150, d2 0, d4 50, d5 0, d3 300, stem
//   40 wide, d7 100, d11 180): the stiff bars under the stem slope by 0.50
//   over 0.20 m each. Wall (0, 0), (0, 150), (100, 150), (100, 450), (140,
//   450), (140, 50), (320, 50), (320, 0): 42000 cm2, 105.0 kN/m; soil 180 x
//   400 = 72000 cm2, 136.8 kN/m.
// - the example with d3 400, d4 440: the heel's top 390 above the toe's.
//   Wall (0, 0), (0, 50), (100, 60), (110, 460), (160, 460), (170, 450),
//   (350, 440), (350, 0): 115750 cm2, 289.375 kN/m; soil (160, 460), (350,
//   460), (350, 440), (170, 450): 2750 cm2, 5.225 kN/m.
// - toe's top 60 above the heel's and a back batter of 40 (d1 110, d10 40,
//   d11 150) under q = 20 kN/m2 from the crown: soil (160, 420), (350, 420),
//   (350, 50), (200, 60): 61950 cm2, 117.705 kN/m; q over 1.90 m: 38.0, 8.0
//   of it over the batter, on the stiff member behind the stem's axis. The
//   wall's outline (0, 0), (0, 110), (100, 120), (110, 420), (160, 420),
//   (200, 60), (350, 50), (350, 0) has 53050 cm2; the frame's stem starts at
//   the middle of its foot (z 90, between the toe's and the heel's top) 100
//   wide and tapers to 50 at the crown, 330 x 75 = 24750 cm2, with the
//   stiff members (120 and 60 thick over 50 each, 9000), the toe (11500)
//   and the heel (8250): 53500 cm2, 133.75 kN/m, the outline's weight and
//   450 cm2 of the stem's idealisation on a battered back face.
// - steep toe, heel and base (d2 100, d5 100, d6 50): wall (0, 0), (0, 50),
//   (100, 150), (110, 450), (160, 450), (170, 150), (350, 50), (350, -50):
//   65250 cm2, 163.125 kN/m; soil (160, 450), (350, 450), (350, 50), (170,
//   150): 64500 cm2, 122.55 kN/m.
TEST_F(EngineWandformen, SlopingBarsCarryTheWeightsByHand) {
  struct Fall {
    const char* name;
    double d1, d2, d3, d4, d5, d6, d8, d9, d10, d11, q;
    double wand, boden, auflast;  // kN/m, by hand above
  };
  const Fall faelle[] = {
      {"Sporn 100 hoeher", 150, 0, 300, 50, 0, 0, 0, 40, 0, 180, 0, 105.0, 136.8, 0.0},
      {"d3 400, d4 440", 50, 10, 400, 440, 10, 0, 10, 50, 10, 180, 0, 289.375, 5.225, 0.0},
      {"Anzug hinten mit Auflast", 110, 10, 300, 50, 10, 0, 10, 50, 40, 150, 20, 133.75, 117.705, 38.0},
      {"steile Platte", 50, 100, 300, 50, 100, 50, 10, 50, 10, 180, 0, 163.125, 122.55, 0.0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    std::map<int, double> erwartet;
    nachher_ = [&](WSM_Projekt& p) {
      Jede_Kombination(p, [&](int c, const Lastkollektiv_Satz& lk, const Erddruck_Lastfaelle& set, int k) {
        const Faktoren x = Faktoren_Von(lk);
        erwartet[c] = x.g * f.wand + x.e * f.boden + x.q * f.auflast + set.ev_erde[k];
      });
    };
    const std::string ein = Rechnen([&f](WSM_Projekt& p) {
      WSM_Geometrie& g = p.Geometrie;
      g.d1 = f.d1, g.d2 = f.d2, g.d3 = f.d3, g.d4 = f.d4, g.d5 = f.d5, g.d6 = f.d6;
      g.d8 = f.d8, g.d9 = f.d9, g.d10 = f.d10, g.d11 = f.d11;
      g.d12 = 0.0;
      g.d15 = g.d16 = 2000.0;
      g.d17 = f.d1 + f.d2 + f.d3;
      Wandreibung(p, 0.0, 0.0);
      if (f.q > 0.0) Auflast_ab_Krone(p, f.q);
    });
    nachher_ = nullptr;
    ASSERT_FALSE(ein.empty());
    Erwarte_Lastsummen(erwartet);
  }
}

// Sloping ground and loads from the crown's back corner start over the back
// face's batter (10 cm before the heel): every load stays on its bar, the
// part over the batter on the stiff members under the stem, the rest on the
// heel, and the engine takes the input.
TEST_F(EngineWandformen, LoadsOverTheBatterStayOnTheirBars) {
  struct Fall {
    const char* name;
    double neigung;  // d12, degrees
    bool last;       // an unbounded area load of 10 kN/m2 from the crown's back corner (ya 0)
  };
  const Fall faelle[] = {{"15 Grad", 15, false}, {"30 Grad", 30, false}, {"35 Grad", 35, false},
                         {"Last ab ya 0", 0, true}, {"15 Grad und Last ab ya 0", 15, true}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const std::string ein = Rechnen([&f](WSM_Projekt& p) {
      p.Geometrie.d12 = f.neigung;
      if (!f.last) return;
      Auflast_ab_Krone(p, 10.0);
    });
    ASSERT_FALSE(ein.empty());
    const Frame_Model* m = &rahmen_;
    int auf_ferse = 0, unter_stiel = 0;
    for (const Trapez& t : Trapezlasten(ein)) {
      double laenge = 0.0;
      for (int i = 0; i < m->beam_count; ++i)
        if (m->beams[i].id == t.stab) laenge = m->beams[i].length;
      EXPECT_GE(t.start, 0.0) << t.stab;
      EXPECT_LE(t.start + t.laenge, laenge + 1e-6) << t.stab;
      auf_ferse += t.stab == 6;
      unter_stiel += t.stab == 5 && t.richtung == 'G' && t.start > 0.0;
    }
    EXPECT_GT(auf_ferse, 0);
    EXPECT_GT(unter_stiel, 0);
  }
}

// The member-design word: bit 0 the stem (bar 2), bit 1 the base slab (bars
// 3 and 6). The engine's design list shows every bar of a member left out as
// switched off, every other one designed.
TEST_F(EngineWandformen, MemberDesignWordDecidesTheDesignedBars) {
  for (int wort : {1, 2, 3}) {
    SCOPED_TRACE(wort);
    ASSERT_FALSE(Rechnen([wort](WSM_Projekt& p) { p.Bemessung_Bauteile = wort; }).empty());
    const std::string liste = zktest::read_file(ordner_.Prefix() + "BEMS.OLI");
    for (int stab : {2, 3, 6}) {
      const bool bemessen = stab == 2 ? (wort & 1) : (wort & 2);
      const std::string kopf = "Stab " + std::to_string(stab) + " (";
      int abschnitte = 0;
      for (size_t at = liste.find(kopf); at != std::string::npos; at = liste.find(kopf, at + 1)) {
        const std::string abschnitt = liste.substr(at, liste.find("Stab ", at + 1) - at);
        EXPECT_EQ(abschnitt.find("ausgeschaltet") == std::string::npos, bemessen) << abschnitt;
        ++abschnitte;
      }
      EXPECT_GT(abschnitte, 0) << stab;
    }
  }
}

// The moment about the heel's root (node 6, at the stem's back face P5,
// y = 170 cm) of the loads on the heel with the ground sloping at 15 degrees
// behind the crown, the ground water set deep so that no uplift takes part:
// the soil over the heel up to the crown level (P4 (160, 360), (350, 360),
// P6 (350, 50), P5 (170, 60), gamma 19) is the rectangle 180 x 300 at lever
// 90, the triangle over the batter 10 x 300 / 2 at -3.33 and the triangle
// under the heel top's rise 180 x 10 / 2 at 120: 19 * (54000 * 90 - 1500 *
// 3.333 + 900 * 120) cm3 = 94.297 kNm/m. The wedge above the crown level
// rises from 0 at P4 (y 160) to q = 19 * 1.90 * tan 15 = 9.6730 kN/m2 at the
// heel's end; on the heel (u = 0 ... 1.8 m from P5) q(u) = q (u + 0.1) / 1.9,
// its moment q / 1.9 * (1.8^3 / 3 + 0.1 * 1.8^2 / 2) = 10.722 kNm/m. Sum
// 105.02 kNm/m, times the picture's factor of the permanent loads.
TEST_F(EngineWandformen, HeelMomentUnderSlopingGround) {
  const std::string ein = Rechnen([](WSM_Projekt& p) {
    p.Geometrie.d12 = 15.0;
    p.Geometrie.d15 = p.Geometrie.d16 = 1000.0;
  });
  ASSERT_FALSE(ein.empty());
  const double q = 19.0 * 1.9 * std::tan(15.0 * 3.14159265358979323846 / 180.0);
  const double erwartet = 19.0 * (54000.0 * 90.0 - 1500.0 * 10.0 / 3.0 + 900.0 * 120.0) * 1e-6 +
                          q / 1.9 * (1.8 * 1.8 * 1.8 / 3.0 + 0.1 * 1.8 * 1.8 / 2.0);
  EXPECT_NEAR(105.02, erwartet, 0.01);
  const std::map<int, double> faktoren = Eigengewichtsfaktoren(ein);
  ASSERT_FALSE(faktoren.empty());
  std::map<int, double> momente;
  for (const Trapez& t : Trapezlasten(ein))
    if (t.stab == 6 && t.richtung == 'G')
      momente[t.bild] += t.laenge / 6.0 * (t.q1 * (3.0 * t.start + t.laenge) + t.q2 * (3.0 * t.start + 2.0 * t.laenge));
  for (const auto& [bild, f] : faktoren) {
    SCOPED_TRACE(bild);
    EXPECT_NEAR(momente[bild], f * erwartet, 0.002 * f * erwartet);
  }
}

// The file's limit of 1000 area loads on the example wall: the load and
// check model with the real check module is built in seconds (taking the
// annex factors over once per build, not once per generated row, which
// took minutes), with one load case per load.
TEST_F(EngineWandformen, AThousandLoadsAreBuiltInSeconds) {
  WSM_Projekt p;
  std::memset(&p, 0, sizeof p);
  ASSERT_EQ(Load_Projekt_INP(&p, ZK_SOURCE_DIR "/examples/WAND1"), 0);
  p.Anzahl_Flaechenlasten = Resize_Flaechenlasten(1000, &p.Flaechenlasten);
  ASSERT_EQ(p.Anzahl_Flaechenlasten, 1000);
  for (int i = 0; i < 1000; ++i) {
    WSM_Flaechenlast& l = p.Flaechenlasten[i];
    Init_Flaechenlast(&l);
    std::snprintf(l.Name, LAST_NAME, "Last %d", i + 1);
    l.Ort = 1;
    l.q = 1.0 + i % 7;
    l.Lasttyp = 1;
    l.Lastoptionen = 2;
  }
  Rahmen_Lauf lauf = Init_Rahmen_Lauf(&p);
  // The module names each generation rule whose combinations pass its
  // limit in a message box; each is confirmed.
  screens_.boxes_expected = true;
  const auto start = std::chrono::steady_clock::now();
  const int built = Build_Load_And_Check_Model(lauf, p.Grundbaunorm);
  ASSERT_EQ(built, 1);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_LT(seconds, 60.0);
  int n = 0;
  Get_Host_Lastfall_Infos(&n);
  EXPECT_EQ(n, 3 + 1000);
  std::printf("1000 area loads built in %.1f s\n", seconds);
  Set_Load_Model_Project(nullptr);
  Free_Nachweisgruppe(Current_Nachweisgruppe);
  Current_Nachweisgruppe = nullptr;
  for (int i = 0; i < NACHWEIS_EINTRAEGE; ++i) Free_Nachweis_Ergebnis(&p, p.Nachweise[i].typ);
  Reset_Bemessung_Eintraege(&p);
  Free_Projekt(&p);
}

// A 5.5 m wall with a slim stem (30 cm at its foot, 25 cm at its crest;
// C25/30, axis distances 5 cm), the crack width 0.20 mm checked by the
// tables with bars of 28 mm, the reinforcement of both faces together at
// most 1 % and shear reinforcement to be avoided, under 20 kN/m2 on the
// terrain: near the stem's foot no reinforcement up to 1 % holds the crack
// limit. Its engine input is the fixture of the print lists' tests of such
// a wall. The design list names the steel of every station of the stem
// beside the note of the check that fails there: the bending design (by
// hand below) and the crack check's steel, at least its minimum against
// restraint, where the limit cannot be held the largest the rules allow
// (1 % of 100 x h less the other face's steel).
TEST_F(EngineWandformen, ASlimStemKeepsTheSteelOfTheStationsWhoseCrackLimitCannotBeHeld) {
  const std::string ein = Rechnen([](WSM_Projekt& p) {
    WSM_Geometrie& g = p.Geometrie;
    g.d1 = 60, g.d2 = 10, g.d3 = 480, g.d4 = 60, g.d5 = 10, g.d7 = 100, g.d8 = 0, g.d9 = 25, g.d10 = 5, g.d11 = 260;
    Auflast_ab_Krone(p, 20.0);
    p.Rissnachweis_Verfahren = 1;
    for (STBEM_DATA* d : {p.Stbem_Wand, p.Stbem_Sohlplatte}) {
      d->ec2_crack = 1, d->ec2_fatigue = 0, d->ec2_stress = 0;
      d->ec2_crack_width = 0.20;
      d->ec2_ds_1 = d->ec2_ds_2 = d->ec2_ds_3 = d->ec2_ds_4 = 28;
      d->max_reinf_ratio = 1;
      d->ec2_avoid_shear_reinf = 1;
    }
  });
  ASSERT_FALSE(ein.empty());
  EXPECT_GOLDEN_IN("frame", "schlanke_wand.EIN", ein);
  // The stem's rows of the steel to place: x, per face bending, crack and
  // the steel to place, and the note.
  const std::string list = zktest::read_file(ordner_.Prefix() + "BEMS.OLI");
  const size_t begin = list.find("Zu verlegende Bewehrung");
  ASSERT_NE(begin, std::string::npos);
  const size_t stem = list.find("#SHOWTABLE", list.find("Stab 2 (L =", begin));
  ASSERT_NE(stem, std::string::npos);
  std::vector<std::vector<double>> rows;
  std::vector<std::string> notes;
  {
    std::istringstream in(list.substr(stem, list.find("#END_OF_TEXT", stem) - stem));
    std::string line;
    int table = -1;  // a table's legend, layout, column places and two head lines precede its rows
    while (std::getline(in, line)) {
      if (line.rfind("#SHOWTABLE", 0) == 0) table = 0;
      else if (table >= 0 && ++table > 5) {
        std::istringstream l(line);
        rows.emplace_back();
        for (double x; l >> x;) rows.back().push_back(x);
        l.clear();
        std::string note;
        std::getline(l, note);
        notes.push_back(note);
      }
    }
  }
  ASSERT_EQ(rows.size(), 21u);
  int failing = 0;
  for (size_t k = 0; k < rows.size(); ++k) {
    ASSERT_EQ(rows[k].size(), 7u) << "station " << k << notes[k];
    if (zktest::hasMark(notes[k], 2)) ++failing;
  }
  EXPECT_GT(failing, 0);
  EXPECT_TRUE(zktest::hasMark(notes[0], 2)) << notes[0];
  // The foot, 30 cm thick: the crack check asks at each face the minimum
  // against central restraint, 1.0 x 0.8 x 0.65 fctm x A_ct / sigma_s with
  // fctm = 2.5650, A_ct = 100 x 30 / 2 = 1500 cm2, sigma_s = sqrt(0.20 x
  // 3.48e6 / (28 x 2.9 / 1.66723)) = 119.55 N/mm2: 16.735 cm2. Both faces
  // together stay within 1 %, 30.00 cm2: face o has 30.00 less face u's
  // bending steel left, short of its minimum; face u, whose limit no steel
  // holds, the 30.00 less face o's. The steel to place is the larger of
  // these and the bending design.
  EXPECT_NEAR(rows[0][2], 30.00 - rows[0][4], 0.006);
  EXPECT_LT(rows[0][2], 16.735);
  EXPECT_NEAR(rows[0][5], 30.00 - rows[0][2], 0.006);
  EXPECT_EQ(rows[0][6], std::max(rows[0][4], rows[0][5]));
  EXPECT_NEAR(rows[0][3] + rows[0][6], 30.00, 0.006);
  // The bending design of the foot by hand, from the design check's
  // extremes of M there in the result list with their N: b = 1 m, d = 0.25
  // m, fcd = 0.85 x 25 / 1.5, fyd = 500 / 1.15.
  const std::string erg = zktest::read_file(ordner_.Prefix() + "_ERG.OLI");
  const size_t check = erg.find("Nachweis 41 ");
  ASSERT_NE(check, std::string::npos);
  const size_t foot = erg.find("#SHOWTABLE", erg.find("Stab 2 (L =", check));
  ASSERT_NE(foot, std::string::npos);
  std::istringstream in(erg.substr(foot, erg.find("#END_OF_TEXT", foot) - foot));
  std::string line;
  std::vector<double> first;
  while (first.size() != 9 && std::getline(in, line)) {
    std::istringstream l(line);
    first.clear();
    for (double x; l >> x;) first.push_back(x);
  }
  ASSERT_EQ(first.size(), 9u) << "x, then min and max of N, V, M with their partners";
  // The combinations of the least and the largest M, each with its N; the
  // design takes the larger steel.
  double as = 0;
  for (const auto& [m, n] : {std::pair{first[5], first[6]}, std::pair{first[7], first[8]}}) {
    const rofa_test::Hand_Bending hand(1.0, 0.25, 0.30, 0.85 * 25e3 / 1.5, 500e3 / 1.15, n, std::fabs(m));
    as = std::max(as, hand.as);
  }
  EXPECT_NEAR(rows[0][4], as, 0.02) << "M " << first[5] << " " << first[7];
  EXPECT_LT(rows[0][4], 30.0);
}

// A 5.5 m wall with a slim stem (25 cm at its foot, 20 cm at its crest;
// C25/30, axis distances 5 cm), its reinforcement of both faces together
// at most 0.6 %, shear reinforcement to be avoided, no crack check, the
// stress and the fatigue checks switched on, under a variable load of 40
// kN/m2 on the terrain (the fatigue check's combinations with and without
// it give the stress ranges). Near the stem's foot no reinforcement up to
// 0.6 % carries the bending: the steel to place is the largest, with which
// the stresses and the fatigue fail there; higher up both hold. Its engine
// input is the fixture of the print lists' and the visualiser's tests of
// such a wall.
TEST_F(EngineWandformen, AStemWhoseLargestSteelFailsTheStressesNearItsFoot) {
  const std::string ein = Rechnen([](WSM_Projekt& p) {
    WSM_Geometrie& g = p.Geometrie;
    g.d1 = 60, g.d2 = 10, g.d3 = 480, g.d4 = 60, g.d5 = 10, g.d7 = 100, g.d8 = 0, g.d9 = 20, g.d10 = 5, g.d11 = 260;
    Auflast_ab_Krone(p, 40.0);
    for (STBEM_DATA* d : {p.Stbem_Wand, p.Stbem_Sohlplatte}) {
      d->ec2_crack = 0, d->ec2_fatigue = 1, d->ec2_stress = 1;
      d->max_reinf_ratio = 0.6;
      d->ec2_avoid_shear_reinf = 1;
    }
  });
  ASSERT_FALSE(ein.empty());
  EXPECT_GOLDEN_IN("frame", "spannung_ermuedung_wand.EIN", ein);
  const std::string list = zktest::read_file(ordner_.Prefix() + "BEMS.OLI");
  const std::vector<zktest::PlacedRow> placed = zktest::steelToPlace(list)[2];
  const std::vector<std::string> stresses = zktest::designListLines(list, "Nachweis 44 ");
  ASSERT_EQ(placed.size(), 21u);
  ASSERT_EQ(stresses.size(), 21u);
  // Both verdicts occur along the stem.
  int failed = 0;
  for (const std::string& row : stresses) failed += row.find("nicht erf") != std::string::npos;
  EXPECT_GT(failed, 0);
  EXPECT_LT(failed, 21);
  // The foot, 25 cm thick: the bending design is not possible within the
  // largest steel, 0.6 % of 100 x 25 = 15.00 cm2/m, all of it at the
  // stretched face u (face o is never stretched).
  // Station by station the steel to place names every check that fails
  // there: the stress check's failing rows mark 7, the fatigue check's 8
  // (today's stations whose stresses fail read 0 "erfüllt" or mark 1 alone).
  const std::vector<std::string> fatigue = zktest::designListLines(list, "Nachweis 43 ");
  ASSERT_EQ(fatigue.size(), 21u);
  for (size_t k = 0; k < 21; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(zktest::hasMark(placed[k].note, 7), stresses[k].find("nicht erf") != std::string::npos) << placed[k].note;
    EXPECT_EQ(zktest::hasMark(placed[k].note, 8), fatigue[k].find("nicht erf") != std::string::npos) << placed[k].note;
  }
  ASSERT_EQ(placed[0].v.size(), 7u);
  // At the foot: bending beyond the largest (1), shear without the
  // stirrups to be avoided (4), the stresses (7) and the fatigue (8).
  EXPECT_EQ(placed[0].note, "NW 1,4,7,8");
  EXPECT_NEAR(placed[0].v[6], 15.00, 0.006);
  EXPECT_NEAR(placed[0].v[3], 0.00, 0.006);
  // The stresses of the cracked section by hand with that steel, under the
  // stress check's least M at the foot and its N from the result list:
  // M = -195.01 kNm/m (face u stretched), N = -28.20 kN/m; b = 100 cm, d =
  // 20 cm, h = 25 cm, As = 15.00 cm2, alpha_e = Es / Ecm = 200000 / 31476
  // = 6.354 (Ecm = 22000 (33 / 10)^0.3 for C25/30).
  // N by hand: the ground water, 2.00 m below the crest behind the wall,
  // does not lift the stem; it presses down only on the back face's batter
  // (5 cm over 4.80 m), from 0 at its level to 28 kN/m2 at the foot, 0.5 x
  // 28 x 2.80 x 5 / 480 = 0.41 kN/m. Then the stem's weight 25 x 4.80 x
  // (0.25 + 0.20) / 2 = 27.00, and the horizontal pressures' share along
  // the stem's axis, which leans 2.5 cm over 4.80 m: 2.5 / 480 of the
  // earth pressure (K 0.3, normal to the batter, 53.90 kN/m) and of the
  // water in front (its level 1.00 m below the crest, 72.20) less behind
  // (39.20), 0.45, and 0.34 more with the variable load's earth pressure
  // (13.49 kN/m2 in the engine input): N = -(27.00 + 0.41 + 0.79) = -28.20.
  // Pure bending: b x^2 / 2 = alpha_e As (d - x), x = 5.294 cm, sigma_s =
  // M / (As (d - x / 3)) = 19501 kNcm / (15.00 x 18.235) = 71.3 kN/cm2 =
  // 713 N/mm2. With the compression N at the section's middle: about the
  // steel Ms = 19501 + 28.20 x 7.5 = 19712.5 kNcm; C = b x sigma_c / 2 =
  // Ms / (d - x / 3), T = C - 28.20, T / As = alpha_e sigma_c (d - x) / x,
  // solved x = 5.354 cm, C = 1082.2 kN, T = 1054.0 kN: sigma_s = 1054.0 /
  // 15.00 = 702.7 N/mm2 > 400, sigma_c = 2 x 1082.2 / (100 x 5.354) =
  // 4.0425 kN/cm2 = -40.425 N/mm2 beyond -15.00.
  const std::string erg = zktest::read_file(ordner_.Prefix() + "_ERG.OLI");
  const std::vector<double> first = Schnittkraefte(erg, "Nachweis 44 ", 2, 0);
  ASSERT_EQ(first.size(), 9u) << "x, then min and max of N, V, M with their partners";
  EXPECT_NEAR(first[5], -195.01, 0.006);
  EXPECT_NEAR(first[6], -28.20, 0.006);
  const std::vector<double> foot = zktest::leadingNumbers(stresses[0]);
  ASSERT_EQ(foot.size(), 4u) << "x, min sigma c, max sigma s o and u";
  EXPECT_NEAR(foot[1], -40.42, 0.006);
  EXPECT_NEAR(foot[3], 702.7, 0.06);
  EXPECT_NE(stresses[0].find("nicht erf"), std::string::npos);
  // The fatigue check at the foot, its combinations with and without the
  // variable load: M from -195.01 (N -28.20, the stresses above) to -39.55
  // kNm/m (N -27.86 = -(27.00 + 0.41 + 0.45), without the variable load),
  // V from -85.82 to -21.05 kN/m. The lesser state by hand as above: Ms =
  // 3955 + 27.86 x 7.5 = 4164 kNcm, x = 5.591 cm, sigma_s = 134.5 N/mm2,
  // sigma_c = -8.21 N/mm2. The steel's range 702.7 - 134.5 = 568.2 N/mm2
  // beyond 175 / 1.15 = 152.2; f_cd,fat = 0.85 x 25 / 1.5 x (1 - 25 / 250)
  // = 12.75 N/mm2, Uc = 40.425 / 12.75 / (0.5 + 0.45 x 8.21 / 12.75) =
  // 3.171 / 0.7898 = 4.01; V_Rd,c with rho = 15.00 / (100 x 20) = 0.75 %, k
  // = 1 + sqrt(200 / 200) = 2.0 and the lesser compression 27.86 / 2500
  // cm2: (0.15 / 1.5 x 2.0 x (0.75 x 25)^(1/3) + 0.12 x 0.1114) x 200 =
  // 108.9 kN/m, Uv = (85.82 / 108.9) / (0.5 + 0.45 x 21.05 / 108.9) =
  // 0.7878 / 0.5870 = 1.34 (both one sign).
  const std::vector<double> states = Schnittkraefte(erg, "Nachweis 43 ", 2, 0);
  ASSERT_EQ(states.size(), 9u);
  EXPECT_NEAR(states[3], -85.82, 0.006);
  EXPECT_NEAR(states[4], -21.05, 0.006);
  EXPECT_NEAR(states[5], -195.01, 0.006);
  EXPECT_NEAR(states[7], -39.55, 0.006);
  EXPECT_NEAR(states[8], -27.86, 0.006);
  const std::vector<double> utilised = zktest::leadingNumbers(fatigue[0]);
  ASSERT_EQ(utilised.size(), 5u) << "x, the ranges of face o and u, Uc, Uv";
  EXPECT_NEAR(utilised[2], 568.2, 0.06);
  EXPECT_NEAR(utilised[3], 4.01, 0.006);
  EXPECT_NEAR(utilised[4], 1.34, 0.006);
  EXPECT_NE(fatigue[0].find("nicht erf"), std::string::npos);
}


// The slim stem of the wall above under a permanent load of 60 kN/m2 on
// the terrain and a variable horizontal line load of 150 kN/m at its crest
// against the earth pressure, no largest reinforcement below the usual 8 %:
// the line load turns the stem's shear force, so that the fatigue check's
// combinations with and without it alternate in sign. Where both shear
// forces reach half of V_Rd,c the right side of the shear's fatigue check
// (0.5 - |V_Ed,min| / V_Rd,c) is not positive and its utilisation is
// infinite, which the design list prints as the lists' infinity, in its
// table and in the verdict. Its engine
// input is the fixture of the print lists' and the visualiser's tests of
// an infinite utilisation.
TEST_F(EngineWandformen, AStemUnderAlternatingShearHasAnInfiniteShearFatigueUtilisation) {
  const std::string ein = Rechnen([](WSM_Projekt& p) {
    WSM_Geometrie& g = p.Geometrie;
    g.d1 = 60, g.d2 = 10, g.d3 = 480, g.d4 = 60, g.d5 = 10, g.d7 = 100, g.d8 = 0, g.d9 = 20, g.d10 = 5, g.d11 = 260;
    Auflast_ab_Krone(p, 60.0);
    p.Flaechenlasten[0].Lasttyp = 0;  // permanent
    ASSERT_EQ(Resize_Linienlasten(1, &p.Linienlasten), 1);
    p.Anzahl_Linienlasten = 1;
    Init_Linienlast(&p.Linienlasten[0]);  // variable, at the crest
    p.Linienlasten[0].Py = 150.0;
    for (STBEM_DATA* d : {p.Stbem_Wand, p.Stbem_Sohlplatte}) {
      d->ec2_crack = 0, d->ec2_fatigue = 1, d->ec2_stress = 1;
      d->ec2_avoid_shear_reinf = 1;
    }
  });
  ASSERT_FALSE(ein.empty());
  EXPECT_GOLDEN_IN("frame", "querkraftwechsel_wand.EIN", ein);
  const std::string list = zktest::read_file(ordner_.Prefix() + "BEMS.OLI");
  // The verdict names the largest utilisation by the same sign.
  EXPECT_NE(list.find("V\xCE\\Ed\xCEr gegen V\xCE\\Rd,c\xCEr: größte Ausnutzung \xEC;"), std::string::npos);
  EXPECT_EQ(list.find("Ausnutzung inf"), std::string::npos);
  const std::vector<std::string> fatigue = zktest::designListLines(list, "Nachweis 43 ");
  ASSERT_EQ(fatigue.size(), 21u);
  int infinite = 0;
  for (const std::string& row : fatigue) {
    EXPECT_EQ(row.find("inf"), std::string::npos) << row;
    infinite += row.find(" \xEC  ") != std::string::npos;
  }
  EXPECT_GT(infinite, 0);
  EXPECT_LT(infinite, 21);
  // By hand at x = 1.92 m (h = 25 - 5 x 1.92 / 4.8 = 23.0 cm, d = 18.0 cm),
  // from the fatigue check's extreme shear forces in the result list: V
  // from -67.05 to +82.94 kN/m, alternating. V_Rd,c where face u is
  // stretched (the combination of the negative M, As u = 20.01 cm2/m to
  // place, rho = 20.01 / (100 x 18) = 1.112 %): k = 1 + sqrt(200 / 180) >
  // 2, so 2.0; 0.15 / 1.5 x 2.0 x (1.112 x 25)^(1/3) = 0.606 N/mm2 (above
  // v_min = 0.035 x 2^1.5 x 5 = 0.495), plus 0.12 x 16.79 / 230 = 0.0088
  // for the compression: V_Rd,c = 0.6145 x 180 = 110.6 kN/m at most. The
  // right side 0.5 - 67.05 / 110.6 = -0.106 is not positive: U_v is
  // infinite. The steel is the bending design's under the design check's
  // least M at x, -130.24 kNm/m with N = -21.62 kN/m (b = 1 m, h = 0.23 m,
  // d = 0.18 m; parabola and rectangle): Ms = 130.24 + 21.62 x 0.065 =
  // 131.65 kNm/m, x = 7.774 cm, As = (0.8095 x 14167 x 0.07774 - 21.62) /
  // 434.78 = 20.01 cm2.
  // The compression at most, N = -16.79 kN/m: the stem's weight above,
  // 25 x 2.88 x (0.23 + 0.20) / 2 = 15.48, the water on the back face's
  // batter above (its level 2.00 m below the crest, 0.88 m above x), 0.5 x
  // 8.8 x 0.88 x 5 / 480 = 0.04, the horizontal pressures' share along the
  // stem's axis, which leans 2.5 cm over 4.80 m (as for the stresses
  // above): 2.5 / 480 x (22.48 + 58.29 + 17.67 - 3.87) = 0.49 of the soil's
  // earth pressure, the load's (20.24 kN/m2 in the engine input), the water
  // in front less behind, and the line load's, 150 x 2.5 / 480 = 0.78; the
  // water does not lift the stem.
  const std::string erg = zktest::read_file(ordner_.Prefix() + "_ERG.OLI");
  const std::vector<double> at = Schnittkraefte(erg, "Nachweis 43 ", 2, 8);
  ASSERT_EQ(at.size(), 9u) << "x, then min and max of N, V, M with their partners";
  EXPECT_NEAR(at[0], 1.92, 0.0005);
  EXPECT_NEAR(at[3], -67.05, 0.006);
  EXPECT_NEAR(at[4], 82.94, 0.006);
  const std::vector<zktest::PlacedRow> placed = zktest::steelToPlace(list).at(2);
  ASSERT_EQ(placed.size(), 21u);
  ASSERT_EQ(placed[8].v.size(), 7u);
  EXPECT_NEAR(placed[8].v[6], 20.01, 0.006);
  EXPECT_NE(fatigue[8].find(" \xEC  "), std::string::npos) << fatigue[8];
}

// The slim stem of the walls above (20 cm at its crest, 25 cm at its foot;
// C25/30, axis distances 5 cm, c_v,l 3 cm) under two variable horizontal
// line loads, 520 kN/m towards the earth 30 cm above its foot and 200 kN/m
// towards the air 60 cm above it, no crack, stress or fatigue check: below
// the first the stem's shear force exceeds what its struts carry, between
// the two it needs stirrups, above them the earth pressure alone stays
// below V_Rd,c; the bending design holds everywhere. Once with stirrups
// allowed, once with stirrups to be avoided: their engine inputs are the
// fixtures of the print lists' and the visualiser's tests of struts that
// crush.
TEST_F(EngineWandformen, AStemWhoseStrutsCrushNearItsFoot) {
  for (const zktest::StrutWall& w : zktest::strutWalls) {
    SCOPED_TRACE(w.input);
    const std::string ein = Rechnen([&](WSM_Projekt& p) {
      WSM_Geometrie& g = p.Geometrie;
      g.d1 = 60, g.d2 = 10, g.d3 = 480, g.d4 = 60, g.d5 = 10, g.d7 = 100, g.d8 = 0, g.d9 = 20, g.d10 = 5, g.d11 = 260;
      ASSERT_EQ(Resize_Linienlasten(2, &p.Linienlasten), 2);
      p.Anzahl_Linienlasten = 2;
      Init_Linienlast(&p.Linienlasten[0]);
      Init_Linienlast(&p.Linienlasten[1]);
      p.Linienlasten[0].Py = 520.0, p.Linienlasten[0].z = 450.0;  // z below the crest
      p.Linienlasten[1].Py = -200.0, p.Linienlasten[1].z = 420.0;
      for (STBEM_DATA* d : {p.Stbem_Wand, p.Stbem_Sohlplatte}) {
        d->ec2_crack = 0, d->ec2_fatigue = 0, d->ec2_stress = 0;
        d->ec2_avoid_shear_reinf = w.avoid;
      }
    });
    ASSERT_FALSE(ein.empty());
    EXPECT_GOLDEN_IN("frame", w.input, ein);
    const std::string list = zktest::read_file(ordner_.Prefix() + "BEMS.OLI");
    const std::vector<zktest::ShearRow> shear = zktest::shearRows(list, 2);
    const std::vector<zktest::PlacedRow> placed = zktest::steelToPlace(list)[2];
    ASSERT_EQ(shear.size(), 21u);
    ASSERT_EQ(placed.size(), 21u);
    // The struts crush at the foot and 0.24 m up, below the first load;
    // at 0.48 m, between the loads, stirrups are needed.
    for (size_t k = 0; k < 3; ++k) {
      SCOPED_TRACE(k);
      ASSERT_EQ(shear[k].v.size(), 6u);
      const bool crushing = k < 2;
      EXPECT_EQ(shear[k].v[1] > shear[k].v[3], crushing);
      EXPECT_GT(shear[k].v[1], shear[k].v[2]);
      // The struts crushing is the shear's failure: 3 without 4.
      EXPECT_EQ(zktest::hasMark(placed[k].note, 3), crushing) << placed[k].note;
      EXPECT_EQ(zktest::hasMark(placed[k].note, 4), !crushing && w.avoid) << placed[k].note;
    }
    EXPECT_EQ(shear[2].verdict, w.avoid ? "ohne asw nicht erfüllt" : "mit Schubbewehrung");
    // V_Rd,max at the foot by hand (DIN EN 1992-1-1 with the German annex,
    // 6.2.3): h = 25 cm, d = 20 cm; z from the bending design is deeper
    // than the limit max(d - 2 c_v,l; d - c_v,l - 30 mm) = max(14; 14) =
    // 14.0 cm. The governing combination (the largest V_Ed / V_Rd,c): V_Ed
    // = 751.6 kN/m from the list, with the largest compression at the foot,
    // N = -41.67 kN/m from the result list (the permanent loads at 1.35, the
    // first line load at 1.5). By hand as for the stresses of this stem
    // above: its weight 27.00, the ground water on the back face's batter
    // 0.41 (the stem is not lifted) and the earth and the water pressures'
    // share along its leaning axis 0.45, each times 1.35, with the first
    // line load's share, 1.5 x 520 x 2.5 / 480 = 4.06: 1.35 x 27.86 + 4.06 =
    // 41.67.
    // sigma_cp = 41.67 / (1000 x 250) = 0.1667 N/mm2, f_cd = 0.85 x 25 / 1.5
    // = 14.167 N/mm2. V_Rd,cc = 0.24 x 25^(1/3) x (1 - 1.2 x 0.1667 /
    // 14.167) x 1000 x 140 = 96.86 kN/m; cot theta = (1.2 + 1.4 x 0.1667 /
    // 14.167) / (1 - 96.86 / 751.6) = 1.2165 / 0.8711 = 1.3964 (within 0.58
    // and 3), tan theta = 0.7161. V_Rd,max = b z nu f_cd / (cot theta + tan
    // theta) = 1000 x 140 x 0.75 x 14.167 / 2.1125 = 704.1 kN/m < 751.6.
    const std::string erg = zktest::read_file(ordner_.Prefix() + "_ERG.OLI");
    const std::vector<double> foot = Schnittkraefte(erg, "Nachweis 41 ", 2, 0);
    ASSERT_EQ(foot.size(), 9u) << "x, then min and max of N, V, M with their partners";
    EXPECT_NEAR(foot[1], -41.67, 0.006);
    EXPECT_NEAR(shear[0].v[1], 751.6, 0.06);
    EXPECT_NEAR(shear[0].v[3], 704.1, 0.06);
    EXPECT_NEAR(shear[0].v[4], 14.0, 0.06);
    EXPECT_EQ(shear[0].verdict.rfind("VEd/VRd,max = ", 0), 0u) << shear[0].verdict;
  }
}

// A 5.8 m wall whose base slab is 40 cm thick (stem 40 cm at its crest,
// 60 cm at its foot, toe 1.00 m, heel 2.60 m; C25/30, axis distances 5 cm)
// under a permanent load of 60 kN/m2 on the terrain; the base slab's crack
// width 0.30 mm checked by the tables with bars of 28 mm, its
// reinforcement of both faces together at most 1 %, the stem's crack
// check off. Near the stem the heel's upper face cannot hold the crack
// limit within that steel: the design list notes it at the heel's first
// three stations and nowhere else, the toe and the stem hold every check.
// Its engine input is the fixture of the print lists' and the visualiser's
// tests of a base slab whose checks fail.
TEST_F(EngineWandformen, AHeelWhoseCrackLimitCannotBeHeldNearTheStem) {
  const std::string ein = Rechnen([](WSM_Projekt& p) {
    WSM_Geometrie& g = p.Geometrie;
    g.d1 = 40, g.d2 = 0, g.d3 = 480, g.d4 = 40, g.d5 = 0, g.d7 = 100, g.d8 = 0, g.d9 = 40, g.d10 = 20, g.d11 = 260;
    Auflast_ab_Krone(p, 60.0);
    p.Flaechenlasten[0].Lasttyp = 0;  // permanent
    p.Rissnachweis_Verfahren = 1;
    p.Stbem_Wand->ec2_crack = 0;
    STBEM_DATA* d = p.Stbem_Sohlplatte;
    d->ec2_crack = 1, d->ec2_fatigue = 0, d->ec2_stress = 0;
    d->ec2_crack_width = 0.30;
    d->ec2_ds_1 = d->ec2_ds_2 = d->ec2_ds_3 = d->ec2_ds_4 = 28;
    d->max_reinf_ratio = 1;
  });
  ASSERT_FALSE(ein.empty());
  EXPECT_GOLDEN_IN("frame", "rissige_ferse_wand.EIN", ein);
  const std::string list = zktest::read_file(ordner_.Prefix() + "BEMS.OLI");
  const std::map<int, std::vector<zktest::PlacedRow>> placed = zktest::steelToPlace(list);
  const std::vector<std::string> judged = zktest::designListLines(list, "Nachweis 42 ", 6);
  ASSERT_EQ(judged.size(), 21u);
  for (int bar : zktest::designedBars) {
    SCOPED_TRACE(bar);
    ASSERT_EQ(placed.at(bar).size(), 21u);
    for (size_t k = 0; k < 21; ++k) {
      const bool failing = bar == 6 && k < 3;
      EXPECT_EQ(zktest::hasMark(placed.at(bar)[k].note, 2), failing) << k << " " << placed.at(bar)[k].note;
      if (bar == 6) {
        EXPECT_EQ(judged[k].find("nicht einzuhalten") != std::string::npos, failing) << judged[k];
      }
    }
  }
  // The heel's root, h = 40 cm, d = 35 cm. The crack check's minimum
  // against central restraint at each face: k_c = 1.0, k = 0.8 - 0.3 x (40
  // - 30) / (80 - 30) = 0.74, f_ct,eff = 0.65 x 2.5650 = 1.66723 N/mm2, A_ct
  // = 100 x 40 / 2 = 2000 cm2, sigma_s = sqrt(0.30 x 3.48e6 / (28 x 2.9 /
  // 1.66723)) = sqrt(1.044e6 / 48.704) = 146.41 N/mm2: 0.74 x 1.66723 x
  // 2000 / 146.41 = 16.85 cm2, which face u (compressed) keeps. Face o
  // needs more than its bending steel and its minimum for the crack width
  // under the root's moment, but both faces together may have 1 % of 100 x
  // 40 = 40.00 cm2: it gets 40.00 - 16.85 = 23.15 and the limit is not held.
  const std::vector<zktest::PlacedRow>& heel = placed.at(6);
  ASSERT_EQ(heel[0].v.size(), 7u);
  EXPECT_NEAR(heel[0].v[5], 16.85, 0.006);
  EXPECT_NEAR(heel[0].v[6], 16.85, 0.006);
  EXPECT_NEAR(heel[0].v[2], 23.15, 0.006);
  EXPECT_NEAR(heel[0].v[3], 23.15, 0.006);
  // The first station that holds, 0.39 m from the stem, needs less.
  ASSERT_EQ(heel[3].v.size(), 7u);
  EXPECT_LT(heel[3].v[3] + heel[3].v[6], 40.00 - 0.005);
  // The bending steel of face o at the root by hand, from the design check's
  // largest M there in the result list with its N (b = 1 m, fcd = 0.85 x 25
  // / 1.5, fyd = 500 / 1.15; parabola and rectangle): M = 236.81 kNm/m, N =
  // 0: x = 6.384 cm, As = 0.8095 x 14167 x 0.06384 / 434.78 = 16.84 cm2.
  // The water stands 3.80 m deep on the toe and 2.80 m on the heel and
  // presses under the base from 42 kN/m2 at the toe's front edge to 32 at
  // the heel's end; with these and the other loads a rigid slab gives the
  // root 240.5 kNm/m (quasi-permanent 178.1), the elastic bedding 1.5 % less.
  const std::string erg = zktest::read_file(ordner_.Prefix() + "_ERG.OLI");
  const std::vector<double> root = Schnittkraefte(erg, "Nachweis 41 ", 6, 0);
  ASSERT_EQ(root.size(), 9u) << "x, then min and max of N, V, M with their partners";
  EXPECT_NEAR(root[7], 236.81, 0.006);
  EXPECT_NEAR(root[8], 0.00, 0.006);
  const rofa_test::Hand_Bending hand(1.0, 0.35, 0.40, 0.85 * 25e3 / 1.5, 500e3 / 1.15, root[8], root[7]);
  EXPECT_NEAR(hand.as, 16.84, 0.005);
  EXPECT_NEAR(heel[0].v[1], 16.84, 0.006);
  // The crack check's stresses at the root in the cracked section with the
  // steel to place of both faces (face u, 16.85 cm2 at 5 cm, in
  // compression), under the quasi-permanent M = 175.41 kNm/m of the result
  // list, N = 0; alpha_e = 200000 / 31476 = 6.3540. The neutral axis from
  // 50 x^2 + 6.354 x 40.00 x - 6.354 x (23.15 x 35 + 16.85 x 5) = 0: x =
  // 8.419 cm; I = 100 x^3 / 3 + 6.354 (23.15 x 26.581^2 + 16.85 x 3.419^2)
  // = 125074 cm4; sigma_s o = 6.354 x 17541 x 26.581 / I = 236.87 N/mm2,
  // sigma_s u = -6.354 x 17541 x 3.419 / I = -30.47, sigma_c = -17541 x
  // 8.419 / I = -11.81.
  const std::vector<double> qp = Schnittkraefte(erg, "Nachweis 42 ", 6, 0);
  ASSERT_EQ(qp.size(), 9u);
  EXPECT_NEAR(qp[5], 175.41, 0.006);
  const std::vector<double> crack = zktest::leadingNumbers(judged[0]);
  ASSERT_EQ(crack.size(), 10u) << "x, face o: As, As erf, sigma s, lim, s lim; face u: As, As erf, sigma s; sigma c";
  EXPECT_NEAR(crack[3], 236.90, 0.1);
  EXPECT_NEAR(crack[8], -30.50, 0.1);
  EXPECT_NEAR(crack[9], -11.81, 0.02);
}

// Under DIN 1045 (7.88) the stem's bending steel is the least whose
// ultimate state carries the global factor of its own steel strain, lambda
// >= gamma(eps_s), through the whole chain: the wall's forces under the
// working loads of each combination, the engine's design of each
// combination, the largest in the design list. Two walls whose stems (40 cm
// at the foot, 24 cm at the crest, B 25, BSt 500 S, axis distances 5 cm,
// wall friction 22.8 degrees) are reinforced near their feet so heavily
// that the steel fails below 3 per mille: a stem of 6.5 m under 59.37 kN/m2
// on the terrain, at x = 0.325 m (h = 39.2 cm) N = -132.42 kN/m and M =
// -398.68 kNm/m, and one of 6.0 m under 74.2 kN/m2, at x = 0.300 m N =
// -131.02 kN/m and M = -404.29 kNm/m. At every station from the foot up
// whose steel strains between 0.3 and 3 per mille by hand (up to the first
// beyond 3 per mille; the forces fall upwards) the listed steel is the
// hand's for the larger of the designs for the extremes of M with their N,
// meets the factor of its own strain by hand, and 0.2 % less does not. The
// hand steel of the two stations, by the same parabola-rectangle state in a
// separate calculation: 73.39 cm2/m (eps_s = 1.883 per mille, gamma =
// 1.880) and 87.67 cm2/m (1.652, 1.907).
TEST_F(EngineWandformen, UnderDin1045TheStemsSteelMeetsTheFactorOfItsOwnStrain) {
  constexpr double BETA_R = 17.5;  // B 25
  const struct {
    double stem, q;
    size_t station;
    double hand;  // cm2/m at that station
  } walls[] = {{650, 59.37, 1, 73.39}, {600, 74.2, 1, 87.67}};
  for (const auto& w : walls) {
    SCOPED_TRACE(w.stem);
    ASSERT_FALSE(Rechnen([&](WSM_Projekt& p) {
                   WSM_Geometrie& g = p.Geometrie;
                   g.d1 = 60, g.d3 = w.stem, g.d4 = 60, g.d8 = 0, g.d9 = 24, g.d10 = 16, g.d11 = 320;
                   p.Stahlbetonnorm = 0, p.Grundbaunorm = 0;
                   p.Betonklasse_DIN1045 = 1, p.Stahlsorte_DIN1045 = 2;
                   for (STBEM_DATA* d : {p.Stbem_Wand, p.Stbem_Sohlplatte})
                     d->d88_concrete = 1, d->d88_long_steel = d->d88_shear_steel = 2;
                   Auflast_ab_Krone(p, w.q);
                   Wandreibung(p, 22.8, 0);
                 }).empty());
    const std::string list = zktest::read_file(ordner_.Prefix() + "BEMS.OLI");
    const std::string erg = zktest::read_file(ordner_.Prefix() + "_ERG.OLI");
    const std::vector<std::string> rows = zktest::designListLines(list, "Nachweis 1 ");
    ASSERT_GE(rows.size(), 21u);
    int checked = 0;
    for (size_t k = 0; k < 21; ++k) {
      SCOPED_TRACE(rows[k]);
      const std::vector<double> f = Schnittkraefte(erg, "Nachweis 1 ", 2, k);
      const std::vector<double> r = zktest::leadingNumbers(rows[k]);
      ASSERT_EQ(f.size(), 9u) << "x, then min and max of N, V, M with their partners";
      ASSERT_GE(r.size(), 4u) << "x, h, As o, As u";
      const double h = r[1], listed = r[3];
      // The extremes of M stretch face u; the larger hand steel governs.
      double as = 0, n = 0, m = 0;
      for (const auto& [mm, nn] : {std::pair{f[5], f[6]}, std::pair{f[7], f[8]}}) {
        ASSERT_LT(mm, 0);
        const double need = rofa_test::Hand_Steel(h, h - 5, BETA_R, nn, mm);
        if (need > as) as = need, n = nn, m = mm;
      }
      const rofa_test::Hand_Ultimate u = rofa_test::Hand_Ultimate_Of(h, h - 5, BETA_R, as, n, m);
      if (k == w.station) {
        EXPECT_NEAR(as, w.hand, 0.01) << "N " << n << ", M " << m;
        EXPECT_LT(u.eps_s, 3.0);
      }
      if (u.eps_s >= 3.0 && k > w.station) break;  // the steel yields from here up
      if (u.eps_s < 0.3 || u.eps_s >= 3.0 || as > 299) continue;  // the hand's bisection ends at 300 cm2/m
      ++checked;
      EXPECT_EQ(rows[k].find("nicht bemessbar"), std::string::npos);
      EXPECT_NEAR(listed, as, 0.002 * as + 0.01) << "eps_s " << u.eps_s;
      const rofa_test::Hand_Ultimate at = rofa_test::Hand_Ultimate_Of(h, h - 5, BETA_R, listed, n, m);
      EXPECT_GE(at.lambda, rofa_test::Hand_Gamma(at.eps_s) * (1 - 2e-4));
      const rofa_test::Hand_Ultimate less = rofa_test::Hand_Ultimate_Of(h, h - 5, BETA_R, 0.998 * listed, n, m);
      EXPECT_LT(less.lambda, rofa_test::Hand_Gamma(less.eps_s));
    }
    EXPECT_GE(checked, 2);
  }
}

}  // namespace

// A wall whose design combination with the surcharge tips it over its toe:
// a stem 4.50 m high and 40 cm thick on a slab of 50 cm with a toe of 1.50
// m and a heel of 0.60 m, soil of phi = 30 degrees, a surcharge of 50
// kN/m2 from the crown, a subgrade modulus of 30560 kN/m3 pressing only.
// Its engine input and print selection, pinned as the fixtures the
// engine's, the visualiser's and the print lists' tests of such a picture
// read, run through the engine
// with status 3: it names design combinations 3 and 4 (the self weight,
// the soil, the ground water and the surcharge at their design factors, 4
// with the permanent ones at 1.35; 4's bedding resultant would lie 1.5 mm
// before the toe) without a balanced state, and the checks of the run are
// not carried out.
TEST_F(EngineWandformen, AWallTippedOverItsToeHasAPictureWithoutBalance) {
  zugfedern_ = true;
  erwarteter_status_ = 3;
  const std::string ein = Rechnen([](WSM_Projekt& p) {
    WSM_Geometrie& g = p.Geometrie;
    g.d1 = 50, g.d2 = 0, g.d3 = 450, g.d4 = 50, g.d5 = 0, g.d6 = 0;
    g.d7 = 150, g.d8 = 0, g.d9 = 40, g.d10 = 0, g.d11 = 60;
    for (int i = 0; i < p.Anzahl_Bodenschichten; ++i) p.Bodenschichten[i].Phi = 30.0;
    p.Bettungsmodul = 30560.0;
    p.Berechnungsschalter = (p.Berechnungsschalter | 1) & ~2;  // pressing only, the modulus as given
    p.Anzahl_Linienlasten = 0;
    Auflast_ab_Krone(p, 50.0);
  });
  EXPECT_GOLDEN_IN("frame", "ohne_gleichgewicht.EIN", ein);
  // The print selection written with it, for the print lists' test.
  EXPECT_GOLDEN_IN("frame", "ohne_gleichgewicht_L000.PSL", zktest::read_file(ordner_.Prefix() + "L000.PSL"));
  EXPECT_GOLDEN_IN("frame", "ohne_gleichgewicht_S000.PSL", zktest::read_file(ordner_.Prefix() + "S000.PSL"));
  const std::string fehler = zktest::read_file(ordner_.Prefix() + ".ERF");
  EXPECT_EQ(fehler.rfind("#NO 24 3 ", 0), 0u) << fehler;
  EXPECT_NE(fehler.find("\n#NO 24 4 "), std::string::npos) << fehler;
  EXPECT_EQ(std::count(fehler.begin(), fehler.end(), '\n'), 2) << fehler;
  const std::string uebersicht = zktest::read_file(ordner_.Prefix() + "NWUE.OLI");
  EXPECT_NE(uebersicht.find("Geführt und erfüllt: 0, geführt und nicht erfüllt: 0, nicht geführt: 9."),
            std::string::npos)
      << uebersicht;
}
