// Earth-pressure coefficient formulas with their citations.
#include "stelvo/boden/erddruck_beiwerte.h"

#include <cmath>
#include <cstring>
#include <numbers>

#include "platform/runtime/angles.h"
#include "stelvo/core/rounding.h"
#include "stelvo/core/unbounded.h"

// ---- citation slots -------------------------------------------------------

namespace {

// Computes earth-pressure coefficients for soil weight, surcharge and cohesion from angles in
// degrees, with the active, at-rest and passive cases as separate formulas. Calc_Erddruckbeiwert
// and Calc_Kohaesionsbeiwert sit on top: they pick a formula by side, friction angle and method
// number and, where a formula knows only delta and phi, correct it for wall and ground
// inclination. Formulas that cite a source also write it into one of seven text slots kept per
// thread. A later formula overwrites the slot of an earlier one, so callers read the slots on the
// same thread, straight after the calculation they belong to.
constexpr int GLEICHUNG_MAX = 100;
constexpr int QUELLE_MAX = 130;

// Each buffer has one byte more than its limit, for the terminator that Copy_Limited puts at index
// max at the latest.
struct Zitat {
  char gleichung[GLEICHUNG_MAX + 1];
  char quelle[QUELLE_MAX + 1];
};

// Slots 1..7 at index 0..6, start empty; one set per thread (the slip-circle
// search works out earth pressures on several threads).
thread_local Zitat zitate[7];

// Copies at most max bytes and terminates the result, so dst needs max + 1 bytes. A null src gives
// an empty text, and a longer one is cut without notice.
void Copy_Limited(char *dst, const char *src, int max) {
  int n = 0;
  if (src)
    while (n < max && src[n]) {
      dst[n] = src[n];
      ++n;
    }
  dst[n] = '\0';
}

// The slot number counts from 1 and is used as an index without a check, so callers must pass 1 to
// 7.
void Set_Gleichung(int slot, const char *t) { Copy_Limited(zitate[slot - 1].gleichung, t, GLEICHUNG_MAX); }
void Set_Quelle(int slot, const char *t) { Copy_Limited(zitate[slot - 1].quelle, t, QUELLE_MAX); }
void Zitiere(int slot, const char *gleichung, const char *quelle) {
  Set_Gleichung(slot, gleichung);
  Set_Quelle(slot, quelle);
}
void Leere(int slot) { Zitiere(slot, "", ""); }

}  // namespace

// Source texts are copied into the slots when cited; one longer than QUELLE_MAX bytes would be cut
// there.
const char ERDDRUCK_QUELLE_DIN4085_2017[] = "DIN 4085: Baugrund, Berechnung des Erddrucks, August 2017";
const char ERDDRUCK_QUELLE_DIN4085_2011[] = "DIN 4085: Baugrund, Berechnung des Erddrucks, Mai 2011";
const char ERDDRUCK_QUELLE_BAUGRUBEN[] = "Baugruben, Teil 2, Berechnungsgrundlagen, Ernst und Sohn, 1.Nachdruck, 1985";
const char ERDDRUCK_QUELLE_GOLDSCHEIDER[] =
    "Berechnung des Erdruhedrucks bei geneigtem Gelände und geneigter Schnittfläche, Geotechnik 40 (2017), Heft 2";
const char ERDDRUCK_QUELLE_SIMMER[] = "Grundbau, T.1, 18.Aufl.";
const char ERDDRUCK_QUELLE_TUNNELBAU[] = "Tunnelbau, 1985";
const char ERDDRUCK_QUELLE_TASCHENBUCH_TUNNELBAU[] = "Taschenbuch für den Tunnelbau 1985, Verlag Glückauf";
const char ERDDRUCK_QUELLE_GRUNDBAU_BEISPIELE[] = "Grundbau in Beispielen, Teil 1, Werner Verlag, 5.Aufl., 2013";

// Returns a pointer into the calling thread's own slot, or null for a number outside 1 to 7. The
// text behind the pointer changes with the next citation of that slot, so a caller that needs it
// longer must copy it.
const char *Get_Zitat_Gleichung(int slot) {
  return (slot >= 1 && slot <= 7) ? zitate[slot - 1].gleichung : nullptr;
}
const char *Get_Zitat_Quelle(int slot) {
  return (slot >= 1 && slot <= 7) ? zitate[slot - 1].quelle : nullptr;
}

