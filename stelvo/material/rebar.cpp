/*
 * Converts between steel area, bar count, diameter and spacing for reinforcement, with lengths in
 * metres and areas in square metres. The functions keep no state and share bar_area, the diameter
 * table and the tolerant rounding helpers. Searches over the table return an index, which
 * Standard_Bar_Diameter turns into a diameter.
 */
#include "stelvo/material/rebar.h"

#include <algorithm>
#include <cmath>

#include "stelvo/core/rounding.h"

namespace {

constexpr double kQuarterPi = 0.785398163397448279;
// Stands for a spacing that does not exist, so large that a check against a minimum spacing
// passes.
constexpr double kNone = 1e100;
// Must stay in ascending order: the searches take the first match as the smallest or, from the
// end, the largest.
const double kDiameters[kStandardBarDiameters] = {0.006, 0.008, 0.010, 0.012, 0.014,
                                                  0.016, 0.020, 0.025, 0.028, 0.032};

// Counts and spacings come from quotients of lengths and areas, which land a
// hair beside the whole number they mean (0.3 / 0.1 = 2.9999999999999996):
// a relative tolerance of 1e-9 is allowed before rounding.
constexpr double kRelTol = 1e-9;
double floor_tol(double x) { return std::floor(x + kRelTol * std::fabs(x)); }
double ceil_tol(double x) { return std::ceil(x - kRelTol * std::fabs(x)); }
double bar_area(double d) { return kQuarterPi * d * d; }

}  // namespace

double Standard_Bar_Diameter(int index) {
  return index >= 0 && index < kStandardBarDiameters ? kDiameters[index] : -1.0;
}

// Strictly below: 0.012 gives 0.010, and 0.006 gives -1.
double Bar_Diameter_Below(double diameter) {
  if (diameter > kDiameters[kStandardBarDiameters - 1]) return kDiameters[kStandardBarDiameters - 1];
  for (int i = kStandardBarDiameters - 1; i >= 0; --i)
    if (kDiameters[i] < diameter) return kDiameters[i];
  return -1.0;
}

double Bar_Axis_Distance(double a, double b, int count, double diameter) {
  return count < 2 ? a + b + diameter / 2 : a + b + diameter;
}

int Bars_For_Area(double area, double diameter) {
  return static_cast<int>(ceil_tol(area / bar_area(diameter)));
}

// The sign of legs is ignored, but it must not be zero.
int Bars_For_Area_Legs(double area, double diameter, int legs) {
  return static_cast<int>(ceil_tol(area / (bar_area(diameter) * std::abs(legs))));
}

double Bar_Spacing_For_Area(double area_per_metre, double diameter) {
  if (std::fabs(area_per_metre) <= 1e-8) return 0.0;
  double cm = bar_area(diameter) / area_per_metre * 100.0;
  double whole = floor_tol(cm);
  // Spacings are rounded down to half centimetres: 11.55 cm becomes 11.5 and 11.22 becomes 11. The
  // tolerant floor can land just above cm, hence the max.
  double rest = std::max(cm - whole, 0.0);
  return (whole + (rest > 0.4999 ? 0.5 : 0.0)) / 100.0;
}

int Bar_Diameter_For_Area(double area, int count, double multiplier) {
  for (int i = 0; i < kStandardBarDiameters; ++i)
    if (multiplier * Round_To_Decimals(count * bar_area(kDiameters[i]), 6) >= area) return i;
  return -1;
}

int Bars_And_Diameter_For_Area(double area, int first_count, int first_index, int last_index,
                               double multiplier, int* out_count, int* out_index) {
  // The search raises the count without bound: refuse what would never end.
  if (!std::isfinite(area) || first_index > last_index || first_index < 0 ||
      last_index >= kStandardBarDiameters || !(multiplier > 0) || !out_count || !out_index)
    return 0;
  // The count is the outer loop, so the fewest bars win and then the smallest diameter. For 0.001
  // and diameters 0.016 to 0.025 the result is three bars of 0.025.
  for (int count = first_count < 1 ? 1 : first_count;; ++count) {
    for (int i = first_index; i <= last_index; ++i) {
      if (multiplier * Round_To_Decimals(count * bar_area(kDiameters[i]), 6) >= area) {
        *out_count = count;
        *out_index = i;
        return 1;
      }
    }
  }
}

double Bars_Area(double count, double diameter) { return Round_To_Decimals(count * bar_area(diameter), 6); }

double Bundle_Area(int bundles, int bars_per_bundle, double diameter) {
  if (bundles < 0 || bars_per_bundle < 0) return 0.0;
  // Diameter of one bar with the area of the whole bundle.
  double d = std::sqrt(static_cast<double>(bars_per_bundle)) * diameter;
  return bundles * kQuarterPi * d * d;
}

double Area_Per_Metre(double spacing, double diameter) {
  if (std::fabs(spacing) <= 1e-8) return 0.0;
  return Round_To_Decimals(bar_area(diameter) / spacing, 6);
}

// One bar more than gaps, and at least two: 1.0 / 0.3 gives 3 gaps and 4 bars.
int Bar_Count_For_Length(double length, double spacing) {
  int n = static_cast<int>(floor_tol(length / spacing) + 1);
  return n < 2 ? 2 : n;
}

// Returns gaps, not bars: 0.22 free with 0.04 per gap gives 5.
int Bar_Gaps_In_Width(double width, double a, double s, double diameter) {
  double free = width - 2 * a - diameter;
  if (diameter + s > free) return 0;
  return static_cast<int>(floor_tol(free / (diameter + s)));
}

double Bar_Spacing_On_Circle(int count, double radius) {
  return count < 1 ? kNone : 2 * radius * std::sin(M_PI / count);
}

double Bar_Spacing_On_Length(int count, double length) { return count < 2 ? kNone : length / (count - 1); }

// Inverse of the chord in Bar_Spacing_On_Circle, rounded to the nearest count; spacing must not
// exceed the circle's diameter.
int Bars_On_Circle(double spacing, double radius) {
  return static_cast<int>(std::lround(M_PI / std::asin(spacing / (2 * radius))));
}
