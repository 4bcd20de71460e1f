#include "stelvo/app/klemmen.h"

namespace {
void at_least(double* number, double low) {
  if (number && *number < low) *number = low;
}
}  // namespace

void Clamp_Min_0(int, double* number) { at_least(number, 0.0); }
void Clamp_Min_1(int, double* number) { at_least(number, 1.0); }
void Clamp_Min_0_1(int, double* number) { at_least(number, 0.1); }
void Clamp_Min_10(int, double* number) { at_least(number, 10.0); }
void Clamp_Max_55(int, double* number) {
  if (number && *number > 55.0) *number = 55.0;
}
