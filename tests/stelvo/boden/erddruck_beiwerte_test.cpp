// Earth-pressure coefficients against values worked from the stated
// equations (independently, in double precision), and the citations each
// formula leaves in its slot.
#include "stelvo/boden/erddruck_beiwerte.h"

#include "probekeil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Checks the earth-pressure coefficients for the active, passive and at-rest cases, and the
// citation texts the formulas leave behind. The library keeps those texts in numbered slots that
// outlive a call, so a check reads whatever was written last. Most tests therefore run a table of
// cases as a cycle: empty the slots, compute one coefficient, compare the number, then compare the
// slot. Expected numbers are mostly fixed constants; a trial wedge and other library functions
// supply the rest. Calls that combine several formulas can fill more than one slot, or overwrite a
// slot with the formula applied last.
constexpr const char *Q2017 = "DIN 4085: Baugrund, Berechnung des Erddrucks, August 2017";
constexpr const char *Q2011 = "DIN 4085: Baugrund, Berechnung des Erddrucks, Mai 2011";

// The tolerance is 1e-12 absolute up to magnitude 1 and relative above it: an expected 60 may be
// off by 6e-11, an expected 0 by 1e-12. Without the floor of 1, an expected 0 would demand exact
// equality.
void Expect_Value(double expected, double actual, const std::string &what) {
  EXPECT_NEAR(expected, actual, 1e-12 * std::fmax(1.0, std::fabs(expected))) << what;
}

// Compares equation and source of one slot. Call it straight after the calculation under test,
// since a later call may overwrite the same slot.
void Expect_Zitat(int slot, const char *gleichung, const char *quelle) {
  EXPECT_STREQ(gleichung, Get_Zitat_Gleichung(slot)) << "slot " << slot;
  EXPECT_STREQ(quelle, Get_Zitat_Quelle(slot)) << "slot " << slot;
}

// Empties the slots through the three group functions. Cases that expect an empty slot depend on
// it, because text from the row before would otherwise still be there.
void Leere_Alle() {
  Clear_Zitate_Gewicht();
  Clear_Zitate_Kohaesion();
  Clear_Zitate_Auflast();
}

// One case with angles in degrees. Side 1 is active and 0 is passive: with phi 30 and all other
// angles 0, side 1 gives tan^2(30) = 1/3.
struct Fall {
  int side;
  double alpha, beta, delta, phi, expected;
};

}  // namespace

TEST(Erddruckbeiwerte, PlaneSlipSurfaceActiveAndPassive) {
  const Fall faelle[] = {
      {1, 0, 0, 0, 30, 0.33333333333333337},
      {1, 10, 15, 20, 32.5, 0.2435497119442382},
      {1, -10, -5, -15, 25, 0.3730281145131176},
      {0, 0, 0, 20, 30, 5.737159646501714},
      {0, -10, 5, -15, 35, 5.899900453444224},
  };
  for (const Fall &f : faelle) {
    Leere_Alle();
    Expect_Value(f.expected, Calc_Beiwert_Ebene_Gleitflaeche(f.side, f.alpha, f.beta, f.delta, f.phi),
                 "side " + std::to_string(f.side) + " alpha " + std::to_string(f.alpha));
    Expect_Zitat(2, "Abschn. 6.2.1, Gl.(7) (Ansatz nach M\x81ller-Breslau)", Q2017);
  }
}

