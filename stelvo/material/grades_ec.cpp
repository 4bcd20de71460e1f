/*
 * Fills concrete and steel records from class tables and derives moduli, tensile strengths and
 * strains by formula. Old grades are mapped by taking their row from the grades88 tables,
 * converting the strength and interpolating the strains between the classes here. Strengths enter
 * and leave in kN/m², but the formulas work with the mean strength fcm in MN/m², hence the factors
 * 0.001 and 1000 throughout. The functions share only constant tables and keep no state between
 * calls.
 */
#include "stelvo/material/grades_ec.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "stelvo/core/rounding.h"
#include "stelvo/material/grades88.h"

namespace {

struct Class_Row {
  const char* normal;
  const char* lightweight;
  double fck, eps_c1, eps_c1u, eps_c2, eps_c2u, n;
};

// Rows must stay in strictly rising order of fck: Interpolate_Concrete_Strains searches upwards
// and divides by the difference of neighbouring rows. The lightweight names end at row 10; later
// rows hold empty strings.
const Class_Row kClasses[kConcreteClassesEC] = {
    {"C12/15", "LC12/13", 12000, -0.0018, -0.0035, -0.002, -0.0035, 2.0},
    {"C16/20", "LC16/18", 16000, -0.0019, -0.0035, -0.002, -0.0035, 2.0},
    {"C20/25", "LC20/22", 20000, -0.0021, -0.0035, -0.002, -0.0035, 2.0},
    {"C25/30", "LC25/28", 25000, -0.0022, -0.0035, -0.002, -0.0035, 2.0},
    {"C30/37", "LC30/33", 30000, -0.0023, -0.0035, -0.002, -0.0035, 2.0},
    {"C35/45", "LC35/38", 35000, -0.0024, -0.0035, -0.002, -0.0035, 2.0},
    {"C40/50", "LC40/44", 40000, -0.0025, -0.0035, -0.002, -0.0035, 2.0},
    {"C45/55", "LC45/50", 45000, -0.00255, -0.0035, -0.002, -0.0035, 2.0},
    {"C50/60", "LC50/55", 50000, -0.0026, -0.0035, -0.002, -0.0035, 2.0},
    {"C55/67", "LC55/60", 55000, -0.00265, -0.0034, -0.00203, -0.0031, 2.0},
    {"C60/75", "LC60/66", 60000, -0.0027, -0.0033, -0.00206, -0.0027, 1.9},
    {"C70/85", "", 70000, -0.0028, -0.0032, -0.0021, -0.0025, 1.8},
    {"C80/95", "", 80000, -0.0029, -0.0031, -0.00214, -0.0024, 1.7},
    {"C90/105", "", 90000, -0.00295, -0.003, -0.00217, -0.0023, 1.6},
    {"C100/115", "", 100000, -0.003, -0.003, -0.0022, -0.0022, 1.55},
};

const char* const kSteelEC[2] = {"BSt 500 (A)", "BSt 500 (B)"};
const char* const kSteelB500[2] = {"B500A", "B500B"};

// The factor alpha_i of the mean modulus; the comparison value is the one
// the modulus has always been computed with.
double alpha_i(double fcm) {
  // fcm is in MN/m² here. For C20/25 fcm is 28, so r is 0.0636 and the factor 0.864; from fcm 88
  // on it stays at 1.
  double r = fcm / 440.0;
  return r < 0.19999999999999996 ? 0.8 + r : 1.0;
}

double lightweight_modulus_factor(double density) { return density * density * 2.0661157024793388e-7; }

void copy_name(char (&dst)[56], const char* src) { std::snprintf(dst, sizeof dst, "%s", src); }

// Takes kN/m² but returns MN/m², rounded to one decimal; the callers scale back. An fck of 20000
// gives 0.3 * 20^(2/3) = 2.21, rounded to 2.2. From 55000 on the logarithmic formula applies.
double fctm_mn(double fck) {
  double mn = Round_To_Decimals(fck, 0) < 55000 ? 0.3 * std::pow(0.001 * fck, 2.0 / 3.0)
                                                : 2.12 * std::log(1 + (0.001 * fck + 8) / 10);
  return Round_To_Decimals(mn, 1);
}

}  // namespace

