/*
 * Looks up and computes design values of concrete and reinforcing steel from a class number, a
 * code variant and, for concrete, the strength fck and the density. Constant tables hold the
 * library classes; small helpers turn a class into its table row and a density into a reduction
 * factor. The public functions store nothing and build on one another: fck leads to fcm, and fcm
 * to the modulus, the tensile strength and the strain limits. Functions with a second result
 * return the first and write the other through a pointer that may be null.
 */
#include "stelvo/material/stbmat.h"

#include <algorithm>
#include <cmath>

#include "stelvo/material/material_set.h"
#include "stelvo/nad/nad.h"

namespace {

// Strains are negative, so the limit further out is the smaller number. eps_c2u also serves as the
// ultimate strain that belongs to eps_c3, which therefore has no column of its own.
struct Concrete_Class {
  const char* name;
  double fck;
  double eps_c1, eps_c1u, eps_c2, eps_c2u, eps_c3, n;
  double e_tab, fctm_tab;  // variant 3
};

// Classes 5 ... 29 (index - 5).
const Concrete_Class kClasses[25] = {
    {" C12/15", 12, -1.8, -3.5, -2.0, -3.5, -1.35, 2.0, 21800, 1.6},
    {" C16/20", 16, -1.9, -3.5, -2.0, -3.5, -1.35, 2.0, 23400, 1.9},
    {" C20/25", 20, -2.1, -3.5, -2.0, -3.5, -1.35, 2.0, 24900, 2.2},
    {" C25/30", 25, -2.2, -3.5, -2.0, -3.5, -1.35, 2.0, 26700, 2.6},
    {" C30/37", 30, -2.3, -3.5, -2.0, -3.5, -1.35, 2.0, 28300, 2.9},
    {" C35/45", 35, -2.4, -3.5, -2.0, -3.5, -1.35, 2.0, 29900, 3.2},
    {" C40/50", 40, -2.5, -3.5, -2.0, -3.5, -1.35, 2.0, 31400, 3.5},
    {" C45/55", 45, -2.55, -3.5, -2.0, -3.5, -1.35, 2.0, 32800, 3.8},
    {" C50/60", 50, -2.6, -3.5, -2.0, -3.5, -1.35, 2.0, 34300, 4.1},
    {" C55/67", 55, -2.65, -3.4, -2.03, -3.1, -1.35, 2.0, 35700, 4.2},
    {" C60/75", 60, -2.7, -3.3, -2.06, -2.7, -1.4, 1.9, 37000, 4.4},
    {" C70/85", 70, -2.8, -3.2, -2.1, -2.5, -1.5, 1.8, 39700, 4.6},
    {" C80/95", 80, -2.9, -3.1, -2.14, -2.4, -1.6, 1.7, 42300, 4.8},
    {" C90/105", 90, -2.95, -3.0, -2.17, -2.3, -1.65, 1.6, 43800, 5.0},
    {" C100/115", 100, -3.0, -3.0, -2.2, -2.2, -1.7, 1.55, 45200, 5.2},
    {" Ö-B15", 11.3, -2.0, -3.5, -2.0, -3.5, -2.0, 2.0, 26000, 1.6},
    {" Ö-B20", 15, -2.0, -3.5, -2.0, -3.5, -2.0, 2.0, 27500, 1.9},
    {" Ö-B25", 18.8, -2.0, -3.5, -2.0, -3.5, -2.0, 2.0, 29000, 2.2},
    {" Ö-B30", 22.5, -2.0, -3.5, -2.0, -3.5, -2.0, 2.0, 30500, 2.6},
    {" Ö-C30/37", 27.8, -2.0, -3.5, -2.0, -3.5, -2.0, 2.0, 32000, 2.9},
    {" Ö-B40", 30, -2.0, -3.5, -2.0, -3.5, -2.0, 2.0, 32500, 3.0},
    {" Ö-C35/45", 33.8, -2.0, -3.5, -2.0, -3.5, -2.0, 2.0, 34000, 3.3},
    {" Ö-B50", 37.5, -2.0, -3.5, -2.0, -3.5, -2.0, 2.0, 35000, 3.5},
    {" Ö-C45/55", 41.3, -2.0, -3.5, -2.0, -3.5, -2.0, 2.0, 36000, 3.8},
    {" Ö-B60", 45, -2.0, -3.5, -2.0, -3.5, -2.0, 2.0, 37000, 4.1},
};

// Indexed by class - 5 like kClasses, but the list ends with class 15, so higher classes must be
// turned away before the lookup.
const char* const kLightweight[11] = {" LC12/13", " LC16/18", " LC20/22", " LC25/28", " LC30/33", " LC35/38",
                                      " LC40/44", " LC45/50", " LC50/55", " LC55/60", " LC60/66"};

// The arrays of the old grades run in parallel. The clamps and loops below use 4 as the last
// index, so a further grade means changing them together.
const char* const kOldNames[5] = {" B15", " B25", " B35", " B45", " B55"};
const double kOldBetaWN[5] = {15, 25, 35, 45, 55};
const double kOldBetaR[5] = {10.5, 17.5, 23, 27, 30};
const double kOldE[5] = {26000, 30000, 34000, 37000, 39000};
// The fck with which the old grades enter the newer codes: class 1 has the strength 25 in
// kOldBetaWN but counts here with 20.
const double kOldFckNew[5] = {12, 20, 28, 33, 36};
const double kTauD[10] = {0.18, 0.22, 0.24, 0.26, 0.27, 0.28, 0.30, 0.31, 0.32, 0.33};

// ratio multiplies fyk to give the tensile strength, and eps_uk is in per mille.
struct Steel_Class {
  const char* name;
  double fyk, ratio, eps_uk, es;
};
const Steel_Class kSteels[kLibrarySteelClasses] = {
    {" BSt 220/340", 220, 1.0, 5, 210000}, {" BSt 420", 420, 1.0, 5, 210000},
    {" BSt 500", 500, 1.0, 5, 210000},     {" B500A    ", 500, 1.05, 25, 200000},
    {" B500B    ", 500, 1.08, 50, 200000}, {" ComBAR GFK", 580, 1.0, 6.1, 60000},
    {" Gitterträger", 420, 1.0, 25, 200000}, {" B550A    ", 550, 1.05, 25, 200000},
    {" B550B    ", 550, 1.08, 50, 200000}, {" B600A    ", 600, 1.05, 25, 200000},
    {" B600B    ", 600, 1.08, 50, 200000}, {" Ö-BSt 550", 550, 1.0, 20, 200000},
    {" Ö-BSt 600", 600, 1.0, 20, 200000},
};

const char* const kBarsAligned[kLibraryBarDiameters] = {" 6", " 7", " 8", " 9", "10", "12", "14",
                                                        "16", "20", "25", "28", "32", " 0"};
const char* const kBarsPlain[kLibraryBarDiameters] = {"6", "7", "8", "9", "10", "12", "14",
                                                      "16", "20", "25", "28", "32", "0"};

// Callers normalise before they compare, because the tests for variant 4 would otherwise miss the
// negative values.
int norm_variant(int variant) { return variant < 0 ? 4 : variant; }
bool is_old(int cls) { return cls >= 0 && cls <= 4; }
bool in_table(int cls) { return cls >= 5 && cls <= 29; }
// Valid only for classes 5 ... 29; callers check in_table or take the class from table_class,
// since the index itself is not checked.
const Concrete_Class& row(int cls) { return kClasses[cls - 5]; }

// The constant is 1/2200, so a density of 2200 gives 1 and 1760 gives 0.8² = 0.64.
double eta_e(double density) {
  double r = 0.00045454545454545455 * density;
  return r * r;
}

// Linear with 1 at a density of 2200; 1760 gives 0.4 + 0.48 = 0.88.
double eta_1(double density) { return 0.4 + 0.00027272727272727274 * density; }
// The limit of 2001 lets a density of exactly 2000 still count as lightweight.
bool lightweight(double density) { return density < 2001; }

// Ratio of the mean to the initial modulus, rising from 0.8 to 1.0 at fcm = 88 and constant above;
// fcm = 44 gives 0.9.
double alpha_i(double fcm) {
  double r = fcm / 440;
  if (r < 0) return 0.8;
  if (r > 0.19999999999999996) return 1.0;
  return 0.8 + r;
}

// The class of the tables for rows of the newer codes: the class itself
// (5 ... 29), the class found by the fck search for free classes, else -1.
int table_class(int cls, double fck) {
  if (in_table(cls)) return cls;
  if (cls >= kLibraryFreeConcrete) {
    int pos = Find_Fck_Class(fck);
    // Positions in the search start at class 5: fck = 22 finds position 3, C25/30, and so class 8.
    if (pos < kFckSearchLength) return 5 + pos;
  }
  return -1;
}

double fctm_formula(double fck, double fcm) {
  // The limit just under 55 puts fck = 55 itself on the logarithmic branch. fck = 30 gives about
  // 2.9 by the power law.
  return fck < 54.9 ? 0.3 * std::pow(fck, 2.0 / 3.0) : 2.12 * std::log(1 + fcm / 10);
}

// Stores the second value where the caller gave a place and returns the first.
double with_out(double* out, double out_value, double result) {
  if (out) *out = out_value;
  return result;
}

}  // namespace

