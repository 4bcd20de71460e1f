// Shear, cracked-section stresses, crack width and fatigue of a rectangle.
#include "tools/run_rofa/rofa_section_checks.h"

#include "tools/run_rofa/rofa_crack_limits.h"

#include <algorithm>
#include <cmath>

namespace rofa {

namespace {

constexpr double PI = 3.14159265358979323846;

double Fcd(const Design_Materials& m) { return m.alpha * m.fck / m.gamma_c; }  // N/mm2

// kappa_1 of v_min: 0.0525 up to d = 600 mm, 0.0375 from 800 mm, linear between.
double Kappa_1(double d_mm) {
  if (d_mm <= 600) return 0.0525;
  if (d_mm >= 800) return 0.0375;
  return 0.0525 - (d_mm - 600) / 200 * 0.015;
}

}  // namespace

double Uncracked_Tension(const Design_Section& s, double n, double m, bool face_o) {
  const double b = s.b / 100, h = s.h / 100;  // m
  const double sigma = n / (b * h) + (face_o ? 6.0 : -6.0) * m / (b * h * h);  // kN/m2
  return sigma / 1000;
}

double Face_Room(const Design_Section& s, double max_ratio, double as_other) {
  return std::max(0.0, max_ratio * s.b * s.h - std::max(as_other, 0.0));
}

double Least_Holding_Area(const std::function<bool(double)>& holds, double largest) {
  if (holds(0)) return 0.0;
  double hi = largest;
  if (!(largest > 0) || !holds(hi)) return -1.0;
  double lo = 0;
  while (hi - lo > 1e-3) {
    const double mid = (lo + hi) / 2;
    (holds(mid) ? hi : lo) = mid;
  }
  return hi;
}

double Shear_Lever_Arm(int lever_arm, double d, double cover_d, double z_bending) {
  const double limit = std::max(d - 2 * cover_d, d - cover_d - 3);  // cm
  const double bending = z_bending > 0 ? z_bending : 0.9 * d;
  // The German limit holds whichever z is taken (DIN 1045-1 10.3.4 (2), the
  // national annex of Eurocode 2 at 6.2.3 (1)): the bending design's z
  // alone may run deeper than the strut's anchorage allows.
  switch (lever_arm) {
    case LEVER_FROM_BENDING:
    case LEVER_BENDING_LIMITED: return std::min(bending, limit);
    default: return std::min(0.9 * d, limit);
  }
}

Shear_Result Shear_Check(const Design_Section& s, const Design_Materials& mat, const Shear_Options& o, double n,
                         double v, double m, double as_o, double as_u, double z_bending) {
  Shear_Result r;
  r.v_ed = std::fabs(v);
  // The face the moment stretches carries the longitudinal reinforcement;
  // without a moment the smaller depth stands.
  const bool face_o = m > 0 || (m == 0 && s.cover_o >= s.cover_u);
  const double d = s.h - (face_o ? s.cover_o : s.cover_u);  // cm
  const double asl = face_o ? as_o : as_u;
  // Without a lever arm no strut carries shear: where stirrups are needed
  // the section fails, V_Rd,max being 0.
  auto without_struts = [&o](Shear_Result& out) {
    if (o.designed && out.v_ed > out.v_rdc) out.flags |= SHEAR_REINFORCED | SHEAR_FAILED;
    return out;
  };
  if (d <= 0 || s.b <= 0 || mat.fck <= 0) return without_struts(r);
  r.d = d;
  const double d_mm = 10 * d, b_mm = 10 * s.b;
  const double fcd = Fcd(mat);
  const double k = std::min(1 + std::sqrt(200 / d_mm), 2.0);
  const double rho = std::min(asl / (s.b * d), 0.02);
  // Compression positive, at most 0.2 fcd.
  const double sigma_cp = std::min(-n * 1000 / (s.b * s.h * 100), 0.2 * fcd);
  const double v_rdc = SHEAR_C_RDC / mat.gamma_c * k * std::cbrt(100 * rho * mat.fck) + SHEAR_K1 * sigma_cp;
  const double v_min = Kappa_1(d_mm) / mat.gamma_c * std::sqrt(k * k * k * mat.fck) + SHEAR_K1 * sigma_cp;
  r.v_rdc = std::max(0.0, std::max(v_rdc, v_min) * b_mm * d_mm / 1000);  // kN

  const double z = Shear_Lever_Arm(o.lever_arm, d, o.cover_d, z_bending);  // cm
  if (z <= 0) return without_struts(r);
  r.z = z;
  const double alpha = o.reinf_angle > 0 && o.reinf_angle <= 90 ? o.reinf_angle * PI / 180 : PI / 2;
  const double cot_alpha = std::fabs(std::cos(alpha)) < 1e-12 ? 0.0 : 1 / std::tan(alpha);
  const double sin_alpha = std::sin(alpha);
  double cot_theta = o.cot_max;
  if (o.strut_angle > 0 && o.strut_angle < 90) {
    cot_theta = 1 / std::tan(o.strut_angle * PI / 180);
  } else {
    // The crack friction of the concrete: V_Rd,cc = 0.24 fck^(1/3) (1 - 1.2
    // sigma_cp / fcd) b z; cot theta <= (1.2 + 1.4 sigma_cp / fcd) / (1 -
    // V_Rd,cc / V_Ed).
    const double v_rdcc = 0.24 * std::cbrt(mat.fck) * (1 - 1.2 * sigma_cp / fcd) * b_mm * 10 * z / 1000;  // kN
    if (r.v_ed > v_rdcc) cot_theta = (1.2 + 1.4 * sigma_cp / fcd) / (1 - v_rdcc / r.v_ed);
  }
  cot_theta = std::clamp(cot_theta, o.cot_min, o.cot_max);
  r.cot_theta = cot_theta;
  const double nu = SHEAR_NU1 * (mat.fck > 50 ? std::max(0.75, 1.1 - mat.fck / 500) : 1.0);
  r.v_rdmax = b_mm * 10 * z * nu * fcd * (cot_theta + cot_alpha) / (1 + cot_theta * cot_theta) / 1000;  // kN
  if (!o.designed || r.v_ed <= r.v_rdc) return r;

  r.flags |= SHEAR_REINFORCED;
  const double fywd = o.fywk / mat.gamma_s / 10;                                            // kN/cm2
  r.asw = r.v_ed / (z / 100 * fywd * (cot_theta + cot_alpha) * sin_alpha);                  // cm2/m
  if (o.minimum) {
    const double rho_w = SHEAR_SLAB_SHARE * SHEAR_RHO_W_MIN * Concrete_Fctm(mat.fck) / o.fywk;
    r.asw = std::max(r.asw, rho_w * s.b * 100 * sin_alpha);
  }
  if (r.v_ed > r.v_rdmax || o.avoid) r.flags |= SHEAR_FAILED;
  return r;
}

Cracked_Stresses Cracked_Section(const Design_Section& s, double es, double ecm, double as_o, double as_u, double n,
                                 double m) {
  Cracked_Stresses out;
  const double b = s.b / 100, h = s.h / 100;  // m
  const double ec = ecm * 1000, e_s = es * 1000;  // kN/m2
  const double ao = std::max(as_o, 0.0) * 1e-4, au = std::max(as_u, 0.0) * 1e-4;  // m2
  const double zo = h / 2 - s.cover_o / 100, zu = -(h / 2 - s.cover_u / 100);    // from the centre towards face o
  if (b <= 0 || h <= 0 || ec <= 0 || e_s <= 0) return out;
  // Strain eps(z) = e0 + k z. The resultants are piecewise linear in (e0, k):
  // Newton's method from the uncracked state finds the compression zone in
  // a few steps.
  double e0 = 0, k = 0;
  for (int it = 0; it < 100; ++it) {
    // The compressed part of [-h/2, h/2]: where e0 + k z < 0; the first
    // step takes the whole section.
    double z1 = -h / 2, z2 = h / 2;
    if (it > 0 && std::fabs(k) > 1e-15) {
      const double zero = -e0 / k;
      if (k > 0) z2 = std::min(z2, zero);  // compressed below the zero line
      else z1 = std::max(z1, zero);
    } else if (it > 0 && e0 >= 0) {
      z2 = z1;
    }
    if (z2 < z1) z2 = z1;
    const double l = z2 - z1, s1 = (z2 * z2 - z1 * z1) / 2, s2 = (z2 * z2 * z2 - z1 * z1 * z1) / 3;
    const double kn0 = ec * b * l + e_s * (ao + au), kn1 = ec * b * s1 + e_s * (ao * zo + au * zu);
    const double km1 = ec * b * s2 + e_s * (ao * zo * zo + au * zu * zu);
    const double fn = kn0 * e0 + kn1 * k, fm = kn1 * e0 + km1 * k;
    const double rn = n - fn, rm = m - fm;
    if (std::fabs(rn) < 1e-9 * (1 + std::fabs(n)) && std::fabs(rm) < 1e-9 * (1 + std::fabs(m)) && it > 0) {
      out.solved = true;
      break;
    }
    const double det = kn0 * km1 - kn1 * kn1;
    if (std::fabs(det) < 1e-30) return out;  // no steel and no compression: nothing carries
    const double de0 = (rn * km1 - rm * kn1) / det, dk = (kn0 * rm - kn1 * rn) / det;
    e0 += de0;
    k += dk;
    // The uncracked state holds where the concrete has no tension (below a
    // thousandth of a kN/m2, the roundoff of vanishing forces).
    if (it == 0 && ec * std::max(e0 + k * h / 2, e0 - k * h / 2) <= 1e-3) {
      out.solved = true;
      break;
    }
  }
  if (!out.solved) return out;
  auto strain = [&](double z) { return e0 + k * z; };
  out.sigma_s_o = e_s * strain(zo) / 1000;
  out.sigma_s_u = e_s * strain(zu) / 1000;
  out.sigma_c_o = std::min(0.0, ec * strain(h / 2) / 1000);
  out.sigma_c_u = std::min(0.0, ec * strain(-h / 2) / 1000);
  // Depth of the compression zone from the compressed face.
  const double top = strain(h / 2), bottom = strain(-h / 2);
  if (top >= 0 && bottom >= 0) out.x = 0;
  else if (top <= 0 && bottom <= 0) out.x = s.h;
  else out.x = 100 * h * (top < 0 ? -top : -bottom) / std::fabs(top - bottom);
  return out;
}

double Crack_Width(const Design_Section& s, const Design_Materials& mat, double ecm, const Crack_Options& o, double as_o,
                   double as_u, double n, double m, bool face_o) {
  const double fctm = Concrete_Fctm(mat.fck);
  if (Uncracked_Tension(s, n, m, face_o) <= fctm) return 0.0;
  const Cracked_Stresses st = Cracked_Section(s, mat.es, ecm, as_o, as_u, n, m);
  const double as = face_o ? as_o : as_u;
  if (!st.solved || as <= 0) return HUGE_VAL;
  const double sigma_s = face_o ? st.sigma_s_o : st.sigma_s_u;
  if (sigma_s <= 0) return 0.0;
  const double c = face_o ? s.cover_o : s.cover_u;  // h - d
  const double h_eff = st.x > 0 ? std::min(2.5 * c, (s.h - st.x) / 3) : std::min(2.5 * c, s.h / 2);
  const double rho = as / (s.b * h_eff);
  const double kt = o.short_term ? 0.6 : 0.4, alpha_e = mat.es / ecm;
  const double eps = std::max((sigma_s - kt * fctm / rho * (1 + alpha_e * rho)) / mat.es, 0.6 * sigma_s / mat.es);
  // Twice the mean bond stress over fctm: 2 x 1.8 for ribbed bars; bars of
  // poor bond carry half of it, as the ratio of the bond coefficients k1 =
  // 1.6 / 0.8 of Eurocode 2 (7.3.4) gives, so their crack spacing doubles.
  const double bond = o.poor_bond ? 1.8 : 3.6;
  const double sr = std::min(o.ds / (bond * rho), sigma_s * o.ds / (bond * fctm));  // mm
  return sr * eps;
}

double Crack_Reinforcement(const Design_Section& s, const Design_Materials& mat, double ecm, const Crack_Options& o,
                           double as_other, double n, double m, bool face_o, double max_ratio) {
  // The width falls as the steel grows.
  return Least_Holding_Area(
      [&](double as) {
        return (face_o ? Crack_Width(s, mat, ecm, o, as, as_other, n, m, true)
                       : Crack_Width(s, mat, ecm, o, as_other, as, n, m, false)) <= o.wk_limit;
      },
      Face_Room(s, max_ratio, as_other));
}

double Restraint_K(double h, bool induced_outside) {
  if (induced_outside) return 1.0;
  return h <= 30 ? 0.8 : h >= 80 ? 0.5 : 0.8 - (h - 30) / 50 * 0.3;
}

double Crack_Minimum_Reinforcement(const Design_Section& s, const Design_Materials& mat, const Crack_Options& o) {
  if (o.restraint != RESTRAINT_CENTRAL && o.restraint != RESTRAINT_BENDING) return 0.0;
  const double kzt = o.kzt > 0 && o.kzt <= 1 ? o.kzt : 1.0;
  const double fct = kzt * Concrete_Fctm(mat.fck);
  if (fct <= 0 || o.ds <= 0 || o.wk_limit <= 0) return 0.0;
  const double kc = o.restraint == RESTRAINT_CENTRAL ? 1.0 : 0.4;
  // Central restraint: A_ct = b h shared by the two faces; bending: the
  // stretched half b h / 2 at its face. Either way b h / 2 per face.
  const double act = s.b * s.h / 2;  // cm2
  const double ds_star = o.ds * Crack_Fct0(o.basis) / fct;
  const double sigma_s = std::min(Crack_Diameter_Stress(ds_star, o.wk_limit, o.basis), mat.fyk);
  const double reduction = o.slow_hardening ? SLOW_HARDENING_FACTOR : 1.0;
  return reduction * kc * Restraint_K(s.h, o.induced_outside) * fct * act / sigma_s;
}

double Fatigue_Concrete_Strength(const Design_Materials& mat, double t0) {
  const double beta = t0 > 0 ? std::exp(0.2 * (1 - std::sqrt(28 / t0))) : 1.0;
  return beta * Fcd(mat) * (1 - mat.fck / 250);
}

double Fatigue_Cap(double fck) { return fck > 50 ? 0.8 : 0.9; }

double Fatigue_Concrete_Utilisation(double fcd_fat, double fck, double sigma_c_1, double sigma_c_2) {
  const double a = std::max(0.0, -std::min(sigma_c_1, 0.0)), b = std::max(0.0, -std::min(sigma_c_2, 0.0));
  const double hi = std::max(a, b), lo = std::min(a, b);
  if (fcd_fat <= 0) return 0.0;
  const double limit = std::min(0.5 + 0.45 * lo / fcd_fat, Fatigue_Cap(fck));
  return hi / fcd_fat / limit;
}

double Fatigue_Shear_Utilisation(double v_rdc, double v_1, double v_2, double fck) {
  if (!(v_rdc > 0)) return HUGE_VAL;
  const bool first = std::fabs(v_1) >= std::fabs(v_2);
  const double vmax = first ? v_1 : v_2, vmin = first ? v_2 : v_1;
  const double lhs = std::fabs(vmax) / v_rdc;
  if (lhs == 0) return 0.0;
  const double rhs = vmax * vmin >= 0 ? std::min(0.5 + 0.45 * std::fabs(vmin) / v_rdc, Fatigue_Cap(fck))
                                      : 0.5 - std::fabs(vmin) / v_rdc;
  return rhs > 0 ? lhs / rhs : HUGE_VAL;
}

double Fatigue_Stirrup_Stress(double v, double asw, double z, double cot_theta, double reinf_angle) {
  if (!(asw > 0) || !(z > 0) || !(cot_theta > 0)) return 0.0;
  const double alpha = (reinf_angle > 0 && reinf_angle <= 90 ? reinf_angle : 90) * PI / 180;
  const double cot_alpha = std::fabs(std::cos(alpha)) < 1e-12 ? 0.0 : 1 / std::tan(alpha);
  const double cot_fat = std::sqrt(cot_theta);
  return std::fabs(v) / (asw * z / 100 * (cot_fat + cot_alpha) * std::sin(alpha)) * 10;  // kN/cm2 to N/mm2
}

}  // namespace rofa