const char *Get_Zitat_Gleichung_1() { return zitate[0].gleichung; }
const char *Get_Zitat_Gleichung_2() { return zitate[1].gleichung; }
const char *Get_Zitat_Gleichung_3() { return zitate[2].gleichung; }
const char *Get_Zitat_Gleichung_4() { return zitate[3].gleichung; }
const char *Get_Zitat_Gleichung_5() { return zitate[4].gleichung; }
const char *Get_Zitat_Gleichung_6() { return zitate[5].gleichung; }
const char *Get_Zitat_Gleichung_7() { return zitate[6].gleichung; }
const char *Get_Zitat_Quelle_1() { return zitate[0].quelle; }
const char *Get_Zitat_Quelle_2() { return zitate[1].quelle; }
const char *Get_Zitat_Quelle_3() { return zitate[2].quelle; }
const char *Get_Zitat_Quelle_4() { return zitate[3].quelle; }
const char *Get_Zitat_Quelle_5() { return zitate[4].quelle; }
const char *Get_Zitat_Quelle_6() { return zitate[5].quelle; }
const char *Get_Zitat_Quelle_7() { return zitate[6].quelle; }
void Set_Zitat_Gleichung_1(const char *t) { Set_Gleichung(1, t); }
void Set_Zitat_Gleichung_2(const char *t) { Set_Gleichung(2, t); }
void Set_Zitat_Gleichung_3(const char *t) { Set_Gleichung(3, t); }
void Set_Zitat_Gleichung_4(const char *t) { Set_Gleichung(4, t); }
void Set_Zitat_Gleichung_5(const char *t) { Set_Gleichung(5, t); }
void Set_Zitat_Gleichung_6(const char *t) { Set_Gleichung(6, t); }
void Set_Zitat_Gleichung_7(const char *t) { Set_Gleichung(7, t); }
void Set_Zitat_Quelle_1(const char *t) { Set_Quelle(1, t); }
void Set_Zitat_Quelle_2(const char *t) { Set_Quelle(2, t); }
void Set_Zitat_Quelle_3(const char *t) { Set_Quelle(3, t); }
void Set_Zitat_Quelle_4(const char *t) { Set_Quelle(4, t); }
void Set_Zitat_Quelle_5(const char *t) { Set_Quelle(5, t); }
void Set_Zitat_Quelle_6(const char *t) { Set_Quelle(6, t); }
void Set_Zitat_Quelle_7(const char *t) { Set_Quelle(7, t); }

// The slots are grouped by use: 1 and 2 belong to the soil weight (at rest and limit state), 3 to
// cohesion, 4 to 7 to the surcharge. Clearing one group leaves the others as they are.
void Clear_Zitate_Gewicht() {
  Leere(1);
  Leere(2);
}
void Clear_Zitate_Kohaesion() { Leere(3); }
void Clear_Zitate_Auflast() {
  for (int s = 4; s <= 7; ++s) Leere(s);
}

// ---- helpers ----------------------------------------------------------------

namespace {

double sind(double x) { return std::sin(Deg_To_Rad(x)); }
double cosd(double x) { return std::cos(Deg_To_Rad(x)); }
double tand(double x) { return std::tan(Deg_To_Rad(x)); }
double sq(double x) { return x * x; }

}  // namespace

// ---- plane slip surface -----------------------------------------------------

double Calc_Beiwert_Ebene_Gleitflaeche(int side, double alpha, double beta, double delta, double phi) {
  // One formula serves both sides: s is +1 for active and -1 for passive and flips the signs of
  // alpha, beta and the root. Level ground, vertical wall, delta 0 and phi 30 give a radicand of
  // 0.25 and a root of 0.5, so the active value is 0.75 / 1.5² = 0.333 and the passive one 0.75 /
  // 0.5² = 3.
  const double s = side ? 1.0 : -1.0;
  // Only the size of the wall friction angle counts; the side decides its direction.
  const double d = std::fabs(delta);
  const double a = s * alpha;
  const double b = s * beta;
  Zitiere(2, "Abschn. 6.2.1, Gl.(7) (Ansatz nach Müller-Breslau)", ERDDRUCK_QUELLE_DIN4085_2017);
  double radikand = sind(phi - b) * sind(phi + d) / (cosd(alpha + beta) * cosd(a - d));
  // A ground steeper than the friction angle has no real wedge; its radicand
  // is taken as 0 rather than handing on a NaN.
  if (radikand < 0.0) radikand = 0.0;
  return sq(cosd(phi + a)) / (sq(cosd(alpha)) * sq(1.0 + s * std::sqrt(radikand)));
}

// Derives the surcharge coefficient from the active weight coefficient. The factor is 1 as soon as
// the wall is vertical or the ground level; alpha 10 and beta 20 give 0.985 * 0.940 / 0.866 =
// 1.069. norm changes only the citation in slot 5, not the value, and the inner call also rewrites
// slot 2.
double Calc_Kaph(int norm, double alpha, double beta, double delta, double phi) {
  const double kagh = Calc_Beiwert_Ebene_Gleitflaeche(1, alpha, beta, delta, phi);
  if (norm)
    Zitiere(5, "Abschn. 6.2.1, Gl.(9)", ERDDRUCK_QUELLE_DIN4085_2017);
  else
    Zitiere(5, "Abschn. 6.3.1.3, Gl.(16)", ERDDRUCK_QUELLE_DIN4085_2011);
  // The code writes cos(alpha - beta) with its own sign of the wall
  // inclination, opposite to the one used here (the plane formula above, the
  // wall foot, e_v); in this library's sign the denominator is cos(alpha + beta).
  return kagh * cosd(alpha) * cosd(beta) / cosd(alpha + beta);
}