const char* Concrete_Class_Name(int cls) {
  if (is_old(cls)) return kOldNames[cls];
  if (in_table(cls)) return row(cls).name;
  return " frei";
}

// Null outside classes 5 ... 15, unlike the other name functions, which fall back to a text;
// callers have to test for it.
const char* Lightweight_Class_Name(int cls) { return cls >= 5 && cls <= 15 ? kLightweight[cls - 5] : nullptr; }

const char* Steel_Class_Name(int cls) {
  return cls >= 0 && cls < kLibrarySteelClasses ? kSteels[cls].name : " frei";
}

const char* Bar_Diameter_Text(int index, int right_aligned) {
  if (index < 0 || index >= kLibraryBarDiameters) return "";
  return right_aligned ? kBarsAligned[index] : kBarsPlain[index];
}

// The three library lookups clamp the grade, so an index out of range yields the nearest grade and
// not 0 as Concrete_Fck does.
double Library_Beta_WN(int grade) { return kOldBetaWN[std::clamp(grade, 0, 4)]; }
double Library_Beta_R(int grade) { return kOldBetaR[std::clamp(grade, 0, 4)]; }
double Library_E_88(int grade) { return kOldE[std::clamp(grade, 0, 4)]; }

double Concrete_Fck(int newer_codes, int cls) {
  if (newer_codes) {
    if (is_old(cls)) return kOldFckNew[cls];
    if (in_table(cls)) return row(cls).fck;
    // Free classes have no strength in the library; the 0 tells the caller to use its own.
    return 0;
  }
  return is_old(cls) ? kOldBetaWN[cls] : 0;
}

