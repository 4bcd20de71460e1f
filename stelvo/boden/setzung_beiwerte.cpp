// Corner formulas of the elastic half-space (Steinbrenner, Kany) and the
// bisection for the limit depth.
#include "stelvo/boden/setzung_beiwerte.h"

#include <algorithm>
#include <cmath>

#include "stelvo/boden/fundament_zustand.h"
#include "stelvo/core/rounding.h"
#include "stelvo/core/unbounded.h"

namespace {
constexpr double EIN_ZWEIPI = 0.15915494309189535;  // 1 / (2 pi)
constexpr int SUCHSCHRITTE = 1000;
constexpr double GENAUIGKEIT = 0.001;  // kN/m2 between the stress and 0.2 of the overburden

// Stress below the centre of a uniformly loaded circle over the pressure:
// depth ratio z / r, sigma_B / p.
constexpr int KREIS_ZEILEN = 14;
constexpr double KREISSPANNUNG[KREIS_ZEILEN * 2] = {
    0.2, 0.817, 0.4, 0.65,  0.6, 0.546, 0.8, 0.47,  1.0, 0.409, 1.2, 0.358, 1.4, 0.314,
    1.6, 0.276, 1.8, 0.244, 2.0, 0.216, 2.5, 0.162, 3.0, 0.124, 4.0, 0.078, 5.0, 0.053,
};

// Influence of a corner rectangle a x b at the depth z below its corner.
double Eckeinfluss(double a, double b, double z) {
  if (Round_To_Decimals(z, 3) <= 0.0) return 0.25;
  const double R = std::sqrt(a * a + b * b + z * z);
  return (std::atan(a * b / (z * R)) + (a * b * z / R) * (1.0 / (a * a + z * z) + 1.0 / (b * b + z * z))) *
         EIN_ZWEIPI;
}

// ln((S + D)(R - S) / ((R + S)(D - S))) with D - S and R - S written as
// quotients, which keep their digits when the other side is small against S.
double Log_Term(double S, double T, double z, double D, double R) {
  const double D_minus = T * T / (D + S);
  const double R_minus = (T * T + z * z) / (R + S);
  return std::log((S + D) * R_minus / ((R + S) * D_minus));
}

// Depth integral of the corner influence over the width, from the base to z.
double Eckintegral(double A, double B, double z) {
  if (z == 0.0 || A <= 0.0 || B <= 0.0) return 0.0;
  const double D = std::sqrt(A * A + B * B);
  const double R = std::sqrt(A * A + B * B + z * z);
  return B * Log_Term(A, B, z, D, R) + A * Log_Term(B, A, z, D, R) + z * std::atan(A * B / (z * R));
}

double Tabellentiefe() {
  const Fundament_Zustand &z = *Get_Fundament_Zustand();
  double T = 0.0;
  for (int i = 0; i < z.anzahl_zeilen; ++i) T += z.zeilen[i].dicke;
  return T;
}

// Bisection on z from the start depth; spannung gives sigma_B at z.
template <class Spannung>
double Grenztiefe(double start, Spannung spannung) {
  const double t = Get_Fundament_Zustand()->daten.einbindetiefe;
  double T = Tabellentiefe();
  double z = start, h = start * 0.5, r_vorher = 0.0;
  for (int k = 0; k < SUCHSCHRITTE; ++k) {
    const double l = t + z;
    if (T < l) {
      Extend_Fundament_Schichttabelle(l - T + 1.0);
      T = l + 1.0;
    }
    const double r = spannung(z) - 0.2 * Calc_Setzung_Ueberlagerung(l);
    if (std::fabs(r) < GENAUIGKEIT || k == SUCHSCHRITTE - 1) return z;
    z += r > 0.0 ? h : -h;
    // The sign changed: the root lies behind; halve the step from now on.
    if (k > 0 && ((r_vorher < 0.0) != (r < 0.0))) h *= 0.5;
    r_vorher = r;
  }
  return z;
}
}  // namespace

double Calc_Bodenspannung_Rechteck(double p, double L1, double L2, double x1, double x2, double z) {
  const bool tausch = L2 > L1;
  const double A = tausch ? L2 : L1, B = tausch ? L1 : L2;
  const double a_p = std::min(tausch ? x2 : x1, A), b_p = std::min(tausch ? x1 : x2, B);
  return p * (Eckeinfluss(a_p, b_p, z) + Eckeinfluss(a_p, B - b_p, z) + Eckeinfluss(A - a_p, b_p, z) +
              Eckeinfluss(A - a_p, B - b_p, z));
}

double Calc_Setzungsbeiwert(double a, double b, double z) {
  const double a1 = SETZUNG_KENNPUNKT * a, a2 = a - a1;
  const double b1 = SETZUNG_KENNPUNKT * b, b2 = b - b1;
  return (Eckintegral(a1, b1, z) + Eckintegral(a1, b2, z) + Eckintegral(a2, b1, z) + Eckintegral(a2, b2, z)) *
         EIN_ZWEIPI / b;
}

double Calc_Setzung_Ueberlagerung(double l) {
  const Fundament_Zustand &zu = *Get_Fundament_Zustand();
  if (l <= 0.0 || zu.anzahl_zeilen <= 0) return 0.0;
  double summe = 0.0, tiefe = 0.0;
  int i = 0;
  for (; i < zu.anzahl_zeilen && tiefe < l; ++i) {
    summe += zu.zeilen[i].dicke * zu.zeilen[i].wichte;
    tiefe += zu.zeilen[i].dicke;
  }
  if (tiefe > l) summe -= (tiefe - l) * zu.zeilen[i - 1].wichte;
  return summe;
}

double Calc_Grenztiefe_Streifen(double sigma_0, double b) {
  // The strip as a rectangle of unbounded length with the point at 0.87 of both sides.
  return Grenztiefe(b, [&](double z) {
    return Calc_Bodenspannung_Rechteck(sigma_0, UNBEGRENZT, b, SETZUNG_KENNPUNKT * UNBEGRENZT, SETZUNG_KENNPUNKT * b,
                                       z);
  });
}

double Calc_Grenztiefe_Rechteck(double sigma_0, double b_x, double b_y, double x1, double x2) {
  return Grenztiefe(std::min(b_x, b_y),
                    [&](double z) { return Calc_Bodenspannung_Rechteck(sigma_0, b_x, b_y, x1, x2, z); });
}

double Calc_Grenztiefe_Kreis(double sigma_0, double r) {
  return Grenztiefe(r, [&](double z) {
    return sigma_0 * Interpolate_Table_Column(KREISSPANNUNG, KREIS_ZEILEN, 2, z / r, 0, 1, 1);
  });
}
