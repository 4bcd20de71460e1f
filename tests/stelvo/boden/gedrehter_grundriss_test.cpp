// A polygonal footing is checked as its equivalent rectangle in its principal
// axes: the rectangle 4 x 2 and the same rectangle entered as the polygon of
// its corners, turned counter-clockwise about (5, 3), must give the same
// results when every load is turned with it (H and the moment vector
// (M_x, M_y) by the same rotation). Turned by 30 degrees the principal axis u
// runs along the long side; by 60 degrees u (at -30 degrees) runs along the
// short side, so that b_x and b_y change places; -100 degrees turns the
// other way and past a right angle.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "stelvo/boden/gleiten.h"
#include "stelvo/boden/grundbruch.h"
#include "stelvo/boden/setzung.h"
#include "stelvo/boden/sohldruck_tabelle.h"
#include "tests/stelvo/boden/nachweis_fixture.h"

namespace {

class Gedrehter_Grundriss : public zktest::Nachweis_Fixture {
 protected:
  using Pruefung = std::function<void(const std::vector<Sohlfugen_Last> &, double *)>;

  // Two combinations in the rectangle's axes: the first narrows b_y more
  // (a' = 3.9 > b' = 1.75), the second b_x (a' = 1.75 < b' = 1.95); turned
  // by the angle t (radians).
  static std::vector<Sohlfugen_Last> Lasten(double t) {
    std::vector<Sohlfugen_Last> l = {{800.0, 30.0, 60.0, 100.0, 40.0, 0.0}, {800.0, -40.0, 25.0, 20.0, 900.0, 0.0}};
    const double c = std::cos(t), s = std::sin(t);
    for (Sohlfugen_Last &k : l) {
      const Sohlfugen_Last a = k;
      k.H_x = c * a.H_x - s * a.H_y, k.H_y = s * a.H_x + c * a.H_y;
      k.M_x = c * a.M_x - s * a.M_y, k.M_y = s * a.M_x + c * a.M_y;
    }
    return l;
  }
  // The check on the rectangle and on the polygon turned by each angle:
  // equal results per combination; the rectangle's are returned.
  std::vector<double> Vergleich(const Pruefung &pruefen) {
    Reset();
    Rechteck(4.0, 2.0);
    std::vector<double> r(2, -1.0);
    pruefen(Lasten(0.0), r.data());
    for (double grad : {30.0, 60.0, -100.0}) {
      const double t = grad * M_PI / 180.0;
      Reset();
      Gedrehtes_Rechteck(4.0, 2.0, t);
      std::vector<double> g(2, -1.0);
      pruefen(Lasten(t), g.data());
      for (size_t i = 0; i < r.size(); ++i) EXPECT_NEAR(r[i], g[i], 1e-9) << grad << " " << i;
    }
    for (double e : r) {
      EXPECT_GT(e, 0.0);
      EXPECT_LT(e, 99.0);
    }
    return r;
  }
};

TEST_F(Gedrehter_Grundriss, TableCheckOfTheBasePressure) {
  d.einbindetiefe = 1.0;
  d.wassertiefe = 99.0;
  d.norm = 1;
  Regelfall_Optionen o{};
  Init_Optionen_Regelfall(&o);
  o.setzungsempfindlich = 0;
  Vergleich([&](const std::vector<Sohlfugen_Last> &l, double *erg) {
    Nachweis_Sohldruck_Tabelle(nullptr, 2, &d, static_cast<int>(l.size()), l.data(), nullptr, &o, 1.0, 1, erg);
  });
}

TEST_F(Gedrehter_Grundriss, BearingCapacity) {
  Eine_Schicht();
  d.norm = 2;
  Grundbruch_Optionen o{};
  Init_Grundbruch_Optionen(&o);
  o.abminderung = 0.0;
  Vergleich([&](const std::vector<Sohlfugen_Last> &l, double *erg) {
    const std::vector<Kombination_Sicherheiten> K(l.size(), Kombination_Sicherheiten{{2.0, 1.3, 1.3, 1.0, 1.0}});
    const std::vector<double> gamma(l.size(), 1.4);
    Nachweis_Grundbruch(nullptr, 2, &d, static_cast<int>(l.size()), l.data(), l.data(), K.data(), gamma.data(), &o, 1,
                        erg);
  });
}

// Settlement and tilt (1 m of 18 kN/m3 above the base, then E_s 10 MN/m2).
TEST_F(Gedrehter_Grundriss, SettlementAndTilt) {
  d.einbindetiefe = 1.0;
  Steife_Schichten({{1.0, 18.0, 5000.0}, {100.0, 20.0, 10000.0}});
  Setzung_Optionen o{};
  Init_Setzung_Optionen(&o);
  o.grenztiefe = 4.0;
  o.zul_setzung = 0.05;
  o.zul_neigung_x = o.zul_neigung_y = 0.017453292519943295;
  Vergleich([&](const std::vector<Sohlfugen_Last> &l, double *erg) {
    Nachweis_Setzung(nullptr, 2, &d, static_cast<int>(l.size()), l.data(), &o, 1, erg, nullptr);
  });
}

// Sliding on cohesive soil (c_u = 20) resists with A' c_u:
//   1: e_y = 100 / 800, e_x = 40 / 800: A' = (4 - 0.1) (2 - 0.25) = 6.825,
//      H = sqrt(30^2 + 60^2) = 67.08204: r = 6.825 * 20 / 1.1 / 67.08204 = 1.849845
//   2: e_y = 20 / 800, e_x = 900 / 800: A' = (4 - 2.25) (2 - 0.05) = 3.4125,
//      H = sqrt(40^2 + 25^2) = 47.16991: r = 3.4125 * 20 / 1.1 / 47.16991 = 1.315362
TEST_F(Gedrehter_Grundriss, SlidingOnCohesiveSoil) {
  Eine_Schicht();
  d.schichten[0].phi = 0.0;
  d.schichten[0].kohaesion = 20.0;
  d.norm = 2;
  Gleiten_Optionen o{};
  Init_Gleiten_Optionen(&o);
  o.abminderung = 0.0;
  const std::vector<double> r = Vergleich([&](const std::vector<Sohlfugen_Last> &l, double *erg) {
    const std::vector<Kombination_Sicherheiten> K(l.size(), Kombination_Sicherheiten{{1.0, 1.0, 1.0, 1.0, 1.0}});
    const std::vector<double> ge(l.size(), 1.4), gh(l.size(), 1.1);
    Nachweis_Gleiten(nullptr, 2, &d, static_cast<int>(l.size()), l.data(), l.data(), K.data(), ge.data(), gh.data(),
                     &o, 1, erg);
  });
  EXPECT_NEAR(6.825 * 20.0 / 1.1 / std::hypot(30.0, 60.0), r[0], 1e-9);
  EXPECT_NEAR(3.4125 * 20.0 / 1.1 / std::hypot(40.0, 25.0), r[1], 1e-9);
}

}  // namespace