double Concrete_Fcm(int variant, double fck, double density) {
  variant = norm_variant(variant);
  if (fck < 12) return fck;
  if (variant == 0) return fck + 5;
  // The quadratic term closes the gap between an addition of 5 at fck = 12 and of 8 at fck = 20:
  // for 16 the result is 16 + 5 + 0.5 + 0.5 = 22, and at 20 both branches give 28.
  if (variant == 4 && lightweight(density) && fck < 20)
    return fck + 5 + 0.125 * (fck - 12) + 0.03125 * (fck - 12) * (fck - 12);
  return fck + 8;
}

// Returns the mean modulus and stores the initial one in eci. Variants 0 and 3 take both from the
// same value and ignore the density; variant 0 knows only the old grades and gives 0 for other
// classes.
double Concrete_E_Modulus(int variant, int cls, double fck, double density, double* eci) {
  variant = norm_variant(variant);
  double fcm = Concrete_Fcm(variant, fck, density);
  double ecm;
  double e_i;
  switch (variant) {
    case 0:
      ecm = e_i = is_old(cls) ? kOldE[cls] : 0;
      break;
    case 3:
      ecm = e_i = is_old(cls) ? kOldE[cls] : in_table(cls) ? row(cls).e_tab : 22000 * std::pow(fcm / 10, 0.3);
      break;
    case 1:
      // For fcm = 38 and a density of 2200 e_i is about 31940; alpha_i = 0.886 then brings ecm to
      // about 28310.
      e_i = eta_e(density) * 9500 * std::cbrt(fcm);
      ecm = alpha_i(fcm) * e_i;
      break;
    case 4:
      ecm = eta_e(density) * 22000 * std::pow(fcm / 10, 0.3);
      e_i = 1.05 * ecm;
      break;
    default:
      ecm = e_i = eta_e(density) * 9500 * std::cbrt(fcm);
      break;
  }
  return with_out(eci, e_i, ecm);
}

double Concrete_Eci(int variant, int cls, double fck, double density) {
  variant = norm_variant(variant);
  // 23100 is 1.05 * 22000, the same product that Concrete_E_Modulus forms in two steps for this
  // variant.
  if (variant == 4) return 23100 * eta_e(density) * std::pow(Concrete_Fcm(4, fck, density) / 10, 0.3);
  double eci = 0;
  Concrete_E_Modulus(variant, cls, fck, density, &eci);
  return eci;
}