TEST(Erddruckbeiwerte, AtRestPerEdition) {
  // Norm 0 selects the 2011 edition and 1 the 2017 edition. k0 is the expected return value,
  // delta0 the expected inclination that comes back through the pointer argument.
  struct K0Fall {
    int norm;
    double alpha, beta, delta, phi, k0, delta0;
    const char *gleichung;
    const char *quelle;
  };
  // The sources name the works only: the authors are not ours to name.
  const char *goldscheider =
      "Berechnung des Erdruhedrucks bei geneigtem Gel\x84nde und geneigter Schnittfl\x84"
      "che, Geotechnik 40 (2017), Heft 2";
  const char *baugruben = "Baugruben, Teil 2, Berechnungsgrundlagen, Ernst und Sohn, 1.Nachdruck, 1985";
  // The 2011 rows all cite Gl.(52). For 2017 the geometry picks the source: a wall inclination
  // other than 0 leads to S.103-118 even on level ground. With a vertical wall, level ground cites
  // Gl.(55), rising ground Gl.(55 und 60) and falling ground Gl.(2132).
  const K0Fall faelle[] = {
      {0, 0, 0, 0, 30, 0.5, 0, "Abschn. 6.4.1, Gl.(52)", Q2011},
      // A soil without friction on level ground: 1 - sin 0 = 1 in both editions.
      {0, 0, 0, 0, 0, 1.0, 0, "Abschn. 6.4.1, Gl.(52)", Q2011},
      {1, 0, 0, 0, 0, 1.0, 0, "Abschn. 8.1, Gl.(55)", Q2017},
      {0, 5, 15, 10, 30, 0.5568459139620938, 10, "Abschn. 6.4.1, Gl.(52)", Q2011},
      {0, 5, -10, 10, 30, 0.41816385843666015, 5, "Abschn. 6.4.1, Gl.(52)", Q2011},
      {0, 5, 15, -10, 30, 0.7188344321129233, -10, "Abschn. 6.4.1, Gl.(52)", Q2011},
      {1, 0, 0, 0, 30, 0.5, 0, "Abschn. 8.1, Gl.(55)", Q2017},
      {1, 0, 15, 0, 30, 0.625, 15, "Abschn. 8.1.1, Gl.(55 und 60)", Q2017},
      {1, 0, -10, 0, 30, 0.41666666666666663, -10, "Abschn. 2.1, Gl.(2132)", baugruben},
      {1, 10, 15, 0, 30, 0.5421158988077168, 7.61094388184133, "S.103-118", goldscheider},
      {1, -10, 0, 0, 35, 0.45443116872353745, 12.465190482431181, "S.103-118", goldscheider},
  };
  for (const K0Fall &f : faelle) {
    Leere_Alle();
    // No row expects -99, so a call that leaves delta0 unwritten fails the comparison.
    double d0 = -99;
    const double k0 = Calc_Erdruhedruckbeiwert(f.norm, f.alpha, f.beta, f.delta, f.phi, &d0);
    const std::string what = "norm " + std::to_string(f.norm) + " alpha " + std::to_string(f.alpha) +
                             " beta " + std::to_string(f.beta);
    Expect_Value(f.k0, k0, what);
    Expect_Value(f.delta0, d0, what + " delta0");
    Expect_Zitat(1, f.gleichung, f.quelle);
  }
  // The inclination alone follows Goldscheider with the wall inclination -alpha.
  Expect_Value(7.61094388184133, Calc_Erdruhedruck_Neigung(10, 15, 30), "Neigung");
  EXPECT_STREQ("S.103-118", Get_Zitat_Gleichung_1());
}

TEST(Erddruckbeiwerte, SurchargeCoefficientsPerEdition) {
  Leere_Alle();
  Expect_Value(probekeil::Maximum({10, 15, 20, 32.5}, 0, 1), Calc_Kaph(0, 10, 15, 20, 32.5), "Kaph 2011");
  // The surcharge coefficient builds on the soil-weight coefficient, so one call fills two slots:
  // 5 with its own equation and 2 with that of the plane slip surface. Slot 2 names the 2017
  // edition even though norm 0 was asked for.
  Expect_Zitat(5, "Abschn. 6.3.1.3, Gl.(16)", Q2011);
  Expect_Zitat(2, "Abschn. 6.2.1, Gl.(7) (Ansatz nach M\x81ller-Breslau)", Q2017);
  // Only the citation matters here, so the result is dropped. Slot 5 still holds Gl.(16) from the
  // call before and must be replaced by Gl.(9).
  Calc_Kaph(1, 10, 15, 20, 32.5);
  Expect_Zitat(5, "Abschn. 6.2.1, Gl.(9)", Q2017);

  // 2011: the at-rest comparison for delta0 takes |delta|.
  Expect_Value(0.5440910504056109, Calc_K0ph(0, 5, 15, -10, 30), "K0ph 2011");
  // The expected 0.5441 is 0.5568, the at-rest value for delta +10, times cos 5 cos 15 / cos 10 =
  // 0.9771. Using delta -10 as it stands would start from 0.7188 instead.
  Expect_Zitat(4, "Abschn. 6.4.2, Gl.(59)", Q2011);
  Expect_Zitat(1, "Abschn. 6.4.1, Gl.(52)", Q2011);
  // Here the at-rest coefficient for the same angles is 0.625, and 0.625 / cos 15 = 0.6470.
  Expect_Value(0.6470476127563018, Calc_K0ph(1, 0, 15, 0, 30), "K0ph 2017");
  Expect_Zitat(4, "Abschn. 8.2", Q2017);
}

