// Soil-layer mean over a depth interval.
#include "stelvo/boden/schichtmittelwert.h"

double Calc_Schichtmittelwert(double t, double z, int n, const double *dicke, const double *wert) {
  if (n < 1) return 0.0;
  if (!(t > 0.0)) {
    double S = 0.0;
    for (int i = 0; i < n; ++i) {
      S += dicke[i];
      if (z <= S) return wert[i];
    }
    // Below the last layer: the walk stops at the last layer.
    return wert[n - 1];
  }
  const double e = z + t;
  // An interval wholly above the profile lies in the first layer's ground.
  if (!(e > 0.0)) return wert[0];
  double total = 0.0, S = 0.0, d = z;
  int i = 0;
  for (; i < n; ++i) {
    S += dicke[i];
    const double unter_z = dicke[i] - d;
    total += (unter_z > 0.0 ? unter_z : 0.0) * wert[i];
    d = d - dicke[i];
    if (d < 0.0) d = 0.0;
    if (e <= S || i == n - 1) break;
  }
  if (e < S) total += (e - S) * wert[i];
  return total / t;
}
