#include "stelvo/material/creep.h"

#include <algorithm>
#include <cmath>

namespace {

int g_code = 1;

struct Cement_Row {
  double alpha;     // age correction of t0
  double s;         // strength development (Eurocode 2 variant)
  double alpha_ds1;
  double alpha_ds2_ec2;
  double alpha_ds2_din;
  double alpha_as;  // autogenous shrinkage (DIN 1045-1 variant)
};

const Cement_Row kRows[3] = {
    {-1, 0.38, 3, 0.13, 0.13, 800},  // slowly hardening
    {0, 0.25, 4, 0.12, 0.12, 700},
    {1, 0.20, 6, 0.11, 0.12, 600},   // rapidly hardening
};
const int kRowOfCement[kCementClasses] = {0, 1, 1, 2, 2, 2};
const char* const kCementNames[kCementClasses] = {"32.5 N", "32.5 R", "42.5 N", "42.5 R", "52.5 N", "52.5 R"};

// Cement indices come from the project data: an unknown one takes the
// nearest class.
const Cement_Row& row_of(int cement) { return kRows[kRowOfCement[std::clamp(cement, 0, kCementClasses - 1)]]; }

bool eurocode() { return g_code == 4 || g_code == 21; }

}  // namespace

int Set_Creep_Shrinkage_Code(int code) { return g_code = code; }
int Get_Creep_Shrinkage_Code() { return g_code; }

const char* Cement_Class_Name(int index) { return kCementNames[std::clamp(index, 0, kCementClasses - 1)]; }

double Creep_Coefficient(double rh, int cement, double h0, double t0, double t, double fcm) {
  if (h0 <= 0.001) return 0.0;
  double phi0 = 0, alpha3 = 0;
  if (fcm > 0.001) {
    // The strength factors alpha_1..3 belong to concretes above fcm 35 only;
    // below, EN 1992-1-1 (B.3a, B.8a) takes them as 1. Applying them there
    // would overstate creep of the common C20/25 to C25/30 by about 10 %.
    double ratio = std::min(1.0, 35 / fcm);
    double a1 = std::pow(ratio, 0.7), a2 = std::pow(ratio, 0.2);
    alpha3 = std::pow(ratio, 0.5);
    phi0 = (1 + (1 - 0.01 * rh) * a1 / (0.1 * std::cbrt(h0))) * a2 * 16.76 / std::sqrt(fcm);
  }
  double t0_adj = std::max(0.5, t0 * std::pow(9 / (2 + std::pow(t0, 1.2)) + 1, row_of(cement).alpha));
  double beta_t0 = 1 / (0.1 + std::pow(t0_adj, 0.2));
  double beta_h = std::min(1.5 * (1 + std::pow(0.012 * rh, 18)) * h0 + 250 * alpha3, 1500 * alpha3);
  double dt = t - t0;
  // A load age at or after t gives no creep (also guards 0/0 when beta_h is 0).
  double beta_c = dt > 0 ? std::pow(dt / (beta_h + dt), 0.3) : 0.0;
  return phi0 * beta_t0 * beta_c;
}

double Shrinkage_Strain(double rh, int cement, double h0, double ts, double t, double fcm, double fck) {
  if (h0 <= 0.001) return 0.0;
  const Cement_Row& row = row_of(cement);
  double beta_as = 1 - std::exp(-0.2 * std::sqrt(t));
  double dt = t - ts;
  double eps_ca, eps_cd;
  if (eurocode()) {
    eps_ca = 0.0025 * (fck - 10) * beta_as;
    double beta_ds = dt / (dt + 0.04 * std::pow(h0, 1.5));
    double kh = h0 <= 100   ? 1.0
                : h0 <= 200 ? 1.0 - 0.0015 * (h0 - 100)
                : h0 <= 300 ? 0.85 - 0.001 * (h0 - 200)
                : h0 <= 500 ? 0.75 - 0.00025 * (h0 - 300)
                            : 0.7;
    eps_cd = (220 + 110 * row.alpha_ds1) * std::exp(-0.1 * row.alpha_ds2_ec2 * fcm) *
             (1 - std::pow(0.01 * rh, 3)) * 0.0013175 * beta_ds * kh;
  } else {
    double beta_s1 = 0;
    eps_ca = 0;
    if (fcm > 0.001) {
      eps_ca = row.alpha_as * std::pow(fcm / (fcm + 60), 2.5) * 0.001 * beta_as;
      beta_s1 = std::min(1.0, std::pow(35 / fcm, 0.1));
    }
    double beta_rh = rh >= 99 * beta_s1 ? 0.25 : 1.55 * (1 - std::pow(0.01 * rh, 3));
    double beta_ds = std::sqrt(dt / (350 * std::pow(0.01 * h0, 2) + dt));
    eps_cd = (220 + 110 * row.alpha_ds1) * 0.001 * std::exp(-0.1 * row.alpha_ds2_din * fcm) * beta_rh * beta_ds;
  }
  double total = 0;
  if (eps_ca > 0.001) total -= eps_ca;
  if (eps_cd > 0.001) total -= eps_cd;
  return total;
}

double Concrete_Beta_Cc_Code(int cement, double t) {
  double s = eurocode() ? row_of(cement).s : 0.2;
  return std::exp(s * (1 - std::sqrt(28 / t)));
}
