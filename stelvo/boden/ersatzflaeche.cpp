// Effective base areas of rectangular and circular footings.
#include "stelvo/boden/ersatzflaeche.h"

#include <cmath>

#include "stelvo/core/unbounded.h"

namespace {
bool Keine_Normalkraft(double N) { return -0.00001 < N && N < 0.00001; }

double Reduziert(double seite, double doppelte_ausmitte) {
  const double r = seite - doppelte_ausmitte;
  return r < 0.0 ? 0.0 : r;
}
}  // namespace

double Calc_Ersatzflaeche_Rechteck(double N, double M_b, double M_a, double a, double b,
                                   double *a_red, double *b_red) {
  // Twice the eccentricity, which has no bound without a normal force.
  double e2_a = 2.0 * UNBEGRENZT, e2_b = 2.0 * UNBEGRENZT;
  if (!Keine_Normalkraft(N)) {
    // |M/N|: a tensile force reduces the sides like a compressive one.
    e2_a = 2.0 * std::fabs(M_a / N);
    e2_b = 2.0 * std::fabs(M_b / N);
  }
  *a_red = Reduziert(a, e2_a);
  *b_red = Reduziert(b, e2_b);
  return *a_red * *b_red;
}

double Calc_Ersatzflaeche_Kreis(double N, double M_1, double M_2, double r, double *r_red) {
  // Without a normal force the eccentricity is the diagonal of two of UNBEGRENZT.
  double e = 1.414213562373095e100;
  if (!Keine_Normalkraft(N)) e = std::sqrt((M_1 / N) * (M_1 / N) + (M_2 / N) * (M_2 / N));
  *r_red = r - e;
  return *r_red > 0.0 ? 3.141592653589793 * *r_red * *r_red : 0.0;
}