TEST(Erddruckbeiwerte, ActiveCoefficientsAgreeWithATrialWedge) {
  // Soil weight (K_agh = 2 E_h / gamma) and a uniform surcharge on the
  // ground (K_aph = E_h / q) from the trial wedge, in the library's sign of
  // the wall inclination; the surcharge factor differs from 1 only where
  // alpha and beta are both non-zero.
  const probekeil::Keil faelle[] = {
      {10, 15, 20, 30},   // 0.2934 (cos(alpha - beta) in the denominator would give 0.2669)
      {-10, -5, 15, 25},  // both inclined the other way
      {-10, 15, 20, 30},  // opposite signs
      {10, -10, 10, 35},
      {0, 15, 20, 30},    // vertical wall: K_aph = K_agh
      {10, 0, 20, 30},    // level ground: K_aph = K_agh
  };
  for (const probekeil::Keil &k : faelle) {
    const std::string what = "alpha " + std::to_string(k.alpha) + " beta " + std::to_string(k.beta);
    // The wedge returns a force. Soil weight gives a triangular pressure whose resultant is half
    // of gamma times K at unit height, hence the factor 2. The uniform surcharge below needs no
    // factor.
    EXPECT_NEAR(2.0 * probekeil::Maximum(k, 1, 0), Calc_Beiwert_Ebene_Gleitflaeche(1, k.alpha, k.beta, k.delta, k.phi),
                1e-9)
        << what;
    EXPECT_NEAR(probekeil::Maximum(k, 0, 1), Calc_Kaph(1, k.alpha, k.beta, k.delta, k.phi), 1e-9) << what;
  }
  // The loop covers norm 1 only. This repeats its first case with norm 0, so both editions must
  // give the same factor for inclined wall and ground.
  EXPECT_NEAR(0.29336821, Calc_Kaph(0, 10, 15, 20, 30), 1e-8);
}

TEST(Erddruckbeiwerte, CurvedPassiveFormulas) {
  // A function pointer lets one table drive three formulas with the same signature. The slot goes
  // with the formula: 2 for soil weight, 5 for surcharge, 3 for cohesion. Each formula also has a
  // row with phi 0, so soil without friction stays covered.
  struct GFall {
    double (*f)(double, double, double, double);
    double alpha, beta, delta, phi, expected;
    int slot;
    const char *gleichung;
  };
  const GFall faelle[] = {
      // alpha 20: a = 0.349 rounds to 0, first form of i_a; alpha 30 (0.524) the second form
      {Calc_Kpgh_Gekruemmt, 20, 0, 20, 30, 2.7276393920325788, 2, "Abschn. 7.1, Gl.(41)"},
      {Calc_Kpgh_Gekruemmt, 30, 0, 20, 30, 1.727498674535345, 2, "Abschn. 7.1, Gl.(41)"},
      {Calc_Kpgh_Gekruemmt, 0, -10, 15, 35, 3.9907293788515514, 2, "Abschn. 7.1, Gl.(41)"},
      {Calc_Kpgh_Gekruemmt, 0, 10, 15, 35, 8.14941323389469, 2, "Abschn. 7.1, Gl.(41)"},
      {Calc_Kpgh_Gekruemmt, 10, 0, 10, 0, 0.9396926207859084, 2, "Abschn. 7.1, Gl.(41)"},
      {Calc_Kpph_Gekruemmt, 10, -5, 20, 30, 3.0183773292951237, 5, "Abschn. 7.1, Gl.(42)"},
      {Calc_Kpph_Gekruemmt, 0, 10, 20, 30, 5.924989164265409, 5, "Abschn. 7.1, Gl.(42)"},
      {Calc_Kpph_Gekruemmt, 10, 10, 20, 0, 0.8528685319524433, 5, "Abschn. 7.1, Gl.(42)"},
      {Calc_Kpch_Gekruemmt, 10, -5, 20, 30, 4.3728812402793675, 3, "Abschn. 7.1, Gl.(43)"},
      {Calc_Kpch_Gekruemmt, -5, 10, 20, 30, 7.056319461983251, 3, "Abschn. 7.1, Gl.(43)"},
      {Calc_Kpch_Gekruemmt, 10, 10, 20, 0, 1.9390765160426582, 3, "Abschn. 7.1, Gl.(43)"},
  };
  for (const GFall &f : faelle) {
    Leere_Alle();
    Expect_Value(f.expected, f.f(f.alpha, f.beta, f.delta, f.phi),
                 std::string(f.gleichung) + " alpha " + std::to_string(f.alpha) + " phi " + std::to_string(f.phi));
    Expect_Zitat(f.slot, f.gleichung, Q2017);
  }
  // The sign of delta does not matter: the passive wall friction is -|delta|.
  EXPECT_EQ(Calc_Kpgh_Gekruemmt(20, 0, 20, 30), Calc_Kpgh_Gekruemmt(20, 0, -20, 30));
}