double Concrete_Ecm_Eci_Ratio(int variant, double fcm) {
  variant = norm_variant(variant);
  if (variant == 1) return alpha_i(fcm);
  if (variant == 4) return 0.9523809523809523;
  return 1.0;
}

// value is used only for variant 0 with a class that is not an old grade. The lightweight
// reduction at the end applies to whichever source was chosen, value included.
double Concrete_Fctm(int variant, int cls, double fck, double density, double value) {
  variant = norm_variant(variant);
  double f;
  if ((variant == 0 || variant == 3) && is_old(cls)) {
    f = 0.25 * std::pow(kOldBetaWN[cls], 2.0 / 3.0);
  } else if (variant == 0) {
    f = value;
  } else if (variant == 3 && in_table(cls)) {
    f = row(cls).fctm_tab;
  } else {
    f = fctm_formula(fck, Concrete_Fcm(variant, fck, density));
  }
  return lightweight(density) ? f * eta_1(density) : f;
}

double Concrete_Fctm_Bond(int variant, int cls, double fck, double density, double value) {
  return Concrete_Fctm(variant, cls, fck, density, value) * 1.575;
}

double Concrete_N(int variant, int cls, double fck) {
  variant = norm_variant(variant);
  // At fck = 50 the formula gives about 2.0, so the two branches meet there; fck = 70 gives about
  // 1.44.
  if (variant == 4) return fck > 50 ? 1.4 + 23.4 * std::pow((90 - fck) / 100, 4) : 2.0;
  if (variant == 1 || variant == 3) {
    int t = table_class(cls, fck);
    return t >= 0 ? row(t).n : 2.0;
  }
  return 2.0;
}

double Concrete_Eps_C1(int variant, int cls, double fck, double density, double* eps_c1u) {
  variant = norm_variant(variant);
  if (variant == 0) return with_out(eps_c1u, -3.5, -2.0);
  // Must come before the table and formula branches, which would give normal-weight strains. The
  // peak strain follows from fcm over the modulus, and peak and ultimate strain are the same
  // number, so the curve ends at its peak.
  if (lightweight(density) && (variant == 1 || variant == 3 || variant == 4)) {
    double fcm = Concrete_Fcm(variant, fck, density);
    double e;
    if (variant == 1)
      e = alpha_i(fcm) * std::cbrt(fcm) * eta_e(density) * 9500;
    else if (variant == 3)
      e = is_old(cls) ? kOldE[cls] : in_table(cls) ? row(cls).e_tab : 22000 * std::pow(fcm / 10, 0.3);
    else
      e = eta_e(density) * 22000 * std::pow(fcm / 10, 0.3);
    // A density of 0 makes the modulus 0 in variants 1 and 4; the test avoids the division. The
    // factor 1000 turns the strain into per mille.
    double eps = std::fabs(e) < 0.00001 ? 0.0 : -fcm / e * 1000;
    return with_out(eps_c1u, eps, eps);
  }
  if (variant == 1 || variant == 3) {
    int t = table_class(cls, fck);
    if (t < 0) return with_out(eps_c1u, -3.5, -2.0);
    return with_out(eps_c1u, row(t).eps_c1u, row(t).eps_c1);
  }
  if (variant == 4) {
    double fcm = Concrete_Fcm(4, fck, density);
    double c1 = std::min(0.7 * std::pow(fcm, 0.31), 2.8);
    double c1u = fck <= 50 ? 3.5 : 2.8 + 27 * std::pow((98 - fcm) / 100, 4);
    // For high strengths the ultimate strain could fall short of the peak strain; the maximum
    // keeps it at least equal. This works on magnitudes, the signs follow on return.
    c1u = std::max(c1u, c1);
    return with_out(eps_c1u, -c1u, -c1);
  }
  return with_out(eps_c1u, -3.5, -2.0);
}