// ---- at-rest pressure -------------------------------------------------------

double Calc_K0_Goldscheider(double a, double beta, double phi, double *delta0) {
  Zitiere(1, "S.103-118", ERDDRUCK_QUELLE_GOLDSCHEIDER);
  // Ground rising more steeply than phi is treated as rising at phi, which keeps r at 1 or below
  // for rising ground. phi must be above 0 because the slope is measured against it.
  const double b = beta < phi ? beta : phi;
  const double r = std::fabs(b) / phi;
  const double w = b - a;
  const double sp = sind(phi);
  // lambda runs from 1 - sin(phi) on level ground (r = 0) to (1 + sin²(phi)) / cos²(phi) at a
  // slope of phi (r = 1). The sine factor lowers it in between, by 30 percent at r = 0.5, and is 1
  // at both ends.
  const double lambda = ((1.0 - sp) + r * ((1.0 + sp * sp) / sq(cosd(phi)) - (1.0 - sp))) *
                        (1.0 - 0.3 * std::sin(std::numbers::pi * r));
  const double P = (sq(cosd(w)) * lambda + sq(sind(w))) * sq(cosd(b)) - sind(b) * cosd(b) * sind(2.0 * w);
  const double Q = -0.5 * sind(2.0 * w) * (lambda - 1.0) * sq(cosd(b)) - sind(b) * cosd(b) * cosd(2.0 * w);
  // P and Q are two components of one pressure: their ratio gives the inclination, their resultant
  // the coefficient. With a and beta 0, Q vanishes and P is lambda, so the result is 1 - sin(phi)
  // at an inclination of 0.
  if (delta0) *delta0 = Rad_To_Deg(std::atan(-Q / P));
  return cosd(b) * std::sqrt(P * P + Q * Q);
}

// Gives only the inclination and discards the coefficient. The wall angle changes sign because
// Calc_K0_Goldscheider counts it the other way round; slot 1 is rewritten as a side effect.
double Calc_Erdruhedruck_Neigung(double alpha, double beta, double phi) {
  double d0 = 0.0;
  Calc_K0_Goldscheider(-alpha, beta, phi, &d0);
  return d0;
}

double Calc_Erdruhedruckbeiwert(int norm, double alpha, double beta, double delta, double phi,
                                double *delta0) {
  double k0 = 0.0, d0 = 0.0;
  // norm 0 selects the 2011 edition of the standard, other values the 2017 edition. Both branches
  // set k0, d0 and slot 1.
  if (norm == 0) {
    Zitiere(1, "Abschn. 6.4.1, Gl.(52)", ERDDRUCK_QUELLE_DIN4085_2011);
    // On falling ground the pressure takes the wall angle as its inclination. Otherwise it follows
    // alpha + beta, but at most delta: alpha 5 and beta 10 give 15 with delta 20, and 12 with
    // delta 12.
    if (beta < 0.0)
      d0 = alpha;
    else
      d0 = (alpha + beta < delta) ? alpha + beta : delta;
    const double sp = sind(phi);
    // On level ground sin(phi) cancels and X = 1 - sin(phi); the quotient
    // itself would be 0/0 for a soil without friction (phi = 0).
    const double sb2 = sq(sind(beta));
    // For sloping ground sin²(beta) must stay below sin(phi), or X turns negative or unbounded and
    // the root below fails.
    const double X = sb2 == 0.0 ? 1.0 - sp : sq(cosd(beta)) * sp * (1.0 - sp) / (sp - sb2);
    const double Rr = std::sqrt(1.0 / (sq(tand(beta)) + 1.0 / X));
    k0 = X * (1.0 + Rr * tand(beta)) * (1.0 - std::fabs(tand(alpha) * tand(beta))) / (1.0 + Rr * tand(d0));
  } else {
    // Rounding lets angles that differ from 0 only by numerical noise take the simple cases. The
    // rounded values only choose the branch and the citation; the formulas use the full angles.
    const double a2 = Round_To_Decimals(alpha, 2);
    const double b2 = Round_To_Decimals(beta, 2);
    if (a2 == 0.0 && b2 == 0.0) {
      k0 = 1.0 - sind(phi);
      d0 = 0.0;
      Zitiere(1, "Abschn. 8.1, Gl.(55)", ERDDRUCK_QUELLE_DIN4085_2017);
    } else if (a2 == 0.0) {
      const double k00 = 1.0 - sind(phi);
      // Linear in beta between 1 - sin(phi) on level ground and cos²(phi) at beta = phi. For phi
      // 30 and beta 15 this is 0.5 + (0.75 - 0.5) * 0.5 = 0.625; falling ground goes below 0.5 by
      // the same line.
      k0 = k00 + (sq(cosd(phi)) - k00) * beta / phi;
      d0 = beta;
      if (b2 > 0.0)
        Zitiere(1, "Abschn. 8.1.1, Gl.(55 und 60)", ERDDRUCK_QUELLE_DIN4085_2017);
      else
        Zitiere(1, "Abschn. 2.1, Gl.(2132)", ERDDRUCK_QUELLE_BAUGRUBEN);
    } else {
      // An inclined wall goes to the general formula, which writes slot 1 and d0 itself.
      k0 = Calc_K0_Goldscheider(-alpha, beta, phi, &d0);
    }
  }
  if (delta0) *delta0 = d0;
  return k0;
}

