#include "stelvo/boden/eps0sig0.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

#include "stelvo/core/alloc.h"
#include "stelvo/core/messages.h"
#include "stelvo/core/sorting.h"
#include "stelvo/geometry/polygon.h"
#include "stelvo/zelkextr/xmasque_bau.h"
#include "stelvo/zelkextr/xmasque_operationen.h"
#include "stelvo/zelkextr/xmasque_traglast.h"

namespace {

constexpr double BODEN_MODUL = 1e9;  // kN/m2 per mm/m
constexpr int KREIS_ECKEN = 32;

// The section library wants the polygon mirrored at the y axis, so that its
// first axis points the other way; reversing the order keeps the turning
// sense, and the orientation is then made counter-clockwise anyway.
struct Spiegel_Polygon {
  int n;
  std::vector<double> u, v;  // empty for missing vertices: no section is built then
  Spiegel_Polygon(int anzahl, const double *x, const double *y) : n(anzahl) {
    if (n < 1 || !x || !y) return;
    try {
      u.resize(n);
      v.resize(n);
    } catch (const std::bad_alloc &) {
      Check_Alloc_Or_Exit(nullptr);
    }
    for (int k = 0; k < n; ++k) {
      u[k] = -x[n - 1 - k];
      v[k] = y[n - 1 - k];
    }
    Orient_Polygon_Ccw(n, u.data(), v.data());
  }
};

// A material linear in compression with the slope betaD / 1000 per mm/m,
// no stress in tension.
Spannungsdehnungslinie *Linearer_Werkstoff(double betaD) {
  const Gesetzwerte w{betaD, betaD, -1000.0, 0.0, -1000.0, 0.0, 1.0, 0.0, 0.0, 0.0};
  return Create_Spannungsdehnungslinie(1, 1, "", &w);
}

// The section of the mirrored polygon in the given material; both freed on
// leaving the scope.
struct Sohl_Querschnitt {
  Spannungsdehnungslinie *linie;
  Querschnitt *qs;
  Sohl_Querschnitt(const Spiegel_Polygon &p, double betaD) {
    linie = Linearer_Werkstoff(betaD);
    qs = Build_Querschnitt(1, p.n, p.u.empty() ? nullptr : p.u.data(), p.v.empty() ? nullptr : p.v.data(), 0,
                           nullptr, nullptr, nullptr, linie, nullptr);
  }
  ~Sohl_Querschnitt() {
    Free_Querschnitt(qs);
    Free_Spannungsdehnungslinie(linie);
  }
  Sohl_Querschnitt(const Sohl_Querschnitt &) = delete;
  Sohl_Querschnitt &operator=(const Sohl_Querschnitt &) = delete;
};

double Pressung(double eps0, double k_x, double k_y, double x, double y) {
  return std::max(-BODEN_MODUL * (eps0 + k_x * x + k_y * y), 0.0);
}

// The larger magnitude of the smallest and largest value, the largest value
// on a tie.
double Groesster_Betrag(int n, const double *p) {
  const double klein = p[Index_Of_Extreme(n, p, 0)];
  const double gross = p[Index_Of_Extreme(n, p, 1)];
  return std::fabs(klein) > std::fabs(gross) ? std::fabs(klein) : std::fabs(gross);
}

}  // namespace

int Calc_Sohl_Dehnungsebene(int n, const double *x, const double *y, double N, double M_1, double M_2,
                            double *eps0, double *k_x, double *k_y, double *E) {
  if (n < 3 || !x || !y) return 1;
  const Spiegel_Polygon polygon(n, x, y);
  // The soil material's law values are those of a strength of 1e12 kN/m2.
  const Sohl_Querschnitt s(polygon, 1e12);
  if (!s.qs) return 1;
  const Querschnitt_Schnittgroessen ziel{-N, -M_1, M_2, 0.0};
  const Iterations_Vorgaben vorgaben{1e-6, 100};
  Dehnungsebene_Ergebnis ergebnis{};
  if (!Solve_Dehnungsebene(s.qs, &ziel, 1.0, &vorgaben, &ergebnis, 0)) return 1;
  const Dehnungsebene &e = ergebnis.ebene;
  *eps0 = e.eps0;
  *k_x = -e.kappa * std::cos(e.alpha);
  *k_y = e.kappa * std::sin(e.alpha);
  *E = BODEN_MODUL;
  return 0;
}