TEST(Erddruckbeiwerte, TunnellingHandbookAndSimmerTable) {
  Leere_Alle();
  Expect_Value(2.999999999999999, Calc_Kpgh_Tunnelbau(0, 30), "Gl.25 delta 0 = tan^2(60)");
  Expect_Zitat(2, "Abschnitt C (Baugruben), Gl.(25)", "Tunnelbau, 1985");
  Expect_Value(6.097036229851545, Calc_Kpgh_Tunnelbau(-20, 35), "Gl.25");
  // This is tan(60) = 1.7321, the square root of the 3 expected from Gl.25 for the same angles.
  Expect_Value(1.7320508075688767, Calc_Kpch_Tunnelbau(0, 30), "Gl.26 delta 0");
  Expect_Zitat(3, "Abschnitt C (Baugruben), Gl.(26)", "Tunnelbau, 1985");
  Expect_Value(2.9768000467836933, Calc_Kpch_Tunnelbau(-20, 35), "Gl.26");

  struct SFall {
    double delta, phi, expected;
  };
  // The table is entered with delta/phi and phi, and interpolated in both. For delta -20 and phi
  // 35 the ratio -0.571 lies 2/7 of the way from row -2/3 to row -1/3. Phi 31.25 lies halfway
  // between the columns 30 and 32.5.
  const SFall tafel[] = {
      {-20, 30, 5.17},                               // on a table value
      {-2.0 / 3.0 * 31.25, 31.25, 5.695},            // between phi 30 and 32.5
      {-20, 35, 7.015714285714286},                  // between two rows
      {-50, 50, 35.910000000000004},                 // extrapolated beyond phi 45
      {-10, 30, 4.09},                               // row -1/3
  };
  for (const SFall &s : tafel) {
    Leere_Alle();
    EXPECT_NEAR(s.expected, Calc_Kpgh_Simmer(s.delta, s.phi), 1e-9) << s.delta << " " << s.phi;
    Expect_Zitat(2, "Tafel 241.2", "Grundbau, T.1, 18.Aufl.");
  }
}