// Turns the at-rest weight coefficient into the one for a surcharge and cites it in slot 4, while
// the inner call fills slot 1. On level ground both editions return k0 unchanged.
double Calc_K0ph(int norm, double alpha, double beta, double delta, double phi) {
  const double k0 = Calc_Erdruhedruckbeiwert(norm, alpha, beta, std::fabs(delta), phi, nullptr);
  if (norm == 0) {
    Zitiere(4, "Abschn. 6.4.2, Gl.(59)", ERDDRUCK_QUELLE_DIN4085_2011);
    return k0 * cosd(beta) * cosd(alpha) / cosd(alpha - beta);
  }
  Zitiere(4, "Abschn. 8.2", ERDDRUCK_QUELLE_DIN4085_2017);
  return k0 / cosd(beta);
}

// ---- passive pressure on curved slip surfaces --------------------------------

double Calc_Kpgh_Gekruemmt(double alpha, double beta, double delta, double phi) {
  Zitiere(2, "Abschn. 7.1, Gl.(41)", ERDDRUCK_QUELLE_DIN4085_2017);
  const double a = Deg_To_Rad(alpha), b = Deg_To_Rad(beta), f = Deg_To_Rad(phi);
  // From here on the angles are in radians. p is never positive, so wall friction makes the base
  // of ip larger than 1 and raises the resistance whichever sign delta has.
  const double p = Deg_To_Rad(-std::fabs(delta));
  // Below about 0.03 degrees phi counts as 0, and only the cosine factor remains.
  if (Round_To_Decimals(f, 3) <= 0.0) return std::cos(a - p);
  // kp0 is the value for a vertical wall, level ground and no wall friction, 3 for phi 30. The
  // factors ip, ib and ia correct it for wall friction, ground slope and wall inclination and are
  // 1 when their angle is 0. With phi 30 and delta -20, ip is 1.775 and cos(a - p) 0.940, so the
  // result is 3 * 1.775 * 0.940 = 5.00.
  const double kp0 = (1.0 + std::sin(f)) / (1.0 - std::sin(f));
  const double tf = std::tan(f);
  const double ip = std::pow(1.0 - 0.53 * p, 0.26 + 5.96 * f);
  const double ib =
      Round_To_Decimals(b, 3) <= 0.0 ? std::pow(1.0 + 0.73 * b, 2.89) : std::pow(1.0 + 0.35 * b, 0.42 + 8.15 * f);
  const double ia = Round_To_Decimals(a, 0) <= 0.0 ? std::pow(1.0 + 0.72 * a * tf, 1.03 * f - 3.51)
                                                   : std::pow(1.0 - 0.0012 * a * tf, 2910.0 - 1958.0 * f);
  return kp0 * ip * ib * ia * std::cos(a - p);
}

// Built like Calc_Kpgh_Gekruemmt but with its own exponents for a surcharge, and cited in slot 5
// instead of slot 2.
double Calc_Kpph_Gekruemmt(double alpha, double beta, double delta, double phi) {
  Zitiere(5, "Abschn. 7.1, Gl.(42)", ERDDRUCK_QUELLE_DIN4085_2017);
  const double a = Deg_To_Rad(alpha), b = Deg_To_Rad(beta), f = Deg_To_Rad(phi);
  const double p = Deg_To_Rad(-std::fabs(delta));
  if (Round_To_Decimals(f, 3) <= 0.0) return std::cos(b) * std::cos(a - p);
  const double kp0 = (1.0 + std::sin(f)) / (1.0 - std::sin(f));
  const double tf = std::tan(f);
  const double ip = std::pow(1.0 - 1.33 * p, 2.37 * f + 0.08);
  // Rising and falling ground have separate fits that meet at 1 for b = 0. On falling ground the
  // base must stay positive, which holds down to about -49 degrees.
  const double ib =
      Round_To_Decimals(b, 3) <= 0.0 ? std::pow(1.0 + 1.16 * b, 1.57) : std::pow(1.0 + 3.84 * b, 0.89 * f);
  const double ia = std::exp(-2.0 * a * tf) / std::cos(a);
  return kp0 * ip * ib * ia * std::cos(a - p);
}