double Concrete_Eps_C2(int variant, int cls, double fck, double density, double* eps_c2u) {
  variant = norm_variant(variant);
  if (variant == 4) {
    double c2 = 2.0, c2u = 3.5;
    if (fck > 50) {
      c2 = std::min(2.0 + 0.085 * std::pow(fck - 50, 0.53), 2.6);
      c2u = 2.6 + 35 * std::pow((90 - fck) / 100, 4);
    }
    if (lightweight(density)) c2u *= eta_1(density);
    c2u = std::max(c2u, c2);
    return with_out(eps_c2u, -c2u, -c2);
  }
  if (variant == 1 || variant == 3) {
    int t = table_class(cls, fck);
    double c2 = t >= 0 ? row(t).eps_c2 : -2.0, c2u = t >= 0 ? row(t).eps_c2u : -3.5;
    // Both numbers are negative, so max picks the smaller magnitude. With a density of 1760 the
    // bound is -3.08: it replaces the -3.5 of C30/37, while the -2.4 of C80/95 stays.
    if (lightweight(density)) c2u = std::max(c2u, -3.5 * eta_1(density));
    return with_out(eps_c2u, c2u, c2);
  }
  return with_out(eps_c2u, -3.5, -2.0);
}

double Concrete_Eps_C3(int variant, int cls, double fck, double density, double* eps_cu3) {
  variant = norm_variant(variant);
  if (variant == 0) return with_out(eps_cu3, -3.5, -1.35);
  if (variant == 4) {
    double c3 = 1.75, cu3 = 3.5;
    if (fck > 50) {
      c3 = std::min(1.75 + 0.01375 * (fck - 50), 2.4);
      cu3 = 2.6 + 35 * std::pow((90 - fck) / 100, 4);
    }
    if (lightweight(density)) cu3 *= eta_1(density);
    cu3 = std::max(cu3, c3);
    return with_out(eps_cu3, -cu3, -c3);
  }
  if (variant == 1 || variant == 3) {
    double c3, cu3;
    // Old grades are split off first because table_class returns -1 for them, which would give
    // -2.0 instead of -1.35.
    if (is_old(cls)) {
      c3 = -1.35;
      cu3 = -3.5;
    } else {
      int t = table_class(cls, fck);
      c3 = t >= 0 ? row(t).eps_c3 : -2.0;
      cu3 = t >= 0 ? row(t).eps_c2u : -3.5;
    }
    if (lightweight(density)) cu3 = std::max(cu3, -3.5 * eta_1(density));
    return with_out(eps_cu3, cu3, c3);
  }
  return with_out(eps_cu3, -3.5, -1.35);
}

// fcm must not be 0, and eps_c1 is expected negative in per mille. The modulus is first raised to
// the initial one by the code's ratio, and that ratio is also the lower bound of the result.
// Variant 4 with ecm = 33000, eps_c1 = -2.2 and fcm = 38 gives 34650 * 2.2 / 38 * 0.001, about
// 2.0.
double Concrete_K_Factor(int variant, double fcm, double ecm, double eps_c1) {
  variant = norm_variant(variant);
  double e_prime = ecm, e = 1.0;
  if (variant == 1) {
    double r = fcm / 440;
    if (r < 0) {
      e = 1.25;
      e_prime = 1.25 * ecm;
    } else if (!(r > 0.2)) {
      e = 1 / (0.8 + r);
      e_prime = ecm / (0.8 + r);
    }
  } else if (variant == 4) {
    e = 1.05;
    e_prime = 1.05 * ecm;
  }
  return std::max(e, -eps_c1 * e_prime / fcm * 0.001);
}

double Concrete_Tau_D(int cls, double fck) {
  return cls >= 20 && cls <= 29 ? kTauD[cls - 20] : 0.09 * std::cbrt(fck);
}

// An exact match wins over the whole search length before rounding up is tried; so 18.8 finds its
// Austrian row and not C20/25. Where two rows share a strength, the first one wins: 30 gives
// C30/37. The result kFckSearchLength means not found.
int Find_Fck_Class(double fck) {
  for (int p = 0; p < kFckSearchLength; ++p)
    if (std::fabs(kClasses[p].fck - fck) < 0.001) return p;
  // Takes the first row that reaches fck within 0.1. The first 15 rows ascend to 100, so this
  // rounds up to the next class.
  for (int p = 0; p < kFckSearchLength; ++p)
    if (kClasses[p].fck + 0.1 > fck) return p;
  return kFckSearchLength;
}

// Same two passes as Find_Fck_Class, but a strength above the fourth grade ends at index 4, so
// there is no failure value: 30 gives index 2, 60 gives 4.
int Old_Grade_Index(double beta_wn) {
  for (int i = 0; i < 4; ++i)
    if (std::fabs(beta_wn - kOldBetaWN[i]) < 0.001) return i;
  for (int i = 0; i < 4; ++i)
    if (beta_wn < kOldBetaWN[i] + 0.1) return i;
  return 4;
}

