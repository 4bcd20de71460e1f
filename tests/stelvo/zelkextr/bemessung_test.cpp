// Reinforcement design against the parabola-rectangle diagram worked by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "stelvo/zelkextr/xmasque_bemessung.h"
#include "stelvo/zelkextr/xmasque_prepare.h"
#include "tests/stelvo/zelkextr/bau.h"

namespace {

// Rectangle b = 0.30, h = 0.50 on [0, 0.3] x [0, 0.5], a variable bar of
// 10 cm2 at d = 0.45; concrete "B25" (fcd = 17500 kN/m2, parabola-rectangle
// to -2 / -3.5 per mille), steel from the design yield strength 435 MN/m2
// (E = 200000 MN/m2, limit 25 per mille).
constexpr double B = 0.30, H = 0.50, D = 0.45, AS = 0.001, FCD = 17500.0, FYD = 435000.0;
constexpr double AC = B * H;
// Full block at -3.5 per mille: fullness 17/21, force at 99/238 x from the edge.
constexpr double ALPHA = 17.0 / 21.0, KA = 99.0 / 238.0;

// Bar area for N (compression < 0) and M about the centroid, concrete at
// -3.5 per mille and the bar yielding: moment about the bar gives x.
struct Hand {
  double x, As, eps_s;
  Hand(double N, double M) {
    const double Ms = M - N * (D - H / 2), F = ALPHA * B * FCD;
    x = (D - std::sqrt(D * D - 4 * KA * Ms / F)) / (2 * KA);
    As = (F * x + N) / FYD;
    eps_s = 3.5 * (D - x) / x;
  }
};

struct Bemessungsquerschnitt : Bau {
  Querschnittsgruppe* stab;
  Bemessungsquerschnitt(bool variabel = true) {
    Rechteck(Linie("B25"), 0.0, 0.0, B, H);
    Gesetzwerte w;
    Make_Stahl_Werte(200000.0, 435.0, 25.0, 0.0, &w);
    Spannungsdehnungslinie* s = Create_Spannungsdehnungslinie(0, 2, "S435", &w);
    Add_Spannungsdehnungslinie(qs, s);
    stab = Staebe(s, {{B / 2, H - D, AS}});
    const Gruppen_Variabel v{variabel ? 1 : 0, 1.0};
    Gruppen_Variabel vorher;
    Swap_Gruppen_Variabel(&vorher, stab, &v);
    Set_Aktueller_Querschnitt(nullptr, nullptr, nullptr, qs, 1, 1);  // forces about the centroid
  }
  ~Bemessungsquerschnitt() { Clear_Aktueller_Querschnitt(); }
};

TEST(Bemessung, BewehrungWieVonHand) {
  struct Fall {
    double N, M;
  } faelle[] = {{0.0, 150.0}, {0.0, 250.0}, {-300.0, 150.0}};
  for (const Fall& f : faelle) {
    Bemessungsquerschnitt q;
    const Hand h(f.N, f.M);
    ASSERT_GT(h.eps_s, 2.175);
    ASSERT_LT(h.eps_s, 25.0);
    // Compression at the top is a negative My; no lower reinforcement, upper bound 15.
    const Modus_Eingabe e{{f.N, -f.M, 0.0, 1.0, 0.0, 1.0}};
    Querschnitt_Ergebnis out;
    ASSERT_EQ(Calc_Querschnitt_Modus(4, &e, &out), 1) << f.M;
    EXPECT_NEAR(out.omega * AS, h.As, 0.005 * h.As) << f.N << " " << f.M;
    EXPECT_NEAR(out.lambda, 1.0, 0.002);
    EXPECT_NEAR(out.eps_c_min, -3.5, 0.05);
    EXPECT_NEAR(out.R_N, f.N, 0.005 * f.M);
    EXPECT_NEAR(out.R_My, -f.M, 0.005 * f.M);
    EXPECT_NEAR(out.ys, B / 2, 1e-12);
    EXPECT_NEAR(out.zs, H / 2, 1e-12);
  }
}

TEST(Bemessung, SicherheitAusDerStahldehnung) {
  Bemessungsquerschnitt q;
  const Modus_Eingabe e{{0.0, -150.0, 0.0, 0.0, 0.0, 1.0}};
  Querschnitt_Ergebnis out;
  ASSERT_EQ(Calc_Querschnitt_Modus(4, &e, &out), 1);
  const double h = out.eps_s_max * 7.0 / 60.0;
  const double gamma = h < 0.0 ? 2.1 : (h >= 0.35 ? 1.75 : 2.1 - h);
  EXPECT_NEAR(out.lambda, gamma, 0.002 * gamma);
  EXPECT_GT(out.omega * AS, Hand(0.0, 150.0).As);
}

TEST(Bemessung, GammaRegel) {
  Bau bau;
  bau.Rechteck(bau.Linie("B25"), 0.0, 0.0, 1.0, 1.0);
  bau.Staebe(bau.Linie("BSt 500 SA"), {{0.5, 0.0, 1e-4}});
  struct Fall {
    double eps_s, gamma;
  } faelle[] = {{5.0, 1.75}, {3.0, 1.75}, {1.5, 1.925}, {0.0, 2.1}, {-1.0, 2.1}};
  for (const Fall& f : faelle) {
    const Dehnungsebene e{0.0, f.eps_s - 0.5, 1.0, 0.0};  // strain = eps_s at y = 0.5
    EXPECT_NEAR(Gamma_Aus_Stahldehnung(bau.qs, &e), f.gamma, 1e-12) << f.eps_s;
  }
}

TEST(Bemessung, ObergrenzeZuKlein) {
  Bemessungsquerschnitt q;
  // Upper bound 0.02 * 100 * A_c = 0.3, well below the 0.83 needed.
  const Modus_Eingabe e{{0.0, -150.0, 0.0, 1.0, 0.0, 0.02}};
  Querschnitt_Ergebnis out;
  ASSERT_EQ(Calc_Querschnitt_Modus(4, &e, &out), 1);
  EXPECT_DOUBLE_EQ(out.omega, 0.3);
  EXPECT_LT(out.lambda, 0.999);

  Bemessung_Vorgaben v{0.0, 0.3, AS, 1.0};
  const Querschnitt_Schnittgroessen ziel{0.0, -150.0, 0.0, 0.0};  // N = 0: the same about the origin
  Bemessung_Ergebnis r{};
  EXPECT_NE(Solve_Bemessung(q.qs, &ziel, &v, nullptr, &r, 0), 0);
  EXPECT_EQ(r.art, BEMESSUNG_OBERGRENZE);
  EXPECT_DOUBLE_EQ(r.omega, 0.3);
  EXPECT_EQ(Solve_Bemessung(q.qs, nullptr, &v, nullptr, &r, 0), 0);
  EXPECT_EQ(r.b.status, 1);
}

// Ultimate moment of the bar area As in bending alone, bar yielding.
double Mu(double As) {
  const double T = As * FYD, x = T / (ALPHA * B * FCD);
  return T * (D - KA * x);
}

TEST(Bemessung, SkalierungMitAusreichenderMindestbewehrung) {
  // A lower reinforcement of 0.8 % gives q = (A_c/A_s) * 0.01 * 0.8 = 1.2.
  const double q = AC / AS * 0.01 * 0.8;
  ASSERT_NEAR(q, 1.2, 1e-12);
  const double lambda_q = Mu(q * AS) / 150.0, q2 = q / lambda_q;
  {
    Bemessungsquerschnitt b;
    const Modus_Eingabe e{{0.0, -150.0, 0.0, 1.0, 0.8, 1.0}};
    Querschnitt_Ergebnis out;
    ASSERT_EQ(Calc_Querschnitt_Modus(4, &e, &out), 1);
    EXPECT_NEAR(out.omega, q2, 1e-3 * q2);
    EXPECT_NEAR(out.lambda, Mu(q2 * AS) / 150.0, 1e-3);
  }
  Bemessungsquerschnitt b;
  const double werte[3] = {AC, B / 2, H / 2}, k[3] = {0.0, -150.0, 0.0};
  const Bemessung_Vorgaben v{q, 15.0, AS, 1.0};
  Querschnitt_Ergebnis out{};
  ASSERT_EQ(Calc_Bemessung_Direkt(b.qs, k, &v, werte, &out), 1);
  EXPECT_NEAR(out.omega, q2, 1e-3 * q2);
  // Where the step would fall back: a lower reinforcement too small, none at all, no variable area.
  const Bemessung_Vorgaben zuwenig{0.5, 15.0, AS, 1.0}, keine{0.0, 15.0, AS, 1.0}, ohne{q, 15.0, 0.0, 1.0};
  for (const Bemessung_Vorgaben* f : {&zuwenig, &keine, &ohne})
    EXPECT_EQ(Calc_Bemessung_Direkt(b.qs, k, f, werte, &out), 0);
}

TEST(Bemessung, OhneVariableBewehrungKeinStartwert) {
  Bemessungsquerschnitt b(false);
  const double anfrage[6] = {0.0, -150.0, 0.0, 1.0, 0.8, 1.0};
  Bemessung_Vorgaben v{};
  ASSERT_EQ(Bemessung_Aus_Anfrage(b.qs, anfrage, &v), 1);
  EXPECT_EQ(v.q, 0.0);
  EXPECT_EQ(v.As, 0.0);
  EXPECT_NEAR(v.obergrenze, 100.0 * AC, 1e-12);
  EXPECT_EQ(v.gamma0, 1.0);
}

}  // namespace