TEST(Erddruckbeiwerte, SoilWeightCoefficientPerSideAndMethod) {
  double K = 0, K0 = 0, d0 = 0;
  // Active, vertical wall, level ground, delta 0, phi 30: 1/3; at rest 0.5.
  for (int norm : {0, 1}) {
    Set_Zitat_Gleichung_1("alt");
    // Argument order: norm, side, kind, m, alpha, beta, delta, phi, phi_grenz, verfahren, then the
    // outputs K, K0 and delta0. The stale text put into slot 1 just before must be gone
    // afterwards.
    const double r = Calc_Erddruckbeiwert(norm, 1, 'g', 1.0, 0, 0, 0, 30, 30, 0, &K, &K0, &d0);
    Expect_Value(1.0 / 3.0, r, "m 1 gives K_agh");
    Expect_Value(0.5, K0, "K0");
    EXPECT_EQ(0.0, d0);
    Expect_Zitat(1, norm ? "Abschn. 8.1, Gl.(55)" : "Abschn. 6.4.1, Gl.(52)", norm ? Q2017 : Q2011);
  }

  struct MFall {
    int norm;
    double m, alpha, beta, delta, phi, K, K0, result;
  };
  // The result is m K + (1 - m) K0, with m held between 0 and 1. For m 0.5 that is 0.5 * 0.2794 +
  // 0.5 * 0.5 = 0.3897; m -0.5 acts as 0 and m 1.2 as 1. K and K0 come back unmixed, and the
  // delta0 pointer may be null.
  const MFall mix[] = {
      {1, 0.5, 0, 0, 20, 30, 0.27938363767335755, 0.5, 0.3896918188366788},
      {1, 0.0, 0, 0, 20, 30, 0.27938363767335755, 0.5, 0.5},
      {1, -0.5, 0, 0, 20, 30, 0.27938363767335755, 0.5, 0.5},
      {1, 1.2, 0, 0, 20, 30, 0.27938363767335755, 0.5, 0.27938363767335755},
      {0, 0.25, 5, 15, 10, 30, 0.33458447137382885, 0.5568459139620938, 0.5012805533150275},
  };
  for (const MFall &f : mix) {
    const double r = Calc_Erddruckbeiwert(f.norm, 1, 'g', f.m, f.alpha, f.beta, f.delta, f.phi, 30, 0, &K, &K0, nullptr);
    const std::string what = "m " + std::to_string(f.m);
    Expect_Value(f.K, K, what + " K");
    Expect_Value(f.K0, K0, what + " K0");
    Expect_Value(f.result, r, what + " mixed");
  }
  // K0 is raised to K on the active side: a steep active wedge above at rest.
  Calc_Erddruckbeiwert(1, 1, 'g', 0.0, -30, 20, 0, 20, 30, 0, &K, &K0, nullptr);
  EXPECT_GE(K0, K);
  EXPECT_EQ(K0, K);

  // Passive below phi_grenz: plane formula whatever the method.
  for (int v : {0, 1, 2, 3}) {
    // Phi 25 lies under the limit 30, so all four methods must give the plane value. The
    // comparison call afterwards writes slot 2 as well.
    Calc_Erddruckbeiwert(1, 0, 'g', 1.0, 0, 0, 20, 25, 30, v, &K, &K0, nullptr);
    Expect_Value(Calc_Beiwert_Ebene_Gleitflaeche(0, 0, 0, 20, 25), K, "plane below phi_grenz");
    Expect_Zitat(2, "Abschn. 6.2.1, Gl.(7) (Ansatz nach M\x81ller-Breslau)", Q2017);
  }

  struct PFall {
    int verfahren;
    char kind;
    double delta, expected;
    const char *slot2;
    const char *slot3;
  };
  // With alpha 10 and beta 5 the base value is multiplied by an inclination correction, which
  // cites Gl.(41) last. Method 0 turns the table value 7.0157 into 5.9655 and method 2 turns
  // 6.0970 into 5.1843, both by the factor 0.8503. Kind 'p' leaves slots 2 and 3 empty. Method 3
  // depends on the sign of delta, so -30 and 30 have separate rows.
  const PFall passiv[] = {
      {0, 'g', -20, 5.965478661294998, "Abschn. 7.1, Gl.(41)", ""},
      {1, 'g', -20, 5.717026839614038, "Abschn. 7.1, Gl.(41)", ""},
      {1, 'p', -20, 5.32521404372069, "", ""},
      {2, 'g', -20, 5.184324509962396, "Abschn. 7.1, Gl.(41)", ""},
      {3, 'g', -30, 6.394519733041838, "Abschn. 7.1, Gl.(41)", "Abschnitt C (Baugruben), Gl.(34)"},
      {3, 'g', 30, 6.17780732451538, "Abschn. 7.1, Gl.(41)", "Abschnitt C (Baugruben), Gl.(34)"},
  };
  for (const PFall &f : passiv) {
    Leere_Alle();
    Calc_Erddruckbeiwert(1, 0, f.kind, 1.0, 10, 5, f.delta, 35, 30, f.verfahren, &K, &K0, nullptr);
    Expect_Value(f.expected, K, "verfahren " + std::to_string(f.verfahren) + " kind " + f.kind);
    EXPECT_STREQ(f.slot2, Get_Zitat_Gleichung_2()) << f.verfahren;
    EXPECT_STREQ(f.slot3, Get_Zitat_Gleichung_3()) << f.verfahren;
  }
  // The literal is split after \x81 because a hex escape takes in every hex digit that follows,
  // and the c of the next part is one.
  EXPECT_STREQ("Taschenbuch f\x81r den Tunnelbau 1985, Verlag Gl\x81" "ckauf", Get_Zitat_Quelle_3());
  // Vertical wall and level ground: no correction, the table's own citation stays.
  Calc_Erddruckbeiwert(1, 0, 'g', 1.0, 0, 0, -20, 30, 30, 0, &K, &K0, nullptr);
  EXPECT_NEAR(5.17, K, 1e-9);
  EXPECT_STREQ("Tafel 241.2", Get_Zitat_Gleichung_2());
}

