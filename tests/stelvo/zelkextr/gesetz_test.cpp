// Stress-strain laws: the segment tables the preparation builds and the
// stresses they give, checked against the formulas of the standards
// (parabola-rectangle and bilinear laws of EN 1992-1-1 3.1.7 / 3.2.7 and
// DIN 1045-1, the nonlinear law of EN 1992-1-1 3.1.5), and the segment
// evaluation of every form.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "stelvo/zelkextr/xmasque.h"
#include "stelvo/zelkextr/xmasque_gesetz.h"

namespace {

constexpr double FLTMAX = 3.4028234663852886e38;

double Rel(double x) { return 1e-12 * std::fmax(1.0, std::fabs(x)); }

double Sigma(const Spannungsdehnungslinie& l, double eps) {
  double s = 0;
  Calc_Gesetz_Spannung(&l, eps, &s, nullptr);
  return s;
}

Spannungsdehnungslinie Linie(const Gesetzwerte& w, unsigned typ, int fkt = 0) {
  Spannungsdehnungslinie l{};
  l.flags = typ | (static_cast<unsigned>(fkt) << 24);
  l.werte = w;
  return l;
}

Spannungsdehnungslinie Standard(const char* name, int fkt = 0) {
  const Spannungsdehnungslinie* s = Find_Standard_Spannungsdehnungslinie(name);
  return Linie(s->werte, s->flags & LINIE_TYP_MASKE, fkt);
}

struct Punkt {
  double eps, sigma;
};

struct Fall {
  std::string was;
  Spannungsdehnungslinie linie;
  Gesetzoptionen optionen;
  std::vector<int> formen;
  std::vector<double> grenzen;
  std::vector<Punkt> punkte;
};

Gesetzoptionen Opt(unsigned flags, double wert = 0.001) { return Gesetzoptionen{flags, wert}; }

// Parabola-rectangle law of EN 1992-1-1 (3.17), compression positive.
double Parabel_Rechteck(double fc, double eps, double eps_c2, double n) {
  if (eps >= eps_c2) return fc;
  return fc * (1.0 - std::pow(1.0 - eps / eps_c2, n));
}

std::vector<Fall> Faelle() {
  std::vector<Fall> f;
  const Spannungsdehnungslinie b25 = Standard("B25");
  const Spannungsdehnungslinie sa = Standard("BSt 500 SA");
  // B25: the plateau segments up to -3.5 and -2 merge; 0.75 * 17500 at -1.
  f.push_back({"B25", b25, Opt(0), {0, 2, -1}, {-2, 0, FLTMAX},
               {{-1, -13125}, {-5, -17500}, {-2, -17500}, {-3.5, -17500}, {0.3, 0}, {0, 0}, {-0.5, -7656.25}}});
  // Regularised: r = 35000 * 0.001 / 2 = 17.5 beyond -3.5.
  f.push_back({"B25 regularised", b25, Opt(GESETZ_REGULARISIERT), {1, 0, 2, -1}, {-3.5, -2, 0, FLTMAX},
               {{-4.5, -17517.5}, {-3, -17500}, {-1, -13125}}});
  f.push_back({"B25 bit 1 suppresses", b25, Opt(GESETZ_REGULARISIERT | GESETZ_OHNE_REG_DRUCK), {0, 2, -1},
               {-2, 0, FLTMAX}, {{-4.5, -17500}}});
  f.push_back({"B25 bit 2 does not", b25, Opt(GESETZ_REGULARISIERT | GESETZ_OHNE_REG_ZWEI), {1, 0, 2, -1},
               {-3.5, -2, 0, FLTMAX}, {{-4.5, -17517.5}}});
  f.push_back({"B25 factor 0", b25, Opt(GESETZ_REGULARISIERT, 0.0), {0, 2, -1}, {-2, 0, FLTMAX}, {{-4.5, -17500}}});
  // BSt 500 SA: bilinear, the two linear halves merge, limits +-25 leave no trace.
  f.push_back({"BSt 500 SA", sa, Opt(0), {0, 1, 0}, {-2.5, 2.5, FLTMAX},
               {{-30, -500000}, {-1, -200000}, {1.25, 250000}, {2.5, 500000}, {30, 500000}}});
  // Regularised: r = 1000000 * 0.001 / 5 = 200 beyond +-25.
  f.push_back({"BSt 500 SA regularised", sa, Opt(GESETZ_REGULARISIERT), {1, 0, 1, 0, 1}, {-25, -2.5, 2.5, 25, FLTMAX},
               {{30, 501000}, {-30, -501000}, {25, 500000}, {10, 500000}}});
  f.push_back({"BSt 500 SA bit 2 suppresses", sa, Opt(GESETZ_REGULARISIERT | GESETZ_OHNE_REG_ZWEI), {0, 1, 0},
               {-2.5, 2.5, FLTMAX}, {{30, 500000}}});
  f.push_back({"BSt 500 SA bit 1 does not", sa, Opt(GESETZ_REGULARISIERT | GESETZ_OHNE_REG_DRUCK), {1, 0, 1, 0, 1},
               {-25, -2.5, 2.5, 25, FLTMAX}, {{30, 501000}}});
  // Rigid-plastic whatever fkt says; no merging.
  {
    Spannungsdehnungslinie l = Standard("B25", 4);
    l.werte.exponent = 10000;
    l.werte.betaZ = 2000;
    f.push_back({"rigid-plastic", l, Opt(GESETZ_REGULARISIERT), {0, 0}, {0, FLTMAX},
                 {{-0.001, -17500}, {0, -17500}, {0.001, 2000}, {-50, -17500}, {50, 2000}}});
    l.werte.betaZ = 0;
    f.push_back({"rigid-plastic without tension", l, Opt(0), {0, -1}, {0, FLTMAX}, {{1, 0}}});
  }
  // Zero exponent: the rising branch stays empty.
  {
    Spannungsdehnungslinie l = b25;
    l.werte.exponent = 0;
    f.push_back({"exponent 0", l, Opt(0), {0, -1, -1}, {-2, 0, FLTMAX}, {{-1, 0}, {-3, -17500}}});
  }
  // fkt 1: the rising branch of EN 1992-1-1 3.1.5 (form 4), k = 2.5:
  // eta = 0.5 gives (1.25 - 0.25) / (1 + 0.25) = 0.8.
  {
    Gesetzwerte w{20000, 20000, -2, 0, -3.5, 0, 2.5, 0, 0, 0};
    f.push_back({"fkt 1", Linie(w, 1, 1), Opt(0), {0, 4, -1}, {-2, 0, FLTMAX}, {{-1, -16000}, {-3, -20000}}});
    // fkt 3: also the plateau in form 4 (F >= 1 there).
    f.push_back({"fkt 3", Linie(w, 1, 3), Opt(0), {0, 4, 4, -1}, {-3.5, -2, 0, FLTMAX},
                 {{-1, -16000}, {-3, -20000}, {-2, -20000}, {-4, -20000}}});
    // fkt 4: empty up to -3.5, falling linearly to 0 there, form 5 rising:
    // 3u / (u^3 + 2) = 1.5 / 2.125 at u = 0.5.
    f.push_back({"fkt 4", Linie(w, 1, 4), Opt(0), {-1, 1, 5, -1}, {-3.5, -2, 0, FLTMAX},
                 {{-2.75, -10000}, {-1, -20000 * 1.5 / 2.125}, {-4, 0}, {-2, -20000}}});
    // fkt 2: form 5 as the rising branch, plateau as for fkt 0.
    f.push_back({"fkt 2", Linie(w, 1, 2), Opt(0), {0, 5, -1}, {-2, 0, FLTMAX}, {{-1, -20000 * 1.5 / 2.125}}});
    Gesetzwerte w0 = w;
    w0.exponent = 0;
    f.push_back({"fkt 3 exponent 0", Linie(w0, 1, 3), Opt(0), {0, -1, -1, -1}, {-3.5, -2, 0, FLTMAX},
                 {{-3, 0}, {-1, 0}, {-4, -20000}}});
    f.push_back({"fkt 4 exponent 0", Linie(w0, 1, 4), Opt(0), {-1, -1, -1, -1}, {-3.5, -2, 0, FLTMAX}, {{-3, 0}}});
  }
  // fkt 5 and 6: proportional to betaZ = 400000 at e1 = 2 (E = 200000),
  // form 6 up to the peak 500000 at e2 = 5 with k = 3 * 200000 / 100000 = 6,
  // plateau to epsZ = 10; fkt 6 falls to 0 at epsu = 20.
  {
    Gesetzwerte w{500000, 400000, 5, 10, 20, 0, 0, 200000, 0, 0};
    f.push_back({"fkt 5", Linie(w, 2, 5), Opt(0), {0, 6, 1, 6, 0}, {-5, -2, 2, 5, FLTMAX},
                 {{-1, -200000}, {1, 200000}, {2, 400000}, {-2, -400000}, {5, 500000}, {-5, -500000},
                  {15, 500000}, {-25, -500000}, {25, 500000}}});
    f.push_back({"fkt 6", Linie(w, 2, 6), Opt(0), {-1, 1, 0, 6, 1, 6, 0, 1, -1},
                 {-20, -10, -5, -2, 2, 5, 10, 20, FLTMAX},
                 {{15, 250000}, {-15, -250000}, {-10, -500000}, {25, 0}, {-25, 0}, {20, 0}, {-20, 0}, {1, 200000}}});
    // Regularised fkt 5: r = 900000 * 0.001 / 15 = 60 beyond +-20.
    f.push_back({"fkt 5 regularised", Linie(w, 2, 5), Opt(GESETZ_REGULARISIERT), {1, 0, 6, 1, 6, 0, 1},
                 {-20, -5, -2, 2, 5, 20, FLTMAX}, {{25, 500300}, {-25, -500300}}});
    // Negative exponent on the compression side: s1 = 300000, p = 400000, E' = 150000.
    Gesetzwerte n = w;
    n.exponent = -100000;
    f.push_back({"fkt 5 exponent -100000", Linie(n, 2, 5), Opt(0), {0, 6, 1, 1, 6, 0},
                 {-5, -2, 0, 2, 5, FLTMAX},
                 {{-1, -150000}, {-2, -300000}, {-5, -400000}, {-30, -400000}, {1, 200000}, {5, 500000}}});
    f.push_back({"fkt 6 exponent -100000", Linie(n, 2, 6), Opt(0), {-1, 1, 0, 6, 1, 1, 6, 0, 1, -1},
                 {-20, -10, -5, -2, 0, 2, 5, 10, 20, FLTMAX}, {{-15, -200000}, {-1, -150000}, {15, 250000}}});
    // sP + exponent <= 0: the compression side carries nothing.
    n.exponent = -600000;
    // The zero constants stay empty and so are not merged.
    f.push_back({"fkt 5 exponent -600000", Linie(n, 2, 5), Opt(0), {-1, -1, -1, 6, 1, 1, 6, 0},
                 {-20, -10, -5, -2, 0, 2, 5, FLTMAX}, {{-1, 0}, {-3, 0}, {-15, 0}, {-25, 0}, {1, 200000}}});
  }
  // Inclined top branch of EN 1992-1-1 3.2.7 (B): 435000 at eps_yd, k * fyd = 472500 at 25.
  {
    Gesetzwerte w{};
    const double eyd = 2.175, k_fyd = 472500;
    const double st = (k_fyd - 435000) / (25 - eyd);
    w = Gesetzwerte{435000, 435000, -eyd, eyd, 25, 0, 1, st, 0, 0};
    f.push_back({"inclined steel", Linie(w, 2), Opt(0), {0, 1, 1, 1, 0}, {-25, -eyd, eyd, 25, FLTMAX},
                 {{25, k_fyd}, {-25, -k_fyd}, {1, 200000}, {30, k_fyd}, {10, 435000 + st * (10 - eyd)}}});
  }
  return f;
}

TEST(Gesetz, SegmentTablesAndStresses) {
  for (Fall& f : Faelle()) {
    SCOPED_TRACE(f.was);
    ASSERT_EQ(Prepare_Spannungsdehnungslinie(&f.linie, &f.optionen), 1);
    ASSERT_EQ(f.linie.segmentzahl, static_cast<int>(f.formen.size()));
    for (int i = 0; i < f.linie.segmentzahl; ++i) {
      EXPECT_EQ(f.linie.segmente[i].form, f.formen[i]) << "segment " << i;
      EXPECT_NEAR(f.linie.segmente[i].eps_bis, f.grenzen[i], Rel(f.grenzen[i])) << "segment " << i;
    }
    for (const Punkt& p : f.punkte) EXPECT_NEAR(Sigma(f.linie, p.eps), p.sigma, 1e-9 * std::fmax(1.0, std::fabs(p.sigma))) << "at " << p.eps;
  }
}

TEST(Gesetz, FieldsOfTheExampleSegments) {
  Spannungsdehnungslinie b25 = Standard("B25");
  Prepare_Spannungsdehnungslinie(&b25, nullptr);
  const Gesetzabschnitt& plateau = b25.segmente[0];
  EXPECT_EQ(plateau.sigma0, -17500.0);
  EXPECT_EQ(plateau.eps_bezug, -2.0);  // the later of the two merged records
  const Gesetzabschnitt& parabel = b25.segmente[1];
  EXPECT_EQ(parabel.skala, -17500.0);
  EXPECT_EQ(parabel.dehnfaktor, -0.5);
  EXPECT_EQ(parabel.potenz, 2.0);
  EXPECT_EQ(parabel.sigma0, 0.0);
  EXPECT_EQ(parabel.eps_bezug, 0.0);
  const Gesetzabschnitt& leer = b25.segmente[2];
  EXPECT_EQ(leer.dehnfaktor, 1.0);
  EXPECT_EQ(leer.skala, 0.0);
  EXPECT_EQ(leer.sigma0, 0.0);

  Spannungsdehnungslinie sa = Standard("BSt 500 SA");
  Prepare_Spannungsdehnungslinie(&sa, nullptr);
  EXPECT_DOUBLE_EQ(sa.segmente[1].skala * sa.segmente[1].dehnfaktor, 200000.0);
  EXPECT_EQ(sa.segmente[1].potenz, 1.0);

  Spannungsdehnungslinie starr = Standard("B25");
  starr.werte.exponent = 10000;
  Prepare_Spannungsdehnungslinie(&starr, nullptr);
  EXPECT_EQ(starr.segmente[0].sprung, 35000.0);

  // Concrete-like with tension up to epsZ: the drop of betaZ there is recorded.
  Spannungsdehnungslinie zug = Linie(Gesetzwerte{10000, 800, -2, 0.5, -3.5, 0, 2, 0, 0, 0}, 1);
  Prepare_Spannungsdehnungslinie(&zug, nullptr);
  ASSERT_EQ(zug.segmentzahl, 4);
  EXPECT_EQ(zug.segmente[2].form, 1);
  EXPECT_EQ(zug.segmente[2].sprung, -800.0);
  EXPECT_EQ(zug.segmente[2].dehnfaktor, 2.0);
  EXPECT_EQ(Sigma(zug, 0.25), 400.0);
  EXPECT_EQ(Sigma(zug, 0.75), 0.0);
}

// The form-6 transitions of fkt 5: k = 6 between e1 = 2 and e2 = 5, entered
// with the tangent E = 200000 of the linear branch and leaving with 0.
TEST(Gesetz, TransitionOfTheFkt5Law) {
  Spannungsdehnungslinie l = Linie(Gesetzwerte{500000, 400000, 5, 10, 20, 0, 0, 200000, 0, 0}, 2, 5);
  Prepare_Spannungsdehnungslinie(&l, nullptr);
  ASSERT_EQ(l.segmentzahl, 5);
  const double dehnfaktor = std::sqrt(24.0) / 15.0;  // sqrt((k - 2) k) / ((e2 - e1)(k - 1))
  const Gesetzabschnitt& druck = l.segmente[1];
  EXPECT_EQ(druck.form, 6);
  EXPECT_EQ(druck.eps_bezug, -5.0);
  EXPECT_EQ(druck.sigma0, -500000.0);
  EXPECT_NEAR(druck.skala, 125000.0, Rel(125000.0));  // (p - s1)(k - 1)/(k - 2)
  EXPECT_NEAR(druck.dehnfaktor, dehnfaktor, Rel(dehnfaktor));
  EXPECT_EQ(druck.potenz, 6.0);
  const Gesetzabschnitt& zug = l.segmente[3];
  EXPECT_EQ(zug.eps_bezug, 5.0);
  EXPECT_EQ(zug.sigma0, 500000.0);
  EXPECT_NEAR(zug.skala, -125000.0, Rel(125000.0));
  EXPECT_NEAR(zug.dehnfaktor, -dehnfaktor, Rel(dehnfaktor));
  for (const Gesetzabschnitt* s : {&druck, &zug}) {
    const double vz = s == &druck ? -1.0 : 1.0;
    double sigma = 0, et = 0;
    Calc_Abschnitt_Spannung(s, vz * 2.0, &sigma, &et);
    EXPECT_NEAR(sigma, vz * 400000.0, 1e-9 * 400000.0);
    EXPECT_NEAR(et, 200000.0, 1e-6 * 200000.0);
    Calc_Abschnitt_Spannung(s, vz * 5.0, &sigma, &et);
    EXPECT_EQ(sigma, vz * 500000.0);
    EXPECT_EQ(et, 0.0);
  }
}

// Every C-class row against the parabola-rectangle law of EN 1992-1-1 3.1.7.
TEST(Gesetz, ConcreteRowsFollowTheParabolaRectangleLaw) {
  const char* namen[] = {"C12/15", "C20/25", "C50/60", "C55/67", "C60/75", "C70/85",
                         "C80/95", "C90/105", "C100/115"};
  for (const char* name : namen) {
    SCOPED_TRACE(name);
    Spannungsdehnungslinie l = Standard(name);
    Prepare_Spannungsdehnungslinie(&l, nullptr);
    const Gesetzwerte& w = l.werte;
    const double eps_c2 = -w.epsD, eps_cu2 = -w.epsu;  // as positive compressions
    for (double e : {0.1, 0.25 * eps_c2, 0.5 * eps_c2, 0.99 * eps_c2, eps_c2, 0.5 * (eps_c2 + eps_cu2), eps_cu2,
                     eps_cu2 + 1.0}) {
      const double erwartet = -Parabel_Rechteck(w.betaD, e, eps_c2, w.exponent);
      EXPECT_NEAR(Sigma(l, -e), erwartet, 1e-9 * w.betaD) << "at " << -e;
    }
    EXPECT_EQ(Sigma(l, 0.5), 0.0);
  }
}

TEST(Gesetz, MergingAtItsTolerance) {
  // Two-sided, n = 1: the linear halves have the slopes 200 and 200 + d/2;
  // R = 4 and t = (800 + d) * 1e-10, so they merge while 2 d < 8e-8.
  for (double d : {1e-8, 1e-6}) {
    Spannungsdehnungslinie l = Linie(Gesetzwerte{400, 400 + d, -2, 2, 10, 0, 1, 0, 0, 0}, 2);
    Prepare_Spannungsdehnungslinie(&l, nullptr);
    EXPECT_EQ(l.segmentzahl, d < 4e-8 ? 3 : 4) << d;
  }
  // Compression-limited with tension up to epsZ = 1: the jump -betaZ at epsZ
  // keeps the two linear segments apart unless it is below t = (10000 + betaZ) * 1e-10.
  for (double bz : {0.5e-6, 2e-6}) {
    Spannungsdehnungslinie l = Linie(Gesetzwerte{10000, bz, -2, 1, -3.5, 0, 2, bz, 0, 0}, 1);
    Prepare_Spannungsdehnungslinie(&l, nullptr);
    EXPECT_EQ(l.segmentzahl, bz < 1e-6 ? 4 : 5) << bz;
  }
}

TEST(Gesetz, PreStrainPlaneOfTheLine) {
  Spannungsdehnungslinie l = Standard("B25");
  l.werte.epsV = 0.5;
  l.werte.kappaV = 0.1;
  l.werte.alphaV = 1.0;
  l.vordehnung.flags = 0x55;
  Prepare_Spannungsdehnungslinie(&l, nullptr);
  EXPECT_EQ(l.vordehnung.alpha, 1.0);
  EXPECT_EQ(l.vordehnung.eps0, 0.5);
  EXPECT_EQ(l.vordehnung.kappa, 0.1);
  EXPECT_EQ(l.vordehnung.flags, 0x55u);
  Gesetzoptionen ohne{GESETZ_OHNE_VORDEHNUNG, 0};
  Prepare_Spannungsdehnungslinie(&l, &ohne);
  EXPECT_EQ(l.vordehnung.alpha, 0.0);
  EXPECT_EQ(l.vordehnung.eps0, 0.0);
  EXPECT_EQ(l.vordehnung.kappa, 0.0);
  EXPECT_EQ(l.vordehnung.flags, 0u);
  EXPECT_EQ(Prepare_Spannungsdehnungslinie(nullptr, nullptr), 0);
}

// ---- segment evaluation ------------------------------------------------------

Gesetzabschnitt Abschnitt(int form, double potenz) {
  Gesetzabschnitt s = Leerer_Gesetzabschnitt();
  s.form = form;
  s.eps_bezug = 0.5;
  s.dehnfaktor = 2.0;  // u = 0.5 at eps 0.75, u = 1.5 at eps 1.25
  s.sigma0 = 1.0;
  s.skala = 3.0;
  s.potenz = potenz;
  return s;
}

TEST(Abschnitt, EveryFormBelowAndBeyondUOne) {
  struct Fall {
    int form;
    double n;
    double phi_halb, dphi_halb;    // at u = 0.5
    double phi_jenseits, dphi_jenseits;  // at u = 1.5
  } faelle[] = {
      {0, 0, 0, 0, 0, 0},
      {1, 1, 0.5, 1, 1.5, 1},
      {2, 0, 0.75, 1, 0.75, -1},  // falls again beyond its peak
      {3, 2, 0.75, 1, 1, 0},
      {3, 3, 0.875, 0.75, 1, 0},
      {9, 3, 0.875, 0.75, 1, 0},  // forms above 6 act as form 3
      {4, 3, 5.0 / 6.0, 7.0 / 9.0, 1, 0},
      {5, 0, 12.0 / 17.0, 336.0 / 289.0, 1, 0},
      {6, 0, 1 - std::sqrt(3.0) / 2, 1 / std::sqrt(3.0), 1, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << "form " << f.form << " n " << f.n);
    Gesetzabschnitt s = Abschnitt(f.form, f.n);
    double sigma = 0, et = 0;
    Calc_Abschnitt_Spannung(&s, 0.75, &sigma, &et);
    EXPECT_NEAR(sigma, 1.0 + 3.0 * f.phi_halb, 1e-12);
    EXPECT_NEAR(et, 6.0 * f.dphi_halb, 1e-12);
    Calc_Abschnitt_Spannung(&s, 1.25, &sigma, &et);
    EXPECT_NEAR(sigma, 1.0 + 3.0 * f.phi_jenseits, 1e-12);
    EXPECT_NEAR(et, 6.0 * f.dphi_jenseits, 1e-12);
    // The tangent is the derivative of the stress.
    for (double eps : {0.6, 0.75, 0.85, 1.4}) {
      const double h = 1e-6;
      double hoch = 0, tief = 0, t = 0;
      Calc_Abschnitt_Spannung(&s, eps + h, &hoch, nullptr);
      Calc_Abschnitt_Spannung(&s, eps - h, &tief, nullptr);
      Calc_Abschnitt_Spannung(&s, eps, nullptr, &t);
      EXPECT_NEAR(t, (hoch - tief) / (2 * h), 1e-6 * std::fmax(1.0, std::fabs(t))) << "at " << eps;
    }
  }
  Gesetzabschnitt leer = Leerer_Gesetzabschnitt();
  leer.sigma0 = 5;
  double sigma = 1, et = 1;
  Calc_Abschnitt_Spannung(&leer, 0.0, &sigma, &et);
  EXPECT_EQ(sigma, 0.0);
  EXPECT_EQ(et, 0.0);
}

TEST(Abschnitt, SegmentLookupByUpperBound) {
  Spannungsdehnungslinie l{};
  l.segmentzahl = 2;
  l.segmente[0] = Leerer_Gesetzabschnitt();
  l.segmente[0].form = 0;
  l.segmente[0].sigma0 = -7;
  l.segmente[0].eps_bis = -1;
  l.segmente[1] = Abschnitt(1, 1);
  l.segmente[1].eps_bis = 2;
  EXPECT_EQ(Sigma(l, -1), -7.0);  // a point at a bound belongs to that segment
  EXPECT_NEAR(Sigma(l, -1 + 1e-12), 1.0 + 3.0 * 2.0 * -1.5, 1e-9);
  EXPECT_EQ(Sigma(l, 2), 1.0 + 3.0 * 3.0);
  double sigma = 1, et = 1;
  Calc_Gesetz_Spannung(&l, 2.0000001, &sigma, &et);  // above the last bound
  EXPECT_EQ(sigma, 0.0);
  EXPECT_EQ(et, 0.0);
  l.segmentzahl = 0;
  EXPECT_EQ(Sigma(l, -5), 0.0);
}

}  // namespace