const char* Concrete_Class_EC_Name(int row, int lightweight) {
  const Class_Row& r = kClasses[std::clamp(row, 0, kConcreteClassesEC - 1)];
  return lightweight ? r.lightweight : r.normal;
}

double Concrete_Class_EC_Fck(int row) { return kClasses[std::clamp(row, 0, kConcreteClassesEC - 1)].fck; }

void Init_Concrete_EC(Concrete_Grade_EC* record, int row, int lightweight, double density) {
  if (!record) return;
  record->lightweight = lightweight;
  // The density argument counts only for lightweight concrete; normal concrete gets 2200 whatever
  // is passed.
  record->density = lightweight ? density : 2200;
  // Above the table only the kind changes; a negative row (damaged file) too.
  if (row > 14 || row < 0) return;
  const Class_Row& r = kClasses[row];
  copy_name(record->name, lightweight ? r.lightweight : r.normal);
  record->fck = r.fck;
  record->alpha = lightweight ? 0.8 : 0.85;
  // The table strains hold for normal concrete only; the lightweight branch below computes one
  // value for both fields.
  if (!lightweight) {
    record->eps_c1 = r.eps_c1;
    record->eps_c1u = r.eps_c1u;
  }
  record->auto_E = 1;
  record->eps_c2 = r.eps_c2;
  record->eps_c2u = r.eps_c2u;
  record->n = r.n;
  double fcm = 0.001 * r.fck + 8;
  double eci = 9500000 * std::cbrt(fcm);
  // C20/25 as an example: fcm 28 gives an eci of about 28.8 million kN/m², and times 0.864 an Ecm
  // of about 24.9 million.
  record->Ecm = eci * alpha_i(fcm);
  if (lightweight) {
    // fcm in MN/m², Eci in kN/m²: the same unit for the ratio.
    double eps = std::fabs(eci) < 0.00001 ? 0.0 : -1.2 * (fcm * 1000) / eci;
    record->eps_c1 = record->eps_c1u = eps;
    // Scales the Ecm stored above, so it has to come after that assignment.
    record->Ecm *= lightweight_modulus_factor(record->density);
  }
}

void Interpolate_Concrete_Strains(double* eps_c1, double* eps_c1u, double fck) {
  double a, b;
  if (fck <= 12000) {
    a = -0.0018;
    b = -0.0035;
  } else if (fck > 100000) {
    a = b = -0.003;
  } else {
    // Starts at 1 so that row c - 1 exists. For fck 22500 the search stops at c = 3 (25000), t is
    // 0.5 and eps_c1 becomes -0.00215, halfway between -0.0021 and -0.0022.
    int c = 1;
    while (c < kConcreteClassesEC - 1 && kClasses[c].fck < fck) ++c;
    const Class_Row &lo = kClasses[c - 1], &hi = kClasses[c];
    double t = (fck - lo.fck) / (hi.fck - lo.fck);
    a = lo.eps_c1 + t * (hi.eps_c1 - lo.eps_c1);
    b = lo.eps_c1u + t * (hi.eps_c1u - lo.eps_c1u);
  }
  if (eps_c1) *eps_c1 = a;
  if (eps_c1u) *eps_c1u = b;
}

void Map_Old_Concrete_EC(Concrete_Grade_EC* record, int old_index) {
  if (!record) return;
  const Concrete_Grade_88& old = Concrete_Grade_88_Row(old_index);
  std::snprintf(record->name, sizeof record->name, "%s (nicht mehr genormt!)", old.name);
  // B25 with 25000 becomes 19531.25, which lies between C16/20 and C20/25. The strain
  // interpolation below reads this value, so it must be set first.
  record->fck = 0.78125 * old.beta_WN;
  record->alpha = 0.85;
  Interpolate_Concrete_Strains(&record->eps_c1, &record->eps_c1u, record->fck);
  record->lightweight = 0;
  record->auto_E = 1;
  record->eps_c2 = -0.002;
  record->eps_c2u = -0.0035;
  record->n = 2.0;
  record->density = 2200;
  record->Ecm = old.E_b;
}