TEST(Erddruckbeiwerte, MixByShareOfLimitPressure) {
  double k0 = 0.4;
  // The last argument is the share of K: 0.5 * 0.5 + 0.5 * 0.4 = 0.45.
  EXPECT_DOUBLE_EQ(0.45, Mix_Erddruckbeiwert(0, &k0, 0.5, 0.5));
  EXPECT_EQ(0.4, k0);  // passive: K0 left alone
  k0 = 0.2;
  EXPECT_EQ(0.3, Mix_Erddruckbeiwert(1, &k0, 0.3, 0.0));  // active: K0 raised to K first
  EXPECT_EQ(0.3, k0);
  k0 = 0.5;
  EXPECT_EQ(0.5, Mix_Erddruckbeiwert(1, &k0, 0.3, 0.0004));  // rounds to 0 at 3 decimals
  EXPECT_EQ(0.3, Mix_Erddruckbeiwert(1, &k0, 0.3, 0.9996));  // rounds to 1
}

TEST(Erddruckbeiwerte, CohesionCoefficient) {
  Leere_Alle();
  Expect_Value(1.1547005383792517, Calc_Kohaesionsbeiwert(1, 0, 0, 0, 30, 30, 0), "active 2cos30/(1+sin30)");
  Expect_Zitat(3, "Abschn. 6.2.1, Gl.(10)", Q2017);
  Expect_Value(1.0308989896000988, Calc_Kohaesionsbeiwert(1, 5, 10, 20, 30, 30, 2), "active inclined");
  Expect_Value(11.889361001648156, Calc_Kohaesionsbeiwert(0, 5, 10, 20, 25, 30, 1), "passive below phi_grenz");
  Expect_Zitat(3, "Abschn. 6.2.1, Gl.(10)", Q2017);

  struct CFall {
    int verfahren;
    double alpha, beta, delta, expected;
    const char *gleichung;
    const char *quelle;
  };
  // Method 0 stays with the plane formula even above phi_grenz. Its expected value comes from the
  // same call with the limit raised to 99, which puts phi 35 below it. That call runs while the
  // table is built, and the clearing in the loop removes its citation.
  const CFall faelle[] = {
      {1, 10, 5, -20, 6.088365508881544, "Abschn. 7.1, Gl.(43)", Q2017},
      {2, 10, 5, -20, 2.8034256063361633, "Abschn. 7.1, Gl.(43)", Q2017},  // correction cites last
      {3, 10, 5, 30, 3.239926028113185, "Abschn. 7.1, Gl.(43)", Q2017},
      {3, 0, 0, 30, 3.353287482021211, "Abschnitt C (Baugruben), Gl.(35)", "Tunnelbau, 1985"},
      {0, 0, 0, 0, Calc_Kohaesionsbeiwert(0, 0, 0, 0, 35, 99, 0), "Abschn. 6.2.1, Gl.(10)", Q2017},
  };
  for (const CFall &f : faelle) {
    Leere_Alle();
    Expect_Value(f.expected, Calc_Kohaesionsbeiwert(0, f.alpha, f.beta, f.delta, 35, 30, f.verfahren),
                 "verfahren " + std::to_string(f.verfahren));
    Expect_Zitat(3, f.gleichung, f.quelle);
  }
  // A zero denominator gives 0: passive with phi + d + alpha + beta = 90.
  EXPECT_EQ(0.0, Calc_Kohaesionsbeiwert(0, 0, 0, 60, 30, 99, 0));
}

