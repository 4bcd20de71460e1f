// Sliding and displacement in the base on the strip, worked by hand:
// R_t,k = V_k tan(delta_s) (consolidated) or b' c_u (unconsolidated),
// R_t,d = R_t,k / gamma_h, eta = (R_t,d + e_p,d) / h, r = eta / eta_erf,
// mu = 1 / r. tan 20 = 0.363970, tan 25 = 0.466308, tan 30 = 0.577350,
// tan 35 = 0.700208.
#include "stelvo/boden/gleiten.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "stelvo/boden/ausnutzung.h"
#include "stelvo/boden/fundament_zustand.h"
#include "stelvo/lists/ioliwrt.h"
#include "stelvo/lists/oli_legend.h"
#include "stelvo/lists/oli_notes.h"
#include "support/golden.h"
#include "tests/stelvo/boden/nachweis_fixture.h"
#include "tests/stelvo/boden/nachweis_treiber.h"

namespace {

constexpr double TAN20 = 0.36397023426620234;
constexpr double KEIN_E_A = -1.0;

class Gleiten : public zktest::Nachweis_Fixture {
 protected:
  void SetUp() override {
    Nachweis_Fixture::SetUp();
    Eine_Schicht();
    d.norm = 2;
    Init_Gleiten_Optionen(&o);
    o.abminderung = 0.0;  // as the check executor sets it
  }
  void Unkonsolidiert(double c_u) {
    d.schichten[0].phi = 0.0;
    d.schichten[0].kohaesion = c_u;
  }
  // One run over the combinations; S_k = S (factors 1.0), the given
  // required safety and partial factors for every combination.
  std::vector<double> Lauf(FILE *liste, const std::vector<Sohlfugen_Last> &S, double eta_erf = 1.0,
                           double gamma_h = 1.1, double gamma_e = 1.4) {
    const size_t n = S.size();
    std::vector<Kombination_Sicherheiten> K(n, Kombination_Sicherheiten{{1.0, 1.0, 1.0, eta_erf, 1.0}});
    std::vector<double> ge(n, gamma_e), gh(n, gamma_h), erg(n, -7.0);
    Nachweis_Gleiten(liste, 2, &d, static_cast<int>(n), S.data(), S.data(), K.data(), ge.data(), gh.data(), &o, 1,
                     erg.data());
    return erg;
  }
  static Sohlfugen_Last Last(double V, double H_y, double M_x = 0.0, double e_a = 0.0) {
    return Sohlfugen_Last{V, 0.0, H_y, M_x, 0.0, e_a};
  }
  Gleiten_Optionen o{};
};

TEST_F(Gleiten, WorkedStripInEveryCodeMode) {
  struct Fall {
    int norm;
    double eta_erf, gamma_h, ergebnis, register_wert;
    const char *symbol;
  };
  // V_k = 100, H = 20, delta_s = 2/3 30 = 20: R_t,k = 36.397.
  const Fall faelle[] = {
      {2, 1.0, 1.1, 33.08820 / 20.0, 20.0 / 33.08820, "\306"},  // R_t,d 33.088, mu 0.604
      {1, 1.0, 1.1, 33.08820 / 20.0, 20.0 / 33.08820, "\306"},
      {0, 1.5, 1.0, 36.39702 / 20.0 / 1.5, 36.39702 / 20.0 / 1.5, "\301"},  // eta 1.820, r 1.213
  };
  for (const Fall &f : faelle) {
    Reset();
    d.norm = f.norm;
    const std::vector<double> erg = Lauf(nullptr, {Last(100.0, 20.0)}, f.eta_erf, f.gamma_h);
    EXPECT_NEAR(f.ergebnis, erg[0], 1e-5) << f.norm;
    EXPECT_NEAR(f.register_wert, Register("Gleiten"), 1e-5) << f.norm;
    EXPECT_STREQ(f.symbol, Get_Ausnutzung()->rows[0].symbol);
    EXPECT_TRUE(Notizen(1).empty());
    EXPECT_EQ(0, Get_Massgebende_Kombination());
  }
  EXPECT_EQ((std::vector<std::string>{"\316bGleiten", "\316b\301\316\\min\316r", "\316b= 1.21"}), Notizen(9));

  // Not met: H = 40 on mode 2 gives mu = 40 / 33.088 = 1.21.
  Reset();
  d.norm = 2;
  EXPECT_NEAR(33.08820 / 40.0, Lauf(nullptr, {Last(100.0, 40.0)})[0], 1e-5);
  EXPECT_EQ((std::vector<std::string>{"Der Gleitwiderstand in der Sohlfuge ist überschritten."}), Notizen(1));
  EXPECT_EQ((std::vector<std::string>{"\316bGleiten", "\316b\306\316\\max\316r\316b", "\316b= 1.21"}), Notizen(9));
}

// A base without compression (V_k = -50) has no friction to give: its
// resistance ratio is 0 in the result and the register (under DIN 1054:1976
// the safety, elsewhere the utilisation unbounded), never a negative figure
// (-50 tan 20 / 20 = -0.91) that reads as a ratio.
TEST_F(Gleiten, NoCompressionGivesNoResistance) {
  for (const int norm : {0, 2}) {
    Reset();
    d.norm = norm;
    const std::vector<double> erg = Lauf(nullptr, {Last(-50.0, 20.0)}, 1.5, 1.0);
    EXPECT_EQ(erg[0], 0.0) << norm;
    if (norm == 0) {
      EXPECT_EQ(Register("Gleiten"), 0.0);
    } else {
      EXPECT_GT(Register("Gleiten"), 1.0);
    }
  }
}

// The derivation states the utilisation as the table computes it: the
// action over the resistance, here 20 / 33.088 = 0.60.
TEST_F(Gleiten, StatedUtilisationIsTheComputedOne) {
  const Kombination_Sicherheiten K[] = {{{1.0, 1.0, 1.0, 1.0, 1.0}}};
  const double ge[] = {1.4}, gh[] = {1.1};
  struct Fall {
    bool rechteck;
    const char *formel;
  } faelle[] = {
      {false, "\306 = h\316\\d\316r/(R\316\\t,d\316r+e\316\\p,d\316r)"},
      {true, "\306 = H\316\\Res,d\316r/(R\316\\t,d\316r+E\316\\p,d\316r)"},
  };
  for (const Fall &f : faelle) {
    Reset();
    if (f.rechteck) Rechteck(2.0, 3.0);
    const Sohlfugen_Last S[] = {{100.0, f.rechteck ? 12.0 : 0.0, 16.0 + (f.rechteck ? 0.0 : 4.0), 0.0, 0.0, 0.0}};
    double erg[1];
    const std::string out =
        zktest::capture([&](FILE *s) { Nachweis_Gleiten(s, 2, &d, 1, S, S, K, ge, gh, &o, 1, erg); });
    EXPECT_NE(std::string::npos, out.find(f.formel)) << zktest::visible(out);
    EXPECT_NE(std::string::npos, out.find(" 0.60")) << zktest::visible(out);
    EXPECT_NEAR(33.08820 / 20.0, erg[0], 1e-5);
  }
}

TEST_F(Gleiten, RoughnessKindsAndTheCappedAngle) {
  struct Fall {
    int rauheit;
    double phi, gegeben, delta_s;
    const char *zeile;  // the list line of the friction angle
  };
  const Fall faelle[] = {
      {1, 37.5, 20.0, 35.0, "(für raue Sohlfläche) \275\316\\s\316r = 37.5 > 35 \210 \275\316\\s\316r = 35°"},
      {1, 35.04, 20.0, 35.0, "(für raue Sohlfläche) \275\316\\s\316r = 35.0°"},  // rnd1(0.04) = 0
      {1, 30.0, 20.0, 30.0, "(für raue Sohlfläche) \275\316\\s\316r = 30.0°"},
      {2, 30.0, 25.0, 25.0, "Sohlreibungswinkel \275\316\\s\316r = 25.0°"},
      {0, 30.0, 25.0, 20.0, "(für glatte Sohlfläche) \275\316\\s\316r = 2/3\316/.\316r30.0 = 20.0°"},
      {7, 36.0, 25.0, 24.0, "2/3\316/.\316r36.0 = 24.0°"},
  };
  for (const Fall &f : faelle) {
    o.rauheit = f.rauheit;
    o.delta_s = f.gegeben;
    double delta = 0.0;
    const std::string out = zktest::capture([&](FILE *s) { delta = Calc_Sohlreibungswinkel(s, &o, f.phi); });
    EXPECT_NEAR(f.delta_s, delta, 1e-12) << f.phi;
    EXPECT_NE(std::string::npos, out.find(f.zeile)) << f.zeile;
    // Without a list the angle is the same.
    EXPECT_NEAR(f.delta_s, Sohlreibungswinkel(&o, f.phi), 1e-12) << f.phi;
    // The check uses the same angle: R_t,k = 100 tan(delta_s), gamma_h 1.0.
    Reset();
    d.schichten[0].phi = f.phi;
    const double R = 100.0 * std::tan(f.delta_s * 0.017453292519943295);
    EXPECT_NEAR(R / 20.0, Lauf(nullptr, {Last(100.0, 20.0)}, 1.0, 1.0)[0], 1e-9) << f.phi;
  }
}

TEST_F(Gleiten, UnconsolidatedSoilUsesTheEffectiveWidth) {
  Unkonsolidiert(40.0);
  o.rauheit = 1;
  // M_x = 20, V_k = 100: b' = 2 - 2 0.2 = 1.6; R_t,k = 1.6 40 = 64, R_t,d = 58.18.
  std::string out;
  std::vector<double> erg;
  out = zktest::capture([&](FILE *s) { erg = Lauf(s, {Last(100.0, 20.0, 20.0)}); });
  EXPECT_NEAR(64.0 / 1.1 / 20.0, erg[0], 1e-9);
  EXPECT_NEAR(20.0 / (64.0 / 1.1), Register("Gleiten"), 1e-9);
  EXPECT_EQ(std::string::npos, out.find("Sohlreibungswinkel"));
  EXPECT_NE(std::string::npos, out.find("Kohäsion des unkonsolidierten Bodens dieser Schicht:  c\316\\u\316r = 40.0 kN/m"));
  EXPECT_NE(std::string::npos, out.find("R\316\\t,k\316r = b'\316/.\316rc\316\\u\316r"));
  EXPECT_NE(std::string::npos, out.find("  1.60"));  // the b' column
}

TEST_F(Gleiten, ZeroEffectiveWidth) {
  Unkonsolidiert(40.0);
  struct Fall {
    int norm;
    const char *summe;
    double register_wert;
  };
  // M_x = 100, V_k = 100: e = 1 = b/2, b' = 0.
  for (const Fall &f : {Fall{2, "\316b= 999.00", 999.0}, Fall{0, "\316b= 0.00", 0.0}}) {
    Reset();
    d.norm = f.norm;
    std::vector<double> erg;
    const std::string out =
        zktest::capture([&](FILE *s) { erg = Lauf(s, {Last(100.0, 20.0, 10.0), Last(100.0, 20.0, 100.0)}); });
    EXPECT_EQ(0.0, erg[1]);
    EXPECT_NEAR(72.0 / 1.1 / 20.0, erg[0], 1e-9);  // e = 0.1: b' = 1.8, R = 72
    EXPECT_EQ(1, Get_Massgebende_Kombination());
    EXPECT_NE(std::string::npos, out.find("\316bDie Ersatzbreite im Lastkollektiv 2 wird Null!"));
    EXPECT_NE(std::string::npos, out.find("Nachweis kann nicht geführt werden."));
    EXPECT_NE(std::string::npos, out.find("\316b!!"));
    EXPECT_EQ(std::string::npos, out.find("ausreichend"));
    EXPECT_EQ((std::vector<std::string>{"Nachweis gegen Gleiten konnte nicht geführt werden."}), Notizen(1));
    EXPECT_EQ(f.summe, Notizen(9)[2]);
    EXPECT_EQ(f.register_wert, Register("Gleiten"));
  }
  // Listed alone as the governing combination 3 of a run: its own number.
  Reset();
  o.massgebend = 3;
  const std::string allein = zktest::capture([&](FILE *s) { Lauf(s, {Last(100.0, 20.0, 100.0)}); });
  o.massgebend = 0;
  EXPECT_NE(std::string::npos, allein.find("\316bDie Ersatzbreite im Lastkollektiv 3 wird Null!")) << allein;
}

TEST_F(Gleiten, AirSidePartAgainstThePassiveFactor) {
  // E_p = 20 kN/m (Eine_Schicht).
  struct Fall {
    double f, e_a, ergebnis;
  };
  const Fall faelle[] = {
      {0.5, KEIN_E_A, (33.08820 + 10.0 / 1.4) / 20.0},  // e_p,d = min(0.5 20, 20) / 1.4
      {0.5, 5.0, (33.08820 + 5.0) / 20.0},             // e_a taken as it is
      {0.0, KEIN_E_A, 33.08820 / 20.0},                // nothing mobilised
  };
  for (const Fall &f : faelle) {
    Reset();
    o.abminderung = f.f;
    EXPECT_NEAR(f.ergebnis, Lauf(nullptr, {Last(100.0, 20.0, 0.0, f.e_a)})[0], 1e-5) << f.f << " " << f.e_a;
  }
}

TEST_F(Gleiten, NarrowingIsDecidedForEachCombination) {
  // Unconsolidated base, f = 0: a combination without e_a keeps the full
  // width (R = 2 40 = 80), one with e_a = 0 is narrowed by M_x = 20
  // (b' = 1.6, R = 64), in whatever order they come.
  Unkonsolidiert(40.0);
  const Sohlfugen_Last ohne = Last(100.0, 20.0, 20.0, KEIN_E_A), mit = Last(100.0, 20.0, 20.0, 0.0);
  const double r_ohne = 80.0 / 1.1 / 20.0, r_mit = 64.0 / 1.1 / 20.0;
  for (const std::vector<Sohlfugen_Last> &S : {std::vector<Sohlfugen_Last>{ohne, mit, ohne},
                                               std::vector<Sohlfugen_Last>{mit, ohne, ohne}}) {
    Reset();
    const std::vector<double> erg = Lauf(nullptr, S);
    for (size_t i = 0; i < S.size(); ++i) EXPECT_NEAR(S[i].H_luft < 0 ? r_ohne : r_mit, erg[i], 1e-9) << i;
  }
}

TEST_F(Gleiten, CombinationsWithoutHorizontalForce) {
  // H = 0, 20, 30: results 999, 33.088/20, 33.088/30.
  const std::vector<Sohlfugen_Last> S = {Last(100.0, 0.0), Last(100.0, 20.0), Last(100.0, 30.0)};
  const std::vector<double> erg = Lauf(nullptr, S);
  EXPECT_EQ(999.0, erg[0]);
  EXPECT_NEAR(33.08820 / 20.0, erg[1], 1e-5);
  EXPECT_NEAR(33.08820 / 30.0, erg[2], 1e-5);
  const std::vector<double> rueck = Lauf(nullptr, {S[2], S[1], S[0]});
  EXPECT_EQ(erg[2], rueck[0]);
  EXPECT_EQ(erg[1], rueck[1]);
  EXPECT_EQ(erg[0], rueck[2]);

  // The executor picks the real combination and lists its numbers.
  Reset();
  std::vector<double> ergebnisse(3);
  std::string out = zktest::capture([&](FILE *s) {
    const int g = zktest::Nachweis_Ausfuehren(s, 3, ergebnisse.data(), &o.massgebend, [&](FILE *l, int erste, int n) {
      const std::vector<Sohlfugen_Last> teil(S.begin() + erste, S.begin() + erste + n);
      const std::vector<double> e = Lauf(l, teil);
      std::copy(e.begin(), e.end(), ergebnisse.begin() + erste);
      return 0.0;
    });
    EXPECT_EQ(2, g);
  });
  EXPECT_NEAR(33.08820 / 30.0, ergebnisse[2], 1e-5);
  EXPECT_NE(std::string::npos, out.find("0.91"));  // mu = 30 / 33.088

  // None with a horizontal force: every result 999, no table.
  Reset();
  out = zktest::capture([&](FILE *s) { EXPECT_EQ(std::vector<double>(2, 999.0), Lauf(s, {S[0], S[0]})); });
  EXPECT_NE(std::string::npos, out.find("Es sind keine Horizontlasten vorhanden"));
  EXPECT_EQ(std::string::npos, out.find("#SHOWTABLE"));
  EXPECT_EQ(0.0, Register("Gleiten"));
  Reset();
  d.norm = 0;
  Lauf(nullptr, {S[0]});
  EXPECT_EQ(999.0, Register("Gleiten"));
}

TEST_F(Gleiten, InclinedStripBaseAndTheSubstituteJoint) {
  // alpha = 10, V_k = 100, |H| = 20, gamma_h = 1, delta_s = 20, phi = 30.
  // H_y >= 0: alpha_s = -10: R_t,k = (-3.4730 + 98.4808) 0.363970 = 34.5800,
  // h* = 19.6962 + 17.3648 = 37.0610, r = 0.93306.
  // H_y < 0: alpha_s = +10: R_t,k = 37.1081, h* = 2.33134, r = 15.9171.
  // Substitute joint: R_j,k = 100 tan 30 = 57.735, r_j = 2.88675.
  o.alpha = 10.0;
  std::vector<double> erg = Lauf(nullptr, {Last(100.0, 20.0), Last(100.0, -20.0)}, 1.0, 1.0);
  EXPECT_NEAR(34.580015 / 37.060973, erg[0], 1e-6);
  EXPECT_NEAR(2.8867513, erg[1], 1e-6);  // min(15.917, 2.887)
  EXPECT_NEAR(37.060973 / 34.580015, Register("Gleiten"), 1e-6);
  EXPECT_NEAR(1.0 / 2.8867513, Register("Gleiten in der Ersatzscherfuge"), 1e-6);
  EXPECT_EQ("\316bGleiten in der Ersatzscherfuge", Notizen(9)[3]);
  EXPECT_EQ((std::vector<std::string>{"Der Gleitwiderstand in der Sohlfuge ist überschritten."}), Notizen(1));

  // H = 80 fails in both joints (base: R_t,k = (-13.892 + 98.481) 0.36397 =
  // 30.788 against h* = 78.785 + 17.365 = 96.150; substitute joint: r_j =
  // 57.735 / 80 = 0.72): each note names its joint.
  Reset();
  o.alpha = 10.0;
  erg = Lauf(nullptr, {Last(100.0, 80.0)}, 1.0, 1.0);
  EXPECT_NEAR(30.788 / 96.150, erg[0], 1e-4);
  EXPECT_EQ((std::vector<std::string>{"Der Gleitwiderstand in der Sohlfuge ist überschritten.",
                                      "Der Gleitwiderstand in der Ersatzscherfuge ist überschritten."}),
            Notizen(1));

  // alpha = 80 with H_y < 0: h* = 3.473 - 98.481 < 0, nothing drives the
  // footing along the base; the substitute joint decides.
  Reset();
  o.alpha = 80.0;
  erg = Lauf(nullptr, {Last(100.0, -20.0)}, 1.0, 1.0);
  EXPECT_NEAR(2.8867513, erg[0], 1e-6);
  EXPECT_EQ(0.0, Register("Gleiten"));
  EXPECT_NEAR(1.0 / 2.8867513, Register("Gleiten in der Ersatzscherfuge"), 1e-6);
  EXPECT_TRUE(Notizen(1).empty());
}

TEST_F(Gleiten, DisplacementWithAndWithoutItsDerivation) {
  Verschiebung_Optionen v;
  Init_Verschiebung_Optionen(&v);
  const Sohlfugen_Last S[] = {Last(100.0, 20.0, 0.0, KEIN_E_A)};
  const Kombination_Sicherheiten K[] = {{{1.0, 1.0, 1.0, 1.0, 1.0}}};
  const double gh[] = {1.1};
  for (int herleitung : {1, 0}) {
    Reset();
    v.herleitung = herleitung;
    double erg[1];
    const std::string out = zktest::capture(
        [&](FILE *s) { Nachweis_Verschiebung(s, 2, &d, 1, S, S, K, gh, &v, 1, erg); });
    EXPECT_NEAR(33.08820 / 20.0, erg[0], 1e-5);
    EXPECT_EQ(herleitung == 0, out.find("(s.o.)") != std::string::npos);
    EXPECT_EQ(herleitung == 1, out.find("Sohlreibungswinkel") != std::string::npos);
    EXPECT_EQ(std::string::npos, out.find("e\316\\p,d\316r"));
    EXPECT_NEAR(20.0 / 33.08820, Register("Verschiebung in der Sohlfläche"), 1e-5);
    EXPECT_STREQ("Versch. Sohle", Get_Ausnutzung()->rows[0].label);
  }
}

TEST_F(Gleiten, RectangleUsesTheResultantAndBothReducedSides) {
  Rechteck(2.0, 3.0);
  const Kombination_Sicherheiten K[] = {{{1.0, 1.0, 1.0, 1.0, 1.0}}};
  const double ge[] = {1.4}, gh[] = {1.1};
  double erg[1];
  // H_x = 12, H_y = 16: |H| = 20; R_t,d = 100 tan 20 / 1.1 = 33.088.
  const Sohlfugen_Last S[] = {{100.0, 12.0, 16.0, 30.0, 20.0, 0.0}};
  Nachweis_Gleiten(nullptr, 2, &d, 1, S, S, K, ge, gh, &o, 1, erg);
  EXPECT_NEAR(33.08820 / 20.0, erg[0], 1e-5);
  // Unconsolidated: M_x = 30 narrows b_y to 3 - 0.6 = 2.4, M_y = 20 narrows
  // b_x to 2 - 0.4 = 1.6; A' = 3.84, R_t,d = 3.84 40 / 1.1 = 139.64.
  Reset();
  Unkonsolidiert(40.0);
  const std::string out =
      zktest::capture([&](FILE *s) { Nachweis_Gleiten(s, 2, &d, 1, S, S, K, ge, gh, &o, 1, erg); });
  EXPECT_NEAR(3.84 * 40.0 / 1.1 / 20.0, erg[0], 1e-9);
  EXPECT_NE(std::string::npos, out.find("A'\316/.\316rc\316\\u\316r"));
  EXPECT_NE(std::string::npos, out.find("  1.60"));
  EXPECT_NE(std::string::npos, out.find("  2.40"));
  EXPECT_NE(std::string::npos, out.find("H\316\\Res,d\316r"));
}

// Three combinations through the executor's two runs.
std::string Streifenliste(Fundament_Daten *d, Gleiten_Optionen *o, bool verschiebung = false) {
  Oli_Reset_Writer_State();
  Oli_Legend_Reset();
  const Sohlfugen_Last S[] = {{100.0, 0.0, 0.0, 10.0, 0.0, 0.0},
                              {120.0, 0.0, 25.0, 20.0, 0.0, 0.0},
                              {100.0, 0.0, -30.0, 30.0, 0.0, 0.0}};
  const double eta_erf = d->norm == 0 ? 1.5 : 1.0;
  const Kombination_Sicherheiten K[] = {{{1, 1, 1, eta_erf, 1}}, {{1, 1, 1, eta_erf, 1}}, {{1, 1, 1, eta_erf, 1}}};
  const double gamma[] = {d->norm == 0 ? 1.0 : 1.1, d->norm == 0 ? 1.0 : 1.1, d->norm == 0 ? 1.0 : 1.1};
  const double ge[] = {1.4, 1.4, 1.4};
  std::string out = zktest::capture([&](FILE *s) {
    double erg[3] = {};
    d->uebernommen = 0;
    Verschiebung_Optionen v;
    Init_Verschiebung_Optionen(&v);
    v.alpha = o->alpha;
    v.zeilenmarke_aus = 0;
    zktest::Nachweis_Ausfuehren(s, 3, erg, verschiebung ? &v.massgebend : &o->massgebend,
                                [&](FILE *liste, int erste, int n) {
                                  if (verschiebung)
                                    return static_cast<double>(Nachweis_Verschiebung(liste, 2, d, n, S + erste, S + erste,
                                                                                     K + erste, gamma + erste, &v, 1,
                                                                                     erg + erste));
                                  return static_cast<double>(Nachweis_Gleiten(liste, 2, d, n, S + erste, S + erste,
                                                                              K + erste, ge + erste, gamma + erste, o, 1,
                                                                              erg + erste));
                                });
    Oli_Legend_Print(s);
  });
  return out;
}

TEST_F(Gleiten, StripLists) {
  o.zeilenmarke_aus = 0;
  d.norm = 0;
  EXPECT_GOLDEN_IN("boden", "gleiten_streifen_global.oli", Streifenliste(&d, &o));
  d.norm = 2;
  EXPECT_GOLDEN_IN("boden", "gleiten_streifen_teilsicherheit.oli", Streifenliste(&d, &o));
  o.alpha = 10.0;
  EXPECT_GOLDEN_IN("boden", "gleiten_schraeg_teilsicherheit.oli", Streifenliste(&d, &o));
  o.alpha = 0.0;
  EXPECT_GOLDEN_IN("boden", "verschiebung_streifen.oli", Streifenliste(&d, &o, true));
}

}  // namespace

// A horizontal force counts from 1e-5 kN on: below it the combination has none
// (no table, the note instead); at 2e-5 kN it is tabled, though the force rounds
// to nothing at three decimals and its safety has no bound.
TEST_F(Gleiten, HorizontalForceThreshold) {
  const struct {
    double H;
    bool tabelle;
  } faelle[] = {{0.9e-5, false}, {-0.9e-5, false}, {2e-5, true}, {-2e-5, true}};
  for (const auto& f : faelle) {
    Reset();
    std::vector<double> erg;
    const std::string out = zktest::capture([&](FILE* s) { erg = Lauf(s, {Last(100.0, f.H)}); });
    EXPECT_EQ(999.0, erg[0]) << f.H;
    EXPECT_EQ(f.tabelle, out.find("#SHOWTABLE") != std::string::npos) << f.H;
    EXPECT_EQ(!f.tabelle, out.find("Es sind keine Horizontlasten vorhanden") != std::string::npos) << f.H;
  }
}