double Concrete_Eci_1045_1(double fck) { return 9500000 * std::cbrt(0.001 * fck + 8); }

double Concrete_Ecm_1045_1(double fck) { return Concrete_Eci_1045_1(fck) * alpha_i(0.001 * fck + 8); }

double Concrete_Fctm_1045_1(double fck, double density) {
  return fctm_mn(fck) * Lightweight_Eta1(density) * 1000;
}

double Concrete_Fctk005_1045_1(double fck, double density) {
  // 700 is 0.7 * 1000: the lower characteristic value is 0.7 of the mean, converted to kN/m². An
  // fck of 20000 at density 2200 gives 2.2 * 700 = 1540.
  return fctm_mn(fck) * Lightweight_Eta1(density) * 700;
}

// The slope is 0.6 / 2200, so a density of 2200 gives 1 and 1600 gives about 0.836.
double Lightweight_Eta1(double density) { return 0.4 + 0.00027272727272727274 * density; }

double Concrete_Beta_Cc(double t, int cement_kind) {
  if (t <= 1) return 1.0;
  double s = cement_kind == 1 ? 0.38 : cement_kind == 2 ? 0.25 : cement_kind == 3 ? 0.20 : 0.21;
  // Equals 1 at 28 days. Kind 2 at 7 days gives exp(0.25 * (1 - 2)), about 0.78.
  return std::exp(s * (1 - std::sqrt(28 / t)));
}

// A divisor close to zero yields 0 instead of a huge or infinite strain.
double Peak_Strain_Ratio(double a, double b, double c) { return std::fabs(c) >= 0.00001 ? -a * b / c : 0.0; }

double Concrete_Gamma_C(double fck, int situation_kind) {
  double gc = situation_kind == 1 ? 1.3 : situation_kind == 4 ? 1.0 : 1.5;
  // The increase starts above fck 50000, where 1.1 - 0.1 is just 1. At 100000 the factor is 1 /
  // 0.9, which raises 1.5 to about 1.67.
  return gc * std::max(1.0, 1 / (1.1 - 0.000002 * fck));
}

double Steel_Gamma_S(int situation_kind) { return situation_kind == 1 ? 1.0 : 1.15; }

void Init_Steel_EC(Steel_Grade_EC* record, int index) {
  // An index other than 0 or 1 leaves the record as it was; nothing is clamped here.
  if (!record || index > 1 || index < 0) return;
  copy_name(record->name, kSteelEC[index]);
  record->fyk = 500000;
  record->ftk = record->fyk * 1.05;
  record->eps_uk = 0.025;
  record->Es = 200000000;
}

void Init_Steel_B500(Steel_Grade_EC* record, int index) {
  if (!record || index > 1 || index < 0) return;
  Init_Steel_EC(record, index);
  // Must follow Init_Steel_EC, which writes its own name into the same field.
  copy_name(record->name, kSteelB500[index]);
}

void Map_Old_Steel_EC(Steel_Grade_EC* record, int old_index) {
  if (!record) return;
  const Steel_Grade_88& old = Steel_Grade_88_Row(old_index);
  std::snprintf(record->name, sizeof record->name, "%s (nicht mehr genormt!)", old.name);
  record->fyk = old.beta_S;
  // Both row lookups clamp old_index alike, so yield and tensile strength belong to the same
  // grade: index 0 gives 220000 and 340000.
  record->ftk = Steel_88_Tensile_Value(old_index);
  record->eps_uk = 0.005;
  record->Es = 210000000;
}
