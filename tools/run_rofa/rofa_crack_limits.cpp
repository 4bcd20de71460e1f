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

// DIN 1045-1 Table 20: the limiting diameters ds* (mm) per steel stress
// (rows) and w_k 0.2, 0.3, 0.4 mm (columns, those of the spacing table).
constexpr double DIN_SIGMA[] = {160, 200, 240, 280, 320, 360, 400, 450};
constexpr double DIN_DIAMETER[][3] = {
    {28, 42, 56}, {18, 28, 36}, {13, 19, 25}, {9, 14, 18}, {7, 11, 14}, {6, 8, 11}, {5, 7, 9}, {4, 5, 7},
};
constexpr int DIN_ROWS = 8;

// A row of Table 20 at a limit w_k.
double Din_Row(int row, double wk) {
  const double* r = DIN_DIAMETER[row];
  if (wk <= SPACING_WK[0]) return r[0] * wk / SPACING_WK[0];
  if (wk >= SPACING_WK[2]) return r[2] * wk / SPACING_WK[2];
  const int c = wk <= SPACING_WK[1] ? 0 : 1;
  return r[c] + (r[c + 1] - r[c]) * (wk - SPACING_WK[c]) / (SPACING_WK[c + 1] - SPACING_WK[c]);
}

}  // namespace

double Crack_Fct0(int basis) { return basis == BASIS_DIN_1045_1 ? 3.0 : 2.9; }

double Crack_Table_Diameter(double sigma_s, double wk, int basis) {
  if (sigma_s > CRACK_TABLE_DIAMETER_SIGMA_MAX || !(wk > 0)) return 0.0;
  const double sigma = std::max(sigma_s, CRACK_TABLE_SIGMA_MIN);
  if (basis != BASIS_DIN_1045_1) return wk * 3.48e6 / (sigma * sigma);
  int r = 0;
  while (r + 2 < DIN_ROWS && sigma > DIN_SIGMA[r + 1]) ++r;
  const double a = Din_Row(r, wk), b = Din_Row(r + 1, wk);
  return a + (b - a) * (sigma - DIN_SIGMA[r]) / (DIN_SIGMA[r + 1] - DIN_SIGMA[r]);
}

double Crack_Diameter_Stress(double ds_star, double wk, int basis) {
  if (!(ds_star > 0) || !(wk > 0)) return 0.0;
  if (basis != BASIS_DIN_1045_1) return std::sqrt(wk * 3.48e6 / ds_star);
  const double first = Din_Row(0, wk), last = Din_Row(DIN_ROWS - 1, wk);
  if (ds_star >= first) return DIN_SIGMA[0] * std::sqrt(first / ds_star);
  if (ds_star <= last) return DIN_SIGMA[DIN_ROWS - 1] * std::sqrt(last / ds_star);
  // The diameters fall as the stress grows: the row pair around ds*.
  int r = 0;
  while (Din_Row(r + 1, wk) > ds_star) ++r;
  const double a = Din_Row(r, wk), b = Din_Row(r + 1, wk);
  return DIN_SIGMA[r] + (DIN_SIGMA[r + 1] - DIN_SIGMA[r]) * (a - ds_star) / (a - b);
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
  const double fct0 = Crack_Fct0(o.basis);
  const double share = c > 0 ? r.sigma_s * as / (4 * c * s.b * fct0) : 0.0;  // N/mm2 over f_ct,0
  r.ds_limit = Crack_Table_Diameter(r.sigma_s, wk, o.basis) * std::max(share, fct_eff / fct0);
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
      Face_Room(s, max_ratio, as_other));
}

}  // namespace rofa