double Calc_Kpch_Gekruemmt(double alpha, double beta, double delta, double phi) {
  Zitiere(3, "Abschn. 7.1, Gl.(43)", ERDDRUCK_QUELLE_DIN4085_2017);
  const double a = Deg_To_Rad(alpha), b = Deg_To_Rad(beta), f = Deg_To_Rad(phi);
  const double p = Deg_To_Rad(-std::fabs(delta));
  // Soil without friction needs its own branch, since kpc0 below would be 0/0. With all angles 0
  // this gives 2, the limit that kpc0 approaches.
  if (Round_To_Decimals(f, 3) <= 0.0) return 2.0 * (1.0 - a) / std::cos(a) * (1.0 + b) * std::cos(a + p);
  const double kp0 = (1.0 + std::sin(f)) / (1.0 - std::sin(f));
  // Equals 2 * sqrt(kp0): for phi 30, 0.866 * 2 / 0.5 = 3.464.
  const double kpc0 = std::cos(f) * (kp0 - 1.0) / std::sin(f);
  const double tf = std::tan(f);
  const double ip = std::pow(1.0 - 1.33 * p, 2.37 * f + 0.08);
  const double ib =
      Round_To_Decimals(b, 3) <= 0.0 ? std::pow(1.0 + 0.001 * b * tf, 205.4 + 2232.0 * f) : std::exp(2.0 * b * tf);
  const double ia = std::exp(-2.0 * a * tf) / std::cos(a);
  return kpc0 * ip * ib * ia * std::cos(a + p);
}

// ---- tunnelling handbook ------------------------------------------------------

namespace {

// Intermediate values shared by the weight and cohesion formulas of the handbook; psi and theta
// are in degrees, the others are plain ratios.
struct Tunnelbau_Werte {
  double t, td, psi, theta, S, r, c;
};

Tunnelbau_Werte Tunnelbau_Geometrie(double delta, double phi) {
  Tunnelbau_Werte w;
  const double d = std::fabs(delta);
  w.t = tand(phi);
  w.td = tand(-d);
  w.psi = 45.0 + phi / 2.0;
  // The root needs phi above 0 and a wall friction angle no larger than phi, otherwise the
  // quotient is undefined or negative. For delta 0 and phi 30 the bracket is 0.577 - 1.155 =
  // -0.577, its arctangent -30 and theta 60.
  w.theta = 90.0 + Rad_To_Deg(std::atan(w.t - std::sqrt((w.t * w.t + 1.0) * (w.t + w.td) / (w.t - w.td))));
  // Sine of the third angle of a triangle whose other two are psi / 2 and theta; r follows from it
  // by the law of sines. For delta 0 and phi 30 that angle is 90, S is 1 and r is 0.75.
  w.S = sind(180.0 - w.psi / 2.0 - w.theta);
  w.r = sind(w.theta) * cosd(w.psi / 2.0) / w.S;
  w.c = 1.0 / tand(w.theta - phi);
  return w;
}

}  // namespace

double Calc_Kpgh_Tunnelbau(double delta, double phi) {
  Zitiere(2, "Abschnitt C (Baugruben), Gl.(25)", ERDDRUCK_QUELLE_TUNNELBAU);
  const Tunnelbau_Werte w = Tunnelbau_Geometrie(delta, phi);
  // For delta 0 and phi 30, c is 1.732 and the result 0.75 * (3 * 0.75 + 0.577 * 1.732 * 1.75) =
  // 3, the same as the curved formula. Wall friction makes td negative, which shrinks the
  // denominator and raises the value.
  return w.r * (sq(tand(w.psi)) * w.r + tand(w.psi / 2.0) * w.c * (w.r + 1.0)) / (1.0 + w.c * w.td);
}

double Calc_Kpch_Tunnelbau(double delta, double phi) {
  Zitiere(3, "Abschnitt C (Baugruben), Gl.(26)", ERDDRUCK_QUELLE_TUNNELBAU);
  const Tunnelbau_Werte w = Tunnelbau_Geometrie(delta, phi);
  // Gives half of what Calc_Kpch_Gekruemmt gives for the same case: 1.299 + 0.433 = 1.732 against
  // 3.464 for delta 0 and phi 30. Kohaesionsbeiwert_Halbe_Form tells callers when this scale
  // applies.
  return (w.r * tand(w.psi) + cosd(w.theta) * sind(w.psi / 2.0) * (tand(w.theta) + w.c) / (2.0 * w.S)) /
         (1.0 + w.c * w.td);
}

// ---- table 241.2 ----------------------------------------------------------------