TEST(Erddruckbeiwerte, SlipPlaneAngle) {
  // The first two rows can be checked by hand: 45 + 30/2 = 60 for active and 45 - 30/2 = 30 for
  // passive.
  const Fall faelle[] = {
      {1, 0, 0, 0, 30, 60.0},
      {0, 0, 0, 0, 30, 30.000000000000007},
      {1, 10, 15, 20, 32.5, 50.76578048196287},
      {0, -10, 5, -15, 35, 26.459949382630036},
      {1, 0, 30, 0, 30, 90.0},                     // A exactly 0: small sine
      {1, -60, 0, 30, 30, -30.000000000000007},    // B exactly 90: small cosine
  };
  for (const Fall &f : faelle) {
    Expect_Value(f.expected, Calc_Gleitflaechenwinkel(f.side, f.alpha, f.beta, f.delta, f.phi),
                 "side " + std::to_string(f.side) + " beta " + std::to_string(f.beta));
    // Compared exactly, without tolerance: both entry points must return the identical double.
    EXPECT_EQ(Calc_Gleitflaechenwinkel(f.side, f.alpha, f.beta, f.delta, f.phi),
              Calc_Gleitflaechenwinkel_Kern(f.side, f.alpha, f.beta, f.delta, f.phi));
  }
}

TEST(Erddruckbeiwerte, CoefficientsOnActiveSlipPlane) {
  Leere_Alle();
  Expect_Value(0.31190383712099595, Calc_KaHh(0, 0, 10, 15, 20, 32.5), "KaHh");
  Expect_Zitat(5, "Abschn. 6.3.1.6, Gl.(23)", Q2011);
  // Differs from the call above in both leading arguments, the edition and the switch that leaves
  // out the inclination, so the change from 0.3119 to 0.5002 belongs to the two together.
  Expect_Value(0.5002285321686541, Calc_KaHh(1, 1, 10, 15, 20, 32.5), "KaHh ohne Neigung");
  Expect_Zitat(5, "Abschn. 6.2.6, Gl.(15)", Q2017);
  Expect_Value(0.3167154565619362, Calc_KaHh_Beispiel(0, 10, 15, 20, 32.5), "KaHh Beispiel");
  Expect_Zitat(5, "Abschn. 6.02.4.3, Gl.(6.08)",
               "Grundbau in Beispielen, Teil 1, Werner Verlag, 5.Aufl., 2013");
  Expect_Value(0.94500293812907, Calc_Beiwert_Gl17(0, 10, 15, 20, 32.5), "Gl17");
  Expect_Value(0.9117962132584738, Calc_Beiwert_Gl17(1, 10, 15, 20, 32.5), "Gl17 ohne Neigung");
  Expect_Zitat(7, "Abschn. 6.2.8, Gl.(17)", Q2017);

  Expect_Value(0.12519448826492985, Calc_Schmalbereich_Beiwert_1(0.3, 30, 0.5, 4), "schmal 1");
  Expect_Value(1.3321965716905653, Calc_Schmalbereich_Beiwert_2(1.2, 30, 0.5, 4), "schmal 2");
}

TEST(Erddruckbeiwerte, CitationSlotsKeepTheirLimits) {
  const std::string lang(120, 'x');
  Set_Zitat_Gleichung_1(lang.c_str());
  // Equations are cut to 100 characters and sources to 130; longer text is shortened, not
  // rejected. A null pointer stores an empty text.
  EXPECT_EQ(std::string(100, 'x'), Get_Zitat_Gleichung_1());
  const std::string laenger(200, 'y');
  Set_Zitat_Quelle_6(laenger.c_str());
  EXPECT_EQ(std::string(130, 'y'), Get_Zitat_Quelle_6());
  Set_Zitat_Gleichung_6(nullptr);
  EXPECT_STREQ("", Get_Zitat_Gleichung_6());
  Clear_Zitate_Auflast();
  EXPECT_STREQ("", Get_Zitat_Quelle_6());
  EXPECT_STREQ(std::string(100, 'x').c_str(), Get_Zitat_Gleichung_1());  // other slots untouched
  Clear_Zitate_Gewicht();
  EXPECT_STREQ("", Get_Zitat_Gleichung_1());
  // Slot 8 lies past the last slot used here, 7, and yields a null pointer, which callers must
  // tell apart from the empty text of a cleared slot.
  EXPECT_EQ(nullptr, Get_Zitat_Gleichung(8));
}
