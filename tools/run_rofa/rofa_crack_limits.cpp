// The code's limits of bar diameter and bar spacing for crack control.
#include "tools/run_rofa/rofa_crack_limits.h"

#include <algorithm>
#include <cmath>

namespace rofa {

namespace {

constexpr double PI = 3.14159265358979323846;

// The spacing table: rows of steel stress, columns w_k 0.2, 0.3, 0.4 mm; 0
// where the table has no value.
constexpr double SPACING_SIGMA[] = {160, 200, 240, 280, 320, 360};
constexpr double SPACING_WK[] = {0.2, 0.3, 0.4};
constexpr double SPACING[][3] = {
    {200, 300, 300}, {150, 250, 300}, {100, 200, 250}, {50, 150, 200}, {0, 100, 150}, {0, 50, 100},
};
constexpr int SPACING_ROWS = 6;

// One column of the spacing table at a stress inside its range; 0 where the
// stress lies towards a row without value.
double Spacing_Column(double sigma, int column) {
  for (int r = 0; r + 1 < SPACING_ROWS; ++r) {
    if (sigma > SPACING_SIGMA[r + 1]) continue;
    const double a = SPACING[r][column], b = SPACING[r + 1][column];
    if (sigma <= SPACING_SIGMA[r]) return a;
    if (a <= 0 || b <= 0) return sigma == SPACING_SIGMA[r + 1] ? b : 0.0;
    return a + (b - a) * (sigma - SPACING_SIGMA[r]) / (SPACING_SIGMA[r + 1] - SPACING_SIGMA[r]);
  }
  return SPACING[SPACING_ROWS - 1][column];
}

}  // namespace

double Crack_Table_Diameter(double sigma_s, double wk) {
  if (sigma_s > CRACK_TABLE_DIAMETER_SIGMA_MAX || !(wk > 0)) return 0.0;
  const double sigma = std::max(sigma_s, CRACK_TABLE_SIGMA_MIN);
  return wk * 3.48e6 / (sigma * sigma);
}

double Crack_Table_Spacing(double sigma_s, double wk) {
  if (sigma_s > CRACK_TABLE_SPACING_SIGMA_MAX || wk < SPACING_WK[0] || wk > SPACING_WK[2]) return 0.0;
  const double sigma = std::max(sigma_s, CRACK_TABLE_SIGMA_MIN);
  const int c = wk <= SPACING_WK[1] ? 0 : 1;
  const double a = Spacing_Column(sigma, c), b = Spacing_Column(sigma, c + 1);
  if (wk == SPACING_WK[c]) return a;
  if (wk == SPACING_WK[c + 1]) return b;
  if (a <= 0 || b <= 0) return 0.0;
  return a + (b - a) * (wk - SPACING_WK[c]) / (SPACING_WK[c + 1] - SPACING_WK[c]);
}

Crack_Limit_Result Crack_Limits(const Design_Section& s, const Design_Materials& mat, double ecm,
                                const Crack_Options& o, double as_o, double as_u, double n, double m, bool face_o) {
  Crack_Limit_Result r;
  const double fctm = Concrete_Fctm(mat.fck);
  if (Uncracked_Tension(s, n, m, face_o) <= fctm) return r;
  r.cracked = true;
  const Cracked_Stresses st = Cracked_Section(s, mat.es, ecm, as_o, as_u, n, m);
  const double as = face_o ? as_o : as_u;
  if (!st.solved || as <= 0) {
    r.solved = false;
    r.holds = false;
    r.ds_limit = r.s_limit = 0;
    return r;
  }
  r.sigma_s = face_o ? st.sigma_s_o : st.sigma_s_u;
  r.spacing = 10 * s.b * (PI * o.ds * o.ds / 400) / as;  // mm
  if (r.sigma_s <= 0) return r;  // the face is compressed after all
  const double wk = std::min(o.wk_limit, CRACK_TABLE_WK_MAX);
  const double c = face_o ? s.cover_o : s.cover_u;  // h - d, cm
  const double fct_eff = o.kzt0 * fctm;
  const double share = c > 0 ? r.sigma_s * as / (4 * c * s.b * 2.9) : 0.0;  // N/mm2 over 2.9
  r.ds_limit = Crack_Table_Diameter(r.sigma_s, wk) * std::max(share, fct_eff / 2.9);
  r.s_limit = Crack_Table_Spacing(r.sigma_s, wk);
  constexpr double ROUNDOFF = 1 + 1e-9;
  r.holds = o.ds <= r.ds_limit * ROUNDOFF || r.spacing <= r.s_limit * ROUNDOFF;
  return r;
}

double Crack_Limits_Reinforcement(const Design_Section& s, const Design_Materials& mat, double ecm,
                                  const Crack_Options& o, double as_other, double n, double m, bool face_o,
                                  double max_ratio) {
  // The steel stress falls as the steel grows, so the limits grow and the
  // spacing shrinks.
  return Least_Holding_Area(
      [&](double as) {
        return (face_o ? Crack_Limits(s, mat, ecm, o, as, as_other, n, m, true)
                       : Crack_Limits(s, mat, ecm, o, as_other, as, n, m, false))
            .holds;
      },
      max_ratio * s.b * s.h);
}

}  // namespace rofa