const double Erddruck_Tafel_241_2[4 * 16] = {
    99.0, 10.0, 12.5, 15.0, 17.5, 20.0, 22.5, 25.0, 27.5, 30.0, 32.5, 35.0, 37.5, 40.0, 42.5, 45.0,
    -1.0, 1.62, 1.85, 2.12, 2.44, 2.83, 3.30, 3.89, 4.63, 5.56, 6.77, 8.36, 10.49, 13.44, 17.61, 23.71,
    -2.0 / 3.0, 1.59, 1.80, 2.05, 2.36, 2.71, 3.15, 3.68, 4.35, 5.17, 6.22, 7.59, 9.26, 11.74, 15.03, 19.66,
    -1.0 / 3.0, 1.40, 1.70, 1.95, 2.20, 2.50, 3.00, 3.50, 3.80, 4.09, 4.75, 5.58, 6.60, 7.89, 9.56, 11.80,
};

double Calc_Kpgh_Simmer(double delta, double phi) {
  Zitiere(2, "Tafel 241.2", ERDDRUCK_QUELLE_SIMMER);
  // The rows of the table are headed by -|delta| / phi, the columns by phi. Delta -20 and phi 30
  // meet row -2/3 and column 30, entry 5.17. Without friction the ratio does not exist, so the row
  // value is set far below the headings.
  const double zeile = phi <= 0.0 ? -UNBEGRENZT : -std::fabs(delta / phi);
  return Interpolate_Table_2D(Erddruck_Tafel_241_2, 3, 15, zeile, phi, 1);
}

// ---- soil weight of one side ------------------------------------------------------

double Mix_Erddruckbeiwert(int side, double *K0, double K, double m) {
  // At-rest pressure on the active side may not be smaller than active pressure. The raised value
  // goes back to the caller through K0.
  if (side && *K0 < K) *K0 = K;
  // m is the share of the limit state: 0 or less gives K0, 1 or more gives K, values between are
  // linear. K0 0.5, K 3 and m 0.25 give 0.5 + 2.5 * 0.25 = 1.125.
  if (Round_To_Decimals(m, 3) <= 0.0) return *K0;
  if (Round_To_Decimals(m - 1.0, 3) >= 0.0) return K;
  return *K0 + (K - *K0) * m;
}

const char *Erdwiderstand_Verfahren_Name(int verfahren) {
  // The position of a name is its method number, the same number the switch in
  // Calc_Erddruckbeiwert uses; a change of order must be made in both.
  static const char *const NAMEN[ERDWIDERSTAND_VERFAHREN_ANZAHL] = {
      "Tafel 241.2", "DIN 4085:2017", "Tunnelbau Gl.(25)", "Tunnelbau Gl.(34)"};
  return verfahren >= 0 && verfahren < ERDWIDERSTAND_VERFAHREN_ANZAHL ? NAMEN[verfahren] : nullptr;
}

// Works out the at-rest and the limit coefficient, hands both back through K0 and K, and returns
// their mix by m. K and K0 must point to valid memory; delta0 may be null. kind and verfahren
// matter only on the passive side from phi_grenz upwards.
double Calc_Erddruckbeiwert(int norm, int side, char kind, double m, double alpha, double beta,
                            double delta, double phi, double phi_grenz, int verfahren, double *K,
                            double *K0, double *delta0) {
  // Emptied first so that slots 1 and 2 keep no citation from an earlier call.
  Clear_Zitate_Gewicht();
  double d0 = 0.0;
  *K0 = Calc_Erdruhedruckbeiwert(norm, alpha, beta, delta, phi, &d0);
  if (delta0) *delta0 = d0;

  double k;
  if (side) {
    k = Calc_Beiwert_Ebene_Gleitflaeche(1, alpha, beta, delta, phi);
    *K = k;
    if (*K0 < k) *K0 = k;
  } else {
    // Below phi_grenz the plane slip surface is used whatever method is chosen; a phi equal to the
    // limit already takes the curved or tabulated methods. The rounding keeps tiny differences
    // from tipping this choice.
    if (Round_To_Decimals(phi - phi_grenz, 3) < 0.0) {
      k = Calc_Beiwert_Ebene_Gleitflaeche(0, alpha, beta, delta, phi);
    } else {
      // Stays true for the methods that know only delta and phi. delta_k is the wall friction at
      // which both the method and its correction are evaluated.
      bool korrektur = true;
      double delta_k = delta;
      switch (verfahren) {
        case 2:
          k = Calc_Kpgh_Tunnelbau(delta, phi);
          break;
        case 3: {
          double f = 1.0;
          // Wall friction beyond 27.5 degrees is evaluated at 27.5 and scaled up in proportion;
          // 0.0363636 is 1 / 27.5. A delta of -30 gives the factor 1.091.
          if (delta < -27.5) {
            delta_k = -27.5;
            f = std::fabs(delta * 0.03636363636363636);
          }
          k = Calc_Kpgh_Tunnelbau(delta_k, phi) * f;
          Zitiere(3, "Abschnitt C (Baugruben), Gl.(34)", ERDDRUCK_QUELLE_TASCHENBUCH_TUNNELBAU);
          break;
        }
        case 0:
          k = Calc_Kpgh_Simmer(delta, phi);
          break;
        default:
          k = kind == 'p' ? Calc_Kpph_Gekruemmt(alpha, beta, delta, phi)
                          : Calc_Kpgh_Gekruemmt(alpha, beta, delta, phi);
          // The curved formulas already contain alpha and beta, so a correction would count them
          // twice.
          korrektur = false;
          break;
      }
      // Carries wall and ground inclination over as the ratio of the curved coefficient with them
      // to the one without. For a vertical wall and level ground the ratio is 1 and the step is
      // skipped.
      if (korrektur && (Round_To_Decimals(alpha, 2) != 0.0 || Round_To_Decimals(beta, 2) != 0.0))
        k = k * Calc_Kpgh_Gekruemmt(alpha, beta, delta_k, phi) / Calc_Kpgh_Gekruemmt(0.0, 0.0, delta_k, phi);
    }
    *K = k;
  }
  // Side 0 is passed on purpose: the active branch has already raised K0, and on the passive side
  // raising it to K would wipe out the mix.
  return Mix_Erddruckbeiwert(0, K0, k, m);
}