double Calc_Sohlspannung_Punkt(int n, const double *x, const double *y, double N, double M_1, double M_2,
                               double x_P, double y_P) {
  double eps0, k_x, k_y, E;
  if (Calc_Sohl_Dehnungsebene(n, x, y, N, M_1, M_2, &eps0, &k_x, &k_y, &E) != 0) return -1.0;
  return std::max(-(k_y * y_P + eps0 + k_x * x_P) * E, 0.0);
}

int Calc_Sohlspannung_Ecken(int n, const double *x, const double *y, double N, double M_1, double M_2, double *p) {
  double eps0 = 0.0, k_x = 0.0, k_y = 0.0, E = 0.0;
  const int rc = Calc_Sohl_Dehnungsebene(n, x, y, N, M_1, M_2, &eps0, &k_x, &k_y, &E);
  for (int i = 0; i < n; ++i) p[i] = rc == 0 ? Pressung(eps0, k_x, k_y, x[i], y[i]) : -1.0;
  return rc;
}

double Calc_Max_Sohlspannung(int n, const double *x, const double *y, double N, double M_1, double M_2) {
  if (n < 1) return -1.0;
  std::vector<double> p(n);
  if (Calc_Sohlspannung_Ecken(n, x, y, N, M_1, M_2, p.data()) != 0) return -1.0;
  return Groesster_Betrag(n, p.data());
}

double Calc_Max_Sohlspannung_Rechteck(double a, double b, double x_c, double y_c, double N, double M_1, double M_2) {
  const double x_min = x_c - 0.5 * a, x_max = x_c + 0.5 * a;
  const double y_min = y_c - 0.5 * b, y_max = y_c + 0.5 * b;
  const double x[4] = {x_min, x_max, x_max, x_min};
  const double y[4] = {y_min, y_min, y_max, y_max};
  return Calc_Max_Sohlspannung(4, x, y, N, M_1, M_2);
}

double Calc_Max_Sohlspannung_Kreis(double r, double x_c, double y_c, double N, double M_1, double M_2) {
  double x[KREIS_ECKEN], y[KREIS_ECKEN];
  Circle_To_Polygon(r, x_c, y_c, KREIS_ECKEN, x, y);
  return Calc_Max_Sohlspannung(KREIS_ECKEN, x, y, N, M_1, M_2);
}

int Calc_BTN_Querschnitt_Schnittgroessen(int n, const double *x, const double *y, double eps0, double k_x,
                                         double k_y, double f, double *N, double *M_1, double *M_2) {
  *N = *M_1 = *M_2 = 0.0;
  const Spiegel_Polygon polygon(n, x, y);
  const Sohl_Querschnitt s(polygon, 1000.0 * f);
  Dehnungsebene ebene{0.0, eps0, 0.0, 0.0};
  const double k2 = k_x * k_x + k_y * k_y;
  if (k2 != 0.0) {
    ebene.kappa = std::sqrt(k2);
    ebene.alpha = std::atan2(k_y, -k_x);
    while (ebene.alpha < 0.0) ebene.alpha += 2.0 * M_PI;
  }
  Querschnitt_Schnittgroessen r{};
  if (!Calc_Querschnitt_Resultants(s.qs, &ebene, 1.0, &r)) {
    Send_Fehler_Current("Fehler in Calc_BTN_Querschnitt_Schnittgroessen");
    return 0;
  }
  *N = -r.N;
  *M_1 = -r.My;
  *M_2 = r.Mz;
  return 0;
}