// Reinforced concrete gets 1 more than plain: 24 and 25 without a density, 20 and 21 for a density
// of 2000.
double Concrete_Unit_Weight(int plain, int density_flag, double density) {
  return (density_flag ? density * 0.01 : 24.0) + (plain ? 0.0 : 1.0);
}

// Only the first concrete of the set decides. x can tighten the limit but not exceed it: with
// 0.45, x = 0.3 stays, while 0.5 and 0 both give 0.45. Where no limit applies, limit stays 0 and
// so does the result.
double Material_Xd_Limit(const Material_Set* set, double x) {
  if (!set) return x;
  double limit = 0;
  bool eurocode = set->ec2 || set->ec2_bridge;
  if (set->code != 0 && !(eurocode && Get_NAD_Header_Flag() == 0) && set->concrete_count > 0 && set->concretes) {
    const Material_Concrete_Record& c = set->concretes[0];
    limit = c.fck < 54.9 && !c.lightweight ? 0.45 : 0.35;
  }
  return x < 0.001 || x > limit ? limit : x;
}

void Material_Partial_Factors(int code, double fck, int kind, double* gamma_c, double* gamma_s,
                              const NAD_EC2* block) {
  // The incoming values are inputs too: kind 2 keeps them or builds on them, so the caller must
  // set them first.
  double gc = gamma_c ? *gamma_c : 1.0, gs = gamma_s ? *gamma_s : 1.0;
  if (code == 0) {
    gc = gs = 1.0;
  } else if (code == kStandardEC2 || code == kStandardEC2Bridges) {
    switch (kind) {
      case 0:
        gc = block ? block->gamma_c[0] : 1.5;
        gs = block ? block->gamma_s[0] : 1.15;
        break;
      case 1:
        gc = block ? block->gamma_c[3] : 1.2;
        gs = block ? block->gamma_s[3] : 1.0;
        break;
      case 2:
        break;
      default:
        gc = block ? block->gamma_c_sls : 1.0;
        gs = block ? block->gamma_s_sls : 1.0;
        break;
    }
  } else {
    double b = 0.002 * fck;
    if (b > 1.099) {
      gc = gs = 1.0;
    } else {
      // Above fck = 50 the concrete factor grows by 1/c: fck = 80 gives c = 0.94 and 1.5 / 0.94,
      // about 1.6. The earlier test for b keeps c from reaching 0.
      double c = b < 0.10000000000000009 ? 1.0 : 1.1 - b;
      switch (kind) {
        case 0: gc = 1.5 / c; gs = 1.15; break;
        case 1: gc = 1.3 / c; gs = 1.0; break;
        // Divides the value passed in, so a second call on the same variable would apply c twice.
        case 2: gc = gc / c; break;
        default: gc = gs = 1.0; break;
      }
    }
  }
  if (gamma_c) *gamma_c = gc;
  if (gamma_s) *gamma_s = gs;
}

// Uses the same c as Material_Partial_Factors, but kind 2 scales x by 1.2 without it. For kind 0
// and fck = 80 the result is about 1.91.
double Material_Kind_Factor(int kind, double fck, double x) {
  double b = 0.002 * fck;
  if (b > 1.099) return x;
  double c = b < 0.10000000000000009 ? 1.0 : 1.1 - b;
  switch (kind) {
    case 1: return 1.55 / c;
    case 2: return 1.2 * x;
    case 0: return 1.8 / c;
    default: return 1.0;
  }
}

double Select_Constant_By_Flags(int a, int b) { return a ? (b ? 2.5 : 3.0) : 2.6749687014126984; }

double Steel_Fyk(int cls) { return cls >= 0 && cls < kLibrarySteelClasses ? kSteels[cls].fyk : 0.0; }

// Starts from the fyk passed in, not from the table, so a changed yield strength carries through:
// 500 in class 4 gives 540. For free classes eps_uk is not written and keeps the caller's value.
double Steel_Ftk(int cls, double fyk, double* eps_uk) {
  if (cls >= 3 && cls < kLibrarySteelClasses) return with_out(eps_uk, kSteels[cls].eps_uk, fyk * kSteels[cls].ratio);
  if (cls >= 0 && cls <= 2) return with_out(eps_uk, 5.0, fyk);
  return fyk;
}

double Steel_Es(int cls) {
  if (cls >= 0 && cls <= 2) return 210000;
  return cls >= 3 && cls < kLibrarySteelClasses ? kSteels[cls].es : 0.0;
}
