// Eccentricity and gaping joint: strip and rectangle cases worked by hand
// (e = M / V, e/b against 1/6, 1/3 and the elliptic 1/9), note lists, register
// rows and the list of a strip run through the executor's two runs.
#include "stelvo/boden/klaffende_fuge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stelvo/boden/ausnutzung.h"
#include "stelvo/boden/fundament_zustand.h"
#include "stelvo/core/alloc.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/lists/oli_legend.h"
#include "stelvo/lists/oli_notes.h"
#include "support/golden.h"
#include "tests/stelvo/boden/nachweis_fixture.h"
#include "tests/stelvo/boden/nachweis_treiber.h"

namespace {

class KlaffendeFuge : public zktest::Nachweis_Fixture {
 protected:
  static Sohlfugen_Last Last(double V, double M_x, double M_y = 0.0, double H_y = 0.0) {
    return Sohlfugen_Last{V, 0.0, H_y, M_x, M_y, -1.0};
  }
  // The foundation data taken over as a check takes them.
  void Vorbereiten() { Prepare_Fundament_Daten(&d, 0, 1); }
};

TEST_F(KlaffendeFuge, PermanentLoadOnTheStrip) {
  struct Fall {
    double M, eta, mu;
    bool erfuellt;
    const char *urteil;
  };
  const Fall faelle[] = {
      {30.0, (1.0 / 6.0) / 0.15, 0.90, true, "e/b = 0.15 < 1/6"},     // e = 0.30, e/b = 0.15
      {34.0, 1.0, 1.02, true, "e/b = 0.17 = 1/6"},                    // met by rounding, eta 0.98 raised
      {40.0, (1.0 / 6.0) / 0.2, 1.2, false, "e/b = \316b0.20 > 1/6"},  // e/b = 0.20
      {0.0, 999.0, 0.0, true, ""},                                    // no eccentric load
  };
  for (const Fall &f : faelle) {
    SCOPED_TRACE(f.M);
    Reset();
    d.norm = 2;
    Vorbereiten();
    const Ausmitte_Staendig_Ergebnis r = Rechne_Klaffende_Fuge_Staendig(1.0, 2.0, 100.0, f.M, 0.0);
    EXPECT_NEAR(f.eta, r.eta, 1e-12);
    EXPECT_NEAR(f.mu, r.mu, 1e-12);
    EXPECT_EQ(f.erfuellt, r.urteil.erfuellt);
    EXPECT_EQ(f.urteil, r.urteil.zeile);
    EXPECT_EQ(f.erfuellt ? "" : "Es entsteht eine klaffende Fuge infolge ständiger Last.", r.urteil.notiz);
    EXPECT_EQ(f.M != 0.0, r.ausmittig);
    // The check files what it computed.
    Ausmitte_Staendig_Optionen o;
    Init_Ausmitte_Staendig_Optionen(&o);
    EXPECT_NEAR(f.eta, Nachweis_Klaffende_Fuge_Staendig(nullptr, 2, &d, Last(100.0, f.M), &o, 1), 1e-12);
    EXPECT_NEAR(f.mu, Register("Klaffende Fuge unter ständiger Last"), 1e-12);
    EXPECT_EQ(r.urteil.notiz.empty() ? 0u : 1u, Notizen(1).size());
  }
  // Global safety: eta in the summary and the register.
  Reset();
  d.norm = 0;
  Nachweis_Klaffende_Fuge_Staendig(nullptr, 2, &d, Last(100.0, 30.0), nullptr, 1);
  EXPECT_EQ((std::vector<std::string>{"\316bKlaffende Fuge unter ständiger Last", "\316b\301\316\\vorh\316r", "\316b= 1.11"}),
            Notizen(9));
  const Ausnutzung_Entry &r = Get_Ausnutzung()->rows[0];
  EXPECT_STREQ("\301", r.symbol);
  EXPECT_STREQ("Klaffende Fuge G", r.label);
  EXPECT_NEAR(1.0 / 0.9, r.value, 1e-12);
}

TEST_F(KlaffendeFuge, TotalLoadOnTheStrip) {
  Klaffende_Fuge_Optionen o;
  Init_Klaffende_Fuge_Optionen(&o);
  d.norm = 2;
  Vorbereiten();
  // e/b = 0.30, 0.15, 0.334 (just outside the second kern), 0.0
  const Sohlfugen_Last l[] = {Last(100.0, 60.0), Last(100.0, -30.0), Last(100.0, 66.8), Last(100.0, 0.0)};
  const Klaffende_Fuge_Ergebnis r = Rechne_Klaffende_Fuge_Gesamtlast(4, l, &o, 1.0, 2.0, 1.0 / 3.0);
  EXPECT_NEAR((1.0 / 3.0) / 0.30, r.ergebnis[0], 1e-12);
  EXPECT_NEAR((1.0 / 3.0) / 0.15, r.ergebnis[1], 1e-12);
  EXPECT_NEAR((1.0 / 3.0) / 0.334, r.ergebnis[2], 1e-12);  // failed in the verdict: below 1
  EXPECT_EQ(1e100, r.ergebnis[3]);
  EXPECT_EQ(2, r.massgebend);
  EXPECT_NEAR((1.0 / 3.0) / 0.334, r.eta, 1e-12);
  EXPECT_NEAR(0.334 * 3.0, r.mu, 1e-12);
  EXPECT_FALSE(r.urteil.erfuellt);
  EXPECT_EQ("(e/b)\316\\max\316r = \316b0.334 > 1/3", r.urteil.zeile);
  EXPECT_EQ("Es entsteht eine klaffende Fuge über den Schwerpunkt hinaus infolge Gesamtlast.", r.urteil.notiz);
  EXPECT_EQ(2u, r.schluss.size());

  // The check returns, lists and files what it computed.
  double erg[4] = {};
  EXPECT_EQ(r.eta, Nachweis_Klaffende_Fuge_Gesamtlast(nullptr, 2, &d, 4, l, &o, 1, erg));
  EXPECT_EQ(std::vector<double>(r.ergebnis.begin(), r.ergebnis.end()), std::vector<double>(erg, erg + 4));
  EXPECT_EQ(2, Get_Massgebende_Kombination());
  EXPECT_EQ((std::vector<std::string>{r.urteil.notiz}), Notizen(1));
  EXPECT_EQ((std::vector<std::string>{"\316bKlaffende Fuge unter Gesamtlast", "\316b\306\316\\max\316r\316b", "\316b= 1.00"}),
            Notizen(9));
  EXPECT_NEAR(r.mu, Register("Klaffende Fuge unter Gesamtlast"), 1e-12);

  // Met: eta = (1/3) / 0.30; the first of two equal largest measures governs.
  const Sohlfugen_Last gleich[] = {Last(100.0, 30.0), Last(100.0, 60.0), Last(100.0, -60.0)};
  const Klaffende_Fuge_Ergebnis m = Rechne_Klaffende_Fuge_Gesamtlast(3, gleich, &o, 1.0, 2.0, 1.0 / 3.0);
  EXPECT_NEAR((1.0 / 3.0) / 0.3, m.eta, 1e-12);
  EXPECT_EQ(1, m.massgebend);
  EXPECT_TRUE(m.urteil.notiz.empty());
  EXPECT_EQ("\316b\210 Die maßgebende Resultierende befindet sich in der 2. Kernfläche,", m.schluss[0]);

  // Moments off, or no moments: no eccentric load.
  for (int aus : {1, 0}) {
    Reset();
    d.momente_aus = aus;
    Vorbereiten();
    const Sohlfugen_Last ohne[] = {Last(100.0, aus ? 60.0 : 0.0)};
    const Klaffende_Fuge_Ergebnis k = Rechne_Klaffende_Fuge_Gesamtlast(1, ohne, &o, 1.0, 2.0, 1.0 / 3.0);
    EXPECT_FALSE(k.ausmittig);
    EXPECT_EQ(999.0, k.eta);
    EXPECT_EQ(0.0, k.mu);
    EXPECT_EQ(1e100, k.ergebnis[0]);
  }
}

// A base without compression has no contact: the whole joint gapes, so the
// check is not met (not made), whatever the moments, and names the
// combination by its own number. Strip b = 2: permanent V = -50, M = 10 would
// give e/b = 0.2 / 2 = 0.10 < 1/6 by the sign-blind measure; V = 0 without a
// moment would read "no eccentric load". Total load: (100, 30) gives
// e/b = 0.15 (met, (1/3) / 0.15), (-20, 5) no contact; the table starting at
// 3 lists the second as LK 4.
TEST_F(KlaffendeFuge, BaseWithoutCompressionIsNotMet) {
  struct Fall {
    double V, M;
    const char *grund;
  };
  const Fall staendig[] = {
      {-50.0, 10.0, "\316bDie Sohlfuge erhält im Lastkollektiv 1 keine Druckkraft (N = -50.00)!"},
      {0.0, 0.0, "\316bDie Sohlfuge erhält im Lastkollektiv 1 keine Druckkraft (N = 0.00)!"},
  };
  for (const Fall &f : staendig) {
    SCOPED_TRACE(f.V);
    Reset();
    d.norm = 2;
    Vorbereiten();
    const Ausmitte_Staendig_Ergebnis r = Rechne_Klaffende_Fuge_Staendig(1.0, 2.0, f.V, f.M, 0.0);
    EXPECT_FALSE(r.urteil.gefuehrt);
    EXPECT_FALSE(r.urteil.erfuellt);
    EXPECT_EQ(f.grund, r.urteil.zeile);
    EXPECT_EQ(0.0, Nachweis_Klaffende_Fuge_Staendig(nullptr, 2, &d, Last(f.V, f.M), nullptr, 1));
    EXPECT_EQ(999.0, Register("Klaffende Fuge unter ständiger Last"));
    EXPECT_EQ(1u, Notizen(1).size());
  }

  Klaffende_Fuge_Optionen o;
  Init_Klaffende_Fuge_Optionen(&o);
  o.massgebend = 3;
  const Sohlfugen_Last l[] = {Last(100.0, 30.0), Last(-20.0, 5.0)};
  for (int norm : {2, 0}) {
    SCOPED_TRACE(norm);
    Reset();
    d.norm = norm;
    double erg[2] = {};
    EXPECT_EQ(0.0, Nachweis_Klaffende_Fuge_Gesamtlast(nullptr, 2, &d, 2, l, &o, 1, erg)) << "eta";
    EXPECT_NEAR((1.0 / 3.0) / 0.15, erg[0], 1e-12);
    EXPECT_EQ(0.0, erg[1]);
    EXPECT_EQ(1, Get_Massgebende_Kombination());
    EXPECT_EQ((std::vector<std::string>{"Nachweis der klaffenden Fuge unter Gesamtlast konnte nicht geführt werden."}),
              Notizen(1));
    // Not met in the summary and the register: eta 0 under global safety,
    // an unbounded utilisation under partial factors.
    EXPECT_EQ(norm == 0 ? "\316b=0.00" : "\316b= 999.00", Notizen(9).back());
    EXPECT_EQ(norm == 0 ? 0.0 : 999.0, Register("Klaffende Fuge unter Gesamtlast"));
  }
  const Klaffende_Fuge_Ergebnis r = Rechne_Klaffende_Fuge_Gesamtlast(2, l, &o, 1.0, 2.0, 1.0 / 3.0);
  EXPECT_FALSE(r.urteil.gefuehrt);
  EXPECT_EQ("\316bDie Sohlfuge erhält im Lastkollektiv 4 keine Druckkraft (N = -20.00)!", r.urteil.zeile);
}

TEST_F(KlaffendeFuge, PassiveEarthPressureInFrontReducesTheMoment) {
  // E_p = 20 kN/m at z_s = 4/3 (Eine_Schicht); half of it mobilised.
  Eine_Schicht();
  Klaffende_Fuge_Optionen o;
  Init_Klaffende_Fuge_Optionen(&o);
  o.abminderung = 0.5;
  // H_y = 6 < 10 balanced: R_y = -6, dM_x = -6 (2 - 4/3) = -4: M = 60 - 4 = 56.
  const Sohlfugen_Last l[] = {Last(100.0, 60.0, 0.0, 6.0)};
  double erg[1];
  EXPECT_NEAR((1.0 / 3.0) / 0.28, Nachweis_Klaffende_Fuge_Gesamtlast(nullptr, 2, &d, 1, l, &o, 1, erg), 1e-9);
}

TEST_F(KlaffendeFuge, Rectangle) {
  Rechteck(2.0, 2.0);
  d.norm = 2;
  // e_x = e_y = 0.5: F = 0.25 + 0.25 = 0.5 > 1/6; elliptic d = 0.125 > 1/9.
  const Sohlfugen_Last l = Last(100.0, 50.0, 50.0);
  EXPECT_NEAR((1.0 / 6.0) / 0.5, Nachweis_Klaffende_Fuge_Staendig(nullptr, 2, &d, l, nullptr, 1), 1e-12);
  EXPECT_EQ(1u, Notizen(1).size());
  EXPECT_NEAR(3.0, Register("Klaffende Fuge unter ständiger Last"), 1e-12);
  Reset();
  Klaffende_Fuge_Optionen o;
  Init_Klaffende_Fuge_Optionen(&o);
  double erg[1];
  EXPECT_NEAR((1.0 / 9.0) / 0.125, Nachweis_Klaffende_Fuge_Gesamtlast(nullptr, 2, &d, 1, &l, &o, 1, erg), 1e-12);
  EXPECT_NEAR((1.0 / 9.0) / 0.125, erg[0], 1e-12);
  EXPECT_EQ((std::vector<std::string>{"Es entsteht eine klaffende Fuge über den Schwerpunkt hinaus infolge Gesamtlast."}),
            Notizen(1));
  // e_x = 0.2, e_y = 0.4 on 2 x 2: 0.01 + 0.04 = 0.05 <= 1/9; result (1/9) / 0.05.
  Reset();
  const Sohlfugen_Last klein = Last(100.0, 40.0, 20.0);
  EXPECT_NEAR((1.0 / 9.0) / 0.05, Nachweis_Klaffende_Fuge_Gesamtlast(nullptr, 2, &d, 1, &klein, &o, 1, erg), 1e-12);
  EXPECT_NEAR((1.0 / 9.0) / 0.05, erg[0], 1e-12);
  EXPECT_TRUE(Notizen(1).empty());
}

TEST_F(KlaffendeFuge, CircleAndPolygonListStressesWithoutVerdict) {
  d.grundriss = 4;
  d.x = static_cast<double *>(Alloc_Block(d.x, 4 * sizeof(double), 0));
  d.y = static_cast<double *>(Alloc_Block(d.y, 4 * sizeof(double), 0));
  const double x[] = {0, 2, 2, 0}, y[] = {0, 0, 2, 2};
  std::copy(x, x + 4, d.x);
  std::copy(y, y + 4, d.y);
  Klaffende_Fuge_Optionen o;
  Init_Klaffende_Fuge_Optionen(&o);
  const Sohlfugen_Last l = Last(100.0, 10.0, 0.0);
  double erg[1] = {5.0};
  const std::string out = zktest::capture([&](FILE *s) {
    EXPECT_EQ(0.0, Nachweis_Klaffende_Fuge_Staendig(s, 2, &d, l, nullptr, 1));
    EXPECT_EQ(0.0, Nachweis_Klaffende_Fuge_Gesamtlast(s, 2, &d, 1, &l, &o, 1, erg));
  });
  EXPECT_EQ(0.0, erg[0]);
  // Corner stresses -V/A -+ M_x y / I: -25 -+ 10 * 1 / (16/12) = -25 -+ 7.5.
  EXPECT_NE(std::string::npos, out.find("Sohlnormalspannung in den Ecken aus ständiger Last"));
  EXPECT_NE(std::string::npos, out.find("-32.50"));
  EXPECT_NE(std::string::npos, out.find("-17.50"));
  EXPECT_NE(std::string::npos, out.find("-25.00"));  // the centroid
  EXPECT_EQ(-1.0, Register("Klaffende Fuge unter Gesamtlast"));
}

// The list of a strip run of both checks through the executor's two runs.
std::string Streifenliste(Fundament_Daten *d) {
  Oli_Reset_Writer_State();
  const Sohlfugen_Last l[] = {{100.0, 0.0, 0.0, 0.0, 0.0, -1.0},
                              {120.0, 0.0, 10.0, 30.0, 0.0, -1.0},
                              {100.0, 0.0, 15.0, 70.0, 0.0, -1.0}};
  return zktest::capture([&](FILE *s) {
    Ausmitte_Staendig_Optionen og;
    Init_Ausmitte_Staendig_Optionen(&og);
    d->uebernommen = 0;
    Nachweis_Klaffende_Fuge_Staendig(s, 2, d, l[1], &og, 1);
    Klaffende_Fuge_Optionen o;
    Init_Klaffende_Fuge_Optionen(&o);
    o.zeilenmarke_aus = 0;
    double erg[3] = {};
    d->uebernommen = 0;
    const int g = zktest::Nachweis_Ausfuehren(s, 3, erg, &o.massgebend, [&](FILE *liste, int erste, int anzahl) {
      return Nachweis_Klaffende_Fuge_Gesamtlast(liste, 2, d, anzahl, l + erste, &o, 1, erg + erste);
    });
    EXPECT_EQ(2, g);
    EXPECT_EQ(3, o.massgebend);
  });
}

TEST_F(KlaffendeFuge, StripListsInBothCodeModes) {
  d.norm = 0;
  EXPECT_GOLDEN_IN("boden", "klaffende_fuge_streifen_global.oli", Streifenliste(&d));
  d.norm = 2;
  EXPECT_GOLDEN_IN("boden", "klaffende_fuge_streifen_teilsicherheit.oli", Streifenliste(&d));
}

}  // namespace

// The ratios order the combinations by their unrounded measure, so the
// worst is the one with the largest e/b even where two round alike: e/b
// 0.151 and 0.154 (both 0.15) give (1/3)/0.151 = 2.2075 and (1/3)/0.154 =
// 2.1645; one the verdict passes just over the kern (0.3336, over 1/3 by
// 0.0003, which rounds away) is not below 1.
TEST_F(KlaffendeFuge, RatiosAreUnrounded) {
  Klaffende_Fuge_Optionen o;
  Init_Klaffende_Fuge_Optionen(&o);
  d.norm = 2;
  Vorbereiten();
  const Sohlfugen_Last l[] = {Last(100.0, 30.2), Last(100.0, 30.8), Last(100.0, 66.72)};
  const Klaffende_Fuge_Ergebnis r = Rechne_Klaffende_Fuge_Gesamtlast(3, l, &o, 1.0, 2.0, 1.0 / 3.0);
  EXPECT_NEAR(2.2075, r.ergebnis[0], 1e-4);
  EXPECT_NEAR(2.1645, r.ergebnis[1], 1e-4);
  EXPECT_TRUE(r.urteil.erfuellt);
  EXPECT_EQ(1.0, r.ergebnis[2]);
}
