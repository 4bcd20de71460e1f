// Resultants of earth-pressure and water-pressure distributions.
#include "stelvo/boden/erddruck_resultierende.h"

#include <cmath>

#include "platform/runtime/angles.h"
#include "stelvo/core/rounding.h"

namespace {

// A sum is used as a divisor only when its magnitude is at least 1e-5.
bool Nicht_Null(double s) { return s <= -1e-5 || s >= 1e-5; }

// Lets callers pass null for results they do not need.
void Setze(double *ziel, double wert) {
  if (ziel) *ziel = wert;
}

}  // namespace

// Each section is a trapezoid whose force and centroid are merged into running totals. Example: 30
// constant from 3 to 6 m gives 90 at 4.5 m; a triangle 0 to 30 from 0 to 3 m adds 45 at 2 m, so
// E_h = 135 and z_h = (4.5 * 90 + 2 * 45) / 135 = 3.67 m.
void Integrate_Erddruck_Abschnitte(double *E_h, double *E_v, double *x_v, double *z_h, int n,
                                   const Erddruck_Abschnitt *abschnitte) {
  double eh = 0.0, ev = 0.0, zh = 0.0, xv = 0.0, X = 0.0;
  // The order matters for the lever: X has to hold the offset of the wall back below the current
  // section, so the walk starts at the deepest one.
  for (int i = n - 1; i >= 0; --i) {
    const Erddruck_Abschnitt &s = abschnitte[i];
    const double zo = s.z_oben, zu = s.z_unten, h = zu - zo;
    const double a = s.e_h_oben, b = s.e_h_unten, c = s.e_v_oben, d = s.e_v_unten;

    const double Fh = h * (a + b) / 2.0;
    // When the ordinates cancel, the centroid formula would divide by almost 0; the mid-depth is
    // taken instead.
    const double zi = Nicht_Null(a + b) ? zo + h * (a + 2.0 * b) / (3.0 * (a + b)) : zu - h / 2.0;
    const double S = eh + Fh;
    // With a total near 0 the previous mean depth stays, but the sum is still carried on.
    if (Nicht_Null(S)) zh = (zh * eh + zi * Fh) / S;
    eh = S;

    const double t = h * std::tan(Deg_To_Rad(s.alpha));
    const double Fv = h * (c + d) / 2.0;
    // Measured from the section's bottom, hence the double weight on the top ordinate c: with c =
    // 0 the centroid lies at t / 3.
    const double xi = Nicht_Null(c + d) ? X + t * (2.0 * c + d) / (3.0 * (c + d)) : X + t / 2.0;
    const double V = ev + Fv;
    if (Nicht_Null(V)) xv = (xv * ev + xi * Fv) / V;
    ev = V;

    X += t;
  }
  Setze(E_h, eh);
  Setze(E_v, ev);
  Setze(x_v, xv);
  Setze(z_h, zh);
}

void Integrate_Wasserdruck_Abschnitte(double *W, double *z_w, int n, const Erddruck_Abschnitt *abschnitte) {
  double w = 0.0, zw = 0.0;
  for (int i = n - 1; i >= 0; --i) {
    const Erddruck_Abschnitt &s = abschnitte[i];
    const double zo = s.z_oben, zu = s.z_unten, h = zu - zo;
    const double wo = s.e_w_oben, wu = s.e_w_unten;
    const double F = h * (wo + wu) / 2.0;
    const double zi = Nicht_Null(wo + wu) ? zo + h * (wo + 2.0 * wu) / (3.0 * (wo + wu)) : zu - h / 2.0;
    const double S = w + F;
    if (Nicht_Null(S)) zw = (zw * w + zi * F) / S;
    w = S;
  }
  Setze(W, w);
  Setze(z_w, zw);
}

void Calc_Erddruck_Resultierende(double *E_h, double *E_v, double *x_v, double *z_h, int n,
                                 const Erddruck_Abschnitt *abschnitte) {
  if (!abschnitte || n == 0) return;
  Integrate_Erddruck_Abschnitte(E_h, E_v, x_v, z_h, n, abschnitte);
}

double Calc_Erddruck_Horizontalkraft(int n, const Erddruck_Abschnitt *abschnitte) {
  if (!abschnitte || n == 0) return 0.0;
  double eh = 0.0;
  Integrate_Erddruck_Abschnitte(&eh, nullptr, nullptr, nullptr, n, abschnitte);
  return eh;
}

double Calc_Erddruck_Vertikalkraft(int n, const Erddruck_Abschnitt *abschnitte) {
  if (!abschnitte || n == 0) return 0.0;
  double ev = 0.0;
  Integrate_Erddruck_Abschnitte(nullptr, &ev, nullptr, nullptr, n, abschnitte);
  return ev;
}

void Calc_Wasserdruck_Resultierende(double *W, double *z_w, int n, const Erddruck_Abschnitt *abschnitte) {
  if (!abschnitte || n == 0) return;
  Integrate_Wasserdruck_Abschnitte(W, z_w, n, abschnitte);
}

double Calc_Trapez_Schwerpunkt(double z_o, double z_u, double e_o, double e_u) {
  // For z from 0 to 3 and ordinates 0 and 30, D = 30 and the result is 3 * 10 / 15 = 2.
  const double h = z_u - z_o, D = e_u - e_o;
  if (Round_To_Decimals(h, 5) == 0.0) return z_o;
  // D / 2 + e_o is the mean ordinate and the divisor below; for -10 and 10 it is 0.
  if (Round_To_Decimals(D, 5) == 0.0 || Round_To_Decimals(D / 2.0 + e_o, 5) == 0.0) return z_o + h / 2.0;
  return z_o + h * (D / 3.0 + e_o / 2.0) / (D / 2.0 + e_o);
}