// ---- cohesion ------------------------------------------------------------------------

double Calc_Kohaesionsbeiwert(int side, double alpha, double beta, double delta, double phi,
                              double phi_grenz, int verfahren) {
  const double d = std::fabs(delta);
  const bool korrektur_noetig = Round_To_Decimals(alpha, 2) != 0.0 || Round_To_Decimals(beta, 2) != 0.0;
  // Only passive cases from phi_grenz upwards reach the curved methods. Active cases, smaller
  // friction angles and other method numbers, the table method 0 among them, fall through to the
  // plane formula below.
  if (!side && Round_To_Decimals(phi - phi_grenz, 3) >= 0.0) {
    switch (verfahren) {
      case 1:
        return Calc_Kpch_Gekruemmt(alpha, beta, delta, phi);
      case 2: {
        // This value is on the half scale. The correction is a ratio of two full-scale values, so
        // it leaves the scale untouched.
        double k = Calc_Kpch_Tunnelbau(-d, phi);
        if (korrektur_noetig)
          k = k * Calc_Kpch_Gekruemmt(alpha, beta, -d, phi) / Calc_Kpch_Gekruemmt(0.0, 0.0, -d, phi);
        return k;
      }
      case 3: {
        double delta_k = -d, f = 1.0;
        if (d > 27.5) {
          delta_k = -27.5;
          f = d * 0.03636363636363636;
        }
        const double k1 = Calc_Kpch_Tunnelbau(delta_k, phi);
        const double k2 = Calc_Kpch_Tunnelbau(0.0, phi);
        Zitiere(3, "Abschnitt C (Baugruben), Gl.(35)", ERDDRUCK_QUELLE_TUNNELBAU);
        // Up to 27.5 degrees f is 1 and k equals k1. Beyond that the line from delta 0 through
        // 27.5 is extended: d = 30 gives f = 1.091, so the gain over k2 grows by 9.1 percent.
        double k = k2 + (k1 - k2) * f;
        if (korrektur_noetig)
          k = k * Calc_Kpch_Gekruemmt(alpha, beta, delta_k, phi) / Calc_Kpch_Gekruemmt(0.0, 0.0, delta_k, phi);
        return k;
      }
      default:
        break;
    }
  }
  const double s = side ? 1.0 : -1.0;
  Zitiere(3, "Abschn. 6.2.1, Gl.(10)", ERDDRUCK_QUELLE_DIN4085_2017);
  // With phi 30 and the other angles 0, D is 1.5 on the active side and 0.5 on the passive side,
  // giving 1.155 and 3.464, twice the root of the matching weight coefficients.
  const double E = phi + d - s * (alpha + beta);
  const double D = 1.0 + s * sind(E);
  // On the passive side D vanishes when E reaches 90 degrees, as with phi 50 and d 40. Cohesion
  // then counts as 0 instead of dividing by zero.
  if (Round_To_Decimals(std::fabs(D), 4) == 0.0) return 0.0;
  return 2.0 * cosd(beta) * cosd(phi) * (1.0 - tand(alpha) * tand(beta)) * cosd(alpha - s * d) / D;
}

// Repeats the conditions under which Calc_Kohaesionsbeiwert uses the handbook formula, and must
// change together with them. Returns 1 when the coefficient is on the half scale.
int Kohaesionsbeiwert_Halbe_Form(int side, double phi, double phi_grenz, int verfahren) {
  return !side && Round_To_Decimals(phi - phi_grenz, 3) >= 0.0 && (verfahren == 2 || verfahren == 3);
}

// ---- slip-plane angle ----------------------------------------------------------------

double Calc_Gleitflaechenwinkel_Kern(int side, double alpha, double beta, double delta, double phi) {
  // The same sign switch as in the plane coefficient. With phi 30 and the other angles 0, Q is 1
  // on both sides, and the angle is 30 + 30 = 60 (45 + phi / 2) active and -30 + 60 = 30 (45 - phi
  // / 2) passive.
  const double s = side ? 1.0 : -1.0;
  const double fs = s * phi;
  const double ds = s * std::fabs(delta);
  const double A = beta - fs;
  // An exact zero in this divisor, or in cB below, is replaced by the sine or cosine of an angle
  // 0.001 degrees away, which keeps the quotient defined.
  const double sA = (A == 0.0) ? 1.7453292519057202e-05 : sind(A);
  const double B = ds - alpha;
  const double cB = (B == 90.0) ? -1.7453292519172517e-05 : cosd(B);
  double Q = -cosd(beta + alpha) * sind(ds + fs) / (sA * cB);
  if (Q < 0.0) Q = 0.0;
  const double C = alpha + fs;
  return fs + Rad_To_Deg(std::atan(1.0 / (tand(C) + std::sqrt(Q) / cosd(C))));
}

double Calc_Gleitflaechenwinkel(int side, double alpha, double beta, double delta, double phi) {
  return Calc_Gleitflaechenwinkel_Kern(side, alpha, beta, delta, phi);
}

// ---- coefficients on the active slip plane ------------------------------------------

namespace {

// With ohne_neigung set, the slip plane is that of a vertical, frictionless wall with level
// ground, for example 60 degrees for phi 30. The flag affects only this angle; the callers still
// use the real alpha and delta in their own formulas.
double Aktiver_Gleitwinkel(int ohne_neigung, double alpha, double beta, double d, double phi) {
  return ohne_neigung ? Calc_Gleitflaechenwinkel_Kern(1, 0.0, 0.0, 0.0, phi)
                      : Calc_Gleitflaechenwinkel_Kern(1, alpha, beta, d, phi);
}

}  // namespace

// Horizontal share from the wedge on the active slip plane. With phi 30 and the other angles 0,
// theta is 60 and the value is sin(30) / cos(30) = 0.577. norm only chooses the citation.
double Calc_KaHh(int norm, int ohne_neigung, double alpha, double beta, double delta, double phi) {
  const double d = std::fabs(delta);
  const double theta = Aktiver_Gleitwinkel(ohne_neigung, alpha, beta, d, phi);
  if (norm)
    Zitiere(5, "Abschn. 6.2.6, Gl.(15)", ERDDRUCK_QUELLE_DIN4085_2017);
  else
    Zitiere(5, "Abschn. 6.3.1.6, Gl.(23)", ERDDRUCK_QUELLE_DIN4085_2011);
  return cosd(d - alpha) * sind(theta - phi) / cosd(theta - d + alpha - phi);
}

// Differs from Calc_KaHh by the missing factor cos(d - alpha), so both agree when |delta| equals
// alpha. Both write slot 5, which names whichever ran last.
double Calc_KaHh_Beispiel(int ohne_neigung, double alpha, double beta, double delta, double phi) {
  const double d = std::fabs(delta);
  const double theta = Aktiver_Gleitwinkel(ohne_neigung, alpha, beta, d, phi);
  Zitiere(5, "Abschn. 6.02.4.3, Gl.(6.08)", ERDDRUCK_QUELLE_GRUNDBAU_BEISPIELE);
  return sind(theta - phi) / cosd(theta - d + alpha - phi);
}

// Has the cosine of theta - phi where Calc_KaHh has the sine; with phi 30 and the other angles 0
// it is 1. Cited in slot 7.
double Calc_Beiwert_Gl17(int ohne_neigung, double alpha, double beta, double delta, double phi) {
  const double d = std::fabs(delta);
  const double theta = Aktiver_Gleitwinkel(ohne_neigung, alpha, beta, d, phi);
  Zitiere(7, "Abschn. 6.2.8, Gl.(17)", ERDDRUCK_QUELLE_DIN4085_2017);
  return cosd(d - alpha) * cosd(theta - phi) / cosd(alpha - d + theta - phi);
}

// ---- narrow pressure areas -----------------------------------------------------------

double Calc_Schmalbereich_Beiwert_1(double x, double phi, double b, double h) {
  // Linear in x and in the root of b / h, so h must not be 0 and b / h not negative. x 1, phi 30,
  // b 1 and h 4 give 1.826 * 0.646 * 0.5 = 0.590. No citation is written.
  return 1.826 * x * (0.6 * tand(phi) + 0.3) * std::sqrt(b / h);
}

double Calc_Schmalbereich_Beiwert_2(double x, double phi, double b, double h) {
  // Same form with larger constants; the values used above give 1.826 * 1.720 * 0.5 = 1.570.
  return 1.826 * x * (0.9 * tand(phi) + 1.2) * std::sqrt(b / h);
}
